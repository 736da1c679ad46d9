#pragma once
// CSelectTargetLanguage: the Select a Target Language view (view 14). The
// person chooses the project that is open, adds a new one as a copy of
// "Sample.mdb", names the title bar and the start picture, and imports
// components of another project. ActivateProject, which loads a newly chosen
// project into the document, also runs on a windowless instance (the launch
// dialog does so): it needs only Document.
//
// Members are defined by role:
//   SelectTargetLanguage.cpp             the view, the project list, activation
//   SelectTargetLanguage_NewProject.cpp  a new project, its font and alphabet
//   SelectTargetLanguage_Settings.cpp    title-bar name and start picture
//   SelectTargetLanguage_Import.cpp      Import Components
//   SelectTargetLanguage_ImportSfm.cpp   Import a Lexicon from an SFM file
//   SelectTargetLanguage_ImportWord.cpp  Import Lexical and Grammatical Data
//                                        from Word documents, the grammar tables
//   SelectTargetLanguage_ImportLexicon.cpp   the lexicon (word) tables
//   SelectTargetLanguage_ImportSpellout.cpp  Phrase Builder and spellout tables
//   SelectTargetLanguage_ImportLinguaLinks.cpp  Import a LinguaLinks Lexicon
//   SelectTargetLanguage_CommonFeatures.cpp  Initialize Common Features
//   SelectTargetLanguage_ImportClauses.cpp   Word tables: clauses, relative clauses, comparatives
//   SelectTargetLanguage_ImportNounNoun.cpp  Word tables: noun-noun relationships, possessors
//   SelectTargetLanguage_ImportThetaGrid.cpp Word tables: theta-grid adjustments
//   SelectTargetLanguage_ImportLexiconTables.cpp  Word tables: features, agreement, forms,
//                                        adposition type
//   SelectTargetLanguage_ReviewImports.cpp   the words a word table added, reviewed
#include <functional>
#include <vector>

#include "docx/reader/DocxTable.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"

class CQM1Doc;

class CSelectTargetLanguage : public CFormView {
    DECLARE_DYNCREATE(CSelectTargetLanguage)
public:
    CSelectTargetLanguage();
    ~CSelectTargetLanguage() override;

    CComboBox LanguageList;       // control 1003, sorted
    int LanguageIndex = -1;
    CString TitleBarName;         // at most 200 characters
    CString MainImagePath;
    BOOL CenterPicture = FALSE;
    CDatatbl Grid;                // control 1305, hidden
    CQM1Doc* Document = nullptr;
    int SourceTextKind = 0;
    CString CurrentLanguage;      // the project the view considers open
    CString SavedFolder;          // while the picture's file dialog is open
    // Working lists of the import commands of Word documents and SFM files.
    CStringArray ImportList1, ImportList2, ImportList3, ImportList4, ImportList5;

    void OnInitialUpdate() override;
    // Rebuilds LanguageList and LanguageIndex; the controls are not updated.
    void FillProjectList();
    // Whether a name typed for a new project can name its database; says
    // why not.
    static BOOL CheckNewLanguageName(const CString& name);

    // Loads the project that the document's current language names (its
    // settings file is already written) into the document.
    void ActivateProject();
    // Enables or greys the "&Ontology" submenu of the main window's menu.
    void EnableOntologyMenu(BOOL enable);

    // A step of a new project that another part of the program brings,
    // skipped while unset: the Grammar page builds the theta-grid adjustment
    // rules. (The alphabet window opens through the opener table.)
    static inline std::function<void(CQM1Doc&)> BuildThetaGridRules;

    // Where the ontology warning sends the person for help.
    static inline CString SupportContact = u"the ZARN support team";

    afx_msg void OnSelectLanguage();
    afx_msg void OnBrowse();
    afx_msg void OnAddNewLanguage();
    // Add New Language's set-up of the building file `building`, made whole
    // or not at all; FALSE with `failure` the sentence that says why not.
    BOOL SetUpNewProject(const CString& building, CString& failure);
    // Its steps, inside the one transaction; FALSE when one failed.
    BOOL RunNewProjectSetUp(const CString& building);
    void ChooseTargetFont();
    void AskForAlphabet();
    afx_msg void OnMainScreenPicture();
    afx_msg void OnKillFocusNameInTitleBar();
    afx_msg void OnCenterPicture();
    afx_msg void OnFeatureSet();
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnImportComponents();
    afx_msg void OnImportSfmLexicon();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Makes `language` the current one: the settings file, the document,
    // then the whole project is loaded. A name that leads to no project
    // database is refused with a message and changes nothing.
    void OpenLanguage(const CString& language);
    DECLARE_MESSAGE_MAP()

public:
    // ---- Initialize Common Features ----
    void OnInitializeCommonFeatures();
    CString AddFeatureValueWithUniqueCharacter(int category, CString featureName, CString valueName, BOOL targetSide);
    CString CheckImportedFeatureValue(int category, CString word, CString values);

    // The import commands' open-file dialog (the read-only box hidden); the
    // current folder is the same afterwards. FALSE on Cancel.
    BOOL ChooseImportFile(LPCTSTR extension, LPCTSTR filter, CString& path);
    // The text of a file to import; FALSE, after saying that nothing was
    // imported, when it cannot be read.
    static BOOL ReadImportFile(const CString& path, CString& text, BOOL sayNote = TRUE);

    // ---- Word tables ----
    // The selection string of the table importers is "|" + each chosen
    // name + "|"; an importer cuts "|" + name out of it for every table it
    // takes and returns what is left.
    using DocxTables = std::vector<ZarnFileProcessing::DocxTable>;
    afx_msg void OnImportWordDocuments();
    // An empty result: the person cancelled; CancelledSelection then holds
    // the selection as it stood (the table being imported and the later ones).
    CString ImportLexiconTable(CString selection, DocxTables tables, int reviewFlag);
    CString ImportGrammarTable(CString selection, DocxTables tables);
    CString ImportPhraseBuilderTable(CString selection, DocxTables tables);
    CString ImportSpelloutTable(CString selection, DocxTables tables);
    CString ReadPhraseBuilderLayer(const ZarnFileProcessing::DocxTable& table);
    // A text's width in pixels on the view's context: Arial 10, or with
    // targetFont the project's target font, widened by a tenth.
    int MeasureCellText(const CString& text, BOOL targetFont);
    CString ReadSpelloutTableLayer(const ZarnFileProcessing::DocxTable& table, int& modification);
    // FALSE when the phrase rule that gained columns could not be written
    // back (the document has said why).
    BOOL AddPhraseBuilderSlotsToPhraseStructure(int category, CString layers);
    void SetPersonalPronounRealization(CString code);
    void CopyReflexivePronounRule(CString code);
    void CopyReciprocalPronounRule(CString code);
    CString CancelledSelection;
    // Tables an importer took but could not store, or stored only in part
    // (it has said why): the command names them instead of calling every
    // table imported.
    std::vector<CString> RefusedTables;
    // Of RefusedTables, those some of whose rows were imported all the same.
    std::vector<CString> PartlyImportedTables;
    // The review record of the word table being imported (EntryIDs, stems
    // and glosses of the entries whose concept was found, at most 1000).
    CStringArray ImportedEntryIds, ImportedStems, ImportedGlosses;
    int ImportedEntryCount = 0;
    // Empties the review record and sizes its lists for a table; a list that
    // cannot be had is named in a message and the import goes on.
    void SizeReviewRecord();
    // Tests make a sizing fail: called with each list's failure message,
    // TRUE makes that sizing run out of memory.
    static std::function<BOOL(const CString& message)> ReviewAllocationFails;

    // ---- LinguaLinks lexicon ----
    afx_msg void OnImportLinguaLinksLexicon();
    // FALSE (after a message, nothing changed) when the file cannot be read.
    BOOL ImportLinguaLinksLexicon(CString path, CString entryTypes, CString nouns, CString verbs, CString adjectives,
                                  CString adverbs, CString adpositions, CString conjunctions, CString pronouns,
                                  CString particles);

    // ---- Word tables of grammar rules ----
    // Each takes the ticked names ("|A|B|") and every table of the document,
    // imports the ticked tables it knows and gives back the names it did not
    // take.
    using WordTables = DocxTables;
    CString ImportAdverbialClausesTable(CString selection, WordTables tables);
    CString ImportRelativeClausesTable(CString selection, WordTables tables);
    CString ImportComparativeMarkerTables(CString selection, WordTables tables);
    CString MarkAdverbialClausePosition(CString conceptName, CString valueLetter, CString nounMark, CString structures,
                                        int featurePosition);
    // Noun-noun relationship tables; an empty selection when the person
    // stopped the import (the tables left are named to them).
    CString ImportNounNounRelationshipsTable(CString selection, WordTables tables);
    CString MarkEmbeddedNPLocation(CString conceptName, CString valueLetter, CString structures, int featurePosition);
    // The new adposition's index, -1 when none was added.
    int AddRelationshipAdposition(CString conceptName, CString word);
    void AddGenitiveSlotsToNounPhraseRule(int featurePosition);
    void AddAdpositionSlotsToNounPhraseRule();
    // The position (from 1) of a source feature, a spare in the range named
    // for it when it has none; 0 when there is neither.
    int ProvideSourceFeature(int category, CString featureName, int highest, int lowest, CString value1,
                             CString value2, CString values, int width);

    // The source concept a Word table writes as root "-" sense letter; -1
    // (the person told, unless the concept has no "-") when the root or that
    // sense of it is missing.
    int FindTableConceptIndex(int category, const CString& conceptName);

    // Theta-grid adjustment tables: a row update takes the concept, the
    // table's name and cells 1 to 4.
    CString ImportThetaGridTable(CString selection, WordTables tables);
    void UpdateAdjectiveNPArgumentRule(CString conceptName, CString tableName, CString cell1, CString cell2,
                                       CString cell3, CString cell4);
    void UpdateVerbNPArgumentRule(CString conceptName, CString tableName, CString cell1, CString cell2,
                                  CString cell3, CString cell4);
    void UpdateVerbObjectComplementRule(CString conceptName, CString tableName, CString cell1, CString cell2,
                                        CString cell3, CString cell4);
    void UpdateAdjectiveSameSubjectComplementRule(CString conceptName, CString tableName, CString cell1,
                                                  CString cell2, CString cell3, CString cell4);
    void UpdateAdjectiveDifferentSubjectComplementRule(CString conceptName, CString tableName, CString cell1,
                                                       CString cell2, CString cell3, CString cell4);
    // The first theta-grid rule that names the concept; an empty group when
    // there is none.
    void FindThetaGridRuleForConcept(int category, CString conceptName, CString& groupName, int& ruleNumber);
    // The EntryID of the adposition of a form, added when the person agrees;
    // empty when there is none.
    CString FindOrAddAdposition(CString form);
    CString GetArgumentRoleLetter(CString placeholder, CString annotatedSentence);
    // 1 when the annotated example is accepted; 0 after the message that
    // refuses it.
    int ParseAnnotatedSentence(CString event, CString tableName, CString text, CString& clause,
                               CString& complementizer, CString& relation, CString& markingBefore,
                               CString& markingAfter, CString& verbFormCode, int& raisedAgent, int& pro);
    // 1 with the 0-based position of the category's source feature "Phrase
    // Builder Form Specification"; 0 with -1 when it has none.
    int FindPhraseBuilderFormFeature(int category, int& index);

    // ---- Word tables of lexicon definitions (steps of the lexicon table
    // import once it has recognised a table and struck its name) ----
    // "Name/L|" per ","-separated value name, each letter unique.
    // The names a letter is left for none of, when asked, in `leftOut`.
    CString AssignFeatureValueLetters(CString valueNames, CStringArray* leftOut = nullptr);
    void ImportFeatureTable(const ZarnFileProcessing::DocxTable& table, int category);
    // shortName: the table's name before any ":", for the message.
    void ImportAgreementTable(const ZarnFileProcessing::DocxTable& table, int category, CString shortName);
    void ImportFormsTable(const ZarnFileProcessing::DocxTable& table, int category);
    // The Rules_Lexical rules a form's description asks for; flag is 1.
    void AddLexicalRulesFromFormDescription(int category, CString formName, CString description, int flag);
    void ImportAdpositionTypeTable(const ZarnFileProcessing::DocxTable& table);

    // Every word of the category gets a text for each lexical form: the
    // empty ones are generated (in memory; typed forms stay).
    void FillMissingLexicalForms(int category);
    // The words of the first `count` ReviewEntryIDs, in lexicon order, on
    // the features and then the forms page, as the person asks.
    void ReviewImportedEntries(int category, int count, CString tableName);
    // The field after n "|"-ended fields; empty when no "|" ends it.
    CString GetBarField(int n, CString text);
};
