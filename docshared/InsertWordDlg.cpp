/*
 * Lets the user pick a source concept from a category's list, by its stem or by a text in its
 * gloss, and on OK leaves Category, ConceptIndex and SenseLetter set. ListKind records which of
 * the three filled ConceptList, because the item data and the way back to an index differ; code
 * that refills the list has to set it too. With text in the search box, an OK first runs the
 * lookup, and LookupCurrent then lets the next OK accept the hit. Editing that text or choosing a
 * category clears the flag.
 */
#include "docshared/InsertWordDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "openers/WindowOpeners.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// The category buttons: id, category, the entry each selects when chosen.
struct WordCategoryButton {
    int id;
    int category;
    int presetPosition;
};
constexpr WordCategoryButton kWordCategoryButtons[] = {
    {IDC_INSERT_WORD_NOUN, 1, 0},        {IDC_INSERT_WORD_VERB, 2, 865},
    {IDC_INSERT_WORD_PHRASAL, 7, 1},     {IDC_INSERT_WORD_ADPOSITION, 5, 1},
    {IDC_INSERT_WORD_ADJECTIVE, 3, 0},   {IDC_INSERT_WORD_ADVERB, 4, 0},
    {IDC_INSERT_WORD_CONJUNCTION, 6, 0}, {IDC_INSERT_WORD_PARTICLE, 8, 0},
};

// The categories a stem lookup searches in mode 1, in order (not phrasals).
constexpr int kStemLookupCategories[] = {1, 2, 3, 4, 5, 6, 8};

// Also decides what mode 4 can look up: a category with an empty prefix, such as 7, is not
// searched by stem.
CString StemLookupPrefix(int category)
{
    switch (category) {
    case 1: return u"(Noun) ";
    case 2: return u"(Verb) ";
    case 3: return u"(Adjective) ";
    case 4: return u"(Adverb) ";
    case 5: return u"(Adposition) ";
    case 6: return u"(Conjunction) ";
    case 8: return u"(Particle) ";
    default: return u"";
    }
}

CString NewConceptCategoryName(int category)
{
    static const char16_t* const names[] = {u"Noun", u"Verb", u"Adjective", u"Adverb",
                                            u"Adposition", u"Conjunction", u"Pronoun", u"Particle"};
    return category >= 1 && category <= 8 ? CString(names[category - 1]) : CString();
}

// The level a text gives: its leading number (blanks before it allowed) when
// that is all the text holds but trailing blanks; -1 otherwise.
int ComplexityLevelOf(const CString& text)
{
    int i = 0;
    const int n = text.GetLength();
    while (i < n && text[i] == u' ')
        ++i;
    const int start = i;
    long value = 0;
    // Reading stops once the value has reached 1000, so a long row of digits can't overflow.
    // "12345" stops at 1234 with a digit left over and is refused below.
    while (i < n && text[i] >= u'0' && text[i] <= u'9' && value < 1000)
        value = value * 10 + (text[i++] - u'0');
    if (i == start)
        return -1;
    while (i < n && text[i] == u' ')
        ++i;
    // " 3 " gives 3, while "3a" and "3 4" leave something unread and give -1.
    return i == n ? static_cast<int>(value) : -1;
}

// Serves as an index and as item data. Being negative, it fails the range check in OnOK and keeps
// its entry from being drawn.
constexpr int kNoConcept = -1;

// The owner-drawn lists and the height of their items and closed fields.
constexpr int kWordLists[] = {IDC_INSERT_WORD_LIST, IDC_INSERT_WORD_LIST_2, IDC_INSERT_WORD_LIST_3,
                              IDC_INSERT_WORD_MAPPED};
constexpr int kWordItemHeight = 20;

}  // namespace

CInsertWordDlg::CInsertWordDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CInsertWordDlg, CDialog)
    ON_BN_CLICKED(IDC_INSERT_WORD_NOUN, &CInsertWordDlg::OnNoun)
    ON_BN_CLICKED(IDC_INSERT_WORD_VERB, &CInsertWordDlg::OnVerb)
    ON_BN_CLICKED(IDC_INSERT_WORD_PHRASAL, &CInsertWordDlg::OnPhrasal)
    ON_BN_CLICKED(IDC_INSERT_WORD_ADPOSITION, &CInsertWordDlg::OnAdposition)
    ON_BN_CLICKED(IDC_INSERT_WORD_ADJECTIVE, &CInsertWordDlg::OnAdjective)
    ON_BN_CLICKED(IDC_INSERT_WORD_ADVERB, &CInsertWordDlg::OnAdverb)
    ON_BN_CLICKED(IDC_INSERT_WORD_CONJUNCTION, &CInsertWordDlg::OnConjunction)
    ON_BN_CLICKED(IDC_INSERT_WORD_PARTICLE, &CInsertWordDlg::OnParticle)
    ON_BN_CLICKED(IDC_SEARCH_CONCEPT_GLOSSES, &CInsertWordDlg::OnSearchConceptGlosses)
    ON_BN_CLICKED(IDC_ENTER_NEW_CONCEPT, &CInsertWordDlg::OnEnterNewConcept)
    ON_CBN_SELCHANGE(IDC_INSERT_WORD_LIST, &CInsertWordDlg::OnSelChangeConceptList)
    ON_CBN_SELCHANGE(IDC_INSERT_WORD_MAPPED, &CInsertWordDlg::OnSelChangeMappedList)
    ON_EN_CHANGE(IDC_INSERT_WORD_SEARCH, &CInsertWordDlg::OnChangeSearch)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

void CInsertWordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INSERT_WORD_LIST, ConceptList);
    DDX_Control(pDX, IDC_INSERT_WORD_MAPPED, MappedList);
    DDX_Control(pDX, IDC_INSERT_WORD_SEARCH, SearchBox);
}

// Gives 0 without a document, so the loops that run up to this count do not touch Document then.
int CInsertWordDlg::ConceptCount(int category) const
{
    return Document ? Document->GetSourceConceptCount(category) : 0;
}

CString CInsertWordDlg::ConceptEntry(int category, int index) const
{
    CString entry;
    if (!Document || category < 1 || category > CQM1Doc::SourceCategoryCount)
        return entry;
    // Index 0 is shown as "1. ". DrawEntry takes this text apart again at the first ". " and the
    // next " - ", so the two have to change together. The index has to be below the category's
    // count.
    entry.Format(u"%d. ", index + 1);
    entry += Document->SourceConceptNames[category].GetAt(index) + u" - " + GetSenseLetter(category, index) +
        u" - " + Document->SourceConceptGlosses[category].GetAt(index);
    return entry;
}

CString CInsertWordDlg::GetSenseLetter(int category, int index) const
{
    if (!Document || category < 1 || category > CQM1Doc::SourceCategoryCount)
        return CString();
    return Document->GetConceptSenseLetter(category, index);
}

BOOL CInsertWordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (Document)
        SourceText = static_cast<SourceTextType>(Document->CurrentSourceTextType);

    // Mode 1 starts on category 1 and shows the category buttons. Mode 2 keeps the Category,
    // FirstIndex and EndIndex that were set beforehand and hides the search box. The other modes
    // show the whole of the Category set beforehand.
    if (Mode == 1) {
        Category = 1;
        static_cast<CButton*>(GetDlgItem(IDC_INSERT_WORD_NOUN))->SetCheck(BST_CHECKED);
        FirstIndex = 0;
        EndIndex = ConceptCount(Category);
        ShowCategoryButtons(TRUE);
        if (Document && Document->CurrentProjectName() == u"Analyzer")
            GetDlgItem(IDC_ENTER_NEW_CONCEPT)->ShowWindow(SW_SHOW);
    } else if (Mode == 2) {
        ShowCategoryButtons(FALSE);
        SearchBox.ShowWindow(SW_HIDE);
    } else {
        FirstIndex = 0;
        EndIndex = ConceptCount(Category);
        ShowCategoryButtons(FALSE);
    }

    FillConceptList();
    // Nothing is chosen at the start, so an OK without a selection is refused rather than taking
    // the first entry.
    ConceptList.SetCurSel(-1);
    ConceptIndex = kNoConcept;

    if (Document) {
        if (!SourceFont.CreatePointFont(110, Document->GetSourceFontName(SourceText)))
            AfxMessageBox(u"Unable to create source font.");
    }
    if (!ArialFont.CreatePointFont(100, u"Arial"))
        AfxMessageBox(u"Unable to create Arial font.");
    for (int id : kWordLists) {
        auto* list = static_cast<CComboBox*>(GetDlgItem(id));
        // Index 0 sets the height of the list's items, and -1 that of the closed field.
        list->SetItemHeight(0, kWordItemHeight);
        list->SetItemHeight(-1, kWordItemHeight);
    }

    // A rich edit control sends EN_CHANGE only when its event mask asks for it. Without this
    // OnChangeSearch would not run, and changed text would pass as already looked up.
    SearchBox.SetEventMask(SearchBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    if (Mode == 1 || Mode == 4) {
        SearchBox.SetFocus();
        // FALSE keeps the focus in the search box, where it was just put.
        return FALSE;
    }
    return TRUE;
}

void CInsertWordDlg::ShowCategoryButtons(BOOL show)
{
    for (const WordCategoryButton& button : kWordCategoryButtons)
        GetDlgItem(button.id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CInsertWordDlg::ShowSideLists() { MappedList.ShowWindow(SW_HIDE); }

void CInsertWordDlg::FillConceptList()
{
    if (Document)
        Document->ShowWaitCursor();
    ConceptList.ResetContent();
    for (int id : {IDC_INSERT_WORD_LIST_2, IDC_INSERT_WORD_LIST_3})
        static_cast<CComboBox*>(GetDlgItem(id))->ResetContent();
    const int count = ConceptCount(Category);
    // The range is cut to the concepts that exist. With FirstIndex 20, EndIndex 25 and 23
    // concepts, entries 20, 21 and 22 are added with the data 0, 1 and 2. OnOK adds FirstIndex to
    // the selected position to get the index back.
    for (int i = std::max(FirstIndex, 0); i < EndIndex && i < count; ++i) {
        const int position = ConceptList.AddString(ConceptEntry(Category, i));
        ConceptList.SetItemData(position, static_cast<DWORD_PTR>(i - FirstIndex));
    }
    // Undoes a stem lookup or gloss search, so that positions are read as indexes again.
    ListKind = CategoryList;
    if (Document)
        Document->ShowArrowCursor();
}

// Starts afresh on the whole category, whatever range or search was shown before.
void CInsertWordDlg::ChooseCategory(int category, int presetPosition)
{
    Category = category;
    FirstIndex = 0;
    EndIndex = ConceptCount(Category);
    ShowSideLists();
    FillConceptList();
    // Position 865 needs a list of at least 866 entries; in a shorter one nothing is selected.
    ConceptList.SetCurSel(presetPosition < ConceptList.GetCount() ? presetPosition : -1);
    // Text left in the box would make the next OK run a stem lookup instead of accepting the
    // selected entry.
    SearchBox.SetWindowText(u"");
    LookupCurrent = FALSE;
}

void CInsertWordDlg::OnNoun() { ChooseCategory(1, 0); }
void CInsertWordDlg::OnVerb() { ChooseCategory(2, 865); }
void CInsertWordDlg::OnPhrasal() { ChooseCategory(7, 1); }
void CInsertWordDlg::OnAdposition() { ChooseCategory(5, 1); }
void CInsertWordDlg::OnAdjective() { ChooseCategory(3, 0); }
void CInsertWordDlg::OnAdverb() { ChooseCategory(4, 0); }
void CInsertWordDlg::OnConjunction() { ChooseCategory(6, 0); }
void CInsertWordDlg::OnParticle() { ChooseCategory(8, 0); }

// Looks for concepts whose whole name equals the text; a part of a name is no match. The hits
// replace the category's list and can come from several categories.
void CInsertWordDlg::FindConceptsByStem(const CString& text)
{
    ConceptList.ResetContent();
    ListKind = StemLookupHits;
    std::vector<int> categories;
    // Mode 1 searches across the categories and mode 4 only the current one. In another mode the
    // list of categories stays empty and the lookup ends in "No matches found".
    if (Mode == 1)
        categories.assign(std::begin(kStemLookupCategories), std::end(kStemLookupCategories));
    else if (Mode == 4 && !StemLookupPrefix(Category).IsEmpty())
        categories.push_back(Category);
    for (int category : categories) {
        const int count = ConceptCount(category);
        for (int i = 0; i < count; ++i) {
            if (Document->SourceConceptNames[category].GetAt(i) != text)
                continue;
            const int position = ConceptList.AddString(StemLookupPrefix(category) + ConceptEntry(category, i));
            // Packs category and index into one number: 2 and 865 give 20865, which OnOK divides
            // back into 2 and 865. An index has to stay below 10000, or it would run into the next
            // category.
            ConceptList.SetItemData(position, static_cast<DWORD_PTR>(category * 10000 + i));
        }
    }
    if (ConceptList.GetCount() > 0) {
        // Set only when there are hits. After a lookup without one, the next OK searches again
        // instead of trying to accept the message line.
        LookupCurrent = TRUE;
    } else {
        // A number below 10000 names no category, so the line chooses
        // nothing; it is not negative, so that it is drawn.
        const int position = ConceptList.AddString(u"No matches found");
        ConceptList.SetItemData(position, 0);
    }
    ConceptList.SetCurSel(0);
}

BOOL CInsertWordDlg::AskText(int mode, CString& text) { return CNewWordDlg::Ask(this, Document, mode, u"Arial", text); }

// Searches two ways: ConceptList gets the concepts whose gloss contains the text, and MappedList
// those mapped to a target stem that equals it. Cancelling the prompt leaves the lists alone, and
// an empty text brings the category's list back.
void CInsertWordDlg::OnSearchConceptGlosses()
{
    CString text;
    if (!AskText(17, text))
        return;
    if (text.IsEmpty()) {
        FillConceptList();
        return;
    }
    ConceptList.ResetContent();
    MappedList.ResetContent();
    ListKind = GlossSearchHits;

    const int count = ConceptCount(Category);
    // Starts at 0 rather than at FirstIndex, so the item data is the concept's index itself and
    // needs no offset later.
    for (int i = 0; i < EndIndex && i < count; ++i) {
        if (Document->SourceConceptGlosses[Category].GetAt(i).Find(text) < 0)
            continue;
        const int position = ConceptList.AddString(ConceptEntry(Category, i));
        ConceptList.SetItemData(position, static_cast<DWORD_PTR>(i));
    }

    if (const CTargetLexicon::Category* target = Document ? Document->TargetLexicon.Get(Category) : nullptr) {
        for (int b = 0; b < target->Count && target->HasSlot(b); ++b) {
            // The form compared is the stem with its modifier's words, the tag and gloss cut off:
            // stem "go" with "up[Dir]" gives "go up". It has to equal the text, whereas a gloss
            // need only contain it.
            CString form = CTargetLexicon::StemOf(target->Roots.GetAt(b));
            CString constituents = target->Constituents.GetAt(b);
            const int bracket = constituents.Find(u'[');
            if (bracket >= 0)
                constituents = constituents.Left(bracket);
            if (!constituents.IsEmpty())
                form += u" " + constituents;
            if (form != text)
                continue;
            CString key;
            // Mappings are numbers counted from 1 and separated by commas. The commas put around
            // both sides keep a number from matching inside another: ",3," is found in ",3,13,"
            // but not in ",13,".
            key.Format(u",%d,", b + 1);
            // A concept mapped to two matching stems is listed once for each.
            for (int a = 0; a < count; ++a) {
                if ((u"," + Document->SourceConceptMappings[Category].GetAt(a) + u",").Find(key) < 0)
                    continue;
                // The blank first entry chooses no concept.
                if (MappedList.GetCount() == 0)
                    MappedList.SetItemData(MappedList.AddString(u""), static_cast<DWORD_PTR>(kNoConcept));
                const int position = MappedList.AddString(ConceptEntry(Category, a));
                MappedList.SetItemData(position, static_cast<DWORD_PTR>(a));
            }
        }
    }

    // The mapped list is on screen only while it has hits. Its selection starts on the blank
    // entry.
    MappedList.ShowWindow(MappedList.GetCount() > 0 ? SW_SHOW : SW_HIDE);
    MappedList.SetCurSel(0);
    ConceptList.SetCurSel(0);
    // The first gloss hit counts as chosen at once, because OnOK takes ConceptIndex after a gloss
    // search and setting the selection from code sends no change message.
    ConceptIndex = ConceptList.GetCount() > 0 ? static_cast<int>(ConceptList.GetItemData(0)) : kNoConcept;
    if (Document)
        Document->ShowArrowCursor();
}

void CInsertWordDlg::OnSelChangeConceptList()
{
    UpdateData(TRUE);
    const int selected = ConceptList.GetCurSel();
    if (selected < 0)
        return;
    // A position in the category's list is turned into an index by adding FirstIndex, while a
    // gloss hit carries its index as data. Stem hits are left to OnOK, since their number holds
    // the category too.
    if (ListKind == CategoryList)
        ConceptIndex = selected + FirstIndex;
    else if (ListKind == GlossSearchHits)
        ConceptIndex = static_cast<int>(ConceptList.GetItemData(selected));
}

// Writes the same ConceptIndex as the gloss hits do, so the last choice made in either list wins.
// Going back to the blank entry leaves no concept chosen.
void CInsertWordDlg::OnSelChangeMappedList()
{
    const int selected = MappedList.GetCurSel();
    if (selected >= 0)
        ConceptIndex = static_cast<int>(MappedList.GetItemData(selected));
}

void CInsertWordDlg::OnChangeSearch() { LookupCurrent = FALSE; }

void CInsertWordDlg::OnOK()
{
    UpdateData(TRUE);
    CString text;
    SearchBox.GetText(text, 1200);
    // Text that has not been looked up turns OK into a search and the dialog stays open.
    if (!text.IsEmpty() && !LookupCurrent) {
        FindConceptsByStem(text);
        return;
    }

    const int selected = ConceptList.GetCurSel();
    int category = Category;
    int index = kNoConcept;
    if (ListKind == StemLookupHits) {
        const int number = selected >= 0 ? static_cast<int>(ConceptList.GetItemData(selected)) : kNoConcept;
        if (number >= 0) {
            // 20865 gives category 2 and index 865, so a hit may change the category the dialog
            // ends with.
            category = number / 10000;
            index = number % 10000;
        }
    } else if (ListKind == GlossSearchHits) {
        // The selection of ConceptList is not asked here, because the choice may have come from
        // the mapped list.
        index = ConceptIndex;
    } else if (selected >= 0) {
        index = selected + FirstIndex;
    }
    // Checked against the category of the hit, not the one on display. The members are written
    // after this check, so a refused OK changes none of them.
    if (index < 0 || index >= ConceptCount(category)) {
        AfxMessageBox(u"Please select a word or click on Cancel.");
        return;
    }
    Category = category;
    ConceptIndex = index;
    SenseLetter = GetSenseLetter(Category, ConceptIndex);
    EndDialog(IDOK);
}

// Repeats the prompt until it gets a level or is cancelled. The level is written anew from its
// value, so "04" becomes "4", while "5" and an empty text are asked for again.
BOOL CInsertWordDlg::AskLevel(CString& level)
{
    for (;;) {
        CString text;
        if (!AskText(33, text))
            return FALSE;
        // A text that is not a number is refused like one out of range,
        // rather than taken for level 0.
        const int value = ComplexityLevelOf(text);
        if (value >= 0 && value <= 4) {
            level.Format(u"%d", value);
            return TRUE;
        }
        AfxMessageBox(u"The Semantic Complexity Level must be a number between 0 and 4. Please enter another value.");
    }
}

void CInsertWordDlg::OnEnterNewConcept()
{
    if (!Document)
        return;
    CString word, gloss, level;
    if (!AskText(45, word))
        return;
    gloss = word;
    // Cancelling one of the three prompts, or answering No below, ends here with nothing stored.
    if (!AskText(36, gloss) || !AskLevel(level))
        return;
    if (AfxMessageBox(u"Are you sure that you want to enter '" + word + u"' as a new " +
                          NewConceptCategoryName(Category) + u" into the ontology?",
                      MB_YESNO) != IDYES)
        return;

    // Nothing was stored: reloading and opening the mappings of a concept
    // that is not there would only mislead.
    if (Document->AddSourceUserWord(Category, word, gloss, level) < 0) {
        AfxMessageBox(u"The new concept '" + word + u"' could not be stored.");
        return;
    }
    // The arrays are read anew and the count and EndIndex follow them; with the old EndIndex a
    // concept at the end would be missing from the list.
    const int count = Document->LoadSourceLexicon(Category, TRUE);
    Document->SetSourceConceptCount(Category, count);
    EndIndex = count;

    // The reloaded list is searched for the concept by word and gloss, and the first match is
    // taken. If none is found, the mappings window is not opened and nothing is selected below.
    int found = kNoConcept;
    for (int i = 0; i < count; ++i) {
        if (Document->SourceConceptNames[Category].GetAt(i) == word &&
            Document->SourceConceptGlosses[Category].GetAt(i) == gloss) {
            found = i;
            break;
        }
    }
    Document->LoadTargetMappings(Category);
    // The new concept's mappings (category, sense letter + word), when the
    // mappings window is there.
    if (found >= 0 && CWindowOpeners::IsRegistered(OpenerWindow::Mappings)) {
        OpenerInputs in;
        in.doc = Document;
        in.category = Category;
        // Sense letter "A" and the word "run" give "Arun".
        in.text = GetSenseLetter(Category, found) + word;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, this);
    }

    FillConceptList();
    // The index serves as the list position here, which holds while FirstIndex is 0, as mode 1
    // sets it.
    ConceptList.SetCurSel(found);
    ConceptIndex = found;
}

void CInsertWordDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (std::find(std::begin(kWordLists), std::end(kWordLists), nIDCtl) == std::end(kWordLists)) {
        CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    CFont* previous = dc->SelectObject(&ArialFont);
    // A full drawing takes care of selection and focus itself. For a mere change, InvertRect and
    // DrawFocusRect flip the pixels, so a second call takes away what the first one drew.
    if (lpDrawItemStruct->itemAction & ODA_DRAWENTIRE)
        DrawEntry(*dc, *static_cast<CComboBox*>(GetDlgItem(nIDCtl)), *lpDrawItemStruct);
    else if (lpDrawItemStruct->itemAction & ODA_SELECT)
        dc->InvertRect(&rect);
    else if (lpDrawItemStruct->itemAction & ODA_FOCUS)
        dc->DrawFocusRect(&rect);
    // The earlier font goes back in so that the dialog's font is not left selected in a device
    // context it does not own.
    dc->SelectObject(previous);
}

void CInsertWordDlg::DrawEntry(CDC& dc, CComboBox& list, const DRAWITEMSTRUCT& item)
{
    const int position = static_cast<int>(item.itemID);
    // No entry (the empty field) reads as CB_ERR, which is negative too.
    const int number = static_cast<int>(static_cast<std::intptr_t>(list.GetItemData(position)));
    // The blank entry of the mapped list carries a negative number and is left undrawn as well.
    if (position < 0 || number < 0)
        return;
    CRect rect(item.rcItem);
    dc.FillSolidRect(&rect, RGB(255, 255, 255));
    CString text;
    list.GetLBText(position, text);
    if (!text.IsEmpty()) {
        const int x = rect.left + 2;
        // "12. melek - A - king" has its first ". " at 2 and the next " - " at 9, which gives the
        // prefix "12. ", the stem "melek" and the tail " - A - king". A line without these marks,
        // such as "No matches found", is drawn whole in the list's font.
        const int prefixEnd = text.Find(u". ");
        const int stemEnd = prefixEnd < 0 ? -1 : text.Find(u" - ", prefixEnd + 2);
        if (stemEnd < 0) {
            dc.TextOut(x, rect.top, text);
        } else {
            const CString prefix = text.Left(prefixEnd + 2);
            CString stem = text.Mid(prefixEnd + 2, stemEnd - prefixEnd - 2);
            const CString tail = text.Mid(stemEnd);
            int at = x;
            dc.TextOut(at, rect.top, prefix);
            at += dc.GetTextExtent(prefix).cx;
            if (stem.Left(1) == u"-") {
                // An affix stays in the list's own font.
                stem = stem.Mid(1);
            } else {
                dc.SelectObject(&SourceFont);
                // Turned around and held left to right, so that drawing does
                // not turn it back: the Hebrew stem reads right to left.
                if (SourceText == HebrewOldTestament)
                    stem = CQM1Doc::ReversedForDrawing(stem);
            }
            dc.TextOut(at, rect.top, stem);
            // Measured while the font that drew the stem is still selected; after the change back
            // to Arial the width could differ and the tail would be misplaced.
            at += dc.GetTextExtent(stem).cx;
            dc.SelectObject(&ArialFont);
            dc.TextOut(at, rect.top, tail);
        }
    }
    // Comes after the text, so that background and letters are inverted together.
    if (item.itemState & ODS_SELECTED)
        dc.InvertRect(&rect);
    if (item.itemState & ODS_FOCUS)
        dc.DrawFocusRect(&rect);
}
