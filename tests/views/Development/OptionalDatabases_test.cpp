// Opening the development view on a project whose source-text database is
// missing, or beside a damaged ontology: each attempt that needs the
// database says why it failed; the words it leaves missing are said once.
#include <fstream>
#include <map>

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

TEST_F(OptionalDatabasesTest, ANewProjectWithoutTheVideoSubtitlesSaysSo)
{
    // A new project has chosen no source text: it reads the video subtitles,
    // whose database the program folder does not have.
    m_folder.CopyBuilt("Sample.mdb", "Kikuyu.mdb");
    EXPECT_GE(OpenFailures(OpenView(u"Kikuyu")), 1);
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

TEST_F(OptionalDatabasesTest, TheAnalyzerSaysAMissingTableOncePerDatabase)
{
    // An analyzer project that never chose a source text reads the video
    // subtitles, which the folder does not have: the English project's line
    // and the analyzer's own saved line are each looked for once.
    m_folder.CopyBuilt("Sample.mdb", "Analyzer.mdb");
    const std::map<CString, int> counts = Counted(OpenView(u"Analyzer"));
    ASSERT_EQ(counts.count(u"Failed to open table 'Target_VS_The_Bible_Miniseries'."), 1u);
    EXPECT_EQ(counts.at(u"Failed to open table 'Target_VS_The_Bible_Miniseries'."), 2);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
