// The grid's columns for each mode, the rows of a category (all at once
// below 25 entries, else row by row as they scroll into view) and the two
// look-ups of the entry on a row.
#include "views/Lexicon/TargetView.h"
#include "views/Lexicon/TargetViewColours.h"

#include "document/QM1Doc.h"
#include "docshared/Utilities.h"
#include "views/Lexicon/TargetViewIds.h"

namespace {

using TargetViewColours::kWhite;

// A column the layout sets up: heading, width and the fixed properties.
void SetColumn(CDatatblColumn column, const CString& heading, int width, short textLimit, long prop13)
{
    column.SetHeading(heading);
    column.SetWidth(static_cast<float>(width));
    column.SetProp20(1);
    column.SetProp6(135);
    column.SetProp7(textLimit);
    column.SetProp13(prop13);
    // HideColumn sets this same property to TRUE, so setting up a column again also undoes its
    // hiding.
    column.SetProp15(FALSE);
}

// A column the view does not show: marked hidden, and no room given to it.
void HideColumn(CDatatblColumn column)
{
    // For a column that also goes through SetColumn this has to come second, or the mark and the
    // zero width would be overwritten.
    column.SetProp15(TRUE);
    column.SetWidth(0.0f);
}

// The value name of a code in a FeatureValues text ("name/code|..."): the
// text between the "|" before the pair and its "/"; empty when the code has
// no pair after the first character.
CString ValueNameOfCode(const CString& values, TCHAR code)
{
    // In "red/a|blue/b|" the code b is looked for as "/b|" and found at 10; the last bar before it
    // is at 5, so the name is the four characters from 6, "blue". For the first pair no bar is
    // found, and -1 + 1 starts the name at 0.
    CString pair = u"/";
    pair += code;
    pair += u"|";
    const int at = values.Find(pair, 1);
    if (at < 0)
        return CString();
    const int start = values.Left(at).ReverseFind(u'|') + 1;
    return values.Mid(start, at - start);
}

}  // namespace

// Cuts the grid back to the two columns that all modes share, then adds those of the current mode.
// m_settingUpColumns is TRUE for as long as columns change and must be cleared on both ways out.
// Categories from 9 on are morpheme lists with one visible column.
void CTargetView::SetupColumns(int category)
{
    CDatatblColumns columns = m_grid.GetColumns();
    if (category >= 9) {
        m_settingUpColumns = TRUE;
        columns.SetCount(2);
        columns.GetItem(0).SetWidth(static_cast<float>(m_pDoc->GetColumnWidth(category, 2, u"Stems")));
        // No room and no heading for the glosses a morpheme list does not have.
        HideColumn(columns.GetItem(1));
        columns.GetItem(1).SetHeading(CString());
        m_settingUpColumns = FALSE;
        return;
    }
    m_pDoc->ShowWaitCursor();
    m_settingUpColumns = TRUE;
    // Widths are stored apart for cells with tags (4) and without (2); OnSelchangeFormGroup reads
    // them by the same two numbers.
    const int v = m_showTags ? 4 : 2;
    // One character per category, the first for category 1; a category past the end of the text
    // has no citation forms.
    const bool citation = category - 1 < m_citationFlags.GetLength() && m_citationFlags[category - 1] == u'1';
    const CString firstHeading = citation ? u"Citation Forms" : u"Stems";
    // The Forms and Features loops add one column at a time and address it by number, so they rely
    // on starting from exactly two.
    columns.SetCount(2);
    SetColumn(columns.GetItem(0), firstHeading, m_pDoc->GetColumnWidth(category, v, firstHeading), 500, 2);
    SetColumn(columns.GetItem(1), u"Glosses", m_pDoc->GetColumnWidth(category, 1, u"Glosses"), 500, 2);
    columns.GetItem(0).SetProp21(m_rightToLeft ? 2 : 0);

    switch (m_mode) {
    case ModeStems: {
        columns.SetCount(6);
        CDatatblColumn related = columns.GetItem(2);
        if (m_showRelatedStems) {
            const CString setting = m_pDoc->GetStringProperty(15);
            const int bar = setting.Find(u'|');
            // The language name is the text from the third character up to the bar: "xxAbc|" gives
            // "Abc". With no bar, or one before the fourth character, the name is empty.
            const CString language = bar > 2 ? setting.Mid(2, bar - 2) : CString();
            SetColumn(related, language + u" Stems", GetRelatedStemsColumnWidth(category), 500, 2);
            if (auto font = m_pDoc->CreateTargetOleFont())
                related.SetFont(*font);
        } else {
            // The column is hidden, not left out, so Comments, Audio Files and Sample Sentences
            // remain columns 3, 4 and 5, the numbers that drawing and BuildRowValue go by.
            SetColumn(related, CString(), 150, 500, 2);
            HideColumn(related);
        }
        SetColumn(columns.GetItem(3), u"Comments", m_pDoc->GetColumnWidth(category, 1, u"Comments"), 500, 2);
        SetColumn(columns.GetItem(4), u"Audio Files", m_pDoc->GetColumnWidth(category, 1, u"Audio Files"), 500, 2);
        if (!m_showAudioColumn)
            HideColumn(columns.GetItem(4));
        SetColumn(columns.GetItem(5), u"Sample Sentences", m_pDoc->GetColumnWidth(category, 1, u"Sample Sentences"),
            500, 2);
        // On the first visit Comments and Sample Sentences share the rest of the screen.
        if (!m_showAudioColumn && m_pDoc->GetColumnWidth(category, 1, u"Comments") == 150 &&
            m_pDoc->GetColumnWidth(category, 1, u"Sample Sentences") == 150) {
            int width = 0, height = 0;
            m_pDoc->GetMonitorSize(width, height);
            // On a screen 1920 wide with stems at 200 and glosses at 300, 1340 is left and each of
            // the two columns gets 670.
            const int rest = width - 20 -
                (m_pDoc->GetColumnWidth(category, v, u"Stems") + m_pDoc->GetColumnWidth(category, v, u"Glosses") + 60);
            const int share = rest / 2;
            columns.GetItem(3).SetWidth(static_cast<float>(share));
            columns.GetItem(5).SetWidth(static_cast<float>(share));
            // Storing the share replaces the 150 tested above, so a later setup uses the stored
            // widths.
            m_pDoc->SetColumnWidth(category, 1, u"Comments", share);
            m_pDoc->SetColumnWidth(category, 1, u"Sample Sentences", share);
        }
        break;
    }
    case ModeForms: {
        const int forms = m_pDoc->GetLexicalFormCount(category, CString());
        auto font = m_pDoc->CreateTargetOleFont();
        // Starts at form 0, which takes column 2; form n is thus always column n + 2, and field n
        // + 10 of the entry.
        for (int n = 0; n <= forms; ++n) {
            const CString name = m_pDoc->GetLexicalFormName(category, n, CString());
            columns.SetCount(columns.GetCount() + 1);
            CDatatblColumn column = columns.GetItem(n + 2);
            SetColumn(column, name, m_pDoc->GetColumnWidth(category, v, name), 100, 1);
            if (font)
                column.SetFont(*font);
        }
        if (!citation) {
            columns.GetItem(0).SetHeading(u"Stems");
            // Without citation forms the column of form 0 is squeezed to a width of 1 rather than
            // removed, which would shift every form after it.
            columns.GetItem(2).SetWidth(1.0f);
        } else {
            columns.GetItem(0).SetHeading(u"Citation Forms");
        }
        break;
    }
    case ModeFeatures: {
        const int features = m_pDoc->GetFeatureCount(category, TRUE, CString());
        // Feature f stands in column f + 1, since features count from 1 and two columns come
        // before them.
        for (int f = 1; f <= features; ++f) {
            const CString name = m_pDoc->GetFeatureName(category, f, TRUE, CString());
            columns.SetCount(columns.GetCount() + 1);
            CDatatblColumn column = columns.GetItem(f + 1);
            SetColumn(column, name, m_pDoc->GetColumnWidth(category, 3, name), 100, 2);
            column.SetChoiceList(m_pDoc->FormatTabbedFromSlashList(category, name, TRUE));
        }
        break;
    }
    case ModeSemanticDomains:
        columns.SetCount(3);
        SetColumn(columns.GetItem(2), u"Semantic Domains", m_pDoc->GetColumnWidth(category, 5, u"Semantic Domains"),
            500, 2);
        break;
    }
    m_settingUpColumns = FALSE;
    m_pDoc->ShowArrowCursor();
}

void CTargetView::ShowWordCategoryControls(BOOL words)
{
    const int show = words ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_TG_STEMS, IDC_TG_FORMS, IDC_TG_FEATURES, IDC_TG_SEMANTIC_DOMAINS, IDC_TG_VIEW_GROUP,
             IDC_TG_FUNCTION_GROUP, IDC_TG_EDIT, IDC_TG_SUBSET, IDC_TG_NEW})
        GetDlgItem(id)->ShowWindow(show);
    // The tags control is hidden whichever way the switch goes, so the flag is cleared with it;
    // otherwise tags would stay on with no control in sight to turn them off.
    GetDlgItem(IDC_TG_SHOW_TAGS)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_TG_SETUP)->ShowWindow(SW_SHOW);
    m_showTags = 0;
}

// Refills the grid for a category in a fixed order: controls, columns, feature values, form
// groups, row count, then the rows, which depend on all of these. A subset in force is kept.
void CTargetView::FillGrid(int category)
{
    m_pDoc->ShowWaitCursor();
    // m_category still holds the previous category here, so the controls change only when the
    // switch crosses between word categories and morpheme lists.
    if (m_category > 8 && category <= 8)
        ShowWordCategoryControls(TRUE);
    else if (m_category <= 8 && category > 8)
        ShowWordCategoryControls(FALSE);
    m_category = category;
    // Only the first fill sets up the columns; later calls work with the ones the grid already
    // has.
    if (m_firstFill) {
        SetupColumns(category);
        m_firstFill = FALSE;
        ResetAssignState(category);
    }
    CDatatblRows rows = m_grid.GetRows();
    // Read before RemoveAll, so that the same position can be set again once the new rows are in.
    long top = rows.GetProp19(2);
    rows.RemoveAll();

    const long columnCount = m_grid.GetColumns().GetCount();
    // Entry i holds the values of feature i + 1, shown in column i + 2. BuildRowValue turns codes
    // into names with these, so they are loaded before any row is built.
    for (long i = 0; i < columnCount - 1 && i < m_featureValues.GetSize(); ++i) {
        const CString name = category <= 8 ? m_pDoc->GetFeatureName(category, static_cast<int>(i) + 1, TRUE, CString())
                                           : CString();
        m_featureValues.SetAt(i, name.IsEmpty() ? CString() : m_pDoc->LookupFeatureValues(category, name, TRUE, CString()));
    }

    // FillFormGroupCombo sets the index back to 0, hence the copy.
    const int keptGroup = m_formGroupIndex;
    FillFormGroupCombo();
    const BOOL groups = category < 5 && m_mode == ModeForms;
    GetDlgItem(IDC_TG_DEFINE_GROUPS)->ShowWindow(groups ? SW_SHOW : SW_HIDE);
    m_comboFormGroup.ShowWindow(groups ? SW_SHOW : SW_HIDE);
    // The group shown stays over a refill, when the category has it.
    if (groups && keptGroup < m_comboFormGroup.GetCount())
        m_formGroupIndex = keptGroup;

    // For a subset m_rowCount is taken as it stands, so it must already be the number of flagged
    // entries.
    if (m_subsetActive) {
        top = 0;
    } else if (category <= 8) {
        const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(category);
        m_rowCount = lists ? lists->Count : 0;
    } else {
        m_rowCount = BuildMorphemeList();
    }

    // From the threshold on the grid is told just the number of rows; FillVirtualRow supplies the
    // contents of each one.
    if (m_rowCount >= VirtualRowThreshold) {
        m_grid.ScrollRows(m_rowCount);
    } else {
        rows.SetCount(m_rowCount);
        for (int j = 0; j < m_rowCount; ++j) {
            const int e = m_subsetActive ? EntryOfSubsetRow(j) : j;
            if (e < 0)
                continue;
            CString heading;
            // The heading is the entry's own number, so a subset showing the entry with index 11
            // in its first row has "12." there.
            heading.Format(u"%d.", e + 1);
            rows.GetItem(j).SetHeading(heading);
            rows.GetItem(j).SetValue(BuildRowValue(e, false));
            // Only typed forms are coloured, as these rows are newly made and need no colour taken
            // back.
            if (m_mode == ModeForms && !m_showTags)
                for (long k = 2; k < columnCount; ++k)
                    if (m_pDoc->GetTargetEntryField(m_category, e, static_cast<int>(k) + 8).Left(1) == u"&")
                        m_grid.GetCells().GetItem(j, k).SetBackColor(kWhite);
        }
    }
    // A position from a longer list may not exist any more: row 40 of a list that now has 20
    // becomes row 0.
    if (top >= rows.GetCount())
        top = 0;
    rows.SetProp19(2, top);
    m_categoryIndex = category - 1;
    // Has to run before OnSelchangeFormGroup, which reads the controls back with UpdateData(TRUE)
    // and would otherwise overwrite the kept group with the combo's old state.
    UpdateData(FALSE);
    if (groups && m_formGroupIndex > 0)
        OnSelchangeFormGroup();
    m_pDoc->ShowArrowCursor();
}

// Builds one value per column for entry e, which is an entry index and not a row. virtualRow
// matters in Features mode alone. Elements that are not set keep the empty state they were created
// with.
CDatatblValue CTargetView::BuildRowValue(int e, bool virtualRow)
{
    const long columnCount = m_grid.GetColumns().GetCount();
    CDatatblValue value;
    value.CreateArray(columnCount);
    const int c = m_category;
    if (c > 8) {
        value.SetElement(m_pDoc->GetTargetEntryField(c, e, 0), 0);
        return value;
    }
    CString first = m_pDoc->GetTargetEntryField(c, e, 0);
    const CString constituents = m_pDoc->GetTargetEntryField(c, e, 4);
    CString tag;
    if (!constituents.IsEmpty()) {
        const int bracket = constituents.Find(u'[');
        tag = u" " + (bracket < 0 ? constituents : constituents.Left(bracket));
    }
    // The cut to 100 characters affects only the value stored in the cell; OnGridEvent54 draws
    // glosses from the document at full length.
    const CString glosses = m_pDoc->GetTargetEntryField(c, e, 1).Left(100);
    switch (m_mode) {
    case ModeStems:
        value.SetElement(first.Left(100) + tag, 0);
        value.SetElement(glosses, 1);
        // Scrolled-in rows show the same fields as rows filled at once.
        if (m_showRelatedStems)
            value.SetElement(m_pDoc->GetTargetEntryTableField(c, e, 5).Left(100), 2);
        value.SetElement(m_pDoc->GetTargetEntryField(c, e, 2).Left(100), 3);
        // The Audio Files column names the entry's sound file; the sample
        // sentences show in their own column, without their font runs.
        if (m_showAudioColumn && columnCount > 4)
            value.SetElement(m_pDoc->GetTargetEntryTableField(c, e, 1).Left(100), 4);
        // HasSlot comes before GetAt, which needs an index inside the list.
        if (const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(c);
            columnCount > 5 && lists && lists->HasSlot(e)) {
            const CString& sentences = lists->SampleSentences.GetAt(e);
            const int runs = sentences.Find(u"~!~");
            value.SetElement((runs < 0 ? sentences : sentences.Left(runs)).Left(100), 5);
        }
        break;
    case ModeForms:
        value.SetElement(first + tag, 0);
        value.SetElement(glosses, 1);
        if (!m_showTags) {
            for (long k = 2; k < columnCount; ++k) {
                const CString form = m_pDoc->GetTargetEntryField(c, e, static_cast<int>(k) + 8);
                // As in the export, a typed form is stripped of its "&" and the others of their
                // bracketed parts.
                value.SetElement(form.Left(1) == u"&" ? form.Mid(1) : CUtilities::RemoveBracketedParts(form), k);
            }
        } else {
            // With the tags shown the cells hold the forms as stored, as a
            // cell edit leaves them, so that an edit in place starts from the
            // whole form rather than from an empty cell.
            for (long k = 2; k < columnCount; ++k)
                value.SetElement(m_pDoc->GetTargetEntryField(c, e, static_cast<int>(k) + 8), k);
        }
        break;
    case ModeFeatures: {
        value.SetElement(first + tag, 0);
        value.SetElement(glosses, 1);
        const CString features = m_pDoc->GetTargetEntryField(c, e, 3);
        for (long k = 2; k < columnCount; ++k) {
            const int position = static_cast<int>(k) - 2;
            // Each feature's code is one character. In a text of three codes, column 4 takes the
            // third and column 5 gets "-".
            const TCHAR code = position < features.GetLength() ? features[position] : u'-';
            CString name;
            if (k - 2 < m_featureValues.GetSize())
                name = ValueNameOfCode(m_featureValues.GetAt(k - 2), code);
            // A missing value is spelled out only in rows filled while scrolling; rows filled at
            // once leave the cell empty.
            if (name.IsEmpty() && virtualRow)
                name = u"*** Please select a value ***";
            value.SetElement(name, k);
        }
        break;
    }
    case ModeSemanticDomains:
        value.SetElement(first + tag, 0);
        value.SetElement(glosses, 1);
        value.SetElement(m_pDoc->GetTargetEntryField(c, e, 8), 2);
        break;
    }
    return value;
}

// Fills a single row on demand, in the same way as the loop in FillGrid. A row outside the list,
// or one with no flagged entry, is left untouched.
void CTargetView::FillVirtualRow(int row)
{
    if (row < 0 || row >= m_rowCount)
        return;
    const int e = m_subsetActive ? EntryOfSubsetRow(row) : row;
    if (e < 0)
        return;
    CDatatblRow item = m_grid.GetRows().GetItem(row);
    CString heading;
    heading.Format(u"%d.", e + 1);
    item.SetHeading(heading);
    item.SetValue(BuildRowValue(e, true));
    if (m_mode == ModeForms && !m_showTags) {
        const long columnCount = m_grid.GetColumns().GetCount();
        for (long k = 2; k < columnCount; ++k) {
            const bool typed = m_pDoc->GetTargetEntryField(m_category, e, static_cast<int>(k) + 8).Left(1) == u"&";
            // Both colours are set, unlike in FillGrid, because a row can be filled again after
            // its form has stopped being a typed one.
            m_grid.GetCells().GetItem(row, k).SetBackColor(typed ? kWhite : GridBackColour());
        }
    }
}

// Goes from row to entry through the subset when one is in force; a row without an entry gives an
// empty text.
CString CTargetView::GetRowEntryField(int category, int row, int kind)
{
    const int e = m_subsetActive ? EntryOfSubsetRow(row) : row;
    return e < 0 ? CString() : m_pDoc->GetTargetEntryField(category, e, kind);
}

int CTargetView::EntryOfSubsetRow(int row)
{
    // The (row + 1)-th flagged entry; -1 when fewer are flagged, so that no
    // row ever stands for an entry that is not in the subset.
    int seen = -1;
    // With entries 2, 5 and 9 flagged, row 1 gives 5 and row 3 gives -1. seen grows only on a
    // flagged entry, because the && stops before it on the others. Every call scans from the
    // start.
    for (int i = 0; i < SubsetCapacity; ++i)
        if (m_subsetFlags[static_cast<std::size_t>(i)] == 1 && ++seen == row)
            return i;
    return -1;
}

// n is the form's number, two less than its column.
CString CTargetView::GeneratedForm(int n, int entry)
{
    return m_pDoc->GenerateLexicalForm(m_category, n, entry, m_pDoc->GetLexicalFormName(m_category, n, CString()));
}

long CTargetView::GridBackColour() { return m_grid.GetBackColor(); }

void CTargetView::FillFormGroupCombo()
{
    m_comboFormGroup.ResetContent();
    m_comboFormGroup.AddString(u"Display All Forms");
    if (m_category >= 1 && m_category <= 8) {
        const int groups = m_pDoc->GetLexicalFormGroupCount(m_category, CString());
        // Group n lands at index n, after "Display All Forms" at 0, so OnSelchangeFormGroup can
        // use the combo's index as the group number.
        for (int n = 1; n <= groups; ++n)
            m_comboFormGroup.AddString(m_pDoc->GetLexicalFormGroupNames(m_category, n, CString()));
    }
    // Changes the member only; the combo shows it after the caller's UpdateData(FALSE).
    m_formGroupIndex = 0;
}
