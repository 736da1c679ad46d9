/*
 * Edits a stem's modifier by taking the stored text apart into words, tag and gloss and handing
 * the three parts back separately. OnInitDialog lays out the boxes, fills the tag list from the
 * lexicon and splits Modifier; OnOK reads the boxes and checks the parts with RefusalOf. Modifier
 * thus changes its meaning: it is the whole stored text before DoModal and the words alone after
 * OK.
 */
#include "docshared/InsertConstituentDlg.h"

#include "document/QM1Doc.h"

#include <algorithm>
#include <vector>

CInsertConstituentDlg::CInsertConstituentDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CInsertConstituentDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MODIFIER_WORDS, m_words);
    DDX_Control(pDX, IDC_MODIFIER_GLOSS, m_gloss);
    DDX_CBString(pDX, IDC_MODIFIER_TAG, Tag);
}

BOOL CInsertConstituentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The words box grows with the target font, and the tag row is placed from its height: 30
    // gives y = (30 + 95) / 2 = 62, with the label 4 lower at 66.
    const int height = Document ? Document->GetTargetEditControlHeight(CString()) : 30;
    m_words.MoveWindow(55, 15, 338, height);
    const int y = (height + 95) / 2;
    GetDlgItem(IDC_MODIFIER_TAG)->MoveWindow(55, y, 338, 25);
    GetDlgItem(IDC_MODIFIER_TAG_LABEL)->MoveWindow(25, y + 4, 25, 18);

    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_CHARSET;
    format.dwEffects = 0;
    // Rich edit heights are in twips, 20 to a point, so a size of 10 becomes 200.
    format.yHeight = (Document ? Document->GetTargetFontSize(FALSE, CString()) : 10) * 20;
    format.bCharSet = DEFAULT_CHARSET;
    format.bPitchAndFamily = VARIABLE_PITCH;
    const std::u16string& face = FontName.str();
    // A longer face name is cut so that the last place of the array is left for the terminating
    // zero.
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), format.szFaceName);
    m_words.SetDefaultCharFormat(format);

    // Hiding the gloss box does not drop the gloss: the box is still filled below and read again
    // in OnOK, so a stored gloss comes back unchanged.
    if (!ShowGloss || !Document || !Document->ShowTargetGlosses) {
        m_gloss.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_MODIFIER_GLOSS_LABEL)->ShowWindow(SW_HIDE);
    }
    FillTagList();

    // "words[tag](gloss)": the part behind the first "(" and then the part
    // behind the first "[", each without its last character.
    auto takeEnclosed = [this](char16_t open, CString& part) {
        const int at = Modifier.Find(open);
        if (at < 0)
            return false;
        part = Modifier.Mid(at + 1);
        part = part.Left(part.GetLength() - 1);
        Modifier = Modifier.Left(at);
        return true;
    };
    bool glossFound = false, tagFound = false;
    if (!Modifier.IsEmpty()) {
        // The gloss has to go first because it stands last. "very big[Deg](muy)" gives "muy" and
        // leaves "very big[Deg]"; the tag step then gives "Deg" and leaves "very big". In the
        // other order the tag would take the gloss along.
        glossFound = takeEnclosed(u'(', Gloss);
        if (glossFound)
            m_gloss.SetWindowText(Gloss);
        tagFound = takeEnclosed(u'[', Tag);
        if (tagFound) {
            m_words.SetWindowText(Modifier);
            static_cast<CComboBox*>(GetDlgItem(IDC_MODIFIER_TAG))->SelectString(-1, Tag);
            UpdateData(FALSE);
        }
    }
    if (glossFound && !tagFound)
        m_gloss.SetFocus();
    else
        m_words.SetFocus();
    // FALSE because the focus has been set here; TRUE would let the dialog move it to its first
    // control.
    return FALSE;
}

void CInsertConstituentDlg::FillTagList()
{
    auto* tags = static_cast<CComboBox*>(GetDlgItem(IDC_MODIFIER_TAG));
    tags->ResetContent();
    if (!Document)
        return;
    // A category above 10 shares the list of the one 10 below it, so 12 reads the tags of 2.
    const int category = Category > 10 ? Category - 10 : Category;
    const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(category);
    if (!lists)
        return;
    std::vector<CString> seen;
    // Bounded by both the count and the array, so that a shorter array is not read past its end.
    const int count = std::min<int>(lists->Count, static_cast<int>(lists->Constituents.GetSize()));
    for (int k = 0; k < count; ++k) {
        const CString& constituents = lists->Constituents.GetAt(k);
        const int open = constituents.Find(u'[');
        if (open < 0)
            continue;
        const int close = constituents.Find(u']', open + 1);
        // "up[Dir](x)" gives "Dir"; without a closing bracket the rest of the text is the tag.
        const CString tag = close < 0 ? constituents.Mid(open + 1) : constituents.Mid(open + 1, close - open - 1);
        if (std::find(seen.begin(), seen.end(), tag) != seen.end())
            continue;
        seen.push_back(tag);
        tags->AddString(tag);
    }
}

// The characters are tried in the order listed, not in the order typed: "a)b^" is refused for "^".
// One message names one character, so a text with several is refused again after the first is
// removed.
CString CInsertConstituentDlg::RefusalOf(const CString& text, LPCTSTR what)
{
    // These characters take the modifier apart again in the stem field
    // ("stem^words[tag](gloss)"), so no part of it may hold them.
    for (const char16_t c : {u'^', u'|', u'[', u']', u'(', u')'}) {
        if (text.Find(c) >= 0) {
            const char16_t character[2] = {c, u'\0'};
            return u"The " + CString(what) + u" can't contain \"" + CString(character) + u"\".  Please remove it.";
        }
    }
    return CString();
}

void CInsertConstituentDlg::OnOK()
{
    UpdateData(TRUE);
    m_words.GetText(Modifier, 1200);
    // Clearing the words is a valid way to end: the tag goes with them, and neither the
    // missing-tag check nor the character check applies.
    if (Modifier.IsEmpty())
        Tag.Empty();
    if (!Modifier.IsEmpty() && Tag.IsEmpty()) {
        AfxMessageBox(u"You must enter a tag.");
        return;
    }
    CString gloss;
    m_gloss.GetText(gloss, 1200);
    if (!Modifier.IsEmpty()) {
        for (const auto& [text, what] : {std::pair<CString, LPCTSTR>{Modifier, u"modifier"},
                 {Tag, u"tag"}, {gloss, u"gloss"}}) {
            const CString refusal = RefusalOf(text, what);
            if (!refusal.IsEmpty()) {
                AfxMessageBox(refusal);
                return;
            }
        }
    }
    // Set after the checks, so a refused OK leaves Gloss as it was, although Modifier and Tag
    // already hold what was typed.
    Gloss = gloss;
    EndDialog(IDOK);
}
