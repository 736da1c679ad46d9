/*
 * Shows and edits one word rule of type 5, in which a neighbouring environment word changes the
 * edge of an affected word. LoadRule takes the stored strings apart into members, OnInitDialog
 * puts the members into the controls, LayOut arranges them for the chosen word order and modes,
 * and OnOK reads, checks and rejoins everything before the document saves it. Each word is
 * described either by letters or by five feature positions, and the mode members decide which
 * description is shown and stored. Loading comes before the frame's initialisation, filling the
 * boxes after it, since they are bound to their controls in between.
 */
#include "editors/Morphophonemic/WordMorphophonemicRuleDlg.h"

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

namespace {

constexpr int WordMorphophonemicHelpTopic = 220;

// LoadRule passes the same type number, 5, when it asks the document for the rule's group name.
RuleEditorFrame::Kind WordMorphophonemicKind()
{
    return {.templateId = IDD_WORD_MORPHOPHONEMIC_RULE, .ruleType = 5, .helpTopic = WordMorphophonemicHelpTopic,
        .clitic = true};  // Status shown, and tracked once clicked
}

}  // namespace

// The follows and precedes buttons need click handlers besides their data exchange, because a
// click moves boxes and changes captions as well as a value.
BEGIN_MESSAGE_MAP(CWordMorphophonemicRuleDlg, RuleEditorFrame)
    ON_BN_CLICKED(IDC_WM_FOLLOWS, &CWordMorphophonemicRuleDlg::OnEnvironmentFollows)
    ON_BN_CLICKED(IDC_WM_PRECEDES, &CWordMorphophonemicRuleDlg::OnEnvironmentPrecedes)
    ON_BN_CLICKED(IDC_WM_ENVIRONMENT_UNCHANGED, &CWordMorphophonemicRuleDlg::OnEnvironmentUnchanged)
    ON_BN_CLICKED(IDC_WM_ENVIRONMENT_CHANGES, &CWordMorphophonemicRuleDlg::OnEnvironmentChanges)
    ON_BN_CLICKED(IDC_WM_AFFECTED_ALPHABETIC, &CWordMorphophonemicRuleDlg::OnAffectedAlphabetic)
    ON_BN_CLICKED(IDC_WM_AFFECTED_PHONETIC, &CWordMorphophonemicRuleDlg::OnAffectedPhonetic)
    ON_BN_CLICKED(IDC_WM_ENVIRONMENT_ALPHABETIC, &CWordMorphophonemicRuleDlg::OnEnvironmentAlphabetic)
    ON_BN_CLICKED(IDC_WM_ENVIRONMENT_PHONETIC, &CWordMorphophonemicRuleDlg::OnEnvironmentPhonetic)
    ON_BN_CLICKED(IDC_WM_PHONETIC_FEATURES, &CWordMorphophonemicRuleDlg::OnPhoneticFeatures)
    ON_BN_CLICKED(IDC_WM_PICK_TRIGGER_WORDS, &CWordMorphophonemicRuleDlg::OnTriggerWords)
    ON_BN_CLICKED(IDC_WM_CLEAR_TRIGGER_WORDS, &CWordMorphophonemicRuleDlg::OnClearTriggerWords)
    ON_BN_CLICKED(IDC_WM_AFFECTED_FEATURES, &CWordMorphophonemicRuleDlg::OnAffectedWordFeatures)
    ON_BN_CLICKED(IDC_WM_PICK_ENVIRONMENT_WORDS, &CWordMorphophonemicRuleDlg::OnEnvironmentWords)
    ON_BN_CLICKED(IDC_WM_CLEAR_ENVIRONMENT_WORDS, &CWordMorphophonemicRuleDlg::OnClearEnvironmentWords)
    ON_BN_CLICKED(IDC_WM_ENVIRONMENT_CATEGORY, &CWordMorphophonemicRuleDlg::OnEnvironmentCategoryAndFeatures)
    ON_BN_CLICKED(IDC_WM_CLEAR_ENVIRONMENT_FEATURES, &CWordMorphophonemicRuleDlg::OnClearEnvironmentFeatures)
    ON_WM_MOUSEMOVE()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CWordMorphophonemicRuleDlg::CWordMorphophonemicRuleDlg(CWnd* pParent)
    : RuleEditorFrame(WordMorphophonemicKind(), pParent)
{
    // Holds only until the dialog opens: LoadRule starts with PrepareNewRule, which sets 1.
    Status = 0;
}

// The owner is kept apart from the parent, which stays null. Close looks at OwnerWindow to tell a
// modeless editor from a modal one.
CWordMorphophonemicRuleDlg::CWordMorphophonemicRuleDlg(ModelessOwner owner) : CWordMorphophonemicRuleDlg(nullptr)
{
    OwnerWindow = owner.owner;
}

BOOL CWordMorphophonemicRuleDlg::Create()
{
    // OnInitDialog runs inside this call, so the document, rule number, category and the opener's
    // other inputs must be set before it.
    if (!CDialog::Create(IDD, nullptr))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

// UpdateData(FALSE) writes these members to the controls and UpdateData(TRUE) reads them back. The
// text in the rich edit boxes is not part of the exchange; it goes through ShowBox and ReadBox.
void CWordMorphophonemicRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WM_EXCLUDED_MORPHEMES, ExcludedMorphemesBox);
    DDX_Control(pDX, IDC_WM_CURRENT_FORM, CurrentFormBox);
    DDX_Control(pDX, IDC_WM_NEW_FORM, NewFormBox);
    DDX_Control(pDX, IDC_WM_ENVIRONMENT, EnvironmentBox);
    DDX_Control(pDX, IDC_WM_NEW_ENVIRONMENT, NewEnvironmentBox);
    DDX_Control(pDX, IDC_WM_TRIGGER_WORDS, TriggerWordList);
    DDX_Control(pDX, IDC_WM_ENVIRONMENT_WORDS, EnvironmentWordList);
    DDX_Control(pDX, IDC_WM_ENVIRONMENT_GRID, EnvironmentGrid);
    DDX_Control(pDX, IDC_WM_NEW_ENVIRONMENT_GRID, NewEnvironmentGrid);
    DDX_Control(pDX, IDC_WM_CURRENT_FORM_GRID, CurrentFormGrid);
    DDX_Control(pDX, IDC_WM_NEW_FORM_GRID, NewFormGrid);
    DDX_Check(pDX, IDC_WM_TRIGGER_EXCLUDED, TriggerWordsExcluded);
    DDX_Check(pDX, IDC_WM_ENVIRONMENT_EXCLUDED, EnvironmentWordsExcluded);
    DDX_Text(pDX, IDC_WM_FEATURES_TEXT, FeaturesText);
    DDX_Text(pDX, IDC_WM_ENVIRONMENT_FEATURES_TEXT, EnvironmentFeaturesText);
    // A radio value is the button's index in the group that starts at this id, so 0 means that the
    // environment word follows and 1 that it precedes.
    DDX_Radio(pDX, IDC_WM_FOLLOWS, EnvironmentLocation);
    DDX_Text(pDX, IDC_WM_CURRENT_FORM_LABEL, CurrentFormLabel);
    DDX_Text(pDX, IDC_WM_NEW_FORM_LABEL, NewFormLabel);
    // The phonetic button comes first here, so 0 is features and 1 is letters.
    DDX_Radio(pDX, IDC_WM_ENVIRONMENT_PHONETIC, EnvironmentMode);
    DDX_Text(pDX, IDC_WM_ENVIRONMENT_LABEL, EnvironmentLabel);
    DDX_Radio(pDX, IDC_WM_ENVIRONMENT_UNCHANGED, EnvironmentChange);
    // The order is the reverse of EnvironmentMode's: here 0 is letters and 1 is features. A test
    // copied from one mode to the other would pick the wrong description.
    DDX_Radio(pDX, IDC_WM_AFFECTED_ALPHABETIC, AffectedWordMode);
}

// Works on its own copy, so the caller's text keeps its separators.
CString CWordMorphophonemicRuleDlg::RemoveBars(CString text)
{
    text.Remove(u'|');
    return text;
}

// The result is the number of bars, which serves to compare two lists written the same way: "a|b"
// gives 1, "a|b|" gives 2 and "abc" gives 0. A text whose first character is a bar also gives 0,
// whatever follows.
int CWordMorphophonemicRuleDlg::EntryCount(const CString& text)
{
    if (text.Find(u'|') < 1)
        return 0;
    int n = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == u'|')
            ++n;
    return n;
}

CString CWordMorphophonemicRuleDlg::StripLeadingBlanks(const CString& text)
{
    // The document's trim: blanks go at both ends, so no form keeps a blank
    // after its last character. A text of blanks alone, which that trim
    // keeps as one blank, is no text here: stored, the blank would be a
    // character the word must hold.
    const CString trimmed = CQM1Doc::TrimBlanks(text);
    return trimmed == u" " ? CString() : trimmed;
}

// Categories 1 to 8 index the table from zero, so 3 gives "Adjectives". 106 shows the name the
// user gave, and other numbers give an empty text.
CString CWordMorphophonemicRuleDlg::GetCategoryDisplayName(int category, const CString& userDefined)
{
    static const char16_t* const names[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
        u"Conjunctions", u"Pronouns", u"Particles"};
    if (category >= 1 && category <= 8)
        return names[category - 1];
    return category == 106 ? userDefined : CString();
}

// Cuts one entry off at each caret and returns what is left after the last one. "x^^^^^y^^^^^"
// puts x into the first of five entries, leaves four empty and returns "y^^^^^", which LoadRule
// splits again for the new form. When the carets run out, the remaining entries are emptied.
CString CWordMorphophonemicRuleDlg::SplitPositions(CString text, Positions& entries)
{
    for (CString& entry : entries) {
        const int caret = text.Find(u'^');
        entry = caret < 0 ? text : text.Left(caret);
        text = caret < 0 ? CString() : text.Mid(caret + 1);
    }
    return text;
}

// The reverse of SplitPositions. The last entry gets a caret too, so five empty entries give
// "^^^^^"; LoadRule recognises a form made of features by that final caret.
CString CWordMorphophonemicRuleDlg::JoinPositions(const Positions& entries)
{
    CString text;
    for (const CString& entry : entries)
        text += entry + u"^";
    return text;
}

// Commas alone count as nothing chosen, so ",," is still blank. One other character in one
// position is enough.
bool CWordMorphophonemicRuleDlg::AnyFeature(const Positions& entries)
{
    for (const CString& entry : entries)
        for (int i = 0; i < entry.GetLength(); ++i)
            if (entry[i] != u',')
                return true;
    return false;
}

// Returns the text unchanged when it has no comma or the person declines. Callers compare the
// result with what they passed in to know whether the box must be rewritten. On yes, all the
// commas are replaced together.
CString CWordMorphophonemicRuleDlg::ConfirmCommasToBars(const CString& text, int kind)
{
    if (text.Find(u',') < 0)
        return text;
    static const char16_t* const kinds[] = {u"affected word's input", u"affected word's output",
        u"environment word's input", u"environment word's output"};
    // A kind outside 1 to 4 must not index the table, so it gets a placeholder in the question.
    const CString words = kind >= 1 && kind <= 4 ? CString(kinds[kind - 1]) : CString(u"???");
    const CString question = u"You've entered commas into the " + words +
        u" description.  If you want to enter multiple entries, they should be separated by vertical bars ('|') "
        u"rather than commas.  Do you want all of the commas to be converted to vertical bars?";
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return text;
    CString changed = text;
    changed.Replace(u",", u"|");
    return changed;
}

// Tests the stored fields before they are taken apart, because the splitting itself accepts
// malformed text without complaint. FALSE makes LoadRule set Unreadable, and OnOK then refuses to
// write the rule.
BOOL CWordMorphophonemicRuleDlg::IsReadableRule(int category, int location, const CString& environment,
    const CString& triggerWords, const CString& environmentWords)
{
    // LoadRule turns a nonzero location into 1, so an odd value has to be caught here, before
    // that.
    if (location != 0 && location != 1)
        return FALSE;
    if (!environment.IsEmpty()) {
        if (environment[0] != u'0' && environment[0] != u'1')
            return FALSE;
        if (environment[0] == u'0') {
            // After the digit come five positions, or ten when the environment word changes too,
            // each closed by a caret. "0^^^^^" passes, while "0a^b" fails for its single caret.
            const CString positions = environment.Mid(1);
            int carets = 0;
            for (int i = 0; i < positions.GetLength(); ++i)
                carets += positions[i] == u'^';
            if ((carets != 5 && carets != 10) || positions.Right(1) != u"^")
                return FALSE;
        }
    }
    // An empty text is not a number here, so an environment word made of a category digit without
    // an EntryID is refused.
    auto digitsOnly = [](const CString& text) {
        if (text.IsEmpty())
            return false;
        for (int i = 0; i < text.GetLength(); ++i)
            if (text[i] < u'0' || text[i] > u'9')
                return false;
        return true;
    };
    // A word category's trigger words are its entries' EntryIDs.
    if (category >= 1 && category <= 8) {
        // A leading "." only marks the list as excluded and is no part of the first word.
        const CString words = triggerWords.Left(1) == u"." ? triggerWords.Mid(1) : triggerWords;
        for (const CString& word : SplitFreeWords(words))
            if (!digitsOnly(word))
                return FALSE;
    }
    // The environment words: a category digit and an EntryID each.
    CString rest = environmentWords.Left(1) == u"." ? environmentWords.Mid(1) : environmentWords;
    // Walks the list item by item. In "3120,57" the first item is category 3 with EntryID 120, the
    // second category 5 with EntryID 7; "912" would fail because 9 is no category.
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        const CString item = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        // Doubled or trailing commas leave empty items, which are tolerated.
        if (item.IsEmpty())
            continue;
        if (item[0] < u'1' || item[0] > u'8' || !digitsOnly(item.Mid(1)))
            return FALSE;
    }
    return TRUE;
}

BOOL CWordMorphophonemicRuleDlg::OnInitDialog()
{
    // Every opening starts from what the opener set, never from the rule
    // shown before.
    Saved = FALSE;
    // Must be cleared before LoadRule, which sets it again only when it has read a stored rule.
    Unreadable = FALSE;
    InfoPopupShown = 0;
    LastCell = {};
    LoadRule();
    // The frame looks the group up by the rule's category; the group was
    // found by the opener's, which is the one the groups are listed under.
    const CString group = GroupName;
    RuleEditorFrame::OnInitDialog();
    CenterWindow();
    // Only a rule read from a stored row gets its group back; a new rule or a wizard rule keeps
    // what the frame chose.
    if (WizardRuleText.IsEmpty() && RuleRow >= 0)
        GroupName = group;
    int size = 12;
    if (Document) {
        TargetFontName = Document->GetTargetFontName(FALSE, DatabaseName);
        size = Document->GetTargetFontSize(FALSE, DatabaseName);
        for (CRichEdit3Ctrl* box : {&CurrentFormBox, &NewFormBox, &EnvironmentBox, &NewEnvironmentBox}) {
            CHARFORMAT2 format;
            // Character heights are in twips, twenty to a point, so size 12 gives 240.
            FontRuns::FaceFormat(format, TargetFontName, size * 20);
            box->SetDefaultCharFormat(format);
        }
    }
    // The fonts are made once and kept if the same object opens its window again. Point sizes are
    // given here in tenths, so 100 is 10 points.
    if (!ArialFont.GetSafeHandle() && !ArialFont.CreatePointFont(100, u"Arial"))
        AfxMessageBox(u"Unable to create Arial font.");
    if (!TargetFont.GetSafeHandle() &&
        !TargetFont.CreatePointFont(size * 10, TargetFontName.IsEmpty() ? CString(u"Arial") : TargetFontName))
        AfxMessageBox(u"Unable to create Target font.");
    // The word lists draw their words in the target font: their items and
    // their selection field are as tall as the project's target edit boxes.
    if (Document) {
        const int itemHeight = Document->GetTargetEditControlHeight(CString());
        for (CComboBox* list : {&TriggerWordList, &EnvironmentWordList}) {
            list->SetItemHeight(0, static_cast<UINT>(itemHeight));
            // Index -1 stands for the combo box's selection field, which has a height of its own
            // apart from the items in the list.
            list->SetItemHeight(-1, static_cast<UINT>(itemHeight));
        }
    }
    for (CDatatbl* grid : {&EnvironmentGrid, &NewEnvironmentGrid, &CurrentFormGrid, &NewFormGrid}) {
        grid->SetBackColor(RGB(255, 255, 255));
        grid->GetRows().SetCount(1);
        grid->GetColumns().SetCount(5);
        grid->GetColumns().GetItem(CDataGrid::HeadingColumn).SetWidth(0.0f);
        // One row of five cells and no headings: the cells take the whole grid.
        grid->GetRows().GetItem(-4).SetHeight(0.0f);
        FitFeatureGridCells(*grid);
    }
    // Starts as a tiny hidden child window and has to be created anew on each opening, because it
    // goes with the dialog's window.
    InfoPopup.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this, IDC_WM_INFO_POPUP);
    CHARFORMAT2 popupFormat;
    FontRuns::FaceFormat(popupFormat, u"Arial", 200);
    InfoPopup.SetDefaultCharFormat(popupFormat);
    // FALSE means that the given colour is used instead of the system's window colour.
    InfoPopup.SetBackgroundColor(FALSE, RGB(254, 254, 224));
    InfoPopup.ShowWindow(SW_HIDE);

    CategoryText = GetCategoryDisplayName(SyntacticCategory, UserDefinedCategory);
    // In feature mode the form strings hold caret-separated positions. The text box is left empty
    // so that these codes do not appear as letters.
    ShowBox(CurrentFormBox, AffectedWordMode == 0 ? CurrentForm : CString());
    ShowBox(NewFormBox, AffectedWordMode == 0 ? NewForm : CString());
    ShowBox(EnvironmentBox, EnvironmentMode == 1 ? Environment : CString());
    CString newEnvironment;
    // Environment has already lost its mode digit here. "ab^cd" puts "ab" into the first box,
    // replacing the whole string shown just above, and "cd" into the new environment box.
    if (EnvironmentMode == 1 && EnvironmentChange == 1) {
        const int caret = Environment.Find(u'^');
        newEnvironment = Environment.Mid(caret + 1);
        ShowBox(EnvironmentBox, Environment.Left(caret));
    }
    ShowBox(NewEnvironmentBox, newEnvironment);
    ShowBox(ExcludedMorphemesBox, ExcludedMorphemes);
    // Unavailable when no window is registered to open, and also for another project's rule, which
    // is only shown.
    GetDlgItem(IDC_WM_PHONETIC_FEATURES)
        ->EnableWindow(CWindowOpeners::IsRegistered(OpenerWindow::PhoneticFeatures) && DatabaseName.IsEmpty());
    UpdateData(FALSE);
    FillTriggerWordList();
    FillEnvironmentWordList();
    LayOut();
    EnableWordControls();
    if (Unreadable)
        AfxMessageBox(u"This rule is stored in a form that this editor cannot read, so it is shown only as far as it "
                      u"can be read.  It will not be saved from here.");
    // An opener that looked the rule up under the wait cursor leaves it to
    // the editor to give the pointer back.
    if (Document)
        Document->ShowArrowCursor();
    return TRUE;
}

// Clears the rule's own fields but not Document, DatabaseName, GroupName, RuleNumber or
// SyntacticCategory: the opener sets those, and LoadRule needs them right after this call.
void CWordMorphophonemicRuleDlg::PrepareNewRule()
{
    Status = 1;
    TriggerWordsExcluded = EnvironmentWordsExcluded = 0;
    RulesName = u"  ";
    CurrentComment = u"  ";
    NameFonts = FontRuns();
    CommentFonts = FontRuns();
    GrammarTopics.Empty();
    TriggerWords.Empty(), Features.Empty(), Environment.Empty(), EnvironmentFeatures.Empty();
    EnvironmentWords.Empty(), ExcludedMorphemes.Empty(), CurrentForm.Empty(), NewForm.Empty();
    for (Positions* p : {&EnvironmentFeaturesIn, &EnvironmentFeaturesOut, &WordFeaturesIn, &WordFeaturesOut})
        p->fill(CString());
    AffectedWordMode = 0, EnvironmentLocation = 0, EnvironmentMode = 0, EnvironmentChange = 0;
    FeaturesText.Empty(), EnvironmentFeaturesText.Empty();
    // A negative row means that no stored row stands behind what is shown.
    RuleRow = -1;
}

// A wizard text wins over a rule number, and a number below 1 leaves the blank rule as prepared.
// The first two cases then share the decoding further down, which derives the modes and the
// displayed texts from the raw strings.
void CWordMorphophonemicRuleDlg::LoadRule()
{
    PrepareNewRule();
    if (!Document)
        return;
    if (!WizardRuleText.IsEmpty()) {
        // The grammar wizard's rule: name#nameFonts#location#environment#current#new.
        CString rest = WizardRuleText;
        // Returns the text up to the next "#" and removes both from rest. Once no "#" is left it
        // returns the remainder, and later calls give empty texts, so a short wizard text leaves
        // its last fields blank.
        auto take = [&rest]() {
            const int hash = rest.Find(u'#');
            const CString part = hash < 0 ? rest : rest.Left(hash);
            rest = hash < 0 ? CString() : rest.Mid(hash + 1);
            return part;
        };
        RulesName = take();
        NameFonts = FontRuns(take());
        EnvironmentLocation = _wtoi(take()) != 0 ? 1 : 0;
        Environment = take();
        CurrentForm = take();
        // The last field takes all that remains, even if it contains another "#".
        NewForm = rest;
        // The text did not come from a numbered rule, so an old number must not stay behind.
        RuleNumber = -1;
        Status = 1;
        CurrentComment = u"  ";
        if (Document->CurrentSourceTextType == 6 && Document->CurrentProjectName() != u"English") {
            int book = 0, chapter = 0, verse = 0;
            Document->GetDevelopmentReference(&book, &chapter, &verse, 6);
            CString text;
            CurrentComment += Document->GetVerseText(text, book, chapter, verse, 6, u"English", FALSE, FALSE);
        }
        CurrentComment += u"   ";
    } else if (RuleNumber >= 1) {
        // The document finds the rule by group name and number together, so the name has to be
        // looked up first.
        GroupName = Document->GetRuleGroupName(5, SyntacticCategory, GroupNumber, TRUE, DatabaseName);
        CString name, comment, commentFonts, nameFonts;
        int category = SyntacticCategory, status = 0, location = 0;
        // Several texts are read straight into members. That is why a failed read is followed by
        // PrepareNewRule, which clears whatever may have been filled in.
        RuleRow = Document->LoadWordMorphophonemicRule(GroupName, RuleNumber, &category, &name, &TriggerWords,
            &Features, &location, &Environment, &CurrentForm, &NewForm, &comment, &commentFonts, &status, &nameFonts,
            &EnvironmentWords, &ExcludedMorphemes, &UserDefinedCategory, &GrammarTopics, &EnvironmentFeatures,
            DatabaseName);
        if (RuleRow < 0) {
            // A rule that could not be read shows empty.
            PrepareNewRule();
            return;
        }
        // Judges the raw values, before location is reduced to 0 or 1 and the environment loses
        // its mode digit.
        Unreadable = !IsReadableRule(category, location, Environment, TriggerWords, EnvironmentWords);
        SyntacticCategory = category;
        RulesName = name;
        CurrentComment = comment;
        NameFonts = FontRuns(nameFonts);
        CommentFonts = FontRuns(commentFonts);
        // A stored -1 is shown as 1, and other values as 0.
        Status = status == -1 ? 1 : 0;
        EnvironmentLocation = location != 0 ? 1 : 0;
    } else {
        return;
    }
    // The environment: a mode digit, then letters or five positions, and the
    // environment word's new form after them when it changes too.
    EnvironmentMode = Environment.IsEmpty() || Environment[0] != u'1' ? 0 : 1;
    // From "1ab^cd" this leaves "ab^cd", so later code, OnInitDialog included, must not expect the
    // digit. OnOK puts it back when it builds the string again.
    Environment = Environment.Mid(1);
    EnvironmentChange = 0;
    if (EnvironmentMode == 1) {
        // The caret alone shows that the environment word changes, so "ab^" counts as a change to
        // an empty new form.
        EnvironmentChange = Environment.Find(u'^') >= 0 ? 1 : 0;
    } else {
        // Anything left after the first five positions is the environment word's new form.
        const CString rest = SplitPositions(Environment, EnvironmentFeaturesIn);
        if (!rest.IsEmpty()) {
            EnvironmentChange = 1;
            SplitPositions(rest, EnvironmentFeaturesOut);
        }
    }
    // 106 stands for the user-defined category and has to be resolved to a real one before its
    // codes can be described.
    if (Document && !Features.IsEmpty())
        FeaturesText = Document->DescribeFeatureCodes(
            SyntacticCategory == 106 ? ResolveUserDefinedCategory() : SyntacticCategory, Features, DatabaseName);
    // Two forms are stored: "&" followed by text that is displayed as it stands, or a category
    // number with an optional dash and feature codes. "2-" and some codes describes those codes
    // for category 2.
    if (EnvironmentFeatures.Left(1) == u"&") {
        EnvironmentFeaturesText = EnvironmentFeatures.Mid(1);
    } else if (!EnvironmentFeatures.IsEmpty()) {
        const int dash = EnvironmentFeatures.Find(u'-');
        const int category = _wtoi(dash < 0 ? EnvironmentFeatures : EnvironmentFeatures.Left(dash));
        EnvironmentFeaturesText =
            Document->DescribeFeatureCodes(category, dash < 0 ? CString() : EnvironmentFeatures.Mid(dash + 1),
                DatabaseName);
        // Without a description, as when only a category was chosen, the category's name is shown
        // so that the field does not look unset.
        if (EnvironmentFeaturesText.IsEmpty())
            EnvironmentFeaturesText = Document->GetCategoryName(category);
    }
    // Reads back the "." that OnOK puts before an excluded list. The "." stays in the list itself.
    TriggerWordsExcluded = TriggerWords.Left(1) == u"." ? 1 : 0;
    EnvironmentWordsExcluded = EnvironmentWords.Left(1) == u"." ? 1 : 0;
    AffectedWordMode = 0;
    // Both forms must end in a caret to be taken as features; if only one does, the rule is shown
    // as letters.
    if (!CurrentForm.IsEmpty() && !NewForm.IsEmpty() && CurrentForm.Right(1) == u"^" && NewForm.Right(1) == u"^") {
        AffectedWordMode = 1;
        SplitPositions(CurrentForm, WordFeaturesIn);
        SplitPositions(NewForm, WordFeaturesOut);
    }
}

// ST_DEFAULT replaces the whole contents, so an empty text clears the box. ReadBox passes the same
// 1200, and the two must stay alike for a text to come back as it was shown.
void CWordMorphophonemicRuleDlg::ShowBox(CRichEdit3Ctrl& box, const CString& text)
{
    box.SetTextEx(text, 1200, ST_DEFAULT);
}

CString CWordMorphophonemicRuleDlg::ReadBox(CRichEdit3Ctrl& box)
{
    CString text;
    box.GetText(text, 1200);
    return text;
}

// The cells follow the grid's actual window size, so this must run again whenever a grid is placed
// or resized.
void CWordMorphophonemicRuleDlg::FitFeatureGridCells(CDatatbl& grid)
{
    if (!grid.GetSafeHwnd())
        return;
    // Inside the grid's border (the client area would shrink by a scroll
    // bar while the cells are too wide).
    CRect outer;
    grid.GetWindowRect(&outer);
    // One pixel of border goes on each side. A grid 101 wide leaves 99 for the cells: 19 each with
    // 4 over, so the widths are 20, 20, 20, 20 and 19.
    const int width = outer.Width() - 2, height = outer.Height() - 2;
    if (height <= 0 || width <= 0)
        return;
    // The five cells share the whole width, the first ones a pixel more
    // where it does not divide by five: no strip of an empty sixth cell.
    for (int c = 0; c < 5; ++c)
        grid.GetColumns().GetItem(c).SetWidth(static_cast<float>(width / 5 + (c < width % 5 ? 1 : 0)));
    grid.GetRows().SetHeight(static_cast<float>(height));
}

// Turns a position and size into the edges PlaceInLayout takes: 160, 410, 350, 24 ends at 510 and
// 434.
void CWordMorphophonemicRuleDlg::Place(CWnd& control, int x, int y, int cx, int cy)
{
    PlaceInLayout(control, CRect(x, y, x + cx, y + cy));
}

// Rebuilds the arrangement from EnvironmentLocation and the mode members alone, so a handler only
// has to set its member and call this. A word's text boxes and its grids share the same area, and
// the mode decides which of them is visible.
void CWordMorphophonemicRuleDlg::LayOut()
{
    const bool follows = EnvironmentLocation == 0;
    // The new form's row starts at h + 415, five below the current one: with 24, the upper box
    // covers 410 to 434 and the lower starts at 439.
    const int h = Document ? Document->GetTargetEditControlHeight(CString()) : 24;
    CellPosition = 1;
    // When the environment word follows, the two words meet at the end of the affected word and
    // the beginning of the environment word. When it precedes, both captions turn round.
    CurrentFormLabel = follows ? u"Current End of Affected Word" : u"Current Beginning of Affected Word";
    NewFormLabel = follows ? u"New End of Affected Word" : u"New Beginning of Affected Word";
    EnvironmentLabel = follows ? u"Initial Characters of Environment Word" : u"Final Characters of Environment Word";
    // The two words stand in their order in the sentence, each box aligned
    // towards the word boundary and each grid at its word's boundary end.
    const bool phoneticAffected = AffectedWordMode == 1;
    // The grids are narrower than the text boxes, so the captions move in beside them. Following,
    // 230 + 175 ends at 405, where the grid begins; preceding, the grid ends at 456 and the
    // captions start at 461.
    if (phoneticAffected) {
        Place(*GetDlgItem(IDC_WM_CURRENT_FORM_LABEL), follows ? 230 : 461, 412, 175, 23);
        Place(*GetDlgItem(IDC_WM_NEW_FORM_LABEL), follows ? 240 : 461, h + 417, 165, 23);
    } else {
        // Here the captions meet the wide boxes: 10 + 150 ends at 160, the left edge of the box,
        // and 355 + 340 ends at 695, where the other arrangement's caption starts.
        Place(*GetDlgItem(IDC_WM_CURRENT_FORM_LABEL), follows ? 10 : 695, 412, follows ? 150 : 175, 23);
        Place(*GetDlgItem(IDC_WM_NEW_FORM_LABEL), follows ? 25 : 695, h + 417, follows ? 135 : 165, 23);
    }
    // Wide enough for either caption on one line.
    Place(*GetDlgItem(IDC_WM_ENVIRONMENT_LABEL), follows ? 530 : 130, 392, 200, 18);
    // Following, the affected word covers 160 to 510 and the environment starts at 515. Preceding,
    // the environment covers 12 to 352 and the affected word starts at 355.
    Place(CurrentFormBox, follows ? 160 : 355, 410, follows ? 350 : 340, h);
    Place(NewFormBox, follows ? 160 : 355, h + 415, follows ? 350 : 340, h);
    Place(CurrentFormGrid, follows ? 405 : 355, 412, 101, 22);
    Place(NewFormGrid, follows ? 405 : 355, h + 415, 101, 22);
    Place(EnvironmentGrid, follows ? 515 : 240, 412, 101, 22);
    Place(NewEnvironmentGrid, follows ? 515 : 240, h + 415, 101, 22);
    Place(EnvironmentBox, follows ? 515 : 12, 410, follows ? 350 : 340, h);
    Place(NewEnvironmentBox, follows ? 515 : 12, h + 415, follows ? 350 : 340, h);
    PARAFORMAT2 toBoundary, fromBoundary;
    // With this mask only the alignment is applied, and the other paragraph settings stay as they
    // are.
    toBoundary.dwMask = fromBoundary.dwMask = PFM_ALIGNMENT;
    toBoundary.wAlignment = PFA_RIGHT;
    fromBoundary.wAlignment = PFA_LEFT;
    CurrentFormBox.SetParaFormat(follows ? toBoundary : fromBoundary);
    NewFormBox.SetParaFormat(follows ? toBoundary : fromBoundary);
    EnvironmentBox.SetParaFormat(follows ? fromBoundary : toBoundary);
    NewEnvironmentBox.SetParaFormat(follows ? fromBoundary : toBoundary);

    CurrentFormBox.ShowWindow(phoneticAffected ? SW_HIDE : SW_SHOW);
    NewFormBox.ShowWindow(phoneticAffected ? SW_HIDE : SW_SHOW);
    if (phoneticAffected) {
        ShowWordFeatureGrids();
    } else {
        CurrentFormGrid.ShowWindow(SW_HIDE);
        NewFormGrid.ShowWindow(SW_HIDE);
    }
    // Sends the new captions to the window, and with them the other exchanged members. A caller
    // that has not read the controls first would lose what was just changed in them.
    UpdateData(FALSE);
    ShowEnvironmentControls(EnvironmentMode == 0);
    if (EnvironmentMode == 0)
        ShowEnvironmentFeatureGrids();
    // On a small screen the captions just set keep their width.
    RefitLayout();
    // Comes after RefitLayout because the cell widths are measured from the grids' final size.
    for (CDatatbl* grid : {&EnvironmentGrid, &NewEnvironmentGrid, &CurrentFormGrid, &NewFormGrid})
        FitFeatureGridCells(*grid);
    Invalidate();
}

// Reading the controls first keeps the other check boxes and radio buttons as the person left
// them, since LayOut writes all the members back. The typed forms are not at risk: LayOut moves
// and aligns their boxes without replacing the text.
void CWordMorphophonemicRuleDlg::OnEnvironmentFollows()
{
    UpdateData(TRUE);
    EnvironmentLocation = 0;
    LayOut();
}

// The radio value is set outright after the read, so the layout follows the button clicked.
void CWordMorphophonemicRuleDlg::OnEnvironmentPrecedes()
{
    UpdateData(TRUE);
    EnvironmentLocation = 1;
    LayOut();
}

// Passes only the document and mode 1; the text stays empty, as there is no newly added character
// to describe.
void CWordMorphophonemicRuleDlg::OnPhoneticFeatures()
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = 1;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::PhoneticFeatures, in, out, this);
}

// Bars separate entries and are no part of a word, so they are removed before the check. Without a
// document there is nothing to check against and the text passes.
BOOL CWordMorphophonemicRuleDlg::CheckCharacters(const CString& text)
{
    // The document tells the person about a character it does not take.
    return !Document || Document->CheckWordCharacters(RemoveBars(StripLeadingBlanks(text))) != 0;
}

// Reads, checks and stores in that order. Each failed check returns with the dialog still open, so
// the person can correct the entry and press OK again. Members may by then hold new values, but
// the document is written only at the end.
void CWordMorphophonemicRuleDlg::OnOK()
{
    if (!DatabaseName.IsEmpty()) {
        // Another project's rule is only shown.
        Close(1);
        return;
    }
    if (Unreadable) {
        // What the editor shows is not the stored rule: writing it would
        // replace the rule by what could be read of it.
        AfxMessageBox(u"This rule was not saved, because it is stored in a form that this editor cannot read.");
        // Closes as a cancel, since nothing was stored.
        Close(2);
        return;
    }
    // Brings in the radio buttons and check boxes, which the branches below depend on; the typed
    // forms are read from their boxes one by one.
    UpdateData(TRUE);
    if (GroupName.IsEmpty()) {
        AfxMessageBox(u"Please specify the group into which you want this rule inserted by using the dropdown at the "
                      u"top.");
        return;
    }
    if (!TakeNameAndComment())
        return;

    if (AffectedWordMode == 1) {
        CurrentForm = JoinPositions(WordFeaturesIn);
        if (!AnyFeature(WordFeaturesIn)) {
            AfxMessageBox(u"You must specify the features for at least one character in the current form of the "
                          u"affected word.");
            return;
        }
        NewForm = JoinPositions(WordFeaturesOut);
        if (!AnyFeature(WordFeaturesOut)) {
            AfxMessageBox(u"You must specify the features for at least one character in the new form of the affected "
                          u"word.");
            return;
        }
        // A rule by features is stored without trigger words, so a list picked earlier is dropped
        // here.
        TriggerWords.Empty();
    } else {
        const CString t = StripLeadingBlanks(ReadBox(CurrentFormBox));
        if (t.IsEmpty()) {
            AfxMessageBox(u"You must enter the part of the word that will be changed by this rule.");
            return;
        }
        CurrentForm = ConfirmCommasToBars(t, 1);
        // The box is updated at once, so the bars are visible even if a later check stops the
        // save.
        if (CurrentForm != t)
            ShowBox(CurrentFormBox, CurrentForm);
        if (!CheckCharacters(CurrentForm))
            return;
        const int i = EntryCount(CurrentForm);
        // An empty new form is allowed and skips the character check.
        const CString u = StripLeadingBlanks(ReadBox(NewFormBox));
        NewForm = ConfirmCommasToBars(u, 2);
        if (NewForm != u)
            ShowBox(NewFormBox, NewForm);
        if (!NewForm.IsEmpty() && !CheckCharacters(NewForm))
            return;
        const int k = EntryCount(NewForm);
        // Several inputs need just as many outputs: "a|b|" with "c|" is refused, and so is "a|b|"
        // with a plain "c", whose count is 0.
        if (i != k && i != 0) {
            AfxMessageBox(i < k ? u"You've specified more output strings than input strings for the affected word.  "
                                  u"Please make the number of outputs match the number of inputs for the affected "
                                  u"word."
                                : u"You've specified more input strings than output strings for the affected word.  "
                                  u"Please make the number of inputs match the number of outputs for the affected "
                                  u"word.");
            return;
        }
        if (i == 0 && k != 0) {
            // One current form with several new ones: the environment's
            // entries choose among them, so there must be as many.
            const CString e = EnvironmentMode == 1 ? ConfirmCommasToBars(ReadBox(EnvironmentBox), 3) : CString();
            // A current form "a" with "b|c|" as new forms needs two environment entries, such as
            // "x|y|". In feature mode e is empty and counts 0, so this combination is then
            // refused.
            const int l = EntryCount(e);
            if (l != k) {
                AfxMessageBox(l < k ? u"You've specified more output strings for the affected word than input strings "
                                      u"for the environment word.  Please make the number of outputs for the affected "
                                      u"word match the number of inputs for the environment word."
                                    : u"You've specified more input strings for the environment word than output "
                                      u"strings for the affected word.  Please make the number of inputs for the "
                                      u"environment word match the number of outputs for the affected word.");
                return;
            }
        }
    }

    if (EnvironmentMode == 1) {
        // The environment is stored as typed, with its blanks; trimming happens only for the
        // character check.
        CString r = ReadBox(EnvironmentBox);
        // Letters may be missing if a category or features of the environment word were chosen
        // instead.
        if (r.IsEmpty() && EnvironmentFeatures.IsEmpty()) {
            AfxMessageBox(u"You must specify the characters that will cause the change to this word.");
            return;
        }
        const CString r2 = ConfirmCommasToBars(r, 3);
        if (r2 != r) {
            r = r2;
            ShowBox(EnvironmentBox, r);
        }
        if (!StripLeadingBlanks(r).IsEmpty() && !CheckCharacters(r))
            return;
        // Writes the mode digit that LoadRule reads first. With a changing environment word the
        // result looks like "1ab^cd".
        Environment = u"1" + r;
        if (EnvironmentChange == 1) {
            CString n = ReadBox(NewEnvironmentBox);
            const CString n2 = ConfirmCommasToBars(n, 4);
            if (n2 != n) {
                n = n2;
                ShowBox(NewEnvironmentBox, n);
            }
            if (!StripLeadingBlanks(n).IsEmpty() && !CheckCharacters(n))
                return;
            Environment += u"^" + n;
        }
    } else {
        // Five closed positions here, and five more below when the environment word changes, give
        // the 5 or 10 carets that IsReadableRule accepts.
        Environment = u"0" + JoinPositions(EnvironmentFeaturesIn);
        if (!AnyFeature(EnvironmentFeaturesIn) && EnvironmentFeatures.IsEmpty()) {
            AfxMessageBox(u"You must specify the features for at least one character in the environment.");
            return;
        }
        // The new environment needs features of its own; a chosen category does not stand in for
        // them as it does for the current one.
        if (EnvironmentChange == 1) {
            Environment += JoinPositions(EnvironmentFeaturesOut);
            if (!AnyFeature(EnvironmentFeaturesOut)) {
                AfxMessageBox(u"You must specify the features that change for at least one character in the new "
                              u"environment.");
                return;
            }
        }
    }
    ExcludedMorphemes = StripLeadingBlanks(ReadBox(ExcludedMorphemesBox));

    // A true result ends this attempt before anything is stored, and the dialog stays open.
    if (TopicsWanted())
        return;
    OfferToTurnOn();
    // The "Excluded" boxes decide the lists' leading ".".
    auto markExcluded = [](CString& words, int excluded) {
        if (words.IsEmpty())
            return;
        // The present mark is tested first, so saving again after a failure never adds a second
        // ".". Ticked, "5,7" becomes ".5,7"; unticked, ".5,7" becomes "5,7". An empty list gets no
        // mark.
        const bool dotted = words[0] == u'.';
        if (excluded && !dotted)
            words = u"." + words;
        else if (!excluded && dotted)
            words = words.Mid(1);
    };
    markExcluded(TriggerWords, TriggerWordsExcluded);
    markExcluded(EnvironmentWords, EnvironmentWordsExcluded);

    if (!Document ||
        !Document->SaveWordMorphophonemicRule(RuleRow, GroupName, SyntacticCategory, RulesName, TriggerWords,
            Features, EnvironmentLocation, Environment, CurrentForm, NewForm, CurrentComment, CommentFonts.Text(),
            Status, NameFonts.Text(), EnvironmentWords, ExcludedMorphemes, UserDefinedCategory, GrammarTopics,
            EnvironmentFeatures)) {
        // The rule stays here to be saved again.
        AfxMessageBox(u"This rule could not be saved.");
        return;
    }
    // Closing with 1 does not prove a save: another project's rule closes the same way while Saved
    // stays FALSE.
    Saved = TRUE;
    Close(1);
}

void CWordMorphophonemicRuleDlg::OnCancel() { Close(2); }

// The one way out for both kinds of window. A modeless editor only tells its owner and does not
// destroy itself.
void CWordMorphophonemicRuleDlg::Close(WPARAM how)
{
    if (OwnerWindow) {
        // Posted rather than sent, so the button handler has returned before the owner acts on the
        // message, which may destroy this window.
        OwnerWindow->PostMessage(WM_WORD_MORPHOPHONEMIC_RULE_CLOSED, how, 0);
        return;
    }
    // The base class versions are named outright because this class's own OnOK and OnCancel call
    // Close, and a virtual call would come straight back here.
    if (how == 1)
        CDialog::OnOK();
    else
        CDialog::OnCancel();
}
