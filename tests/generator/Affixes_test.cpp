/*
 * Checks the exact strings that CExecuteRules builds when it attaches an affix to a word and when
 * it later changes the affix or the stem. In these strings "+" joins the parts, "[...]" holds the
 * tag of the part before it and "$" starts an added word. AttachAffix writes this notation, and
 * ApplyAffixAndStemChange reads it back, finding the affix by its tag. The cases of a table run in
 * turn through one engine, so state left by one case could show in the next. The add-word test is
 * the one that needs a document, because its entries come from the target lexicon.
 */
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The fields before Expected stand in the order of AttachAffix's arguments, so a row reads like
// the call it makes.
struct AffixCase {
    const char16_t* Stem;
    int Kind;
    // As the tables use it: 0 puts the morpheme in front, 1 behind, 2 inside, 3 puts it in place
    // of the stem and 5 splits it around the stem. 4 adds a word and has a test of its own; 6
    // gives an empty result.
    int Modification;
    const char16_t* Morpheme;
    const char16_t* Tag;
    const char16_t* PlaceHolder;
    const char16_t* Expected;
};

// A suffix goes to the end of the first word, after a tag already there: "give up" with "s"
// becomes "give+s[3S] up". Without a tag a prefix is joined with no "+" ("mabata"), while a suffix
// keeps it ("bata+s").
TEST(AttachAffix, PrefixesSuffixesTranslationsAndCircumfixes)
{
    // In a morpheme such as "*10" a first digit of 1 copies the whole stem, and the second digit
    // picks what follows the copy: 0 nothing, 1 a hyphen, 2 a space. With a first digit of 0 the
    // second counts letters, so "*02" copies "ba" in front of "bata" but "ta" behind it. "*00" and
    // "*15" leave the stem as it was.
    const AffixCase cases[] = {
        // Only Simple and Table rules attach anything.
        {u"bata", 1, 0, u"ma", u"PL", u"", u""},
        {u"bata", 4, 1, u"s", u"PL", u"", u""},
        {u"", 0, 0, u"ma", u"PL", u"", u""},
        {u"", 0, 3, u"rumah", u"", u"", u"rumah"},
        {u"bata", 3, 3, u"rumah", u"X", u"", u"rumah"},
        {u"bata", 0, 0, u"ma", u"PL", u"", u"ma[PL]+bata"},
        {u"bata", 0, 0, u"ma", u"", u"", u"mabata"},
        {u"bata", 0, 0, u"", u"PL", u"", u"bata"},
        {u"bata", 0, 1, u"s", u"", u"", u"bata+s"},
        {u"give up", 0, 1, u"s", u"3S", u"", u"give+s[3S] up"},
        {u"give up", 0, 0, u"re", u"AGAIN", u"", u"re[AGAIN]+give up"},
        {u"the[DEF] big+dog", 0, 1, u"s", u"PL", u"", u"the[DEF]+s[PL] big+dog"},
        {u"bata", 0, 5, u"ka+an", u"NMLZ", u"", u"ka[NMLZ]+bata+an[NMLZ]"},
        {u"bata", 0, 5, u"ke-an", u"NMLZ", u"", u"ke[NMLZ]+bata+an[NMLZ]"},
        {u"bata", 0, 5, u"an", u"NMLZ", u"", u"[NMLZ]+bata+an[NMLZ]"},
        {u"bata", 0, 6, u"x", u"X", u"", u""},
        // Reduplication of prefixes and suffixes (a note stays with the copy).
        {u"bata", 0, 0, u"*10", u"RED", u"", u"bata[RED]+bata"},
        {u"bata", 0, 0, u"*02", u"RED", u"", u"ba[RED]+bata"},
        {u"bata", 0, 0, u"*11", u"RED", u"", u"bata-[RED]+bata"},
        {u"bata", 0, 0, u"*12", u"RED", u"", u"bata [RED]+bata"},
        {u"bata", 0, 0, u"*00", u"RED", u"", u"bata"},
        {u"bata", 0, 0, u"*15", u"RED", u"", u"bata"},
        {u"bata", 0, 0, u"*03 (many)", u"RED", u"", u"bat (many)[RED]+bata"},
        {u"ma[PL]+bata", 0, 1, u"*02", u"RED", u"", u"ma[PL]+bata+ta[RED]"},
        {u"bata", 0, 1, u"*11", u"RED", u"", u"bata+-bata[RED]"},
    };
    CExecuteRules engine;
    // The form written into a buffer that held an earlier word is the same.
    CString into(u"an earlier word[X]+s");
    for (const AffixCase& c : cases) {
        SCOPED_TRACE(CString(c.Stem).ToUtf8() + " / " + CString(c.Morpheme).ToUtf8());
        EXPECT_EQ(engine.AttachAffix(c.Stem, c.Kind, c.Modification, c.Morpheme, c.Tag, c.PlaceHolder),
                  CString(c.Expected));
        // The buffer is not emptied between cases, so the call has to replace the text of the case
        // before, also when the new result is empty.
        engine.AttachAffix(into, c.Stem, c.Kind, c.Modification, c.Morpheme, c.Tag, c.PlaceHolder);
        EXPECT_EQ(into, CString(c.Expected));
    }
}

TEST(AttachAffix, InfixesByCountedPositionAndByPlaceHolder)
{
    // A numeric place holder counts letters from the front, or from the end if negative, and stops
    // at the word's edge: 9 in "kata" means behind it. Tags and "+" are not counted, so 2 in
    // "k+ata" falls after the "a". For infixes the reduplication digits mean something else: in
    // "ka*ta", "*10" copies "ka", "*20" copies "ta", "*01" the last letter before the mark and
    // "*11" the first letter after it.
    const AffixCase cases[] = {
        {u"kata", 0, 2, u"um", u"AV", u"2", u"ka+um[AV]+ta"},
        {u"kata", 0, 2, u"um", u"AV", u"-1", u"kat+um[AV]+a"},
        {u"kata", 0, 2, u"um", u"AV", u"9", u"kata+um[AV]"},
        {u"kata", 0, 2, u"um", u"AV", u"-9", u"um[AV]+kata"},
        {u"ka[X]ta", 0, 2, u"um", u"AV", u"2", u"ka[X]+um[AV]+ta"},
        {u"k+ata", 0, 2, u"um", u"AV", u"2", u"k+a+um[AV]+ta"},
        {u"ka+ta", 0, 2, u"um", u"AV", u"-2", u"ka+um[AV]+ta"},
        {u"kata sini", 0, 2, u"um", u"AV", u"1", u"k+um[AV]+ata sini"},
        {u"kata", 0, 2, u"um", u"", u"2", u"kata"},
        {u"kata", 0, 2, u"um", u"AV", u"", u"kata"},
        {u"k*at*a", 0, 2, u"um", u"AV", u"*", u"k+um[AV]+at+um[AV]+a"},
        {u"*kata", 0, 2, u"um", u"AV", u"*", u"um[AV]+kata"},
        {u"kata*", 0, 2, u"um", u"AV", u"*", u"kata+um[AV]"},
        {u"katu", 0, 2, u"um", u"AV", u"*", u"katu"},
        // Reduplicated infixes: parts before and after the place holder.
        {u"ka*ta", 0, 2, u"*10", u"R", u"*", u"ka+ka[R]+ta"},
        {u"ka*ta", 0, 2, u"*11", u"R", u"*", u"ka+t[R]+ta"},
        {u"ka*ta", 0, 2, u"*20", u"R", u"*", u"ka+ta[R]+ta"},
        {u"ka*ta", 0, 2, u"*01", u"R", u"*", u"ka+a[R]+ta"},
        {u"kata", 0, 2, u"*10", u"R", u"*", u"kata"},
    };
    CExecuteRules engine;
    for (const AffixCase& c : cases) {
        SCOPED_TRACE(CString(c.Stem).ToUtf8() + " / " + CString(c.PlaceHolder).ToUtf8());
        EXPECT_EQ(engine.AttachAffix(c.Stem, c.Kind, c.Modification, c.Morpheme, c.Tag, c.PlaceHolder),
                  CString(c.Expected));
    }
}

TEST(AttachAffix, APlaceHolderInsideTheMorphemeOrTagIsReplacedOnceAndEnds)
{
    CExecuteRules engine;
    // The inserted morpheme and tag hold the place holder themselves: every
    // occurrence in the stem is replaced once, and the operation ends.
    EXPECT_EQ(engine.AttachAffix(u"kata", 0, 2, u"ma", u"AV", u"a"), CString(u"k+ma[AV]+t+ma[AV]"));
    EXPECT_EQ(engine.AttachAffix(u"k*ta", 0, 2, u"u*", u"*", u"*"), CString(u"k+u*[*]+ta"));
}

TEST(AttachAffix, AddWordLooksUpTheEntryAndBuildsItsLabel)
{
    CQM1Doc doc;
    doc.AllocateTargetLexicon();
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    // The wanted entry sits in the second slot with the ID 57, so neither taking the first entry
    // nor using the ID as an index would find it.
    nouns.Roots[0] = u"tree|trees|";
    nouns.EntryID[0] = u"12";
    nouns.Roots[1] = u"house|houses|";
    nouns.Constituents[1] = u"of wood";
    nouns.Features[1] = u"SN";
    nouns.EntryID[1] = u"57";
    nouns.Count = 2;
    CExecuteRules engine;
    engine.Document = &doc;

    // The entry is found by the number before the note "(house)". The new word is the first root
    // form plus the constituent "of wood". In the label the empty item of "A,,B," becomes a dot,
    // and the entry's own features "SN" follow: "A.B" and then "SN".
    EXPECT_EQ(engine.AttachAffix(u"go", 0, 4, u"57 (house)", u"Nouns^A,,B,", u""),
              CString(u"go$house of wood[N-100A.BSN]"));
    // No such entry, or a table that is none of the eight: an empty word.
    EXPECT_EQ(engine.AttachAffix(u"go", 0, 4, u"99", u"Nouns^A,", u""), CString(u"go$[N-100A]"));
    // An unknown table name still gives a label, with "?" in place of the category and without the
    // 100.
    EXPECT_EQ(engine.AttachAffix(u"go", 0, 4, u"57", u"Things^A,", u""), CString(u"go$[?-A]"));
    // Without "^" the morpheme and tag are used as they are.
    EXPECT_EQ(engine.AttachAffix(u"", 3, 4, u"too", u"ADD", u""), CString(u"$too[ADD]"));
}

// The last four inputs pair what is looked for with what replaces it, first for the affix and then
// for the stem next to it.
struct ChangeCase {
    const char16_t* Word;
    // 0 marks a prefix and 3 a suffix. 1 and 2 are both infixes and differ in the side that
    // changes: 1 works at the infix's end ("umx"), 2 at its start ("xum").
    int MorphemeType;
    int AffixChange;
    const char16_t* Tag;
    const char16_t* AffixIn;
    const char16_t* AffixOut;
    const char16_t* StemIn;
    const char16_t* StemOut;
    const char16_t* Expected;
};

TEST(AffixAndStemChange, AlphabeticChangesEpenthesisAndReduplication)
{
    // Letter changes fall where affix and stem meet: "k" to "ng" changes the end of the prefix
    // "mak", "k" to "g" the start of the suffix "ku", and "a" to "e" the last letter of "bata"
    // before a suffix. In a whole replacement "_" keeps the letter at its place, so "ma" with "_i"
    // gives "mi". A tag the word does not hold, as "SG" in the first case, leaves the word
    // unchanged.
    const ChangeCase cases[] = {
        {u"ma[PL]+bata", 0, 0, u"SG", u"", u"", u"", u"", u"ma[PL]+bata"},
        {u"ma[PL]+bata", 0, 0, u"PL", u"", u"", u"", u"", u"ma[PL]+bata"},
        {u"ma[PL]+bata", 0, 4, u"PL", u"", u"0", u"", u"", u"maa[PL]+bata"},
        {u"bata+ku[1S]", 3, 4, u"1S", u"", u"1", u"", u"", u"bata+kuku[1S]"},
        {u"bata+ku[1S]", 3, 4, u"1S", u"", u"^1^", u"", u"", u"bata+kuku[1S]"},
        {u"ma[PL]+bata", 0, 3, u"PL", u"", u"n", u"", u"", u"man[PL]+bata"},
        {u"bata+ku[1S]", 3, 3, u"1S", u"", u"n", u"", u"", u"bata+nku[1S]"},
        {u"ma[PL]+bata", 0, 2, u"PL", u"ma", u"pa", u"", u"", u"pa[PL]+bata"},
        {u"ma[PL]+bata", 0, 2, u"PL", u"ma", u"_i", u"", u"", u"mi[PL]+bata"},
        {u"ma[PL]+bata", 0, 2, u"PL", u"ma", u".a", u"", u"", u"a[PL]+bata"},
        {u"mak[PL]+bata", 0, 1, u"PL", u"k", u"ng", u"", u"", u"mang[PL]+bata"},
        {u"bata+ku[1S]", 3, 1, u"1S", u"k", u"g", u"", u"", u"bata+gu[1S]"},
        {u"ma[PL]+bata", 0, 0, u"PL", u"", u"", u"*", u"1", u"ma[PL]+babata"},
        {u"bata+ku[1S]", 3, 0, u"1S", u"", u"", u"*", u"1", u"batata+ku[1S]"},
        {u"ma[PL]+bata", 0, 0, u"PL", u"", u"", u"b", u"p", u"ma[PL]+pata"},
        {u"bata+ku[1S]", 3, 0, u"1S", u"", u"", u"a", u"e", u"bate+ku[1S]"},
        // The stem part's own tag stays at its end; the letters before it change.
        {u"bata[X]+ku[1S]", 3, 0, u"1S", u"", u"", u"a", u"e", u"bate[X]+ku[1S]"},
        // Whatever follows the affix's own tag is not part of the result.
        {u"bata+ku[1S]+mi[PL]", 3, 0, u"1S", u"", u"", u"", u"", u"bata+ku[1S]"},
        {u"k+um[AV]+ata", 1, 3, u"AV", u"", u"x", u"", u"", u"k+umx[AV]+ata"},
        {u"k+um[AV]+ata", 2, 3, u"AV", u"", u"x", u"", u"", u"k+xum[AV]+ata"},
    };
    CExecuteRules engine;
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(CString(c.Word).ToUtf8() + " " + std::to_string(c.MorphemeType) + "/" +
                     std::to_string(c.AffixChange));
        EXPECT_EQ(engine.ApplyAffixAndStemChange(c.Word, c.MorphemeType, c.AffixChange, c.Tag, c.AffixIn,
                                                 c.AffixOut, c.StemIn, c.StemOut),
                  CString(c.Expected));
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
