// The grid of the feature-value picker: building it for a category, reading
// the chosen values back as a level string, the clicks on its mark cells and
// the widths the person gives its columns.
#include "docshared/WordFeaturesDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

namespace {

constexpr COLORREF kWfdWhite = RGB(255, 255, 255);
constexpr COLORREF kWfdTargetColour = RGB(254, 254, 224);
constexpr COLORREF kWfdCopiedColour = RGB(217, 253, 255);
// Red is more than decoration. It is the only record that a mark is an exclusion, and ReadChoices,
// ClearPlainChoices and ClearExclusions test for exactly this colour. A mark of "1" on another
// colour counts as a plain choice.
constexpr COLORREF kWfdExcluded = RGB(255, 0, 0);
constexpr COLORREF kWfdClicked = RGB(192, 192, 192);

struct WfdSourceText {
    const char16_t* name;
    TCHAR letter;
};
// FillGrid writes the same names and digits into the list of the source text column, and
// ReadChoices uses this table to get from a name back to its digit. The two must be changed
// together.
constexpr WfdSourceText kWfdSourceTexts[] = {
    {u"Hebrew OT", u'0'}, {u"Greek NT", u'1'}, {u"Greek Grammar Introduction", u'2'}, {u"Missions Documents", u'3'},
    {u"Bible", u'4'}, {u"Video Subtitles", u'5'}, {u"Grammar Introduction", u'6'},
    {u"Community Development Texts", u'7'},
};

// Codes 1 to 8 are word categories, 101 to 104 phrases and 105 the clause. Another code gives an
// empty title.
CString WfdTitle(int category, int mode)
{
    switch (category) {
    case 0: return mode == 22 ? CString(u"Phonetic Features") : CString();
    case 1: return u"Noun Features";
    case 2: return u"Verb Features";
    case 3: return u"Adjective Features";
    case 4: return u"Adverb Features";
    case 5: return u"Adposition Features";
    case 6: return u"Conjunction Features";
    case 7: return u"Phrasal Features";
    case 8: return u"Particle Features";
    case 101: return u"Noun Phrase Features";
    case 102: return u"Verb Phrase Features";
    case 103: return u"Adjective Phrase Features";
    case 104: return u"Adverb Phrase Features";
    case 105: return u"Clause Features";
    default: return CString();
    }
}

// Each entry ends with "|", so the number of bars is the number of values and thus of rows.
// WfdValues drops an unfinished entry at the end as well, so the two agree.
int WfdCountBars(const CString& list)
{
    int count = 0;
    for (int i = 0; i < list.GetLength(); ++i)
        if (list[i] == u'|')
            ++count;
    return count;
}

// The entries of a value list: each name, "/", letter, "|".
struct WfdValue {
    CString name;
    TCHAR letter = 0;
};
// "One/A|Two/B|" gives the values One with letter A and Two with letter B. An entry without a "/"
// keeps its name and gets letter 0, which FillGrid never marks as chosen.
std::vector<WfdValue> WfdValues(const CString& list)
{
    std::vector<WfdValue> values;
    int start = 0;
    for (int bar = list.Find(u'|'); bar >= 0; start = bar + 1, bar = list.Find(u'|', start)) {
        const CString entry = list.Mid(start, bar - start);
        const int slash = entry.Find(u'/');
        WfdValue v;
        v.name = slash < 0 ? entry : entry.Left(slash);
        v.letter = slash >= 0 && slash + 1 < entry.GetLength() ? entry[slash + 1] : TCHAR(0);
        values.push_back(v);
    }
    return values;
}

}  // namespace

// Sets how many source (s), target (t) and copied (c) features the mode shows. Mode 5 has all
// three kinds, mode 8 has no copied ones, mode 26 no target ones and mode 10 source features
// alone. Without a document the counts stay 0, so DescribePair is not called.
void CWordFeaturesDlg::CountColumns(int category, int& s, int& t, int& c)
{
    s = t = c = 0;
    if (!Document)
        return;
    if (Mode == 1 || Mode == 25) {
        t = Document->GetFeatureCount(category, TRUE, CString());
    } else if (Mode == 22) {
        t = Document->GetPhoneticFeatureCount(CString());
    } else if (Mode == 31) {
        s = 5;
    } else {
        s = Document->GetFeatureCount(category, FALSE, CString());
        if (Mode < 9 || (Mode >= 13 && Mode <= 19) || Mode == 23 || Mode == 24 || Mode == 27)
            t = Document->GetFeatureCount(category, TRUE, CString());
        if (Mode < 8 || (Mode >= 13 && Mode <= 18) || Mode == 23 || Mode == 26)
            c = Document->CountCopiedFeatures(category);
    }
}

// Finds which feature stands behind column pair i, counted from 1. Source features come first,
// then target, then copied. With s = 4 and t = 3, pair 6 is target feature 2 and pair 9 is copy 2.
// The fields of a level string follow this same order, so changing it would attach stored choices
// to other features.
CWordFeaturesDlg::PairInfo CWordFeaturesDlg::DescribePair(int category, int i, int s, int t)
{
    PairInfo pair;
    if (i <= s) {
        pair.kind = ColumnKind::Source;
        pair.category = Mode == 31 ? 105 : category;
        // Mode 31 shows the clause features 4 to 8 only, which is where the fixed count of five
        // comes from. ReadChoices applies the same shift as k + 4, since its k starts at 0.
        pair.feature = Mode == 31 ? i + 3 : i;
        return pair;
    }
    const int n = i - s;
    if (n <= t) {
        pair.kind = Mode == 22 ? ColumnKind::Phonetic : ColumnKind::Target;
        pair.category = category;
        pair.feature = n;
        pair.target = TRUE;
        return pair;
    }
    pair.kind = ColumnKind::Copied;
    pair.copy = n - t;
    int side = 0;
    CString width;
    // A copied feature belongs to another place. Its rule supplies the category, number and side
    // it really comes from, and later look-ups use those instead of the category on show.
    Document->GetFeatureCopyingRuleParts(category, pair.copy, pair.category, pair.feature, side, pair.heading, width,
                                         CString());
    pair.target = side ? TRUE : FALSE;
    pair.ruleWidth = _ttoi(width);
    return pair;
}

// Rebuilds the grid in two passes. The first describes each column pair, stores its value list and
// sets its widths. The second writes the names and sets the marks from FeatureText. Two passes are
// needed because the row count, the length of the longest list, is known only after the first.
void CWordFeaturesDlg::FillGrid(int category)
{
    // While this is set, OnGridColumnWidth returns at once, so widths set here are not stored as
    // if the person had dragged them.
    Filling = true;
    if (Document)
        Document->ShowWaitCursor();
    Grid.SetAutoRedraw(FALSE);
    // Code 7 goes by the project's own label.
    SetDlgItemText(IDC_FEATURES_TITLE, category == 7 && Document ? Document->GetCategoryLabel(7) + u" Features"
                                                                 : WfdTitle(category, Mode));
    // Both counts go to 0 first, so no cell, colour or mark of the category shown before is left
    // behind.
    Grid.GetRows().SetCount(0);
    Grid.GetColumns().SetCount(0);
    Pairs.clear();

    int s = 0, t = 0, c = 0;
    CountColumns(category, s, t, c);
    int n = s + t + c;
    // The source text column has no feature of its own. It is the extra last pair of the clause
    // level.
    if (category == 105 && AddSourceTextColumn)
        ++n;
    // One level shows at most as many features as the lists hold.
    if (n > MaxFeatureColumns)
        n = MaxFeatureColumns;
    // Applies when the arrays could not get their full size at opening. It keeps the SetAt calls
    // below within bounds.
    if (ValueLists.GetSize() < n || BaseLetters.GetSize() < n)
        n = static_cast<int>(std::min(ValueLists.GetSize(), BaseLetters.GetSize()));
    Grid.GetColumns().SetCount(2 * n);

    const bool allValues = Mode >= 28 && Mode <= 31;
    int rows = 0;
    for (int i = 1; i <= n; ++i) {
        const int k = i - 1;
        const long markColumn = 2 * k;
        const long valueColumn = markColumn + 1;
        PairInfo pair;
        CString list, letters, name;
        int width = 0;
        if (category == 105 && AddSourceTextColumn && i == n) {
            pair.kind = ColumnKind::SourceText;
            pair.category = 105;
            name = u"Source Text";
            // The first two groups are offered only if the project has the resource asked about
            // here. The last three texts are always in the list.
            if (CReferenceUtils::HasHebrewLexicon(Document))
                list += u"Hebrew OT/0|Greek NT/1|Greek Grammar Introduction/2|";
            if (CReferenceUtils::HasBibleDatabase(Document))
                list += u"Missions Documents/3|Bible/4|";
            list += u"Video Subtitles/5|Grammar Introduction/6|Community Development Texts/7|";
            width = 170;
        } else {
            pair = DescribePair(category, i, s, t);
            const CString row = pair.kind == ColumnKind::Phonetic
                ? Document->GetPhoneticFeatureEntry(pair.feature, CString())
                : Document->GetFeatureRow(pair.category, pair.feature, pair.target);
            // A row is the name, "^" and the values. For source features a further "^" and the
            // delivered letters follow. "Size^Big/B|Small/S|^BS" gives the name Size, two values
            // and the letters "BS".
            const int hat = row.Find(u'^');
            name = hat < 0 ? row : row.Left(hat);
            list = hat < 0 ? CString() : row.Mid(hat + 1);
            if (!pair.target && pair.kind != ColumnKind::Phonetic) {
                const int last = list.ReverseFind(u'^');
                if (last >= 0) {
                    letters = list.Mid(last + 1);
                    list = list.Left(last);
                }
            }
            // Extra values are added only after the delivered letters have been cut off, or they
            // would end up behind the last "^". Their letters are added too, so a source column
            // does not paint them as the user's own values.
            if (OfferAlpha) {
                list += u"Alpha/?|";
                letters += u"?";
            }
            if (pair.kind == ColumnKind::Copied && OfferSourceNotAvailable) {
                list += u"Source Not Available/-|";
                letters += u"-";
            }
            // Values that the project's collapsing rules fold away are not offered.
            if (!allValues && name != u"Direct Speech Style" && pair.kind != ColumnKind::Phonetic) {
                CString rules = Document->GetFeatureCollapsingRules(pair.category, name, CString());
                while (!rules.IsEmpty()) {
                    const int comma = rules.Find(u',');
                    const CString item = comma < 0 ? rules : rules.Left(comma);
                    rules = comma < 0 ? CString() : rules.Mid(comma + 1);
                    if (item.IsEmpty())
                        continue;
                    // The last character of a rule item is the letter of the value to remove.
                    // Searching for it with "/" and "|" around it keeps a letter inside a name
                    // from matching. With an item ending in S, "Big/B|Small/S|Tiny/T|" becomes
                    // "Big/B|Tiny/T|".
                    const CString entryEnd = CString(u"/") + item[item.GetLength() - 1] + u"|";
                    const int at = list.Find(entryEnd);
                    if (at < 0)
                        continue;
                    // For the first entry ReverseFind returns -1, so the start becomes 0.
                    const int start = list.Left(at).ReverseFind(u'|') + 1;
                    list = list.Left(start) + list.Mid(at + entryEnd.GetLength());
                }
            }
            switch (pair.kind) {
            case ColumnKind::Target:
            case ColumnKind::Phonetic:
                width = Document->GetColumnWidth(pair.kind == ColumnKind::Phonetic ? category : pair.category, 3,
                                                 name);
                break;
            case ColumnKind::Source:
                width = Document->GetFeatureColumnWidth(pair.category, name, CString());
                break;
            case ColumnKind::Copied:
                width = pair.target ? Document->GetColumnWidth(pair.category, 3, name)
                                    : Document->GetFeatureColumnWidth(pair.category, name, CString());
                // A copied column takes the largest of its stored width, the width its rule asks
                // for and, if the extra value is offered, 110.
                if (OfferSourceNotAvailable && width < 110)
                    width = 110;
                if (pair.ruleWidth > width)
                    width = pair.ruleWidth;
                break;
            case ColumnKind::SourceText:
                break;
            }
            // A hidden feature keeps its pair with an empty list and zero width. Leaving the pair
            // out would move the later features one field forward in the level string.
            if (pair.kind == ColumnKind::Source && !allValues && Document->IsSourceFeatureHidden(pair.category, name))
                pair.hidden = TRUE;
            // A copied feature shows the heading from its rule and falls back to its own name when
            // the rule has none.
            if (pair.kind != ColumnKind::Copied || pair.heading.IsEmpty())
                pair.heading = name;
        }
        if (pair.kind == ColumnKind::SourceText)
            pair.heading = name;
        pair.name = name;
        if (pair.hidden) {
            list.Empty();
            width = 0;
        } else {
            // A stored width of 0 means that there is none yet.
            if (width == 0)
                width = 100;
            // A shown column is at least as wide as its heading, so that the
            // heading reads whole.
            if (const CDataGrid* grid = Grid.GetGrid())
                width = std::max(width, static_cast<int>(grid->GetHeadingTextWidth(pair.heading)));
        }
        ValueLists.SetAt(k, list);
        BaseLetters.SetAt(k, letters);
        Pairs.push_back(pair);

        CDatatblColumn mark = Grid.GetColumns().GetItem(markColumn);
        mark.SetWidth(pair.hidden ? 0.0f : 20.0f);
        mark.SetProp6(153);
        mark.SetProp20(1);  // a mark cell is a tick: a left click turns it
        mark.SetProp22(2);
        CDatatblColumn value = Grid.GetColumns().GetItem(valueColumn);
        value.SetProp20(1);
        value.SetProp6(135);
        value.SetProp7(100);
        value.SetProp22(pair.kind == ColumnKind::Copied ? 2 : 1);
        value.SetProp13(2);
        value.SetWidth(static_cast<float>(width));
        value.SetHeading(pair.heading);
        rows = std::max(rows, WfdCountBars(list));
    }
    Grid.GetRows().SetCount(rows);

    const COLORREF usersColour = Document ? Document->GetUsersFeatureValuesColor() : RGB(255, 0, 255);
    for (int k = 0; k < static_cast<int>(Pairs.size()); ++k) {
        const PairInfo& pair = Pairs[static_cast<std::size_t>(k)];
        // FeatureText must hold only the level on show here, because its fields are matched to the
        // pairs by position.
        const CString field = GetFeatureField(k);
        const CString letters = BaseLetters.GetAt(k);
        long row = 0;
        for (const WfdValue& v : WfdValues(ValueLists.GetAt(k))) {
            COLORREF colour = kWfdWhite;
            switch (pair.kind) {
            case ColumnKind::Source:
                // A source value whose letter is not among the delivered ones gets the user's
                // colour.
                colour = letters.Find(v.letter) >= 0 ? kWfdWhite : usersColour;
                break;
            case ColumnKind::Target:
            case ColumnKind::Phonetic:
                colour = kWfdTargetColour;
                break;
            case ColumnKind::Copied:
                colour = kWfdCopiedColour;
                break;
            case ColumnKind::SourceText:
                break;
            }
            CDatatblCell cell = Grid.GetCells().GetItem(row, 2 * k + 1);
            cell.SetValue(CDatatblValue(v.name));
            cell.SetBackColor(static_cast<long>(colour));
            // The sign "!" and the letter 0 are not looked up, since "!" only introduces an
            // exclusion. In the field "B!S" letter B is at 0 and becomes a plain choice, while S
            // is at 2 with "!" before it and becomes red.
            const int at = v.letter && v.letter != u'!' ? field.Find(v.letter) : -1;
            if (at < 0)
                SetMark(row, 2 * k, u"0", kWfdWhite);
            else if (at > 0 && field[at - 1] == u'!')
                SetMark(row, 2 * k, u"1", kWfdExcluded);
            else
                SetMark(row, 2 * k, u"1", kWfdWhite);
            ++row;
        }
        // Shorter lists are filled up with "0" marks beside empty names. The click handlers
        // recognise such rows by the empty name.
        for (; row < rows; ++row)
            SetMark(row, 2 * k, u"0", kWfdWhite);
    }

    ScrollHome();
    Grid.SetAutoRedraw(TRUE);
    if (Document)
        Document->ShowArrowCursor();
    Filling = false;
}

void CWordFeaturesDlg::ScrollHome()
{
    Grid.GetRows().SetProp19(2, 0);
    Grid.GetColumns().SetProp20(2, 0);
}

// Returns one field of FeatureText, counted from 0. In "A,,C," field 1 is empty and field 2 is
// "C". An index past the end gives an empty text, so a short or empty string simply leaves the
// remaining features unmarked.
CString CWordFeaturesDlg::GetFeatureField(int index) const
{
    int start = 0;
    for (int i = 0; i < index; ++i) {
        const int comma = FeatureText.Find(u',', start);
        if (comma < 0)
            return CString();
        start = comma + 1;
    }
    const int comma = FeatureText.Find(u',', start);
    return comma < 0 ? FeatureText.Mid(start) : FeatureText.Mid(start, comma - start);
}

CString CWordFeaturesDlg::CellText(long row, long column) const
{
    CString text;
    CDatatblValue(Grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

void CWordFeaturesDlg::SetMark(long row, long column, const CString& mark, COLORREF colour)
{
    CDatatblCell cell = Grid.GetCells().GetItem(row, column);
    cell.SetValue(CDatatblValue(mark));
    cell.SetBackColor(static_cast<long>(colour));
}

// Turns the marks back into a level string with one field per column pair, each closed by a comma
// even when nothing is chosen. With three features, the second excluding S and the third choosing
// B, the result is ",!S,B,". The cells hold names, not letters, so each name has to be translated
// back.
CString CWordFeaturesDlg::ReadChoices()
{
    CString result;
    const long rows = Grid.GetRows().GetCount();
    for (int k = 0; k < static_cast<int>(Pairs.size()); ++k) {
        const PairInfo& pair = Pairs[static_cast<std::size_t>(k)];
        for (long row = 0; row < rows; ++row) {
            if (CellText(row, 2 * k) != u"1")
                continue;
            const CString name = CellText(row, 2 * k + 1);
            if (name.IsEmpty())
                continue;
            TCHAR letter = 0;
            // These values were added by FillGrid and not by the feature itself, so their letters
            // are settled before the document is asked.
            if (name == u"Source Not Available")
                letter = u'-';
            else if (name == u"Alpha")
                letter = u'?';
            for (const WfdSourceText& text : kWfdSourceTexts)
                if (!letter && name == text.name)
                    letter = text.letter;
            if (!letter && Document) {
                switch (pair.kind) {
                case ColumnKind::Phonetic:
                    letter = Document->GetPhoneticFeatureValueCode(k + 1, name);
                    break;
                case ColumnKind::Copied:
                    letter = Document->GetFeatureValueCode(pair.category, pair.feature, name, pair.target);
                    break;
                case ColumnKind::Source:
                case ColumnKind::Target:
                    // Source and target columns are looked up under ShownCategory. It must
                    // therefore still name the category the grid was filled for, and the grid has
                    // to be read before the level changes.
                    letter = Mode == 31 ? Document->GetFeatureValueCode(105, k + 4, name, FALSE)
                                        : Document->GetFeatureValueCode(ShownCategory, pair.feature, name, pair.target);
                    break;
                case ColumnKind::SourceText:
                    break;
                }
            }
            // A name without a letter is left out, but the comma of its field is still written
            // below.
            if (!letter)
                continue;
            if (static_cast<COLORREF>(Grid.GetCells().GetItem(row, 2 * k).GetBackColor()) == kWfdExcluded)
                result += u"!";
            result += letter;
        }
        result += u",";
    }
    // For categories 5 and 6 the number of the phrase level goes straight in front of the first
    // field, with no separator. Fields "A,B," read at level 102 come back as "102A,B,".
    if ((Category == 5 || Category == 6) && ShownCategory >= 100 && ShownCategory <= 104) {
        CString prefix;
        prefix.Format(u"%d", ShownCategory);
        result = prefix + result;
    }
    return result;
}

// Takes away plain choices only and leaves red marks standing, so a right click can add one
// exclusion to others in the same column.
void CWordFeaturesDlg::ClearPlainChoices(long column)
{
    const long rows = Grid.GetRows().GetCount();
    for (long row = 0; row < rows; ++row)
        if (CellText(row, column) == u"1" &&
            static_cast<COLORREF>(Grid.GetCells().GetItem(row, column).GetBackColor()) != kWfdExcluded)
            Grid.GetCells().GetItem(row, column).SetValue(CDatatblValue(CString(u"0")));
}

// Looks at the colour alone and replaces it along with the mark. A red cell left behind would make
// a later choice there read as an exclusion.
void CWordFeaturesDlg::ClearExclusions(long column)
{
    const long rows = Grid.GetRows().GetCount();
    for (long row = 0; row < rows; ++row)
        if (static_cast<COLORREF>(Grid.GetCells().GetItem(row, column).GetBackColor()) == kWfdExcluded)
            SetMark(row, column, u"0", kWfdClicked);
}

// Even columns hold marks and odd ones value names. A click on a name copies it into the name box,
// and a click on a mark makes a plain choice.
void CWordFeaturesDlg::OnGridClick(short, long row, long column, long, long* cancel)
{
    if (row < 0 || column < 0)
        return;
    if (column % 2 == 1) {
        const CString name = CellText(row, column);
        if (!name.IsEmpty()) {
            ItemName = name;
            SetDlgItemText(IDC_FEATURES_NAME, ItemName);
        }
        return;
    }
    if (CellText(row, column + 1).IsEmpty()) {
        AfxMessageBox(u"You inadvertently selected a cell that has no value.  Please select the cell that you intended.");
        *cancel = 1;
        return;
    }
    // This runs before the grid turns the mark. A left click on an excluded value first sets it to
    // "0", the grid then turns it to "1", and the exclusion has become a plain choice.
    ClearExclusions(column);
    Grid.GetCells().GetItem(row, column).SetBackColor(static_cast<long>(kWfdClicked));
    if (!AllowSeveralValues) {
        const long rows = Grid.GetRows().GetCount();
        // The clicked row is passed over because the grid still has to turn it. That way a second
        // click on the chosen value takes the choice away.
        for (long other = 0; other < rows; ++other)
            if (other != row && CellText(other, column) == u"1")
                Grid.GetCells().GetItem(other, column).SetValue(CDatatblValue(CString(u"0")));
    }
    // The grid turns the clicked mark itself.
}

// Makes or removes an exclusion. As each kind of click clears the other kind first, a column holds
// either plain choices or exclusions. Several exclusions can stand together even when
// AllowSeveralValues is off.
void CWordFeaturesDlg::OnGridRightClick(short button, long row, long column, long, long* cancel)
{
    if (button == 4)
        return;  // a middle press is no right click
    if (row < 0 || column < 0 || column % 2 == 1)
        return;
    if (CellText(row, column + 1).IsEmpty()) {
        AfxMessageBox(u"You inadvertently selected a cell that has no value.  Please select the cell that you intended.");
        *cancel = 1;
        return;
    }
    ClearPlainChoices(column);
    // Plain choices were cleared just above, so a "1" found here can only be an exclusion, and
    // this click removes it. A plain "1" has become "0" by now and turns into an exclusion in one
    // click.
    if (CellText(row, column) == u"1")
        SetMark(row, column, u"0", kWfdClicked);
    else
        SetMark(row, column, u"1", kWfdExcluded);
}

void CWordFeaturesDlg::OnGridBeforeEdit(long, long, long* cancel)
{
    // Value cells keep the names the grid was filled with.
    *cancel = 1;
}

// Stores the width a person gives a value column, so that FillGrid can use it the next time.
// Columns 2k and 2k + 1 belong to pair k, so column 7 is the value column of pair 3.
void CWordFeaturesDlg::OnGridColumnWidth(long column)
{
    if (Filling || !Document || column < 0 || column / 2 >= static_cast<long>(Pairs.size()))
        return;
    const PairInfo& pair = Pairs[static_cast<std::size_t>(column / 2)];
    CDatatblColumn item = Grid.GetColumns().GetItem(column);
    if (column % 2 == 0) {
        // Mark columns have a fixed width, so dragging one puts it back to 20, or to 0 for a
        // hidden feature.
        item.SetWidth(pair.hidden ? 0.0f : 20.0f);
        return;
    }
    const int width = static_cast<int>(item.GetWidth());
    const CString heading = item.GetHeading();
    if (Mode == 1 || Mode == 25 || Mode == 22) {
        Document->SetColumnWidth(Mode == 22 ? 0 : pair.category, 3, heading, width);
        return;
    }
    switch (pair.kind) {
    case ColumnKind::Source:
        Document->SetFeatureColumnWidth(pair.category, heading, width);
        break;
    case ColumnKind::Target:
    case ColumnKind::Phonetic:
        Document->SetColumnWidth(pair.category, 3, heading, width);
        break;
    case ColumnKind::Copied:
        // A copied column stores its width on the side its feature comes from, which is also where
        // FillGrid reads it.
        if (pair.target)
            Document->SetColumnWidth(pair.category, 3, heading, width);
        else
            Document->SetFeatureColumnWidth(pair.category, heading, width);
        break;
    // The source text column keeps no width and starts from 170 each time.
    case ColumnKind::SourceText:
        break;
    }
}
