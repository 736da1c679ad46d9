// The texts that explain a verse word: the concept behind it, the token's
// features, the target words the concept maps to, what the generator did to
// the token and the rules that mention the concept. They only compose text
// (with the information tags "<GKB>", "<GKC>", "<GKO>", "<GKT>", "<ARI>" and
// "<>"); the tips show them.
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TaggedTipText.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView_Common.h"

namespace {

using DevelopmentViewCommon::IsWordCategory;
using DevelopmentViewCommon::kCrLf;

// Splits at CR LF; a last part without one counts, an empty last part not.
std::vector<CString> SplitLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    // Two breaks in a row give an empty line in between: "A", CR LF, CR LF, "B" comes back as "A",
    // "" and "B". An empty text gives no lines at all, so callers can loop over the result without
    // a test.
    while (start < text.GetLength()) {
        const int end = text.Find(kCrLf, start);
        if (end < 0) {
            lines.push_back(text.Mid(start));
            break;
        }
        lines.push_back(text.Mid(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Takes off one closing CR LF at most, so a text that ends with a blank line keeps one break. Text
// that ends otherwise, or is empty, comes back unchanged.
CString DropLastCrLf(const CString& text) { return text.Right(2) == kCrLf ? text.Left(text.GetLength() - 2) : text; }

// The plural that heads the feature groups of a category; code 7 goes by
// the project's own label, as everywhere else it is named.
CString FeatureGroupPlural(CQM1Doc& doc, int category)
{
    switch (category) {
    case 1: return u" Nouns";
    case 2: return u" Verbs";
    case 3: return u" Adjectives";
    case 4: return u" Adverbs";
    case 5: return u" Adpositions";
    case 6: return u" Conjunctions";
    case 7: return u" " + doc.GetCategoryLabel(7) + u"s";
    case 8: return u" Particles";
    case 101: return u" Noun Phrases";
    case 102: return u" Verb Phrases";
    case 103: return u" Adjective Phrases";
    case 104: return u" Adverb Phrases";
    case 105: return u" Clauses";
    default: return u"";
    }
}

// Names the category a copied feature came from, as in "(copied from an NP)". Since category 7 is
// named by a project label, its article has to be worked out at run time from the first letter; an
// empty label gets "a ".
CString CategoryWithArticle(CQM1Doc& doc, int category)
{
    if (category == 7) {
        const CString label = doc.GetCategoryLabel(7);
        const BOOL vowel = !label.IsEmpty() && CString(u"AEIOUaeiou").Find(label[0]) >= 0;
        return (vowel ? u"an " : u"a ") + label;
    }
    switch (category) {
    case 1: return u"a Noun";
    case 2: return u"a Verb";
    case 3: return u"an Adjective";
    case 4: return u"an Adverb";
    case 5: return u"an Adposition";
    case 6: return u"a Conjunction";
    case 8: return u"a Particle";
    case 101: return u"an NP";
    case 102: return u"a VP";
    case 103: return u"an AdjP";
    case 104: return u"an AdvP";
    case 105: return u"a Subordinate Clause";
    default: return u"?";
    }
}

// The flag changes the wording for '0' alone. A letter outside '0' to '3', including the zero
// character passed when a token has no letters, reads "Inexplicable".
CString SemanticComplexity(TCHAR letter, BOOL notApplicable)
{
    switch (letter) {
    case u'0': return notApplicable ? u"Not Applicable" : u"Primitive";
    case u'1': return u"Molecule";
    case u'2': return u"Complex with Insertion Rule";
    case u'3': return u"Complex without Insertion Rule";
    default: return u"Inexplicable";
    }
}

// Case matters here: 'S' is the state and 's' the source. FormatArgumentStructure passes this
// function on as the callback that names the roles; an unknown letter gives an empty name.
CString ArgumentRole(TCHAR letter)
{
    switch (letter) {
    case u'A': return u"Agent-like";
    case u'P': return u"Patient-like";
    case u'S': return u"State";
    case u's': return u"Source";
    case u'd': return u"Destination";
    case u'I': return u"Instrument";
    case u'B': return u"Beneficiary";
    default: return u"";
    }
}

// The items of a "|"-ended list (a trailing part without "|" is left out).
std::vector<CString> BarItems(const CString& list)
{
    std::vector<CString> items;
    int start = 0;
    // Two bars in a row give an empty item, so callers must be ready for one. "a|b|c" gives "a"
    // and "b".
    for (int bar = list.Find(u'|'); bar >= 0; bar = list.Find(u'|', start)) {
        items.push_back(list.Mid(start, bar - start));
        start = bar + 1;
    }
    return items;
}

}  // namespace

// ---- the texts --------------------------------------------------------------

CString CSystemDevelopmentView::GetInformationText(int kind, int category, int index)
{
    // The one test for a missing document and a negative index. The methods called below use
    // *m_doc at once, so any other caller has to make sure of both first.
    if (index < 0 || !m_doc)
        return CString();
    switch (kind) {
    case 1: return GetConceptInformationText(category, index);
    case 2: return GetTokenFeaturesText(category, index);
    case 3: return GetMappedTargetWordsText(category, index);
    case 4: {
        if (index >= m_doc->TranslationHistory.GetSize())
            return CString();
        const CString history = m_doc->TranslationHistory[index];
        // The last two characters are cut without a look at what they are, so an entry is expected
        // to end with its line break.
        return history.Left(history.GetLength() - 2);
    }
    case 5: return GetConceptRuleList(category, index);
    default: return CString();
    }
}

// Reads the token's label from left to right. After the first "-" a word has its complexity, its
// sense and, for a noun, its list index; then come the source features, the target features and
// the copied features, one letter each. For a noun, "-1A2xyz" gives Molecule, sense A, list index
// 2, and x, y and z are feature letters starting with source feature 1. Whatever is consumed in
// front must be cut from `letters`, or each later letter is matched with the wrong feature.
CString CSystemDevelopmentView::GetTokenFeaturesText(int category, int token)
{
    CQM1Doc& doc = *m_doc;
    if (token >= doc.TranslationFeatures.GetSize())
        return CString();
    const CString label = doc.TranslationFeatures[token];
    // The first "-" is the separator. A later one can be a value, since a copied feature uses it
    // for a source that was not available, so searching from the end would cut the label in the
    // wrong place.
    const int dash = label.Find(u'-');
    CString letters = dash < 0 ? CString() : label.Mid(dash + 1);
    const CString plural = FeatureGroupPlural(doc, category);

    CString text = (m_generated ? doc.GetCategoryName(category) : doc.GetCategoryLabel(category)) + kCrLf;
    if (category == 110)
        return DropLastCrLf(text);
    // For this category the text after the dash is a title rather than feature letters, so it must
    // not reach the feature loop. It runs up to the first semicolon, or to the end if there is
    // none.
    if (category == 120) {
        const int semicolon = letters.Find(u';');
        return text + u" Title = " + (semicolon < 0 ? letters : letters.Left(semicolon)) + kCrLf;
    }

    const BOOL word = IsWordCategory(category);
    if (word) {
        const CString sourceWord = token < doc.TranslationSourceWords.GetSize() ? doc.TranslationSourceWords[token] : CString();
        const TCHAR complexity = letters.IsEmpty() ? TCHAR(0) : letters[0];
        // A '0' reads "Not Applicable" only for a generated token whose source word is "---"; in
        // every other case it reads "Primitive".
        text += CString(u" Semantic Complexity Level = ") +
                SemanticComplexity(complexity, m_generated && sourceWord == u"---") + kCrLf;
        letters = letters.Mid(1);
        if (!letters.IsEmpty()) {
            const CString sense = letters[0] == u'.' ? CString(u"Not Applicable") : letters.Left(1);
            text += CString(u" Lexical Sense = ") + sense + kCrLf;
            letters = letters.Mid(1);
        }
        if (category == 1 && !letters.IsEmpty()) {
            text += CString(u" Noun List Index = ") + letters.Left(1) + kCrLf;
            letters = letters.Mid(1);
        }
    }

    // These two counts divide the letters into three zones. With 5 source and 2 target features,
    // positions 0 to 4 are source features, 5 and 6 target features, and 7 onward copied ones,
    // position 7 belonging to copying rule 7 - 5 - 2 + 1 = 1.
    const int sourceCount = doc.GetFeatureCount(category, FALSE, CString());
    const int targetCount = doc.GetFeatureCount(category, TRUE, CString());
    const CString hidden = doc.GetHiddenSourceFeatures(category);
    BOOL contextualMark = FALSE, contextualHeaderShown = FALSE;
    for (int i = 0; i < letters.GetLength(); ++i) {
        const TCHAR letter = letters[i];
        if (i < sourceCount) {
            const CString name = doc.GetFeatureName(category, i + 1, FALSE, CString());
            // `hidden` runs parallel to the source features, with '1' for one that is not shown.
            // If it is shorter than the feature list, the features past its end are shown.
            const BOOL isHidden = i < hidden.GetLength() && hidden[i] == u'1';
            if (isHidden) {
                // A hidden feature whose name starts with "Spare" marks the point after which
                // visible source features count as contextual. The heading waits for the next
                // visible one, so it does not appear over an empty group, and it is written once
                // however many spares there are.
                if (name.Left(5) == u"Spare")
                    contextualMark = TRUE;
                continue;
            }
            if (contextualMark && !contextualHeaderShown) {
                text += CString(u" ------ User Defined Contextual Features for ") + plural + u" ------" + kCrLf;
                contextualHeaderShown = TRUE;
            }
            text += CString(u" ") + name + u" = " +
                    doc.GetFeatureValueName(category, i + 1, letter, FALSE, CString()) + kCrLf;
            continue;
        }
        // The heading depends on there being a letter at this position, not on a feature being
        // printed, so it can stand alone when all the target features are spare or unspecified. If
        // the category has no target features, the heading for copied features follows at this
        // same position.
        if (i == sourceCount && word)
            text += CString(u" ------ User Defined Lexical Features for ") + plural + u" ------" + kCrLf;
        if (i < sourceCount + targetCount) {
            const int position = i - sourceCount + 1;
            const CString name = doc.GetFeatureName(category, position, TRUE, CString());
            const CString value = doc.GetFeatureValueName(category, position, letter, TRUE, CString());
            if (name.Left(5) != u"Spare" && value != u"Unspecified")
                text += CString(u" ") + name + u" = " + value + kCrLf;
            continue;
        }
        if (i == sourceCount + targetCount)
            text += CString(u" ------ Copied Features for ") + plural + u" ---------------" + kCrLf;
        // The copying rule tells which feature of which category the letter was taken from. The
        // value has to be looked up in that category and not in the token's own, because the same
        // letter can name another value there.
        int sourceCategory = 0, featureNumber = 0, isTarget = 0;
        CString name, width;
        doc.GetFeatureCopyingRuleParts(category, i - sourceCount - targetCount + 1, sourceCategory, featureNumber,
                                       isTarget, name, width, CString());
        const CString value = letter == u'-' ? CString(u"Source Not Available")
                                             : doc.GetFeatureValueName(sourceCategory, featureNumber, letter,
                                                                       isTarget, CString());
        text += CString(u" ") + name + u" = " + value + u" (copied from " + CategoryWithArticle(doc, sourceCategory) + u")" +
                kCrLf;
    }
    return DropLastCrLf(text);
}

// The mapping is a comma list of lexicon positions counted from 1, while the lexicon arrays count
// from 0. For "3,17" the entries 2 and 16 are read and shown with the numbers 3 and 17, the number
// first and then the stem, constituents and gloss.
CString CSystemDevelopmentView::GetMappedTargetWordsText(int category, int index)
{
    CQM1Doc& doc = *m_doc;
    const CTargetLexicon::Category* words = doc.TargetLexicon.Get(category);
    // The category test has to come before the mapping array is reached, since the category is
    // used there as a subscript. A null lexicon or an index past the mappings also gives an empty
    // text.
    if (!IsWordCategory(category) || !words || index >= doc.SourceConceptMappings[category].GetSize())
        return CString();
    CString list = doc.SourceConceptMappings[category][index];
    CString text;
    while (!list.IsEmpty()) {
        const int comma = list.Find(u',');
        const CString item = comma < 0 ? list : list.Left(comma);
        list = comma < 0 ? CString() : list.Mid(comma + 1);
        // Trim changes the string it is called on, so it works on a copy. An item that is not a
        // number becomes 0 and is skipped by the range test that follows.
        const int position = _ttoi(CString(item).Trim());
        // A position outside the lexicon names no word: nothing to show.
        if (position < 1 || position > words->Count || !words->HasSlot(position - 1))
            continue;
        const int entry = position - 1;
        CString stem = CTargetLexicon::StemOf(words->Roots[entry]);
        const CString constituents = words->Constituents[entry];
        if (!constituents.IsEmpty()) {
            // Only the part before "[" is shown after the stem. Without a bracket nothing but the
            // separating blank is added.
            const int bracket = constituents.Find(u'[');
            stem += CString(u" ") + (bracket < 0 ? CString() : constituents.Left(bracket));
        }
        CString number;
        number.Format(u"%d", position);
        text += CString(u" <ARI>") + number + u". <>" + stem;

        const CString gloss = words->Glosses[entry];
        if (!gloss.IsEmpty()) {
            const CString runs = words->GlossFonts[entry];
            if (runs.IsEmpty()) {
                text += CString(u"<ARI> - ") + gloss + u"<>";
            } else {
                // Pairs a,b: characters a to b (from 1) in the target font.
                text += u"<ARI> - ";
                std::vector<int> numbers;
                for (CString rest = runs; !rest.IsEmpty();) {
                    const int c = rest.Find(u',');
                    numbers.push_back(_ttoi(c < 0 ? rest : rest.Left(c)));
                    rest = c < 0 ? CString() : rest.Mid(c + 1);
                }
                int done = 0;
                // For the gloss "big house" and the runs "1,3", from is 0 and to is 3, which gives
                // "<ARI> - <>big<ARI> house<>". A number left without a partner at the end is
                // ignored.
                for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) {
                    // `done` is the end of what has already been written. Clipping the start to it
                    // keeps overlapping runs from repeating characters, and clipping the end to
                    // the gloss length keeps a run that is too long inside the text; a run with
                    // nothing left is skipped.
                    const int from = std::max(numbers[k] - 1, done);
                    const int to = std::min(numbers[k + 1], gloss.GetLength());
                    if (to <= from)
                        continue;
                    text += gloss.Mid(done, from - done) + u"<>" + gloss.Mid(from, to - from) + u"<ARI>";
                    done = to;
                }
                text += gloss.Mid(done) + u"<>";
            }
        }
        text += CString(u"    ") + kCrLf;
        // For generated text one word is enough. The break comes after the tests above, so
        // positions that name no word are passed over and the first valid one is shown.
        if (m_generated)
            break;
    }
    return DropLastCrLf(text);
}

// Composes one line per rule in the form "@@type@category@group@number", the rules of type 12
// before those of type 10. An item " Tense - 4" for a verb under type 10 becomes "@@10@2@Tense@4".
CString CSystemDevelopmentView::GetConceptRuleList(int category, int index)
{
    CQM1Doc& doc = *m_doc;
    if (!IsWordCategory(category))
        return CString();
    const BOOL verbBe = category == 2 && index < doc.SourceConceptNames[2].GetSize() &&
                        doc.SourceConceptNames[2][index] == u"be";
    CString text;
    for (int ruleType : {12, 10}) {
        for (const CString& item : BarItems(doc.ListRulesUsingConcept(ruleType, category, index, 0))) {
            // " group - n": the group may itself hold " - ".
            const int dash = item.ReverseFind(u'-');
            // This also drops an empty item, for which the search returns -1. The offsets below
            // rely on one blank before the group and one on each side of the dash: in " Tense - 4"
            // the dash is at 7, the group is the 5 characters from 1, and the number starts at 9.
            if (dash < 1)
                continue;
            const CString group = item.Mid(1, dash - 2);
            const CString number = item.Mid(dash + 2);
            CString line;
            line.Format(u"@@%d@%d@", ruleType, category);
            text += line + group + u"@" + number + kCrLf;
            // For the verb "be" one rule of type 12 is listed. The break leaves the inner loop
            // alone, so the rules of type 10 still follow.
            if (ruleType == 12 && verbBe)
                break;
        }
    }
    return DropLastCrLf(text);
}

// ---- the concept information ------------------------------------------------

CString CSystemDevelopmentView::GetConceptInformationText(int category, int index)
{
    CQM1Doc& doc = *m_doc;
    if (!IsWordCategory(category))
        return CString();
    const auto field = [&](int f) { return doc.GetSourceConceptField(category, index, f); };
    CString text;

    // The text type decides what field 1 means. Type 0 has a BDB gloss in field 1 and the
    // definition in field 2, the other types below 3 have the same pair from LN, and from 3 on
    // there is no gloss and field 1 is the definition itself.
    if (m_sourceTextType < 3)
        text += WrapInformationLine(CString(m_sourceTextType == 0 ? u" <GKB> BDB Gloss: <>" : u" <GKB> LN Gloss: <>") +
                                    field(1)) +
                kCrLf;
    if (m_sourceTextType == 0)
        text += WrapInformationLine(CString(u" <GKB> BDB Definition: <>") + field(2)) + kCrLf;
    else if (m_sourceTextType < 3)
        text += WrapInformationLine(CString(u" <GKB> LN Definition: <>") + field(2)) + kCrLf;
    else
        text += WrapInformationLine(CString(u" <GKB> Definition: <>") + field(1)) + kCrLf;

    const BOOL userConcept = doc.IsUserSourceConcept(category, index);
    // A user concept skips everything from the occurrences to the theta grid rule. It still gets
    // its transfer rules, and after them its expansion rule if it has one.
    if (!userConcept) {
        text += WrapInformationLine(CString(u" <GKB> Occurrences: <>") + field(5)) + kCrLf;

        CString note = field(3);
        static const struct {
            const char16_t* keyword;
            const char16_t* label;
        } labels[] = {{u"grammar:", u"\r\n <GKB> Note: Grammar: <>"},
                      {u"usage:", u"\r\n <GKB> Note: Usage: <>"},
                      {u"general:", u"\r\n <GKB> Note: General: <>"},
                      {u"paradigms:", u"\r\n <GKB> Note: Paradigms: <>"}};
        // The keywords are lower case and the labels capitalised, so a label that was put in is
        // not found again by a later pass. The line break in each label puts every kind of note on
        // a line of its own, and WrapInformationLine then starts counting afresh there.
        for (const auto& l : labels)
            note.Replace(l.keyword, l.label);
        // A note that begins with a label loses the line break and blank put
        // before it; any other note keeps its first characters.
        if (note.Left(3) == u"\r\n ")
            note = note.Mid(3);
        note = WrapInformationLine(note);
        if (!note.IsEmpty())
            text += note + kCrLf;

        if (m_sourceTextType < 3)
            text += WrapInformationLine(CString(u" <GKB> Tag: <>") + field(4)) + kCrLf;

        if (category == 2) {
            text += CString(u" <GKB> Theta Grid: <>") + kCrLf;
            if (index < doc.SourceConceptFeatures[2].GetSize())
                text += FormatThetaGridBox(doc.SourceConceptFeatures[2][index]);
            const CString structures = field(11);
            if (!structures.IsEmpty()) {
                text += CString(u" <GKB> Argument Structure: <>") + kCrLf;
                for (const CString& line : SplitLines(structures))
                    text += CString(u"      ") + FormatArgumentStructure(line) + kCrLf;
            }
            const CString examples = field(12);
            if (!examples.IsEmpty()) {
                text += kCrLf + u" <GKB> Examples of Nominal Arguments: <>" + kCrLf;
                // The display name of a role comes from the values of feature 2 of category 101.
                // The role letter serves twice, as the key for the examples and as the value to
                // look up here.
                const CString roleFeature = doc.GetFeatureName(101, 2, FALSE, CString());
                for (const char16_t* role : {u"A", u"P", u"S", u"s", u"d", u"I", u"B"}) {
                    const CString list = CollectRoleExamples(role, examples);
                    if (list.IsEmpty())
                        continue;
                    text += CString(u"   <GKB> ") +
                            doc.GetFeatureValueNameByName(101, roleFeature, role[0], FALSE, CString()) + u"<>: " + list +
                            kCrLf;
                }
            }
        }

        CString rule, comment, commentFonts;
        // Collocation and expansion rules are asked for by the visible index, whereas the concept
        // fields and rule lists use the plain index. Mixing the two up would fetch the rules of
        // another concept.
        doc.GetCollocationCorrectionRule(category, doc.ToVisibleConceptIndex(category, index), rule, comment,
                                         commentFonts);
        if (!rule.IsEmpty()) {
            text += kCrLf + u"<GKB>  Collocation Correction Rules: <>" + kCrLf + u"    ";
            for (const CString& line : SplitLines(rule)) {
                // The target word's ID follows the last "|". A line without one is taken whole,
                // since the search then returns -1 and the cut starts at 0.
                const CString id = line.Mid(line.ReverseFind(u'|') + 1);
                const CString stem = doc.GetTargetStemByID(category, id);
                // A stem already in the text between ">" and "<" is not listed again. The tags on
                // both sides make the match exact, so "run" is not taken for a part of "runner".
                if (text.Find(CString(u">") + stem + u"<") < 0)
                    text += CString(u"<GKT>") + stem + u"<>, ";
            }
            text = text.Left(text.GetLength() - 2) + kCrLf;
        }

        if (category == 2 || category == 3) {
            text += kCrLf + u"<GKB>  Theta Grid Adjustment Rule: <>" + kCrLf;
            const CString list = doc.ListRulesUsingConcept(12, category, index, 1);
            if (list.IsEmpty())
                text += CString(u"    None") + kCrLf;
            else if (list.Find(u'|') >= 0)
                text += CString(u"    ") + list.Left(list.Find(u'|')) + kCrLf;
        }
    }

    text += kCrLf + u"<GKB>  Transfer Rules: <>" + kCrLf;
    const std::vector<CString> transferRules = BarItems(doc.ListRulesUsingConcept(10, category, index, 1));
    if (transferRules.empty()) {
        text += CString(u"    None") + kCrLf;
    } else {
        for (const CString& item : transferRules)
            text += CString(u"    ") + item + kCrLf;
        text = DropLastCrLf(text);
    }

    if (userConcept) {
        const CString expansion = doc.GetMappingExpansionRule(category, doc.ToVisibleConceptIndex(category, index));
        if (!expansion.IsEmpty())
            text += kCrLf + u"<GKB>  Complex Concept Expansion Rule: <>" + kCrLf + u"    " + expansion + kCrLf;
    }
    return text;
}

// Draws a box of three lines with one cell per role in use. The position in the grid decides the
// role, "_" leaves the cell out and a lower-case letter marks the role as optional, so "A_s" gives
// the cells "Agent-like NP" and "(State NP)".
CString CSystemDevelopmentView::FormatThetaGridBox(const CString& grid)
{
    static const char16_t* const roles[] = {u"Agent-like NP",  u"Patient-like NP",     u"State NP",
                                            u"Source NP",      u"Destination NP",      u"Instrument NP",
                                            u"Beneficiary NP", u"Patient Proposition", u"Participant Proposition"};
    if (grid.IsEmpty())
        return CString();
    CString top = CString(u" <GKC> ") + u"\u2554";
    CString middle = CString(u" <GKC> ") + u"\u2551";
    CString bottom = CString(u" <GKC> ") + u"\u255A";
    // Positions past the ninth have no role name and are left out.
    for (int i = 0; i < grid.GetLength() && i < 9; ++i) {
        const TCHAR mark = grid[i];
        if (mark == u'_')
            continue;
        const BOOL optional = mark >= u'a' && mark <= u'z';
        middle += optional ? CString(u" (") + roles[i] + u") " : CString(u" ") + roles[i] + u" ";
        // All three lines start with eight characters, so equal lengths mean aligned columns. "
        // Agent-like NP " adds 15 to the middle line, and the borders get 15 strokes before their
        // junction. The borders must be filled before the three separators are added.
        while (top.GetLength() < middle.GetLength())
            top += u"\u2550";
        while (bottom.GetLength() < middle.GetLength())
            bottom += u"\u2550";
        top += u"\u2566";
        middle += u"\u2551";
        bottom += u"\u2569";
    }
    // Each cell ends with a junction, as if another followed. The last one is exchanged here for
    // the right-hand edge of the box.
    top = top.Left(top.GetLength() - 1) + u"\u2557";
    middle = middle.Left(middle.GetLength() - 1) + u"\u2551";
    bottom = bottom.Left(bottom.GetLength() - 1) + u"\u255D";
    const CString end = CString(u"   \t") + kCrLf;
    return top + end + middle + end + bottom + end;
}

// Breaks a long text at blanks and indents the new lines by two. `count` is roughly the visible
// width of the current line, with tags discounted as the scan meets them, and breaks already in
// the text reset it. From 121 to 124 the next blank is used; from 126 on the scan goes back for an
// earlier one.
CString CSystemDevelopmentView::WrapInformationLine(const CString& original)
{
    constexpr int kLower = 120, kUpper = 125;
    CString text = original;
    int count = 0;
    int lineStart = 0;
    // A break goes before position `at`; the scan goes on with the blank
    // found, at the start of its new line.
    const auto breakAt = [&](int at) {
        text.Insert(at, u"\r\n  ");
        // The line starts right after the CR LF, so the two blanks of the indent belong to it, but
        // the scan resumes behind them and they are not counted. Going back to an earlier blank is
        // sound because the count restarts from there.
        lineStart = at + 2;
        count = 0;
        return at + 4;
    };
    for (int i = 0; i < text.GetLength();) {
        if (text.Mid(i, 2) == kCrLf) {
            count = 0;
            i += 2;
            lineStart = i;
            continue;
        }
        if (text.Mid(i, 3) == u"<GK")
            count -= 4;
        else if (text.Mid(i, 2) == u"<>")
            count -= 2;
        if (count > kLower && count < kUpper && text[i] == u' ') {
            i = breakAt(i);
            continue;
        }
        if (count > kUpper) {
            // The nearest earlier blank that has text of this line before it
            // (a break at a line's leading blanks would gain nothing).
            int blank = -1;
            for (int m = i - 5; m > lineStart; --m) {
                if (text[m] == u' ') {
                    blank = m;
                    break;
                }
            }
            // This test also keeps the loop moving. After a break the blank it was made at has
            // only blanks before it on the new line, so it cannot be chosen again, and a word too
            // long to break simply runs on.
            if (blank > 0 && !text.Mid(lineStart, blank - lineStart).Trim().IsEmpty()) {
                i = breakAt(blank);
                continue;
            }
        }
        ++count;
        ++i;
    }
    return text;
}

// Takes a line of the form "n,n,n,n|tokens~gloss" and gives the reference with the described
// tokens, then a second line with the gloss in quotes. That second line, with its two tabs, is
// there even without a gloss. The caller adds the closing break.
CString CSystemDevelopmentView::FormatArgumentStructure(const CString& line)
{
    const int bar = line.Find(u'|');
    const CString head = bar < 0 ? line : line.Left(bar);
    CString rest = bar < 0 ? CString() : line.Mid(bar + 1);
    int numbers[4] = {};
    {
        CString r = head;
        // Numbers that are missing at the end stay 0, because an empty string converts to 0. The
        // first number is passed last to FormatReference, so "3,1,2,4" goes in as 1, 2, 4, 3.
        for (int& n : numbers) {
            const int comma = r.Find(u',');
            n = _ttoi(comma < 0 ? r : r.Left(comma));
            r = comma < 0 ? CString() : r.Mid(comma + 1);
        }
    }
    CString result =
        CReferenceUtils::FormatReference(numbers[1], numbers[2], numbers[3], numbers[0], m_doc) + u"  ";
    CString gloss;
    if (const int tilde = rest.Find(u'~'); tilde >= 0) {
        gloss = CString(u"  '") + rest.Mid(tilde + 1) + u"'";
        rest = rest.Left(tilde);
    }
    result += TaggedTipText::DescribeArgumentTokens(rest, &ArgumentRole);
    return result + kCrLf + u"\t\t" + gloss;
}

// The role's place in `order` gives the field to read, so the order of those letters must match
// the order of the fields: A is in field 7 and B in field 13. The search respects case, which
// keeps S and s apart. An unknown or empty role gives an empty list.
CString CSystemDevelopmentView::CollectRoleExamples(const CString& role, const CString& examples)
{
    static const char16_t* const order = u"APSsdIB";
    const int slot = role.IsEmpty() ? -1 : CString(order).Find(role[0]);
    if (slot < 0)
        return CString();
    constexpr int kMostExamples = 25;
    std::vector<CString> found;
    for (const CString& line : SplitLines(examples)) {
        // The limit counts different words, since duplicates are not added to `found`. The
        // remaining lines are not read once it is reached.
        if (static_cast<int>(found.size()) >= kMostExamples)
            break;
        // Fields 7 to 13 hold the words of the seven roles.
        CString rest = line;
        CString field;
        BOOL present = TRUE;
        for (int k = 0; k <= 6 + slot; ++k) {
            const int bar = rest.Find(u'|');
            if (bar < 0) {
                // A line may end without a bar after its last field. What is left then counts if
                // it is the field wanted; if the line ran out earlier, it has no such field and is
                // skipped.
                present = k == 6 + slot;
                field = rest;
                break;
            }
            field = rest.Left(bar);
            rest = rest.Mid(bar + 1);
        }
        if (!present || field.IsEmpty())
            continue;
        // The sense letter that ends an example word goes after a "-".
        field.Insert(field.GetLength() - 1, u"-");
        if (std::find(found.begin(), found.end(), field) == found.end())
            found.push_back(field);
    }
    CString list;
    for (const CString& example : found)
        list += (list.IsEmpty() ? CString() : CString(u", ")) + example;
    return list;
}

