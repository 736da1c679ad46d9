/*
 * Lets a person mark one help video in a grid and hands its topic number to the document for
 * playing. OnInitDialog turns the document's stored text into the members and the members into
 * controls, and ShowSeries rebuilds the grid whenever the series changes. The members are the
 * shared state: the series, location and Close handlers pull the controls into them with
 * UpdateData(TRUE), and SaveHelpVideosSetting writes them back as one text. Without a Document the
 * window still opens on default values, but it saves and plays nothing.
 */
#include "tools/Audience/HelpVideosDlg.h"

#include "document/HelpVideoCatalogue.h"
#include "document/QM1Doc.h"
#include "tools/Audience/HelpVideosSetting.h"

namespace {

// OnInitDialog reads and SaveHelpVideosSetting writes under this one number, so a changed value
// would leave settings stored earlier unread.
const int kHelpVideosKey = 17;
// "Introduction to Zarn's Help Videos (2:05)".
const int kIntroductionTopic = 1;

}  // namespace

// IDCANCEL has no entry because CDialog routes it to the virtual OnCancel.
BEGIN_MESSAGE_MAP(CHelpVideosDlg, CDialog)
    ON_BN_CLICKED(IDOK, &CHelpVideosDlg::OnBnClickedOk)
    ON_BN_CLICKED(IDC_HELP_VIDEOS_BROWSE, &CHelpVideosDlg::OnBrowse)
    ON_BN_CLICKED(IDC_HELP_VIDEOS_ONLINE, &CHelpVideosDlg::OnOnline)
    ON_BN_CLICKED(IDC_HELP_VIDEOS_OFFLINE, &CHelpVideosDlg::OnOffline)
    ON_BN_CLICKED(IDC_HELP_VIDEOS_PLAY, &CHelpVideosDlg::OnPlay)
    ON_WM_MOUSEWHEEL()
    ON_CBN_SELCHANGE(IDC_HELP_VIDEOS_SERIES, &CHelpVideosDlg::OnSelchangeSeries)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CHelpVideosDlg, CDialog)
    ON_EVENT(CHelpVideosDlg, IDC_HELP_VIDEOS_GRID, 50, OnVideoCellEdited, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CHelpVideosDlg::CHelpVideosDlg(CWnd* owner) : CDialog(IDD_HELP_VIDEOS, nullptr), Owner(owner) {}

CHelpVideosDlg::CHelpVideosDlg(CWnd* parent, std::nullptr_t) : CDialog(IDD_HELP_VIDEOS, parent) {}

// A modeless window made here should have an Owner: without one, closing goes through EndDialog,
// which is meant for modal dialogs.
BOOL CHelpVideosDlg::Create() { return CDialog::Create(IDD_HELP_VIDEOS, AfxGetMainWnd()); }

void CHelpVideosDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The index counts from the button that starts the group, so Online must stay first in the
    // template and Offline directly after it.
    DDX_Radio(pDX, IDC_HELP_VIDEOS_ONLINE, Location);
    DDX_Text(pDX, IDC_HELP_VIDEOS_FOLDER, Folder);
    DDV_MaxChars(pDX, Folder, 250);
    DDX_Control(pDX, IDC_HELP_VIDEOS_SERIES, SeriesList);
    DDX_CBIndex(pDX, IDC_HELP_VIDEOS_SERIES, Series);
    DDX_Control(pDX, IDC_HELP_VIDEOS_GRID, Grid);
}

BOOL CHelpVideosDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches SeriesList and Grid to their controls;
    // neither can be used before it.
    CDialog::OnInitDialog();
    CenterWindow();
    // OnOnline below ends in a save. Loading holds that save back, since the row marks and
    // controls are not all in place yet.
    Loading = 1;
    const HelpVideosSetting setting =
        HelpVideosSetting::Parse(Document ? Document->GetStringProperty(kHelpVideosKey) : CString());
    Location = setting.Location;
    Series = setting.Series;
    // The names must be in the list before UpdateData(FALSE), or there is no item for the index in
    // Series to select.
    FillSeriesList();
    Folder = setting.Folder;
    SeriesRows = setting.Rows;
    // OnOnline starts by reading the controls back, so they must already show the stored values or
    // it would overwrite the members with stale ones.
    UpdateData(FALSE);
    // The template creates the folder controls enabled, so only the online case needs a call here.
    if (Location == 0)
        OnOnline();
    // Parse caps Series at 3, which keeps it inside the four elements of SeriesRows.
    MarkedRow = SeriesRows[static_cast<size_t>(Series)];
    ShowSeries();
    UpdateData(FALSE);
    Loading = 0;
    if (Document)
        Document->CurrentHelpTopic = kIntroductionTopic;
    return TRUE;
}

void CHelpVideosDlg::FillSeriesList()
{
    SeriesList.ResetContent();
    for (int series = 0; series < HelpVideoCatalogue::SeriesCount; ++series)
        SeriesList.AddString(HelpVideoCatalogue::SeriesName(series));
}

CString CHelpVideosDlg::FillVideoList(int position) const
{
    // A position outside the series gives an empty text instead of reading past the end of the
    // entries.
    const auto entries = HelpVideoCatalogue::Series(Series);
    if (position < 0 || position >= static_cast<int>(entries.size()))
        return CString();
    return HelpVideoCatalogue::ListText(entries[static_cast<size_t>(position)]);
}

// Rebuilds the whole grid for Series and puts the mark on MarkedRow, so both must be set before
// the call.
void CHelpVideosDlg::ShowSeries()
{
    Grid.GetRows().RemoveAll();
    Grid.GetColumns().SetCount(3);
    Grid.GetColumns().GetItem(0).SetWidth(25);
    Grid.GetColumns().GetItem(1).SetWidth(530);
    Grid.GetColumns().GetItem(2).SetWidth(1);
    Grid.GetColumns().GetItem(1).SetHeading(u"Video Titles");
    // The mark column shows its "1" and "0" as check boxes.
    Grid.GetColumns().GetItem(0).SetProp20(1);
    const long count = static_cast<long>(HelpVideoCatalogue::Series(Series).size());
    Grid.GetRows().SetCount(count);
    for (long i = 0; i < count; ++i) {
        CString heading;
        heading.Format(u"%ld", i + 1);
        Grid.GetRows().GetItem(i).SetHeading(heading);
        const CString text = FillVideoList(static_cast<int>(i));
        const int caret = text.Find(u'^');
        // The list text is a flag character, the title, "^" and the topic number. "1Basics^12" has
        // its caret at 7, so Mid(1, 6) gives "Basics" and Mid(8) gives "12".
        const CString title = text.Mid(1, caret - 1);
        const CString topic = text.Mid(caret + 1);
        Grid.GetCells().GetItem(i, 0).SetValue(CDatatblValue(i == MarkedRow ? u"1" : u"0"));
        Grid.GetCells().GetItem(i, 1).SetValue(CDatatblValue(title));
        // The topic sits in a column one unit wide, where OnPlay finds it again without going back
        // to the catalogue.
        Grid.GetCells().GetItem(i, 2).SetValue(CDatatblValue(topic));
        if (text.Left(1) == u"1")
            Grid.GetCells().GetItem(i, 1).SetBackColor(kHelpVideoHighlight);
    }
    // Leaves one row visible above the marked one: row 5 puts row 4 at the top, while row 0 stays
    // at the top itself.
    Grid.GetRows().SetProp19(2, MarkedRow < 1 ? MarkedRow : MarkedRow - 1);
}

void CHelpVideosDlg::OnSelchangeSeries()
{
    UpdateData(TRUE);
    // SeriesRows remembers a mark for each series, so going back to a series shows the row marked
    // there before. The new choice reaches the document with the next save.
    MarkedRow = SeriesRows[static_cast<size_t>(Series)];
    ShowSeries();
}

// Clears the old mark so that two rows are not marked together, and notes the new row for its
// series. The "1" of the new row is not written here. Edits outside the mark column are ignored.
void CHelpVideosDlg::OnVideoCellEdited(short /*button*/, long row, long column, long /*shift*/, long* /*cancel*/)
{
    if (column != 0 || row < 0)
        return;
    const long count = Grid.GetRows().GetCount();
    for (long r = 0; r < count; ++r)
        if (Grid.GetCells().GetItem(r, 0).GetValue().bstrVal == u"1")
            Grid.GetCells().GetItem(r, 0).SetValue(CDatatblValue(u"0"));
    SeriesRows[static_cast<size_t>(Series)] = static_cast<int>(row);
}

// Plays the first row whose mark is "1" and asks for a choice when there is none.
void CHelpVideosDlg::OnPlay()
{
    const long count = Grid.GetRows().GetCount();
    for (long r = 0; r < count; ++r) {
        if (Grid.GetCells().GetItem(r, 0).GetValue().bstrVal != u"1")
            continue;
        if (Document) {
            // The topic must be set before OnHelpVideo is called, because the call itself passes
            // no topic.
            Document->CurrentHelpTopic = _wtoi(Grid.GetCells().GetItem(r, 2).GetValue().bstrVal);
            Document->OnHelpVideo();
        }
        return;
    }
    AfxMessageBox(u"Please select a video, and then click the Play button again.");
}

void CHelpVideosDlg::EnableFolderControls(BOOL enable)
{
    GetDlgItem(IDC_HELP_VIDEOS_BROWSE)->EnableWindow(enable);
    GetDlgItem(IDC_HELP_VIDEOS_FOLDER)->EnableWindow(enable);
}

// Also called from OnInitDialog, where it greys the folder controls but saves nothing because
// Loading is set.
void CHelpVideosDlg::OnOnline()
{
    UpdateData(TRUE);
    if (Location == 0)
        EnableFolderControls(FALSE);
    SaveHelpVideosSetting();
}

void CHelpVideosDlg::OnOffline()
{
    UpdateData(TRUE);
    if (Location == 1)
        EnableFolderControls(TRUE);
    SaveHelpVideosSetting();
}

// The person picks a video file, but only its folder is kept. A cancelled dialog or an empty path
// changes nothing.
void CHelpVideosDlg::OnBrowse()
{
    CFileDialog dialog(TRUE, u"mp4", nullptr, OFN_HIDEREADONLY, u"Video Files (*.mp4)|*.mp4|All Files (*.*)|*.*||",
        this);
    if (dialog.DoModal() != IDOK || dialog.GetPathName().IsEmpty())
        return;
    const CString folder = HelpVideosSetting::FolderOfFile(dialog.GetPathName());
    // "|" ends the folder in the setting: such a folder would be cut short
    // and the rows after it lost.
    const CString problem = HelpVideosSetting::FolderProblem(folder);
    if (!problem.IsEmpty()) {
        AfxMessageBox(problem);
        return;
    }
    Folder = folder;
    // This writes Location and Series to their controls too, which does no harm as their own
    // handlers have kept both up to date.
    UpdateData(FALSE);
    SaveHelpVideosSetting();
}

// Writes the complete setting each time, so a change of location also stores the series and the
// row marks made so far.
void CHelpVideosDlg::SaveHelpVideosSetting()
{
    if (Loading || !Document)
        return;
    HelpVideosSetting setting;
    setting.Location = Location;
    setting.Series = Series;
    setting.Folder = Folder;
    setting.Rows = SeriesRows;
    Document->SetStringProperty(kHelpVideosKey, setting.Format());
}

BOOL CHelpVideosDlg::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/)
{
    const int count = static_cast<int>(Grid.GetRows().GetCount());
    const int top = static_cast<int>(Grid.GetRows().GetProp19(2));
    // Property 19 with index 2 holds the top row, the same one ShowSeries sets.
    Grid.GetRows().SetProp19(2, HelpVideosSetting::ScrolledTop(top, count, delta));
    return TRUE;
}

// PostMessage returns at once, so this handler can finish before the owner deals with the message
// and destroys the window.
void CHelpVideosDlg::OnBnClickedOk()
{
    UpdateData(TRUE);
    SaveHelpVideosSetting();
    if (Owner)
        Owner->PostMessage(WM_HELP_VIDEOS_CLOSED, 1, 0);
    else
        EndDialog(IDOK);
}

// Nothing is saved here, but location and folder changes were stored when they were made and stay.
// Row marks and a series chosen since the last save are dropped.
void CHelpVideosDlg::OnCancel()
{
    if (Owner)
        Owner->PostMessage(WM_HELP_VIDEOS_CLOSED, 2, 0);
    else
        EndDialog(IDCANCEL);
}

void RegisterHelpVideosTemplate()
{
    // Static because the template below is given its address, which must stay valid after this
    // function returns. The widths match those ShowSeries sets.
    static const DatatblDesign grid{.cols = 3, .headings = {u"", u"Video Titles", u""}, .widths = {25, 530, 1}};
    AfxRegisterTemplate({.id = IDD_HELP_VIDEOS,
        .caption = u"Help Videos",
        .cx = 420,
        .cy = 282,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::GroupBox(u"Location of Help Videos", IDC_HELP_VIDEOS_LOCATION, 7, 5, 406, 46),
            rc::RadioButton(u"Online", IDC_HELP_VIDEOS_ONLINE, 15, 17, 60, 10).Group().TabStop(),
            rc::RadioButton(u"Offline", IDC_HELP_VIDEOS_OFFLINE, 15, 33, 60, 10),
            rc::PushButton(u"Browse ...", IDC_HELP_VIDEOS_BROWSE, 80, 31, 50, 14),
            rc::EditText(IDC_HELP_VIDEOS_FOLDER, 136, 31, 270, 14, ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP),
            rc::RText(u"Series:", IDC_HELP_VIDEOS_SERIES_LABEL, 7, 60, 36, 8),
            rc::ComboBox(IDC_HELP_VIDEOS_SERIES, 48, 58, 250, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::Grid(IDC_HELP_VIDEOS_GRID, &grid, 7, 76, 406, 180),
            rc::PushButton(u"Play Video", IDC_HELP_VIDEOS_PLAY, 7, 262, 60, 14),
            rc::DefPushButton(u"Close", IDOK, 363, 262, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 300, 262, 50, 14).Hidden(),
        }});
}
