/*
 * Holds a structure as parallel arrays of words, labels, targets and marks, where one index is one
 * token and only the entries below m_tokenCount count. Stored text is parsed into these rows,
 * tokens are inserted, removed or replaced as a whole, and the rows are written back as text.
 * Targets are not part of that text: reading gets them again through the resolver passed in. The
 * token limit is checked before a row is added, and a structure cut off at the limit while being
 * read stays flagged in m_truncated.
 */
#include "grammar/GrammarIssues/GrammarIssueStructure.h"

#include "platform/ui.h"

// The limit is spelled out here and in the message of ReadStoredStructure, so both texts must
// follow a change of MaxTokens.
const CString CGrammarIssueStructure::LimitMessage =
    u"A structure can hold no more than 100 tokens, so this change can't be made.";

namespace {

// Stands after the word and again after the label, so a stored line looks like "word~|label~|".
const CString kSeparator = u"~|";
const CString kCrLf = u"\r\n";

}  // namespace

// Sized once to the limit, so that SetAt is valid for every token index; adding or removing tokens
// changes only m_tokenCount.
CGrammarIssueStructure::CGrammarIssueStructure()
{
    m_tokenWords.SetSize(MaxTokens);
    m_tokenLabels.SetSize(MaxTokens);
    m_tokenTargets.SetSize(MaxTokens);
}

// Words give 1 to 8, phrases and clauses 101 to 105. Brackets, the period and empty labels give 0.
// The comparison is case-sensitive.
int CGrammarIssueStructure::GetLabelCategory(const CString& label)
{
    static const struct {
        const char16_t* prefix;
        int category;
    } prefixes[] = {{u"N-", 1},   {u"V-", 2},   {u"A-", 3},   {u"a-", 4},   {u"P-", 5},
                    {u"C-", 6},   {u"p-", 7},   {u"r-", 8},   {u"n-", 101}, {u"v-", 102},
                    {u"j-", 103}, {u"d-", 104}, {u"c-", 105}};
    const CString lead = label.Left(2);
    for (const auto& p : prefixes)
        if (lead == p.prefix)
            return p.category;
    return 0;
}

// The lengths include the two-character prefix, so a noun or verb keeps at most 19 characters
// after it. Phrase, clause and other labels are not cut.
CString CGrammarIssueStructure::CutLabel(const CString& label)
{
    const int category = GetLabelCategory(label);
    if (category == 1 || category == 2)
        return label.Left(21);
    if (category == 3 || category == 4)
        return label.Left(10);
    if (IsWordCategory(category))
        return label.Left(9);
    return label;
}

// Makes the text start with two spaces. FALSE means it already did and the field is untouched.
// Both "a" and " a" become "  a", " abc" becomes "  abc", and an empty text becomes just the two
// spaces.
BOOL CGrammarIssueStructure::LeadText(const CString& typed, CString& field)
{
    static const CString lead(u"  ");
    if (typed.GetLength() >= 3 && typed.Left(2) == lead)
        return FALSE;
    CString text = typed;
    if (text.GetLength() > 2) {
        if (text[0] == u' ')
            text = text.Mid(1);
    } else {
        // One or two characters: whatever is not lead space was typed.
        while (!text.IsEmpty() && text[0] == u' ')
            text = text.Mid(1);
    }
    field = lead + text;
    return TRUE;
}

// The default is a clause holding an empty verb phrase and a period.
void CGrammarIssueStructure::ResetToDefaultStructure()
{
    for (int i = 0; i < 10; ++i) {
        m_tokenWords.SetAt(i, CString());
        m_tokenLabels.SetAt(i, CString());
        m_tokenTargets.SetAt(i, CString());
    }
    static const char16_t* words[] = {u"{", u"(", u")", u".", u"}"};
    static const char16_t* labels[] = {u"c-IDp00NNNNNNNNNNNNN.............", u"v-S.....", u"", u"period", u""};
    for (int i = 0; i < 5; ++i) {
        m_tokenWords.SetAt(i, words[i]);
        m_tokenLabels.SetAt(i, labels[i]);
    }
    m_tokenTargets.SetAt(3, u".");
    m_tokenCount = 5;
    m_truncated = FALSE;
}

// Targets and marks are left out, and labels are cut to their category's length, so a longer label
// does not come back whole.
CString CGrammarIssueStructure::BuildStructureText() const
{
    CString text;
    for (int i = 0; i < m_tokenCount && i < MaxTokens; ++i)
        text += m_tokenWords.GetAt(i) + kSeparator + CutLabel(m_tokenLabels.GetAt(i)) + kSeparator + kCrLf;
    return text;
}

// Returns FALSE only when tokens had to be left out; the first ones are loaded even then.
BOOL CGrammarIssueStructure::ReadStoredStructure(const CString& stored, const Resolver& resolve)
{
    m_truncated = FALSE;
    if (stored.IsEmpty()) {
        ResetToDefaultStructure();
        return TRUE;
    }
    int n = 0;
    int start = 0;
    while (start < stored.GetLength()) {
        int end = stored.Find(kCrLf, start);
        // The last line may lack its line break.
        if (end < 0)
            end = stored.GetLength();
        const CString line = stored.Mid(start, end - start);
        start = end + kCrLf.GetLength();
        if (line.IsEmpty())
            continue;
        // Tested after blank lines are skipped, so exactly 100 tokens followed by blank lines do
        // not count as truncated.
        if (n == MaxTokens) {
            m_truncated = TRUE;
            break;
        }
        // A line without its separators is a word with an empty label.
        CString word = line, label;
        const int first = line.Find(kSeparator);
        if (first >= 0) {
            word = line.Left(first);
            const int labelStart = first + kSeparator.GetLength();
            const int second = line.Find(kSeparator, labelStart);
            label = second >= 0 ? line.Mid(labelStart, second - labelStart) : line.Mid(labelStart);
        }
        CString target;
        const int category = GetLabelCategory(label);
        if (IsWordCategory(category)) {
            // Without a resolver the word's target stays empty.
            if (resolve)
                resolve(category, word, label, target);
        } else if (label == u"period") {
            target = u".";
        }
        m_tokenWords.SetAt(n, word);
        m_tokenLabels.SetAt(n, label);
        m_tokenTargets.SetAt(n, target);
        ++n;
    }
    m_tokenCount = n;
    if (m_truncated)
        AfxMessageBox(u"This structure has more than 100 tokens. Only the first 100 are shown, and the structure "
                      u"can't be stored from here.");
    return !m_truncated;
}

// Shows the message itself, so callers only need to stop on FALSE. With 98 tokens two more fit;
// with 99 they don't.
BOOL CGrammarIssueStructure::HasRoomFor(int more) const
{
    if (more < 0 || m_tokenCount + more > MaxTokens) {
        AfxMessageBox(LimitMessage);
        return FALSE;
    }
    return TRUE;
}

// An index equal to the count appends. An index out of range fails without a message, a full
// structure with one.
BOOL CGrammarIssueStructure::InsertToken(int at, const CString& word, const CString& label, const CString& target)
{
    if (at < 0 || at > m_tokenCount || !HasRoomFor(1))
        return FALSE;
    // Runs from the end down, so no row is overwritten before it is copied: with 3 tokens and at =
    // 1, row 2 moves to 3, then 1 to 2.
    for (int i = m_tokenCount; i > at; --i) {
        m_tokenWords.SetAt(i, m_tokenWords.GetAt(i - 1));
        m_tokenLabels.SetAt(i, m_tokenLabels.GetAt(i - 1));
        m_tokenTargets.SetAt(i, m_tokenTargets.GetAt(i - 1));
        m_tokenMarks[i] = m_tokenMarks[i - 1];
    }
    m_tokenWords.SetAt(at, word);
    m_tokenLabels.SetAt(at, label);
    m_tokenTargets.SetAt(at, target);
    m_tokenMarks[at] = 0;
    ++m_tokenCount;
    return TRUE;
}

BOOL CGrammarIssueStructure::RemoveToken(int at)
{
    if (at < 0 || at >= m_tokenCount)
        return FALSE;
    for (int i = at; i + 1 < m_tokenCount; ++i) {
        m_tokenWords.SetAt(i, m_tokenWords.GetAt(i + 1));
        m_tokenLabels.SetAt(i, m_tokenLabels.GetAt(i + 1));
        m_tokenTargets.SetAt(i, m_tokenTargets.GetAt(i + 1));
        m_tokenMarks[i] = m_tokenMarks[i + 1];
    }
    --m_tokenCount;
    // The freed row's mark is cleared; its texts stay behind, outside the count.
    m_tokenMarks[m_tokenCount] = 0;
    return TRUE;
}

// The words decide the count, and missing labels or targets become empty. With too many words
// nothing is changed. Success clears all marks of the new tokens and the truncated flag.
BOOL CGrammarIssueStructure::SetTokens(const CStringArray& words, const CStringArray& labels,
                                       const CStringArray& targets)
{
    const int count = int(words.GetSize());
    if (count > MaxTokens) {
        AfxMessageBox(LimitMessage);
        return FALSE;
    }
    for (int i = 0; i < count; ++i) {
        m_tokenWords.SetAt(i, words.GetAt(i));
        m_tokenLabels.SetAt(i, i < labels.GetSize() ? labels.GetAt(i) : CString());
        m_tokenTargets.SetAt(i, i < targets.GetSize() ? targets.GetAt(i) : CString());
        m_tokenMarks[i] = 0;
    }
    m_tokenCount = count;
    m_truncated = FALSE;
    return TRUE;
}
