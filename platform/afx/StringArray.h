#pragma once
// CStringArray: a growable array of CString with the original's indexes and
// sizing. An index outside the array throws std::out_of_range (a fault in the
// caller must surface, never read or write past the end); running out of
// memory throws CMemoryException.
//
// ChangeCount() moves at every call that can change the elements: SetAt,
// the non-const element access, GetData and iterators (the caller may write
// through what they give), sizing, adding, inserting, removing, copying and
// assignment. Reads through const access leave it alone, so a memo of what
// the array holds stays good while the count stands. Each array's counts
// start far from every other's, so an array made where another one was
// never repeats its counts.
#include "platform/afx/Exception.h"
#include "platform/afx/String.h"

#include <cstdint>
#include <vector>

class CStringArray {
public:
    CStringArray() = default;
    CStringArray(const CStringArray& other) : m_items(other.m_items) {}
    CStringArray(CStringArray&& other) noexcept : m_items(std::move(other.m_items)) { ++other.m_changes; }
    CStringArray& operator=(const CStringArray& other)
    {
        ++m_changes;
        m_items = other.m_items;
        return *this;
    }
    CStringArray& operator=(CStringArray&& other) noexcept
    {
        ++m_changes;
        ++other.m_changes;
        m_items = std::move(other.m_items);
        return *this;
    }

    std::uint64_t ChangeCount() const noexcept { return m_changes; }

    INT_PTR GetSize() const noexcept { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const noexcept { return GetSize(); }
    INT_PTR GetUpperBound() const noexcept { return GetSize() - 1; }
    BOOL IsEmpty() const noexcept { return m_items.empty(); }
    // Keeps the first min(old, n) elements and fills the rest with "".
    // growBy only hints how much room to add at once (-1: the default).
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1);
    void FreeExtra()
    {
        ++m_changes;
        m_items.shrink_to_fit();
    }
    void RemoveAll() noexcept
    {
        ++m_changes;
        m_items.clear();
    }

    const CString& GetAt(INT_PTR index) const { return m_items[Check(index)]; }
    void SetAt(INT_PTR index, const CString& value) { Writable(index) = value; }
    void SetAt(INT_PTR index, CString&& value) { Writable(index) = std::move(value); }
    CString& ElementAt(INT_PTR index) { return Writable(index); }
    const CString& ElementAt(INT_PTR index) const { return m_items[Check(index)]; }
    CString& operator[](INT_PTR index) { return Writable(index); }
    const CString& operator[](INT_PTR index) const { return m_items[Check(index)]; }
    CString* GetData() noexcept
    {
        ++m_changes;
        return m_items.data();
    }
    const CString* GetData() const noexcept { return m_items.data(); }

    // Grows the array (filling with "") when index is past the end.
    void SetAtGrow(INT_PTR index, const CString& value);
    // Returns the index of the new element.
    INT_PTR Add(const CString& value);
    INT_PTR Add(CString&& value);
    // Returns the index of the first appended element.
    INT_PTR Append(const CStringArray& other);
    void Copy(const CStringArray& other);
    // Inserts count copies at index; an index past the end grows the array first.
    void InsertAt(INT_PTR index, const CString& value, INT_PTR count = 1);
    void InsertAt(INT_PTR startIndex, const CStringArray* other);
    void RemoveAt(INT_PTR index, INT_PTR count = 1);

    // Range-for over the elements.
    std::vector<CString>::iterator begin() noexcept
    {
        ++m_changes;
        return m_items.begin();
    }
    std::vector<CString>::iterator end() noexcept
    {
        ++m_changes;
        return m_items.end();
    }
    std::vector<CString>::const_iterator begin() const noexcept { return m_items.begin(); }
    std::vector<CString>::const_iterator end() const noexcept { return m_items.end(); }

private:
    // Runs at every element access, so it is inlined wherever it is used:
    // one unsigned compare also turns away a negative index.
    [[gnu::always_inline]] std::size_t Check(INT_PTR index) const
    {
        const auto at = static_cast<std::size_t>(index);
        if (at >= m_items.size()) [[unlikely]]
            ThrowIndex(index);
        return at;
    }
    [[noreturn, gnu::cold, gnu::noinline]] void ThrowIndex(INT_PTR index) const;
    // An element the caller may write: the count moves before it is handed out.
    [[gnu::always_inline]] CString& Writable(INT_PTR index)
    {
        ++m_changes;
        return m_items[Check(index)];
    }
    static std::uint64_t FirstChangeCount() noexcept;

    std::vector<CString> m_items;
    std::uint64_t m_changes = FirstChangeCount();
};
