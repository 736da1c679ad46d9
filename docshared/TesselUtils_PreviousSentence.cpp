// Loading the sentence before the one being generated, for the transfer
// rules that look at the previous verse.
#include "docshared/TesselUtils.h"

#include <algorithm>

#include "document/QM1Doc.h"

namespace {

// Clause marks (feature letter 13) of propositions that are no sentence of
// the text: notes, footnotes and the metric versions.
BOOL IsSideProposition(TCHAR mark)
{
    return mark != 0 && CString(u"GoMCSD").Find(mark) >= 0;
}

CString Reversed(const CString& text)
{
    std::u16string s(static_cast<LPCTSTR>(text), static_cast<size_t>(text.GetLength()));
    std::reverse(s.begin(), s.end());
    return CString(s);
}

}  // namespace

int CTesselUtils::LoadPreviousSentence(int book, int chapter, int verse, int part, int sourceTextType, CQM1Doc* doc)
{
    const BOOL previousVerse = part <= 1;
    CString sentence;
    if (!previousVerse) {
        CString text;
        doc->GetSourceVerse(text, book, chapter, verse, sourceTextType, FALSE);
        if (text.IsEmpty())
            return 0;
        const int list = FindAfterStart(text, u"~|");
        if (list >= 0)
            text = text.Left(list + 1);
        for (int skipped = 0; skipped < part - 2; ++skipped) {
            const int open = text.Find(u"~\\lu {");
            const int close = open < 0 ? -1 : text.Find(u"~\\lu }", open + 2);
            if (close < 0)
                break;
            text = text.Mid(close + 6);
        }
        const int end = text.Find(u"~\\lu }");
        if (end < 0)
            return 0;
        // A part that the next one continues is no sentence of its own.
        const int plus = text.Find(u"~\\lu +", end + 1);
        const int bar = text.Find(u"~\\lu |", end + 1);
        if ((plus > end && plus - end < 100) || (bar > end && bar - end < 50))
            return 0;
        sentence = text.Left(end + 6);
    } else {
        if (verse == 1)
            return 0;
        CString current;
        doc->GetSourceVerse(current, book, chapter, verse, sourceTextType, FALSE);
        if (current.IsEmpty())
            return 0;
        const int unit = current.Find(u"~\\lu ");
        if (unit >= 0) {
            const TCHAR first = unit + 5 < current.GetLength() ? current[unit + 5] : u'\0';
            if (first == u'+' || first == u'|')
                return 0;
        }
        CString previous;
        doc->GetSourceVerse(previous, book, chapter, verse - 1, sourceTextType, FALSE);
        if (previous.IsEmpty())
            return 0;
        const int list = FindAfterStart(previous, u"~|");
        if (list >= 0)
            previous = previous.Left(list);
        else if (previous.Right(1) == u"~")
            previous = previous.Left(previous.GetLength() - 1);  // the close of the last record, not a record
        // Propositions from the end, until one that is a sentence of the text.
        // Records after a proposition's "}" that open none (a sentence's
        // period stored after its clause) belong to the proposition before.
        CString rest = Reversed(previous);
        CString trailing;
        while (!rest.IsEmpty()) {
            const int close = rest.Find(u'}', 1);
            CString piece;
            if (close < 0) {
                piece = rest;
                rest.Empty();
            } else {
                piece = rest.Left(close - 1);
                rest = rest.Mid(close);
            }
            sentence = Reversed(piece) + trailing;
            trailing.Empty();
            if (!rest.IsEmpty() && sentence.Find(u"~\\lu {") < 0) {
                trailing = u"~" + sentence;
                continue;
            }
            const int dash = sentence.Find(u'-');
            const TCHAR mark = dash >= 0 && dash + 14 < sentence.GetLength() ? sentence[dash + 14] : u'\0';
            if (!IsSideProposition(mark))
                break;
        }
    }

    int count = 0;
    for (CString record : CutRecords(sentence, TRUE)) {
        const int letter = GetTagLetterCode(record);
        const int category = GetTagCategory(record);
        if (category >= 1 && category <= 8 && letter == 0)
            continue;
        if (count >= CQM1Doc::MaxPreviousVerseTokens) {
            WarnCapacity(u"words and phrases in the sentence before it");
            break;
        }
        CString word = GetLexicalUnit(record);
        if (category >= 1 && category <= 4 && word.Find(u'/') >= 0)
            ResolveComplexConcept(category, word, record, doc);
        CString label;
        CString target;
        int entry = -1;
        if (category > 0) {
            label = doc->GetCategoryAbbreviation(category) + GetTag(record);
            if (category <= 8) {
                const int sense = GetTagLetterCode(record);
                target = GetSourceWordTargetText(word, category, sense, doc);
                entry = GetLexiconEntryNumber(word, category, sense, doc);
                label += GetTargetFeatureLetters(category, entry, doc);
                if (category == 1 && previousVerse && label.GetLength() > 4) {
                    // The noun takes the thing label of its slot in the
                    // current verse's noun list, or a free slot of it.
                    const CString senseCoded = CString(label[3]) + word;
                    int slot = 0;
                    for (int s = 1; s < CQM1Doc::NounBufferSlots && !slot; ++s)
                        if (doc->TranslationNounBuffer[s] == senseCoded)
                            slot = s;
                    for (int s = 1; s < CQM1Doc::NounBufferSlots && !slot; ++s)
                        if (doc->TranslationNounBuffer[s].IsEmpty()) {
                            doc->TranslationNounBuffer.SetAt(s, senseCoded);
                            slot = s;
                        }
                    if (slot)
                        label.SetAt(4, FormatNounLabel(slot)[0]);
                }
            } else if (category == 100) {
                target = u".";
            }
        }
        doc->PreviousVerseSourceWords.SetAt(count, word);
        doc->PreviousVerseFeatures.SetAt(count, label);
        doc->PreviousVerseTargetWords.SetAt(count, target);
        doc->PreviousVerseEntryIndexes[count] = entry;
        ++count;
    }
    return count;
}
