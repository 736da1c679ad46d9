// The Word List's commands that reach other modules' windows through the
// opener table: the occurrence scan, the text editor for the list and the
// rule, "Regenerate Verse" and the verse of a row.
#include <vector>

#include "document/QM1Doc.h"
#include "ontology/WordListDlg.h"
#include "openers/WindowOpeners.h"
#include "platform/ui/GridCellLines.h"
#include "shared/TextParts.h"

namespace {

constexpr const char16_t* OccurrenceLineEnd = u"\r\n";

// Line `row` of an occurrence text (counted from 0), or empty past its end.
CString OccurrenceLineAt(const CString& text, long row)
{
    int start = 0;
    for (long r = 0; r < row; ++r) {
        const int end = text.Find(OccurrenceLineEnd, start);
        if (end < 0)
            return CString();
        start = end + 2;
    }
    const int end = text.Find(OccurrenceLineEnd, start);
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

// The text type, book, chapter and verse that begin an occurrence line.
bool ReferenceOfOccurrence(CString line, OpenerInputs& in)
{
    const CString t = TakePart(line, u"|"), b = TakePart(line, u"|"), c = TakePart(line, u"|"),
                  v = TakePart(line, u"|");
    if (b.IsEmpty() || c.IsEmpty() || v.IsEmpty())
        return false;
    in.sourceTextType = LeadingNumber(t);
    in.book = LeadingNumber(b);
    in.chapter = LeadingNumber(c);
    in.verse = LeadingNumber(v);
    return true;
}

}  // namespace

// Each button is usable only while the window behind it is part of the
// program; the hint promising a row's verse shows only then.
void CWordListDlg::EnableOpenerCommands()
{
    // The list, the rule and the scan belong to a concept; a verse does not.
    const struct {
        int id;
        OpenerWindow window;
        bool ofConcept;
    } commands[] = {{IDC_UPDATE_OCCURRENCES, OpenerWindow::ConceptOccurrences, true},
        {IDC_EDIT_OCCURRENCES, OpenerWindow::TextEditor, true}, {IDC_EDIT_RULE, OpenerWindow::TextEditor, true},
        {IDC_REGENERATE, OpenerWindow::RegenerateVerse, false}};
    for (const auto& command : commands)
        if (CWnd* button = GetDlgItem(command.id))
            button->EnableWindow(
                CWindowOpeners::IsRegistered(command.window) && (!command.ofConcept || ConceptIndex >= 0));
    if (CWnd* hint = GetDlgItem(IDC_HINT); hint && Mode == 2)
        hint->ShowWindow(CWindowOpeners::IsRegistered(OpenerWindow::SavedVerse) ? SW_SHOW : SW_HIDE);
}

void CWordListDlg::OnUpdateOccurrences()
{
    if (!Document || ConceptLabel.GetLength() < 3)
        return;
    OpenerInputs in;
    in.doc = Document;
    in.category = Category;
    in.sourceTextType = SourceTextType;
    Document->GetDevelopmentReference(&in.book, &in.chapter, &in.verse, SourceTextType);
    const int x = FindSourceConcept(ConceptLabel.Right(1) + ConceptLabel.Left(ConceptLabel.GetLength() - 2));
    if (x < 0)
        return;
    in.conceptIndex = x;
    OpenerResults out;
    // A scan that did not finish leaves the list as it was.
    if (CWindowOpeners::RunModal(OpenerWindow::ConceptOccurrences, in, out, this) != IDOK)
        return;
    OccurrenceText = Document->GetSourceConceptField(Category, x, 12);
    FillOccurrenceGrid();
}

void CWordListDlg::OnEditOccurrences()
{
    if (!Document || ConceptIndex < 0)
        return;
    OpenerInputs in;
    in.doc = Document;
    in.mode = 3;
    in.text = Document->GetSourceConceptField(Category, ConceptIndex, 12);
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, this) != IDOK)
        return;
    Document->SetSourceConceptField(Category, ConceptIndex, 12, out.resultText);
    // The store says nothing when it fails: the list shown is the one kept.
    const CString kept = Document->GetSourceConceptField(Category, ConceptIndex, 12);
    if (kept != out.resultText)
        AfxMessageBox(u"The list of occurrences of " + ConceptLabel + u" could not be stored.");
    OccurrenceText = kept;
    FillOccurrenceGrid();
}

void CWordListDlg::OnEditRule()
{
    if (!Document || ConceptIndex < 0)
        return;
    const int row = Document->ToVisibleConceptIndex(Category, ConceptIndex);
    CString rule, comment, fonts;
    Document->GetCollocationCorrectionRule(Category, row, rule, comment, fonts);
    OpenerInputs in;
    in.doc = Document;
    in.mode = 3;
    in.text = rule;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, this) != IDOK)
        return;
    Document->SetCollocationCorrectionRule(Category, row, out.resultText, comment, fonts);
    CString kept, keptComment, keptFonts;
    Document->GetCollocationCorrectionRule(Category, row, kept, keptComment, keptFonts);
    if (kept != out.resultText)
        AfxMessageBox(u"The collocation correction rule of " + ConceptLabel + u" could not be stored.");
    CollocationRules = kept;
    FillOccurrenceGrid();
}

void CWordListDlg::OnRegenerate()
{
    if (!Document)
        return;
    if (RulesChanged &&
        AfxMessageBox(u"Do you want to save this rule so that when you generate the verse, the current version of "
                      u"this rule will be used?",
            MB_YESNO) == IDYES) {
        CommentEdit.GetText(Comment, CP_UNICODE);
        CommentFonts = GetCommentFontRuns();
        if (!StoreRule())
            return;
        RulesChanged = FALSE;
    }
    OpenerInputs in;
    in.doc = Document;
    in.mode = Document->CurrentAudience;
    in.kind = 1;  // the verse's saved texts beside the new one
    bool chosen = false;
    CDataGrid* grid = G();
    // The last chosen row wins.
    for (long r = 0; grid && r < grid->GetRowCount(); ++r)
        if (grid->GetCellBackColor(r, 0) == 0 && ReferenceOfOccurrence(OccurrenceLineAt(OccurrenceText, r), in))
            chosen = true;
    if (!chosen) {
        AfxMessageBox(u"Please select a verse by clicking on a Reference in the first column of the table.");
        return;
    }
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::RegenerateVerse, in, out, this) >= 0)
        VerseRegenerated = TRUE;
}

// The grid raises this for every button but the left one (a left click
// chooses rows and picks words).
void CWordListDlg::OnCellMouseDown(short, long row, long, long, long*)
{
    if (Mode != 2 || row < 0)
        return;
    OpenerInputs in;
    in.doc = Document;
    if (!Document || !ReferenceOfOccurrence(OccurrenceLineAt(OccurrenceText, row), in))
        return;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SavedVerse, in, out, this);
}

void CWordListDlg::OnDrawCell(short part, long row, long column, long* handled)
{
    CDataGrid* grid = G();
    if (!handled || !grid || row < 0 || column < 0 || row >= grid->GetRowCount())
        return;
    const long columns = grid->GetColumnCount();
    CString text;
    bool picked = false;
    if (Mode == 1) {
        // A line without the word's number keeps the grid's own text.
        const CString number = grid->GetCellValue(row, 2);
        if (column != 3 || number.IsEmpty())
            return;
        text = GetTargetEntryText(LeadingNumber(number) - 1);
    } else {
        if (grid->GetColumnHeading(column) != u"Target Equivalent")
            return;
        const CString entryID = grid->GetCellValue(row, columns - 1);
        picked = !entryID.IsEmpty();
        text = picked ? GetTargetEntryText(FindTargetEntryByID(entryID)) : DefaultTargetEquivalent;
    }
    float l = 0, t = 0, r = 0, b = 0;
    if (!grid->GetCellRect(row, column, part, &l, &t, &r, &b))
        return;
    CDC* dc = Grid.GetDC();
    if (!dc)
        return;
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    // The grid draws its cell lines with the cells it draws itself.
    const CRect fill = DrawGridCellLines(*dc, cell);
    CBrush back(static_cast<COLORREF>(Grid.GetBackColor()));
    dc->FillRect(&fill, &back);
    if (picked) {
        CBrush marked(RuleTargetColor);
        dc->FillRect(&fill, &marked);
    }
    dc->SetBkMode(TRANSPARENT);
    CFont* old = TargetFont.GetSafeHandle() ? dc->SelectObject(&TargetFont) : nullptr;
    dc->ExtTextOut(cell.left + 2, cell.top + 2, ETO_CLIPPED, &cell, text, nullptr);
    if (old)
        dc->SelectObject(old);
    Grid.ReleaseDC(dc);
    *handled = 1;
}
