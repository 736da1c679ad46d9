// A target form as the generated text shows it: "[...]" spans, "+" and "]"
// taken out (an unclosed "[" drops the rest), its first "$" a blank when
// asked. Appended in place, as the texts it goes to are long.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "generator/FindUnits.h"

inline void AppendShownForm(std::u16string& text, std::u16string_view form, bool dollarAsBlank)
{
    // The kept stretches are appended whole: the histories it writes to are
    // long and grow at every word.
    const std::size_t dollar = dollarAsBlank ? form.find(u'$') : std::u16string_view::npos;
    // The next mark at or after `from`: "[", "]", "+", or the "$" shown as
    // a blank.
    auto nextMark = [form, dollar](std::size_t from) {
        const std::size_t mark = FindFirstUnit<u'[', u']', u'+'>(form, from);
        return dollar >= from && dollar < mark ? dollar : mark;
    };
    std::size_t kept = 0;  // start of the stretch not appended yet
    for (std::size_t i = nextMark(0); i < form.size(); i = nextMark(kept)) {
        text.append(form.data() + kept, i - kept);
        if (form[i] == u'[') {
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
