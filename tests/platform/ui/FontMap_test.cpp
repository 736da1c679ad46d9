// The one font map: a face the program names is drawn in the face it maps
// to, and an empty name or a face the machine lacks is drawn in the dialog
// face, whichever way the window layer makes the font (templates, CFont, rich
// edits, the grid), so that no window's face depends on what fontconfig
// happens to pick on a machine.
#include "platform/testing.h"

#include "platform/grid/DataGridImpl.h"
#include "platform/ui/qt/FontMap.h"
#include "platform/ui/qt/GdiData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QFontInfo>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct FaceCase {
    const char16_t* named;
    const char* drawn;
};

// "DejaVu Serif" stands for a project's own installed face: it is kept.
const FaceCase kFaces[] = {
    {u"", "Liberation Sans"},
    {u"   ", "Liberation Sans"},
    {u"No Such Face Anywhere", "Liberation Sans"},
    {u"Arial", "Liberation Sans"},
    {u"MS Shell Dlg", "Liberation Sans"},
    {u"Times New Roman", "Liberation Serif"},
    {u"DejaVu Serif", "DejaVu Serif"},
};

std::string Drawn(const QFont& font) { return QFontInfo(font).family().toStdString(); }

}  // namespace

TEST(FontMap, EmptyAndMissingFacesAreDrawnInTheDialogFaceEveryWay)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    for (const FaceCase& c : kFaces) {
        const CString face(c.named);
        SCOPED_TRACE("\"" + face.ToUtf8() + "\"");
        EXPECT_EQ(Drawn(AfxMakeFont(face, 10)), c.drawn) << "a template's font";

        CFont font;
        ASSERT_TRUE(font.CreatePointFont(100, face));
        EXPECT_EQ(Drawn(font.GetData()->font), c.drawn) << "a CFont";

        EXPECT_EQ(Drawn(MakeQFont(GridFont{face, 10.0f, false, false})), c.drawn) << "a grid cell";

        CRichEditCtrl box;
        ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(4, 4, 200, 30), &owner, 100));
        CHARFORMAT2 format;
        format.cbSize = sizeof(format);
        format.dwMask = CFM_FACE | CFM_SIZE;
        format.yHeight = 200;
        const int n = std::min(face.GetLength(), LF_FACESIZE - 1);
        for (int i = 0; i < n; ++i)
            format.szFaceName[i] = face[i];
        format.szFaceName[n] = 0;
        box.SetDefaultCharFormat(format);
        box.SetWindowText(u"word");
        auto* edit = qobject_cast<QTextEdit*>(box.GetWidget());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(Drawn(edit->document()->defaultFont()), c.drawn) << "a rich edit's default format";
        // The box still names the face it was given.
        CHARFORMAT2 named;
        named.cbSize = sizeof(named);
        box.GetDefaultCharFormat(named);
        EXPECT_EQ(CString(named.szFaceName), face);
        box.DestroyWindow();
    }
    owner.DestroyWindow();
}

}  // namespace ZARN_UNITY_ID
}  // namespace
