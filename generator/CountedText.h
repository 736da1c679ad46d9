#pragma once
// A text that counts its changes, so that a memo of it asks one number
// instead of comparing the text at every position a rule is tried at.
#include <atomic>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/afx.h"

class CCountedText {
public:
    CCountedText() noexcept = default;
    CCountedText(const CCountedText& other) : m_text(other.m_text) {}
    CCountedText(CCountedText&& other) noexcept : m_text(std::move(other.m_text)) { other.Touch(); }
    CCountedText(const CString& text) : m_text(text) {}
    CCountedText& operator=(const CCountedText& other)
    {
        if (&other != this)
            m_text = other.m_text;
        Touch();
        return *this;
    }
    CCountedText& operator=(CCountedText&& other) noexcept
    {
        if (&other != this) {
            m_text = std::move(other.m_text);
            other.Touch();
        }
        Touch();
        return *this;
    }
    // Whatever a CString takes.
    template <typename T>
        requires std::is_assignable_v<CString&, T&&>
    CCountedText& operator=(T&& text)
    {
        m_text = std::forward<T>(text);
        Touch();
        return *this;
    }

    const CString& Text() const noexcept { return m_text; }
    operator const CString&() const noexcept { return m_text; }
    std::u16string_view view() const noexcept { return m_text.view(); }
    const std::u16string& str() const noexcept { return m_text.str(); }
    LPCTSTR GetString() const noexcept { return m_text.GetString(); }
    int GetLength() const noexcept { return m_text.GetLength(); }
    BOOL IsEmpty() const noexcept { return m_text.IsEmpty(); }
    std::string ToUtf8() const { return m_text.ToUtf8(); }

    void Empty() noexcept
    {
        m_text.Empty();
        Touch();
    }
    // The text to change in place: counted as changed when it is handed
    // out, so the caller writes it before anyone asks the count again.
    CString& Own() noexcept
    {
        Touch();
        return m_text;
    }

    // Moves at every change; no other text ever had the same count (each
    // text counts in a range of its own, as CStringArray does).
    std::uint64_t ChangeCount() const noexcept { return m_changes; }

private:
    static std::uint64_t FirstChangeCount() noexcept
    {
        static std::atomic<std::uint64_t> next{0};
        return next.fetch_add(std::uint64_t(1) << 32, std::memory_order_relaxed);
    }
    void Touch() noexcept { ++m_changes; }

    CString m_text;
    std::uint64_t m_changes = FirstChangeCount();
};

inline bool operator==(const CCountedText& a, const CCountedText& b) noexcept { return a.Text() == b.Text(); }
inline bool operator==(const CCountedText& a, const CString& b) noexcept { return a.Text() == b; }
inline bool operator==(const CCountedText& a, LPCTSTR b) noexcept { return a.Text() == b; }
