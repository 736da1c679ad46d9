// The list picker's fill operations: each fills the grid with its mode's
// list, column 0 the tick digit and column 1 the entry.
#include "docshared/SemanticDomainNamesDlg.h"

#include <set>

#include "document/QM1Doc.h"
#include "shared/TextParts.h"

namespace {

using PickerRows = std::vector<std::pair<CString, CString>>;

// The items of a "|"-separated text; the text after the last "|" is an item
// too, an empty one none.
std::vector<CString> PickerBarItems(const CString& text) { return SplitNonEmpty(text, u"|"); }

// The value names of "Name/L|" items.
std::vector<CString> PickerValueNames(const CString& values)
{
    // The part after the slash is dropped, so "Present/P|Past/A|" gives "Present" and "Past". An
    // item without a slash is kept whole.
    std::vector<CString> names;
    for (const CString& item : PickerBarItems(values)) {
        const int slash = item.Find(u'/');
        names.push_back(slash >= 0 ? item.Left(slash) : item);
    }
    return names;
}

PickerRows PickerUntickedRows(const std::vector<CString>& texts)
{
    PickerRows rows;
    for (const CString& text : texts)
        rows.emplace_back(u"0", text);
    return rows;
}

}  // namespace

void CSemanticDomainNamesDlg::FillDomainOrTopicList()
{
    // Ticks survive a refill after an edit.
    std::set<CString> keepTicked;
    // Must run before FillRows replaces the rows. Ticks are carried over by entry text, not by row
    // number, because sorting may move an entry.
    for (const CString& text : TickedTexts())
        keepTicked.insert(text);

    const CString stored =
        Mode == 4 ? Document->GetRuleTopics() : Document->GetSemanticDomainNames(Category, CString());
    std::vector<CString> items = PickerBarItems(stored);
    const int n = static_cast<int>(items.size());
    // The document's expression lists are the sort buffer; a longer list
    // than they hold makes them grow rather than lose entries.
    if (Document->ExpressionTexts.GetSize() < n)
        Document->ExpressionTexts.SetSize(n);
    if (Document->ExpressionGlosses.GetSize() < n)
        Document->ExpressionGlosses.SetSize(n);
    // The first n slots of both lists are overwritten, so whatever they held before is lost; slots
    // beyond n are left as they were.
    for (int i = 0; i < n; ++i) {
        Document->ExpressionTexts.SetAt(i, items[i]);
        Document->ExpressionGlosses.SetAt(i, CString());
    }
    // If the sort reports failure, the items keep their stored order.
    if (n > 1 && Document->SortExpressions(TRUE, n))
        for (int i = 0; i < n; ++i)
            items[i] = Document->ExpressionTexts.GetAt(i);

    // ListText is rebuilt in the order of the rows because OnRowDeletedGrid1661 looks up a deleted
    // entry by row number. Filling the grid in another order than this would make it delete the
    // wrong one.
    ListText.Empty();
    for (const CString& item : items)
        ListText += item + u"|";

    std::set<CString> tickedNumbers;
    if (Mode == 4)
        for (const CString& number : PickerBarItems(Selection))
            tickedNumbers.insert(number);
    PickerRows rows;
    for (const CString& item : items) {
        CString name = item;
        bool ticked = false;
        if (Mode == 4) {
            const int slash = item.Find(u'/');
            name = slash >= 0 ? item.Left(slash) : item;
            // Topics are matched by number: with "3|7" in Selection, the item "Noun/3" is ticked
            // whatever its name is. An item without a slash can only be ticked through keepTicked.
            ticked = slash >= 0 && tickedNumbers.count(item.Mid(slash + 1)) > 0;
        }
        ticked = ticked || keepTicked.count(name) > 0;
        rows.emplace_back(ticked ? u"1" : u"0", name);
    }
    FillRows(rows);
}

void CSemanticDomainNamesDlg::FillExportFieldList()
{
    PickerRows rows = PickerUntickedRows({u"Stem", u"Gloss", u"Comment", u"Sample Sentences", u"Audio File Text",
        u"Features", u"Semantic Domains"});
    // Stem, Gloss and Comment start out ticked. The loop relies on their being the first three
    // rows.
    for (int i = 0; i < 3; ++i)
        rows[i].first = u"1";
    // Forms are numbered from 1. Those without a name are skipped, so a row's position does not
    // give the form's number.
    const int count = Document->GetLexicalFormCount(Category, CString());
    for (int n = 1; n <= count; ++n) {
        const CString name = Document->GetLexicalFormName(Category, n, CString());
        if (!name.IsEmpty())
            rows.emplace_back(u"0", name);
    }
    FillRows(rows);
}

void CSemanticDomainNamesDlg::FillVerbFeatureList()
{
    CString rest = Document->GetIncludedFeatures(Mode == 11 ? 2 : 0, Document->CurrentLanguage);
    CString groups[3];
    // The text holds one run of digits for each group, parted by "^", in the order of the
    // categories below. "101^01^1" gives "101" for verbs, "01" for verb phrases and "1" for
    // clauses.
    int caret = rest.Find(u'^');
    groups[0] = caret >= 0 ? rest.Left(caret) : rest;
    rest = caret >= 0 ? rest.Mid(caret + 1) : CString();
    caret = rest.Find(u'^');
    if (caret >= 0) {
        groups[1] = rest.Left(caret);
        rest = rest.Mid(caret + 1);
    }
    groups[2] = rest;

    static const int categories[] = {2, 102, 105};
    static const char16_t* const leads[] = {u"Verb - ", u"Verb Phrase - ", u"Clause - "};
    PickerRows rows;
    std::vector<long> shrunk;
    // The row to hide in mode 11 is recognised by its full label, so the label is built here the
    // same way as in the loop.
    const CString hiddenClauseRow =
        Mode == 11 ? CString(u"Clause - ") + Document->GetFeatureName(105, 9, FALSE, CString()) : CString();
    for (int g = 0; g < 3; ++g) {
        const int count = Document->GetFeatureCount(categories[g], FALSE, CString());
        for (int f = 1; f <= count; ++f) {
            // Features count from 1 but the digits from 0, hence f - 1. A run shorter than the
            // feature count leaves the remaining features unticked: "10" with three features gives
            // 1, 0, 0.
            const CString digit = f - 1 < groups[g].GetLength() && groups[g][f - 1] == u'1' ? u"1" : u"0";
            const CString label = CString(leads[g]) + Document->GetFeatureName(categories[g], f, FALSE, CString());
            // These rows are kept and only made very low. Leaving them out would shift the rows
            // after them against the feature order.
            if (label.Find(u" - Spare ") >= 0 || (Mode == 11 && g == 2 && label == hiddenClauseRow))
                shrunk.push_back(static_cast<long>(rows.size()));
            rows.emplace_back(digit, label);
        }
    }
    // The rows have to be in the grid before their heights can be set, so the row numbers are
    // collected first and used afterwards.
    FillRows(rows);
    for (long row : shrunk)
        m_grid.GetRows().GetItem(row).SetHeight(1);
}

void CSemanticDomainNamesDlg::FillCollapsingValueList()
{
    // The values are looked up by feature name, so the index is turned into a name first.
    const CString feature = Document->GetFeatureName(Category, FeatureIndex, FALSE, CString());
    FillRows(PickerUntickedRows(PickerValueNames(Document->LookupFeatureValues(Category, feature, FALSE, CString()))));
}

void CSemanticDomainNamesDlg::FillSourceFeatureValueList()
{
    FillRows(PickerUntickedRows(PickerValueNames(Document->GetSourceFeatureValues(Category))));
}

// The category comes from the caller and may differ from the dialog's own Category, which the
// other value lists use.
void CSemanticDomainNamesDlg::FillNamedFeatureValueList(int category, const CString& featureName)
{
    FillRows(PickerUntickedRows(PickerValueNames(Document->LookupFeatureValues(category, featureName, FALSE, CString()))));
}

void CSemanticDomainNamesDlg::FillTableList(const CString& names) { FillRows(PickerUntickedRows(PickerBarItems(names))); }

void CSemanticDomainNamesDlg::FillTargetFeatureList()
{
    std::vector<CString> names;
    // The TRUE passed here must match the one in the name lookup, so that count and names refer to
    // the same features. No name is skipped, so row f - 1 is feature f.
    const int count = Document->GetFeatureCount(Category, TRUE, CString());
    for (int f = 1; f <= count; ++f)
        names.push_back(Document->GetFeatureName(Category, f, TRUE, CString()));
    FillRows(PickerUntickedRows(names));
}

void CSemanticDomainNamesDlg::FillGrammarOptionList()
{
    FillRows(PickerUntickedRows({u"Coordinate NPs are separated by commas", u"Questions are marked with a '?'",
        u"Subjects of Imperatives are marked as PRO", u"Descriptive Relative Clauses begin and end with commas",
        u"Quotation Marks are used for direct quotes"}));
}

void CSemanticDomainNamesDlg::FillLexicalFormList()
{
    std::vector<CString> names;
    const int count = Document->GetLexicalFormCount(Category, CString());
    for (int n = 1; n <= count; ++n) {
        // Nameless forms leave no blank row, so later rows move up and no longer match the form
        // numbers.
        const CString name = Document->GetLexicalFormName(Category, n, CString());
        if (!name.IsEmpty())
            names.push_back(name);
    }
    FillRows(PickerUntickedRows(names));
}

// In this mode Selection supplies the entries themselves, not the ticks, so every row starts
// unticked.
void CSemanticDomainNamesDlg::FillVerbFormList() { FillRows(PickerUntickedRows(PickerBarItems(Selection))); }

void CSemanticDomainNamesDlg::FillResidueTopicList()
{
    // Ticks are taken from the grid by name before it is refilled, so they outlast adding a topic.
    // A renamed topic is looked up under its new name.
    std::set<CString> keepTicked;
    for (const CString& text : TickedTexts())
        keepTicked.insert(text);
    PickerRows rows;
    const int count = Document->CountResidueTopics();
    for (int n = 1; n <= count; ++n) {
        const CString name = Document->GetResidueTopicAt(n);
        rows.emplace_back(keepTicked.count(name) ? u"1" : u"0", name);
    }
    FillRows(rows);
}

void CSemanticDomainNamesDlg::FillFormGroupList()
{
    PickerRows rows;
    const int count = Document->GetLexicalFormGroupCount(Category, CString());
    for (int n = 1; n <= count; ++n) {
        const CString name = Document->GetLexicalFormGroupNames(Category, n, CString());
        // The tick comes from comparing Selection as a whole with the group's text, not from the
        // rows shown before. The test for an empty name keeps nameless groups unticked when
        // Selection is empty too.
        rows.emplace_back(!name.IsEmpty() && name == Selection ? u"1" : u"0", name);
    }
    FillRows(rows);
}

void CSemanticDomainNamesDlg::FillImportCategoryList()
{
    std::vector<CString> entries;
    // ItemList holds one entry per line. Empty lines are dropped, so a line break at the end does
    // not produce a blank row.
    for (const CString& entry : SplitAt(ItemList, u"\r\n"))
        if (!entry.IsEmpty())
            entries.push_back(entry);
    FillRows(PickerUntickedRows(entries));
}
