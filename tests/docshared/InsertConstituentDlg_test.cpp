// The modifier dialog: taking a stored modifier apart, the tag list of the
// category, the checks on OK; and the one-line prompt's modifier button and
// password field that use it and the platform's rich edit.
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "docshared/InsertConstituentDlg.h"
#include "docshared/NewWordDlg.h"
#include "tests/support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QTextEdit>

#include "platform/ui/qt/QtText.h"

#include <algorithm>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Reads a control's current text, so it is called from inside the dialog handlers, while the
// dialog is open.
CString Item(CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

// The fixture puts a few noun modifiers straight into the document's target lexicon, without
// loading them from the database, so the tag lists the tests expect follow from these six entries.
class InsertConstituentDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
        // The gloss field shows only if both the project and the dialog's own ShowGloss allow it.
        doc.ShowTargetGlosses = TRUE;
        // Nouns whose modifiers carry tags: two differ in case only, one
        // repeats, one has no closing bracket, two have no tag at all.
        const char16_t* const constituents[] = {
            u"very[Adj](big)", u"", u"red[adj]", u"so[Adj]", u"untagged", u"to go[Clause"};
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        for (int k = 0; k < 6; ++k)
            nouns.Constituents.SetAt(k, constituents[k]);
        // The count is a separate member from the list and has to match the six entries set above.
        nouns.Count = 6;
    }
    // Sets what a caller must supply before DoModal. Modifier stays empty, and ShowGloss is turned
    // on, so a test that wants other values sets them after this call.
    void Prepare(CInsertConstituentDlg& dlg, int category = 1)
    {
        dlg.Document = &doc;
        dlg.Category = category;
        dlg.ShowGloss = TRUE;
        dlg.FontName = u"Arial";
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
};

TEST_F(InsertConstituentDlgTest, AStoredModifierOpensInItsThreeFieldsAndComesBackUnchanged)
{
    std::vector<CString> tags;
    script.OnDialogOnce<CInsertConstituentDlg>([&](CInsertConstituentDlg& dlg) {
        EXPECT_EQ(Item(dlg, IDC_MODIFIER_WORDS), u"very big");
        EXPECT_EQ(Item(dlg, IDC_MODIFIER_TAG), u"Adj");
        EXPECT_EQ(Item(dlg, IDC_MODIFIER_GLOSS), u"large");
        EXPECT_TRUE(dlg.GetDlgItem(IDC_MODIFIER_GLOSS)->IsWindowVisible());
        // With words present the focus starts on them; the next test covers a modifier that has
        // only a gloss.
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_MODIFIER_WORDS);
        tags = CTestScript::ComboEntries(dlg, IDC_MODIFIER_TAG);
        const CString out = CTestEnvironment::OutputFolder() + u"/shared/";
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, out + u"insert-modifier.png"));
        CTestScript::Click(dlg, IDOK);
    });
    CInsertConstituentDlg dlg;
    Prepare(dlg, 11);  // a subset category reads as its base
    dlg.Modifier = u"very big[Adj](large)";
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Modifier goes in as the whole stored text but comes out as the words alone; tag and gloss
    // return in fields of their own.
    EXPECT_EQ(dlg.Modifier, u"very big");
    EXPECT_EQ(dlg.Tag, u"Adj");
    EXPECT_EQ(dlg.Gloss, u"large");
    // Distinct tags by exact comparison, sorted by the box.
    std::sort(tags.begin(), tags.end());
    // From the six nouns, "Adj" appears twice and is offered once, "adj" counts as different, and
    // "to go[Clause" still yields "Clause" without its closing bracket. The empty and untagged
    // entries give nothing. The sort above makes the comparison independent of the box's order,
    // and puts capitals before small letters.
    EXPECT_EQ(tags, (std::vector<CString>{u"Adj", u"Clause", u"adj"}));
}

TEST_F(InsertConstituentDlgTest, AGlossAloneTakesTheFocusAndAHiddenGlossIsReturnedUnchanged)
{
    struct Case {
        BOOL showGloss;
        BOOL projectShowsGlosses;
        const char16_t* modifier;
        int focus;
    };
    // The first case has neither words nor tag, so the gloss gets the focus. The other two hide
    // the gloss, once through the dialog and once through the project.
    for (const Case& c : {Case{TRUE, TRUE, u"(small)", IDC_MODIFIER_GLOSS},
             Case{FALSE, TRUE, u"tiny[Adj](small)", IDC_MODIFIER_WORDS},
             Case{TRUE, FALSE, u"tiny[Adj](small)", IDC_MODIFIER_WORDS}}) {
        doc.ShowTargetGlosses = c.projectShowsGlosses;
        bool glossShown = true;
        int focus = 0;
        script.OnDialogOnce<CInsertConstituentDlg>([&](CInsertConstituentDlg& dlg) {
            glossShown = dlg.GetDlgItem(IDC_MODIFIER_GLOSS)->IsWindowVisible();
            focus = CWnd::GetFocus()->GetDlgCtrlID();
            // The first case opens without words, and OK without words gives no modifier; typing
            // words and tag lets all three cases reach OK with a complete one.
            CTestScript::SetText(dlg, IDC_MODIFIER_WORDS, u"tiny");
            CTestScript::SetText(dlg, IDC_MODIFIER_TAG, u"Adj");
            CTestScript::Click(dlg, IDOK);
        });
        CInsertConstituentDlg dlg;
        Prepare(dlg);
        // This must follow Prepare, which sets ShowGloss to TRUE.
        dlg.ShowGloss = c.showGloss;
        dlg.Modifier = c.modifier;
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(glossShown, c.showGloss && c.projectShowsGlosses);
        EXPECT_EQ(focus, c.focus);
        // The gloss has to survive even where the field was hidden, or editing the words with
        // glosses switched off would lose it.
        EXPECT_EQ(dlg.Gloss, u"small");
    }
}

TEST_F(InsertConstituentDlgTest, OkNeedsATagForWordsAndRefusesTheStemFieldsSeparators)
{
    struct Case {
        const char16_t* words;
        const char16_t* tag;
        const char16_t* gloss;
        const char16_t* refusal;  // "" when OK closes the dialog
    };
    // The refused characters are those that hold a stored modifier together, as in
    // stem^words[tag](gloss), or divide lists. One of them inside a part would make the text come
    // apart in the wrong place when read again. "large (very)" contains both round brackets, but
    // the message names only the opening one.
    const Case cases[] = {
        {u"", u"Adj", u"x", u""},  // no words: no modifier, whatever the tag
        {u"big", u"", u"", u"You must enter a tag."},
        {u"big", u"Size", u"", u""},  // a tag nobody used yet
        {u"big^red", u"Adj", u"", u"The modifier can't contain \"^\".  Please remove it."},
        {u"big", u"Adj|Deg", u"", u"The tag can't contain \"|\".  Please remove it."},
        {u"big", u"Adj]", u"", u"The tag can't contain \"]\".  Please remove it."},
        {u"big[", u"Adj", u"", u"The modifier can't contain \"[\".  Please remove it."},
        {u"big", u"Adj", u"large (very)", u"The gloss can't contain \"(\".  Please remove it."},
        {u"big", u"Adj", u"large)", u"The gloss can't contain \")\".  Please remove it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.words + CString(u"/") + c.tag + u"/" + c.gloss).ToUtf8());
        // The script outlives the loop, so messages of the previous case are dropped before the
        // exact comparison below.
        script.ClearMessages();
        const bool refused = !CString(c.refusal).IsEmpty();
        // The answer is lined up beforehand because the message box comes up inside the click on
        // OK.
        if (refused)
            script.AnswerMessageBox(IDOK);
        bool stayedOpen = false;
        script.OnDialogOnce<CInsertConstituentDlg>([&](CInsertConstituentDlg& dlg) {
            CTestScript::SetText(dlg, IDC_MODIFIER_WORDS, c.words);
            CTestScript::SetText(dlg, IDC_MODIFIER_TAG, c.tag);
            CTestScript::SetText(dlg, IDC_MODIFIER_GLOSS, c.gloss);
            CTestScript::Click(dlg, IDOK);
            // A refusal must leave the dialog open with the typed words still in it, so that the
            // person can correct them.
            stayedOpen = !dlg.IsEnded() && Item(dlg, IDC_MODIFIER_WORDS) == c.words;
            // After a refusal the dialog is still open, and Cancel is what lets DoModal return.
            if (refused)
                CTestScript::Click(dlg, IDCANCEL);
        });
        CInsertConstituentDlg dlg;
        Prepare(dlg);
        const INT_PTR answer = dlg.DoModal();
        if (refused) {
            EXPECT_EQ(answer, IDCANCEL);
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.refusal});
            continue;
        }
        EXPECT_EQ(answer, IDOK);
        EXPECT_TRUE(script.MessageTexts().empty());
        EXPECT_EQ(dlg.Modifier, c.words);
        // The tag is dropped when there are no words: the first case types "Adj" and gets an empty
        // tag back.
        EXPECT_EQ(dlg.Tag, CString(c.words).IsEmpty() ? CString() : CString(c.tag));
    }
}

TEST_F(InsertConstituentDlgTest, ACategoryWithoutTaggedModifiersOffersNoTags)
{
    // SetUp gives modifiers to the nouns alone, so neither of these categories has a tag to offer.
    for (int category : {2, 9}) {
        // Starting with an entry means an empty list at the end proves the handler really read the
        // box.
        std::vector<CString> tags{u"not read"};
        script.OnDialogOnce<CInsertConstituentDlg>([&](CInsertConstituentDlg& dlg) {
            tags = CTestScript::ComboEntries(dlg, IDC_MODIFIER_TAG);
            CTestScript::Click(dlg, IDCANCEL);
        });
        CInsertConstituentDlg dlg;
        Prepare(dlg, category);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(tags.empty()) << category;
    }
}

// --- The one-line prompt's modifier button --------------------------------

TEST_F(InsertConstituentDlgTest, ThePromptsModifierButtonEditsWhatTravelsBehindTheStem)
{
    struct Case {
        int mode;
        const char16_t* given;
        const char16_t* words;  // typed in the modifier dialog (nullptr: OK unchanged, or Cancel below)
        const char16_t* tag;
        const char16_t* gloss;
        bool cancel;
        const char16_t* result;
        bool glossShown;
    };
    // The text travels as the stem, then ^, then the modifier. An empty gloss leaves out its
    // brackets, as in "kuta^red[Col]", and removing the modifier takes the ^ with it, leaving
    // "kuta".
    const Case cases[] = {
        // OK in both dialogs without changes gives back the caller's text.
        {14, u"kuta^very[Adj](big)", nullptr, nullptr, nullptr, false, u"kuta^very[Adj](big)", true},
        // A new one-word modifier with a tag and no gloss.
        {1, u"", u"red", u"Col", u"", false, u"kuta^red[Col]", true},
        // Clearing the words removes the modifier; Cancel keeps it.
        {14, u"kuta^very[Adj](big)", u"", u"Adj", u"", false, u"kuta", true},
        {14, u"kuta^very[Adj](big)", u"so", u"Deg", u"", true, u"kuta^very[Adj](big)", true},
        // Mode 49 never shows the gloss.
        {49, u"", u"red", u"Col", u"", false, u"kuta^red[Col]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        bool glossShown = false;
        CString words, tag, gloss;
        script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& prompt) {
            // Without a given text the prompt opens empty, so the stem is typed here; otherwise it
            // comes from the part before the ^.
            if (CString(c.given).IsEmpty())
                CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, u"kuta");
            // The second handler is registered inside the first because the modifier dialog opens
            // on top of the running prompt. It must be in place before the button is clicked.
            script.OnDialogOnce<CInsertConstituentDlg>([&](CInsertConstituentDlg& dlg) {
                glossShown = dlg.GetDlgItem(IDC_MODIFIER_GLOSS)->IsWindowVisible();
                // The fields are read before anything is typed, so these hold what the prompt
                // handed over, even in the cases that then change or cancel it.
                words = Item(dlg, IDC_MODIFIER_WORDS);
                tag = Item(dlg, IDC_MODIFIER_TAG);
                gloss = Item(dlg, IDC_MODIFIER_GLOSS);
                if (c.words) {
                    CTestScript::SetText(dlg, IDC_MODIFIER_WORDS, c.words);
                    CTestScript::SetText(dlg, IDC_MODIFIER_TAG, c.tag);
                    // A gloss is typed only where its field is visible, which leaves it out for
                    // mode 49.
                    if (glossShown)
                        CTestScript::SetText(dlg, IDC_MODIFIER_GLOSS, c.gloss);
                }
                CTestScript::Click(dlg, c.cancel ? IDCANCEL : IDOK);
            });
            // This click returns once the modifier dialog has closed; OK in the prompt then hands
            // back the combined text.
            CTestScript::Click(prompt, IDC_ADD_MODIFIER);
            CTestScript::Click(prompt, IDOK);
        });
        CNewWordDlg prompt;
        prompt.Mode = c.mode;
        prompt.Document = &doc;
        prompt.Category = 1;
        prompt.FontName = u"Arial";
        prompt.Text = c.given;
        ASSERT_EQ(prompt.DoModal(), IDOK);
        EXPECT_EQ(prompt.Text, c.result);
        EXPECT_EQ(glossShown, c.glossShown);
        // The mode 14 cases are the ones that start with a stored modifier, so only they have
        // three parts to find on opening.
        if (c.mode == 14) {
            EXPECT_EQ(words, u"very");
            EXPECT_EQ(tag, u"Adj");
            EXPECT_EQ(gloss, u"big");
        }
    }
}

TEST_F(InsertConstituentDlgTest, ThePasswordPromptHidesWhatIsTyped)
{
    CString shown;
    script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& prompt) {
        CTestScript::Focus(prompt, IDC_NEW_WORD_ENTRY);
        // These are key codes, not characters: the letter keys pressed without Shift type small
        // letters, hence "open" below.
        for (UINT key : {'O', 'P', 'E', 'N'})
            CTestScript::PressKey(prompt, key);
        // The Qt widget is asked directly because the test needs the characters on display, not
        // the text the prompt keeps.
        auto* edit = qobject_cast<QTextEdit*>(prompt.GetDlgItem(IDC_NEW_WORD_ENTRY)->GetWidget());
        shown = FromQString(edit->toPlainText());
        CTestScript::Click(prompt, IDOK);
    });
    CNewWordDlg prompt;
    // This is the same mode that the prompt for the maintainer access code uses.
    prompt.Mode = 30;
    prompt.FontName = u"Arial";
    ASSERT_EQ(prompt.DoModal(), IDOK);
    EXPECT_EQ(prompt.Text, u"open");
    // One filled circle stands for each key pressed, while prompt.Text holds the real letters.
    EXPECT_EQ(shown, u"\u25CF\u25CF\u25CF\u25CF");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
