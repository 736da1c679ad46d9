// A target form as the generated text shows it: "[...]" spans, "+" and "]"
// taken out (an unclosed "[" drops the rest), its first "$" a blank when
// asked. Appended in place, as the texts it goes to are long.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whether the unit is one of the marks a shown form takes out or turns
// ("[", "]", "+" and "$"): one test of a bit for the units between "$" and
// "]", where all of them lie.
constexpr std::uint64_t FormMarkBits =
    1ull << (u'$' - u'$') | 1ull << (u'+' - u'$') | 1ull << (u'[' - u'$') | 1ull << (u']' - u'$');
inline bool IsFormMark(char16_t c) noexcept
{
    const unsigned offset = static_cast<unsigned>(c) - u'$';
    return offset <= static_cast<unsigned>(u']' - u'$') && (FormMarkBits >> offset & 1u) != 0;
}

inline void AppendShownForm(std::u16string& text, std::u16string_view form, bool dollarAsBlank)
{
    // The kept stretches are appended whole: the histories it writes to are
    // long and grow at every word.
    const std::size_t dollar = dollarAsBlank ? form.find(u'$') : std::u16string_view::npos;
    std::size_t kept = 0;  // start of the stretch not appended yet
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char16_t c = form[i];
        if (!IsFormMark(c) || (c == u'$' && i != dollar))
            continue;
        text.append(form.data() + kept, i - kept);
        if (c == u'[') {
            const std::size_t close = form.find(u']', i + 1);
            if (close == std::u16string_view::npos)
                return;
            i = close;
        } else if (i == dollar) {
            text += u' ';
        }
        kept = i + 1;
    }
    text.append(form.data() + kept, form.size() - kept);
}
