// The Mappings dialog as a linguist reaches it: from the development view's
// word menu (modeless) and through the opener table as the new-concept
// follow-up and the Generate Text scan open it (modal). Stems are mapped by
// a click, added, edited by a right click; the concept's gloss is edited; the
// results are read back through a document that loads the project afresh.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include "docshared/NewRootFeaturesDlg.h"
#include "document/ProgramConstants.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/grid/DataGridQt.h"
#include "shared/RichEdit3Ctrl.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/ReadingOrder.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/WordsFixture.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Opens the Mappings dialog modeless from the word menu or modal through the opener table, and
// works in it by mouse events, clicks and scripted answers to the dialogs it opens. A test loads a
// verse first, queues the answers, and then runs the dialog with a function that acts inside it.
// Results are compared in the dialog's grids, in the document's memory and in a second document
// that reads the project again, because a change can reach one of these without the others. Tests
// without a fixture cover the static text and list functions.
constexpr int kNoun = 1;
constexpr int kFamine = 4;  // "famine" in the demo lexicon

// Compares the stem part of the stored roots and returns the first match counted from 0, or -1 for
// a missing stem or category. Adding or renaming a stem can move others, so tests look the index
// up again afterwards; a mapping list holds this index plus 1.
int IndexOfStem(CQM1Doc& doc, int category, const CString& stem)
{
    const CTargetLexicon::Category* lists = doc.TargetLexicon.Get(category);
    for (int i = 0; lists && i < lists->Count; ++i)
        if (CTargetLexicon::StemOf(lists->Roots.GetAt(i)) == stem)
            return i;
    return -1;
}

CString Cell(CDatatbl& grid, long row, long column) { return grid.GetGrid()->GetCellValue(row, column); }

}  // namespace

TEST(MappingsText, ListsTogglesRequestsAndTheWheel)
{
    const struct {
        LPCTSTR list;
        int count;
        std::vector<int> rows;
    } lists[] = {
        {u"3,7", 10, {2, 6}},
        {u"", 10, {}},
        // Items naming no entry are never used as indexes.
        {u"0,-1,abc,3,3,11, 4", 10, {2, 3}},
    };
    // In the last list 0, -1, 11 and abc name none of the ten entries and are dropped, the doubled
    // 3 gives row 2 once, and " 4" is read in spite of its blank. Rows count from 0, so 3 and 4
    // become 2 and 3.
    for (const auto& c : lists)
        EXPECT_EQ(CMappingsDlg::MappedEntries(c.list, c.count), c.rows);

    const struct {
        LPCTSTR list;
        int position;
        LPCTSTR after;
        BOOL mapped;
    } toggles[] = {
        {u"2,9", 5, u"2,9,5", TRUE}, {u"2,9,5", 9, u"2,5", FALSE}, {u"4", 4, u"", FALSE},
        {u"", 3, u"3", TRUE},         {u"12,2", 1, u"12,2,1", TRUE},
    };
    // A position in the list is taken out and one not in it is added at the end, so the order of
    // the others stays. "12,2" with 1 shows that whole items are compared: the 1 within 12 is no
    // match.
    for (const auto& c : toggles) {
        // Starts as the opposite of the expected value, so the check below fails if the function
        // leaves it alone.
        BOOL mapped = !c.mapped;
        EXPECT_EQ(CMappingsDlg::ToggleMapping(c.list, c.position, mapped), c.after);
        EXPECT_EQ(mapped, c.mapped);
    }

    // The name comes from the square brackets and the text from between '^' and '[', with its last
    // blank kept. Category 1 puts 101 into the middle part and category 7 leaves that part empty.
    // Without brackets there is no request at all.
    EXPECT_EQ(CMappingsDlg::NewConstituentRequest(u"dog^big dog [NBigDog]", 1), u"&NBigDog~!~101~!~big dog ");
    EXPECT_EQ(CMappingsDlg::NewConstituentRequest(u"it^x [Pit]", 7), u"&Pit~!~~!~x ");
    EXPECT_EQ(CMappingsDlg::NewConstituentRequest(u"dog^big dog", 1), u"");

    // One notch a row, two ten, more forty; never past the rows.
    EXPECT_EQ(CMappingsDlg::WheelTarget(5, -120, 100), 6);
    // A wheel notch is 120 on Windows, negative when turned towards the user. -360 is three
    // notches and moves forty rows, from 5 to 45.
    EXPECT_EQ(CMappingsDlg::WheelTarget(5, -360, 100), 45);
    // Two notches would lead from 95 to 105, so the target is held at 99, the last of 100 rows.
    EXPECT_EQ(CMappingsDlg::WheelTarget(95, -240, 100), 99);
    EXPECT_EQ(CMappingsDlg::WheelTarget(0, 120, 100), 0);
    EXPECT_EQ(CMappingsDlg::WheelTarget(30, 360, 100), 10);
}

class MappingsTest : public WordsTest {
protected:
    void SetUp() override
    {
        WordsTest::SetUp();
        RegisterSourceAndTargetWindows();
        // The features chosen for a name are kept for the rest of the run. They are emptied here
        // so that a test which expects to be asked for them does not depend on the tests that ran
        // before it.
        CMappingsDlg::RememberedFeatures(1).Empty();
        CMappingsDlg::RememberedFeatures(3).Empty();
    }
    void TearDown() override
    {
        // The opener table is shared by the whole program, so the dialog's entry is taken out
        // before the base class ends its part.
        CWindowOpeners::Unregister(OpenerWindow::Mappings);
        WordsTest::TearDown();
    }

    // Looks the concept up by name in the loaded source lexicon, as its index is not the index of
    // the target stem of the same name. Returns -1 when it is missing, which the tests rule out
    // before they use the index.
    int FamineConcept()
    {
        for (int c = 0; c < m_doc->GetSourceConceptCount(kNoun); ++c)
            if (m_doc->SourceConceptNames[kNoun].GetAt(c) == u"famine")
                return c;
        return -1;
    }
    // The concept's mapping list as a document that reads the project again has it.
    CString ReloadedMappings(int category, int conceptIndex)
    {
        // A second document loads the project from the database, so what it returns was really
        // stored and not just changed in m_doc. It replaces the one from the call before.
        auto doc = std::make_unique<CQM1Doc>();
        // The unique_ptr owns the document, so it must not also delete itself.
        doc->m_bAutoDelete = FALSE;
        doc->WriteCurrentLanguage(u"English");
        CSelectTargetLanguage loader;
        loader.Document = doc.get();
        loader.ActivateProject();
        // Kept after the call so that a test can read more fields from the same load. Some tests
        // call this method for that alone and ignore the returned list.
        m_reloaded = std::move(doc);
        return m_reloaded->SourceConceptMappings[category].GetAt(conceptIndex);
    }

    // The word menu's first entry on "famine": the modeless dialog.
    CMappingsDlg* OpenFromWordMenu(CSystemDevelopmentView*& view)
    {
        // The view is handed back even when no dialog comes, so the caller can tell a missing view
        // from a missing dialog and can skip the test when the view's labels are not available.
        view = OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
        if (!view)
            return nullptr;
        // The press makes the word under the pointer the current one; the menu command sent next
        // applies to that word.
        PressAt(view, CellPoint(1, 2));
        view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_DV_MAP_CONCEPT), 0), 0);
        QApplication::processEvents();
        return view->m_mappingsDlg ? dynamic_cast<CMappingsDlg*>(view->m_mappingsDlg->Window()) : nullptr;
    }
    // The modal dialog as the opener table's other callers run it; `act`
    // works in it.
    INT_PTR RunModal(int category, const CString& key, std::function<void(CMappingsDlg&)> act, int mode = 0)
    {
        // Queued before the dialog opens, because RunModal does not return until `act` has ended
        // the dialog. So `act` has to close it on every path, by OK, Cancel or Skip. The handler
        // serves one dialog, and the next run brings its own.
        m_script.OnDialogOnce<CMappingsDlg>([act](CMappingsDlg& d) { act(d); });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = category;
        in.text = key;
        in.mode = mode;
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, nullptr);
    }

    void MouseOn(CDatatbl& table, long row, long column, Qt::MouseButton button)
    {
        CDataGrid& grid = *table.GetGrid();
        float l = 0, t = 0, r = 0, b = 0;
        // The rectangle exists for a visible cell, so rows further down need Reveal first. ASSERT
        // leaves this method alone and not the test, which then goes on with the mouse not sent.
        ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b)) << row << "," << column;
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        // For a press the set of held buttons includes the one pressed, and for the release it is
        // empty, as Qt reports it for a real mouse.
        QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(client, &press);
        QMouseEvent release(
            QEvent::MouseButtonRelease, at, client->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &release);
        // Lets whatever the click has posted run before the test looks at the grids.
        QApplication::processEvents();
    }
    // Brings the entry's row to the top, so that its cells can be clicked.
    static void Reveal(CMappingsDlg& d, int row) { d.StemsGrid().GetRows().SetProp19(2, row); }

    // What the prompt showed when it opened. The mode stays -1 if the prompt never came, so a
    // check of the mode also proves that it was opened.
    struct Prompted {
        int mode = -1;
        CString shown;
    };
    std::shared_ptr<Prompted> AnswerPrompt(const CString& answer, int button = IDOK)
    {
        // The handler runs long after this method has returned, so the record is shared between it
        // and the caller, who reads it once the dialog has closed.
        auto seen = std::make_shared<Prompted>();
        m_script.OnDialogOnce<CNewWordDlg>([seen, answer, button](CNewWordDlg& d) {
            seen->mode = d.Mode;
            if (auto* entry = static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY))) {
                // Read before the answer replaces it, so `shown` is the text the prompt was opened
                // with.
                entry->GetWindowText(seen->shown);
                entry->SetTextEx(answer, 1200, ST_DEFAULT);
            }
            if (button == IDOK)
                CTestScript::Click(d, IDOK);
            else
                d.EndDialog(IDCANCEL);
        });
        return seen;
    }
    struct GlossShown {
        CString gloss, comment;
    };
    std::shared_ptr<GlossShown> AnswerGloss(const CString& gloss, const CString& comment = {}, int button = IDOK)
    {
        // Shared with the handler for the same reason as in AnswerPrompt. The gloss and comment
        // are read before anything is typed, so they are what the dialog offered.
        auto seen = std::make_shared<GlossShown>();
        m_script.OnDialogOnce<CNewWordGlossDlg>([seen, gloss, comment, button](CNewWordGlossDlg& d) {
            d.GetDlgItemText(IDC_GLOSS_TEXT, seen->gloss);
            d.GetDlgItemText(IDC_COMMENT_TEXT, seen->comment);
            if (button != IDOK) {
                d.EndDialog(IDCANCEL);
                return;
            }
            // Two blanks are put in front of the gloss to see who keeps them: a target stem's
            // gloss is stored with them, a concept's gloss without.
            CTestScript::SetText(d, IDC_GLOSS_TEXT, u"  " + gloss);
            // An empty comment means that the field is left as it is, not that it is cleared.
            if (!comment.IsEmpty())
                CTestScript::SetText(d, IDC_COMMENT_TEXT, comment);
            CTestScript::Click(d, IDOK);
        });
        return seen;
    }
    // The feature, form and domain dialogs of a new or changed stem, confirmed.
    void ConfirmEntryDialogs()
    {
        // These handlers stay for the whole test and confirm whatever the dialogs offer. A
        // one-time handler queued later is used before them, which is how a test cancels a single
        // feature dialog.
        m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
        m_script.OnDialog<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) { CTestScript::Click(d, IDOK); });
    }

    std::unique_ptr<CQM1Doc> m_reloaded;
};

TEST_F(MappingsTest, TheWordMenuOpensTheConceptWithItsStemsAndAClickMapsOrUnmapsOne)
{
    CSystemDevelopmentView* view = nullptr;
    CMappingsDlg* dlg = OpenFromWordMenu(view);
    ASSERT_NE(view, nullptr);
    // Checked before the dialog is asserted: without the labels the press cannot find the word,
    // and the missing dialog would be no failure of the Mappings code.
    if (LabelsMissing(view))
        GTEST_SKIP() << "needs the view's label and hit-test code";
    ASSERT_NE(dlg, nullptr);
    const int conceptIndex = FamineConcept();
    ASSERT_GE(conceptIndex, 0);
    // Taken from memory before any click; the second click has to lead back to exactly this list.
    const CString before = m_doc->SourceConceptMappings[kNoun].GetAt(conceptIndex);

    CString caption;
    dlg->GetWindowText(caption);
    EXPECT_EQ(caption, u"Mapping Nouns");
    EXPECT_EQ(Cell(dlg->ConceptGrid(), 0, 0), u"famine");
    EXPECT_EQ(Cell(dlg->ConceptGrid(), 0, 1), u"A");
    EXPECT_EQ(Cell(dlg->ConceptGrid(), 0, 2), before);
    EXPECT_EQ(dlg->ConceptIndex(), conceptIndex);
    EXPECT_EQ(dlg->StemCount(), m_doc->TargetLexicon.Get(kNoun)->Count);
    // The rows of the mapped stems are the ones painted white.
    for (int row : CMappingsDlg::MappedEntries(before, dlg->StemCount()))
        EXPECT_EQ(dlg->StemsGrid().GetCells().GetItem(row, 0).GetBackColor(), RGB(255, 255, 255)) << row;
    EXPECT_FALSE(dlg->GetDlgItem(CMappingsDlg::IDC_SKIP_WORD)->IsWindowVisible());
    EXPECT_TRUE(dlg->GetDlgItem(CMappingsDlg::IDC_MANS_NAME)->IsWindowVisible());
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/lexicon/mappings.png"));

    // A click on the first stem maps it last; a second click takes it out.
    Reveal(*dlg, 0);
    // The stem at row 0 is position 1 and is added at the end, so "5" becomes "5,1". An empty list
    // becomes "1" without a comma.
    MouseOn(dlg->StemsGrid(), 0, 0, Qt::LeftButton);
    const CString mapped = before.IsEmpty() ? CString(u"1") : before + u",1";
    EXPECT_EQ(dlg->Mappings(), mapped);
    EXPECT_EQ(Cell(dlg->ConceptGrid(), 0, 2), mapped);
    // The click is stored at once; the dialog is still open when the project is read again.
    EXPECT_EQ(ReloadedMappings(kNoun, conceptIndex), mapped);
    MouseOn(dlg->StemsGrid(), 0, 0, Qt::LeftButton);
    EXPECT_EQ(dlg->Mappings(), before);
    EXPECT_EQ(ReloadedMappings(kNoun, conceptIndex), before);

    // OK tells the view, which closes the window.
    CTestScript::Click(*dlg, IDOK);
    QApplication::processEvents();
    // The modeless dialog does not close itself. Its holder stays in the view, and the holder
    // having no window shows that the view has closed it.
    EXPECT_FALSE(view->m_mappingsDlg->HasWindow());
}

TEST_F(MappingsTest, NewTargetStemAddsTheStemWithItsGlossAndMapsIt)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const int conceptIndex = FamineConcept();
    ASSERT_GE(conceptIndex, 0);
    ConfirmEntryDialogs();
    auto prompt = AnswerPrompt(u"camel");
    auto gloss = AnswerGloss(u"desert animal");
    CString mappings;
    ASSERT_EQ(RunModal(kNoun, u"Afamine",
                  [&](CMappingsDlg& d) {
                      CTestScript::Click(d, CMappingsDlg::IDC_NEW_TARGET_STEM);
                      // Read inside the handler, while the dialog still exists.
                      mappings = d.Mappings();
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    // Mode 1 is the prompt for a new stem; changing a stem or entering a name uses mode 14.
    EXPECT_EQ(prompt->mode, 1);
    // The concept's gloss is offered for the new stem with two blanks in front.
    EXPECT_EQ(gloss->gloss, u"  famine");
    const int camel = IndexOfStem(*m_doc, kNoun, u"camel");
    ASSERT_GE(camel, 0);
    // The index is looked up after the run, because the new stem has been put in its place in the
    // list. HoldsPosition looks for index plus 1 in the list.
    EXPECT_TRUE(CMappingsDlg::HoldsPosition(mappings, camel + 1));
    const CString stored = ReloadedMappings(kNoun, conceptIndex);
    EXPECT_EQ(stored, mappings);
    EXPECT_EQ(m_reloaded->GetTargetEntryField(kNoun, camel, 1), u"  desert animal");

    // Cancelling the feature values takes the stem out again, unmapped.
    m_script.OnDialogOnce<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { d.EndDialog(IDCANCEL); });
    // The stem is typed and accepted, and the Cancel comes after it, in the feature dialog. The
    // entry exists by then and has to be taken out again, in memory and in the project.
    AnswerPrompt(u"camels");
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        CTestScript::Click(d, CMappingsDlg::IDC_NEW_TARGET_STEM);
        EXPECT_EQ(d.Mappings(), mappings);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(IndexOfStem(*m_doc, kNoun, u"camels"), -1);
    EXPECT_EQ(ReloadedMappings(kNoun, conceptIndex), mappings);

    // "camel" typed again and the homograph declined: the existing stem
    // stays mapped (it is not toggled off).
    AnswerPrompt(u"camel");
    // IDNO says that no homograph is meant, so no entry is added. The stem is already mapped from
    // the first run, and the unchanged list shows that it was not toggled.
    m_script.AnswerMessageBox(u"The noun 'camel' is already in the lexicon.  Are you entering a homograph that has a "
                              u"different set of forms or feature values?",
        IDNO);
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        CTestScript::Click(d, CMappingsDlg::IDC_NEW_TARGET_STEM);
        EXPECT_EQ(d.Mappings(), mappings);
        CTestScript::Click(d, IDOK);
    });
    // m_reloaded is from before this last run, so equal counts mean that the third run added no
    // noun.
    EXPECT_EQ(m_doc->TargetLexicon.Get(kNoun)->Count, m_reloaded->TargetLexicon.Get(kNoun)->Count);
}

// A new stem whose deep form the project refuses keeps none, in the
// project and in the stem text.
TEST_F(MappingsTest, NewTargetStemWhoseDeepFormIsRefusedKeepsNone)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    // With this setting a new noun has a second prompt, for its deep form; the other tests queue
    // one prompt for a stem.
    m_doc->ShowCitationForms = u"10000000";
    const CString table = CQM1Doc::GetTargetTableName(kNoun);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    // The trigger stops an update that would store 'camelus' as the deep form and lets others
    // through, so the stem itself is added and the step after it fails. RAISE(ABORT) undoes the
    // statement that fired it.
    m_doc->CurrentDatabase->Connection().Execute(u"CREATE TRIGGER refuse_deep BEFORE UPDATE ON \"" + table.str() +
        u"\" WHEN NEW.DeepForms = 'camelus' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    ConfirmEntryDialogs();
    // One-time handlers are used in the order they were queued: "camel" answers the prompt for the
    // stem and "camelus" the one for the deep form.
    AnswerPrompt(u"camel");
    AnswerPrompt(u"camelus");
    m_script.AnswerMessageBox(IDOK);
    AnswerGloss(u"desert animal");
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        CTestScript::Click(d, CMappingsDlg::IDC_NEW_TARGET_STEM);
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    // Compares the start of the message, because the rest is the database's own text.
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    const int camel = IndexOfStem(*m_doc, kNoun, u"camel");
    ASSERT_GE(camel, 0);
    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(kNoun);
    EXPECT_EQ(nouns->DeepForms.GetAt(camel), u"");
    // The root text holds the deep form as its segment 1, apart from the DeepForms array, so both
    // have to be empty.
    EXPECT_EQ(CTargetLexicon::SegmentOf(nouns->Roots.GetAt(camel), 1), u"");
    // Called for the fresh document it leaves in m_reloaded; concept 0 has no meaning here.
    ReloadedMappings(kNoun, 0);
    EXPECT_EQ(m_reloaded->GetTargetEntryField(kNoun, camel, 8), u"");
}

// A new target stem typed with a line break is refused in its prompt, and
// nothing is added or mapped.
TEST_F(MappingsTest, NewTargetStemRefusesALineBreakInThePrompt)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const int count = m_doc->TargetLexicon.Get(kNoun)->Count;
    m_script.AnswerMessageBox(IDOK);
    bool stayedOpen = false;
    m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& p) {
        CTestScript::SetText(p, IDC_NEW_WORD_ENTRY, u"cam\r\nel");
        CTestScript::Click(p, IDOK);
        // Noted after the click on OK: the refused text has to leave the prompt open. The handler
        // then closes it by Cancel, or the Mappings dialog would never get control back.
        stayedOpen = p.GetSafeHwnd() != nullptr && p.IsWindowVisible();
        p.EndDialog(IDCANCEL);
    });
    CString before, after;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        before = d.Mappings();
        CTestScript::Click(d, CMappingsDlg::IDC_NEW_TARGET_STEM);
        after = d.Mappings();
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"A stem may not contain a line break.  Please specify a different name."});
    EXPECT_EQ(after, before);
    // Together with the unchanged list this shows that the refusal came before anything was added.
    EXPECT_EQ(m_doc->TargetLexicon.Get(kNoun)->Count, count);
}

TEST_F(MappingsTest, ARightClickOnAStemChangesItAndTheMappingFollows)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const int conceptIndex = FamineConcept();
    ASSERT_GE(conceptIndex, 0);
    // Position 5 is index 4, kFamine, so "famine" is the one mapped stem before the change.
    m_doc->SetConceptMappings(kNoun, conceptIndex, u"5");
    ASSERT_EQ(IndexOfStem(*m_doc, kNoun, u"famine"), kFamine);
    ConfirmEntryDialogs();
    // The new spelling starts with z, so the stem moves towards the end of the noun list and its
    // old position 5 then names another noun. The mapping has to follow the stem, not keep the
    // number.
    auto prompt = AnswerPrompt(u"zfamine");
    AnswerGloss(u"hunger");
    CString mappings;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        Reveal(d, kFamine);
        MouseOn(d.StemsGrid(), kFamine, 0, Qt::RightButton);
        mappings = d.Mappings();
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(prompt->mode, 14);
    EXPECT_EQ(prompt->shown, u"famine");
    const int moved = IndexOfStem(*m_doc, kNoun, u"zfamine");
    // Without a move the check of the mapping would prove nothing, so the test stops here if the
    // index has not grown.
    ASSERT_GT(moved, kFamine);
    CString position;
    position.Format(u"%d", moved + 1);
    EXPECT_EQ(mappings, position);
    // Read again from the project, the list holds the new position too, so the change of the order
    // was stored along with the new spelling.
    EXPECT_EQ(ReloadedMappings(kNoun, conceptIndex), position);
    EXPECT_EQ(m_reloaded->GetTargetEntryField(kNoun, moved, 1), u"  hunger");
}

TEST_F(MappingsTest, TheConceptsGlossIsCheckedAndStoredWithoutItsBlanksOrAQuestion)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const int conceptIndex = FamineConcept();
    ASSERT_GE(conceptIndex, 0);
    ASSERT_FALSE(m_doc->IsUserSourceConcept(kNoun, conceptIndex));
    // 251 letters exceed the limit of 250 even when the two blanks in front are not counted.
    const CString tooLong = u"  " + CString(u'x', 251);
    // This dialog, the message and the second dialog below are used in turn: the comment is
    // refused, and the dialog is opened again for the shorter one.
    AnswerGloss(u"hunger", tooLong);
    m_script.AnswerMessageBox(
        u"The maximum length of a Comment is 250 characters.  Please reduce the length of the Comment.", IDOK);
    AnswerGloss(u"hunger", u"  lack of food");
    // The ontology's concept takes the texts without a question.
    CString shown;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        // Column 3 of the concept grid is the gloss; a right click on it opens the dialog for the
        // concept's texts.
        MouseOn(d.ConceptGrid(), 0, 3, Qt::RightButton);
        shown = Cell(d.ConceptGrid(), 0, 3);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(shown, u"hunger");
    // The Mappings dialog was left by Cancel, yet the texts are stored: the gloss dialog writes
    // them at its own OK. Field 1 is the gloss and field 2 the comment, both without the two
    // blanks typed in front.
    EXPECT_EQ(m_doc->GetSourceConceptField(kNoun, conceptIndex, 1), u"hunger");
    EXPECT_EQ(m_doc->GetSourceConceptField(kNoun, conceptIndex, 2), u"lack of food");
    EXPECT_EQ(m_doc->SourceConceptGlosses[kNoun].GetAt(conceptIndex), u"hunger");

    // A brief gloss over 250 characters is refused and shown again as typed.
    const CString longBrief = u"  " + CString(u'b', 251);
    // AnswerGloss does not fill the third field, so the dialog is scripted directly here.
    m_script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& d) {
        CTestScript::SetText(d, IDC_THIRD_TEXT, longBrief);
        CTestScript::Click(d, IDOK);
    });
    m_script.AnswerMessageBox(
        u"The maximum length of a Brief Gloss is 250 characters.  Please reduce the length of the Brief Gloss.", IDOK);
    CString briefShown;
    m_script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& d) {
        // The second dialog has to offer the refused text with its blanks, so that the user can
        // shorten it instead of typing it again.
        d.GetDlgItemText(IDC_THIRD_TEXT, briefShown);
        CTestScript::SetText(d, IDC_THIRD_TEXT, u"  scarcity");
        CTestScript::Click(d, IDOK);
    });
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        MouseOn(d.ConceptGrid(), 0, 3, Qt::RightButton);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(briefShown, longBrief);
    EXPECT_EQ(m_doc->GetSourceConceptField(kNoun, conceptIndex, 17), u"scarcity");
}

// The comment, gloss and brief gloss are one change: when the brief gloss
// is refused, the comment and gloss written before it are undone and
// memory and the grid keep the stored texts.
TEST_F(MappingsTest, TheConceptsTextsAreStoredTogetherOrNotAtAll)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const int conceptIndex = FamineConcept();
    ASSERT_GE(conceptIndex, 0);
    // The stored texts are noted before the change; the gloss and comment typed below differ from
    // them only if the write gets through.
    const CString gloss = m_doc->GetSourceConceptField(kNoun, conceptIndex, 1);
    const CString comment = m_doc->GetSourceConceptField(kNoun, conceptIndex, 2);
    const CString brief = m_doc->SourceConceptBriefGlosses[kNoun].GetAt(conceptIndex);
    const CString table = CQM1Doc::GetSourceConceptTableName(kNoun);
    // Source concepts are in a database of their own, not in the project, so that one has to be
    // open before the trigger is made.
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->GetSourceConceptDatabaseName()));
    // The trigger refuses an update that changes the brief gloss and lets one of the gloss or
    // comment through. IS NOT also compares an empty database value, where a plain <> would give
    // no answer and the trigger would not fire.
    m_doc->CurrentDatabase->Connection().Execute(
        u"CREATE TRIGGER refuse_brief BEFORE UPDATE ON \"" + table.str() +
        u"\" WHEN NEW.\"Brief Gloss\" IS NOT OLD.\"Brief Gloss\" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& d) {
        CTestScript::SetText(d, IDC_GLOSS_TEXT, u"hunger");
        CTestScript::SetText(d, IDC_COMMENT_TEXT, u"lack of food");
        CTestScript::SetText(d, IDC_THIRD_TEXT, u"scarcity");
        CTestScript::Click(d, IDOK);
    });
    m_script.AnswerMessageBox(IDOK);
    CString shown;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        const CString before = Cell(d.ConceptGrid(), 0, 3);
        MouseOn(d.ConceptGrid(), 0, 3, Qt::RightButton);
        shown = Cell(d.ConceptGrid(), 0, 3);
        EXPECT_EQ(shown, before);
        CTestScript::Click(d, IDCANCEL);
    });
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    // The stored fields and the arrays in memory are both compared, because undoing the database
    // change alone would leave memory with the refused texts.
    EXPECT_EQ(m_doc->GetSourceConceptField(kNoun, conceptIndex, 1), gloss);
    EXPECT_EQ(m_doc->GetSourceConceptField(kNoun, conceptIndex, 2), comment);
    EXPECT_EQ(m_doc->GetSourceConceptField(kNoun, conceptIndex, 17), brief);
    EXPECT_EQ(m_doc->SourceConceptGlosses[kNoun].GetAt(conceptIndex), gloss);
    EXPECT_EQ(m_doc->SourceConceptBriefGlosses[kNoun].GetAt(conceptIndex), brief);
}

// A concept the project added keeps only its gloss, and says so when a
// comment or brief gloss was typed; memory keeps no brief gloss for it.
TEST_F(MappingsTest, AConceptOfTheProjectsOwnKeepsItsGlossAndSaysTheOtherTextsAreNotStored)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    ASSERT_EQ(m_doc->AddSourceUserWord(kNoun, u"locust", u"a swarming insect", u"2"), 1);
    // The new word is in the project but not yet in memory. Loading the source lexicon gives the
    // new count, and the mappings are loaded after it so that they belong to the new list of
    // concepts.
    m_doc->SetSourceConceptCount(kNoun, m_doc->LoadSourceLexicon(kNoun, TRUE));
    m_doc->LoadTargetMappings(kNoun);
    int locust = -1;
    for (int c = 0; c < m_doc->GetSourceConceptCount(kNoun); ++c)
        if (m_doc->SourceConceptNames[kNoun].GetAt(c) == u"locust")
            locust = c;
    ASSERT_GE(locust, 0);
    ASSERT_TRUE(m_doc->IsUserSourceConcept(kNoun, locust));
    const CString notKept =
        u"Only the gloss is kept for a source concept that you have added.  Its comment and brief gloss were not "
        u"stored.";
    // Fills the three texts, confirms, and returns the gloss cell as it reads afterwards: the new
    // gloss when it was stored, the old one when it was refused. The inner handler copies the
    // texts, since it runs later from the script.
    auto edit = [&](const CString& gloss, const CString& comment, const CString& brief) {
        m_script.OnDialogOnce<CNewWordGlossDlg>([=](CNewWordGlossDlg& d) {
            CTestScript::SetText(d, IDC_GLOSS_TEXT, gloss);
            CTestScript::SetText(d, IDC_COMMENT_TEXT, comment);
            CTestScript::SetText(d, IDC_THIRD_TEXT, brief);
            CTestScript::Click(d, IDOK);
        });
        CString shown;
        RunModal(kNoun, u"Alocust", [&](CMappingsDlg& d) {
            MouseOn(d.ConceptGrid(), 0, 3, Qt::RightButton);
            shown = Cell(d.ConceptGrid(), 0, 3);
            CTestScript::Click(d, IDCANCEL);
        });
        return shown;
    };

    m_script.AnswerMessageBox(notKept, IDOK);
    EXPECT_EQ(edit(u"a grasshopper", u"it swarms", u"grasshopper"), u"a grasshopper");
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{notKept});
    EXPECT_EQ(m_doc->SourceConceptGlosses[kNoun].GetAt(locust), u"a grasshopper");
    // The brief gloss was typed but is not stored for such a concept, so memory must not hold it
    // either; otherwise it would vanish at the next load.
    EXPECT_EQ(m_doc->SourceConceptBriefGlosses[kNoun].GetAt(locust), u"");
    // The recorded texts add up over the test, so they are cleared before the check that no
    // message comes.
    m_script.ClearMessages();
    // The gloss alone: nothing to say.
    EXPECT_EQ(edit(u"a locust", u"", u""), u"a locust");
    EXPECT_TRUE(m_script.MessageTexts().empty());
    ReloadedMappings(kNoun, locust);
    EXPECT_EQ(m_reloaded->SourceConceptGlosses[kNoun].GetAt(locust), u"a locust");

    // A gloss the project refuses leaves memory and the grid as stored.
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    // From here on the table of the added concepts refuses changes. The concept and its gloss had
    // to be stored before this.
    RefuseChanges(*m_doc->CurrentDatabase, CQM1Doc::GetUserConceptTableName(kNoun));
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(edit(u"an insect", u"", u""), u"a locust");
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(m_doc->SourceConceptGlosses[kNoun].GetAt(locust), u"a locust");
}

// A click whose mapping the project refuses maps nothing, in the grids or
// the document.
TEST_F(MappingsTest, AMappingTheProjectRefusesLeavesTheGridsAsStored)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const int conceptIndex = FamineConcept();
    ASSERT_GE(conceptIndex, 0);
    const CString before = m_doc->SourceConceptMappings[kNoun].GetAt(conceptIndex);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    // Refuses the write of the mapping list, while reading it stays possible, so the dialog opens
    // as usual.
    RefuseChanges(*m_doc->CurrentDatabase, m_doc->GetMappingTableName(kNoun));
    m_script.AnswerMessageBox(IDOK);
    CString shown, list;
    // The two start values differ, so the comparison of the colours fails if the handler never
    // ran.
    long colour = -1, back = -2;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        Reveal(d, 0);
        back = d.StemsGrid().GetCells().GetItem(0, 0).GetBackColor();
        MouseOn(d.StemsGrid(), 0, 0, Qt::LeftButton);
        shown = Cell(d.ConceptGrid(), 0, 2);
        list = d.Mappings();
        // The colour is what marks a stem as mapped, so it has to go back together with the list
        // and the Mappings cell.
        colour = d.StemsGrid().GetCells().GetItem(0, 0).GetBackColor();
        CTestScript::Click(d, IDCANCEL);
    });
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(shown, before);
    EXPECT_EQ(list, before);
    EXPECT_EQ(colour, back);
    EXPECT_EQ(m_doc->SourceConceptMappings[kNoun].GetAt(conceptIndex), before);
}

TEST_F(MappingsTest, SearchGlossesStopsAtEachMatchAndSaysWhenThereAreNoMore)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(kNoun);
    // Two glosses hold the text, at entries 1 and 3, so the search stops twice and then finds no
    // more.
    m_doc->SetTargetEntryField(kNoun, 1, 1, u"  a qqq one");
    m_doc->SetTargetEntryField(kNoun, 3, 1, u"  another qqq");
    ASSERT_GT(nouns.Count, 3);
    std::vector<long> tops;
    // The answers are queued for two searches: one text with two matches and one with none. After
    // a match the end is told by "No more glosses", without one by "No glosses".
    AnswerPrompt(u"qqq");
    m_script.AnswerMessageBox(u"A match was found in the top row.  Continue searching?", IDYES);
    m_script.AnswerMessageBox(u"A match was found in the top row.  Continue searching?", IDYES);
    m_script.AnswerMessageBox(u"No more glosses with the specified text 'qqq' were found.", IDOK);
    AnswerPrompt(u"nowhere at all");
    m_script.AnswerMessageBox(u"No glosses with the specified text 'nowhere at all' were found.", IDOK);
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        CTestScript::Click(d, CMappingsDlg::IDC_SEARCH_GLOSSES);
        CTestScript::Click(d, CMappingsDlg::IDC_SEARCH_GLOSSES);
        CTestScript::Click(d, IDOK);
    });
    // An empty text is found in every gloss: the first entry stops the search,
    // and No ends it there.
    AnswerPrompt(u"");
    // One answer is enough, because No stops the search at the first match. A further question
    // would add a sixth text to the list compared below.
    m_script.AnswerMessageBox(u"A match was found in the top row.  Continue searching?", IDNO);
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        CTestScript::Click(d, CMappingsDlg::IDC_SEARCH_GLOSSES);
        CTestScript::Click(d, IDOK);
    });
    // The texts of the three searches in one list, so a message that is left out, added or out of
    // order fails the test.
    const std::vector<CString> expected = {u"A match was found in the top row.  Continue searching?",
        u"A match was found in the top row.  Continue searching?",
        u"No more glosses with the specified text 'qqq' were found.",
        u"No glosses with the specified text 'nowhere at all' were found.",
        u"A match was found in the top row.  Continue searching?"};
    EXPECT_EQ(m_script.MessageTexts(), expected);
}

TEST_F(MappingsTest, OpenersGetSkipAndAConceptNotFoundIsNamed)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    // The scan's "Skip this Word" ends the dialog with its own answer.
    BOOL skipShown = FALSE;
    // The last argument, 1, is the mode that shows the Skip button; the other runs use 0, where it
    // stays hidden. The dialog's result is then SkipWordAnswer, which callers have to tell from
    // IDOK and IDCANCEL.
    EXPECT_EQ(RunModal(kNoun, u"Afamine",
                  [&](CMappingsDlg& d) {
                      EXPECT_EQ(d.ConceptGrid().GetRows().GetCount(), 1);
                      skipShown = d.GetDlgItem(CMappingsDlg::IDC_SKIP_WORD)->IsWindowVisible();
                      CTestScript::Click(d, CMappingsDlg::IDC_SKIP_WORD);
                  },
                  1),
        SkipWordAnswer);
    EXPECT_TRUE(skipShown);

    // Phrasals are looked up in the pronoun array; the stems still show.
    m_script.AnswerMessageBox(u"Couldn't find zzzz in the pronoun array.", IDOK);
    CString caption;
    // -1 cannot be a count, so it shows if the handler never ran.
    int stems = -1;
    RunModal(7, u"Azzzz", [&](CMappingsDlg& d) {
        d.GetWindowText(caption);
        stems = d.StemCount();
        EXPECT_EQ(d.ConceptIndex(), -1);
        // No row: no Mappings cell to read or paint, no stem marked.
        EXPECT_EQ(d.ConceptGrid().GetRows().GetCount(), 0);
        EXPECT_TRUE(d.Mappings().IsEmpty());
        EXPECT_FALSE(d.GetDlgItem(CMappingsDlg::IDC_MANS_NAME)->IsWindowVisible());
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(caption, u"Mapping Phrasals");
    EXPECT_EQ(stems, m_doc->TargetLexicon.Get(7)->Count);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Couldn't find zzzz in the pronoun array."});

    // A sense letter past the concepts of that name names no concept.
    m_script.AnswerMessageBox(u"Couldn't find famine in the noun array.", IDOK);
    // The letter before the name chooses among concepts of the same name. There is no concept
    // "famine" with sense Z, so the index is -1 even though the name itself exists.
    RunModal(kNoun, u"Zfamine", [&](CMappingsDlg& d) {
        EXPECT_EQ(d.ConceptIndex(), -1);
        CTestScript::Click(d, IDCANCEL);
    });
}

// A Hebrew concept's name reads right to left, as stored (aleph on the right).
TEST_F(MappingsTest, AHebrewConceptReadsRightToLeft)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const int famine = FamineConcept();
    ASSERT_GE(famine, 0);
    const CString ish = u"\u05D0\u05B4\u05D9\u05E9\u05C1";
    // The name is changed in memory alone, so the key given to RunModal has to be built from the
    // same text.
    m_doc->SourceConceptNames[kNoun].SetAt(famine, ish);
    m_doc->CurrentSourceTextType = 0;
    // The English project keeps no saved text of the Old Testament.
    m_script.AnswerMessageBox(u"Failed to open table 'Target_OT_Genesis'.", IDOK);
    RunModal(kNoun, u"A" + ish, [&](CMappingsDlg& d) {
        EXPECT_EQ(d.ConceptIndex(), famine);
        // Aleph is stored first and shin later, so in right-to-left order aleph has to be drawn to
        // the right of shin.
        EXPECT_TRUE(zarn_test::DrawnRightOf(Cell(d.ConceptGrid(), 0, 0), u'\u05D0', u'\u05E9'));
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/lexicon/mappings-hebrew.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(MappingsTest, MansNameAsksForFeaturesOnceAndMapsAStemSpelledAsTyped)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    // The test needs noun features; without them no feature dialog would come up to be counted.
    ASSERT_GT(m_doc->GetFeatureCount(kNoun, TRUE, CString()), 0);
    std::vector<int> entries;
    m_script.OnDialog<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& d) {
        // Records the entry the dialog was opened for, with 99 for another mode, so that a -1 in
        // the list means the choice of values for no entry yet.
        entries.push_back(d.Mode == 1 ? d.Entry : 99);
        CTestScript::Click(d, IDOK);
    });
    m_script.OnDialog<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) { CTestScript::Click(d, IDOK); });
    auto first = AnswerPrompt(u"Ruthie");
    auto gloss = AnswerGloss(u"a name");
    // The second name is typed with another spelling and gets its own prompt and gloss, but the
    // features are taken from the first.
    AnswerPrompt(u"Ruthy");
    AnswerGloss(u"another name");
    CString mappings;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        CTestScript::Click(d, CMappingsDlg::IDC_MANS_NAME);
        CTestScript::Click(d, CMappingsDlg::IDC_MANS_NAME);
        mappings = d.Mappings();
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(first->mode, 14);
    EXPECT_EQ(first->shown, u"famine");
    EXPECT_EQ(gloss->gloss, u"  famine");
    // The values are chosen once, for no entry; both stems get them.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), -1), 1);
    const CString remembered = CMappingsDlg::RememberedFeatures(kNoun);
    // Kept in the program-wide string for the rest of the run.
    EXPECT_FALSE(ManNameNounFeatures.IsEmpty());
    // The dialog's remembered values and the program-wide string have to agree, or another user of
    // that string would see other features.
    EXPECT_EQ(ManNameNounFeatures, remembered);
    for (const CString stem : {u"Ruthie", u"Ruthy"}) {
        const int e = IndexOfStem(*m_doc, kNoun, stem);
        ASSERT_GE(e, 0);
        EXPECT_TRUE(CMappingsDlg::HoldsPosition(mappings, e + 1));
        // Field 3 holds the feature codes of a stem, and both names have to carry the remembered
        // ones.
        EXPECT_EQ(m_doc->GetTargetEntryField(kNoun, e, 3), remembered);
    }
    EXPECT_EQ(ReloadedMappings(kNoun, FamineConcept()), mappings);
}

TEST_F(MappingsTest, ALetterBringsItsFirstStemToTheTop)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    CString top;
    std::vector<CString> letters;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        // The letters depend on the stems in the project, so the place of "m" is searched for
        // instead of being written as a fixed index.
        letters = CTestScript::ComboEntries(d, CMappingsDlg::IDC_LETTER);
        const auto m = std::find(letters.begin(), letters.end(), CString(u"m"));
        ASSERT_NE(m, letters.end());
        CTestScript::Select(d, CMappingsDlg::IDC_LETTER, static_cast<int>(m - letters.begin()));
        // Property 19 with index 2 is the row at the top of the grid, the one that Reveal sets.
        // Reading it back tells which stem the choice has brought there.
        top = d.GetTargetEntryText(kNoun, static_cast<int>(d.StemsGrid().GetRows().GetProp19(2)), 0);
        CTestScript::Click(d, IDOK);
    });
    ASSERT_FALSE(letters.empty());
    EXPECT_NE(letters.front(), u" ");
    // The first letter is compared in lower case, so a capital M at the top is accepted too.
    EXPECT_EQ(top.Left(1).MakeLower(), u"m");
}

// The row height is the person's: the stems show the scroll bar exactly
// when their rows lie below the grid's bottom, few stems or many, and the
// bar reaches the last stem; the concept's one row always fits its grid.
TEST_F(MappingsTest, TheStemsShowTheScrollBarWhenRowsLieBelowTheBottom)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    // Nouns come twice: at a height of 30 they run past the bottom, at 10 they fit. The same list
    // with and without a bar shows that the height decides and not the number of stems.
    const struct {
        int category, height;
        bool bar;
    } cases[] = {{2, 30, true}, {4, 30, false}, {kNoun, 30, true}, {kNoun, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category) + ", rows " + std::to_string(c.height) + " high");
        // Set before the dialog opens, because the grids take their row height from the document.
        GiveTheDocumentRowsOf(*m_doc, c.height);
        const CString key = u"A" + m_doc->SourceConceptNames[c.category].GetAt(0);
        bool shown = false;
        RunModal(c.category, key, [&](CMappingsDlg& d) {
            shown = true;
            ASSERT_EQ(d.StemCount(), m_doc->TargetLexicon.Get(c.category)->Count);
            ExpectScrollBarAsRowsNeed(*d.StemsGrid().GetGrid(), c.bar);
            ExpectScrollBarAsRowsNeed(*d.ConceptGrid().GetGrid(), false);
            if (c.bar && c.category == 2) {
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    d, CTestEnvironment::OutputFolder() + u"/lexicon/mappings-tall-rows.png"));
            }
            CTestScript::Click(d, IDCANCEL);
        });
        // The checks are inside the handler, so this makes sure that it ran; otherwise a dialog
        // that did not open would pass unseen.
        EXPECT_TRUE(shown);
    }
}

TEST_F(MappingsTest, EachGridTakesTheBackgroundColourOfItsSideFromTheProject)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    // Two clearly different colours, so a dialog that gave both grids the same one, or exchanged
    // them, would fail.
    ASSERT_TRUE(m_doc->SetColorProperty(RGB(10, 200, 30), 1));
    ASSERT_TRUE(m_doc->SetTargetTableBackgroundColor(RGB(230, 40, 90)));
    long concepts = 0, stems = 0;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        concepts = d.ConceptGrid().GetBackColor();
        stems = d.StemsGrid().GetBackColor();
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(static_cast<COLORREF>(concepts), RGB(10, 200, 30));
    EXPECT_EQ(static_cast<COLORREF>(stems), RGB(230, 40, 90));
}

TEST_F(MappingsTest, TheDialogDrawsTheLetterComboAndInvertsTheChosenLetterWhileItHasTheFocus)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    double plain = 0, focused = 0;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        CWnd* combo = d.GetDlgItem(CMappingsDlg::IDC_LETTER);
        ASSERT_NE(combo, nullptr);
        // A letter has to be chosen first, or there would be nothing dark to measure in the closed
        // field.
        CTestScript::Select(d, CMappingsDlg::IDC_LETTER, 1);
        // Share of dark pixels in the closed field, borders left out.
        auto darkShare = [&] {
            // Leaves out four pixels along the edges and twenty at the right, where the arrow is,
            // so that the letter and its background are what is counted.
            const QImage image = combo->GetWidget()->grab().toImage();
            int dark = 0, all = 0;
            for (int y = 4; y < image.height() - 4; ++y)
                for (int x = 4; x < image.width() - 20; ++x, ++all)
                    dark += qGray(image.pixel(x, y)) < 100;
            return all ? static_cast<double>(dark) / all : 0.0;
        };
        // Measured before the focus comes to the field. Moving it there is the one thing that
        // changes between the two pictures.
        plain = darkShare();
        CTestScript::Focus(d, CMappingsDlg::IDC_LETTER);
        focused = darkShare();
        CTestScript::Click(d, IDOK);
    });
    EXPECT_GT(plain, 0.0) << "the letter is drawn";
    // Dark letters on a light field cover less than half of it; inverted, the dark background
    // covers more than half. The two limits meet at 0.5, so a drawing that ignores the focus fails
    // one of them.
    EXPECT_LT(plain, 0.5);
    EXPECT_GT(focused, 0.5) << "the chosen letter is inverted";
}

TEST(MappingsPopupText, LongLinesBreakAtASpaceAndNothingIsLost)
{
    CString words;
    for (int i = 0; i < 26; ++i)
        words += u"abcd ";
    const CString wrapped = CMappingsDlg::WrapPopupText(words);
    const int brk = wrapped.Find(u"\r\n");
    // 26 times five characters make 130, too long for one line. The break has to come after more
    // than 120 characters and before 126, at one of the blanks.
    ASSERT_GT(brk, 120);
    EXPECT_LT(brk, 126);
    // Three blanks begin the new line: two are added as an indent and the third is the blank at
    // which the text was broken.
    EXPECT_EQ(wrapped.Mid(brk + 2, 3), u"   ");
    CString joined = wrapped;
    // Taking out the break and the two added blanks has to give back the original text, so nothing
    // was lost or doubled.
    joined.Replace(u"\r\n  ", u"");
    EXPECT_EQ(joined, words);

    // A run without spaces stays whole (a word is never cut), and a long run
    // after a few words moves down whole.
    const CString run(u'x', 400);
    EXPECT_EQ(CMappingsDlg::WrapPopupText(run), run);
    const CString mixed = u"one two three " + CString(u'y', 150);
    // The run of 150 is too long for any line but is not cut. The break goes to the last blank
    // before it, although that leaves a first line of just 13 characters.
    EXPECT_EQ(CMappingsDlg::WrapPopupText(mixed), u"one two three\r\n   " + CString(u'y', 150));
    EXPECT_EQ(CMappingsDlg::WrapPopupText(CString()), u"");
}

// The markup of the pop-ups and tips: tags are taken out and their spans
// kept in the positions of the shown text (a line break counts one).
TEST(MappingsPopupText, SpansAreTakenOutAndAnUnclosedArialTagIsShownAsTyped)
{
    using Span = CMappingsDlg::PopupSpan;
    std::vector<Span> spans;
    // The shown text " 1. go" has six characters, so the second span starts at 6 and ends seven
    // later, after " - walk", at 13. "<>" closes a span, and neither tag counts in the positions.
    EXPECT_EQ(CMappingsDlg::StripPopupMarkup(u" <ARI>1. <>go<ARI> - walk<>", FALSE, spans), u" 1. go - walk");
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[1].from, 6);
    EXPECT_EQ(spans[1].to, 13);

    // Nothing closes this one: it stays in the text and formats nothing.
    spans.clear();
    EXPECT_EQ(CMappingsDlg::StripPopupMarkup(u" <ARI>1. go", FALSE, spans), u" <ARI>1. go");
    EXPECT_TRUE(spans.empty());

    // A "<GK" run ends at its line's end, and at the text's end.
    spans.clear();
    // "Gloss:" takes positions 0 to 6 and ends at its line. The line break is two characters in
    // the text but counts as one, so "box" runs from 7 to 10.
    EXPECT_EQ(CMappingsDlg::StripPopupMarkup(u"<GKB>Gloss:\r\n<GKC>box", TRUE, spans), u"Gloss:\r\nbox");
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].to, 6);
    EXPECT_EQ(spans[1].from, 7);
    EXPECT_EQ(spans[1].to, 10);
}

TEST_F(MappingsTest, PopupTextsNameFeaturesMappedStemsAndTheSourceEntry)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const int conceptIndex = FamineConcept();
    ASSERT_GE(conceptIndex, 0);
    // One real position, famine's 5, and two items that name no stem, so the pop-up has to show
    // both kinds side by side.
    m_doc->SetConceptMappings(kNoun, conceptIndex, u"5,0,abc");
    m_doc->SetSourceConceptField(kNoun, conceptIndex, 3, u"grammar:a count noun");
    CString features, stems, entry;
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        // The second argument chooses the pop-up: 0 for a stem's features, 1 for the mapped stems,
        // 2 for the concept's entry. For 0 the first argument is a stem, for 1 and 2 a concept; 3
        // gives an empty text.
        features = d.BuildPopupText(kFamine, 0);
        stems = d.BuildPopupText(conceptIndex, 1);
        entry = d.BuildPopupText(conceptIndex, 2);
        EXPECT_EQ(d.BuildPopupText(conceptIndex, 3), u"");
        // Only the stem pop-up is read-only.
        EXPECT_TRUE(d.Popup(0).GetStyle() & ES_READONLY);
        EXPECT_FALSE(d.Popup(1).GetStyle() & ES_READONLY);
        EXPECT_FALSE(d.Popup(2).GetStyle() & ES_READONLY);
        CTestScript::Click(d, IDCANCEL);
    });
    const int featureCount = m_doc->GetFeatureCount(kNoun, TRUE, CString());
    const CString codes = m_doc->GetTargetEntryField(kNoun, kFamine, 3);
    // The 4 added to the length is the blank before the name and the three characters of " = "
    // after it.
    EXPECT_EQ(features.Left(m_doc->GetFeatureName(kNoun, 1, TRUE, CString()).GetLength() + 4),
        u" " + m_doc->GetFeatureName(kNoun, 1, TRUE, CString()) + u" = ");
    // Lines are the line breaks plus one, since the last line has none; the search goes on two
    // characters further, past the break just found.
    int lines = 1;
    for (int at = 0; (at = features.Find(u"\r\n", at)) >= 0; at += 2)
        ++lines;
    EXPECT_EQ(lines, std::min(featureCount, codes.GetLength()) > 0 ? codes.GetLength() : 1);
    EXPECT_EQ(features.Right(2) == u"\r\n", false);
    // Items that name no stem are shown as written, with no stem.
    EXPECT_EQ(stems, u" <ARI>5. <>famine - <ARI>" + m_doc->GetTargetEntryField(kNoun, kFamine, 1) +
                         u"<>\r\n <ARI>0. <>\r\n <ARI>abc. <>");
    EXPECT_NE(entry.Find(u" <GKB> LN Gloss: <>"), -1);
    // The word before the colon in the note becomes a heading with a capital, "Grammar:", and the
    // rest follows as its text.
    EXPECT_NE(entry.Find(u"\r\n<GKB> Note: Grammar: <>a count noun\r\n <GKB> Tag: <>"), -1);

    // A note of plain text keeps its first characters.
    m_doc->SetSourceConceptField(kNoun, conceptIndex, 3, u"Also a season; usage:in the plural");
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        entry = d.BuildPopupText(conceptIndex, 2);
        CTestScript::Click(d, IDCANCEL);
    });
    // Text in front of the first known word stays as it is on its own line, up to and with its
    // last blank; the heading starts on the next line.
    EXPECT_NE(entry.Find(u"\r\nAlso a season; \r\n <GKB> Note: Usage: <>in the plural\r\n"), -1) << entry.ToUtf8();
}

// The pointer resting on a cell, as the window system reports it: the move
// over the grid, the cursor left there, and the delay's end.
class MappingsHoverTest : public MappingsTest {
protected:
    void RestOn(CMappingsDlg& d, CDatatbl& table, long row, long column, bool stay = true)
    {
        CDataGrid& grid = *table.GetGrid();
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCellRect(row, column, 2, &l, &t, &r, &b)) << row << "," << column;
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        CRect window;
        table.GetWindowRect(&window);
        // The real cursor is moved as well as the move event sent, because the dialog looks where
        // the pointer is when the delay ends.
        QCursor::setPos(window.left + static_cast<int>(at.x()), window.top + static_cast<int>(at.y()));
        QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &move);
        // Moves the cursor 50 pixels outside the grid after the move was reported, as if the
        // pointer had left during the delay.
        if (!stay)
            QCursor::setPos(window.left - 50, window.top - 50);
        // Called directly, so the test does not have to wait for the delay.
        d.OnHoverDelayOver();
    }
};

TEST_F(MappingsHoverTest, RestingOnACellShowsWhatItHoldsAndLeavingItShowsNothing)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    const int conceptIndex = FamineConcept();
    ASSERT_GE(conceptIndex, 0);
    m_doc->SetConceptMappings(kNoun, conceptIndex, u"5");
    const CString gloss = m_doc->GetTargetEntryField(kNoun, kFamine, 1);
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        RestOn(d, d.ConceptGrid(), 0, 2);
        EXPECT_TRUE(d.PopupShown(1));
        // The shown text has no tags: " <ARI>5. <>famine - " has become " 5. famine - ".
        EXPECT_EQ(d.PopupText(1), u" 5. famine - " + gloss);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/lexicon/mappings-popup.png"));

        // To the Sense cell: the stems go, the concept's entry comes.
        RestOn(d, d.ConceptGrid(), 0, 1);
        EXPECT_FALSE(d.PopupShown(1));
        EXPECT_TRUE(d.PopupShown(2));
        const CString entry = d.PopupText(2);
        // Two blanks, the one before the tag and the one after it; the tag between them is gone.
        EXPECT_EQ(entry.Left(11), u"  LN Gloss:");
        EXPECT_EQ(entry.Find(u"<GK"), -1);
        EXPECT_EQ(entry.Find(u"<>"), -1);

        // A stem's features, but not when the pointer left during the delay.
        d.StemsGrid().GetRows().SetProp19(2, 0);
        RestOn(d, d.StemsGrid(), kFamine, 1, false);
        EXPECT_FALSE(d.PopupShown(0));
        // Moving on took away the concept's entry as well, although nothing new was shown in its
        // place.
        EXPECT_FALSE(d.PopupShown(2));
        // Another row than the one just left, so that a new cell is entered and the delay leads to
        // a pop-up.
        RestOn(d, d.StemsGrid(), kFamine - 1, 1);
        EXPECT_TRUE(d.PopupShown(0));
        EXPECT_EQ(d.PopupText(0), d.BuildPopupText(kFamine - 1, 0));
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST(MappingsDrawing, GlossRunsGiveThePiecesInTheTargetFont)
{
    using P = CMappingsDlg::TextPiece;
    // The runs are pairs of first and last character, counted from 1 and both included: "5,7"
    // makes "efg" the target-font piece. "1,2,4,4," gives "ab" and "d", and a comma at the end
    // does no harm. "2,40" is cut at the end of the text.
    const struct {
        LPCTSTR text, runs;
        std::vector<P> pieces;
    } cases[] = {
        {u"abcdefg", u"5,7", {{u"abcd", FALSE}, {u"efg", TRUE}}},
        {u"abcdefg", u"1,2,4,4,", {{u"ab", TRUE}, {u"c", FALSE}, {u"d", TRUE}, {u"efg", FALSE}}},
        {u"abcdefg", u"", {{u"abcdefg", FALSE}}},
        // Runs past the text or out of order draw the text plainly.
        {u"abc", u"9,12,3,2", {{u"abc", FALSE}}},
        {u"abc", u"2,40", {{u"a", FALSE}, {u"bc", TRUE}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMappingsDlg::RunPieces(c.text, c.runs), c.pieces) << QString::fromUtf16(c.runs).toStdString();
}

TEST_F(MappingsTest, TheStemsGridDrawsStemsAndGlossesButLeavesTheFeaturesToTheGrid)
{
    OpenWithVerse({{u"{", u"C-"}, {u"famine", u"N-1A.NCR", kFamine}, {u"}", u""}});
    // Gives the first gloss a run in the target font, so the drawing of pieces is used in this
    // test too.
    m_doc->SetTargetEntryField(kNoun, 0, 5, u"3,6,");
    RunModal(kNoun, u"Afamine", [&](CMappingsDlg& d) {
        CDataGrid& grid = *d.StemsGrid().GetGrid();
        for (long column : {0L, 1L, 2L, 3L}) {
            GridEventArgs args;
            args.row = 0;
            args.column = column;
            // The event is raised directly to read `handled` afterwards: 1 says that the dialog
            // drew the cell. Column 1, the features, has to stay 0, or the grid would leave that
            // cell blank.
            grid.impl().Raise(54, args);
            EXPECT_EQ(args.handled, column == 1 ? 0 : 1) << column;
        }
        // The cells drawn here keep the grid's lines, as the Features cells do.
        QApplication::processEvents();
        const QImage shown = DataGridClient(grid)->grab().toImage();
        const QColor gridLine(0xC0, 0xC0, 0xC0);
        for (long row : {0L, 1L})
            for (long column : {0L, 1L, 2L, 3L}) {
                float l = 0, t = 0, r = 0, b = 0;
                ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b));
                const int midX = int((l + r) / 2), midY = int((t + b) / 2);
                // The lines lie on the last pixel column and the last pixel row within a cell, so
                // a drawing that fills the whole rectangle would paint over them. They are tested
                // at the middle of the edges, away from the corners.
                EXPECT_EQ(shown.pixelColor(int(r) - 1, midY), gridLine) << row << "," << column << " right";
                EXPECT_EQ(shown.pixelColor(midX, int(b) - 1), gridLine) << row << "," << column << " bottom";
            }
        EXPECT_TRUE(
            CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/lexicon/mappings-drawn.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
