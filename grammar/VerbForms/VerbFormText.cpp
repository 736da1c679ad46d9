#include "grammar/VerbForms/VerbFormText.h"

#include "platform/ui.h"

namespace {

const CString kEntryEnd = u"~!~";

// Splits at the first "^": no "^" leaves the head empty and the whole text as the rest.
void SplitAtCaret(const CString& text, CString& head, CString& rest)
{
    const int caret = text.Find(u'^');
    if (caret < 0) {
        head.Empty();
        rest = text;
    } else {
        head = text.Left(caret);
        rest = text.Mid(caret + 1);
    }
}

}  // namespace

std::vector<CVerbFormText::Entry> CVerbFormText::ParseSetting(const CString& setting)
{
    std::vector<Entry> entries;
    int start = 0;
    while (start < setting.GetLength()) {
        int end = setting.Find(kEntryEnd, start);
        if (end < 0)
            end = setting.GetLength();
        const CString entry = setting.Mid(start, end - start);
        start = end + kEntryEnd.GetLength();
        Entry e;
        const int at = entry.Find(u'@');
        e.name = at >= 0 ? entry.Left(at) : entry;
        const CString rest = at >= 0 ? entry.Mid(at + 1) : CString();
        const int amp = rest.Find(u'&');
        e.features = amp >= 0 ? rest.Left(amp) : rest;
        e.width = amp >= 0 ? rest.Mid(amp + 1) : CString();
        entries.push_back(e);
    }
    return entries;
}

CString CVerbFormText::BuildEntry(const CString& name, const CString& features, const CString& width)
{
    return name + u"@" + features + u"&" + width + kEntryEnd;
}

BOOL CVerbFormText::CheckFormName(const CString& name)
{
    for (const char16_t* separator : {u"@", u"&", u"~!~"}) {
        if (name.Find(separator) >= 0) {
            CString message;
            message.Format(u"You can't use '%s' in the name of a verb form.", separator);
            AfxMessageBox(message);
            return FALSE;
        }
    }
    return TRUE;
}

CString CVerbFormText::ValueLetters(const CString& values)
{
    CString letters;
    int i = 0;
    while (i < values.GetLength()) {
        if (values[i] == u',') {
            letters += u'.';
            i += 1;
        } else {
            letters += values[i];
            i += 2;
        }
    }
    return letters;
}

void CVerbFormText::BuildTestLabels(const CString& formValues, const CString& verbFeatures, CString& clauseLabel,
                                    CString& verbPhraseLabel, CString& verbLabel)
{
    CString verbPart, rest, phrasePart, clausePart;
    SplitAtCaret(formValues, verbPart, rest);
    SplitAtCaret(rest, phrasePart, clausePart);
    verbLabel = u"V-00" + ValueLetters(verbPart) + verbFeatures;
    verbPhraseLabel = u"VP-" + ValueLetters(phrasePart);
    clauseLabel = u"C-" + ValueLetters(clausePart);
}

CString CVerbFormText::CleanGeneratedForm(CString text)
{
    int open = text.Find(u'[');
    while (open >= 0) {
        const int close = text.Find(u']', open);
        // A "[" that nothing closes is dropped by itself, so the walk ends.
        text = close >= 0 ? text.Left(open) + text.Mid(close + 1) : text.Left(open) + text.Mid(open + 1);
        open = text.Find(u'[', open);
    }
    text.Remove(u'+');
    return text;
}
