// Editing the target word behind a verse word, as a linguist does it from the
// structure grid: a double-click on the word's cell or "Edit Target Word".
#include "generator/ExecuteRules.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/TesselUtils.h"
#include "tests/views/Development/WordsFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Category number passed to each lexicon, mapping and field call in these tests.
constexpr int kNoun = 1;
// This is the row in the noun list, counted from 0. Concept mappings hold the number one higher,
// as text, so famine is row 4 here and "5" in a mapping.
constexpr int kFamine = 4;  // "famine", EntryID 5, in the demo lexicon

// A tool window that only records that it was made and shown.
class CFakeToolWindow : public COpenedWindow {
public:
    // The window is a child without WS_VISIBLE, so it exists for the view to own but doesn't
    // appear on screen.
    BOOL Create(CWnd* owner) override
    {
        ++Shown;
        return m_window.Create(nullptr, u"", WS_CHILD, CRect(0, 0, 1, 1), owner, 0);
    }
    CWnd* Window() override { return &m_window; }
    // Static because the opener's factory makes the object and the test holds no pointer to it.
    // The count outlives a test, so a test that reads it sets it to 0 first.
    static inline int Shown = 0;

private:
    CWnd m_window;
};

}  // namespace

// The tests share one path: open a verse, queue the answers to the dialogs and message boxes, then
// double-click or send the command, then read the lexicon and mappings back. The answers must be
// queued first, because the checks straight after the click expect the whole edit to be over.
class TargetWordTest : public WordsTest {
protected:
    // Lays out three tokens, with famine as token 1 between two clause labels. Returns null when
    // the view could not be opened, so callers assert on the result before using it.
    CSystemDevelopmentView* OpenOnFamine()
    {
        CSystemDevelopmentView* view = OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
        if (!view)
            return nullptr;
        m_doc->SetSemanticDomainNames(kNoun, u"Food|People");
        // The setter numbers fields differently from the getters. What is written here as 7 and 8
        // is read back with Field as 8 and 9, and what is written as 9 and 12 is read with
        // GetTargetEntryTableField as 2 and 7.
        m_doc->SetTargetEntryField(kNoun, kFamine, 7, u"Food");
        m_doc->SetTargetEntryField(kNoun, kFamine, 9, u"famine.wav");
        m_doc->SetTargetEntryField(kNoun, kFamine, 12, u"field one");
        m_doc->SetTargetEntryField(kNoun, kFamine, 8, u"famin");
        // The concept that maps to famine (entry 5).
        for (int c = 0; c < m_doc->SourceConceptMappings[kNoun].GetSize() && m_concept < 0; ++c)
            if (m_doc->SourceConceptMappings[kNoun].GetAt(c) == u"5")
                m_concept = c;
        return view;
    }
    // The index is a row position, not a lasting identity: once famine is renamed or merged away,
    // row 4 holds "husband".
    CString Field(int index, int field) { return m_doc->GetTargetEntryField(kNoun, index, field); }
    // The stem prompt answered with `text` (or cancelled).
    void AnswerStem(LPCTSTR text, int expectedMode = 14)
    {
        // The lambda copies the pointer, not the characters, so the text must still exist when the
        // prompt opens. String literals do.
        m_script.OnDialogOnce<CNewWordDlg>([this, text, expectedMode](CNewWordDlg& prompt) {
            // Mode 14 is the plain stem prompt. With citation forms shown, the first prompt comes
            // in mode 69 and the deep form prompt after it in mode 68.
            EXPECT_EQ(prompt.Mode, expectedMode);
            EXPECT_EQ(prompt.Text, u"famine");
            if (!text) {
                CTestScript::Click(prompt, IDCANCEL);
                return;
            }
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, text);
            CTestScript::Click(prompt, IDOK);
        });
    }
    // These handlers stay in force, unlike the one-time stem answer, because the features dialog
    // comes twice in one rename. Tests that expect the edit to stop early don't call this, so that
    // DialogsShown lists the stem prompts alone.
    void AcceptTheOtherDialogs()
    {
        m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
        // Escape leaves the domain picker; the gloss dialog is left as it came.
        m_script.OnDialog<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) { CTestScript::PressKey(d, VK_ESCAPE); });
        m_script.OnDialog<CNewWordGlossDlg>([](CNewWordGlossDlg& d) { CTestScript::Click(d, IDCANCEL); });
    }
    // The view on "famine" with the nouns' citation forms shown.
    CSystemDevelopmentView* OpenOnFamineWithCitationForms()
    {
        CSystemDevelopmentView* view = OpenOnFamine();
        // Has to be set before the double-click, since it decides whether the edit asks for one
        // form or for a citation form and then a deep form.
        m_doc->ShowCitationForms = u"10000000";
        return view;
    }
    void DoubleClick(CSystemDevelopmentView* view, int token, int line)
    {
        LayOutCells(view);
        // The handler below gets the same arguments for each cell, so the cursor position is what
        // tells it which cell was hit. The cells are laid out first so that the point matches the
        // grid.
        PlaceCursor(view, CellPoint(token, line));
        view->OnDblClickStructureGrid(1, 0, 0, 0, nullptr);
    }
    // Searches the mappings of all noun concepts, not just famine's, so a '*' left on another
    // concept is found too. None may remain after a rename, an undone rename or a merge.
    BOOL AnyMarkedMapping()
    {
        for (int c = 0; c < m_doc->SourceConceptMappings[kNoun].GetSize(); ++c)
            if (m_doc->SourceConceptMappings[kNoun].GetAt(c).Find(u'*') >= 0)
                return TRUE;
        return FALSE;
    }
    // Index of the concept mapped to famine, or -1 while none is found. The search loop also uses
    // the -1 to stop at the first match.
    int m_concept = -1;
};

TEST_F(TargetWordTest, ALinguistRenamesAWordOfTheVerseAndTheEntryKeepsAllItHeld)
{
    CSystemDevelopmentView* view = OpenOnFamine();
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    ASSERT_GE(m_concept, 0);
    // Gloss and count are read before the edit, because afterwards the entry stands in another
    // row.
    const CString gloss = Field(kFamine, 1);
    const int count = m_doc->TargetLexicon.Get(kNoun)->Count;

    AnswerStem(u"starvation");
    AcceptTheOtherDialogs();
    DoubleClick(view, 1, 3);

    // The whole list is compared, so an extra, missing or reordered dialog fails the test.
    EXPECT_EQ(m_script.DialogsShown(),
              (std::vector<UINT>{IDD_NEW_WORD, IDD_NEW_ROOT_FEATURES, IDD_NEW_ROOT_FEATURES, IDD_SEMANTIC_DOMAIN_NAMES,
                                 IDD_NEW_WORD_GLOSS}));
    // In alphabet order the word now stands after "son".
    EXPECT_EQ(m_doc->TargetLexicon.Get(kNoun)->Count, count);
    // Taking famine out of row 4 moves the later rows up by one: "husband" goes from 5 to 4 and
    // "son" from 16 to 15, which leaves row 16 for "starvation".
    const int moved = 16;
    EXPECT_EQ(Field(moved, 0), u"starvation");
    EXPECT_EQ(Field(kFamine, 0), u"husband");
    EXPECT_EQ(Field(moved, 1), gloss);
    EXPECT_EQ(Field(moved, 3), u"NCR");
    EXPECT_EQ(Field(moved, 5), u"5");
    EXPECT_EQ(Field(moved, 8), u"Food");  // the domain picker was cancelled
    EXPECT_EQ(Field(moved, 9), u"famin");
    EXPECT_EQ(m_doc->GetTargetEntryTableField(kNoun, moved, 2), u"famine.wav");
    EXPECT_EQ(m_doc->GetTargetEntryTableField(kNoun, moved, 7), u"field one");
    const CString comment = Field(moved, 2);
    // The text is matched up to "on " because what follows varies from run to run. The second
    // search starts one character further on and must fail, which shows that the note was added
    // once.
    const int note = comment.Find(u"Stem edited from 'famine' to 'starvation' on ");
    EXPECT_GE(note, 0);
    EXPECT_EQ(comment.Find(u"Stem edited", note + 1), -1);
    // The mapping has to follow the word to its new row: row 16 is stored as "17". The old "5"
    // would now point at "husband".
    EXPECT_EQ(m_doc->SourceConceptMappings[kNoun].GetAt(m_concept), u"17");
    EXPECT_FALSE(AnyMarkedMapping());
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_TRUE(m_doc->GeneratedText.IsEmpty());
}

TEST_F(TargetWordTest, ARenameThatCannotBeAddedPutsTheOldEntryBack)
{
    CSystemDevelopmentView* view = OpenOnFamine();
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    const int count = m_doc->TargetLexicon.Get(kNoun)->Count;
    // "day" is in the lexicon: the homograph question comes, and Cancel adds nothing.
    m_script.AnswerMessageBox(IDCANCEL);
    AnswerStem(u"day");
    DoubleClick(view, 1, 2);

    EXPECT_EQ(m_script.DialogsShown(), std::vector<UINT>{IDD_NEW_WORD});
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_doc->TargetLexicon.Get(kNoun)->Count, count);
    EXPECT_EQ(Field(kFamine, 0), u"famine");
    // The seeded values are checked again because the old entry must come back whole and in its
    // old row, so that the mapping "5" fits it again.
    EXPECT_EQ(Field(kFamine, 5), u"5");
    EXPECT_EQ(Field(kFamine, 8), u"Food");
    EXPECT_EQ(Field(kFamine, 9), u"famin");
    EXPECT_EQ(m_doc->GetTargetEntryTableField(kNoun, kFamine, 2), u"famine.wav");
    EXPECT_EQ(m_doc->SourceConceptMappings[kNoun].GetAt(m_concept), u"5");
    EXPECT_FALSE(AnyMarkedMapping());
}

TEST_F(TargetWordTest, KeepingTheHomographMergesTheEntryIntoItAndEndsTheEdit)
{
    CSystemDevelopmentView* view = OpenOnFamine();
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    const int count = m_doc->TargetLexicon.Get(kNoun)->Count;
    // No keeps the "day" already in the lexicon, where Cancel in the test before gave up the
    // rename.
    m_script.AnswerMessageBox(IDNO);
    AnswerStem(u"day");
    DoubleClick(view, 1, 3);

    EXPECT_EQ(m_script.DialogsShown(), std::vector<UINT>{IDD_NEW_WORD});
    // One row fewer, since famine is gone and nothing was added. "day" in row 2 stands before the
    // gap and keeps its place, so the concept now maps to "3".
    EXPECT_EQ(m_doc->TargetLexicon.Get(kNoun)->Count, count - 1);
    EXPECT_EQ(Field(2, 0), u"day");
    EXPECT_EQ(Field(kFamine, 0), u"husband");
    EXPECT_EQ(m_doc->SourceConceptMappings[kNoun].GetAt(m_concept), u"3");
    EXPECT_FALSE(AnyMarkedMapping());
}

TEST_F(TargetWordTest, ACitationFormIsEditedWithItsDeepFormAndCancelsCleanly)
{
    CSystemDevelopmentView* view = OpenOnFamineWithCitationForms();
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    const CString roots = m_doc->TargetLexicon.Get(kNoun)->Roots.GetAt(kFamine);

    // The same text keeps the entry; the deep form prompt follows, and Cancel ends the edit.
    AnswerStem(u"famine", 69);
    // Both one-time handlers are for the same dialog class and are used in the order they were
    // queued: the stem answer first, then this one.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        EXPECT_EQ(prompt.Mode, 68);
        EXPECT_EQ(prompt.Text, u"famin");
        CTestScript::Click(prompt, IDCANCEL);
    });
    DoubleClick(view, 1, 3);
    EXPECT_EQ(m_script.DialogsShown(), (std::vector<UINT>{IDD_NEW_WORD, IDD_NEW_WORD}));
    // The first prompt was accepted with OK, yet cancelling the second must leave the stored
    // string untouched.
    EXPECT_EQ(m_doc->TargetLexicon.Get(kNoun)->Roots.GetAt(kFamine), roots);

    // A new deep form takes the deep form's place in the stem string; the
    // forms after it keep theirs.
    AnswerStem(u"famine", 69);
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, u"fammin");
        CTestScript::Click(prompt, IDOK);
    });
    AcceptTheOtherDialogs();
    DoubleClick(view, 1, 3);
    EXPECT_EQ(Field(kFamine, 9), u"fammin");
    // The stem string is divided by '|', and segment 1, counted from 0, is the deep form. It must
    // agree with field 9.
    EXPECT_EQ(CTargetLexicon::SegmentOf(m_doc->TargetLexicon.Get(kNoun)->Roots.GetAt(kFamine), 1), u"fammin");
    const CString now = m_doc->TargetLexicon.Get(kNoun)->Roots.GetAt(kFamine);
    // Remove returns how many characters it took out, so this compares the number of '|' and thus
    // of segments. It changes the string in place, hence the copies.
    EXPECT_EQ(CString(now).Remove(u'|'), CString(roots).Remove(u'|'));
}

// A deep form the entry's row refuses leaves the stem string as stored.
TEST_F(TargetWordTest, ARefusedDeepFormLeavesTheStemStringAsStored)
{
    CSystemDevelopmentView* view = OpenOnFamineWithCitationForms();
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    const CString roots = m_doc->TargetLexicon.Get(kNoun)->Roots.GetAt(kFamine);
    const CString deep = Field(kFamine, 9);
    const CString table = CQM1Doc::GetTargetTableName(kNoun);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    // The trigger refuses just the update that would store 'famen'. Other updates of the table go
    // through, so the failure comes exactly at the deep form.
    m_doc->CurrentDatabase->Connection().Execute(u"CREATE TRIGGER refuse_deep BEFORE UPDATE ON \"" + table.str() +
        u"\" WHEN NEW.DeepForms = 'famen' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    AnswerStem(u"famine", 69);
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, u"famen");
        CTestScript::Click(prompt, IDOK);
    });
    m_script.AnswerMessageBox(IDOK);
    AcceptTheOtherDialogs();
    DoubleClick(view, 1, 3);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    // A result of 0 means the message begins with this text; the database's own wording after it
    // is left unchecked.
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(Field(kFamine, 9), deep);
    // Field and stem string must both still hold the old deep form, or the two would disagree
    // about the same entry.
    EXPECT_EQ(CTargetLexicon::SegmentOf(m_doc->TargetLexicon.Get(kNoun)->Roots.GetAt(kFamine), 1),
        CTargetLexicon::SegmentOf(roots, 1));
}

TEST_F(TargetWordTest, TheSourceLineOrAWordWithoutEntryOpensTheMappingsWindow)
{
    CFakeToolWindow::Shown = 0;
    // The registration is not tied to this test object, so it is taken back at the end of the
    // test.
    CWindowOpeners::Register(OpenerWindow::Mappings, [] { return std::make_unique<CFakeToolWindow>(); });
    CSystemDevelopmentView* view =
        OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1B.NCR", kFamine}, {u"land", u"N-1A.NCR", -1}, {u"}", u""}});
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    DoubleClick(view, 1, 1);
    EXPECT_EQ(CFakeToolWindow::Shown, 1);
    EXPECT_EQ(view->m_lastToolWindow, 24);
    // The letter before the word comes from its code: "N-1B.NCR" gives "Bfamine" and "N-1A.NCR"
    // gives "Aland".
    EXPECT_EQ(view->m_mappingsDlg->In.text, u"Bfamine");
    EXPECT_EQ(view->m_mappingsDlg->In.category, kNoun);

    DoubleClick(view, 2, 3);  // an open window only gets the new concept
    EXPECT_EQ(CFakeToolWindow::Shown, 1);
    EXPECT_EQ(view->m_mappingsDlg->In.text, u"Aland");

    DoubleClick(view, 0, 3);  // a clause label is no word
    EXPECT_EQ(view->m_mappingsDlg->In.text, u"Aland");
    EXPECT_TRUE(m_script.DialogsShown().empty());
    view->m_mappingsDlg->DestroyWindow();
    CWindowOpeners::Unregister(OpenerWindow::Mappings);
}

TEST_F(TargetWordTest, EditTargetWordRefusesPhrasesAndUnmappedConcepts)
{
    CSystemDevelopmentView* view =
        OpenWithVerse({{u"{", u"C-"}, {u"land", u"N-1A.NCR", -1}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    // Two answers for two refusals: the clause label first, then the word with entry -1.
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    // The command carries no position, so the press beforehand selects the word it works on.
    PressAt(view, CellPoint(0, 2));
    view->SendMessage(WM_COMMAND, ID_DV_EDIT_TARGET_WORD);
    PressAt(view, CellPoint(1, 3));
    view->SendMessage(WM_COMMAND, ID_DV_EDIT_TARGET_WORD);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"This option is available only for words, not phrases or "
                                                             u"clauses.",
                                                             u"Please map this concept to a target word."}));
    AnswerStem(nullptr);
    PressAt(view, CellPoint(2, 1));  // the line does not matter here
    view->SendMessage(WM_COMMAND, ID_DV_EDIT_TARGET_WORD);
    // The list covers the whole test, so it also shows that the two refused commands opened no
    // prompt.
    EXPECT_EQ(m_script.DialogsShown(), std::vector<UINT>{IDD_NEW_WORD});
    EXPECT_EQ(Field(kFamine, 0), u"famine");
}

// A word is a word by the project's own abbreviations (the demo project's
// "A-" adjective, "C-" conjunction, a noun abbreviated "S-" in another
// project) and by the long prefix of a word a rule added.
TEST_F(TargetWordTest, EditTargetWordKnowsTheWordsOfTheProjectsAbbreviations)
{
    CSystemDevelopmentView* view = OpenWithVerse({{u"good", u"A-1AO", -1},
                                                  {u"and", u"C-1A", -1},
                                                  {u"big", u"Adj-10O", -1},
                                                  {u"man", u"S-1A.NCR", -1},
                                                  {u"(", u"n-SN", -1}});
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    // Gives the first category the abbreviation "S", which makes "S-1A.NCR" a word. It must be in
    // place before the commands are sent.
    m_doc->SyntacticNameTable[0] = u"1;Entity;En;Substantive;S;";
    for (int token = 0; token < 5; ++token) {
        // Each pass ends in one message box. The four words have entry -1 and are reported as
        // unmapped, while "n-SN" is a phrase and gets the other message.
        m_script.AnswerMessageBox(IDOK);
        PressAt(view, CellPoint(token, 3));
        view->SendMessage(WM_COMMAND, ID_DV_EDIT_TARGET_WORD);
    }
    const CString unmapped = u"Please map this concept to a target word.";
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{unmapped, unmapped, unmapped, unmapped,
                                    u"This option is available only for words, not phrases or clauses."}));
}

TEST_F(TargetWordTest, ALinguistEditsATargetWordOfTheDemoVerse)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    view->m_book = 8;  // Ruth 1:1 of the English Bible
    view->m_chapter = view->m_verse = 1;
    view->m_sourceTextType = 4;
    CTesselUtils loader;
    int count = loader.LoadVerse(8, 1, 1, 4, m_doc.get(), FALSE, FALSE, FALSE);
    CExecuteRules engine;
    engine.Document = m_doc.get();
    engine.Window = view;
    // Preprocessing takes the loaded count and returns its own, which the view must have before
    // the cells are laid out.
    count = engine.PreprocessVerse(4, 8, 1, 1, count, FALSE, FALSE, FALSE);
    ASSERT_GT(count, 0);
    view->m_wordCount = count;
    LayOutCells(view);
    int famine = -1;
    for (int t = 0; t < count && famine < 0; ++t)
        if (m_doc->TranslationSourceWords.GetAt(t) == u"famine")
            famine = t;
    ASSERT_GE(famine, 0);
    // Confirms that preprocessing linked the word to row 4; without an entry the double-click
    // would open the mappings window instead.
    ASSERT_EQ(m_doc->TranslationEntryIndexes[famine], kFamine);
    const CString gloss = Field(kFamine, 1);

    AnswerStem(u"starvation");
    AcceptTheOtherDialogs();
    DoubleClick(view, famine, 3);

    EXPECT_EQ(m_script.DialogsShown().front(), IDD_NEW_WORD);
    // This test doesn't seed famine's fields, so it checks values the demo lexicon already holds.
    EXPECT_EQ(Field(16, 0), u"starvation");
    EXPECT_EQ(Field(16, 1), gloss);
    EXPECT_EQ(Field(16, 5), u"5");
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/development-target-word-edited.png"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
