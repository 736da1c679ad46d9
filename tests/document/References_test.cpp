// Stored references, passage lists with the residue scan, and grid column
// widths.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Fixture for tests that keep their project as a schema text. Each reference field holds a list
// with one item per source text type: the slot is the type counted from 0, and "|" closes each
// item.
class StoredSettings : public ::testing::Test {
protected:
    // A project whose settings row holds the given Text fields ("Name=value"
    // pairs, schema syntax; empty: none).
    void Project(const std::string& fields, const std::string& values, const std::string& more = "")
    {
        // With empty values the row is still written, its fields Null, so a value that was not
        // stored can be tested apart from a row that is not there. The text in more follows the
        // row and may add tables or start another database.
        std::string text = "database \"English.mdb\"\ntable Properties\n  ID Counter\n";
        text += fields;
        text += "  row " + values + "\n" + more;
        folder.Write(text);
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

const char* const kReferenceFields =
    "  Book Text(255)\n  Chapter Text(255)\n  BeginningVerse Text(255)\n  EndingVerse Text(255)\n"
    "  DevelopmentBook Text(255)\n  DevelopmentChapter Text(255)\n  DevelopmentVerse Text(255)\n"
    "  StartBook Text(255)\n  StartChapter Text(255)\n  StartVerse Text(255)\n"
    "  EndBook Text(255)\n  EndChapter Text(255)\n  EndVerse Text(255)\n  AnalysisReference Text(255)\n";

TEST_F(StoredSettings, SlotListsReadOneItemPerSourceTextType)
{
    // In "5|7|9|" slot 1 is the second item, 7, and slot 3 lies past the end, so it reads 1. An
    // item without its closing bar does not count: "5|7" gives 1 for slot 1. Leading digits are
    // taken, so "12abc" is 12, while "0" and "x" become 1.
    struct Case {
        const char* stored;
        int slot;
        int book;
    } cases[] = {
        {"5|7|9|", 1, 7}, {"5|7|9|", 3, 1}, {"5|7", 1, 1}, {"0|x|12abc|", 0, 1},
        {"0|x|12abc|", 1, 1}, {"0|x|12abc|", 2, 12}, {"1|1|1|1|1|1|", 7, 1},
    };
    for (const Case& c : cases) {
        // The previous case's English.mdb may still be open, through the engine's connections or
        // the document, so both are let go before Project writes the file again.
        CDaoDatabase::ReleaseAllConnections();
        doc.CloseDatabase();
        Project(kReferenceFields, std::string("DevelopmentBook=\"") + c.stored + "\"");
        int book = 0, chapter = 0, verse = 0;
        doc.GetDevelopmentReference(&book, &chapter, &verse, c.slot);
        EXPECT_EQ(book, c.book) << c.stored << " slot " << c.slot;
        EXPECT_EQ(chapter, 1) << "a Null field reads as the default list";
        EXPECT_EQ(verse, 1);
    }
}

TEST_F(StoredSettings, WritingASlotKeepsEveryOtherSlot)
{
    // Writing pads the list with 1 up to the slot. Null with slot 7 gives seven items of 1 and
    // then 3. In "5|7" only the 5 is a closed item, so slots 1 and 2 become 1, slot 3 becomes 9,
    // and the unclosed 7 stays behind them as it was.
    struct Case {
        const char* stored;  // nullptr: Null
        int slot;
        int value;
        const char16_t* result;
    } cases[] = {
        {"1|1|1|1|1|1|", 4, 40, u"1|1|1|1|40|1|"},
        {nullptr, 7, 3, u"1|1|1|1|1|1|1|3|"},
        {"5|7", 3, 9, u"5|1|1|9|7"},
        {"5|", 0, -2, u"-2|"},
    };
    for (const Case& c : cases) {
        CDaoDatabase::ReleaseAllConnections();
        doc.CloseDatabase();
        Project(kReferenceFields, c.stored ? std::string("StartBook=\"") + c.stored + "\"" : std::string());
        EXPECT_TRUE(doc.SetRangeReferences(c.value, 2, 3, 4, 5, 6, c.slot));
        ASSERT_TRUE(doc.OpenTableRecordset(u"Properties"));
        EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"StartBook").bstrVal, c.result);
        int v[6];
        doc.GetRangeReferences(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], c.slot);
        // A value below 1 is stored unchanged, "-2|", and raised to 1 when it is read, so the
        // stored text and the reading are checked separately.
        EXPECT_EQ(v[0], c.value < 1 ? 1 : c.value);
        EXPECT_EQ(v[5], 6);
        if (c.slot == 7) {
            doc.GetRangeReferences(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], 6);
            EXPECT_EQ(v[0], 1) << "slot 6 still reads 1";
        }
    }
}

TEST_F(StoredSettings, SlotsPastTheLastSourceTextTypeAreRefused)
{
    Project(kReferenceFields, "StartBook=\"5|7|\"");
    // Valid slots are 0 to 7. 8 is the first one refused, and 2147483647 is the largest int, where
    // adding 1 to the slot would overflow. A list padded up to such a slot would also be enormous.
    for (int slot : {8, 1000000, 2147483647}) {
        script.AnswerMessageBox(IDOK);
        EXPECT_FALSE(doc.SetRangeReferences(9, 9, 9, 9, 9, 9, slot)) << slot;
        int v[6] = {};
        doc.GetRangeReferences(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], slot);
        EXPECT_EQ(v[0], 1) << "read as unset";
    }
    const auto texts = script.MessageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], CString(u"There are only 8 source text types, so the reference of type 8 was not stored."));
    // The field is read past the getters, which would give 1 for a refused slot whether or not the
    // stored text had been changed.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    ASSERT_TRUE(doc.OpenTableRecordset(u"Properties"));
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"StartBook").bstrVal, CString(u"5|7|"));
}

TEST_F(StoredSettings, ReferenceGroupsAndTheirUnreadableValues)
{
    Project(kReferenceFields, "AnalysisReference=\"\"");
    // Book, chapter and both verses go to slot 1 of four separate fields. Slot 0 is filled with 1
    // in each of them, which the second reading shows.
    EXPECT_TRUE(doc.SetReadingReference(40, 5, 3, 12, 1));
    int r[4];
    doc.GetCurrentPassage(&r[0], &r[1], &r[2], &r[3], 1);
    EXPECT_EQ((std::vector<int>{r[0], r[1], r[2], r[3]}), (std::vector<int>{40, 5, 3, 12}));
    doc.GetCurrentPassage(&r[0], &r[1], &r[2], &r[3], 0);
    EXPECT_EQ((std::vector<int>{r[0], r[1], r[2], r[3]}), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(doc.GetAnalysisReference(), u"1|1|1");
    EXPECT_TRUE(doc.SetAnalysisReference(u"3|4|5"));
    EXPECT_EQ(doc.GetAnalysisReference(), u"3|4|5");

    // Without a project language the range does not fall back to ones throughout: its end is 27,
    // 22, 21. Writing returns FALSE and shows no message, unlike a refused slot, which is
    // reported.
    doc.CurrentLanguage = u"";
    int v[6] = {};
    doc.GetRangeReferences(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], 0);
    EXPECT_EQ((std::vector<int>(v, v + 6)), (std::vector<int>{1, 1, 1, 27, 22, 21}));
    EXPECT_EQ(doc.GetAnalysisReference(), u"1|1|1");
    EXPECT_FALSE(doc.SetDevelopmentReference(2, 2, 2, 0));
    EXPECT_TRUE(script.Messages().empty());
}

const char* const kListFields = "  MultiTexts Memo\n  ProblemTexts Memo\n  SearchTexts Memo\n";

TEST_F(StoredSettings, SearchTextsKeepOnePartPerFamilyOfTexts)
{
    Project(kListFields, "SearchTexts=\"a|*b|*c|*\"");
    // A "*" closes each of the three parts. Type 0 reads the first, types 1 and 2 the second, and
    // 3, 4 and 7 are seen to use the third. The part comes back without its "*".
    struct Case {
        int type;
        const char16_t* part;
    } reads[] = {{0, u"a|"}, {1, u"b|"}, {2, u"b|"}, {3, u"c|"}, {7, u"c|"}};
    for (const Case& c : reads) {
        doc.CurrentSourceTextType = c.type;
        EXPECT_EQ(doc.GetPassageList(3), c.part) << c.type;
    }
    // Lists 5 and 9 give the whole field with all its parts, whatever the current type, while list
    // 3 reads and writes the part of the current type.
    EXPECT_EQ(doc.GetPassageList(5), u"a|*b|*c|*");
    doc.CurrentSourceTextType = 4;
    EXPECT_TRUE(doc.SetPassageList(u"x|", 3));
    EXPECT_EQ(doc.GetPassageList(9), u"a|*b|*x|*");

    // After the whole field is cleared, writing one part restores the three-part form: "x|" and
    // its "*", then two parts that consist of their "*" alone.
    EXPECT_TRUE(doc.SetPassageList(u"", 5));
    doc.CurrentSourceTextType = 0;
    EXPECT_TRUE(doc.SetPassageList(u"x|", 3));
    EXPECT_EQ(doc.GetPassageList(5), u"x|***");
    EXPECT_EQ(doc.GetPassageList(1), u"");
    EXPECT_EQ(doc.GetPassageList(2), u"");
}

TEST_F(StoredSettings, TheOntologyKeepsItsOwnPassageList)
{
    // Both databases have a MultiTexts field, so list 4 landing in the project would show up as a
    // changed list 1.
    Project(kListFields, "MultiTexts=\"project|\"",
            "database \"Ontology.mdb\"\ntable Properties\n  ID Counter\n  MultiTexts Memo\n  row\n");
    EXPECT_TRUE(doc.SetPassageList(u"ontology|", 4));
    EXPECT_EQ(doc.GetPassageList(4), u"ontology|");
    EXPECT_EQ(doc.GetPassageList(1), u"project|");
}

TEST_F(StoredSettings, TheDeliveredOntologyHasAPassageListOfItsOwn)
{
    Project(kListFields, "MultiTexts=\"project|\"");
    folder.CopyBuilt("Ontology.mdb");
    EXPECT_EQ(doc.GetPassageList(4), u"");
    EXPECT_TRUE(doc.SetPassageList(u"4^8^1^1^8^1^22^1^1|", 4));
    EXPECT_EQ(doc.GetPassageList(4), u"4^8^1^1^8^1^22^1^1|");
    EXPECT_EQ(doc.GetPassageList(1), u"project|");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(StoredSettings, ALongListIsCutBetweenPassages)
{
    Project(kListFields, "");
    // 30,000 characters of 12-character passages: a cut at 24,999 would
    // leave the last one broken
    const CString passage = u"4^1^1^1^1^1^";
    CString list;
    // Each round adds 12 characters: 11 of the passage, whose last "^" is dropped, and the closing
    // "|". The loop ends after 2500 passages, at 30,000 characters.
    while (list.GetLength() < 30000)
        list += passage.Left(11) + u"|";
    EXPECT_TRUE(doc.SetPassageList(list, 1));
    const CString kept = doc.GetPassageList(1);
    EXPECT_LE(kept.GetLength(), 24999);
    // No more than the passage that does not fit may be lost: 2083 whole passages make 24,996
    // characters, and one more would pass 24,999.
    EXPECT_GT(kept.GetLength(), 24999 - 12);
    EXPECT_EQ(kept.Right(1), u"|");
    EXPECT_EQ(kept, list.Left(kept.GetLength()));
    // the search part that is written gives way; the other parts stay whole
    doc.CurrentSourceTextType = 1;
    EXPECT_TRUE(doc.SetPassageList(u"keep|", 3));
    doc.CurrentSourceTextType = 0;
    EXPECT_TRUE(doc.SetPassageList(list, 3));
    // The limit holds for the whole field, so the new first part has to leave room for "keep|" and
    // the "*" marks as well.
    EXPECT_LE(doc.GetPassageList(5).GetLength(), 24999);
    doc.CurrentSourceTextType = 1;
    EXPECT_EQ(doc.GetPassageList(3), u"keep|");
}

TEST_F(StoredSettings, TheResidueScanListsVersesWithResidueForTheirAudience)
{
    // Residue holds one line per audience, each closed by a line break. Genesis 1:1 has "x" for
    // audience 1 and a blank line for audience 2; in 1:3 it is the other way round. The "z" of 1:4
    // has no line break and is not listed for audience 1. The doubled backslashes pass the escapes
    // on to the schema text.
    const std::string target =
        "table Target_OT_Genesis\n  ID Counter\n  Reference Text(50)\n  Residue Memo\n"
        "  rows Reference, Residue\n"
        "    \"Genesis 1:1\", \"x\\r\\n\\r\\n\"\n"
        "    \"Genesis 1:2\", \"\"\n"
        "    \"Genesis 1:3\", \"\\r\\ny\\r\\n\"\n"
        "    \"Genesis 1:4\", \"z\"\n"
        "table Target_OT_Leviticus\n  ID Counter\n  Reference Text(50)\n  Residue Memo\n"
        "  rows Reference, Residue\n"
        "    \"Leviticus 2:5\", \"r\\r\\n\"\n";
    // With ten fields the last is the audience, so the first two cases differ in that field alone.
    // A 0 in the ninth field leaves the passage out. Leviticus 2:5 is found although 1 and 1
    // follow the end book 3, so the scan takes in whole books. A last passage without "|" is still
    // read, and one that cannot be used is passed over.
    struct Case {
        const char* list;
        int currentAudience;
        const char16_t* found;
    } cases[] = {
        // books 1 to 3 of the Old Testament: Exodus has no saved text
        {"0^1^1^1^3^1^1^1^1^1|", 1, u"0:1:1:1,0:3:2:5,"},
        {"0^1^1^1^3^1^1^1^1^2|", 1, u"0:1:1:3,"},
        {"0^1^1^1^1^1^1^1^0^1|", 1, u""},
        // without an audience field the current audience is meant
        {"0^1^1^1^1^1^31^2^1|", 2, u"0:1:1:3,"},
        {"0^1^1^1^1^1^31^1^0|", 1, u""},
        {"0^1^1^1^1^1^31^1^1|0^3^1^1^3^1^1^1^1^1", 1, u"0:1:1:1,0:3:2:5,"},
        {"9^1^1^1^1^1^1^1^1^1|bad|", 1, u""},
    };
    for (const Case& c : cases) {
        CDaoDatabase::ReleaseAllConnections();
        doc.CloseDatabase();
        Project(kListFields, std::string("MultiTexts=\"") + c.list + "\"", target);
        doc.CurrentAudience = c.currentAudience;
        EXPECT_EQ(doc.ScanPassageListText(), c.found) << c.list;
    }
    EXPECT_TRUE(script.Messages().empty());
}

class ColumnWidths : public StoredSettings {
protected:
    // The built sample project takes the place of a schema text, so tests of this fixture must not
    // call Project, which would write over English.mdb.
    void SetUp() override { folder.CopyBuilt("Sample.mdb", "English.mdb"); }
};

TEST_F(ColumnWidths, EachColumnOfEachGridKeepsItsWidth)
{
    EXPECT_EQ(doc.GetColumnWidth(1, 2, u"Gloss"), 150);
    EXPECT_TRUE(doc.SetColumnWidth(1, 2, u"Gloss", 80));
    EXPECT_TRUE(doc.SetColumnWidth(1, 2, u"Gloss", 90));
    EXPECT_TRUE(doc.SetColumnWidth(2, 2, u"Gloss", 60));
    EXPECT_TRUE(doc.SetColumnWidth(1, 3, u"Gloss", 70));
    EXPECT_EQ(doc.GetColumnWidth(1, 2, u"Gloss"), 90);
    EXPECT_EQ(doc.GetColumnWidth(2, 2, u"Gloss"), 60);
    EXPECT_EQ(doc.GetColumnWidth(1, 3, u"Gloss"), 70);
    // a name that quotes or comments SQL is a name like any other
    const CString names[] = {u"Paul's", u"x' OR '1'='1", u"a\"b", u"--", CString(u'n', 300)};
    // Each name gets a width of its own, 11 to 15, so a row found under the wrong name would give
    // a wrong number.
    int width = 10;
    for (const CString& name : names) {
        EXPECT_TRUE(doc.SetColumnWidth(1, 2, name, ++width));
        EXPECT_EQ(doc.GetColumnWidth(1, 2, name), width);
    }
    EXPECT_EQ(doc.GetColumnWidth(1, 2, u"Gloss"), 90);
    // A width of 0 is stored, and its row is counted below, but it reads as the usual 150.
    EXPECT_TRUE(doc.SetColumnWidth(1, 2, u"Zero", 0));
    EXPECT_EQ(doc.GetColumnWidth(1, 2, u"Zero"), 150);

    ASSERT_TRUE(doc.OpenQueryRecordset(u"Column_Widths", u"SELECT * FROM Column_Widths WHERE View=?", {COleVariant(2)}));
    int rows = 0;
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
        ++rows;
    // View is the second argument of the setter. View 2 has two "Gloss" rows, the five names and
    // "Zero"; writing "Gloss" twice in grid 1 changed one row, and the row for view 3 is left out.
    EXPECT_EQ(rows, 2 + 5 + 1) << "one row per column of a grid";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ColumnWidths, NamesDifferingInCaseAreTwoColumns)
{
    // "Number" and "number" may be two target features of one category.
    EXPECT_TRUE(doc.SetColumnWidth(1, 3, u"Number", 80));
    // The database engine compares text without regard to case, so the exact name has to be told
    // apart beyond that. Otherwise this write would replace the 80 of "Number".
    EXPECT_TRUE(doc.SetColumnWidth(1, 3, u"number", 90));
    EXPECT_EQ(doc.GetColumnWidth(1, 3, u"Number"), 80);
    EXPECT_EQ(doc.GetColumnWidth(1, 3, u"number"), 90);
    EXPECT_EQ(doc.GetColumnWidth(1, 3, u"NUMBER"), 150);
    // DeleteColumnWidth takes the name before the view, the reverse of the getter and setter.
    EXPECT_TRUE(doc.DeleteColumnWidth(1, u"number", 3));
    EXPECT_EQ(doc.GetColumnWidth(1, 3, u"number"), 150);
    EXPECT_EQ(doc.GetColumnWidth(1, 3, u"Number"), 80);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ColumnWidths, NoProjectMeansTheUsualWidth)
{
    doc.CurrentLanguage = u"";
    EXPECT_EQ(doc.GetColumnWidth(1, 2, u"Gloss"), 150);
    EXPECT_FALSE(doc.SetColumnWidth(1, 2, u"Gloss", 80));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
