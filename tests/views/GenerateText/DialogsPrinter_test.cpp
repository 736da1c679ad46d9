// The Print / Export Text dialog on the demo project: what it shows for each
// mode and setting, what it checks at OK and what it hands back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "docshared/NewWordDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/StartEndBookDlg.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "tests/support/LayoutFits.h"
#include "views/GenerateText/PrinterDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Runs the dialog on the document of an open Generate Text view, so the project, its properties
// and its databases are those the view itself works with.
class PrinterDlgTest : public TranslationViewTest {
protected:
    // The base class comes first, because Open() needs what it prepares. A fatal failure here
    // makes Google Test skip the test body, so no test runs without its view.
    void SetUp() override
    {
        TranslationViewTest::SetUp();
        ASSERT_NE(Open(), nullptr);
    }
    // The dialog as the target text editor's export sets it up (Ruth 1:1-5
    // of the English Bible), changed by `setup`, run with `person` in it.
    INT_PTR Run(CPrinterDlg& dlg, const std::function<void(CPrinterDlg&)>& person,
        const std::function<void(CPrinterDlg&)>& setup = nullptr)
    {
        dlg.Document = m_doc.get();
        dlg.TextType = EnglishBible;
        dlg.StartBook = dlg.EndBook = 8;
        dlg.StartChapter = dlg.EndChapter = 1;
        dlg.StartVerse = 1;
        dlg.EndVerse = 5;
        dlg.PrintMode = FALSE;
        dlg.ShowDoubleSpace = FALSE;
        dlg.ShowNotes = FALSE;
        dlg.ShowEnglishAudience = TRUE;
        dlg.ShowOtherLanguage = TRUE;
        dlg.ShowReferenceFormat = TRUE;
        // Called after the defaults, so that a test can replace any of them, and before DoModal,
        // so that the dialog already opens with the changed values.
        if (setup)
            setup(dlg);
        // Registered before DoModal, which does not return until the dialog closes. So `person`
        // has to end by closing it, or by a click that makes it close.
        m_script.OnDialogOnce<CPrinterDlg>(person);
        return dlg.DoModal();
    }
    // A control counts as visible only while its dialog is visible too, so this is of use only
    // inside a handler, with the dialog up. The number must belong to a control of the dialog,
    // since the result of GetDlgItem is used unchecked.
    static bool Shown(CPrinterDlg& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
    static bool Enabled(CPrinterDlg& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    static CString Text(CPrinterDlg& d, int id)
    {
        CString text;
        d.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
};

TEST_F(PrinterDlgTest, PrintAndExportModesShowTheirOwnCaptionsAndControls)
{
    const struct {
        BOOL print;
        const char16_t *caption, *ok, *picture;
    } cases[] = {{TRUE, u"Print Text", u"Print", u"print-text.png"}, {FALSE, u"Export Text", u"OK", u"export-text.png"}};
    // Four audiences, the third without a name. Entries end with a semicolon, and the name stands
    // after the caret.
    ASSERT_TRUE(m_doc->SetStringProperty(16, u"1000^Adults;1000^Children;0000^;1000^Elders;"));
    for (const auto& c : cases) {
        CPrinterDlg dlg;
        Run(
            dlg,
            [&](CPrinterDlg& d) {
                CString caption;
                d.GetWindowText(caption);
                EXPECT_EQ(caption, c.caption);
                EXPECT_EQ(Text(d, IDOK), c.ok);
                // The printer's button and name belong to printing alone. Exporting hides them, so
                // the expected value is simply the mode.
                EXPECT_EQ(Shown(d, IDC_PD_CHOOSE_PRINTER), bool(c.print));
                EXPECT_EQ(Shown(d, IDC_PD_PRINTER_NAME), bool(c.print));
                EXPECT_EQ(Text(d, IDC_PD_TEXT_RANGE), u"Ruth 1:1 - Ruth 1:5");
                // Hidden by the template or by their show flags.
                for (int id : {IDC_PD_DOUBLE_SPACE, IDC_PD_INCLUDE_NOTES, IDC_PD_PHASE1, IDC_PD_NIST,
                         IDC_PD_NIST_TEST, IDC_PD_BLANK_LINE})
                    EXPECT_FALSE(Shown(d, id)) << id;
                // Nothing is checked yet, and these controls wait for other choices. The order
                // buttons, for one, need a second text to put in order.
                for (int id : {IDC_PD_OTHER_LANGUAGES, IDC_PD_ENGLISH_AUDIENCES, IDC_PD_SEQUENTIAL,
                         IDC_PD_INTERLEAVE, IDC_PD_CHAPTER_WORD})
                    EXPECT_FALSE(Enabled(d, id)) << id;
                EXPECT_EQ(Text(d, IDC_PD_FOOTNOTE_WORD), u"Footnote:");
                QApplication::processEvents();
                EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/" + c.picture));
                // (Printing, the callers hide the format group that the printer's row crosses.)
                if (!c.print) {
                    // Compared with an empty list rather than tested for emptiness, so that a
                    // failure prints the controls concerned.
                    EXPECT_EQ(ControlsOnGroupBorders(d), std::vector<std::string>{});
                }
                CTestScript::Click(d, IDCANCEL);
            },
            [&](CPrinterDlg& d) { d.PrintMode = c.print; });
    }

    // Without the reference format or the other language their controls go.
    CPrinterDlg dlg;
    // All three show flags are turned off together, so this shows that the controls disappear, not
    // which flag hides which control.
    Run(
        dlg,
        [&](CPrinterDlg& d) {
            for (int id : {IDC_PD_FORMAT_GROUP, IDC_PD_FULL_REFERENCE, IDC_PD_PARATEXT, IDC_PD_CHAPTER_WORD,
                     IDC_PD_INCLUDE_OTHER, IDC_PD_OTHER_LANGUAGES, IDC_PD_INCLUDE_ENGLISH})
                EXPECT_FALSE(Shown(d, id)) << id;
            CTestScript::Click(d, IDCANCEL);
        },
        [](CPrinterDlg& d) {
            d.ShowReferenceFormat = FALSE;
            d.ShowOtherLanguage = FALSE;
            d.ShowEnglishAudience = FALSE;
        });
}

TEST_F(PrinterDlgTest, AudienceBoxesFollowTheAudiencesSettingAndEnableTheOrderChoice)
{
    // The first digit of an entry decides whether the box of audiences 2 to 5 is shown. In the
    // first case 1000^ shows audience 2 though it has no name, while 0100^Kids keeps audience 3
    // hidden. Audience 1 is shown even for 0000^, with a substitute text when its name is empty.
    const struct {
        const char16_t* audiences;
        const char16_t* first;
        bool shown[4];  // audiences 2 to 5
    } cases[] = {
        {u"1100^Adults;1000^;0100^Kids;", u"Adults", {true, false, false, false}},
        {u"0000^;", u"(this audience not yet named)", {false, false, false, false}},
    };
    const int others[] = {IDC_PD_AUDIENCE2, IDC_PD_AUDIENCE3, IDC_PD_AUDIENCE4, IDC_PD_AUDIENCE5};
    for (const auto& c : cases) {
        ASSERT_TRUE(m_doc->SetStringProperty(16, c.audiences));
        CPrinterDlg dlg;
        Run(dlg, [&](CPrinterDlg& d) {
            EXPECT_TRUE(Shown(d, IDC_PD_AUDIENCE1));
            EXPECT_EQ(Text(d, IDC_PD_AUDIENCE1), c.first);
            // The array starts at the second audience, so index k stands for audience k + 2.
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(Shown(d, others[k]), c.shown[k]) << "audience " << k + 2;
            CTestScript::Click(d, IDCANCEL);
        });
    }

    ASSERT_TRUE(m_doc->SetStringProperty(16, u"1100^Adults;1000^Children;"));
    CPrinterDlg dlg;
    Run(dlg, [&](CPrinterDlg& d) {
        EXPECT_EQ(Text(d, IDC_PD_AUDIENCE2), u"Children");
        // An order needs at least two texts. One checked box leaves the choice disabled, the
        // second enables it, and unchecking that one disables it again.
        CTestScript::SetCheck(d, IDC_PD_AUDIENCE1, true);
        EXPECT_FALSE(Enabled(d, IDC_PD_SEQUENTIAL));
        CTestScript::SetCheck(d, IDC_PD_AUDIENCE2, true);
        EXPECT_TRUE(Enabled(d, IDC_PD_SEQUENTIAL));
        EXPECT_TRUE(Enabled(d, IDC_PD_INTERLEAVE));
        CTestScript::SetCheck(d, IDC_PD_INTERLEAVE, true);
        CTestScript::SetCheck(d, IDC_PD_AUDIENCE2, false);
        EXPECT_FALSE(Enabled(d, IDC_PD_INTERLEAVE));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(dlg.Audience1);
    EXPECT_FALSE(dlg.Audience2);
    // Interleave was chosen while it was enabled. Disabling the buttons afterwards does not reset
    // the choice, so 1 still comes back.
    EXPECT_EQ(dlg.AudienceOrder, 1);
}

TEST_F(PrinterDlgTest, TheAccessCodeUnlocksPhaseOneTextForThisRunOnly)
{
    setenv("ZARN_ACCESS_CODE", "Granite", 1);
    // One answer for each try at the code, the wrong word and the right one.
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    CPrinterDlg dlg;
    Run(dlg, [&](CPrinterDlg& d) {
        // The wrong word goes first, while the Phase 1 box is still hidden. After the right word,
        // a failed try could no longer be told apart by looking at the box.
        for (const char16_t* typed : {u"granite", u"Granite"}) {
            // Queued from inside the running dialog's handler, once for each round, because each
            // click on the access code button opens a prompt of its own.
            m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& prompt) {
                EXPECT_EQ(prompt.Mode, 30);
                CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, typed);
                CTestScript::Click(prompt, IDOK);
            });
            CTestScript::Click(d, IDC_PD_ACCESS_CODE);
            // The small first letter marks the wrong word: after it the box stays hidden and no
            // word is kept.
            if (typed[0] == u'g') {
                EXPECT_FALSE(Shown(d, IDC_PD_PHASE1));
                EXPECT_TRUE(d.AccessWord.IsEmpty());
            }
        }
        EXPECT_TRUE(Shown(d, IDC_PD_PHASE1));
        EXPECT_EQ(d.AccessWord, u"Granite");
        // A single audience is checked here. The order choice becomes available only because the
        // Phase 1 text counts as the second.
        CTestScript::SetCheck(d, IDC_PD_AUDIENCE1, true);
        CTestScript::SetCheck(d, IDC_PD_PHASE1, true);
        EXPECT_TRUE(Enabled(d, IDC_PD_SEQUENTIAL)) << "Phase 1 text counts as a text of its own";
        CTestScript::Click(d, IDOK);
    });
    unsetenv("ZARN_ACCESS_CODE");
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{u"That's not the correct password.", u"That's the correct password."}));
    EXPECT_TRUE(dlg.ExportPhase1Text);

    // The unlocking lives in the dialog object. A new object starts with the box hidden again,
    // although the code was accepted a moment ago.
    CPrinterDlg again;
    Run(again, [&](CPrinterDlg& d) {
        EXPECT_FALSE(Shown(d, IDC_PD_PHASE1));
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(PrinterDlgTest, OtherLanguagesAreTheOtherProjectsOfTheProgramFolder)
{
    // The folder's databases are the current project and the system's own.
    CPrinterDlg alone;
    // With no other project the list still has two entries, a blank one and the word none.
    Run(alone, [&](CPrinterDlg& d) {
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_PD_OTHER_LANGUAGES), (std::vector<CString>{u"", u"none"}));
        CTestScript::Click(d, IDCANCEL);
    });

    // The contents are the same English database each time, as the list goes by file names.
    // Tokpisin is offered, BibleStudies is not.
    m_folder.CopyBuilt("English.mdb", "Tokpisin.mdb");
    m_folder.CopyBuilt("English.mdb", "BibleStudies.mdb");
    // A new project stopped before it took its name is no language yet.
    m_folder.CopyBuilt("English.mdb", ".Kala.mdb");
    CPrinterDlg dlg;
    Run(dlg, [&](CPrinterDlg& d) {
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_PD_OTHER_LANGUAGES), (std::vector<CString>{u"", u"Tokpisin"}));
        // OK refuses a dialog without an audience, so one is checked even though this test is
        // about languages.
        CTestScript::SetCheck(d, IDC_PD_AUDIENCE1, true);
        CTestScript::SetCheck(d, IDC_PD_INCLUDE_OTHER, true);
        EXPECT_TRUE(Enabled(d, IDC_PD_OTHER_LANGUAGES));
        // Entry 0 is the blank one, so 1 is Tokpisin.
        CTestScript::Select(d, IDC_PD_OTHER_LANGUAGES, 1);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(dlg.IncludeOtherLanguage);
    EXPECT_EQ(dlg.OtherLanguage, u"Tokpisin");

    // The open project, opened by a path into the folder, is no other
    // language either.
    const CString language = m_doc->CurrentLanguage;
    // Only the document's language is changed; the project is not opened again. Tokpisin now
    // counts as the current project and drops out of the list, and English.mdb is not offered in
    // its place. The old value is put back below for the rest of the test.
    m_doc->CurrentLanguage = m_folder.Path() + u"/Tokpisin.mdb";
    CPrinterDlg byPath;
    Run(byPath, [&](CPrinterDlg& d) {
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_PD_OTHER_LANGUAGES), (std::vector<CString>{u"", u"none"}));
        CTestScript::Click(d, IDCANCEL);
    });
    m_doc->CurrentLanguage = language;

    // Without the Bible the blank line goes between texts.
    std::filesystem::remove((m_folder.Path() + u"/Bible.mdb").ToUtf8());
    CPrinterDlg noBible;
    Run(
        noBible,
        [&](CPrinterDlg& d) {
            EXPECT_EQ(Text(d, IDC_PD_BLANK_LINE), u"Insert a blank line between texts");
            CTestScript::Click(d, IDCANCEL);
        },
        [](CPrinterDlg& d) {
            d.TextType = VideoSubtitles;
            d.StartBook = d.EndBook = 1;
        });
}

TEST_F(PrinterDlgTest, OkChecksTheChoicesAndHandsBackTheEnglishAudienceByNumber)
{
    // Audience 3 of the English project sorts first; audience 2 has no name.
    ASSERT_TRUE(m_doc->SetStringProperty(16, u"1000^Youth;1000^;1000^Adults;"));
    // Three of the four OK clicks below are refused, each with a message. The fourth closes the
    // dialog.
    for (int i = 0; i < 3; ++i)
        m_script.AnswerMessageBox(IDOK);
    CPrinterDlg dlg;
    const INT_PTR result = Run(dlg, [&](CPrinterDlg& d) {
        // The list is sorted by name and leaves the nameless audience out, so a position in it is
        // not an audience number. Adults stands at 0 but is audience 3, which is what must come
        // back.
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_PD_ENGLISH_AUDIENCES), (std::vector<CString>{u"Adults", u"Youth"}));
        CTestScript::Click(d, IDOK);
        CTestScript::SetCheck(d, IDC_PD_AUDIENCE1, true);
        CTestScript::SetCheck(d, IDC_PD_INCLUDE_ENGLISH, true);
        CTestScript::Click(d, IDOK);
        CTestScript::Select(d, IDC_PD_ENGLISH_AUDIENCES, 0);
        CTestScript::SetCheck(d, IDC_PD_INCLUDE_OTHER, true);
        CTestScript::Click(d, IDOK);
        // No other project exists to be selected, so the way past this refusal is to uncheck the
        // box again.
        CTestScript::SetCheck(d, IDC_PD_INCLUDE_OTHER, false);
        // This format enables the chapter word, so the word is typed before the change to
        // Paratext. That change disables the chapter label, yet the typed word is still handed
        // back.
        CTestScript::SetCheck(d, IDC_PD_PUBLISHABLE, true);
        EXPECT_TRUE(Enabled(d, IDC_PD_CHAPTER_WORD));
        CTestScript::SetText(d, IDC_PD_CHAPTER_WORD, u"Sura");
        CTestScript::SetCheck(d, IDC_PD_PARATEXT, true);
        EXPECT_FALSE(Enabled(d, IDC_PD_CHAPTER_LABEL));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{u"Please select at least one audience.",
            u"You checked the 'Include an English Audience' box, so please select an English audience.",
            u"You checked the 'Include Another Language' box, so please select another language."}));
    EXPECT_EQ(dlg.EnglishAudience, 3);
    EXPECT_TRUE(dlg.IncludeEnglishAudience);
    EXPECT_EQ(dlg.ReferenceFormat, 2);
    EXPECT_EQ(dlg.ChapterWord, u"Sura");
    EXPECT_EQ(dlg.FootnoteWord, u"Footnote:");
}

TEST_F(PrinterDlgTest, ThePrinterOrAPdfFileIsChosenAndTypedWordsStay)
{
    // The answers are used in order, one for each click on the printer button. The first names a
    // printer. The second has no device and gives a file path in the place of the port.
    m_script.AnswerPrintDialog({u"Office Laser", u"winspool", u"usb0"});
    m_script.AnswerPrintDialog({u"", u"", u"/tmp/ruth.pdf"});
    m_script.AnswerMessageBox(IDOK);
    std::vector<int> chosen;
    CPrinterDlg dlg;
    const INT_PTR result = Run(
        dlg,
        [&](CPrinterDlg& d) {
            // Typed before the printer and the text are chosen, so that the later check shows
            // neither choice puts the default word back.
            CTestScript::SetText(d, IDC_PD_FOOTNOTE_WORD, u"Note:");
            CTestScript::Click(d, IDC_PD_CHOOSE_PRINTER);
            EXPECT_EQ(Text(d, IDC_PD_PRINTER_NAME), u"Office Laser");
            EXPECT_EQ(d.DeviceName, u"Office Laser");
            // The port of a real printer is not taken over. PortName is filled when printing to a
            // file, with the path of that file.
            EXPECT_TRUE(d.PortName.IsEmpty());
            CTestScript::Click(d, IDC_PD_CHOOSE_PRINTER);
            EXPECT_EQ(Text(d, IDC_PD_PRINTER_NAME), u"Print to File (PDF)");
            m_script.OnDialogOnce<CStartEndBookDlg>([&](CStartEndBookDlg& range) {
                EXPECT_FALSE(range.SaveRange);
                EXPECT_TRUE(range.ChooseSourceText);
                CTestScript::Click(range, IDOK);
                // Read after the click, so these are the values as OK left them. They are compared
                // with the printer dialog's own fields once it has closed.
                chosen = {range.StartBook, range.StartChapter, range.StartVerse, range.EndBook, range.EndChapter,
                    range.EndVerse, range.SourceText};
            });
            CTestScript::Click(d, IDC_PD_CHOOSE_TEXT);
            EXPECT_EQ(Text(d, IDC_PD_FOOTNOTE_WORD), u"Note:") << "choosing the printer and the text keeps it";
            // A word too long for its field: refused, the dialog stays.
            CTestScript::SetCheck(d, IDC_PD_AUDIENCE1, true);
            // One character over the limit of 250. An audience was checked just before, so the
            // length is the only thing left for OK to refuse.
            CTestScript::SetText(d, IDC_PD_FOOTNOTE_WORD, CString(u'x', 251));
            CTestScript::Click(d, IDOK);
            EXPECT_TRUE(d.IsWindowVisible());
            CTestScript::SetText(d, IDC_PD_FOOTNOTE_WORD, u"Note:");
            CTestScript::Click(d, IDOK);
        },
        [](CPrinterDlg& d) { d.PrintMode = TRUE; });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Please enter no more than 250 characters."});
    // The second choice replaces the first completely: the printer's name is gone and only the
    // path remains.
    EXPECT_TRUE(dlg.DeviceName.IsEmpty());
    EXPECT_EQ(dlg.PortName, u"/tmp/ruth.pdf");
    EXPECT_EQ(dlg.FootnoteWord, u"Note:");
    EXPECT_EQ(chosen, (std::vector<int>{dlg.StartBook, dlg.StartChapter, dlg.StartVerse, dlg.EndBook, dlg.EndChapter,
                          dlg.EndVerse, dlg.TextType}));
    EXPECT_EQ(dlg.TextRange, CReferenceUtils::FormatReference(dlg.StartBook, dlg.StartChapter, dlg.StartVerse,
                                 dlg.TextType, m_doc.get()) + u" - " +
                                 CReferenceUtils::FormatReference(dlg.EndBook, dlg.EndChapter, dlg.EndVerse,
                                     dlg.TextType, m_doc.get()));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
