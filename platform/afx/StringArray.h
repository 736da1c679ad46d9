#pragma once
// CStringArray: a growable array of CString with the original's indexes and
// sizing. An index outside the array throws std::out_of_range (a fault in the
// caller must surface, never read or write past the end); running out of
// memory throws CMemoryException.
#include "platform/afx/Exception.h"
#include "platform/afx/String.h"

#include <vector>

class CStringArray {
public:
    CStringArray() = default;

    INT_PTR GetSize() const noexcept { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const noexcept { return GetSize(); }
    INT_PTR GetUpperBound() const noexcept { return GetSize() - 1; }
    BOOL IsEmpty() const noexcept { return m_items.empty(); }
    // Keeps the first min(old, n) elements and fills the rest with "".
    // growBy only hints how much room to add at once (-1: the default).
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1);
    void FreeExtra() { m_items.shrink_to_fit(); }
    void RemoveAll() noexcept { m_items.clear(); }

    const CString& GetAt(INT_PTR index) const { return m_items[Check(index)]; }
    void SetAt(INT_PTR index, const CString& value) { m_items[Check(index)] = value; }
    void SetAt(INT_PTR index, CString&& value) { m_items[Check(index)] = std::move(value); }
    CString& ElementAt(INT_PTR index) { return m_items[Check(index)]; }
    const CString& ElementAt(INT_PTR index) const { return m_items[Check(index)]; }
    CString& operator[](INT_PTR index) { return m_items[Check(index)]; }
    const CString& operator[](INT_PTR index) const { return m_items[Check(index)]; }
    CString* GetData() noexcept { return m_items.data(); }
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
    std::vector<CString>::iterator begin() noexcept { return m_items.begin(); }
    std::vector<CString>::iterator end() noexcept { return m_items.end(); }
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

    std::vector<CString> m_items;
};
