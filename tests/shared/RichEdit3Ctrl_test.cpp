// The system's rich edit control: whole text with CR LF, text set in place
// of the selection, the 999-character cap, and texts in any script.
#include "platform/testing.h"
#include "shared/RichEdit3Ctrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT { IDD_RICH3 = 9401 };
enum : int { IDC_TEXT = 1557 };

class RichEdit3Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxRegisterTemplate({.id = IDD_RICH3, .caption = u"Text", .cx = 200, .cy = 80, .controls = {}});
        ASSERT_TRUE(m_dlg.Create(IDD_RICH3));
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
            CRect(5, 5, 300, 100), &m_dlg, IDC_TEXT));
        m_dlg.ShowWindow(SW_SHOW);
    }
    void TearDown() override { m_dlg.DestroyWindow(); }

    CString Text()
    {
        CString text;
        m_edit.GetText(text, 1200);
        return text;
    }

    CDialog m_dlg;
    CRichEdit3Ctrl m_edit;
};

}  // namespace

TEST_F(RichEdit3Test, SetTextKeepsTheFirst999CharactersAndReplacesOnlyTheSelection)
{
    CString longText;
    for (int i = 0; i < 1200; ++i)
        longText += static_cast<TCHAR>(u'a' + i % 26);
    m_edit.SetText(longText, 1200);
    EXPECT_EQ(Text(), longText.Left(999));

    // An empty text only takes away what was selected.
    m_edit.SetSel(0, 10);
    m_edit.SetText(u"", 1200);
    EXPECT_EQ(Text(), longText.Mid(10, 989));

    m_edit.SetSel(0, -1);
    m_edit.Clear();
    m_edit.SetTextEx(u"abcdef", 1200, ST_SELECTION);
    m_edit.SetSel(2, 4);
    m_edit.SetTextEx(u"XYZ", 1200, ST_SELECTION);
    EXPECT_EQ(Text(), u"abXYZef");
    // Select everything and clear it, and the new text is the whole content.
    m_edit.SetSel(0, -1);
    m_edit.Clear();
    m_edit.SetTextEx(u"new", 1200, ST_SELECTION);
    EXPECT_EQ(Text(), u"new");
    // The flags given before the code page mean the same.
    m_edit.SetSel(0, 1);
    m_edit.SetTextEx(u"N", ST_SELECTION, 1200);
    EXPECT_EQ(Text(), u"New");
}

TEST_F(RichEdit3Test, TypedLinesReadBackWithCrLfAndLengthsCountIt)
{
    m_edit.SetFocus();
    auto type = [&](int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(m_edit.GetWidget(), &press);
    };
    type(Qt::Key_O, QStringLiteral("o"));
    type(Qt::Key_N, QStringLiteral("n"));
    type(Qt::Key_Return, QStringLiteral("\r"));
    type(Qt::Key_T, QStringLiteral("t"));
    EXPECT_EQ(Text(), u"on\r\nt");
    EXPECT_EQ(m_edit.GetTextLengthEx(1200, GTL_USECRLF | GTL_NUMBYTES), 10);
    EXPECT_EQ(m_edit.GetTextLengthEx(1200, GTL_DEFAULT), 4);
    TCHAR buffer[8] = {};
    EXPECT_EQ(m_edit.GetTextEx(buffer, sizeof(buffer), 1200, GT_USECRLF), 5);
    EXPECT_EQ(CString(buffer), u"on\r\nt");
}

TEST_F(RichEdit3Test, RightToLeftAndOtherScriptsRoundTrip)
{
    for (const CString& text : {CString(u"בְּרֵאשִׁית בָּרָא אֱלֹהִים"), CString(u"ἐν ἀρχῇ ἦν ὁ λόγος"),
             CString(u"مرحبا\r\nעולם 𝔸"), CString(u"")}) {
        m_edit.SetSel(0, -1);
        m_edit.Clear();
        m_edit.SetTextEx(text, 1200, ST_SELECTION);
        EXPECT_EQ(Text(), text);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
