// Feature tables (Table clitic rules) and the layers of Table spellout rules:
// the cell whose row and column conditions both match the word or phrase.
// Every row and column is tested; the last match in row-major order wins.
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"

namespace {

// The texts that tell a table of a clitic rule from a layer of a spellout
// rule.
struct TableTexts {
    // Step passes RowFails, ColumnMatches and ColumnFails to Format with a number and then a name,
    // so each must hold one %i followed by one %s. The other texts are shown as they stand.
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

// GeneralFails may be null here because SearchLayer builds that message itself. FindTableCell,
// which does read the field, works with CliticTableTexts.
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
    // For "A^B^C" the caret is at 1, so the head becomes "A^^" and the condition "^B^C". The added
    // "^^" keeps A in the word group, since a text without carets is read as clause letters. The
    // rest keeps its leading "^" so that B and C stay in the phrase and clause groups. With no
    // caret, or one at position 0, the head is empty and the condition is unchanged.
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
    // Only the first "@" separates, so a later one stays in the condition. A label without "@" is
    // all name, and its empty condition matches every word.
    const int at = label.Find(u'@');
    name = at < 0 ? label : label.Left(at);
    condition = at < 0 ? CString() : label.Mid(at + 1);
}

BOOL IsPhraseRule(int category) { return category >= 101 && category <= 104; }

// The label of a row that is not tested; it outlives the search that hands
// it back.
const CString& NoLabel()
{
    static const CString none;
    return none;
}

// One search of one table or layer. The general conditions are tested first, then TakeBody must
// succeed before TestRows, because Body is null until then, and the chosen cell is read last. The
// search holds references and pointers to the engine, the word's features and the parsed body, so
// all of these must outlive it. The category is taken once, at construction.
class TableSearch {
public:
    // The word's features are the caller's, held while the search runs.
    TableSearch(CExecuteRules& engine, const TableTexts& texts, const CString& wordFeatures)
        : E(engine), Texts(texts), WordFeatures(wordFeatures), Split(CExecuteRules::SplitWordFeatures(wordFeatures)),
          Category(engine.CurrentCategory)
    {
    }

    // Every condition of the table is compared with the same word.
    int Matches(const CString& condition, const TableLabelParse::Carets& carets)
    {
        // The carets must have been found in this same condition text, since they are used as
        // offsets into it. A "?" in the condition may bind the engine's AgreementValue, and after
        // a match the value stays bound for later comparisons. The order in which conditions are
        // tested can therefore change the result.
        return E.FeaturesMatch(Category, Split, condition, carets);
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
        // The tail is added after Format has run, so a percent sign in it is not taken for a
        // format code.
        Step(message + tail);
    }
    CString Explain(const CString& condition)
    {
        // Callers pass this result as an argument, which is evaluated before Step looks at
        // StepMode. The test here keeps the explanation from being built when no step is shown.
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
            // Category 106 is tried at a token inside a phrase, so the start of that phrase has to
            // be found before its head can be.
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
        // The head must be a valid index, so callers rule out -1 first. The label is read afresh
        // from the verse, not from the features this search was made with.
        const CString& label = E.VerseLabels()[head];
        // Categories 101 to 104 map to word categories 1 to 4 by subtracting 100. Category 106 has
        // no such counterpart, so there the head word's category is read from its label.
        const int category = Category == 106 ? E.GetLabelCategory(label) : Category - 100;
        // For a category 1 label "N-1AZsp" the hyphen is at 1, so the skip is 1 + 3 + 1 = 5 and
        // the letters left are "sp". For categories other than 1 and 7 nothing follows the sense
        // letter but the features, and the skip is one less.
        const int skip = label.Find(u'-') + 3 + (category == 1 || category == 7 ? 1 : 0);
        // The "^^" puts the head word's letters in the word group, where SplitHeadCondition also
        // put the condition's letters. Without it they would be compared as clause letters.
        return E.FeaturesMatch(category, label.Mid(skip) + u"^^", condition);
    }

    // Takes the body's counts and labels; FALSE (after saying so) for a
    // table the label arrays cannot hold.
    BOOL TakeBody(const TableBodyParse& body)
    {
        // The counts are stored before the capacity test because the refusal message shows them.
        RowCount = body.RowCount;
        ColumnCount = body.ColumnCount;
        const int capacity = CExecuteRules::TableLabelCapacity;
        // ParseTableBody leaves Rows and Columns empty when it sets TooLarge, so this refusal also
        // keeps TestRows from indexing labels that were never read.
        if (body.TooLarge || E.SpelloutTableRowFeatures.GetSize() < capacity ||
            E.SpelloutTableColumnFeatures.GetSize() < capacity) {
            CString message;
            message.Format(u"This table has %i rows and %i columns, but a table can have no more than %i of each.  "
                           u"It was not used.",
                           RowCount, ColumnCount, capacity);
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
        // Only the address is kept. The chosen names will point into this body, so it must stay
        // alive and unchanged until they have been copied or used.
        Body = &body;
        return TRUE;
    }

    // Tests the rows (unless testRows is off) and their columns.
    void TestRows(BOOL testRows)
    {
        const bool phrase = IsPhraseRule(Category);
        // Category 106 splits off a head-word part for columns only; its row conditions are
        // compared whole with the word's features.
        const bool columnHeads = phrase || Category == 106;
        for (int r = 0; r < RowCount; ++r) {
            // When rows are not tested, the name stays empty and the columns are tried again for
            // every row. With 2 rows and matching columns 0 and 2 of 3, the search ends on row 1,
            // column 2.
            const CString* rowName = &NoText;
            if (testRows) {
                const TableLabelParse& label = Body->Rows[static_cast<std::size_t>(r)];
                rowName = &label.Name;
                // The described conditions are built only for a step shown.
                if (E.StepMode)
                    Step(u"Rule's features for row %i, %s, are:", r + 1, label.Name,
                         u"\r\n" + Describe(label.Condition));
                const CString& head = phrase ? label.Head : NoText;
                const CString& rowCondition = phrase ? label.Rest : label.Condition;
                // For a phrase rule the part before the first caret is left out here, because it
                // describes the head word and not the phrase. The caret offsets must come from the
                // same variant of the condition as the text.
                BOOL matches = Matches(rowCondition, phrase ? label.RestAt : label.ConditionAt) == 1;
                if (matches && !head.IsEmpty()) {
                    // The head word is looked up only after the cheaper comparison has matched and
                    // only if the label has a head part. A phrase without a head word keeps the
                    // row, whereas the column test below turns such a phrase down.
                    const int h = HeadWord();
                    if (h >= 0 && HeadMatches(h, head) != 1) {
                        matches = FALSE;
                        Step(u"The rule's phrase head word features for row %i, %s, DON'T MATCH the phrase's head "
                             u"word features.",
                             r + 1, label.Name);
                    }
                }
                if (!matches) {
                    Step(Texts.RowFails, r + 1, label.Name, Explain(rowCondition));
                    // A failed row skips its columns altogether, so none of its cells can replace
                    // an earlier choice.
                    continue;
                }
                Step(u"The rule's features for row %i, %s, MATCH this word's features so now ready to check the "
                     u"column features.",
                     r + 1, label.Name);
            }
            for (int c = 0; c < ColumnCount; ++c) {
                const TableLabelParse& label = Body->Columns[static_cast<std::size_t>(c)];
                const CString& columnName = label.Name;
                if (E.StepMode)
                    Step(u"Rule's features for column %i, %s, are:", c + 1, columnName,
                         u"\r\n" + Describe(label.Condition));
                const CString& head = columnHeads ? label.Head : NoText;
                const CString& columnCondition = columnHeads ? label.Rest : label.Condition;
                BOOL matches = Matches(columnCondition, columnHeads ? label.RestAt : label.ConditionAt) == 1;
                if (matches && !head.IsEmpty()) {
                    const int h = HeadWord();
                    if (h < 0) {
                        // A column that asks for head-word features cannot match a phrase that has
                        // no head word. The search still goes on to the next column.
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
                    // A later match overwrites an earlier one, which is how the last matching cell
                    // wins, so the loops must not stop at the first match. Names are kept as
                    // pointers, and no label text is copied while the search runs.
                    ChosenRow = r;
                    ChosenColumn = c;
                    ChosenRowName = rowName;
                    ChosenColumnName = &columnName;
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
        // Rules that are not phrase rules pass an empty head, so this test lets them through
        // without looking for a head word.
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
        // The cell texts are handed over even when no cell matched. Callers must judge by row,
        // which then still holds the -1 set by ClearCellResults.
        cells = Body->Cells;
        if (ChosenRow < 0)
            return;
        row = ChosenRow;
        column = ChosenColumn;
        rowCount = RowCount;
        columnCount = ColumnCount;
        // These are copies, so the results stay valid after the parsed table is gone.
        rowName = *ChosenRowName;
        columnName = *ChosenColumnName;
    }

    CExecuteRules& E;
    const TableTexts& Texts;
    const CString& WordFeatures;
    // Holds views into the text behind WordFeatures together with its first two carets, found once
    // for all the conditions of the table. Changing or destroying that text during the search
    // would leave the views dangling.
    const CExecuteRules::SplitFeatures Split;
    int Category;
    int RowCount = 0;
    int ColumnCount = 0;
    const TableBodyParse* Body = nullptr;
    // Must be declared before ChosenRowName and ChosenColumnName, whose initial values take its
    // address; members are initialized in order of declaration.
    const CString& NoText = NoLabel();
    // Stays -1 until a cell matches. Report and ChooseLayerCell test only the row, since row and
    // column are set together.
    int ChosenRow = -1;
    int ChosenColumn = -1;
    // The labels of the cell chosen, which the body holds.
    const CString* ChosenRowName = &NoText;
    const CString* ChosenColumnName = &NoText;
};

void ClearCellResults(CString& cells, int& row, int& column, int& rowCount, int& columnCount, CString& rowName,
                      CString& columnName)
{
    // The value -1 means no cell, because 0 is a valid row and column. The counts are cleared too,
    // and are filled in only when a cell is chosen.
    row = column = rowCount = columnCount = -1;
    cells.Empty();
    rowName.Empty();
    columnName.Empty();
}

}  // namespace

void CExecuteRules::FindTableCell(CString table, CString wordFeatures, CString& cells, int& row, int& column,
                                  int& rowCount, int& columnCount, CString& rowName, CString& columnName)
{
    // The parsed table is a temporary that lives until this call ends. That is long enough because
    // the results are copied into the caller's strings before then.
    FindTableCell(ParseFeatureTable(table), wordFeatures, cells, row, column, rowCount, columnCount, rowName,
                  columnName);
}

void CExecuteRules::FindTableCell(const FeatureTableParse& table, const CString& wordFeatures, CString& cells,
                                  int& row, int& column, int& rowCount, int& columnCount, CString& rowName,
                                  CString& columnName)
{
    // The results are cleared first so that each early return below leaves them saying that no
    // cell was found.
    ClearCellResults(cells, row, column, rowCount, columnCount, rowName, columnName);
    TableSearch search(*this, CliticTableTexts, wordFeatures);
    const bool phrase = IsPhraseRule(CurrentCategory);
    // A phrase rule compares the general cell in two parts: the rest with the phrase's features
    // here, then the head part with the head word in GeneralHeadPasses. Other rules compare the
    // whole cell at once. An empty general cell matches every word.
    const CString& general = phrase ? table.GeneralRest : table.General;
    if (search.Matches(general, phrase ? table.GeneralRestAt : table.GeneralAt) == 0) {
        if (StepMode)
            search.Step(CString(CliticTableTexts.GeneralFails) + search.Explain(general));
        return;
    }
    if (!search.GeneralHeadPasses(phrase ? table.GeneralHead : CString()))
        return;
    if (!search.TakeBody(table.Body))
        return;
    search.TestRows(TRUE);
    search.Report(cells, row, column, rowCount, columnCount, rowName, columnName);
}

void CExecuteRules::FindLayerCell(CString layer, CString wordFeatures, CString& cells, int& row, int& column,
                                  int& rowCount, int& columnCount, CString& rowName, CString& columnName)
{
    FindLayerCell(ParseTableLayer(layer), wordFeatures, cells, row, column, rowCount, columnCount, rowName,
                  columnName);
}

namespace {

// A layer's search up to its report. FALSE when the layer's conditions
// stop it before its cells are read.
BOOL SearchLayer(CExecuteRules& E, TableSearch& search, const TableLayerParse& layer)
{
    const CString& name = layer.Name;
    // A layer without a name is unconditional: no general test, no row tests.
    if (!name.IsEmpty()) {
        const bool phrase = IsPhraseRule(E.CurrentCategory);
        const CString& general = phrase ? layer.GeneralRest : layer.General;
        // The steps' texts are built only when they are shown: a layer is
        // tried at every word.
        if (search.Matches(general, phrase ? layer.GeneralRestAt : layer.GeneralAt) == 0) {
            if (E.StepMode)
                search.Step(u"The general features (upper left corner cell) for the layer called '" + name +
                            u"' DON'T MATCH this word's features so this layer doesn't apply." +
                            search.Explain(general));
            return FALSE;
        }
        if (E.StepMode)
            search.Step(u"The general features (upper left corner cell) for the layer called '" + name +
                        u"' MATCH this word's features, so this layer will be checked." + search.Explain(general));
        if (!search.GeneralHeadPasses(phrase ? layer.GeneralHead : CString()))
            return FALSE;
    }
    if (!search.TakeBody(layer.Body))
        return FALSE;
    // Row tests are switched by the same question, whether the layer has a name, that made
    // ParseTableLayer read or drop the row labels. The two must stay in step: with the labels
    // dropped, every row condition is empty and would match.
    search.TestRows(!name.IsEmpty());
    return TRUE;
}

}  // namespace

void CExecuteRules::FindLayerCell(const TableLayerParse& layer, const CString& wordFeatures, CString& cells,
                                  int& row, int& column, int& rowCount, int& columnCount, CString& rowName,
                                  CString& columnName)
{
    ClearCellResults(cells, row, column, rowCount, columnCount, rowName, columnName);
    TableSearch search(*this, LayerTexts, wordFeatures);
    if (SearchLayer(*this, search, layer))
        search.Report(cells, row, column, rowCount, columnCount, rowName, columnName);
}

// Finds the same cell as FindLayerCell but copies no text. The names returned point into the
// layer, or to the shared empty label for a row that was not tested, so the layer must outlive
// their use. On FALSE, row and column are -1 and the two name pointers are left as they were.
BOOL CExecuteRules::ChooseLayerCell(const TableLayerParse& layer, const CString& wordFeatures, int& row,
                                    int& column, const CString*& rowName, const CString*& columnName)
{
    row = column = -1;
    TableSearch search(*this, LayerTexts, wordFeatures);
    if (!SearchLayer(*this, search, layer) || search.ChosenRow < 0)
        return FALSE;
    row = search.ChosenRow;
    column = search.ChosenColumn;
    rowName = search.ChosenRowName;
    columnName = search.ChosenColumnName;
    return TRUE;
}

namespace {

TableLabelParse ParseLabel(const CString& text)
{
    TableLabelParse label;
    SplitLabel(text, label.Name, label.Condition);
    // Both forms are kept because parsing does not know which category will search the table.
    // "Pl@A^B^C" gives the condition "A^B^C" with carets at 1 and 3, the head "A^^", and the rest
    // "^B^C" with carets at 0 and 2.
    label.Rest = label.Condition;
    label.Head = SplitHeadCondition(label.Rest);
    label.ConditionAt = CExecuteRules::FindConditionCarets(label.Condition);
    // SplitHeadCondition shortens Rest in place, so its carets can be looked up only after that
    // call.
    label.RestAt = CExecuteRules::FindConditionCarets(label.Rest);
    return label;
}

// The general cell, with its head-word part split off as a phrase rule reads it.
void ParseGeneral(const CString& general, CString& whole, CString& head, CString& rest,
                  TableLabelParse::Carets& wholeAt, TableLabelParse::Carets& restAt)
{
    whole = general;
    rest = general;
    head = SplitHeadCondition(rest);
    wholeAt = CExecuteRules::FindConditionCarets(whole);
    restAt = CExecuteRules::FindConditionCarets(rest);
}

}  // namespace

// Reads the fields in this order: row count, column count, one label per row, the first column
// width, a width and a label per column, then the cells. "2|1|sg@A|pl@B|50|60|all|x|y|" has rows
// sg and pl, one column named all, and the cells "x|y|". The body is taken by value because
// cutting fields uses it up.
TableBodyParse CExecuteRules::ParseTableBody(CString body, BOOL readRowLabels)
{
    TableBodyParse parsed;
    // A count that is missing or not a number is read as 0, and a negative one is raised to 0, so
    // the casts to size_t below cannot wrap.
    parsed.RowCount = std::max(0, _wtoi(CutField(body, u"|")));
    parsed.ColumnCount = std::max(0, _wtoi(CutField(body, u"|")));
    // Tested before anything is reserved or cut, so a damaged count cannot ask for a huge
    // allocation. The counts stay in the result for TakeBody's message.
    if (parsed.RowCount > TableLabelCapacity || parsed.ColumnCount > TableLabelCapacity) {
        parsed.TooLarge = true;
        return parsed;
    }
    parsed.Rows.reserve(static_cast<std::size_t>(parsed.RowCount));
    for (int r = 0; r < parsed.RowCount; ++r) {
        // The label is cut even when it is not wanted; otherwise the widths and column labels
        // after it would be read from the wrong fields.
        const CString label = CutField(body, u"|");
        parsed.Rows.push_back(ParseLabel(readRowLabels ? label : CString()));
    }
    CutField(body, u"|");  // first column width
    parsed.Columns.reserve(static_cast<std::size_t>(parsed.ColumnCount));
    for (int c = 0; c < parsed.ColumnCount; ++c) {
        CutField(body, u"|");  // width
        parsed.Columns.push_back(ParseLabel(CutField(body, u"|")));
    }
    parsed.Cells = body;
    // Filled row by row, so the cell at row r and column c is at r * ColumnCount + c.
    parsed.CellTexts.reserve(static_cast<std::size_t>(parsed.RowCount) * static_cast<std::size_t>(parsed.ColumnCount));
    for (int r = 0; r < parsed.RowCount; ++r)
        for (int c = 0; c < parsed.ColumnCount; ++c)
            parsed.CellTexts.push_back(GetTableCell(parsed.Cells, r, c, parsed.RowCount, parsed.ColumnCount));
    return parsed;
}

FeatureTableParse CExecuteRules::ParseFeatureTable(const CString& table)
{
    FeatureTableParse parsed;
    // Text before ">|<" is the general cell and text after it is the body. Without the separator
    // the whole text is the body, and the empty general cell lets every word through.
    const int separator = table.Find(u">|<");
    ParseGeneral(separator < 0 ? CString() : table.Left(separator), parsed.General, parsed.GeneralHead,
                 parsed.GeneralRest, parsed.GeneralAt, parsed.GeneralRestAt);
    parsed.Body = ParseTableBody(separator < 0 ? table : table.Mid(separator + 3), TRUE);
    return parsed;
}

TableLayerParse CExecuteRules::ParseTableLayer(const CString& layer)
{
    TableLayerParse parsed;
    parsed.Text = layer;
    const int separator = layer.Find(u">|<");
    CString general;
    // A layer's header is "name|general", cut at its first bar. A header without a bar, or no
    // header at all, leaves the name empty, and SearchLayer then treats the layer as
    // unconditional.
    if (separator >= 0) {
        const CString header = layer.Left(separator);
        const int bar = header.Find(u'|');
        if (bar >= 0) {
            parsed.Name = header.Left(bar);
            general = header.Mid(bar + 1);
        }
    }
    ParseGeneral(general, parsed.General, parsed.GeneralHead, parsed.GeneralRest, parsed.GeneralAt,
                 parsed.GeneralRestAt);
    parsed.Body = ParseTableBody(separator < 0 ? layer : layer.Mid(separator + 3), !parsed.Name.IsEmpty());
    return parsed;
}

CString CExecuteRules::GetTableCell(const CString& cells, int row, int column, int rowCount, int columnCount)
{
    // The column needs its own check because the cells are one flat list: a column past the end
    // would otherwise yield a cell of the next row.
    if (row < 0 || column < 0 || row >= rowCount || column >= columnCount)
        return CString();
    // In "a|b|c|d|" with 2 columns, row 1, column 0 is cell 2. Two bars are passed, so the cell
    // starts at offset 4 and ends at the bar at 5, giving "c".
    const int wanted = row * columnCount + column;
    int from = 0;
    for (int n = 0; n < wanted; ++n) {
        const int bar = cells.Find(u'|', from);
        if (bar < 0)
            return CString();
        from = bar + 1;
    }
    const int bar = cells.Find(u'|', from);
    // A cell counts only if a bar closes it, so text after the last bar is not returned.
    return bar < 0 ? CString() : cells.Mid(from, bar - from);
}

CString CExecuteRules::CutField(CString& text, const CString& separator)
{
    // Cutting "3|4|x" at "|" returns "3" and leaves "4|x". When the separator is missing, the
    // whole text is the field and nothing is left, so further cuts give empty fields and do not
    // fail.
    const int at = text.Find(separator);
    if (at < 0) {
        CString field = std::move(text);
        // A moved-from string need not be empty, so it is emptied explicitly; later cuts rely on
        // that.
        text.Empty();
        return field;
    }
    CString field = text.Left(at);
    // The rest stays in the text's own buffer: a table is cut a field at a
    // time at every word it is tried at.
    text.str().erase(0, static_cast<std::size_t>(at) + static_cast<std::size_t>(separator.GetLength()));
    return field;
}
