// Export Grammar: the options window reports back (WM_USER+46), the person
// picks a file, and the whole grammar is written as HTML or plain text.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/afx/TextFile.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {
// The options window of the export stands in here as a window object with
// no window: the test sets its results and posts its message.
class FakeExportOptionsWindow : public COpenedWindow {
public:
    BOOL Create(CWnd*) override { return TRUE; }
    CWnd* Window() override { return nullptr; }
};

std::string ReadBytes(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Count(const CString& text, const CString& what)
{
    int n = 0;
    for (int at = text.Find(what); at >= 0; at = text.Find(what, at + 1))
        ++n;
    return n;
}

ExportGrammarOptions AllOptions(int fileFormat, int organization)
{
    ExportGrammarOptions o;
    o.IncludeRuleComments = 1;
    o.IncludeTurnedOffRules = 1;
    o.IncludeReferences = 1;
    o.FileFormat = fileFormat;
    o.IncludeRuleSummaries = 1;
    o.Organization = organization;
    o.IncludeRuleEnvironments = 1;
    o.IncludeTargetNotes = 1;
    return o;
}
}  // namespace

class ExportGrammarTest : public DevelopmentViewTest {
protected:
    void SetUp() override
    {
        DevelopmentViewTest::SetUp();
        CWindowOpeners::Register(OpenerWindow::ExportGrammarOptions,
                                    [] { return std::make_unique<FakeExportOptionsWindow>(); });
    }
    void TearDown() override
    {
        DevelopmentViewTest::TearDown();
        CWindowOpeners::Unregister(OpenerWindow::ExportGrammarOptions);
    }

    // The options window closes with `code` and the export runs into `path`
    // (an empty path cancels the file dialog).
    void Export(CSystemDevelopmentView& view, const ExportGrammarOptions& options, const CString& path, int code = 1)
    {
        ASSERT_TRUE(view.m_exportGrammarOptionsDlg);
        view.m_exportGrammarOptionsDlg->Out.exportOptions = options;
        if (code != 2) {
            if (path.IsEmpty())
                m_script.CancelFileDialog();
            else
                m_script.AnswerFileDialog(path);
        }
        view.PostMessage(WM_DV_EXPORT_GRAMMAR_OPTIONS, code, 0);
        QApplication::processEvents();
    }
    CString ExportText(CSystemDevelopmentView& view, const ExportGrammarOptions& options, const CString& name)
    {
        const CString path = m_folder.Path() + u"/" + name;
        Export(view, options, path);
        CString text;
        EXPECT_TRUE(AfxReadTextFile(path, text, CTextFile::encodingUtf8)) << path.ToUtf8();
        return text;
    }
    // Compares the export with the expected file; a difference leaves the
    // export in the test output folder to look at.
    void ExpectSameAsFile(const CString& exported, const char* expectedName)
    {
        const std::string expected =
            ReadBytes(CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/views/Development/data/" + expectedName));
        const std::string actual = ReadBytes(exported);
        if (actual != expected) {
            const CString copy = CTestEnvironment::OutputFolder() + u"/views/development-" + CString::FromUtf8(expectedName);
            CopyFile(exported, copy, FALSE);
            ADD_FAILURE() << "the export differs from " << expectedName << "; it is in " << copy.ToUtf8();
        }
    }
};

TEST_F(ExportGrammarTest, TheDemoGrammarExportsAsTheExpectedHtmlAndText)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    const CString html = m_folder.Path() + u"/English Grammar.html";
    Export(*view, AllOptions(0, 1), html);
    ASSERT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_FALSE(m_script.FileRequests()[0].open);
    EXPECT_EQ(m_script.FileRequests()[0].initialName, u"English Grammar.html");
    EXPECT_EQ(m_script.FileRequests()[0].defExt, u"html");
    EXPECT_EQ(m_script.FileRequests()[0].filter, u"HTML Files (*.html)|*.html|All Files (*.*)|*.*||");
    ExpectSameAsFile(html, "DemoGrammar.html");

    const CString text = m_folder.Path() + u"/English Grammar.txt";
    Export(*view, AllOptions(1, 1), text);
    ASSERT_EQ(m_script.FileRequests().size(), 2u);
    EXPECT_EQ(m_script.FileRequests()[1].initialName, u"English Grammar.txt");
    EXPECT_EQ(m_script.FileRequests()[1].filter, u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    // UTF-8 without a byte-order mark, CR LF line ends.
    EXPECT_EQ(ReadBytes(text).substr(0, 19), std::string("English Grammar\r\n\r\n"));
    ExpectSameAsFile(text, "DemoGrammar.txt");
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_EQ(m_doc->CurrentHelpTopic, 61);
}

// The file dialog moves the current folder to the export's; the project's
// working folder is current again afterwards.
TEST_F(ExportGrammarTest, TheWorkingFolderIsCurrentAfterTheExport)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->WorkingFolder = m_folder.Path();
    const CString out = m_folder.Path() + u"/out";
    std::filesystem::create_directories(out.ToUtf8());
    ASSERT_TRUE(SetCurrentDirectory(out));
    Export(*view, AllOptions(1, 1), out + u"/English Grammar.txt");
    EXPECT_FALSE(ReadBytes(out + u"/English Grammar.txt").empty());
    EXPECT_EQ(AfxGetCurrentDirectory(), m_folder.Path());
}

TEST_F(ExportGrammarTest, OptionsLeaveOutWhatWasNotChosen)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    ExportGrammarOptions bare;
    bare.FileFormat = 1;
    CString text = ExportText(*view, bare, u"bare.txt");
    EXPECT_EQ(Count(text, u"Comment: "), 0);
    EXPECT_EQ(Count(text, u"Places this rule has applied: "), 0);
    EXPECT_EQ(Count(text, u"Environment: "), 0);
    // Spellout kinds and phrase structure rules are written whatever the options say.
    EXPECT_GT(Count(text, u"Type: Simple Spellout"), 0);
    EXPECT_EQ(Count(text, u"\t\t\t\t\tAdposition\r\n"), 1);
    EXPECT_EQ(Count(text, u"are marked with the"), 0) << "feature copying summaries are optional";
    // The word morphophonemic rule stands once, under its own category.
    CString all = ExportText(*view, AllOptions(1, 1), u"all.txt");
    EXPECT_EQ(Count(all, u"a becomes an before a vowel"), 1);
    EXPECT_EQ(Count(all, u"Word and Clitic Morphophonemic Rules"), 1);
}

TEST_F(ExportGrammarTest, AFeatureCopyingSummaryNamesTheTokensFeaturesAndTheirPhrase)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // Source token 2, a plural noun in an agent noun phrase; target token 4,
    // a verb straight in the clause.
    m_doc->SaveFeatureCopyingRule(-1, 2, u"Subject Agreement", u"Agreement with the agent", 1, u"Number!12345^Person^",
                                  u"2**4**{~|c-\r\n(~|n-,A,\r\n.~|N-P,\r\n)~|n-\r\n.~|V-\r\n}~|c-", u"", u"",
                                  u"", TRUE, u"", u"", u"", u"", u"", 0, u"");
    CString text = ExportText(*view, AllOptions(1, 1), u"agreement.txt");
    text.Replace(u"\r\n\t\t\t\t(", u"(");  // the line is wrapped before the features
    EXPECT_NE(text.Find(u"\t\t\t\tSummary: Verbs are marked with the Number and Person of Nouns (Noun Number = Plural)"
                        u" in  Noun Phrases (Noun Phrase Semantic Role = Agent)\r\n"),
              -1)
        << text.ToUtf8();
}

TEST_F(ExportGrammarTest, ProjectTextIsEscapedAndTopicsAreNumberedAsWritten)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // Two groups of adjective spellout rules, the first holding a rule that
    // is off; three topics of which the second is used by no rule.
    ASSERT_TRUE(m_doc->AddRuleGroup(4, 3, u"<Degree> & more", TRUE));
    ASSERT_TRUE(m_doc->AddRuleGroup(4, 3, u"Order", TRUE));
    m_doc->SaveSpelloutRule(-1, 3, u"<Degree> & more", 0, u"  Add <er>", 1, u"", u"Current entry", u"er",
                            u"Comparative", u"  Use <b>only</b> for 'short' words", TRUE, u"", u"", u"", u"", u"",
                            u"t1", u"", u"", 1, FALSE);
    m_doc->SaveSpelloutRule(-1, 3, u"<Degree> & more", 0, u"Add est", 1, u"", u"Stem", u"est", u"Superlative",
                            u"", FALSE, u"", u"", u"", u"", u"", u"t1", u"", u"", 1, FALSE);
    m_doc->SaveSpelloutRule(-1, 3, u"Order", 0, u"Add ly", 1, u"", u"Current entry", u"ly", u"Adverb", u"", TRUE,
                            u"", u"", u"", u"", u"", u"t3", u"", u"", 1, FALSE);
    m_doc->SetRuleTopics(u"Comparison & <Degree>/t1|Unused/t2|Word Order/t3|");
    m_doc->AddNotesTopicFields(u"Word Order", TRUE);
    m_doc->SaveNotesTopic(u"Word Order", TRUE, u"Adverbs <follow> the verb.", u"");

    ExportGrammarOptions options = AllOptions(0, 0);
    options.IncludeTurnedOffRules = 0;
    CString html = ExportText(*view, options, u"topics.html");
    EXPECT_NE(html.Find(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"), -1);
    EXPECT_NE(html.Find(u"<br><h2>Topic 1: Comparison &amp; &lt;Degree&gt;</h2>"), -1) << html.ToUtf8();
    EXPECT_NE(html.Find(u"<br><h2>Topic 2: Word Order</h2>\r\n<h4>Adverbs &lt;follow&gt; the verb.</h4>\r\n"), -1);
    EXPECT_EQ(html.Find(u"Unused"), -1);
    EXPECT_NE(html.Find(u"<dt>Group 1: &lt;Degree&gt; &amp; more</dt>"), -1);
    EXPECT_NE(html.Find(u"<dd><br>Rule 1: Add &lt;er&gt;</dd>"), -1);
    EXPECT_NE(html.Find(u"Comment: Use &lt;b&gt;only&lt;/b&gt; for &#39;short&#39; words"), -1);
    EXPECT_EQ(html.Find(u"<b>"), -1);
    EXPECT_EQ(html.Find(u"Add est"), -1) << "a rule that is off is left out";
    // Under the second topic only the second group's rule: its heading keeps
    // its store number 2.
    int second = html.Find(u"Topic 2:");
    EXPECT_EQ(html.Find(u"Group 1:", second), -1);
    EXPECT_NE(html.Find(u"<dt>Group 2: Order</dt>", second), -1);
    EXPECT_EQ(Count(html, u"<dl>"), Count(html, u"</dl>"));

    options.IncludeTurnedOffRules = 1;
    html = ExportText(*view, options, u"topics-off.html");
    EXPECT_NE(html.Find(u"Rule 2: Add est OFF"), -1);
}

TEST_F(ExportGrammarTest, CancelWritesNothingAndAFileThatCannotBeWrittenIsReported)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->CurrentHelpTopic = 5;
    Export(*view, AllOptions(0, 1), u"", 2);
    EXPECT_TRUE(m_script.FileRequests().empty()) << "Cancel in the options window asks for no file";
    EXPECT_EQ(m_doc->CurrentHelpTopic, 61);

    Export(*view, AllOptions(0, 1), u"");
    EXPECT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_TRUE(m_script.Messages().empty());

    const CString unwritable = m_folder.Path() + u"/no such folder/English Grammar.html";
    m_script.AnswerMessageBox(IDOK);
    Export(*view, AllOptions(0, 1), unwritable);
    ASSERT_EQ(m_script.Messages().size(), 1u);
    EXPECT_NE(m_script.Messages()[0].text.Find(unwritable), -1);
    EXPECT_FALSE(AfxFileExists(unwritable));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
