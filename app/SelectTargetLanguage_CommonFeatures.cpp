// Initialize Common Features: a fixed script of questions that gives a new
// project the features, values and rules that most target languages need.
// Every step looks first at what an earlier run wrote, so that running the
// script again adds nothing twice.
#include "app/SelectTargetLanguage.h"

#include <functional>

#include "app/FirstPhraseStructureRule.h"
#include "app/LibraryTransferRule.h"

#include <vector>

#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "import/Tables/GrammarTableText.h"

namespace {

// Letters a new feature value may be given, in order of preference.
const LPCTSTR CommonFeatureValueLetters = u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";

const LPCTSTR CommonCopiedLibraryGroup = u"Common Transfer Rules Copied from the Library";
// Stored in the project as the group of the rules added below and searched again on the next run.
// Changing the text would make that run add the rules a second time.
const LPCTSTR CommonPunctuationGroup = u"Punctuation";
const LPCTSTR CommonTextPreprocessors = u"Text Preprocessors";
// These category numbers also occur as text inside the phrase structure rules below, where "101|"
// opens a noun phrase entry and "8|" a particle entry. The two forms must agree.
constexpr int CommonNounPhrase = 101;
constexpr int CommonClause = 105;
constexpr int CommonParticle = 8;
// Rule families as the document numbers them.
constexpr int CommonTextPreprocessingRules = 3;
constexpr int CommonSpelloutRules = 4;
constexpr int CommonFindReplaceRules = 9;
constexpr int CommonComplexConceptRules = 15;

// A spare source feature of the reference database that a question turns
// into a named feature.
struct CommonReservedFeature {
    int category;
    // Counted from 1 among the category's source features.
    int position;
    // The name the feature carries while it is still spare. InitializeReservedFeature compares it
    // to tell a free feature from one already in use.
    LPCTSTR reservedName;
    LPCTSTR name;
    int width;
    // Number of the rule in the "Text Preprocessors" group whose status is set along with the
    // feature.
    int preprocessingRule;
    // Entries of the form name/letter, each ended by "|". The letter is the code of the value: in
    // "Active/A|Passive/P|Unspecified/.|" Passive has the code P. Letters must be unique within
    // one list, and case counts, so P and p are two codes.
    LPCTSTR values;
    // Example sentences in the order of the values, each ended by "|", with an empty item where a
    // value has none. In the first row the seventh item is empty, so "Concessive (even though)"
    // gets no example and the eighth sentence still belongs to "Concessive Conditional (even if)".
    // An empty text stores no examples.
    LPCTSTR examples;
};

// The order of the rows is tied to the questions: question index q uses row q - 2, so index 2
// takes the first row and index 6 the last. A row that is moved or inserted needs the same change
// in the questions and in the step that picks the row.
const CommonReservedFeature CommonReservedFeatures[] = {
    {CommonClause, 31, u"Spare 15", u"Adverbial Clause Type", 170, 1,
     u"Comparison (more than)/A|Comparison (than)/B|Conditional (if-A)/C|Hypothetical (if-B)/D|Counterfactual "
     u"(if-C)/E|Concessive (although)/F|Concessive (even though)/G|Concessive Conditional (even if)/H|Manner "
     u"(by)/I|Purpose (in order to)/J|Reason (because)/K|Result - Enablement (so-A)/L|Result - Intentional "
     u"(so-C)/M|Result - Unintentional (so-B)/N|Simile (just like)/O|Substitution (instead of-A)/P|Substitution "
     u"(instead of-B)/p|Temporal (after)/Q|Temporal (before)/R|Temporal (since)/S|Temporal (until)/T|Temporal "
     u"(when)/U|Temporal (when-reason)/a|Temporal (whenever)/V|Temporal (while)/W|'unless'/X|'with the result "
     u"that'/Y|Not an Adverbial Clause/Z|Unspecified/.|",
     u"He likes that book <BLD>more than he likes this book<>.|John walked more quickly <BLD>than Mary "
     u"walked<>.|<BLD>If you go to the party<>, you will see them.|<BLD>If you were to go to the party<>, you "
     u"would see them.|<BLD>If you had gone to the party<>, you would have seen them.|<BLD>Although he loves "
     u"Varlise<>, he played Tembor.||<BLD>Even if it rains<>, we will have a picnic.|He won the game <BLD>by "
     u"hitting a home run<>.|I came here <BLD>in order to study linguistics<>.|He ate <BLD>because he was "
     u"hungry<>.|He came <BLD>so that I could leave<>.|He came <BLD>so that I would leave<>.|He ran <BLD>so<> "
     u"quickly <BLD>that he tripped<>.|He walks <BLD>just like a duck walks<>.|I read a book <BLD>instead of "
     u"watching TV<>.|I read a book <BLD>instead of Mary watching TV<>.|<BLD>After John walked<>, he read a "
     u"book.|<BLD>Before John walked<>, he read a book.|<BLD>Since John arrived<>, things have been going "
     u"great.|John worked <BLD>until Mary arrived<>.|<BLD>When Mary arrived<>, John stopped working.|<BLD>When "
     u"the sink overflowed<>, John called a plumber.|<BLD>Whenever Mary arrives<>, John stops working.|John "
     u"worked <BLD>while Mary read a book<>.|John will read this book <BLD>unless Mary reads that book<>.|John "
     u"came <BLD>with the result that I left<>.  John came <BLD>and I left<>.|||"},
    {CommonClause, 30, u"Spare 14", u"Stative Clause Type", 130, 2,
     u"Event (non-stative)/A|Equative/B|Class Membership/C|Predicative/D|Existential/E|Locative/F|Benefactive/"
     u"G|Temporal/H|Accompaniment/I|Date/J|Name/K|Social Role/L|Kinship/M|Time/N|Ambience/O|Depiction/P|"
     u"Substance/Q|Partitive/R|Age/S|Birthplace/T|'be like'/U|Unspecified/.|",
     u"|John is the man that I saw.|John is a man.|John is tall.|There are lions in Africa.|John is in "
     u"Africa.|This book is for John.|The party is in the evening.|Peter is with John.|The date is April "
     u"9th.|His name is John.|He is a teacher.|He is my brother.|The time is 10 am.|The weather is hot.  The "
     u"sky was dark.|The story is about John.|The house is made of wood.|The door is part of the house.|The "
     u"man was 20 years old.|John is from California.|John is like Mary.||"},
    {CommonClause, 29, u"Spare 13", u"Voice", 80, 3, u"Active/A|Passive/P|Unspecified/.|",
     u"John read that book.|That book was read by John.|"},
    {CommonClause, 28, u"Spare 12", u"Adverbial Clause Position", 180, 7, u"Preposed/P|Postposed/p|Unspecified/.|",
     u"<BLD>If you study,<> you might pass the test.|John washed the car <BLD>while Mary studied<>.|"},
    {CommonNounPhrase, 13, u"Spare 8", u"Grammatical Relation", 130, 5,
     u"Unspecified/.|Subject/S|Object/O|Indirect Object/I|Oblique1/1|Oblique2/2|Oblique3/3|Oblique4/4|"
     u"Oblique/Q|Addressee/A|No Grammatical Relation/N|",
     u""},
};

// One quotation mark that option 4 asks for.
struct CommonQuotationMark {
    int mode;  // of the one-line prompt
    // Put into the prompt afresh each time it opens, also after an empty answer.
    LPCTSTR initialText;
    // TRUE adds the mark to the document's sentence-final characters too.
    BOOL sentenceFinal;
    // TRUE for the single marks, for which a typed apostrophe is replaced by a backquote.
    BOOL single;
    LPCTSTR gloss;
    // Name of the value in the "Type of Particle" feature; it also picks the letter written into
    // the particle's feature string.
    LPCTSTR value;
    // Compared exactly with the source concept names; the concept found is mapped to the new
    // particle.
    LPCTSTR conceptName;
};

// The order matters: AddQuotationMarks refers to the marks by their index here, 0 and 1 for the
// double pair and 3 for the closing single mark.
const CommonQuotationMark CommonQuotationMarks[] = {
    {52, u"\u201C", TRUE, FALSE, u"  Opening Quotation Mark", u"Opening Quotation Mark", u"-QuoteBegin"},
    {53, u"\u201D", TRUE, FALSE, u"  Closing Quotation Mark", u"Closing Quotation Mark", u"-QuoteEnd"},
    {54, u"\u2018", FALSE, TRUE, u"  Opening Single Quotation Mark", u"Opening Single Quotation Mark",
     u"-SingleQuoteBegin"},
    {55, u"\u2019", FALSE, TRUE, u"  Closing Single Quotation Mark", u"Closing Single Quotation Mark",
     u"-SingleQuoteEnd"},
};

const LPCTSTR CommonParticleTypeFeature = u"Type of Particle";

// Replaces the content of the slot between two markers; nothing happens
// unless both stand in that order.
void ReplaceSlotContent(CString& rule, const CString& marker, const CString& nextMarker, const CString& content)
{
    // Everything between the two markers is dropped, while the markers stay. With the rule
    // "A^x^B^", the markers "A^" and "B^" and the content "y^", start is 2 and end is 4, which
    // gives "A^y^B^".
    const int at = rule.Find(marker);
    if (at < 0)
        return;
    const int start = at + marker.GetLength();
    const int end = rule.Find(nextMarker, start);
    if (end < 0)
        return;
    rule = rule.Left(start) + content + rule.Mid(end);
}

// TRUE when the group of a rule family already holds a rule of that name.
BOOL CommonRuleExists(CQM1Doc& doc, int ruleType, int category, const CString& group, const CString& name)
{
    const int count = doc.CountRulesInGroup(ruleType, category, group, TRUE, CString());
    for (int n = 1; n <= count; ++n) {
        // Rules are numbered from 1. A found name may carry a part after its last "^", which is
        // cut off before the comparison: "Name^7" counts as "Name".
        CString found = doc.GetRuleName(ruleType, category, group, n, TRUE, CString());
        const int caret = found.ReverseFind(u'^');
        if (caret >= 0)
            found = found.Left(caret);
        if (found == name)
            return TRUE;
    }
    return FALSE;
}

// Copies rule n of the library's common transfer rules into the project,
// unless an earlier run copied it already.
void CopyCommonLibraryRule(CQM1Doc& doc, int n)
{
    // Load must come first in the condition, since it fills the category that the search for an
    // existing copy needs. A rule that cannot be loaded is skipped.
    LibraryTransferRule library;
    if (!library.Load(doc, n) ||
        CommonRuleExists(doc, CommonComplexConceptRules, library.category, CommonCopiedLibraryGroup, library.CopyName()))
        return;
    library.SaveCopy(doc);
}

// Adds a find/replace rule of the "Punctuation" group unless it is there.
void AddPunctuationRule(CQM1Doc& doc, const CString& rulesName, const CString& input, const CString& output)
{
    // The name alone identifies the rule, so one whose texts the person has since changed is kept
    // and not added again.
    if (CommonRuleExists(doc, CommonFindReplaceRules, 0, CommonPunctuationGroup, rulesName))
        return;
    doc.AddFindReplaceRule(-1, CommonPunctuationGroup, rulesName, u"0", input, output, CString(), CString(), 1,
                           CString(), CString(), CString(), 1);
}

// Puts a value in front of a feature's value list unless the list (with a
// leading "|") already holds the probe.
CString PrependMissingValues(const CString& list, LPCTSTR probe, LPCTSTR values)
{
    // The added "|" lets the first value match as a whole name. With the probe
    // "|Past/Y|Future/Z|", the list "Present/P|" becomes "Past/Y|Future/Z|Present/P|", while a
    // list that already has the two side by side comes back unchanged. Callers compare the result
    // with the input to see whether anything must be written.
    return (u"|" + list).Find(probe) < 0 ? CString(values) + list : list;
}

void CollapseNounNumber(CQM1Doc& doc)
{
    doc.SetFeatureCollapsingRules(1, doc.GetFeatureName(1, 1, FALSE, CString()), u"PD,PT,PQ,");
}

void CollapseVerbTime(CQM1Doc& doc)
{
    // The name is fetched by position, so the step also works when the feature has been renamed.
    const CString time = doc.GetFeatureName(2, 1, FALSE, CString());
    const CString timeValues = doc.LookupFeatureValues(2, time, FALSE, CString());
    const CString newTimeValues = PrependMissingValues(timeValues, u"|Past/Y|Future/Z|", u"Past/Y|Future/Z|");
    if (newTimeValues != timeValues)
        doc.SetFeatureValues(2, time, newTimeValues, FALSE);
    // The values Past/Y and Future/Z are put in the list before this, because pairs here begin
    // with their letters Y and Z.
    doc.SetFeatureCollapsingRules(2, time,
                                  u"YD,YA,Ya,Yb,Yc,Yd,Ye,Yf,Yg,Yh,Yi,Yq,Yr,ZE,ZF,Zj,Zk,Zl,Zm,Zn,Zo,Zs,Zp,PT,");

    const CString tense = doc.GetFeatureName(2, 7, FALSE, CString());
    const CString read = doc.LookupFeatureValues(2, tense, FALSE, CString());
    CString values = PrependMissingValues(read, u"|Past/Y|Future/Z|", u"Past/Y|Future/Z|");
    if (values != read)
        doc.SetFeatureValues(2, tense, values, FALSE);
    // Tests the list as first read, but prepends to the list that may just have gained Past and
    // Future. An empty list therefore ends as "Present/P|Past/Y|Future/Z|", and this second write
    // stores all three.
    if ((u"|" + read).Find(u"|Present/P|") < 0) {
        values = u"Present/P|" + values;
        doc.SetFeatureValues(2, tense, values, FALSE);
    }

    // The codes of Past, Present and Future from the list above, written to rows 0, 1 and 2. The
    // letter opens both the condition text and the short text of its row, so the codes must match
    // those in the value list.
    const LPCTSTR letters[] = {u"Y", u"P", u"Z"};
    for (int row = 0; row < 3; ++row)
        doc.WriteTenseAspectMoodRule(row, CString(letters[row]) + u",,,,,,,,,,,,,,,,^,,,,,,^,,,,,,,,,,,,,,,,,,,,,,,",
                                     CString(letters[row]) + u",", CString(), CString(), 1);
}

void InitializeReservedFeature(CQM1Doc& doc, const CommonReservedFeature& f)
{
    // A feature that no longer has its reserved name was set up before (or
    // given a name of the person's own): it is left as it is.
    if (doc.GetFeatureName(f.category, f.position, FALSE, CString()) == f.reservedName &&
        doc.RenameFeature(f.category, f.reservedName, f.name, FALSE)) {
        // From here on the feature is addressed by its new name, so these calls depend on the
        // rename having succeeded.
        doc.SetFeatureColumnWidth(f.category, f.name, f.width);
        doc.SaveFeature(f.category, f.name, f.values, CString(), CString(), FALSE);
        if (*f.examples)
            doc.SetFeatureExamples(f.category, f.name, f.examples);
        // The feature is shown last, when its name, width, values and examples are in place.
        doc.SetSourceFeatureHidden(f.category, f.name, FALSE);
    }
    // Runs for a feature that was set up earlier as well, so answering yes again still sets the
    // status of its rule.
    doc.SetRuleStatus(CommonTextPreprocessingRules, 0, CommonTextPreprocessors, f.preprocessingRule, 1, TRUE);
}

void SetGrammaticalRelationSlots(CQM1Doc& doc)
{
    FirstPhraseStructureRule clause;
    // Find gives -1 for a missing label and 0 for one at the very start of the rule; in both cases
    // the clause rule stays as it is.
    if (!clause.Load(doc, CommonClause) || clause.rule.Find(u"*0Main Clause^") <= 0)
        return;
    ReplaceSlotContent(clause.rule, u"*0Main Clause^", u"*0Main Clause Obliques^",
                       u"101|*,,,,,,,,,,,,S,|  %|Subject^102|,,,,,,|  %^101|*,,,,,,,,,,,,O,|  %|Object^101|*,,,,,,,,,,"
                       u",,I,|  %|Indirect Object^103|,P,,,,,,|  %|^104|,,,,,,|  %|^");
    // Starts at the label that ended the slot above, which is still there because the markers are
    // kept. The codes 1 to 4 and Q again come from the Grammatical Relation values.
    ReplaceSlotContent(clause.rule, u"*0Main Clause Obliques^", u"*0Post-Clausal Modifiers^",
                       u"101|*,,,,,,,,,,,,1,|  %|Oblique1^101|,,,,,,,,,,,,2,|  %|Oblique2^101|,,,,,,,,,,,,3,|  %|"
                       u"Oblique3^101|,,,,,,,,,,,,4,|  %|Oblique4^101|,,,,,,,,,,,,Q,|  %|Oblique^");
    // Inserting at the label's own position puts the complementizer in front of the label, at the
    // end of the slot before it. A rule without the label gets no complementizer.
    const int preClausal = clause.rule.Find(u"*0Pre-Clausal Modifiers^");
    if (clause.rule.Find(u"&Complementizer|||^") < 0 && preClausal >= 0)
        clause.rule.Insert(preClausal, u"&Complementizer|||^");
    // All the edits are made on the text in memory and stored by this one write.
    clause.Write(doc);
}

// Inserts an entry after a slot marker of the first rule of a category
// unless the rule already holds the entry's probe.
void AddPhraseRuleEntry(CQM1Doc& doc, int category, LPCTSTR probe, LPCTSTR marker, LPCTSTR entry, BOOL aboveStart)
{
    FirstPhraseStructureRule phrase;
    // The probe is shorter than the entry, so an entry whose conditions the person has changed
    // still counts as present.
    if (!phrase.Load(doc, category) || phrase.rule.Find(probe) >= 0)
        return;
    // The rule is written only when InsertAfterLabel reports success; otherwise the stored rule is
    // not touched.
    if (InsertAfterLabel(phrase.rule, marker, entry, !aboveStart))
        phrase.Write(doc);
}

void AddQuestionSpelloutRule(CQM1Doc& doc)
{
    const CString group = u"Questions";
    const CString name = u"  All Questions are marked with '?'";
    // The group is made before the rule that goes into it, and only when the project lacks it.
    if (!doc.RuleGroupExists(CommonSpelloutRules, CommonClause, group, TRUE))
        doc.AddRuleGroup(CommonSpelloutRules, CommonClause, group, TRUE);
    if (CommonRuleExists(doc, CommonSpelloutRules, CommonClause, group, name))
        return;
    doc.SaveSpelloutRule(-1, CommonClause, group, 0, name, 4, u"^^,CY,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
                         u"Current entry", u"?", u"Question Mark", CString(), TRUE, CString(), CString(), CString(),
                         CString(), u"34,34", CString(), CString(), CString(), 1, TRUE);
}

void AddSentenceFinalCharacter(CQM1Doc& doc, const CString& character)
{
    // The test keeps a character from being listed twice when the script is run again.
    if (doc.SortingSentenceFinalCharacters.Find(character) < 0)
        doc.SetSentenceFinalCharacters(doc.SortingSentenceFinalCharacters + character);
}

}  // namespace

// Gives the letter of a value, adding the value to the feature's list first when it is not there.
// The result is empty without a document and after a refusal, which has then been explained in a
// message.
CString CSelectTargetLanguage::AddFeatureValueWithUniqueCharacter(int category, CString featureName,
                                                                  CString valueName, BOOL targetSide)
{
    if (!Document)
        return CString();
    CQM1Doc& doc = *Document;
    CString list = doc.LookupFeatureValues(category, featureName, targetSide, CString());
    // The bars and the slash make the match a whole name, so "ale" is not found in "Male/M|". The
    // position counts in the text with the extra "|" and so equals the name's start in the list
    // itself. In "Active/A|Passive/P|" Passive is found at 9, and 9 + 7 + 1 = 17 is the index of
    // P.
    const int found = (u"|" + list).Find(u"|" + valueName + u"/");
    if (found >= 0)
        return list.Mid(found + valueName.GetLength() + 1, 1);
    // A refused value is said, so that no caller stores a letter that the
    // feature's list never received.
    auto refuse = [&](LPCTSTR why) {
        AfxMessageBox(u"The feature value '" + valueName + u"' cannot be added to '" + featureName + u"': " + why);
        return CString();
    };
    bool exists = false;
    // The category's features are searched by name so that a value is not stored under a feature
    // it does not have.
    for (int p = doc.GetFeatureCount(category, targetSide, CString()); p >= 1 && !exists; --p)
        exists = doc.GetFeatureName(category, p, targetSide, CString()) == featureName;
    if (!exists)
        return refuse(u"there is no such feature.");
    // "/" and "|" part a value from its letter and the next value in the
    // stored list: a name holding either would corrupt it.
    if (valueName.IsEmpty() || valueName.FindOneOf(u"/|") >= 0)
        return refuse(u"a value needs a name, and the name may not contain '/' or '|'.");
    const CString allowed = CommonFeatureValueLetters;
    // A letter is in use when it stands between "/" and "|". The search is case-sensitive, so S
    // and s count as two letters.
    auto isFree = [&](TCHAR c) { return list.Find(u"/" + CString(c) + u"|") < 0; };
    CString letter;
    // Letters of the value's own name come first, in their order in the name. For "Subject" in a
    // list that holds only "Singular/S|", S is taken and u is chosen. The second loop falls back
    // on the first free letter of the allowed ones.
    for (int i = 0; i < valueName.GetLength() && letter.IsEmpty(); ++i)
        if (allowed.Find(valueName[i]) >= 0 && isFree(valueName[i]))
            letter = CString(valueName[i]);
    for (int i = 0; i < allowed.GetLength() && letter.IsEmpty(); ++i)
        if (isFree(allowed[i]))
            letter = CString(allowed[i]);
    if (letter.IsEmpty())
        return refuse(u"every one of the 62 value letters is in use.");
    // Appended at the end, so the existing values keep their letters and the first value, which
    // CheckImportedFeatureValue uses as the default, stays first.
    list += valueName + u"/" + letter + u"|";
    doc.SetFeatureValues(category, featureName, list, targetSide);
    return letter;
}

// Turns comma-separated value names into a string with one letter per target feature of the
// category. With the features "Singular/S|Plural/P|" and "Male/M|Female/F|", the values "Female"
// give "SF": the first feature falls back on its first value. Names that no feature knows are
// settled with the person first. The result is "!" on Cancel, and empty for a category outside 1
// to 8 or without a document.
CString CSelectTargetLanguage::CheckImportedFeatureValue(int category, CString word, CString values)
{
    static const LPCTSTR categoryNames[] = {u"Noun",       u"Verb",        u"Adjective", u"Adverb",
                                            u"Adposition", u"Conjunction", u"Pronoun",   u"Particle"};
    if (category < 1 || category > 8 || !Document)
        return CString();
    CQM1Doc& doc = *Document;
    const CString categoryName = categoryNames[category - 1];
    // Counted again after every picker: the person may add a feature there.
    int count = doc.GetFeatureCount(category, TRUE, CString());
    // Reads the list anew at each call, since the loop below can add values to it.
    auto featureValues = [&](int position) {
        return doc.LookupFeatureValues(category, doc.GetFeatureName(category, position, TRUE, CString()), TRUE,
                                       CString());
    };

    // The named values, each trimmed; a value refused below leaves the list
    // as a whole item, never as a piece of another name.
    std::vector<CString> names;
    // Blank items are dropped: " Plural, ,Female" gives the two names Plural and Female.
    for (CString rest = values; !rest.IsEmpty();) {
        const int comma = rest.Find(u',');
        CString name = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        name.Trim();
        if (!name.IsEmpty())
            names.push_back(name);
    }

    for (size_t i = 0; i < names.size();) {
        const CString& v = names[i];
        BOOL defined = FALSE;
        // A name counts as defined when any feature of the category has it; which one it belongs
        // to is worked out at the end.
        for (int position = 1; position <= count && !defined; ++position)
            defined = (u"|" + featureValues(position)).Find(u"|" + v + u"/") >= 0;
        if (defined) {
            ++i;
            continue;
        }
        const int answer = AfxMessageBox(u"The feature value '" + v + u"' was specified for the word '" + word +
                                              u",' but this value has not been defined for " + categoryName +
                                              u"s.  Do you want to add this value to one of the " + categoryName +
                                              u" features?",
                                          MB_YESNOCANCEL);
        // Differs from a letter string, so a caller can tell that the person stopped. With an
        // empty list of values no question is asked and this result cannot occur.
        if (answer == IDCANCEL)
            return u"!";
        if (answer == IDNO) {
            AfxMessageBox(u"The feature value '" + v + u"' will not be added to the features for " + categoryName +
                          u"s.  Please update the Word document accordingly.");
            // The next name moves into this place, so the index is not advanced. The message above
            // comes first because v refers to the element erased here.
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        CSemanticDomainNamesDlg picker;
        picker.Mode = 18;
        picker.Document = &doc;
        picker.Category = category;
        const BOOL chosen = picker.DoModal() == IDOK && !picker.Selection.IsEmpty();
        count = doc.GetFeatureCount(category, TRUE, CString());
        if (chosen) {
            AddFeatureValueWithUniqueCharacter(category, picker.Selection, v, TRUE);
            ++i;
        } else {
            // The same question comes back, from the first name on.
            i = 0;
        }
    }

    CString letters;
    for (int position = 1; position <= count; ++position) {
        const CString list = featureValues(position);
        const int slash = list.Find(u'/');
        // Starts with the feature's first value as the default. A feature without values gets "-",
        // which keeps the string at one character per feature so that positions stay aligned.
        TCHAR letter = slash >= 0 && slash + 1 < list.GetLength() ? list[slash + 1] : u'-';
        for (const CString& v : names) {
            const CString probe = u"|" + v + u"/";
            // The position counts in the text with the extra "|", hence the - 1 below. For Female
            // in "Male/M|Female/F|" at is 7 and the probe is 8 long, so the letter is at 7 + 8 - 1
            // = 14. When two names belong to the same feature, the later one wins.
            const int at = (u"|" + list).Find(probe);
            if (at >= 0 && at + probe.GetLength() - 1 < list.GetLength())
                letter = list[at + probe.GetLength() - 1];
        }
        letters += CString(letter);
    }
    return letters;
}

namespace {

// Option 4: the particles of the four quotation marks, their find/replace
// rules and their places in the clause rule.
void AddQuotationMarks(CSelectTargetLanguage& view, CQM1Doc& doc, CNewWordDlg& prompt)
{
    // Position of the feature counted from 1; 0 means that there is none.
    int k = 0;
    const int count = doc.GetFeatureCount(CommonParticle, TRUE, CString());
    for (int position = 1; position <= count && k == 0; ++position)
        if (doc.GetFeatureName(CommonParticle, position, TRUE, CString()) == CommonParticleTypeFeature)
            k = position;
    // Takes the new feature to be the last one, so the count is its position. If it cannot be
    // added, k stays 0 and the steps that need the feature are passed over, while the marks are
    // still asked for.
    if (k == 0 && doc.AddTargetFeature(CommonParticle, CommonParticleTypeFeature))
        k = doc.GetFeatureCount(CommonParticle, TRUE, CString());
    if (k > 0) {
        // Only missing values are added. While their letters are free, the table's order gives O,
        // C, p and l: the single marks find O and C taken and move on to the next letter of their
        // names.
        const CString list = doc.LookupFeatureValues(CommonParticle, CommonParticleTypeFeature, TRUE, CString());
        for (const CommonQuotationMark& m : CommonQuotationMarks)
            if ((u"|" + list).Find(u"|" + CString(m.value) + u"/") < 0)
                view.AddFeatureValueWithUniqueCharacter(CommonParticle, CommonParticleTypeFeature, m.value, TRUE);
    }

    const CString fontName = doc.GetTargetFontName(FALSE, CString());
    CString marks[4];
    for (int i = 0; i < 4; ++i) {
        const CommonQuotationMark& m = CommonQuotationMarks[i];
        prompt.Mode = m.mode;
        prompt.Document = &doc;
        prompt.FontName = fontName;
        CString mark;
        BOOL cancelled = FALSE;
        // OK with an empty text asks again; only a mark or Cancel ends the loop.
        while (mark.IsEmpty() && !cancelled) {
            prompt.Text = m.initialText;
            if (prompt.DoModal() == IDOK)
                mark = prompt.Text;
            else
                cancelled = TRUE;
        }
        // Cancel passes over this one mark. Its place in marks stays empty and the next mark is
        // still asked for.
        if (cancelled)
            continue;
        // The particle is stored with a backquote instead. For the closing mark, a find/replace
        // rule further down writes the apostrophe back into the text.
        if (m.single && mark == u"'")
            mark = u"`";
        marks[i] = mark;
        if (doc.SortingIgnoredCharacters.Find(mark) < 0)
            doc.SetIgnoredCharacters(doc.SortingIgnoredCharacters + mark);
        if (m.sentenceFinal)
            AddSentenceFinalCharacter(doc, mark);
        // Without an entry there is nothing to give a gloss, features or a mapping, so the rest of
        // the loop is skipped.
        const int index = doc.AddTargetEntry(CommonParticle, mark, TRUE);
        if (index < 0)
            continue;
        doc.SetTargetEntryField(CommonParticle, index, 1, m.gloss);
        // Passing no values gives the default letter of each feature without asking anything. The
        // letter of the mark's own type then replaces the one at k; the string counts from 0 and k
        // from 1, hence k - 1.
        CString features = view.CheckImportedFeatureValue(CommonParticle, mark, CString());
        if (k > 0 && k <= features.GetLength())
            features.SetAt(k - 1, doc.GetFeatureValueCode(CommonParticle, k, m.value, TRUE));
        doc.SetTargetEntryField(CommonParticle, index, 3, features);
        for (int c = 0; c < doc.GetSourceConceptCount(CommonParticle); ++c) {
            CString name;
            // The first concept of that name is mapped. The mapping is text and counts from 1, so
            // the entry with index 0 is written as "1".
            if (doc.GetSourceConceptName(name, CommonParticle, c) == m.conceptName) {
                CString position;
                position.Format(u"%d", index + 1);
                doc.SetConceptMappings(CommonParticle, c, position);
                break;
            }
        }
    }

    // A mark the person did not give has no rule: a rule with an empty mark
    // would rewrite every blank of the text.
    const CString& open = marks[0];
    const CString& close = marks[1];
    const CString& closeSingle = marks[3];
    // The blank after the mark goes and a comma comes before it: 'said “ Go' becomes 'said, “Go'.
    if (!open.IsEmpty())
        AddPunctuationRule(doc, u"  Change ' " + open + u" ' to ', " + open + u"'", u" " + open + u" ", u", " + open);
    if (!close.IsEmpty()) {
        // The first rule removes the blank before the mark and the second moves the period inside.
        // Taken in this order, 'Go ”.' becomes 'Go”.' and then 'Go.”'.
        AddPunctuationRule(doc, u"  Change ' " + close + u"' to '" + close + u"'", u" " + close, close);
        AddPunctuationRule(doc, u"  Change '" + close + u".' to '." + close + u"'", close + u".", u"." + close);
    }
    if (!closeSingle.IsEmpty()) {
        // A backquote stands for the apostrophe here, so " `" in the text becomes "'"; another
        // mark only loses the blank before it.
        const CString written = closeSingle == u"`" ? CString(u"'") : closeSingle;
        AddPunctuationRule(doc, u"  Change ' " + closeSingle + u"' to '" + written + u"'", u" " + closeSingle,
                           written);
    }

    FirstPhraseStructureRule clause;
    if (!clause.Load(doc, CommonClause))
        return;
    // The O here and the C in the closing entry are the letters that the first two quotation
    // values receive when the feature's list has them free.
    const CString opening = u"8|,,,,,O,,,,|  %|Opening Quotation Mark^";
    if (clause.rule.Find(opening) < 0)
        InsertAfterLabel(clause.rule, u"*0Clause Initial Punctuation^", opening, TRUE);
    const CString closing = u"8|,,,,,C,,,,|  %|Closing Quotation Mark^";
    // Looked up after the opening entry has gone in, because that insertion shifts the later
    // positions. The closing mark is placed right before the period entry, and a rule without that
    // entry does not get it.
    const int period = clause.rule.Find(u"&period||  %|^");
    if (clause.rule.Find(closing) < 0 && period >= 0)
        clause.rule.Insert(period, closing);
    clause.Write(doc);
}

}  // namespace

void CSelectTargetLanguage::OnInitializeCommonFeatures()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    CSemanticDomainNamesDlg picker;
    CNewWordDlg prompt;

    // The index of a question selects its step in the loop below, and the loop's limit is the
    // number of questions. Adding, removing or moving one means changing both.
    static const LPCTSTR questions[] = {
        u"Do you want to collapse the Noun Number values to Singular and Plural?",
        u"Do you want to collapse the Verb Time values to Past, Present, and Future?",
        u"Do you want to add a feature to clauses called 'Adverbial Clause Type'?",
        u"Do you want to add a feature to clauses called 'Stative Clause Type'?",
        u"Do you want to add a feature to clauses called 'Voice'?",
        u"Do you want to add a feature to clauses called 'Adverbial Clause Position'?",
        u"Do you want to add a feature to Noun Phrases called 'Grammatical Relation'?",
        u"Do you want to add a rule that marks the relativized noun phrase in relative clauses?",
        u"Do you want add a rule that marks First Person nouns and Second Person nouns as 'Personal Pronoun'?",
    };
    // Each answered question and each ticked option is one change of the
    // project, made before the next is asked: a step that fails leaves the
    // project as it was before it, memory read back, and the script ends
    // there (the failure has been said).
    const auto asOneChange = [&doc](const std::function<void()>& step) {
        // The steps return nothing, so the callback answers TRUE once its step has run; whether
        // the change was kept is known from the result of ChangeProjectWhole.
        if (doc.ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&step] {
                step();
                return TRUE;
            }))
            return true;
        // The step may already have changed the lists and caches in memory, which undoing the
        // stored change does not put right, so they are read again from the project.
        doc.ClearGeneratorCaches();
        doc.LoadFeatureCache(doc.CurrentLanguage);
        doc.LoadTargetLexicon();
        doc.LoadSourceLexicons();
        doc.LoadAlphabet(TRUE);
        doc.LoadSentenceFinalCharacters();
        return false;
    };
    for (int q = 0; q < 9; ++q) {
        const int answer = AfxMessageBox(questions[q], MB_YESNOCANCEL);
        // Ends the whole command, option list included, but the changes of questions answered
        // before stay. No only moves on to the next question.
        if (answer == IDCANCEL)
            return;
        if (answer != IDYES)
            continue;
        // The second if starts a chain of its own, so that question index 6 does two things in one
        // change: it sets up the last row of the table and then fills the clause slots that use
        // the row's codes.
        const bool kept = asOneChange([&] {
            if (q == 0)
                CollapseNounNumber(doc);
            else if (q == 1)
                CollapseVerbTime(doc);
            else if (q <= 6)
                InitializeReservedFeature(doc, CommonReservedFeatures[q - 2]);
            if (q == 6)
                SetGrammaticalRelationSlots(doc);
            else if (q == 7)
                doc.SetRuleStatus(CommonTextPreprocessingRules, 0, CommonTextPreprocessors, 6, 1, TRUE);
            else if (q == 8)
                CopyCommonLibraryRule(doc, 11);
        });
        if (!kept)
            return;
    }

    picker.Mode = 19;
    picker.Document = &doc;
    picker.Selection.Empty();
    // One character per option, "1" for a ticked one: "01001" runs cases 1 and 4. Cancel gives an
    // empty text, so the loop does not run.
    const CString options = picker.DoModal() == IDOK ? picker.Selection : CString();
    int ticked = 0;
    for (int option = 0; option < options.GetLength(); ++option) {
        if (options[option] != u'1')
            continue;
        ++ticked;
        const bool kept = asOneChange([&] {
            switch (option) {
            case 0:
                CopyCommonLibraryRule(doc, 16);
                AddPhraseRuleEntry(doc, CommonNounPhrase, u"&Trailing Comma|", u"*0Phrase Final Punctuation^",
                                   u"&Trailing Comma||  %|^", TRUE);
                AddPunctuationRule(doc, u"  Change ' ,' to ','", u" ,", u",");
                break;
            case 1:
                AddQuestionSpelloutRule(doc);
                AddPhraseRuleEntry(doc, CommonClause, u"&Question Mark|", u"*0Clause Final Punctuation^",
                                   u"&Question Mark||  %|^", TRUE);
                AddPunctuationRule(doc, u"  Change ' ?' to '?'", u" ?", u"?");
                // Deals with the period that follows the question mark: "Go ?." becomes "Go?." by
                // the rule above and "Go?" by this one.
                AddPunctuationRule(doc, u"  Change '?.' to '?'", u"?.", u"?");
                AddSentenceFinalCharacter(doc, u"?");
                break;
            case 2:
                CopyCommonLibraryRule(doc, 19);
                break;
            case 3:
                CopyCommonLibraryRule(doc, 20);
                // Each call loads and writes the clause rule itself, so the second one works on a
                // rule that already holds the first entry.
                AddPhraseRuleEntry(doc, CommonClause, u"&Trailing Comma|", u"*0Clause Final Punctuation^",
                                   u"&Trailing Comma||  %|^", TRUE);
                AddPhraseRuleEntry(doc, CommonClause, u"&Leading Comma|", u"*0Clause Initial Punctuation^",
                                   u"&Leading Comma||  %|^", FALSE);
                break;
            case 4:
                // The prompts for the marks open inside this one change, so a failure undoes all
                // four marks together.
                AddQuotationMarks(*this, doc, prompt);
                break;
            default:
                break;
            }
        });
        if (!kept)
            return;
    }
    // Counts ticked options only, so answering the questions alone does not bring this message. It
    // is not reached after a failed step.
    if (ticked > 0)
        AfxMessageBox(u"The selected features have been initialized.");
}
