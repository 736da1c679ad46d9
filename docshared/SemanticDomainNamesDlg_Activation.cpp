// Mode 10 of the list picker: complex concepts switched on and off per
// audience and category, a comment per category whose stretches may be in
// the target font, the concepts' hover box, and the refresh of the Complex
// Concept Insertion rules.
#include "docshared/SemanticDomainNamesDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/FontRuns.h"
#include "shared/TextParts.h"

namespace {

// The grid cell the hover box last looked at, kept for the whole run.
struct ActivationHoverRect {
    // With all four at zero no point lies strictly inside, so the first mouse move goes on to the
    // hit test.
    float left = 0, top = 0, right = 0, bottom = 0;
};
// One rectangle shared by all instances of the dialog. OnMouseMoveGrid1661 both reads and rewrites
// it.
ActivationHoverRect ActivationHoverCell;

// Indexed by Category - 1, so it needs its eight entries in category order. LoadActivationCategory
// checks for 1 to 8 before using it.
const char16_t* const ActivationPlurals[] = {
    u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Prepositions", u"Conjunctions", u"Phrasals", u"Particles"};

constexpr COLORREF ActivationCommentWhite = 0xFFFFFF;
// Background of the comment box while typing goes into the target font; switching back, or a
// repair of the text, makes it white again.
constexpr COLORREF ActivationTypingColour = 0xF39CF3;
// In pixels. It is both the point where WrapHoverText breaks a line and the upper limit of the
// width it reports.
constexpr int ActivationHoverWidth = 320;

CString ActivationDecimal(long value)
{
    CString text;
    text.Format(u"%ld", value);
    return text;
}

}  // namespace

// ---- Set-up -------------------------------------------------------------------

void CSemanticDomainNamesDlg::SetUpActivationMode()
{
    CWnd* update = GetDlgItem(IDC_PICKER_UPDATE_RULES);
    // The button has three states: for the English project it copies rules out to the ontology,
    // for a project with a Rules_ComplexConcepts table it keeps the template's caption, and
    // otherwise it is hidden. OnUpdateComplexConceptRules makes the same test on the project name,
    // so the two must agree.
    if (Document && Document->CurrentProjectName() == u"English") {
        update->SetWindowText(u"Copy Complex Concept Rules to Ontology");
        update->ShowWindow(SW_SHOW);
    } else if (Document && Document->TableExists(u"Rules_ComplexConcepts")) {
        update->ShowWindow(SW_SHOW);
    } else {
        update->ShowWindow(SW_HIDE);
    }

    CHARFORMAT2 cf = FaceFormat(u"Arial", 200);
    m_comment.SetDefaultCharFormat(cf);
    // A rich edit control reports changes and filtered messages only if its event mask asks for
    // them. Without these bits OnChangeComment and OnMsgFilterComment would not run. The existing
    // mask is kept by adding to it.
    m_comment.SetEventMask(m_comment.GetEventMask() | ENM_KEYEVENTS | ENM_MOUSEEVENTS | ENM_CHANGE);
    CommentText = u"  ";
    CommentFontRuns.Empty();
    ShowCommentText(CommentText);
    ShrinkCommentLead(m_comment);
    TargetFontName = Document ? Document->GetTargetFontName(FALSE, Document->CurrentLanguage) : CString();

    // This also fills the category combo box, so it has to come before UpdateData(FALSE) below can
    // select index 0.
    SetUpActivationGrid();

    SetWindowText(u"Activate Semantically Complex Concepts");
    m_cancel.ShowWindow(SW_SHOW);
    m_add.ShowWindow(SW_HIDE);
    for (int id : {IDC_PICKER_CATEGORY_LABEL, IDC_PICKER_CATEGORY, IDC_PICKER_COMMENT, IDC_PICKER_COMMENT_LABEL})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    CategoryIndex = 0;
    // With -1 OnSelChangeCategory skips its saving half, as no category has been loaded yet. It
    // then reads index 0 back from the combo box, sets Category to 1 and loads it.
    Category = -1;
    UpdateData(FALSE);
    OnSelChangeCategory();
    if (Document)
        Document->CurrentHelpTopic = 273;
}

void CSemanticDomainNamesDlg::SetUpActivationGrid()
{
    CDatatblColumns columns = m_grid.GetColumns();
    // Columns 0 to 4 are the audience ticks and 5 is the concept label. Columns 6 and 7 hold the
    // visible and the source index, which saving and the hover box need to get from a row back to
    // its data.
    columns.SetCount(8);
    for (long c = 0; c < 5; ++c) {
        columns.GetItem(c).SetHeading(ActivationDecimal(c + 1));
        columns.GetItem(c).SetProp20(1);
    }
    columns.GetItem(5).SetHeading(u"Complex Concepts");
    columns.GetItem(6).SetHeading(CString());
    columns.GetItem(7).SetHeading(CString());
    if (Document) {
        // The grid is handed a bare pointer, while the font object itself stays owned by
        // m_conceptFont for as long as the dialog lives.
        m_conceptFont = Document->CreateSourceOleFont(4);
        columns.GetItem(5).SetFont(m_conceptFont.get());
        m_grid.SetBackColor(static_cast<long>(Document->GetColorProperty(1)));
    }
    LayOutAudienceColumns();
    m_grid.MoveWindow(10, 35, 337, 335);
    m_category.ResetContent();
    // Entries are added in category order, because OnSelChangeCategory turns the chosen index into
    // a category by adding 1.
    for (int c = 1; c <= 8; ++c)
        m_category.AddString((Document ? Document->GetCategoryLabel(c) : CString()) + u"s");
    m_grid.GetRows().SetCount(0);
}

void CSemanticDomainNamesDlg::LayOutAudienceColumns()
{
    // An audience is active unless its entry of the Audiences setting starts with "0".
    const CString audiences = Document ? Document->GetStringProperty(16) : CString();
    std::vector<CString> entries = SplitAt(audiences, u";");
    int inactive = 0;
    CDatatblColumns columns = m_grid.GetColumns();
    for (int a = 0; a < 5; ++a) {
        // An audience whose entry is missing or empty counts as inactive too. The setting "1x;0y"
        // leaves audience 1 active and the other four inactive; with no document all five are.
        const bool active = a < static_cast<int>(entries.size()) && !entries[a].IsEmpty() && entries[a][0] != u'0';
        // Inactive columns are narrowed to 1 and not removed, so column numbers keep matching
        // audience numbers. Column 5 takes up the space: three inactive audiences give it 180 + 60
        // = 240.
        columns.GetItem(a).SetWidth(active ? 20.0f : 1.0f);
        if (!active)
            ++inactive;
    }
    columns.GetItem(5).SetWidth(180.0f + 20.0f * inactive);
    columns.GetItem(6).SetWidth(50);
    columns.GetItem(7).SetWidth(50);
}

// ---- Loading and saving a category --------------------------------------------

void CSemanticDomainNamesDlg::OnSelChangeCategory()
{
    // The combo box already shows the new choice here, while Category still names the old one
    // whose ticks and comment are on screen.
    if (Category > 0) {
        // A comment that cannot be stored keeps its category on show, so
        // that nothing typed is lost.
        CString text;
        m_comment.GetText(text, 1200);
        if (CommentHasSeparator(text)) {
            AfxMessageBox(u"A comment may not contain a vertical bar ('|') or a caret ('^').  Please remove them.");
            // Puts the old choice back. SetCurSel does not raise a selection-change notification,
            // so this handler is not entered again.
            CategoryIndex = Category - 1;
            m_category.SetCurSel(CategoryIndex);
            return;
        }
        // Both saves file their data under Category, so they must be done before it is changed
        // below.
        SaveActivationStatus();
        SaveCategoryComment();
    }
    UpdateData(TRUE);
    Category = CategoryIndex + 1;
    LoadActivationCategory();
}

void CSemanticDomainNamesDlg::LoadActivationCategory()
{
    if (!Document || Category < 1 || Category > 8)
        return;
    m_colour1 = Document->GetColorProperty(1);
    m_colour3 = Document->GetColorProperty(3);
    CWaitCursor wait;
    m_grid.SetAutoRedraw(FALSE);
    CDatatblRows rows = m_grid.GetRows();
    rows.SetCount(0);
    const int count = Document->GetSourceConceptCount(Category);
    // Runs parallel to the grid rows, one flag per row added, so that the loop after this one can
    // colour them.
    std::vector<bool> marked3;
    for (int i = 0; i < count; ++i) {
        // Only concepts whose field 13 reads "2" or "3" are listed; the two kinds are told apart
        // by background colour.
        const CString expansion = Document->GetSourceConceptField(Category, i, 13);
        if (expansion != u"2" && expansion != u"3")
            continue;
        // Two numberings meet here: i is the place in the source concept list, v the visible index
        // that the mapping fields use. Mixing them up would read or store another concept's
        // status.
        const int v = Document->ToVisibleConceptIndex(Category, i);
        const CString status = Document->GetMappingField(Category, v, 1);
        // SaveActivationStatus takes this label apart again by position, so the " - " and the
        // sense letter at its end cannot be changed here alone.
        const CString label = Document->SourceConceptNames[Category].GetAt(i) + u" - " +
                              Document->GetConceptSenseLetter(Category, i);
        CDatatblValue values;
        values.CreateArray(8);
        // A status shorter than five digits counts as off for the rest: "101" gives 1, 0, 1, 0, 0.
        for (int a = 0; a < 5; ++a)
            values.SetElement(a < status.GetLength() && status[a] == u'1' ? u"1" : u"0", a);
        values.SetElement(label, 5);
        values.SetElement(ActivationDecimal(v), 6);
        values.SetElement(ActivationDecimal(i), 7);
        rows.Add(-2, values);
        marked3.push_back(expansion == u"3");
    }
    for (size_t r = 0; r < marked3.size(); ++r)
        m_grid.GetCells().GetItem(static_cast<long>(r), 5).SetBackColor(
            static_cast<long>(marked3[r] ? m_colour3 : m_colour1));
    const int rowHeight = Document->GetSourceTableRowHeight(5);
    if (rowHeight > 0)
        rows.SetHeight(static_cast<float>(rowHeight));
    m_grid.SetAutoRedraw(TRUE);
    LayOutAudienceColumns();
    rows.SetProp19(2, 0);

    GetDlgItem(IDC_PICKER_COMMENT_LABEL)->SetWindowText(CString(u"Comments for ") + ActivationPlurals[Category - 1]);

    const CString stored = Document->GetComplexConceptActivationComment(Category);
    // The first caret divides text from font runs, so "  go^3,4" gives "  go" and "3,4". A stored
    // value with no caret yields neither.
    const int caret = stored.Find(u'^');
    CommentText = caret >= 0 ? stored.Left(caret) : CString();
    CommentFontRuns = caret >= 0 ? stored.Mid(caret + 1) : CString();
    // The text in the box is meant to begin with two blanks, which ShrinkCommentLead and
    // OnChangeComment count on.
    if (CommentText.IsEmpty())
        CommentText = u"  ";
    else if (CommentText.Left(2) != u"  ")
        CommentText = u"  " + CommentText;
    ShowCommentText(CommentText);
    ShrinkCommentLead(m_comment);
    // ApplyCommentFontRuns returns at once unless this is set. It comes after ShowCommentText,
    // which puts the whole text into Arial and would wipe out runs applied earlier.
    FontRunsPending = TRUE;
    ApplyCommentFontRuns();
}

void CSemanticDomainNamesDlg::SaveActivationStatus()
{
    // Without an edit nothing is written, so looking through the categories does not mark the data
    // as changed.
    if (!ActivationEdited || !Document)
        return;
    for (long row = 0; row < RowCount(); ++row) {
        CString status;
        for (long a = 0; a < 5; ++a)
            status += CellText(row, a) == u"1" ? u"1" : u"0";
        const CString visible = CellText(row, 6);
        // A row with no visible index cannot be matched to a mapping entry and is passed over.
        if (visible.IsEmpty())
            continue;
        const int v = _ttoi(visible);
        const CString label = CellText(row, 5);
        Document->SetMappingField(Category, v, 1, status);
        if (label.GetLength() > 4) {
            // Rebuilds the rule key from the label, whose last four characters are " - " and the
            // letter. In category 2, "go - A" gives "2" + "A" + "go", that is "2Ago". A label of
            // four characters or fewer has no name left and is skipped.
            const CString key = ActivationDecimal(Category) + label.Right(1) + label.Left(label.GetLength() - 4);
            Document->SetComplexConceptRuleStatus(key, status);
        }
    }
    // Cleared so that a following OK or category change does not write the same ticks again.
    ActivationEdited = FALSE;
    Changed = TRUE;
}

BOOL CSemanticDomainNamesDlg::CommentHasSeparator(const CString& comment)
{
    return comment.Find(u'|') >= 0 || comment.Find(u'^') >= 0;
}

BOOL CSemanticDomainNamesDlg::SaveCategoryComment()
{
    // Having nothing to save counts as success; OnOK would otherwise refuse to close.
    if (!Document || Category < 1 || Category > 8)
        return TRUE;
    CString text;
    m_comment.GetText(text, 1200);
    // The stored setting holds "text^runs" items between "|": either
    // character inside the text would break it.
    if (CommentHasSeparator(text)) {
        AfxMessageBox(u"A comment may not contain a vertical bar ('|') or a caret ('^').  Please remove them.");
        return FALSE;
    }
    CommentText = text;
    CommentFontRuns = GetTargetFontRuns(m_comment);
    // The caret is written even when there are no runs, because loading looks for it. The
    // document's own result is passed back, so a FALSE from it also keeps the dialog open in OnOK.
    return Document->SetComplexConceptActivationComment(Category, CommentText + u"^" + CommentFontRuns);
}

// ---- Fonts in the comment ------------------------------------------------------

void CSemanticDomainNamesDlg::ShowCommentText(const CString& text)
{
    // Setting the text raises a change notification. The flag makes OnChangeComment ignore it;
    // otherwise its own repair, which calls this method, would set it off again.
    m_settingComment = true;
    m_comment.SetWindowText(text);
    // New text is all Arial until its runs are applied, whatever the caret
    // stood on before.
    m_comment.SetSel(0, -1);
    CHARFORMAT2 cf = FaceFormat(u"Arial", 200);
    m_comment.SetSelectionCharFormat(cf);
    m_settingComment = false;
}

CString CSemanticDomainNamesDlg::FontRunsOfFaces(const std::vector<CString>& faces)
{
    return FontRuns::FromFaces(faces).Text();
}

CString CSemanticDomainNamesDlg::GetTargetFontRuns(CRichEdit3Ctrl& box)
{
    // With this font type no runs are recorded, and the comment is stored as text and caret alone.
    if (FontType == 2)
        return CString();
    CString text;
    box.GetText(text, 1200);
    long keepStart = 0, keepEnd = 0;
    // A character's face can be read only by selecting it, so the user's selection is noted here
    // and put back after the loop.
    box.GetSel(keepStart, keepEnd);
    std::vector<CString> faces;
    // i counts from 1, so character i is the selection from i - 1 to i. This yields one face per
    // character, as FontRunsOfFaces expects.
    for (long i = 1; i <= text.GetLength(); ++i) {
        box.SetSel(i - 1, i);
        CHARFORMAT2 cf{};
        cf.cbSize = sizeof(cf);
        box.GetSelectionCharFormat(cf);
        faces.emplace_back(cf.szFaceName);
    }
    box.SetSel(keepStart, keepEnd);
    return FontRunsOfFaces(faces);
}

void CSemanticDomainNamesDlg::ApplyCommentFontRuns()
{
    if (!FontRunsPending)
        return;
    FontRunsPending = FALSE;
    m_comment.SetRedraw(FALSE);
    const long length = m_comment.GetTextLength();
    std::vector<long> numbers;
    // Run positions are 1-based and inclusive, the control's ranges 0-based with an open end.
    // "3,4,8,9" becomes the ranges 2 to 4 and 7 to 9.
    for (const CString& part : SplitAt(CommentFontRuns, u","))
        if (!part.IsEmpty())
            numbers.push_back(_ttoi(part));
    // Numbers are taken in pairs, and a leftover one at the end is ignored. An end beyond the text
    // is cut to its length; a pair that starts below 1 or past its end is skipped.
    for (size_t k = 0; k + 1 < numbers.size(); k += 2) {
        const long start = numbers[k];
        const long end = std::min(numbers[k + 1], length);
        if (start >= 1 && start <= end)
            ApplyTargetFontToRange(start - 1, end, m_comment);
    }
    // The last range leaves the caret in the target font, so Arial is set again for what is typed
    // next.
    UseArialForTyping(m_comment);
    m_comment.SetBackgroundColor(FALSE, ActivationCommentWhite);
    // Switching redraw back on does not repaint by itself, hence the Invalidate that follows.
    m_comment.SetRedraw(TRUE);
    m_comment.Invalidate();
}

void CSemanticDomainNamesDlg::ApplyTargetFontToRange(long start, long end, CRichEdit3Ctrl& box)
{
    box.SetSel(start, end);
    // Size 0 leaves the size out of the format, so the stretch changes its face and keeps its
    // height.
    CHARFORMAT2 cf = FaceFormat(TargetFontName, 0);
    box.SetSelectionCharFormat(cf);
    box.SetSel(end, end);
}

void CSemanticDomainNamesDlg::UseArialForTyping(CRichEdit3Ctrl& box)
{
    const long end = box.GetTextLength();
    // With an empty selection the format applies to the insertion point, that is to the next
    // characters typed. The caret moves to the end of the text, wherever it stood before.
    box.SetSel(end, end);
    CHARFORMAT2 cf = FaceFormat(u"Arial", 0);
    box.SetSelectionCharFormat(cf);
}

void CSemanticDomainNamesDlg::UseTargetFontForTyping(CRichEdit3Ctrl& box)
{
    const long end = box.GetTextLength();
    box.SetSel(end, end);
    CHARFORMAT2 cf = FaceFormat(TargetFontName, 0);
    box.SetSelectionCharFormat(cf);
}

void CSemanticDomainNamesDlg::ShrinkCommentLead(CRichEdit3Ctrl& box)
{
    box.SetSel(0, 1);
    // Two twips is a tenth of a point, so the first blank takes up almost no room. ShowCommentText
    // resets the size of the whole text, so this has to be called after it.
    CHARFORMAT2 cf = FaceFormat(u"Arial", 2);
    box.SetSelectionCharFormat(cf);
    box.SetSel(2, 2);
}

void CSemanticDomainNamesDlg::OnChangeComment()
{
    if (m_settingComment)
        return;
    long caret = 0;
    // An empty result means the two leading blanks are intact and the text can stay as it is;
    // caret is filled in for use after a repair.
    const CString repaired = FontRuns::RepairedLeadingBlanksOf(m_comment, caret);
    if (repaired.IsEmpty())
        return;
    CommentText = repaired;
    ShowCommentText(CommentText);
    ShrinkCommentLead(m_comment);
    // Typing goes on behind what was typed.
    m_comment.SetSel(caret, caret);
    m_comment.SetBackgroundColor(FALSE, ActivationCommentWhite);
    // The repaired text is back in Arial on white, so the typing state is switched off to match.
    TargetFontTyping = FALSE;
}

void CSemanticDomainNamesDlg::OnMsgFilterComment(NMHDR* pNMHDR, LRESULT* pResult)
{
    const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    // This is the Alt key itself. Pressing it switches the typing font between the target font and
    // Arial, and the background colour tells the user which one is on.
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == 18) {
        TargetFontTyping = !TargetFontTyping;
        if (TargetFontTyping) {
            UseTargetFontForTyping(m_comment);
            m_comment.SetBackgroundColor(FALSE, ActivationTypingColour);
        } else {
            UseArialForTyping(m_comment);
            m_comment.SetBackgroundColor(FALSE, ActivationCommentWhite);
        }
    }
    // Zero lets the control go on handling the message; any other value would make it drop the key
    // or mouse event.
    if (pResult)
        *pResult = 0;
}

// ---- The rules button ----------------------------------------------------------

void CSemanticDomainNamesDlg::OnUpdateComplexConceptRules()
{
    if (!Document)
        return;
    if (Document->CurrentProjectName() == u"English") {
        Document->CopyComplexConceptRulesToOntology();
        return;
    }
    // The copied rules (all off) and their statuses are one change: stopped
    // between the two, the project would hold the new version with every
    // rule off, and the button would not come back to mend it.
    if (!Document->OpenDatabase(Document->CurrentLanguage))
        return;
    // The transaction is owned by this pointer, so the early return below ends it without a
    // Commit.
    std::unique_ptr<CDaoTransaction> change = Document->BeginChange(u"Couldn't update the record--Exception: ");
    // A copy that failed has said so; the button stays for another try.
    if (!change || !Document->CopyComplexConceptRulesFromOntology())
        return;
    Document->UpdateComplexConceptRules();
    try {
        change->Commit();
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
        // Lets go of the failed transaction first, so that MarkRulesStale does not run inside it.
        change.reset();
        Document->MarkRulesStale(15);
        return;
    }
    // Reached only after the commit, so the button disappears and Changed is set only for rules
    // that were really stored.
    Changed = TRUE;
    GetDlgItem(IDC_PICKER_UPDATE_RULES)->ShowWindow(SW_HIDE);
    AfxMessageBox(u"Your Complex Concept Insertion rules have been updated.");
}

// ---- The hover box -------------------------------------------------------------

void CSemanticDomainNamesDlg::HideHoverText()
{
    // Called on every mouse move over the dialog, so it does nothing, and repaints nothing, when
    // no box is showing.
    if (!HoverShown)
        return;
    HoverBox.ShowWindow(SW_HIDE);
    m_grid.Invalidate();
    HoverShown = FALSE;
}

void CSemanticDomainNamesDlg::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/) { HideHoverText(); }

CString CSemanticDomainNamesDlg::WrapHoverText(const CString& text, int& width, int& height)
{
    CClientDC dc(&HoverBox);
    // Measured in the face the box shows (Arial 10), not the window's own.
    CFont face;
    // Point sizes are given in tenths here. If the font cannot be made, former stays null and the
    // text is measured in the font the device context already has.
    CFont* former = face.CreatePointFont(100, u"Arial", &dc) ? dc.SelectObject(&face) : nullptr;
    auto measure = [&](const CString& line) { return static_cast<int>(dc.GetTextExtent(line).cx); };
    std::vector<CString> lines;
    for (const CString& paragraph : SplitAt(text, u"\r\n")) {
        CString line;
        for (const CString& word : SplitAt(paragraph, u" ")) {
            const CString candidate = line.IsEmpty() ? word : line + u" " + word;
            // A line is closed when the next word would bring it to the limit. If "aa bb" measures
            // 200 and "aa bb cc" 330, the lines are "aa bb" and "cc". A single word that is too
            // wide stays whole on its own line, since an empty line is not broken.
            if (!line.IsEmpty() && measure(candidate) >= ActivationHoverWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Ends the paragraph. An empty paragraph adds an empty line, so blank lines in the text
        // are kept.
        lines.push_back(line);
    }
    CString wrapped;
    width = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const CString shown = u" " + lines[i] + u" ";
        width = std::max(width, measure(shown));
        if (i > 0)
            wrapped += u"\r\n";
        wrapped += shown;
    }
    width = std::min(width, ActivationHoverWidth);
    // Two pixels are added to the height of a line: three lines of 16 come to 3 * 18 = 54.
    height = static_cast<int>(lines.size()) * (static_cast<int>(dc.GetTextExtent(u"Ag").cy) + 2);
    // face is declared after dc and so destroyed before it; it must not still be selected into the
    // context at that moment.
    if (former)
        dc.SelectObject(former);
    return wrapped;
}

void CSemanticDomainNamesDlg::OnMouseMoveGrid1661(short /*button*/, short /*shift*/, long x, long y)
{
    if (Mode != 10 || !Document)
        return;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    ActivationHoverRect& kept = ActivationHoverCell;
    // While the pointer stays within the same cell nothing is done, which spares rebuilding the
    // box on each small movement.
    if (fx > kept.left && fx < kept.right && fy > kept.top && fy < kept.bottom)
        return;
    HideHoverText();
    short part = 0;
    long row = -1, column = -1;
    m_grid.GetCells().HitTest(fx, fy, &part, &row, &column);
    if (column < 0)
        return;
    // Written straight into the shared rectangle and before the text is looked up, so a cell with
    // nothing to show is not searched again while the pointer rests in it.
    m_grid.GetCells().GetItem(row, column).GetRect(2, &kept.left, &kept.top, &kept.right, &kept.bottom);

    CString text;
    int width = 0, height = 0, top = 10;
    // A negative row with a valid column is treated as a column heading and shows the audience
    // name; top keeps its starting value of 10.
    if (row < 0) {
        const CString name = Document->GetAudienceName(column + 1, Document->CurrentLanguage);
        if (name.IsEmpty())
            return;
        text = WrapHoverText(u"  " + name + u"  ", width, height);
    } else {
        const CString index = CellText(row, 7);
        const CString visible = CellText(row, 6);
        if (index.IsEmpty() || visible.IsEmpty())
            return;
        const int i = _ttoi(index);
        CString gloss;
        // The gloss is looked up by source index, the comment by visible index. Glosses are read
        // for categories 1 to 4 only, and the index is checked against the array's size.
        if (Category >= 1 && Category <= 4 && i >= 0 && i < Document->SourceConceptGlosses[Category].GetSize())
            gloss = Document->SourceConceptGlosses[Category].GetAt(i);
        const CString comment = Document->GetMappingField(Category, _ttoi(visible), 4);
        if (gloss.IsEmpty() && comment.IsEmpty())
            return;
        const CString joined = !gloss.IsEmpty() && !comment.IsEmpty() ? gloss + u" \r\n" + comment
                               : gloss.IsEmpty()                     ? comment
                                                                     : gloss;
        text = WrapHoverText(joined, width, height);
        // Places the box mostly above the cell, its lower edge about 20 below the cell's top. A
        // cell top of 200 and a height of 54 give 166; near the upper edge the result is held at
        // 10.
        top = std::max(10, static_cast<int>(kept.top) - height + 20);
    }
    int left = static_cast<int>(kept.left) - 20;
    // A box that would pass 450 is moved to the left. For a cell at 200 and a width of 320, 180 +
    // 320 is too much, so left becomes 200 - 320 + 100 = -20 and is then raised to 10.
    if (left + width > 450)
        left = static_cast<int>(kept.left) - width + 100;
    left = std::max(left, 10);

    // The box is made anew for each text, so border and default font must be set again.
    // WrapHoverText measures on the old window and therefore has to be finished before this point.
    HoverBox.DestroyWindow();
    HoverBox.Create(ES_MULTILINE, CRect(1, 1, 2, 2), this, 1);
    HoverBox.ModifyStyle(0, WS_BORDER);
    HoverBox.MoveWindow(left, top, width + 8, height + 6);
    CHARFORMAT2 cf = FaceFormat(u"Arial", 200);
    HoverBox.SetDefaultCharFormat(cf);
    HoverBox.SetSel(0, -1);
    HoverBox.Clear();
    HoverBox.SetTextEx(text, 1200, ST_SELECTION);
    HoverBox.ShowWindow(SW_SHOW);
    HoverShown = TRUE;
}
