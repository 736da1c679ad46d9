#pragma once
// A project's category table for tests that need no project database:
// fifteen ";"-ended entries (code; semantic name; semantic abbreviation;
// syntactic name; syntactic abbreviation) in the table's order.
#include <algorithm>

#include "document/QM1Doc.h"

inline void SetCategoryNameEntries(CQM1Doc& doc, const char16_t* const (&entries)[15])
{
    doc.SyntacticNameTable.SetSize(std::max<int>(doc.SyntacticNameTable.GetSize(), 15));
    for (int i = 0; i < 15; ++i)
        doc.SyntacticNameTable[i] = entries[i];
}

// The category names of the shipped projects: one-letter abbreviations,
// "C" a conjunction and "c" a clause.
inline void SetShippedCategoryNames(CQM1Doc& doc)
{
    static const char16_t* const entries[15] = {
        u"1;Object;O;Noun;N;",         u"2;Event;E;Verb;V;",
        u"3;Object Attribute;OA;Adjective;A;", u"4;Event Attribute;EA;Adverb;a;",
        u"5;Relation;R;Adposition;P;", u"6;Conjunction;C;Conjunction;C;",
        u"7;Phrasal;p;Pronoun;p;",     u"8;Particle;r;Particle;r;",
        u"101;Object Phrase;OP;Noun Phrase;n;", u"102;Event Phrase;EP;Verb Phrase;v;",
        u"103;Object Attribute Phrase;OAP;Adjective Phrase;j;", u"104;Event Attribute Phrase;EAP;Adverb Phrase;d;",
        u"105;Proposition;Prop;Clause;c;", u"110;Relation Title;R;Relation Title;R;",
        u"120;Episode Title;E;Episode Title;E;",
    };
    SetCategoryNameEntries(doc, entries);
}
