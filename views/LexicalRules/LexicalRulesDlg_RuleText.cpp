// Small text operations of the dialog: the offer to put a constituent that an
// editor has just introduced into the first phrase structure rule of its
// phrase, the shifting of a name's font runs behind a prefix, and a transfer
// rule's category label.
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"
#include "docshared/FirstPhraseRuleOffer.h"

namespace {

const LPCTSTR kPluralCategoryNames[] = {u"Nouns",       u"Verbs",        u"Adjectives", u"Adverbs",
                                        u"Adpositions", u"Conjunctions", u"Pronouns",   u"Particles"};
const LPCTSTR kSingularCategoryNames[] = {u"noun",       u"verb",        u"adjective", u"adverb",
                                          u"adposition", u"conjunction", u"pronoun",   u"particle"};
const LPCTSTR kPhraseNames[] = {u"Noun Phrase", u"Verb Phrase", u"Adjective Phrase", u"Adverb Phrase", u"Clause"};

}  // namespace

CLexicalRulesDlg::NewConstituent CLexicalRulesDlg::ParseNewConstituent(const CString& text)
{
    NewConstituent parsed;
    const int first = text.Find(u"~!~");
    CString constituent = first < 0 ? text : text.Left(first);
    const CString rest = first < 0 ? CString() : text.Mid(first + 3);
    const int second = rest.Find(u"~!~");
    parsed.phrase = _wtoi((second < 0 ? rest : rest.Left(second)).GetString());
    parsed.label = second < 0 ? CString() : rest.Mid(second + 3);
    // A marker character leads the label of a constituent of its own; a word
    // category comes by its plural name and is keyed by its number.
    parsed.shownName = constituent.Mid(1);
    for (int i = 0; i < 8; ++i) {
        if (constituent == kPluralCategoryNames[i]) {
            constituent.Format(u"%d", i + 1);
            parsed.shownName = kSingularCategoryNames[i];
            break;
        }
    }
    parsed.key = constituent;
    if (parsed.phrase >= 101 && parsed.phrase <= 105)
        parsed.phraseName = kPhraseNames[parsed.phrase - 101];
    return parsed;
}

CString CLexicalRulesDlg::NewPhraseStructureEntry(const CString& key, const CString& label)
{
    if (label.IsEmpty())
        return key + u"|" + u"|  ";
    CString length;
    length.Format(u"%d", label.GetLength() + 2);
    return key + u"|" + u"|  " + label + u"%3,L" + length;
}

void CLexicalRulesDlg::OfferPhraseStructureRuleEdit(CString text)
{
    if (text.IsEmpty() || !m_pDoc)
        return;
    const NewConstituent c = ParseNewConstituent(text);
    if (c.phrase <= 0)
        return;

    OfferConstituentToFirstPhraseRule(*m_pDoc, c.phrase, c.key, c.shownName, NewPhraseStructureEntry(c.key, c.label),
                                      this);
}

CString CLexicalRulesDlg::ShiftFontRuns(CString runs, CString prefix)
{
    return CQM1Doc::ShiftFontRuns(runs, prefix.GetLength());
}

CString CLexicalRulesDlg::GetTransferRuleCategoryLabel(CString groupName, int rule)
{
    if (!m_pDoc)
        return u": ";
    const int category = m_pDoc->GetRuleInputCategory(groupName, rule, 1, TRUE);
    return m_pDoc->GetCategoryLabel(category) + u": ";
}
