// What the person changes in a cell of the grid itself: glosses, a feature
// value chosen from its column's list (the entry's forms are then made
// again), and a lexical form typed or emptied in Forms mode.
#include "views/Lexicon/TargetView.h"
#include "views/Lexicon/TargetViewColours.h"

#include "document/QM1Doc.h"
#include "docshared/Utilities.h"

namespace {

using TargetViewColours::kWhite;

// The fields of a stem text from field n on, each followed by "|".
CString FieldsFrom(const CString& stemText, int n)
{
    int at = 0;
    for (int i = 0; i < n; ++i) {
        const int bar = stemText.Find(u'|', at);
        if (bar < 0)
            return CString();
        at = bar + 1;
    }
    return stemText.Mid(at);
}

}  // namespace

// Cells whose text this event does not store are not opened for typing:
// column 0 (the stem changes through its own dialog), in Stems mode every
// column but the glosses, and in Semantic Domains mode every cell (its
// glosses change through the gloss dialog only).
void CTargetView::OnGridBeforeEdit(long /*row*/, long column, long* cancel)
{
    if (column <= 0 || (column >= 2 && m_mode == ModeStems) || m_mode == ModeSemanticDomains || m_category > 8)
        *cancel = 1;
}

void CTargetView::OnGridCellChanged(long row, long column)
{
    if (column <= 0 || m_category > 8)
        return;
    CString text;
    CDatatblValue value = m_grid.GetCells().GetItem(row, column).GetValue();
    value.ToString(text);
    const int e = m_subsetActive ? EntryOfSubsetRow(static_cast<int>(row)) : static_cast<int>(row);
    if (e < 0)
        return;
    const int k = static_cast<int>(column);
    // Glosses and forms are one line each: a cell given a line break gets
    // back what the entry holds.
    if ((k == 1 || m_mode == ModeForms) &&
        !CQM1Doc::CheckTypedLine(text, k == 1 ? u"gloss" : u"form", FALSE)) {
        m_grid.GetRows().GetItem(row).SetValue(BuildRowValue(e, true));
        return;
    }
    switch (m_mode) {
    case ModeStems:
        // Only the glosses are typed in place; the other columns show
        // fields that have their own editors.
        if (k == 1)
            m_pDoc->SetTargetEntryField(m_category, e, 1, text);
        else
            m_grid.GetRows().GetItem(row).SetValue(BuildRowValue(e, true));
        break;
    case ModeForms:
        if (text.IsEmpty())
            text = u" ";
        if (k == 1)
            m_pDoc->SetTargetEntryField(m_category, e, 1, text);
        else
            ApplyFormCellChange(static_cast<int>(row), k, e, text);
        break;
    case ModeFeatures: {
        if (k == 1) {
            m_pDoc->SetTargetEntryField(m_category, e, 1, text);
            break;
        }
        m_featureEditPending = FALSE;
        CString features = m_pDoc->GetTargetEntryField(m_category, e, 3);
        while (features.GetLength() < k - 1)
            features += u"-";
        const TCHAR code = m_pDoc->GetFeatureValueCode(m_category, k - 1, text, TRUE);
        features.SetAt(k - 2, code);
        m_pDoc->SetTargetEntryField(m_category, e, 3, features);
        // The forms follow the features only once the features are stored.
        if (m_pDoc->GetTargetEntryField(m_category, e, 3) != features)
            break;
        CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
        if (!lists || !lists->HasSlot(e))
            break;
        const CString old = lists->Roots.GetAt(e);
        CString chain = m_pDoc->GetTargetEntryField(m_category, e, 0) + u"|" +
            m_pDoc->GetTargetEntryField(m_category, e, 9) + u"|";
        const int forms = m_pDoc->GetLexicalFormCount(m_category, CString());
        for (int n = 1; n <= forms; ++n) {
            // Form n is made from the fields before it, already rebuilt.
            lists->Roots.SetAt(e, chain + FieldsFrom(old, n + 1));
            const CString stored = CTargetLexicon::SegmentOf(old, n + 1);
            chain += (stored.Left(1) == u"&" ? stored : GeneratedForm(n, e)) + u"|";
        }
        lists->Roots.SetAt(e, chain);
        break;
    }
    case ModeSemanticDomains:
        break;
    }
}

void CTargetView::ApplyFormCellChange(int row, int column, int entry, CString text)
{
    CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
    if (!lists || !lists->HasSlot(entry))
        return;
    const int k = column;
    CDatatblCells cells = m_grid.GetCells();
    // A form is one field of the stem string: its separator cannot be part of it.
    if (text.Find(u'|') >= 0) {
        AfxMessageBox(u"A form cannot contain the character '|'.  Nothing was changed.");
        m_grid.GetRows().GetItem(row).SetValue(BuildRowValue(entry, true));
        return;
    }
    CString newValue;
    if (k == 2) {
        // The stem under the forms is the entry's deep form: stored first.
        m_pDoc->SetTargetEntryField(m_category, entry, 8, text == u" " ? CString() : text);
        if (m_pDoc->GetTargetEntryField(m_category, entry, 9) != (text == u" " ? CString() : text))
            return;
        newValue = text == u" " ? CString() : text;
    } else {
        if (text == u" ")
            text.Empty();
        // The project keeps the typed form (or forgets it) before memory does.
        if (!m_pDoc->SetTargetEntryTypedForm(m_category, entry, k - 2, text.IsEmpty() ? CString() : u"&" + text)) {
            m_grid.GetRows().GetItem(row).SetValue(BuildRowValue(entry, true));
            return;
        }
        if (text.IsEmpty()) {
            cells.GetItem(row, k).SetBackColor(GridBackColour());
            const CString generated = GeneratedForm(k - 2, entry);
            cells.GetItem(row, k).SetValue(m_showTags ? generated : CUtilities::RemoveBracketedParts(generated));
            newValue = generated;
        } else {
            cells.GetItem(row, k).SetBackColor(kWhite);
            newValue = u"&" + text;
        }
    }
    const CString old = lists->Roots.GetAt(entry);
    CString chain = m_pDoc->GetTargetEntryField(m_category, entry, 0) + u"|";
    if (k != 2)
        chain += m_pDoc->GetTargetEntryField(m_category, entry, 9) + u"|";
    for (int j = 3; j < k; ++j)
        chain += CTargetLexicon::SegmentOf(old, j - 1) + u"|";
    chain += newValue + u"|";
    lists->Roots.SetAt(entry, chain + FieldsFrom(old, k));
    // The forms after it are made again from the new one, but typed ones.
    const long columnCount = m_grid.GetColumns().GetCount();
    for (long j = k + 1; j < columnCount; ++j) {
        CString f = CTargetLexicon::SegmentOf(old, static_cast<int>(j) - 1);
        if (f.Left(1) != u"&") {
            f = GeneratedForm(static_cast<int>(j) - 2, entry);
            cells.GetItem(row, j).SetBackColor(GridBackColour());
        } else {
            cells.GetItem(row, j).SetBackColor(kWhite);
        }
        chain += f + u"|";
        CString shown = m_showTags ? f : CUtilities::RemoveBracketedParts(f);
        if (shown.Left(1) == u"&")
            shown = shown.Mid(1);
        cells.GetItem(row, j).SetValue(shown);
        lists->Roots.SetAt(entry, chain + FieldsFrom(old, static_cast<int>(j)));
    }
    lists->Roots.SetAt(entry, chain + FieldsFrom(old, static_cast<int>(columnCount) - 1));
}
