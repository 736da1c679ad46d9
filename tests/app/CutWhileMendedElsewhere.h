#pragma once
// TEMPORARY: the windows whose cut captions, values and drawings are being
// mended on other branches right now. The sweeps report what these windows
// show cut but do not fail on it. THIS LIST MUST BE EMPTY: it is emptied as
// soon as those branches are merged.
#include <string>

inline bool CutWhileMendedElsewhere(const std::string& window, const std::string& problem)
{
    struct Exception {
        const char* window;   // a part of the window's name as the sweep gives it
        const char* problem;  // a part of what it shows cut ("" for all)
    };
    static const Exception list[] = {
        // wt128a: the level combos of Vocabulary Expressions.
        {"\"Vocabulary Expressions\"", "(current value)"},
        // wt128c: the structural adjustment editor's window (every transfer
        // rule kind shares it), whose category and group boxes share a row.
        {"195 \"", "1129 "},
    };
    for (const Exception& e : list)
        if (window.find(e.window) != std::string::npos && problem.find(e.problem) != std::string::npos)
            return true;
    return false;
}
