/*
 * Checks the stored text forms of an analyzed verse and the document calls that save and read
 * them. The first tests work on strings alone: records and noun slots are formatted, parsed back
 * and compared, and the tags inside them are taken apart and built. DemoPassage then reads Ruth
 * 1:1-5 from the built databases and holds each verse to the same format and to the ontology.
 * VerseWriting saves into small databases written for the test and reads the rows back directly,
 * so a wrong row, a wrong column or a wrong cut shows up. Expected message boxes are answered
 * through a script, and the answer has to be queued before the call that opens the box.
 */
#include "document/AnalyzedVerse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Record = CAnalyzedVerse::Record;
using Token = CAnalyzedVerse::Token;

// Appends the piece the given number of times; zero times gives an empty string. The tests use it
// for the long runs of "|" and for verses of several hundred records.
CString Repeat(const CString& piece, int times)
{
    CString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// ---- The format ----------------------------------------------------------

TEST(AnalyzedVerseFormat, RecordsAndThingsGoOutAsTextAndComeBackTheSame)
{
    CAnalyzedVerse verse;
    // Word, tag and lexical unit are written even when empty, while the \wu and \eg fields go out
    // only when the flag after their text is TRUE. So "men" carries "~\wu man", "went" carries
    // "~\eg walked", and the closing "}" still has its empty \wd and \tg.
    verse.Records = {
        {u"", u"", FALSE, u"c-IDp00NNNNNNNNNNNNN.............", u"{", u"", FALSE},
        {u"men", u"man", TRUE, u"N-1A1SDAnK3NN........", u"man", u"", FALSE},
        {u"went", u"", FALSE, u"V-1ArUINAN...........", u"go", u"walked", TRUE},
        {u"", u"", FALSE, u"E-said so;;", u"+", u"", FALSE},
        {u"", u"", FALSE, u"", u"}", u"", FALSE},
        {u".", u"", FALSE, u".-", u".", u"", FALSE},
    };
    // The first and the last slot are filled, so an offset of one at either end of the list would
    // show. Between "Aman" and "Blast" stand 34 bars: one ends slot 1 and the other 33 end the
    // empty slots 2 to 34.
    verse.Things[0] = u"Aman";
    verse.Things[34] = u"Blast";
    const CString text = verse.Format();
    EXPECT_EQ(text, CString(u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {"
                            u"~\\wd men~\\wu man~\\tg N-1A1SDAnK3NN........~\\lu man"
                            u"~\\wd went~\\tg V-1ArUINAN...........~\\lu go~\\eg walked"
                            u"~\\wd ~\\tg E-said so;;~\\lu +~\\wd ~\\tg ~\\lu }~\\wd .~\\tg .-~\\lu ."
                            u"~|Aman") + Repeat(u"|", 34) + u"Blast|");
    CAnalyzedVerse back;
    ASSERT_TRUE(back.Parse(text));
    EXPECT_EQ(back.Records, verse.Records);
    for (int slot = 0; slot < CAnalyzedVerse::ThingSlots; ++slot)
        EXPECT_EQ(back.Things[slot], verse.Things[slot]) << slot + 1;
    // Formatting the parsed verse again also covers the flags and empty fields: the text must come
    // back character for character.
    EXPECT_EQ(back.Format(), text);
}

TEST(AnalyzedVerseFormat, StoredTextsReadAsTheirForm)
{
    // 36 bars enclose 35 empty slots, since there is one bar before each slot and one after the
    // last.
    const CString noNouns = u"~\\wd ~\\tg c-I~\\lu {~\\wd ~\\tg ~\\lu }~" + Repeat(u"|", 36);
    // A list may be shorter than 35 slots. The ten given here land in slots 1 to 10, and the
    // remaining ones stay empty.
    const CString tenSlots = u"~\\wd x~\\tg N-1A1~\\lu x~|Ax|B2|C3|D4|E5|F6|G7|H8|I9|J10|";
    const CString noList = u"~\\wd a~\\tg P-A~\\lu in~\\wd b~\\tg N-1A~\\lu land~";
    const CString longList = u"~\\wd a~\\tg N-1A1~\\lu a~" + Repeat(u"|Ax", 40) + u"|";
    const struct {
        CString text;
        BOOL parsed;
        int records;
        CString lastUnit;
        int filledSlots;
        CString slot10;
    } cases[] = {
        {noNouns, TRUE, 2, u"}", 0, u""},
        {tenSlots, TRUE, 1, u"x", 10, u"J10"},
        {noList, TRUE, 2, u"land", 0, u""},   // the closing "~" is not part of the unit
        {longList, TRUE, 1, u"a", 35, u"Ax"},  // no more than 35 slots are read
        {u"", FALSE, 0, u"", 0, u""},
        {u"~~{|C-IDp\r\n~", FALSE, 0, u"", 0, u""},
        {u"plain words", FALSE, 0, u"", 0, u""},
    };
    for (const auto& c : cases) {
        CAnalyzedVerse verse;
        // A leftover slot is planted before each parse. The count of filled slots below comes out
        // right only if Parse clears the old list, also when it returns FALSE.
        verse.Things[3] = u"stale";
        // Empty text, a token list and plain words are all refused: Parse returns FALSE and leaves
        // no records behind.
        EXPECT_EQ(verse.Parse(c.text), c.parsed) << c.text.ToUtf8();
        ASSERT_EQ(static_cast<int>(verse.Records.size()), c.records) << c.text.ToUtf8();
        // back() on an empty vector is undefined, so the last unit is looked at only when records
        // are expected.
        if (c.records > 0) {
            EXPECT_EQ(verse.Records.back().LexicalUnit, c.lastUnit) << c.text.ToUtf8();
        }
        int filled = 0;
        for (const CString& thing : verse.Things)
            filled += thing.IsEmpty() ? 0 : 1;
        EXPECT_EQ(filled, c.filledSlots) << c.text.ToUtf8();
        // Things counts from 0 while slots count from 1, so index 9 is slot 10, the one holding
        // "J10" in the short list.
        EXPECT_EQ(verse.Things[9], c.slot10) << c.text.ToUtf8();
    }
    // A verse without nouns is written back exactly: "~" and 36 "|".
    CAnalyzedVerse verse;
    ASSERT_TRUE(verse.Parse(noNouns));
    EXPECT_EQ(verse.Format(), noNouns);
    // No records, no analysis.
    EXPECT_EQ(CAnalyzedVerse().Format(), CString());
}

TEST(AnalyzedVerseFormat, AVerseIsReadUpToItsTokenCapacityWithAWarning)
{
    const CString record = u"~\\wd w~\\tg N-1A~\\lu man";
    CAnalyzedVerse verse;
    CTestScript script;
    // Exactly MaxTokens records is still within the limit; the warning may come only from the next
    // record on.
    ASSERT_TRUE(verse.Parse(Repeat(record, CAnalyzedVerse::MaxTokens) + u"~|Aman|"));
    EXPECT_EQ(verse.Records.size(), 500u);
    EXPECT_TRUE(script.Messages().empty()) << "a full verse is no fault";

    script.AnswerMessageBox(IDOK);
    // Two records too many still make a successful parse: the result is TRUE with the surplus
    // dropped. Reading must nevertheless go past the dropped records, because the thing list
    // stands behind them.
    ASSERT_TRUE(verse.Parse(Repeat(record, CAnalyzedVerse::MaxTokens + 2) + u"~|Aman|"));
    EXPECT_EQ(verse.Records.size(), 500u);
    EXPECT_EQ(verse.Records.back().LexicalUnit, CString(u"man"));
    EXPECT_EQ(verse.Things[0], CString(u"Aman")) << "the thing list is still read";
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The verse is too long: it holds at most 500 tokens, so only the first 500 were read."});
}

TEST(AnalyzedVerseFormat, TokenListsGoOutAndComeBack)
{
    // The third token is itself a "|", written as "||R-". The search for the separator therefore
    // has to start after the token's first character, or this token would come back empty. The
    // last token has an empty tag and keeps its bar.
    const std::vector<Token> tokens = {{u"{", u"C-IDp00"}, {u"famine", u"N-1A1S"}, {u"|", u"R-"}, {u"}", u""}};
    const CString text = CAnalyzedVerse::FormatTokenList(tokens);
    EXPECT_EQ(text, CString(u"~~{|C-IDp00\r\nfamine|N-1A1S\r\n||R-\r\n}|\r\n~"));
    EXPECT_EQ(CAnalyzedVerse::GetForm(text), CAnalyzedVerse::TokenListForm);
    EXPECT_EQ(CAnalyzedVerse::ParseTokenList(text), tokens);
    // A verse without tokens is stored empty; lines without a "|" after the
    // token are skipped.
    EXPECT_EQ(CAnalyzedVerse::FormatTokenList({}), CString());
    EXPECT_EQ(CAnalyzedVerse::ParseTokenList(u"~~a|b\r\nnothing\r\n|c\r\n~"), (std::vector<Token>{{u"a", u"b"}}));
    // Text in the analysis form gives no tokens here, just as a token list gives no records in
    // Parse.
    EXPECT_TRUE(CAnalyzedVerse::ParseTokenList(u"~\\wd a~\\tg N-~\\lu a~").empty());
}

TEST(AnalyzedVerseFormat, TagsTellCategorySenseAndThingSlot)
{
    // In "N-1B3S" the letter after the digit is the sense, B = 2, and the next character is the
    // slot, 3. Slot labels run 1 to 9 and then A to Z, so A is 10 and Z is 35; "." means no slot.
    // Only nouns have a slot: the "r" in "V-1Cr" is not read as one. Case matters in the prefix:
    // "N-" is category 1 and "n-" is 101. Empty text is category 0, an unknown or incomplete
    // prefix -1.
    const struct {
        CString tag;
        int category;
        TCHAR sense;
        int senseNumber;
        int slot;
    } cases[] = {
        {u"N-1B3SDAnK3NN........", 1, u'B', 2, 3},
        {u"N-1AZ", 1, u'A', 1, 35},
        {u"N-1AA", 1, u'A', 1, 10},
        {u"N-1A.", 1, u'A', 1, 0},
        {u"V-1CrUINAN", 2, u'C', 3, 0},
        {u"P-A", 5, u'A', 1, 0},      // an importer's tag without the digit
        {u"A-AXDP", 3, u'A', 1, 0},
        {u"a-1.", 4, u'.', 0, 0},     // below "A": no sense
        {u"r-1", 8, 0, 0, 0},
        {u"n-SNN.N........", 101, 0, 0, 0},
        {u"c-IDp", 105, 0, 0, 0},
        {u".-", 100, 0, 0, 0},
        {u"R-", 110, 0, 0, 0},
        {u"E-free text;;", 120, 0, 0, 0},
        {u"", 0, 0, 0, 0},
        {u"X-1A", -1, 0, 0, 0},
        {u"N", -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CAnalyzedVerse::GetTagCategory(c.tag), c.category) << c.tag.ToUtf8();
        EXPECT_EQ(CAnalyzedVerse::GetSenseLetter(c.tag), c.sense) << c.tag.ToUtf8();
        EXPECT_EQ(CAnalyzedVerse::GetSenseNumber(c.tag), c.senseNumber) << c.tag.ToUtf8();
        EXPECT_EQ(CAnalyzedVerse::GetThingSlot(c.tag), c.slot) << c.tag.ToUtf8();
    }
    // Label and slot must be inverses over the whole range, since a noun's tag finds its entry in
    // the thing list through this one character.
    for (int slot = 1; slot <= 35; ++slot)
        EXPECT_EQ(CAnalyzedVerse::GetThingSlot(CString(u"N-1A") + CAnalyzedVerse::GetThingLabel(slot)), slot);
    // Just outside the range, at 0 and at 36, there is no label and the null character is
    // returned.
    EXPECT_EQ(CAnalyzedVerse::GetThingLabel(0), TCHAR(0));
    EXPECT_EQ(CAnalyzedVerse::GetThingLabel(36), TCHAR(0));
}

TEST(AnalyzedVerseFormat, SavedTagsAreRebuiltFromTheLabelAtTheirLength)
{
    const struct {
        int category;
        int length;
    } lengths[] = {{1, 19}, {2, 19}, {3, 8}, {4, 8}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {100, 0},
                   {101, 13}, {102, 6}, {103, 7}, {104, 6}, {105, 31}};
    // The body has 40 characters, more than the longest length in the table (31), so every tag
    // here is made by cutting and none by filling.
    const CString label = u"XX-" + Repeat(u"abcdefghij", 4);
    for (const auto& l : lengths) {
        const CString tag = CAnalyzedVerse::BuildTag(l.category, label);
        // The 2 stands for the prefix letter and its dash, which the table's lengths leave out.
        // Category 100 has length 0 and so yields the bare two-character prefix.
        EXPECT_EQ(tag.GetLength(), 2 + l.length) << l.category;
        EXPECT_EQ(CAnalyzedVerse::GetTagCategory(tag), l.category);
        EXPECT_EQ(tag.Mid(2), label.Mid(3, l.length));
    }
    // The label's own prefix may be longer than the tag's; a short label
    // is filled with "no value".
    EXPECT_EQ(CAnalyzedVerse::BuildTag(3, u"Adj-1AQ"), CString(u"A-1AQ....."));
    // Categories 110 and 120 are not built from a label; the result is empty, not a bare prefix.
    EXPECT_EQ(CAnalyzedVerse::BuildTag(110, u"R-x"), CString());
    EXPECT_EQ(CAnalyzedVerse::BuildTag(120, u"E-x"), CString());
}

TEST(AnalyzedVerseFormat, AlternateConceptsAndQuotations)
{
    // The character after the slash is the sense and the rest is the alternate, so "man/Bperson"
    // gives man, B and person. Fractions, units of measure such as "liter/day", a slash with
    // nothing behind it and category 5 are left whole.
    const struct {
        int category;
        CString unit;
        BOOL split;
        CString first;
        TCHAR sense;
        CString alternate;
    } cases[] = {
        {1, u"man/Bperson", TRUE, u"man", u'B', u"person"},
        {4, u"quickly/Asoon", TRUE, u"quickly", u'A', u"soon"},
        {1, u"ram/Asheep", TRUE, u"ram", u'A', u"sheep"},  // not taken for "gram"
        {1, u"3/4", FALSE, u"3/4", 0, u""},
        {3, u"1.5/2", FALSE, u"1.5/2", 0, u""},
        {1, u"kilometer/hour", FALSE, u"kilometer/hour", 0, u""},
        {1, u"liter/day", FALSE, u"liter/day", 0, u""},
        {5, u"in/Bat", FALSE, u"in/Bat", 0, u""},
        {1, u"man", FALSE, u"man", 0, u""},
        {1, u"man/", FALSE, u"man/", 0, u""},
    };
    for (const auto& c : cases) {
        CString mainConcept, alternate;
        // Starts as a value no case expects, which shows that the call sets the sense to 0 when it
        // does not split.
        TCHAR sense = u'?';
        EXPECT_EQ(CAnalyzedVerse::SplitAlternateConcept(c.category, c.unit, mainConcept, sense, alternate), c.split)
            << c.unit.ToUtf8();
        EXPECT_EQ(mainConcept, c.first) << c.unit.ToUtf8();
        EXPECT_EQ(sense, c.sense) << c.unit.ToUtf8();
        EXPECT_EQ(alternate, c.alternate) << c.unit.ToUtf8();
    }
    // The quotation units count only in category 8; the same text as a noun is no quotation. The
    // closing one is also recognized with a 2 after it.
    EXPECT_TRUE(CAnalyzedVerse::IsQuoteBegin(8, u"-QuoteBegin"));
    EXPECT_TRUE(CAnalyzedVerse::IsQuoteEnd(8, u"-QuoteEnd2"));
    EXPECT_FALSE(CAnalyzedVerse::IsQuoteBegin(1, u"-QuoteBegin"));
    EXPECT_FALSE(CAnalyzedVerse::IsQuoteEnd(8, u"-QuoteBegin"));
}

// ---- The demo passage follows the format ----------------------------------

class DemoPassage : public ::testing::Test {
protected:
    // Runs before each test, so the tests work on fresh copies of the built databases.
    void SetUp() override
    {
        folder.CopyBuilt("Bible.mdb");
        folder.CopyBuilt("Ontology.mdb");
    }
    // How many senses the ontology has of a concept.
    int Senses(int category, const CString& root)
    {
        // A database or query that does not open counts as no senses. The caller expects at least
        // one, so the failure appears there as a failed check instead of a crash on the recordset.
        if (!doc.OpenDatabase(u"Ontology") ||
            !doc.OpenQueryRecordset(u"", u"SELECT * FROM " + CQM1Doc::GetSourceConceptTableName(category) +
                                         u" WHERE Roots=?", {COleVariant(root)}))
            return 0;
        int count = 0;
        // The root is compared once more with the string's own ==, so only rows with exactly this
        // text count, whatever else the query's comparison may match.
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            if (doc.CurrentRecordset->GetFieldValue(u"Roots").bstrVal == root)
                ++count;
        return count;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(DemoPassage, EveryVerseIsInTheAnalysisFormWithItsNounsInTheThingList)
{
    const int ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth");
    for (int v = 1; v <= 5; ++v) {
        CString text;
        doc.GetSourceVerse(text, ruth, 1, v, EnglishBible, FALSE);
        CAnalyzedVerse verse;
        ASSERT_TRUE(verse.Parse(text)) << v;
        EXPECT_EQ(verse.Format(), text) << "Ruth 1:" << v << " is written as the format writes it";
        EXPECT_EQ(verse.Records.front().Tag.Left(2), CString(u"c-")) << v;
        EXPECT_EQ(verse.Records.front().LexicalUnit, CString(u"{")) << v;
        // Marks the slots some noun of the verse refers to, for the comparison with the thing list
        // after the loop.
        bool used[CAnalyzedVerse::ThingSlots] = {};
        int open = 0;
        for (const Record& r : verse.Records) {
            const int category = CAnalyzedVerse::GetTagCategory(r.Tag);
            ASSERT_GE(category, 0) << r.Tag.ToUtf8();
            // Checks the length without the two-character prefix. Categories 110 and 120 lie
            // outside the range, since their text has no fixed length.
            if (category >= 1 && category <= 105) {
                EXPECT_EQ(r.Tag.GetLength() - 2, CAnalyzedVerse::GetTagLength(category)) << r.Tag.ToUtf8();
            }
            // Categories 101 to 105 open a constituent and a record with an empty tag closes one,
            // so the count has to end at zero.
            if (category >= 101 && category <= 105)
                ++open;
            if (category == 0)
                --open;
            if (category < 1 || category > 8)
                continue;
            const int sense = CAnalyzedVerse::GetSenseNumber(r.Tag);
            EXPECT_GE(sense, 1) << r.LexicalUnit.ToUtf8();
            // Senses are numbered from A = 1, so a word tagged with sense B needs at least two
            // rows with its root in the ontology.
            EXPECT_GE(Senses(category, r.LexicalUnit), sense) << r.LexicalUnit.ToUtf8() << " in " << category;
            if (category == 1) {
                const int slot = CAnalyzedVerse::GetThingSlot(r.Tag);
                ASSERT_GE(slot, 1) << r.Tag.ToUtf8();
                // A slot holds the sense letter followed by the lexical unit, such as "Aman". Two
                // nouns sharing a slot must therefore agree in both.
                EXPECT_EQ(verse.Things[slot - 1], CString(CAnalyzedVerse::GetSenseLetter(r.Tag)) + r.LexicalUnit);
                used[slot - 1] = true;
            }
        }
        EXPECT_EQ(open, 0) << "every constituent of Ruth 1:" << v << " is closed";
        for (int slot = 0; slot < CAnalyzedVerse::ThingSlots; ++slot)
            EXPECT_EQ(verse.Things[slot].IsEmpty(), !used[slot]) << "Ruth 1:" << v << " slot " << slot + 1;
    }
    EXPECT_TRUE(script.Messages().empty());
}

// ---- Writing verses and examples --------------------------------------------

class VerseWriting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ruth whole (85 verses: 22, 23, 18, 22), in the Bible and in a
        // delivered new Bible, and the project with its 500 examples.
        const std::string book = "table Ruth\n  ID Counter\n  Verse Memo\n  AnalyzedVerse Memo\n  row times 85\n";
        // Short.mdb has only five rows, so a valid verse can be asked for that has no row there.
        folder.Write("database \"Bible.mdb\"\n" + book + "database \"EnglishBible.new\"\n" + book +
                     "database \"Short.mdb\"\ntable Ruth\n  ID Counter\n  Verse Memo\n  AnalyzedVerse Memo\n"
                     "  row times 5\n");
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = EnglishBible;
    }
    CString Field(const CString& database, const CString& table, int row, LPCTSTR field)
    {
        // Rows count from 0. A table that does not open gives "<missing>" and a null field
        // "<null>", so neither can pass for an empty text.
        if (!doc.OpenDatabase(database) || !doc.OpenTableRecordset(table))
            return u"<missing>";
        doc.CurrentRecordset->SetAbsolutePosition(row);
        const COleVariant value = doc.CurrentRecordset->GetFieldValue(field);
        return value.IsText() ? value.bstrVal : CString(u"<null>");
    }
    const int ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth");
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(VerseWriting, AVerseLandsOnItsRowAndLongTextsAreCutWithAWarning)
{
    const CString warning = u"Warning: This verse is longer than 15,000 characters, which is the maximum length for a "
                            u"verse.  Therefore it will be truncated.  Please reduce the length of this verse.";
    // 15,000 characters is the longest text stored uncut and without a warning. One more character
    // brings the warning and a cut to 14,995, not to 15,000.
    const CString exact(u'x', 15000);
    EXPECT_TRUE(doc.SaveAnalyzedVerse(ruth, 1, 1, EnglishBible, exact, FALSE));
    EXPECT_EQ(Field(u"Bible", u"Ruth", 0, u"AnalyzedVerse"), exact);
    EXPECT_TRUE(script.Messages().empty());

    script.AnswerMessageBox(warning, IDOK);
    EXPECT_TRUE(doc.SaveAnalyzedVerse(ruth, 2, 1, EnglishBible, CString(u'y', 15001), FALSE));
    // Chapter 1 has 22 verses in rows 0 to 21, so 2:1 is row 22. By the same count 4:22 is 22 + 23
    // + 18 + 21 = row 84.
    EXPECT_EQ(Field(u"Bible", u"Ruth", 22, u"AnalyzedVerse"), CString(u'y', 14995));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{warning});

    // The last verse of the book is the last row; the plain text goes to Verse.
    EXPECT_TRUE(doc.SaveAnalyzedVerse(ruth, 4, 22, EnglishBible, u"the end", TRUE));
    EXPECT_EQ(Field(u"Bible", u"Ruth", 84, u"Verse"), CString(u"the end"));
    EXPECT_EQ(Field(u"Bible", u"Ruth", 84, u"AnalyzedVerse"), CString(u"<null>"));
}

TEST_F(VerseWriting, ALongAnalysisIsCutBetweenTokensAndKeepsItsThingList)
{
    // 450 records of 40 characters: 18,000, cut to whole records within
    // 14,995 together with the thing list.
    const CString record = u"~\\wd ~\\tg N-1A1~\\lu houseofthekingdomxyz";
    // The arithmetic below divides by 40, so the record's length is checked first.
    ASSERT_EQ(record.GetLength(), 40);
    CString analysis;
    for (int i = 0; i < 450; ++i)
        analysis.Append(record);
    const CString things = CString(u"~|Ahouse") + CString(u'|', 35);
    script.AnswerMessageBox(IDOK);
    EXPECT_TRUE(doc.SaveAnalyzedVerse(ruth, 1, 2, EnglishBible, analysis + things, FALSE));
    const CString stored = Field(u"Bible", u"Ruth", 1, u"AnalyzedVerse");
    // The thing list takes 43 characters, which leaves 14,952 for records: 373 whole ones. The
    // stored text is then 373 * 40 + 43 = 14,963 characters long, short of the limit because no
    // record is split.
    const int kept = (14995 - things.GetLength()) / 40;
    EXPECT_EQ(stored.GetLength(), kept * 40 + things.GetLength());
    EXPECT_EQ(stored.Right(things.GetLength()), things);
    CAnalyzedVerse verse;
    ASSERT_TRUE(verse.Parse(stored));
    EXPECT_EQ(static_cast<int>(verse.Records.size()), kept);
    EXPECT_EQ(verse.Records.back().LexicalUnit, CString(u"houseofthekingdomxyz"));

    // The token list keeps whole lines and its end; plain words are cut.
    CString tokens(u"~~");
    // Each line has 15 characters, and the "~~" in front and the "~" behind take 3 more. Within
    // 14,995 that leaves room for 999 lines, which ParseTokenList returns in full: the limit of
    // 500 does not apply to this form.
    for (int i = 0; i < 2000; ++i)
        tokens.Append(u"house|N-1A1SD\r\n");
    tokens.Append(u"~");
    const CString cut = CAnalyzedVerse::CutToLength(tokens, 14995);
    EXPECT_LE(cut.GetLength(), 14995);
    EXPECT_EQ(cut.Right(3), CString(u"\r\n~"));
    EXPECT_EQ(static_cast<int>(CAnalyzedVerse::ParseTokenList(cut).size()), (14995 - 3) / 15);
    EXPECT_EQ(CAnalyzedVerse::CutToLength(CString(u'w', 20), 15), CString(u'w', 15));
    EXPECT_EQ(CAnalyzedVerse::CutToLength(u"short", 15), CString(u"short"));
}

TEST_F(VerseWriting, AVerseWithoutItsRowIsNotSavedAndTheTranslatorIsTold)
{
    const CString noRow = u"The verse could not be saved, because its book has no row for it in the source text "
                          u"database.";
    // Ruth 1:23 is no verse (it would be 2:1's row); the short Bible has no 1:6.
    script.AnswerMessageBox(noRow, IDOK);
    EXPECT_FALSE(doc.SaveAnalyzedVerse(ruth, 1, 23, EnglishBible, u"wrong place", FALSE));
    // Row 22 belongs to 2:1. It must still be null, which shows that 1:23 did not spill over into
    // the next chapter.
    EXPECT_EQ(Field(u"Bible", u"Ruth", 22, u"AnalyzedVerse"), CString(u"<null>"));
    doc.EnglishBibleDatabaseName = u"Short.mdb";
    script.AnswerMessageBox(noRow, IDOK);
    EXPECT_FALSE(doc.SaveAnalyzedVerse(ruth, 1, 6, EnglishBible, u"past the end", FALSE));
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{noRow, noRow}));
    // My Examples past 11 select nothing: nothing is opened, nothing said.
    script.ClearMessages();
    // Closed first, so that a null CurrentDatabase afterwards proves the refused save opened
    // nothing.
    doc.CloseDatabase();
    EXPECT_FALSE(doc.SaveAnalyzedVerse(12, 1, 1, GrammarIntroduction, u"x", FALSE));
    EXPECT_FALSE(doc.CurrentDatabase);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(VerseWriting, MyExamplesAreRowsOfTheNamedProject)
{
    // Through the grammar introduction's book 11 into the current project.
    EXPECT_TRUE(doc.SaveAnalyzedVerse(11, 1, 3, GrammarIntroduction, u"~\\wd a~\\tg N-1A1~\\lu a~|Aa|", FALSE));
    EXPECT_EQ(doc.GetMyExample(u"English", 3, FALSE), CString(u"~\\wd a~\\tg N-1A1~\\lu a~|Aa|"));
    EXPECT_FALSE(doc.CurrentDatabase) << "a read closes the database";

    EXPECT_TRUE(doc.SaveMyExample(u"English", 500, u"The last example.", TRUE));
    // The project may be named with or without its extension.
    EXPECT_EQ(doc.GetMyExample(u"English.mdb", 500, TRUE), CString(u"The last example."));
    EXPECT_EQ(doc.GetMyExample(u"English", 500, FALSE), CString()) << "a null field";
    // Examples are numbered 1 to 500; a number on either side reads as empty text.
    EXPECT_EQ(doc.GetMyExample(u"English", 0, TRUE), CString());
    EXPECT_EQ(doc.GetMyExample(u"English", 501, TRUE), CString());

    // The project is named, never a path to some other file.
    const CString notAProject = u"The example could not be saved, because \"../English\" is not the name of a "
                                u"project.";
    script.AnswerMessageBox(notAProject, IDOK);
    EXPECT_FALSE(doc.SaveMyExample(u"../English", 500, u"elsewhere", TRUE));
    // Reading by path gives empty text even though that very file exists and holds example 500. It
    // also says nothing: the one message below comes from the save.
    EXPECT_EQ(doc.GetMyExample(folder.Path() + u"/English.mdb", 500, TRUE), CString());
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{notAProject});
    script.ClearMessages();

    // A text too long for any stored text is refused whole.
    script.AnswerMessageBox(IDOK);
    // Unlike a verse that is too long, this text is not cut to fit. The save fails with one
    // message and the earlier example stays.
    EXPECT_FALSE(doc.SaveMyExample(u"English", 500, CString(u'z', 500000), TRUE));
    EXPECT_EQ(doc.GetMyExample(u"English", 500, TRUE), CString(u"The last example."));
    EXPECT_EQ(script.Messages().size(), 1u);
}

TEST_F(VerseWriting, TheDeliveredBibleIsReadOnlyWithTheEnglishBibleCurrent)
{
    ASSERT_TRUE(doc.OpenDatabase(u"EnglishBible.new") && doc.OpenTableRecordset(u"Ruth"));
    // Row 23 is Ruth 2:2, after the 22 rows of chapter 1 and the row of 2:1.
    doc.CurrentRecordset->SetAbsolutePosition(23);
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"Verse", CString(u"Ruth 2:2"));
    doc.CurrentRecordset->SetFieldValue(u"AnalyzedVerse", CString(u"~\\wd ~\\tg c-~\\lu {~|"));
    // The values set since Edit reach the table only with Update; moving on or closing without it
    // would drop them.
    doc.CurrentRecordset->Update();
    doc.CloseDatabase();

    EXPECT_EQ(doc.GetEnglishBibleVerse(ruth, 2, 2, TRUE), CString(u"Ruth 2:2"));
    EXPECT_EQ(doc.GetEnglishBibleVerse(ruth, 2, 2, FALSE), CString(u"~\\wd ~\\tg c-~\\lu {~|"));
    EXPECT_FALSE(doc.CurrentDatabase);
    EXPECT_EQ(doc.GetEnglishBibleVerse(0, 1, 1, TRUE), CString());
    // A book number of 0 and a verse the chapter does not have both give empty text without a
    // message, as does another source text type below.
    EXPECT_EQ(doc.GetEnglishBibleVerse(ruth, 1, 23, TRUE), CString());
    doc.CurrentSourceTextType = CommunityDevelopmentTexts;
    EXPECT_EQ(doc.GetEnglishBibleVerse(ruth, 2, 2, TRUE), CString());
    EXPECT_TRUE(script.Messages().empty());

    // Without the file: empty, after the open's own message.
    doc.CurrentSourceTextType = EnglishBible;
    // The file is removed next, and a connection still open could block the removal or go on
    // reading the old contents.
    CDaoDatabase::ReleaseAllConnections();
    std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "EnglishBible.new");
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetEnglishBibleVerse(ruth, 2, 2, TRUE), CString());
}

TEST_F(VerseWriting, SourceDatabaseNamesComeInTheirOrder)
{
    // Each name is a different letter, so two results returned in each other's place would change
    // the joined string.
    doc.GrammarIntroductionDatabaseName = u"g";
    doc.CommunityTextsDatabaseName = u"c";
    doc.EnglishBibleDatabaseName = u"b";
    doc.MissionsDocumentsDatabaseName = u"m";
    doc.OntologyDatabaseName = u"o";
    CString g, c, b, m, o;
    doc.GetSourceDatabaseNames(g, c, b, m, o);
    EXPECT_EQ(g + c + b + m + o, CString(u"gcbmo"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
