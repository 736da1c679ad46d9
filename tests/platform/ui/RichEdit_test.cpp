// The rich edit control: UTF-16 text in and out with CR LF at the edges,
// the selection, character formats and the face at the caret, the event
// mask's notifications and the message filter (a lone Alt key), controls
// made at run time, and a screenshot of a dialog with Greek and Hebrew text
// in a rich edit beside a custom-drawn area.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextEdit>

#include <algorithm>
#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT { IDD_RICH = 9301 };
enum : int { IDC_COMMENT = 1557, IDC_OTHER = 1558, IDC_HOVER = 1, IDC_CANVAS = 1560 };

// ES_WANTRETURN lets Enter break the line in the rich edit rather than press a default button. The
// plain edit below it gives the focus somewhere to go when a test takes it from the rich edit.
void RegisterRichTemplate()
{
    AfxRegisterTemplate({.id = IDD_RICH,
        .caption = u"Comment",
        .cx = 220,
        .cy = 110,
        .controls = {
            rc::Control(u"", IDC_COMMENT, CtlClass::RichEdit,
                WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN, 7, 7, 100, 60),
            rc::EditText(IDC_OTHER, 7, 75, 100, 14),
        }});
}

// Plays the control's owner: it keeps the filter messages and the other notifications in two
// separate logs, so a test can clear or count one without the other.
class CCommentDlg : public CDialog {
public:
    CCommentDlg() : CDialog(IDD_RICH) {}
    CRichEditCtrl m_comment;
    // Held by value, because the struct behind pNMHDR belongs to the sender and need not outlive
    // the call.
    std::vector<MSGFILTER> m_filtered;
    std::vector<std::string> m_heard;
    // Compared with the wParam of WM_CHAR; 0 lets all characters through.
    UINT m_swallow = 0;  // a message the filter keeps from the control

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_COMMENT, m_comment); }
    afx_msg void OnMsgFilter(NMHDR* pNMHDR, LRESULT* pResult)
    {
        // The cast works because MSGFILTER begins with its NMHDR. A message is logged before the
        // decision, so a swallowed character still shows up in m_filtered. A result of 1 withholds
        // it from the control; key down and key up get 0.
        const auto* f = reinterpret_cast<MSGFILTER*>(pNMHDR);
        m_filtered.push_back(*f);
        *pResult = (m_swallow && f->msg == WM_CHAR && f->wParam == m_swallow) ? 1 : 0;
    }
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT*)
    {
        const auto* s = reinterpret_cast<SELCHANGE*>(pNMHDR);
        // Written as start and end: a caret behind the second character reads "sel 2-2", a
        // selected first character "sel 0-1".
        m_heard.push_back("sel " + std::to_string(s->chrg.cpMin) + "-" + std::to_string(s->chrg.cpMax));
    }
    afx_msg void OnChange() { m_heard.push_back("change"); }
    afx_msg void OnKillFocus() { m_heard.push_back("killfocus"); }
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint)
    {
        // The log names the control only when the click came from it, so the test also proves that
        // the right window was passed on.
        m_heard.push_back(pWnd && pWnd->GetDlgCtrlID() == IDC_COMMENT ? "context menu of the comment" : "context menu");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommentDlg, CDialog)
    ON_NOTIFY(EN_MSGFILTER, IDC_COMMENT, &CCommentDlg::OnMsgFilter)
    ON_NOTIFY(EN_SELCHANGE, IDC_COMMENT, &CCommentDlg::OnSelChange)
    ON_EN_CHANGE(IDC_COMMENT, &CCommentDlg::OnChange)
    ON_EN_KILLFOCUS(IDC_COMMENT, &CCommentDlg::OnKillFocus)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

class RichEditTest : public ::testing::Test {
protected:
    // The template is registered once for the suite, while SetUp makes a new window for each test,
    // so no text, format or event mask carries over.
    static void SetUpTestSuite() { RegisterRichTemplate(); }
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Create(IDD_RICH));
        m_dlg.ShowWindow(SW_SHOW);
        // Showing the window queues events; handling them here keeps them from mixing with what a
        // test does next.
        QApplication::processEvents();
    }
    void TearDown() override { m_dlg.DestroyWindow(); }

    // cb counts bytes, not characters: 256 units are 512 bytes, room for 255 characters and the
    // closing zero. The flags choose whether a line break comes back as CR LF or as CR alone.
    CString Text(DWORD flags = GT_USECRLF)
    {
        TCHAR buffer[256] = {};
        GETTEXTEX gt;
        gt.cb = sizeof(buffer);
        gt.flags = flags;
        m_dlg.m_comment.GetTextEx(&gt, buffer);
        return CString(buffer);
    }
    // ST_DEFAULT replaces the whole text; with ST_SELECTION the text takes the place of the
    // selection, or goes in at the caret if nothing is selected.
    void Set(LPCTSTR text, DWORD flags = ST_DEFAULT)
    {
        SETTEXTEX st;
        st.flags = flags;
        m_dlg.m_comment.SetTextEx(&st, text);
    }
    QWidget* Widget() { return m_dlg.m_comment.GetWidget(); }
    // Sends a key's press and release straight to the control, so both are handled when this
    // returns and the events can live on the stack. The text argument is what gets typed; an empty
    // one stands for a key without a character.
    void Type(int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Widget()->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(Widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(Widget(), &release);
    }
    // The faces of the characters, read one caret position at a time.
    std::vector<CString> FacesAtCaret()
    {
        // A caret reports the format of the character before it, so the positions run from 1 to n
        // and give one face per character. The walk moves the selection and leaves the caret at
        // the end of the text.
        std::vector<CString> faces;
        const long n = m_dlg.m_comment.GetTextLengthEx(GTL_DEFAULT);
        for (long i = 1; i <= n; ++i) {
            m_dlg.m_comment.SetSel(i, i);
            CHARFORMAT2 cf;
            m_dlg.m_comment.GetSelectionCharFormat(cf);
            faces.emplace_back(cf.szFaceName);
        }
        return faces;
    }

    CCommentDlg m_dlg;
};

}  // namespace

TEST_F(RichEditTest, TextInAnyScriptRoundTripsWithLineBreaksAsAsked)
{
    // The length is 14: 5 Greek letters, 1 for the break, 6 for the Hebrew word with its points
    // counted singly, the no-break space and x. GTL_USECRLF counts the break as two, which makes
    // 15, and GTL_NUMBYTES doubles that to 30.
    const CString text = u"λόγος\r\nדָּבָר\u00A0x";
    Set(text);
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Text(GT_DEFAULT), CString(u"λόγος\rדָּבָר\u00A0x"));
    CString window;
    m_dlg.m_comment.GetWindowText(window);
    EXPECT_EQ(window, text);

    struct Case {
        DWORD flags;
        UINT codePage;
        long length;
    };
    for (const Case& c : {Case{GTL_DEFAULT, CP_UNICODE, 14}, Case{GTL_USECRLF, CP_UNICODE, 15},
             Case{GTL_USECRLF | GTL_NUMBYTES, CP_UNICODE, 30}, Case{GTL_NUMCHARS, CP_UNICODE, 14}})
        EXPECT_EQ(m_dlg.m_comment.GetTextLengthEx(c.flags, c.codePage), c.length) << c.flags;

    // A short buffer takes what fits, with its zero.
    TCHAR small[4] = {u'?', u'?', u'?', u'?'};
    // Eight bytes hold four units, so three characters and the zero fit. The returned 3 leaves the
    // zero out.
    GETTEXTEX gt;
    gt.cb = sizeof(small);
    gt.flags = GT_USECRLF;
    EXPECT_EQ(m_dlg.m_comment.GetTextEx(&gt, small), 3);
    EXPECT_EQ(CString(small), u"λόγ");
}

TEST_F(RichEditTest, SelectionIsReplacedAndEverythingSelectsWithMinusOne)
{
    Set(u"abcdef");
    // Positions 2 to 4 cover "cd". After "XY" has replaced it the caret stands behind the new
    // text, at 2 + 2 = 4, with nothing selected.
    m_dlg.m_comment.SetSel(2, 4);
    Set(u"XY", ST_SELECTION);
    EXPECT_EQ(Text(), u"abXYef");
    long start = -1, end = -1;
    m_dlg.m_comment.GetSel(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 4);
    m_dlg.m_comment.SetSel(0, -1);
    m_dlg.m_comment.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    EXPECT_EQ(m_dlg.m_comment.GetSelText(), u"abXYef");
    // Everything is still selected from the SetSel above, so Clear empties the control and the
    // next text goes into an empty one.
    m_dlg.m_comment.Clear();
    Set(u"one\r\ntwo", ST_SELECTION);
    EXPECT_EQ(Text(), u"one\r\ntwo");
    EXPECT_EQ(m_dlg.m_comment.GetLineCount(), 2);
    // A start of -1 drops the selection, so both ends must come back equal.
    m_dlg.m_comment.SetSel(-1, 0);
    m_dlg.m_comment.GetSel(start, end);
    EXPECT_EQ(start, end);
}

TEST_F(RichEditTest, FacesAreReadBackAtTheCaretAsTheyWereNamed)
{
    CHARFORMAT2 arial;
    // dwMask names the members that count. CFM_BOLD without CFE_BOLD in dwEffects means "not
    // bold", not "leave bold alone".
    arial.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    // In twentieths of a point, so 200 is 10 points.
    arial.yHeight = 200;
    // Six units: five letters and the closing zero. The longer face name below needs twelve for
    // the same reason.
    std::char_traits<char16_t>::copy(arial.szFaceName, u"Arial", 6);
    ASSERT_TRUE(m_dlg.m_comment.SetDefaultCharFormat(arial));
    Set(u"  ab");

    // Typing in the target face from the end on, as the Alt toggle does.
    m_dlg.m_comment.SetSel(-1, -1);
    m_dlg.m_comment.SetSel(4, 4);
    CHARFORMAT2 greek;
    // Without CFM_SIZE the height stays at 200, which the check over the mixed selection relies
    // on.
    greek.dwMask = CFM_FACE | CFM_BOLD;
    std::char_traits<char16_t>::copy(greek.szFaceName, u"SIL Ulysses", 12);
    // Nothing is selected, so the format changes no existing character and holds for what is typed
    // next at this caret.
    m_dlg.m_comment.SetSelectionCharFormat(greek);
    CHARFORMAT2 atCaret;
    m_dlg.m_comment.GetSelectionCharFormat(atCaret);
    EXPECT_EQ(CString(atCaret.szFaceName), u"SIL Ulysses");  // what is typed next
    Type(Qt::Key_unknown, QStringLiteral("λό"));
    // Four characters and the two Greek ones put the end at 6; setting the face there makes only
    // the "c" Arial again.
    m_dlg.m_comment.SetSel(6, 6);
    m_dlg.m_comment.SetSelectionCharFormat(arial);
    Type(Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(Text(), u"  abλόc");
    EXPECT_EQ(FacesAtCaret(), (std::vector<CString>{u"Arial", u"Arial", u"Arial", u"Arial", u"SIL Ulysses",
                                  u"SIL Ulysses", u"Arial"}));

    // Over a selection only what all characters share is reported.
    m_dlg.m_comment.SetSel(3, 6);
    // Positions 3 to 6 hold "b" in Arial and two letters in the other face. The face is therefore
    // missing from the returned mask, while bold and height, which all three share, are reported.
    CHARFORMAT2 mixed;
    const DWORD mask = m_dlg.m_comment.GetSelectionCharFormat(mixed);
    EXPECT_FALSE(mask & CFM_FACE);
    EXPECT_TRUE(mask & CFM_BOLD);
    EXPECT_FALSE(mixed.dwEffects & CFE_BOLD);
    EXPECT_EQ(mixed.yHeight, 200);

    // The formats set at the caret must not have touched the control's default.
    CHARFORMAT2 def;
    m_dlg.m_comment.GetDefaultCharFormat(def);
    EXPECT_EQ(CString(def.szFaceName), u"Arial");
    EXPECT_EQ(def.yHeight, 200);
}

TEST_F(RichEditTest, TheEventMaskDecidesWhatTheParentHears)
{
    Type(Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(m_dlg.m_heard.empty());  // nothing asked for
    EXPECT_TRUE(m_dlg.m_filtered.empty());

    // Returns the mask it replaces, here ENM_NONE, which also confirms that a new control starts
    // with no events asked for.
    EXPECT_EQ(m_dlg.m_comment.SetEventMask(ENM_CHANGE | ENM_KEYEVENTS | ENM_SELCHANGE), ENM_NONE);
    EXPECT_EQ(m_dlg.m_comment.GetEventMask(), ENM_CHANGE | ENM_KEYEVENTS | ENM_SELCHANGE);
    Type(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(Text(), u"ab");
    // Sorted because the test does not fix whether the change or the new selection is told first.
    std::sort(m_dlg.m_heard.begin(), m_dlg.m_heard.end());
    EXPECT_EQ(m_dlg.m_heard, (std::vector<std::string>{"change", "sel 2-2"}));

    // A format change is no change of the text.
    m_dlg.m_heard.clear();
    // This call itself causes the one expected entry, "sel 0-1"; the bold format after it must add
    // no "change".
    m_dlg.m_comment.SetSel(0, 1);
    CHARFORMAT2 bold;
    bold.dwMask = CFM_BOLD;
    bold.dwEffects = CFE_BOLD;
    m_dlg.m_comment.SetSelectionCharFormat(bold);
    EXPECT_EQ(m_dlg.m_heard, (std::vector<std::string>{"sel 0-1"}));

    // The filter sees key down, the character and key up; it may keep a character.
    m_dlg.m_filtered.clear();
    m_dlg.m_swallow = 'x';
    // The caret goes to the end, so an "x" that slipped through would give "abx". The notification
    // this causes lands in m_heard, not in the filter log counted below.
    m_dlg.m_comment.SetSel(2, 2);
    Type(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(Text(), u"ab");
    ASSERT_EQ(m_dlg.m_filtered.size(), 3u);
    EXPECT_EQ(m_dlg.m_filtered[0].msg, WM_KEYDOWN);
    // Key down carries the key, capital X, whatever the character; m_swallow holds the small x and
    // is compared with WM_CHAR alone.
    EXPECT_EQ(m_dlg.m_filtered[0].wParam, static_cast<WPARAM>('X'));
    EXPECT_EQ(m_dlg.m_filtered[0].nmhdr.idFrom, static_cast<UINT_PTR>(IDC_COMMENT));
    EXPECT_EQ(m_dlg.m_filtered[1].msg, WM_CHAR);
    EXPECT_EQ(m_dlg.m_filtered[2].msg, WM_KEYUP);

    m_dlg.m_heard.clear();
    // The mask set above has no bit for the focus, yet its loss is still told.
    m_dlg.GetDlgItem(IDC_OTHER)->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(m_dlg.m_heard, (std::vector<std::string>{"killfocus"}));
}

TEST_F(RichEditTest, ALoneAltKeyReachesTheOwnerThroughTheFilter)
{
    // Neither ENM_CHANGE nor ENM_SELCHANGE is asked for, so Set leaves m_heard empty and the later
    // check can expect the context menu entry alone.
    m_dlg.m_comment.SetEventMask(ENM_KEYEVENTS | ENM_MOUSEEVENTS);
    Set(u"ab");
    // Alt arrives as a system key, WM_SYSKEYDOWN with VK_MENU. The test looks at the first entry
    // only, as the release may add another.
    Type(Qt::Key_Alt, QString(), Qt::AltModifier);
    ASSERT_GE(m_dlg.m_filtered.size(), 1u);
    EXPECT_EQ(m_dlg.m_filtered[0].msg, WM_SYSKEYDOWN);
    EXPECT_EQ(m_dlg.m_filtered[0].wParam, static_cast<WPARAM>(VK_MENU));
    EXPECT_EQ(Text(), u"ab");  // passed on, and nothing typed

    m_dlg.m_filtered.clear();
    // A QTextEdit takes its mouse input on the viewport, so the events go there and the positions
    // are the viewport's.
    QWidget* viewport = static_cast<QTextEdit*>(Widget())->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)),
        Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    ASSERT_GE(m_dlg.m_filtered.size(), 1u);
    EXPECT_EQ(m_dlg.m_filtered[0].msg, WM_RBUTTONDOWN);

    // The control has no menu of its own; the dialog hears of the right click.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &menu);
    EXPECT_EQ(m_dlg.m_heard, (std::vector<std::string>{"context menu of the comment"}));

    // Text in other scripts is offered character by character.
    m_dlg.m_filtered.clear();
    // Key_unknown has no key code to report, so a single WM_CHAR is expected, without key down or
    // key up.
    Type(Qt::Key_unknown, QStringLiteral("λ"));
    ASSERT_EQ(m_dlg.m_filtered.size(), 1u);
    EXPECT_EQ(m_dlg.m_filtered[0].msg, WM_CHAR);
    EXPECT_EQ(m_dlg.m_filtered[0].wParam, static_cast<WPARAM>(u'λ'));
}

TEST_F(RichEditTest, LimitsReadOnlyBackgroundAndReadingOrder)
{
    m_dlg.m_comment.LimitText(3);
    Type(Qt::Key_A, QStringLiteral("a"));
    Type(Qt::Key_B, QStringLiteral("b"));
    Type(Qt::Key_C, QStringLiteral("c"));
    // The fourth character exceeds the limit of 3 and is dropped, leaving "abc".
    Type(Qt::Key_D, QStringLiteral("d"));
    EXPECT_EQ(Text(), u"abc");
    m_dlg.m_comment.SetReadOnly(TRUE);
    // With everything selected, Delete would empty the control if it were not read-only.
    m_dlg.m_comment.SetSel(0, -1);
    Type(Qt::Key_Delete, QString());
    EXPECT_EQ(Text(), u"abc");
    EXPECT_TRUE(m_dlg.m_comment.GetStyle() & ES_READONLY);

    m_dlg.m_comment.SetBackgroundColor(FALSE, RGB(243, 156, 243));
    // The call returns the colour it replaces, so the second one reads back the first.
    EXPECT_EQ(m_dlg.m_comment.SetBackgroundColor(FALSE, RGB(255, 255, 255)), RGB(243, 156, 243));

    PARAFORMAT2 pf;
    // The mask says that the effect bit counts; the bit in wEffects turns right-to-left on.
    pf.dwMask = PFM_RTLPARA;
    pf.wEffects = PFE_RTLPARA;
    ASSERT_TRUE(m_dlg.m_comment.SetParaFormat(pf));
    PARAFORMAT2 back;
    m_dlg.m_comment.GetParaFormat(back);
    EXPECT_EQ(back.wEffects & PFE_RTLPARA, PFE_RTLPARA);
}

TEST_F(RichEditTest, MadeAtRunTimeHiddenAtOnePixelThenShownBesideThePointer)
{
    CRichEditCtrl hover;
    // CRect takes corners, so 1, 1, 2, 2 is one pixel wide and high. WS_VISIBLE is left out, hence
    // the control starts hidden.
    ASSERT_TRUE(hover.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), &m_dlg, IDC_HOVER));
    EXPECT_FALSE(hover.IsWindowVisible());
    EXPECT_EQ(hover.GetWindowTextLength(), 0);
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_HOVER)->GetSafeHwnd(), hover.GetSafeHwnd());
    // A rich edit window without an object of its own gets a rich edit wrapper.
    hover.Detach();
    // Detach parts the object from its window without destroying it, so GetDlgItem has to supply
    // another object. The dynamic_cast shows that this is a CRichEditCtrl and not a plain CWnd.
    auto* found = dynamic_cast<CRichEditCtrl*>(m_dlg.GetDlgItem(IDC_HOVER));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetEventMask(), ENM_NONE);
    // Gives the window back to hover, which the rest of the test works through; found is not used
    // after this.
    hover.Attach(found->GetSafeHwnd());
    SETTEXTEX st;
    // The control is empty, so putting text in the selection's place makes it the whole content.
    st.flags = ST_SELECTION;
    hover.SetTextEx(&st, u"ἀρχή\r\nבְּרֵאשִׁית");
    hover.MoveWindow(40, 30, 150, 40);
    hover.ShowWindow(SW_SHOW);
    hover.BringWindowToTop();
    EXPECT_TRUE(hover.IsWindowVisible());
    CRect r;
    hover.GetWindowRect(&r);
    EXPECT_EQ(r.Width(), 150);
    CString text;
    hover.GetWindowText(text);
    EXPECT_EQ(text, u"ἀρχή\r\nבְּרֵאשִׁית");
    hover.DestroyWindow();
}

TEST_F(RichEditTest, APasswordShowsBulletsAndGivesBackWhatWasTyped)
{
    CRichEditCtrl password;
    ASSERT_TRUE(password.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_PASSWORD, CRect(10, 10, 150, 34),
        &m_dlg, IDC_HOVER));
    auto* shown = qobject_cast<QTextEdit*>(password.GetWidget());
    ASSERT_NE(shown, nullptr);
    // The fixture's Type() writes to the dialog's own comment control, so this one needs its own
    // sender. The press alone enters the text.
    auto type = [&](int key, const QString& text) {
        shown->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(shown, &press);
    };
    for (const QChar ch : QStringLiteral("s3cr"))
        type(Qt::Key_unknown, ch);
    type(Qt::Key_Backspace, QString());
    type(Qt::Key_unknown, QStringLiteral("\u00E9t"));
    const QString bullets(5, QChar(0x25CF));
    // The widget's own document holds nothing but bullets, while GetWindowText and GetTextEx give
    // back the real text.
    EXPECT_EQ(shown->toPlainText(), bullets);
    CString text;
    password.GetWindowText(text);
    EXPECT_EQ(text, u"s3c\u00E9t");
    GETTEXTEX gt;
    TCHAR buffer[32] = {};
    gt.cb = sizeof(buffer);
    password.GetTextEx(&gt, buffer);
    EXPECT_EQ(CString(buffer), u"s3c\u00E9t");
    EXPECT_EQ(password.GetTextLengthEx(GTL_DEFAULT), 5);

    // Text the program sets is hidden the same way; a selection reads its characters.
    SETTEXTEX st;
    password.SetTextEx(&st, u"abc");
    EXPECT_EQ(shown->toPlainText(), QString(3, QChar(0x25CF)));
    // One bullet stands for one character, so positions mean the same in both: 1 to 3 of "abc" is
    // "bc", and replacing it with "Z" leaves "aZ".
    password.SetSel(1, 3);
    EXPECT_EQ(password.GetSelText(), u"bc");
    password.ReplaceSel(u"Z");
    password.GetWindowText(text);
    EXPECT_EQ(text, u"aZ");
    password.DestroyWindow();
}

// --- A screenshot ------------------------------------------------------------

namespace {

// A custom-drawn area: headings in the Greek and Hebrew faces, a hatched
// box, a focus rectangle and a line, all drawn through drawing contexts.
class CSampleArea : public CWnd {
protected:
    afx_msg void OnPaint()
    {
        // Declared first and so destroyed last, after the fonts, brush and pen made below it.
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        // The white ground goes down first; everything after it is drawn on top, and the
        // screenshot test looks for this white near the upper edge.
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        CFont greek, hebrew, arial;
        greek.CreatePointFont(120, u"SIL Ulysses");
        hebrew.CreatePointFont(120, u"Hebpar");
        arial.CreatePointFont(100, u"Arial");
        CFont* old = dc.SelectObject(&arial);
        // Keeps the text from painting a background box of its own over the ground.
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(6, 4, CString(u"Drawn area"));
        dc.SelectObject(&greek);
        dc.SetTextColor(RGB(0, 0, 160));
        dc.TextOut(6, 24, CString(u"ἐν ἀρχῇ ἦν ὁ λόγος"));
        dc.SelectObject(&hebrew);
        dc.SetTextColor(RGB(140, 0, 0));
        CRect line(6, 48, client.right - 6, 70);
        dc.DrawText(CString(u"בְּרֵאשִׁית בָּרָא אֱלֹהִים"), &line, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
        // Puts the first font back, so none of the three local fonts is still selected when they
        // are destroyed at the end of the function.
        dc.SelectObject(old);
        CBrush hatch(HS_DIAGCROSS, RGB(0, 120, 0));
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&hatch);
        // In opaque mode the background colour fills the gaps between the hatch lines; in the
        // transparent mode used for the text the white would show through.
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(RGB(230, 255, 230));
        dc.Rectangle(6, 76, 80, 110);
        dc.SelectObject(oldBrush);
        CRect focus(90, 76, 170, 110);
        dc.DrawFocusRect(&focus);
        dc.MoveTo(6, 116);
        dc.LineTo(client.right - 6, 116);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSampleArea, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

}  // namespace

TEST_F(RichEditTest, ScreenshotOfGreekAndHebrewInARichEditBesideADrawnArea)
{
    CHARFORMAT2 greek;
    greek.dwMask = CFM_FACE | CFM_SIZE;
    // 240 twentieths of a point are 12 points.
    greek.yHeight = 240;
    std::char_traits<char16_t>::copy(greek.szFaceName, u"SIL Ulysses", 12);
    m_dlg.m_comment.SetDefaultCharFormat(greek);
    Set(u"ἐν ἀρχῇ ἦν ὁ λόγος\r\n");
    m_dlg.m_comment.SetSel(-1, -1);
    // A start at the text's full length and an end of -1 leave an empty selection at the very end,
    // on the second line that the trailing CR LF opened.
    m_dlg.m_comment.SetSel(m_dlg.m_comment.GetTextLengthEx(), -1);
    CHARFORMAT2 hebrew;
    // Only face and colour are named, so the size of 12 points stays as the default set it.
    hebrew.dwMask = CFM_FACE | CFM_COLOR;
    hebrew.crTextColor = RGB(140, 0, 0);
    std::char_traits<char16_t>::copy(hebrew.szFaceName, u"Hebpar", 7);
    m_dlg.m_comment.SetSelectionCharFormat(hebrew);
    Set(u"בְּרֵאשִׁית בָּרָא", ST_SELECTION);
    PARAFORMAT2 rtl;
    // The caret is in the second paragraph by now, so the Hebrew line becomes right-to-left and
    // the Greek one above it stays as it is.
    rtl.dwMask = PFM_RTLPARA;
    rtl.wEffects = PFE_RTLPARA;
    m_dlg.m_comment.SetParaFormat(rtl);

    CSampleArea area;
    ASSERT_TRUE(area.Create(nullptr, u"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(180, 10, 420, 140), &m_dlg, IDC_CANVAS));
    // The area reaches to x = 420, so the dialog is made 440 wide to show all of it.
    m_dlg.MoveWindow(0, 0, 440, 170);
    QApplication::processEvents();
    const CString path = CTestEnvironment::OutputFolder() + u"/rich-edit-and-drawing.png";
    EXPECT_TRUE(CTestScript::SaveScreenshot(m_dlg, path));
    // The area painted itself: its white ground and hatch are there.
    const QImage shot = area.GetWidget()->grab().toImage();
    // The grab covers the area alone, so the point counts from its own corner: y = 2 lies above
    // the first line of text, which starts at 4, and must show the ground.
    EXPECT_EQ(shot.pixelColor(120, 2), QColor(Qt::white));
    EXPECT_EQ(Text(), u"ἐν ἀρχῇ ἦν ὁ λόγος\r\nבְּרֵאשִׁית בָּרָא");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
