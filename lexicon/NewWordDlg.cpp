/*
 * Shows a one-line prompt whose wording comes from a table keyed by Mode, and hands the typed text
 * back in Text. OnInitDialog looks the mode up, creates the rich edit at run time and loads it.
 * Text does not pass through DoDataExchange: it goes into m_entry at the start and is read back,
 * trimmed, in OnOK, so Cancel leaves the caller's Text as it was.
 */
#include "lexicon/NewWordDlg.h"

#include <algorithm>

namespace {

// A mode without a row still opens the dialog: the template's caption stays, Prompt keeps what the
// caller set and the edit starts empty.
struct NewWordMode {
    int mode;
    const char16_t* caption;
    const char16_t* prompt;
    bool showsText;
};

// The modes built so far.
const NewWordMode NewWordModes[] = {
    {58, u"Backup File Name", u"Edit the File Name: ", true},
};

const NewWordMode* FindNewWordMode(int mode)
{
    for (const NewWordMode& m : NewWordModes)
        if (m.mode == mode)
            return &m;
    return nullptr;
}

// Leading, then trailing blanks go while the text is longer than one
// character: blanks alone leave one blank.
CString TrimNewWordBlanks(CString text)
{
    while (text.GetLength() > 1 && text[0] == u' ')
        text = text.Mid(1);
    while (text.GetLength() > 1 && text[text.GetLength() - 1] == u' ')
        text = text.Left(text.GetLength() - 1);
    return text;
}

}  // namespace

CNewWordDlg::CNewWordDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CNewWordDlg, CDialog)
    ON_BN_CLICKED(IDC_IGNORE_CASE, &CNewWordDlg::OnIgnoreCaseCheck)
    ON_BN_CLICKED(IDC_WHOLE_WORDS_ONLY, &CNewWordDlg::OnFindWholeWordsOnlyCheck)
END_MESSAGE_MAP()

void CNewWordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NEW_WORD_PROMPT, Prompt);
    DDX_Check(pDX, IDC_IGNORE_CASE, IgnoreCase);
    DDX_Check(pDX, IDC_WHOLE_WORDS_ONLY, WholeWordsOnly);
}

BOOL CNewWordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const NewWordMode* mode = FindNewWordMode(Mode);
    if (mode) {
        SetWindowText(mode->caption);
        Prompt = mode->prompt;
    }
    if (CWnd* unused = GetDlgItem(IDC_NEW_WORD_UNUSED_EDIT))
        unused->MoveWindow(1, 1, 1, 1);

    const CRect area(225, 22, 575, 47);
    m_entry.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, area, this, IDC_NEW_WORD_ENTRY);
    if (mode && mode->showsText)
        m_entry.SetText(Text, 1200);

    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_CHARSET;
    format.dwEffects = 0;
    // Twips, a twentieth of a point each: 200 is 10 points.
    format.yHeight = 200;
    format.bCharSet = DEFAULT_CHARSET;
    format.bPitchAndFamily = VARIABLE_PITCH;
    const std::u16string& face = FontName.str();
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), format.szFaceName);
    m_entry.SetDefaultCharFormat(format);

    GetDlgItem(IDC_ADD_MODIFIER)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_ADD_STRUCTURE)->ShowWindow(SW_HIDE);
    // The base class ran its exchange before Prompt was taken from the table, so it has to run
    // again to show it.
    UpdateData(FALSE);
    m_entry.SetFocus();
    // FALSE keeps the focus set on m_entry; TRUE would let the dialog manager move it to the first
    // control.
    return FALSE;
}

void CNewWordDlg::OnOK()
{
    m_entry.GetText(Text, 1200);
    Text = TrimNewWordBlanks(Text);
    // "[]" counts as no modifier. Text "go" with Modifier " x " becomes "go^x".
    if (!Modifier.IsEmpty() && Modifier != u"[]")
        Text += u"^" + TrimNewWordBlanks(Modifier);
    CDialog::OnOK();
}

void CNewWordDlg::OnIgnoreCaseCheck() { UpdateData(TRUE); }

void CNewWordDlg::OnFindWholeWordsOnlyCheck() { UpdateData(TRUE); }
