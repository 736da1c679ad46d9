/*
 * Looks up the English example for a noun, verb, adjective or adverb feature value, by position,
 * from one built-in table. Both public functions clear their output, ask FindBlock for the block
 * of the category and feature, and copy strings out on success. Verb feature 1 is the exception:
 * its 23 values come from TimeRow, which works by ranges, while its block supplies the label,
 * topic and stem. The table is shared, built once and not changed afterwards.
 */
#include "grammar/RuleDevelopment/RuleDevelopmentExamples.h"

#include <vector>

namespace {

// One value's example. The initialisers in Blocks and TimeRow fill it by position, and the five
// members have the same type, so swapped columns would still compile; reference stands before
// sentence here, unlike in RuleDevelopmentExample.
struct Row {
    const char16_t* stem;  // null: the feature's stem
    const char16_t* phrase;
    const char16_t* reference;
    const char16_t* sentence;
    const char16_t* description;
};

// One feature with its rows. The pair of category and position is the lookup key and has to be
// unique, because FindBlock stops at the first match.
struct Block {
    int category, position;
    // label and topic can differ: features 1,3 and 2,5 share the label Polarity, but their topics
    // are Noun Polarity and Verb Polarity. stem serves the rows whose own stem is null.
    const char16_t *label, *topic, *stem;
    // Value n is rows[n - 1], so the order is part of the key. A value without a sentence still
    // needs its row, as in Participant Tracking, or the later examples would move up by one.
    std::vector<Row> rows;
};

const std::vector<Block>& Blocks()
{
    // Built on the first call and kept until the program ends, so the Block pointers from
    // FindBlock and the literals behind them stay valid.
    static const std::vector<Block> blocks = {
        {1, 1, u"Number", u"Number", u"rock",
         {{nullptr, u"rock", u"1,1,1", u"John saw a rock.", u""},
          {nullptr, u"rocks", u"", u"John saw two rocks.", u""},
          {nullptr, u"rocks", u"", u"John saw three rocks.", u""},
          {nullptr, u"rocks", u"", u"John saw four rocks.", u""},
          {nullptr, u"rocks", u"1,1,2", u"John saw some rocks.", u""}}},
        {1, 2, u"Participant Tracking", u"Participant Tracking", u"rock",
         {{nullptr, u"a rock", u"1,1,1", u"John saw a rock.", u""},
          {nullptr, u"the rock", u"1,1,3", u"The rock was big.", u""},
          {nullptr, u"rock", u"", u"", u""},
          {nullptr, u"rock", u"", u"", u""},
          {nullptr, u"the rock", u"", u"", u""},
          {nullptr, u"rock", u"", u"", u""},
          {nullptr, u"rocks", u"", u"Rocks are hard.", u""},
          {nullptr, u"which rock", u"8,1,97", u"Which rock did John see?", u""},
          {u"door", u"the door", u"", u"I bought a house.  The front door was broken.", u""}}},
        {1, 3, u"Polarity", u"Noun Polarity", u"rock",
         {{nullptr, u"rock", u"1,1,1", u"", u""},
          {u"man", u"no man", u"1,1,4", u"No man has seen God at any time.  No locusts were in Egypt.", u""}}},
        {1, 4, u"Demonstrative", u"Noun Distance", u"rock",
         {{nullptr, u"rock", u"1,1,3", u"", u""},
          {nullptr, u"this rock", u"1,1,5", u"This rock is heavy.", u""},
          {nullptr, u"this rock", u"1,1,6", u"This rock is heavy.", u""},
          {nullptr, u"that rock", u"1,1,7", u"That rock is heavy.", u""},
          {nullptr, u"that rock", u"1,1,8", u"That rock is heavy.", u""},
          {nullptr, u"that rock", u"1,1,9", u"That rock is heavy.", u""},
          {u"day", u"this day", u"1,1,10", u"John worked this day.", u""},
          {u"day", u"that day", u"1,1,11", u"John worked that day.", u""}}},
        {2, 1, u"Tense", u"Tense", u"walk", {}},
        {2, 2, u"Aspect", u"Aspect", u"walk",
         {{nullptr, u"walk", u"", u"", u"Unmarked Aspect"},
          {nullptr, u"walked", u"2,1,4", u"John walked.", u"Perfective Aspect - the situation is viewed in its entirety."},
          {nullptr, u"regularly walk", u"2,1,5", u"John regularly walks.", u"Habitual Aspect"},
          {u"sleep", u"sleeping", u"2,1,6", u"John is sleeping.", u"Continuous Aspect"},
          {nullptr, u"walking", u"2,1,7", u"John is walking.", u"Progressive Aspect"},
          {nullptr, u"finish walking", u"2,1,8", u"John finished walking.", u"Completive Aspect"},
          {nullptr, u"start walking", u"2,1,9", u"John started walking.", u"Inceptive Aspect"},
          {nullptr, u"stop walking", u"2,1,10", u"John stopped walking.", u"Cessative Aspect"},
          {nullptr, u"continue walking", u"2,1,11", u"John continued walking.", u"Continuative Aspect"},
          {nullptr, u"always walk", u"2,1,12", u"John always walks.  God is always holy.  Oil always floats on water.",
           u"Gnomic Aspect - the action is always true."}}},
        {2, 3, u"Mood", u"Mood", u"walk",
         {{nullptr, u"walk", u"", u"John walked.", u"Indicative Mood"},
          {nullptr, u"definitely walk", u"2,1,13", u"John will definitely walk.", u"Definite Potential"},
          {nullptr, u"probably walk", u"2,1,14", u"John will probably walk.", u"Probable Potential"},
          {nullptr, u"might walk", u"2,1,15", u"John might walk.", u"Possible Potential"},
          {nullptr, u"probably not walk", u"2,1,16", u"John will probably not walk.", u"Probably Not Potential"},
          {nullptr, u"definitely not walk", u"2,1,17", u"John will definitely not walk.", u"Definitely Not Potential"},
          {nullptr, u"must walk", u"2,1,18", u"John must walk.", u"Obligation 'must'"},
          {nullptr, u"should walk", u"2,1,19", u"John should walk.", u"Obligation 'should'"},
          {nullptr, u"should not walk", u"2,1,20", u"John should not walk.", u"Forbidden 'should not'"},
          {nullptr, u"must not walk", u"2,1,21", u"John must not walk.", u"Forbidden 'must not'"},
          {nullptr, u"may walk", u"2,1,23", u"John said, 'My son may walk to school today.'", u"Permissive 'may'"}}},
        {2, 4, u"Reflexivity", u"Reflexivity", u"see",
         {{nullptr, u"see", u"", u"John saw a man.", u"Not Applicable"},
          {nullptr, u"see", u"", u"John and Mary saw each other", u"Reciprocal"},
          {nullptr, u"see", u"", u"John saw himself.", u"Reflexive"}}},
        {2, 5, u"Polarity", u"Verb Polarity", u"walk",
         {{nullptr, u"walk", u"", u"John walked.", u"Affirmative Polarity"},
          {nullptr, u"not walk", u"2,1,25", u"John did not walk.", u"Negative Polarity"},
          {nullptr, u"certainly walk", u"2,1,26", u"John will certainly walk.  Jesus was certainly the Son of God",
           u"Emphatice Affirmative Polarity"},
          {nullptr, u"certainly not walk", u"2,1,27", u"John will certainly not walk.", u"Emphatic Negative Polarity"}}},
        {3, 1, u"Degree", u"Adjective Degree", u"small",
         {{nullptr, u"small", u"3,1,1", u"John saw a small duck.", u""},
          {nullptr, u"smaller", u"3,1,2", u"John saw a smaller duck than Mary.", u""},
          {nullptr, u"smallest", u"3,1,3", u"John saw the smallest duck.", u""},
          {nullptr, u"very small", u"3,1,8", u"John saw a very small duck.", u""},
          {nullptr, u"extremely small", u"", u"John saw an extremely small duck.", u""},
          {nullptr, u"too small", u"3,1,12", u"The duck was too small.", u""},
          {u"important", u"less important", u"", u"John is less important than Mary.", u""},
          {u"important", u"least important", u"", u"John is the least important.", u""}}},
        {4, 1, u"Degree", u"Adverb Degree", u"quickly",
         {{nullptr, u"quickly", u"4,1,1", u"John walked quickly.", u""},
          {nullptr, u"more quickly", u"4,1,2", u"John walked more quickly than Mary.", u""},
          {nullptr, u"most quickly", u"4,1,3", u"John walked the most quickly.", u""},
          {nullptr, u"very quickly", u"4,1,4", u"John walked very quickly.", u""},
          {nullptr, u"extremely quickly", u"", u"John walked extremely quickly.", u""},
          {nullptr, u"too quickly", u"4,1,5", u"John walked too quickly.", u""},
          {nullptr, u"less quickly", u"", u"John walked less quickly than Mary.", u""},
          {nullptr, u"least quickly", u"", u"John walked the least quickly.", u""}}},
    };
    return blocks;
}

// The verb's Time values: 1 present, 2 to 14 past, 15 to 22 future, 23 timeless.
Row TimeRow(int valuePosition)
{
    // The tests ascend, so the later ones need just an upper bound: 15 fails the first two, passes
    // <= 22 and gives "will walk".
    if (valuePosition == 1)
        return {nullptr, u"walks", u"2,1,2", u"John walks.", u""};
    if (valuePosition <= 14)
        return {nullptr, u"walked", u"", u"John walked.", u""};
    if (valuePosition <= 22)
        return {nullptr, u"will walk", u"", u"John will walk.", u""};
    // Reached with 23 alone, because FindRuleDevelopmentExample refuses higher values; it refuses
    // values below 1 too, which would otherwise count as past here.
    return {nullptr, u"walks", u"", u"God is holy.  Oil floats on water.", u""};
}

// Linear search; a null result is how both public functions learn that the table lacks a feature,
// for example 3,2.
const Block* FindBlock(int category, int featurePosition)
{
    for (const Block& b : Blocks())
        if (b.category == category && b.position == featurePosition)
            return &b;
    return nullptr;
}

}  // namespace

BOOL FindRuleDevelopmentFeature(int category, int featurePosition, RuleDevelopmentFeature& feature)
{
    // Cleared first, so a caller that reuses its structure doesn't keep the previous feature's
    // strings after FALSE.
    feature = {};
    const Block* block = FindBlock(category, featurePosition);
    if (!block)
        return FALSE;
    feature.label = block->label;
    feature.topic = block->topic;
    return TRUE;
}

// valuePosition counts from 1. For feature 1,1 with its five rows, value 5 gives rows[4], "rocks"
// with reference 1,1,2, and value 6 gives FALSE. TRUE doesn't promise a sentence: 1,2,3 succeeds
// with just a stem and a phrase.
BOOL FindRuleDevelopmentExample(int category, int featurePosition, int valuePosition, RuleDevelopmentExample& example)
{
    example = {};
    const Block* block = FindBlock(category, featurePosition);
    // The lower bound protects the index below, where 0 would turn into a huge unsigned number.
    if (!block || valuePosition < 1)
        return FALSE;
    // Tense has an empty row vector, so testing against its size would refuse all its values; it
    // gets the fixed limit of 23 instead.
    const bool time = category == 2 && featurePosition == 1;
    if (time ? valuePosition > 23 : valuePosition > static_cast<int>(block->rows.size()))
        return FALSE;
    // A copy, not a reference, because TimeRow returns a temporary; the row is just pointers to
    // literals.
    const Row row = time ? TimeRow(valuePosition) : block->rows[static_cast<std::size_t>(valuePosition - 1)];
    // Value 9 of feature 1,2 brings its own stem, "door"; the values before it fall back to the
    // block's "rock".
    example.stem = row.stem ? row.stem : block->stem;
    example.phrase = row.phrase;
    example.sentence = row.sentence;
    example.description = row.description;
    example.reference = row.reference;
    return TRUE;
}
