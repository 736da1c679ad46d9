// The New Speech Situation dialog: the situation's row, the choice between a
// default rule and a new one, and the new rule's stored text.
#include "grammar/Builder/NewSpeechSituationDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "grammar/Builder/FeatureCollapsing.h"
#include "grammar/Builder/TenseAspectMoodRow.h"
#include "shared/FontRuns.h"

namespace {

// The feature categories in the order of the situation pattern's "^"-separated sections;
// FillSituationGrid pairs them by index.
const int kSituationCategories[] = {2, 102, 105};
// The room kept free on each side of the dialog on a narrow screen.
constexpr int kScreenMargin = 10;

}  // namespace

BEGIN_MESSAGE_MAP(CNewSpeechSituationDlg, CDialog)
    ON_BN_CLICKED(IDC_NSS_DEFAULT_RULE, &CNewSpeechSituationDlg::OnDefaultRule)
    ON_BN_CLICKED(IDC_NSS_NEW_RULE, &CNewSpeechSituationDlg::OnNewRule)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CNewSpeechSituationDlg, CDialog)
    ON_EVENT(CNewSpeechSituationDlg, IDC_NSS_GRID, 6, OnCellChangedGrid1675, VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

CNewSpeechSituationDlg::CNewSpeechSituationDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CNewSpeechSituationDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NSS_GRID, Grid);
    DDX_Radio(pDX, IDC_NSS_DEFAULT_RULE, HandledBy);
    DDX_Text(pDX, IDC_NSS_REFERENCE, Reference);
    DDV_MaxChars(pDX, Reference, 100);
    DDX_Control(pDX, IDC_NSS_VERSE_TEXT, TextCtrl);
    // The verse is only read here: a long verse must not keep OK from
    // working, so its text takes no limit.
    if (!pDX->m_bSaveAndValidate && TextCtrl.GetSafeHwnd())
        TextCtrl.SetTextEx(VerseText, 1200, ST_DEFAULT);
}

BOOL CNewSpeechSituationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FitToMonitor();
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 200);
    TextCtrl.SetDefaultCharFormat(format);
    FillSituationGrid();
    // Set after the grid is filled, because OnCellChangedGrid1675 sets it to 1 and a change event
    // raised by the filling would otherwise leave the new rule chosen. The UpdateData after it
    // also writes the verse again, now that the default character format is set.
    HandledBy = 0;
    UpdateData(FALSE);
    return TRUE;
}

// The template is wider than a 1024-pixel screen: there the verse and the
// row grow narrower and the buttons move in, so that all of it is in view.
void CNewSpeechSituationDlg::FitToMonitor()
{
    int width = 1024, height = 768;
    AfxGetMonitorSize(width, height);
    CRect window;
    GetWindowRect(&window);
    // On a 1024-pixel screen 1004 pixels are usable, so a window of 1100 has an excess of 96: the
    // window, the grid and the verse each lose 96 in width, and both buttons move 96 to the left.
    const int excess = window.Width() - (width - 2 * kScreenMargin);
    if (excess <= 0)
        return;
    MoveWindow(window.left, window.top, window.Width() - excess, window.Height());
    for (int id : {IDC_NSS_GRID, IDC_NSS_VERSE_TEXT, IDOK, IDCANCEL}) {
        CWnd* control = GetDlgItem(id);
        if (!control)
            continue;
        CRect r;
        control->GetWindowRect(&r);
        // GetWindowRect answers in screen coordinates, while MoveWindow on a child control expects
        // those of the parent's client area.
        ScreenToClient(&r);
        if (id == IDOK || id == IDCANCEL)
            control->MoveWindow(r.left - excess, r.top, r.Width(), r.Height());
        else
            control->MoveWindow(r.left, r.top, r.Width() - excess, r.Height());
    }
    CenterWindow();
}

// FillSituationGrid and BuildSpeechStyleRule both derive their columns from this text, which is
// what keeps a column's index the same when the row is written and when it is read back.
CString CNewSpeechSituationDlg::Flags()
{
    return Document ? TenseAspectMoodRow::NormaliseIncludedFeatures(Document->GetIncludedFeatures(2, Language), 2)
                    : CString();
}

CString CNewSpeechSituationDlg::CellText(long column) const
{
    CDataGrid* grid = Grid.GetGrid();
    return grid ? grid->GetCellValue(0, column) : CString();
}

// Lays out one row: the input features first, then the source text column if asked for, and the
// speech style last. BuildSpeechStyleRule and OnOK find the last two by counting from the end, so
// with five inputs and a source text the text is column 5 and the style column 6. Does nothing
// without a grid or a document.
void CNewSpeechSituationDlg::FillSituationGrid()
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || !Document)
        return;
    Document->ShowWaitCursor();
    Grid.GetRows().SetProp19(2, 0);
    Grid.GetColumns().SetProp20(2, 0);
    Grid.GetRows().SetProp1(FALSE);
    Grid.GetRows().SetProp2(FALSE);
    grid->SetColumnCount(0);
    grid->SetRowCount(1);
    const CString flags = Flags();
    const std::vector<TenseAspectMoodRow::Column> inputs = TenseAspectMoodRow::InputColumns(flags);
    grid->SetColumnCount(static_cast<long>(inputs.size()) + (AddSourceTextColumn ? 1 : 0) + 1);
    Grid.GetColumns().SetProp3(FALSE);
    Grid.GetColumns().SetProp5(5);
    auto setUp = [&](long column, const CString& heading, float width, const CString& choices) {
        CDatatblColumn c = Grid.GetColumns().GetItem(column);
        c.SetHeading(heading);
        c.SetWidth(width);
        c.SetChoiceList(choices);
        c.SetProp20(1);
        c.SetProp6(135);
        c.SetProp7(500);
    };
    // The pattern's sections beside the flags' sections: one entry a feature.
    CString pattern = Situation;
    std::vector<CString> row;
    long column = 0;
    std::size_t next = 0;
    for (int g = 0; g < 3; ++g) {
        const int hat = pattern.Find(u'^');
        // The first two sections end at a "^" and the third takes whatever is left. "a,,b^c^d,e"
        // gives "a,,b", "c" and "d,e"; a pattern with too few "^" leaves the later sections empty.
        CString section = g < 2 && hat >= 0 ? pattern.Left(hat) : pattern;
        pattern = g < 2 && hat >= 0 ? pattern.Mid(hat + 1) : CString();
        const int category = kSituationCategories[g];
        const int count = Document->GetFeatureCount(category, FALSE, Language);
        for (int k = 1; k <= count; ++k) {
            const int comma = section.Find(u',');
            const CString entry = comma < 0 ? section : section.Left(comma);
            // An entry is used up for every feature, included or not, so that entries and feature
            // numbers stay in step.
            section = comma < 0 ? CString() : section.Mid(comma + 1);
            // One pass suffices only while InputColumns lists its columns by category in the order
            // of kSituationCategories and by rising feature number. An input out of that order
            // would never match, and neither it nor those after it would get a column.
            if (next < inputs.size() && inputs[next].category == category && inputs[next].feature == k) {
                ++next;
                const CString name = Document->GetFeatureName(category, k, FALSE, Language);
                const CString value =
                    entry.IsEmpty() ? CString()
                                    : Document->GetFeatureValueNameByName(category, name, entry[0], FALSE, Language);
                // The cell's choices hold no value but the one the situation has; a feature
                // without a value gets an empty list.
                setUp(column++, name, static_cast<float>(Document->GetFeatureColumnWidth(category, name, Language)),
                      value.IsEmpty() ? CString() : value + u"\t");
                row.push_back(value);
            }
        }
    }
    if (AddSourceTextColumn) {
        setUp(column++, u"Source Text", 170.0f,
              TenseAspectMoodRow::SourceTextChoices(false, CReferenceUtils::HasBibleDatabase(Document) != FALSE));
        row.emplace_back();
    }
    const CString styleName = Document->GetFeatureName(105, 9, FALSE, Language);
    const int width = Document->GetFeatureColumnWidth(105, styleName, Language);
    setUp(column, styleName, static_cast<float>(width == 0 ? 120 : width),
          FeatureCollapsing::ChoiceList(Document->LookupFeatureValues(105, styleName, FALSE, Language), CString()));
    // The blank cells for the source text and the style keep the row as long as the column count.
    row.emplace_back();
    grid->SetRowValues(0, row);
    grid->Invalidate();
    grid->UpdateNow();
    Document->ShowArrowCursor();
}

// Reads the row back into the rule's stored form: the encoded inputs, "~!~", then the encoded
// style. An empty input cell passes on an empty code, and the codes must stay in the order of the
// input columns.
CString CNewSpeechSituationDlg::BuildSpeechStyleRule()
{
    const CString flags = Flags();
    const std::vector<TenseAspectMoodRow::Column> inputs = TenseAspectMoodRow::InputColumns(flags);
    std::vector<CString> codes;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const CString name = CellText(static_cast<long>(i));
        codes.push_back(name.IsEmpty() ? CString()
                                       : CString(Document->GetFeatureValueCode(inputs[i].category, inputs[i].feature,
                                                                               name, FALSE)));
    }
    // The stored rule carries "^" and the text's number only when a text is chosen.
    CString input = TenseAspectMoodRow::EncodeInput(flags, 1, codes, nullptr);
    const long columns = Grid.GetGrid() ? Grid.GetGrid()->GetColumnCount() : 0;
    if (AddSourceTextColumn) {
        const CString text = CellText(columns - 2);
        if (!text.IsEmpty()) {
            CString number;
            // A text of type 3 adds "^3" to the inputs.
            number.Format(u"^%d", CReferenceUtils::GetSourceTextType(text));
            input += number;
        }
    }
    const CString style = CellText(columns - 1);
    // OnOK refuses an empty style before it calls this, so the lone "," arises only for other
    // callers.
    const CString output =
        style.IsEmpty() ? CString(u",")
                        : TenseAspectMoodRow::EncodeOutput(CString(Document->GetFeatureValueCode(105, 9, style, FALSE)));
    return input + u"~!~" + output;
}

// Takes the clicked button into HandledBy at once; a later UpdateData(FALSE) would otherwise put
// the earlier choice back.
void CNewSpeechSituationDlg::OnDefaultRule() { UpdateData(TRUE); }

void CNewSpeechSituationDlg::OnNewRule() { UpdateData(TRUE); }

// Editing the row means that the person wants a rule of it, so the choice switches to the new rule
// by itself.
void CNewSpeechSituationDlg::OnCellChangedGrid1675(long, long)
{
    HandledBy = 1;
    UpdateData(FALSE);
}

void CNewSpeechSituationDlg::OnOK()
{
    UpdateData(TRUE);
    if (HandledBy == 1) {
        const long columns = Grid.GetGrid() ? Grid.GetGrid()->GetColumnCount() : 0;
        // Without a grid the column is -1 and the text empty, so that case is refused here too.
        // The return comes before Situation is overwritten, so the incoming pattern survives and
        // the dialog stays open.
        if (CellText(columns - 1).IsEmpty()) {
            AfxMessageBox(u"Please specify a value for the Speech Style.", MB_OK);
            return;
        }
        Situation = BuildSpeechStyleRule();
    } else {
        Situation.Empty();
    }
    CDialog::OnOK();
}
