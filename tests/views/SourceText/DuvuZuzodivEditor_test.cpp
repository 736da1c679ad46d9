// The Duvu Zuzodiv editor, opened through its key as the source-data
// preparation opens it for each verse.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ScriptedOpeners.h"
#include "views/SourceText/DuvuZuzodivEditorDlg.h"
#include "app/OpenerRegistrations.h"
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CDuvuZuzodivEditorDlg;

// Each test here drives the real editor through Run: the callback acts inside the open dialog and
// closes it itself, with Next or Cancel. What the editor hands back is then read from the results,
// and what it stored is read from the document.
class DuvuZuzodivEditorTest : public MainViewTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the document is opened through it and m_doc is
        // read from it later.
        MainViewTest::SetUp();
        OpenWithCommand(0, u"English");
    }
    // The callback is queued before RunModal, which does not return until the dialog has closed.
    // That also keeps the captured reference to act valid for as long as the dialog can use it.
    INT_PTR Run(const std::function<void(D&)>& act, OpenerResults& out)
    {
        m_script.OnDialogOnce<D>([&](D& dlg) { act(dlg); });
        OpenerInputs in;
        in.doc = m_doc.get();
        // The same 8, 1, 1 is used by the tests to read the verse and its notes back from the
        // document.
        in.book = 8;
        in.chapter = 1;
        in.verse = 1;
        in.sourceTextType = 4;
        // The order matters: the third text fills the revised box and the fourth is the notes
        // text, which the tests rely on.
        in.duvuTexts = {u"Ruth 1:1", u"Original words", u"Revised words here", u"a note", u"a comment"};
        return CWindowOpeners::RunModal(OpenerWindow::DuvuZuzodivEditor, in, out, nullptr);
    }
};

TEST_F(DuvuZuzodivEditorTest, TheVerseIsRevisedAndLeftTheWayThePersonChose)
{
    OpenerResults out;
    const CString question = u"Are you sure that you want to save the original Duvu Zuzodiv text?";
    // The expectations in the callback run while the dialog is open; its return value is compared
    // only after Next has closed it with IDOK.
    EXPECT_EQ(Run(
                  [&](D& dlg) {
                      CString revised;
                      dlg.RevisedEdit.GetText(revised, 1200);
                      EXPECT_EQ(revised, CString(u"Revised words here"));
                      EXPECT_TRUE(CTestScript::SaveScreenshot(
                          dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/duvu-zuzodiv-editor.png"));
                      // Comparing with an empty list makes a failure print the captions that are
                      // too wide, not just a count.
                      EXPECT_EQ(CaptionsThatDoNotFit(dlg), std::vector<std::string>{});
                      CRect place;
                      dlg.GetWindowRect(&place);
                      EXPECT_LE(place.Width(), 1024);
                      EXPECT_LE(place.Height(), 768 - 30);  // with its title bar
                      // Without the notes dialog its buttons are greyed.
                      EXPECT_EQ(dlg.GetDlgItem(D::IDC_ANALYSIS_NOTES)->IsWindowEnabled(),
                          CWindowOpeners::IsRegistered(OpenerWindow::AnalysisNotes));
                      CTestScript::SetText(dlg, D::IDC_ORIGINAL, u"Corrected original");
                      // The answer is queued before the click because the question comes up while
                      // the click is still being handled. No comes first and leaves the typed text
                      // in the box, so the second click can save it with Yes.
                      m_script.AnswerMessageBox(question, IDNO);
                      CTestScript::Click(dlg, D::IDC_SAVE_ORIGINAL);
                      m_script.AnswerMessageBox(question, IDYES);
                      CTestScript::Click(dlg, D::IDC_SAVE_ORIGINAL);
                      CTestScript::SetText(dlg, D::IDC_REVISED, u"Newly revised");
                      CTestScript::Click(dlg, D::IDC_NEXT);
                  },
                  out),
        IDOK);
    CString kjv;
    // Saving the original writes to the document itself, so it is read back from there. Find is
    // used because the verse text may hold more than the typed words.
    m_doc->GetKJVVerseText(kjv, 8, 1, 1, FALSE);
    EXPECT_GE(kjv.Find(u"Corrected original"), 0);
    // The revised text, unlike the original, comes back through the results; the notes, not
    // touched here, come back as they were given.
    EXPECT_EQ(out.duvuTexts.revised, CString(u"Newly revised"));
    EXPECT_EQ(out.duvuTexts.notes, CString(u"a note"));
    EXPECT_TRUE(out.duvuTexts.goToNext);
    EXPECT_FALSE(out.duvuTexts.goToPrevious);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{question, question}));

    EXPECT_EQ(Run([](D& dlg) { CTestScript::Click(dlg, IDCANCEL); }, out), IDCANCEL);
}

// Notes edits the verse's analysis notes (the editor's own text first, read
// back after); Conventions shows the source texts' topics.
TEST_F(DuvuZuzodivEditorTest, NotesAndConventionsOpenTheNotesWindow)
{
    // The notes button is enabled only when the notes window is registered, so this has to come
    // before the editor opens.
    RegisterOpenerWindows();
    OpenerResults out;
    // Filled by both nested callbacks and compared at the end, which proves the order and also
    // that both windows really opened.
    std::vector<int> modes;
    EXPECT_EQ(Run(
                  [&](D& dlg) {
                      m_script.OnDialogOnce<CAnalysisNotesDlg>([&](CAnalysisNotesDlg& notes) {
                          modes.push_back(notes.Mode);
                          CString text;
                          notes.NotesEdit.GetText(text, 1200);
                          // The notes window shows the text with two leading blanks that the
                          // editor's own copy lacks: "a note" goes in as "  a note", and "  a
                          // better note" comes back as "a better note".
                          EXPECT_EQ(text, CString(u"  a note"));
                          EXPECT_FALSE(notes.NotesEdit.GetStyle() & ES_READONLY);
                          CTestScript::SetText(notes, CAnalysisNotesDlg::IDC_NOTES, u"  a better note");
                          CTestScript::Click(notes, IDOK);
                      });
                      ASSERT_TRUE(dlg.GetDlgItem(D::IDC_ANALYSIS_NOTES)->IsWindowEnabled());
                      CTestScript::Click(dlg, D::IDC_ANALYSIS_NOTES);
                      EXPECT_EQ(dlg.AnalysisNotes, CString(u"a better note"));
                      // The first callback was used up by the first notes window, so the second
                      // window needs its own.
                      m_script.OnDialogOnce<CAnalysisNotesDlg>([&](CAnalysisNotesDlg& notes) {
                          modes.push_back(notes.Mode);
                          EXPECT_FALSE(notes.GetDlgItem(CAnalysisNotesDlg::IDC_NEXT)->IsWindowVisible());
                          CTestScript::Click(notes, IDCANCEL);
                      });
                      CTestScript::Click(dlg, D::IDC_ANALYSIS_CONVENTIONS);
                      CTestScript::Click(dlg, IDCANCEL);
                  },
                  out),
        IDCANCEL);
    EXPECT_EQ(modes, (std::vector<int>{1, 3}));
    CString text, fonts;
    // The editor was cancelled, yet the notes are in the document: OK in the notes window stored
    // them, blanks included.
    m_doc->GetVerseNotes(8, 1, 1, FALSE, text, fonts);
    EXPECT_EQ(text, CString(u"  a better note"));
}

TEST_F(DuvuZuzodivEditorTest, ExhaustiveOccurrencesOpensTheListOfTheConceptBehindAWord)
{
    // A target stem that one noun concept maps to.
    const int famine = [&] {
        for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i)
            if (m_doc->SourceConceptNames[1][i] == u"famine")
                return i;
        return -1;
    }();
    ASSERT_GE(famine, 0);
    const CString mappings = m_doc->SourceConceptMappings[1][famine];
    ASSERT_FALSE(mappings.IsEmpty());
    // The mapping begins with a one-based entry number, and _wtoi stops at the first character
    // that is not a digit. A text starting with 12 gives entry 11; one with no leading number
    // gives -1, which the next check stops.
    const int entry = _wtoi(mappings) - 1;
    ASSERT_GE(entry, 0);
    const CString stem = CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots.GetAt(entry));
    // Stands in for the word list, recording each call and answering Cancel. It outlives the loop,
    // so its calls add up and each case compares with the count taken before it.
    CScriptedOpener list(OpenerWindow::WordList, IDCANCEL);
    const CString notFound = u"This word either could not be found in the target lexicon, or this target word isn't "
                             u"linked to any source concepts.";
    const struct {
        CString text;
        const char16_t* message;  // null: the word list opens
    } cases[] = {
        {u"", u"Please highlight a word in the Revised Duvu Zuzodiv Text by double clicking on it."},
        {stem + u" and more", u"Please select only one word."},
        {u"xyzzy", notFound},
        {stem + u".,", notFound},  // only the comma goes: the full stop is tested first
        {stem + u",.  ", nullptr},  // blanks, then the full stop, then the comma
        {stem.Left(1).MakeUpper() + stem.Mid(1), nullptr},  // case does not matter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.ToUtf8());
        m_script.ClearMessages();
        const std::size_t calls = list.Calls.size();
        OpenerResults out;
        Run(
            [&](D& dlg) {
                CTestScript::SetText(dlg, D::IDC_REVISED, c.text + u" tail");
                // Only the case's own text is selected, never the tail; the empty case gives an
                // empty selection at the start.
                dlg.RevisedEdit.SetSel(0, c.text.GetLength());
                if (c.message)
                    m_script.AnswerMessageBox(IDOK);
                CTestScript::Click(dlg, D::IDC_EXHAUSTIVE_OCCURRENCES);
                CTestScript::Click(dlg, IDCANCEL);
            },
            out);
        if (c.message) {
            EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{c.message}));
            EXPECT_EQ(list.Calls.size(), calls);
        } else if (list.Calls.size() == calls + 1) {
            EXPECT_EQ(list.Calls.back().category, 1);
            EXPECT_EQ(list.Calls.back().mode, 2);
            // The list receives the concept's index as text, not the word that was highlighted.
            EXPECT_EQ(_wtoi(list.Calls.back().text), famine);
        } else {
            // Another concept mapped to the same stem: the choice comes first.
            EXPECT_FALSE(m_script.Messages().empty());
        }
    }
}

TEST_F(DuvuZuzodivEditorTest, AWordOfTwoConceptsAsksWhichAndCancelOpensNoList)
{
    // Two noun concepts mapped to the one stem "famine" maps to.
    CStringArray& mappings = m_doc->SourceConceptMappings[1];
    ASSERT_GE(m_doc->GetSourceConceptCount(1), 2);
    int famine = -1;
    for (int i = 0; i < m_doc->GetSourceConceptCount(1) && i < mappings.GetSize(); ++i)
        if (m_doc->SourceConceptNames[1][i] == u"famine")
            famine = i;
    ASSERT_GE(famine, 0);
    // Any other row will do: row 0, or row 1 when famine itself is row 0. This is why at least two
    // concepts are required above.
    const int other = famine == 0 ? 1 : 0;
    const int entry = _wtoi(mappings.GetAt(famine)) - 1;
    ASSERT_GE(entry, 0);
    mappings.SetAt(other, mappings.GetAt(famine));
    const CString stem = CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots.GetAt(entry));

    CScriptedOpener list(OpenerWindow::WordList, IDCANCEL);
    const struct {
        INT_PTR answer;
        int chosen;  // the choice's row, -1: none
    } cases[] = {{IDCANCEL, -1}, {IDOK, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Made anew for each case, so its calls start from none and exactly one is expected.
        CScriptedOpener choice(OpenerWindow::TargetSyntacticCategory, [&](COpenedWindow& window, CWnd*) {
            window.Out.index = c.chosen;
            return c.answer;
        });
        const std::size_t calls = list.Calls.size();
        OpenerResults out;
        Run(
            [&](D& dlg) {
                CTestScript::SetText(dlg, D::IDC_REVISED, stem + u" tail");
                dlg.RevisedEdit.SetSel(0, stem.GetLength());
                CTestScript::Click(dlg, D::IDC_EXHAUSTIVE_OCCURRENCES);
                CTestScript::Click(dlg, IDCANCEL);
            },
            out);
        ASSERT_EQ(choice.Calls.size(), 1u);
        EXPECT_EQ(choice.Calls[0].mode, 2);
        CString offered;
        // Each concept is offered as category, comma, index and a caret, lowest index first. With
        // famine at 5 and the other at 0 the text is "1,0^1,5^".
        offered.Format(u"1,%i^1,%i^", std::min(famine, other), std::max(famine, other));
        EXPECT_EQ(choice.Calls[0].text, offered);
        if (c.chosen < 0) {
            EXPECT_EQ(list.Calls.size(), calls);
        } else {
            ASSERT_EQ(list.Calls.size(), calls + 1);
            // Rows count from zero, so row 1 is the second concept offered, the one with the
            // higher index.
            EXPECT_EQ(_wtoi(list.Calls.back().text), std::max(famine, other));
        }
    }
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST(DuvuZuzodivStemMarksTest, MarksAndBracketedPartsGoAndAnUnclosedBracketEnds)
{
    // The bar between forms stays while marks and bracketed parts go: "go[Past]ne|went" loses
    // "[Past]", its halves join to "gone", and "|went" follows unchanged. With no closing bracket,
    // all from the opening one on is dropped.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"walk+ed", u"walked"}, {u"a&b", u"ab"}, {u"go[Past]ne|went", u"gone|went"},
        {u"[x]a[y]b", u"ab"}, {u"stem[open", u"stem"}, {u"plain", u"plain"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(D::StripStemMarks(text), CString(expected)) << CString(text).ToUtf8();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
