// The word information panels: while the pointer rests on a line of a
// structure cell, what that entry's concepts, features or target words are;
// for an input verb also its gloss and argument-structure examples. A right
// click on a cell lists the entry's words in the Word List.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "document/ReferenceUtils.h"
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "shared/FontRuns.h"
#include "shared/TextParts.h"

#include <vector>

namespace {

// Given to the two panels when MakePanels creates them.
inline constexpr int IdWordPanel = 2195, IdArgumentPanel = 2196;


// Cuts one item out of a separated text and sets next to the start of the following one. After the
// last item next lies past the length, which ends loops that run while start <= length. For "a,"
// such a loop yields "a" and then one empty item.
CString ItemOf(const CString& text, int start, char16_t separator, int* next)
{
    const int end = text.Find(separator, start);
    *next = end < 0 ? text.GetLength() + 1 : end + 1;
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

// The character set is added to the mask because a rich edit control ignores fields whose mask bit
// is not set. Sizes are in twips, twenty to a point.
void SetFace(CHARFORMAT2& format, const CString& face, LONG twips)
{
    FontRuns::FaceFormat(format, face, twips);
    format.dwMask |= CFM_CHARSET;
    format.bCharSet = DEFAULT_CHARSET;
    format.bPitchAndFamily = 2;
}

}  // namespace

// Can be called again at any time: a panel that already has a window is kept. New panels start
// tiny and hidden, since their place and size are worked out only when there is text to show.
void CRestructuringRuleDlg::MakePanels()
{
    for (auto [panel, id] : {std::pair{&WordPanel, IdWordPanel}, std::pair{&ArgumentPanel, IdArgumentPanel}}) {
        if (panel->GetSafeHwnd())
            continue;
        panel->Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this, id);
        panel->SetBackgroundColor(FALSE, RGB(254, 254, 224));
        CHARFORMAT2 arial;
        FontRuns::FaceFormat(arial, u"Arial", 200);
        panel->SetDefaultCharFormat(arial);
        panel->ShowWindow(SW_HIDE);
    }
    WordPanelShown = ArgumentPanelShown = FALSE;
}

// Gives the text as it will be seen, for measuring; FillPanel takes the tags out by itself and
// turns them into fonts.
CString CRestructuringRuleDlg::StripPanelTags(const CString& text)
{
    CString plain = text;
    for (LPCTSTR tag : {u"<ARI>", u"<GKO>", u"<GKT>", u"<GKB>", u"<>"})
        plain.Replace(tag, u"");
    return plain;
}

// Counts the breaks that start before position: in "a\r\nb\r\nc" with position 4 only the first
// counts, as the second starts at 4. FillPanel subtracts this count to get from string lengths to
// the control's character positions.
int CRestructuringRuleDlg::CountLineBreaksBefore(const CString& text, int position)
{
    int n = 0;
    for (int at = text.Find(u"\r\n"); at >= 0 && at < position; at = text.Find(u"\r\n", at + 2))
        ++n;
    return n;
}

// Builds one line per comma-separated alternative, with its sense letter, lexicon number and
// target word. An empty result tells the callers to show nothing.
CString CRestructuringRuleDlg::BuildSourceWordText(const CString& sourceWord, int category)
{
    CString word = sourceWord;
    // A single leading mark is not part of the word and would spoil the comparisons and the lookup
    // below.
    if (!word.IsEmpty() && CString(u"*&%^").Find(word[0]) >= 0)
        word = word.Mid(1);
    // These entries stand for an operation or an empty place and have no source word to describe.
    if (word == u"0----" || word == u"Insert" || word.Left(4) == u"Move")
        return CString();
    if (word.Left(1) == u"(")
        return u" Example only ";
    if (word.Left(4) == u"Copy") {
        // The copied input entry's words, read as that entry's own would be.
        const int n = _wtoi(word.Mid(word.Left(10) == u"CopyPhrase" ? 10 : 4).GetString());
        // Both "Copy12" and "CopyPhrase12" refer to input entry 12. A number outside the input
        // gives an empty word, and so an empty text.
        const CString copied = n >= 0 && n < InputCount ? InputSourceWords[static_cast<size_t>(n)] : CString();
        // A copied text that itself begins with "Copy" is not followed further.
        return copied.Left(4) == u"Copy" ? CString() : BuildSourceWordText(copied, category);
    }
    if (!Document || word.IsEmpty())
        return CString();
    CTesselUtils utils;
    CString text;
    int next = 0;
    for (int start = 0; start <= word.GetLength(); start = next) {
        const CString alternative = ItemOf(word, start, u',', &next);
        const CString letter = alternative.Left(1), stem = alternative.Mid(1);
        // An alternative with nothing after its sense letter makes the whole result empty,
        // including the lines already built.
        if (stem.IsEmpty())
            return CString();
        // The sense letter becomes a number, with A as 1 and B as 2: "Bgo" looks up "go" in sense
        // 2.
        const int sense = static_cast<int>(letter[0]) - 64;
        const int n = utils.GetLexiconEntryNumber(stem, category, sense, Document) + 1;
        CString number, target = u"???";
        if (n != 0) {
            number = Decimal(n) + u".";
            target = utils.GetSourceWordTargetText(stem, category, sense, Document).SpanExcluding(u"[");
        }
        if (!text.IsEmpty())
            text += u"\r\n";
        // A stem that starts with a hyphen is shown without the hyphen and without the source-font
        // tag.
        if (stem.Left(1) == u"-")
            text += u" " + stem.Mid(1) + u" - " + letter + u" -   " + number + u" <GKT>" + target + u"<>";
        else
            text += u" <GKO>" + stem + u"<> - " + letter + u" -   " + number + u" <GKT>" + target + u"<>";
    }
    return text;
}

// Builds one line for each target word that is found in the lexicon: number, stem and gloss. The
// others are left out.
CString CRestructuringRuleDlg::BuildTargetWordText(const CString& targetWords, const CString& features)
{
    std::vector<CString> items;
    int next = 0;
    // The words come in two forms. With a caret present the text is a table, and the word of each
    // item is what follows its last semicolon; otherwise it is a plain comma-separated list.
    const bool table = targetWords.Find(u'^') >= 0;
    for (int start = 0; start <= targetWords.GetLength(); start = next) {
        CString item = ItemOf(targetWords, start, table ? u'^' : u',', &next);
        if (table) {
            const int semicolon = item.ReverseFind(u';');
            item = semicolon < 0 ? CString() : item.Mid(semicolon + 1);
        }
        items.push_back(item);
    }
    const int category = GetCategoryOfFeatures(features);
    CString text;
    for (const CString& item : items) {
        const int h = FindTargetEntryIndex(features, item);
        if (h < 0 || !Document)
            continue;
        const CString stem = FormatTargetLine(features, h, FALSE).SpanExcluding(u"^");
        const int bracket = stem.Find(u'[');
        // The index counts from 0 and is shown from 1. Only the part of the stem before "[" is
        // tagged for the target font, so the bracketed remainder keeps the panel's Arial.
        CString line = u" " + Decimal(h + 1) + u". <GKT>" +
                       (bracket < 0 ? stem + u"<>" : stem.Left(bracket) + u"<>" + stem.Mid(bracket)) + u" - ";
        // The gloss with its target-font runs tagged.
        const CString gloss = Document->GetTargetEntryField(category, h, 1);
        const std::vector<std::pair<int, int>> runs = FontRuns(Document->GetTargetEntryField(category, h, 6)).Runs();
        CString tagged;
        int done = 0;
        for (const auto& [first, last] : runs) {
            // Runs count characters from 1 and include both ends, so run 3 to 5 becomes from 2, to
            // 5, with the end left out. Clamping to done and to the length of the gloss means that
            // overlapping or overlong runs neither repeat text nor reach past its end.
            const int from = std::clamp(first - 1, done, gloss.GetLength());
            const int to = std::clamp(last, from, gloss.GetLength());
            tagged += gloss.Mid(done, from - done) + u"<GKT>" + gloss.Mid(from, to - from) + u"<>";
            done = to;
        }
        // What follows the last run, or the whole gloss when there are no runs, is added untagged.
        tagged += gloss.Mid(done);
        if (!text.IsEmpty())
            text += u"\r\n";
        text += line + tagged + u"     ";
    }
    return text;
}

// Breaks long feature lines and hands back the measurements from which the caller sizes the panel.
// Either pointer may be null when that measure is not wanted.
CString CRestructuringRuleDlg::WrapFeatureText(const CString& text, int* width, int* height)
{
    CClientDC dc(&WordPanel);
    // Measured in the panel's own Arial, which its text is shown in.
    if (ArialFont.GetSafeHandle())
        dc.SelectObject(&ArialFont);
    int widest = 0, lastHeight = 0, count = 0;
    const auto measure = [&](const CString& s) {
        const CSize size = dc.GetTextExtent(s);
        lastHeight = static_cast<int>(size.cy);
        widest = std::max(widest, static_cast<int>(size.cx));
        return static_cast<int>(size.cx);
    };
    CString wrapped;
    std::vector<CString> lines = SplitAt(text, u"\r\n");
    // An empty last line, as left by a closing line break, is dropped so that it does not add to
    // the height.
    if (!lines.empty() && lines.back().IsEmpty())
        lines.pop_back();
    for (const CString& line : lines) {
        if (measure(line) < 750) {
            wrapped += line + u"\r\n";
            ++count;
            continue;
        }
        // A long line is broken between words.
        const CString rest = line.Mid(1);
        CString piece;
        int next = 0;
        for (int start = 0; start <= rest.GetLength(); start = next) {
            const CString word = ItemOf(rest, start, u' ', &next);
            // The test needs a piece that already has a word in it, so a single word wider than
            // the limit gets a line to itself instead of an endless search for a break.
            if (!piece.IsEmpty() && measure(piece + u" " + word) > 750) {
                measure(piece);
                wrapped += piece + u"\r\n";
                ++count;
                piece.Empty();
            }
            // The first character of the line was dropped above, and each word is put back with a
            // space before it, so continued lines start with a space as well.
            piece += u" " + word;
        }
        measure(piece);
        wrapped += piece + u"\r\n";
        ++count;
    }
    if (width)
        *width = widest;
    // One pixel is added per line: three lines of 16 pixels give 51.
    if (height)
        *height = (lastHeight + 1) * count;
    return wrapped;
}

// Turns one stored example into display text. The line consists of a reference of four numbers, a
// bar, items separated by bars and, after a tilde, an optional sentence that is shown in quotes on
// a line of its own.
CString CRestructuringRuleDlg::FormatExampleLine(const CString& line)
{
    int next = 0;
    int numbers[4] = {0, 0, 0, 0};
    const int bar = line.Find(u'|');
    const CString reference = bar < 0 ? line : line.Left(bar);
    // Numbers that are missing stay 0. The first one stored is passed last to FormatReference,
    // which takes the text type after book, chapter and verse.
    for (int k = 0, start = 0; k < 4 && start <= reference.GetLength(); ++k, start = next)
        numbers[k] = _wtoi(ItemOf(reference, start, u',', &next).GetString());
    CString text = CReferenceUtils::FormatReference(numbers[1], numbers[2], numbers[3], numbers[0], Document) + u"  ";
    CString items = bar < 0 ? CString() : line.Mid(bar + 1);
    CString sentence;
    const int tilde = items.Find(u'~');
    if (tilde >= 0) {
        sentence = items.Mid(tilde + 1);
        items = items.Left(tilde);
    }
    // Case matters in these letters: "S" is State and "s" is Source.
    static const char16_t* const roles[][2] = {{u"A", u"Agent"}, {u"P", u"Patient"}, {u"S", u"State"},
        {u"s", u"Source"}, {u"d", u"Destination"}, {u"I", u"Instrument"}, {u"B", u"Beneficiary"}};
    for (int start = 0; start < items.GetLength(); start = next) {
        const CString item = ItemOf(items, start, u'|', &next);
        // The fourth character qualifies the bracket, and its meaning depends on the bracket:
        // "(NPA" gives an Agent, while "(APA" gives Attributive. A letter that is not known adds
        // no label.
        const CString fourth = item.Mid(3, 1);
        if (item.Left(3) == u"(NP") {
            text += u"( NP-";
            for (const auto& role : roles)
                if (fourth == role[0])
                    text += u"<GKB>" + CString(role[1]) + u"<>";
        } else if (item.Left(3) == u"(VP") {
            text += u"( VP";
        } else if (item.Left(3) == u"(AP") {
            text += u"( AdjP-" + CString(fourth == u"A" ? u"Attributive" : fourth == u"P" ? u"Predicative" : u"");
        } else if (item.Left(3) == u"(aP") {
            text += u"( AdvP";
        } else if (item == u")" || item == u"]") {
            text += item;
        } else if (item.Left(1) == u"[") {
            const CString second = item.Mid(1, 1);
            text += u"[ Prop-" + (second == u"A"   ? CString(u"<GKB>Participant<>")
                                  : second == u"P" ? CString(u"<GKB>Patient<>")
                                                   : CString());
        } else {
            // Whatever is not a bracket is a word of the example and is tagged for the source
            // font.
            text += u"<GKO>" + item + u"<>";
        }
        text += u" ";
    }
    if (tilde >= 0)
        text += u"\r\n          '" + sentence + u"'";
    return text;
}

// Describes an input verb by its first alternative only. The text is empty when the concept is not
// found; a concept without examples still gets its heading line.
CString CRestructuringRuleDlg::BuildArgumentStructureText(int inputEntry)
{
    if (inputEntry < 0 || inputEntry >= InputCount || !Document)
        return CString();
    const CString word = InputSourceWords[static_cast<size_t>(inputEntry)].SpanExcluding(u",");
    const int row = FindSourceConcept(2, word);
    if (row < 0)
        return CString();
    // The sense letter moves behind the stem, so "Ago" is shown as "go-A".
    CString head = u"  " + word.Mid(1) + u"-" + word.Left(1);
    const CStringArray& glosses = Document->SourceConceptGlosses[2];
    // The gloss array may be shorter than the row number requires, so the index is checked before
    // it is read.
    const CString gloss = row < glosses.GetSize() ? glosses.GetAt(row) : CString();
    if (!gloss.IsEmpty())
        head += u": " + gloss;
    CString body;
    const CString examples = Document->GetSourceConceptField(2, row, 11);
    if (!examples.IsEmpty()) {
        body = u" <GKB> Argument Structure: <>\r\n";
        for (const CString& line : SplitAt(examples, u"\r\n"))
            body += u"      " + FormatExampleLine(line) + u"\r\n";
    }
    return head + u"\r\n" + body;
}

// Works in two passes: first the tags are removed while the positions of their contents are noted,
// then the plain text is set and the noted spans are formatted. Formatting has to come last,
// because setting the text replaces what was there.
void CRestructuringRuleDlg::FillPanel(CRichEdit3Ctrl& panel, const CString& text, bool argumentPanel)
{
    // The tags come out; the spans they opened take their fonts. The control
    // counts a line break as one character.
    struct Span {
        // Positions in the control, with end just past the last character; kind is the letter that
        // follows "<GK" in the tag.
        long first, end;
        char16_t kind;
    };
    std::vector<Span> spans;
    CString plain;
    long shown = 0;
    for (int at = 0; at < text.GetLength();) {
        const int open = CQM1Doc::FindFrom(text, u"<GK", at);
        const int close = open < 0 ? -1 : CQM1Doc::FindFrom(text, u"<>", open);
        // When there is no further complete tag, the rest is taken as it stands, including an
        // opening tag that is never closed.
        if (open < 0 || close < 0) {
            const CString rest = text.Mid(at);
            plain += rest;
            break;
        }
        const CString before = text.Mid(at, open - at);
        plain += before;
        // "ab\r\ncd" has six characters in the string but moves the position by five only.
        shown += before.GetLength() - CountLineBreaksBefore(before + u" ", before.GetLength());
        // An opening tag is five characters long. In " <GKO>go<>" the contents are "go", and the
        // span runs from 1 to 3 with kind O.
        const CString inside = text.Mid(open + 5, close - open - 5);
        const long first = shown;
        plain += inside;
        shown += inside.GetLength() - CountLineBreaksBefore(inside + u" ", inside.GetLength());
        spans.push_back({first, shown, open + 3 < text.GetLength() ? text[open + 3] : u'T'});
        at = close + 2;
    }
    panel.SetSel(0, -1);
    panel.SetTextEx(plain, 1200, ST_DEFAULT);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    // Arial is applied to the whole text first, so that text between the spans does not keep a
    // font from the previous content.
    panel.SetSel(0, -1);
    panel.SetSelectionCharFormat(arial);
    const CString sourceFace = Document ? Document->GetSourceFontName(SourceTextType) : CString(u"Arial");
    const CString targetFace = Document ? Document->GetTargetFontName(FALSE, LanguageName) : CString(u"Arial");
    for (const Span& span : spans) {
        CHARFORMAT2 format;
        // O means the source font in both panels. The other kinds mark labels in the argument
        // panel and target words in the word panel.
        if (span.kind == u'O') {
            SetFace(format, sourceFace, 230);
        } else if (argumentPanel) {
            FontRuns::FaceFormat(format, u"Arial");
            format.dwEffects = CFE_BOLD;
        } else {
            SetFace(format, targetFace, 200);
        }
        panel.SetSel(span.first, span.end);
        panel.SetSelectionCharFormat(format);
    }
    // Leaves nothing selected after the formatting.
    panel.SetSel(0, 0);
}

// Sizes and places the word panel for one cell. Empty text leaves everything as it is, so the
// callers need not check for it.
void CRestructuringRuleDlg::ShowWordPanel(const CString& text, float cellLeft, int grid)
{
    if (text.IsEmpty() || !WordPanel.GetSafeHwnd())
        return;
    // HideInfoPanels and HoverOverGrid rely on this flag to know that the panel is up.
    WordPanelShown = TRUE;
    CString shown = text;
    std::vector<CString> lines = SplitAt(shown, u"\r\n");
    int n = static_cast<int>(lines.size());
    CClientDC dc(&WordPanel);
    // Measured in the panel's own Arial, which its text is shown in.
    if (ArialFont.GetSafeHandle())
        dc.SelectObject(&ArialFont);
    int maxWidth = 0, maxHeight = 0;
    const auto measure = [&](const CString& line) {
        // Tags are stripped first, because they take no room on screen.
        const CSize size = dc.GetTextExtent(StripPanelTags(line));
        maxWidth = std::max(maxWidth, static_cast<int>(size.cx));
        maxHeight = std::max(maxHeight, static_cast<int>(size.cy));
    };
    for (const CString& line : lines)
        measure(line);
    if (n > 13) {
        // The first 13 lines, and where to see them all.
        int at = 0;
        for (int k = 0; k < 13 && at >= 0; ++k)
            at = shown.Find(u"\r\n", k == 0 ? 1 : at + 2);
        if (at >= 0) {
            // Thirteen lines, the line of dots and the note make 15. The width still allows for
            // the lines that were cut, as they were measured before.
            n = 15;
            const CString note = u" Right click to see entire list.";
            measure(note);
            shown = shown.Left(at + 2) + u" ... \r\n" + note;
        }
    }
    // The extra width allows for tagged words, which are measured in Arial but shown in their own
    // fonts.
    const int width = static_cast<int>(static_cast<float>(maxWidth) * 1.3f);
    int x = static_cast<int>(cellLeft);
    // Keeps the panel from running off to the right: a cell at 500 with a width of 400 would end
    // at 900, so the panel starts at 360. A very wide panel starts at 10 instead of at a negative
    // place.
    if (x + width > 780)
        x = 760 - width;
    x = std::max(x, 10);
    const int height = (maxHeight + 4) * n;
    CRect gridRect;
    (grid == 1 ? InputGrid : OutputGrid).GetWindowRect(&gridRect);
    // GetWindowRect gives screen coordinates, but a child window is moved in those of its parent.
    ScreenToClient(&gridRect);
    // Just above the foot of the input grid, or ending just above the output grid.
    const int y = grid == 1 ? gridRect.top + 71 : std::max(gridRect.top - 17 - height, 10);
    WordPanel.MoveWindow(gridRect.left - 10 + x, y, width, height);
    FillPanel(WordPanel, shown, false);
    WordPanel.ShowWindow(SW_SHOW);
}

// Goes above the input grid, while the word panel for that grid goes below its top edge, so that a
// verb can show both at once.
void CRestructuringRuleDlg::ShowArgumentPanel(const CString& text, float cellLeft)
{
    if (text.IsEmpty() || !ArgumentPanel.GetSafeHwnd())
        return;
    ArgumentPanelShown = TRUE;
    const std::vector<CString> lines = SplitAt(text, u"\r\n");
    CClientDC dc(&ArgumentPanel);
    if (ArialFont.GetSafeHandle())
        dc.SelectObject(&ArialFont);
    int maxWidth = 0;
    for (const CString& line : lines)
        maxWidth = std::max(maxWidth, static_cast<int>(dc.GetTextExtent(StripPanelTags(line)).cx));
    const int width = static_cast<int>(static_cast<float>(maxWidth) * 1.2f);
    int x = static_cast<int>(cellLeft);
    if (x + width > 780)
        x = 760 - width;
    x = std::max(x, 10);
    // A fixed 19 pixels per line; an empty last line is counted too.
    const int height = 19 * static_cast<int>(lines.size());
    CRect gridRect;
    InputGrid.GetWindowRect(&gridRect);
    ScreenToClient(&gridRect);
    // Ending just above the input grid.
    ArgumentPanel.MoveWindow(gridRect.left - 10 + x, std::max(gridRect.top - 9 - height, 10), width, height);
    FillPanel(ArgumentPanel, text, true);
    ArgumentPanel.ShowWindow(SW_SHOW);
}

void CRestructuringRuleDlg::HideInfoPanels()
{
    if (ArgumentPanelShown) {
        ArgumentPanel.ShowWindow(SW_HIDE);
        ArgumentPanelShown = FALSE;
    }
    if (WordPanelShown) {
        WordPanel.ShowWindow(SW_HIDE);
        WordPanelShown = FALSE;
        // The word panel can lie over the grids, so they are repainted at once when it goes. The
        // argument panel does not ask for this.
        for (CDatatbl* grid : {&InputGrid, &OutputGrid})
            if (grid->GetSafeHwnd()) {
                grid->Invalidate(TRUE);
                grid->UpdateWindow();
            }
    }
}

// Finds the entry and the line of its cell under the pointer and shows the matching panel. The
// rectangle and band found last are remembered for each grid, so that small movements within one
// line do not search or redraw.
void CRestructuringRuleDlg::HoverOverGrid(bool output, long x, long y)
{
    CDatatbl& grid = output ? OutputGrid : InputGrid;
    HoverMemory& memory = output ? m_outputHover : m_inputHover;
    const int count = output ? OutputCount : InputCount;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float d = fy - memory.top;
    const float first = static_cast<float>(SourceLineHeight + (output ? 25 : 0));
    // Band 1 is the source line, 2 the feature line and 3 the target line. In the output grid the
    // first band is 25 pixels taller.
    const float band = d < first ? 1.0f : d < first + static_cast<float>(FeatureLineHeight) ? 2.0f : 3.0f;
    const auto inside = [&] {
        return fx >= memory.left && fx <= memory.right && fy >= memory.top && fy <= memory.bottom;
    };
    const auto leftHalf = [&] {
        const int half = static_cast<int>((memory.right - memory.left) / 2);
        return fx > memory.left + static_cast<float>(half) ? FALSE : TRUE;
    };
    if (inside()) {
        // Kept up to date even when the panel stays, since the pointer may cross the middle of a
        // cell without leaving its line.
        PointerInLeftHalf = leftHalf();
        if (WordPanelShown && band == memory.band)
            return;
    }
    // From here on the pointer is somewhere new or no panel is up, so the old state is cleared
    // before the search. Each early return below then leaves no outdated panel behind.
    HideInfoPanels();
    HoveredEntry = -1;
    int i = 0;
    for (; i < count; ++i) {
        float l = 0, t = 0, r = 0, b = 0;
        const BOOL got = grid.GetCells().GetItem(0, i).GetRect(2, &l, &t, &r, &b);
        // The remembered rectangle is overwritten for every cell tried, because inside() reads it;
        // when the loop stops at a hit, it holds that cell.
        memory.left = l;
        memory.top = t;
        memory.right = r;
        memory.bottom = b;
        if (got && inside())
            break;
    }
    if (i >= count)
        return;
    // Set before the checks on category, so an entry without a panel still counts as hovered.
    HoveredEntry = i;
    memory.band = band;
    PointerInLeftHalf = leftHalf();
    const size_t e = static_cast<size_t>(i);
    const CString& features = output ? OutputFeatures[e] : InputFeatures[e];
    const int category = GetCategoryOfFeatures(features);
    if (category == 0)
        return;
    const int gridNumber = output ? 2 : 1;
    if (band == 1.0f) {
        // Only categories 1 to 8 have words to look up; higher ones have features alone.
        if (category > 8)
            return;
        // An output entry with OutputLink 1 gets no source-word panel, unless its source word
        // begins with "Copy" or its target word is "Insert".
        if (output && OutputLink(i) == 1 && OutputSourceWords[e].Left(4) != u"Copy" && OutputTargetWords[e] != u"Insert")
            return;
        const CString text = BuildSourceWordText(output ? OutputSourceWords[e] : InputSourceWords[e], category);
        if (text.IsEmpty())
            return;
        ShowWordPanel(text, memory.left, gridNumber);
        if (!output && category == 2)
            ShowArgumentPanel(BuildArgumentStructureText(i), memory.left);
    } else if (band == 2.0f) {
        // The first two characters, such as "c-", come before the codes. In the output a "#"
        // narrows them to the part up to the next "$": "ab#cd$ef" describes only "cd", and without
        // a "$" nothing is described.
        CString codes = features.Mid(2);
        if (output && codes.Find(u'#') >= 0) {
            const int hash = codes.Find(u'#');
            const int dollar = codes.Find(u'$', hash);
            codes = dollar < 0 ? CString() : codes.Mid(hash + 1, dollar - hash - 1);
        }
        CString description = Document ? Document->DescribeFeatureCodes(category, codes, LanguageName) : CString();
        if (output && category == 105 && Document) {
            // Hidden clause features are left out of the output's description.
            CString visible;
            for (const CString& line : SplitAt(description, u"\r\n")) {
                if (line.IsEmpty())
                    continue;
                const int equals = line.Find(u" = ");
                // The name to look up starts after the first eight characters of the line and ends
                // before " = ".
                const CString name = (equals < 0 ? line : line.Left(equals)).Mid(8);
                if (Document->IsSourceFeatureHidden(105, name) == 0)
                    visible += line + u"\r\n";
            }
            description = visible;
        }
        int width = 0, height = 0;
        const CString text = WrapFeatureText(description, &width, &height);
        if (text.IsEmpty() || description.IsEmpty())
            return;
        int px = static_cast<int>(memory.left) + 10;
        if (px + width > 760)
            px = 760 - width;
        px = std::max(px, 10);
        CRect gridRect;
        grid.GetWindowRect(&gridRect);
        ScreenToClient(&gridRect);
        // For the output the panel ends 27 pixels above the grid; for the input it starts 71
        // pixels below the grid's top.
        const int py = output ? gridRect.top - 27 - height : gridRect.top + 71;
        // (with room for the panel's border and margins, so that no line wraps)
        WordPanel.MoveWindow(gridRect.left - 10 + px, py, width + 8, height + 6);
        FillPanel(WordPanel, text, false);
        WordPanel.ShowWindow(SW_SHOW);
        WordPanelShown = TRUE;
    } else {
        if (category > 8)
            return;
        ShowWordPanel(BuildTargetWordText(output ? OutputTargetWords[e] : InputTargetWords[e], features), memory.left,
            gridNumber);
    }
}

void CRestructuringRuleDlg::OnMouseMoveInputGrid(short, short, long x, long y) { HoverOverGrid(false, x, y); }

void CRestructuringRuleDlg::OnMouseMoveOutputGrid(short, short, long x, long y) { HoverOverGrid(true, x, y); }

void CRestructuringRuleDlg::OnMouseMove(UINT flags, CPoint point)
{
    // The dialog itself receives this message only when the pointer is over neither grid nor
    // another control, so the panels are out of date. The remembered cell may stay: with
    // WordPanelShown off, coming back to it shows the panel again.
    HideInfoPanels();
    HoveredEntry = -1;
    RuleEditorFrame::OnMouseMove(flags, point);
}

void CRestructuringRuleDlg::OnCellRightClickInputGrid(short, long, long column, long, long*)
{
    // The column is the entry number. Clicks outside the entries, such as a negative column, are
    // ignored.
    if (column >= 0 && column < InputCount)
        ShowWordList(InputFeatures[static_cast<size_t>(column)], InputSourceWords[static_cast<size_t>(column)]);
}

void CRestructuringRuleDlg::OnCellRightClickOutputGrid(short, long, long column, long, long*)
{
    if (column >= 0 && column < OutputCount)
        ShowWordList(OutputFeatures[static_cast<size_t>(column)], OutputSourceWords[static_cast<size_t>(column)]);
}

// The Word List of the entry's word, whole, for a word of category 1-8.
void CRestructuringRuleDlg::ShowWordList(const CString& features, const CString& sourceWords)
{
    const int category = GetCategoryOfFeatures(features);
    if (category < 1 || category > 8)
        return;
    // The same text as in the word panel, but passed on uncut and with its tags.
    const CString text = BuildSourceWordText(sourceWords, category);
    if (text.IsEmpty())
        return;
    OpenerInputs in;
    in.doc = Document;
    in.mode = 1;
    in.category = category;
    in.text = text;
    OpenerResults out;
    // The list is for reading only: neither the return value nor the results are used.
    CWindowOpeners::RunModal(OpenerWindow::WordList, in, out, this);
}

void CRestructuringRuleDlg::OnInputGridEvent3() { RefreshInputGrid(); }

void CRestructuringRuleDlg::OnOutputGridEvent3() { RefreshOutputGrid(); }
