#pragma once
// CSelectSyntacticCategoryDlg: the small picker with one drop-down list that
// picks a word or phrase category, an affix, an index letter, a feature, an
// audience or, in mode 6, the target-language project (the launch dialog
// "Select a Language", with Browse, a backup copy, Exit and Update Ontology).
// The caller sets the inputs after construction, runs DoModal and reads the
// outputs, which are valid after IDOK and IDCANCEL alike.
#include <functional>

#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CQM1Doc;

class CSelectSyntacticCategoryDlg : public CDialog {
public:
    enum { IDD = IDD_SELECT_SYNTACTIC_CATEGORY };

    // The modes.
    enum {
        WordCategoryMode = 1,
        WordOrPhraseCategoryMode = 2,
        AffixMode = 3,
        IndexMode = 4,
        CategoryOrLabelMode = 5,
        LanguageMode = 6,
        FeatureMode = 7,
        AudienceMode = 8,
    };

    explicit CSelectSyntacticCategoryDlg(CWnd* pParent = nullptr);

    // Inputs.
    int Mode = 0;
    CQM1Doc* Document = nullptr;
    BOOL UseFixedCategoryNames = FALSE;
    // Mode 6 only.
    BOOL ActivateChosenProject = FALSE;
    BOOL ShowEditLexicalRules = FALSE;
    BOOL ShowExitButton = FALSE;
    BOOL ShowUpdateOntology = FALSE;

    // Outputs (Result is also the input of mode 7, Text of mode 3).
    int Result = 0;
    CString Text;
    int Selection = -1;
    int AffixSelection = -1;
    BOOL ExitRequested = FALSE;
    BOOL LexicalRulesRequested = FALSE;
    BOOL NewOntologyChosen = FALSE;
    CString NewOntologyPath;

    // Fills the list with the project databases of the program folder.
    void FillLanguageList();

    // The projects of the program folder as the language lists offer them:
    // its databases less the system's own and files that hold no project,
    // each file once under its own name, without ".mdb", in the folder's
    // order. A file's own name is the one that is no symbolic link; among
    // two hard names of one file, the one the open project `language` goes
    // by (or the one its link leads to), else the first in the folder's
    // order. FALSE (after "No mdb files
    // found.") when the folder holds no database at all. The files looked
    // into are let go again.
    static BOOL ListProjectNames(CStringArray& names, const CString& language = CString());
    // The entries of a language list: those names, with the open project
    // `language` (a name or a path) under the name it goes by: a project
    // kept elsewhere and opened by its path by that path (in place of a
    // link in the folder to its file), one of the folder by the folder's
    // name. Each file once. `shown`: the open project's entry, empty when
    // none is. FALSE as ListProjectNames.
    static BOOL ListLanguageEntries(const CString& language, CStringArray& entries, CString& shown);

    // Whether a database file of the program folder may be offered as a
    // project: not a source text, lexicon, ontology or "Sample.mdb".
    static BOOL IsLanguageFileName(const CString& fileName);
    // Whether a file name, in any letter case, names one of the system's
    // own databases (a source text, lexicon, ontology or "Sample.mdb").
    static BOOL IsSystemDatabaseName(const CString& fileName);
    // Whether a project name or path leads to the database of a language
    // project (not one of the system's own, nor a file without a project);
    // says why not. Opening a project writes into its database.
    static BOOL IsOpenableProject(const CString& language);

    // What the dialog reaches above its own layer, set at start-up (tests set
    // them too). ActivateProject loads the document's current language into
    // it as the Select a Target Language view does; EditBackupName asks for
    // the backup's file name (the one-line prompt), TRUE on OK.
    static inline std::function<void(CQM1Doc&)> ActivateProject;
    static inline std::function<BOOL(CQM1Doc&, CString& name)> EditBackupName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSelchangeCategory();
    afx_msg void OnBrowse();
    afx_msg void OnMakeBackupCopy();
    afx_msg void OnExitProgram();
    afx_msg void OnUpdateOntology();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    void AddCategoryEntries(int count);
    // The list entry at an index; empty when there is none.
    CString ListEntry(int index);
    // The checks on a backup's name; FALSE after saying why it is refused.
    BOOL IsAcceptableBackupName(const CString& name, const CString& project);
};

// The category a structure search looks for (the words and the phrase and
// clause categories), asked only when the search window exists: otherwise
// that is said and nothing asked. FALSE when refused or cancelled.
BOOL AskStructureSearchCategory(CWnd* parent, CQM1Doc* doc, int& category);
