// The two structure grids: one column per entry, the source word over its
// features and its target word, each column as wide as its texts; the
// output grid also marks what differs from the input and numbers its moves
// and copies.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "document/QM1Doc.h"
#include "shared/TextParts.h"

namespace {

bool IsBoundary(const CString& word)
{
    return word == u"{" || word == u"}" || word == u"[" || word == u"]" || word == u"(" || word == u")";
}

}  // namespace

CString CRestructuringRuleDlg::StructureMarker(int i, bool output)
{
    const std::vector<CString>& words = output ? OutputSourceWords : InputSourceWords;
    if (i < 0 || i >= (output ? OutputCount : InputCount) || static_cast<size_t>(i) >= words.size())
        return CString();
    CString word = words[static_cast<size_t>(i)];
    if (!word.IsEmpty() && CString(output ? u"*&%^" : u"*&^").Find(word[0]) >= 0)
        word = word.Mid(1);
    if (!output)
        return IsBoundary(word) ? word : CString();
    if (word.Left(4) == u"Move") {
        const int bang = word.Find(u'!');
        if (bang >= 0)
            word = word.Mid(bang + 1);
    }
    if (word.Left(4) == u"Copy") {
        // A copy stands for the bracket of its input entry (a copied main
        // clause shows as a word at both of its ends).
        const int n = _wtoi(word.Mid(word.Left(10) == u"CopyPhrase" ? 10 : 4).GetString());
        if (n < 0 || n >= InputCount)
            return CString();
        const CString copied =
            InputSourceWords[n].Left(1) == u"&" ? InputSourceWords[n].Mid(1) : InputSourceWords[n];
        return copied == u"(" || copied == u")" || copied == u"[" || copied == u"]" ? copied : CString();
    }
    return IsBoundary(word) ? word : CString();
}

std::vector<CString> CRestructuringRuleDlg::StructureMarkers(bool output)
{
    std::vector<CString> markers;
    const int count = std::min(output ? OutputCount : InputCount, TransferEntrySlots);
    for (int i = 0; i < count; ++i)
        markers.push_back(StructureMarker(i, output));
    return markers;
}

CString CRestructuringRuleDlg::FormatFeatureLine(const CString& features)
{
    if (const int tag = features.Find(u"~!~"); tag >= 0)
        return features.Left(tag);
    CString f = features;
    if (const int hash = f.Find(u'#'); hash >= 0) {
        const int dollar = f.Find(u'$', hash);
        f = f.Left(2) + (dollar < 0 ? CString() : f.Mid(hash + 1, dollar - hash - 1));
    }
    const int category = GetCategoryOfFeatures(f);
    if (category < 1)
        return CString();
    CString line = Document ? Document->FormatCategoryLabel(category) : TransferCategoryPrefix(category);
    if (category >= 1 && category <= 7)
        line += u".";
    const CString hidden = category == 105 && Document ? Document->GetHiddenSourceFeatures(105) : CString();
    int position = 0;
    int start = 2;
    while (start < f.GetLength()) {
        int end = f.Find(u',', start);
        if (end < 0)
            end = f.GetLength();
        CString value = f.Mid(start, end - start);
        if (value.Left(1) == u"!")
            value = value.Mid(1);
        const bool shown = category != 105 || position >= hidden.GetLength() || hidden[position] == u'0';
        if (!value.IsEmpty() && shown)
            line += value.Left(1);
        ++position;
        start = end + 1;
    }
    return line;
}

int CRestructuringRuleDlg::FindTargetEntryIndex(const CString& features, const CString& text)
{
    if (text.IsEmpty())
        return -1;
    if (text == u"Delete")
        return -10;
    if (text == u"Insert")
        return -3;
    if (text == u"Delete Target Word")
        return -2;
    if (text == u"-4")
        return -4;
    if (!LanguageName.IsEmpty())
        return -5;
    const int category = GetCategoryOfFeatures(features);
    if (!Document || category < 1 || category > 8)
        return -1;
    const auto* list = Document->TargetLexicon.Get(category);
    const int count = list ? list->Count : 0;
    for (int i = 0; i < count; ++i)
        if (Document->GetTargetEntryField(category, i, 5) == text)
            return i;
    return -1;
}

CString CRestructuringRuleDlg::FormatTargetLine(const CString& features, int index, BOOL withGloss)
{
    switch (index) {
    case -10: return u"Delete";
    case -3: return u"Insert";
    case -2: return u"Delete Target Word";
    case -5: return u"Not Available";
    case -4: {
        const int tag = features.Find(u"~!~");
        return tag < 0 ? CString() : features.Mid(tag + 3);
    }
    default: break;
    }
    if (index < 0)
        return CString();
    const int category = GetCategoryOfFeatures(features);
    if (!Document || category < 1 || category > 8)
        return u"^";
    CString line = Document->GetTargetEntryField(category, index, 0);
    if (const int bar = line.Find(u'|'); bar >= 0)
        line = line.Left(bar);
    const CString constituents = Document->GetTargetEntryField(category, index, 4);
    if (!constituents.IsEmpty())
        line += u" " + constituents;
    line += u"^" + Document->GetTargetEntryField(category, index, 3);
    if (withGloss)
        line += u" - " + Document->GetTargetEntryField(category, index, 1) + u"^" +
                Document->GetTargetEntryField(category, index, 6);
    return line;
}

// What a cell shows of a target line: the stem and its constituents.
static CString ShownTargetLine(const CString& line)
{
    return line.SpanExcluding(u"[^");
}

// The source word of a cell and the sense letter it moves to the features line.
static CString WordLine(const CString& body, CString& senseLetter, int sourceTextType, bool* arialStem = nullptr)
{
    senseLetter.Empty();
    if (IsBoundary(body))
        return body;
    CString word = body;
    if (const int comma = word.Find(u','); comma >= 0)
        word = word.Left(comma) + u" ...";
    bool example = false;
    if (word.Left(1) == u"(" && word.GetLength() > 1) {
        example = true;
        word = word.Mid(1);
    }
    if (word.Left(5) == u"0----")
        word = u"---";
    else if (word != u"." && !word.IsEmpty()) {
        senseLetter = word.Left(1);
        word = word.Mid(1);
        bool arial = false;
        if (word.Left(1) == u"-") {
            word = word.Mid(1);
            arial = true;
        }
        if (arialStem)
            *arialStem = arial;
        // A Hebrew word is stored in reading order: turned around and held
        // left to right, as the other Hebrew lists draw it, so that drawing
        // does not turn it back (it read backwards).
        if (sourceTextType == 0 && !arial)
            word = CQM1Doc::ReversedForDrawing(word);
    }
    // Both grids put a remembered "(" in front of the turned word, so that an
    // example-only concept reads alike in the input and the output.
    return example ? u"(" + word : word;
}

// The sense letter takes the place kept for it after the category label: a
// label without that place (particles) keeps its first feature letter.
static CString WithSenseLetter(const CString& line, const CString& letter, bool word)
{
    if (!word || letter.IsEmpty())
        return line;
    const int dash = line.Find(u'-');
    if (dash < 0 || dash + 1 >= line.GetLength() || line[dash + 1] != u'.')
        return line;
    return line.Left(dash + 1) + letter + line.Mid(dash + 2);
}

// A target word's parenthesised part is shown apart, in Arial, without its parentheses.
static void SplitParenthesis(TransferCell& cell)
{
    if (const int open = cell.Target.Find(u" ("); open >= 0) {
        const CString part = cell.Target.Mid(open + 2);
        cell.Parenthesis = part.Left(part.GetLength() - 1);
        cell.Target = cell.Target.Left(open + 1);
    }
}

// "n|list^m|list" as drawn: each copy's number counts from 1, the last
// character goes, and a part after "^" without "|" is dropped.
static CString DrawnCopiedFeatures(const CString& copied)
{
    CString shown;
    int start = 0;
    bool first = true;
    while (start < copied.GetLength()) {
        int end = copied.Find(u'^', start);
        if (end < 0)
            end = copied.GetLength();
        const CString part = copied.Mid(start, end - start);
        start = end + 1;
        const int bar = part.Find(u'|');
        if (bar < 0 && !first)
            continue;
        const CString number = bar < 0 ? part : part.Left(bar);
        shown += (first ? CString() : CString(u"^")) + Decimal(_wtoi(number.GetString()) + 1) +
                 (bar < 0 ? CString() : part.Mid(bar));
        first = false;
    }
    return u"  (" + shown.Left(shown.GetLength() - 1) + u") ";
}

TransferCell CRestructuringRuleDlg::InputCell(int i)
{
    TransferCell cell;
    if (i < 0 || i >= InputCount)
        return cell;
    CString body = InputSourceWords[i];
    if (!body.IsEmpty() && CString(u"*&^").Find(body[0]) >= 0) {
        cell.Tag = body[0];
        body = body.Mid(1);
    }
    cell.TaggedWord = body;
    CString letter;
    const bool boundary = IsBoundary(body);
    if (boundary)
        cell.Bracket = body;
    else
        cell.Source = WordLine(body, letter, SourceTextType, &cell.SourceArial);
    cell.Features = WithSenseLetter(FormatFeatureLine(InputFeatures[i]), letter, !boundary);
    // A word given by its target words has no sense: the place of the sense
    // letter goes (the output grid keeps it).
    if (cell.Source == u"---") {
        const int dash = cell.Features.Find(u'-');
        if (dash >= 0 && cell.Features.Mid(dash + 1, 1) == u".")
            cell.Features = cell.Features.Left(dash + 1) + cell.Features.Mid(dash + 2);
    }
    // The tag of a word of a user-defined category is shown without its "&".
    if (!boundary && cell.Features.Left(1) == u"&")
        cell.Features = cell.Features.Mid(1);
    CString target = InputTargetWords[i];
    if (const int comma = target.Find(u','); comma >= 0)
        target = target.Left(comma);
    // "-1" is no word at all, not one another project's lexicon must give.
    cell.Target = target == u"-1" ? CString()
                                  : ShownTargetLine(FormatTargetLine(InputFeatures[i],
                                        FindTargetEntryIndex(InputFeatures[i], target), FALSE));
    cell.TargetArial = cell.Target.Left(13) == u"Not Available";
    SplitParenthesis(cell);
    if (GetCategoryOfFeatures(InputFeatures[i]) == 1 && NominalIndex(i) >= 1 && NominalIndex(i) <= 9)
        cell.NominalLetter = CString(static_cast<char16_t>(u'h' + NominalIndex(i)));
    return cell;
}

TransferCell CRestructuringRuleDlg::OutputCell(int i)
{
    TransferCell cell;
    if (i < 0 || i >= OutputCount)
        return cell;
    CString word = OutputSourceWords[i];
    if (!word.IsEmpty() && CString(u"*&%^").Find(word[0]) >= 0) {
        cell.Tag = word[0];
        word = word.Mid(1);
    }
    cell.TaggedWord = word;
    if (word.Left(4) == u"Move") {
        const int bang = word.Find(u'!');
        if (bang >= 0)
            word = word.Mid(bang + 1);
    }
    CString letter, featuresOf = OutputFeatures[i], target = OutputTargetWords[i];
    const bool copy = word.Left(4) == u"Copy";
    const bool storedInsert = target == u"Insert";
    if (copy) {
        const int n = _wtoi(word.Mid(word.Left(10) == u"CopyPhrase" ? 10 : 4).GetString());
        const bool known = n >= 0 && n < InputCount;
        const CString copied = known ? InputSourceWords[n].Left(1) == u"&" ? InputSourceWords[n].Mid(1)
                                                                          : InputSourceWords[n]
                                     : CString();
        if (copied == u"(" || copied == u")" || copied == u"[" || copied == u"]") {
            cell.Bracket = copied;
            cell.Copied = true;
        }
        cell.Source = u"Copy";
        cell.SourceArial = true;
        if (featuresOf.IsEmpty() && known)
            featuresOf = InputFeatures[n];
        if (target == u"-1" && known)
            target = InputTargetWords[n];
    } else if (word == u"Insert") {
        cell.Source = word;
        cell.SourceArial = true;
    } else if (IsBoundary(word)) {
        cell.Bracket = word;
    } else {
        // The output shows a word's first concept only, without the " ..." of the input.
        cell.Source = WordLine(word.SpanExcluding(u","), letter, SourceTextType, &cell.SourceArial);
    }
    cell.Features = WithSenseLetter(FormatFeatureLine(featuresOf), letter, cell.Bracket.IsEmpty());
    if (!CopiedFeatures[i].IsEmpty() && !copy)
        cell.Features += DrawnCopiedFeatures(CopiedFeatures[i]);
    if (!copy) {
        if (const int caret = target.Find(u'^'); caret >= 0) {
            const CString head = target.Left(caret);
            const int semicolon = head.ReverseFind(u';');
            target = semicolon < 0 ? CString() : head.Mid(semicolon + 1);
        }
        if (const int comma = target.Find(u','); comma >= 0)
            target = target.Left(comma);
    }
    const bool lexiconKinds = RuleKind != 2 && RuleKind != 3 && RuleKind != 4 && RuleKind != 8;
    if (!cell.Bracket.IsEmpty()) {
        cell.Target = target == u"Delete" ? CString(u"Delete")
            : cell.Copied                 ? CString(u"Copy")
            : OutputLink(i) > 0           ? CString(u"Insert")
                                          : CString();
        cell.TargetArial = true;
        return cell;
    }
    // "-1" is no word at all, not one another project's lexicon must give.
    if (target == u"-1")
        target.Empty();
    else if (lexiconKinds)
        target = ShownTargetLine(FormatTargetLine(featuresOf, FindTargetEntryIndex(featuresOf, target), FALSE));
    cell.Target = target;
    cell.TargetArial = target.Left(6) == u"Delete" || target.Left(13) == u"Not Available" || storedInsert;
    SplitParenthesis(cell);
    return cell;
}

static CString JoinedLines(const TransferCell& cell, const CString& target)
{
    const CString source = cell.Bracket.IsEmpty() ? cell.Source
                           : cell.Copied          ? cell.Bracket + u"Copy"
                                                  : cell.Bracket;
    return source + u"\r\n" + cell.Features + u"\r\n" + target;
}

CString CRestructuringRuleDlg::InputCellText(int i)
{
    if (i < 0 || i >= InputCount)
        return CString();
    const TransferCell cell = InputCell(i);
    return JoinedLines(cell, cell.NominalLetter.IsEmpty() ? cell.Target + cell.Parenthesis : cell.NominalLetter);
}

CString CRestructuringRuleDlg::OutputCellText(int i)
{
    if (i < 0 || i >= OutputCount)
        return CString();
    const TransferCell cell = OutputCell(i);
    return JoinedLines(cell, cell.Target + cell.Parenthesis);
}

int CRestructuringRuleDlg::CellWidth(CDC& dc, const TransferCell& cell, bool output)
{
    const CString spaces = u"   ";
    const auto width = [&](CFont& font, const CString& text) {
        if (text.IsEmpty())
            return 0;
        if (font.GetSafeHandle())
            dc.SelectObject(&font);
        return static_cast<int>(dc.GetTextExtent(text).cx);
    };
    const CString& m = cell.Bracket;
    const int features = width(ArialFont, cell.Features + spaces);
    const int target = width(ArialFont, cell.Target);
    if (m == u"{")
        return std::max(features + 20, target ? target + 20 : 0);
    if (m == u"}")
        return target ? std::max(18, target + (cell.Target == u"Delete" ? 18 : 20)) : 18;
    if (m == u"[")
        return std::max(features, target) + 20;
    if (m == u"(")
        return std::max(features, target) + 18;
    if (m == u"]")
        return target ? 18 + target + 5 : 18;
    if (m == u")")
        return target ? 18 + target + 7 : 18;
    int w = std::max(width(cell.SourceArial ? ArialFont : SourceFont, cell.Source + spaces), features);
    // A nominal index is drawn in place of the target word, but the column
    // keeps the word's width.
    if (!output && !cell.NominalLetter.IsEmpty())
        w = std::max(w, width(ArialFont, cell.NominalLetter) + 10);
    const CString shown = cell.Parenthesis.IsEmpty() ? cell.Target + spaces : cell.Target;
    const int t = width(cell.TargetArial ? ArialFont : StructureFont, shown) +
                  (cell.Parenthesis.IsEmpty() ? 0 : width(ArialFont, cell.Parenthesis + spaces));
    return std::max({w, t, 18});
}

void CRestructuringRuleDlg::LayOutGrid(CDatatbl& grid, int count, bool output)
{
    if (!grid.GetSafeHwnd())
        return;
    grid.SetRedraw(FALSE);
    grid.SetAutoRedraw(FALSE);
    grid.GetColumns().SetCount(count);
    {
        CClientDC dc(&grid);
        // Three lines of text; the output cell adds the copy band above them
        // and the move lines below.
        const int lines = SourceLineHeight + FeatureLineHeight + TargetLineHeight + 8;
        grid.GetRows().SetHeight(static_cast<float>(output ? lines + 26 + 14 : lines));
        for (int i = 0; i < count; ++i) {
            const TransferCell cell = output ? OutputCell(i) : InputCell(i);
            grid.GetColumns().GetItem(i).SetWidth(static_cast<float>(CellWidth(dc, cell, output)));
            // The value keeps the cell's lines for whoever reads the grid as text.
            const CString target = !output && !cell.NominalLetter.IsEmpty() ? cell.NominalLetter
                                                                            : cell.Target + cell.Parenthesis;
            grid.GetCells().GetItem(0, i).SetValue(CDatatblValue(JoinedLines(cell, target)));
        }
    }
    grid.SetAutoRedraw(TRUE);
    grid.SetRedraw(TRUE);
}

namespace {

void RepaintGridNow(CDatatbl& grid)
{
    if (!grid.GetSafeHwnd())
        return;
    grid.Invalidate(TRUE);
    grid.UpdateWindow();
}

}  // namespace

// Whether output entry i names another target word than its input
// counterpart: the words are compared as the lexicon finds them, so "-1" and
// an empty word are the same; kinds that keep no lexicon words only mark a deletion.
bool CRestructuringRuleDlg::TargetDiffers(int i, int counterpart)
{
    if (OutputTargetWords[i] == InputTargetWords[counterpart])
        return false;
    if (RuleKind == 2 || RuleKind == 3 || RuleKind == 4 || RuleKind == 8)
        return OutputTargetWords[i].Left(6) == u"Delete";
    CString target = OutputTargetWords[i];
    if (const int caret = target.Find(u'^'); caret >= 0) {
        const CString head = target.Left(caret);
        const int semicolon = head.ReverseFind(u';');
        target = semicolon < 0 ? CString() : head.Mid(semicolon + 1);
    }
    target = target.SpanExcluding(u",");
    const CString& features = OutputFeatures[i];
    return FindTargetEntryIndex(features, target == u"-1" ? CString() : target) !=
           FindTargetEntryIndex(features, InputTargetWords[counterpart].SpanExcluding(u","));
}

void CRestructuringRuleDlg::LayOutInputGrid() { LayOutGrid(InputGrid, InputCount, false); }

void CRestructuringRuleDlg::RefreshInputGrid()
{
    LayOutInputGrid();
    RepaintGridNow(InputGrid);
}

void CRestructuringRuleDlg::RefreshOutputGrid()
{
    LayOutOutputGrid();
    RepaintGridNow(OutputGrid);
}

void CRestructuringRuleDlg::LayOutOutputGrid()
{
    // What differs from the input is marked, the selected entry shown as such;
    // the move and copy lines are numbered per column.
    for (auto* list : {&MoveArray, &CopyArray})
        for (CString& codes : *list)
            codes.Empty();
    int created = 0, moves = 1, copies = 1;
    for (int i = 0; i < OutputCount; ++i) {
        OutputMark(i) = 0;
        const int counterpart = i - created;
        // What the cell shows decides too: an inserted or copied entry stands
        // for no input entry, and a deleted word, one the other project's
        // lexicon must give ("Not Available") or an inserted concept is a change.
        const TransferCell cell = OutputCell(i);
        const bool isWord = cell.Bracket.IsEmpty();
        const bool outputOnly = OutputLink(i) > 0 || cell.Copied ||
            (isWord && (cell.Source.Left(6) == u"Insert" || cell.Source.Left(4) == u"Copy" || cell.Target.Left(6) == u"Insert"));
        const bool shownChanged = isWord ? cell.Target.Left(6) == u"Delete" || cell.Target.Left(13) == u"Not Available" ||
                                             OutputTargetWords[i] == u"Insert"
                                       : cell.Target == u"Delete";
        if (outputOnly) {
            ++created;
            OutputMark(i) = 1;
        } else if (shownChanged) {
            OutputMark(i) = 1;
        } else if (counterpart >= 0 && counterpart < InputCount &&
                   (OutputFeatures[i] != (InputFeatures[counterpart].Left(1) == u"&" ? InputFeatures[counterpart].Mid(1)
                                                                                     : InputFeatures[counterpart]) ||
                       TargetDiffers(i, counterpart) || !CopiedFeatures[i].IsEmpty())) {
            OutputMark(i) = 1;
        }
        if (i == SelectedEntry)
            OutputMark(i) = 2;
        CString word = OutputSourceWords[i];
        while (!word.IsEmpty() && CString(u"*&%^").Find(word[0]) >= 0)
            word = word.Mid(1);
        // A destination or source stored at or beyond the last slot is used as
        // stored: its line runs to the end of the lists, which take no code past it.
        const auto append = [](std::vector<CString>& codes, int column, const CString& code) {
            if (column >= 0 && column < TransferEntrySlots)
                codes[static_cast<size_t>(column)] += code + u",";
        };
        if (word.Left(4) == u"Move") {
            const int bang = word.Find(u'!');
            const int n = std::max(_wtoi(word.Mid(4, bang < 0 ? -1 : bang - 4).GetString()), 0);
            const CString k = Decimal(moves++);
            if (n > i) {
                append(MoveArray, i, u"BMR" + k);
                for (int c = i + 1; c < std::min(n, TransferEntrySlots); ++c)
                    append(MoveArray, c, k);
                append(MoveArray, n, u"EML" + k);
            } else {
                append(MoveArray, i, u"BML" + k);
                for (int c = i - 1; c > n; --c)
                    append(MoveArray, c, k);
                append(MoveArray, n, u"EMR" + k);
            }
        }
        if (word.Left(4) == u"Copy" && word.Left(10) != u"CopyPhrase") {
            int n = std::max(_wtoi(word.Mid(4).GetString()), 0);
            int d = 0;
            for (int b = 0; b < i; ++b)
                if (OutputTargetWords[b] == u"Insert" || OutputLink(b) > 0 || OutputSourceWords[b] == u"Insert")
                    ++d;
            const bool right = i - d > n;
            for (int b = 0; b <= n && b < OutputCount; ++b)
                if (OutputTargetWords[b] == u"Insert" || OutputLink(b) > 0 || OutputSourceWords[b] == u"Insert" ||
                    OutputSourceWords[b].Left(4) == u"Copy")
                    ++n;
            const CString k = Decimal(copies++);
            if (right) {
                append(CopyArray, i, u"ECL" + k);
                for (int c = std::min(i, TransferEntrySlots) - 1; c > n; --c)
                    append(CopyArray, c, k);
                append(CopyArray, n, u"BCR" + k);
            } else {
                append(CopyArray, i, u"ECR" + k);
                for (int c = i + 1; c < std::min(n, TransferEntrySlots); ++c)
                    append(CopyArray, c, k);
                append(CopyArray, n, u"BCL" + k);
            }
        }
    }
    LayOutGrid(OutputGrid, OutputCount, true);
}
