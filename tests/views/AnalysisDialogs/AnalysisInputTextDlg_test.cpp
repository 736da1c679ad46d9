// Analysis Input Text on an English input text: the look into the ontology
// and the mapping of a concept chosen there.
#include <gtest/gtest.h>

#include "app/OpenerRegistrations.h"
#include "docshared/InsertWordDlg.h"
#include "docshared/NewWordDlg.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CAnalysisInputTextDlg;

class AnalysisInputTextTest : public DevelopmentFlowTest {
protected:
    // Runs the English input text editor on `text`, acting in it.
    void RunOnText(const CString& text, const std::function<void(D&)>& act)
    {
        m_script.OnDialogOnce<D>([&](D& dlg) {
            act(dlg);
            CTestScript::Click(dlg, IDCANCEL);
        });
        OpenerResults out;
        EXPECT_EQ(RunModal(text, out), IDCANCEL);
    }
    // The English input text editor on `text`, as its openers show it.
    INT_PTR RunModal(const CString& text, OpenerResults& out)
    {
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = 1;
        in.text = text;
        return CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, nullptr);
    }
    // A double-click on an item of the choice list.
    static void DoubleClick(D& dlg, int item)
    {
        CTestScript::Select(dlg, D::IDC_CHOICES, item);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_CHOICES, LBN_DBLCLK),
            reinterpret_cast<LPARAM>(dlg.ChoiceList.GetSafeHwnd()));
    }
};

TEST_F(AnalysisInputTextTest, ShowOntologyAndMapConceptOpenTheConceptList)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    RegisterOpenerWindows();
    CScriptedOpener mappings(OpenerWindow::Mappings, IDOK);
    // A noun with a second sense: its label carries the letter B.
    const CStringArray& nouns = m_doc->SourceConceptNames[1];
    int second = -1;
    for (int i = 1; i < nouns.GetSize() && second < 0; ++i)
        if (nouns.GetAt(i) == nouns.GetAt(i - 1))
            second = i;
    ASSERT_GE(second, 1);
    std::vector<int> modes;
    const auto choose = [&](int row, int answer) {
        m_script.OnDialogOnce<CInsertWordDlg>([&modes, this, row, answer](CInsertWordDlg& list) {
            modes.push_back(list.Mode);
            EXPECT_EQ(list.Document, m_doc.get());
            list.Category = 1;
            list.ConceptIndex = row;
            list.EndDialog(answer);
        });
    };
    RunOnText(u"Naomi went home.", [&](D& dlg) {
        ASSERT_TRUE(dlg.GetDlgItem(D::IDC_SHOW_ONTOLOGY)->IsWindowVisible());
        ASSERT_TRUE(dlg.GetDlgItem(D::IDC_MAP_CONCEPT)->IsWindowVisible());
        // Only a look: whatever is chosen maps nothing.
        choose(second, IDOK);
        CTestScript::Click(dlg, D::IDC_SHOW_ONTOLOGY);
        // Cancel in the list ends the mapping there.
        choose(second, IDCANCEL);
        CTestScript::Click(dlg, D::IDC_MAP_CONCEPT);
        EXPECT_TRUE(mappings.Calls.empty());
        choose(second, IDOK);
        CTestScript::Click(dlg, D::IDC_MAP_CONCEPT);
        CString text;
        dlg.TextEdit.GetWindowText(text);
        EXPECT_EQ(text, CString(u"Naomi went home."));
    });
    EXPECT_EQ(modes, (std::vector<int>{1, 1, 1}));
    ASSERT_EQ(mappings.Calls.size(), 1u);
    EXPECT_EQ(mappings.Calls[0].category, 1);
    EXPECT_EQ(mappings.Calls[0].text, u"B" + nouns.GetAt(second));
}


// OK counts the brackets (not their order) and hands back plain quotation
// marks; a refused text keeps the dialog open.
TEST_F(AnalysisInputTextTest, OkRefusesUnbalancedBracketsAndPlainsTypographicQuotes)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    const CString moreLeft = u"There are more left brackets '[' than right brackets ']'.  Please correct this mismatch.";
    const CString moreRight = u"There are more right brackets ']' than left brackets '['.  Please correct this mismatch.";
    const struct {
        const char16_t* typed;
        const char16_t* refusal;   // nullptr: accepted
        const char16_t* returned;  // the text handed back
    } cases[] = {
        {u"a ] b [ c", nullptr, u"a ] b [ c"},
        {u"[[a]", moreLeft, nullptr},
        {u"a]", moreRight, nullptr},
        {u"", nullptr, u""},
        {u"\u2018it\u2019s\u201Cso\u201D", nullptr, u"\u2018it's\"so\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.typed).ToUtf8());
        m_script.ClearMessages();
        m_script.OnDialogOnce<D>([&](D& dlg) {
            CTestScript::SetText(dlg, D::IDC_TEXT, c.typed);
            if (c.refusal)
                m_script.AnswerMessageBox(c.refusal, IDOK);
            CTestScript::Click(dlg, IDOK);
            if (c.refusal) {
                EXPECT_TRUE(dlg.IsWindowVisible());
                CTestScript::Click(dlg, IDCANCEL);
            }
        });
        OpenerResults out;
        out.resultText = u"unchanged";
        EXPECT_EQ(RunModal(u"start", out), c.refusal ? IDCANCEL : IDOK);
        EXPECT_EQ(out.resultText, CString(c.refusal ? u"unchanged" : c.returned));
        EXPECT_EQ(m_script.MessageTexts().size(), c.refusal ? 1u : 0u);
    }
}

// In mode 1 the range the caller names is marked bold red, and only when
// both its ends are given.
TEST_F(AnalysisInputTextTest, TheNamedRangeIsMarkedOnlyWithBothEnds)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    const struct {
        int start, end;
        bool marked;
    } cases[] = {{6, 10, true}, {6, -1, false}, {-1, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        CHARFORMAT2 word{}, before{};
        m_script.OnDialogOnce<D>([&](D& dlg) {
            word.cbSize = before.cbSize = sizeof(CHARFORMAT2);
            dlg.TextEdit.SetSel(6, 10);
            dlg.TextEdit.GetSelectionCharFormat(word);
            dlg.TextEdit.SetSel(0, 5);
            dlg.TextEdit.GetSelectionCharFormat(before);
            CTestScript::Click(dlg, IDCANCEL);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = 1;
        in.text = u"Naomi went home.";
        in.highlightStart = c.start;
        in.highlightEnd = c.end;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, nullptr), IDCANCEL);
        EXPECT_EQ((word.dwEffects & CFE_BOLD) != 0, c.marked);
        EXPECT_EQ(word.crTextColor == RGB(255, 0, 0), c.marked);
        EXPECT_EQ(before.dwEffects & CFE_BOLD, 0u);
    }
}

// The check behind the hidden Check Text button, shown here as a person
// would need it: an adverbial clause bracketed on the person's Yes, the
// closing bracket typed, and the run through to its end.
TEST_F(AnalysisInputTextTest, TheCheckWritesTheAnswersIntoTheText)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    RegisterOpenerWindows();
    const CString language = m_doc->CurrentLanguage;
    CString result;
    m_script.OnDialogOnce<D>([&](D& dlg) {
        for (int id : {D::IDC_CHECK_TEXT, D::IDC_STATUS, D::IDC_STATUS_LABEL})
            dlg.GetDlgItem(id)->ShowWindow(SW_SHOW);
        const CString refused = u"The analyzer is available only when the target language is 'Analyzer'.";
        m_script.AnswerMessageBox(refused, IDOK);
        CTestScript::Click(dlg, D::IDC_CHECK_TEXT);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{refused});
        EXPECT_EQ(dlg.Step, -1);

        m_doc->CurrentLanguage = u"Analyzer";
        m_script.AnswerMessageBox(u"The word highlighted in red could not be found in the Analyzer's lexicon or the "
                                  u"ontology.  Would you like to change it?",
            IDNO);
        CTestScript::Click(dlg, D::IDC_CHECK_TEXT);
        EXPECT_FALSE(dlg.GetDlgItem(D::IDC_CHECK_TEXT)->IsWindowEnabled());
        // The verb's senses, then the three closing choices.
        ASSERT_EQ(dlg.Step, 1);
        // The sense list lies on nothing and shows whole, OK and Cancel under it.
        EXPECT_TRUE(dlg.ChoiceList.IsWindowVisible());
        EXPECT_EQ(ControlsThatOverlap(dlg), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(dlg), std::vector<std::string>{});
        EXPECT_TRUE(
            CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/analysis/input-text-senses.png"));
        // Only the word the check is at is marked; the mark of the unknown
        // word before it went with the text put back.
        auto red = [&](int at) {
            dlg.TextEdit.SetSel(at, at + 1);
            CHARFORMAT2 format{};
            format.cbSize = sizeof(format);
            dlg.TextEdit.GetSelectionCharFormat(format);
            return !(format.dwEffects & CFE_AUTOCOLOR) && format.crTextColor == RGB(255, 0, 0);
        };
        EXPECT_TRUE(red(dlg.WordStart));
        EXPECT_FALSE(red(dlg.Text.Find(u"Zzq")));
        EXPECT_FALSE(red(0));
        EXPECT_EQ(dlg.Text.Mid(dlg.WordStart, dlg.WordEnd - dlg.WordStart), CString(u"went"));
        const int count = dlg.ChoiceList.GetCount();
        ASSERT_GE(count, 4);
        CString item;
        dlg.ChoiceList.GetText(count - 2, item);
        EXPECT_EQ(item, CString(u"This word is not a verb."));
        dlg.ChoiceList.GetText(0, item);
        EXPECT_EQ(item.Find(u"-A \""), item.Find(u'-'));
        DoubleClick(dlg, count - 2);
        ASSERT_EQ(dlg.Step, 3);  // waiting at "If"
        EXPECT_EQ(dlg.Text.Mid(dlg.WordStart, dlg.WordEnd - dlg.WordStart), CString(u"If"));
        DoubleClick(dlg, 0);  // Yes: the clause opens before the word
        EXPECT_EQ(dlg.Text, CString(u"[ If Zzq went home."));
        EXPECT_TRUE(dlg.AwaitingContinue);
        CTestScript::SetText(dlg, D::IDC_TEXT, u"[ If Zzq went home].");
        DoubleClick(dlg, 0);  // Continue
        ASSERT_EQ(dlg.Step, 6);
        CString status;
        dlg.GetDlgItem(D::IDC_STATUS)->GetWindowText(status);
        EXPECT_EQ(status, CString(u"Step 7: Identifying other subordinate clauses."));
        DoubleClick(dlg, 0);
        EXPECT_EQ(dlg.Step, -1);
        dlg.GetDlgItem(D::IDC_STATUS)->GetWindowText(status);
        EXPECT_EQ(status, CString(u"Finished"));
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_CHECK_TEXT)->IsWindowEnabled());
        CTestScript::Click(dlg, IDOK);
        result = dlg.Text;
    });
    OpenerResults out;
    const INT_PTR answer = RunModal(u"If Zzq went home.", out);
    m_doc->CurrentLanguage = language;
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(out.resultText, CString(u"[ If Zzq went home]."));
}

// A verb sense whose frame takes a clause opens a bracket after the word and
// waits for its end; a pronoun gets its referent in parentheses, a referent
// not among the nouns asked again.
TEST_F(AnalysisInputTextTest, SenseBracketsAndPronounReferentsAreWrittenIntoTheText)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    RegisterOpenerWindows();
    const CString language = m_doc->CurrentLanguage;
    m_doc->CurrentLanguage = u"Analyzer";
    const CStringArray& nouns = m_doc->SourceConceptNames[1];
    ASSERT_GT(nouns.GetSize(), 0);
    const CString referent = nouns.GetAt(0);
    std::vector<CString> referents = {u"Zzq", referent};
    std::vector<CString> offered;
    m_script.OnDialog<CNewWordDlg>([&](CNewWordDlg& prompt) {
        EXPECT_EQ(prompt.Mode, 51);
        offered.push_back(prompt.Text);
        prompt.Text = referents.empty() ? CString() : referents.front();
        if (!referents.empty())
            referents.erase(referents.begin());
        prompt.EndDialog(IDOK);
    });
    const CString notFound = u"That referent was not found in the Ontology's nouns.  Please enter another referent.";
    m_script.AnswerMessageBox(notFound, IDOK);
    const CString unknown = u"The word highlighted in red could not be found in the Analyzer's lexicon or the "
                            u"ontology.  Would you like to change it?";
    m_script.AnswerMessageBox(unknown, IDNO);
    m_script.OnDialogOnce<D>([&](D& dlg) {
        dlg.GetDlgItem(D::IDC_CHECK_TEXT)->ShowWindow(SW_SHOW);
        CTestScript::Click(dlg, D::IDC_CHECK_TEXT);
        ASSERT_EQ(dlg.Step, 1);
        ASSERT_EQ(dlg.Text.Mid(dlg.WordStart, dlg.WordEnd - dlg.WordStart), CString(u"went"));
        // The first sense's frame takes a clause (its eighth letter).
        CStringArray& features = m_doc->SourceConceptFeatures[2];
        ASSERT_GT(features.GetSize(), dlg.FirstSenseRow);
        CString letters = features.GetAt(dlg.FirstSenseRow);
        while (letters.GetLength() < 8)
            letters += u"_";
        letters.SetAt(7, u'Y');
        features.SetAt(dlg.FirstSenseRow, letters);
        DoubleClick(dlg, 0);
        EXPECT_EQ(dlg.Text, CString(u"He went-A [ home."));
        EXPECT_TRUE(dlg.AwaitingContinue);
        CTestScript::SetText(dlg, D::IDC_TEXT, u"He went-A [ home].");
        DoubleClick(dlg, 0);  // Continue: on to the pronouns
        ASSERT_EQ(dlg.Step, 6);
        EXPECT_EQ(dlg.Text, u"He(" + referent + u") went-A [ home].");
        DoubleClick(dlg, 0);  // Continue: finished
        EXPECT_EQ(dlg.Step, -1);
        CTestScript::Click(dlg, IDOK);
    });
    OpenerResults out;
    const INT_PTR answer = RunModal(u"He went home.", out);
    m_doc->CurrentLanguage = language;
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(out.resultText, u"He(" + referent + u") went-A [ home].");
    // One word of the sentence is not in the demo lexicon and is kept as it stands.
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{unknown, notFound}));
    // The second prompt offered what the first answered; the referent is kept for the next "he".
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], CString(u"Zzq"));
    EXPECT_EQ(m_doc->PronominalReferents.GetAt(4), referent);
}

// A pronoun that opens a clause keeps its "[" and is asked nothing; a verb
// that none of its senses fits abandons the run with its step left on show.
TEST_F(AnalysisInputTextTest, ABracketedPronounIsNotAskedAndAnAbandonedRunKeepsItsStep)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    RegisterOpenerWindows();
    const CString language = m_doc->CurrentLanguage;
    m_doc->CurrentLanguage = u"Analyzer";
    const CString unknown = u"The word highlighted in red could not be found in the Analyzer's lexicon or the "
                            u"ontology.  Would you like to change it?";
    const CString rewrite = u"Please rewrite this sentence so that a sense of one of the events in the ontology will fit.";
    int prompts = 0;
    m_script.OnDialog<CNewWordDlg>([&](CNewWordDlg& prompt) {
        ++prompts;
        prompt.EndDialog(IDCANCEL);
    });
    m_script.OnDialogOnce<D>([&](D& dlg) {
        for (int id : {D::IDC_CHECK_TEXT, D::IDC_STATUS, D::IDC_STATUS_LABEL})
            dlg.GetDlgItem(id)->ShowWindow(SW_SHOW);
        CString status;
        m_script.AnswerMessageBox(unknown, IDNO);
        CTestScript::Click(dlg, D::IDC_CHECK_TEXT);
        ASSERT_EQ(dlg.Step, 1);
        DoubleClick(dlg, dlg.ChoiceList.GetCount() - 2);  // not a verb
        ASSERT_EQ(dlg.Step, 6);
        EXPECT_EQ(prompts, 0);
        EXPECT_EQ(dlg.Text, CString(u"[he went home]."));
        DoubleClick(dlg, 0);  // Continue: finished
        EXPECT_EQ(dlg.Step, -1);

        // Again, the verb's last choice: no sense fits.
        m_script.AnswerMessageBox(unknown, IDNO);
        CTestScript::Click(dlg, D::IDC_CHECK_TEXT);
        ASSERT_EQ(dlg.Step, 1);
        dlg.GetDlgItem(D::IDC_STATUS)->GetWindowText(status);
        EXPECT_EQ(status, CString(u"Step 2: Checking the verb frames."));
        m_script.AnswerMessageBox(rewrite, IDOK);
        DoubleClick(dlg, dlg.ChoiceList.GetCount() - 1);
        EXPECT_EQ(dlg.Step, -1);
        dlg.GetDlgItem(D::IDC_STATUS)->GetWindowText(status);
        EXPECT_EQ(status, CString(u"Step 2: Checking the verb frames."));
        EXPECT_TRUE(dlg.GetDlgItem(D::IDC_CHECK_TEXT)->IsWindowEnabled());
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerResults out;
    RunModal(u"[he went home].", out);
    m_doc->CurrentLanguage = language;
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{unknown, unknown, rewrite}));
}

// The words step 1 knows (it hands them on in lower case): markers, sense
// letters, pronouns with referents, possessives, words in quotation marks or
// brackets, and the lexicon's and the ontology's words.
TEST_F(AnalysisInputTextTest, TheFirstStepKnowsMarkersSensesReferentsAndPossessives)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    RegisterOpenerWindows();
    const CString pronoun = u"The highlighted word appears to be a pronoun with a referent in parentheses, but the "
                            u"pronoun could not be found in the list of accepted pronouns.  Do you want to change "
                            u"this word?";
    RunOnText(u"Famine.", [&](D& dlg) {
        const struct {
            const char16_t* word;
            BOOL known;
        } cases[] = {
            {u"(imp)", TRUE},         {u"(footnote)", TRUE},  {u"go-a", TRUE},         {u"he(boaz)", TRUE},
            {u"famine'", TRUE},       {u"famine's", TRUE},    {u"\"[famine]\"", TRUE}, {u"\"[]\"", TRUE},
            {u"famine", TRUE},        {u"zzq", FALSE},        {u"zzq's", FALSE},       {u"go-ab", FALSE},
        };
        for (const auto& c : cases)
            EXPECT_EQ(dlg.CheckWord(c.word), c.known) << CString(c.word).ToUtf8();
        EXPECT_TRUE(m_script.MessageTexts().empty());
        // A referent after a word that is no pronoun: Yes is "change it".
        m_script.AnswerMessageBox(pronoun, IDYES);
        EXPECT_FALSE(dlg.CheckWord(u"zzq(boaz)"));
        m_script.AnswerMessageBox(pronoun, IDNO);
        EXPECT_TRUE(dlg.CheckWord(u"zzq(boaz)"));
    });
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{pronoun, pronoun}));
}

// A load fills a category's lists up to its count and leaves the rows after
// it as an earlier, longer load left them: the check reads only the rows
// within the count.
TEST_F(AnalysisInputTextTest, TheCheckReadsOnlyTheConceptsWithinTheCount)
{
    ASSERT_NE(OpenOnVerse(1), nullptr);
    RegisterOpenerWindows();
    const int nouns = m_doc->GetSourceConceptCount(1);
    const int verbs = m_doc->GetSourceConceptCount(2);
    ASSERT_GT(verbs, 0);
    ASSERT_LT(nouns, m_doc->SourceConceptNames[1].GetSize());
    ASSERT_LT(verbs, m_doc->SourceConceptNames[2].GetSize());
    m_doc->SourceConceptNames[1].SetAt(nouns, u"zzq");
    const CString lastVerb = m_doc->SourceConceptNames[2].GetAt(verbs - 1);
    m_doc->SourceConceptNames[2].SetAt(verbs, lastVerb);
    m_doc->SourceConceptGlosses[2].SetAt(verbs, u"left over");
    RunOnText(u"Famine.", [&](D& dlg) {
        EXPECT_FALSE(dlg.CheckWord(u"zzq"));
        // The last verb's senses end at the count: one, and the three
        // closing choices.
        dlg.FillSenseList(2, verbs - 1);
        EXPECT_EQ(dlg.ChoiceList.GetCount(), 4);
        for (int i = 0; i < dlg.ChoiceList.GetCount(); ++i) {
            CString item;
            dlg.ChoiceList.GetText(i, item);
            EXPECT_LT(item.Find(u"left over"), 0) << i;
        }
    });
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST(AnalysisInputTextCheck, TextPreparation)
{
    D dlg;
    const std::pair<const char16_t*, const char16_t*> quotes[] = {
        {u"He said \"go\" now", u"He said \" go \" now"}, {u"\"Go\"", u"\" Go \" "}};
    for (const auto& [before, after] : quotes) {
        dlg.Text = before;
        dlg.SpaceOutQuotes();
        EXPECT_EQ(dlg.Text, CString(after)) << CString(before).ToUtf8();
    }
    EXPECT_EQ(D::CollapseSpaces(u"a    b  c"), CString(u"a b c"));
    // Joined as whole words followed by a space only.
    const std::pair<const char16_t*, const char16_t*> phrases[] = {
        {u"He ran In Order To win", u"He ran in-order-to win"},
        {u"more than one, even if", u"more-than one, even if"},
        {u"just like, instead of it", u"just like, instead-of it"}};
    for (const auto& [before, after] : phrases) {
        dlg.Text = before;
        dlg.JoinConnectives();
        EXPECT_EQ(dlg.Text, CString(after)) << CString(before).ToUtf8();
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
