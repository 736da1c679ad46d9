/*
 * Produces and displays tip text in which five-character tags such as "<GKB>" open a formatted run
 * and "<>" closes it. DescribeArgumentTokens writes such text from a token list, with role names
 * from a function such as NpRoleName. Render puts tagged text into a rich edit panel, formats each
 * run and deletes its tags there. As the string keeps its tags while the panel loses them, Render
 * converts every position, with the help of CountLineBreaksBefore.
 */
#include "shared/TaggedTipText.h"

#include <algorithm>
#include <cstring>

namespace TaggedTipText {

namespace {
const CString kCrLf = u"\r\n";
}

int CountLineBreaksBefore(const CString& text, int position)
{
    int count = 0;
    for (int p = text.Find(kCrLf); p >= 0 && p < position; p = text.Find(kCrLf, p + 2))
        ++count;
    return count;
}

CString WithoutTags(CString text, std::initializer_list<const char16_t*> tags)
{
    for (const char16_t* tag : tags)
        text.Replace(tag, u"");
    return text;
}

// With NpRoleName, "(NPA|N-|)" becomes "( NP-<GKB>Agent<> <GKO>N-<> ) ", each token followed by a
// space. An unknown token is shown as it is, in a "<GKO>" run.
CString DescribeArgumentTokens(CString tokens, CString (*roleName)(TCHAR letter))
{
    CString result;
    while (!tokens.IsEmpty()) {
        const int end = tokens.Find(u'|');
        const CString item = end < 0 ? tokens : tokens.Left(end);
        tokens = end < 0 ? CString() : tokens.Mid(end + 1);
        // A token of three characters or fewer gives 0, which NpRoleName turns into an empty name.
        const TCHAR fourth = item.GetLength() > 3 ? item[3] : TCHAR(0);
        CString shown;
        if (item.Left(3) == u"(NP")
            shown = CString(u"( NP-<GKB>") + roleName(fourth) + u"<>";
        else if (item.Left(3) == u"(VP")
            shown = u"( VP";
        else if (item.Left(3) == u"(AP")
            shown = CString(u"( AdjP-") + (fourth == u'A' ? u"Attributive" : fourth == u'P' ? u"Predicative" : u"");
        else if (item.Left(3) == u"(aP")
            shown = u"( AdvP";
        else if (item == u")" || item == u"]")
            shown = item;
        else if (item.Left(1) == u"[")
            shown = CString(u"[ Prop-<GKB>") +
                    (item.GetLength() > 1 && item[1] == u'A'   ? u"Participant"
                     : item.GetLength() > 1 && item[1] == u'P' ? u"Patient"
                                                               : u"") +
                    u"<>";
        else
            shown = CString(u"<GKO>") + item + u"<>";
        result += shown + u" ";
    }
    return result;
}

CString NpRoleName(TCHAR letter)
{
    // Case matters: 'S' is State and 's' is Source.
    switch (letter) {
    case u'A': return u"Agent";
    case u'P': return u"Patient";
    case u'S': return u"State";
    case u's': return u"Source";
    case u'd': return u"Destination";
    case u'I': return u"Instrument";
    case u'B': return u"Beneficiary";
    default: return CString();
    }
}

CHARFORMAT2 FaceFormat(const CString& face, BOOL bold)
{
    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_BOLD;
    // Since the mask includes bold, 0 switches bold off and does not leave it as it was.
    format.dwEffects = bold ? CFE_BOLD : 0;
    // One place is kept free for the terminating zero of the fixed-size array.
    const CString name = face.Left(LF_FACESIZE - 1);
    std::memset(format.szFaceName, 0, sizeof(format.szFaceName));
    std::memcpy(format.szFaceName, name.GetString(), sizeof(TCHAR) * static_cast<std::size_t>(name.GetLength()));
    return format;
}

// The height is in twips, twentieths of a point, so 200 means 10 points.
CHARFORMAT2 SizedFormat(const CString& face, int twips)
{
    CHARFORMAT2 format = FaceFormat(face, FALSE);
    format.dwMask |= CFM_SIZE | CFM_CHARSET;
    format.yHeight = twips;
    format.bCharSet = DEFAULT_CHARSET;
    format.bPitchAndFamily = VARIABLE_PITCH;
    return format;
}

void Render(CRichEditCtrl& panel, const CString& text, const RunTags& tags,
            const std::function<CHARFORMAT2(TCHAR letter)>& formatFor)
{
    // Selecting everything makes ST_SELECTION replace the whole former content.
    panel.SetSel(0, -1);
    SETTEXTEX set{ST_SELECTION, 1200};
    panel.SetTextEx(&set, text);
    // `removed` counts the tag characters deleted so far.
    int removed = 0;
    // Turns a position in the string into one in the panel, where a line break is one character
    // instead of two. Position 20 after one closed run and one break is 20 - 7 - 1 = 12.
    const auto at = [&](int position) { return position - removed - CountLineBreaksBefore(text, position); };
    int from = 0;
    while (TRUE) {
        int tag = -1;
        for (const CString& opener : tags.openers) {
            const int found = text.Find(opener, from);
            if (found >= 0 && (tag < 0 || found < tag))
                tag = found;
        }
        if (tag < 0)
            break;
        // Moving on before any exit from this round keeps an unclosed tag from being found again
        // forever. The 5 here and below requires openers of exactly five characters.
        from = tag + 5;
        int end = text.Find(u"<>", tag + 5);
        BOOL closed = end >= 0;
        if (tags.endsAtLine) {
            const int lineEnd = text.Find(kCrLf, tag + 5);
            // A line end before the closer ends the run, and then there is no closer to delete.
            if (lineEnd >= 0 && (end < 0 || lineEnd < end)) {
                end = lineEnd;
                closed = FALSE;
            }
        }
        // A run without an end keeps its tag as visible text and gets no format.
        if (end < 0)
            continue;
        const TCHAR letter = text.GetLength() > tag + 3 ? text[tag + 3] : TCHAR(0);
        CHARFORMAT2 format = formatFor(letter);
        panel.SetSel(at(tag + 5), at(end));
        panel.SetSelectionCharFormat(format);
        // The closer goes first: deleting the opener would shift the end of the run by five while
        // `removed` still has its old value.
        if (closed) {
            panel.SetSel(at(end), at(end) + 2);
            panel.ReplaceSel(u"");
        }
        panel.SetSel(at(tag), at(tag) + 5);
        panel.ReplaceSel(u"");
        panel.SetSel(0, 0);
        removed += closed ? 7 : 5;
    }
}

}  // namespace TaggedTipText
