// Locators over the structure and the verse that the matcher and the output
// stage share, and the trace display of the found record. They only read.
#include "generator/ExecuteRules.h"
#include "platform/afx.h"

#include "shared/TextParts.h"

// ---- Structure side ---------------------------------------------------------

// Element count and texts of the input elements or of the output entries.
static int LocatorElementCount(const CExecuteRules& engine, BOOL inputSide)
{
    const int count = inputSide ? engine.InputElementCount : engine.OutputEntryCount;
    return std::min(count, static_cast<int>(CExecuteRules::StructureCapacity));
}

static const CString& LocatorElementText(const CExecuteRules& engine, int element, BOOL inputSide)
{
    return inputSide ? engine.InputSourceWords[element] : engine.OutputSourceWords[element];
}

int CExecuteRules::FindEnclosingPhraseOpen(int element, BOOL inputSide)
{
    int parentheses = 0;
    int brackets = 0;
    for (int k = std::min(element, StructureCapacity - 1); k >= 0; --k) {
        const CString* entry = &LocatorElementText(*this, k, inputSide);
        // A copied entry stands for the input element it copies.
        if (!inputSide && entry->view().starts_with(u"Copy")) {
            const CString& copy = *entry;
            const int n = _ttoi(copy.Mid(copy.view().starts_with(u"CopyPhrase") ? 10 : 4));
            if (n >= 0 && n < StructureCapacity)
                entry = &InputSourceWords[n];
        }
        const CString& text = *entry;
        if (text == u")")
            ++parentheses;
        else if (text == u"(")
            --parentheses;
        else if (text == u"]")
            ++brackets;
        else if (text == u"[")
            --brackets;
        if (parentheses == -1 && brackets == 0)
            return k;
    }
    return -1;
}

int CExecuteRules::FindEnclosingClauseOpen(int element, BOOL inputSide)
{
    int count = 0;
    for (int k = std::min(element, StructureCapacity - 1); k >= 0; --k) {
        const CString& text = LocatorElementText(*this, k, inputSide);
        if (text == u"]")
            ++count;
        else if (text == u"[" || (text == u"{" && k > 0))
            --count;
        if (count == -1)
            return k;
    }
    return -1;
}

// The element at which a forward count of closers less openers reaches 1.
// Both are one-character elements: a longer text is neither.
static int FindStructureCloser(const CExecuteRules& engine, int element, BOOL inputSide, char16_t opener,
                               char16_t closer)
{
    const int count = LocatorElementCount(engine, inputSide);
    int depth = 0;
    for (int k = std::max(element + 1, 0); k < count; ++k) {
        const char16_t text = BracketOf(LocatorElementText(engine, k, inputSide));
        if (text == opener)
            --depth;
        else if (text == closer && ++depth == 1)
            return k;
    }
    return -1;
}

int CExecuteRules::FindInputPhraseEnd(int element, BOOL inputSide)
{
    return FindStructureCloser(*this, element, inputSide, u'(', u')');
}

int CExecuteRules::FindInputClauseEnd(int element, BOOL inputSide)
{
    return FindStructureCloser(*this, element, inputSide, u'[', u']');
}

int CExecuteRules::FindClauseCloseElement(int element, BOOL inputSide)
{
    const int count = LocatorElementCount(*this, inputSide);
    for (int k = std::max(element + 1, 0); k < count; ++k)
        if (LocatorElementText(*this, k, inputSide) == u"}")
            return k;
    return -1;
}

// The brackets that enclose the element, innermost first, and the outermost
// phrase and clause with their closing elements, in one walk.
void CExecuteRules::GetOutermostEnclosingPhraseAndClause(int element, int& phraseFirst, int& phraseLast,
                                                         int& clauseFirst, int& clauseLast, CString& path)
{
    phraseFirst = phraseLast = clauseFirst = clauseLast = -1;
    path.Empty();
    for (int k = std::min(element - 1, StructureCapacity - 1); k >= 1; --k) {
        const CString& text = InputSourceWords[k];
        if (text == u"(") {
            const int end = FindInputPhraseEnd(k, TRUE);
            if (end > element) {
                path += u"(";
                phraseFirst = k;
                phraseLast = end;
            }
        } else if (text == u"[") {
            const int end = FindInputClauseEnd(k, TRUE);
            if (end > element) {
                path += u"[";
                clauseFirst = k;
                clauseLast = end;
            }
        }
    }
}

void CExecuteRules::GetOutermostEnclosingPhrase(int element, int& first, int& last, CString& path)
{
    int clauseFirst, clauseLast;
    GetOutermostEnclosingPhraseAndClause(element, first, last, clauseFirst, clauseLast, path);
}

void CExecuteRules::GetOutermostEnclosingClause(int element, int& first, int& last, CString& path)
{
    int phraseFirst, phraseLast;
    GetOutermostEnclosingPhraseAndClause(element, phraseFirst, phraseLast, first, last, path);
}

// ---- Verse side -------------------------------------------------------------

int CExecuteRules::FindNextClauseOpen(int position)
{
    const CStringArray& words = Document->TranslationSourceWords;
    for (int p = std::max(position, 0); p < WordCount; ++p)
        if (words[p] == u"{")
            return p;
    return -1;
}

int CExecuteRules::FindNextPhraseStart(int position)
{
    const CStringArray& words = Document->TranslationSourceWords;
    int clauses = 0;
    for (int p = std::max(position, 0); p < WordCount; ++p) {
        const char16_t t = BracketOf(words[p]);
        if (t == u'}')
            return -1;
        if (!IgnoreClausalEmbedding) {
            if (t == u'[')
                ++clauses;
            else if (t == u']')
                --clauses;
        }
        if (t == u'(' && clauses == 0)
            return p;
    }
    return -1;
}

int CExecuteRules::FindNextEmbeddedClauseStart(int position)
{
    const CStringArray& words = Document->TranslationSourceWords;
    int phrases = 0;
    int clauses = 0;
    for (int p = std::max(position, 0); p < WordCount; ++p) {
        const CString& t = words[p];
        if (t == u"}")
            return -1;
        if (!IgnorePhrasalEmbedding) {
            if (t == u"(")
                ++phrases;
            else if (t == u")")
                --phrases;
        }
        if (t == u"[")
            ++clauses;
        else if (t == u"]")
            --clauses;
        if (t == u"[" && clauses == 1 && phrases == 0)
            return p;
    }
    return -1;
}

int CExecuteRules::FindNextUnembeddedWord(int position)
{
    const CStringArray& words = Document->TranslationSourceWords;
    int phrases = 0;
    int clauses = 0;
    for (int p = std::max(position, 0); p < WordCount; ++p) {
        const CString& t = words[p];
        if (t == u"}")
            return -1;
        if (!IgnorePhrasalEmbedding && t == u"(")
            ++phrases;
        if (!IgnoreClausalEmbedding && t == u"[")
            ++clauses;
        if (phrases == 0 && clauses == 0 && t != u")" && t != u"]")
            return p;
        if (!IgnorePhrasalEmbedding && t == u")")
            --phrases;
        if (!IgnoreClausalEmbedding && t == u"]")
            --clauses;
    }
    return -1;
}

int CExecuteRules::FindEmbeddedClauseEnd(int position, int count)
{
    const CStringArray& words = Document->TranslationSourceWords;
    count = std::min(count, WordCount);
    int depth = 0;
    for (int p = std::max(position + 1, 0); p < count; ++p) {
        if (words[p] == u"[") {
            ++depth;
        } else if (words[p] == u"]") {
            if (depth == 0)
                return p;
            --depth;
        }
    }
    return -1;
}

namespace {

// ListHoldsPosition with the position's digits written already. One pass
// over the list: each item is held against the digits as it is read (the
// digits hold no ",", so a mismatch leaves the reader inside its item).
inline bool ListHoldsDigits(const CString& list, std::u16string_view digits)
{
    const std::u16string_view text = list.view();
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    const char16_t* const want = digits.data();
    const std::size_t length = digits.size();
    while (p < end) {
        std::size_t matched = 0;
        while (matched < length && p < end && *p == want[matched]) {
            ++p;
            ++matched;
        }
        // An item without its "," never counts.
        if (matched == length && p < end && *p == u',')
            return true;
        while (p < end && *p != u',')
            ++p;
        if (p == end)
            return false;
        ++p;
    }
    return false;
}

}  // namespace

BOOL CExecuteRules::IsWordAlreadyFound(int position)
{
    const int count = std::min(InputElementCount, static_cast<int>(StructureCapacity));
    // While a match keeps the marks, they say it without a scan.
    if (FoundMarkElements >= 0 && FoundMarkElements == count && position >= 0 &&
        position < static_cast<int>(FoundMarks.size()))
        return FoundMarks[static_cast<std::size_t>(position)] > 0 ? TRUE : FALSE;
    // The matcher asks this at every token it tries: the lists are read in
    // place, nothing is built per call, and the position is written once.
    const DecimalText decimal(position);
    const std::u16string_view digits = decimal.view();
    // Most records are empty: those are passed over without a call.
    const CString* temporary = TemporaryFoundInputConstituents.GetData();
    const CString* found = FoundInputConstituents.GetData();
    if (TemporaryFoundInputConstituents.GetSize() < count || FoundInputConstituents.GetSize() < count) {
        for (int k = 0; k < count; ++k) {
            if (ListHoldsDigits(TemporaryFoundInputConstituents[k], digits) ||
                ListHoldsDigits(FoundInputConstituents[k], digits))
                return TRUE;
        }
        return FALSE;
    }
    for (int k = 0; k < count; ++k) {
        if (!temporary[k].IsEmpty() && ListHoldsDigits(temporary[k], digits))
            return TRUE;
        if (!found[k].IsEmpty() && ListHoldsDigits(found[k], digits))
            return TRUE;
    }
    return FALSE;
}

void CExecuteRules::KeepFoundMarks()
{
    FoundMarkElements = -1;
    const int count = std::min(InputElementCount, static_cast<int>(StructureCapacity));
    if (count <= 0 || WordCount <= 0 || TemporaryFoundInputConstituents.GetSize() < count ||
        FoundInputConstituents.GetSize() < count)
        return;
    // Kept only from records that are all empty: then every item the match
    // writes passes through the members below.
    const CString* temporary = TemporaryFoundInputConstituents.GetData();
    const CString* found = FoundInputConstituents.GetData();
    for (int k = 0; k < count; ++k)
        if (!temporary[k].IsEmpty() || !found[k].IsEmpty())
            return;
    // Most matches mark nothing: then the marks are all 0 still.
    if (FoundMarksTouched || FoundMarks.size() != static_cast<std::size_t>(WordCount)) {
        FoundMarks.assign(static_cast<std::size_t>(WordCount), 0);
        FoundMarksTouched = false;
    }
    FoundMarkElements = count;
}

void CExecuteRules::CountFoundItems(std::u16string_view list, int delta)
{
    // The items IsWordAlreadyFound can meet: a position written as
    // DecimalText writes it (no sign, no leading zero) and closed by ",".
    const char16_t* p = list.data();
    const char16_t* const end = p + list.size();
    const std::size_t positions = FoundMarks.size();
    FoundMarksTouched = true;
    while (p < end) {
        const char16_t* const item = p;
        std::size_t value = 0;
        bool digits = true;
        while (p < end && *p != u',') {
            if (*p < u'0' || *p > u'9' || value > positions)
                digits = false;
            else
                value = value * 10 + static_cast<std::size_t>(*p - u'0');
            ++p;
        }
        if (p == end)
            return;  // an item without its "," never counts
        const std::size_t length = static_cast<std::size_t>(p - item);
        if (digits && length > 0 && (length == 1 || item[0] != u'0') && value < positions)
            FoundMarks[value] += delta;
        ++p;
    }
}

void CExecuteRules::AddToFoundRecord(CString& record, int element, std::u16string_view text)
{
    FoundEntriesUsed(element + 1);
    // Only items closed by "," are counted: a text without one (a single
    // position) changes no count, whatever the record held.
    if (!FoundMarksFollow(element) || text.find(u',') == std::u16string_view::npos) {
        record.str().append(text);
        return;
    }
    // After a "," (or on an empty record) the items already there stay as
    // they are; otherwise the text runs on from the record's last item.
    const bool runsOn = !record.IsEmpty() && record.view().back() != u',';
    if (runsOn)
        CountFoundItems(record.view(), -1);
    record.str().append(text);
    CountFoundItems(runsOn ? record.view() : text, 1);
}

void CExecuteRules::EmptyFoundRecord(CString& record, int element)
{
    if (record.IsEmpty())
        return;
    if (FoundMarksFollow(element))
        CountFoundItems(record.view(), -1);
    record.Empty();
}

void CExecuteRules::JoinFoundRecord(CString& to, CString& from, int element)
{
    FoundEntriesUsed(element + 1);
    if (to.IsEmpty()) {
        // Mostly the first record of a group found: the text moves over
        // as it is, and `from` keeps the empty buffer.
        if (!from.IsEmpty())
            to.str().swap(from.str());
        return;
    }
    if (!FoundMarksFollow(element) || to.view().back() == u',') {
        // Every item stays an item of the two records together.
        to += from;
        from.Empty();
        return;
    }
    CountFoundItems(to.view(), -1);
    CountFoundItems(from.view(), -1);
    to += from;
    from.Empty();
    CountFoundItems(to.view(), 1);
}

void CExecuteRules::ForgetTemporaryFoundItems()
{
    if (FoundMarkElements < 0 || TemporaryFoundInputConstituents.GetSize() < FoundMarkElements)
        return;
    // Those the emptying reaches: the records in use.
    const int count = std::min(FoundMarkElements, FoundEntriesInUse);
    const CString* temporary = TemporaryFoundInputConstituents.GetData();
    for (int k = 0; k < count; ++k)
        if (!temporary[k].IsEmpty())
            CountFoundItems(temporary[k].view(), -1);
}

BOOL CExecuteRules::ListHoldsPosition(const CString& list, int position)
{
    const DecimalText decimal(position);
    return ListHoldsDigits(list, decimal.view()) ? TRUE : FALSE;
}

// A found token; a "]" counts only while clausal embedding is not ignored,
// a ")" only while phrasal embedding is not ignored.
static bool LocatorCountsAsFound(CExecuteRules& engine, int position)
{
    const CString& t = engine.VerseWords()[position];
    if (t == u"]" && engine.IgnoreClausalEmbedding)
        return false;
    if (t == u")" && engine.IgnorePhrasalEmbedding)
        return false;
    return engine.IsWordAlreadyFound(position);
}

int CExecuteRules::GetFoundRegionEdge(BOOL leftwards)
{
    const CStringArray& words = Document->TranslationSourceWords;
    int edge = CurrentPosition;
    if (leftwards) {
        for (int p = std::min(CurrentPosition - 1, WordCount - 1); p >= 1; --p) {
            if (words[p] == u"{")
                break;
            if (LocatorCountsAsFound(*this, p))
                edge = p;
        }
    } else {
        for (int p = std::max(CurrentPosition + 1, 0); p < WordCount; ++p) {
            if (words[p] == u"}")
                break;
            if (LocatorCountsAsFound(*this, p))
                edge = p;
        }
    }
    return edge;
}

// Depth bookkeeping of FindAdjacentCandidate: openers raise their depth
// before a token is tested, closers lower it after (walking backwards the
// roles swap). Each kind of bracket is counted only while its embedding is
// not ignored.
namespace {

struct AdjacentWalk {
    CExecuteRules& engine;
    bool backwards;
    int clauses = 0;
    int phrases = 0;

    bool Qualifies(const CString& t, int kind)
    {
        const CString phraseOpen = backwards ? u")" : u"(";
        const CString phraseClose = backwards ? u"(" : u")";
        const CString clauseOpen = backwards ? u"]" : u"[";
        const CString clauseClose = backwards ? u"[" : u"]";
        const bool countClauses = !engine.IgnoreClausalEmbedding;
        const bool countPhrases = !engine.IgnorePhrasalEmbedding;
        if (countClauses && t == clauseOpen)
            ++clauses;
        if (countPhrases && t == phraseOpen)
            ++phrases;
        bool ok = false;
        if (kind == 0)
            ok = t == u"[" && clauses == (countClauses ? 1 : 0);
        else if (kind == 1)
            ok = t == u"(" && clauses == 0 && phrases == (countPhrases ? 1 : 0);
        else
            ok = t != u"[" && t != u"]" && t != u"(" && t != u")" && clauses == 0 && phrases == 0;
        if (countClauses && t == clauseClose)
            --clauses;
        if (countPhrases && t == phraseClose)
            --phrases;
        return ok;
    }
};

}  // namespace

int CExecuteRules::FindAdjacentCandidate(int start, BOOL leftwards, int kind)
{
    const CStringArray& words = Document->TranslationSourceWords;
    if (start < 0 || start >= WordCount)
        return -1;
    if (leftwards) {
        int edge = start;
        int opening = 0;
        int depth = 0;
        for (int p = start; p > 0; --p) {
            const CString& t = words[p];
            if (t == u"{") {
                opening = p;
                break;
            }
            if (t == u"]") {
                ++depth;
            } else if (t == u"[" && --depth == -1) {
                opening = p;
                break;
            }
            if (LocatorCountsAsFound(*this, p))
                edge = p;
        }
        AdjacentWalk walk{*this, false};
        int candidate = -1;
        for (int p = opening + 1; p < start && p < edge; ++p)
            if (walk.Qualifies(words[p], kind))
                candidate = p;
        return candidate;
    }

    int edge = -1;
    int closing = WordCount;
    int depth = 0;
    for (int p = start; p < WordCount; ++p) {
        const CString& t = words[p];
        if (t == u"}") {
            closing = p;
            break;
        }
        if (t == u"[") {
            ++depth;
        } else if (t == u"]" && --depth == -1) {
            closing = p;
            break;
        }
        if (CurrentRuleType == 13 && t.Left(11) == u"-QuoteBegin") {
            if (StepMode) {
                TraceHighlight(p, TraceViolet, FALSE);
                TraceRedisplay();
                StepMessage = u"The word highlighted in violet is a quotation boundary.  The current rule is a "
                              u"Pronoun Identification rule, and these rules don't cross quotation boundaries, so "
                              u"we won't search for a matching consituent beyond this quotation boundary.";
                ShowGrammarSpyStep(StepMessage, -1, 1, 0);
            }
            closing = p;
            for (int q = p - 1; q > start; --q) {
                if (words[q] == u"[") {
                    closing = q;
                    break;
                }
            }
            break;
        }
        if (LocatorCountsAsFound(*this, p))
            edge = p;
    }
    AdjacentWalk walk{*this, true};
    int candidate = -1;
    for (int p = closing - 1; p >= start && p > edge; --p)
        if (walk.Qualifies(words[p], kind))
            candidate = p;
    return candidate;
}

CString CExecuteRules::GetTargetEntryID(int index, CString label)
{
    if (index < 0 || !Document)
        return CString();
    const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(CategoryFromFeaturePrefix(label));
    if (!lists || index >= lists->Count || index >= lists->EntryID.GetSize())
        return CString();
    return lists->EntryID[index];
}

void CExecuteRules::ShowFoundConstituents()
{
    if (!Window)
        return;
    for (int p = 0; p < WordCount; ++p)
        TraceHighlight(p, TraceNone, FALSE);
    TraceHighlight(CurrentPosition, TraceRed, TRUE);
    const int count = std::min(InputElementCount, static_cast<int>(StructureCapacity));
    for (const CStringArray* record : {&FoundInputConstituents, &TemporaryFoundInputConstituents}) {
        for (int k = 0; k < count; ++k) {
            for (const CString& piece : SplitAt((*record)[k], u",")) {
                // An empty piece or a negative entry stands for no token.
                const int position = piece.IsEmpty() ? -1 : _ttoi(piece);
                if (position >= 0 && position < WordCount)
                    TraceHighlight(position, TraceRed, TRUE);
            }
        }
    }
}
