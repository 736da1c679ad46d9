// Feature tables (Table clitic rules) and the layers of Table spellout rules:
// the cell whose row and column conditions both match the word or phrase.
// Every row and column is tested; the last match in row-major order wins.
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"

namespace {

// The texts that tell a table of a clitic rule from a layer of a spellout
// rule.
struct TableTexts {
    const char16_t* GeneralFails;
    const char16_t* GeneralHeadFails;
    const char16_t* RowFails;
    const char16_t* ColumnWithoutHead;
    const char16_t* ColumnMatches;
    const char16_t* ColumnFails;
};

constexpr TableTexts CliticTableTexts = {
    u"The general features (upper left corner cell) for this table DON'T MATCH this word's features so this rule "
    u"doesn't apply.",
    u"This rule does NOT apply to this phrase because the rule's phrase head word features DON'T MATCH the head "
    u"word's features in this phrase.",
    u"The rule's features for row %i, %s, DON'T MATCH the phrase's features.",
    u"The rule specified features for this phrase's head word, but this phrase doesn't have a head word.  "
    u"Therefore this rule doesn't apply here.",
    u"The rule's features for column %i, %s, MATCH this word's features.  Therefore, if this is the last cell in "
    u"this rule where all of the features match, this cell will be applied to this phrase.",
    u"The rule's features for column %i, %s, DON'T MATCH this phrase's features.",
};

constexpr TableTexts LayerTexts = {
    nullptr,  // names the layer: built where it is shown
    u"This layer does not apply to this phrase because the rule's phrase head word features DON'T MATCH the head "
    u"word's features in this phrase.",
    u"The rule's features for row %i, %s, DON'T MATCH the word's features.",
    u"The rule specified features for this phrase's head word but this phrase doesn't have a head word.  "
    u"Therefore this rule doesn't apply here.",
    u"The rule's features for column %i, %s, MATCH this word's features.  Therefore, if this is the last cell in "
    u"this layer where all of the features match, this cell will be applied to this word.",
    u"The rule's features for column %i, %s, DON'T MATCH this word's features.",
};

// A phrase condition's head-word part: the text before its first "^" (not
// at position 0), followed by "^^"; the condition keeps the rest.
CString SplitHeadCondition(CString& condition)
{
    const int caret = condition.Find(u'^');
    if (caret <= 0)
        return CString();
    CString head = condition.Left(caret) + u"^^";
    condition = condition.Mid(caret);
    return head;
}

// Splits "name@condition".
void SplitLabel(const CString& label, CString& name, CString& condition)
{
    const int at = label.Find(u'@');
    name = at < 0 ? label : label.Left(at);
    condition = at < 0 ? CString() : label.Mid(at + 1);
}

BOOL IsPhraseRule(int category) { return category >= 101 && category <= 104; }

class TableSearch {
public:
    TableSearch(CExecuteRules& engine, const TableTexts& texts, CString wordFeatures)
        : E(engine), Texts(texts), WordFeatures(std::move(wordFeatures)), Category(engine.CurrentCategory)
    {
    }

    void Step(const CString& message)
    {
        if (!E.StepMode)
            return;
        E.StepMessage = message;
        E.ShowGrammarSpyStep(E.StepMessage, -1, 1, 0);
    }
    void Step(const char16_t* format, int number, const CString& name, const CString& tail = CString())
    {
        if (!E.StepMode)
            return;
        CString message;
        message.Format(format, number, static_cast<LPCTSTR>(name));
        Step(message + tail);
    }
    CString Explain(const CString& condition)
    {
        return E.StepMode ? E.MatchWordAgainstConstituent(Category, WordFeatures, condition) : CString();
    }
    CString Describe(const CString& condition)
    {
        return E.StepMode ? E.Document->DescribeFeatureCodes(Category, condition, CString()) : CString();
    }

    // The head word of the phrase the rule is tried at (for category 106 the
    // phrase that holds the current token); -1 when it has none.
    int HeadWord()
    {
        if (Category == 106) {
            const int start = E.FindEmbeddingStart(E.CurrentPosition);
            return start < 0 ? -1 : E.FindPhraseHead(start);
        }
        return E.FindPhraseHead(E.CurrentPosition);
    }
    // 1 when the head word's own letters satisfy the head-word condition.
    // The letters follow the label's category abbreviation, "-", the sense
    // digit and letter, and for nouns and pronouns the List pointer; the
    // head word is tested as a word of its own category.
    int HeadMatches(int head, const CString& condition)
    {
        const CString& label = E.Document->TranslationFeatures[head];
        const int category = Category == 106 ? E.GetLabelCategory(label) : Category - 100;
        const int skip = label.Find(u'-') + 3 + (category == 1 || category == 7 ? 1 : 0);
        return E.FeaturesMatch(category, label.Mid(skip) + u"^^", condition);
    }

    // Reads counts and labels; FALSE (after saying so) for a table the label
    // arrays cannot hold.
    BOOL ReadBody(CString body, BOOL readRowLabels)
    {
        RowCount = std::max(0, _wtoi(CExecuteRules::CutField(body, u"|")));
        ColumnCount = std::max(0, _wtoi(CExecuteRules::CutField(body, u"|")));
        const int capacity = CExecuteRules::TableLabelCapacity;
        if (RowCount > capacity || ColumnCount > capacity || E.SpelloutTableRowFeatures.GetSize() < capacity ||
            E.SpelloutTableColumnFeatures.GetSize() < capacity) {
            CString message;
            message.Format(u"This table has %i rows and %i columns, but a table can have no more than %i of each.  "
                           u"It was not used.",
                           RowCount, ColumnCount, capacity);
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
        for (int r = 0; r < RowCount; ++r) {
            const CString label = CExecuteRules::CutField(body, u"|");
            E.SpelloutTableRowFeatures[r] = readRowLabels ? label : CString();
        }
        CExecuteRules::CutField(body, u"|");  // first column width
        for (int c = 0; c < ColumnCount; ++c) {
            CExecuteRules::CutField(body, u"|");  // width
            E.SpelloutTableColumnFeatures[c] = CExecuteRules::CutField(body, u"|");
        }
        Cells = body;
        return TRUE;
    }

    // Tests the rows (unless testRows is off) and their columns.
    void TestRows(BOOL testRows)
    {
        for (int r = 0; r < RowCount; ++r) {
            CString rowName, rowCondition;
            if (testRows) {
                SplitLabel(E.SpelloutTableRowFeatures[r], rowName, rowCondition);
                Step(u"Rule's features for row %i, %s, are:", r + 1, rowName, u"\r\n" + Describe(rowCondition));
                const CString head = IsPhraseRule(Category) ? SplitHeadCondition(rowCondition) : CString();
                BOOL matches = E.FeaturesMatch(Category, WordFeatures, rowCondition) == 1;
                if (matches && !head.IsEmpty()) {
                    const int h = HeadWord();
                    if (h >= 0 && HeadMatches(h, head) != 1) {
                        matches = FALSE;
                        Step(u"The rule's phrase head word features for row %i, %s, DON'T MATCH the phrase's head "
                             u"word features.",
                             r + 1, rowName);
                    }
                }
                if (!matches) {
                    Step(Texts.RowFails, r + 1, rowName, Explain(rowCondition));
                    continue;
                }
                Step(u"The rule's features for row %i, %s, MATCH this word's features so now ready to check the "
                     u"column features.",
                     r + 1, rowName);
            }
            for (int c = 0; c < ColumnCount; ++c) {
                CString columnName, columnCondition;
                SplitLabel(E.SpelloutTableColumnFeatures[c], columnName, columnCondition);
                Step(u"Rule's features for column %i, %s, are:", c + 1, columnName,
                     u"\r\n" + Describe(columnCondition));
                const CString head =
                    IsPhraseRule(Category) || Category == 106 ? SplitHeadCondition(columnCondition) : CString();
                BOOL matches = E.FeaturesMatch(Category, WordFeatures, columnCondition) == 1;
                if (matches && !head.IsEmpty()) {
                    const int h = HeadWord();
                    if (h < 0) {
                        matches = FALSE;
                        Step(Texts.ColumnWithoutHead);
                    } else if (HeadMatches(h, head) != 1) {
                        matches = FALSE;
                        Step(u"The rule's phrase head word features for column %i, %s, DON'T MATCH this phrase's "
                             u"head word features.",
                             c + 1, columnName);
                    }
                }
                if (matches) {
                    Step(Texts.ColumnMatches, c + 1, columnName);
                    ChosenRow = r;
                    ChosenColumn = c;
                    ChosenRowName = rowName;
                    ChosenColumnName = columnName;
                } else {
                    Step(Texts.ColumnFails, c + 1, columnName, Explain(columnCondition));
                }
            }
        }
    }

    // The general cell's head-word test of a phrase rule: FALSE when the
    // phrase has a head word that fails it.
    BOOL GeneralHeadPasses(const CString& head)
    {
        if (head.IsEmpty())
            return TRUE;
        const int h = E.FindPhraseHead(E.CurrentPosition);
        if (h >= 0 && HeadMatches(h, head) == 0) {
            Step(Texts.GeneralHeadFails);
            return FALSE;
        }
        return TRUE;
    }

    void Report(CString& cells, int& row, int& column, int& rowCount, int& columnCount, CString& rowName,
                CString& columnName)
    {
        cells = Cells;
        if (ChosenRow < 0)
            return;
        row = ChosenRow;
        column = ChosenColumn;
        rowCount = RowCount;
        columnCount = ColumnCount;
        rowName = ChosenRowName;
        columnName = ChosenColumnName;
    }

    CExecuteRules& E;
    const TableTexts& Texts;
    CString WordFeatures;
    int Category;
    int RowCount = 0;
    int ColumnCount = 0;
    CString Cells;
    int ChosenRow = -1;
    int ChosenColumn = -1;
    CString ChosenRowName;
    CString ChosenColumnName;
};

void ClearCellResults(CString& cells, int& row, int& column, int& rowCount, int& columnCount, CString& rowName,
                      CString& columnName)
{
    row = column = rowCount = columnCount = -1;
    cells.Empty();
    rowName.Empty();
    columnName.Empty();
}

}  // namespace

void CExecuteRules::FindTableCell(CString table, CString wordFeatures, CString& cells, int& row, int& column,
                                  int& rowCount, int& columnCount, CString& rowName, CString& columnName)
{
    ClearCellResults(cells, row, column, rowCount, columnCount, rowName, columnName);
    TableSearch search(*this, CliticTableTexts, wordFeatures);
    const int separator = table.Find(u">|<");
    CString general = separator < 0 ? CString() : table.Left(separator);
    const CString body = separator < 0 ? table : table.Mid(separator + 3);
    const CString head = IsPhraseRule(CurrentCategory) ? SplitHeadCondition(general) : CString();
    if (FeaturesMatch(CurrentCategory, wordFeatures, general) == 0) {
        search.Step(CString(CliticTableTexts.GeneralFails) + search.Explain(general));
        return;
    }
    if (!search.GeneralHeadPasses(head))
        return;
    if (!search.ReadBody(body, TRUE))
        return;
    search.TestRows(TRUE);
    search.Report(cells, row, column, rowCount, columnCount, rowName, columnName);
}

void CExecuteRules::FindLayerCell(CString layer, CString wordFeatures, CString& cells, int& row, int& column,
                                  int& rowCount, int& columnCount, CString& rowName, CString& columnName)
{
    ClearCellResults(cells, row, column, rowCount, columnCount, rowName, columnName);
    TableSearch search(*this, LayerTexts, wordFeatures);
    const int separator = layer.Find(u">|<");
    CString name, general;
    if (separator >= 0) {
        const CString header = layer.Left(separator);
        const int bar = header.Find(u'|');
        if (bar >= 0) {
            name = header.Left(bar);
            general = header.Mid(bar + 1);
        }
    }
    const CString body = separator < 0 ? layer : layer.Mid(separator + 3);
    // A layer without a name is unconditional: no general test, no row tests.
    if (!name.IsEmpty()) {
        const CString head = IsPhraseRule(CurrentCategory) ? SplitHeadCondition(general) : CString();
        if (FeaturesMatch(CurrentCategory, wordFeatures, general) == 0) {
            search.Step(u"The general features (upper left corner cell) for the layer called '" + name +
                        u"' DON'T MATCH this word's features so this layer doesn't apply." + search.Explain(general));
            return;
        }
        search.Step(u"The general features (upper left corner cell) for the layer called '" + name +
                    u"' MATCH this word's features, so this layer will be checked." + search.Explain(general));
        if (!search.GeneralHeadPasses(head))
            return;
    }
    if (!search.ReadBody(body, !name.IsEmpty()))
        return;
    search.TestRows(!name.IsEmpty());
    search.Report(cells, row, column, rowCount, columnCount, rowName, columnName);
}

CString CExecuteRules::GetTableCell(CString cells, int row, int column, int rowCount, int columnCount)
{
    if (row < 0 || column < 0 || row >= rowCount || column >= columnCount)
        return CString();
    const int wanted = row * columnCount + column;
    int from = 0;
    for (int n = 0; n < wanted; ++n) {
        const int bar = cells.Find(u'|', from);
        if (bar < 0)
            return CString();
        from = bar + 1;
    }
    const int bar = cells.Find(u'|', from);
    return bar < 0 ? CString() : cells.Mid(from, bar - from);
}

CString CExecuteRules::CutField(CString& text, const CString& separator)
{
    const int at = text.Find(separator);
    if (at < 0) {
        CString field = std::move(text);
        text.Empty();
        return field;
    }
    CString field = text.Left(at);
    // The rest stays in the text's own buffer: a table is cut a field at a
    // time at every word it is tried at.
    text.str().erase(0, static_cast<std::size_t>(at) + static_cast<std::size_t>(separator.GetLength()));
    return field;
}
