// The relative clause sheet's "Relativization Strategies and Hierarchy"
// page, opened through the sheet's key as the grammar tree opens it: each
// change stored at once, and only the row it changes; what it reads back
// after reopening; the separators its stored forms cannot carry refused.
#include <QApplication>
#include <QFontDatabase>

#include "app/OpenerRegistrations.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/Transfer/RelativeClauseDlg.h"
#include "grammar/Builder/GrammarBuilderRelativeClauseDlg.h"
#include "grammar/Builder/PreparedFeatures.h"
#include "ontology/EditDeepFeatureValuesDlg.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

using Page = CGrammarBuilderRelativeClauseDlg;

const char16_t* const kOff = u"0000000000000000000000000";

// Each test gets its own copy of the databases and opens the page through the sheet's opener. What
// was stored is then read from the database file by Row, past the page and the document.
class RelativizationPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Ontology.mdb"})
            folder.CopyBuilt(name);
        database = folder.Path() + u"/English.mdb";
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        // The six text preprocessors, switched off; the sixth marks relativized noun phrases.
        for (int n = 1; n <= PreparedFeatures::RowCount; ++n) {
            CString name;
            name.Format(u"preprocessor %d", n);
            doc.SaveStructureRule(-1, PreparedFeatures::RuleGroup, 1, name, CString(), CString(), CString(), 2,
                u"0", CString(), CString(), FALSE, CString(), CString(), kOff, kOff, FALSE, kOff, kOff, CString(),
                1, TRUE);
        }
        // The openers must be registered before Open asks for the sheet by its key.
        RegisterOpenerWindows();
        // The screen-sized owner the sheet is centred over, as over the main window.
        owner.CreateEx(0, nullptr, u"owner", WS_POPUP, CRect(0, 0, 1024, 768), nullptr, 0);
    }
    void TearDown() override
    {
        // The sheet is destroyed before the window that owns it. A test may have closed and reset
        // it already, hence the check.
        if (sheet)
            sheet->DestroyWindow();
        sheet.reset();
        owner.DestroyWindow();
    }
    // The sheet through its key, the strategies page shown.
    Page* Open(const CString& language = CString())
    {
        // A sheet still open is destroyed first, so the new page shows what was stored and not
        // what the old controls held. Page pointers from an earlier call are dead after this, and
        // callers must take the one returned. A sheet or page that can't be made gives null.
        if (sheet)
            sheet->DestroyWindow();
        sheet = CWindowOpeners::Make(OpenerWindow::RelativeClause);
        if (!sheet)
            return nullptr;
        // The input is filled in before Create, since the pages are built from it.
        sheet->In.doc = &doc;
        sheet->In.language = language;
        if (!sheet->Create(&owner))
            return nullptr;
        // The page is reached through the sheet that holds it, and made the active one so that its
        // controls are on show for clicks and screenshots.
        auto* dlg = dynamic_cast<CRelativeClauseDlg*>(sheet->Window());
        auto* page = dlg ? dynamic_cast<Page*>(dlg->StrategiesPage) : nullptr;
        if (page)
            dlg->SetActivePage(page);
        return page;
    }
    // Rows are counted from 1 in ID order, so row 1 is OFFSET 0 and belongs to Page::Rows[0]. A
    // column that was never written reads as "<null>". at(0) throws if the table has no such row,
    // so a missing row can't pass for an empty value.
    CString Row(int n, const char16_t* field)
    {
        CString sql;
        sql.Format(u"SELECT %s FROM Rules_RelativeClauses ORDER BY ID LIMIT 1 OFFSET %d", field, n - 1);
        return TreeAndRows::Column(database, sql).at(0);
    }
    // Writes straight to the table, behind the page and the document, with the same row numbering
    // as Row. The value is put between quotes as it stands, so it must not contain an apostrophe.
    void SetRow(int n, const char16_t* field, const char16_t* value)
    {
        CString sql;
        sql.Format(u"UPDATE Rules_RelativeClauses SET %s='%s' WHERE ID=(SELECT ID FROM Rules_RelativeClauses "
                   u"ORDER BY ID LIMIT 1 OFFSET %d)",
            field, value, n - 1);
        TreeAndRows::Execute(database, sql);
    }
    // The sixth preprocessor rule, the one SetUp saves as "preprocessor 6" and Feature Adjustment
    // shows as its last row.
    BOOL RelativizedRuleOn() { return doc.GetRuleStatus(3, 1, PreparedFeatures::RuleGroup, 6, TRUE); }
    static void SetText(CWnd& box, const CString& text) { CTestScript::SetText(*box.GetParent(), box.GetDlgCtrlID(), text); }
    static BOOL Checked(CWnd& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }

    CTestProgramFolder folder;
    CString database;
    CQM1Doc doc;
    CWnd owner;
    CTestScript script;
    // Declared last and so destroyed first, ahead of the owner window and the document it was
    // given.
    std::unique_ptr<COpenedWindow> sheet;
};

TEST_F(RelativizationPageTest, AStrategyIsStoredInItsRowAloneAndShowsAfterReopening)
{
    // Switched off explicitly, so that the on state found after the Gap click can only come from
    // that click.
    doc.SetRuleStatus(3, 1, PreparedFeatures::RuleGroup, 6, 0, TRUE);
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(doc.CurrentHelpTopic, kRelativizationHelpTopic);
    // Every row reads as Non-Reduction without a relativizer; the value lists wait.
    for (const auto& row : Page::Rows)
        EXPECT_TRUE(Checked(*page, row.radios[0])) << row.radios[0];
    // The two value lists belong to Pronoun Retention and Relative Pronoun, and stay disabled
    // while no row uses those strategies.
    EXPECT_FALSE(page->GetDlgItem(IDC_RS_PRONOUN_RETENTION_VALUE)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(IDC_RS_RELATIVE_PRONOUN_VALUE)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(Page::Rows[4].role)->IsWindowVisible());  // Genitive stays hidden
    EXPECT_EQ(Row(1, u"Strategies"), u"<null>");  // opening writes nothing

    // Another row changed behind the page is left alone by a change of row 1.
    SetRow(5, u"Relativizer", u"kept");
    // Strategies holds two digits: the index of the chosen radio button, then 1 or 0 for the
    // relativizer check box. Gap is button 1 and the box is clear, which gives "10".
    CTestScript::Click(*page, Page::Rows[0].radios[1]);  // Subject: Gap
    EXPECT_EQ(Row(1, u"Strategies"), u"10");
    EXPECT_EQ(Row(5, u"Relativizer"), u"kept");
    EXPECT_TRUE(RelativizedRuleOn());
    // Button 2 in the ninth row gives "20". One row with this strategy is enough to enable the
    // value list.
    CTestScript::Click(*page, Page::Rows[8].radios[2]);  // descriptive Indirect Object: Pronoun Retention
    EXPECT_EQ(Row(9, u"Strategies"), u"20");
    EXPECT_TRUE(page->GetDlgItem(IDC_RS_PRONOUN_RETENTION_VALUE)->IsWindowEnabled());
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *sheet->Window(), CTestEnvironment::OutputFolder() + u"/grammar-builder/relativization.png"));
    EXPECT_EQ(LayoutProblems(*page), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(*page), std::vector<std::string>{});

    // Opening again replaces the sheet, so the checks below see what was read from the database.
    page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Checked(*page, Page::Rows[0].radios[1]));
    EXPECT_TRUE(Checked(*page, Page::Rows[8].radios[2]));
    // Back to Non-Reduction everywhere: the marking rule stays as it is, as
    // it may be wanted for other reasons.
    CTestScript::Click(*page, Page::Rows[0].radios[0]);
    // Row 9 still has Pronoun Retention at this point. The check is repeated below, when no row
    // has a strategy left, because that is the moment when switching the rule off would be
    // tempting.
    EXPECT_TRUE(RelativizedRuleOn());
    CTestScript::Click(*page, Page::Rows[8].radios[0]);
    // A row that has been written holds "00" for Non-Reduction; it doesn't go back to the "<null>"
    // of an untouched row.
    EXPECT_EQ(Row(9, u"Strategies"), u"00");
    EXPECT_TRUE(RelativizedRuleOn());
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(RelativizationPageTest, ARuleTickedElsewhereSurvivesSettingTheLastStrategyBack)
{
    // Feature Adjustment's "Relativized" row is the same rule: ticked there
    // while a row of this page has a gap.
    SetRow(3, u"Strategies", u"10");
    doc.SetRuleStatus(3, 1, PreparedFeatures::RuleGroup, 6, 1, TRUE);
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    // Confirms that the gap stored beforehand was read, so the click below really takes away the
    // last strategy.
    ASSERT_TRUE(Checked(*page, Page::Rows[2].radios[1]));
    CTestScript::Click(*page, Page::Rows[2].radios[0]);
    EXPECT_EQ(Row(3, u"Strategies"), u"00");
    EXPECT_TRUE(RelativizedRuleOn());
    // Off by the person's own choice, a Non-Reduction change leaves it off.
    doc.SetRuleStatus(3, 1, PreparedFeatures::RuleGroup, 6, 0, TRUE);
    // Row 2 is at Non-Reduction already, so this click picks the button that is set. It must not
    // switch the rule on, as picking Gap does.
    CTestScript::Click(*page, Page::Rows[1].radios[0]);
    EXPECT_FALSE(RelativizedRuleOn());
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(RelativizationPageTest, TheRelativizerBoxFollowsItsCheckBoxAndRefusesTheSeparator)
{
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    const auto& row = Page::Rows[1];  // restrictive Object
    CWnd& box = *page->GetDlgItem(row.relativizer);
    EXPECT_FALSE(box.IsWindowEnabled());
    CTestScript::Click(*page, row.useRelativizer);
    EXPECT_TRUE(box.IsWindowEnabled());
    // The first digit is still Non-Reduction and only the second, for the check box, has changed:
    // "01".
    EXPECT_EQ(Row(2, u"Strategies"), u"01");
    SetText(box, u"kua");
    EXPECT_EQ(Row(2, u"Relativizer"), u"kua");
    // The 12.5-point target font has room in its box.
    EXPECT_EQ(TipThatDoesNotFit(box), std::string());
    // The answer is lined up before the text is set, because the message appears while the box
    // handles the change. The refused text is then replaced in the box by the last accepted one,
    // and the stored value stays the same.
    script.AnswerMessageBox(IDOK);
    SetText(box, u"ku^a");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"A relativizer can't contain \"^\"."});
    CString shown;
    box.GetWindowText(shown);
    EXPECT_EQ(shown, u"kua");
    EXPECT_EQ(Row(2, u"Relativizer"), u"kua");

    // Clearing the box keeps the text stored until the next change.
    CTestScript::Click(*page, row.useRelativizer);
    EXPECT_FALSE(box.IsWindowEnabled());
    EXPECT_EQ(Row(2, u"Strategies"), u"00");
    EXPECT_EQ(Row(2, u"Relativizer"), u"kua");
    // Button 3 writes "30", and this change of the row also writes the relativizer. The check box
    // is clear by now, so the text kept so far is replaced by an empty one.
    CTestScript::Click(*page, row.radios[3]);
    EXPECT_EQ(Row(2, u"Strategies"), u"30");
    EXPECT_EQ(Row(2, u"Relativizer"), u"");
}

// The relativizer boxes are as tall as a line of the project's target face
// needs: rows are spaced for a face with tall accents (C059 and the other
// URW faces, where installed) as well as for Arial, an empty name, or a face
// the machine lacks, and the page still fits the screen with nothing cut.
TEST_F(RelativizationPageTest, TheRelativizerBoxesHoldALineOfTheTargetFace)
{
    for (const char16_t* face : {u"", u"Arial", u"No Such Face", u"DejaVu Serif", u"C059", u"P052", u"URW Bookman",
             u"Z003"}) {
        // The empty name, Arial and the made-up face are tried on every machine. The others are
        // skipped where they aren't installed, as they would only repeat the case of a face the
        // machine lacks.
        if (*face && CString(face) != u"Arial" && CString(face) != u"No Such Face" &&
            !QFontDatabase::hasFamily(QString::fromUtf16(face)))
            continue;
        SCOPED_TRACE("target font \"" + CString(face).ToUtf8() + "\"");
        // The face is set before the page is opened, so that its rows are laid out for it.
        doc.FontName = face;
        Page* page = Open();
        ASSERT_NE(page, nullptr);
        for (int n = 0; n < Page::RowCount; ++n) {
            CWnd& box = *page->GetDlgItem(Page::Rows[n].relativizer);
            // The box is enabled directly and not through its check box, which leaves the row's
            // strategy alone.
            box.EnableWindow(TRUE);
            // The text ends in an A with an acute accent and a c with a cedilla, so it needs room
            // both above and below the plain letters.
            box.SetWindowText(u"kua \u00c1\u00e7");
            EXPECT_EQ(TipThatDoesNotFit(box), std::string()) << "row " << n + 1;
        }
        // Taller boxes make the page taller, so the page is checked for controls that collide or
        // are cut, and the whole sheet for its fit on the screen.
        EXPECT_EQ(LayoutProblems(*page), std::vector<std::string>{});
        EXPECT_EQ(LayoutProblems(*sheet->Window()), std::vector<std::string>{}) << "the sheet on the screen";
        if (CString(face) == u"C059")
            EXPECT_TRUE(CTestScript::SaveScreenshot(
                *sheet->Window(), CTestEnvironment::OutputFolder() + u"/grammar-builder/relativization-c059.png"));
    }
}

TEST_F(RelativizationPageTest, StoredRowsReadBackAsTheirStrategiesAndUnknownDigitsAsNonReduction)
{
    // "31" stands for button 3, Relative Pronoun, with a relativizer. The "51" in row 3 has a
    // first digit that matches no button, while its second digit is a valid one.
    SetRow(1, u"Strategies", u"31");
    SetRow(1, u"Relativizer", u"who");
    SetRow(1, u"Features", u"S,");
    SetRow(3, u"Strategies", u"51");
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Checked(*page, Page::Rows[0].radios[3]));
    EXPECT_TRUE(Checked(*page, Page::Rows[0].useRelativizer));
    EXPECT_TRUE(page->GetDlgItem(Page::Rows[0].relativizer)->IsWindowEnabled());
    EXPECT_EQ(page->m_Relativizers[0], u"who");
    EXPECT_EQ(page->m_Features[0], u"S,");
    // Row 1 uses a relative pronoun, so this list is enabled as soon as the page opens, without a
    // click.
    EXPECT_TRUE(page->GetDlgItem(IDC_RS_RELATIVE_PRONOUN_VALUE)->IsWindowEnabled());
    EXPECT_TRUE(Checked(*page, Page::Rows[2].radios[0]));
    // Row 3 is stored with a strategy that reads back when it is written.
    CTestScript::Click(*page, Page::Rows[2].useRelativizer);
    // The unknown 5 was shown as Non-Reduction, but the 1 after it still ticked the check box. The
    // click clears that box, so the row is written as "00".
    EXPECT_EQ(Row(3, u"Strategies"), u"00");
    // Row 1 was only read, and writing row 3 has left it alone.
    EXPECT_EQ(Row(1, u"Strategies"), u"31");
}

TEST_F(RelativizationPageTest, TheRoleButtonStoresTheFeaturesPicked)
{
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    int mode = 0, category = 0;
    // The picker runs inside the click on the role button, so its handler is set up first. The
    // mode and category are noted there and checked afterwards; the zeros they start with would
    // fail if the picker never opened.
    script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
        mode = picker.Mode;
        category = picker.Category;
        picker.FeatureText = u",,,,,,,,,,,,S,";
        picker.EndDialog(IDOK);
    });
    CTestScript::Click(*page, Page::Rows[6].role);  // descriptive Subject
    EXPECT_EQ(mode, 20);
    EXPECT_EQ(category, 101);
    // Page::Rows[6] is the table's seventh row. The text the picker holds when it closes with OK
    // is stored unchanged.
    EXPECT_EQ(Row(7, u"Features"), u",,,,,,,,,,,,S,");
    // Closed with Cancel, the picker must leave the features stored before.
    script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) { picker.EndDialog(IDCANCEL); });
    CTestScript::Click(*page, Page::Rows[6].role);
    EXPECT_EQ(Row(7, u"Features"), u",,,,,,,,,,,,S,");
}

TEST_F(RelativizationPageTest, TheValueListsFillCharactersSevenAndEight)
{
    const auto values = doc.LookupFeatureValues(1, u"Surface Realization", FALSE, CString());
    ASSERT_FALSE(values.IsEmpty());
    // The values come as name, "/", letter, closed by "|", like "Active/A|Passive/P|". The
    // character after the first "/" is the letter of the first value, and that letter is what the
    // page stores.
    const CString firstLetter = values.Mid(values.Find(u'/') + 1, 1);
    // The letters go into characters 7 and 8, and the first six are kept. "000" is too short and
    // is filled up with blanks to six, while "101 Z PK" keeps "101 Z " and has its P and K
    // replaced.
    const struct {
        const char16_t* stored;
        const char16_t* expected;
    } cases[] = {
        {u"000", u"000   "},
        {u"101 Z PK", u"101 Z "},
    };
    for (const auto& c : cases) {
        doc.SetRelativeClauseStructure(c.stored);
        Page* page = Open();
        ASSERT_NE(page, nullptr);
        // The first value can be chosen; the blank entry gives a blank.
        page->m_PronounRetentionList.SetCurSel(1);
        // SetCurSel changes the choice without notifying the parent, so the notification a
        // person's choice would cause is sent by hand. Without it nothing would be stored.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RS_PRONOUN_RETENTION_VALUE, CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(page->m_PronounRetentionList.GetSafeHwnd()));
        page->m_RelativePronounList.SetCurSel(0);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RS_RELATIVE_PRONOUN_VALUE, CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(page->m_RelativePronounList.GetSafeHwnd()));
        EXPECT_EQ(doc.GetRelativeClauseStructure(CString()), CString(c.expected) + firstLetter + u" ");
        // Reading back turns the letter into entry 1 again and the blank into entry 0.
        page = Open();
        EXPECT_EQ(page->m_nPronounRetentionValue, 1);
        EXPECT_EQ(page->m_nRelativePronounValue, 0);
    }
    // The feature set editor's close refills the lists with what is stored.
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    const std::vector<CString> before = CTestScript::ComboEntries(*page, IDC_RS_PRONOUN_RETENTION_VALUE);
    // No notification follows this one, so the choice isn't stored. The list going back to entry 1
    // below shows that it was refilled from the document, even though the editor was closed with
    // Cancel.
    page->m_PronounRetentionList.SetCurSel(0);
    bool shown = false;
    script.OnDialogOnce<CEditDeepFeatureValuesDlg>([&](CEditDeepFeatureValuesDlg& dlg) {
        shown = true;
        dlg.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*page, IDC_RS_FEATURE_SET);
    EXPECT_TRUE(shown);
    EXPECT_EQ(CTestScript::ComboEntries(*page, IDC_RS_PRONOUN_RETENTION_VALUE), before);
    EXPECT_EQ(page->m_PronounRetentionList.GetCurSel(), 1);
}

TEST_F(RelativizationPageTest, TheCommentKeepsItsLeadAndRefusesTheSeparator)
{
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    CRichEdit3Ctrl& box = page->m_CommentBox;
    // A comment is stored with "-*-" as its end mark. The function asks the document again at each
    // call, so every check sees the current text.
    const auto stored = [&] { return doc.GetRelativeClauseComment(CString()); };
    SetText(box, u"  Relative clauses follow the noun.");
    EXPECT_EQ(stored(), u"  Relative clauses follow the noun.-*-");
    // A comment starts with two blanks. Here one of them has been deleted, and the page puts it
    // back before storing.
    SetText(box, u" Relative clauses follow the noun.");
    EXPECT_EQ(stored(), u"  Relative clauses follow the noun.-*-");
    // The mark that ends a stored comment can't be part of one. The message is answered, and the
    // box and the document both keep the earlier comment.
    script.AnswerMessageBox(IDOK);
    SetText(box, u"  a -*- b");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"A comment can't contain \"-*-\"."});
    EXPECT_EQ(stored(), u"  Relative clauses follow the noun.-*-");
    CString shown;
    box.GetText(shown, 1200);
    EXPECT_EQ(shown, u"  Relative clauses follow the noun.");
    // Text with no lead at all gets both blanks: "x" is stored as "  x-*-".
    SetText(box, u"x");
    EXPECT_EQ(stored(), u"  x-*-");

    // Alt switches typing to the target font and back.
    MSGFILTER filter{};
    filter.nmhdr.code = EN_MSGFILTER;
    filter.msg = WM_SYSKEYDOWN;
    filter.wParam = VK_MENU;
    // The key press is passed to the page as the notification the edit box would send. The same
    // notification twice switches the mode on and then off.
    AfxNotifyParent(box.GetSafeHwnd(), filter.nmhdr);
    EXPECT_TRUE(page->m_bTargetFontTyping);
    AfxNotifyParent(box.GetSafeHwnd(), filter.nmhdr);
    EXPECT_FALSE(page->m_bTargetFontTyping);

    page = Open();
    ASSERT_NE(page, nullptr);
    // The end mark is taken off when the comment is shown, and the two blanks stay.
    page->m_CommentBox.GetText(shown, 1200);
    EXPECT_EQ(shown, u"  x");
}

TEST_F(RelativizationPageTest, AnotherLanguagesPageStoresNothing)
{
    // Naming a language is what makes the page one that doesn't store, even though the name given
    // here is that of the document's own language.
    Page* page = Open(u"English");
    ASSERT_NE(page, nullptr);
    // One change of each kind follows: a strategy, a relativizer check box, the comment and a
    // value list.
    CTestScript::Click(*page, Page::Rows[0].radios[2]);
    CTestScript::Click(*page, Page::Rows[1].useRelativizer);
    SetText(page->m_CommentBox, u"  a comment");
    page->m_PronounRetentionList.SetCurSel(1);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RS_PRONOUN_RETENTION_VALUE, CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(page->m_PronounRetentionList.GetSafeHwnd()));
    // The values below are those of an untouched project: rows never written, a comment that is
    // only its end mark, and the structure "000".
    EXPECT_EQ(Row(1, u"Strategies"), u"<null>");
    EXPECT_EQ(Row(2, u"Strategies"), u"<null>");
    EXPECT_EQ(doc.GetRelativeClauseComment(CString()), u"-*-");
    EXPECT_EQ(doc.GetRelativeClauseStructure(CString()), u"000");
}

TEST_F(RelativizationPageTest, ATableWithFewerRowsIsReportedAndNotWrittenPast)
{
    // Takes away the two rows with the highest IDs. Rows are matched to roles by their place in ID
    // order, so the last two roles are the ones left without a row.
    TreeAndRows::Execute(database,
        u"DELETE FROM Rules_RelativeClauses WHERE ID IN (SELECT ID FROM Rules_RelativeClauses ORDER BY ID DESC "
        u"LIMIT 2)");
    // The message comes up while the page opens, so its answer has to be ready before Open.
    script.AnswerMessageBox(IDOK);
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"The relative clause table holds 10 of its 12 rows.  The strategies of the roles it "
                             u"has no row for can't be stored."});
    // The button is made visible first, so that the click can reach it whether or not the page
    // shows that row.
    page->GetDlgItem(Page::Rows[11].radios[1])->ShowWindow(SW_SHOW);
    CTestScript::Click(*page, Page::Rows[11].radios[1]);
    // The first row is still there, so a change to it must be stored as usual. The count of 10
    // below shows that the click on the twelfth role added no row.
    CTestScript::Click(*page, Page::Rows[0].radios[1]);
    EXPECT_EQ(Row(1, u"Strategies"), u"10");
    EXPECT_EQ(TreeAndRows::Column(database, u"SELECT COUNT(*) FROM Rules_RelativeClauses").at(0), u"10");
}

TEST_F(RelativizationPageTest, TheRelativeClauseRulesButtonKeepsOneEditor)
{
    Page* page = Open();
    ASSERT_NE(page, nullptr);
    CTestScript::Click(*page, IDC_RS_RELATIVE_CLAUSE_RULES);
    ASSERT_TRUE(page->m_pRuleEditor && page->m_pRuleEditor->HasWindow());
    EXPECT_EQ(page->m_pRuleEditor->In.kind, 11);
    // The window is remembered so that the second click can be shown to bring back the same editor
    // and not a new one.
    CWnd* editor = page->m_pRuleEditor->Window();
    CTestScript::Click(*page, IDC_RS_RELATIVE_CLAUSE_RULES);
    EXPECT_EQ(page->m_pRuleEditor->Window(), editor);
    // This message makes the page close its editor and set the help topic back to its own.
    page->SendMessage(WM_USER + 5, 0, 0);
    EXPECT_FALSE(page->m_pRuleEditor->HasWindow());
    EXPECT_EQ(doc.CurrentHelpTopic, kRelativizationHelpTopic);
    // The sheet closed while the editor shows takes the editor with it.
    CTestScript::Click(*page, IDC_RS_RELATIVE_CLAUSE_RULES);
    ASSERT_TRUE(page->m_pRuleEditor->HasWindow());
    // The page goes with the sheet, so `page` must not be used after this.
    sheet->DestroyWindow();
    sheet.reset();
    // Lets events still waiting run now, so that one meant for a window already gone would show up
    // inside this test.
    QApplication::processEvents();
}

}  // namespace ZARN_UNITY_ID
}  // namespace
