// The one-line prompt: what each kind of mode shows, the checks on OK and
// the text handed back.
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "docshared/NewWordDlg.h"
#include "tests/support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// gtest builds a new fixture for each test, so queued answers and recorded messages do not carry
// over between tests. Tests that loop over cases share one script and have to clear its messages
// themselves.
class NewWordDlgTest : public ::testing::Test {
protected:
    CTestScript script;
};

CString ItemText(CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

struct Opening {
    int mode;
    const char16_t* given;
    const char16_t* caption;
    const char16_t* prompt;
    const char16_t* shown;  // what the entry field starts with
    const char16_t* okTitle;
    bool modifierButton;
};

TEST_F(NewWordDlgTest, EachKindOfModeOpensWithItsCaptionPromptAndText)
{
    // What is given is not always what is shown. Mode 3 starts empty whatever it is handed, and
    // mode 14 cuts "kuta^very[Adj](big)" at the caret and shows just "kuta". Mode 5 is a question,
    // so its button says Yes.
    const Opening cases[] = {
        {3, u"ignored", u"New Feature", u"Enter the name of the new feature: ", u"", u"OK", false},
        {31, u"Animals", u"Edit Semantic Domain Name", u"Edit the Semantic Domain Name: ", u"Animals", u"OK", false},
        {5, u"plural", u"Delete a Form", u"Do you want to delete this form? ", u"plural", u"Yes", false},
        {14, u"kuta^very[Adj](big)", u"Edit a Stem", u"Edit this stem: ", u"kuta", u"OK", true},
        {46, u"a/A|", u"Alphabet Sorting Sequence", u"Enter the sorting sequence (a/A|b/B|c/C|):", u"a/A|", u"OK", false},
        {52, u"\u201C", u"Opening Quotation Mark", u"Enter the Opening Quotation Mark: ", u"\u201C", u"OK", false},
        {49, u"", u"New Stem", u"Enter a new stem: ", u"", u"OK", true},
    };
    for (const Opening& c : cases) {
        CString caption, prompt, shown, okTitle, modifierTitle;
        bool modifierShown = false, entryEnabled = true;
        // The handler copies all it needs into locals, because the controls can no longer be read
        // once DoModal has returned.
        script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
            dlg.GetWindowText(caption);
            prompt = ItemText(dlg, IDC_NEW_WORD_PROMPT);
            shown = ItemText(dlg, IDC_NEW_WORD_ENTRY);
            okTitle = ItemText(dlg, IDOK);
            modifierShown = dlg.GetDlgItem(IDC_ADD_MODIFIER)->IsWindowVisible();
            modifierTitle = ItemText(dlg, IDC_ADD_MODIFIER);
            entryEnabled = dlg.GetDlgItem(IDC_NEW_WORD_ENTRY)->IsWindowEnabled();
            CTestScript::Click(dlg, IDCANCEL);
        });
        CNewWordDlg dlg;
        dlg.Mode = c.mode;
        dlg.FontName = u"Arial";
        dlg.Text = c.given;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(caption, c.caption) << c.mode;
        EXPECT_EQ(prompt, c.prompt) << c.mode;
        EXPECT_EQ(shown, c.shown) << c.mode;
        EXPECT_EQ(okTitle, c.okTitle) << c.mode;
        EXPECT_EQ(modifierShown, c.modifierButton) << c.mode;
        // The entry can be edited exactly where the button says OK. The deletion prompt shows its
        // text in a disabled field.
        EXPECT_EQ(entryEnabled, CString(c.okTitle) == u"OK") << c.mode;
        if (c.mode == 14) {
            EXPECT_EQ(modifierTitle, u"Edit Modifier");
        }
    }
}

TEST_F(NewWordDlgTest, ANewStemAsksForACitationFormWhereTheCategoryShowsThem)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    // Each character stands for a category, counted from 1, so the lone 1 in second place turns
    // citation forms on for category 2. Category 9 lies beyond the eight characters and must fall
    // back to the ordinary stem prompt.
    doc.ShowCitationForms = u"01000000";
    for (int category : {1, 2, 9}) {
        CString caption;
        script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
            dlg.GetWindowText(caption);
            CTestScript::Click(dlg, IDCANCEL);
        });
        CNewWordDlg dlg;
        dlg.Mode = 1;
        // The setting and the language are read from the document, so this test has to supply one,
        // unlike the prompts above.
        dlg.Document = &doc;
        dlg.Category = category;
        dlg.DoModal();
        EXPECT_EQ(caption, category == 2 ? u"New Citation Form" : u"New Stem") << category;
    }
}

struct Typed {
    int mode;
    const char16_t* typed;
    const char16_t* refusal;  // "" when OK closes the dialog
    const char16_t* result;
};

TEST_F(NewWordDlgTest, OkChecksTheTextAndHandsItBackTrimmed)
{
    // Trimming depends on the mode: 17 strips the blanks at both ends, while 21 and 63 return the
    // text untouched. In mode 1 an empty text is refused, yet three blanks are accepted and come
    // back as a single space, the way to enter a stem with no visible content.
    const Typed cases[] = {
        {1, u"", u"You must enter something for the stem.  If you don't want the stem to have any visible content, "
                 u"please enter a space for the stem.", u""},
        {1, u"   ", u"", u" "},
        {3, u"Speaker's", u"You can't use an apostrophe in a feature's name.", u""},
        {7, u"Mark's rules", u"You can't use an apostrophe in a group's name.", u""},
        {72, u"Tom's", u"You can't use an apostrophe in a grammar issue's name.", u""},
        {15, u"\"First\"-Book", u"You can't use quotation marks in book names.", u""},
        {15, u"Book~2", u"You can't use the character ~ in book names.", u""},
        {20, u"  ", u"You must enter a name for the concept.", u""},
        {17, u"  in the house ", u"", u"in the house"},
        {21, u"  in the house ", u"", u"  in the house "},
        {63, u" a ", u"", u" a "},
    };
    for (const Typed& c : cases) {
        script.ClearMessages();
        // An answer is queued only where a refusal is expected, so accepted cases have no message
        // box to answer.
        if (!CString(c.refusal).IsEmpty())
            script.AnswerMessageBox(IDOK);
        bool stayedOpen = false;
        script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, c.typed);
            CTestScript::Click(dlg, IDOK);
            // The window handle is tested first, since after an accepted OK there may be no field
            // left to read. A refusal must leave the typed text exactly as it was.
            stayedOpen = dlg.GetSafeHwnd() != nullptr && ItemText(dlg, IDC_NEW_WORD_ENTRY) == c.typed;
            // A refused prompt is still open, and DoModal would not return without this Cancel.
            // That is why refused cases expect IDCANCEL.
            if (!CString(c.refusal).IsEmpty())
                CTestScript::Click(dlg, IDCANCEL);
        });
        CNewWordDlg dlg;
        dlg.Mode = c.mode;
        const INT_PTR answer = dlg.DoModal();
        if (CString(c.refusal).IsEmpty()) {
            EXPECT_EQ(answer, IDOK) << c.mode;
            EXPECT_EQ(dlg.Text, c.result) << c.mode;
            EXPECT_TRUE(script.MessageTexts().empty()) << c.mode;
        } else {
            EXPECT_EQ(answer, IDCANCEL) << c.mode;
            EXPECT_TRUE(stayedOpen) << c.mode;
            ASSERT_EQ(script.MessageTexts().size(), 1u) << c.mode;
            EXPECT_EQ(script.MessageTexts()[0], c.refusal) << c.mode;
        }
    }
}

// The stem prompt as a linguist meets it: the entry in the target font,
// at the target edit height, centred on the prompt's line, and the
// modifier button retitled for a stem that has one.
TEST_F(NewWordDlgTest, AStemPromptShowsTheStemInTheTargetFont)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    CRect entry, prompt;
    CString modifierTitle;
    script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
        // The rectangles come in screen coordinates and are converted to client ones, so the
        // expected numbers do not depend on where the dialog opens. They are taken while it is
        // open and compared afterwards.
        dlg.GetDlgItem(IDC_NEW_WORD_ENTRY)->GetWindowRect(&entry);
        dlg.ScreenToClient(&entry);
        dlg.GetDlgItem(IDC_NEW_WORD_PROMPT)->GetWindowRect(&prompt);
        dlg.ScreenToClient(&prompt);
        modifierTitle = ItemText(dlg, IDC_ADD_MODIFIER);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_ADD_STRUCTURE)->IsWindowVisible());
        // The structure button can be seen in this mode but not used, so visibility and enabling
        // are checked apart.
        EXPECT_FALSE(dlg.GetDlgItem(IDC_ADD_STRUCTURE)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_IGNORE_CASE)->IsWindowVisible());
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/shared/edit-a-stem.png"));
        CTestScript::Click(dlg, IDCANCEL);
    });
    CNewWordDlg dlg;
    dlg.Mode = 14;
    dlg.Document = &doc;
    dlg.FontName = doc.GetTargetFontName(FALSE, CString());
    dlg.Category = 1;
    dlg.Text = u"kuta^very big[Adj](large)";
    dlg.DoModal();
    const int h = doc.GetTargetEditControlHeight(CString());
    // The field is centred on y = 34 for whatever height the font needs. With h = 24 it runs from
    // 22 to 46; with h = 25 the integer halving keeps the top at 22 and the bottom becomes 47.
    EXPECT_EQ(entry, CRect(225, 34 - h / 2, 575, 34 - h / 2 + h));
    EXPECT_EQ(modifierTitle, u"Edit Modifier");
    EXPECT_LT(prompt.right, entry.left);
}

TEST_F(NewWordDlgTest, AnEditedStemKeepsItsModifier)
{
    script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
        // The blanks around the new stem are trimmed before the part from the caret on is joined
        // to it again, so " kutu " gives "kutu^very big[Adj](large)".
        CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u" kutu ");
        CTestScript::Click(dlg, IDOK);
    });
    CNewWordDlg dlg;
    dlg.Mode = 14;
    // The field shows only the stem, so the modifier has to be kept by the dialog while the user
    // edits.
    dlg.Text = u"kuta^very big[Adj](large)";
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.Text, u"kutu^very big[Adj](large)");
}

TEST_F(NewWordDlgTest, TheSecondFieldOfTheComplexityPromptIsReturnedAsEdited)
{
    script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
        EXPECT_TRUE(dlg.GetDlgItem(IDC_NEW_WORD_SECOND_FIELD)->IsWindowVisible());
        EXPECT_EQ(ItemText(dlg, IDC_NEW_WORD_SECOND_FIELD), u"2");
        CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u"3");
        CTestScript::SetText(dlg, IDC_NEW_WORD_SECOND_FIELD, u"4");
        CTestScript::Click(dlg, IDOK);
    });
    CNewWordDlg dlg;
    dlg.Mode = 59;
    // Modifier fills the second field on opening and receives its edited value on OK.
    dlg.Modifier = u"2";
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.Modifier, u"4");
    // Text carries both fields joined by a caret, so a caller can take the second value from here
    // or from Modifier.
    EXPECT_EQ(dlg.Text, u"3^4");
}

}  // namespace

// Group names, stems, glosses and the names of features, values and forms
// are refused in the prompt, with the character or the limit named, when their store would refuse them or read them back as
// something else; the prompt stays open for a mended text.
TEST_F(NewWordDlgTest, NamesTheStoreCannotKeepAreRefusedBeforeThePromptCloses)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    // The same rule is tried through several modes because the wording follows what is being
    // named: group, feature, form, value, stem or gloss. Line breaks are refused as \r\n or a bare
    // \n, also at the very end of the text. The long texts of 300 and 1000 characters both exceed
    // the limit of 255, and \xD800 is half of a surrogate pair with no partner.
    const struct {
        int mode;
        CString typed;
        const char16_t* refusal;
    } cases[] = {
        {7, u"Verb\r\nAgreement", u"A group name may not contain a line break.  Please specify a different name."},
        {8, u"Verb\nAgreement", u"A group name may not contain a line break.  Please specify a different name."},
        {12, u"Number\r\nClass", u"A feature name may not contain a line break.  Please specify a different name."},
        {3, u"Number\n", u"A feature name may not contain a line break.  Please specify a different name."},
        {13, u"Plural\r\n", u"A form name may not contain a line break.  Please specify a different name."},
        {2, u"Past\nTense", u"A form name may not contain a line break.  Please specify a different name."},
        {27, u"Dual\r\n", u"A feature value may not contain a line break.  Please specify a different name."},
        {1, u"ox\r\nen", u"A stem may not contain a line break.  Please specify a different name."},
        {69, u"ka\nta", u"A stem may not contain a line break.  Please specify a different name."},
        {68, u"deep\r\nform", u"A stem may not contain a line break.  Please specify a different name."},
        {48, u"the\r\ndog", u"A gloss may not contain a line break.  Please change the text."},
        {7, CString(u'g', 300), u"A group name may hold at most 255 characters.  Please specify a shorter name."},
        {14, CString(u'a', 1000), u"A stem may hold at most 255 characters.  Please specify a shorter name."},
        {1, u"ox|en", u"A stem may not contain \"|\".  Please specify a different name."},
        {1, CString(u"ka") + CString(u'\xD800'),
         u"A stem may not contain a character that is not valid Unicode.  Please specify a different name."},
    };
    for (const auto& c : cases) {
        // The script outlives each round, so old messages are cleared to let the check below see
        // those of this case alone.
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        bool stayedOpen = false;
        script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, c.typed);
            CTestScript::Click(dlg, IDOK);
            stayedOpen = dlg.GetSafeHwnd() != nullptr && dlg.IsWindowVisible();
            // The second attempt happens in the same open prompt. It proves that a refusal does
            // not block a later good text, and it is what ends DoModal with IDOK.
            CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u"mended");
            CTestScript::Click(dlg, IDOK);
        });
        CNewWordDlg dlg;
        dlg.Mode = c.mode;
        dlg.Category = 1;
        dlg.Document = &doc;
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.mode;
        EXPECT_TRUE(stayedOpen) << c.mode;
        // One message in total means that the mended text passed without a further complaint.
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.refusal}) << c.mode;
        EXPECT_EQ(dlg.Text, u"mended") << c.mode;
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
