/*
 * Offers a newly entered stem to the rules whose trigger word lists already name another entry
 * with the same stem. The function at the end checks the stem text, looks up the entries that
 * share the stem and hands the id of each to an Offer object, which goes through three kinds of
 * rules. A fitting rule is opened in its editor while the question is asked, and a Yes writes the
 * rule back with the new id at the end of its list. Rules are loaded from the document again for
 * each of these entries, so a rule extended in one round is passed over in the next.
 */
#include "views/Lexicon/TriggerWordOffer.h"

#include <memory>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

namespace {

constexpr LPCTSTR kQuestion = u"This rule has a trigger word that matches the stem you just entered.  Do you want "
                              u"your new word to be added to this rule's list of trigger words?";

// The category a structure's trigger-word label names by its first two
// characters; 0 for none.
int LabelCategory(const CString& label)
{
    // The position in this table is the category number less one, so the order must not change.
    // Upper and lower case differ: "A-" gives 3 but "a-" gives 4, and "P-" gives 5 but "p-" gives
    // 7.
    static const LPCTSTR prefixes[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    const CString lead = label.Left(2);
    for (int i = 0; i < 8; ++i)
        if (lead == prefixes[i])
            return i + 1;
    return 0;
}

// Whether the first item of a ","-list equal to `id` exists (items compare
// as whole texts).
bool ListNames(const CString& list, const CString& id)
{
    // The added commas keep an id from matching inside a longer one: "2" is not found in "12,40",
    // because ",2," does not occur in ",12,40,".
    return (u"," + list + u",").Find(u"," + id + u",") >= 0;
}

// Lives for one new entry and keeps what stays the same for every rule. It holds the document by
// reference and the owner window by plain pointer, so both must outlast it.
class Offer {
public:
    Offer(CQM1Doc& doc, CWnd* owner, int category, const CString& newId)
        : m_doc(doc), m_owner(owner), m_category(category), m_newId(newId)
    {
    }

    void OfferStemToRulesOfEntry(const CString& sameStemEntryId)
    {
        SpelloutRules(sameStemEntryId);
        AffixHoppingRules(sameStemEntryId);
        PhraseStructureRules(sameStemEntryId);
    }

private:
    // Shows the rule in an editor of its own and asks; the window is closed
    // after the answer. FALSE (nothing asked) when the editor is not there.
    bool Ask(OpenerWindow key, int ruleType, int category, int group, const CString& groupName, int rule, int mode,
             bool& yes)
    {
        // The unique_ptr owns the editor object, so it is freed on every way out, including a
        // failed Create.
        std::unique_ptr<COpenedWindow> editor = CWindowOpeners::Make(key);
        if (!editor)
            return false;
        editor->In.doc = &m_doc;
        editor->In.ruleType = ruleType;
        editor->In.category = category;
        editor->In.group = group;
        editor->In.rule = rule;
        editor->In.groupName = groupName;
        editor->In.mode = mode;
        editor->In.projectSide = 1;
        if (!editor->Create(m_owner))
            return false;
        // The message box holds the method here while the rule stays visible behind it. yes is
        // written only at this point, so callers set it to false beforehand and also check the
        // return value.
        yes = AfxMessageBox(kQuestion, MB_YESNO) == IDYES;
        editor->DestroyWindow();
        return true;
    }

    void SpelloutRules(const CString& sameId)
    {
        // Only the stem's own category is searched, unlike the two methods further down, because
        // these rules keep their list as one field without a category label.
        const int groups = m_doc.GetRuleGroupCount(4, m_category, TRUE, CString());
        for (int g = 1; g <= groups; ++g) {
            const CString group = m_doc.GetRuleGroupName(4, m_category, g, TRUE, CString());
            const int rules = m_doc.CountRulesInGroup(4, m_category, group, TRUE, CString());
            for (int r = 1; r <= rules; ++r) {
                int kind = 0, modification = 0, status = 0;
                CString name, rulesParsing, baseForm, morpheme, parsing, comment, infix, list, commentFonts,
                    tableComments, nameFonts, topics, input, output;
                // Every field is loaded although only the list matters: the save below writes the
                // whole rule, and a field left out would be lost.
                const int position = m_doc.LoadSpelloutRule(m_category, group, r, kind, name, modification,
                                                            rulesParsing, baseForm, morpheme, parsing, comment,
                                                            status, infix, list, commentFonts, tableComments,
                                                            nameFonts, topics, input, output, 1);
                // With new id 57 and same-stem id 12, a list "12,30" leads to the question,
                // "12,30,57" is passed over because the new id is there, and "30" because 12 is
                // not. A list containing "^" is never extended.
                if (position < 0 || list.Find(u'^') >= 0 || ListNames(list, m_newId) || !ListNames(list, sameId))
                    continue;
                bool yes = false;
                if (!Ask(OpenerWindow::SpelloutRule, 4, m_category, g, group, r, 1, yes) || !yes)
                    continue;
                // The position returned by the load goes back in with the save, so the changed
                // rule is stored in its own place.
                m_doc.SaveSpelloutRule(position, m_category, group, kind, name, modification, rulesParsing,
                                       baseForm, morpheme, parsing, comment, status, infix, list + u"," + m_newId,
                                       commentFonts, tableComments, nameFonts, topics, input, output, 1, TRUE);
            }
        }
    }

    // The structure entries of a rule ("structure~|label~|list" CR LF each),
    // rebuilt with the new entry added where the person said Yes; TRUE when
    // one was.
    bool OfferStructures(CString& structures, const CString& sameId, OpenerWindow key, int ruleType, int category,
                         int group, const CString& groupName, int rule, int mode)
    {
        CString rebuilt;
        bool changed = false;
        CString rest = structures;
        while (!rest.IsEmpty()) {
            const int end = rest.Find(u"\r\n");
            CString entry = end < 0 ? rest : rest.Left(end);
            rest = end < 0 ? CString() : rest.Mid(end + 2);
            const int first = entry.Find(u"~|");
            // In "s~|N-x~|12,30" the separators stand at 1 and 6, so the label is "N-x" and the
            // list is "12,30". An entry with fewer than two separators is copied without being
            // looked at.
            const int second = first < 0 ? -1 : entry.Find(u"~|", first + 2);
            if (second >= 0) {
                const CString label = entry.Mid(first + 2, second - first - 2);
                const CString list = entry.Mid(second + 2);
                bool yes = false;
                // Ask stands near the end of the condition because it opens a window: the cheap
                // tests have to pass first. A rule with several fitting structures asks once for
                // each of them.
                if (!list.IsEmpty() && LabelCategory(label) == m_category && !ListNames(list, m_newId) &&
                    ListNames(list, sameId) && Ask(key, ruleType, category, group, groupName, rule, mode, yes) &&
                    yes) {
                    // The list is the last part of the entry, so adding to the entry's end extends
                    // the list.
                    entry += u"," + m_newId;
                    changed = true;
                }
            }
            rebuilt += entry + u"\r\n";
        }
        // The rebuilt text ends every entry with CR LF, even if the last one had none. It
        // therefore replaces the original only after a Yes, and a rule without one keeps its exact
        // text.
        if (changed)
            structures = rebuilt;
        return changed;
    }

    void AffixHoppingRules(const CString& sameId)
    {
        // All eight categories are searched, since a structure in any category's rule can name the
        // new stem's category in its label; LabelCategory sorts out the ones that fit.
        for (int k = 1; k <= 8; ++k) {
            const int groups = m_doc.GetRuleGroupCount(11, k, TRUE, CString());
            for (int g = 1; g <= groups; ++g) {
                const CString group = m_doc.GetRuleGroupName(11, k, g, TRUE, CString());
                const int rules = m_doc.CountRulesInGroup(11, k, group, TRUE, CString());
                for (int r = 1; r <= rules; ++r) {
                    int type = 0, status = 0;
                    CString name, comment, commentFonts, nameFonts, structures, formName, topics, table,
                        tableComments;
                    const int position = m_doc.GetAffixHoppingRule(k, group, r, name, type, comment, commentFonts,
                                                                   status, nameFonts, structures, formName, topics,
                                                                   table, tableComments, CString());
                    // The test of the position comes first, so structures that failed to load are
                    // never offered. A FALSE from OfferStructures means nothing was added, and the
                    // rule is not saved.
                    if (position < 0 || !OfferStructures(structures, sameId, OpenerWindow::LexicalFormSelectionRule,
                                                         11, k, g, group, r, 1))
                        continue;
                    m_doc.AddAffixHoppingRule(position, k, group, name, type, comment, commentFonts, status,
                                              nameFonts, structures, formName, topics, table, tableComments);
                }
            }
        }
    }

    void PhraseStructureRules(const CString& sameId)
    {
        // These are the codes that CTargetView::PhraseCodeOf gives out. All five are searched,
        // whatever the new stem's category is.
        for (int k = 101; k <= 105; ++k) {
            const int groups = m_doc.GetRuleGroupCount(8, k, TRUE, CString());
            for (int g = 1; g <= groups; ++g) {
                const CString group = m_doc.GetRuleGroupName(8, k, g, TRUE, CString());
                const int rules = m_doc.CountRulesInGroup(8, k, group, TRUE, CString());
                for (int r = 1; r <= rules; ++r) {
                    int status = 0;
                    CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
                    const int position = m_doc.LoadPhraseStructureRule(k, group, r, name, features, rule, input,
                                                                       comment, commentFonts, status, nameFonts,
                                                                       topics, 1, CString());
                    // Here the structures with their trigger word lists are in the rule's input
                    // field, which is changed in place and then saved along with the fields loaded
                    // beside it.
                    if (position < 0 ||
                        !OfferStructures(input, sameId, OpenerWindow::PhraseStructureRule, 8, k, g, group, r, 1))
                        continue;
                    m_doc.WritePhraseStructureRule(position, k, group, name, features, rule, input, comment,
                                                   commentFonts, status, nameFonts, topics, 1);
                }
            }
        }
    }

    CQM1Doc& m_doc;
    CWnd* m_owner;
    int m_category;
    CString m_newId;
};

}  // namespace

void OfferStemToTriggerRules(CQM1Doc& doc, CWnd* owner, int category, const CString& stemText,
                             const CString& newEntryId)
{
    const int caret = stemText.Find(u'^');
    const CTargetLexicon::Category* lists = doc.TargetLexicon.Get(category);
    // Only a stem text with constituents, a "^" followed later by a "[", is offered to rules. A
    // plain stem such as "give" ends here, as does a missing category or an empty new id.
    if (caret < 0 || stemText.Find(u'[', caret) < 0 || !lists || newEntryId.IsEmpty())
        return;
    // Field 0 of an entry is compared with the part before the caret alone: "give^V[NP]" looks for
    // entries whose stem is "give".
    const CString stem = stemText.Left(caret);
    Offer offer(doc, owner, category, newEntryId);
    // The same stem's entries, the new one among them: every list that names
    // it is passed over.
    for (int e = 0; e < lists->Count && lists->HasSlot(e); ++e)
        if (doc.GetTargetEntryField(category, e, 0) == stem)
            offer.OfferStemToRulesOfEntry(doc.GetTargetEntryField(category, e, 5));
}
