/*
 * Turns the Help Videos setting into one text and back, and holds the folder and scrolling rules
 * of its window. Parse accepts short or damaged text by falling back to zeros and an empty folder.
 */
#include "tools/Audience/HelpVideosSetting.h"

#include "shared/GridWheel.h"

#include <algorithm>

namespace {

int DigitAt(const CString& text, int i)
{
    // A missing character and one that is not a digit both read as 0, so an empty text gives the
    // defaults.
    const TCHAR c = i < text.GetLength() ? text[i] : u'0';
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

// The integer value of a run of digits at the start of a field.
int LeadingValue(const CString& field)
{
    int value = 0;
    for (int i = 0; i < field.GetLength() && field[i] >= u'0' && field[i] <= u'9'; ++i)
        value = value * 10 + (field[i] - u'0');
    return value;
}

}  // namespace

HelpVideosSetting HelpVideosSetting::Parse(const CString& text)
{
    HelpVideosSetting s;
    s.Location = DigitAt(text, 0);
    s.Series = std::min(DigitAt(text, 1), 3);
    const CString rest = text.Mid(2);
    const int bar = rest.Find(u'|');
    // Without a bar the folder and rows keep their defaults, as nothing marks where the folder
    // ends.
    if (bar >= 0) {
        s.Folder = rest.Left(bar);
        const CString rows = rest.Mid(bar + 1);
        s.Rows[0] = LeadingValue(rows.Mid(0, 3));
        s.Rows[1] = LeadingValue(rows.Mid(3, 3));
    }
    return s;
}

CString HelpVideosSetting::Format() const
{
    CString text;
    text.Format(u"%d%d", Location, Series);
    text += Folder + u"|";
    for (int series = 0; series < 3; ++series) {
        CString row;
        row.Format(u"%d", Rows[series]);
        // Row 5 becomes "0005" and then "005". Location 1, series 2, folder "/v" and rows 5, 12, 0
        // give "12/v|005012000".
        text += (CString(u"000") + row).Right(3);
    }
    return text;
}

CString HelpVideosSetting::FolderOfFile(const CString& path)
{
    const int slash = path.ReverseFind(u'/');
    if (slash < 0 || slash == path.GetLength() - 1)
        return path;
    return slash == 0 ? CString(u"/") : path.Left(slash);
}

CString HelpVideosSetting::FolderProblem(const CString& folder)
{
    if (folder.Find(u'|') >= 0)
        return u"The folder \"" + folder +
               u"\" cannot hold the help videos: its name contains the character \"|\".  Please choose another folder.";
    return CString();
}

int HelpVideosSetting::ScrolledTop(int top, int count, int delta)
{
    return static_cast<int>(GridWheelTopRow(top, delta, count));
}
