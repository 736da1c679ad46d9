#pragma once
// What the wizard's parsers share: their messages and the cutting of a
// sentence at its fixed words.
#include "platform/afx.h"
#include "platform/ui.h"

namespace GrammarWizardText {

inline constexpr const char16_t* kCannotInterpret =
    u"The rule you entered cannot be interpretted.  Please edit it and try again.";
inline constexpr const char16_t* kCategoryNotFound =
    u"The syntactic category that you specified, '%s', could not be found.  Please specify one of the predefined "
    u"syntactic categories.";
inline constexpr const char16_t* kNotRelevantCategory =
    u"The syntactic category that you specified, '%s', could not be found or is not relevant to this type of rule.  "
    u"Please specify one of the predefined syntactic categories.";

// The text before the first `marker` of `rest` into `piece`, `rest` going on
// after the marker; FALSE (nothing changed) when there is no marker.
inline bool Cut(CString& rest, LPCTSTR marker, CString& piece)
{
    const int at = rest.Find(marker);
    if (at < 0)
        return false;
    piece = rest.Left(at);
    rest = rest.Mid(at + static_cast<int>(std::char_traits<char16_t>::length(marker)));
    return true;
}

// An editor that closed with anything but Cancel; one that could not open
// (-1, already said) made no rule either.
inline int EditorAccepted(INT_PTR answer) { return answer != IDCANCEL && answer >= 0 ? 1 : 0; }

// The refusal of a character that separates the parts of a rule's text.
inline CString SeparatorMessage(char16_t character)
{
    CString message;
    message.Format(u"The character '%c' can't be used in a rule that the Grammar Wizard builds, because it separates "
                   u"the parts of the rule.  Please leave it out and try again.",
                   character);
    return message;
}

}  // namespace GrammarWizardText
