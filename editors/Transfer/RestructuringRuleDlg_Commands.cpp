// The pattern buttons and what a click in either structure grid does with
// them: boundaries, words, markers, copies, moves and deletions.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "docshared/MultipleNewTranslationsDlg.h"
#include "docshared/SelectConceptsDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/Transfer/SelectFeatureToCopyDlg.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"

namespace {

// The number of the pending operation decides what the next click does. 1 to 12 are boundaries in
// pairs, an odd number opening and the even one after it closing, so code tests op % 2 and adds or
// subtracts 1 to pass from one to the other. The feature and button tables are indexed by
// arithmetic on these numbers too, so this block can't be renumbered or reordered on its own.
enum : int {
    OpNone = 0, OpMainPropositionFirst = 1, OpEventAttributePhraseLast = 12, OpFeatures = 13, OpAddWord = 14,
    OpInsertWord = 15, OpNotPresent = 16, OpOptional = 17, OpCopy = 18, OpPaste = 19, OpMove = 20, OpMoveTo = 21,
    OpCopyFeatures = 22, OpPasteFeatures = 23, OpNewTranslation = 24, OpObligatory = 25, OpDelete = 26,
    OpAddSelectedConcept = 27, OpAddWords = 28, OpSetNominalIndices = 29, OpComplexConcept = 30
};

// At most one leading character comes off, and only one that `markers` lists: "&dog" gives "dog",
// while "&%dog" gives "%dog". A caller that passes a shorter list leaves the other marks in place.
// An empty word comes back empty; it has to be tested before its first character is read.
CString WithoutMarker(const CString& word, LPCTSTR markers = u"*&%^")
{
    return !word.IsEmpty() && CString(markers).Find(word[0]) >= 0 ? word.Mid(1) : word;
}

// Gives the word behind a marker and a move tag: "&Move7!(" loses "&", then everything up to the
// "!", leaving "(". The "!" counts only when it stands after "Move"; without one the word keeps
// its whole text.
CString BareWord(const CString& word)
{
    CString bare = WithoutMarker(word);
    const int move = bare.Find(u"Move");
    const int bang = move >= 0 ? bare.Find(u'!', move) : -1;
    return bang >= 0 ? bare.Mid(bang + 1) : bare;
}


// Default features of a word inserted into the output, by category.
CString InsertedWordFeatures(int category)
{
    // The first two characters are the category prefix, and their case matters: "A-" and "a-", or
    // "P-" and "p-", are different categories. InsertLexiconWord also hands this text to
    // GetTargetWordText to look the word up, so the prefix must agree with the category number. A
    // category outside 1 to 8 gives an empty text.
    switch (category) {
    case 1: return u"N-S,D,A,n,K,3,N,N,";
    case 2: return u"V-P,U,I,N,A,N,";
    case 3: return u"A-N,";
    case 4: return u"a-N,";
    case 5: return u"P-";
    case 6: return u"C-";
    case 7: return u"p-";
    case 8: return u"r-";
    default: return CString();
    }
}

// The last entry of a constituent opening at `start` (its matching closer),
// or the list's end.
int ConstituentEnd(const std::vector<CString>& words, int count, int start, char16_t open, char16_t close)
{
    // Depth 0 means inside the constituent itself, so the closer that takes it to -1 is the
    // matching one. With "( a ( b ) )" and start 0, entry 2 raises depth to 1, entry 4 brings it
    // back to 0 and entry 5 makes it -1, so 5 is returned. Brackets of another kind are passed
    // over without being counted.
    int depth = 0;
    for (int i = start + 1; i < count; ++i) {
        const CString w = WithoutMarker(words[i]);
        if (w == CString(open))
            ++depth;
        else if (w == CString(close) && --depth == -1)
            return i;
    }
    return count - 1;
}

// ResetOperationButtons hands these control ids to the frame at each reset. The ids that the
// handlers below pass to ArmOperation are all among them, so a new button that arms an operation
// needs its id here too.
const int OperationButtons[] = {1142, 1141, 1318, 1284, 1285, 1286, 1287, 1323, 1331, 1324, 1023, 1448, 1329, 1330,
    1258, 1255, 1256, 1617, 1257, 1026, 1027, 1618, 1261};

// The bracket a structure button's operation puts in: 1/2 the main
// proposition's "{" "}", 3/4 a subordinate one's "[" "]", 5-12 a phrase's
// "(" ")"; odd operations open.
CString BracketOfOperation(int op)
{
    // The bracket tells a phrase from a clause but not one phrase from another: operations 5, 7, 9
    // and 11 all give "(". What kind of phrase it is lies in the features text that the caller
    // stores beside it.
    const bool opening = op % 2 == 1;
    if (op <= 2)
        return opening ? u"{" : u"}";
    if (op <= 4)
        return opening ? u"[" : u"]";
    return opening ? u"(" : u")";
}

// The entries of the output constituent that `opening` ("[" or "(") opens at
// `start`, up to the boundary that closes it: each loses the marks of
// `marks` and takes `mark` (none when empty).
void MarkOutputConstituent(std::vector<CString>& words, int count, int start, const CString& opening, LPCTSTR marks,
    const CString& mark)
{
    // The entry at `start` is left alone here, since the callers have already given it its own
    // mark. An `opening` other than "[" is taken as a phrase and closed by ")".
    const CString closing = opening == u"[" ? u"]" : u")";
    int depth = 0;
    for (int o = start + 1; o < count; ++o) {
        // The mark is written before the end is tested, so the closing boundary gets it as well.
        // The test then uses BareWord because a nested boundary may carry a move tag: "Move5!("
        // must still raise the depth, or its ")" would end the walk too early.
        words[o] = mark + WithoutMarker(words[o], marks);
        const CString bare = BareWord(words[o]);
        if (bare == opening)
            ++depth;
        else if (bare == closing && --depth == -1)
            break;
    }
}

constexpr LPCTSTR OnlyInputStructureMessage = u"Right now you can only modify the input structure.  If you want to "
                                              u"modify the output structure, you must first select it.";

// How much of an output word is its copy prefix: "CopyPhrase" (10), "Copy"
// (4), or none; the input entry's number follows it.
int CopyPrefixLength(const CString& word)
{
    // The longer prefix has to be tested first, because "CopyPhrase" also starts with "Copy". With
    // the order reversed "CopyPhrase12" would give 4, and the number would then be read from
    // "Phrase12" and come out as 0.
    return word.Left(10) == u"CopyPhrase" ? 10 : word.Left(4) == u"Copy" ? 4 : 0;
}

// "CopyPhrase12" and "Copy12" both give 12, a zero-based input entry. A word without the prefix is
// read from its start and usually gives 0, which is a valid entry number, so callers test for
// "Copy" before they trust the result.
int CopiedInputEntry(const CString& word) { return _wtoi(word.Mid(CopyPrefixLength(word)).GetString()); }

// A comma list with `item` taken out; FALSE (the list untouched) when it is not there.
BOOL TakeOutOfCommaList(const CString& list, const CString& item, CString& rest, int* at = nullptr)
{
    // A comma on both ends makes the search match whole items. For the list "A,AB,B" and the item
    // "B", ",A,AB,B," has ",B," at 5; what is left is ",A,AB" plus ",", trimmed to "A,AB". Taking
    // out the sole item leaves `rest` empty with TRUE returned.
    const CString wrapped = u"," + list + u",";
    const int found = wrapped.Find(u"," + item + u",");
    // This is set on failure too, to -1. Because of the added leading comma, the position found
    // equals the item's start in the original list, so 0 means that it was the first item;
    // ToggleConcept relies on that.
    if (at)
        *at = found;
    if (found < 0)
        return FALSE;
    rest = wrapped.Left(found) + wrapped.Mid(found + item.GetLength() + 1);
    rest.Trim(u',');
    return TRUE;
}

// An output entry that stands for an input word takes the word's new text,
// keeping its obligatory tag or its move.
void RenameOutputCounterpart(CString& output, const CString& obligatoryText, const CString& word)
{
    // "%old" becomes "%" plus `obligatoryText`, and "Move5!old" becomes "Move5!" plus `word`. Any
    // other entry is overwritten whole, so `word` must already carry the marker it is meant to
    // have, while `obligatoryText` must come without one.
    if (output.Left(1) == u"%")
        output = u"%" + obligatoryText;
    else if (output.Left(4) == u"Move" && output.Find(u'!') >= 0)
        output = output.Left(output.Find(u'!') + 1) + word;
    else
        output = word;
}

// An input entry at `at`, the entries from there on moved up one place.
void InsertInputEntryAt(CRestructuringRuleDlg& dlg, int at, const CString& word, const CString& features,
    const CString& target, int nominalIndex)
{
    // There is no check for room here: the callers ask RoomForEntries, or compare InputCount with
    // TransferEntrySlots, before they call. The four parallel arrays are filled together and the
    // count goes up last, once the gap is open and the entry is complete.
    dlg.OpenInputGap(at);
    dlg.InputSourceWords[at] = word;
    dlg.InputFeatures[at] = features;
    dlg.InputTargetWords[at] = target;
    dlg.NominalIndex(at) = nominalIndex;
    ++dlg.InputCount;
}

// The input entry at `at` taken out, those after it closing up.
void RemoveInputEntryAt(CRestructuringRuleDlg& dlg, int at)
{
    // The four arrays have to move in step, or a word would end up with its neighbour's features,
    // translation or index. The loop stops one short so that j + 1 stays within the count. The old
    // last slot keeps its contents, and the lowered InputCount is what takes it out of use.
    for (int j = at; j < dlg.InputCount - 1; ++j) {
        dlg.InputSourceWords[j] = dlg.InputSourceWords[j + 1];
        dlg.InputFeatures[j] = dlg.InputFeatures[j + 1];
        dlg.InputTargetWords[j] = dlg.InputTargetWords[j + 1];
        dlg.NominalIndex(j) = dlg.NominalIndex(j + 1);
    }
    --dlg.InputCount;
}

// The entry that Move took out of the input goes back in at `at`.
void PutBackHeldInputEntry(CRestructuringRuleDlg& dlg, int at)
{
    // The held entry's features are kept in FeaturesToCopy, the same member that Copy Features
    // uses. Setting the position to -1 says that nothing is held any more, so that a later reset
    // doesn't put the entry back a second time.
    InsertInputEntryAt(dlg, at, dlg.HeldInputWord, dlg.FeaturesToCopy, dlg.HeldInputTargetWord, dlg.HeldNominalIndex);
    dlg.HeldInputPosition = -1;
}

// The number of output entries before `p` that stand for input entries
// (neither inserted nor pasted), which is how a copy names its source.
int InputEntriesBefore(CRestructuringRuleDlg& dlg, int p)
{
    // With links 0, 1, 0, 0 and p = 3 the count is 2, so output entry 3 is named as input entry 2,
    // counting from zero. Output positions can't be used for this, as they shift with each entry
    // created in the output.
    int n = 0;
    for (int b = 0; b < p; ++b)
        if (dlg.OutputLink(b) == 0)
            ++n;
    return n;
}

// The rule's trigger concept, its sense letter and name.
CString TriggerConcept(CRestructuringRuleDlg& dlg)
{
    // TriggerWordIndex is 1-based and 0 stands for no trigger, so callers test it for being above
    // 0 before they ask. When the trigger list came from the verses, the position counts marked
    // concepts and has to be turned into an index in the full list first.
    int t = dlg.TriggerWordIndex - 1;
    if (dlg.TriggerListFromVerses)
        t = dlg.GetMarkedConceptIndex(dlg.SyntacticCategory, t);
    return dlg.GetSenseLetter(dlg.SyntacticCategory, t) + dlg.GetConceptName(dlg.SyntacticCategory, t);
}

// The word picker in `mode` for `category`; `noteNewWords` keeps a word
// added there in mind for the editor's close.
INT_PTR PickTargetWord(CRestructuringRuleDlg& dlg, int mode, int category, OpenerResults& out, int offers = 0,
    bool noteNewWords = true)
{
    // The pick comes back in `out`, whose index is 1-based. Callers test the answer for IDOK
    // before they read it.
    OpenerInputs in;
    in.doc = dlg.Document;
    in.mode = mode;
    in.category = category;
    // 1 offers the words of user-defined categories, 2 the Example Only check
    in.kind = offers;
    const INT_PTR answer = CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, &dlg);
    // NewWordAdded is written only while it is still unset, so a later picker in which no word was
    // added can't clear what an earlier one reported.
    if (noteNewWords && !dlg.NewWordAdded)
        dlg.NewWordAdded = out.changed;
    return answer;
}

// The table of new translations by concept (mode 1 target words, 2
// features) over `table`; TRUE when the person pressed OK.
BOOL EditTranslationTable(CRestructuringRuleDlg& dlg, int mode, int category, const CString& inputWords,
    CString& table)
{
    // `table` is written only after OK. Callers may therefore pass the stored entry itself, as Add
    // Word does with OutputTargetWords[p], and a cancelled dialog leaves it as it was.
    CMultipleNewTranslationsDlg editor(&dlg);
    editor.Mode = mode;
    editor.Category = category;
    editor.InputWords = inputWords;
    editor.Table = table;
    editor.Document = dlg.Document;
    if (editor.DoModal() != IDOK)
        return FALSE;
    table = editor.Table;
    return TRUE;
}

// An output entry that was inserted or copied there has no source to copy
// or move: says why (the messages for an inserted concept, an inserted
// target word and a copy) and gives TRUE.
BOOL RefuseInsertedOrCopied(CRestructuringRuleDlg& dlg, int p, LPCTSTR insertedConcept, LPCTSTR insertedWord,
    LPCTSTR copiedWord)
{
    // An inserted source concept is stored with the target word "Insert"
    // (entry number -3): read as a number that would be 0 and let it be
    // copied as if it stood for an input entry.
    const CString& target = dlg.OutputTargetWords[p];
    // The target word is tested first because an inserted concept has its real name as source word
    // and shows itself only by its target. An inserted target word is the other way round, with
    // "Insert" as its source word. The last test also catches "CopyPhrase" entries, which start
    // with "Copy".
    LPCTSTR refusal = target == u"Insert" || _wtoi(target.GetString()) == -3 ? insertedConcept
                      : dlg.OutputSourceWords[p] == u"Insert"        ? insertedWord
                      : dlg.OutputSourceWords[p].Left(4) == u"Copy" ? copiedWord
                                                                     : nullptr;
    if (refusal)
        AfxMessageBox(refusal);
    return refusal != nullptr;
}

// Delete on an input entry, and the grids and the final-sentence check after it.
void DeleteInputEntryShown(CRestructuringRuleDlg& dlg)
{
    dlg.DeleteInputEntry();
    dlg.RefreshInputGrid();
    if (dlg.EditingOutput == 1)
        dlg.RefreshOutputGrid();
    dlg.UpdateImportFinalSentence();
}

}  // namespace

BEGIN_EVENTSINK_MAP(CRestructuringRuleDlg, RuleEditorFrame)
    ON_EVENT(CRestructuringRuleDlg, 1325, 50, OnCellClickInputGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CRestructuringRuleDlg, 1325, -606, OnMouseMoveInputGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CRestructuringRuleDlg, 1325, -602, OnKeyDownInputGrid, VTS_PI2 VTS_I2)
    ON_EVENT(CRestructuringRuleDlg, 1326, 50, OnCellClickOutputGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CRestructuringRuleDlg, 1326, -606, OnMouseMoveOutputGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CRestructuringRuleDlg, 1326, -602, OnKeyDownOutputGrid, VTS_PI2 VTS_I2)
    ON_EVENT(CRestructuringRuleDlg, 1325, 53, OnCellRightClickInputGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CRestructuringRuleDlg, 1326, 53, OnCellRightClickOutputGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CRestructuringRuleDlg, 1325, 3, OnInputGridEvent3, VTS_NONE)
    ON_EVENT(CRestructuringRuleDlg, 1326, 3, OnOutputGridEvent3, VTS_NONE)
    ON_EVENT(CRestructuringRuleDlg, 1325, 54, OnDrawCellInputGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CRestructuringRuleDlg, 1326, 54, OnDrawCellOutputGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

// ---- Pattern buttons --------------------------------------------------------------

void CRestructuringRuleDlg::SetCaption(int id, LPCTSTR text)
{
    if (GetSafeHwnd())
        SetDlgItemText(id, text);
}

// Takes back a half-finished operation as well as the armed button. Copy, Move and Copy Features
// work in two clicks and change their button's caption after the first, so the captions return to
// the first step here; otherwise a button could still read "Paste" with nothing waiting to be
// pasted.
void CRestructuringRuleDlg::ResetOperationButtons()
{
    // The frame draws one armed button at a time; it releases them all here.
    SetStructureButtons({std::begin(OperationButtons), std::end(OperationButtons)});
    ReleaseArmedButton();
    SetCaption(1255, u"Copy");
    SetCaption(1256, u"Move");
    SetCaption(1027, u"Copy Features");
    // An input entry taken out by Move goes back where it was rather than
    // being lost with the pending operation.
    if (PendingOperation == OpMoveTo && HeldInputPosition >= 0 && InputCount < TransferEntrySlots) {
        // PendingOperation is still needed to recognise this case, so it is cleared only further
        // down. The position is clamped because it was taken before the entry was removed, and the
        // structure may since have become shorter.
        PutBackHeldInputEntry(*this, std::clamp(HeldInputPosition, 0, InputCount));
        RefreshInputGrid();
    }
    // A concept chosen in the verse waits for a click on an input entry, so that operation
    // outlives a plain reset. ArmOperation replaces it all the same, because it sets its own
    // operation after this call.
    if (PendingOperation != OpAddSelectedConcept)
        PendingOperation = OpNone;
}

void CRestructuringRuleDlg::ArmOperation(int button, int operation, int helpTopic)
{
    // The reset must come first: it releases the armed button and clears PendingOperation, so
    // doing it later would undo the two lines below. It also means that pressing a two-step button
    // again starts over at its first step. A help topic of 0 leaves the current topic as it is.
    ResetOperationButtons();
    ArmStructureButton(button);
    PendingOperation = operation;
    if (Document && helpTopic > 0)
        Document->CurrentHelpTopic = helpTopic;
}

void CRestructuringRuleDlg::OnMainProposition()
{
    // In the output the button only arms the operation, and the clicks that follow place "{" and
    // then "}". In the input both boundaries are added at the end at once, with room for the two
    // asked for beforehand so that a clause can't be left half written.
    if (EditingOutput == 1) {
        ArmOperation(1141, 1, 111);
        return;
    }
    // While the input is edited the button appends an empty main clause.
    if (!RoomForEntries(2, 0))
        return;
    InputSourceWords[InputCount] = u"{";
    InputFeatures[InputCount] = u"c-";
    InputTargetWords[InputCount] = u"-1";
    InputSourceWords[InputCount + 1] = u"}";
    // A closing boundary has no features. That is how the rest of the code knows one: its category
    // comes out below 1, and CopyFeaturesFrom and PasteFeaturesTo turn it away for that reason.
    InputFeatures[InputCount + 1].Empty();
    InputTargetWords[InputCount + 1] = u"-1";
    InputCount += 2;
    RefreshInputGrid();
    UpdateImportFinalSentence();
    if (Document)
        Document->CurrentHelpTopic = 111;
}

// The structure buttons arm the odd, opening number of their pair. After a click has placed the
// opening boundary, the operation steps to the even number by itself, so the closing boundary
// needs no button of its own.
void CRestructuringRuleDlg::OnSubordinateProposition() { ArmOperation(1318, 3, 111); }
void CRestructuringRuleDlg::OnObjectPhrase() { ArmOperation(1284, 5, 111); }
void CRestructuringRuleDlg::OnEventPhrase() { ArmOperation(1285, 7, 111); }
void CRestructuringRuleDlg::OnObjectAttributePhrase() { ArmOperation(1286, 9, 111); }
void CRestructuringRuleDlg::OnEventAttributePhrase() { ArmOperation(1287, 11, 111); }
void CRestructuringRuleDlg::OnInsertWord() { ArmOperation(1448, OpInsertWord, 111); }
void CRestructuringRuleDlg::OnNotPresent() { ArmOperation(1324, OpNotPresent, 114); }
void CRestructuringRuleDlg::OnOptional() { ArmOperation(1329, OpOptional, 115); }
void CRestructuringRuleDlg::OnCopy() { ArmOperation(1255, OpCopy, 120); }
void CRestructuringRuleDlg::OnMove() { ArmOperation(1256, OpMove, 119); }
void CRestructuringRuleDlg::OnDelete() { ArmOperation(1026, OpDelete, 121); }
void CRestructuringRuleDlg::OnCopyFeatures() { ArmOperation(1027, OpCopyFeatures, 117); }
void CRestructuringRuleDlg::OnSetNominalIndices() { ArmOperation(1618, OpSetNominalIndices, 113); }
void CRestructuringRuleDlg::OnFeatures() { ArmOperation(1023, OpFeatures, 116); }
void CRestructuringRuleDlg::OnAddWord() { ArmOperation(1323, OpAddWord, 112); }
void CRestructuringRuleDlg::OnAddWords() { ArmOperation(1331, OpAddWords, 112); }
void CRestructuringRuleDlg::OnNewTranslation() { ArmOperation(1258, OpNewTranslation, 118); }
void CRestructuringRuleDlg::OnObligatory() { ArmOperation(1330, OpObligatory, 0); }
void CRestructuringRuleDlg::OnComplexConcept() { ArmOperation(1261, OpComplexConcept, 0); }

void CRestructuringRuleDlg::OnIgnorePhrasalEmbedding()
{
    // The check box has to be read into its member before the member is stored for the current
    // pair, or the pair would get the previous state. The three handlers after this one follow the
    // same order.
    UpdateData(TRUE);
    SetPairFlag(IgnorePhrasalFlags, CurrentPair, IgnorePhrasalEmbedding);
}

void CRestructuringRuleDlg::OnIgnoreClausalEmbedding()
{
    UpdateData(TRUE);
    SetPairFlag(IgnoreClausalFlags, CurrentPair, IgnoreClausalEmbedding);
}

void CRestructuringRuleDlg::OnContinueSearching()
{
    UpdateData(TRUE);
    SetPairFlag(ContinueSearchingFlags, CurrentPair, ContinueSearching);
}

void CRestructuringRuleDlg::OnApplyPSRs()
{
    UpdateData(TRUE);
    SetPairFlag(ApplyPSRsFlags, CurrentPair, ApplyPSRs);
}

// Unlike the four options above, this one isn't stored per pair: the member alone holds it,
// ClickOutputEntry reads it, and UpdateImportFinalSentence clears it when the input no longer has
// a second clause.
void CRestructuringRuleDlg::OnImportFinalSentence() { UpdateData(TRUE); }

void CRestructuringRuleDlg::UpdateImportFinalSentence()
{
    // The option needs more than one main clause in the input of the first pair. For later pairs
    // the check is disabled but the value stays; with two or more clauses the check is enabled;
    // with fewer the value is cleared as well. This has to run after each change that can add or
    // remove a "{".
    int clauses = 0;
    for (int i = 0; i < InputCount; ++i)
        if (InputSourceWords[i] == u"{")
            ++clauses;
    CWnd* check = GetSafeHwnd() ? GetDlgItem(1826) : nullptr;
    if (CurrentPair >= 1) {
        if (check)
            check->EnableWindow(FALSE);
        return;
    }
    if (clauses > 1) {
        if (check)
            check->EnableWindow(TRUE);
        return;
    }
    // Disabling the check alone wouldn't do. If the flag stayed set with a single clause,
    // ClickOutputEntry would take that clause for the previous verse's sentence and refuse changes
    // up to its "}".
    ImportFinalSentence = FALSE;
    if (check) {
        UpdateData(FALSE);
        check->EnableWindow(FALSE);
    }
}

// ---- Pointer and clicks -------------------------------------------------------------

void CRestructuringRuleDlg::OnCellClickInputGrid(short, long, long column, long, long*)
{
    HideInfoPanels();
    if (column < 0 || HoveredEntry < 0)
        return;
    // The entry comes from HoveredEntry and PointerInLeftHalf, which hold the pointer's last known
    // place, and not from the row and column of the click. A negative HoveredEntry means that no
    // entry is under the pointer.
    ClickInputEntry(HoveredEntry, PointerInLeftHalf);
}

void CRestructuringRuleDlg::OnCellClickOutputGrid(short, long, long column, long, long*)
{
    HideInfoPanels();
    if (column < 0)
        return;
    if (EditingOutput != 1) {
        AfxMessageBox(OnlyInputStructureMessage);
        return;
    }
    if (HoveredEntry < 0)
        return;
    ClickOutputEntry(HoveredEntry, PointerInLeftHalf);
}

void CRestructuringRuleDlg::ClickInputEntry(int entry, BOOL leftHalf)
{
    // The limit is at least 1, so a click at entry 0 gets through while the structure is still
    // empty. Without that, a first entry could not be inserted by clicking.
    if (entry < 0 || entry >= std::max(InputCount, 1))
        return;
    ClearInputMarks();
    const int op = PendingOperation;
    // New entries go in before SelectedEntry, so a click on the right half of entry 4 selects 5
    // and the new entry lands behind 4. On the last entry this gives InputCount, which means
    // appending. Operations that act on the clicked entry itself must not be shifted.
    if (!leftHalf && ((op >= 1 && op <= 12) || op == OpInsertWord || op == OpMoveTo))
        ++entry;
    SelectedEntry = entry;
    // After the step to the right the entry can be one past the last slot, which has no mark to
    // set.
    if (entry < TransferEntrySlots)
        InputMark(entry) = 2;
    // The grid is drawn before the operation too, so that the chosen entry is seen as marked while
    // a picker or a question is open.
    RefreshInputGrid();
    OnStructureClick();
    RefreshInputGrid();
}

void CRestructuringRuleDlg::ClickOutputEntry(int entry, BOOL leftHalf)
{
    if (EditingOutput != 1) {
        AfxMessageBox(OnlyInputStructureMessage);
        return;
    }
    if (entry < 0 || entry >= std::max(OutputCount, 1))
        return;
    // The previous verse's sentence runs from entry 0 to the first "}". For "{ a } { b }" k is 2,
    // so entries 0 to 2 are refused and 3 onwards may be changed. Copying a constituent or its
    // features out of that sentence is allowed, because it changes nothing there; pasting into it
    // is not.
    if (ImportFinalSentence && PendingOperation != OpCopyFeatures && PendingOperation != OpCopy) {
        int k = 0;
        for (int i = 1; i < OutputCount && k == 0; ++i)
            if (OutputSourceWords[i] == u"}")
                k = i;
        if (entry <= k) {
            AfxMessageBox(u"You cannot modify the sentence from the previous verse.  You may only modify sentences "
                          u"from the current verse.");
            return;
        }
    }
    if (entry < OutputCount && OutputSourceWords[entry] == u"*") {
        AfxMessageBox(u"This word was tagged as 'not present' in the input structure.  Therefore you can't modify it "
                      u"in the output structure.");
        return;
    }
    ClearOutputMarks();
    const int op = PendingOperation;
    // Paste counts as an insertion here, in addition to those of the input. The entry may become
    // OutputCount, which stands for the place behind the last one.
    if (!leftHalf && ((op >= 1 && op <= 12) || op == OpInsertWord || op == OpPaste || op == OpMoveTo))
        ++entry;
    SelectedEntry = entry;
    if (entry < TransferEntrySlots)
        OutputMark(entry) = 2;
    RefreshOutputGrid();
    ApplyStructureOperation();
    RefreshOutputGrid();
}

// ---- The input structure ------------------------------------------------------------------

int CRestructuringRuleDlg::InputInsertionPosition(int i)
{
    // Turns an input position into an output position by stepping over entries created in the
    // output (link 1); the bound grows as they are met. With links 0, 1, 0, 0 and i = 2 it stops
    // at 3. It does not step over a created entry standing right at the result, which suits an
    // insertion; OutputCounterpart does that extra step.
    int k = 0;
    for (int p = 0; p < i + k && p < OutputCount; ++p)
        if (OutputLink(p) == 1)
            ++k;
    return std::min(i + k, OutputCount);
}

// Called after the input entry is in place, to give the output its matching entry. It does nothing
// unless the output is being edited, and nothing when the output is full, so callers ask
// RoomForEntries for an output place beforehand.
void CRestructuringRuleDlg::MirrorInputEntry(int i, BOOL boundary)
{
    if (EditingOutput != 1 || OutputCount >= TransferEntrySlots)
        return;
    const int p = InputInsertionPosition(i);
    const int selected = SelectedEntry;
    // OpenOutputGap opens the gap at SelectedEntry, which at this point is an input position. It
    // is set to the output position for that one call and put back straight after.
    SelectedEntry = p;
    OpenOutputGap();
    SelectedEntry = selected;
    OutputSourceWords[p] = InputSourceWords[i];
    // An entry with a typed tag carries "&" in front of its features in the input only. It is
    // taken off here, and the Features branch of OnStructureClick leaves it out when it compares
    // the two sides.
    OutputFeatures[p] = WithoutMarker(InputFeatures[i], u"&");
    CopiedFeatures[p].Empty();
    OutputTargetWords[p] = InputTargetWords[i];
    // Link 0 says that the entry stands for an input entry. Input and output are matched by
    // counting these links, so a wrong value here would shift the match for the entries behind it.
    OutputLink(p) = 0;
    ++OutputCount;
    // The two calls use different numberings: move tags name output positions and get p, while
    // copies, copied features and tables name input positions and get i. The two numbers differ as
    // soon as an entry has been created earlier in the output.
    ShiftMoveTargets(p, TRUE);
    RenumberInputReferences(i, TRUE);
    if (boundary)
        ClearOutputMarks();
    RefreshOutputGrid();
    SelectedEntry = i;
}

void CRestructuringRuleDlg::RenumberInputReferences(int position, BOOL inserted)
{
    // Input numbers are stored in three places in an output entry: after a copy prefix, before the
    // "|" of copied features, and at the end of the items of a translation table. With an entry
    // inserted at 3, "Copy3" becomes "Copy4" and "Copy2" stays. Move tags are not touched, since
    // they name output entries.
    const int d = inserted ? 1 : -1;
    for (int o = 0; o < OutputCount; ++o) {
        CString& word = OutputSourceWords[o];
        const int prefix = CopyPrefixLength(word);
        if (prefix) {
            const int n = _wtoi(word.Mid(prefix).GetString());
            if (n >= position)
                word = word.Left(prefix) + Decimal(n + d);
        }
        CString& copied = CopiedFeatures[o];
        const int bar = copied.Find(u'|');
        if (bar > 0) {
            const int n = _wtoi(copied.Left(bar).GetString());
            if (n >= position)
                copied = Decimal(n + d) + copied.Mid(bar);
        }
        CString& target = OutputTargetWords[o];
        if (target.Find(u'^') >= 0) {
            // Items "text,n;": the numbers name input entries.
            CString result;
            // The table is rebuilt item by item. With an entry inserted at 4, an item ending in
            // ",4" now ends in ",5" and one ending in ",3" is kept. The last comma is used because
            // the text before it may contain commas. A final item without ";" is written back
            // without one.
            int start = 0;
            while (start < target.GetLength()) {
                const int semicolon = target.Find(u';', start);
                const int end = semicolon < 0 ? target.GetLength() : semicolon;
                CString item = target.Mid(start, end - start);
                const int comma = item.ReverseFind(u',');
                if (comma >= 0) {
                    const CString number = item.Mid(comma + 1);
                    // The part behind the last comma counts as an entry number only if it consists
                    // of digits; otherwise it belongs to the text and stays as it is.
                    if (!number.IsEmpty() && number.SpanIncluding(u"0123456789") == number) {
                        const int n = _wtoi(number.GetString());
                        if (n >= position)
                            item = item.Left(comma + 1) + Decimal(n + d);
                    }
                }
                result += item;
                if (semicolon >= 0)
                    result += u";";
                start = end + 1;
            }
            target = result;
        }
    }
}

void CRestructuringRuleDlg::InsertInputBoundary()
{
    if (!RoomForEntries(1, EditingOutput == 1 ? 1 : 0))
        return;
    const int op = PendingOperation;
    const int p = std::min(SelectedEntry, InputCount);
    const bool opening = op % 2 == 1;
    static const char16_t* const phraseFeatures[] = {u"n-", u"v-", u"j-", u"d-"};
    const CString word = BracketOfOperation(op);
    CString features;
    // Clauses get the bare prefix "c-", and phrases take theirs from the table by position:
    // operation 9 gives (9 - 5) / 2 = 2, so "j-". A closing boundary keeps an empty text.
    if (opening)
        features = op <= 4 ? CString(u"c-") : CString(phraseFeatures[(op - 5) / 2]);
    InsertInputEntryAt(*this, p, word, features, u"-1", 0);
    ClearInputMarks();
    // The next click places the other half of the pair: 5 becomes 6 after the "(", and 6 goes back
    // to 5 after the ")". The button can therefore be used for several phrases in a row without
    // pressing it again.
    PendingOperation += opening ? 1 : -1;
    SelectedEntry = p;
    MirrorInputEntry(p, TRUE);
    if (!opening && op >= 5) {
        static const int buttons[] = {1284, 1285, 1286, 1287};
        // PendingOperation is odd again by now, so it indexes the buttons as it does the features:
        // a closed phrase of operation 12 has stepped back to 11, (11 - 5) / 2 = 3, and button
        // 1287 is shown as armed.
        ArmStructureButton(buttons[(PendingOperation - 5) / 2]);
    }
}

void CRestructuringRuleDlg::InsertWordFromPicker(BOOL output)
{
    OpenerResults out;
    // Words of user-defined categories are offered in both structures; the
    // Example Only check only for the input.
    if (PickTargetWord(*this, !output && (RuleKind == 7 || RuleKind == 9) ? 7 : 2, 0, out, output ? 1 : 3) != IDOK)
        return;
    // The picker reports the kind of pick in Out.kind (0 a source concept,
    // 1 a target word, 2 a word typed with its tag in Out.ruleName and the
    // word in Out.resultText), the category, the 1-based index and, in
    // Out.count, the bracket option.
    const int c = out.category;
    // The picker's index starts at 1, so having no list entry gives -1. The output branch below
    // tests for that before it looks a word up.
    const int i = out.index - 1;
    // A typed tag or word is stored inside the entry's line: the characters
    // that separate the line's parts would split it when the rule is read.
    if (out.kind == 2)
        for (LPCTSTR separator : {u"~|", u"^"})
            if (out.ruleName.Find(separator) >= 0 || out.resultText.Find(separator) >= 0) {
                // The refusal comes before anything has been inserted, so neither structure
                // changes. "~|" and "^" are tested in both the tag and the word, because
                // InsertTaggedWord and InsertTaggedWordEntry join the two into one features text.
                CString refusal;
                refusal.Format(u"A tag or a word may not contain \"%s\", which separates the parts of a structure's "
                               u"entries.  Please type it again without it.",
                    separator);
                AfxMessageBox(refusal);
                return;
            }
    if (!output) {
        if (out.kind == 2)
            InsertTaggedWordEntry(u"&" + out.ruleName, out.resultText);
        else if (c > 0 && out.kind == 1)
            InsertTargetWordEntry(c, i);
        else if (c > 0 && RoomForEntries(0, EditingOutput == 1 ? 1 : 0) && InsertConceptEntry(c, i, out.count != 0)) {
            // InsertWordEntry mirrors its entry into the output by itself, but after
            // InsertConceptEntry it has to be done here. That is also why the condition above asks
            // for room in the output before the concept goes in.
            MirrorInputEntry(std::min(SelectedEntry, InputCount - 1), FALSE);
            RefreshInputGrid();
        }
        return;
    }
    if (out.kind == 2)
        InsertTaggedWord(out.ruleName, out.resultText);
    else if (i >= 0 && c > 0)
        InsertLexiconWord(c, i, TRUE, out.kind == 0);
}

BOOL CRestructuringRuleDlg::InsertWordEntry(const CString& features, const CString& target)
{
    // An output place is needed only while the output is edited, since only then does
    // MirrorInputEntry add an entry there. Asking for both places at once keeps the structures
    // matched: either both get the entry or neither does.
    if (!RoomForEntries(1, EditingOutput == 1 ? 1 : 0))
        return FALSE;
    const int p = std::min(SelectedEntry, InputCount);
    // No nominal index of its own, as InsertConceptEntry.
    InsertInputEntryAt(*this, p, u"0----", features, target, 0);
    MirrorInputEntry(p, FALSE);
    RefreshInputGrid();
    return TRUE;
}

BOOL CRestructuringRuleDlg::InsertTargetWordEntry(int category, int targetIndex)
{
    const CString prefix = TransferCategoryPrefix(category);
    return InsertWordEntry(prefix, GetTargetWordText(prefix, targetIndex));
}

BOOL CRestructuringRuleDlg::InsertTaggedWordEntry(const CString& head, const CString& word)
{
    // A word with a typed tag keeps tag and word together in the features, joined by "~!~", and
    // has -4 in place of a translation. NewTranslation recognises such a word by that -4 and
    // leaves it alone.
    return InsertWordEntry(head + u"~!~" + word, u"-4");
}

void CRestructuringRuleDlg::InsertTaggedWord(const CString& tag, const CString& word)
{
    InsertOutputEntry(u"Insert", tag + u"~!~" + word, u"-4");
    RefreshOutputGrid();
}

// Has two uses. With `insert` it creates an output entry: a source concept gets its name as word
// and "Insert" as target, a target word gets "Insert" as word and its text as target. Without it,
// only the translation of the entry at SelectedEntry is replaced. RefuseInsertedOrCopied depends
// on which side holds "Insert".
void CRestructuringRuleDlg::InsertLexiconWord(int category, int index, BOOL insert, BOOL sourceConcept)
{
    const int c = category, i = index;
    const CString d = InsertedWordFeatures(c);
    if (insert) {
        if (sourceConcept)
            InsertOutputEntry(GetSenseLetter(c, i) + GetConceptName(c, i), d, u"Insert");
        else
            InsertOutputEntry(u"Insert", d, GetTargetWordText(d, i));
    } else if (SelectedEntry >= 0 && SelectedEntry < OutputCount) {
        // A new translation of the selected entry; the translation of a
        // complex concept rule is itself a source concept.
        CString& target = OutputTargetWords[SelectedEntry];
        if (RuleKind == 2 || RuleKind == 3)
            target = i >= 0 ? GetSenseLetter(c, i) + GetConceptName(c, i) : CString();
        else
            target = GetTargetWordText(d, i);
    }
    RefreshOutputGrid();
}

// Carries out the pending operation on the input entry at SelectedEntry, which ClickInputEntry has
// already moved to the right place for insertions. Branches that refuse or are cancelled mostly
// return early, so that StructureEdited at the end isn't set for them.
void CRestructuringRuleDlg::OnStructureClick()
{
    if (SelectedEntry < 0)
        return;
    const int op = PendingOperation;
    const int i = SelectedEntry;
    if (op >= 1 && op <= 12) {
        InsertInputBoundary();
    } else if (op == OpInsertWord) {
        InsertWordFromPicker(FALSE);
    } else if (op == OpNotPresent || op == OpOptional) {
        if (i >= InputCount)
            return;
        const CString s = InputSourceWords[i];
        bool on;
        CString changed;
        if (op == OpNotPresent) {
            // An entry that already has a marker loses it rather than changing it: "&A" becomes
            // "A", and only the next click makes it "*A".
            on = s.IsEmpty() || CString(u"*&^").Find(s[0]) < 0;
            changed = on ? u"*" + s : s.Mid(1);
        } else if (!s.IsEmpty() && (s[0] == u'^' || s[0] == u'*')) {
            on = false;
            changed = s.Mid(1);
        } else if (!s.IsEmpty() && s[0] == u'&') {
            // Optional goes through three states for a word: "A", "&A1", "^A1" and back, as long
            // as at least two characters follow the "&". A marked boundary such as "&[" is only
            // two characters long and goes straight back to "[".
            on = s.GetLength() >= 3;
            changed = on ? u"^" + s.Mid(1) : s.Mid(1);
        } else {
            on = true;
            changed = u"&" + s;
        }
        InputSourceWords[i] = changed;
        const CString v = WithoutMarker(s, u"*&^");
        const char16_t mark = op == OpNotPresent ? u'*' : u'&';
        int last = i;
        if (v == u"[" || v == u"(") {
            // A mark on an opening boundary covers the whole constituent, so the entries up to its
            // closer get the same mark or lose theirs. Marks set earlier on single entries inside
            // it are replaced.
            last = ConstituentEnd(InputSourceWords, InputCount, i, v[0], v == u"[" ? u']' : u')');
            for (int j = i + 1; j <= last; ++j) {
                const CString bare = WithoutMarker(InputSourceWords[j], u"*&^");
                InputSourceWords[j] = on ? CString(mark) + bare : bare;
            }
        }
        if (EditingOutput == 1) {
            // The output entry that stands for the input entry changes as it
            // did; the constituent it opens is walked in the output itself,
            // where entries created in the output may stand among its own.
            const int c = OutputCounterpart(i);
            // A negative counterpart means that no output entry stands for this one, and the
            // output is then left as it is.
            if (c >= 0) {
                const CString bare = WithoutMarker(OutputSourceWords[c], u"*&%^");
                const CString& now = InputSourceWords[i];
                if (op == OpNotPresent)
                    OutputSourceWords[c] = now;
                else
                    OutputSourceWords[c] = now.Left(1) == u"&" ? u"&" + bare : now.Left(1) == u"^" ? u"^" + bare : bare;
                if (v == u"[" || v == u"(")
                    MarkOutputConstituent(OutputSourceWords, OutputCount, c, v, u"*&%^", on ? CString(mark) : CString());
            }
            RefreshOutputGrid();
        }
    } else if (op == OpCopy) {
        AfxMessageBox(u"This option only applies to the Output Structure.  Please click on the Output Structure.");
        return;
    } else if (op == OpMove) {
        if (EditingOutput == 1) {
            AfxMessageBox(u"You cannot move a constituent in the input structure when you're working on the output "
                          u"structure.  If you want to move a constituent in the input structure, you must switch "
                          u"back to the input structure.");
            return;
        }
        if (i >= InputCount)
            return;
        // Only the clicked entry is lifted out, not a whole constituent. Its four values are kept
        // in members until the second click or a reset puts them back through
        // PutBackHeldInputEntry; HeldInputPosition, set here too, is what lets the reset restore
        // it to its old place.
        HeldInputWord = InputSourceWords[i];
        FeaturesToCopy = InputFeatures[i];
        HeldInputTargetWord = InputTargetWords[i];
        HeldNominalIndex = NominalIndex(i);
        HeldInputPosition = i;
        RemoveInputEntryAt(*this, i);
        PendingOperation = OpMoveTo;
        SetCaption(1256, u"Insert");
    } else if (op == OpMoveTo) {
        // Position 0 would put the entry in front of the first boundary. After this refusal the
        // entry is still held and the operation still pending, so another click can place it.
        if (i < 1) {
            AfxMessageBox(u"Please select the constituent inside this clause before which you want to reinsert this "
                          u"constituent.");
            return;
        }
        if (!RoomForEntries(1, 0))
            return;
        PutBackHeldInputEntry(*this, std::min(i, InputCount));
        PendingOperation = OpMove;
        SetCaption(1256, u"Move");
    } else if (op == OpCopyFeatures || op == OpPasteFeatures || op == OpNewTranslation || op == OpObligatory ||
               op == OpComplexConcept) {
        AfxMessageBox(u"This option only applies to constituents in the output structure.");
        return;
    } else if (op == OpFeatures) {
        if (i >= InputCount)
            return;
        if (InputFeatures[i].IsEmpty()) {
            RefuseArmedClick(NoFeaturesHere);
            return;
        }
        const CString f = InputFeatures[i];
        const int counterpart = OutputCounterpart(i);
        // The output's features are overwritten with the input's at the end of this branch, so the
        // person is asked first if they differ. The leading "&" is left out of the comparison
        // because only the input carries it.
        if (counterpart >= 0 && OutputFeatures[counterpart] != WithoutMarker(f, u"&") &&
            AfxMessageBox(u"Attention:  You have already set some of the features for this constituent to "
                          u"particular values in the output structure.   If you edit this constituent's features "
                          u"in the input structure, you'll need to reenter the new feature values in the output "
                          u"structure again.  Do you want to continue?",
                MB_YESNO) != IDYES)
            return;
        CString g;
        if (!EditFeatures(f, FALSE, g))
            return;
        // EditFeatures returns the features without the two-character category prefix, so the
        // prefix of the old text goes back in front.
        InputFeatures[i] = f.Left(2) + g;
        if (counterpart >= 0) {
            OutputFeatures[counterpart] = InputFeatures[i];
            RefreshOutputGrid();
        }
    } else if (op == OpAddWord || op == OpAddSelectedConcept) {
        if (!AddWordToInput(i))
            return;
    } else if (op == OpAddWords) {
        if (!AddWordsToInput(i))
            return;
    } else if (op == OpSetNominalIndices) {
        if (i >= InputCount)
            return;
        if (GetCategoryOfFeatures(InputFeatures[i]) != 1) {
            AfxMessageBox(u"You can only set indices for Nouns.  Please click on a Noun in the input structure.");
            return;
        }
        CSelectSyntacticCategoryDlg picker(this);
        picker.Mode = CSelectSyntacticCategoryDlg::IndexMode;
        picker.Document = Document;
        if (picker.DoModal() == IDOK) {
            NominalIndex(i) = std::clamp(picker.Result, 0, 9);
            UpdateEmbeddingChecks();
        }
    } else if (op == OpDelete) {
        DeleteInputEntryShown(*this);
    }
    StructureEdited = TRUE;
}

void CRestructuringRuleDlg::DeleteInputEntry()
{
    const int p = SelectedEntry;
    if (p < 0 || p >= InputCount) {
        AfxMessageBox(u"You must select a word before you can delete it.");
        return;
    }
    // Only the very first "{" and the very last "}" are protected. Boundaries between them can be
    // deleted one at a time, without their partner.
    if ((p == 0 && InputSourceWords[p] == u"{") || (p == InputCount - 1 && InputSourceWords[p] == u"}")) {
        AfxMessageBox(u"You can't delete the main clause boundaries.");
        return;
    }
    // This must be settled before the entry goes, while its words can still be read. The commas
    // around both texts make the trigger match a whole concept in the list and not a part of a
    // longer name. 0 then means that the rule has no trigger, and the check applies to the first
    // pair only.
    if (TriggerWordIndex > 0 && CurrentPair == 0 && GetCategoryOfFeatures(InputFeatures[p]) == SyntacticCategory &&
        (u"," + InputSourceWords[p] + u",").Find(u"," + TriggerConcept(*this) + u",") >= 0)
        TriggerWordIndex = 0;
    RemoveInputEntryAt(*this, p);
    ClearInputMarks();
    if (InputCount > 0) {
        SelectedEntry = std::min(SelectedEntry, InputCount - 1);
        InputMark(SelectedEntry) = 2;
    }
    RefreshInputGrid();
    if (EditingOutput != 1)
        return;
    // Copied features taken from the deleted entry are dropped first. If they were left until
    // RenumberInputReferences runs below, their number would be lowered with the others and point
    // to the entry before it.
    for (int o = 0; o < OutputCount; ++o) {
        const int bar = CopiedFeatures[o].Find(u'|');
        if (bar > 0 && _wtoi(CopiedFeatures[o].Left(bar).GetString()) == p)
            CopiedFeatures[o].Empty();
    }
    // Finds the output entry that stands for input entry p by stepping over those created in the
    // output. With links 0, 1, 0 and p = 1 the first loop leaves q at 1 and the second moves it
    // past the created entry to 2.
    int q = p;
    for (int o = 0; o < q && o < OutputCount; ++o)
        if (OutputLink(o) == 1)
            ++q;
    while (q < OutputCount && OutputLink(q) == 1)
        ++q;
    if (q < OutputCount) {
        // RemoveOutputEntry works on SelectedEntry and may change it, so the selection is lent to
        // it and set back to the input position afterwards.
        SelectedEntry = q;
        RemoveOutputEntry();
    }
    SelectedEntry = p;
    RenumberInputReferences(p, FALSE);
}

void CRestructuringRuleDlg::OnKeyDownInputGrid(short* keyCode, short)
{
    // 46 is the virtual key code of Delete.
    if (keyCode && *keyCode == 46)
        DeleteInputEntryShown(*this);
}

void CRestructuringRuleDlg::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // This covers Delete in the dialog itself while only the input is edited. The key still goes
    // on to the frame afterwards.
    if (key == VK_DELETE && EditingOutput == 0) {
        DeleteInputEntry();
        UpdateImportFinalSentence();
    }
    RuleEditorFrame::OnKeyDown(key, repeat, flags);
}

// ---- The output structure ------------------------------------------------------------------

void CRestructuringRuleDlg::InsertOutputEntry(const CString& word, const CString& features, const CString& target)
{
    // When there is no room the method returns without a word to its caller, so a caller that
    // needs to know compares OutputCount before and after.
    if (!RoomForEntries(0, 1))
        return;
    const int p = std::min(SelectedEntry, OutputCount);
    const int selected = SelectedEntry;
    SelectedEntry = p;
    OpenOutputGap();
    SelectedEntry = selected;
    OutputSourceWords[p] = word;
    OutputFeatures[p] = features;
    CopiedFeatures[p].Empty();
    OutputTargetWords[p] = target;
    // Link 1 marks an entry that exists in the output only. It is skipped when input and output
    // are matched, and DeleteOutputEntry removes it outright instead of tagging it as deleted.
    OutputLink(p) = 1;
    ++OutputCount;
    // Move tags name output positions, so those at or behind the new entry have to follow it.
    ShiftMoveTargets(p, TRUE);
}

// The output's counterpart of OnStructureClick, working on SelectedEntry as ClickOutputEntry has
// set it. Operations that belong to the input only explain themselves with a message here.
void CRestructuringRuleDlg::ApplyStructureOperation()
{
    if (SelectedEntry < 0)
        return;
    const int op = PendingOperation;
    const int p = SelectedEntry;
    static const char16_t* const openings[] = {u"c-I,D,p,0,0,N,N,N,N,N,N,N,N,N,N,N,",
        u"c-E,D,p,0,0,N,N,N,N,N,N,N,N,N,N,N,", u"n-S,N,N,N,N,", u"v-S,", u"j-S,A,", u"d-S,"};
    if (op >= 1 && op <= 12) {
        const bool opening = op % 2 == 1;
        const CString word = BracketOfOperation(op);
        CString features;
        // The table holds two clause texts and then four phrase texts: operation 3 takes index 1,
        // operation 5 index 2 and operation 11 index 5.
        if (opening)
            features = openings[op <= 4 ? (op - 1) / 2 : 2 + (op - 5) / 2];
        const int before = OutputCount;
        InsertOutputEntry(word, features, u"-1");
        // An unchanged count means that there was no room. The operation must then stay on the
        // opening boundary, or the next click would place a closer without its opening.
        if (OutputCount == before)
            return;
        ClearOutputMarks();
        PendingOperation += opening ? 1 : -1;
    } else if (op == OpInsertWord) {
        InsertWordFromPicker(TRUE);
    } else if (op == OpNotPresent) {
        AfxMessageBox(u"You may only tag constituents in the input structure as 'not present'.");
    } else if (op == OpOptional) {
        AfxMessageBox(u"You may only tag constituents in the input structure as 'optional'.");
    } else if (op == OpCopy) {
        if (p >= OutputCount ||
            RefuseInsertedOrCopied(*this, p,
                u"You cannot copy a source concept that has been inserted into the output structure.",
                u"You cannot copy a target word that has been inserted into the output structure.",
                u"You cannot copy a word that has been copied into the output structure."))
            return;
        const int category = GetCategoryOfFeatures(OutputFeatures[p]);
        if (category < 1 || category > 105) {
            AfxMessageBox(u"You may only copy words, phrases, and clauses.");
        } else {
            SetCaption(1255, u"Paste");
            // Nothing is copied yet: only the position is kept, and PasteCopy reads the
            // constituent from there at the second click.
            CopySource = p;
            PendingOperation = OpPaste;
        }
    } else if (op == OpPaste) {
        PasteCopy();
    } else if (op == OpMove) {
        if (p >= OutputCount ||
            RefuseInsertedOrCopied(*this, p,
                u"You cannot move a source concept that has been inserted into the output structure.  Please insert "
                u"the concept in its proper location.",
                u"You cannot move a target word that has been inserted into the output structure.  Please insert the "
                u"target word in its proper location.",
                u"You cannot move a word that has been copied into the output structure.  Please copy the word to its "
                u"proper location."))
            return;
        // Boundaries inserted in the output have neither "Insert" nor "Copy" in them, so they pass
        // the test above and are caught by their link.
        if (OutputLink(p) == 1) {
            AfxMessageBox(u"You cannot move a phrase or clause that has been inserted into the output structure.  "
                          u"Please insert the phrase or clause in its proper location and then move, copy or insert "
                          u"words into the phrase or clause");
            return;
        }
        // Here MoveSource is a position in the output. Copy Features uses the same member for an
        // input entry number; starting either operation resets the other, so the two meanings
        // don't meet.
        MoveSource = p;
        SetCaption(1256, u"Insert");
        PendingOperation = OpMoveTo;
    } else if (op == OpMoveTo) {
        MoveOutputTo();
        return;
    } else if (op == OpDelete) {
        DeleteOutputEntry();
    } else if (op == OpCopyFeatures) {
        if (!CopyFeaturesFrom(p))
            return;
    } else if (op == OpPasteFeatures) {
        if (!PasteFeaturesTo(p))
            return;
    } else if (op == OpFeatures) {
        if (!OutputFeaturesOf(p))
            return;
    } else if (op == OpAddWord) {
        if (p >= OutputCount)
            return;
        const CString list = MultiConceptList();
        if (list.IsEmpty()) {
            AfxMessageBox(u"Before you can add a word to the output structure, you must have at least one entry in "
                          u"the input structure that has multiple concepts.");
            return;
        }
        const int c = GetCategoryOfFeatures(OutputFeatures[p]);
        if (c < 1 || c > 8) {
            AfxMessageBox(u"You can only have multiple translations for words in the standard syntactic categories.");
            return;
        }
        // The table is edited in place in the target word. A "^" in that text is what the code
        // later takes as the sign of a table.
        EditTranslationTable(*this, 1, c, list, OutputTargetWords[p]);
    } else if (op == OpNewTranslation) {
        if (!NewTranslation(p))
            return;
    } else if (op == OpComplexConcept) {
        if (!AddComplexConcept(p))
            return;
    } else if (op == OpObligatory) {
        if (!ToggleObligatory(p))
            return;
    } else if (op == OpAddSelectedConcept) {
        AfxMessageBox(u"You may add a word to entries only in the input structure.");
    } else if (op == OpAddWords) {
        AfxMessageBox(u"You may add words to entries only in the input structure.");
    } else if (op == OpSetNominalIndices) {
        AfxMessageBox(u"You may set Nominal Indices only in the input structure.");
    }
    StructureEdited = TRUE;
}

void CRestructuringRuleDlg::PasteCopy()
{
    const int s = CopySource;
    const int p = std::min(SelectedEntry, OutputCount);
    if (s < 0 || s >= OutputCount)
        return;
    // The extent of the copied constituent: a word, a phrase to its ")", a
    // subordinate clause to its "]", a main clause to its own "}".
    int last = s;
    // Categories from 9 up are boundaries and have an extent to be found; a word is copied as one
    // entry. Only the "&" is taken off before the opening bracket is compared.
    if (GetCategoryOfFeatures(OutputFeatures[s]) >= 9) {
        const CString open = WithoutMarker(OutputSourceWords[s], u"&");
        if (open == u"(")
            last = ConstituentEnd(OutputSourceWords, OutputCount, s, u'(', u')');
        else if (open == u"{")
            last = ConstituentEnd(OutputSourceWords, OutputCount, s, u'{', u'}');
        else
            last = ConstituentEnd(OutputSourceWords, OutputCount, s, u'[', u']');
    }
    const int g = last - s + 1;
    // With s = 4 and last = 7, positions 5 to 7 lie inside the constituent and are refused. 4 is
    // still allowed and pastes just before it, and 8 pastes just behind it.
    if (p > s && p <= last) {
        AfxMessageBox(u"You cannot paste a constituent inside itself.  Please click outside the constituent that "
                      u"you are copying.");
        return;
    }
    if (!RoomForEntries(0, g))
        return;
    // The copies read their sources before anything moves.
    std::vector<CString> features(static_cast<size_t>(g));
    std::vector<int> numbers(static_cast<size_t>(g));
    for (int k = 0; k < g; ++k) {
        features[static_cast<size_t>(k)] = OutputFeatures[s + k];
        // Each copy names its source by input entry number, which stays valid when output entries
        // shift. The numbers must be worked out before the links are moved below.
        numbers[static_cast<size_t>(k)] = InputEntriesBefore(*this, s + k);
    }
    // Runs from the end down, because going upwards would overwrite entries that haven't been
    // moved yet. The room for g more entries was confirmed above.
    for (int i = OutputCount - 1; i >= p; --i) {
        OutputSourceWords[i + g] = OutputSourceWords[i];
        OutputFeatures[i + g] = OutputFeatures[i];
        CopiedFeatures[i + g] = CopiedFeatures[i];
        OutputTargetWords[i + g] = OutputTargetWords[i];
        OutputLink(i + g) = OutputLink(i);
    }
    for (int k = 0; k < g; ++k) {
        // A phrase whose entries stand for input entries 4 to 6 becomes "Copy4", "CopyPhrase5" and
        // "CopyPhrase6". The different first word shows where a paste begins, so RemoveOutputEntry
        // can take out one paste without touching the next.
        OutputSourceWords[p + k] = (k == 0 ? CString(u"Copy") : CString(u"CopyPhrase")) + Decimal(numbers[k]);
        OutputFeatures[p + k] = features[static_cast<size_t>(k)];
        CopiedFeatures[p + k].Empty();
        OutputTargetWords[p + k] = u"-1";
        OutputLink(p + k) = 1;
    }
    OutputCount += g;
    SetCaption(1255, u"Copy");
    PendingOperation = OpCopy;
    // One call for each added entry, just as InsertOutputEntry makes one call for its single
    // entry.
    for (int k = 0; k < g; ++k)
        ShiftMoveTargets(p, TRUE);
}

void CRestructuringRuleDlg::MoveOutputTo()
{
    // A destination after the last entry reads as an empty word, which no
    // constituent may be reinserted before (save in kind 7).
    const int d = SelectedEntry;
    if (d > OutputCount || d >= TransferEntrySlots || MoveSource < 0 || MoveSource >= OutputCount)
        return;
    // Marks are set aside so that "Copy" and "Move" can be found at the start of the word; the
    // moved entry gets its marks back when it is stored.
    auto takeMarks = [](CString& word, CString& marks) {
        marks.Empty();
        for (char16_t m : {u'&', u'%', u'^'})
            if (!word.IsEmpty() && word[0] == m) {
                marks += m;
                word = word.Mid(1);
            }
    };
    auto putMarks = [](const CString& word, const CString& marks) {
        CString result = word;
        for (int i = 0; i < marks.GetLength(); ++i)
            result = CString(marks[i]) + result;
        return result;
    };
    CString t = d < OutputCount ? OutputSourceWords[d] : CString(), marks;
    takeMarks(t, marks);
    // A copy says nothing about what it is, so the destination is judged by the input word it
    // names. The clamp keeps a stray number from reading outside the slots.
    if (t.Left(4) == u"Copy")
        t = InputSourceWords[std::clamp(CopiedInputEntry(t), 0, TransferEntrySlots - 1)];
    if (t.Left(4) == u"Move") {
        const int bang = t.Find(u'!');
        t = bang < 0 ? t : t.Mid(bang + 1);
        // Clicking the moved constituent itself takes the move back: "Move5!(" becomes "(" again,
        // with its marks kept.
        if (MoveSource == d) {
            OutputSourceWords[MoveSource] = putMarks(t, marks);
            SetCaption(1256, u"Move");
            PendingOperation = OpMove;
            return;
        }
    }
    if (RuleKind != 7 && t != u"{" && t != u"[" && t != u"(") {
        AfxMessageBox(u"You must reinsert this constituent at the beginning of a phrase or clause.");
        return;
    }
    CString w = OutputSourceWords[MoveSource], wMarks;
    takeMarks(w, wMarks);
    if (w.Left(4) == u"Move") {
        // An earlier move is replaced, not nested: "Move3!(" sent to 8 becomes "Move8!(". The
        // entry stays where it stands in the output, and the tag alone records the destination.
        const int bang = w.Find(u'!');
        w = bang < 0 ? w : w.Mid(bang + 1);
    }
    if (MoveSource != d)
        w = u"Move" + Decimal(d) + u"!" + w;
    OutputSourceWords[MoveSource] = putMarks(w, wMarks);
    SetCaption(1256, u"Move");
    PendingOperation = OpMove;
    StructureEdited = TRUE;
}

// Works on SelectedEntry. Since the entries close up, the next "CopyPhrase" of the same paste
// arrives at the same position, and the loop goes on there without moving the selection.
void CRestructuringRuleDlg::RemoveOutputEntry()
{
    if (SelectedEntry < 0 || SelectedEntry >= OutputCount) {
        AfxMessageBox(u"You must select a word before you can delete it.");
        return;
    }
    const bool copy = OutputSourceWords[SelectedEntry].Left(4) == u"Copy";
    bool first = true;
    // A pasted copy goes with the "CopyPhrase" entries of the same paste,
    // never with a separate copy pasted right behind it.
    while (SelectedEntry < OutputCount &&
           (first || (copy && OutputSourceWords[SelectedEntry].Left(10) == u"CopyPhrase"))) {
        first = false;
        for (int i = SelectedEntry; i < OutputCount - 1; ++i) {
            OutputSourceWords[i] = OutputSourceWords[i + 1];
            OutputFeatures[i] = OutputFeatures[i + 1];
            CopiedFeatures[i] = CopiedFeatures[i + 1];
            OutputTargetWords[i] = OutputTargetWords[i + 1];
            OutputLink(i) = OutputLink(i + 1);
        }
        --OutputCount;
        // The freed slot is emptied and its link cleared so that it doesn't still look like an
        // entry created in the output.
        OutputSourceWords[OutputCount].Empty();
        OutputLink(OutputCount) = 0;
        ShiftMoveTargets(SelectedEntry, FALSE);
    }
    ClearOutputMarks();
    if (OutputCount > 0) {
        SelectedEntry = std::min(SelectedEntry, OutputCount - 1);
        OutputMark(SelectedEntry) = 2;
    }
    RefreshOutputGrid();
}

void CRestructuringRuleDlg::RestoreTargetWord(int a)
{
    if (a < 0 || a >= OutputCount)
        return;
    CString w = OutputSourceWords[a];
    const CString& f = OutputFeatures[a];
    if (w.IsEmpty() || GetCategoryOfFeatures(f) <= 0) {
        OutputTargetWords[a] = u"-1";
        return;
    }
    w = WithoutMarker(w);
    if (w == u"0----") {
        int created = 0;
        for (int b = 0; b < a; ++b)
            if (OutputLink(b) > 0)
                ++created;
        // An entry shown as "0----" has no concept to translate; its text lies in the target word
        // of the matching input entry. Leaving out the created entries gives that position: for a
        // = 4 with one created before it, input entry 3.
        const int i = a - created;
        OutputTargetWords[a] = i >= 0 && i < InputCount ? InputTargetWords[i] : CString(u"-1");
        return;
    }
    OutputTargetWords[a] = DefaultTranslation(f, w);
}

// An entry created in the output is removed, but one that stands for an input entry stays and is
// tagged in its target word, because removing it would upset the matching by count. Repeated
// deletes take a word from its translation to "Delete", then "Delete Target Word", then its
// restored translation; an opening boundary switches its whole constituent between "Delete" and
// "-1".
void CRestructuringRuleDlg::DeleteOutputEntry()
{
    const int p = SelectedEntry;
    if (p < 0 || p >= OutputCount)
        return;
    const CString s = OutputSourceWords[p];
    if (s.Left(1) == u"%") {
        AfxMessageBox(u"You can't delete a word that's tagged as obligatory.");
        return;
    }
    if (OutputLink(p) > 0) {
        RemoveOutputEntry();
        return;
    }
    const CString b = BareWord(s);
    // BareWord lets boundaries with marks or move tags count as well. A main clause ends at the
    // first "}" after it; for the others "(" and "[" share one depth, so nested phrases and
    // clauses are passed over together. Without a closer the last entry is the end.
    auto constituentEnd = [&]() {
        if (b == u"{") {
            for (int i = p + 1; i < OutputCount; ++i)
                if (BareWord(OutputSourceWords[i]) == u"}")
                    return i;
            return OutputCount - 1;
        }
        int depth = 0;
        for (int i = p + 1; i < OutputCount; ++i) {
            const CString w = BareWord(OutputSourceWords[i]);
            if (w == u"(" || w == u"[")
                ++depth;
            else if ((w == u")" || w == u"]") && --depth == -1)
                return i;
        }
        return OutputCount - 1;
    };
    const bool opening = b == u"{" || b == u"[" || b == u"(";
    if (OutputTargetWords[p] == u"Delete") {
        if (opening) {
            for (int i = p; i <= constituentEnd(); ++i)
                OutputTargetWords[i] = u"-1";
        } else {
            OutputTargetWords[p] = u"Delete Target Word";
        }
    } else if (OutputTargetWords[p] == u"Delete Target Word") {
        RestoreTargetWord(p);
    } else {
        const int end = opening ? constituentEnd() : p;
        for (int i = p; i <= end; ++i)
            OutputTargetWords[i] = u"Delete";
    }
    RefreshOutputGrid();
}

void CRestructuringRuleDlg::OnKeyDownOutputGrid(short* keyCode, short)
{
    if (!keyCode || *keyCode != 46 || SelectedEntry < 0)
        return;
    DeleteOutputEntry();
}

// ---- Copied features ----------------------------------------------------------------

BOOL CRestructuringRuleDlg::CopyFeaturesFrom(int p)
{
    if (p >= OutputCount ||
        RefuseInsertedOrCopied(*this, p,
            u"You cannot copy features from a source concept that has been inserted into the output structure.",
            u"You cannot copy features from a target word that has been inserted into the output structure.",
            u"You cannot copy features from a word that has been copied into the output structure."))
        return FALSE;
    const int category = GetCategoryOfFeatures(OutputFeatures[p]);
    if (category < 1) {
        AfxMessageBox(u"You cannot copy features from closing boundaries.");
        return FALSE;
    }
    CSelectFeatureToCopyDlg picker(this);
    picker.Category = category;
    picker.Document = Document;
    if (picker.DoModal() != IDOK)
        return FALSE;
    FeaturesToCopy = picker.SelectedFeatures;
    SetCaption(1027, u"Paste Features");
    // The source is kept as an input entry number, not as the output position that was clicked,
    // because that is the number stored in front of the "|" when the features are pasted.
    MoveSource = InputEntriesBefore(*this, p);
    PendingOperation = OpPasteFeatures;
    return TRUE;
}

BOOL CRestructuringRuleDlg::PasteFeaturesTo(int p)
{
    if (p >= OutputCount)
        return FALSE;
    const int c = GetCategoryOfFeatures(OutputFeatures[p]);
    if (c < 1) {
        AfxMessageBox(u"You cannot paste features to closing boundaries.");
        return FALSE;
    }
    const int n = MoveSource;
    // The category of the source decides how the features are stored. Within one category the
    // feature list goes in unchanged as "n|list" and replaces what was there; between categories
    // each feature has to be paired with one of the receiver's. An empty selection clears the
    // entry's copied features.
    const int u = n >= 0 && n < TransferEntrySlots ? GetCategoryOfFeatures(InputFeatures[n]) : 0;
    if (FeaturesToCopy.IsEmpty()) {
        CopiedFeatures[p].Empty();
    } else if (c == u) {
        CopiedFeatures[p] = Decimal(n) + u"|" + FeaturesToCopy;
    } else {
        // Each feature goes to a feature of the receiving category that the person names.
        CString group = Decimal(n) + u"|";
        int start = 0;
        while (start < FeaturesToCopy.GetLength()) {
            int end = FeaturesToCopy.Find(u',', start);
            if (end < 0)
                end = FeaturesToCopy.GetLength();
            const CString item = FeaturesToCopy.Mid(start, end - start);
            start = end + 1;
            CSelectSyntacticCategoryDlg picker(this);
            picker.Mode = CSelectSyntacticCategoryDlg::FeatureMode;
            // Result works both ways in this mode: it goes in as the receiving category and comes
            // out as the chosen feature.
            picker.Result = c;
            picker.Document = Document;
            // Leaving the picker skips this one feature, and the loop goes on to the next.
            if (picker.DoModal() != IDOK)
                continue;
            group += item + u"->" + (Document ? Document->GetFeatureName(c, picker.Result, FALSE, CString()) : CString()) +
                u",";
        }
        CString& copied = CopiedFeatures[p];
        // Groups from different sources are joined by "^", so a second paste adds to the first:
        // "3|A->B," followed by "5|C->D," becomes "3|A->B,^5|C->D,".
        if (!copied.IsEmpty() && copied.Right(1) != u"^")
            copied += u"^";
        copied += group;
    }
    SetCaption(1027, u"Copy Features");
    PendingOperation = OpCopyFeatures;
    return TRUE;
}

// ---- Translations and complex concepts -------------------------------------------------

BOOL CRestructuringRuleDlg::NewTranslation(int p)
{
    if (p >= OutputCount)
        return FALSE;
    if (OutputTargetWords[p] == u"Insert") {
        AfxMessageBox(u"You cannot change the translation of a source concept that has been inserted into the "
                      u"output structure.");
        return FALSE;
    }
    if (OutputTargetWords[p] == u"-4") {
        AfxMessageBox(u"You cannot change the translation of a word in a user defined category that has been "
                      u"inserted into the output structure.");
        return FALSE;
    }
    CString f = OutputFeatures[p];
    // A copy may have no features of its own, and its category then has to come from the input
    // entry it names.
    if (f.IsEmpty() && OutputSourceWords[p].Left(4) == u"Copy") {
        const int n = CopiedInputEntry(OutputSourceWords[p]);
        if (n >= 0 && n < InputCount)
            f = InputFeatures[n];
    }
    const int c = GetCategoryOfFeatures(f);
    if (c < 1 || c > 8) {
        AfxMessageBox(u"You may only provide New Translations for words.");
        return FALSE;
    }
    OpenerResults out;
    if (PickTargetWord(*this, RuleKind == 2 || RuleKind == 3 ? 4 : 3, c, out) != IDOK)
        return TRUE;
    int i = out.index - 1;
    if (i < 0)
        i = -2;
    const int selected = SelectedEntry;
    // InsertLexiconWord writes to the entry at SelectedEntry, so the selection is lent to it for
    // the call.
    SelectedEntry = p;
    InsertLexiconWord(c, i, FALSE, FALSE);
    SelectedEntry = selected;
    // The entry keeps at least its category prefix from now on, so that its category can be read
    // without going back to the input entry.
    if (OutputFeatures[p].IsEmpty())
        OutputFeatures[p] = TransferCategoryPrefix(c);
    RefreshInputGrid();
    RefreshOutputGrid();
    return TRUE;
}

BOOL CRestructuringRuleDlg::AddComplexConcept(int p)
{
    if (p >= OutputCount)
        return FALSE;
    const int c = GetCategoryOfFeatures(OutputFeatures[p]);
    if (c < 1 || c > 3) {
        AfxMessageBox(u"You may only add complex concepts to nouns, verbs, and adjectives.");
        return FALSE;
    }
    OpenerResults out;
    if (PickTargetWord(*this, 4, c, out, 0, false) != IDOK)
        return TRUE;
    const int i = out.index - 1;
    // Further concepts are added behind a "/", so "A" becomes "A/B" and a second call makes it
    // "A/B/C". Nothing is taken out again here.
    if (i >= 0)
        OutputSourceWords[p] += u"/" + GetSenseLetter(c, i) + GetConceptName(c, i);
    RefreshOutputGrid();
    return TRUE;
}

BOOL CRestructuringRuleDlg::ToggleObligatory(int p)
{
    if (p >= OutputCount)
        return FALSE;
    const CString s = OutputSourceWords[p];
    if (s.IsEmpty() || (s[0] != u'&' && s[0] != u'%')) {
        AfxMessageBox(u"You may only tag optional constituents as obligatory.");
        return FALSE;
    }
    const char16_t mark = s[0] == u'&' ? u'%' : u'&';
    const CString w = s.Mid(1);
    OutputSourceWords[p] = CString(mark) + w;
    // An optional phrase or subordinate clause carries its mark on every
    // entry up to the boundary that closes it.
    const CString opening = w.Right(1);
    // The last character is compared instead of the whole text, so that an opening boundary behind
    // a move tag, such as "Move5!(", is recognised too. Words and other entries are finished once
    // their own mark has changed.
    if (opening != u"[" && opening != u"(")
        return TRUE;
    MarkOutputConstituent(OutputSourceWords, OutputCount, p, opening, u"&%", CString(mark));
    return TRUE;
}

// ---- Features ----------------------------------------------------------------------------

BOOL CRestructuringRuleDlg::EditFeatures(const CString& f, BOOL output, CString& result)
{
    const int c = GetCategoryOfFeatures(f);
    // Column 0 is for words, 1 for phrases and 2 for clauses. RuleKind 4, 7 and 9 have dialog
    // modes of their own that are the same for both structures; for the other kinds `output`
    // chooses the set.
    const int column = c < 9 ? 0 : c < 105 ? 1 : 2;
    static const int kind4[] = {28, 29, 30}, pronouns[] = {23, 5, 6}, inputModes[] = {19, 20, 21},
                     outputModes[] = {27, 10, 11};
    const int mode = RuleKind == 4 ? kind4[column]
        : RuleKind == 7 || RuleKind == 9 ? pronouns[column]
        : output ? outputModes[column] : inputModes[column];
    CWordFeaturesDlg picker(this);
    picker.Category = c;
    picker.Mode = mode;
    picker.FeatureText = f.Mid(2);
    picker.Document = Document;
    if (picker.DoModal() != IDOK)
        return FALSE;
    CString g = picker.FeatureText;
    // For these kinds the dialog's text is two characters longer than what is stored, and where
    // they sit depends on the column: a word loses its last two, a phrase its first and last, a
    // clause its first two. A word's "S,A,n," is thus stored as "S,A,".
    if (RuleKind == 7 || RuleKind == 9) {
        if (c < 9)
            g = g.Left(std::max(0, g.GetLength() - 2));
        else if (c < 105)
            g = g.GetLength() >= 2 ? g.Mid(1, g.GetLength() - 2) : CString();
        else
            g = g.Mid(2);
    }
    // A features text of commas alone sets nothing.
    if (output && g.SpanIncluding(u",") == g)
        g.Empty();
    result = g;
    return TRUE;
}

CString CRestructuringRuleDlg::MultiConceptList()
{
    CString list;
    // Builds one line for each input entry that lists several concepts, as words, category and
    // position: entry 3 holding "&A,B" in category 1 gives "A,B;1/3". An empty result means that
    // there is no such entry, which the callers use to decide whether a table makes sense.
    for (int i = 0; i < InputCount; ++i) {
        if (InputSourceWords[i].Find(u',') < 0)
            continue;
        CString position;
        position.Format(u"%d", i);
        list += WithoutMarker(InputSourceWords[i], u"*&^") + u";" + Decimal(GetCategoryOfFeatures(InputFeatures[i])) +
            u"/" + position + u"\r\n";
    }
    return list;
}

BOOL CRestructuringRuleDlg::OutputFeaturesOf(int p)
{
    if (p >= OutputCount)
        return FALSE;
    // A copy without features of its own shows its input entry's.
    CString f = OutputFeatures[p];
    if (f.IsEmpty()) {
        // The "Copy" test comes first because CopiedInputEntry would give 0, a real entry, for
        // most other words.
        const int n = OutputSourceWords[p].Left(4) == u"Copy" ? CopiedInputEntry(OutputSourceWords[p]) : -1;
        if (n >= 0 && n < InputCount)
            f = InputFeatures[n];
    }
    if (f.IsEmpty()) {
        RefuseArmedClick(NoFeaturesHere);
        return FALSE;
    }
    const CString list = MultiConceptList();
    if (!list.IsEmpty()) {
        const int answer = AfxMessageBox(u"At least one word in the input structure has multiple concepts listed.  Do "
                                         u"you want to set up a table so that you can specify different features for "
                                         u"different concepts?",
            MB_YESNOCANCEL);
        if (answer == IDCANCEL)
            return FALSE;
        if (answer == IDYES) {
            const CString own = OutputFeatures[p];
            CString table = own.Mid(2);
            if (EditTranslationTable(*this, 2, GetCategoryOfFeatures(own), list, table))
                OutputFeatures[p] = own.Left(2) + table;
            return TRUE;
        }
    }
    CString g;
    if (!EditFeatures(f, TRUE, g))
        return TRUE;
    // When the features were borrowed from the input entry, they are now stored with the copy
    // itself, and later edits start from the copy's own text.
    OutputFeatures[p] = f.Left(2) + g;
    return TRUE;
}

// ---- Add Word in the input -------------------------------------------------------------

int CRestructuringRuleDlg::OutputCounterpart(int i)
{
    // Finds the output entry that stands for input entry i, or -1 when the output isn't being
    // edited or has no such entry. InputInsertionPosition may stop at entries created in the
    // output, so these are stepped over here. Callers must test for -1 before they use the result
    // as an index.
    if (EditingOutput != 1)
        return -1;
    int counterpart = InputInsertionPosition(i);
    while (counterpart < OutputCount && OutputLink(counterpart) == 1)
        ++counterpart;
    return counterpart < OutputCount ? counterpart : -1;
}

BOOL CRestructuringRuleDlg::AddWordToInput(int i)
{
    if (i >= InputCount)
        return FALSE;
    const CString f = InputFeatures[i];
    const int c = GetCategoryOfFeatures(f);
    if (c > 8 || c < 1) {
        RefuseArmedClick(NoWordHere);
        return FALSE;
    }
    const int counterpart = OutputCounterpart(i);
    if (counterpart >= 0 && OutputTargetWords[counterpart].Find(u'^') >= 0 &&
        AfxMessageBox(u"Attention: You have a table of new translations for this word.  If you add another word to "
                      u"this word, that table will be erased, and you'll need to build it again.  If you want to add "
                      u"new entries to your table, then use the 'Add Words' button.  Do you want to erase the table "
                      u"and proceed?",
            MB_YESNO) != IDYES)
        return FALSE;
    const CString s = InputSourceWords[i];
    if (PendingOperation == OpAddSelectedConcept) {
        // The concept the person chose in the verse: its category digit, sense letter and name.
        if (ConceptToAdd.GetLength() < 2 || _wtoi(ConceptToAdd.Left(1).GetString()) != c) {
            AfxMessageBox(u"Please click on a word that is in the same syntactic category as the word you selected in "
                          u"the verse.");
            return FALSE;
        }
        ToggleConcept(i, f, ConceptToAdd.Mid(1), FALSE, counterpart);
        return TRUE;
    }
    // An entry shown as "0----" lists target words instead of concepts, so the list to change is
    // InputTargetWords and the source word stays untouched.
    const bool targetMode = WithoutMarker(s, u"*&^") == u"0----";
    if (targetMode && EditingOutput == 1 &&
        AfxMessageBox(u"Attention: if you add more target words to this entry, when this rule is executed, those "
                      u"target words will be replaced with the first target word in this list.  If you don't want the "
                      u"target words to be replaced with the first target word during execution, then you must add "
                      u"the target words while only the input structure is active.  Do you want to add more target "
                      u"words now while the output structure is active?",
            MB_YESNO) != IDYES)
        return FALSE;
    OpenerResults out;
    // Only a word that stands for any word of its category can take an example.
    if (PickTargetWord(*this, targetMode ? 3 : 4, c, out, WithoutMarker(s, u"*&^") == u"." ? 2 : 0) != IDOK ||
        out.index <= 0)
        return FALSE;
    const int k = out.index - 1;
    if (targetMode) {
        const CString w = GetTargetWordText(f, k);
        CString& list = InputTargetWords[i];
        CString rest;
        // Picking a word that is already listed takes it out, otherwise it is added at the end:
        // "A" with B picked becomes "A,B", and picking B again gives "A". An empty list would
        // become ",B", so a leading comma is dropped below.
        if (TakeOutOfCommaList(list, w, rest))
            list = rest;
        else
            list += u"," + w;
        if (list.Left(1) == u",")
            list = list.Mid(1);
        return TRUE;
    }
    ToggleConcept(i, f, GetSenseLetter(c, k) + GetConceptName(c, k), out.count != 0, counterpart);
    return TRUE;
}

// Adds concept `w` to the entry's list or takes it out if it is there, and keeps translation,
// trigger and output in step. The marker is split off first so that it doesn't hide the first
// concept from the comparison.
void CRestructuringRuleDlg::ToggleConcept(int i, const CString& f, const CString& w, BOOL bracketed, int counterpart)
{
    const CString s = InputSourceWords[i];
    CString marker, l = s;
    if (!l.IsEmpty() && CString(u"*&^").Find(l[0]) >= 0) {
        marker = l.Left(1);
        l = l.Mid(1);
    }
    // An entry in brackets is treated like ".", so the next concept replaces it instead of being
    // added behind it.
    if (l.Left(1) == u"(")
        l = u".";
    CString rest;
    int at = -1;
    if (!TakeOutOfCommaList(l, w, rest, &at)) {
        // A "." gives way to the concept: "&." with A becomes "&A", or "(&A)" when bracketed. A
        // real list gets the concept at its end, so "&A" becomes "&A,B", and its translation
        // stays, because that follows the first concept.
        InputSourceWords[i] = l == u"." ? (bracketed ? u"(" + marker + w + u")" : marker + w) : s + u"," + w;
        if (l == u".")
            InputTargetWords[i] = DefaultTranslation(f, w);
    } else {
        // An entry can't be left without a word, so taking out its last concept turns it back into
        // ".".
        if (rest.IsEmpty())
            rest = u".";
        InputSourceWords[i] = marker + rest;
        // Position 0 means that the first concept went, and the translation was that concept's.
        // Taking A out of "A,B" therefore sets the translation to B's default, while taking out B
        // changes nothing here.
        if (at == 0) {
            const CString old = InputTargetWords[i];
            InputTargetWords[i] = rest == u"." ? CString() : DefaultTranslation(f, rest);
            // The output follows only if it still had the same translation as the input, so one
            // that was chosen separately for the output survives.
            if (counterpart >= 0 && old.SpanExcluding(u",") == OutputTargetWords[counterpart].SpanExcluding(u","))
                OutputTargetWords[counterpart] = InputTargetWords[i];
            if (TriggerWordIndex > 0 && TriggerConcept(*this) == w)
                TriggerWordIndex = FindSourceConcept(SyntacticCategory, rest) + 1;
        }
    }
    if (counterpart >= 0) {
        RenameOutputCounterpart(OutputSourceWords[counterpart], InputSourceWords[i].Mid(1), InputSourceWords[i]);
        RefreshOutputGrid();
    }
}

CString CRestructuringRuleDlg::GetNounVerbContext(int i)
{
    if (i < 0 || i >= InputCount || InputFeatures[i].IsEmpty() || GetCategoryOfFeatures(InputFeatures[i]) != 1)
        return CString();
    // The role of the noun phrase the noun stands in (its second feature value) ...
    CString role;
    int depth = 0;
    // Walks back to the phrase that contains the noun. A ")" on the way means a finished phrase
    // beside it, and depth makes sure that this phrase's opening isn't taken for the noun's own.
    // Reaching "{" first means that the noun stands in no noun phrase, and there is no context.
    for (int e = i - 1; e >= 1; --e) {
        const CString w = WithoutMarker(InputSourceWords[e]);
        if (depth == 0 && GetCategoryOfFeatures(InputFeatures[e]) == 101) {
            const CString& f = InputFeatures[e];
            const int first = f.Find(u',');
            const int second = first < 0 ? -1 : f.Find(u',', first + 1);
            // The role is the text between the first and second comma: "n-S,A,N," gives "A".
            // Values that are empty, ".", "D" or longer than one character give no usable role,
            // and the result is empty.
            const CString value = first < 0 ? CString() : f.Mid(first + 1, second < 0 ? -1 : second - first - 1);
            if (value.IsEmpty() || value == u"." || value.GetLength() > 1 || value == u"D")
                return CString();
            role = value;
            break;
        }
        if (w == u"{")
            return CString();
        if (w == u")")
            ++depth;
        else if (w == u"(")
            --depth;
    }
    // ... and the verb of its clause, searched after it first.
    const auto verbAt = [this](int e) { return GetCategoryOfFeatures(InputFeatures[e]) == 2; };
    int verb = -1;
    depth = 0;
    // Verbs inside a subordinate clause belong to that clause, so "[" raises the depth and only
    // depth 0 is looked at.
    for (int e = i + 1; e < InputCount && verb < 0; ++e) {
        const CString w = WithoutMarker(InputSourceWords[e]);
        if (w == u"[")
            ++depth;
        else if (w == u"]")
            --depth;
        else if (depth == 0 && verbAt(e))
            verb = e;
    }
    depth = 0;
    // Runs only if no verb was found behind the noun. Going backwards the brackets change places:
    // "]" now enters a subordinate clause and "[" leaves it.
    for (int e = i - 1; e >= 1 && verb < 0; --e) {
        const CString w = WithoutMarker(InputSourceWords[e]);
        if (w == u"]")
            ++depth;
        else if (w == u"[")
            --depth;
        else if (depth == 0 && verbAt(e))
            verb = e;
    }
    // An entry with several concepts names no single verb, so it gives no context. Otherwise the
    // result is the role letter followed directly by the verb's entry.
    if (verb < 0 || InputSourceWords[verb].Find(u',') >= 0)
        return CString();
    return role + InputSourceWords[verb];
}

CString CRestructuringRuleDlg::BuildConceptPickerContext() const
{
    // Given to the picker apart, so that the current pair's stored text is
    // never left holding the picker's form of it.
    CString structure;
    // The selected entry's word is left out, but its separator and features stay. The text thus
    // keeps one line for each entry, and line numbers still agree with entry numbers.
    for (int e = 0; e < InputCount; ++e)
        structure += (e == SelectedEntry ? CString() : InputSourceWords[e]) + EntrySeparator + InputFeatures[e] + u"\r\n";
    return structure;
}

BOOL CRestructuringRuleDlg::AddWordsToInput(int i)
{
    if (i >= InputCount)
        return FALSE;
    const CString f = InputFeatures[i];
    const int c = GetCategoryOfFeatures(f);
    if (c >= 9 || c < 1) {
        AfxMessageBox(u"You can only add words to other words.  Please click on a word in the input structure.");
        return FALSE;
    }
    const CString s = InputSourceWords[i];
    const bool optional = s.Left(1) == u"&";
    const int counterpart = OutputCounterpart(i);
    // This has to be decided before the picker's result replaces the word, because it compares the
    // output's translation with the default for the old word. A table, or any other translation,
    // counts as the output's own.
    bool ownTarget = false;
    if (counterpart >= 0) {
        const CString& t = OutputTargetWords[counterpart];
        ownTarget = t.Find(u'^') >= 0 || t != DefaultTranslation(f, WithoutMarker(s, u"*&^"));
    }
    TextSearchRun = FALSE;
    const CString structure = BuildConceptPickerContext();
    CSelectConceptsDlg picker(this);
    picker.Category = c;
    picker.Document = Document;
    picker.SelectedConcepts = s;
    picker.StructureText = structure;
    picker.NounVerbContext = GetNounVerbContext(i);
    picker.StructureWordIndex = i;
    if (picker.DoModal() != IDOK)
        return TRUE;
    TextSearchRun = picker.SearchRun;
    CString list = picker.SelectedConcepts;
    if (list.Right(1) == u",")
        list = list.Left(list.GetLength() - 1);
    const CString word = (optional ? u"&" : u"") + list;
    InputSourceWords[i] = word;
    InputTargetWords[i] = DefaultTranslation(f, list);
    if (counterpart >= 0) {
        // A deleted entry and a translation chosen for the output stay as they are; only one that
        // was still the default takes the new default.
        if (OutputTargetWords[counterpart] != u"Delete" && !ownTarget)
            OutputTargetWords[counterpart] = InputTargetWords[i];
        RenameOutputCounterpart(OutputSourceWords[counterpart], list, word);
        // The selection still holds the input position from the click, so it is dropped before the
        // output is drawn again.
        SelectedEntry = -1;
        ClearOutputMarks();
        RefreshOutputGrid();
    }
    return TRUE;
}

// ---- Replace Pronoun with Noun -----------------------------------------------------------

void CRestructuringRuleDlg::OnReplacePronounWithNoun()
{
    // UpdateData overwrites the member with the new state of the check box, so the old one is
    // saved first in order to be put back if the person has nothing selected or leaves a picker.
    const BOOL before = ReplacePronounWithNoun;
    UpdateData(TRUE);
    if (SelectedEntry < 0 || SelectedEntry >= OutputCount) {
        AfxMessageBox(u"Please select the Noun or Pronoun that you want to change before checking this option.");
        ReplacePronounWithNoun = before;
        UpdateData(FALSE);
        return;
    }
    const int p = SelectedEntry;
    const int c = GetCategoryOfFeatures(OutputFeatures[p]);
    if (c == 1) {
        // The noun becomes a target-language pronoun; a person who leaves either
        // picker gets the noun back as it was.
        const CString word = OutputSourceWords[p], features = OutputFeatures[p], copied = CopiedFeatures[p],
                      target = OutputTargetWords[p];
        const int link = OutputLink(p);
        // Both pickers are answered before the structure is written, so leaving either one ends
        // here with the entry as it was and the check box back in its earlier state.
        auto restore = [&] {
            OutputSourceWords[p] = word;
            OutputFeatures[p] = features;
            CopiedFeatures[p] = copied;
            OutputTargetWords[p] = target;
            OutputLink(p) = link;
            ReplacePronounWithNoun = before;
            UpdateData(FALSE);
            RefreshOutputGrid();
        };
        int index = -1;
        // OK without a pronoun gives index -1 and asks again; the way out without a choice is to
        // leave the picker.
        while (index < 0) {
            OpenerResults out;
            if (PickTargetWord(*this, 3, 7, out, 0, false) != IDOK) {
                restore();
                return;
            }
            index = out.index - 1;
            if (index < 0)
                AfxMessageBox(u"You must specify a target language pronoun.");
        }
        CString pronounFeatures;
        // Features made up of commas alone, or none at all, are refused and the dialog opens
        // again.
        for (;;) {
            CWordFeaturesDlg picker(this);
            picker.Category = 7;
            picker.Mode = 19;
            picker.Document = Document;
            if (picker.DoModal() != IDOK) {
                restore();
                return;
            }
            pronounFeatures = picker.FeatureText;
            if (pronounFeatures.SpanIncluding(u",") != pronounFeatures)
                break;
            AfxMessageBox(u"You must specify the Group and Type features for this new pronoun.");
        }
        OutputSourceWords[p].Empty();
        CopiedFeatures[p].Empty();
        OutputFeatures[p] = u"p-" + pronounFeatures;
        // The pronoun is named by its EntryID, as every other target word.
        OutputTargetWords[p] = GetTargetWordText(u"p-", index);
        // Link -1 is neither created (1) nor an ordinary match (0). The entry still lines up with
        // its input entry in InputInsertionPosition and OutputCounterpart, which step over 1 only,
        // and DeleteOutputEntry tags it instead of removing it.
        OutputLink(p) = -1;
    } else if (c == 7) {
        // In this direction every pronoun in the output is turned into a noun, not just the
        // selected one. The noun gets only its category prefix and "-1" as target.
        for (int i = 0; i < OutputCount; ++i) {
            if (GetCategoryOfFeatures(OutputFeatures[i]) != 7)
                continue;
            OutputSourceWords[i].Empty();
            CopiedFeatures[i].Empty();
            OutputFeatures[i] = u"N-";
            OutputTargetWords[i] = u"-1";
            OutputLink(i) = -1;
        }
    }
    RefreshOutputGrid();
}
