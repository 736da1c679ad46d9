#pragma once
// CSelectTargetLanguage: the Select a Target Language view (view 14). What
// stands here is what a windowless instance needs to load a newly chosen
// project into the document (the launch dialog and the development view run
// it so); the view's window and commands come later.
#include "platform/afx.h"

class CQM1Doc;

class CSelectTargetLanguage {
public:
    CQM1Doc* Document = nullptr;

    // Fields that the activation fills.
    CString TitleBarName;
    CString MainImagePath;
    int SourceTextKind = 0;
    BOOL CenterPicture = FALSE;

    // Loads the project that the document's current language names (its
    // settings file is already written) into the document.
    void ActivateProject();
    // Enables or greys the "&Ontology" submenu of the main window's menu.
    void EnableOntologyMenu(BOOL enable);

    // Where the ontology warning sends the person for help.
    static inline CString SupportContact = u"the ZARN support team";

    // ---- Initialize Common Features ----
    void OnInitializeCommonFeatures();
    CString AddFeatureValueWithUniqueCharacter(int category, CString featureName, CString valueName, BOOL targetSide);
    CString CheckImportedFeatureValue(int category, CString word, CString values);
};
