/*
 * Checks two things that happen when a word of the lexicon is edited: the dated note added to its
 * comment, and the lexical rule row that stores an irregular form. The note tests compare text and
 * font positions under a fixed clock. The rule tests call SetSuppletiveForm on a database in a
 * temporary folder and read the Rules_Lexical table back after each step. There a rule keeps one
 * row for each entry in three parallel fields, RulesParsing, TableComments and ExtraMorpheme,
 * which must gain and lose rows together. The question for a gloss goes through a replaceable
 * function, so most tests answer it without a dialog.
 */
#include "docshared/Utilities.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "docshared/NewWordGlossDlg.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

TEST(LexiconChangeNote, TheNoteNamesBothStemsAndTheirPlacesInTheFontRuns)
{
    SYSTEMTIME at{};
    at.wYear = 2024;
    at.wMonth = 5;
    at.wDay = 2;
    at.wHour = 15;
    at.wMinute = 15;
    at.wSecond = 42;
    CTestClock clock(at);
    AfxSetClock(&clock);
    // The runs are pairs of start and end, counted from 0, with the end just past the stem. In the
    // first note "go" fills 19 and 20, giving 19,21, and "walk" gives 27,31. An existing comment
    // "ab" moves everything by 2, hence 21,26 for "run V". Old runs stay in front, and a comma is
    // added only where "3,5" lacks it. A "^" in a stem is written as a space.
    const struct {
        LPCTSTR oldStem, newStem, comment, runs;
        LPCTSTR noteComment, noteRuns;
    } cases[] = {
        {u"go", u"walk", u"", u"", u" Stem edited from 'go' to 'walk' on 5/2/2024 at 3:15 PM. ", u"19,21,27,31,"},
        {u"run^V", u"ran", u"ab", u"3,5",
         u"ab Stem edited from 'run V' to 'ran' on 5/2/2024 at 3:15 PM. ", u"3,5,21,26,32,35,"},
        {u"a", u"b", u"", u"7,", u" Stem edited from 'a' to 'b' on 5/2/2024 at 3:15 PM. ", u"7,19,20,26,27,"},
    };
    CUtilities utilities;
    for (const auto& c : cases) {
        CString comment = c.comment, runs = c.runs;
        utilities.FormatLexiconChangeNote(c.oldStem, c.newStem, &comment, &runs, FALSE);
        EXPECT_EQ(comment, c.noteComment);
        EXPECT_EQ(runs, c.noteRuns);
    }
    // The clock is a local object, so it has to be taken out before the test returns, or later
    // tests would read a destroyed one.
    AfxSetClock(nullptr);
}

TEST(LexiconChangeNote, WithTheReferenceOfTheVerseBeingDeveloped)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    CQM1Doc doc;
    doc.CurrentSourceTextType = 4;
    ASSERT_TRUE(doc.SetDevelopmentReference(8, 1, 2, 4));
    CUtilities utilities;
    utilities.m_pDoc = &doc;
    CString comment, runs;
    utilities.FormatLexiconChangeNote(u"go", u"walk", &comment, &runs, TRUE);
    const CString reference = CReferenceUtils::FormatReference(8, 1, 2, 4, &doc);
    // An empty reference would make the next check meaningless. The 7 added there is the length of
    // " for " plus ". ".
    ASSERT_FALSE(reference.IsEmpty());
    EXPECT_EQ(comment.Right(reference.GetLength() + 7), u" for " + reference + u". ");
}

// Sets up category 2 with two form names and three entries whose IDs are "70", "71" and "72".
// Forms are given by number from 1, so 1 is Past, 2 is Participle and 3 does not exist.
class SuppletiveForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        for (LPCTSTR form : {u"Past", u"Participle"})
            AddRow(u"LexicalFormNames", {{u"SyntacticCategory", COleVariant(short(2))}, {u"FormName", COleVariant(form)}});
        CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
        for (CStringArray* list : verbs.Lists())
            list->SetSize(3);
        for (int k = 0; k < 3; ++k)
            verbs.EntryID.SetAt(k, CString(u"7") + CString(static_cast<char16_t>(u'0' + k), 1));
        verbs.Count = 3;
        utilities.m_pDoc = &doc;
        // Notes the text each question starts with and answers from the front of `answers`. With
        // no answer left it returns FALSE, which is a cancel.
        CUtilities::SuppletiveGlossDialog = [this](CQM1Doc*, CString& text) {
            asked.push_back(text);
            if (answers.empty())
                return FALSE;
            text = answers.front();
            answers.erase(answers.begin());
            return TRUE;
        };
    }
    // The function is shared by the whole class and the one set above holds a pointer to this
    // fixture, so it must not outlive the test.
    void TearDown() override { CUtilities::SuppletiveGlossDialog = AskSuppletiveGloss; }

    void AddRow(LPCTSTR table, const std::vector<std::pair<LPCTSTR, COleVariant>>& fields)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->AddNew();
        for (const auto& [field, value] : fields)
            doc.CurrentRecordset->SetFieldValue(field, value);
        doc.CurrentRecordset->Update();
    }
    // A field of every Rules_Lexical row.
    std::vector<CString> Rules(LPCTSTR field)
    {
        std::vector<CString> values;
        // Opens the table anew for each call, so the values are those stored, not those of an
        // earlier recordset. It also moves the document's CurrentRecordset, so a test that edits a
        // row has to go to it again first.
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Rules_Lexical"));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            values.push_back(doc.CurrentRecordset->GetFieldValue(field).ToString());
        return values;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CUtilities utilities;
    std::vector<CString> asked, answers;
};

TEST_F(SuppletiveForms, TheFirstFormOfAGroupMakesItsRuleAndLaterOnesFollowTheLastRow)
{
    // Another kind of rule of the group is left alone.
    AddRow(u"Rules_Lexical", {{u"SyntacticCategory", COleVariant(short(2))},
                              {u"FormName", COleVariant(u"Past")},
                              {u"RuleType", COleVariant(short(0))},
                              {u"RulesParsing", COleVariant(u"suffix")}});
    // Gloss and comment travel as one text with "~!~" between them; in the table the separator is
    // "~$~" and "~!!~" ends a row. Making the group's first rule asks for them even though
    // askGloss is FALSE.
    answers = {u"went~!~irregular"};
    utilities.SetSuppletiveForm(2, 0, 1, u"", u"went", FALSE);
    ASSERT_EQ(Rules(u"RulesName"), (std::vector<CString>{u"", u"  Suppletive Forms"}));
    EXPECT_EQ(asked, std::vector<CString>{u"~!~"});
    EXPECT_EQ(Rules(u"FormName")[1], u"Past");
    EXPECT_EQ(Rules(u"RuleType")[1], u"5");
    EXPECT_EQ(Rules(u"Modification")[1], u"3");
    EXPECT_EQ(Rules(u"BaseForm")[1], u"Current entry");
    EXPECT_EQ(Rules(u"Status")[1], u"1");
    EXPECT_EQ(Rules(u"RulesParsing")[1], u"70>|<1|1|>|<2|200||went|~!!~");
    EXPECT_EQ(Rules(u"ExtraMorpheme")[1], u"70,");
    EXPECT_EQ(Rules(u"TableComments")[1], u"went~$~irregular~!!~");

    // A note after the model row's form stays; without askGloss nothing is asked.
    ASSERT_TRUE(doc.OpenRuleRowAt(u"Rules_Lexical", 1));
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"RulesParsing", COleVariant(u"70>|<1|1|>|<2|200|lbl|went (irregular)|~!!~"));
    doc.CurrentRecordset->Update();
    // Entry 71 gets its row by copying the last one: the label "lbl" and the note "(irregular)"
    // carry over, while the ID and the form are replaced. Its comment row is added empty, so the
    // three fields still have two rows each.
    utilities.SetSuppletiveForm(2, 1, 1, u"", u"ran", FALSE);
    EXPECT_EQ(Rules(u"RulesParsing")[1],
              u"70>|<1|1|>|<2|200|lbl|went (irregular)|~!!~71>|<1|1|>|<2|200|lbl|ran (irregular)|~!!~");
    EXPECT_EQ(Rules(u"ExtraMorpheme")[1], u"70,71,");
    EXPECT_EQ(Rules(u"TableComments")[1], u"went~$~irregular~!!~~$~~!!~");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Rules(u"RulesParsing")[0], u"suffix");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SuppletiveForms, AFormIsChangedInItsOwnCellAndRemovedWithItsRow)
{
    AddRow(u"Rules_Lexical", {{u"SyntacticCategory", COleVariant(short(2))},
                              {u"FormName", COleVariant(u"Participle")},
                              {u"RuleType", COleVariant(short(5))},
                              {u"RulesParsing", COleVariant(u"70>|<1|1|>|<2|200||20 (x)|~!!~71>|<1|1|>|<2|200||ran|~!!~")},
                              {u"TableComments", COleVariant(u"g~$~c~!!~~$~~!!~")},
                              {u"ExtraMorpheme", COleVariant(u"70,71,")}});
    // The old form "20" is not looked for in the numbers of the row.
    answers = {u"gloss~!~comment"};
    // The cell holds "20 (x)" and the old form comes with a "&" in front, yet the cell is found.
    // The "200" before it stays as it is, and so does the note "(x)".
    utilities.SetSuppletiveForm(2, 0, 2, u"&20", u"twenty", TRUE);
    EXPECT_EQ(asked, std::vector<CString>{u"g~!~c"});
    EXPECT_EQ(Rules(u"RulesParsing")[0], u"70>|<1|1|>|<2|200||twenty (x)|~!!~71>|<1|1|>|<2|200||ran|~!!~");
    EXPECT_EQ(Rules(u"TableComments")[0], u"gloss~$~comment~!!~~$~~!!~");

    // Removing the form of an entry that has no row, or of a form the category
    // lacks, changes nothing and adds nothing.
    utilities.SetSuppletiveForm(2, 2, 2, u"", u" ", FALSE);
    utilities.SetSuppletiveForm(2, 2, 1, u"", u" ", FALSE);
    utilities.SetSuppletiveForm(2, 2, 3, u"", u"gone", FALSE);
    ASSERT_EQ(Rules(u"RulesParsing").size(), 1u);
    EXPECT_EQ(Rules(u"ExtraMorpheme")[0], u"70,71,");

    // A single space as the new form means removal. The first row leaves all three fields at once,
    // so what remains of each belongs to entry 71.
    utilities.SetSuppletiveForm(2, 0, 2, u"twenty", u" ", FALSE);
    EXPECT_EQ(Rules(u"RulesParsing")[0], u"71>|<1|1|>|<2|200||ran|~!!~");
    EXPECT_EQ(Rules(u"TableComments")[0], u"~$~~!!~");
    EXPECT_EQ(Rules(u"ExtraMorpheme")[0], u"71,");
    // The last row goes with its rule.
    doc.LoadedRuleType = -1;
    // With entry 71 gone the rule would be empty, so its record is deleted. LoadedRuleType was set
    // to -1 beforehand to show that the call itself puts it to 0.
    utilities.SetSuppletiveForm(2, 1, 2, u"ran", u" ", FALSE);
    EXPECT_TRUE(Rules(u"RulesParsing").empty());
    EXPECT_EQ(doc.LoadedRuleType, 0);
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SuppletiveForms, ByDefaultTheGlossDialogAsksForTheFormsGlossAsASampleSentence)
{
    // Puts back the real function in place of the one from SetUp, so the dialog does open and the
    // script has to answer it.
    CUtilities::SuppletiveGlossDialog = AskSuppletiveGloss;
    AddRow(u"Rules_Lexical", {{u"SyntacticCategory", COleVariant(short(2))},
                              {u"FormName", COleVariant(u"Participle")},
                              {u"RuleType", COleVariant(short(5))},
                              {u"RulesParsing", COleVariant(u"70>|<1|1|>|<2|200||gone|~!!~")},
                              {u"TableComments", COleVariant(u"  left~$~3,4~!!~")},
                              {u"ExtraMorpheme", COleVariant(u"70,")}});
    CString caption, shown;
    script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& dlg) {
        dlg.GetWindowText(caption);
        dlg.GetDlgItemText(IDC_THIRD_TEXT, shown);
        CTestScript::SetText(dlg, IDC_THIRD_TEXT, u"  departed");
        CTestScript::Click(dlg, IDOK);
    });
    utilities.SetSuppletiveForm(2, 0, 2, u"gone", u"went", TRUE);
    EXPECT_EQ(caption, u"Enter a Sample Sentence for this Word");
    EXPECT_EQ(shown, u"  left");
    // The new text replaces the old gloss, and the "3,4" stored after the separator is dropped
    // with it.
    EXPECT_EQ(Rules(u"TableComments")[0], u"  departed~$~~!!~");

    // Cancel keeps the row's comment.
    script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    // Cancelling the dialog stops only the change of the comment; the form itself is still
    // replaced by "goed".
    utilities.SetSuppletiveForm(2, 0, 2, u"went", u"goed", TRUE);
    EXPECT_EQ(Rules(u"RulesParsing")[0], u"70>|<1|1|>|<2|200||goed|~!!~");
    EXPECT_EQ(Rules(u"TableComments")[0], u"  departed~$~~!!~");
}

// The ID before the first ">|<" and the form in its cell are exchanged, and the rest is copied. A
// note in brackets after the form is kept; without one the cell holds just the new form.
TEST(SuppletiveRow, IsBuiltFromAModelRow)
{
    EXPECT_EQ(CUtilities::MakeSuppletiveRow(u"9", u"goed", u"3>|<1|1|>|<2|200|lbl|went (irregular)|"),
              u"9>|<1|1|>|<2|200|lbl|goed (irregular)|");
    EXPECT_EQ(CUtilities::MakeSuppletiveRow(u"9", u"goed", u"3>|<1|1|>|<2|200|lbl|went|"), u"9>|<1|1|>|<2|200|lbl|goed|");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
