// Import Lexical and Grammatical Data from Word documents, through the
// Select a Target Language view's button: the file dialog, the table picker
// and the importers' questions scripted, the entries and mappings checked
// after the lexicon is read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/SelectTargetLanguage.h"
#include "docshared/PromptDlg.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutLayer.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "editors/Spellout/SpelloutRuleRecord.h"
#include "shared/TextParts.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "shared/SelectEntriesDlg.h"
#include "docshared/TesselUtils.h"
#include "generator/ExecuteRules.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/CountedCommits.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/DemoVerse.h"
#include "tests/app/StoredLexiconRows.h"
#include "tests/support/KilledChild.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ProjectRows.h"
#include "tests/support/RuleLayers.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/support/WrittenDocx.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "views/Development/DevelopmentResources.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Table = std::vector<std::vector<CString>>;

std::string Escaped(const CString& text)
{
    std::string out;
    for (char c : text.ToUtf8()) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// A .docx of the tables, one paragraph per cell, as a word processor writes it.
void WriteDocx(const CString& path, const std::vector<Table>& tables)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                      "<w:body>";
    for (const Table& table : tables) {
        xml += "<w:p><w:r><w:t>Table</w:t></w:r></w:p><w:tbl>";
        for (const auto& row : table) {
            xml += "<w:tr>";
            for (const CString& cell : row)
                xml += "<w:tc><w:p><w:r><w:t xml:space=\"preserve\">" + Escaped(cell) + "</w:t></w:r></w:p></w:tc>";
            xml += "</w:tr>";
        }
        xml += "</w:tbl>";
    }
    xml += "<w:p/></w:body></w:document>";
    WriteDocumentXml(path.ToUtf8(), xml);
}

class WordImportTest : public MainViewTest {
protected:
    CSelectTargetLanguage* Open(const CString& language = u"English")
    {
        return dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE, language));
    }
public:
    CQM1Doc* Document() { return m_doc.get(); }
    CString DocxIn(const char* name, const std::vector<Table>& tables) { return Docx(name, tables); }

protected:
    CString Docx(const char* name, const std::vector<Table>& tables)
    {
        const CString path = m_folder.Path() + u"/" + CString::FromUtf8(name);
        WriteDocx(path, tables);
        return path;
    }
    static CString Fixture(const char* name)
    {
        return CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/" + name);
    }
    // The next table picker: its rows noted, the rows named `tick` ticked,
    // then OK (or Cancel when `cancel`).
    void PickTables(std::vector<CString> tick, bool cancel = false, const char* screenshot = nullptr)
    {
        m_script.OnDialogOnce<CSemanticDomainNamesDlg>([this, tick, cancel, screenshot](CSemanticDomainNamesDlg& p) {
            p.GetWindowText(m_pickerCaption);
            m_offered.clear();
            for (long row = 0; row < p.m_grid.GetRows().GetCount(); ++row) {
                const CString name = p.m_grid.GetGrid()->GetCellValue(row, 1);
                m_offered.push_back(name);
                if (std::find(tick.begin(), tick.end(), name) != tick.end())
                    CGridDriver(p.m_grid).Click(row, 0);
            }
            if (screenshot) {
                EXPECT_EQ(CaptionsThatDoNotFit(p), std::vector<std::string>{});
                EXPECT_TRUE(CTestScript::SaveScreenshot(p, CTestEnvironment::OutputFolder() + u"/import/" +
                                                               CString::FromUtf8(screenshot)));
            }
            CTestScript::Click(p, cancel ? IDCANCEL : IDOK);
        });
    }
    // The two review questions after a word table, answered No.
    std::vector<CString> DeclineReview(const CString& plural, const CString& table)
    {
        std::vector<CString> questions;
        for (const char16_t* what : {u"features", u"forms"}) {
            questions.push_back(u"Target " + plural + u" have " + what + u" defined.  Do you want to review the " +
                                what + u" for all the new target " + plural +
                                u" that were just imported from the table named '" + table + u"'?");
            m_script.AnswerMessageBox(questions.back(), IDNO);
        }
        return questions;
    }
    // The first noun concept of the project and its sense count.
    CString FirstNoun() { return m_doc->SourceConceptNames[1][0]; }
    int EntryAt(int category, const CString& stem)
    {
        const CTargetLexicon::Category& entries = *m_doc->TargetLexicon.Get(category);
        for (int i = 0; i < entries.Count; ++i)
            if (CTargetLexicon::StemOf(entries.Roots[i]) == stem)
                return i;
        return -1;
    }
    // Ruth 1:n generated with the project's lexicon and rules.
    CString Generate(int verse)
    {
        return GenerateDemoVerse(*m_doc, m_callbacks, verse);
    }
    CRecordingCallbacks m_callbacks;
    CString m_pickerCaption;
    std::vector<CString> m_offered;
};

// A "Nouns" table of the plain layout: entries with glosses, comments and
// sample sentences, mapped from their concepts; a table no importer knows
// is named twice, in its own message and in the last one.
TEST_F(WordImportTest, ANounsTableAddsMappedEntriesAndAnUnknownTableIsNamed)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetDlgItem(IDC_TL_IMPORT_WORD_DOCUMENTS)->IsWindowEnabled());
    // "famine" is a noun of Ruth 1:1.
    const CString noun = u"famine";
    int famine = -1;
    for (int i = 0; i < m_doc->GetSourceConceptCount(1) && famine < 0; ++i)
        if (m_doc->SourceConceptNames[1][i] == noun)
            famine = i;
    ASSERT_GE(famine, 0);
    EXPECT_EQ(Generate(1), u"A famine happened in the land.");
    const int nounsBefore = m_doc->TargetLexicon.Get(1)->Count;
    const CString path = Docx("lexicon.docx",
        {{{u"Examples of nouns", u"x"}, {u"a", u"b"}},
         {{u"Nouns", u"Gloss", u"", u"Sample", u"Stem", u"Gloss"},
          {noun + u"-A \u2026 the first", u"fallback", u"", u"Kuta na.|The dog.", u"kuta \u2026 a male dog", u"dog"},
          {noun + u"-A", u"only the fallback", u"", u"", u"simba", u""},
          {noun, u"", u"", u"", u"mbwa", u"hound"},
          {noun + u"-A", u"", u"", u"", u"\u2026 no stem", u""}},
         {{u"Glossary", u"x"}},
         {{u"example of a lower-case name"}}});

    PickTables({u"Nouns", u"Glossary"}, false, "word-import-table-picker.png");
    m_script.AnswerFileDialog(path);
    const std::vector<CString> review = DeclineReview(u"nouns", u"Nouns");
    for (int i = 0; i < 3; ++i)
        m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);

    EXPECT_EQ(m_pickerCaption, u"Select the tables you want to import into this rule");
    EXPECT_EQ(m_offered, (std::vector<CString>{u"Nouns", u"Glossary", u"example of a lower-case name"}));
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{
                  u"The word '" + noun + u"' in the table named 'Nouns' does not have a valid sense indicator (a "
                  u"capital letter between 'A' and 'Z' preceded by a dash).  Please correct this problem.",
                  review[0], review[1],
                  u"The table named 'Glossary' could not be imported because its name doesn't match any of the "
                  u"allowed table names.",
                  u"The other selected tables were imported from the Word document named 'lexicon.docx.'  These "
                  u"tables were not imported, or not completely: 'Glossary'."}));
    EXPECT_EQ(AfxGetCurrentDirectory(), m_folder.Path());

    m_doc->LoadTargetLexicon();
    const CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
    ASSERT_EQ(nouns.Count, nounsBefore + 3);
    const int kuta = EntryAt(1, u"kuta");
    ASSERT_GE(kuta, 0);
    EXPECT_EQ(nouns.Glosses[kuta], u"  dog");
    EXPECT_EQ(nouns.Comments[kuta], u"a male dog");
    EXPECT_NE(nouns.SampleSentences[kuta].Find(u"Kuta na."), -1);
    const int simba = EntryAt(1, u"simba");
    ASSERT_GE(simba, 0);
    EXPECT_EQ(nouns.Glosses[simba], u"only the fallback");
    const int mbwa = EntryAt(1, u"mbwa");
    ASSERT_GE(mbwa, 0);
    // The last row naming sense A maps it; "mbwa" has no sense and no mapping.
    EXPECT_EQ(m_doc->SourceConceptMappings[1][famine], Decimal(simba + 1));
    // The verse is generated with the imported word.
    EXPECT_EQ(Generate(1), u"A simba happened in the land.");
}

// A backup copied over the open project (cp, in place), then the Word
// import of one table: the word joins the backup's nouns, and none of the
// nouns the replaced contents had comes back.
TEST_F(WordImportTest, ATableImportedAfterABackupIsCopiedOverJoinsTheBackupsWords)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    int famine = -1;
    for (int i = 0; i < m_doc->GetSourceConceptCount(1) && famine < 0; ++i)
        if (m_doc->SourceConceptNames[1][i] == u"famine")
            famine = i;
    ASSERT_GE(famine, 0);
    const std::string file = m_folder.Path().ToUtf8() + "/English.mdb";
    const std::string kept = m_folder.Path().ToUtf8() + "/Backup.mdb";
    std::filesystem::copy_file(file, kept);
    auto sortedNouns = [](const std::string& database) {
        std::vector<std::string> nouns;
        std::istringstream rows(killed_child::Query(database, "SELECT ifnull(Roots, '') FROM Nouns ORDER BY ID"));
        for (std::string row; std::getline(rows, row);)
            nouns.push_back(row);
        std::sort(nouns.begin(), nouns.end());
        return nouns;
    };
    std::vector<std::string> expected = sortedNouns(kept);
    for (const char16_t* added : {u"apple", u"camel"})
        ASSERT_GE(m_doc->AddTargetEntry(1, added, FALSE), 0);
    std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);

    const CString path = Docx("lexicon.docx", {{{u"Nouns", u"Gloss", u"", u"Sample", u"Stem", u"Gloss"},
                                                  {u"famine-A", u"", u"", u"", u"mbwa", u"hunger"}}});
    PickTables({u"Nouns"});
    m_script.AnswerFileDialog(path);
    DeclineReview(u"nouns", u"Nouns");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);

    CDaoDatabase::ReleaseAllConnections();
    expected.push_back("mbwa");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedNouns(file), expected);
    // Every concept names a row the table has, famine the new word.
    EXPECT_EQ(killed_child::Query(file, "SELECT Mappings FROM Noun_Mappings_English WHERE CAST(Mappings AS INTEGER) > "
                                        "(SELECT count(*) FROM Nouns)"),
        "");
    m_doc->LoadTargetLexicon();
    ASSERT_EQ(m_doc->TargetLexicon.Get(1)->Count, static_cast<int>(expected.size()));
    const int mbwa = EntryAt(1, u"mbwa");
    ASSERT_GE(mbwa, 0);
    EXPECT_EQ(m_doc->SourceConceptMappings[1][famine], Decimal(mbwa + 1));
}

// What ends the command before any table is imported: each says so, or
// (a cancel) says nothing, and nothing is added.
TEST_F(WordImportTest, ADocumentThatCannotBeReadOrHoldsNothingToPickImportsNothing)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const int nounsBefore = m_doc->TargetLexicon.Get(1)->Count;
    const CString examples = Docx("examples.docx", {{{u"Examples", u"x"}}, {{u"Example 2"}}});
    const CString nouns = Docx("nouns.docx", {{{u"Nouns"}, {FirstNoun() + u"-A", u"", u"", u"", u"kuta", u""}}});
    struct Case {
        CString file;
        bool picker, cancelPicker;
        std::vector<CString> messages;
    };
    const std::vector<Case> cases = {
        {Fixture("not-a-zip.docx"), false, false,
         {u"The tables of the Word document named 'not-a-zip.docx' could not be read.  The file may be damaged, or it "
          u"may not be a Word document.  No tables were imported."}},
        {Fixture("truncated-xml.docx"), false, false,
         {u"The tables of the Word document named 'truncated-xml.docx' could not be read.  The file may be damaged, "
          u"or it may not be a Word document.  No tables were imported."}},
        {Fixture("nested-table.docx"), false, false,
         {u"The tables of the Word document named 'nested-table.docx' could not be read.  The file may be damaged, "
          u"or it may not be a Word document.  No tables were imported."}},
        {Fixture("no-tables.docx"), false, false,
         {u"There aren't any tables in this document.  Please select another document."}},
        {examples, true, false, {u"No tables were selected, so no tables were imported."}},
        {nouns, true, true, {}},
        {CString(), false, false, {}},  // the file dialog cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.ToUtf8());
        m_script.ClearMessages();
        m_offered = {u"not shown"};
        if (c.picker)
            PickTables({}, c.cancelPicker);
        if (c.file.IsEmpty())
            m_script.CancelFileDialog();
        else
            m_script.AnswerFileDialog(c.file);
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
        EXPECT_EQ(m_script.MessageTexts(), c.messages);
        EXPECT_EQ(m_offered.empty(), c.picker && !c.cancelPicker && c.file == examples);
    }
    m_doc->LoadTargetLexicon();
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, nounsBefore);
}

// The lexicon and grammar tables of one document go to their importers in
// one run from the button: a feature table defines the nouns' gender, a
// relative clause table refused for its relativizer is named as not
// imported, and the last message says so rather than calling all imported.
TEST_F(WordImportTest, FeatureAndGrammarTablesOfOneDocumentReachTheirImporters)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const CString path = Docx("grammar.docx",
        {{{u"Noun Features"}, {u"Gender", u"Masculine, Feminine"}},
         {{u"Restrictive Relative Clauses"}, {u"1", u"", u"", u"", u"", u"", u"", u"wh^o"}}});
    PickTables({u"Noun Features", u"Restrictive Relative Clauses"});
    m_script.AnswerFileDialog(path);
    const CString refused = u"In the table named 'Restrictive Relative Clauses', the text 'wh^o' contains the "
                            u"character '^', which cannot be stored.  The table was not imported.";
    m_script.AnswerMessageBox(refused, IDOK);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{refused, u"The other selected tables were imported from the Word document named "
                                             u"'grammar.docx.'  These tables were not imported, or not completely: "
                                             u"'Restrictive Relative Clauses'."}));
    EXPECT_EQ(m_doc->LookupFeatureValues(1, u"Gender", TRUE, CString()), CString(u"Masculine/M|Feminine/F|"));
}

// Feature tables imported into a project opened by its path (a copy of the
// demo elsewhere): each feature keeps its values there.
TEST_F(WordImportTest, FeatureTablesGiveAProjectOpenedByItsPathTheFeaturesWithTheirValues)
{
    const CString elsewhere = m_folder.Path() + u"/elsewhere";
    std::filesystem::create_directories(elsewhere.ToUtf8());
    m_folder.CopyBuilt("English.mdb", "elsewhere/English.mdb");
    CSelectTargetLanguage* view = Open(elsewhere + u"/English.mdb");
    ASSERT_NE(view, nullptr);
    const CString path = Docx("features.docx", {{{u"Noun Features"}, {u"Number", u"Singular, Plural"}},
                                                   {{u"Adposition Type"}, {u"", u"x"}}});
    PickTables({u"Noun Features", u"Adposition Type"});
    m_script.AnswerFileDialog(path);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{u"All of the selected tables were imported from the Word document named "
                              u"'features.docx.'"}));
    EXPECT_EQ(m_doc->LookupFeatureValues(1, u"Number", TRUE, CString()), CString(u"Singular/S|Plural/P|"));
    EXPECT_EQ(m_doc->GetFeatureCount(1, TRUE, CString()), 4);
    EXPECT_EQ(m_doc->LookupFeatureValues(5, u"Position in Phrase", TRUE, CString()),
        CString(u"Phrase Initial/I|Phrase Final/F|"));
}

// A word table, a feature table and a grammar table of one document, from
// the button: each reaches its importer, the last message calls them all
// imported, and after a reload the verse is generated with the new word.
TEST_F(WordImportTest, AWordAFeatureAndAGrammarTableOfOneDocumentAllTakeEffect)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Generate(1), u"A famine happened in the land.");
    const CString path = Docx("together.docx",
        {{{u"Noun Features"}, {u"Gender", u"Masculine, Feminine"}},
         {{u"Nouns"}, {u"famine-A", u"", u"", u"", u"njaa", u"hunger"}},
         {{u"Descriptive Relative Clauses"}, {u"Subject", u"", u"", u"", u"", u"", u"x", u"siapa"}}});
    PickTables({u"Noun Features", u"Nouns", u"Descriptive Relative Clauses"});
    m_script.AnswerFileDialog(path);
    const std::vector<CString> review = DeclineReview(u"nouns", u"Nouns");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{review[0], review[1],
                                    u"All of the selected tables were imported from the Word document named "
                                    u"'together.docx.'"}));

    m_doc->LoadTargetLexicon();
    const int njaa = EntryAt(1, u"njaa");
    ASSERT_GE(njaa, 0);
    int gender = 0;
    for (int n = 1; n <= m_doc->GetFeatureCount(1, TRUE, CString()); ++n)
        if (m_doc->GetFeatureName(1, n, TRUE, CString()) == u"Gender")
            gender = n;
    ASSERT_GT(gender, 0);
    // The word takes the first value of the new feature.
    ASSERT_GE(m_doc->TargetLexicon.Get(1)->Features[njaa].GetLength(), gender);
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Features[njaa][gender - 1], u'M');
    ASSERT_TRUE(m_doc->OpenDatabase(u"English") && m_doc->OpenTableRecordset(u"Rules_RelativeClauses"));
    bool relativizer = false;
    for (CDaoRecordset& rs = *m_doc->CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
        relativizer = relativizer || CString(rs.GetFieldValue(u"Relativizer").bstrVal) == u"siapa";
    EXPECT_TRUE(relativizer);
    EXPECT_EQ(Generate(1), u"A njaa happened in the land.");
}

// Two tables of one name, both rows ticked: both are imported, and the last
// message calls every ticked table imported.
TEST_F(WordImportTest, TwoTickedTablesOfOneNameAreBothImported)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const int nounsBefore = m_doc->TargetLexicon.Get(1)->Count;
    const CString path = Docx("twice.docx",
        {{{u"Nouns"}, {FirstNoun() + u"-A", u"", u"", u"", u"kuta", u"dog"}},
         {{u"Nouns"}, {FirstNoun() + u"-A", u"", u"", u"", u"simba", u"lion"}},
         {{u"Noun Features"}, {u"Gender", u"Masculine, Feminine"}}});
    PickTables({u"Nouns", u"Noun Features"});
    m_script.AnswerFileDialog(path);
    const std::vector<CString> review = DeclineReview(u"nouns", u"Nouns");
    const std::vector<CString> again = DeclineReview(u"nouns", u"Nouns");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
    EXPECT_EQ(m_offered, (std::vector<CString>{u"Nouns", u"Nouns", u"Noun Features"}));
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{review[0], review[1], again[0], again[1],
                                    u"All of the selected tables were imported from the Word document named "
                                    u"'twice.docx.'"}));
    m_doc->LoadTargetLexicon();
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, nounsBefore + 2);
    EXPECT_GE(EntryAt(1, u"kuta"), 0);
    EXPECT_GE(EntryAt(1, u"simba"), 0);
    EXPECT_EQ(m_doc->LookupFeatureValues(1, u"Gender", TRUE, CString()), CString(u"Masculine/M|Feminine/F|"));
}

// Lists of the review record that cannot be had are named, and the table is
// imported and offered for review all the same.
TEST_F(WordImportTest, AReviewListThatCannotBeSizedIsNamedAndTheTableStillImported)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const int nounsBefore = m_doc->TargetLexicon.Get(1)->Count;
    const CString path = Docx("memory.docx", {{{u"Nouns"}, {FirstNoun() + u"-A", u"", u"", u"", u"kuta", u"dog"}}});
    CSelectTargetLanguage::ReviewAllocationFails = [](const CString& message) {
        return message.Find(u"IDs") < 0;
    };
    PickTables({u"Nouns"});
    m_script.AnswerFileDialog(path);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    const std::vector<CString> review = DeclineReview(u"nouns", u"Nouns");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
    CSelectTargetLanguage::ReviewAllocationFails = nullptr;
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{u"Memory exception for new target stems array.",
                                    u"Memory exception for new target glosses array.", review[0], review[1],
                                    u"All of the selected tables were imported from the Word document named "
                                    u"'memory.docx.'"}));
    EXPECT_EQ(view->ImportedEntryCount, 1);
    EXPECT_EQ(view->ImportedStems.GetSize(), 0);
    m_doc->LoadTargetLexicon();
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, nounsBefore + 1);
    const int kuta = EntryAt(1, u"kuta");
    ASSERT_GE(kuta, 0);
    EXPECT_EQ(m_doc->SourceConceptMappings[1][0], Decimal(kuta + 1));
}

// A "*" row cannot be stored (a word needs a letter): it is refused by
// name, the rows after it are still imported, and the table is named at the
// end as not completely imported.
TEST_F(WordImportTest, AStarStemRowIsRefusedAndTheRestOfItsTableImported)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const int nounsBefore = m_doc->TargetLexicon.Get(1)->Count;
    const CString path = Docx("star.docx", {{{u"Nouns"},
                                             {FirstNoun() + u"-A", u"", u"", u"", u"kuta", u"dog"},
                                             {FirstNoun() + u"-B", u"", u"", u"", u"*", u"nothing"},
                                             {FirstNoun() + u"-C", u"", u"", u"", u"simba", u"lion"}}});
    PickTables({u"Nouns"});
    m_script.AnswerFileDialog(path);
    const std::vector<CString> review = DeclineReview(u"nouns", u"Nouns");
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{u"The word '" + FirstNoun() + u"-B' in the table named 'Nouns' has '*' for its "
                                    u"stem, but a word needs at least one letter.  That row was not imported.",
                                    review[0], review[1],
                                    u"The other selected tables were imported from the Word document named "
                                    u"'star.docx.'  These tables were not imported, or not completely: 'Nouns'."}));
    m_doc->LoadTargetLexicon();
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, nounsBefore + 2);
    EXPECT_GE(EntryAt(1, u"kuta"), 0);
    EXPECT_GE(EntryAt(1, u"simba"), 0);
}

// A colon-layout table: the noun gloss leads with its concept, the
// adposition's position becomes a feature value, and Cancel at the question
// about that undefined value ends the import, naming the tables not reached
// instead of calling them imported.
TEST_F(WordImportTest, CancelAtAFeatureValueQuestionKeepsWhatWasAddedAndNamesTheRest)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const CString noun = FirstNoun();
    const int adpositionsBefore = m_doc->TargetLexicon.Get(5)->Count;
    const CString path = Docx("colon.docx",
        {{{u"Nouns: from the story"}, {noun + u"-A", u"animal", u"kuta"}, {noun + u"-B", u"", u"kuti"}},
         {{u"Adpositions: by position"}, {u"in", u"", u"", u"ndani", u"x", u""}},
         {{u"Verbs"}, {u"go-A", u"", u"", u"", u"enda", u"go"}}});
    PickTables({u"Nouns: from the story", u"Adpositions: by position", u"Verbs"});
    m_script.AnswerFileDialog(path);
    const std::vector<CString> review = DeclineReview(u"nouns", u"Nouns: from the story");
    m_script.AnswerMessageBox(IDCANCEL);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{
                  review[0], review[1],
                  u"The feature value 'Phrase Initial' was specified for the word 'ndani,' but this value has not "
                  u"been defined for Adpositions.  Do you want to add this value to one of the Adposition features?",
                  u"The import from the Word document named 'colon.docx' was cancelled.  These tables were not "
                  u"imported, or not completely: 'Adpositions: by position', 'Verbs'."}));
    m_doc->LoadTargetLexicon();
    const CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
    ASSERT_GE(EntryAt(1, u"kuta"), 0);
    ASSERT_GE(EntryAt(1, u"kuti"), 0);
    EXPECT_EQ(nouns.Glosses[EntryAt(1, u"kuta")], noun + u" -   animal");
    EXPECT_EQ(nouns.Glosses[EntryAt(1, u"kuti")], noun + u" - ");
    EXPECT_EQ(m_doc->TargetLexicon.Get(5)->Count, adpositionsBefore);
    EXPECT_LT(EntryAt(2, u"enda"), 0);
}

class WordGrammarImportTest : public WordImportTest {
protected:
    // The column and row labels of the project's Word fixtures name these
    // values; the project is given them as target features.
    void GiveFixtureValues()
    {
        for (int category : {1, 2, 3, 4})
            Execute(FormatText(u"INSERT INTO Features_Target (SyntacticCategory, FeatureName, FeatureValues) VALUES "
                               u"(%d, 'Fixture Values', '%s')",
                               category,
                               u"Singular/a|Dual/b|Plural/c|First Person/d|Second Person/e|Third Person/f|Human/g|"
                               u"Animal/h|First Mention/i|Subsequent Mention/j|Abstract/k|Distal/l|Counted/m|"
                               u"Long Object/n|Flat Object/o|Round Object/p|Masculine/q|Feminine/r|Subject/s|Object/t|"
                               u"Inclusive/u|Exclusive/v|Neuter/w|Past/x|Present/y|Future/z|"));
        m_doc->ClearGeneratorCaches();
    }
    void Execute(const CString& sql) { m_doc->CurrentDatabase->Connection().Execute(sql.view()); }
    // The button run on a file with the named tables ticked and the message
    // boxes answered in turn; the messages shown.
    std::vector<CString> Import(CSelectTargetLanguage& view, const CString& file, std::vector<CString> tick,
                                std::vector<int> answers)
    {
        m_script.ClearMessages();
        PickTables(std::move(tick));
        m_script.AnswerFileDialog(file);
        for (int answer : answers)
            m_script.AnswerMessageBox(answer);
        CTestScript::Click(view, IDC_TL_IMPORT_WORD_DOCUMENTS);
        return m_script.MessageTexts();
    }
    static std::vector<SpelloutLayer> Layers(const SpelloutRuleRecord& rule, SpelloutLayerKind kind)
    {
        return StoredRuleLayers(rule, kind);
    }
    // The text of the first phrase structure rule of a phrase category.
    CString PhraseRule(int category)
    {
        CString name, features, rule, input, comment, fonts, nameFonts, topics;
        int status = 0;
        m_doc->LoadPhraseStructureRule(category, m_doc->GetRuleGroupName(8, category, 1, TRUE), 1, name, features,
                                       rule, input, comment, fonts, status, nameFonts, topics, 1, CString());
        return rule;
    }
    // The last rule of a spellout group, or an empty record.
    SpelloutRuleRecord LastRule(int category, const CString& group, int table = 1)
    {
        SpelloutRuleRecord last, rule;
        for (int n = 1; rule.Load(*m_doc, table, category, group, n) >= 0; ++n)
            last = rule;
        return last;
    }
    // The last rule of the group that an import put its rules in: the
    // last of the `groups` a kind had before, or "Generic" when it had none.
    SpelloutRuleRecord LastImportedRule(int ruleType, int category, int groups, int table = 1)
    {
        const CString group =
            groups ? m_doc->GetRuleGroupName(ruleType, category, groups, TRUE) : CString(u"Generic");
        return LastRule(category, group, table);
    }
};

// Phrase Builder and spellout tables of the project's Word fixtures: each
// category's tables make one new rule, a layer per table, stored so that the
// spellout editor reads them; their names are taken out of what is left.
TEST_F(WordGrammarImportTest, PhraseBuilderAndSpelloutTablesBecomeOneRulePerCategory)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    GiveFixtureValues();
    const int nounGroups = m_doc->GetRuleGroupCount(4, 1, TRUE);
    ASSERT_GT(nounGroups, 0);
    const CString lastGroup = m_doc->GetRuleGroupName(4, 1, nounGroups, TRUE);
    const CString firstGroup = m_doc->GetRuleGroupName(4, 1, 1, TRUE);
    const int pronounGroups = m_doc->GetRuleGroupCount(14, 1, TRUE);

    {
        // One change for each rule made (each under its own title in the
        // progress window), however many rows its tables hold.
        counted_commits::EveryConnection commits;
        EXPECT_EQ(Import(*view, Fixture("spellout-tables.docx"),
                         {u"Spellout Nouns (suffixes): Possessor", u"Spellout Nouns (words): Classifiers",
                          u"Spellout Pronouns: Personal"},
                         {IDOK}),
                  std::vector<CString>{u"All of the selected tables were imported from the Word document named "
                                       u"'spellout-tables.docx.'"});
        EXPECT_EQ(commits.Commits(), 3);
    }
    const SpelloutRuleRecord table = LastRule(1, lastGroup);
    EXPECT_EQ(table.RulesName, u"Noun Table Rule");
    EXPECT_EQ(table.Kind, 3);
    EXPECT_EQ(table.Modification, 4);  // the kind of the last table read: (words)
    EXPECT_EQ(table.BaseForm, u"Current Entry");
    const std::vector<SpelloutLayer> nounLayers = Layers(table, SpelloutLayerKind::Table);
    ASSERT_EQ(nounLayers.size(), 2u);
    EXPECT_EQ(nounLayers[0].Name, u"Possessor");
    EXPECT_EQ(nounLayers[0].RowCount(), 3);
    EXPECT_EQ(nounLayers[0].Cell(0, 0), u"-ku");
    // The labels' column fits its widest label after a row number, and is
    // at least 100 wide.
    for (const SpelloutLayer& layer : nounLayers) {
        int widest = 100;
        for (const CString& label : layer.RowLabels)
            widest = std::max(widest, view->MeasureCellText(u"10. " + label.Left(label.Find(u'@')), FALSE));
        EXPECT_EQ(layer.HeadingWidth, widest);
    }

    // The pronoun table's layer is conditioned on its kind, a value of the
    // noun feature "Surface Realization".
    const SpelloutRuleRecord pronouns = LastImportedRule(14, 1, pronounGroups, 2);
    EXPECT_EQ(pronouns.RulesName, u"Pronoun Table Rule");
    EXPECT_EQ(pronouns.Modification, 3);
    const std::vector<SpelloutLayer> pronounLayers = Layers(pronouns, SpelloutLayerKind::Table);
    ASSERT_EQ(pronounLayers.size(), 1u);
    EXPECT_EQ(pronounLayers[0].Name, u"Personal Pronouns");
    const CString code = view->AddFeatureValueWithUniqueCharacter(1, u"Surface Realization", u"Personal Pronoun", FALSE);
    ASSERT_EQ(code.GetLength(), 1);
    EXPECT_EQ(pronounLayers[0].General, u",,,,,," + code + u",,,,,,,,,,,,,,^^");

    const CString ruleBefore = PhraseRule(101);
    const std::vector<CString> messages =
        Import(*view, Fixture("phrase-builder.docx"), {u"Phrase Builder Nouns: Participant Tracking"}, {IDYES, IDOK});
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], u"Do you want to add a new form named 'Plural Stem' to the lexicon for Nouns?");
    // The layer's modifier columns join the noun phrase rule, once.
    const CString ruleAfter = PhraseRule(101);
    EXPECT_NE(ruleAfter, ruleBefore);
    EXPECT_NE(ruleAfter.Find(u"^&Pre-Nominal"), -1);
    const SpelloutRuleRecord phrases = LastRule(1, firstGroup);
    EXPECT_EQ(phrases.RulesName, u"Build all NPs");
    EXPECT_EQ(phrases.Kind, 4);
    EXPECT_EQ(phrases.Morpheme, u"1");  // the heading is exactly "Set Feature"
    const std::vector<SpelloutLayer> tracking = Layers(phrases, SpelloutLayerKind::PhraseBuilder);
    ASSERT_EQ(tracking.size(), 1u);
    EXPECT_EQ(tracking[0].Name, u"Participant Tracking");
    // The widths follow the texts: the labels' column its widest label (at
    // least 100), each group column its widest cell in the target font (at
    // least 80), the head's column 100.
    const SpelloutLayer& layer = tracking[0];
    int widestLabel = 100;
    for (const CString& label : layer.RowLabels)
        widestLabel = std::max(widestLabel, view->MeasureCellText(label.Left(label.Find(u'@')), FALSE));
    EXPECT_EQ(layer.HeadingWidth, widestLabel);
    ASSERT_EQ(layer.ColumnWidths.size(), static_cast<std::size_t>(layer.ColumnCount()));
    EXPECT_EQ(layer.ColumnWidths[0], 170);
    int notByCells = 0, widerThanLeast = 0;
    for (int column = 1; column < layer.ColumnCount(); ++column) {
        int widest = 80;
        for (int row = 0; row < layer.RowCount(); ++row)
            if (!layer.Cell(row, column).IsEmpty())
                widest = std::max(widest, view->MeasureCellText(layer.Cell(row, column), TRUE));
        const int width = layer.ColumnWidths[static_cast<std::size_t>(column)];
        if (width != widest) {
            ++notByCells;
            EXPECT_EQ(width, 100) << column;  // the head's
        }
        widerThanLeast += widest > 80 ? 1 : 0;
    }
    EXPECT_EQ(notByCells, 1);
    EXPECT_GT(widerThanLeast + (widestLabel > 100 ? 1 : 0), 0) << "the fixture's texts measure nothing";
    bool formAdded = false;
    for (int n = 1; n <= m_doc->GetLexicalFormCount(1, CString()); ++n)
        formAdded = formAdded || m_doc->GetLexicalFormName(1, n, CString()) == u"Plural Stem";
    EXPECT_TRUE(formAdded);

    // Imported again: another rule, but the phrase rule stays as it is.
    EXPECT_EQ(Import(*view, Fixture("phrase-builder.docx"), {u"Phrase Builder Nouns: Participant Tracking"}, {IDOK})
                  .size(),
              1u);
    EXPECT_EQ(PhraseRule(101), ruleAfter);
    EXPECT_NE(LastRule(1, firstGroup).Position, phrases.Position);

    // A refused table adds no layer and is named at the end, though not as
    // unmatched;
    // the character after the colon is part of the layer's name; a
    // misspelt category is no Phrase Builder table and is named.
    EXPECT_EQ(Import(*view, Fixture("phrase-builder-errors.docx"),
                     {u"Phrase Builder Nouns: Missing Parenthesis", u"Phrase Builder Nouns:Tracking",
                      u"Phrase Builder Nounz: Misspelt Category"},
                     {IDOK, IDOK, IDOK}),
              (std::vector<CString>{
                  u"There isn't a '(' in row number 1 of the table named 'Phrase Builder Nouns: Missing "
                  u"Parenthesis'.  Therefore this table won't be imported now.  Please correct this situation and "
                  u"import these tables again.",
                  u"The table named 'Phrase Builder Nounz: Misspelt Category' could not be imported because its name "
                  u"doesn't match any of the allowed table names.",
                  u"The other selected tables were imported from the Word document named "
                  u"'phrase-builder-errors.docx.'  These tables were not imported, or not completely: 'Phrase "
                  u"Builder Nouns: Missing Parenthesis', 'Phrase Builder Nounz: Misspelt Category'."}));
    const std::vector<SpelloutLayer> tracked = Layers(LastRule(1, firstGroup), SpelloutLayerKind::PhraseBuilder);
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].Name, u"Tracking");
}

// The rules read from Word open in their editor from the grammar tree with
// what was stored (the base form "Current Entry" is the list's "Current
// entry"), and OK on a rule left as it was shown asks for no tag, writes
// nothing and lists nothing as edited: every field of every row stays.
TEST_F(WordGrammarImportTest, ImportedRulesConfirmedUnchangedKeepTheirRowsAndAreNotListedAsEdited)
{
    RegisterDevelopmentResources();
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    GiveFixtureValues();
    const int nounGroups = m_doc->GetRuleGroupCount(4, 1, TRUE);
    ASSERT_GT(nounGroups, 0);
    const CString lastGroup = m_doc->GetRuleGroupName(4, 1, nounGroups, TRUE);
    const CString firstGroup = m_doc->GetRuleGroupName(4, 1, 1, TRUE);
    const int pronounGroups = m_doc->GetRuleGroupCount(14, 1, TRUE);
    const CString pronounGroup =
        pronounGroups ? m_doc->GetRuleGroupName(14, 1, pronounGroups, TRUE) : CString(u"Generic");
    Execute(u"INSERT INTO Features_Target (SyntacticCategory, FeatureName, FeatureValues) VALUES (1, 'Animacy', "
            u"'Inanimate/i|')");
    m_doc->ClearGeneratorCaches();
    const auto lastRuleOf = [&](int ruleType, const CString& group) {
        return m_doc->CountRulesInGroup(ruleType, 1, group, TRUE, CString());
    };
    EXPECT_EQ(Import(*view, Fixture("spellout-tables.docx"), {u"Spellout Nouns (prefixes): Noun Class"}, {IDOK}),
              std::vector<CString>{u"All of the selected tables were imported from the Word document named "
                                   u"'spellout-tables.docx.'"});
    const int tableRule = lastRuleOf(4, lastGroup);
    const CString pronounTables =
        Docx("pronouns.docx", {{{u"Spellout Pronouns: Personal", u"Singular", u"Plural"},
                                {u"First Person", u"mi", u"tu"}, {u"Third Person", u"ya", u"wa"}}});
    EXPECT_EQ(Import(*view, pronounTables, {u"Spellout Pronouns: Personal"}, {IDOK}).size(), 1u);
    const int pronounRule = lastRuleOf(14, pronounGroup);
    EXPECT_EQ(Import(*view, Fixture("phrase-builder.docx"), {u"Phrase Builder Nouns: Participant Tracking"},
                     {IDYES, IDOK})
                  .size(),
              2u);
    const int phraseRule = lastRuleOf(4, firstGroup);
    const CString marker = Docx("comparative.docx", {{{u"Adjectival Comparative Marker"}, {u"", u"", u"than"}}});
    EXPECT_EQ(Import(*view, marker, {u"Adjectival Comparative Marker"}, {IDOK}).size(), 1u);
    const int markerRule = lastRuleOf(4, firstGroup);
    const SpelloutRuleRecord table = LastRule(1, lastGroup);
    ASSERT_EQ(table.RulesName, u"Noun Table Rule");
    EXPECT_EQ(table.BaseForm, u"Current Entry");
    ASSERT_EQ(LastRule(1, pronounGroup, 2).RulesName, u"Pronoun Table Rule");
    ASSERT_EQ(markerRule, phraseRule + 1);

    m_doc->SelectSourceText(4);
    m_doc->SetDevelopmentReference(8, 1, 1, 4);
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
    QApplication::processEvents();
    auto* development = dynamic_cast<CSystemDevelopmentView*>(m_frame->GetActiveView());
    ASSERT_NE(development, nullptr);
    development->BuildGrammarTree();
    CTreeCtrl& tree = development->m_grammarTree;
    HTREEITEM synthesis = tree.GetNextSiblingItem(tree.GetRootItem());
    HTREEITEM pronouns = Child(tree, synthesis, u"Pronoun and Switch Reference Rules");
    ExpandItem(*development, pronouns);

    const std::string database = (m_folder.Path() + u"/English.mdb").ToUtf8();
    const auto stored = [&] {
        CDaoDatabase::ReleaseAllConnections();
        std::string rows;
        for (const char* t : {"Rules_Spellout", "Rules_PronounSpellout", "Rules_RecentlyEdited"})
            rows += std::string(t) + ":\n" + killed_child::TableRows(database, t);
        return rows;
    };
    const std::string before = stored();
    m_script.ClearMessages();
    // The editor's own question about grammar topics: none now.
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { CTestScript::Click(p, IDCANCEL); });
    // The marker's rule has no features of its own: it applies to every noun.
    const CString everyNoun = u"You haven't specified any features for this rule.  Do you want this rule to apply to "
                              u"every Noun that satisfies the structures?";
    m_script.AnswerMessageBox(everyNoun, IDYES);
    const struct {
        const char* name;
        HTREEITEM family;
        CString group;
        int rule;
        bool baseFormShown;
    } cases[] = {
        {"table", Child(tree, synthesis, u"Spellout Rules"), lastGroup, tableRule, true},
        {"pronoun table", Child(tree, pronouns, u"Spellout Rules"), pronounGroup, pronounRule, true},
        {"phrase builder", Child(tree, synthesis, u"Spellout Rules"), firstGroup, phraseRule, false},
        {"comparative marker", Child(tree, synthesis, u"Spellout Rules"), firstGroup, markerRule, true},
    };
    const auto open = [&](const auto& c) -> CSpelloutRuleDlg* {
        ExpandItem(*development, c.family);
        HTREEITEM nouns = Child(tree, c.family, u"Nouns");
        ExpandItem(*development, nouns);
        HTREEITEM group = Child(tree, nouns, c.group);
        ExpandItem(*development, group);
        HTREEITEM rule = tree.GetChildItem(group);
        while (rule && tree.GetItemText(rule).Find(Decimal(c.rule) + u". ") != 0)
            rule = tree.GetNextSiblingItem(rule);
        DoubleClickItem(tree, rule);
        QApplication::processEvents();
        std::unique_ptr<COpenedWindow>& slot = development->ToolWindow(OpenerWindow::SpelloutRule);
        auto* editor = slot && slot->HasWindow() ? dynamic_cast<CSpelloutRuleDlg*>(slot->Window()) : nullptr;
        if (editor) {
            editor->UpdateWindow();
            AfxPumpMessages();
        }
        return editor;
    };
    const auto closed = [&] {
        std::unique_ptr<COpenedWindow>& slot = development->ToolWindow(OpenerWindow::SpelloutRule);
        return !(slot && slot->HasWindow());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSpelloutRuleDlg* editor = open(c);
        ASSERT_NE(editor, nullptr);
        if (c.baseFormShown) {
            CString baseForm;
            editor->GetDlgItem(IDC_SR_BASE_FORM)->GetWindowText(baseForm);
            EXPECT_EQ(baseForm, u"Current entry");
        }
        CTestScript::Click(*editor, IDOK);
        QApplication::processEvents();
        ASSERT_TRUE(closed()) << "OK closed the editor";
    }
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{everyNoun});
    EXPECT_EQ(stored(), before);

    // A comment typed into the table rule is a change: stored, and listed.
    CSpelloutRuleDlg* editor = open(cases[0]);
    ASSERT_NE(editor, nullptr);
    CTestScript::Focus(*editor, IDC_RULE_COMMENT);
    TypingInBoxes::Type(*editor, "new");
    CTestScript::Click(*editor, IDOK);
    QApplication::processEvents();
    ASSERT_TRUE(closed());
    const SpelloutRuleRecord commented = LastRule(1, lastGroup);
    EXPECT_NE(commented.Comment.Find(u"new"), -1) << commented.Comment.ToUtf8();
    EXPECT_EQ(commented.RulesParsing, table.RulesParsing);
    EXPECT_EQ(ProjectColumn(*m_doc, m_doc->CurrentLanguage, u"Rules_RecentlyEdited", u"RuleNumber"),
              std::vector<CString>{Decimal(tableRule)});
}

// A noun layer of the demo passage read from Word: its empty lexical forms
// keep the stem (the heading row's too), its remarks in braces are no words,
// its row label stops at the ellipsis and its description loses the final
// full stop; the new modifier column becomes an item of its own in the noun
// phrase rule, so the verse comes out as before.
TEST_F(WordGrammarImportTest, AnImportedPhraseBuilderLayerKeepsTheDemoVerseWhole)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Generate(1), u"A famine happened in the land.");
    EXPECT_EQ(Generate(4), u"The sons married Moabite women.");
    const CString group = m_doc->GetRuleGroupName(4, 1, 1, TRUE);
    EXPECT_EQ(Import(*view, Fixture("phrase-builder-demo.docx"), {u"Phrase Builder Nouns: Mentions"}, {IDOK}),
              std::vector<CString>{u"All of the selected tables were imported from the Word document named "
                                   u"'phrase-builder-demo.docx.'"});
    const SpelloutRuleRecord rule = LastRule(1, group);
    EXPECT_EQ(rule.RulesName, u"Build all NPs");
    EXPECT_EQ(rule.Morpheme, u"0");
    const std::vector<SpelloutLayer> layers = Layers(rule, SpelloutLayerKind::PhraseBuilder);
    ASSERT_EQ(layers.size(), 1u);
    const SpelloutLayer& layer = layers[0];
    EXPECT_EQ(layer.ColumnLabels, (std::vector<CString>{u"Lexical Form@", u"Pre-Nominal@", u"Noun@"}));
    ASSERT_EQ(layer.RowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(layer.Cell(row, 1), u"") << row;
    EXPECT_EQ(layer.Cell(0, 0), u"Stem");
    EXPECT_EQ(layer.Cell(1, 0), u"Stem");  // the heading row's
    EXPECT_EQ(layer.Cell(2, 0), u"Plural");
    EXPECT_EQ(layer.RowLabels[0].Left(10), u"Singular @");
    EXPECT_EQ(layer.RowLabels[0].Right(32), u"@!@a famine   famine @!@10,20-*-");
    EXPECT_EQ(layer.RowLabels[1].Left(15), u"--Dual Nouns--@");

    EXPECT_EQ(PhraseRule(101), u"&Pre-Nominal||  ^5|^8|^3|^1|^");
    EXPECT_EQ(Generate(1), u"A famine happened in the land.");
    EXPECT_EQ(Generate(4), u"The sons married Moabite women.");

    // Read again, the rule keeps its one item for the column.
    Import(*view, Fixture("phrase-builder-demo.docx"), {u"Phrase Builder Nouns: Mentions"}, {IDOK});
    EXPECT_EQ(PhraseRule(101), u"&Pre-Nominal||  ^5|^8|^3|^1|^");
}

// The modifier columns of the layers join the phrase rule where its markers
// keep the modifiers before and after the head, a later column before an
// earlier one; without a marker a column stands in front of the rule as an
// item of its own. A column the rule has already is not added again.
TEST_F(WordGrammarImportTest, PhraseBuilderColumnsJoinThePhraseRuleAtItsMarkers)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    SpelloutLayer layer;
    layer.Name = u"Columns";
    layer.HeadingWidth = 100;
    layer.ColumnLabels = {u"Lexical Form@", u"Pre-Nominal 2@", u"Pre-Nominal 1@", u"Noun@", u"Post-Nominal 1@",
                          u"Post-Nominal 2@"};
    layer.ColumnWidths = {170, 80, 80, 100, 80, 80};
    layer.RowLabels = {u"Singular@@!@"};
    layer.Cells = {u"Stem", u"", u"", u"", u"", u""};
    const CString layers = layer.Write(SpelloutLayerKind::PhraseBuilder) + u"~!!~";
    struct Case {
        CString rule, result;
    };
    const Case cases[] = {
        {u"*0Pre-Head Modifiers^5|^*0Head^1|^*0Post-Head Modifiers^",
         u"*0Pre-Head Modifiers^&Pre-Nominal 1||  ^&Pre-Nominal 2||  ^5|^*0Head^1|^*0Post-Head Modifiers^&Post-Nominal "
         u"2||  ^&Post-Nominal 1||  ^"},
        {u"*0Pre-Head Modifiers^5|^1|^",
         u"&Post-Nominal 2||  ^&Post-Nominal 1||  ^*0Pre-Head Modifiers^&Pre-Nominal 1||  ^&Pre-Nominal 2||  ^5|^1|^"},
        {u"5|^8|^3|^1|^", u"&Post-Nominal 2||  ^&Post-Nominal 1||  ^&Pre-Nominal 1||  ^&Pre-Nominal 2||  ^5|^8|^3|^1|^"},
    };
    // What the rule collected where it applied: a rule that changed loses
    // it, one that gained nothing keeps it.
    const CString group = m_doc->GetRuleGroupName(8, 101, 1, TRUE);
    const auto collect = [&] {
        m_doc->SetPhraseStructureCooccurrences(101, group, 1, u"Ruth 1:1^");
        Execute(u"UPDATE Rules_PhraseStructure SET [References] = '8,1,1' WHERE SyntacticCategory = 101");
    };
    const auto collected = [&] {
        const std::vector<CString> rules = ProjectColumn(*m_doc, m_doc->CurrentLanguage, u"Rules_PhraseStructure",
                                                         u"Rule");
        const std::vector<CString> references = ProjectColumn(*m_doc, m_doc->CurrentLanguage,
                                                              u"Rules_PhraseStructure", u"References");
        const CString rule = PhraseRule(101);
        CString shown = m_doc->GetPhraseStructureCooccurrences(101, group, 1) + u"|";
        for (std::size_t i = 0; i < rules.size(); ++i)
            if (rules[i] == rule)
                shown += references[i];
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule.ToUtf8());
        ASSERT_TRUE(m_doc->SetPhraseStructureRuleText(101, group, 1, c.rule));
        collect();
        view->AddPhraseBuilderSlotsToPhraseStructure(1, layers);
        EXPECT_EQ(PhraseRule(101), c.result);
        EXPECT_EQ(collected(), u"|");
        collect();
        view->AddPhraseBuilderSlotsToPhraseStructure(1, layers);
        EXPECT_EQ(PhraseRule(101), c.result);
        EXPECT_EQ(collected(), u"Ruth 1:1^|8,1,1");
    }
    // Only the four phrase categories have columns to add.
    const CString clause = PhraseRule(105);
    view->AddPhraseBuilderSlotsToPhraseStructure(5, layers);
    EXPECT_EQ(PhraseRule(105), clause);
}

// The columns of a layer follow its phrases: none around the head when every
// row is a heading; an affix on the head takes a column of its own, and the
// cells are written in lower case. A table without a Phrase Builder name is
// refused.
TEST_F(WordGrammarImportTest, APhraseBuilderLayersColumnsFollowItsPhrases)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const auto table = [](std::vector<std::vector<std::u16string>> rows) {
        ZarnFileProcessing::DocxTable made;
        for (const auto& row : rows) {
            made.emplace_back();
            for (const std::u16string& text : row)
                made.back().push_back(ZarnFileProcessing::DocxCell{text, {}});
        }
        return made;
    };
    const auto read = [&](const ZarnFileProcessing::DocxTable& t) {
        SpelloutLayer layer;
        EXPECT_TRUE(layer.Read(SpelloutLayerKind::PhraseBuilder, view->ReadPhraseBuilderLayer(t)));
        return layer;
    };
    const SpelloutLayer headings = read(table({{u"Phrase Builder Nouns: Headings", u"", u"", u""},
                                               {u"--Singular Nouns--", u"", u"Singular", u""},
                                               {u"--Plural Nouns--", u"", u"Plural", u"Plural"}}));
    EXPECT_EQ(headings.ColumnLabels, (std::vector<CString>{u"Lexical Form@", u"Noun@"}));
    EXPECT_EQ(headings.Cells, (std::vector<CString>{u"Stem", u"", u"Plural", u""}));
    // A heading with a phrase beside it stays a heading; its cells come from the phrase.
    const SpelloutLayer headed = read(table({{u"Phrase Builder Nouns: Headed", u"", u"", u""},
                                             {u"--Plural Nouns--", u"[The] [(dogs)]", u"Plural", u""}}));
    ASSERT_EQ(headed.RowLabels.size(), 1u);
    EXPECT_EQ(headed.RowLabels[0].Left(17), u"--Plural Nouns--@");
    EXPECT_EQ(headed.RowLabels[0].Find(u"-*-"), -1) << headed.RowLabels[0].ToUtf8();
    EXPECT_EQ(headed.Cells, (std::vector<CString>{u"Stem", u"the", u""}));
    const SpelloutLayer affixes = read(table({{u"Phrase Builder Nouns: Affixes", u"", u"", u""},
                                              {u"unhappiness", u"[The] [un(happy)ness] [indeed]", u"Singular", u""}}));
    EXPECT_EQ(affixes.ColumnLabels, (std::vector<CString>{u"Lexical Form@", u"Pre-Nominal 2@", u"Pre-Nominal 1@",
                                                          u"Noun@", u"Post-Nominal 1@", u"Post-Nominal 2@"}));
    EXPECT_EQ(affixes.Cells, (std::vector<CString>{u"Stem", u"the", u"un-", u"", u"-ness", u"indeed"}));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});

    // A name without a colon, or one whose category is none of the four,
    // refuses the table.
    const CString example = u"Please enter a name for this layer into the upper left cell after a colon (e.g., "
                            u"'Phrase Builder Nouns: Participant Tracking').";
    const struct {
        std::u16string name;
        CString message;
    } refused[] = {
        {u"Phrase Builder Nouns", u"In the table named 'Phrase Builder Nouns,' there isn't a valid layer name in the "
                                  u"upper left corner cell.  " + example},
        {u"Phrase Builder Pronouns: Personal",
         u"In the table named 'Phrase Builder Pronouns: Personal,' there isn't a valid syntactic category in the upper "
         u"left corner cell.  Please enter a syntactic category for this layer into the upper left cell before a "
         u"colon (e.g., 'Phrase Builder Nouns: Participant Tracking')."},
    };
    for (const auto& r : refused) {
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        EXPECT_EQ(view->ReadPhraseBuilderLayer(table({{r.name, u"", u"", u""}, {u"x", u"[(a)]", u"Singular", u""}})),
                  CString());
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{r.message});
    }
}

// Only a category with a readable table gets a rule, and a category that
// had no spellout group gets "Generic" with it; the others get no group. A
// heading longer than "Set Feature" sets no feature. A category without a
// phrase rule keeps its new rule all the same.
TEST_F(WordGrammarImportTest, OnlyReadTablesMakeARuleAndItsGroup)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    GiveFixtureValues();
    Execute(u"INSERT INTO Features_Target (SyntacticCategory, FeatureName, FeatureValues) VALUES (2, 'Aspect', "
            u"'Imperfective/A|Perfective/B|Iterative/C|Hortative/D|')");
    m_doc->ClearGeneratorCaches();
    std::vector<int> groups;
    for (int category = 1; category <= 4; ++category)
        groups.push_back(m_doc->GetRuleGroupCount(4, category, TRUE));
    ASSERT_EQ(groups[2], 0);
    ASSERT_EQ(groups[3], 0);
    ASSERT_TRUE(m_doc->GetRuleGroupName(8, 102, 1, TRUE).IsEmpty());
    EXPECT_EQ(Import(*view, Fixture("phrase-builder.docx"), {u"Phrase Builder Verbs: Aspect"}, {IDOK}),
              std::vector<CString>{u"All of the selected tables were imported from the Word document named "
                                   u"'phrase-builder.docx.'"});
    for (int category = 1; category <= 4; ++category) {
        SCOPED_TRACE(category);
        const int before = groups[static_cast<std::size_t>(category - 1)];
        ASSERT_EQ(m_doc->GetRuleGroupCount(4, category, TRUE), category == 2 && !before ? 1 : before);
        if (category != 2)
            continue;
        const CString group = m_doc->GetRuleGroupName(4, category, 1, TRUE);
        if (!before) {
            EXPECT_EQ(group, u"Generic");
        }
        const SpelloutRuleRecord last = LastRule(category, group);
        EXPECT_EQ(last.RulesName, u"Build all VPs");
        EXPECT_EQ(last.Morpheme, u"0");
        ASSERT_EQ(Layers(last, SpelloutLayerKind::PhraseBuilder).size(), 1u);
    }
}

// An import that imports no table writes nothing: a project without
// spellout groups and without the tables' feature values gets no empty
// "Generic" groups, as its database holds it afterwards.
TEST_F(WordGrammarImportTest, AnImportOfNoTableAddsNoRuleGroup)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    Execute(u"DELETE FROM Rules_Groups WHERE RuleType = 4");
    m_doc->ClearGeneratorCaches();
    const auto groupRows = [&] {
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/" + m_doc->CurrentLanguage + u".mdb");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, u"SELECT GroupName FROM Rules_Groups WHERE RuleType = 4");
        std::vector<CString> names;
        for (; !rs.IsEOF(); rs.MoveNext())
            names.push_back(rs.GetFieldValue(0).ToString());
        return names;
    };
    ASSERT_TRUE(groupRows().empty());
    const std::vector<CString> messages =
        Import(*view, Fixture("phrase-builder.docx"),
               {u"Phrase Builder Nouns: Participant Tracking", u"Phrase Builder Verbs: Aspect"}, {IDOK, IDOK, IDOK});
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().Find(u"No tables were imported from the Word document named 'phrase-builder.docx.'"),
              0)
        << ::testing::PrintToString(messages);
    EXPECT_TRUE(groupRows().empty()) << ::testing::PrintToString(groupRows());
    for (int category = 1; category <= 4; ++category)
        EXPECT_EQ(m_doc->GetRuleGroupCount(4, category, TRUE), 0) << category;
}

// A comparative marker whose rule the project refuses to store is undone
// (no slot for it either) and named as not imported, after the store's own
// message.
TEST_F(WordGrammarImportTest, AComparativeMarkerThatCannotBeStoredIsNamedAsNotImported)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const CString path = Docx("comparative.docx", {{{u"Adjectival Comparative Marker"}, {u"", u"", u"than"}}});
    const CString nounPhrase = PhraseRule(101);
    const int rules = static_cast<int>(
        ProjectColumn(*m_doc, m_doc->CurrentLanguage, u"Rules_Spellout", u"RulesName").size());
    Execute(u"CREATE TRIGGER RefuseSpellout BEFORE INSERT ON Rules_Spellout BEGIN SELECT RAISE(ABORT, 'refused "
            u"here'); END");
    const std::vector<CString> messages = Import(*view, path, {u"Adjectival Comparative Marker"}, {IDOK, IDOK});
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].Find(u"refused here"), -1) << messages[0].ToUtf8();
    EXPECT_EQ(messages[1], u"No tables were imported from the Word document named 'comparative.docx.'  These "
                           u"tables could not be imported: 'Adjectival Comparative Marker'.");
    EXPECT_EQ(PhraseRule(101), nounPhrase);
    EXPECT_EQ(static_cast<int>(
                  ProjectColumn(*m_doc, m_doc->CurrentLanguage, u"Rules_Spellout", u"RulesName").size()),
              rules);
}

// A Phrase Builder rule whose columns cannot be written into the phrase rule
// is kept, and its table named as not completely imported.
TEST_F(WordGrammarImportTest, APhraseBuilderTableWhosePhraseRuleCannotBeWrittenIsNamed)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    GiveFixtureValues();
    const CString group = m_doc->GetRuleGroupName(4, 1, 1, TRUE);
    const CString nounPhrase = PhraseRule(101);
    Execute(u"CREATE TRIGGER RefusePhraseRules BEFORE UPDATE ON Rules_PhraseStructure BEGIN SELECT RAISE(ABORT, "
            u"'refused here'); END");
    const std::vector<CString> messages = Import(*view, Fixture("phrase-builder.docx"),
                                                 {u"Phrase Builder Nouns: Participant Tracking"}, {IDYES, IDOK, IDOK});
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[1].Find(u"refused here"), -1) << messages[1].ToUtf8();
    EXPECT_EQ(messages[2], u"The other selected tables were imported from the Word document named "
                           u"'phrase-builder.docx.'  These tables were not imported, or not completely: 'Phrase "
                           u"Builder Nouns: Participant Tracking'.");
    EXPECT_EQ(LastRule(1, group).RulesName, u"Build all NPs");
    EXPECT_EQ(PhraseRule(101), nounPhrase);
}

// A phrase with a bracket missing or one too many refuses its table, naming
// the row (the header row is row 0) and the table.
TEST_F(WordGrammarImportTest, APhraseBuilderPhraseWithBrokenBracketsRefusesItsTable)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    GiveFixtureValues();
    const CString rest = u"'.  Therefore this table won't be imported now.  Please correct this situation and import "
                         u"these tables again.";
    struct Case {
        const char* file;
        CString table, message;
    };
    const Case cases[] = {
        {"phrase-builder-demo.docx", u"Phrase Builder Nouns: Missing Bracket",
         u"There isn't a '[' in row number 1 of the table named 'Phrase Builder Nouns: Missing Bracket" + rest},
        {"phrase-builder-errors.docx", u"Phrase Builder Nouns: Missing Parenthesis",
         u"There isn't a '(' in row number 1 of the table named 'Phrase Builder Nouns: Missing Parenthesis" + rest},
        {"phrase-builder-errors.docx", u"Phrase Builder Nouns: Missing Closing Parenthesis",
         u"There isn't a ')' in row number 1 of the table named 'Phrase Builder Nouns: Missing Closing Parenthesis" +
             rest},
        {"phrase-builder-errors.docx", u"Phrase Builder Nouns: Extra Bracket",
         u"There is an extra '[' in row number 1 of the table named 'Phrase Builder Nouns: Extra Bracket'. Therefore "
         u"this table won't be imported now.   Please correct this situation and import these tables again."},
        {"phrase-builder-demo.docx", u"Phrase Builder Nouns: Extra Closing Bracket",
         u"There is an extra ']' in row number 1 of the table named 'Phrase Builder Nouns: Extra Closing Bracket" +
             rest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.ToUtf8());
        const std::vector<CString> messages = Import(*view, Fixture(c.file), {c.table}, {IDOK, IDOK});
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0], c.message);
        EXPECT_NE(messages[1].Find(u"'" + c.table + u"'"), -1) << messages[1].ToUtf8();
    }
}

// The hidden LinguaLinks button, shown here: the file's entry types and parts
// of speech are offered, every sense of a chosen entry goes into each category
// its part of speech is ticked for, under a fresh EntryID, and an entry whose
// sense never ends is named.
TEST_F(WordImportTest, ALinguaLinksLexiconAddsTheTickedSensesUnderFreshEntryIds)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    CWnd* button = view->GetDlgItem(IDC_TL_IMPORT_LINGUALINKS);
    ASSERT_FALSE(button->IsWindowVisible());
    button->ShowWindow(SW_SHOW);
    const CString rsf = CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/rsf/lexicon.rsf");
    CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
    CTargetLexicon::Category& verbs = *m_doc->TargetLexicon.Get(2);
    const int nounsBefore = nouns.Count, verbsBefore = verbs.Count;
    std::vector<CString> oldIds;
    for (int i = 0; i < nouns.Count; ++i)
        oldIds.push_back(nouns.EntryID[i]);

    // The unreadable file first: nothing changes, and it says so.
    m_script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(view->ImportLinguaLinksLexicon(m_folder.Path() + u"/missing.rsf", u"", u"noun^", u"", u"", u"", u"",
                                                u"", u"", u""));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Couldn't open the file \"" + m_folder.Path() +
                                                            u"/missing.rsf\".  Nothing was imported."});
    m_script.ClearMessages();

    // Select Entries shows the entry types, then the parts of speech of every
    // category; Cancel at the parts of speech goes back to the entry types,
    // which keep what was chosen.
    const auto listed = [](CDialog& d, int id) {
        auto* box = static_cast<CListBox*>(d.GetDlgItem(id));
        std::vector<CString> texts;
        for (int i = 0; i < box->GetCount(); ++i) {
            CString text;
            box->GetText(i, text);
            texts.push_back(text);
        }
        return texts;
    };
    const auto choose = [](CDialog& d, const CString& item) {
        auto* box = static_cast<CListBox*>(d.GetDlgItem(IDC_AVAILABLE_ENTRIES));
        const int index = box->FindStringExact(-1, item);
        ASSERT_GE(index, 0) << item.ToUtf8();
        box->SetSel(index, TRUE);
        CTestScript::Click(d, IDC_ADD_ENTRIES);
    };
    std::vector<CString> prompts;
    std::vector<std::vector<CString>> available, chosen;
    int showing = 0;
    m_script.OnDialog<CSelectEntriesDlg>([&](CSelectEntriesDlg& d) {
        CString prompt;
        d.GetDlgItemText(IDC_ENTRIES_PROMPT, prompt);
        prompts.push_back(prompt);
        available.push_back(listed(d, IDC_AVAILABLE_ENTRIES));
        chosen.push_back(listed(d, IDC_CHOSEN_ENTRIES));
        switch (showing++) {
        case 0:
            choose(d, u"stem");
            CTestScript::Click(d, IDOK);
            break;
        case 1:
            CTestScript::Click(d, IDCANCEL);
            break;
        case 2:
            choose(d, u"root");
            CTestScript::Click(d, IDOK);
            break;
        default:
            choose(d, u"noun");
            CTestScript::Select(d, IDC_ENTRIES_CATEGORY, 1);
            choose(d, u"verb");
            CTestScript::Click(d, IDOK);
            break;
        }
    });
    m_script.AnswerFileDialog(rsf);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_LINGUALINKS);
    ASSERT_EQ(showing, 4);
    const CString typesPrompt = u"Please select the Entry Types that you want to include in the import process.  In "
                                u"general you should include roots and stems, but not affixes, phrases, idioms, etc.";
    const CString partsPrompt =
        u"Please select the Parts of Speech that you want to import for each of the syntactic categories.";
    EXPECT_EQ(prompts, (std::vector<CString>{typesPrompt, partsPrompt, typesPrompt, partsPrompt}));
    EXPECT_EQ(available[0], (std::vector<CString>{u"root", u"stem"}));
    EXPECT_EQ(available[1], (std::vector<CString>{u"noun", u"verb"}));
    EXPECT_EQ(available[2], (std::vector<CString>{u"root"}));
    EXPECT_EQ(chosen[2], (std::vector<CString>{u"stem"}));
    EXPECT_TRUE(chosen[3].empty());
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{u"These entries have a sense without its end marker (\\-sense), so only their "
                                    u"senses before it were imported: 'lari'.",
                                    u"Your lexicon has been imported."}));

    m_doc->LoadTargetLexicon();
    // A part of speech goes to one category: the noun senses are nouns only.
    ASSERT_EQ(nouns.Count, nounsBefore + 2);
    ASSERT_EQ(verbs.Count, verbsBefore + 1);
    const int dont = EntryAt(1, u"don`t");
    ASSERT_GE(dont, 0);
    EXPECT_EQ(nouns.Glosses[dont], u"  refusal");
    EXPECT_LT(EntryAt(2, u"don`t"), 0);
    EXPECT_GE(EntryAt(2, u"kamu"), 0);
    // No EntryID is given twice.
    std::vector<CString> ids;
    for (int i = 0; i < nouns.Count; ++i)
        ids.push_back(nouns.EntryID[i]);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(std::find(oldIds.begin(), oldIds.end(), nouns.EntryID[dont]), oldIds.end());
}

// Base forms the Roots field cannot keep as stems (a "|", more characters
// than it holds) are not imported and are named once, before the closing
// message; the entry after them is imported.
TEST_F(WordImportTest, LinguaLinksBaseFormsThatCannotBeStemsAreNamedAndNotImported)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
    const int nounsBefore = nouns.Count;
    const std::string longBase(300, 'x');
    std::string text = "\\_sh v3.0 LinguaLinks export\r\n";
    for (const std::string& base : {std::string("a|b"), longBase, std::string("lari")})
        text += "\\major\r\n\\base " + base + "\r\n\\sense \r\n\\pos noun\r\n\\gloss one\r\n\\-sense \r\n"
                "\\-major\r\n";
    const CString path = m_folder.Path() + u"/bases.rsf";
    std::ofstream(path.ToUtf8(), std::ios::binary) << text;
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    EXPECT_TRUE(view->ImportLinguaLinksLexicon(path, u"", u"noun^", u"", u"", u"", u"", u"", u"", u""));
    const int room = static_cast<int>(m_doc->ProjectTextFieldSize(CQM1Doc::GetTargetTableName(1), u"Roots")) -
                     m_doc->GetLexicalFormCount(1, CString()) - 1;
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{u"These entries were not imported, because their base forms cannot be stored "
                                    u"as stems:\r\n'a|b': A stem may not contain \"|\".\r\n'" +
                                        CString(std::u16string(40, u'x')) + u"...': A stem may hold at most " +
                                        CString::FromUtf8(std::to_string(room)) + u" characters.",
                                    u"Your lexicon has been imported."}));
    m_doc->LoadTargetLexicon();
    ASSERT_EQ(nouns.Count, nounsBefore + 1);
    EXPECT_GE(EntryAt(1, u"lari"), 0);
    EXPECT_EQ(EntryAt(1, u"a"), -1);
}

// A "\\major" line closes the entry still open: an entry whose "\\-major"
// is missing is imported, and so is the one after it.
TEST_F(WordImportTest, AnEntryWithoutItsEndMarkerIsClosedByTheNextMajorLine)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const std::string entry = "\\major\r\n\\entryTyp stem\r\n\\base %\r\n\\sense \r\n\\pos noun\r\n"
                              "\\gloss one\r\n\\-sense \r\n";
    std::string text = "\\_sh v3.0 LinguaLinks export\r\n";
    for (const char* base : {"kunda", "marabi"}) {
        std::string e = entry;
        e.replace(e.find('%'), 1, base);
        text += e + (std::string(base) == "kunda" ? "" : "\\-major\r\n");
    }
    const CString path = m_folder.Path() + u"/unclosed.rsf";
    std::ofstream(path.ToUtf8(), std::ios::binary) << text;
    m_script.AnswerMessageBox(IDOK);
    EXPECT_TRUE(view->ImportLinguaLinksLexicon(path, u"stem^", u"noun^", u"", u"", u"", u"", u"", u"", u""));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Your lexicon has been imported."});
    const std::string nouns =
        killed_child::Query((m_folder.Path() + u"/English.mdb").ToUtf8(), "SELECT Roots FROM Nouns ORDER BY rowid");
    EXPECT_NE(nouns.find("\nkunda\n"), std::string::npos) << nouns;
    EXPECT_NE(nouns.find("\nmarabi\n"), std::string::npos) << nouns;
}

// A file whose lines end inside an entry was cut short: it is refused
// before anything is offered or stored, whether its last entry lacks only
// its "\\-major" or stops half way through a sense.
TEST_F(WordImportTest, AFileThatEndsInsideAnEntryImportsNothing)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    view->GetDlgItem(IDC_TL_IMPORT_LINGUALINKS)->ShowWindow(SW_SHOW);
    const std::string whole = "\\_sh v3.0 LinguaLinks export\r\n\\major\r\n\\entryTyp stem\r\n\\base kunda\r\n"
                              "\\sense \r\n\\pos noun\r\n\\gloss one\r\n\\-sense \r\n\\-major\r\n";
    const std::string last = "\\major\r\n\\entryTyp stem\r\n\\base marabi\r\n\\sense \r\n\\pos noun\r\n";
    const std::string project = (m_folder.Path() + u"/English.mdb").ToUtf8();
    const std::string nounsBefore = killed_child::Query(project, "SELECT quote(Roots) FROM Nouns ORDER BY rowid");
    const CString path = m_folder.Path() + u"/cut.rsf";
    const CString refusal = u"The file \"" + path +
                            u"\" ends inside an entry (its last \\major has no \\-major), so it may have been cut "
                            u"short.  Nothing was imported.";
    for (const std::string& end : {last + "\\gloss two\r\n\\-sense \r\n", last + "\\glo"}) {
        SCOPED_TRACE(end);
        std::ofstream(path.ToUtf8(), std::ios::binary | std::ios::trunc) << whole + end;
        m_script.AnswerMessageBox(IDOK);
        EXPECT_FALSE(view->ImportLinguaLinksLexicon(path, u"stem^", u"noun^", u"", u"", u"", u"", u"", u"", u""));
        // The command says so before Select Entries is shown.
        m_script.AnswerFileDialog(path);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, IDC_TL_IMPORT_LINGUALINKS);
        EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{refusal, refusal}));
        m_script.ClearMessages();
        EXPECT_EQ(killed_child::Query(project, "SELECT quote(Roots) FROM Nouns ORDER BY rowid"), nounsBefore);
        m_doc->LoadTargetLexicon();
        EXPECT_EQ(EntryAt(1, u"kunda"), -1);
    }
}

// The nouns and verbs of the English project in `folder` as stored, and the
// mapping lists of its nouns' concepts.
std::string StoredNounsAndMappings(const std::string& folder)
{
    return StoredNounAndVerbRows(folder) +
           killed_child::Query(folder + "/English.mdb",
                               "SELECT quote(Mappings) FROM Noun_Mappings_English ORDER BY rowid");
}

// A "Nouns" table of `rows` new words, each mapped from one of the
// project's first noun concepts (sense A), the review questions declined.
CString ScriptNounsImport(WordImportTest& test, CTestScript& script, int rows)
{
    std::vector<Table> tables{{{u"Nouns", u"Gloss", u"", u"Sample", u"Stem", u"Gloss"}}};
    const CQM1Doc& doc = *test.Document();
    const int concepts = std::min(rows, doc.GetSourceConceptCount(1));
    for (int i = 0; i < rows; ++i) {
        CString stem;
        stem.Format(u"zimo%03d", i);
        tables[0].push_back({doc.SourceConceptNames[1][i % concepts] + u"-A", u"", u"", u"", stem, u"a gloss"});
    }
    const CString path = test.DocxIn("nouns.docx", tables);
    script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& picker) {
        for (long row = 0; row < picker.m_grid.GetRows().GetCount(); ++row)
            if (picker.m_grid.GetGrid()->GetCellValue(row, 1) == u"Nouns")
                CGridDriver(picker.m_grid).Click(row, 0);
        CTestScript::Click(picker, IDOK);
    });
    script.AnswerFileDialog(path);
    return path;
}

// The person of a run that may meet a failed write: No to the review
// questions, OK to every other box, each box noted.
class ImportPerson : public CTestScript {
public:
    std::vector<CString> shown;
    int MessageBox(const CString& text, const CString&, UINT) override
    {
        shown.push_back(text);
        return text.Find(u"Do you want to review") >= 0 ? IDNO : IDOK;
    }
};

constexpr const char* WordImportKillAt = "ZARN_TEST_WORD_IMPORT_KILL_AT";
constexpr const char* WordImportReport = "ZARN_TEST_WORD_IMPORT_REPORT";

// The child's half (the parent's below): a table of 40 nouns imported
// through the button, every connection watched.
TEST_F(WordImportTest, WordImportKilledChild)
{
    if (!std::getenv(WordImportKillAt))
        GTEST_SKIP() << "run by the test below";
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    ImportPerson person;
    ScriptNounsImport(*this, person, 40);
    killed_child::RunWatchedEverywhere(WordImportKillAt, WordImportReport, m_folder.Path().ToUtf8(),
        &StoredNounsAndMappings, [&] { CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS); });
}

// A Word import killed at any change leaves the nouns and their concepts'
// mappings as they were, or the whole table imported and mapped.
TEST(WordImportKill, AKillLeavesTheOldLexiconOrTheWholeTable)
{
    if (std::getenv(WordImportKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "WordImportTest.WordImportKilledChild", WordImportKillAt, WordImportReport, 16, &StoredNounsAndMappings);
    EXPECT_NE(whole.after.find("'zimo039'"), std::string::npos) << whole.after.substr(0, 300);
}

// A write failing at each write and commit of a Word import in turn (the
// engine refusing it, or the disk full under the engine): the
// file keeps the nouns and mappings it had, memory reads them back, and the
// person is told the table was not imported; or the whole table is there.
TEST_F(WordImportTest, AFailedWriteLeavesTheOldLexiconAndSaysSo)
{
    const std::string folder = m_folder.Path().ToUtf8();
    // What memory held of the nouns before the import, as read from the file.
    std::vector<CString> mappingsRead;
    std::vector<CString> stemsRead;
    const auto memory = [&](std::vector<CString>& mappings, std::vector<CString>& stems) {
        mappings.assign(m_doc->SourceConceptMappings[1].begin(), m_doc->SourceConceptMappings[1].end());
        const CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
        stems.clear();
        for (int i = 0; i < nouns.Count; ++i)
            stems.push_back(nouns.Roots[i]);
    };
    // The engine refusing the failAt-th row change or commit, or (onDisk)
    // the disk filling at the failAt-th write of a file, few pages kept in
    // memory so that the import writes while it runs.
    bool onDisk = false;
    const auto run = [&](long failAt, std::vector<CString>& shown) {
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
        CDaoDatabase::ReleaseAllConnections();
        m_folder.CopyBuilt("English.mdb");
        CSelectTargetLanguage* view = Open();
        EXPECT_NE(view, nullptr);
        if (!view)
            return false;
        memory(mappingsRead, stemsRead);
        ImportPerson person;
        ScriptNounsImport(*this, person, 12);
        std::optional<failed_write::EveryConnection> refusing;
        std::optional<failed_write::DiskFull> disk;
        if (onDisk) {
            m_doc->CloseDatabase();
            CDaoDatabase::ReleaseAllConnections();
            disk.emplace(failAt, false, 2);
        } else {
            refusing.emplace(failAt);
        }
        CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
        shown = person.shown;
        return onDisk ? disk->Failed() : refusing->Failed();
    };
    std::vector<CString> shown;
    const std::string before = StoredNounsAndMappings(folder);
    ASSERT_FALSE(run(0, shown));
    const std::string whole = StoredNounsAndMappings(folder);
    ASSERT_NE(whole, before);
    const CString notImported = u"No tables were imported from the Word document named 'nouns.docx.'  These tables "
                                u"could not be imported: 'Nouns'.";
    for (const bool disk : {false, true}) {
        onDisk = disk;
        long points = 0;
        for (long failAt = 1;; ++failAt) {
            SCOPED_TRACE((disk ? "the file's write " : "the write or commit ") + std::to_string(failAt) + " fails");
            if (!run(failAt, shown))
                break;
            ++points;
            const std::string now = StoredNounsAndMappings(folder);
            if (now == whole)
                continue;
            EXPECT_EQ(now, before);
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), notImported);
            // Memory holds what the file holds: the nouns and mappings it read
            // before the import.
            std::vector<CString> mappings, stems;
            memory(mappings, stems);
            EXPECT_EQ(stems, stemsRead);
            EXPECT_EQ(mappings, mappingsRead);
        }
        EXPECT_GT(points, 10);
    }
}

// Each import is one change of the project, however many rows it writes:
// one commit (the Word import: one for each lexicon table).
TEST_F(WordImportTest, AnImportIsOneCommit)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    ScriptNounsImport(*this, m_script, 60);
    DeclineReview(u"nouns", u"Nouns");
    m_script.AnswerMessageBox(u"All of the selected tables were imported from the Word document named 'nouns.docx.'",
                              IDOK);
    {
        counted_commits::EveryConnection commits;
        CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
        EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, 80);
        EXPECT_EQ(commits.Commits(), 1);
    }

    // An SFM file of two nouns, its tag "n" ticked for Nouns.
    const std::string sfm = m_folder.Path().ToUtf8() + "/words.db";
    std::ofstream(sfm, std::ios::binary) << "\\lx kamu\r\n\\ps n\r\n\\gl a gloss\r\n\\dt 01/Jan/2020\r\n\r\n"
                                            "\\lx bota\r\n\\ps n\r\n\\gl a gloss\r\n\\dt 01/Jan/2020\r\n";
    ImportPerson person;
    person.OnDialog<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& picker) {
        for (long row = 0; picker.Category == 1 && row < picker.m_grid.GetRows().GetCount(); ++row)
            if (picker.m_grid.GetGrid()->GetCellValue(row, 1) == u"n")
                CGridDriver(picker.m_grid).Click(row, 0);
        CTestScript::Click(picker, IDOK);
    });
    person.AnswerFileDialog(CString::FromUtf8(sfm));
    {
        counted_commits::EveryConnection commits;
        CTestScript::Click(*view, IDC_TL_IMPORT_SFM);
        EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, 82);
        EXPECT_EQ(commits.Commits(), 1);
    }
    {
        const CString rsf = CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/rsf/lexicon.rsf");
        counted_commits::EveryConnection commits;
        EXPECT_TRUE(view->ImportLinguaLinksLexicon(rsf, u"stem^root^", u"noun^", u"noun^verb^", u"", u"", u"", u"",
                                                   u"", u""));
        EXPECT_EQ(commits.Commits(), 1);
    }
}

// Each mapping table of a project with its row count and the digest of the
// concepts kept beside it, one a line, as its file holds them.
std::string KeptMappingRows(const std::string& project)
{
    std::string rows;
    const std::string tables =
        killed_child::Query(project, "SELECT MappingTable FROM MappedConcepts ORDER BY MappingTable");
    for (std::size_t at = 0, end; (end = tables.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string table = tables.substr(at, end - at);
        rows += table + " " + killed_child::Query(project, ("SELECT count(*) FROM \"" + table + "\"").c_str()) +
                killed_child::Query(project,
                    ("SELECT Digest FROM MappedConcepts WHERE MappingTable='" + table + "'").c_str());
    }
    return rows;
}

// The roots each noun concept's mappings name, a concept a line.
std::string MappedNounRoots(const std::string& project)
{
    std::vector<std::string> roots;
    const std::string read = killed_child::Query(project, "SELECT Roots FROM Nouns ORDER BY ID");
    for (std::size_t at = 0, end; (end = read.find('\n', at)) != std::string::npos; at = end + 1)
        roots.push_back(read.substr(at, end - at));
    const std::string lists =
        killed_child::Query(project, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID");
    std::string named;
    for (std::size_t at = 0, end; (end = lists.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string list = lists.substr(at, end - at) + ",";
        for (std::size_t item = 0, comma; (comma = list.find(',', item)) != std::string::npos; item = comma + 1) {
            const int position = std::atoi(list.substr(item, comma - item).c_str());
            if (position >= 1 && position <= static_cast<int>(roots.size()))
                named += roots[static_cast<std::size_t>(position - 1)] + " ";
        }
        named += "\n";
    }
    return named;
}

// The SFM and LinguaLinks imports put words among the old ones: every mapping
// table keeps its rows and the concepts kept beside them, and each concept's
// mappings still name its own words. Judged from the file.
TEST_F(WordImportTest, TheSfmAndLinguaLinksImportsLeaveEachConceptItsRowAndItsWords)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const std::string english = m_folder.Path().ToUtf8() + "/English.mdb";
    const std::string kept = KeptMappingRows(english);
    const std::string named = MappedNounRoots(english);
    ASSERT_NE(kept.find("Noun_Mappings_English 22\n"), std::string::npos) << kept;
    ASSERT_NE(named.find("Bethlehem"), std::string::npos);

    const std::string sfm = m_folder.Path().ToUtf8() + "/words.db";
    std::ofstream(sfm, std::ios::binary) << "\\lx bota\r\n\\ps n\r\n\\gl a gloss\r\n\\dt 01/Jan/2020\r\n";
    m_script.OnDialog<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& picker) {
        if (picker.Category == 1)
            CGridDriver(picker.m_grid).Click(0, 0);
        CTestScript::Click(picker, IDOK);
    });
    m_script.AnswerFileDialog(CString::FromUtf8(sfm));
    m_script.AnswerMessageBox(u"Just finished importing 1 lexical entries.", IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_SFM);
    EXPECT_EQ(killed_child::Query(english, "SELECT count(*) FROM Nouns WHERE Roots LIKE 'bota%'"), "1\n");
    EXPECT_EQ(KeptMappingRows(english), kept);
    EXPECT_EQ(MappedNounRoots(english), named);

    // The hidden LinguaLinks button, shown: its stems and roots, as nouns
    // where they are nouns.
    view->GetDlgItem(IDC_TL_IMPORT_LINGUALINKS)->ShowWindow(SW_SHOW);
    int showing = 0;
    m_script.OnDialog<CSelectEntriesDlg>([&showing](CSelectEntriesDlg& d) {
        auto* box = static_cast<CListBox*>(d.GetDlgItem(IDC_AVAILABLE_ENTRIES));
        for (const CString& item : showing++ == 0 ? std::vector<CString>{u"stem", u"root"}
                                                  : std::vector<CString>{u"noun"}) {
            box->SetSel(box->FindStringExact(-1, item), TRUE);
            CTestScript::Click(d, IDC_ADD_ENTRIES);
        }
        CTestScript::Click(d, IDOK);
    });
    m_script.AnswerFileDialog(CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/rsf/lexicon.rsf"));
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(u"Your lexicon has been imported.", IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_LINGUALINKS);
    EXPECT_EQ(showing, 2);
    EXPECT_EQ(killed_child::Query(english, "SELECT count(*) FROM Nouns WHERE Roots LIKE 'kamu%'"), "1\n");
    EXPECT_EQ(KeptMappingRows(english), kept);
    EXPECT_EQ(MappedNounRoots(english), named);
}

constexpr const char* LinguaLinksKillAt = "ZARN_TEST_LINGUALINKS_KILL_AT";
constexpr const char* LinguaLinksReport = "ZARN_TEST_LINGUALINKS_REPORT";

// The child's half (the parent's below): the LinguaLinks fixture imported
// into nouns and verbs, counting (and at the chosen one dying at) the
// project's changes.
TEST_F(WordImportTest, LinguaLinksKilledChild)
{
    if (!std::getenv(LinguaLinksKillAt))
        GTEST_SKIP() << "run by the test below";
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const CString rsf = CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/rsf/lexicon.rsf");
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    killed_child::RunWatched(LinguaLinksKillAt, LinguaLinksReport, m_folder.Path().ToUtf8(),
        m_doc->CurrentDatabase->Connection().Handle(), &StoredNounAndVerbRows, [&] {
            EXPECT_TRUE(view->ImportLinguaLinksLexicon(rsf, u"stem^root^", u"noun^", u"noun^verb^", u"", u"", u"",
                                                       u"", u"", u""));
        });
}

// An import killed at any change leaves the lexicon as it was or with every
// imported entry, never rows without their entries.
TEST(LinguaLinksImportKill, AKillLeavesTheOldLexiconOrTheWholeImport)
{
    if (std::getenv(LinguaLinksKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "WordImportTest.LinguaLinksKilledChild", LinguaLinksKillAt, LinguaLinksReport, 12, &StoredNounAndVerbRows);
    EXPECT_NE(whole.after.find("'don`t"), std::string::npos) << whole.after;
    EXPECT_GT(whole.changes, 5);
}

// The 200 layers of the largest fixture, all ticked: a rule takes 99, and
// the tables it could not take are named at the end, never reported as
// imported.
TEST_F(WordGrammarImportTest, TablesBeyondWhatARuleHoldsAreNamedAsNotImported)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    GiveFixtureValues();
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& p) {
        CTestScript::Click(p, IDC_PICKER_ADD);  // "Select All Tables"
        CTestScript::Click(p, IDOK);
    });
    m_script.AnswerFileDialog(Fixture("large.docx"));
    for (int i = 0; i < 3; ++i)
        m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);
    const std::vector<CString> messages = m_script.MessageTexts();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], u"You selected more than 99 Spellout Nouns tables to import from this Word document.  A "
                           u"table spellout rule may contain a maximum of 99 layers, so the first 99 of them have "
                           u"been imported.");
    // The 99 layers are more than a rule's text holds: nothing is stored.
    EXPECT_EQ(messages[1], u"This rule is too large.  Please reduce it, and save it again.");
    EXPECT_EQ(messages[2].Find(u"No tables were imported from the Word document named 'large.docx.'  These tables "
                               u"could not be imported: 'Spellout Nouns: Layer 100', "),
              0);
    EXPECT_NE(messages[2].Find(u"'Spellout Nouns: Layer 200', 'Spellout Nouns: Layer 001', "), -1);
}

// Pronoun layers: "PRO" is conditioned on the code "p"; a reflexive layer
// would copy the library's reflexive transfer rule, and a library without it
// is said, the copy skipped and the layer stored all the same.
TEST_F(WordGrammarImportTest, PronounLayersNameTheirKindAndAMissingLibraryRuleIsSkipped)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    GiveFixtureValues();
    const CString path = Docx("pronouns.docx", {{{u"Spellout Pronouns: PRO", u"Singular"}, {u"First Person", u"mi"}},
                                                {{u"Spellout Pronouns: Reflexive", u"Singular"},
                                                 {u"First Person", u"mimi"}}});
    const int groups = m_doc->GetRuleGroupCount(14, 1, TRUE);
    EXPECT_EQ(Import(*view, path, {u"Spellout Pronouns: PRO", u"Spellout Pronouns: Reflexive"}, {IDOK, IDOK}),
              (std::vector<CString>{u"Rule 21 of the library's Common Transfer Rules could not be copied into this "
                                    u"project because the library does not have it.",
                                    u"All of the selected tables were imported from the Word document named "
                                    u"'pronouns.docx.'"}));
    EXPECT_TRUE(m_doc->GetStructureRuleNames(8, 1).empty());
    const SpelloutRuleRecord rule = LastImportedRule(14, 1, groups, 2);
    const std::vector<SpelloutLayer> layers = Layers(rule, SpelloutLayerKind::Table);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].Name, u"PRO");
    EXPECT_EQ(layers[0].General, u",,,,,,p,,,,,,,,,,,,,,^^");
    EXPECT_EQ(layers[1].Name, u"Reflexive Pronouns");
    EXPECT_EQ(layers[1].General.GetLength(), 23);
    EXPECT_EQ(layers[1].Cell(0, 0), u"mimi");
}

// The rule's kind is the one named by the last table whose corner names its
// category, even when that table is refused; a pronoun layer without a name
// names no pronoun kind and keeps its plain head.
TEST_F(WordGrammarImportTest, ARefusedTableStillSetsTheKindAndAnUnnamedPronounLayerKeepsItsHead)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    GiveFixtureValues();
    Table tooLong{{u"Spellout Nouns (prefixes): Long", u"Singular"}};
    for (int r = 1; r <= 20; ++r)
        tooLong.push_back({u"First Person", FormatText(u"a%d", r)});
    const CString path = Docx("kinds.docx", {{{u"Spellout Nouns (suffixes): Possessor", u"Singular"},
                                              {u"First Person", u"ku"}},
                                             tooLong,
                                             {{u"Spellout Pronouns:", u"Singular"}, {u"First Person", u"mi"}}});
    const int nounGroups = m_doc->GetRuleGroupCount(4, 1, TRUE);
    const int pronounGroups = m_doc->GetRuleGroupCount(14, 1, TRUE);
    const std::vector<CString> messages =
        Import(*view, path, {u"Spellout Nouns (suffixes): Possessor", u"Spellout Nouns (prefixes): Long",
                             u"Spellout Pronouns:"},
               {IDOK, IDOK});
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], u"The table named 'Spellout Nouns (prefixes): Long' contains more than 20 rows.  A layer in "
                           u"a table spellout rule may contain a maximum of 20 rows.  Please revise this table so "
                           u"that it contains 20 or fewer rows.");

    const SpelloutRuleRecord nouns = LastImportedRule(4, 1, nounGroups);
    EXPECT_EQ(nouns.RulesName, u"Noun Table Rule");
    EXPECT_EQ(Layers(nouns, SpelloutLayerKind::Table).size(), 1u);
    EXPECT_EQ(nouns.Modification, 0);

    const SpelloutRuleRecord pronouns = LastImportedRule(14, 1, pronounGroups, 2);
    const std::vector<SpelloutLayer> layers = Layers(pronouns, SpelloutLayerKind::Table);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].Name, u"");
    EXPECT_EQ(layers[0].General, u"");
    EXPECT_EQ(layers[0].Cell(0, 0), u"mi");
    for (BOOL side : {FALSE, TRUE}) {
        const CString values = u"|" + m_doc->LookupFeatureValues(1, u"Surface Realization", side, CString());
        EXPECT_LT(values.Find(u"| Pronoun/"), 0) << side;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
