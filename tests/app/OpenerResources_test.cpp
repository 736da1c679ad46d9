// Whatever registers the openers has every window whole: the windows whose
// templates the views' resources used to bring along register them with
// their own registration. This program registers only the shared resources
// first, so a template missing here is missing wherever the openers alone
// are registered.
#include <gtest/gtest.h>

#include "app/OpenerRegistrations.h"
#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "lexicon/SelectTargetWordDlg.h"
#include "lexicon/SortingDlg.h"
#include "lexicon/TargetSyntacticCategoryDlg.h"
#include "ontology/CorrectOntologyLinkingsDlg.h"
#include "ontology/DisplayOntologyDlg.h"
#include "ontology/EditCategoryNamesDlg.h"
#include "ontology/EditFeatureValuesDlg.h"
#include "ontology/ThetaGridSimpleOutputDlg.h"
#include "ontology/ThingThingRelationshipsDlg.h"
#include "ontology/WordListDlg.h"
#include "platform/ui.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/TranslationSetupIds.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/LexicalRules/LexicalRulesDlg.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(OpenerResources, RegisteringTheOpenersRegistersTheTemplatesOfTheirWindows)
{
    RegisterOpenerWindows();
    const struct {
        const char* window;
        UINT id;
    } windows[] = {
        {"Other Grammars", CLexicalRulesDlg::IDD},
        {"Feature Copying Rule editor", CAgreementRuleDlg::IDD},
        {"Sorting and Alphabet", CSortingDlg::IDD},
        {"Select a Target Word", CSelectTargetWordDlg::IDD},
        {"Word Category", CTargetSyntacticCategoryDlg::IDD},
        {"Word List", CWordListDlg::IDD},
        {"Edit Feature Values", CEditFeatureValuesDlg::IDD},
        {"Category Names", CEditCategoryNamesDlg::IDD},
        {"Ontology Category", CDisplayOntologyDlg::IDD},
        {"Thing-Thing Relationships", CThingThingRelationshipsDlg::IDD},
        {"Theta Grid Simple Output", CThetaGridAdjustmentSimpleOutputDlg::IDD},
        {"Correct the Ontology Mappings", CCorrectOntologyLinkingsDlg::IDD},
        {"Setup: Fonts", IDD_DS_FONTS_PAGE},
        {"Setup: Word Docs and Source DBs", IDD_SOURCE_TEXTS_PAGE},
        {"Verse", CTLSentenceDlg::IDD},
        {"Regenerate Verse", CRegenerationDlg::IDD},
    };
    for (const auto& w : windows)
        EXPECT_NE(AfxFindTemplate(w.id), nullptr) << w.window;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
