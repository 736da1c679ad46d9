// New target stems from the view and the deletion of the current stem.
#include "views/SourceAndTarget/SourceAndTargetView.h"

#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "document/QM1Doc.h"
#include "lexicon/NewEntryFields.h"
#include "views/Lexicon/NewConstituentOffer.h"
#include "views/Lexicon/TriggerWordOffer.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

// Adds stems to the target lexicon of the current category, one at a time or as a set, and removes
// them again. AddNewStem is the common path: the button handler calls it with FALSE, and
// EnterStemOfSet calls it with TRUE while a set is being entered. The entry is created first and
// then filled in by further prompts, so giving up on its features or domains takes it out again
// through RemoveTargetStem. The entry index doubles as the row in the stems grid, so the grid is
// refilled after entries change.
BOOL CSourceAndTargetView::PromptForStem(int mode, CString& text)
{
    return CNewWordDlg::Ask(this, Document, mode, Document->GetTargetFontName(FALSE, CString()), text, BaseCategory());
}

void CSourceAndTargetView::ShowStemRow(int entry)
{
    float l = 0, t = 0, r = 0, b = 0;
    const long rows = StemsGrid.GetRows().GetCount();
    // Scrolls only when GetRect fails for the entry's cell. The value set is one less than the
    // entry and stays within the rows: of 20 rows, entry 7 gives 6, entry 0 gives 0 and entry 25
    // gives 18.
    if (rows > 0 && !StemsGrid.GetCells().GetItem(entry, 1).GetRect(0, &l, &t, &r, &b))
        StemsGrid.GetRows().SetProp19(2, std::max(1L, std::min(static_cast<long>(entry), rows - 1)) - 1);
}

void CSourceAndTargetView::OnNewTargetStem() { AddNewStem(FALSE); }

void CSourceAndTargetView::OfferNewConstituent(const CString& record)
{
    if (Document && !record.IsEmpty())
        OfferNewConstituentToPhraseRule(*Document, this, record);
}

void CSourceAndTargetView::OfferStemToTriggerRules(const CString& typedText, const CString& newEntryId)
{
    // The leading :: is needed: without it the lookup stops at this member, which takes other
    // arguments.
    if (Document)
        ::OfferStemToTriggerRules(*Document, this, BaseCategory(), typedText, newEntryId);
}

void CSourceAndTargetView::AddNewStem(BOOL ofSet)
{
    const int c = BaseCategory();
    if (c < 1 || c > 8)
        return;
    CString text;
    if (!PromptForStem(1, text))
        return;
    UpdateData(TRUE);
    if (text.IsEmpty())
        return;
    // Copied before the entry is added, because the refreshes below work on the mappings and the
    // highlight is restored from this copy.
    const CString oldHighlight = SelectedConceptRow >= 0 ? SelectedMappings : CString();
    const int result = Document->AddTargetEntry(c, text, TRUE);
    if (result == CQM1Doc::TargetEntryFullOrCancelled || result == CQM1Doc::TargetEntryFailed)
        return;
    // A declined homograph gives the entry that was there already.
    const int declined = CQM1Doc::DeclinedHomographIndex(result);
    if (declined >= 0) {
        ShowStemRow(declined);
        return;
    }
    const int i = result;
    // The features chosen for the set go in before the grid is refilled, and the feature prompt
    // below is told to skip them.
    if (ofSet)
        Document->SetTargetEntryField(c, i, 3, StemSetFeatures);
    RefreshMappingsColumn();
    ShowStemRow(i);
    FillStemsGrid(CurrentCategory);
    HighlightStemList(oldHighlight, TRUE);
    if (SelectedConceptRow >= 0)
        HighlightConceptMappings(CurrentCategory, SelectedConceptRow, FALSE);
    // A set's features were chosen once when it began.
    if (!AskNewEntryFeaturesAndForms(*Document, this, c, i, text, Document->GetTargetFontName(FALSE, CString()), !ofSet,
            [this] { FillStemsGrid(CurrentCategory); }) ||
        !AskNewEntryDomains(*Document, this, c, i)) {
        RemoveTargetStem(i);
        return;
    }
    CNewWordGlossDlg gloss(this);
    PresetEntryGloss(gloss, *Document, c, -1);
    // In a set the gloss starts with the chosen concept's name (nothing when the click released it).
    if (ofSet && SelectedConceptRow >= 0)
        gloss.Gloss = u"  " + CellValue(ConceptsGrid, SelectedConceptRow, 0);
    // Cancelling here only leaves the gloss unset; the stem itself stays.
    if (gloss.DoModal() == IDOK)
        StoreEntryGloss(*Document, c, i, gloss);
    ShowStemRow(i);
    // A stem typed with a new constituent offers it to the phrase's first rule.
    OfferNewConstituent(CMappingsDlg::NewConstituentRequest(text, c));
    // A homograph named as a trigger word: its rules may take the new stem too.
    OfferStemToTriggerRules(text, Document->GetTargetEntryField(c, i, 5));
    FillStemsGrid(CurrentCategory);
    // Passes the new row to the grid's own click handler, as if the user had clicked the stem.
    if (ofSet)
        OnCellClickGrid1001(1, i, 0, 0, nullptr);
}

CString CSourceAndTargetView::CellValue(CDatatbl& grid, long row, long column)
{
    CString text;
    CDatatblValue value = grid.GetCells().GetItem(row, column).GetValue();
    value.ToString(text);
    return text;
}

void CSourceAndTargetView::OnEnterASetOfTargetStems()
{
    // Emptied both on starting and on finishing, so features of one set never carry over to the
    // next.
    StemSetFeatures.Empty();
    if (EnteringStemSet) {
        SetDlgItemText(IDC_ST_ENTER_STEM_SET, u"Enter a Set of Target Stems");
        // Cleared before the click handler is called, so that the handler already finds set entry
        // switched off.
        EnteringStemSet = FALSE;
        // Releases the concept the last click chose.
        OnCellClickGrid1000(1, ClickedRow, 0, 0, nullptr);
        Document->CurrentHelpTopic = 50;
        return;
    }
    const int c = BaseCategory();
    // A category without features goes straight into set entry. Cancelling the dialog leaves the
    // mode and the button text as they were.
    if (Document->GetFeatureCount(c, TRUE, CString()) > 0) {
        if (!CMappingsDlg::RunStemFeatures(*Document, this, 1, c, -1, CString(), &StemSetFeatures))
            return;
    }
    EnteringStemSet = TRUE;
    SetDlgItemText(IDC_ST_ENTER_STEM_SET, u"Finished Entering Set");
    AfxMessageBox(u"You may now click on a source concept, and you'll be prompted to enter your target language "
                  u"equivalent.  You may repeat this process many times.  After you've finished entering your set of "
                  u"target words, you should click the 'Finished Entering Set' button.",
        MB_OK);
    Document->CurrentHelpTopic = 52;
}

void CSourceAndTargetView::EnterStemOfSet()
{
    // The prompts that follow must not open under the concept's tips.
    if (MappingsTipShown)
        HideMappedStemsInformation();
    if (ConceptTipShown)
        HideConceptInformation();
    AddNewStem(TRUE);
}

void CSourceAndTargetView::RemoveTargetStem(int entry)
{
    const int c = BaseCategory();
    Document->DeleteTargetEntry(c, entry);
    FillStemsGrid(CurrentCategory);
    RefreshMappingsColumn();
    // The count is read after the refill. Removing entry 9 of 10 leaves 9 rows, so row 8 becomes
    // current; an emptied list gets no current cell.
    if (StemRowCount > 0) {
        StemsGrid.GetCurrentCell().SetRow(std::min(entry, StemRowCount - 1));
        StemsGrid.GetCurrentCell().SetColumn(0);
    }
}

void CSourceAndTargetView::DeleteCurrentTargetStem()
{
    ResetSelectedConcept();
    const long r = StemsGrid.GetCurrentCell().GetRow();
    if (r < 0 || r >= StemRowCount)
        return;
    // The stem's text is handed to the prompt, and nothing is deleted unless the prompt is
    // accepted.
    CString text = GetStemField(CurrentCategory, static_cast<int>(r), 0);
    if (!PromptForStem(4, text))
        return;
    RemoveTargetStem(static_cast<int>(r));
    StemsGrid.GetRows().SetProp19(2, std::max(0L, r - 1));
}
