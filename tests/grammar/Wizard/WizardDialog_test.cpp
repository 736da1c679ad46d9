// The Grammar Wizard as a person works it: double-clicks in the choice list,
// typing in the fields with Tab, Alt for the typing font, and the editor the
// finished sentence opens.
#include <QApplication>
#include <QClipboard>

#include "platform/testing/TestEnvironment.h"
#include "tests/grammar/Wizard/WizardFixture.h"
#include "openers/WindowOpeners.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/ListBoxClicks.h"
#include "tests/support/TypingInBoxes.h"

namespace {
namespace ZARN_UNITY_ID {

void DoubleClickChoice(CGrammarWizardDlg& dlg, int index) { ListBoxClicks::DoubleClickItem(dlg.ChoiceList, index); }

CString ChoiceText(CGrammarWizardDlg& dlg, int index)
{
    CString text;
    dlg.ChoiceList.GetText(index, text);
    return text;
}

// Reads the font of the single character between `at` and `at` + 1, counted from 0. The box's
// selection is moved to it and not put back.
CString FaceAt(CRichEdit3Ctrl& box, long at)
{
    box.SetSel(at, at + 1);
    CHARFORMAT2 format;
    box.GetSelectionCharFormat(format);
    return format.szFaceName;
}

bool Shown(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible() != FALSE; }

CString Screenshot(const char16_t* name) { return CTestEnvironment::OutputFolder() + u"/wizard/" + name + u".png"; }

// Answers through the test's script and notes the cursor each box shows over.
class CursorNotingSink : public CMessageSink {
public:
    // The script is held by reference, so it must outlive the sink.
    explicit CursorNotingSink(CMessageSink& script) : m_script(script) {}
    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        // Noted before the call goes on to the script, so it is the cursor in force at the moment
        // the box is asked for.
        Cursors.push_back(AfxGetCursorId());
        return m_script.MessageBox(text, caption, type);
    }
    BOOL ShowsProgressWindows() override { return m_script.ShowsProgressWindows(); }
    std::vector<UINT> Cursors;

private:
    CMessageSink& m_script;
};

class WizardDialog : public WizardProject {
protected:
    // The base set-up goes first because it opens the project that the dialog is pointed at.
    void SetUp() override
    {
        WizardProject::SetUp();
        RegisterGrammarWizardTemplate();
    }
    // Runs the wizard modally; `script` works it and must end it.
    INT_PTR Run(int mode, int category, std::function<void(CGrammarWizardDlg&)> work)
    {
        // A new dialog for each run, apart from the fixture's `wizard`. Its document, mode and
        // category are set before DoModal so that the opening list can depend on them.
        CGrammarWizardDlg dlg(static_cast<CWnd*>(nullptr));
        dlg.Document = &doc;
        dlg.Mode = mode;
        dlg.Category = category;
        // DoModal does not return until the dialog ends, so the work has to be registered
        // beforehand. Capturing by reference is fine here, since the callback runs while this
        // function is still waiting.
        script.OnDialogOnce<CGrammarWizardDlg>([&](CGrammarWizardDlg& d) {
            work(d);
            // A failed ASSERT inside `work` returns from the lambda only. The dialog is then still
            // open, and cancelling it lets DoModal return instead of waiting on.
            if (!d.IsEnded())
                d.EndDialog(IDCANCEL);
        });
        const INT_PTR answer = dlg.DoModal();
        // Copied out because the dialog is gone once this function returns.
        result = dlg.ResultDescription;
        return answer;
    }
    CString result;
};

TEST_F(WizardDialog, AnAffixRuleTypedAndPickedReachesItsEditorAndClosesTheWizard)
{
    // Takes the place of the spellout editor: it confirms at once and leaves a result text, which
    // the wizard must pass on unchanged as its own ResultDescription.
    CScriptedOpener spellout(OpenerWindow::SpelloutRule, [](COpenedWindow& w, CWnd*) {
        w.Out.resultText = u"Nouns~!~101~!~ka";
        return IDOK;
    });
    const INT_PTR answer = Run(1, 0, [&](CGrammarWizardDlg& d) {
        ASSERT_EQ(d.ChoiceList.GetCount(), 23);
        EXPECT_EQ(ChoiceText(d, 22), CString(u"Find/Replace Rule: change"));
        EXPECT_EQ(d.Prompt, CString(u"Double click on the type of rule that you want to build."));
        CRect list;
        d.ChoiceList.GetWindowRect(&list);
        d.ScreenToClient(&list);
        EXPECT_LE(list.right, 480);
        EXPECT_GE(list.Width(), 100);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, Screenshot(u"choose-template")));

        DoubleClickChoice(d, 2);  // "Spellout Rule - Simple: add suffix"
        // List indexes start at 0 and template numbers at 1, so in this full list index 2 is
        // template 3.
        EXPECT_EQ(d.Template, 3);
        EXPECT_EQ(d.Sentence, CString(u"  add suffix "));
        EXPECT_FALSE(d.ChoiceList.IsWindowVisible());
        EXPECT_TRUE(Shown(d, IDC_GW_VALUE) && Shown(d, IDC_GW_TAG) && Shown(d, IDC_GW_VALUE_LABEL));
        EXPECT_FALSE(Shown(d, IDC_GW_LEFT_PART) || Shown(d, IDC_GW_EXTRA));
        EXPECT_EQ(d.Prompt, CString(u"Enter the Suffix and push the Tab key."));
        // A field takes 100 characters typed, no more.
        CTestScript::SetText(d, IDC_GW_VALUE, CString(u'k', 99));
        // With the caret after the 99 letters the keys append. 'A' supplies the hundredth
        // character and 'B' finds no room. Without Shift the letter arrives as a small "a".
        d.ValueBox.SetFocus();
        d.ValueBox.SetSel(-1, -1);
        CTestScript::PressKey(d, 'A');
        CTestScript::PressKey(d, 'B');
        CString typed;
        d.ValueBox.GetText(typed, 1200);
        EXPECT_EQ(typed, CString(u'k', 99) + u"a");
        CTestScript::SetText(d, IDC_GW_VALUE, u"ka");
        // Tab from the first of two fields names the second.
        CTestScript::PressKey(d, VK_TAB);
        EXPECT_EQ(d.Prompt, CString(u"Enter the Suffix's Tag and push the Tab key."));
        EXPECT_EQ(d.Step, 1);
        CTestScript::SetText(d, IDC_GW_TAG, u"PL");
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, Screenshot(u"typing-step")));
        // Tab from the last field enters the values.
        CTestScript::PressKey(d, VK_TAB);
        EXPECT_EQ(d.Step, 2);
        EXPECT_EQ(d.Sentence, CString(u"  add suffix ka-PL to "));
        // Start and end count from 0 with the end left out. Two blanks, "add", a blank, "suffix"
        // and a blank fill 0 to 12, so "ka" lies at 13 and 14 and the run is "13,15". The faces
        // checked below at 12 and 16 lie outside it and stay Arial.
        EXPECT_EQ(d.SentenceFontRuns, CString(u"13,15"));
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, Screenshot(u"target-font-runs")));
        EXPECT_EQ(FaceAt(d.SentenceBox, 13), d.TargetFontName);
        EXPECT_EQ(FaceAt(d.SentenceBox, 14), d.TargetFontName);
        EXPECT_EQ(FaceAt(d.SentenceBox, 12), CString(u"Arial"));
        EXPECT_EQ(FaceAt(d.SentenceBox, 16), CString(u"Arial"));
        EXPECT_FALSE(Shown(d, IDC_GW_VALUE) || Shown(d, IDC_GW_TAG));
        EXPECT_EQ(ChoiceText(d, 0), CString(u"nouns"));
        EXPECT_EQ(d.Prompt, CString(u"Double click on the syntactic category that you want to add the suffix to."));
        // The category is the last part of this sentence, so picking it finishes the rule: the
        // sentence is parsed, the editor opened and, once that confirms, the wizard closed.
        DoubleClickChoice(d, 0);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(answer, IDOK);
    ASSERT_EQ(spellout.Calls.size(), 1u);
    // Here the same "ka" is given as "14,15", counted from 1 with the end included. The category
    // is not in the name; the opener gets it separately.
    EXPECT_EQ(spellout.Calls[0].text, CString(u"  Add suffix ka-PL#14,15#0#1#Current entry#ka#PL####"));
    EXPECT_EQ(result, CString(u"Nouns~!~101~!~ka"));
    EXPECT_EQ(doc.CurrentHelpTopic, 241);
}

TEST_F(WizardDialog, ACancelledEditorStartsOverAndASeparatorIsRefusedAtEntry)
{
    CScriptedOpener findReplace(OpenerWindow::FindReplaceRule, IDCANCEL);
    Run(1, 0, [&](CGrammarWizardDlg& d) {
        DoubleClickChoice(d, 22);  // "Find/Replace Rule: change"
        CTestScript::SetText(d, IDC_GW_VALUE, u"a#b");
        // The answer must be waiting before Tab is pressed, because the box opens and is answered
        // within that key press.
        script.AnswerMessageBox(IDOK);
        CTestScript::PressKey(d, VK_TAB);
        EXPECT_EQ(script.MessageTexts(),
                  std::vector<CString>{u"The character '#' can't be used in a rule that the Grammar Wizard builds, "
                                       u"because it separates the parts of the rule.  Please leave it out and try again."});
        // The refusal comes before the value joins the sentence, so step and sentence stand as
        // they were and the field can simply be retyped.
        EXPECT_EQ(d.Step, 1);
        EXPECT_EQ(d.Sentence, CString(u"  change "));
        CTestScript::SetText(d, IDC_GW_VALUE, u"ab");
        CTestScript::PressKey(d, VK_TAB);
        // The wizard adds the quotes itself: it closes the old string and already opens the one
        // for the new string.
        EXPECT_EQ(d.Sentence, CString(u"  change 'ab' to '"));
        EXPECT_EQ(d.Prompt, CString(u"Enter the New String and push the Tab key."));
        CTestScript::SetText(d, IDC_GW_VALUE, u"cd");
        // This Tab completes the sentence, so the editor opens and is cancelled within the key
        // press.
        CTestScript::PressKey(d, VK_TAB);
        // The editor was cancelled: back at the template list, nothing said.
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.Template, 0);
        EXPECT_EQ(d.Sentence, CString(u"  "));
        EXPECT_EQ(d.ChoiceList.GetCount(), 23);
        // The one message is still the refusal of '#'; a cancelled editor adds none.
        EXPECT_EQ(script.Messages().size(), 1u);
    });
    ASSERT_EQ(findReplace.Calls.size(), 1u);
    // The name keeps its two leading blanks, which puts "ab" at 11 and 12 and "cd" at 19 and 20,
    // counted from 1.
    EXPECT_EQ(findReplace.Calls[0].text, CString(u"  Change 'ab' to 'cd'#11,12,19,20#ab#cd"));
}

TEST_F(WizardDialog, LexicalTemplatesStandForTheirOwnNumbersAndAnEmptyListStartsOver)
{
    // A form name with an apostrophe reaches the search for its rules' tags
    // as a value like any other.
    ASSERT_GT(doc.AddLexicalFormName(4, u"Owner's"), 0);
    Run(2, 4, [&](CGrammarWizardDlg& d) {
        ASSERT_EQ(d.ChoiceList.GetCount(), 11);
        const struct {
            // This list is shorter than the other mode's 23, so a row no longer equals its
            // template number: row 6 is template 8 and row 9 is template 12. Rows count from 1
            // here, hence the `- 1` at the click.
            int position, templ;
        } picks[] = {{6, 8}, {9, 12}, {3, 4}};
        for (const auto& p : picks) {
            DoubleClickChoice(d, p.position - 1);
            EXPECT_EQ(d.Template, p.templ) << p.position;
            d.StartOver();
        }
        // Morphophonemic: the category is the dialog's, step 1 is skipped.
        DoubleClickChoice(d, 4);
        EXPECT_EQ(d.Template, 6);
        EXPECT_EQ(d.Sentence, CString(u"  when adverb "));
        EXPECT_EQ(ChoiceText(d, 1), CString(u"begins"));
        // Row 0 is the "ends" choice, which the label "End of Stem" confirms. The field after it
        // then asks for the beginning of the suffix.
        DoubleClickChoice(d, 0);
        EXPECT_EQ(d.LeftPartLabel, CString(u"End of Stem"));
        CTestScript::SetText(d, IDC_GW_LEFT_PART, u"a");
        CTestScript::PressKey(d, VK_TAB);
        EXPECT_EQ(d.Prompt, CString(u"Enter the Beginning of Suffix and push the Tab key."));
        CTestScript::SetText(d, IDC_GW_VALUE, u"i");
        // Adverbs have no lexical forms, so no suffix tags. The list is
        // built under the wait cursor; the arrow is back once it stands.
        script.AnswerMessageBox(IDOK);
        CursorNotingSink sink(script);
        {
            // The sink is in place for this key press alone. It hands the box to the script, which
            // is why the answer was queued there.
            CMessageSinkInstaller noting(sink);
            CTestScript::PressKey(d, VK_TAB);
        }
        EXPECT_EQ(sink.Cursors, std::vector<UINT>{32514u});
        EXPECT_EQ(AfxGetCursorId(), 32512u);
        EXPECT_EQ(script.MessageTexts(),
                  std::vector<CString>{u"There aren't any Suffixes for this syntactic category.  Therefore this rule "
                                       u"can't be completed.  Please start your rule over again by double clicking on "
                                       u"the type of rule you want to build."});
        // The refusal throws the half-built rule away: the template is cleared and the full list
        // is back.
        EXPECT_EQ(d.Template, 0);
        EXPECT_EQ(d.ChoiceList.GetCount(), 11);
    });
}

TEST_F(WizardDialog, AltTypesAtTheEndOfTheSentenceInTheTargetFontOrArial)
{
    Run(1, 0, [&](CGrammarWizardDlg& d) {
        DoubleClickChoice(d, 0);  // "Feature Copying Rule: copy"
        ASSERT_TRUE(d.ChoiceListActive);
        d.ChoiceList.SetCurSel(1);
        // With the list active, Alt takes the selected row into the sentence, closes the list and
        // turns to typing, starting in the target font. The step stays at 1, as the rule is no
        // further along.
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_FALSE(d.ChoiceListActive);
        EXPECT_FALSE(d.ChoiceList.IsWindowVisible());
        EXPECT_EQ(d.ChoiceIndex, -1);
        EXPECT_EQ(d.Sentence, u" copy " + ChoiceText(d, 1));
        EXPECT_TRUE(d.TypingInTargetFont);
        EXPECT_EQ(d.Step, 1);
        // Once the sentence box has the focus, Alt switches the font back and forth, and Insert
        // does the same.
        CTestScript::Focus(d, IDC_GW_SENTENCE);
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_FALSE(d.TypingInTargetFont);
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_TRUE(d.TypingInTargetFont);
        CTestScript::PressKey(d, VK_INSERT);
        EXPECT_FALSE(d.TypingInTargetFont);
    });
}

// The sentence as the table opens the wizard: what is typed over its whole
// text (Ctrl+A, or a paste over it) stays behind the two blanks, the caret
// after it, drawn at the box's size.
TEST_F(WizardDialog, WhatIsTypedOverTheWholeSentenceIsKeptAndDrawn)
{
    using TypingInBoxes::PressWith;
    // This test opens the wizard through the window openers and not through Run, so the window has
    // to be registered first and is taken out again at the end.
    RegisterGrammarWizardWindow();
    for (const bool paste : {false, true}) {
        SCOPED_TRACE(paste ? "a paste" : "Ctrl+A");
        CString text;
        long caret = -1;
        QRect ink;
        // Registered anew in each pass, since the handler serves one dialog. Text, caret and
        // picture are taken before EndDialog, while the box still exists.
        script.OnDialogOnce<CGrammarWizardDlg>([&](CGrammarWizardDlg& d) {
            CTestScript::PressKey(d, VK_MENU);  // typing in the sentence instead of picking
            PressWith(d, Qt::Key_A, Qt::ControlModifier);
            if (paste) {
                QApplication::clipboard()->setText(QStringLiteral("copy number"));
                PressWith(d, Qt::Key_V, Qt::ControlModifier);
            } else {
                TypingInBoxes::TypeText(d, u"copy number");
            }
            d.SentenceBox.GetText(text, 1200);
            long start = 0;
            d.SentenceBox.GetSel(start, caret);
            const QImage drawn = d.SentenceBox.GetWidget()->grab().toImage();
            // Three pixels are cut from each side so that the box's frame is not counted as ink.
            ink = zarn_test::InkBounds(drawn, drawn.rect().adjusted(3, 3, -3, -3));
            d.EndDialog(IDCANCEL);
        });
        OpenerInputs in;
        in.doc = &doc;
        in.mode = 1;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::GrammarWizard, in, out, nullptr), IDCANCEL);
        EXPECT_EQ(text, u"  copy number");
        // Two blanks and the eleven characters of "copy number" put the caret at 13.
        EXPECT_EQ(caret, 13);
        // Lower bounds only, as the exact size depends on the font. Text that is stored but drawn
        // tiny or not at all fails here.
        EXPECT_GE(ink.height(), 9);
        EXPECT_GE(ink.width(), 40);
    }
    CWindowOpeners::Unregister(OpenerWindow::GrammarWizard);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
