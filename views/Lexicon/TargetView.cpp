/*
 * Sets up the target lexicon form and steers it: button, combo and grid events arrive through the
 * two maps, and most of them end in the same pair of calls, SetupColumns and then FillGrid. The
 * mode and the category decide together what the grid shows, and SwitchMode and
 * OnSelchangeCategory change one each. OnInitialUpdate stores the document pointer that layout,
 * fonts and mode changes rely on. The setup dialog is modeless and reports back by messages, whose
 * handlers compare its settings with the copies kept in the view to decide how much to reload.
 */
#include "views/Lexicon/TargetView.h"
#include "views/Lexicon/LetterJump.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "docshared/LexiconSetupDlg.h"
#include "openers/WindowOpeners.h"
#include "views/Lexicon/TargetViewIds.h"

IMPLEMENT_DYNCREATE(CTargetView, CFormView)

BEGIN_MESSAGE_MAP(CTargetView, CFormView)
    ON_BN_CLICKED(IDC_TG_STEMS, &CTargetView::OnStems)
    ON_BN_CLICKED(IDC_TG_FORMS, &CTargetView::OnForms)
    ON_BN_CLICKED(IDC_TG_FEATURES, &CTargetView::OnFeatures)
    ON_BN_CLICKED(IDC_TG_SEMANTIC_DOMAINS, &CTargetView::OnSemanticDomains)
    ON_CBN_SELCHANGE(IDC_TG_CATEGORY, &CTargetView::OnSelchangeCategory)
    ON_BN_CLICKED(IDC_TG_SETUP, &CTargetView::OnSetup)
    ON_MESSAGE(CLexiconSetupDlg::CloseMessage, &CTargetView::OnLexiconSetupDlgMessage)
    ON_MESSAGE(CLexiconSetupDlg::ApplyMessage, &CTargetView::OnLexiconSetupApply)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CTargetView::OnIdleUpdateCmdUI)
    ON_CBN_SELCHANGE(IDC_TG_LETTER, &CTargetView::OnSelchangeCombo1948)
    ON_WM_MOUSEWHEEL()
    ON_WM_DRAWITEM()
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(IDC_TG_NEW, &CTargetView::OnNewStem)
    ON_BN_CLICKED(IDC_TG_EDIT, &CTargetView::OnEdit)
    ON_BN_CLICKED(IDC_TG_SHOW_TAGS, &CTargetView::OnShowTags)
    ON_BN_CLICKED(IDC_TG_SUBSET, &CTargetView::OnSubset)
    ON_BN_CLICKED(IDC_TG_DEFINE_GROUPS, &CTargetView::OnDefineGroupsOfForms)
    ON_CBN_SELCHANGE(IDC_TG_FORM_GROUP, &CTargetView::OnSelchangeFormGroup)
    ON_STN_CLICKED(IDC_TG_EXPORT_TRIGGER, &CTargetView::OnHiddenExport)
    ON_MESSAGE(WM_USER + 13, &CTargetView::OnEditFeatureValuesDlgMessage)
    ON_MESSAGE(WM_USER + 14, &CTargetView::OnFeatureValuesDlgMessage)
    ON_MESSAGE(WM_USER + 15, &CTargetView::OnLexicalRulesDlgMessage)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CTargetView, CFormView)
    ON_EVENT(CTargetView, IDC_TG_GRID, 11, OnGridColumnResized, VTS_I4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 41, OnGridScrollToTop, VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 42, OnGridScrollUp, VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 43, OnGridScrollDown, VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 44, OnGridScrollByPercent, VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 45, OnGridScrollRefresh, VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 46, OnGridScrollToEnd, VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 6, OnGridCellChanged, VTS_I4 VTS_I4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 22, OnGridEvent22, VTS_I4 VTS_I4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 38, OnGridBeforeEdit, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 53, OnGridEvent53, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 50, OnGridEvent50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, 51, OnGridDblClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, -602, OnKeyDownGrid, VTS_PI2 VTS_I2)
    ON_EVENT(CTargetView, IDC_TG_GRID, 4, OnGridEvent4, VTS_NONE)
    ON_EVENT(CTargetView, IDC_TG_GRID, 54, OnGridEvent54, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTargetView, IDC_TG_GRID, -606, OnMouseMoveGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

// The order carries meaning: a name's place plus one is its category number, so "Nouns" at index 0
// is category 1 and "Particles" at index 7 is category 8. Moving a name would make the combo pick
// another category's words.
constexpr LPCTSTR kCategoryNames[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
    u"Conjunctions", u"Phrasals", u"Particles"};

// What each mode shows on its buttons.
struct ModeLook {
    TargetViewMode mode;
    int button;
    LPCTSTR newCaption, editCaption, subsetCaption;
    BOOL showTags, setup;
    int helpTopic;
};
// SwitchMode takes captions, visible controls and help topic from here. No row has both showTags
// and setup set, which lets the two controls share one place in the narrow layout of LayoutTopRow.
constexpr ModeLook kModes[] = {
    {ModeStems, IDC_TG_STEMS, u"New Stem", u"Search", u"Text Subset", FALSE, TRUE, 15},
    {ModeForms, IDC_TG_FORMS, u"New Form", u"Form Rules", u"Export to File", TRUE, FALSE, 17},
    {ModeFeatures, IDC_TG_FEATURES, u"New Feature", u"Edit a Feature", u"Subset", FALSE, TRUE, 16},
    {ModeSemanticDomains, IDC_TG_SEMANTIC_DOMAINS, u"Assign Words", u"Edit Domains", u"View Domains", FALSE, TRUE,
        32},
};

const ModeLook& LookOf(TargetViewMode mode)
{
    for (const ModeLook& look : kModes)
        if (look.mode == mode)
            return look;
    // A mode without a row gets the Stems row, so the reference returned is valid for every
    // argument.
    return kModes[0];
}

}  // namespace

CTargetView::CTargetView() : CFormView(IDD_TARGET_FORM)
{
    // A failed allocation is reported and swallowed here, so the view is still constructed, but
    // then without the 75 slots.
    try {
        m_featureValues.SetSize(75);
    } catch (const CMemoryException&) {
        AfxMessageBox(u"Memory exception for feature array.");
    }
    // Just the object is made here; OnSetup creates its window. Whether the dialog is open is
    // therefore told by GetSafeHwnd, not by the pointer.
    m_pLexiconSetupDlg = std::make_unique<CLexiconSetupDlg>(this);
}

CTargetView::~CTargetView()
{
    // Open editors close as they do themselves, so that their results are kept.
    for (auto* slot : {&m_pFeatureValuesDlg, &m_pEditFeatureValuesDlg, &m_pLexicalRulesDlg})
        if (*slot)
            (*slot)->DestroyWindow();
    // The window has to go while its C++ object still exists; the unique_ptr deletes that object
    // after this body has run.
    if (m_pLexiconSetupDlg && m_pLexiconSetupDlg->GetSafeHwnd())
        m_pLexiconSetupDlg->DestroyWindow();
}

void CTargetView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TG_GRID, m_grid);
    DDX_Control(pDX, IDC_TG_CATEGORY, m_comboCategory);
    DDX_Control(pDX, IDC_TG_FORM_GROUP, m_comboFormGroup);
    DDX_Control(pDX, IDC_TG_LETTER, m_comboLetter);
    DDX_Control(pDX, IDC_TG_STEMS, m_btnStems);
    DDX_Control(pDX, IDC_TG_FORMS, m_btnForms);
    DDX_Control(pDX, IDC_TG_FEATURES, m_btnFeatures);
    DDX_Control(pDX, IDC_TG_SEMANTIC_DOMAINS, m_btnSemanticDomains);
    DDX_Control(pDX, IDC_TG_NEW, m_btnNew);
    DDX_Control(pDX, IDC_TG_EDIT, m_btnEdit);
    DDX_Control(pDX, IDC_TG_SUBSET, m_btnSubset);
    // UpdateData(TRUE) reads the combo picks into these members and UpdateData(FALSE) writes the
    // members back. A member that is out of date at a write puts an old selection back on the
    // screen. An index of -1 means nothing is selected.
    DDX_CBIndex(pDX, IDC_TG_CATEGORY, m_categoryIndex);
    DDX_CBIndex(pDX, IDC_TG_FORM_GROUP, m_formGroupIndex);
    DDX_CBIndex(pDX, IDC_TG_LETTER, m_letterIndex);
    DDX_Check(pDX, IDC_TG_SHOW_TAGS, m_showTags);
}

void CTargetView::OnInitialUpdate()
{
    // The base class runs the data exchange that attaches the control members to their windows, so
    // it must come before any use of the combos, buttons or grid.
    CFormView::OnInitialUpdate();
    m_pDoc = dynamic_cast<CQM1Doc*>(GetDocument());
    if (!m_pDoc)
        return;
    // These copies are what OnLexiconSetupDlgMessage later compares with the document to see which
    // settings were changed.
    m_showAudioColumn = m_pDoc->ShowColumnForAudioFiles;
    m_citationFlags = m_pDoc->ShowCitationForms;
    m_showRelatedStems = m_pDoc->GetStringProperty(15).Left(1) == u"1";
    m_rightToLeft = m_pDoc->RightToLeft;
    LayoutControls();

    m_comboCategory.ResetContent();
    for (LPCTSTR name : kCategoryNames)
        m_comboCategory.AddString(name);
    AddMorphemeListTitles();
    // The index counts from 0 and the category from 1, so both lines name the nouns and must
    // change together.
    m_categoryIndex = 0;
    m_category = 1;
    m_assignDomain.Empty();

    // The Stems look is set by hand because m_mode already starts as ModeStems: SwitchMode would
    // return before it reached the captions and the hidden controls.
    m_btnStems.SetState(TRUE);
    GetDlgItem(IDC_TG_SHOW_TAGS)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_TG_SETUP)->ShowWindow(SW_SHOW);
    m_btnSubset.SetWindowText(u"Text Subset");
    m_btnEdit.SetWindowText(u"Search");
    GetDlgItem(IDC_TG_DEFINE_GROUPS)->ShowWindow(SW_HIDE);
    m_comboFormGroup.ShowWindow(SW_HIDE);
    EnableModeCommands(ModeStems);
    UpdateData(FALSE);

    ApplyFontsAndColours();
    FillLetterCombo();

    // The box starts as a tiny placeholder without WS_VISIBLE, so it stays unseen until a pop-up
    // is laid out and shown.
    m_popupEdit.Create(ES_MULTILINE | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
    CHARFORMAT cf{};
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    // Character heights are in twips, twenty to the point: 200 gives 10 points, the size of the
    // Arial font made in ApplyFontsAndColours. With CFM_BOLD in the mask, effects of 0 switch bold
    // off.
    cf.yHeight = 200;
    cf.dwEffects = 0;
    const CString face = u"Arial";
    // The added 1 copies the terminating zero as well; for "Arial" that is six characters, well
    // within the fixed face name array.
    std::copy(face.GetString(), face.GetString() + face.GetLength() + 1, cf.szFaceName);
    m_popupEdit.SetDefaultCharFormat(cf);
    m_popupShown = FALSE;

    m_grid.GetColumns().GetItem(0).SetProp13(2);
    m_firstFill = TRUE;
    m_pDoc->CurrentHelpTopic = 15;
}

void CTargetView::SwitchMode(TargetViewMode mode)
{
    const ModeLook& look = LookOf(mode);
    // This stands before the early return because a click lets a push button up again: clicking
    // the button of the current mode has to push it back in.
    static_cast<CButton*>(GetDlgItem(look.button))->SetState(TRUE);
    if (m_mode == mode)
        return;
    for (const ModeLook& other : kModes)
        if (other.mode != mode)
            static_cast<CButton*>(GetDlgItem(other.button))->SetState(FALSE);
    m_btnNew.SetState(FALSE);
    m_btnNew.SetWindowText(look.newCaption);
    m_btnNew.EnableWindow(TRUE);
    m_btnEdit.SetWindowText(look.editCaption);
    m_btnEdit.ShowWindow(SW_SHOW);
    m_btnSubset.SetWindowText(look.subsetCaption);
    m_btnSubset.ShowWindow(SW_SHOW);
    EnableModeCommands(mode);
    // Forms and Features keep a subset made in the other of them or in Stems.
    const TargetViewMode previous = m_mode;
    // Going from Stems to Forms and on to Features keeps the subset. A step back to Stems, or one
    // into or out of Semantic Domains, ends it.
    const bool keepSubset = m_subsetActive &&
        ((mode == ModeForms && (previous == ModeStems || previous == ModeFeatures)) ||
            (mode == ModeFeatures && (previous == ModeStems || previous == ModeForms)));
    if (!keepSubset)
        m_subsetActive = FALSE;
    GetDlgItem(IDC_TG_SHOW_TAGS)->ShowWindow(look.showTags ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_TG_SETUP)->ShowWindow(look.setup ? SW_SHOW : SW_HIDE);
    // Groups of forms exist for categories 1 to 4, nouns to adverbs; for adpositions and later
    // ones the controls stay hidden even in Forms.
    const BOOL groups = mode == ModeForms && m_category >= 1 && m_category <= 4;
    GetDlgItem(IDC_TG_DEFINE_GROUPS)->ShowWindow(groups ? SW_SHOW : SW_HIDE);
    m_comboFormGroup.ShowWindow(groups ? SW_SHOW : SW_HIDE);
    // The mode is stored before the layout and fill below, since those calls are passed the
    // category at most and must find the new mode in the member.
    m_mode = mode;
    m_showTags = 0;
    m_pDoc->CurrentHelpTopic = look.helpTopic;
    if (mode == ModeSemanticDomains) {
        m_assignDomain.Empty();
        UpdateData(FALSE);
    }
    LayoutControls();
    SetupColumns(m_category);
    FillGrid(m_category);
}

void CTargetView::EnableModeCommands(TargetViewMode mode)
{
    // Every mode's commands are there.
    (void)mode;
    // Enabling is separate from showing: in Stems the group controls are enabled here yet remain
    // hidden by SwitchMode or OnInitialUpdate.
    m_btnSubset.EnableWindow(TRUE);
    m_btnEdit.EnableWindow(TRUE);
    GetDlgItem(IDC_TG_DEFINE_GROUPS)->EnableWindow(TRUE);
    m_comboFormGroup.EnableWindow(TRUE);
}

void CTargetView::OnStems() { SwitchMode(ModeStems); }
void CTargetView::OnForms() { SwitchMode(ModeForms); }
void CTargetView::OnFeatures() { SwitchMode(ModeFeatures); }
void CTargetView::OnSemanticDomains() { SwitchMode(ModeSemanticDomains); }

void CTargetView::OnSelchangeCategory()
{
    UpdateData(TRUE);
    // With no selection the index is -1, which would otherwise go on as category 0.
    if (m_categoryIndex < 0)
        return;
    // Rows, selection and subset refer to entries of the category being left, so they are dropped
    // before the new columns are set up.
    m_rowCount = 0;
    m_subsetActive = FALSE;
    m_selectedRow = -1;
    m_grid.GetRows().SetCount(0);
    // Index 3, "Adverbs", becomes category 4. The morpheme list titles follow the eight names, so
    // the first of them, at index 8, is passed on as 9.
    SetupColumns(m_categoryIndex + 1);
    FillGrid(m_categoryIndex + 1);
    ResetAssignState(m_category);
    FillLetterCombo();
    m_assignDomain.Empty();
    UpdateData(FALSE);
}

void CTargetView::LayoutControls()
{
    int width = 0, height = 0;
    m_pDoc->GetMonitorSize(width, height);
    // The size comes from the monitor, not from the view's window. On 1920 by 1080 the grid is
    // 1900 by 880 pixels at (10, 57).
    m_grid.MoveWindow(10, 57, width - 20, height - 200, TRUE);
    // The trigger sits just under the grid: at a height of 1080 the grid ends at 937 and the
    // trigger runs from 940 to 949. That is also the scroll height set below (height - 131), so
    // the three numbers belong together.
    if (CWnd* trigger = GetDlgItem(IDC_TG_EXPORT_TRIGGER))
        trigger->MoveWindow(0, height - 140, 9, 9);
    // The row is laid out before the extent of the controls is asked for, as it may move them.
    LayoutTopRow(width - 10);
    // On a screen narrower than the row of buttons the bar reaches its end.
    SetScrollSizes(MM_TEXT, CSize(std::max<LONG>(width - 10, GetControlsExtent().cx), height - 131));
}

// The template's one row of controls above the grid is wider than a monitor
// of 1024 pixels: there the Function group's last button and the groups of
// forms would be cut off. On such a monitor the row goes on two lines, the
// setup button and the groups of forms under the category, and the View and
// Function groups move left into the room they leave; "Show Tags" and the
// third function button get the few units their longest captions need.
// Positions in dialog units, as the template gives them.
void CTargetView::LayoutTopRow(int right)
{
    const DialogTemplate* tmpl = AfxFindTemplate(IDD_TARGET_FORM);
    if (!tmpl)
        return;
    struct Place {
        int id, x, y, cx, cy;
    };
    // The View group then starts at 240, clear of the combo for groups of forms, which ends at 228
    // (150 + 78). The Function group ends at 653 instead of 706.
    constexpr int shift = 53;  // where the View group starts on two lines
    static const Place narrow[] = {
        {IDC_TG_CATEGORY_LABEL, 8, 5, 64, 8}, {IDC_TG_CATEGORY, 72, 3, 128, 0}, {IDC_TG_LETTER, 205, 3, 29, 0},
        {IDC_TG_SHOW_TAGS, 8, 21, 52, 10}, {IDC_TG_SETUP, 8, 19, 45, 14},
        {IDC_TG_VIEW_GROUP, 293 - shift, 2, 239, 28}, {IDC_TG_STEMS, 299 - shift, 12, 50, 14},
        {IDC_TG_FEATURES, 353 - shift, 12, 50, 14}, {IDC_TG_FORMS, 407 - shift, 12, 50, 14},
        {IDC_TG_SEMANTIC_DOMAINS, 460 - shift, 12, 67, 14}, {IDC_TG_FUNCTION_GROUP, 537 - shift, 2, 169, 28},
        {IDC_TG_NEW, 543 - shift, 12, 50, 14}, {IDC_TG_EDIT, 597 - shift, 12, 50, 14},
        {IDC_TG_SUBSET, 651 - shift, 12, 52, 14}, {IDC_TG_DEFINE_GROUPS, 64, 19, 82, 14},
        {IDC_TG_FORM_GROUP, 150, 20, 78, 0},
    };
    // Where the row fits, the template's places stand.
    if (tmpl->ToPixels(CRect(0, 0, tmpl->cx, 0)).right <= right)
        return;
    // A height of 0 in the table marks a combo box. Controls the form does not have are passed
    // over.
    for (const Place& p : narrow) {
        CWnd* control = GetDlgItem(p.id);
        if (!control)
            continue;
        CRect r = tmpl->ToPixels(CRect(p.x, p.y, p.x + p.cx, p.y + p.cy));
        // A combo box keeps its own height; the template's is its list's.
        if (!p.cy) {
            // The rectangle is in screen coordinates, which does no harm because nothing but its
            // height is used.
            CRect now;
            control->GetWindowRect(&now);
            r.bottom = r.top + now.Height();
        }
        control->MoveWindow(r.left, r.top, r.Width(), r.Height(), TRUE);
    }
}

void CTargetView::ApplyFontsAndColours()
{
    // When no font comes back, the column keeps the one it has.
    if (auto font = m_pDoc->CreateTargetOleFont())
        m_grid.GetColumns().GetItem(0).SetFont(*font);
    m_grid.SetBackColor(static_cast<long>(m_pDoc->GetTargetTableBackgroundColor(CString())));
    m_grid.GetRows().SetHeight(static_cast<float>(m_pDoc->GetTargetTableRowHeight(CString())));

    CDC* dc = m_grid.GetDC();
    // This method runs again after each change in the setup dialog, and a CFont must let go of its
    // old handle before a new font is created in it.
    m_arialFont.DeleteObject();
    if (!m_arialFont.CreatePointFont(100, u"Arial", dc))
        AfxMessageBox(u"Unable to create Arial font.");
    const CString face = m_pDoc->GetTargetFontName(FALSE, CString());
    m_targetFont.DeleteObject();
    // CreatePointFont takes tenths of a point, so a target size of 12 is passed as 120. The 90 for
    // the letter combo below is 9 points.
    if (!m_targetFont.CreatePointFont(m_pDoc->GetTargetFontSize(FALSE, CString()) * 10, face, dc))
        AfxMessageBox(u"Unable to create target font.");
    m_grid.ReleaseDC(dc);
    CDC* comboDc = m_comboLetter.GetDC();
    m_smallTargetFont.DeleteObject();
    if (!m_smallTargetFont.CreatePointFont(90, face, comboDc))
        AfxMessageBox(u"Unable to create small target font.");
    m_comboLetter.ReleaseDC(comboDc);

    m_rightToLeft = m_pDoc->RightToLeft;
    m_grid.GetColumns().GetItem(0).SetProp21(m_rightToLeft ? 2 : 0);
}

void CTargetView::FillLetterCombo()
{
    FillLetterList(*m_pDoc, m_comboLetter);
    m_letterIndex = 0;
    // This writes back all the exchanged members, not just the letter, so the category and form
    // group indexes must be current when the combo is refilled.
    UpdateData(FALSE);
}

void CTargetView::ResetAssignState(int /*category*/)
{
    // Ending an assignment clears the domain, the flags of the assign button and its pushed look
    // together; the subset ends with them.
    m_assignDomain.Empty();
    m_subsetActive = FALSE;
    m_assigningDomain = FALSE;
    m_btnNew.SetState(FALSE);
    m_assignButtonDown = FALSE;
    m_assignPressPending = FALSE;
}

void CTargetView::HidePopup()
{
    if (!m_popupShown)
        return;
    m_popupEdit.ShowWindow(SW_HIDE);
    // RDW_UPDATENOW repaints the grid before the call returns, so the cells that lay under the box
    // are back before the caller goes on.
    m_grid.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    m_popupShown = FALSE;
}

void CTargetView::OnSetup()
{
    // Document and caller are set on every click, but the window is created just once while it is
    // open. Its results arrive later through the Apply and Close messages.
    m_pLexiconSetupDlg->Document = m_pDoc;
    m_pLexiconSetupDlg->CallerKind = 1;
    if (!m_pLexiconSetupDlg->GetSafeHwnd())
        m_pLexiconSetupDlg->Create();
}

LRESULT CTargetView::OnLexiconSetupApply(WPARAM, LPARAM)
{
    // Apply changes the look alone, and the dialog stays open. Reloaded categories, columns and
    // rows wait for the Close message.
    if (m_pLexiconSetupDlg->TargetChanged) {
        ApplyFontsAndColours();
        m_grid.Invalidate();
    }
    return 0;
}

LRESULT CTargetView::OnLexiconSetupDlgMessage(WPARAM, LPARAM)
{
    if (m_pLexiconSetupDlg->TargetChanged) {
        m_rightToLeft = m_pDoc->RightToLeft;
        m_grid.GetColumns().GetItem(0).SetProp21(m_rightToLeft ? 2 : 0);
        const CString flags = m_pDoc->ShowCitationForms;
        // The flags hold one character per category, and a missing one counts as '0'. With "0"
        // before and "01" now, category 1 is unchanged and only category 2 is loaded again, so
        // unaffected categories are not reread.
        for (int c = 1; c <= 8; ++c) {
            const TCHAR now = c - 1 < flags.GetLength() ? flags[c - 1] : u'0';
            const TCHAR before = c - 1 < m_citationFlags.GetLength() ? m_citationFlags[c - 1] : u'0';
            if (now != before)
                m_pDoc->TargetLexicon.Get(c)->Count = m_pDoc->LoadTargetCategory(c);
        }
        // Replaced after the loop, which needs both the old and the new flags.
        m_citationFlags = flags;
        // Taken before the refill and written back after it, so that the grid keeps its place.
        const long top = m_grid.GetRows().GetProp19(2);
        ApplyFontsAndColours();
        // Morpheme lists have category numbers above 8 and no citation flag; the length test
        // covers a string that is too short.
        const bool citation = m_category <= 8 && m_category - 1 < m_citationFlags.GetLength() &&
            m_citationFlags[m_category - 1] == u'1';
        m_grid.GetColumns().GetItem(0).SetHeading(citation ? u"Citation Forms" : u"Stems");
        const BOOL audio = m_pDoc->ShowColumnForAudioFiles;
        const BOOL related = m_pDoc->GetStringProperty(15).Left(1) == u"1";
        // Compared before the two members are overwritten. Modes other than Stems just remember
        // the new settings, since SwitchMode sets the columns up anyway on the way back to Stems.
        const bool columnsChanged = m_mode == ModeStems && (audio != m_showAudioColumn || related != m_showRelatedStems);
        m_showAudioColumn = audio;
        m_showRelatedStems = related;
        // The audio and related-stems columns follow the settings.
        if (columnsChanged)
            SetupColumns(m_category);
        // Redraw is off until the position is restored, so the intermediate states of the refill
        // are not drawn.
        m_grid.SetAutoRedraw(FALSE);
        FillGrid(m_category);
        m_grid.GetRows().SetProp19(2, top);
        m_grid.SetAutoRedraw(TRUE);
    }
    // Closed last, after TargetChanged has been read. The object stays with the view, and OnSetup
    // can create its window again.
    if (m_pLexiconSetupDlg->GetSafeHwnd())
        m_pLexiconSetupDlg->DestroyWindow();
    m_pDoc->CurrentHelpTopic = 15;
    return 0;
}

void CTargetView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Other hints go to the base class, as do updates that come before the document is stored or
    // the grid has its window.
    if (lHint != CQM1Doc::WordsSortedHint || !m_pDoc || !m_grid.GetSafeHwnd()) {
        CFormView::OnUpdate(pSender, lHint, pHint);
        return;
    }
    // A row stands for the entry at its place, and so does a subset's flag:
    // after a sort the rows are read again and the subset, which would now
    // name other words, ends.
    HidePopup();
    m_subsetActive = FALSE;
    // The remembered row number could stand for another word after the sort, so it is dropped with
    // the subset.
    m_selectedRow = -1;
    const long top = m_grid.GetRows().GetProp19(2);
    m_grid.SetAutoRedraw(FALSE);
    FillGrid(m_category);
    m_grid.GetRows().SetProp19(2, top);
    m_grid.SetAutoRedraw(TRUE);
    // Refilling the combo also puts its selection back to the first item.
    FillLetterCombo();
}

// Idle updates leave the controls alone; their enabled state is set when the mode changes.
LRESULT CTargetView::OnIdleUpdateCmdUI(WPARAM, LPARAM) { return 0; }

void CTargetView::OnGridEvent22(long /*row*/, long column)
{
    // The column and the flag are just noted here; this handler stores nothing in the lexicon.
    m_pendingColumn = static_cast<int>(column);
    m_featureEditPending = TRUE;
    // The pointer's pop-up of the cell would stand over the rows below the
    // entry as a second copy of its text until the mouse moved again.
    HidePopup();
}
