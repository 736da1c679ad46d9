// "New Feature Values" as its openers show it, through the opener table, on
// the demo project: a new target feature is added at OK with its values,
// every word of the category getting its first value; refusals keep the
// dialog open; and Cancel leaves nothing of the feature behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <array>
#include <cstdlib>
#include <functional>

#include "document/QM1Doc.h"
#include "editors/RuleDialogs/FeatureValuesDlg.h"
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/TypingInBoxes.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CFeatureValuesDlg;
constexpr int Verbs = 2;
const CString TooFew = u"Please enter at least two feature values for this feature.";

class FeatureValuesTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        ASSERT_TRUE(m_doc->SetTargetFontName(u"Doulos SIL", FALSE));
        const CTargetLexicon::Category* verbs = m_doc->TargetLexicon.Get(Verbs);
        for (int i = 0; i < verbs->Count; ++i)
            m_verbFeatures.push_back(verbs->Features.GetAt(i));
        ASSERT_FALSE(m_verbFeatures.empty());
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

    // Runs the dialog for the new verb feature as an opener does.
    INT_PTR Run(std::function<void(D&)> person)
    {
        m_script.OnDialogOnce<D>([person](D& dlg) { person(dlg); });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = Verbs;
        in.text = u"Aspect";
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::FeatureValues, in, out, nullptr);
    }
    // Two values given and OK, which the project refuses: the dialog stays
    // until Cancel.
    INT_PTR RunRefused()
    {
        return Run([](D& dlg) {
            Type(dlg, 0, 0, "Perfective");
            Type(dlg, 1, 0, "Imperfective");
            CTestScript::Click(dlg, IDOK);
            EXPECT_FALSE(dlg.IsEnded());
            CTestScript::Click(dlg, IDCANCEL);
        });
    }
    CString Stored() { return m_doc->LookupFeatureValues(Verbs, u"Aspect", TRUE, CString()); }
    BOOL FeatureExists()
    {
        const int count = m_doc->GetFeatureCount(Verbs, TRUE, CString());
        for (int n = 1; n <= count; ++n)
            if (m_doc->GetFeatureName(Verbs, n, TRUE, CString()) == u"Aspect")
                return TRUE;
        return FALSE;
    }

    std::vector<CString> m_verbFeatures;
};

TEST_F(FeatureValuesTest, ValuesAreStoredAndEveryVerbGetsTheFirstOne)
{
    const INT_PTR answer = Run([](D& dlg) {
        CString name;
        dlg.GetDlgItemText(IDC_FV_FEATURE_NAME, name);
        EXPECT_EQ(name, u"Aspect");
        EXPECT_EQ(dlg.SendMessage(WM_HELPHITTEST, 0, 0), 0x20088);
        // Each name offers a free character of its own.
        Type(dlg, 0, 0, "Masculine");
        EXPECT_EQ(Cell(dlg, 0, 1), u"M");
        Type(dlg, 1, 0, "Male");
        EXPECT_EQ(Cell(dlg, 1, 1), u"m");
        Type(dlg, 2, 0, "Mixed");
        EXPECT_EQ(Cell(dlg, 2, 1), u"i");
        // A row left empty between values loses nothing below it.
        Type(dlg, 4, 0, "Neuter");
        EXPECT_EQ(Cell(dlg, 4, 1), u"N");
        // The comment keeps its two leading blanks, put back when typed over.
        CString comment;
        dlg.GetDlgItemText(IDC_FV_COMMENT, comment);
        EXPECT_EQ(comment, u"  ");
        CTestScript::SetText(dlg, IDC_FV_COMMENT, u"Grammatical gender");
        dlg.GetDlgItemText(IDC_FV_COMMENT, comment);
        EXPECT_EQ(comment, u"  Grammatical gender");
        // Alt types on in the target font, on pink, until Alt again.
        CTestScript::Focus(dlg, IDC_FV_COMMENT);
        dlg.CommentBox.SetSel(-1, -1);
        CTestScript::PressKey(dlg, VK_MENU);
        EXPECT_EQ(dlg.TargetFontTyping, 1);
        TypingInBoxes::Type(dlg, "xy");
        CTestScript::PressKey(dlg, VK_MENU);
        EXPECT_EQ(dlg.TargetFontTyping, 0);
        TypingInBoxes::Type(dlg, "z");
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/editors/feature-values.png"));
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_EQ(Stored(), u"Masculine/M|Male/m|Mixed/i|Neuter/N|");
    CString comment, fonts;
    m_doc->GetFeatureComment(Verbs, u"Aspect", comment, fonts, TRUE);
    EXPECT_EQ(comment, u"  Grammatical genderxyz");
    EXPECT_EQ(fonts, u"21,22");
    const CTargetLexicon::Category* verbs = m_doc->TargetLexicon.Get(Verbs);
    for (int i = 0; i < verbs->Count; ++i)
        EXPECT_EQ(verbs->Features.GetAt(i), m_verbFeatures[static_cast<std::size_t>(i)] + u"M") << i;
}

// The comment typed over whole (Ctrl+A, Shift+Home, a paste) keeps what was
// typed behind its two blanks, in order, drawn at the box's size; each way
// on a feature of its own, as the opener table opens the dialog for it.
TEST_F(FeatureValuesTest, WhatIsTypedOverTheWholeCommentIsKeptAndDrawn)
{
    using TypingInBoxes::PressWith;
    struct Case {
        const char16_t* feature;
        std::function<void(D&)> replace;
        const char16_t* typed;
    };
    const Case cases[] = {
        {u"Aspect", [](D& d) { PressWith(d, Qt::Key_A, Qt::ControlModifier); }, u"Grammatical gender"},
        {u"Mood", [](D& d) { PressWith(d, Qt::Key_Home, Qt::ShiftModifier); }, u"Grammatical gender"},
        {u"Voice",
            [](D& d) {
                QApplication::clipboard()->setText(QStringLiteral("Grammatical gender"));
                PressWith(d, Qt::Key_A, Qt::ControlModifier);
                PressWith(d, Qt::Key_V, Qt::ControlModifier);
            },
            u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.feature).ToUtf8());
        QRect ink;
        m_script.OnDialogOnce<D>([&](D& dlg) {
            Type(dlg, 0, 0, "Masculine");
            Type(dlg, 1, 0, "Male");
            CTestScript::Focus(dlg, IDC_FV_COMMENT);
            TypingInBoxes::TypeText(dlg, u"old");
            c.replace(dlg);
            TypingInBoxes::TypeText(dlg, c.typed);
            const QImage drawn = dlg.CommentBox.GetWidget()->grab().toImage();
            ink = zarn_test::InkBounds(drawn, drawn.rect().adjusted(3, 3, -3, -3));
            CTestScript::Click(dlg, IDOK);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = Verbs;
        in.text = c.feature;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::FeatureValues, in, out, nullptr), IDOK);
        EXPECT_TRUE(m_script.Messages().empty());
        CString comment, fonts;
        m_doc->GetFeatureComment(Verbs, c.feature, comment, fonts, TRUE);
        EXPECT_EQ(comment, u"  Grammatical gender");
        // Arial at 10 points: as tall as a capital and a descender, as wide
        // as the words.
        EXPECT_GE(ink.height(), 11);
        EXPECT_GE(ink.width(), 4 * 18);
    }
}

TEST_F(FeatureValuesTest, EachRefusalSaysWhyAndCancelLeavesNoHalfMadeFeature)
{
    struct Case {
        const char* name;
        std::vector<std::array<const char*, 3>> typed;  // row, column, text
        CString message;
    };
    const Case cases[] = {
        {"one value", {{"0", "0", "Singular"}}, TooFew},
        {"two characters",
            {{"0", "0", "Singular"}, {"1", "0", "Plural"}, {"1", "1", "aA"}},
            u"The character 'aA' in row 2 is not a valid character.  Please use only the upper and lower case "
            u"alphabetic characters and the numerals."},
        {"a character twice",
            {{"0", "0", "Singular"}, {"1", "0", "Plural"}, {"1", "1", "S"}},
            u"The character 'S' has been used for a second time in row 2.  Please correct this situation."},
        {"a name emptied",
            {{"0", "0", "Singular"}, {"1", "0", "Plural"}, {"1", "0", ""}},
            u"Please enter a Value Name for row 2."},
        {"a character emptied",
            {{"0", "0", "Singular"}, {"1", "0", "Plural"}, {"2", "0", "Dual"}, {"2", "1", ""}},
            u"Please enter a Character for row 3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        const INT_PTR answer = Run([&c](D& dlg) {
            for (const auto& [row, column, text] : c.typed)
                Type(dlg, std::atoi(row), std::atoi(column), text);
            CTestScript::Click(dlg, IDOK);
            EXPECT_FALSE(dlg.IsEnded());
            CTestScript::Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(answer, IDCANCEL);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message});
        EXPECT_TRUE(Stored().IsEmpty());
        EXPECT_FALSE(FeatureExists());
    }
}

// A verb whose row refuses the new code undoes the values and every
// verb's code: the words keep their codes in the table and in memory, and
// the dialog stays open.
TEST_F(FeatureValuesTest, AVerbThatRefusesTheCodeLeavesEveryVerbAndTheValuesAsTheyWere)
{
    ASSERT_GE(m_verbFeatures.size(), 3u);
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    m_doc->CurrentDatabase->Connection().Execute(
        u"CREATE TRIGGER refuse_third_verb BEFORE UPDATE ON Verbs WHEN OLD.ID = "
        u"(SELECT ID FROM Verbs ORDER BY ID LIMIT 1 OFFSET 2) BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(RunRefused(), IDCANCEL);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    CTargetLexicon::Category* verbs = m_doc->TargetLexicon.Get(Verbs);
    for (int i = 0; i < verbs->Count; ++i)
        EXPECT_EQ(verbs->Features.GetAt(i), m_verbFeatures[static_cast<std::size_t>(i)]) << i;
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_TRUE(Stored().IsEmpty());
    verbs->Count = m_doc->LoadTargetCategory(Verbs);
    for (int i = 0; i < verbs->Count; ++i)
        EXPECT_EQ(verbs->Features.GetAt(i), m_verbFeatures[static_cast<std::size_t>(i)]) << i;
}

// The verbs' features with their values, and the verbs' spellout rules, as
// stored.
std::string VerbFeaturesAndRules(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT quote(FeatureName) || quote(FeatureValues) FROM Features_Target "
                                        "WHERE SyntacticCategory = 2 ORDER BY ID") +
           killed_child::Query(project, "SELECT quote(RulesParsing) FROM Rules_Spellout WHERE SyntacticCategory = 2 "
                                        "ORDER BY ID");
}

// When the verbs' table cannot be opened, no verb takes the code, in the
// table or in memory, so neither the feature nor its values are stored and
// the dialog stays.
TEST_F(FeatureValuesTest, AVerbTableThatCannotBeOpenedTakesNoCodeAndNothingIsStored)
{
    const std::string before = VerbFeaturesAndRules(m_folder.Path().ToUtf8());
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    m_doc->CurrentDatabase->Connection().Execute(u"ALTER TABLE Verbs RENAME TO VerbsAway");
    m_doc->CurrentDatabase->Connection().SchemaChanged();
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(RunRefused(), IDCANCEL);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Verbs'."});
    const CTargetLexicon::Category* verbs = m_doc->TargetLexicon.Get(Verbs);
    for (int i = 0; i < verbs->Count; ++i)
        EXPECT_EQ(verbs->Features.GetAt(i), m_verbFeatures[static_cast<std::size_t>(i)]) << i;
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(VerbFeaturesAndRules(m_folder.Path().ToUtf8()), before);
}

constexpr const char* ValuesKillAt = "ZARN_TEST_FEATURE_VALUES_KILL_AT";
constexpr const char* ValuesReport = "ZARN_TEST_FEATURE_VALUES_REPORT";

// The new feature with its values, the rules rewritten for it and every
// verb's codes, as stored.
std::string ValuesAndVerbCodes(const std::string& folder)
{
    return VerbFeaturesAndRules(folder) +
           killed_child::Query(folder + "/English.mdb", "SELECT quote(Features) FROM Verbs ORDER BY ID");
}

// The child's half (the parent's below): two values given and OK, watched
// at every change.
TEST_F(FeatureValuesTest, KilledChild)
{
    if (!std::getenv(ValuesKillAt))
        GTEST_SKIP() << "run by the test below";
    killed_child::RunWatchedEverywhere(ValuesKillAt, ValuesReport, m_folder.Path().ToUtf8(), &ValuesAndVerbCodes, [&] {
        EXPECT_EQ(Run([](D& dlg) {
            Type(dlg, 0, 0, "Perfective");
            Type(dlg, 1, 0, "Imperfective");
            CTestScript::Click(dlg, IDOK);
        }),
            IDOK);
    });
}

// A kill before any write or commit leaves no feature, the old rules and
// every verb's old codes, or the feature with its values, the rules
// rewritten and every verb's new code.
TEST(FeatureValuesKill, AKillLeavesNoFeatureOrTheFeatureWithItsValuesRulesAndCodes)
{
    if (std::getenv(ValuesKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "FeatureValuesTest.KilledChild", ValuesKillAt, ValuesReport, 1000, &ValuesAndVerbCodes);
    EXPECT_EQ(whole.before.find("'Aspect'"), std::string::npos) << whole.before;
    EXPECT_NE(whole.after.find("'Aspect''Perfective/P|Imperfective/I|'"), std::string::npos) << whole.after;
    EXPECT_NE(whole.after.find("'r,,,,,,,,,,,,,,,,,I,,S,^^'"), std::string::npos) << whole.after;
}

TEST_F(FeatureValuesTest, SeparatorsInAValueNameAreRefusedAtOnce)
{
    for (const char* name : {"a/b", "a|b"}) {
        SCOPED_TRACE(name);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        Run([name](D& dlg) {
            Type(dlg, 0, 0, name);
            EXPECT_EQ(Cell(dlg, 0, 0), CString());
            CTestScript::Click(dlg, IDCANCEL);
        });
        const CString c = CString::FromUtf8(std::string(1, name[1]));
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"The character '" + c +
                                               u"' is not permitted in a feature value's name.  Please enter a new "
                                               u"Value Name."});
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
