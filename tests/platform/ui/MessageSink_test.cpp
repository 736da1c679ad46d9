// Where boxes go: a batch collects them with their default answers, the
// program puts the screen in charge, and nothing installed never waits.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Shows message boxes under different sinks and checks the answer that comes back and where the
// box is kept. A collector or a script becomes the current sink when it is made and gives way to
// the one before when it is destroyed, so the tests put them in blocks and compare
// AfxGetMessageSink() around them. Collected boxes are answered at once. A box on the real screen
// blocks its caller until it is clicked, so that test starts a timer first to do the clicking.
TEST(MessageSinkTest, CollectedBoxesGetTheDefaultButtonsAnswerAndAreKeptInOrder)
{
    // The icon bits leave the answer alone, and a default button beyond the last falls back to the
    // first: MB_YESNO with MB_DEFBUTTON3 gives IDYES, while MB_YESNOCANCEL with it gives IDCANCEL.
    const struct {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_DEFBUTTON2, IDOK},  // no second button: the first holds
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
        {MB_YESNOCANCEL, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDABORT},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
    };
    CCollectedMessages batch;
    std::vector<CString> texts;
    for (const auto& c : cases) {
        CString text;
        // Builds the text from the type, so each box has its own and the comparison of the lists
        // below also proves their order.
        text.Format(u"Box %x", c.type);
        EXPECT_EQ(AfxMessageBox(text, c.type), c.answer) << text.ToUtf8();
        texts.push_back(text);
    }
    // No window is created for `owner`; its MessageBox still reaches the current sink, with a
    // caption of its own.
    CWnd owner;
    EXPECT_EQ(owner.MessageBox(u"Verse 3 has no parse.", u"Generate", MB_OKCANCEL | MB_ICONERROR), IDOK);
    texts.push_back(u"Verse 3 has no parse.");

    EXPECT_EQ(batch.Texts(), texts);
    const AfxShownMessage& last = batch.Messages().back();
    EXPECT_EQ(last.caption, u"Generate");
    EXPECT_EQ(last.type, MB_OKCANCEL | MB_ICONERROR);
    EXPECT_EQ(last.answer, IDOK);
    // The first box came from AfxMessageBox without a caption, so it got the program-wide one.
    EXPECT_EQ(batch.Messages().front().caption, AfxGetMessageBoxCaption());
}

TEST(MessageSinkTest, BoxesAreCaptionedWithTheProgramsTitleNotItsExecutablesName)
{
    // The program is "zarn" on disk and "Zarn" on its main window.
    CWinApp app(u"zarn");
    CCollectedMessages batch;
    AfxMessageBox(u"before the title");
    app.SetAppTitle(u"Zarn");
    AfxMessageBox(u"with the title");
    app.SetAppTitle(u"Kavel");
    AfxMessageBox(u"IDS_NO_BIBLE", MB_OK);
    // Fatal on failure, since the lines below index all three boxes.
    ASSERT_EQ(batch.Messages().size(), 3u);
    EXPECT_NE(batch.Messages()[0].caption, u"Zarn");
    EXPECT_EQ(batch.Messages()[1].caption, u"Zarn");
    EXPECT_EQ(batch.Messages()[2].caption, u"Kavel");
    // The settings file keeps the executable's name.
    EXPECT_NE(app.GetProfilePath().Find(u"zarn.settings"), -1);
}

TEST(MessageSinkTest, NestedCollectorsEachKeepTheirOwnAndRestoreTheOneBefore)
{
    // The sink in place before the test, kept to check that the outer collector puts it back.
    CMessageSink* const script = AfxGetMessageSink();
    {
        CCollectedMessages outer;
        AfxMessageBox(u"Import started.");
        {
            CCollectedMessages inner;
            EXPECT_EQ(AfxGetMessageSink(), &inner);
            AfxMessageBox(u"Token 12 unknown.");
        }
        EXPECT_EQ(AfxGetMessageSink(), &outer);
        AfxMessageBox(u"Import ended.");
        // The inner collector's "Token 12 unknown." is absent: a box goes to the current sink
        // alone and isn't passed on to the one outside.
        EXPECT_EQ(outer.Texts(), (std::vector<CString>{u"Import started.", u"Import ended."}));
    }
    EXPECT_EQ(AfxGetMessageSink(), script);

    // A script made inside a batch answers until it goes; the batch again after.
    CCollectedMessages batch;
    {
        CTestScript person;
        person.AnswerMessageBox(IDNO);
        EXPECT_EQ(AfxMessageBox(u"Save?", MB_YESNO), IDNO);
    }
    // The same question now gets the first button's answer from the batch, not the script's IDNO.
    // It was asked twice, yet the batch holds it once, because the script took the first.
    EXPECT_EQ(AfxMessageBox(u"Save?", MB_YESNO), IDYES);
    EXPECT_EQ(batch.Texts(), std::vector<CString>{u"Save?"});
}

// A process where nobody installed a sink (a benchmark) never waits on a box.
TEST(MessageSinkTest, WithNoSinkInstalledBoxesTakeTheirDefaultAndShowNothing)
{
    // Returns the sink it replaces, which must be put back below or later tests in this process
    // would run without theirs.
    CMessageSink* const before = AfxSetMessageSink(nullptr);
    const int answer = AfxMessageBox(u"Overwrite the file?", MB_YESNO | MB_DEFBUTTON2);
    // Even after a null was installed, AfxGetMessageSink() gives an object that can be called.
    const BOOL windows = AfxGetMessageSink()->ShowsProgressWindows();
    const bool modal = QApplication::activeModalWidget() != nullptr;
    AfxSetMessageSink(before);
    // IDNO is the second button, so the box took its default and not simply the first answer.
    EXPECT_EQ(answer, IDNO);
    EXPECT_FALSE(windows);
    EXPECT_FALSE(modal);
}

// The program's entry puts the screen in charge for the program's life.
class CSinkProbeApp : public CWinApp {
public:
    bool screenDuringInit = false;
    BOOL InitInstance() override
    {
        // Looked up here because the sink is in place only while the entry runs; afterwards the
        // test finds the earlier one again.
        screenDuringInit = dynamic_cast<CWindowMessageSink*>(AfxGetMessageSink()) != nullptr;
        // FALSE ends the program before its message loop, so AfxWinMain returns to the test.
        return FALSE;
    }
};

TEST(MessageSinkTest, TheProgramsEntryPutsTheScreenInCharge)
{
    CMessageSink* const script = AfxGetMessageSink();
    // Not passed to AfxWinMain: constructing the application object is what lets the entry find
    // it.
    CSinkProbeApp app;
    char name[] = "zarn";
    char* argv[] = {name, nullptr};
    AfxWinMain(1, argv);
    EXPECT_TRUE(app.screenDuringInit);
    EXPECT_EQ(AfxGetMessageSink(), script);
}

// Clicks `answer`'s button of the box the screen shows, once it shows, after
// noting its buttons and the default one.
void AnswerRealBox(QMessageBox::StandardButton answer, QMessageBox::StandardButtons& buttons,
    QMessageBox::StandardButton& defaultButton)
{
    // On the heap because this function returns before the box exists; the timer deletes itself
    // once it has found the box.
    auto* timer = new QTimer;
    timer->setInterval(1);
    // `buttons` and `defaultButton` are held by reference and written later, so the caller's
    // variables must live until the box has been answered.
    QObject::connect(timer, &QTimer::timeout, [=, &buttons, &defaultButton] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box yet, so the next tick, a millisecond later, looks again.
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        // Read before the click, which closes the box.
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        box->button(answer)->click();
    });
    timer->start();
}

TEST(MessageSinkTest, TheScreenShowsTheTypesButtonsWithItsDefaultAndGivesTheClickedAnswer)
{
    using B = QMessageBox;
    // In the second and third rows the clicked button is not the default (Cancel against No, Retry
    // against Ignore), so the answer is shown to follow the click.
    const struct {
        UINT type;
        B::StandardButtons buttons;
        B::StandardButton defaultButton, click;
        int answer;
    } cases[] = {
        {MB_OK, B::Ok, B::Ok, B::Ok, IDOK},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, B::Yes | B::No | B::Cancel, B::No, B::Cancel, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, B::Abort | B::Retry | B::Ignore, B::Ignore, B::Retry, IDRETRY},
        {MB_RETRYCANCEL, B::Retry | B::Cancel, B::Retry, B::Retry, IDRETRY},
    };
    // Called directly and not installed, so the current sink stays as it was.
    CWindowMessageSink screen;
    for (const auto& c : cases) {
        B::StandardButtons buttons;
        B::StandardButton defaultButton = B::NoButton;
        // Must come before MessageBox, which doesn't return until the timer has clicked.
        AnswerRealBox(c.click, buttons, defaultButton);
        EXPECT_EQ(screen.MessageBox(u"Go on?", u"QM1", c.type), c.answer) << c.type;
        EXPECT_EQ(buttons, c.buttons) << c.type;
        EXPECT_EQ(defaultButton, c.defaultButton) << c.type;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
