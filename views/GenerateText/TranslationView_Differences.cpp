// The Generate Text view: the list of verses with differences. In compare
// mode the verses whose new text differs from the saved one are kept in a
// differences table of the project (1,000 rows, the used ones first); the
// view shows them one per row, and the commands here accept new texts as the
// saved ones and take entries off the list. The residue list (verses whose
// residue mark is set) is shown in the same rows; it is no differences
// table, so its removals touch only the rows shown.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TextParts.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/TranslationView_Common.h"

namespace {

using TranslationViewCommon::LineEnd;

// Line `line` (from 1) of a text of CR LF-separated lines; the text after
// the last CR LF is a line too, a missing line is empty.
CString LineOf(const CString& text, int line)
{
    return CQM1Doc::GetAudienceLine(text.Right(2) == LineEnd ? text : text + LineEnd, line);
}

// The part of `text` after its first "~" (all of it when there is none).
CString AfterTilde(const CString& text)
{
    return text.Mid(text.Find(u'~') + 1);
}

void EmptyRows(CStringArray& array)
{
    for (int i = 0; i < std::min<int>(array.GetSize(), CQM1Doc::MaxPassageVerses); ++i)
        array.SetAt(i, CString());
}

// The first `count` entries of a comma-ended list.
CString FirstEntries(const CString& list, int count)
{
    int end = 0;
    for (int n = 0; n < count && end < list.GetLength(); ++n) {
        const int comma = list.Find(u',', end);
        if (comma < 0)
            return list;
        end = comma + 1;
    }
    return list.Left(end);
}

}  // namespace

int CTranslationView::DifferenceListKind()
{
    if (MultipleTexts)
        return 1;
    return ProblemTexts ? 2 : 0;
}

CString CTranslationView::GetAudienceLine(CString text, int audience)
{
    CString line = LineOf(text, audience);
    const int structure = line.Find(u"~!~");
    return structure >= 0 ? line.Left(structure) : line;
}

BOOL CTranslationView::SelectDifferenceEntry(int row)
{
    CurrentBook = 0;
    if (row < 0)
        return FALSE;
    CString rest = DifferenceEntries;
    for (int i = 0; i <= row; ++i) {
        if (rest.IsEmpty()) {
            CurrentBook = 0;
            return FALSE;
        }
        rest = PopNextReference(rest);
    }
    return CurrentBook != 0;
}

CString CTranslationView::GetDifferenceEntryText(int row)
{
    return ItemAt(DifferenceEntries, u',', row);
}

void CTranslationView::SyncSpinWithTargetGrid()
{
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TV_SPIN));
    if (!spin)
        return;
    const int rows = TargetGrid.GetRows().GetCount();
    const int top = TargetGrid.GetRows().GetProp19(2);
    spin->SetRange32(1, rows - 1);
    spin->SetPos(rows - top - 1);
}

void CTranslationView::PrepareListRows(BOOL keepNewTexts)
{
    CQM1Doc& doc = *Document;
    doc.ShowWaitCursor();
    CurrentRow = 0;
    DifferentVerseCount = 0;
    TopRow = 0;
    SingleRowRedraw = TRUE;
    // A list with no verse has no rows to scroll over: the grids keep only
    // their spare row rather than blank rows for the passage range.
    ResetGridRows(CountDifferenceEntries());
    for (CStringArray* array : {&doc.TranslationSourceVerses, &doc.TranslationOldTargetVerses,
             &doc.TranslationKJVVerses, &doc.TranslationResidueVerses})
        EmptyRows(*array);
    if (!keepNewTexts) {
        EmptyRows(doc.TranslationVerses);
        EmptyRows(doc.TranslationEnglishVerses);
    }
    for (CDatatbl* grid : {&EnglishGrid, &SourceGrid, &KjvGrid, &TargetGrid, &SavedTargetGrid})
        if (grid->GetGrid())
            grid->SetAutoRedraw(TRUE);
}

void CTranslationView::ShowMeasuredRow(CDatatbl& grid)
{
    const BOOL target = &grid == &TargetGrid;
    if (target)
        MeasureTargetRow();
    else if (&grid == &SavedTargetGrid)
        MeasureSavedTargetRow();
    else
        MeasureEnglishRow();
    if (GridCount == 2)
        AlignGrids(target);
    else if (target)
        RedrawTargetGrid();
    else if (&grid == &SavedTargetGrid)
        RedrawSavedTargetGrid();
    else
        RedrawEnglishGrid();
}

BOOL CTranslationView::ShowRowAndTakeNext(CString& rest)
{
    ShowMeasuredRow(TargetGrid);
    RedrawSavedTargetGrid();
    if (rest.IsEmpty() || CurrentRow >= CQM1Doc::MaxPassageVerses - 1)
        return FALSE;
    rest = PopNextReference(rest);
    ++CurrentRow;
    return TRUE;
}

void CTranslationView::ScrollListToTop()
{
    TopRow = 0;
    TargetGrid.GetRows().SetProp19(2, 0);
    if (ShowEnglishAudience)
        EnglishGrid.GetRows().SetProp19(2, 0);
    if (OutputMode == 1)
        SavedTargetGrid.GetRows().SetProp19(2, 0);
}

void CTranslationView::OnLoadVersesWithDifferences()
{
    const CString language = Document->CurrentProjectName();
    SetDlgItemText(IDC_TV_SAVED_LABEL, u"Saved " + language);
    SetDlgItemText(IDC_TV_TARGET_LABEL, u"New " + language);
    SetDlgItemText(IDC_TV_ENGLISH_LABEL, u"English");
    VerseListLoaded = TRUE;
    ResidueListLoaded = FALSE;
    LoadDifferenceRows(Document->GetDifferenceReferences(DifferenceListKind(), SourceTextType), FALSE);
}

void CTranslationView::OnLoadResidueVerses()
{
    VerseListLoaded = TRUE;
    const int typeBefore = SourceTextType;
    // More verses than rows: the first 1,000 are shown (and listed).
    LoadDifferenceRows(FirstEntries(Document->ScanPassageListText(), CQM1Doc::MaxPassageVerses), TRUE);
    SourceTextType = typeBefore;
}

void CTranslationView::LoadDifferenceRows(CString entries, BOOL residue)
{
    CQM1Doc& doc = *Document;
    const int kind = DifferenceListKind();
    DifferenceEntries = entries;
    CString rest = PopNextReference(entries);
    PrepareListRows(FALSE);
    // The saved grid's drawing records the rows that differ into these two
    // while the rows are filled; the list comes back whole at the end.
    DifferenceEntries.Empty();
    if (DifferencesCombo.GetSafeHwnd())
        DifferencesCombo.ResetContent();

    if (CurrentBook != 0) {
        if (residue)
            ResidueListLoaded = TRUE;
        EnableControls(FALSE);
        StopRequested = FALSE;
        for (;;) {
            const int r = CurrentRow;
            const BOOL verse = CurrentBook != 0;
            const int lineAudience = residue ? doc.CurrentAudience : EntryAudience;
            const CString reference = verse ? CReferenceUtils::FormatReferenceWithAudience(CurrentBook,
                                                  CurrentChapter, CurrentVerse, SourceTextType, EntryAudience,
                                                  &doc, TRUE) + u"~"
                                            : CString(u"~");
            if (ShowEnglishAudience) {
                CString english;
                if (verse)
                    doc.GetVerseText(english, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType,
                        u"English", TRUE, !residue);
                if (residue) {
                    EnglishVerseText = english;
                } else {
                    const int tilde = english.Find(u'~');
                    const CString lines = tilde >= 0 ? english.Mid(tilde + 1) : CString();
                    EnglishVerseText = (tilde >= 0 ? english.Left(tilde) : english) + u" (" +
                        doc.GetAudienceName(SetupAudience, u"English") + u") ~" + LineOf(lines, SetupAudience);
                }
                doc.TranslationEnglishVerses.SetAt(r, EnglishVerseText);
                ShowMeasuredRow(EnglishGrid);
            }
            const CString residueLine = verse ? doc.ReadSavedTargetVerse(SourceTextType, CurrentBook,
                                                    CurrentChapter, CurrentVerse, lineAudience, TRUE)
                                              : CString();
            if (OutputMode == 1) {
                SavedTargetText = reference + (verse ? doc.ReadSavedTargetVerse(SourceTextType, CurrentBook,
                                                           CurrentChapter, CurrentVerse, lineAudience, FALSE)
                                                     : CString());
                doc.TranslationOldTargetVerses.SetAt(r, SavedTargetText);
                ResidueVerseText = residue ? reference + residueLine : residueLine;
                doc.TranslationResidueVerses.SetAt(r, ResidueVerseText);
                ShowMeasuredRow(SavedTargetGrid);
            }
            if (residue) {
                NewTargetText = reference + residueLine;
                doc.TranslationResidueVerses.SetAt(r, NewTargetText);
            } else {
                CString text;
                NewTargetText = reference + doc.GetDifferenceVerse(text, r, kind, SourceTextType);
            }
            doc.TranslationVerses.SetAt(r, NewTargetText);
            // The combo lists the loaded verses whose new text still differs
            // from the saved one.
            if (OutputMode == 1 && verse &&
                ComparedText(NewTargetText, ResidueListLoaded) != ComparedText(SavedTargetText))
                ListDifferingVerse();
            if (!ShowRowAndTakeNext(rest))
                break;
        }
    }

    ResetAfterPassage();
    DifferenceEntries = entries;
    ScrollListToTop();
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TV_SPIN))) {
        const int rows = TargetGrid.GetRows().GetCount();
        spin->SetRange32(1, rows - 1);
        spin->SetPos(rows - 1);
    }
    RedrawTargetGrid();
    if (TargetGrid.GetSafeHwnd())
        TargetGrid.SetFocus();
    doc.ShowArrowCursor();
}

void CTranslationView::RemoveDifferenceEntry(CString referenceText, BOOL fromTable)
{
    CQM1Doc& doc = *Document;
    const int r = SelectedListRow;
    if (r < 0 || r >= CountDifferenceEntries())
        return;
    TopRow = TargetGrid.GetRows().GetProp19(2);
    if (DifferencesCombo.GetSafeHwnd())
        for (int i = 0; i < DifferencesCombo.GetCount(); ++i) {
            CString item;
            DifferencesCombo.GetLBText(i, item);
            if (item == referenceText) {
                DifferencesCombo.DeleteString(i);
                break;
            }
        }
    // The residue list's rows are no rows of a differences table.
    if (!ResidueListLoaded && fromTable)
        doc.RemoveDifference(r, DifferenceListKind(), SourceTextType);

    const CString entry = GetDifferenceEntryText(r);
    int start = 0;
    for (int i = 0; i < r; ++i)
        start = DifferenceEntries.Find(u',', start) + 1;
    DifferenceEntries = DifferenceEntries.Left(start) + DifferenceEntries.Mid(start + entry.GetLength() + 1);

    for (CStringArray* array : {&doc.TranslationVerses, &doc.TranslationOldTargetVerses,
             &doc.TranslationEnglishVerses, &doc.TranslationSourceVerses, &doc.TranslationKJVVerses,
             &doc.TranslationResidueVerses})
        for (int i = r; i + 1 < std::min<int>(array->GetSize(), CQM1Doc::MaxPassageVerses); ++i)
            array->SetAt(i, array->GetAt(i + 1));

    TargetGrid.GetRows().Remove(r);
    if (ShowEnglishAudience)
        EnglishGrid.GetRows().Remove(r);
    SavedTargetGrid.GetRows().Remove(r);
    TargetGrid.GetRows().SetProp19(2, TopRow);
    SavedTargetGrid.GetRows().SetProp19(2, TopRow);
}

void CTranslationView::RemoveSelectedReference(int row)
{
    // A verse taken off the list has been dealt with: its comment goes with
    // it. When the comment could not be cleared (the document said why) the
    // verse stays on the list.
    Document->CurrentSourceTextType = SourceTextType;
    if (!Document->SaveVerseNote(CurrentBook, CurrentChapter, CurrentVerse, TRUE, CString(), CString()))
        return;
    SelectedListRow = row;
    RemoveDifferenceEntry(
        CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document));
    SelectedTargetRow = -1;
    SyncSpinWithTargetGrid();
}

void CTranslationView::OnRemoveReference()
{
    const int r = SelectedTargetRow;
    if (SelectDifferenceEntry(r))
        RemoveSelectedReference(r);
}

BOOL CTranslationView::StoreSavedTextWithoutResidue(const CString& text)
{
    CQM1Doc& doc = *Document;
    // One change of the verse's row: a kill between the two fields would
    // leave the new text with the old text's residue mark.
    const int failures = CQM1Doc::EngineFailuresShown;
    return doc.ChangeProjectAtOnce([&]() -> BOOL {
        doc.SaveTargetVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, EntryAudience, text, FALSE);
        doc.SaveTargetVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, EntryAudience, CString(), TRUE);
        return CQM1Doc::EngineFailuresShown == failures;
    });
}

BOOL CTranslationView::ReplaceSavedTextOfRow(int row)
{
    CQM1Doc& doc = *Document;
    if (row < 0 || row >= doc.TranslationVerses.GetSize())
        return FALSE;
    CurrentRow = row;
    NewTargetText = doc.TranslationVerses.GetAt(row);
    if (!StoreSavedTextWithoutResidue(AfterTilde(NewTargetText)))
        return FALSE;
    SavedTargetText = NewTargetText;
    doc.TranslationOldTargetVerses.SetAt(row, SavedTargetText);
    SavedTargetGrid.GetRows().GetItem(row).SetHeight(TargetGrid.GetRows().GetItem(row).GetHeight());
    RedrawSavedTargetGrid();
    RedrawTargetGrid();
    return TRUE;
}

void CTranslationView::OnReplaceSavedText()
{
    if (!SelectDifferenceEntry(SelectedTargetRow))
        return;
    ReplaceSavedTextOfRow(SelectedTargetRow);
    SelectedTargetRow = -1;
}

void CTranslationView::OnReplaceSavedTextAndRemove()
{
    const int r = SelectedTargetRow;
    if (!SelectDifferenceEntry(r))
        return;
    // A new text that was not stored stays on the list.
    if (ReplaceSavedTextOfRow(r))
        RemoveSelectedReference(r);
}

void CTranslationView::OnReplaceSavedTextForAll()
{
    CQM1Doc& doc = *Document;
    CString rest = PopNextReference(DifferenceEntries);
    if (CurrentBook == 0)
        return;
    PrepareListRows(TRUE);
    EnableControls(FALSE);
    StopRequested = FALSE;
    for (;;) {
        const int r = CurrentRow;
        const BOOL verse = CurrentBook != 0;
        const CString reference =
            verse ? CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &doc) +
                    u"~"
                  : CString(u"~");
        const CString text = AfterTilde(doc.TranslationVerses.GetAt(r));
        if (verse)
            doc.SaveTargetVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, EntryAudience, text, FALSE);
        NewTargetText = reference + text;
        if (OutputMode == 1) {
            CString saved;
            if (verse)
                doc.GetSavedTargetVerse(saved, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, FALSE, TRUE);
            SavedTargetText = reference + GetAudienceLine(saved, EntryAudience);
            doc.TranslationOldTargetVerses.SetAt(r, SavedTargetText);
            ShowMeasuredRow(SavedTargetGrid);
        }
        if (!ShowRowAndTakeNext(rest))
            break;
    }
    ResetAfterPassage();
    ScrollListToTop();
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TV_SPIN)))
        spin->SetPos(0);
    doc.ShowArrowCursor();
    SelectedTargetRow = -1;
}

void CTranslationView::OnRemoveAllReferences()
{
    if (AfxMessageBox(u"Are you sure that you want to remove all of these verses from the list with differences?",
            MB_YESNO) != IDYES)
        return;
    CQM1Doc& doc = *Document;
    doc.ShowWaitCursor();
    if (ResidueListLoaded) {
        // The residue list is no differences table: only the rows shown go.
        for (int r = CountDifferenceEntries() - 1; r >= 0; --r) {
            SelectedListRow = r;
            const BOOL verse = SelectDifferenceEntry(r);
            RemoveDifferenceEntry(verse ? CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse,
                                              SourceTextType, &doc)
                                        : CString());
        }
        SelectedListRow = -1;
        SyncSpinWithTargetGrid();
    } else {
        // All rows emptied in one change: a failure leaves the list whole.
        doc.ClearDifferences(DifferenceListKind(), SourceTextType);
        if (DifferencesCombo.GetSafeHwnd())
            DifferencesCombo.ResetContent();
        OnLoadVersesWithDifferences();
    }
    doc.ShowArrowCursor();
    SelectedTargetRow = -1;
}

void CTranslationView::RemoveEntriesBySavedLine(BOOL residue)
{
    CQM1Doc& doc = *Document;
    doc.ShowWaitCursor();
    CString rest = DifferenceEntries;
    for (int i = 0; !rest.IsEmpty(); ++i) {
        rest = PopNextReference(rest);
        if (CurrentBook == 0)
            continue;
        // The line the row stands for: the entry's own audience, or on the
        // residue list the audience whose lines it shows.
        const int audience = ResidueListLoaded ? doc.CurrentAudience : EntryAudience;
        const CString line =
            doc.ReadSavedTargetVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, audience, residue);
        SelectedListRow = i;
        if (line.IsEmpty() != static_cast<bool>(residue)) {
            RemoveDifferenceEntry(
                CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &doc));
            --i;
        }
    }
    SelectedTargetRow = -1;
    doc.ShowArrowCursor();
    if (ResidueListLoaded)
        SyncSpinWithTargetGrid();
    else
        OnLoadVersesWithDifferences();
}

void CTranslationView::OnRemoveReferencesWithoutSavedText()
{
    RemoveEntriesBySavedLine(FALSE);
}

void CTranslationView::OnRemoveResidueReferences()
{
    RemoveEntriesBySavedLine(TRUE);
}
