// The structure search dialog's pattern editor: the pattern buttons as edit
// modes, clicks and the Delete key in the structure grid, the word line's
// popup, Import Verse, the input editor and the trigger concept list.
#include <algorithm>

#include "docshared/ReferenceDlg.h"
#include "docshared/SelectConceptsDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/KeptVerseArrays.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "shared/TaggedTipText.h"
#include "tools/Search/SearchForStructuresDlg.h"
#include "tools/Search/SearchPassages.h"

using D = CSearchForStructuresDlg;

namespace {

// The fourteen pattern buttons, Import Verse and Main Proposition included.
const int kPatternButtons[] = {D::IDC_MAIN_PROPOSITION, D::IDC_MOVE, D::IDC_INSERT_WORD, D::IDC_FEATURES,
    D::IDC_NOT_PRESENT, D::IDC_EVENT_ATTRIBUTE_PHRASE, D::IDC_OBJECT_ATTRIBUTE_PHRASE, D::IDC_ADD_WORD,
    D::IDC_EVENT_PHRASE, D::IDC_OBJECT_PHRASE, D::IDC_SUBORDINATE_PROPOSITION, D::IDC_NOMINAL_INDICES,
    D::IDC_IMPORT_VERSE, D::IDC_DELETE};

}  // namespace

// Without a document the letter falls back to "A", so callers can put it in front of a concept
// name without a check of their own.
CString CSearchForStructuresDlg::GetSenseLetter(int category, int index) const
{
    return Doc ? Doc->GetConceptSenseLetter(category, index) : CString(u"A");
}

// Builds one tagged line per alternative of a word token, in the form ShowWordInfoPopup takes. A
// token is an optional "*" and then comma-separated alternatives, each a sense letter followed by
// a name. For "*Ago,Brun" the first pass describes "go" in sense A and leaves "Brun" for the
// second. The result is empty without a document, and also as soon as one alternative has no name.
CString CSearchForStructuresDlg::GetWordInfoText(const CString& word, int category)
{
    CString rest = !word.IsEmpty() && word[0] == u'*' ? word.Mid(1) : word;
    CString text;
    CTesselUtils utils;
    while (Doc) {
        const int comma = rest.Find(u',');
        const CString alternative = comma < 0 ? rest : rest.Left(comma);
        const CString sense = alternative.Left(1);
        CString name = alternative.Mid(1);
        if (name.IsEmpty())
            return CString();  // the any-word token has no concept to describe
        // The sense letter becomes a number counted from 1: "A" gives 1 and "C" gives 3. An empty
        // sense gives 0.
        const int senseNumber = sense.IsEmpty() ? 0 : sense[0] - u'A' + 1;
        const int entry = utils.GetLexiconEntryNumber(name, category, senseNumber, Doc) + 1;
        CString number = u"???";
        CString entryText;
        if (entry > 0) {
            number.Format(u"%d.", entry);
            // What follows the first "[" in the target text is cut off, so the popup shows just
            // the part before it.
            entryText = utils.GetSourceWordTargetText(name, category, senseNumber, Doc);
            if (const int open = entryText.Find(u'['); open >= 0)
                entryText = entryText.Left(open);
        }
        const CString tail = u" - " + sense + u" -   " + number + u" <GKT>" + entryText + u"<>";
        if (!text.IsEmpty())
            text += u"\r\n";
        // A name that starts with "-" is written without the <GKO> tag and with a blank in place
        // of the dash, so it stays in the default Arial. Other names are tagged for the source
        // font.
        text += name.Left(1) == u"-" ? u" " + name.Mid(1) + tail : u" <GKO>" + name + u"<>" + tail;
        if (comma < 0)
            break;
        rest = rest.Mid(comma + 1);
    }
    return text;
}

// Sizes the popup to its text before filling it. The lines are separated by CR LF and may carry
// the font tags of GetWordInfoText; an empty text leaves the popup as it is.
void CSearchForStructuresDlg::ShowWordInfoPopup(const CString& taggedText, float left)
{
    if (taggedText.IsEmpty() || !Doc)
        return;
    PopupShown = TRUE;
    CHARFORMAT2 arial = TaggedTipText::FaceFormat(u"Arial", FALSE);
    PopupEdit.SetDefaultCharFormat(arial);
    const CHARFORMAT2 source = TaggedTipText::SizedFormat(Doc->GetSourceFontName(SourceTextType), 230);
    const CHARFORMAT2 target = TaggedTipText::SizedFormat(Doc->GetTargetFontName(FALSE, CString()), 200);
    CDC* dc = PopupEdit.GetDC();
    // A fresh device context doesn't carry the dialog's font, so ArialFont is selected for
    // measuring. The previous font has to go back in before the context is released.
    CFont* previous = dc->SelectObject(&ArialFont);
    int widest = 0, lines = 0;
    CString rest = taggedText;
    for (bool more = true; more;) {
        const int end = rest.Find(u"\r\n");
        more = end >= 0;
        const CString line = more ? rest.Left(end) : rest;
        rest = more ? rest.Mid(end + 2) : CString();
        // The tags are taken out before measuring, because they are not displayed and would make
        // the popup too wide.
        widest = std::max(widest, static_cast<int>(dc->GetTextExtent(CSelectConceptsDlg::StripRichTextTags(line)).cx));
        ++lines;
    }
    dc->SelectObject(previous);
    PopupEdit.ReleaseDC(dc);
    // The lines were measured in ArialFont, while parts of them are drawn in the source and target
    // fonts, so a fifth is added: 200 pixels of text give a width of 240.
    const int width = static_cast<int>(widest * 1.2);
    // The source runs are larger than the word line's font: room for them
    // and the border, so that no line is cut.
    const int height = (WordLineHeight + 4) * lines + 4;
    // The popup starts at the word but is kept inside the dialog. With left 700 and width 240 the
    // right edge would be at 940, past 780, so x becomes 760 - 240 = 520. A popup too wide for
    // that starts at 10.
    int x = static_cast<int>(left);
    if (x + width > 780)
        x = 760 - width;
    x = std::max(x, 10);
    // The bottom edge stays at 170 and the popup grows upwards with the number of lines. A height
    // of 52 puts the top at 118.
    PopupEdit.MoveWindow(x, 170 - height, width, height);
    TaggedTipText::Render(PopupEdit, taggedText, {{u"<GKO>", u"<GKT>"}},
        [&](TCHAR letter) { return letter == u'O' ? source : target; });
    PopupEdit.ShowWindow(SW_SHOW);
}

// Ends whatever edit mode is on. The caption is set back as well, because ApplyEditMode changes
// the Move button to "Insert" while a token waits to be put back.
void CSearchForStructuresDlg::ReleaseEditButtons()
{
    for (const int id : kPatternButtons)
        if (auto* button = static_cast<CButton*>(GetDlgItem(id)))
            button->SetState(FALSE);
    SetDlgItemText(IDC_MOVE, u"Move");
    Pattern.EditMode = CStructurePattern::NoMode;
}

// Makes one button the pressed one and its mode the current one. The mode has to be assigned after
// the release, since ReleaseEditButtons sets NoMode. Nothing in the structure is edited here; that
// waits for the next click in the grid.
void CSearchForStructuresDlg::PressEditButton(int id, int mode)
{
    // A token Move took out and did not put back is dropped.
    ReleaseEditButtons();
    if (auto* button = static_cast<CButton*>(GetDlgItem(id)))
        button->SetState(TRUE);
    Pattern.EditMode = mode;
}

// Unlike the mode buttons this one acts at once, without a click in the grid. It neither presses a
// button nor changes the edit mode.
void CSearchForStructuresDlg::OnMainProposition()
{
    if (Pattern.AddMainProposition())
        RedisplayStructure();
}

void CSearchForStructuresDlg::OnSubordinateProposition()
{
    PressEditButton(IDC_SUBORDINATE_PROPOSITION, CStructurePattern::SubordinateOpen);
}
void CSearchForStructuresDlg::OnObjectPhrase() { PressEditButton(IDC_OBJECT_PHRASE, CStructurePattern::ObjectPhraseOpen); }
void CSearchForStructuresDlg::OnEventPhrase() { PressEditButton(IDC_EVENT_PHRASE, CStructurePattern::EventPhraseOpen); }
void CSearchForStructuresDlg::OnObjectAttributePhrase()
{
    PressEditButton(IDC_OBJECT_ATTRIBUTE_PHRASE, CStructurePattern::ObjectAttributeOpen);
}
void CSearchForStructuresDlg::OnEventAttributePhrase()
{
    PressEditButton(IDC_EVENT_ATTRIBUTE_PHRASE, CStructurePattern::EventAttributeOpen);
}
void CSearchForStructuresDlg::OnFeatures() { PressEditButton(IDC_FEATURES, CStructurePattern::FeaturesMode); }
void CSearchForStructuresDlg::OnAddWord() { PressEditButton(IDC_ADD_WORD, CStructurePattern::AddWordMode); }
void CSearchForStructuresDlg::OnInsertWord() { PressEditButton(IDC_INSERT_WORD, CStructurePattern::InsertWordMode); }
void CSearchForStructuresDlg::OnNotPresent() { PressEditButton(IDC_NOT_PRESENT, CStructurePattern::NotPresentMode); }
void CSearchForStructuresDlg::OnMove() { PressEditButton(IDC_MOVE, CStructurePattern::MoveMode); }
void CSearchForStructuresDlg::OnDelete() { PressEditButton(IDC_DELETE, CStructurePattern::DeleteMode); }
void CSearchForStructuresDlg::OnSetNominalIndices()
{
    PressEditButton(IDC_NOMINAL_INDICES, CStructurePattern::NominalIndexMode);
}

// Turns a click into a selection and then applies the current edit mode to it. The token comes
// from HoveredToken, which the mouse position sets, and the clicked column is just the fallback.
// The old mark is cleared before the selection moves, or two tokens would stay marked.
void CSearchForStructuresDlg::OnCellEditedGrid1325(short, long row, long column, long, long*)
{
    HideInfoPopup();
    if (row < 0 || column < 0)
        return;  // outside the cells
    // The selection can be -1 after an import or lie one place past the last token after an
    // insertion click, so it is checked before it is used as an index.
    if (Pattern.SelectedToken >= 0 && Pattern.SelectedToken < CStructurePattern::Capacity)
        Pattern.TokenMarks[Pattern.SelectedToken] = 0;
    int hovered = HoveredToken;
    // A click that came without a mouse move over the cell is on its column.
    if (hovered < 0 && column >= 0 && column < Pattern.TokenCount)
        hovered = static_cast<int>(column);
    if (hovered < 0)
        return;
    const int mode = Pattern.EditMode;
    // Bracket modes and Insert Word work between tokens, so the half of the cell that was clicked
    // decides the side. On token 3 the left half selects position 3 and the right half position 4.
    // The other modes work on the token itself and ignore the half.
    const bool after = ((mode >= CStructurePattern::SubordinateOpen && mode <= CStructurePattern::EventAttributeClose) ||
                           mode == CStructurePattern::InsertWordMode) &&
                       !ClickInLeftHalf;
    Pattern.SelectedToken = hovered + (after ? 1 : 0);
    SetTokenMark(Pattern.SelectedToken, 2);
    // The first redisplay shows the new mark before ApplyEditMode, which may open a modal dialog
    // and wait there. The second one shows the result of the edit.
    RedisplayStructure();
    ApplyEditMode();
    RedisplayStructure();
}

// Key code 46 is the Delete key. It works on the selected token whatever edit mode is on, without
// the Delete button being pressed.
void CSearchForStructuresDlg::OnKeyDownGrid1325(short* keyCode, short)
{
    if (keyCode && *keyCode == 46)
        DeleteStructureWord();
}

void CSearchForStructuresDlg::DeleteStructureWord()
{
    Pattern.DeleteStructureWord();
    RedisplayStructure();
}

// Common way in for words picked in a dialog, read from the input editor or chosen in the trigger
// list. The index counts from 0, and a negative one inserts ".", the token that stands for any
// word of the category. Categories outside 1 to 8 are ignored.
void CSearchForStructuresDlg::InsertStructureWord(int category, int conceptIndex)
{
    if (category < 1 || category > 8)
        return;
    const CString name = GetConceptName(category, conceptIndex);
    // GetConceptName returns an empty name for an index out of range. Without this check a sense
    // letter alone would go into the structure.
    if (conceptIndex >= 0 && name.IsEmpty())
        return;  // no concept of the category has that index
    const CString word = conceptIndex >= 0 ? GetSenseLetter(category, conceptIndex) + name : CString(u".");
    if (Pattern.InsertStructureWord(word, category))
        RedisplayStructure();
}

// Carries out the current mode on the selected token. Modes that need a choice open their dialog
// here and leave the structure alone when it is cancelled; the rest go to Pattern.ApplySimpleMode.
// The caller redisplays the structure afterwards.
void CSearchForStructuresDlg::ApplyEditMode()
{
    const int s = Pattern.SelectedToken;
    if (s < 0 || !Doc)
        return;
    // The selection may be one past the last token after a click in its right half. The label is
    // then empty, and modes that need an existing token stop on that.
    const CString label = s < Pattern.TokenCount ? Pattern.PatternLabels.GetAt(s) : CString();
    const int category = CStructurePattern::CategoryFromTag(label);
    switch (Pattern.EditMode) {
    case CStructurePattern::FeaturesMode: {
        if (label.IsEmpty())
            return;
        CWordFeaturesDlg picker(this);
        picker.Document = Doc;
        picker.Category = category;
        // The category decides the picker's mode: below 9 it is 28, from 9 to 104 it is 29, and
        // above that 30.
        picker.Mode = category < 9 ? 28 : category <= 104 ? 29 : 30;
        // The first two characters are the tag letter and the dash, as in "N-", so the picker gets
        // the feature values alone.
        picker.FeatureText = label.Mid(2);
        if (picker.DoModal() == IDOK)
            Pattern.SetFeatures(picker.FeatureText);
        return;
    }
    case CStructurePattern::AddWordMode: {
        // Alternatives can be added to words alone, so brackets and phrase tags, whose category
        // lies outside 1 to 8, are passed over.
        if (label.IsEmpty() || category < 1 || category > 8)
            return;
        OpenerInputs in;
        in.doc = Doc;
        in.mode = 4;
        in.category = category;
        OpenerResults out;
        // The dialog's index counts from 1 and 0 means that no concept was chosen, hence the test
        // here and the index - 1 below.
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK || out.index < 1)
            return;
        Pattern.ToggleAlternative(GetSenseLetter(category, out.index - 1) + GetConceptName(category, out.index - 1));
        return;
    }
    case CStructurePattern::InsertWordMode: {
        OpenerInputs in;
        in.doc = Doc;
        in.mode = 0;
        OpenerResults out;
        // A category is enough here, unlike in Add Word. With index 0 the call below passes -1,
        // which inserts the any-word token of that category.
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK || out.category < 1)
            return;
        InsertStructureWord(out.category, out.index - 1);
        return;
    }
    case CStructurePattern::NominalIndexMode: {
        if (label.IsEmpty())
            return;
        if (category != 1) {
            Pattern.SetNominalIndex(0);  // says indices are for nouns only
            return;
        }
        CSelectSyntacticCategoryDlg picker(this);
        picker.Mode = CSelectSyntacticCategoryDlg::IndexMode;
        picker.Document = Doc;
        if (picker.DoModal() == IDOK)
            Pattern.SetNominalIndex(picker.Result);
        return;
    }
    default:
        // ApplySimpleMode may change EditMode itself, so the mode is read again afterwards. The
        // Move button's caption then tells whether the next click takes a token out or puts it
        // back.
        Pattern.ApplySimpleMode();
        if (Pattern.EditMode == CStructurePattern::PutBackMode)
            SetDlgItemText(IDC_MOVE, u"Insert");
        else if (Pattern.EditMode == CStructurePattern::MoveMode)
            SetDlgItemText(IDC_MOVE, u"Move");
        return;
    }
}

// Matches the whole text before the first dash, case included, so "C" and "Con" stay apart.
// "Adj-12.x" becomes "A-1,2,". A label without a dash or with an unknown abbreviation gives an
// empty string.
CString CSearchForStructuresDlg::ConvertVerseLabel(const CString& readable)
{
    static const struct {
        const char16_t* abbreviation;
        char16_t letter;
    } letters[] = {{u"N", u'N'}, {u"V", u'V'}, {u"Adj", u'A'}, {u"Adv", u'a'}, {u"Adp", u'P'}, {u"Con", u'C'},
        {u"Phr", u'p'}, {u"Par", u'r'}, {u"NP", u'n'}, {u"VP", u'v'}, {u"AdjP", u'j'}, {u"AdvP", u'd'},
        {u"C", u'c'}};
    const int dash = readable.Find(u'-');
    if (dash < 0)
        return CString();
    const CString head = readable.Left(dash);
    const auto* found = std::find_if(std::begin(letters), std::end(letters),
        [&](const auto& l) { return head == l.abbreviation; });
    if (found == std::end(letters))
        return CString();
    return SpreadTags(CString(found->letter) + u"-", readable.Mid(dash + 1));
}

CString CSearchForStructuresDlg::StoredVerseLabel(CQM1Doc& doc, const CString& label)
{
    // The verse carries the project's abbreviations, which need not be the
    // structure's tag letters ("C" may be the clause); the long prefixes
    // ("Adj-", "NP-") are read too.
    static constexpr char16_t words[] = u"NVAaPCpr";
    // The place in each string is the category: words count from 1 and phrases from 101. Category
    // 4 therefore reads "a" and category 102 reads "v", so the order of the letters must not
    // change.
    static constexpr char16_t phrases[] = u"nvjdc";
    int prefixLength = 0;
    const int category = doc.GetLabelCategory(label, &prefixLength);
    const char16_t letter = category >= 1 && category <= 8       ? words[category - 1]
                            : category >= 101 && category <= 105 ? phrases[category - 101]
                                                                 : u'\0';
    // A label of some other category gives an empty string. OnImportVerse then stores the token
    // with its word unchanged and no label.
    if (!letter)
        return CString();
    return SpreadTags(CString(letter) + u"-", label.Mid(prefixLength));
}

// Puts a comma after each tag character and drops everything from the first ".": the prefix "N-"
// with "1A2.x" gives "N-1,A,2,". Behind a two-character prefix the tags thus stand at positions 2,
// 4, 6 and so on, which OnImportVerse counts on.
CString CSearchForStructuresDlg::SpreadTags(const CString& prefix, CString tags)
{
    if (const int open = tags.Find(u'.'); open >= 0)
        tags = tags.Left(open);
    CString label = prefix;
    for (int i = 0; i < tags.GetLength(); ++i)
        label += CString(tags[i]) + u",";
    return label;
}

// Replaces the structure with the tokens of a chosen verse. Cancelling the reference dialog leaves
// the structure as it was, but the edit mode ends either way.
void CSearchForStructuresDlg::OnImportVerse()
{
    if (!Doc) {
        ReleaseEditButtons();
        return;
    }
    CReferenceDlg reference(this);
    reference.Document = Doc;
    reference.SourceTextType = Doc->CurrentSourceTextType;
    Doc->GetDevelopmentReference(&reference.Book, &reference.Chapter, &reference.Verse, reference.SourceTextType);
    if (reference.DoModal() == IDOK) {
        // The document's verse stays as it was: the import only reads the
        // verse's analysis. The view that owns the dialog still shows its own
        // verse from these arrays, and a generation or save there would
        // otherwise work on the imported verse under the shown reference.
        CKeptVerseArrays kept(*Doc);
        CTesselUtils utils;
        const int loaded = utils.LoadVerse(reference.Book, reference.Chapter, reference.Verse,
            reference.SourceTextType, Doc, FALSE, FALSE, FALSE);
        Pattern.ResetStructure();
        int count = 0;
        // The count of loaded tokens is also held to the size of the verse arrays. If nothing was
        // loaded the structure ends up with no tokens, as it has already been reset.
        for (int i = 0; i < loaded && i < CQM1Doc::MaxVerseTokens; ++i) {
            const CString word = Doc->TranslationSourceWords.GetAt(i);
            // Sentence ends and "|" marks are no part of a search structure. Skipping them is why
            // count runs separately from i.
            const CString readable = Doc->TranslationFeatures.GetAt(i);
            if (readable == u"period" || word == u"|")
                continue;
            if (count >= CStructurePattern::Capacity) {
                AfxMessageBox(u"This verse has more than 250 words and brackets, so only its first 250 were "
                              u"imported.");
                break;
            }
            CString label = StoredVerseLabel(*Doc, readable);
            CString token = word;
            const int category = CStructurePattern::CategoryFromTag(label);
            if (category >= 1 && category <= 8) {
                // The second tag, at position 4, is the sense and moves to the front of the word.
                // The features start after two tags, or after three for nouns (category 1), and
                // take two characters each. With two features "V-1,A,2,3," gives sense "A" and the
                // label "V-2,3,".
                const CString sense = label.Mid(4, 1);
                CString spec = label.Mid(2 + (category == 1 ? 6 : 4));
                spec = spec.Left(2 * Doc->GetFeatureCount(category, FALSE, CString()));
                token = sense + word;
                label = label.Left(2) + spec;
            }
            Pattern.PatternWords.SetAt(count, token);
            Pattern.PatternLabels.SetAt(count, label);
            ++count;
        }
        // The count is set once all tokens are stored. Marks and nominal indices go by token
        // position, so those of the old structure must not carry over to the imported words.
        Pattern.TokenCount = count;
        Pattern.ClearTokenMarks();
        for (int& index : Pattern.NominalIndices)
            index = 0;
        // The selection of the old structure is no insertion point in this one.
        Pattern.SelectedToken = -1;
        RedisplayStructure();
    }
    ReleaseEditButtons();
}

// Rebuilds the structure from the editor's text, whose items are separated by "^". An item is a
// bracket, with the phrase letter after "(", or a word as category and concept index. In
// "(n^1-12^)" the items are an opening "(" labelled "n-", concept 12 of category 1, and a closing
// ")".
void CSearchForStructuresDlg::OnInputEditor()
{
    if (!Doc)
        return;
    OpenerInputs in;
    in.doc = Doc;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::OutputEditor, in, out, this) != IDOK)
        return;
    Pattern.ResetStructure();
    // Position 0 stays as ResetStructure left it. The items are stored from position 1 on, and the
    // closing "}" comes last.
    Pattern.TokenCount = 1;
    Pattern.PatternWords.SetAt(1, CString());
    Pattern.SelectedToken = -1;
    CString rest = out.resultText;
    bool full = false;
    while (!rest.IsEmpty() && !full) {
        // Without a further "^" the whole remainder is the last item. Empty items, such as the one
        // between two separators, are skipped.
        const int end = rest.Find(u'^');
        const CString item = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 1);
        if (item.IsEmpty())
            continue;
        // One place stays for the closing "}".
        if (Pattern.TokenCount >= CStructurePattern::Capacity - 1) {
            full = true;
            break;
        }
        const int at = Pattern.TokenCount;
        if (item[0] == u'(' || item[0] == u'[' || item[0] == u')' || item[0] == u']') {
            // The new position is the current token count, read afresh for each item. The loop
            // itself doesn't raise the count and relies on OpenGapAt for that.
            Pattern.OpenGapAt(at);
            // An opening bracket is stored alone and its type goes into the label: "(n" gives the
            // word "(" and the label "n-", while "[" gets "c-". A closing bracket keeps its whole
            // text and an empty label.
            Pattern.PatternWords.SetAt(at, item[0] == u'(' || item[0] == u'[' ? item.Left(1) : item);
            Pattern.PatternLabels.SetAt(at, item[0] == u'(' ? item.Mid(1) + u"-" : item[0] == u'[' ? CString(u"c-")
                                                                                                    : CString());
            continue;
        }
        const int dash = item.Find(u'-');
        // Text that is no number reads as 0, a category InsertStructureWord rejects. An item
        // without a dash, such as "3", has no index and inserts the any-word token of category 3.
        const int category = _wtoi(dash < 0 ? item : item.Left(dash));
        const CString index = dash < 0 ? CString() : item.Mid(dash + 1);
        InsertStructureWord(category, index.IsEmpty() ? -1 : _wtoi(index));
    }
    if (full)
        AfxMessageBox(u"The structure can't hold more than 250 words, so the rest of the input was left out.");
    // The place kept free in the loop is used here, so the structure is closed even when the rest
    // of the input was left out.
    const int at = Pattern.TokenCount;
    Pattern.OpenGapAt(at);
    Pattern.PatternWords.SetAt(at, u"}");
    Pattern.SelectedToken = 1;
    RedisplayStructure();
}

// Limits the trigger list to the concepts of chosen verses. If the choice is cancelled or fails,
// the list and its filter stay as they were.
void CSearchForStructuresDlg::OnTriggerConcept()
{
    if (!Doc)
        return;
    BOOL subset = FALSE;
    if (!search_passages::MarkConceptsOfChosenVerses(this, *Doc, SourceTextType, subset))
        return;
    Doc->ShowWaitCursor();
    // The flag is set first because FillTriggerConceptList reads it to decide which concepts to
    // add. Later it tells how a list position turns into a concept index.
    TriggerListFiltered = subset;
    FillTriggerConceptList();
    Doc->ShowArrowCursor();
}

// The blank first entry means that no trigger is chosen, so the concept at list position n stands
// at entry n + 1. Users of TriggerIndex subtract 1 for that reason.
void CSearchForStructuresDlg::FillTriggerConceptList()
{
    TriggerCombo.ResetContent();
    TriggerCombo.SetItemData(TriggerCombo.AddString(CString()), 0);
    if (Doc && SearchCategory >= 1 && SearchCategory <= 8)
        search_passages::AddSourceConcepts(TriggerCombo, *Doc, SearchCategory, SourceTextType, TriggerListFiltered);
    TriggerCombo.SetCurSel(0);
    TriggerIndex = 0;
    FitTriggerListWidth();
}

// Translates a position in the filtered trigger list, counted from 0, into the concept's index.
// With the marks 0, 1, 0, 1 position 0 gives index 1 and position 1 gives index 3. When fewer
// concepts are marked the last index is returned, or -1 for an empty category.
int CSearchForStructuresDlg::GetMarkedConceptIndex(int category, int n) const
{
    if (!Doc)
        return -1;
    const int count = Doc->GetSourceConceptCount(category);
    int counted = 0;
    // The counter goes up just for marked concepts, because the second half of the condition runs
    // only when the mark is 1.
    for (int i = 0; i < count; ++i)
        if (Doc->GetOccurrenceMark(category, i) == 1 && counted++ == n)
            return i;
    return count - 1;
}

// Inserts the concept picked in the trigger list as a word of the structure. The index is fetched
// from the combo box first; the blank entry and a missing selection (-1) both end up as "no
// trigger".
void CSearchForStructuresDlg::OnCloseupTriggerConcept()
{
    UpdateData(TRUE);
    if (TriggerIndex <= 0) {
        TriggerIndex = 0;
        TriggerCombo.SetCurSel(0);
        return;
    }
    const int n = TriggerIndex - 1;
    InsertStructureWord(SearchCategory, TriggerListFiltered ? GetMarkedConceptIndex(SearchCategory, n) : n);
}

// Returns an empty name instead of failing on a bad category or index. OnStartSearch relies on
// this when it passes -1 for no trigger.
CString CSearchForStructuresDlg::GetConceptName(int category, int index) const
{
    if (!Doc || category < 1 || category > 8 || index < 0 || index >= Doc->SourceConceptNames[category].GetSize())
        return CString();
    return Doc->SourceConceptNames[category].GetAt(index);
}
