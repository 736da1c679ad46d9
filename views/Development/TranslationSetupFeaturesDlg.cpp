/*
 * Shows the source features as grid rows with a tick that hides them, plus one check box that
 * hides all of them. OnInitDialog needs m_pDocument: it loads the view part into m_ViewSettings,
 * fills the grid and creates the hidden tip window. The two kinds of choice travel differently: a
 * tick goes straight to the document, while the check box only rewrites its digit in
 * m_ViewSettings. m_RowCategories runs parallel to the grid rows and lets a changed tick find its
 * feature. The mouse handlers share m_TipRect and m_TipShown to show a cell's full values text and
 * take it away again.
 */
#include "views/Development/TranslationSetupFeaturesDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/FeatureValuesTip.h"
#include "document/DevelopmentSettings.h"

IMPLEMENT_DYNAMIC(CTranslationSetupFeaturesDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CTranslationSetupFeaturesDlg, CPropertyPage)
    ON_BN_CLICKED(IDC_DS_HIDE_ALL, &CTranslationSetupFeaturesDlg::OnHideAllFeatures)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CTranslationSetupFeaturesDlg, CPropertyPage)
    ON_EVENT(CTranslationSetupFeaturesDlg, IDC_DS_FEATURE_GRID, 6, OnCellChangedGrid1675, VTS_I4 VTS_I4)
    ON_EVENT(CTranslationSetupFeaturesDlg, IDC_DS_FEATURE_GRID, -606, OnMouseMoveGrid1675, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CTranslationSetupFeaturesDlg, IDC_DS_FEATURE_GRID, 38, OnBeforeEditGrid1675, VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

namespace {
// The grid lists its features in this order of categories, and within a category by position.
constexpr int kCategories[] = {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105};
constexpr int kFeatureTipId = 1;
// COLORREF keeps blue in the high byte, so this is red 254, green 254, blue 224: a pale yellow.
constexpr COLORREF kFeatureTipBackground = 0xE0FEFE;
constexpr int kValuesLimit = 490;
}  // namespace

CTranslationSetupFeaturesDlg::CTranslationSetupFeaturesDlg() : CPropertyPage(IDD) {}
CTranslationSetupFeaturesDlg::~CTranslationSetupFeaturesDlg() = default;

void CTranslationSetupFeaturesDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_DS_HIDE_ALL, m_HideAll);
    DDX_Control(pDX, IDC_DS_FEATURE_GRID, m_FeatureGrid);
}

// The base call comes first because its data exchange attaches m_FeatureGrid to its control, which
// FillFeatureGrid needs. Without a document the page stays empty and no tip window is created.
BOOL CTranslationSetupFeaturesDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (!m_pDocument)
        return TRUE;
    m_ViewSettings = DevelopmentSettings::ViewPart(m_pDocument->GetDevelopmentSetup());
    // Five digits, so that the hide-all digit exists and reads as off.
    if (m_ViewSettings.IsEmpty())
        m_ViewSettings = u"00000";
    // Only "1" is set, as the view reads the digit.
    m_HideAll = DevelopmentSettings::IsSet(m_ViewSettings, DevelopmentSettings::kHideAllDigit);
    UpdateData(FALSE);
    FillFeatureGrid();

    // OnInitDialog can run again on the same page object, and Create needs an m_Tip with no window
    // attached.
    if (m_Tip.GetSafeHwnd())
        m_Tip.DestroyWindow();
    // Created without WS_VISIBLE and with a token size; the mouse handler sizes and shows it when
    // there is text to show.
    m_Tip.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this, kFeatureTipId);
    CHARFORMAT format;
    format.dwMask = CFM_FACE | CFM_BOLD;
    format.dwEffects = 0;
    const CString face = u"Arial";
    std::copy(face.GetString(), face.GetString() + face.GetLength(), format.szFaceName);
    m_Tip.SetDefaultCharFormat(format);
    m_Tip.SetBackgroundColor(FALSE, kFeatureTipBackground);
    m_TipShown = FALSE;
    // The hit test is strict on all four sides, so no point lies inside this empty rectangle and
    // the first mouse move always looks up a row.
    m_TipRect.SetRect(0, 0, 0, 0);
    m_pDocument->CurrentHelpTopic = kFeaturesPageHelpTopic;
    return TRUE;
}

BOOL CTranslationSetupFeaturesDlg::OnSetActive()
{
    if (m_pDocument)
        m_pDocument->CurrentHelpTopic = kFeaturesPageHelpTopic;
    return CPropertyPage::OnSetActive();
}

CString CTranslationSetupFeaturesDlg::FormatValueNames(const CString& values)
{
    return FeatureValueNames(values, kValuesLimit);
}

// Collects the rows from the document first, then sizes and fills the grid, so m_RowCategories and
// the grid end with the same number of rows in the same order. Columns are 0 tick, 1 category, 2
// feature, 3 values; other methods read them by these numbers.
void CTranslationSetupFeaturesDlg::FillFeatureGrid()
{
    if (!m_pDocument || !m_FeatureGrid.GetSafeHwnd())
        return;
    CQM1Doc& doc = *m_pDocument;
    m_FeatureGrid.GetRows().RemoveAll();
    CDatatblColumn hide = m_FeatureGrid.GetColumns().GetItem(0);
    hide.SetHeading(u"Hide");
    hide.SetWidth(34);
    hide.SetProp20(1);
    m_FeatureGrid.GetColumns().GetItem(2).SetWidth(140);
    doc.ShowWaitCursor();
    struct Row {
        int category;
        CString hidden, categoryName, featureName, values;
    };
    std::vector<Row> rows;
    for (int category : kCategories) {
        const CString categoryName = doc.GetCategoryName(category);
        const int count = doc.GetFeatureCount(category, FALSE, CString());
        for (int position = 1; position <= count; ++position) {
            // The first name starting with "Spare" ends the whole category, not just that entry:
            // with 10 features and a spare at position 7, positions 1 to 6 are listed.
            const CString name = doc.GetFeatureName(category, position, FALSE, CString());
            if (name.Left(5) == u"Spare")
                break;
            rows.push_back({category, doc.IsSourceFeatureHidden(category, name) ? u"1" : u"0", categoryName, name,
                FormatValueNames(doc.LookupFeatureValues(category, name, FALSE, CString()))});
        }
    }
    m_RowCategories.clear();
    // At least 100 rows while filling, cut back below to the real count: 37 features give 100
    // rows, then 37.
    m_FeatureGrid.GetRows().SetCount(std::max<long>(100, static_cast<long>(rows.size())));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const long row = static_cast<long>(i);
        CDatatblCells cells = m_FeatureGrid.GetCells();
        cells.GetItem(row, 0).SetValue(rows[i].hidden);
        cells.GetItem(row, 1).SetValue(rows[i].categoryName);
        cells.GetItem(row, 2).SetValue(rows[i].featureName);
        cells.GetItem(row, 3).SetValue(rows[i].values);
        // Added after the row's cells are written. Should the grid report a change while row i is
        // being filled, m_RowCategories holds only i entries, so OnCellChangedGrid1675 ignores it
        // and stores nothing.
        m_RowCategories.push_back(rows[i].category);
    }
    m_FeatureGrid.GetRows().SetCount(static_cast<long>(rows.size()));
    doc.ShowArrowCursor();
}

void CTranslationSetupFeaturesDlg::UpdateHideAllDigit()
{
    // The digit lands at its own place even in a shorter view part, and the
    // digits after it stay.
    m_ViewSettings = DevelopmentSettings::WithDigit(m_ViewSettings, DevelopmentSettings::kHideAllDigit,
        m_HideAll ? u'1' : u'0');
}

void CTranslationSetupFeaturesDlg::OnHideAllFeatures()
{
    UpdateData(TRUE);
    UpdateHideAllDigit();
    SetModified();
}

void CTranslationSetupFeaturesDlg::OnBeforeEditGrid1675(long, long, long* cancel)
{
    // The rows name stored features: only the tick changes.
    if (cancel)
        *cancel = TRUE;
}

// Writes the row's tick to the document as soon as it changes. Rows outside m_RowCategories, such
// as a negative header row, are ignored. Name and tick are read back from the grid, and the
// category comes from the parallel vector.
void CTranslationSetupFeaturesDlg::OnCellChangedGrid1675(long row, long)
{
    if (!m_pDocument || row < 0 || row >= static_cast<long>(m_RowCategories.size()))
        return;
    CDatatblCells cells = m_FeatureGrid.GetCells();
    const CString featureName = cells.GetItem(row, 2).GetValue().ToString();
    const BOOL hidden = cells.GetItem(row, 0).GetValue().ToString() == u"1";
    m_pDocument->SetSourceFeatureHidden(m_RowCategories[static_cast<std::size_t>(row)], featureName, hidden);
    SetModified();
}

CTranslationSetupFeaturesDlg::WrappedTip CTranslationSetupFeaturesDlg::WrapTipText(const CString& text)
{
    return WrapFeatureValuesTip(m_Tip, text, kTipWidth, kTipWidth);
}

void CTranslationSetupFeaturesDlg::HideTip()
{
    HideFeatureValuesTip(m_Tip, m_FeatureGrid);
    m_TipShown = FALSE;
}

void CTranslationSetupFeaturesDlg::OnMouseMoveGrid1675(short, short, long x, long y)
{
    const CPoint point(static_cast<int>(x), static_cast<int>(y));
    auto inside = [&](const CRect& r) { return point.x > r.left && point.x < r.right && point.y > r.top && point.y < r.bottom; };
    // Still over the cell looked up last, so the tip is neither rebuilt nor moved.
    if (inside(m_TipRect))
        return;
    if (m_TipShown)
        HideTip();
    if (!m_Tip.GetSafeHwnd())
        return;
    CRect grid;
    m_FeatureGrid.GetWindowRect(&grid);
    // The tip is a child of the page, so the grid's screen rectangle is turned into page
    // coordinates before the cell's offset is added.
    ScreenToClient(&grid);
    const long row = FeatureGridRowAt(m_FeatureGrid, 3, 0, point, m_TipRect);
    if (row >= 0) {
        const CString text = m_FeatureGrid.GetCells().GetItem(row, 3).GetValue().ToString();
        if (text.IsEmpty())
            return;
        const WrappedTip tip = WrapTipText(text);
        // In the page: the grid's place plus the cell's.
        const int cellLeft = grid.left + m_TipRect.left, cellTop = grid.top + m_TipRect.top;
        // Starts 20 left of the cell, and shifts left if the tip would pass kTipWidth. With
        // cellLeft 300 and a tip 200 wide, 280 + 200 exceeds 450, so x0 becomes 300 - 200 + 100 =
        // 200.
        int x0 = cellLeft - 20;
        if (x0 + tip.width > kTipWidth)
            x0 = cellLeft - tip.width + 100;
        x0 = std::max(x0, 10);
        // The tip's bottom edge lies 20 below the cell's top, unless the tip is so tall that its
        // top would go above 10.
        const int y0 = std::max(cellTop - tip.height + 20, 10);
        m_Tip.MoveWindow(x0, y0, tip.width, tip.height);
        m_Tip.SetTextEx(tip.text.GetString(), 1200, ST_DEFAULT);
        m_Tip.ShowWindow(SW_SHOW);
        m_TipShown = TRUE;
        return;
    }
}

// Reached when the pointer is over the page itself rather than the grid, which reports its own
// moves; leaving the grid this way takes the tip down.
void CTranslationSetupFeaturesDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_TipShown)
        HideTip();
    CPropertyPage::OnMouseMove(nFlags, point);
}
