// Grammar Spy's reading of rule texts: input and output structures into the
// constituent arrays, target words looked up from concepts, and the
// pseudo-structure of a simple clitic rule.
#include "tests/views/GrammarSpy/GrammarSpyFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class GrammarSpyParsingTest : public GrammarSpyTest {
protected:
    // The dialog opened on these texts (the input structure shown when
    // `output` is empty) and closed; its arrays stay filled.
    void Parse(CBreakPointStructuralDlg& dlg, const CString& input, const CString& output = CString(), int type = 0)
    {
        dlg.RuleText = input;
        dlg.OutputText = output;
        dlg.ShowInputStructure = output.IsEmpty();
        dlg.TracedRuleType = type;
        RunAndClose(dlg);
    }
    // The EntryID of the demo lexicon's noun "famine".
    CString FamineId()
    {
        const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
        for (int i = 0; nouns && i < nouns->Count; ++i)
            if (CTargetLexicon::StemOf(nouns->Roots[i]) == u"famine")
                return nouns->EntryID[i];
        return CString();
    }
};

TEST_F(GrammarSpyParsingTest, InputLinesGiveConceptLabelAndTarget)
{
    ASSERT_FALSE(FamineId().IsEmpty());
    CBreakPointStructuralDlg dlg;
    Parse(dlg, Lines({
                   u"{~|c-",
                   u"*Afamine,extra~|N-,,S",  // a concept: its target is looked up
                   u"0----~|N-~|77",          // no particular concept: the line's own target
                   u"0----~|V-",              // no target of its own: none, not the line above's
                   u"Anothing~|N-",           // a concept the lexicon does not know
                   u"Xrun~|Q-",               // no known category
                   u"Nseparator",             // no separator at all
                   u"}~|",
               }) + u"-*-{~|c-\r\n}~|");
    struct Expected {
        const char16_t* conceptText;
        const char16_t* label;
        CString target;
    } expected[] = {
        {u"{", u"c-", u"-1"},
        {u"*Afamine,extra", u"N-,,S", FamineId()},
        {u"0----", u"N-", u"77"},
        {u"0----", u"V-", u""},
        {u"Anothing", u"N-", u""},
        {u"Xrun", u"Q-", u"-1"},
        {u"", u"separator", u"-1"},
        {u"}", u"", u"-1"},
    };
    ASSERT_EQ(dlg.InputConstituentCount, static_cast<int>(std::size(expected)));
    for (int i = 0; i < dlg.InputConstituentCount; ++i) {
        EXPECT_EQ(dlg.InputConcepts[i], CString(expected[i].conceptText)) << i;
        EXPECT_EQ(dlg.InputFeatures[i], CString(expected[i].label)) << i;
        EXPECT_EQ(dlg.InputTargets[i], expected[i].target) << i;
    }
    // Only the first structure is kept.
    EXPECT_EQ(dlg.RuleText.Find(u"-*-"), -1);
}

TEST_F(GrammarSpyParsingTest, ACliticRuleShowsTheWordItsTargetEntryNames)
{
    CBreakPointStructuralDlg dlg;
    Parse(dlg, Lines({u"0----~|N-~|" + FamineId(), u"0----~|N-~|Delete", u"0----~|N-~|999999"}), CString(), 6);
    ASSERT_EQ(dlg.InputConstituentCount, 3);
    EXPECT_EQ(dlg.InputTargets[0], CString(u"famine"));
    EXPECT_EQ(dlg.InputTargets[1], CString(u"Delete"));
    EXPECT_EQ(dlg.InputTargets[2], CString(u"999999"));
}

TEST_F(GrammarSpyParsingTest, OutputLinesGiveCopiesLiteralsCopiedFeaturesAndFlags)
{
    CBreakPointStructuralDlg dlg;
    const CString input = Lines({u"{~|c-", u"Bman~|N-,,A", u"Afamine~|N-,,S~|5", u"}~|"});
    Parse(dlg, input,
          Lines({
              u"{~|c-",
              u"Copy2~|~|",                  // takes input 2's label and target
              u"Copy1~|N-,,P~|9",            // keeps its own
              u"Bhouse~|&the~|the",          // a literal word
              u"Afamine~|N-,,S^AB~|12~|1",   // copied features and the flag
              u"Afamine~|N-,,S",             // no target field: looked up
              u"}~|",
          }));
    struct Expected {
        const char16_t* source;
        const char16_t* label;
        const char16_t* copied;
        CString target;
        int flag;
    } expected[] = {
        {u"{", u"c-", u"", u"-1", 0},
        {u"Copy2", u"N-,,S", u"", u"5", 0},
        {u"Copy1", u"N-,,P", u"", u"9", 0},
        {u"Bhouse", u"the~!~the", u"", u"-4", 0},
        {u"Afamine", u"N-,,S", u"AB", u"12", 1},
        {u"Afamine", u"N-,,S", u"", FamineId(), 0},
        {u"}", u"", u"", u"-1", 0},
    };
    ASSERT_EQ(dlg.OutputConstituentCount, static_cast<int>(std::size(expected)));
    for (int i = 0; i < dlg.OutputConstituentCount; ++i) {
        EXPECT_EQ(dlg.OutputConcepts[i], CString(expected[i].source)) << i;
        EXPECT_EQ(dlg.OutputFeatures[i], CString(expected[i].label)) << i;
        EXPECT_EQ(dlg.CopiedFeatures[i], CString(expected[i].copied)) << i;
        EXPECT_EQ(dlg.OutputTargets[i], expected[i].target) << i;
        EXPECT_EQ(dlg.OutputColumnFlags[i], expected[i].flag) << i;
    }
}

TEST_F(GrammarSpyParsingTest, AStructureLongerThanTheArraysStopsAtTheirEnd)
{
    CString input;
    for (int i = 0; i < 300; ++i)
        input += u"Afamine~|N-\r\n";
    CBreakPointStructuralDlg dlg;
    dlg.HighlightWord = 260;
    dlg.RuleText = input;
    dlg.OutputText = input;
    dlg.ShowInputStructure = FALSE;
    long columns = 0;
    CString label;
    Run(dlg, [&](CBreakPointStructuralDlg& d) {
        columns = d.StructureGrid.GetColumns().GetCount();
        label = ItemText(d, IDC_GS_STRUCTURE_LABEL);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/grammar-spy-cut.png"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.InputConstituentCount, CBreakPointStructuralDlg::kMaxConstituents);
    EXPECT_EQ(dlg.OutputConstituentCount, CBreakPointStructuralDlg::kMaxConstituents);
    EXPECT_EQ(columns, CBreakPointStructuralDlg::kMaxConstituents);
    // The person is told that the rest is not shown; a structure that fits
    // is shown without a word about it.
    EXPECT_NE(label.Find(u"Only the first 250 of its 300 elements are shown."), -1) << label.ToUtf8();
    CString fits;
    for (int i = 0; i < CBreakPointStructuralDlg::kMaxConstituents; ++i)
        fits += u"Afamine~|N-\r\n";
    for (BOOL inputSide : {TRUE, FALSE}) {
        CBreakPointStructuralDlg whole;
        whole.RuleText = fits;
        whole.OutputText = inputSide ? CString() : fits;
        whole.ShowInputStructure = inputSide;
        Run(whole, [&](CBreakPointStructuralDlg& d) {
            label = ItemText(d, IDC_GS_STRUCTURE_LABEL);
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(label.Find(u"Only"), -1) << label.ToUtf8();
    }
    // Cut on the input side, shown alone.
    CBreakPointStructuralDlg inputOnly;
    inputOnly.RuleText = input;
    inputOnly.ShowInputStructure = TRUE;
    Run(inputOnly, [&](CBreakPointStructuralDlg& d) {
        label = ItemText(d, IDC_GS_STRUCTURE_LABEL);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_NE(label.Find(u"Only the first 250 of its 300 elements are shown."), -1) << label.ToUtf8();
}

TEST_F(GrammarSpyParsingTest, TargetEntryIdTexts)
{
    CBreakPointStructuralDlg dlg;
    RunAndClose(dlg);
    const int famine = dlg.LookUpTargetEntry(u"N-", FamineId());
    ASSERT_GE(famine, 0);
    struct Case {
        const char16_t* label;
        int entry;
        CString text;
    } cases[] = {
        {u"N-", -10, u"Delete"},
        {u"N-", -2, u"Delete Target Word"},
        {u"N-", -3, u""},
        {u"N-", famine, FamineId()},
        {u"N-", 100000, u""},  // past the lexicon's end
        {u"n-", famine, u""},  // no lexicon for phrases
    };
    for (const Case& c : cases)
        EXPECT_EQ(dlg.GetTargetEntryIdText(c.label, c.entry), c.text) << c.entry;
}

TEST_F(GrammarSpyParsingTest, ASimpleCliticRuleBecomesAFixedStructure)
{
    struct Case {
        const char16_t* detail;
        int position;
        const char16_t* written;
        int closing;  // index of "}"
    } cases[] = {
        {u"102^?phr^cla^'s>^<0^G", 2, u"'s-", 7},
        {u"101^?phr^cla^'s>^<1^G", 3, u"-'s", 7},
        {u"105^?phr^cla^'s>^<0^G", 1, u"'s-", 5},
        {u"105^?phr^cla^'s>^<5^G", 4, u"-'s", 5},
        {u"101^?phr^cla^x^Bthe|y<|>z>^<7^G", 5, u"-the", 7},
    };
    for (const Case& c : cases) {
        CBreakPointStructuralDlg dlg;
        dlg.RuleDetail = c.detail;
        Parse(dlg, u"X", CString(), 6);
        const CString detail = c.detail;
        EXPECT_EQ(dlg.InputConstituentCount, 8) << detail.ToUtf8();
        EXPECT_EQ(dlg.InputTargets[c.position], CString(c.written)) << detail.ToUtf8();
        EXPECT_EQ(dlg.InputFeatures[c.position], CString(u"G~!~")) << detail.ToUtf8();
        EXPECT_EQ(dlg.InputConcepts[0], CString(u"{")) << detail.ToUtf8();
        EXPECT_EQ(dlg.InputFeatures[0], CString(u"c-cla")) << detail.ToUtf8();
        EXPECT_EQ(dlg.InputConcepts[c.closing], CString(u"}")) << detail.ToUtf8();
        if (c.closing == 7) {
            EXPECT_EQ(dlg.InputConcepts[1], CString(u"(")) << detail.ToUtf8();
            EXPECT_EQ(dlg.InputFeatures[1], detail.Left(3) == u"102" ? CString(u"v-phr") : CString(u"n-phr"));
            EXPECT_EQ(dlg.InputConcepts[6], CString(u")")) << detail.ToUtf8();
        }
        // The other places stay open.
        for (int i = c.closing == 7 ? 2 : 1; i < c.closing - (c.closing == 7 ? 1 : 0); ++i)
            if (i != c.position) {
                EXPECT_EQ(dlg.InputTargets[i], CString(u"---")) << detail.ToUtf8() << " " << i;
            }
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
