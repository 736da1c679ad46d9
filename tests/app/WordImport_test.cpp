// Import Lexical and Grammatical Data from Word documents, through the
// Select a Target Language view's button: the file dialog, the table picker
// and the importers' questions scripted, the entries and mappings checked
// after the lexicon is read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"
#include "shared/TextParts.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/WrittenDocx.h"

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
    CSelectTargetLanguage* Open()
    {
        return dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE, u"English"));
    }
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
            if (screenshot)
                EXPECT_TRUE(CTestScript::SaveScreenshot(p, CTestEnvironment::OutputFolder() + u"/import/" +
                                                               CString::FromUtf8(screenshot)));
            CTestScript::Click(p, cancel ? IDCANCEL : IDOK);
        });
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
    const CString noun = FirstNoun();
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
    for (int i = 0; i < 3; ++i)
        m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_WORD_DOCUMENTS);

    EXPECT_EQ(m_pickerCaption, u"Select the tables you want to import into this rule");
    EXPECT_EQ(m_offered, (std::vector<CString>{u"Nouns", u"Glossary", u"example of a lower-case name"}));
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{
                  u"The word '" + noun + u"' in the table named 'Nouns' does not have a valid sense indicator (a "
                  u"capital letter between 'A' and 'Z' preceded by a dash).  Please correct this problem.",
                  u"The table named 'Glossary' could not be imported because its name doesn't match any of the "
                  u"allowed table names.",
                  u"The other selected tables were imported from the Word document named 'lexicon.docx.'  These "
                  u"tables were not imported: 'Glossary'."}));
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
    EXPECT_EQ(m_doc->SourceConceptMappings[1][0], Decimal(simba + 1));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
