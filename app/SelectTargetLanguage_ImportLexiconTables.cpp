// Word tables that define a category's target features, the features its
// words copy from other words, its lexical forms with the rules that build
// them, and the position of adpositions in the noun phrase. The lexicon
// table import calls these once it has recognised a table; each table is
// written whole or not at all.
#include "app/SelectTargetLanguage.h"

#include <vector>

#include "app/FirstPhraseStructureRule.h"
#include "app/ImportTableChange.h"
#include "app/TickedWordTables.h"
#include "document/QM1Doc.h"
#include "import/Tables/FormDescription.h"
#include "import/Tables/GrammarTableText.h"
#include "shared/StructureSkeleton.h"
#include "shared/TextParts.h"

namespace {

constexpr int TableFeatureCopyingRules = 1;  // the rule family as the document numbers it
constexpr int TableAdpositions = 5;
constexpr int TableNounPhrases = 101;

// The word categories an agreement row may copy from, by the name its
// cell 1 gives.
int TableCategoryOfName(const CString& name)
{
    static const LPCTSTR names[] = {u"Noun", u"Verb", u"Adjective", u"Adverb", u"Adposition", u"Conjunction"};
    for (int i = 0; i < 6; ++i)
        if (name == names[i])
            return i + 1;
    return name == u"Particle" ? 8 : 0;
}

// "item^" for each ","-separated item, blanks trimmed; an empty item keeps
// its place.
CString TableCaretList(const CString& items, int& count)
{
    CString list;
    count = 0;
    for (CString item : SplitAt(items, u",")) {
        item.Trim();
        list += item + u"^";
        ++count;
    }
    return list;
}

CString TableRepeated(LPCTSTR text, int count)
{
    CString repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

}  // namespace

CString CSelectTargetLanguage::AssignFeatureValueLetters(CString valueNames, CStringArray* leftOut)
{
    return AssignValueLetters(valueNames, leftOut);
}

void CSelectTargetLanguage::ImportFeatureTable(const ZarnFileProcessing::DocxTable& table, int category)
{
    CQM1Doc& doc = *Document;
    ImportTableChange change(doc);
    if (!change.IsOpen())
        return;
    for (int r = 1; r < static_cast<int>(table.size()); ++r) {
        const CString name = TableCell(table, r, 0);
        const CString names = TableCell(table, r, 1);
        if (name.IsEmpty() || names.IsEmpty() || RefuseStoredSeparator(TableName(table), name, u"|", u"This row") ||
            RefuseStoredSeparator(TableName(table), names, u"/|", u"This row"))
            continue;
        // A value that no letter is left for would be stored without one.
        CStringArray leftOut;
        const CString values = AssignFeatureValueLetters(names, &leftOut);
        if (leftOut.GetSize() > 0) {
            AfxMessageBox(u"In the table named '" + TableName(table) + u"', the feature '" + name +
                          u"' has more values than the 62 letters that name them.  The feature was not imported.");
            continue;
        }
        if (!values.IsEmpty())
            doc.SaveFeature(category, name, values, CString(), CString(), TRUE);
    }
    change.Commit();
}

void CSelectTargetLanguage::ImportAgreementTable(const ZarnFileProcessing::DocxTable& table, int category,
                                                 CString shortName)
{
    CQM1Doc& doc = *Document;
    ImportTableChange change(doc);
    if (!change.IsOpen())
        return;
    CString group = u"Generic";
    if (doc.GetRuleGroupCount(TableFeatureCopyingRules, category, TRUE) == 0)
        doc.AddRuleGroup(TableFeatureCopyingRules, category, group, TRUE);
    else
        group = doc.GetRuleGroupName(TableFeatureCopyingRules, category, 1, TRUE);
    for (int r = 1; r < static_cast<int>(table.size()); ++r) {
        const CString from = TableCell(table, r, 1);
        if (from.IsEmpty())
            break;
        const int source = TableCategoryOfName(from);
        if (source == 0) {
            // The table is refused whole: its earlier rows are undone too.
            AfxMessageBox(u"In the table named '" + shortName + u",' in row number " + Decimal(r) +
                          u", the Syntactic Category of the word that features will be copied from is '" + from +
                          u".'  But this is not a recognized syntactic category.  Please enter one of the "
                          u"following: Noun, Verb, Adjective, Adverb, Adposition, Conjunction, or Particle.");
            change.Undo();
            return;
        }
        const CString newNames = TableCell(table, r, 4);
        if (RefuseStoredSeparator(shortName, TableCell(table, r, 2), u"^", u"This row") ||
            RefuseStoredSeparator(shortName, newNames, u"^", u"This row"))
            continue;
        int features = 0, named = 0;
        const CString sourceFeatures = TableCaretList(TableCell(table, r, 2), features);
        doc.SaveFeatureCopyingRule(-1, category, group, u"  Copy " + newNames + u" from " + from + u"s", source,
                                   sourceFeatures, BuildStructureSkeleton(source, category),
                                   TableCaretList(newNames, named), CString(), CString(), TRUE, CString(),
                                   TableRepeated(u"100^", features), TableRepeated(u"Source Unavailable^", features),
                                   TableRepeated(u"-", features), CString(), 0, CString());
    }
    change.Commit();
}

void CSelectTargetLanguage::ImportFormsTable(const ZarnFileProcessing::DocxTable& table, int category)
{
    CQM1Doc& doc = *Document;
    ImportTableChange change(doc);
    if (!change.IsOpen())
        return;
    for (int r = 1; r < static_cast<int>(table.size()); ++r) {
        CString name = TableCell(table, r, 0);
        const int left = name.Find(u'\u2018');
        if (left >= 0)
            name.SetAt(left, u'\'');
        const int right = name.Find(u'\u2019');
        if (right >= 0)
            name.SetAt(right, u'\'');
        const CString description = TableCell(table, r, 1);
        // A name the category has already is refused by the store, in its
        // own words; the form's rules are still added once.
        if (!name.IsEmpty() && name != u"Stem")
            doc.AddLexicalFormName(category, name);
        if (!description.IsEmpty())
            AddLexicalRulesFromFormDescription(category, name, description, 1);
    }
    change.Commit();
}

void CSelectTargetLanguage::AddLexicalRulesFromFormDescription(int category, CString formName, CString description,
                                                               int flag)
{
    (void)flag;
    CQM1Doc& doc = *Document;
    std::vector<CString> formNames;
    for (int n = 1, count = doc.GetLexicalFormCount(category, CString()); n <= count; ++n)
        formNames.push_back(doc.GetLexicalFormName(category, n, CString()));
    // The rules the form has already: a description imported again adds
    // none of them a second time.
    std::vector<CString> existing;
    for (int n = 1, count = doc.GetLexicalRuleCount(category, formName, CString()); n <= count; ++n) {
        int ruleType = 0, modification = 0, status = 1;
        CString rulesName, rulesParsing, baseForm, morpheme, extraMorpheme, comment, infixParsing, triggerWords,
            commentFonts, tableComments, nameFonts, grammarTopics;
        if (doc.LoadLexicalRule(category, formName, n, ruleType, rulesName, modification, rulesParsing, baseForm,
                                morpheme, extraMorpheme, comment, status, infixParsing, triggerWords, commentFonts,
                                tableComments, nameFonts, grammarTopics) >= 0)
            existing.push_back(rulesName);
    }
    for (const FormDescriptionRule& rule : BuildFormDescriptionRules(formName, description, formNames)) {
        BOOL known = FALSE;
        for (const CString& name : existing)
            known = known || name == rule.RulesName;
        if (known)
            continue;
        doc.SaveLexicalRule(-1, category, formName, rule.Kind, rule.RulesName, rule.Modification, rule.RulesParsing,
                            rule.BaseForm, rule.Morpheme, rule.ExtraMorpheme, rule.Comment, TRUE, CString(),
                            CString(), rule.CommentFonts, CString(), CString(), CString());
    }
}

void CSelectTargetLanguage::ImportAdpositionTypeTable(const ZarnFileProcessing::DocxTable& table)
{
    CQM1Doc& doc = *Document;
    const CString feature = u"Position in Phrase";
    ImportTableChange change(doc);
    if (!change.IsOpen())
        return;
    const BOOL initialFirst = !TableCell(table, 1, 1).IsEmpty();
    // The features before this one: a feature there from an earlier import
    // does not move the entries one position on.
    int before = doc.GetFeatureCount(TableAdpositions, TRUE, CString());
    BOOL exists = FALSE;
    for (int n = 1; n <= before && !exists; ++n)
        exists = doc.GetFeatureName(TableAdpositions, n, TRUE, CString()) == feature;
    if (exists)
        --before;
    // A feature there already is refused by the store, which says so.
    doc.AddTargetFeature(TableAdpositions, feature);
    doc.SetFeatureValues(TableAdpositions, feature,
                         initialFirst ? u"Phrase Initial/I|Phrase Final/F|" : u"Phrase Final/F|Phrase Initial/I|",
                         TRUE);
    FirstPhraseStructureRule nounPhrase;
    if (nounPhrase.Load(doc, TableNounPhrases)) {
        const CString beginning = AdpositionPhraseEntry(before, TRUE);
        const CString end = AdpositionPhraseEntry(before, FALSE);
        if (nounPhrase.rule.Find(beginning) < 0)
            InsertBeforeLabel(nounPhrase.rule, u"*0Pre-Head Modifiers^", beginning);
        if (nounPhrase.rule.Find(end) < 0)
            InsertBeforeLabel(nounPhrase.rule, u"*0Phrase Final Punctuation^", end);
        nounPhrase.Write(doc);
    }
    change.Commit();
}
