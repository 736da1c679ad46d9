// The Related Language Adaptation view, opened from the main menu on the
// demo project: the first run, a walk through every step to its end and
// back, items of each kind retyped and found in their tables (and in the
// generated verse) after the project is opened again, the reset behind the
// access code, and the view's placing of its controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "docshared/LexiconSetupDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "shared/TextParts.h"
#include "platform/grid/DataGridQt.h"
#include "resources/FrameIds.h"
#include "resources/ResourceIds.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/KilledChild.h"
#include "tests/support/LexiconWindowsRegistered.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/support/WordsSortedFromSetup.h"
#include "tests/shared/GridDriver.h"
#include "views/Adaptation/AdaptationRuleRows.h"
#include "views/Adaptation/CellPieces.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/GenerateText/VerseWindows.h"
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "views/LexicalRules/LexicalRulesToolWindow.h"
#include "views/Adaptation/ItemReferences.h"
#include "views/Adaptation/ParagraphAnalysis.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using V = CParagraphAnalysis;

const CString Congratulations = u"Congratulations! You've completed the adaptation process.";

class AdaptationViewTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        RegisterAdaptationResources();
        for (const CString& text : {Congratulations, CString(u"That's not the correct password."),
                 CString(u"That's the correct password.  The adaptation process will now be reinitialized.")})
            m_script.AnswerMessageBox(text, IDOK);
    }
    // The project opened afresh from its files.
    void Reopen()
    {
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
        OpenWithCommand(0, u"English");
    }
    // The view chosen from the menu. A first run is answered with `name`
    // (empty: cancelled); nullptr for `name` expects no prompt.
    V* OpenAdaptation(const char16_t* name = u"Kelan")
    {
        if (!m_frame)
            OpenWithCommand(0, u"English");
        int prompts = 0;
        if (name)
            m_script.OnDialogOnce<CNewWordDlg>(std::function<void(CNewWordDlg&)>([name, &prompts](CNewWordDlg& p) {
                ++prompts;
                EXPECT_EQ(p.Mode, 66);
                if (!*name) {
                    CTestScript::Click(p, IDCANCEL);
                    return;
                }
                TypeInto(p, IDC_NEW_WORD_ENTRY, name);
                CTestScript::Click(p, IDOK);
            }));
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_RELATED_LANGUAGE_ADAPTATION), 0), 0);
        QApplication::processEvents();
        EXPECT_EQ(prompts, name ? 1 : 0);
        return dynamic_cast<V*>(m_frame->GetActiveView());
    }
    static void TypeInto(CWnd& window, int id, const CString& text)
    {
        static_cast<CRichEdit3Ctrl*>(window.GetDlgItem(id))->SetTextEx(text, 1200, ST_DEFAULT);
    }
    static CString Text(CWnd& view, int id)
    {
        CString text;
        view.GetDlgItemText(id, text);
        return text;
    }
    static bool Enabled(CWnd& view, int id) { return view.GetDlgItem(id)->IsWindowEnabled(); }
    // The position of a letter in the letter list, -1 when it is not there.
    static int LetterAt(V& view, const CString& letter)
    {
        for (int i = 0; i < view.LetterCombo.GetCount(); ++i) {
            CString text;
            view.LetterCombo.GetLBText(i, text);
            if (text == letter)
                return i;
        }
        return -1;
    }
    // ">" until the walk stands in `step` (or at the end).
    void NextUntilStep(V& view, int step)
    {
        for (int guard = 0; guard < 500 && view.Cursor.step < step; ++guard)
            view.OnNext();
    }
    void Screenshot(const char* name)
    {
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            *m_frame, CTestEnvironment::OutputFolder() + u"/adaptation/" + CString::FromUtf8(name) + u".png"));
    }
    // One verse of the demo passage (Ruth 1) as the Generate Text view makes it.
    CString Generate(int verse)
    {
        m_doc->ClearGeneratorCaches();
        CExecuteRules engine;
        engine.Document = m_doc.get();
        CRecordingCallbacks callbacks;
        engine.Window = &callbacks;
        CTesselUtils utils;
        int count = utils.LoadVerse(8, 1, verse, 4, m_doc.get(), FALSE, FALSE, FALSE);
        count = engine.PreprocessVerse(4, 8, 1, verse, count, FALSE, FALSE, FALSE);
        const int result =
            engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, count, 4, 8, 1, verse, FALSE, FALSE, FALSE, FALSE, 2);
        return result > 0 ? m_doc->GeneratedText : CString();
    }
    int EntryIndex(int category, const CString& stem)
    {
        const CTargetLexicon::Category* words = m_doc->TargetLexicon.Get(category);
        for (int i = 0; words && i < words->Count; ++i)
            if (m_doc->GetTargetEntryField(category, i, 0) == stem)
                return i;
        return -1;
    }
    // The view opened on the stem "famine", whose references are
    // `references`, with Ruth 1:1 and on saved as `verses`.
    V* OpenOnFamine(const CString& references, std::initializer_list<const char16_t*> verses)
    {
        OpenWithCommand(0, u"English");
        int verse = 0;
        for (const char16_t* text : verses)
            m_doc->SaveTargetVerse(4, 8, 1, ++verse, 1, text, FALSE);
        const int famine = EntryIndex(1, u"famine");
        EXPECT_GE(famine, 0);
        if (famine < 0)
            return nullptr;
        m_doc->SetTargetEntryField(1, famine, 14, references);
        V* view = OpenAdaptation();
        for (int guard = 0; view && guard < 500 && view->NavigatorText != CString(u"famine"); ++guard)
            view->OnNext();
        return view;
    }
    CTestScript m_script;
};

// A new project asks for the related language's name; a cancelled prompt
// writes nothing and asks again. After OK the walk stands on the first stem,
// "<" greyed, and every move is saved: the view opened again, or the project
// opened again, shows the same item and status line.
TEST_F(AdaptationViewTest, FirstRunNamesTheLanguageAndTheWalkResumesWhereItStopped)
{
    V* view = OpenAdaptation(u"");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_doc->GetStringProperty(19), CString(u"0|0|0|0|0|0"));
    EXPECT_EQ(m_doc->GetStringProperty(15), CString(u"|150|150|150|150|150|150|150|150|"));
    // The name opens a "|"-separated setting: a name holding "|" is refused.
    m_script.AnswerMessageBox(IDOK);
    view = OpenAdaptation(u"Ke|lan");
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(m_script.MessageTexts().empty());
    EXPECT_NE(m_script.MessageTexts().back().Find(u"|"), -1);
    EXPECT_EQ(m_doc->GetStringProperty(19), CString(u"0|0|0|0|0|0"));

    view = OpenAdaptation(u"Kelan");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_doc->GetStringProperty(19), CString(u"0|1|0|0"));
    EXPECT_EQ(m_doc->GetStringProperty(15), CString(u"Kelan|150|150|150|150|150|150|150|150|"));
    // Every entry's related-language stem starts as its stem.
    EXPECT_EQ(m_doc->GetTargetEntryTableField(1, 0, 5), CString(u"Bethlehem|||"));
    EXPECT_EQ(Text(*view, V::IDC_STEP_NAME), CString(u"1. Editing Lexical Stems"));
    EXPECT_EQ(Text(*view, V::IDC_STATUS), CString(u"Editing Noun stem #1 / 20"));
    EXPECT_EQ(view->NavigatorText, CString(u"Bethlehem"));
    EXPECT_FALSE(Enabled(*view, V::IDC_PREVIOUS));
    EXPECT_FALSE(Enabled(*view, V::IDC_PREVIOUS_STEP));
    EXPECT_EQ(m_doc->CurrentHelpTopic, -1);
    Screenshot("step1-stems");

    view->OnNext();
    view->OnNext();
    EXPECT_TRUE(Enabled(*view, V::IDC_PREVIOUS));
    EXPECT_EQ(m_doc->GetStringProperty(19), CString(u"0|1|0|0|0|2|"));
    // The lexical rules step, from the step navigator.
    view->OnNextSecondary();
    const CString status = Text(*view, V::IDC_STATUS);
    EXPECT_EQ(status, CString(u"Editing Noun lexical rule #1 for Plural:   Add -s"));

    view = OpenAdaptation(nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(*view, V::IDC_STATUS), status);
    Reopen();
    view = OpenAdaptation(nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(*view, V::IDC_STATUS), status);
    EXPECT_EQ(view->NavigatorText, CString(u"-s"));
    EXPECT_EQ(Text(*view, V::IDC_DISPLAY_GRAMMAR), CString(u"Display Lexical Grammar"));
}

// ">" runs through every step of the demo to "8. Done", passing the steps it
// has nothing for, says so once and greys both ">"; "<" leads back over the
// same steps to the very first stem.
TEST_F(AdaptationViewTest, TheWalkRunsThroughEveryStepToItsEndAndBack)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    std::vector<CString> steps;
    int moves = 0;
    for (; moves < 500 && view->Cursor.step < 7; ++moves) {
        const CString name = Text(*view, V::IDC_STEP_NAME);
        if (steps.empty() || steps.back() != name) {
            steps.push_back(name);
            Screenshot(("walk-step" + name.Left(1).ToUtf8()).c_str());
        }
        view->OnNext();
    }
    steps.push_back(Text(*view, V::IDC_STEP_NAME));
    // The demo inserts no words and has no pronoun spellout rules.
    EXPECT_EQ(steps, (std::vector<CString>{u"1. Editing Lexical Stems", u"2. Editing Lexical Rules",
                         u"3. Editing Lexical Forms", u"5. Editing Spellout Rules", u"6. Editing Clitic Rules",
                         u"8. Done"}));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{Congratulations});
    EXPECT_EQ(Text(*view, V::IDC_STATUS), CString(u"Done"));
    // Reaching the end empties the box; what was taken from it afterwards
    // stays when the view is set up again at the end (as an audience change
    // does), and the second box stays hidden.
    EXPECT_EQ(Text(*view, V::IDC_NAVIGATOR), CString());
    TypeInto(*view, V::IDC_NAVIGATOR, u"kept");
    view->UpdateData(TRUE);
    view->OnInitialUpdate();
    EXPECT_EQ(view->Cursor.step, 7);
    EXPECT_EQ(Text(*view, V::IDC_NAVIGATOR), CString(u"kept"));
    EXPECT_FALSE(view->GetDlgItem(V::IDC_SECOND_NAVIGATOR)->IsWindowVisible());
    TypeInto(*view, V::IDC_NAVIGATOR, CString());
    view->UpdateData(TRUE);
    EXPECT_FALSE(Enabled(*view, V::IDC_NEXT));
    EXPECT_FALSE(Enabled(*view, V::IDC_NEXT_STEP));
    EXPECT_EQ(m_doc->GetStringProperty(19), CString(u"7|0|1|0|0|0|"));
    Screenshot("walk-done");

    // Back again: as many moves, less the seven spellout items that "<" from
    // the clitic step passes (it lands on the step's first item), ending on
    // the first stem with "<" greyed.
    int back = 0;
    for (; back < 500 && !(view->Cursor.step == 0 && view->Cursor.category == 1 && view->Cursor.itemIndex == 0);
         ++back)
        view->OnPrevious();
    EXPECT_EQ(back, moves - 7);
    EXPECT_TRUE(Enabled(*view, V::IDC_NEXT));
    EXPECT_FALSE(Enabled(*view, V::IDC_PREVIOUS));
    EXPECT_EQ(Text(*view, V::IDC_STATUS), CString(u"Editing Noun stem #1 / 20"));
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
}

// The step navigator: ">" goes to the first item of the next step that has
// one, "<" back to the last item of the step before for steps 1 to 4, the
// first for the rule steps.
TEST_F(AdaptationViewTest, TheStepNavigatorJumpsToTheStartOfAStepAndBack)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    const struct {
        bool forward;
        const char16_t* step;
        const char16_t* status;
    } moves[] = {
        {true, u"2. Editing Lexical Rules", u"Editing Noun lexical rule #1 for Plural:   Add -s"},
        {true, u"3. Editing Lexical Forms", u"Editing the Plural form of Noun stem #1"},
        {true, u"5. Editing Spellout Rules", u"Editing Noun spellout rule #2 for Number:   Regular plurals: -s"},
        {true, u"6. Editing Clitic Rules", u"Editing Noun Phrase Clitic rule #1 for Possessive:   Possessor 's"},
        {false, u"5. Editing Spellout Rules", u"Editing Noun spellout rule #2 for Number:   Regular plurals: -s"},
        {false, u"3. Editing Lexical Forms", u"Editing the Third Singular form of Verb stem #11"},
        {false, u"2. Editing Lexical Rules",
         u"Editing Verb lexical rule #4 for Third Singular:   Suppletive Forms Layer #1 of 1"},
        {false, u"1. Editing Lexical Stems", u"Editing Particle stem #4 / 4"},
    };
    for (const auto& m : moves) {
        if (m.forward)
            view->OnNextSecondary();
        else
            view->OnPreviousSecondary();
        EXPECT_EQ(Text(*view, V::IDC_STEP_NAME), CString(m.step));
        EXPECT_EQ(Text(*view, V::IDC_STATUS), CString(m.status));
    }
    EXPECT_FALSE(Enabled(*view, V::IDC_PREVIOUS_STEP));
    // The clitic step's ">" of the step navigator ends the walk.
    for (int i = 0; i < 5; ++i)
        view->OnNextSecondary();
    EXPECT_EQ(view->Cursor.step, 7);
    EXPECT_FALSE(Enabled(*view, V::IDC_NEXT_STEP));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{Congratulations});
}

// What is typed over an item is written back as the walk moves on: a stem,
// a lexical rule's affix (without the "-" the box shows), a lexical form, a
// spellout morpheme and a clitic. After the project is opened again each is
// in its table, and the demo verses come out with the new texts.
TEST_F(AdaptationViewTest, EachKindOfItemRetypedReachesItsTableAndTheGeneratedVerse)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));
    EXPECT_EQ(Generate(2), CString(u"The name was Elimelech."));

    // Stems: famine (noun 5) becomes hunger.
    for (int i = 0; i < 4; ++i)
        view->OnNext();
    ASSERT_EQ(view->NavigatorText, CString(u"famine"));
    TypeInto(*view, V::IDC_NAVIGATOR, u"hunger");
    view->OnNext();
    EXPECT_EQ(Text(*view, V::IDC_STATUS), CString(u"Editing Noun stem #6 / 20"));

    // Lexical rules: "-s" of the plural becomes "-z".
    view->OnNextSecondary();
    ASSERT_EQ(view->NavigatorText, CString(u"-s"));
    TypeInto(*view, V::IDC_NAVIGATOR, u"-z");
    view->OnNext();

    // Lexical forms: the past of happen (verb 4) becomes happend.
    view->OnNextSecondary();
    while (view->Cursor.step == 2 && !(view->Cursor.category == 2 && view->Cursor.itemIndex == 3))
        view->OnNext();
    ASSERT_EQ(view->NavigatorText, CString(u"happened"));
    TypeInto(*view, V::IDC_NAVIGATOR, u"happend");
    view->OnNext();

    // Spellout rules: the article "the" becomes "ta".
    view->OnNextSecondary();
    while (view->Cursor.step == 4 && view->NavigatorText != CString(u"the"))
        view->OnNext();
    ASSERT_EQ(view->Cursor.step, 4);
    TypeInto(*view, V::IDC_NAVIGATOR, u"ta");
    view->OnNext();

    // Clitic rules: "`s" becomes "`z".
    view->OnNextSecondary();
    ASSERT_EQ(view->NavigatorText, CString(u"`s"));
    TypeInto(*view, V::IDC_NAVIGATOR, u"`z");
    view->OnNext();
    EXPECT_EQ(view->Cursor.step, 7);

    Reopen();
    const int hunger = EntryIndex(1, u"hunger");
    EXPECT_GE(hunger, 0);
    EXPECT_EQ(EntryIndex(1, u"famine"), -1);
    const int happen = EntryIndex(2, u"happen");
    ASSERT_GE(happen, 0);
    // Form 1 (the past) is item 2 of the entry's record, after its deep forms.
    EXPECT_EQ(m_doc->GetTargetEntryField(2, happen, 11), CString(u"&happend"));
    // The verb's layer of the past's Suppletive Forms rule holds it.
    EXPECT_GE(AdaptationLexicalRow::Load(*m_doc, 2, u"Past", 4).rulesParsing.Find(u"4>|<1|1|>|<2|200||happend|~!!~"), 0);
    EXPECT_EQ(AdaptationLexicalRow::Load(*m_doc, 1, u"Plural", 1).morpheme, CString(u"z"));
    EXPECT_EQ(AdaptationCliticRow::Load(*m_doc, 101, u"Possessive", 1).clitic, CString(u"`z"));
    // The demo's past tense comes from its spellout rules, not the form.
    EXPECT_EQ(Generate(1), CString(u"A hunger happened in ta land."));
    EXPECT_EQ(Generate(2), CString(u"Ta name was Elimelech."));
}

// A retyped lexical rule item is committed before the walk moves: the list
// below shows the entry's form as the rule now makes it, and a suppletive
// layer's item text reads as stored, while an affix shown with its marks
// keeps its shown text.
TEST_F(AdaptationViewTest, ACommittedLexicalRuleItemIsShownAsStoredBeforeTheWalkMoves)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    view->OnNextSecondary();
    ASSERT_EQ(view->Cursor.step, 1);
    ASSERT_EQ(view->NavigatorText, CString(u"-s"));
    const CString suffix = view->ItemText;
    TypeInto(*view, V::IDC_NAVIGATOR, u"-z");
    ASSERT_TRUE(view->CommitItemEdit());
    EXPECT_EQ(view->ItemText, suffix) << "the loaded \"-s\" is not in the shown text";
    EXPECT_EQ(Text(*view, V::IDC_NAVIGATOR), CString(u"-z"));

    for (int guard = 0; guard < 200 && view->Cursor.step == 1 && !view->Cursor.inSuppletiveForms; ++guard)
        view->OnNext();
    ASSERT_TRUE(view->Cursor.inSuppletiveForms);
    const int entry = view->Cursor.tableRow;
    ASSERT_GE(entry, 0);
    const CString old = view->ItemText;
    ASSERT_FALSE(old.IsEmpty());
    TypeInto(*view, V::IDC_NAVIGATOR, u"xyz");
    ASSERT_TRUE(view->CommitItemEdit());
    EXPECT_EQ(view->ItemText, CString(u"xyz"));
    EXPECT_EQ(Text(*view, V::IDC_NAVIGATOR), CString(u"xyz"));
    CDataGrid* below = view->OccurrencesGrid.GetGrid();
    ASSERT_LT(entry, below->GetRowCount());
    EXPECT_GE(below->GetCellValue(entry, 0).Find(u"xyz"), 0) << below->GetCellValue(entry, 0).ToUtf8();
    const AdaptationCursor at = view->Cursor;
    const CString form = m_doc->GetLexicalFormName(at.category, at.groupNumber, CString());
    EXPECT_GE(AdaptationLexicalRow::Load(*m_doc, at.category, form, at.ruleNumber).rulesParsing.Find(u"|xyz|~!!~"), 0);
}

// The demo has no pronoun spellout rules: with a simple rule and a table
// rule set up, step 7 stands on the simple rule's morpheme and on each cell
// of the table, and what is typed over them is in the rules after the
// project is opened again.
TEST_F(AdaptationViewTest, PronounSpelloutRulesAreWalkedAndRetyped)
{
    OpenWithCommand(0, u"English");
    ASSERT_TRUE(m_doc->AddRuleGroup(14, 1, u"Pronouns", TRUE));
    for (const auto& [kind, parsing] : {std::pair{0, u""}, std::pair{3, u"T>|<1|2|r|80|50|1|50|2|hers|his|~!~~!!~"}})
        ASSERT_TRUE(m_doc->SaveSpelloutRule(-1, 1, u"Pronouns", kind, u"Third person", 0, parsing, u"", u"him", u"",
                                            u"", TRUE, u"", u"", u"", u"", u"", u"", u"", u"", 2, TRUE));
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    NextUntilStep(*view, 6);
    ASSERT_EQ(view->Cursor.step, 6);
    EXPECT_EQ(Text(*view, V::IDC_STEP_NAME), CString(u"7. Editing Pronoun Spellout Rules"));
    EXPECT_TRUE(Enabled(*view, V::IDC_PREVIOUS_STEP)) << "the walk left the first step with \">\"";
    // A prefix: the box shows where the stem attaches and the gloss.
    ASSERT_EQ(view->NavigatorText, CString(u"him[]+"));
    Screenshot("walk-step7");
    TypeInto(*view, V::IDC_NAVIGATOR, u"hem");
    view->OnNext();
    ASSERT_TRUE(view->Cursor.inTable);
    EXPECT_EQ(view->NavigatorText, CString(u"hers[]+"));
    view->OnNext();
    EXPECT_EQ(view->NavigatorText, CString(u"his[]+"));
    TypeInto(*view, V::IDC_NAVIGATOR, u"hes");
    view->OnNext();
    EXPECT_EQ(view->Cursor.step, 7);
    // "<" from the end lands on the step's first item, as retyped; the
    // stored morpheme has no marks.
    view->OnPrevious();
    EXPECT_EQ(view->NavigatorText, CString(u"hem[]+"));

    Reopen();
    EXPECT_EQ(AdaptationSpelloutRow::Load(*m_doc, 1, u"Pronouns", 1, 2).morpheme, CString(u"hem"));
    const CString table = AdaptationSpelloutRow::Load(*m_doc, 1, u"Pronouns", 2, 2).rulesParsing;
    EXPECT_GE(table.Find(u"|hers|hes|"), 0) << table.ToUtf8();
}

// The reset hot spot asks for the maintainer's code: a wrong one (or the
// code in other letter case) changes nothing; the right one empties the
// walk's settings and every related-language stem and shows the start view,
// so that the next opening is a first run again.
TEST_F(AdaptationViewTest, TheResetNeedsTheExactCodeAndStartsTheWalkAgain)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    view->OnNext();
    const CString saved = m_doc->GetStringProperty(19);
    for (const char16_t* typed : {u"marble", u"Marbles"}) {
        m_script.OnDialogOnce<CNewWordDlg>(std::function<void(CNewWordDlg&)>([typed](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 30);
            TypeInto(p, IDC_NEW_WORD_ENTRY, typed);
            CTestScript::Click(p, IDOK);
        }));
        view->SendMessage(WM_COMMAND, MAKEWPARAM(V::IDC_RESET, STN_CLICKED),
            reinterpret_cast<LPARAM>(view->GetDlgItem(V::IDC_RESET)->GetSafeHwnd()));
        EXPECT_EQ(m_script.MessageTexts().back(), CString(u"That's not the correct password."));
        EXPECT_EQ(m_doc->GetStringProperty(19), saved);
    }
    m_script.OnDialogOnce<CNewWordDlg>(std::function<void(CNewWordDlg&)>([](CNewWordDlg& p) {
        TypeInto(p, IDC_NEW_WORD_ENTRY, u"Marble");
        CTestScript::Click(p, IDOK);
    }));
    view->OnResetAdaptation();
    EXPECT_EQ(m_script.MessageTexts().back(),
              CString(u"That's the correct password.  The adaptation process will now be reinitialized."));
    QApplication::processEvents();
    EXPECT_NE(dynamic_cast<CQM1View*>(m_frame->GetActiveView()), nullptr);
    EXPECT_EQ(m_doc->GetStringProperty(19), CString(u"0|0|0|0"));
    EXPECT_EQ(m_doc->GetStringProperty(15), CString());
    EXPECT_EQ(m_doc->GetTargetEntryTableField(1, 0, 5), CString());
    view = OpenAdaptation(u"Tuvan");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_doc->GetStringProperty(15).Left(6), CString(u"Tuvan|"));
}

// The reset is one change: when a category's stems cannot be cleared, the
// walk and every stem stay as they were, and the view stays.
TEST_F(AdaptationViewTest, AResetThatFailsHalfWayChangesNothing)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    view->OnNext();
    const CString status = m_doc->GetStringProperty(19);
    const CString stems = m_doc->GetStringProperty(15);
    const CString noun = m_doc->GetTargetEntryTableField(1, 0, 5);
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    RefuseChanges(*m_doc->CurrentDatabase, u"Verbs");
    m_script.OnDialogOnce<CNewWordDlg>(std::function<void(CNewWordDlg&)>([](CNewWordDlg& p) {
        TypeInto(p, IDC_NEW_WORD_ENTRY, u"Marble");
        CTestScript::Click(p, IDOK);
    }));
    m_script.AnswerMessageBox(IDOK);
    view->OnResetAdaptation();
    QApplication::processEvents();
    EXPECT_EQ(m_frame->GetActiveView(), view);
    EXPECT_NE(m_script.MessageTexts().back().Find(u"refused by the test"), -1);
    EXPECT_EQ(m_doc->GetStringProperty(19), status);
    EXPECT_EQ(m_doc->GetStringProperty(15), stems);
    EXPECT_EQ(m_doc->GetTargetEntryTableField(1, 0, 5), noun);
    CQM1Doc fresh;
    ASSERT_TRUE(fresh.OpenDatabase(u"English"));
    fresh.CurrentLanguage = u"English";
    EXPECT_EQ(fresh.GetStringProperty(19), status);
}

constexpr const char* FirstRunKillAt = "ZARN_TEST_ADAPTATION_KILL_AT";
constexpr const char* FirstRunReport = "ZARN_TEST_ADAPTATION_REPORT";

// The walk's status and every stored related-language stem (with the
// setting naming the language) of a program folder's project.
std::string WalkAndStems(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    std::string all = killed_child::Query(project, "SELECT LanguageAdaptationStatus FROM Properties");
    std::istringstream tables(killed_child::Query(project,
        "SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE '%RelatedLanguageStems%' ORDER BY name"));
    for (std::string table; std::getline(tables, table);) {
        const std::string sql = "SELECT quote(RelatedLanguageStems) FROM \"" + table + "\" ORDER BY rowid";
        all += table + ":\n" + killed_child::Query(project, sql.c_str());
    }
    return all;
}

// The child's half (the parent's below): the first run of the view on the
// demo, counting (and at the chosen one dying at) the project's changes.
TEST_F(AdaptationViewTest, FirstRunKilledChild)
{
    if (!std::getenv(FirstRunKillAt))
        GTEST_SKIP() << "run by the test below";
    OpenWithCommand(0, u"English");
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    killed_child::RunWatched(FirstRunKillAt, FirstRunReport, m_folder.Path().ToUtf8(),
        m_doc->CurrentDatabase->Connection().Handle(), &WalkAndStems,
        [&] { ASSERT_NE(OpenAdaptation(u"Kelan"), nullptr); });
}

// The first run killed at any change leaves the walk not started with no
// stem copied (so that opening the view starts it again), or started with
// every stem copied.
TEST(AdaptationFirstRun, AKillLeavesTheWalkNotStartedOrStartedWithEveryStem)
{
    if (std::getenv(FirstRunKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "AdaptationViewTest.FirstRunKilledChild", FirstRunKillAt, FirstRunReport, 12, &WalkAndStems);
    EXPECT_NE(whole.after.find("'Bethlehem|||'"), std::string::npos);
    EXPECT_GT(whole.changes, 20);
}

// Steps with the item grid place the navigator under it; the others put it
// near the top, with the grammar button captioned for the step. A changed
// row height applied from the setup dialog moves the navigator with it.
TEST_F(AdaptationViewTest, ControlsArePlacedForTheStepAndTheSettings)
{
    AfxSetMonitorSize(1280, 1024);
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    m_doc->SetAdaptationEditControlHeight(22);
    auto place = [&](int id) {
        CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    };
    const int rowHeight = m_doc->GetAdaptationTableRowHeight();
    view->ArrangeControls();
    EXPECT_EQ(place(V::IDC_NAVIGATOR), CRect(440, rowHeight + 105, 840, rowHeight + 127));
    EXPECT_FALSE(view->GetDlgItem(V::IDC_DISPLAY_GRAMMAR)->IsWindowVisible());

    m_doc->SetAdaptationTableRowHeight(rowHeight + 10);
    view->SetupDialog->TargetChanged = TRUE;
    view->SendMessage(WM_USER + 44, 0, 0);
    EXPECT_EQ(place(V::IDC_NAVIGATOR).top, rowHeight + 115);

    NextUntilStep(*view, 4);
    ASSERT_EQ(view->Cursor.step, 4);
    EXPECT_EQ(place(V::IDC_NAVIGATOR), CRect(540, 57, 740, 79));
    EXPECT_EQ(place(V::IDC_PREVIOUS).left, 510);
    EXPECT_EQ(place(V::IDC_NEXT).left, 745);
    EXPECT_EQ(place(V::IDC_RESET), CRect(0, 844, 10, 894));
    EXPECT_TRUE(view->GetDlgItem(V::IDC_DISPLAY_GRAMMAR)->IsWindowVisible());
    EXPECT_EQ(Text(*view, V::IDC_DISPLAY_GRAMMAR), CString(u"Display Grammar"));
    EXPECT_FALSE(view->GetDlgItem(V::IDC_ITEM_GRID)->IsWindowVisible());
    Screenshot("step5-spellout-1280");
}

// On the two usual monitors every control the view shows in a step lies
// inside the view and clear of every other one, the navigation lists and
// the second box included, so no caption or text is covered; on a small one
// (800 x 600) as well, where the form's bar reaches what lies past its edge.
TEST_F(AdaptationViewTest, EveryShownControlIsWholeAndUncoveredInEveryStep)
{
    const int ids[] = {V::IDC_ITEM_GRID, V::IDC_OCCURRENCES_GRID, V::IDC_SETUP, V::IDC_PREVIOUS, V::IDC_NAVIGATOR,
        V::IDC_NEXT, V::IDC_PREVIOUS_STEP, V::IDC_STEP_NAME, V::IDC_NEXT_STEP, V::IDC_SECOND_NAVIGATOR,
        V::IDC_STATUS_LABEL, V::IDC_STATUS, V::IDC_DISPLAY_GRAMMAR, V::IDC_CATEGORY_LABEL, V::IDC_CATEGORY,
        V::IDC_LETTER, V::IDC_RESET};
    bool first = true;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}}) {
        for (BOOL navigation : {FALSE, TRUE}) {
            if (m_frame)
                m_frame->DestroyWindow();
            m_frame = nullptr;
            m_doc.reset();
            AfxSetMonitorSize(width, height);
            V* view = OpenAdaptation(first ? u"Kelan" : nullptr);
            first = false;
            ASSERT_NE(view, nullptr);
            view->NavigationShown = navigation;
            // The walk resumes where the last round left it.
            while (view->Cursor.step > 0)
                view->OnPreviousSecondary();
            for (int step = 0; step <= 7; ++step) {
                while (view->Cursor.step < step && view->Cursor.step < 7)
                    view->OnNextSecondary();
                if (view->Cursor.step != step)
                    continue;
                view->ArrangeControls();
                // The second box, when a stem with constituents shows it.
                if (step == 0 || step == 2)
                    view->GetDlgItem(V::IDC_SECOND_NAVIGATOR)->ShowWindow(SW_SHOW);
                CRect client;
                view->GetClientRect(&client);
                // The form fits the frame: nothing is scrolled out of sight;
                // on the small screen its bar reaches what lies past the edge.
                CRect frame;
                m_frame->GetClientRect(&frame);
                if (width >= 1024) {
                    EXPECT_LE(view->GetTotalSize().cx, frame.Width()) << width << " step " << step;
                    client.right = std::min<int>(client.right, frame.Width());
                } else {
                    QApplication::processEvents();
                    auto* area = qobject_cast<QScrollArea*>(view->GetOuterWidget());
                    ASSERT_NE(area, nullptr);
                    EXPECT_GE(area->horizontalScrollBar()->maximum(),
                        view->GetWidget()->width() - area->viewport()->width()) << "step " << step;
                    client.right = view->GetWidget()->width();
                }
                std::vector<std::pair<int, CRect>> shown;
                for (int id : ids) {
                    CWnd* control = view->GetDlgItem(id);
                    if (!control->IsWindowVisible())
                        continue;
                    CRect r;
                    control->GetWindowRect(&r);
                    view->ScreenToClient(&r);
                    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
                        << width << " step " << step << " control " << id << " lies outside the view";
                    for (const auto& [other, o] : shown) {
                        CRect both;
                        EXPECT_FALSE(both.IntersectRect(&r, &o))
                            << width << " step " << step << " controls " << other << " and " << id << " overlap";
                    }
                    shown.emplace_back(id, r);
                }
                if (width <= 1024 && navigation)
                    Screenshot(("layout-" + std::to_string(width) + "-step" + std::to_string(step + 1)).c_str());
            }
        }
    }
}

// The lower grid lists the verses the item was used in: an entry's whole
// reference text in the stems step (the "|" before a reference moving on to
// the next form), one form's field in the forms step, each verse shown as
// saved (the part before "~!~"); the lexical rules step lists each entry's
// form instead.
TEST_F(AdaptationViewTest, TheReferenceGridListsTheVersesTheItemWasUsedIn)
{
    V* view = OpenOnFamine(u"4,8,1,1^4,8,1,3^|4,8,1,2^^4,8,1,1^|",
        {u"A famine happened in the land.~!~(NP a famine)", u"~!~The name was Elimelech."});
    ASSERT_NE(view, nullptr);
    const int famine = EntryIndex(1, u"famine");
    CDataGrid* grid = view->OccurrencesGrid.GetGrid();
    ASSERT_NE(grid, nullptr);
    // The entry after the empty one ("^^") is not listed.
    ASSERT_EQ(grid->GetRowCount(), 3);
    const struct {
        const char16_t* heading;
        const char16_t* text;
    } rows[] = {
        {u"1. Ruth 1:1   (1)", u"A famine happened in the land."},
        {u"2. Ruth 1:3   (1)", u"Elimelech died."},
        {u"3. Ruth 1:2   (2)", u"~!~The name was Elimelech."},
    };
    for (long r = 0; r < 3; ++r) {
        EXPECT_EQ(grid->GetRowHeading(r), CString(rows[r].heading)) << r;
        EXPECT_EQ(grid->GetCellValue(r, 0), CString(rows[r].text)) << r;
    }
    EXPECT_EQ(view->OccurrenceForms.Left(7), CString(u"famine|"));
    Screenshot("step1-references");

    // The plural's references are the field after the stem's.
    view->OnNextSecondary();
    EXPECT_EQ(grid->GetRowCount(), 20) << "each noun's plural";
    EXPECT_EQ(grid->GetCellValue(famine, 0), m_doc->GetTargetEntryField(1, famine, 11));
    view->OnNextSecondary();
    while (view->Cursor.itemIndex != famine)
        view->OnNext();
    ASSERT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(grid->GetRowHeading(0), CString(u"1. Ruth 1:2   (1)"));
    // The first run copied the stem records whole, deep form included: the
    // related language's plural is the one shown and marked, not its deep form.
    const CString plural = CUtilities::RemoveBracketedParts(m_doc->GetTargetEntryField(1, famine, 11));
    ASSERT_NE(plural, CUtilities::RemoveBracketedParts(m_doc->GetTargetEntryField(1, famine, 10)));
    EXPECT_EQ(view->ItemText, plural);
    EXPECT_EQ(view->OccurrenceForms, plural);
}

// The hidden mode buttons, shown: each mode shows its own controls; an edit
// typed into a cell goes to the field the cell shows (a comment to the
// comments, a form kept as the linguist typed it), and only a feature cell
// leaves a choice pending.
TEST_F(AdaptationViewTest, GridModesAndCellEditsWriteWhatTheCellShows)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    for (int id : {V::IDC_STEMS_MODE, V::IDC_FORMS_MODE, V::IDC_FEATURES_MODE})
        view->GetDlgItem(id)->ShowWindow(SW_SHOW);
    CDataGrid* grid = view->ItemGrid.GetGrid();
    const CString features = m_doc->GetTargetEntryField(1, 2, 3);
    const CString entryId = m_doc->GetTargetEntryField(1, 2, 5);

    CTestScript::Click(*view, V::IDC_STEMS_MODE);
    EXPECT_EQ(view->ItemGridMode, 1);
    EXPECT_FALSE(view->GetDlgItem(V::IDC_EDIT)->IsWindowVisible());
    grid->SetCellValue(2, 3, u"a time of daylight");
    view->OnCellChangedUpperGrid(2, 3);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 2), CString(u"a time of daylight"));
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 3), features);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 5), entryId);
    // The sample sentences cell (column 4, there when the category has two
    // forms) shows the field with its runs; typed without them the text gets
    // its empty runs.
    if (grid->GetColumnCount() < 5)
        grid->SetColumnCount(5);
    for (const auto& [typed, stored] : {std::pair<const char16_t*, const char16_t*>{u"A day.~!~3,5,", u"A day.~!~3,5,"},
             {u"A day.", u"A day.~!~"}}) {
        grid->SetCellValue(2, 4, typed);
        view->OnCellChangedUpperGrid(2, 4);
        EXPECT_EQ(m_doc->GetTargetEntryTableField(1, 2, 4), CString(stored));
    }
    Screenshot("mode-stems");
    // A value chosen outside Features mode leaves nothing pending.
    view->OnCellEditUpperGrid(2, 3);
    EXPECT_FALSE(view->FeatureEditPending);

    CTestScript::Click(*view, V::IDC_FORMS_MODE);
    EXPECT_EQ(view->ItemGridMode, 2);
    EXPECT_TRUE(view->GetDlgItem(V::IDC_EDIT)->IsWindowVisible());
    EXPECT_EQ(Text(*view, V::IDC_EDIT), CString(u"Form Rules"));
    EXPECT_TRUE(view->GetDlgItem(V::IDC_SHOW_TAGS)->IsWindowVisible());
    // Column 3 is the first lexical form, the plural.
    grid->SetCellValue(2, 3, u"dayes");
    view->OnCellChangedUpperGrid(2, 3);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 11), CString(u"&dayes"));
    EXPECT_EQ(grid->GetCellValue(2, 3), CString(u"dayes"));
    EXPECT_EQ(grid->GetCellBackColor(2, 3), RGB(255, 255, 255));

    EXPECT_TRUE(grid->GetColumnChoiceList(2).IsEmpty()) << "forms are typed";
    Screenshot("mode-forms");

    CTestScript::Click(*view, V::IDC_FEATURES_MODE);
    EXPECT_EQ(Text(*view, V::IDC_EDIT), CString(u"Edit a Feature"));
    // Each feature's cells offer that feature's values.
    for (long column = 2; column < grid->GetColumnCount(); ++column) {
        const int feature = static_cast<int>(column) - 1;
        const std::vector<CString> offered = grid->GetColumnChoices(column);
        if (feature > m_doc->GetFeatureCount(1, TRUE, CString())) {
            EXPECT_TRUE(offered.empty()) << column;
            continue;
        }
        ASSERT_FALSE(offered.empty()) << column;
        for (const CString& name : offered)
            EXPECT_NE(m_doc->GetFeatureValueCode(1, feature, name, TRUE), u'-') << column << " " << name.ToUtf8();
    }
    EXPECT_FALSE(view->GetDlgItem(V::IDC_SHOW_TAGS)->IsWindowVisible());
    Screenshot("mode-features");
    // A list's arrow stands where a click opens the list: on the walk's row.
    const long walk = view->Cursor.itemIndex;
    ASSERT_TRUE(view->ItemRowTakesEntries(walk));
    for (long row = 0; row < std::min(grid->GetRowCount(), 8L); ++row)
        EXPECT_EQ(grid->TakesEntryAt(row, 2), row == walk) << row;
    // A row the grid shows cut by its edge keeps its stem: the grid paints
    // such a cell itself, from the value the row was written with.
    long cut = 1;
    float l = 0, t = 0, r = 0, b = 0;
    while (cut < grid->GetRowCount() && grid->GetCellRect(cut, 0, 2, &l, &t, &r, &b))
        ++cut;
    ASSERT_LT(cut, grid->GetRowCount());
    long drawn = 0;
    view->OnDrawCellUpperGrid(2, cut, 0, &drawn);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(grid->GetCellValue(cut, 0), m_doc->GetTargetEntryField(1, static_cast<int>(cut), 0));
    // Moving on rewrites the new item's row as this mode shows it.
    view->OnNext();
    ASSERT_EQ(view->Cursor.itemIndex, 1);
    EXPECT_EQ(grid->GetCellValue(1, 0), m_doc->GetTargetEntryField(1, 1, 0));
    EXPECT_EQ(grid->GetCellValue(1, 2),
              m_doc->GetFeatureValueName(1, 1, m_doc->GetTargetEntryField(1, 1, 3)[0], TRUE, CString()));
    view->OnPrevious();
    view->OnCellEditUpperGrid(2, 2);
    EXPECT_TRUE(view->FeatureEditPending);
    const CString feature = m_doc->GetFeatureName(1, 1, TRUE, CString());
    ASSERT_FALSE(feature.IsEmpty());
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_EDIT);
    EXPECT_EQ(m_script.MessageTexts().back(),
              u"Before you edit the features, please select a value for the " + feature +
                  u" feature by clicking on the drop down arrow and then pushing the Enter key.");
    // Committing the value ends the choice; the forms typed by hand stay.
    const CString value = m_doc->GetFeatureValueName(1, 1, m_doc->GetTargetEntryField(1, 2, 3)[0], TRUE, CString());
    grid->SetCellValue(2, 2, value);
    view->OnCellChangedUpperGrid(2, 2);
    EXPECT_FALSE(view->FeatureEditPending);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 11), CString(u"&dayes"));
}

// A category of 25 entries or more is written row by row as the grid scrolls:
// the scroll buttons write the row they bring into view.
TEST_F(AdaptationViewTest, ALongCategoryIsWrittenAsTheGridScrolls)
{
    OpenWithCommand(0, u"English");
    for (int i = 0; i < 10; ++i) {
        const CString stem = u"zebra" + CString(static_cast<char16_t>(u'a' + i));
        ASSERT_GE(m_doc->AddTargetEntryWithFields(1, stem, u"striped animal", u"  ~!~", u"", u""), 0);
    }
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    CDataGrid* grid = view->ItemGrid.GetGrid();
    ASSERT_EQ(view->ItemCount, 30);
    EXPECT_EQ(grid->GetScrollRows(), 30);
    long cancel = 0;
    view->OnScrollButton46UpperGrid(&cancel);
    EXPECT_EQ(grid->GetScrollPosition(), 29);
    EXPECT_EQ(grid->GetCellValue(29, 0), CString(u"zebraj"));
    view->OnScrollButton43UpperGrid(&cancel);
    EXPECT_EQ(cancel, 1);
    // The walk's moves write the row they land on.
    view->OnNext();
    EXPECT_EQ(grid->GetCellValue(1, 0), m_doc->GetTargetEntryField(1, 1, 0));
}

// The row height is the person's: the item grid, one row high, shows its
// scroll bar for a category of a few stems as for a long one, and the bar
// reaches the last stem.
TEST_F(AdaptationViewTest, TheItemGridShowsItsScrollBarWhenRowsLieBelowTheBottom)
{
    GiveTheProjectRowsOf(m_folder.Path(), 30);
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ItemCount, 20);
    ExpectScrollBarAsRowsNeed(*view->ItemGrid.GetGrid(), true);
    Screenshot("item-grid-tall-rows");
    for (int i = 0; i < 10; ++i) {
        const CString stem = u"zebra" + CString(static_cast<char16_t>(u'a' + i));
        ASSERT_GE(m_doc->AddTargetEntryWithFields(1, stem, u"striped animal", u"  ~!~", u"", u""), 0);
    }
    view = OpenAdaptation(nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ItemCount, 30);
    const CString last = u"zebraj";
    ExpectScrollBarAsRowsNeed(*view->ItemGrid.GetGrid(), true, &last);
}

// The grids paint their own cells: in the forms step the form being edited
// is white on red, a form typed by hand lies on white; in the reference grid
// the item stands in red. A click on a listed verse opens its saved
// sentence with the item marked.
TEST_F(AdaptationViewTest, TheGridsMarkTheItemAndAClickOpensTheVerse)
{
    RegisterVerseWindows();
    V* view = OpenOnFamine(u"4,8,1,1^|", {u"It rained. Two famines came. Then rain."});
    ASSERT_NE(view, nullptr);
    const int famine = EntryIndex(1, u"famine");
    // The stems step: the entry's references, the stem in red.
    CDataGrid* lower = view->OccurrencesGrid.GetGrid();
    ASSERT_EQ(lower->GetRowCount(), 1);
    long drawn = 0;
    view->OnDrawCellLowerGrid(1, 0, 0, &drawn);
    EXPECT_EQ(drawn, 1);
    view->OccurrencesGrid.RedrawWindow();
    QApplication::processEvents();
    Screenshot("step1-reference-marked");

    CString marked;
    m_script.OnDialogOnce(CTLSentenceDlg::IDD, [&](CDialog& d) {
        auto& sentence = dynamic_cast<CTLSentenceDlg&>(d);
        EXPECT_EQ(sentence.Verse, 1);
        EXPECT_EQ(sentence.Book, 8);
        marked.Format(u"%d-%d", sentence.HighlightStart, sentence.HighlightEnd);
        d.EndDialog(IDCANCEL);
    });
    long cancel = 0;
    view->OnCellMouseDownLowerGrid(1, 0, 0, 0, &cancel);
    EXPECT_EQ(marked, CString(u"15-21"));

    // The forms step: the column of the form being edited is white on red.
    view->OnNextSecondary();
    view->OnNextSecondary();
    while (view->Cursor.itemIndex != famine)
        view->OnNext();
    ASSERT_EQ(view->Cursor.step, 2);
    view->OnDrawCellUpperGrid(1, famine, 3, &drawn);
    const CellPainting edited = ItemGridCellPainting(*m_doc, view->Cursor, 2, FALSE, FALSE, famine, 3);
    EXPECT_FALSE(edited.useBack);
    EXPECT_EQ(edited.back, RGB(255, 0, 0));
    EXPECT_EQ(edited.pieces.at(0).colour, RGB(255, 255, 255));
    // Headings and, in the stems mode, column 4 are the grid's own.
    EXPECT_FALSE(ItemGridCellPainting(*m_doc, view->Cursor, 2, FALSE, FALSE, -4, 3).drawn);
    EXPECT_FALSE(ItemGridCellPainting(*m_doc, view->Cursor, 1, FALSE, FALSE, famine, 4).drawn);
    view->ItemGrid.RedrawWindow();
    QApplication::processEvents();
    Screenshot("step3-forms-marked");
    CWindowOpeners::Unregister(OpenerWindow::SavedVerse);
}

// The last row that the reference grid's edge cuts is painted like the
// others, its word in red as far as it shows.
TEST_F(AdaptationViewTest, TheRowCutByTheReferenceGridsEdgeIsPaintedToo)
{
    V* view = OpenOnFamine(u"4,8,1,1^4,8,1,2^|", {u"A famine came.", u"The famine ended."});
    ASSERT_NE(view, nullptr);
    CDataGrid& lower = *view->OccurrencesGrid.GetGrid();
    ASSERT_EQ(lower.GetRowCount(), 2);
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(lower.GetCellRect(0, 0, 0, &l, &t, &r, &b));
    // Half of the second row in view.
    CRect place;
    view->OccurrencesGrid.GetWindowRect(&place);
    view->ScreenToClient(&place);
    const int shownHeight = static_cast<int>(b) + static_cast<int>(b - t) / 2 + (place.Height() - DataGridClient(lower)->height());
    view->OccurrencesGrid.MoveWindow(place.left, place.top, place.Width(), shownHeight, TRUE);
    view->OccurrencesGrid.RedrawWindow();
    QApplication::processEvents();
    ASSERT_FALSE(lower.GetCellRect(1, 0, 0, nullptr, nullptr, nullptr, nullptr));
    const QImage shown = DataGridClient(lower)->grab().toImage();
    int red = 0;
    for (int y = static_cast<int>(b) + 1; y < shown.height(); ++y)
        for (int x = static_cast<int>(l); x < std::min(static_cast<int>(r), shown.width()); ++x)
            red += shown.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 0);
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        view->OccurrencesGrid, CTestEnvironment::OutputFolder() + u"/adaptation/reference-cut-row.png"));
}

// A stem retyped so that it sorts earlier is filed anew: every row of the
// item grid between its new place and its old shows its new entry. Where the
// category shows citation forms the stem beneath it is asked for at once
// (the deep structure form prompt), and the walk does not stop at it again.
TEST_F(AdaptationViewTest, ARetypedStemIsFiledAnewAndTheWholeGridFollows)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 3; ++i)
        view->OnNext();
    ASSERT_EQ(view->Cursor.itemIndex, 3);
    const CString gloss = m_doc->GetTargetEntryField(1, 3, 1);
    TypeInto(*view, V::IDC_NAVIGATOR, u"aaaa");
    view->OnNext();
    ASSERT_EQ(EntryIndex(1, u"aaaa"), 0);
    CDataGrid& grid = *view->ItemGrid.GetGrid();
    EXPECT_EQ(grid.GetCellValue(0, 1), gloss);
    for (long row = 0; row <= 3; ++row)
        EXPECT_EQ(grid.GetCellValue(row, 1), m_doc->GetTargetEntryField(1, row, 1).Left(100)) << row;

    m_doc->ShowCitationForms = u"10000000";
    const int at = view->Cursor.itemIndex;
    const CString deep = m_doc->GetTargetEntryField(1, at, 9);
    CString caption, offered;
    m_script.OnDialogOnce<CNewWordDlg>(std::function<void(CNewWordDlg&)>([&](CNewWordDlg& p) {
        EXPECT_EQ(p.Mode, 68);
        p.GetWindowText(caption);
        offered = p.Text;
        TypeInto(p, IDC_NEW_WORD_ENTRY, u"zzdeep");
        CTestScript::Click(p, IDOK);
    }));
    view->Cursor.groupNumber = 0;
    view->LoadItemEdit();
    TypeInto(*view, V::IDC_NAVIGATOR, u"zzcite");
    view->OnNext();
    EXPECT_EQ(caption, CString(u"Edit the Deep Structure Form"));
    EXPECT_EQ(offered, deep);
    const int filed = EntryIndex(1, u"zzcite");
    ASSERT_GE(filed, 0);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, filed, 9), CString(u"zzdeep"));
    // The entry moved to the end; ">" went on to the entry after its old
    // place, not to its deep structure form.
    EXPECT_EQ(view->Cursor.groupNumber, 0);
    EXPECT_EQ(view->Cursor.itemIndex, at);
    EXPECT_EQ(grid.GetCellValue(filed, 1), m_doc->GetTargetEntryField(1, filed, 1).Left(100));
}

// Resting on a stem shows its gloss and comment in a pop-up beside the
// cell; moving within the cell keeps it, moving to another cell hides it.
TEST_F(AdaptationViewTest, AStemCellShowsItsInformationWhileTheMouseRestsOnIt)
{
    OpenWithCommand(0, u"English");
    m_doc->SetTargetEntryField(1, 0, 2, u"a town of Judah");
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    CDataGrid* grid = view->ItemGrid.GetGrid();
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid->GetCellRect(0, 0, 1, &l, &t, &r, &b));
    const long x = static_cast<long>(l) + 5, y = static_cast<long>(t) + 5;
    view->OnMouseMoveUpperGrid(0, 0, x, y);
    ASSERT_TRUE(view->EntryPopupShown);
    CString text;
    view->EntryPopup.GetText(text, 1200);
    EXPECT_EQ(text, u" Bethlehem\r\n Gloss: " + m_doc->GetTargetEntryField(1, 0, 1) + u"\r\n Comment: a town of Judah\r\n");
    Screenshot("popup-stem");
    view->OnMouseMoveUpperGrid(0, 0, x + 1, y);
    EXPECT_TRUE(view->EntryPopupShown);
    // The gloss cell has no pop-up.
    ASSERT_TRUE(grid->GetCellRect(0, 1, 1, &l, &t, &r, &b));
    view->OnMouseMoveUpperGrid(0, 0, static_cast<long>(l) + 5, y);
    EXPECT_FALSE(view->EntryPopupShown);
    EXPECT_FALSE(view->EntryPopup.IsWindowVisible());
}

// The letter list (shown with the navigation controls) jumps to the first
// entry of the category beginning with the letter or, when none does, with
// a later letter; the jump is saved like any move.
TEST_F(AdaptationViewTest, TheLetterListJumpsToTheFirstEntryOfALetter)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    view->GetDlgItem(V::IDC_LETTER)->ShowWindow(SW_SHOW);
    const int m = LetterAt(*view, u"m"), x = LetterAt(*view, u"x");
    ASSERT_GE(m, 0);
    ASSERT_GE(x, 0);
    CTestScript::Select(*view, V::IDC_LETTER, m);
    EXPECT_EQ(view->NavigatorText, CString(u"Mahlon"));
    EXPECT_EQ(m_doc->GetStringProperty(19), CString(u"0|1|0|0|0|9|"));
    // No noun begins with x or a later letter but y: "year".
    CTestScript::Select(*view, V::IDC_LETTER, x);
    EXPECT_EQ(view->NavigatorText, CString(u"year"));
}

// What is typed over an item is kept whichever way the walk leaves it: a
// jump by the category list or by the letter list commits it as ">" does. In
// the lexical rules step the walk then goes on to the chosen category's
// first rule without a word, and ">" goes on from there. A refused edit keeps
// the walk and the list where they were. Each edit is in the project opened
// again.
TEST_F(AdaptationViewTest, AJumpByTheListsKeepsWhatWasTypedOverTheItem)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    // The lists, as the setup option "Show Adaptation Navigation Controls" shows them.
    view->NavigationShown = TRUE;
    view->ArrangeControls();

    // Stems: a cleared stem is refused; "famine" retyped, then Verb chosen.
    for (int i = 0; i < 4; ++i)
        view->OnNext();
    ASSERT_EQ(view->NavigatorText, CString(u"famine"));
    m_script.AnswerMessageBox(IDOK);
    TypeInto(*view, V::IDC_NAVIGATOR, u"");
    CTestScript::Select(*view, V::IDC_CATEGORY, 1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"An entry cannot be left without its text.  Please "
                                                            u"type it, or type the old text back."});
    EXPECT_EQ(view->Cursor.category, 1);
    EXPECT_EQ(view->CategoryCombo.GetCurSel(), 0);
    TypeInto(*view, V::IDC_NAVIGATOR, u"hunger");
    CTestScript::Select(*view, V::IDC_CATEGORY, 1);
    EXPECT_EQ(view->Cursor.category, 2);
    EXPECT_EQ(Text(*view, V::IDC_STATUS), CString(u"Editing Verb stem #1 / 11"));

    // Lexical rules: "-s" of the plural retyped, then Verb chosen.
    view->OnNextSecondary();
    ASSERT_EQ(view->NavigatorText, CString(u"-s"));
    TypeInto(*view, V::IDC_NAVIGATOR, u"-z");
    CTestScript::Select(*view, V::IDC_CATEGORY, 1);
    EXPECT_EQ(view->Cursor.category, 2);
    const CString verbRule = Text(*view, V::IDC_STATUS);
    EXPECT_EQ(verbRule.Left(26), CString(u"Editing Verb lexical rule "));
    view->OnNext();
    EXPECT_NE(Text(*view, V::IDC_STATUS), verbRule);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u) << "nothing refused after the jump";

    // Lexical forms: the plural of the first noun retyped, then a letter chosen.
    view->OnNextSecondary();
    ASSERT_EQ(view->Cursor.step, 2);
    ASSERT_EQ(view->Cursor.category, 1);
    ASSERT_EQ(view->Cursor.itemIndex, 0);
    TypeInto(*view, V::IDC_NAVIGATOR, u"Bethlehemz");
    CTestScript::Select(*view, V::IDC_LETTER, LetterAt(*view, u"m"));
    EXPECT_NE(view->Cursor.itemIndex, 0);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);

    Reopen();
    EXPECT_GE(EntryIndex(1, u"hunger"), 0);
    EXPECT_EQ(EntryIndex(1, u"famine"), -1);
    EXPECT_EQ(AdaptationLexicalRow::Load(*m_doc, 1, u"Plural", 1).morpheme, CString(u"z"));
    EXPECT_EQ(m_doc->GetTargetEntryField(1, EntryIndex(1, u"Bethlehem"), 11), CString(u"&Bethlehemz"));
}

// A stem retyped as another entry's stem, whose homograph the person
// declines, is that entry: the edited entry goes, the concepts mapped to it
// map to the existing one, whose own fields stay, and ">" goes on to the
// entry that followed the edited one without asking again.
TEST_F(AdaptationViewTest, AStemRetypedAsAnExistingStemDeclinedAsAHomographBecomesThatEntry)
{
    OpenWithCommand(0, u"English");
    const int famine = EntryIndex(1, u"famine");
    const int bethlehem = EntryIndex(1, u"Bethlehem");
    ASSERT_EQ(bethlehem, 0);
    ASSERT_EQ(famine, 4);
    const CStringArray concepts = m_doc->SourceConceptMappings[1];
    const int count = m_doc->TargetLexicon.Get(1)->Count;
    const CString gloss = m_doc->GetTargetEntryField(1, bethlehem, 1);
    const CString features = m_doc->GetTargetEntryField(1, bethlehem, 3);
    const CString follower = m_doc->GetTargetEntryField(1, famine + 1, 0);
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 4; ++i)
        view->OnNext();
    ASSERT_EQ(view->NavigatorText, CString(u"famine"));
    const CString question = u"The noun 'Bethlehem' is already in the lexicon.  Are you entering a homograph that "
                             u"has a different set of forms or feature values?";
    m_script.AnswerMessageBox(question, IDNO);
    TypeInto(*view, V::IDC_NAVIGATOR, u"Bethlehem");
    view->OnNext();
    EXPECT_EQ(view->NavigatorText, follower);
    EXPECT_EQ(view->Cursor.itemIndex, famine);
    view->OnNext();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});

    Reopen();
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, count - 1);
    EXPECT_EQ(EntryIndex(1, u"famine"), -1);
    EXPECT_EQ(EntryIndex(1, u"Bethlehem"), bethlehem);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, bethlehem, 1), gloss);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, bethlehem, 3), features);
    // Each concept's list of entry positions (counted from 1): famine's
    // became Bethlehem's, the ones after famine moved up by one.
    ASSERT_EQ(m_doc->SourceConceptMappings[1].GetSize(), concepts.GetSize());
    int mappedToFamine = 0;
    for (int c = 0; c < concepts.GetSize(); ++c) {
        CString expected;
        for (const CString& item : SplitAt(concepts.GetAt(c), u",")) {
            if (item.IsEmpty())
                continue;
            int position = _ttoi(item);
            if (position == famine + 1) {
                position = bethlehem + 1;
                ++mappedToFamine;
            } else if (position > famine + 1) {
                --position;
            }
            CString number;
            number.Format(u"%d", position);
            expected += (expected.IsEmpty() ? CString() : CString(u",")) + number;
        }
        EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(c), expected) << c;
    }
    EXPECT_GT(mappedToFamine, 0);
}

// The item grid is one row high in the stems and the lexical forms steps:
// it shows the row of the entry the walk stands on after every move, and
// when the view is opened again on that entry.
TEST_F(AdaptationViewTest, TheItemGridShowsTheEntryTheWalkStandsOnAlsoWhenOpenedAgain)
{
    for (const bool forms : {false, true}) {
        SCOPED_TRACE(forms ? "lexical forms" : "stems");
        Reopen();
        m_doc->SetStringProperty(19, forms ? u"2|1|1|0|0|0|" : u"0|1|0|0|0|0|");
        V* view = OpenAdaptation(nullptr);
        ASSERT_NE(view, nullptr);
        CDataGrid* grid = view->ItemGrid.GetGrid();
        auto rowShown = [&] {
            return grid->GetCellRect(view->Cursor.itemIndex, 0, 1, nullptr, nullptr, nullptr, nullptr) == TRUE;
        };
        for (int i = 0; i < 12; ++i) {
            view->OnNext();
            EXPECT_TRUE(rowShown()) << view->Cursor.itemIndex;
        }
        ASSERT_EQ(view->Cursor.itemIndex, 12);
        view = OpenAdaptation(nullptr);
        ASSERT_NE(view, nullptr);
        grid = view->ItemGrid.GetGrid();
        QApplication::processEvents();
        EXPECT_EQ(view->Cursor.itemIndex, 12);
        EXPECT_TRUE(rowShown());
        EXPECT_EQ(grid->GetCellValue(12, 0), m_doc->GetTargetEntryField(1, 12, 0));
        Screenshot(forms ? "reopened-forms-row" : "reopened-stems-row");
    }
}

// Sort All Words from the view's Setup moves the entries: the walk stays on
// the word it stood on, in the grid and in the saved position, and what was
// typed over it is stored on that word by ">", no other word touched. A word
// that cannot be found again (it has no EntryID) sends the walk to the first
// word of the category, with a message, and what was typed is dropped.
TEST_F(AdaptationViewTest, AfterASortFromTheSetupTheWalkStandsOnTheSameWord)
{
    CLexiconWindowsRegistered lexicon;
    words_sorted::UseYearFirstAlphabet();
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 4; ++i)
        view->OnNext();
    ASSERT_EQ(view->NavigatorText, CString(u"famine"));
    const int unsorted = view->Cursor.itemIndex;
    TypeInto(*view, V::IDC_NAVIGATOR, u"hunger");
    CTestScript::Click(*view, V::IDC_SETUP);
    words_sorted::SortAllWordsFromSetup(*view->SetupDialog);
    ASSERT_EQ(m_doc->GetTargetEntryField(1, 0, 0), u"year");
    const int famine = EntryIndex(1, u"famine");
    ASSERT_NE(famine, unsorted);
    // The word that took famine's old place.
    const CString other = m_doc->GetTargetEntryField(1, unsorted, 0);
    EXPECT_EQ(view->Cursor.itemIndex, famine);
    EXPECT_EQ(view->ItemGrid.GetGrid()->GetCellValue(famine, 0), u"famine");
    EXPECT_EQ(view->ItemGrid.GetGrid()->GetCellValue(0, 0), u"year");
    EXPECT_EQ(Text(*view, V::IDC_NAVIGATOR), CString(u"hunger"));
    CString saved;
    saved.Format(u"0|1|0|0|0|%d|", famine);
    EXPECT_EQ(m_doc->GetStringProperty(19), saved);
    view->SendMessage(CLexiconSetupDlg::CloseMessage, 0, 0);
    EXPECT_TRUE(m_script.MessageTexts().empty());

    view->OnNext();
    EXPECT_EQ(EntryIndex(1, u"famine"), -1);
    EXPECT_GE(EntryIndex(1, u"hunger"), 0);
    EXPECT_GE(EntryIndex(1, other), 0);
    EXPECT_EQ(view->Cursor.itemIndex, famine + 1);

    // An entry without an EntryID, stood on and typed over, then sorted.
    view->OnNext();
    const int stoodOn = view->Cursor.itemIndex;
    const CString word = view->NavigatorText;
    m_doc->TargetLexicon.Get(1)->EntryID.SetAt(stoodOn, CString());
    view->OnPrevious();
    view->OnNext();
    ASSERT_EQ(view->Cursor.itemIndex, stoodOn);
    TypeInto(*view, V::IDC_NAVIGATOR, u"lost");
    const CString moved = u"The words have been sorted, and the word being adapted could not be found again.  The "
                          u"adaptation goes on from the first word of this category.";
    m_script.AnswerMessageBox(moved, IDOK);
    CTestScript::Click(*view, V::IDC_SETUP);
    words_sorted::SortAllWordsFromSetup(*view->SetupDialog);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{moved});
    EXPECT_EQ(view->Cursor.itemIndex, 0);
    EXPECT_EQ(Text(*view, V::IDC_NAVIGATOR), CString(u"year"));
    EXPECT_EQ(m_doc->GetStringProperty(19), CString(u"0|1|0|0|0|0|"));
    view->SendMessage(CLexiconSetupDlg::CloseMessage, 0, 0);
    view->OnNext();
    EXPECT_EQ(EntryIndex(1, u"lost"), -1);
    EXPECT_GE(EntryIndex(1, word), 0);
    EXPECT_GE(EntryIndex(1, u"year"), 0);
}

// In the lexical forms step too the walk stays on its entry's form.
TEST_F(AdaptationViewTest, AfterASortTheFormsStepStandsOnTheSameEntry)
{
    CLexiconWindowsRegistered lexicon;
    words_sorted::UseYearFirstAlphabet();
    OpenWithCommand(0, u"English");
    const int famine = EntryIndex(1, u"famine");
    ASSERT_GT(famine, 0);
    CString status;
    status.Format(u"2|1|1|0|0|%d|", famine);
    m_doc->SetStringProperty(19, status);
    V* view = OpenAdaptation(nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Cursor.itemIndex, famine);
    const CString form = view->NavigatorText;
    CTestScript::Click(*view, V::IDC_SETUP);
    words_sorted::SortAllWordsFromSetup(*view->SetupDialog);
    view->SendMessage(CLexiconSetupDlg::CloseMessage, 0, 0);
    const int sorted = EntryIndex(1, u"famine");
    ASSERT_NE(sorted, famine);
    EXPECT_EQ(view->Cursor.itemIndex, sorted);
    EXPECT_EQ(view->Cursor.groupNumber, 1);
    EXPECT_EQ(view->NavigatorText, form);
    EXPECT_EQ(view->ItemGrid.GetGrid()->GetCellValue(sorted, 0), u"famine");
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// What is typed over a stem outlives every refill of the grid or the boxes
// that leaves the walk where it is: closing the setup dialog (a setting
// changed or not, after "Apply" too), the feature-values editor and the form
// rules browser, the "Show Tags" box and the mode buttons. It stays in the
// box, uncommitted, and ">" stores it: the project opened again has the last
// stem typed.
TEST_F(AdaptationViewTest, WhatWasTypedOutlivesARefillThatDoesNotMoveTheWalk)
{
    RegisterLexicalRulesTool();
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 4; ++i)
        view->OnNext();
    ASSERT_EQ(view->NavigatorText, CString(u"famine"));
    for (int id : {V::IDC_STEMS_MODE, V::IDC_FORMS_MODE, V::IDC_FEATURES_MODE, V::IDC_SHOW_TAGS, V::IDC_EDIT})
        view->GetDlgItem(id)->ShowWindow(SW_SHOW);
    const struct {
        const char* refill;
        std::function<void()> run;
    } refills[] = {
        {"setup closed", [&] {
             CTestScript::Click(*view, V::IDC_SETUP);
             view->SendMessage(CLexiconSetupDlg::CloseMessage, 0, 0);
         }},
        {"setup closed after a change", [&] {
             CTestScript::Click(*view, V::IDC_SETUP);
             view->SetupDialog->TargetChanged = TRUE;
             view->SendMessage(CLexiconSetupDlg::CloseMessage, 0, 0);
         }},
        {"setup applied after a change", [&] {
             CTestScript::Click(*view, V::IDC_SETUP);
             view->SetupDialog->TargetChanged = TRUE;
             view->SendMessage(WM_USER + 44, 0, 0);
             view->SendMessage(CLexiconSetupDlg::CloseMessage, 0, 0);
         }},
        {"feature values closed with OK", [&] { view->SendMessage(V::FeatureValuesClosedMessage, 1, 0); }},
        {"form rules closed after a change", [&] {
             CTestScript::Click(*view, V::IDC_EDIT);
             ASSERT_TRUE(view->GrammarBrowser && view->GrammarBrowser->Window());
             dynamic_cast<CLexicalRulesDlg&>(*view->GrammarBrowser->Window()).m_bLexiconChanged = TRUE;
             view->SendMessage(V::LexicalRulesClosedMessage, 1, 0);
         }},
        {"show tags", [&] { CTestScript::Click(*view, V::IDC_SHOW_TAGS); }},
        {"stems mode", [&] { CTestScript::Click(*view, V::IDC_STEMS_MODE); }},
        {"features mode", [&] { CTestScript::Click(*view, V::IDC_FEATURES_MODE); }},
        {"forms mode", [&] { CTestScript::Click(*view, V::IDC_FORMS_MODE); }},
    };
    CString typed = u"hunger";
    for (const auto& r : refills) {
        typed += u"a";
        TypeInto(*view, V::IDC_NAVIGATOR, typed);
        r.run();
        EXPECT_EQ(Text(*view, V::IDC_NAVIGATOR), typed) << r.refill;
        EXPECT_EQ(view->Cursor.itemIndex, EntryIndex(1, u"famine")) << r.refill;
    }
    EXPECT_TRUE(m_script.MessageTexts().empty());
    view->OnNext();
    Reopen();
    EXPECT_GE(EntryIndex(1, typed), 0);
    EXPECT_EQ(EntryIndex(1, u"famine"), -1);
    CWindowOpeners::Unregister(OpenerWindow::LexicalRules);
}

// A word a transfer rule inserts is walked under its label and, retyped,
// reaches the rule that inserts it.
TEST_F(AdaptationViewTest, AnInsertedWordRetypedReachesTheRuleThatInsertsIt)
{
    OpenWithCommand(0, u"English");
    ASSERT_TRUE(m_doc->OpenDatabase(u"English") && m_doc->OpenTableRecordset(u"Rules_Transfer"));
    {
        CDaoRecordset& rs = *m_doc->CurrentRecordset;
        rs.AddNew();
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(0)));
        rs.SetFieldValue(u"GroupName", CString(u"Questions"));
        rs.SetFieldValue(u"UserDefinedInsertions", CString(u"1Question~!~x~!~ka"));
        rs.SetFieldValue(u"OutputStructures", CString(u"^~|ka~|"));
        rs.Update();
    }
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 3; ++i)
        view->OnNextSecondary();
    EXPECT_EQ(Text(*view, V::IDC_STEP_NAME), CString(u"4. Editing Words inserted by Transfer Grammar"));
    EXPECT_EQ(Text(*view, V::IDC_STATUS), CString(u"Editing Question entry #1 / 1"));
    ASSERT_EQ(view->NavigatorText, CString(u"ka"));
    Screenshot("step4-inserted-words");
    // An emptied or blank word is refused and the walk stays on it.
    const CString refused = u"An inserted word cannot be left without its text.  Please type it, or type the old "
                            u"text back.";
    for (const char16_t* typed : {u"", u"  "}) {
        m_script.AnswerMessageBox(IDOK);
        TypeInto(*view, V::IDC_NAVIGATOR, typed);
        view->OnNext();
        EXPECT_EQ(Text(*view, V::IDC_STEP_NAME), CString(u"4. Editing Words inserted by Transfer Grammar"));
        EXPECT_EQ(m_doc->GetUserDefinedInsertions(u"Question"), CString(u"ka"));
        EXPECT_EQ(m_doc->TargetLexicon.UserDefinedCategoryList.GetAt(0), CString(u"ka"));
    }
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{refused, refused}));
    TypeInto(*view, V::IDC_NAVIGATOR, u"ke");
    view->OnNext();
    EXPECT_EQ(Text(*view, V::IDC_STEP_NAME), CString(u"5. Editing Spellout Rules"));
    EXPECT_EQ(m_doc->GetUserDefinedInsertions(u"Question"), CString(u"ke"));
    // Back into the step: the word as retyped.
    view->OnPreviousSecondary();
    EXPECT_EQ(view->NavigatorText, CString(u"ke"));
}


// A press of the left button in the middle of the walk's box, as the mouse
// gives it.
void ClickInto(CWnd& box)
{
    auto* edit = qobject_cast<QTextEdit*>(box.GetWidget());
    ASSERT_NE(edit, nullptr);
    QWidget* viewport = edit->viewport();
    const QPointF at(viewport->width() - 5, viewport->height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    }
}

// After the Setup dialog (and the other dialogs of the walk) closes, the keys
// go to the walk's box, and ">" commits what was typed there; the item grid
// opens no cell edit on a row the walk does not stand on.
TEST_F(AdaptationViewTest, AfterADialogOfTheWalkClosesTheKeysGoToTheWalksBox)
{
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 4; ++i)
        view->OnNext();
    ASSERT_EQ(view->NavigatorText, CString(u"famine"));
    CDataGrid* grid = view->ItemGrid.GetGrid();
    const long top = grid->GetFirstVisibleRow(2);
    const CString firstRow = grid->GetCellValue(0, 0);

    CTestScript::Click(*view, V::IDC_SETUP);
    ASSERT_TRUE(view->SetupDialog->GetSafeHwnd());
    CTestScript::Click(*view->SetupDialog, IDCANCEL);
    QApplication::processEvents();
    ASSERT_FALSE(view->SetupDialog->GetSafeHwnd());
    ClickInto(view->NavigatorBox);
    TypingInBoxes::Type(*m_frame, "q");
    EXPECT_EQ(Text(*view, V::IDC_NAVIGATOR), CString(u"famineq"));
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->GetCellValue(0, 0), firstRow);
    EXPECT_EQ(grid->GetFirstVisibleRow(2), top);
    CTestScript::Click(*view, V::IDC_NEXT);
    EXPECT_GE(EntryIndex(1, u"famineq"), 0) << "committed at \">\"";
    EXPECT_EQ(EntryIndex(1, u"famine"), -1);

    // The browser of Display Grammar, closed: the keys go to the box again.
    RegisterLexicalRulesTool();
    m_script.OnDialogOnce<CLexicalRulesDlg>(
        std::function<void(CLexicalRulesDlg&)>([](CLexicalRulesDlg& d) { d.EndDialog(IDCANCEL); }));
    view->NavigationShown = TRUE;
    view->ArrangeControls();
    view->OnNextSecondary();
    CTestScript::Click(*view, V::IDC_DISPLAY_GRAMMAR);
    const CString item = Text(*view, V::IDC_NAVIGATOR);
    TypingInBoxes::Type(*m_frame, "q");
    EXPECT_EQ(Text(*view, V::IDC_NAVIGATOR).GetLength(), item.GetLength() + 1);

    // A key on the item grid: no entry opens on another row than the walk's.
    view->OnNextSecondary();
    ASSERT_EQ(view->Cursor.step, 2);
    while (view->Cursor.itemIndex < 3)
        view->OnNext();
    const int walked = view->Cursor.itemIndex;
    for (const auto& [row, opens] : {std::pair<long, bool>{walked + 1, false}, {walked, true}}) {
        SCOPED_TRACE(row);
        view->ItemGrid.SetFocus();
        grid->SetCurrentRow(row);
        grid->SetCurrentColumn(1);
        TypingInBoxes::Type(*m_frame, "q");
        EXPECT_EQ(grid->IsEditing(), opens);
        CGridDriver(view->ItemGrid).Key(Qt::Key_Escape);
    }
    EXPECT_EQ(view->Cursor.itemIndex, walked);
}

// "Display Grammar" opens the grammar browser over the view: the lexical
// rules of the category in the lexical rules step, the whole grammar in the
// others. "Setup" opens the setup dialog in its adaptation mode; closing it
// with the navigation controls chosen shows the category list.
TEST_F(AdaptationViewTest, TheGrammarBrowserAndTheSetupDialogOpenFromTheView)
{
    RegisterLexicalRulesTool();
    V* view = OpenAdaptation();
    ASSERT_NE(view, nullptr);
    std::vector<std::pair<int, int>> opened;
    m_script.OnDialog<CLexicalRulesDlg>(std::function<void(CLexicalRulesDlg&)>([&](CLexicalRulesDlg& d) {
        opened.emplace_back(d.m_nMode, d.m_nCategory);
        d.EndDialog(IDCANCEL);
    }));
    view->OnNextSecondary();
    ASSERT_TRUE(view->GetDlgItem(V::IDC_DISPLAY_GRAMMAR)->IsWindowVisible());
    CTestScript::Click(*view, V::IDC_DISPLAY_GRAMMAR);

    CTestScript::Click(*view, V::IDC_SETUP);
    ASSERT_TRUE(view->SetupDialog->GetSafeHwnd());
    EXPECT_TRUE(view->SetupDialog->Adaptation);
    view->SetupDialog->AdaptationNavigation = TRUE;
    view->SendMessage(CLexiconSetupDlg::CloseMessage, 0, 0);
    EXPECT_FALSE(view->SetupDialog->GetSafeHwnd());
    EXPECT_EQ(m_doc->CurrentHelpTopic, 15);
    EXPECT_TRUE(view->GetDlgItem(V::IDC_CATEGORY_LABEL)->IsWindowVisible());
    EXPECT_TRUE(view->GetDlgItem(V::IDC_CATEGORY)->IsWindowVisible());

    // The spellout step has no use for the category list.
    NextUntilStep(*view, 4);
    EXPECT_FALSE(view->GetDlgItem(V::IDC_CATEGORY)->IsWindowVisible());
    CTestScript::Click(*view, V::IDC_DISPLAY_GRAMMAR);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, 1}, {6, 0}}));

    // The hidden "Edit" of the forms mode opens the browser beside the view
    // on the category's form rules; its closing message ends it.
    view->OnNextSecondary();
    view->OnPreviousSecondary();
    for (int i = 0; i < 3; ++i)
        view->OnPreviousSecondary();
    ASSERT_EQ(view->Cursor.step, 0);
    view->GetDlgItem(V::IDC_EDIT)->ShowWindow(SW_SHOW);
    // The particles have no lexical forms: nothing to open.
    ASSERT_EQ(view->Cursor.category, 8);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_EDIT);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Before you can enter any form rules, you must first add at "
                                                      u"least one new form for this syntactic category."));
    CTestScript::Select(*view, V::IDC_CATEGORY, 0);
    ASSERT_EQ(view->Cursor.category, 1);
    CTestScript::Click(*view, V::IDC_EDIT);
    ASSERT_TRUE(view->GrammarBrowser && view->GrammarBrowser->Window());
    auto* browser = dynamic_cast<CLexicalRulesDlg*>(view->GrammarBrowser->Window());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->m_nMode, 1);
    EXPECT_EQ(browser->m_nCategory, view->Cursor.category);
    view->SendMessage(V::LexicalRulesClosedMessage, 1, 0);
    EXPECT_EQ(view->GrammarBrowser->Window()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 17);
    CWindowOpeners::Unregister(OpenerWindow::LexicalRules);
}

// A rule's references narrowed to the piece the walk stands on: layers by
// "|", rows by "@", columns by "#"; a short text gives nothing.
TEST(AdaptationReferences, ARuleReferenceTextIsNarrowedToItsPiece)
{
    const CString table = u"a^|b^@c^#d^|e^";
    const struct {
        int layer, row, column;
        const char16_t* narrowed;
    } cases[] = {
        {0, 0, 0, u"a^"},
        {1, 0, 0, u"b^"},
        {1, 1, 0, u"c^"},
        {1, 1, 1, u"d^"},
        {2, 0, 0, u"e^"},
        {3, 0, 0, u""},
        {1, 2, 0, u""},
    };
    for (const auto& c : cases) {
        CString text = NarrowRuleReferences(table, u"|", c.layer);
        text = NarrowRuleReferences(text, u"@", c.row);
        text = NarrowRuleReferences(text, u"#", c.column);
        EXPECT_EQ(text, CString(c.narrowed)) << c.layer << c.row << c.column;
    }
    // A form's field: the stem's is field 0; a short text keeps its last.
    EXPECT_EQ(EntryTextField(u"s|f1|f2|", 2), CString(u"f2"));
    EXPECT_EQ(EntryTextField(u"s|f1|f2|", 3), CString(u"f2"));
    EXPECT_EQ(EntryTextField(u"s", 1), CString());
    // A related-language text is a copied stem record: its forms follow the deep form.
    EXPECT_EQ(RelatedLanguageForm(u"s|d|f1|f2|", 1), CString(u"f1"));
    EXPECT_EQ(RelatedLanguageForm(u"s|d|f1|f2|", 3), CString(u"f2"));
    EXPECT_EQ(RelatedLanguageForm(u"s|d|", 1), CString());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
