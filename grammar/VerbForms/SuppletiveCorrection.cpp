/*
 * Stores a corrected verb form in the spellout rules of a document. Apply finds the rule group
 * named after the form, walks its rules to the first of the suppletive kind, lets
 * CSuppletiveForms::Apply edit that rule's table in memory, and then saves or deletes the rule. If
 * the group has no such rule, it adds one. The document is written after the edit has succeeded,
 * so the early failures leave it as it was.
 */
#include "grammar/VerbForms/SuppletiveCorrection.h"

#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

constexpr int SpelloutRules = 4;
constexpr int Verb = 2;
constexpr int SuppletiveKind = 5;

}  // namespace

// Groups are numbered from 1 and names must match exactly; the first match is returned.
CString CSuppletiveCorrection::FindFormGroup(CQM1Doc& doc, const CString& formName)
{
    const int groups = doc.GetRuleGroupCount(SpelloutRules, Verb, TRUE);
    for (int n = 1; n <= groups; ++n) {
        const CString name = doc.GetRuleGroupName(SpelloutRules, Verb, n, TRUE);
        if (name == formName)
            return name;
    }
    return CString();
}

BOOL CSuppletiveCorrection::Apply(CQM1Doc& doc, const CString& formEntry, const CString& verbId,
                                  const CString& oldForm, const CString& newForm, BOOL showFormName,
                                  const CSuppletiveForms::CommentEditor& editComment)
{
    // For "Past@P" the group sought is "Past"; an entry without "@" is taken whole as the name.
    const int at = formEntry.Find(u'@');
    const CString formName = at >= 0 ? formEntry.Left(at) : formEntry;
    const CString group = formName.IsEmpty() ? CString() : FindFormGroup(doc, formName);
    CString message;
    if (group.IsEmpty()) {
        // Another group's rules are never touched in its place.
        message.Format(u"There isn't a Verb spellout group named '%s', so the corrected form can't be stored. "
                       u"Please add that group first.",
                       formName.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    const int rules = doc.CountRulesInGroup(SpelloutRules, Verb, group, TRUE, CString());
    for (int n = 1; n <= rules; ++n) {
        int kind = 0, modification = 0, status = 0;
        CString rulesName, parsing, baseForm, morpheme, ruleParsing, comment, infix, targetWord, commentFonts,
            tableComments, nameFonts, topics, inputs, outputs;
        const int position = doc.LoadSpelloutRule(Verb, group, n, kind, rulesName, modification, parsing, baseForm,
                                                  morpheme, ruleParsing, comment, status, infix, targetWord,
                                                  commentFonts, tableComments, nameFonts, topics, inputs, outputs, 1);
        // Rules that can't be loaded or are of another kind are skipped. The first suppletive rule
        // ends the search, as all paths below return.
        if (position < 0 || kind != SuppletiveKind)
            continue;
        CSuppletiveForms::Table table{parsing, tableComments, targetWord};
        switch (CSuppletiveForms::Apply(table, verbId, oldForm, newForm, formEntry, showFormName, editComment)) {
        case CSuppletiveForms::Outcome::OldMissing:
            message.Format(u"The suppletive form of this verb isn't '%s' any more, so it wasn't changed.",
                           oldForm.GetString());
            AfxMessageBox(message);
            return FALSE;
        // The form was to be cleared but the verb has no layer here, so there is nothing to save.
        case CSuppletiveForms::Outcome::Nothing:
            return TRUE;
        default:
            break;
        }
        // The last layer was removed, so the rule goes too instead of staying as an empty table.
        if (table.parsing.IsEmpty()) {
            doc.DeleteRule(SpelloutRules, Verb, group, n, TRUE);
            return TRUE;
        }
        // Only the three table strings may have changed; the other loaded values are passed back,
        // so the rule keeps them.
        return doc.SaveSpelloutRule(position, Verb, group, kind, rulesName, modification, table.parsing, baseForm,
                                    morpheme, ruleParsing, comment, status != 0, infix, table.targetWord,
                                    commentFonts, table.comments, nameFonts, topics, inputs, outputs, 1, FALSE);
    }
    // No suppletive-forms rule yet; clearing a form that has none adds nothing.
    if (newForm.IsEmpty())
        return TRUE;
    // An empty table has no layers, so Apply can only add one here; newForm isn't empty at this
    // point, and the outcome needs no check.
    CSuppletiveForms::Table table;
    CSuppletiveForms::Apply(table, verbId, oldForm, newForm, formEntry, showFormName, editComment);
    return doc.SaveSpelloutRule(-1, Verb, group, SuppletiveKind, u"  Suppletive Forms", 3, table.parsing,
                                u"Current entry", CString(), CString(), CString(), TRUE, CString(), table.targetWord,
                                CString(), table.comments, CString(), CString(), CString(), CString(), 1, TRUE);
}
