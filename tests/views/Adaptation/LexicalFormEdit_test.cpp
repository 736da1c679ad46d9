// A form typed in the lexical-forms step is kept in the category's
// Suppletive Forms rule, without a question, and survives a reload.
#include <gtest/gtest.h>

#include "app/SelectTargetLanguage.h"
#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/LexicalFormEdit.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int kNoun = 1;
constexpr int kFamine = 4;

void LoadEnglish(CQM1Doc& doc)
{
    doc.WriteCurrentLanguage(u"English");
    CSelectTargetLanguage loader;
    loader.Document = &doc;
    loader.ActivateProject();
}

TEST(LexicalFormEdit, ATypedFormReachesTheRulesAndTheStemString)
{
    CTestProgramFolder folder;
    for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                             "Sample.mdb"})
        folder.CopyBuilt(name);
    const CString oldFolder = AfxGetCurrentDirectory();
    SetCurrentDirectory(folder.Path());
    CTestScript script;
    CQM1Doc doc;
    LoadEnglish(doc);
    // A form of its own, whose group has no Suppletive Forms rule yet.
    ASSERT_GE(doc.AddLexicalFormName(kNoun, u"Dual"), 0);
    const int dual = doc.GetLexicalFormCount(kNoun, CString());
    const CString before = doc.GetTargetEntryField(kNoun, kFamine, 10 + dual);

    AdaptationCursor c;
    c.step = AdaptationLexicalFormsStep;
    c.category = kNoun;
    c.groupNumber = dual;
    c.itemIndex = kFamine;
    // The walk asks nothing, even for the form's first suppletive form.
    int asked = 0;
    const auto kept = CUtilities::SuppletiveGlossDialog;
    CUtilities::SuppletiveGlossDialog = [&](CQM1Doc*, CString&) {
        ++asked;
        return FALSE;
    };
    const std::vector<RefreshedForm> forms = CommitLexicalFormEdit(doc, c, before, u"njaazi");
    CUtilities::SuppletiveGlossDialog = kept;
    EXPECT_EQ(asked, 0);
    ASSERT_FALSE(forms.empty());
    EXPECT_EQ(forms[0].text, CString(u"&njaazi"));
    EXPECT_TRUE(forms[0].handEntered);
    EXPECT_EQ(doc.GetTargetEntryField(kNoun, kFamine, 10 + dual), CString(u"&njaazi"));
    EXPECT_TRUE(script.Messages().empty());

    // After a reload the rules give the form.
    CQM1Doc fresh;
    LoadEnglish(fresh);
    CExecuteRules engine;
    engine.Document = &fresh;
    EXPECT_EQ(engine.GenerateAllWordForms(kNoun, dual, kFamine, CString(), 0), CString(u"&njaazi"));
    EXPECT_NE(engine.GenerateAllWordForms(kNoun, dual, kFamine + 1, CString(), 0), CString(u"&njaazi"));
    SetCurrentDirectory(oldFolder);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
