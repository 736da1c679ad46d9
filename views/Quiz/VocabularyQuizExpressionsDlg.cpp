/*
 * Shows one quiz topic's entries in an eight-column grid and lets the user mark, grade, sort and,
 * for entered expressions, maintain them. FillGrid is the hub: it rebuilds RowEntries, the map
 * from display row to stored entry, and refills the cells from the document. Handlers that add,
 * edit, delete, reorder or select by level change the store or the order first and then call it; a
 * single mark or difficulty is written straight through. Row events pass through EntryOfRow before
 * they touch the document. Topic and Document must be set before the dialog opens, because
 * OnInitDialog reads both.
 */
#include "views/Quiz/VocabularyQuizExpressionsDlg.h"

#include <numeric>

#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "views/Quiz/QuizShared.h"
#include "document/ReferenceUtils.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/Quiz/VocabularyQuizEngine.h"

namespace {

// Columns: the mark and difficulty kinds of the store, and the two texts.
enum ExpressionColumn {
    // These values can't be renumbered for the layout alone: the handlers pass the clicked column
    // to the document as the mark or difficulty kind, and the quiz view's MarkKind returns the
    // same 1, 6 and 4 for its three directions.
    kGlossToTargetDifficulty = 0,
    kGlossToTargetMark = 1,
    kTargetColumn = 2,
    kAudioDifficulty = 3,
    kAudioMark = 4,
    kGlossColumn = 5,
    kTargetToGlossMark = 6,
    kTargetToGlossDifficulty = 7,
};
// Indexed by column. SetDifficultyColumnsVisible restores a hidden column from here, so the widths
// must stay equal to those of the grid design at the end of the file; otherwise a column comes
// back at another width than it opened with.
const float kColumnWidths[8] = {74, 40, 260, 74, 40, 214, 40, 74};
// The Windows virtual-key code of Delete (VK_DELETE, 0x2E).
const short kDeleteKey = 46;

// Topics count from 0 and lexicon categories from 1, so topic 0 reads category 1 and topic 7
// category 8. That is the Topic + 1 in the calls below.
bool IsLexiconTopic(int topic) { return topic >= 0 && topic <= 7; }
// Topic - 7 turns these into the numbers 1 to 8 that the verse calls take: topic 8 gives 1, topic
// 15 gives 8.
bool IsGrammarTopic(int topic) { return topic >= 8 && topic <= 15; }
// Grammar sentences carry neither marks nor difficulties, so FillGrid leaves those cells blank and
// the mark and difficulty handlers refuse them.
bool HasMarks(int topic) { return IsLexiconTopic(topic) || topic == kQuizExpressionsTopic; }

// Receives what the document reports for one entry. The zeros stand for an entry without marks.
// All six are plain ints handed over by position, so a swapped pair in a call would compile and
// show the wrong column; askTarget belongs to the gloss-to-target mark, askGloss to the
// target-to-gloss one.
struct QuizMarks {
    int askTarget = 0, askGloss = 0, difficultTarget = 0, difficultGloss = 0, askAudio = 0, difficultAudio = 0;
};

}  // namespace

// The two level lists that can be used have handlers here; the audio level list has none, as
// OnInitDialog disables it.
BEGIN_MESSAGE_MAP(CVocabularyQuizExpressionsDlg, CDialog)
    ON_BN_CLICKED(IDC_QUIZ_NEW_EXPRESSION, &CVocabularyQuizExpressionsDlg::OnNewExpression)
    ON_BN_CLICKED(IDC_QUIZ_SORT_ENTERED, &CVocabularyQuizExpressionsDlg::OnSortEnteredOrder)
    ON_BN_CLICKED(IDC_QUIZ_SORT_TARGET, &CVocabularyQuizExpressionsDlg::OnSortByTarget)
    ON_BN_CLICKED(IDC_QUIZ_SORT_GLOSS, &CVocabularyQuizExpressionsDlg::OnSortByGloss)
    ON_BN_CLICKED(IDC_QUIZ_COPY_TO_CATEGORY, &CVocabularyQuizExpressionsDlg::OnCopyToCategory)
    ON_CBN_SELCHANGE(IDC_QUIZ_GLOSS_TO_TARGET_LEVEL, &CVocabularyQuizExpressionsDlg::OnSelchangeGlossToTargetLevel)
    ON_CBN_SELCHANGE(IDC_QUIZ_TARGET_TO_GLOSS_LEVEL, &CVocabularyQuizExpressionsDlg::OnSelchangeTargetToGlossLevel)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVocabularyQuizExpressionsDlg, CDialog)
    ON_EVENT(CVocabularyQuizExpressionsDlg, IDC_QUIZ_EXPRESSIONS_GRID, 53, OnEditExpression,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CVocabularyQuizExpressionsDlg, IDC_QUIZ_EXPRESSIONS_GRID, -602, OnDeleteExpression, VTS_PI2 VTS_I2)
    ON_EVENT(CVocabularyQuizExpressionsDlg, IDC_QUIZ_EXPRESSIONS_GRID, 50, OnToggleQuizMark,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CVocabularyQuizExpressionsDlg, IDC_QUIZ_EXPRESSIONS_GRID, 6, OnDifficultyChanged, VTS_I4 VTS_I4)
    ON_EVENT(CVocabularyQuizExpressionsDlg, IDC_QUIZ_EXPRESSIONS_GRID, 38, OnBeforeEdit, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CVocabularyQuizExpressionsDlg, IDC_QUIZ_EXPRESSIONS_GRID, 54, OnDrawCellGrid,
        VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CVocabularyQuizExpressionsDlg::CVocabularyQuizExpressionsDlg(CWnd* parent)
    : CDialog(IDD_VOCABULARY_EXPRESSIONS, parent)
{
}

void CVocabularyQuizExpressionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QUIZ_EXPRESSIONS_GRID, Grid);
    // SortOrder is the index within the radio group: 0 entered order, 1 by target, 2 by gloss, -1
    // none. The numbering follows the order of the buttons in the template, so moving one there
    // changes what Sort is asked for.
    DDX_Radio(pDX, IDC_QUIZ_SORT_ENTERED, SortOrder);
    DDX_Control(pDX, IDC_QUIZ_GLOSS_TO_TARGET_LEVEL, GlossToTargetLevels);
    DDX_CBIndex(pDX, IDC_QUIZ_GLOSS_TO_TARGET_LEVEL, GlossToTargetLevel);
    DDX_Control(pDX, IDC_QUIZ_TARGET_TO_GLOSS_LEVEL, TargetToGlossLevels);
    DDX_CBIndex(pDX, IDC_QUIZ_TARGET_TO_GLOSS_LEVEL, TargetToGlossLevel);
}

// The base call comes first because it attaches Grid and the two lists to their controls; a call
// on them before that would have no window to act on. Without a document the fonts fall back to
// Arial 10 and the grid stays empty.
BOOL CVocabularyQuizExpressionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateQuizFonts(Grid, 100, Document ? Document->GetTargetFontName(FALSE, u"") : CString(u"Arial"),
        Document ? Document->GetTargetFontSize(FALSE, u"") : 10, ArialFont, TargetFont);
    if (Document) {
        Grid.GetColumns().GetItem(kTargetColumn)
            .SetFont(CDatatblFont(Document->GetTargetFontName(FALSE, u""),
                static_cast<float>(Document->GetTargetFontSize(FALSE, u""))));
        Grid.SetBackColor(static_cast<long>(Document->GetTargetTableBackgroundColor(u"")));
        Grid.GetRows().SetHeight(static_cast<float>(Document->GetTargetTableRowHeight(u"")));
    }
    Grid.GetColumns().GetItem(kGlossColumn).SetFont(CDatatblFont(u"Arial", 10));
    // SortOrder is still -1 here, which FillGrid treats like 0, so the rows start in stored order
    // for every topic.
    FillGrid();
    ChosenRow = -1;
    if (IsGrammarTopic(Topic))
        SetDifficultyColumnsVisible(FALSE);
    // Lexicon and grammar topics can't be added to, copied or sorted here, so those controls go
    // and the level lists are filled with 0 to 5. For the entered expressions it is the reverse:
    // the buttons stay and the lists are disabled.
    if (Topic < kQuizExpressionsTopic) {
        for (int id : {IDC_QUIZ_NEW_EXPRESSION, IDC_QUIZ_COPY_TO_CATEGORY, IDC_QUIZ_SORT_ENTERED, IDC_QUIZ_SORT_TARGET,
                 IDC_QUIZ_SORT_GLOSS})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        for (CComboBox* levels : {&GlossToTargetLevels, &TargetToGlossLevels}) {
            levels->ResetContent();
            for (int level = 0; level <= 5; ++level)
                levels->AddString(QuizNumber(level));
        }
        GlossToTargetLevel = 0;
        TargetToGlossLevel = 0;
    } else {
        SortOrder = 0;
        // The expressions have no difficulty levels to select by.
        GlossToTargetLevels.EnableWindow(FALSE);
        TargetToGlossLevels.EnableWindow(FALSE);
    }
    // Audio entries are never selected by level: that list stays empty.
    GetDlgItem(IDC_QUIZ_AUDIO_LEVEL)->EnableWindow(FALSE);
    // Puts the sort order and levels into the controls. Setting a combo box by code sends no
    // CBN_SELCHANGE, so showing level 0 at opening does not run SelectByLevel and leaves the
    // stored marks alone.
    UpdateData(FALSE);
    return TRUE;
}

// The quiz view has an EntryCount with the same rules, and the two must agree: positions shown in
// this list are the ones the view's range counts. A missing document, an absent category or a
// topic outside 0 to 16 gives 0, which leaves the grid without rows.
int CVocabularyQuizExpressionsDlg::EntryCount()
{
    if (!Document)
        return 0;
    if (IsLexiconTopic(Topic)) {
        const CTargetLexicon::Category* words = Document->TargetLexicon.Get(Topic + 1);
        return words ? words->Count : 0;
    }
    if (Topic == kQuizExpressionsTopic)
        return Document->GetVocabularyQuizzerCount();
    if (IsGrammarTopic(Topic))
        return CReferenceUtils::GetVerseCount(Topic - 7, 1, 4, Document);
    return 0;
}

// Returning without setting handled leaves the cell to the grid's own drawing.
void CVocabularyQuizExpressionsDlg::OnDrawCellGrid(short part, long row, long column, long* handled)
{
    // The headings and the mark and difficulty columns are the grid's own.
    if (row < 0 || row >= static_cast<long>(RowEntries.size()) || (column != kTargetColumn && column != kGlossColumn))
        return;
    // The cell holds the entry's text as FillGrid put it there, so a repaint
    // reads nothing from the database.
    const CString text = Grid.GetCells().GetItem(row, column).GetValue().bstrVal;
    // The font follows the column, so a target text keeps the project's font wherever sorting has
    // put its row.
    DrawQuizCell(Grid, part, row, column, column == kTargetColumn ? TargetFont : ArialFont, text, handled);
}

// Turns a display row into a stored position, or -1 for a heading (a negative row), a row past the
// end, or no chosen row. Callers must test for -1 before they pass the result to the document.
int CVocabularyQuizExpressionsDlg::EntryOfRow(long row) const
{
    return row >= 0 && row < static_cast<long>(RowEntries.size()) ? RowEntries[static_cast<size_t>(row)] : -1;
}

// Takes a stored entry, not a display row. An entry out of range gives an empty text; a which
// other than 1 means the gloss.
CString CVocabularyQuizExpressionsDlg::GetCellText(int entry, int which)
{
    if (!Document || entry < 0 || entry >= EntryCount())
        return CString();
    if (IsLexiconTopic(Topic)) {
        // The category can be dereferenced without a test: for a null one EntryCount is 0, and the
        // range check above has already returned.
        const CTargetLexicon::Category& words = *Document->TargetLexicon.Get(Topic + 1);
        return which == 1 ? CVocabularyQuizEngine::TargetWord(words.Roots[entry], words.Constituents[entry])
                          : CVocabularyQuizEngine::Gloss(words.Glosses[entry]);
    }
    if (Topic == kQuizExpressionsTopic) {
        CString target, gloss;
        QuizMarks m;
        Document->GetQuizExpression(entry, target, gloss, m.askTarget, m.askGloss, m.difficultTarget,
            m.difficultGloss, m.askAudio, m.difficultAudio);
        return which == 1 ? target : gloss;
    }
    // Verses count from 1 and entries from 0, so entry 0 reads verse 1.
    CString text;
    if (which == 1)
        return Document->GetSavedTargetVerse(text, Topic - 7, 1, entry + 1, 6, FALSE, FALSE);
    return Document->GetVerseText(text, Topic - 7, 1, entry + 1, 6, u"English", FALSE, FALSE);
}

// Rereads everything from the document, so a caller has to store its change first. It also throws
// away the old RowEntries, which makes an entry number from before an addition or deletion unfit
// for use afterwards.
void CVocabularyQuizExpressionsDlg::FillGrid()
{
    CWaitCursor wait;
    Grid.GetColumns().SetCount(8);
    for (long c : {0L, 7L}) {
        CDatatblColumn column = Grid.GetColumns().GetItem(c);
        column.SetHeading(u"Difficulty");
        // A tab-separated list of the levels the user can choose from. The audio difficulty in
        // column 3 gets no such list, and OnBeforeEdit refuses to edit it.
        column.SetChoiceList(u"0\t1\t2\t3\t4\t5");
        column.SetProp6(135);
        column.SetProp7(10);
        column.SetProp21(1);
        column.SetProp13(2);
    }
    const int count = EntryCount();
    RowEntries.resize(static_cast<size_t>(count));
    // Starts from the identity order, row 0 showing entry 0 and so on. Sort replaces it, and when
    // Sort is refused this order is what remains.
    std::iota(RowEntries.begin(), RowEntries.end(), 0);
    if (Topic == kQuizExpressionsTopic && (SortOrder == 1 || SortOrder == 2))
        Sort(SortOrder);
    Grid.GetRows().SetCount(count);
    for (long row = 0; row < count; ++row) {
        const int entry = RowEntries[static_cast<size_t>(row)];
        QuizMarks m;
        CString target, gloss;
        // A lexicon topic passes through both tests: the marks come from this call and the two
        // texts from the else branch below. An expression gets texts and marks from one call, and
        // a grammar sentence gets its texts alone.
        if (IsLexiconTopic(Topic))
            Document->GetQuizLexiconEntry(Topic, entry, m.askTarget, m.askGloss, m.difficultTarget, m.difficultGloss,
                m.askAudio, m.difficultAudio);
        if (Topic == kQuizExpressionsTopic)
            Document->GetQuizExpression(entry, target, gloss, m.askTarget, m.askGloss, m.difficultTarget,
                m.difficultGloss, m.askAudio, m.difficultAudio);
        else {
            target = GetCellText(entry, 1);
            gloss = GetCellText(entry, 2);
        }
        // OnToggleQuizMark compares the cell's text with this "1" to find the present state, so
        // the two must use the same text.
        const auto mark = [](int set) { return CString(set ? u"1" : u"0"); };
        std::vector<CString> values(8);
        // The values stand in the order of ExpressionColumn, which is not the order of the fields
        // in QuizMarks.
        if (HasMarks(Topic))
            values = {QuizNumber(m.difficultTarget), mark(m.askTarget), target, QuizNumber(m.difficultAudio),
                mark(m.askAudio), gloss, mark(m.askGloss), QuizNumber(m.difficultGloss)};
        else
            values = {u"", u"", target, u"", u"", gloss, u"", u""};
        for (long c = 0; c < 8; ++c)
            Grid.GetCells().GetItem(row, c).SetValue(CDatatblValue(values[static_cast<size_t>(c)]));
    }
}

// The expressions in the chosen order. The store sorts two lists together;
// the list not sorted by carries each expression's stored position.
void CVocabularyQuizExpressionsDlg::Sort(int order)
{
    const int count = static_cast<int>(RowEntries.size());
    Document->ExpressionTexts.SetSize(count);
    Document->ExpressionGlosses.SetSize(count);
    // Sorting by target with entry 0 "pan" and entry 1 "ala" fills the texts with pan, ala and the
    // glosses with 0, 1. After the sort they hold ala, pan and 1, 0, so RowEntries becomes 1, 0
    // and the first row shows entry 1.
    for (int i = 0; i < count; ++i) {
        const CString key = GetCellText(i, order == 1 ? 1 : 2);
        Document->ExpressionTexts.SetAt(i, order == 1 ? key : QuizNumber(i));
        Document->ExpressionGlosses.SetAt(i, order == 1 ? QuizNumber(i) : key);
    }
    // A refusal leaves RowEntries in the stored order FillGrid gave it and resets SortOrder to 0.
    // The sort handlers test SortOrder after FillGrid to learn of it.
    if (!Document->SortExpressions(order == 1, count)) {
        SortOrder = 0;
        return;
    }
    for (int i = 0; i < count; ++i)
        RowEntries[static_cast<size_t>(i)] =
            _wtoi(order == 1 ? Document->ExpressionGlosses.GetAt(i) : Document->ExpressionTexts.GetAt(i));
}

// Hides by a width of 0 and keeps the columns in place, so the column numbers used as kinds in the
// events don't shift.
void CVocabularyQuizExpressionsDlg::SetDifficultyColumnsVisible(BOOL visible)
{
    for (long c : {0L, 3L, 7L})
        Grid.GetColumns().GetItem(c).SetWidth(visible ? kColumnWidths[c] : 0);
}

void CVocabularyQuizExpressionsDlg::OnBeforeEdit(long /*row*/, long column, long* cancel)
{
    // Only the difficulties are chosen in their cells; marks answer a click.
    const bool difficulty = column == kGlossToTargetDifficulty || column == kTargetToGlossDifficulty;
    if (!difficulty || !HasMarks(Topic))
        *cancel = 1;
}

void CVocabularyQuizExpressionsDlg::OnToggleQuizMark(short /*button*/, long row, long column, long, long* /*cancel*/)
{
    // Set before any test, so a click on any cell, a text included, chooses the row that Delete
    // and the copy button then act on.
    ChosenRow = static_cast<int>(row);
    const int entry = EntryOfRow(row);
    if (!HasMarks(Topic) || entry < 0 ||
        (column != kGlossToTargetMark && column != kAudioMark && column != kTargetToGlossMark))
        return;
    CDatatblCell cell = Grid.GetCells().GetItem(row, column);
    BOOL value = cell.GetValue().bstrVal == u"1" ? FALSE : TRUE;
    // Just turning the audio mark on needs a sound file; turning it off skips the check. Without a
    // file the value goes back to FALSE, so the entry stays unmarked.
    if (value && column == kAudioMark && Document->GetTargetEntryTableField(Topic + 1, entry, 1).IsEmpty()) {
        AfxMessageBox(u"This word doesn't have an audio file associated with it.  Please go to the lexicon and "
                      u"specify an audio file for this word.");
        value = FALSE;
    }
    // Takes the entry while the cell above was found by row: in a sorted list, row 0 may be entry
    // 12, and it is entry 12 that is stored.
    Document->SetVocabularyQuizzerEntry(Topic, entry, static_cast<int>(column), value);
    cell.SetValue(CDatatblValue(value ? u"1" : u"0"));
}

// Runs after the grid has taken the choice, so the new level is read back from the cell. A blank
// cell would read as 0.
void CVocabularyQuizExpressionsDlg::OnDifficultyChanged(long row, long column)
{
    const int entry = EntryOfRow(row);
    if (!HasMarks(Topic) || entry < 0 || (column != kGlossToTargetDifficulty && column != kTargetToGlossDifficulty))
        return;
    Document->SetVocabularyQuizzerDifficulty(Topic, entry, static_cast<int>(column),
        _wtoi(Grid.GetCells().GetItem(row, column).GetValue().bstrVal));
}

// Replaces the marks of one direction for the whole lexicon topic: entries at or above the level
// are marked and those below it are unmarked, even if they were marked by hand. At level 3,
// difficulties 2, 3 and 5 give marks 0, 1, 1 and a count of 2; level 0 marks all entries.
void CVocabularyQuizExpressionsDlg::SelectByLevel(int level, int markKind, int countControl)
{
    CWaitCursor wait;
    const int count = IsLexiconTopic(Topic) ? EntryCount() : 0;
    int selected = 0;
    // The whole selection is stored, or the marks stay as they were.
    const BOOL stored = Document->ChangeProjectAtOnce([&] {
        for (int entry = 0; entry < count; ++entry) {
            QuizMarks m;
            Document->GetQuizLexiconEntry(Topic, entry, m.askTarget, m.askGloss, m.difficultTarget,
                m.difficultGloss, m.askAudio, m.difficultAudio);
            // The difficulty must be the one of the same direction as the mark being set, as the
            // two directions are graded separately.
            const int difficulty = markKind == kGlossToTargetMark ? m.difficultTarget : m.difficultGloss;
            const BOOL set = difficulty >= level;
            selected += set ? 1 : 0;
            // One failed write ends the loop, and the FALSE tells ChangeProjectAtOnce to give up
            // the whole selection.
            if (!Document->SetVocabularyQuizzerEntry(Topic, entry, markKind, set))
                return FALSE;
        }
        return TRUE;
    });
    // The count is shown just when the selection was stored, so it never reports marks that were
    // not kept.
    if (stored)
        SetDlgItemInt(countControl, static_cast<UINT>(selected));
    // Runs in both cases, so the grid shows what the document now holds.
    FillGrid();
}

void CVocabularyQuizExpressionsDlg::OnSelchangeGlossToTargetLevel()
{
    // Brings the newly chosen index into the member. Index and level are the same number because
    // OnInitDialog adds the levels in order from 0.
    UpdateData(TRUE);
    SelectByLevel(GlossToTargetLevel, kGlossToTargetMark, IDC_QUIZ_GLOSS_TO_TARGET_COUNT);
}

void CVocabularyQuizExpressionsDlg::OnSelchangeTargetToGlossLevel()
{
    UpdateData(TRUE);
    SelectByLevel(TargetToGlossLevel, kTargetToGlossMark, IDC_QUIZ_TARGET_TO_GLOSS_COUNT);
}

void CVocabularyQuizExpressionsDlg::OnNewExpression()
{
    CTLSentenceDlg dialog(this);
    dialog.Mode = EnterExpression;
    dialog.Document = Document;
    dialog.Audience = Document->CurrentAudience;
    if (dialog.DoModal() != IDOK)
        return;
    // A text refused here is dropped and the list stays as it was.
    if (!Document->CheckWordCharacters(dialog.Text))
        return;
    // Position -1 asks for a new record, whereas OnEditExpression passes the entry to overwrite.
    Document->WriteVocabularyQuizzerRecord(-1, dialog.Text, dialog.Gloss);
    FillGrid();
}

// The entry is looked up before the dialog runs, so the record written back is the one whose texts
// were loaded. In a sorted list the refill may move the edited expression to another row.
void CVocabularyQuizExpressionsDlg::OnEditExpression(short, long row, long, long, long* /*cancel*/)
{
    const int entry = EntryOfRow(row);
    if (Topic != kQuizExpressionsTopic || entry < 0)
        return;
    CTLSentenceDlg dialog(this);
    dialog.Mode = EnterExpression;
    dialog.Document = Document;
    dialog.Audience = Document->CurrentAudience;
    dialog.Text = GetCellText(entry, 1);
    dialog.Gloss = GetCellText(entry, 2);
    if (dialog.DoModal() != IDOK)
        return;
    Document->WriteVocabularyQuizzerRecord(entry, dialog.Text, dialog.Gloss);
    FillGrid();
}

// Acts on ChosenRow, as a key event brings no row with it. Keys other than Delete, topics other
// than the entered expressions and a missing choice are ignored before the user is asked anything.
void CVocabularyQuizExpressionsDlg::OnDeleteExpression(short* keyCode, short /*shift*/)
{
    const int entry = EntryOfRow(ChosenRow);
    if (Topic != kQuizExpressionsTopic || !keyCode || *keyCode != kDeleteKey || entry < 0)
        return;
    if (AfxMessageBox(u"Are you sure you want to delete this expression?", MB_YESNO) != IDYES)
        return;
    Document->DeleteVocabularyQuizzerRow(entry);
    // The deletion changes the number of entries, so RowEntries has to be rebuilt before another
    // row is used.
    FillGrid();
}

void CVocabularyQuizExpressionsDlg::OnSortEnteredOrder()
{
    // SortOrder still holds the previous choice here, because UpdateData has not yet read the
    // buttons; a click on the order already shown therefore does no work.
    if (SortOrder == 0)
        return;
    UpdateData(TRUE);
    // Gives back what the sorted orders take away: the difficulty columns and, below, the button
    // for new expressions.
    SetDifficultyColumnsVisible(TRUE);
    FillGrid();
    GetDlgItem(IDC_QUIZ_NEW_EXPRESSION)->EnableWindow(TRUE);
}

void CVocabularyQuizExpressionsDlg::OnSortByTarget()
{
    if (SortOrder != 1) {
        UpdateData(TRUE);
        FillGrid();
        // Still 1 only if the sort succeeded. After a refusal Sort has made it 0, and the closing
        // UpdateData(FALSE) moves the radio button to the stored order that the grid shows.
        if (SortOrder == 1) {
            GetDlgItem(IDC_QUIZ_NEW_EXPRESSION)->EnableWindow(FALSE);
            SetDifficultyColumnsVisible(FALSE);
        }
        UpdateData(FALSE);
    }
}

void CVocabularyQuizExpressionsDlg::OnSortByGloss()
{
    if (SortOrder != 2) {
        // Kept aside because UpdateData replaces SortOrder with the new choice and a refused Sort
        // then sets it to 0; neither would tell which order to return to.
        const int before = SortOrder;
        UpdateData(TRUE);
        FillGrid();
        if (SortOrder == 2) {
            GetDlgItem(IDC_QUIZ_NEW_EXPRESSION)->EnableWindow(FALSE);
            SetDifficultyColumnsVisible(FALSE);
        } else {
            // Refused: the display stays as it was.
            SortOrder = before;
            FillGrid();
        }
        UpdateData(FALSE);
    }
}

// Adds the target text to a category the user picks, then settles features, lexical forms,
// semantic domains and gloss in turn. The entry exists in the lexicon from AddTargetEntry on,
// since the later dialogs need its index; cancelling at the features, forms or domains therefore
// has to delete it again.
void CVocabularyQuizExpressionsDlg::OnCopyToCategory()
{
    const int entry = EntryOfRow(ChosenRow);
    if (entry < 0) {
        AfxMessageBox(u"You must select an expression by clicking on it before you can copy it to a syntactic "
                      u"category.");
        return;
    }
    const CString target = GetCellText(entry, 1);
    const CString gloss = GetCellText(entry, 2);
    CSelectSyntacticCategoryDlg picker(this);
    picker.Mode = CSelectSyntacticCategoryDlg::WordCategoryMode;
    picker.Document = Document;
    if (picker.DoModal() != IDOK)
        return;
    const int category = picker.Result;
    // Negative: declined (the first word's duplicate too), full or failed.
    const int index = Document->AddTargetEntry(category, target, TRUE);
    if (index < 0)
        return;
    const CString fontName = Document->GetTargetFontName(FALSE, u"");
    // Mode 1 settles features and mode 2 lexical forms. A category that defines none of a kind
    // skips that dialog, so a plain category goes straight on to the domains or the gloss.
    for (int mode : {1, 2}) {
        if (mode == 1 ? Document->GetFeatureCount(category, TRUE, u"") <= 0
                      : Document->GetLexicalFormCount(category, u"") <= 0)
            continue;
        CNewRootFeaturesDlg settle(this);
        settle.Mode = mode;
        settle.Document = Document;
        settle.Category = category;
        settle.Entry = index;
        settle.Stem = target;
        settle.FontName = fontName;
        if (settle.DoModal() != IDOK) {
            Document->DeleteTargetEntry(category, index);  // the lexicon as before
            return;
        }
    }
    if (!Document->GetSemanticDomainNames(category, u"").IsEmpty()) {
        CSemanticDomainNamesDlg domains(this);
        domains.Mode = 2;
        domains.Category = category;
        domains.Document = Document;
        if (domains.DoModal() != IDOK) {
            Document->DeleteTargetEntry(category, index);  // the lexicon as before
            return;
        }
        // The dialog separates its choices with bars and the entry's field takes commas:
        // "Food|Plants" is stored as "Food, Plants".
        CString chosen = domains.Selection;
        chosen.Replace(u"|", u", ");
        Document->SetTargetEntryField(category, index, 7, chosen);
    }
    CNewWordGlossDlg glossDialog(this);
    glossDialog.Document = Document;
    // The expression's own gloss is offered first, and it is what field 1 receives unless the
    // dialog changes it.
    glossDialog.Gloss = gloss;
    glossDialog.DoModal();
    Document->SetTargetEntryField(category, index, 1, glossDialog.Gloss);
    Document->SetTargetEntryField(category, index, 2, glossDialog.Comment);
    Document->SetTargetEntryField(category, index, 6, glossDialog.CommentFonts);
    Document->SetTargetEntryField(category, index, 5, glossDialog.GlossFonts);
}

void RegisterVocabularyQuizExpressionsTemplate()
{
    // Static because the template registered below holds a pointer to it, which must stay valid
    // after this function returns. Headings and widths run in the order of ExpressionColumn.
    static const DatatblDesign grid{.cols = 8,
        .headings = {u"Difficult/New", u"Quiz", u"Target Expressions", u"Difficult/New", u"Quiz", u"Glosses", u"Quiz",
            u"Difficult/New"},
        .widths = {74, 40, 260, 74, 40, 214, 40, 74}};
    // Group() on the first radio button and on the copy button after the last one bounds the three
    // sort orders, which DDX_Radio needs to number them 0 to 2. Cancel is hidden; changes are
    // stored as they are made, so closing the dialog has nothing to take back.
    AfxRegisterTemplate({.id = IDD_VOCABULARY_EXPRESSIONS,
        .caption = u"Vocabulary Expressions",
        .cx = 664,
        .cy = 345,
        .controls = {
            rc::CText(u"Gloss to Target", IDC_STATIC, 7, 5, 200, 8),
            rc::CText(u"Audio Files", IDC_STATIC, 232, 5, 200, 8),
            rc::CText(u"Target to Gloss", IDC_STATIC, 457, 5, 200, 8),
            rc::CText(u"Select all entries at or above this level:", IDC_STATIC, 7, 17, 140, 8),
            rc::ComboBox(IDC_QUIZ_GLOSS_TO_TARGET_LEVEL, 150, 15, 30, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::EditText(IDC_QUIZ_GLOSS_TO_TARGET_COUNT, 184, 15, 26, 12, ES_READONLY | ES_CENTER | WS_BORDER),
            rc::CText(u"Select all entries at or above this level:", IDC_STATIC, 232, 17, 140, 8),
            rc::ComboBox(IDC_QUIZ_AUDIO_LEVEL, 375, 15, 30, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::EditText(IDC_QUIZ_AUDIO_COUNT, 409, 15, 26, 12, ES_READONLY | ES_CENTER | WS_BORDER),
            rc::CText(u"Select all entries at or above this level:", IDC_STATIC, 457, 17, 140, 8),
            rc::ComboBox(IDC_QUIZ_TARGET_TO_GLOSS_LEVEL, 600, 15, 30, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::EditText(IDC_QUIZ_TARGET_TO_GLOSS_COUNT, 634, 15, 26, 12, ES_READONLY | ES_CENTER | WS_BORDER),
            rc::Grid(IDC_QUIZ_EXPRESSIONS_GRID, &grid, 7, 32, 650, 280),
            rc::PushButton(u"New Expression", IDC_QUIZ_NEW_EXPRESSION, 7, 320, 70, 14),
            rc::RadioButton(u"Display in order entered", IDC_QUIZ_SORT_ENTERED, 85, 316, 110, 10).Group().TabStop(),
            rc::RadioButton(u"Alphabetically Sort by Target Expressions", IDC_QUIZ_SORT_TARGET, 85, 327, 160, 10),
            rc::RadioButton(u"Alphabetically Sort by Glosses", IDC_QUIZ_SORT_GLOSS, 250, 316, 130, 10),
            rc::PushButton(u"Copy Expression to a Syntactic Category", IDC_QUIZ_COPY_TO_CATEGORY, 390, 320, 150, 14)
                .Group(),
            rc::DefPushButton(u"OK", IDOK, 607, 320, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 550, 320, 50, 14).Hidden(),
        }});
}
