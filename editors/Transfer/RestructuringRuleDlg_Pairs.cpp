// The structure pairs: the Input and Output Structure radios, the spin that
// switches pairs, and copying or deleting the shown pair.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "document/ReferenceUtils.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

namespace {

// Does nothing when the dialog has no window or no control with this id, so the handlers below can
// run their full logic on an object that was never shown.
void EnableControl(CWnd& dialog, int id, BOOL on)
{
    if (CWnd* w = dialog.GetSafeHwnd() ? dialog.GetDlgItem(id) : nullptr)
        w->EnableWindow(on);
}

// Takes one pair's digit out of a flag string and closes the gap, so the digits of later pairs
// move down with their slots. The string is padded first and gets a "0" at the end, which keeps it
// at 99 digits: taking pair 1 out of "0110..." leaves "010...".
CString WithoutDigit(const CString& flags, int pair)
{
    CString padded = flags;
    while (padded.GetLength() < 99)
        padded += u'0';
    return padded.Left(pair) + padded.Mid(pair + 1) + u"0";
}

}  // namespace

// The text goes in first, because setting it replaces the whole content of the box; the leading
// spaces and font runs are then applied to the text that is there.
void CRestructuringRuleDlg::ShowComment()
{
    if (!GetSafeHwnd())
        return;
    CommentBox.SetTextEx(CommentText, 1200, ST_DEFAULT);
    FormatLeadingSpaces(CommentBox);
    FontRuns(CommentFonts).ApplyTo(CommentBox, TargetFontName);
}

// Turning back to the input throws the output away, so it asks first. A click on the radio that is
// already in force is ignored, which keeps a repeated click from clearing anything.
void CRestructuringRuleDlg::OnInputStructure()
{
    if (EditingOutput == 0)
        return;
    if (AfxMessageBox(u"Warning:  If you go back and edit the input structure, your modifications to the output "
                      u"structure will have to be reentered.  Do you want to edit the input structure?",
            MB_YESNO) != IDYES) {
        // EditingOutput is still 1 here, so writing the members back to the controls undoes the
        // radio click that was refused.
        if (GetSafeHwnd())
            UpdateData(FALSE);
        return;
    }
    // The output goes both as entries and as encoded text; OnOutputStructure later builds it anew
    // from the input.
    ClearOutputEntries();
    RefreshOutputGrid();
    CurrentOutputStructure.Empty();
    EditingOutput = 0;
    SelectedEntry = -1;
    // The input entries are encoded and then read back, so the entries now being edited are the
    // ones the encoded text yields.
    EncodeInputStructure();
    DecodeInputStructure();
    SetCaption(1255, u"Copy");
    EnableControl(*this, 1255, FALSE);
    // A pair held by Move this Structure stays offered for insertion under
    // its own caption, so that it is not left out of the rule unseen.
    if (HeldPair.IsEmpty()) {
        SetCaption(1617, u"Move this Structure");
        EnableControl(*this, 1617, FALSE);
    }
    SetCaption(1027, u"Copy Features");
    EnableControl(*this, 1027, FALSE);
    EnableControl(*this, 1258, FALSE);
    EnableControl(*this, 1433, TRUE);
    EnableControl(*this, 1434, TRUE);
    // Kind 9 gets control 1500 back unconditionally, while kind 7 gets it further down only when a
    // nominal choice is in force.
    if (RuleKind == 9)
        EnableControl(*this, 1500, TRUE);
    EnableControl(*this, 1260, FALSE);
    EnableControl(*this, 1259, TRUE);
    UpdateImportFinalSentence();
    // A nominal choice made for the input offers its embedding options again.
    if (DifferentNominal || SameNominal) {
        EnableControl(*this, 1499, TRUE);
        if (RuleKind == 7)
            EnableControl(*this, 1500, TRUE);
    }
    ResetOperationButtons();
    // The members and the pair's digits in the flag strings are separate copies of the same
    // options, so both are cleared to keep them in agreement.
    ContinueSearching = FALSE;
    ApplyPSRs = FALSE;
    SetPairFlag(ContinueSearchingFlags, CurrentPair, FALSE);
    SetPairFlag(ApplyPSRsFlags, CurrentPair, FALSE);
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

// Opens the output for editing, provided that the input passes CheckRuleCategoryInInput. The input
// must be encoded before its text is copied as the starting output, otherwise the output would
// start from an older input.
void CRestructuringRuleDlg::OnOutputStructure()
{
    if (EditingOutput == 1)
        return;
    if (!CheckRuleCategoryInInput()) {
        // On a failed check the mode stays on the input, and the radios are set back to show it.
        EditingOutput = 0;
        if (GetSafeHwnd())
            UpdateData(FALSE);
        return;
    }
    // The marks are cleared before encoding, so that the text is made from unmarked entries.
    ClearInputMarks();
    RefreshInputGrid();
    EncodeInputStructure();
    EditingOutput = 1;
    SelectedEntry = -1;
    // The output starts as the input: every entry stands for its input entry.
    CurrentOutputStructure = CurrentInputStructure;
    ClearOutputMarks();
    DecodeOutputStructure();
    ResetOperationButtons();
    EnableControl(*this, 1255, TRUE);
    EnableControl(*this, 1027, TRUE);
    EnableControl(*this, 1260, TRUE);
    EnableControl(*this, 1617, TRUE);
    EnableControl(*this, 1258, TRUE);
    EnableControl(*this, 1433, FALSE);
    EnableControl(*this, 1434, FALSE);
    if (RuleKind == 7)
        EnableControl(*this, 1500, FALSE);
    EnableControl(*this, 1259, FALSE);
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

// Leaves the shown pair and shows another. The order matters: what is on screen is collected and
// stored first, then the target slot is prepared, and only then is it loaded over the members.
// Slots run from 0 to TransferPairSlots - 1; other numbers are ignored.
void CRestructuringRuleDlg::SwitchToPair(int pair)
{
    if (pair < 0 || pair >= TransferPairSlots)
        return;
    if (GetSafeHwnd()) {
        // The comment and its fonts live in a rich edit box and are read from it by hand. Without
        // a window there is no box, so the comment is taken from CurrentComment.
        UpdateData(TRUE);
        CommentBox.GetText(CommentText, 1200);
        CommentFonts = EncodeRichEditFonts(CommentBox);
    } else {
        CommentText = CurrentComment;
    }
    StorePair();
    // A free slot right after the last pair starts from that pair's input.
    if (InputStructures[pair].IsEmpty() && pair > 0 && !InputStructures[pair - 1].IsEmpty()) {
        // With slots 0 to 2 in use, going to slot 3 copies the input and nominal index of slot 2.
        // Going straight to slot 5 copies nothing, since slot 4 is empty as well.
        InputStructures[pair] = InputStructures[pair - 1];
        NominalIndices[pair] = NominalIndices[pair - 1];
    }
    // A pair whose output is not built yet takes the embedding options as
    // they stand, and starts without continued searching or PSRs.
    const BOOL noOutput = OutputStructures[pair].IsEmpty();
    // These digits are written before ShowPair is called, so that they are in place when the pair
    // is loaded.
    if (noOutput) {
        SetPairFlag(IgnorePhrasalFlags, pair, IgnorePhrasalEmbedding);
        SetPairFlag(IgnoreClausalFlags, pair, IgnoreClausalEmbedding);
    }
    ShowPair(pair);
    // noOutput was taken before the pair was loaded; clearing the two members afterwards makes the
    // result independent of what loading put in them.
    if (noOutput) {
        ContinueSearching = FALSE;
        ApplyPSRs = FALSE;
    }
    FillPairReferences();
    // The mode follows from the content: a pair with at least one output entry opens on its
    // output, any other on its input.
    EditingOutput = OutputCount > 0 ? 1 : 0;
    ResetOperationButtons();
    SelectedEntry = -1;
    // Copy, Copy Features and New Translation act on the output only: they
    // are off on a pair that has none yet, as the radios leave them.
    EnableControl(*this, 1255, EditingOutput == 1);
    EnableControl(*this, 1027, EditingOutput == 1);
    EnableControl(*this, 1258, EditingOutput == 1);
    EnableControl(*this, 1260, EditingOutput == 1);
    EnableControl(*this, 1259, EditingOutput == 0);
    if (EditingOutput == 0) {
        EnableControl(*this, 1433, TRUE);
        EnableControl(*this, 1434, TRUE);
    }
    // Only a later pair has earlier input structures to go on searching.
    EnableControl(*this, 1616, pair > 0);
    UpdateImportFinalSentence();
    if (!GetSafeHwnd())
        return;
    ShowComment();
    // Slots count from 0, but the counter and the spin count from 1, so slot 4 shows as "5/"
    // followed by the number of pairs.
    CString counter;
    counter.Format(u"%d/%s", pair + 1, CountStructurePairs().GetString());
    SetDlgItemText(1521, counter);
    if (CSpinButtonCtrl* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(1522)))
        spin->SetPos(pair + 1);
    UpdateData(FALSE);
    // The spin keeps the focus, so that the arrow keys go on through the pairs.
    if (CWnd* spin = GetDlgItem(1522))
        spin->SetFocus();
}

// Turns a move of the spin into a change of pair. Messages from any other scroll source are
// ignored, and so is the end-of-scroll message.
void CRestructuringRuleDlg::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL)
        return;
    if (!pScrollBar || pScrollBar->GetDlgCtrlID() != 1522)
        return;
    // The spin has moved to the pair it names (1-99).
    const int target = static_cast<CSpinButtonCtrl*>(GetDlgItem(1522))->GetPos() - 1;
    // A spin position of 5 means slot 4. When the spin names the pair already shown, nothing is
    // stored or reloaded.
    if (target < 0 || target >= TransferPairSlots || target == CurrentPair)
        return;
    SwitchToPair(target);
}

// Inserts a duplicate right after the shown pair and goes to it. All the parallel lists, the
// reference sections and the flag strings have to shift by the same one place, because a pair is
// held together only by its slot number.
void CRestructuringRuleDlg::OnCopyThisStructure()
{
    if (AfxMessageBox(u"Are you sure you want to make a copy of this structure?", MB_YESNO) != IDYES)
        return;
    // The last slot holding any part of a pair is full too: nothing is overwritten.
    if (!OutputStructures[98].IsEmpty() || !InputStructures[98].IsEmpty()) {
        AfxMessageBox(u"This rule already has 99 structures.  Therefore you cannot copy this structure.");
        return;
    }
    // Edits still on screen are stored first, so that the copy includes them.
    if (GetSafeHwnd()) {
        UpdateData(TRUE);
        CommentBox.GetText(CommentText, 1200);
        CommentFonts = EncodeRichEditFonts(CommentBox);
    }
    StorePair();
    // Runs from the top down so that each slot is read before it is overwritten. With pairs A, B,
    // C and B shown, C goes to slot 3 and B to slot 2, giving A, B, B, C. The limit of 97 keeps k
    // + 1 within the last slot, 98.
    for (int k = 97; k >= CurrentPair; --k) {
        for (auto* list : {&InputStructures, &OutputStructures, &StructureComments, &StructureCommentFonts,
                 &NominalIndices})
            (*list)[static_cast<size_t>(k + 1)] = (*list)[static_cast<size_t>(k)];
        PairReferenceSections[static_cast<size_t>(k + 1)] = PairReferenceSections[static_cast<size_t>(k)];
    }
    // The shift has also duplicated the section number. The stored references stay with the
    // original, and -1 makes ShownReferences return an empty list for the copy.
    PairReferenceSections[static_cast<size_t>(CurrentPair + 1)] = -1;
    for (CString* flags : {&ContinueSearchingFlags, &IgnorePhrasalFlags, &IgnoreClausalFlags, &ApplyPSRsFlags}) {
        // The pair's digit is repeated right behind itself: with pair 1 shown, "010" becomes
        // "0110". Padding first puts the new digit at its proper index, and the cut to 99 drops
        // only the digit of the last slot, found empty above.
        const BOOL digit = PairFlag(*flags, CurrentPair);
        while (flags->GetLength() < 99)
            *flags += u'0';
        *flags = (flags->Left(CurrentPair + 1) + (digit ? u"1" : u"0") + flags->Mid(CurrentPair + 1)).Left(99);
    }
    // The copy shows as it stands; storing it again changes nothing.
    const int copy = CurrentPair + 1;
    // SwitchToPair starts by storing the members and the comment box, so CurrentPair, the members
    // and the box must all be on the copy before it is called.
    CurrentPair = copy;
    ShowPair(copy);
    ShowComment();
    SwitchToPair(copy);
}

// Closes the gap over the shown pair. The pair is not stored first, since its content is about to
// go.
void CRestructuringRuleDlg::OnDeleteThisStructure()
{
    // A rule keeps at least one pair: slot 0 can be deleted only when slot 1 has an input to move
    // into its place.
    if (CurrentPair == 0 && InputStructures[1].IsEmpty()) {
        AfxMessageBox(u"This rule only has one structure, so you can't delete it.");
        return;
    }
    if (AfxMessageBox(u"Are you sure you want to delete this structure?", MB_YESNO) != IDYES)
        return;
    // Runs upwards, so each slot takes its neighbour's content before that neighbour changes:
    // deleting B from A, B, C leaves A, C. The last slot has no neighbour and is emptied
    // separately.
    for (int k = CurrentPair; k < 98; ++k) {
        for (auto* list : {&InputStructures, &OutputStructures, &StructureComments, &StructureCommentFonts,
                 &NominalIndices})
            (*list)[static_cast<size_t>(k)] = (*list)[static_cast<size_t>(k + 1)];
    }
    for (auto* list : {&InputStructures, &OutputStructures, &StructureComments, &StructureCommentFonts, &NominalIndices})
        (*list)[98].Empty();
    // The sections and digits are taken out at the same index as the texts, so this has to happen
    // before CurrentPair is lowered.
    TakeOutReferenceSection(CurrentPair);
    for (CString* flags : {&ContinueSearchingFlags, &IgnorePhrasalFlags, &IgnoreClausalFlags, &ApplyPSRsFlags})
        *flags = WithoutDigit(*flags, CurrentPair);
    // The pair before the deleted one is shown next. After deleting slot 0 the index stays, and
    // the former second pair is there.
    if (CurrentPair > 0)
        --CurrentPair;
    const int shown = CurrentPair;
    // Members and comment box are reloaded before SwitchToPair, whose first step would otherwise
    // store the deleted pair's content into this slot.
    ShowPair(shown);
    ShowComment();
    SwitchToPair(shown);
}

// ---- Frame options -------------------------------------------------------------------

void CRestructuringRuleDlg::OnStatusClicked()
{
    UpdateData(TRUE);
    // A kind 6 rule is not to be on and unnecessary at once. Here the status was clicked, so
    // Unnecessary gives way without a question; OnUnnecessary settles the opposite case by asking.
    if (RuleKind == 6 && Unnecessary && Status) {
        Unnecessary = FALSE;
        UpdateData(FALSE);
    }
    StatusTouched = 1;
}

void CRestructuringRuleDlg::OnUnnecessary()
{
    UpdateData(TRUE);
    // The person decides which of the two gives way: Yes turns the status off, No takes the check
    // mark back.
    if (RuleKind == 6 && Unnecessary && Status) {
        if (AfxMessageBox(u"Checking this rule as unnecessary will also set the rule's status to Off.  Do you want "
                          u"this rule's Status to be Off?",
                MB_YESNO) == IDYES)
            Status = 0;
        else
            Unnecessary = FALSE;
    }
    UpdateData(FALSE);
}

// Adds the current reference to the rule's blocked list or removes it, depending on whether it is
// already there.
void CRestructuringRuleDlg::OnBlock()
{
    // Blocking is written at once to the stored rule: a rule not saved yet has none.
    if (!Document || RuleNumber <= 0 || RuleRow < 0) {
        AfxMessageBox(u"Please save this rule before you block it at a reference.");
        return;
    }
    int book = 0, chapter = 0, verse = 0;
    Document->GetDevelopmentReference(&book, &chapter, &verse, SourceTextType);
    const CString text = CReferenceUtils::FormatReference(book, chapter, verse, SourceTextType, Document);
    CString item;
    // The carets on both sides make the search match whole entries: "^0,40,5,1^" is not found
    // inside "^0,40,5,12^".
    item.Format(u"^%d,%d,%d,%d^", SourceTextType, book, chapter, verse);
    const bool projectSide = RuleKind == 8;
    CString stored = Document->GetRuleReferences(projectSide ? 15 : 10, SyntacticCategory, GroupName, RuleNumber,
        projectSide);
    // For kind 8 only the part before the first bar is the list searched here, the same part that
    // ShownReferences returns.
    if (projectSide && stored.Find(u'|') >= 0)
        stored = stored.Left(stored.Find(u'|'));
    // The caret put in front lets the first entry of the list match too.
    const bool blocked = (u"^" + stored).Find(item) >= 0;
    const CString question = blocked
        ? u"Are you sure that you want to remove the current reference, " + text +
            u", from the list of references where this rule is blocked?"
        : u"Are you sure that you want to add the current reference, " + text +
            u", to the list of references where this rule is blocked?";
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    // The same call serves adding and removing; only the question above differs.
    Document->SetRuleReferences(projectSide ? 15 : 10, SyntacticCategory, GroupName, RuleNumber, book, chapter, verse,
        0, projectSide);
    FillPairReferences();
}

// Chooses the stored list by rule kind, then narrows it. Kinds 3, 4 and 5 have one list for the
// whole rule, kind 8 uses the part before the first bar, and the remaining kinds have one section
// per pair.
CString CRestructuringRuleDlg::ShownReferences()
{
    if (!Document || RuleRow < 0)
        return CString();
    int code = 10;
    BOOL projectSide = TRUE;
    CString group = GroupName;
    switch (RuleKind) {
    case 0: case 2: break;
    case 3:
        // Kind 3 has a list only in groups whose name begins with "Complex".
        if (GroupName.Left(7) != u"Complex")
            return CString();
        projectSide = FALSE;
        break;
    case 4: code = 3; break;
    case 5: code = 2; projectSide = FALSE; break;
    case 6: code = 12; break;
    case 7: code = 13; break;
    case 8: code = 15; break;
    case 9: code = 7; break;
    case 10: code = 16; group = u"Generic"; break;
    case 11: code = 21; group = u"Generic"; break;
    default: return CString();  // kind 1 keeps no list
    }
    CString references = Document->GetRuleReferences(code, SyntacticCategory, group, RuleNumber, projectSide);
    if (RuleKind == 8)
        return references.SpanExcluding(u"|");
    if (RuleKind == 3 || RuleKind == 4 || RuleKind == 5)
        return references;
    // One "|"-ended section per stored pair: a section missing leaves nothing.
    const int section = CurrentPair >= 0 && CurrentPair < TransferPairSlots
        ? PairReferenceSections[static_cast<size_t>(CurrentPair)]
        : -1;
    // A pair with no section of its own, such as a fresh copy, has no references.
    if (section < 0)
        return CString();
    // Drops one section per turn: for section 2 of "a|b|c|", first "a|" and then "b|" go, and "c"
    // is returned. When the bars run out early the result is empty rather than another pair's
    // verses.
    for (int pair = 0; pair < section; ++pair) {
        const int end = references.Find(u'|');
        if (end < 0)
            return CString();
        references = references.Mid(end + 1);
    }
    return references.SpanExcluding(u"|");
}

// Removes the pair's entry from the table of section numbers and adds -1 at the end, so the table
// keeps its size. The numbers themselves are not changed, because they point into the stored text:
// 0, 1, 2 without slot 1 becomes 0, 2, -1, and slot 1 still finds section 2.
int CRestructuringRuleDlg::TakeOutReferenceSection(int pair)
{
    const int section = PairReferenceSections[static_cast<size_t>(pair)];
    PairReferenceSections.erase(PairReferenceSections.begin() + pair);
    PairReferenceSections.push_back(-1);
    return section;
}

void CRestructuringRuleDlg::FillPairReferences()
{
    if (!GetSafeHwnd())
        return;
    if (CComboBox* list = static_cast<CComboBox*>(GetDlgItem(1429)))
        list->ResetContent();
    RefillReferences();
}

void CRestructuringRuleDlg::OnSameNominal() { ChooseNominal(TRUE); }
void CRestructuringRuleDlg::OnDifferentNominal() { ChooseNominal(FALSE); }

// Serves both check boxes; the two references let one body treat the clicked box as chosen and its
// counterpart as other. UpdateData comes first so that chosen holds the state after the click.
void CRestructuringRuleDlg::ChooseNominal(BOOL same)
{
    UpdateData(TRUE);
    BOOL& chosen = same ? SameNominal : DifferentNominal;
    BOOL& other = same ? DifferentNominal : SameNominal;
    if (chosen) {
        other = FALSE;
        SetNominalTemplate();
        EnableControl(*this, 1499, TRUE);
        if (RuleKind == 7)
            EnableControl(*this, 1500, TRUE);
    } else {
        EnableControl(*this, 1499, FALSE);
        if (RuleKind == 7)
            EnableControl(*this, 1500, FALSE);
    }
    // Whether the box was checked or cleared, the embedding options start again from off.
    IgnorePhrasalEmbedding = IgnoreClausalEmbedding = ImportFinalSentence = FALSE;
    for (CString* flags : {&IgnorePhrasalFlags, &IgnoreClausalFlags, &ApplyPSRsFlags})
        SetPairFlag(*flags, CurrentPair, FALSE);
    UpdateData(FALSE);
}

// ---- Move this Structure --------------------------------------------------------------

void CRestructuringRuleDlg::OnMoveThisStructure()
{
    // HeldPair doubles as the state of the button. The packed text contains at least its
    // separators, so it is not empty while a pair is held, even one with empty fields.
    const bool holding = !HeldPair.IsEmpty();
    // Only taking a pair out needs another pair; a held pair can always go back.
    if (!holding && CurrentPair == 0 && InputStructures[1].IsEmpty()) {
        AfxMessageBox(u"This rule only has one structure, so you can't move it.");
        return;
    }
    if (!holding && EditingOutput == 0) {
        AfxMessageBox(u"Before you move this structure, please complete the output structure.");
        return;
    }
    if (GetSafeHwnd()) {
        UpdateData(TRUE);
        CommentBox.GetText(CommentText, 1200);
        CommentFonts = EncodeRichEditFonts(CommentBox);
    } else {
        CommentText = CurrentComment;
    }
    // The order of this list fixes what each index of m_heldPairTexts means, and the array of
    // flags does the same for m_heldPairFlags. Taking out and inserting both rely on it.
    auto lists = [this] {
        return std::array<std::vector<CString>*, 5>{
            &InputStructures, &OutputStructures, &StructureComments, &StructureCommentFonts, &NominalIndices};
    };
    std::array<CString*, 4> flags = {&ContinueSearchingFlags, &IgnorePhrasalFlags, &IgnoreClausalFlags, &ApplyPSRsFlags};
    if (!holding) {
        // Stored first so that the held copy contains the latest edits; texts and flags are then
        // copied before the slots close up over them.
        StorePair();
        for (int f = 0; f < 5; ++f)
            m_heldPairTexts[static_cast<size_t>(f)] = (*lists()[static_cast<size_t>(f)])[static_cast<size_t>(CurrentPair)];
        for (int f = 0; f < 4; ++f)
            m_heldPairFlags[static_cast<size_t>(f)] = PairFlag(*flags[static_cast<size_t>(f)], CurrentPair);
        for (int k = CurrentPair; k < 98; ++k)
            for (auto* list : lists())
                (*list)[static_cast<size_t>(k)] = (*list)[static_cast<size_t>(k + 1)];
        for (auto* list : lists())
            (*list)[98].Empty();
        // The section number is held with the pair, so that it finds its own references again
        // wherever it is inserted.
        m_heldReferenceSection = TakeOutReferenceSection(CurrentPair);
        for (CString* f : flags)
            *f = WithoutDigit(*f, CurrentPair);
        // The packed form the button shows is held; the fields are kept apart,
        // so a comment holding the separator comes back whole.
        HeldPair = m_heldPairTexts[0] + u",!," + m_heldPairTexts[1] + u",!," + m_heldPairTexts[2] + u",!," +
            m_heldPairTexts[3] + u",!," + m_heldPairTexts[4] + u",!," + (m_heldPairFlags[3] ? u"1" : u"0") +
            (m_heldPairFlags[0] ? u"1" : u"0") + (SameNominal ? u"1" : DifferentNominal ? u"2" : u"0") +
            (m_heldPairFlags[1] ? u"1" : u"0") + (m_heldPairFlags[2] ? u"1" : u"0");
        SetCaption(1617, u"Insert this Structure");
    } else {
        StorePair();
        // Opens a gap at the shown slot, from the top down so that no slot is overwritten before
        // it is copied. The held pair then goes in front of the pair that was shown.
        for (int k = 98; k > CurrentPair; --k) {
            for (auto* list : lists())
                (*list)[static_cast<size_t>(k)] = (*list)[static_cast<size_t>(k - 1)];
            PairReferenceSections[static_cast<size_t>(k)] = PairReferenceSections[static_cast<size_t>(k - 1)];
        }
        PairReferenceSections[static_cast<size_t>(CurrentPair)] = m_heldReferenceSection;
        for (int f = 0; f < 5; ++f)
            (*lists()[static_cast<size_t>(f)])[static_cast<size_t>(CurrentPair)] = m_heldPairTexts[static_cast<size_t>(f)];
        for (int f = 0; f < 4; ++f) {
            CString& digits = *flags[static_cast<size_t>(f)];
            // Padding up to the insertion point is enough here: with slot 2 shown, "1" becomes
            // "10", and a held digit of 1 makes it "101".
            while (digits.GetLength() < CurrentPair)
                digits += u'0';
            digits = (digits.Left(CurrentPair) + (m_heldPairFlags[static_cast<size_t>(f)] ? u"1" : u"0") +
                digits.Mid(CurrentPair)).Left(99);
        }
        HeldPair.Empty();
        SetCaption(1617, u"Move this Structure");
    }
    int complete = 0;
    for (int k = 0; k < TransferPairSlots; ++k)
        if (!InputStructures[k].IsEmpty() && !OutputStructures[k].IsEmpty())
            ++complete;
    // After the last of three complete pairs is taken out, CurrentPair is 2 and two complete pairs
    // remain, so it steps back to 1. After the middle one is taken out, CurrentPair is 1 and the
    // pair that followed is shown there.
    if (complete == CurrentPair && CurrentPair > 0)
        --CurrentPair;
    // Loads straight from the slots. SwitchToPair would begin by storing the members, which still
    // hold the pair shown before the move, into a slot that now belongs to another.
    ShowPair(CurrentPair);
    ShowComment();
    // The list names the verses of the pair now shown.
    FillPairReferences();
    EditingOutput = OutputCount > 0 ? 1 : 0;
    ResetOperationButtons();
    SelectedEntry = -1;
    EnableControl(*this, 1616, CurrentPair > 0);
    if (GetSafeHwnd()) {
        CString counter;
        counter.Format(u"%d/%s", CurrentPair + 1, CountStructurePairs().GetString());
        SetDlgItemText(1521, counter);
        if (CSpinButtonCtrl* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(1522)))
            spin->SetPos(CurrentPair + 1);
        UpdateData(FALSE);
        if (CWnd* counterBox = GetDlgItem(1521))
            counterBox->SetFocus();
    }
}

void CRestructuringRuleDlg::OnInputEditor()
{
    // The output editor types a structure in short bracket notation, checks
    // it and looks its words up; Cancel there leaves the structure alone.
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::OutputEditor, in, out, this) != IDOK)
        return;
    BuildInputFromCodedStructure(out.resultText);
}

// Replaces the input with one read from items separated by "^". For example, "(n^1-5^)" becomes
// "{", "(" with features "n-", the entry for concept 5 of category 1, ")" and "}".
void CRestructuringRuleDlg::BuildInputFromCodedStructure(const CString& coded)
{
    ClearInputEntries();
    ClearOutputEntries();
    InputSourceWords[0] = u"{";
    InputFeatures[0] = u"c-";
    InputCount = 1;
    SelectedEntry = -1;
    auto append = [this](const CString& word, const CString& features) {
        // One place stays for the closing "}".
        if (InputCount >= TransferEntrySlots - 1)
            return FALSE;
        InputSourceWords[InputCount] = word;
        InputFeatures[InputCount] = features;
        InputTargetWords[InputCount] = u"-1";
        ++InputCount;
        return TRUE;
    };
    BOOL full = FALSE;
    int position = 0;
    while (!full && position < coded.GetLength()) {
        // The last item needs no caret after it, and empty items between carets are skipped.
        const int caret = coded.Find(u'^', position);
        const CString item = caret < 0 ? coded.Mid(position) : coded.Mid(position, caret - position);
        position = caret < 0 ? coded.GetLength() : caret + 1;
        if (item.IsEmpty())
            continue;
        const TCHAR first = item[0];
        if (first == u'(')
            full = !append(u"(", item.Mid(1) + u"-");
        else if (first == u'[')
            full = !append(u"[", u"c-");
        else if (first == u')' || first == u']')
            full = !append(item, CString());
        else {
            const int hyphen = item.Find(u'-');
            const int category = first >= u'1' && first <= u'8' ? first - u'0' : 0;
            // A concept is one digit from 1 to 8, a hyphen and a number: "2-57" is category 2,
            // concept 57, and "2-" passes -1. Anything else, such as "12-5", is skipped.
            if (category == 0 || hyphen != 1)
                continue;
            const CString number = item.Mid(2);
            const int conceptNumber = number.IsEmpty() ? -1 : _wtoi(number.GetString());
            // Appended after what is built so far, never bracketed.
            SelectedEntry = InputCount;
            full = InputCount >= TransferEntrySlots - 1;
            if (!full)
                InsertConceptEntry(category, conceptNumber, FALSE);
        }
    }
    if (full)
        AfxMessageBox(u"A structure can hold at most 250 entries.  Please remove an entry before adding another.");
    // The closing entry is added even when the items were cut short, so the structure still ends
    // in "}".
    InputSourceWords[InputCount] = u"}";
    InputFeatures[InputCount].Empty();
    InputTargetWords[InputCount] = u"-1";
    ++InputCount;
    // The output starts again from this input when the person turns to it.
    OutputCount = 0;
    // Entry 1 is the first after the opening "{"; when no item was usable it is the closing "}".
    SelectedEntry = 1;
    RefreshInputGrid();
    RefreshOutputGrid();
    ClearOutputMarks();
    RefreshOutputGrid();
}
