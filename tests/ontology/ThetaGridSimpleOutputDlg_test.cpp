// The simple output of a theta-grid adjustment rule: one column per
// argument (a relation and an adposition), or the complement clause's four
// answers, handed back as one text after OK.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "shared/TextParts.h"
#include "ontology/ThetaGridSimpleOutputDlg.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CThetaGridAdjustmentSimpleOutputDlg;

class SimpleOutputTest : public DevelopmentViewTest {
protected:
    CString Run(int mode, const CString& roles, std::function<void(D&)> act)
    {
        m_script.OnDialogOnce<D>(act);
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = mode;
        in.text = roles;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::ThetaGridSimpleOutput, in, out, nullptr);
        return out.resultText;
    }
};

TEST_F(SimpleOutputTest, EachArgumentGetsAColumnAndTheAnswersComeBackAsOneText)
{
    Open();
    // One argument: a second, sliver column, so two items come back.
    EXPECT_EQ(Run(1, u"A,", [](D& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Simple Output - Event's Arguments"));
        EXPECT_EQ(dlg.Grid.GetGrid()->GetColumnCount(), 2);
        EXPECT_EQ(dlg.Grid.GetGrid()->GetColumnHeading(0), CString(u"Agent"));
        CTestScript::Click(dlg, IDOK);
    }),
        CString(u",;,;"));
    EXPECT_TRUE(Run(1, u"", [](D& dlg) { CTestScript::Click(dlg, IDOK); }).IsEmpty());

    // The adposition row asks for a target adposition and keeps its ID.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        EXPECT_EQ(w.In.category, 5);
        w.Out.index = 1;
        return IDOK;
    });
    const CTargetLexicon::Category* adpositions = m_doc->TargetLexicon.Get(5);
    ASSERT_TRUE(adpositions && adpositions->Count > 0);
    EXPECT_EQ(Run(1, u"A,P,", [&](D& dlg) {
        CGridDriver(dlg.Grid).Click(1, 1);
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/ontology/simple-output.png"));
        CTestScript::Click(dlg, IDOK);
    }),
        u",;," + adpositions->EntryID[0] + u";");
}

// Without a PRO value the person is told where to define one; with one the
// subject's Surface Realization names it, found by name (the demo has that
// feature fifth).
TEST_F(SimpleOutputTest, TheComplementClauseAsksForPro)
{
    Open();
    ASSERT_EQ(m_doc->GetFeatureName(1, 5, FALSE, CString()), u"Surface Realization");
    const auto raiseTheSubject = [&] {
        const CString result = Run(2, CString(), [](D& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, CString(u"Simple Output - Complement Clause"));
            CGridDriver(dlg.Grid).Click(0, 1);
            EXPECT_TRUE(dlg.SubjectRaised);
            CTestScript::Click(dlg, IDOK);
        });
        const std::vector<CString> fields = SplitAt(result, u";");
        EXPECT_EQ(fields.size(), 5u) << result.ToUtf8();
        EXPECT_EQ(fields.size() > 1 ? fields[1] : CString(), CString(u"1"));
        return fields.size() > 2 ? fields[2] : CString(u"?");
    };
    ASSERT_TRUE(m_doc->SetStringProperty(1, CString()));
    m_script.AnswerMessageBox(u"Please define a value called 'PRO' for Noun Surface Realization.  Then specify it "
                              u"in the Setup dialog in the Grammar tab.",
        IDOK);
    EXPECT_EQ(raiseTheSubject(), CString());
    ASSERT_TRUE(m_doc->SetStringProperty(1, u"Z"));
    EXPECT_EQ(raiseTheSubject(), CString(u"Zero"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
