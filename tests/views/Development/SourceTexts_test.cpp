// The "Word Docs and Source DBs" page, run alone as the rule editors run it:
// the Word document of each book and the choice of source databases.
#include "platform/dao.h"
#include "tests/views/Development/DevelopmentViewFixture.h"
#include "views/Development/SourceTextsDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {
// The string property with the books' documents, each entry closed by "|". The combo's entry 0 is
// the grammar introduction, so book n of the combo is entry n - 1 here: Ruth, at 8, is entry 7.
constexpr int kBookDocuments = 7;

// Gives flag property 3 as a word, so that a failed comparison says which databases the project is
// set to.
CString Archived(CQM1Doc& doc) { return doc.GetFlagProperty(3) ? u"archived" : u"current"; }
}  // namespace

class SourceTextsTest : public DevelopmentViewTest {
protected:
    // Runs the page alone; `person` works it and ends it.
    INT_PTR Run(std::function<void(CSourceTextsDlg&)> person)
    {
        // Registered before DoModal, which returns only when the page has ended. The callback
        // therefore has to end the page itself, with EndDialog or the Return key.
        m_script.OnDialogOnce<CSourceTextsDlg>(person);
        CSourceTextsDlg page;
        page.m_doc = m_doc.get();
        INT_PTR result = page.DoModal();
        // Copied out because the page is a local object and is gone once Run returns.
        m_ontologyChanged = page.m_ontologyChanged;
        return result;
    }
    // The page's flag from the latest Run; a second Run overwrites it.
    int m_ontologyChanged = 0;
};

// Each choice of a file is written to the document at once, so the test reads the property while
// the page is still open and again after it has ended with IDCANCEL.
TEST_F(SourceTextsTest, WordDocumentsAreStoredPerBookAndCancelKeepsThem)
{
    ASSERT_NE(Open(), nullptr);
    m_doc->SetStringProperty(kBookDocuments, u"genesis.docx|exodus.docx|");
    const CString ruth = m_folder.Path() + u"/Ruth.docx";
    const CString elsewhere = u"/elsewhere/Ruth introduction.docx";
    Run([&](CSourceTextsDlg& page) {
        std::vector<CString> books = CTestScript::ComboEntries(page, IDC_ST_BOOK_COMBO);
        // One grammar introduction, 66 books and 66 book introductions make 133. A book's
        // introduction stands 66 places after the book, so Ruth is at 8 and her introduction at
        // 74.
        ASSERT_EQ(books.size(), 133u);
        EXPECT_EQ(books[0], u"Grammar Introduction");
        EXPECT_EQ(books[8], u"Ruth");
        EXPECT_EQ(books[66 + 8], u"Ruth Introduction");
        CString shown;
        page.GetDlgItemText(IDC_ST_DOCUMENT_PATH, shown);
        // The page opens on an entry without a document, although Genesis has one stored.
        EXPECT_EQ(shown, u"(none)");
        EXPECT_EQ(m_doc->CurrentHelpTopic, 72);

        // Ruth's document: a short list is padded up to its book; a file in
        // the working folder is kept relative to it.
        CTestScript::Select(page, IDC_ST_BOOK_COMBO, 8);
        // The answer is queued before the click, because the file dialog runs inside it.
        m_script.AnswerFileDialog(ruth);
        CTestScript::Click(page, IDC_ST_BROWSE);
        // The first of the six bars closes the Exodus entry and the other five are empty entries 2
        // to 6, which puts Ruth at entry 7.
        EXPECT_EQ(m_doc->GetStringProperty(kBookDocuments), u"genesis.docx|exodus.docx||||||Ruth.docx|");
        page.GetDlgItemText(IDC_ST_DOCUMENT_PATH, shown);
        EXPECT_EQ(shown, u"Ruth.docx");

        // Cancel in the file dialog keeps what was stored.
        m_script.CancelFileDialog();
        CTestScript::Click(page, IDC_ST_BROWSE);
        EXPECT_EQ(m_doc->GetStringProperty(kBookDocuments), u"genesis.docx|exodus.docx||||||Ruth.docx|");
        page.GetDlgItemText(IDC_ST_DOCUMENT_PATH, shown);
        EXPECT_EQ(shown, u"Ruth.docx");

        // Ruth's introduction lies elsewhere: kept in full.
        CTestScript::Select(page, IDC_ST_BOOK_COMBO, 66 + 8);
        // Ruth's own document is already stored, so "(none)" shows that an introduction is looked
        // up separately from its book.
        page.GetDlgItemText(IDC_ST_DOCUMENT_PATH, shown);
        EXPECT_EQ(shown, u"(none)");
        m_script.AnswerFileDialog(elsewhere);
        CTestScript::Click(page, IDC_ST_BROWSE);

        // Combo entry 2 is Exodus. Clearing empties its entry but keeps its bar, so Ruth stays at
        // entry 7.
        CTestScript::Select(page, IDC_ST_BOOK_COMBO, 2);
        CTestScript::Click(page, IDC_ST_CLEAR);
        page.GetDlgItemText(IDC_ST_DOCUMENT_PATH, shown);
        EXPECT_EQ(shown, u"(none)");
        EXPECT_TRUE(CTestScript::SaveScreenshot(page, CTestEnvironment::OutputFolder() +
                                                          u"/views/development-source-texts-page.png"));
        page.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(m_doc->GetStringProperty(kBookDocuments), u"genesis.docx|||||||Ruth.docx|");
    // Introductions have a list of their own in property 23, counted like the books: Ruth's is
    // entry 7 again.
    CString introductions = m_doc->GetStringProperty(23);
    CString entry;
    AfxExtractSubString(entry, introductions, 7, u'|');
    EXPECT_EQ(entry, elsewhere);
    // Three requests: Ruth, the cancelled one and the introduction. Clearing a document asks for
    // no file.
    ASSERT_EQ(m_script.FileRequests().size(), 3u);
    EXPECT_TRUE(m_script.FileRequests()[0].open);
    EXPECT_EQ(m_script.FileRequests()[0].filter, u"MS Word Files (*.docx)|*.docx|All Files (*.*)|*.*||");
    EXPECT_EQ(m_script.FileRequests()[0].defExt, u"docx");
}

TEST_F(SourceTextsTest, ArchivedDatabasesAreListedByNameAndSavedWhenChosen)
{
    ASSERT_NE(Open(), nullptr);
    // Both copies are made before the page runs. "Bible Ontology.mdb" holds the Bible's data and
    // still turns up among the ontologies, so the lists go by file name and not by content.
    m_folder.CopyBuilt("Ontology.mdb", "Ontology 2019.mdb");
    m_folder.CopyBuilt("Bible.mdb", "Bible Ontology.mdb");
    Run([&](CSourceTextsDlg& page) {
        EXPECT_FALSE(page.GetDlgItem(IDC_ST_ONTOLOGY_COMBO)->IsWindowEnabled());
        EXPECT_TRUE(CTestScript::ComboEntries(page, IDC_ST_ONTOLOGY_COMBO).empty());
        CTestScript::SetCheck(page, IDC_ST_ARCHIVED_DATABASES, true);
        EXPECT_TRUE(page.GetDlgItem(IDC_ST_ONTOLOGY_COMBO)->IsWindowEnabled());
        // A name with both words stands in both lists.
        EXPECT_EQ(CTestScript::ComboEntries(page, IDC_ST_ONTOLOGY_COMBO),
                  (std::vector<CString>{u"Bible Ontology.mdb", u"Ontology 2019.mdb", u"Ontology.mdb"}));
        EXPECT_EQ(CTestScript::ComboEntries(page, IDC_ST_BIBLE_COMBO),
                  (std::vector<CString>{u"Bible Ontology.mdb", u"Bible.mdb"}));
        EXPECT_TRUE(CTestScript::ComboEntries(page, IDC_ST_MISSIONS_COMBO).empty());
        // The stored (current) names are selected.
        EXPECT_EQ(page.m_ontologyCombo.GetCurSel(), 2);
        EXPECT_EQ(Archived(*m_doc), u"current") << "the radio button alone stores nothing";

        // Same version as the project's: no question.
        CTestScript::Select(page, IDC_ST_ONTOLOGY_COMBO, 1);
        EXPECT_TRUE(m_script.Messages().empty());
        EXPECT_EQ(Archived(*m_doc), u"archived");
        EXPECT_EQ(m_doc->OntologyDatabaseName, u"Ontology 2019.mdb");
        CTestScript::PressKey(page, VK_RETURN);
    });
    EXPECT_EQ(m_ontologyChanged, 1);
    EXPECT_EQ(m_doc->OntologyDatabaseName, u"Ontology 2019.mdb");

    // Back to the current databases by name: five empty names, not archived.
    Run([&](CSourceTextsDlg& page) {
        // This is a new page, so the enabled combo and the selected entry 1 come from what the
        // first run stored.
        EXPECT_TRUE(page.GetDlgItem(IDC_ST_ONTOLOGY_COMBO)->IsWindowEnabled());
        EXPECT_EQ(page.m_ontologyCombo.GetCurSel(), 1);
        CTestScript::Select(page, IDC_ST_ONTOLOGY_COMBO, 2);
        CTestScript::PressKey(page, VK_RETURN);
    });
    // Choosing the current name again also takes back the archived flag; nobody touched the radio
    // button in this run.
    EXPECT_EQ(Archived(*m_doc), u"current");
    EXPECT_EQ(m_doc->OntologyDatabaseName, u"Ontology.mdb");
}

TEST_F(SourceTextsTest, AnOntologyOfAnotherVersionIsTakenOnlyAfterYesToTheWarning)
{
    ASSERT_NE(Open(), nullptr);
    m_folder.CopyBuilt("Ontology.mdb", "Ontology Old.mdb");
    {
        // The copy gets another version number than the project's ontology, which is what brings
        // up the warning. The database is closed again before the page reads it.
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/Ontology Old.mdb");
        db.Connection().Execute(u"UPDATE OntologyVersion SET Version = '0.9'");
        db.Close();
    }
    const CString warning =
        u"WARNING! This target language database is associated with a different ontology database than the one you "
        u"just selected.  Are you sure that you want to switch to this ontology database?";
    Run([&](CSourceTextsDlg& page) {
        CTestScript::SetCheck(page, IDC_ST_ARCHIVED_DATABASES, true);
        ASSERT_EQ(CTestScript::ComboEntries(page, IDC_ST_ONTOLOGY_COMBO),
                  (std::vector<CString>{u"Ontology Old.mdb", u"Ontology.mdb"}));
        // Sorted by name, the old ontology is entry 0 and the current one entry 1. After No the
        // selection returns to 1 and neither the flag nor the name has changed.
        m_script.AnswerMessageBox(warning, IDNO);
        CTestScript::Select(page, IDC_ST_ONTOLOGY_COMBO, 0);
        EXPECT_EQ(page.m_ontologyCombo.GetCurSel(), 1) << "No puts the previous choice back";
        EXPECT_EQ(Archived(*m_doc), u"current");
        EXPECT_EQ(m_doc->OntologyDatabaseName, u"Ontology.mdb");

        m_script.AnswerMessageBox(warning, IDYES);
        // Yes is followed by a second message, a notice that only takes OK, so two answers are
        // queued for one selection.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Select(page, IDC_ST_ONTOLOGY_COMBO, 0);
        EXPECT_EQ(m_doc->OntologyDatabaseName, u"Ontology Old.mdb");
        page.EndDialog(IDCANCEL);
    });
    // One warning from the refused attempt, then the warning and the notice from the accepted one.
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{warning, warning,
                                    u"This ontology will be loaded, but you shouldn't make any changes to your "
                                    u"language project until after you switch back to the proper ontology file."}));
    // The switch counts as a change even though the page ended with IDCANCEL, since it was stored
    // on selection.
    EXPECT_EQ(m_ontologyChanged, 1);
}

TEST_F(SourceTextsTest, WithoutTheBibleOnlyTheGrammarIntroductionIsOffered)
{
    ASSERT_NE(Open(), nullptr);
    // The connections are let go first so that none of them still holds Bible.mdb when it is
    // deleted.
    CDaoDatabase::ReleaseAllConnections();
    ASSERT_TRUE(DeleteFile(m_folder.Path() + u"/Bible.mdb"));
    Run([&](CSourceTextsDlg& page) {
        // Without the Bible the 132 entries for books and their introductions are missing and only
        // entry 0 is left. The Bible combo and the missions label are hidden, while the ontology
        // can still be chosen.
        EXPECT_EQ(CTestScript::ComboEntries(page, IDC_ST_BOOK_COMBO), std::vector<CString>{u"Grammar Introduction"});
        EXPECT_FALSE(page.GetDlgItem(IDC_ST_BIBLE_COMBO)->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(IDC_ST_MISSIONS_LABEL)->IsWindowVisible());
        EXPECT_TRUE(page.GetDlgItem(IDC_ST_ONTOLOGY_COMBO)->IsWindowVisible());
        page.EndDialog(IDCANCEL);
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
