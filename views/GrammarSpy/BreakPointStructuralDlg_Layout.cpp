// Grammar Spy: what each column of the structure grid shows, how wide it is,
// and the position codes of the output side's move and copy lines.
#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "views/GrammarSpy/BreakPointStructuralDlg_Text.h"

#include <algorithm>

#include "document/QM1Doc.h"

namespace {

// Added to word texts before they are measured, so the column width includes a gap to the next
// column.
const CString kBlanks = u"   ";

CString CutBefore(const CString& text, TCHAR ch)
{
    // A text without the character comes back whole.
    const int at = text.Find(ch);
    return at < 0 ? text : text.Left(at);
}

using GrammarSpyText::StartsWith;

// A concept field without its marker characters, each removed at most once
// in the order given.
CString WithoutMarkers(CString field, LPCTSTR markers)
{
    // The order of the markers matters: with "*&^", the field "*^x" becomes "x", but "^*x" becomes
    // "*x", since the turn of "*" has passed when "^" is removed.
    for (const TCHAR* m = markers; *m; ++m)
        if (!field.IsEmpty() && field[0] == *m)
            field = field.Mid(1);
    return field;
}

}  // namespace

// Clause braces have to be the whole text on both sides. For the other brackets the output side
// looks at the first character, so "(Copy3" is a phrase start, while the input side wants the
// bracket alone and treats "(Aword" as a word.
int CBreakPointStructuralDlg::ColumnKindOf(const CString& conceptText, BOOL outputSide)
{
    if (conceptText == u"{")
        return kClauseStart;
    if (conceptText == u"}")
        return kClauseEnd;
    // An empty text yields a zero character, which equals no bracket, so it is a word column.
    const TCHAR first = conceptText.IsEmpty() ? TCHAR(0) : conceptText[0];
    auto is = [&](TCHAR bracket) { return outputSide ? first == bracket : conceptText == CString(bracket); };
    if (is(u'['))
        return kEmbeddedStart;
    if (is(u']'))
        return kEmbeddedEnd;
    if (is(u'('))
        return kPhraseStart;
    if (is(u')'))
        return kPhraseEnd;
    return kWordColumn;
}

CString CBreakPointStructuralDlg::PutSenseLetter(const CString& label, const CString& sense)
{
    const int dash = label.Find(u'-');
    if (dash < 0 || sense.IsEmpty() || dash + 1 >= label.GetLength())
        return label;
    // "V-ab" with the sense "C1" gives "V-Cb": one character is exchanged and the length stays the
    // same. The test above makes sure that there is a character after the dash.
    return label.Left(dash + 1) + sense.Left(1) + label.Mid(dash + 2);
}

int CBreakPointStructuralDlg::MeasureText(CDC* dc, CFont& font, const CString& text)
{
    // Without a DC the width is 0, so a layout without a grid window still runs through and gives
    // bracket columns their fixed margins.
    if (!dc || text.IsEmpty())
        return 0;
    // A font that has not been created is not selected, and the text is then measured with the
    // font the DC already has.
    CFont* old = font.GetSafeHandle() ? dc->SelectObject(&font) : nullptr;
    const int width = dc->GetTextExtent(text).cx;
    // The old font goes back so that the DC does not keep a font of the dialog selected after
    // measuring.
    if (old)
        dc->SelectObject(old);
    return width;
}

int CBreakPointStructuralDlg::GetLabelCategory(CString label)
{
    // The comparison is case-sensitive: "N-" is 1 and "n-" is 101. The number also chooses the
    // word list in the target lexicon, and 0 means that the label has no known prefix.
    static const struct {
        LPCTSTR prefix;
        int category;
    } prefixes[] = {
        {u"N-", 1}, {u"V-", 2}, {u"A-", 3}, {u"a-", 4}, {u"P-", 5}, {u"C-", 6}, {u"p-", 7},
        {u"r-", 8}, {u"n-", 101}, {u"v-", 102}, {u"j-", 103}, {u"d-", 104}, {u"c-", 105},
    };
    const CString head = label.Left(2);
    for (const auto& p : prefixes)
        if (head == p.prefix)
            return p.category;
    return 0;
}

CString CBreakPointStructuralDlg::FormatFeatureLabel(CString label)
{
    // A label that carries its own target text is cut at "~!~" and shown as it is, without
    // category or position handling. FormatTargetEntry takes the other half.
    const int literal = label.Find(u"~!~");
    if (literal >= 0)
        return label.Left(literal);
    // Keeps the prefix and the part between "#" and "$": "V-ab#cd$e" becomes "V-cd". Without a "$"
    // everything after the "#" stays.
    const int hash = label.Find(u'#');
    if (hash >= 0)
        label = CutBefore(label.Left(2) + label.Mid(hash + 1), u'$');
    // A label with an unknown prefix, or an empty one, gives an empty text.
    const int category = GetLabelCategory(label);
    if (category <= 0)
        return CString();
    // Without a document the category name is left out, but the dot and the positions are still
    // put together.
    CString result;
    if (Document)
        result = TracedRuleType == 0 || TracedRuleType == 10 || TracedRuleType == 13
                     ? Document->FormatCategoryLabel(category)
                     : Document->GetCategoryAbbreviation(category);
    // The place of the sense letter, filled in by the word display.
    if (category < 8)
        result += u".";
    // After the prefix come positions separated by commas, of which the first character is shown,
    // after skipping one leading "!". "N-1x,!2,_" adds "1", "2" and "_", and the last is trimmed
    // at the end. An empty position adds nothing.
    CString positions = label.Mid(2);
    while (!positions.IsEmpty()) {
        const int comma = positions.Find(u',');
        CString position = comma < 0 ? positions : positions.Left(comma);
        positions = comma < 0 ? CString() : positions.Mid(comma + 1);
        if (position.Left(1) == u"!")
            position = position.Mid(1);
        if (!position.IsEmpty())
            result += position.Left(1);
    }
    // Underscores are removed at the end only; one between two other positions stays and keeps
    // their places readable.
    result.TrimRight(u'_');
    return result;
}

// Returns an index into the category's word list, or a negative code: -1 for nothing found, the
// others for the fixed texts tested first. FormatTargetEntry turns the same codes back into text,
// so a new code has to be added in both.
int CBreakPointStructuralDlg::LookUpTargetEntry(CString label, CString targetText)
{
    if (targetText.IsEmpty())
        return -1;
    if (targetText == u"Delete")
        return -10;
    if (targetText == u"Insert")
        return -3;
    if (targetText == u"Delete Target Word")
        return -2;
    if (targetText == u"-4")
        return -4;
    if (!Document)
        return -1;
    const CTargetLexicon::Category* words = Document->TargetLexicon.Get(GetLabelCategory(label));
    if (!words)
        return -1;
    // The smaller of the two sizes bounds the search, so GetAt stays inside the ID array even if
    // Count is larger. The first matching ID wins.
    const int count = std::min<int>(words->Count, static_cast<int>(words->EntryID.GetSize()));
    for (int i = 0; i < count; ++i)
        if (words->EntryID.GetAt(i) == targetText)
            return i;
    return -1;
}

CString CBreakPointStructuralDlg::FormatTargetEntry(CString label, int entry, BOOL withGloss)
{
    switch (entry) {
    case -10: return u"Delete";
    case -3: return u"Insert";
    case -2: return u"Delete Target Word";
    case -4: {
        // The literal target stands in the label after the three characters "~!~". Without them
        // the text is empty.
        const int literal = label.Find(u"~!~");
        return literal < 0 ? CString() : label.Mid(literal + 3);
    }
    default: break;
    }
    // The code -1 of a failed lookup ends here as an empty text.
    if (entry < 0 || !Document)
        return CString();
    const CTargetLexicon::Category* words = Document->TargetLexicon.Get(GetLabelCategory(label));
    if (!words || entry >= words->Count)
        return CString();
    // Builds "stem constituents^features" and, with a gloss, adds " - gloss^font". Callers cut at
    // "^" and "[" to get the bare stem, so these separators have to stay.
    CString text = CTargetLexicon::StemOf(TextAt(words->Roots, entry));
    const CString constituents = TextAt(words->Constituents, entry);
    if (!constituents.IsEmpty())
        text += u" " + constituents;
    text += u"^" + TextAt(words->Features, entry);
    if (withGloss)
        text += u" - " + TextAt(words->Glosses, entry) + u"^" + TextAt(words->GlossFonts, entry);
    return text;
}

CString CBreakPointStructuralDlg::ShownTargetText(const CString& label, const CString& target)
{
    // A target "12,7" is looked up as "12". If the entry reads "go [x]^F", the two cuts leave "go
    // ". Fixed words such as "Delete" contain neither character and pass unchanged.
    CString text = FormatTargetEntry(label, LookUpTargetEntry(label, CutBefore(target, u',')), FALSE);
    return CutBefore(CutBefore(text, u'['), u'^');
}

// Works out the texts and fonts that the input layout measures. It follows the steps
// DrawStructureCell uses for the input side, so that the width fits what is drawn later.
CBreakPointStructuralDlg::StructureColumn CBreakPointStructuralDlg::DescribeInputColumn(int i)
{
    StructureColumn column;
    const CString conceptText = CutBefore(WithoutMarkers(TextAt(InputConcepts, i), u"*&^"), u',');
    column.Kind = ColumnKindOf(conceptText, FALSE);
    const CString rawLabel = TextAt(InputFeatures, i);
    CString target = TextAt(InputTargets, i);
    // Clitic rules and spellout rules other than kind 4 carry the shown
    // target text itself.
    if (!(TracedRuleType == 6 || (TracedRuleType == 4 && TableMode != 2)))
        target = ShownTargetText(rawLabel, target);
    column.Label = FormatFeatureLabel(rawLabel);
    column.Target = target;
    // Bracket columns need no sense letter and no blanks; their margins are added by the layout.
    if (column.Kind != kWordColumn)
        return column;

    CString word = conceptText;
    const BOOL parenthesis = StartsWith(word, u"(");
    if (parenthesis)
        word = word.Mid(1);
    if (word == u"0----")
        word.Empty();
    // The first character is the sense letter, which goes into the label. "A-word" gives "A" and
    // "word", and its dash marks the word for Arial.
    const CString sense = word.Left(1);
    if (word.GetLength() > 1)
        word = word.Mid(1);
    if (StartsWith(word, u"-")) {
        word = word.Mid(1);
        column.ConceptInArial = TRUE;
    }
    column.Label = PutSenseLetter(column.Label, sense);
    if (parenthesis)
        word = u"(" + word;
    column.Concept = word + kBlanks;
    column.Label += kBlanks;
    column.Target += kBlanks;
    return column;
}

CBreakPointStructuralDlg::StructureColumn CBreakPointStructuralDlg::DescribeOutputColumn(int i)
{
    StructureColumn column;
    CString conceptText = WithoutMarkers(TextAt(OutputConcepts, i), u"*&%^");
    if (StartsWith(conceptText, u"Move")) {
        const int bang = conceptText.Find(u'!');
        // "Move3!Aword" gives the column number 3 and leaves "Aword" as the concept. "Move3" alone
        // gives 3 and an empty concept. LayoutOutputStructure treats a value of 0 or more as a
        // move.
        column.MoveOrigin = _ttoi(bang < 0 ? conceptText.Mid(4) : conceptText.Mid(4, bang - 4));
        conceptText = bang < 0 ? CString() : conceptText.Mid(bang + 1);
    }
    conceptText = CutBefore(conceptText, u',');

    const CString rawLabel = TextAt(OutputFeatures, i);
    CString copied = TextAt(CopiedFeatures, i);
    // The last character of the entry is dropped before the brackets are added: "2|ab," becomes
    // "(2|ab)" and three blanks.
    if (!copied.IsEmpty())
        copied = u"(" + copied.Left(copied.GetLength() - 1) + u")" + kBlanks;
    CString target = TextAt(OutputTargets, i);
    const int caret = target.Find(u'^');
    // Only the piece between the last ";" before the "^" and the "^" is looked up, so "12;45^x"
    // uses "45". With a "^" but no ";" the target is empty.
    if (caret >= 0) {
        const CString before = target.Left(caret);
        const int semicolon = before.ReverseFind(u';');
        target = semicolon < 0 ? CString() : before.Mid(semicolon + 1);
    }
    target = ShownTargetText(rawLabel, target);
    CString label = FormatFeatureLabel(rawLabel);

    if (StartsWith(conceptText, u"Copy")) {
        // Skips the ten characters of "CopyPhrase" or the four of "Copy" to reach the number of
        // the input constituent.
        column.CopySource = StartsWith(conceptText, u"CopyPhrase") ? _ttoi(conceptText.Mid(10))
                                                                  : _ttoi(conceptText.Mid(4));
        // A copied bracket keeps its bracket kind: "(Copy3".
        const CString copiedConcept = WithoutMarkers(TextAt(InputConcepts, column.CopySource), u"&");
        if (copiedConcept == u"(" || copiedConcept == u")" || copiedConcept == u"[" || copiedConcept == u"]")
            conceptText = copiedConcept + conceptText;
    }
    // The kind is found after the bracket has been put in front, so "(Copy3" counts as a phrase
    // start and not as a word.
    column.Kind = ColumnKindOf(conceptText, TRUE);
    const BOOL inserted = i >= 0 && i < kMaxConstituents && OutputColumnFlags[i];
    column.Label = label;
    column.Target = target;
    switch (column.Kind) {
    case kClauseStart:
    case kClauseEnd:
        // Delete comes before Insert, in the same order as the drawing, so the text measured is
        // the one shown.
        if (target == u"Delete")
            column.Operation = u"Delete";
        else if (inserted)
            column.Operation = u"Insert";
        return column;
    case kEmbeddedStart:
    case kEmbeddedEnd:
    case kPhraseStart:
    case kPhraseEnd: {
        const CString bracket = conceptText.Left(1);
        if (target == u"Delete")
            column.Operation = u"Delete";
        else if (StartsWith(conceptText, bracket + u"Copy"))
            column.Operation = u"Copy";
        else if (inserted)
            column.Operation = u"Insert";
        return column;
    }
    default:
        break;
    }

    if (conceptText == u"0----")
        conceptText.Empty();
    // "Insert" and "Copy" are keywords, so their first letter must not be split off as a sense
    // letter.
    if (conceptText != u"Insert" && !StartsWith(conceptText, u"Copy") && !conceptText.IsEmpty()) {
        const BOOL parenthesis = StartsWith(conceptText, u"(");
        if (parenthesis)
            conceptText = conceptText.Mid(1);
        const CString sense = conceptText.Left(1);
        conceptText = conceptText.Mid(1);
        if (StartsWith(conceptText, u"-")) {
            conceptText = conceptText.Mid(1);
            column.ConceptInArial = TRUE;
        }
        if (parenthesis)
            conceptText = u"(" + conceptText;
        label = PutSenseLetter(label, sense);
    } else if (StartsWith(conceptText, u"Copy")) {
        const int n = CopiedIndexOf(conceptText);
        conceptText = u"Copy";
        // An empty label is taken from the copied input constituent. The target is read from the
        // array again, because the one above has already been formatted, and "-1" there means the
        // target of that constituent.
        CString copyLabel = rawLabel.IsEmpty() ? TextAt(InputFeatures, n) : rawLabel;
        CString copyTarget = TextAt(OutputTargets, i);
        if (copyTarget == u"-1")
            copyTarget = TextAt(InputTargets, n);
        target = ShownTargetText(copyLabel, copyTarget);
        label = FormatFeatureLabel(copyLabel);
    }
    if (StartsWith(conceptText, u"Insert") || StartsWith(conceptText, u"Copy"))
        column.ConceptInArial = TRUE;
    // "Delete Target Word" begins with "Delete" and so is in Arial as well. "Insert" is tested on
    // the stored target, not on the formatted one.
    column.TargetInArial = StartsWith(target, u"Delete") || TextAt(OutputTargets, i) == u"Insert";
    column.Concept = conceptText + kBlanks;
    // The copied features share the label's line, so they count towards its width.
    column.Label = label + kBlanks + copied;
    column.Target = target + kBlanks;
    return column;
}

int CBreakPointStructuralDlg::CopiedIndexOf(const CString& conceptText)
{
    // "Copy12" gives 12. Text that goes on with something other than a digit, such as
    // "CopyPhrase3", gives 0.
    const CString rest = conceptText.Mid(4);
    return !rest.IsEmpty() && rest[0] >= u'0' && rest[0] <= u'9' ? _ttoi(rest) : 0;
}

void CBreakPointStructuralDlg::BeginLayout(int columns)
{
    if (!StructureGrid.GetSafeHwnd())
        return;
    // Both kinds of redraw stay off while the column count and widths are set. EndLayout has to
    // follow, or the grid stays frozen.
    StructureGrid.SetRedraw(FALSE);
    StructureGrid.SetAutoRedraw(FALSE);
    StructureGrid.GetColumns().SetCount(columns);
}

void CBreakPointStructuralDlg::EndLayout()
{
    if (!StructureGrid.GetSafeHwnd())
        return;
    StructureGrid.SetAutoRedraw(TRUE);
    StructureGrid.SetRedraw(TRUE);
}

void CBreakPointStructuralDlg::LayoutInputStructure()
{
    // The clamp keeps the loop within the mark array, and a negative count becomes an empty grid.
    const int count = std::clamp(InputConstituentCount, 0, static_cast<int>(kMaxConstituents));
    BeginLayout(count);
    CDC* dc = StructureGrid.GetSafeHwnd() ? StructureGrid.GetDC() : nullptr;
    for (int i = 0; i < count; ++i) {
        const StructureColumn column = DescribeInputColumn(i);
        // Closing brackets keep this fixed width. Opening ones add the label's width to a margin
        // for the bracket lines.
        int width = 18;
        switch (column.Kind) {
        case kClauseStart:
        case kEmbeddedStart: width = MeasureText(dc, ArialFont, column.Label) + 20; break;
        case kPhraseStart: width = MeasureText(dc, ArialFont, column.Label) + 18; break;
        case kClauseEnd:
        case kEmbeddedEnd:
        case kPhraseEnd: width = 18; break;
        default:
            // The widest of the three text lines sets the width, and each is measured in the font
            // it is drawn with.
            width = std::max({MeasureText(dc, column.ConceptInArial ? ArialFont : SourceFont, column.Concept),
                              MeasureText(dc, ArialFont, column.Label),
                              MeasureText(dc, TargetFont, column.Target)});
            break;
        }
        if (StructureGrid.GetSafeHwnd())
            StructureGrid.GetColumns().GetItem(i).SetWidth(static_cast<float>(width));
        // The mark is only set here, not taken back for other columns, so old marks stay until
        // something else clears them.
        if (i == HighlightWord)
            InputColumnMarks[i] = 1;
    }
    if (dc)
        StructureGrid.ReleaseDC(dc);
    EndLayout();
}

void CBreakPointStructuralDlg::RefreshInputStructure()
{
    // The layout has to come first: RDW_UPDATENOW paints before the call returns, and the painting
    // uses the new widths and marks.
    LayoutInputStructure();
    if (StructureGrid.GetSafeHwnd())
        StructureGrid.RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
}

void CBreakPointStructuralDlg::AddLineCode(CStringArray& entries, int column, const CString& code, int number)
{
    // Columns outside the output structure are dropped silently, so callers can pass a computed
    // column without testing it first.
    if (column < 0 || column >= OutputConstituentCount)
        return;
    CString item;
    // Writes items such as "BMR1," or, for a column that is just crossed, "1,". They are appended,
    // so one column can carry several lines, and LineItems in the drawing code reads them back.
    item.Format(u"%s%d,", code, number);
    SetTextAt(entries, column, TextAt(entries, column) + item);
}

BOOL CBreakPointStructuralDlg::IsInsertedOrCopiedColumn(int j, BOOL countCopies)
{
    // A column counts as inserted by its target, its flag or its concept. With countCopies set,
    // texts beginning with "Copy" count too.
    const CString conceptText = TextAt(OutputConcepts, j);
    return TextAt(OutputTargets, j) == u"Insert" || (j >= 0 && j < kMaxConstituents && OutputColumnFlags[j]) ||
           conceptText == u"Insert" || (countCopies && StartsWith(conceptText, u"Copy"));
}

// Sets widths and marks and, in the same pass, writes the codes from which DrawStructureCell draws
// the move and copy lines. The codes are written even when there is no grid window.
void CBreakPointStructuralDlg::LayoutOutputStructure()
{
    const int count = std::clamp(OutputConstituentCount, 0, static_cast<int>(kMaxConstituents));
    BeginLayout(count);
    CDC* dc = StructureGrid.GetSafeHwnd() ? StructureGrid.GetDC() : nullptr;
    // AddLineCode appends, so without this reset a second layout would draw the lines of the first
    // one again.
    ResetArray(MoveEntries, kMaxConstituents, CString());
    ResetArray(CopyEntries, kMaxConstituents, CString());
    int moves = 0;
    int copies = 0;
    for (int i = 0; i < count; ++i) {
        const StructureColumn column = DescribeOutputColumn(i);
        const int labelWidth = MeasureText(dc, ArialFont, column.Label);
        const int operationWidth = MeasureText(dc, ArialFont, column.Operation);
        int width = 18;
        switch (column.Kind) {
        case kClauseStart:
            width = labelWidth + 20;
            if (!column.Operation.IsEmpty()) {
                // Label and operation stand on separate lines, so the wider one counts. An
                // inserted or deleted clause bracket is also marked, which draws it in red.
                width = std::max(width, operationWidth + 20);
                OutputColumnMarks[i] = 1;
            }
            break;
        case kClauseEnd:
            if (column.Operation == u"Delete") {
                width = std::max(18, operationWidth + 18);
                OutputColumnMarks[i] = 1;
            } else if (!column.Operation.IsEmpty()) {
                width = std::max(18, operationWidth + 20);
                OutputColumnMarks[i] = 1;
            }
            break;
        case kEmbeddedStart: width = std::max(labelWidth, operationWidth) + 20; break;
        case kPhraseStart: width = std::max(labelWidth, operationWidth) + 18; break;
        case kEmbeddedEnd:
        // The operation stands beside the closing bracket, so its width is added to the bracket's
        // 18 pixels with 7 more as a gap.
        case kPhraseEnd: width = column.Operation.IsEmpty() ? 18 : 18 + operationWidth + 7; break;
        default:
            width = std::max({MeasureText(dc, column.ConceptInArial ? ArialFont : SourceFont, column.Concept),
                              labelWidth,
                              MeasureText(dc, column.TargetInArial ? ArialFont : TargetFont, column.Target)});
            break;
        }
        if (StructureGrid.GetSafeHwnd())
            StructureGrid.GetColumns().GetItem(i).SetWidth(static_cast<float>(width));
        if (i == HighlightWord)
            OutputColumnMarks[i] = 1;

        if (column.MoveOrigin >= 0) {
            // Moves are numbered from 1 in column order; the number sets the height and colour of
            // the line.
            const int k = ++moves;
            const int m = column.MoveOrigin;
            // With i = 1 and m = 4, column 1 gets BMR, columns 2 and 3 the bare number, and column
            // 4 EML, where the arrowhead is drawn. In the other direction the codes are BML and
            // EMR. If m equals i, both codes go into the same column.
            if (m > i) {
                AddLineCode(MoveEntries, i, u"BMR", k);
                for (int j = i + 1; j < m && j < count; ++j)
                    AddLineCode(MoveEntries, j, CString(), k);
                AddLineCode(MoveEntries, m, u"EML", k);
            } else {
                AddLineCode(MoveEntries, i, u"BML", k);
                for (int j = i - 1; j > m; --j)
                    AddLineCode(MoveEntries, j, CString(), k);
                AddLineCode(MoveEntries, m, u"EMR", k);
            }
        }

        // Copied phrases get no line; the stored concept is tested because the described one has
        // already been shortened to "Copy".
        if (column.CopySource >= 0 && !StartsWith(TextAt(OutputConcepts, i), u"CopyPhrase")) {
            const int k = ++copies;
            const int c = column.CopySource;
            // Insertions before this column have no input constituent, so i - inserted is its
            // place counted in input positions. With i = 3, one insertion and c = 1, the test is 1
            // < 2 and the source lies to the left.
            int inserted = 0;
            for (int j = 0; j < i; ++j)
                if (IsInsertedOrCopiedColumn(j, FALSE))
                    ++inserted;
            const BOOL fromLeft = c < i - inserted;
            AddLineCode(CopyEntries, i, fromLeft ? u"ECL" : u"ECR", k);
            // The column that shows the copied input constituent: insertions
            // and copies before it push it to the right.
            int s = c;
            // The bound s grows while the loop runs, so insertions met on the way are counted too.
            // With c = 1 and column 0 inserted, s becomes 2 at once and columns 1 and 2 are still
            // tested.
            for (int j = 0; j <= s && j < count; ++j)
                if (IsInsertedOrCopiedColumn(j, TRUE))
                    ++s;
            if (fromLeft) {
                // The line begins at column s and its arrowhead is at column i, so the columns
                // strictly between them get the bare number.
                for (int j = i - 1; j > s; --j)
                    AddLineCode(CopyEntries, j, CString(), k);
                AddLineCode(CopyEntries, s, u"BCR", k);
            } else {
                for (int j = i + 1; j < s && j < count; ++j)
                    AddLineCode(CopyEntries, j, CString(), k);
                AddLineCode(CopyEntries, s, u"BCL", k);
            }
        }
    }
    // Released after the last measurement and before redraw is turned on again.
    if (dc)
        StructureGrid.ReleaseDC(dc);
    EndLayout();
}

void CBreakPointStructuralDlg::RefreshOutputStructure()
{
    // Codes, marks and widths have to be ready before the immediate repaint below reads them.
    LayoutOutputStructure();
    if (StructureGrid.GetSafeHwnd())
        StructureGrid.RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
}
