// The generator's rule loader: every rule of one rule type and category is
// read once through its family's row reader, turned into the text the
// generator reads ("group CR LF rule text"), and kept until a rule changes
// or another type or category is asked for.
#include "document/QM1Doc.h"

#include <algorithm>
#include <cstdint>

#include "shared/TextParts.h"
#include "platform/dao/DaoTransaction.h"
#include "platform/ui.h"

namespace {

const CString CRLF = u"\r\n";

// A rule whose status was never stored (1 from the readers) is on, as the
// editors show it.
CString StatusLine(int status) { return status != 0 ? u"1" : u"0"; }

CString Structures(const CString& input, const CString& output) { return input + u"~~~" + output + u"~~~"; }

}  // namespace

CString CQM1Doc::FormatLoadedRule(int ruleType, int category, const CString& groupName, int n, BOOL& found)
{
    found = FALSE;
    CString rulesName, comment, commentFonts, nameFonts, grammarTopics;
    switch (ruleType) {
    case -1: {
        int kind = 0, modification = 0, status = 0;
        CString rulesParsing, baseForm, morpheme, extraMorpheme, infixParsing, triggerWords, tableComments;
        if (LoadLexicalRule(category, groupName, n, kind, rulesName, modification, rulesParsing, baseForm, morpheme,
                            extraMorpheme, comment, status, infixParsing, triggerWords, commentFonts, tableComments,
                            nameFonts, grammarTopics) < 0)
            return CString();
        found = TRUE;
        // Lexical rules carry no status line: a rule that is off is not there.
        if (status == 0)
            return CString();
        return Decimal(kind) + CRLF + Decimal(modification) + CRLF + rulesParsing + CRLF + baseForm + CRLF + morpheme +
            CRLF + extraMorpheme + CRLF + infixParsing + CRLF + triggerWords + CRLF + rulesName;
    }
    case 1: {
        int sourceCategory = 0, typeOfRule = 0;
        BOOL status = FALSE;
        CString sourceFeature, structure, newName, columnWidth, defaultValue, defaultCharacters, outputStructures;
        if (LoadFeatureCopyingRule(category, groupName, n, rulesName, sourceCategory, sourceFeature, structure,
                                   newName, comment, commentFonts, status, nameFonts, columnWidth, defaultValue,
                                   defaultCharacters, grammarTopics, typeOfRule, outputStructures, CString()) < 0)
            return CString();
        found = TRUE;
        return defaultCharacters + CRLF + StatusLine(status ? -1 : 0) + CRLF + Decimal(sourceCategory) + CRLF +
            Decimal(typeOfRule) + CRLF + sourceFeature + CRLF + Structures(structure, outputStructures);
    }
    case 2: case 3: case 7: case 10: case 12: case 13: case 15: {
        static const std::map<int, int> kinds = {{2, 5}, {3, 1}, {7, 9}, {10, 0}, {12, 6}, {13, 7}, {15, 8}};
        int ruleCategory = 0, sourceLanguage = 0, status = 0, includePreviousVerse = 0;
        CString triggerWord, input, output, ssds, insertions, phrasal, clausal, continueExecution, executePSRs;
        if (LoadStructureRule(groupName, n, &ruleCategory, &rulesName, &triggerWord, &input, &output,
                              &sourceLanguage, &ssds, &comment, &commentFonts, &status, &nameFonts, &insertions,
                              &phrasal, &clausal, &includePreviousVerse, &continueExecution, &executePSRs,
                              &grammarTopics, kinds.at(ruleType), CString()) < 0)
            return CString();
        found = TRUE;
        CString text = StatusLine(status) + CRLF + triggerWord + CRLF + ssds + CRLF + continueExecution + CRLF;
        if (ruleType == 2)
            text += executePSRs + CRLF;
        text += phrasal + CRLF + clausal + CRLF + Structures(input, output);
        if (ruleType != 2 && ruleType != 3)
            text += includePreviousVerse == -1 ? u"1" : u"0";
        return text;
    }
    case 4: case 14: {
        int kind = 0, modification = 0, status = 0;
        CString rulesParsing, baseForm, morpheme, parsing, infixPlaceHolder, targetWord, tableComments, input,
            output;
        if (LoadSpelloutRule(category, groupName, n, kind, rulesName, modification, rulesParsing, baseForm,
                             morpheme, parsing, comment, status, infixPlaceHolder, targetWord, commentFonts,
                             tableComments, nameFonts, grammarTopics, input, output, ruleType == 4 ? 1 : 2) < 0)
            return CString();
        found = TRUE;
        // A phrase builder rule carries its rows where the input structures
        // would stand.
        const bool phraseBuilder = kind == 4;
        return StatusLine(status) + CRLF + Decimal(kind) + CRLF + Decimal(modification) + CRLF +
            (phraseBuilder ? CString() : rulesParsing) + CRLF + baseForm + CRLF + morpheme + CRLF + parsing + CRLF +
            infixPlaceHolder + CRLF + targetWord + CRLF + (phraseBuilder ? rulesParsing : input) + u"~~~" + output +
            u"~~~" + tableComments;
    }
    case 5: {
        int ruleCategory = 0, environmentLocation = 0, status = 0;
        CString triggerWord, features, phoneticFeatures, input, output, excludedWords, excludedMorphemes,
            userCategory, environmentFeatures;
        if (LoadWordMorphophonemicRule(groupName, n, &ruleCategory, &rulesName, &triggerWord, &features,
                                       &environmentLocation, &phoneticFeatures, &input, &output, &comment,
                                       &commentFonts, &status, &nameFonts, &excludedWords, &excludedMorphemes,
                                       &userCategory, &grammarTopics, &environmentFeatures, CString()) < 0)
            return CString();
        found = TRUE;
        return StatusLine(status) + CRLF + triggerWord + CRLF + features + CRLF + Decimal(environmentLocation) +
            CRLF + phoneticFeatures + CRLF + input + CRLF + output + CRLF + excludedWords + CRLF + excludedMorphemes +
            CRLF + userCategory + CRLF + environmentFeatures;
    }
    case 6: {
        int cliticType = 0, status = 0, cliticAttaches = 0;
        CString clitic, tag, features, inputStructure;
        if (GetCliticRule(category, groupName, n, rulesName, cliticType, clitic, tag, features, comment,
                          commentFonts, nameFonts, status, cliticAttaches, inputStructure, grammarTopics,
                          CString()) < 0)
            return CString();
        found = TRUE;
        return StatusLine(status) + CRLF + clitic + CRLF + tag + CRLF + features + CRLF + inputStructure + CRLF +
            Decimal(cliticType) + (cliticAttaches == -1 ? u"1" : u"0");
    }
    case 8: case 20: {
        int status = 0;
        CString rulesFeatures, rule, inputStructure;
        if (LoadPhraseStructureRule(category, groupName, n, rulesName, rulesFeatures, rule, inputStructure, comment,
                                    commentFonts, status, nameFonts, grammarTopics, ruleType == 8 ? 1 : 2,
                                    CString()) < 0)
            return CString();
        found = TRUE;
        return StatusLine(status) + CRLF + rulesFeatures + CRLF + inputStructure + u"~~~" + rule;
    }
    case 9: {
        int status = 0;
        CString kind, input, output, punctuationTable;
        if (LoadFindReplaceRule(groupName, n, &rulesName, &kind, &input, &output, &comment, &commentFonts, &status,
                                &nameFonts, &grammarTopics, &punctuationTable, 1, CString()) < 0)
            return CString();
        found = TRUE;
        return StatusLine(status) + CRLF + kind + CRLF + input + CRLF + output + CRLF + punctuationTable;
    }
    default:
        return CString();
    }
}

namespace {

// The database side of a rule type's groups and counts: the source rule
// database for source analysis, the project for everything else.
BOOL GroupSide(int ruleType) { return ruleType == 2 || ruleType == 20 ? FALSE : TRUE; }

// Rule types whose groups and counts are kept under category 1.
bool UnderCategoryOne(int ruleType)
{
    return ruleType == 2 || ruleType == 3 || ruleType == 5 || ruleType == 7 || ruleType == 9 || ruleType == 10 ||
        ruleType == 12 || ruleType == 13 || ruleType == 15;
}

}  // namespace

namespace {

// Where the loader keeps a family it read: gone once anything is written.
// Looked up at every stage of every verse, so the key is short: the type and
// category as two code units each (their bits, so that no two collide), then
// the two database names.
CString LoadedFamilyKey(CQM1Doc& doc, int ruleType, int category)
{
    const CString source = doc.SourceRuleDatabaseName();
    CString key;
    std::u16string& text = key.str();
    text.reserve(6 + doc.CurrentLanguage.GetLength() + source.GetLength());
    for (const int number : {ruleType, category}) {
        const auto bits = static_cast<std::uint32_t>(number);
        text += static_cast<char16_t>(bits >> 16);
        text += static_cast<char16_t>(bits & 0xFFFF);
    }
    text += doc.CurrentLanguage.view();
    text += u'|';
    text += source.view();
    return key;
}

// The family with its groups' texts, from the entries as the array holds
// them: an entry's group is its text up to the first line end.
std::shared_ptr<const CQM1Doc::LoadedRuleFamily> IndexedFamily(std::vector<CString> entries, BOOL full)
{
    auto family = std::make_shared<CQM1Doc::LoadedRuleFamily>();
    family->Entries = std::move(entries);
    family->Full = full;
    std::u16string_view lastGroup;
    std::vector<CString>* lastTexts = nullptr;
    for (const CString& entry : family->Entries) {
        if (entry.IsEmpty())
            continue;
        const std::u16string_view text = entry.view();
        const std::size_t end = text.find(u"\r\n");
        if (end == std::u16string_view::npos || end == 0)
            continue;
        const std::u16string_view group = text.substr(0, end);
        // A group's rules stand together: it is looked up when the name
        // changes from the entry before.
        if (!lastTexts || group != lastGroup) {
            auto found = family->Groups.find(group);
            if (found == family->Groups.end())
                found = family->Groups.emplace(std::u16string(group), std::vector<CString>()).first;
            lastTexts = &found->second;
            lastGroup = group;
        }
        lastTexts->push_back(CString(text.substr(end + 2)));
    }
    return family;
}

}  // namespace

void CQM1Doc::ReloadRules(int ruleType, int category, CStringArray& rules)
{
    std::shared_ptr<const LoadedRuleFamily>* held = &rules == &LoadedRules ? &LoadedFamilies[0]
        : &rules == &LoadedRestructuringRules                            ? &LoadedFamilies[1]
        : &rules == &LoadedThetaGridRules                                 ? &LoadedFamilies[2]
                                                                          : nullptr;
    // The places past those of the family held now were left empty by its
    // load; an array of another size is made whole and emptied.
    int filled = LoadedRulesCapacity;
    if (rules.GetSize() != LoadedRulesCapacity)
        rules.SetSize(LoadedRulesCapacity);
    else if (held && *held)
        filled = static_cast<int>((*held)->Entries.size());
    auto tooMany = [] {
        CString message;
        message.Format(u"The rules of this kind are too many to be held at once: at most %d rules are used, "
                       u"so the rules after them are not applied.",
                       LoadedRulesCapacity);
        AfxMessageBox(message);
    };
    // A run loads the families again at every verse: what was read is kept
    // until anything is written.
    const CString key = LoadedFamilyKey(*this, ruleType, category);
    std::shared_ptr<const LoadedRuleFamily> family = CachedRuleFamily(key);
    if (!family) {
        std::vector<CString> entries;
        const BOOL full = ReadRuleFamily(ruleType, category, entries) ? TRUE : FALSE;
        family = IndexedFamily(std::move(entries), full);
        KeepRuleFamily(key, family);
    }
    const int count = std::min(static_cast<int>(family->Entries.size()), static_cast<int>(LoadedRulesCapacity));
    if (filled != count || !held || held->get() != family.get()) {
        CString* places = rules.GetData();
        for (int i = 0; i < count; ++i)
            places[i] = family->Entries[i];
        for (int i = count; i < filled; ++i)
            if (!places[i].IsEmpty())
                places[i].Empty();
    }
    if (held)
        *held = family;
    if (family->Full)
        tooMany();
}

bool CQM1Doc::ReadRuleFamily(int ruleType, int category, std::vector<CString>& entries)
{
    // The project's rules are read in one read transaction: the readers'
    // many small queries then share one look at the database.
    std::unique_ptr<CDaoTransaction> reading;
    if (GroupSide(ruleType) && OpenDatabase(CurrentLanguage))
        reading = std::make_unique<CDaoTransaction>(*CurrentDatabase);
    bool full = false;
    auto loadGroup = [&](const CString& group) {
        const int countCategory = UnderCategoryOne(ruleType) ? 1 : category;
        const int count = ruleType == -1 ? GetLexicalRuleCount(category, group, CString())
                                         : CountRulesInGroup(ruleType, countCategory, group, GroupSide(ruleType),
                                                             CString());
        for (int n = 1; n <= count && !full; ++n) {
            if (static_cast<int>(entries.size()) >= LoadedRulesCapacity) {
                full = true;
                break;
            }
            BOOL found = FALSE;
            const CString text = FormatLoadedRule(ruleType, category, group, n, found);
            // A rule that cannot be read (or a lexical rule that is off)
            // keeps its place as an empty entry.
            entries.push_back(found && !(ruleType == -1 && text.IsEmpty()) ? group + CRLF + text : CString());
        }
    };

    switch (ruleType) {
    case -1: {
        const int forms = GetLexicalFormCount(category, CString());
        for (int g = 1; g <= forms && !full; ++g)
            loadGroup(GetLexicalFormName(category, g, CString()));
        break;
    }
    case 3:
        loadGroup(u"Text Preprocessors");
        break;
    case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14:
    case 15: case 20: {
        const BOOL side = GroupSide(ruleType);
        const int groupCategory = UnderCategoryOne(ruleType) ? 1 : category;
        if ((ruleType == 4 || ruleType == 14) && category == 106) {
            // User-defined categories: only the groups that hold rules, named
            // by the list that the search for them fills.
            for (int g = NextUserCategoryGroup(ruleType, 1); g > 0 && g < UserCategoryGroups.GetSize() && !full;
                 g = NextUserCategoryGroup(ruleType, g + 1))
                loadGroup(UserCategoryGroups.GetAt(g));
            break;
        }
        const int groups = GetRuleGroupCount(ruleType, groupCategory, side);
        for (int g = 1; g <= groups && !full; ++g)
            loadGroup(GetRuleGroupName(ruleType, groupCategory, g, side));
        break;
    }
    default:
        break;
    }
    if (reading) {
        try {
            reading->Commit();
        } catch (const CDaoException&) {
            // Nothing was written: ending the reading cannot lose anything.
        }
    }
    return full;
}

std::shared_ptr<const CQM1Doc::LoadedRuleFamily> CQM1Doc::EnsureRulesLoaded(int ruleType, int category)
{
    if (ruleType == 2 || ruleType == 10) {
        // Source analyzing and transfer rules share one array: a request for
        // the other type reads it again, so that neither is answered with
        // the other's rules.
        LoadedRuleCategory = category;
        LoadedRuleType = RestructuringRulesChanged || LoadedRestructuringType != ruleType ? 0 : ruleType;
    } else if (ruleType == 12) {
        LoadedRuleCategory = category;
        LoadedRuleType = ThetaGridRulesChanged ? 0 : ruleType;
    } else if (ruleType == 3 || ruleType == 5 || ruleType == 7 || ruleType == 13 || ruleType == 15) {
        LoadedRuleCategory = category;
    }
    const int slot = ruleType == 2 || ruleType == 10 ? 1 : ruleType == 12 ? 2 : 0;
    CStringArray& rules = slot == 1 ? LoadedRestructuringRules : slot == 2 ? LoadedThetaGridRules : LoadedRules;
    if (LoadedRuleType != ruleType || LoadedRuleCategory != category || rules.GetSize() != LoadedRulesCapacity) {
        ReloadRules(ruleType, category, rules);
        LoadedRuleType = ruleType;
        LoadedRuleCategory = category;
        if (ruleType == 2 || ruleType == 10) {
            RestructuringRulesChanged = FALSE;
            LoadedRestructuringType = ruleType;
        }
        if (ruleType == 12)
            ThetaGridRulesChanged = FALSE;
    }
    return LoadedFamilies[slot];
}

const CString& CQM1Doc::LoadedRuleText(const LoadedRuleFamily& family, std::u16string_view groupName, int n)
{
    static const CString none;
    const auto group = family.Groups.find(groupName);
    if (group == family.Groups.end() || n < 1 || n > static_cast<int>(group->second.size()))
        return none;
    return group->second[n - 1];
}

CString CQM1Doc::LoadRules(int ruleType, int category, CString groupName, int n)
{
    const std::shared_ptr<const LoadedRuleFamily> family = EnsureRulesLoaded(ruleType, category);
    return family ? LoadedRuleText(*family, groupName.view(), n) : CString();
}
