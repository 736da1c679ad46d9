// The Word tables of theta-grid adjustments imported into the project's
// theta-grid rules: the relations and adpositions of noun phrase arguments,
// and the object-complement clauses of annotated example sentences.
#include <gtest/gtest.h>

#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "tests/app/WordTablesFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString Line = u"\r\n";
// A noun phrase runs from "(~|n-" to ")~|^". The A and P after "n-," are the roles that a table
// row names in brackets, as in "[A the man X]".
const CString GoInput = u"(~|n-,A,^~|~|" + Line + u".~|N-^~|" + Line + u")~|^~|" + Line + u"Ago~|V-^~|" + Line +
                        u"(~|n-,P,^~|~|" + Line + u".~|N-^~|" + Line + u")~|^~|" + Line;
// The noun phrase of this adjective has no role letter, so a row for it can be matched without an
// example in cell 3.
const CString GoodInput = u"Agood~|A-^~|" + Line + u"(~|n-,^~|~|" + Line + u".~|N-^~|" + Line;
// Here the argument is a clause, opened by "[~|c-P", with an agent and a verb of its own inside.
// An import can change the clause, the agent and the verb separately.
const CString JudgeInput = u"Ajudge~|V-^~|" + Line + u"[~|c-P,^~|~|" + Line + u"(~|n-,A,^~|~|" + Line + u".~|N-^~|" +
                           Line + u")~|^~|" + Line + u".~|V-^~|" + Line + u"]~|^~|" + Line;
const CString OldInput = u"Aold~|A-^~|" + Line + u"[~|c-p,^~|~|" + Line + u"(~|n-,A,^~|~|" + Line + u".~|N-^~|" +
                         Line + u".~|V-^~|" + Line;

// Seeds four theta-grid rules with known inputs and the placeholder output "old output". An import
// finds the rule by the concept in a row's first cell and writes its output, so a rule still
// showing the placeholder was not touched.
class ImportThetaGridTables : public WordTablesFixture {
protected:
    void SetUp() override
    {
        WordTablesFixture::SetUp();
        // The group must carry the same name as the rules below, because a rule is read through
        // its group's exact name.
        AddRow(u"Testlang", u"Rules_Groups",
               {{u"RuleType", COleVariant(short(12))}, {u"SyntacticCategory", COleVariant(short(1))},
                {u"GroupName", COleVariant(u"Theta Grids")}});
        // The order of this list fixes the row numbers used with Output: 0 go, 1 good, 2 judge, 3
        // old. Status off and References "1,1,1" are starting values that a successful import is
        // expected to change.
        for (auto [category, name, input] : {std::tuple{2, u"  go", GoInput}, std::tuple{3, u"  good", GoodInput},
                                             std::tuple{2, u"  judge", JudgeInput}, std::tuple{3, u"  old", OldInput}})
            AddRow(u"Testlang", u"Rules_ThetaGridAdjustments",
                   {{u"SyntacticCategory", COleVariant(short(category))}, {u"GroupName", COleVariant(u"Theta Grids")},
                    {u"RulesName", COleVariant(name)}, {u"InputStructures", COleVariant(input)},
                    {u"OutputStructures", COleVariant(u"old output")}, {u"Status", COleVariant(short(0), VT_BOOL)},
                    {u"References", COleVariant(u"1,1,1")}});
        // The relation letters that the tables give to noun phrases go into this feature's slot,
        // so it has to exist under this name before an import.
        ASSERT_TRUE(doc.RenameFeature(101, u"Phrase 5", u"Grammatical Relation", FALSE));
        doc.SetFeatureValues(101, u"Grammatical Relation", u"Subject/S|Object/O|", FALSE);
        // "with" is put into the lexicon so that a row can use it without a dialog coming up.
        ASSERT_GE(doc.AddTargetEntryWithFields(5, u"with", u"with", CString(), CString(), CString()), 0);
        withId = IdOf(u"with");
        ASSERT_FALSE(withId.IsEmpty());
    }
    // Finds an adposition's ID by its stem, so the expected texts need no fixed numbers. The tests
    // call it after the import when the import itself adds the word.
    CString IdOf(const CString& stem)
    {
        const CTargetLexicon::Category& adpositions = *doc.TargetLexicon.Get(5);
        // A root may be the bare stem or the stem followed by '|' and more. The second comparison
        // is for the bare one, where Find gives -1 and Left cannot cut out the stem.
        for (int i = 0; i < adpositions.Count; ++i)
            if (adpositions.Roots[i].Left(adpositions.Roots[i].Find(u'|')) == stem || adpositions.Roots[i] == stem)
                return adpositions.EntryID[i];
        return u"<none>";
    }
    // The index is the row's position in the table, so a rule that a test adds after set-up is
    // number 4.
    CString Output(int rule) { return Column(u"Rules_ThetaGridAdjustments", u"OutputStructures")[rule]; }

    CString withId;
};

TEST_F(ImportThetaGridTables, VerbArgumentsGetTheirRelationsAndAdpositionsAndTheRuleTheRowsExamples)
{
    // "ke" is not in the lexicon: the person agrees to add it.
    std::vector<int> modes;
    // The mode is recorded here and checked after the import. That check also proves the dialog
    // opened, since the vector would otherwise be empty.
    script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& d) {
        modes.push_back(d.Mode);
        EXPECT_EQ(d.Text, u"ke");
        CTestScript::Click(d, IDOK);
    });
    script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& d) { CTestScript::Click(d, IDOK); });
    const char* name = "Theta Grid Adjustment Rules - Verbs with Noun Phrase Arguments";
    // The capital at the end of a bracket ties cell 3 to cell 4. X is the agent, so "[sX]" gives
    // it relation s. Y is the role P phrase, so "[kke Y]" gives it relation k and the adposition
    // "ke". No phrase is marked Z, so "[.with Z]" has no effect. The "(travel)" after "go-A" does
    // not keep the concept from being found.
    const auto tables = Tables({{{name},
                                 {"go-A (travel)", "He went to town.", "Ia pergi ke kota.",
                                  "[A the man X] went [P to the town Y].", "[sX] [kke Y] [.with Z]"},
                                 {"judge-A", "filled", "filled", "[A X]"}},
                                {{"Theta Grid Adjustment Rules - Adjectives with NP Arguments"}, {"good-A", "", "", "", "[with X]"}}});
    EXPECT_EQ(view.ImportThetaGridTable(u"|" + CString::FromUtf8(name) + u"|", tables), u"|");
    EXPECT_EQ(modes, std::vector<int>{50});
    // The agent gets its relation letter and no more, because its marking names no adposition. The
    // other phrase also gets an Insert line directly after its opening, with the ID "ke" received
    // during this import.
    EXPECT_EQ(Output(0), u"(~|n-,A,,,,,,,,,,,s,^~|-1~|0,^~|~|" + Line + u".~|N-^~|" + Line + u")~|^~|" + Line +
                             u"Ago~|V-^~|" + Line + u"(~|n-,P,,,,,,,,,,,k,^~|-1~|0,^~|~|" + Line +
                             u"Insert~|P-^~|" + IdOf(u"ke") + u"~|1" + Line + u".~|N-^~|" + Line + u")~|^~|" + Line);
    // The two example sentences are joined by two spaces to make the rule's comment.
    EXPECT_EQ(Column(u"Rules_ThetaGridAdjustments", u"Comment")[0], u"He went to town.  Ia pergi ke kota.");
    EXPECT_EQ(Column(u"Rules_ThetaGridAdjustments", u"CommentFonts")[0], u"18,37");
    // A rule that was written is switched on, and its old references are cleared.
    EXPECT_EQ(Column(u"Rules_ThetaGridAdjustments", u"Status")[0], u"on");
    EXPECT_EQ(Column(u"Rules_ThetaGridAdjustments", u"References")[0], u"");
    // The row with an empty cell 4 and the table not ticked change nothing.
    EXPECT_EQ(Output(1), u"old output");
    EXPECT_EQ(Output(2), u"old output");
}

TEST_F(ImportThetaGridTables, AdjectiveArgumentsAndImportingAgainLeavesOneMarking)
{
    const char* name = "Theta Grid Adjustment Rules - Adjectives with NP Arguments";
    const auto tables = Tables({{{name}, {"good-A", "kind to her", "baik", "", "[with X]"}, {"old-A", "", "", "", "X"}}});
    // The second run meets a rule that already has its output. There must still be one Insert line
    // and not two.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(view.ImportThetaGridTable(u"|" + CString::FromUtf8(name) + u"|", tables), u"|");
    // The text after "n-," is unchanged, because "[with X]" names an adposition but no relation.
    EXPECT_EQ(Output(1), u"Agood~|A-^~|" + Line + u"(~|n-,^~|~|" + Line + u"Insert~|P-^~|" + withId + u"~|1" + Line +
                             u".~|N-^~|" + Line);
    // A marking without brackets leaves the rule as it was.
    EXPECT_EQ(Output(3), u"old output");
    // The rule that was passed over also stays switched off.
    EXPECT_EQ(Column(u"Rules_ThetaGridAdjustments", u"Status")[3], u"off");
}

// The listing finds the rule of a group written in other letter case, which
// the rule store cannot read by its exact name: nothing is saved, where
// saving the unread rule would add a row of its own.
TEST_F(ImportThetaGridTables, ARuleFoundButNotReadIsNeverSaved)
{
    ASSERT_TRUE(doc.OpenDatabase(u"Testlang"));
    // The rule name starts with two spaces, and the condition has to repeat them to hit the row.
    doc.CurrentDatabase->Connection().Execute(
        u"UPDATE Rules_ThetaGridAdjustments SET GroupName = 'theta grids' WHERE RulesName = '  old'");
    const char* name = "Theta Grid Adjustment Rules - Adjectives with NP Arguments";
    EXPECT_EQ(view.ImportThetaGridTable(u"|" + CString::FromUtf8(name) + u"|",
                                        Tables({{{name}, {"old-A", "", "", "", "[with X]"}}})),
              u"|");
    // A fifth name here would be the extra row left by saving a rule that was not read.
    EXPECT_EQ(Column(u"Rules_ThetaGridAdjustments", u"RulesName"),
              (std::vector<CString>{u"  go", u"  good", u"  judge", u"  old"}));
    EXPECT_EQ(Output(3), u"old output");
}

// A sense letter the root does not have names the concept as missing; it
// never reaches the rule of the concept that stands next in the lexicon.
TEST_F(ImportThetaGridTables, ASenseTheRootLacksTouchesNoOtherConceptsRule)
{
    // This rule belongs to the verb that follows "go" in the lexicon. As the fifth row it is read
    // with Output(4).
    AddRow(u"Testlang", u"Rules_ThetaGridAdjustments",
           {{u"SyntacticCategory", COleVariant(short(2))}, {u"GroupName", COleVariant(u"Theta Grids")},
            {u"RulesName", COleVariant(u"  happen")}, {u"InputStructures", COleVariant(u"Ahappen~|V-^~|" + Line)},
            {u"OutputStructures", COleVariant(u"old output")}});
    const char* name = "Theta Grid Adjustment Rules - Verbs with Noun Phrase Arguments";
    // "go" has one sense: "go-B" would be "happen"; "happen-@" would be "go".
    for (const char* conceptName : {"go-B", "happen-@"}) {
        SCOPED_TRACE(conceptName);
        // Both passes share one script, so the messages of the first are dropped before the second
        // is compared.
        script.ClearMessages();
        const CString missing = u"Couldn't find " + CString::FromUtf8(conceptName) + u" in the verb array.";
        // Counted from 'A', the letter 'B' is 1 and '@' is -1. One name would therefore step past
        // the root's senses and the other in front of them, and both must end in this message.
        script.AnswerMessageBox(missing, IDOK);
        EXPECT_EQ(view.ImportThetaGridTable(u"|" + CString::FromUtf8(name) + u"|",
                                            Tables({{{name}, {conceptName, "a", "b", "[A X]", "[sX]"}}})),
                  u"|");
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{missing});
        // Both rules are checked in both passes, so neither the named verb nor its neighbour may
        // change.
        EXPECT_EQ(Output(0), u"old output");
        EXPECT_EQ(Output(4), u"old output");
    }
}

TEST_F(ImportThetaGridTables, ObjectComplementsMarkTheClauseAndARefusedSentenceChangesNothing)
{
    const LPCTSTR noColon = u"For the event 'judge-A', the form of the verb isn't specified.  Please correct this "
                            u"situation.";
    script.AnswerMessageBox(noColon, IDOK);
    // "dengan" is in the lexicon beforehand, so the import can insert it without asking for a new
    // word.
    ASSERT_GE(doc.AddTargetEntryWithFields(5, u"dengan", CString(), CString(), CString(), CString()), 0);
    const char* verbs = "Theta Grid Adjustment Rules - Verbs with Object Complements";
    const char* adjectives = "Theta Grid Adjustment Rules - Adjectives with Same Subject Object Complements";
    // The last cell holds the sentence, then a colon and the verb form. Inside "[OC ...]" the word
    // in parentheses is the complementizer, and "[S X dengan]" gives the subject its relation S
    // and its adposition. The second table has no colon and is refused.
    const auto tables =
        Tables({{{verbs}, {"judge-A", "a", "b", "", "Dia pikir [OC (bahwa) [S X dengan] pergi].: stem"}},
                {{verbs}, {"judge-A", "c", "d", "", "Dia pikir [OC [S X] pergi]."}},
                {{adjectives}, {"old-A", "e", "f", "", "Dia [OC (untuk) pergi].: fully inflected"}}});
    // Two tables carry the verbs title, so it is ticked twice. Both occurrences leave the list,
    // including the one whose row is refused.
    const CString ticked = u"|" + CString::FromUtf8(verbs) + u"|" + CString::FromUtf8(adjectives) + u"|";
    EXPECT_EQ(view.ImportThetaGridTable(ticked + CString::FromUtf8(verbs) + u"|", tables), u"|");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{noColon});

    // The complementizer opens the clause; the agent inside it gets its
    // relation and its adposition; "stem" leaves the verb as it was.
    EXPECT_EQ(Output(2).Left(Output(2).Find(u"(~|n-,A")),
              u"Ajudge~|V-^~|" + Line + u"[~|c-P,^~|~|" + Line + u"Insert~|&Complementizer^~|bahwa~|1" + Line);
    EXPECT_NE(Output(2).Find(u"(~|n-,A,,,,,,,,,,,S,^~|-1~|0" + Line + u"Insert~|P-^~|" + IdOf(u"dengan") + u"~|1" + Line +
                             u".~|N-^~|"),
              -1);
    // The refused row would have brought "c  d", so the comment still comes from the first table.
    EXPECT_EQ(Column(u"Rules_ThetaGridAdjustments", u"Comment")[2], u"a  b");
    // The adjective's same-subject complement gets a PRO subject noun.
    EXPECT_EQ(Output(3), u"Aold~|A-^~|" + Line + u"[~|c-p,^~|~|" + Line + u"Insert~|&Complementizer^~|untuk~|1" +
                             Line + u"(~|n-,A,^~|~|" + Line + u".~|N-,,,,,,-,,,,,,,,,,,,,,,^~|~|0" + Line +
                             u".~|V-^~|" + Line);
}

TEST_F(ImportThetaGridTables, AVerbFormNotAmongTheValuesIsAddedWhenThePersonAgreesAndRefusesTheRowWhenNot)
{
    const char* name = "Theta Grid Adjustment Rules - Adjectives with Different Subject Object Complements";
    // Builds the expected question for one event and form. The text has to match exactly, because
    // the scripted answers are tied to it.
    auto question = [&](LPCTSTR event, LPCTSTR form) {
        return u"For the event '" + CString(event) + u"' in the table named '" + CString::FromUtf8(name) +
               u"', the verb form is listed as '" + form + u"', but that form could not be found in the list of "
               u"values for Verb Target Tense & Form.  Do you want to add this value now?";
    };
    const CString notAdded = u"The value 'durative' was not added to the list of values for Verb Target Tense & "
                             u"Form.  Please correct this problem in the Word document.";
    // The two rows ask the same kind of question and get opposite answers: Yes adds the value and
    // goes on, while No leads to a further message and drops the row.
    script.AnswerMessageBox(question(u"old-A", u"completive"), IDYES);
    script.AnswerMessageBox(question(u"good-A", u"durative"), IDNO);
    script.AnswerMessageBox(notAdded, IDOK);
    const auto tables = Tables({{{name},
                                 {"old-A", "e", "f", "", "Dia [OC [S X] pergi].: completive"},
                                 {"good-A", "g", "h", "", "Dia [OC [S X] pergi].: durative"}}});
    EXPECT_EQ(view.ImportThetaGridTable(u"|" + CString::FromUtf8(name) + u"|", tables), u"|");
    EXPECT_EQ(script.MessageTexts().size(), 3u);
    // The messages speak of Verb Target Tense & Form, but the values are kept under the feature
    // name "Spare 1". The letter c assigned here is the one written into the verb of the rule
    // below.
    EXPECT_EQ(FeatureValues(2, u"Spare 1"), u"Unspecified/.|completive/c|");
    // A different subject keeps the complement's agent as it was.
    EXPECT_EQ(Output(3), u"Aold~|A-^~|" + Line + u"[~|c-p,^~|~|" + Line + u"(~|n-,A,^~|~|" + Line + u".~|N-^~|" +
                             Line + u".~|V-,,,,,,c,,,,,,,,,,,,^~|~|0" + Line);
    // The refusal affects its own row only: the rule of the row before it keeps its new output.
    EXPECT_EQ(Output(1), u"old output");
}

// A Yes whose value did not take brings the same question back, with No as
// its default now, until the person answers No.
TEST_F(ImportThetaGridTables, AVerbFormWhoseAdditionFailsIsAskedForAgainUntilThePersonSaysNo)
{
    const char* name = "Theta Grid Adjustment Rules - Adjectives with Different Subject Object Complements";
    const CString question = u"For the event 'old-A' in the table named '" + CString::FromUtf8(name) +
                             u"', the verb form is listed as 'com/pleted', but that form could not be found in the "
                             u"list of values for Verb Target Tense & Form.  Do you want to add this value now?";
    // A '/' divides a value's name from its letter in the stored list and '|' ends the pair, so a
    // name holding either could not be read back.
    const CString refused = u"The feature value 'com/pleted' cannot be added to 'Spare 1': a value needs a name, "
                            u"and the name may not contain '/' or '|'.";
    const CString notAdded = u"The value 'com/pleted' was not added to the list of values for Verb Target Tense & "
                             u"Form.  Please correct this problem in the Word document.";
    // These answers go out in the order the boxes appear: Yes and then OK to the refusal, twice,
    // and at last No and OK to the closing message.
    for (int answer : {IDYES, IDOK, IDYES, IDOK, IDNO, IDOK})
        script.AnswerMessageBox(answer);
    const auto tables = Tables({{{name}, {"old-A", "e", "f", "", "Dia [OC [S X] pergi].: com/pleted"}}});
    EXPECT_EQ(view.ImportThetaGridTable(u"|" + CString::FromUtf8(name) + u"|", tables), u"|");
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{question, refused, question, refused, question, notAdded}));
    const auto& shown = script.Messages();
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(shown.size(), 6u);
    // The mask 0xF00 picks out the default-button bits of the message box type. Zero means the
    // first button, Yes, and MB_DEFBUTTON2 means the second, No.
    EXPECT_EQ(shown[0].type & 0xF00, 0u);
    EXPECT_EQ(shown[2].type & 0xF00, MB_DEFBUTTON2);
    // The two failed additions leave nothing behind in the value list.
    EXPECT_EQ(FeatureValues(2, u"Spare 1"), u"Unspecified/.|");
    EXPECT_EQ(Output(3), u"old output");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
