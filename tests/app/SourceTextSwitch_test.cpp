// "Enter a Reference" switching the project from one source language to
// another through the program's own switch.
#include <gtest/gtest.h>

#include "app/QM1.h"
#include "docshared/ReferenceDlg.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(SourceTextSwitch, AnotherSourceLanguageLeavesTheProjectsAlphabetLoaded)
{
    CTestProgramFolder folder;
    for (const char* name : {"English.mdb", "Bible.mdb", "Ontology.mdb", "GreekLexicon.mdb"})
        folder.CopyBuilt(name);
    const CString oldFolder = AfxGetCurrentDirectory();
    SetCurrentDirectory(folder.Path());
    CQM1App::SetStartUpHooks();
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    doc.HasAlphabet = TRUE;
    doc.CurrentSourceTextType = 1;
    doc.LoadAlphabet(TRUE);
    ASSERT_EQ(doc.SortingIgnoredCharacters, u"-'`");

    // From the Greek New Testament to the Bible: the source lexicons are
    // reloaded, and the alphabet left in memory is still the project's, not
    // the ontology's (which ignores no character).
    CReferenceDlg dlg;
    dlg.SourceTextType = 1;
    dlg.Book = dlg.Chapter = dlg.Verse = 1;
    dlg.Document = &doc;
    dlg.MayChangeSourceText = TRUE;
    script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& d) {
        CTestScript::Select(d, IDC_REFERENCE_SOURCE_TEXT, 1);  // Bible
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(doc.CurrentSourceTextType, 4);
    EXPECT_EQ(doc.SortingIgnoredCharacters, u"-'`");
    EXPECT_EQ(doc.SortingUnitCount, 27);  // the blank and the 26 letters
    SetCurrentDirectory(oldFolder);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
