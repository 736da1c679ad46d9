/*
 * Turns a category code into a fixed English name, with one switch for the plural and one for the
 * singular. The two share no table, so a new code has to be added to both.
 */
#include "shared/CategoryNames.h"

CString CategoryPluralName(int category)
{
    switch (category) {
    case 1: return u"Nouns";
    case 2: return u"Verbs";
    case 3: return u"Adjectives";
    case 4: return u"Adverbs";
    case 5: return u"Adpositions";
    case 6: return u"Conjunctions";
    case 7: return u"Pronouns";
    case 8: return u"Particles";
    // Codes 101 to 104 name the phrase of the word class 100 below them, but 105 is the clause and
    // not a phrase of 5, so these names can't be derived by subtraction.
    case 101: return u"Noun Phrases";
    case 102: return u"Verb Phrases";
    case 103: return u"Adjective Phrases";
    case 104: return u"Adverb Phrases";
    case 105: return u"Clauses";
    default: return CString();
    }
}

CString CategoryName(int category)
{
    switch (category) {
    case 1: return u"Noun";
    case 2: return u"Verb";
    case 3: return u"Adjective";
    case 4: return u"Adverb";
    case 5: return u"Adposition";
    case 6: return u"Conjunction";
    case 7: return u"Pronoun";
    case 8: return u"Particle";
    case 101: return u"Noun Phrase";
    case 102: return u"Verb Phrase";
    case 103: return u"Adjective Phrase";
    case 104: return u"Adverb Phrase";
    case 105: return u"Clause";
    default: return CString();
    }
}
