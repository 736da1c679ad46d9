// The structure search dialog on the demo project as a person uses it: the
// pattern buttons and clicks in the structure grid, the word line's popup,
// Import Verse, the input editor, the trigger concept list, and the search
// over Ruth 1:1-5 with Start, Continue and Cancel Search.
#include <algorithm>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>

#include "docshared/MultipleTextsDlg.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/StartEndVerseDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/tools/Search/SearchFixtures.h"
#include "tools/Search/SearchForStructuresDlg.h"
#include "tools/Search/SearchPassages.h"
#include "tools/Search/SearchWindows.h"

namespace {
namespace ZARN_UNITY_ID {

using Dlg = CSearchForStructuresDlg;

// Opens the demo project for each test and runs the real dialog inside InDialog. The dialog is
// modal, so whatever a click will bring up (a message box, a picker, another dialog) has to be
// scripted before that click; afterwards it is too late to answer.
class StructureSearchEditingTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        // InDialog opens the window through CWindowOpeners, so its opener must be registered
        // first.
        RegisterSearchWindows();
    }
    void TearDown() override
    {
        // The registration is not held by the fixture object, so it is taken back here, before the
        // base class tears down the document and frame.
        CWindowOpeners::Unregister(OpenerWindow::SearchForStructures);
        MainViewTest::TearDown();
    }
    // The reference dialog of Import Verse answered with Ruth 1:2.
    void AnswerRuth1v2()
    {
        // This only stores the answer; the fields are filled in when the dialog opens, during a
        // later click.
        m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& r) {
            r.Book = 8;
            r.Chapter = 1;
            r.Verse = 2;
            r.EndDialog(IDOK);
        });
    }
    // The modal dialog as the target text editor opens it; `act` works in it.
    void InDialog(int category, const std::function<void(Dlg&)>& act)
    {
        // Shows that the dialog really opened; otherwise the checks inside `act` could be skipped
        // without a failure.
        bool ran = false;
        m_script.OnDialogOnce<Dlg>([&](Dlg& d) {
            ran = true;
            // A failed ASSERT in `act` returns from that function alone, so the Cancel click still
            // follows and the modal loop ends.
            act(d);
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        // The category searched for decides what the structure must contain: with 1, Start Search
        // insists on a noun.
        in.category = category;
        in.mode = 3;
        // The demo project names no Word documents for its books.
        m_script.AnswerMessageBox(u"No document has been selected for this book.", IDOK);
        OpenerResults out;
        // Returns only after the Cancel click in the script above, so the local variables captured
        // by reference are still alive while the dialog runs.
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::SearchForStructures, in, out, nullptr), IDCANCEL);
        EXPECT_TRUE(ran);
    }
    int Noun(const CString& name)
    {
        // The index counts from 0. The word picker's result and the trigger list count from 1,
        // hence the "+ 1" where it is handed to them. A missing noun is reported here, but the
        // negative index is still returned.
        const int index = search_tests::ConceptIndex(*m_doc, 1, name);
        EXPECT_GE(index, 0) << name.ToUtf8();
        return index;
    }
    // The mouse rests on one half of a token's word line, then clicks it.
    static void ClickToken(Dlg& d, int token, bool leftHalf = true)
    {
        float l = 0, t = 0, r = 0, b = 0;
        d.StructureGrid.GetCells().GetItem(0, token).GetRect(0, &l, &t, &r, &b);
        const long x = static_cast<long>(leftHalf ? l + 2 : r - 2);
        // The driver's click names a cell and not a point, so the half has to be told by this
        // mouse move first. A left half means before the token, a right half after it.
        d.OnMouseMoveGrid1325(0, 0, x, static_cast<long>(b) - 2);
        CGridDriver(d.StructureGrid).Click(0, token);
    }
    static CString Tokens(const Dlg& d)
    {
        CString text;
        // A blank follows each token, the last one too, which is why the expected strings end in
        // "}/ ".
        for (int i = 0; i < d.Pattern.TokenCount; ++i)
            text += d.Pattern.PatternWords.GetAt(i) + u"/" + d.Pattern.PatternLabels.GetAt(i) + u" ";
        return text;
    }
    static CString Text(CWnd& d, int id)
    {
        CString text;
        // The id must belong to a control of the window, as the pointer is used without a check.
        d.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    static bool Pushed(Dlg& d, int id) { return (static_cast<CButton*>(d.GetDlgItem(id))->GetState() & BST_PUSHED) != 0; }
    static CString PanelText(CRichEdit3Ctrl& panel)
    {
        CString text;
        panel.GetWindowText(text);
        return text;
    }
    // "{ ( noun ) }" built with the buttons: the search structure of most tests.
    void BuildNounPhrase(Dlg& d, int noun)
    {
        // From a fresh "{ }", the first click puts "(" before the "}" at 1, and the second puts
        // ")" before the "}" that has moved to 2. With the ")" at 2 selected, the noun goes in
        // before it and ends up as token 2. A dialog whose structure was already changed would
        // give another result.
        CTestScript::Click(d, Dlg::IDC_OBJECT_PHRASE);
        ClickToken(d, 1);
        ClickToken(d, 2);
        d.Pattern.SelectedToken = 2;
        d.InsertStructureWord(1, noun);
    }
};

// One structure is carried through all the buttons. Each step starts from the tokens the step
// before it left, so the token numbers in the clicks hold only in this order.
TEST_F(StructureSearchEditingTest, PatternButtonsAreModesThatGridClicksCarryOut)
{
    const int elimelech = Noun(u"Elimelech"), woman = Noun(u"woman");
    InDialog(1, [&](Dlg& d) {
        // Object Phrase: "(" before the token clicked on its left half, then ")".
        CTestScript::Click(d, Dlg::IDC_OBJECT_PHRASE);
        EXPECT_TRUE(Pushed(d, Dlg::IDC_OBJECT_PHRASE));
        ClickToken(d, 1);
        EXPECT_EQ(Tokens(d), u"{/c- (/n- }/ ");
        ClickToken(d, 1, false);  // the right half: after the "("
        EXPECT_EQ(Tokens(d), u"{/c- (/n- )/ }/ ");
        // After a complete pair the mode is back at the opening bracket, ready for another phrase.
        EXPECT_EQ(d.Pattern.EditMode, CStructurePattern::ObjectPhraseOpen);

        // Insert Word between the brackets: the picker's concept, sense letter first.
        CScriptedOpener words(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
            w.Out.category = 1;
            // Insert Word calls the picker with mode 0 and Add Word with mode 4, so this one
            // script answers Elimelech to the first and woman to the second.
            w.Out.index = (w.In.mode == 0 ? elimelech : woman) + 1;
            return IDOK;
        });
        CTestScript::Click(d, Dlg::IDC_INSERT_WORD);
        // Pressing a mode button releases the one pressed before it.
        EXPECT_FALSE(Pushed(d, Dlg::IDC_OBJECT_PHRASE));
        ClickToken(d, 1, false);
        EXPECT_EQ(Tokens(d), u"{/c- (/n- AElimelech/N- )/ }/ ");
        EXPECT_EQ(words.Calls.back().mode, 0);

        // Add Word adds the category's concept as an alternative and takes it
        // out again; the only concept of a word stays.
        CTestScript::Click(d, Dlg::IDC_ADD_WORD);
        ClickToken(d, 2);
        EXPECT_EQ(words.Calls.back().mode, 4);
        EXPECT_EQ(words.Calls.back().category, 1);
        EXPECT_EQ(d.Pattern.PatternWords.GetAt(2), u"AElimelech,Awoman");
        // The script answers woman again, and a concept the token already lists is taken out.
        ClickToken(d, 2);
        EXPECT_EQ(d.Pattern.PatternWords.GetAt(2), u"AElimelech");

        // Not Present on "(" marks the phrase through its ")"; again, unmarks it.
        CTestScript::Click(d, Dlg::IDC_NOT_PRESENT);
        ClickToken(d, 1);
        EXPECT_EQ(Tokens(d), u"{/c- *(/n- *AElimelech/N- *)/ }/ ");
        ClickToken(d, 1);
        EXPECT_EQ(Tokens(d), u"{/c- (/n- AElimelech/N- )/ }/ ");

        // Features: the word picker's mode for a word and the label's features.
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& f) {
            EXPECT_EQ(f.Mode, 28);
            EXPECT_EQ(f.Category, 1);
            // The feature text is put after the category part of the label, so "N-" becomes
            // "N-A,".
            f.FeatureText = u"A,";
            f.EndDialog(IDOK);
        });
        CTestScript::Click(d, Dlg::IDC_FEATURES);
        ClickToken(d, 2);
        EXPECT_EQ(d.Pattern.PatternLabels.GetAt(2), u"N-A,");

        // Nominal indices: nouns only.
        CTestScript::Click(d, Dlg::IDC_NOMINAL_INDICES);
        const CString nounsOnly = u"You can only set indices for Nouns.  Please click on a Noun in the input structure.";
        m_script.AnswerMessageBox(nounsOnly, IDOK);
        // Token 1 is the "(", so the click is refused. The mode stays on, and the next click can
        // go straight to the noun without pressing the button again.
        ClickToken(d, 1);
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
            EXPECT_EQ(p.Mode, CSelectSyntacticCategoryDlg::IndexMode);
            p.Result = 2;
            p.EndDialog(IDOK);
        });
        ClickToken(d, 2);
        EXPECT_EQ(d.Pattern.NominalIndices[2], 2);
        EXPECT_EQ(d.Pattern.BuildNominalIndexText(), u"2");

        // Move takes the phrase's "(" out; the first token is no place to put
        // it back; before the noun it is.
        CTestScript::Click(d, Dlg::IDC_MOVE);
        // Without the "(" the noun slides from 2 to 1, which is why the click that puts the
        // bracket back goes to token 1.
        ClickToken(d, 1);
        EXPECT_EQ(Text(d, Dlg::IDC_MOVE), u"Insert");
        m_script.AnswerMessageBox(
            u"Please select the constituent inside this clause before which you want to reinsert this constituent.",
            IDOK);
        ClickToken(d, 0);
        // The refused click on the "{" lost nothing: the bracket is still held outside the
        // structure.
        EXPECT_EQ(Tokens(d), u"{/c- AElimelech/N-A, )/ }/ ");
        ClickToken(d, 1);
        EXPECT_EQ(Tokens(d), u"{/c- (/n- AElimelech/N-A, )/ }/ ");
        EXPECT_EQ(Text(d, Dlg::IDC_MOVE), u"Move");
        // The index went with its noun.
        EXPECT_EQ(d.Pattern.NominalIndices[2], 2);

        // Main Proposition appends a clause and leaves the pressed button.
        CTestScript::Click(d, Dlg::IDC_MAIN_PROPOSITION);
        // Five tokens plus the new "{" and "}" make seven.
        EXPECT_EQ(d.Pattern.TokenCount, 7);
        EXPECT_TRUE(Pushed(d, Dlg::IDC_MOVE));
        // The mark is there for the picture; no expectation below reads it. The pattern's state
        // reaches the grid with the redisplay.
        d.SetTokenMark(2, 2);
        d.RedisplayStructure();
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/StructureSearchTarget.png")));

        // Delete: the button's mode, and the grid's Delete key on the selection.
        CTestScript::Click(d, Dlg::IDC_DELETE);
        // Token 6 is the "}" of the appended clause. Deleting it selects the new last token, the
        // "{" at 5, so the Delete key then removes the rest of that clause.
        ClickToken(d, 6);
        EXPECT_EQ(d.Pattern.TokenCount, 6);
        EXPECT_EQ(d.Pattern.SelectedToken, 5);
        CGridDriver(d.StructureGrid).Key(Qt::Key_Delete);
        EXPECT_EQ(Tokens(d), u"{/c- (/n- AElimelech/N-A, )/ }/ ");
    });
}

TEST_F(StructureSearchEditingTest, TheWordLinePopupNamesEachAlternativeAndItsEntry)
{
    InDialog(1, [&](Dlg& d) {
        const CString line = d.GetWordInfoText(u"AElimelech", 1);
        // The 26 characters are the tagged name, the sense letter and the three blanks. The
        // meaning that follows comes from the project's data and is not compared.
        EXPECT_EQ(line.Left(26), u" <GKO>Elimelech<> - A -   ") << line.ToUtf8();
        EXPECT_EQ(line.Right(2), u"<>");
        EXPECT_EQ(line.Find(u"???"), -1) << line.ToUtf8();
        // The first letter is the sense and the rest the name. A hyphen after the sense letter
        // leaves out the tag around the name, as in "A-nosuch". One any-word alternative empties
        // the whole text, even beside a known concept.
        const struct {
            const char16_t* word;
            const char16_t* text;
        } cases[] = {
            {u".", u""},                      // any word: no popup
            {u"*AElimelech,.", u""},          // an any-word alternative
            {u"Bnosuchthing", u" <GKO>nosuchthing<> - B -   ??? <GKT><>"},
            {u"A-nosuch", u" nosuch - A -   ??? <GKT><>"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(d.GetWordInfoText(c.word, 1), CString(c.text)) << CString(c.word).ToUtf8();
        // The "*" does not show, and the alternatives are joined by line breaks, with none after
        // the last.
        EXPECT_EQ(d.GetWordInfoText(u"*AElimelech,Bnosuchthing", 1),
            line + u"\r\n <GKO>nosuchthing<> - B -   ??? <GKT><>");

        // Resting on the word line shows the lines without their tags.
        d.Pattern.SelectedToken = 1;
        d.Pattern.InsertStructureWord(u"AElimelech,Bnosuchthing", 1);
        // The word was put into the pattern directly, so the grid has to be redrawn before its
        // cell is measured and hovered.
        d.RedisplayStructure();
        float l = 0, t = 0, r = 0, b = 0;
        d.StructureGrid.GetCells().GetItem(0, 1).GetRect(0, &l, &t, &r, &b);
        // Two units below the cell's top is still the word line; the label line starts
        // WordLineHeight further down.
        d.OnMouseMoveGrid1325(0, 0, static_cast<long>(l) + 3, static_cast<long>(t) + 2);
        ASSERT_TRUE(d.PopupShown);
        const CString shown = PanelText(d.PopupEdit);
        EXPECT_EQ(shown.Find(u"<GK"), -1) << shown.ToUtf8();
        EXPECT_NE(shown.Find(u"Elimelech - A -"), -1) << shown.ToUtf8();
        EXPECT_NE(shown.Find(u"???"), -1);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/StructureWordPopup.png")));
        // The label line of the same cell replaces it.
        d.Pattern.PatternLabels.SetAt(1, u"N-A");
        // The cell and the horizontal position are the same as before, so the height alone makes
        // the popup change from the word to the label.
        d.OnMouseMoveGrid1325(0, 0, static_cast<long>(l) + 3, static_cast<long>(t) + d.WordLineHeight + 2);
        EXPECT_TRUE(d.PopupShown);
        EXPECT_NE(PanelText(d.PopupEdit), shown);
        // The mouse leaves the grid for the dialog: the popup goes.
        QMouseEvent move(QEvent::MouseMove, QPointF(700, 240), QPointF(700, 240), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        // The event goes to the dialog's own widget and not to the grid. It is handled before
        // sendEvent returns, so the popup can be checked at once.
        QApplication::sendEvent(d.GetWidget(), &move);
        EXPECT_FALSE(d.PopupShown);
        EXPECT_FALSE(d.PopupEdit.IsWindowVisible());
        EXPECT_EQ(d.HoveredToken, -1);
    });
}

TEST_F(StructureSearchEditingTest, ImportVerseAndTheInputEditorReplaceTheStructure)
{
    // The readable category becomes its one-letter code, and each feature gets a comma. In
    // "N-1A.S" the "." ends the reading, so the "S" behind it is dropped. A name that is not a
    // category, or is spelled in another case, gives an empty label.
    const struct {
        const char16_t* readable;
        const char16_t* label;
    } cases[] = {
        {u"N-1A1S", u"N-1,A,1,S,"},
        {u"N-1A.S", u"N-1,A,"},  // stops at the first open position
        {u"AdjP-AB", u"j-A,B,"},
        {u"C-", u"c-"},
        {u"period", u""},
        {u"adj-AB", u""},  // case counts
    };
    // The document's arrays hold the stored form, whose "C" is a conjunction.
    EXPECT_EQ(Dlg::StoredVerseLabel(*m_doc, u"C-1A"), u"C-1,A,");
    // The case of the letter tells the two apart here: "c" is the clause and "C" the conjunction.
    // The "p" after the "." is dropped as in the readable form.
    EXPECT_EQ(Dlg::StoredVerseLabel(*m_doc, u"c-ID.p"), u"c-I,D,");
    // The word category "Adj" gives "A", while the phrase "AdjP" gives "j".
    EXPECT_EQ(Dlg::StoredVerseLabel(*m_doc, u"Adj-AB"), u"A-A,B,");
    for (const auto& c : cases)
        EXPECT_EQ(Dlg::ConvertVerseLabel(c.readable), CString(c.label)) << CString(c.readable).ToUtf8();

    InDialog(1, [&](Dlg& d) {
        // The document's verse is kept (its sentence end too).
        m_doc->TranslationSourceWords.SetAt(0, u"kept");
        // Word 0 of the document now holds a marker. If the import read Ruth 1:2 into the
        // document's own arrays and left it there, the marker would be gone.
        AnswerRuth1v2();
        CTestScript::Click(d, Dlg::IDC_OBJECT_PHRASE);
        CTestScript::Click(d, Dlg::IDC_IMPORT_VERSE);
        EXPECT_EQ(m_doc->TranslationSourceWords.GetAt(0), u"kept");
        EXPECT_FALSE(Pushed(d, Dlg::IDC_OBJECT_PHRASE));
        // No mode and no selection survive the import, since both referred to tokens that have
        // been replaced.
        EXPECT_EQ(d.Pattern.EditMode, 0);
        EXPECT_EQ(d.Pattern.SelectedToken, -1);
        // The lines below read single tokens, so the test stops here when the import brought in
        // next to nothing.
        ASSERT_GT(d.Pattern.TokenCount, 4);
        EXPECT_EQ(d.Pattern.PatternWords.GetAt(0), u"{");
        EXPECT_EQ(d.Pattern.PatternLabels.GetAt(0).Left(4), u"c-I,") << Tokens(d).ToUtf8();
        EXPECT_EQ(d.Pattern.PatternLabels.GetAt(1).Left(4), u"n-S,");
        bool elimelech = false;
        for (int i = 0; i < d.Pattern.TokenCount; ++i) {
            // The verse's "|" and "." must not become tokens; in a pattern a "." would mean any
            // word.
            EXPECT_NE(d.Pattern.PatternWords.GetAt(i), u"|");
            EXPECT_NE(d.Pattern.PatternWords.GetAt(i), u".");
            elimelech = elimelech || d.Pattern.PatternWords.GetAt(i) == u"AElimelech";
        }
        EXPECT_TRUE(elimelech) << Tokens(d).ToUtf8();
        // The grid has one column for each token, so it must have been rebuilt too.
        EXPECT_EQ(d.StructureGrid.GetColumns().GetCount(), d.Pattern.TokenCount);

        // The input editor's items, between "{" and "}".
        CScriptedOpener editor(OpenerWindow::OutputEditor, [](COpenedWindow& w, CWnd*) {
            // The items are separated by "^". "(n" becomes "(" with the label "n-"; "1-" names
            // category 1 without a concept, so it becomes any noun; "2-0" is concept 0 of category
            // 2. These six items plus "{" and "}" make eight tokens.
            w.Out.resultText = u"(n^1-^)^[^2-0^]^";
            return IDOK;
        });
        CTestScript::Click(d, Dlg::IDC_INPUT_EDITOR);
        // Sense A of the first verb, read from the project so that the test does not depend on its
        // name.
        const CString verb = u"A" + m_doc->SourceConceptNames[2].GetAt(0);
        EXPECT_EQ(Tokens(d), u"{/c- (/n- ./N- )/ [/c- " + verb + u"/V- ]/ }/ ");
        EXPECT_EQ(d.Pattern.SelectedToken, 1);
        // Cancel keeps the structure.
        CScriptedOpener cancelled(OpenerWindow::OutputEditor, IDCANCEL);
        CTestScript::Click(d, Dlg::IDC_INPUT_EDITOR);
        EXPECT_EQ(d.Pattern.TokenCount, 8);
    });
}

// A project whose abbreviations are the long ones ("C" its clause, "NP" its
// noun phrase): the imported verse is read by them.
TEST_F(StructureSearchEditingTest, ImportVerseReadsTheProjectsOwnAbbreviations)
{
    // Only the abbreviations shown to the user change. The pattern must still get the same
    // one-letter codes, "c-", "n-" and "N-", as with the demo project's own names.
    SetCategoryNames(*m_doc);
    InDialog(1, [&](Dlg& d) {
        AnswerRuth1v2();
        CTestScript::Click(d, Dlg::IDC_IMPORT_VERSE);
        ASSERT_GT(d.Pattern.TokenCount, 4);
        EXPECT_EQ(d.Pattern.PatternLabels.GetAt(0).Left(4), u"c-I,") << Tokens(d).ToUtf8();
        EXPECT_EQ(d.Pattern.PatternLabels.GetAt(1).Left(4), u"n-S,");
        bool elimelech = false;
        // Word and label are checked on the same token, so a noun that was imported with an
        // unreadable label does not count.
        for (int i = 0; i < d.Pattern.TokenCount; ++i)
            elimelech = elimelech ||
                (d.Pattern.PatternWords.GetAt(i) == u"AElimelech" && d.Pattern.PatternLabels.GetAt(i).Left(2) == u"N-");
        EXPECT_TRUE(elimelech) << Tokens(d).ToUtf8();
    });
}

TEST_F(StructureSearchEditingTest, TheTriggerListOffersTheCategorysConceptsOrThoseOfSomeVerses)
{
    InDialog(1, [&](Dlg& d) {
        const std::vector<CString> all = CTestScript::ComboEntries(d, Dlg::IDC_TRIGGER_COMBO);
        // Entry 0 is empty, so concept i stands at entry i + 1.
        ASSERT_EQ(static_cast<int>(all.size()), m_doc->GetSourceConceptCount(1) + 1);
        EXPECT_TRUE(all[0].IsEmpty());
        const int elimelech = Noun(u"Elimelech");
        EXPECT_EQ(all[elimelech + 1].Left(16), u"Elimelech - A - ");

        // Ruth 1:2 alone.
        m_script.OnDialogOnce<CStartEndVerseDlg>([](CStartEndVerseDlg& v) {
            // With Entire off, the book, chapter and verses set below limit the list.
            v.Entire = FALSE;
            v.Book = 8;
            v.Chapter = 1;
            v.StartVerse = v.EndVerse = 2;
            v.EndDialog(IDOK);
        });
        CTestScript::Click(d, Dlg::IDC_TRIGGER_CONCEPT);
        EXPECT_TRUE(d.TriggerListFiltered);
        const std::vector<CString> some = CTestScript::ComboEntries(d, Dlg::IDC_TRIGGER_COMBO);
        ASSERT_GT(some.size(), 1u);
        ASSERT_LT(some.size(), all.size());
        // The filtered list no longer follows the concept numbers, so the entry is looked up by
        // its text.
        const auto at = std::find(some.begin(), some.end(), all[elimelech + 1]);
        ASSERT_NE(at, some.end());

        // Choosing it inserts the concept at the selection and makes it the trigger.
        CTestScript::Select(d, Dlg::IDC_TRIGGER_COMBO, static_cast<int>(at - some.begin()));
        // Selecting an entry is not enough: the dialog inserts the concept when the list closes,
        // so that notification is sent by hand, with its code in the high word of the first
        // parameter.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_TRIGGER_COMBO, CBN_CLOSEUP),
            reinterpret_cast<LPARAM>(d.GetDlgItem(Dlg::IDC_TRIGGER_COMBO)->GetSafeHwnd()));
        EXPECT_EQ(Tokens(d), u"{/c- AElimelech/N- }/ ");
        // The empty entry inserts nothing.
        CTestScript::Select(d, Dlg::IDC_TRIGGER_COMBO, 0);
        // Calls the same handler directly; the count stays at "{", the concept and "}".
        d.OnCloseupTriggerConcept();
        EXPECT_EQ(d.Pattern.TokenCount, 3);
    });
}

// The trigger list dropped by a click shows each entry whole: the list is as
// wide as its longest entry, and every entry ends short of its right edge.
TEST_F(StructureSearchEditingTest, TheDroppedTriggerListShowsEachEntryWhole)
{
    InDialog(1, [&](Dlg& d) {
        // The width and painting of the list belong to the Qt widget behind the control, so the
        // test works on that.
        auto* combo = qobject_cast<QComboBox*>(d.GetDlgItem(Dlg::IDC_TRIGGER_COMBO)->GetWidget());
        ASSERT_NE(combo, nullptr);
        const QPoint at(combo->width() / 2, combo->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(combo->mapToGlobal(at)), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(combo, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(combo->mapToGlobal(at)), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(combo, &release);
        // Lets Qt lay out and paint the list before it is measured.
        QApplication::processEvents();
        ASSERT_TRUE(combo->view()->isVisible());
        EXPECT_TRUE(combo->view()->viewport()->grab().save(
            QString::fromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/TriggerList.png")));
        const std::vector<CString> entries = CTestScript::ComboEntries(d, Dlg::IDC_TRIGGER_COMBO);
        ASSERT_GT(entries.size(), 1u);
        int widest = 0;
        // Starts at 1 because entry 0 is empty and has nothing to paint.
        for (int i = 1; i < static_cast<int>(entries.size()); ++i) {
            const QModelIndex index = combo->model()->index(i, 0);
            // A row outside the visible part would not be in the picture, so each one is scrolled
            // into view and painted before the grab.
            combo->view()->scrollTo(index);
            QApplication::processEvents();
            const QImage list = combo->view()->viewport()->grab().toImage();
            const QRect row = combo->view()->visualRect(index);
            int right = -1;
            // Columns are scanned from left to right, so the last dark pixel found is the right
            // end of the text. The rows are clipped to the picture, as a row may be only partly
            // visible.
            for (int x = 0; x < list.width(); ++x)
                for (int y = std::max(row.top(), 0); y <= row.bottom() && y < list.height(); ++y)
                    if (qGray(list.pixel(x, y)) < 128)
                        right = x;
            // Text cut off by the edge would have dark pixels in the last four columns.
            EXPECT_LT(right, list.width() - 4) << entries[i].ToUtf8();
            widest = std::max(widest, right);
        }
        // Not wider than it needs to be either.
        EXPECT_GT(widest, combo->view()->viewport()->width() - 40);
        // Closes the list before InDialog clicks Cancel.
        combo->hidePopup();
    });
}

TEST_F(StructureSearchEditingTest, StartContinueAndCancelSearchWalkTheRange)
{
    InDialog(1, [&](Dlg& d) {
        EXPECT_EQ(Text(d, Dlg::IDC_TEXTS), u"Ruth 1:1 - Ruth 1:5");
        // Nothing of the category yet.
        m_script.AnswerMessageBox(u"Before you can start your search, you must enter at least one Noun into the "
                                  u"structure.",
            IDOK);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        // The structure is checked before the walk begins, so no verse has been shown.
        EXPECT_TRUE(Text(d, Dlg::IDC_CURRENT_REFERENCE).IsEmpty());

        BuildNounPhrase(d, Noun(u"Elimelech"));
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_CURRENT_REFERENCE), u"Ruth 1:2");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Continue Search");
        // While paused on a find, the start button goes on with the search and there is no running
        // walk to cancel.
        EXPECT_TRUE(d.GetDlgItem(Dlg::IDC_START_SEARCH)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(Dlg::IDC_CANCEL_SEARCH)->IsWindowEnabled());
        // The saved texts of the verse found (or what stands for them).
        EXPECT_FALSE(PanelText(d.SavedEnglishEdit).IsEmpty());
        EXPECT_FALSE(PanelText(d.SavedTargetEdit).IsEmpty());
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/StructureSearchFound.png")));
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_CURRENT_REFERENCE), u"Ruth 1:3");
        m_script.AnswerMessageBox(u"The specified structure was not found again before the end of the texts "
                                  u"searched.",
            IDOK);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        // The reference shows the last verse examined and not the last one found, which was 1:3.
        EXPECT_EQ(Text(d, Dlg::IDC_CURRENT_REFERENCE), u"Ruth 1:5");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
        EXPECT_FALSE(d.SearchUnderWay);
        // The walk is back at the start of the range, so the next press begins a new search.
        EXPECT_EQ(d.CurrentVerse, 1);

        // Cancel Search pressed while Ruth 1:2 is examined.
        d.Pattern.PatternWords.SetAt(2, u"Awoman");
        // The search runs inside the click, so the press of Cancel has to be arranged first. Of
        // these verses only 1:4 holds "woman", so a reference of 1:2 shows that the walk was
        // stopped and not that it found something.
        m_script.PressCancelAfterPumps(2);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_CURRENT_REFERENCE), u"Ruth 1:2");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
        // The dialog's own Cancel can be used again once the walk has ended.
        EXPECT_TRUE(d.GetDlgItem(IDCANCEL)->IsWindowEnabled());
        EXPECT_EQ(d.CurrentVerse, 1);
    });
}

// A phrase opened with one click and never closed can be found nowhere: the
// search says so and walks nothing; closed, the same structure is found, and
// a walk to the end without a verse found says so too.
TEST_F(StructureSearchEditingTest, AnOpenPhraseIsRefusedAndAWalkWithoutAFindSaysSo)
{
    const int land = Noun(u"land"), husband = Noun(u"husband");
    InDialog(1, [&](Dlg& d) {
        // Captured by reference, so changing it later changes what the same script picks.
        int chosen = land;
        CScriptedOpener words(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
            w.Out.category = 1;
            w.Out.index = chosen + 1;
            return IDOK;
        });
        CTestScript::Click(d, Dlg::IDC_INSERT_WORD);
        // After the "{" is the same place as before the "}": the noun becomes token 1.
        ClickToken(d, 0, false);
        CTestScript::Click(d, Dlg::IDC_OBJECT_PHRASE);
        ClickToken(d, 1);
        ASSERT_EQ(Tokens(d), u"{/c- (/n- Aland/N- }/ ");
        m_script.AnswerMessageBox(u"The structure has a Noun Phrase that is not closed, so it cannot be found.  "
                                  u"Please close it before you start your search.",
            IDOK);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        // The empty reference shows that no verse was examined before the refusal.
        EXPECT_TRUE(Text(d, Dlg::IDC_CURRENT_REFERENCE).IsEmpty());
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");

        // The second click of the phrase closes it after the noun.
        ClickToken(d, 2, false);
        ASSERT_EQ(Tokens(d), u"{/c- (/n- Aland/N- )/ }/ ");
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_CURRENT_REFERENCE), u"Ruth 1:1");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Continue Search");
        m_script.AnswerMessageBox(u"The specified structure was not found again before the end of the texts "
                                  u"searched.",
            IDOK);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_CURRENT_REFERENCE), u"Ruth 1:5");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");

        // A noun no verse of the range holds.
        chosen = husband;
        CTestScript::Click(d, Dlg::IDC_INSERT_WORD);
        // The new noun goes in before the old one at 2, which moves to 3 and is deleted there. The
        // brackets stay as they were.
        ClickToken(d, 2);
        CTestScript::Click(d, Dlg::IDC_DELETE);
        ClickToken(d, 3);
        ASSERT_EQ(Tokens(d), u"{/c- (/n- Ahusband/N- )/ }/ ");
        // Nothing was found in this walk, so the message lacks the "again" of the one before.
        m_script.AnswerMessageBox(u"The specified structure was not found in the texts searched.", IDOK);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_CURRENT_REFERENCE), u"Ruth 1:5");
    });
    // The script belongs to the fixture, so its list of messages can still be read after the
    // dialog has closed.
    const std::vector<CString> shown = m_script.MessageTexts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), CString(u"The specified structure was not found in the texts "
                                                             u"searched.")),
        1);
}

// Every bracket is closed by its own kind before a search walks the texts.
TEST_F(StructureSearchEditingTest, BracketsLeftOpenOrClosingNothingAreNamed)
{
    // Each case holds a noun that is present, so only the brackets can cause the refusal. A
    // closing bracket whose kind is open further out reports the one left open inside it, as "}"
    // does for "[". One whose kind is not open at all is named itself, as "]" inside "(". The "*"
    // in "*(" does not hide the bracket.
    const struct {
        std::vector<std::pair<const char16_t*, const char16_t*>> tokens;
        const char16_t* said;
    } cases[] = {
        {{{u"{", u"c-"}, {u"[", u"c-"}, {u"AElimelech", u"N-"}, {u"}", u""}},
         u"The structure has a Subordinate Proposition that is not closed, so it cannot be found.  Please close it "
         u"before you start your search."},
        {{{u"{", u"c-"}, {u"*(", u"v-"}, {u"AElimelech", u"N-"}, {u"}", u""}},
         u"The structure has a Verb Phrase that is not closed, so it cannot be found.  Please close it before you "
         u"start your search."},
        {{{u"{", u"c-"}, {u"AElimelech", u"N-"}, {u")", u""}, {u"}", u""}},
         u"The structure has a ')' that closes nothing.  Please delete it before you start your search."},
        {{{u"{", u"c-"}, {u"(", u"n-"}, {u"AElimelech", u"N-"}, {u"]", u""}, {u")", u""}, {u"}", u""}},
         u"The structure has a ']' that closes nothing.  Please delete it before you start your search."},
        {{{u"{", u"c-"}, {u"AElimelech", u"N-"}},
         u"The structure has a Main Proposition that is not closed, so it cannot be found.  Please close it before "
         u"you start your search."},
    };
    for (const auto& c : cases) {
        CStructurePattern pattern;
        pattern.TokenCount = 0;
        for (const auto& [word, label] : c.tokens) {
            pattern.PatternWords.SetAt(pattern.TokenCount, word);
            pattern.PatternLabels.SetAt(pattern.TokenCount++, label);
        }
        m_script.AnswerMessageBox(c.said, IDOK);
        EXPECT_FALSE(pattern.ValidateSearchStructure(1)) << CString(c.said).ToUtf8();
        // Compares the last message shown, so a refusal for some other reason fails as well.
        EXPECT_EQ(m_script.MessageTexts().back(), CString(c.said));
    }
}

TEST_F(StructureSearchEditingTest, TheTextButtonStoresTheRangeOrOpensTheSearchTexts)
{
    int book = 0, chapter = 0, verse = 0, endBook = 0, endChapter = 0, endVerse = 0;
    InDialog(1, [&](Dlg& d) {
        // A search paused at Ruth 1:2.
        BuildNounPhrase(d, Noun(u"Elimelech"));
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        ASSERT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Continue Search");
        // The range dialog stores Ruth 1:3-5 as the project's range; the
        // search starts again over it.
        m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& range) {
            EXPECT_TRUE(range.SaveRange);
            EXPECT_TRUE(range.ChooseSourceText);
            EXPECT_FALSE(range.Ontology);
            range.StartBook = range.EndBook = 8;
            range.StartChapter = range.EndChapter = 1;
            range.StartVerse = 3;
            range.EndVerse = 5;
            // Presses OK instead of ending the dialog, so that the dialog's own handling of the
            // button runs and stores the range.
            CTestScript::Click(range, IDOK);
        });
        CTestScript::Click(d, Dlg::IDC_TEXT);
        EXPECT_EQ(Text(d, Dlg::IDC_TEXTS), u"Ruth 1:3 - Ruth 1:5");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
        EXPECT_FALSE(d.SearchUnderWay);
        // Reads the range back from the document, to show that more than the dialog's text
        // changed.
        m_doc->GetRangeReferences(&book, &chapter, &verse, &endBook, &endChapter, &endVerse, 4);
        EXPECT_EQ(verse, 3);
        EXPECT_EQ(endVerse, 5);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_CURRENT_REFERENCE), u"Ruth 1:3");

        // With Multiple Texts the Search Texts list is edited; Cancel keeps
        // the texts and leaves the search idle.
        ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^4^8^1^5^1|", 3));
        // The stored entry runs from book 8, 1:4 to book 8, 1:5. It is in the document before the
        // box is ticked, as ticking shows its range at once.
        CTestScript::SetCheck(d, Dlg::IDC_MULTIPLE_TEXTS, true);
        EXPECT_EQ(Text(d, Dlg::IDC_TEXTS), u"Ruth 1:4 - Ruth 1:5");
        bool listShown = false;
        m_script.OnDialogOnce<CMultipleTextsDlg>([&](CMultipleTextsDlg& passages) {
            listShown = true;
            EXPECT_EQ(passages.Mode, 3);
            passages.EndDialog(IDCANCEL);
        });
        CTestScript::Click(d, Dlg::IDC_TEXT);
        // Without this check an unchanged range would also be seen if the list had never opened.
        EXPECT_TRUE(listShown);
        EXPECT_EQ(Text(d, Dlg::IDC_TEXTS), u"Ruth 1:4 - Ruth 1:5");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
    });
}

TEST_F(StructureSearchEditingTest, FoundVersesGoToTheProblemTextsAndOutliveAReload)
{
    // Starts from an empty list, so the stored text can be compared as a whole.
    m_doc->SetPassageList(CString(), 2);
    const CString summary =
        u"The specified structure was found in 2 verses, so 2 references were added to the Problem Texts.";
    InDialog(1, [&](Dlg& d) {
        BuildNounPhrase(d, Noun(u"Elimelech"));
        CTestScript::SetCheck(d, Dlg::IDC_ADD_TO_PROBLEM_TEXTS, true);
        m_script.AnswerMessageBox(summary, IDOK);
        // With the box ticked the search does not pause at a find: this one press walks the whole
        // range and ends with the summary.
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(m_script.MessageTexts().back(), summary);
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
    });
    const CString audience = CString::FromUtf8(std::to_string(m_doc->CurrentAudience).c_str());
    // One entry for each verse found, 1:2 and 1:3, with the same verse as start and end and the
    // current audience as the last field.
    const CString stored = u"4^8^1^2^8^1^2^1^" + audience + u"|4^8^1^3^8^1^3^1^" + audience + u"|";
    EXPECT_EQ(m_doc->GetPassageList(2), stored);
    // The project opened afresh reads them.
    CQM1Doc reloaded;
    // The document is a local variable, so it must not delete itself when it is closed.
    reloaded.m_bAutoDelete = FALSE;
    reloaded.WriteCurrentLanguage(u"English");
    CSelectTargetLanguage loader;
    loader.Document = &reloaded;
    loader.ActivateProject();
    // No save is called in this test, so the match shows that the entries were already stored
    // where a second document reads them.
    EXPECT_EQ(reloaded.GetPassageList(2), stored);
}

TEST_F(StructureSearchEditingTest, SearchStructuresFindTheVersesThatHoldThem)
{
    // Ruth 1:1-5: every verse is one clause of noun and verb phrases; Ruth
    // 1:4 holds "son" and "woman" (both plural), 1:2 and 1:3 "Elimelech",
    // 1:3 and 1:5 "die". Words named without a phrase stand for the word
    // wherever its phrase puts it in the clause.
    const struct {
        // The category being searched for; the structure has to contain one of its kind, or the
        // search is refused.
        int category;
        // With "AMahlon,AElimelech" either concept is enough: Elimelech gives 2 and 3, Mahlon adds
        // 5. "N-P," accepts plural nouns only. "*Adie" rules out a verse that holds the verb, so
        // of Elimelech's verses 2 and 3 only 2 is left.
        std::vector<std::pair<const char16_t*, const char16_t*>> tokens;
        // The verse numbers in the order found, each followed by a blank; empty when nothing
        // matches.
        const char16_t* verses;
    } cases[] = {
        {101, {{u"{", u"c-"}, {u"(", u"n-"}, {u")", u""}, {u"}", u""}}, u"1 2 3 4 5 "},
        {105, {{u"{", u"c-"}, {u"(", u"n-"}, {u")", u""}, {u"}", u""}}, u"1 2 3 4 5 "},
        {1, {{u"{", u"c-"}, {u"(", u"n-"}, {u"Ason", u"N-"}, {u")", u""}, {u"}", u""}}, u"4 "},
        {1, {{u"{", u"c-"}, {u"Ason", u"N-"}, {u"}", u""}}, u"4 "},
        {1, {{u"{", u"c-"}, {u".", u"N-"}, {u"}", u""}}, u"1 2 3 4 5 "},
        {1, {{u"{", u"c-"}, {u"AMahlon,AElimelech", u"N-"}, {u"}", u""}}, u"2 3 5 "},
        {1, {{u"{", u"c-"}, {u".", u"N-P,"}, {u"}", u""}}, u"4 "},
        {2, {{u"{", u"c-"}, {u"Adie", u"V-"}, {u"}", u""}}, u"3 5 "},
        {1, {{u"{", u"c-"}, {u"Ason", u"N-"}, {u"Amarry", u"V-"}, {u"}", u""}}, u"4 "},
        {1, {{u"{", u"c-"}, {u"AElimelech", u"N-"}, {u"*Adie", u"V-"}, {u"}", u""}}, u"2 "},
        // An embedded clause: the passage has none.
        {101, {{u"{", u"c-"}, {u"[", u"c-"}, {u"(", u"n-"}, {u")", u""}, {u"]", u""}, {u"}", u""}}, u""},
        {1, {{u"{", u"c-"}, {u"[", u"c-"}, {u"Ason", u"N-"}, {u"]", u""}, {u"}", u""}}, u""},
    };
    for (const auto& c : cases) {
        CString pattern;
        for (const auto& [word, label] : c.tokens)
            pattern += CString(word) + u"/" + label + u" ";
        // Names the structure in a failure message, since the checks below are the same for all
        // cases.
        SCOPED_TRACE(pattern.ToUtf8());
        m_doc->SetPassageList(CString(), 2);
        InDialog(c.category, [&](Dlg& d) {
            // The tokens are written straight into the pattern, replacing the default ones, so the
            // grid has to be redrawn afterwards.
            d.Pattern.TokenCount = 0;
            for (const auto& [word, label] : c.tokens) {
                d.Pattern.PatternWords.SetAt(d.Pattern.TokenCount, word);
                d.Pattern.PatternLabels.SetAt(d.Pattern.TokenCount++, label);
            }
            d.RedisplayStructure();
            EXPECT_EQ(Text(d, Dlg::IDC_TEXTS), u"Ruth 1:1 - Ruth 1:5");
            CTestScript::SetCheck(d, Dlg::IDC_ADD_TO_PROBLEM_TEXTS, true);
            // Given without a text because the closing message depends on the case: a count of
            // verses or nothing found.
            m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        });
        CString found;
        CString list = m_doc->GetPassageList(2);
        while (!list.IsEmpty())
            found += search_passages::FieldText(search_passages::TakeFirst(list), 3) + u" ";
        EXPECT_EQ(found, CString(c.verses));
    }
}

TEST_F(StructureSearchEditingTest, AComplexConceptIsAskedAboutBeforeTheWalk)
{
    const int elimelech = Noun(u"Elimelech");
    // This field value makes the dialog treat the concept as complex. It is set before the dialog
    // opens.
    m_doc->SetSourceConceptField(1, elimelech, 13, u"2");
    const CString question =
        u"Attention: The concept 'Elimelech-A' is semantically complex, so the Complex Concept Insertion rules will "
        u"need to be executed for each verse.  This means that this search will be much slower than searches that "
        u"don't include semantically complex concepts. Do you want to continue?";
    InDialog(1, [&](Dlg& d) {
        BuildNounPhrase(d, elimelech);
        m_script.AnswerMessageBox(question, IDNO);
        // Answering No gives -1, which is how the search knows that it must not start.
        EXPECT_EQ(d.CheckComplexConcepts(), -1);
        // Declined: the press ends before any verse.
        m_script.AnswerMessageBox(question, IDNO);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_TRUE(Text(d, Dlg::IDC_CURRENT_REFERENCE).IsEmpty());
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
        // Yes: the walk runs; Continue asks no more.
        m_script.AnswerMessageBox(question, IDYES);
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Continue Search");
        // Counts how often the question has been shown so far, so the checks below can compare
        // before and after a press.
        auto asked = [&] {
            const std::vector<CString> texts = m_script.MessageTexts();
            return std::count(texts.begin(), texts.end(), question);
        };
        const auto before = asked();
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_CURRENT_REFERENCE), u"Ruth 1:3");
        EXPECT_EQ(asked(), before);

        // Multiple Texts: asked at the start of each entry searched, also
        // when Continue Search goes on into the next entry.
        ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^2^8^1^2^1|4^8^1^4^8^1^5^1|", 3));
        CTestScript::SetCheck(d, Dlg::IDC_MULTIPLE_TEXTS, true);
        // Ticking the box shows the first entry, and the press that follows starts a new search
        // instead of continuing the paused one.
        EXPECT_EQ(Text(d, Dlg::IDC_TEXTS), u"Ruth 1:2 - Ruth 1:2");
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Continue Search");
        EXPECT_EQ(asked(), before + 1);
        m_script.AnswerMessageBox(u"The specified structure was not found again before the end of the texts "
                                  u"searched.",
            IDOK);
        // Verse 1:2 was the whole first entry, so going on enters 1:4-5 and asks again. Elimelech
        // is not there, and the walk ends with the message above.
        CTestScript::Click(d, Dlg::IDC_START_SEARCH);
        EXPECT_EQ(asked(), before + 2);
        EXPECT_EQ(Text(d, Dlg::IDC_TEXTS), u"Ruth 1:4 - Ruth 1:5");
        EXPECT_EQ(Text(d, Dlg::IDC_START_SEARCH), u"Start Search");
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
