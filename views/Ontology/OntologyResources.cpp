/*
 * Fills and clears the three hooks through which other windows open the ontology dialogs. Two are
 * static callbacks and one is a factory in the table of development tools; whatever the first
 * function sets, the second takes out.
 */
#include "views/Ontology/OntologyResources.h"

#include "document/QM1Doc.h"
#include "shared/WordFeaturesDlg.h"
#include "views/Development/DevelopmentTools.h"
#include "views/Development/TranslationSetupInitialViewDlg.h"
#include "views/Ontology/EditCategoryNamesDlg.h"
#include "views/Ontology/EditDeepFeatureValuesToolWindow.h"

void RegisterOntologyDialogs()
{
    CTranslationSetupInitialViewDlg::EditCategoryNames = [](CQM1Doc& doc) {
        CEditCategoryNamesDlg dialog(AfxGetMainWnd());
        dialog.Document = &doc;
        dialog.DoModal();
    };
    // The lambda spells out the base pointer so that its return type is that one, not a pointer to
    // the derived window.
    CDevelopmentTools::Register(DevelopmentTool::EditDeepFeatureValues,
        [] { return std::unique_ptr<CDevelopmentToolWindow>(std::make_unique<CEditDeepFeatureValuesToolWindow>()); });
    CWordFeaturesDlg::EditFeatureSet = &RunEditFeatureSetDialog;
}

void UnregisterOntologyDialogs()
{
    CTranslationSetupInitialViewDlg::EditCategoryNames = nullptr;
    CDevelopmentTools::Unregister(DevelopmentTool::EditDeepFeatureValues);
    CWordFeaturesDlg::EditFeatureSet = nullptr;
}
