// The six prepared features, their rows and the spare source features
// they convert. Texts as the analysis stores them.
#include "grammar/Builder/PreparedFeatures.h"

#include "document/QM1Doc.h"

namespace PreparedFeatures {

namespace {
// Entries are "name/letter|", and case counts in the letters: A and a, like P and p, are different
// values.
const LPCTSTR ListA =
    u"Comparison (more than)/A|Comparison (than)/B|Conditional (if-A)/C|Hypothetical (if-B)/D|Counterfactual (if-C)/E|Concessive (although)/F|Concessive (even though)/G|Concessive Conditional (even if)/H|Manner (by)/I|Purpose (in order to)/J|Reason (because)/K|Result - Enablement (so-A)/L|Result - Intentional (so-C)/M|Result - Unintentional (so-B)/N|Simile (just like)/O|Substitution (instead of-A)/P|Substitution (instead of-B)/p|Temporal (after)/Q|Temporal (before)/R|Temporal (since)/S|Temporal (until)/T|Temporal (when)/U|Temporal (when-reason)/a|Temporal (whenever)/V|Temporal (while)/W|'unless'/X|'with the result that'/Y|Not an Adverbial Clause/Z|Unspecified/.|";
// Example sentences matched to ListA by position, 29 in each. An empty entry, as for "even
// though", holds the place of a value without an example, so an entry added to or removed from one
// list needs the same in the other.
const LPCTSTR ListB =
    u"He likes that book <BLD>more than he likes this book<>.|John walked more quickly <BLD>than Mary walked<>.|<BLD>If you go to the party<>, you will see them.|<BLD>If you were to go to the party<>, you would see them.|<BLD>If you had gone to the party<>, you would have seen them.|<BLD>Although he loves Debussy<>, he played Mozart.||<BLD>Even if it rains<>, we will have a picnic.|He won the game <BLD>by hitting a home run<>.|I came here <BLD>in order to study linguistics<>.|He ate <BLD>because he was hungry<>.|He came <BLD>so that I could leave<>.|He came <BLD>so that I would leave<>.|He ran <BLD>so<> quickly <BLD>that he tripped<>.|He walks <BLD>just like a duck walks<>.|I read a book <BLD>instead of watching TV<>.|I read a book <BLD>instead of Mary watching TV<>.|<BLD>After John walked<>, he read a book.|<BLD>Before John walked<>, he read a book.|<BLD>Since John arrived<>, things have been going great.|John worked <BLD>until Mary arrived<>.|<BLD>When Mary arrived<>, John stopped working.|<BLD>When the sink overflowed<>, John called a plumber.|<BLD>Whenever Mary arrives<>, John stops working.|John worked <BLD>while Mary read a book<>.|John will read this book <BLD>unless Mary reads that book<>.|John came <BLD>with the result that I left<>.  John came <BLD>and I left<>.|||";
const LPCTSTR ListC =
    u"Event (non-stative)/A|Equative/B|Class Membership/C|Attributive/D|Existential/E|Locative/F|Benefactive/G|Temporal/H|Accompaniment/I|Date/J|Name/K|Social Role/L|Kinship/M|Time/N|Ambience/O|Depiction/P|Substance/Q|Partitive/R|Age/S|Birthplace/T|'be like'/U|Unspecified/.|";
// Runs parallel to ListC, 22 entries each; the leading "|" is the empty example of "Event
// (non-stative)".
const LPCTSTR ListD =
    u"|John is the man that I saw.|John is a man.|John is tall.|There are lions in Africa.|John is in Africa.|This book is for John.|The party is in the evening.|Peter is with John.|The date is April 9th.|His name is John.|He is a teacher.|He is my brother.|The time is 10 am.|The weather is hot.  The sky was dark.|The story is about John.|The house is made of wood.|The door is part of the house.|The man was 20 years old.|John is from California.|John is like Mary.||";
const LPCTSTR ListE =
    u"Unspecified/.|Subject/S|Object/O|Indirect Object/I|Oblique1/1|Oblique2/2|Oblique3/3|Oblique4/4|Oblique/Q|Addressee/A|No Grammatical Relation/N|";
const LPCTSTR ListF =
    u"Active/A|Passive/P|Unspecified/.|";
const LPCTSTR ListG =
    u"John read that book.|That book was read by John.|";

// Display texts, kept apart from the stored value lists: a change here does not reach the lists
// above. The wording differs in places, such as "Similarity" here for 'be like' in ListC.
const Row Rows[RowCount] = {
    {u"Clause", u"Adverbial Clause Type",
     u"Purpose, Reason, Result, Conditional, Hypothetical, Counterfactual, Concessive Conditional, Comparison, Manner, Simile, Substitution, Temporal, Not an Adverbial Clause"},
    {u"Clause", u"Stative Clause Type",
     u"Equative, Class Membership, Attributive, Existential, Locative, Benefactive, Temporal, Accompaniment, Date, Name, Social Role, Kinship, Time, Ambience, Depiction, Substance, Partitive, Age, Birthplace, Similarity, Event (non-stative)"},
    {u"Clause", u"Voice",
     u"Active, Passive"},
    {u"Noun Phrase", u"Grammatical Relation w/o Voice",
     u"Subject, Object, Indirect Object, Addressee, Oblique1, Oblique2, Oblique3, Oblique4"},
    {u"Noun Phrase", u"Grammatical Relation with Voice",
     u"Subject, Object, Indirect Object, Addressee, Oblique1, Oblique2, Oblique3, Oblique4"},
    {u"Noun Phrase", u"Relativized",
     u"Yes, No"},
};

// Positions from 1; rows 3 and 4 share the same spare.
const Conversion Conversions[RowCount] = {
    {105, 31, u"Spare 15", u"Adverbial Clause Type", 170, ListA, ListB, {}},
    {105, 30, u"Spare 14", u"Stative Clause Type", 130, ListC, ListD, {}},
    {105, 29, u"Spare 13", u"Voice", 80, ListF, ListG, {3}},
    {101, 13, u"Spare 8", u"Grammatical Relation", 130, ListE, nullptr, {4, 2}},
    {101, 13, u"Spare 8", u"Grammatical Relation", 130, ListE, nullptr, {3}},
    {0, 0, nullptr, nullptr, 0, nullptr, nullptr, {}},
};

}  // namespace

// A row out of range gets the first row's texts, so the reference is always valid.
const Row& RowAt(int row)
{
    return Rows[row >= 0 && row < RowCount ? row : 0];
}

// Falls back to the last row, whose category 0 means that nothing is converted. Falling back to
// row 0, as RowAt does, would let a wrong number rename a spare.
const Conversion& ConversionAt(int row)
{
    return Conversions[row >= 0 && row < RowCount ? row : RowCount - 1];
}

BOOL IsOn(CQM1Doc& doc, int row)
{
    // Rows count from 0 and rules from 1, so row 2 asks for rule 3.
    return doc.GetRuleStatus(3, 1, RuleGroup, row + 1, TRUE) != 0;
}

BOOL HasRule(CQM1Doc& doc, int row)
{
    // Rules are known only by their place in the group, so holding row 5 takes at least six rules
    // there.
    return row >= 0 && row < RowCount && doc.CountRulesInGroup(3, 1, RuleGroup, TRUE, CString()) > row;
}

namespace {

void SwitchRule(CQM1Doc& doc, int row, BOOL on)
{
    doc.SetRuleStatus(3, 1, RuleGroup, row + 1, on ? TRUE : FALSE, TRUE);
    // The generator reloads its rules on the next verse.
    doc.LoadedRuleType = 0;
}

}  // namespace

// Ticking converts the spare if needed, switches off the excluded rows and then switches on the
// row's own rule. Unticking only switches the rule off: the converted feature keeps its new name
// and values, and a later tick finds it ready. Returns the excluded rows so that the caller can
// clear their ticks.
std::vector<int> SetTicked(CQM1Doc& doc, int row, BOOL ticked)
{
    std::vector<int> unticked;
    if (row < 0 || row >= RowCount)
        return unticked;
    // A spare converted for a rule that cannot be switched on would be a
    // feature the analysis never fills.
    if (ticked && !HasRule(doc, row))
        return unticked;
    // The conversion and the switches are one change: a conversion cut short
    // after the rename would never be made again (the spare's name is gone),
    // leaving the feature without its values.
    const int failures = CQM1Doc::EngineFailuresShown;
    const BOOL kept = doc.ChangeProjectAtOnce([&]() -> BOOL {
        if (ticked) {
            const Conversion& c = ConversionAt(row);
            // The spare's name is the sign that the conversion is still to be done. Rows 3 and 4
            // share "Spare 8", so whichever is ticked first converts it and the other then just
            // switches its rule.
            if (c.category != 0 && doc.GetFeatureName(c.category, c.position, FALSE, CString()) == c.spareName) {
                // The rename comes first because the calls after it address the feature by its new
                // name.
                doc.RenameFeature(c.category, c.spareName, c.newName, FALSE);
                doc.SetFeatureColumnWidth(c.category, c.newName, c.columnWidth);
                doc.SaveFeature(c.category, c.newName, c.values, CString(), CString(), FALSE);
                if (c.examples)
                    doc.SetFeatureExamples(c.category, c.newName, c.examples);
                doc.SetSourceFeatureHidden(c.category, c.newName, FALSE);
            }
            // Row 3 (no voice) excludes rows 2 and 4, and each of those excludes row 3, while 2
            // and 4 can be on together. A row is reported even if its rule was already off.
            for (int other : c.untickedRows) {
                SwitchRule(doc, other, FALSE);
                unticked.push_back(other);
            }
        }
        SwitchRule(doc, row, ticked);
        // The calls above give no result that is checked here, so a failure is noticed by the
        // counter having moved since the start.
        return CQM1Doc::EngineFailuresShown == failures;
    });
    // When the change was not kept, no row counts as unticked and the caller gets an empty list.
    if (!kept)
        unticked.clear();
    return unticked;
}

}  // namespace PreparedFeatures
