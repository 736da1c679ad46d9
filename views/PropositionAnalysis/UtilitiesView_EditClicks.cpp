// A click on a token of the upper grid does the edit of the mode the
// structure-editing buttons chose; Ctrl marks a range for deleting, moving
// and copying. The verse changes in memory only until it is saved.
#include "document/QM1Doc.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

BOOL ControlKeyDown() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

}  // namespace

void CUtilitiesView::RefreshEditedVerse()
{
    ClearTraceWordColors();
    LayOutVerse(WordCount);
    ResetVerseGridRows();
}

void CUtilitiesView::StartAnalysisInEmptyVerse()
{
    // Whatever the verse held, it becomes one empty proposition.
    RemoveWords(0, WordCount);
    const TokenEntries tokens[] = {
        {u"{", u"C-IDp00NNNNNNNNNNNNN.............", CString(),
         u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {", CString(), CString()},
        {u".", u"period", u".", u"~\\wd ~\\tg .-~\\lu .", CString(), CString()},
        {u"}", CString(), CString(), u"~\\wd ~\\tg ~\\lu }", CString(), CString()},
    };
    for (const TokenEntries& token : tokens)
        InsertTokenAt(WordCount, token, CString());
    RefreshEditedVerse();
    VerseEdited = TRUE;
}

BOOL CUtilitiesView::MarkRangeWithControl(int clicked)
{
    if (SelectionStart == -1) {
        SelectionStart = clicked;
        return FALSE;
    }
    if (clicked < SelectionStart) {
        SelectionEnd = SelectionStart;
        SelectionStart = clicked;
    } else {
        SelectionEnd = clicked;
    }
    if (EditMode == 1 || EditMode == 22) {
        for (int i = SelectionStart; i <= SelectionEnd; ++i)
            SetTraceWordColor(i, 2, TRUE);
        ResetVerseGridRows();
    }
    return TRUE;
}

void CUtilitiesView::OnClickUpperGrid(short, long, long, long, long*)
{
    if (UpperInfoPopupShown) {
        UpperInfoPopup.ShowWindow(SW_HIDE);
        UpperInfoPopupShown = FALSE;
        RepaintNow(UpperGrid);
    }
    ClearTraceWordColors();
    int clicked = UpperHoverWord;
    if (clicked < 0 && EditMode == 4) {
        StartAnalysisInEmptyVerse();
        return;
    }
    if (clicked < 0 && EditMode == 23)
        clicked = 0;
    // A structure being inserted may reach the verse's end.
    if (clicked < 0 || clicked > WordCount)
        return;
    SetTraceWordColor(clicked, 2, FALSE);
    LastClickedWord = clicked;
    ResetVerseGridRows();

    const BOOL control = ControlKeyDown();
    if (clicked == WordCount && (EditMode == 1 || EditMode == 2 || EditMode == 22))
        return;
    switch (EditMode) {
    case 1: {
        int start = clicked, end = clicked;
        if (control) {
            if (!MarkRangeWithControl(clicked))
                return;
            start = SelectionStart;
            end = SelectionEnd;
        }
        const CString question = start == end ? u"Confirm deleting this word." : u"Confirm deleting these words.";
        if (AfxMessageBox(question, MB_OKCANCEL) == IDOK) {
            RemoveWords(start, end - start + 1);
            VerseEdited = TRUE;
        }
        RefreshEditedVerse();
        SelectionStart = SelectionEnd = -1;
        break;
    }
    case 2:
        if (control) {
            if (!MarkRangeWithControl(clicked))
                return;
            TakeWords(SelectionStart, SelectionEnd);
        } else {
            TakeWords(clicked, clicked);
        }
        RefreshEditedVerse();
        EditMode = 3;
        break;
    case 3:
        UpperHoverWord += InsertClipboardAt(clicked);
        RefreshEditedVerse();
        EditMode = 2;
        SelectionStart = SelectionEnd = -1;
        break;
    case 22:
        if (control) {
            if (!MarkRangeWithControl(clicked))
                return;
            CopyWordsToClipboard(SelectionStart, SelectionEnd);
        } else {
            CopyWordsToClipboard(clicked, clicked);
        }
        ResetButtonStates();
        PasteButton.SetState(TRUE);
        EditMode = 23;
        break;
    case 23:
        if (PasteClipboardAt(clicked) > 0)
            VerseEdited = TRUE;
        RefreshEditedVerse();
        ResetButtonStates();
        PasteButton.SetState(TRUE);
        SelectionStart = SelectionEnd = -1;
        break;
    case 26:
        RemoveRepeatedWordAt(clicked);
        break;
    default:
        if (EditMode >= 4 && EditMode <= 15) {
            // Laid out while the mode is still the opening one, so that the
            // bracket not closed yet is not reported.
            const int next = BracketWords(EditMode, clicked);
            RefreshEditedVerse();
            // A closing click inserts after the token: the insertion place
            // moves past what it put in.
            if (next != EditMode && EditMode % 2 == 1)
                UpperHoverWord += EditMode == 5 ? 2 : 1;
            EditMode = next;
        } else {
            EditWordAt(clicked);
        }
        break;
    }
}

void CUtilitiesView::SelectEditMode(CButton& button, int mode, BOOL forgetRange)
{
    // Tokens taken by Move Words and not put back yet would be lost outside
    // the verse: they go back where they came from.
    if (EditMode == 3)
        PutBackTakenWords();
    ResetButtonStates();
    button.SetState(TRUE);
    EditMode = mode;
    ClearTraceWordColors();
    LayOutVerse(WordCount);
    ResetVerseGridRows();
    if (forgetRange)
        SelectionStart = SelectionEnd = -1;
}

void CUtilitiesView::OnDeleteWords() { SelectEditMode(DeleteWordsButton, 1, TRUE); }
void CUtilitiesView::OnMoveWords() { SelectEditMode(MoveWordsButton, 2, TRUE); }
void CUtilitiesView::OnProposition() { SelectEditMode(PropositionButton, 4, FALSE); }
void CUtilitiesView::OnNP() { SelectEditMode(NPButton, 6, FALSE); }
void CUtilitiesView::OnVP() { SelectEditMode(VPButton, 8, FALSE); }
void CUtilitiesView::OnAdjP() { SelectEditMode(AdjPButton, 10, FALSE); }
void CUtilitiesView::OnAdvP() { SelectEditMode(AdvPButton, 12, FALSE); }
void CUtilitiesView::OnSubordinateProp() { SelectEditMode(SubordinatePropButton, 14, FALSE); }
void CUtilitiesView::OnCopy() { SelectEditMode(CopyButton, 22, TRUE); }
void CUtilitiesView::OnPaste() { SelectEditMode(PasteButton, 23, FALSE); }
