// "Select the word's Syntactic Category" on the demo project, as the program
// registers it: the output editor's choice among several concepts of one
// word, and the look-up of a word in every category with Edit Word and New
// Word.
#include <gtest/gtest.h>

#include "app/OpenerRegistrations.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "lexicon/TargetSyntacticCategoryDlg.h"
#include "resources/ResourceIds.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CTargetSyntacticCategoryDlg;

// Runs the dialog on the opened project. The expected list lines are built from the document's own
// arrays, so the tests hold no entry numbers of the demo data. The helpers only queue answers; the
// dialogs take them up when they open.
class TargetSyntacticCategoryTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        // The tests open windows by their OpenerWindow key, so the table has to be filled before
        // the first RunModal.
        RegisterOpenerWindows();
    }
    // The dialog in mode 1 for `word` through the opener table; `act` works in it.
    INT_PTR LookUp(const CString& word, BOOL target, std::function<void(Dlg&)> act, OpenerResults& out)
    {
        // Queued before RunModal, which returns only once the dialog has ended. For the same
        // reason `act` may be captured by reference: it outlives the dialog.
        m_script.OnDialogOnce<Dlg>([&](Dlg& d) { act(d); });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = 1;
        // 1 searches the target lexicon, 0 the source concepts.
        in.kind = target ? 1 : 0;
        in.text = word;
        return CWindowOpeners::RunModal(OpenerWindow::TargetSyntacticCategory, in, out, nullptr);
    }
    static std::vector<CString> Lines(Dlg& d) { return CTestScript::ComboEntries(d, Dlg::IDC_MATCHES); }
    // A window counts as visible only while its parents are visible too, so ask this while the
    // dialog is on the screen.
    static bool Visible(Dlg& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static bool Enabled(Dlg& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    // The 0-based indexes of the entries of a category whose stem is `stem`.
    std::vector<int> TargetIndexes(int category, const CString& stem)
    {
        std::vector<int> found;
        const CTargetLexicon::Category* words = m_doc->TargetLexicon.Get(category);
        for (int i = 0; i < words->Count; ++i)
            if (CTargetLexicon::StemOf(words->Roots.GetAt(i)) == stem)
                found.push_back(i);
        return found;
    }
    std::vector<int> ConceptIndexes(int category, const CString& name)
    {
        std::vector<int> found;
        const CStringArray& names = m_doc->SourceConceptNames[category];
        // Bounded by the count and by the array's size, so a names array shorter than the count is
        // not read past its end.
        for (int i = 0; i < m_doc->GetSourceConceptCount(category) && i < names.GetSize(); ++i)
            if (names[i] == name)
                found.push_back(i);
        return found;
    }
    // The line the list should show for a target entry. The number is the index plus one, so index
    // 4 reads "5.", and only the stem of the root appears, without its other forms.
    CString TargetLine(int category, int index)
    {
        const CTargetLexicon::Category* words = m_doc->TargetLexicon.Get(category);
        CString line;
        line.Format(u" %s %d. ", Dlg::PluralName(category), index + 1);
        line += CTargetLexicon::StemOf(words->Roots.GetAt(index));
        const CString constituents = words->Constituents.GetAt(index);
        // Constituents are shown up to their first "[": a text "up[x]" would add " up", one
        // without a bracket is added whole.
        if (!constituents.IsEmpty())
            line += u" " + constituents.Left(constituents.Find(u'[') < 0 ? constituents.GetLength()
                                                                       : constituents.Find(u'['));
        return line + u" - " + words->Glosses.GetAt(index);
    }
    // As TargetLine, but a concept has no constituents; its name and gloss lie at the same index
    // of two parallel arrays.
    CString ConceptLine(int category, int index)
    {
        CString line;
        line.Format(u" %s %d. ", Dlg::PluralName(category), index + 1);
        return line + m_doc->SourceConceptNames[category][index] + u" - " +
            m_doc->SourceConceptGlosses[category][index];
    }
    // Loads the project a second time into a document of its own. What a test finds there was
    // stored, not just changed in the memory of m_doc.
    std::unique_ptr<CQM1Doc> Reloaded()
    {
        auto doc = std::make_unique<CQM1Doc>();
        // An MFC document may delete itself when it is closed; here the unique_ptr owns it, and
        // both would free it.
        doc->m_bAutoDelete = FALSE;
        // The language is written first because ActivateProject is given no project name, only the
        // document.
        doc->WriteCurrentLanguage(u"English");
        CSelectTargetLanguage loader;
        loader.Document = doc.get();
        loader.ActivateProject();
        return doc;
    }
    // Answers the one-line prompt of `mode` with `text`.
    void AnswerPrompt(int mode, const CString& text, CString* shown = nullptr)
    {
        // Captured by value, since the prompt opens after this function has returned. Only the
        // pointer `shown` is copied, so the text it points to must live until the prompt has been
        // answered.
        m_script.OnDialogOnce<CNewWordDlg>([=](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, mode);
            // Taken before the entry is overwritten, so it is the text the prompt offered.
            if (shown)
                *shown = p.Text;
            static_cast<CRichEdit3Ctrl*>(p.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(text, 1200, ST_DEFAULT);
            CTestScript::Click(p, IDOK);
        });
    }
    void AnswerCategory(int category)
    {
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([=](CSelectSyntacticCategoryDlg& p) {
            EXPECT_EQ(p.Mode, CSelectSyntacticCategoryDlg::WordCategoryMode);
            // Categories count from 1 and the rows of the list from 0: category 1 is row 0.
            CTestScript::Select(p, IDC_CATEGORY_LIST, category - 1);
            CTestScript::Click(p, IDOK);
        });
    }
};

}  // namespace

TEST_F(TargetSyntacticCategoryTest, TheOutputEditorOffersEachConceptOfAWordAndTakesTheLineChosen)
{
    const std::vector<int> lands = ConceptIndexes(1, u"land");
    // With a single concept there would be nothing to choose; two make the editor ask.
    ASSERT_EQ(lands.size(), 2u);
    std::vector<CString> lines;
    bool onlyTheList = false;
    m_script.OnDialogOnce(IDD_OUTPUT_EDITOR, [&](CDialog& editor) {
        // Queued from inside the editor's handler, before the click on OK below that makes the
        // editor open this second dialog.
        m_script.OnDialogOnce<Dlg>([&](Dlg& d) {
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, u"Select the word's Syntactic Category");
            lines = Lines(d);
            onlyTheList = Visible(d, Dlg::IDC_MATCHES) && Visible(d, IDOK) && Visible(d, IDCANCEL) &&
                !Visible(d, Dlg::IDC_NEW_WORD) && !Visible(d, Dlg::IDC_EDIT_WORD) &&
                !Visible(d, Dlg::IDC_CONTEXTS) && !Visible(d, Dlg::IDC_WORD_LABEL) && !Visible(d, Dlg::IDC_WORD);
            CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/lexicon/word-category-concepts.png");
            // The second line is taken, so the result can't be mistaken for a choice left at the
            // first.
            CTestScript::Select(d, Dlg::IDC_MATCHES, 1);
            CTestScript::Click(d, IDOK);
        });
        CTestScript::SetText(editor, IDC_OE_STRUCTURE, u"(np land)");
        CTestScript::Click(editor, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    OpenerResults out;
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::OutputEditor, in, out, nullptr), IDOK);
    EXPECT_TRUE(onlyTheList);
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        CString expected;
        // The list shows the index plus one, the coded text below the index itself. If the second
        // "land" had index 9, its line would begin "10." and the code would read "(n^1-9^)^",
        // where 1 is the category.
        expected.Format(u"%d.  Noun - land - ", lands[k] + 1);
        EXPECT_EQ(lines[k], expected + m_doc->SourceConceptGlosses[1][lands[k]]);
    }
    CString coded;
    coded.Format(u"(n^1-%d^)^", lands[1]);
    EXPECT_EQ(out.resultText, coded);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(TargetSyntacticCategoryTest, CandidatesOutsideTheOntologyAddNoLine)
{
    // Every line still names the concept of its own item.
    const std::vector<int> lands = ConceptIndexes(1, u"land");
    ASSERT_FALSE(lands.empty());
    std::vector<CString> lines;
    m_script.OnDialogOnce<Dlg>([&](Dlg& d) {
        lines = Lines(d);
        EXPECT_TRUE(Enabled(d, IDOK));
        CTestScript::Click(d, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    // In mode 2 the text is a list of candidates, "category-index" each ended by "^", and not a
    // word to look up.
    in.mode = 2;
    // Six candidates, of which four name no concept: 9-1, an index far past the end, a letter and
    // an empty index. The first and the last are the same valid one, so exactly two equal lines
    // must remain.
    in.text.Format(u"1-%d^9-1^1-99999^1-x^1-^1-%d^", lands[0], lands[0]);
    OpenerResults out;
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::TargetSyntacticCategory, in, out, nullptr), IDOK);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(out.index, 0);
}

TEST_F(TargetSyntacticCategoryTest, AWordIsFoundByItsStemOrConceptNameInEveryCategory)
{
    const std::vector<int> nounJudges = TargetIndexes(1, u"judge"), verbJudges = TargetIndexes(2, u"judge");
    ASSERT_EQ(nounJudges.size(), 1u);
    ASSERT_EQ(verbJudges.size(), 1u);
    // A stem holds its forms after "|": only the stem is compared.
    CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    // Changed in memory only, and before the cases below are built, because TargetLine reads the
    // roots as they are then.
    nouns->Roots.SetAt(nounJudges[0], u"judge|judges|");
    // A blank in a stem is typed "_" by the callers.
    const int last = nouns->Count - 1;
    nouns->Roots.SetAt(last, u"ice cream");

    struct Case {
        const char16_t* word;
        BOOL target;
        std::vector<CString> lines;
        // A word that isn't found leaves category 1 and entry -1.
        int category, entry;  // the results of OK on the first line
    };
    const std::vector<int> lands = ConceptIndexes(1, u"land");
    ASSERT_EQ(lands.size(), 2u);
    const std::vector<int> sourceJudges = ConceptIndexes(2, u"judge");
    ASSERT_FALSE(sourceJudges.empty());
    // "judges" is found nowhere although it is stored as a form of "judge", and "Land" fails on
    // its capital: the comparison is by case and by the whole stem.
    const Case cases[] = {
        {u"judge", TRUE, {TargetLine(1, nounJudges[0]), TargetLine(2, verbJudges[0])}, 1, nounJudges[0]},
        {u"judges", TRUE, {u"No matches found in the lexicon."}, 1, -1},
        {u"ice_cream", TRUE, {TargetLine(1, last)}, 1, last},
        {u"land", FALSE, {ConceptLine(1, lands[0]), ConceptLine(1, lands[1])}, 1, lands[0]},
        {u"Land", FALSE, {u"No matches found in the lexicon."}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.word).ToUtf8());
        OpenerResults out;
        bool contextsShown = false, okEnabled = false;
        CString shown;
        std::vector<CString> lines;
        const INT_PTR answer = LookUp(c.word, c.target, [&](Dlg& d) {
            lines = Lines(d);
            contextsShown = Visible(d, Dlg::IDC_CONTEXTS);
            okEnabled = Enabled(d, IDOK);
            static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(Dlg::IDC_WORD))->GetText(shown, 1200);
            // `c` is a reference into the array, so comparing addresses tells the first case; one
            // screenshot is enough.
            if (&c == &cases[0])
                CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/lexicon/word-category-stems.png");
            // Read from the dialog while it is open, because a case without a match ends in Cancel
            // and its `out` is not looked at.
            EXPECT_EQ(d.m_category, c.category);
            EXPECT_EQ(d.m_entryIndex, c.entry);
            // OK is disabled without a match. Cancel has to be pressed then, or the modal call
            // would not return.
            if (okEnabled)
                CTestScript::Click(d, IDOK);
            else
                CTestScript::Click(d, IDCANCEL);
        }, out);
        EXPECT_EQ(lines, c.lines);
        // The contexts button belongs to the source concepts alone.
        EXPECT_EQ(contextsShown, !c.target);
        CString typed(c.word);
        // The word box shows the blank that the caller's "_" stands for.
        typed.Replace(u"_", u" ");
        EXPECT_EQ(shown, typed);
        EXPECT_EQ(okEnabled, c.entry >= 0);
        if (c.entry >= 0) {
            ASSERT_EQ(answer, IDOK);
            EXPECT_EQ(out.category, c.category);
            EXPECT_EQ(out.count, c.entry);
        }
    }

    // The second line chosen: its category and entry.
    OpenerResults out;
    // The second line is the verb, so both the category and the entry must change with the
    // selection.
    ASSERT_EQ(LookUp(u"judge", TRUE, [&](Dlg& d) {
        CTestScript::Select(d, Dlg::IDC_MATCHES, 1);
        CTestScript::Click(d, IDOK);
    }, out), IDOK);
    EXPECT_EQ(out.category, 2);
    EXPECT_EQ(out.count, verbJudges[0]);
}

TEST_F(TargetSyntacticCategoryTest, EditWordLooksAgainAndEnterOnNoMatchAsksForANewWord)
{
    const std::vector<int> verbJudges = TargetIndexes(2, u"judge");
    ASSERT_EQ(verbJudges.size(), 1u);
    CString offered;
    // Waits for the click on Edit Word; `offered` receives the word the prompt starts with.
    AnswerPrompt(14, u"judge", &offered);
    // Enter with nothing found presses New Word, whose first question is the category.
    bool askedCategory = false;
    // Cancelling the first question ends New Word without an entry, and the look-up stays open for
    // the next step.
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([&](CSelectSyntacticCategoryDlg& p) {
        askedCategory = true;
        CTestScript::Click(p, IDCANCEL);
    });
    std::vector<CString> before, after;
    OpenerResults out;
    ASSERT_EQ(LookUp(u"judgg", TRUE, [&](Dlg& d) {
        before = Lines(d);
        // Comes before Edit Word, as Enter leads to New Word only while nothing is found.
        CTestScript::PressKey(d, VK_RETURN);
        EXPECT_FALSE(d.IsEnded());
        CTestScript::Click(d, Dlg::IDC_EDIT_WORD);
        after = Lines(d);
        CTestScript::Click(d, IDOK);
    }, out), IDOK);
    EXPECT_TRUE(askedCategory);
    EXPECT_EQ(before, std::vector<CString>{u"No matches found in the lexicon."});
    EXPECT_EQ(offered, u"judgg");
    // The word as edited comes back, not the "judgg" that was passed in.
    EXPECT_EQ(out.resultText, u"judge");
    EXPECT_EQ(after.size(), 2u);
    EXPECT_EQ(out.category, 1);
}

TEST_F(TargetSyntacticCategoryTest, NewWordAddsATargetEntryOrCompletesTheOneWithThatStem)
{
    const int before = m_doc->TargetLexicon.Get(1)->Count;
    bool cancelSettle = false;
    int settled = -1;
    // Serves both rounds below. It reads cancelSettle by reference at the time the dialog opens,
    // so setting the flag between the rounds changes the answer.
    m_script.OnDialog<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& d) {
        settled = d.Entry;
        if (cancelSettle)
            d.EndDialog(IDCANCEL);
        else
            CTestScript::Click(d, IDOK);
    });
    // Every step answered: the entry is stored with its gloss and listed.
    AnswerCategory(1);
    AnswerPrompt(14, u"camel");
    m_script.OnDialog<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) { CTestScript::Click(d, IDOK); });
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& g) {
        // The two leading blanks must survive: the gloss is compared with them after the reload.
        CTestScript::SetText(g, IDC_GLOSS_TEXT, u"  desert animal");
        CTestScript::Click(g, IDOK);
    });
    std::vector<CString> lines;
    OpenerResults out;
    ASSERT_EQ(LookUp(u"camel", TRUE, [&](Dlg& d) {
        CTestScript::Click(d, Dlg::IDC_NEW_WORD);
        // The click has returned, so the whole chain is over and the list already shows the new
        // entry.
        lines = Lines(d);
        CTestScript::Click(d, IDOK);
    }, out), IDOK);
    const std::vector<int> camels = TargetIndexes(1, u"camel");
    ASSERT_EQ(camels.size(), 1u);
    EXPECT_EQ(lines, std::vector<CString>{TargetLine(1, camels[0])});
    EXPECT_EQ(out.category, 1);
    EXPECT_EQ(out.count, camels[0]);
    {
        // The inner block lets go of the second document before the next round works on the same
        // project.
        auto reloaded = Reloaded();
        const CTargetLexicon::Category* nouns = reloaded->TargetLexicon.Get(1);
        // Checked first, since the gloss is then read by the index of the new entry, which only
        // exists if the entry was stored.
        ASSERT_EQ(nouns->Count, before + 1);
        EXPECT_EQ(reloaded->GetTargetEntryField(1, camels[0], 1), u"  desert animal");
    }

    // The stem again, the homograph question answered No: the steps work on
    // the entry that has it, and a Cancel there keeps it as it was.
    cancelSettle = true;
    settled = -1;
    m_script.AnswerMessageBox(IDNO);
    AnswerCategory(1);
    AnswerPrompt(14, u"camel");
    ASSERT_EQ(LookUp(u"camel", TRUE, [&](Dlg& d) {
        CTestScript::Click(d, Dlg::IDC_NEW_WORD);
        CTestScript::Click(d, IDCANCEL);
    }, out), IDCANCEL);
    // The features dialog was opened on the existing entry, so the stem got no second one; the
    // unchanged count below says the same.
    EXPECT_EQ(settled, camels[0]);
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, before + 1);
    EXPECT_EQ(Reloaded()->GetTargetEntryField(1, camels[0], 1), u"  desert animal");
}

TEST_F(TargetSyntacticCategoryTest, NewWordAddsASourceConceptAndOpensItsMappings)
{
    // Takes the place of the Mappings window for as long as it lives, answers OK and records what
    // it was called with.
    CScriptedOpener mappings(OpenerWindow::Mappings, IDOK);
    AnswerCategory(1);
    // For a source concept the prompt asks for the gloss. The name is not asked: it is the word
    // that was looked up.
    AnswerPrompt(36, u"a big beast");
    std::vector<CString> lines;
    OpenerResults out;
    ASSERT_EQ(LookUp(u"behemoth", FALSE, [&](Dlg& d) {
        CTestScript::Click(d, Dlg::IDC_NEW_WORD);
        lines = Lines(d);
        CTestScript::Click(d, IDOK);
    }, out), IDOK);
    const std::vector<int> found = ConceptIndexes(1, u"behemoth");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(lines, std::vector<CString>{ConceptLine(1, found[0])});
    EXPECT_EQ(m_doc->SourceConceptGlosses[1][found[0]], u"a big beast");
    EXPECT_EQ(out.category, 1);
    EXPECT_EQ(out.count, found[0]);
    ASSERT_EQ(mappings.Calls.size(), 1u);
    EXPECT_EQ(mappings.Calls[0].category, 1);
    // The concept's name is passed with an "A" in front of it.
    EXPECT_EQ(mappings.Calls[0].text, u"Abehemoth");
    // The concept is the project's: a reload has it too.
    auto reloaded = Reloaded();
    const CStringArray& names = reloaded->SourceConceptNames[1];
    bool stored = false;
    // Looks at the names in the reloaded document, within both the count and the array's size.
    for (int i = 0; i < reloaded->GetSourceConceptCount(1) && i < names.GetSize(); ++i)
        stored = stored || names[i] == u"behemoth";
    EXPECT_TRUE(stored);
}

TEST_F(TargetSyntacticCategoryTest, ASourceWordThatCannotBeStoredIsNeitherListedNorMapped)
{
    {
        // The block closes this connection before the dialog tries to write to the table.
        CDaoDatabase project;
        project.Open(m_folder.Path() + u"/English.mdb");
        RefuseChanges(project, u"Source_UsersNouns");
    }
    CScriptedOpener mappings(OpenerWindow::Mappings, IDOK);
    AnswerCategory(1);
    AnswerPrompt(36, u"a big beast");
    // The failed write shows one message box, which needs an answer or the click on New Word would
    // not return.
    m_script.AnswerMessageBox(IDOK);
    std::vector<CString> lines;
    bool okEnabled = true;
    OpenerResults out;
    EXPECT_EQ(LookUp(u"behemoth", FALSE, [&](Dlg& d) {
        CTestScript::Click(d, Dlg::IDC_NEW_WORD);
        lines = Lines(d);
        okEnabled = Enabled(d, IDOK);
        CTestScript::Click(d, IDCANCEL);
    }, out), IDCANCEL);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    // Position 0 means the message begins with these words; what follows them is left open.
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't add a new record"), 0);
    EXPECT_EQ(lines, std::vector<CString>{u"No matches found in the lexicon."});
    EXPECT_FALSE(okEnabled);
    // The order is what counts here: the mappings may open only after the concept has been stored.
    // The name must be missing from memory too, or the list would offer a concept that a reload
    // doesn't have.
    EXPECT_TRUE(mappings.Calls.empty());
    EXPECT_TRUE(ConceptIndexes(1, u"behemoth").empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
