// The wizard's category names, the lists it reads from the project, and the
// builders of feature conditions and movement structures.
#include "document/QM1Doc.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "shared/TextParts.h"

namespace {

// Translates between category names and codes, lists the constituents and features a rule can
// name, and writes the feature and structure texts that rules are made of. Words have codes 1 to
// 8, phrases 101 to 104 and clauses 105. GetPhraseConstituents gathers labels through
// AddInsertedWordLabels, and LabelName turns a stored label into a readable name for it and for
// IsInsertedWordOfCategory. FeaturePositions supplies the ordered slots that BuildFeatureCondition
// fills. Project data comes from Document; without it the lists shrink to their fixed names or
// stay empty, while BuildMovementStructure does not need it.
const LPCTSTR kWordSingulars[] = {u"noun", u"verb", u"adjective", u"adverb",
                                  u"adposition", u"conjunction", u"pronoun", u"particle"};
// The place in a table is the code: entry i is word i + 1 here and phrase 101 + i below. The
// letters "NVAaPCpr" and "nvjd" in BuildMovementStructure follow the same order, so entries can't
// be moved in one place alone.
const LPCTSTR kWordPlurals[] = {u"nouns", u"verbs", u"adjectives", u"adverbs",
                                u"adpositions", u"conjunctions", u"pronouns", u"particles"};
const LPCTSTR kPhraseSingulars[] = {u"noun phrase", u"verb phrase", u"adjective phrase", u"adverb phrase"};
const LPCTSTR kPhrasePlurals[] = {u"noun phrases", u"verb phrases", u"adjective phrases", u"adverb phrases"};

// The category codes of an inserted-word label list as plural names: "1" to
// "8" and "101" to "105", each as `names` writes them.
CString LabelName(CString item, bool capitalised)
{
    // Reduces an entry to the part before "^" and drops a leading "&": "&3^x" becomes "3" and then
    // "adjectives" or "Adjectives". A label that is not exactly a code, such as "the", comes back
    // as it is.
    item = BeforeFirst(item, u"^");
    if (item.GetLength() > 0 && item[0] == u'&')
        item = item.Mid(1);
    static const LPCTSTR capitals[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
                                       u"Conjunctions", u"Pronouns", u"Particles"};
    static const LPCTSTR phraseCapitals[] = {u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases",
                                             u"Adverb Phrases", u"Clauses"};
    for (int c = 1; c <= 8; ++c)
        if (item == Decimal(c))
            return capitalised ? CString(capitals[c - 1]) : CGrammarWizardDlg::CategoryPluralName(c);
    for (int c = 101; c <= 105; ++c)
        if (item == Decimal(c))
            return capitalised ? CString(phraseCapitals[c - 101]) : CGrammarWizardDlg::CategoryPluralName(c);
    return item;
}

}  // namespace

// Works on its own lower-case copy, so "Verbs" and "verb" both give 2. The three flags limit which
// groups may match: "noun phrase" gives 101 only if phrases is set. 0 means no match, so a caller
// must test for it before using the code.
int CGrammarWizardDlg::CategoryFromName(CString name, BOOL words, BOOL phrases, BOOL clauses)
{
    name.MakeLower();
    if (words)
        for (int i = 0; i < 8; ++i)
            if (name == kWordSingulars[i] || name == kWordPlurals[i])
                return i + 1;
    if (phrases)
        for (int i = 0; i < 4; ++i)
            if (name == kPhraseSingulars[i] || name == kPhrasePlurals[i])
                return 101 + i;
    if (clauses && (name == u"clause" || name == u"clauses" || name == u"relative clauses" ||
                    name == u"subordinate clauses"))
        return 105;
    return 0;
}

// Gives the lower-case plural that CategoryFromName accepts back. A code outside the known ranges,
// such as 9 or 100, gives an empty string.
CString CGrammarWizardDlg::CategoryPluralName(int category)
{
    if (category >= 1 && category <= 8)
        return kWordPlurals[category - 1];
    if (category >= 101 && category <= 104)
        return kPhrasePlurals[category - 101];
    if (category == 105)
        return u"clauses";
    return CString();
}

CString CGrammarWizardDlg::AddInsertedWordLabels(CString list, int category)
{
    if (!Document)
        return list;
    // Category 0 stands for the user-defined labels; any other value asks for the labels of that
    // category.
    const CString labels =
        category == 0 ? Document->GetUserDefinedInsertionLabels(CString()) : Document->GetInsertedWordLabels(category);
    for (const CString& entry : SplitAt(labels, u"|")) {
        if (entry.IsEmpty())
            continue;
        const CString name = LabelName(entry, false);
        if (name.IsEmpty())
            continue;
        // Ends the list with a bar before the search below, which needs one behind the last name.
        // A list that gains no label is returned as it came, so a reader must cope with both a
        // closing bar and none.
        if (list.IsEmpty() || list[list.GetLength() - 1] != u'|')
            list += u"|";
        // Bars on both sides make whole names match: "nouns" is not found inside "|pronouns|",
        // while a name already listed is not added twice.
        if ((u"|" + list).Find(u"|" + name + u"|") < 0)
            list += name + u"|";
    }
    return list;
}

CString CGrammarWizardDlg::GetPhraseConstituents(int phraseCategory)
{
    CString list;
    // Adds the labels of several categories in the order given, behind the fixed names. Since
    // AddInsertedWordLabels skips names already present, a label that reads like a fixed name does
    // not show twice.
    auto labels = [&](std::initializer_list<int> categories) {
        for (int c : categories)
            list = AddInsertedWordLabels(list, c);
    };
    switch (phraseCategory) {
    case 101:
        list = u"nouns|adpositions|conjunctions|adjective phrases|noun phrases|relative clauses|";
        labels({1, 7, 5, 6, 101});
        break;
    case 102:
        list = u"verbs|conjunctions";
        labels({2, 102});
        break;
    case 103:
        list = u"adjectives|conjunctions|noun phrases";
        labels({3, 103});
        break;
    case 104:
        list = u"adverbs|conjunctions";
        labels({4, 104});
        break;
    case 105:
        list = u"noun phrases|verb phrases|adjective phrases|adverb phrases|subordinate clauses|adpositions|"
               u"conjunctions|particles";
        labels({0, 105});
        break;
    // An unknown category leaves the list empty.
    default:
        break;
    }
    return list;
}

CString CGrammarWizardDlg::FeaturesForMarking(int category)
{
    CString list;
    std::vector<CString> listed;
    auto add = [&](const CString& name) {
        // Names that begin with "Spare" are unused positions as far as this list goes. Leaving
        // them out is harmless here because the result is a list of names, not of positions;
        // FeaturePositions must keep them.
        if (name.IsEmpty() || name.Left(5) == u"Spare")
            return;
        if (std::find(listed.begin(), listed.end(), name) != listed.end())
            return;
        listed.push_back(name);
        if (!list.IsEmpty())
            list += u"|";
        list += name;
    };
    if (!Document)
        return list;
    // In Mode 2 both s and k are 0, so just the target-side features are listed. Otherwise the
    // order is source side, target side, copied.
    const int s = Mode == 2 ? 0 : Document->GetFeatureCount(category, FALSE, CString());
    const int t = Document->GetFeatureCount(category, TRUE, CString());
    const int k = Mode == 2 ? 0 : Document->CountCopiedFeatures(category);
    for (int i = 1; i <= s; ++i)
        add(Document->GetFeatureName(category, i, FALSE, CString()));
    for (int i = 1; i <= t; ++i)
        add(Document->GetFeatureName(category, i, TRUE, CString()));
    for (int i = 1; i <= k; ++i) {
        int source = 0, number = 0, target = 0;
        CString newName, width;
        Document->GetFeatureCopyingRuleParts(category, i, source, number, target, newName, width, CString());
        // The name is tested before the source is added to it, because " (from ...)" alone would
        // pass the empty test inside add. A copied "Number" whose source is called "Noun" is
        // listed as "Number (from Nouns)".
        if (!newName.IsEmpty())
            add(newName + u" (from " + Document->GetCategoryName(source) + u"s)");
    }
    return list;
}

// Returns one entry per position with nothing filtered out, because BuildFeatureCondition counts
// positions: a dropped or reordered entry would shift every value behind it. The order is source
// side, then target side for words, then copied features.
std::vector<WizardFeaturePosition> CGrammarWizardDlg::FeaturePositions(int category, int targetOnly)
{
    std::vector<WizardFeaturePosition> positions;
    if (!Document)
        return positions;
    const bool word = category >= 1 && category <= 8;
    auto side = [&](BOOL target) {
        const int count = Document->GetFeatureCount(category, target, CString());
        for (int i = 1; i <= count; ++i) {
            WizardFeaturePosition p;
            p.name = Document->GetFeatureName(category, i, target, CString());
            p.values = Document->LookupFeatureValues(category, p.name, target, CString());
            p.category = category;
            p.targetSide = target;
            positions.push_back(p);
        }
    };
    // targetOnly has an effect for words alone; phrases and clauses go on to their source-side and
    // copied features.
    if (word && targetOnly) {
        side(TRUE);
        return positions;
    }
    side(FALSE);
    if (word)
        side(TRUE);
    const int copied = Document->CountCopiedFeatures(category);
    for (int n = 1; n <= copied; ++n) {
        int source = 0, number = 0, target = 0;
        WizardFeaturePosition p;
        CString width;
        Document->GetFeatureCopyingRuleParts(category, n, source, number, target, p.name, width, CString());
        // A copied feature may have a new name in this category, so p.name keeps that one while
        // the values are looked up under the name the feature has in its source category.
        const CString ownName = Document->GetFeatureName(source, number, target ? TRUE : FALSE, CString());
        p.values = Document->LookupFeatureValues(source, ownName, target ? TRUE : FALSE, CString());
        p.category = source;
        p.targetSide = target ? TRUE : FALSE;
        positions.push_back(p);
    }
    return positions;
}

CString CGrammarWizardDlg::BuildFeatureCondition(int category, const std::vector<WizardFeaturePosition>& positions,
                                                 const CString& featureName, const CString& valueName)
{
    CString text;
    for (const WizardFeaturePosition& p : positions) {
        // A position that is not the wanted one adds a comma, and the wanted one adds just its
        // letter. With three positions and the second one wanted, value letter "p", the text is
        // ",p,".
        if (p.name != featureName) {
            text += u",";
            continue;
        }
        // The bar in front lets the first value match like the others and keeps a value from
        // matching the tail of a longer name. In "|singular/s|plural/p", "|plural/" is found at
        // 11, so the letter stands at 11 + 6 + 2 = 19. An unknown value adds nothing.
        const CString values = u"|" + p.values;
        const int at = values.Find(u"|" + valueName + u"/");
        const int letter = at + valueName.GetLength() + 2;
        if (at >= 0 && letter < values.GetLength())
            text += values[letter];
    }
    // For a word the ending depends on the side of the last position: "p," becomes "p,," after a
    // target-side position and "p,^^" otherwise. With no positions the result is "^^".
    if (category >= 1 && category <= 8)
        return text + (!positions.empty() && positions.back().targetSide ? u"," : u"^^");
    // The level of a phrase or clause follows the category of its last
    // position; with no position at all, the category's own.
    const int levelCategory = positions.empty() ? category : positions.back().category;
    // The text "p," becomes "^p,^" for a level below 105 and "^^p," for a clause. A clause whose
    // last position was copied from category 1 therefore takes the first form.
    return levelCategory < 105 ? u"^" + text + u"^" : u"^^" + text;
}

CString CGrammarWizardDlg::BuildFeatureCondition(int category, const CString& featureName, const CString& valueName,
                                                 int targetOnly)
{
    return BuildFeatureCondition(category, FeaturePositions(category, targetOnly), featureName, valueName);
}

// Writes one bracket or word per line: an outer clause, the destination phrase, then the source
// phrase around the constituent. Zero output gives the plain structure; nonzero adds mark fields
// and the move or delete signs. For source 102, destination 101, "nouns" and output 0 the lines
// are "{~|c-", "(~|n-", ")~|", "(~|v-", ".~|N-", ")~|", "}~|".
CString CGrammarWizardDlg::BuildMovementStructure(int source, int destination, const CString& constituent, int output)
{
    // A destination of 0 or less means deletion: no destination phrase is written, and the
    // constituent is marked "Delete" in the output instead of getting a Move prefix.
    const bool deleting = destination <= 0;
    const CString movePrefix = output && !deleting ? CString(destination == 105 ? u"Move0!" : u"Move1!") : CString();
    CString text;
    auto line = [&](LPCTSTR body, LPCTSTR mark = u"-1", const CString& prefix = CString()) {
        text += prefix + body;
        if (output)
            text += CString(u"^~|") + mark + u"~|0";
        text += LineBreak;
    };
    auto open = [&](char16_t letter, LPCTSTR mark = u"-1", const CString& prefix = CString()) {
        CString body(u"(~|");
        body += letter;
        body += u"-";
        line(body, mark, prefix);
    };
    auto close = [&](LPCTSTR mark = u"-1") { line(u")~|", mark); };

    line(u"{~|c-");
    // A move to the clause needs no bracket of its own, since the outer braces are the clause.
    if (destination > 0 && destination != 105) {
        switch (destination) {
        case 101:
            // An adjective phrase as source opens its own noun phrase further down, and that one
            // serves as the destination; writing another here would give two.
            if (source != 103) {
                open(u'n');
                close();
            }
            break;
        case 102:
            open(u'v');
            close();
            break;
        case 103:
            open(u'n');
            open(u'j');
            close();
            // When the source is the noun phrase itself, the "n" bracket stays open so that the
            // constituent lands inside it. The source part below then skips opening one, and the
            // common close at the end closes it.
            if (source != 101)
                close();
            break;
        case 104:
            open(u'd');
            close();
            break;
        default:
            break;
        }
    }
    // With a clause as source the constituent stands directly inside the outer braces, so nothing
    // is opened here or closed below.
    if (source != 105) {
        if (source == 101 && destination != 103)
            open(u'n');
        else if (source == 102)
            open(u'v');
        else if (source == 103) {
            open(u'n');
            open(u'j');
        } else if (source == 104)
            open(u'd');
    }

    const LPCTSTR movedMark = deleting ? u"Delete" : u"-1";
    // A leading "&" marks an inserted word, which is written by its label instead of by a category
    // letter. The length is tested first so that an empty constituent is not indexed.
    if (constituent.GetLength() > 0 && constituent[0] == u'&') {
        if (output)
            text += movePrefix + u"0----~|" + constituent + (deleting ? u"^~|Delete~|0" : u"^~|~|0") + LineBreak;
        else
            text += u"0----~|" + constituent + u"~!~~|-4" + LineBreak;
    } else {
        int word = 0;
        // Just the exact lower-case plurals match here and in the phrase loop. A constituent that
        // fits no branch adds no line, and the brackets around it are still written.
        for (int i = 0; i < 8; ++i)
            if (constituent == kWordPlurals[i])
                word = i + 1;
        int phrase = 0;
        for (int i = 0; i < 4; ++i)
            if (constituent == kPhrasePlurals[i])
                phrase = 101 + i;
        if (word) {
            CString body(u".~|");
            body += u"NVAaPCpr"[word - 1];
            body += u"-";
            if (output)
                text += movePrefix + body + u"^~|" + (deleting ? u"Delete" : u"") + u"~|0" + LineBreak;
            else
                text += body + LineBreak;
        } else if (phrase) {
            // The Move prefix goes on the opening line alone, while the mark stands on both the
            // opening and the closing line.
            open(u"nvjd"[phrase - 101], movedMark, movePrefix);
            close(movedMark);
        } else if (constituent == u"clauses" || constituent == u"relative clauses" ||
                   constituent == u"subordinate clauses") {
            line(u"[~|c-", movedMark, movePrefix);
            line(u"]~|", movedMark);
        }
    }

    if (source != 105) {
        close();
        // An adjective phrase was opened two deep, "n" and then "j", and so needs a second close.
        if (source == 103)
            close();
    }
    line(u"}~|");
    return text;
}

// Compares with capitalised names: "Nouns" can match and "nouns" does not. Category 101 brings
// fixed names of its own, so it can match even without a Document; the other categories depend
// wholly on the project's labels. A source category outside 101 to 105 gives FALSE.
BOOL CGrammarWizardDlg::IsInsertedWordOfCategory(const CString& constituent, int sourceCategory)
{
    CString list;
    auto labels = [&](std::initializer_list<int> categories) {
        for (int c : categories) {
            if (!Document)
                return;
            const CString more = c == 0 ? Document->GetUserDefinedInsertionLabels(CString())
                                        : Document->GetInsertedWordLabels(c);
            if (!more.IsEmpty())
                list += (list.IsEmpty() ? u"" : u"|") + more;
        }
    };
    switch (sourceCategory) {
    case 101:
        list = u"Nouns|Pronouns|Adpositions|Conjunctions|Adjective Phrases|Noun Phrases|Clauses";
        labels({1, 7, 5, 6, 101});
        break;
    case 102: labels({2, 102}); break;
    case 103: labels({3, 103}); break;
    case 104: labels({4, 104}); break;
    case 105: labels({0, 105}); break;
    default: return FALSE;
    }
    // Codes and fixed names can share one list because LabelName leaves plain names alone and
    // turns a code such as "7" into "Pronouns".
    for (const CString& item : SplitAt(list, u"|"))
        if (!item.IsEmpty() && LabelName(item, true) == constituent)
            return TRUE;
    return FALSE;
}
