// An outside analyzer's XML analysis imported through the hidden "Import
// XML" button, and one feature set by name in an imported label.
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/KilledChild.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

const CString kTooManyConstituents =
    u"This file contains more than 300 constituents.  Constituents are defined as opening and closing clause "
    u"boundaries, opening and closing phrase boundaries, and concepts. Please reduce the number of constituents in "
    u"this file to less than 300.";

class XmlImportTest : public OpenedAnalysisViewTest {
protected:
    void SetUp() override
    {
        OpenedAnalysisViewTest::SetUp();
        m_view = OpenView();
        ASSERT_NE(m_view, nullptr);
    }
    CString WriteFile(const std::string& text)
    {
        const CString path = m_folder.Path() + u"/analysis.xml";
        std::ofstream(path.ToUtf8(), std::ios::binary) << text;
        return path;
    }
    // The hidden button shown and clicked, the file chosen in the dialog.
    void Import(const CString& path)
    {
        m_view->GetDlgItem(IDC_PA_IMPORT_XML)->ShowWindow(SW_SHOW);
        m_script.AnswerFileDialog(path);
        CTestScript::Click(*m_view, IDC_PA_IMPORT_XML);
    }
    CString Records() const
    {
        CString text;
        for (int i = 0; i < m_view->WordCount; ++i)
            text += m_doc->TranslationAnalysis[i] + u"|";
        return text;
    }
    CUtilitiesView* m_view = nullptr;
};

TEST_F(XmlImportTest, TheButtonStaysHiddenAndReadsClausesPhrasesAndWords)
{
    EXPECT_FALSE(m_view->GetDlgItem(IDC_PA_IMPORT_XML)->IsWindowVisible());
    Import(WriteFile("<?xml version=\"1.0\"?>\r\n"
                     "<concept>orphan-1</concept>\r\n<features>\r\n</features>\r\n"  // no token yet: nothing
                     "<CL>\r\n<np>\r\n<N>\r\n<concept> man -A </concept>\r\n"
                     "<features>\r\n<name> Noun List Index </name>\r\n<value>3</value>\r\n</features>\r\n"
                     "</np>\r\n<V><concept>go-A</concept>\r\n"  // the word tag acts, not its concept
                     "<Np>\r\n"                                 // not one of the two forms
                     "</CL>\r\n"));
    const std::vector<CString> expected = {u"{", u"(", u"man", u")", u"", u".", u"}"};
    ASSERT_EQ(m_view->WordCount, static_cast<int>(expected.size()));
    for (int i = 0; i < m_view->WordCount; ++i)
        EXPECT_EQ(m_doc->TranslationSourceWords[i], expected[i]) << i;
    EXPECT_EQ(m_doc->TranslationFeatures[2], CString(u"N-1A3SGAnK3NN........"));
    EXPECT_EQ(Records(), CString(u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {|"
                                 u"~\\wd ~\\tg n-SNN.N........~\\lu (|"
                                 u"~\\wd ~\\tg N-1A3SGAnK3NN........~\\lu man|"
                                 u"~\\wd ~\\tg ~\\lu )|"
                                 u"~\\wd ~\\tg V-1ArUINAN..........~\\lu |"
                                 u"~\\wd ~\\tg .-~\\lu .|"
                                 u"~\\wd ~\\tg ~\\lu }|"));
    EXPECT_FALSE(m_view->VerseEdited);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// A file of too many constituents is refused with its message; the verse
// shown stays, so that a later save cannot store an empty analysis.
TEST_F(XmlImportTest, ThreeHundredAndOneTokensPassAndOneMoreLeavesTheVerse)
{
    std::string body;
    for (int i = 0; i < 298; ++i)
        body += "<N>\n";
    Import(WriteFile("<CL>\n" + body + "</CL>\n"));  // 1 + 298 + 2 = 301
    EXPECT_EQ(m_view->WordCount, 301);
    EXPECT_TRUE(m_script.MessageTexts().empty());

    m_script.AnswerMessageBox(IDOK);
    Import(WriteFile("<CL>\n<V>\n" + body + "</CL>\n"));  // the closing tag makes 302
    EXPECT_EQ(m_view->WordCount, 301);
    EXPECT_EQ(m_doc->TranslationSourceWords[0], CString(u"{"));
    EXPECT_EQ(m_doc->TranslationFeatures[1], CString(u"N-1A1SGAnK3NN........"));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{kTooManyConstituents});
}

TEST_F(XmlImportTest, AFileThatCannotBeOpenedOrIsCutOffOrACancelLeavesTheVerse)
{
    const int count = m_view->WordCount;
    ASSERT_GT(count, 0);
    const CString first = m_doc->TranslationSourceWords[0];
    m_script.AnswerMessageBox(IDOK);
    Import(m_folder.Path() + u"/missing.xml");
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_NE(m_script.MessageTexts()[0].Find(u"could not be opened"), -1);
    m_script.AnswerMessageBox(IDOK);
    Import(WriteFile("<CL>\n<N>\n<concept>man-A\n</CL>\n"));
    ASSERT_EQ(m_script.MessageTexts().size(), 2u);
    EXPECT_EQ(m_script.MessageTexts()[1], CString(u"The file could not be imported: line 3 has no \"</concept>\" at "
                                                  u"its end.  The verse shown was left as it was."));
    m_view->GetDlgItem(IDC_PA_IMPORT_XML)->ShowWindow(SW_SHOW);
    m_script.CancelFileDialog();
    CTestScript::Click(*m_view, IDC_PA_IMPORT_XML);
    EXPECT_EQ(m_view->WordCount, count);
    EXPECT_EQ(m_doc->TranslationSourceWords[0], first);
    ASSERT_FALSE(m_script.FileRequests().empty());
    EXPECT_EQ(m_script.FileRequests()[0].filter, CString(u"XML Files (*.xml)|*.xml|All Files (*.*)|*.*||"));
    EXPECT_EQ(m_script.FileRequests()[0].defExt, CString(u"xml"));
}

// The file is read as every outside text is: UTF-16 with its mark, and
// lines ended by a lone CR, give the same tokens as an ANSI file with CR LF.
TEST_F(XmlImportTest, AUtf16FileAndLoneCarriageReturnsGiveTheirTokens)
{
    const std::string body = "<CL>\r<N>\r<concept>man-A</concept>\r</CL>\r";
    std::string wide = "\xFF\xFE";
    for (char c : body)
        wide += std::string{c, '\0'};
    for (const std::string& file : {wide, body}) {
        m_doc->TranslationSourceWords.SetAt(1, u"stale");
        Import(WriteFile(file));
        const std::vector<CString> expected = {u"{", u"man", u".", u"}"};
        ASSERT_EQ(m_view->WordCount, static_cast<int>(expected.size())) << file.size();
        for (int i = 0; i < m_view->WordCount; ++i)
            EXPECT_EQ(m_doc->TranslationSourceWords[i], expected[i]) << i;
    }
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// A file without one clause, phrase or word is refused by name, and a word
// or value holding the records' "~" marker is refused by line, before the
// shown verse is touched: saving it would otherwise store an empty verse or
// records that were never in the file.
TEST_F(XmlImportTest, AFileWithNoTokenOrARecordMarkerLeavesTheVerse)
{
    const int count = m_view->WordCount;
    ASSERT_GT(count, 0);
    const CString first = m_doc->TranslationSourceWords[0];
    const CString firstRecord = m_doc->TranslationAnalysis[0];
    const struct {
        std::string file;
        CString message;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<analysis>\n</analysis>\n", u""},
        {"<CL>\n<N>\n<concept>man ~\\wd ~\\tg N-1A1SGAnK3NN........~\\lu boy-A</concept>\n</CL>\n",
         u"The file could not be imported: line 3 holds \"~\", which cannot be part of an analysis.  The verse "
         u"shown was left as it was."},
        {"<CL>\n<N>\n<features>\n<name>noun list index</name>\n<value>3~\\wd ~\\tg N-</value>\n</features>\n</CL>\n",
         u"The file could not be imported: line 5 holds \"~\", which cannot be part of an analysis.  The verse "
         u"shown was left as it was."},
    };
    for (const auto& c : cases) {
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        const CString path = WriteFile(c.file);
        Import(path);
        const CString expected = c.message.IsEmpty() ? u"The file " + path +
                                                           u" holds no clause, phrase or word to import.  The verse "
                                                           u"shown was left as it was."
                                                     : c.message;
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{expected});
        EXPECT_EQ(m_view->WordCount, count);
        EXPECT_EQ(m_doc->TranslationSourceWords[0], first);
        EXPECT_EQ(m_doc->TranslationAnalysis[0], firstRecord);
    }
}

// A noun's index in the thing list is one character of its label: a longer
// one (or none) would be written over the feature letters after it, and
// saving the verse would store the damaged label. The file is refused by
// the verse it was meant for, and the stored verse stays as it was.
TEST_F(XmlImportTest, ANounListIndexLongerThanItsPlaceIsRefusedAndSaveStoresNothingNew)
{
    const std::string database = (m_folder.Path() + u"/" + m_doc->EnglishBibleDatabaseName).ToUtf8();
    const auto storedAfresh = [&] { return killed_child::Query(database, "SELECT AnalyzedVerse FROM Ruth WHERE ID = 1"); };
    const std::string before = storedAfresh();
    ASSERT_NE(before, "<cannot read>");
    const int count = m_view->WordCount;
    const CString firstRecord = m_doc->TranslationAnalysis[0];
    for (const char* index : {"12", ""}) {
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        Import(WriteFile(std::string("<CL>\n<N>\n<concept>man-A</concept>\n<features>\n<name>Noun List Index</name>\n"
                                     "<value> ") + index + " </value>\n</features>\n</CL>\n"));
        EXPECT_EQ(m_script.MessageTexts(),
            std::vector<CString>{u"The file could not be imported: line 6 gives the noun list index \"" +
                CString::FromUtf8(index) + u"\", which does not fit the one character the index has in a noun's "
                u"features.  The analysis of Ruth 1:1 was left as it was."});
        EXPECT_EQ(m_view->WordCount, count);
        EXPECT_EQ(m_doc->TranslationAnalysis[0], firstRecord);
        m_script.ClearMessages();
        CTestScript::Click(*m_view, IDC_PA_SAVE_ANALYSIS);
        EXPECT_EQ(storedAfresh(), before) << index;
    }
    // The service itself never shifts the letters either.
    EXPECT_EQ(m_view->ImportXmlFeatures(1, u"N-1A1SGAnK3NN........", u"noun list index", u"12"), CString());
}

// Save after an import that was refused or left a clause open stores
// nothing new: a file of too many constituents and one whose concept or
// value holds a separator of the stored record are refused by line, the
// shown verse stays; a lone clause opening is shown uncoloured, and the save
// refuses it.
TEST_F(XmlImportTest, AfterARefusedOrUnclosedImportSaveLeavesTheStoredVerse)
{
    const std::string database = (m_folder.Path() + u"/" + m_doc->EnglishBibleDatabaseName).ToUtf8();
    const auto storedAfresh = [&] { return killed_child::Query(database, "SELECT AnalyzedVerse FROM Ruth WHERE ID = 1"); };
    const std::string before = storedAfresh();
    ASSERT_NE(before, "<cannot read>");
    ASSERT_FALSE(before.empty());
    std::string many = "<CL>\n";
    for (int i = 0; i < 300; ++i)
        many += "<N>\n";
    const auto holds = [](int line, const char16_t* separator) {
        return u"The file could not be imported: line " + CString::FromUtf8(std::to_string(line)) + u" holds \"" +
               CString(separator) + u"\", which cannot be part of an analysis.  The verse shown was left as it was.";
    };
    const struct {
        std::string file;
        std::vector<CString> importSays, saveSays;
    } cases[] = {
        {many + "</CL>\n", {kTooManyConstituents}, {}},
        {"<CL>\n<N>\n<concept>man|boy-A</concept>\n</CL>\n", {holds(3, u"|")}, {}},
        {"<CL>\n<N>\n<concept>man^-A</concept>\n</CL>\n", {holds(3, u"^")}, {}},
        {"<CL>\n<N>\n<features>\n<name>noun list index</name>\n<value>|</value>\n</features>\n</CL>\n",
         {holds(5, u"|")}, {}},
        // Last: the lone opening stays shown.
        {"<CL>\n", {}, {u"Couldn't find the end of this clause highlighted in red."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.substr(0, 40));
        m_script.ClearMessages();
        for (std::size_t i = 0; i < c.importSays.size(); ++i)
            m_script.AnswerMessageBox(IDOK);
        Import(WriteFile(c.file));
        EXPECT_EQ(m_script.MessageTexts(), c.importSays);
        m_script.ClearMessages();
        for (std::size_t i = 0; i < c.saveSays.size(); ++i)
            m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*m_view, IDC_PA_SAVE_ANALYSIS);
        EXPECT_EQ(m_script.MessageTexts(), c.saveSays);
        EXPECT_EQ(storedAfresh(), before);
    }
}

// Features a file cannot set are said once after the import: one alone in
// its own words, many by their count and first lines.
TEST_F(XmlImportTest, FeaturesAFileCannotSetAreSaidOnceWithTheirCount)
{
    const auto file = [](int bad) {
        std::string text = "<CL>\n<N>\n<features>\n";
        for (int i = 0; i < bad; ++i)
            text += "<name>colour</name>\n<value>red</value>\n";
        return text + "</features>\n</CL>\n";
    };
    const CString problem = u"Nouns don't have a feature called 'colour'.  You may add that feature to Nouns "
                            u"yourself by clicking on the 'Feature Set' button in the Lexicon and Grammar "
                            u"Development screen.";
    m_script.AnswerMessageBox(IDOK);
    Import(WriteFile(file(1)));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{problem});
    EXPECT_EQ(m_view->WordCount, 4);

    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    Import(WriteFile(file(2000)));
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    CString expected = u"2000 lines of the file could not set a feature, so those features kept the values they "
                       u"had.  The first of them:";
    for (int line : {5, 7, 9, 11, 13})
        expected += u"\r\n\r\nLine " + CString::FromUtf8(std::to_string(line)) + u": " + problem;
    EXPECT_EQ(m_script.MessageTexts()[0], expected);
    EXPECT_EQ(m_view->WordCount, 4);
    EXPECT_EQ(m_doc->TranslationFeatures[1], CString(u"N-1A1SGAnK3NN........"));
}

TEST_F(XmlImportTest, AFeatureIsSetByItsNameAndValueInAnyCase)
{
    // The project's first noun feature and its first value, typed in
    // capitals with blanks around them.
    const CString feature = m_doc->GetFeatureName(1, 1, FALSE, CString());
    const CString values = m_doc->FormatTabbedFromSlashList(1, feature, FALSE);
    const CString value = values.Left(values.Find(u'\t') < 0 ? values.GetLength() : values.Find(u'\t'));
    ASSERT_FALSE(feature.IsEmpty());
    ASSERT_FALSE(value.IsEmpty());
    CString upperFeature = feature, upperValue = value;
    upperFeature.MakeUpper();
    upperValue.MakeUpper();
    const CString label = u"N-1A1SGAnK3NN........";
    const CString set = m_view->ImportXmlFeatures(1, label, u"  " + upperFeature + u" ", u" " + upperValue + u"  ");
    const TCHAR code = m_doc->GetFeatureValueCode(1, 1, value, FALSE);
    EXPECT_EQ(set, label.Left(5) + CString(code) + label.Mid(6));
    // The same on a phrase label: its features start right after the "-".
    const CString phrase = m_doc->GetFeatureName(101, 1, FALSE, CString());
    if (!phrase.IsEmpty()) {
        const CString pv = m_doc->FormatTabbedFromSlashList(101, phrase, FALSE);
        const CString first = pv.Left(pv.Find(u'\t') < 0 ? pv.GetLength() : pv.Find(u'\t'));
        // A label too short for the feature is filled out, never written past.
        EXPECT_EQ(m_view->ImportXmlFeatures(101, u"NP-", phrase, first),
                  u"NP-" + CString(m_doc->GetFeatureValueCode(101, 1, first, FALSE)));
    }
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(XmlImportTest, FeaturesThatCannotBeSetSayWhyAndKeepTheLabel)
{
    const CString feature = m_doc->GetFeatureName(1, 1, FALSE, CString());
    struct Case {
        int category;
        CString label, name, value, message;
    } cases[] = {
        {7, u"Phr-1A", u"x", u"y",
         u"A line in the file is specifying that a feature called 'x' should be set to a value called 'y', but the "
         u"syntactic category is not set to a valid value.  Please correct this situation in the XML file."},
        {2, u"", u"x", u"y",
         u"A line in the file is specifying that a feature called 'x' should be set to a value called 'y', but the "
         u"features have not yet been set to their default values for the syntact category 'Verb'.  Please correct "
         u"this situation in the XML file."},
        {1, u"N-1A1SGAnK3NN", u" Colour ", u"Red",
         u"Nouns don't have a feature called 'colour'.  You may add that feature to Nouns yourself by clicking on "
         u"the 'Feature Set' button in the Lexicon and Grammar Development screen."},
        {1, u"N-1A1SGAnK3NN", feature, u"NoSuchValue",
         u"The Noun feature '" + CString(feature).MakeLower() +
             u"' does not have a value called 'nosuchvalue'.  You may add that value to the list of values for '" +
             CString(feature).MakeLower() +
             u"' by clicking on the 'Feature Set' button in the Lexicon and Grammar Development screen."},
    };
    for (const Case& c : cases) {
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        EXPECT_EQ(m_view->ImportXmlFeatures(c.category, c.label, c.name, c.value), CString()) << c.category;
        ASSERT_EQ(m_script.MessageTexts().size(), 1u);
        EXPECT_EQ(m_script.MessageTexts()[0], c.message);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
