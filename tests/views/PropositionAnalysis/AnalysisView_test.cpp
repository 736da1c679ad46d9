// The Proposition Analysis view opened from Utilities > "Proposition
// Analysis" on the demo passage (Ruth 1:1-5 of the English Bible): the form,
// the token grids as drawn, walking, saving and reloading a verse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>

#include "resources/ResourceIds.h"
#include "docshared/MultipleTextsDlg.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/TesselUtils.h"
#include "platform/grid/DataGridImpl.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "resources/FrameIds.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/tools/Search/SearchFixtures.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "tools/Search/SearchForStructuresDlg.h"
#include "tools/Search/SearchWindows.h"
#include "tools/Audience/AudienceSetupPage.h"
#include "tools/Audience/AudienceWindows.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {
namespace ZARN_UNITY_ID {

class AnalysisViewTest : public OpenedAnalysisViewTest {
protected:
    // The number of records of Ruth 1:verse as stored.
    int StoredTokenCount(int verse)
    {
        const CString text = Stored(verse);
        int count = 0;
        for (int at = text.Find(u"~\\wd "); at >= 0; at = text.Find(u"~\\wd ", at + 1))
            ++count;
        return count;
    }
    // The sentence end and the clause's end change places in every per-token
    // array, as an edit moving one of them would leave them.
    void SwapLastTwoTokens(CUtilitiesView& view)
    {
        CQM1Doc& d = *m_doc;
        const int last = view.WordCount - 1;
        for (CStringArray* a : {&d.TranslationSourceWords, &d.TranslationFeatures, &d.TranslationAnalysis,
                                &d.TranslationTargetWords, &d.TranslationBriefGlosses}) {
            const CString kept = a->GetAt(last - 1);
            a->SetAt(last - 1, a->GetAt(last));
            a->SetAt(last, kept);
        }
    }
    CString Words(const CUtilitiesView& view) const
    {
        CString text;
        for (int i = 0; i < view.WordCount; ++i)
            text += m_doc->TranslationSourceWords[i] + u" ";
        return text;
    }
};

// Every token drawn is in the row its line start gives it, left to right
// from 10 pixels in, each rectangle as wide as the token measures.
void ExpectRowsAsLaidOut(CUtilitiesView& view)
{
    QApplication::processEvents();
    ASSERT_EQ(view.LineStarts[0], 0);
    int rows = 0;
    while (rows + 1 < CUtilitiesView::kLineSlots && view.LineStarts[rows + 1] != -1 &&
           view.LineStarts[rows + 1] < view.WordCount)
        ++rows;
    EXPECT_EQ(view.LineStarts[rows + 1], view.WordCount);
    for (int row = 0; row <= rows; ++row) {
        const int first = view.LineStarts[row], next = view.LineStarts[row + 1];
        for (int i = first; i < next; ++i) {
            SCOPED_TRACE(i);
            const auto& r = view.WordRects[i];
            if (row > 0 && i == first) {
                // A later row: drawn below the row before.
                EXPECT_GT(r[1], view.WordRects[first - 1][1]);
            }
            if (i == first)
                EXPECT_GE(r[0], 10);
            else
                EXPECT_EQ(r[0], view.WordRects[i - 1][2]);
            EXPECT_GT(r[2], r[0]);
            EXPECT_EQ(r[1], view.WordRects[first][1]);
        }
    }
}

TEST_F(AnalysisViewTest, MenuCommandShowsTheVerseAndArrowsWalkThePassage)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 0x2006C);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:1"));
    EXPECT_EQ(view->WordCount, StoredTokenCount(1));
    ASSERT_GT(view->WordCount, 10);
    EXPECT_EQ(m_doc->TranslationSourceWords[0], CString(u"{"));
    // The verse's English text stands above the grid; the structure buttons
    // are there, the controls kept for comparisons are not.
    EXPECT_EQ(view->VerseText.Left(15), CString(u"In the days whe"));
    for (int id : {IDC_PA_PROPOSITION, IDC_PA_NP, IDC_PA_DELETE_WORDS, IDC_PA_THING_LIST_GRID, IDC_PA_RULE_TREE})
        EXPECT_TRUE(view->GetDlgItem(id)->IsWindowVisible()) << id;
    for (int id : {IDC_PA_LOWER_GRID, IDC_PA_COMPARE, IDC_PA_TOGGLE_EXPLICIT, IDC_PA_PROPOSITION_SPIN, IDC_PA_SAVE,
                   IDC_PA_PRISTINE, IDC_PA_TRANSFER_RULES})
        EXPECT_FALSE(view->GetDlgItem(id)->IsWindowVisible()) << id;
    // What has a command is enabled; the commands still to come are greyed.
    for (int id : {IDC_PA_NEXT, IDC_PA_PREVIOUS, IDC_PA_REFERENCE, IDC_PA_SAVE_ANALYSIS, IDC_PA_SEARCH_VERSES,
                   IDC_PA_CANCEL, IDC_PA_SINGLE_SENTENCE, IDC_PA_NP, IDC_PA_DELETE_WORDS, IDC_PA_COPY,
                   IDC_PA_ONTOLOGY, IDC_PA_EDIT_TEXT, IDC_PA_APPEND_TEXT, IDC_PA_ANALYSIS_NOTES,
                   IDC_PA_SOURCE_NOTES})
        EXPECT_TRUE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
    ExpectRowsAsLaidOut(*view);
    // The clause opening and its end share red; the first phrase inside is
    // uncoloured.
    const int end = view->FindClauseEnd(0, view->WordCount);
    ASSERT_GT(end, 0);
    EXPECT_EQ(m_doc->TraceWordColors[0], 0x0000FF);
    EXPECT_EQ(m_doc->TraceWordColors[end], 0x0000FF);
    EXPECT_EQ(m_doc->TraceWordColors[1], 0);
    // The thing list shows the verse's nouns by slot.
    EXPECT_EQ(view->ThingListGrid.GetRows().GetItem(0).GetHeading(), CString(u" 1."));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/ruth-1-1.png"));

    for (int verse = 2; verse <= 5; ++verse) {
        SCOPED_TRACE(verse);
        CTestScript::Click(*view, IDC_PA_NEXT);
        EXPECT_EQ(view->CurrentVerse, verse);
        EXPECT_EQ(view->WordCount, StoredTokenCount(verse));
        EXPECT_EQ(view->UpperGrid.GetRows().GetProp19(2), 0);
        ExpectRowsAsLaidOut(*view);
    }
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:5"));
    int book = 0, chapter = 0, verse = 0;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, kEnglishBible);
    EXPECT_EQ(verse, 5);
    CTestScript::Click(*view, IDC_PA_PREVIOUS);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:4"));
    EXPECT_EQ(view->WordCount, StoredTokenCount(4));

    // With Compare on (a hidden check box), Reference edits the list of
    // verses to compare: no save question, the verse stays.
    view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_SHOW);
    CTestScript::SetCheck(*view, IDC_PA_COMPARE, true);
    view->UpdateData(TRUE);
    view->VerseEdited = TRUE;
    m_script.OnDialogOnce<CMultipleTextsDlg>([](CMultipleTextsDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 4);
        dlg.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*view, IDC_PA_REFERENCE);
    EXPECT_EQ(view->CurrentVerse, 4);
    EXPECT_EQ(view->ReferenceText, view->FormatVerseList(m_doc->GetPassageList(4)));
    EXPECT_TRUE(m_script.MessageTexts().empty());
    CTestScript::SetCheck(*view, IDC_PA_COMPARE, false);
    view->UpdateData(TRUE);
    view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_HIDE);
    view->VerseEdited = FALSE;

    // Reference: the dialog's verse is shown; Cancel leaves it.
    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) {
        dlg.Verse = 2;
        dlg.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_PA_REFERENCE);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:2"));
    EXPECT_EQ(view->WordCount, StoredTokenCount(2));
    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    CTestScript::Click(*view, IDC_PA_REFERENCE);
    EXPECT_EQ(view->CurrentVerse, 2);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(AnalysisViewTest, AVerseOfOneTokenIsShownWithoutBoundaryColours)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // A verse whose whole analysis is one clause opening, or one phrase
    // opening: laid out and shown as it is, nothing said at the layout.
    for (const char16_t* record : {u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {~|",
                                   u"~\\wd ~\\tg c-pDp00NN~\\lu [~|"}) {
        SCOPED_TRACE(CString(record).ToUtf8());
        ASSERT_TRUE(m_doc->SaveAnalyzedVerse(kRuth, 1, 2, kEnglishBible, record, FALSE));
        m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) {
            dlg.Verse = 2;
            dlg.EndDialog(IDOK);
        });
        CTestScript::Click(*view, IDC_PA_REFERENCE);
        EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:2"));
        ASSERT_EQ(view->WordCount, 1);
        EXPECT_EQ(m_doc->TraceWordColors[0], 0);
        ExpectRowsAsLaidOut(*view);
        view->LayOutVerse(view->WordCount);
        EXPECT_EQ(m_doc->TraceWordColors[0], 0);
    }
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(AnalysisViewTest, SingleSentenceShowsThePartAndColoursTheProposition)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    CTestScript::SetCheck(*view, IDC_PA_SINGLE_SENTENCE, true);
    EXPECT_TRUE(view->SingleSentenceMode);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:1:1"));
    EXPECT_TRUE(view->GetDlgItem(IDC_PA_PROPOSITION_SPIN)->IsWindowVisible());
    EXPECT_EQ(view->PropositionCount, 1);
    // The whole proposition is red, its brackets with it.
    const int end = view->FindClauseEnd(0, view->WordCount);
    for (int i = 0; i <= end; ++i)
        EXPECT_EQ(m_doc->TraceWordColors[i], 0x0000FF) << i;
    EXPECT_EQ(m_doc->TraceWordColors[end + 1], 0);
    CTestScript::Click(*view, IDC_PA_NEXT);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:2:1"));
    EXPECT_TRUE(view->SingleSentenceMode);
    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) { dlg.EndDialog(IDOK); });
    CTestScript::Click(*view, IDC_PA_REFERENCE);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:2"));
    CTestScript::SetCheck(*view, IDC_PA_SINGLE_SENTENCE, false);
    EXPECT_FALSE(view->GetDlgItem(IDC_PA_PROPOSITION_SPIN)->IsWindowVisible());
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:2"));

    // Before the passage's first verse: the previous book's last verse; the
    // demo has no such book (the document says so), and the grid is empty.
    m_doc->SetDevelopmentReference(kRuth, 1, 1, kEnglishBible);
    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) {
        dlg.Verse = 1;
        dlg.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_PA_REFERENCE);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_PA_PREVIOUS);
    EXPECT_EQ(view->CurrentBook, kRuth - 1);
    EXPECT_EQ(view->WordCount, 0);
    EXPECT_EQ(view->LineStarts[0], 0);
    EXPECT_EQ(view->LineStarts[1], 0);
    EXPECT_EQ(view->LineStarts[2], -1);
    CTestScript::Click(*view, IDC_PA_NEXT);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:1"));
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Failed to open table 'Judges'.",
                                                             u"Failed to open table 'Judges'.",
                                                             u"Failed to open table 'Target_EB_Judges'."}));
}

// What a person sees of nested clauses, markers, a deleted word, trace
// colours and the Greek and Hebrew words (turned round in the upper grid).
TEST_F(AnalysisViewTest, NestedClausesTraceColoursAndGreekAndHebrewAreDrawn)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    struct Case {
        int type;
        const char16_t* word1;
        const char16_t* word2;
        const char16_t* file;
    };
    for (const Case& c : {Case{4, u"man", u"go", u"nested-clauses-and-trace-colours.png"},
                          Case{1, u"\u03BB\u03CC\u03B3\u03BF\u03C2", u"\u1F00\u03C1\u03C7\u1FC7", u"greek.png"},
                          Case{0, u"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD", u"\u05D1\u05BC\u05B0\u05E8\u05B5\u05D0\u05E9\u05C1\u05B4\u05D9\u05EA", u"hebrew.png"}}) {
        SCOPED_TRACE(c.type);
        view->SourceTextType = c.type;
        view->CreateFonts();
        FillAnalysisTokens(*m_doc, *view,
                           {{u"+"}, {u"|"}, {u"{", u"C-IDp00NNNNNNNNNNNNN"}, {u"(", u"NP-SA"},
                            {c.word1, u"N-1A1SDAnK3NN", u"", u"mi"}, {u")"}, {u"-QuoteBegin", u"Par-1A"},
                            {u"[", u"C-pDp00NN"}, {u"(", u"VP-S"}, {c.word2, u"V-1ArUINAN", u"", u"ko"}, {u")"},
                            {u"old", u"Adj-1A"}, {u"]"}, {u"."}, {u"}"}});
        const int count = view->WordCount;
        m_doc->TranslationEntryIndexes[11] = -99;  // deleted by the generator
        m_doc->TranslationBriefGlosses[4] = u"gloss";
        view->RebuildThingList();
        // The thing list shows the noun as the upper grid draws it.
        const CString thing = view->ThingListGrid.GetCells().GetItem(0, 0).GetValue().bstrVal;
        EXPECT_EQ(thing, c.type == 0 ? CQM1Doc::ReversedForDrawing(c.word1) : CString(c.word1));
        view->LayOutVerse(count);
        view->HighlightWord(4, TraceGreen, TRUE);
        view->HighlightWord(9, TraceViolet, TRUE);
        view->HighlightWord(11, TraceBlue, TRUE);
        view->ResetVerseGridRows();
        // "{" and "}" red, "[" and "]" blue, as the bracket colouring pairs them.
        EXPECT_EQ(m_doc->TraceWordColors[2], 0x0000FF);
        EXPECT_EQ(m_doc->TraceWordColors[14], 0x0000FF);
        EXPECT_EQ(m_doc->TraceWordColors[7], 0xFF0000);
        EXPECT_EQ(m_doc->TraceWordColors[12], 0xFF0000);
        EXPECT_EQ(m_doc->TraceWordColors[9], 0xFF00FF);
        // The markers and closing brackets are 16 wide, an opening as wide as
        // its label and 16.
        EXPECT_EQ(view->WordRects[0][2] - view->WordRects[0][0], 16);
        EXPECT_EQ(view->WordRects[5][2] - view->WordRects[5][0], 16);
        EXPECT_GT(view->WordRects[2][2] - view->WordRects[2][0], 16);
        EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/analysis/" + c.file));
    }
}

TEST_F(AnalysisViewTest, TheCurrentSentenceOfTheEnglishTextIsMarkedAndSearchVersesSaysItIsMissing)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->VerseText = u"One. Two. Three.";
    view->UpdateData(FALSE);
    view->SingleSentenceMode = TRUE;
    auto format = [&](long from, long to) {
        CHARFORMAT cf{};
        cf.cbSize = sizeof(cf);
        view->VerseTextEdit.SetSel(from, to);
        view->VerseTextEdit.GetSelectionCharFormat(cf);
        return std::pair{cf.crTextColor, (cf.dwEffects & CFE_BOLD) != 0};
    };
    const auto red = std::pair{COLORREF(0x0000FF), true}, black = std::pair{COLORREF(0), false};
    struct Case {
        int part;
        long from, to;  // the sentence marked; 0, 0 for none
    };
    for (const Case c : {Case{1, 0, 4}, Case{2, 5, 9}, Case{3, 10, 16}, Case{4, 0, 0}}) {
        SCOPED_TRACE(c.part);
        view->CurrentPart = c.part;
        view->HighlightPropositionText();
        if (c.to > 0) {
            EXPECT_EQ(format(c.from, c.to), red);
        }
        if (c.from > 0) {
            EXPECT_EQ(format(0, c.from - 1), black);
        }
        if (c.to == 0) {
            EXPECT_EQ(format(0, 16), black);
        }
    }
    view->SingleSentenceMode = FALSE;

    // Built without the structure search, Search Verses says so before it
    // asks for a category.
    CWindowOpeners::Unregister(OpenerWindow::SearchForStructures);
    const CString missing = CWindowOpeners::MissingMessage(OpenerWindow::SearchForStructures);
    m_script.AnswerMessageBox(missing, IDOK);
    CTestScript::Click(*view, IDC_PA_SEARCH_VERSES);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{missing});
}

TEST_F(AnalysisViewTest, SearchVersesOpensTheStructureSearchThatShowsItsFindsHere)
{
    RegisterSearchWindows();
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Cancelling the category opens nothing.
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        EXPECT_EQ(p.Mode, CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode);
        p.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*view, IDC_PA_SEARCH_VERSES);
    EXPECT_FALSE(view->StructureSearch() && view->StructureSearch()->HasWindow());

    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        p.Result = 1;
        p.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_PA_SEARCH_VERSES);
    ASSERT_TRUE(view->StructureSearch() && view->StructureSearch()->HasWindow());
    auto* search = dynamic_cast<CSearchForStructuresDlg*>(view->StructureSearch()->Window());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->OpenMode, 2);
    EXPECT_EQ(search->OwnerView, view);
    EXPECT_FALSE(search->GetDlgItem(CSearchForStructuresDlg::IDC_SAVED_ENGLISH)->IsWindowVisible());
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *search, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/StructureSearchAnalysis.png")));

    // A noun phrase of Elimelech: the view shows Ruth 1:2.
    search_tests::BuildNounPhrase(search->Pattern, u"AElimelech");
    CTestScript::Click(*search, CSearchForStructuresDlg::IDC_START_SEARCH);
    EXPECT_EQ(view->CurrentVerse, 2);

    // Opened again, the window stays and takes the new category.
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        p.Result = 101;
        p.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_PA_SEARCH_VERSES);
    EXPECT_EQ(view->StructureSearch()->Window(), search);
    EXPECT_EQ(search->SearchCategory, 101);

    // Closing asks the view to destroy it.
    CTestScript::Click(*search, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(view->StructureSearch()->HasWindow());
    CWindowOpeners::Unregister(OpenerWindow::SearchForStructures);
}

TEST_F(AnalysisViewTest, AnEditedVerseIsSavedAskedAboutAndReloaded)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    CQM1Doc& d = *m_doc;
    const CString question = u"You edited this verse.  Do you want to save it?";
    const CString before = Stored(1);
    // An edit that puts the sentence end after the clause: the structure
    // check refuses the save and the verse stays with its edits.
    SwapLastTwoTokens(*view);
    view->VerseEdited = TRUE;
    m_script.AnswerMessageBox(question, IDYES);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_PA_NEXT);
    EXPECT_EQ(view->CurrentVerse, 1);
    EXPECT_TRUE(view->VerseEdited);
    EXPECT_EQ(Stored(1), before);
    ASSERT_EQ(m_script.MessageTexts().size(), 2u);
    EXPECT_EQ(m_script.MessageTexts()[0], question);
    EXPECT_EQ(m_script.MessageTexts()[1], CString(u"Couldn't find the end of this clause highlighted in red."));
    EXPECT_EQ(m_doc->TraceWordColors[view->WordCount - 1], 0x0000FF);  // the "." that opens no clause

    // Put back, the verse saves as it was read, byte for byte.
    SwapLastTwoTokens(*view);
    m_script.ClearMessages();
    CTestScript::Click(*view, IDC_PA_SAVE_ANALYSIS);
    EXPECT_FALSE(view->VerseEdited) << ::testing::PrintToString(m_script.MessageTexts());
    EXPECT_EQ(Stored(1), before);

    // A noun made plural is stored with its new tag and shown so again.
    const CString famine = d.TranslationFeatures[2];
    ASSERT_EQ(famine.Left(5), CString(u"N-1A1"));
    CString plural = famine;
    plural.SetAt(5, u'P');
    d.TranslationFeatures[2] = plural;
    view->VerseEdited = TRUE;
    CTestScript::Click(*view, IDC_PA_SAVE_ANALYSIS);
    EXPECT_FALSE(view->VerseEdited) << ::testing::PrintToString(m_script.MessageTexts());
    const CString saved = Stored(1);
    EXPECT_NE(saved.Find(u"~\\wd famine~\\tg " + plural), -1);
    CTestScript::Click(*view, IDC_PA_NEXT);
    EXPECT_EQ(view->CurrentVerse, 2);
    CTestScript::Click(*view, IDC_PA_PREVIOUS);
    EXPECT_EQ(d.TranslationFeatures[2], plural);

    // No: the edits are dropped and the next verse shown.
    view->VerseEdited = TRUE;
    m_script.AnswerMessageBox(question, IDNO);
    CTestScript::Click(*view, IDC_PA_NEXT);
    EXPECT_EQ(view->CurrentVerse, 2);
    EXPECT_FALSE(view->VerseEdited);
    EXPECT_EQ(Stored(1), saved);
}

TEST_F(AnalysisViewTest, LeavingTheViewWithUnsavedEditsAsksAndAFailedSaveKeepsIt)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    const CString question = u"You edited this verse.  Do you want to save it?";
    SwapLastTwoTokens(*view);
    view->VerseEdited = TRUE;
    // Yes, but the save fails its check: the view stays.
    m_script.AnswerMessageBox(question, IDYES);
    m_script.AnswerMessageBox(IDOK);
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
    EXPECT_EQ(m_frame->GetActiveView(), view);
    EXPECT_TRUE(view->VerseEdited);
    // No: the view goes, the verse as stored.
    const CString before = Stored(1);
    m_script.AnswerMessageBox(question, IDNO);
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView()), nullptr);
    EXPECT_EQ(Stored(1), before);
}

TEST_F(AnalysisViewTest, TheAudienceSheetAsksAboutAnEditedVerseBeforeTheViewIsSetUpAgain)
{
    RegisterAudienceWindows();
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    m_doc->CreateAudienceSetup();
    CQM1Doc& d = *m_doc;
    const CString question = u"You edited this verse.  Do you want to save it?";
    const CString clauseEnd = u"Couldn't find the end of this clause highlighted in red.";
    const CString before = Stored(1);
    const CString famine = d.TranslationFeatures[2];
    CString plural = famine;
    plural.SetAt(5, u'P');
    // The toolbar's Audience button, then a button of the sheet.
    auto press = [&](int button) {
        m_frame->SendMessage(WM_COMMAND, ID_AUDIENCE_SETUP, 0);
        QApplication::processEvents();
        ASSERT_TRUE(d.AudienceSheet && d.AudienceSheet->HasWindow());
        CTestScript::Click(*d.AudienceSheet->Window(), button);
        QApplication::processEvents();
        EXPECT_FALSE(d.AudienceSheet->HasWindow());
    };
    d.TranslationFeatures[2] = plural;
    view->VerseEdited = TRUE;

    // Cancel asks nothing and leaves the edit where it is.
    press(IDCANCEL);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_TRUE(view->VerseEdited);
    EXPECT_EQ(d.TranslationFeatures[2], plural);

    // OK asks; a verse whose save fails its check stays, with its edits.
    SwapLastTwoTokens(*view);
    m_script.AnswerMessageBox(question, IDYES);
    m_script.AnswerMessageBox(clauseEnd, IDOK);
    press(IDOK);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{question, clauseEnd}));
    EXPECT_TRUE(view->VerseEdited);
    EXPECT_EQ(d.TranslationFeatures[2], plural);
    EXPECT_EQ(Stored(1), before);
    SwapLastTwoTokens(*view);

    // No: the view is set up again on the verse as stored.
    m_script.ClearMessages();
    m_script.AnswerMessageBox(question, IDNO);
    press(IDOK);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});
    EXPECT_FALSE(view->VerseEdited);
    EXPECT_EQ(d.TranslationFeatures[2], famine);
    EXPECT_EQ(Stored(1), before);

    // Yes: saved first, then shown again as saved.
    d.TranslationFeatures[2] = plural;
    view->VerseEdited = TRUE;
    m_script.AnswerMessageBox(question, IDYES);
    press(IDOK);
    EXPECT_FALSE(view->VerseEdited);
    EXPECT_NE(Stored(1).Find(u"~\\wd famine~\\tg " + plural), -1);
    EXPECT_EQ(d.TranslationFeatures[2], plural);

    // Apply, once an option changed, asks the same way; the sheet stays.
    d.TranslationFeatures[2] = famine;
    view->VerseEdited = TRUE;
    m_frame->SendMessage(WM_COMMAND, ID_AUDIENCE_SETUP, 0);
    QApplication::processEvents();
    auto* sheet = dynamic_cast<CPropertySheet*>(d.AudienceSheet->Window());
    ASSERT_NE(sheet, nullptr);
    CPropertyPage& types = *sheet->GetPage(0);
    CTestScript::SetCheck(types, IDC_AUDIENCE_ACTIVATE1 + 1, true);
    CTestScript::SetCheck(types, 2062, true);  // audience 2's Study
    ASSERT_TRUE(sheet->GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
    m_script.ClearMessages();
    m_script.AnswerMessageBox(question, IDNO);
    CTestScript::Click(*sheet, ID_APPLY_NOW);
    QApplication::processEvents();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});
    EXPECT_FALSE(view->VerseEdited);
    EXPECT_EQ(d.TranslationFeatures[2], plural);  // as stored by the Yes before
    CTestScript::Click(*sheet, IDCANCEL);
    QApplication::processEvents();
    UnregisterAudienceWindows();
}

// Set up again after the audience changed, the view lets go of what its
// set-up made before it makes it anew: the information panes are new windows.
TEST_F(AnalysisViewTest, TheAudienceSheetsOkReleasesWhatTheViewsSetUpMadeBeforeMakingItAgain)
{
    RegisterAudienceWindows();
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    m_doc->CreateAudienceSetup();
    for (CRichEdit3Ctrl* pane : {&view->UpperInfoPopup, &view->LowerInfoPopup})
        pane->SetTextEx(u"A panel shown before", 1200, ST_DEFAULT);
    m_frame->SendMessage(WM_COMMAND, ID_AUDIENCE_SETUP, 0);
    QApplication::processEvents();
    ASSERT_TRUE(m_doc->AudienceSheet && m_doc->AudienceSheet->HasWindow());
    CTestScript::Click(*m_doc->AudienceSheet->Window(), IDOK);
    QApplication::processEvents();
    for (CRichEdit3Ctrl* pane : {&view->UpperInfoPopup, &view->LowerInfoPopup}) {
        ASSERT_TRUE(pane->GetSafeHwnd());
        CString text;
        pane->GetWindowText(text);
        EXPECT_EQ(text, CString());
        EXPECT_FALSE(pane->IsWindowVisible());
    }
    EXPECT_GT(view->SourceLineHeight, 0);
    EXPECT_EQ(view->RuleTreeImages.GetImageCount(), 2);
    EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
    UnregisterAudienceWindows();
}

TEST_F(AnalysisViewTest, ClosingTheMainWindowAsksAboutAnEditedVerseAndAFailedSaveKeepsTheProgram)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    const CString question = u"You edited this verse.  Do you want to save it?";
    const CString clauseEnd = u"Couldn't find the end of this clause highlighted in red.";
    SwapLastTwoTokens(*view);
    view->VerseEdited = TRUE;
    m_script.AnswerMessageBox(question, IDYES);
    m_script.AnswerMessageBox(clauseEnd, IDOK);
    // The close box, as the window system reports it.
    QCloseEvent closing;
    QApplication::sendEvent(m_frame->GetWidget()->window(), &closing);
    QApplication::processEvents();
    ASSERT_NE(m_frame->GetSafeHwnd(), nullptr) << "the verse was not saved: the program stays";
    EXPECT_EQ(m_frame->GetActiveView(), view);
    EXPECT_TRUE(view->VerseEdited);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{question, clauseEnd}));
}

TEST_F(AnalysisViewTest, ThePassageWalkAndTheQuotationSearchShowTheirVerse)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The walk's current verse is shown from its top and becomes the text's
    // reference.
    view->StageRunning = TRUE;
    view->PassageCurrentBook = kRuth;
    view->PassageCurrentChapter = 1;
    view->PassageCurrentVerse = 3;
    view->GoToCurrentReference();
    EXPECT_FALSE(view->StageRunning);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:3"));
    EXPECT_EQ(view->WordCount, StoredTokenCount(3));
    int book = 0, chapter = 0, verse = 0;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, kEnglishBible);
    EXPECT_EQ(verse, 3);

    // The next quotation is two verses on.
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(kRuth, 1, 5, kEnglishBible,
                                         u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {~\\wd ~\\tg "
                                         u"r-1A.....~\\lu -QuoteBegin~\\wd ~\\tg .-~\\lu .~\\wd ~\\tg ~\\lu }~|",
                                         FALSE));
    // The demo lexicon lacks the marker, which loading says.
    m_script.AnswerMessageBox(u"Couldn't find -QuoteBegin in the particle array.", IDOK);
    EXPECT_EQ(view->FindQuoteBegin(0), 1);
    EXPECT_EQ(view->CurrentVerse, 5);
    EXPECT_EQ(view->ReferenceText, CString(u"Ruth 1:5"));
    EXPECT_EQ(view->FindQuoteBegin(1), 1);
    // None left in the book: -1, the view still in Ruth.
    view->CurrentChapter = 4;
    view->CurrentVerse = 20;
    view->RedrawVerse();
    EXPECT_EQ(view->FindQuoteBegin(0), -1);
    EXPECT_EQ(view->CurrentBook, kRuth);
    EXPECT_EQ(view->CurrentVerse, 22);

    // The brief glosses come back as the loader gave them, none on brackets.
    view->GoToCurrentReference();
    std::vector<CString> loaded;
    for (int i = 0; i < view->WordCount; ++i) {
        loaded.push_back(m_doc->TranslationBriefGlosses[i]);
        m_doc->TranslationBriefGlosses[i] = u"stale";
    }
    view->FillTokenBriefGlosses();
    bool someGloss = false;
    for (int i = 0; i < view->WordCount; ++i) {
        EXPECT_EQ(m_doc->TranslationBriefGlosses[i], loaded[i]) << i;
        someGloss = someGloss || !loaded[i].IsEmpty();
    }
    EXPECT_TRUE(someGloss);
    EXPECT_EQ(m_doc->TranslationBriefGlosses[0], CString());
}

TEST_F(AnalysisViewTest, AppendedTextFollowsTheKeptTokensAndAJoinPast500IsRefused)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    CQM1Doc& d = *m_doc;
    // The verse's first three tokens ("{", "(" and a noun) were kept; the
    // rest of the clause was analysed.
    const std::vector<CString> kept = {d.TranslationSourceWords[0], d.TranslationSourceWords[1],
                                       d.TranslationSourceWords[2]};
    const CString keptRecord = d.TranslationAnalysis[1];
    for (int i = 0; i < 3; ++i) {
        view->LowerSourceWords[i] = d.TranslationSourceWords[i];
        view->LowerFeatures[i] = d.TranslationFeatures[i];
        view->LowerTargetWords[i] = d.TranslationAnalysis[i];
        view->SavedBriefGlosses[i] = d.TranslationBriefGlosses[i];
    }
    view->TokenCountBeforeAppend = 3;
    view->AppendTextMode = TRUE;
    FillAnalysisTokens(d, *view, {{u")"}, {u".", u".-"}, {u"}"}});
    view->VerseText = u"They went.";
    view->CompleteAppendText();
    EXPECT_EQ(view->WordCount, 6);
    EXPECT_FALSE(view->AppendTextMode);
    EXPECT_EQ(Words(*view), kept[0] + u" " + kept[1] + u" " + kept[2] + u" ) . } ");
    EXPECT_EQ(d.TranslationAnalysis[1], keptRecord);
    EXPECT_EQ(d.TranslationFeatures[4], CString(u".-"));
    EXPECT_EQ(view->VerseText.Left(15), CString(u"In the days whe"));
    EXPECT_EQ(view->VerseText.Right(12), CString(u". They went."));
    CString stored;
    d.GetSourceVerse(stored, kRuth, 1, 1, kEnglishBible, TRUE);
    EXPECT_EQ(stored, view->VerseText);

    // 3 kept and 498 new would not fit: said, and the kept tokens stay.
    view->AppendTextMode = TRUE;
    view->TextBeforeAppend = view->VerseText;  // as Append Text keeps it
    view->WordCount = 498;
    const CString refused = u"The text cannot be appended: a verse can hold no more than 500 words.";
    m_script.AnswerMessageBox(refused, IDOK);
    m_script.AnswerMessageBox(u"Error:  Couldn't find the end of this clause.", IDOK);
    view->CompleteAppendText();
    EXPECT_EQ(view->WordCount, 3);
    EXPECT_EQ(Words(*view), kept[0] + u" " + kept[1] + u" " + kept[2] + u" ");
    d.GetSourceVerse(stored, kRuth, 1, 1, kEnglishBible, TRUE);
    EXPECT_EQ(stored, view->VerseText);
}

TEST_F(AnalysisViewTest, TheDevelopmentViewsAnalyzerChoiceOpensTheView)
{
    CUtilitiesView* view = OpenMyExamples();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_doc->CurrentLanguage, CString(u"Analyzer"));
    // It opens on the first free example of the English project, not on the
    // Analyzer project's own text; leaving it returns to English.
    EXPECT_EQ(view->SourceTextType, 6);
    EXPECT_EQ(view->CurrentBook, 11);
    EXPECT_EQ(view->CurrentVerse, 1);
    EXPECT_EQ(view->ReferenceText, CString(u"My Examples 1:1"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_CLOSE_VIEW), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(m_doc->CurrentLanguage, CString(u"English"));
}

// The way back from the Analyzer's project opens the person's project as
// every door does: a concept inserted while that project was away reaches
// it there, its blank row beside the new concept.
TEST_F(AnalysisViewTest, TheWayBackFromTheAnalyzerTakesAChangeThePersonsProjectLacks)
{
    CUtilitiesView* view = OpenMyExamples();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->CurrentLanguage, CString(u"Analyzer"));
    const std::string dir = m_folder.Path().ToUtf8();
    std::filesystem::rename(dir + "/English.mdb", dir + "/English.away");
    m_script.OnDialogOnce(IDD_NEW_WORD_GLOSS, [](CDialog& dlg) {
        CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"cereal grain");
        CTestScript::Click(dlg, IDOK);
    });
    m_doc->InsertSourceConcept(1, u"wheat");
    CDaoDatabase::ReleaseAllConnections();
    std::filesystem::rename(dir + "/English.away", dir + "/English.mdb");
    const std::string concepts = killed_child::Query(dir + "/Ontology.mdb", "SELECT count(*) FROM Nouns");
    ASSERT_NE(killed_child::Query(dir + "/English.mdb", "SELECT count(*) FROM Noun_Mappings_English"), concepts);
    m_script.ClearMessages();

    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_CLOSE_VIEW), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(m_doc->CurrentLanguage, CString(u"English"));
    EXPECT_TRUE(m_script.MessageTexts().empty()) << m_script.MessageTexts().front().ToUtf8();
    EXPECT_EQ(killed_child::Query(dir + "/English.mdb", "SELECT count(*) FROM Noun_Mappings_English"), concepts);
    // The new concept's row is the blank one.
    const std::string nouns = killed_child::Query(dir + "/Ontology.mdb", "SELECT Roots FROM Nouns ORDER BY ID");
    const std::string mappings =
        killed_child::Query(dir + "/English.mdb",
                            "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID");
    const auto lineOf = [](const std::string& text, const std::string& line) {
        const std::size_t at = ("\n" + text).find("\n" + line + "\n");
        return at == std::string::npos ? -1L : static_cast<long>(std::count(text.begin(), text.begin() + at, '\n'));
    };
    const long wheat = lineOf(nouns, "wheat");
    ASSERT_GE(wheat, 0);
    std::size_t start = 0;
    for (long k = 0; k < wheat; ++k)
        start = mappings.find('\n', start) + 1;
    EXPECT_EQ(mappings.substr(start, mappings.find('\n', start) - start), "");
}

TEST_F(AnalysisViewTest, TheGeneratorChoiceAsksAboutAnEditedVerseBeforeItReturnsToThePersonsProject)
{
    CUtilitiesView* view = OpenMyExamples();
    ASSERT_NE(view, nullptr);
    const CString question = u"You edited this verse.  Do you want to save it?";
    const CString noClause =
        u"Warning: The constituent highlighted in red is missing some features.  Please correct this problem.";
    // A noun alone, its label cut short: its save fails the check.
    FillAnalysisTokens(*m_doc, *view, {{u"famine", u"N-1A1SDAnK3NN", u"~\\wd ~\\tg N-1A1SDAnK3NN~\\lu famine"}});
    view->VerseEdited = TRUE;
    view->GetDlgItem(IDC_PA_GENERATOR)->ShowWindow(SW_SHOW);
    view->GetDlgItem(IDC_PA_ANALYZER)->ShowWindow(SW_SHOW);
    m_script.AnswerMessageBox(question, IDYES);
    m_script.AnswerMessageBox(noClause, IDOK);
    CTestScript::Click(*view, IDC_PA_GENERATOR);
    QApplication::processEvents();
    // The view stays on the Analyzer's project, with its edits, once asked.
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{question, noClause}));
    EXPECT_EQ(m_frame->GetActiveView(), view);
    EXPECT_EQ(m_doc->CurrentLanguage, CString(u"Analyzer"));
    EXPECT_TRUE(view->VerseEdited);
    EXPECT_EQ(view->IsDlgButtonChecked(IDC_PA_ANALYZER), BST_CHECKED);

    // No: asked once, the person's project back and the development view shown.
    m_script.ClearMessages();
    m_script.AnswerMessageBox(question, IDNO);
    CTestScript::Click(*view, IDC_PA_GENERATOR);
    QApplication::processEvents();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});
    EXPECT_EQ(dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView()), nullptr);
    EXPECT_EQ(m_doc->CurrentLanguage, CString(u"English"));
}

TEST_F(AnalysisViewTest, CancelIsTakenOnlyWhilePumpingAndLowerGridRefusesEdits)
{
    CUtilitiesView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The lower grid (shown only while verses are compared) takes no edit.
    view->LowerGrid.ShowWindow(SW_SHOW);
    GridEventArgs click;
    click.button = 1;
    view->LowerGrid.GetGrid()->impl().Raise(50, click);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    view->EditMode = 1;
    const CString upperOnly = u"You may only edit the base semantic representation in the upper window.  You cannot "
                              u"edit anything in this lower window.";
    m_script.AnswerMessageBox(upperOnly, IDOK);
    view->LowerGrid.GetGrid()->impl().Raise(50, click);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{upperOnly});
    view->EditMode = -1;
    view->LowerGrid.ShowWindow(SW_HIDE);
    m_script.ClearMessages();

    view->CancelRequested = TRUE;
    EXPECT_EQ(view->PumpMessages(), 0);  // nothing pending: the flag is not looked at
    view->CancelRequested = FALSE;
    // A click on ">" during the run waits for its end; Cancel's is taken.
    QWidget* next = view->GetDlgItem(IDC_PA_NEXT)->GetWidget();
    const QPointF middle(next->width() / 2.0, next->height() / 2.0);
    for (auto [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                              std::pair{QEvent::MouseButtonRelease, Qt::NoButton}})
        QCoreApplication::postEvent(next, new QMouseEvent(type, middle, next->mapToGlobal(middle), Qt::LeftButton,
                                                          held, Qt::NoModifier));
    const int verse = view->CurrentVerse;
    m_script.PressCancelAfterPumps(1);
    EXPECT_EQ(view->PumpMessages(), 1);
    EXPECT_TRUE(view->CancelRequested);
    EXPECT_EQ(view->CurrentVerse, verse);
    QApplication::processEvents();
    EXPECT_EQ(view->CurrentVerse, verse + 1);

    // The generator's calls: the rule position and the redisplay.
    view->ShowRuleProgress(18, 5, 2, 7);
    CString field;
    view->GetDlgItemText(IDC_PA_RULE_TYPE_FIELD, field);
    EXPECT_EQ(field, CString(u"Feature Setting Rules"));
    view->GetDlgItemText(IDC_PA_GROUP_FIELD, field);
    EXPECT_EQ(field, CString(u"2"));
    // The source-analysis executors write the position straight into the
    // fields too, and blank them at the end of a run.
    view->ShowTraceRulePosition(17, 3, 4);
    view->GetDlgItemText(IDC_PA_RULE_TYPE_FIELD, field);
    EXPECT_EQ(field, CString(u"Find/Replace Rules"));
    view->GetDlgItemText(IDC_PA_RULE_FIELD, field);
    EXPECT_EQ(field, CString(u"4"));
    view->ShowTraceRulePosition(0, 0, 0);
    view->GetDlgItemText(IDC_PA_GROUP_FIELD, field);
    EXPECT_EQ(field, CString());
    FillAnalysisTokens(*m_doc, *view, {{u"{", u"C-IDp00NNNNNNNNNNNNN............."}, {u"man", u"N-1A1SDAnK3NN"},
                                       {u"."}, {u"}"}, {u"extra"}});
    view->RedisplayStructure(4);
    EXPECT_EQ(view->WordCount, 4);
    EXPECT_EQ(view->LineStarts[1], 4);
    EXPECT_EQ(m_doc->TraceWordColors[3], 0x0000FF);  // the clause's end pairs with its opening
    EXPECT_GT(view->WordRects[3][2], view->WordRects[3][0]);  // drawn at once
    view->HighlightWord(1, TraceBlue, TRUE);
    EXPECT_EQ(m_doc->TraceWordColors[1], 0xFF0000);
    view->ClearWordHighlights();
    EXPECT_EQ(m_doc->TraceWordColors[1], 0);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
