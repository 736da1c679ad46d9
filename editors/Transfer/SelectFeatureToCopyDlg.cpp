#include "editors/Transfer/SelectFeatureToCopyDlg.h"

#include "document/QM1Doc.h"

BEGIN_MESSAGE_MAP(CSelectFeatureToCopyDlg, CDialog)
END_MESSAGE_MAP()

CSelectFeatureToCopyDlg::CSelectFeatureToCopyDlg(CWnd* parent) : CDialog(IDD_SELECT_FEATURE_TO_COPY, parent)
{
    RegisterSelectFeatureToCopyTemplate();
}

void CSelectFeatureToCopyDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1032, FeatureGrid);
}

BOOL CSelectFeatureToCopyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SelectedFeatures.Empty();
    std::vector<CString> names;
    if (Document) {
        for (BOOL target : {FALSE, TRUE}) {
            const int count = Document->GetFeatureCount(Category, target, CString());
            for (int n = 1; n <= count; ++n) {
                const CString name = Document->GetFeatureName(Category, n, target, CString());
                if (name.Left(6) != u"Spare ")
                    names.push_back(name);
            }
        }
    }
    FeatureGrid.GetRows().SetCount(static_cast<long>(names.size()));
    for (size_t r = 0; r < names.size(); ++r)
        FeatureGrid.GetCells().GetItem(static_cast<long>(r), 1).SetValue(CDatatblValue(names[r]));
    if (names.size() < 13)
        FeatureGrid.GetColumns().GetItem(1).SetWidth(254);
    return TRUE;
}

void CSelectFeatureToCopyDlg::OnOK()
{
    const long rows = FeatureGrid.GetRows().GetCount();
    for (long r = 0; r < rows; ++r) {
        if (FeatureGrid.GetCells().GetItem(r, 0).GetValue().bstrVal != u"1")
            continue;
        // Each marked row by its name: no side is recorded, so a source and a
        // target feature of one name, both marked, give the name twice.
        SelectedFeatures += CString(FeatureGrid.GetCells().GetItem(r, 1).GetValue().bstrVal) + u",";
    }
    CDialog::OnOK();
}

void RegisterSelectFeatureToCopyTemplate()
{
    // Column 0 is the check box that marks a feature. The grid takes the
    // names' column at its widest (254) beside it without a scroll bar.
    static const DatatblDesign grid{
        .cols = 2, .headings = {u"", u"Feature Names"}, .widths = {24, 200}, .tickColumns = {0}};
    AfxRegisterTemplate({.id = IDD_SELECT_FEATURE_TO_COPY, .caption = u"Select Features to Copy", .cx = 210,
        .cy = 200,
        .controls = {
            rc::Grid(1032, &grid, 7, 7, 196, 164),
            rc::DefPushButton(u"OK", IDOK, 94, 179, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 153, 179, 50, 14),
        }});
}
