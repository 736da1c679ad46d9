// The stem step's commit on the demo project: an entry moved under its new
// stem keeps every field, read back after a reload; a cancelled homograph
// question, an empty stem or a separator changes nothing and keeps the walk on
// the entry.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/StemCommit.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The category index the lexicon and the field calls take; every test here works on the nouns.
constexpr int kNoun = 1;
constexpr int kFamine = 4;  // "famine", EntryID 5

// Each test works on its own copy of the databases. Results are read back through a second
// document, so a change that stayed in the first document's memory does not pass as saved.
class StemCommit : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb",
                                 "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(name);
        // The current directory belongs to the whole process, so the old one is kept for TearDown
        // to put back.
        oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        Load(doc);
        // The tests rest on "famine" being at row 4; an assertion here stops SetUp before it
        // writes into another entry.
        ASSERT_EQ(doc.GetTargetEntryField(kNoun, kFamine, 0), CString(u"famine"));
        // The setter numbers fields differently from the getters: what goes in as 12, 11 and 8 is
        // read back as table field 7, table field 4 and field 9.
        doc.SetTargetEntryField(kNoun, kFamine, 12, u"user fields");
        doc.SetTargetEntryField(kNoun, kFamine, 11, u"A famine came.~!~0,1,");
        doc.SetTargetEntryField(kNoun, kFamine, 8, u"famin");
        cursor.category = kNoun;
        cursor.itemIndex = kFamine;
    }
    void TearDown() override { SetCurrentDirectory(oldFolder); }
    static void Load(CQM1Doc& d)
    {
        d.WriteCurrentLanguage(u"English");
        CSelectTargetLanguage loader;
        loader.Document = &d;
        loader.ActivateProject();
    }
    // Index of the noun with that stem after a reload, and that document.
    int Reloaded(CQM1Doc& d, const CString& stem)
    {
        // Loads `d` again, replacing what it held. The first match is returned, and -1 means that
        // no noun has the stem.
        Load(d);
        const CTargetLexicon::Category& nouns = *d.TargetLexicon.Get(kNoun);
        for (int i = 0; i < nouns.Count; ++i)
            if (d.GetTargetEntryField(kNoun, i, 0) == stem)
                return i;
        return -1;
    }
    BOOL Commit(const CString& typed)
    {
        // "famine" is passed as the old text, so typing the same word again counts as no edit.
        return CommitStemEdit(doc, cursor, typed, CString(), FALSE, u"famine", CString(), nullptr);
    }
    // Declared before the document, so it is destroyed after it; TearDown has left the folder by
    // then.
    CTestProgramFolder folder;
    CString oldFolder;
    CTestScript script;
    CQM1Doc doc;
    AdaptationCursor cursor;
};

TEST_F(StemCommit, AnEntryUnderItsNewStemKeepsEveryField)
{
    const int count = doc.TargetLexicon.Get(kNoun)->Count;
    EXPECT_TRUE(Commit(u"starvation"));
    // Once "famine" leaves row 4, the noun after it takes that row, so the cursor must stand below
    // 4 for a step forward to reach it.
    EXPECT_LT(cursor.itemIndex, kFamine) << "the entry moved down: \">\" lands on the one that followed it";
    CQM1Doc fresh;
    const int at = Reloaded(fresh, u"starvation");
    // "starvation" sorts after "famine". The assertion also stops on -1, which would be no row to
    // read from.
    ASSERT_GT(at, kFamine);
    EXPECT_EQ(fresh.TargetLexicon.Get(kNoun)->Count, count);
    EXPECT_EQ(fresh.GetTargetEntryField(kNoun, at, 1), CString(u"severe shortage of food"));
    // The same EntryID shows that the entry was moved, not replaced by a new one.
    EXPECT_EQ(fresh.GetTargetEntryField(kNoun, at, 5), CString(u"5"));
    EXPECT_EQ(fresh.GetTargetEntryField(kNoun, at, 9), CString(u"famin"));
    EXPECT_EQ(fresh.GetTargetEntryTableField(kNoun, at, 7), CString(u"user fields"));
    EXPECT_EQ(fresh.GetTargetEntryTableField(kNoun, at, 4), CString(u"A famine came.~!~0,1,"));
    EXPECT_EQ(Reloaded(fresh, u"famine"), -1);
}

TEST_F(StemCommit, RefusedEditsChangeNothingAndKeepTheWalkOnTheEntry)
{
    struct Case {
        const char16_t* typed;
        int answer;  // to the homograph question, or the message shown
    } const cases[] = {{u"day", IDCANCEL}, {u"", IDOK}, {u"  ", IDOK}, {u"fa|mine", IDOK}, {u"fa^mine", IDOK}};
    // A copy, so that the comparisons below are with the state before any of the edits.
    const CTargetLexicon::Category before = *doc.TargetLexicon.Get(kNoun);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(CString(c.typed)));
        // Queued before the commit, because the box is answered while the commit is still running.
        script.AnswerMessageBox(c.answer);
        EXPECT_FALSE(Commit(c.typed));
        EXPECT_EQ(cursor.itemIndex, kFamine);
        EXPECT_EQ(doc.TargetLexicon.Get(kNoun)->Count, before.Count);
        EXPECT_EQ(doc.TargetLexicon.Get(kNoun)->Roots.GetAt(kFamine), before.Roots.GetAt(kFamine));
    }
    const std::vector<CString> shown = AfxMessageTexts(script.Messages());
    // One message for each case, in order: index 1 is the empty text and index 3 the "|".
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[1], CString(u"An entry cannot be left without its text.  Please type it, or type the old text back."));
    EXPECT_EQ(shown[3], CString(u"The text may not contain \"|\"."));
    CQM1Doc fresh;
    const int at = Reloaded(fresh, u"famine");
    EXPECT_EQ(at, kFamine);
    EXPECT_EQ(fresh.GetTargetEntryTableField(kNoun, at, 7), CString(u"user fields"));
}

TEST_F(StemCommit, UntouchedTextWritesNothingAndTheDeepFormPhaseKeepsTheEntrysPlace)
{
    EXPECT_TRUE(Commit(u"famine"));
    EXPECT_TRUE(script.Messages().empty());
    // Turns the commit to the deep form, whose old text is the "famin" stored in SetUp. The nouns
    // are ordered by stem, so "hunger" leaves the entry at row 4.
    cursor.groupNumber = 1;
    EXPECT_TRUE(CommitStemEdit(doc, cursor, u"hunger", CString(), FALSE, u"famin", CString(), nullptr));
    EXPECT_EQ(cursor.itemIndex, kFamine);
    CQM1Doc fresh;
    const int at = Reloaded(fresh, u"famine");
    ASSERT_EQ(at, kFamine);
    EXPECT_EQ(fresh.GetTargetEntryField(kNoun, at, 9), CString(u"hunger"));
    EXPECT_EQ(CTargetLexicon::SegmentOf(doc.TargetLexicon.Get(kNoun)->Roots.GetAt(kFamine), 1), CString(u"hunger"));
}

TEST_F(StemCommit, ALexiconAtItsCapacityStillTakesARetypedStem)
{
    // The demo's nouns, then numbered ones up to the 5,000 the lexicon holds.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() + u"/English.mdb").ToUtf8().c_str(), &db), SQLITE_OK);
    // Counts from one past the present rows up to 5000: 40 nouns would get 4960 more. The "zz"
    // sorts them behind the demo's nouns, so "famine" keeps row 4.
    const std::string fill = "WITH RECURSIVE n(i) AS (SELECT (SELECT COUNT(*) FROM Nouns) + 1 UNION ALL SELECT i + 1 "
                             "FROM n WHERE i < 5000) INSERT INTO Nouns (Roots, Glosses, Features, EntryID) "
                             "SELECT printf('zz%05d', i), 'gloss', 'NCR', i + 100 FROM n;";
    EXPECT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    // The rows went straight into the file, so the document has to load again to see them.
    Load(doc);
    ASSERT_EQ(doc.TargetLexicon.Get(kNoun)->Count, 5000);
    ASSERT_EQ(doc.GetTargetEntryField(kNoun, kFamine, 0), CString(u"famine"));

    // The lexicon is full here, so a move that needed a 5001st row, even for a moment, could not
    // succeed.
    EXPECT_TRUE(Commit(u"starvation"));
    EXPECT_EQ(doc.TargetLexicon.Get(kNoun)->Count, 5000);
    CQM1Doc fresh;
    EXPECT_GT(Reloaded(fresh, u"starvation"), kFamine);
    EXPECT_EQ(Reloaded(fresh, u"famine"), -1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
