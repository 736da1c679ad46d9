#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char16_t* const Alphabet =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|";

// A project of its own: the reference database with the alphabet, and the
// concepts whose mapping lists follow the entries.
void PrepareProject(CTestProgramFolder& folder, CQM1Doc& doc)
{
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    folder.CopyBuilt("Ontology.mdb");
    doc.HasAlphabet = 1;
    doc.WriteSortingSequence(Alphabet, u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
}

using Fields = std::vector<std::pair<LPCTSTR, COleVariant>>;

// The project "English" is a copy of the reference database with an alphabet
// and two target noun features.
class AddTargetEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareProject(folder, doc);
        AddRow(u"Features_Target", {{u"SyntacticCategory", COleVariant(short(1))},
                                    {u"FeatureName", COleVariant(u"Number")},
                                    {u"FeatureValues", COleVariant(u"Singular/S|Plural/P|")}});
        AddRow(u"Features_Target", {{u"SyntacticCategory", COleVariant(short(1))},
                                    {u"FeatureName", COleVariant(u"Person")},
                                    {u"FeatureValues", COleVariant(u"Third/3|First/1|")}});
    }

    void AddRow(LPCTSTR table, const Fields& fields)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->AddNew();
        for (const auto& [name, value] : fields)
            doc.CurrentRecordset->SetFieldValue(name, value);
        doc.CurrentRecordset->Update();
    }
    void SetField(LPCTSTR table, int row, LPCTSTR field, const COleVariant& value)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        doc.CurrentRecordset->Edit();
        doc.CurrentRecordset->SetFieldValue(field, value);
        doc.CurrentRecordset->Update();
    }
    COleVariant Value(LPCTSTR table, int row, LPCTSTR field)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(field);
    }
    CString Text(LPCTSTR table, int row, LPCTSTR field)
    {
        const COleVariant v = Value(table, row, field);
        return v.IsText() ? v.bstrVal : CString(u"null");
    }
    int Rows(LPCTSTR table)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        return static_cast<int>(doc.CurrentRecordset->GetRecordCount());
    }
    // The stems in memory and in the table, which must agree row by row.
    std::vector<CString> MemoryStems(int category)
    {
        std::vector<CString> stems;
        const CTargetLexicon::Category& lists = *doc.TargetLexicon.Get(category);
        for (int k = 0; k < lists.Count; ++k)
            stems.push_back(CTargetLexicon::StemOf(lists.Roots.GetAt(k)));
        return stems;
    }
    std::vector<CString> TableStems(LPCTSTR table)
    {
        std::vector<CString> stems;
        const int rows = Rows(table);
        for (int k = 0; k < rows; ++k)
            stems.push_back(Text(table, k, u"Roots"));
        return stems;
    }
    void AddSilently(int category, std::vector<LPCTSTR> entries)
    {
        for (LPCTSTR e : entries)
            ASSERT_GE(doc.AddTargetEntry(category, e, FALSE), 0) << CString(e).ToUtf8();
    }
    CString Homograph(LPCTSTR stem)
    {
        return u"The noun '" + CString(stem) +
               u"' is already in the lexicon.  Are you entering a homograph that has a different set of forms or "
               u"feature values?";
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

using StemList = std::vector<CString>;

TEST_F(AddTargetEntry, WordsGoInAlphabetOrderWithNewIdsAndDefaultFeatures)
{
    AddRow(u"LexicalFormNames", {{u"SyntacticCategory", COleVariant(short(1))}, {u"FormName", COleVariant(u"Plural")}});
    CTestScript script;
    const std::vector<std::pair<LPCTSTR, int>> steps = {{u"ma", 0}, {u"ba", 0}, {u"ta", 2}, {u"da", 1}, {u"zu", 4}};
    for (const auto& [stem, index] : steps)
        EXPECT_EQ(doc.AddTargetEntry(1, stem, TRUE), index) << CString(stem).ToUtf8();
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_EQ(MemoryStems(1), (StemList{u"ba", u"da", u"ma", u"ta", u"zu"}));
    EXPECT_EQ(TableStems(u"Nouns"), MemoryStems(1));
    const CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    // The stem string has room for the deep form and the one form.
    EXPECT_EQ(nouns.Roots.GetAt(2), u"ma||");
    const LPCTSTR ids[] = {u"2", u"4", u"1", u"3", u"5"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(nouns.EntryID.GetAt(k), ids[k]);
        EXPECT_EQ(Text(u"Nouns", k, u"EntryID"), ids[k]);
        EXPECT_EQ(nouns.Features.GetAt(k), u"S3");
        EXPECT_EQ(Text(u"Nouns", k, u"Features"), u"S3");
    }
    EXPECT_EQ(nouns.HighestEntryID, 5);
}

// Every column without a list in memory (audio, sample sentences, quiz
// marks, ...) stays with its entry when the entry moves down a row, and the
// new entry's row keeps nothing of the entry that stood there.
TEST_F(AddTargetEntry, EveryColumnMovesWithItsEntry)
{
    AddSilently(1, {u"ba", u"ma", u"ta"});
    SetField(u"Nouns", 1, u"AudioFile", COleVariant(u"ma.wav"));
    SetField(u"Nouns", 1, u"SampleSentences", COleVariant(u"a ma"));
    SetField(u"Nouns", 1, u"Spare 5", COleVariant(u"s5"));
    SetField(u"Nouns", 1, u"VocabularyQuizzerTarget", COleVariant(short(0), VT_BOOL));
    SetField(u"Nouns", 1, u"VocabularyQuizzerGloss", COleVariant(short(0), VT_BOOL));
    SetField(u"Nouns", 1, u"VocabularyQuizzerDifficultTarget", COleVariant(short(3)));
    SetField(u"Nouns", 2, u"VocabularyQuizzerDifficultGloss", COleVariant(short(2)));
    doc.SetTargetEntryField(1, 1, 1, u"mother");

    EXPECT_EQ(doc.AddTargetEntry(1, u"ca", FALSE), 1);
    EXPECT_EQ(TableStems(u"Nouns"), (StemList{u"ba", u"ca", u"ma", u"ta"}));
    EXPECT_EQ(Text(u"Nouns", 2, u"Glosses"), u"mother");
    EXPECT_EQ(Text(u"Nouns", 2, u"AudioFile"), u"ma.wav");
    EXPECT_EQ(Text(u"Nouns", 2, u"SampleSentences"), u"a ma");
    EXPECT_EQ(Text(u"Nouns", 2, u"Spare 5"), u"s5");
    EXPECT_EQ(Value(u"Nouns", 2, u"VocabularyQuizzerTarget").boolVal, 0);
    EXPECT_EQ(Value(u"Nouns", 2, u"VocabularyQuizzerGloss").boolVal, 0);
    EXPECT_EQ(Value(u"Nouns", 2, u"VocabularyQuizzerDifficultTarget").iVal, 3);
    EXPECT_EQ(Value(u"Nouns", 3, u"VocabularyQuizzerDifficultGloss").iVal, 2);
    // The new row: empty texts, asked every way, not difficult.
    EXPECT_EQ(Text(u"Nouns", 1, u"Glosses"), u"");
    EXPECT_EQ(Text(u"Nouns", 1, u"AudioFile"), u"");
    EXPECT_EQ(Text(u"Nouns", 1, u"Spare 5"), u"");
    EXPECT_NE(Value(u"Nouns", 1, u"VocabularyQuizzerTarget").boolVal, 0);
    EXPECT_NE(Value(u"Nouns", 1, u"VocabularyQuizzerGloss").boolVal, 0);
    EXPECT_EQ(Value(u"Nouns", 1, u"VocabularyQuizzerDifficultTarget").iVal, 0);
    // The quiz-mark texts read back the moved marks.
    doc.FillQuizSelectionFlags(1);
    EXPECT_EQ(doc.ExpressionTexts.GetAt(1), u"011010");
    EXPECT_EQ(doc.ExpressionTexts.GetAt(2), u"101000");
    EXPECT_EQ(doc.ExpressionTexts.GetAt(3), u"011011");
}

TEST_F(AddTargetEntry, TheHomographQuestionDecidesAndEachAnswerHasItsOwnResult)
{
    const struct {
        LPCTSTR existing;     // entries before, "ba" among them
        int answer;           // 0: silent, no question
        int expected;
        int count;
    } cases[] = {
        {u"ba", IDYES, 0, 2},
        {u"ba", IDNO, CQM1Doc::TargetEntryDeclinedAtZero, 1},
        {u"ba", IDCANCEL, CQM1Doc::TargetEntryFullOrCancelled, 1},
        {u"ba", 0, 0, 2},
        {u"aa", IDYES, 1, 3},
        {u"aa", IDNO, -1, 2},
    };
    for (const auto& c : cases) {
        // A project of its own for each case.
        CTestProgramFolder own;
        CQM1Doc fresh;
        PrepareProject(own, fresh);
        if (CString(c.existing) == u"aa") {
            ASSERT_GE(fresh.AddTargetEntry(1, u"aa", FALSE), 0);
        }
        ASSERT_GE(fresh.AddTargetEntry(1, u"ba", FALSE), 0);
        const int highest = fresh.TargetLexicon.Get(1)->HighestEntryID;
        CTestScript script;
        if (c.answer)
            script.AnswerMessageBox(c.answer);
        const int result = fresh.AddTargetEntry(1, u"ba", c.answer != 0);
        EXPECT_EQ(result, c.expected) << c.answer;
        EXPECT_EQ(fresh.TargetLexicon.Get(1)->Count, c.count);
        // The number is used up either way.
        EXPECT_EQ(fresh.TargetLexicon.Get(1)->HighestEntryID, highest + 1);
        if (c.answer) {
            ASSERT_EQ(script.Messages().size(), 1u);
            EXPECT_EQ(script.Messages()[0].text, Homograph(u"ba"));
            EXPECT_EQ(script.Messages()[0].type & 0xF, UINT(MB_YESNOCANCEL));
        } else {
            EXPECT_TRUE(script.Messages().empty());
        }
        if (c.answer == IDNO || c.answer == IDCANCEL) {
            EXPECT_EQ(CQM1Doc::DeclinedHomographIndex(result), c.answer == IDNO ? c.count - 1 : -1);
        } else {
            // The new entry stands before the one it is a homograph of.
            EXPECT_EQ(fresh.TargetLexicon.Get(1)->EntryID.GetAt(result), CString::FromUtf8(std::to_string(highest + 1)));
        }
    }
    EXPECT_EQ(CQM1Doc::DeclinedHomographIndex(CQM1Doc::TargetEntryFailed), -1);
    EXPECT_EQ(CQM1Doc::DeclinedHomographIndex(4999), -1);
    EXPECT_EQ(CQM1Doc::DeclinedHomographIndex(-4999), 4999);
}

TEST_F(AddTargetEntry, HomographsWithConstituentsGoInTheOrderOfTheirConstituents)
{
    AddSilently(1, {u"ba^da", u"ba^ta", u"ca"});
    CTestScript script;
    // A word without constituents goes before its homographs with them.
    EXPECT_EQ(doc.AddTargetEntry(1, u"ba", TRUE), 0);
    // By the constituents up to "[".
    EXPECT_EQ(doc.AddTargetEntry(1, u"ba^ka[x]", TRUE), 2);
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Constituents.GetAt(2), u"ka[x]");
    EXPECT_EQ(doc.AddTargetEntry(1, u"ba^zz", TRUE), 4);
    EXPECT_TRUE(script.MessageTexts().empty());
    // The same constituents: asked with Yes and No.
    script.AnswerMessageBox(IDNO);
    EXPECT_EQ(doc.AddTargetEntry(1, u"ba^ka", TRUE), -2);
    script.AnswerMessageBox(IDYES);
    EXPECT_EQ(doc.AddTargetEntry(1, u"ba^ka[y]", TRUE), 2);
    ASSERT_EQ(script.Messages().size(), 2u);
    EXPECT_EQ(script.Messages()[0].text, Homograph(u"ba"));
    EXPECT_EQ(script.Messages()[0].type & 0xF, UINT(MB_YESNO));
    EXPECT_EQ(MemoryStems(1), (StemList{u"ba", u"ba", u"ba", u"ba", u"ba", u"ba", u"ca"}));
    const CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    const LPCTSTR constituents[] = {u"", u"da", u"ka[y]", u"ka[x]", u"ta", u"zz", u""};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(nouns.Constituents.GetAt(k), constituents[k]) << k;
        EXPECT_EQ(Text(u"Nouns", k, u"Constituents"), constituents[k]) << k;
    }
}

TEST_F(AddTargetEntry, StemsAlikeOnlyInTheOrderAreNoHomographs)
{
    // "house" and "HOUSE" sort alike but are different words: no question,
    // the new one goes after.
    AddSilently(1, {u"house", u"tree"});
    CTestScript script;
    EXPECT_EQ(doc.AddTargetEntry(1, u"HOUSE", TRUE), 1);
    EXPECT_TRUE(script.MessageTexts().empty());

    // Without an alphabet every word goes at the end, the very same text
    // too, and nothing is asked.
    doc.HasAlphabet = 0;
    EXPECT_EQ(doc.AddTargetEntry(1, u"apple", TRUE), 3);
    EXPECT_EQ(doc.AddTargetEntry(1, u"zz^ka", TRUE), 4);
    EXPECT_EQ(doc.AddTargetEntry(1, u"zz^da", TRUE), 5);
    EXPECT_EQ(doc.AddTargetEntry(1, u"tree", TRUE), 6);
    EXPECT_EQ(doc.AddTargetEntry(1, u"zz^da", TRUE), 7);
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_EQ(TableStems(u"Nouns"), (StemList{u"house", u"HOUSE", u"tree", u"apple", u"zz", u"zz", u"tree", u"zz"}));
}

TEST_F(AddTargetEntry, AFullCategoryTakesNoWordAndANearlyFullOneWarns)
{
    const CString warning = u"Warning: The number of your target particles has almost reached the limit. You will be "
                            u"able to enter only %i more target particles. Please send an email to " +
                            doc.SupportEmailAddress + u" if this is a problem.";
    const struct {
        int count;
        int more;  // -1: no warning
        LPCTSTR stem;
    } cases[] = {{89, -1, u"za"}, {90, 9, u"zb"}, {99, 0, u"zc"}};
    CTargetLexicon::Category& particles = *doc.TargetLexicon.Get(8);
    for (const auto& c : cases) {
        particles.Count = c.count;
        CTestScript script;
        if (c.more >= 0)
            script.AnswerMessageBox(IDOK);
        EXPECT_EQ(doc.AddTargetEntry(8, c.stem, FALSE), c.count);
        EXPECT_EQ(particles.Count, c.count + 1);
        CString expected = warning;
        expected.Replace(u"%i", CString::FromUtf8(std::to_string(c.more)));
        EXPECT_EQ(script.MessageTexts(), c.more < 0 ? std::vector<CString>{} : std::vector<CString>{expected});
    }
    // Full: nothing added and no number used up, in silent mode too.
    const int highest = particles.HighestEntryID;
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.AddTargetEntry(8, u"zo", FALSE), CQM1Doc::TargetEntryFullOrCancelled);
    EXPECT_EQ(particles.Count, 100);
    EXPECT_EQ(particles.HighestEntryID, highest);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"You cannot enter any more target particles because the particle array is full."});
    // Nouns warn 25 before their 5000.
    doc.TargetLexicon.Get(1)->Count = 4975;
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.AddTargetEntry(1, u"zo", FALSE), 4975);
    EXPECT_NE(script.MessageTexts().back().Find(u"enter only 24 more target nouns"), -1);
}

// A table that cannot take the entry leaves memory and table as they were,
// and the result says it failed.
TEST_F(AddTargetEntry, AFailedWriteChangesNothing)
{
    AddSilently(1, {u"ba", u"ma"});
    SetField(u"Nouns", 1, u"AudioFile", COleVariant(u"ma.wav"));
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    // The engine refuses the rewritten rows.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    RefuseChanges(*doc.CurrentDatabase, u"Nouns");
    EXPECT_EQ(doc.AddTargetEntry(1, u"da", TRUE), CQM1Doc::TargetEntryFailed);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text.Find(u"Couldn't add a new record--Exception: "), 0);
    EXPECT_EQ(MemoryStems(1), (StemList{u"ba", u"ma"}));
    EXPECT_EQ(TableStems(u"Nouns"), (StemList{u"ba", u"ma"}));
    EXPECT_EQ(Text(u"Nouns", 1, u"AudioFile"), u"ma.wav");

    // A project without the table.
    script.ClearMessages();
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.CloseTableDef();
    doc.CurrentDatabase->DeleteTableDef(u"Verbs");
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.AddTargetEntry(2, u"go", TRUE), CQM1Doc::TargetEntryFailed);
    EXPECT_EQ(doc.TargetLexicon.Get(2)->Count, 0);
    EXPECT_EQ(doc.TargetLexicon.Get(2)->Roots.GetAt(0), u"");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Verbs'."});
    EXPECT_EQ(doc.AddTargetEntry(9, u"go", TRUE), CQM1Doc::TargetEntryFailed);
}

// A root is stored as the stem and its forms, "|" after each: a stem holding
// "|" would come back as a shorter stem with forms, one holding a line break
// would no longer be one line of the lexicon, and an empty stem is no word.
// All are refused before anything is written or numbered.
TEST_F(AddTargetEntry, AStemThatCannotBeStoredIsRefusedBeforeAnythingIsWritten)
{
    AddSilently(1, {u"ba"});
    const int highest = doc.TargetLexicon.Get(1)->HighestEntryID;
    CTestScript script;
    const struct {
        CString entry;
        LPCTSTR message;
    } cases[] = {
        {u"ox|en", u"A stem may not contain \"|\".  Please specify a different name."},
        {u"ox\r\nen", u"A stem may not contain a line break.  Please specify a different name."},
        {u"^ka", u"A stem may not be empty or blank.  Please specify a name."},
        {u"", u"A stem may not be empty or blank.  Please specify a name."},
        {u"  ^ka", u"A stem may not be empty or blank.  Please specify a name."},
        // Roots holds at most 255 characters.
        {CString(u'a', 10000), u"A stem may hold at most 255 characters.  Please specify a shorter name."},
    };
    for (const auto& c : cases) {
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(doc.AddTargetEntry(1, c.entry, FALSE), CQM1Doc::TargetEntryFailed) << c.entry.Left(20).ToUtf8();
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.message});
    }
    EXPECT_EQ(MemoryStems(1), (StemList{u"ba"}));
    EXPECT_EQ(TableStems(u"Nouns"), (StemList{u"ba"}));
    EXPECT_EQ(doc.TargetLexicon.Get(1)->HighestEntryID, highest);
}

TEST_F(AddTargetEntry, AWordWithGlossNeverWritesOverTheHomographItDeclined)
{
    AddSilently(5, {u"in"});
    doc.SetTargetEntryField(5, 0, 1, u"inside");
    doc.SetTargetEntryField(5, 0, 13, u"en");
    int asked = 0;
    doc.NewStemGlossDialog = [&](CQM1Doc&, CQM1Doc::NewStemTexts& texts) {
        ++asked;
        texts.gloss = u"at";
        texts.comment = u"place";
        texts.sampleSentence = u"at home~!~";
        return TRUE;
    };
    CTestScript script;
    script.AnswerMessageBox(IDNO);
    EXPECT_EQ(doc.AddTargetWordWithGloss(5, u"in"), u"");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(doc.TargetLexicon.Get(5)->Glosses.GetAt(0), u"inside");
    EXPECT_EQ(Text(u"Adpositions", 0, u"Glosses"), u"inside");
    EXPECT_EQ(Text(u"Adpositions", 0, u"RelatedLanguageStems"), u"en");

    // The declined word used up EntryID 2.
    EXPECT_EQ(doc.AddTargetWordWithGloss(5, u"at"), u"3");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(doc.TargetLexicon.Get(5)->Glosses.GetAt(0), u"at");
    EXPECT_EQ(Text(u"Adpositions", 0, u"Comments"), u"place");
    EXPECT_EQ(Text(u"Adpositions", 0, u"SampleSentences"), u"at home~!~");
    EXPECT_EQ(Text(u"Adpositions", 1, u"Glosses"), u"inside");
    // Other categories give no id; Cancel writes nothing.
    doc.NewStemGlossDialog = [](CQM1Doc&, CQM1Doc::NewStemTexts&) { return FALSE; };
    EXPECT_EQ(doc.AddTargetWordWithGloss(1, u"ma"), u"");
    EXPECT_EQ(MemoryStems(1), StemList{u"ma"});
    EXPECT_EQ(Text(u"Nouns", 0, u"Glosses"), u"");
}

TEST_F(AddTargetEntry, QuizMarksWrittenFromTheirTextsKeepADifficultyDegree)
{
    AddSilently(1, {u"ba", u"ma", u"ta"});
    ASSERT_TRUE(doc.AddLexiconRecord(1));
    EXPECT_EQ(Rows(u"Nouns"), 4);
    SetField(u"Nouns", 0, u"VocabularyQuizzerDifficultTarget", COleVariant(short(4)));
    doc.ExpressionTexts.SetAt(0, u"100000");
    doc.ExpressionTexts.SetAt(1, u"001101");
    doc.ExpressionTexts.SetAt(2, u"01");  // only the first two marks
    SetField(u"Nouns", 2, u"VocabularyQuizzerAudio", COleVariant(short(0), VT_BOOL));
    CTestScript script;
    doc.UpdateQuizMarks(1, FALSE);
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_EQ(Value(u"Nouns", 0, u"VocabularyQuizzerDifficultTarget").iVal, 4);
    doc.FillQuizSelectionFlags(1);
    EXPECT_EQ(doc.ExpressionTexts.GetAt(0), u"100000");
    EXPECT_EQ(doc.ExpressionTexts.GetAt(1), u"001101");
    EXPECT_EQ(doc.ExpressionTexts.GetAt(2), u"010010");
}

// The quiz marks the walk below writes: every noun's marks turned over.
void TurnQuizMarksOver(CQM1Doc& doc)
{
    doc.FillQuizSelectionFlags(1);
    for (int k = 0; k < doc.TargetLexicon.Get(1)->Count; ++k) {
        CString text = doc.ExpressionTexts.GetAt(k);
        for (int c = 0; c < text.GetLength(); ++c)
            text.SetAt(c, text[c] == u'1' ? u'0' : u'1');
        doc.ExpressionTexts.SetAt(k, text);
    }
}

std::string StoredQuizMarks(const std::string& folder)
{
    return killed_child::Query(folder + "/English.mdb",
        "SELECT VocabularyQuizzerDifficultTarget || VocabularyQuizzerTarget || VocabularyQuizzerAudio || "
        "VocabularyQuizzerDifficultAudio || VocabularyQuizzerGloss || VocabularyQuizzerDifficultGloss "
        "FROM Nouns ORDER BY ID");
}

// A row refused part way: the rows before it keep their old marks too, and
// the refusal is said.
TEST_F(AddTargetEntry, QuizMarksARowRefusesLeaveEveryRowItsOldMarks)
{
    AddSilently(1, {u"ba", u"ma", u"ta"});
    const std::string before = StoredQuizMarks(folder.Path().ToUtf8());
    TurnQuizMarksOver(doc);
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.CurrentDatabase->Connection().Execute(
        u"CREATE TRIGGER refuse_third BEFORE UPDATE ON Nouns WHEN OLD.ID = "
        u"(SELECT ID FROM Nouns ORDER BY ID LIMIT 1 OFFSET 2) BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    doc.UpdateQuizMarks(1, FALSE);
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"Couldn't update the record--Exception: refused by the test (English.mdb)"});
    EXPECT_EQ(StoredQuizMarks(folder.Path().ToUtf8()), before);

    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.CurrentDatabase->Connection().Execute(u"DROP TRIGGER refuse_third");
    doc.UpdateQuizMarks(1, FALSE);
    doc.FillQuizSelectionFlags(1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(doc.ExpressionTexts.GetAt(k), u"100101") << k;
}

constexpr const char* QuizMarksKillAt = "ZARN_TEST_QUIZ_MARKS_KILL_AT";
constexpr const char* QuizMarksReport = "ZARN_TEST_QUIZ_MARKS_REPORT";

// The child's half (the parent's below): every mark of six nouns turned
// over, every change counted (and at the chosen one the child dies).
TEST_F(AddTargetEntry, QuizMarksKilledChild)
{
    if (!std::getenv(QuizMarksKillAt))
        GTEST_SKIP() << "run by the test below";
    AddSilently(1, {u"ba", u"da", u"ka", u"ma", u"sa", u"ta"});
    TurnQuizMarksOver(doc);
    CTestScript script;
    killed_child::RunWatchedEverywhere(QuizMarksKillAt, QuizMarksReport, folder.Path().ToUtf8(), &StoredQuizMarks,
        [&] { doc.UpdateQuizMarks(1, FALSE); });
    EXPECT_TRUE(script.MessageTexts().empty());
}

// A kill at any change leaves every noun its old marks or every noun its new.
TEST(QuizMarksKill, AKillLeavesTheOldMarksOrTheNewOnEveryRow)
{
    if (std::getenv(QuizMarksKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "AddTargetEntry.QuizMarksKilledChild", QuizMarksKillAt, QuizMarksReport, 64, &StoredQuizMarks);
    EXPECT_GT(whole.changes, 6);
}

}  // namespace

namespace {

// Per concept of a category, the stems its mapping list points at.
std::vector<CString> MappedStems(CQM1Doc& doc, int category)
{
    std::vector<CString> mapped;
    for (int i = 0; i < doc.GetSourceConceptCount(category); ++i) {
        CString stems;
        CString rest = doc.SourceConceptMappings[category][i];
        while (!rest.IsEmpty()) {
            const CString item = rest.SpanExcluding(u",");
            rest = rest.Mid(item.GetLength() + 1);
            stems += doc.GetTargetEntryField(category, std::stoi(item.ToUtf8()) - 1, 0) + u",";
        }
        mapped.push_back(stems);
    }
    return mapped;
}

// A fresh copy of the demo project, loaded with an alphabet.
void OpenDemo(CTestProgramFolder& folder, CQM1Doc& doc)
{
    for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
        folder.CopyBuilt(db);
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 5;
    // The demo project has no Sorting_Sequence row of its own yet.
    doc.HasAlphabet = 1;
    doc.WriteSortingSequence(Alphabet, u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
    doc.LoadSourceLexicons();
    doc.LoadTargetLexicon();
}

// The demo project: adding, deleting and moving words keeps every concept
// pointing at the words it pointed at.
TEST(AddTargetEntryDemo, ConceptsKeepTheirWordsWhileWordsComeGoAndMove)
{
    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
    OpenDemo(folder, doc);
    const std::vector<CString> before = MappedStems(doc, 1);
    ASSERT_FALSE(before.empty());
    ASSERT_GT(doc.TargetLexicon.Get(1)->Count, 2);

    const int added = doc.AddTargetEntry(1, u"aaa", TRUE);
    ASSERT_EQ(added, 0);
    EXPECT_EQ(MappedStems(doc, 1), before);
    doc.DeleteTargetEntry(1, added);
    EXPECT_EQ(MappedStems(doc, 1), before);

    // Editing the stem of the second noun so that it moves to the end.
    const CString old = doc.GetTargetEntryField(1, 1, 0);
    doc.ShiftTargetEntryReferences(1, 2, CQM1Doc::MappingEntryMarked);
    doc.DeleteTargetEntry(1, 1);
    const int moved = doc.AddTargetEntry(1, u"zzz", TRUE);
    ASSERT_EQ(moved, doc.TargetLexicon.Get(1)->Count - 1);
    doc.ShiftTargetEntryReferences(1, moved + 1, CQM1Doc::MappingEntryPlaced);
    std::vector<CString> after = MappedStems(doc, 1);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        CString renamed = u"," + before[i];
        renamed.Replace(u"," + old + u",", u",zzz,");
        EXPECT_EQ(u"," + after[i], renamed) << i;
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

// Every column of every row of a table as text (the counter left out; a
// null reads as empty, as the lexicon reads it).
std::vector<CString> TableDump(CQM1Doc& doc, LPCTSTR table)
{
    std::vector<CString> rows;
    EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
    CDaoRecordset& rs = *doc.CurrentRecordset;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CString row;
        for (short f = 1; f < rs.GetFieldCount(); ++f) {
            const COleVariant v = rs.GetFieldValue(f);
            CString value;
            if (v.IsText())
                value = v.bstrVal;
            else if (v.vt == VT_BOOL)
                value = v.boolVal ? u"true" : u"false";
            else if (v.vt == VT_I2)
                value.Format(u"%d", static_cast<int>(v.iVal));
            else if (v.vt == VT_I4)
                value.Format(u"%ld", static_cast<long>(v.lVal));
            else if (v.vt == VT_NULL)
                value.Empty();  // read as no text, as an empty one is
            else
                value.Format(u"<%d>", static_cast<int>(v.vt));
            row += value + u"|";
        }
        rows.push_back(row);
    }
    return rows;
}

// Many words added at once end as the same words added one by one: the
// same places and questions, every row and column alike, the old words'
// columns moved with them and every concept still pointing at its words.
TEST(AddTargetEntryDemo, ManyWordsAtOnceEndAsTheSameWordsOneByOne)
{
    CTestProgramFolder folder;
    const std::vector<CQM1Doc::TargetEntryFields> entries = {
        {u"zzz", u"  last", u"Zzz na.|The last.", u"", u"at the end"},
        {u"aaa", u"  first", u"", u"", u""},
        {u"mmm", u"  middle", u"", u"", u""},
        {u"aaa", u"  again", u"", u"", u""},  // a homograph, declined: the first is kept
        {u"bbb", u"", u"", u"", u""}};
    struct Outcome {
        std::vector<CString> rows, mapped, questions;
        std::vector<int> places;
        std::vector<CString> memory;
    };
    auto run = [&](bool atOnce) {
        CDaoDatabase::ReleaseAllConnections();
        Outcome outcome;
        CQM1Doc doc;
        CTestScript script;
        script.AnswerMessageBox(IDNO);
        OpenDemo(folder, doc);
        doc.SetTargetEntryField(1, 1, 18, u"second.wav");  // a column the lists do not hold
        const std::vector<CString> mappedBefore = MappedStems(doc, 1);
        if (atOnce) {
            outcome.places = doc.AddTargetEntriesWithFields(1, entries);
        } else {
            for (const auto& e : entries) {
                const int count = doc.TargetLexicon.Get(1)->Count;
                const int place =
                    doc.AddTargetEntryWithFields(1, e.stem, e.gloss, e.sampleSentences, e.features, e.comment);
                // Each place so far moves up with every later word added before it.
                if (doc.TargetLexicon.Get(1)->Count > count)
                    for (int& earlier : outcome.places)
                        if (earlier >= place)
                            ++earlier;
                outcome.places.push_back(place);
            }
        }
        outcome.rows = TableDump(doc, u"Nouns");
        const CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        auto entryText = [&nouns](int k) {
            return CTargetLexicon::StemOf(nouns.Roots.GetAt(k)) + u"/" + nouns.Glosses.GetAt(k) + u"/" +
                   nouns.Features.GetAt(k) + u"/" + nouns.EntryID.GetAt(k) + u"/" + nouns.SampleSentences.GetAt(k);
        };
        for (int k = 0; k < nouns.Count; ++k)
            outcome.memory.push_back(entryText(k));
        outcome.mapped = MappedStems(doc, 1);
        EXPECT_EQ(outcome.mapped, mappedBefore) << (atOnce ? "at once" : "one by one");
        outcome.questions = script.MessageTexts();
        doc.LoadTargetLexicon();
        std::vector<CString> reread;
        for (int k = 0; k < nouns.Count; ++k)
            reread.push_back(entryText(k));
        EXPECT_EQ(reread, outcome.memory) << "memory is what the table holds";
        return outcome;
    };
    const Outcome oneByOne = run(false);
    const Outcome atOnce = run(true);
    ASSERT_EQ(oneByOne.questions.size(), 1u);
    EXPECT_EQ(atOnce.questions, oneByOne.questions);
    EXPECT_EQ(atOnce.rows, oneByOne.rows);
    EXPECT_EQ(atOnce.memory, oneByOne.memory);
    EXPECT_EQ(atOnce.places, oneByOne.places);
    EXPECT_EQ(atOnce.places[1], atOnce.places[3]);  // the kept homograph
    bool moved = false;
    for (const CString& row : atOnce.rows)
        moved = moved || row.Find(u"second.wav") >= 0;
    EXPECT_TRUE(moved);
}

// A retyped stem moves its entry to the new place: the rows between the old
// and the new place shift by one, each keeping what its entry holds, and
// no row outside them is written.
TEST_F(AddTargetEntry, ARetypedStemMovesItsRowAndRewritesOnlyTheRowsBetween)
{
    const struct {
        int from;
        LPCTSTR stem;
        StemList order;
        int place;
    } cases[] = {
        {2, u"aa", {u"aa", u"ba", u"da", u"ta", u"zu"}, 0},  // from the middle to the top
        {0, u"zz", {u"da", u"ma", u"ta", u"zu", u"zz"}, 4},  // from the top to the bottom
        {4, u"ca", {u"ba", u"ca", u"da", u"ma", u"ta"}, 1},  // from the bottom to the middle
        {1, u"pa", {u"ba", u"ma", u"pa", u"ta", u"zu"}, 2},  // within the middle
        {2, u"mb", {u"ba", u"da", u"mb", u"ta", u"zu"}, 2},  // in place
    };
    for (const auto& c : cases) {
        CTestProgramFolder own;
        CQM1Doc fresh;
        PrepareProject(own, fresh);
        const LPCTSTR stems[] = {u"ba", u"da", u"ma", u"ta", u"zu"};
        for (LPCTSTR stem : stems)
            ASSERT_GE(fresh.AddTargetEntry(1, stem, FALSE), 0);
        // Each entry's row tells whose it is in a column without a list in
        // memory, and its gloss in one with a list.
        for (int k = 0; k < 5; ++k) {
            ASSERT_TRUE(fresh.OpenDatabase(u"English") && fresh.OpenTableRecordset(u"Nouns"));
            fresh.CurrentRecordset->SetAbsolutePosition(k);
            fresh.CurrentRecordset->Edit();
            fresh.CurrentRecordset->SetFieldValue(u"AudioFile", COleVariant(CString(stems[k]) + u".wav"));
            fresh.CurrentRecordset->SetFieldValue(u"VocabularyQuizzerDifficultTarget", COleVariant(short(k)));
            fresh.CurrentRecordset->Update();
            fresh.SetTargetEntryField(1, k, 1, CString(u"gloss ") + stems[k]);
        }
        const CString movedId = fresh.TargetLexicon.Get(1)->EntryID.GetAt(c.from);
        std::map<CString, CString> ids;
        for (int k = 0; k < 5; ++k)
            ids[stems[k]] = fresh.TargetLexicon.Get(1)->EntryID.GetAt(k);

        ASSERT_TRUE(fresh.OpenDatabase(u"English"));
        std::set<sqlite3_int64> written;
        struct Hook {
            static void OnChange(void* rows, int, const char*, const char* table, sqlite3_int64 row)
            {
                if (std::string(table) == "Nouns")
                    static_cast<std::set<sqlite3_int64>*>(rows)->insert(row);
            }
        };
        sqlite3_update_hook(fresh.CurrentDatabase->Connection().Handle(), &Hook::OnChange, &written);
        EXPECT_EQ(fresh.ReplaceTargetEntryStem(1, c.from, c.stem, FALSE), c.place) << CString(c.stem).ToUtf8();
        sqlite3_update_hook(fresh.CurrentDatabase->Connection().Handle(), nullptr, nullptr);
        EXPECT_EQ(written.size(), static_cast<std::size_t>(std::abs(c.place - c.from) + 1)) << CString(c.stem).ToUtf8();

        const CTargetLexicon::Category& nouns = *fresh.TargetLexicon.Get(1);
        StemList memory, table;
        for (int k = 0; k < nouns.Count; ++k) {
            memory.push_back(CTargetLexicon::StemOf(nouns.Roots.GetAt(k)));
            ASSERT_TRUE(fresh.OpenDatabase(u"English") && fresh.OpenTableRecordset(u"Nouns"));
            fresh.CurrentRecordset->SetAbsolutePosition(k);
            table.push_back(CString(fresh.CurrentRecordset->GetFieldValue(u"Roots").bstrVal));
            // The old stem names what the row holds.
            const CString owner = k == c.place ? CString(stems[c.from]) : memory.back();
            EXPECT_EQ(CString(fresh.CurrentRecordset->GetFieldValue(u"AudioFile").bstrVal), owner + u".wav");
            EXPECT_EQ(fresh.CurrentRecordset->GetFieldValue(u"VocabularyQuizzerDifficultTarget").iVal,
                      std::find(std::begin(stems), std::end(stems), owner) - std::begin(stems));
            EXPECT_EQ(CString(fresh.CurrentRecordset->GetFieldValue(u"EntryID").bstrVal), ids[owner]);
            EXPECT_EQ(nouns.EntryID.GetAt(k), ids[owner]);
            EXPECT_EQ(nouns.Glosses.GetAt(k), u"gloss " + owner);
        }
        EXPECT_EQ(memory, c.order) << CString(c.stem).ToUtf8();
        EXPECT_EQ(table, c.order) << CString(c.stem).ToUtf8();
        EXPECT_EQ(nouns.EntryID.GetAt(c.place), movedId);
        EXPECT_EQ(nouns.Count, 5);
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
