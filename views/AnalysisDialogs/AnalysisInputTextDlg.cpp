/*
 * Lets the user edit one text in a rich edit control and gives it back in Text when OK is
 * accepted. OnInitDialog prepares the editor and, in modes 2 and 3, rearranges the controls around
 * a larger one; OnOK reads the control itself, checks the brackets and closes only when they
 * balance. The two ontology buttons do nothing until the caller has set Document.
 */
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"

#include <algorithm>

#include "docshared/InsertWordDlg.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

BEGIN_MESSAGE_MAP(CAnalysisInputTextDlg, CDialog)
    ON_BN_CLICKED(IDC_SHOW_ONTOLOGY, &CAnalysisInputTextDlg::OnShowOntology)
    ON_BN_CLICKED(IDC_MAP_CONCEPT, &CAnalysisInputTextDlg::OnMapConceptToTargetWord)
    ON_BN_CLICKED(IDC_CHECK_TEXT, &CAnalysisInputTextDlg::OnCheckText)
    ON_LBN_DBLCLK(IDC_CHOICES, &CAnalysisInputTextDlg::OnDblclkChoiceList)
END_MESSAGE_MAP()

CAnalysisInputTextDlg::CAnalysisInputTextDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CAnalysisInputTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, TextEdit);
    DDX_Text(pDX, IDC_TEXT, Text);
    DDV_MaxChars(pDX, Text, MaxText);
    DDX_Control(pDX, IDC_CHOICES, ChoiceList);
    DDX_LBIndex(pDX, IDC_CHOICES, SelectedItem);
}

BOOL CAnalysisInputTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    TextEdit.LimitText(MaxText);
    CHARFORMAT2 format{};
    format.cbSize = sizeof(format);
    // CFM_BOLD is in the mask while dwEffects stays zero, so the default format turns bold off.
    // The height is in twips: 210 is 10.5 points.
    format.dwMask = CFM_FACE | CFM_BOLD | CFM_SIZE;
    format.yHeight = 210;
    const CString face = u"Arial";
    // The extra element copies the terminating null as well.
    std::copy_n(face.GetString(), face.GetLength() + 1, format.szFaceName);
    TextEdit.SetDefaultCharFormat(format);
    SelectedItem = -1;
    if (Mode == 2 || Mode == 3) {
        SetWindowText(Mode == 2 ? u"Edit this concept's Argument Structure"
                                : u"Edit this concept's Exhaustive List of Occurrences");
        if (CWnd* label = GetDlgItem(IDC_SENSE_LABEL)) {
            label->SetWindowText(u"Use 'Ctrl+Enter' to enter a new line.");
            // Under the enlarged editor, left of OK, where it can be read.
            label->MoveWindow(20, 174, 230, 20);
            label->ShowWindow(SW_SHOW);
        }
        TextEdit.MoveWindow(15, 15, 710, 150);
        for (int id : {IDC_STATUS_LABEL, IDC_STATUS, IDC_SHOW_ONTOLOGY, IDC_MAP_CONCEPT})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
    }
    GotoDlgCtrl(&TextEdit);
    if (Mode == 1 && HighlightStart >= 0 && HighlightEnd >= 0)
        MarkRange(HighlightStart, HighlightEnd);
    // FALSE keeps the dialog manager from moving the focus away from the editor.
    return FALSE;
}

void CAnalysisInputTextDlg::MarkRange(int start, int end)
{
    TextEdit.SetSel(start, end);
    CHARFORMAT2 marked{};
    marked.cbSize = sizeof(marked);
    marked.dwMask = CFM_BOLD | CFM_COLOR;
    marked.dwEffects = CFE_BOLD;
    marked.crTextColor = RGB(255, 0, 0);
    TextEdit.SetSelectionCharFormat(marked);
    // Collapsing the selection leaves the red text visible instead of covered by the selection
    // highlight.
    TextEdit.SetSel(end, end);
    TextEdit.UpdateWindow();
}

void CAnalysisInputTextDlg::OnOK()
{
    TextEdit.GetText(Text, 1200);
    // Only the totals count: "[a [b]" ends at 1, so the message appears and the dialog stays open
    // with the text untouched.
    int balance = 0;
    for (int i = 0; i < Text.GetLength(); ++i)
        balance += Text[i] == u'[' ? 1 : Text[i] == u']' ? -1 : 0;
    if (balance > 0) {
        AfxMessageBox(u"There are more left brackets '[' than right brackets ']'.  Please correct this mismatch.");
        return;
    }
    if (balance < 0) {
        AfxMessageBox(u"There are more right brackets ']' than left brackets '['.  Please correct this mismatch.");
        return;
    }
    Text.Replace(u"\u2019", u"'");
    Text.Replace(u"\u201C", u"\"");
    Text.Replace(u"\u201D", u"\"");
    // The editor is given the converted text too, so that it and Text agree when the dialog
    // closes.
    TextEdit.SetSel(0, -1);
    TextEdit.Clear();
    TextEdit.SetTextEx(Text, 1200, ST_SELECTION);
    EndDialog(IDOK);
}

void CAnalysisInputTextDlg::OnShowOntology()
{
    if (!Document)
        return;
    CInsertWordDlg dialog(this);
    dialog.Document = Document;
    dialog.Mode = 1;
    dialog.DoModal();
}

void CAnalysisInputTextDlg::OnMapConceptToTargetWord()
{
    if (!Document)
        return;
    CInsertWordDlg dialog(this);
    dialog.Document = Document;
    dialog.Mode = 1;
    // Without a category from 1 to 8 and a chosen row there is no concept to label, so Mappings is
    // not opened.
    if (dialog.DoModal() != IDOK || dialog.Category < 1 || dialog.Category > 8 || dialog.ConceptIndex < 0)
        return;
    OpenerInputs in;
    in.doc = Document;
    in.category = dialog.Category;
    in.text = GetConceptLabel(dialog.Category, dialog.ConceptIndex);
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, this);
}

// The letter comes from counting equal names directly above the row, so rows of one name must
// stand together. A name with no equal above it gets A; from the 26th row on the letter stays Z.
CString CAnalysisInputTextDlg::GetConceptLabel(int category, int row)
{
    if (!Document || row < 0 || category < 1 || category > 8)
        return CString();
    const CStringArray& names = Document->SourceConceptNames[category];
    if (row >= names.GetSize())
        return CString();
    int above = 0;
    while (row - above - 1 >= 0 && names.GetAt(row - above - 1) == names.GetAt(row))
        ++above;
    return CString(static_cast<char16_t>(u'A' + std::min(above, 25))) + names.GetAt(row);
}
