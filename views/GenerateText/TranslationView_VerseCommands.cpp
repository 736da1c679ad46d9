// The Generate Text view: the context menus of the target and saved target
// grids and the commands on one verse of the list (residue marks, comments,
// problem texts, editing and erasing texts, appending a verse to a text file,
// regenerating it, showing it elsewhere), with the target grid's
// double-click, cell change and Delete key.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/GenerateText/VerseGrammarCommands.h"
#include "views/GenerateText/GenerateTextIds.h"

namespace {

// Ends each line of a record in the text file, and is also written alone ahead of a record to
// leave an empty line in a file that already exists.
const CString RecordLineEnd = u"\r\n";
// The Windows virtual key code of Delete (VK_DELETE).
constexpr short DeleteKey = 46;

// The verse sentence dialog on the view's current entry, for its audience.
void SetUpForEntry(CTLSentenceDlg& dialog, SentenceDlgMode mode, const CTranslationView& view)
{
    // Copies the view's current entry into the dialog, so SelectDifferenceEntry must have
    // succeeded first; otherwise the dialog would work on whichever verse was current before. The
    // dialog's Text is not touched: OnEditNewText fills it itself.
    dialog.Mode = mode;
    dialog.Book = view.CurrentBook;
    dialog.Chapter = view.CurrentChapter;
    dialog.Verse = view.CurrentVerse;
    dialog.TextType = static_cast<::SourceTextType>(view.SourceTextType);
    dialog.Audience = view.EntryAudience;
    dialog.Document = view.Document;
}

}  // namespace

// The mouse-down handlers set both selected rows to -1 before they set one, and the row that is 0
// or higher picks the menu here. The selection stays set when the menu closes, because the chosen
// command reads its row from it.
void CTranslationView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (SelectedTargetRow >= 0) {
        // The last grid row is a spare one without a verse: with 10 rows, 0 to 8 get a menu and 9
        // gets none.
        if (SelectedTargetRow >= TargetGrid.GetRows().GetCount() - 1 ||
            !menu.LoadMenu(IDR_TRANSLATION_TARGET_MENU))
            return;
        CMenu* popup = menu.GetSubMenu(0);
        if (!popup)
            return;
        // ShowDevelopmentView may be unset. The item is greyed then, and OnShowInDevelopmentView
        // tests it again before calling it.
        if (!ShowDevelopmentView)
            popup->EnableMenuItem(ID_SHOW_IN_DEVELOPMENT_VIEW, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
        // WM_CONTEXTMENU delivers the point in screen coordinates, which is what TrackPopupMenu
        // expects, so it is passed on unconverted.
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    } else if (SelectedSavedRow >= 0) {
        if (SelectedSavedRow >= SavedTargetGrid.GetRows().GetCount() - 1 ||
            !menu.LoadMenu(IDR_TRANSLATION_SAVED_MENU))
            return;
        CMenu* popup = menu.GetSubMenu(0);
        if (!popup)
            return;
        // "Display the Translation from the Word Document" needs the document.
        if (Document->GetStringProperty(2).IsEmpty())
            popup->EnableMenuItem(3, MF_BYPOSITION | MF_DISABLED | MF_GRAYED);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
}

void CTranslationView::OnDblClickGrid1246(short, long row, long, long, long*)
{
    // The mode and the list are tested before SelectDifferenceEntry, so a double-click outside
    // compare mode leaves the view's current verse as it was.
    if (OutputMode != 1 || DifferenceEntries.IsEmpty() || !SelectDifferenceEntry(row))
        return;
    CString question;
    question.Format(u"Do you want to save this verse? %s",
        CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document)
            .GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    ReplaceSavedTextOfRow(row);
}

void CTranslationView::OnCellEditedGrid1246(short, long row, long, long, long*)
{
    // Cleared before anything else, so that a row without a usable entry leaves -1, which the
    // Delete key handler refuses.
    SelectedListRow = -1;
    if (OutputMode != 1 || DifferenceEntries.IsEmpty())
        return;
    if (SelectDifferenceEntry(row))
        SelectedListRow = row;
}

void CTranslationView::OnKeyDownGrid1246(short* keyCode, short)
{
    if (OutputMode != 1 || DifferenceEntries.IsEmpty() || !keyCode || *keyCode != DeleteKey || SelectedListRow < 0)
        return;
    // The entry is selected again because other commands may have moved the current verse since
    // the cell change; PopNextReference, for one, overwrites it. Without this the question could
    // name another verse than the row's.
    if (!SelectDifferenceEntry(SelectedListRow))
        return;
    const CString reference =
        CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
    CString question;
    question.Format(u"Do you want to remove this verse from the list of verses with differences? %s",
        reference.GetString());
    // SelectedListRow stays: a further Delete takes the row that moves up.
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        RemoveDifferenceEntry(reference);
}

// Stores the verse's new text as its residue mark, with the picked topics behind "~@~". The picker
// comes first, so Cancel leaves both the row selection and the current verse alone.
void CTranslationView::OnMarkAsResidue()
{
    CSemanticDomainNamesDlg picker(this);
    picker.Mode = 22;
    picker.Document = Document;
    if (picker.DoModal() != IDOK)
        return;
    const CString topics = picker.Selection;
    const int r = SelectedTargetRow;
    if (!SelectDifferenceEntry(r))
        return;
    CQM1Doc& doc = *Document;
    CurrentRow = r;
    NewTargetText = doc.TranslationVerses.GetAt(r);
    // Drops the reference before the first tilde, then the part from "~!~" on. "Ref~some
    // text~!~xyz" becomes "some text", and with topics "A" the mark is "some text~@~A". Without a
    // tilde Find gives -1, so Mid starts at 0 and keeps the whole text. ComparedText relies on the
    // same separators.
    CString mark = NewTargetText.Mid(NewTargetText.Find(u'~') + 1);
    const int structure = mark.Find(u"~!~");
    if (structure >= 0)
        mark = mark.Left(structure);
    if (!topics.IsEmpty())
        mark += u"~@~" + topics;
    doc.SaveTargetVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, EntryAudience, mark, TRUE);
    // The list in memory gets the same mark as the store, and must have it before the redraw.
    doc.TranslationResidueVerses.SetAt(r, mark);
    RedrawTargetGrid();
    SelectedTargetRow = -1;
}

void CTranslationView::OnClearResidueMark()
{
    const int r = SelectedTargetRow;
    if (!SelectDifferenceEntry(r))
        return;
    CQM1Doc& doc = *Document;
    CurrentRow = r;
    // An empty text saved with the same final TRUE as in OnMarkAsResidue replaces the mark;
    // OnEditSavedText passes FALSE there for the saved translation itself.
    doc.SaveTargetVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, EntryAudience, CString(), TRUE);
    doc.TranslationResidueVerses.SetAt(r, CString());
    RedrawTargetGrid();
    SelectedTargetRow = -1;
}

void CTranslationView::OnAddComment()
{
    // The hover window may be showing this verse's notes, which are about to change, so it is
    // hidden before the editing starts.
    if (HoverShown)
        HideHover();
    if (!SelectDifferenceEntry(SelectedTargetRow))
        return;
    CVerseGrammarCommands::EditVerseComment(this, *Document, SourceTextType, CurrentBook, CurrentChapter, CurrentVerse);
    SelectedTargetRow = -1;
}

void CTranslationView::OnClearComment()
{
    if (HoverShown)
        HideHover();
    if (AfxMessageBox(u"Are you sure that you want to clear the comment for this verse?", MB_YESNO) != IDYES)
        return;
    if (!SelectDifferenceEntry(SelectedTargetRow))
        return;
    // SaveVerseNote gets no text type as an argument, so the document is set to the entry's type
    // first. The document keeps that type afterwards, unlike in the hover code, which puts the
    // former one back. The empty text and fonts clear the note.
    Document->CurrentSourceTextType = SourceTextType;
    Document->SaveVerseNote(CurrentBook, CurrentChapter, CurrentVerse, TRUE, CString(), CString());
}

void CTranslationView::AppendProblemTextPassage(CString& list)
{
    CVerseGrammarCommands::AppendProblemText(list, SourceTextType, CurrentBook, CurrentChapter, CurrentVerse,
                                             EntryAudience);
}

void CTranslationView::OnAddToProblemTexts()
{
    // Selecting the entry can change the view's text type, so it is noted here and put back once
    // the passage has been added.
    const int typeBefore = SourceTextType;
    if (!SelectDifferenceEntry(SelectedTargetRow))
        return;
    CString list = Document->GetPassageList(2);
    AppendProblemTextPassage(list);
    Document->SetPassageList(list, 2);
    SourceTextType = typeBefore;
    SelectedTargetRow = -1;
}

// PopNextReference cuts the first entry off the list and makes it the view's current verse, so
// this loop moves the current verse along with it. The problem list is built in a local copy and
// stored once at the end.
void CTranslationView::OnAddAllToProblemTexts()
{
    CString list = Document->GetPassageList(2);
    for (CString rest = DifferenceEntries; !rest.IsEmpty();) {
        rest = PopNextReference(rest);
        // An entry of "-1" leaves CurrentBook at 0. With "0:1:2:3:1,-1," the first round adds book
        // 1, chapter 2, verse 3 and the second adds nothing.
        if (CurrentBook != 0)
            AppendProblemTextPassage(list);
    }
    Document->SetPassageList(list, 2);
    SelectedTargetRow = -1;
}

void CTranslationView::OnClearProblemTexts()
{
    Document->SetPassageList(CString(), 2);
    SelectedTargetRow = -1;
}

void CTranslationView::OnReplaceProblemTexts()
{
    // The order matters: OnAddAllToProblemTexts reads the stored list and appends to it, so the
    // list must be emptied first. The other way round, the new passages would be erased too.
    OnClearProblemTexts();
    OnAddAllToProblemTexts();
    SelectedTargetRow = -1;
}

void CTranslationView::OnEraseSavedText()
{
    if (AfxMessageBox(u"Are you sure you want to erase the saved target text for this verse?", MB_YESNO) != IDYES)
        return;
    const int r = SelectedSavedRow;
    if (!SelectDifferenceEntry(r))
        return;
    CQM1Doc& doc = *Document;
    // The stored text is erased first; if that fails, the lists in memory and the grids stay
    // unchanged.
    if (!StoreSavedTextWithoutResidue(CString()))
        return;
    const CString old = doc.TranslationOldTargetVerses.GetAt(r);
    // Keeps the reference with its tilde: "Ref~old text" becomes "Ref~". The row itself stays, so
    // the later rows still match their difference entries. An old text without a tilde gives an
    // empty string.
    const CString reference = old.Left(old.Find(u'~') + 1);
    doc.TranslationOldTargetVerses.SetAt(r, reference);
    doc.TranslationResidueVerses.SetAt(r, reference);
    RedrawSavedTargetGrid();
    RedrawTargetGrid();
    SelectedSavedRow = -1;
}

// Shows a changed verse in both grids. The caller must have set SavedTargetText and, if the new
// text changed, updated TranslationVerses. The measuring calls take no arguments, so CurrentRow
// and the text fields have to be set before them, and with two grids the rows are aligned again
// after each measurement.
void CTranslationView::RefreshEditedRow(int row)
{
    CQM1Doc& doc = *Document;
    CurrentRow = row;
    doc.TranslationOldTargetVerses.SetAt(row, SavedTargetText);
    MeasureSavedTargetRow();
    if (GridCount == 2)
        AlignGrids(TRUE);
    RedrawSavedTargetGrid();
    NewTargetText = doc.TranslationVerses.GetAt(row);
    MeasureTargetRow();
    if (GridCount == 2)
        AlignGrids(TRUE);
    RedrawTargetGrid();
    RedrawSavedTargetGrid();
}

void CTranslationView::OnEditSavedText()
{
    const int r = SelectedSavedRow;
    if (!SelectDifferenceEntry(r))
        return;
    CQM1Doc& doc = *Document;
    CTLSentenceDlg dialog(this);
    SetUpForEntry(dialog, EditSavedVerse, *this);
    if (dialog.DoModal() != IDOK)
        return;
    doc.SaveTargetVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, EntryAudience, dialog.Text, FALSE);
    // The row is read back from the document after saving, not taken from the dialog, so it shows
    // what is now stored for the entry's audience.
    SavedTargetText = SavedRowText(TRUE, TRUE);
    RefreshEditedRow(r);
}

void CTranslationView::OnEditNewText()
{
    const int r = SelectedTargetRow;
    // The entry's own text is kept for SaveDifference2 below, which gets it along with the row and
    // the edited text.
    const CString entry = GetDifferenceEntryText(r);
    if (!SelectDifferenceEntry(r))
        return;
    CQM1Doc& doc = *Document;
    if (EntryAudience != doc.CurrentAudience)
        SwitchAudience(EntryAudience);
    CString text = doc.TranslationVerses.GetAt(r);
    // The structure part is cut before the tilde is looked for, because its mark contains tildes
    // itself. "Ref~!~xyz" thus gives the reference "Ref" and an empty text; searching for the
    // tilde first would give "!~xyz" as the text.
    const int structure = text.Find(u"~!~");
    if (structure >= 0)
        text = text.Left(structure);
    const int tilde = text.Find(u'~');
    const CString reference = tilde >= 0 ? text.Left(tilde) : text;
    text = tilde >= 0 ? text.Mid(tilde + 1) : CString();

    CTLSentenceDlg dialog(this);
    SetUpForEntry(dialog, EditNewVerse, *this);
    dialog.Text = text;
    if (dialog.DoModal() != IDOK)
        return;
    doc.TranslationVerses.SetAt(r, reference + u"~" + dialog.Text);
    // The stored list keeps the edited text; the residue list has no table rows.
    if (!ResidueListLoaded)
        doc.SaveDifference2(r, entry, dialog.Text, SourceTextType, DifferenceListKind());
    SavedTargetText = SavedRowText(TRUE, TRUE);
    RefreshEditedRow(r);
}

// Builds a row as "reference~saved text" for the current entry. With entryAudienceLine TRUE, the
// line of EntryAudience is picked out of the fetched text. With FALSE that step is left out, so
// the document must already be on the entry's audience, as it is in OnRegenerateVerse.
CString CTranslationView::SavedRowText(BOOL translatedBookName, BOOL entryAudienceLine)
{
    CQM1Doc& doc = *Document;
    CString saved;
    doc.GetSavedTargetVerse(saved, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, FALSE,
        entryAudienceLine);
    if (entryAudienceLine)
        saved = GetAudienceLine(saved, EntryAudience);
    return CReferenceUtils::FormatReferenceWithAudience(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType,
               EntryAudience, &doc, translatedBookName) +
        u"~" + saved;
}

void CTranslationView::OnRegenerateVerse()
{
    const int r = SelectedTargetRow;
    if (!SelectDifferenceEntry(r))
        return;
    CQM1Doc& doc = *Document;
    // The switch also reloads the source text settings and updates the complex concept rules for
    // the new audience, so it comes before the dialog and is skipped when the audience is already
    // right.
    if (EntryAudience != doc.CurrentAudience)
        SwitchAudience(EntryAudience);
    CRegenerationDlg dialog(this);
    dialog.Document = &doc;
    dialog.RegenerateSourceTextType = static_cast<::SourceTextType>(SourceTextType);
    dialog.RegenerateBook = CurrentBook;
    dialog.RegenerateChapter = CurrentChapter;
    dialog.RegenerateVerse = CurrentVerse;
    dialog.RegenerateAudience = EntryAudience;
    dialog.ShowSavedTextsPanel = TRUE;
    dialog.DoModal();
    // The dialog's VerseSaved decides what follows, not the value DoModal returns, so a verse
    // saved before the dialog was cancelled still counts.
    if (dialog.VerseSaved && !ResidueListLoaded) {
        // Saved as the generator gives it, the verse left the stored list.
        SelectedListRow = r;
        RemoveDifferenceEntry(
            CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &doc), FALSE);
        // The spin control's range and position depend on the number of grid rows, so it is
        // matched to the grid after a removal.
        SyncSpinWithTargetGrid();
    } else if (dialog.VerseSaved) {
        // The line of the current audience, which is the entry's own now.
        SavedTargetText = SavedRowText(FALSE, FALSE);
        RefreshEditedRow(r);
    }
    SelectedTargetRow = -1;
}

void CTranslationView::OnShowWordDocumentTranslation()
{
    if (!SelectDifferenceEntry(SelectedSavedRow))
        return;
    CTLSentenceDlg dialog(this);
    SetUpForEntry(dialog, CompareWordDocument, *this);
    dialog.DoModal();
}

void CTranslationView::OnShowInDevelopmentView()
{
    if (!SelectDifferenceEntry(SelectedTargetRow) || !ShowDevelopmentView)
        return;
    // The document gets the verse and its text type before the switch, while this view's fields
    // can still be read.
    Document->SetDevelopmentReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
    Document->CurrentSourceTextType = SourceTextType;
    // The frame replaces this view: nothing may touch it after the switch.
    ShowDevelopmentView(*this);
}

// Turns "Ref~some text" with the comment "check" into the lines "Ref some text" and "Comment:
// check". A row without a tilde counts as a reference with no text, and an empty comment adds no
// line.
CString CTranslationView::FormatVerseRecord(const CString& rowText, const CString& comment)
{
    const int tilde = rowText.Find(u'~');
    CString record = (tilde >= 0 ? rowText.Left(tilde) : rowText) + u" " + (tilde >= 0 ? rowText.Mid(tilde + 1) : CString()) +
        RecordLineEnd;
    if (!comment.IsEmpty())
        record += u"Comment: " + comment + RecordLineEnd;
    return record;
}

BOOL CTranslationView::AppendRecordToTextFile(const CString& record)
{
    // The file dialog can change the process's current directory, so it is noted here and set back
    // once a file is chosen. The chosen path is a full one and does not depend on it.
    const CString folder = AfxGetCurrentDirectory();
    // A dialog that can name a new file as well as an existing one (the
    // first record makes it); appending to one asks nothing.
    CFileDialog fileDialog(FALSE, u"txt", nullptr, OFN_HIDEREADONLY,
        u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (fileDialog.DoModal() != IDOK)
        return FALSE;
    const CString path = fileDialog.GetPathName();
    // Must be asked before opening, since opening for append creates a missing file and the answer
    // would then be yes for a new one as well.
    const BOOL exists = AfxFileExists(path);
    SetCurrentDirectory(folder);
    // The record is written whole, however long: nothing is cut.
    CTextFile file;
    if (!file.Open(path, CTextFile::modeAppend, CTextFile::encodingUtf16)) {
        AfxMessageBox(u"Unable to open the file " + path + u".");
        return FALSE;
    }
    BOOL written = TRUE;
    if (exists)
        written = file.WriteString(RecordLineEnd);
    written = written && file.WriteString(record);
    // Close stands first so that it runs even after a failed write; a failure of either gives
    // FALSE.
    return file.Close() && written;
}

void CTranslationView::AppendRowToTextFile(BOOL savedText)
{
    CNewWordDlg prompt(this);
    prompt.Mode = 44;
    prompt.Document = Document;
    prompt.FontName = u"Arial";
    // Cancel drops only the comment.
    const CString comment = prompt.DoModal() == IDOK ? prompt.Text : CString();
    // A reference to the member itself, so that clearing it below deselects the row in the grid
    // the command came from.
    int& selected = savedText ? SelectedSavedRow : SelectedTargetRow;
    const int r = selected;
    if (!SelectDifferenceEntry(r))
        return;
    if (!savedText)
        CurrentRow = r;
    const CStringArray& rows = savedText ? Document->TranslationOldTargetVerses : Document->TranslationVerses;
    const CString record = FormatVerseRecord(rows.GetAt(r), comment);
    // Cleared before the file dialog opens, so the row is deselected even if no file is chosen or
    // the writing fails.
    selected = -1;
    AppendRecordToTextFile(record);
}

void CTranslationView::OnAppendVerseToTextFile()
{
    AppendRowToTextFile(FALSE);
}

void CTranslationView::OnAppendSavedTextToTextFile()
{
    AppendRowToTextFile(TRUE);
}
