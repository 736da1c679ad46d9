/*
 * Carries whole rule rows between the project and the walk, one Load and Save pair for each kind
 * of rule. Load lets the document fill the fields by reference and keeps the position it returns;
 * Save hands the same fields back under that position. A row is therefore loaded first, changed in
 * memory and then saved, with the category and group or form name given again by the caller. A
 * negative position stops each Save before it reaches the document.
 */
#include "views/Adaptation/AdaptationRuleRows.h"

#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

// A row that was not read has no place to be written back to (position -1
// would append a copy): the change is refused, saying so.
BOOL RefuseUnreadRow()
{
    AfxMessageBox(u"This rule could not be read from the project, so the change was not saved.");
    return FALSE;
}

}  // namespace

AdaptationSpelloutRow AdaptationSpelloutRow::Load(CQM1Doc& doc, int category, const CString& group, int n, int table)
{
    AdaptationSpelloutRow r;
    // Many neighbouring arguments share the type CString, so two swapped ones would still compile
    // and put texts into the wrong fields. Keep this order in step with the document's method and
    // with Save.
    r.position = doc.LoadSpelloutRule(category, group, n, r.kind, r.rulesName, r.modification, r.rulesParsing,
                                      r.baseForm, r.morpheme, r.parsing, r.comment, r.status, r.infixPlaceHolder,
                                      r.targetWord, r.commentFonts, r.tableComments, r.nameFonts, r.grammarTopics,
                                      r.inputStructures, r.outputStructures, table);
    return r;
}

BOOL AdaptationSpelloutRow::Save(CQM1Doc& doc, int category, const CString& group, int table) const
{
    if (position < 0)
        return RefuseUnreadRow();
    // The closing TRUE is what clears the row's References; the clitic Save passes FALSE at the
    // same place to keep them.
    return doc.SaveSpelloutRule(position, category, group, kind, rulesName, modification, rulesParsing, baseForm,
                                morpheme, parsing, comment, status, infixPlaceHolder, targetWord, commentFonts,
                                tableComments, nameFonts, grammarTopics, inputStructures, outputStructures, table,
                                TRUE);
}

AdaptationLexicalRow AdaptationLexicalRow::Load(CQM1Doc& doc, int category, const CString& formName, int n)
{
    // The fields start at their defaults, so a row that is not found comes back with position -1
    // from the document and is refused by Save.
    AdaptationLexicalRow r;
    // Lexical rules are looked up under the name of a lexical form, where the spellout and clitic
    // rows use a rule group.
    r.position = doc.LoadLexicalRule(category, formName, n, r.kind, r.rulesName, r.modification, r.rulesParsing,
                                     r.baseForm, r.morpheme, r.extraMorpheme, r.comment, r.status, r.infixParsing,
                                     r.triggerWords, r.commentFonts, r.tableComments, r.nameFonts, r.grammarTopics);
    return r;
}

BOOL AdaptationLexicalRow::Save(CQM1Doc& doc, int category, const CString& formName) const
{
    if (position < 0)
        return RefuseUnreadRow();
    return doc.SaveLexicalRule(position, category, formName, kind, rulesName, modification, rulesParsing, baseForm,
                               morpheme, extraMorpheme, comment, status, infixParsing, triggerWords, commentFonts,
                               tableComments, nameFonts, grammarTopics);
}

AdaptationCliticRow AdaptationCliticRow::Load(CQM1Doc& doc, int category, const CString& group, int n)
{
    AdaptationCliticRow r;
    // Here the status follows the fonts and stands before cliticAttaches, unlike in the other two
    // loads; the write below uses the same order.
    r.position = doc.GetCliticRule(category, group, n, r.rulesName, r.cliticType, r.clitic, r.tag, r.features,
                                   r.comment, r.commentFonts, r.nameFonts, r.status, r.cliticAttaches,
                                   r.inputStructure, r.grammarTopics, CString());
    return r;
}

BOOL AdaptationCliticRow::Save(CQM1Doc& doc, int category, const CString& group) const
{
    if (position < 0)
        return RefuseUnreadRow();
    doc.WriteCliticRule(position, category, group, rulesName, cliticType, clitic, tag, features, comment,
                        commentFonts, nameFonts, status, cliticAttaches, inputStructure, grammarTopics, FALSE);
    // WriteCliticRule's outcome is not passed on: TRUE tells the caller that the row had been read
    // and the write was called.
    return TRUE;
}
