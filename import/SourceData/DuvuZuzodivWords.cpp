/*
 * Gathers lexicon stems and concept names into a lower-case vocabulary, and cuts verse texts into
 * cleaned words that can be looked up in it. Both constructors feed AddEntry, which keeps each
 * entry twice: as separate segments for a hashed look-up, and whole for a substring search.
 * IsKnown chooses between the two by whether the word holds a bar. The entries are copies, so
 * later changes to the document do not reach a vocabulary already built.
 */
#include "import/SourceData/DuvuZuzodivWords.h"

#include <algorithm>

#include "docshared/Utilities.h"
#include "document/QM1Doc.h"

namespace {

// The target lexicon's categories whose stems are looked up without markup
// (Nouns to Phrasals); Particles are taken as stored.
constexpr int kLastMarkedCategory = 7;

} // namespace

CDuvuZuzodivVocabulary::CDuvuZuzodivVocabulary(CQM1Doc& doc, const CString& alwaysKnown) : m_alwaysKnown(alwaysKnown)
{
    for (int category = 1; category <= CTargetLexicon::CategoryCount; ++category) {
        const CTargetLexicon::Category* words = doc.TargetLexicon.Get(category);
        if (!words)
            continue;
        // The smaller of the two sizes bounds the loop, so GetAt stays within Roots even where
        // Count is larger.
        const int count = std::min(words->Count, static_cast<int>(words->Roots.GetSize()));
        for (int i = 0; i < count; ++i)
            AddEntry(category <= kLastMarkedCategory ? CUtilities::RemoveMarkup(words->Roots.GetAt(i))
                                                     : words->Roots.GetAt(i));
    }
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
        const CStringArray& names = doc.SourceConceptNames[category];
        const int count = std::min(doc.GetSourceConceptCount(category), static_cast<int>(names.GetSize()));
        // The added bar closes the name: AddEntry makes a segment only of text that a bar ends.
        for (int i = 0; i < count; ++i)
            AddEntry(names.GetAt(i) + u"|");
    }
}

CDuvuZuzodivVocabulary::CDuvuZuzodivVocabulary(const std::vector<CString>& entries, const CString& alwaysKnown)
    : m_alwaysKnown(alwaysKnown)
{
    for (const CString& entry : entries)
        AddEntry(entry);
}

void CDuvuZuzodivVocabulary::AddEntry(CString entry)
{
    entry.MakeLower();
    std::u16string text = u"|" + entry.str();
    // Every text closed by "|" on both sides is a whole key of the entry.
    std::size_t open = 0;
    // Each closing bar opens the next segment: "Go|went|" is held as "|go|went|" and gives "go"
    // and "went".
    for (std::size_t close = text.find(u'|', 1); close != std::u16string::npos; close = text.find(u'|', open + 1)) {
        m_segments.insert(text.substr(open + 1, close - open - 1));
        open = close;
    }
    m_entries.push_back(std::move(text));
}

BOOL CDuvuZuzodivVocabulary::IsKnown(const CString& word) const
{
    CString lower = word;
    lower.MakeLower();
    const CString key = u"|" + lower + u"|";
    // The list is searched as it was given, so its words must be in lower case with a bar on both
    // sides.
    if (m_alwaysKnown.Find(key) >= 0)
        return TRUE;
    if (lower.Find(u'|') < 0)
        return m_segments.count(lower.str()) > 0;
    // A word holding "|" spans entries' segments: looked for as it stands.
    return std::any_of(m_entries.begin(), m_entries.end(),
        [&key](const std::u16string& entry) { return entry.find(key.str()) != std::u16string::npos; });
}

CString DuvuZuzodivWords::CleanScanWord(CString word)
{
    // At most one ending is dropped, so "David's" becomes "David".
    for (LPCTSTR ending : {u"'s", u".'", u",'", u"',"})
        if (word.Right(2) == ending) {
            word = word.Left(word.GetLength() - 2);
            break;
        }
    // The ending may have been the whole word; the empty check then keeps the index from being -1.
    if (!word.IsEmpty() && CString(u".,?!'\":").Find(word[word.GetLength() - 1]) >= 0)
        word = word.Left(word.GetLength() - 1);
    if (word.Left(1) == u"\"")
        word = word.Mid(1);
    return word;
}

std::vector<CString> DuvuZuzodivWords::ScanWords(CString text)
{
    text.TrimRight(u' ');
    text.TrimLeft(u' ');
    std::vector<CString> words;
    for (int start = 0; start < text.GetLength();) {
        int blank = text.Find(u' ', start);
        if (blank < 0)
            blank = text.GetLength();
        // A lone quotation mark or stop leaves nothing to look up or ask about.
        if (blank > start)
            if (CString word = CleanScanWord(text.Mid(start, blank - start)); !word.IsEmpty())
                words.push_back(std::move(word));
        start = blank + 1;
    }
    return words;
}
