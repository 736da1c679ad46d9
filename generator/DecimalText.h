#pragma once
// Integers written as "%i" writes them, without the formatter: the matcher
// and the loaders write and compare token positions and entry numbers at
// every position a rule is tried.
#include <string_view>

// Holds the text of one int, sign included.
struct DecimalText {
    explicit DecimalText(int value)
    {
        char16_t reversed[12];
        int n = 0;
        unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            reversed[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (value < 0)
            reversed[n++] = u'-';
        while (n > 0)
            m_digits[m_length++] = reversed[--n];
    }
    std::u16string_view view() const { return {m_digits, static_cast<size_t>(m_length)}; }

private:
    char16_t m_digits[12] = {};
    int m_length = 0;
};
