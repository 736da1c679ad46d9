// Follow-ups after a rule changed: a comment for the recently edited list,
// and an offer to add a new constituent to a phrase structure rule.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordGlossDlg.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::AskRuleChangeComment()
{
    if (!m_doc)
        return;
    CString comment, fonts;
    if (m_promptForComments == 1) {
        CString text;
        if (AskRuleComment(this, *m_doc, text)) {
            const int mark = text.Find(u"~!~");
            comment = mark < 0 ? text : text.Left(mark);
            fonts = mark < 0 ? CString() : text.Mid(mark + 3);
        }
    }
    const DevelopmentBreakpoint& b = m_breakpoint;
    int rule = b.rule;
    if (rule == 0)
        rule = m_doc->CountRulesInGroup(b.ruleType, b.category,
                                        m_doc->GetRuleGroupName(b.ruleType, b.category, b.group, TRUE), TRUE, CString());
    m_doc->AddRecentlyEditedRule(b.ruleType, b.category, b.group, rule, comment, fonts);
}

void CSystemDevelopmentView::OfferConstituentToPhraseRule(const CString& notice)
{
    if (notice.IsEmpty() || !m_doc)
        return;
    const int first = notice.Find(u"~!~");
    const CString categoryName = first < 0 ? notice : notice.Left(first);
    const CString rest = first < 0 ? CString() : notice.Mid(first + 3);
    const int second = rest.Find(u"~!~");
    const int phrase = _wtoi((second < 0 ? rest : rest.Left(second)).GetString());
    const CString name = second < 0 ? CString() : rest.Mid(second + 3);

    static const LPCTSTR plurals[] = {u"Nouns",        u"Verbs",        u"Adjectives", u"Adverbs",
                                      u"Adpositions",  u"Conjunctions", u"Pronouns",   u"Particles"};
    static const LPCTSTR singulars[] = {u"noun",        u"verb",        u"adjective", u"adverb",
                                        u"adposition",  u"conjunction", u"pronoun",   u"particle"};
    CString code = categoryName, singular = categoryName.Mid(1);
    for (int i = 0; i < 8; ++i) {
        CString plural = plurals[i];
        CString lower = plural;
        lower.MakeLower();
        if (categoryName == plural || categoryName == lower) {
            code.Format(u"%d", i + 1);
            singular = singulars[i];
            break;
        }
    }
    if (phrase <= 0)
        return;

    static const LPCTSTR phraseNames[] = {u"Noun Phrase", u"Verb Phrase", u"Adjective Phrase", u"Adverb Phrase",
                                          u"Clause"};
    const CString phraseName = phrase >= 101 && phrase <= 105 ? CString(phraseNames[phrase - 101]) : CString();
    const CString marker = u"^" + code + u"|";
    const CString group = m_doc->GetRuleGroupName(8, phrase, 1, TRUE);
    CString rulesName, rulesFeatures, structure, inputStructure, comment, commentFonts, nameFonts, grammarTopics;
    int status = 0;
    const int row = m_doc->LoadPhraseStructureRule(phrase, group, 1, rulesName, rulesFeatures, structure,
                                                   inputStructure, comment, commentFonts, status, nameFonts,
                                                   grammarTopics, 1, CString());
    if (row == -1 || (u"^" + structure).Find(marker) >= 0)
        return;

    // Asked only when the editor can open; the rule is written only when
    // the editor ends with OK, so that Cancel leaves it as it was.
    if (!CWindowOpeners::IsRegistered(OpenerWindow::PhraseStructureRule))
        return;
    CString question;
    question.Format(u"You've just entered a new constituent into %s called '%s'.  Do you want to edit your first %s "
                    u"phrase structure rule?",
                    (phraseName + u"s").GetString(), singular.GetString(), phraseName.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;

    CString constituent = code + u"|";
    if (!name.IsEmpty()) {
        CString length;
        length.Format(u"%d", name.GetLength() + 2);
        structure = constituent + u"|  " + name + u"%3," + length + u"^" + structure;
    } else {
        structure = constituent + u"|  ^" + structure;
    }
    OpenerInputs in;
    in.doc = m_doc;
    in.mode = 1;
    in.ruleType = 8;
    in.category = phrase;
    in.group = 1;
    in.rule = 1;
    in.groupName = group;
    in.projectSide = 1;
    in.text = structure;
    OpenerResults out;
    out.resultText = in.text;
    if (CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, this) != IDOK)
        return;
    // The editor stored the rule with everything edited in it.
    if (out.changed)
        return;
    m_doc->WritePhraseStructureRule(row, phrase, group, rulesName, rulesFeatures, out.resultText, inputStructure,
                                    comment, commentFonts, status, nameFonts, grammarTopics, 1);
}
