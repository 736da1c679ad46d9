// Follow-ups after a rule changed: a comment for the recently edited list,
// and an offer to add a new constituent to a phrase structure rule.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "docshared/FirstPhraseRuleOffer.h"
#include "docshared/NewWordGlossDlg.h"
#include "views/Development/DevelopmentIds.h"

// Files the rule at the current breakpoint in the recently edited list, and turns a notice about a
// new constituent into an entry offered to a phrase rule. The two steps are independent and both
// do nothing without a document. A cancelled comment prompt still files the rule, just without a
// comment.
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
    // A breakpoint without a rule number is filed under the number of rules its group holds.
    if (rule == 0)
        rule = m_doc->CountRulesInGroup(b.ruleType, b.category,
                                        m_doc->GetRuleGroupName(b.ruleType, b.category, b.group, TRUE), TRUE, CString());
    m_doc->AddRecentlyEditedRule(b.ruleType, b.category, b.group, rule, comment, fonts);
}

// The notice reads category~!~phrase~!~name. "Nouns~!~101~!~big" gives code "1", singular "noun"
// and the entry "1||  big%3,5", where 5 is the name's length plus 2. A category that is not one of
// the eight plurals stays as the code, and its singular is the text without its first character:
// "&Relator" gives "Relator".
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
    // A phrase part that is missing or not a number reads as 0, so no offer is made;
    // EditTargetEntry passes an empty one for category 7.
    if (phrase <= 0)
        return;

    CString entry = code + u"||  ";
    if (!name.IsEmpty()) {
        CString length;
        length.Format(u"%d", name.GetLength() + 2);
        entry += name + u"%3," + length;
    }
    OfferConstituentToFirstPhraseRule(*m_doc, phrase, code, singular, entry, this);
}
