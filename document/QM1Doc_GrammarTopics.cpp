// Grammar topics of a project (the list in Rules_Topics and the keys that
// rules are filed under) and the renaming of residue topics.
#include "document/QM1Doc.h"

#include <memory>

#include "platform/ui.h"

namespace {

const CString TopicsTable = u"Rules_Topics";
const CString TopicsQuery = u"SELECT * FROM Rules_Topics";

// The rule tables whose rules carry topic keys; counting and removing a
// topic cover the same ones, so a count never promises more than a removal
// takes away.
const LPCTSTR TopicRuleTables[] = {
    u"Rules_Lexical",  u"Rules_FeatureCopying", u"Rules_Spellout",        u"Rules_WordMorphophonemic",
    u"Rules_Clitic",   u"Rules_Movement",       u"Rules_PhraseStructure", u"Rules_FindReplace",
    u"Rules_Transfer",
};

// "|"-separated keys hold the key as a whole entry.
bool HoldsKey(const CString& keys, const CString& key) { return (u"|" + keys + u"|").Find(u"|" + key + u"|") >= 0; }

// The topic list of a database: Topics of the first row of Rules_Topics.
CString ReadTopicList(CQM1Doc& doc, const CString& database)
{
    if (!doc.OpenDatabase(database) || !doc.OpenQueryRecordset(TopicsTable, TopicsQuery))
        return CString();
    try {
        if (doc.CurrentRecordset->IsEOF())
            return CString();
        doc.CurrentRecordset->MoveFirst();
        return doc.RuleText(u"Topics");
    } catch (const CDaoException&) {
        return CString();
    }
}

// The rows of a rule table that have topics, in ID order.
BOOL OpenRulesWithTopics(CQM1Doc& doc, LPCTSTR table)
{
    return doc.OpenQueryRecordset(table, u"SELECT * FROM \"" + CString(table) + u"\" WHERE GrammarTopics<>?",
                                  {COleVariant(CString())});
}

}  // namespace

CString CQM1Doc::GetRuleTopics() { return ReadTopicList(*this, CurrentLanguage); }

void CQM1Doc::SetRuleTopics(CString topics)
{
    if (!CheckStoredTextLength(topics) || !OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(TopicsTable, TopicsQuery))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (rs.IsEOF())
            return;
        rs.MoveFirst();
        rs.Edit();
        rs.SetFieldValue(u"Topics", topics);
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

CString CQM1Doc::GetRuleTopicNames()
{
    CString list = GetRuleTopics();
    // Each "/key" up to its closing "|" goes; an item without one keeps it.
    for (int slash = list.Find(u'/'); slash >= 0; slash = list.Find(u'/')) {
        const int bar = list.Find(u'|', slash);
        if (bar < 0)
            break;
        list.Delete(slash, bar - slash);
    }
    return list;
}

CString CQM1Doc::GetRuleTopicEntry(CString topicName)
{
    const CString list = u"|" + GetRuleTopics();
    const CString item = u"|" + topicName + u"/";
    const int at = list.Find(item);
    if (at < 0)
        return CString();
    const int start = at + item.GetLength();
    const int bar = list.Find(u'|', start);
    return bar < 0 ? list.Mid(start) : list.Mid(start, bar - start);
}

CString CQM1Doc::FindRuleTopicByKey(CString key, CString databaseName)
{
    const CString list = ReadTopicList(*this, databaseName.IsEmpty() ? CurrentLanguage : databaseName);
    const int at = list.Find(u"/" + key + u"|");
    if (at < 0)
        return CString();
    const int bar = list.Left(at).ReverseFind(u'|');
    return list.Mid(bar + 1, at - bar - 1);
}

int CQM1Doc::CountRulesWithTopic(CString key)
{
    if (key.IsEmpty())
        return 0;
    ShowWaitCursor();
    int count = 0;
    if (OpenDatabase(CurrentLanguage)) {
        for (LPCTSTR table : TopicRuleTables) {
            // A table that cannot be read has said so; the others still count.
            if (!OpenRulesWithTopics(*this, table))
                continue;
            try {
                for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
                    if (HoldsKey(RuleText(u"GrammarTopics"), key))
                        ++count;
            } catch (const CDaoException&) {
            }
        }
    }
    ShowArrowCursor();
    return count;
}

void CQM1Doc::RemoveGrammarTopicFromRules(CString topicPath)
{
    const int slash = topicPath.Find(u'/');
    const CString topic = slash < 0 ? topicPath : topicPath.Mid(slash + 1);
    if (topic.IsEmpty() || !OpenDatabase(CurrentLanguage))
        return;
    // The topic leaves every rule or none.
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't update the record--Exception: ");
    if (!transaction)
        return;
    for (LPCTSTR table : TopicRuleTables) {
        if (!OpenRulesWithTopics(*this, table))
            continue;
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            for (; !rs.IsEOF(); rs.MoveNext()) {
                CString keys = u"|" + RuleText(u"GrammarTopics") + u"|";
                const int at = keys.Find(u"|" + topic + u"|");
                if (at < 0)
                    continue;
                keys.Delete(at + 1, topic.GetLength() + 1);
                if (keys.Left(1) == u"|")
                    keys.Delete(0);
                if (keys.Right(1) == u"|")
                    keys.Delete(keys.GetLength() - 1);
                rs.Edit();
                rs.SetFieldValue(u"GrammarTopics", keys);
                rs.Update();
            }
        } catch (const CDaoException& e) {
            if (rs.GetEditMode() != dbEditNone)
                rs.CancelUpdate();
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            return;
        }
    }
    try {
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

void CQM1Doc::RenameResidueTopic(CString newName, CString oldName)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !CheckGivenName(newName, u"residue topic name", u"", u"Residue_Topic_Names", u"ResidueTopicNames") ||
        !OpenTableRecordset(u"Residue_Topic_Names"))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // The old name is matched exactly: a topic differing in case is another one.
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (RuleText(u"ResidueTopicNames") != oldName)
                continue;
            rs.Edit();
            rs.SetFieldValue(u"ResidueTopicNames", newName);
            rs.Update();
            return;
        }
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}
