// Opening the development view on a project whose source-text database is
// missing, or beside a damaged ontology: the database is said once, not once
// per attempt.
#include <fstream>
#include <map>

#include "platform/ui/CollectedMessages.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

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
    // Each database that fails to open is said once.
    static void ExpectEachOnce(const std::vector<CString>& texts, const char* what)
    {
        EXPECT_FALSE(texts.empty()) << what;
        for (const auto& [text, count] : Counted(texts))
            if (text.Left(34) == u"Couldn't open database--Exception:")
                EXPECT_EQ(count, 1) << what << ": " << text.ToUtf8();
    }
};

TEST_F(OptionalDatabasesTest, ANewProjectWithoutTheVideoSubtitlesSaysSoOnce)
{
    // A new project has chosen no source text: it reads the video subtitles,
    // whose database the program folder does not have.
    m_folder.CopyBuilt("Sample.mdb", "Kikuyu.mdb");
    ExpectEachOnce(OpenView(u"Kikuyu"), "new project");
}

TEST_F(OptionalDatabasesTest, ADamagedOntologyIsSaidOnce)
{
    std::ofstream(m_folder.Path().ToUtf8() + "/Ontology.mdb", std::ios::trunc) << "not a database";
    const std::map<CString, int> counts = Counted(OpenView(u"English"));
    int ontology = 0;
    for (const auto& [text, count] : counts)
        if (text.Left(34) == u"Couldn't open database--Exception:")
            ontology += count;
    EXPECT_EQ(ontology, 1);
}
