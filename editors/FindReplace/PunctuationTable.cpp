/*
 * Keeps the Punctuation table as three parallel columns and converts it to and from its stored
 * lines. Clear gives each column Rows elements and the row operations shift contents without
 * changing that length, so one index means the same row in all three. RefusedCellText names the
 * texts that would make Load split a line in the wrong place.
 */
#include "editors/FindReplace/PunctuationTable.h"

namespace {

const char16_t* const FieldSeparator = u"~!~";

}  // namespace

PunctuationTable::PunctuationTable() { Clear(); }

void PunctuationTable::Clear()
{
    Inputs.assign(Rows, CString());
    Outputs.assign(Rows, CString());
    Comments.assign(Rows, CString());
}

int PunctuationTable::Load(const CString& text)
{
    Clear();
    CString rest = text;
    int row = 0;
    while (!rest.IsEmpty() && row < Rows) {
        const int end = rest.Find(u"\r\n");
        const CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        const int first = line.Find(FieldSeparator);
        // The separator is three characters long, hence each + 3. In "a~!~b~!~c" it stands at 1
        // and 5, so the output starts at 4 and is 5 - 1 - 3 = 1 character long. Missing fields
        // stay empty, and a third separator would stay in the comment.
        const int second = first < 0 ? -1 : line.Find(FieldSeparator, first + 3);
        const auto r = static_cast<std::size_t>(row);
        if (first < 0) {
            Inputs[r] = line;
        } else if (second < 0) {
            Inputs[r] = line.Left(first);
            Outputs[r] = line.Mid(first + 3);
        } else {
            Inputs[r] = line.Left(first);
            Outputs[r] = line.Mid(first + 3, second - first - 3);
            Comments[r] = line.Mid(second + 3);
        }
        ++row;
    }
    return row;
}

CString PunctuationTable::Text() const
{
    CString text;
    // Gaps close up on saving: inputs in rows 0 and 5 come back from Load as rows 0 and 1.
    for (std::size_t r = 0; r < Inputs.size(); ++r)
        if (!Inputs[r].IsEmpty())
            text += Inputs[r] + FieldSeparator + Outputs[r] + FieldSeparator + Comments[r] + u"\r\n";
    return text;
}

int PunctuationTable::FirstRowWithoutInput() const
{
    for (std::size_t r = 0; r < Inputs.size(); ++r)
        if (Inputs[r].IsEmpty() && (!Outputs[r].IsEmpty() || !Comments[r].IsEmpty()))
            return static_cast<int>(r);
    return -1;
}

BOOL PunctuationTable::InsertRow(int row)
{
    if (row < 0 || row >= Rows)
        return FALSE;
    const std::size_t last = Rows - 1;
    if (!Inputs[last].IsEmpty() || !Outputs[last].IsEmpty() || !Comments[last].IsEmpty())
        return FALSE;
    for (std::vector<CString>* column : {&Inputs, &Outputs, &Comments}) {
        // Goes from the bottom up so that each row is copied before it is overwritten. Inserting
        // at 98 copies row 98 to 99 and then empties 98.
        for (int k = Rows - 1; k > row; --k)
            (*column)[static_cast<std::size_t>(k)] = (*column)[static_cast<std::size_t>(k - 1)];
        (*column)[static_cast<std::size_t>(row)].Empty();
    }
    return TRUE;
}

void PunctuationTable::DeleteRow(int row)
{
    if (row < 0 || row >= Rows)
        return;
    for (std::vector<CString>* column : {&Inputs, &Outputs, &Comments}) {
        // Goes from the top down, since here each row takes the one below it. For row 99 the loop
        // does nothing and the row is just emptied.
        for (int k = row; k < Rows - 1; ++k)
            (*column)[static_cast<std::size_t>(k)] = (*column)[static_cast<std::size_t>(k + 1)];
        (*column)[Rows - 1].Empty();
    }
}

CString PunctuationTable::RefusedCellText(const CString& text)
{
    if (text.Find(FieldSeparator) >= 0)
        return u"The text may not contain \"~!~\", which separates the columns of the stored table.";
    if (text.Find(u'\r') >= 0 || text.Find(u'\n') >= 0)
        return u"The text may not contain a line break, which separates the rows of the stored table.";
    return CString();
}
