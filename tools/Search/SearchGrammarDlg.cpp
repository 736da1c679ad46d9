/*
 * Runs one dialog in which the chosen search type decides which controls show, how the category
 * and result lists are filled and which rule scan answers. A choice goes from the combos through
 * UpdateData into index members and from there into SearchType and Category, which the fill, draw
 * and search code read. RunSearch combines them with the number stored in each result row, and
 * OnSearch shows the hits and adds them to RulesToOpen. With an owner view the window closes by
 * posting a message; without one it ends as a modal dialog.
 */
#include "tools/Search/SearchGrammarDlg.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/StartEndVerseDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/FontRuns.h"
#include "tools/Search/GrammarSearchScan.h"
#include "tools/Search/SearchPassages.h"

namespace {

// Position is meaning here: entry n is SearchType n, so Source Concepts is 1 and Rules without
// Grammar Topics is 12. Reordering the names would redirect the case numbers in
// OnSelchangeSearchType and RunSearch.
const char16_t* const kSearchTypeNames[] = {u"Grammar Topics", u"Source Concepts", u"Target Words",
    u"Semantic Representation Features", u"Phonetic Features", u"User Defined Word Labels",
    u"User Defined Morpheme Labels", u"Morphemes", u"Rule Names and Comments",
    u"Same Nominal / Different Nominal", u"Rules without References", u"Rules that Select Lexical Forms",
    u"Rules without Grammar Topics"};

// Mode 1 of FillCategoryCombo offers the first eight, mode 2 all thirteen. Behind the leading
// blank they stand at positions 1 to 13, from which OnSelchangeCategory works out the category
// number.
const char16_t* const kCategoryNames[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
    u"Conjunctions", u"Pronouns", u"Particles", u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases",
    u"Adverb Phrases", u"Clauses"};

// ShowControls hides each of these that its caller does not name. A type-dependent control missing
// here would keep its state from one search type to the next.
constexpr int kToggled[] = {CSearchGrammarDlg::IDC_CATEGORY_LABEL, CSearchGrammarDlg::IDC_CATEGORY,
    CSearchGrammarDlg::IDC_RESULTS, CSearchGrammarDlg::IDC_LEXICAL_SUBSET, CSearchGrammarDlg::IDC_FEATURES,
    CSearchGrammarDlg::IDC_DESCRIPTION, CSearchGrammarDlg::IDC_NAME_EDIT};

// Splits at "|": a trailing "|" gives no empty item, "||" gives one.
std::vector<CString> SplitAtBars(CString text)
{
    std::vector<CString> items;
    while (!text.IsEmpty()) {
        const int bar = text.Find(u'|');
        if (bar < 0) {
            items.push_back(text);
            break;
        }
        items.push_back(text.Left(bar));
        text = text.Mid(bar + 1);
    }
    return items;
}

// A size of 0 leaves CFM_SIZE out of the mask, so the text keeps its height; 200 twips is 10
// points. CFM_BOLD is in the mask while dwEffects is 0, which switches bold off.
CHARFORMAT2 TypingFormat(const CString& face, LONG twips)
{
    CHARFORMAT2 cf;
    cf.dwMask = CFM_FACE | CFM_BOLD | (twips ? CFM_SIZE : 0);
    cf.dwEffects = 0;
    cf.yHeight = twips;
    cf.bPitchAndFamily = VARIABLE_PITCH;
    const int n = std::min(face.GetLength(), static_cast<int>(LF_FACESIZE) - 1);
    for (int i = 0; i < n; ++i)
        cf.szFaceName[i] = face[i];
    return cf;
}

}  // namespace

// The parent is cleared and the view kept in OwnerView instead, because OnCancel decides by
// OwnerView how the window closes.
std::unique_ptr<CSearchGrammarDlg> CSearchGrammarDlg::ForOwner(CWnd* ownerView)
{
    auto dialog = std::make_unique<CSearchGrammarDlg>();
    dialog->m_pParentWnd = nullptr;
    dialog->OwnerView = ownerView;
    return dialog;
}

CSearchGrammarDlg::CSearchGrammarDlg(CWnd* pParent) : CDialog(IDD_SEARCH_GRAMMAR, pParent) {}

BOOL CSearchGrammarDlg::Create() { return CDialog::Create(IDD, nullptr); }

// CBN_SELCHANGE comes from the person's choices, not from the selections that UpdateData(FALSE)
// sets, so the handlers can write to the combos without calling themselves again.
BEGIN_MESSAGE_MAP(CSearchGrammarDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_SEARCH_TYPE, &CSearchGrammarDlg::OnSelchangeSearchType)
    ON_CBN_SELCHANGE(IDC_CATEGORY, &CSearchGrammarDlg::OnSelchangeCategory)
    ON_CBN_SELCHANGE(IDC_RESULTS, &CSearchGrammarDlg::OnSelchangeResults)
    ON_BN_CLICKED(IDC_LEXICAL_SUBSET, &CSearchGrammarDlg::OnLexicalSubset)
    ON_BN_CLICKED(IDC_FEATURES, &CSearchGrammarDlg::OnFeatures)
    ON_BN_CLICKED(IDC_SEARCH, &CSearchGrammarDlg::OnSearch)
    ON_EN_CHANGE(IDC_NAME_EDIT, &CSearchGrammarDlg::OnChangeNameEdit)
    ON_BN_CLICKED(IDCANCEL, &CSearchGrammarDlg::OnCloseButton)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

void CSearchGrammarDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The DDX_Control lines attach the combo members to their windows on the first exchange, which
    // CDialog::OnInitDialog starts. Before that the members have no window to act on.
    DDX_Control(pDX, IDC_SEARCH_TYPE, SearchTypeCombo);
    DDX_Control(pDX, IDC_CATEGORY, CategoryCombo);
    DDX_Control(pDX, IDC_RESULTS, ResultList);
    // One exchange moves all three indexes and the description. A handler told of a new choice
    // must read with UpdateData(TRUE) before anything writes with UpdateData(FALSE), or the old
    // index puts the former choice back.
    DDX_CBIndex(pDX, IDC_RESULTS, ResultIndex);
    DDX_CBIndex(pDX, IDC_CATEGORY, CategoryIndex);
    DDX_CBIndex(pDX, IDC_SEARCH_TYPE, SearchTypeIndex);
    DDX_Text(pDX, IDC_DESCRIPTION, SearchText);
    DDV_MaxChars(pDX, SearchText, 1000);
}

BOOL CSearchGrammarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    // Each window starts with nothing chosen: the blank type entry searches
    // nothing, and the rules listed are this window's only (the view took
    // the earlier ones when the last window closed).
    SearchTypeIndex = CategoryIndex = ResultIndex = -1;
    SearchType = -1;
    Category = 0;
    WantedFeatures.Empty();
    SearchText.Empty();
    RulesToOpen.Empty();
    TypingInTargetFont = FALSE;
    KeyNotified = FALSE;

    TargetFontName = Doc ? Doc->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    // The rich edit is not in the template, so each window makes it here. The rectangle is only a
    // first place: search types 7 and 8 move the field to their own.
    NameEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 132, 625, 159), this,
        IDC_NAME_EDIT);
    CHARFORMAT2 typing = TypingFormat(TargetFontName, 200);
    NameEdit.SetDefaultCharFormat(typing);
    // ENM_KEYEVENTS makes the field report keys through WM_NOTIFY, where OnNotify sets
    // KeyNotified; ENM_CHANGE brings the EN_CHANGE that OnChangeNameEdit handles. Without these
    // bits the field sends neither.
    NameEdit.SetEventMask(NameEdit.GetEventMask() | ENM_KEYEVENTS | ENM_CHANGE);

    // The fonts, and the source text they were made for, stay with the
    // dialog object for the windows it makes later.
    if (!ArialFont.GetSafeHandle()) {
        if (!ArialFont.CreatePointFont(100, u"Arial"))
            AfxMessageBox(u"Unable to create Arial font.");
        const int targetSize = Doc ? Doc->GetTargetFontSize(FALSE, CString()) : 10;
        // CreatePointFont counts in tenths of a point: a target size of 12 is passed as 120.
        if (!TargetFont.CreatePointFont(targetSize * 10, TargetFontName))
            AfxMessageBox(u"Unable to create target font.");
        SourceTextType = Doc ? Doc->CurrentSourceTextType : 0;
        const CString sourceFace = Doc ? Doc->GetSourceFontName(SourceTextType) : CString(u"Arial");
        if (!SourceFont.CreatePointFont(SourceTextType <= 0 ? 130 : 110, sourceFace))
            AfxMessageBox(u"Unable to create source font.");
    }
    // Height -1 is that of the closed selection field, 0 that of the rows in a fixed owner-drawn
    // list. 23 goes with the 13-point source font, 20 with the 11-point one.
    const int itemHeight = SourceTextType <= 0 ? 23 : 20;
    ResultList.SetItemHeight(-1, itemHeight);
    ResultList.SetItemHeight(0, itemHeight);

    SearchTypeCombo.ResetContent();
    SearchTypeCombo.AddString(u" ");
    // In this mode the single entry gets SearchType 0 although its name is number 3 in the table.
    // RunSearch therefore tests SemanticFeaturesOnly before it looks at SearchType.
    if (SemanticFeaturesOnly)
        SearchTypeCombo.AddString(kSearchTypeNames[3]);
    else
        for (const char16_t* name : kSearchTypeNames)
            SearchTypeCombo.AddString(name);

    UpdateData(FALSE);
    ShowControls({});
    GetDlgItem(IDC_SEARCH)->SetFocus();
    if (Doc)
        Doc->CurrentHelpTopic = 260;
    // FALSE tells the dialog manager to leave the focus on the Search button, where it was just
    // set.
    return FALSE;
}

// Callers name only what should be visible, and an empty list hides every toggled control. An id
// without a window is passed over.
void CSearchGrammarDlg::ShowControls(std::initializer_list<int> shown)
{
    for (const int id : kToggled) {
        CWnd* control = GetDlgItem(id);
        if (control)
            control->ShowWindow(std::find(shown.begin(), shown.end(), id) != shown.end() ? SW_SHOW : SW_HIDE);
    }
}

// Empties the codes for the scan and their readable description together, so that the two cannot
// disagree.
void CSearchGrammarDlg::ClearFeatures()
{
    WantedFeatures.Empty();
    SearchText.Empty();
    UpdateData(FALSE);
}

void CSearchGrammarDlg::OnSelchangeSearchType()
{
    UpdateData(TRUE);
    // The blank at position 0 gives -1; Target Words at position 3 gives 2.
    SearchType = SearchTypeIndex - 1;
    // A key typed in the rule name field leaves no Alt toggle for another type.
    KeyNotified = FALSE;
    SetDlgItemText(IDC_CATEGORY_LABEL, u"Syntactic Category: ");
    const int label = IDC_CATEGORY_LABEL, category = IDC_CATEGORY, results = IDC_RESULTS;
    const int subset = IDC_LEXICAL_SUBSET, features = IDC_FEATURES, description = IDC_DESCRIPTION;
    // Position 1 is the semantic feature search here. The return keeps its SearchType 0 from being
    // taken for grammar topics in the switch below.
    if (SemanticFeaturesOnly) {
        if (SearchTypeIndex == 1) {
            ClearFeatures();
            ShowControls({label, category, features, description});
            FillCategoryCombo(2);
        }
        return;
    }
    switch (SearchType) {
    case -1:
        return;
    case 0:
        SetDlgItemText(IDC_CATEGORY_LABEL, u"Grammar Topics: ");
        ShowControls({label, category});
        FillCategoryCombo(5);
        break;
    case 1:
        ShowControls({label, category, results, subset});
        FillCategoryCombo(1);
        // Must follow FillCategoryCombo, which sets Category to 0: the list then holds its blank
        // row alone until OnSelchangeCategory fills it for a real category.
        FillResultList();
        break;
    case 2:
    case 11:
        ShowControls({label, category, results});
        FillCategoryCombo(1);
        FillResultList();
        break;
    case 3:
        ClearFeatures();
        ShowControls({label, category, features, description});
        FillCategoryCombo(2);
        break;
    case 4:
        ClearFeatures();
        ShowControls({features, description});
        // This type shows no category combo, so a category left from an earlier type is dropped;
        // OnFeatures then opens the picker in its mode for category 0.
        Category = 0;
        break;
    case 5:
    case 6:
        ShowControls({label, category});
        FillCategoryCombo(SearchType == 5 ? 3 : 4);
        break;
    case 7:
        ShowControls({IDC_NAME_EDIT});
        NameEdit.MoveWindow(262, 100, 112, 27);
        NameEdit.SetWindowText(u"");
        // The typing format is set at the end of the text, so it comes after the text has been
        // replaced.
        SetTypingFontTarget();
        break;
    case 8:
        ShowControls({IDC_NAME_EDIT});
        NameEdit.MoveWindow(10, 100, 615, 27);
        // These two blanks are the prefix that OnChangeNameEdit keeps up and RunSearch takes off
        // again.
        NameEdit.SetWindowText(u"  ");
        SetTypingFontArial();
        FormatRuleNameEdit();
        break;
    default:
        ShowControls({});
        break;
    }
    if (Doc)
        Doc->CurrentHelpTopic = 260;
}

// Refills the combo and sets CategoryIndex and Category to the blank entry. Items are appended in
// order: for modes 1 and 2 the position later gives the category number, while for modes 3 to 5
// RunSearch uses the item's text.
void CSearchGrammarDlg::FillCategoryCombo(int mode)
{
    CategoryCombo.ResetContent();
    CategoryCombo.AddString(u" ");
    if (Doc)
        Doc->ShowWaitCursor();
    switch (mode) {
    case 1:
    case 2:
        for (int i = 0; i < (mode == 1 ? 8 : 13); ++i)
            CategoryCombo.AddString(kCategoryNames[i]);
        break;
    case 3:
        if (Doc) {
            // Label numbers run from 1 through three groups put end to end: with 4 spellout
            // entries, 2 clitic tags and 3 insertion labels, i goes from 1 to 9.
            const int n = Doc->CountAllSpelloutRuleEntries(CString()) + Doc->CountPhraseCliticTags(CString()) +
                          Doc->CountUserDefinedInsertionLabels(CString());
            for (int i = 1; i <= n; ++i)
                CategoryCombo.AddString(Doc->GetUserDefinedWordLabel(i, CString()));
        }
        break;
    case 4:
        if (Doc) {
            // Listed once each as the search matches them: with their case,
            // so "PL" and "pl" are two labels and each finds its own rules.
            std::vector<CString> listed;
            // Both loops below add to the same list, so a label met under several categories,
            // modifications or tables gets one row.
            auto addLabels = [&](int category, int table) {
                for (const int modification : {0, 1, 2, 5})
                    for (const CString& label : SplitAtBars(Doc->CollectSpelloutParsings(category, modification,
                             table)))
                        if (std::find(listed.begin(), listed.end(), label) == listed.end()) {
                            listed.push_back(label);
                            CategoryCombo.AddString(label);
                        }
            };
            for (const int category : {1, 2, 3, 4, 5, 6, 7, 8, 106})
                addLabels(category, 1);
            for (const int category : {1, 2})
                addLabels(category, 2);
        }
        break;
    case 5:
        if (Doc) {
            std::vector<CString> names = SplitAtBars(Doc->GetRuleTopicNames());
            // The sorter works on the document's expression lists, which the
            // vocabulary quiz shows: they are put back as they were.
            const int n = static_cast<int>(names.size());
            CStringArray savedTexts, savedGlosses;
            savedTexts.Copy(Doc->ExpressionTexts);
            savedGlosses.Copy(Doc->ExpressionGlosses);
            // The lists are made longer where needed but not shorter; the sort is told n, and the
            // Copy calls afterwards bring back the former lengths too.
            if (Doc->ExpressionTexts.GetSize() < n)
                Doc->ExpressionTexts.SetSize(n);
            if (Doc->ExpressionGlosses.GetSize() < n)
                Doc->ExpressionGlosses.SetSize(n);
            for (int i = 0; i < n; ++i) {
                Doc->ExpressionTexts[i] = names[i];
                Doc->ExpressionGlosses[i] = names[i];
            }
            // The sorted names are read back from ExpressionGlosses. With a result other than 1
            // they keep the order of GetRuleTopicNames.
            if (n > 0 && Doc->SortExpressions(FALSE, n) == 1)
                for (int i = 0; i < n; ++i)
                    names[i] = Doc->ExpressionGlosses[i];
            Doc->ExpressionTexts.Copy(savedTexts);
            Doc->ExpressionGlosses.Copy(savedGlosses);
            for (const CString& name : names)
                CategoryCombo.AddString(name);
        }
        break;
    default:
        break;
    }
    if (Doc)
        Doc->ShowArrowCursor();
    CategoryIndex = 0;
    Category = 0;
}

CString CSearchGrammarDlg::GetSenseLetter(int category, int index) const
{
    return Doc ? Doc->GetConceptSenseLetter(category, index) : CString(u"A");
}

CString CSearchGrammarDlg::GetSourceConceptKey(int category, int entry) const
{
    // The order of the tests matters: the document and the range 1-8 must be settled before
    // SourceConceptNames is indexed by category. A phrase category such as 101 gives an empty key.
    if (entry < 0 || !Doc || category < 1 || category > 8 || entry >= Doc->SourceConceptNames[category].GetSize())
        return CString();
    return GetSenseLetter(category, entry) + Doc->SourceConceptNames[category][entry];
}

CString CSearchGrammarDlg::GetTargetEntryId(int category, int entry) const
{
    if (!Doc)
        return CString();
    const CTargetLexicon::Category* words = Doc->TargetLexicon.Get(category);
    // The entry is 0-based. A category without a word list and an index past the end both give an
    // empty ID instead of a read outside the array.
    if (!words || entry < 0 || entry >= words->EntryID.GetSize())
        return CString();
    return words->EntryID[entry];
}

void CSearchGrammarDlg::FillResultList()
{
    ResultList.ResetContent();
    if (Doc)
        Doc->ShowWaitCursor();
    // The blank row has position 0 and number 0: DrawEntry paints no number for it, and RunSearch
    // counts it as no choice.
    ResultList.InsertString(0, u"");
    ResultList.SetItemData(0, 0);
    const int c = Category;
    auto add = [&](const CString& text, int number) {
        const int at = ResultList.AddString(text);
        ResultList.SetItemData(at, static_cast<DWORD_PTR>(number));
    };
    if (Doc && SearchType == 1 && c >= 1 && c <= 8) {
        search_passages::AddSourceConcepts(ResultList, *Doc, c, SourceTextType, LexicalSubsetActive);
    } else if (Doc && SearchType == 2) {
        if (const CTargetLexicon::Category* words = Doc->TargetLexicon.Get(c)) {
            for (int i = 0; i < words->Count; ++i) {
                // The root is cut at its first bar and the constituents at their first bracket:
                // "go|went" with "up[x]" is shown as "go up".
                CString stem = words->Roots[i];
                if (const int bar = stem.Find(u'|'); bar >= 0)
                    stem = stem.Left(bar);
                CString constituents = words->Constituents[i];
                if (const int open = constituents.Find(u'['); open >= 0)
                    constituents = constituents.Left(open);
                CString text = stem;
                if (!constituents.IsEmpty())
                    text += u" " + constituents;
                // DrawEntry takes this string apart again, so the separators must match there: the
                // first " - " ends the word, and the text after "^" tells which stretches of the
                // gloss use the target font.
                add(text + u" - " + words->Glosses[i] + u"^" + words->GlossFonts[i], i + 1);
            }
        }
    } else if (Doc && SearchType == 11 && c > 0) {
        // Stem takes number 1, so form i is numbered i + 1. For this type RunSearch uses the row's
        // text, and the number is only displayed.
        add(u"Stem", 1);
        const int forms = Doc->GetLexicalFormCount(c, CString());
        for (int i = 1; i <= forms; ++i)
            add(Doc->GetLexicalFormName(c, i, CString()), i + 1);
    }
    ResultIndex = 0;
    if (Doc)
        Doc->ShowArrowCursor();
}

// RunSearch reads ResultIndex and does no exchange of its own, so a new choice must be taken over
// here.
void CSearchGrammarDlg::OnSelchangeResults() { UpdateData(TRUE); }

void CSearchGrammarDlg::OnSelchangeCategory()
{
    UpdateData(TRUE);
    // Phrases and clauses are numbered from 101: Noun Phrases at position 9 gives 101, Clauses at
    // 13 gives 105.
    Category = CategoryIndex > 8 ? CategoryIndex + 92 : CategoryIndex;
    // Feature codes are picked and described for one category, so a change of category drops them.
    ClearFeatures();
    FillResultList();
}

void CSearchGrammarDlg::OnLexicalSubset()
{
    // A cancelled verse choice gives FALSE, and the list stays as it is. Otherwise
    // LexicalSubsetActive has been set through the reference before FillResultList reads it.
    if (!Doc || !search_passages::MarkConceptsOfChosenVerses(this, *Doc, SourceTextType, LexicalSubsetActive))
        return;
    FillResultList();
}

void CSearchGrammarDlg::OnFeatures()
{
    if (!Doc)
        return;
    CWordFeaturesDlg picker(this);
    picker.Document = Doc;
    picker.Category = Category;
    picker.FeatureText = WantedFeatures;
    // Category 0 takes mode 22, the word classes 1-8 take 3, the phrases 101-104 take 7 and
    // clauses, 105, take 6.
    picker.Mode = Category == 0 ? 22 : Category <= 8 ? 3 : Category <= 104 ? 7 : 6;
    picker.OfferSourceNotAvailable = TRUE;
    picker.OfferAlpha = FALSE;
    picker.ShowFeatureSet = FALSE;
    picker.ShowDeleteCharacter = TRUE;
    picker.ShowWordBoundary = FALSE;
    picker.AllowSeveralValues = FALSE;
    picker.AddSourceTextColumn = TRUE;
    if (picker.DoModal() != IDOK)
        return;
    // Reached only after OK, so cancelling keeps the former codes and their description.
    WantedFeatures = picker.FeatureText;
    SearchText = Doc->DescribeFeatureCodes(Category, WantedFeatures, CString());
    UpdateData(FALSE);
}

BOOL CSearchGrammarDlg::RunSearch(CString& hits)
{
    hits.Empty();
    if (!Doc)
        return FALSE;
    CGrammarSearchScan scan(*Doc);
    scan.SourceTextType = SourceTextType;
    if (SemanticFeaturesOnly) {
        if (SearchType == 0) {
            Doc->ShowWaitCursor();
            hits = scan.SearchSourceSemanticFeatures(Category, WantedFeatures);
        }
        return TRUE;
    }
    CString categoryText;
    if (CategoryIndex >= 0 && CategoryIndex < CategoryCombo.GetCount())
        CategoryCombo.GetLBText(CategoryIndex, categoryText);
    // Each list entry carries its concept's 1-based number (in a lexical
    // subset, the number of the marked concept it shows), so the concept
    // searched is the one shown even after another search window has marked
    // other concepts since the list was filled.
    const int entry = ResultIndex > 0 && ResultIndex < ResultList.GetCount()
                          ? static_cast<int>(ResultList.GetItemData(ResultIndex)) - 1
                          : -1;
    CString typed;
    NameEdit.GetWindowText(typed);
    // Every search whose input is there walks under the wait cursor; the
    // arrow comes back when the walk is over (OnSearch).
    auto walk = [&](const std::function<CString()>& search) {
        // Set only once the input checks have passed: on FALSE, OnSearch leaves before it restores
        // the arrow, so a wait cursor set earlier would stay.
        Doc->ShowWaitCursor();
        hits = search();
        return TRUE;
    };
    switch (SearchType) {
    case 0:
        // No input needed: the blank topic has no code, so it finds only a
        // rule filed under an empty topic item.
        return walk([&] { return scan.SearchGrammarTopics(categoryText == u" " ? CString() : categoryText); });
    case 1:
        if (entry < 0)
            return FALSE;
        return walk([&] { return scan.SearchSourceConcept(Category, GetSourceConceptKey(Category, entry)); });
    case 2:
        if (entry < 0)
            return FALSE;
        return walk([&] { return scan.SearchTargetWord(Category, GetTargetEntryId(Category, entry)); });
    case 5:
    case 6:
        if (categoryText.IsEmpty() || categoryText == u" ")
            return FALSE;
        return walk([&] {
            return SearchType == 5 ? scan.SearchWordLabel(categoryText) : scan.SearchMorphemeLabel(categoryText);
        });
    case 7:
        if (typed.IsEmpty())
            return FALSE;
        return walk([&] { return scan.SearchMorpheme(typed); });
    case 8:
        // "  verb" is searched as "verb", and a field holding the two blanks alone counts as a
        // missing input.
        if (typed.Left(2) == u"  ")
            typed = typed.Mid(2);
        if (typed.IsEmpty())
            return FALSE;
        return walk([&] { return scan.SearchRuleNamesAndComments(typed); });
    case 3: return walk([&] { return scan.SearchSemanticFeatures(Category, WantedFeatures); });
    case 4: return walk([&] { return scan.SearchPhoneticFeatures(WantedFeatures); });
    case 9: return walk([&] { return scan.SearchSameOrDifferentNominal(); });
    case 10: return walk([&] { return scan.SearchRulesWithoutReferences(); });
    case 11: {
        if (ResultIndex <= 0 || ResultIndex >= ResultList.GetCount())
            return FALSE;
        CString form;
        ResultList.GetLBText(ResultIndex, form);
        return walk([&] { return scan.SearchLexicalForm(Category, form); });
    }
    case 12: return walk([&] { return scan.SearchRulesWithoutGrammarTopics(); });
    default:
        return TRUE;  // the blank entry finds nothing
    }
}

void CSearchGrammarDlg::OnSearch()
{
    CString hits;
    if (!RunSearch(hits))
        return;  // an input is missing
    if (Doc)
        Doc->ShowArrowCursor();
    if (hits.IsEmpty()) {
        AfxMessageBox(u"None of the rules contain the specified text.", MB_OK);
        return;
    }
    CSelectRuleToEditDlg picker(this);
    picker.Mode = 1;
    picker.RulesText = hits;
    picker.Document = Doc;
    picker.DoModal();
    // The hits are added whatever was done in the picker. The list grows over the searches of one
    // window, and OnInitDialog empties it for the next.
    RulesToOpen += hits;
}

// An empty selection at the end makes the format apply to what is typed next, not to the text
// already there. TypingInTargetFont must be kept in step, because PreTranslateMessage picks the
// other font by it.
void CSearchGrammarDlg::SetTypingFontArial()
{
    const int end = NameEdit.GetTextLength();
    NameEdit.SetSel(end, end);
    CHARFORMAT2 cf = TypingFormat(u"Arial", 0);
    NameEdit.SetSelectionCharFormat(cf);
    TypingInTargetFont = FALSE;
}

void CSearchGrammarDlg::SetTypingFontTarget()
{
    const int end = NameEdit.GetTextLength();
    NameEdit.SetSel(end, end);
    CHARFORMAT2 cf = TypingFormat(TargetFontName, 0);
    NameEdit.SetSelectionCharFormat(cf);
    TypingInTargetFont = TRUE;
}

void CSearchGrammarDlg::FormatRuleNameEdit()
{
    // The two blanks the field starts with take no room, and typing goes
    // after them: the search drops them again.
    NameEdit.SetSel(0, 1);
    CHARFORMAT2 tiny = TypingFormat(u"Arial", 2);
    NameEdit.SetSelectionCharFormat(tiny);
    NameEdit.SetSel(2, 2);
}

void CSearchGrammarDlg::OnChangeNameEdit()
{
    // Only the rule name search keeps the two blanks in front.
    if (SearchType != 8)
        return;
    CString text;
    NameEdit.GetText(text, 1200);
    // The caret is read before the text is replaced, and its address goes to the repair, which can
    // thus change it.
    long start = 0, caret = 0;
    NameEdit.GetSel(start, caret);
    const CString repaired = FontRuns::RepairedLeadingBlanks(text, &caret);
    // SetTextEx below can bring another change notice; one for text already in its repaired form
    // goes no further than this line.
    if (repaired.IsEmpty() || repaired == text)
        return;
    NameEdit.SetTextEx(repaired, 1200, ST_DEFAULT);
    CHARFORMAT2 arial = TypingFormat(u"Arial", 200);
    NameEdit.SetSel(0, -1);
    NameEdit.SetSelectionCharFormat(arial);
    // Must follow the Arial format of the whole text, which would undo the tiny size. It also
    // moves the caret to 2, so the saved caret is put back after it.
    FormatRuleNameEdit();
    // Typing goes on behind what was typed, in Arial.
    NameEdit.SetSel(caret, caret);
    NameEdit.SetSelectionCharFormat(arial);
    TypingInTargetFont = FALSE;
}

BOOL CSearchGrammarDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (SearchType == 8)
        KeyNotified = TRUE;
    return CDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CSearchGrammarDlg::PreTranslateMessage(MSG* pMsg)
{
    if (KeyNotified) {
        // The flag is good for one message and is cleared whether or not that message is the Alt
        // key.
        KeyNotified = FALSE;
        const CWnd* focus = GetFocus();
        if (pMsg->wParam == VK_MENU && focus && focus->GetSafeHwnd() == NameEdit.GetSafeHwnd()) {
            if (TypingInTargetFont)
                SetTypingFontArial();
            else
                SetTypingFontTarget();
            // TRUE marks the message as handled, so the Alt key that switched the font is not
            // dispatched any further.
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CSearchGrammarDlg::OnCloseButton() { OnCancel(); }

void CSearchGrammarDlg::OnCancel()
{
    // The message is posted, not sent, so this handler does not wait for the owner to act.
    // CDialog::OnCancel is skipped because it ends a modal loop, which a window made by Create
    // does not have.
    if (OwnerView) {
        // The owner destroys the window and takes the rules to open.
        OwnerView->PostMessage(WM_GRAMMAR_SEARCH_CLOSED, 2, 0);
        return;
    }
    CDialog::OnCancel();
}

void CSearchGrammarDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (nIDCtl != IDC_RESULTS) {
        CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    // The former font is kept because DrawEntry selects others and does not put them back.
    CFont* previous = dc->SelectObject(&ArialFont);
    // A full draw is tested first, since DrawEntry paints selection and focus itself. The other
    // two actions toggle: inverting or drawing the focus rectangle a second time removes it.
    if (lpDrawItemStruct->itemAction & ODA_DRAWENTIRE)
        DrawEntry(*dc, *lpDrawItemStruct);
    else if (lpDrawItemStruct->itemAction & ODA_SELECT)
        dc->InvertRect(&rect);
    else if (lpDrawItemStruct->itemAction & ODA_FOCUS)
        dc->DrawFocusRect(&rect);
    dc->SelectObject(previous);
}

void CSearchGrammarDlg::DrawEntry(CDC& dc, const DRAWITEMSTRUCT& item)
{
    const int position = static_cast<int>(item.itemID);
    // itemID is -1 when there is no item to paint, as in a closed combo without a selection.
    if (position < 0 || position >= ResultList.GetCount())
        return;
    const int number = static_cast<int>(static_cast<std::intptr_t>(ResultList.GetItemData(position)));
    if (number < 0)
        return;
    CRect rect(item.rcItem);
    dc.FillSolidRect(&rect, RGB(255, 255, 255));
    CString text;
    ResultList.GetLBText(position, text);
    int x = rect.left + 2;
    auto draw = [&](const CString& piece, CFont* font) {
        if (piece.IsEmpty())
            return;
        dc.SelectObject(font);
        CRect at(x, rect.top, rect.right, rect.bottom);
        dc.DrawText(piece, &at, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        x += dc.GetTextExtent(piece).cx;
    };
    CString numberText;
    if (number >= 1)
        numberText.Format(u"%d. ", number);
    // Only the first " - " divides: "land - A - soil" becomes "land " and "- A - soil", so the
    // sense letter falls in the part after the word.
    const int dash = text.Find(u" - ");
    CString word = dash < 0 ? CString() : text.Left(dash + 1);
    CString rest = dash < 0 ? text : text.Mid(dash + 1);
    CString marks;
    if (const int caret = rest.Find(u'^'); caret >= 0) {
        marks = rest.Mid(caret + 1);
        rest = rest.Left(caret);
    }
    draw(numberText, &ArialFont);
    // A target word with an empty stem can begin with a blank and a hyphen: of " -ed - past" the
    // word is drawn as " ed ", in Arial.
    if (word.Left(2) == u" -")
        draw(u" " + word.Mid(2), &ArialFont);
    else
        draw(word, SearchType == 1 ? &SourceFont : &TargetFont);
    if (marks.IsEmpty()) {
        draw(rest, &ArialFont);
    } else {
        // The positions count from the start of the gloss, so the "- " in front is drawn and taken
        // off first.
        if (rest.Left(2) == u"- ") {
            draw(u"- ", &ArialFont);
            rest = rest.Mid(2);
        }
        // Pairs of 1-based positions in the rest name the stretches in the
        // target font.
        int drawn = 0;
        std::vector<int> numbers;
        for (const CString& n : SplitAtBars([&] {
                 CString m = marks;
                 m.Replace(u",", u"|");
                 return m;
             }()))
            numbers.push_back(_ttoi(n));
        // With "move fast" and the pair 6, 9, a is 5 and b is 9: "move " is drawn in Arial and
        // "fast" in the target font. A last number without a partner is ignored.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
            // Clamping keeps overlapping or overlong pairs from repeating text or reading past its
            // end. It also keeps drawn within the length, as std::clamp needs its lower bound not
            // above its upper one.
            const int a = std::clamp(numbers[i] - 1, drawn, rest.GetLength());
            const int b = std::clamp(numbers[i + 1], a, rest.GetLength());
            draw(rest.Mid(drawn, a - drawn), &ArialFont);
            draw(rest.Mid(a, b - a), &TargetFont);
            drawn = b;
        }
        draw(rest.Mid(drawn), &ArialFont);
    }
    // Inverting comes after the text, so that ground and letters change together.
    if (item.itemState & ODS_SELECTED)
        dc.InvertRect(&rect);
    if (item.itemState & ODS_FOCUS)
        dc.DrawFocusRect(&rect);
}

void RegisterSearchGrammarTemplate()
{
    using D = CSearchGrammarDlg;
    // Lexical Subset and Features share one place, as do the description and the result list; this
    // works because OnSelchangeSearchType shows only one of each pair at a time. CBS_HASSTRINGS
    // keeps the row texts in the owner-drawn list, where DrawEntry and RunSearch fetch them.
    AfxRegisterTemplate({.id = IDD_SEARCH_GRAMMAR,
        .caption = u"Grammar Search",
        .cx = 426,
        .cy = 133,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::LText(u"Type of Search: ", -1, 7, 9, 56, 10),
            rc::ComboBox(D::IDC_SEARCH_TYPE, 64, 7, 150, 160),
            rc::LText(u"Syntactic Category: ", D::IDC_CATEGORY_LABEL, 7, 29, 70, 10),
            rc::ComboBox(D::IDC_CATEGORY, 80, 27, 190, 160, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::PushButton(u"Lexical Subset", D::IDC_LEXICAL_SUBSET, 280, 27, 60, 14),
            rc::PushButton(u"Features", D::IDC_FEATURES, 280, 27, 50, 14),
            rc::EditText(D::IDC_DESCRIPTION, 7, 47, 412, 28, ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL),
            rc::ComboBox(D::IDC_RESULTS, 7, 47, 412, 160,
                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
            rc::DefPushButton(u"Search", D::IDC_SEARCH, 300, 7, 50, 14),
            rc::PushButton(u"Close", IDCANCEL, 369, 7, 50, 14),
        }});
}
