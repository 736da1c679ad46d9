// The project's title-bar name and its start-view picture.
#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"

namespace {

// The setter key of MainImageFillsFrame.
constexpr int kMainImageFillsFrameFlag = 4;

}  // namespace

void CSelectTargetLanguage::OnMainScreenPicture()
{
    SavedFolder = AfxGetCurrentDirectory();
    CFileDialog dialog(TRUE, u"jpg", nullptr, OFN_HIDEREADONLY, u"JPEG Files (*.jpg)|*.jpg|All Files (*.*)|*.*||");
    if (dialog.DoModal() == IDOK) {
        // A picture of the working folder is kept by its name alone, so the
        // project can move with its folder.
        const CString path = dialog.GetPathName();
        const int slash = path.ReverseFind(u'/');
        const CString folder = slash >= 0 ? path.Left(slash) : CString();
        MainImagePath = folder.CompareNoCase(SavedFolder) == 0 ? path.Mid(slash + 1) : path;
        if (Document)
            Document->SetMainImagePath(MainImagePath);
        UpdateData(FALSE);
    }
    SetCurrentDirectory(SavedFolder);
}

void CSelectTargetLanguage::OnKillFocusNameInTitleBar()
{
    UpdateData(TRUE);
    if (Document)
        Document->SetNameInTitleBar(TitleBarName);
}

void CSelectTargetLanguage::OnCenterPicture()
{
    UpdateData(TRUE);
    if (Document)
        Document->SetFlagProperty(kMainImageFillsFrameFlag, CenterPicture);
}
