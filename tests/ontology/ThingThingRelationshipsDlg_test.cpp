// "Thing-Thing Relationships" as a linguist meets it: the development view's
// grammar tree opens it beside the view; the specific relationships are
// written row by row as the person leaves a row and again on Close; the
// Generate Text scan runs it modally with "Skip".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>

#include "document/QM1Doc.h"
#include "ontology/OntologyWindows.h"
#include "ontology/ThingThingRelationshipsDlg.h"
#include "platform/dao.h"
#include "shared/TextParts.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/Development/GrammarTreeFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CThingThingRelationshipsDlg;

class ThingThingTest : public GrammarTreeTest {
protected:
    void Execute(const CString& sql)
    {
        CDaoDatabase db;
        db.Open(u"English.mdb");
        db.Connection().Execute(sql.view());
    }
    // The 14 specific relationships, row 0 with a comment of its own.
    void SeedRelationships()
    {
        Execute(u"DELETE FROM Rules_NounNounRelationships");
        for (int i = 0; i < D::Rows; ++i)
            Execute(u"INSERT INTO Rules_NounNounRelationships (\"Relationship Concept\", \"Noun-Noun Relationship\", "
                    u"Example, Comment, CommentFonts) VALUES ('relation" +
                Decimal(i) + u"', '.', 'example " + Decimal(i) + u"', '" + (i == 0 ? u"  kept" : u"") + u"', '')");
    }
    struct Row {
        CString code, comment;
    };
    Row Stored(int i)
    {
        CString relationship, code, example, comment, fonts;
        m_doc->LoadNounNounRelationshipRule(i, relationship, code, example, comment, fonts, CString());
        return {code, comment};
    }
    // The tree's relationships item, as a person double-clicks it.
    D* OpenFromTree()
    {
        CSystemDevelopmentView* view = OpenTree();
        if (!view)
            return nullptr;
        const CString name = m_doc->AlwaysUseSyntacticNames ? u"Noun-Noun Relationships" : u"Thing-Thing Relationships";
        DoubleClick(Child(Tree(), Transfer(), name));
        QApplication::processEvents();
        auto& slot = view->ToolWindow(OpenerWindow::ThingThingRelationships);
        COpenedWindow* window = slot.get();
        return window && window->HasWindow() ? dynamic_cast<D*>(window->Window()) : nullptr;
    }
};

TEST_F(ThingThingTest, SpecificRelationshipsAreWrittenAsThePersonLeavesARowAndOnClose)
{
    SeedRelationships();
    D* dlg = OpenFromTree();
    ASSERT_NE(dlg, nullptr);
    CString caption;
    dlg->GetWindowText(caption);
    EXPECT_EQ(caption, m_doc->AlwaysUseSyntacticNames ? CString(u"Noun-Noun Relationships")
                                                      : CString(u"Thing-Thing Relationships"));
    EXPECT_FALSE(dlg->GetDlgItem(D::IDC_SKIP)->IsWindowVisible());
    CDataGrid* grid = dlg->RelationshipGrid.GetGrid();
    EXPECT_EQ(grid->GetCellValue(3, 0), CString(u"relation3"));
    EXPECT_EQ(grid->GetCellValue(3, 1), CString(u"Unspecified"));
    EXPECT_EQ(grid->GetCellValue(3, 2), CString(u" example 3"));
    EXPECT_EQ(grid->GetColumnChoices(1), (std::vector<CString>{u"Unspecified", u"Possessor"}));

    CTestScript::SetCheck(*dlg, D::IDC_SPECIFIC, true);
    EXPECT_TRUE(dlg->CommentEdit.IsWindowVisible());
    // Row 3: a value and a comment; moving to row 7 writes row 3.
    CGridDriver(dlg->RelationshipGrid).Click(3, 0);
    grid->SetCellValue(3, 1, u"Possessor");
    dlg->OnRelationshipCellChanged(3, 1);
    EXPECT_EQ(Stored(3).code, CString(u"G"));
    dlg->CommentEdit.SetTextEx(u"  of a family", CP_UNICODE, ST_DEFAULT);
    CGridDriver(dlg->RelationshipGrid).Click(7, 0);
    EXPECT_EQ(Stored(3).comment, CString(u"  of a family"));
    CString label;
    dlg->GetDlgItem(D::IDC_COMMENT_LABEL)->GetWindowText(label);
    EXPECT_EQ(label, CString(u"Comment (Row 8)"));
    // A comment without its lead blanks gets them back, before what it holds.
    dlg->CommentEdit.SetTextEx(u"x", CP_UNICODE, ST_DEFAULT);
    CString text;
    dlg->CommentEdit.GetText(text, CP_UNICODE);
    EXPECT_EQ(text, CString(u"  x"));
    // Typed over the whole comment, every letter stays, in order.
    dlg->CommentEdit.SetFocus();
    TypingInBoxes::PressWith(*dlg, Qt::Key_A, Qt::ControlModifier);
    TypingInBoxes::TypeText(*dlg, u"spouse");
    dlg->CommentEdit.GetText(text, CP_UNICODE);
    EXPECT_EQ(text, CString(u"  spouse"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/ontology/relationships.png"));
    // The captions along the top are not cut.
    for (const int id : {D::IDC_GENERIC, D::IDC_SPECIFIC}) {
        auto* radio = qobject_cast<QAbstractButton*>(dlg->GetDlgItem(id)->GetWidget());
        ASSERT_NE(radio, nullptr);
        EXPECT_LE(radio->sizeHint().width(), radio->width()) << radio->text().toStdString();
        EXPECT_LE(radio->geometry().right(), dlg->GetDlgItem(D::IDC_OTHER_RULES)->GetWidget()->geometry().left());
    }
    QWidget* rules = dlg->GetDlgItem(D::IDC_OTHER_RULES)->GetWidget();
    EXPECT_LT(rules->fontMetrics().horizontalAdvance(u"Other Relationship Rules"_qs), rules->width());

    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(View()->ToolWindow(OpenerWindow::ThingThingRelationships) &&
                 View()->ToolWindow(OpenerWindow::ThingThingRelationships)->HasWindow());
    EXPECT_EQ(Stored(0).comment, CString(u"  kept"));
    EXPECT_EQ(Stored(3).code, CString(u"G"));
}

// New projects (copies of Sample.mdb) and the demo have the 14 rows the
// grid writes to; a change to a row the project lacks says so.
TEST_F(ThingThingTest, TheFourteenRowsAreThereAndAChangeWithNowhereToGoSaysSo)
{
    D* dlg = OpenFromTree();
    ASSERT_NE(dlg, nullptr);
    for (const CString& database : {CString(u"Sample"), CString(u"English")}) {
        for (int i = 0; i < D::Rows; ++i) {
            CString named, code, example, comment, fonts;
            m_doc->LoadNounNounRelationshipRule(i, named, code, example, comment, fonts, database);
            EXPECT_FALSE(named.IsEmpty()) << i;
            EXPECT_FALSE(example.IsEmpty()) << i;
            EXPECT_TRUE(code.IsEmpty()) << i;
        }
        CString named, code, example, comment, fonts;
        m_doc->LoadNounNounRelationshipRule(D::Rows, named, code, example, comment, fonts, database);
        EXPECT_TRUE(named.IsEmpty());
    }
    CDataGrid* grid = dlg->RelationshipGrid.GetGrid();
    EXPECT_EQ(grid->GetCellValue(0, 0), CString(u"of"));
    EXPECT_EQ(grid->GetCellValue(13, 2), CString(u" the way toward the sea"));
    CTestScript::SetCheck(*dlg, D::IDC_SPECIFIC, true);
    CGridDriver(dlg->RelationshipGrid).Click(3, 0);
    grid->SetCellValue(3, 1, u"Possessor");
    dlg->OnRelationshipCellChanged(3, 1);
    EXPECT_EQ(Stored(3).code, CString(u"G"));
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // A project whose table lost its rows: leaving the changed row says it
    // was not stored, moving over rows as they were says nothing, and a
    // change says so at once.
    Execute(u"DELETE FROM Rules_NounNounRelationships");
    m_script.AnswerMessageBox(IDOK);
    CGridDriver(dlg->RelationshipGrid).Click(5, 0);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0], CString(u"The relationship and comment of row 4 could not be stored: this "
                                                  u"project's table of specific relationships has no row 4."));
    CGridDriver(dlg->RelationshipGrid).Click(6, 0);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    m_script.AnswerMessageBox(IDOK);
    grid->SetCellValue(6, 1, u"Possessor");
    dlg->OnRelationshipCellChanged(6, 1);
    ASSERT_EQ(m_script.MessageTexts().size(), 2u);
    EXPECT_NE(m_script.MessageTexts()[1].Find(u"row 7 could not be stored"), -1);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
}

// Closing before the specific view was ever shown keeps row 0's comment.
TEST_F(ThingThingTest, ACloseBeforeTheSpecificViewKeepsRowZerosCommentAndSkipIsHeard)
{
    SeedRelationships();
    Open();
    m_script.OnDialogOnce<D>([](D& dlg) {
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_SKIP)->IsWindowVisible());
        CTestScript::Click(dlg, D::IDC_SKIP);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.mode = 1;
    in.token = -1;
    in.book = 8;
    in.chapter = 1;
    in.verse = 1;
    in.sourceTextType = 4;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::ThingThingRelationships, in, out, nullptr), D::SkipAnswer);
    EXPECT_EQ(Stored(0).comment, CString(u"  kept"));
}

// The generic genitive: a possessum's relationship goes into the
// possessor's list, one item per pair.
TEST_F(ThingThingTest, APossessumsRelationshipIsKeptOncePerPair)
{
    Open();
    int famine = -1;
    for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i)
        if (m_doc->SourceConceptNames[1][i] == u"famine")
            famine = i;
    ASSERT_GE(famine, 0);
    // Two possessums of "famine" (a noun of Ruth 1:1); one of them is no
    // noun. (With the English
    // source the ontology's list and the project's choices are one column
    // of the noun mappings, so the choice is made on the listed items.)
    m_doc->SetSourceConceptField(1, famine, 15, u"Aland^x|Azzz^x|");
    ASSERT_EQ(m_doc->GetSourceConceptField(1, famine, 15), CString(u"Aland^x|Azzz^x|"));
    m_script.OnDialogOnce<D>([&](D& dlg) {
        CDataGrid* grid = dlg.PossessumGrid.GetGrid();
        ASSERT_EQ(grid->GetRowCount(), 2);
        EXPECT_EQ(grid->GetCellValue(0, 0), CString(u"land - A"));
        EXPECT_EQ(grid->GetCellValue(0, 2), CString(u"famine - A"));
        EXPECT_TRUE(grid->GetCellValue(1, 0).IsEmpty());
        for (const char16_t* name : {u"Possessor", u"Unspecified"}) {
            grid->SetCellValue(0, 1, name);
            dlg.OnPossessumCellChanged(0, 1);
        }
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.conceptIndex = famine;
    in.book = 8;
    in.chapter = 1;
    in.verse = 1;
    in.sourceTextType = 4;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::ThingThingRelationships, in, out, nullptr);
    // The possessor's list written back: one item for the pair, the last code.
    EXPECT_EQ(m_doc->GetThingThingRelationships(famine), CString(u"Aland^.|Azzz^x|"));
}

// The possessor list is drawn by the dialog: the noun's number, its stem in
// the source font and its sense and gloss, on items of the source's height.
TEST_F(ThingThingTest, ThePossessorListShowsTheChosenNounOnItsOwnLine)
{
    Open();
    int famine = -1;
    for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i)
        if (m_doc->SourceConceptNames[1][i] == u"famine")
            famine = i;
    ASSERT_GE(famine, 0);
    m_script.OnDialogOnce<D>([&](D& dlg) {
        EXPECT_TRUE(dlg.PossessorList.GetStyle() & CBS_OWNERDRAWFIXED);
        EXPECT_EQ(dlg.PossessorList.GetItemHeight(-1), 20);
        EXPECT_EQ(dlg.PossessorList.GetItemHeight(0), 20);
        EXPECT_TRUE(dlg.ArialFont.GetSafeHandle());
        EXPECT_TRUE(dlg.SourceFont.GetSafeHandle());
        CString chosen;
        dlg.PossessorList.GetLBText(dlg.PossessorList.GetCurSel(), chosen);
        EXPECT_EQ(chosen.Left(chosen.Find(u" - ")), Decimal(famine + 1) + u". famine");
        // The closed field shows the text the dialog drew (dark pixels on white).
        auto* combo = qobject_cast<QComboBox*>(dlg.PossessorList.GetWidget());
        ASSERT_NE(combo, nullptr);
        const QImage field = combo->grab().toImage();
        int dark = 0;
        for (int y = 0; y < field.height(); ++y)
            for (int x = 0; x < field.width() / 2; ++x)
                dark += field.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        EXPECT_GT(dark, 20);
        EXPECT_TRUE(
            CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/ontology/relationships-possessor.png"));
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.conceptIndex = famine;
    in.book = 8;
    in.chapter = 1;
    in.verse = 1;
    in.sourceTextType = 4;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::ThingThingRelationships, in, out, nullptr);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
