#pragma once
// The demo project with its features, lexical forms and the feature-copying
// rule that gives verbs a subject's number and person, for the wizard's
// tests; a wizard object that is never shown.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"

class WizardProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Ontology.mdb"})
            folder.CopyBuilt(name);
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        SetCategoryNames(doc);
        doc.FontName = u"Times New Roman";  // the target font, a face that stands out
        wizard.Document = &doc;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CGrammarWizardDlg wizard{static_cast<CWnd*>(nullptr)};
};
