// The category names dialog, opened as a linguist opens it: "Edit Names" on
// the "Views" page of the development setup sheet. Edits reach the project's
// SyntacticCategories only through OK; Cancel and refusals leave it as it was.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "document/QM1Doc.h"
#include "tests/shared/GridDriver.h"
#include "tests/views/Development/SetupFixture.h"
#include "ontology/EditCategoryNamesDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CEditCategoryNamesDlg;

class CategoryNamesDlgTest : public SetupTest {
protected:
    // The fixture's start-up hooks register the program's openers, these
    // dialogs among them, as the program does.

    // The sheet's "Views" page, opened once from the development view.
    void OpenPage()
    {
        if (m_page)
            return;
        CTranslationSetup* sheet = OpenSheet();
        ASSERT_NE(sheet, nullptr);
        m_page = &Show(*sheet, sheet->m_pViewsPage);
    }
    // "Edit Names" pressed; `act` gets the live dialog and must end it.
    void EditNames(std::function<void(D&)> act)
    {
        OpenPage();
        ASSERT_NE(m_page, nullptr);
        ASSERT_TRUE(m_page->GetDlgItem(IDC_DS_EDIT_NAMES)->IsWindowEnabled());
        bool shown = false;
        m_script.OnDialogOnce<D>([&](D& dlg) {
            shown = true;
            act(dlg);
        });
        CTestScript::Click(*m_page, IDC_DS_EDIT_NAMES);
        EXPECT_TRUE(shown);
    }
    CTranslationSetupInitialViewDlg* m_page = nullptr;

    // Types into a cell as a person does: click, F2, the text, Return.
    static void Type(D& dlg, long row, long column, const char* text)
    {
        CDataGrid& grid = *dlg.Grid.GetGrid();
        CGridDriver(dlg.Grid).Click(row, column);
        grid.BeginEdit();
        auto* entry = qobject_cast<QLineEdit*>(DataGridEditor(grid));
        ASSERT_NE(entry, nullptr) << row << "," << column;
        entry->setText(QString::fromUtf8(text));
        CGridDriver(dlg.Grid).Key(Qt::Key_Return);
    }
    static CString Cell(D& dlg, long row, long column) { return dlg.Grid.GetGrid()->GetCellValue(row, column); }

    // Entry `row` as another document reads it from the project.
    CString Stored(int row, BOOL originals = FALSE)
    {
        CQM1Doc other;
        other.CurrentLanguage = u"English";
        other.LoadSyntacticNames(originals);
        return other.SyntacticNameTable[row];
    }
};

TEST_F(CategoryNamesDlgTest, AnEditedNameIsStoredOnOkAndShownAtOnce)
{
    EditNames([&](D& dlg) {
        EXPECT_EQ(dlg.GetDlgItem(D::IDC_ALWAYS_USE_SYNTACTIC_NAMES)->IsWindowVisible(), FALSE);
        for (long c = 0; c < D::Columns; ++c)
            EXPECT_EQ(Cell(dlg, 0, c), (std::vector<CString>{u"1", u"Object", u"O", u"Noun", u"N"})[c]);
        EXPECT_EQ(Cell(dlg, 14, 0), CString(u"120"));
        Type(dlg, 0, 3, "Substantive");
        Type(dlg, 0, 4, "S");
        EXPECT_TRUE(dlg.NamesChanged);
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/ontology/category-names.png"));
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(Stored(0), CString(u"1;Object;O;Substantive;S;"));
    EXPECT_EQ(Stored(0, TRUE), CString(u"1;Object;O;Noun;N;"));  // the originals stay
    EXPECT_EQ(m_doc->GetCategoryAbbreviation(1), CString(u"S-"));
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(CategoryNamesDlgTest, CancelAndAnUnchangedOkStoreNothing)
{
    // The stored names changed behind the document: an OK without edits does
    // not write the document's older names over them.
    OpenPage();
    Execute(u"UPDATE SyntacticCategories SET SemanticName='Entity' WHERE DeepStructureCode='1'");
    EditNames([&](D& dlg) { CTestScript::Click(dlg, IDOK); });
    EXPECT_EQ(Stored(0), CString(u"1;Entity;O;Noun;N;"));

    // Restore, an edit, Cancel: neither the project nor the document keeps them.
    EditNames([&](D& dlg) {
        Type(dlg, 1, 1, "Happening");
        CTestScript::Click(dlg, D::IDC_RESTORE_ORIGINAL_VALUES);
        EXPECT_EQ(Cell(dlg, 0, 1), CString(u"Object"));
        EXPECT_EQ(m_doc->SyntacticNameTable[0], CString(u"1;Object;O;Noun;N;"));
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Stored(0), CString(u"1;Entity;O;Noun;N;"));
    EXPECT_EQ(Stored(1), CString(u"2;Event;E;Verb;V;"));
    EXPECT_EQ(m_doc->SyntacticNameTable[0], CString(u"1;Entity;O;Noun;N;"));
}

TEST_F(CategoryNamesDlgTest, RestoreThenOkStoresTheOriginalsWithLaterEdits)
{
    OpenPage();
    Execute(u"UPDATE SyntacticCategories SET SemanticName='Entity', SyntacticName='Substantive' "
            u"WHERE DeepStructureCode='1'");
    m_doc->LoadSyntacticNames(FALSE);
    EditNames([&](D& dlg) {
        CTestScript::Click(dlg, D::IDC_RESTORE_ORIGINAL_VALUES);
        Type(dlg, 1, 2, "Ev");
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(Stored(0), CString(u"1;Object;O;Noun;N;"));
    EXPECT_EQ(Stored(1), CString(u"2;Event;Ev;Verb;V;"));
}

TEST_F(CategoryNamesDlgTest, RefusedEntriesAndAFailedSaveKeepEverything)
{
    m_script.AnswerMessageBox(
        u"You cannot include a semicolon (';') in a name or abbreviation.  Please remove the semicolon.", IDOK);
    m_script.AnswerMessageBox(u"Please enter a name or abbreviation in every cell.  Row 3 has an empty one.", IDOK);
    EditNames([&](D& dlg) {
        // ";" would shift the stored fields: refused where it is typed.
        Type(dlg, 0, 1, "Thing;Object");
        EXPECT_EQ(Cell(dlg, 0, 1), CString(u"Object"));
        // The code is the category's, not a name.
        CGridDriver(dlg.Grid).Click(0, 0);
        dlg.Grid.GetGrid()->BeginEdit();
        EXPECT_FALSE(dlg.Grid.GetGrid()->IsEditing());
        // An emptied name is refused on OK; the dialog stays open.
        Type(dlg, 2, 3, "");
        CTestScript::Click(dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        Type(dlg, 2, 3, "Adjective");
        // Longer than the field: the engine refuses it, the document keeps
        // the stored names and the dialog stays open.
        Type(dlg, 0, 4, "AbbreviationTooLong");
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(m_doc->SyntacticNameTable[0], CString(u"1;Object;O;Noun;N;"));
        CTestScript::Click(dlg, IDCANCEL);
    });
    const std::vector<CString> texts = m_script.MessageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0],
        CString(u"You cannot include a semicolon (';') in a name or abbreviation.  Please remove the semicolon."));
    EXPECT_EQ(texts[1], CString(u"Please enter a name or abbreviation in every cell.  Row 3 has an empty one."));
    EXPECT_EQ(texts[2].Left(39), CString(u"Couldn't update the record--Exception: "));
    EXPECT_EQ(Stored(0), CString(u"1;Object;O;Noun;N;"));
    EXPECT_EQ(Stored(2), CString(u"3;Object Attribute;OA;Adjective;A;"));
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
