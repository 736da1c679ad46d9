// "Select a word.": the category list, the stem lookup, the gloss search with
// its mapped-concepts list, ranges, OK's checks and what it hands back, a
// new concept entered in the project "Analyzer", how the owner-drawn lists
// draw an entry; screenshots.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "platform/ui/qt/DcQt.h"
#include "docshared/InsertWordDlg.h"
#include "docshared/NewWordDlg.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// One source concept as the tests write it down. The mappings are the 1-based numbers of target
// entries, separated by commas: u"1,2" points at the first and the second entry of the target
// lexicon, u"" at none.
struct Concept {
    const char16_t* stem;
    const char16_t* gloss;
    const char16_t* mappings;
};

// Gives each test its own folder, script and document with small hand-made word lists. A test
// hands Run a handler that plays the user while the dialog is open, then checks the fields the
// dialog leaves behind. The expected numbers, letters and positions below all follow from the rows
// in SetUp, so a row added or moved there shifts them.
class InsertWordDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        doc.CurrentLanguage = u"English";
        script.AnswerMessageBox(u"Please select a word or click on Cancel.", IDOK);
        // The nouns are chosen to tell near misses apart. Three "go" stand together and a fourth
        // stands alone after "Tree", which matters for the sense letters. "a street game" contains
        // "tree" while "Tree of life" does not in that case, and the mapping "12" contains the
        // digits of entries 1 and 2 without naming either.
        Fill(1, {{u"go", u"a try", u""},
                 {u"go", u"a turn", u"2"},
                 {u"go", u"a street game", u"1,2"},
                 {u"love", u"affection", u""},
                 {u"oak", u"a tree", u"12"},
                 {u"Tree", u"Tree of life", u""},
                 {u"go", u"the board game", u""}});
        Fill(2, {{u"come", u"to arrive", u""}, {u"go", u"to leave", u""}, {u"go", u"to move", u""},
                 {u"go", u"to work", u""}, {u"love", u"to love", u""}});
        // "love" is repeated here so that a stem lookup that wrongly included category 7 would
        // give an extra hit. "give up" has to stay second, because the Phrasal button presets that
        // entry.
        Fill(7, {{u"love", u"fall in love", u""}, {u"give up", u"stop", u""}});
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        // Two target entries for the search for mapped concepts. Entry 1 is the plain word "kaya";
        // entry 2 is made of a stem and a constituent, each followed by further marks that a
        // search for "mbele ya" must not need.
        nouns.Roots.SetAt(0, u"kaya|");
        nouns.Constituents.SetAt(0, u"");
        nouns.Roots.SetAt(1, u"mbele|x|");
        nouns.Constituents.SetAt(1, u"ya[N]");
        nouns.Count = 2;
    }
    // Writes the three parallel arrays of a category from index 0. The same index in names,
    // glosses and mappings makes up one concept.
    void Fill(int category, std::initializer_list<Concept> concepts)
    {
        int i = 0;
        for (const Concept& c : concepts) {
            doc.SourceConceptNames[category].SetAt(i, c.stem);
            doc.SourceConceptGlosses[category].SetAt(i, c.gloss);
            doc.SourceConceptMappings[category].SetAt(i, c.mappings);
            ++i;
        }
        // The count is set last and decides how many rows are in use. When a shorter list replaces
        // a longer one, as in the Hebrew and Greek screenshots, the rows left behind it no longer
        // count.
        doc.SetSourceConceptCount(category, i);
    }
    // Runs the dialog with a handler; the result code.
    INT_PTR Run(CInsertWordDlg& dlg, std::function<void(CInsertWordDlg&)> handler)
    {
        // The document and the handler must be in place before DoModal, which returns only when
        // the dialog has ended. A handler therefore has to finish with a click that closes the
        // dialog, such as Cancel or an accepted OK.
        dlg.Document = &doc;
        script.OnDialogOnce<CInsertWordDlg>(handler);
        return dlg.DoModal();
    }
    // The next one-line prompt answers with a text (checked for its mode).
    void AnswerPrompt(int mode, const char16_t* text)
    {
        // Has to be called before the click that opens the prompt. Several calls queue up and are
        // used in order, one for each prompt, as the new concept test does with five of them.
        script.OnDialogOnce<CNewWordDlg>([mode, text](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, mode);
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, text);
            CTestScript::Click(prompt, IDOK);
        });
    }
    static std::vector<CString> Entries(CInsertWordDlg& dlg, int id) { return CTestScript::ComboEntries(dlg, id); }
    // Says something only while the dialog is open, so the tests call it inside the handler and
    // carry the result out in a variable.
    static bool Shown(CInsertWordDlg& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

    // Members are destroyed in reverse order, so the document goes before the script and the
    // folder that holds its database.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

const CString kSelectAWord = u"Please select a word or click on Cancel.";
const CString kOutOfRange =
    u"The Semantic Complexity Level must be a number between 0 and 4. Please enter another value.";

TEST_F(InsertWordDlgTest, ModeOneListsNounsAndRefusesOkWithoutAChoice)
{
    CInsertWordDlg dlg;
    std::vector<CString> entries;
    // Both flags start with the opposite of what is expected, so the checks fail if the handler
    // never runs.
    bool buttons = false, newConcept = true;
    const INT_PTR result = Run(dlg, [&](CInsertWordDlg& d) {
        entries = Entries(d, IDC_INSERT_WORD_LIST);
        buttons = Shown(d, IDC_INSERT_WORD_PARTICLE);
        newConcept = Shown(d, IDC_ENTER_NEW_CONCEPT);
        // With no entry chosen and nothing typed, OK shows the message and leaves the dialog open.
        // The handler then needs Cancel to let DoModal return.
        CTestScript::Click(d, IDOK);
        EXPECT_FALSE(d.IsEnded());
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0], u"1. go - A - a try");
    EXPECT_EQ(entries[2], u"3. go - C - a street game");
    EXPECT_EQ(entries[6], u"7. go - A - the board game");
    EXPECT_TRUE(buttons);
    EXPECT_FALSE(newConcept);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{kSelectAWord});
    EXPECT_EQ(dlg.ConceptIndex, -1);
}

TEST_F(InsertWordDlgTest, ChoosingAnEntryReturnsItsCategoryIndexAndSenseLetter)
{
    CInsertWordDlg dlg;
    const INT_PTR result = Run(dlg, [](CInsertWordDlg& d) {
        CTestScript::Click(d, IDC_INSERT_WORD_VERB);  // 866th entry: beyond the list, nothing selected
        EXPECT_EQ(d.ConceptList.GetCurSel(), -1);
        // Position 3 in the verb list is "go - to work". Two equal stems stand directly before it,
        // at indexes 1 and 2, which makes it sense C.
        CTestScript::Select(d, IDC_INSERT_WORD_LIST, 3);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.Category, 2);
    EXPECT_EQ(dlg.ConceptIndex, 3);
    EXPECT_EQ(dlg.SenseLetter, u"C");
}

TEST_F(InsertWordDlgTest, TypedStemIsLookedUpExactlyAndASecondOkTakesTheHit)
{
    CInsertWordDlg dlg;
    std::vector<CString> hits, misses, afterEdit;
    const INT_PTR result = Run(dlg, [&](CInsertWordDlg& d) {
        // The capital letter is the point: the lists hold "love" in lower case, so an exact
        // comparison finds nothing.
        CTestScript::SetText(d, IDC_INSERT_WORD_SEARCH, u"Love");
        CTestScript::Click(d, IDOK);
        misses = Entries(d, IDC_INSERT_WORD_LIST);
        CTestScript::Click(d, IDOK);  // "No matches found" stands for no concept: another lookup
        EXPECT_FALSE(d.IsEnded());
        CTestScript::SetText(d, IDC_INSERT_WORD_SEARCH, u"love");
        CTestScript::Click(d, IDOK);
        hits = Entries(d, IDC_INSERT_WORD_LIST);
        EXPECT_EQ(d.ConceptList.GetCurSel(), 0);
        CTestScript::SetText(d, IDC_INSERT_WORD_SEARCH, u"go");  // an edit makes the next OK look up again
        CTestScript::Click(d, IDOK);
        afterEdit = Entries(d, IDC_INSERT_WORD_LIST);
        // The seven hits are the nouns 1, 2, 3 and 7 followed by the verbs 2, 3 and 4. Position 5
        // is thus verb 3, which comes back as category 2, index 2. The letter B counts within the
        // verbs, not within the hits.
        CTestScript::Select(d, IDC_INSERT_WORD_LIST, 5);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(misses, std::vector<CString>{u"No matches found"});
    // Phrasals are not searched.
    EXPECT_EQ(hits, (std::vector<CString>{u"(Noun) 4. love - A - affection", u"(Verb) 5. love - A - to love"}));
    ASSERT_EQ(afterEdit.size(), 7u);
    EXPECT_EQ(afterEdit[4], u"(Verb) 2. go - A - to leave");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.Category, 2);
    EXPECT_EQ(dlg.ConceptIndex, 2);
    EXPECT_EQ(dlg.SenseLetter, u"B");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{});
}

TEST_F(InsertWordDlgTest, ModeFourSearchesOnlyItsCategoryAndNeverPhrasals)
{
    // Category 1 shows that the verb "love" is left out of the hits. Category 7 shows that
    // phrasals give no hit even when they are the given category and do contain the stem.
    for (int category : {1, 7}) {
        CInsertWordDlg dlg;
        dlg.Mode = 4;
        dlg.Category = category;
        std::vector<CString> hits;
        bool buttons = true;
        Run(dlg, [&](CInsertWordDlg& d) {
            buttons = Shown(d, IDC_INSERT_WORD_NOUN);
            CTestScript::SetText(d, IDC_INSERT_WORD_SEARCH, u"love");
            CTestScript::Click(d, IDOK);
            hits = Entries(d, IDC_INSERT_WORD_LIST);
            CTestScript::Click(d, IDCANCEL);
        });
        EXPECT_FALSE(buttons);
        EXPECT_EQ(hits, category == 1 ? std::vector<CString>{u"(Noun) 4. love - A - affection"}
                                      : std::vector<CString>{u"No matches found"});
    }
}

TEST_F(InsertWordDlgTest, ModeTwoListsTheGivenRangeAndReturnsTheSenseLetter)
{
    CInsertWordDlg dlg;
    dlg.Mode = 2;
    dlg.Category = 2;
    // The range is half open and counts from 0: 1 to 4 takes the indexes 1, 2 and 3, shown as
    // numbers 2, 3 and 4.
    dlg.FirstIndex = 1;
    dlg.EndIndex = 4;
    std::vector<CString> entries;
    const INT_PTR result = Run(dlg, [&](CInsertWordDlg& d) {
        entries = Entries(d, IDC_INSERT_WORD_LIST);
        EXPECT_FALSE(Shown(d, IDC_INSERT_WORD_SEARCH));
        // The position in the list is relative to the range: position 2 plus FirstIndex 1 gives
        // ConceptIndex 3.
        CTestScript::Select(d, IDC_INSERT_WORD_LIST, 2);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(entries, (std::vector<CString>{u"2. go - A - to leave", u"3. go - B - to move", u"4. go - C - to work"}));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.ConceptIndex, 3);
    EXPECT_EQ(dlg.SenseLetter, u"C");
}

TEST_F(InsertWordDlgTest, SenseLettersCountEqualStemsDirectlyBefore)
{
    CInsertWordDlg dlg;
    dlg.Document = &doc;
    // Noun 6 is a "go" like nouns 0 to 2, but "Tree" stands before it, so its letter starts again
    // at A. The categories 0 and 9 give an empty letter instead of reading past the lists.
    const struct {
        int category, index;
        const char16_t* letter;
    } cases[] = {{1, 0, u"A"}, {1, 1, u"B"}, {1, 2, u"C"}, {1, 3, u"A"}, {1, 6, u"A"}, {2, 3, u"C"}, {0, 0, u""},
                 {9, 0, u""}};
    for (const auto& c : cases)
        EXPECT_EQ(dlg.GetSenseLetter(c.category, c.index), c.letter) << c.category << "/" << c.index;
}

TEST_F(InsertWordDlgTest, GlossSearchFindsCaseSensitiveGlossesAndMappedConcepts)
{
    CInsertWordDlg dlg;
    std::vector<CString> hits, mapped;
    bool mappedShown = false;
    // Finds "a tree" and also "a street game", since the text may stand inside a word. "Tree of
    // life" is passed over because of its capital.
    AnswerPrompt(17, u"tree");
    const INT_PTR result = Run(dlg, [&](CInsertWordDlg& d) {
        CTestScript::Click(d, IDC_SEARCH_CONCEPT_GLOSSES);
        hits = Entries(d, IDC_INSERT_WORD_LIST);
        EXPECT_FALSE(Shown(d, IDC_INSERT_WORD_MAPPED));
        AnswerPrompt(17, u"mbele ya");  // target entry 2: stem and constituents before "["
        CTestScript::Click(d, IDC_SEARCH_CONCEPT_GLOSSES);
        mapped = Entries(d, IDC_INSERT_WORD_MAPPED);
        mappedShown = Shown(d, IDC_INSERT_WORD_MAPPED);
        QApplication::processEvents();
        CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/insert-word-gloss.png");
        // The blank first entry chooses nothing.
        CTestScript::Select(d, IDC_INSERT_WORD_MAPPED, 0);
        // The blank entry counts as no choice, so this OK brings the one message expected below
        // and the dialog stays open.
        CTestScript::Click(d, IDOK);
        EXPECT_FALSE(d.IsEnded());
        // Position 1 after the blank is noun 2 with mapping "2", position 2 is noun 3 with mapping
        // "1,2". The choice therefore comes back as index 2. Noun 5 with mapping "12" is absent
        // because mappings are compared as whole numbers.
        CTestScript::Select(d, IDC_INSERT_WORD_MAPPED, 2);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(hits, (std::vector<CString>{u"3. go - C - a street game", u"5. oak - A - a tree"}));
    EXPECT_EQ(mapped, (std::vector<CString>{u"", u"2. go - B - a turn", u"3. go - C - a street game"}));
    EXPECT_TRUE(mappedShown);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{kSelectAWord});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.Category, 1);
    EXPECT_EQ(dlg.ConceptIndex, 2);
    EXPECT_EQ(dlg.SenseLetter, u"C");
}

TEST_F(InsertWordDlgTest, CategoryButtonAfterAGlossSearchHidesMappedConceptsAndListsTheCategory)
{
    CInsertWordDlg dlg;
    bool mappedShown = true;
    // No gloss contains "kaya", but it is target entry 1, to which noun 3 is mapped. That is
    // enough to bring up the mapped list that the button must hide again.
    AnswerPrompt(17, u"kaya");
    const INT_PTR result = Run(dlg, [&](CInsertWordDlg& d) {
        CTestScript::Click(d, IDC_SEARCH_CONCEPT_GLOSSES);
        EXPECT_TRUE(Shown(d, IDC_INSERT_WORD_MAPPED));
        CTestScript::Click(d, IDC_INSERT_WORD_PHRASAL);
        mappedShown = Shown(d, IDC_INSERT_WORD_MAPPED);
        CTestScript::Click(d, IDOK);  // the preset second entry
    });
    EXPECT_FALSE(mappedShown);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.Category, 7);
    EXPECT_EQ(dlg.ConceptIndex, 1);
}

TEST_F(InsertWordDlgTest, ANewConceptIsStoredWithACheckedLevelAndSelected)
{
    folder.CopyBuilt("Sample.mdb", "Analyzer.mdb");
    folder.CopyBuilt("Ontology.mdb");
    // A document of its own, because the button for a new concept shows only in the project
    // "Analyzer". Run would put the fixture's document into the dialog, so this test sets up the
    // script and calls DoModal itself.
    CQM1Doc project;
    project.CurrentLanguage = u"Analyzer";
    project.SetSourceConceptCount(1, project.LoadSourceLexicon(1, TRUE));

    CString mappedConcept;
    // Stands in for the mappings window that follows a new concept: it notes what it was opened
    // with and answers OK. The text expected below is the stem with an A directly in front of it.
    CScriptedOpener mappings(OpenerWindow::Mappings, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        EXPECT_EQ(w.In.category, 1);
        mappedConcept = w.In.text;
        return IDOK;
    });
    CInsertWordDlg dlg;
    dlg.Document = &project;
    CString selected;
    script.OnDialogOnce<CInsertWordDlg>([&](CInsertWordDlg& d) {
        ASSERT_TRUE(Shown(d, IDC_ENTER_NEW_CONCEPT));
        // The prompts come in a fixed order: stem, gloss, then level. The level is asked for until
        // it is valid, so "abc" and "7" each cost one message and "2" ends the loop. Those two
        // messages come before the question that confirms the new concept.
        AnswerPrompt(45, u"zzyzx");
        AnswerPrompt(36, u"a made-up thing");
        AnswerPrompt(33, u"abc");  // not a number: asked again, not taken for 0
        AnswerPrompt(33, u"7");
        AnswerPrompt(33, u"2");
        script.AnswerMessageBox(kOutOfRange, IDOK);
        script.AnswerMessageBox(u"Are you sure that you want to enter 'zzyzx' as a new Noun into the ontology?", IDYES);
        CTestScript::Click(d, IDC_ENTER_NEW_CONCEPT);
        const int sel = d.ConceptList.GetCurSel();
        // Without a selection there is no text to fetch. `selected` then stays empty and the check
        // after the dialog reports it.
        if (sel >= 0)
            d.ConceptList.GetLBText(sel, selected);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);

    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{kOutOfRange, kOutOfRange,
                                    u"Are you sure that you want to enter 'zzyzx' as a new Noun into the ontology?"}));
    EXPECT_EQ(mappedConcept, u"Azzyzx");
    EXPECT_EQ(project.SourceConceptNames[1].GetAt(dlg.ConceptIndex), u"zzyzx");
    // Greater than 0, not merely found: the entry begins with its number, which depends on how
    // many nouns the database holds.
    EXPECT_TRUE(selected.Find(u"zzyzx - A - a made-up thing") > 0) << selected.ToUtf8();

    CDaoDatabase db;
    // Opened a second time and read-only, past the document, so that the row is shown to be in the
    // database and not just in the document's arrays.
    db.Open(folder.Path() + u"/Analyzer.mdb", FALSE, TRUE, u"");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM Source_UsersNouns WHERE Roots='zzyzx'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue(u"Roots").ToString(), u"zzyzx");
    EXPECT_EQ(rs.GetFieldValue(u"Level").ToString(), u"2");
}

// One piece of an entry as drawn: its text and whether in the source font.
struct DrawnPiece {
    CString text;
    bool sourceFont = false;
};

// Compares the dialog's drawing pixel by pixel with the same text drawn by the simplest means.
// Both images start in the same grey, so places that nobody painted are compared as well.
class InsertWordDrawingTest : public InsertWordDlgTest {
protected:
    static constexpr int kWidth = 420, kHeight = 20;
    // Neither the white background nor black text, nor the inverse of either, so an untouched
    // pixel can be told from a painted one.
    static constexpr QRgb kUntouched = qRgb(128, 128, 128);

    // What the dialog draws for entry `position` of list `id` in the state.
    static QImage Drawn(CInsertWordDlg& d, int id, int position, UINT state)
    {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(kUntouched);
        std::unique_ptr<CDC> dc = AfxImageDC(image, nullptr);
        auto* list = static_cast<CComboBox*>(d.GetDlgItem(id));
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_COMBOBOX;
        item.CtlID = static_cast<UINT>(id);
        item.itemID = static_cast<UINT>(position);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = list->m_hWnd;
        item.hDC = dc->GetSafeHdc();
        item.rcItem = CRect(0, 0, kWidth, kHeight);
        item.itemData = list->GetItemData(position);
        // Sends the message by hand, so an entry can be drawn in a chosen state without opening
        // the list. The position may be -1, as for the closed field with no selection; it then
        // arrives as the largest UINT.
        d.SendMessage(WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
        dc.reset();
        return image;
    }
    // The pieces drawn plainly one after another on white, 2 pixels in.
    QImage Expected(const std::vector<DrawnPiece>& pieces, int sourceTextType, bool inverted)
    {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(kUntouched);
        std::unique_ptr<CDC> dc = AfxImageDC(image, nullptr);
        // CreatePointFont counts in tenths of a point: Arial at 10 points, the source font at 11.
        // The source font's name depends on the type of source text.
        CFont arial, source;
        arial.CreatePointFont(100, u"Arial");
        source.CreatePointFont(110, doc.GetSourceFontName(sourceTextType));
        CRect rect(0, 0, kWidth, kHeight);
        dc->FillSolidRect(&rect, RGB(255, 255, 255));
        int x = 2;
        for (const DrawnPiece& piece : pieces) {
            CFont* previous = dc->SelectObject(piece.sourceFont ? &source : &arial);
            dc->TextOut(x, 0, piece.text);
            // The width is measured while the piece's own font is still selected. Measured after
            // the old font is back, a stem in the source font would push the following piece to
            // the wrong place.
            x += dc->GetTextExtent(piece.text).cx;
            dc->SelectObject(previous);
        }
        // A selected entry is the plain drawing with its colours inverted, so white turns black
        // and black text turns white.
        if (inverted)
            dc->InvertRect(&rect);
        dc.reset();
        return image;
    }
};

TEST_F(InsertWordDrawingTest, AnEntryDrawsItsStemInTheSourceFontAndHebrewRightToLeft)
{
    const struct {
        int sourceTextType;
        const char16_t* stem;
        std::vector<DrawnPiece> pieces;
    } cases[] = {
        // Hebrew as it reads, right to left.
        {0, u"\u05D3\u05D1\u05E8", {{u"1. "}, {u"\u05D3\u05D1\u05E8", true}, {u" - A - a try"}}},
        {1, u"\u03BB\u03CC\u03B3\u03BF\u03C2", {{u"1. "}, {u"\u03BB\u03CC\u03B3\u03BF\u03C2", true}, {u" - A - a try"}}},
        // An affix loses its "-" and stays in Arial.
        {1, u"-ing", {{u"1. "}, {u"ing"}, {u" - A - a try"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.stem).ToUtf8());
        doc.CurrentSourceTextType = c.sourceTextType;
        // Only noun 1 changes its stem. Its gloss "a try" and the letter A stay, which is why the
        // last piece is the same in each case.
        doc.SourceConceptNames[1].SetAt(0, c.stem);
        CInsertWordDlg dlg;
        QImage plain, selected;
        Run(dlg, [&](CInsertWordDlg& d) {
            plain = Drawn(d, IDC_INSERT_WORD_LIST, 0, 0);
            selected = Drawn(d, IDC_INSERT_WORD_LIST, 0, ODS_SELECTED);
            CTestScript::Click(d, IDCANCEL);
        });
        EXPECT_TRUE(plain == Expected(c.pieces, c.sourceTextType, false));
        EXPECT_TRUE(selected == Expected(c.pieces, c.sourceTextType, true));
    }
}

TEST_F(InsertWordDrawingTest, ALineWithoutSeparatorsIsDrawnWholeAndANegativeNumberDrawsNothing)
{
    CInsertWordDlg dlg;
    QImage noMatches, blank, none;
    Run(dlg, [&](CInsertWordDlg& d) {
        // No category has this stem, so the list holds the single line "No matches found". It has
        // no number, letter or gloss to split at and is expected as one piece in Arial.
        CTestScript::SetText(d, IDC_INSERT_WORD_SEARCH, u"nothing");
        CTestScript::Click(d, IDOK);
        noMatches = Drawn(d, IDC_INSERT_WORD_LIST, 0, 0);
        // The mapped concepts of "kaya": the blank first entry, then one.
        AnswerPrompt(17, u"kaya");
        CTestScript::Click(d, IDC_SEARCH_CONCEPT_GLOSSES);
        EXPECT_EQ(d.MappedList.GetCount(), 2);
        blank = Drawn(d, IDC_INSERT_WORD_MAPPED, 0, ODS_SELECTED | ODS_FOCUS);
        // The closed field with nothing selected.
        none = Drawn(d, IDC_INSERT_WORD_LIST, -1, ODS_COMBOBOXEDIT);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_TRUE(noMatches == Expected({{u"No matches found"}}, doc.CurrentSourceTextType, false));
    // Grey all over: the two drawings must not even paint a background, although the blank entry
    // is drawn as selected and focused.
    QImage untouched(kWidth, kHeight, QImage::Format_RGB32);
    untouched.fill(kUntouched);
    EXPECT_TRUE(blank == untouched);
    EXPECT_TRUE(none == untouched);
}

TEST_F(InsertWordDlgTest, TheListsAreDrawnByTheDialogAtTwentyPixelsAnItem)
{
    CInsertWordDlg dlg;
    Run(dlg, [&](CInsertWordDlg& d) {
        for (int id : {IDC_INSERT_WORD_LIST, IDC_INSERT_WORD_LIST_2, IDC_INSERT_WORD_LIST_3, IDC_INSERT_WORD_MAPPED}) {
            auto* list = static_cast<CComboBox*>(d.GetDlgItem(id));
            EXPECT_EQ(list->GetItemHeight(0), 20);
            // Index -1 asks for the height of the closed field, as opposed to that of an item in
            // the dropped list.
            EXPECT_EQ(list->GetItemHeight(-1), 20);
        }
        // An entry of the dropped list shows its text in black on white.
        d.ConceptList.SetCurSel(3);
        d.ConceptList.ShowDropDown(TRUE);
        QComboBox* combo = qobject_cast<QComboBox*>(d.ConceptList.GetWidget());
        const QImage list = combo->view()->viewport()->grab().toImage();
        d.ConceptList.ShowDropDown(FALSE);
        const QRect first = combo->view()->visualRect(combo->model()->index(0, 0));
        EXPECT_EQ(first.height(), 20);
        bool dark = false;
        for (int x = first.left(); x < first.left() + 100 && !dark; ++x)
            for (int y = first.top(); y <= first.bottom(); ++y)
                dark = dark || qGray(list.pixel(x, y)) < 100;
        EXPECT_TRUE(dark);
        CTestScript::Click(d, IDCANCEL);
    });
}

// The word list with a Hebrew and a Greek source text, closed and dropped.
TEST_F(InsertWordDlgTest, ScreenshotsWithHebrewAndGreekStems)
{
    const struct {
        int sourceTextType;
        const char16_t* name;
        std::initializer_list<Concept> concepts;
    } texts[] = {
        {0, u"hebrew",
         {{u"\u05D3\u05BC\u05B8\u05D1\u05B8\u05E8", u"word, matter", u""},
          {u"\u05D3\u05BC\u05B8\u05D1\u05B8\u05E8", u"thing", u""},
          {u"\u05D0\u05B8\u05D4\u05B7\u05D1", u"love", u""},
          {u"\u05DE\u05B6\u05DC\u05B6\u05DA\u05B0", u"king", u""}}},
        {1, u"greek",
         {{u"\u03BB\u03CC\u03B3\u03BF\u03C2", u"word", u""},
          {u"\u03BB\u03CC\u03B3\u03BF\u03C2", u"message", u""},
          {u"\u1F00\u03B3\u03AC\u03C0\u03B7", u"love", u""},
          {u"\u03B2\u03B1\u03C3\u03B9\u03BB\u03B5\u03CD\u03C2", u"king", u""}}},
    };
    for (const auto& t : texts) {
        doc.CurrentSourceTextType = t.sourceTextType;
        // Replaces the seven nouns of SetUp with four. The first two share a stem, so the pictures
        // show the letters A and B.
        Fill(1, t.concepts);
        CInsertWordDlg dlg;
        Run(dlg, [&](CInsertWordDlg& d) {
            d.ConceptList.SetCurSel(1);
            // Lets pending paint events run first, so the picture shows the new selection.
            QApplication::processEvents();
            const CString base = CTestEnvironment::OutputFolder() + u"/shared/insert-word-" + CString(t.name);
            EXPECT_TRUE(CTestScript::SaveScreenshot(d, base + u".png"));
            d.ConceptList.ShowDropDown(TRUE);
            QComboBox* combo = qobject_cast<QComboBox*>(d.ConceptList.GetWidget());
            EXPECT_TRUE(combo->view()->grab().save(QString::fromUtf16((base + u"-list.png").GetString())));
            d.ConceptList.ShowDropDown(FALSE);
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

TEST_F(InsertWordDlgTest, Screenshot)
{
    CInsertWordDlg dlg;
    Run(dlg, [](CInsertWordDlg& d) {
        // "go" occurs among both nouns and verbs, so the picture shows a list with mixed category
        // names in front of the entries.
        CTestScript::SetText(d, IDC_INSERT_WORD_SEARCH, u"go");
        CTestScript::Click(d, IDOK);
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/insert-word.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
