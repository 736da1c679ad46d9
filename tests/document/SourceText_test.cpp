// The source-text choice, the source databases, the start picture and the
// document title.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Each test writes its project row with Project before it calls the doc, then checks the result
// twice: in the doc's members, and through Stored in the row itself. No database exists until
// Project has run.
class SourceTextChoice : public ::testing::Test {
protected:
    // "English.mdb" with the fields of the choice and the title, and the row's
    // values in schema syntax.
    void Project(const std::string& values, bool zarnEdition = false)
    {
        // The caller's values end the row line, so a field they leave out is Null, which several
        // tests tell apart from an empty string.
        std::string text =
            "database \"English.mdb\"\ntable Properties\n  ID Counter\n  SourceText Text(255)\n"
            "  NameInTitleBar Text(255)\n  MainImage Text(255)\n  Audiences Memo\n"
            "  EnglishBibleSourceDB Text(255)\n  EnglishGrammarIntroSourceDB Text(255)\n"
            "  MissionDocumentsSourceDB Text(255)\n  CommunityDevelopmentTextsSourceDB Text(255)\n"
            "  OntologySourceDB Text(255)\n  row " + values + "\n";
        // The extra database is the only difference between the two editions here: with Bible.mdb
        // present the doc takes itself for Zarn, without it for Kavel.
        if (zarnEdition)
            text += "database \"Bible.mdb\"\ntable Version\n  ID Counter\n";
        folder.Write(text);
    }
    // Reads through the doc's own connection, and always from "English", whatever CurrentLanguage
    // is. Failure and Null come back as bracketed texts, so neither can pass for an empty value.
    CString Stored(LPCTSTR field)
    {
        if (!doc.OpenDatabase(u"English") || !doc.OpenTableRecordset(u"Properties"))
            return u"(unreadable)";
        const COleVariant v = doc.CurrentRecordset->GetFieldValue(field);
        return v.IsNull() ? CString(u"(Null)") : v.ToString();
    }
    CTestProgramFolder folder;
    CTestScript script;
    // Declared last and so destroyed first, while the folder that holds its databases still
    // exists.
    CQM1Doc doc;
};

TEST_F(SourceTextChoice, TheStoredNameChoosesTheType)
{
    struct Case {
        // "bible" and "EnglishBible" give 5, the same as Null: the match is exact and
        // case-sensitive, and 5 is also the fallback.
        const char* stored;  // nullptr: Null
        int type;
    } cases[] = {
        {"MissionsDocuments", 3}, {"Bible", 4}, {"VideoSubtitles", 5}, {"GrammarIntroduction", 6},
        {"GrammarIntroduction2", 6}, {"CommunityDocuments", 7}, {"EnglishBible", 5}, {"bible", 5},
        {nullptr, 5},
    };
    for (const Case& c : cases) {
        // Every case writes English.mdb anew under the same name, so no connection to the previous
        // case's database may stay open.
        CDaoDatabase::ReleaseAllConnections();
        doc.CloseDatabase();
        // The title name is empty rather than Null, because a Null one makes the load write the
        // edition's name into the row.
        Project(c.stored ? std::string("SourceText=\"") + c.stored + "\" NameInTitleBar=\"\"" : "NameInTitleBar=\"\"");
        // No case expects 0. Without the reset, a load that did nothing would pass wherever two
        // neighbours share a type, as with the two 6s.
        doc.CurrentSourceTextType = 0;
        doc.LoadSourceTextSettings();
        EXPECT_EQ(doc.CurrentSourceTextType, c.type) << (c.stored ? c.stored : "(Null)");
    }
}

TEST_F(SourceTextChoice, ChoosingStoresOnlyTheFiveNames)
{
    Project("SourceText=\"Bible\" NameInTitleBar=\"\"");
    // This name loads as type 6 but can't be stored; only "GrammarIntroduction" can.
    EXPECT_FALSE(doc.SetSourceText(u"GrammarIntroduction2"));
    EXPECT_FALSE(doc.SetSourceText(u"EnglishBible"));
    EXPECT_FALSE(doc.SelectSourceText(2));
    // Nothing has been loaded, so the type isn't the 4 that the stored "Bible" would give.
    EXPECT_EQ(doc.CurrentSourceTextType, 5);
    EXPECT_EQ(Stored(u"SourceText"), u"Bible");
    EXPECT_TRUE(doc.SelectSourceText(7));
    EXPECT_EQ(doc.CurrentSourceTextType, 7);
    EXPECT_EQ(Stored(u"SourceText"), u"CommunityDocuments");
    EXPECT_TRUE(doc.SetSourceText(u"GrammarIntroduction"));
    EXPECT_EQ(doc.CurrentSourceTextType, 6);
    EXPECT_TRUE(doc.SelectSourceText(4));
    EXPECT_EQ(Stored(u"SourceText"), u"Bible");
}

TEST_F(SourceTextChoice, TheTitleNamesLanguageAudienceAndTitleName)
{
    Project("NameInTitleBar=\"\" Audiences=\"1^Adults;0^;\"");
    doc.CurrentAudience = 1;
    doc.LoadSourceTextSettings();
    EXPECT_EQ(doc.GetTitle(), u"English - Adults");
    EXPECT_TRUE(doc.SetNameInTitleBar(u"Tok Pisin"));
    EXPECT_EQ(doc.GetTitle(), u"English - Adults - Tok Pisin");
    // The second entry, "0^;", has no name, so the title drops that part together with its dash.
    doc.CurrentAudience = 2;
    doc.LoadSourceTextSettings();
    EXPECT_EQ(doc.GetTitle(), u"English - Tok Pisin");
    doc.CurrentLanguage = u"Nowhere";
    // The missing database is said at each of the three reads.
    for (int read = 0; read < 3; ++read)
        script.AnswerMessageBox(IDOK);
    doc.LoadSourceTextSettings();
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>(3, u"Couldn't open database--Exception: unable to open "
                                                             u"database file (Nowhere.mdb)"));
    // The failed reads also clear the audience and "Tok Pisin" left from the earlier load.
    EXPECT_EQ(doc.GetTitle(), u"Nowhere");
    EXPECT_EQ(doc.CurrentSourceTextType, 5);
}

TEST_F(SourceTextChoice, EachEditionNamesItselfAndItsPicture)
{
    // the Kavel edition stores its name in place of the Zarn one, once
    Project("");
    doc.LoadSourceTextSettings();
    EXPECT_EQ(doc.GetTitle(), u"English - Kavel");
    EXPECT_EQ(Stored(u"NameInTitleBar"), u"Kavel");
    EXPECT_EQ(doc.GetMainImagePath(), u"KV worldmap.jpg");

    CDaoDatabase::ReleaseAllConnections();
    doc.CloseDatabase();
    Project("", true);
    doc.LoadSourceTextSettings();
    EXPECT_EQ(doc.GetTitle(), u"English - Zarn");
    // Unlike "Kavel", the Zarn name is only shown: the field stays Null.
    EXPECT_EQ(Stored(u"NameInTitleBar"), u"(Null)");
    EXPECT_EQ(doc.GetMainImagePath(), u"worldmap Isaiah 40-8.jpg");
    EXPECT_TRUE(doc.SetMainImagePath(u"mine.png"));
    EXPECT_EQ(doc.GetMainImagePath(), u"mine.png");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceTextChoice, SourceDatabaseNamesLoadWithDefaultsForEmptyOnes)
{
    // Covers three states: empty and Null (the community texts) both take the default, a given
    // name is kept.
    Project("OntologySourceDB=\"\" EnglishBibleSourceDB=\"Bible - Duvu.mdb\"");
    doc.LoadSourceDatabaseNames();
    EXPECT_EQ(doc.OntologyDatabaseName, u"Ontology.mdb");
    EXPECT_EQ(doc.EnglishBibleDatabaseName, u"Bible - Duvu.mdb");
    EXPECT_EQ(doc.CommunityTextsDatabaseName, u"CommunityDevelopmentTexts.mdb");
    EXPECT_TRUE(doc.SetSourceDatabaseNames(u"g.mdb", u"c.mdb", u"b.mdb", u"m.mdb", u"o.mdb"));
    EXPECT_EQ(doc.GrammarIntroductionDatabaseName, u"g.mdb");
    // Spoils the member, so that "o.mdb" below can only come from the stored row.
    doc.OntologyDatabaseName = u"x";
    doc.LoadSourceDatabaseNames();
    EXPECT_EQ((std::vector<CString>{doc.GrammarIntroductionDatabaseName, doc.CommunityTextsDatabaseName,
                                    doc.EnglishBibleDatabaseName, doc.MissionsDocumentsDatabaseName,
                                    doc.OntologyDatabaseName}),
              (std::vector<CString>{u"g.mdb", u"c.mdb", u"b.mdb", u"m.mdb", u"o.mdb"}));
    doc.CurrentLanguage = u"";
    // A failed store leaves the names in memory alone: still "g.mdb", not "1".
    EXPECT_FALSE(doc.SetSourceDatabaseNames(u"1", u"2", u"3", u"4", u"5"));
    EXPECT_EQ(doc.GrammarIntroductionDatabaseName, u"g.mdb");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
