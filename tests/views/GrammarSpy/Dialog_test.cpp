// Grammar Spy's buttons and what they hand back, its layout for each kind of
// step, its labels and its remembered place on the screen.
#include "tests/views/GrammarSpy/GrammarSpyFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The smallest rule text with a whole clause: start, one word, end. Constituents are separated by
// line breaks, and within each "~|" ends the first field. Tests that merely need a non-empty
// RuleText use it as well.
const char16_t* kStructure = u"{~|c-\r\nAfamine~|N-\r\n}~|";

TEST_F(GrammarSpyTest, EachButtonClosesWithItsResultAndOneFlag)
{
    // Six of the seven rows end with IDCANCEL, so the result alone does not say which button was
    // pressed. A caller has to look at the four flags, of which at most one is set.
    struct Case {
        int button;  // 0: the Escape key
        INT_PTR result;
        BOOL terminate, untilFound, nextWord, nextStructure;
    } cases[] = {
        {IDOK, IDOK, FALSE, FALSE, FALSE, FALSE},
        {IDCANCEL, IDCANCEL, FALSE, FALSE, FALSE, FALSE},
        {0, IDCANCEL, FALSE, FALSE, FALSE, FALSE},
        {IDC_GS_TERMINATE, IDCANCEL, TRUE, FALSE, FALSE, FALSE},
        {IDC_GS_UNTIL_INPUT_FOUND, IDCANCEL, FALSE, TRUE, FALSE, FALSE},
        {IDC_GS_NEXT_WORD, IDCANCEL, FALSE, FALSE, TRUE, FALSE},
        {IDC_GS_NEXT_STRUCTURE, IDCANCEL, FALSE, FALSE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        // Both layouts are tried, the message alone and the structure display, as the buttons must
        // behave the same in each.
        for (const CString& ruleText : {CString(), CString(kStructure)}) {
            CBreakPointStructuralDlg dlg;
            dlg.StepMessage = u"Checking rule 1.";
            dlg.RuleText = ruleText;
            dlg.OfferRunUntilButtons = TRUE;
            // Flags left over from before are cleared when the dialog opens.
            dlg.TerminateRequested = dlg.GoToNextWord = TRUE;
            // The flags are read from `dlg` after Run returns, so they have to outlive the window.
            const INT_PTR result = Run(dlg, [&](CBreakPointStructuralDlg& d) {
                if (c.button == 0)
                    CTestScript::PressKey(d, VK_ESCAPE);
                else
                    CTestScript::Click(d, c.button);
            });
            EXPECT_EQ(result, c.result) << c.button;
            EXPECT_EQ(dlg.TerminateRequested, c.terminate) << c.button;
            EXPECT_EQ(dlg.RunUntilInputStructureFound, c.untilFound) << c.button;
            EXPECT_EQ(dlg.GoToNextWord, c.nextWord) << c.button;
            EXPECT_EQ(dlg.GoToNextStructure, c.nextStructure) << c.button;
        }
    }
    // None of the ways out may ask for confirmation or report anything.
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(GrammarSpyTest, AnalysisRuleTypesNameTheAnalysisOnTheirButtons)
{
    // Types 2, 17 and 20 give the analysis wording. The neighbour 21 is among the generation rows,
    // so a plain "20 and above" test would not pass.
    struct Case {
        int type;
        const char16_t* finish;
        const char16_t* terminate;
    } cases[] = {
        {2, u"Finish Analysis", u"Terminate Analysis"},
        {17, u"Finish Analysis", u"Terminate Analysis"},
        {20, u"Finish Analysis", u"Terminate Analysis"},
        {0, u"Finish Generation", u"Terminate Generation"},
        {8, u"Finish Generation", u"Terminate Generation"},
        {21, u"Finish Generation", u"Terminate Generation"},
    };
    for (const Case& c : cases) {
        CBreakPointStructuralDlg dlg;
        dlg.TracedRuleType = c.type;
        CString finish, terminate;
        // The dialog is opened and closed once before the run that is checked, so the captions
        // must also be right when the same object is opened again.
        RunAndClose(dlg);
        Run(dlg, [&](CBreakPointStructuralDlg& d) {
            // Copied to outer variables while the window is open; the buttons can no longer be
            // read after the click.
            finish = ItemText(d, IDCANCEL);
            terminate = ItemText(d, IDC_GS_TERMINATE);
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(finish, CString(c.finish)) << c.type;
        EXPECT_EQ(terminate, CString(c.terminate)) << c.type;
    }
}

TEST_F(GrammarSpyTest, AStepWithoutRuleTextShowsItsMessageAlone)
{
    for (const BOOL offer : {FALSE, TRUE}) {
        CBreakPointStructuralDlg dlg;
        dlg.StepMessage = u"This rule will not be applied.";
        dlg.TracedRuleType = 7;  // would show both labels with rule text
        dlg.RuleDetail = u"1";
        dlg.StructureNumber = 2;
        dlg.OfferRunUntilButtons = offer;
        Run(dlg, [&](CBreakPointStructuralDlg& d) {
            // Without a structure display the message takes its place as well: it reaches down to
            // 145, instead of ending at 30 or 57 as in the next test. Its width is the dialog's
            // used width less 33.
            EXPECT_EQ(ChildRect(d, IDC_GS_STEP_MESSAGE), CRect(10, 10, 10 + d.DialogWidthUsed - 33, 145));
            EXPECT_EQ(ItemText(d, IDC_GS_STEP_MESSAGE), CString(u"This rule will not be applied."));
            // An unused grid or tree is recognised by a width of at most 1, not by its visibility.
            EXPECT_LE(ChildRect(d, d.StructureGrid).Width(), 1);
            EXPECT_LE(ChildRect(d, d.TableGrid).Width(), 1);
            EXPECT_LE(ChildRect(d, d.StructureTree).Width(), 1);
            EXPECT_FALSE(ItemVisible(d, IDC_GS_STRUCTURE_LABEL));
            EXPECT_TRUE(ItemText(d, IDC_GS_PARTICIPANT_LABEL).IsEmpty());
            // These three buttons depend on OfferRunUntilButtons alone and are expected even when
            // there is no structure to show.
            for (UINT id : {IDC_GS_UNTIL_INPUT_FOUND, IDC_GS_NEXT_WORD, IDC_GS_NEXT_STRUCTURE})
                EXPECT_EQ(ItemVisible(d, id), offer) << id;
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(dlg.InputConstituentCount, 0);
    }
}

TEST_F(GrammarSpyTest, TheStructureDisplayFollowsTheStepAndTheRuleKind)
{
    struct Case {
        int type;
        BOOL input;
        BOOL tree;   // the tree shows instead of the structure grid
        // Message and display share a fixed space. On the input side the message runs from 10 to
        // 57 and the display from 62 to 150; on the output side from 10 to 30 and 35 to 150. The
        // gap is 5 and the bottom edge 150 in both.
        int top, height, messageHeight;
    } cases[] = {
        {0, TRUE, FALSE, 62, 88, 47},
        {0, FALSE, FALSE, 35, 115, 20},
        {8, TRUE, FALSE, 62, 88, 47},
        {8, FALSE, TRUE, 35, 115, 20},
        {20, FALSE, TRUE, 35, 115, 20},
    };
    // The tree replaces the grid only on the output side and only for some types: type 8 shows the
    // grid for its input and the tree for its output, while type 0 keeps the grid for both.
    for (const Case& c : cases) {
        CBreakPointStructuralDlg dlg;
        dlg.RuleText = kStructure;
        dlg.OutputText = kStructure;
        dlg.TracedRuleType = c.type;
        dlg.ShowInputStructure = c.input;
        Run(dlg, [&](CBreakPointStructuralDlg& d) {
            const int width = d.DialogWidthUsed - 33;
            CWnd& shown = c.tree ? static_cast<CWnd&>(d.StructureTree) : static_cast<CWnd&>(d.StructureGrid);
            CWnd& hidden = c.tree ? static_cast<CWnd&>(d.StructureGrid) : static_cast<CWnd&>(d.StructureTree);
            EXPECT_EQ(ChildRect(d, shown), CRect(10, c.top, 10 + width, c.top + c.height)) << c.type;
            EXPECT_LE(ChildRect(d, hidden).Width(), 1) << c.type;
            EXPECT_LE(ChildRect(d, d.TableGrid).Width(), 1) << c.type;
            EXPECT_EQ(ChildRect(d, IDC_GS_STEP_MESSAGE), CRect(10, 10, 10 + width, 10 + c.messageHeight)) << c.type;
            // The constituents are columns of the grid, so the three of kStructure still make one
            // row.
            EXPECT_EQ(d.StructureGrid.GetRows().GetCount(), 1);
            CTestScript::Click(d, IDOK);
        });
    }
}

TEST_F(GrammarSpyTest, TheLabelsNameTheStructureAndTheParticipantCondition)
{
    // The number in the structure label is StructureNumber, here always 3. The participant label
    // depends on both type and detail: "1x" is read by its leading 1 and gives "Same Nominal", yet
    // a plain "1" gives no label for types 12 and 4. Type 4 has no structure label either.
    struct Case {
        int type;
        BOOL input;
        const char16_t* detail;
        const char16_t* structure;
        const char16_t* participant;
    } cases[] = {
        {7, FALSE, u"2", u"Output Structure - 3", u"Different Nominal"},
        {0, TRUE, u"1x", u"Input Structure - 3", u"Same Nominal"},
        {13, TRUE, u"3", u"Input Structure - 3", u""},
        {12, TRUE, u"1", u"Input Structure - 3", u""},
        {4, TRUE, u"1", u"", u""},
        {10, TRUE, u"", u"Input Structure - 3", u""},
    };
    for (const Case& c : cases) {
        CBreakPointStructuralDlg dlg;
        dlg.RuleText = kStructure;
        dlg.OutputText = kStructure;
        dlg.TracedRuleType = c.type;
        dlg.ShowInputStructure = c.input;
        dlg.StructureNumber = 3;
        dlg.RuleDetail = c.detail;
        Run(dlg, [&](CBreakPointStructuralDlg& d) {
            EXPECT_EQ(ItemText(d, IDC_GS_STRUCTURE_LABEL), CString(c.structure)) << c.type;
            EXPECT_EQ(ItemText(d, IDC_GS_PARTICIPANT_LABEL), CString(c.participant)) << c.type;
            CTestScript::Click(d, IDOK);
        });
    }
}

TEST_F(GrammarSpyTest, RuleDetailChoosesTheFeatureCopyingColumnsAndTheTableDisplays)
{
    CBreakPointStructuralDlg copying;
    copying.RuleText = kStructure;
    copying.TracedRuleType = 1;
    // The two columns are separated by a semicolon: "2;5" gives 2 as the first and 5 as the
    // second. No table is chosen by this detail, so TableMode stays -1.
    copying.RuleDetail = u"2;5";
    RunAndClose(copying);
    EXPECT_EQ(copying.FeatureCopyingFirst, 2);
    EXPECT_EQ(copying.FeatureCopyingSecond, 5);
    EXPECT_EQ(copying.TableMode, -1);

    // Spellout tables: kind 4 spans every layer of the rule text; the table
    // grid takes the structure grid's place.
    const CString layers = u"layer one>|<-*-layer two>|<";
    // The layers are joined by "-*-". The dialog cuts its own RuleText to the part before the
    // first one, "layer one>|<", unless the detail is 4. The cut is made even for detail "0",
    // where no table is shown, and type 6 shows a table without any detail.
    struct Case {
        int type;
        const char16_t* detail;
        int tableMode;
        CString ruleTextAfter;
    } cases[] = {
        {4, u"3", 1, u"layer one>|<"},
        {14, u"4", 2, layers},
        {4, u"5", 1, u"layer one>|<"},
        {6, u"", 1, u"layer one>|<"},
        {4, u"0", -1, u"layer one>|<"},
    };
    for (const Case& c : cases) {
        CBreakPointStructuralDlg dlg;
        dlg.RuleText = layers;
        dlg.TracedRuleType = c.type;
        dlg.RuleDetail = c.detail;
        Run(dlg, [&](CBreakPointStructuralDlg& d) {
            if (c.tableMode > 0) {
                // The table starts at 62 like the structure grid on the input side but is 80 high
                // instead of 88, so it ends at 142.
                EXPECT_EQ(ChildRect(d, d.TableGrid), CRect(10, 62, 10 + d.DialogWidthUsed - 33, 142)) << CString(c.detail).ToUtf8();
                EXPECT_LE(ChildRect(d, d.StructureGrid).Width(), 1) << CString(c.detail).ToUtf8();
            } else {
                EXPECT_LE(ChildRect(d, d.TableGrid).Width(), 1) << CString(c.detail).ToUtf8();
            }
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(dlg.TableMode, c.tableMode) << c.type << " " << CString(c.detail).ToUtf8();
        // Read after closing: callers that reuse the object find the shortened rule text in it.
        EXPECT_EQ(dlg.RuleText, c.ruleTextAfter) << c.type << " " << CString(c.detail).ToUtf8();
    }
}

TEST_F(GrammarSpyTest, TheDialogIsSizedToTheMonitor)
{
    // The width is the monitor's less 200, but at most 900: 1000 gives 800, 1100 just reaches 900
    // and 1600 is held there. The height does not depend on the monitor.
    struct Case {
        int monitorWidth, width;
    } cases[] = {{1100, 900}, {1000, 800}, {1600, 900}};
    for (const Case& c : cases) {
        // Set before the dialog opens, since that is when it takes its size.
        AfxSetMonitorSize(c.monitorWidth, 768);
        CBreakPointStructuralDlg dlg;
        CRect rect;
        Run(dlg, [&](CBreakPointStructuralDlg& d) {
            d.GetClientRect(&rect);
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(rect.Width(), c.width) << c.monitorWidth;
        EXPECT_EQ(rect.Height(), 220) << c.monitorWidth;
    }
}

TEST_F(GrammarSpyTest, TheNextStepOpensWhereThePreviousOneWasLeft)
{
    // Fixes the screen size for this test, so that the place used below lies well inside it: 300 +
    // 220 = 520 is less than 768.
    AfxSetMonitorSize(1024, 768);
    CBreakPointStructuralDlg first;
    Run(first, [](CBreakPointStructuralDlg& d) {
        // Dragged by its caption.
        d.SetWindowPos(nullptr, 40, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        CTestScript::Click(d, IDC_GS_NEXT_WORD);
    });
    int left = 0, top = 0;
    // The place is kept in the document, not in the dialog. That is why a second, newly made
    // dialog object can open where the first was closed.
    m_doc->GetBreakpointDialogLocation(left, top);
    EXPECT_EQ(CPoint(left, top), CPoint(40, 300));

    CBreakPointStructuralDlg second;
    CRect rect;
    Run(second, [&](CBreakPointStructuralDlg& d) {
        d.GetWindowRect(&rect);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(rect.TopLeft(), CPoint(40, 300));
}

TEST_F(GrammarSpyTest, ASavedPlaceOffTheScreenIsBroughtBackOntoIt)
{
    AfxSetMonitorSize(1024, 768);
    // At a monitor width of 1024 the dialog is 824 wide and 220 high. The farthest corner that
    // shows it whole is therefore 200, 548, where 3000, 2000 ends up. Negative values become 0,
    // and 100, 493 already fits and must not be moved.
    struct Case {
        CPoint saved;
        CPoint shown;
    } cases[] = {
        {CPoint(3000, 2000), CPoint(1024 - 824, 768 - 220)},
        {CPoint(-500, -40), CPoint(0, 0)},
        {CPoint(100, 493), CPoint(100, 493)},
    };
    for (const Case& c : cases) {
        // Written straight into the document, as if an earlier step had been closed there on a
        // larger or differently arranged screen.
        m_doc->SetBreakpointDialogLocation(c.saved.x, c.saved.y);
        CBreakPointStructuralDlg dlg;
        CRect rect;
        Run(dlg, [&](CBreakPointStructuralDlg& d) {
            d.GetWindowRect(&rect);
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(rect.TopLeft(), c.shown) << c.saved.x;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
