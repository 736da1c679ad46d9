// The two structure grids: one column per entry, the source word over its
// features and its target word, each column as wide as its texts; the
// output grid also marks what differs from the input and numbers its moves
// and copies.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "document/QM1Doc.h"

namespace {

bool IsBoundary(const CString& word)
{
    return word == u"{" || word == u"}" || word == u"[" || word == u"]" || word == u"(" || word == u")";
}

CString Decimal(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

}  // namespace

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

CString CRestructuringRuleDlg::FormatTargetLine(const CString& features, int index)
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
    const int category = GetCategoryOfFeatures(features);
    if (index < 0 || !Document || category < 1 || category > 8)
        return CString();
    CString stem = Document->GetTargetEntryField(category, index, 0);
    if (const int bar = stem.Find(u'|'); bar >= 0)
        stem = stem.Left(bar);
    const CString constituents = Document->GetTargetEntryField(category, index, 4);
    if (!constituents.IsEmpty())
        stem += u" " + constituents;
    for (char16_t cut : {u'[', u'^'})
        if (const int at = stem.Find(cut); at >= 0)
            stem = stem.Left(at);
    return stem;
}

// The source word of a cell and the sense letter it moves to the features line.
static CString WordLine(const CString& body, CString& senseLetter, int sourceTextType)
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
        if (sourceTextType == 0 && !arial)
            word = CQM1Doc::ReverseTextKeepingMarks(word);
    }
    return example ? u"(" + word : word;
}

static CString WithSenseLetter(const CString& line, const CString& letter, bool word)
{
    if (!word || letter.IsEmpty())
        return line;
    const int dash = line.Find(u'-');
    if (dash < 0 || dash + 1 >= line.GetLength() || line[dash + 1] != u'.')
        return line;
    return line.Left(dash + 1) + letter + line.Mid(dash + 2);
}

CString CRestructuringRuleDlg::InputCellText(int i)
{
    if (i < 0 || i >= InputCount)
        return CString();
    CString letter;
    const CString body = InputSourceWords[i].Left(1).FindOneOf(u"*&^") == 0 ? InputSourceWords[i].Mid(1)
                                                                             : InputSourceWords[i];
    const CString source = WordLine(body, letter, SourceTextType);
    CString features = WithSenseLetter(FormatFeatureLine(InputFeatures[i]), letter, !IsBoundary(body));
    CString target = InputTargetWords[i];
    if (const int comma = target.Find(u','); comma >= 0)
        target = target.Left(comma);
    target = target == u"-1" ? CString() : FormatTargetLine(InputFeatures[i], FindTargetEntryIndex(InputFeatures[i], target));
    if (GetCategoryOfFeatures(InputFeatures[i]) == 1 && NominalIndex(i) >= 1 && NominalIndex(i) <= 9)
        target = CString(static_cast<char16_t>(u'h' + NominalIndex(i)));
    return source + u"\r\n" + features + u"\r\n" + target;
}

CString CRestructuringRuleDlg::OutputCellText(int i)
{
    if (i < 0 || i >= OutputCount)
        return CString();
    CString word = OutputSourceWords[i].Left(1).FindOneOf(u"*&%^") == 0 ? OutputSourceWords[i].Mid(1)
                                                                        : OutputSourceWords[i];
    if (word.Left(4) == u"Move") {
        const int bang = word.Find(u'!');
        if (bang >= 0)
            word = word.Mid(bang + 1);
    }
    CString letter, source, featuresOf = OutputFeatures[i], target = OutputTargetWords[i];
    const bool copy = word.Left(4) == u"Copy";
    if (copy) {
        const int n = _wtoi(word.Mid(word.Left(10) == u"CopyPhrase" ? 10 : 4).GetString());
        const bool known = n >= 0 && n < InputCount;
        const CString copied = known ? InputSourceWords[n].Left(1) == u"&" ? InputSourceWords[n].Mid(1)
                                                                          : InputSourceWords[n]
                                     : CString();
        source = copied == u"(" || copied == u")" || copied == u"[" || copied == u"]" ? copied + u"Copy" : u"Copy";
        if (featuresOf.IsEmpty() && known)
            featuresOf = InputFeatures[n];
        if (target == u"-1" && known)
            target = InputTargetWords[n];
    } else {
        source = word == u"Insert" ? word : WordLine(word, letter, SourceTextType);
    }
    CString features = WithSenseLetter(FormatFeatureLine(featuresOf), letter, !IsBoundary(word));
    if (!CopiedFeatures[i].IsEmpty() && !copy) {
        const int bar = CopiedFeatures[i].Find(u'|');
        const int n = _wtoi(CopiedFeatures[i].Left(bar < 0 ? CopiedFeatures[i].GetLength() : bar).GetString());
        const CString list = bar < 0 ? CString() : CopiedFeatures[i].Mid(bar);
        features += u"  (" + Decimal(n + 1) + list.Left(list.GetLength() - 1) + u")";
    }
    if (const int caret = target.Find(u'^'); caret >= 0) {
        const CString head = target.Left(caret);
        const int semicolon = head.ReverseFind(u';');
        target = semicolon < 0 ? CString() : head.Mid(semicolon + 1);
    }
    if (const int comma = target.Find(u','); comma >= 0)
        target = target.Left(comma);
    const bool lexiconKinds = RuleKind != 2 && RuleKind != 3 && RuleKind != 4 && RuleKind != 8;
    if (IsBoundary(word)) {
        target = target == u"Delete" ? CString(u"Delete")
            : source.GetLength() > 1 && source.Right(4) == u"Copy" ? CString(u"Copy")
            : OutputLink(i) > 0 ? CString(u"Insert") : CString();
    } else if (target == u"-1") {
        target.Empty();
    } else if (lexiconKinds) {
        target = FormatTargetLine(featuresOf, FindTargetEntryIndex(featuresOf, target));
    }
    return source + u"\r\n" + features + u"\r\n" + target;
}

void CRestructuringRuleDlg::LayOutGrid(CDatatbl& grid, int count, bool output)
{
    if (!grid.GetSafeHwnd())
        return;
    grid.SetAutoRedraw(FALSE);
    grid.GetColumns().SetCount(count);
    CClientDC dc(&grid);
    const int line = std::max(dc.GetTextExtent(CString(u"Xg")).cy, 12);
    grid.GetRows().SetHeight(static_cast<float>(line * 3 + 6 + (output ? 26 : 0)));
    for (int i = 0; i < count; ++i) {
        const CString text = output ? OutputCellText(i) : InputCellText(i);
        const CString word = output ? OutputSourceWords[i] : InputSourceWords[i];
        const CString bare = word.Left(1).FindOneOf(u"*&%^") == 0 ? word.Mid(1) : word;
        int width = 0;
        int start = 0;
        while (start <= text.GetLength()) {
            int end = text.Find(u"\r\n", start);
            if (end < 0)
                end = text.GetLength();
            width = std::max(width, static_cast<int>(dc.GetTextExtent(text.Mid(start, end - start) + u"   ").cx));
            start = end + 2;
        }
        if (bare == u"}" || bare == u"]" || bare == u")")
            width = std::max(18, width);
        else if (IsBoundary(bare))
            width += 18;
        grid.GetColumns().GetItem(i).SetWidth(static_cast<float>(std::max(width, 18)));
        grid.GetCells().GetItem(0, i).SetValue(CDatatblValue(text));
    }
    grid.SetAutoRedraw(TRUE);
}

void CRestructuringRuleDlg::RefreshInputGrid() { LayOutGrid(InputGrid, InputCount, false); }

void CRestructuringRuleDlg::RefreshOutputGrid()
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
        if (OutputLink(i) > 0) {
            ++created;
            OutputMark(i) = 1;
        } else if (counterpart >= 0 && counterpart < InputCount &&
                   (OutputFeatures[i] != (InputFeatures[counterpart].Left(1) == u"&" ? InputFeatures[counterpart].Mid(1)
                                                                                     : InputFeatures[counterpart]) ||
                       OutputTargetWords[i] != InputTargetWords[counterpart] || !CopiedFeatures[i].IsEmpty())) {
            OutputMark(i) = 1;
        }
        if (i == SelectedEntry)
            OutputMark(i) = 2;
        CString word = OutputSourceWords[i];
        while (!word.IsEmpty() && CString(u"*&%^").Find(word[0]) >= 0)
            word = word.Mid(1);
        if (word.Left(4) == u"Move") {
            const int bang = word.Find(u'!');
            const int n = std::clamp(_wtoi(word.Mid(4, bang < 0 ? -1 : bang - 4).GetString()), 0, TransferEntrySlots - 1);
            const CString k = Decimal(moves++);
            if (n > i) {
                MoveArray[i] += u"BMR" + k + u",";
                for (int c = i + 1; c < n; ++c)
                    MoveArray[c] += k + u",";
                MoveArray[n] += u"EML" + k + u",";
            } else {
                MoveArray[i] += u"BML" + k + u",";
                for (int c = i - 1; c > n; --c)
                    MoveArray[c] += k + u",";
                MoveArray[n] += u"EMR" + k + u",";
            }
        }
        if (word.Left(4) == u"Copy" && word.Left(10) != u"CopyPhrase") {
            int n = _wtoi(word.Mid(4).GetString());
            int d = 0;
            for (int b = 0; b < i; ++b)
                if (OutputTargetWords[b] == u"Insert" || OutputLink(b) > 0 || OutputSourceWords[b] == u"Insert")
                    ++d;
            const bool right = i - d > n;
            for (int b = 0; b <= n && b < OutputCount; ++b)
                if (OutputTargetWords[b] == u"Insert" || OutputLink(b) > 0 || OutputSourceWords[b] == u"Insert" ||
                    OutputSourceWords[b].Left(4) == u"Copy")
                    ++n;
            n = std::clamp(n, 0, TransferEntrySlots - 1);
            const CString k = Decimal(copies++);
            if (right) {
                CopyArray[i] += u"ECL" + k + u",";
                for (int c = i - 1; c > n; --c)
                    CopyArray[c] += k + u",";
                CopyArray[n] += u"BCR" + k + u",";
            } else {
                CopyArray[i] += u"ECR" + k + u",";
                for (int c = i + 1; c < n; ++c)
                    CopyArray[c] += k + u",";
                CopyArray[n] += u"BCL" + k + u",";
            }
        }
    }
    LayOutGrid(OutputGrid, OutputCount, true);
}
