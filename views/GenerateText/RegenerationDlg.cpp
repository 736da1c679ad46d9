/*
 * Regenerates one verse and compares the result with the text saved for the same audience, letting
 * the user store the new text. OnInitDialog sizes the window, sets the fonts and, if asked, fills
 * the boxes with the saved texts. OnRegenerate runs load, preprocess and rule execution in that
 * order, and the sentence comes back through the document's GeneratedText. OnSaveVerse takes its
 * text from that same member, so the save button stays disabled until a complete generation has
 * run. SavedSentence supplies the saved side both for the comparison and for checking a write.
 */
#include "views/GenerateText/RegenerationDlg.h"

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "document/ReferenceUtils.h"
#include "docshared/TesselUtils.h"
#include "docshared/Utilities.h"
#include "shared/ShownMessageCounter.h"
#include "views/GenerateText/VerseDialogText.h"

#include <algorithm>

namespace {

using namespace verse_dialogs;

constexpr COLORREF DifferenceColour = RGB(255, 0, 0);

// The sentence of a saved line, without the structure that may follow it.
CString SentenceOf(const CString& line) { return CutAt(line); }

// A box's default format: regular, black, `points` in the face given.
CHARFORMAT2 BoxFormat(const CString& face, int points)
{
    // The height is passed in twips, twenty to a point, so 10 points goes in as 200.
    CHARFORMAT2 cf = PlainFormat(face, points * 20);
    cf.dwMask |= CFM_COLOR;
    cf.crTextColor = RGB(0, 0, 0);
    return cf;
}

// Characters first .. last (inclusive) of a box in a colour; the caret
// after them, nothing selected.
void ColourStretch(CRichEdit3Ctrl& box, int first, int last, COLORREF colour)
{
    // The selection end is exclusive, hence last + 1: first 3 and last 5 select 3 to 6, three
    // characters. The clamps keep both ends inside the text and the end never before the start, so
    // first 0 with last -1 selects nothing.
    const long length = box.GetTextLength();
    const long start = std::clamp<long>(first, 0, length);
    const long end = std::clamp<long>(last + 1, start, length);
    CHARFORMAT2 cf;
    // Only the colour is in the mask, so the font and size already in the box stay as they are.
    cf.dwMask = CFM_COLOR;
    cf.crTextColor = colour;
    box.SetSel(start, end);
    box.SetSelectionCharFormat(cf);
    box.SetSel(end, end);
}

const char16_t* RuleTypeCaption(int ruleType)
{
    static const char16_t* const captions[] = {u"", u"Feature Copying", u"Collocation Correction",
        u"Structural Adjustment", u"Spellout", u"Word Morphophonemic", u"Clitic", u"Constituent Movmement",
        u"Phrase Structure", u"Find/Replace", u"Structural Adjustment", u"Affix Hopping",
        u"Theta Grid Adjustment", u"Pronoun and Switch Reference Identification",
        u"Pronoun and Switch Reference Spellout"};
    // The range test keeps an unknown type from indexing past the table; it gives an empty
    // caption. Types 3 and 10 share one caption.
    return ruleType >= 1 && ruleType <= 14 ? captions[ruleType] : u"";
}

const char16_t* CategoryCaption(int category)
{
    static const char16_t* const words[] = {u"", u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
        u"Conjunctions", u"Pronouns", u"Particles"};
    static const char16_t* const phrases[] = {u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases",
        u"Adverb Phrases", u"Clauses", u"User Defined", u"All Categories"};
    // Two separate number ranges are in use: 1 to 8 index the words directly, 101 to 107 index the
    // phrases after taking off 101. So 104 gives phrases[3], "Adverb Phrases", and a number in
    // neither range gives an empty caption.
    if (category >= 1 && category <= 8)
        return words[category];
    if (category >= 101 && category <= 107)
        return phrases[category - 101];
    return u"";
}

CString NumberOrEmpty(int n)
{
    CString text;
    // Zero stands for no number and leaves the field blank.
    if (n != 0)
        text.Format(u"%d", n);
    return text;
}

} // namespace

// The OK button goes to OnClose, which only ends the dialog; saving happens solely through its own
// button.
BEGIN_MESSAGE_MAP(CRegenerationDlg, CDialog)
    ON_BN_CLICKED(IDC_REGENERATE, &CRegenerationDlg::OnRegenerate)
    ON_BN_CLICKED(IDOK, &CRegenerationDlg::OnClose)
    ON_BN_CLICKED(IDC_SAVE_VERSE, &CRegenerationDlg::OnSaveVerse)
END_MESSAGE_MAP()

CRegenerationDlg::CRegenerationDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CRegenerationDlg::~CRegenerationDlg() = default;

void CRegenerationDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REGEN_REFERENCE, ReferenceText);
    DDV_MaxChars(pDX, ReferenceText, 200);
    DDX_Control(pDX, IDC_REGEN_TEXT, RegeneratedTextBox);
    DDX_Text(pDX, IDC_REGEN_IDENTICAL, IdenticalText);
    DDX_Control(pDX, IDC_SAVED_ENGLISH_TEXT, SavedEnglishBox);
    DDX_Control(pDX, IDC_SAVED_TARGET_TEXT, SavedTargetBox);
}

BOOL CRegenerationDlg::OnInitDialog()
{
    // The base call comes first because its data exchange attaches the three text boxes, which are
    // moved and formatted below.
    CDialog::OnInitDialog();
    int width = 1024;
    int height = 768;
    if (Document)
        Document->GetMonitorSize(width, height);
    // Centres the 750-wide window across the monitor: on the default width of 1024 the left edge
    // is at 137.
    MoveWindow((width - 750) / 2, 100, 750, 350);

    // The taller layout makes room for both saved texts under the regenerated one and moves the OK
    // button below them. CenterWindow comes last because it needs the final size.
    if (ShowSavedTextsPanel) {
        MoveWindow(1, 1, 750, 670);
        const CString targetAudience = Document ? Document->GetAudienceName(RegenerateAudience, u"") : CString();
        const CString englishAudience = Document ? Document->GetAudienceName(1, u"English") : CString();
        GetDlgItem(IDC_SAVED_TARGET_LABEL)->MoveWindow(20, 302, 400, 18);
        SetDlgItemText(IDC_SAVED_TARGET_LABEL, u"Saved Target Verse (" + targetAudience + u")");
        GetDlgItem(IDC_SAVED_TARGET_LABEL)->ShowWindow(SW_SHOW);
        SavedTargetBox.MoveWindow(10, 320, 715, 125);
        SavedTargetBox.ShowWindow(SW_SHOW);
        GetDlgItem(IDC_SAVED_ENGLISH_LABEL)->MoveWindow(20, 452, 400, 18);
        SetDlgItemText(IDC_SAVED_ENGLISH_LABEL, u"Saved English Verse (" + englishAudience + u")");
        GetDlgItem(IDC_SAVED_ENGLISH_LABEL)->ShowWindow(SW_SHOW);
        SavedEnglishBox.MoveWindow(10, 470, 715, 125);
        SavedEnglishBox.ShowWindow(SW_SHOW);
        GetDlgItem(IDOK)->MoveWindow(335, 600, 80, 25);
        CenterWindow();
    }

    VerseSaved = FALSE;
    GetDlgItem(IDC_SAVE_VERSE)->EnableWindow(FALSE);

    if (Document) {
        // The regenerated and saved target boxes share one format so that their texts can be
        // compared by eye; the English box gets its own face and size.
        CHARFORMAT2 target = BoxFormat(
            Document->GetTargetFontName(FALSE, u""), Document->GetTargetFontSize(FALSE, u""));
        RegeneratedTextBox.SetDefaultCharFormat(target);
        SavedTargetBox.SetDefaultCharFormat(target);
        CHARFORMAT2 english = BoxFormat(u"Arial", Document->GetSourceFontSize(EnglishBible));
        SavedEnglishBox.SetDefaultCharFormat(english);
    }

    ReferenceText = CReferenceUtils::FormatReference(
        RegenerateBook, RegenerateChapter, RegenerateVerse, RegenerateSourceTextType, Document);
    const CString audienceName = Document ? Document->GetAudienceName(RegenerateAudience, u"") : CString();
    if (!audienceName.IsEmpty())
        ReferenceText += u" (" + audienceName + u")";
    // Pushes the finished reference to its control, so it has to follow the lines that build
    // ReferenceText.
    UpdateData(FALSE);

    // This runs after the default formats are set, since a verse with no saved text replaces the
    // target box's format with a plain one.
    if (ShowSavedTextsPanel)
        ShowSavedTexts();
    return TRUE;
}

// Reads the project afresh on each call instead of keeping a copy, which is what lets OnSaveVerse
// use it to confirm a write. Gives an empty string when there is no document.
CString CRegenerationDlg::SavedSentence()
{
    if (!Document)
        return CString();
    return SentenceOf(Document->ReadSavedTargetVerse(
        RegenerateSourceTextType, RegenerateBook, RegenerateChapter, RegenerateVerse, RegenerateAudience, FALSE));
}

void CRegenerationDlg::OnRegenerate()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    // Settings and complex concept rules are reloaded only when the audience really changes. The
    // document stays on this audience afterwards.
    if (RegenerateAudience != doc.CurrentAudience) {
        doc.SetCurrentAudience(RegenerateAudience);
        doc.LoadSourceTextSettings();
        doc.UpdateComplexConceptRules();
    }

    CExecuteRules engine;
    engine.Document = &doc;
    engine.Window = this;
    // Directs the engine's progress calls to this dialog, where ShowRuleProgress displays them.
    engine.CallbacksToRegenerationDialog = TRUE;
    CTesselUtils utils;
    int count = utils.LoadVerse(
        RegenerateBook, RegenerateChapter, RegenerateVerse, RegenerateSourceTextType, &doc, FALSE, FALSE, FALSE);
    // A verse too long to load whole (said so) or that outgrew its arrays
    // (said so by the generator) has no text to save over the saved one.
    const BOOL cutShort = utils.VerseCutShort();
    if (doc.PreviousVerseTransferRulesExist && !cutShort)
        utils.LoadPreviousSentence(
            RegenerateBook, RegenerateChapter, RegenerateVerse, 0, RegenerateSourceTextType, &doc);
    // Preprocessing takes the loaded count and returns the one that rule execution must use, so
    // the two calls can't be swapped.
    if (!cutShort)
        count = engine.PreprocessVerse(
            RegenerateSourceTextType, RegenerateBook, RegenerateChapter, RegenerateVerse, count, FALSE, FALSE, FALSE);
    // Emptied before the run so that a skipped execution leaves an empty text and not the sentence
    // of an earlier verse.
    doc.GeneratedText.Empty();
    if (!engine.VerseOverflow && !cutShort)
        engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, count, RegenerateSourceTextType, RegenerateBook,
            RegenerateChapter, RegenerateVerse, FALSE, FALSE, FALSE, FALSE, 0);

    RegeneratedText = doc.GeneratedText;
    RegeneratedTextBox.SetTextEx(RegeneratedText, UnicodeCodePage, ST_DEFAULT);
    GetDlgItem(IDC_SAVE_VERSE)->EnableWindow(!engine.VerseOverflow && !cutShort);

    const CString saved = SavedSentence();
    // The comparison is exact, so a difference in case or spacing alone counts as "No".
    IdenticalText = saved == RegeneratedText ? u"Yes" : u"No";
    SetDlgItemText(IDC_REGEN_IDENTICAL, IdenticalText);
    if (saved == RegeneratedText)
        return;
    int first = 0;
    int last = 0;
    CUtilities::FindLetterDifferenceRange(saved, RegeneratedText, &first, &last, 0);
    ColourStretch(RegeneratedTextBox, first, last, DifferenceColour);
    Invalidate();
    if (ShowSavedTextsPanel) {
        // The range is in positions of the new text. The stretch starts at the same place in the
        // saved text, but its end shifts by the difference in length: with 12 saved letters
        // against 10 new ones, a range of 4 to 6 becomes 4 to 8.
        ColourStretch(SavedTargetBox, first, last + (saved.GetLength() - RegeneratedText.GetLength()),
            DifferenceColour);
        SavedTargetBox.Invalidate();
    }
}

void CRegenerationDlg::OnClose() { EndDialog(IDOK); }

void CRegenerationDlg::OnSaveVerse()
{
    if (!Document)
        return;
    const CString sentence = SentenceOf(Document->GeneratedText);
    // Both flags live outside the block because the message counter ends with it, while the
    // failure handling below still needs to know whether a message was shown.
    BOOL reported = FALSE, saved = FALSE;
    {
        CShownMessageCounter shown;
        // The saved text is now what the generator gives, so the verse no
        // longer differs: the lists of verses with differences let it go in
        // the same change.
        saved = Document->ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&] {
            Document->SaveTargetVerse(RegenerateSourceTextType, RegenerateBook, RegenerateChapter, RegenerateVerse,
                RegenerateAudience, sentence, FALSE);
            // A write counts only if no message appeared during it and reading the verse back
            // gives the same sentence. The listed difference is dropped only after that.
            if (shown.Shown > 0 || SavedSentence() != sentence)
                return FALSE;
            return Document->DropListedDifference(
                RegenerateSourceTextType, RegenerateBook, RegenerateChapter, RegenerateVerse, RegenerateAudience);
        });
        reported = shown.Shown > 0;
    }
    // A write that never reached the project (an engine failure, which has
    // said so, or a verse its table has no row for, which has not) is no
    // save: the dialog stays as it was rather than showing the texts as
    // identical.
    if (!saved) {
        // Speaks up only if nothing was shown during the attempt, so the user doesn't get a second
        // message for one failure.
        if (!reported)
            AfxMessageBox(u"The regenerated text of " + ReferenceText + u" could not be saved.");
        return;
    }
    VerseSaved = TRUE;
    // Nothing is left to save until the verse is regenerated.
    GetDlgItem(IDC_SAVE_VERSE)->EnableWindow(FALSE);
    IdenticalText = u"Yes";
    SetDlgItemText(IDC_REGEN_IDENTICAL, IdenticalText);
    const long length = RegeneratedTextBox.GetTextLength();
    // Takes the red off the whole text. The last index is inclusive: 20 characters give 0 to 19,
    // and an empty box gives -1, which colours nothing.
    ColourStretch(RegeneratedTextBox, 0, static_cast<int>(length) - 1, RGB(0, 0, 0));
    Invalidate();
}

void CRegenerationDlg::ShowRuleProgress(int ruleType, int category, int group, int rule)
{
    SetDlgItemText(IDC_REGEN_RULE_TYPE, RuleTypeCaption(ruleType));
    // For these three rule types the category field is left blank, whatever category is passed.
    const BOOL noCategory = ruleType == 9 || ruleType == 10 || ruleType == 13;
    SetDlgItemText(IDC_REGEN_CATEGORY, noCategory ? u"" : CategoryCaption(category));
    SetDlgItemText(IDC_REGEN_GROUP, NumberOrEmpty(group));
    SetDlgItemText(IDC_REGEN_RULE, NumberOrEmpty(rule));
}

void CRegenerationDlg::ShowSavedTexts()
{
    if (!Document)
        return;
    CString english;
    Document->GetVerseText(english, RegenerateBook, RegenerateChapter, RegenerateVerse, RegenerateSourceTextType,
        u"English", TRUE, TRUE);
    // Only the first line counts, and of it the part after the first tilde: "x~He left" gives "He
    // left". A line without a tilde is treated as having no saved text and gets the placeholder.
    const int lineEnd = english.Find(u"\r\n");
    if (lineEnd >= 0)
        english = english.Left(lineEnd);
    english = SentenceOf(english);
    const int tilde = english.Find(u'~');
    english = tilde >= 0 ? english.Mid(tilde + 1) : CString();
    if (english.IsEmpty())
        english = u"(no saved text for the first audience for this verse)";
    SavedEnglishBox.SetTextEx(english, UnicodeCodePage, ST_DEFAULT);

    CString target = SavedSentence();
    if (target.IsEmpty()) {
        target = u"(no saved text for this verse)";
        // The placeholder is English, so the box switches from the target font to Arial before the
        // text goes in.
        SetPlainSavedTextFormat();
    }
    SavedTargetBox.SetTextEx(target, UnicodeCodePage, ST_DEFAULT);
}

void CRegenerationDlg::SetPlainSavedTextFormat()
{
    CHARFORMAT2 plain = BoxFormat(u"Arial", 10);
    SavedTargetBox.SetDefaultCharFormat(plain);
}
