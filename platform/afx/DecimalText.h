#pragma once
// Integers written as "%d" writes them, without a formatter: the formatter's
// plain numbers, and the matcher and the loaders, which write and compare
// token positions and entry numbers at every position a rule is tried.
#include <cstddef>
#include <string_view>
#include <type_traits>

// Holds the text of one integer, sign included.
class DecimalText {
public:
    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    explicit DecimalText(T value)
    {
        unsigned long long magnitude = static_cast<unsigned long long>(value);
        if constexpr (std::is_signed_v<T>) {
            m_negative = value < 0;
            if (m_negative)
                magnitude = 0ULL - magnitude;
        }
        do {
            m_text[--m_start] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (m_negative)
            m_text[m_start - 1] = u'-';
    }
    // The text with its sign.
    std::u16string_view view() const { return Text(m_negative ? m_start - 1 : m_start); }
    // The digits alone, and whether a "-" goes before them.
    std::u16string_view Digits() const { return Text(m_start); }
    bool Negative() const { return m_negative; }

private:
    // 20 digits of the largest magnitude and a sign.
    static constexpr int kSize = 21;
    std::u16string_view Text(int from) const { return {m_text + from, static_cast<std::size_t>(kSize - from)}; }
    char16_t m_text[kSize] = {};
    int m_start = kSize;
    bool m_negative = false;
};
