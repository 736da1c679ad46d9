#include "views/Adaptation/RuleTextReaders.h"

#include <algorithm>

#include "document/TargetLexicon.h"
#include "views/Adaptation/AdaptationCursor.h"

namespace {

constexpr char16_t kLayerEnd[] = u"~!!~";
constexpr int kLayerEndLength = 4;
constexpr char16_t kHead[] = u">|<";
constexpr int kHeadLength = 3;

// Cuts the next layer off `rest`: the text before the next "~!!~" (all of it
// when there is none). Reports whether a "~!!~" ended it.
CString TakeLayer(CString& rest, bool* ended = nullptr)
{
    const int end = rest.Find(kLayerEnd);
    if (ended)
        *ended = end >= 0;
    if (end < 0) {
        CString layer = rest;
        rest.Empty();
        return layer;
    }
    CString layer = rest.Left(end);
    rest = rest.Mid(end + kLayerEndLength);
    return layer;
}

// The next field of `rest`, ended by `sep` (dropped); empty, leaving `rest`
// as it was, when `sep` is missing.
CString TakeRuleField(CString& rest, LPCTSTR sep = u"|")
{
    const int at = rest.Find(sep);
    if (at < 0)
        return CString();
    CString field = rest.Left(at);
    rest = rest.Mid(at + CString(sep).GetLength());
    return field;
}

// The layer after its head (up to and including the first ">|<"), or all of
// it when it has none.
CString AfterHead(const CString& layer)
{
    const int at = layer.Find(kHead);
    return at < 0 ? layer : layer.Mid(at + kHeadLength);
}

// The cells of a layer whose R row labels each end in `labelEnd`, after the
// first column's width and the C width and label pairs.
CString CellsAfterLabels(const CString& layer, LPCTSTR labelEnd, int& rows, int& columns)
{
    CString rest = AfterHead(layer);
    rows = _ttoi(TakeRuleField(rest));
    columns = _ttoi(TakeRuleField(rest));
    for (int i = 0; i < rows; ++i)
        TakeRuleField(rest, labelEnd);
    TakeRuleField(rest);
    for (int j = 0; j < columns; ++j) {
        TakeRuleField(rest);
        TakeRuleField(rest);
    }
    return rest;
}

}  // namespace

CString CellContent(const CString& cell)
{
    const int note = cell.Find(u" (");
    return note > 0 ? cell.Left(note) : cell;
}

CString GetRuleLayer(const CString& ruleText, int n)
{
    CString rest = ruleText;
    for (int turn = 0; !rest.IsEmpty(); ++turn) {
        CString layer = TakeLayer(rest);
        if (turn == n)
            return layer;
    }
    return CString();
}

int CountRuleLayers(const CString& ruleText)
{
    CString rest = ruleText;
    int count = 0;
    for (; !rest.IsEmpty(); ++count)
        TakeLayer(rest);
    return count;
}

int CountSuppletiveForms(const CString& ruleText)
{
    CString rest = ruleText;
    int count = 0;
    while (!rest.IsEmpty()) {
        bool ended = false;
        TakeLayer(rest, &ended);
        count += ended ? 1 : 0;
    }
    return count;
}

int GetLayerRowCount(const CString& layer)
{
    CString rest = AfterHead(layer);
    return _ttoi(TakeRuleField(rest));
}

int GetLayerColumnCount(const CString& layer)
{
    CString rest = AfterHead(layer);
    TakeRuleField(rest);
    return _ttoi(TakeRuleField(rest));
}

CString GetPhraseBuilderCells(const CString& layer)
{
    int rows = 0, columns = 0;
    return CellsAfterLabels(layer, kHead, rows, columns);
}

CString GetPhraseBuilderCell(const CString& ruleText, int layer, int row, int column)
{
    const CString text = GetRuleLayer(ruleText, layer);
    const int rows = GetLayerRowCount(text), columns = GetLayerColumnCount(text);
    CString cells = GetPhraseBuilderCells(text);
    for (int i = 0; i < rows; ++i) {
        TakeRuleField(cells);
        for (int j = 0; j + 1 < columns; ++j) {
            CString content = CellContent(TakeRuleField(cells));
            if (i == row && j + 1 == column)
                return content;
        }
    }
    return CString();
}

CString GetCurrentTableCell(const CString& ruleText, const AdaptationCursor& cursor)
{
    // Only the cursor's layer is parsed, so a rule of any number of layers
    // reads whole.
    if (cursor.tableLayer < 0 || cursor.tableRow < 0 || cursor.tableColumn < 0)
        return CString();
    CString layer = GetRuleLayer(ruleText, cursor.tableLayer);
    const int comment = layer.Find(u"~!~");
    if (comment >= 0)
        layer = layer.Left(comment);
    int rows = 0, columns = 0;
    CString cells = CellsAfterLabels(layer, u"|", rows, columns);
    if (cursor.tableRow >= rows || cursor.tableColumn >= columns)
        return CString();
    for (int j = 0; j < rows; ++j)
        for (int l = 0; l < columns; ++l) {
            CString cell = TakeRuleField(cells);
            if (j == cursor.tableRow && l == cursor.tableColumn)
                return CellContent(cell);
        }
    return CString();
}

CString GetSuppletiveFormText(const CString& ruleText, AdaptationCursor& cursor, const CTargetLexicon& lexicon)
{
    const CString layer = GetRuleLayer(ruleText, cursor.tableLayer);
    const int idEnd = layer.Find(u'>');
    cursor.tableRow = FindTargetEntryById(lexicon, cursor.category, idEnd < 0 ? CString() : layer.Left(idEnd));
    const CString cells = layer.Left(layer.GetLength() - 1);
    const int bar = cells.ReverseFind(u'|');
    return bar < 0 ? CString() : cells.Mid(bar + 1);
}

int FindTargetEntryById(const CTargetLexicon& lexicon, int category, const CString& entryId)
{
    const CTargetLexicon::Category* entries = lexicon.Get(category);
    if (entryId.IsEmpty() || !entries)
        return -1;
    const int count = std::min(entries->Count, static_cast<int>(entries->EntryID.GetSize()));
    for (int i = 0; i < count; ++i)
        if (entries->EntryID.GetAt(i) == entryId)
            return i;
    return -1;
}
