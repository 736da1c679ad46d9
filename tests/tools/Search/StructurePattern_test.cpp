/*
 * Drives CStructurePattern directly, without its dialog, and pins down how a search structure is
 * edited, checked and turned into text. A pattern is a row of tokens in parallel arrays (word,
 * label, nominal index, mark), so the tests compare it as one line from Tokens and read the arrays
 * where that line says nothing. Edits act at SelectedToken, and brackets also depend on EditMode,
 * so both are set before such a call. Refusals show message boxes, whose answers a CTestScript is
 * given before the edit is tried.
 */
#include "tools/Search/StructurePattern.h"

#include <gtest/gtest.h>

#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

// The tokens as "word label" pairs joined by blanks, for short comparisons.
CString Tokens(const CStructurePattern& p)
{
    // A token without a label keeps its slash, so a new pattern reads "{/c- }/".
    CString text;
    for (int i = 0; i < p.TokenCount; ++i)
        text += (i ? CString(u" ") : CString()) + p.PatternWords.GetAt(i) + u"/" + p.PatternLabels.GetAt(i);
    return text;
}

TEST(StructurePatternTest, BracketButtonsAlternateAndKeepNominalIndicesWithTheirNouns)
{
    CStructurePattern p;
    EXPECT_EQ(Tokens(p), u"{/c- }/");
    p.InsertStructureWord(u"Adog", 1);
    EXPECT_EQ(p.SelectedToken, 1);
    ASSERT_TRUE(p.SetNominalIndex(3));
    // Object Phrase: "(" before the noun, then ")" after it, then "(" again.
    p.EditMode = CStructurePattern::ObjectPhraseOpen;
    // The noun stands at 1, so "(" goes in at 1 and pushes it to 2. Token 3 is then the "}", and
    // the ")" put before it lands right after the noun. The nominal index must shift with the
    // noun's word and label.
    p.ApplySimpleMode();
    EXPECT_EQ(p.EditMode, CStructurePattern::ObjectPhraseClose);
    p.SelectedToken = 3;
    p.ApplySimpleMode();
    EXPECT_EQ(p.EditMode, CStructurePattern::ObjectPhraseOpen);
    EXPECT_EQ(Tokens(p), u"{/c- (/n- Adog/N- )/ }/");
    EXPECT_EQ(p.NominalIndices[2], 3);
    p.EditMode = CStructurePattern::SubordinateOpen;
    p.SelectedToken = 1;
    p.ApplySimpleMode();
    EXPECT_EQ(Tokens(p), u"{/c- [/c- (/n- Adog/N- )/ }/");
    EXPECT_EQ(p.NominalIndices[3], 3);

    EXPECT_EQ(p.BuildSearchStructureText(), u"{~|c-\r\n[~|c-\r\n(~|n-\r\nAdog~|N-\r\n)~|\r\n}~|\r\n");
    // Only nouns contribute a digit; brackets add nothing, so a pattern without nouns gives an
    // empty text.
    EXPECT_EQ(p.BuildNominalIndexText(), u"3");

    // Main Proposition appends "{" "}".
    CStructurePattern q;
    q.AddMainProposition();
    EXPECT_EQ(Tokens(q), u"{/c- }/ {/c- }/");
    EXPECT_EQ(q.BuildNominalIndexText(), u"");
}

TEST(StructurePatternTest, RefusedEditsSayWhyAndChangeNothing)
{
    CTestScript person;
    CStructurePattern p;
    p.InsertStructureWord(u"Arun", 2);
    const CString before = Tokens(p);

    const CString nouns = u"You can only set indices for Nouns.  Please click on a Noun in the input structure.";
    person.AnswerMessageBox(nouns, IDOK);
    // The inserted word is selected, and category 2 made it a verb, so the index is refused.
    EXPECT_FALSE(p.SetNominalIndex(2));

    const CString only = u"If you want to delete this word, please use the normal deletion method.";
    person.AnswerMessageBox(only, IDOK);
    p.ToggleAlternative(u"Arun");

    p.SelectedToken = 0;
    p.EditMode = CStructurePattern::PutBackMode;
    const CString reinsert =
        u"Please select the constituent inside this clause before which you want to reinsert this constituent.";
    person.AnswerMessageBox(reinsert, IDOK);
    p.ApplySimpleMode();
    // The refusal keeps the put-back mode, so the next click can still name a place.
    EXPECT_EQ(p.EditMode, CStructurePattern::PutBackMode);

    p.SelectedToken = -1;
    const CString select = u"You must select a word before you can delete it.";
    person.AnswerMessageBox(select, IDOK);
    p.DeleteStructureWord();
    EXPECT_EQ(Tokens(p), before);
    EXPECT_EQ(person.MessageTexts(), (std::vector<CString>{nouns, only, reinsert, select}));
}

TEST(StructurePatternTest, AlternativesNotPresentMoveAndDelete)
{
    CStructurePattern p;
    p.SelectedToken = 1;
    p.InsertStructureWord(u"Adog", 1);
    p.ToggleNotPresent();
    p.ToggleAlternative(u"Bcat");
    p.ToggleAlternative(u"Aman");
    EXPECT_EQ(p.PatternWords.GetAt(1), u"*Adog,Bcat,Aman");
    p.ToggleAlternative(u"Bcat");
    // Taking out the middle alternative removes one comma with it, and the single "*" in front
    // stands for the whole list.
    EXPECT_EQ(p.PatternWords.GetAt(1), u"*Adog,Aman");
    p.ToggleNotPresent();
    EXPECT_EQ(p.PatternWords.GetAt(1), u"Adog,Aman");

    // Not Present on "[" runs to the first "]", nested or not; again undoes it.
    CStructurePattern n;
    // Selecting the last token each time puts every new token just before the closing "}", so the
    // list is built in reading order.
    for (const char16_t* w : {u"[", u"[", u"Aa", u"]", u"Ab", u"]"}) {
        n.SelectedToken = n.TokenCount - 1;
        if (CString(w) == u"Aa" || CString(w) == u"Ab")
            n.InsertStructureWord(w, 1);
        else {
            n.EditMode = CString(w) == u"[" ? CStructurePattern::SubordinateOpen : CStructurePattern::SubordinateClose;
            n.InsertBracket();
        }
    }
    EXPECT_EQ(Tokens(n), u"{/c- [/c- [/c- Aa/N- ]/ Ab/N- ]/ }/");
    n.SelectedToken = 1;
    n.ToggleNotPresent();
    // The run from token 1 ends at the "]" at 4, so "Ab" and the outer "]" stay unmarked.
    EXPECT_EQ(Tokens(n), u"{/c- *[/c- *[/c- *Aa/N- *]/ Ab/N- ]/ }/");
    n.ToggleNotPresent();
    EXPECT_EQ(Tokens(n), u"{/c- [/c- [/c- Aa/N- ]/ Ab/N- ]/ }/");

    // Move takes the token out; Insert puts it back before the clicked one.
    n.SelectedToken = 5;
    // The index is set by hand on "Ab" to show that moving the token from 5 to 2 carries it along.
    n.NominalIndices[5] = 4;
    n.EditMode = CStructurePattern::MoveMode;
    n.ApplySimpleMode();
    EXPECT_EQ(n.EditMode, CStructurePattern::PutBackMode);
    n.SelectedToken = 2;
    n.ApplySimpleMode();
    EXPECT_EQ(Tokens(n), u"{/c- [/c- Ab/N- [/c- Aa/N- ]/ ]/ }/");
    EXPECT_EQ(n.NominalIndices[2], 4);
    // One digit for each noun in token order: 4 for "Ab", 0 for "Aa", which has no index.
    EXPECT_EQ(n.BuildNominalIndexText(), u"40");

    // Deleting the last token leaves the new last one selected.
    n.SelectedToken = n.TokenCount - 1;
    n.DeleteStructureWord();
    EXPECT_EQ(n.SelectedToken, n.TokenCount - 1);
    EXPECT_EQ(n.TokenMarks[n.SelectedToken], 2);
}

TEST(StructurePatternTest, TheStructureHoldsAtMost250Tokens)
{
    CTestScript person;
    CStructurePattern p;
    p.SelectedToken = -1;
    for (int i = p.TokenCount; i < CStructurePattern::Capacity; ++i)
        ASSERT_TRUE(p.InsertStructureWord(u".", 1));
    const CString full = u"The structure can't hold more than 250 words.  Delete a word before you add another one.";
    // One answer more than the three refusals expected, so a put-back that is wrongly refused
    // shows up in the message count at the end.
    for (int i = 0; i < 4; ++i)
        person.AnswerMessageBox(full, IDOK);
    EXPECT_FALSE(p.InsertStructureWord(u".", 1));
    EXPECT_FALSE(p.AddMainProposition());
    p.SelectedToken = 3;
    p.EditMode = CStructurePattern::EventPhraseOpen;
    EXPECT_FALSE(p.InsertBracket());
    p.EditMode = CStructurePattern::MoveMode;
    p.ApplySimpleMode();
    // Taking a token out leaves 249, so putting it back reaches 250 without passing the limit.
    p.ApplySimpleMode();  // put back fits again
    EXPECT_EQ(p.TokenCount, CStructurePattern::Capacity);
    EXPECT_EQ(person.MessageTexts().size(), 3u);
}

TEST(StructurePatternTest, ValidationBeforeASearch)
{
    const CString notPresent101 =
        u"Because you're searching for a Noun Phrase, the first Noun Phrase in the structure cannot be tagged as "
        u"'Optional' or 'Not Present'.  Please reconfigure the structure so that the first Noun Phrase is always "
        u"present.";
    const CString notPresent1 =
        u"Because you're searching for a Noun, the first Noun in the structure cannot be tagged as 'Optional' or "
        u"'Not Present'.  Please reconfigure the structure so that the first Noun is always present.";
    const CString firstMain =
        u"Because you're searching for a Noun, there must be a Noun in the first main proposition.  Please "
        u"reconfigure the structure so that there's a Noun in the first proposition.";
    const CString none101 = u"Before you can start your search, you must enter at least one Noun Phrase into the "
                            u"structure.";
    // The first noun or phrase of the searched category decides: "*Adog" followed by a plain
    // "Acat" is still refused. The messages are pointers into the strings above, which must
    // therefore outlive the table.
    const struct {
        std::vector<std::pair<const char16_t*, const char16_t*>> tokens;
        int category;
        const char16_t* message;  // nullptr: the search may start
    } cases[] = {
        {{{u"{", u"c-"}, {u"Adog", u"N-"}, {u"}", u""}}, 1, nullptr},
        {{{u"{", u"c-"}, {u"Arun", u"V-"}, {u"}", u""}}, 101, none101.GetString()},
        // Every Not Present form the editor writes, and the Optional mark.
        {{{u"{", u"c-"}, {u"*Adog", u"N-"}, {u"Acat", u"N-"}, {u"}", u""}}, 1, notPresent1.GetString()},
        {{{u"{", u"c-"}, {u"*.", u"N-"}, {u"}", u""}}, 1, notPresent1.GetString()},
        {{{u"{", u"c-"}, {u"&Adog", u"N-"}, {u"}", u""}}, 1, notPresent1.GetString()},
        {{{u"{", u"c-"}, {u"*(", u"n-"}, {u"*)", u""}, {u"(", u"n-"}, {u")", u""}, {u"}", u""}}, 101,
            notPresent101.GetString()},
        {{{u"{", u"c-"}, {u"}", u""}, {u"{", u"c-"}, {u"Adog", u"N-"}, {u"}", u""}}, 1, firstMain.GetString()},
    };
    for (const auto& c : cases) {
        CTestScript person;
        CStructurePattern p;
        // Drops the default "{" and "}", since each case brings its own brackets.
        p.TokenCount = 0;
        for (const auto& [word, label] : c.tokens) {
            p.PatternWords.SetAt(p.TokenCount, word);
            // The count rises only with the label, so word and label land in the same slot.
            p.PatternLabels.SetAt(p.TokenCount++, label);
        }
        if (c.message)
            person.AnswerMessageBox(c.message, IDOK);
        EXPECT_EQ(p.ValidateSearchStructure(c.category), c.message == nullptr) << Tokens(p).ToUtf8();
    }
}

TEST(StructurePatternTest, TriggerWordAndProblemTextsEntry)
{
    CStructurePattern p;
    p.InsertStructureWord(u"Bcat,Adog", 1);
    // Asked for the first alternative, it returns the whole list; asked for a later one, just that
    // concept.
    EXPECT_EQ(p.TriggerWord(u"Bcat"), u"Bcat,Adog");
    EXPECT_EQ(p.TriggerWord(u"Adog"), u"Adog");
    EXPECT_EQ(p.TriggerWord(u""), u"");
    // Book 8, chapter 1, verse 3 is written twice, as start and end of a one-verse range; a fixed
    // 1 and the last argument follow.
    EXPECT_EQ(CStructurePattern::ProblemTextsEntry(4, 8, 1, 3, 2), u"4^8^1^3^8^1^3^1^2|");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
