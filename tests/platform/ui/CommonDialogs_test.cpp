// File, font and colour dialogs answered by the script.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The doubled bar ends the list, and before it labels and patterns alternate. A label that already
// shows its pattern in brackets is not given it twice.
TEST(CommonDialogsTest, FilterStringsBecomeQtFilters)
{
    // The pattern *.* becomes a plain *, because Qt would match *.* only against names that
    // contain a dot.
    EXPECT_EQ(CFileDialog::FilterToQt(u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"),
        u"Text Files (*.txt);;All Files (*)");
    // This label has no brackets, so the patterns are appended, with the semicolon turned into the
    // space Qt separates them by.
    EXPECT_EQ(CFileDialog::FilterToQt(u"Word lists|*.txt;*.lst||"), u"Word lists (*.txt *.lst)");
}

TEST(CommonDialogsTest, ScriptedFileDialogGivesThePathWithTheDefaultExtension)
{
    // The working folder belongs to the whole process, so it is kept here and put back below,
    // before other tests run.
    const QString before = QDir::currentPath();
    const CString folder = CTestEnvironment::OutputFolder();
    CTestScript script;
    // Answers are used in the order given: the save dialog takes the path, the open dialog the
    // cancel. The path has no extension, so "txt" from the constructor is added.
    script.AnswerFileDialog(folder + u"/export");
    script.CancelFileDialog();

    CFileDialog save(FALSE, u"txt", u"Passage.txt", OFN_OVERWRITEPROMPT, u"Text Files (*.txt)|*.txt||");
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), folder + u"/export.txt");
    EXPECT_EQ(save.GetFileName(), u"export.txt");
    EXPECT_EQ(save.GetFileTitle(), u"export");
    EXPECT_EQ(save.GetFileExt(), u"txt");
    // Choosing moved the working folder, as the original dialogs did.
    EXPECT_EQ(QDir::currentPath(), QDir(QString::fromUtf16(folder.GetString())).absolutePath());
    QDir::setCurrent(before);

    CFileDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, u"Access databases (*.mdb)|*.mdb||");
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    // A cancelled dialog is recorded as a request too.
    ASSERT_EQ(script.FileRequests().size(), 2u);
    EXPECT_FALSE(script.FileRequests()[0].open);
    EXPECT_EQ(script.FileRequests()[0].initialName, u"Passage.txt");
    EXPECT_EQ(script.FileRequests()[1].filter, u"Access databases (*.mdb)|*.mdb||");
}

TEST(CommonDialogsTest, ScriptedFontDialogGivesTheLogFontBack)
{
    CTestScript script;
    LOGFONT chosen;
    std::u16string face = u"Comic Sans MS";
    // No terminating zero is copied, so the end of the name rests on LOGFONT starting out zeroed.
    std::copy(face.begin(), face.end(), chosen.lfFaceName);
    chosen.lfHeight = -16;
    chosen.lfWeight = FW_BOLD;
    script.AnswerFontDialog(chosen);

    LOGFONT initial;
    initial.lfHeight = -11;
    CFontDialog dlg(&initial, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFaceName(), u"Comic Sans MS");
    // GetSize counts in tenths of a point: 16 * 72 / 96 = 12 points, given as 120.
    EXPECT_EQ(dlg.GetSize(), 120);  // 16 pixels at 96 DPI are 12 points
    EXPECT_TRUE(dlg.IsBold());
    LOGFONT out;
    dlg.GetCurrentFont(&out);
    EXPECT_EQ(out.lfHeight, -16);
}

TEST(CommonDialogsTest, ScriptedColourDialogGivesTheColourOrLeavesTheInitialOne)
{
    CTestScript script;
    script.AnswerColorDialog(RGB(10, 200, 30));
    script.CancelColorDialog();

    CColorDialog plain;
    EXPECT_EQ(plain.m_cc.Flags & CC_RGBINIT, 0u);
    ASSERT_EQ(plain.DoModal(), IDOK);
    EXPECT_EQ(plain.GetColor(), RGB(10, 200, 30));

    CColorDialog initial(RGB(1, 2, 3), CC_FULLOPEN);
    // Passing a colour adds CC_RGBINIT to the caller's flags.
    EXPECT_EQ(initial.m_cc.Flags, CC_FULLOPEN | CC_RGBINIT);
    EXPECT_EQ(initial.DoModal(), IDCANCEL);
    EXPECT_EQ(initial.GetColor(), RGB(1, 2, 3));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
