// The word morphophonemic rule editor's two words: the trigger and
// environment word lists, the features of both words, whether each is given
// by letters or by the phonetic features of its characters, and the five
// cells per row in which those features are picked and described.
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/Frame/PhoneticCells.h"
#include "editors/Frame/StructureGrid.h"
#include "editors/Morphophonemic/WordMorphophonemicRuleDlg.h"
#include "openers/WindowOpeners.h"

#include <algorithm>

namespace {

// The wrap width and place of the cell descriptions.
constexpr int InfoWrapLimit = 410;

// Gives each grid its slot in LastCell, so the four remembered cell rectangles stay apart. The new
// form grid is the default case, so an id not listed here would share slot 3 with it.
int GridSlot(int gridId)
{
    switch (gridId) {
    case IDC_WM_ENVIRONMENT_GRID: return 0;
    case IDC_WM_NEW_ENVIRONMENT_GRID: return 1;
    case IDC_WM_CURRENT_FORM_GRID: return 2;
    default: return 3;
    }
}

// True for both grids that state a result, that of the environment word and that of the affected
// word. A "*" entry means a deleted character in these two and nowhere else.
bool IsNewFormGrid(int gridId) { return gridId == IDC_WM_NEW_ENVIRONMENT_GRID || gridId == IDC_WM_NEW_FORM_GRID; }

// The new forms may delete a character; the environment and the new form
// offer alpha variables.
PhoneticCellOffer PhoneticCellOfferOf(int gridId)
{
    // EditCell and DescribeCell both take their offer from here, so the description of a cell is
    // made with the same choices the cell was edited with.
    PhoneticCellOffer offer;
    offer.DeleteCharacter = IsNewFormGrid(gridId);
    offer.Alpha = gridId == IDC_WM_ENVIRONMENT_GRID || gridId == IDC_WM_NEW_FORM_GRID;
    offer.FeatureSet = TRUE;
    return offer;
}

}  // namespace

// The VTS_ list of an entry must match its handler's parameters in number and type (VTS_I2 a
// short, VTS_I4 a long, VTS_PI4 a long*), because MFC builds the call from it without a check at
// compile time. The number before the handler is the control's event id; -606 is the stock
// MouseMove event. Handlers 1464 to 1467 belong to the environment, new environment, current form
// and new form grids, in that order.
BEGIN_EVENTSINK_MAP(CWordMorphophonemicRuleDlg, RuleEditorFrame)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_ENVIRONMENT_GRID, 50, OnGrid1464Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_NEW_ENVIRONMENT_GRID, 50, OnGrid1465Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_CURRENT_FORM_GRID, 50, OnGrid1466Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_NEW_FORM_GRID, 50, OnGrid1467Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_ENVIRONMENT_GRID, -606, OnGrid1464MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_NEW_ENVIRONMENT_GRID, -606, OnGrid1465MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_CURRENT_FORM_GRID, -606, OnGrid1466MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_NEW_FORM_GRID, -606, OnGrid1467MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_ENVIRONMENT_GRID, 4, OnFeatureGridResized, VTS_NONE)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_NEW_ENVIRONMENT_GRID, 4, OnFeatureGridResized, VTS_NONE)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_CURRENT_FORM_GRID, 4, OnFeatureGridResized, VTS_NONE)
    ON_EVENT(CWordMorphophonemicRuleDlg, IDC_WM_NEW_FORM_GRID, 4, OnFeatureGridResized, VTS_NONE)
END_EVENTSINK_MAP()

// ---- texts ------------------------------------------------------------------------------

CString CWordMorphophonemicRuleDlg::ToggleWord(const CString& list, const CString& word)
{
    // An empty list is answered apart, as the general path would put a comma before the first
    // word.
    if (list.IsEmpty())
        return word;
    // Commas are put around both the list and the word so that only a whole entry matches: "12" is
    // not found in "112,120", as ",12," does not occur in ",112,120,". The word must not be empty,
    // which the callers check first.
    const CString framed = u"," + list + u",";
    const CString key = u"," + word + u",";
    const int at = framed.Find(key);
    if (at < 0)
        return list + u"," + word;
    // The cut keeps the closing comma of the removed word as the separator of its neighbours. With
    // "a,b,c" and "b", the framed text is ",a,b,c,", the match is at 2, and ",a" joined to ",c,"
    // gives ",a,c,". The outer commas then go, leaving "a,c". Removing the last word left gives an
    // empty text.
    CString rest = framed.Left(at) + framed.Mid(at + key.GetLength() - 1);
    if (rest.Left(1) == u",")
        rest = rest.Mid(1);
    if (rest.Right(1) == u",")
        rest = rest.Left(rest.GetLength() - 1);
    return rest;
}

CString CWordMorphophonemicRuleDlg::ShownCell(const CString& entry, bool newForm)
{
    if (newForm && entry == u"*")
        return u"X";
    // An entry such as ",,p,b" is shown as "p". One that is empty or holds nothing but commas
    // gives an empty cell.
    for (int i = 0; i < entry.GetLength(); ++i)
        if (entry[i] != u',')
            return CString(entry[i]);
    return CString();
}

std::vector<CString> CWordMorphophonemicRuleDlg::SplitFreeWords(const CString& words)
{
    std::vector<CString> out;
    CString rest = words;
    while (!rest.IsEmpty()) {
        // The positions are found anew in what is left of the text, so the "first" parentheses are
        // those of the remaining words. For "go (a, b),run" they are at 3 and 8 and the comma at 5
        // lies between them; the search from 9 finds the comma at 9, which gives "go (a, b)" and
        // then "run".
        const int open = rest.Find(u'('), close = rest.Find(u')');
        int comma = rest.Find(u',');
        // A comma inside the first "( )" stays in its word; the next comma
        // after the ")" ends it.
        if (open > 0 && close > 0 && comma > open && comma < close)
            comma = rest.Find(u',', close + 1);
        // Without a further comma the rest is the last word. A comma at the very end adds no empty
        // word, since the loop stops when nothing is left after it.
        if (comma < 0) {
            out.push_back(rest);
            break;
        }
        out.push_back(rest.Left(comma));
        rest = rest.Mid(comma + 1);
    }
    return out;
}

std::vector<CWordMorphophonemicRuleDlg::DrawnPiece> CWordMorphophonemicRuleDlg::WordListItemPieces(
    const CString& item)
{
    std::vector<DrawnPiece> pieces;
    CString text = item, spans;
    // The part after "^" holds the gloss's target-font spans, as GetEntryText appends them. It is
    // cut off first so that it is never drawn and cannot disturb the search for the other
    // separators.
    if (const int caret = text.Find(u'^'); caret >= 0) {
        spans = text.Mid(caret + 1);
        text = text.Left(caret);
    }
    // With no "." Find gives -1, so the number piece is empty and the whole text counts as the
    // rest. That is the case for the trigger words of a user-defined category, which are listed
    // without a number.
    const int dot = text.Find(u'.');
    pieces.push_back({text.Left(dot + 1), false});
    const CString rest = text.Mid(dot + 1);
    CString word = rest, gloss;
    // The " - " is tried before the " (", so a parenthesis inside a gloss does not end the word.
    // The blank stays with the word and the dash or parenthesis begins the gloss, so the pieces
    // put together again give the full text.
    if (const int dash = rest.Find(u" - "); dash >= 0) {
        word = rest.Left(dash + 1);
        gloss = rest.Mid(dash + 1);
    } else if (const int paren = rest.Find(u" ("); paren >= 0) {
        word = rest.Left(paren + 1);
        gloss = rest.Mid(paren + 1);
    }
    pieces.push_back({word, true});
    if (spans.IsEmpty()) {
        pieces.push_back({gloss, false});
    } else {
        // The span positions count from the first character of the gloss itself, so the "- "
        // becomes a piece of its own and is taken off before they are applied.
        if (gloss.Left(2) == u"- ") {
            pieces.push_back({u"- ", false});
            gloss = gloss.Mid(2);
        }
        // Pairs of 1-based inclusive positions in what is left of the gloss.
        int at = 0, from = 0;
        // Traced for "3. kata - to go^4,5": the gloss is "to go", first is 4 and last is 5, so
        // start is 3 and end is 5. This gives "to " in the plain font and "go" in the target font.
        // A number left without a partner ends the loop.
        while (from < spans.GetLength()) {
            const int c1 = spans.Find(u',', from);
            if (c1 < 0)
                break;
            const int c2 = spans.Find(u',', c1 + 1);
            const int first = _wtoi(spans.Mid(from, c1 - from));
            const int last = _wtoi(c2 < 0 ? spans.Mid(c1 + 1) : spans.Mid(c1 + 1, c2 - c1 - 1));
            // The clamps keep each span within the gloss and behind the one before it. Spans that
            // overlap, run backwards or reach past the end are shortened, possibly to nothing, and
            // no character is drawn twice.
            const int start = std::clamp(first - 1, at, gloss.GetLength());
            const int end = std::clamp(last, start, gloss.GetLength());
            pieces.push_back({gloss.Mid(at, start - at), false});
            pieces.push_back({gloss.Mid(start, end - start), true});
            at = end;
            if (c2 < 0)
                break;
            from = c2 + 1;
        }
        pieces.push_back({gloss.Mid(at), false});
    }
    // Empty pieces arise as a matter of course, for example when a span starts the gloss or a word
    // has no gloss. Removing them here spares each step above its own test.
    std::erase_if(pieces, [](const DrawnPiece& p) { return p.text.IsEmpty(); });
    return pieces;
}

CPoint CWordMorphophonemicRuleDlg::InfoPopupPlace(int width, int height)
{
    // The box starts at 400 and moves left when it would pass 800: a width of 420 gives 380, and
    // the left edge never goes below 10. Its bottom is at 350, so a height of 100 gives a top of
    // 250; a box higher than 350 goes below, to 400.
    int left = 400;
    if (left + width > 800)
        left = std::max(800 - width, 10);
    int top = 350 - height;
    if (top < 0)
        top = 400;
    return CPoint(left, top);
}

int CWordMorphophonemicRuleDlg::ResolveUserDefinedCategory()
{
    // The category comes from the rule's own label: the transfer rules
    // insert its words as a word or phrase of one category (a clause, 105,
    // states no word or phrase features). The rule's group position, which
    // counting the spellout entries would take as an index into the
    // spellout and insertion-label list, says nothing about the label (a
    // wizard's rule has none), so it would give another category's features.
    if (!Document || UserDefinedCategory.IsEmpty())
        return 0;
    // The results 1 to 6 are turned into the phrase categories 101 to 104, which are also accepted
    // as they are. Anything else, 105 included, gives 0, on which OnAffectedWordFeatures falls
    // back to category 105 with another picker mode.
    const int c = Document->GetTransferInsertionCategory(UserDefinedCategory);
    switch (c) {
    case 1:
    case 5:
    case 6: return 101;
    case 2: return 102;
    case 3: return 103;
    case 4: return 104;
    case 101:
    case 102:
    case 103:
    case 104: return c;
    default: return 0;
    }
}

// ---- the lexicon's entries ----------------------------------------------------------------

CString CWordMorphophonemicRuleDlg::GetEntryId(int category, int entry) const
{
    // The entry is 0-based here, while the lists and the word picker count from 1. It is checked
    // against Count and against the array's own size, so an array shorter than Count is not read
    // past its end. An empty text tells the callers there is no such entry.
    const CTargetLexicon::Category* words = Document ? Document->TargetLexicon.Get(category) : nullptr;
    if (!words || entry < 0 || entry >= words->Count || entry >= words->EntryID.GetSize())
        return CString();
    return words->EntryID[entry];
}

CString CWordMorphophonemicRuleDlg::GetEntryText(int category, int entry) const
{
    const CTargetLexicon::Category* words = Document ? Document->TargetLexicon.Get(category) : nullptr;
    if (!words || entry < 0 || entry >= words->Count || entry >= words->Roots.GetSize())
        return CString();
    // The result has the form that WordListItemPieces takes apart. Root "kata|x", constituents
    // "ma[b]", gloss "go" and spans "1,2" give "kata ma - go^1,2". Changing a separator here means
    // changing it there as well.
    const CString& root = words->Roots[entry];
    // The constituents as the lexicon shows them beside a stem (before their
    // "[" label), then the gloss, which the owner-drawn lists draw after its
    // " - " with its target-font spans.
    CString text = root.Find(u'|') < 0 ? root : root.Left(root.Find(u'|'));
    const CString constituents = entry < words->Constituents.GetSize() ? words->Constituents[entry] : CString();
    if (!constituents.IsEmpty())
        text += u" " + (constituents.Find(u'[') < 0 ? constituents : constituents.Left(constituents.Find(u'[')));
    const CString gloss = entry < words->Glosses.GetSize() ? words->Glosses[entry] : CString();
    if (!gloss.IsEmpty()) {
        text += u" - " + gloss;
        // The spans are added only after a gloss, since their positions refer to its characters.
        const CString runs = entry < words->GlossFonts.GetSize() ? words->GlossFonts[entry] : CString();
        if (!runs.IsEmpty())
            text += u"^" + runs;
    }
    return text;
}

int CWordMorphophonemicRuleDlg::FindLexiconEntryIndex(int category, const CString& id) const
{
    // Moves the 0-based index to the 1-based number shown in the lists. The callers take 1 and
    // above as found, and 0 also stands for having no document.
    return Document ? FindTargetEntryByID(*Document, category, id) + 1 : 0;
}

// ---- the word lists ---------------------------------------------------------------------

void CWordMorphophonemicRuleDlg::FillTriggerWordList()
{
    UpdateData(TRUE);
    TriggerWordList.ResetContent();
    CString words = TriggerWords;
    // The flag is set anew from the leading "." of the stored text. A caller that changes the
    // words must therefore put the "." into TriggerWords before calling, or the exclusion is lost
    // here.
    TriggerWordsExcluded = 0;
    if (words.Left(1) == u".") {
        words = words.Mid(1);
        TriggerWordsExcluded = 1;
    }
    if (!words.IsEmpty() && !DatabaseName.IsEmpty()) {
        // Another project's lexicon is not loaded here.
        TriggerWordList.AddString(u" Not Available");
    } else if (SyntacticCategory == 106) {
        // The words of a user-defined category are free text and not EntryIDs, so they are listed
        // as they stand, with no number and no lookup in the lexicon.
        for (const CString& word : SplitFreeWords(words))
            TriggerWordList.AddString(u" " + word);
    } else if (!words.IsEmpty()) {
        int from = 0;
        while (from <= words.GetLength()) {
            const int comma = words.Find(u',', from);
            const CString id = comma < 0 ? words.Mid(from) : words.Mid(from, comma - from);
            // An EntryID that the lexicon does not have is left out of the list but stays in
            // TriggerWords. The list may thus show fewer words than the rule names, and its rows
            // cannot serve as positions in the stored text.
            if (const int n = FindLexiconEntryIndex(SyntacticCategory, id); n >= 1) {
                CString item;
                item.Format(u"%d. ", n);
                TriggerWordList.AddString(item + GetEntryText(SyntacticCategory, n - 1));
            }
            if (comma < 0)
                break;
            from = comma + 1;
        }
    }
    TriggerWordList.SetCurSel(TriggerWordList.GetCount() > 0 ? 0 : -1);
    UpdateData(FALSE);
}

void CWordMorphophonemicRuleDlg::FillEnvironmentWordList()
{
    // Indexed by category less one, so its order must follow the categories 1 to 8 accepted below.
    static const char16_t* const singular[] = {u"Noun", u"Verb", u"Adjective", u"Adverb", u"Adposition",
        u"Conjunction", u"Pronoun", u"Particle"};
    UpdateData(TRUE);
    EnvironmentWordList.ResetContent();
    CString words = EnvironmentWords;
    EnvironmentWordsExcluded = 0;
    if (words.Left(1) == u".") {
        words = words.Mid(1);
        EnvironmentWordsExcluded = 1;
    }
    // Another project's EntryIDs would name this project's words: its
    // lexicon is not loaded here, as for the trigger words.
    if (!words.IsEmpty() && !DatabaseName.IsEmpty()) {
        EnvironmentWordList.AddString(u" Not Available");
        // Only the local copy is emptied, to skip the loop below. EnvironmentWords keeps the
        // stored text, and the exclusion flag has already been read from it.
        words.Empty();
    }
    int from = 0;
    while (!words.IsEmpty() && from <= words.GetLength()) {
        const int comma = words.Find(u',', from);
        const CString entry = comma < 0 ? words.Mid(from) : words.Mid(from, comma - from);
        // Each entry is one category digit followed by the EntryID: "2abc" is entry "abc" of
        // category 2, listed under "Verb". An empty entry gives 0 and is passed over, as is a
        // first character outside 1 to 8.
        const int c = entry.IsEmpty() ? 0 : entry[0] - u'0';
        if (c >= 1 && c <= 8) {
            if (const int n = FindLexiconEntryIndex(c, entry.Mid(1)); n >= 1) {
                CString item;
                item.Format(u"%s %d. ", singular[c - 1], n);
                EnvironmentWordList.AddString(item + GetEntryText(c, n - 1));
            }
        }
        if (comma < 0)
            break;
        from = comma + 1;
    }
    EnvironmentWordList.SetCurSel(EnvironmentWordList.GetCount() > 0 ? 0 : -1);
    UpdateData(FALSE);
}

void CWordMorphophonemicRuleDlg::ToggleEnvironmentWord(int category, int entry)
{
    const CString id = GetEntryId(category, entry);
    if (id.IsEmpty())
        return;
    // Builds the entry in the form FillEnvironmentWordList reads, the category directly before the
    // EntryID. One digit is read back there, so the category has to be 1 to 8.
    CString item;
    item.Format(u"%d", category);
    item += id;
    UpdateData(TRUE);
    // The "." belongs to the whole list and not to its first word, so it is taken off before the
    // word is toggled; otherwise the first word would not match. It is put back according to the
    // flag, and FillEnvironmentWordList then derives the flag from it again.
    CString words = EnvironmentWords.Left(1) == u"." ? EnvironmentWords.Mid(1) : EnvironmentWords;
    words = ToggleWord(words, item);
    EnvironmentWords = EnvironmentWordsExcluded ? u"." + words : words;
    FillEnvironmentWordList();
}

void CWordMorphophonemicRuleDlg::OnTriggerWords()
{
    UpdateData(TRUE);
    OpenerInputs in;
    in.doc = Document;
    in.mode = 3;
    in.category = SyntacticCategory;
    in.text = UserDefinedCategory;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
        return;
    // For category 106 the picker's text is itself the word. For the others its 1-based index is
    // turned into an EntryID, and an index out of range gives an empty text, which ends the call
    // with the rule unchanged.
    const CString word = SyntacticCategory == 106 ? out.resultText : GetEntryId(SyntacticCategory, out.index - 1);
    if (word.IsEmpty())
        return;
    // The controls are read again after the picker has closed, so the exclusion flag and the other
    // fields are current when the list is put together.
    UpdateData(TRUE);
    CString words = TriggerWords.Left(1) == u"." ? TriggerWords.Mid(1) : TriggerWords;
    words = ToggleWord(words, word);
    TriggerWords = TriggerWordsExcluded ? u"." + words : words;
    FillTriggerWordList();
}

void CWordMorphophonemicRuleDlg::OnClearTriggerWords()
{
    if (AfxMessageBox(u"Are you sure that you want to erase all the trigger words?", MB_YESNO) != IDYES)
        return;
    TriggerWords.Empty();
    FillTriggerWordList();
}

void CWordMorphophonemicRuleDlg::OnEnvironmentWords()
{
    UpdateData(TRUE);
    OpenerInputs in;
    in.doc = Document;
    in.mode = 1;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
        return;
    // The picker reports the category along with the word, as environment words may come from
    // different categories. Its index counts from 1 and ToggleEnvironmentWord's from 0.
    if (out.category > 0 && out.index >= 1)
        ToggleEnvironmentWord(out.category, out.index - 1);
}

void CWordMorphophonemicRuleDlg::OnClearEnvironmentWords()
{
    if (AfxMessageBox(u"Are you sure that you want to delete all of the environment words?", MB_YESNO) != IDYES)
        return;
    EnvironmentWords.Empty();
    FillEnvironmentWordList();
}

// ---- the words' features -----------------------------------------------------------------

bool CWordMorphophonemicRuleDlg::PickFeatures(int category, int mode, CString& codes)
{
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = category;
    picker.Mode = mode;
    // The codes go in as the picker's starting state and are replaced only on OK. After a cancel
    // the caller's text is as it was.
    picker.FeatureText = codes;
    picker.OfferSourceNotAvailable = TRUE;
    picker.ShowFeatureSet = TRUE;
    if (picker.DoModal() != IDOK)
        return false;
    codes = picker.FeatureText;
    return true;
}

void CWordMorphophonemicRuleDlg::OnAffectedWordFeatures()
{
    UpdateData(TRUE);
    // Category and mode must be chosen together. The word categories 1 to 8 use mode 3 and the
    // others mode 6, but a user-defined category whose label resolves uses that category with mode
    // 7. A label that resolves to 102, for instance, opens the picker with 102 and 7.
    int category = SyntacticCategory, mode = 3;
    if (SyntacticCategory == 106) {
        const int r = ResolveUserDefinedCategory();
        category = r > 0 ? r : 105;
        mode = r > 0 ? 7 : 6;
    } else if (SyntacticCategory < 1 || SyntacticCategory > 8) {
        mode = 6;
    }
    CString codes = Features;
    if (!PickFeatures(category, mode, codes))
        return;
    Features = codes;
    // The codes are described under the category they were picked for, which for a user-defined
    // category is the resolved one and not 106.
    FeaturesText = Document ? Document->DescribeFeatureCodes(category, Features, DatabaseName) : CString();
    UpdateData(FALSE);
}

void CWordMorphophonemicRuleDlg::OnEnvironmentCategoryAndFeatures()
{
    int category = 0;
    CString label;
    // The category picker comes back until it gives a category from 1 to 106 or is cancelled.
    // Cancelling leaves the environment's category and features as they were.
    while (true) {
        CSelectSyntacticCategoryDlg picker(this);
        picker.Mode = CSelectSyntacticCategoryDlg::CategoryOrLabelMode;
        picker.UseFixedCategoryNames = TRUE;
        picker.Document = Document;
        if (picker.DoModal() != IDOK)
            return;
        if (picker.Result >= 1 && picker.Result <= 106) {
            category = picker.Result;
            label = picker.Text;
            break;
        }
    }
    UpdateData(TRUE);
    if (category == 106) {
        // A user-defined category is stored as "&" and its label, with no features to pick. The
        // other categories are stored as their number, a "-" and the feature codes, so the first
        // character tells the two forms apart.
        EnvironmentFeatures = u"&" + label;
        EnvironmentFeaturesText = label;
        UpdateData(FALSE);
        return;
    }
    // The picker starts without codes, as features picked earlier may belong to another category.
    // Cancelling it also drops the category just chosen, since nothing has been stored yet.
    CString codes;
    if (!PickFeatures(category, 3, codes))
        return;
    EnvironmentFeatures.Format(u"%d-", category);
    EnvironmentFeatures += codes;
    EnvironmentFeaturesText = Document ? Document->DescribeFeatureCodes(category, codes, DatabaseName) : CString();
    // OK with no features picked is a valid choice that asks for the category alone, stored for
    // example as "2-". Its description would be blank, so the category's name is shown instead.
    if (EnvironmentFeaturesText.IsEmpty() && Document)
        EnvironmentFeaturesText = Document->GetCategoryName(category);
    UpdateData(FALSE);
}

void CWordMorphophonemicRuleDlg::OnClearEnvironmentFeatures()
{
    UpdateData(TRUE);
    EnvironmentFeatures.Empty();
    EnvironmentFeaturesText.Empty();
    UpdateData(FALSE);
}

// ---- letters or phonetic features ---------------------------------------------------------

void CWordMorphophonemicRuleDlg::PlaceFormLabels()
{
    // The affected word stands on the left when the environment word follows and on the right when
    // it precedes, so each label has two places. The new form's label lies one box height and 5
    // pixels below the current form's: with a height of 24 it is at 441 against 412.
    const bool follows = EnvironmentLocation == 0;
    const int h = Document ? Document->GetTargetEditControlHeight(CString()) : 24;
    CWnd* current = GetDlgItem(IDC_WM_CURRENT_FORM_LABEL);
    CWnd* next = GetDlgItem(IDC_WM_NEW_FORM_LABEL);
    if (AffectedWordMode == 1) {
        Place(*current, follows ? 250 : 461, 412, follows ? 150 : 175, 23);
        Place(*next, follows ? 265 : 461, h + 417, follows ? 135 : 165, 23);
    } else {
        Place(*current, follows ? 10 : 695, 412, follows ? 150 : 175, 23);
        Place(*next, follows ? 25 : 695, h + 417, follows ? 135 : 165, 23);
    }
    // The labels were placed in layout pixels, so the layout is fitted again afterwards. The grid
    // cells come last because they are measured from the grids' final size.
    RefitLayout();
    for (CDatatbl* grid : {&EnvironmentGrid, &NewEnvironmentGrid, &CurrentFormGrid, &NewFormGrid})
        FitFeatureGridCells(*grid);
}

void CWordMorphophonemicRuleDlg::OnAffectedAlphabetic()
{
    // The controls are read before the mode is set, so that the read cannot put an older value
    // back. The labels and the enabled state depend on AffectedWordMode and therefore follow it.
    // The phonetic entries are kept while their grids are hidden.
    UpdateData(TRUE);
    AffectedWordMode = 0;
    CurrentFormBox.ShowWindow(SW_SHOW);
    NewFormBox.ShowWindow(SW_SHOW);
    CurrentFormGrid.ShowWindow(SW_HIDE);
    NewFormGrid.ShowWindow(SW_HIDE);
    PlaceFormLabels();
    EnableWordControls();
}

void CWordMorphophonemicRuleDlg::OnAffectedPhonetic()
{
    UpdateData(TRUE);
    AffectedWordMode = 1;
    CurrentFormBox.ShowWindow(SW_HIDE);
    NewFormBox.ShowWindow(SW_HIDE);
    CurrentFormGrid.ShowWindow(SW_SHOW);
    NewFormGrid.ShowWindow(SW_SHOW);
    PlaceFormLabels();
    EnableWordControls();
}

// Shows the environment either as a grid or as a text box and hides the other. The control for the
// changed environment appears only while EnvironmentChange is 1, so that member must be current
// before the call.
void CWordMorphophonemicRuleDlg::ShowEnvironmentControls(BOOL phonetic)
{
    EnvironmentGrid.ShowWindow(phonetic ? SW_SHOW : SW_HIDE);
    NewEnvironmentGrid.ShowWindow(phonetic && EnvironmentChange == 1 ? SW_SHOW : SW_HIDE);
    EnvironmentBox.ShowWindow(phonetic ? SW_HIDE : SW_SHOW);
    NewEnvironmentBox.ShowWindow(!phonetic && EnvironmentChange == 1 ? SW_SHOW : SW_HIDE);
}

void CWordMorphophonemicRuleDlg::OnEnvironmentAlphabetic()
{
    UpdateData(TRUE);
    EnvironmentMode = 1;
    ShowEnvironmentControls(FALSE);
}

void CWordMorphophonemicRuleDlg::OnEnvironmentPhonetic()
{
    UpdateData(TRUE);
    EnvironmentMode = 0;
    ShowEnvironmentControls(TRUE);
    // The grids are filled again from the stored entries, as the cells hold only a shortened view
    // of them.
    ShowEnvironmentFeatureGrids();
}

// EnvironmentMode decides whether the grid or the text box of the new environment appears; the
// other one stays hidden. The cast gives both arms of the choice the common type CWnd.
void CWordMorphophonemicRuleDlg::OnEnvironmentChanges()
{
    UpdateData(TRUE);
    EnvironmentChange = 1;
    (EnvironmentMode == 0 ? static_cast<CWnd&>(NewEnvironmentGrid) : NewEnvironmentBox).ShowWindow(SW_SHOW);
}

void CWordMorphophonemicRuleDlg::OnEnvironmentUnchanged()
{
    UpdateData(TRUE);
    EnvironmentChange = 0;
    (EnvironmentMode == 0 ? static_cast<CWnd&>(NewEnvironmentGrid) : NewEnvironmentBox).ShowWindow(SW_HIDE);
}

void CWordMorphophonemicRuleDlg::EnableWordControls()
{
    // Another project's rule is only shown; a phonetic affected word has no
    // trigger words (they are not saved with it).
    const bool own = DatabaseName.IsEmpty();
    const bool triggers = own && AffectedWordMode == 0;
    for (int id : {IDC_WM_TRIGGER_WORDS, IDC_WM_PICK_TRIGGER_WORDS, IDC_WM_CLEAR_TRIGGER_WORDS})
        GetDlgItem(id)->EnableWindow(triggers);
    // These depend only on whose rule it is, not on the affected word's mode. The list of
    // environment words is not among them, so it can still be opened for another project's rule.
    for (int id : {IDC_WM_PICK_ENVIRONMENT_WORDS, IDC_WM_CLEAR_ENVIRONMENT_WORDS, IDC_WM_AFFECTED_FEATURES,
             IDC_WM_ENVIRONMENT_CATEGORY, IDC_WM_CLEAR_ENVIRONMENT_FEATURES})
        GetDlgItem(id)->EnableWindow(own);
}

// ---- the five cells -------------------------------------------------------------------------

void CWordMorphophonemicRuleDlg::FillGrid(CDatatbl& grid, const Positions& entries, bool newForm)
{
    // When the environment word precedes, the entries run from right to left: entry 0 is in column
    // 4 and entry 3 in column 1. EditCell and DescribeCell turn a column back into a position by
    // the same rule, so the three must be changed together.
    for (int i = 0; i < 5; ++i)
        grid.GetCells()
            .GetItem(0, EnvironmentLocation != 0 ? 4 - i : i)
            .SetValue(COleVariant(ShownCell(entries[static_cast<size_t>(i)], newForm)));
}

void CWordMorphophonemicRuleDlg::ShowEnvironmentFeatureGrids()
{
    FillGrid(EnvironmentGrid, EnvironmentFeaturesIn, false);
    EnvironmentGrid.ShowWindow(SW_SHOW);
    // The second grid is filled and shown only when the environment word changes too, so calling
    // this after an edit does not bring up a grid that should be hidden.
    if (EnvironmentChange == 1) {
        FillGrid(NewEnvironmentGrid, EnvironmentFeaturesOut, true);
        NewEnvironmentGrid.ShowWindow(SW_SHOW);
    }
}

void CWordMorphophonemicRuleDlg::ShowWordFeatureGrids()
{
    FillGrid(CurrentFormGrid, WordFeaturesIn, false);
    FillGrid(NewFormGrid, WordFeaturesOut, true);
    CurrentFormGrid.ShowWindow(SW_SHOW);
    NewFormGrid.ShowWindow(SW_SHOW);
}

CWordMorphophonemicRuleDlg::Positions& CWordMorphophonemicRuleDlg::EntriesOf(int gridId)
{
    switch (gridId) {
    case IDC_WM_ENVIRONMENT_GRID: return EnvironmentFeaturesIn;
    case IDC_WM_NEW_ENVIRONMENT_GRID: return EnvironmentFeaturesOut;
    case IDC_WM_CURRENT_FORM_GRID: return WordFeaturesIn;
    default: return WordFeaturesOut;
    }
}

void CWordMorphophonemicRuleDlg::EditCell(int gridId, long column)
{
    // A click outside the five columns edits nothing and only takes the description away.
    if (column < 0 || column > 4) {
        HideInfoPopup();
        return;
    }
    // The position counts from 1. Column 1 is position 2 when the environment word follows and
    // position 4 when it precedes, where 5 - 1 = 4 names entry 3, the one FillGrid put there.
    CellPosition = EnvironmentLocation != 0 ? 5 - static_cast<int>(column) : static_cast<int>(column) + 1;
    // A reference into the rule's own entries, so an accepted edit needs no copying back and the
    // refill below shows it.
    CString& entry = EntriesOf(gridId)[static_cast<size_t>(CellPosition - 1)];
    if (AskPhoneticCell(Document, this, PhoneticCellOfferOf(gridId), entry)) {
        if (gridId == IDC_WM_ENVIRONMENT_GRID || gridId == IDC_WM_NEW_ENVIRONMENT_GRID)
            ShowEnvironmentFeatureGrids();
        else
            ShowWordFeatureGrids();
    }
    HideInfoPopup();
}

void CWordMorphophonemicRuleDlg::OnGrid1464Event50(short, long, long column, long, long*)
{
    EditCell(IDC_WM_ENVIRONMENT_GRID, column);
}
void CWordMorphophonemicRuleDlg::OnGrid1465Event50(short, long, long column, long, long*)
{
    EditCell(IDC_WM_NEW_ENVIRONMENT_GRID, column);
}
void CWordMorphophonemicRuleDlg::OnGrid1466Event50(short, long, long column, long, long*)
{
    EditCell(IDC_WM_CURRENT_FORM_GRID, column);
}
void CWordMorphophonemicRuleDlg::OnGrid1467Event50(short, long, long column, long, long*)
{
    EditCell(IDC_WM_NEW_FORM_GRID, column);
}

void CWordMorphophonemicRuleDlg::HideInfoPopup()
{
    // Mouse moves arrive in quick succession, and without this test each one would repaint the
    // grid even with no description up.
    if (InfoPopupShown != 1)
        return;
    if (InfoPopup.GetSafeHwnd())
        InfoPopup.ShowWindow(SW_HIDE);
    InfoPopupShown = 0;
    // The environment grid is repainted at once and not at its next paint message, so nothing of
    // the box is left on it.
    EnvironmentGrid.Invalidate();
    EnvironmentGrid.UpdateWindow();
}

void CWordMorphophonemicRuleDlg::DescribeCell(int gridId, long x, long y)
{
    CellRect& last = LastCell[static_cast<size_t>(GridSlot(gridId))];
    const auto inside = [x, y](const CellRect& r) { return r.left < x && x < r.right && r.top < y && y < r.bottom; };
    // While the description is up and the pointer stays in the same cell, nothing is done;
    // otherwise the box would flicker with each move. The test of InfoPopupShown is needed because
    // the rectangle is only the last one tested, which may be a cell that was not described.
    if (InfoPopupShown == 1 && inside(last))
        return;
    HideInfoPopup();
    auto* grid = static_cast<CDatatbl*>(GetDlgItem(gridId));
    if (!grid)
        return;
    for (long c = 0; c < 5; ++c) {
        // GetRect writes into the remembered rectangle, and the loop ends at the cell under the
        // pointer, so that cell is the one remembered. The comparison leaves out the borders: a
        // pointer exactly on a line is in no cell.
        if (!grid->GetCells().GetItem(0, c).GetRect(2, &last.left, &last.top, &last.right, &last.bottom))
            continue;
        if (!inside(last))
            continue;
        const int p = EnvironmentLocation != 0 ? 5 - static_cast<int>(c) : static_cast<int>(c) + 1;
        const CString& entry = EntriesOf(gridId)[static_cast<size_t>(p - 1)];
        CString text = DescribePhoneticCell(Document, DatabaseName, PhoneticCellOfferOf(gridId), entry);
        if (!InfoPopup.GetSafeHwnd())
            return;
        // The text is measured in the box's own device context with ArialFont selected, as the
        // wrap and the size of the box depend on these widths. The former font is selected again
        // before the context is released.
        CClientDC dc(&InfoPopup);
        CFont* old = dc.SelectObject(&ArialFont);
        // A wrapped line starts with a blank, as the shared wrap expects.
        if (!text.IsEmpty() && text[0] != u' ' && dc.GetTextExtent(text).cx > InfoWrapLimit)
            text = u" " + text;
        const WrappedTip tip = WrapTipText(text, InfoWrapLimit, [&dc](const CString& line) {
            return dc.GetTextExtent(line);
        });
        dc.SelectObject(old);
        // A cell with nothing to say gets no box. The earlier description has already been hidden
        // above.
        if (tip.Text.IsEmpty() || CString(tip.Text).Trim().IsEmpty())
            return;
        const CPoint at = InfoPopupPlace(tip.Width, tip.Height);
        // The box's border and margins around the measured text.
        InfoPopup.MoveWindow(at.x, at.y, tip.Width + 10, tip.Height + 8);
        CString shown = tip.Text;
        // Line breaks at the end are dropped, as they would add empty lines below the text.
        while (shown.Right(2) == u"\r\n")
            shown = shown.Left(shown.GetLength() - 2);
        // Everything is selected first because ST_SELECTION replaces only the selection; without
        // it the new description would be added to the old one. 1200 is the code page of UTF-16
        // text.
        InfoPopup.SetSel(0, -1);
        InfoPopup.SetTextEx(shown, 1200, ST_SELECTION);
        InfoPopup.ShowWindow(SW_SHOW);
        InfoPopupShown = 1;
        return;
    }
}

void CWordMorphophonemicRuleDlg::OnGrid1464MouseMove(short, short, long x, long y)
{
    DescribeCell(IDC_WM_ENVIRONMENT_GRID, x, y);
}
void CWordMorphophonemicRuleDlg::OnGrid1465MouseMove(short, short, long x, long y)
{
    DescribeCell(IDC_WM_NEW_ENVIRONMENT_GRID, x, y);
}
void CWordMorphophonemicRuleDlg::OnGrid1466MouseMove(short, short, long x, long y)
{
    DescribeCell(IDC_WM_CURRENT_FORM_GRID, x, y);
}
void CWordMorphophonemicRuleDlg::OnGrid1467MouseMove(short, short, long x, long y)
{
    DescribeCell(IDC_WM_NEW_FORM_GRID, x, y);
}

void CWordMorphophonemicRuleDlg::OnFeatureGridResized()
{
    // The event does not say which grid was resized, so all four are fitted.
    for (CDatatbl* grid : {&EnvironmentGrid, &NewEnvironmentGrid, &CurrentFormGrid, &NewFormGrid})
        FitFeatureGridCells(*grid);
}

void CWordMorphophonemicRuleDlg::OnMouseMove(UINT flags, CPoint point)
{
    // The dialog gets mouse moves only when the pointer is over its own surface and not over a
    // child window. This is how the description goes away once the pointer has left a grid.
    HideInfoPopup();
    RuleEditorFrame::OnMouseMove(flags, point);
}

// ---- drawing the word lists -------------------------------------------------------------------

void CWordMorphophonemicRuleDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT item)
{
    // Only the two word lists are drawn here; other controls, and a missing draw structure, go to
    // the frame.
    if ((id != IDC_WM_TRIGGER_WORDS && id != IDC_WM_ENVIRONMENT_WORDS) || !item) {
        RuleEditorFrame::OnDrawItem(id, item);
        return;
    }
    CComboBox& list = id == IDC_WM_TRIGGER_WORDS ? TriggerWordList : EnvironmentWordList;
    // Both lists hold items built in the same form, so one splitter serves them: pieces marked
    // true are drawn in TargetFont and the others in ArialFont.
    DrawPiecedListItem(item, list, ArialFont, TargetFont, &WordListItemPieces);
}
