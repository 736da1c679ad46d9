/*
 * Edits a list of colour rules that travels as one string, plus a few single colours shown as
 * swatches. The string is split into three parallel arrays for category, features and colour, and
 * m_CurrentRule picks the entry that the spin button, the description, the sample and the buttons
 * all work on. Each accepted edit changes the arrays first and then rebuilds m_TranslationColors,
 * which the sheet reads when it collects. The swatches take another path: their handlers write
 * straight to the document, without the arrays or the Apply button.
 */
#include "views/Development/TranslationSetupColorsDlg.h"

#include "document/QM1Doc.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/WordFeaturesDlg.h"

IMPLEMENT_DYNAMIC(CTranslationSetupColorsDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CTranslationSetupColorsDlg, CPropertyPage)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(IDC_DS_FEATURES, &CTranslationSetupColorsDlg::OnFeatures)
    ON_BN_CLICKED(IDC_DS_COLORS, &CTranslationSetupColorsDlg::OnColors)
    ON_BN_CLICKED(IDC_DS_CLEAR_COLOR, &CTranslationSetupColorsDlg::OnClearThisColor)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CTranslationSetupColorsDlg, CPropertyPage)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_SAMPLE_GRID, 54, OnDrawCellGrid1375, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_PRIMITIVES_GRID, 50, OnCellEditedGrid1722, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_MOLECULES_GRID, 50, OnCellEditedGrid1082, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_COMPLEX_GRID, 50, OnCellEditedGrid1083, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_INACTIVE_GRID, 50, OnCellEditedGrid1723, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_UNMAPPED_GRID, 50, OnCellEditedGrid1724, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_SAMPLE_GRID, 38, OnBeforeEditGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_PRIMITIVES_GRID, 38, OnBeforeEditGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_MOLECULES_GRID, 38, OnBeforeEditGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_COMPLEX_GRID, 38, OnBeforeEditGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_INACTIVE_GRID, 38, OnBeforeEditGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationSetupColorsDlg, IDC_DS_UNMAPPED_GRID, 38, OnBeforeEditGrid, VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

namespace {
constexpr const char16_t* kSampleText = u"Sample Text";
constexpr COLORREF kSampleBackground = 0xFFFFFF;
}  // namespace

CTranslationSetupColorsDlg::CTranslationSetupColorsDlg() : CPropertyPage(IDD)
{
    // One element more than there are rules: index 0 stays unused, so a rule number from the spin
    // button, 1 to 25, is also its array index.
    m_RuleColors.SetSize(kRules + 1);
    m_RuleCategories.SetSize(kRules + 1);
    m_RuleFeatures.SetSize(kRules + 1);
}

CTranslationSetupColorsDlg::~CTranslationSetupColorsDlg() = default;

CString CTranslationSetupColorsDlg::GetCategoryLabel(int category, BOOL lineBreak)
{
    CString label;
    switch (category) {
    case 1: label = u" Nouns"; break;
    case 2: label = u" Verbs"; break;
    case 3: label = u" Adjectives"; break;
    case 4: label = u" Adverbs"; break;
    case 5: label = u" Adpositions"; break;
    case 6: label = u" Conjunctions"; break;
    case 7: label = u" Pronouns"; break;
    case 8: label = u" Particles"; break;
    case 101: label = u" Noun Phrases"; break;
    case 102: label = u" Verb Phrases"; break;
    case 103: label = u" Adjective Phrases"; break;
    case 104: label = u" Adverb Phrases"; break;
    case 105: label = u" Clauses"; break;
    case 106: label = u" User Defined"; break;
    // Returns before the line break is added, so an unknown code gives an empty string even when
    // lineBreak is TRUE.
    default: return CString();
    }
    if (lineBreak)
        label += u"\r\n";
    return label;
}

COLORREF CTranslationSetupColorsDlg::ParseColor(const CString& text)
{
    // The text is a decimal COLORREF, with red in the lowest byte: "255" is 0x0000FF, pure red,
    // and "65280" is 0x00FF00, pure green.
    return static_cast<COLORREF>(_ttoi(text));
}

void CTranslationSetupColorsDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DS_PRIMITIVES_GRID, m_PrimitivesGrid);
    DDX_Control(pDX, IDC_DS_COMPLEX_GRID, m_ComplexGrid);
    DDX_Control(pDX, IDC_DS_MOLECULES_GRID, m_MoleculesGrid);
    DDX_Control(pDX, IDC_DS_SAMPLE_GRID, m_SampleGrid);
    DDX_Control(pDX, IDC_DS_INACTIVE_GRID, m_InactiveGrid);
    DDX_Control(pDX, IDC_DS_UNMAPPED_GRID, m_UnmappedGrid);
    DDX_Control(pDX, IDC_DS_RULE_SPIN, m_ruleSpin);
    DDX_Text(pDX, IDC_DS_DESCRIPTION, m_Description);
}

// Reads entries of the form category|features|colour, separated by '#'. For "1||255#2|5|0#" rule 1
// gets category "1", no features and colour "255", and rule 2 gets "2", "5" and "0". Neither
// separator can be escaped, so the parts must not contain them. The string is passed by value
// because the loop consumes it.
void CTranslationSetupColorsDlg::SplitTranslationColors(CString colors)
{
    // All rules are emptied first, so those beyond the end of a short string do not keep old
    // values.
    for (int rule = 1; rule <= kRules; ++rule) {
        m_RuleCategories[rule].Empty();
        m_RuleFeatures[rule].Empty();
        m_RuleColors[rule].Empty();
    }
    // Stops at the end of the text or after 25 entries; further entries are ignored.
    for (int rule = 1; rule <= kRules && !colors.IsEmpty(); ++rule) {
        const int hash = colors.Find(u'#');
        CString entry = hash < 0 ? colors : colors.Left(hash);
        colors = hash < 0 ? CString() : colors.Mid(hash + 1);
        int bar = entry.Find(u'|');
        if (bar >= 0) {
            m_RuleCategories[rule] = entry.Left(bar);
            entry = entry.Mid(bar + 1);
        }
        bar = entry.Find(u'|');
        if (bar >= 0) {
            m_RuleFeatures[rule] = entry.Left(bar);
            entry = entry.Mid(bar + 1);
        }
        // Whatever follows the last bar found is the colour. An entry without bars, such as "255",
        // is therefore a colour alone, and "1|255" is a category and a colour without features.
        m_RuleColors[rule] = entry;
    }
}

// Does nothing while the grid has no window, so callers need not check.
void CTranslationSetupColorsDlg::SetSwatch(CDatatbl& grid, COLORREF colour)
{
    if (grid.GetSafeHwnd())
        grid.GetCells().GetItem(0, 0).SetBackColor(static_cast<long>(colour));
}

BOOL CTranslationSetupColorsDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (CDatatbl* grid : {&m_PrimitivesGrid, &m_ComplexGrid, &m_MoleculesGrid, &m_SampleGrid, &m_InactiveGrid,
             &m_UnmappedGrid}) {
        // One cell filling the control, without headings.
        CRect client;
        // The rectangle is in screen coordinates, but only its width and height are used.
        grid->GetWindowRect(&client);
        grid->GetRows().GetItem(CDataGrid::HeadingRow).SetHeight(0);
        grid->GetColumns().GetItem(CDataGrid::HeadingColumn).SetWidth(0);
        grid->GetRows().SetCount(1);
        grid->GetRows().SetHeight(static_cast<float>(client.Height()));
        grid->GetColumns().GetItem(0).SetWidth(static_cast<float>(client.Width()));
    }
    m_ruleSpin.SetRange(1, kRules);
    m_ruleSpin.SetPos(1);
    // Without a document the grids and the spin button are laid out, but no rule or swatch is
    // loaded.
    if (!m_pDocument)
        return TRUE;
    // Read afresh from the document, replacing the string the sheet put here.
    m_TranslationColors = m_pDocument->GetTranslationColors();
    SplitTranslationColors(m_TranslationColors);
    m_CurrentRule = 1;
    ShowColorRule();

    // Three decimal colours joined by '#', in the order primitives, molecules, complex. In
    // "255#0#65280" the separators are at 3 and 5, which gives "255", "0" and "65280". A missing
    // part is an empty string and shows as black.
    CString lexeme = m_pDocument->GetLexemeColors();
    const int first = lexeme.Find(u'#');
    const int second = first < 0 ? -1 : lexeme.Find(u'#', first + 1);
    SetSwatch(m_PrimitivesGrid, ParseColor(first < 0 ? lexeme : lexeme.Left(first)));
    SetSwatch(m_MoleculesGrid, ParseColor(first < 0 ? CString() : second < 0 ? lexeme.Mid(first + 1)
                                                                             : lexeme.Mid(first + 1, second - first - 1)));
    SetSwatch(m_ComplexGrid, ParseColor(second < 0 ? CString() : lexeme.Mid(second + 1)));
    // Property numbers 6 and 7 must match those that OnCellEditedGrid1723 and OnCellEditedGrid1724
    // write.
    SetSwatch(m_InactiveGrid, m_pDocument->GetColorProperty(6));
    SetSwatch(m_UnmappedGrid, m_pDocument->GetColorProperty(7));
    m_pDocument->CurrentHelpTopic = kColorsPageHelpTopic;
    return TRUE;
}

BOOL CTranslationSetupColorsDlg::OnSetActive()
{
    // OnInitDialog runs once for the page's window, while this runs at each return to the tab,
    // when another page may have set its own topic.
    if (m_pDocument)
        m_pDocument->CurrentHelpTopic = kColorsPageHelpTopic;
    return CPropertyPage::OnSetActive();
}

// Shows the rule numbered m_CurrentRule, so callers set that first. A rule without a category gets
// an empty description, even if it has a colour. UpdateData(FALSE) is what moves m_Description
// into the control.
void CTranslationSetupColorsDlg::ShowColorRule()
{
    const CString& category = m_RuleCategories[m_CurrentRule];
    if (category.IsEmpty()) {
        m_Description.Empty();
    } else {
        const int code = _ttoi(category);
        m_Description = GetCategoryLabel(code, TRUE) +
                        (m_pDocument ? m_pDocument->DescribeFeatureCodes(code, m_RuleFeatures[m_CurrentRule], CString())
                                     : CString());
    }
    UpdateData(FALSE);
    if (m_SampleGrid.GetSafeHwnd())
        m_SampleGrid.GetCells().GetItem(0, 0).SetValue(CString(kSampleText));
}

// The inverse of SplitTranslationColors. All 25 entries are written, an empty one as "||#",
// because a rule is known only by its position: leaving one out would move every later rule down
// by one.
void CTranslationSetupColorsDlg::BuildTranslationColors()
{
    CString colors;
    for (int rule = 1; rule <= kRules; ++rule)
        colors += m_RuleCategories[rule] + u"|" + m_RuleFeatures[rule] + u"|" + m_RuleColors[rule] + u"#";
    m_TranslationColors = colors;
}

// Paints the sample cell itself, in the current rule's colour on white, so m_RuleColors and
// m_CurrentRule must be up to date before the cell is redrawn.
void CTranslationSetupColorsDlg::OnDrawCellGrid1375(short part, long row, long column, long* handled)
{
    // Set before the early return below, so the cell is reported as handled even if no device
    // context is available.
    if (handled)
        *handled = TRUE;
    float l = 0, t = 0, r = 0, b = 0;
    m_SampleGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = m_SampleGrid.GetDC();
    if (!dc)
        return;
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    CFont font;
    // The size is in tenths of a point, so 120 is 12 point. If the font cannot be made, the text
    // is drawn in the font already selected.
    const BOOL made = font.CreatePointFont(120, u"Arial", dc);
    if (!made)
        AfxMessageBox(u"Unable to create Arial font.");
    // Saved before anything is changed, so that RestoreDC(-1) undoes the text colour, the
    // background mode and the clip region together.
    dc->SaveDC();
    CFont* old = made ? dc->SelectObject(&font) : nullptr;
    dc->FillSolidRect(&cell, kSampleBackground);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(ParseColor(m_RuleColors[m_CurrentRule]));
    dc->IntersectClipRect(&cell);
    dc->TextOut(cell.left + 10, cell.top + 1, CString(kSampleText));
    // The font must be out of the device context before the local CFont is destroyed at the end of
    // the function.
    if (old)
        dc->SelectObject(old);
    dc->RestoreDC(-1);
    m_SampleGrid.ReleaseDC(dc);
}

void CTranslationSetupColorsDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    UpdateData(TRUE);
    // The end of scrolling brings no new position, so there is no rule to switch to.
    if (nSBCode == SB_ENDSCROLL)
        return;
    const int position = m_ruleSpin.GetPos();
    // A position outside 1 to 25 would index past the rules; the current rule then stays as it is.
    if (position >= 1 && position <= kRules) {
        m_CurrentRule = position;
        ShowColorRule();
    }
    CPropertyPage::OnVScroll(nSBCode, nPos, pScrollBar);
}

// Asks for a category and then for its features. The rule is written only after the second dialog
// is accepted, so category and features always change together.
void CTranslationSetupColorsDlg::OnFeatures()
{
    if (!m_pDocument)
        return;
    // A rule without a category gives 0, which matches none of the codes GetCategoryLabel knows.
    const int before = _ttoi(m_RuleCategories[m_CurrentRule]);
    CSelectSyntacticCategoryDlg picker(this);
    picker.Mode = CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode;
    picker.Document = m_pDocument;
    if (picker.DoModal() != IDOK)
        return;
    const int category = picker.Result;
    CWordFeaturesDlg features(this);
    features.Document = m_pDocument;
    features.Category = category;
    // The old features are offered again only if the category is unchanged, as feature codes are
    // read relative to their category.
    features.FeatureText = category == before ? m_RuleFeatures[m_CurrentRule] : CString();
    // Follows the category ranges: 2 (verbs) gives mode 3, 102 (verb phrases) gives 7, and 105
    // (clauses) or 106 gives 6.
    features.Mode = category <= 8 ? 3 : category <= 104 ? 7 : 6;
    features.ShowFeatureSet = TRUE;
    if (features.DoModal() == IDOK) {
        m_RuleCategories[m_CurrentRule].Format(u"%d", category);
        m_RuleFeatures[m_CurrentRule] = features.FeatureText;
        m_Description = GetCategoryLabel(category, TRUE) +
                        m_pDocument->DescribeFeatureCodes(category, features.FeatureText, CString());
        BuildTranslationColors();
    }
    UpdateData(FALSE);
    SetModified();
}

// On Cancel the caller's variable is left untouched, and callers skip every later step.
BOOL CTranslationSetupColorsDlg::ChooseColour(COLORREF& colour)
{
    CColorDialog dialog(0, 0, this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    colour = dialog.GetColor();
    return TRUE;
}

void CTranslationSetupColorsDlg::OnColors()
{
    COLORREF colour = 0;
    if (!ChooseColour(colour))
        return;
    // Stored as the decimal text ParseColor reads back; a COLORREF from the dialog is at most
    // 0xFFFFFF and fits an int. It is stored before the sample cell is touched, because the
    // drawing handler reads this array.
    m_RuleColors[m_CurrentRule].Format(u"%d", static_cast<int>(colour));
    if (m_SampleGrid.GetSafeHwnd())
        m_SampleGrid.GetCells().GetItem(0, 0).Method9();
    BuildTranslationColors();
    SetModified();
}

// Empties the current rule but keeps its slot, so the numbers of the other rules do not change.
void CTranslationSetupColorsDlg::OnClearThisColor()
{
    m_RuleCategories[m_CurrentRule].Empty();
    m_RuleFeatures[m_CurrentRule].Empty();
    // Written as "0" rather than left empty: both are drawn black, but the rebuilt string holds
    // "||0#" here instead of "||#".
    m_RuleColors[m_CurrentRule] = u"0";
    m_Description.Empty();
    UpdateData(FALSE);
    if (m_SampleGrid.GetSafeHwnd())
        m_SampleGrid.GetCells().GetItem(0, 0).Method9();
    BuildTranslationColors();
    SetModified();
}

// Replaces one of the three lexeme colours; field is 0, 1 or 2 and is not checked. The string is
// read from the document again each time, so the other two keep their present values.
void CTranslationSetupColorsDlg::SetLexemeColor(int field, COLORREF colour)
{
    if (!m_pDocument)
        return;
    const CString current = m_pDocument->GetLexemeColors();
    const int first = current.Find(u'#');
    const int second = first < 0 ? -1 : current.Find(u'#', first + 1);
    CString fields[3] = {first < 0 ? current : current.Left(first),
        first < 0 ? CString() : second < 0 ? current.Mid(first + 1) : current.Mid(first + 1, second - first - 1),
        second < 0 ? CString() : current.Mid(second + 1)};
    // Both separators are always written back, which brings a short string to full form: "255"
    // with field 2 set to 0 becomes "255##0".
    fields[field].Format(u"%d", static_cast<int>(colour));
    m_pDocument->SetLexemeColors(fields[0] + u"#" + fields[1] + u"#" + fields[2]);
}

void CTranslationSetupColorsDlg::OnBeforeEditGrid(long, long, long* cancel)
{
    // The cells show colours, not text to type.
    if (cancel)
        *cancel = TRUE;
}

// Field 0 is the first part of the lexeme string. The document is changed at once, so SetModified
// is not called and nothing here waits for Apply.
void CTranslationSetupColorsDlg::OnCellEditedGrid1722(short, long, long, long, long*)
{
    if (COLORREF colour = 0; ChooseColour(colour)) {
        SetSwatch(m_PrimitivesGrid, colour);
        SetLexemeColor(0, colour);
    }
}

void CTranslationSetupColorsDlg::OnCellEditedGrid1082(short, long, long, long, long*)
{
    if (COLORREF colour = 0; ChooseColour(colour)) {
        SetSwatch(m_MoleculesGrid, colour);
        // Molecules are the middle part, as OnInitDialog reads them.
        SetLexemeColor(1, colour);
    }
}

void CTranslationSetupColorsDlg::OnCellEditedGrid1083(short, long, long, long, long*)
{
    if (COLORREF colour = 0; ChooseColour(colour)) {
        SetSwatch(m_ComplexGrid, colour);
        // Complex is the last part of the string, although its grid is listed second in the class.
        SetLexemeColor(2, colour);
    }
}

void CTranslationSetupColorsDlg::OnCellEditedGrid1723(short, long, long, long, long*)
{
    if (COLORREF colour = 0; ChooseColour(colour)) {
        SetSwatch(m_InactiveGrid, colour);
        // This colour is a property of its own, outside the lexeme string. Without a document only
        // the swatch changes.
        if (m_pDocument)
            m_pDocument->SetColorProperty(colour, 6);
    }
}

void CTranslationSetupColorsDlg::OnCellEditedGrid1724(short, long, long, long, long*)
{
    if (COLORREF colour = 0; ChooseColour(colour)) {
        SetSwatch(m_UnmappedGrid, colour);
        // Number 7 is the property OnInitDialog loads into this same swatch.
        if (m_pDocument)
            m_pDocument->SetColorProperty(colour, 7);
    }
}
