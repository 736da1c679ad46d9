// The function buttons and keys of the view: New (a stem, a form, a feature,
// or words given a semantic domain), Edit (form rules, a feature's values,
// the domain names), Show Tags, and the Delete key on a stem, form or
// feature; with the new-constituent offer that follows a stem typed with one.
#include "views/Lexicon/TargetView.h"
#include "views/Lexicon/TargetViewColours.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "openers/WindowOpeners.h"
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "views/Lexicon/NewConstituentOffer.h"
#include "views/Lexicon/TriggerWordOffer.h"

namespace {

using TargetViewColours::kWhite;

}  // namespace

// The column on which a value is still to be chosen is turned into a feature number. Column 2
// holds feature 1, so the number is the column less one, the same offset OnGridCellChanged uses.
void CTargetView::ShowPendingFeatureMessage()
{
    CString message;
    message.Format(u"Before you edit the features, please select a value for the %s feature by clicking on the drop "
                   u"down arrow and then pushing the Enter key.",
        m_pDoc->GetFeatureName(m_category, m_pendingColumn - 1, TRUE, CString()).GetString());
    AfxMessageBox(message);
}

// Semantic Domains mode branches off before the prompt, since there the button assigns an existing
// domain instead of adding something typed. In the other modes the number of m_mode also serves as
// the prompt's Mode, so changing the enum values would change which prompt appears.
void CTargetView::OnNewStem()
{
    if (m_category > 8)
        return;
    if (m_mode == ModeSemanticDomains) {
        StartDomainAssignment();
        return;
    }
    if (m_mode == ModeFeatures && m_featureEditPending) {
        ShowPendingFeatureMessage();
        return;
    }
    CString text;
    const CString font = m_mode == ModeStems ? m_pDoc->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    if (!PromptForText(static_cast<int>(m_mode), font, text) || text.IsEmpty())
        return;
    switch (m_mode) {
    case ModeStems: AddNewStem(text); break;
    case ModeForms: AddNewForm(text); break;
    case ModeFeatures: AddNewFeature(text); break;
    default: break;
    }
}

// The entry is stored first and completed afterwards, so cancelling the deep form, the features
// and forms, or the domains has to delete it again through DeleteStemRow. That method also refills
// the grid, which is why those early returns skip the FillGrid at the end.
void CTargetView::AddNewStem(const CString& text)
{
    const int c = m_category;
    ScrollToExistingEntry(c, text);
    const int result = m_pDoc->AddTargetEntry(c, text, TRUE);
    if (result == CQM1Doc::TargetEntryFullOrCancelled || result == CQM1Doc::TargetEntryFailed)
        return;
    // One int carries several outcomes: a failure code, handled above, the index of a new entry,
    // or an encoded homograph that was declined. In the declined case n becomes the existing
    // entry, which skips the completion steps, but the rule offers below still run for it.
    const int declined = CQM1Doc::DeclinedHomographIndex(result);
    int n = result;
    if (declined >= 0) {
        n = declined;
    } else {
        const CString font = m_pDoc->GetTargetFontName(FALSE, CString());
        if (ShowsCitationForms(c)) {
            CString deep;
            if (!PromptForText(67, font, deep) || deep.IsEmpty()) {
                DeleteStemRow(n);
                return;
            }
            // The deep form is written as field 8 and read back as field 9, as in
            // ApplyFormCellChange. Memory receives it only if the read returns the same text, so
            // the lists do not run ahead of what was stored.
            m_pDoc->SetTargetEntryField(c, n, 8, deep);
            if (m_pDoc->GetTargetEntryField(c, n, 9) == deep)
                InsertDeepFormInMemory(n, deep);
        }
        if (!SettleEntryFeaturesAndForms(n, text)) {
            DeleteStemRow(n);
            return;
        }
        BOOL cancelled = FALSE;
        ChooseEntryDomains(n, cancelled);
        if (cancelled) {
            DeleteStemRow(n);
            return;
        }
        // The result is ignored on purpose of flow: cancelling the gloss dialog leaves the entry
        // in place with its gloss fields as they were, unlike the cancels above.
        EditEntryGloss(n);
    }
    if (m_grid.GetRows().GetCount() > 20)
        BringEntryIntoView(n);
    const CString request = NewConstituentRequest(text, c);
    if (!request.IsEmpty())
        OfferPhraseStructureRule(request);
    // The EntryID of entry n itself, whatever rows the grid shows.
    OfferStemToTriggerRules(text, m_pDoc->GetTargetEntryField(c, n, 5));
    FillGrid(c);
}

// Typed text has the shape stem^constituents, split at the first caret: "abc^NP" gives stem "abc"
// and constituents "NP", and text without a caret has no constituents. Both parts must match, so
// an equal stem with other constituents is passed over. It runs before the add, while the entry it
// looks for is still the earlier one.
void CTargetView::ScrollToExistingEntry(int category, const CString& text)
{
    const int caret = text.Find(u'^');
    const CString stem = caret < 0 ? text : text.Left(caret);
    const CString constituents = caret < 0 ? CString() : text.Mid(caret + 1);
    for (int e = 0; e < m_rowCount; ++e) {
        if (m_pDoc->GetTargetEntryField(category, e, 0) == stem &&
            m_pDoc->GetTargetEntryField(category, e, 4) == constituents) {
            // The row before the match is passed, so entry 7 gives 6. Entry 0 has no row before it
            // and gives 0.
            if (m_rowCount > 10)
                m_grid.GetRows().SetProp19(2, e > 0 ? e - 1 : 0);
            return;
        }
    }
}

// The document has to accept the name before the grid is touched, so a refused name leaves no
// stray column behind.
void CTargetView::AddNewForm(const CString& name)
{
    if (name.Find(u'\'') >= 0) {
        AfxMessageBox(u"Form names are not allowed to include single quotation marks (').  Please enter a new name.");
        return;
    }
    if (m_pDoc->AddLexicalFormName(m_category, name) <= 0)
        return;
    CDatatblColumns columns = m_grid.GetColumns();
    // Columns count from 0, so the old count is the index of the column about to be added.
    const long k = columns.GetCount();
    columns.SetCount(k + 1);
    CDatatblColumn column = columns.GetItem(k);
    column.SetProp20(1);
    column.SetProp6(135);
    column.SetHeading(name);
    column.SetProp7(100);
    column.SetWidth(150.0f);
    if (auto font = m_pDoc->CreateTargetOleFont())
        column.SetFont(*font);
    CNewWordGlossDlg dlg(this);
    dlg.Mode = 2;
    dlg.Document = m_pDoc;
    // The form already exists at this point. Cancelling this dialog only leaves its comment unset.
    if (dlg.DoModal() == IDOK)
        m_pDoc->SetLexicalFormComment(m_category, name, dlg.Comment, dlg.CommentFonts);
}

void CTargetView::AddNewFeature(const CString& name)
{
    // The name is checked now; the feature itself is added with its values
    // at the OK of their window, so that nothing of it is stored before.
    if (!m_pDoc->IsNewTargetFeatureName(m_category, name))
        return;
    m_grid.GetColumns().AppendFeatureColumn(name);
    // The grid is laid out again when that window closes.
    const int category = m_category;
    // The lambda holds category and name by reference, so it may be run only while Show is still
    // executing. The window's outcome comes back later, through OnFeatureValuesDlgMessage.
    CWindowOpeners::Show(OpenerWindow::FeatureValues, m_pFeatureValuesDlg, this, [&](OpenerInputs& in) {
        in.doc = m_pDoc;
        in.category = category;
        in.text = name;
    });
}

// Covers the three windows that this view opens through CWindowOpeners::Show. A further window
// opened that way needs its pointer added here to be asked as well.
BOOL CTargetView::ConfirmLeaving()
{
    return CWindowOpeners::ConfirmLeaving({m_pFeatureValuesDlg.get(), m_pEditFeatureValuesDlg.get(),
        m_pLexicalRulesDlg.get()});
}

// The columns are rebuilt whatever the outcome, because AddNewFeature put a provisional column in
// the grid before the window opened.
LRESULT CTargetView::OnFeatureValuesDlgMessage(WPARAM wParam, LPARAM)
{
    if (m_pFeatureValuesDlg)
        m_pFeatureValuesDlg->DestroyWindow();
    // After Cancel nothing of the new feature was stored, so its column goes.
    (void)wParam;
    SetupColumns(m_category);
    FillGrid(m_category);
    return 0;
}

LRESULT CTargetView::OnEditFeatureValuesDlgMessage(WPARAM wParam, LPARAM)
{
    if (m_pEditFeatureValuesDlg)
        m_pEditFeatureValuesDlg->DestroyWindow();
    // No provisional column was added for this window, so a result other than 1 leaves nothing in
    // the grid to undo.
    if (wParam == 1) {
        SetupColumns(m_category);
        FillGrid(m_category);
    }
    return 0;
}

LRESULT CTargetView::OnLexicalRulesDlgMessage(WPARAM, LPARAM)
{
    // New or renamed forms change the columns; changed form rules change
    // the forms the entries show.
    if (m_pLexicalRulesDlg) {
        // Both flags live in the dialog object and must be read before DestroyWindow below. When
        // both are set, the columns are laid out before the rows are filled into them.
        if (auto* rules = dynamic_cast<CLexicalRulesDlg*>(m_pLexicalRulesDlg->Window())) {
            if (rules->m_bFormNamesChanged)
                SetupColumns(m_category);
            if (rules->m_bLexiconChanged)
                FillGrid(m_category);
        }
        m_pLexicalRulesDlg->DestroyWindow();
    }
    m_pDoc->CurrentHelpTopic = 17;
    return 0;
}

// A press that finds m_assignButtonDown set only clears it and returns; the names dialog opens on
// a press that finds it clear. Once a domain is chosen, the clicks themselves are handled by
// AssignDomainByClick.
void CTargetView::StartDomainAssignment()
{
    if (m_assignButtonDown) {
        m_assignButtonDown = FALSE;
        return;
    }
    m_assignDomain.Empty();
    CSemanticDomainNamesDlg dlg(this);
    dlg.Mode = 3;
    dlg.Category = m_category;
    dlg.Document = m_pDoc;
    if (dlg.DoModal() != IDOK) {
        m_assignDomain.Empty();
        m_assigningDomain = FALSE;
        HighlightDomainStems(FALSE);
        m_assignButtonDown = FALSE;
        return;
    }
    m_assignDomain = dlg.Selection;
    // A closing bar is cut off, so "Farm|" becomes "Farm". The name is later compared as a whole
    // item of a comma-separated list, where the bar would prevent a match.
    if (m_assignDomain.Right(1) == u"|")
        m_assignDomain = m_assignDomain.Left(m_assignDomain.GetLength() - 1);
    if (m_assignDomain.IsEmpty()) {
        m_assigningDomain = FALSE;
        m_btnNew.SetState(FALSE);
        HighlightDomainStems(FALSE);
        m_assignButtonDown = FALSE;
        return;
    }
    m_assigningDomain = TRUE;
    AfxMessageBox(u"You may now click on the stems that you want to assign to this semantic domain.");
    m_subsetActive = FALSE;
    FillGrid(m_category);
    m_btnNew.SetState(TRUE);
    HighlightDomainStems(TRUE);
    // Makes the first click handled by AssignDomainByClick set the New button's pressed state once
    // more.
    m_assignPressPending = TRUE;
    m_assignButtonDown = TRUE;
}

// Each list is wrapped in separators so that only whole items match: "Farm, House" becomes ",
// Farm, House,", in which ", House," is found. With on FALSE the same loop returns every stem to
// the normal colour. AssignDomainByClick uses the same two colours for single cells.
void CTargetView::HighlightDomainStems(BOOL on)
{
    const CString key = u", " + m_assignDomain + u",";
    const long normal = GridBackColour();
    CDatatblCells cells = m_grid.GetCells();
    for (int row = 0; row < m_rowCount; ++row) {
        long colour = normal;
        if (on && (u", " + GetRowEntryField(m_category, row, 8) + u",").Find(key) >= 0)
            colour = kWhite;
        cells.GetItem(row, 0).SetBackColor(colour);
    }
}

void CTargetView::OnGridEvent4()
{
    // The test for an empty domain matters: the key would then be ", ,", which is also what an
    // entry without domains yields, so all such entries would turn white.
    if (m_mode == ModeSemanticDomains && !m_assignDomain.IsEmpty())
        HighlightDomainStems(TRUE);
}

void CTargetView::OnEdit()
{
    if (m_category > 8)
        return;
    switch (m_mode) {
    case ModeStems:
        SearchEntries();
        break;
    case ModeForms: {
        if (m_pDoc->GetLexicalFormCount(m_category, CString()) == 0) {
            AfxMessageBox(u"Before you can enter any form rules, you must first add at least one new form for this "
                          u"syntactic category.");
            return;
        }
        const int category = m_category;
        CWindowOpeners::Show(OpenerWindow::LexicalRules, m_pLexicalRulesDlg, this, [&](OpenerInputs& in) {
            in.doc = m_pDoc;
            in.category = category;
            in.mode = 1;
        });
        break;
    }
    case ModeFeatures: {
        if (m_featureEditPending) {
            ShowPendingFeatureMessage();
            return;
        }
        if (m_pDoc->GetFeatureCount(m_category, TRUE, CString()) == 0) {
            AfxMessageBox(u"Before you can edit any features, you must first add at least one new feature for this "
                          u"syntactic category.");
            return;
        }
        const int category = m_category;
        CWindowOpeners::Show(OpenerWindow::EditFeatureValues, m_pEditFeatureValuesDlg, this,
            [&](OpenerInputs& in) {
                in.doc = m_pDoc;
                in.category = category;
            });
        break;
    }
    case ModeSemanticDomains: {
        CSemanticDomainNamesDlg dlg(this);
        dlg.Mode = 1;
        dlg.Category = m_category;
        dlg.Document = m_pDoc;
        dlg.DoModal();
        // Changed is checked whatever way the dialog was closed, so the grid also follows changes
        // made before a Cancel.
        if (dlg.Changed) {
            m_subsetActive = FALSE;
            FillGrid(m_category);
            ResetAssignState(m_category);
        }
        break;
    }
    }
}

// Looks for the text, case-sensitively, in the glosses, comments and sample sentences. Cancelling
// the prompt returns before anything is reset, so an earlier subset stays. The flags are indexed
// by entry, not by grid row, so while a subset is active a row must be translated with EntryOfRow
// before it is used as an entry.
void CTargetView::SearchEntries()
{
    CString text;
    if (!PromptForText(32, u"Arial", text))
        return;
    const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
    if (!lists)
        return;
    m_subsetActive = FALSE;
    m_subsetFlags.fill(0);
    int count = 0;
    // Entries past the subset's capacity cannot be flagged.
    const int entries = std::min(lists->Count, SubsetCapacity);
    for (int i = 0; i < entries && lists->HasSlot(i); ++i) {
        if (lists->Glosses.GetAt(i).Find(text) >= 0 || lists->Comments.GetAt(i).Find(text) >= 0 ||
            lists->SampleSentences.GetAt(i).Find(text) >= 0) {
            m_subsetFlags[static_cast<std::size_t>(i)] = 1;
            ++count;
        }
    }
    // An empty text matches every entry: no subset is made.
    m_subsetActive = !text.IsEmpty();
    // With 3 matches among 200 entries this is 3; a text that matches nothing gives 0 rows, not
    // the full list.
    m_rowCount = m_subsetActive ? count : lists->Count;
    FillGrid(m_category);
}

// The tag setting picks which stored width is asked for, 4 or 2, while the glosses use 1 either
// way. m_settingUpColumns stays set until the form group has been applied again, so any early
// return added in between would have to clear it.
void CTargetView::OnShowTags()
{
    UpdateData(TRUE);
    const int v = m_showTags ? 4 : 2;
    m_settingUpColumns = TRUE;
    CDatatblColumns columns = m_grid.GetColumns();
    columns.GetItem(0).SetWidth(
        static_cast<float>(m_pDoc->GetColumnWidth(m_category, v, columns.GetItem(0).GetHeading())));
    columns.GetItem(1).SetWidth(static_cast<float>(m_pDoc->GetColumnWidth(m_category, 1, u"Glosses")));
    const long count = columns.GetCount();
    for (long k = 2; k < count; ++k)
        columns.GetItem(k).SetWidth(
            static_cast<float>(m_pDoc->GetColumnWidth(m_category, v, columns.GetItem(k).GetHeading())));
    FillGrid(m_category);
    // The stored widths bring back columns the selected form group hides.
    OnSelchangeFormGroup();
    m_settingUpColumns = FALSE;
}

void CTargetView::OnKeyDownGrid(short* keyCode, short /*shift*/)
{
    if (!keyCode || *keyCode != 46)
        return;
    // A morpheme list's rows live in the rules that insert them, not in
    // the lexicon: nothing there is deleted from here.
    if (m_category > 8)
        return;
    CDatatblCurrentCell current = m_grid.GetCurrentCell();
    switch (m_mode) {
    case ModeStems: {
        // DeleteStemRow takes an entry index and is given the row number below. The two agree only
        // when no subset is shown.
        if (m_subsetActive) {
            AfxMessageBox(u"You can't delete stems when you're looking at a subset of the entries.");
            return;
        }
        const long row = current.GetRow();
        if (row < 0 || row >= m_rowCount)
            return;
        CString text = GetRowEntryField(m_category, static_cast<int>(row), 0);
        CString constituents = GetRowEntryField(m_category, static_cast<int>(row), 4);
        // The bracketed part is dropped for the prompt only: "NP[x]" is shown as "NP". The text
        // that comes back is not used, since the row alone decides what is deleted.
        const int bracket = constituents.Find(u'[');
        if (bracket >= 0)
            constituents = constituents.Left(bracket);
        if (!constituents.IsEmpty())
            text += u" " + constituents;
        if (PromptForText(4, m_pDoc->GetTargetFontName(FALSE, CString()), text))
            DeleteStemRow(static_cast<int>(row));
        break;
    }
    case ModeForms:
    case ModeFeatures: {
        const long column = current.GetColumn();
        if (column < 2) {
            AfxMessageBox(m_mode == ModeForms ? u"You must select a Form column to delete."
                                              : u"You must select a Feature column to delete.");
            return;
        }
        CString name = m_grid.GetColumns().GetItem(column).GetHeading();
        if (!PromptForText(m_mode == ModeForms ? 5 : 6, u"Arial", name))
            return;
        // PromptForText overwrote name with the dialog's text, so the heading is read again;
        // otherwise an edited prompt could delete a different form or feature.
        name = m_grid.GetColumns().GetItem(column).GetHeading();
        if (m_mode == ModeForms) {
            m_pDoc->DeleteLexicalForm(m_category, name);
        } else {
            m_pDoc->ShowWaitCursor();
            m_pDoc->DeleteTargetFeature(m_category, name);
        }
        SetupColumns(m_category);
        FillGrid(m_category);
        // The wait cursor set before the deletion is kept through the refill, the arrow returning
        // only here.
        if (m_mode == ModeFeatures)
            m_pDoc->ShowArrowCursor();
        break;
    }
    default:
        break;
    }
}

// The scroll position is saved first because the grid is laid out and filled again. If the
// deletion leaves it past the end, it moves back one: with 12 rows and position 11, 11 rows remain
// and 10 is restored.
void CTargetView::DeleteStemRow(int entry)
{
    long top = m_grid.GetRows().GetProp19(2);
    m_pDoc->DeleteTargetEntry(m_category, entry);
    SetupColumns(m_category);
    FillGrid(m_category);
    if (top >= m_grid.GetRows().GetCount())
        --top;
    if (top > 0)
        m_grid.GetRows().SetProp19(2, top);
}

void CTargetView::OfferStemToTriggerRules(const CString& stemText, const CString& newEntryId)
{
    // The leading :: is required: inside the class the member of the same name hides the free
    // function, and the call would not compile.
    if (m_pDoc)
        ::OfferStemToTriggerRules(*m_pDoc, this, m_category, stemText, newEntryId);
}

void CTargetView::OfferPhraseStructureRule(const CString& request)
{
    if (m_pDoc && !request.IsEmpty())
        OfferNewConstituentToPhraseRule(*m_pDoc, this, request);
}
