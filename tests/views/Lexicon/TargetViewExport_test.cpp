// The lexicon written to a text file: from the view's hidden export control
// (the rows shown) and Forms mode's "Export to File" (every entry), checked
// against the text a linguist expects; a file that cannot be written says so.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include "docshared/SemanticDomainNamesDlg.h"
#include "platform/afx/TextFile.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

CString ReadExport(const CString& path)
{
    CString text;
    EXPECT_TRUE(AfxReadTextFile(path, text, CTextFile::encodingUtf16));
    return text;
}

}  // namespace

TEST_F(TargetViewTest, TheHiddenExportWritesTheRowsShownWithTheDefaultFields)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_ADPOSITIONS);
    ASSERT_NE(view, nullptr);
    m_doc->SetTargetEntryField(5, 1, 2, u"locative");
    m_doc->SetTargetEntryField(5, 2, 2, u"  ");
    const CString path = CTestEnvironment::OutputFolder() + u"/lexicon/adpositions.txt";
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) {
        EXPECT_EQ(d.Mode, 6);
        CTestScript::Click(d, IDOK);
    });
    m_script.AnswerFileDialog(path);
    CTestScript::Click(*view, IDC_TG_EXPORT_TRIGGER);
    EXPECT_EQ(ReadExport(path),
        u"1.  from\r\n\tGloss: originating in\r\n\r\n"
        u"2.  in\r\n\tGloss: inside, within\r\n\tComment: locative\r\n\r\n"
        u"3.  to\r\n\tGloss: toward, as far as\r\n\r\n"
        u"4.  with\r\n\tGloss: accompanied by\r\n\r\n"
        u"5.  without\r\n\tGloss: not accompanied by\r\n\r\n");

    // A subset of two entries gives two groups, numbered by row.
    TargetViewTestAccess::SubsetFlags(*view).fill(0);
    TargetViewTestAccess::SubsetFlags(*view)[1] = 1;
    TargetViewTestAccess::SubsetFlags(*view)[4] = 1;
    TargetViewTestAccess::SubsetActive(*view) = TRUE;
    view->FillGrid(5);
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) { CTestScript::Click(d, IDOK); });
    m_script.AnswerFileDialog(path);
    CTestScript::Click(*view, IDC_TG_EXPORT_TRIGGER);
    EXPECT_EQ(ReadExport(path),
        u"1.  in\r\n\tGloss: inside, within\r\n\tComment: locative\r\n\r\n"
        u"2.  without\r\n\tGloss: not accompanied by\r\n\r\n");

    // A file that cannot be written is named, not taken for done.
    const CString bad = CTestEnvironment::OutputFolder() + u"/no such folder/x.txt";
    const CString message = u"The lexicon could not be written to \"" + bad + u"\".";
    m_script.AnswerMessageBox(message, IDOK);
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) { CTestScript::Click(d, IDOK); });
    m_script.AnswerFileDialog(bad);
    CTestScript::Click(*view, IDC_TG_EXPORT_TRIGGER);
    EXPECT_EQ(m_script.MessageTexts().back(), message);
}

TEST_F(TargetViewTest, ExportToFileInFormsModeWritesFeaturesDomainsAndForms)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FORMS, BN_CLICKED), 0);
    m_doc->SetTargetEntryField(1, 10, 7, u"People, Family");
    const CString path = CTestEnvironment::OutputFolder() + u"/lexicon/nouns.txt";
    // No stem, features, domains and the plural; no blank lines.
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) {
        d.Selection = u"00000111";
        d.BlankLineBetweenEntries = FALSE;
        d.EndDialog(IDOK);
    });
    m_script.AnswerFileDialog(path);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_SUBSET, BN_CLICKED), 0);
    const CString text = ReadExport(path);
    // "man" (entry 11): each feature named with its value; a typed plural
    // keeps its text without the "&" and is marked suppletive.
    CString features;
    const CString codes = m_doc->GetTargetEntryField(1, 10, 3);
    for (int n = 1; n <= codes.GetLength(); ++n) {
        const CString name = m_doc->GetFeatureName(1, n, TRUE, CString());
        features += (n > 1 ? u", " : u"") + name + u": " +
            m_doc->GetFeatureValueNameByName(1, name, codes[n - 1], TRUE, CString());
    }
    ASSERT_NE(features.Find(u": Masculine"), -1);
    const CString man = u"11.  \r\n\tFeatures: " + features +
        u"\r\n\tSemantic Domains: People, Family\r\n\tPlural: men   (suppletive)\r\n";
    EXPECT_NE(text.Find(man), -1) << text.Find(u"11.  ");
    EXPECT_EQ(text.Left(5), u"1.  \r");
    EXPECT_NE(text.Find(u"20.  \r\n"), -1);
    EXPECT_EQ(text.Find(u"\r\n\r\n"), -1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
