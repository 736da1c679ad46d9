// "Select Concepts" over the demo ontology: what OK hands back and what Cancel
// leaves, the marks behind the two lists, the scopes, the hierarchy tree, the
// information text and its wrapping; screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "shared/ReferenceUtils.h"
#include "shared/SelectConceptsDlg.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"

namespace {

using Texts = std::vector<CString>;

class SelectConceptsTest : public ::testing::Test {
protected:
    // The order matters: the databases are copied and their folder made current before the
    // document loads its lexicons, and the source text is set before Ruth's book number is looked
    // up in it.
    void SetUp() override
    {
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb", "Bible.mdb"})
            folder.CopyBuilt(db);
        // Kept before the switch, so that TearDown can go back. TearDown runs before the fixture's
        // members are destroyed, so the process has left the temporary folder by the time the
        // object for it goes.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        doc.SetSourceText(u"Bible");
        doc.LoadSourceLexicons();
        ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth", &doc);
        doc.SetDevelopmentReference(ruth, 1, 1, EnglishBible);
    }
    void TearDown() override { SetCurrentDirectory(m_oldFolder); }

    // Runs the dialog on category `category` with `selected` handed in.
    INT_PTR Run(CSelectConceptsDlg& dlg, int category, LPCTSTR selected, std::function<void(CSelectConceptsDlg&)> handler)
    {
        // The inputs are set before DoModal, which builds the lists from them. The handler must
        // close the dialog, or DoModal does not return; afterwards the caller reads the outcome
        // from the same dlg.
        dlg.Document = &doc;
        dlg.Category = category;
        dlg.SelectedConcepts = selected;
        script.OnDialogOnce<CSelectConceptsDlg>([&](CSelectConceptsDlg& d) {
            QApplication::processEvents();
            handler(d);
        });
        return dlg.DoModal();
    }
    static Texts Column(CDatatbl& grid, long column)
    {
        Texts values;
        for (long r = 0; r < grid.GetRows().GetCount(); ++r)
            values.push_back(grid.GetGrid()->GetCellValue(r, column));
        return values;
    }
    static Texts Headings(CDatatbl& grid)
    {
        Texts values;
        for (long r = 0; r < grid.GetRows().GetCount(); ++r)
            values.push_back(grid.GetRows().GetItem(r).GetHeading());
        return values;
    }
    int Row(int category, const CString& name)
    {
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
            if (doc.SourceConceptNames[category][i] == name)
                return i;
        return -1;
    }
    // Members are destroyed in reverse order, so the document goes before the folder that holds
    // its databases.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CString m_oldFolder;
    int ruth = 0;
};

// Each key is a sense letter followed by the concept's name: "Bland" is sense B of "land". The
// keys go in as man, land, woman, but the grid lists them by name, and OK returns them in the
// grid's order. The last key gets a comma too, although the input had none there.
TEST_F(SelectConceptsTest, OkHandsBackTheSelectedKeysEachWithAComma)
{
    CSelectConceptsDlg dlg;
    const INT_PTR result = Run(dlg, 1, u"Aman,Bland,Awoman", [](CSelectConceptsDlg& d) {
        EXPECT_EQ(Column(d.SelectedGrid, 0), (Texts{u"land", u"man", u"woman"}));
        EXPECT_EQ(Column(d.SelectedGrid, 1), (Texts{u"B", u"A", u"A"}));
        // The headings are not the row positions 1 to 3, so they are checked apart from the cells.
        EXPECT_EQ(Headings(d.SelectedGrid), (Texts{u"10.", u"12.", u"20."}));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.SelectedConcepts, u"Bland,Aman,Awoman,");
}

}  // namespace
