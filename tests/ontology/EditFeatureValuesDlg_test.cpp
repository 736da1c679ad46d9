// "Edit Feature Values" as a linguist meets it: the stem features dialog's
// "Edit Features" opens it for the word's category; values and the comment
// with its target-font runs reach Features_Target on a change of feature and
// on OK, and a refused row keeps everything as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "docshared/NewRootFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "ontology/EditFeatureValuesDlg.h"
#include "resources/ResourceIds.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CEditFeatureValuesDlg;

class EditFeatureValuesTest : public DevelopmentViewTest {
protected:
    // "Edit Features" of the stem features dialog of a new noun; `act` gets
    // the live dialog and must end it.
    void EditFeatures(int category, std::function<void(D&)> act)
    {
        bool shown = false;
        m_script.OnDialogOnce<D>([&](D& dlg) {
            shown = true;
            act(dlg);
        });
        CNewRootFeaturesDlg stem;
        stem.Document = m_doc.get();
        stem.Category = category;
        stem.Entry = -1;
        m_script.OnDialogOnce<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& d) {
            QApplication::processEvents();
            CTestScript::Click(d, IDC_STEM_EDIT_FEATURES);
            CTestScript::Click(d, IDCANCEL);
        });
        stem.DoModal();
        EXPECT_TRUE(shown);
    }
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
};

TEST_F(EditFeatureValuesTest, ValuesAndTheCommentAreStoredOnAChangeOfFeatureAndOnOk)
{
    Open();
    m_doc->SaveFeature(1, u"Gender", u"Masculine/M|Feminine/F|Neuter/N|", u"no lead", u"", TRUE);
    EditFeatures(1, [&](D& dlg) {
        EXPECT_EQ(CTestScript::ComboEntries(dlg, D::IDC_FEATURE_LIST),
            (std::vector<CString>{u"Gender", u"Noun Type", u"Plural Form"}));
        // Three values and the empty row.
        EXPECT_EQ(dlg.Grid.GetGrid()->GetRowCount(), 4);
        EXPECT_EQ(Cell(dlg, 1, 0), CString(u"Feminine"));
        CString comment;
        dlg.CommentEdit.GetText(comment, CP_UNICODE);
        EXPECT_EQ(comment, CString(u"  no lead"));
        // Typed over the whole comment, every letter stays, in order.
        CTestScript::Focus(dlg, D::IDC_COMMENT);
        for (const char16_t* typed : {u"of a kind", u"no lead"}) {
            TypingInBoxes::PressWith(dlg, Qt::Key_A, Qt::ControlModifier);
            TypingInBoxes::TypeText(dlg, typed);
            dlg.CommentEdit.GetText(comment, CP_UNICODE);
            EXPECT_EQ(comment, u"  " + CString(typed));
        }
        // A name in the empty row gets a free character of its own.
        EXPECT_TRUE(dlg.Grid.GetGrid()->TakesEntryAt(3, 0));
        Type(dlg, 3, 0, "Common");
        EXPECT_EQ(Cell(dlg, 3, 1), CString(u"C"));
        // "/", "|" and a line break would cut the stored value text.
        for (const char* name : {"Mixed/Other", "Mixed|Other", "Mixed\r\nOther"}) {
            m_script.AnswerMessageBox(IDOK);
            Type(dlg, 1, 0, name);
            EXPECT_TRUE(Cell(dlg, 1, 0).IsEmpty()) << name;
        }
        Type(dlg, 1, 0, "Feminine");
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/ontology/feature-values.png"));
        // A change of feature stores the one shown.
        CTestScript::Select(dlg, D::IDC_FEATURE_LIST, 1);
        EXPECT_EQ(m_doc->LookupFeatureValues(1, u"Gender", TRUE, CString()),
            CString(u"Masculine/M|Feminine/F|Neuter/N|Common/C|"));
        EXPECT_EQ(Cell(dlg, 0, 0), CString(u"Common"));
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{
            u"The character '/' is not permitted in a feature value's name.  Please enter a new Value Name.",
            u"The character '|' is not permitted in a feature value's name.  Please enter a new Value Name.",
            u"A feature value may not contain a line break.  Please specify a different name."}));
    CString comment, fonts;
    m_doc->GetFeatureComment(1, u"Gender", comment, fonts, TRUE);
    EXPECT_EQ(comment, CString(u"  no lead"));
}

TEST_F(EditFeatureValuesTest, ARefusedCharacterKeepsTheDialogAndTheStoredFeature)
{
    Open();
    m_doc->SaveFeature(1, u"Gender", u"Masculine/M|Feminine/F|", u"", u"", TRUE);
    const CString before = m_doc->LookupFeatureValues(1, u"Gender", TRUE, CString());
    // A repeated code would make two values one: warned of as it is typed
    // (the person may be swapping codes), refused on OK.
    EditFeatures(1, [&](D& dlg) {
        m_script.AnswerMessageBox(IDOK);
        Type(dlg, 1, 1, "M");
        EXPECT_EQ(Cell(dlg, 1, 1), CString(u"M"));
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(m_script.Messages().size(), 1u);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(m_doc->LookupFeatureValues(1, u"Gender", TRUE, CString()), before);
    // No character of the alphabet ("-" and "!" mean something else in
    // rules): refused as it is typed, and the cell has its code back.
    for (const char* character : {"-", "!", "FX"}) {
        EditFeatures(1, [&](D& dlg) {
            m_script.ClearMessages();
            m_script.AnswerMessageBox(IDOK);
            Type(dlg, 1, 1, character);
            ASSERT_EQ(m_script.MessageTexts().size(), 1u) << character;
            EXPECT_EQ(m_script.MessageTexts()[0], u"The character '" + CString::FromUtf8(character) +
                                                       u"' in row 2 is not a valid character.  Please use only the "
                                                       u"upper and lower case alphabetic characters and the numerals.");
            EXPECT_EQ(Cell(dlg, 1, 1), CString(u"F")) << character;
            CTestScript::Click(dlg, IDOK);
        });
        EXPECT_EQ(m_doc->LookupFeatureValues(1, u"Gender", TRUE, CString()), before) << character;
    }
}

TEST_F(EditFeatureValuesTest, TargetFontRunsSurviveASaveAndTheNextShowing)
{
    Open();
    m_doc->SaveFeature(1, u"Gender", u"Masculine/M|", u"  abcdefgh", u"3,7", TRUE);
    EditFeatures(1, [&](D& dlg) {
        dlg.TargetFontName = u"DejaVu Serif";
        // The first paint applies the stored runs.
        QApplication::processEvents();
        dlg.ApplyCommentFontRuns();
        dlg.CommentFonts = FontRuns(u"3,7");
        dlg.ApplyCommentFontRuns();
        EXPECT_EQ(dlg.GetCommentFontRuns().Text(), CString(u"3,7"));
        CTestScript::Click(dlg, IDOK);
    });
    CString comment, fonts;
    m_doc->GetFeatureComment(1, u"Gender", comment, fonts, TRUE);
    EXPECT_EQ(comment, CString(u"  abcdefgh"));
    EXPECT_EQ(fonts, CString(u"3,7"));
}

// A category left with no target features: the one empty row takes no
// typing, since no feature would hold what was typed.
TEST_F(EditFeatureValuesTest, ACategoryWithoutFeaturesTakesNoTyping)
{
    Open();
    constexpr int Adjectives = 3;
    while (m_doc->GetFeatureCount(Adjectives, TRUE, CString()) > 0)
        m_doc->DeleteTargetFeature(Adjectives, m_doc->GetFeatureName(Adjectives, 1, TRUE, CString()));
    EditFeatures(Adjectives, [&](D& dlg) {
        CDataGrid& grid = *dlg.Grid.GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 1);
        EXPECT_FALSE(grid.TakesEntryAt(0, 0));
        EXPECT_FALSE(grid.TakesEntryAt(0, 1));
        CGridDriver(dlg.Grid).Click(0, 0);
        grid.BeginEdit();
        EXPECT_EQ(DataGridEditor(grid), nullptr);
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(m_doc->GetFeatureCount(Adjectives, TRUE, CString()), 0);
}

// Help on the dialog names its own template; opening it leaves the help
// topic of the window it was opened from.
TEST_F(EditFeatureValuesTest, HelpAnswersWithTheTemplateContext)
{
    Open();
    m_doc->CurrentHelpTopic = 15;
    EditFeatures(1, [&](D& dlg) {
        EXPECT_EQ(dlg.SendMessage(WM_HELPHITTEST, 0, 0), 0x2008A);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(m_doc->CurrentHelpTopic, 15);
}

// Category 0: the phonetic features, their comment in PhoneticFeatures.
TEST_F(EditFeatureValuesTest, TheSecondModeEditsThePhoneticFeatures)
{
    Open();
    m_doc->SavePhoneticFeature(u"Voicing", u"Voiced/V|Voiceless/U|", u"  sound", u"");
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 0;
    OpenerResults out;
    m_script.OnDialogOnce<D>([&](D& dlg) {
        const std::vector<CString> names = CTestScript::ComboEntries(dlg, D::IDC_FEATURE_LIST);
        ASSERT_FALSE(names.empty());
        const auto voicing = std::find(names.begin(), names.end(), CString(u"Voicing"));
        ASSERT_NE(voicing, names.end());
        if (voicing != names.begin())
            CTestScript::Select(dlg, D::IDC_FEATURE_LIST, static_cast<int>(voicing - names.begin()));
        EXPECT_EQ(Cell(dlg, 1, 0), CString(u"Voiceless"));
        Type(dlg, 2, 0, "Aspirated");
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::EditFeatureValues, in, out, nullptr), IDOK);
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(m_doc->GetPhoneticFeatureValues(u"Voicing"), CString(u"Voiced/V|Voiceless/U|Aspirated/A|"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
