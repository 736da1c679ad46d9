/*
 * Offers to put a new constituent at the front of rule 1 in group 1 of a phrase's structure rules.
 * It loads the rule, leaves quietly if the constituent is already there or no editor is
 * registered, and asks the user. On Yes it writes the changed rule and then runs the editor on the
 * same text.
 */
#include "docshared/FirstPhraseRuleOffer.h"

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

void OfferConstituentToFirstPhraseRule(CQM1Doc& doc, int phrase, const CString& key, const CString& shownName,
                                       const CString& entry, CWnd* parent, BOOL keepCooccurrences)
{
    static const LPCTSTR phraseNames[] = {u"Noun Phrase", u"Verb Phrase", u"Adjective Phrase", u"Adverb Phrase",
                                          u"Clause"};
    if (phrase <= 0)
        return;
    // A phrase number of no named phrase still has its rules: it is asked
    // about with an empty name.
    const CString phraseName = phrase >= 101 && phrase <= 105 ? CString(phraseNames[phrase - 101]) : CString();
    const CString group = doc.GetRuleGroupName(8, phrase, 1, TRUE);
    CString rulesName, rulesFeatures, rule, inputStructure, comment, commentFonts, nameFonts, grammarTopics;
    int status = 0;
    const int row = doc.LoadPhraseStructureRule(phrase, group, 1, rulesName, rulesFeatures, rule, inputStructure,
                                                comment, commentFonts, status, nameFonts, grammarTopics, 1, CString());
    // A negative row means there is no rule to edit. Entries are joined by "^" and start with
    // their key and "|", so the "^" put in front lets the first entry match too. Key "1" is found
    // in "11||  a^1||  b" at the second entry, while "11" does not match because "|" has to follow
    // the key.
    if (row < 0 || (u"^" + rule).Find(u"^" + key + u"|") >= 0)
        return;
    if (!CWindowOpeners::IsRegistered(OpenerWindow::PhraseStructureRule))
        return;
    CString question;
    question.Format(u"You've just entered a new constituent into %s called '%s'.  Do you want to edit your first %s "
                    u"phrase structure rule?",
                    phraseName + u"s", shownName, phraseName);
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    // The constituent goes in front and the rule is stored before the editor
    // opens on it; what is edited there is the editor's to save or drop.
    const CString structure = entry + u"^" + rule;
    // Has to be read before the write below, which empties the stored cooccurrences; they are put
    // back only once that write has succeeded.
    const CString cooccurrences = keepCooccurrences ? doc.GetPhraseStructureCooccurrences(phrase, group, 1) : CString();
    if (!doc.WritePhraseStructureRule(row, phrase, group, rulesName, rulesFeatures, structure, inputStructure, comment,
                                      commentFonts, status, nameFonts, grammarTopics, 1))
        return;
    if (keepCooccurrences)
        doc.SetPhraseStructureCooccurrences(phrase, group, 1, cooccurrences);
    // The editor gets the rule by its numbers and also the text just stored, so both describe the
    // same version. Its results are not used here.
    OpenerInputs in;
    in.doc = &doc;
    in.mode = 1;
    in.ruleType = 8;
    in.category = phrase;
    in.group = 1;
    in.rule = 1;
    in.groupName = group;
    in.projectSide = 1;
    in.text = structure;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, parent);
}
