// The target lexicon view as a linguist meets it: opened from the Lexicon
// menu, its modes, rows filled at once or as they scroll into view, and the
// cells typed in place, checked in the project read afresh.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <map>
#include "tests/support/CaptionsFit.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/LayoutFits.h"
#include "tests/shared/GridDriver.h"
#include "tests/views/Lexicon/TargetViewFixture.h"
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "shared/TextParts.h"

#include "platform/dao.h"

namespace {
namespace ZARN_UNITY_ID {

TEST_F(TargetViewTest, LexiconMenuOpensTheViewOnTheCategoryInStemsMode)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_ADPOSITIONS);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_doc->CurrentViewId, 3);
    EXPECT_EQ(view->GetCategory(), 5);
    EXPECT_EQ(view->GetMode(), ModeStems);
    auto* combo = static_cast<CComboBox*>(view->GetDlgItem(IDC_TG_CATEGORY));
    // The eight categories, then the demo's article label and clitic tag.
    EXPECT_EQ(combo->GetCount(), 10);
    CString selected;
    combo->GetLBText(combo->GetCurSel(), selected);
    EXPECT_EQ(selected, u"Adpositions");
    EXPECT_TRUE(Pushed(*view, IDC_TG_STEMS));
    EXPECT_FALSE(Shown(*view, IDC_TG_SHOW_TAGS));
    EXPECT_EQ(Text(*view, IDC_TG_SUBSET), u"Text Subset");
    EXPECT_EQ(Text(*view, IDC_TG_EDIT), u"Search");
    EXPECT_EQ(m_doc->CurrentHelpTopic, 15);

    CDataGrid& grid = GridOf(*view);
    ASSERT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetRowHeading(0), u"1.");
    EXPECT_EQ(grid.GetCellValue(0, 0), u"from");
    EXPECT_EQ(grid.GetCellValue(0, 1), u"originating in");
    EXPECT_EQ(grid.GetColumnCount(), 6);
    EXPECT_EQ(grid.GetColumnHeading(3), u"Comments");
    EXPECT_EQ(grid.GetColumnHeading(5), u"Sample Sentences");
    EXPECT_EQ(grid.GetColumnProp(4, 15), 1);  // audio files hidden by default
    // The first visit shares the screen between Comments and Sample Sentences
    // and keeps the widths.
    const int share = m_doc->GetColumnWidth(5, 1, u"Comments");
    EXPECT_NE(share, 150);
    EXPECT_EQ(m_doc->GetColumnWidth(5, 1, u"Sample Sentences"), share);
}

TEST_F(TargetViewTest, EachModeShowsItsColumnsAndButtons)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    Screenshot(u"stems.png");

    struct Case {
        int button;
        TargetViewMode mode;
        LPCTSTR newCaption, editCaption, subsetCaption;
        BOOL showTags, setup;
        int helpTopic;
        std::vector<CString> headings;
        LPCTSTR picture;
    };
    const Case cases[] = {
        {IDC_TG_FORMS, ModeForms, u"New Form", u"Form Rules", u"Export to File", TRUE, FALSE, 17,
            {u"Stems", u"Glosses", u"Stems", u"Plural"}, u"forms.png"},
        {IDC_TG_FEATURES, ModeFeatures, u"New Feature", u"Edit a Feature", u"Subset", FALSE, TRUE, 16,
            {u"Stems", u"Glosses", u"Gender", u"Noun Type", u"Plural Form"}, u"features.png"},
        {IDC_TG_SEMANTIC_DOMAINS, ModeSemanticDomains, u"Assign Words", u"Edit Domains", u"View Domains", FALSE,
            TRUE, 32, {u"Stems", u"Glosses", u"Semantic Domains"}, u"semantic-domains.png"},
        {IDC_TG_STEMS, ModeStems, u"New Stem", u"Search", u"Text Subset", FALSE, TRUE, 15, {}, nullptr},
    };
    for (const Case& c : cases) {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
        SCOPED_TRACE(CString(c.newCaption).ToUtf8());
        EXPECT_EQ(view->GetMode(), c.mode);
        EXPECT_TRUE(Pushed(*view, c.button));
        for (int other : {IDC_TG_STEMS, IDC_TG_FORMS, IDC_TG_FEATURES, IDC_TG_SEMANTIC_DOMAINS}) {
            if (other != c.button) {
                EXPECT_FALSE(Pushed(*view, other));
            }
        }
        EXPECT_EQ(Text(*view, IDC_TG_NEW), c.newCaption);
        EXPECT_EQ(Text(*view, IDC_TG_EDIT), c.editCaption);
        EXPECT_EQ(Text(*view, IDC_TG_SUBSET), c.subsetCaption);
        EXPECT_EQ(Shown(*view, IDC_TG_SHOW_TAGS), c.showTags);
        EXPECT_EQ(Shown(*view, IDC_TG_SETUP), c.setup);
        EXPECT_EQ(Shown(*view, IDC_TG_DEFINE_GROUPS), c.mode == ModeForms);  // nouns: groups offered
        EXPECT_EQ(m_doc->CurrentHelpTopic, c.helpTopic);
        if (!c.headings.empty()) {
            ASSERT_EQ(grid.GetColumnCount(), static_cast<long>(c.headings.size()));
            for (std::size_t k = 0; k < c.headings.size(); ++k)
                EXPECT_EQ(grid.GetColumnHeading(static_cast<long>(k)), c.headings[k]);
        }
        EXPECT_EQ(grid.GetRowCount(), 20);
        if (c.picture)
            Screenshot(c.picture);
    }
    // Forms mode: the stem column is one unit wide without citation forms;
    // features show their value names.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    EXPECT_EQ(grid.GetColumnWidth(2), 1.0f);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    EXPECT_EQ(grid.GetCellValue(0, 0), u"Bethlehem");
    EXPECT_EQ(grid.GetCellValue(0, 2), u"Neuter");
    EXPECT_EQ(grid.GetCellValue(0, 3), u"Proper");
    // The button of the mode in hand changes nothing.
    const long top = grid.GetFirstVisibleRow(2);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    EXPECT_TRUE(Pushed(*view, IDC_TG_FEATURES));
    EXPECT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetFirstVisibleRow(2), top);
}

// On a 1024 x 768 screen every mode shows its buttons whole, the Function
// group's third one and the groups of forms too, and the form does not
// scroll sideways.
TEST_F(TargetViewTest, EveryModeFitsTheScreenWithItsButtonsInsideTheirGroups)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    for (int button : {IDC_TG_FORMS, IDC_TG_FEATURES, IDC_TG_SEMANTIC_DOMAINS, IDC_TG_STEMS}) {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        QApplication::processEvents();
        SCOPED_TRACE(button);
        // (The frame's own size is the fixture's.)
        std::vector<std::string> problems;
        for (const std::string& problem : LayoutProblems(*view))
            if (problem.rfind("window ", 0) != 0)
                problems.push_back(problem);
        EXPECT_EQ(problems, std::vector<std::string>{});
        EXPECT_EQ(ControlsOnGroupBorders(*view), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(*view), std::vector<std::string>{});
        CRect client;
        view->GetParentFrame()->GetClientRect(&client);
        EXPECT_LE(view->GetTotalSize().cx, client.Width());
        if (button == IDC_TG_FORMS)
            Screenshot(u"forms-fitted.png");
    }
}

// Pressed as a person presses them, the mode buttons show only the mode in
// hand held down, however often they are pressed.
TEST_F(TargetViewTest, OnlyTheCurrentModesButtonIsDrawnHeld)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    const int buttons[] = {IDC_TG_STEMS, IDC_TG_FORMS, IDC_TG_FEATURES, IDC_TG_SEMANTIC_DOMAINS};
    const int presses[] = {IDC_TG_FORMS, IDC_TG_FEATURES, IDC_TG_FEATURES, IDC_TG_STEMS, IDC_TG_FORMS,
                           IDC_TG_SEMANTIC_DOMAINS, IDC_TG_STEMS, IDC_TG_STEMS};
    const auto press = [&](int id) {
        // The mouse goes down on the button and comes up on it.
        QWidget* w = view->GetDlgItem(id)->GetWidget();
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w, &up);
        QApplication::processEvents();
    };
    // The paints each button gets: one whose look changes must be drawn anew.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    };
    std::map<int, PaintCount> counts;
    for (const int b : buttons)
        view->GetDlgItem(b)->GetWidget()->installEventFilter(&counts[b]);
    int held = IDC_TG_STEMS;
    for (const int pressed : presses) {
        for (auto& [b, count] : counts)
            count.paints = 0;
        press(pressed);
        if (held != pressed) {
            EXPECT_GT(counts[held].paints, 0) << "released " << held;
        }
        held = pressed;
        for (const int b : buttons) {
            auto* button = qobject_cast<QAbstractButton*>(view->GetDlgItem(b)->GetWidget());
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(Pushed(*view, b), b == pressed) << pressed << " " << b;
            // What the style draws: held (checked or down) only for the mode in hand.
            EXPECT_EQ(button->isChecked() || button->isDown(), b == pressed) << pressed << " " << b;
        }
    }
    press(IDC_TG_FORMS);
    Screenshot(u"forms-held.png");
    for (const int b : buttons)
        view->GetDlgItem(b)->GetWidget()->removeEventFilter(&counts[b]);
}

TEST_F(TargetViewTest, FormsModeOffersFormGroupsOnlyForTheFirstFourCategories)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_VERBS);
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    EXPECT_TRUE(Shown(*view, IDC_TG_DEFINE_GROUPS));
    EXPECT_TRUE(Shown(*view, IDC_TG_FORM_GROUP));
    auto* combo = static_cast<CComboBox*>(view->GetDlgItem(IDC_TG_CATEGORY));
    combo->SetCurSel(4);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_CATEGORY, CBN_SELCHANGE), 0);
    EXPECT_EQ(view->GetCategory(), 5);
    EXPECT_EQ(view->GetMode(), ModeForms);
    EXPECT_FALSE(Shown(*view, IDC_TG_DEFINE_GROUPS));
    EXPECT_FALSE(Shown(*view, IDC_TG_FORM_GROUP));
}

TEST_F(TargetViewTest, LargeCategoriesAreFilledRowByRowAsTheyScrollIntoView)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    // 24 entries are filled at once, without the program-scrolled mode.
    AddEntries(1, 0, 4);
    view->FillGrid(1);
    EXPECT_EQ(grid.GetScrollRows(), 0);
    EXPECT_EQ(grid.GetRowCount(), 24);
    EXPECT_EQ(grid.GetCellValue(23, 0), u"zzad");

    // From 25 on the grid scrolls over the entries and asks for each row.
    AddEntries(1, 4, 2);
    m_doc->SetTargetEntryField(1, 25, 3, u"M-");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    EXPECT_EQ(view->GetRowCount(), 26);
    EXPECT_EQ(grid.GetScrollRows(), 26);
    QApplication::processEvents();
    grid.SetScrollPosition(0);
    EXPECT_EQ(Raise(grid, 45), 0);
    EXPECT_EQ(grid.GetRowHeading(0), u"1.");
    EXPECT_EQ(grid.GetCellValue(0, 0), u"Bethlehem");
    EXPECT_EQ(grid.GetCellValue(0, 2), u"Neuter");
    // A feature without a value: a scrolled-in row asks for one.
    EXPECT_EQ(Raise(grid, 46), 0);
    EXPECT_EQ(grid.GetScrollPosition(), 25);
    EXPECT_EQ(grid.GetRowHeading(25), u"26.");
    EXPECT_EQ(grid.GetCellValue(25, 0), u"zzaf");
    EXPECT_EQ(grid.GetCellValue(25, 2), u"Masculine");
    EXPECT_EQ(grid.GetCellValue(25, 3), u"*** Please select a value ***");
    EXPECT_EQ(Raise(grid, 43), 1);  // no row after the last
    EXPECT_EQ(Raise(grid, 41), 0);
    EXPECT_EQ(grid.GetScrollPosition(), 0);
    EXPECT_EQ(Raise(grid, 42), 1);  // no row before the first
    EXPECT_EQ(Raise(grid, 43), 0);
    EXPECT_EQ(grid.GetScrollPosition(), 1);
    EXPECT_EQ(grid.GetCellValue(1, 0), u"Chilion");
    Screenshot(u"features-virtual-rows.png");

    // Scrolled-in rows of Stems mode show the comments, as rows filled at once do.
    m_doc->SetTargetEntryField(1, 2, 2, u"a comment");
    m_doc->SetTargetEntryField(1, 2, 8, u"deep");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_STEMS, BN_CLICKED), 0);
    grid.SetScrollPosition(2);
    Raise(grid, 45);
    EXPECT_EQ(grid.GetCellValue(2, 3), u"a comment");
}

// The row height is the person's: the lexicon shows its scroll bar exactly
// when its rows lie below the grid's bottom, few entries or many.
TEST_F(TargetViewTest, TheScrollBarShowsWhenRowsLieBelowTheBottom)
{
    const struct {
        int added, height;
        bool bar;
    } cases[] = {{0, 40, true}, {0, 10, false}, {20, 30, true}, {20, 5, false}};
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(20 + c.added) + " nouns " + std::to_string(c.height) + " high");
        GiveTheProjectRowsOf(m_folder.Path(), c.height);
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
        CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
        ASSERT_NE(view, nullptr);
        AddEntries(1, added, c.added - added);
        added = c.added;
        view->FillGrid(1);
        CDataGrid& grid = GridOf(*view);
        ASSERT_EQ(grid.GetRowCount(), 20 + c.added);
        ExpectScrollBarAsRowsNeed(grid, c.bar);
        if (c.bar && c.added == 0)
            Screenshot(u"lexicon-tall-rows.png");
    }
}

TEST_F(TargetViewTest, SubsetRowsStandForTheFlaggedEntriesOnly)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    auto& flags = TargetViewTestAccess::SubsetFlags(*view);
    for (int i : {10, 20, 4999})
        flags[static_cast<std::size_t>(i)] = 1;
    EXPECT_EQ(view->EntryOfSubsetRow(0), 10);
    EXPECT_EQ(view->EntryOfSubsetRow(1), 20);
    // The last of 5,000 nouns can be flagged.
    EXPECT_EQ(view->EntryOfSubsetRow(2), 4999);
    // A row past the flagged ones stands for no entry at all.
    EXPECT_EQ(view->EntryOfSubsetRow(3), -1);
    TargetViewTestAccess::SubsetActive(*view) = TRUE;
    EXPECT_EQ(view->GetRowEntryField(1, 3, 1), u"");
    EXPECT_EQ(view->GetRowEntryField(1, 0, 0), m_doc->GetTargetEntryField(1, 10, 0));
}

TEST_F(TargetViewTest, GlossesTypedInPlaceAreStoredInTheProject)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    TypeInto(grid, 2, 1, u"ἡμέρα, יוֹם");
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 1), u"ἡμέρα, יוֹם");
    Screenshot(u"stems-greek-hebrew-gloss.png");

    // Forms mode: emptied glosses are stored as one blank.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    TypeInto(grid, 3, 1, u"");
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 3, 1), u" ");

    auto again = Reloaded();
    EXPECT_EQ(again->GetTargetEntryField(1, 2, 1), u"ἡμέρα, יוֹם");
    // A blank field reads back empty.
    EXPECT_EQ(again->GetTargetEntryField(1, 3, 1), u"");
}

TEST_F(TargetViewTest, StemsModeOpensOnlyTheGlossesForTyping)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    for (long column : {0L, 3L, 5L}) {
        Click(grid, 1, column, true);
        EXPECT_EQ(DataGridEditor(grid), nullptr) << column;
    }
    // A change reported for another column writes no field in its place.
    const CString features = m_doc->GetTargetEntryField(1, 1, 3);
    const CString entryId = m_doc->GetTargetEntryField(1, 1, 5);
    for (long column : {2L, 3L, 4L, 5L}) {
        grid.SetCellValue(1, column, u"typed");
        Raise(grid, 6, 1, column);
    }
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 1, 2), u"");
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 1, 3), features);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 1, 5), entryId);
    EXPECT_EQ(grid.GetCellValue(1, 3), u"");
    auto again = Reloaded();
    EXPECT_EQ(again->GetTargetEntryField(1, 1, 2), u"");
    EXPECT_EQ(again->GetTargetEntryField(1, 1, 3), features);
    EXPECT_EQ(again->GetTargetEntryField(1, 1, 5), entryId);
}

// Semantic Domains mode stores no typed cell: its glosses change through
// the gloss dialog, so no cell opens for typing there.
TEST_F(TargetViewTest, SemanticDomainsModeOpensNoCellForTyping)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_SEMANTIC_DOMAINS, BN_CLICKED), 0);
    ASSERT_EQ(grid.GetColumnCount(), 3);
    const CString glosses = m_doc->GetTargetEntryField(1, 2, 1);
    for (long column : {0L, 1L, 2L}) {
        Click(grid, 2, column, true);
        EXPECT_EQ(DataGridEditor(grid), nullptr) << column;
        grid.BeginEdit();
        EXPECT_FALSE(grid.IsEditing()) << column;
    }
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 1), glosses);
    Screenshot(u"semantic-domains-no-typing.png");
}

TEST_F(TargetViewTest, AFeatureValueChosenInItsColumnIsStoredAndTheFormsFollow)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    // "day" (entry 2): NCR; its plural made by the regular rule.
    ASSERT_EQ(m_doc->GetTargetEntryField(1, 2, 0), u"day");
    const CString regular = m_doc->GetTargetEntryField(1, 2, 11);
    Choose(grid, 2, 4, u"Irregular");
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 3), u"NCI");
    EXPECT_EQ(grid.GetCellValue(2, 4), u"Irregular");
    // The forms are made again for the new features.
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 11),
        m_doc->GenerateLexicalForm(1, 1, 2, m_doc->GetLexicalFormName(1, 1, CString())));
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 0), u"day");
    auto again = Reloaded();
    EXPECT_EQ(again->GetTargetEntryField(1, 2, 3), u"NCI");
    EXPECT_EQ(again->GetTargetEntryField(1, 2, 11), m_doc->GetTargetEntryField(1, 2, 11));
    (void)regular;

    // A features text shorter than the column is padded with "-".
    m_doc->SetTargetEntryField(1, 5, 3, u"M");
    view->FillGrid(1);
    Choose(grid, 5, 4, u"Regular");
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 5, 3), u"M-R");
}

// A feature cell shows the arrow of its list and one click there drops it;
// the same click at the end of a gloss cell opens nothing.
TEST_F(TargetViewTest, OneClickOnTheArrowOfAFeatureCellDropsItsList)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    Screenshot(u"features-arrows.png");
    CGridDriver person(view->Grid());
    person.ClickArrow(2, 1);
    EXPECT_EQ(DataGridEditor(grid), nullptr);
    person.ClickArrow(2, 4);
    auto* list = qobject_cast<QComboBox*>(DataGridEditor(grid));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->view()->isVisible());
    list->hidePopup();
    list->setCurrentIndex(list->findText(u"Irregular"_qs));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 2, 3), u"NCI");
}

TEST_F(TargetViewTest, AFormTypedInFormsModeIsKeptAndTheFormsAfterItAreMadeAgain)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_VERBS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    // "happen" (entry 3, a regular verb): Past in column 3, Third Singular in column 4.
    // The cell is typed into from the keyboard (a click opens the form's prompt).
    ASSERT_EQ(grid.GetCellValue(3, 0), u"happen");
    ASSERT_EQ(grid.GetColumnHeading(3), u"Past");
    TypeIntoByKeys(grid, 3, 3, u"yode");
    EXPECT_EQ(m_doc->GetTargetEntryField(2, 3, 11), u"&yode");
    EXPECT_EQ(grid.GetCellValue(3, 3), u"yode");
    EXPECT_EQ(grid.GetCellBackColor(3, 3), RGB(255, 255, 255));
    EXPECT_EQ(m_doc->GetTargetEntryField(2, 3, 12),
        m_doc->GenerateLexicalForm(2, 2, 3, m_doc->GetLexicalFormName(2, 2, CString())));
    EXPECT_EQ(m_doc->GetTargetEntryField(2, 3, 0), u"happen");
    Screenshot(u"forms-typed.png");
    // The project keeps the typed form; a reload shows it, not the rules' one.
    EXPECT_EQ(Reloaded()->GetTargetEntryField(2, 3, 11), u"&yode");

    // The form list's separator is refused, and nothing changes.
    m_script.AnswerMessageBox(u"A form cannot contain the character '|'.  Nothing was changed.", IDOK);
    TypeIntoByKeys(grid, 3, 3, u"yo|de");
    EXPECT_EQ(m_doc->GetTargetEntryField(2, 3, 11), u"&yode");
    EXPECT_EQ(grid.GetCellValue(3, 3), u"yode");

    // Emptied, the form is made again and loses its white cell.
    TypeIntoByKeys(grid, 3, 3, u"");
    const CString made = m_doc->GetTargetEntryField(2, 3, 11);
    EXPECT_NE(made.Left(1), u"&");
    EXPECT_EQ(made, m_doc->GenerateLexicalForm(2, 1, 3, m_doc->GetLexicalFormName(2, 1, CString())));
    EXPECT_NE(grid.GetCellBackColor(3, 3), RGB(255, 255, 255));
    EXPECT_EQ(Reloaded()->GetTargetEntryField(2, 3, 11), made);
}

TEST_F(TargetViewTest, ColumnWidthsThePersonSetsAreKeptPerCategoryAndView)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_VERBS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    struct Case {
        long column;
        bool showTags;
        int view;
        LPCTSTR heading;
    };
    for (const Case& c : {Case{1, false, 1, u"Glosses"}, Case{2, false, 3, u"Past Tense Form"},
             Case{0, false, 2, u"Stems"}, Case{0, true, 4, u"Stems"},
             // With Show Tags the Glosses width stays where the layout reads it.
             Case{1, true, 1, u"Glosses"}}) {
        TargetViewTestAccess::ShowTags(*view) = c.showTags;
        const int width = 170 + static_cast<int>(c.column) * 10 + (c.showTags ? 5 : 0);
        grid.SetColumnWidth(c.column, static_cast<float>(width));
        Raise(grid, 11, 0, c.column);
        EXPECT_EQ(m_doc->GetColumnWidth(2, c.view, c.heading), width) << c.column << c.showTags;
    }
    auto again = Reloaded();
    EXPECT_EQ(again->GetColumnWidth(2, 1, u"Glosses"), 185);
    EXPECT_EQ(again->GetColumnWidth(2, 3, u"Past Tense Form"), 190);
}

TEST_F(TargetViewTest, TheLetterComboAndTheWheelMoveTheFirstVisibleRow)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    AddEntries(1, 0, 40);  // 60 nouns, filled as they scroll into view
    view->FillGrid(1);
    CDataGrid& grid = GridOf(*view);
    auto* letters = static_cast<CComboBox*>(view->GetDlgItem(IDC_TG_LETTER));
    auto choose = [&](const CString& letter) {
        letters->SetCurSel(letters->FindStringExact(-1, letter));
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_LETTER, CBN_SELCHANGE), 0);
        return grid.GetFirstVisibleRow(2);
    };
    ASSERT_GE(letters->FindStringExact(-1, u"c"), 0);
    EXPECT_EQ(choose(u"c"), 1);   // "Chilion": its capital is the letter's companion
    EXPECT_EQ(choose(u"d"), 2);   // "day"
    EXPECT_EQ(choose(u"g"), 5);   // no "g" stem: the next letter's, "husband"
    EXPECT_EQ(choose(u"z"), 20);  // "zzaa"
    const long before = grid.GetFirstVisibleRow(2);
    if (letters->FindStringExact(-1, u"9") >= 0) {
        EXPECT_EQ(choose(u"9"), before);  // no stem from there on: the grid stays
    }

    struct Step {
        long from;
        short delta;
        long to;
    };
    for (const Step& s : {Step{0, -120, 1}, Step{0, -240, 10}, Step{0, -360, 40}, Step{30, -360, 50},
             Step{50, -360, 59}, Step{0, 120, 0}, Step{30, 240, 20}, Step{30, 360, 10}, Step{59, -120, 59},
             Step{60, -120, 59}}) {
        grid.SetFirstVisibleRow(2, s.from);
        view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(s.delta)), 0);
        EXPECT_EQ(grid.GetFirstVisibleRow(2), s.to) << s.from << " " << s.delta;
    }
}

// The letters are drawn by the view, in the small target font.
TEST_F(TargetViewTest, TheLetterComboShowsItsLettersAsTheViewDrawsThem)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    auto* letters = static_cast<CComboBox*>(view->GetDlgItem(IDC_TG_LETTER));
    EXPECT_EQ(letters->GetStyle() & (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS), DWORD(CBS_OWNERDRAWFIXED | CBS_HASSTRINGS));
    letters->SetCurSel(letters->FindStringExact(-1, u"m"));
    QWidget* field = letters->GetWidget();
    const QImage shown = field->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 2; x < shown.width() / 2; ++x)
            if (shown.pixelColor(x, y).lightness() < 100)
                ++dark;
    EXPECT_GT(dark, 5) << "the chosen letter stands in the field";
    Screenshot(u"letter-combo.png");
}

// The lexical rules dialog closes: new form names lay the columns out
// again, changed entries fill the grid again, whatever mode the view is in.
TEST_F(TargetViewTest, ClosingTheFormRulesShowsWhatTheyChangedInEveryMode)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    struct Case {
        int modeButton;
        BOOL formNamesChanged, lexiconChanged;
        bool headingAdded, glossShown;
    };
    const Case cases[] = {
        {IDC_TG_FORMS, TRUE, FALSE, true, false},
        {IDC_TG_FORMS, FALSE, TRUE, false, true},
        {IDC_TG_STEMS, FALSE, TRUE, false, true},
        {IDC_TG_FEATURES, FALSE, FALSE, false, false},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modeButton);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_EDIT, BN_CLICKED), 0);
        COpenedWindow* opened = TargetViewTestAccess::LexicalRules(*view);
        ASSERT_TRUE(opened && opened->HasWindow());
        view->SendMessage(WM_COMMAND, MAKEWPARAM(c.modeButton, BN_CLICKED), 0);
        const long columns = grid.GetColumnCount();
        // What the dialog changed behind the view's back.
        const CString form = u"Dual" + Decimal(++added);
        ASSERT_GE(m_doc->AddLexicalFormName(1, form), 0);
        const CString gloss = u"changed " + Decimal(added);
        m_doc->TargetLexicon.Get(1)->Glosses.SetAt(0, gloss);
        auto* rules = static_cast<CLexicalRulesDlg*>(opened->Window());
        rules->m_bFormNamesChanged = c.formNamesChanged;
        rules->m_bLexiconChanged = c.lexiconChanged;
        m_doc->CurrentHelpTopic = 0;
        view->SendMessage(WM_USER + 15, 1, 0);
        EXPECT_FALSE(opened->HasWindow());
        EXPECT_EQ(m_doc->CurrentHelpTopic, 17);
        EXPECT_EQ(grid.GetColumnCount(), columns + (c.headingAdded ? 1 : 0));
        if (c.headingAdded) {
            EXPECT_EQ(grid.GetColumnHeading(columns), form);
        }
        EXPECT_EQ(grid.GetCellValue(0, 1) == gloss, c.glossShown);
    }
}

TEST_F(TargetViewTest, ClosingTheSetupDialogAfterAChangeShowsItInTheGrid)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    CLexiconSetupDlg& setup = TargetViewTestAccess::Setup(*view);
    // Closed without a change: only closed.
    setup.TargetChanged = FALSE;
    m_doc->ShowCitationForms = u"10000000";
    m_doc->ShowColumnForAudioFiles = 1;
    view->SendMessage(CLexiconSetupDlg::CloseMessage, 2, 0);
    EXPECT_EQ(grid.GetColumnHeading(0), u"Stems");
    EXPECT_EQ(grid.GetColumnWidth(4), 0.0f);
    // Closed after the person ticked citation forms for nouns and the audio column.
    setup.TargetChanged = TRUE;
    view->SendMessage(CLexiconSetupDlg::CloseMessage, 1, 0);
    EXPECT_EQ(grid.GetColumnHeading(0), u"Citation Forms");
    EXPECT_GT(grid.GetColumnWidth(4), 0.0f);
    EXPECT_EQ(grid.GetColumnHeading(4), u"Audio Files");
    EXPECT_EQ(grid.GetRowCount(), 20);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 15);
}

TEST_F(TargetViewTest, ADraggedThumbShowsAndFillsTheRowDraggedTo)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    AddEntries(1, 0, 180);  // 200 nouns
    view->FillGrid(1);
    CDataGrid& grid = GridOf(*view);
    ASSERT_EQ(grid.GetScrollRows(), 200);
    // The grid reports 30 percent as 30: rows / 100 rows per percent.
    grid.SetScrollPosition(30);
    EXPECT_EQ(Raise(grid, 44), 0);
    EXPECT_EQ(grid.GetScrollPosition(), 60);
    EXPECT_EQ(grid.GetRowHeading(60), u"61.");
    EXPECT_EQ(grid.GetCellValue(60, 0), ExtraStem(40));
    // The end is the last row, never past it.
    grid.SetScrollPosition(100);
    Raise(grid, 44);
    EXPECT_EQ(grid.GetScrollPosition(), 199);
    EXPECT_EQ(grid.GetCellValue(199, 0), ExtraStem(179));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
