// Editing the lexicon from the target lexicon view's grid and buttons: a
// right click on a cell (stem, gloss, forms, a heading's name), a left click
// (row headings, the words given a semantic domain), New, Edit and the
// Delete key, each checked in the project read afresh.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/Utilities.h"
#include "editors/RuleDialogs/FeatureValuesDlg.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The index of a stem in a category, -1 when it is not there.
int IndexOfStem(CQM1Doc& doc, int category, const CString& stem)
{
    // The match is exact, letter case included, and the lowest index wins, so of two equal stems
    // the earlier one is returned. It works on the open project and on a reloaded copy alike,
    // which lets a test compare the two positions.
    const int count = doc.TargetLexicon.Get(category)->Count;
    for (int i = 0; i < count; ++i)
        if (doc.GetTargetEntryField(category, i, 0) == stem)
            return i;
    return -1;
}

// The feature and form dialogs of a new or changed stem, confirmed as shown.
void ConfirmFeaturesAndForms(CTestScript& script, std::vector<int>* modes = nullptr)
{
    // One registration answers the dialog each time it opens, and a changed stem opens it twice,
    // once for the features and once for the forms. The pointer is copied into that lasting
    // handler, so the vector has to outlive the dialogs that may still come.
    script.OnDialog<CNewRootFeaturesDlg>([modes](CNewRootFeaturesDlg& d) {
        if (modes)
            modes->push_back(d.Mode);
        CTestScript::Click(d, IDOK);
    });
}

// A modeless window of the opener table that records what it was handed
// and closes, when told, with its close message.
class CRecordedModeless : public COpenedWindow {
public:
    // The view's opener makes and holds the window object, so a test has no instance to ask; the
    // records are static for that reason. They also outlast a test, which is why the tests clear
    // Opened before they count its entries.
    static inline std::vector<OpenerInputs> Opened;
    static inline CWnd* Owner = nullptr;
    BOOL Create(CWnd* owner) override
    {
        Opened.push_back(In);
        Owner = owner;
        // A real child window, one pixel in size, is made so that Window() has something with a
        // handle to return and the view treats the recorder as an open window. Create reports
        // success without running a message loop, so control goes straight back to the view.
        m_wnd.CreateEx(0, nullptr, u"", WS_CHILD, CRect(0, 0, 1, 1), owner, 1);
        return TRUE;
    }
    CWnd* Window() override { return &m_wnd; }

private:
    CWnd m_wnd;
};

}  // namespace

TEST_F(TargetViewTest, AChangedStemMovesItsEntryWithEverythingItHolds)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    // The steps below address the entry by its index 2, so the test stops here if the demo
    // project's order has changed.
    ASSERT_EQ(grid.GetCellValue(2, 0), u"day");
    const CString entryId = m_doc->GetTargetEntryField(1, 2, 5);
    // The setter and the getters number the fields differently: what is written here under 12 is
    // read back below from the project's table as field 7. Check both numberings before changing
    // either figure.
    m_doc->SetTargetEntryField(1, 2, 12, u"kept field");

    // The same stem typed again changes nothing and asks nothing more.
    auto same = AnswerPrompt(u"day");
    // The handlers for the gloss and the feature dialogs are registered after this click, so the
    // prompt for the stem is the one answer scripted for it.
    RightClick(grid, 2, 0);
    EXPECT_EQ(same->mode, 14);
    EXPECT_EQ(same->shown, u"day");
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 0), u"day");

    std::vector<int> modes;
    ConfirmFeaturesAndForms(m_script, &modes);
    AnswerPrompt(u"zenith");
    auto gloss = AnswerGloss(u"highest point");
    // The answers have to be scripted before the click, because the dialogs run inside it and are
    // finished when it returns. From here the prompt, the two feature and form dialogs and the
    // gloss dialog are played through in one go.
    RightClick(grid, 2, 0);
    EXPECT_EQ(modes, (std::vector<int>{1, 2}));
    // The dialog opens with the old entry's gloss, so an entry under a new stem keeps its meaning
    // unless the user types another. Glosses are stored with two leading blanks: "highest point"
    // answered here is read back as "  highest point".
    EXPECT_EQ(gloss->gloss, u"  period of daylight; a time");
    // The words are kept in alphabetical order, so "zenith" leaves row 2 and its new place is
    // looked up. The assertion comes first since the value is used as an index from here on, and
    // -1 would address no entry.
    const int moved = IndexOfStem(*m_doc, 1, u"zenith");
    ASSERT_GE(moved, 0);
    EXPECT_EQ(IndexOfStem(*m_doc, 1, u"day"), -1);
    EXPECT_EQ(grid.GetCellValue(moved, 0), u"zenith");
    auto again = Reloaded();
    // Equal positions in the open project and in the copy read afresh show that the new order was
    // stored too, and not merely shown in the grid.
    EXPECT_EQ(IndexOfStem(*again, 1, u"zenith"), moved);
    EXPECT_EQ(again->GetTargetEntryField(1, moved, 5), entryId);
    // The test never writes this field. It belongs to the demo entry for "day", so finding it
    // under "zenith" shows that the entry was moved and not made anew.
    EXPECT_EQ(again->GetTargetEntryField(1, moved, 3), u"NCR");
    EXPECT_EQ(again->GetTargetEntryField(1, moved, 1), u"  highest point");
    EXPECT_EQ(again->GetTargetEntryTableField(1, moved, 7), u"kept field");

    // A cancelled gloss dialog keeps the entry's gloss under its new stem.
    AnswerPrompt(u"apex");
    AnswerGloss(CString(), IDCANCEL);
    RightClick(grid, moved, 0);
    const int apex = IndexOfStem(*m_doc, 1, u"apex");
    ASSERT_GE(apex, 0);
    EXPECT_EQ(Reloaded()->GetTargetEntryField(1, apex, 1), u"  highest point");

    // With a subset shown the stems are not edited.
    TargetViewTestAccess::SubsetFlags(*view).fill(0);
    // One entry alone is flagged, so once the grid is refilled its row 0 no longer stands for
    // entry 0. The flags and the switch are set before FillGrid, which builds the rows from them.
    TargetViewTestAccess::SubsetFlags(*view)[3] = 1;
    TargetViewTestAccess::SubsetActive(*view) = TRUE;
    view->FillGrid(1);
    m_script.AnswerMessageBox(u"You can't edit the stems when you're looking at a subset of the entries.", IDOK);
    RightClick(grid, 0, 0);
    EXPECT_EQ(m_script.MessageTexts().back(),
        u"You can't edit the stems when you're looking at a subset of the entries.");
}

TEST_F(TargetViewTest, TheGlossDialogOfARowStoresWhatItShows)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    m_doc->SetTargetEntryField(1, 1, 12, u"user field");
    // The text mixes accented Greek with pointed Hebrew, so a loss in the dialog, the grid or the
    // stored project would show as a difference in one of the comparisons below.
    auto shown = AnswerGloss(u"ὁ υἱός, בֵּן");
    RightClick(grid, 1, 1);
    EXPECT_EQ(shown->mode, 0);
    EXPECT_EQ(shown->gloss, u"  son of Elimelech and Naomi");
    EXPECT_EQ(grid.GetCellValue(1, 1), u"  ὁ υἱός, בֵּן");
    Screenshot(u"stems-gloss-dialog-greek-hebrew.png");
    auto again = Reloaded();
    EXPECT_EQ(again->GetTargetEntryField(1, 1, 1), u"  ὁ υἱός, בֵּן");
    // Fields the dialog does not show keep their values.
    EXPECT_EQ(again->GetTargetEntryTableField(1, 1, 7), u"user field");

    AnswerGloss(u"never stored", IDCANCEL);
    // This click is on column 3 and the earlier one on column 1, with the gloss dialog scripted
    // for both. Here it is cancelled, so the Greek and Hebrew text from the first round has to be
    // still there.
    RightClick(grid, 1, 3);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 1, 1), u"  ὁ υἱός, בֵּן");
}

TEST_F(TargetViewTest, TheAudioFileChosenInTheGlossDialogIsStoredWithTheGloss)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    // This is set before the dialog opens, because the handler below requires the button for
    // choosing an audio file to be visible.
    m_doc->ShowColumnForAudioFiles = 1;
    const CString path = u"/srv/recordings/son.wav";
    CString shownFile;
    // The file dialog opens from within the gloss dialog's handler, so its answer has to be
    // waiting before the gloss dialog is shown.
    m_script.AnswerFileDialog(path);
    m_script.OnDialogOnce<CNewWordGlossDlg>([&shownFile](CNewWordGlossDlg& d) {
        // An ASSERT inside the lambda leaves the lambda and not the test, so after a failure here
        // neither the file nor the OK button would be clicked.
        ASSERT_TRUE(d.GetDlgItem(IDC_SPECIFY_AUDIO_FILE)->IsWindowVisible());
        CTestScript::Click(d, IDC_SPECIFY_AUDIO_FILE);
        d.GetDlgItemText(IDC_AUDIO_FILE, shownFile);
        CTestScript::SetText(d, IDC_GLOSS_TEXT, u"  boy");
        CTestScript::Click(d, IDOK);
    });
    RightClick(grid, 1, 1);
    EXPECT_EQ(shownFile, path);
    auto again = Reloaded();
    // Field 1 of the table getter is the audio file, while field 1 of the entry getter on the next
    // line is the gloss. The two calls look alike but read different values.
    EXPECT_EQ(again->GetTargetEntryTableField(1, 1, 1), path);
    EXPECT_EQ(again->GetTargetEntryField(1, 1, 1), u"  boy");

    // The dialog opens on the stored file; a cancelled choice keeps it.
    m_script.CancelFileDialog();
    m_script.OnDialogOnce<CNewWordGlossDlg>([&shownFile](CNewWordGlossDlg& d) {
        // The path is read before the button is clicked, so it is the stored file the dialog
        // opened with and not something the cancelled choice left behind.
        d.GetDlgItemText(IDC_AUDIO_FILE, shownFile);
        CTestScript::Click(d, IDC_SPECIFY_AUDIO_FILE);
        CTestScript::Click(d, IDOK);
    });
    RightClick(grid, 1, 1);
    EXPECT_EQ(shownFile, path);
    EXPECT_EQ(Reloaded()->GetTargetEntryTableField(1, 1, 1), path);
}

TEST_F(TargetViewTest, AFormCellsPromptStoresTheFormTypedOrMakesItAgain)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_VERBS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    ASSERT_EQ(grid.GetCellValue(3, 0), u"happen");
    // Right clicks on forms may bring up the gloss dialog as well. This handler stays for the
    // whole test and closes it with Cancel, so that no gloss changes while the forms are tested.
    m_script.OnDialog<CNewWordGlossDlg>([](CNewWordGlossDlg& d) { d.EndDialog(IDCANCEL); });
    // The form as it stood before any typing is kept, since emptying the prompt later has to bring
    // back exactly this text.
    const CString made = m_doc->GetTargetEntryField(2, 3, 11);
    auto prompt = AnswerPrompt(u"hapt");
    RightClick(grid, 3, 3);
    EXPECT_EQ(prompt->mode, 26);
    // The stored form can carry parts in brackets that the user is not shown, so the prompt is
    // compared with the form after those parts are removed.
    EXPECT_EQ(prompt->shown, CUtilities::RemoveBracketedParts(made));
    // A form typed by hand is stored with "&" in front: "hapt" becomes "&hapt". The form made by
    // the rules comes back without that mark when the prompt is emptied, as the next step checks
    // against the saved text.
    EXPECT_EQ(m_doc->GetTargetEntryField(2, 3, 11), u"&hapt");
    EXPECT_EQ(Reloaded()->GetTargetEntryField(2, 3, 11), u"&hapt");

    // An emptied prompt gives the form back to the rules.
    AnswerPrompt(u"");
    RightClick(grid, 3, 3);
    EXPECT_EQ(m_doc->GetTargetEntryField(2, 3, 11), made);
    EXPECT_EQ(Reloaded()->GetTargetEntryField(2, 3, 11), made);

    // In this mode the left button opens the same prompts, for a form and
    // for the stem under the forms (the entry's deep form).
    auto left = AnswerPrompt(u"hapd");
    Click(grid, 3, 3);
    EXPECT_EQ(left->mode, 26);
    EXPECT_EQ(Reloaded()->GetTargetEntryField(2, 3, 11), u"&hapd");
    auto deep = AnswerPrompt(u"hap");
    Click(grid, 3, 2);
    EXPECT_EQ(deep->mode, 26);
    // The stem under the forms goes to field 9 and is stored as typed, without the "&" that a
    // typed form in field 11 receives, although both prompts open in mode 26.
    EXPECT_EQ(Reloaded()->GetTargetEntryField(2, 3, 9), u"hap");
}

// A line break typed into a gloss or form cell, or into the prompts that
// rename a feature or form or change a stem, is refused with the rename
// prompts' message, and nothing is stored.
TEST_F(TargetViewTest, LineBreaksAreRefusedWhereverStemsGlossesFeaturesAndFormsAreTyped)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_VERBS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    auto typeInCell = [&grid](long row, long column, const CString& text) {
        // The current cell has to be set before BeginEdit, which opens the editor there. The
        // Return key goes to the editor's own widget, because that is what commits the text and so
        // brings up the refusal; the events are then run so that the checks see the result.
        grid.SetCurrentRow(row);
        grid.SetCurrentColumn(column);
        grid.BeginEdit();
        ASSERT_TRUE(grid.IsEditing());
        grid.SetEditValue(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(DataGridEditor(grid), &enter);
        QApplication::processEvents();
    };
    const struct {
        UINT modeButton;  // 0: stay in the mode shown
        bool cell;        // typed into the cell, else into the prompt of a right click
        long row, column;
        int field;  // the entry's field that must stay; -1: the column's heading
        const char16_t* message;
    } cases[] = {
        {IDC_TG_STEMS, true, 3, 1, 1, u"A gloss may not contain a line break.  Please change the text."},
        {IDC_TG_FORMS, true, 3, 3, 11, u"A form may not contain a line break.  Please change the text."},
        {IDC_TG_STEMS, false, 3, 0, 0, u"A stem may not contain a line break.  Please specify a different name."},
        {IDC_TG_FEATURES, false, -4, 2, -1,
         u"A feature name may not contain a line break.  Please specify a different name."},
        {IDC_TG_FORMS, false, -4, 3, -1, u"A form name may not contain a line break.  Please specify a different name."},
    };
    // Each case first switches the view to its mode, since the same column number means something
    // different in each: column 3 is the first form in forms mode and a feature in features mode.
    // The heading and the field are read after that switch, so they are what the refusal must
    // leave alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.message).ToUtf8());
        view->SendMessage(WM_COMMAND, MAKEWPARAM(c.modeButton, BN_CLICKED), 0);
        const CString heading = grid.GetColumnHeading(c.column);
        const CString before = c.field >= 0 ? m_doc->GetTargetEntryField(2, static_cast<int>(c.row), c.field) : CString();
        // Emptying the list makes the later comparison exact: it holds one message, the one for
        // this case. The box is answered whatever it says, and its wording is checked afterwards.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        bool stayedOpen = false;
        if (c.cell) {
            typeInCell(c.row, c.column, u"go\r\naway");
        } else {
            m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& d) {
                CTestScript::SetText(d, IDC_NEW_WORD_ENTRY, u"go\r\naway");
                CTestScript::Click(d, IDOK);
                // A refusal has to leave the prompt open so that the user can correct the text.
                // The state is taken after OK and before EndDialog, which is needed because the
                // refused prompt would otherwise go on waiting and the right click would not
                // return.
                stayedOpen = d.GetSafeHwnd() != nullptr && d.IsWindowVisible();
                d.EndDialog(IDCANCEL);
            });
            RightClick(grid, c.row, c.column);
            EXPECT_TRUE(stayedOpen);
        }
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message});
        if (c.field >= 0) {
            EXPECT_EQ(m_doc->GetTargetEntryField(2, static_cast<int>(c.row), c.field), before);
            EXPECT_EQ(Reloaded()->GetTargetEntryField(2, static_cast<int>(c.row), c.field), before);
        } else {
            EXPECT_EQ(grid.GetColumnHeading(c.column), heading);
        }
    }
}

TEST_F(TargetViewTest, RowHeadingsSelectAndAssignedDomainsAreWholeItems)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    Click(grid, 1, -5);
    // Column -5 is the row's heading. The first click selects the row and a second on the same
    // heading takes the selection back, which shows as -1.
    EXPECT_EQ(TargetViewTestAccess::SelectedRow(*view), 1);
    Click(grid, 1, -5);
    EXPECT_EQ(TargetViewTestAccess::SelectedRow(*view), -1);

    // The domains are written through the setter's field 7 and read below through the getter's
    // field 8; both stand for the same list, whose items are separated by a comma and a blank.
    m_doc->SetTargetEntryField(1, 1, 7, u"Farming, Family");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_SEMANTIC_DOMAINS, BN_CLICKED), 0);
    int pickerMode = 0;
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([&](CSemanticDomainNamesDlg& d) {
        pickerMode = d.Mode;
        // The handler puts the chosen name straight into the dialog's result and ends it, so the
        // names offered in its grid play no part in this test.
        d.Selection = u"Farm";
        d.EndDialog(IDOK);
    });
    m_script.AnswerMessageBox(u"You may now click on the stems that you want to assign to this semantic domain.", IDOK);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    EXPECT_EQ(pickerMode, 3);
    // The clicks in the table below mean something else unless the view is assigning, so the test
    // stops here if New did not start it.
    ASSERT_TRUE(TargetViewTestAccess::Assigning(*view));
    EXPECT_TRUE(Pushed(*view, IDC_TG_NEW));
    // "Farming" is not "Farm": the stem is not marked.
    EXPECT_EQ(grid.GetCellBackColor(1, 0), grid.GetBackColor());

    struct Case {
        long row;
        LPCTSTR domains;
        bool marked;
    };
    // The cases build on one another. Row 1 starts with "Farming, Family"; its first click adds
    // "Farm" at the end and its second takes that item out again, leaving "Farming" whole. Row 0
    // goes from nothing to "Farm" and, in the last case, back to nothing, so the order may not be
    // changed.
    const Case cases[] = {
        {0, u"Farm", true},
        {1, u"Farming, Family, Farm", true},
        {1, u"Farming, Family", false},
        {0, u"", false},
    };
    for (const Case& c : cases) {
        Click(grid, c.row, 0);
        EXPECT_EQ(m_doc->GetTargetEntryField(1, c.row, 8), CString(c.domains)) << c.row;
        EXPECT_EQ(grid.GetCellValue(c.row, 2), CString(c.domains)) << c.row;
        // A white background marks a stem that has the domain. Comparing the result with c.marked
        // tests both directions: the colour has to appear when the domain is added and go when it
        // is removed.
        EXPECT_EQ(grid.GetCellBackColor(c.row, 0) == RGB(255, 255, 255), c.marked) << c.row;
        EXPECT_EQ(Reloaded()->GetTargetEntryField(1, c.row, 8), CString(c.domains)) << c.row;
    }
}

TEST_F(TargetViewTest, FeatureAndFormHeadingsRenameThemInTheProject)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    ASSERT_EQ(grid.GetColumnHeading(2), u"Gender");

    const CString duplicate = u"There is already a feature named 'Noun Type' for this syntactic category.";
    // The refusal names the feature that is already there, so the heading must still read "Gender"
    // when the prompt has closed.
    m_script.AnswerMessageBox(duplicate, IDOK);
    auto prompt = AnswerPrompt(u"Noun Type");
    RightClick(grid, -4, 2);
    EXPECT_EQ(prompt->mode, 12);
    EXPECT_EQ(prompt->shown, u"Gender");
    EXPECT_EQ(m_script.MessageTexts().back(), duplicate);
    EXPECT_EQ(grid.GetColumnHeading(2), u"Gender");

    // Letter case counts: "gender" is another name.
    AnswerPrompt(u"gender");
    RightClick(grid, -4, 2);
    EXPECT_EQ(grid.GetColumnHeading(2), u"gender");
    // Features are counted from 1 in the project, while the grid's feature columns start at 2, so
    // the heading in column 2 is feature 1.
    EXPECT_EQ(Reloaded()->GetFeatureName(1, 1, TRUE, CString()), u"gender");

    // A form: renamed, then its comment stored under the new name.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    ASSERT_EQ(grid.GetColumnHeading(3), u"Plural");
    AnswerPrompt(u"Plural's");
    auto comment = AnswerGloss(u"more than one");
    RightClick(grid, -4, 3);
    EXPECT_EQ(comment->mode, 2);
    EXPECT_EQ(grid.GetColumnHeading(3), u"Plural's");
    auto again = Reloaded();
    // The first form is in column 3 and has number 1 in the project. The apostrophe in the new
    // name has to come through the storing of the name and also through the comment that is then
    // filed under it.
    EXPECT_EQ(again->GetLexicalFormName(1, 1, CString()), u"Plural's");
    CString text, fonts;
    again->GetLexicalFormComment(1, 1, text, fonts);
    EXPECT_EQ(text, u"  more than one");

    // The same name again skips the rename but still offers the comment.
    AnswerPrompt(u"Plural's");
    auto second = AnswerGloss(u"two or more");
    RightClick(grid, -4, 3);
    EXPECT_EQ(second->mode, 2);
    Reloaded()->GetLexicalFormComment(1, 1, text, fonts);
    EXPECT_EQ(text, u"  two or more");
}

TEST_F(TargetViewTest, NewStemLeadsThroughItsDialogsAndACancelTakesItBack)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    const int before = m_doc->TargetLexicon.Get(1)->Count;
    // This handler confirms both dialogs that a new stem opens, and it stays registered for the
    // second half of the test.
    ConfirmFeaturesAndForms(m_script);
    auto prompt = AnswerPrompt(u"camel");
    AnswerGloss(u"desert animal");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    EXPECT_EQ(prompt->mode, 1);
    const int camel = IndexOfStem(*m_doc, 1, u"camel");
    ASSERT_GE(camel, 0);
    EXPECT_EQ(grid.GetRowCount(), before + 1);
    EXPECT_EQ(grid.GetCellValue(camel, 1), u"  desert animal");
    EXPECT_EQ(Reloaded()->GetTargetEntryField(1, camel, 1), u"  desert animal");

    // Cancelling the features takes the new entry out again.
    m_script.OnDialogOnce<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { d.EndDialog(IDCANCEL); });
    AnswerPrompt(u"camels");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    EXPECT_EQ(IndexOfStem(*m_doc, 1, u"camels"), -1);
    EXPECT_EQ(IndexOfStem(*Reloaded(), 1, u"camels"), -1);
    // The count includes "camel" from the first half, so one more than at the start means that
    // "camels" left no row behind.
    EXPECT_EQ(grid.GetRowCount(), before + 1);
}

// Without an alphabet the words stand in the order they came: a stem typed
// again goes last, after its twin, without the homograph question.
TEST_F(TargetViewTest, WithoutAnAlphabetAStemTypedAgainGoesLastWithoutAQuestion)
{
    // The project's property is changed before the lexicon is opened, because the document takes
    // it over on loading. The check on HasAlphabet after opening confirms that it arrived.
    ASSERT_TRUE(CQM1Doc().WriteFirstRowField(u"English", u"Properties", u"HasAlphabet", COleVariant(0L, VT_BOOL)));
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->HasAlphabet, 0);
    const int before = m_doc->TargetLexicon.Get(1)->Count;
    ConfirmFeaturesAndForms(m_script);
    AnswerPrompt(u"famine");
    AnswerGloss(u"hunger");
    m_script.ClearMessages();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    ASSERT_EQ(m_doc->TargetLexicon.Get(1)->Count, before + 1);
    // Indexes start at 0, so the count taken before the new stem is also the index of the last
    // entry after it.
    EXPECT_EQ(CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots[before]), u"famine");
    // This process gives up its database connections before the project file is queried from
    // outside the document, so the answer comes from what was stored.
    CDaoDatabase::ReleaseAllConnections();
    // The older "famine" is entry 4 and has ID 5, and the new one has the next ID after the last
    // entry. The leading blanks tell the glosses apart: "hunger" went through the gloss dialog and
    // has them, while the demo project's own text has not.
    EXPECT_EQ(killed_child::Query(m_folder.Path().ToUtf8() + "/English.mdb",
                  "SELECT ID || '=' || Glosses FROM Nouns WHERE Roots = 'famine' ORDER BY ID"),
        "5=severe shortage of food\n" + std::to_string(before + 1) + "=  hunger\n");
}

TEST_F(TargetViewTest, ANewConstituentIsWrittenIntoTheRuleBeforeItsEditorOpens)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CString name, features, before, input, comment, fonts, nameFonts, topics;
    int status = 0;
    // The rule is read into "before" as it stands in the demo project, so the expectations can be
    // written as the new constituent followed by the old rule.
    ASSERT_GE(m_doc->LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, before, input, comment,
                  fonts, status, nameFonts, topics, 1, CString()),
        0);
    // The scripted opener takes the place of the rule editor, records what it is given and closes
    // with Cancel. The expected rule therefore cannot have been stored by the editor.
    CScriptedOpener editor(OpenerWindow::PhraseStructureRule, IDCANCEL);
    ConfirmFeaturesAndForms(m_script);
    AnswerPrompt(u"dog", IDOK, u"big dog [NBigDog]");
    AnswerGloss(u"animal");
    m_script.AnswerMessageBox(IDYES);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    ASSERT_EQ(editor.Calls.size(), 1u);
    // The editor was handed the rule with the constituent in front, stored
    // so before it opened; Cancel there leaves it stored.
    EXPECT_EQ(editor.Calls[0].text, u"&NBigDog||  big dog %3,L10^" + before);
    // The reloaded rule gets its own variable, because "before" is still needed for the
    // comparison; the other variables are merely overwritten.
    CString rule;
    ASSERT_GE(Reloaded()->LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, rule, input, comment,
                  fonts, status, nameFonts, topics, 1, CString()),
        0);
    EXPECT_EQ(rule, u"&NBigDog||  big dog %3,L10^" + before);
}

TEST_F(TargetViewTest, AStemWithANewConstituentOffersItToTheFirstNounPhraseRule)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CScriptedOpener editor(OpenerWindow::PhraseStructureRule, IDOK);
    ConfirmFeaturesAndForms(m_script);
    AnswerPrompt(u"dog", IDOK, u"big dog [NBigDog]");
    AnswerGloss(u"animal");
    const CString question = u"You've just entered a new constituent into Noun Phrases called 'NBigDog'.  Do you "
                             u"want to edit your first Noun Phrase phrase structure rule?";
    m_script.AnswerMessageBox(question, IDYES);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    ASSERT_EQ(editor.Calls.size(), 1u);
    // Nouns are category 1, and the rule offered belongs to category 101, the one used for their
    // phrases.
    EXPECT_EQ(editor.Calls[0].category, 101);
    EXPECT_EQ(editor.Calls[0].groupName, u"Noun Phrase Order");
    CString name, features, rule, input, comment, fonts, nameFonts, topics;
    int status = 0;
    ASSERT_GE(Reloaded()->LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, rule, input, comment,
                  fonts, status, nameFonts, topics, 1, CString()),
        0);
    // The constituent takes its name from the brackets, "NBigDog", and its text from the words in
    // front of them. It goes ahead of the four items the rule held already, which keep their
    // order.
    EXPECT_EQ(rule, u"&NBigDog||  big dog %3,L10^5|^8|^3|^1|^");

    // Categories without a phrase code, and stems without "[", make no request.
    const struct {
        LPCTSTR text;
        int category;
        LPCTSTR request;
    } cases[] = {
        {u"dog^big dog [NBigDog]", 1, u"&NBigDog~!~101~!~big dog "},
        {u"go^[Vgo]", 2, u"&Vgo~!~102~!~"},
        {u"it^[Pit]", 7, u"&Pit~!~~!~"},
        {u"dog^big dog", 1, u""},
        {u"dog", 8, u""},
    };
    // The request is "&" and the name in brackets, then the phrase category, then the text between
    // "^" and "[", separated by "~!~". So "dog^big dog [NBigDog]" in category 1 gives 101 and "big
    // dog " with its last blank, "go^[Vgo]" in category 2 gives 102 and no text, and category 7
    // leaves the middle part empty.
    for (const auto& c : cases)
        EXPECT_EQ(CTargetView::NewConstituentRequest(c.text, c.category), CString(c.request)) << c.category;
}

TEST_F(TargetViewTest, NewFormsAndFeaturesGetTheirColumns)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    // Columns are counted from 0, so this number is both the count before the change and the index
    // at which a new form's column will appear.
    const long formColumns = grid.GetColumnCount();
    const CString quote = u"Form names are not allowed to include single quotation marks (').  Please enter a new name.";
    m_script.AnswerMessageBox(quote, IDOK);
    AnswerPrompt(u"Children's");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    EXPECT_EQ(m_script.MessageTexts().back(), quote);
    EXPECT_EQ(grid.GetColumnCount(), formColumns);

    AnswerPrompt(u"Dual");
    AnswerGloss(u"two of them");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    ASSERT_EQ(grid.GetColumnCount(), formColumns + 1);
    EXPECT_EQ(grid.GetColumnHeading(formColumns), u"Dual");
    auto again = Reloaded();
    EXPECT_EQ(again->GetLexicalFormName(1, 2, CString()), u"Dual");
    CString text, fonts;
    again->GetLexicalFormComment(1, 2, text, fonts);
    EXPECT_EQ(text, u"  two of them");

    // A new feature opens the window of its values, and nothing of it is
    // stored while that window is up.
    CWindowOpeners::Register(OpenerWindow::FeatureValues,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CRecordedModeless>()); });
    // The list is shared by the tests of this file, so it is emptied before the openings are
    // counted.
    CRecordedModeless::Opened.clear();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    const long featureColumns = grid.GetColumnCount();
    AnswerPrompt(u"Case");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    ASSERT_EQ(CRecordedModeless::Opened.size(), 1u);
    EXPECT_EQ(CRecordedModeless::Opened[0].text, u"Case");
    EXPECT_EQ(CRecordedModeless::Opened[0].category, 1);
    // The view has to be the owner, since it is the one that gets the message sent when the window
    // closes.
    EXPECT_EQ(CRecordedModeless::Owner, view);
    EXPECT_EQ(grid.GetColumnHeading(featureColumns), u"Case");
    // The column is already on show, but the project still has the three features it started with:
    // the column is provisional until the window is closed with OK.
    EXPECT_EQ(Reloaded()->GetFeatureCount(1, TRUE, CString()), 3);
    // The recorder does not send a close message by itself, so the test sends it to the view. With
    // 2 as its first value the view takes the provisional column away again.
    view->SendMessage(WM_USER + 14, 2, 0);
    EXPECT_EQ(grid.GetColumnCount(), featureColumns);

    // A name the project has already is refused before the window opens.
    const CString twice = u"This syntactic category already has a feature named Gender.";
    m_script.AnswerMessageBox(twice, IDOK);
    AnswerPrompt(u"Gender");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    EXPECT_EQ(m_script.MessageTexts().back(), twice);
    EXPECT_EQ(CRecordedModeless::Opened.size(), 1u);
    EXPECT_EQ(grid.GetColumnCount(), featureColumns);

    // In the real window Cancel leaves nothing and takes the column; OK
    // adds the feature with its values, and its column stays.
    RegisterRuleDialogWindows();
    // Cancel comes first because it must leave the project as it was, which also keeps the name
    // "Mood" free for the round with OK.
    for (const int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button);
        // The view may still hold the window of the round before, so that is dropped first; the
        // window found further down is then the one this New opened.
        TargetViewTestAccess::FeatureValues(*view).reset();
        AnswerPrompt(u"Mood");
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
        EXPECT_EQ(grid.GetColumnCount(), featureColumns + 1);
        CFeatureValuesDlg* values = FeatureValuesShown(*view);
        ASSERT_NE(values, nullptr) << "New Feature Values is shown";
        TypeValueName(*values, 0, "Indicative");
        TypeValueName(*values, 1, "Subjunctive");
        // The values are typed but not confirmed, so a fresh reading of the project must not show
        // the feature yet.
        EXPECT_EQ(Reloaded()->GetFeatureCount(1, TRUE, CString()), 3);
        CTestScript::Click(*values, button);
        QApplication::processEvents();
        if (button == IDCANCEL) {
            EXPECT_EQ(Reloaded()->GetFeatureCount(1, TRUE, CString()), 3);
            EXPECT_EQ(grid.GetColumnCount(), featureColumns);
        }
    }
    auto stored = Reloaded();
    ASSERT_EQ(stored->GetFeatureCount(1, TRUE, CString()), 4);
    EXPECT_EQ(stored->GetFeatureName(1, 4, TRUE, CString()), u"Mood");
    // Only the names were typed. Each value is stored with a short form after the slash, here its
    // first letter, and ends with a bar.
    EXPECT_EQ(stored->LookupFeatureValues(1, u"Mood", TRUE, CString()), u"Indicative/I|Subjunctive/S|");
    EXPECT_EQ(grid.GetColumnCount(), featureColumns + 1);
    EXPECT_EQ(grid.GetColumnHeading(featureColumns), u"Mood");
    // The table of openers is shared by the whole program, so the entry is taken out again and
    // later tests do not get this window.
    CWindowOpeners::Unregister(OpenerWindow::FeatureValues);
}

TEST_F(TargetViewTest, TheDeleteKeyAsksAboutTheRowOrColumnWhoseHeadingWasClicked)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    const int before = m_doc->TargetLexicon.Get(1)->Count;
    struct Case {
        int modeButton;
        long row, column;
        int promptMode;
        LPCTSTR shown;
    };
    const Case cases[] = {
        {IDC_TG_STEMS, 4, CDataGrid::HeadingColumn, 4, u"famine"},
        {IDC_TG_STEMS, 11, CDataGrid::HeadingColumn, 4, u"Moab"},
        {IDC_TG_FEATURES, CDataGrid::HeadingRow, 3, 6, u"Noun Type"},
    };
    for (const Case& c : cases) {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(c.modeButton, BN_CLICKED), 0);
        Click(grid, c.row, c.column);
        // The third case clicks a column heading, whose row number is negative, so there is no row
        // whose colour could be looked at.
        if (c.row >= 0) {
            // The row clicked shows as selected at once.
            float l = 0, t = 0, r = 0, b = 0;
            ASSERT_TRUE(grid.GetCellRect(c.row, 1, 0, &l, &t, &r, &b));
            // The pixel lies 3 in from the cell's right and lower edges, which keeps it off the
            // border and away from the start of the text. A selected row is black there.
            const QImage shown = DataGridClient(grid)->grab().toImage();
            EXPECT_EQ(QColor(shown.pixel(static_cast<int>(r) - 3, static_cast<int>(b) - 3)), QColor(Qt::black))
                << c.row;
        }
        // The prompt is cancelled, so a case leaves the lexicon untouched and the row numbers in
        // the table stay valid for the next one.
        auto prompt = AnswerPrompt(c.shown, IDCANCEL);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(DataGridClient(grid), &key);
        QApplication::processEvents();
        EXPECT_EQ(prompt->mode, c.promptMode) << c.row << "," << c.column;
        EXPECT_EQ(prompt->shown, CString(c.shown)) << c.row << "," << c.column;
    }
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, before);
    EXPECT_EQ(Reloaded()->GetFeatureCount(1, TRUE, CString()), 3);
}

TEST_F(TargetViewTest, TheDeleteKeyTakesAStemFormOrFeatureAfterAsking)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    auto pressDelete = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(DataGridClient(grid), &key);
        QApplication::processEvents();
    };
    ASSERT_EQ(grid.GetCellValue(4, 0), u"famine");
    const int before = m_doc->TargetLexicon.Get(1)->Count;
    Click(grid, 4, 1);
    AnswerPrompt(u"famine", IDCANCEL);
    // The key is pressed again further down without another click, so this cancelled prompt must
    // leave the row selected as well as the entry in place.
    pressDelete();
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, before);
    auto prompt = AnswerPrompt(u"famine");
    pressDelete();
    EXPECT_EQ(prompt->mode, 4);
    EXPECT_EQ(prompt->shown, u"famine");
    EXPECT_EQ(IndexOfStem(*m_doc, 1, u"famine"), -1);
    EXPECT_EQ(IndexOfStem(*Reloaded(), 1, u"famine"), -1);
    EXPECT_EQ(grid.GetRowCount(), before - 1);

    struct Case {
        int modeButton;
        long column;
        LPCTSTR message;
    };
    // These columns hold something other than a form or a feature in their modes, so Delete has to
    // answer with a message and not with the prompt.
    const Case refusals[] = {
        {IDC_TG_FORMS, 1, u"You must select a Form column to delete."},
        {IDC_TG_FEATURES, 0, u"You must select a Feature column to delete."},
    };
    for (const Case& c : refusals) {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(c.modeButton, BN_CLICKED), 0);
        m_script.AnswerMessageBox(c.message, IDOK);
        Click(grid, 0, c.column);
        pressDelete();
        EXPECT_EQ(m_script.MessageTexts().back(), CString(c.message));
    }

    // Features mode: "Gender" goes from the category and its column.
    Click(grid, 0, 2);
    // The last refusal left the view in features mode, where column 2 is "Gender"; moving this
    // step before that loop would delete something else.
    auto feature = AnswerPrompt(u"Gender");
    pressDelete();
    EXPECT_EQ(feature->mode, 6);
    EXPECT_EQ(feature->shown, u"Gender");
    // The columns to the right move up by one when a feature goes, so "Noun Type", which was in
    // column 3, now stands in column 2.
    EXPECT_EQ(grid.GetColumnHeading(2), u"Noun Type");
    EXPECT_EQ(Reloaded()->GetFeatureCount(1, TRUE, CString()), 2);

    // A subset refuses stem deletion.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_STEMS, BN_CLICKED), 0);
    TargetViewTestAccess::SubsetFlags(*view).fill(0);
    TargetViewTestAccess::SubsetFlags(*view)[2] = 1;
    TargetViewTestAccess::SubsetActive(*view) = TRUE;
    view->FillGrid(1);
    const CString subset = u"You can't delete stems when you're looking at a subset of the entries.";
    m_script.AnswerMessageBox(subset, IDOK);
    Click(grid, 0, 1);
    pressDelete();
    EXPECT_EQ(m_script.MessageTexts().back(), subset);
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, before - 1);
}

// A click anywhere on a row makes it the row Delete acts on: on its number,
// and on its gloss when that click brings the window back after a prompt
// (the keys stay with the grid, not with the view's first box).
TEST_F(TargetViewTest, DeleteAsksAboutTheRowClickedOnItsNumberOrItsGloss)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    QWidget* window = DataGridClient(grid)->window();
    auto pressDelete = [&] {
        // The key goes to whichever widget has the focus, as it would from a keyboard, and not
        // straight to the grid. The test thus fails if a click leaves the focus somewhere else.
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(keys, &key);
        QApplication::processEvents();
    };
    // Qt reports no focus widget while no window of the program is active, so the window is
    // activated before the first key is sent.
    QApplication::setActiveWindow(window);
    ASSERT_EQ(grid.GetRowHeading(8), u"9.");
    ASSERT_EQ(grid.GetCellValue(8, 0), u"land");
    Click(grid, 8, -5);
    EXPECT_EQ(TargetViewTestAccess::SelectedRow(*view), 8);
    auto number = AnswerPrompt(u"", IDCANCEL);
    pressDelete();
    EXPECT_EQ(number->mode, 4);
    EXPECT_EQ(number->shown, u"land");

    // The prompt had the window's activation; the click brings it back.
    Click(grid, 4, 1);
    // Activating the window after the click gives it the chance to move the focus. The Delete that
    // follows shows whether the focus stayed with the grid.
    QApplication::setActiveWindow(window);
    auto gloss = AnswerPrompt(u"", IDCANCEL);
    pressDelete();
    EXPECT_EQ(gloss->mode, 4);
    EXPECT_EQ(gloss->shown, u"famine");
    EXPECT_EQ(IndexOfStem(*m_doc, 1, u"famine"), 4);
}

TEST_F(TargetViewTest, EditSaysWhatIsMissingOrOpensTheEditorsOnce)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_ADVERBS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    const CString noForms =
        u"Before you can enter any form rules, you must first add at least one new form for this syntactic category.";
    // The demo project's adverbs have neither forms nor features, so Edit answers with a message
    // in both modes and opens nothing.
    m_script.AnswerMessageBox(noForms, IDOK);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
    EXPECT_EQ(m_script.MessageTexts().back(), noForms);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    const CString noFeatures =
        u"Before you can edit any features, you must first add at least one new feature for this syntactic category.";
    m_script.AnswerMessageBox(noFeatures, IDOK);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
    EXPECT_EQ(m_script.MessageTexts().back(), noFeatures);

    // Nouns: a value list opened and left names its feature; then the editor
    // of the features opens, once however often Edit is pressed.
    auto* combo = static_cast<CComboBox*>(view->GetDlgItem(IDC_TG_CATEGORY));
    combo->SetCurSel(0);
    // Setting the selection from code sends no notification, so the view is told of the change by
    // hand; without this it would stay on the adverbs.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_CATEGORY, CBN_SELCHANGE), 0);
    Click(grid, 0, 3, true);
    ASSERT_NE(DataGridEditor(grid), nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape leaves the value list without a choice, which is the state that makes Edit ask for a
    // value first.
    QApplication::sendEvent(DataGridEditor(grid), &escape);
    const CString pending = u"Before you edit the features, please select a value for the Noun Type feature by "
                            u"clicking on the drop down arrow and then pushing the Enter key.";
    m_script.AnswerMessageBox(pending, IDOK);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
    EXPECT_EQ(m_script.MessageTexts().back(), pending);
    // Choosing a value ends the waiting state, so that the Edit commands below reach the editor
    // and do not repeat the message.
    Choose(grid, 0, 3, u"Common");

    CWindowOpeners::Register(OpenerWindow::EditFeatureValues,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CRecordedModeless>()); });
    CRecordedModeless::Opened.clear();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
    // Nothing closes the recorder between the two commands, so the second Edit finds the editor
    // open and must not make another.
    ASSERT_EQ(CRecordedModeless::Opened.size(), 1u);
    EXPECT_EQ(CRecordedModeless::Opened[0].category, 1);
    CWindowOpeners::Unregister(OpenerWindow::EditFeatureValues);

    // The subsets are there in every mode.
    EXPECT_TRUE(view->GetDlgItem(IDC_TG_SUBSET)->IsWindowEnabled());
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_STEMS, BN_CLICKED), 0);
    EXPECT_TRUE(view->GetDlgItem(IDC_TG_SUBSET)->IsWindowEnabled());
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    EXPECT_TRUE(view->GetDlgItem(IDC_TG_EDIT)->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(IDC_TG_SUBSET)->IsWindowEnabled());
}

TEST_F(TargetViewTest, SearchShowsTheEntriesWhoseTextsHoldTheWords)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    // In the setter's numbering field 11 holds the sample sentences, each ended by "~!~"; the
    // getter's field 11 used for the verbs is a form. The sentence is what brings "famine" into
    // the result.
    m_doc->SetTargetEntryField(1, 4, 11, u"In the famine of Elimelech~!~");
    // "Elimelech": in two glosses and one sample sentence; the case counts.
    auto prompt = AnswerPrompt(u"Elimelech");
    // In stems mode this button opens the search prompt, whose mode is 32.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
    EXPECT_EQ(prompt->mode, 32);
    std::vector<CString> stems;
    for (long r = 0; r < grid.GetRowCount(); ++r)
        stems.push_back(grid.GetCellValue(r, 0));
    EXPECT_EQ(stems, (std::vector<CString>{u"Chilion", u"famine", u"Mahlon", u"Naomi"}));
    // A row keeps the number its entry has in the whole lexicon: "famine" is in row 1 of the
    // result but is entry 4, so its heading reads "5."
    EXPECT_EQ(grid.GetRowHeading(1), u"5.");
    AnswerPrompt(u"elimelech");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
    // A search without a match leaves an empty grid and does not fall back to the full list.
    EXPECT_EQ(grid.GetRowCount(), 0);
    // An empty text shows every entry again.
    AnswerPrompt(u"");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
    EXPECT_EQ(grid.GetRowCount(), m_doc->TargetLexicon.Get(1)->Count);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
