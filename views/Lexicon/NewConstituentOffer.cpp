#include "views/Lexicon/NewConstituentOffer.h"

#include "docshared/FirstPhraseRuleOffer.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

namespace {

CString PhraseNameOf(int code)
{
    switch (code) {
    case 101: return u"Noun Phrase";
    case 102: return u"Verb Phrase";
    case 103: return u"Adjective Phrase";
    case 104: return u"Adverb Phrase";
    case 105: return u"Clause";
    default: return CString();
    }
}

}  // namespace

void OfferNewConstituentToPhraseRule(CQM1Doc& doc, CWnd* parent, const CString& request)
{
    const int sep = request.Find(u"~!~");
    if (sep < 0)
        return;
    CString head = request.Left(sep);
    const CString rest = request.Mid(sep + 3);
    const int q = head.Find(u'(');
    if (q > 0)
        head = head.Left(q - 1);
    const int sep2 = rest.Find(u"~!~");
    const CString codeText = sep2 < 0 ? rest : rest.Left(sep2);
    const CString words = sep2 < 0 ? CString() : rest.Mid(sep2 + 3);
    const int code = _wtoi(codeText.GetString());
    const CString phrase = PhraseNameOf(code);
    if (phrase.IsEmpty() || !CWindowOpeners::IsRegistered(OpenerWindow::PhraseStructureRule))
        return;
    CString name = head.Mid(1);
    // Every owner cuts the name at its "]" (the Mappings dialog's way): a
    // gloss typed after the tag leaves the "]" in the name, and a rule entry
    // "&Name]" would name no category the rules know.
    const int bracket = name.Find(u']');
    if (bracket > 0)
        name = name.Left(bracket);
    // The rule holds the cut tag: that is what is looked for.
    CString entry = u"&" + name + u"||  ";
    if (!words.IsEmpty()) {
        CString run;
        run.Format(u"%%3,L%d", words.GetLength() + 2);
        entry += words + run;
    }
    OfferConstituentToFirstPhraseRule(doc, code, u"&" + name, name, entry, parent, TRUE);
}
