// What Grammar Spy's structure grid shows per column: short labels, target
// words, column widths and highlights, and the position codes of the move
// and copy lines on the output side.
#include "platform/testing/TestEnvironment.h"
#include "tests/views/GrammarSpy/GrammarSpyFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Checks the structure grid's contents by running the dialog modally on small rule texts, then
// questioning the closed dialog object. The describing methods and the constituent arrays still
// answer after DoModal returns, but column widths belong to the live grid, so Show collects them
// from inside the handler. Tests that call a formatter directly first run the dialog once, because
// Run is what hands it the open project.
class GrammarSpyLayoutTest : public GrammarSpyTest {
protected:
    // The dialog shown on these texts (the input structure when `output` is
    // empty) and closed; the grid's column widths as it showed them.
    std::vector<float> Show(CBreakPointStructuralDlg& dlg, const CString& input, const CString& output = CString(),
                            int type = 0)
    {
        // These fields must be set before Run, as the dialog builds its grid while it is opening.
        // An empty output text selects the input side, so one helper serves both sides.
        dlg.RuleText = input;
        dlg.OutputText = output;
        dlg.ShowInputStructure = output.IsEmpty();
        dlg.TracedRuleType = type;
        std::vector<float> widths;
        Run(dlg, [&](CBreakPointStructuralDlg& d) {
            CDatatblColumns columns = d.StructureGrid.GetColumns();
            for (long i = 0; i < columns.GetCount(); ++i)
                widths.push_back(columns.GetItem(i).GetWidth());
            // DoModal returns only once the dialog is closed, so the handler has to end with this
            // click, after the widths are read.
            CTestScript::Click(d, IDOK);
        });
        return widths;
    }
    // Copies the first `count` entries into a vector, so that a whole row of position codes can be
    // compared, and printed on failure, in one expectation. `count` must not exceed the array's
    // size.
    static std::vector<CString> Entries(const CStringArray& entries, int count)
    {
        std::vector<CString> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(entries[i]);
        return texts;
    }
};

TEST_F(GrammarSpyLayoutTest, FeatureLabelsAreShortened)
{
    CBreakPointStructuralDlg dlg;
    RunAndClose(dlg);
    const CString noun = m_doc->GetCategoryAbbreviation(1);
    const CString particle = m_doc->GetCategoryAbbreviation(8);
    // An empty abbreviation would weaken the cases below, since the expected labels are built from
    // it.
    ASSERT_FALSE(noun.IsEmpty());
    // Each comma-separated field gives its first letter, with "!" skipped and empty fields
    // ignored: "A,,BC,!D" becomes A, B, D. The "." after the noun abbreviation holds the place
    // where a sense letter can go.
    struct Case {
        const char16_t* label;
        CString shown;
    } cases[] = {
        {u"N-,A,,BC,!D", noun + u".ABD"},
        {u"N-A,,", noun + u".A"},
        {u"N-,A,_,_", noun + u".A"},          // trailing "_" dropped
        {u"N-xyz#A,B$C,D", noun + u".AB"},    // the part after "#", up to "$"
        {u"r-A", particle + u"A"},            // no sense letter place for particles
        {u"the~!~word", u"the"},              // a literal word
        {u"Q-ABC", u""},                      // no known category
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dlg.FormatFeatureLabel(c.label), c.shown) << CString(c.label).ToUtf8();
}

TEST_F(GrammarSpyLayoutTest, TargetEntriesByCodeAndById)
{
    CBreakPointStructuralDlg dlg;
    RunAndClose(dlg);
    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    ASSERT_TRUE(nouns && nouns->Count > 0);
    int famine = -1;
    // The index is searched for by stem, so the test does not depend on the order of the demo
    // lexicon. It stays -1 if the word is absent, which the assertion below catches before it is
    // used as an index.
    for (int i = 0; i < nouns->Count; ++i)
        if (CTargetLexicon::StemOf(nouns->Roots[i]) == u"famine")
            famine = i;
    ASSERT_GE(famine, 0);
    // Zero and above is an index into the category's entries; negative values are codes: -1
    // nothing found, -2, -3 and -10 the operation words, -4 a literal word. For -4 the shown text
    // comes from the label, after "~!~". The last case gives a valid id under the lower-case label
    // "n-", which must find nothing.
    struct Case {
        const char16_t* label;
        CString text;
        int entry;
        CString shown;
    } cases[] = {
        {u"N-", u"", -1, u""},
        {u"N-", u"Delete", -10, u"Delete"},
        {u"N-", u"Insert", -3, u"Insert"},
        {u"N-", u"Delete Target Word", -2, u"Delete Target Word"},
        {u"x~!~the", u"-4", -4, u"the"},
        {u"N-", nouns->EntryID[famine], famine, u"famine^" + nouns->Features[famine]},
        {u"N-", u"no such id", -1, u""},
        {u"n-", nouns->EntryID[famine], -1, u""},
    };
    for (const Case& c : cases) {
        // The value returned here, not the expected one, goes on to the formatter, so the two
        // methods are checked as a chain.
        const int entry = dlg.LookUpTargetEntry(c.label, c.text);
        EXPECT_EQ(entry, c.entry) << c.text.ToUtf8();
        EXPECT_EQ(dlg.FormatTargetEntry(c.label, entry, FALSE), c.shown) << c.text.ToUtf8();
    }
    // With TRUE the gloss and its font follow the features; the "^" marks separate a text from the
    // data that belongs to it.
    EXPECT_EQ(dlg.FormatTargetEntry(u"N-", famine, TRUE),
              u"famine^" + nouns->Features[famine] + u" - " + nouns->Glosses[famine] + u"^" + nouns->GlossFonts[famine]);
    // An index past the category's last entry must give an empty text instead of reading beyond
    // the arrays.
    EXPECT_EQ(dlg.FormatTargetEntry(u"N-", nouns->Count + 3, TRUE), CString());
}

TEST_F(GrammarSpyLayoutTest, InputColumnsShowWordLabelAndTargetWithTheSenseLetter)
{
    CBreakPointStructuralDlg dlg;
    dlg.HighlightWord = 1;
    const std::vector<float> widths =
        Show(dlg, Lines({u"{~|c-", u"*Afamine,x~|N-,A,,BC,!D", u"(A-of~|Q-", u"0----~|V-~|-1", u"}~|c-long label"}));
    const CString noun = m_doc->GetCategoryAbbreviation(1);
    ASSERT_EQ(dlg.InputConstituentCount, 5);

    // "*Afamine,x" shows as "famine": the star, the sense letter and the part from the comma on
    // are dropped. The sense letter moves into the label in place of the ".", so "A" plus the
    // features "ABD" reads "AABD". The three trailing blanks are part of the cell text.
    const auto word = dlg.DescribeInputColumn(1);
    EXPECT_EQ(word.Kind, CBreakPointStructuralDlg::kWordColumn);
    EXPECT_EQ(word.Concept, CString(u"famine   "));
    EXPECT_EQ(word.Label, noun.Left(noun.Find(u'-') + 1) + u"AABD   ");
    EXPECT_EQ(word.Target, CString(u"famine   "));
    EXPECT_FALSE(word.ConceptInArial);

    // For "(A-of" the bracket stays and "A-" goes. The "0----" of the next column, which names no
    // concept, leaves only the padding.
    const auto dashed = dlg.DescribeInputColumn(2);
    EXPECT_EQ(dashed.Concept, CString(u"(of   "));
    EXPECT_TRUE(dashed.ConceptInArial);
    EXPECT_EQ(dlg.DescribeInputColumn(3).Concept, CString(u"   "));

    EXPECT_EQ(dlg.DescribeInputColumn(0).Kind, CBreakPointStructuralDlg::kClauseStart);
    EXPECT_EQ(dlg.DescribeInputColumn(4).Kind, CBreakPointStructuralDlg::kClauseEnd);

    ASSERT_EQ(widths.size(), 5u);
    // A closing bracket is 18 wide however long its label; an opening one
    // is wider than its brackets alone.
    EXPECT_EQ(widths[4], 18.0f);
    EXPECT_GE(widths[0], 20.0f);
    EXPECT_GT(widths[1], widths[3]);
    // HighlightWord is a zero-based column index, and only that column is marked.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dlg.InputColumnMarks[i], i == 1 ? 1 : 0) << i;

    // An index of -1 highlights nothing, so neither column may carry a mark.
    CBreakPointStructuralDlg none;
    none.HighlightWord = -1;
    Show(none, Lines({u"Afamine~|N-", u"Aland~|N-"}));
    EXPECT_EQ(none.InputColumnMarks[0] + none.InputColumnMarks[1], 0);
}

TEST_F(GrammarSpyLayoutTest, AMoveLineRunsFromTheMovedWordToItsPlace)
{
    // B stands at the column holding the Move line and E at the column whose number it gives; L or
    // R is the side the line leaves by, and the digit is the line's number. Move0 in column 2
    // gives BML1 there, EMR1 in column 0 and a bare "1" in column 1, which it crosses. In the last
    // case Move1 sits in column 1 itself, so both ends share that column, and the second move adds
    // EMR2 to it.
    struct Case {
        const char16_t* output[4];
        std::vector<CString> codes;
    } cases[] = {
        {{u"Afamine~|N-", u"Aland~|N-", u"Move0!Bman~|N-", u"}~|"}, {u"EMR1,", u"1,", u"BML1,", u""}},
        {{u"Move3!Bman~|N-", u"Aland~|N-", u"Afamine~|N-", u"}~|"}, {u"BMR1,", u"1,", u"1,", u"EML1,"}},
        {{u"Afamine~|N-", u"Move1!Bman~|N-", u"Move1!Aland~|N-", u"}~|"}, {u"", u"BML1,EMR1,EMR2,", u"BML2,", u""}},
    };
    for (const Case& c : cases) {
        CBreakPointStructuralDlg dlg;
        Show(dlg, Lines({u"Afamine~|N-", u"Bman~|N-", u"Aland~|N-", u"}~|"}),
             Lines({c.output[0], c.output[1], c.output[2], c.output[3]}), 7);
        ASSERT_EQ(dlg.OutputConstituentCount, 4);
        EXPECT_EQ(Entries(dlg.MoveEntries, 4), c.codes) << CString(c.output[0]).ToUtf8();
        // Moves must leave the copy row empty, as the two kinds of line are kept in separate
        // arrays.
        EXPECT_EQ(Entries(dlg.CopyEntries, 4), std::vector<CString>(4)) << CString(c.output[0]).ToUtf8();
    }
}

TEST_F(GrammarSpyLayoutTest, ACopyLineRunsFromTheCopiedConstituentPastInsertions)
{
    const CString input = Lines({u"Afamine~|N-", u"Bman~|N-", u"Aland~|N-"});
    struct Case {
        const char16_t* output[5];
        std::vector<CString> codes;
    } cases[] = {
        // An insertion at column 2: 4 - 1 = 3 > 1, so the copy comes from the left.
        {{u"Afamine~|N-", u"Bman~|N-", u"Ahouse~|N-~|5~|1", u"Aland~|N-", u"Copy1~|~|"},
         {u"", u"BCR1,", u"1,", u"1,", u"ECL1,"}},
        // An earlier copy pushes the copied constituent one column on.
        {{u"Copy2~|~|", u"Afamine~|N-", u"Bman~|N-", u"Aland~|N-", u"Copy0~|~|"},
         {u"ECR1,", u"1,BCR2,", u"1,2,", u"BCL1,2,", u"ECL2,"}},
        // A copied phrase draws no line.
        {{u"Afamine~|N-", u"CopyPhrase1~|N-~|5", u"Bman~|N-", u"Aland~|N-", u"}~|"},
         {u"", u"", u"", u"", u""}},
    };
    for (const Case& c : cases) {
        CBreakPointStructuralDlg dlg;
        Show(dlg, input, Lines({c.output[0], c.output[1], c.output[2], c.output[3], c.output[4]}), 10);
        ASSERT_EQ(dlg.OutputConstituentCount, 5);
        EXPECT_EQ(Entries(dlg.CopyEntries, 5), c.codes) << CString(c.output[0]).ToUtf8();
    }
}

TEST_F(GrammarSpyLayoutTest, OutputColumnsShowTheirOperations)
{
    CBreakPointStructuralDlg dlg;
    // The Copy lines below name these by index: 1 is the phrase start and 2 the word. A copy
    // without a label takes its kind and target from there.
    const CString input = Lines({u"{~|c-", u"(~|n-", u"Afamine~|N-~|5", u")~|", u"}~|"});
    const std::vector<float> widths = Show(dlg, input,
         Lines({
             u"{~|c-~|Delete",       // 0 a deleted clause start
             u"Copy1~|~|",           // 1 a copied phrase start
             u"Copy2~|~|",           // 2 a copied word
             u"Insert~|N-~|Insert",  // 3 an inserted word
             u")~|~|~|1",            // 4 an inserted phrase end
             u"}~|~|~|1",            // 5 an inserted clause end
             u"]~|~|Delete",         // 6 a deleted embedded end
         }),
         3);
    ASSERT_EQ(dlg.OutputConstituentCount, 7);
    // Bracket columns report their operation in Operation, whereas copied and inserted words leave
    // it empty and show it in the concept cell. Of the changed brackets only the clause ones,
    // columns 0 and 5, are marked.
    struct Expected {
        int kind;
        const char16_t* operation;
        int mark;
    } expected[] = {
        {CBreakPointStructuralDlg::kClauseStart, u"Delete", 1},
        {CBreakPointStructuralDlg::kPhraseStart, u"Copy", 0},
        {CBreakPointStructuralDlg::kWordColumn, u"", 0},
        {CBreakPointStructuralDlg::kWordColumn, u"", 0},
        {CBreakPointStructuralDlg::kPhraseEnd, u"Insert", 0},
        {CBreakPointStructuralDlg::kClauseEnd, u"Insert", 1},
        {CBreakPointStructuralDlg::kEmbeddedEnd, u"Delete", 0},
    };
    for (int i = 0; i < 7; ++i) {
        const auto column = dlg.DescribeOutputColumn(i);
        EXPECT_EQ(column.Kind, expected[i].kind) << i;
        EXPECT_EQ(column.Operation, CString(expected[i].operation)) << i;
        EXPECT_EQ(dlg.OutputColumnMarks[i], expected[i].mark) << i;
    }
    // The Copy line has no target of its own; "famine" comes through input constituent 2.
    const auto copy = dlg.DescribeOutputColumn(2);
    EXPECT_EQ(copy.Concept, CString(u"Copy   "));
    EXPECT_TRUE(copy.ConceptInArial);
    EXPECT_EQ(copy.Target, CString(u"famine   "));
    const auto inserted = dlg.DescribeOutputColumn(3);
    EXPECT_EQ(inserted.Concept, CString(u"Insert   "));
    EXPECT_TRUE(inserted.TargetInArial);
    // Bracket columns with an operation word are wider than plain ones.
    ASSERT_EQ(widths.size(), 7u);
    EXPECT_GT(widths[4], 25.0f);
    EXPECT_GT(widths[6], 25.0f);
}

TEST_F(GrammarSpyLayoutTest, ScreenshotOfAStructuralRule)
{
    CBreakPointStructuralDlg dlg;
    dlg.StepMessage = u"This structure in the rule MATCHES this clause.";
    dlg.RuleText = Lines({u"{~|c-", u"(~|n-", u"Afamine~|N-", u")~|", u"Ahappen~|V-", u"(~|n-", u"Aland~|N-",
                          u")~|", u"}~|"});
    dlg.TracedRuleType = 10;
    dlg.StructureNumber = 1;
    dlg.HighlightWord = 2;
    dlg.RuleDetail = u"1";
    BOOL saved = FALSE;
    // The picture has to be taken while the window exists, hence before the click; the result is
    // kept and checked after the dialog has closed.
    Run(dlg, [&](CBreakPointStructuralDlg& d) {
        saved = CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/grammar-spy-structure.png");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(dlg.InputConstituentCount, 9);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
