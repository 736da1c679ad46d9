// Find/Replace rules: the last rules of a run, rewriting the verse's
// generated text once per verse (at position 0).
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"

#include <bit>
#include <cstring>
#include <numeric>
#include <vector>

#include <emmintrin.h>

namespace {

constexpr std::size_t NotFound = std::u16string_view::npos;

// Where `find` (not empty) first stands in `text` at or after `from`;
// NotFound when nowhere. The verse text is searched for every string of
// every rule, mostly in vain: eight letters are compared with the first two
// of `find` at once, where the standard search takes one letter at a time.
std::size_t FindInText(std::u16string_view text, std::u16string_view find, std::size_t from)
{
    const std::size_t size = text.size(), n = find.size();
    if (n == 0 || from > size || n > size - from)
        return NotFound;
    const char16_t* const data = text.data();
    const std::size_t last = size - n;  // the last place a match can start
    auto rest = [&](std::size_t p, std::size_t known) {
        return std::memcmp(data + p + known, find.data() + known, (n - known) * sizeof(char16_t)) == 0;
    };
    std::size_t at = from;
    const __m128i first = _mm_set1_epi16(static_cast<short>(find[0]));
    const __m128i second = _mm_set1_epi16(static_cast<short>(n >= 2 ? find[1] : 0));
    // A block of eight places, with the letter after each when two are
    // compared, lies wholly inside the text.
    const std::size_t reach = n >= 2 ? 9 : 8;
    for (; at + reach <= size && at <= last; at += 8) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        __m128i hits = _mm_cmpeq_epi16(here, first);
        if (n >= 2) {
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + 1));
            hits = _mm_and_si128(hits, _mm_cmpeq_epi16(next, second));
        }
        // Two bits for each place that matched.
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0;) {
            const int bit = std::countr_zero(mask);
            const std::size_t p = at + static_cast<std::size_t>(bit / 2);
            if (p > last)
                return NotFound;
            if (rest(p, n >= 2 ? 2 : 1))
                return p;
            mask &= ~(3u << bit);
        }
    }
    for (; at <= last; ++at)
        if (data[at] == find[0] && rest(at, 1))
            return at;
    return NotFound;
}

int FoundAt(std::size_t found)
{
    return found == NotFound ? -1 : static_cast<int>(found);
}

// The searched text of a verse text: a blank in front, no "|" after a blank,
// no " <ARI>...<>" gloss segment. Map gives each searched character's
// position in the extended text (" " + verse text). Filled in the engine's
// buffers.
void BuildSearchedText(CExecuteRules::SearchedVerseText& searched, const CString& verseText)
{
    std::u16string& extendedText = searched.Extended.str();
    extendedText.assign(u" ");
    extendedText += verseText.view();
    const std::u16string_view extended = extendedText;
    std::vector<int>& map = searched.Map;
    // Most verse texts hold neither: the searched text is the extended one.
    if (FindInText(extended, u" |", 0) == NotFound && FindInText(extended, u" <ARI>", 0) == NotFound) {
        searched.Text.str().assign(extended);
        map.resize(extended.size());
        std::iota(map.begin(), map.end(), 0);
        return;
    }
    // "|" after a blank goes first, then the gloss segments. The texts
    // grow a character at a time in their own buffers.
    std::u16string first;
    first.reserve(extended.size());
    std::vector<int> firstMap;
    firstMap.reserve(extended.size());
    for (std::size_t i = 0; i < extended.size(); ++i) {
        if (extended[i] == u'|' && i > 0 && extended[i - 1] == u' ')
            continue;
        first += extended[i];
        firstMap.push_back(static_cast<int>(i));
    }
    std::u16string& text = searched.Text.str();
    text.clear();
    text.reserve(first.size());
    map.clear();
    map.reserve(first.size());
    for (int i = 0; i < static_cast<int>(first.size()); ++i) {
        if (first[static_cast<std::size_t>(i)] == u' ' &&
            std::u16string_view(first).substr(static_cast<std::size_t>(i) + 1, 5) == u"<ARI>") {
            const std::size_t close = first.find(u"<>", static_cast<std::size_t>(i) + 6);
            if (close != std::u16string::npos) {
                i = static_cast<int>(close) + 1;
                continue;
            }
        }
        text += first[static_cast<std::size_t>(i)];
        map.push_back(firstMap[static_cast<std::size_t>(i)]);
    }
}

// The verse text with the match at searched position p (length n) replaced
// by output. A match that takes the blank put in front gives the output its
// place at the start of the text, nothing of it lost.
CString ReplaceSearched(const CExecuteRules::SearchedVerseText& searched, int p, int n, const CString& output)
{
    const int start = searched.Map[static_cast<std::size_t>(p)];
    const int end = searched.Map[static_cast<std::size_t>(p + n - 1)];
    const CString& extended = searched.Extended;
    CString text;
    if (start == 0) {
        text = output + extended.Mid(end + 1);
        if (text.Left(1) == u" ")
            text = text.Mid(1);
    } else {
        text = (extended.Left(start) + output + extended.Mid(end + 1)).Mid(1);
    }
    while (FindInText(text.view(), u"||", 0) != NotFound)
        text.Replace(u"||", u"|");
    return text;
}

// Strings of a Standard list from the last to the first; a "||" before a
// string marks it final.
using ListEntry = CExecuteRules::FindReplaceRuleParse::ListEntry;

std::vector<ListEntry> ReadListFromEnd(CString list)
{
    std::vector<ListEntry> entries;
    CString rest = list;
    rest.MakeReverse();
    while (!rest.IsEmpty()) {
        const int bar = rest.Find(u'|');
        ListEntry entry;
        entry.Text = bar < 0 ? rest : rest.Left(bar);
        entry.Text.MakeReverse();
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
        if (rest.Left(1) == u"|") {
            rest = rest.Mid(1);
            entry.Final = TRUE;
        }
        entries.push_back(entry);
        // A list ending in "|" still has its empty last string.
        if (bar >= 0 && rest.IsEmpty())
            entries.push_back({});
    }
    return entries;
}

}  // namespace

BOOL CExecuteRules::ApplyFindReplaceRule(const CString& ruleText)
{
    if (CurrentPosition != 0)
        return FALSE;
    CQM1Doc& doc = *Document;
    // Taken apart once for the verses after.
    const FindReplaceRuleParse& rule =
        CurrentRuleParse(CKeptRuleParses::Kind::FindReplace, FindReplaceRuleParsed, ruleText,
                         [&](FindReplaceRuleParse& made) {
                             CString rest = ruleText;
                             made.TurnedOff = CutField(rest, u"\r\n").Left(1) == u"0";
                             made.Kind = CutField(rest, u"\r\n");
                             made.Input = CutField(rest, u"\r\n");
                             made.Output = CutField(rest, u"\r\n");
                             made.Table = rest;
                             if (made.Kind == u"0") {
                                 made.Inputs = ReadListFromEnd(made.Input);
                                 made.Outputs = ReadListFromEnd(made.Output);
                             }
                         });
    const CString& kind = rule.Kind;
    const CString& input = rule.Input;
    const CString& output = rule.Output;
    const CString& table = rule.Table;

    auto step = [&](const auto& message, BOOL withText) {
        if (!StepMode)
            return;
        if (withText && Window)
            Window->ShowTargetText();
        StepMessage = message;
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
    };
    if (rule.TurnedOff) {
        step(u"This rule is turned off so it won't be executed.", FALSE);
        return FALSE;
    }
    // A rule whose output keeps re-forming its input would never end: each
    // string gets at most this many replacements.
    const int replacementCap = 1000 + 10 * doc.GeneratedText.GetLength();
    BOOL replaced = FALSE;
    BOOL capReported = FALSE;

    // Replaces every match of find; from the start again (Punctuation) or
    // one position on (Standard). An output that holds its input resumes
    // behind the output, so that the run ends.
    auto replaceAll = [&](const CString& find, const CString& with, BOOL restart, auto&& applied) {
        if (find.IsEmpty())
            return FALSE;
        BOOL any = FALSE;
        int from = 0;
        const BOOL holdsInput = with.Find(find) >= 0;
        for (int count = 0;; ++count) {
            // Most finds find nothing: the text searched by the rule before
            // is searched again while the verse text is the same.
            SearchedVerseText& searched = FindReplaceSearched;
            if (searched.Extended.IsEmpty() ||
                !SameText(searched.Extended.view().substr(1), doc.GeneratedText.view()))
                BuildSearchedText(searched, doc.GeneratedText);
            const int p = FoundAt(FindInText(searched.Text.view(), find.view(), static_cast<std::size_t>(from)));
            if (p < 0)
                break;
            if (count == replacementCap) {
                if (!capReported) {
                    capReported = TRUE;
                    CString message;
                    message.Format(u"The Find/Replace rule %i of the group '%s' was stopped in the verse %s after %i "
                                   u"replacements: its output keeps forming its input again.  The verse's text was "
                                   u"left as those replacements made it.",
                                   CurrentRule, CurrentGroupName.GetString(), VerseReferenceText().GetString(),
                                   replacementCap);
                    AfxMessageBox(message, MB_OK);
                }
                break;
            }
            doc.GeneratedText = ReplaceSearched(searched, p, find.GetLength(), with);
            any = TRUE;
            replaced = TRUE;
            applied();
            if (holdsInput)
                from = p + with.GetLength();
            else
                from = restart ? 0 : p + 1;
        }
        return any;
    };

    if (kind == u"0") {
        const std::vector<ListEntry>& inputs = rule.Inputs;
        const std::vector<ListEntry>& outputs = rule.Outputs;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const CString& s = inputs[i].Text;
            const CString o = i < outputs.size() ? outputs[i].Text : CString();
            if (StepMode)
                step(u"Rule's input string is: " + s + u"\r\nRule's output string is: " + o, TRUE);
            const BOOL found = replaceAll(s, o, FALSE, [&] {
                CString message;
                message.Format(u"This rule applied to this verse and the new translation is shown above. The input "
                               u"string was '%s' and the output string was '%s'.",
                               (LPCTSTR)s, (LPCTSTR)o);
                step(message, TRUE);
            });
            if (found && inputs[i].Final)
                break;
        }
    } else {
        for (int i = 0; i < input.GetLength(); ++i) {
            const CString c(input[i]);
            replaceAll(u" " + c, c, TRUE, [&] {
                CString message;
                message.Format(u"This rule applied to this verse and the new translation is shown above. This rule "
                               u"deletes the space before the character '%s'.  The input string was '%s', and the "
                               u"output string was '%s'.",
                               (LPCTSTR)c, (LPCTSTR)(u" " + c), (LPCTSTR)c);
                step(message, TRUE);
            });
        }
        for (int i = 0; i < output.GetLength(); ++i) {
            const CString c(output[i]);
            replaceAll(c + u" ", c, TRUE, [&] {
                CString message;
                message.Format(u"This rule applied to this verse and the new translation is shown above. This rule "
                               u"deletes the space after the character '%s'.  The input string was '%s' and the output "
                               u"string was '%s'.",
                               (LPCTSTR)c, (LPCTSTR)(c + u" "), (LPCTSTR)c);
                step(message, TRUE);
            });
        }
        CString rows = table;
        for (int row = 1; !rows.IsEmpty(); ++row) {
            const CString line = CutField(rows, u"\r\n");
            const int first = line.Find(u"~!~");
            const CString in = first < 0 ? line : line.Left(first);
            CString out = first < 0 ? CString() : line.Mid(first + 3);
            const int second = out.Find(u"~!~");
            if (second >= 0)
                out = out.Left(second);
            CString message;
            message.Format(u"Now checking row %i in the table.  The input string is '%s' and the output string is '%s'.",
                           row, (LPCTSTR)in, (LPCTSTR)out);
            step(message, TRUE);
            replaceAll(in, out, TRUE, [&] {
                CString applied;
                applied.Format(u"This row in the table applied to this verse and the new translation is shown above. "
                               u"The row number is %i, the input string was '%s' and the output string was '%s'.",
                               row, (LPCTSTR)in, (LPCTSTR)out);
                step(applied, TRUE);
            });
        }
    }
    if (!replaced) {
        step(u"This rule doesn't apply to this verse.", FALSE);
        return FALSE;
    }
    return TRUE;
}
