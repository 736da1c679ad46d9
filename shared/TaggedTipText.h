#pragma once
// Tip texts with font runs: a run opens with a tag such as "<GKO>", "<GKT>",
// "<GKB>", "<ARI>" or "<ARB>" and closes with "<>". The text goes into a rich
// edit panel as it stands; the renderer then gives each run its character
// format and deletes the tags, so the panel shows the text without them. The
// panel counts a CR LF as one position where the text has two.
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"

namespace TaggedTipText {

// The number of CR LF pairs that begin before the position.
int CountLineBreaksBefore(const CString& text, int position);
// The text without every tag of the list.
CString WithoutTags(CString text, std::initializer_list<const char16_t*> tags);
// A format of a face, bold or not.
CHARFORMAT2 FaceFormat(const CString& face, BOOL bold);
// A format of a face and a size in twips; it also sets the default
// character set and a variable pitch.
CHARFORMAT2 SizedFormat(const CString& face, int twips);

// The name of a noun phrase's role letter ("A" Agent, "P" Patient, "S"
// State, "s" Source, "d" Destination, "I" Instrument, "B" Beneficiary); ""
// for any other letter.
CString NpRoleName(TCHAR letter);

// The "|"-separated phrase tokens of an argument-structure example as tip
// text: "(NP" with its role letter named by roleName in bold, "(VP", "(AP"
// with its use, "(aP", the closing ")" and "]", "[" with its proposition
// role in bold, and every other token (a word) in the source font.
CString DescribeArgumentTokens(CString tokens, CString (*roleName)(TCHAR letter));

struct RunTags {
    // The opening tags: each is found by its first characters; the letter at
    // position 3 of the tag ("O" of "<GKO>") is handed to the format.
    std::vector<CString> openers;
    // A run also ends with its line (then only the opening tag is deleted).
    BOOL endsAtLine = FALSE;
};

// Replaces the panel's whole text with `text`, then formats its runs with
// formatFor(letter) and deletes their tags. A tag without a closing "<>" is
// left as it stands.
void Render(CRichEditCtrl& panel, const CString& text, const RunTags& tags,
            const std::function<CHARFORMAT2(TCHAR letter)>& formatFor);

}  // namespace TaggedTipText
