/*
 * Lists in a drop-down the lexicon entries that match a word, or in mode 2 a given list of
 * candidates, and keeps the category and index of the one chosen. FillMatches builds the lines
 * and, in step with them, m_matches; the selection handler looks up the chosen line there and sets
 * m_category and m_entryIndex, which the contexts search then uses. Editing the word or adding a
 * new one changes m_word or the document's lexicon and then calls FillMatches again. m_targetWord
 * decides throughout whether the target lexicon or the source concepts are searched, and in which
 * font the word is shown.
 */
#include "lexicon/TargetSyntacticCategoryDlg.h"

#include <algorithm>

#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"
#include "lexicon/NewEntryFields.h"
#include "openers/WindowOpeners.h"

namespace {

// Indexed by category minus 1, so category 3 gives " Adjective - ". Used for mode 2 lines; the
// other lines take their label from PluralName.
const char16_t* const kSingularNames[] = {u" Noun - ", u" Verb - ", u" Adjective - ", u" Adverb - ",
    u" Adposition - ", u" Conjunction - ", u" Pronoun - ", u" Particle - "};

// Leaves CFM_SIZE out of the mask, so the edit control keeps its own text height; bold is in the
// mask with no effect set, which turns it off.
CHARFORMAT2 FaceOnly(const CString& face)
{
    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_BOLD;
    format.dwEffects = 0;
    const std::u16string& text = face.str();
    // Zeroing the whole array first leaves a terminator after the copied name, which is cut to
    // LF_FACESIZE - 1 characters.
    std::fill(std::begin(format.szFaceName), std::end(format.szFaceName), TCHAR(0));
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), LF_FACESIZE - 1), format.szFaceName);
    return format;
}

// A whole number of digits only (the callers write indexes so); -1 otherwise.
int ReadIndex(const CString& text)
{
    // Nine digits at most keep the value within an int: 999999999 fits, while ten digits might
    // not. "12" gives 12; "", "-1" and "1a" give -1.
    if (text.IsEmpty() || text.GetLength() > 9)
        return -1;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
    return _wtoi(text);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTargetSyntacticCategoryDlg, CDialog)
    ON_WM_DRAWITEM()
    ON_CBN_SELCHANGE(IDC_MATCHES, &CTargetSyntacticCategoryDlg::OnSelchangeMatches)
    ON_BN_CLICKED(IDC_NEW_WORD, &CTargetSyntacticCategoryDlg::OnNewWord)
    ON_BN_CLICKED(IDC_EDIT_WORD, &CTargetSyntacticCategoryDlg::OnEditWord)
    ON_BN_CLICKED(IDC_CONTEXTS, &CTargetSyntacticCategoryDlg::OnContexts)
END_MESSAGE_MAP()

CTargetSyntacticCategoryDlg::CTargetSyntacticCategoryDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Categories run from 1 to 8; any other value, such as the -1 of a placeholder match, gives an
// empty string.
const char16_t* CTargetSyntacticCategoryDlg::PluralName(int category)
{
    static const char16_t* const kNames[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
        u"Conjunctions", u"Pronouns", u"Particles"};
    return category >= 1 && category <= 8 ? kNames[category - 1] : u"";
}

void CTargetSyntacticCategoryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_NEW_WORD, m_btnNewWord);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_MATCHES, m_comboMatches);
    // Ties m_selection to the line number in the drop-down, which is also the index into
    // m_matches.
    DDX_CBIndex(pDX, IDC_MATCHES, m_selection);
}

CString CTargetSyntacticCategoryDlg::WordFontName()
{
    return m_targetWord ? m_pDoc->GetTargetFontName(FALSE, CString()) : m_pDoc->GetSourceFontName(m_sourceTextType);
}

BOOL CTargetSyntacticCategoryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pDoc) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_category = 1;
    m_entryIndex = -1;
    m_sourceTextType = m_pDoc->CurrentSourceTextType;
    const CString face = WordFontName();
    // The fonts are made once per dialog object: a CFont that already holds a handle must not be
    // created again if the dialog is run a second time. Size 100 is in tenths of a point, so 10
    // points.
    if (!m_wordFont.GetSafeHandle()) {
        CDC* dc = m_comboMatches.GetDC();
        if (!m_arialFont.CreatePointFont(100, u"Arial", dc))
            AfxMessageBox(u"Unable to create Arial font.");
        if (!m_wordFont.CreatePointFont(100, face, dc))
            AfxMessageBox(u"Unable to create Target font.");
        m_comboMatches.ReleaseDC(dc);
    }
    // Item -1 is the closed selection field and item 0 the lines of the list; they are set
    // separately.
    m_comboMatches.SetItemHeight(-1, 20);
    m_comboMatches.SetItemHeight(0, 20);
    // Must come before FillMatches, which compares the word exactly with stems and concept names:
    // "ice_cream" is looked up as "ice cream".
    m_word.Replace(u"_", u" ");
    const BOOL found = FillMatches();
    m_selection = 0;

    m_wordEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL,
        CRect(123, 28, 335, 53), this, IDC_WORD);
    CHARFORMAT2 format = FaceOnly(face);
    m_wordEdit.SetDefaultCharFormat(format);
    m_wordEdit.SetTextEx(m_word, 1200, ST_DEFAULT);

    UpdateData(FALSE);
    auto hide = [this](int id) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    };
    if (m_targetWord)
        hide(IDC_CONTEXTS);
    if (m_mode == 2) {
        hide(IDC_NEW_WORD);
        m_wordEdit.ShowWindow(SW_HIDE);
        for (int id : {IDC_WORD_LABEL, IDC_EDIT_WORD, IDC_CONTEXTS})
            hide(id);
    }
    // FALSE tells the dialog manager that the focus is already set: with no match, MakeDefault has
    // moved it to the New Word button. TRUE lets it pick the first control.
    return found;
}

// The line's text and its match are added together, so line k of the drop-down is m_matches[k].
// The selection handler relies on this, so the drop-down has to keep lines in the order they are
// added.
void CTargetSyntacticCategoryDlg::AddLine(const CString& text, int category, int index)
{
    const int line = static_cast<int>(m_matches.size());
    const int item = m_comboMatches.AddString(text);
    m_comboMatches.SetItemData(item, static_cast<DWORD_PTR>(line));
    m_matches.push_back({category, index});
}

// The old default loses its style before the new one gets it, so that only one of the two is drawn
// as the Enter button. The focus moves as well, because a focused push button takes Enter for
// itself.
void CTargetSyntacticCategoryDlg::MakeDefault(int defaultId, int otherId)
{
    if (auto* other = static_cast<CButton*>(GetDlgItem(otherId)))
        other->SetButtonStyle(other->GetButtonStyle() & ~static_cast<UINT>(BS_DEFPUSHBUTTON));
    if (auto* button = static_cast<CButton*>(GetDlgItem(defaultId))) {
        button->SetButtonStyle((button->GetButtonStyle() & ~static_cast<UINT>(BS_TYPEMASK)) | BS_DEFPUSHBUTTON);
        GotoDlgCtrl(button);
    }
}

BOOL CTargetSyntacticCategoryDlg::FillMatches()
{
    m_comboMatches.ResetContent();
    m_matches.clear();
    // Candidates are separated by "^". Each starts with a category digit, then one character that
    // is skipped, then an index from 0: digit 3 and index 12 show as "13.  Adjective - " with the
    // name and gloss. Empty pieces and digits outside 1 to 8 are passed over, and the last piece
    // needs no closing "^".
    if (m_mode == 2) {
        int at = 0;
        while (at < m_candidates.GetLength()) {
            int caret = m_candidates.Find(u'^', at);
            if (caret < 0)
                caret = m_candidates.GetLength();
            const CString item = m_candidates.Mid(at, caret - at);
            at = caret + 1;
            const TCHAR digit = item.IsEmpty() ? TCHAR(0) : item[0];
            if (digit < u'1' || digit > u'8')
                continue;
            const int c = digit - u'0';
            const int index = ReadIndex(item.Mid(2));
            const CStringArray& names = m_pDoc->SourceConceptNames[c];
            // An index outside the category names no concept: nothing to show.
            if (index < 0 || index >= m_pDoc->GetSourceConceptCount(c) || index >= names.GetSize())
                continue;
            const CStringArray& glosses = m_pDoc->SourceConceptGlosses[c];
            CString line;
            line.Format(u"%d. ", index + 1);
            line += kSingularNames[c - 1] + names[index] + u" - " +
                (index < glosses.GetSize() ? glosses[index] : CString());
            // The match carries -1 as its category here, so choosing a line in mode 2 sets
            // m_entryIndex to the concept's index and m_category to -1.
            AddLine(line, -1, index);
        }
        m_btnOK.EnableWindow(TRUE);
        return TRUE;
    }

    for (int c = 1; c <= 8; ++c) {
        if (m_targetWord) {
            const CTargetLexicon::Category* words = m_pDoc->TargetLexicon.Get(c);
            if (!words)
                continue;
            // Lines show i + 1 for the reader, while the match keeps i, the index the lexicon
            // calls take.
            for (int i = 0; i < words->Count && words->HasSlot(i); ++i) {
                const CString stem = CTargetLexicon::StemOf(words->Roots.GetAt(i));
                if (stem != m_word)
                    continue;
                CString line;
                line.Format(u" %s %d. ", PluralName(c), i + 1);
                line += stem;
                const CString constituents = words->Constituents.GetAt(i);
                if (!constituents.IsEmpty()) {
                    // Only what stands before the first "[" is shown: "up[x]" adds " up" to the
                    // line.
                    const int bracket = constituents.Find(u'[');
                    line += u" " + (bracket < 0 ? constituents : constituents.Left(bracket));
                }
                line += u" - " + words->Glosses.GetAt(i);
                AddLine(line, c, i);
            }
        } else {
            const CStringArray& names = m_pDoc->SourceConceptNames[c];
            const CStringArray& glosses = m_pDoc->SourceConceptGlosses[c];
            // The smaller of the stored count and the array's size bounds the loop, so a count
            // ahead of the loaded names cannot read past them.
            const int count = std::min(m_pDoc->GetSourceConceptCount(c), static_cast<int>(names.GetSize()));
            for (int i = 0; i < count; ++i) {
                if (names[i] != m_word)
                    continue;
                CString line;
                line.Format(u" %s %d. ", PluralName(c), i + 1);
                line += names[i] + u" - " + (i < glosses.GetSize() ? glosses[i] : CString());
                AddLine(line, c, i);
            }
        }
    }
    BOOL found = TRUE;
    // The placeholder line gets a match of its own, {-1, -1}, to keep the list and m_matches in
    // step. Choosing it leaves m_entryIndex at -1, which OnContexts refuses. OK is disabled and
    // New Word becomes the default.
    if (m_matches.empty()) {
        m_comboMatches.AddString(u"No matches found in the lexicon.");
        m_comboMatches.SetItemData(0, static_cast<DWORD_PTR>(0));
        m_matches.push_back({-1, -1});
        m_btnOK.EnableWindow(FALSE);
        MakeDefault(IDC_NEW_WORD, IDCANCEL);
        m_entryIndex = -1;
        found = FALSE;
    } else {
        m_btnOK.EnableWindow(TRUE);
        // Selecting a line from code sends no CBN_SELCHANGE, so the first match is taken here by
        // hand.
        m_category = m_matches[0].category;
        m_entryIndex = m_matches[0].index;
    }
    m_selection = 0;
    UpdateData(FALSE);
    return found;
}

void CTargetSyntacticCategoryDlg::OnSelchangeMatches()
{
    UpdateData(TRUE);
    // m_selection is -1 when no line is selected; the category and index then stay as they were.
    if (m_selection >= 0 && m_selection < static_cast<int>(m_matches.size())) {
        const Match& match = m_matches[static_cast<std::size_t>(m_selection)];
        m_category = match.category;
        m_entryIndex = match.index;
    }
    UpdateData(FALSE);
}

void CTargetSyntacticCategoryDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT item)
{
    if (nIDCtl != IDC_MATCHES || !item) {
        CDialog::OnDrawItem(nIDCtl, item);
        return;
    }
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    CFont* previous = dc->SelectObject(&m_arialFont);
    if (item->itemAction & ODA_DRAWENTIRE) {
        const int position = static_cast<int>(item->itemID);
        // itemID is -1 when an empty drop-down is drawn, and GetItemData answers CB_ERR, also -1,
        // for a line that does not exist. Neither has text to draw.
        if (position >= 0 && static_cast<std::intptr_t>(m_comboMatches.GetItemData(position)) >= 0) {
            CString text;
            m_comboMatches.GetLBText(position, text);
            // The number in Arial, the word in its own font, the gloss in Arial.
            const int dot = text.Find(u'.');
            // " Nouns 3. casa - house" is cut into " Nouns 3.", " casa " and "- house". A line
            // without " - " has no third part.
            const CString part1 = text.Left(dot + 1);
            const CString rest = text.Mid(dot + 1);
            const int dash = rest.Find(u" - ");
            const CString part2 = dash < 0 ? rest : rest.Left(dash + 1);
            const CString part3 = dash < 0 ? CString() : rest.Mid(dash + 1);
            dc->FillSolidRect(&rect, dc->GetBkColor());
            CRect at(rect);
            at.left += 2;
            dc->DrawText(part1, &at, DT_VCENTER | DT_SINGLELINE);
            // Each width is measured while the font that drew the part is still selected;
            // measuring after the switch would misplace the next part.
            at.left += dc->GetTextExtent(part1).cx;
            if (m_mode != 2)
                dc->SelectObject(&m_wordFont);
            dc->DrawText(part2, &at, DT_VCENTER | DT_SINGLELINE);
            at.left += dc->GetTextExtent(part2).cx;
            dc->SelectObject(&m_arialFont);
            dc->DrawText(part3, &at, DT_VCENTER | DT_SINGLELINE);
            if (item->itemState & ODS_SELECTED)
                dc->InvertRect(&rect);
            if (item->itemState & ODS_FOCUS)
                dc->DrawFocusRect(&rect);
        }
    } else if (item->itemAction & ODA_SELECT) {
        // Inverting twice restores the pixels, so the same call both marks and unmarks a line
        // without redrawing its text. DrawFocusRect below works the same way.
        dc->InvertRect(&rect);
    } else if (item->itemAction & ODA_FOCUS) {
        dc->DrawFocusRect(&rect);
    }
    dc->SelectObject(previous);
}

void CTargetSyntacticCategoryDlg::OnEditWord()
{
    int book = 0, chapter = 0, verse = 0;
    if (m_sourceTextType == 6)
        m_pDoc->GetDevelopmentReference(&book, &chapter, &verse, m_sourceTextType);
    CNewWordDlg prompt(this);
    // The book stays 0 unless the source text type is 6, so mode 20 needs both that type and book
    // 10.
    prompt.Mode = m_sourceTextType == 6 && book == 10 ? 20 : 14;
    prompt.Category = 1;
    prompt.Document = m_pDoc;
    prompt.FontName = WordFontName();
    prompt.Text = m_word;
    if (prompt.DoModal() != IDOK)
        return;
    m_word = prompt.Text;
    m_wordEdit.SetTextEx(m_word, 1200, ST_DEFAULT);
    // The list is rebuilt for the new word, which also resets the category, index and selection to
    // its first match.
    FillMatches();
}

void CTargetSyntacticCategoryDlg::OnContexts()
{
    if (m_entryIndex < 0) {
        AfxMessageBox(u"You must first edit the word so that it can be found in the ontology.  Then you may search "
                      u"for its contexts.");
        return;
    }
    // The search window comes through the opener table; while it is not
    // there, the table says so.
    OpenerInputs in;
    in.doc = m_pDoc;
    in.category = m_category;
    in.conceptIndex = m_entryIndex;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SearchText, in, out, this);
}

void CTargetSyntacticCategoryDlg::OnNewWord()
{
    CSelectSyntacticCategoryDlg picker(this);
    picker.Mode = CSelectSyntacticCategoryDlg::WordCategoryMode;
    picker.UseFixedCategoryNames = TRUE;
    picker.Document = m_pDoc;
    // The result is checked against 1 to 8 because it goes on to index the per-category lexicon
    // data.
    if (picker.DoModal() != IDOK || picker.Result < 1 || picker.Result > 8)
        return;
    m_category = picker.Result;
    if (m_targetWord)
        NewTargetWord();
    else
        NewSourceWord();
}

void CTargetSyntacticCategoryDlg::NewSourceWord()
{
    // A copy is needed because FillMatches sets m_category to the first match's category. A word
    // added as a verb (2) that is also a noun (1) leaves m_category at 1, while the mappings
    // window must still open for 2.
    const int c = m_category;
    CNewWordDlg prompt(this);
    prompt.Mode = 36;
    prompt.Category = c;
    prompt.Document = m_pDoc;
    prompt.FontName = u"Arial";
    if (prompt.DoModal() != IDOK)
        return;
    // A row that was not written is no concept to map (the store said why).
    if (m_pDoc->AddSourceUserWord(c, m_word, prompt.Text, CString()) < 0)
        return;
    // The category's concepts and their count are reloaded before FillMatches, which reads them
    // from the document and would otherwise not find the new word.
    m_pDoc->SetSourceConceptCount(c, m_pDoc->LoadSourceLexicon(c, TRUE));
    m_pDoc->LoadTargetMappings(c);
    FillMatches();
    // The earlier search without a match may have made New Word the default; Enter now goes back
    // to OK.
    MakeDefault(IDOK, IDC_NEW_WORD);
    m_pDoc->LoadAlphabet(TRUE);
    OpenerInputs in;
    in.doc = m_pDoc;
    in.category = c;
    in.text = u"A" + m_word;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, this);
}

void CTargetSyntacticCategoryDlg::NewTargetWord()
{
    const int c = m_category;
    const CString font = m_pDoc->GetTargetFontName(FALSE, CString());
    CNewWordDlg prompt(this);
    prompt.Mode = 14;
    prompt.Category = c;
    prompt.Document = m_pDoc;
    prompt.FontName = font;
    prompt.Text = m_word;
    if (prompt.DoModal() != IDOK)
        return;
    UpdateData(TRUE);
    m_word = prompt.Text;
    if (m_word.IsEmpty())
        return;
    // A result of 0 or more is the index of a new entry. The two named results end the work here,
    // and DeclinedHomographIndex turns the remaining ones into the index of the existing entry.
    const int result = m_pDoc->AddTargetEntry(c, m_word, TRUE);
    if (result == CQM1Doc::TargetEntryFullOrCancelled || result == CQM1Doc::TargetEntryFailed)
        return;
    const BOOL added = result >= 0;
    // A homograph declined: the steps below complete the entry that has the stem.
    const int n = added ? result : CQM1Doc::DeclinedHomographIndex(result);
    if (n < 0)
        return;
    // Only an entry made by this call is deleted again; an existing homograph stays in the lexicon
    // when a later step is cancelled.
    auto giveUp = [&] {
        if (added)
            m_pDoc->DeleteTargetEntry(c, n);
    };
    // The domains are asked only after the features and forms were accepted; a refusal at either
    // step takes the new entry back.
    if (!AskNewEntryFeaturesAndForms(*m_pDoc, this, c, n, m_word, font, TRUE) ||
        !AskNewEntryDomains(*m_pDoc, this, c, n)) {
        giveUp();
        return;
    }
    // A new entry's fields start empty, so only an OK has anything to write.
    // The stem form of the dialog: its concept form would ask for a brief
    // gloss where a stem keeps its sample sentences.
    CNewWordGlossDlg gloss(this);
    gloss.Mode = 0;
    gloss.Document = m_pDoc;
    gloss.AudioSection = TRUE;
    // Cancelling the gloss does not undo the entry: it stays, without what this dialog would have
    // stored.
    if (gloss.DoModal() == IDOK)
        StoreEntryGloss(*m_pDoc, c, n, gloss);
    m_wordEdit.SetTextEx(m_word, 1200, ST_DEFAULT);
    FillMatches();
}
