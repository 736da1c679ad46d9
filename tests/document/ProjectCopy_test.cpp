#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A saved-text table with rows "<prefix>1" ... "<prefix>n".
std::string TextTable(const std::string& name, const std::string& prefix, int rows)
{
    std::string text = "table " + name + R"(
  ID        Counter
  Verse     Memo
  Notes     Memo
  rows Verse, Notes
)";
    for (int i = 1; i <= rows; ++i)
        text += "    \"" + prefix + std::to_string(i) + "\", \"note\"\n";
    return text;
}

std::vector<CString> Column(CQM1Doc& doc, LPCTSTR database, LPCTSTR table, LPCTSTR field)
{
    std::vector<CString> values;
    EXPECT_TRUE(doc.OpenDatabase(database));
    EXPECT_TRUE(doc.OpenTableRecordset(table));
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
        const COleVariant v = doc.CurrentRecordset->GetFieldValue(field);
        values.push_back(v.IsText() ? CString(v.bstrVal) : CString(u"<null>"));
    }
    return values;
}

std::vector<CString> Texts(const char16_t* prefix, int from, int to)
{
    std::vector<CString> texts;
    for (int i = from; i <= to; ++i) {
        CString t;
        t.Format(u"%s%d", prefix, i);
        texts.push_back(t);
    }
    return texts;
}

std::vector<CString> Joined(std::vector<CString> a, const std::vector<CString>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ProjectCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("database \"Other.mdb\"\n" + TextTable("Target_EB_Genesis", "o", 30) +
                     TextTable("Target_EnglishGrammar_Lesson_1", "g", 25) + TextTable("Target_ED_Health", "h", 2) +
                     TextTable("Target_OT_Genesis", "ot", 1) + "database \"English.mdb\"\n" +
                     TextTable("Target_EB_Genesis", "c", 25) + TextTable("Target_EnglishGrammar_Lesson_1", "e", 30) +
                     TextTable("Target_OT_Genesis", "keep", 1));
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ProjectCopy, SavedTextsOfTheEnglishSourcesAreCopiedRowByRow)
{
    // This project lacks the community texts' table: the table check says so.
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.CopySavedTexts(u"Other"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Target_ED_Health'."});

    // 30 rows onto 25: the first 25 arrive.
    EXPECT_EQ(Column(doc, u"English", u"Target_EB_Genesis", u"Verse"), Texts(u"o", 1, 25));
    // 25 rows onto 30: the last 5 keep their texts.
    EXPECT_EQ(Column(doc, u"English", u"Target_EnglishGrammar_Lesson_1", u"Verse"),
        Joined(Texts(u"g", 1, 25), Texts(u"e", 26, 30)));
    // Only Verse changes, and other source texts are not copied.
    EXPECT_EQ(Column(doc, u"English", u"Target_EB_Genesis", u"Notes"), std::vector<CString>(25, u"note"));
    EXPECT_EQ(Column(doc, u"English", u"Target_OT_Genesis", u"Verse"), std::vector<CString>{u"keep1"});
}

TEST_F(ProjectCopy, TheOtherProjectIsNamedInTheProgramFolderOrByItsWholePath)
{
    // A name that leads out of the program folder is refused before anything
    // is opened; so is a path that is not whole, or that names one of the
    // system's own databases.
    for (const CString& name : {CString(u"../Other"), CString(u"sub/Other"), folder.Path() + u"/Sample.mdb"}) {
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        EXPECT_FALSE(doc.CopySavedTexts(name));
        ASSERT_EQ(script.MessageTexts().size(), 1u);
        EXPECT_EQ(script.MessageTexts()[0], u"Couldn't open database--" + name +
                                                (name.Right(4) == u".mdb" ? u"" : u".mdb") +
                                                u" is not the database of another language project.");
    }
    EXPECT_EQ(Column(doc, u"English", u"Target_EB_Genesis", u"Verse"), Texts(u"c", 1, 25));

    // ".mdb" is added unless the name ends with it exactly, so "Other.MDB"
    // names no database.
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.CopySavedTexts(u"Other.MDB"));
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Left(35), CString(u"Couldn't open database--Exception: "));
    EXPECT_EQ(Column(doc, u"English", u"Target_EB_Genesis", u"Verse"), Texts(u"c", 1, 25));

    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    doc.CopyTargetNotes(u"Other");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"copying the Target Notes isn't yet implemented."});
}

TEST(RelatedLanguageStems, EveryStemIsCopiedWithoutNotesAndMarks)
{
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    folder.Write(R"(database "English.mdb"
table Nouns
  ID                   Counter
  Roots                Memo
  RelatedLanguageStems Memo
  rows Roots, RelatedLanguageStems
    "dog", "old"
    "&cat", "old"
table Verbs
  ID                   Counter
  Roots                Memo
  RelatedLanguageStems Memo
  rows Roots
    "run"
)");
    doc.AllocateTargetLexicon();
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    nouns.Roots.SetAt(0, u"dog (a pet)|deep|dogs|");
    nouns.Roots.SetAt(1, u"&cat[note]|||");
    nouns.Count = 2;
    CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
    verbs.Roots.SetAt(0, u"");
    verbs.Count = 1;
    doc.CopyRelatedLanguageStems();
    // The lexical forms after the stem stay; an empty result is written too.
    EXPECT_EQ(Column(doc, u"English", u"Nouns", u"RelatedLanguageStems"),
        (std::vector<CString>{u"dog |deep|dogs|", u"cat|||"}));
    EXPECT_EQ(Column(doc, u"English", u"Verbs", u"RelatedLanguageStems"), std::vector<CString>{u""});
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
