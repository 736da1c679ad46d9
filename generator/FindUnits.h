// The search for a few marks in the generator's texts (features, forms,
// words): they are searched at every word a rule is tried at, and the
// marks are mostly missing or near the end.
#pragma once

#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where the first of `Units` stands in `text` at or after `from`; npos
// where none does. Eight units are compared at a time where the processor
// can.
template <char16_t... Units>
inline std::size_t FindFirstUnit(std::u16string_view text, std::size_t from) noexcept
{
    static_assert(sizeof...(Units) > 0);
    const char16_t* const data = text.data();
    const std::size_t size = text.size();
    std::size_t i = from;
#if defined(__SSE2__)
    if (i < size && size >= 8) {
        for (;;) {
            // The last block ends at the end of the text, its units before i
            // masked off: no load reads past the text.
            const std::size_t at = i + 8 <= size ? i : size - 8;
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            __m128i hits = _mm_setzero_si128();
            ((hits = _mm_or_si128(hits, _mm_cmpeq_epi16(block, _mm_set1_epi16(static_cast<short>(Units))))), ...);
            unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
            mask &= ~((1u << (2 * (i - at))) - 1u);
            if (mask != 0)
                return at + static_cast<std::size_t>(__builtin_ctz(mask)) / 2;
            i = at + 8;
            if (i >= size)
                return std::u16string_view::npos;
        }
    }
#endif
    for (; i < size; ++i)
        if (((data[i] == Units) || ...))
            return i;
    return std::u16string_view::npos;
}
