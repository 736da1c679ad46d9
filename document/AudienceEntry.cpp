/*
 * Turns the audiences setting into five records of nineteen options and a name, and back into
 * text. ParseAudiences cuts the text at each ";" and hands every piece to ParseEntry, which reads
 * the options one character at a time; FormatAudiences joins the entries that FormatAudienceEntry
 * writes. Option positions count from 1 and array indexes from 0. Names are written unchanged, so
 * they need to pass NameProblem before they are stored.
 */
#include "document/AudienceEntry.h"

#include "document/QM1Doc.h"

namespace {

// Positions written and read as numbers rather than as flags.
int ReadOption(int position, TCHAR c)
{
    // An unexpected character reads as 0: for TypeOfNotes "3" is 3 but "4" is 0, and for a plain
    // flag anything but "1" is off.
    switch (position) {
    case AudienceEntry::TypeOfNotes:
        return c >= u'1' && c <= u'3' ? c - u'0' : 0;
    case AudienceEntry::TypeOfTranslation:
        return c == u'1' || c == u'2' ? c - u'0' : 0;
    default:
        return c == u'1' ? 1 : 0;
    }
}

// The format gives each option one character, so the values of these positions must stay within 0
// to 9; a longer number would shift every option after it.
bool WrittenAsNumber(int position)
{
    return position == AudienceEntry::TypeOfNotes || position == AudienceEntry::TypeOfTranslation ||
           position == AudienceEntry::Measurements || position == AudienceEntry::Alternates;
}

}  // namespace

AudienceEntry AudienceEntry::ParseEntry(const CString& entry)
{
    AudienceEntry record;
    // The first "^" ends the options, so a later one belongs to the name. Without any, the whole
    // entry is options and the name stays empty.
    const int caret = entry.Find(u'^');
    const CString options = caret >= 0 ? entry.Left(caret) : entry;
    if (caret >= 0)
        record.Name = entry.Mid(caret + 1);
    for (int position = 1; position <= 19; ++position) {
        // An entry with fewer than nineteen characters reads "0" for the missing ones.
        const TCHAR c = position <= options.GetLength() ? options[position - 1] : u'0';
        record.Values[position - 1] = ReadOption(position, c);
    }
    return record;
}

std::array<AudienceEntry, AudienceEntry::Count> AudienceEntry::ParseAudiences(const CString& text)
{
    std::array<AudienceEntry, Count> records;
    CString rest = text;
    for (int k = 1; k <= Count; ++k) {
        // An entry counts only when its ";" is there. Text left after the last ";" is replaced by
        // the default, and emptying `rest` makes the later entries defaults too.
        const int end = rest.Find(u';');
        CString entry;
        if (end < 0) {
            entry = k == 1 ? u"1000000001001111111^" : u"0000000001001111111^";
            rest.Empty();
        } else {
            entry = rest.Left(end);
            rest = rest.Mid(end + 1);
        }
        records[k - 1] = ParseEntry(entry);
    }
    return records;
}

CString AudienceEntry::FormatAudienceEntry(const CString& name, const std::array<int, 19>& values)
{
    CString text;
    for (int position = 1; position <= 19; ++position) {
        const int value = values[position - 1];
        if (WrittenAsNumber(position)) {
            CString number;
            number.Format(u"%d", value);
            text += number;
        } else {
            // Any value other than 0 is written as "1", so a flag takes one character.
            text += value != 0 ? u"1" : u"0";
        }
    }
    return text + u"^" + name + u";";
}

CString AudienceEntry::FormatAudiences(const std::array<AudienceEntry, Count>& entries)
{
    CString text;
    for (const AudienceEntry& e : entries)
        text += FormatAudienceEntry(e.Name, e.Values);
    return text;
}

// The ";" test comes first, so it also applies to names that the later tests would let through. A
// name of blanks alone counts as unnamed and is accepted; Trim works on a copy, leaving the
// caller's text as it is.
CString AudienceEntry::NameProblem(const CString& name)
{
    if (name.Find(u';') >= 0)
        return u"An audience name may not contain the character \";\".  Please remove it.";
    // An audience may stay unnamed; what a name holds is checked as every
    // name is (a lone half of a character would fail the setting's write).
    if (CString(name).Trim().IsEmpty())
        return CString();
    return CQM1Doc::TypedTextProblem(name, u"audience name", u"", NameLimit, TRUE);
}
