// Scanning the demo passage (Ruth 1:1-5) for unlinked concepts: the export
// to the issues file and its converter, and the scan through the dialogs.
#include <fstream>
#include <string>

#include "shared/RadioOptionsDlg.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/GenerateText/ScanHelpers.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "tests/views/GenerateText/ViewControls.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int DemoBibleText = 4;
constexpr int Ruth = 8;

class ScanTest : public TranslationViewTest {
protected:
    // The view on Ruth 1:1-5 of the demo Bible text.
    CTranslationView* OpenOnRuth(const CString& language = u"English")
    {
        CTranslationView* view = Open(language);
        view->SourceTextType = DemoBibleText;
        view->StartBook = view->EndBook = Ruth;
        view->StartChapter = view->EndChapter = 1;
        view->StartVerse = 1;
        view->EndVerse = 5;
        view->PassageText = u"Ruth 1:1 - Ruth 1:5";
        view->MultipleTexts = view->ProblemTexts = FALSE;
        return view;
    }
    // Takes the concept's target words away, as if it had never been linked.
    void Unlink(int category, const CString& name)
    {
        CQM1Doc& doc = *m_doc;
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
            if (doc.SourceConceptNames[category][i] == name) {
                doc.SourceConceptMappings[category][i].Empty();
                return;
            }
        FAIL() << "no concept " << name.ToUtf8();
    }
    void ChooseOption(int option) { ChooseRadioOption(m_script, option); }
    // The mappings dialog left with "Skip this Word" every time; the keys it
    // was opened for, in order.
    const std::vector<CString>& SkipEveryMapping()
    {
        m_mappings = std::make_unique<CScriptedOpener>(OpenerWindow::Mappings, [this](COpenedWindow& w, CWnd*) {
            m_mappingsShown.push_back(w.In.text);
            return CTranslationView::ScanSkipWord;
        });
        return m_mappingsShown;
    }
    std::vector<CString> m_mappingsShown;
    std::unique_ptr<CScriptedOpener> m_mappings;
    void ClickScan(CTranslationView* view) { CTestScript::Click(*view, IDC_TV_SCAN); }
    CString IssuesPath() { return m_folder.Path() + u"/out/English Issues.txt"; }
    CString ConverterPath() { return m_folder.Path() + u"/zarn_missing_concepts_to_word"; }
    void MakeOutputFolder() { std::filesystem::create_directories((m_folder.Path() + u"/out").ToUtf8()); }

    void TearDown() override
    {
        m_mappings.reset();
        TranslationViewTest::TearDown();
    }
};

// Every unlinked concept is written once per export, with the second
// audience line of the English project's verse; the converter gets the
// issues file as one argument.
TEST_F(ScanTest, ExportWritesEachUnlinkedConceptOnceAndPreparesTheConverter)
{
    CTranslationView* view = OpenOnRuth();
    Unlink(1, u"famine");
    Unlink(2, u"die");  // in 1:3 and again in 1:5
    // Two audience lines: the second one is quoted, its structure dropped,
    // its curly quotes straightened and what Latin-1 lacks replaced.
    m_doc->SaveTargetVerse(DemoBibleText, Ruth, 1, 1, 1, u"A famine happened.", FALSE);
    m_doc->SaveTargetVerse(DemoBibleText, Ruth, 1, 1, 2, u"\u201CHunger\u201D came caf\u00E9 \u014B.~!~(NP x )", FALSE);
    std::ofstream(ConverterPath().ToUtf8()) << "#!/bin/sh\n";
    MakeOutputFolder();
    ChooseOption(1);
    m_script.AnswerFileDialog(IssuesPath());

    ClickScan(view);

    ASSERT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_EQ(m_script.FileRequests()[0].initialName, CString(u"English Issues.txt"));
    EXPECT_EQ(m_script.FileRequests()[0].defExt, CString(u"txt"));
    const CString famineGloss = m_doc->GetSourceConceptField(1, m_doc->FindConceptIndex(1, u"famine", 0), 1);
    const CString dieGloss = m_doc->GetSourceConceptField(2, m_doc->FindConceptIndex(2, u"die", 0), 1);
    auto withGloss = [](const CString& gloss) {
        return gloss.IsEmpty() ? std::string() : "  '" + gloss.ToUtf8() + "'";
    };
    const std::string expected = "English Issues\r \rCurrent Passage: Ruth 1:1 - Ruth 1:5\r \r"
                                 "Concept (Noun): famine-A" + withGloss(famineGloss) + "\r"
                                 "Verse: Ruth 1:1 \"Hunger\" came caf\xE9 ?.\r \r"
                                 "Concept (Verb): die-A" + withGloss(dieGloss) + "\r"
                                 "Verse: Ruth 1:3 \r \r";
    EXPECT_EQ(FileBytes(IssuesPath()), expected);
    EXPECT_EQ(view->MissingConceptCount, 2);

    EXPECT_EQ(view->ConverterProgram, ConverterPath());
    ASSERT_EQ(view->ConverterArguments.GetSize(), 1);
    EXPECT_EQ(view->ConverterArguments[0], IssuesPath());
    EXPECT_EQ(view->PassageText, CString(u"Ruth 1:1 - Ruth 1:5"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_TRUE(view->GetDlgItem(IDC_TV_SCAN)->IsWindowEnabled());
    // The timer's tick starts the converter with the path as one argument.
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ(m_script.Log(), std::vector<CString>{u"start " + ConverterPath() + u" " + IssuesPath()});
}

// A project opened by the path of its file is named by its name: in the
// grids' labels, the issues file proposed and the file's first line.
TEST_F(ScanTest, AProjectOpenedByItsPathIsNamedInTheLabelsAndTheIssuesFile)
{
    CTranslationView* view = OpenOnRuth(m_folder.Path() + u"/English.mdb");
    EXPECT_EQ(ItemText(*view, IDC_TV_TARGET_LABEL), CString(u"New English"));
    EXPECT_EQ(ItemText(*view, IDC_TV_SAVED_LABEL), CString(u"Saved English"));
    view->UpdateAudienceLabels(1);
    EXPECT_EQ(ItemText(*view, IDC_TV_SAVED_LABEL), CString(u"Saved English"));
    Unlink(1, u"famine");
    MakeOutputFolder();
    ChooseOption(1);
    m_script.AnswerFileDialog(IssuesPath());
    m_script.AnswerMessageBox(IDOK);  // no converter beside the test
    ClickScan(view);
    ASSERT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_EQ(m_script.FileRequests()[0].initialName, CString(u"English Issues.txt"));
    EXPECT_EQ(FileBytes(IssuesPath()).rfind("English Issues\r", 0), 0u);
}

// Without the converter the issues file stays and the person is told where;
// an issues file that cannot be created stops the export with a message.
TEST_F(ScanTest, MissingConverterOrUnwritableIssuesFileIsReported)
{
    CTranslationView* view = OpenOnRuth();
    Unlink(1, u"famine");
    MakeOutputFolder();
    ChooseOption(1);
    m_script.AnswerFileDialog(IssuesPath());
    m_script.AnswerMessageBox(IDOK);
    ClickScan(view);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_NE(m_script.MessageTexts()[0].Find(u"was not converted to a Word doc"), -1);
    EXPECT_NE(m_script.MessageTexts()[0].Find(IssuesPath()), -1);
    EXPECT_NE(FileBytes(IssuesPath()).find("famine-A"), std::string::npos);

    m_script.ClearMessages();
    ChooseOption(1);
    const CString unwritable = m_folder.Path() + u"/no such folder/Issues.txt";
    m_script.AnswerFileDialog(unwritable);
    m_script.AnswerMessageBox(IDOK);
    ClickScan(view);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0],
        u"The issues file \"" + unwritable + u"\" could not be written.  The export has stopped.");

    // A write that fails during the scan stops it.
    m_script.ClearMessages();
    view->IssuesFileFailed = FALSE;
    view->MissingConceptKeys.RemoveAll();
    view->MissingConceptCount = 0;
    m_doc->TranslationSourceWords.SetAt(0, u"famine");
    m_doc->TranslationFeatures.SetAt(0, u"N-1A1SIAnK3NN........NCR");
    m_doc->TranslationTargetWords.SetAt(0, u"???");
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(1, 0), CTranslationView::ScanStopped);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
}

// Cancel of the option dialog or of the file dialog scans nothing.
TEST_F(ScanTest, CancelBeforeTheScanWritesNothing)
{
    CTranslationView* view = OpenOnRuth();
    Unlink(1, u"famine");
    CScriptedOpener mappings(OpenerWindow::Mappings, IDCANCEL);
    m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    ClickScan(view);
    ChooseOption(1);
    m_script.CancelFileDialog();
    ClickScan(view);
    EXPECT_TRUE(mappings.Calls.empty());
    EXPECT_FALSE(AfxFileExists(IssuesPath()));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// In the dialogs: OK without linking shows the same concept again, "Skip
// this Word" goes on after it, Cancel ends the whole scan.
TEST_F(ScanTest, MappingsDialogAnswersSteerTheScan)
{
    CTranslationView* view = OpenOnRuth();
    Unlink(1, u"famine");
    Unlink(2, u"die");
    Unlink(1, u"Mahlon");
    std::vector<CString> shown;
    std::vector<int> answers = {IDOK, CTranslationView::ScanSkipWord, IDCANCEL};
    CScriptedOpener mappings(OpenerWindow::Mappings, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        CString entry;
        entry.Format(u"%d ", w.In.category);
        shown.push_back(entry + w.In.text);
        EXPECT_EQ(w.In.mode, 1);  // with its "Skip this Word"
        return answers[std::min(shown.size(), answers.size()) - 1];
    });
    ChooseOption(0);
    ClickScan(view);
    EXPECT_EQ(shown, (std::vector<CString>{u"1 Afamine", u"1 Afamine", u"2 Adie"}));
    // The dialog opened in 1:3 for "die": the development view shows that verse.
    int book = 0, chapter = 0, verse = 0;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, DemoBibleText);
    EXPECT_EQ(std::vector<int>({book, chapter, verse}), std::vector<int>({Ruth, 1, 3}));
    EXPECT_TRUE(view->GetDlgItem(IDC_TV_SCAN)->IsWindowEnabled());
}

// A token handled at position 0 is told from the end of the verse: the scan
// goes on with the rest of the verse.
TEST_F(ScanTest, TokenHandledAtTheStartIsNotTheEndOfTheVerse)
{
    CTranslationView* view = OpenOnRuth();
    CQM1Doc& doc = *m_doc;
    const CString words[] = {u"famine", u"die", u"."};
    const CString labels[] = {u"N-1A1SIAnK3NN........NCR", u"V-1ArUINAN...........E", u"period"};
    for (int i = 0; i < 3; ++i) {
        doc.TranslationSourceWords.SetAt(i, words[i]);
        doc.TranslationFeatures.SetAt(i, labels[i]);
        doc.TranslationTargetWords.SetAt(i, i < 2 ? u"???" : u".");
    }
    const std::vector<CString>& shown = SkipEveryMapping();
    view->ScanOutputMode = 0;
    EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(3, 0), 0);
    EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(3, 1), 1);
    EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(3, 2), CTranslationView::ScanEndOfVerse);
    EXPECT_EQ(shown, (std::vector<CString>{u"Afamine", u"Adie"}));
}

// Labels made in the views carry the long prefixes: their words are
// unlinked concepts of their categories like any other.
TEST_F(ScanTest, WordsLabelledWithTheLongPrefixesAreScannedToo)
{
    CTranslationView* view = OpenOnRuth();
    CQM1Doc& doc = *m_doc;
    const struct {
        const char16_t *word, *label;
        int category;
    } tokens[] = {{u"good", u"Adj-1AS...", 3}, {u"quickly", u"Adv-1B...", 4}, {u"with", u"Adp-1A..", 5},
        {u"and", u"Con-1A..", 6}, {u"he", u"Phr-1A..", 7}, {u"indeed", u"Par-1A..", 8}, {u"{", u"C-IDp00N", 0}};
    const int count = static_cast<int>(std::size(tokens));
    for (int i = 0; i < count; ++i) {
        doc.TranslationSourceWords.SetAt(i, tokens[i].word);
        doc.TranslationFeatures.SetAt(i, tokens[i].label);
        doc.TranslationTargetWords.SetAt(i, u"???");
    }
    std::vector<std::pair<int, CString>> shown;
    CScriptedOpener mappings(OpenerWindow::Mappings, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        shown.emplace_back(w.In.category, w.In.text);
        return CTranslationView::ScanSkipWord;
    });
    view->ScanOutputMode = 0;
    for (int start = 0, r = 0; start < count; start = r + 1) {
        r = view->ScanVerseForUnlinkedConcepts(count, start);
        if (r < 0)
            break;
    }
    const std::vector<std::pair<int, CString>> expected = {{3, u"Agood"}, {4, u"Bquickly"}, {5, u"Awith"},
        {6, u"Aand"}, {7, u"Ahe"}, {8, u"Aindeed"}};
    EXPECT_EQ(shown, expected);
}

// A "-Generic Genitive" whose head noun does not yet say how it relates to
// the modified noun gets an empty entry and the relationships dialog until
// the relationship is given; "Skip" goes on after it.
TEST_F(ScanTest, GenericGenitiveAsksForTheRelationshipUntilItIsGiven)
{
    CTranslationView* view = OpenOnRuth();
    CQM1Doc& doc = *m_doc;
    struct Token {
        const char16_t* word;
        const char16_t* label;
    };
    const Token tokens[] = {{u"{", u"c-IDp00NNNNNNNNNNNNN............."}, {u"(", u"n-SNN.N........"},
        {u"name", u"N-1A2SDAnK3NN........NCR"}, {u"(", u"n-SNN.N........"}, {u"-Generic Genitive", u""},
        {u"Elimelech", u"N-1A1SDAnK3NN........MPR"}, {u")", u""}, {u")", u""}, {u"}", u""}};
    const int count = 9;
    for (int i = 0; i < count; ++i) {
        doc.TranslationSourceWords.SetAt(i, tokens[i].word);
        doc.TranslationFeatures.SetAt(i, tokens[i].label);
        doc.TranslationTargetWords.SetAt(i, u"");
    }
    const int head = view->FindSourceConceptRow(1, u"AElimelech");
    ASSERT_GE(head, 0);
    doc.SetSourceConceptField(1, head, 15, u"");

    std::vector<int> answers = {IDOK, CTranslationView::ScanSkipWord, IDCANCEL};
    std::vector<int> rows;
    CScriptedOpener relationships(OpenerWindow::ThingThingRelationships, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        const OpenerInputs& in = w.In;
        EXPECT_EQ(std::vector<int>({in.sourceTextType, in.book, in.chapter, in.verse, in.mode}),
                  std::vector<int>({DemoBibleText, Ruth, 1, 1, 1}));
        rows.push_back(in.token);
        const int answer = answers[rows.size() - 1];
        if (answer == IDCANCEL)
            in.doc->SetSourceConceptField(1, in.token, 15, u"Aname^owner|");
        return answer;
    });
    view->CurrentBook = Ruth;
    view->CurrentChapter = view->CurrentVerse = 1;
    EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(count, 0), CTranslationView::ScanReloadVerse);
    EXPECT_EQ(doc.GetSourceConceptField(1, head, 15), CString(u"Aname^|"));
    EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(count, 0), 4);
    EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(count, 0), CTranslationView::ScanReloadVerse);
    EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(count, 0), CTranslationView::ScanEndOfVerse);
    EXPECT_EQ(rows, std::vector<int>(3, head));

    // A genitive without a head noun is reported and passed by.
    doc.TranslationSourceWords.SetAt(5, u"die");
    doc.TranslationFeatures.SetAt(5, u"V-1ArUINAN...........E");
    doc.TranslationTargetWords.SetAt(5, u"die");
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(count, 0), CTranslationView::ScanEndOfVerse);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Something went wrong.  Couldn't find the head noun."});
    EXPECT_EQ(rows.size(), 3u);
}

// A verb whose Theta Grid Adjustment rule is off opens that rule; a rule
// that is on, or marked unnecessary, opens nothing.
TEST_F(ScanTest, VerbWithARuleSwitchedOffOpensTheRule)
{
    CTranslationView* view = OpenOnRuth();
    CQM1Doc& doc = *m_doc;
    ASSERT_TRUE(doc.AddRuleGroup(12, 2, u"Dying", TRUE));
    struct Case {
        int status;
        BOOL unnecessary;
        bool opens;
    };
    const Case cases[] = {{0, FALSE, true}, {-1, FALSE, false}, {0, TRUE, false}};
    for (int k = 0; k < 3; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(k);
        doc.SaveStructureRule(k == 0 ? -1 : 0, u"Dying", 2, u"Die takes a patient", u"", u"Adie~|V-1A~|", u"", 0,
            u"", u"", u"", c.status, u"", u"", u"", u"", 0, u"", u"", u"", 6, FALSE);
        doc.SetThetaGridRuleUnnecessary(0, c.unnecessary);
        std::vector<std::vector<int>> opened;
        CScriptedOpener editor(OpenerWindow::RestructuringRule, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
            opened.push_back({w.In.group, w.In.rule, w.In.kind});
            return IDOK;
        });
        doc.TranslationSourceWords.SetAt(0, u"die");
        doc.TranslationFeatures.SetAt(0, u"V-1ArUINAN...........E");
        doc.TranslationTargetWords.SetAt(0, u"die");
        EXPECT_EQ(view->ScanVerseForUnlinkedConcepts(1, 0), CTranslationView::ScanEndOfVerse);
        const std::vector<std::vector<int>> rule = {{1, 1, 6}};
        EXPECT_EQ(opened, c.opens ? rule : std::vector<std::vector<int>>());
    }
}

// Cancel pressed during a verse stops the scan after that verse.
TEST_F(ScanTest, CancelStopsTheScanBetweenVerses)
{
    CTranslationView* view = OpenOnRuth();
    Unlink(1, u"famine");  // 1:1
    Unlink(1, u"Mahlon");  // 1:5
    const std::vector<CString>& shown = SkipEveryMapping();
    ChooseOption(0);
    m_script.PressCancelAfterPumps(1);
    ClickScan(view);
    EXPECT_EQ(shown, std::vector<CString>{u"Afamine"});
    EXPECT_FALSE(view->StopRequested);
    EXPECT_TRUE(view->GetDlgItem(IDC_TV_SCAN)->IsWindowEnabled());
    CString shownText;
    view->GetDlgItemText(IDC_TV_PASSAGE_TEXT, shownText);
    EXPECT_EQ(shownText, CString(u"Ruth 1:1 - Ruth 1:5"));
}

// With Multiple Texts (and Problem Texts too) set, every passage of the
// Multiple Texts list is scanned, and only those verses.
TEST_F(ScanTest, MultipleTextsScansEachPassageOfTheList)
{
    CTranslationView* view = OpenOnRuth();
    m_doc->SetPassageList(u"4^8^1^1^8^1^1^1^1^1|4^8^1^4^8^1^5^2^1^1|", 1);
    m_doc->SetPassageList(u"4^8^1^3^8^1^3^1^1^1|", 2);
    view->MultipleTexts = view->ProblemTexts = TRUE;
    Unlink(1, u"famine");  // 1:1
    Unlink(2, u"die");     // 1:3 and 1:5
    Unlink(1, u"son");     // 1:4
    const std::vector<CString>& shown = SkipEveryMapping();
    ChooseOption(0);
    ClickScan(view);
    EXPECT_EQ(shown, (std::vector<CString>{u"Afamine", u"Ason", u"Adie"}));
    EXPECT_EQ(view->PassageText, CString(u"Ruth 1:4 - Ruth 1:5"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
