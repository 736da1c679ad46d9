#include "views/Adaptation/ItemCommit.h"

#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/InsertedWords.h"
#include "views/Adaptation/LexicalFormEdit.h"
#include "views/Adaptation/RuleStepItems.h"
#include "views/Adaptation/StemCommit.h"

BOOL CommitItemEdit(CQM1Doc& doc, AdaptationCursor& c, const AdaptationEditBoxes& boxes, CWnd* owner, BOOL* rekeyed,
                    CString* stored)
{
    if (rekeyed)
        *rekeyed = FALSE;
    const CString first = boxes.first.Left(1200);
    if (stored)
        *stored = first;
    const CString second = boxes.second.Left(1200);
    if (first == boxes.loadedFirst && (!boxes.secondShown || second == boxes.loadedSecond))
        return TRUE;
    switch (c.step) {
    case AdaptationStemsStep:
        return CommitStemEdit(
            doc, c, first, second, boxes.secondShown, boxes.loadedFirst, boxes.loadedSecond, owner, rekeyed);
    case AdaptationLexicalRulesStep: return CommitLexicalRuleEdit(doc, c, first, stored);
    case AdaptationLexicalFormsStep: CommitLexicalFormEdit(doc, c, boxes.loadedFirst, first); return TRUE;
    case AdaptationInsertedWordsStep: {
        // The word is renamed in every rule that inserts it: an empty one
        // would name nothing there, and two words cleared this way would
        // become one.
        CString trimmed = first;
        trimmed.Trim();
        if (trimmed.IsEmpty()) {
            AfxMessageBox(u"An inserted word cannot be left without its text.  Please type it, or type the old text "
                          u"back.");
            return FALSE;
        }
        // The word goes into the rules' insertion lines and output
        // structures, whose separators it may not hold.
        for (LPCTSTR separator : {u"|", u"~", u"^"})
            if (first.Find(separator) >= 0) {
                AfxMessageBox(u"The word may not contain \"" + CString(separator) + u"\".");
                return FALSE;
            }
        if (first.FindOneOf(u"\r\n") >= 0) {
            AfxMessageBox(u"The word may not contain a line break.");
            return FALSE;
        }
        CStringArray& words = doc.TargetLexicon.UserDefinedCategoryList;
        if (c.itemIndex < 0 || c.itemIndex >= words.GetSize())
            return TRUE;
        // Every rule takes the new word, or none does.
        if (!doc.ChangeRulesAtOnce(
                [&] { RenameInsertedWord(doc, boxes.categoryListText, words.GetAt(c.itemIndex), first); }))
            return FALSE;
        words.SetAt(c.itemIndex, first);
        return TRUE;
    }
    case AdaptationSpelloutRulesStep: return CommitSpelloutRuleEdit(doc, c, first);
    case AdaptationCliticRulesStep: return CommitCliticRuleEdit(doc, c, first);
    case AdaptationPronounSpelloutRulesStep: return CommitPronounSpelloutRuleEdit(doc, c, first);
    default: return TRUE;
    }
}
