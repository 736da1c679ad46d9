// Opening the development view on a project whose source text or book the
// program folder lacks (said once, plainly), or beside a damaged ontology:
// each attempt that needs that database says why it failed; the words it
// leaves missing are said once.
#include <fstream>
#include <map>

#include "docshared/ReferenceDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// How often each text was shown.
std::map<CString, int> Counted(const std::vector<CString>& texts)
{
    std::map<CString, int> counts;
    for (const CString& text : texts)
        ++counts[text];
    return counts;
}

}  // namespace

class OptionalDatabasesTest : public DevelopmentViewTest {
protected:
    // The boxes shown while the project is opened and the view comes up.
    std::vector<CString> OpenView(const CString& language)
    {
        CCollectedMessages shown;
        OpenWithCommand(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT, language);
        EXPECT_NE(View(), nullptr);
        return shown.Texts();
    }
    // How often a database's failed open was said.
    static int OpenFailures(const std::vector<CString>& texts)
    {
        int failures = 0;
        for (const auto& [text, count] : Counted(texts))
            if (text.Left(34) == u"Couldn't open database--Exception:")
                failures += count;
        return failures;
    }
};

// A project that never chose a source text reads the video subtitles, whose
// database the program folder does not have: that is said once, plainly,
// with what to choose instead, and again neither at a regeneration nor at a
// second opening; nothing is offered to generate.
TEST_F(OptionalDatabasesTest, ATextTheFolderLacksIsSaidOnceWithWhatToChoose)
{
    const CString said = u"The source text database VideoSubtitles.mdb is not in the program folder, so there is no "
                         u"verse to show.  Click Reference and choose Ruth in the Bible.";
    // The Analyzer's project reads the English project's line beside its own.
    for (const char* project : {"Kikuyu", "Analyzer"}) {
        SCOPED_TRACE(project);
        m_folder.CopyBuilt("Sample.mdb", (std::string(project) + ".mdb").c_str());
        EXPECT_EQ(OpenView(CString::FromUtf8(project)), std::vector<CString>{said});
        CSystemDevelopmentView* view = View();
        ASSERT_NE(view, nullptr);
        // Nothing that works on the verse is offered.
        for (UINT id : {IDC_DV_GENERATE, IDC_DV_ANALYSIS_NOTES, IDC_DV_ALTERNATIVE_ANALYSES,
                 IDC_DV_NO_ALTERNATIVE_ANALYSES}) {
            CWnd* control = view->GetDlgItem(id);
            EXPECT_FALSE(control->IsWindowVisible() && control->IsWindowEnabled()) << id;
        }
        EXPECT_EQ(view->m_wordCount, 0);
        CCollectedMessages again;
        view->ReloadVerse();
        view->OnGenerate();
        view->ShowSavedTranslation();
        view->InitializeView();
        EXPECT_EQ(again.Texts(), std::vector<CString>{});
        EXPECT_TRUE(view->m_savedText.IsEmpty());

        // The Bible chosen in Reference offers the book the folder holds,
        // not the Genesis 1:1 the project has never moved from.
        CString offered;
        m_script.OnDialogOnce<CReferenceDlg>([&](CReferenceDlg& d) {
            CTestScript::Select(d, IDC_REFERENCE_SOURCE_TEXT, 1);  // Bible
            d.GetDlgItem(IDC_REFERENCE_BOOK)->GetWindowText(offered);
            CTestScript::Click(d, IDOK);
        });
        CTestScript::Click(*view, IDC_DV_REFERENCE);
        EXPECT_EQ(offered, u"Ruth");
        EXPECT_TRUE(view->GetDlgItem(IDC_DV_ANALYSIS_NOTES)->IsWindowEnabled());
        EXPECT_EQ(std::vector<int>({view->m_sourceTextType, view->m_book}), std::vector<int>({4, 8}));
        EXPECT_GT(view->m_wordCount, 0);
        EXPECT_EQ(again.Texts(), std::vector<CString>{});
    }
}

// A reference to a book the folder lacks (the Bible's Genesis where it holds
// Ruth): the view opens on the first book it holds; moved there by hand, the
// missing book is said once, and reading a book that is there again says
// nothing.
TEST_F(OptionalDatabasesTest, ABookTheFolderLacksOpensOnOneItHoldsAndIsSaidOnceWhenChosen)
{
    m_folder.CopyBuilt("Sample.mdb", "Kikuyu.mdb");
    OpenWithCommand(0, u"Kikuyu");
    m_doc->SelectSourceText(4);
    m_doc->SetDevelopmentReference(1, 1, 1, 4);
    CCollectedMessages opening;
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
    QApplication::processEvents();
    CSystemDevelopmentView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(opening.Texts(), std::vector<CString>{});
    EXPECT_EQ(view->m_book, 8);
    EXPECT_GT(view->m_wordCount, 0);
    // The Computer's English of the verse stands beside it.
    EXPECT_GE(view->m_savedText.Find(u"Zarn's English: () Ruth 1:1 A famine happened in the land."), 0)
        << view->m_savedText.ToUtf8();
    int book = 0, chapter = 0, verse = 0;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, 4);
    EXPECT_EQ(std::vector<int>({book, chapter, verse}), std::vector<int>({8, 1, 1}));

    CCollectedMessages chosen;
    view->GoToReference(u"4|1|1|1");
    view->ReloadVerse();
    view->OnGenerate();
    view->ShowSavedTranslation();
    EXPECT_EQ(chosen.Texts(), std::vector<CString>{u"The Bible in the program folder has no Genesis, so there is no "
                                                   u"verse to show.  Click Reference and choose Ruth."});
    EXPECT_EQ(view->m_wordCount, 0);
    CCollectedMessages back;
    view->GoToReference(u"4|8|1|1");
    EXPECT_GT(view->m_wordCount, 0);
    EXPECT_TRUE(view->GetDlgItem(IDC_DV_GENERATE)->IsWindowEnabled());
    EXPECT_EQ(back.Texts(), std::vector<CString>{});
}

// Stepping with "<" from the first verse the folder holds into a book it
// lacks says so each time the book is met again after a verse was shown,
// not only the first time.
TEST_F(OptionalDatabasesTest, ABookTheFolderLacksIsSaidAgainAfterAHeldVerseWasShown)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    const CString said = u"The Bible in the program folder has no Judges, so there is no verse to show.  Click "
                         u"Reference and choose Ruth.";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CCollectedMessages back;
        CTestScript::Click(*view, IDC_DV_PREVIOUS);
        EXPECT_EQ(back.Texts(), std::vector<CString>{said});
        EXPECT_EQ(std::vector<int>({view->m_book, view->m_chapter, view->m_verse}), std::vector<int>({7, 21, 25}));
        EXPECT_EQ(view->m_wordCount, 0);
        CCollectedMessages on;
        CTestScript::Click(*view, IDC_DV_NEXT);
        EXPECT_EQ(on.Texts(), std::vector<CString>{});
        EXPECT_EQ(std::vector<int>({view->m_book, view->m_chapter, view->m_verse}), std::vector<int>({8, 1, 1}));
        EXPECT_GT(view->m_wordCount, 0);
    }
}

// A stored book that the text does not have (the mini-series is the video
// subtitles' only book) is named once when the view opens on it.
TEST_F(OptionalDatabasesTest, AStoredBookTheTextLacksIsNamedOnceAtAnOpening)
{
    m_folder.Write("database \"VideoSubtitles.mdb\"\ntable \"" +
                   CQM1Doc::NormaliseTableName(CReferenceUtils::GetBookName(1, VideoSubtitles)).ToUtf8() +
                   "\"\n  ID Counter\n  Verse Memo\n  AnalyzedVerse Memo\n  KJV Memo\n  rows Verse\n    \"one\"\n");
    OpenWithCommand(0, u"English");
    m_doc->SelectSourceText(VideoSubtitles);
    ASSERT_EQ(m_doc->CurrentSourceTextType, VideoSubtitles);
    m_doc->SetDevelopmentReference(2, 1, 1, VideoSubtitles);
    CString named;
    named.Format(u"Tried to retrieve the book name, but SourceText=%i, Book=2.  One of these values is invalid.",
                 static_cast<int>(VideoSubtitles));
    // Shown as a person meets it: a second box would be one the script has
    // no answer for.
    const std::size_t before = m_script.MessageTexts().size();
    m_script.AnswerMessageBox(named, IDOK);
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
    QApplication::processEvents();
    ASSERT_NE(View(), nullptr);
    const std::vector<CString> shown = m_script.MessageTexts();
    EXPECT_EQ(Counted(std::vector<CString>(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end()))[named], 1);
}

// A source text that is there but will not open keeps the engine's words,
// once for the verse, not once for each of its readers or regenerations.
TEST_F(OptionalDatabasesTest, ADamagedSourceTextIsSaidOnceForItsVerse)
{
    std::ofstream(m_folder.Path().ToUtf8() + "/Bible.mdb", std::ios::trunc) << "not a database";
    CCollectedMessages shown;
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(OpenFailures(shown.Texts()), 1);
    EXPECT_EQ(view->m_wordCount, 0);
    CCollectedMessages again;
    view->ReloadVerse();
    view->ShowSavedTranslation();
    EXPECT_EQ(OpenFailures(again.Texts()), 0);
}

TEST_F(OptionalDatabasesTest, ADamagedOntologyIsSaidAtEachAttempt)
{
    std::ofstream(m_folder.Path().ToUtf8() + "/Ontology.mdb", std::ios::trunc) << "not a database";
    EXPECT_GT(OpenFailures(OpenView(u"English")), 1);
    // A later command that needs it says so again.
    CCollectedMessages later;
    m_doc->OpenDatabase(m_doc->OntologyDatabaseName);
    EXPECT_EQ(OpenFailures(later.Texts()), 1);
}

TEST_F(OptionalDatabasesTest, OpeningTheViewLoadsTheVerseOnceAndSaysEachMissingWordOnce)
{
    // The damaged ontology leaves the demo verse's words out of the lexicon:
    // the loader looks each up for its target text, gloss and features.
    std::ofstream(m_folder.Path().ToUtf8() + "/Ontology.mdb", std::ios::trunc) << "not a database";
    int missing = 0;
    for (const auto& [text, count] : Counted(OpenView(u"English")))
        if (text.Left(14) == u"Couldn't find ") {
            ++missing;
            EXPECT_EQ(count, 1) << text.ToUtf8();
        }
    EXPECT_GT(missing, 0);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
