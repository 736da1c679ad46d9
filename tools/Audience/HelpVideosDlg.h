#pragma once
// CHelpVideosDlg: the modeless "Help Videos" window (template 395). It lists
// the tutorials of one series of the catalogue, keeps the location (web or
// local files), the folder and the row marked in each series in the
// `HelpVideos` setting, and plays the marked entry through the document's
// help-video command. It posts WM_USER+43 to its owner (wParam 1 Close,
// 2 Escape) and leaves its destruction to the owner.
#include <array>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"

class CQM1Doc;

inline constexpr unsigned IDD_HELP_VIDEOS = 395;
inline constexpr int IDC_HELP_VIDEOS_LOCATION = 1136;
inline constexpr int IDC_HELP_VIDEOS_ONLINE = 2059;
inline constexpr int IDC_HELP_VIDEOS_OFFLINE = 2060;
inline constexpr int IDC_HELP_VIDEOS_BROWSE = 1848;
inline constexpr int IDC_HELP_VIDEOS_FOLDER = 2062;
inline constexpr int IDC_HELP_VIDEOS_SERIES_LABEL = 1133;
inline constexpr int IDC_HELP_VIDEOS_SERIES = 2066;
inline constexpr int IDC_HELP_VIDEOS_GRID = 2063;
inline constexpr int IDC_HELP_VIDEOS_PLAY = 1849;
inline constexpr UINT WM_HELP_VIDEOS_CLOSED = WM_USER + 43;
// The title cell of a highlighted entry.
inline constexpr COLORREF kHelpVideoHighlight = RGB(140, 251, 251);

class CHelpVideosDlg : public CDialog {
public:
    // The frame's window: `owner` gets WM_USER+43.
    explicit CHelpVideosDlg(CWnd* owner);
    // Built over a parent, without an owner: it ends as a modal dialog.
    CHelpVideosDlg(CWnd* parent, std::nullptr_t);

    int Location = -1;  // 0 Online, 1 Offline, -1 none chosen
    CString Folder;
    CComboBox SeriesList;
    int Series = 0;
    CDatatbl Grid;
    CQM1Doc* Document = nullptr;
    int MarkedRow = 0;
    std::array<int, 4> SeriesRows{};
    int Loading = 0;
    CWnd* Owner = nullptr;

    using CDialog::Create;
    BOOL Create();

    CString FillVideoList(int position) const;
    void FillSeriesList();
    void ShowSeries();
    void SaveHelpVideosSetting();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    afx_msg void OnBnClickedOk();
    afx_msg void OnBrowse();
    afx_msg void OnOnline();
    afx_msg void OnOffline();
    afx_msg void OnPlay();
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnSelchangeSeries();
    void OnVideoCellEdited(short button, long row, long column, long shift, long* cancel);

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void EnableFolderControls(BOOL enable);
};

void RegisterHelpVideosTemplate();
