// Whatever registers the openers has every window whole: the windows whose
// templates the views' resources used to bring along register them with
// their own registration. This program registers only the shared resources
// first, so a template missing here is missing wherever the openers alone
// are registered.
#include <gtest/gtest.h>

#include <vector>

#include "app/OpenerRegistrations.h"
#include "app/QM1.h"
#include "editors/Transfer/SelectFeatureToCopyDlg.h"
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

// Every grid placed in a template brings the texts stored with it: they stand
// in the grid until its window sets headings of its own. (The grids listed
// without texts are those of the find/replace, phrase structure, phonetic
// features, adaptation, relationships, simple output and help video windows,
// which get theirs when those windows open.)
TEST(OpenerResources, TemplateGridsCarryTheirStoredHeadings)
{
    CQM1App::RegisterWindowResources();
    RegisterOpenerWindows();
    RegisterSelectFeatureToCopyTemplate();
    const struct {
        UINT templateId;
        int gridId;
        std::vector<CString> headings;
    } grids[] = {
        {102, 1000, {u"Concept Stems", u"Senses", u"Mappings", u"English Glosses"}},
        {102, 1001, {u"Target Stems", u"Features", u"Glosses", u"Comments"}},
        {104, 1021, {u"Stems", u"Glosses", u"Comments"}},
        {108, 1234, {u"Thing List", u"Sense"}},
        {136, 1032, {u"Value Name", u"Character"}},
        {138, 1032, {u"Value Name", u"Character"}},
        {146, 1091, {u"Stem", u"Stem", u"Features"}},
        {149, 1098, {u"Character", u"Equivalent Characters"}},
        {151, 1105, {u"Primary Characters"}},
        {193, 1000, {u"Source Stem", u"Sense", u"Mappings", u"English Gloss"}},
        {193, 1001, {u"Target Stem", u"Features", u"Glosses", u"Comments"}},
        {200, 1032, {u"Value Name", u"Character", u"Example"}},
        {245, 1032, {u"Deep\nAbbreviation", u"Semantic Name", u"Semantic\nAbbreviation", u"Syntactic Name",
                        u"Syntactic\nAbbreviation"}},
        {248, 1444, {u"Source Text", u"Start Book", u"Start Chapter", u"Start Verse", u"End Book", u"End Chapter",
                        u"End Verse", u"Include"}},
        {262, 1505, {u"Chapter", u"Transfer Rules", u"Descriptive Rules"}},
        {264, 1032, {u"Feature Names"}},
        {266, 1514, {u"Source Stem", u"Sense", u"Number", u"Target Stem"}},
        {279, 1587, {u"Stems", u"Senses", u"Mappings", u"Glosses"}},
        {279, 1022, {u"Stems", u"Senses", u"Mappings", u"Glosses"}},
        {282, 1600, {u"Difficult/New", u"Quiz", u"Target Expressions", u"Difficult/New", u"Quiz", u"Glosses",
                        u"Quiz", u"Difficult/New"}},
        {299, 1661, {u"Domain Names"}},
        {302, 1675, {u"Syntactic Category", u"Feature Name", u"   Feature Values"}},
        {304, 1681, {u"Feature Name", u"Feature Values"}},
        {309, 1716, {u"Stem", u"Sense", u"Gloss"}},
        {335, 1767, {u"Alternate", u"Analyses"}},
        {360, 1675, {u"Syntactic Category", u"Feature Name", u"   Feature Values"}},
        {361, 1675, {u"Time", u"Aspect", u"Mood", u"Target Tense", u"Target Aspect", u"Target Mood"}},
        {370, 1675, {u"Time", u"Aspect", u"Mood", u"Target Tense", u"Target Aspect", u"Target Mood"}},
        {379, 1021, {u"Stems", u"Glosses", u"Comments"}},
        {382, 1000, {u"Concept Stems", u"Senses", u"Mappings", u"English Glosses"}},
        {186, 2095, {}},
        {190, 1718, {}},
        {225, 1337, {}},
        {243, 1021, {}},
        {243, 1024, {}},
        {367, 1918, {}},
        {367, 1919, {}},
        {375, 1965, {}},
        {395, 2063, {}},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(testing::Message() << "template " << g.templateId << ", grid " << g.gridId);
        const DialogTemplate* tmpl = AfxFindTemplate(g.templateId);
        EXPECT_NE(tmpl, nullptr);
        if (!tmpl)
            continue;
        const DialogControl* grid = nullptr;
        for (const DialogControl& c : tmpl->controls)
            if (c.id == g.gridId && c.cls == CtlClass::Datatbl)
                grid = &c;
        EXPECT_NE(grid, nullptr);
        if (!grid || g.headings.empty())
            continue;
        EXPECT_NE(grid->grid, nullptr);
        if (!grid->grid)
            continue;
        EXPECT_EQ(grid->grid->fontName, u"MS Sans Serif");
        // a tick column before the texts has no text of its own
        std::vector<CString> texts;
        for (CString h : grid->grid->headings) {
            h.Replace(u"\r\n", u"\n");  // either line break makes two lines
            if (!h.IsEmpty())
                texts.push_back(h);
        }
        EXPECT_EQ(texts, g.headings);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
