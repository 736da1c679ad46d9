// The texts of the Mappings dialog's hover pop-ups: a stem's feature values,
// the stems the concept maps to, and the concept's source lexicon entry,
// marked with "<ARI>" (Arial), "<GKx>" (another font) and "<>" (span end).
#include "views/SourceAndTarget/MappingsDlg.h"

#include "document/QM1Doc.h"

namespace {

const CString kLineEnd = u"\r\n";

CString WithoutFinalLineEnd(const CString& text)
{
    return text.Right(2) == kLineEnd ? text.Left(text.GetLength() - 2) : text;
}

// The name of the value whose code is `code` in a "name/code|" list.
CString ValueNameOf(const CString& values, TCHAR code)
{
    int at = 0;
    while (at < values.GetLength()) {
        const int bar = values.Find(u'|', at);
        const CString item = bar < 0 ? values.Mid(at) : values.Mid(at, bar - at);
        const int slash = item.ReverseFind(u'/');
        if (slash >= 0 && item.GetLength() == slash + 2 && item[slash + 1] == code)
            return item.Left(slash);
        if (bar < 0)
            break;
        at = bar + 1;
    }
    return CString();
}

}  // namespace

CString CMappingsDlg::BuildPopupText(int index, int mode)
{
    CString text;
    switch (mode) {
    case 0: {
        const CString features = GetTargetEntryText(m_category, index, 3);
        for (int p = 1; p <= features.GetLength(); ++p) {
            const CString name = m_pDoc->GetFeatureName(m_category, p, TRUE, CString());
            const CString values = m_pDoc->LookupFeatureValues(m_category, name, TRUE, CString());
            text += u" " + name + u" = " + ValueNameOf(values, features[p - 1]) + kLineEnd;
        }
        return WithoutFinalLineEnd(text);
    }
    case 1: {
        const CString list = GetConceptField(m_category, index, 3);
        const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
        const int count = lists ? lists->Count : 0;
        int at = 0;
        while (!list.IsEmpty() && at <= list.GetLength()) {
            const int comma = list.Find(u',', at);
            const CString item = comma < 0 ? list.Mid(at) : list.Mid(at, comma - at);
            // An item that names no entry is shown as written, without a stem.
            const std::vector<int> entry = MappedEntries(item, count);
            text += u" <ARI>" + item + u". <>";
            if (!entry.empty()) {
                text += GetTargetEntryText(m_category, entry[0], 0);
                const CString glosses = GetTargetEntryText(m_category, entry[0], 1);
                if (!glosses.IsEmpty())
                    text += u" - <ARI>" + glosses + u"<>";
            }
            text += kLineEnd;
            if (comma < 0)
                break;
            at = comma + 1;
        }
        return WithoutFinalLineEnd(text);
    }
    case 2: {
        const int c = m_category;
        text = u" <GKB> LN Gloss: <>" + WrapPopupText(m_pDoc->GetSourceConceptField(c, index, 1)) + kLineEnd;
        text += u" <GKB> LN Definition: <>" + WrapPopupText(m_pDoc->GetSourceConceptField(c, index, 2)) + kLineEnd;
        text += u" <GKB> Occurrences: <>" + WrapPopupText(m_pDoc->GetSourceConceptField(c, index, 5)) + kLineEnd;
        CString note = m_pDoc->GetSourceConceptField(c, index, 3);
        note.Replace(u"grammar:", kLineEnd + u" <GKB> Note: Grammar: <>");
        note.Replace(u"usage:", kLineEnd + u" <GKB> Note: Usage: <>");
        note.Replace(u"general:", kLineEnd + u" <GKB> Note: General: <>");
        note.Replace(u"paradigms:", kLineEnd + u" <GKB> Note: Paradigms: <>");
        if (note.GetLength() > 2)
            note = note.Mid(3);
        note = WrapPopupText(note);
        if (!note.IsEmpty())
            text += note + kLineEnd;
        text += u" <GKB> Tag: <>" + WrapPopupText(m_pDoc->GetSourceConceptField(c, index, 4));
        return text;
    }
    default: return CString();
    }
}

CString CMappingsDlg::WrapPopupText(CString text)
{
    if (text.IsEmpty())
        return text;
    const CString brk = kLineEnd + u"  ";
    // One pass over the text: c counts the visible characters of the line
    // being written (a span opener counts one, a closer none).
    CString out;
    int c = 0;
    int lineStart = 0;  // where a break may go from, in `out`: past a break's indent
    for (int p = 0; p < text.GetLength(); ++p) {
        if (text.Mid(p, 2) == kLineEnd) {
            c = 0;
            lineStart = out.GetLength() + 2;  // past the CR LF about to be copied
        }
        if (text.Mid(p, 3) == u"<GK")
            c -= 4;
        else if (text.Mid(p, 2) == u"<>")
            c -= 2;
        if (c > 120 && c < 125 && text[p] == u' ') {
            out += brk;
            lineStart = out.GetLength();
            c = 0;
        } else if (c > 125) {
            // The break goes at the last space of this line, whose rest then
            // starts the new one; a line without one is broken here.
            int space = -1;
            for (int q = out.GetLength() - 5; q > lineStart && space < 0; --q)
                if (out[q] == u' ')
                    space = q;
            if (space >= 0) {
                out.Insert(space, brk);
                lineStart = space + brk.GetLength();
                c = out.GetLength() - lineStart;
            } else {
                out += brk;
                lineStart = out.GetLength();
                c = 0;
            }
        }
        out += text[p];
        ++c;
    }
    return out;
}
