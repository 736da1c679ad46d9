// The concept menu of a word of the upper grid (handing the concept to the
// next new source-analysis rule, its argument structure, its occurrences, its
// glosses and its complexity level) and the Ontology button. The word is the
// one under the last mouse-down on a grid cell.
#include <climits>

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"
#include "views/SourceAndTarget/MappingsDlg.h"

// Stores the mouse position in screen coordinates, which is what ClickedWord expects. Popups are
// hidden first, and the point stays valid until the next mouse-down on a cell of either grid.
void CUtilitiesView::OnCellMouseDownUpperGrid(short, long, long, long, long*)
{
    HidePopups();
    GetCursorPos(&LastClickPoint);
}

void CUtilitiesView::OnCellMouseDownLowerGrid(short, long, long, long, long*)
{
    HidePopups();
    GetCursorPos(&LastClickPoint);
}

// Turns the stored screen point into one relative to the grid's window before the hit test: a
// click at (310, 420) on a grid whose corner is at (10, 136) is tested at (300, 284). A negative
// result means no word, and ConceptOfWord accepts it as it is.
int CUtilitiesView::ClickedWord()
{
    if (!UpperGrid.GetSafeHwnd())
        return -1;
    CRect grid;
    UpperGrid.GetWindowRect(&grid);
    return HitTestWord(TRUE, POINT{LastClickPoint.x - grid.left, LastClickPoint.y - grid.top});
}

// Cuts category, sense and lexical unit out of the token's analysis record: "~\wd ~\tg N-1A~\lu
// house" gives sense A and "house". For a token out of range the ClickedConcept comes back as
// constructed, so its initial values have to fail the callers' tests on token and category.
CUtilitiesView::ClickedConcept CUtilitiesView::ConceptOfWord(int token)
{
    ClickedConcept c;
    if (!Document || token < 0 || token >= WordCount || token >= Document->TranslationAnalysis.GetSize())
        return c;
    const CString record = Document->TranslationAnalysis.GetAt(token);
    c.token = token;
    c.category = GetTagCategory(record);
    // The tag's sense letter stands two places after its first "-".
    if (const int tag = record.Find(u"~\\tg "); tag >= 0)
        if (const int dash = record.Find(u'-', tag + 5); dash >= 0 && dash + 2 < record.GetLength())
            c.sense = record[dash + 2];
    if (const int lu = record.Find(u"~\\lu "); lu >= 0)
        c.lexicalUnit = record.Mid(lu + 5);
    return c;
}

// The lookup takes the stem without anything from the slash on, and the sense as a number from
// zero: A becomes 0, C becomes 2.
int CUtilitiesView::ConceptRow(const ClickedConcept& c)
{
    CString stem = c.lexicalUnit;
    if (const int slash = stem.Find(u'/'); slash >= 0)
        stem = stem.Left(slash);
    return LookUpSourceWord(c.category, stem, c.sense - u'A');
}

// One negative result covers no word, a category outside the inclusive range and a failed lookup,
// so callers need a single test. The concept is filled in even when the category is refused.
int CUtilitiesView::ClickedConceptRow(ClickedConcept& c, int firstCategory, int lastCategory)
{
    c = ConceptOfWord(ClickedWord());
    if (c.token < 0 || c.category < firstCategory || c.category > lastCategory)
        return -1;
    return ConceptRow(c);
}

void CUtilitiesView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // The lower grid, shown while verses are compared, has its own menu.
    if (pWnd && CompareChecked && pWnd->GetSafeHwnd() == LowerGrid.GetSafeHwnd()) {
        ShowCompareMenu(point);
        return;
    }
    if (!pWnd || pWnd->GetSafeHwnd() != UpperGrid.GetSafeHwnd())
        return;
    // The word comes from the stored mouse-down, as it will in the commands; the point passed in
    // only places the menu.
    const int token = ClickedWord();
    if (token < 0)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_PA_CONCEPT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const int category = ConceptOfWord(token).category;
    const bool word = category >= 1 && category <= 8;
    // Items are greyed by position, so this depends on their order in the menu resource. A word of
    // category 5 keeps items 0 and 2 and loses item 1, which needs category 2 or 3.
    for (UINT position : {0u, 2u})
        if (!word)
            popup->EnableMenuItem(position, MF_BYPOSITION | MF_GRAYED);
    if (category != 2 && category != 3)
        popup->EnableMenuItem(1, MF_BYPOSITION | MF_GRAYED);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// Builds one string of category digit, sense letter and lexical unit, such as "1Ahouse". The limit
// of 1 to 8 keeps the category to one digit. Unlike the lookup, this keeps the part after a slash.
void CUtilitiesView::OnCopyConceptToSourceAnalysisRule()
{
    const ClickedConcept c = ConceptOfWord(ClickedWord());
    if (c.category < 1 || c.category > 8)
        return;
    CString text;
    text.Format(u"%d", c.category);
    // The next new source-analysis rule opened from the tree receives it.
    ConceptForRuleInput = text + CString(c.sense) + c.lexicalUnit;
}

void CUtilitiesView::OnEditConceptArgumentStructure()
{
    ClickedConcept c;
    const int row = ClickedConceptRow(c, 2, 3);
    if (row < 0)
        return;
    CQM1Doc& d = *Document;
    OpenerInputs in;
    in.doc = &d;
    in.mode = 2;
    in.category = c.category;
    in.conceptIndex = row;
    in.text = d.GetSourceConceptField(c.category, row, 11);
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, this) == IDOK)
        d.SetSourceConceptField(c.category, row, 11, out.resultText);
    // The argument structure is asked for whatever became of the examples.
    CStringArray& features = d.SourceConceptFeatures[c.category];
    // A row past the end of the array starts the question with an empty text.
    CString text = row < features.GetSize() ? features.GetAt(row) : CString();
    if (!CNewWordDlg::Ask(this, &d, 34, u"Arial", text, c.category))
        return;
    // The copy in memory changes only after the field is stored, so the two stay in step when
    // storing fails.
    if (d.SetSourceConceptField(c.category, row, 10, text) && row < features.GetSize())
        features.SetAt(row, text);
}

void CUtilitiesView::OnShowAllOccurrencesOfConcept()
{
    ClickedConcept c;
    const int row = ClickedConceptRow(c, 1, 8);
    if (row < 0)
        return;
    OpenerInputs in;
    in.doc = Document;
    in.mode = 2;
    in.category = c.category;
    // The row number goes in front of the field's text, divided by "^": row 57 gives "57^" and
    // then field 12.
    in.text.Format(u"%d^", row);
    in.text += Document->GetSourceConceptField(c.category, row, 12);
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::WordList, in, out, this);
}

void CUtilitiesView::OnEditConceptGloss()
{
    ClickedConcept c;
    // The widest possible range lets every category through, so only a missing word or a failed
    // lookup stops the command.
    const int row = ClickedConceptRow(c, INT_MIN, INT_MAX);
    if (row < 0)
        return;
    CQM1Doc& d = *Document;
    CString gloss;
    if (!CMappingsDlg::EditConceptTexts(d, this, c.category, row, gloss))
        return;
    if (c.token < d.TranslationBriefGlosses.GetSize())
        d.TranslationBriefGlosses.SetAt(c.token, d.GetSourceConceptField(c.category, row, 17));
    // The new gloss can change the space a word needs, so the verse is laid out before the grid's
    // rows are reset.
    LayOutVerse(WordCount);
    ClearTraceWordColors();
    ResetVerseGridRows();
    ScrollUpperGridToWord(0);
}

void CUtilitiesView::OnEditConceptComplexityLevel()
{
    ClickedConcept c;
    const int row = ClickedConceptRow(c, INT_MIN, INT_MAX);
    if (row < 0)
        return;
    CQM1Doc& d = *Document;
    CString text = SourceTextType <= 2 ? CString(u"0") : d.GetSourceConceptField(c.category, row, 13);
    if (!CNewWordDlg::Ask(this, &d, 33, u"Arial", text, c.category))
        return;
    // Reads only the leading number: "3 or 4" gives 3, and a text that starts with no number gives
    // 0, which passes the range check.
    const int level = _wtoi(text);
    if (level < 0 || level > 5) {
        AfxMessageBox(u"The Semantic Complexity Level must be a number between 0 and 5. Please enter another value.");
        return;
    }
    // The number checked is what is stored, not what else was typed after it.
    CString stored;
    stored.Format(u"%d", level);
    d.SetSourceConceptField(c.category, row, 13, stored);
}

void CUtilitiesView::OnOntology()
{
    OpenerInputs in;
    in.doc = Document;
    in.sourceTextType = SourceTextType;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::OntologyCategory, in, out, this);
}
