// The levels of the feature-value picker (word, phrase, clause; head word and
// phrase of a phrase constituent) and the constituent list of a new phrase
// structure constituent.
#include "docshared/WordFeaturesDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/TextParts.h"
#include "shared/PhraseTypeDlg.h"

namespace {

// Runs in step with the numbers in WfdConstituentCategory: index 6, Phrasals, gives 7 and index 8,
// Noun Phrases, gives 101. A name added here needs its number there at the same place.
const char16_t* const kWfdConstituents[] = {
    u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions", u"Phrasals", u"Particles",
    u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases", u"Adverb Phrases", u"Clauses",
};

// The category a constituent list entry stands for; 0 for the special
// entries, the labels of inserted words and typed text.
int WfdConstituentCategory(const CString& entry)
{
    static const int categories[] = {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105};
    for (std::size_t i = 0; i < std::size(kWfdConstituents); ++i)
        if (entry == kWfdConstituents[i])
            return categories[i];
    return 0;
}

// Labels that name a category rather than an inserted word.
bool WfdReservedLabel(const CString& label)
{
    // Compared with whole labels after AddInsertedWordLabels has stripped their marks. A label
    // "Verbs" let into the list would be taken for category 2 when chosen.
    static const char16_t* const reserved[] = {
        u"", u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions", u"Pronouns",
        u"Particles", u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases", u"Adverb Phrases", u"Clauses",
        u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"101", u"102", u"103", u"104", u"105",
    };
    for (const char16_t* name : reserved)
        if (label == name)
            return true;
    return false;
}

}  // namespace

// Goes to the word level. The grid's choices are first stored in the part of the level being left,
// then the new level's part becomes FeatureText and FillGrid runs. OnPhrase and OnClause follow
// the same order.
void CWordFeaturesDlg::OnWord()
{
    UpdateData(TRUE);
    SetPressed(IDC_FEATURES_WORD, TRUE);
    const bool headWord = Mode == 17 || Mode == 26;
    // In modes 17 and 26 Category is a phrase code and the word level is its head word: Category
    // 102 is shown as 2, and 2 + 100 matches it.
    if ((headWord ? ShownCategory + 100 : ShownCategory) == Category)
        return;
    const CString read = ReadChoices();
    if (ShownCategory == 105)
        ClausePart = read;
    else
        PhrasePart = read;
    ShownCategory = headWord ? Category - 100 : Category;
    SetPressed(IDC_FEATURES_PHRASE, FALSE);
    SetPressed(IDC_FEATURES_CLAUSE, FALSE);
    FeatureText = WordPart;
    ScrollHome();
    FillGrid(ShownCategory);
}

void CWordFeaturesDlg::OnPhrase()
{
    UpdateData(TRUE);
    if (ShownCategory >= 100 && ShownCategory <= 104)
        return;
    const CString read = ReadChoices();
    const bool fromWord = ShownCategory < 100;
    if (fromWord)
        WordPart = read;
    else
        ClausePart = read;
    SetPressed(IDC_FEATURES_WORD, FALSE);
    SetPressed(IDC_FEATURES_CLAUSE, FALSE);
    FeatureText = PhrasePart;
    ScrollHome();
    // Categories 1 and 7 lead to 101, and 2 to 4 lead to 102 to 104. For 5 and 6 the category does
    // not settle the phrase type, so the user is asked. Other values, phrase codes among them, are
    // taken as they are.
    switch (Category) {
    case 1:
    case 7:
        ShownCategory = 101;
        break;
    case 2:
    case 3:
    case 4:
        ShownCategory = 100 + Category;
        break;
    case 5:
    case 6: {
        CPhraseTypeDlg phraseType;
        // ShownCategory and the grid's content are still those of the old level on cancel, so
        // FeatureText and the pressed button are put back to match.
        if (phraseType.DoModal() != IDOK) {
            // The level shown stays.
            FeatureText = fromWord ? WordPart : ClausePart;
            SetPressed(fromWord ? IDC_FEATURES_WORD : IDC_FEATURES_CLAUSE, TRUE);
            return;
        }
        ShownCategory = phraseType.m_nPhraseCode;
        break;
    }
    default:
        ShownCategory = Category;
        break;
    }
    FillGrid(ShownCategory);
    SetPressed(IDC_FEATURES_PHRASE, TRUE);
}

void CWordFeaturesDlg::OnClause()
{
    UpdateData(TRUE);
    SetPressed(IDC_FEATURES_CLAUSE, TRUE);
    if (ShownCategory == 105)
        return;
    const CString read = ReadChoices();
    // 105 has already returned, so above 99 means a phrase level. Category is left alone, which
    // lets OnWord and OnPhrase work out their levels from it later.
    if (ShownCategory > 99)
        PhrasePart = read;
    else
        WordPart = read;
    ShownCategory = 105;
    SetPressed(IDC_FEATURES_WORD, FALSE);
    SetPressed(IDC_FEATURES_PHRASE, FALSE);
    FeatureText = ClausePart;
    ScrollHome();
    FillGrid(105);
}

// Swaps a phrase for its head word by taking off 100, so 103 becomes 3; OnPhraseTop adds it back.
// A second click does nothing more, as 3 is outside 101 to 104.
void CWordFeaturesDlg::OnHeadWordTop()
{
    UpdateData(TRUE);
    SetPressed(IDC_FEATURES_HEAD_WORD_TOP, TRUE);
    SetPressed(IDC_FEATURES_PHRASE_TOP, FALSE);
    if (ShownCategory < 101 || ShownCategory > 104)
        return;
    PhrasePart = ReadChoices();
    ShownCategory -= 100;
    FeatureText = WordPart;
    ScrollHome();
    FillGrid(ShownCategory);
}

void CWordFeaturesDlg::OnPhraseTop()
{
    UpdateData(TRUE);
    SetPressed(IDC_FEATURES_PHRASE_TOP, TRUE);
    SetPressed(IDC_FEATURES_HEAD_WORD_TOP, FALSE);
    if (ShownCategory < 1 || ShownCategory > 4)
        return;
    WordPart = ReadChoices();
    ShownCategory += 100;
    FeatureText = PhrasePart;
    ScrollHome();
    FillGrid(ShownCategory);
}

// Category must still be the structure being built. OnSelchangeConstituent overwrites it with the
// chosen entry's category, so a refill after that would list the parts of the chosen one.
void CWordFeaturesDlg::FillConstituentList()
{
    ConstituentList.ResetContent();
    const int c = Category;
    if ((c >= 101 && c <= 105) || c == 107) {
        ConstituentList.AddString(u" ");
        for (const char16_t* name : kWfdConstituents)
            ConstituentList.AddString(name);
    }
    switch (c) {
    case 101:
        // A noun phrase takes the labels of five categories. The other phrases take those of their
        // head word and their own: 103 asks for 3 and 103.
        for (int labels : {1, 7, 5, 6, 101})
            AddInsertedWordLabels(labels);
        break;
    case 102:
    case 103:
    case 104:
        AddInsertedWordLabels(c - 100);
        AddInsertedWordLabels(c);
        break;
    case 105:
        AddInsertedWordLabels(105);
        ConstituentList.AddString(u"period");
        break;
    case 107:
        ConstituentList.AddString(u"Propositions");
        break;
    default:
        break;
    }
    if (c < 107) {
        ConstituentList.AddString(u"All Unspecified Constituents");
        ConstituentList.AddString(u"All Previous Constituents");
    }
    // The list is as wide as its longest entry, so that none is cut short.
    CClientDC dc(&ConstituentList);
    CFont* font = ConstituentList.GetFont();
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    int widest = 0;
    for (int i = 0; i < ConstituentList.GetCount(); ++i) {
        CString entry;
        ConstituentList.GetLBText(i, entry);
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(entry).cx));
    }
    if (old)
        dc.SelectObject(old);
    ConstituentList.SetDroppedWidth(static_cast<UINT>(widest + 30));
}

// Labels are split at bars, then lose a tail from "^" on and one leading "&". "&who^x|Nouns|that"
// adds "who" and "that", as "Nouns" is reserved.
void CWordFeaturesDlg::AddInsertedWordLabels(int category)
{
    if (!Document)
        return;
    CString labels = Document->GetInsertedWordLabels(category);
    while (!labels.IsEmpty()) {
        const int bar = labels.Find(u'|');
        CString label = bar < 0 ? labels : labels.Left(bar);
        labels = bar < 0 ? CString() : labels.Mid(bar + 1);
        const int hat = label.Find(u'^');
        if (hat >= 0)
            label = label.Left(hat);
        if (label.Left(1) == u"&")
            label = label.Mid(1);
        if (!WfdReservedLabel(label))
            ConstituentList.AddString(label);
    }
}

void CWordFeaturesDlg::OnSelchangeConstituent()
{
    UpdateData(TRUE);
    if (SelectedEntry < 0)
        return;
    // Choices made for the previous constituent are dropped here, not stored as the level switches
    // do.
    Category = 0;
    FeatureText.Empty();
    WordPart.Empty();
    PhrasePart.Empty();
    ShowControl(IDC_FEATURES_HEAD_WORD_TOP, false);
    ShowControl(IDC_FEATURES_PHRASE_TOP, false);
    CString entry;
    ConstituentList.GetLBText(SelectedEntry, entry);
    // The blank entry, the special entries and inserted word labels give 0, so the two top buttons
    // stay hidden and FillGrid gets 0.
    Category = WfdConstituentCategory(entry);
    // A phrase opens at its own level, so the phrase button starts pressed until OnHeadWordTop
    // switches.
    if (Category >= 101 && Category <= 104) {
        ShowControl(IDC_FEATURES_HEAD_WORD_TOP, true);
        ShowControl(IDC_FEATURES_PHRASE_TOP, true);
        SetPressed(IDC_FEATURES_HEAD_WORD_TOP, FALSE);
        SetPressed(IDC_FEATURES_PHRASE_TOP, TRUE);
    }
    ShowComment(SelectedEntry != 0);
    ShownCategory = Category;
    FillGrid(Category);
}
