// The concept and stem shortcut menus and the commands on them.
#include "views/SourceAndTarget/SourceAndTargetView.h"

#include <set>

#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "lexicon/NewEntryFields.h"
#include "openers/WindowOpeners.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

namespace {

// The messages in OnEditStemGlossAndComments spell out this limit in words and must change with
// it.
constexpr int kMaxStemText = 250;

// Positions count from 0 and include separators, so inserting or moving an item in either menu
// resource shifts the numbers passed here.
void Grey(CMenu& popup, UINT position) { popup.EnableMenuItem(position, MF_BYPOSITION | MF_GRAYED); }

}  // namespace

// Needs ClickedRow to be set already; a negative row brings up no menu. The window that was
// clicked selects the menu, and the concept window is the grid or the tree depending on
// DisplayMode.
void CSourceAndTargetView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (ClickedRow < 0 || !pWnd)
        return;
    const HWND from = pWnd->GetSafeHwnd();
    const HWND conceptWindow = DisplayMode == 1 ? ConceptsGrid.GetSafeHwnd() : ConceptTree.GetSafeHwnd();
    CMenu menu;
    if (from == conceptWindow) {
        if (!menu.LoadMenu(IDR_ST_CONCEPT_MENU))
            return;
        CMenu* popup = menu.GetSubMenu(0);
        if (!popup)
            return;
        const int b = BaseCategory();
        // Only the wording changes for these categories; the command ID stays, so the same handler
        // runs.
        if (b == 6 || b == 8)
            popup->ModifyMenu(1, MF_BYPOSITION | MF_STRING, ID_ST_CONCEPT_OCCURRENCES,
                u"Display Exhaustive List of Occurrences of this Concept");
        // In the grid the row has to be translated to a concept index; in the tree ClickedRow
        // already is the index.
        const int index = DisplayMode == 1 ? ConceptIndexOfRow(ClickedRow) : ClickedRow;
        // These two items are open only for concepts the user has added.
        if (index < 0 || !Document->IsUserSourceConcept(b, index)) {
            Grey(*popup, 6);
            Grey(*popup, 7);
        }
        // A project's own concept keeps no argument structure, examples or
        // exhaustive list; only verbs and adjectives have an argument structure.
        const BOOL user = index >= 0 && Document->IsUserSourceConcept(b, index);
        if (user || (b != 2 && b != 3))
            Grey(*popup, 10);  // 32979
        if (user || !CWindowOpeners::IsRegistered(OpenerWindow::TextEditor))
            Grey(*popup, 11);  // 32983
        // This tests CurrentCategory and not the base category, so the item is also grey at 12 or
        // 13, when the grid lists only the concepts of one stem.
        if (CurrentCategory != 2 && CurrentCategory != 3)
            Grey(*popup, 9);
        if (DisplayMode == 0)
            Grey(*popup, 12);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    } else if (from == StemsGrid.GetSafeHwnd()) {
        if (ClickedRow >= StemRowCount || !menu.LoadMenu(IDR_ST_STEM_MENU))
            return;
        CMenu* popup = menu.GetSubMenu(0);
        if (!popup)
            return;
        // Exactly one of the two items is grey: position 4 in a plain category such as 2, position
        // 3 in its counterpart 12.
        Grey(*popup, CurrentCategory < 10 ? 4 : 3);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
}

// Gives the index of the clicked concept in its category, or -1 if there is none. Every command
// that uses it must test for -1 before reading the document's lists.
int CSourceAndTargetView::ClickedConcept() const
{
    return DisplayMode == 1 ? ConceptIndexOfRow(ClickedRow)
                            : (ClickedRow >= 0 && ClickedRow < Document->GetSourceConceptCount(BaseCategory())
                                      ? ClickedRow
                                      : -1);
}

// Lets the user edit the list of 1-based stem numbers, such as "3,7", and stores it only if the
// whole list passes. An empty text skips the checks and is accepted as a concept without mappings.
void CSourceAndTargetView::OnEditConceptMappings()
{
    const int b = BaseCategory();
    const int index = ClickedConcept();
    if (index < 0)
        return;
    CString text = Document->SourceConceptMappings[b].GetAt(index);
    if (!PromptForConcept(19, text))
        return;
    // Every item must name one stem once: a bad list would be read as other stems.
    std::set<int> seen;
    BOOL tooLarge = FALSE, malformed = FALSE;
    int start = 0;
    // Using <= gives a trailing comma an empty last item: in "3," the second round starts at 2,
    // the length, and finds nothing, so the list is refused.
    while (!text.IsEmpty() && start <= text.GetLength()) {
        int comma = text.Find(u',', start);
        if (comma < 0)
            comma = text.GetLength();
        const CString item = text.Mid(start, comma - start);
        start = comma + 1;
        // At most eight digits are allowed, so _ttoi cannot overflow. Signs and blanks fail as
        // well; a longer number counts as malformed, not as too large.
        bool digits = !item.IsEmpty() && item.GetLength() < 9;
        for (int k = 0; digits && k < item.GetLength(); ++k)
            digits = item[k] >= u'0' && item[k] <= u'9';
        if (!digits) {
            malformed = TRUE;
            continue;
        }
        const int p = _ttoi(item);
        if (p > StemRowCount)
            tooLarge = TRUE;
        else if (p < 1 || !seen.insert(p).second)
            malformed = TRUE;
    }
    // If a list has both faults, only this message is shown.
    if (tooLarge) {
        AfxMessageBox(u"You've entered a value that is larger than the number of target words in this syntactic "
                      u"category.  Please edit the mappings again.",
            MB_OK);
        return;
    }
    if (malformed) {
        AfxMessageBox(u"The mappings are the numbers of target words separated by commas, each number once and "
                      u"without blanks.  Please edit the mappings again.",
            MB_OK);
        return;
    }
    if (!Document->SetConceptMappings(b, index, text))
        return;
    ShowConceptChanged(index);
}

// In grid mode the index is not used: ClickedRow must still be the row of the changed concept. In
// the tree the selected item gets the new text.
void CSourceAndTargetView::ShowConceptChanged(int index)
{
    if (DisplayMode == 1)
        UpdateConceptRow(ClickedRow);
    else if (SelectedTreeItem)
        ConceptTree.SetItemText(SelectedTreeItem, ConceptTreeText(index));
}

void CSourceAndTargetView::OnEditConceptSemanticComplexityLevel()
{
    const int b = BaseCategory();
    const int index = ClickedConcept();
    if (index < 0)
        return;
    CString text = Document->GetSourceConceptField(b, index, 13);
    if (!PromptForConcept(33, text))
        return;
    CString level = text;
    level.Trim();
    // A text that is not a number is refused too, rather than stored as level 0.
    if (level.GetLength() != 1 || level[0] < u'0' || level[0] > u'4') {
        AfxMessageBox(u"The Semantic Complexity Level must be a number between 0 and 4. Please enter another value.");
        return;
    }
    if (!Document->SetSourceConceptField(b, index, 13, level))
        return;
    // The view's own copy of the levels changes only after the document has stored the value.
    // Marking the entry as read keeps the copy in step, and both sizes are checked because the
    // lists may be shorter than the category.
    if (index < SemanticLevels.GetSize()) {
        SemanticLevels.SetAt(index, level);
        if (index < static_cast<int>(SemanticLevelRead.size()))
            SemanticLevelRead[static_cast<std::size_t>(index)] = 1;
    }
    if (DisplayMode == 1)
        UpdateConceptRow(ClickedRow);
}

// Climbs from the clicked concept to the top of its hierarchy. Field 16 holds either a parent, as
// its sense letter followed by its name, or, at the top, a text that is empty or starts with a
// digit. If "dog" has the parent "Aanimal" and that concept has "3.1", the message is the path for
// "3.1" followed by "animal-A -> dog-" and the sense letter of "dog".
void CSourceAndTargetView::OnFindConceptInHierarchy()
{
    const int b = BaseCategory();
    int current = ClickedConcept();
    if (current < 0)
        return;
    const CString name = Document->SourceConceptNames[b].GetAt(current);
    const CString letter = Document->GetConceptSenseLetter(b, current);
    CString chain, text;
    // A chain of parents that comes back to itself would never end.
    std::set<int> visited{current};
    for (;;) {
        const CString parent = Document->GetSourceConceptField(b, current, 16);
        if (parent.IsEmpty() || (parent[0] >= u'0' && parent[0] <= u'9')) {
            text = Document->GetHierarchyPath(b, parent) + chain + name + u"-" + letter;
            break;
        }
        const CString parentLetter = parent.Left(1), parentName = parent.Mid(1);
        chain = parentName + u"-" + parentLetter + u" -> " + chain;
        const int row = FindConceptRow(b, parentName, parentLetter);
        // A parent that cannot be found in this category ends the search with the same message as
        // a loop.
        if (row < 0 || !visited.insert(row).second) {
            text = u"There was an error while searching for this concept's hierarchy.";
            break;
        }
        current = row;
    }
    AfxMessageBox(text, MB_OK);
}

// Runs the same code as a double-click on column 1 of the clicked row.
void CSourceAndTargetView::OnSearchSemanticRepresentationsForConcept()
{
    OnCellDblClickGrid1000(0, ClickedRow, 1, 0, nullptr);
}

void CSourceAndTargetView::OnCorrectSourceToTargetMappings()
{
    if (AfxMessageBox(u"Attention:  You should only use this option in the rare situation that the mappings from "
                      u"your source concepts to your target words have become broken, meaning that source concepts "
                      u"are mapped incorrectly to target words.  Do you want to proceed?",
            MB_YESNO) != IDYES)
        return;
    OpenerInputs in;
    in.doc = Document;
    in.rule = ConceptRowCount;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::CorrectOntologyMappings, in, out, this) != IDOK)
        return;
    // "direction,start,end,rows".
    int values[4] = {};
    CString rest = out.resultText;
    // Reads four numbers from the dialog's answer. Missing ones become 0, and the range test
    // further down then stops the command.
    for (int& value : values) {
        const int comma = rest.Find(u',');
        value = _ttoi(comma < 0 ? rest : rest.Left(comma));
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
    }
    const int direction = values[0], s = values[1], e = values[2], k = values[3];
    const int b = BaseCategory();
    // The lists are corrected in a copy: the document takes them once they
    // are stored, so a failed store leaves the view and memory as the file.
    CStringArray lists = Document->SourceConceptMappings[b];
    // The smaller of the two counts is the limit, so neither the list nor the category is overrun.
    const int n = std::min<int>(Document->GetSourceConceptCount(b), static_cast<int>(lists.GetSize()));
    // Concept r is the r-th (1-based); rows moved past either end of the category are dropped, never written.
    auto set = [&](int r, const CString& list) {
        if (r >= 1 && r <= n)
            lists.SetAt(r - 1, list);
    };
    auto get = [&](int r) { return r >= 1 && r <= n ? lists.GetAt(r - 1) : CString(); };
    if (s < 1 || e < s || k < 1)
        return;
    // Moving towards higher rows has to start at the end. With start 5, end 8 and distance 2, the
    // order is 8 to 10, 7 to 9, 6 to 8, 5 to 7, and then rows 5 and 6 are emptied. Starting at 5
    // would overwrite row 7 before it had moved.
    if (direction == 1) {
        for (int r = e; r >= s; --r)
            set(r + k, get(r));
        for (int r = s; r <= s + k - 1; ++r)
            set(r, CString());
    } else {
        // Moving towards lower rows starts at the beginning for the same reason: 5 goes to 3, 6 to
        // 4, 7 to 5 and 8 to 6, after which rows 7 and 8 are emptied.
        for (int r = s; r <= e; ++r)
            set(r - k, get(r));
        for (int r = e - k + 1; r <= e; ++r)
            set(r, CString());
    }
    Document->StoreCategoryMappings(b, lists);
    FillConceptsGrid(CurrentCategory);
}

void CSourceAndTargetView::OnDeleteSourceWord()
{
    const int b = BaseCategory();
    const int index = ClickedConcept();
    if (index < 0 || !Document->IsUserSourceConcept(b, index))
        return;
    CString name = Document->SourceConceptNames[b].GetAt(index);
    if (!CNewWordDlg::Ask(this, Document, 4, Document->GetSourceFontName(SourceTextType), name, b))
        return;
    // The scroll position is noted before the refill and restored after it.
    const long top = ConceptsGrid.GetRows().GetProp19(2);
    Document->ShowWaitCursor();
    ResetSelectedConcept();
    Document->DeleteUserSourceWord(b, index);
    if (CurrentCategory > 10)
        Document->CountUserSourceConcepts();
    FillConceptsGrid(CurrentCategory);
    // Deleting may leave fewer rows than the old position: a top of 9 with nine rows left becomes
    // 8, and an empty grid gives 0.
    ShowConceptRowsFrom(static_cast<int>(std::clamp<long>(top, 0, std::max(0, ConceptRowCount - 1))));
    Document->ShowArrowCursor();
}

// Replaces the stem of the clicked entry. The new stem may land on another row, so the later steps
// work with the returned index n and not with the clicked row.
void CSourceAndTargetView::OnEditTargetStem()
{
    const int c = BaseCategory();
    const int r = ClickedRow;
    if (r < 0 || r >= StemRowCount)
        return;
    const CString old = CMappingsDlg::StemForEditing(Document, c, r);
    CString text = old;
    // A cancelled prompt, an empty text and an unchanged stem all leave the entry alone.
    if (!PromptForStem(14, text) || text.IsEmpty() || text == old)
        return;
    // One transaction: a cancelled or failed insertion puts the entry back with its mappings.
    ResetSelectedConcept();
    const int result = Document->ReplaceTargetEntryStem(c, r, text, TRUE);
    // A negative result can still carry the index of an existing homograph. In that case n only
    // serves to show that entry; the note, the deep structure form and the features are skipped
    // because they require result >= 0.
    const int declined = CQM1Doc::DeclinedHomographIndex(result);
    const int n = result >= 0 ? result : declined;
    // The entry's comment says what its stem was (a declined homograph keeps
    // the entry that was there, and its comment, as it was).
    if (result >= 0) {
        CUtilities utilities;
        utilities.m_pDoc = Document;
        utilities.AddLexiconChangeNote(c, n, old, text, FALSE);
    }
    if (result >= 0 && CMappingsDlg::ShowsCitationForms(*Document, c))
        CMappingsDlg::EditDeepStructureForm(*Document, this, c, n);
    if (n >= 0 && result >= 0 && Document->GetLexicalFormCount(c, CString()) > 0)
        CMappingsDlg::RunStemFeatures(*Document, this, 2, c, n, text);
    if (n >= 0)
        ShowStemRow(n);
    // The mappings are stem numbers, so their column has to be redrawn when entries change places.
    RefreshMappingsColumn();
    FillStemsGrid(CurrentCategory);
}

void CSourceAndTargetView::OnEditStemFeatures()
{
    const int c = BaseCategory();
    const int r = ClickedRow;
    if (r < 0 || r >= StemRowCount)
        return;
    if (Document->GetFeatureCount(c, TRUE, CString()) < 1) {
        AfxMessageBox(u"There are no features defined for this syntactic category.  If you want to define a new "
                      u"feature, please go to the Lexicon - Target Stems, Features and Forms screen.",
            MB_OK);
        return;
    }
    CMappingsDlg::EditStemFeatures(*Document, this, c, r);
    FillStemsGrid(CurrentCategory);
}

void CSourceAndTargetView::OnEditStemGlossAndComments()
{
    const int c = BaseCategory();
    const int r = ClickedRow;
    if (r < 0 || r >= StemRowCount)
        return;
    CString gloss = GetStemField(CurrentCategory, r, 1), comment = GetStemField(CurrentCategory, r, 2);
    const CString glossFonts = GetStemField(CurrentCategory, r, 6), commentFonts = GetStemField(CurrentCategory, r, 7);
    // The dialog opens again with the gloss and comment just typed until both fit or the user
    // cancels, so a text that is too long can be shortened instead of retyped.
    for (;;) {
        CNewWordGlossDlg dlg(this);
        // The preset comes first; the assignments after it then put in the texts kept from the
        // previous round.
        PresetEntryGloss(dlg, *Document, c, r);
        dlg.Gloss = gloss;
        dlg.Comment = comment;
        dlg.GlossFonts = glossFonts;
        dlg.CommentFonts = commentFonts;
        if (dlg.DoModal() != IDOK)
            break;
        gloss = dlg.Gloss;
        comment = dlg.Comment;
        if (gloss.GetLength() > kMaxStemText) {
            AfxMessageBox(u"The maximum length of a Gloss is 250 characters.  Please reduce the length of the Gloss.");
            continue;
        }
        if (comment.GetLength() > kMaxStemText) {
            AfxMessageBox(
                u"The maximum length of a Comment is 250 characters.  Please reduce the length of the Comment.");
            continue;
        }
        StoreEntryGloss(*Document, c, r, dlg);
        break;
    }
    FillStemsGrid(CurrentCategory);
}

void CSourceAndTargetView::OnDisplayConceptsMappedToStem()
{
    if (TextRangeActive) {
        AfxMessageBox(u"You may search for concepts that are mapped to this target word only when you're viewing all "
                      u"of the concepts in this source text.",
            MB_OK);
        return;
    }
    // Above 10 the grid already shows the concepts of a single stem, so there is nothing further
    // to narrow.
    if (ClickedRow < 0 || ClickedRow >= StemRowCount || CurrentCategory > 10)
        return;
    OnCellDblClickGrid1001(0, ClickedRow, 0, 0, nullptr);
}

void CSourceAndTargetView::OnDisplayAllConceptStems()
{
    if (CurrentCategory <= 10)
        return;
    // The limited listing of a category is its number plus 10, so 12 returns to the full category
    // 2.
    CurrentCategory -= 10;
    FillConceptsGrid(CurrentCategory);
}

void CSourceAndTargetView::OnDeleteTargetStem()
{
    if (ClickedRow >= 0 && ClickedRow < StemRowCount) {
        // The deletion works on the grid's current cell, so the cell is first moved to the clicked
        // row.
        StemsGrid.GetCurrentCell().SetRow(ClickedRow);
        DeleteCurrentTargetStem();
    }
}

void CSourceAndTargetView::OnEditConceptCollocationCorrectionRule()
{
    const int b = BaseCategory();
    const int index = ClickedConcept();
    if (index < 0)
        return;
    CMappingsDlg::ShowConceptOccurrences(*Document, this, b, index);
    const long top = StemsGrid.GetRows().GetProp19(2);
    FillStemsGrid(CurrentCategory);
    // The clamp covers a grid that has become shorter, including one with no rows, where the
    // position is 0.
    ShowStemRowsFrom(static_cast<int>(std::clamp<long>(top, 0, std::max(0, StemRowCount - 1))));
}

void CSourceAndTargetView::OnEditConceptGlossCommentAndBriefGloss()
{
    const int b = BaseCategory();
    const int i = ClickedConcept();
    if (i < 0)
        return;
    CString gloss;
    if (!CMappingsDlg::EditConceptTexts(*Document, this, b, i, gloss))
        return;
    // The tree, built later, shows the new gloss too.
    if (DisplayMode == 1)
        TreeNeedsRebuild = TRUE;
    ShowConceptChanged(i);
}

void CSourceAndTargetView::OnEditSourceWord()
{
    const int b = BaseCategory();
    const int index = ClickedConcept();
    if (index < 0)
        return;
    if (!Document->IsUserSourceConcept(b, index)) {
        AfxMessageBox(u"You may edit only the source words that you've entered.", MB_OK);
        return;
    }
    // This is the concept's row among the user's own words, which is separate from its index in
    // the category. If there is none, the prompt does not open.
    const int row = Document->FindUserSourceWordRow(b, index);
    CString name = Document->SourceConceptNames[b].GetAt(index);
    // An empty name would leave a concept nobody can find again.
    if (row < 0 || !PromptForConcept(20, name) || CString(name).Trim().IsEmpty())
        return;
    // The name in memory follows only a root the project's row took.
    const int failures = CQM1Doc::EngineFailuresShown;
    Document->SetUserSourceRoot(b, row, name);
    if (CQM1Doc::EngineFailuresShown != failures)
        return;
    Document->SourceConceptNames[b].SetAt(index, name);
    ShowConceptChanged(index);
}

// Turns the document's list of rules into lines for the selection dialog. For type 10 and category
// 2, the item " Motion - 4" loses its leading blank, is split at " - " and becomes
// "@@10@2@Motion@4". Items without that separator are left out, and if no line remains a message
// appears instead of the dialog.
void CSourceAndTargetView::ShowRulesOfConcept(int ruleType)
{
    const int b = BaseCategory();
    const int index = ClickedConcept();
    if (index < 0)
        return;
    // " group - n|" per rule becomes "@@type@category@group@n".
    CString items = Document->ListRulesUsingConcept(ruleType, b, index, 2), lines;
    while (!items.IsEmpty()) {
        const int bar = items.Find(u'|');
        CString item = (bar < 0 ? items : items.Left(bar)).Mid(1);
        items = bar < 0 ? CString() : items.Mid(bar + 1);
        const int dash = item.Find(u" - ");
        if (dash < 0)
            continue;
        CString line;
        line.Format(u"@@%d@%d@", ruleType, b);
        line += item.Left(dash) + u"@" + item.Mid(dash + 3);
        // The line break goes between lines only, so the text never starts with an empty one.
        lines += (lines.IsEmpty() ? CString() : CString(u"\r\n")) + line;
    }
    if (lines.IsEmpty()) {
        AfxMessageBox(ruleType == 10 ? u"There are no transfer rules associated with this concept."
                                     : u"There are no theta grid adjustment rules associated with this concept.",
            MB_OK);
        return;
    }
    CSelectRuleToEditDlg dlg(this);
    dlg.Mode = 1;
    dlg.Document = Document;
    dlg.RulesText = lines;
    dlg.DoModal();
}

void CSourceAndTargetView::OnDisplayConceptTransferRules() { ShowRulesOfConcept(10); }

void CSourceAndTargetView::OnDisplayConceptThetaGridAdjustmentRule() { ShowRulesOfConcept(12); }

// Opens the text editor on one field of a concept. The mode selects how the editor works and the
// field what is read and written, so callers must pass a matching pair: 2 with 11 for the
// examples, 3 with 12 for the exhaustive list. Nothing is written on cancel or when the text is
// unchanged.
void CSourceAndTargetView::EditConceptTextField(int category, int index, int mode, int field)
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = mode;
    in.category = category;
    in.conceptIndex = index;
    in.text = Document->GetSourceConceptField(category, index, field);
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, this) != IDOK)
        return;
    if (out.resultText != in.text)
        Document->SetSourceConceptField(category, index, field, out.resultText);
}

void CSourceAndTargetView::OnEditConceptArgumentStructure()
{
    const int b = BaseCategory();
    const int index = ClickedConcept();
    // Repeats the conditions that grey the menu item, so the command also holds to them if it is
    // called some other way.
    if (index < 0 || (b != 2 && b != 3) || Document->IsUserSourceConcept(b, index))
        return;
    // The row is saved here and put back at the end, so the dialogs in between cannot leave
    // another row as the clicked one.
    const int clicked = ClickedRow;
    CString text = Document->GetSourceConceptField(b, index, 10);
    const CString before = text;
    // The order matters: the copy in memory and the display change only once the prompt was
    // confirmed, the text differs and the document has stored it.
    if (PromptForConcept(34, text) && text != before && Document->SetSourceConceptField(b, index, 10, text)) {
        // The list of features may be shorter than the category, so an index beyond it is not
        // written.
        if (index < Document->SourceConceptFeatures[b].GetSize())
            Document->SourceConceptFeatures[b].SetAt(index, text);
        ShowConceptChanged(index);
    }
    // The examples follow whether or not the argument structure was changed;
    // they are only a further look, so a dialog not there yet is passed by.
    if (CWindowOpeners::IsRegistered(OpenerWindow::TextEditor))
        EditConceptTextField(b, index, 2, 11);
    ClickedRow = clicked;
}

void CSourceAndTargetView::OnEditConceptExhaustiveList()
{
    const int b = BaseCategory();
    const int index = ClickedConcept();
    // A concept added by the user has no such list, so the command ends here for it.
    if (index < 0 || Document->IsUserSourceConcept(b, index))
        return;
    EditConceptTextField(b, index, 3, 12);
}
