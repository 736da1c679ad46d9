// The spellout rule editor's trigger words, its tag and the word it adds,
// and the pickers of the rule's features.
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutChoices.h"
#include "editors/Spellout/SpelloutRuleDlg.h"

#include <algorithm>
#include "openers/WindowOpeners.h"

namespace {

const char16_t* const InsertedWordHeading = u"----- Inserted Word's Features -----";

// The non-empty items of a "," list, in order.
std::vector<CString> ListItems(const CString& list)
{
    std::vector<CString> items;
    for (int start = 0; start < list.GetLength();) {
        const int comma = list.Find(u',', start);
        const CString item = comma < 0 ? list.Mid(start) : list.Mid(start, comma - start);
        start = comma < 0 ? list.GetLength() : comma + 1;
        if (!item.IsEmpty())
            items.push_back(item);
    }
    return items;
}

// An entry's text in the list: the gloss's font runs stay after "^", for
// the list's drawing to put those characters in the target font.
CString ShownEntry(int position, const CString& display) { return FormatText(u"%d. ", position) + display; }

}  // namespace

// ---- trigger words -----------------------------------------------------------------

void CSpelloutRuleDlg::FillTriggerCombo()
{
    CComboBox& triggers = Combo(IDC_SR_TRIGGER);
    triggers.ResetContent();
    CString list = TriggerList;
    TriggersExcluded = 0;
    if (list.Left(1) == u".") {
        list = list.Mid(1);
        TriggersExcluded = 1;
    }
    const std::vector<CString> items = ListItems(list);
    if (!items.empty() && !DatabaseName.IsEmpty()) {
        // Another project's lexicon is not loaded: its words cannot be shown,
        // and the stored list stays as it is.
        triggers.InsertString(0, u" Not Available");
    } else if (SyntacticCategory == 106) {
        for (const CString& word : items)
            triggers.InsertString(triggers.GetCount(), u" " + word);
    } else if (RuleKind == SuppletiveForms) {
        // One word per layer, in the layers' order: the list's index is the
        // layer's. An entry the lexicon lost still shows, by its id.
        for (int i = 0; i < static_cast<int>(items.size()) && i < SpelloutRuleRecord::TriggerLimit; ++i) {
            const int position = FindEntryPositionById(SyntacticCategory, items[i]);
            const int at = triggers.InsertString(triggers.GetCount(),
                position > 0 ? ShownEntry(position, GetEntryDisplayText(SyntacticCategory, position - 1, TRUE))
                             : items[i]);
            triggers.SetItemData(at, static_cast<DWORD_PTR>(_wtoi(items[i])));
        }
    } else {
        // The words in lexicon order; ids whose entry is gone are dropped.
        std::vector<std::pair<int, CString>> kept;
        for (int i = 0; i < static_cast<int>(items.size()) && i < SpelloutRuleRecord::TriggerLimit; ++i)
            if (const int position = FindEntryPositionById(SyntacticCategory, items[i]); position >= 1)
                kept.emplace_back(position, items[i]);
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        TriggerList.Empty();
        for (const auto& [position, id] : kept) {
            const int at = triggers.InsertString(triggers.GetCount(),
                ShownEntry(position, GetEntryDisplayText(SyntacticCategory, position - 1, TRUE)));
            triggers.SetItemData(at, static_cast<DWORD_PTR>(_wtoi(id)));
            TriggerList += id + u",";
        }
        if (TriggersExcluded)
            TriggerList = u"." + TriggerList;
    }
    TriggerIndex = triggers.GetCount() > 0 ? 0 : -1;
    triggers.SetCurSel(TriggerIndex);
    if (auto* excluded = static_cast<CButton*>(GetDlgItem(IDC_SR_TRIGGERS_EXCLUDED)))
        excluded->SetCheck(TriggersExcluded ? BST_CHECKED : BST_UNCHECKED);
}

void CSpelloutRuleDlg::OnTriggerWord()
{
    UpdateData(TRUE);
    OpenerInputs in;
    in.doc = Document;
    in.mode = 3;
    in.category = SyntacticCategory;
    // A User Defined rule's words are those its group's label inserts.
    in.text = GroupName;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
        return;
    const CString id = GetTriggerIdentifier(SyntacticCategory, out.index - 1);
    if (id.IsEmpty())
        return;
    const CString before = TriggerList;
    CString list = TriggerList.Left(1) == u"." ? TriggerList.Mid(1) : TriggerList;
    if (list.IsEmpty()) {
        list = id;
    } else {
        const CString framed = u"," + list + u",";
        const int at = framed.Find(u"," + id + u",");
        if (at < 0) {
            list += u"," + id;
        } else if (RuleKind == SuppletiveForms) {
            // The button stays as it was: a layer still without its word may
            // yet be given another one.
            AfxMessageBox(u"You just selected a word that is already in this list.  If you want to remove that word "
                          u"from this list, please select that word in the dropdown, and then click the 'Delete "
                          u"Layer' button.",
                          MB_OK);
            return;
        } else {
            // Choosing a listed word again takes it out.
            CString rest = framed.Left(at) + framed.Mid(at + id.GetLength() + 1);
            if (rest.Left(1) == u",")
                rest = rest.Mid(1);
            if (rest.Right(1) == u",")
                rest = rest.Left(rest.GetLength() - 1);
            list = rest;
        }
    }
    TriggerList = TriggersExcluded ? u"." + list : list;
    if (RuleKind == SuppletiveForms) {
        // The shown layer is this word's; a layer's word is chosen once.
        SpelloutLayer& shown = m_shown[SuppletiveForms - Table];
        if (shown.TriggerEntryId.IsEmpty())
            shown.TriggerEntryId = id;
        Enable(IDC_SR_TRIGGER_WORD, FALSE);
    }
    if (TriggerList != before) {
        FillTriggerCombo();
        if (RuleKind == SuppletiveForms) {
            TriggerIndex = Combo(IDC_SR_TRIGGER).GetCount() - 1;
            UpdateData(FALSE);
        }
    }
}

void CSpelloutRuleDlg::OnTriggersExcluded()
{
    UpdateData(TRUE);
    // The "." is the flag: only it is added or taken away, never a word.
    if (TriggersExcluded && TriggerList.Left(1) != u".")
        TriggerList = u"." + TriggerList;
    else if (!TriggersExcluded && TriggerList.Left(1) == u".")
        TriggerList = TriggerList.Mid(1);
}

// ---- the tag and the added word ------------------------------------------------------

void CSpelloutRuleDlg::FillChoiceCombo(int listKind, CComboBox& combo)
{
    combo.ResetContent();
    if (listKind >= 10) {
        const std::vector<CString> sentences = ReduplicationSentences(listKind);
        for (std::size_t k = 0; k < sentences.size(); ++k)
            combo.SetItemData(combo.AddString(sentences[k]), static_cast<DWORD_PTR>(k + 1));
        combo.SetItemData(combo.AddString(u""), 0);
        return;
    }
    combo.SetItemData(combo.AddString(u""), 0);
    const CTargetLexicon::Category* lexicon =
        Document && listKind >= 1 && listKind <= 8 ? Document->TargetLexicon.Get(listKind) : nullptr;
    if (!lexicon)
        return;
    for (int i = 0; i < lexicon->Count && i < lexicon->Roots.GetSize(); ++i) {
        const CString constituents = i < lexicon->Constituents.GetSize() ? lexicon->Constituents[i] : CString();
        const CString features = i < lexicon->Features.GetSize() ? lexicon->Features[i] : CString();
        const int at = combo.AddString(WordListItem(i + 1, lexicon->Roots[i], constituents, features));
        combo.SetItemData(at, static_cast<DWORD_PTR>(i + 1));
    }
}

void CSpelloutRuleDlg::OnSelchangeTag()
{
    const int oldCategory = AddedWordCategory;
    UpdateData(TRUE);
    CString text;
    CComboBox& tags = Combo(IDC_SR_TAG);
    if (TagIndex >= 0 && TagIndex < tags.GetCount())
        tags.GetLBText(TagIndex, text);
    AddedWordCategory = CategoryFromPluralName(text);
    ParsingText = text;
    auto emptyTable = [this](BOOL dropChoices) {
        // The cells are drawn from the shown layer: it is emptied with the grid.
        std::fill(m_shown[0].Cells.begin(), m_shown[0].Cells.end(), CString());
        CDatatbl& grid = TableGrid;
        const long rows = grid.GetRows().GetCount(), columns = grid.GetColumns().GetCount();
        for (long r = 0; r < rows; ++r)
            for (long c = 0; c < columns; ++c)
                grid.GetCells().GetItem(r, c).SetValue(COleVariant(CString()));
        if (dropChoices)
            for (long c = 0; c < columns; ++c)
                grid.GetColumns().GetItem(c).SetChoiceList(CString());
        grid.Invalidate();
    };
    if (AddedWordCategory < 1) {
        Show(IDC_SR_REDUPLICATION_CHOICE, FALSE);
        Show(IDC_SR_ADDED_WORD_FEATURES, FALSE);
        if (RuleKind != Table) {
            if (Reduplication) {
                ShowReduplicationChoice();
            } else {
                AffixTextEdit.ShowWindow(SW_SHOW);
            }
            Show(IDC_SR_NEW_WORD, FALSE);
        } else if (oldCategory > 0) {
            emptyTable(TRUE);
        }
    } else {
        Show(IDC_SR_ADDED_WORD_FEATURES, AddedWordCategory <= 4);
        if (RuleKind == Table) {
            emptyTable(FALSE);
        } else if (RuleKind != PhraseBuilder) {
            FillChoiceCombo(AddedWordCategory, Combo(IDC_SR_REDUPLICATION_CHOICE));
            ReduplicationIndex = 0;
            Place(IDC_SR_REDUPLICATION_CHOICE, 80, 310, 190, 25);
            Show(IDC_SR_REDUPLICATION_CHOICE, TRUE);
            AffixTextEdit.ShowWindow(SW_HIDE);
            Place(IDC_SR_NEW_WORD, 5, 313, 70, 22);
            Show(IDC_SR_NEW_WORD, TRUE);
        }
    }
    AddedWordFeatures = AddedWordCategory > 4 ? CString(u",,,,,") : CString();
    // The inserted word's block goes with the word.
    const int dashes = FeaturesText.Find(u"---");
    if (dashes >= 0)
        FeaturesText = FeaturesText.Left(dashes >= 2 ? dashes - 2 : 0);
    UpdateData(FALSE);
}

void CSpelloutRuleDlg::ForgetAddedWord()
{
    const int oldCategory = AddedWordCategory;
    AddedWordCategory = 0;
    AddedWordFeatures.Empty();
    const int dashes = FeaturesText.Find(u"---");
    if (dashes >= 0)
        FeaturesText = FeaturesText.Left(dashes >= 2 ? dashes - 2 : 0);
    if (oldCategory < 1) {
        UpdateData(FALSE);
        return;
    }
    // The tag named the category of the word added.
    if (CategoryFromPluralName(ParsingText) == oldCategory)
        ParsingText.Empty();
    CString shown;
    Combo(IDC_SR_TAG).GetWindowText(shown);
    if (CategoryFromPluralName(shown) == oldCategory) {
        TagIndex = -1;
        Combo(IDC_SR_TAG).SetCurSel(-1);
        Combo(IDC_SR_TAG).SetWindowText(CString());
    }
    Show(IDC_SR_REDUPLICATION_CHOICE, FALSE);
    Show(IDC_SR_ADDED_WORD_FEATURES, FALSE);
    Show(IDC_SR_NEW_WORD, FALSE);
    ReduplicationIndex = -1;
    // An opened rule's box held the added word's EntryID.
    if (RuleKind != Table)
        SetBoxText(AffixTextEdit, CString());
    if (RuleKind == Table) {
        // Its cells held the added words' EntryIDs.
        const long rows = TableGrid.GetRows().GetCount(), columns = TableGrid.GetColumns().GetCount();
        for (long r = 0; r < rows; ++r)
            for (long c = 0; c < columns; ++c)
                TableGrid.GetCells().GetItem(r, c).SetValue(COleVariant(CString()));
        TableGrid.Invalidate();
    }
    UpdateData(FALSE);
}

CString CSpelloutRuleDlg::AddedWordFeaturesBlock()
{
    const CString described =
        Document ? Document->DescribeFeatureCodes(AddedWordCategory, AddedWordFeatures, DatabaseName) : CString();
    return u"\r\n" + CString(InsertedWordHeading) + u"\r\n" + described;
}

void CSpelloutRuleDlg::OnAddedWordFeatures()
{
    UpdateData(TRUE);
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = AddedWordCategory;
    picker.Mode = 9;
    picker.FeatureText = AddedWordFeatures;
    if (picker.DoModal() != IDOK)
        return;
    AddedWordFeatures = picker.FeatureText;
    const int heading = FeaturesText.Find(u"---\r\n");
    if (heading < 0) {
        FeaturesText += AddedWordFeaturesBlock();
    } else {
        // The old description after the heading is replaced.
        const CString described =
            Document ? Document->DescribeFeatureCodes(AddedWordCategory, AddedWordFeatures, DatabaseName) : CString();
        FeaturesText = FeaturesText.Left(heading + 5) + described;
    }
    UpdateData(FALSE);
}

void CSpelloutRuleDlg::OnNewWord()
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = 3;
    in.category = AddedWordCategory;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK || out.index < 1)
        return;
    // The picker may have added the word: the list is read again.
    FillChoiceCombo(AddedWordCategory, Combo(IDC_SR_REDUPLICATION_CHOICE));
    const CString id = GetTriggerIdentifier(AddedWordCategory, out.index - 1);
    ReduplicationIndex = FindEntryPositionById(AddedWordCategory, id);
    UpdateData(FALSE);
}

// ---- the rule's features ------------------------------------------------------------

int CSpelloutRuleDlg::RuleFeaturesCategory() const
{
    // A User Defined category states its owner's features; without one, the
    // clause's.
    if (SyntacticCategory != 106)
        return SyntacticCategory;
    const int owner = FeatureOwnerCategory();
    return owner > 0 ? owner : 105;
}

int CSpelloutRuleDlg::RuleFeaturesPickerMode() const
{
    if (EditorMode > 0) {
        if (SyntacticCategory >= 1 && SyntacticCategory <= 8)
            return 3;
        // A User Defined rule whose word stands in a phrase states that
        // phrase's features; without one, the clause's (mode 6).
        if ((SyntacticCategory >= 9 && SyntacticCategory <= 104) ||
            (SyntacticCategory == 106 && FeatureOwnerCategory() > 0))
            return 26;
        return 6;
    }
    if (Document && ((SyntacticCategory == 1 && Document->GetStringProperty(8).Left(1) == u"1") ||
                     (SyntacticCategory == 2 && Document->GetStringProperty(9).Left(1) == u"1")))
        return 3;
    return 1;
}

CString CSpelloutRuleDlg::DescribeRuleFeatures(const CString& codes) const
{
    if (!Document)
        return CString();
    const int category = RuleFeaturesCategory();
    CString described = codes;
    if (EditorMode == 0 && RuleFeaturesPickerMode() == 1) {
        // Lexical rules state target features only: the source fields are empty.
        const int sourceFeatures = Document->GetFeatureCount(category, FALSE, CString());
        CString commas;
        for (int i = 0; i < sourceFeatures; ++i)
            commas += u",";
        described = commas + codes;
    }
    return Document->DescribeFeatureCodes(category, described, DatabaseName);
}

void CSpelloutRuleDlg::OnFeatures()
{
    UpdateData(TRUE);
    CString shownTag;
    Combo(IDC_SR_TAG).GetWindowText(shownTag);
    const int category = RuleFeaturesCategory();
    CString& codes = RuleKind == Morphophonemic ? InfixPlaceHolderText : TableLayersText;
    const int mode = RuleFeaturesPickerMode();
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = category;
    picker.Mode = mode;
    picker.FeatureText = codes;
    picker.OfferSourceNotAvailable = TRUE;
    picker.AddSourceTextColumn = EditorMode == 2 && SyntacticCategory == 1;
    if (picker.DoModal() != IDOK)
        return;
    codes = picker.FeatureText;
    FeaturesText = DescribeRuleFeatures(codes);
    if (AddedWordCategory >= 1 && AddedWordCategory <= 4)
        FeaturesText += AddedWordFeaturesBlock();
    UpdateData(FALSE);
    Combo(IDC_SR_TAG).SetWindowText(shownTag);
}

void CSpelloutRuleDlg::OnFeatureSet()
{
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this) != IDOK)
        return;
    const int chosen = OutputFeatureIndex;
    FillFeatureCombo();
    OutputFeatureIndex = chosen < Combo(IDC_SR_OUTPUT_FEATURE).GetCount() ? chosen : -1;
    UpdateData(FALSE);
    OnSelchangeFeature();
}

void CSpelloutRuleDlg::OnPhoneticFeatures()
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = 1;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::PhoneticFeatures, in, out, this);
}

// ---- the affixes a Morphophonemic rule applies to ----------------------------------

void CSpelloutRuleDlg::ShowAffixListCaption()
{
    // The rule applies only to the listed affixes, except in "All
    // Categories" (and the rule lists above it), where it applies to every
    // affix but them.
    static const char16_t* const affixes[] = {u"Prefixes:", u"Infixes:", u"Infixes:", u"Suffixes:", u"Circumfixes:",
        u"Circumfixes:"};
    if (MorphemeTypeIndex < 0 || MorphemeTypeIndex > 5)
        return;
    SetDlgItemText(IDC_SR_EXCLUDED_SUFFIXES,
                   CString(SyntacticCategory >= 107 ? u"Excluded " : u"Included ") + affixes[MorphemeTypeIndex]);
}

void CSpelloutRuleDlg::OnExcludedSuffixes()
{
    UpdateData(TRUE);
    if (GroupName.IsEmpty()) {
        AfxMessageBox(u"Before you can specify a tag, you must first select a rule group from the dropdown in the "
                      u"upper right corner.");
        return;
    }
    if (!Document)
        return;
    // The modification kind whose tags a morpheme type takes.
    static const int modifications[] = {Prefix, Infix, Infix, Suffix, Circumfix, Circumfix};
    const int modification =
        MorphemeTypeIndex >= 0 && MorphemeTypeIndex <= 5 ? modifications[MorphemeTypeIndex] : Prefix;
    CString offered;
    if (EditorMode == 0) {
        offered = Document->GetAffixTags(1, SyntacticCategory, GroupName, modification);
    } else if (SyntacticCategory == 107) {
        for (int category : {1, 2, 3, 4, 5, 6, 7, 8, 106}) {
            const int groups = Document->GetRuleGroupCount(4, category, TRUE, CString());
            for (int n = 1; n <= groups; ++n)
                offered += Document->GetAffixTags(
                    2, category, Document->GetRuleGroupName(4, category, n, TRUE, CString()), modification);
        }
    } else {
        offered = Document->GetAffixTags(2, SyntacticCategory, GroupName, modification);
    }
    // The tags the rule lists already are offered too, so that one can be
    // taken out again.
    for (int start = 0; start < AffixListText.GetLength();) {
        const int bar = AffixListText.Find(u'|', start);
        const CString tag = bar < 0 ? AffixListText.Mid(start) : AffixListText.Mid(start, bar - start);
        start = bar < 0 ? AffixListText.GetLength() : bar + 1;
        if (!tag.IsEmpty() && (u"|" + offered).Find(u"|" + tag + u"|") < 0)
            offered += tag + u"|";
    }

    CSelectSyntacticCategoryDlg picker(this);
    picker.Mode = CSelectSyntacticCategoryDlg::AffixMode;
    picker.Document = Document;
    picker.Text = offered;
    if (picker.DoModal() != IDOK || picker.Text.IsEmpty())
        return;
    const CString tag = picker.Text;
    // A tag typed into the picker may not carry the list's separators.
    if (const CString refused = SpelloutLayer::RefuseSeparators(tag, SpelloutLayer::TypedText::Cell);
        !refused.IsEmpty()) {
        AfxMessageBox(refused);
        return;
    }
    const CString listed = u"|" + AffixListText + u"|";
    const int at = listed.Find(u"|" + tag + u"|");
    if (at >= 0) {
        // A listed tag chosen again is taken out.
        CString rest = listed.Left(at) + listed.Mid(at + tag.GetLength() + 1);
        if (rest.Left(1) == u"|")
            rest = rest.Mid(1);
        if (rest.Right(1) == u"|")
            rest = rest.Left(rest.GetLength() - 1);
        AffixListText = rest;
    } else {
        // A stored list may end with its separator already.
        AffixListText = AffixListText.IsEmpty()           ? tag
                        : AffixListText.Right(1) == u"|" ? AffixListText + tag
                                                          : AffixListText + u"|" + tag;
    }
    FillAffixList();
}

void CSpelloutRuleDlg::FillAffixList()
{
    CListBox& tags = *static_cast<CListBox*>(GetDlgItem(IDC_SR_AFFIX_LIST));
    tags.ResetContent();
    for (int start = 0; start < AffixListText.GetLength();) {
        const int bar = AffixListText.Find(u'|', start);
        const CString tag = bar < 0 ? AffixListText.Mid(start) : AffixListText.Mid(start, bar - start);
        start = bar < 0 ? AffixListText.GetLength() : bar + 1;
        if (!tag.IsEmpty())
            tags.AddString(tag);
    }
    UpdateData(FALSE);
}

// ---- the owner-drawn lists ----------------------------------------------------------

void CSpelloutRuleDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT item)
{
    if (!item || (id != IDC_SR_TRIGGER && id != IDC_SR_REDUPLICATION_CHOICE &&
                  id != IDC_SR_STEM_REDUPLICATION_CHOICE && id != IDC_SR_AFFIX_REDUPLICATION_CHOICE)) {
        RuleEditorFrame::OnDrawItem(id, item);
        return;
    }
    CDC* dc = CDC::FromHandle(item->hDC);
    if (!m_listFontsMade) {
        // The number and gloss in Arial, the word in the project's target font.
        m_listArialFont.CreatePointFont(100, u"Arial", dc);
        const int size = Document ? Document->GetTargetFontSize(FALSE, DatabaseName) : 0;
        m_listTargetFont.CreatePointFont((size > 0 ? size : 10) * 10,
                                         TargetFontName.IsEmpty() ? u"Arial" : static_cast<LPCTSTR>(TargetFontName), dc);
        m_listFontsMade = TRUE;
    }
    DrawPiecedListItem(item, Combo(id), m_listArialFont, m_listTargetFont, &SpelloutListItemPieces, true);
}
