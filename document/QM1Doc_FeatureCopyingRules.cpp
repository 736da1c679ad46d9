// Feature copying rule rows and the copied features they give a category;
// feature collapsing rows; feature setting rule rows of source analysis.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/afx/DecimalText.h"
#include "shared/TextParts.h"
#include <memory>

#include "platform/ui.h"

namespace {

// Takes the next item off a "^"-separated list (the last one may lack its
// "^"); the list is then shorter by that item.
CString TakeItem(CString& items)
{
    const int caret = items.Find(u'^');
    CString item = caret >= 0 ? items.Left(caret) : items;
    // The item was copied out above, so the list can now be overwritten. "a^b^" yields "a" and
    // leaves "b^"; a list without "^" is used up whole, and an empty list yields an empty item.
    items = caret >= 0 ? items.Mid(caret + 1) : CString();
    return item;
}

// Item k (from 1) of a list: the text before its k-th "^".
CString ItemAt(CString items, int k)
{
    // The list is passed by value, so the caller's copy is not consumed. For "a^b^", k = 2 gives
    // "b", while k = 3 or k = 0 gives an empty text.
    CString item;
    for (int i = 0; i < k; ++i)
        item = TakeItem(items);
    return item;
}

// The counting, describing and comment methods all number copied features through this query, so
// that the same n means the same feature in each. Status is bound to -1, the Yes value of a Yes/No
// field, which leaves out rules that are switched off.
const CString ActiveFeatureCopyingRules = u"SELECT * FROM Rules_FeatureCopying WHERE SyntacticCategory=? AND Status=?";

}  // namespace

int CQM1Doc::LoadFeatureCopyingRule(int category, CString groupName, int n, CString& rulesName,
                                    int& sourceSyntacticCategory, CString& sourceFeature, CString& structure,
                                    CString& newName, CString& comment, CString& commentFonts, BOOL& status,
                                    CString& nameFonts, CString& columnWidth, CString& defaultValue,
                                    CString& defaultCharacters, CString& grammarTopics, int& typeOfRule,
                                    CString& outputStructures, CString databaseName)
{
    if (!OpenDatabase(databaseName.IsEmpty() ? CurrentLanguage : databaseName))
        return -1;
    const int position = FindExactGroupRule(u"Rules_FeatureCopying", u"GroupName", groupName, category, n);
    // On either failure the output parameters keep what the caller had in them, so the result must
    // be tested against -1 before they are used.
    if (position < 0)
        return -1;
    rulesName = RuleText(u"RulesName");
    sourceSyntacticCategory = RuleInt(u"SourceSyntacticCategory");
    sourceFeature = RuleText(u"SourceFeature");
    structure = RuleText(u"Structure");
    newName = RuleText(u"NewName");
    comment = RuleText(u"Comment");
    commentFonts = RuleText(u"CommentFonts");
    status = RuleInt(u"Status", 1);
    nameFonts = RuleText(u"NameFonts");
    columnWidth = RuleText(u"ColumnWidth");
    defaultValue = RuleText(u"DefaultValue");
    defaultCharacters = RuleText(u"DefaultCharacters");
    grammarTopics = RuleText(u"GrammarTopics");
    typeOfRule = RuleInt(u"TypeOfRule");
    outputStructures = RuleText(u"OutputStructures");
    // This is the position SaveFeatureCopyingRule takes to overwrite the same row; -1 there stands
    // for a rule with no row yet.
    return position;
}

void CQM1Doc::SaveFeatureCopyingRule(int position, int category, CString groupName, CString rulesName,
                                     int sourceSyntacticCategory, CString sourceFeature, CString structure,
                                     CString newName, CString comment, CString commentFonts, BOOL status,
                                     CString nameFonts, CString columnWidth, CString defaultValue,
                                     CString defaultCharacters, CString grammarTopics, int typeOfRule,
                                     CString outputStructures)
{
    // The lengths are checked before the database is opened or a transaction begun, so a text that
    // is refused changes nothing.
    if (!CheckStoredTextsLength({&groupName, &rulesName, &sourceFeature, &structure, &newName, &comment, &commentFonts,
                                 &nameFonts, &columnWidth, &defaultValue, &defaultCharacters, &grammarTopics,
                                 &outputStructures}))
        return;
    if (!OpenDatabase(CurrentLanguage))
        return;
    // Only a rule that is on gives its category copied features: what the
    // rule occupied before and occupies now decides how the feature strings
    // of the dependent rules change (switching a rule on or off moves them
    // as much as adding or removing its features does).
    CString occupiedBefore;
    // The rule and the rules whose feature strings follow its features are
    // kept together or not at all.
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't update the record--Exception: ");
    if (!transaction)
        return;
    const BOOL written = StoreRuleRow(u"Rules_FeatureCopying", position, [&](CDaoRecordset& rs) {
        // The old features must be read before SetFieldValue replaces them below. A new rule, or
        // one that was switched off, occupied nothing, so occupiedBefore stays empty for it.
        if (position != -1 && RuleInt(u"Status", 1) != 0)
            occupiedBefore = RuleText(u"SourceFeature");
        rs.SetFieldValue(u"SyntacticCategory", Int16(category));
        rs.SetFieldValue(u"GroupName", groupName);
        rs.SetFieldValue(u"RulesName", rulesName);
        rs.SetFieldValue(u"SourceSyntacticCategory", Int16(sourceSyntacticCategory));
        rs.SetFieldValue(u"TypeOfRule", Int16(typeOfRule));
        rs.SetFieldValue(u"SourceFeature", sourceFeature);
        rs.SetFieldValue(u"Structure", structure);
        rs.SetFieldValue(u"NewName", newName);
        rs.SetFieldValue(u"Status", YesNo(status));
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.SetFieldValue(u"NameFonts", nameFonts);
        rs.SetFieldValue(u"ColumnWidth", columnWidth);
        rs.SetFieldValue(u"DefaultValue", defaultValue);
        rs.SetFieldValue(u"DefaultCharacters", defaultCharacters);
        rs.SetFieldValue(u"GrammarTopics", grammarTopics);
        // Each save writes an empty text here, as no parameter carries a value for it.
        rs.SetFieldValue(u"References", CString());
        rs.SetFieldValue(u"OutputStructures", outputStructures);
    });
    // A rule that is off counts as having no features. Switching off a rule with "a^b^" passes
    // "a^b^" and an empty text, the same pair as removing both features. This has to succeed
    // before the commit; otherwise the method returns with the transaction uncommitted.
    if (!written ||
        !UpdateDependentRules(category, groupName, rulesName, occupiedBefore, status ? sourceFeature : CString()))
        return;
    try {
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return;
    }
    // Reached only after the commit, so a failed save does not mark the rules stale.
    MarkRulesStale(1);
}

int CQM1Doc::CountCopiedFeatures(int category)
{
    if (!OpenDatabase(CurrentLanguage))
        return 0;
    // A failure returns 0, which the caller cannot tell from a category without copied features.
    if (!OpenQueryRecordset(u"Rules_FeatureCopying", ActiveFeatureCopyingRules,
                            {COleVariant(category), COleVariant(-1L)}))
        return 0;
    int count = 0;
    try {
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            count += CountItems(RuleText(u"SourceFeature"));
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return 0;
    }
    return count;
}

CString CQM1Doc::DescribeCopiedFeature(int category, int n, CString databaseName)
{
    const CString database = databaseName.IsEmpty() ? CurrentLanguage : databaseName;
    if (n < 1 || !OpenDatabase(database))
        return CString();
    if (!OpenQueryRecordset(u"Rules_FeatureCopying", ActiveFeatureCopyingRules,
                            {COleVariant(category), COleVariant(-1L)}))
        return CString();
    int sourceCategory = 0;
    CString feature, newName, width;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        // count runs on over all the rules, while k is the place within the current rule's list.
        // With lists "a^b^" and "c^", n = 3 passes the first rule with count 2 and stops in the
        // second with k = 1.
        int count = 0, k = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CString items = RuleText(u"SourceFeature");
            for (k = 1; !items.IsEmpty(); ++k) {
                TakeItem(items);
                if (++count == n)
                    break;
            }
            // Leaving before MoveNext keeps the matching rule as the current row, which the reads
            // below depend on.
            if (count == n)
                break;
        }
        // The rows ran out first: the category has fewer than n copied features.
        if (count < n)
            return CString();
        sourceCategory = RuleInt(u"SourceSyntacticCategory");
        // The field is read again because the search consumed its own copy of the list. NewName
        // and ColumnWidth are lists in the same order, so the same k picks the matching entry from
        // each.
        feature = ItemAt(RuleText(u"SourceFeature"), k);
        // A project from before these lists were kept has none: no name and
        // no width.
        auto optional = [&](LPCTSTR field) {
            // Caught here and not by the outer handler, so that a field that can't be read leaves
            // just that entry empty, with no error shown and the feature still described.
            try {
                return ItemAt(RuleText(field), k);
            } catch (const CDaoException&) {
                return CString();
            }
        };
        newName = optional(u"NewName");
        width = optional(u"ColumnWidth");
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return CString();
    }
    if (sourceCategory <= 0)
        return CString();
    // For source category 1, anything from "Number!" on is cut to "Number" so that it can match a
    // feature name below.
    if (sourceCategory == 1 && feature.Left(7) == u"Number!")
        feature = u"Number";
    if (feature.IsEmpty())
        return CString();
    int number = 0;
    // Source features are searched before target ones, so a name found in both resolves to the
    // source feature. The loops stop at the first match because number is then no longer 0.
    const int sourceCount = GetFeatureCount(sourceCategory, FALSE, database);
    for (int i = 1; i <= sourceCount && number == 0; ++i)
        if (GetFeatureName(sourceCategory, i, FALSE, database) == feature)
            number = i;
    if (number == 0) {
        const int targetCount = GetFeatureCount(sourceCategory, TRUE, database);
        for (int i = 1; i <= targetCount && number == 0; ++i)
            if (GetFeatureName(sourceCategory, i, TRUE, database) == feature)
                number = sourceCount + i;
    }
    if (number == 0)
        return CString();
    CString result;
    // The text has the form category/number/new name/width, for example "1/12/Count/40". The last
    // two may be empty but their slashes remain, so the number of parts is fixed.
    result.Format(u"%d/%d/", sourceCategory, number);
    return result + newName + u"/" + width;
}

void CQM1Doc::GetFeatureCopyingRuleParts(int category, int n, int& sourceCategory, int& featureNumber,
                                         int& isTargetFeature, CString& newName, CString& columnWidth,
                                         CString database)
{
    // All outputs are reset first, so each early return reports no feature. DescribeFeatureCodes
    // relies on this by testing for a feature number above 0.
    sourceCategory = 0;
    featureNumber = 0;
    isTargetFeature = 0;
    newName.Empty();
    columnWidth.Empty();
    // An n of 0 passes this test but is turned down by DescribeCopiedFeature, with the same empty
    // result.
    if (n < 0)
        return;
    CString text = DescribeCopiedFeature(category, n, database);
    if (text.IsEmpty())
        return;
    // Each call takes the text up to the next slash off the front, so the calls below must keep
    // the order in which the parts were written.
    auto cut = [&text] {
        const int slash = text.Find(u'/');
        if (slash < 0)
            return CString();
        const CString piece = text.Left(slash);
        text = text.Mid(slash + 1);
        return piece;
    };
    sourceCategory = _ttoi(cut());
    featureNumber = _ttoi(cut());
    newName = cut();
    // The width has no slash after it, so it is whatever the three cuts have left.
    columnWidth = text;
    const int sourceCount = GetFeatureCount(sourceCategory, FALSE, database);
    // Turns the combined number back into a number within its own table: with 10 source features,
    // 12 becomes target feature 2 and 10 stays source feature 10.
    if (featureNumber > sourceCount) {
        featureNumber -= sourceCount;
        isTargetFeature = 1;
    }
}

void CQM1Doc::GetFeatureCopyingRuleComment(int category, int n, CString& comment, CString& commentFonts)
{
    comment.Empty();
    commentFonts.Empty();
    if (n < 1 || !OpenDatabase(CurrentLanguage))
        return;
    if (!OpenQueryRecordset(u"Rules_FeatureCopying", ActiveFeatureCopyingRules,
                            {COleVariant(category), COleVariant(-1L)}))
        return;
    try {
        int count = 0;
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            count += CountItems(RuleText(u"SourceFeature"));
            // The first rule whose running total reaches n holds feature n. With rules of 2 and 1
            // features, n = 2 gives the first rule's comment and n = 3 the second's; a larger n
            // leaves both outputs empty.
            if (count >= n) {
                comment = RuleText(u"Comment");
                commentFonts = RuleText(u"CommentFonts");
                return;
            }
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
}

namespace {

const CString& FeatureCollapsingKey(CQM1Doc& doc, int category, const CString& featureName, const CString& database)
{
    // The key names the database asked for, not the open one: built in the
    // look-up buffer, so that a kept answer costs no allocation.
    std::u16string& buffer = doc.LookupKeyBuffer.str();
    // Starts the buffer afresh, so a key built earlier in it is lost. The \x1F between the parts
    // keeps them from running together, and the returned reference holds this key only until the
    // buffer is filled again.
    buffer.assign(u"Feature collapsing\x1F");
    buffer += DecimalText(category).view();
    buffer += u'\x1F';
    // An empty database name is replaced by the current language, so both ways of asking share one
    // key.
    buffer += (database.IsEmpty() ? doc.CurrentLanguage : database).view();
    buffer += u'\x1F';
    buffer += featureName.view();
    return doc.LookupKeyBuffer;
}

}  // namespace

const CString* CQM1Doc::KeptFeatureCollapsingRules(int category, const CString& featureName, const CString& database)
{
    const CString& asked = database.IsEmpty() ? CurrentLanguage : database;
    // This look-up comes first because it needs no key text. A hit here returns without touching
    // LookupKeyBuffer.
    if (const CachedNameList* seen = SeenFeatureCollapsing(category, asked, featureName))
        return &seen->Names.front();
    const CachedNameList* kept = CachedNames(FeatureCollapsingKey(*this, category, featureName, database));
    SeeFeatureCollapsing(category, asked, featureName, kept);
    // A null result means that no answer is kept, whereas a pointer to an empty text is a kept
    // answer. Null is returned only after the key was built, which GetFeatureCollapsingRules
    // relies on. Taking front() needs a list with at least one entry.
    return kept ? &kept->Names.front() : nullptr;
}

CString CQM1Doc::GetFeatureCollapsingRules(int category, const CString& featureName, const CString& database)
{
    // Asked at every feature copying a run applies: kept with the other
    // generator reads until anything is written.
    if (const CString* kept = KeptFeatureCollapsingRules(category, featureName, database))
        return *kept;
    // The key just built for the failed look-up is copied out now, because the buffer is shared
    // and another look-up would overwrite it before KeepNames uses it.
    const CString key = LookupKeyBuffer;
    const CString name = database.IsEmpty() ? CurrentLanguage : database;
    // A failure to open the database or the query returns an empty text without keeping it, so the
    // next call tries again.
    if (!OpenDatabase(name))
        return CString();
    if (!OpenQueryRecordset(u"Rules_FeatureCollapsing",
                            u"SELECT * FROM Rules_FeatureCollapsing WHERE SyntacticCategory=? AND FeatureName=?",
                            {COleVariant(category), COleVariant(featureName)}))
        return CString();
    CachedNameList read;
    // A feature without a row is kept as an empty text, so its absence is remembered too. The list
    // gets exactly one entry, the one the look-up takes with front().
    read.Names.push_back(CurrentRecordset->IsEOF() ? CString() : RuleText(u"Rules"));
    KeepNames(key, read);
    return read.Names.front();
}

void CQM1Doc::SetFeatureCollapsingRules(int category, CString featureName, CString rules)
{
    if (!CheckStoredTextsLength({&featureName, &rules}) || !OpenDatabase(CurrentLanguage))
        return;
    if (!OpenQueryRecordset(u"Rules_FeatureCollapsing",
                            u"SELECT * FROM Rules_FeatureCollapsing WHERE SyntacticCategory=? AND FeatureName=?",
                            {COleVariant(category), COleVariant(featureName)}))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    // Decided once, before AddNew or Edit changes the state of the recordset; the error handling
    // below needs the same answer.
    const bool adding = rs.IsEOF();
    try {
        if (adding) {
            rs.AddNew();
            // The two fields the query searches by are written only for a new row; an existing row
            // already matches them.
            rs.SetFieldValue(u"SyntacticCategory", Int16(category));
            rs.SetFieldValue(u"FeatureName", featureName);
        } else {
            rs.MoveFirst();
            rs.Edit();
        }
        rs.SetFieldValue(u"Rules", rules);
        rs.Update();
    } catch (const CDaoException& e) {
        // An exception may come before AddNew or Edit has taken effect, so the pending change is
        // cancelled only if there is one.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(adding ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ",
                        e);
        // Comes last, since rs refers to the current recordset and is not used after this.
        if (adding)
            CloseRecordset();
    }
}

int CQM1Doc::GetFeatureSettingRule(CString groupName, int n, CString& rulesName, CString& triggerWord,
                                   int& locationOfDestinationWord, int& ruleType, int& destinationSyntacticCategory,
                                   CString& skipWords, CString& features, CString& comment, int& status)
{
    // Feature setting rules are kept in the ontology database, not in that of the current
    // language, and the save method opens the same one.
    if (!OpenDatabase(OntologyDatabaseName))
        return -1;
    const int position =
        FindExactGroupRule(u"Rules_FeatureSetting", u"GroupName", groupName, AnyCategory, n);
    // The outputs are left as they were when -1 is returned, so the caller has to test the result
    // first.
    if (position < 0)
        return -1;
    rulesName = RuleText(u"RulesName");
    triggerWord = RuleText(u"TriggerWord");
    skipWords = RuleText(u"SkipWords");
    features = RuleText(u"Features");
    comment = RuleText(u"Comment");
    locationOfDestinationWord = RuleInt(u"LocationOfDestinationWord");
    ruleType = RuleInt(u"RuleType");
    destinationSyntacticCategory = RuleInt(u"DestinationSyntacticCategory");
    status = RuleInt(u"Status", 1);
    return position;
}

BOOL CQM1Doc::SaveFeatureSettingRule(int position, CString groupName, CString rulesName, CString triggerWord,
                                     int locationOfDestinationWord, int ruleType, int destinationSyntacticCategory,
                                     CString skipWords, CString features, CString comment, BOOL status)
{
    if (!CheckStoredTextsLength({&groupName, &rulesName, &triggerWord, &skipWords, &features, &comment}))
        return FALSE;
    if (!OpenDatabase(OntologyDatabaseName))
        return FALSE;
    // The generator's loader reads no feature setting rules: no marker.
    return StoreRuleRow(u"Rules_FeatureSetting", position, [&](CDaoRecordset& rs) {
        // The category is stored as 1 for every rule. The reading method searches with
        // AnyCategory, so it does not select by this value; the category the rule is aimed at is
        // in DestinationSyntacticCategory.
        rs.SetFieldValue(u"SyntacticCategory", Int16(1));
        rs.SetFieldValue(u"LocationOfDestinationWord", Int16(locationOfDestinationWord));
        rs.SetFieldValue(u"RuleType", Int16(ruleType));
        rs.SetFieldValue(u"DestinationSyntacticCategory", Int16(destinationSyntacticCategory));
        rs.SetFieldValue(u"GroupName", groupName);
        rs.SetFieldValue(u"RulesName", rulesName);
        rs.SetFieldValue(u"TriggerWord", triggerWord);
        rs.SetFieldValue(u"SkipWords", skipWords);
        rs.SetFieldValue(u"Features", features);
        rs.SetFieldValue(u"Status", YesNo(status));
        rs.SetFieldValue(u"Comment", comment);
        rs.SetFieldValue(u"References", CString());
    });
}
