// The verse sentence dialog in its six modes, on Ruth 1:1 of the demo
// project (which is its own English project): what each mode shows, what OK
// gives back, the audience control, the annotated text and the Word
// document's text compared with the saved line.
#include <functional>
#include <string>

#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "views/GenerateText/TLSentenceDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Position of Ruth in the Bible's book order, counting Genesis as 1. The dialog, the document and
// the FindWordVerse hook are given the book by this number.
constexpr int Ruth = 8;
using D = CTLSentenceDlg;

// Shared ground for the tests below: a document holding lines for audiences 1 and 2 at Ruth 1:1, a
// Run that opens the dialog modally on that verse, and helpers that read text, visibility and
// character format off the live controls.
class VerseSentenceDialog : public TranslationViewTest {
protected:
    // The base fixture comes first, then Open, and only then is the document pointer taken from
    // m_doc. The annotated line keeps both forms in one string: "abc" before the "~!~" is the
    // plain text, "[a]b+c" after it the annotated one.
    void SetUp() override
    {
        TranslationViewTest::SetUp();
        Open();
        doc = m_doc.get();
        // Audience 1 has an annotated line, audience 2 a plain one, the
        // others none.
        doc->SaveTargetVerse(EnglishBible, Ruth, 1, 1, 1, u"abc~!~[a]b+c", FALSE);
        doc->SaveTargetVerse(EnglishBible, Ruth, 1, 1, 2, u"Second line.", FALSE);
    }
    // FindWordVerse is a static member shared by all dialogs, so a lambda left in it by one test
    // would still answer in the next. It is cleared here even when a test stopped early.
    void TearDown() override
    {
        D::FindWordVerse = nullptr;
        TranslationViewTest::TearDown();
    }

    // Runs the dialog for Ruth 1:1; `act` gets the live dialog and ends it.
    int Run(SentenceDlgMode mode, int audience, std::function<void(D&)> act, CString* text = nullptr,
        CString* gloss = nullptr, int textType = EnglishBible)
    {
        // Has to be set up before DoModal, which does not return until the dialog has ended. The
        // lambda therefore must close the dialog itself, usually by a click on IDOK or IDCANCEL.
        m_script.OnDialogOnce<D>(act);
        D dlg;
        dlg.Mode = mode;
        dlg.Audience = audience;
        dlg.Book = Ruth;
        dlg.Chapter = 1;
        dlg.Verse = 1;
        dlg.TextType = static_cast<SourceTextType>(textType);
        dlg.Document = doc;
        // Text and gloss go both ways: copied in before the dialog opens and copied back after it
        // closes. With a null pointer the dialog keeps its own initial value and the result is
        // dropped.
        if (text)
            dlg.Text = *text;
        if (gloss)
            dlg.Gloss = *gloss;
        // All checks on controls belong in `act`, since the windows exist only while this call
        // runs. Afterwards only the dialog's members, such as Text and Gloss, are left to read.
        const int result = static_cast<int>(dlg.DoModal());
        if (text)
            *text = dlg.Text;
        if (gloss)
            *gloss = dlg.Gloss;
        return result;
    }

    static CString Shown(CRichEdit3Ctrl& box)
    {
        CString text;
        box.GetText(text, 1200);
        return text;
    }
    static CString Item(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    static bool Visible(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }
    // Reads the format by selecting the single character from i to i + 1, so the box's selection
    // is moved as a side effect. Take screenshots before calling this or the helpers built on it.
    static CHARFORMAT2 FormatAt(CRichEdit3Ctrl& box, int i)
    {
        CHARFORMAT2 cf;
        box.SetSel(i, i + 1);
        box.GetSelectionCharFormat(cf);
        return cf;
    }
    // The colour has to be checked together with CFE_AUTOCOLOR: while that effect is set, a rich
    // edit control uses the system text colour and crTextColor means nothing.
    static bool BoldRed(CRichEdit3Ctrl& box, int i)
    {
        const CHARFORMAT2 cf = FormatAt(box, i);
        return (cf.dwEffects & CFE_BOLD) && !(cf.dwEffects & CFE_AUTOCOLOR) && cf.crTextColor == RGB(255, 0, 0);
    }
    // A mark in the annotated text is recognised by its font alone: Arial at a height of 230
    // twips, which is 11.5 points.
    static bool Marked(CRichEdit3Ctrl& box, int i)
    {
        const CHARFORMAT2 cf = FormatAt(box, i);
        return CString(cf.szFaceName) == u"Arial" && cf.yHeight == 230;
    }
    // The box's characters shown bold and red.
    static std::string Highlighted(CRichEdit3Ctrl& box)
    {
        // The index into the string is also used as the box position. This holds for single-line
        // text; a line break is two characters in the string but one position in the box. The cast
        // to char suits plain ASCII text only.
        std::string chars;
        const CString text = Shown(box);
        for (int i = 0; i < text.GetLength(); ++i)
            if (BoldRed(box, i))
                chars += static_cast<char>(text[i]);
        return chars;
    }
    // A screenshot that cannot be written fails the test, but the remaining checks still run.
    static void Screenshot(CWnd& dlg, const char16_t* name)
    {
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/views/" + name));
    }

    CQM1Doc* doc = nullptr;
};

TEST_F(VerseSentenceDialog, EachModeShowsItsCaptionTextsAndButtons)
{
    // One row is one opening of the dialog: what goes in (mode, audience, text type, text), then
    // the caption, the visible controls, the contents of both boxes and their labels.
    struct Case {
        SentenceDlgMode mode;
        int audience;
        int textType;
        const char16_t* text;  // given to the dialog (mode 3 and 6)
        const char16_t* caption;
        bool ok, annotatedBox, audienceControl;
        const char16_t *shownText, *shownGloss, *textLabel, *glossLabel;
    };
    // The gloss column shows where the verse reference is added. In EditSavedVerse audience 1 gets
    // "Ruth 1:1 abc" but audience 2 gets "Second line." without it. The CompareWordDocument row
    // expects two empty boxes because no FindWordVerse hook is set in this test.
    const Case cases[] = {
        {EnterExampleSentence, 1, EnglishBible, u"", u"Enter the text and its gloss for this English Bible verse.",
            true, false, false, u"", u"", u"Target Language Text", u"ZARN's English"},
        {EnterExampleSentence, 1, MissionsDocuments, u"",
            u"Enter a proposition and its gloss for this English Missions Document verse.", true, false, false, u"",
            u"", u"Target Language Text", u"ZARN's English"},
        {EnterExampleSentence, 1, GreekNewTestament, u"", u"", true, false, false, u"", u"",
            u"Target Language Text", u"ZARN's English"},
        {ShowSavedVerse, 1, EnglishBible, u"", u"", false, true, true, u"abc", u"Ruth 1:1 abc",
            u"Saved English: Unnamed Audience", u"Saved ZARN's English: Unnamed Audience"},
        {EnterExpression, 1, EnglishBible, u"a word", u"Enter an expression and its gloss", true, false, false,
            u"a word", u"", u"Target Language Text", u"ZARN's English"},
        {EditSavedVerse, 2, EnglishBible, u"", u"Edit the Target Text", true, false, false, u"Second line.",
            u"Second line.", u"Saved English: Unnamed Audience", u"Saved ZARN's English: Unnamed Audience"},
        {EditSavedVerse, 1, EnglishBible, u"", u"Edit the Target Text", true, false, false, u"abc",
            u"Ruth 1:1 abc", u"Saved English: Unnamed Audience", u"Saved ZARN's English: Unnamed Audience"},
        {CompareWordDocument, 1, EnglishBible, u"", u"English and Target Texts from the Word document", false,
            false, false, u"", u"", u"Target Text from the Word Document compared to the Saved Target Text",
            u"English Text from the Word Document"},
        {EditNewVerse, 1, EnglishBible, u"New text.", u"Edit the New Target Text", true, false, false,
            u"New text.", u"Ruth 1:1 abc", u"New English: Unnamed Audience",
            u"Saved ZARN's English: Unnamed Audience"},
    };
    for (const Case& c : cases) {
        // Names the row in each failure message, since all rows run through the same expectations
        // and the line number alone would not tell them apart.
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", type " << c.textType);
        CString text = c.text;
        // The text type is the last parameter, so the gloss has to be passed explicitly as
        // nullptr; the gloss box then shows what the dialog itself puts there.
        Run(c.mode, c.audience, [&](D& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, c.caption);
            EXPECT_EQ(Visible(dlg, IDOK), c.ok);
            EXPECT_TRUE(Visible(dlg, IDCANCEL));
            EXPECT_EQ(Visible(dlg, D::IDC_SHOW_ANNOTATED), c.annotatedBox);
            EXPECT_EQ(Visible(dlg, D::IDC_AUDIENCE_SPIN), c.audienceControl);
            EXPECT_EQ(Visible(dlg, D::IDC_AUDIENCE_NUMBER), c.audienceControl);
            EXPECT_EQ(Shown(dlg.TextBox), c.shownText);
            EXPECT_EQ(Shown(dlg.GlossBox), c.shownGloss);
            EXPECT_EQ(Item(dlg, D::IDC_SENTENCE_TEXT_LABEL), c.textLabel);
            EXPECT_EQ(Item(dlg, D::IDC_SENTENCE_GLOSS_LABEL), c.glossLabel);
            // EditSavedVerse occurs in two rows. The audience picks one of them, so the picture is
            // written once and always shows the same state.
            if (c.mode == EditSavedVerse && c.audience == 1)
                Screenshot(dlg, u"verse-sentence-edit-saved.png");
            // Cancel closes every row, because two of the modes, ShowSavedVerse and
            // CompareWordDocument, show no OK button.
            CTestScript::Click(dlg, IDCANCEL);
        }, &text, nullptr, c.textType);
    }
}

// The project opened by the path of its file shows its saved verse under
// its name.
TEST_F(VerseSentenceDialog, AProjectOpenedByItsPathIsNamedInTheLabels)
{
    // The language is now a full path with an extension. The label must still read "Saved English:
    // ...", so folder and ".mdb" have to be stripped, and the saved line must still be found.
    doc->CurrentLanguage = m_folder.Path() + u"/English.mdb";
    Run(ShowSavedVerse, 1, [&](D& dlg) {
        EXPECT_EQ(Shown(dlg.TextBox), u"abc");
        EXPECT_EQ(Item(dlg, D::IDC_SENTENCE_TEXT_LABEL), u"Saved English: Unnamed Audience");
        CTestScript::Click(dlg, IDCANCEL);
    });
}

TEST_F(VerseSentenceDialog, TheSavedVerseShowsTheWordDocumentsTextOrNone)
{
    // First pass without a hook: the Word box shows "(none)" instead of staying blank, and its
    // label is visible all the same.
    Run(ShowSavedVerse, 1, [&](D& dlg) {
        EXPECT_EQ(Shown(dlg.WordBox), u"(none)");
        EXPECT_TRUE(Visible(dlg, D::IDC_WORD_TEXT_LABEL));
        CRect rect;
        dlg.GetClientRect(&rect);
        EXPECT_EQ(rect.Width(), 765);
        EXPECT_EQ(rect.Height(), 560);
        // With no OK button in this mode, the focus is expected to start on the Cancel button.
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDCANCEL);
        CTestScript::Click(dlg, IDCANCEL);
    });
    // The hook stands in for the Word document. It hands its texts back through the two reference
    // parameters, and its return value of 0 goes with the text being shown.
    D::FindWordVerse = [](CQM1Doc*, int type, int book, int chapter, int verse, int subVerse, CString& english,
                           CString& target) {
        // Checked inside the hook, so the dialog has to ask for exactly the verse it was opened
        // on, with 0 as the sub-verse.
        EXPECT_EQ(std::vector<int>({type, book, chapter, verse, subVerse}),
            std::vector<int>({EnglishBible, Ruth, 1, 1, 0}));
        english = u"In the days of the judges.";
        // Differs from both the saved "abc" and the English text above, so "abd" in the Word box
        // can only have come from the target parameter.
        target = u"abd";
        return 0;
    };
    Run(ShowSavedVerse, 1, [&](D& dlg) {
        EXPECT_EQ(Shown(dlg.WordBox), u"abd");
        Screenshot(dlg, u"verse-sentence-saved-verse.png");
        CTestScript::Click(dlg, IDCANCEL);
    });
}

TEST_F(VerseSentenceDialog, TheWordDocumentsTextIsComparedWithTheSavedLine)
{
    // Replaces audience 2's line from SetUp. The saved line now has a plain and an annotated half;
    // the comparison is expected to find "The" and "came" unchanged and only "hunger" in place of
    // "famine".
    doc->SaveTargetVerse(EnglishBible, Ruth, 1, 1, 2, u"The famine came.~!~The_famine [N] came ", FALSE);
    D::FindWordVerse = [](CQM1Doc*, int, int, int, int, int, CString& english, CString& target) {
        english = u"There was a famine.";
        target = u"The hunger came.";
        return 0;
    };
    Run(CompareWordDocument, 2, [&](D& dlg) {
        EXPECT_EQ(Shown(dlg.TextBox), u"The hunger came.");
        EXPECT_EQ(Shown(dlg.GlossBox), u"There was a famine.");
        Screenshot(dlg, u"verse-sentence-word-document.png");
        // Comes after the screenshot because Highlighted selects one character after another, and
        // that selection would show in the picture.
        const std::string marked = Highlighted(dlg.TextBox);
        // Searches instead of comparing the whole string, so it does not matter whether blanks or
        // punctuation next to the changed word are highlighted too.
        EXPECT_NE(marked.find("hunger"), std::string::npos) << marked;
        EXPECT_EQ(marked.find("The"), std::string::npos) << marked;
        EXPECT_EQ(marked.find("came"), std::string::npos) << marked;
        CTestScript::Click(dlg, IDCANCEL);
    });
    // No Word text: an empty box and nothing highlighted.
    D::FindWordVerse = nullptr;
    Run(CompareWordDocument, 2, [&](D& dlg) {
        EXPECT_EQ(Shown(dlg.TextBox), u"");
        // A HighlightStart of -1 stands for no highlighted range.
        EXPECT_EQ(dlg.HighlightStart, -1);
        CTestScript::Click(dlg, IDCANCEL);
    });
}

TEST_F(VerseSentenceDialog, TheAudienceControlShowsEachAudiencesLines)
{
    Run(ShowSavedVerse, 1, [&](D& dlg) {
        // The arrow keys are meant for the audience number, so it gets the focus first. Up raises
        // the audience by one and Down lowers it: the test walks 1, 2, 3 and back to 1.
        CTestScript::Focus(dlg, D::IDC_AUDIENCE_NUMBER);
        CTestScript::PressKey(dlg, VK_UP);
        EXPECT_EQ(dlg.Audience, 2);
        EXPECT_EQ(Shown(dlg.TextBox), u"Second line.");
        EXPECT_EQ(Shown(dlg.GlossBox), u"Ruth 1:1 Second line.");
        CTestScript::PressKey(dlg, VK_UP);
        // Audience 3 has no saved line. Both boxes show "---" for it, the gloss box still with the
        // reference in front.
        EXPECT_EQ(Shown(dlg.TextBox), u"---");
        EXPECT_EQ(Shown(dlg.GlossBox), u"Ruth 1:1 ---");
        // Releasing the control changes nothing.
        dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 1), 0);
        EXPECT_EQ(dlg.Audience, 3);
        EXPECT_EQ(Shown(dlg.TextBox), u"---");
        // Two steps down from 3 lead over 2 to 1, which proves that the lines are looked up again
        // on the way back.
        CTestScript::PressKey(dlg, VK_DOWN);
        CTestScript::PressKey(dlg, VK_DOWN);
        EXPECT_EQ(Shown(dlg.TextBox), u"abc");
        CTestScript::Click(dlg, IDCANCEL);
    });
}

TEST_F(VerseSentenceDialog, TheAnnotatedTextShowsBelowThePlainOneWithItsMarks)
{
    // Opens on audience 1, the one whose line has an annotated half. The plain text alone is shown
    // until the check box is set.
    Run(ShowSavedVerse, 1, [&](D& dlg) {
        CTestScript::SetCheck(dlg, D::IDC_SHOW_ANNOTATED, true);
        const CString shown = Shown(dlg.TextBox);
        EXPECT_EQ(shown, u"abc\r\n[a]b+c");
        // Box positions count the line break once: "[a]b+c" starts at 4.
        std::string marks;
        for (int i = 4; i < 10; ++i)
            marks += Marked(dlg.TextBox, i) ? 'm' : '.';
        // One letter per position from 4 to 9: "[a]" is marked with its brackets, "b" is not, "+"
        // is, "c" is not.
        EXPECT_EQ(marks, "mmm.m.");
        EXPECT_FALSE(Marked(dlg.TextBox, 0));
        // Clearing the box must remove the second line completely, not just its marks.
        CTestScript::SetCheck(dlg, D::IDC_SHOW_ANNOTATED, false);
        EXPECT_EQ(Shown(dlg.TextBox), u"abc");
        CTestScript::Click(dlg, IDCANCEL);
    });
}

TEST_F(VerseSentenceDialog, AnUnclosedMarkEndsTheMarkingOfItsKind)
{
    // Replaces audience 1's line with one in which "(NP" ends at a blank, while "[b" and the last
    // "(c" are never closed.
    doc->SaveTargetVerse(EnglishBible, Ruth, 1, 1, 1, u"x~!~(NP a [b (c", FALSE);
    Run(ShowSavedVerse, 1, [&](D& dlg) {
        CTestScript::SetCheck(dlg, D::IDC_SHOW_ANNOTATED, true);
        EXPECT_EQ(Shown(dlg.TextBox), u"x\r\n(NP a [b (c");
        std::string marks;
        // "x" is position 0 and the line break position 1, so the annotated text runs from 2 to
        // 12. Only "(NP " with its blank is marked, positions 2 to 5; the unclosed "[" and "(" and
        // what follows them stay plain.
        for (int i = 2; i < 13; ++i)
            marks += Marked(dlg.TextBox, i) ? 'm' : '.';
        EXPECT_EQ(marks, "mmmm.......");
        CTestScript::Click(dlg, IDCANCEL);
    });
}

// In every mode with an OK button an empty gloss box is refused and the
// dialog stays open; the verse modes start from the English project's line,
// which audience 3 lacks.
TEST_F(VerseSentenceDialog, OkGivesBackTheEditedTextAndAsksForAGloss)
{
    // Set up once, before the loop: the same answer serves the refusal in all four modes.
    m_script.AnswerMessageBox(u"Please enter a gloss for this sentence.", IDOK);
    for (SentenceDlgMode mode : {EnterExampleSentence, EnterExpression, EditSavedVerse, EditNewVerse}) {
        CString text = u"Generated.", gloss;
        // Without this the messages of earlier modes would add up, and the check for exactly one
        // message would fail from the second pass on.
        m_script.ClearMessages();
        const int result = Run(mode, 3, [&](D& dlg) {
            // Audience 3 is used because it has no saved line: the gloss box starts empty also in
            // the two verse modes, so the first OK must be refused.
            EXPECT_EQ(Shown(dlg.GlossBox), u"");
            CTestScript::SetText(dlg, D::IDC_SENTENCE_TEXT, u"Ko ta.");
            // The first click meets an empty gloss and only brings up the message. The second one,
            // after the gloss is filled in, closes the dialog with IDOK.
            CTestScript::Click(dlg, IDOK);
            EXPECT_TRUE(dlg.IsWindowVisible());
            CTestScript::SetText(dlg, D::IDC_SENTENCE_GLOSS, u"He went.");
            CTestScript::Click(dlg, IDOK);
        }, &text, &gloss);
        EXPECT_EQ(result, IDOK) << mode;
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Please enter a gloss for this sentence."}) << mode;
        // The edited text must replace the "Generated." passed in, even though it was typed before
        // the refused OK.
        EXPECT_EQ(text, u"Ko ta.") << mode;
        EXPECT_EQ(gloss, u"He went.") << mode;
    }
}

TEST_F(VerseSentenceDialog, AnOverlongTextIsReportedAndTheDialogStaysOpen)
{
    CString text;
    const int result = Run(EditSavedVerse, 1, [&](D& dlg) {
        // One character more than the 10000 allowed, the shortest text that must be refused.
        // Audience 1 has a saved line, so the gloss box is already filled and the length is the
        // only thing to complain about.
        const std::u16string longText(10001, u'a');
        CTestScript::SetText(dlg, D::IDC_SENTENCE_TEXT, longText.c_str());
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        // After the refusal a shorter text must be accepted in the same dialog, so the failed
        // attempt may leave nothing behind that blocks OK.
        CTestScript::SetText(dlg, D::IDC_SENTENCE_TEXT, u"Short.");
        CTestScript::Click(dlg, IDOK);
    }, &text);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(text, u"Short.");
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Please enter no more than 10000 characters."});
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
