/*
 * Checks the rule engine's position finders and its record of words already found. Small
 * structures and verses are put into the engine, then its searches are asked for an element or
 * word index, with -1 standing for no answer. The found-word tests work on FoundInputConstituents
 * and its temporary twin, lists of positions that IsWordAlreadyFound reads either directly or
 * through marks switched on by KeepFoundMarks. Two helpers ask the same questions both ways, so
 * that marks and records can be compared after each write. The last tests add a recording window
 * to see the steps and highlights the engine sends out.
 */
#include "generator/ExecuteRules.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Fills the input words from element 0 and sets the count to match. Entries past the count keep
// what they held, so InputElementCount is what bounds the structure. The input-side searches need
// no verse or document.
void SetElements(CExecuteRules& engine, std::initializer_list<const char16_t*> words)
{
    int k = 0;
    for (const char16_t* w : words)
        engine.InputSourceWords[k++] = w;
    engine.InputElementCount = k;
}

TEST(Locators, StructureBracketsAreFoundAroundAnElement)
{
    CExecuteRules engine;
    //                  0     1     2      3     4     5     6      7     8     9      10
    SetElements(engine, {u"{", u"(", u"Aa", u")", u"[", u"(", u"Ab", u")", u"]", u"Ac", u"}"});
    EXPECT_EQ(engine.FindEnclosingPhraseOpen(1, TRUE), 1);  // a "(" is its own
    EXPECT_EQ(engine.FindEnclosingPhraseOpen(2, TRUE), 1);
    // Element 9 stands after both closed phrases, 1 to 3 and 5 to 7, so neither of them encloses
    // it.
    EXPECT_EQ(engine.FindEnclosingPhraseOpen(9, TRUE), -1);
    EXPECT_EQ(engine.FindEnclosingPhraseOpen(6, TRUE), 5);
    EXPECT_EQ(engine.FindEnclosingClauseOpen(9, TRUE), -1);  // only the "{" at element 0
    EXPECT_EQ(engine.FindEnclosingClauseOpen(6, TRUE), 4);
    // The end of a phrase can be asked from its own "(" or from a word inside it; elements 1 and 2
    // both give the ")" at 3.
    EXPECT_EQ(engine.FindInputPhraseEnd(1, TRUE), 3);
    EXPECT_EQ(engine.FindInputPhraseEnd(2, TRUE), 3);
    EXPECT_EQ(engine.FindInputPhraseEnd(9, TRUE), -1);
    EXPECT_EQ(engine.FindInputClauseEnd(4, TRUE), 8);
    EXPECT_EQ(engine.FindInputClauseEnd(6, TRUE), 8);
    // From element 2 the "]" at 8 is not taken for the close; the answer is the "}" at 10. Asked
    // from 10 itself there is no answer, so the element given is not counted.
    EXPECT_EQ(engine.FindClauseCloseElement(2, TRUE), 10);
    EXPECT_EQ(engine.FindClauseCloseElement(10, TRUE), -1);

    int first = 0, last = 0;
    CString path;
    // The path names the brackets open around element 6 from the inside out, "(" at 5 and then "["
    // at 4. The "{" at 0 is left out.
    engine.GetOutermostEnclosingPhrase(6, first, last, path);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 7);
    EXPECT_EQ(path, CString(u"(["));
    engine.GetOutermostEnclosingClause(6, first, last, path);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 8);
    // With no enclosing clause both bounds become -1 and the path is emptied, so nothing from the
    // call before survives in the output arguments.
    engine.GetOutermostEnclosingClause(9, first, last, path);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
    EXPECT_TRUE(path.IsEmpty());

    // On the output side a copied entry stands for the input element it copies.
    engine.OutputSourceWords[0] = u"Aa";
    // Input element 3 holds ")", so this output entry counts as a closing bracket.
    engine.OutputSourceWords[1] = u"Copy3";
    engine.OutputSourceWords[2] = u"Ax";
    engine.OutputEntryCount = 3;
    EXPECT_EQ(engine.FindEnclosingPhraseOpen(2, FALSE), -1);
    engine.OutputSourceWords[0] = u"(";
    EXPECT_EQ(engine.FindEnclosingPhraseOpen(2, FALSE), -1);  // closed by the copied ")"
    EXPECT_EQ(engine.FindEnclosingPhraseOpen(0, FALSE), 0);
}

TEST(Locators, VerseLocatorsKeepToTheClauseAndItsEmbedding)
{
    CQM1Doc doc;
    CExecuteRules engine;
    //                0       1       2       3       4       5       6       7       8       9       10      11
    LoadVerse(doc, engine, {{u"{"}, {u"w"}, {u"["}, {u"("}, {u"x"}, {u")"}, {u"]"}, {u"("}, {u"y"}, {u")"}, {u"}"},
                            {u"{"}, {u"("}});
    // The search passes the embedded "[" at 2 and the "}" at 10 and takes the second "{" at 11.
    EXPECT_EQ(engine.FindNextClauseOpen(1), 11);
    EXPECT_EQ(engine.FindNextClauseOpen(12), -1);
    EXPECT_EQ(engine.FindNextPhraseStart(1), 7);  // the embedded clause is not entered
    EXPECT_EQ(engine.FindNextPhraseStart(8), -1); // stops at the "}"
    EXPECT_EQ(engine.FindNextEmbeddedClauseStart(0), 2);
    EXPECT_EQ(engine.FindNextEmbeddedClauseStart(3), -1);
    EXPECT_EQ(engine.FindNextUnembeddedWord(0), 0);
    // From 2 on no word is left outside a bracket pair: x is in the embedded clause, y in the
    // phrase from 7 to 9, and then the clause ends.
    EXPECT_EQ(engine.FindNextUnembeddedWord(2), -1);
    EXPECT_EQ(engine.FindEmbeddedClauseEnd(2, engine.WordCount), 6);
    // The second argument bounds the search. The "]" is at 6, so a limit of 5 stops short of it.
    EXPECT_EQ(engine.FindEmbeddedClauseEnd(2, 5), -1);

    // With clausal embedding ignored the search goes into the "[" and meets the "(" at 3 before
    // the one at 7.
    engine.IgnoreClausalEmbedding = TRUE;
    EXPECT_EQ(engine.FindNextPhraseStart(1), 3);
    // The clausal switch is still on, so x at 4, which is inside both a clause and a phrase, is
    // accepted where it stands.
    engine.IgnorePhrasalEmbedding = TRUE;
    EXPECT_EQ(engine.FindNextUnembeddedWord(1), 1);
    EXPECT_EQ(engine.FindNextUnembeddedWord(4), 4);
}

// An item counts when its whole text matches and a comma follows. "112," does not hold 12, because
// a match has to begin where an item begins; "4,12" does not hold it either, because its last item
// is not closed. This is also why a bare entry such as "4" in a found record does not make word 4
// found.
TEST(Locators, APositionListHoldsOnlyWholeItemsEndedByTheirComma)
{
    struct Case {
        const char16_t* List;
        int Position;
        bool Holds;
    } cases[] = {
        {u"3,12,", 12, true},  {u"3,12,", 3, true},   {u"3,12,", 2, false}, {u"112,", 12, false},
        {u"12", 12, false},    {u"4,12", 12, false},  {u"", 0, false},      {u",0,", 0, true},
        {u"-1,5,", -1, true},  {u"-1,5,", 1, false},  {u"1,", -1, false},   {u"0,", 0, true},
        {u"499,", 499, true},  {u"49,", 499, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CExecuteRules::ListHoldsPosition(c.List, c.Position) != FALSE, c.Holds)
            << CString(c.List).ToUtf8() << " " << c.Position;
}

TEST(Locators, FoundWordsAndTheFoundRegion)
{
    CQM1Doc doc;
    CExecuteRules engine;
    //                0       1       2       3       4       5       6       7
    LoadVerse(doc, engine, {{u"{"}, {u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"e"}, {u"f"}, {u"}"}});
    // Three elements bring records 0 to 2 of both arrays into play; text in a later record would
    // not be read.
    engine.InputElementCount = 3;
    engine.FoundInputConstituents[0] = u"3,12,";
    engine.FoundInputConstituents[1] = u"4";  // the matcher's own bare entry
    engine.TemporaryFoundInputConstituents[2] = u"2,";
    EXPECT_TRUE(engine.IsWordAlreadyFound(12));
    EXPECT_TRUE(engine.IsWordAlreadyFound(3));
    EXPECT_TRUE(engine.IsWordAlreadyFound(2));
    EXPECT_FALSE(engine.IsWordAlreadyFound(4));
    EXPECT_FALSE(engine.IsWordAlreadyFound(1));

    engine.CurrentPosition = 4;
    // Found words 3 and 2 extend the region to the left of the current position 4. The 12 in
    // record 0 lies past the eight words of this verse and does not move the right edge.
    EXPECT_EQ(engine.GetFoundRegionEdge(TRUE), 2);
    EXPECT_EQ(engine.GetFoundRegionEdge(FALSE), 4);  // nothing found after it

    // Adjacent candidates: the nearest word left of the found region, and
    // right of the start.
    EXPECT_EQ(engine.FindAdjacentCandidate(3, TRUE, 2), 1);
    EXPECT_EQ(engine.FindAdjacentCandidate(5, FALSE, 2), 5);
    // Word 5 is now found as well, so the search to the right steps over it to 6.
    engine.FoundInputConstituents[1] = u"5,";
    EXPECT_EQ(engine.FindAdjacentCandidate(5, FALSE, 2), 6);
}

// What the records themselves say of every position, marks or not.
std::vector<bool> FoundByScan(CExecuteRules& engine)
{
    const int kept = engine.FoundMarkElements;
    // With FoundMarkElements at -1, IsWordAlreadyFound reads the records themselves. The kept
    // value has to go back afterwards, or later comparisons would set the records against
    // themselves.
    engine.FoundMarkElements = -1;
    std::vector<bool> found;
    // The range runs from -1 to WordCount, so one position outside the verse on each side is
    // compared too.
    for (int p = -1; p <= engine.WordCount; ++p)
        found.push_back(engine.IsWordAlreadyFound(p) != FALSE);
    engine.FoundMarkElements = kept;
    return found;
}

// Asks the same questions with the mark state left alone. The marks answer only while
// FoundMarkElements equals the number of input elements.
std::vector<bool> FoundByMarks(CExecuteRules& engine)
{
    std::vector<bool> found;
    for (int p = -1; p <= engine.WordCount; ++p)
        found.push_back(engine.IsWordAlreadyFound(p) != FALSE);
    return found;
}

// The steps share one engine and nothing is reset between them, so each starts from the text the
// earlier ones left and their order matters.
TEST(Locators, FoundMarksAnswerAsTheRecordsDoThroughEveryWriter)
{
    CQM1Doc doc;
    CExecuteRules engine;
    LoadVerse(doc, engine,
              {{u"{"}, {u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"e"}, {u"f"}, {u"g"}, {u"h"}, {u"i"}, {u"j"}, {u"k"},
               {u"l"}, {u"}"}});
    // Only records 0 to 3 belong to the structure. A later step writes position 4 into record 5,
    // which must not make word 4 found.
    engine.InputElementCount = 4;
    engine.FoundEntriesInUse = 6;
    engine.KeepFoundMarks();
    // The marks must be in use from here on, or both helpers would read the records and the
    // comparison would show nothing.
    ASSERT_EQ(engine.FoundMarkElements, 4);
    CStringArray& found = engine.FoundInputConstituents;
    CStringArray& temporary = engine.TemporaryFoundInputConstituents;
    struct Step {
        const char* What;
        std::function<void()> Write;
    };
    const Step steps[] = {
        {"appended", [&] { engine.AppendFoundPosition(temporary[1], 1, 3); }},
        {"appended again", [&] { engine.AppendFoundPosition(temporary[1], 1, 10); }},
        {"a bare entry", [&] { engine.AddToFoundRecord(found[0], 0, u"1"); }},
        {"run on from a bare entry", [&] { engine.AppendFoundPosition(found[0], 0, 2); }},  // "12,"
        {"joined", [&] { engine.JoinFoundRecord(found[1], temporary[1], 1); }},
        {"joined onto a bare entry",
         [&] {
             // The bare "7" runs into the 3 that opens the joined text and becomes 73, which is
             // past the 14 words of the verse; 7 itself is not held.
             engine.AddToFoundRecord(temporary[2], 2, u"7");
             engine.JoinFoundRecord(temporary[2], found[1], 2);  // "73,10,"
         }},
        {"beyond the structure", [&] { engine.AppendFoundPosition(found[5], 5, 4); }},
        {"emptied", [&] { engine.EmptyFoundRecord(temporary[2], 2); }},
        {"the temporary records forgotten",
         [&] {
             engine.AppendFoundPosition(temporary[3], 3, 6);
             engine.ForgetTemporaryFoundItems();
             temporary[3].Empty();
         }},
        {"held twice, emptied once",
         [&] {
             // Position 9 is in two records at once. Emptying one must leave it found through the
             // other, so a mark may not simply be cleared at the first removal.
             engine.AppendFoundPosition(temporary[0], 0, 9);
             engine.AppendFoundPosition(found[3], 3, 9);
             engine.EmptyFoundRecord(temporary[0], 0);
         }},
        {"a position run on digit by digit, then closed",
         [&] {
             // While the digits are open, "9,1" and "9,11" hold only 9. Position 11 becomes found
             // with the comma, and position 1 at no point.
             engine.AddToFoundRecord(found[3], 3, u"1");  // "9,1"
             engine.AddToFoundRecord(found[3], 3, u"1");  // "9,11"
             engine.AddToFoundRecord(found[3], 3, u",");  // "9,11,"
         }},
        {"odd items", [&] { engine.AddToFoundRecord(found[2], 2, u"07,0,x,-5,11"); }},
        {"a negative position", [&] { engine.AppendFoundPosition(found[1], 1, -1); }},
    };
    for (const Step& step : steps) {
        step.Write();
        EXPECT_EQ(FoundByMarks(engine), FoundByScan(engine)) << step.What;
    }
    // 12 comes from record 0, where "1" and "2," ran together, 9 from record 3 after its twin was
    // emptied, and 0 from the odd list. 7 stays unfound because "07" is not read as 7.
    EXPECT_TRUE(engine.IsWordAlreadyFound(12));
    EXPECT_TRUE(engine.IsWordAlreadyFound(9));
    EXPECT_TRUE(engine.IsWordAlreadyFound(11));
    EXPECT_TRUE(engine.IsWordAlreadyFound(0));
    EXPECT_FALSE(engine.IsWordAlreadyFound(3));
    EXPECT_FALSE(engine.IsWordAlreadyFound(7));
    EXPECT_FALSE(engine.IsWordAlreadyFound(4));
    EXPECT_TRUE(engine.IsWordAlreadyFound(-1));
}

TEST(Locators, FoundMarksAreKeptOnlyFromEmptyRecords)
{
    CQM1Doc doc;
    CExecuteRules engine;
    LoadVerse(doc, engine, {{u"{"}, {u"a"}, {u"b"}, {u"c"}, {u"}"}});
    engine.InputElementCount = 3;
    engine.TemporaryFoundInputConstituents[2] = u"2,";
    // Temporary record 2 already holds text, so no marks are kept and FoundMarkElements is -1. The
    // questions below then go to the records, which give both the old 2 and the appended 3.
    engine.KeepFoundMarks();
    EXPECT_EQ(engine.FoundMarkElements, -1);
    engine.AppendFoundPosition(engine.FoundInputConstituents[0], 0, 3);
    EXPECT_TRUE(engine.IsWordAlreadyFound(2));
    EXPECT_TRUE(engine.IsWordAlreadyFound(3));

    // Kept, then a structure of another length reads the records again.
    engine.TemporaryFoundInputConstituents[2].Empty();
    engine.FoundInputConstituents[0].Empty();
    engine.KeepFoundMarks();
    ASSERT_EQ(engine.FoundMarkElements, 3);
    // This write goes past the methods that update marks. Once the count becomes 4 it differs from
    // the 3 the marks were kept for, so the records are read and position 1 is found.
    engine.FoundInputConstituents[3] = u"1,";
    engine.InputElementCount = 4;
    EXPECT_TRUE(engine.IsWordAlreadyFound(1));
}

TEST(Locators, AdjacentPhrasesAndQuotationBoundaries)
{
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
    engine.Window = &window;
    //                0       1       2       3       4       5       6       7       8                9
    LoadVerse(doc, engine, {{u"{"}, {u"("}, {u"a"}, {u")"}, {u"v"}, {u"("}, {u"b"}, {u")"}, {u"-QuoteBegin"}, {u"("},
                            {u"c"}, {u")"}, {u"}"}});
    engine.InputElementCount = 1;
    engine.FoundInputConstituents[0] = u"4,";
    // A phrase is given by its "(": going left from the ")" at 3 the answer is 1, not the word at
    // 2.
    EXPECT_EQ(engine.FindAdjacentCandidate(3, TRUE, 1), 1);
    EXPECT_EQ(engine.FindAdjacentCandidate(5, FALSE, 1), 5);
    // Before the rule type is changed below, the quotation word at 8 is passed over and the phrase
    // at 9 is taken.
    EXPECT_EQ(engine.FindAdjacentCandidate(8, FALSE, 1), 9);

    // Pronoun identification rules stop at a quotation boundary.
    engine.CurrentRuleType = 13;
    engine.StepMode = TRUE;
    window.AlwaysStep = true;
    EXPECT_EQ(engine.FindAdjacentCandidate(8, FALSE, 1), -1);
    ASSERT_EQ(window.Steps.size(), 1u);
    EXPECT_EQ(window.Steps[0].Message.Find(u"The word highlighted in violet is a quotation boundary."), 0);
    // No boundary lies between the start and this phrase, so the same rule type still gets its
    // candidate.
    EXPECT_EQ(engine.FindAdjacentCandidate(5, FALSE, 1), 5);
}

TEST(Locators, FoundConstituentsAreShownInRed)
{
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
    engine.Window = &window;
    LoadVerse(doc, engine, {{u"{"}, {u"a"}, {u"b"}, {u"c"}, {u"}"}});
    engine.CurrentPosition = 2;
    engine.InputElementCount = 2;
    engine.FoundInputConstituents[0] = u"1,";
    engine.TemporaryFoundInputConstituents[1] = u"3,-1,";
    engine.ShowFoundConstituents();
    // A call counts as red when it begins with HighlightWord and ends in " 1 1". The size test has
    // to come before the compare, since size() is unsigned and subtracting 4 from a shorter length
    // would wrap round.
    std::vector<std::string> red;
    for (const std::string& c : window.Calls)
        if (c.rfind("HighlightWord ", 0) == 0 && c.size() > 4 && c.compare(c.size() - 4, 4, " 1 1") == 0)
            red.push_back(c);
    ASSERT_EQ(red.size(), 3u) << ::testing::PrintToString(window.Calls);

    EXPECT_TRUE(engine.GetTargetEntryID(-1, u"N-").IsEmpty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
