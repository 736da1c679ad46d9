/*
 * Carries out the array's larger changes on a std::vector, stepping the change count before
 * arguments are checked, so even a call that throws or changes nothing moves it. Calls that grow
 * the array past its end go through SetSize first, which can step the count again; compare counts
 * for equality only, not as a number of edits.
 */
#include "platform/afx/StringArray.h"

#include <atomic>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Runs a change that may allocate; memory running out becomes CMemoryException.
template <typename F>
void Allocating(F&& change)
{
    try {
        change();
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    } catch (const std::length_error&) {
        // std::vector reports a size beyond max_size() as length_error, so it counts as running
        // out of memory too.
        throw CMemoryException();
    }
}

void CheckCount(INT_PTR n, const char* what)
{
    if (n < 0)
        throw std::invalid_argument(std::string("CStringArray: negative ") + what);
}

}  // namespace

std::uint64_t CStringArray::FirstChangeCount() noexcept
{
    // 2^32 counts for each array before its range meets the next one's.
    static std::atomic<std::uint64_t> next{0};
    // Relaxed order is enough: arrays made on different threads need distinct starts (0,
    // 4294967296, ...), and no other data is published through the counter.
    return next.fetch_add(std::uint64_t(1) << 32, std::memory_order_relaxed);
}

void CStringArray::ThrowIndex(INT_PTR index) const
{
    throw std::out_of_range("CStringArray index " + std::to_string(index) + " out of range (size " +
                            std::to_string(GetSize()) + ")");
}

void CStringArray::SetSize(INT_PTR newSize, INT_PTR growBy)
{
    ++m_changes;
    // Must precede the cast below, which would turn -1 into a huge unsigned size.
    CheckCount(newSize, "size");
    Allocating([&] {
        const auto n = static_cast<std::size_t>(newSize);
        // With capacity 4, newSize 10 and growBy 16 reserve room for 26 elements, though the size
        // becomes 10.
        if (growBy > 0 && n > m_items.capacity())
            m_items.reserve(n + static_cast<std::size_t>(growBy));
        m_items.resize(n);
    });
}

void CStringArray::SetAtGrow(INT_PTR index, const CString& value)
{
    ++m_changes;
    if (index < 0)
        ThrowIndex(index);
    if (index >= GetSize())
        SetSize(index + 1);
    m_items[static_cast<std::size_t>(index)] = value;
}

INT_PTR CStringArray::Add(const CString& value)
{
    ++m_changes;
    Allocating([&] { m_items.push_back(value); });
    return GetSize() - 1;
}

INT_PTR CStringArray::Add(CString&& value)
{
    ++m_changes;
    Allocating([&] { m_items.push_back(std::move(value)); });
    return GetSize() - 1;
}

INT_PTR CStringArray::Append(const CStringArray& other)
{
    ++m_changes;
    // Taken before the insertion; when nothing is appended it equals the size, so it names no
    // element.
    const INT_PTR first = GetSize();
    // vector::insert may not take a range from the vector it changes, so self-append goes through
    // a copy.
    if (&other == this) {
        const std::vector<CString> copy = other.m_items;
        Allocating([&] { m_items.insert(m_items.end(), copy.begin(), copy.end()); });
    } else {
        Allocating([&] { m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end()); });
    }
    return first;
}

void CStringArray::Copy(const CStringArray& other)
{
    ++m_changes;
    if (&other != this)
        Allocating([&] { m_items = other.m_items; });
}

void CStringArray::InsertAt(INT_PTR index, const CString& value, INT_PTR count)
{
    ++m_changes;
    if (index < 0)
        ThrowIndex(index);
    CheckCount(count, "count");
    const CString copy(value);  // value may be an element of this array
    // Size 2 and index 5: elements 2 to 4 become empty, then the copies go in from 5. A zero count
    // still grows the array to index.
    if (index > GetSize())
        SetSize(index);
    Allocating([&] {
        m_items.insert(m_items.begin() + index, static_cast<std::size_t>(count), copy);
    });
}

void CStringArray::InsertAt(INT_PTR startIndex, const CStringArray* other)
{
    ++m_changes;
    if (startIndex < 0)
        ThrowIndex(startIndex);
    // Returns before any growth, even when startIndex is past the end.
    if (!other || other->IsEmpty())
        return;
    // Copied before SetSize, because other may be this array.
    const std::vector<CString> copy = other->m_items;
    if (startIndex > GetSize())
        SetSize(startIndex);
    Allocating([&] { m_items.insert(m_items.begin() + startIndex, copy.begin(), copy.end()); });
}

void CStringArray::RemoveAt(INT_PTR index, INT_PTR count)
{
    ++m_changes;
    CheckCount(count, "count");
    // Removing zero elements at index == size is allowed. With size 5, index 3 and count 4, 4 > 2
    // throws and reports 6, the last index asked for.
    if (index < 0 || index > GetSize() || count > GetSize() - index)
        ThrowIndex(index < 0 || index >= GetSize() ? index : index + count - 1);
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
}
