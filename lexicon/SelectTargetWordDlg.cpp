/*
 * Offers the words of one category in an owner-drawn combo box, or takes a typed word with a tag.
 * m_listKind steers it all: 0 lists source concepts, 1 target words, 2 shows the tag and edit
 * boxes. Choosing a category refills the list, and each row's item data carries the 1-based number
 * that OnOK turns into m_resultIndex. The row texts are built in FillWordList and taken apart
 * again in DrawEntry and OnSelchangeWord, so their separators " - " and "^" must stay in step.
 * OnNewWord adds an entry to the lexicon first and deletes it if a required later step is
 * cancelled.
 */
#include "lexicon/SelectTargetWordDlg.h"

#include <algorithm>

#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/StartEndVerseDlg.h"
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "lexicon/NewEntryFields.h"

namespace {

// The height is in twips, 20 to the point, so a 12-point font is passed as 240. The face name is
// zeroed first and at most LF_FACESIZE - 1 characters are copied, which keeps it terminated.
CHARFORMAT2 EditFormat(const CString& face, LONG twips)
{
    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    format.dwEffects = 0;
    format.yHeight = twips;
    const std::u16string& text = face.str();
    std::fill(std::begin(format.szFaceName), std::end(format.szFaceName), TCHAR(0));
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), LF_FACESIZE - 1), format.szFaceName);
    return format;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSelectTargetWordDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_CATEGORY, &CSelectTargetWordDlg::OnSelchangeCategory)
    ON_CBN_SELCHANGE(IDC_WORD_LIST, &CSelectTargetWordDlg::OnSelchangeWord)
    ON_BN_CLICKED(IDC_SOURCE_CONCEPTS, &CSelectTargetWordDlg::OnSourceConcepts)
    ON_BN_CLICKED(IDC_TARGET_WORDS, &CSelectTargetWordDlg::OnTargetWords)
    ON_BN_CLICKED(IDC_USER_DEFINED_WORDS, &CSelectTargetWordDlg::OnTargetWordsInUserDefinedCategories)
    ON_BN_CLICKED(IDC_EXAMPLE_ONLY, &CSelectTargetWordDlg::OnExampleOnly)
    ON_BN_CLICKED(IDC_NEW_WORD, &CSelectTargetWordDlg::OnNewWord)
    ON_BN_CLICKED(IDC_LEXICAL_SUBSET, &CSelectTargetWordDlg::OnLexicalSubset)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CSelectTargetWordDlg::CSelectTargetWordDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CSelectTargetWordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The first exchange attaches these members to their windows, so nothing may use them before
    // CDialog::OnInitDialog has run.
    DDX_Control(pDX, IDC_TAG, m_comboTag);
    DDX_Control(pDX, IDC_WORD_LIST, m_comboWord);
    DDX_Control(pDX, IDC_CATEGORY, m_comboCategory);
    DDX_Control(pDX, IDC_NEW_WORD_EDIT, m_editNewWord);
    DDX_Control(pDX, IDC_GLOSS_EDIT, m_editGloss);
    DDX_CBIndex(pDX, IDC_CATEGORY, m_categoryIndex);
    DDX_CBIndex(pDX, IDC_WORD_LIST, m_wordIndex);
    // With the default of -1 no kind is chosen yet, as in the first exchange; the radio group
    // joins once OnInitDialog has set m_listKind.
    if (m_listKind >= 0)
        DDX_Radio(pDX, IDC_SOURCE_CONCEPTS, m_listKind);
    DDX_Check(pDX, IDC_EXAMPLE_ONLY, m_exampleOnly);
}

void CSelectTargetWordDlg::Show(int id, BOOL show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CSelectTargetWordDlg::SetListHeights(int height)
{
    // Index -1 is the selection field and 0 the list rows; both get the same height so that a word
    // fits whether the list is open or closed.
    m_comboWord.SetItemHeight(-1, static_cast<UINT>(height));
    m_comboWord.SetItemHeight(0, static_cast<UINT>(height));
}

void CSelectTargetWordDlg::UseSourceFont()
{
    // The old font must go before CreatePointFont can attach a new one to the same CFont. Sizes
    // are in tenths of a point: 130 is 13 points.
    m_wordFont.DeleteObject();
    CDC* dc = m_comboWord.GetDC();
    if (!m_wordFont.CreatePointFont(m_sourceTextType == 0 ? 130 : 110, m_pDoc->GetSourceFontName(m_sourceTextType), dc))
        AfxMessageBox(u"Unable to create font.");
    m_comboWord.ReleaseDC(dc);
}

void CSelectTargetWordDlg::UseTargetFont()
{
    m_wordFont.DeleteObject();
    CDC* dc = m_comboWord.GetDC();
    // The document gives points and CreatePointFont takes tenths, hence the factor 10 here against
    // the 20 for the twips of EditFormat.
    if (!m_wordFont.CreatePointFont(m_pDoc->GetTargetFontSize(FALSE, CString()) * 10,
            m_pDoc->GetTargetFontName(FALSE, CString()), dc))
        AfxMessageBox(u"Unable to create font.");
    m_comboWord.ReleaseDC(dc);
}

BOOL CSelectTargetWordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pDoc) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const int editHeight = m_pDoc->GetTargetEditControlHeight(CString());
    // Kept for the life of the dialog, so that font, row height, drawing order and the verses read
    // for a subset all use the same text type.
    m_sourceTextType = m_pDoc->CurrentSourceTextType;
    const int sourceHeight = m_pDoc->GetSourceTableRowHeight(m_sourceTextType);
    m_editNewWord.MoveWindow(243, 70, 148, editHeight);
    CHARFORMAT2 format = EditFormat(m_pDoc->GetTargetFontName(FALSE, CString()),
        m_pDoc->GetTargetFontSize(FALSE, CString()) * 20);
    m_editNewWord.SetDefaultCharFormat(format);
    // This shows the category, the word list and both extra buttons, so it has to come before the
    // mode-dependent hiding below, which it would otherwise undo.
    ShowSelectionControls(TRUE);
    CDC* dc = m_comboWord.GetDC();
    if (!m_arialFont.CreatePointFont(100, u"Arial", dc))
        AfxMessageBox(u"Unable to create Arial font.");
    m_comboWord.ReleaseDC(dc);

    // Mode 2 keeps the source and target buttons, and the third one on request; modes 6 and 7 drop
    // only the source button; the other modes have a fixed list and need no buttons.
    if (m_mode == 2) {
        if (m_offerUserDefined)
            FillTagList();
        else
            Show(IDC_USER_DEFINED_WORDS, FALSE);
    } else if (m_mode == 6 || m_mode == 7) {
        Show(IDC_SOURCE_CONCEPTS, FALSE);
        FillTagList();
    } else {
        for (int id : {IDC_SOURCE_CONCEPTS, IDC_TARGET_WORDS, IDC_USER_DEFINED_WORDS})
            Show(id, FALSE);
    }
    // These modes open on source concepts, which can be narrowed to a subset but not added to; the
    // others open on target words, where New Word applies.
    const bool sourceFirst = m_mode == 0 || m_mode == 2 || m_mode == 4;
    Show(IDC_LEXICAL_SUBSET, sourceFirst);
    Show(IDC_NEW_WORD, !sourceFirst);
    if (sourceFirst) {
        UseSourceFont();
        m_listKind = 0;
        SetListHeights(sourceHeight);
    } else {
        UseTargetFont();
        m_listKind = 1;
        SetListHeights(editHeight);
    }
    if (m_sourceTextType == 0)
        SetListHeights(23);
    Show(IDC_GLOSS_EDIT, FALSE);
    Show(IDC_GLOSS_LABEL, FALSE);
    // Needs m_listKind, set just above, to choose between the target labels and the source names
    // of the categories.
    FillCategoryCombo();
    m_wordIndex = 0;
    // The category is preset and its combo box hidden, so no selection change will ever fill the
    // list; it is filled here.
    if (m_mode == 3 || m_mode == 4) {
        Show(IDC_CATEGORY, FALSE);
        Show(IDC_CATEGORY_LABEL, FALSE);
        FillWordList();
    }
    Show(IDC_EXAMPLE_ONLY, m_showExampleOnly);
    UpdateData(FALSE);
    return TRUE;
}

// Switches between the two states of the dialog, picking from a list and typing a tagged word. One
// label control serves both and changes its text.
void CSelectTargetWordDlg::ShowSelectionControls(BOOL show)
{
    for (int id : {IDC_LEXICAL_SUBSET, IDC_NEW_WORD, IDC_WORD_LIST, IDC_CATEGORY})
        Show(id, show);
    SetDlgItemText(IDC_CATEGORY_LABEL, show ? u"Syntactic Category: " : u"Tag: ");
    for (int id : {IDC_NEW_WORD_LABEL, IDC_NEW_WORD_EDIT, IDC_TAG})
        Show(id, !show);
}

void CSelectTargetWordDlg::FillCategoryCombo()
{
    m_comboCategory.ResetContent();
    // The blank row takes index 0, so the index of every other row equals its category number, 1
    // to 8. OnSelchangeCategory relies on this; another row order would select the wrong category.
    m_comboCategory.AddString(u" ");
    for (int c = 1; c <= 8; ++c) {
        if (m_listKind != 0) {
            m_comboCategory.AddString(m_pDoc->GetCategoryLabel(c) + u"s");
            SetDlgItemText(IDC_CATEGORY_LABEL, u"Syntactic Category: ");
        } else {
            m_comboCategory.AddString(m_pDoc->GetCategoryName(c) + u"s");
            SetDlgItemText(IDC_CATEGORY_LABEL, u"Semantic Category: ");
        }
    }
    m_categoryIndex = 0;
}

// Only the part of the stem before the first "|" and the constituents before the first "[" are
// shown. Stem "go|went", constituents "up[x]", gloss "leave" and runs "1,3" give "go up -
// leave^1,3".
CString CSelectTargetWordDlg::TargetItemText(const CString& stemText, const CString& constituents,
    const CString& gloss, const CString& glossRuns)
{
    const int bar = stemText.Find(u'|');
    CString text = bar < 0 ? stemText : stemText.Left(bar);
    const int bracket = constituents.Find(u'[');
    const CString words = bracket < 0 ? constituents : constituents.Left(bracket);
    if (!words.IsEmpty())
        text += u" " + words;
    return text + u" - " + gloss + u"^" + glossRuns;
}

CString CSelectTargetWordDlg::GetSenseLetter(int category, int index)
{
    if (category < 1 || category > 8 || index < 0)
        return u"A";
    // Concepts of the same name are told apart by position, so they must stand next to each other.
    // If entries 4, 5 and 6 share a name, index 6 steps back over two equal names and gets "C";
    // the walk stops at the first different name.
    const CStringArray& names = m_pDoc->SourceConceptNames[category];
    TCHAR letter = u'A';
    for (int j = index - 1; j >= 0 && j < names.GetSize() && names[j] == names[index]; --j)
        ++letter;
    return CString(letter);
}

CString CSelectTargetWordDlg::MarkAsClitics(const CString& list)
{
    CString marked;
    int at = 0;
    while (at < list.GetLength()) {
        int bar = list.Find(u'|', at);
        if (bar < 0)
            bar = list.GetLength();
        const CString item = list.Mid(at, bar - at);
        // Empty items are dropped: "a||b" gives "a (clitic)|b (clitic)|". The closing bar adds no
        // item when AddUniqueTags splits the list.
        if (!item.IsEmpty())
            marked += item + u" (clitic)|";
        at = bar + 1;
    }
    return marked;
}

void CSelectTargetWordDlg::AddUniqueTags(const CString& list)
{
    int at = 0;
    while (at < list.GetLength()) {
        int bar = list.Find(u'|', at);
        if (bar < 0)
            bar = list.GetLength();
        CString item = list.Mid(at, bar - at);
        // What follows a caret is not part of the tag: "x^y" is listed as "x".
        const int caret = item.Find(u'^');
        if (caret >= 0)
            item = item.Left(caret);
        // The search ignores case, so a tag that differs from a listed one only in case is not
        // added.
        if (!item.IsEmpty() && m_comboTag.FindStringExact(-1, item) == CB_ERR)
            m_comboTag.AddString(item);
        at = bar + 1;
    }
}

void CSelectTargetWordDlg::FillTagList()
{
    m_comboTag.ResetContent();
    m_comboTag.AddString(u" ");
    // The user-defined labels come first in every mode and go in as they are; only the labels
    // added below are cut at the caret and checked for duplicates.
    const CString labels = m_pDoc->GetUserDefinedInsertionLabels(CString());
    int at = 0;
    while (at < labels.GetLength()) {
        int bar = labels.Find(u'|', at);
        if (bar < 0)
            bar = labels.GetLength();
        m_comboTag.AddString(labels.Mid(at, bar - at));
        at = bar + 1;
    }
    if (m_mode == 6) {
        std::vector<int> categories;
        // A phrase category gathers the labels of the word categories listed with it as well as
        // its own: 102 takes those of 2 and 102. Any other category adds nothing.
        switch (m_category) {
        case 101: categories = {1, 7, 5, 6, 101}; break;
        case 102: categories = {2, 102}; break;
        case 103: categories = {3, 103}; break;
        case 104: categories = {4, 104}; break;
        default: break;
        }
        for (int c : categories)
            AddUniqueTags(m_pDoc->GetInsertedWordLabels(c));
    } else if (m_mode == 7) {
        for (int c : {1, 2, 3, 4, 5, 6, 7, 101, 102, 103, 104, 105})
            AddUniqueTags(m_pDoc->GetInsertedWordLabels(c));
        for (int c : {101, 102, 103, 104})
            AddUniqueTags(MarkAsClitics(m_pDoc->GetCliticTags(c, CString())));
    }
}

// Rebuilds the list for m_listKind and m_category. Row 0 is blank with item data 0, meaning
// nothing chosen; a category that fits no branch leaves just that row.
void CSelectTargetWordDlg::FillWordList()
{
    m_pDoc->ShowWaitCursor();
    m_comboWord.ResetContent();
    m_comboWord.InsertString(0, u"");
    m_comboWord.SetItemData(0, 0);
    if (m_listKind != 0) {
        if (const CTargetLexicon::Category* words = m_pDoc->TargetLexicon.Get(m_category)) {
            for (int i = 0; i < words->Count && words->HasSlot(i); ++i) {
                // InsertString keeps entry i at row i + 1 even in a sorted combo box, and
                // SelectEntry counts on that.
                const int item = m_comboWord.InsertString(i + 1,
                    TargetItemText(words->Roots.GetAt(i), words->Constituents.GetAt(i), words->Glosses.GetAt(i),
                        words->GlossFonts.GetAt(i)));
                m_comboWord.SetItemData(item, static_cast<DWORD_PTR>(i + 1));
            }
        } else if (m_category == 106) {
            CString label;
            const int code = CQM1Doc::UserDefinedGroupKind(m_tag, label);
            // The morphemes that spellout rules insert under a label come
            // with the morpheme lists of the lexicon view.
            const CString list =
                code == 111 ? m_pDoc->FindConceptsByKey(label) : m_pDoc->GetUserDefinedKindWords(code, label);
            int at = 0, k = 1;
            // A kind of 0 lists nothing, whatever the list holds.
            while (code && at < list.GetLength()) {
                int bar = list.Find(u'|', at);
                if (bar < 0)
                    bar = list.GetLength();
                // The empty gloss part is needed: DrawEntry and OnSelchangeWord find the end of
                // the word by " - ".
                const int item = m_comboWord.InsertString(k, list.Mid(at, bar - at) + u" - ");
                m_comboWord.SetItemData(item, static_cast<DWORD_PTR>(k));
                ++k;
                at = bar + 1;
            }
        }
    } else if (m_category >= 1 && m_category <= 8) {
        const int count = m_pDoc->GetSourceConceptCount(m_category);
        const CStringArray& names = m_pDoc->SourceConceptNames[m_category];
        const CStringArray& glosses = m_pDoc->SourceConceptGlosses[m_category];
        for (int j = 0; j < count && j < names.GetSize(); ++j) {
            // Skipped concepts leave no gap in the rows but keep their numbers: if only concepts 0
            // and 4 are marked, the rows after the blank one carry 1 and 5. That is why the item
            // data, and not the row, identifies a concept.
            if (m_subsetActive && m_pDoc->GetOccurrenceMark(m_category, j) != 1)
                continue;
            CString name = names[j];
            // For text type 0 the name is turned round for drawing. A name that starts with "-"
            // keeps its order; DrawEntry recognises it by that hyphen and draws it in Arial.
            if (m_sourceTextType == 0 && name.Left(1) != u"-")
                name = CQM1Doc::ReversedForDrawing(name);
            const CString gloss = j < glosses.GetSize() ? glosses[j] : CString();
            const int item = m_comboWord.AddString(name + u" - " + GetSenseLetter(m_category, j) + u" - " + gloss);
            m_comboWord.SetItemData(item, static_cast<DWORD_PTR>(j + 1));
        }
    }
    // Only the member changes; the combo box selects the blank row at the next UpdateData(FALSE).
    m_wordIndex = 0;
    m_pDoc->ShowArrowCursor();
}

void CSelectTargetWordDlg::OnSelchangeCategory()
{
    UpdateData(TRUE);
    m_category = m_categoryIndex;
    FillWordList();
}

void CSelectTargetWordDlg::OnSelchangeWord()
{
    UpdateData(TRUE);
    // In category 106 the rows come from a list of words and not from numbered entries, so the
    // word itself is kept as well: "abc - " gives "abc".
    if (m_category != 106 || m_wordIndex < 0)
        return;
    CString text;
    m_comboWord.GetLBText(m_wordIndex, text);
    const int dash = text.Find(u" - ");
    m_chosenItem = dash < 0 ? text : text.Left(dash);
}

void CSelectTargetWordDlg::OnSourceConcepts()
{
    // Reads the button just clicked into m_listKind, on which the category names below depend, so
    // it has to come first.
    UpdateData(TRUE);
    ShowSelectionControls(TRUE);
    FillCategoryCombo();
    // Category 0 has no words: the list stays empty until a category is picked.
    m_category = 0;
    m_comboWord.ResetContent();
    UpdateData(FALSE);
    Show(IDC_LEXICAL_SUBSET, TRUE);
    Show(IDC_NEW_WORD, FALSE);
    UseSourceFont();
    Show(IDC_EXAMPLE_ONLY, m_showExampleOnly);
    Show(IDC_GLOSS_EDIT, FALSE);
    Show(IDC_GLOSS_LABEL, FALSE);
    SetListHeights(m_pDoc->GetSourceTableRowHeight(m_sourceTextType));
}

void CSelectTargetWordDlg::OnTargetWords()
{
    UpdateData(TRUE);
    ShowSelectionControls(TRUE);
    FillCategoryCombo();
    m_category = 0;
    m_comboWord.ResetContent();
    UpdateData(FALSE);
    Show(IDC_LEXICAL_SUBSET, FALSE);
    Show(IDC_NEW_WORD, TRUE);
    // The word font and row height change together with the list kind, because DrawEntry draws the
    // words of either list with m_wordFont.
    UseTargetFont();
    for (int id : {IDC_EXAMPLE_ONLY, IDC_GLOSS_EDIT, IDC_GLOSS_LABEL})
        Show(id, FALSE);
    SetListHeights(m_pDoc->GetTargetEditControlHeight(CString()));
}

void CSelectTargetWordDlg::OnTargetWordsInUserDefinedCategories()
{
    UpdateData(TRUE);
    ShowSelectionControls(FALSE);
    Show(IDC_EXAMPLE_ONLY, FALSE);
    // The gloss box appears under the same condition under which OnOK appends its text to the new
    // word.
    if (m_pDoc->ShowTargetGlosses) {
        Show(IDC_GLOSS_EDIT, TRUE);
        Show(IDC_GLOSS_LABEL, TRUE);
    }
    m_resultIndex = -1;
}

void CSelectTargetWordDlg::OnExampleOnly() { UpdateData(TRUE); }

// The early returns skip CDialog::OnOK, so the dialog stays open with what was typed until the tag
// is accepted.
void CSelectTargetWordDlg::OnOK()
{
    if (m_listKind == 2) {
        UpdateData(TRUE);
        m_editNewWord.GetText(m_newWord, 1200);
        CString gloss;
        m_editGloss.GetText(gloss, 1200);
        // The gloss travels inside the word: "go" with gloss "leave" is returned as "go (leave)".
        if (m_pDoc->ShowTargetGlosses && !gloss.IsEmpty())
            m_newWord += u" (" + gloss + u")";
        m_comboTag.GetWindowText(m_tag);
        if (m_tag.IsEmpty()) {
            AfxMessageBox(u"Please enter a tag for this new word.");
            return;
        }
        if (m_tag.Find(u'\'') >= 0) {
            AfxMessageBox(u"You cannot use single quotation marks (') in the word's tag.  Please change the Tag.");
            return;
        }
        m_resultIndex = -1;
    } else {
        UpdateData(TRUE);
        const int selected = m_comboWord.GetCurSel();
        // Both no selection (-1) and the blank row (0) give 0; otherwise the row's item data is
        // the 1-based number.
        m_resultIndex = selected > 0 ? static_cast<int>(m_comboWord.GetItemData(selected)) : 0;
    }
    CDialog::OnOK();
}

void CSelectTargetWordDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT item)
{
    if (nIDCtl != IDC_WORD_LIST || !item) {
        CDialog::OnDrawItem(nIDCtl, item);
        return;
    }
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    // DrawEntry switches fonts in this device context. The previous one is put back at the end
    // because a font still selected into a context must not be deleted, and UseSourceFont and
    // UseTargetFont delete m_wordFont.
    CFont* previous = dc->SelectObject(&m_arialFont);
    if (item->itemAction & ODA_DRAWENTIRE)
        DrawEntry(*dc, *item);
    else if (item->itemAction & ODA_SELECT)
        dc->InvertRect(&rect);
    else if (item->itemAction & ODA_FOCUS)
        dc->DrawFocusRect(&rect);
    dc->SelectObject(previous);
}

void CSelectTargetWordDlg::DrawEntry(CDC& dc, const DRAWITEMSTRUCT& item)
{
    // An item ID of -1 comes in when the combo box has no row to draw, for example just after
    // ResetContent.
    const int position = static_cast<int>(item.itemID);
    if (position < 0)
        return;
    const int number = static_cast<int>(static_cast<std::intptr_t>(m_comboWord.GetItemData(position)));
    if (number < 0)
        return;
    CRect rect(item.rcItem);
    dc.FillSolidRect(&rect, RGB(255, 255, 255));
    CString text;
    m_comboWord.GetLBText(position, text);
    // The number is added only for drawing and is not in the stored text. Entry 4, "go up -
    // leave^1,3", becomes "4. go up - leave^1,3" and splits into "4.", " go up", "- leave" and the
    // runs "1,3".
    if (number > 0) {
        CString prefix;
        prefix.Format(u"%d. ", number);
        text = prefix + text;
    }
    const int dot = text.Find(u'.');
    const CString numberText = dot < 0 ? CString() : text.Left(dot + 1);
    const CString rest = text.Mid(dot + 1);
    const int dash = rest.Find(u" - ");
    CString word = dash < 0 ? CString() : rest.Left(dash);
    const CString remainder = dash < 0 ? rest : rest.Mid(dash + 1);
    const int caret = remainder.Find(u'^');
    CString gloss = caret < 0 ? remainder : remainder.Left(caret);
    const CString runs = caret < 0 ? CString() : remainder.Mid(caret + 1);
    int x = rect.left + 2;
    // Draws one piece centred in the row and moves x past it, so the pieces must be drawn from
    // left to right.
    auto draw = [&](const CString& piece, CFont* font) {
        dc.SelectObject(font);
        const CSize size = dc.GetTextExtent(piece);
        dc.TextOut(x, rect.top + (rect.Height() - size.cy) / 2, piece);
        x += size.cx;
    };
    draw(numberText, &m_arialFont);
    // The split leaves a blank before the word, so a source affix starts with " -". The hyphen is
    // left out: " -x" is drawn as " x".
    const bool affix = word.Left(2) == u" -" && m_listKind == 0;
    if (affix)
        draw(word.Left(1) + word.Mid(2), &m_arialFont);
    else
        draw(word, &m_wordFont);
    if (runs.IsEmpty()) {
        draw(gloss, &m_arialFont);
    } else {
        // The runs count from the gloss's own first character, so the separator is drawn and
        // removed before they are applied.
        if (gloss.Left(2) == u"- ") {
            draw(u"- ", &m_arialFont);
            gloss = gloss.Mid(2);
        }
        int at = 0;
        int from = 0;
        // The runs are pairs of first and last character, counted from 1 with the last included;
        // they are drawn in the word font and the rest in Arial. "1,3" on "leave" gives start 0
        // and end 3: "lea" in the word font, then "ve" in Arial.
        while (from < runs.GetLength()) {
            const int c1 = runs.Find(u',', from);
            if (c1 < 0)
                break;
            const int c2 = runs.Find(u',', c1 + 1);
            const int first = _wtoi(runs.Mid(from, c1 - from));
            const int last = _wtoi(c2 < 0 ? runs.Mid(c1 + 1) : runs.Mid(c1 + 1, c2 - c1 - 1));
            // Clamping to the part not yet drawn keeps overlapping or overlong runs from repeating
            // text or reading past the end. After "1,3", a run "2,9" on "leave" shrinks to start 3
            // and end 5.
            const int start = std::clamp(first - 1, at, gloss.GetLength());
            const int end = std::clamp(last, start, gloss.GetLength());
            draw(gloss.Mid(at, start - at), &m_arialFont);
            draw(gloss.Mid(start, end - start), &m_wordFont);
            at = end;
            if (c2 < 0)
                break;
            from = c2 + 1;
        }
        draw(gloss.Mid(at), &m_arialFont);
    }
    // A full redraw paints over any earlier inversion, so the selected state has to be applied
    // again, after the text.
    if (item.itemState & ODS_SELECTED)
        dc.InvertRect(&rect);
    if (item.itemState & ODS_FOCUS)
        dc.DrawFocusRect(&rect);
}

void CSelectTargetWordDlg::SelectEntry(int index)
{
    // Row 0 is blank, so entry n is at row n + 1. This holds for the target list, which must
    // already be filled.
    m_wordIndex = index + 1;
    UpdateData(FALSE);
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->SetFocus();
        static_cast<CButton*>(ok)->SetButtonStyle(BS_DEFPUSHBUTTON);
        ok->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    // The button just clicked keeps its default border when the focus is moved by SetFocus, so it
    // is reset to a plain button by hand.
    if (CWnd* newWord = GetDlgItem(IDC_NEW_WORD)) {
        static_cast<CButton*>(newWord)->SetButtonStyle(BS_PUSHBUTTON);
        newWord->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CSelectTargetWordDlg::OnNewWord()
{
    const int c = m_category;
    if (c < 1 || c > 8) {
        AfxMessageBox(u"Please select a syntactic category before you enter a new word.");
        return;
    }
    const CString font = m_pDoc->GetTargetFontName(FALSE, CString());
    // Passes `text` in as the starting value and puts the answer back into it; Cancel and an empty
    // answer both count as false.
    auto prompt = [&](int mode, CString& text) {
        CNewWordDlg dlg(this);
        dlg.Mode = mode;
        dlg.Category = c;
        dlg.Document = m_pDoc;
        dlg.FontName = font;
        dlg.Text = text;
        if (dlg.DoModal() != IDOK)
            return false;
        text = dlg.Text;
        return !text.IsEmpty();
    };
    CString word;
    if (!prompt(1, word))
        return;
    UpdateData(TRUE);
    const int result = m_pDoc->AddTargetEntry(c, word, TRUE);
    if (result == CQM1Doc::TargetEntryFullOrCancelled || result == CQM1Doc::TargetEntryFailed)
        return;
    // A result of 0 or more is the index of the new entry. The two codes tested above leave
    // nothing to select; any other negative result is passed on to find the existing entry.
    if (result < 0) {
        // A homograph declined: the existing entry is the word meant.
        const int existing = CQM1Doc::DeclinedHomographIndex(result);
        if (existing >= 0)
            SelectEntry(existing);
        return;
    }
    const int n = result;
    const CString flags = m_pDoc->ShowCitationForms;
    // One character per category, with "1" asking for the extra form: category 3 looks at
    // flags[2]. A string too short for the category means no.
    if (c - 1 < flags.GetLength() && flags[c - 1] == u'1') {
        CString deep;
        if (!prompt(67, deep)) {
            m_pDoc->DeleteTargetEntry(c, n);
            return;
        }
        m_pDoc->SetTargetEntryField(c, n, 8, deep);
        CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(c);
        if (lists && lists->HasSlot(n) && m_pDoc->GetTargetEntryField(c, n, 9) == deep) {
            const CString text = lists->Roots.GetAt(n);
            const int bar = text.Find(u'|');
            // Puts the form in as the second "|" part of the stem held in memory and moves the
            // later parts back: "go|went" with "gone" becomes "go|gone|went", and "go" becomes
            // "go|gone|". The first part, which the list shows, stays the same.
            lists->Roots.SetAt(n, (bar < 0 ? text : text.Left(bar)) + u"|" + deep + u"|" +
                (bar < 0 ? CString() : text.Mid(bar + 1)));
        }
    }
    m_newWordAdded = TRUE;
    // The domains are asked only once the features and forms were accepted. Cancelling either
    // removes entry n, and the list is rebuilt to match the lexicon.
    if (!AskNewEntryFeaturesAndForms(*m_pDoc, this, c, n, word, font, TRUE) ||
        !AskNewEntryDomains(*m_pDoc, this, c, n)) {
        m_pDoc->DeleteTargetEntry(c, n);
        FillWordList();
        return;
    }
    CNewWordGlossDlg gloss(this);
    // The dialog as for any target stem: its concept form would be titled
    // for a concept and offer a brief gloss where the sample sentences go.
    PresetEntryGloss(gloss, *m_pDoc, c, -1);
    // By now the entry is complete enough to keep: Cancel here only leaves the gloss dialog's
    // answers unwritten.
    if (gloss.DoModal() == IDOK)
        StoreEntryGloss(*m_pDoc, c, n, gloss);
    // The list must be refilled first, since the row that SelectEntry picks does not exist until
    // then.
    FillWordList();
    SelectEntry(n);
}

void CSelectTargetWordDlg::OnLexicalSubset()
{
    CStartEndVerseDlg verses(this);
    verses.Document = m_pDoc;
    if (verses.DoModal() != IDOK)
        return;
    m_pDoc->ShowWaitCursor();
    // Marks from an earlier subset are cleared first, or the new one would add to them. Choosing
    // everything needs no marks, since m_subsetActive is then off and FillWordList skips the test.
    m_pDoc->ClearConceptMarks();
    m_subsetActive = !verses.Entire;
    if (m_subsetActive) {
        CTesselUtils tokens;
        // An end before the start marks nothing rather than wrapping round.
        for (int v = verses.StartVerse; v <= verses.EndVerse; ++v) {
            CString text;
            m_pDoc->GetSourceVerse(text, verses.Book, verses.Chapter, v, m_sourceTextType, FALSE);
            tokens.MarkVerseConcepts(text,
                CReferenceUtils::FormatReference(verses.Book, verses.Chapter, v, m_sourceTextType, m_pDoc), m_pDoc);
        }
        m_pDoc->CountUserSourceConcepts();
    }
    FillWordList();
    // Shows the blank row that FillWordList chose through m_wordIndex.
    UpdateData(FALSE);
    m_pDoc->ShowArrowCursor();
}
