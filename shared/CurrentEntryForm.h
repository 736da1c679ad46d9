#pragma once
// The base form of a spellout rule that takes the word as it stands. The
// editor, the wizard and the generator write "Current entry"; the Word
// importers and the morphophonemic wizard write "Current Entry": both are
// the one value wherever a rule's base form is read.
#include <string_view>

inline constexpr const char16_t* CurrentEntryForm = u"Current entry";

inline bool IsCurrentEntryForm(std::u16string_view name) noexcept
{
    return name == CurrentEntryForm || name == u"Current Entry";
}

// Two base forms that are the one value.
inline bool SameBaseForm(std::u16string_view a, std::u16string_view b) noexcept
{
    return a == b || (IsCurrentEntryForm(a) && IsCurrentEntryForm(b));
}
