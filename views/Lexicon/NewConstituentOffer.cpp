#include "views/Lexicon/NewConstituentOffer.h"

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
    const int bracket = name.Find(u']');
    if (bracket > 0)
        name = name.Left(bracket);
    // The rule holds the cut tag: that is what is looked for.
    const CString key = u"^&" + name + u"|";
    const CString group = doc.GetRuleGroupName(8, code, 1, TRUE);
    CString rulesName, rulesFeatures, rule, inputStructure, comment, commentFonts, nameFonts, topics;
    int status = 0;
    const int position = doc.LoadPhraseStructureRule(code, group, 1, rulesName, rulesFeatures, rule, inputStructure,
        comment, commentFonts, status, nameFonts, topics, 1, CString());
    if (position < 0 || (u"^" + rule).Find(key) >= 0)
        return;
    CString question;
    question.Format(u"You've just entered a new constituent into %s called '%s'.  Do you want to edit your first %s "
                    u"phrase structure rule?",
        (phrase + u"s").GetString(), name.GetString(), phrase.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    CString entry = u"&" + name + u"||  ";
    if (!words.IsEmpty()) {
        CString run;
        run.Format(u"%%3,L%d", words.GetLength() + 2);
        entry += words + run;
    }
    entry += u"^";
    OpenerInputs in;
    in.doc = &doc;
    in.mode = 1;
    in.ruleType = 8;
    in.category = code;
    in.group = 1;
    in.rule = 1;
    in.groupName = group;
    in.projectSide = 1;
    in.text = entry + rule;
    OpenerResults out;
    out.resultText = in.text;
    if (CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, parent) != IDOK)
        return;
    // The editor stored the rule as the person left it (name, comment,
    // status, topics, input structure and all): nothing is written over it.
    if (out.changed)
        return;
    // Writing the row empties its cooccurrences: they are put back.
    const CString cooccurrences = doc.GetPhraseStructureCooccurrences(code, group, 1);
    doc.WritePhraseStructureRule(position, code, group, rulesName, rulesFeatures, out.resultText, inputStructure,
        comment, commentFonts, status, nameFonts, topics, 1);
    doc.SetPhraseStructureCooccurrences(code, group, 1, cooccurrences);
}
