/*
 * Checks CTesselUtils from both ends: static readers get record strings directly, while the
 * fixture tests let it fill the verse arrays of a CQM1Doc and then read those arrays back. Helpers
 * build analysed verses as record text, UseVerses writes them into a Bible.mdb, and Load turns one
 * row into tokens and returns their count. That count marks the end of the verse in the shared
 * Translation arrays, and the rewrite methods take it and hand back a new one. SetUp must have
 * loaded the lexicons first, and LoadPreviousSentence works against the noun list that the last
 * Load left in the document. Message boxes are part of the result: answers are queued before the
 * call, and many tests end by checking that none appeared.
 */
#include "docshared/TesselUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/QM1Doc.h"
#include "document/RecordsetValues.h"
#include "platform/testing.h"
#include "platform/ui.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int BibleText = 4;
constexpr int RuthBook = 8;

using Words = std::vector<CString>;

// ---- Building analysed verses ------------------------------------------------

// One word record: surface word, tag, lexical unit.
std::string Rec(const std::string& unit, const std::string& tag = "", const std::string& surface = "")
{
    // The three fields stand in a fixed order, each opened by "~" and its marker. No "~" closes
    // the last one, so records can be joined directly: the next record's "~" ends the unit before
    // it.
    return "~\\wd " + surface + "~\\tg " + tag + "~\\lu " + unit;
}

// A clause tag with some of its 31 feature letters set.
std::string ClauseTag(const std::map<int, char>& letters = {})
{
    // Positions used as map keys count from 0 after the "c-" prefix, so {13, 'S'} changes the
    // fourteenth letter. The lookup is unchecked, and a key must stay below 31.
    std::string features = "NDp00NNNNNNNNNNNNN.............";
    for (const auto& [position, letter] : letters)
        features[static_cast<size_t>(position)] = letter;
    return "c-" + features;
}

// After "N-" come 19 letters: the second is the sense, here A, and the third is the noun's slot in
// the verse's noun list, here 1.
const std::string NounTag = "N-1A1SDAnK3NN........";
const std::string VerbTag = "V-1ArUINAN...........";
const std::string NounPhrase = "n-SNN.N........";
const std::string VerbPhrase = "v-S.....";

std::string NounRecords(const std::string& noun, const std::string& phrase = NounPhrase)
{
    return Rec("(", phrase) + Rec(noun, NounTag, noun) + Rec(")");
}

// { (noun) (verb) . } as the rewrites expect a sentence: the period inside.
std::string Sentence(const std::string& noun, const std::string& verb, const std::map<int, char>& clause = {},
                     const std::string& inner = "")
{
    // Gives nine tokens: { ( noun ) ( verb ) . }. Tests that count tokens rely on this, for
    // example 27 for three sentences. Whatever is passed as inner lands between the verb phrase
    // and the period.
    return Rec("{", ClauseTag(clause)) + NounRecords(noun) + Rec("(", VerbPhrase) + Rec(verb, VerbTag, verb) +
           Rec(")") + inner + Rec(".", ".-", ".") + Rec("}");
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        // A backslash goes before each backslash and double quote, so the marker "~\wd" enters the
        // schema text as "~\\wd".
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// A Bible.mdb whose Ruth holds the given analyses from verse 1 on.
std::string BibleWith(const std::vector<std::string>& verses)
{
    // The rows supply just AnalyzedVerse, so the order of the vector decides the verse numbers:
    // element 0 is read back as Ruth 1:1, element 1 as Ruth 1:2.
    std::string schema = "database \"Bible.mdb\"\ntable Ruth\n  ID Counter\n  Verse Memo\n  AnalyzedVerse Memo\n"
                         "  rows AnalyzedVerse\n";
    // A verse without a noun list ends with the "~" that closes its last record.
    for (const std::string& verse : verses)
        schema += "    " + Quoted(verse.find("~|") == std::string::npos ? verse + "~" : verse) + "\n";
    return schema;
}

// ---- Fixture: the demo project ----------------------------------------------

class Tessel : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so activations, audiences and lexicon
    // edits made on doc in one test do not reach the next.
    void SetUp() override
    {
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb", "Bible.mdb"})
            folder.CopyBuilt(db);
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = BibleText;
        doc.LoadSourceLexicons();
        doc.LoadTargetLexicon();
        doc.LoadSyntacticNames(FALSE);
    }
    // Takes the place of the Bible.mdb copied by SetUp, so it has to run before the Load that
    // should see these verses. Afterwards Ruth has just the given rows.
    void UseVerses(const std::vector<std::string>& verses) { folder.Write(BibleWith(verses)); }
    int Load(int verse)
    {
        // Of the three flags, the first keeps the analysis records and the third asks for surface
        // forms; a plain load leaves them all off. The result is the number of tokens, 0 when the
        // verse has no row.
        return utils.LoadVerse(RuthBook, 1, verse, BibleText, &doc, FALSE, FALSE, FALSE);
    }
    Words Tokens(int count) const
    {
        // Copies exactly count tokens and does not look for an end itself, so count must come from
        // the load or rewrite that last changed the arrays.
        Words words;
        for (int i = 0; i < count; ++i)
            words.push_back(doc.TranslationSourceWords[i]);
        return words;
    }
    Words Previous(int count) const
    {
        Words words;
        for (int i = 0; i < count; ++i)
            words.push_back(doc.PreviousVerseSourceWords[i]);
        return words;
    }
    int Row(int category, const CString& name) const
    {
        // Returns the first row with the name. Where a concept has several senses the first row
        // stands for sense A, and a test reaches sense B with Row(...) + 1. A missing name gives
        // -1, which must not be used as an index.
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
            if (doc.SourceConceptNames[category][i] == name)
                return i;
        return -1;
    }
    // Sets the tokens (word and label) of the verse arrays directly.
    int SetTokens(const std::vector<std::pair<const char16_t*, const char16_t*>>& tokens)
    {
        // Slots past the given tokens keep their old content, so the returned count has to be
        // passed on. The pairs hold bare pointers: a temporary such as Clause({}) lives just until
        // this call ends, and a token list must therefore not be stored for later use.
        int k = 0;
        for (const auto& [word, label] : tokens) {
            doc.TranslationSourceWords.SetAt(k, word);
            doc.TranslationFeatures.SetAt(k, label);
            doc.TranslationTargetWords.SetAt(k, CString());
            // An entry index of -1 means that the token has no target lexicon entry, the same
            // value a load gives to brackets.
            doc.TranslationEntryIndexes[k] = -1;
            ++k;
        }
        return k;
    }
    void SetProjectFlag(LPCTSTR field, BOOL on)
    {
        // ASSERT_TRUE leaves this helper alone, not the calling test, so after a failed open the
        // test would run on with the flag unchanged.
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Properties"));
        // The new value is set between Edit and Update; Update is what stores it in the row, and
        // the recordset is closed afterwards so that later loads can open their own.
        doc.CurrentRecordset->Edit();
        doc.CurrentRecordset->SetFieldValue(field, YesNo(on));
        doc.CurrentRecordset->Update();
        doc.CloseRecordset();
    }
    // Declared first, so it is created before doc and utils and destroyed after them; the
    // databases' folder outlives the objects that read from it.
    CTestProgramFolder folder;
    // Holds the prepared message box answers and records the boxes shown. An empty Messages() at
    // the end of a test therefore proves that a load or lookup ran silently.
    CTestScript script;
    CQM1Doc doc;
    CTesselUtils utils;
};

// ---- Record and tag readers -------------------------------------------------

TEST(TesselRecords, FieldsOfARecordAndItsTag)
{
    using T = CTesselUtils;
    // The tag "N-1Aabcdef" feeds three readers: GetTagCategory uses the prefix (N gives 1), GetTag
    // returns what follows the two prefix characters, and GetTagLetterCode reads the second of
    // those, the sense letter A, as 1.
    const CString noun = u"\\wd men~\\tg N-1Aabcdef~\\lu man~\\eg person~\\wu andres";
    EXPECT_EQ(T::GetTag(noun), CString(u"1Aabcdef"));
    EXPECT_EQ(T::GetTagCategory(noun), 1);
    EXPECT_EQ(T::GetTagLetterCode(noun), 1);
    EXPECT_EQ(T::GetLexicalUnit(noun), CString(u"man"));
    EXPECT_EQ(T::GetGloss(noun), CString(u"person"));
    EXPECT_EQ(T::GetSurfaceWord(noun, FALSE), CString(u"men"));
    EXPECT_EQ(T::GetSurfaceWord(noun, TRUE), CString());  // nothing after "~\wu " ends it

    // Brackets are records too, with word and tag left empty. Their readers give an empty tag,
    // category 0 and letter code 0, while the lexical unit still carries the bracket itself.
    const CString bracket = u"\\wd ~\\tg ~\\lu )";
    EXPECT_EQ(T::GetTag(bracket), CString());
    EXPECT_EQ(T::GetTagCategory(bracket), 0);
    EXPECT_EQ(T::GetTagLetterCode(bracket), 0);
    EXPECT_EQ(T::GetLexicalUnit(bracket), CString(u")"));

    // No gloss: the lexical unit is the whole rest, later markers included.
    EXPECT_EQ(T::GetLexicalUnit(u"\\wd x~\\tg V-1B~\\lu go~\\wu y~\\"), CString(u"go~\\wu y~\\"));
    EXPECT_EQ(T::GetSurfaceWord(u"\\wd x~\\tg V-1B~\\lu go~\\wu y~\\", TRUE), CString(u"y"));
    // The code is the character's distance from 'A' plus one, so 'a' gives 97 - 65 + 1 = 33. A '.'
    // lies before 'A' and yields 0, meaning no sense, instead of a negative number.
    EXPECT_EQ(T::GetTagLetterCode(u"\\wd ~\\tg N-1.~\\lu x"), 0);
    EXPECT_EQ(T::GetTagLetterCode(u"\\wd ~\\tg N-1a~\\lu x"), 33);
    EXPECT_EQ(T::GetTagLetterCode(u"\\wd ~\\tg N-1"), 0);  // too short
    EXPECT_EQ(T::GetTagCategory(u"~\\tg N-1A~\\lu x"), 0);  // a marker at 0 does not count

    // Case matters in the prefix: "N-" is word category 1 but "n-" is phrase category 101, and
    // "A-" and "a-" are 3 and 4. The period has its own value, 100, clauses have 105, and an
    // unknown prefix falls back to 0.
    struct Case {
        const char16_t* prefix;
        int category;
    } prefixes[] = {{u"N-", 1}, {u"a-", 4}, {u"A-", 3}, {u"r-", 8}, {u".-", 100}, {u"n-", 101},
                    {u"c-", 105}, {u"R-", 110}, {u"E-", 120}, {u"x-", 0}, {u"C-", 6}};
    for (const Case& c : prefixes)
        EXPECT_EQ(T::GetTagCategory(CString(u"\\wd ~\\tg ") + c.prefix + u"1A~\\lu w"), c.category)
            << CString(c.prefix).ToUtf8();

    EXPECT_TRUE(T::IsNumeric(u"3.5"));
    // Empty text counts as numeric, so a caller that needs at least one digit has to test for
    // emptiness itself.
    EXPECT_TRUE(T::IsNumeric(u""));
    EXPECT_FALSE(T::IsNumeric(u"3a"));
    // A label is one character, digits first and then letters: 9 is "9", 10 is "A", 35 is "Z".
    // This is how a noun list slot fits into a single position of a noun's tag.
    EXPECT_EQ(T::FormatNounLabel(9), CString(u"9"));
    EXPECT_EQ(T::FormatNounLabel(10), CString(u"A"));
    EXPECT_EQ(T::FormatNounLabel(35), CString(u"Z"));
}

TEST(TesselRecords, VersesAreCutBeforeEachWordMarker)
{
    EXPECT_EQ(CTesselUtils::CutRecords(u"\\wd a~\\wd b~"), (Words{u"\\wd a", u"\\wd b"}));
    // The text before the first marker is a piece of its own, so a leading "~" produces an empty
    // first element. The last record is kept whole although no "~" closes it.
    EXPECT_EQ(CTesselUtils::CutRecords(u"~\\wd a~\\wd b", TRUE), (Words{u"", u"\\wd a", u"\\wd b"}));
    EXPECT_TRUE(CTesselUtils::CutRecords(u"").empty());
}

// ---- Loading the demo passage -----------------------------------------------

TEST_F(Tessel, TheDemoVersesLoadWithLabelsAndTargetWords)
{
    const int count = Load(1);
    // An assertion that stops the test, because the checks below address tokens by fixed index: 2
    // is "famine", 9 is "land", 11 the period.
    ASSERT_EQ(Tokens(count), (Words{u"{", u"(", u"famine", u")", u"(", u"happen", u")", u"(", u"in", u"land", u")",
                                    u".", u"}"}));
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"c-IDp00NNNNNNNNNNNNN............."));
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"n-SNN.N........"));
    // A word: its tag after the project's abbreviation, then its target entry's codes.
    const int famine = doc.TranslationEntryIndexes[2];
    // The entry number is used as an index into the target category next, so a -1 for a missing
    // entry has to stop the test here.
    ASSERT_GE(famine, 0);
    // Tag and target codes are joined without a separator. Where the target codes begin therefore
    // depends on the length of the tag, 21 characters here with its "N-".
    EXPECT_EQ(doc.TranslationFeatures[2],
              CString(u"N-1A1SIAnK3NN........") + doc.TargetLexicon.Get(1)->Features[famine]);
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"famine"));
    EXPECT_EQ(doc.TranslationBriefGlosses[2], CString(u"famine"));
    EXPECT_EQ(doc.TranslationTargetGlosses[2], CString(u"severe shortage of food"));
    // The brief gloss belongs to the concept and need not repeat the word: token 9 is "land", its
    // gloss "country".
    EXPECT_EQ(doc.TranslationBriefGlosses[9], CString(u"country"));
    for (int bracket : {0, 1, 3, 12}) {
        EXPECT_EQ(doc.TranslationEntryIndexes[bracket], -1);
        EXPECT_EQ(doc.TranslationTargetWords[bracket], CString());
    }
    EXPECT_EQ(doc.TranslationFeatures[3], CString());
    // The period is the one punctuation token here with a label and a target text of its own,
    // unlike the brackets, which stay without a target.
    EXPECT_EQ(doc.TranslationFeatures[11], CString(u"period"));
    EXPECT_EQ(doc.TranslationTargetWords[11], CString(u"."));
    // Slots count from 1 and hold the sense letter followed by the name. The fifth character of a
    // noun's label names its slot, so the '1' in "N-1A1SI..." refers to "Afamine".
    EXPECT_EQ(doc.TranslationNounBuffer[1], CString(u"Afamine"));
    EXPECT_EQ(doc.TranslationNounBuffer[2], CString(u"Aland"));

    // The next verse replaces the noun list, leaving no slot of the last one.
    EXPECT_EQ(Tokens(Load(3)), (Words{u"{", u"(", u"Elimelech", u")", u"(", u"die", u")", u".", u"}"}));
    EXPECT_EQ(doc.TranslationNounBuffer[1], CString(u"AElimelech"));
    EXPECT_EQ(doc.TranslationNounBuffer[2], CString());
    EXPECT_EQ(doc.TranslationNounBuffer[0], CString());

    // Every verse of the passage, under each of the five audiences.
    for (int audience = 1; audience <= 5; ++audience) {
        doc.CurrentAudience = audience;
        int total = 0;
        for (int verse = 1; verse <= 5; ++verse)
            total += Load(verse);
        // The sum is 56 tokens under each audience, which shows that no audience's options remove
        // or add a token in this passage.
        EXPECT_EQ(total, 13 + 12 + 9 + 13 + 9) << audience;
    }
    EXPECT_EQ(Load(6), 0);  // no such row

    // The previous sentence, its period inside its clause.
    Load(2);
    // Verse 2 is loaded first because LoadPreviousSentence matches its nouns with the current
    // verse's noun list. The result goes to the separate PreviousVerse arrays, so the tokens of
    // verse 2 stay in place.
    EXPECT_EQ(Previous(utils.LoadPreviousSentence(RuthBook, 1, 2, 0, BibleText, &doc)),
              (Words{u"", u"{", u"(", u"famine", u")", u"(", u"happen", u")", u"(", u"in", u"land", u")", u".",
                     u"}"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Tessel, KeepAnalysisAndSurfaceFormsKeepTheRecords)
{
    // The second letter of this noun tag is '.', which reads as sense 0. The verse also puts its
    // period after the closing brace, and the load keeps that order.
    UseVerses({Rec("{", ClauseTag()) + Rec("(", NounPhrase) + Rec("famine", "N-1.1SDAnK3NN........", "hunger") +
               Rec(")") + Rec("}") + Rec(".", ".-", ".") + "~|"});
    // A noun without a sense letter is dropped...
    EXPECT_EQ(Tokens(Load(1)), (Words{u"{", u"(", u")", u"}", u"."}));
    // ...but kept with its record when the analysis itself is worked on.
    const int count = utils.LoadVerse(RuthBook, 1, 1, BibleText, &doc, TRUE, FALSE, FALSE);
    ASSERT_EQ(Tokens(count), (Words{u"{", u"(", u"famine", u")", u"}", u"."}));
    // The stored record keeps its leading "~", and the surface word "hunger" survives in it
    // although the token is the lexical unit "famine".
    EXPECT_EQ(doc.TranslationAnalysis[2], CString(u"~\\wd hunger~\\tg N-1.1SDAnK3NN........~\\lu famine"));
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"N-1.1SDAnK3NN........"));  // no target codes
    EXPECT_EQ(doc.TranslationEntryIndexes[2], -1);

    utils.LoadVerse(RuthBook, 1, 1, BibleText, &doc, FALSE, FALSE, TRUE);
    EXPECT_EQ(doc.TranslationSurfaceForms[2], CString());  // the English text keeps its words after "~\wu "
}

TEST_F(Tessel, AComplexConceptFollowsTheAudiencesActivation)
{
    // "son" annotated with the complex concept "woman", sense A, activated
    // for audience 2 only.
    doc.SetMappingField(1, doc.ToVisibleConceptIndex(1, Row(1, u"woman")), 1, u"01000");
    // An annotation is the plain stem, "/", a sense letter and the second concept. The tag's own
    // sense B belongs to "son", while the A after the slash belongs to "woman", so the checks can
    // tell which sense was used.
    const std::string annotated = Rec("{", ClauseTag()) + Rec("(", NounPhrase) +
                                  Rec("son/Awoman", "N-1B1SDAnK3NN........", "sons") + Rec(")") +
                                  Rec("(", NounPhrase) + Rec("kilogram/Ashekel", NounTag) + Rec(")") +
                                  Rec("(", NounPhrase) + Rec("10/Ashekel", NounTag) + Rec(")") + Rec(".", ".-", ".") +
                                  Rec("}");
    UseVerses({annotated});
    // The measurement units are not in the demo ontology: their lookups'
    // messages are collected.
    CCollectedMessages lookups;
    doc.CurrentAudience = 2;
    // A separate object keeps its own UnactivatedCount, so the 0 checked here cannot mix with the
    // count that utils collects further down.
    CTesselUtils second;
    int count = second.LoadVerse(RuthBook, 1, 1, BibleText, &doc, FALSE, FALSE, FALSE);
    ASSERT_GE(count, 3);
    EXPECT_EQ(doc.TranslationSourceWords[2], CString(u"woman"));
    EXPECT_EQ(doc.TranslationFeatures[2].Left(4), CString(u"N-1A"));  // the annotation's sense
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"woman"));
    EXPECT_EQ(second.UnactivatedCount, 0);

    doc.CurrentAudience = 1;
    count = Load(1);
    EXPECT_EQ(doc.TranslationSourceWords[2], CString(u"son"));
    EXPECT_EQ(doc.TranslationFeatures[2].Left(4), CString(u"N-1B"));
    // The number of unactivated concepts is kept in the CTesselUtils object, the texts naming them
    // in the document. Both have to be read together: the count says how many list entries are
    // valid.
    EXPECT_EQ(utils.UnactivatedCount, 1);
    EXPECT_EQ(doc.UnactivatedComplexConcepts[0], CString(u"Noun - 'woman-A'"));
    // Metric and numeric stems stay whole for the Measurements option: the
    // demo's audiences want metric units, the text before the "/".
    EXPECT_EQ(Tokens(count), (Words{u"{", u"(", u"son", u")", u"(", u"kilogram", u")", u"(", u"10", u")", u".",
                                    u"}"}));
    // Loaded with the analysis kept, so "kilogram/Ashekel" stays whole. ApplyMeasurementUnits
    // needs both halves to choose from; after a plain load the part behind the slash is already
    // gone.
    utils.LoadVerse(RuthBook, 1, 1, BibleText, &doc, TRUE, FALSE, FALSE);
    EXPECT_EQ(doc.TranslationSourceWords[5], CString(u"kilogram/Ashekel"));
    EXPECT_EQ(doc.TranslationSourceWords[2], CString(u"son/Awoman"));
    // Biblical units take the unit after the "/" and its sense-1 data.
    CString options(u'1', 17);
    // Option 8 selects the units: '1' means metric, '0' biblical. The string has 17 characters, so
    // indexes 0 to 16 can be read.
    options.SetAt(8, u'0');
    count = utils.ApplyMeasurementUnits(options, 12, &doc);
    EXPECT_EQ(doc.TranslationSourceWords[5], CString(u"shekel"));
    EXPECT_EQ(doc.TranslationTargetWords[5], CString(u"???"));
    EXPECT_EQ(doc.TranslationEntryIndexes[5], -1);
}

TEST_F(Tessel, AnInactiveComplexConceptLooksUpThePlainStemsOwnSense)
{
    // The annotation names sense B of "woman", not activated: the plain stem
    // keeps the sense the caller gave, not the annotation's.
    doc.SetMappingField(1, doc.ToVisibleConceptIndex(1, Row(1, u"woman") + 1), 1, u"00000");
    const int land = Row(1, u"land");
    ASSERT_GE(land, 0);
    // Category 1 and sense 1 are the caller's values for the plain stem, and the gloss must come
    // from "land" sense A. Using the B of the annotation would lead to the following row.
    EXPECT_EQ(utils.GetSourceWordBriefGloss(u"land/Bwoman", 1, 1, &doc), doc.SourceConceptBriefGlosses[1][land]);
    utils.MarkConceptUsed(u"land/Bwoman", 1, 1, u"Ruth 1:1", &doc);
    EXPECT_EQ(doc.GetOccurrenceMark(1, land), 1);
    EXPECT_EQ(doc.GetOccurrenceMark(1, land + 1), 0);
    // Activated, the complex concept itself is marked.
    doc.SetMappingField(1, doc.ToVisibleConceptIndex(1, Row(1, u"woman")), 1, u"10000");
    utils.MarkConceptUsed(u"land/Awoman", 1, 1, u"Ruth 1:1", &doc);
    EXPECT_EQ(doc.GetOccurrenceMark(1, Row(1, u"woman")), 1);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Tessel, LookupsOfMissingWordsAndTheirDefaults)
{
    // The answers are prepared by message text before the lookups, because each box opens inside
    // the call and needs its reply at once.
    script.AnswerMessageBox(u"Couldn't find unicorn in the noun array.", IDOK);
    script.AnswerMessageBox(u"Couldn't find unicorn in the verb array. The reference is: Ruth 1:9.", IDOK);
    EXPECT_EQ(utils.GetSourceWordTargetText(u"unicorn", 1, 1, &doc), CString(u"???"));
    EXPECT_EQ(script.MessageTexts().back(), CString(u"Couldn't find unicorn in the noun array."));
    EXPECT_EQ(utils.GetLexiconEntryNumber(u"unicorn", 1, 1, &doc), -1);
    EXPECT_EQ(utils.GetSourceWordTargetFeatures(u"unicorn", 1, 1, &doc),
              CString(u'-', doc.GetFeatureCount(1, TRUE, CString())));
    utils.MarkConceptUsed(u"unicorn", 2, 1, u"Ruth 1:9", &doc);
    EXPECT_EQ(script.MessageTexts().back(), CString(u"Couldn't find unicorn in the verb array. The reference is: Ruth 1:9."));
    // From here on nothing may be shown: phrase category 102, sense 0, a sense beyond the concepts
    // and an empty name are answered quietly, and the final check compares with this number.
    const size_t shown = script.Messages().size();
    EXPECT_EQ(utils.GetSourceWordTargetText(u"x", 102, 1, &doc), CString());
    EXPECT_EQ(utils.GetSourceWordBriefGloss(u"x", 102, 1, &doc), CString());
    // Sense 0 stands for no sense, so the result is empty even though "famine" exists.
    EXPECT_EQ(utils.GetSourceWordTargetText(u"famine", 1, 0, &doc), CString());
    EXPECT_EQ(utils.GetLexiconEntryNumber(u"famine", 1, 9000, &doc), -1);  // past the concepts
    // A sense-coded name is the sense letter followed by the concept name, the same form as the
    // noun list's entries.
    EXPECT_EQ(utils.FindSenseCodedConceptRow(1, u"Afamine", &doc), Row(1, u"famine"));
    EXPECT_EQ(utils.FindSenseCodedConceptRow(1, u"", &doc), -1);
    EXPECT_EQ(script.Messages().size(), shown);
}

TEST_F(Tessel, MarkingAVersesConceptsTakesItsNounListToo)
{
    CString verse;
    // The last argument chooses the stored text: FALSE gives the analysis with its records and
    // noun list, TRUE the plain verse.
    doc.GetSourceVerse(verse, RuthBook, 1, 1, BibleText, FALSE);
    utils.MarkVerseConcepts(verse, u"Ruth 1:1", &doc);
    for (const auto& [category, name] : std::vector<std::pair<int, CString>>{
             {1, u"famine"}, {1, u"land"}, {2, u"happen"}, {5, u"in"}})
        EXPECT_EQ(doc.GetOccurrenceMark(category, Row(category, name)), 1) << name.ToUtf8();
    EXPECT_EQ(doc.GetOccurrenceMark(1, Row(1, u"Ruth")), 0);
    EXPECT_TRUE(script.Messages().empty());
}

// ---- Token scans ----------------------------------------------------------------

TEST_F(Tessel, ScansFindTheEndsOfClausesAndPhrases)
{
    int count = SetTokens({{u"[", u""}, {u"a", u""}, {u"(", u""}, {u"b", u""}, {u")", u""}, {u"]", u""},
                           {u"c", u""}, {u"}", u""}});
    // FindEnclosingClauseEnd stops at the "]" that closes the clause around token 1, index 5.
    // FindClauseEnd looks for "}" and passes over "]" to index 7.
    EXPECT_EQ(utils.FindEnclosingClauseEnd(1, count, &doc), 5);
    EXPECT_EQ(utils.FindClauseEnd(1, count, &doc), 7);
    EXPECT_EQ(utils.FindClauseEnd(1, 7, &doc), -1);  // the end itself is not examined
    EXPECT_EQ(utils.FindClauseStart(6, &doc), -1);
    count = SetTokens({{u"{", u""}, {u"a", u""}, {u"[", u""}, {u"b", u""}, {u"]", u""}, {u"c", u""}, {u"}", u""}});
    // The "[" at 2 and the "]" at 4 cancel each other out, so the enclosing end of token 1 is the
    // "}" at 6.
    EXPECT_EQ(utils.FindEnclosingClauseEnd(1, count, &doc), 6);
    EXPECT_EQ(utils.FindClauseStart(5, &doc), 0);
    // The search begins behind the given position; the "{" at 0 itself is not reported.
    EXPECT_EQ(utils.FindNextClauseStart(0, count, &doc), -1);
    count = SetTokens({{u"(", u""}, {u"a", u""}, {u"[", u""}, {u"b", u""}, {u"(", u""}, {u"c", u""}, {u")", u""},
                       {u"]", u""}, {u"d", u""}, {u")", u""}});
    // The inner pair at 4 and 6 is skipped by counting nesting, so the phrase opened at 0 ends at
    // 9.
    EXPECT_EQ(utils.FindEnclosingPhraseEnd(0, count, &doc), 9);
    count = SetTokens({{u"(", u""}, {u"a", u""}, {u"[", u""}, {u"b", u""}, {u"]", u""}, {u"c", u""}, {u")", u""}});
    // Token 3 lies inside a bracketed clause. The scan meets that clause's "]" before any ")", so
    // no phrase encloses the token within its clause, and the ")" at 6 must not be taken.
    EXPECT_EQ(utils.FindEnclosingPhraseEnd(3, count, &doc), -1);
    // Ends past the arrays are never read.
    EXPECT_EQ(utils.FindClauseEnd(-5, 100000, &doc), -1);
    EXPECT_EQ(utils.FindClauseStart(100000, &doc), -1);
}

// ---- Audience rewrites --------------------------------------------------------

// A clause label with feature letter n set.
CString Clause(std::map<int, char> letters)
{
    return CString::FromUtf8(ClauseTag(letters));
}

TEST_F(Tessel, AudiencesKeepOrDropMarkedMaterialOfAVerse)
{
    // Implicit cultural information and a study note, each a clause of its own.
    UseVerses({Sentence("famine", "happen") + Sentence("land", "be", {{14, 'C'}}) +
               Sentence("woman", "marry", {{13, 'S'}}) + "~|Afamine|"});
    doc.CurrentAudience = 1;  // implicit information on, no notes
    EXPECT_EQ(Tokens(Load(1)), (Words{u"{", u"(", u"famine", u")", u"(", u"happen", u")", u".", u"}", u"{", u"(",
                                      u"land", u")", u"(", u"be", u")", u".", u"}"}));
    doc.CurrentAudience = 2;  // neither
    EXPECT_EQ(Tokens(Load(1)),
              (Words{u"{", u"(", u"famine", u")", u"(", u"happen", u")", u".", u"}"}));
    // All notes, for an audience of one's own.
    ASSERT_TRUE(doc.SetStringProperty(16, u"1111111300001111111^;"));
    doc.CurrentAudience = 1;
    // Nothing is dropped any more: three sentences of nine tokens make 27.
    EXPECT_EQ(Load(1), 27);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Tessel, EachOptionRemovesOrUnmarksItsClauses)
{
    struct Case {
        const char* what;
        int letter;
        char mark;
        int option;
        char value;
        // A pointer to a member lets one loop run the different rewrites, which share the same
        // signature: options, token count, document.
        int (CTesselUtils::*rewrite)(CString, int, CQM1Doc*);
        bool removed;
        // Compared when the clause stays. An 'N' shows that the mark was cleared, as for the
        // literal clause in a literal translation; the same letter as before shows that the clause
        // was left alone. For removed clauses the value is ignored.
        char markAfter;
    } cases[] = {
        {"literal translation drops dynamic", 15, 'd', 7, '0', &CTesselUtils::ApplyTranslationType, true, 'd'},
        {"literal translation unmarks literal", 15, 'L', 7, '0', &CTesselUtils::ApplyTranslationType, false, 'N'},
        {"dynamic translation drops literal", 15, 'L', 7, '1', &CTesselUtils::ApplyTranslationType, true, 'L'},
        {"both keep both", 15, 'd', 7, '2', &CTesselUtils::ApplyTranslationType, false, 'd'},
        {"no literal expansion", 15, 'C', 13, '0', &CTesselUtils::ApplyLiteralExpansion, true, 'C'},
        {"literal expansion unmarks P", 15, 'P', 13, '0', &CTesselUtils::ApplyLiteralExpansion, false, 'N'},
        {"literal expansion kept", 15, 'A', 13, '1', &CTesselUtils::ApplyLiteralExpansion, false, 'A'},
        {"statements drop questions", 17, 'Y', 10, '1', &CTesselUtils::ApplyRhetoricalQuestions, true, 'Y'},
        {"questions drop statements", 17, 'S', 10, '0', &CTesselUtils::ApplyRhetoricalQuestions, true, 'S'},
        {"devotional notes drop study", 13, 'S', 6, '2', &CTesselUtils::ApplyNotesType, true, 'S'},
        {"study notes drop devotional", 13, 'D', 6, '1', &CTesselUtils::ApplyNotesType, true, 'D'},
        {"all notes", 13, 'D', 6, '3', &CTesselUtils::ApplyNotesType, false, 'D'},
        {"metric drops biblical", 15, 'b', 8, '1', &CTesselUtils::ApplyMeasurementUnits, true, 'b'},
        {"biblical drops metric", 15, 'c', 8, '0', &CTesselUtils::ApplyMeasurementUnits, true, 'c'},
        {"metric drops M clauses", 13, 'M', 8, '1', &CTesselUtils::ApplyMeasurementUnits, true, 'M'},
        {"no name footnotes", 13, 'C', 16, '0', &CTesselUtils::ApplyFootnoteOptions, true, 'C'},
        {"general footnotes kept", 13, 'o', 15, '1', &CTesselUtils::ApplyFootnoteOptions, false, 'o'},
        {"no alternates", 13, 'G', 14, '0', &CTesselUtils::ApplyFootnoteOptions, true, 'G'},
    };
    for (const Case& c : cases) {
        const CString marked = Clause({{c.letter, c.mark}});
        // The marked clause stands between two unmarked ones, at indexes 3 to 5. Removing it must
        // close the gap exactly, leaving "{ a } { c }".
        int count = SetTokens({{u"{", Clause({})}, {u"a", u""}, {u"}", u""}, {u"{", marked}, {u"b", u""},
                               {u"}", u""}, {u"{", Clause({})}, {u"c", u""}, {u"}", u""}});
        // Options not under test are all '1'; the one index the case is about is then overwritten.
        // With 18 characters the highest index used, 16, is in range.
        CString options(u'1', 18);
        options.SetAt(c.option, c.value);
        count = (utils.*c.rewrite)(options, count, &doc);
        if (c.removed) {
            EXPECT_EQ(Tokens(count), (Words{u"{", u"a", u"}", u"{", u"c", u"}"})) << c.what;
        } else {
            ASSERT_EQ(count, 9) << c.what;
            // The clause keeps its place when it survives, so its label is still at index 3.
            EXPECT_EQ(doc.TranslationFeatures[3], Clause({{c.letter, c.markAfter}})) << c.what;
        }
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Tessel, ImplicitPhrasesWordsAndTheirOptions)
{
    const auto verse = [&]() {
        // The implicit mark sits at a different place in each kind of tag: the third letter of
        // "n-SNG" and "j-SNY", the second of "d-SY", and the third of the word tag "C-1AY".
        // Removing a phrase has to take its brackets along; the conjunction goes as a single
        // token.
        return SetTokens({{u"{", Clause({})}, {u"(", u"n-SNG..."}, {u"x", u""}, {u")", u""}, {u"(", u"j-SNY"},
                          {u"y", u""}, {u")", u""}, {u"and", u"C-1AY...."}, {u"(", u"d-SY"}, {u"z", u""},
                          {u")", u""}, {u"}", u""}});
    };
    // Everything implicit kept: the verse stays as it is.
    int count = utils.RemoveImplicitInformation(u"111111100101100000", verse(), &doc);
    EXPECT_EQ(count, 12);
    // Implicit words off and names unexplained: all four go.
    count = utils.RemoveImplicitInformation(u"111110100100110000", verse(), &doc);
    EXPECT_EQ(Tokens(count), (Words{u"{", u"}"}));
    // A noun phrase marked L goes only when literal expansion is on.
    count = SetTokens({{u"(", u"n-SNL"}, {u"x", u""}, {u")", u""}});
    // Nothing is removed by this call, so the same arrays and count can serve the next one. The
    // two option strings differ just at index 13, literal expansion, which takes the count from 3
    // to 0.
    EXPECT_EQ(utils.RemoveImplicitInformation(u"111111100101100000", count, &doc), 3);
    EXPECT_EQ(utils.RemoveImplicitInformation(u"111111100101110000", count, &doc), 0);
}

TEST_F(Tessel, ARemovedClauseThatClosesAQuotationKeepsItsClosingMarker)
{
    const CString cultural = Clause({{14, 'C'}});
    int count = SetTokens({{u"{", Clause({})}, {u"-QuoteBegin", u"q"}, {u"a", u""}, {u".", u"period"},
                           {u"}", u""}, {u"{", cultural}, {u"b", u""}, {u"-QuoteEnd", u"qe"}, {u".", u"period"},
                           {u"}", u""}});
    // Option 0 is '0', which drops implicit cultural clauses. The second clause goes, but its
    // "-QuoteEnd" is moved in front of the period of the clause before it; otherwise "-QuoteBegin"
    // would be left without a partner.
    count = utils.RemoveImplicitInformation(u"011111100101110000", count, &doc);
    EXPECT_EQ(Tokens(count), (Words{u"{", u"-QuoteBegin", u"a", u"-QuoteEnd", u".", u"}"}));
    // The label travels with the marker: "qe" came from index 7 and now stands at 3, before the
    // period that has moved to 4.
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"qe"));
    // A clause at the very start has no period before it: nothing is put
    // before position 0, the marker is left out.
    count = SetTokens({{u"{", cultural}, {u"b", u""}, {u"-QuoteEnd", u""}, {u".", u"period"}, {u"}", u""},
                       {u"{", Clause({})}, {u"c", u""}, {u"}", u""}});
    count = utils.RemoveImplicitInformation(u"011111100101110000", count, &doc);
    EXPECT_EQ(Tokens(count), (Words{u"{", u"c", u"}"}));
}

TEST_F(Tessel, ShortSentencesMoveMarkedClausesOut)
{
    // Letter 13 of the inner clause decides where it goes: 'p' places it behind the main sentence,
    // 'r' in front of it.
    const auto verse = [&](char mark) {
        return SetTokens({{u"{", Clause({})}, {u"a", u""}, {u"[", Clause({{13, mark}})}, {u"b", u""}, {u"c", u""},
                          {u"]", u""}, {u"d", u""}, {u"}", u""}});
    };
    const CString on = u"111111100110110000";
    int count = utils.ShortenSentences(on, verse('p'), &doc);
    // The moved clause changes its square brackets for braces and gets a period of its own, so
    // eight tokens become nine.
    EXPECT_EQ(Tokens(count), (Words{u"{", u"a", u"d", u"}", u"{", u"b", u"c", u".", u"}"}));
    // The first letter becomes 'I' because the clause now stands alone; its 'p' mark is kept.
    EXPECT_EQ(doc.TranslationFeatures[4], Clause({{13, 'p'}, {0, 'I'}}));
    EXPECT_EQ(doc.TranslationFeatures[7], CString(u"period"));
    count = utils.ShortenSentences(on, verse('r'), &doc);
    EXPECT_EQ(Tokens(count), (Words{u"{", u"b", u"c", u".", u"}", u"{", u"a", u"d", u"}"}));
    CString off = on;
    // Option 9 switches the rewrite; with '0' the eight tokens come back unchanged.
    off.SetAt(9, u'0');
    EXPECT_EQ(utils.ShortenSentences(off, verse('p'), &doc), 8);
}

TEST_F(Tessel, ClosingQuotationFramesAndComplexConceptVersions)
{
    const CString frame = Clause({{0, 'Q'}});
    int count = SetTokens({{u"{", frame}, {u"a", u""}, {u"}", u""}, {u"{", frame}, {u"b", u""}, {u"}", u""}});
    // Of two neighbouring sentences whose first letter is 'Q', the earlier one is deleted and the
    // one holding "b" remains.
    EXPECT_EQ(Tokens(utils.DeleteClosingQuotationFrames(count, &doc)), (Words{u"{", u"b", u"}"}));

    // A version whose concepts need no activation stays; its alternative goes.
    const CString verb = u"V-1A";
    const auto verse = [&]() {
        // At position 16, 'V' marks the version with the complex concept and 's' its simpler
        // alternative. The verse offers both, and exactly one of them is left by the selection.
        return SetTokens({{u"{", Clause({{16, 'V'}})}, {u"die", verb}, {u"}", u""}, {u"{", Clause({{16, 's'}})},
                          {u"happen", verb}, {u"}", u""}});
    };
    EXPECT_EQ(Tokens(utils.SelectComplexConceptExpansions(verse(), &doc)), (Words{u"{", u"die", u"}"}));
    // A complex concept ("Expansion Rule" 3) not activated removes the version.
    const int die = Row(2, u"die");
    // The two setters count differently: this one takes the row itself, while SetMappingField
    // takes the visible index and needs ToVisibleConceptIndex.
    doc.SetSourceConceptField(2, die, 14, u"3");
    doc.SetMappingField(2, doc.ToVisibleConceptIndex(2, die), 1, u"00000");
    // A new object starts its count at 0, so the 1 checked below comes from this one selection.
    CTesselUtils fresh;
    EXPECT_EQ(Tokens(fresh.SelectComplexConceptExpansions(verse(), &doc)), (Words{u"{", u"happen", u"}"}));
    EXPECT_EQ(fresh.UnactivatedCount, 1);
    EXPECT_EQ(doc.UnactivatedComplexConcepts[0], CString(u"Verb - 'die-A'"));
}

// ---- The previous sentence ----------------------------------------------------

TEST_F(Tessel, ThePreviousSentenceSkipsNotesAndLabelsItsNouns)
{
    // Verse 2 lists four nouns, filling slots 1 to 4. Verse 3 starts with a "+" unit, which marks
    // it as a continuation. Verse 4 has nothing but marked propositions, and verse 5 has no noun
    // list.
    UseVerses({Sentence("famine", "happen") + Sentence("land", "be", {{13, 'S'}}) + "~|Afamine|",
               Sentence("woman", "die") + "~|Aname|Aname|Aname|Aland|",
               Rec("+", "") + Sentence("son", "die"),
               Sentence("son", "die", {{13, 'G'}}) + Sentence("woman", "be", {{13, 'S'}}),
               Sentence("son", "marry")});
    // Verse 2: the study note of verse 1 is passed over; the verse's first
    // proposition keeps the "~" before it, so its first token is empty.
    Load(2);
    int count = utils.LoadPreviousSentence(RuthBook, 1, 2, 0, BibleText, &doc);
    EXPECT_EQ(Previous(count),
              (Words{u"", u"{", u"(", u"famine", u")", u"(", u"happen", u")", u".", u"}"}));
    // The empty first token is a real slot with an empty label and no entry, so indexes in the
    // PreviousVerse arrays are one higher than in a normal load.
    EXPECT_EQ(doc.PreviousVerseFeatures[0], CString());
    EXPECT_EQ(doc.PreviousVerseEntryIndexes[0], -1);
    // "famine" is not in verse 2's noun list: it takes the first free slot, 5.
    EXPECT_EQ(doc.PreviousVerseFeatures[3].Mid(4, 1), CString(u"5"));
    // LoadPreviousSentence writes into the current verse's noun list: a noun not listed there is
    // added, so both sentences share one numbering. Loading the verse again replaces the list.
    EXPECT_EQ(doc.TranslationNounBuffer[5], CString(u"Afamine"));
    EXPECT_EQ(doc.PreviousVerseTargetWords[3], CString(u"famine"));
    EXPECT_EQ(doc.PreviousVerseTargetWords[8], CString(u"."));

    EXPECT_EQ(utils.LoadPreviousSentence(RuthBook, 1, 1, 0, BibleText, &doc), 0);  // verse 1
    EXPECT_EQ(utils.LoadPreviousSentence(RuthBook, 1, 3, 0, BibleText, &doc), 0);  // continues verse 2
    // Every proposition of verse 4 is a side one: its first is taken.
    Load(5);
    count = utils.LoadPreviousSentence(RuthBook, 1, 5, 0, BibleText, &doc);
    // Index 3 is read next, so a shorter result has to end the test here.
    ASSERT_GT(count, 3);
    EXPECT_EQ(doc.PreviousVerseSourceWords[3], CString(u"son"));
    EXPECT_EQ(doc.PreviousVerseFeatures[3].Mid(4, 1), CString(u"1"));  // verse 5 lists no nouns: slot 1 is free

    // Part 2 of verse 1 is its first proposition; part 3 its second.
    count = utils.LoadPreviousSentence(RuthBook, 1, 1, 3, BibleText, &doc);
    // With a part number the study note is not passed over: the "land" proposition carries the 'S'
    // mark and is still returned.
    EXPECT_EQ(Previous(count), (Words{u"", u"{", u"(", u"land", u")", u"(", u"be", u")", u".", u"}"}));
    // Ten is the sentence's nine tokens plus the empty one in front.
    EXPECT_EQ(utils.LoadPreviousSentence(RuthBook, 1, 1, 2, BibleText, &doc), 10);
    EXPECT_TRUE(script.Messages().empty());
}

// ---- Capacities and warnings --------------------------------------------------

TEST_F(Tessel, OversizedVersesStopAtTheArraysWithOneWarning)
{
    std::string longVerse = Rec("{", ClauseTag());
    // Each noun phrase adds three tokens, so the verse asks for 300 * 3 + 3 = 903, more than the
    // arrays take.
    for (int i = 0; i < 300; ++i)
        longVerse += NounRecords("famine");
    longVerse += Rec(".", ".-", ".") + Rec("}") + "~|";
    for (int i = 0; i < 40; ++i)
        longVerse += "Anoun" + std::to_string(i) + "|";
    UseVerses({longVerse, Sentence("son", "die")});
    script.AnswerMessageBox(IDOK);
    // Tokens and noun list both overflow here, yet a single answer is enough because the load
    // warns once. The count returned is the capacity, so later scans stay inside the arrays.
    EXPECT_EQ(Load(1), CQM1Doc::MaxVerseTokens);
    ASSERT_EQ(script.Messages().size(), 1u);
    // Slot 0 is unused, so noun0 takes slot 1 and noun34 slot 35. The other five are left out,
    // since 35 is the last slot that has a one-character label, "Z".
    EXPECT_EQ(doc.TranslationNounBuffer[35], CString(u"Anoun34"));
    // The previous sentence stops at its own capacity, with its warning.
    Load(2);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(utils.LoadPreviousSentence(RuthBook, 1, 2, 0, BibleText, &doc), CQM1Doc::MaxPreviousVerseTokens);
    EXPECT_EQ(script.Messages().size(), 2u);

    // More unactivated complex concepts than the list holds: the rest are
    // not listed.
    doc.SetMappingField(1, doc.ToVisibleConceptIndex(1, Row(1, u"woman")), 1, u"00000");
    std::string annotated = Rec("{", ClauseTag());
    for (int i = 0; i < 30; ++i)
        annotated += NounRecords("son/Awoman");
    UseVerses({annotated + Rec(".", ".-", ".") + Rec("}")});
    Load(1);
    // Thirty annotated nouns are not activated, but the count stops at 25, so it can still be used
    // as the length of the list.
    EXPECT_EQ(utils.UnactivatedCount, 25);

    // No insertion past the end: a full verse keeps its marked clause.
    int count = 0;
    // Leaves room for exactly four more tokens, "{", "[", "]" and "}", so the verse fills the
    // arrays to the last slot.
    for (; count < CQM1Doc::MaxVerseTokens - 4; ++count) {
        doc.TranslationSourceWords.SetAt(count, u"x");
        doc.TranslationFeatures.SetAt(count, u"");
    }
    doc.TranslationSourceWords.SetAt(count, u"{");
    doc.TranslationFeatures.SetAt(count++, Clause({}));
    doc.TranslationSourceWords.SetAt(count, u"[");
    doc.TranslationFeatures.SetAt(count++, Clause({{13, 'p'}}));
    doc.TranslationSourceWords.SetAt(count, u"]");
    doc.TranslationFeatures.SetAt(count++, u"");
    doc.TranslationSourceWords.SetAt(count, u"}");
    doc.TranslationFeatures.SetAt(count++, u"");
    CTesselUtils fresh;
    script.AnswerMessageBox(IDOK);
    // Moving the clause out would need one more slot for its added period. As there is none, the
    // rewrite warns and returns the verse with its count unchanged.
    EXPECT_EQ(fresh.ShortenSentences(u"111111100110110000", count, &doc), CQM1Doc::MaxVerseTokens);
    // The "[" was put at the third slot from the end and must still be there, which proves that
    // the clause was not moved.
    EXPECT_EQ(doc.TranslationSourceWords[CQM1Doc::MaxVerseTokens - 3], CString(u"["));
}

TEST_F(Tessel, MissingFeaturesWarnPerShortWordAndOncePerVerseInABatch)
{
    const std::string shortNoun = Rec("(", NounPhrase) + Rec("famine", "N-1A1SDAnK3NN....") + Rec(")");
    UseVerses({Rec("{", ClauseTag()) + shortNoun + shortNoun + Rec(".", ".-", ".") + Rec("}")});
    // 15 letters after "N-" and the entry's three target codes: short of 19.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    Load(1);
    // Two short nouns, two boxes: outside a batch the warning comes once for each word.
    ASSERT_EQ(script.Messages().size(), 2u);
    for (const CString& text : script.MessageTexts())
        EXPECT_EQ(text.Left(53), CString(u"Warning: Some features are missing for a word in this"));
    {
        // While this object lives, messages are gathered in it and no box is shown, which is why
        // the script's count is still 2 afterwards. Three loads with two short nouns each give 3
        // messages, one per load.
        CCollectedMessages batch;
        for (int verse = 0; verse < 3; ++verse)
            Load(1);
        EXPECT_EQ(batch.Messages().size(), 3u);
    }
    EXPECT_EQ(script.Messages().size(), 2u);
    // With this project flag on, the same verse loads without the warning; no answer is prepared
    // for the last load.
    SetProjectFlag(u"ArchivedSourceDBs", TRUE);
    Load(1);
    EXPECT_EQ(script.Messages().size(), 2u);
}

}  // namespace

namespace {

TEST_F(Tessel, ExamplesTargetEntriesAndTheWordsOfAVerse)
{
    // The person's own example 3 of the project, loaded as the grammar
    // introduction's "My Examples".
    const CString example = CString::FromUtf8(Sentence("son", "die") + "~|Ason|");
    // The last argument tells the two texts of an example apart: FALSE stores the analysis, TRUE
    // the plain sentence. Both go under number 3, and each is read back by its own method below.
    ASSERT_TRUE(doc.SaveMyExample(u"English", 3, example, FALSE));
    ASSERT_TRUE(doc.SaveMyExample(u"English", 3, u"The son died.", TRUE));
    EXPECT_EQ(Tokens(utils.LoadVerseFromDocumentText(u"English", 3, &doc, FALSE, FALSE, FALSE)),
              (Words{u"{", u"(", u"son", u")", u"(", u"die", u")", u".", u"}"}));
    EXPECT_EQ(doc.TranslationNounBuffer[1], CString(u"Ason"));
    // Example 4 was not saved, so there is nothing to load and the count is 0.
    EXPECT_EQ(utils.LoadVerseFromDocumentText(u"English", 4, &doc, FALSE, FALSE, FALSE), 0);
    EXPECT_EQ(utils.GetVerseText(u"English", 3, &doc), CString(u"The son died."));

    // The English text's words are its stored plain text.
    CString plain;
    doc.GetSourceVerse(plain, RuthBook, 1, 3, BibleText, TRUE);
    EXPECT_EQ(utils.GetVerseWords(RuthBook, 1, 3, BibleText, &doc), plain);

    // Target entries by position: glosses lose two leading blanks, a missing
    // entry has a "-" per target feature, stems are found with constituents.
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    nouns.Glosses.SetAt(0, u"  first noun");
    EXPECT_EQ(utils.GetTargetGloss(1, 0, &doc), CString(u"first noun"));
    // Position -1 is the value for a word without an entry; the gloss is then empty, and so it is
    // for category 101, which has no target lexicon entries to show.
    EXPECT_EQ(utils.GetTargetGloss(1, -1, &doc), CString());
    EXPECT_EQ(utils.GetTargetGloss(101, 0, &doc), CString());
    EXPECT_EQ(utils.GetTargetFeatureLetters(1, -1, &doc), CString(u'-', doc.GetFeatureCount(1, TRUE, CString())));
    EXPECT_EQ(utils.GetTargetFeatureLetters(1, 0, &doc), nouns.Features[0]);
    const CString stem = CTargetLexicon::StemOf(nouns.Roots[0]);
    nouns.Constituents.SetAt(0, u"of[Of]");
    // Once an entry has constituents, the search text must be the stem, a blank and the
    // constituents. The bare stem no longer matches, and an empty text gives -1.
    EXPECT_EQ(utils.FindTargetStem(stem + u" of[Of]", 1, &doc), 0);
    EXPECT_EQ(utils.FindTargetStem(stem, 1, &doc), -1);
    EXPECT_EQ(utils.FindTargetStem(u"", 1, &doc), -1);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
