// Buttons, edits and statics as the code uses them.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>

#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT { IDD_CORE = 9301, IDD_ALIGNED = 9302 };
enum : int { IDC_LINE = 1201, IDC_TEXT = 1202, IDC_PUSH = 1203, IDC_PLAIN = 1204, IDC_LABEL = 1205,
    IDC_WRAP_BOX = 1206, IDC_CLIP_BOX = 1207, IDC_WRAP_RADIO = 1208, IDC_WRAP_PUSH = 1209 };

constexpr const char16_t* kLongCaption = u"Offer the strategy to noun phrase relatives only";

class CCoreDlg : public CDialog {
public:
    CCoreDlg() : CDialog(IDD_CORE) {}
    std::vector<std::string> changes;

protected:
    void OnLineChange() { changes.push_back("line"); }
    void OnTextChange() { changes.push_back("text"); }
    void OnPlainClicked() { changes.push_back("plain clicked"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCoreDlg, CDialog)
    ON_EN_CHANGE(IDC_LINE, &CCoreDlg::OnLineChange)
    ON_EN_CHANGE(IDC_TEXT, &CCoreDlg::OnTextChange)
    ON_BN_CLICKED(IDC_PLAIN, &CCoreDlg::OnPlainClicked)
END_MESSAGE_MAP()

class CoreControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxRegisterTemplate({.id = IDD_CORE,
            .caption = u"Core",
            .cx = 200,
            .cy = 160,
            .style = WS_POPUP | WS_CAPTION,
            .controls = {
                rc::EditText(IDC_LINE, 7, 7, 100, 14),
                rc::EditText(IDC_TEXT, 7, 25, 100, 40, ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP),
                rc::PushButton(u"Hold", IDC_PUSH, 120, 7, 50, 14),
                rc::Control(u"Plain", IDC_PLAIN, CtlClass::Button, BS_CHECKBOX | WS_TABSTOP, 120, 25, 60, 10),
                rc::LText(u"Save && &close", IDC_LABEL, 120, 40, 70, 8),
                rc::Control(kLongCaption, IDC_WRAP_BOX, CtlClass::Button, BS_AUTOCHECKBOX | BS_MULTILINE, 7, 100, 90, 20),
                rc::Control(kLongCaption, IDC_CLIP_BOX, CtlClass::Button, BS_AUTOCHECKBOX, 100, 100, 90, 20),
                rc::Control(kLongCaption, IDC_WRAP_RADIO, CtlClass::Button, BS_AUTORADIOBUTTON | BS_MULTILINE, 7, 125,
                    90, 20),
                rc::Control(kLongCaption, IDC_WRAP_PUSH, CtlClass::Button, BS_PUSHBUTTON | BS_MULTILINE, 100, 125, 90,
                    24),
            }});
        ASSERT_TRUE(dlg.Create(IDD_CORE));
        dlg.ShowWindow(SW_SHOW);
        dlg.changes.clear();
    }
    void TearDown() override { dlg.DestroyWindow(); }
    CCoreDlg dlg;
};

TEST_F(CoreControlsTest, SetTextNotifiesOnlyForSingleLineEdits)
{
    dlg.SetDlgItemText(IDC_LINE, u"one");
    dlg.SetDlgItemText(IDC_TEXT, u"two");
    EXPECT_EQ(dlg.changes, std::vector<std::string>{"line"});
    CTestScript::SetText(dlg, IDC_TEXT, u"typed");
    EXPECT_EQ(dlg.changes, (std::vector<std::string>{"line", "text"}));
}

TEST_F(CoreControlsTest, MultiLineEditCountsLineBreaksAsTwoCharacters)
{
    auto* edit = static_cast<CEdit*>(dlg.GetDlgItem(IDC_TEXT));
    edit->SetWindowText(u"ab\r\ncd");
    EXPECT_EQ(edit->GetWindowTextLength(), 6);
    EXPECT_EQ(edit->GetLineCount(), 2);
    EXPECT_EQ(edit->LineIndex(1), 4);
    edit->SetSel(4, 5);
    edit->ReplaceSel(u"X\r\nY");
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, u"ab\r\nX\r\nYd");
    int start = 0, end = 0;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 8);

    // Typing past the limit is refused.
    edit->LimitText(5);
    CTestScript::SetText(dlg, IDC_TEXT, u"abcdefgh");
    edit->GetWindowText(text);
    EXPECT_EQ(text, u"abcde");
}

// A text the program gives an edit shows from its start: the caret stands
// before the first character, whatever was selected before, so a text longer
// than the box shows its beginning.
TEST_F(CoreControlsTest, AnEditGivenATextShowsItFromItsStart)
{
    const CString longText = u"A name much longer than the box is wide, so that only a part of it can show at once";
    for (int id : {IDC_LINE, IDC_TEXT}) {
        auto* edit = static_cast<CEdit*>(dlg.GetDlgItem(id));
        edit->SetWindowText(u"short");
        edit->SetSel(2, 4);
        edit->SetWindowText(longText);
        int start = -1, end = -1;
        edit->GetSel(start, end);
        EXPECT_EQ(start, 0) << id;
        EXPECT_EQ(end, 0) << id;
    }
}

// Where each shown line of an edit sits: a line's space to its left and to
// its right within the edit's text width.
struct LineGaps {
    double left;
    double right;
};

std::vector<LineGaps> GapsOfLines(QWidget* w)
{
    QTextDocument* document = nullptr;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        document = plain->document();
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        document = rich->document();
    std::vector<LineGaps> gaps;
    if (!document)
        return gaps;
    for (QTextBlock b = document->firstBlock(); b.isValid(); b = b.next()) {
        for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i) {
            const QTextLine line = b.layout()->lineAt(i);
            const QRectF text = line.naturalTextRect();
            gaps.push_back({text.left() - line.x(), line.x() + line.width() - text.right()});
        }
    }
    return gaps;
}

// Multi-line edits and rich edits line up every line as their style asks,
// also for a text set later with several lines; a rich edit reports its
// centred paragraphs as centred, and its own paragraph format still wins.
TEST(AlignedEditsTest, MultiLineEditsCentreOrRightAlignEveryLine)
{
    enum : int { IDC_CENTRED = 1301, IDC_RIGHT = 1302, IDC_LEFT = 1303, IDC_RICH = 1304 };
    const DWORD multi = ES_MULTILINE | ES_READONLY | WS_BORDER;
    AfxRegisterTemplate({.id = IDD_ALIGNED,
        .caption = u"Aligned",
        .cx = 200,
        .cy = 150,
        .style = WS_POPUP | WS_CAPTION,
        .controls = {
            rc::EditText(IDC_CENTRED, 7, 7, 180, 30, multi | ES_CENTER),
            rc::EditText(IDC_RIGHT, 7, 42, 180, 30, multi | ES_RIGHT),
            rc::EditText(IDC_LEFT, 7, 77, 180, 30, multi),
        }});
    CDialog dlg(IDD_ALIGNED);
    ASSERT_TRUE(dlg.Create(IDD_ALIGNED));
    // The rich edit is made at run time, as the search dialogs' panels are.
    CRect area(7, 112, 187, 142);
    dlg.MapDialogRect(&area);
    CRichEditCtrl rich;
    ASSERT_TRUE(rich.Create(WS_CHILD | WS_VISIBLE | multi | ES_CENTER, area, &dlg, IDC_RICH));
    dlg.ShowWindow(SW_SHOW);
    for (int id : {IDC_CENTRED, IDC_RIGHT, IDC_LEFT})
        dlg.SetDlgItemText(id, u"Ruth 1:1\r\nIn the days when the judges ruled");
    rich.SetWindowText(u"Ruth 1:1\r\nIn the days when the judges ruled");
    QApplication::processEvents();

    const struct {
        int id;
        const char* alignment;
    } cases[] = {{IDC_CENTRED, "centre"}, {IDC_RIGHT, "right"}, {IDC_LEFT, "left"}, {IDC_RICH, "centre"}};
    for (const auto& c : cases) {
        const std::vector<LineGaps> gaps = GapsOfLines(dlg.GetDlgItem(c.id)->GetWidget());
        ASSERT_EQ(gaps.size(), 2u) << c.id;
        for (const LineGaps& g : gaps) {
            if (std::string(c.alignment) == "centre") {
                EXPECT_GT(g.left, 10) << c.id;
                EXPECT_NEAR(g.left, g.right, 1.5) << c.id;
            } else if (std::string(c.alignment) == "right") {
                EXPECT_GT(g.left, 10) << c.id;
                EXPECT_LT(g.right, 1.5) << c.id;
            } else {
                EXPECT_LT(g.left, 1.5) << c.id;
                EXPECT_GT(g.right, 10) << c.id;
            }
        }
    }

    PARAFORMAT pf{};
    pf.cbSize = sizeof(pf);
    rich.GetParaFormat(pf);
    EXPECT_EQ(pf.wAlignment, PFA_CENTER);
    rich.SetSel(0, 0);
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = PFA_LEFT;
    rich.SetParaFormat(pf);
    QApplication::processEvents();
    const std::vector<LineGaps> gaps = GapsOfLines(rich.GetWidget());
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_LT(gaps[0].left, 1.5);
    EXPECT_NEAR(gaps[1].left, gaps[1].right, 1.5);

    EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/aligned-edits.png"));
    dlg.DestroyWindow();
}

TEST_F(CoreControlsTest, ButtonsHoldDownAndPlainCheckBoxesWaitForTheProgram)
{
    auto* push = static_cast<CButton*>(dlg.GetDlgItem(IDC_PUSH));
    push->SetState(TRUE);
    EXPECT_TRUE(push->GetState() & BST_PUSHED);
    // held down through the focus moving onto it and away again
    CTestScript::Focus(dlg, IDC_PUSH);
    CTestScript::Focus(dlg, IDC_LINE);
    EXPECT_TRUE(push->GetState() & BST_PUSHED);
    EXPECT_EQ(push->GetCheck(), BST_UNCHECKED);
    push->SetState(FALSE);
    EXPECT_FALSE(push->GetState() & BST_PUSHED);

    // A plain (not automatic) check box tells of the click but does not change.
    CTestScript::Click(dlg, IDC_PLAIN);
    EXPECT_EQ(dlg.changes, std::vector<std::string>{"plain clicked"});
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_PLAIN), BST_UNCHECKED);
    dlg.CheckDlgButton(IDC_PLAIN, BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_PLAIN), BST_CHECKED);
}

// The lines of text a control shows: runs of rows with dark pixels, the
// left `skip` pixels (a check box's box) and a frame of 3 pixels aside.
int TextLines(CWnd& control, int skip)
{
    const QImage image = control.GetWidget()->grab().toImage();
    int lines = 0;
    bool inLine = false;
    for (int y = 3; y < image.height() - 3; ++y) {
        bool ink = false;
        for (int x = skip + 3; x < image.width() - 3 && !ink; ++x)
            ink = QColor(image.pixel(x, y)).lightness() < 110;
        lines += ink && !inLine;
        inLine = ink;
    }
    return lines;
}

// A caption too long for one line is broken into lines where the control is
// BS_MULTILINE, and stays on one (clipped) line where it is not.
TEST_F(CoreControlsTest, MultiLineButtonsBreakALongCaptionIntoLines)
{
    const struct {
        int id;
        int skip;
        bool wraps;
    } cases[] = {{IDC_WRAP_BOX, 18, true}, {IDC_WRAP_RADIO, 18, true}, {IDC_WRAP_PUSH, 0, true},
        {IDC_CLIP_BOX, 18, false}};
    for (const auto& c : cases) {
        CWnd* control = dlg.GetDlgItem(c.id);
        ASSERT_NE(control, nullptr);
        const int lines = TextLines(*control, c.skip);
        if (c.wraps)
            EXPECT_GE(lines, 2) << c.id;
        else
            EXPECT_EQ(lines, 1) << c.id;
    }
    EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/multiline-buttons.png"));
    // The wrapped check box still works as one and takes a new caption.
    CTestScript::Click(dlg, IDC_WRAP_BOX);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_WRAP_BOX), BST_CHECKED);
    dlg.SetDlgItemText(IDC_WRAP_BOX, u"Short");
    EXPECT_EQ(TextLines(*dlg.GetDlgItem(IDC_WRAP_BOX), 18), 1);
}

TEST_F(CoreControlsTest, WindowStateAndGeometryInPixels)
{
    CWnd* label = dlg.GetDlgItem(IDC_LABEL);
    CString text;
    label->GetWindowText(text);
    EXPECT_EQ(text, u"Save && &close");  // read back as written

    CRect r;
    label->GetClientRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 70 * 6 / 4, 8 * 13 / 8));
    label->MoveWindow(10, 20, 30, 40);
    CRect w;
    label->GetWindowRect(&w);
    dlg.ScreenToClient(&w);
    EXPECT_EQ(w, CRect(10, 20, 40, 60));

    EXPECT_TRUE(label->IsWindowVisible());
    label->ShowWindow(SW_HIDE);
    EXPECT_FALSE(label->IsWindowVisible());
    EXPECT_FALSE(label->GetStyle() & WS_VISIBLE);
    label->EnableWindow(FALSE);
    EXPECT_FALSE(label->IsWindowEnabled());
    EXPECT_TRUE(label->GetStyle() & WS_DISABLED);
    EXPECT_EQ(dlg.GetDlgItem(4242), nullptr);
}

// A style changed after creation takes effect as if the window had been made
// with it: pop-up text boxes are made plain and given their border this way.
TEST_F(CoreControlsTest, ModifyStyleAppliesBorderScrollBarsAndReadOnlyToTheWidget)
{
    CRichEditCtrl tip;
    ASSERT_TRUE(tip.Create(ES_MULTILINE, CRect(1, 1, 60, 40), &dlg, 1302));
    auto* tipBox = qobject_cast<QTextEdit*>(tip.GetWidget());
    ASSERT_TRUE(tipBox);
    EXPECT_EQ(tipBox->frameShape(), QFrame::NoFrame);

    EXPECT_TRUE(tip.ModifyStyle(0, WS_BORDER));
    EXPECT_TRUE(tip.GetStyle() & WS_BORDER);
    EXPECT_EQ(tipBox->frameShape(), QFrame::Box);
    EXPECT_EQ(tipBox->frameWidth(), 1);  // the platform's one-pixel border
    EXPECT_FALSE(tip.ModifyStyle(0, WS_BORDER));  // nothing changed
    tip.ModifyStyle(WS_BORDER, 0);
    EXPECT_EQ(tipBox->frameShape(), QFrame::NoFrame);

    tip.ModifyStyle(0, WS_VSCROLL | ES_READONLY);
    EXPECT_EQ(tipBox->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(tipBox->isReadOnly());
    tip.ModifyStyle(WS_VSCROLL | ES_READONLY, 0);
    EXPECT_EQ(tipBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(tipBox->isReadOnly());

    // A one-line edit's border is its own frame; a static gets a thin line.
    CWnd* line = dlg.GetDlgItem(IDC_LINE);
    auto* lineEdit = qobject_cast<QLineEdit*>(line->GetWidget());
    ASSERT_TRUE(lineEdit);
    ASSERT_TRUE(lineEdit->hasFrame());
    line->ModifyStyle(WS_BORDER, 0);
    EXPECT_FALSE(lineEdit->hasFrame());
    line->ModifyStyle(0, WS_BORDER);
    EXPECT_TRUE(lineEdit->hasFrame());
    CWnd* label = dlg.GetDlgItem(IDC_LABEL);
    label->ModifyStyle(0, WS_BORDER);
    auto* labelFrame = qobject_cast<QFrame*>(label->GetWidget());
    ASSERT_TRUE(labelFrame);
    EXPECT_EQ(labelFrame->frameShape(), QFrame::Box);
    EXPECT_EQ(labelFrame->frameWidth(), 1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
