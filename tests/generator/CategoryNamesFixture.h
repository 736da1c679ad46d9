#pragma once
// Category names for generator tests that need no project: the syntactic
// abbreviations N, V, Adj, Adv, Adp, Con, Pro, Par, NP, VP, AdjP, AdvP and C,
// as a project's category table holds them.
#include "document/QM1Doc.h"
#include "tests/support/CategoryNameEntries.h"

inline void SetCategoryNames(CQM1Doc& doc)
{
    static const char16_t* const entries[15] = {
        u"1;Object;O;Noun;N;",           u"2;Event;E;Verb;V;",
        u"3;Attribute;A;Adjective;Adj;", u"4;Manner;M;Adverb;Adv;",
        u"5;Relation;R;Adposition;Adp;", u"6;Connective;Cn;Conjunction;Con;",
        u"7;Phrasal;Ph;Pronoun;Pro;",    u"8;Particle;Pt;Particle;Par;",
        u"101;Object Phrase;OP;Noun Phrase;NP;", u"102;Event Phrase;EP;Verb Phrase;VP;",
        u"103;Attribute Phrase;AP;Adjective Phrase;AdjP;", u"104;Manner Phrase;MP;Adverb Phrase;AdvP;",
        u"105;Proposition;P;Clause;C;",  u"110;Period;Pd;Period;.;",
        u"120;Title;T;Title;T;",
    };
    SetCategoryNameEntries(doc, entries);
}
