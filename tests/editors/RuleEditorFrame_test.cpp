// The rule editor frame: font runs stored and read back through a real box,
// the name and comment with their two leading blanks and Alt's typing font,
// the group area, topics, references and their copy into Problem Texts, the
// comment's context menu and the help context.
#include "document/QM1Doc.h"
#include "editors/FeatureCopying/FeatureCopyingIds.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "platform/testing.h"
#include "resources/ResourceIds.h"
#include "docshared/NewWordDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/TypingInBoxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Drives the rule editor dialog as a user would and checks what it shows and hands back. A test
// fills the fields of an editor object, queues answers for the message boxes, menus and inner
// dialogs to come, and opens the editor modally through the fixture's Run. A handler types and
// clicks in the live dialog and closes it with OK or Cancel, after which the test reads the same
// object's fields and the document. An answer must be queued before the action that needs it,
// because a modal dialog holds up the code that opened it.
const char16_t* const TargetFont = u"Doulos SIL";

// A frame with no structure area of its own: OK takes the name and comment.
class FrameOnlyEditor : public RuleEditorFrame {
public:
    // The clitic flag picks the help topic, 170 instead of 141, and is also passed on to the
    // frame, where it changes how a cancelled topics dialog is handled.
    FrameOnlyEditor(bool clitic = false)
        : RuleEditorFrame({.templateId = IDD_AGREEMENT_RULE, .ruleType = 1, .helpTopic = clitic ? 170 : 141,
              .clitic = clitic})
    {
    }
    using RuleEditorFrame::OnHelpHitTest;

protected:
    void OnOK() override
    {
        // The group is checked first, so a rule without a group is refused before its name is
        // looked at. Either refusal returns without EndDialog and leaves the editor open for
        // another try.
        if (!CheckGroupChosen() || !TakeNameAndComment())
            return;
        // The controls are read into the members while the window still exists, since the tests
        // look at those members after the dialog has closed.
        UpdateData(TRUE);
        EndDialog(IDOK);
    }
};

class RuleEditorFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test works on its own copy of the database, so the groups, references and
        // properties it stores do not reach the next test.
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.SetTargetFontName(TargetFont, FALSE));
    }
    // The demo's feature copying rule: category 2, group 1, rule 1.
    void OnDemoRule(RuleEditorFrame& e)
    {
        e.Document = &doc;
        e.SyntacticCategory = 2;
        e.GroupNumber = 1;
        e.RuleNumber = 1;
    }
    // Opens the editor and hands the live dialog to the handler once. The handler must close the
    // dialog itself, because DoModal returns only then. Painting is forced and the message queue
    // emptied first, since the stored font runs are applied at the first paint and a handler that
    // came earlier would see plain text.
    INT_PTR Run(RuleEditorFrame& e, std::function<void(FrameOnlyEditor&)> handler)
    {
        script.OnDialogOnce<FrameOnlyEditor>([handler](FrameOnlyEditor& d) {
            d.UpdateWindow();
            AfxPumpMessages();
            EXPECT_FALSE(d.FontRunsPending) << "the first paint applies the runs";
            handler(d);
        });
        return e.DoModal();
    }
    static CString Text(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    static void Type(CWnd& dlg, const char* letters) { TypingInBoxes::Type(dlg, letters); }
    static void RightClick(CWnd& box) { TypingInBoxes::RightClick(box); }
    // The face of each character of a box.
    static std::vector<CString> Faces(CRichEdit3Ctrl& box)
    {
        std::vector<CString> faces;
        // 1200 is the code page of UTF-16, so the length is counted in UTF-16 units, and
        // GTL_DEFAULT counts a paragraph end as one character.
        const long n = box.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200);
        for (long i = 1; i <= n; ++i) {
            // An empty selection reports the format of the character before the caret, so caret
            // position i gives the face of the i-th character and the loop runs from 1 to n.
            box.SetSel(i, i);
            CHARFORMAT2 f;
            box.GetSelectionCharFormat(f);
            faces.emplace_back(f.szFaceName);
        }
        return faces;
    }
    // The update has no WHERE clause, so each feature copying rule gets these references, the demo
    // rule among them. Call it before the editor is opened, which is when the list of references
    // is filled.
    void SetReferences(const CString& references)
    {
        TreeAndRows::Execute(folder.Path() + u"/English.mdb",
            u"UPDATE Rules_FeatureCopying SET [References] = '" + references + u"'");
    }

    // Members are destroyed in reverse order, so the script and the document are gone before the
    // folder that holds the database.
    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
};

// A run is a pair of 1-based positions, both inclusive. Reading keeps the whole pairs found before
// the first damaged piece, and building from a list of faces gives a run for each unbroken stretch
// that is not Arial.
TEST(FontRuns, ReadsStoredPairsAndStopsAtDamage)
{
    struct Case {
        const char16_t* text;
        std::vector<std::pair<int, int>> runs;
    };
    // In 5,7,,9 the empty piece after the first pair counts as damage, so 5,7 is kept and the 9 is
    // not. In 3,x,12,15 the damage falls inside the first pair, so even the sound pair behind it
    // is dropped.
    const Case cases[] = {
        {u"", {}},
        {u"3,7,12,15", {{3, 7}, {12, 15}}},
        {u"3,7,12", {{3, 7}}},                       // a lone last number is no run
        {u"3,x,12,15", {}},                          // a damaged piece ends the list
        {u"5,7,,9", {{5, 7}}},
        {u"99999999999,2", {}},                      // no overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(FontRuns(c.text).Runs(), c.runs);
    }
    const CString A = u"Arial", T = TargetFont;
    // Faces 3 and 4 make the run 3,4, the Arial at 5 closes it, and the single face at 6 makes a
    // run that starts and ends at the same place.
    EXPECT_EQ(FontRuns::FromFaces({A, A, T, T, A, T}).Text(), u"3,4,6,6");
    EXPECT_EQ(FontRuns::FromFaces({T}).Text(), u"1,1");
    EXPECT_EQ(FontRuns::FromFaces({A, A}).Text(), u"");
    // The face is compared exactly: another spelling of Arial is a run.
    EXPECT_EQ(FontRuns::FromFaces({A, u"arial"}).Text(), u"2,2");
}

// Sends stored runs through a real box and back: the frame colours the text from the lists, and OK
// encodes the lists anew from the faces it finds. What comes back therefore describes the text as
// it stands, not the string that was put in.
TEST_F(RuleEditorFrameTest, StoredRunsShowInTheTargetFontAndComeBackAsTheyWere)
{
    struct Case {
        int fontType;
        const char16_t* nameFonts;
        const char16_t* commentFonts;
        const char16_t* nameOut;
        const char16_t* commentOut;
    };
    const Case cases[] = {
        {0, u"3,4,6,7", u"3,5", u"3,4,6,7", u"3,5"},
        {0, u"6,99", u"", u"6,7", u""},   // a run past the end colours what is there
        {0, u"x,3", u"3,5", u"", u"3,5"}, // a damaged list colours nothing
        {2, u"3,4", u"3,5", u"", u""},    // an alphabet without font runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.nameFonts).ToUtf8());
        doc.SortingUnicodeFontType = c.fontType;
        FrameOnlyEditor e;
        OnDemoRule(e);
        // Seven characters: the blanks are 1 and 2, ab is 3 and 4, the inner blank is 5 and de is
        // 6 and 7. That is why the run 6,99 comes back as 6,7.
        e.RulesName = u"  ab de";
        e.NameFonts = c.nameFonts;
        e.CurrentComment = u"  one\r\ntwo";
        e.CommentFonts = c.commentFonts;
        Run(e, [&](FrameOnlyEditor& d) {
            // Only the first case looks at the faces themselves, where the blank between the two
            // runs has to stay Arial. The other cases are judged by the lists that come back.
            if (c.fontType == 0 && CString(c.nameFonts) == u"3,4,6,7") {
                EXPECT_EQ(Faces(d.NameBox),
                    (std::vector<CString>{u"Arial", u"Arial", TargetFont, TargetFont, u"Arial", TargetFont,
                        TargetFont}));
            }
            CTestScript::Click(d, IDOK);
        });
        // The texts must survive in each case, whatever becomes of the font lists, and the
        // comment's line break must come back as the same two characters.
        EXPECT_EQ(e.RulesName, u"  ab de");
        EXPECT_EQ(e.NameFonts.Text(), c.nameOut);
        EXPECT_EQ(e.CurrentComment, u"  one\r\ntwo");
        EXPECT_EQ(e.CommentFonts.Text(), c.commentOut);
    }
}

TEST_F(RuleEditorFrameTest, TheNameKeepsItsTwoLeadingBlanksAndAltSwitchesTheTypingFont)
{
    FrameOnlyEditor e;
    OnDemoRule(e);
    // Even an empty name is shown as two blanks, which is the state the typing below starts from.
    e.RulesName = u"";
    Run(e, [&](FrameOnlyEditor& d) {
        CTestScript::Focus(d, IDC_RULE_NAME);
        // What is typed over the whole text, blanks and all, is kept behind them.
        TypingInBoxes::PressWith(d, Qt::Key_A, Qt::ControlModifier);
        Type(d, "spouse");
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  spouse");
        // Shift+Home selects back to the start of the line, leading blanks included, so the typed
        // x replaces them too and the frame has to put them back.
        TypingInBoxes::PressWith(d, Qt::Key_Home, Qt::ShiftModifier);
        Type(d, "x");
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  x");
        CTestScript::PressKey(d, VK_BACK);
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  ");
        Type(d, "ab");
        CTestScript::PressKey(d, VK_MENU);
        // TargetFontTyping is 1 while typed letters take the target font and 0 while they take
        // Arial.
        EXPECT_EQ(d.TargetFontTyping, 1);
        Type(d, "cde");
        // Alt with the caret inside the text continues at the end.
        d.NameBox.SetSel(3, 3);
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_EQ(d.TargetFontTyping, 0);
        Type(d, "f");
        // The f lands behind the e although the caret had been set after the a, because Alt moved
        // it to the end.
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  abcdef");
        // The blanks are 1 and 2, a and b typed in Arial are 3 and 4, c, d and e in the target
        // font are 5 to 7, and f is Arial again at 8.
        EXPECT_EQ(d.EncodeRichEditFonts(d.NameBox), u"5,7");
        d.NameBox.SetSel(0, 0);
        CTestScript::PressKey(d, VK_DELETE);
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  abcdef") << "a deleted blank comes back";
        EXPECT_EQ(d.EncodeRichEditFonts(d.NameBox), u"5,7") << "with the runs where they were";
        long start = -1, end = -1;
        d.NameBox.GetSel(start, end);
        // The caret is put behind the restored blanks, so that further typing cannot land in front
        // of them.
        EXPECT_EQ(start, 2);
        // Leaving the box goes back to Arial.
        CTestScript::Focus(d, IDC_RULE_NAME);
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_EQ(d.TargetFontTyping, 1);
        CTestScript::Focus(d, IDC_RULE_COMMENT);
        EXPECT_EQ(d.TargetFontTyping, 0);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(e.RulesName, u"  abcdef");
    EXPECT_EQ(e.NameFonts.Text(), u"5,7");
}

// Rubbing out all that was typed in the target font leaves the two blanks:
// the box is white again and what is typed next is Arial.
TEST_F(RuleEditorFrameTest, ANameRubbedOutToItsBlanksGoesBackToArial)
{
    FrameOnlyEditor e;
    OnDemoRule(e);
    e.RulesName = u"";
    Run(e, [&](FrameOnlyEditor& d) {
        CTestScript::Focus(d, IDC_RULE_NAME);
        // The caret is set behind the two blanks, where the first letter of a name belongs.
        d.NameBox.SetSel(2, 2);
        CTestScript::PressKey(d, VK_MENU);
        ASSERT_EQ(d.TargetFontTyping, 1);
        Type(d, "ab");
        ASSERT_EQ(d.EncodeRichEditFonts(d.NameBox), u"3,4");
        CTestScript::PressKey(d, VK_BACK);
        CTestScript::PressKey(d, VK_BACK);
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  ");
        // Typing falls back to Arial without another Alt once the second Backspace has left only
        // the blanks.
        EXPECT_EQ(d.TargetFontTyping, 0);
        // Setting the background returns the colour it replaces, so setting white and getting
        // white back shows that the box was white already.
        EXPECT_EQ(d.NameBox.SetBackgroundColor(FALSE, RGB(255, 255, 255)), RGB(255, 255, 255)) << "no longer pink";
        Type(d, "c");
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  c");
        EXPECT_EQ(d.EncodeRichEditFonts(d.NameBox), u"");
        // Alt on the bare blanks still switches to the target font.
        CTestScript::PressKey(d, VK_BACK);
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_EQ(d.TargetFontTyping, 1);
        Type(d, "d");
        // The letter stands right behind the blanks, so its run starts and ends at position 3. The
        // blanks themselves stay Arial although Alt was pressed on them.
        EXPECT_EQ(d.EncodeRichEditFonts(d.NameBox), u"3,3");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(e.RulesName, u"  d");
    EXPECT_EQ(e.NameFonts.Text(), u"3,3");
}

// The two blanks alone count as no name. The first OK brings the message and leaves the dialog up,
// and the second one succeeds once a letter has been typed.
TEST_F(RuleEditorFrameTest, ANameOfBlanksIsRefusedAndTheEditorStaysOpen)
{
    FrameOnlyEditor e;
    OnDemoRule(e);
    e.RulesName = u"  ";
    script.AnswerMessageBox(IDOK);
    Run(e, [&](FrameOnlyEditor& d) {
        CTestScript::Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible());
        CTestScript::Focus(d, IDC_RULE_NAME);
        Type(d, "n");
        CTestScript::Click(d, IDOK);
    });
    // Exactly one message shows that the second OK was accepted without a complaint.
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"You must enter a name for this rule."});
    EXPECT_EQ(e.RulesName, u"  n");
}

// An opened rule shows its group as fixed text, while a rule from the wizard gets a chooser and
// the New Group button. The second half walks through a refused OK, choosing a group, clearing the
// choice and making a new group that the rule then goes into.
TEST_F(RuleEditorFrameTest, AnOpenedRuleShowsItsGroupAWizardsRuleChoosesOneOrMakesANewOne)
{
    {
        FrameOnlyEditor e;
        OnDemoRule(e);
        e.RulesName = u"  Number and person αριθμός";
        e.NameFonts = u"23,30";
        e.CurrentComment = u"  The subject's number, מִסְפָּר";
        e.CommentFonts = u"26,32";
        Run(e, [&](FrameOnlyEditor& d) {
            EXPECT_EQ(Text(d, IDC_RULE_GROUP), u"Subject Agreement");
            EXPECT_FALSE(d.GetDlgItem(IDC_RULE_GROUP_COMBO)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(IDC_RULE_NEW_GROUP)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(IDC_RULE_STATUS)->IsWindowVisible()) << "feature copying keeps its Status";
            EXPECT_EQ(d.OnHelpHitTest(0, 0), 0x200BB);
            EXPECT_TRUE(CTestScript::SaveScreenshot(
                d, CTestEnvironment::OutputFolder() + u"/editors/rule-editor-frame.png"));
            CTestScript::Click(d, IDCANCEL);
        });
        EXPECT_EQ(doc.CurrentHelpTopic, 141);
    }

    FrameOnlyEditor e;
    OnDemoRule(e);
    // Rule number 0 together with a wizard text stands for a rule that is not stored yet, so the
    // frame has to ask for its group.
    e.RuleNumber = 0;
    e.WizardRuleText = u"Agreement#Number#1#";
    script.AnswerMessageBox(IDOK);
    // This handler is registered before the editor opens and waits until New Group brings up the
    // inner dialog. The name is put into the entry box itself, so that OK has to read it from
    // there.
    script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& n) {
        EXPECT_EQ(n.Mode, 7);
        CWnd* entry = n.GetDlgItem(IDC_NEW_WORD_ENTRY);
        ASSERT_NE(entry, nullptr);
        static_cast<CRichEdit3Ctrl*>(entry)->SetTextEx(u"Object Agreement", 1200, ST_DEFAULT);
        CTestScript::Click(n, IDOK);
    });
    Run(e, [&](FrameOnlyEditor& d) {
        // The running dialog is the object e itself, so its fields can be checked from either
        // name. The group number 1 set by OnDemoRule has been replaced by -1, for no group chosen.
        EXPECT_EQ(e.GroupNumber, -1);
        EXPECT_FALSE(d.GetDlgItem(IDC_RULE_GROUP)->IsWindowVisible());
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_GROUP_COMBO),
            (std::vector<CString>{u"", u"Subject Agreement"}));
        CTestScript::Focus(d, IDC_RULE_NAME);
        Type(d, "a");
        CTestScript::Click(d, IDOK);  // refused: no group chosen
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        EXPECT_EQ(d.GroupName, u"Subject Agreement");
        // Entry 0 of the chooser is empty, and going back to it takes the choice away again, so
        // the group name must be cleared with it.
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 0);
        EXPECT_EQ(d.GroupName, u"");
        CTestScript::Click(d, IDC_RULE_NEW_GROUP);
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_GROUP_COMBO),
            (std::vector<CString>{u"", u"Subject Agreement", u"Object Agreement"}));
        // The new group is added at the end and chosen at once, so its index is 2: the empty entry
        // is 0 and Subject Agreement is 1. The OK that follows needs no further selection.
        EXPECT_EQ(d.GroupIndex, 2);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Please specify the group into which you want this rule "
                                                          u"inserted by using the dropdown at the top."});
    EXPECT_EQ(e.GroupName, u"Object Agreement");
    // The group is stored in the document too, as the second one of rule type 1 and category 2,
    // and is not just an entry in the chooser.
    EXPECT_EQ(doc.GetRuleGroupName(1, 2, 2, TRUE), u"Object Agreement");
}

// New Group with a name the category already has: the document says so and
// the chooser and the chosen group stay as they were; an empty name or
// Cancel adds nothing either.
TEST_F(RuleEditorFrameTest, ANewGroupTheDocumentRefusesLeavesTheChooserAsItWas)
{
    FrameOnlyEditor e;
    OnDemoRule(e);
    e.RuleNumber = 0;
    e.WizardRuleText = u"Agreement#Number#1#";
    // One round each for a name already taken, an empty name confirmed with OK, and a good name
    // that is cancelled.
    const struct {
        const char16_t* name;
        int button;
    } answers[] = {{u"Subject Agreement", IDOK}, {u"", IDOK}, {u"Object Agreement", IDCANCEL}};
    Run(e, [&](FrameOnlyEditor& d) {
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        for (const auto& a : answers) {
            SCOPED_TRACE(a.button);
            script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& n) {
                // The text is set and the dialog ended directly, without its own OK handling, so
                // the frame has to cope with whatever text and button come back.
                n.Text = a.name;
                n.EndDialog(a.button);
            });
            // Only the name already taken brings up a message box, so an answer is queued for that
            // round alone.
            if (CString(a.name) == u"Subject Agreement")
                script.AnswerMessageBox(IDOK);
            CTestScript::Click(d, IDC_RULE_NEW_GROUP);
            EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_GROUP_COMBO),
                (std::vector<CString>{u"", u"Subject Agreement"}));
            // The group chosen before the loop must still be chosen after each failed attempt, by
            // name as well as by index.
            EXPECT_EQ(d.GroupName, u"Subject Agreement");
            EXPECT_EQ(d.GroupIndex, 1);
        }
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"This syntactic category already has a group named Subject Agreement."});
    EXPECT_EQ(doc.GetRuleGroupCount(1, 2, TRUE), 1);
}

// The topics dialog is cancelled after its selection has been changed. The feature copying editor
// ignores that selection and keeps its empty list, while the clitic editor takes it over in spite
// of Cancel.
TEST_F(RuleEditorFrameTest, TopicsCancelKeepsTheListInFeatureCopyingAndRefillsItInTheCliticEditor)
{
    for (bool clitic : {false, true}) {
        SCOPED_TRACE(clitic);
        FrameOnlyEditor e(clitic);
        OnDemoRule(e);
        e.GrammarTopics = u"";
        script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& p) {
            EXPECT_EQ(p.Mode, 4);
            p.Selection = u"picked|";
            p.EndDialog(IDCANCEL);
        });
        Run(e, [&](FrameOnlyEditor& d) {
            // SendMessage returns only when the command has been handled, so the topics dialog has
            // opened and closed again before the list is counted.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RULE_TOPICS, BN_CLICKED),
                reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_RULE_TOPICS)->GetSafeHwnd()));
            EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_TOPICS_COMBO).size(), clitic ? 1u : 0u);
            CTestScript::Click(d, IDCANCEL);
        });
        EXPECT_EQ(e.GrammarTopics, clitic ? u"picked|" : u"");
    }
}

// The question before copying has three answers: Yes empties Problem Texts before adding, No adds
// to what is there, and Cancel changes nothing. A reference already in the list is not added a
// second time.
TEST_F(RuleEditorFrameTest, ReferencesFillTheListAndAreCopiedIntoProblemTextsOnce)
{
    // Each reference is a text type followed by three numbers, closed by a caret. It has to be
    // stored before the editor opens.
    SetReferences(u"4,1,1,1^4,1,1,2^");
    ASSERT_TRUE(doc.SetPassageList(u"5^1^1^1^1^1^1^1^1^1|", 2));
    FrameOnlyEditor e;
    OnDemoRule(e);
    // The answers are used in the order they are queued, one for each of the three clicks below.
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDNO);
    script.AnswerMessageBox(IDCANCEL);
    Run(e, [&](FrameOnlyEditor& d) {
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO),
            (std::vector<CString>{u" " + CReferenceUtils::FormatReference(1, 1, 1, 4, &doc),
                u" " + CReferenceUtils::FormatReference(1, 1, 2, 4, &doc)}));
        CTestScript::Click(d, IDC_RULE_REFERENCES);
        // Yes has removed the passage of type 5. Each entry gives the text type and its three
        // numbers, then those numbers again. The eighth field counts the passages of that type, so
        // it is 1 for the first entry and 2 for the second.
        EXPECT_EQ(doc.GetPassageList(2), u"4^1^1^1^1^1^1^1^1^1|4^1^1^2^1^1^2^2^1^1|");
        CTestScript::Click(d, IDC_RULE_REFERENCES);  // No: nothing new to add
        EXPECT_EQ(doc.GetPassageList(2), u"4^1^1^1^1^1^1^1^1^1|4^1^1^2^1^1^2^2^1^1|");
        // A text that is no passage list makes it plain that Cancel leaves the stored string
        // alone.
        doc.SetPassageList(u"x", 2);
        CTestScript::Click(d, IDC_RULE_REFERENCES);  // Cancel: untouched
        EXPECT_EQ(doc.GetPassageList(2), u"x");
        CTestScript::Click(d, IDCANCEL);
    });
    // A rule that has applied nowhere still asks: No leaves the list, Yes empties it.
    for (const CString& none : {CString(), CString(u"^")}) {
        SetReferences(none);
        FrameOnlyEditor bare;
        OnDemoRule(bare);
        const CString question = u"Do you want to clear the Problem Texts references before adding these references?";
        // The script keeps the messages of the earlier dialogs, so each round counts from here and
        // expects two more.
        const size_t before = script.MessageTexts().size();
        Run(bare, [&](FrameOnlyEditor& d) {
            script.AnswerMessageBox(question, IDNO);
            CTestScript::Click(d, IDC_RULE_REFERENCES);
            EXPECT_EQ(doc.GetPassageList(2), u"x");
            script.AnswerMessageBox(question, IDYES);
            CTestScript::Click(d, IDC_RULE_REFERENCES);
            EXPECT_EQ(doc.GetPassageList(2), u"");
            CTestScript::Click(d, IDCANCEL);
        });
        EXPECT_EQ(script.MessageTexts().size(), before + 2);
        // Yes has emptied the list, so the marker is put back for the next round, where No must
        // again find something to keep.
        doc.SetPassageList(u"x", 2);
    }
    // A passage of another text type counts apart; an entry that lost its end keeps it apart.
    EXPECT_EQ(RuleEditorFrame::AddReferencesToProblemTexts(u"5^1^1^1^1^1^1^1^1^1|", u"4,2,3,4^"),
        u"5^1^1^1^1^1^1^1^1^1|4^2^3^4^2^3^4^1^1^1|");
    // The passage is already listed although its closing bar is absent, so nothing is added but
    // the bar.
    EXPECT_EQ(RuleEditorFrame::AddReferencesToProblemTexts(u"4^1^1^1^1^1^1^1^1^1", u"4,1,1,1^"),
        u"4^1^1^1^1^1^1^1^1^1|");
    EXPECT_EQ(RuleEditorFrame::AddReferencesToProblemTexts(u"", u""), u"");
}

// The reference is inserted once into an empty comment and once behind a comment of two lines,
// because the line break makes positions in the stored text differ from those in the box.
TEST_F(RuleEditorFrameTest, TheCommentsMenuComesOnlyAfterARightClickInTheCommentAndInsertsTheReference)
{
    ASSERT_TRUE(doc.SetDevelopmentReference(1, 3, 16, doc.CurrentSourceTextType));
    const CString reference = CReferenceUtils::FormatReference(1, 3, 16, doc.CurrentSourceTextType, &doc);
    ASSERT_FALSE(reference.IsEmpty());
    for (const CString& comment : {CString(), CString(u"  first\r\nline")}) {
        SCOPED_TRACE(comment.ToUtf8());
        FrameOnlyEditor e;
        OnDemoRule(e);
        e.RulesName = u"  Rule";
        e.CurrentComment = comment;
        e.CommentFonts = comment.IsEmpty() ? u"" : u"3,4";
        // The script's list of menus grows over both rounds, so the menu of this round is found at
        // the old size as its index.
        const std::size_t shown = script.MenusShown().size();
        Run(e, [&](FrameOnlyEditor& d) {
            // A right click in the name box followed by the context menu message must bring up no
            // menu, as the menu belongs to the comment.
            RightClick(d.NameBox);
            d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.NameBox.GetSafeHwnd()), 0);
            EXPECT_EQ(script.MenusShown().size(), shown);
            CTestScript::Focus(d, IDC_RULE_COMMENT);
            RightClick(d.CommentBox);
            script.AnswerContextMenu(ID_RULE_INSERT_CURRENT_REFERENCE);
            d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.CommentBox.GetSafeHwnd()), 0);
            // The messages still waiting are handled here, so the chosen command has done its work
            // before the comment is taken by OK.
            AfxPumpMessages();
            ASSERT_EQ(script.MenusShown().size(), shown + 1);
            EXPECT_FALSE(script.MenusShown()[shown][0].enabled) << "no Word document is named for the text";
            CTestScript::Click(d, IDOK);
        });
        // An empty comment first gets its two leading blanks. A comment with text already has them
        // and gets two blanks as a gap before the reference. Two more follow the reference in both
        // cases.
        const CString expected = (comment.IsEmpty() ? CString(u"  ") : comment + u"  ") + reference + u"  ";
        EXPECT_EQ(e.CurrentComment, expected);
        // The run is the one blank after the reference, in the box's positions
        // (the line break is one of them).
        const int at = expected.GetLength() - RuleEditorFrame::CountLineBreaksBefore(expected, expected.GetLength());
        CString run;
        run.Format(u"%d,%d", at, at);
        // An earlier run must stay as it was, with the new one added behind it. The stored text
        // has two characters for the line break and the box has one, so the second round's
        // position is one less than the length of the text.
        EXPECT_EQ(e.CommentFonts.Text(), comment.IsEmpty() ? run : u"3,4," + run);
    }
}

// The Word-document entry of the comment menu is live only for a text type
// whose documents the verse lookup reads: for the English Bible it inserts
// the verse from the document named for the book, for the community texts
// (type 7, which the lookup does not read) it stays grayed though a document
// is named.
TEST_F(RuleEditorFrameTest, TheWordDocumentEntryIsLiveOnlyWhereTheLookupCanFindAVerse)
{
    const CString document = CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/verse-lookup.docx");
    ASSERT_TRUE(doc.SetStringProperty(7, document + u"|"));  // Genesis, English Bible
    ASSERT_TRUE(doc.SetStringProperty(2, document));         // the grammar introduction
    ASSERT_TRUE(doc.SetStringProperty(4, document));         // the first community text
    const struct {
        int type;
        bool live;
    } cases[] = {{4, true}, {6, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The text type and the development reference are both set before the editor is made,
        // since the menu entry and the inserted verse depend on them.
        doc.CurrentSourceTextType = c.type;
        ASSERT_TRUE(doc.SetDevelopmentReference(1, 1, 1, c.type));
        FrameOnlyEditor e;
        OnDemoRule(e);
        e.RulesName = u"  Rule";
        const std::size_t shown = script.MenusShown().size();
        Run(e, [&](FrameOnlyEditor& d) {
            CTestScript::Focus(d, IDC_RULE_COMMENT);
            RightClick(d.CommentBox);
            // A grayed entry cannot be chosen, so the round for type 7 picks the plain reference
            // instead, which still closes the menu with a command.
            script.AnswerContextMenu(c.live ? ID_RULE_INSERT_WORD_COMMENT : ID_RULE_INSERT_CURRENT_REFERENCE);
            d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.CommentBox.GetSafeHwnd()), 0);
            AfxPumpMessages();
            ASSERT_EQ(script.MenusShown().size(), shown + 1);
            EXPECT_EQ(script.MenusShown()[shown][0].id, ID_RULE_INSERT_WORD_COMMENT);
            EXPECT_EQ(static_cast<bool>(script.MenusShown()[shown][0].enabled), c.live);
            CTestScript::Click(d, IDOK);
        });
        // The verse itself is looked for only with type 4, whose document is the one named for
        // Genesis.
        if (c.type == 4) {
            EXPECT_NE(e.CurrentComment.Find(u"Genesis 1:1 In the beginning God created the heavens and the earth."),
                -1)
                << e.CurrentComment.ToUtf8();
        }
    }
    // Neither the lookups nor the grayed entry may bring up a message box in any of the rounds.
    EXPECT_TRUE(script.Messages().empty());
}

// A Word document that cannot be read (a table inside a cell, XML broken off)
// is said to be so when the verse is asked for; the comment then gains the
// bare reference, as for a verse the document lacks.
TEST_F(RuleEditorFrameTest, AWordDocumentThatCannotBeReadIsNamedAndTheReferenceIsInserted)
{
    const CString message = u"There was an error while searching the selected Word document for this verse. This "
                            u"error may have been caused because you embedded a table in a cell inside the main table.";
    for (const char* damaged : {"nested-table.docx", "truncated-xml.docx"}) {
        SCOPED_TRACE(damaged);
        const CString document =
            CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/" + damaged);
        ASSERT_TRUE(doc.SetStringProperty(7, document + u"|"));  // Genesis, English Bible
        doc.CurrentSourceTextType = 4;
        ASSERT_TRUE(doc.SetDevelopmentReference(1, 1, 1, 4));
        FrameOnlyEditor e;
        OnDemoRule(e);
        e.RulesName = u"  Rule";
        // Messages of the round before are dropped, so that the check below can ask for exactly
        // one.
        script.ClearMessages();
        script.AnswerMessageBox(message, IDOK);
        Run(e, [&](FrameOnlyEditor& d) {
            CTestScript::Focus(d, IDC_RULE_COMMENT);
            RightClick(d.CommentBox);
            script.AnswerContextMenu(ID_RULE_INSERT_WORD_COMMENT);
            d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.CommentBox.GetSafeHwnd()), 0);
            AfxPumpMessages();
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{message});
        EXPECT_NE(e.CurrentComment.Find(u"Genesis 1:1"), -1) << e.CurrentComment.ToUtf8();
        // The reference is there but the verse is not, so no half-read text from the damaged
        // document has reached the comment.
        EXPECT_EQ(e.CurrentComment.Find(u"In the beginning"), -1) << e.CurrentComment.ToUtf8();
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
