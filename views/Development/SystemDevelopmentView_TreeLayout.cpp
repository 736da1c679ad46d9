/*
 * Turns the bracketed tokens of a verse into rows of cells for its phrase structure tree, and
 * keeps track of which constituents are folded. LayOutTree drives the work: it applies the fold
 * states in m_clauseStarts, then sends each clause through BuildClauseEntries, which writes
 * "token/mark/head/left/width^" entries, and BuildTreeRows, which places them in m_starTree as
 * "token/x/width/mark^" cells. Placing an entry looks up cells already in the rows, so
 * OrderTreeEntries first moves entries behind the ones they name. m_treeText keeps the entries of
 * the last layout for HasEarlierSiblingOnHead.
 */
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

namespace {

constexpr int kTreeRows = CSystemDevelopmentView::kMaxRows;

// The entries or cells of a "^"-ended list, without their "^".
std::vector<CString> SplitEntries(const CString& list)
{
    // An empty list gives an empty vector, so callers that take front() or back() must first know
    // that the text is not empty.
    std::vector<CString> entries;
    int from = 0;
    for (int end = list.Find(u'^'); end >= 0; end = list.Find(u'^', from)) {
        entries.push_back(list.Mid(from, end - from));
        from = end + 1;
    }
    // A last entry without its closing "^" is still taken.
    if (from < list.GetLength())
        entries.push_back(list.Mid(from));
    return entries;
}

// Field n (from 0) of a "/"-separated entry; empty past its last field.
CString Field(const CString& entry, int n)
{
    int from = 0;
    for (int i = 0; i < n; ++i) {
        const int slash = entry.Find(u'/', from);
        if (slash < 0)
            return CString();
        from = slash + 1;
    }
    const int end = entry.Find(u'/', from);
    return end < 0 ? entry.Mid(from) : entry.Mid(from, end - from);
}

// The token an entry is placed after: its attachment head, else its left reference.
CString NamedEntry(const CString& entry)
{
    const CString head = Field(entry, 2);
    return head.IsEmpty() ? Field(entry, 3) : head;
}

// The number of rows is written out in this text and does not follow kTreeRows.
const CString kOverflow = u"The tree of this verse needs more than 50 rows; the rest of this clause is not shown.";

}  // namespace

// Makes the navigator on first use and gives it the current document and word count on every call,
// so it does not go on working with those of an earlier verse.
CExecuteRules& CSystemDevelopmentView::Navigator()
{
    if (!m_navigator)
        m_navigator = std::make_unique<CExecuteRules>();
    m_navigator->Document = m_doc;
    m_navigator->WordCount = m_wordCount;
    return *m_navigator;
}

// ---- the tree's rows ----

CString CSystemDevelopmentView::GetRowStartX(int row)
{
    // An empty or missing row counts as starting at 10. GetRowEndX gives the same value, so the
    // first cell put into an empty row stands at 10.
    if (row < 0 || row >= m_starTree.GetSize() || m_starTree[row].IsEmpty())
        return u"10";
    return Field(SplitEntries(m_starTree[row]).front(), 1);
}

CString CSystemDevelopmentView::GetRowEndX(int row)
{
    if (row < 0 || row >= m_starTree.GetSize() || m_starTree[row].IsEmpty())
        return u"10";
    const CString last = SplitEntries(m_starTree[row]).back();
    return Decimal(_ttoi(Field(last, 1)) + _ttoi(Field(last, 2)));
}

CString CSystemDevelopmentView::MakeConnectorCells(const CString& rowText)
{
    CString cells;
    for (const CString& cell : SplitEntries(rowText))
        if (Field(cell, 3) == u"*")
            cells += u"-1/" + Field(cell, 1) + u"/10/*^";
    return cells;
}

CString CSystemDevelopmentView::GetTreeEntryLeft(int startRow, const CString& token)
{
    // The "^" in front of both the key and the row text keeps token 4 from being found inside 14.
    const CString key = u"^" + token + u"/";
    for (int row = std::max(startRow, 0); row < m_starTree.GetSize(); ++row) {
        const CString text = u"^" + m_starTree[row];
        // The result lies 10 to the right of the cell's left edge; it is the x at which
        // BuildTreeRows places entries attached to this token.
        if (const int at = text.Find(key); at >= 0)
            return Decimal(_ttoi(Field(text.Mid(at + 1), 1)) + 10);
    }
    CString message;
    message.Format(u"Something went wrong.  Couldn't find the left edge for word %s.", token.GetString());
    AfxMessageBox(message);
    return u"-1";
}

int CSystemDevelopmentView::FindTreeEntryRow(int startRow, const CString& token)
{
    const CString key = u"^" + token + u"/";
    for (int row = std::max(startRow, 0); row < m_starTree.GetSize(); ++row)
        if ((u"^" + m_starTree[row]).Find(key) >= 0)
            return row;
    CString message;
    message.Format(u"Something went wrong.  Couldn't find the row for word %s.", token.GetString());
    AfxMessageBox(message);
    // After the message the start row is returned, so a caller can still use the result as a row
    // index.
    return startRow;
}

// Finds the nearest earlier entry that is starred and hangs on the same head. The result is "0"
// when the token is not in the list and empty when it has no such sibling; BuildTreeRows then uses
// the head itself.
CString CSystemDevelopmentView::FindPreviousAttachedEntry(const CString& clauseEntries, int token, const CString& head)
{
    const CString list = u"^" + clauseEntries;
    const int at = list.Find(u"^" + Decimal(token) + u"/");
    if (at < 0)
        return u"0";
    CString found;
    for (const CString& entry : SplitEntries(list.Mid(1, at)))
        if (Field(entry, 1) == u"*" && Field(entry, 2) == head)
            found = Field(entry, 0);
    return found;
}

// Takes entries from the front. One that names an entry still waiting is put back right behind it;
// one that names nothing, or something already written, goes to the result. If 3 names 8 and the
// list is 3, 5, 8, then 3 moves behind 8 and the order becomes 5, 8, 3.
CString CSystemDevelopmentView::OrderTreeEntries(const CString& clauseEntries)
{
    std::vector<CString> rest = SplitEntries(clauseEntries);
    CString result;
    // Entries that name each other in a circle would be moved for ever. An
    // ordering that ends needs fewer moves than the square of the entries;
    // past that, the rest is left as it stands.
    const size_t limit = rest.size() * rest.size() + 1;
    size_t moves = 0;
    while (!rest.empty()) {
        const CString entry = rest.front();
        rest.erase(rest.begin());
        const CString named = NamedEntry(entry);
        auto it = named.IsEmpty() ? rest.end()
                                  : std::find_if(rest.begin(), rest.end(),
                                                 [&](const CString& e) { return Field(e, 0) == named; });
        // The first entry of the rest has no "^" before it and is not found.
        if (it == rest.end() || it == rest.begin()) {
            result += entry + u"^";
            continue;
        }
        if (++moves > limit) {
            AfxMessageBox(u"The phrase structure tree of this verse could not be ordered, because some of its "
                          u"entries refer to each other in a circle.");
            result += entry + u"^";
            for (const CString& e : rest)
                result += e + u"^";
            break;
        }
        rest.insert(it + 1, entry);
    }
    return result;
}

// ---- walking the verse ----

CString CSystemDevelopmentView::GetNestingMarker(int token)
{
    // A star means the token stands off its clause's main line: it is a "[", or lies in an
    // embedded clause, or is inside more than one open phrase. In "{ ( a ( b ) )", a gets no star
    // and b gets one.
    const CStringArray& words = m_doc->TranslationSourceWords;
    const CString word = TokenText(words, token);
    if (word == u"{")
        return CString();
    if (word == u"[")
        return u"*";
    const int start = Navigator().FindPhraseOrClauseStart(token);
    if (start >= 0 && TokenText(words, start) == u"[")
        return u"*";
    int count = 0;
    // Counting for a ")" starts before it, so the phrase it closes still counts as open and both
    // its brackets get the same mark.
    for (int k = word == u")" ? token - 1 : token; k > start && k >= 0; --k) {
        const CString t = TokenText(words, k);
        if (t == u"(")
            ++count;
        else if (t == u")")
            --count;
        if (count > 1)
            return u"*";
    }
    return CString();
}

CString CSystemDevelopmentView::GetAttachmentIndex(int token)
{
    const CStringArray& words = m_doc->TranslationSourceWords;
    // Looks from the token before, so that a token which itself starts a clause finds the clause
    // around it.
    const int start = Navigator().FindPhraseOrClauseStart(token - 1);
    int phrases = 0, embeddings = 0;
    for (int k = token; k > start && k >= 0; --k) {
        const CString t = TokenText(words, k);
        if (t == u"(")
            ++phrases;
        else if (t == u")")
            --phrases;
        else if (t == u"[")
            ++embeddings;
        else if (t == u"]")
            --embeddings;
        // Walking back, this stops at the "(" of the phrase around the token. A "(" asked about
        // has already counted itself, hence more than 1; a "[" has counted one embedding, hence 1
        // and 1. Brackets already closed cancel out.
        if (t != u"(" || !(phrases > 1 || (phrases == 1 && embeddings == 1)))
            continue;
        // The phrase's head: its first top-level noun or phrasal word.
        const int end = Navigator().FindEmbeddingEnd(k, m_wordCount);
        int p = 0, e = 0;
        for (int j = k + 1; j < end; ++j) {
            const CString w = TokenText(words, j);
            const CString label = TokenText(m_doc->TranslationFeatures, j);
            // Only words directly in the phrase can be its head; words in nested brackets get
            // category 0 and are passed over.
            const int category = p == 0 && e == 0 ? LabelCategory(label) : 0;
            if (category == 1 || category == 7)
                return Decimal(j);
            if (w == u"(")
                ++p;
            else if (w == u")")
                --p;
            else if (w == u"[")
                ++e;
            else if (w == u"]")
                --e;
        }
        // A phrase without such a word is represented by its opening bracket.
        return Decimal(k);
    }
    // No phrase stands around the token, so it hangs on the start of the clause.
    // BuildClauseEntries and BuildTreeRows both test for this case.
    return Decimal(start);
}

// Walks back over whole closed constituents to the token the given one is placed after. In "a ( b
// ) c", c finds a, and b finds the "(".
CString CSystemDevelopmentView::FindPreviousSibling(int token)
{
    const CStringArray& words = m_doc->TranslationSourceWords;
    const int first = Navigator().FindPhraseOrClauseStart(token - 1);
    int phrases = 0, clauses = 0;
    for (int k = token - 1; k > first && k >= 0; --k) {
        const CString t = TokenText(words, k);
        if (t == u")")
            ++phrases;
        else if (t == u"]")
            ++clauses;
        // The test stands between counting closers and counting openers, so the opening bracket of
        // a skipped constituent is still skipped.
        if (phrases == 0 && clauses == 0)
            return Decimal(k);
        if (t == u"(")
            --phrases;
        else if (t == u"[")
            --clauses;
    }
    // Nothing stands between the token and the start of its clause, so the start itself is the
    // left neighbour.
    return Decimal(first);
}

BOOL CSystemDevelopmentView::HasNestedConstituent(int token)
{
    const CStringArray& words = m_doc->TranslationSourceWords;
    const CString word = TokenText(words, token);
    // For a clause only an embedded clause directly in it counts; one inside a phrase belongs to
    // that phrase's own folding.
    if (word == u"{" || word == u"[") {
        const int end = Navigator().FindPhraseOrClauseEnd(token, m_wordCount);
        int phrases = 0;
        for (int k = token + 1; k < end; ++k) {
            const CString t = TokenText(words, k);
            if (t == u"(")
                ++phrases;
            else if (t == u")")
                --phrases;
            else if (t == u"[" && phrases == 0)
                return TRUE;
        }
    } else if (word == u"(") {
        // For a phrase any bracket inside it counts.
        const int end = Navigator().FindEmbeddingEnd(token, m_wordCount);
        for (int k = token + 1; k < end; ++k) {
            const CString t = TokenText(words, k);
            if (t == u"(" || t == u"[")
                return TRUE;
        }
    }
    return FALSE;
}

// Folds everything that can be folded. In m_clauseStarts 0 is a folded bracket, 1 an open one, -1
// a token with nothing to fold and -2 a token hidden by a fold around it, which BuildClauseEntries
// leaves out.
void CSystemDevelopmentView::CollapseAllConstituents()
{
    m_clauseStarts.fill(-1);
    if (!m_doc)
        return;
    const CStringArray& words = m_doc->TranslationSourceWords;
    const int count = std::min<int>(m_wordCount, std::min<int>(kMaxTokens, words.GetSize()));
    for (int i = 0; i < count; ++i) {
        const CString& w = words[i];
        if ((w == u"{" || w == u"[" || w == u"(") && HasNestedConstituent(i))
            m_clauseStarts[i] = 0;
    }
}

BOOL CSystemDevelopmentView::ExpandAllConstituents()
{
    if (!m_doc)
        return FALSE;
    // Kept for the result, which tells the caller whether any state changed.
    const auto before = m_clauseStarts;
    // Every bracket with a nested constituent open, every other token -1.
    MarkClauseStarts();
    const CStringArray& words = m_doc->TranslationSourceWords;
    const int count = std::min<int>(m_wordCount, std::min<int>(kMaxTokens, words.GetSize()));
    for (int i = 0; i < count; ++i)
        if (m_clauseStarts[i] != 1)
            m_clauseStarts[i] = -1;
    return before != m_clauseStarts ? TRUE : FALSE;
}

// Carries the fold state of each bracket over to the tokens inside it. Outer brackets come first
// in the token order, so a bracket hidden by an outer fold is already -2 when the loop reaches it,
// and it changes nothing further.
void CSystemDevelopmentView::ApplyCollapseStates(int wordCount)
{
    if (!m_doc)
        return;
    const CStringArray& words = m_doc->TranslationSourceWords;
    const int count = std::min(wordCount, static_cast<int>(m_clauseStarts.size()));
    auto isBracket = [&](int k) {
        const CString t = TokenText(words, k);
        return t == u"[" || t == u"(";
    };
    // Calls `each` with the first token and the end of every embedded clause
    // standing directly in the clause that starts at `i`.
    auto forEachInnerClause = [&](int i, auto each) {
        const int end = Navigator().FindPhraseOrClauseEnd(i, wordCount);
        int clauses = 0, phrases = 0;
        for (int k = i + 1; k < end && k < count; ++k) {
            const CString t = TokenText(words, k);
            if (t == u"[")
                ++clauses;
            else if (t == u"(")
                ++phrases;
            else if (t == u"]")
                --clauses;
            else if (t == u")")
                --phrases;
            if (clauses > 0 && phrases == 0) {
                const int innerEnd = Navigator().FindPhraseOrClauseEnd(k, wordCount);
                // Without an end at or after k the walk stops, since going on from such an end
                // could repeat the same tokens.
                if (innerEnd < k)
                    return;
                each(k, innerEnd);
                // The step to the end passes over the inner clause, its closing bracket included,
                // so the count is set back by hand.
                k = innerEnd;
                clauses = 0;
            }
        }
    };
    for (int i = 0; i < count; ++i) {
        const CString t = TokenText(words, i);
        const int state = m_clauseStarts[i];
        if (state == 0 && (t == u"{" || t == u"[")) {
            // Hiding overwrites the states of the inner brackets too, so which of them were open
            // is not remembered.
            forEachInnerClause(i, [&](int from, int to) {
                for (int k = from; k <= to && k < count; ++k)
                    m_clauseStarts[k] = -2;
            });
        } else if (state == 0 && t == u"(") {
            const int end = Navigator().FindEmbeddingEnd(i, wordCount);
            int clauses = 0, phrases = 0;
            for (int k = i + 1; k < end && k < count; ++k) {
                const CString w = TokenText(words, k);
                if (w == u"[")
                    ++clauses;
                else if (w == u"(")
                    ++phrases;
                // Tested after openers are counted and before closers are, so both brackets of a
                // nested constituent are hidden. In "( a ( b ) )" the inner three tokens go and a
                // stays.
                if (clauses > 0 || phrases > 0)
                    m_clauseStarts[k] = -2;
                if (w == u"]")
                    --clauses;
                else if (w == u")")
                    --phrases;
            }
        } else if (state == 1 && t == u"{") {
            forEachInnerClause(i, [&](int from, int to) {
                for (int k = from; k <= to && k < count; ++k) {
                    // Only hidden or plain tokens are changed; a bracket already at 0 or 1 keeps
                    // its state. Those that come back with something nested in them come back
                    // folded, and the outer loop reaches them later and hides their contents
                    // again.
                    if (m_clauseStarts[k] < 0)
                        m_clauseStarts[k] = isBracket(k) && HasNestedConstituent(k) ? 0 : -1;
                }
            });
        } else if (state == 1 && t == u"(") {
            const int end = Navigator().FindEmbeddingEnd(i, wordCount);
            int phrases = 0;
            for (int k = i + 1; k < end && k < count; ++k) {
                const CString w = TokenText(words, k);
                if (w == u"(" || w == u"[")
                    ++phrases;
                // Opens one level: the phrase's own tokens and those of constituents directly in
                // it. Deeper ones keep their state until the bracket around them is opened.
                if (phrases < 2 && m_clauseStarts[k] < 0) {
                    if (isBracket(k) && HasNestedConstituent(k))
                        m_clauseStarts[k] = 0;
                    else if (m_clauseStarts[k] == -2)
                        m_clauseStarts[k] = -1;
                }
                if (w == u")" || w == u"]")
                    --phrases;
            }
        }
    }
}

// Answers from m_treeText, so it describes the last LayOutTree; a token with no entry there gives
// 0.
int CSystemDevelopmentView::HasEarlierSiblingOnHead(int token)
{
    const CString key = Decimal(token);
    int clauseFrom = 0;
    // The clause lists of m_treeText each end with "***".
    for (int end = m_treeText.Find(u"***"); end >= 0; end = m_treeText.Find(u"***", clauseFrom)) {
        const std::vector<CString> entries = SplitEntries(m_treeText.Mid(clauseFrom, end - clauseFrom));
        clauseFrom = end + 3;
        auto it = std::find_if(entries.begin(), entries.end(), [&](const CString& e) { return Field(e, 0) == key; });
        if (it == entries.end())
            continue;
        const CString head = Field(*it, 2);
        // An entry without a head is placed by its left reference and has no siblings on a head.
        if (head.IsEmpty())
            return 0;
        for (auto e = entries.begin(); e != it; ++e)
            if (Field(*e, 1) == u"*" && Field(*e, 2) == head)
                return 1;
        return 0;
    }
    return 0;
}

// ---- laying the tree out ----

CString CSystemDevelopmentView::BuildClauseEntries(CDC& dc, int start, int end)
{
    const CStringArray& words = m_doc->TranslationSourceWords;
    CString entries;
    for (int i = start; i < end && i < static_cast<int>(m_clauseStarts.size()); ++i) {
        const CString t = TokenText(words, i);
        // Hidden tokens, joiners and the closing brackets of clauses get no entry. A closing ")"
        // does get one.
        if (m_clauseStarts[i] == -2 || t == u"|" || t == u"+" || t == u"}" || t == u"]")
            continue;
        const CString label = StructureLabel(i, TRUE);
        const CString index = Decimal(i);
        if (t == u"{" || t == u"[") {
            int width = std::max(TextWidth(dc, m_arialTreeFont, label) + 8, 20);
            if (!m_fullCategoryNames) {
                const CString stored = TokenText(m_doc->TranslationFeatures, i);
                const int dash = stored.Find(u'-');
                // Up to two characters after the dash have their names looked up, and the cell is
                // made wide enough for the longer one.
                for (int f = 1; f <= 2 && dash >= 0 && dash + f < stored.GetLength(); ++f) {
                    const CString name = m_doc->GetFeatureValueName(105, f, stored[dash + f], FALSE, CString());
                    width = std::max(width, TextWidth(dc, m_smallArialFont, name) + 18);
                }
            }
            width += 5;
            // This assigns instead of appending, so the entry of "{" is first in its list;
            // BuildTreeRows takes the first entry as the start of the clause.
            if (t == u"{")
                entries = index + u"////" + Decimal(width) + u"^";
            else
                entries += index + u"/*/" + GetAttachmentIndex(i) + u"//" + Decimal(width) + u"^";
            continue;
        }
        const CString mark = GetNestingMarker(i);
        const CString left = FindPreviousSibling(i);
        if (t == u"(") {
            const CString width = Decimal(std::max(TextWidth(dc, m_arialTreeFont, label) + 8, 20) + 5);
            if (mark.IsEmpty()) {
                entries += index + u"///" + left + u"/" + width + u"^";
            } else {
                const CString head = GetAttachmentIndex(i);
                // A starred phrase that hangs on the clause's own start has the start written as
                // its left reference, with the head empty. It then goes into the row of that start
                // instead of a row of its own.
                if (_ttoi(head) == Navigator().FindPhraseOrClauseStart(i))
                    entries += index + u"/*//" + head + u"/" + width + u"^";
                else
                    entries += index + u"/*/" + head + u"//" + width + u"^";
            }
            continue;
        }
        if (t == u")") {
            entries += index + u"/" + mark + u"//" + left + u"/5^";
            continue;
        }
        const WordCellTexts w = PrepareWordTexts(i, TRUE);
        int targetWidth = TextWidth(dc, m_targetTreeFont, w.stem);
        if (m_showMorphemes)
            targetWidth += TextWidth(dc, m_arialTreeFont, w.morphemes);
        // The source word, the label and the target text share one cell, so the widest decides.
        // Morphemes stand beside the target stem and are added to its width.
        const int width = std::max({TextWidth(dc, w.dashWord ? m_arialTreeFont : m_sourceTreeFont, w.source),
                                    TextWidth(dc, m_arialTreeFont, w.label), targetWidth});
        entries += index + u"/" + mark + u"//" + left + u"/" + Decimal(width) + u"^";
    }
    return entries;
}

void CSystemDevelopmentView::BuildTreeRows(const CString& clauseEntries, int& lastRow, int& rightEdge)
{
    if (m_starTree.GetSize() < kTreeRows)
        m_starTree.SetSize(kTreeRows);
    // A clause begins in the row below the last one used by earlier clauses: with rows 0 to 3
    // filled, base is 4.
    int base = 0;
    for (int row = kTreeRows - 1; row >= 0; --row)
        if (!m_starTree[row].IsEmpty()) {
            base = row + 1;
            break;
        }
    if (base >= kTreeRows) {
        AfxMessageBox(kOverflow);
        lastRow = kTreeRows - 1;
        rightEdge = 0;
        return;
    }
    auto firstEmptyRow = [&](int from) {
        for (int row = from; row < kTreeRows; ++row)
            if (m_starTree[row].IsEmpty())
                return row;
        return -1;
    };
    const CString ordered = OrderTreeEntries(clauseEntries);
    const std::vector<CString> entries = SplitEntries(ordered);
    const CString clauseStart = entries.empty() ? CString() : Field(entries.front(), 0);
    for (const CString& entry : entries) {
        const CString token = Field(entry, 0), mark = Field(entry, 1), head = Field(entry, 2);
        const CString width = Field(entry, 4);
        auto cell = [&](int x, LPCTSTR cellMark) { return token + u"/" + Decimal(x) + u"/" + width + u"/" + cellMark + u"^"; };
        // Entries without a star make up the main line and are added at the end of the base row.
        if (mark.IsEmpty()) {
            m_starTree[base] += cell(_ttoi(GetRowEndX(base)), u"");
            continue;
        }
        // A starred entry without a head continues the row of the token it follows.
        if (head.IsEmpty()) {
            const int row = FindTreeEntryRow(base, Field(entry, 3));
            m_starTree[row] += cell(_ttoi(GetRowEndX(row)), u"");
            continue;
        }
        // An entry attached to the clause's start gets the first empty row, at x 20. Each row
        // passed on the way gets a filler at its front, so the connection runs down through it.
        if (head == clauseStart) {
            const int row = firstEmptyRow(base);
            if (row < 0) {
                AfxMessageBox(u"Couldn't find an empty row in m_starTree to store this subordindate clause.");
                // Leaving the loop gives up the remaining entries of this clause; the rows already
                // placed are still measured below.
                break;
            }
            for (int between = base + 1; between < row; ++between)
                m_starTree[between] = u"-1/20/10/*^" + m_starTree[between];
            m_starTree[row] = cell(20, u"*");
            continue;
        }
        const int x = _ttoi(GetTreeEntryLeft(base, head));
        const CString previous = FindPreviousAttachedEntry(ordered, _ttoi(token), head);
        // The entry goes below its previous sibling on the same head, or below the head when it is
        // the first.
        const int anchor = FindTreeEntryRow(base, previous.IsEmpty() || previous == u"0" ? head : previous);
        const int r = anchor + 1;
        if (r >= kTreeRows) {
            AfxMessageBox(kOverflow);
            break;
        }
        if (m_starTree[r].IsEmpty()) {
            m_starTree[r] = cell(x, u"*");
        } else if (_ttoi(GetRowEndX(r)) < x) {
            // The row ends left of x, so the entry can share it without touching another cell.
            m_starTree[r] += cell(x, u"*");
        } else if (x < _ttoi(GetRowStartX(r))) {
            // The row starts right of x. The entry goes into the first empty row further down, and
            // every row between gets a filler at x on its left side.
            const int row = firstEmptyRow(r);
            if (row < 0) {
                AfxMessageBox(u"Couldn't find an empty row in m_starTree to store this subordindate clause.");
                break;
            }
            for (int between = r; between < row; ++between)
                m_starTree[between] = u"-1/" + Decimal(x) + u"/10/*^" + m_starTree[between];
            m_starTree[row] = cell(x, u"*");
        } else {
            // Rows r on move down one to make room; the last row must be free,
            // or a row would be lost.
            if (!m_starTree[kTreeRows - 1].IsEmpty()) {
                AfxMessageBox(kOverflow);
                break;
            }
            // Goes from the bottom up, so each row is copied before it is overwritten.
            for (int row = kTreeRows - 1; row > r; --row)
                m_starTree[row] = m_starTree[row - 1];
            // Row r + 1 now holds what stood in r. Fillers above its starred cells keep their
            // connections, and the new cell follows them.
            m_starTree[r] = MakeConnectorCells(m_starTree[r + 1]) + cell(x, u"*");
        }
    }
    lastRow = base;
    for (int row = kTreeRows - 1; row > base; --row)
        if (!m_starTree[row].IsEmpty()) {
            lastRow = row;
            break;
        }
    // Measures only the rows of this clause; LayOutTree takes the widest over all clauses.
    rightEdge = 0;
    for (int row = base; row <= lastRow; ++row)
        rightEdge = std::max(rightEdge, _ttoi(GetRowEndX(row)));
}

void CSystemDevelopmentView::LayOutTree(CDC& dc, int& lastRow, int& rightEdge)
{
    m_starTree.RemoveAll();
    m_starTree.SetSize(kTreeRows);
    m_treeText.Empty();
    lastRow = 0;
    rightEdge = 0;
    // Must come before any entries are built, since BuildClauseEntries leaves out tokens marked -2
    // here.
    ApplyCollapseStates(m_wordCount);
    int start = SkipJoinerTokens(0, m_wordCount);
    while (start < m_wordCount && m_wordCount > 1) {
        const int end = Navigator().FindPhraseOrClauseEnd(start, m_wordCount);
        // A clause that never closes ends the layout instead of starting again.
        if (end <= start)
            break;
        const CString entries = BuildClauseEntries(dc, start, end);
        // The entries are kept in the order of the verse, before BuildTreeRows sorts its own copy;
        // HasEarlierSiblingOnHead relies on that order to tell what comes earlier.
        m_treeText += entries + u"***";
        int clauseLastRow = 0, clauseRightEdge = 0;
        BuildTreeRows(entries, clauseLastRow, clauseRightEdge);
        rightEdge = std::max(rightEdge, clauseRightEdge);
        // Each clause lies below the one before, so the last clause's value is the last row of the
        // whole tree, while the right edge has to be the largest of all.
        lastRow = clauseLastRow;
        start = SkipJoinerTokens(end + 1, m_wordCount);
    }
}
