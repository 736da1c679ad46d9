// "Lexicon and Ontology Setup": opening writes nothing; each control writes
// its own setting of the Properties row at once; the layouts without the
// Hebrew lexicon and for the adaptation view; the stored forms layouts;
// screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <fstream>
#include <map>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "docshared/LexiconSetupDlg.h"
#include "platform/grid/DataGridQt.h"
#include "tests/support/DrawnInk.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using PropertiesRow = std::map<CString, CString>;

// Template ids for the two small windows the owner-view tests build. Both must be registered with
// AfxRegisterTemplate before a window is created from them, which those tests do as their first
// steps after the lexicon file.
enum : UINT { IDD_SETUP_OWNER_VIEW = 9411, IDD_SETUP_OWNER_HOST = 9412 };

// A lexicon view owning the setup dialog: it hears Apply and Close.
class CSetupOwnerView : public CFormView {
public:
    // The form view looks its template up by this id, so IDD_SETUP_OWNER_VIEW has to be registered
    // before Create is called on the view.
    CSetupOwnerView() : CFormView(IDD_SETUP_OWNER_VIEW) {}
    // Messages in order of arrival, each with its wParam. The order is kept because the test
    // compares the whole list, so an extra, missing or swapped message fails it.
    std::vector<std::pair<UINT, WPARAM>> heard;

protected:
    // Records the registered id next to wParam, so that one list can hold both kinds of message
    // and still tell them apart.
    LRESULT OnApply(WPARAM wParam, LPARAM)
    {
        heard.emplace_back(CLexiconSetupDlg::ApplyMessage, wParam);
        return 0;
    }
    LRESULT OnClosed(WPARAM wParam, LPARAM)
    {
        heard.emplace_back(CLexiconSetupDlg::CloseMessage, wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Routes the dialog's two messages to the recorders. Without these entries the view would leave
// both messages to its base class and the list would stay empty.
BEGIN_MESSAGE_MAP(CSetupOwnerView, CFormView)
    ON_MESSAGE(CLexiconSetupDlg::ApplyMessage, &CSetupOwnerView::OnApply)
    ON_MESSAGE(CLexiconSetupDlg::CloseMessage, &CSetupOwnerView::OnClosed)
END_MESSAGE_MAP()

class LexiconSetupDlgTest : public ::testing::Test {
protected:
    // Gives each test its own project: the sample database is copied under the name English.mdb,
    // which is the file Properties() and SetField() open. ShowCitationForms holds eight flags, all
    // off, so a test can see exactly which position a check box turns on.
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        doc.CurrentLanguage = u"English";
        doc.ShowCitationForms = u"00000000";
    }
    void WithHebrewLexicon()
    {
        // The file holds a single character and is no database, so it serves only by being there.
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a dialog opens. It stays in the folder for the rest of the test, which is why loops over
        // both cases run the one without Hebrew first.
        std::ofstream((folder.Path() + u"/HebrewLexicon.mdb").ToUtf8()) << "x";
    }
    // Reads the row from the file anew at each call, through a connection of its own, so what it
    // returns is what has been stored and not what the dialog or the document holds in memory.
    PropertiesRow Properties()
    {
        PropertiesRow row;
        CDaoDatabase db;
        // Opened shared and read-only (FALSE, TRUE), so that reading can take place while the
        // dialog is open and cannot itself alter the row under test.
        db.Open(folder.Path() + u"/English.mdb", FALSE, TRUE, u"");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Properties");
        CDaoFieldInfo info;
        for (short i = 0; i < rs.GetFieldCount(); ++i) {
            rs.GetFieldInfo(i, info);
            const COleVariant v = rs.GetFieldValue(i);
            // Null is written as "~" so that a field going from null to empty text, or back, still
            // counts as a change. Everything else is compared as text, so numbers appear in the
            // expectations as strings such as "22".
            row[info.m_strName] = v.IsNull() ? CString(u"~") : v.ToString();
        }
        return row;
    }
    // The fields that differ between two readings, with their new values.
    static PropertiesRow Changed(const PropertiesRow& before, const PropertiesRow& after)
    {
        // Walks the later reading and looks each name up in the earlier one. The at() call throws
        // if a field was not there before, so both readings must come from the same table layout.
        // Two equal readings give an empty map, which is how the tests state that nothing was
        // written.
        PropertiesRow changed;
        for (const auto& [name, value] : after)
            if (before.at(name) != value)
                changed[name] = value;
        return changed;
    }
    // Edits the row the recordset stands on just after opening, with no search first. Tests call
    // it before the dialog opens, and before taking their "before" reading, so that the prepared
    // value is not counted as a change.
    void SetField(LPCTSTR field, const COleVariant& value)
    {
        CDaoDatabase db;
        db.Open(folder.Path() + u"/English.mdb");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Properties");
        rs.Edit();
        rs.SetFieldValue(field, value);
        rs.Update();
    }
    // Opens the dialog modally and drives it from the handler. DoModal does not return until the
    // dialog ends, so the handler is handed over beforehand and must itself close the dialog,
    // which the tests do by clicking IDCANCEL as its last step. The dialog object belongs to the
    // caller, so its members can still be read afterwards, while its windows must be read inside
    // the handler.
    INT_PTR Run(CLexiconSetupDlg& dlg, std::function<void(CLexiconSetupDlg&)> handler)
    {
        dlg.Document = &doc;
        script.OnDialogOnce<CLexiconSetupDlg>(handler);
        return dlg.DoModal();
    }
    // The font button clicked and the font dialog left with the face at the size.
    void ChooseFont(CWnd& dlg, int button, const CString& face, int points)
    {
        // A negative lfHeight gives the character height in pixels, here at 96 to the inch: 18
        // points become 18 * 96 / 72 = 24, stored as -24. Sizes that do not divide evenly are
        // rounded, so 14 points (18.67 pixels) become -19.
        LOGFONT font;
        font.lfHeight = -static_cast<LONG>(std::lround(points * 96.0 / 72.0));
        // Stops at LF_FACESIZE - 1, which keeps the last element of the array free for the
        // terminator however long the face name is.
        for (int i = 0; i < face.GetLength() && i < LF_FACESIZE - 1; ++i)
            font.lfFaceName[i] = face[i];
        // The answer has to be waiting before the click, because the font dialog opens and is
        // answered while the click is still being handled.
        script.AnswerFontDialog(font);
        CTestScript::Click(dlg, button);
    }
    // Moves the spin by one step through the keyboard: the focus goes to the edit box that is its
    // buddy, then Up is pressed there. A box holding 21 goes to 22, while one already at the top
    // value keeps it.
    static void SpinUp(CWnd& dlg, int buddy)
    {
        CTestScript::Focus(dlg, buddy);
        CTestScript::PressKey(dlg, VK_UP);
    }

    // Members are destroyed in reverse order, so the document and the script go first and the
    // folder holding the database files goes last.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(LexiconSetupDlgTest, OpeningAndClosingWritesNothing)
{
    // The stored script-conversion flag differs from the document's copy:
    // opening must not write the copy over it.
    SetField(u"CCTableForScript", COleVariant(static_cast<short>(-1)));
    // An empty stored layout is the case where defaults must be filled in. The test checks both
    // that they are used and that they are not written back.
    SetField(u"LexicalNounForms", COleVariant(CString(u"")));
    // Read after both SetField calls, so the comparison covers only what the dialog does.
    const PropertiesRow before = Properties();
    CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
    // Starts as true, the opposite of what is expected, so the check below also fails if the
    // handler never ran.
    bool applyShown = true;
    const INT_PTR result = Run(dlg, [&](CLexiconSetupDlg& d) {
        // Visibility can be asked only while the window exists, so it is copied out here and
        // checked after the dialog has closed. This dialog has no owner view to tell about
        // changes, and Apply is expected to be hidden.
        applyShown = d.GetDlgItem(IDC_SETUP_APPLY)->IsWindowVisible();
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Changed(before, Properties()), PropertiesRow{});
    EXPECT_FALSE(applyShown);
    EXPECT_FALSE(dlg.TargetChanged);
    EXPECT_FALSE(dlg.SourceChanged);
    // An empty layout reads as Columns, one row, one column.
    EXPECT_EQ(dlg.NounFormsLayout, 0);
    EXPECT_EQ(dlg.NounRows, 1);
    EXPECT_EQ(dlg.NounColumns, 1);
    // The ordinary lexicon setup has help topic 51. The adaptation test further down expects 11
    // for its own form of the dialog.
    EXPECT_EQ(doc.CurrentHelpTopic, 51);
}

// "Target Alphabetizing Character Sequence" opens the sorting window, owned
// by the dialog, which answers its done message by reloading the alphabet;
// while the window is not there the button says so.
TEST_F(LexiconSetupDlgTest, TheSortingButtonOpensTheSortingWindowOrSaysItIsNotThere)
{
    // Takes the place of the real sorting window and remembers the owner it was given. Its window
    // is a one-pixel child without WS_VISIBLE, which is enough for HasWindow() to be true while
    // nothing shows on the screen.
    class CSortingStandIn : public COpenedWindow {
    public:
        BOOL Create(CWnd* owner) override
        {
            Owner = owner;
            return m_window.Create(nullptr, u"", WS_CHILD, CRect(0, 0, 1, 1), owner, 0);
        }
        CWnd* Window() override { return &m_window; }
        CWnd* Owner = nullptr;

    private:
        CWnd m_window;
    };
    CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
    Run(dlg, [&](CLexiconSetupDlg& d) {
        // Queued before the click, since the message box is raised and answered inside it.
        script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_SETUP_SORTING);
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The Sorting window is not available yet."});
        // The failed attempt must leave the pointer empty, so that the second click starts from
        // the same state as the first.
        EXPECT_EQ(d.SortingWindow, nullptr);

        CWindowOpeners::Register(OpenerWindow::Sorting, [] { return std::make_unique<CSortingStandIn>(); });
        CTestScript::Click(d, IDC_SETUP_SORTING);
        // Taken out of the registry straight after the click and ahead of the ASSERT below, which
        // returns from the handler when it fails. The registration would otherwise outlive this
        // test and change what later ones see.
        CWindowOpeners::Unregister(OpenerWindow::Sorting);
        // The cast succeeds only if the dialog holds the object made by the factory registered
        // above.
        auto* sorting = dynamic_cast<CSortingStandIn*>(d.SortingWindow.get());
        ASSERT_NE(sorting, nullptr);
        EXPECT_TRUE(sorting->HasWindow());
        EXPECT_EQ(sorting->Owner, &d);
        EXPECT_EQ(sorting->In.doc, &doc);
        EXPECT_EQ(sorting->In.mode, 1);
        // The texts add up over the test, so a count of one means that the second click raised no
        // message of its own.
        EXPECT_EQ(script.MessageTexts().size(), 1u);
        CTestScript::Click(d, IDCANCEL);
    });
}

// Runs all steps in one open dialog and reads the stored row around each of them. Since the row is
// read while the dialog is still open, a setting saved only on closing would show up as no change
// and fail.
TEST_F(LexiconSetupDlgTest, EachControlWritesItsOwnSettingAtOnce)
{
    // The Hebrew row height step needs the layout in which the Hebrew controls are present.
    WithHebrewLexicon();
    LOGFONT font;
    // 19 pixels at 96 to the inch are 14.25 points, which the font step expects to be stored as
    // the whole number 14.
    font.lfHeight = -19;
    const CString face = u"Liberation Serif";
    for (int i = 0; i < face.GetLength(); ++i)
        font.lfFaceName[i] = face[i];

    // The expected map is the complete set of fields the action may change, not just the one of
    // interest, so a control that also writes a neighbour's setting fails its step.
    struct Step {
        const char* what;
        std::function<void(CLexiconSetupDlg&)> act;
        PropertiesRow expected;
    };
    // The steps build on each other in the same dialog, but each is measured against a fresh
    // reading, so earlier changes do not show up in later results. The citation step turns on only
    // the second of the eight flags, giving "01000000".
    const std::vector<Step> steps = {
        {"citation forms", [](CLexiconSetupDlg& d) { CTestScript::SetCheck(d, IDC_SETUP_CITATION_VERBS, true); },
         {{u"ShowCitationForms", u"01000000"}}},
        {"right to left", [](CLexiconSetupDlg& d) { CTestScript::SetCheck(d, IDC_SETUP_RIGHT_TO_LEFT, true); },
         {{u"RightToLeft", u"1"}}},
        {"target rows", [](CLexiconSetupDlg& d) { SpinUp(d, IDC_SETUP_TARGET_ROW_HEIGHT); },
         {{u"TargetTableRowHeight", u"22"}}},
        {"edit height", [](CLexiconSetupDlg& d) { SpinUp(d, IDC_SETUP_EDIT_HEIGHT); },
         {{u"TargetEditControlHeight", u"31"}}},
        {"hebrew rows", [](CLexiconSetupDlg& d) { SpinUp(d, IDC_SETUP_HEBREW_ROW_HEIGHT); },
         {{u"HebrewTableRowHeight", u"22"}}},
        {"target font",
         [&](CLexiconSetupDlg& d) {
             // The lambda captures by reference because it uses the fixture's script and the font
             // above. One answer from the font dialog must store two fields, the face and the
             // size.
             script.AnswerFontDialog(font);
             CTestScript::Click(d, IDC_SETUP_TARGET_FONT);
         },
         {{u"FontName", u"Liberation Serif"}, {u"FontSize", u"14"}}},
        {"source colour",
         [&](CLexiconSetupDlg& d) {
             // The colour is stored as one decimal number with red in the lowest byte: 10 + 20 *
             // 256 + 30 * 65536 = 1971210.
             script.AnswerColorDialog(RGB(10, 20, 30));
             CGridDriver(d.SourceColourGrid).Click(0, 0);
         },
         {{u"SourceTableBackgroundColor", u"1971210"}}},
        // The forms layouts are the lexical rules' to store, not this dialog's.
        {"noun forms",
         [](CLexiconSetupDlg& d) {
             // Made visible first so that the click has a shown control to act on. The step then
             // expects the changed flag to be set while the stored row stays as it was, which is
             // why its expected map is empty.
             d.GetDlgItem(IDC_SETUP_NOUN_TABLE)->ShowWindow(SW_SHOW);
             CTestScript::Click(d, IDC_SETUP_NOUN_TABLE);
             EXPECT_TRUE(d.NounFormsChanged);
         },
         {}},
    };
    // Results are gathered while the dialog runs and compared after it closes, so one wrong step
    // does not keep the later ones from running.
    std::vector<PropertiesRow> changes;
    CString targetFontText;
    CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
    Run(dlg, [&](CLexiconSetupDlg& d) {
        for (const Step& step : steps) {
            const PropertiesRow before = Properties();
            step.act(d);
            // The second reading is taken directly after the action, with no message pumping
            // between them, which is what "at once" means in this test.
            changes.push_back(Changed(before, Properties()));
        }
        d.GetDlgItemText(IDC_SETUP_TARGET_FONT_TEXT, targetFontText);
        CTestScript::Click(d, IDCANCEL);
    });
    // Guards the indexing below: if the handler stopped early there would be fewer results than
    // steps.
    ASSERT_EQ(changes.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(changes[i], steps[i].expected) << steps[i].what;
    // The label joins face and size, and shows the same rounded 14 that was stored.
    EXPECT_EQ(targetFontText, u"Liberation Serif - 14");
    EXPECT_EQ(doc.ShowCitationForms, u"01000000");
    EXPECT_TRUE(dlg.TargetChanged);
    EXPECT_TRUE(dlg.SourceChanged);
}

// A setting the project refuses leaves its box, the document's copy and the
// stored row as they were, after saying why.
TEST_F(LexiconSetupDlgTest, ASettingTheProjectRefusesLeavesItsBoxAndTheDocumentsCopy)
{
    // Taken before the table starts refusing, and compared at the very end to show that none of
    // the four attempts got through.
    const PropertiesRow before = Properties();
    // From here until AllowChangesOf below, changes to the Properties table fail. Reading is not
    // part of the refusal this test relies on.
    RefuseChangesOf(folder.Path() + u"/English.mdb", u"Properties");
    // Each entry pairs a check box with a function that reads the document's copy as 0 or 1. The
    // citation flags are a string, so they are turned into 0 only when all eight are still off.
    const struct {
        const char* what;
        int box;
        std::function<int()> copy;
    } boxes[] = {
        {"citation forms", IDC_SETUP_CITATION_VERBS, [&] { return doc.ShowCitationForms == u"00000000" ? 0 : 1; }},
        {"right to left", IDC_SETUP_RIGHT_TO_LEFT, [&] { return doc.RightToLeft; }},
        {"audio column", IDC_SETUP_AUDIO_COLUMN, [&] { return doc.ShowColumnForAudioFiles; }},
        {"quiz column", IDC_SETUP_QUIZ_COLUMN, [&] { return doc.ShowColumnForVocabQuizDifficultyDegree; }},
    };
    CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
    Run(dlg, [&](CLexiconSetupDlg& d) {
        for (const auto& b : boxes) {
            script.AnswerMessageBox(IDOK);
            // The message list keeps growing over the loop, so the number before the click is
            // needed to tell a new message from an old one.
            const std::size_t shown = script.MessageTexts().size();
            // The column boxes a layout hides are tested shown.
            d.GetDlgItem(b.box)->ShowWindow(SW_SHOW);
            CTestScript::SetCheck(d, b.box, true);
            // An ASSERT, because the next line reads the last message, which would be missing or
            // belong to the previous box if none had been raised.
            ASSERT_EQ(script.MessageTexts().size(), shown + 1) << b.what;
            // Find returning 0 means that the message begins with this text. What follows is the
            // reason given by the exception, and it is left open.
            EXPECT_EQ(script.MessageTexts().back().Find(u"Couldn't update the record--Exception: "), 0) << b.what;
            // The click had already set the box, so reading it as unchecked shows that the dialog
            // put it back after the failure.
            EXPECT_EQ(d.IsDlgButtonChecked(b.box), 0u) << b.what;
            EXPECT_EQ(b.copy(), 0) << b.what;
        }
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_FALSE(dlg.TargetChanged);
    EXPECT_EQ(doc.ShowCitationForms, u"00000000");
    // Lifts the refusal before the last reading, so that the database is left in its ordinary
    // state.
    AllowChangesOf(folder.Path() + u"/English.mdb", u"Properties");
    EXPECT_EQ(Changed(before, Properties()), PropertiesRow{});
}

// The sample of the edit window height shows "AaBbYyZz" whole across in the
// target font as stored, and again after another font is chosen, without
// covering another control. (Its height is the edit window height the
// dialog sets, which the sample is there to show.)
TEST_F(LexiconSetupDlgTest, TheTargetFontSampleShowsWholeAcross)
{
    // Compares the width the text wants with the width of the viewport, which excludes the edit's
    // frame. Returns an empty string when the text fits and otherwise says by how much it does
    // not, so a failure reads like "needs 96, has 90".
    const auto cutAcross = [](CWnd& sample) {
        auto* edit = qobject_cast<QTextEdit*>(sample.GetWidget());
        if (!edit)
            return std::string("not a rich edit");
        // idealWidth() is fractional, and adding 0.5 before the cast rounds it to the nearest
        // pixel: 83.6 counts as 84.
        const int needed = static_cast<int>(edit->document()->idealWidth() + 0.5);
        const int room = edit->viewport()->width();
        return needed <= room ? std::string()
                              : "needs " + std::to_string(needed) + ", has " + std::to_string(room);
    };
    // Keeps only the layout problems whose text mentions the sample's id, so trouble elsewhere in
    // the window does not fail this test.
    const auto sampleProblems = [](CWnd& dlg) {
        std::vector<std::string> found;
        const std::string id = std::to_string(IDC_SETUP_EDIT_SAMPLE);
        for (const std::string& p : LayoutProblems(dlg))
            if (p.find(id) != std::string::npos)
                found.push_back(p);
        return found;
    };
    const struct {
        const char16_t* face;
        short size;
    } stored[] = {{u"Arial", 12}, {u"Times New Roman", 16}, {u"DejaVu Sans", 20}};
    // Each font is tried from the start: it is stored first and a new dialog then opens on it, so
    // the first check covers the size as read from the project and not as changed by hand.
    for (const auto& c : stored) {
        SCOPED_TRACE(CString(c.face).ToUtf8() + " " + std::to_string(c.size));
        SetField(u"FontName", COleVariant(CString(c.face)));
        SetField(u"FontSize", COleVariant(c.size));
        CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
        Run(dlg, [&](CLexiconSetupDlg& d) {
            CWnd& sample = *d.GetDlgItem(IDC_SETUP_EDIT_SAMPLE);
            CString text;
            sample.GetWindowText(text);
            EXPECT_EQ(text, u"AaBbYyZz");
            EXPECT_EQ(cutAcross(sample), std::string());
            EXPECT_EQ(sampleProblems(d), std::vector<std::string>{});
            if (c.size == 12)
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    d, CTestEnvironment::OutputFolder() + u"/shared/lexicon-setup-arial-12.png"));

            // Repeats the check in the same open window, where the sample has to adapt to a new
            // face and size without being created again.
            ChooseFont(d, IDC_SETUP_TARGET_FONT, u"Liberation Serif", 18);
            EXPECT_EQ(cutAcross(sample), std::string()) << "after the font dialog";
            EXPECT_EQ(sampleProblems(d), std::vector<std::string>{}) << "after the font dialog";
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// Each sample grid shows both its rows whole at the row height its spin
// gives, up to the tallest a person can set.
TEST_F(LexiconSetupDlgTest, TheSampleRowsShowWholeAtTheRowHeightsAPersonCanSet)
{
    WithHebrewLexicon();
    // Ties each spin's edit box to its sample grid, the field its height is stored in and the text
    // expected in the grid's second row. The grid is held as a pointer to member because a new
    // dialog is made for each height.
    const struct {
        int buddy;
        CDatatbl CLexiconSetupDlg::*sample;
        const char16_t* field;
        const char16_t* second;
    } samples[] = {{IDC_SETUP_TARGET_ROW_HEIGHT, &CLexiconSetupDlg::TargetColourGrid, u"TargetTableRowHeight", u"XxYyZz"},
        {IDC_SETUP_ENGLISH_ROW_HEIGHT, &CLexiconSetupDlg::EnglishSample, u"EnglishTableRowHeight", u"XxYyZz"},
        {IDC_SETUP_GREEK_ROW_HEIGHT, &CLexiconSetupDlg::GreekSample, u"GreekTableRowHeight", u"CcYyWw"},
        {IDC_SETUP_HEBREW_ROW_HEIGHT, &CLexiconSetupDlg::HebrewSample, u"HebrewTableRowHeight", u"tvcrqx"}};
    // Covers an ordinary step and both sides of the limit: 29 goes to 30, 49 reaches 50, and 50
    // stays at 50.
    for (const short stored : {29, 49, 50}) {
        // All four heights are stored before the dialog opens, since it is to start from them.
        for (const auto& s : samples)
            SetField(s.field, COleVariant(stored));
        CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
        Run(dlg, [&](CLexiconSetupDlg& d) {
            for (const auto& s : samples) {
                SpinUp(d, s.buddy);
                // The expected height after one step up, held at 50: min(49 + 1, 50) and min(50 +
                // 1, 50) both give 50.
                const int height = std::min(stored + 1, 50);
                SCOPED_TRACE(CString(s.field).ToUtf8() + " " + std::to_string(height));
                CString shown;
                d.GetDlgItemText(s.buddy, shown);
                EXPECT_EQ(shown, CString::FromUtf8(std::to_string(height)));
                // The member access binds tighter than the pointer to member, so this picks the
                // grid named by s.sample out of this dialog and then asks it for its inner grid.
                CDataGrid& grid = *(d.*s.sample).GetGrid();
                EXPECT_FLOAT_EQ(grid.GetRowHeight(1), static_cast<float>(height));
                EXPECT_EQ(grid.GetCellValue(1, 0), CString(s.second));
                float l = 0, t = 0, r = 0, b = 0;
                EXPECT_TRUE(grid.GetCellRect(1, 0, 0, &l, &t, &r, &b)) << "the second row whole";
                // The cell's bottom must not lie below the visible area. A true result from
                // GetCellRect alone would not show that the row fits to its last pixel.
                EXPECT_LE(b, static_cast<float>(DataGridClient(grid)->height()));
            }
            // Starting from 49, every sample has by now been raised to 50, so this picture shows
            // all the rows at their tallest.
            if (stored == 49) {
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    d, CTestEnvironment::OutputFolder() + u"/shared/lexicon-setup-tallest-rows.png"));
            }
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// Each alphabet sample shows both its texts whole across in the face chosen
// for it, at every size the font dialog offers, in both layouts, with and
// without the Hebrew lexicon: the window widens for them and stays on the
// screen, every control whole and apart. Only a 72-point face is wider than
// a 1024-pixel screen leaves room for; a wider screen shows it whole.
TEST_F(LexiconSetupDlgTest, TheAlphabetSamplesShowWholeAtEverySizeOfTheFontDialog)
{
    // The ink of each of the sample's two cells against its text drawn alone.
    const auto cutSamples = [](CDatatbl& sample) {
        // Collects one entry for each row whose text is not fully drawn. An empty result means
        // that both rows are whole.
        std::string cut;
        CDataGrid& grid = *sample.GetGrid();
        QWidget* client = DataGridClient(grid);
        // Renders the grid as it would appear, so the measurement is made on real pixels and not
        // on font metrics.
        const QImage shown = client->grab().toImage();
        for (long row : {0L, 1L}) {
            float l = 0, t = 0, r = 0, b = 0;
            grid.GetCellRect(row, 0, 0, &l, &t, &r, &b);
            // One pixel is left out on each side so that grid lines are not counted as ink: a cell
            // from 0 to 100 is examined from 1 across 98 pixels. Cutting it to the client area
            // means that text running out of view measures narrower than it should.
            const QRect cell = QRect(int(l) + 1, int(t) + 1, int(r - l) - 2, int(b - t) - 2) & client->rect();
            const int drawn = zarn_test::InkBounds(shown, cell).width();
            // Draws the same text by itself in the column's font at the same cell height, which
            // gives the width to expect when nothing is cut off.
            const int whole =
                zarn_test::InkOfCellTextAlone(grid.GetCellValue(row, 0), grid.GetColumnFont(0), int(b) - int(t))
                    .width();
            // A difference of one pixel is accepted in either direction. A text showing 60 pixels
            // of its 84 is reported as "60 of 84 wide".
            if (std::abs(drawn - whole) > 1)
                cut += grid.GetCellValue(row, 0).ToUtf8() + " " + std::to_string(drawn) + " of " +
                       std::to_string(whole) + " wide; ";
        }
        return cut;
    };
    // What keeps the window from being seen whole; a spin stands on the
    // right end of its buddy, as the layer's buddied spins do.
    const auto problemsApart = [](CWnd& d, int screen) {
        // Drops a problem only if it both begins with one of the listed ids and speaks of an
        // overlap. The same controls are still reported for anything else, such as lying outside
        // the window.
        std::vector<std::string> problems;
        for (const std::string& problem : LayoutProblems(d, screen, 768)) {
            bool buddied = false;
            for (const char* pair : {"1087 \"", "1094 \"", "1088 \"", "1085 \"", "1086 \""})
                buddied = buddied || (problem.rfind(pair, 0) == 0 && problem.find(" overlap") != std::string::npos);
            if (!buddied)
                problems.push_back(problem);
        }
        return problems;
    };
    const struct {
        int button;
        CDatatbl CLexiconSetupDlg::*sample;
    } samples[] = {{IDC_SETUP_TARGET_FONT, &CLexiconSetupDlg::TargetColourGrid},
        {IDC_SETUP_ENGLISH_FONT, &CLexiconSetupDlg::EnglishSample},
        {IDC_SETUP_GREEK_FONT, &CLexiconSetupDlg::GreekSample},
        {IDC_SETUP_HEBREW_FONT, &CLexiconSetupDlg::HebrewSample}};
    // The order matters: the Hebrew lexicon file is never removed again during the test, so the
    // layouts without it have to come first. The 1600-pixel screen is there for the one size that
    // 1024 pixels cannot hold.
    const struct {
        bool hebrew;
        int kind, screen;
    } layouts[] = {{false, 1, 1024}, {false, 2, 1024}, {true, 1, 1024}, {true, 2, 1024}, {true, 2, 1600}};
    for (const auto& layout : layouts) {
        if (layout.hebrew)
            WithHebrewLexicon();
        // Set before the dialog opens, because the window has to keep within this screen from the
        // start. It is put back to 1024 by 768 after the loop.
        AfxSetMonitorSize(layout.screen, 768);
        CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
        dlg.CallerKind = layout.kind;
        Run(dlg, [&](CLexiconSetupDlg& d) {
            for (const auto& s : samples) {
                // A layout without this font button has no sample to judge either, so the compact
                // layout does not try the source languages.
                if (!d.GetDlgItem(s.button)->IsWindowVisible())
                    continue;
                for (const char16_t* face : {u"C059", u"DejaVu Serif"}) {
                    for (const int size : QFontDatabase::standardSizes()) {
                        // The smaller sizes have already been tried on the narrow screen, so the
                        // wide one runs from 72 points up.
                        if (layout.screen > 1024 && size < 72)
                            continue;
                        SCOPED_TRACE(std::to_string(s.button) + " " + CString(face).ToUtf8() + " " +
                                     std::to_string(size) + " pt, layout " + std::to_string(layout.kind) +
                                     (layout.hebrew ? " with Hebrew" : "") + " on " + std::to_string(layout.screen));
                        ChooseFont(d, s.button, face, size);
                        // Lets pending layout and paint events run before anything is measured.
                        // Without this the checks could see the window as it was before the font
                        // changed.
                        QApplication::processEvents();
                        EXPECT_EQ(problemsApart(d, layout.screen), std::vector<std::string>{});
                        EXPECT_EQ(ControlsOnGroupBorders(d), std::vector<std::string>{});
                        // Only the check for cut text is skipped at 72 points on the narrow
                        // screen. The window must still stay on the screen there, with its
                        // controls apart, as the two checks above require at every size.
                        if (size < 72 || layout.screen > 1024) {
                            EXPECT_EQ(cutSamples(d.*s.sample), std::string());
                        }
                        if (s.button == IDC_SETUP_HEBREW_FONT && size == 16 && face[0] == u'C') {
                            EXPECT_TRUE(CTestScript::SaveScreenshot(
                                d, CTestEnvironment::OutputFolder() + u"/shared/lexicon-setup-samples-16.png"));
                        }
                    }
                }
                // One face at a time: the sample goes back to 12 points.
                ChooseFont(d, s.button, u"Arial", 12);
            }
            CTestScript::Click(d, IDCANCEL);
        });
    }
    AfxSetMonitorSize(1024, 768);

    // The lexicon views keep their dialog and open it again: it opens on the
    // face last chosen, its sample as whole as it was left.
    CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
    dlg.CallerKind = 1;
    // The same dialog object is opened twice, and the font is chosen only the first time. The
    // second pass therefore shows whether the window comes up already wide enough for the face
    // left from before.
    for (int opening : {1, 2}) {
        Run(dlg, [&](CLexiconSetupDlg& d) {
            if (opening == 1) {
                ChooseFont(d, IDC_SETUP_TARGET_FONT, u"C059", 48);
            }
            QApplication::processEvents();
            EXPECT_EQ(cutSamples(d.TargetColourGrid), std::string()) << "opening " << opening;
            EXPECT_EQ(problemsApart(d, 1024), std::vector<std::string>{}) << "opening " << opening;
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

TEST_F(LexiconSetupDlgTest, WithoutTheHebrewLexiconOnlyTheEnglishSourceControlsShow)
{
    // Without Hebrew first, because the file made by WithHebrewLexicon() stays in the folder for
    // the second pass.
    for (bool hebrew : {false, true}) {
        if (hebrew)
            WithHebrewLexicon();
        // Filled inside the handler and checked after it, when the window itself can no longer be
        // asked.
        CString caption;
        bool greekShown = false;
        CRect window;
        CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
        Run(dlg, [&](CLexiconSetupDlg& d) {
            d.GetDlgItemText(IDC_SETUP_SOURCE_GROUP, caption);
            greekShown = d.GetDlgItem(IDC_SETUP_GREEK_FONT)->IsWindowVisible();
            d.GetWindowRect(&window);
            QApplication::processEvents();
            CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() +
                                               (hebrew ? u"/shared/lexicon-setup.png" : u"/shared/lexicon-setup-english.png"));
            CTestScript::Click(d, IDCANCEL);
        });
        // The caption is singular when English is the only source language and plural when the
        // Greek and Hebrew controls are there too.
        EXPECT_EQ(caption, hebrew ? u"Source Metalanguages" : u"Source Metalanguage");
        EXPECT_EQ(greekShown, hebrew);
    }
}

TEST_F(LexiconSetupDlgTest, AdaptationReadsAndWritesTheAdaptationSettings)
{
    // Sets 40 in the adaptation field only, so that a dialog reading the ordinary row height field
    // instead would show a different number.
    SetField(u"AdaptationTargetTableRowHeight", COleVariant(static_cast<short>(40)));
    CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
    // Both values are set before the dialog opens, as they decide which fields it reads and which
    // layout it takes.
    dlg.Adaptation = TRUE;
    dlg.CallerKind = 1;
    CString shownHeight, caption;
    bool navigationShown = false;
    // Read after the 40 has been stored, so the only difference expected later is the step from 40
    // to 41.
    const PropertiesRow before = Properties();
    Run(dlg, [&](CLexiconSetupDlg& d) {
        d.GetDlgItemText(IDC_SETUP_TARGET_ROW_HEIGHT, shownHeight);
        d.GetWindowText(caption);
        navigationShown = d.GetDlgItem(IDC_SETUP_ADAPTATION_NAVIGATION)->IsWindowVisible();
        SpinUp(d, IDC_SETUP_TARGET_ROW_HEIGHT);
        QApplication::processEvents();
        CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/lexicon-setup-compact.png");
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(shownHeight, u"40");
    EXPECT_EQ(caption, u"Lexicon Setup");
    EXPECT_TRUE(navigationShown);
    // Compares the complete set of changes, so this also shows that the ordinary
    // TargetTableRowHeight was left alone.
    EXPECT_EQ(Changed(before, Properties()), (PropertiesRow{{u"AdaptationTargetTableRowHeight", u"41"}}));
    EXPECT_EQ(doc.CurrentHelpTopic, 11);
}

// The compact layout of the lexicon and adaptation views is the target side
// alone, whole, its check boxes clear of Apply and Close; the full layout
// keeps every control inside its group.
TEST_F(LexiconSetupDlgTest, EachLayoutShowsItsControlsWholeInsideTheirGroups)
{
    for (bool hebrew : {false, true}) {
        if (hebrew)
            WithHebrewLexicon();
        for (int kind : {1, 2}) {
            CLexiconSetupDlg dlg(static_cast<CWnd*>(nullptr));
            // Kind 1 is tried with the adaptation settings and kind 2 with the ordinary ones, each
            // with and without the Hebrew lexicon.
            dlg.Adaptation = kind == 1;
            dlg.CallerKind = kind;
            bool sourceShown = true;
            Run(dlg, [&](CLexiconSetupDlg& d) {
                // Apply stands in the way only when there is an owner view.
                d.GetDlgItem(IDC_SETUP_APPLY)->ShowWindow(SW_SHOW);
                // Either control being visible counts as the source side being shown, so the
                // compact layout must hide both the group and the English font button to pass.
                sourceShown = d.GetDlgItem(IDC_SETUP_SOURCE_GROUP)->IsWindowVisible() ||
                              d.GetDlgItem(IDC_SETUP_ENGLISH_FONT)->IsWindowVisible();
                // A spin stands on the right end of its buddy, as the layer's
                // buddied spins do.
                std::vector<std::string> problems;
                // The same filter as in the alphabet sample test, here for the default screen:
                // overlaps of the listed spins with their boxes are expected, and everything else
                // is kept.
                for (const std::string& problem : LayoutProblems(d)) {
                    bool buddied = false;
                    for (const char* pair : {"1087 \"", "1094 \"", "1088 \"", "1085 \"", "1086 \""})
                        buddied = buddied || (problem.rfind(pair, 0) == 0 && problem.find(" overlap") != std::string::npos);
                    if (!buddied)
                        problems.push_back(problem);
                }
                EXPECT_EQ(problems, std::vector<std::string>{}) << hebrew << " " << kind;
                EXPECT_EQ(ControlsOnGroupBorders(d), std::vector<std::string>{}) << hebrew << " " << kind;
                // The window ends below its lowest control, with nothing empty under it.
                QWidget* root = d.GetWidget();
                // Takes the bottom edge of every shown control, nested ones included, translated
                // into the coordinates of the dialog so that they can be compared with its height.
                int lowest = 0;
                for (QWidget* w : root->findChildren<QWidget*>())
                    if (layout_fits::IsShownControl(w, root))
                        lowest = std::max(lowest, w->mapTo(root, QPoint(0, w->height())).y());
                // Up to 24 pixels may remain under the lowest control: with a lowest edge at 400,
                // a window 424 high passes and one of 425 does not.
                EXPECT_LE(root->height() - lowest, 24) << hebrew << " " << kind;
                if (kind == 1) {
                    QApplication::processEvents();
                    CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() +
                                                       (hebrew ? u"/shared/lexicon-setup-compact-hebrew.png"
                                                               : u"/shared/lexicon-setup-compact-english.png"));
                }
                CTestScript::Click(d, IDCANCEL);
            });
            EXPECT_EQ(sourceShown, kind == 2);
        }
    }
}

// Uses the dialog without a modal loop, so that the owner view can receive its messages while the
// test goes on step by step.
TEST_F(LexiconSetupDlgTest, ApplyFollowsTheChangesAndApplyAndCloseTellTheOwnerView)
{
    WithHebrewLexicon();
    // Both templates must be known before the host and the view are created from them.
    AfxRegisterTemplate({.id = IDD_SETUP_OWNER_VIEW, .caption = u"", .cx = 100, .cy = 50, .style = WS_CHILD});
    AfxRegisterTemplate({.id = IDD_SETUP_OWNER_HOST, .caption = u"Host", .cx = 120, .cy = 60});
    CDialog host(IDD_SETUP_OWNER_HOST);
    ASSERT_TRUE(host.Create(IDD_SETUP_OWNER_HOST));
    auto* view = new CSetupOwnerView;  // a view deletes itself with its window
    // The view becomes a child of the host, so destroying the host at the end also takes the view
    // with it.
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &host, 1, nullptr));
    LOGFONT font;
    // 16 pixels at 96 to the inch are 16 * 72 / 96 = 12 points, the size checked at the end.
    font.lfHeight = -16;
    font.lfFaceName[0] = u'X';

    // Passing a view as owner is what makes Apply visible, unlike in the tests that pass a null
    // pointer.
    CLexiconSetupDlg dlg(view);
    dlg.Document = &doc;
    dlg.CallerKind = 2;
    // Run() is not used here, so Document and CallerKind are set by hand, and this must happen
    // before Create.
    ASSERT_TRUE(dlg.Create());
    CWnd* apply = dlg.GetDlgItem(IDC_SETUP_APPLY);
    EXPECT_TRUE(apply->IsWindowVisible());
    // Apply starts disabled because nothing has been changed yet.
    EXPECT_FALSE(apply->IsWindowEnabled());
    script.AnswerFontDialog(font);
    CTestScript::Click(dlg, IDC_SETUP_GREEK_FONT);  // a Greek font leaves Apply as it was
    EXPECT_TRUE(dlg.SourceChanged);
    EXPECT_FALSE(apply->IsWindowEnabled());
    // In contrast to the font, a new Greek row height does enable Apply.
    SpinUp(dlg, IDC_SETUP_GREEK_ROW_HEIGHT);
    EXPECT_TRUE(apply->IsWindowEnabled());
    CTestScript::Click(dlg, IDC_SETUP_APPLY);
    // Applying uses up the pending change, so the button goes back to disabled until the next one.
    EXPECT_FALSE(apply->IsWindowEnabled());
    CTestScript::Click(dlg, IDCANCEL);
    // Lets messages still waiting in the queue reach the view before its list is read.
    AfxPumpMessages();
    EXPECT_EQ(view->heard, (std::vector<std::pair<UINT, WPARAM>>{{CLexiconSetupDlg::ApplyMessage, 0},
                                                                  {CLexiconSetupDlg::CloseMessage, 2}}));
    // Index 1 is the Greek font among the source fonts, which shows that the choice reached the
    // document as well.
    EXPECT_EQ(doc.GetSourceFontName(1), u"X");
    EXPECT_EQ(doc.GetSourceFontSize(1), 12);
    // The dialog goes before the host, because its owner is the view living inside the host.
    dlg.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(LexiconSetupDlgTest, AColourChosenForAGridPaintsItStoresItAndEnablesApply)
{
    WithHebrewLexicon();
    AfxRegisterTemplate({.id = IDD_SETUP_OWNER_VIEW, .caption = u"", .cx = 100, .cy = 50, .style = WS_CHILD});
    AfxRegisterTemplate({.id = IDD_SETUP_OWNER_HOST, .caption = u"Host", .cx = 120, .cy = 60});
    CDialog host(IDD_SETUP_OWNER_HOST);
    ASSERT_TRUE(host.Create(IDD_SETUP_OWNER_HOST));
    auto* view = new CSetupOwnerView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &host, 1, nullptr));
    CLexiconSetupDlg dlg(view);
    dlg.Document = &doc;
    dlg.CallerKind = 2;
    ASSERT_TRUE(dlg.Create());
    CWnd* apply = dlg.GetDlgItem(IDC_SETUP_APPLY);

    // Dismissing the colour dialog changes nothing.
    const PropertiesRow before = Properties();
    // The colour shown before the cancelled choice, kept to prove that the grid was not repainted.
    const long sourceBefore = dlg.SourceColourGrid.GetBackColor();
    script.CancelColorDialog();
    CGridDriver(dlg.SourceColourGrid).Click(0, 0);
    EXPECT_EQ(Changed(before, Properties()), PropertiesRow{});
    EXPECT_EQ(dlg.SourceColourGrid.GetBackColor(), sourceBefore);
    EXPECT_FALSE(apply->IsWindowEnabled());
    EXPECT_FALSE(dlg.SourceChanged);
    EXPECT_FALSE(dlg.TargetChanged);

    // Lists each colour grid with the field it stores to and the side it belongs to. Only the
    // first belongs to the target; the other six must set the source flag.
    const struct {
        CDatatbl* grid;
        const char16_t* field;
        bool target;
    } grids[] = {{&dlg.TargetColourGrid, u"TargetTableBackgroundColor", true},
                 {&dlg.SourceColourGrid, u"SourceTableBackgroundColor", false},
                 {&dlg.PrimitivesColourGrid, u"SemanticPrimitivesBackgroundColor", false},
                 {&dlg.ComplexRulesColourGrid, u"SemanticComplexWithRulesColor", false},
                 {&dlg.ComplexColourGrid, u"SemanticComplexBackgroundColor", false},
                 {&dlg.InexplicableColourGrid, u"SemanticInexplicableBackgroundColor", false},
                 {&dlg.MyWordsColourGrid, u"MySourceWordsColor", false}};
    // Rises by 20 for each grid so that no two get the same colour, running from 10 to 130 over
    // the seven and so staying within a byte. The source colour grid is second and gets 30, the
    // value the three source samples are compared with at the end.
    BYTE shade = 10;
    for (const auto& g : grids) {
        const CString field(g.field);
        SCOPED_TRACE(field.ToUtf8());
        // Both flags are cleared for every grid. Otherwise a flag left from an earlier one would
        // hide which side the current grid reports.
        dlg.SourceChanged = dlg.TargetChanged = FALSE;
        const COLORREF colour = RGB(shade, 100, 200);
        shade += 20;
        const PropertiesRow old = Properties();
        script.AnswerColorDialog(colour);
        CGridDriver(*g.grid).Click(0, 0);
        EXPECT_EQ(g.grid->GetBackColor(), static_cast<long>(colour));
        CString stored;
        // Written as the decimal text that Properties() returns for a number: RGB(10, 100, 200)
        // gives 10 + 25600 + 13107200 = 13132810.
        stored.Format(u"%ld", static_cast<long>(colour));
        EXPECT_EQ(Changed(old, Properties()), (PropertiesRow{{field, stored}}));
        EXPECT_EQ(dlg.TargetChanged, g.target ? TRUE : FALSE);
        EXPECT_EQ(dlg.SourceChanged, g.target ? FALSE : TRUE);
        EXPECT_TRUE(apply->IsWindowEnabled());
        // Applying disables the button again, so the next grid has to enable it by itself.
        CTestScript::Click(dlg, IDC_SETUP_APPLY);
    }
    // The source colour also paints the three source samples.
    for (CDatatbl* sample : {&dlg.GreekSample, &dlg.HebrewSample, &dlg.EnglishSample})
        EXPECT_EQ(sample->GetBackColor(), static_cast<long>(RGB(30, 100, 200)));
    dlg.DestroyWindow();
    host.DestroyWindow();
}

// A stored layout: "0" Columns or "1" Table, rows "|" columns "|".
TEST(LexiconSetupFormsLayout, StoredTextsAreRead)
{
    // The first character is the layout and the rows begin right after it without a separator:
    // "13|4|" is a Table of 3 rows and 4 columns, not thirteen rows. "012|20|" shows that both
    // counts may have two digits, and the empty text gives the defaults.
    const struct {
        const char16_t* text;
        int layout, rows, columns;
    } cases[] = {{u"", 0, 1, 1}, {u"01|1|", 0, 1, 1}, {u"13|4|", 1, 3, 4}, {u"012|20|", 0, 12, 20}};
    for (const auto& c : cases) {
        // Start at -1, which none of the cases expects, so a value the parser leaves unset is
        // noticed.
        int layout = -1, rows = -1, columns = -1;
        CLexiconSetupDlg::ParseFormsLayout(c.text, layout, rows, columns);
        EXPECT_EQ(layout, c.layout) << CString(c.text).ToUtf8();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(columns, c.columns);
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
