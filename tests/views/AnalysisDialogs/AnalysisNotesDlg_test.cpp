// The Notes dialog: a verse's notes from the development view (modeless,
// read-only without the maintainer's code), their font runs and prefix, and
// the grammar topics from the main window's Target Notes.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/OpenerRegistrations.h"
#include "docshared/AccessCode.h"
#include "docshared/NewWordDlg.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"
#include "views/Development/DevelopmentIds.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CAnalysisNotesDlg;

CString EditorText(D& dlg)
{
    CString text;
    dlg.NotesEdit.GetText(text, 1200);
    return text;
}

BOOL Visible(D& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

class AnalysisNotesTest : public DevelopmentFlowTest {
protected:
    void SetUp() override
    {
        DevelopmentFlowTest::SetUp();
        RegisterOpenerWindows();
    }
    D* Notes(CSystemDevelopmentView& view)
    {
        return view.m_analysisNotesDlg ? dynamic_cast<D*>(view.m_analysisNotesDlg->Window()) : nullptr;
    }
    // The view's notes window as the maintainer opens it.
    D* OpenWithTheCode(CSystemDevelopmentView& view)
    {
        view.m_accessCode = MaintainerAccessCode();
        CTestScript::Click(view, IDC_DV_ANALYSIS_NOTES);
        return Notes(view);
    }
    CString StoredNote(int verse, CString* fonts = nullptr)
    {
        CString text, runs;
        m_doc->GetVerseNotes(kRuth, 1, verse, FALSE, text, runs);
        if (fonts)
            *fonts = runs;
        return text;
    }
    // Answers the next one-line prompt with `text`, checking its mode.
    void AnswerPrompt(int mode, const CString& text)
    {
        m_script.OnDialogOnce<CNewWordDlg>([mode, text](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, mode);
            prompt.Text = text;
            prompt.EndDialog(IDOK);
        });
    }
};

TEST_F(AnalysisNotesTest, WithoutTheCodeTheVerseNotesOnlyShowAndSteppingStoresNothing)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    m_doc->SaveVerseNote(kRuth, 1, 1, FALSE, u"  Boaz is a kinsman.", u"3,6");
    ASSERT_TRUE(view->GetDlgItem(IDC_DV_ANALYSIS_NOTES)->IsWindowEnabled());
    CTestScript::Click(*view, IDC_DV_ANALYSIS_NOTES);
    D* dlg = Notes(*view);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->GetSafeHwnd());
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:1"));
    EXPECT_EQ(EditorText(*dlg), CString(u"  Boaz is a kinsman."));
    EXPECT_TRUE(dlg->NotesEdit.GetStyle() & ES_READONLY);
    for (int id : {IDOK, D::IDC_SAVE, D::IDC_CUT, D::IDC_NEW_TOPIC, D::IDC_TOPIC})
        EXPECT_FALSE(Visible(*dlg, id)) << id;
    CString close;
    dlg->GetDlgItem(IDCANCEL)->GetWindowText(close);
    EXPECT_EQ(close, CString(u"Close"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/notes-verse.png"));

    CTestScript::Click(*dlg, D::IDC_NEXT);
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:2"));
    EXPECT_EQ(EditorText(*dlg), CString(u"  "));
    CString fonts;
    EXPECT_EQ(StoredNote(1, &fonts), CString(u"  Boaz is a kinsman."));
    EXPECT_EQ(fonts, CString(u"3,6"));
    EXPECT_TRUE(StoredNote(2).Trim().IsEmpty());
    // Closing tells the view, which lets the window go.
    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(view->m_analysisNotesDlg->HasWindow());
    EXPECT_TRUE(view->m_analysisNotesDlg->Out.referenceChanged);
}

TEST_F(AnalysisNotesTest, AnOpenWindowKeepsItsTextWithItsOwnVerse)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    D* dlg = OpenWithTheCode(*view);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->NotesEdit.GetStyle() & ES_READONLY);
    EXPECT_TRUE(Visible(*dlg, IDOK));
    CTestScript::SetText(*dlg, D::IDC_NOTES, u"  Elimelech died.");
    // The view moves on and asks for the notes again while the window shows
    // verse 1: the window stays on verse 1, and OK stores the text there.
    view->m_verse = 3;
    CTestScript::Click(*view, IDC_DV_ANALYSIS_NOTES);
    EXPECT_EQ(Notes(*view), dlg);
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:1"));
    CTestScript::Click(*dlg, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(view->m_analysisNotesDlg->HasWindow());
    EXPECT_EQ(StoredNote(1), CString(u"  Elimelech died."));
    EXPECT_TRUE(StoredNote(3).Trim().IsEmpty());
    EXPECT_FALSE(view->m_analysisNotesDlg->Out.referenceChanged);

    // Opened afresh on verse 3: ">" stores what was typed before it moves.
    CTestScript::Click(*view, IDC_DV_ANALYSIS_NOTES);
    dlg = Notes(*view);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:3"));
    CTestScript::SetText(*dlg, D::IDC_NOTES, u"  Naomi was left.");
    CTestScript::Click(*dlg, D::IDC_PREVIOUS);
    EXPECT_EQ(StoredNote(3), CString(u"  Naomi was left."));
    EXPECT_EQ(dlg->ReferenceText, CString(u"Ruth 1:2"));
    EXPECT_EQ(EditorText(*dlg), CString(u"  "));
    // Cancel keeps only what was stored by then.
    CTestScript::SetText(*dlg, D::IDC_NOTES, u"  Thrown away.");
    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
    EXPECT_TRUE(StoredNote(2).Trim().IsEmpty());
    EXPECT_TRUE(view->m_analysisNotesDlg->Out.referenceChanged);
}

TEST_F(AnalysisNotesTest, ThePrefixIsRepairedAndTheRunsAreReadBack)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    D* dlg = OpenWithTheCode(*view);
    ASSERT_NE(dlg, nullptr);
    struct Case {
        const char16_t* typed;
        const char16_t* shown;
    };
    for (const Case& c : {Case{u" Ruth", u"  Ruth"}, Case{u"Ruth", u"  Ruth"}, Case{u"R", u"  "},
             Case{u"  Ruth", u"  Ruth"}}) {
        CTestScript::SetText(*dlg, D::IDC_NOTES, c.typed);
        EXPECT_EQ(EditorText(*dlg), CString(c.shown)) << CString(c.typed).ToUtf8();
    }
    // Runs counted from 1 over the text with its prefix; one that reaches
    // the end closes at the length.
    dlg->TargetSide = TRUE;
    dlg->TargetFontName = u"Charis SIL";
    CTestScript::SetText(*dlg, D::IDC_NOTES, u"  abcdefghijklmnopqr");
    EXPECT_EQ(dlg->GetNoteFontRuns(), CString());
    dlg->ApplyReferenceFontRun(4, 9);
    EXPECT_EQ(dlg->GetNoteFontRuns(), CString(u"5,9"));
    dlg->ApplyReferenceFontRun(15, 20);
    EXPECT_EQ(dlg->GetNoteFontRuns(), CString(u"5,9,16,20"));
    // Alt switches the typing font; leaving the editor goes back to Arial.
    CTestScript::Focus(*dlg, D::IDC_NOTES);
    for (BOOL reference : {TRUE, FALSE, TRUE}) {
        CTestScript::PressKey(*dlg, VK_MENU);
        EXPECT_EQ(dlg->ReferenceFontOn, reference);
    }
    CTestScript::Focus(*dlg, IDCANCEL);
    EXPECT_FALSE(dlg->ReferenceFontOn);
    dlg->TargetSide = FALSE;
    CTestScript::Click(*dlg, D::IDC_SAVE);
    CString fonts;
    EXPECT_EQ(StoredNote(1, &fonts), CString(u"  abcdefghijklmnopqr"));
    EXPECT_EQ(fonts, CString(u"5,9,16,20"));
    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
}

TEST_F(AnalysisNotesTest, GrammarTopicsAreAddedRenamedDeletedAndExportedWhole)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    m_doc->SetRuleTopics(u"Agreement/1|Word Order/3|");
    // Longer than any line buffer: it must leave whole.
    CString longText = u"  ";
    for (int i = 0; i < 1200; ++i)
        longText += u"Agreement ";
    m_doc->SaveNotesTopic(u"Agreement", TRUE, longText, u"");
    const CString path = CTestEnvironment::OutputFolder() + u"/sourcetext/notes-export.txt";
    std::filesystem::remove(path.ToUtf8());

    int shown = 0;
    m_script.OnDialogOnce<D>([&](D& dlg) {
        ++shown;
        EXPECT_EQ(dlg.Mode, 4);
        EXPECT_EQ(dlg.TopicCount, 2);
        EXPECT_TRUE(Visible(dlg, D::IDC_RULES_FOR_TOPIC));
        EXPECT_TRUE(Visible(dlg, D::IDC_EXPORT_NOTES));
        EXPECT_FALSE(Visible(dlg, D::IDC_NEXT));
        EXPECT_EQ(dlg.CurrentTopic, CString(u"Agreement"));

        // A new topic takes one more than the largest number.
        AnswerPrompt(29, u"Tense");
        CTestScript::Click(dlg, D::IDC_NEW_TOPIC);
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Tense/4|"));
        EXPECT_EQ(dlg.CurrentTopic, CString(u"Tense"));
        EXPECT_EQ(dlg.TopicCount, 3);
        // Refused names change nothing.
        const std::pair<const char16_t*, const char16_t*> refused[] = {
            {u"a|b", u"A vertical bar ('|') is not allowed in Grammar Topic names.  Please enter another name."},
            {u"a/b", u"A forward slash ('/') is not allowed in Grammar Topic names.  Please enter another name."},
            {u"word order", u"This topic is already in the list."},
            {u"LastTopic", u"The name \"LastTopic\" is too much like the name of another topic or of its fonts.  "
                           u"Please enter another name."},
            {u"TenseFonts", u"The name \"TenseFonts\" is too much like the name of another topic or of its fonts.  "
                            u"Please enter another name."},
        };
        for (const auto& [name, message] : refused) {
            m_script.ClearMessages();
            m_script.AnswerMessageBox(message, IDOK);
            AnswerPrompt(29, name);
            CTestScript::Click(dlg, D::IDC_NEW_TOPIC);
            EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{message}) << CString(name).ToUtf8();
        }
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Tense/4|"));

        // Renamed: the text typed goes with it, the number stays.
        CTestScript::SetText(dlg, D::IDC_NOTES, u"  Marked on the verb.");
        AnswerPrompt(11, u"Aspect");
        CTestScript::Click(dlg, D::IDC_RENAME_TOPIC);
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Aspect/4|"));
        CString text, fonts;
        m_doc->GetGeneralNote(u"Aspect", TRUE, text, fonts);
        EXPECT_EQ(text, CString(u"  Marked on the verb."));
        EXPECT_EQ(EditorText(dlg), text);
        // A rename onto another topic is refused and leaves the list.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(u"There is already a topic with this new name.", IDOK);
        AnswerPrompt(11, u"Word Order");
        CTestScript::Click(dlg, D::IDC_RENAME_TOPIC);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"There is already a topic with this new name."});
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Aspect/4|"));
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/notes-topics.png"));

        // Deleted: its entry and columns go, the first topic shows.
        AnswerPrompt(10, u"Aspect");
        CTestScript::Click(dlg, D::IDC_DELETE_TOPIC);
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|"));
        EXPECT_EQ(m_doc->GetNotesTopics(TRUE).Find(u"Aspect|"), -1);
        EXPECT_EQ(dlg.CurrentTopic, CString(u"Agreement"));
        AnswerPrompt(29, u"Mood");
        CTestScript::Click(dlg, D::IDC_NEW_TOPIC);
        EXPECT_EQ(m_doc->GetRuleTopics(), CString(u"Agreement/1|Word Order/3|Mood/4|"));
        // No rule carries the new topic's number.
        const CString none = u"None of the rules contain the selected grammar topic.";
        m_script.ClearMessages();
        m_script.AnswerMessageBox(none, IDOK);
        CTestScript::Click(dlg, D::IDC_RULES_FOR_TOPIC);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{none});

        m_script.AnswerFileDialog(path);
        CTestScript::Click(dlg, D::IDC_EXPORT_NOTES);
        CTestScript::Click(dlg, IDOK);
    });
    m_doc->OnTargetNotes();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_doc->GetNotesLastTopic(TRUE), CString(u"Mood"));

    // UTF-16LE, no byte-order mark, each topic's text whole.
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::u16string expected;
    for (const CString& line : {CString(u"Agreement"), longText, CString(), CString(u"Word Order"), CString(),
             CString(), CString(u"Mood"), CString(u"  "), CString()})
        expected += line.str() + u"\r\n";
    std::string expectedBytes;
    for (char16_t c : expected) {
        expectedBytes += static_cast<char>(c & 0xFF);
        expectedBytes += static_cast<char>(c >> 8);
    }
    EXPECT_EQ(bytes.size(), expectedBytes.size());
    EXPECT_TRUE(bytes == expectedBytes);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
