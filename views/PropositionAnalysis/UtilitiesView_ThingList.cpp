// The thing list numbers the things a verse talks about, so that every
// mention of one thing carries the same index in its label; and the smaller
// commands beside the structure edits.
#include "docshared/AccessCode.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "resources/FrameIds.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

void CUtilitiesView::OnThingList()
{
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    const int slots = std::min<int>(kThingSlots, static_cast<int>(d.TranslationNounBuffer.GetSize()) - 1);
    // The list and the labels are stored with the verse: numbering that
    // changes them is an edit to be saved (or asked about on leaving).
    std::vector<CString> listBefore;
    for (int i = 0; i < d.TranslationNounBuffer.GetSize(); ++i)
        listBefore.push_back(d.TranslationNounBuffer.GetAt(i));
    BOOL relabelled = FALSE;
    if (!AppendTextMode)
        for (int i = 0; i < d.TranslationNounBuffer.GetSize(); ++i)
            d.TranslationNounBuffer.SetAt(i, CString());
    for (int i = 0; i < WordCount; ++i) {
        const CString label = d.TranslationFeatures.GetAt(i);
        if (d.GetLabelCategory(label) != 1)
            continue;
        const CString key = d.GetLabelLetter(label, 1, 1) + d.TranslationSourceWords.GetAt(i);
        int found = -1, empty = -1;
        for (int slot = 1; slot <= slots && found < 0; ++slot) {
            if (d.TranslationNounBuffer.GetAt(slot) == key)
                found = slot;
            else if (empty < 0 && d.TranslationNounBuffer.GetAt(slot).IsEmpty())
                empty = slot;
        }
        if (found < 0 && empty > 0) {
            d.TranslationNounBuffer.SetAt(empty, key);
            found = empty;
        }
        if (found > 0) {
            const CString numbered = label.Left(4) + ThingSlotLabel(found) + label.Mid(5);
            relabelled = relabelled || numbered != label;
            d.TranslationFeatures.SetAt(i, numbered);
        }
    }
    for (int i = 0; i < d.TranslationNounBuffer.GetSize() && !relabelled; ++i)
        relabelled = d.TranslationNounBuffer.GetAt(i) != listBefore[static_cast<std::size_t>(i)];
    if (relabelled)
        VerseEdited = TRUE;
    ClearTraceWordColors();
    LayOutVerse(WordCount);
    ResetVerseGridRows();
    FillThingListGrid();
}

void CUtilitiesView::OnClickThingListGrid(short, long row, long, long, long*)
{
    ThingListRow = static_cast<int>(row) + 1;
    EditMode = 27;
    ResetButtonStates();
    ClearTraceWordColors();
    LayOutVerse(WordCount);
    ResetVerseGridRows();
    // The verse is marked edited when a noun is put into the slot, not by
    // the choice of a slot alone.
}

void CUtilitiesView::OnKeyDownThingListGrid(short* keyCode, short)
{
    if (!keyCode || *keyCode != VK_DELETE || !Document)
        return;
    // The emptied place is stored with the verse, so it must be saved.
    if (ThingListRow >= 0 && ThingListRow < Document->TranslationNounBuffer.GetSize() &&
        !Document->TranslationNounBuffer.GetAt(ThingListRow).IsEmpty()) {
        Document->TranslationNounBuffer.SetAt(ThingListRow, CString());
        VerseEdited = TRUE;
    }
    FillThingListGrid();
}

void CUtilitiesView::OnRecordReferencesInRules() { UpdateData(TRUE); }

void CUtilitiesView::OnClearReferencesInRules()
{
    CWaitCursor wait;
    Document->ClearReferencesOfAllRules(FALSE);
}

void CUtilitiesView::OnSearchGrammar()
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = 1;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SearchGrammar, in, out, nullptr);
}

void CUtilitiesView::OnGenerator()
{
    // Asked before the project goes back to the person's own: an editor
    // kept, or a verse that could not be saved, keeps the view on the
    // Analyzer. Answered here, leaving asks nothing more.
    if (!ConfirmLeaving() || !ConfirmLeavingVerse()) {
        GeneratorAnalyzerChoice = 1;
        UpdateData(FALSE);
        return;
    }
    VerseEdited = FALSE;
    GeneratorAnalyzerChoice = 0;
    UpdateData(FALSE);
    for (int id : {IDC_PA_GENERATOR, IDC_PA_ANALYZER})
        if (CWnd* radio = GetDlgItem(id))
            RepaintNow(*radio);
    ReloadProject();
    if (CWnd* frame = GetParentFrame())
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
}

void CUtilitiesView::OnAccessCodeClicked()
{
    CString typed;
    const int answer = AskForMaintainerAccessCode(Document, &typed);
    if (answer < 0)
        return;
    if (answer == 1) {
        EnteredAccessCode = typed;
        AfxMessageBox(u"That's the correct password.  When you change a concept's sense or features, the diagnostic "
                      u"messages will be displayed.");
    } else {
        EnteredAccessCode.Empty();
        AfxMessageBox(u"That's not the correct password.");
    }
}
