#pragma once
// The one document of the program: it owns the project's data and is the only
// way to its databases. Its members are declared below in sections, each under
// a "// ---- <section> ----" banner, and defined in the files beside it:
//
//   Section                              Defined in
//   Construction and life                QM1Doc.cpp
//   Database access                      QM1Doc_Database.cpp
//   Project state                        (data members, set up in QM1Doc.cpp)
//   Settings (Properties table)          QM1Doc_Properties.cpp
//                                        QM1Doc_Setup.cpp
//                                        QM1Doc_Audiences.cpp
//                                        QM1Doc_Fonts.cpp
//                                        QM1Doc_SourceText.cpp
//                                        QM1Doc_ColumnWidths.cpp
//                                        QM1Doc_References.cpp
//   Language, versions and notes topics  QM1Doc_Language.cpp
//                                        QM1Doc_Versions.cpp
//                                        QM1Doc_Notes.cpp
//   Schema upgrade                       QM1Doc_SchemaUpgrade.cpp
//                                        QM1Doc_FeatureImport.cpp
//                                        QM1Doc_Tables.cpp
//                                        QM1Doc_FeatureRename.cpp
//   Source texts                         QM1Doc_SourceTexts.cpp
//                                        QM1Doc_SavedText.cpp
//   Analysed verses and residue topics   QM1Doc_AnalyzedVerse.cpp
//                                        QM1Doc_VerseRecords.cpp
//                                        QM1Doc_ResidueTopics.cpp
//   Text books and differences           QM1Doc_TextBooks.cpp
//                                        QM1Doc_Differences.cpp
//   Verse working arrays and features    QM1Doc_VerseArrays.cpp
//                                        QM1Doc_Features.cpp
//                                        QM1Doc_FeatureCache.cpp
//   Source lexicon                       QM1Doc_SourceLexicon.cpp
//                                        QM1Doc_UserConcepts.cpp
//   Ontology installation and every      QM1Doc_OntologyInstall.cpp
//     project                            QM1Doc_AllProjects.cpp
//                                        QM1Doc_AddSourceWord.cpp
//   Source concept insertion             QM1Doc_ConceptInsertion.cpp
//   Alphabet and phonetic features       QM1Doc_Alphabet.cpp
//                                        QM1Doc_PhoneticFeatures.cpp
//   Other databases and counts           QM1Doc_OtherDatabases.cpp
//                                        QM1Doc_Counts.cpp
//   Target lexicon                       QM1Doc_TargetLexicon.cpp
//                                        QM1Doc_LexicalForms.cpp
//                                        QM1Doc_StemOrder.cpp
//                                        QM1Doc_Quiz.cpp
//                                        QM1Doc_LexiconExport.cpp
//   Concept mappings                     QM1Doc_Mappings.cpp
//   Sorting and importing the target     QM1Doc_SortTargetLexicon.cpp
//     lexicon                            QM1Doc_ImportLexicon.cpp
//                                        QM1Doc_ManualAnalysis.cpp
//   Adding and deleting target entries   QM1Doc_AddTargetEntry.cpp
//                                        QM1Doc_DeleteTargetEntry.cpp
//   Analyzer copy, numerals and quiz     QM1Doc_AnalyzerCopy.cpp
//     words                              QM1Doc_AlphabetWords.cpp
//   Rule store: rule types, lookup and   QM1Doc_RuleStore.cpp
//     loader cache                       QM1Doc_RuleLoader.cpp
//                                        QM1Doc_RuleOrder.cpp
//   Structure rules and insertion labels QM1Doc_StructureRules.cpp
//                                        QM1Doc_InsertionLabels.cpp
//                                        QM1Doc_Counts.cpp
//   Grammar topics, issues and table     QM1Doc_GrammarTopics.cpp
//     maintenance                        QM1Doc_GrammarIssues.cpp
//                                        QM1Doc_RecentRules.cpp
//                                        QM1Doc_TableMaintenance.cpp
//   Checks before writing                QM1Doc_GivenText.cpp
//   Spellout and lexical rules           QM1Doc_SpelloutRules.cpp
//                                        QM1Doc_LexicalRules.cpp
//   Rule rewrites, renames and project   QM1Doc_RuleRewrite.cpp
//     copies                             QM1Doc_FeatureRename.cpp
//                                        QM1Doc_TargetFeatures.cpp
//                                        QM1Doc_ProjectCopy.cpp
//   Complex concept rules                QM1Doc_ComplexConcepts.cpp
//                                        QM1Doc_ComplexConceptInsertion.cpp
//   Find/replace, morphophonemic and     QM1Doc_FindReplaceRules.cpp
//     other rule rows                    QM1Doc_NounNounRules.cpp
//                                        QM1Doc_SourceAnalysisRules.cpp
//                                        QM1Doc_TenseRules.cpp
//                                        QM1Doc_FeatureCodes.cpp
//   Rule groups, attributes and order    QM1Doc_RuleGroups.cpp
//                                        QM1Doc_RuleAttributes.cpp
//                                        QM1Doc_RuleOrder.cpp
//   Feature copying, clitic and phrase   QM1Doc_FeatureCopyingRules.cpp
//     structure rules                    QM1Doc_CliticRules.cpp
//                                        QM1Doc_PhraseStructureRules.cpp
//                                        QM1Doc_DeleteRule.cpp
//   Start-up, launch loop and title      QM1Doc.cpp
//                                        QM1Doc_Launch.cpp
//   Category names and word labels       QM1Doc_CategoryNames.cpp
//   Notes topics, differences and verse  QM1Doc_NotesTopics.cpp
//     side fields                        QM1Doc_Differences.cpp
//   Concept marks, text operations, rule QM1Doc_ConceptMarks.cpp
//     moves and target entries           QM1Doc_TextOperations.cpp
//                                        QM1Doc_RuleMoves.cpp
//                                        QM1Doc_TargetEntries.cpp
//   Rule group listing                   QM1Doc_GroupListing.cpp
//   Lexical form generation              QM1Doc_LexicalFormGeneration.cpp
//   Generator read caches                QM1Doc_GeneratorCaches.cpp
//                                        QM1Doc_LookupCaches.cpp
//   Development view (words)             QM1Doc_DevelopmentWords.cpp
//   References and display               (none yet)
//   Views of the main frame              (data members, set by the frame)
//   Generator support                    (data members, set by the generator)
//   Development view (text)              QM1Doc_DevelopmentRuleDescription.cpp
//   Development view (generate)          QM1Doc_DevelopmentVerse.cpp
//   Development view (library tree)      QM1Doc_DevelopmentLibrary.cpp
//   Grammar Spy (display)                QM1Doc_GrammarSpyDisplay.cpp
//   Rule copies between groups and       QM1Doc_RuleCopy.cpp
//     projects
//   Changes made whole                   QM1Doc_WholeChanges.cpp
//
// A new role gets its own QM1Doc_<role>.cpp and its line here.
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/afx.h"
#include "platform/dao.h"
#include "platform/ui/Document.h"
#include "shared/DatatblFont.h"
#include "document/ComplexConceptRuleRow.h"
#include "document/TargetLexicon.h"

class COpenedWindow;
class CView;

// Generator runs in progress in the program: the verse driver raises the
// count when a run starts (after loading the feature cache) and lowers it on
// every way out of the run.
inline int GeneratorBusyCount = 0;

namespace spanning_rows {
struct SourceLog;
}
namespace kept_concepts {
struct LexiconList;
}

class CQM1Doc : public CDocument {
public:
    // ---- Construction and life ----------------------------------------------
    CQM1Doc();
    ~CQM1Doc() override;

    // ---- Database access ----------------------------------------------------
    // The one open database, table definition and recordset. Callers use the
    // table definition and recordset directly after a successful open and
    // never keep them across another open call.
    std::unique_ptr<CDaoDatabase> CurrentDatabase;
    std::unique_ptr<CDaoTableDef> CurrentTableDef;
    std::unique_ptr<CDaoRecordset> CurrentRecordset;
    // TRUE while the open database was opened by a bare name (so lies in the
    // program folder): a project opened by its path elsewhere may have the
    // same file name.
    BOOL CurrentDatabaseByName = FALSE;

private:
    // OpenDatabase's look at the project's file (see ReadProjectAfresh).
    BOOL ProjectFileAsRead(const CString& given);
    // The same as a change of the open project begins (BeginChange).
    BOOL ProjectChangeMayBegin();
    BOOL ReadingProjectAfresh = FALSE;
    BOOL AtRest = FALSE;
    BOOL RefusalSaid = FALSE;
    // The project's file refused while another program holds it was said
    // for what the person is doing (said again for the next thing done).
    static inline BOOL HeldSaid = FALSE;
    // The project's file as last read, and the times it had been found
    // written anew then.
    CString ProjectFileRead;
    std::uint64_t ProjectFileWrittenAnew = 0;

public:

    // Makes the named database current: ".mdb" is added unless the name ends
    // in ".mdb" or ".new"; a name without "/" lies in the program folder.
    BOOL OpenDatabase(const CString& name);
    // The open project's file written anew under the program (a backup copied
    // over it) is read afresh as every opening reads a project, and every
    // view redrawn, before the program handles the next thing a person does
    // (ReadProjectsWrittenAnew, which the application calls then); found
    // while something is under way, OpenDatabase refuses the project until
    // then and says so once. FALSE when the copy cannot be opened as it
    // stands (said, and the project closed).
    BOOL ReadProjectAfresh();
    static void ReadProjectsWrittenAnew();
    // Every document takes part while it lives, once it has read a project.
    void ShowsProject(BOOL shown);
    // The loading of a chosen project that every door runs (the Select a
    // Target Language view's); the application sets it at start-up.
    static inline std::function<void(CQM1Doc&)> ActivateProjectOfDocuments;
    // All rows of a table in ID order (the name normalised as a table name).
    BOOL OpenTableRecordset(CString table);
    // The rows a query selects, in ID order. Values go in as "?" parameters,
    // never into the text.
    BOOL OpenQueryRecordset(CString table, CString sql, const std::vector<COleVariant>& params = {});
    // Opens the table definition of a table of the current database.
    BOOL TableExists(CString table);
    BOOL CreateField(CString name, short type, long size, long attributes);
    // Whether the open table definition has the field; the engine's failure
    // is thrown.
    BOOL TableDefHasField(const CString& field);
    void CloseDatabase();
    // After a walk across databases: the one left current and every file
    // the walk opened and nothing else uses are closed, so that a project
    // the program no longer works in can be copied or moved whole.
    void LetGoOfWalkedDatabases();
    void CloseTableDef();
    void CloseRecordset();
    // Writes the database version of the current project.
    void SetDatabaseVersion(float version);
    // A field of the first row of a table of a database: Null when the
    // database, table or row is missing (the missing one has said so).
    COleVariant ReadFirstRowField(const CString& database, const CString& table, LPCTSTR field);
    // Writes a field of the first row of a table of a database; FALSE when
    // nothing was written (the failure has been shown).
    BOOL WriteFirstRowField(const CString& database, const CString& table, LPCTSTR field, const COleVariant& value);
    // A table name as the databases store it: blanks become "_", apostrophes
    // and dashes are dropped.
    static CString NormaliseTableName(const CString& name);
    // Shows an engine failure: a fixed lead-in followed by the engine's text.
    static void ShowEngineError(LPCTSTR leadIn, const CDaoException& e);
    // How many engine failures have been shown: a change of many steps that
    // each show their own failure learns from it that one of them failed.
    static inline int EngineFailuresShown = 0;
    // The engine's text of the last failure shown, for a change that holds
    // its steps' boxes back and says once why it failed.
    static inline CString LastEngineFailure;
    // The archived ontology file named by the project and found missing, once
    // said: every reader of the ontology would say it again.
    CString MissingOntologyShown;
    // `path` is the archived ontology the project names (not the installed
    // one), and no file is there.
    BOOL ArchivedOntologyMissing(const CString& path);
    // A write of the current recordset the engine refused: the edit or
    // addition it holds is ended, the failure shown and the recordset
    // closed. FALSE, for the caller to give back.
    BOOL AbandonRecordsetWrite(LPCTSTR leadIn, const CDaoException& e);

    void ShowWaitCursor();
    void ShowArrowCursor();
    void GetMonitorSize(int& width, int& height);

private:
    BOOL OpenRecordset(int type, const CString& source, const std::vector<COleVariant>& params);

public:
    // ---- Project state ------------------------------------------------------
    CString CurrentLanguage = u"English";
    int CurrentAudience = 1;

    // ---- Settings (Properties table) ----------------------------------------
    // Every getter opens the project database and reads its one settings row
    // afresh; whatever cannot be read gives the setting's built-in value.
    // Every setter writes one field of that row and reports whether it did.
    // An accessor that takes a language name reads that project (the current
    // one when the name is empty) and leaves its database current.
    CString GetCurrentLanguage();
    // The project's name: the current language, or for a project opened by
    // its path the file's name without its folder and ".mdb". The English
    // and Analyzer projects are known by it wherever they lie.
    CString CurrentProjectName() const { return ProjectNameOf(CurrentLanguage); }

    // Keyed families: the key numbers are part of the interface.
    CString GetStringProperty(int key);
    BOOL SetStringProperty(int key, CString value);
    int GetFlagProperty(int key);
    BOOL SetFlagProperty(int key, int value);
    void LoadFlagProperties();
    int GetIntProperty(int key);
    BOOL SetIntProperty(int key, int value);
    COLORREF GetColorProperty(int key);
    BOOL SetColorProperty(COLORREF colour, int key);
    int GetDisplayHelpNotesInGrammarIntroduction();
    int GetIncludeAllAlternativeAnalyses();
    BOOL SetDisplayHelpNotesInGrammarIntroduction(int value);
    BOOL SetIncludeAllAlternativeAnalyses(int value);

    // Audiences: entries of option digits, "^", name, ";".
    CString GetAudienceName(int audience, CString language);
    CString GetCurrentAudienceFlags();
    BOOL SetCurrentAudience(int audience);

    // Fonts, sizes and colours.
    CString GetSourceFontName(int sourceTextType);
    BOOL SetSourceFontName(CString name, int sourceTextType);
    int GetSourceFontSize(int sourceTextType);
    BOOL SetSourceFontSize(int size, int sourceTextType);
    int GetSourceTableRowHeight(int sourceTextType);
    BOOL SetSourceTableRowHeight(int height, int sourceTextType);
    CString GetTargetFontName(BOOL scriptConversion, CString language);
    BOOL SetTargetFontName(CString name, BOOL scriptConversion);
    int GetTargetFontSize(BOOL scriptConversion, CString language);
    BOOL SetTargetFontSize(int size, BOOL scriptConversion);
    int GetTargetEditControlHeight(CString language);
    BOOL SetTargetEditControlHeight(int height);
    int GetTargetTableRowHeight(CString language);
    BOOL SetTargetTableRowHeight(int height);
    COLORREF GetTargetTableBackgroundColor(CString language);
    BOOL SetTargetTableBackgroundColor(COLORREF colour);
    void LoadTargetFontNames();
    int GetAdaptationFontSize();
    BOOL SetAdaptationFontSize(int size);
    int GetAdaptationEditControlHeight();
    BOOL SetAdaptationEditControlHeight(int height);
    int GetAdaptationTableRowHeight();
    BOOL SetAdaptationTableRowHeight(int height);
    COLORREF GetUsersFeatureValuesColor();
    BOOL SetUsersFeatureValuesColor(COLORREF colour);
    void LoadCCTableForScript();
    BOOL SetCCTableForScript(int value);
    BOOL SetCCTableForScriptFileName(CString fileName);

    // Source-text choice, source databases, start picture and title.
    void LoadSourceTextSettings();
    BOOL SelectSourceText(int sourceTextType);
    BOOL SetSourceText(CString name);
    void LoadSourceDatabaseNames();
    BOOL SetSourceDatabaseNames(CString grammarIntroductionDb, CString communityTextsDb,
                                CString englishBibleDb, CString missionsDocumentsDb,
                                CString ontologyDb);
    CString GetMainImagePath();
    BOOL SetMainImagePath(CString file);
    CString GetNameInTitleBar();
    // "Zarn" with the Bible database, else "Kavel".
    static CString EditionName();
    // The program's title that message boxes show: the name in the title
    // bar, or the edition's when that is empty.
    static void NoteProgramTitle(const CString& nameInTitleBar);
    BOOL SetNameInTitleBar(CString name);

    // Setup strings and small settings.
    CString GetTranslationSetup();
    BOOL SetTranslationSetup(CString setup);
    // The target text view's screen arrangement: its own field, since the
    // generation setup gives position 4 of TranslationSetup another meaning.
    // A project without the field reads the standard screen and gets the
    // field on the first write.
    BOOL GetTargetTextWideScreen();
    BOOL SetTargetTextWideScreen(BOOL wide);
    CString GetDevelopmentSetup();
    BOOL SetDevelopmentSetup(CString setup);
    CString GetTranslationColors();
    BOOL SetTranslationColors(CString colours);
    CString GetLexemeColors();
    BOOL SetLexemeColors(CString colours);
    int GetTranslationText();
    BOOL SetTranslationText(int value);
    CString GetIncludedFeatures(int which, CString language);
    BOOL SetIncludedFeatures(int which, CString digits);
    int GetQuizWaitTime(BOOL targetToGloss, int which);
    BOOL SetQuizWaitTime(BOOL targetToGloss, int which, int value);
    void GetBreakpointDialogLocation(int& left, int& top);
    BOOL SetBreakpointDialogLocation(int left, int top);
    CString GetComplexConceptActivationComment(int item);
    BOOL SetComplexConceptActivationComment(int item, CString comment);
    BOOL SetImplicitInfo(CString digits);
    BOOL SetAlwaysUseSyntacticNames(int value);
    BOOL SetDatabaseArchiveDate();

    // Grid column widths (table Column_Widths).
    int GetColumnWidth(int syntacticCategory, int view, CString columnName);
    BOOL SetColumnWidth(int syntacticCategory, int view, CString columnName, int width);

    // Stored references: one "|"-ended item per source-text type (slot).
    void GetCurrentPassage(int* book, int* chapter, int* beginningVerse, int* endingVerse, int slot);
    BOOL SetReadingReference(int book, int chapter, int beginningVerse, int endingVerse, int slot);
    void GetDevelopmentReference(int* book, int* chapter, int* verse, int slot);
    BOOL SetDevelopmentReference(int book, int chapter, int verse, int slot);
    void GetRangeReferences(int* startBook, int* startChapter, int* startVerse,
                            int* endBook, int* endChapter, int* endVerse, int slot);
    BOOL SetRangeReferences(int startBook, int startChapter, int startVerse,
                            int endBook, int endChapter, int endVerse, int slot);
    CString GetAnalysisReference();
    BOOL SetAnalysisReference(CString reference);

    // Passage lists: kind 1 MultiTexts, 2 ProblemTexts, 3 the current type's
    // part of SearchTexts, 4 MultiTexts of the ontology, other the whole
    // SearchTexts.
    CString GetPassageList(int kind);
    BOOL SetPassageList(CString list, int kind);
    CString ScanPassageListText();

    // Display services: grid fonts (each call makes a new object that the
    // caller owns) and the program's version text.
    std::unique_ptr<CDatatblFont> CreateTargetOleFont();
    std::unique_ptr<CDatatblFont> CreateSourceOleFont(int sourceTextType);
    std::unique_ptr<CDatatblFont> CreateAdaptationOleFont();
    static CString GetProgramVersion();

    // Document copies of settings, loaded at project open (see the loaders)
    // and refreshed by their setters.
    int ShowColumnForAudioFiles = 0;
    int ShowColumnForVocabQuizDifficultyDegree = 0;
    int PromptForGrammarRulesTopics = 1;
    int MainImageFillsFrame = 0;
    int SaveAnnotatedTargetText = 0;
    int AutoPromptForConceptsAndRules = 0;
    int DisplayGlossesInGeneratedText = 0;
    int SingleSentenceMode = 0;
    int DeletePROModifiers = 0;
    int ThetaGridAdpositionInsertionIntoNPRel = 1;
    int DeleteClosingQuotationFrames = 0;
    int PromptForNewSpeechSituations = 1;
    int SpeechStyleRulesIncludeSourceText = 0;
    int ThetaGridAdpositionInsertionIntoArguments = 0;
    int ShowThetaGridAdjustmentRule = 0;
    int HasAlphabet = 0;
    int UsesArabicNumerals = 0;
    int RightToLeft = 0;
    CString ShowCitationForms;
    CString CharactersForMarkingImplicitInfo;
    CString FontName;
    CString CCFontName;
    int CCTableForScript = 0;
    CString CCTableForScriptFileName;
    BOOL AlwaysUseSyntacticNames = TRUE;
    // Until a project's setting is read the video subtitles are current.
    int CurrentSourceTextType = 5;
    CString EnglishBibleDatabaseName = u"Bible.mdb";
    CString GrammarIntroductionDatabaseName = u"GrammarIntroduction.mdb";
    CString MissionsDocumentsDatabaseName = u"MissionsDocuments.mdb";
    CString CommunityTextsDatabaseName = u"CommunityDevelopmentTexts.mdb";
    CString OntologyDatabaseName = u"Ontology.mdb";


    // ---- Language, versions and notes topics --------------------------------
    // The settings file naming the language last worked in: "ZARN.INI" when
    // "Bible.mdb" is in the program folder, else "KV.INI", in the working
    // folder; the name as UTF-16LE, nothing else. Both set CurrentLanguage,
    // and writing also sets the title.
    void ReadCurrentLanguage();
    void WriteCurrentLanguage(CString language);

    // Version stamps: the first row of their table. Readers never fail and
    // give 0 or an empty text for whatever cannot be read.
    float GetDatabaseVersion(CString database);
    // The version of "Sample.mdb" with two decimals, truncated ("3.90").
    CString GetSampleDatabaseVersion();
    // 1 when "Sample.mdb" is at least the version this program needs, else
    // 0 after telling the person why.
    int CheckSampleDatabaseVersion();
    CString GetBibleVersion();
    CString GetCommunityDevelopmentTextsVersion();
    void SetOntologyVersion(CString version, CString database);
    void SetProjectOntologyVersion(CString version);
    float GetComplexConceptInsertionRulesVersion(CString database);
    // An empty database name writes the current project.
    void SetComplexConceptInsertionRulesVersion(float version, CString database);
    // The Archive date of a database file (a path as given), in the user's
    // date format.
    CString GetDatabaseArchiveDate(CString fileName);

    // Notes topics in General_Notes of the project (projectSide) or of the
    // ontology database: a text column named after the topic and its
    // "Fonts" column.
    void AddNotesTopicFields(CString topic, BOOL projectSide);
    void SaveNotesTopic(CString topic, BOOL projectSide, CString text, CString fonts);

    // ---- Schema upgrade -----------------------------------------------------
    // Brings the current project up to the schema of "Sample.mdb" when its
    // stamp is older: adds the tables, fields and rows it lacks, never changes
    // what it has, and stamps it only once everything has been added.
    void UpgradeDatabase();
    // Brings the project's source features up to "Sample.mdb"'s, position by
    // position within each category, keeping the names and values the person
    // gave them.
    void ImportNewFeaturesFromSample();
    // One feature's value list and examples: the reference's, then the
    // person's own values (a code the reference now uses is changed, with a
    // warning).
    void MergeImportedFeatureValue(int category, CString referenceName, CString referenceValues,
                                   CString referenceExamples, CString projectValues, CString projectOriginalValues,
                                   CString projectExamples, CString& mergedValues, CString& mergedExamples);
    // Rule store services the upgrade needs. A new table of the current
    // database with only the counter ID; its definition stays current. The
    // name is normalised as look-ups normalise it; CreateExactTable takes it
    // as it is (a copy of another database's table).
    void CreateTable(CString name);
    void CreateExactTable(const CString& name);
    // Renames a feature in its table and where the project's rules and column
    // widths name it, everywhere or nowhere; 0 when the project or the
    // feature's row is missing, the new name is refused or a row could not
    // be rewritten (said why).
    int RenameFeature(int category, CString oldName, CString newName, BOOL targetFeature);

    // ---- Source texts -------------------------------------------------------
    // Verses of the source-text databases: one table per book, one row per
    // verse in ID order, a verse found by its position (VerseRow). Readers give
    // the empty text for whatever cannot be read; writers then write nothing.
    void GetSourceVerse(CString& text, int book, int chapter, int verse, int sourceTextType, BOOL plain);
    // Whether the source text holds a table for the book (a walk over the
    // whole text passes quietly over the books it lacks).
    BOOL SourceBookStored(int book, int sourceTextType);
    // The same asked of the program folder, with the third answer a view
    // needs: 1 held, 0 the database or the book's table is not there, -1
    // the database is there but would not open (the engine has said why).
    int SourceBookHeld(int book, int sourceTextType);
    // The first book of a source text that the program folder holds, 0 when
    // it holds none.
    int FirstHeldSourceBook(int sourceTextType);
    // What to offer instead of a text or book the program folder lacks: the
    // first book it holds of that text ("Ruth"), else of another text ("Ruth
    // in the Bible"); empty when it holds none.
    CString HeldSourceChoice(int missingType);
    // A reference to a book the program folder lacks, in a text it holds,
    // moved to that text's first book it holds (chapter 1, verse 1); FALSE
    // when it is held, or its text is missing (the person's to change).
    // A caller that has asked SourceBookHeld already says so: a book the
    // text lacks is named in a box at each ask.
    BOOL MoveToHeldBook(int sourceTextType, int& book, int& chapter, int& verse, BOOL knownUnheld = FALSE);
    // Why there is no verse of books startBook..endBook of a text the
    // program folder lacks to `use` ("show", "generate"), and what to choose
    // with the button named instead.
    CString UnheldSourceMessage(int sourceTextType, int startBook, int endBook, LPCTSTR use, LPCTSTR button);
    void GetKJVVerseText(CString& text, int book, int chapter, int verse, BOOL tilde);
    void StoreKJVText(int book, int chapter, int verse, CString text);
    void GetVerseComments(CString& text, int book, int chapter, int verse);
    void SetVerseComments(int book, int chapter, int verse, CString text);
    void AddReferenceRecord(int book, int chapter, int verse, CString text);
    void GetAnalyzedVerseByIndex(CString& text, int book);
    void SetAnalyzedVerseByIndex(int book, CString text);
    int IsAnalyzedVerseFlagSet(int book, int chapter, int verse, int sourceTextType);
    // The zero-based row of a verse in its book table.
    int GetVerseRow(int book, int chapter, int verse, int sourceTextType);
    // Saved target text of the project ("Target_" + prefix + book) and the
    // notes of both sides.
    static CString GetTextTypePrefix(int sourceTextType);
    CString GetVerseText(CString& text, int book, int chapter, int verse, int sourceTextType,
                         CString database, BOOL tilde, BOOL whole);
    // GetVerseText of each verse from `verse` to the chapter's last, in one
    // opening of the database.
    std::vector<CString> GetChapterVerseTexts(int book, int chapter, int verse, int sourceTextType,
                                              CString database, BOOL tilde, BOOL whole);
    CString GetSavedTargetVerse(CString& text, int book, int chapter, int verse, int sourceTextType,
                                BOOL residue, BOOL whole);
    void SaveTargetVerse(int sourceTextType, int book, int chapter, int verse, int line, CString text,
                         BOOL residue);
    void GetVerseNotes(int book, int chapter, int verse, BOOL targetSide, CString& notes, CString& noteFonts);
    // FALSE, after saying why, when the note was not written: the verse's
    // book has no row for it (a blank note there is no loss: TRUE), or its
    // database or table did not open.
    BOOL SaveVerseNote(int book, int chapter, int verse, BOOL targetSide, CString note, CString noteFonts);
    // Line n (from 1) of a text of CR LF-ended lines; a text without CR LF is
    // one line.
    static CString GetAudienceLine(const CString& text, int line);
    // The project whose My Examples the development view works through;
    // emptied when a project is activated.
    CString MyExamplesProject;

private:
    // Opens a database and a book table and moves to a verse's row; FALSE
    // when any of them is missing.
    BOOL OpenVerseRow(const CString& database, const CString& table, int row);
    // Moves the open recordset to a verse's row; FALSE when it has none.
    BOOL MoveToVerseRow(int row);
    CString ReadCurrentText(LPCTSTR field);
    // A saved verse line as GetVerseText shows it: its reference first.
    CString SavedVerseText(CString saved, int book, int chapter, int verse, int sourceTextType, BOOL tilde,
                           BOOL whole);
    // Writes fields of the current row in one update; FALSE (after saying
    // why) when nothing was written.
    BOOL WriteCurrentTexts(std::initializer_list<std::pair<LPCTSTR, CString>> fields);
    CString SourceTextDatabase(int sourceTextType, int book);

public:
    // The file of the source text's database for a book ("VideoSubtitles.mdb",
    // the project for My Examples) when it is in the program folder, else
    // empty: a view can say once that it is missing instead of an engine
    // message per read.
    CString MissingSourceTextDatabase(int sourceTextType, int book);
    // The file OpenDatabase opens for a name: ".mdb" added unless it ends in
    // ".mdb" or ".new", in the program folder unless it is a path.
    static CString DatabaseFilePath(const CString& given);

    // ---- Analysed verses and residue topics ---------------------------------
    // Writing verses by the row rules of the source texts above; the format
    // of an analysis is CAnalyzedVerse's. A write whose verse has no row in
    // its book table (or lies outside the book's chapters and verses) writes
    // nothing and says so; the writers give FALSE whenever nothing was written.
    static constexpr int MaxAnalyzedVerseLength = 15000;
    BOOL SaveAnalyzedVerse(int book, int chapter, int verse, int sourceTextType, CString text, BOOL intoVerse);
    // The verse's edited analysis stored and the analyser's best analysis
    // beside it cleared, in one change of the verse's database.
    BOOL SaveEditedAnalysis(int book, int chapter, int verse, int sourceTextType, const CString& text);
    // The person's own examples in Source_My_Examples of a named project
    // (example n in row n - 1, 1-500).
    CString GetMyExample(CString project, int example, BOOL fromVerse);
    BOOL SaveMyExample(CString project, int example, CString text, BOOL intoVerse);
    // A verse of a newly delivered English Bible ("EnglishBible.new"), read
    // only while the English Bible is the current source text.
    CString GetEnglishBibleVerse(int book, int chapter, int verse, BOOL fromVerse);
    void GetSourceDatabaseNames(CString& grammarIntroductionDb, CString& communityTextsDb, CString& englishBibleDb,
                                CString& missionsDocumentsDb, CString& ontologyDb);

    // A verse row of another English Bible database copied over the same
    // verse of the English Bible source database: Verse, AnalyzedVerse (only
    // WithAnalysis), Notes, NoteFonts, KJV, Comments, each whole. A failed
    // copy writes nothing.
    BOOL CopyVerseRecordWithAnalysis(int book, int chapter, int verse, CString sourceDatabase);
    void CopyVerseRecord(int book, int chapter, int verse, CString sourceDatabase);
    // The number of names listed in Target_TLText_BookNames.
    int CountTargetTextBooks();

    // Residue topics of the project (Residue_Topic_Names, in ID order) and
    // the general notes of the project or of the ontology (General_Notes).
    int CountResidueTopics();
    CString GetResidueTopicAt(int position);
    CString GetResidueTopicName(int topicId);
    // The topic's ID as decimal text; empty when no topic has that name.
    CString FindResidueTopic(CString name);
    CString GetNotesLastTopic(BOOL fromProject);
    void GetGeneralNote(CString topic, BOOL fromProject, CString& text, CString& fonts);

private:
    BOOL CopyVerseFields(int book, int chapter, int verse, const CString& sourceDatabase, BOOL withAnalysis);

public:
    // ---- Text books and differences -----------------------------------------
    // Books of target-language text in the project: Target_TLText_BookNames
    // lists the names (each ended by "^", book n the n-th); each book has the
    // table "Target_TLText_" + its name, normalised as every table name.
    // AddTargetTextBook gives the new book's number or -1 (nothing listed).
    int AddTargetTextBook(CString name);
    int CreateTargetTextBookTable(CString name);
    CString GetTargetBookName(int n);
    int AddTargetTextBookRow(int n);
    // Lists of 1000 verses whose text differs from the saved one (kind 1
    // multiple texts, 2 problem texts, 4 multiple texts of the ontology, other
    // the source type's own list), the analyzer's best analyses, alternative
    // analyses of English Bible verses ("ch,v&text^" per verse, one row per
    // book) and the Duvu Zuzodiv verses.
    CString GetDifferenceVerse(CString& text, int index, int listKind, int sourceTextType);
    void RemoveDifference(int index, int listKind, int sourceTextType);
    // FALSE when the verse's row was not written.
    BOOL SetAnalyzersBestAnalysis(int book, int chapter, int verse, int sourceTextType, CString text);
    CString GetAlternativeAnalyses(CString& text, int book, int chapter, int verse, int unused);
    void SetAlternativeAnalyses(int book, int chapter, int verse, int unused, CString text);
    // FALSE when the verse could not be written (no such verse or database).
    BOOL SaveDuvuZuzodivVerses(int book, int chapter, int verse, CString text);

private:
    BOOL OpenTargetBookList();
    BOOL OpenDifferenceList(int listKind, int sourceTextType);

public:

    // ---- Verse working arrays and features ----------------------------------
    // The verse being shown, analysed or generated, one entry per token. The
    // arrays are sized once (AllocateWorkingArrays) and never grow: every
    // writer keeps its index below the capacity (an index past the end
    // throws rather than writing).
    static constexpr int MaxVerseTokens = 500;
    static constexpr int MaxPreviousVerseTokens = 300;
    static constexpr int MaxPassageVerses = 1000;
    static constexpr int NounBufferSlots = 36;
    void AllocateWorkingArrays();
    // Sizes one array; running out of memory says which array (failure) and
    // leaves it empty so that work goes on.
    static void SizeWorkArray(CStringArray& array, int entries, LPCTSTR failure);
    CStringArray TranslationSourceWords;
    CStringArray TranslationFeatures;  // the token's feature label
    CStringArray TranslationTargetWords;
    CStringArray TranslationTargetGlosses;
    CStringArray TranslationAnalysis;
    CStringArray TranslationSurfaceForms;
    CStringArray TranslationHistory;
    CStringArray TranslationBriefGlosses;
    CStringArray TranslationNounBuffer;  // slots 1-35
    int TranslationEntryIndexes[MaxVerseTokens] = {};
    int TraceWordColors[MaxVerseTokens] = {};
    // The last sentence of the previous verse.
    CStringArray PreviousVerseSourceWords;
    CStringArray PreviousVerseFeatures;
    CStringArray PreviousVerseTargetWords;
    CStringArray PreviousVerseBriefGlosses;
    CStringArray PreviousVerseTargetGlosses;
    int PreviousVerseEntryIndexes[MaxPreviousVerseTokens] = {};
    // Constituents moved out by phrase structure rules.
    CStringArray PhraseStructureSourceWords;
    CStringArray PhraseStructureFeatures;
    CStringArray PhraseStructureTargetWords;
    CStringArray PhraseStructureHistories;
    CStringArray PhraseStructureBriefGlosses;
    CStringArray PhraseStructureTargetGlosses;
    int PhraseStructureEntryIndexes[MaxVerseTokens] = {};
    // One entry per verse of the passage being generated.
    CStringArray TranslationVerses;
    CStringArray TranslationSourceVerses;
    CStringArray TranslationOldTargetVerses;
    CStringArray TranslationKJVVerses;
    CStringArray TranslationEnglishVerses;
    CStringArray TranslationDifferentTargetVerses;
    CStringArray TranslationResidueVerses;
    // The generator's rules: restructuring (types 10 and 2), theta grid
    // adjustment (type 12) and every other type.
    int RuleArrayCapacity = 0;
    CStringArray RulesArray;
    CStringArray RestructuringRulesArray;
    CStringArray ThetaGridAdjustmentRulesArray;
    CStringArray PronominalReferents;
    CStringArray UnactivatedComplexConcepts;
    // A feature label: a two-character category prefix, then one code per
    // source, target and copied feature. The category of a label (0 when its
    // prefix is none of the categories'), and the code at a 1-based position
    // (0 when the label is shorter).
    static int GetFeatureLabelCategory(const CString& label);
    static TCHAR GetFeatureLabelCode(const CString& label, int position);

    // Feature definitions (Features_Source and Features_Target): the rows of
    // a category in ID order are its features, position 1 first. A database
    // name that is empty means the current project. Readers never show a
    // message of their own and give their default when anything is missing.
    int GetFeatureCount(int category, BOOL target, CString database);
    CString GetFeatureName(int category, int position, BOOL target, CString database);
    // The position of the nouns' "Surface Realization" source feature, found
    // by name (projects have it elsewhere than seventh); 7 when none has it.
    int GetSurfaceRealizationPosition();
    CString LookupFeatureValues(int category, CString featureName, BOOL target, CString database);
    // '-' when the value is not in the list.
    TCHAR GetFeatureValueCode(int category, int position, CString valueName, BOOL target);
    CString GetFeatureValueName(int category, int position, TCHAR code, BOOL target, CString database);
    CString GetFeatureValueNameByName(int category, CString featureName, TCHAR code, BOOL target, CString database);
    CString GetFeatureRow(int category, int position, BOOL target);
    CString GetSourceFeatureValues(int category);
    CString GetFeatureTableFromDatabase(CString database, CString table);
    int GetFeatureColumnWidth(int category, CString featureName, CString database);
    void GetFeatureComment(int category, CString featureName, CString& comment, CString& commentFonts, BOOL target);
    CString GetFeatureExamples(int category, CString featureName);
    CString GetHiddenSourceFeatures(int category);
    static CString GetTabField(CString text, int n);
    CString FormatTabbedFromSlashList(int category, CString featureName, BOOL target);

    // Changing feature definitions. A comma field list ends every field with
    // ","; a grouped feature text joins the lists of word, phrase and clause
    // categories with "^".
    void SetFeatureValues(int category, CString featureName, CString values, BOOL target);
    // A free code for a new value, taken from its name where possible; the
    // empty text when all 62 codes are used.
    CString GetUnusedFeatureValueCode(int category, CString featureName, CString valueName, BOOL target);
    // The same for a values text: every code after a "/" in it counts as used.
    static CString UnusedFeatureValueCode(const CString& values, const CString& valueName);
    static CString AdjustFeatureString(int category, CString features, int position, int count, BOOL insert);
    static CString KeepCommaFields(CString fields, int n, BOOL insert);
    // Updates the values (on the target side also the comment and its fonts)
    // of the category's row with exactly that name, or adds the row; FALSE
    // (the reason said) when nothing was stored.
    BOOL SaveFeature(int category, CString featureName, CString values, CString comment, CString commentFonts,
                     BOOL target);

    // Source feature fields of the project: the first Features_Source row of
    // the category whose name is exactly the one given. Readers give 0 or the
    // empty text for a missing row; setters then write nothing (and give 0).
    int IsSourceFeatureHidden(int category, CString featureName);
    CString GetSourceFeatureOriginalValues(int category, CString featureName);
    int SetFeatureColumnWidth(int category, CString featureName, int width);
    void SetFeatureExamples(int category, CString featureName, CString examples);
    void SetSourceFeatureHidden(int category, CString featureName, BOOL hidden);
    // Restores the category's source feature at a 0-based position to its
    // delivered name, values and examples; a delivered placeholder ("Spare
    // ...") is hidden again with no column width.
    void ResetSourceFeatureAt(int category, int position);

    // FeatureCache: feature names by language (database name without
    // ".mdb"), side (0 source, 1 target), category and position from 1.
    // While a generator runs, GetFeatureCount and GetFeatureName answer from
    // it alone; it changes only when LoadFeatureCache reloads a language.
    std::map<std::u16string, std::map<int, std::map<int, std::vector<CString>>>> FeatureCache;
    void LoadFeatureCache(CString language);
    // TRUE while GeneratorBusyCount is above 0.
    static BOOL IsGeneratorRunning();

private:
    // Opens the category's rows of one side (only the named feature's when
    // a name is given, matched exactly) with the first match current.
    BOOL OpenFeatureRows(int category, const CString& featureName, BOOL target, const CString& database);

public:
    // ---- Source lexicon -----------------------------------------------------
    // The source concepts of every category (SourceLexicon): six parallel
    // lists per category, indexed by the category code 1-8 (slot 0 is not
    // used), each sized once to the category's capacity and never resized.
    // Entries 0 .. count - 1 are valid: the concept table's rows in ID order,
    // with the project's own concepts (Source_Users*) merged in at their
    // alphabetical place when the ontology is the concept source.
    static constexpr int SourceCategoryCount = 8;
    static constexpr int SourceConceptMarkBlock = 11700;
    int SourceLexiconCapacity[SourceCategoryCount + 1] = {};
    CStringArray SourceConceptNames[SourceCategoryCount + 1];
    CStringArray SourceConceptGlosses[SourceCategoryCount + 1];
    CStringArray SourceConceptMappings[SourceCategoryCount + 1];
    CStringArray SourceConceptFeatures[SourceCategoryCount + 1];
    CStringArray SourceConceptParentIDs[SourceCategoryCount + 1];
    CStringArray SourceConceptBriefGlosses[SourceCategoryCount + 1];
    // ConceptMarkTable: 0-11699 the occurrence (subset) mark per concept,
    // 11700-23399 the user-concept mark per concept, 23400-23407 the counts
    // in the order Noun, Verb, Adjective, Adverb, Pronoun, Conjunction,
    // Adposition, Particle. Use the accessors below rather than offsets.
    int ConceptMarkTable[2 * SourceConceptMarkBlock + SourceCategoryCount] = {};
    // The number of marked concepts of each category (CountUserSourceConcepts).
    int SourceSubsetCounts[SourceCategoryCount + 1] = {};

    // Codes 1-8 (and 11-18 where a member says so) name the categories; any
    // other code selects nothing: counts and marks read 0, writes are ignored.
    static int ConceptMarkOffset(int category);
    static CString GetSourceConceptTableName(int category);       // "Nouns"
    static CString GetSourceCategorySingularName(int category);   // "Noun"
    static CString GetSourceHierarchyTableName(int category);     // "NounHierarchy"
    static CString GetUserConceptTableName(int category);         // "Source_UsersNouns"
    // The project's mapping table of a category for the current source text
    // ("Noun_Mappings_English", ..._Hebrew, ..._Greek).
    CString GetMappingTableName(int category) const;
    // The source language that names the current source text's mapping
    // tables: "Hebrew", "Greek" or "English".
    const char16_t* GetMappingSourceLanguage() const;
    // The database of the concept tables for the current source text:
    // "HebrewLexicon.mdb", "GreekLexicon.mdb" or the ontology.
    CString GetSourceConceptDatabaseName() const;
    // TRUE when the ontology (not a Hebrew or Greek lexicon) is the source.
    BOOL IsOntologySource() const;
    int GetSourceConceptCount(int category) const;
    void SetSourceConceptCount(int category, int count);
    int GetOccurrenceMark(int category, int index) const;
    void SetOccurrenceMark(int category, int index, int mark);
    int GetUserConceptMark(int category, int index) const;
    void SetUserConceptMark(int category, int index, int mark);

    // Sizes the lists of every category to its capacity; called once by the
    // constructor. A list that cannot be sized is named in a message.
    void AllocateSourceLexiconArrays();
    // Tests make a sizing fail: called with each list's failure message,
    // TRUE makes that sizing run out of memory.
    static std::function<BOOL(const CString& message)> SourceAllocationFails;
    // Fills a category's lists and returns the number of concepts in them
    // (the caller stores it). A table longer than the capacity is cut there,
    // with a message.
    int LoadSourceLexicon(int category, BOOL mergeUserConcepts);
    // All eight categories with the user concepts, counts stored.
    void LoadSourceLexicons();
    // Counts rows without loading: which 0 the concept table, 1 that plus the
    // project's user concepts, 2 the user concepts alone.
    int LoadSourceLexiconTable(int category, int which);
    // 1 when the concept came from the project's Source_Users table (codes
    // 11-18 as 1-8); 0 otherwise and for indexes outside the capacity.
    int IsUserSourceConcept(int category, int index);
    CString GetSourceConceptName(CString& name, int category, int index);
    // Sets the eight subset counts from the occurrence marks.
    void CountUserSourceConcepts();
    // Fields 1-14 of a concept, each followed by "~!@#".
    CString GetSourceConceptRecord(CString& record, int category, int row);
    // Resets the occurrence marks of the counted concepts.
    void ClearConceptMarks();
    // A concept's row in its concept table (and mapping tables): the index
    // less the user concepts before it.
    int ToVisibleConceptIndex(int category, int index);
    // Appends a user concept row (Roots, LN Gloss, Level) to the project's
    // Source_Users table of the category: 1 added, -1 not.
    int AddSourceUserWord(int category, CString root, CString gloss, CString level);

    // Concept columns by number (SourceConceptField): 0 Roots, 1 LN Gloss,
    // 2 LN Definition, 3 LN Note, 4 LN Tag, 5 Occurrences, 6 LN Sense,
    // 7 LN Base, 8 Comments, 9 Glosses, 10 Categories, 11 Examples,
    // 12 Exhaustive Examples, 13 Level, 14 Expansion Rule,
    // 15 Thing-Thing Relationships (nouns, in Noun_Mappings_English),
    // 16 ParentID, 17 Brief Gloss, 18 Kavel. Readers take 1-18, writers 0-17;
    // whatever is missing reads as the empty text and writes nothing.
    static CString GetSourceConceptColumnName(int field);
    CString GetSourceConceptField(int category, int row, int field);
    // FALSE when the value was not stored: no such concept or row, or the
    // engine refused it (that reason has been shown). A column that the
    // project's own concepts do not keep is not written, and that is TRUE.
    BOOL SetSourceConceptField(int category, int index, int field, CString value);
    // One column of many source concepts (category, index, value) written
    // as one change of the concept database: all of them, or, when a write
    // fails, none, with the failure told once. FALSE when nothing was kept.
    BOOL SetSourceConceptFields(int field, const std::vector<std::tuple<int, int, CString>>& values);
    // The same for cells of several columns: (category, index, field, value).
    BOOL SetSourceConceptFields(const std::vector<std::tuple<int, int, int, CString>>& values);
    // A concept's comment, gloss and brief gloss as one change; memory takes
    // the gloss and brief gloss once they are stored. A concept of the
    // project's own keeps its gloss only. FALSE when nothing was kept.
    BOOL SetSourceConceptTexts(int category, int index, const CString& comment, const CString& gloss,
        const CString& briefGloss);
    // After a concept's gloss was edited: every project that can be reached
    // keeps its rows beside the edited concept, each in a transaction of its
    // own; the others do so at their next opening.
    void KeepProjectsBesideEditedConcepts();
    // One named column of a row of a concept table, by row position.
    void SetSourceEntryField(int category, int row, CString column, CString value);
    // Writes fields 1-14 from a record of "~!@#"-ended parts.
    void SetConceptFields(int category, int index, CString record);
    // "A" for the first of equal names in a row, "B" for the next, ...
    CString GetConceptSenseLetter(int category, int index);
    // The group path of a hierarchy group, root first, every name followed
    // by " -> "; reads the current database.
    CString GetHierarchyPath(int category, CString groupId);

    // Constituent keys of the target entries: a constituent text is
    // name "[" key "]". The distinct keys of a category (the text argument of
    // CountCategoryEntriesMatching is not consulted, as its callers expect).
    int CountConstituentTags(int category);
    int CountCategoryEntriesMatching(int category, CString text);
    // Appends a value code to every target entry's features, stored too.
    // FALSE when the entries' table could not be opened or their rows
    // refused the code (said); memory then keeps the old codes.
    BOOL AppendConceptFeatureValue(int category, TCHAR valueCode);
    // Over the target entries of all categories, each item followed by "|":
    // the distinct names whose key is the key; every distinct key; the sum
    // of the categories' distinct key counts. The texts are not consulted.
    CString FindConceptsByKey(CString key);
    CString FindKeysByConcept(CString text);
    int CountSourceWordsMatching(CString text);

    // User-defined concepts and category mappings.
    // The concept's row in its Source_Users table (from 0), or -1.
    int FindUserSourceWordRow(int category, int index);
    int HasUserSourceWords(int category);
    // Stores every concept's mapping text of the category in the project.
    void SaveCategoryMappings(int category);
    // Its writes, inside the caller's transaction.
    void WriteCategoryMappings(int category);
    // The writes of the given lists; FALSE when a row was refused (said why).
    BOOL WriteCategoryMappings(int category, const CStringArray& lists);
    // Stores the given lists as the category's mappings, one transaction,
    // and only then makes them the lists in memory; FALSE (the project and
    // memory as they were) when the store failed.
    BOOL StoreCategoryMappings(int category, const CStringArray& lists);
    // Adds or removes the "be-" events of the attributes that convert to verbs.
    void AddUserDefinedEventsToOntology();
    // Removes a user concept from the lists and its Source_Users row.
    void DeleteUserSourceWord(int category, int index);

private:
    void ShowSourceCapacityReached(int category);
    // Where a concept of the lists is stored: its database, table and row
    // (-1 when a user concept has no row). FALSE for codes outside 1-8.
    BOOL ResolveConceptRow(int category, int index, CString& database, CString& table, int& row);
    // Opens a table in ID order and moves to a row; FALSE when it is missing.
    BOOL OpenConceptRow(const CString& database, const CString& table, int row);
    static CString QuotedTableName(const CString& table);
    // The Convert To Verb setting of an ontology attribute's mapping row.
    CString GetConvertToVerbSetting(int index);
    // The row of a user concept in its Source_Users table, telling apart
    // concepts of equal name and gloss by their order; -1 when it has none.
    int FindUserConceptRow(int category, int index);

public:

    // ---- Ontology installation and every project ----------------------------
    // Walks over the project databases of the program folder. A file is a
    // project when its name is not one of the source or reference databases,
    // not a backup (" Backup on " in its name), and it holds a Properties
    // table; nothing else is ever opened for writing.
    static BOOL IsTargetProjectFileName(const CString& fileName, BOOL forOntology);
    static BOOL IsProjectDatabaseFile(const CString& fileName);
    // Removes what a new project stopped while being set up, or an ontology
    // export stopped while being made, left in the program folder (its file
    // under a leading ".", with the engine's side files), so that no list
    // offers it, no start takes it for anything and its name is free again.
    static void RemoveUnfinishedNewProjects();
    // The project files of the program folder that a walk visits, in the
    // order the folder lists them, each as "<name>.mdb"; then the open
    // project when it lies elsewhere (opened by its path), by its whole path:
    // its mappings follow the concepts as the folder's projects' do.
    std::vector<CString> FindProjectFiles(BOOL forOntology);
    // The name a project goes by in the changes across projects and their
    // pending rows: "<name>.mdb" for a project of the program folder (given
    // by its bare name or by a path into that folder), its whole path
    // (ProjectDatabaseFile made plain, AfxGetFullPathName) for one elsewhere.
    static CString SpanningProjectName(const CString& language);
    // TRUE when two project names (bare or paths, with or without ".mdb")
    // name one file: bare names compared without regard to case, as the
    // folder finds them; paths as AfxIsSameFile compares them.
    static BOOL IsSameProjectFile(const CString& a, const CString& b);
    // Opens an empty mapping at a row (from 0) of the category's mapping
    // table in every project, the later mappings one row down.
    // Each project's row is one transaction of its own.
    void UpdateAllTargetDatabases(int category, int position);
    // FALSE after a message when the row could not be opened.
    BOOL InsertMappingRow(CString databaseFile, int category, int position);
    // The same in a named table of the open database (its Mappings empty).
    BOOL InsertMappingRowOfTable(const CString& table, long position);
    // Runs a write on the open recordset; an engine failure cancels the
    // edit, shows leadIn and the engine's text, closes the recordset and
    // gives FALSE.
    BOOL WriteOpenRecordset(LPCTSTR leadIn, const std::function<void(CDaoRecordset&)>& write);
    // Runs writes of many rows of one database as one transaction, as
    // ChangeProjectAtOnce does for the project.
    BOOL ChangeDatabaseAtOnce(const CString& database, const std::function<BOOL()>& change);
    // The one transaction behind ChangeDatabaseAtOnce and ChangeDatabaseWhole:
    // kept when `change` returns TRUE (and, with undoOnShownFailure, showed
    // no engine failure); otherwise undone, and what memory keeps of rules
    // is read again.
    BOOL RunAsOneChange(const CString& database, LPCTSTR failureLeadIn, BOOL undoOnShownFailure,
        const std::function<BOOL()>& change);
    // Brings every project to the ontology just installed; the current
    // language is kept. A project that could not be brought to it keeps its
    // old mappings (said) and is moved at its opening. FALSE when a project
    // could not be updated (said); those are added to `refused` when given.
    BOOL UpdateAllTargetDatabasesForOntology(std::vector<CString>* refused = nullptr);

    // ---- Changes that span databases ---------------------------------------
    // A change of the ontology (or of a Hebrew or Greek lexicon) that other
    // databases must follow cannot be one transaction. A change of the
    // concepts writes its lexicon with a row of its log ("ChangeLog"); each
    // project that keeps its concepts is then moved to them in one
    // transaction of its own, and any project not reached then is moved the
    // same way whenever it is opened. A rule group's rename keeps, in the
    // lexicon's table "PendingChanges", the databases still to take it; the
    // ontology takes it with its mark ("AppliedChanges", by the change's
    // token), so that a repeat never applies it twice.
    struct SpanningChange {
        CString kind;        // SpanningInsertRow, SpanningPermuteRows, SpanningRenameRules or SpanningNewOntology
        CString table;       // the table it changes in every other database
        long position = 0;   // a row opened (from 0)
        long category = -1;  // the rules' category, -1 for every category
        CString rowOrder;    // the old row of each new row, comma-separated
        CString oldName, newName;
        CString token;       // set when the change is made
    };
    static constexpr const char16_t* SpanningInsertRow = u"InsertRow";
    static constexpr const char16_t* SpanningPermuteRows = u"PermuteRows";
    static constexpr const char16_t* SpanningRenameRules = u"RenameRules";
    // A new ontology that a project could not take when it was installed:
    // rowOrder holds how each category's mapping rows follow the concepts
    // (OntologyRemapText), newName the new ontology's version.
    static constexpr const char16_t* SpanningNewOntology = u"NewOntology";
    // Writes `first` (writeFirst, which may fill in the change) and every
    // other database in open transactions, then commits `first` with its log
    // or pending row and each other database with its move (or, a rename,
    // its mark), and forgets what is done. A database without the change's
    // table has nothing to do. A
    // failure of the first database undoes everything (FALSE after its
    // message); a project that refuses the change keeps it pending, the rest
    // take it, and a message names what is left (the ontology refusing a
    // rule group's rename undoes it). The open project that cannot commit
    // it takes it again at once, or is closed (CloseProjectLackingChange)
    // and FALSE comes back: what memory holds is then the next project's.
    // A kill leaves what the next CompletePendingChanges finishes.
    BOOL RunSpanningChange(const CString& first, const std::function<BOOL(SpanningChange&)>& writeFirst,
                           SpanningChange change, const std::vector<CString>& others);
    // Its steps; an engine error a step lets out propagates.
    BOOL MakeSpanningChange(const CString& first, const std::function<BOOL(SpanningChange&)>& writeFirst,
                            SpanningChange change, const std::vector<CString>& others);
    // Applies whatever is pending in the ontology and the lexicons to every
    // database still without it, and once a change of the concepts has been
    // logged moves every project of the folder to its concepts, quietly;
    // TRUE when any database was changed. What cannot be applied now is
    // tried again next time (`behind`, where given, gets the projects that
    // could not be moved). A pending row whose fields do not hold a change
    // that fits its tables is kept, named once and never applied.
    BOOL CompletePendingChanges(std::vector<CString>* behind = nullptr);
    // A whole number of a stored list, as digits with an optional "-" and at
    // most nine digits; FALSE for anything else.
    static BOOL ReadStoredNumber(const CString& text, long& value);
    // The one gate of every opening and every reader of another project:
    // TRUE when the project `language` stands beside its lexicons' concepts
    // (TakeLoggedChanges); otherwise says why and FALSE: it is not opened.
    BOOL TakePendingChangesBeforeOpening(const CString& language);
    // The same gate for a project whose data another window reads (its
    // mappings, its rules, its user concepts); says it cannot be read.
    BOOL TakeChangesBeforeReading(const CString& project);
    // A change of the log an earlier version's project has not taken ("" when
    // none, and for a project that keeps its concepts), in words for a message.
    CString PendingChangeOfProject(const CString& language);
    // The same, of one source only ("" for every source).
    CString LackedChangeOf(const CString& project, const CString& onlySource);
    // The project moved to its lexicons' concepts (AlignMappingTables). One
    // of an earlier version (no concepts kept) is first told, in the same
    // transaction, which concepts its rows stood beside by the ontology's and
    // the lexicons' table "ChangeLog" (in the order its rows were written)
    // and its own marks and version (KeepConceptsByHistory). TRUE when it
    // stands beside its concepts; otherwise `lacking` says what it cannot
    // take, or MisalignedTable which table lost rows. Quietly, nothing is
    // said but what is kept aside.
    // `changed` is set when a row moved.
    // `unreadable` is set when a log that cannot be read keeps it back;
    // `asItStands` when the project cannot take the change it lacks as it
    // stands (it is damaged, it follows another ontology), which no waiting
    // mends.
    BOOL TakeLoggedChanges(const CString& project, BOOL quiet, CString* lacking, BOOL* changed = nullptr,
                           CString* unreadable = nullptr, BOOL* asItStands = nullptr);
    // As TakeLoggedChanges, with the logs a walk over the projects read once
    // (nullptr: read them now).
    BOOL TakeLoggedChangesOf(const std::vector<spanning_rows::SourceLog>* logs, const CString& project, BOOL quiet,
                             CString* lacking, BOOL* changed, CString* unreadable, BOOL* asItStands,
                             const std::vector<kept_concepts::LexiconList>* lexicons = nullptr);
    // What bringing a project of an earlier version forward reads (the
    // logs, read once for a walk; read anew when not given) and tells when
    // its history cannot say: the change it lacks or cannot be judged by, a
    // log that cannot be read, and whether no waiting mends it.
    struct EarlierHistory {
        const std::vector<spanning_rows::SourceLog>* logs = nullptr;
        CString* lacking = nullptr;
        CString* unreadable = nullptr;
        BOOL* asItStands = nullptr;
    };
    // The concepts each mapping table of a project of an earlier version
    // stood beside, told by its history (the logs and the marks and version
    // it was left with: the changes it lacks undone from its lexicons'
    // concepts as they stand), kept beside the tables in the caller's
    // transaction; only the tables named, when named (those kept while their
    // lexicon was away). Nothing is kept and FALSE returned when the history
    // cannot say (HistoryUnaccounted says why where no change does): the
    // project is then left as it is.
    BOOL KeepConceptsByHistory(const EarlierHistory& history, const CString& project,
                               const std::vector<kept_concepts::LexiconList>& lexicons, const CString& ontology,
                               BOOL quiet, const std::vector<CString>* onlyTables = nullptr);
    // Whether any source keeps a change in its log.
    BOOL HasLoggedChanges();
    // The last change of the logs that moved a mapping table a project that
    // keeps its concepts does not stand beside, in words ("" for none).
    CString UntakenChangeOf(const CString& project, const std::vector<spanning_rows::SourceLog>* logs = nullptr);
    // The ontology file a project reads (its OntologySourceDB: an archived
    // copy, or the installed Ontology.mdb), by its file name.
    CString OntologyOfProject(const CString& project);
    // A new project starts beside every concept of every lexicon.
    BOOL KeepConceptsOfNewProject(const CString& project);
    // The mapping table that kept the last alignment back, in words: it has
    // fewer rows than the concepts it keeps ("" when none did).
    CString MisalignedTable;
    // Why the last alignment could not tell which concept a row stands
    // beside, in words ("" when it could): a kept list missing or damaged.
    CString ConceptsUntold;
    // Why an earlier version's history brought the project forward to rows
    // that do not fit its lexicons, in words ("" when they fit); with the
    // source whose changes its marks name and no log here holds, where any
    // (it comes from another installation).
    CString HistoryUnaccounted;
    CString MarksFromElsewhere;
    // What those say, and what to do, as a sentence after "X cannot be
    // opened: " ("" when neither kept the project back).
    CString UntoldConceptsInWords() const;
    // The concepts of every mapping table's lexicon (the ontology for the
    // English tables, HebrewLexicon.mdb and GreekLexicon.mdb for theirs), as
    // they stand, read once for a walk over many projects; only the one of
    // a mapping table when it is named.
    // The ontology is the one the document reads unless a file is named.
    std::vector<kept_concepts::LexiconList> ReadLexiconConcepts(const CString& onlyTable = CString(),
                                                                const CString& ontologyFile = CString());
    // The ontology file the document reads: Ontology.mdb until a project
    // names another.
    CString LoadedOntologyFile() const;
    // The concepts of one lexicon file (a program folder's file by its own
    // name) for the mapping tables of a language.
    std::vector<kept_concepts::LexiconList> ReadConceptsOf(const CString& file, const CString& language,
                                                           const CString& onlyTable = CString());
    // Each mapping table of the project whose kept concepts are not its
    // lexicon's, in order, moved to them by matching, in one transaction:
    // a concept the table lacks gets an empty row, and a row holding a
    // mapping whose concept is gone is set aside and named once. A project
    // of an earlier version (no kept concepts) is first told its concepts by
    // its history (KeepConceptsByHistory). FALSE after a message; TRUE for a
    // project that
    // is not there. Lexicons read by the caller may be given.
    // Quiet, a failure is not said (the opening says it); what is set aside
    // always is. The project then follows the installed ontology's version.
    // A table with fewer rows than the concepts it keeps keeps the project
    // as it was (MisalignedTable says which).
    BOOL AlignMappingTables(const CString& project, const std::vector<kept_concepts::LexiconList>* lexicons = nullptr,
                            BOOL* moved = nullptr, BOOL quiet = FALSE, const EarlierHistory* history = nullptr);
    // The same on the open project, in the caller's transaction; the
    // sentences of what was set aside or came back are added to `report`.
    // A move also takes in the project's own concepts that the lexicons now
    // hold. An engine error propagates. TRUE when a row moved. A version
    // given is the ontology's, stored as the one the project follows. A
    // table with fewer rows than the concepts it keeps is left as it is and
    // named in `shortTable`.
    BOOL AlignOpenProject(const std::vector<kept_concepts::LexiconList>& lexicons, CString& report,
                          const CString& ontologyVersion = CString(), CString* shortTable = nullptr);
    // Each of the open project's own concepts that an ontology now holds (by
    // root and gloss) stands as its concept from now on: its mapping goes to
    // the concept's row, left empty by the move, and its own row goes; in the
    // caller's transaction, an engine error propagates.
    void TakeOwnConceptsIntoOntology(const std::vector<kept_concepts::LexiconList>& delivered);
    // Whether the project keeps its concepts; FALSE for one not there.
    BOOL KeepsConcepts(const CString& project);
    // The rows of a table of the open recordset in a new order: row k gets
    // old row order[k]; a table shorter than the order first gets blank rows.
    // An engine error propagates.
    static void PermuteTableRows(CDaoRecordset& rs, const std::vector<int>& order);
    // Gives the rules of a group in a rule table of the open database the new
    // group name (category -1: of every category). FALSE when the table
    // cannot be opened; an engine error propagates.
    BOOL RenameRulesOfGroup(const CString& table, long category, const CString& oldName, const CString& newName);
    // The new ontology's mark that its installation began (the person agreed
    // and projects may follow it already), kept in its pending table; FALSE
    // after a message when it cannot be written.
    BOOL HasOntologyInstallMark(const CString& database);
    BOOL SetOntologyInstallMark(const CString& database, BOOL begun);

    // A new ontology ("Ontology.new" in the program folder). The installed
    // "Ontology.mdb" is replaced by a rename that keeps the old file when it
    // fails, once every project has followed it or keeps it pending.
    void CheckForNewOntology(BOOL ask);
    // The end of an installation once the new ontology is in place (also at
    // the start after one stopped there): the master copy, then every
    // project moved to the installed concepts, then the mark goes.
    void FinishInstalledOntology();
    // Whether an ontology file (by its path) holds the concepts of the
    // ontology the document reads, in their order, whatever its version.
    BOOL HoldsInstalledConcepts(const CString& ontologyPath);
    // 0 equal, 1 the project's version is the lower, -1 otherwise.
    int CompareOntologyVersions();
    CString ReadOntologyVersion(CString database);
    CString GetProjectOntologyVersion();
    // Carries the installed ontology's concept data into "Ontology.new";
    // an engine failure of its writes reaches the caller.
    void ReloadSourceLexicons();
    // ReloadSourceLexicons as one change of "Ontology.new", with the mark
    // that an installation has begun when markBegun: kept whole, or nothing
    // of it, and FALSE with the engine's reason in `failure` (empty when the
    // file could not be opened, which was said).
    BOOL CarryConceptDataIntoNewOntology(BOOL markBegun, CString& failure);
    // The current project moved to the installed ontology's concepts
    // (AlignMappingTables); FALSE when it was undone by a failure (said).
    BOOL UpdateTargetDatabaseForOntology();
    // How one category's mapping rows follow a new ontology: each old
    // concept's new row (-1 for none), with the names its messages give.
    struct OntologyCategoryRemap {
        int category = 0;
        int newCount = 0;
        std::vector<int> counterpart;
        std::vector<CString> names, glosses, newNames, newGlosses;
    };
    // The remap of a category from the document's lists (the installed
    // ontology's concepts) to the new ontology's; FALSE when there is none.
    BOOL MatchNewOntologyCategory(int category, OntologyCategoryRemap& remap);
    // Every category's remap as kept in the log's row of a new ontology
    // (the concepts it replaced and those it brought), and read back (FALSE
    // for a text that holds no sound remap).
    static CString OntologyRemapText(const std::vector<OntologyCategoryRemap>& remaps);
    static BOOL ReadOntologyRemapText(const CString& text, std::vector<OntologyCategoryRemap>& remaps);
    // The new ontology's move, with the concepts it replaces, written into
    // the log it carries (CarryChangeLogInto); FALSE when the concepts could
    // not be read or the row not written (said).
    BOOL LogNewOntologyMove();
    // The installed ontology's change log carried into `database` (the new
    // ontology, before its rename), then the new ontology's move from
    // fromVersion logged once; the same version again logs nothing.
    BOOL CarryChangeLogInto(const CString& database, SpanningChange change, const CString& fromVersion);
    // The change log, pending rows and marks a database brought from
    // elsewhere dropped, in one change; FALSE after a message.
    BOOL SetAsideChangeHistory(const CString& database);
    // The installed ontology's log and pending rows, in place of any of the
    // file's own, for a file (by its path) about to take its place; FALSE
    // after a message. With markBegun it takes the mark of an installation
    // begun along, in the same change.
    BOOL CarryChangeLogIntoFile(const CString& path, BOOL markBegun = FALSE);
    // Ontology.mstr, when there, in place of the ontology just installed,
    // with its log; a plain message when it cannot be. FALSE when it could
    // not be moved into place, so that the next start tries again.
    BOOL InstallMasterOntology();
    // The mapping record of the current row of a mapping table.
    CString ReadMappingRecord(CDaoRecordset& rs, int category);
    // Rewrites every concept table of "Ontology.new" (or of the export file
    // named, which the export makes first) with the flagged concepts; FALSE
    // (after the failure was shown) when it could not.
    BOOL ExportFlaggedConcepts(CString version, const CString& file = u"Ontology.new");
    // Rewrites every concept table of "Ontology.new" (or of the export file
    // named) with the concepts of the source lists (the project's own in
    // their merged places): name, gloss and level. The version is stamped
    // only when every table was written; FALSE (after the failures were
    // shown) otherwise.
    BOOL ImportNewOntologyRoots(CString version, const CString& file = u"Ontology.new");
    // The concept data of the installed ontology that a new one takes over:
    // one record per row of the category, eleven fields each ended by ">|<".
    CStringArray EnglishLexiconRecords;
    int LoadEnglishLexicon(int category);
    void UpdateOntologyCategory(int category, int count);

    // Adds a concept's name to another category (or as another sense) at its
    // alphabetical place, asks for its gloss and opens its mapping row in
    // every project. Cancel adds nothing.
    void AddWordToSourceCategory(int fromCategory, int index, int toCategory);
    int AddSourceLexiconRecords(int category);

private:
    // Opens a blank row at a position (from 0) of the open table recordset:
    // every later row moves one row down with all its columns, and the row at
    // the position gets the defaults of a new row. A table shorter than the
    // position is first filled up with blank rows. FALSE after a message.
    BOOL InsertBlankRow(CDaoRecordset& rs, long position);

public:
    // ---- Source concept insertion -------------------------------------------
    // Adds a concept to a category (1-8) of the concept database of the
    // current source text at its alphabetical place by that database's
    // alphabet, behind every name that sorts alike (in Adpositions a name
    // beginning with "-" takes no part). The gloss and comment are asked
    // first and Cancel adds nothing; the new row gets "Added by Zarn" in
    // LN Tag. Every later row moves one row down whole, every project gets an
    // empty mapping at the new row, and the category's concepts and the
    // project's mappings and alphabet are loaded again. The project's own
    // concepts have no row in the concept table: the new row is counted
    // among the table's rows only. A full category takes no concept.
    void InsertSourceConcept(int category, CString name);
    // Adds the root of a concept (category 1-8, its row in the lists) as a
    // new concept of another category, or another sense of the same one, as
    // InsertSourceConcept does. TRUE when the concept was added (FALSE for a
    // row out of range, Cancel or a failed write).
    BOOL ImportSourceLexiconGlosses(int category, int row, int newCategory);

public:
    // ---- Alphabet and phonetic features -------------------------------------
    // The alphabet in memory (SortingAlphabet): normally the project's, the
    // source lexicon's while source-side words are sorted. Sequence text is
    // "primary/equivalents|" per sorting unit, in sorting order.
    static constexpr int MaxSortingUnits = 2000;
    CStringArray SortingPrimaryCharacters;
    CStringArray SortingEquivalentCharacters;
    int SortingUnitCount = 0;
    CString SortingIgnoredCharacters;
    CString SortingSentenceFinalCharacters;
    // Above 0: every equivalent and ignored character is two code units.
    int SortingUnicodeFontType = 0;
    // The first Sorting_Sequence row of the project (target) or of the
    // source lexicon database of the current source-text type; empty texts
    // and 0 for whatever cannot be read. Stores the font type in memory too.
    void GetSortingSequence(CString& sequence, CString& ignoredCharacters, int& unicodeFontType, BOOL target);
    void LoadAlphabet(BOOL target);
    // The alphabet in memory as LoadAlphabet would load it from a stored
    // sequence, without storing it (a sort stores it with its change).
    void UseAlphabet(CString sequence, const CString& ignoredCharacters, int unicodeFontType, BOOL target);
    // Stores the first Sorting_Sequence row and, for the project, brings its
    // character rows in line, as one change; FALSE, after saying why, when
    // it could not be stored (then nothing is, and the old alphabet is loaded).
    BOOL WriteSortingSequence(CString sequence, CString ignoredCharacters, short unicodeFontType, BOOL target);
    // Replaces the project's alphabet tables by another project's; the
    // project's tables change only once the other project has been read.
    // An alphabet with letters turns the project's HasAlphabet setting on in
    // the same change (memory is the caller's to read again).
    // FALSE when nothing was copied (a failure to write has been shown).
    BOOL CopyAlphabetTables(CString otherProject);


    // Phonetic features (PhoneticFeatures): one row per feature in ID order;
    // a feature's position is the position of its code in every character's
    // value text. Names are compared exactly.
    int IsNewPhoneticFeatureName(CString name);
    // FALSE when the feature was not stored (the reason has been shown).
    BOOL SavePhoneticFeature(CString name, CString featureValues, CString comment, CString commentFonts);
    int RenamePhoneticFeature(CString oldName, CString newName);
    void DeletePhoneticFeature(CString name);
    CString GetPhoneticFeatureValues(CString name);
    // The first value's code of every feature, in order: what a character
    // without values receives.
    CString GetDefaultPhoneticFeatureCodes();

    // The alphabet's characters with their feature codes and capitals
    // (CharacterValueTable), in alphabet order.
    CStringArray CharacterValueCharacters;
    CStringArray CharacterValueValues;
    CStringArray CharacterValueCapitals;
    int CharacterValueCount = 0;
    // The first entry that is a character: a leading blank is the word
    // space, no character of its own.
    int FirstCharacterValueEntry() const
    {
        return CharacterValueCount > 0 && CharacterValueCharacters[0] == u" " ? 1 : 0;
    }
    // The entry of the table that holds a character's values: its own, or,
    // for a capital, its letter's (the pair shares one row). -1 when none;
    // `capital` tells which was found.
    int FindCharacterValueEntry(const CString& unit, BOOL* capital = nullptr) const;
    // Appends a feature's code to every character's values, stored and loaded.
    void SetCharacterFeatureValues(TCHAR code);
    // Removes the code at a 1-based position from every character's values.
    void RemoveCharacterFeatureColumn(int position);
    void LoadCharacterValueTable();
    // The character's values, then "^" and its capitals when it has any; a
    // character without a row gets one with the default codes.
    CString GetCharacterFeatureValues(CString characters);
    // Brings the character rows in line with the project's alphabet: rows
    // of characters that left it go, new characters get the default codes.
    // FALSE, after saying why, when a row could not be written (then none is).
    BOOL UpdateCharacterFeatureValues();
    // FALSE, after saying why, when the row could not be written.
    BOOL AddCharacterFeatureValues(CString characters, CString values);
    // Marks the character's row valid when it has one; adds none.
    BOOL KeepCharacterFeatureRow(CString characters);
    // Both: the row of the characters marked valid, or, with values given,
    // added with them when there is none.
    BOOL MarkCharacterFeatureRow(const CString& characters, const CString* valuesOfNewRow);
    // FALSE when the row refused the capitals (the reason has been shown).
    BOOL SetCharacterCapitals(CString characters, CString capitals);
    void DeleteCharacterFeatureValues(CString characters);
    CString GetCharacterComments(CString characters);
    // Store one character's codes or comment in its first row (matched
    // exactly); a character without a row gets none.
    // FALSE when the row refused the values (the reason has been shown).
    BOOL SetCharacterValues(CString characters, CString values);
    BOOL SetCharacterComments(CString characters, CString comments);

    // Readers of the phonetic features of a language's project (the current
    // one when the name is empty), by position from 1 in ID order. The entry
    // is the name, "^" and the value list; a value lookup that finds nothing
    // gives 0, or the first (default) value's name.
    int GetPhoneticFeatureCount(CString language);
    CString GetPhoneticFeatureName(int position, CString language);
    CString GetPhoneticFeatureEntry(int position, CString language);
    void GetPhoneticFeatureComment(CString featureName, CString& comment, CString& commentFonts);
    TCHAR GetPhoneticFeatureValueCode(int position, CString valueName);
    CString GetPhoneticFeatureValueName(int position, CString code, CString language);
    // The value names joined by tabs.
    CString GetPhoneticFeatureValueNames(int position);

    // The first Sorting_Sequence row of any database as Sequence "^!^"
    // IgnoredCharacters "^!^" SentenceFinalCharacters "^!^"; empty when
    // there is no row.
    CString GetCharacterTablesFromDatabase(CString database, CString table);
    // The ignored and sentence-final characters, in the project's first
    // Sorting_Sequence row when it has the table (and a row), then in memory;
    // FALSE, memory unchanged, when the engine refused them (that was shown).
    BOOL SetIgnoredCharacters(CString ignoredCharacters);
    void LoadSentenceFinalCharacters();
    BOOL SetSentenceFinalCharacters(CString sentenceFinalCharacters);
    // A character list cut into characters of one code unit, or of two when
    // the alphabet's font type is above 0.
    static std::vector<CString> CutAlphabetCharacters(const CString& text, int unicodeFontType);

private:
    CString SortingSequenceDatabase(BOOL target) const;

public:
    // ---- Other databases and counts -----------------------------------------
    // Services that read a table of any database by name. A database name is
    // a bare name in the program folder (".mdb" is added when it does not end
    // in ".mdb"); a name with "/" or ".." is refused and reads as missing,
    // unless it is the path the open project was chosen by (Browse).
    // The plain-name check is for names read from data, never for the
    // current language.
    static BOOL IsPlainDatabaseName(const CString& database);
    // A bare name, or the current language or the remembered examples'
    // project in whatever form a caller passes it (a path, with or without
    // ".mdb").
    BOOL IsOpenableDatabaseName(const CString& database) const;
    // The project's name a language gives: a path's file name without its
    // folder and ".mdb" ("/home/me/Kewa.mdb" is "Kewa"), a bare name as it is.
    static CString ProjectNameOf(const CString& language);
    // The rows of a table of a database; 0 when it cannot be read. That
    // database stays current with the table's rows open.
    int CountTableRows(CString database, CString table);
    // Rows of a table as text, in ID order: the four values after ID, each
    // followed by "~", then "^!^" per row.
    CString ReadTableFromDatabase(CString database, CString table);
    // The five values after ID of each row, each followed by "|", then
    // "^!^"; a Yes/No value reads "1" or "0", numbers and Null as empty.
    CString ReadTableAsText(CString& text, CString database, CString table);
    // A lexicon category table's rows: values 1-9, SampleSentences and the
    // form columns (26 on), each followed by "|", then "^!^" per row.
    CString GetSampleSentences(CString database, CString table);
    // Mappings of every row, each followed by "|".
    CString LoadMappingsFromDatabase(CString database, CString table);
    // Opens a table of another database: FALSE when it is missing.
    BOOL OpenOtherTable(const CString& table);
    // The number of form columns of a lexicon table (fields past the 26th).
    int GetUserFieldCount(CString database, CString table);
    // The list with the constituent labels of the category's entries that it
    // does not hold yet, each followed by "|"; reads the current database.
    CString GetEntriesWithConstituents(CString& text, int category, CString list);

    // The distinct extra morphemes of the category's lexical rules of one
    // modification kind, each followed by "|".
    CString GetExtraMorphemeForms(int category, int modification, CString language);
    // Tab-separated fields; nothing counts after a final tab.
    static int CountTabFields(CString text);
    // "chapter,restructuring,descriptive^" for every used RuleCount row.
    CString GetRuleCountsByChapter();

    // ---- Target lexicon -----------------------------------------------------
    // The project's words per category in memory (see CTargetLexicon), sized
    // once by AllocateTargetLexicon with the lists sized beside them: the
    // sort's work lists and old positions, the expression lists of word-list
    // screens and the alphabet's character lists.
    CTargetLexicon TargetLexicon;
    static constexpr int SortListCapacity = 5000;
    std::array<CStringArray, 11> SortWorkLists;
    std::vector<int> SortOldPositions;
    CStringArray ExpressionTexts;
    CStringArray ExpressionGlosses;
    void AllocateTargetLexicon();
    // Tests make a sizing fail: called with each sizing's failure message,
    // TRUE makes that sizing run out of memory.
    static std::function<BOOL(const CString& message)> TargetAllocationFails;

    // Loading: every category, or one (its entry count, which the caller
    // stores). Each stem string gets the deep form and every lexical form.
    void LoadTargetLexicon();
    int LoadTargetCategory(int category);
    // Field 0 the stem, 1 Glosses, 2 Comments, 3 Features, 4 Constituents,
    // 5 EntryID, 6 GlossFonts, 7 CommentFonts, 8 SemanticDomains, 9 DeepForms,
    // 10 the deep form in the stem string, 10 + n lexical form n. Outside
    // 1-8 only the stem of the user-defined list.
    CString GetTargetEntryField(int category, int index, int field);
    // The stem and constituents (up to "[") of the entry with that EntryID.
    CString GetTargetStemByID(int category, CString entryId);
    // Kinds 1 Glosses, 2 Comments, 3 Features, 4 EntryID, 5 GlossFonts,
    // 6 CommentFonts, 7 SemanticDomains, 8 DeepForms, 11 SampleSentences
    // change memory and table; 9 AudioFileTargetText, 10 AudioFileEnglishText,
    // 12 UserDefinedFields, 13 RelatedLanguageStems, 14 FormReferences,
    // 15 and 16 "Spare 4", 17 "Spare 5" the table only. FALSE, with the
    // failure shown, when nothing was written.
    BOOL SetTargetEntryField(int category, int index, int kind, CString value);
    // Several fields of one entry in one update of its row, so that none is
    // stored without the others; memory changes only once the row holds
    // them. Kinds as above, and TargetEntryAudioFile for the table's
    // AudioFile column. FALSE, with the failure shown, when nothing was
    // written.
    static constexpr int TargetEntryAudioFile = 18;
    struct TargetEntryValue {
        int kind;
        CString value;
    };
    BOOL SetTargetEntryFields(int category, int index, std::initializer_list<TargetEntryValue> values);
    // A lexical form n (from 1) the person typed ("&" and the form) or ""
    // for a generated one, kept in the form's own column of the entry's row
    // (made when the table lacks it), then in the entry's stem string.
    // FALSE, with the engine's failure shown, when the row was not written;
    // memory is then left as it was. Loading prefers a typed form to the
    // rules' one.
    BOOL SetTargetEntryTypedForm(int category, int index, int n, CString form);
    // Records a verse under a form ("Citation Form", "Stem" or a form name)
    // in the entry's FormReferences.
    void AddReferenceToForm(int category, int index, CString formName, int book, int chapter, int verse);
    // The table of a category 1-8 ("Nouns" ... "Particles"), else empty.
    static CString GetTargetTableName(int category);

    // Stem order: by the alphabet loaded last. -1 first before second, 1
    // after, 0 alike. A character the alphabet lacks is put to the person
    // (UnspecifiedCharacterDialog) once per comparison.
    int CompareStems(CString first, CString second, BOOL targetStem);
    CString NormalizeTargetString(CString word, BOOL targetStem);
    // A word in the form CompareStems compares: the alphabet position of each
    // sorting unit (-1 for one the alphabet lacks), then its length.
    struct StemSortKey {
        std::vector<int> positions;
        std::size_t length = 0;
        int Compare(const StemSortKey& other) const;
        bool operator<(const StemSortKey& other) const { return Compare(other) < 0; }
    };
    StemSortKey MakeStemSortKey(const CString& word, BOOL targetStem);
    StemSortKey SortKeyOfNormalized(const CString& normalized);
    // The keys of many words, all under one alphabet: when a question about
    // a missing character changes the alphabet, the keys are made again.
    std::vector<StemSortKey> MakeStemSortKeys(const std::vector<CString>& words, BOOL targetStem);
    // The dialog for a character the alphabet lacks (document, source-text
    // type, target side, cancel allowed, word, character); it may change the
    // alphabet; TRUE on OK. Until that dialog is built nothing is asked.
    std::function<BOOL(CQM1Doc&, int sourceTextType, BOOL targetSide, BOOL cancelAllowed, const CString& word,
        const CString& character)>
        UnspecifiedCharacterDialog;

    // Lexical forms of a category (LexicalFormNames, form n the n-th row in
    // ID order, 0 the stem) and their groups (LexicalFormGroupNames). An
    // empty database name means the current project.
    int GetLexicalFormCount(int category, CString database);
    int AddLexicalFormName(int category, CString formName);
    void DeleteLexicalForm(int category, CString formName);
    // A form or a rule group (ruleType above 0) made for a rule not stored
    // yet, as Suggest Rule makes one before its rule editor opens: the row
    // and a note of it (table "TentativeAdditions") are one change. FALSE,
    // after a message, when nothing was added.
    BOOL AddTentativeLexicalForm(int category, const CString& formName);
    BOOL AddTentativeRuleGroup(int ruleType, int category, const CString& groupName);
    // The rule was stored: what was made for it stays, the notes go.
    void KeepTentativeAdditions();
    // Takes back every noted form or group that holds no rule, each with
    // its note in one change; run when the editor is cancelled and whenever
    // a project is opened (the program may have ended inside the editor).
    void RemoveTentativeAdditions();
    int AddLexicalFormGroup(int category, CString groupName);
    void SetLexicalFormParentGroup(int category, CString formName, CString groupName);
    void SetLexicalFormComment(int category, CString formName, CString comment, CString commentFonts);
    CString GetLexicalFormName(int category, int n, CString database);
    void GetLexicalFormComment(int category, int n, CString& comment, CString& commentFonts);
    int GetLexicalFormIndex(int category, CString formName);
    CString GetFormFieldName(int category, CString formName);
    CString GetLexicalFormGroupName(int category, CString formName);
    CString GetFormsOfGroup(int category, CString groupName);
    int GetLexicalFormGroupCount(int category, CString database);
    CString GetLexicalFormGroupNames(int category, int n, CString database);
    void SetLexicalFormGroupNames(int category, CString oldName, CString newName);
    void DeleteLexicalFormGroupRow(int category, int position);
    // Renames the first (or else the second) part of the category's form
    // names "first - second" wherever they are stored: form names, lexical
    // rules, spellout base forms and phrase builders' parsings.
    void RenameFormNamePart(int category, CString oldPart, CString newPart, BOOL renameFirst, BOOL renameSecond);
    // Semantic domains: the category's names joined by "|" (SemanticDomainNames),
    // an entry's joined by ", " (its SemanticDomains).
    CString GetSemanticDomainNames(int category, CString database);
    // FALSE (after saying why) when the names could not be stored; a
    // category without its row stores nothing and fails nothing.
    BOOL SetSemanticDomainNames(int category, CString names);
    void RenameSemanticDomain(int category, CString oldName, CString newName);
    void DeleteSemanticDomain(int category, CString name);

    // Vocabulary quiz marks of a row of a category table (table 0-7, the
    // category less one) or of an expression (VocabularyQuizzer, table 16):
    // asked from the target, gloss or audio (Yes/No, 1 when unset) and the
    // difficulties (0 when unset). Mark kinds: 0 difficult target, 1 target,
    // 3 difficult audio, 4 audio, 6 gloss, 7 difficult gloss. A row that does
    // not exist is neither read nor written.
    void GetQuizLexiconEntry(int table, int row, int& askTarget, int& askGloss, int& difficultTarget,
                             int& difficultGloss, int& askAudio, int& difficultAudio);
    void GetQuizExpression(int row, CString& target, CString& gloss, int& askTarget, int& askGloss,
                           int& difficultTarget, int& difficultGloss, int& askAudio, int& difficultAudio);
    int GetVocabularyQuizzerCount();
    // Row -1 adds an expression, asked both ways.
    void WriteVocabularyQuizzerRecord(int row, CString target, CString gloss);
    void DeleteVocabularyQuizzerRow(int row);
    void SetVocabularyQuizzerDifficulty(int table, int row, int kind, int value);
    // FALSE (said why) when the engine refused the mark; an entry without
    // a row has nothing to write.
    BOOL SetVocabularyQuizzerEntry(int table, int row, int kind, int value);

    // Writes the entries of a category as text (UTF-16LE, CR LF), the items
    // chosen by one digit each: stem, gloss, comment, sample sentences, audio
    // texts, features, semantic domains, then each lexical form. The working
    // folder becomes current again.
    // FALSE when the file could not be written (said so).
    BOOL ExportCategoryText(CString path, LPCTSTR workingFolder, int category, CString options,
                            BOOL blankLine);

private:
    // Opens the project database and the category's table whole; FALSE
    // (after the open operations said why) when either is missing.
    BOOL OpenTargetTable(int category);
    // Opens the rows of a category in a form or group table of a database
    // (the project when empty), only those of one name when it is given.
    BOOL OpenCategoryRows(LPCTSTR table, int category, const CString& database,
                          LPCTSTR nameField = nullptr, const CString& name = CString());
    // Removes the form's lexical rules and its column width in the lexicon
    // view; FALSE (the engine's refusal shown) when a row could not go.
    BOOL DeleteLexicalFormDependents(int category, const CString& formName);
    // Renames a semantic domain (or removes it, newName unused) in the
    // category's list and in every entry that has it.
    void ChangeSemanticDomain(int category, const CString& name, const CString& newName, bool rename);
    // Opens a quiz table whole (see the quiz marks) and goes to a row; FALSE
    // when the table or the row is missing.
    BOOL OpenQuizRow(int table, int row);

public:
    // ---- Concept mappings ---------------------------------------------------
    // A concept's MappingList names the target entries of its category that
    // translate it by their 1-based positions, joined by "," ("3,17"); empty
    // when it is not mapped. The lists are stored per category and source
    // language in the project's mapping tables (one row per concept of the
    // concept table), a user-defined concept's in its Source_Users row.
    // MappingRenumberMode: how a change of a category's entries moves the
    // positions (the position argument in brackets).
    enum MappingRenumberMode {
        MappingEntryRemoved = 0,   // an entry was removed (its 0-based index)
        MappingEntryInserted = 1,  // an entry was inserted (its 0-based index)
        MappingEntryMarked = 2,    // the entry about to move becomes "*" (its 1-based position)
        MappingEntryPlaced = 3,    // "*" becomes the moved entry's new 1-based position
    };
    // Reads the mapping table of a category into the mappings of the
    // concepts that are not the project's own (row n to the n-th of them).
    void LoadTargetMappings(int category);
    // Stores a concept's list in the project, then in memory; FALSE, memory
    // unchanged, when it was not stored.
    BOOL SetConceptMappings(int category, int conceptIndex, CString list);
    // Applies one MappingRenumberMode change to a list; when it changed and
    // conceptIndex >= 0 the new list is stored for that concept (memory is
    // left to the caller). TRUE when the list changed.
    BOOL RenumberMappingList(int category, CString& list, int position, int mode, int conceptIndex);
    // Renumbers every list of the category after one change of its entries,
    // in every source language's mapping table of the project, and reloads
    // the category's lists. FALSE, once the failure is said, when a list
    // could not be stored: the caller then undoes its whole change.
    BOOL ShiftTargetEntryReferences(int category, int position, int mode);
    // After a sort: every in-memory list of the category through
    // SortOldPositions (entry k was at position SortOldPositions[k]).
    void RemapConceptMappings(int category);
    // After a sort: the stored lists of the source languages that are not
    // current, renumbered through SortOldPositions the same way; FALSE, once
    // the failure is said, when one could not be stored.
    BOOL RefreshCategoryAfterSort(int category);

    // Single fields of a mapping row (row from 0, in ID order). Kinds:
    // 1 Expansion Rule Status, 2 Expansion Rule BreakPoint, 3 Convert To Verb,
    // 4 Comment, 5 Comment Fonts; category 9 is the adjectives' table.
    CString GetMappingField(int category, int row, int kind);
    void SetMappingField(int category, int row, int kind, CString value);
    void GetCollocationCorrectionRule(int category, int row, CString& rule, CString& comment, CString& commentFonts);
    void SetCollocationCorrectionRule(int category, int row, CString rule, CString comment, CString commentFonts);
    void SetExpansionRule(int category, int row, CString rule);
    CString GetMappingExpansionRuleIfEnglish(int category, int row);
    // The first entry of the expansion rule's third list.
    CString GetMappingExpansionRule(int category, int row);
    // A noun concept's thing-thing relationships (by concept index).
    CString GetThingThingRelationships(int nounConceptIndex);
    void SetThingThingRelationships(int nounConceptIndex, CString value);
    // Empties the thing-thing relationships of the project's English noun
    // mappings, all rows or none ("Sample.mdb" is not written).
    void UpdateThingThingRelationships();
    // Replaces them all at once: each noun concept's list (by concept
    // index, the empty text for none) in its mapping row, every other row
    // emptied; FALSE, after the engine's message, when nothing was changed.
    BOOL ReplaceThingThingRelationships(const std::vector<CString>& lists);
    // Whether the project holds the table those lists are kept in.
    BOOL HasThingThingRelationshipsTable();

private:
    // Opens a mapping-table-like table of the project and moves to a row;
    // FALSE (silently) when the table is missing or has no such row.
    BOOL OpenMappingRow(const CString& table, int row);
    // The stored list of a concept: its table and row (-1 when it has none).
    void ResolveMappingRow(int category, int conceptIndex, CString& table, int& row);
    // Applies a renumbering or a sort's remapping to every stored list of a
    // table of the project (none when the table is missing), all or none;
    // FALSE, once the failure is said, when they could not be stored.
    BOOL RenumberStoredLists(const CString& table, const std::function<BOOL(CString&)>& change);
    // The same for the category's lists of the source languages that are not
    // current, the project's own concepts' and the rows kept aside.
    BOOL RenumberOtherStoredLists(int category, const std::function<BOOL(CString&)>& change);
    // Opens the category's mapping table of the project for loading, on its
    // first row, with the rows of the concept table in concepts; nullptr
    // after saying which step failed.
    CDaoRecordset* OpenMappingsToLoad(int category, int& concepts);

public:
    // ---- Sorting and importing the target lexicon ---------------------------
    // Puts every category in the order of the alphabet in memory (entries of
    // equal stems keep their order), rewrites each category table row by row
    // (every column of a row moves with its entry), renumbers and stores the
    // mapping lists, stores the alphabet and reloads. FALSE when nothing was
    // stored (said).
    BOOL SortTargetLexicon();
    // Puts the concepts of the current source lexicon database in name order
    // (equal names keep their order, and so their sense letters), and moves
    // every project's mapping row of a concept with it; all of a category or
    // nothing of it is written. FALSE when a category could not be sorted
    // (said).
    BOOL SortSourceLexicon();
    // Sorts the first count entries of ExpressionTexts and ExpressionGlosses
    // together, by the texts (TRUE) or the glosses; equal ones keep their
    // order. 1 when sorted, 0 when refused.
    int SortExpressions(BOOL byExpression, int count);
    // Replaces the lexicon tables of the current project by those of another
    // project (a database in the program folder). The other project is read
    // whole before anything here changes: TRUE when imported; FALSE, with a
    // message, when it could not be read (nothing changed) or a row could not
    // be written. Each concept's mappings go beside the same concept here;
    // those of a concept this project lacks are kept aside. A mapping list
    // left in place names the same words as before (a word the new lexicon
    // lacks is cleared from it). The sentences naming what was kept aside or
    // cleared go to setAsideReport (shown once the import is kept when none
    // is given).
    BOOL ImportLexiconFromDatabase(CString otherDatabase, BOOL withForms, BOOL withFeatures, BOOL withMappings,
                                   CString* setAsideReport = nullptr);
    // The Manual Analysis of a verse of the source texts; empty when there
    // is none or the reference is out of range.
    CString GetManualAnalysis(int book, int chapter, int verse, int sourceTextType);

private:
    // The stable order of n keys (as CompareStems orders them with the
    // flag): order[k] is the index of the key that goes to place k.
    std::vector<int> StableStemOrder(const std::vector<CString>& keys, BOOL targetStem,
                                     class CProgressDlg* progress);
    // Sorts a category's lists in memory and fills SortOldPositions; the
    // number of entries sorted.
    int SortTargetCategory(int category, CProgressDlg* progress);
    // Rewrites a category table in the sorted order, each row only where it
    // changes: 1 written and the table held every entry as memory did before
    // the sort (so the sorted lists are what a reload would give), 2 written
    // but the table was not in step (rows were missing or differed: the
    // category is to be read again), 0 skipped (no project, table or row),
    // -1 when a row could not be written (after a message; nothing of the
    // table changed).
    int WriteSortedCategoryTable(int category, int count);
    // A category sorted in memory (its SortOldPositions filled) stored: its
    // concepts' lists renumbered, its table rewritten and every stored list
    // that points into it renumbered; WriteSortedCategoryTable's result. The
    // caller makes it one change (ChangeProjectWhole).
    int StoreSortedCategory(int category, int count);

public:
    // ---- Adding and deleting target entries ---------------------------------
    // Results of AddTargetEntry. An index 0 or more is where the entry was
    // added. The codes below never collide with an index or with each other:
    //   TargetEntryFullOrCancelled  nothing added: the category is full, or
    //                               the person chose Cancel at the homograph
    //                               question
    //   TargetEntryFailed           nothing added: a category outside 1-8,
    //                               or the project, its table or a row could
    //                               not be written (memory and table are left
    //                               as they were)
    //   -k, k from 1                nothing added: the person answered No at
    //                               the homograph question about entry k
    //   TargetEntryDeclinedAtZero   the same, about entry 0
    // DeclinedHomographIndex gives the k of the last two (else -1).
    static constexpr int TargetEntryFullOrCancelled = -30000;
    static constexpr int TargetEntryFailed = -30001;
    static constexpr int TargetEntryDeclinedAtZero = -30002;
    static int DeclinedHomographIndex(int result);

    // Adds "stem" or "stem^constituents" to a category 1-8 in the order of
    // the alphabet: a new EntryID and the category's default features; the
    // table's rows from the new place on are rewritten, every column moving
    // with its entry (quiz marks included; the new row gets a fresh row's
    // marks), and the mapping lists shifted past it, all in one transaction.
    // Interactive: the homograph question may be asked. The warning that the
    // category is nearly full is left out when `growing` is FALSE (an entry
    // that was taken out is added back under a new stem).
    int AddTargetEntry(int category, CString entry, BOOL interactive, BOOL growing = TRUE);
    // Adds a word interactively and asks for its gloss, comment and sample
    // sentence; the new EntryID for adpositions (5), else empty (also when
    // nothing was added).
    CString AddTargetWordWithGloss(int category, CString stem);
    // Appends one empty row to a category table (memory untouched).
    BOOL AddLexiconRecord(int category);
    // Quiz-mark texts of a category's rows into ExpressionTexts (index k for
    // row k): six "1"/"0" for difficult target, target, audio, difficult
    // audio, gloss, difficult gloss.
    void FillQuizSelectionFlags(int category);
    // Writes the marks of every row of the category from ExpressionTexts
    // (as many of the six as a text has); a difficulty already set keeps its
    // degree.
    void UpdateQuizMarks(int category, BOOL showProgress);

    // The gloss and comment dialog of a new stem: TRUE on OK with the texts
    // filled. The constructor sets it to the gloss and comment dialog.
    struct NewStemTexts {
        CString gloss, glossFonts, comment, commentFonts;
        CString sampleSentence;  // the sentence, "~!~" and its font runs
    };
    std::function<BOOL(CQM1Doc&, NewStemTexts&)> NewStemGlossDialog;
    // The address that messages asking to report a problem name.
    CString SupportEmailAddress = u"support@zarn.org";

    // Removes an entry of a category 1-8 from memory and its row from the
    // table, renumbers the mapping lists and drops the suppletive-form layers
    // named by its EntryID, all in one transaction. An index outside the
    // entries changes nothing; a row that cannot be deleted leaves the entry
    // in memory too; a table shorter than the lexicon loses no other entry's
    // row.
    void DeleteTargetEntry(int category, int index);

public:
    // ---- Analyzer copy, numerals and quiz words -----------------------------
    // Appends the project's own concepts (Source_Users* of every category) of
    // a database in the program folder to the same tables of "Analyzer.mdb".
    // Every row is appended, so a second copy lists them twice. The current
    // language is the project's again when it returns, whatever happened.
    void CopyUserConceptsToAnalyzer(CString sourceDatabase);
    // Writes the root (its first 99,999 characters) of a row (from 0) of the
    // category's Source_Users table of the current project.
    void SetUserSourceRoot(int category, int row, CString root);

    // Checks a word against the alphabet in memory, blanks, ",", "-" and "#"
    // aside: -1 when every character is in it (or the project has none to
    // test against), -2 when the word was refused with a message, else the
    // position (in code units of the word without those characters) of the
    // first character the alphabet lacks.
    int ValidateAlphabetCharacter(CString word);
    // Adds a numeral to the adjectives and maps the source adjective concept
    // (index from 0; below 0 for none) to it. Only when UsesArabicNumerals.
    void AddNumberToLexicon(CString numeral, int conceptIndex);
    // 1 when a row (from 0) of a category table (table 0-7) or of the quiz
    // expressions (16) is selected for a quiz direction (kind 1 target,
    // 6 gloss, 4 audio), an unset mark counting as selected; 0 otherwise.
    int GetVocabularyQuizzerWords(int table, int row, int kind);
    // The "Specify the stem's features" dialog, run modally for an entry
    // (category, index, mode 1) showing its stem in the target font; it
    // writes the features the person gives (on OK; Cancel keeps what the
    // entry had). Set to that dialog by the constructor.
    std::function<void(CQM1Doc&, int category, int index, int mode, const CString& stem, const CString& fontName)>
        NewRootFeaturesDialog;

public:
    // ---- Rule store: rule types, lookup and loader cache --------------------
    // Every rule family lives in a table of its own; a rule is addressed by
    // (rule type, category, group, n) and handed between its reader and
    // writer by its 0-based row position among all rows of the table.
    static constexpr int LoadedRulesCapacity = 5000;
    // What the generator's rule loader holds: the rule type (-1 lexical) and
    // category loaded last into LoadedRules, and whether the restructuring
    // (types 2 and 10) and theta-grid (type 12) arrays must be read again.
    int LoadedRuleType = 0;
    int LoadedRuleCategory = 0;
    BOOL RestructuringRulesChanged = TRUE;
    // Which of the two (2 or 10) LoadedRestructuringRules holds; -1 neither.
    int LoadedRestructuringType = -1;
    BOOL ThetaGridRulesChanged = TRUE;
    CStringArray LoadedRules;
    CStringArray LoadedRestructuringRules;
    CStringArray LoadedThetaGridRules;
    // Tells the loader that rules of this type changed.
    void MarkRulesStale(int ruleType);
    // Runs a change of many rule rows of the project (a word renamed in
    // every rule that inserts it) as one transaction: a kill or an engine
    // failure leaves the old rows or the new, never a mix. FALSE (the
    // failure shown, nothing kept) when it could not be kept.
    BOOL ChangeRulesAtOnce(const std::function<void()>& change);
    // Runs writes of many rows of the project as one transaction: kept when
    // `change` returns TRUE and the engine keeps them, else undone (what
    // memory read back from the rows is read again). A kill leaves the old
    // rows or the new. FALSE when nothing was kept.
    BOOL ChangeProjectAtOnce(const std::function<BOOL()>& change);
    // The source-side rule database of the current source text type.
    CString SourceRuleDatabaseName() const;
    // The named database, else the project (targetSide) or the source side.
    BOOL OpenRuleDatabase(BOOL targetSide, const CString& databaseName = CString());
    // The database holding the rules of a rule type: as OpenRuleDatabase,
    // save that the source side's find/replace, feature setting, part of
    // speech and phrase structure rules (17-20, those of source analysis)
    // are the ontology's whatever the source text; the other source
    // databases have none. Their groups stay with the source text's rules.
    BOOL OpenRuleDatabaseOf(int ruleType, BOOL targetSide, const CString& databaseName = CString());
    // OpenDatabase(name), answered without comparing names when the same
    // name found this same open database last time and nothing changed.
    BOOL OpenKeptDatabase(const CString& name);
    // The table of a rule type of the main numbering; empty for other codes.
    static CString RuleTableName(int ruleType);
    // Leaves CurrentRecordset on rule n (from 1) of the rows the condition
    // selects and returns its position among all rows; -1 when missing.
    int FindRuleRow(const CString& table, const CString& where, const std::vector<COleVariant>& params, int n);
    // As FindRuleRow for rule n of a group (of a category, unless
    // AnyCategory), the group's name compared exactly.
    static constexpr int AnyCategory = -32768;
    int FindExactGroupRule(const CString& table, LPCTSTR groupField, const CString& groupName, int category, int n);
    // Rewrites the rows of the current recordset, in order, with their values
    // after the row at fromPosition moved to toPosition, all or nothing;
    // FALSE when nothing moved (positions outside, or the engine refused).
    BOOL RewriteRowsWithOneMoved(std::vector<std::vector<COleVariant>>& rows, const std::vector<CString>& fields,
                                 int fromPosition, int toPosition);
    // Leaves CurrentRecordset on the row at a position; FALSE when missing.
    BOOL OpenRuleRowAt(const CString& table, int position);
    // Fields of the current row: other types read as empty, nullValue, on.
    CString RuleText(LPCTSTR field);
    int RuleInt(LPCTSTR field, int nullValue = 0);
    BOOL RuleStatus();
    int CountRulesInGroup(int ruleType, int category, const CString& groupName, BOOL targetSide,
                          const CString& databaseName);
    CString GetRuleName(int ruleType, int category, CString groupName, int n, BOOL targetSide, CString databaseName);
    int GetLexicalRuleCount(int category, CString formName, CString databaseName);
    // The text of rule n of a group of a rule type and category (-1 lexical
    // rules, whose groups are form names), from the loaded rules, which are
    // read again when another type or category is asked for or a rule
    // changed; empty when there is no such rule.
    CString LoadRules(int ruleType, int category, CString groupName, int n);
    // One rule read by its family's reader as the generator reads it; found
    // says whether the row was there.
    CString FormatLoadedRule(int ruleType, int category, const CString& groupName, int n, BOOL& found);
    // The rules one load put into a loaded-rules array (Entries as the
    // array holds them, "group CR LF text" or empty), and the texts of each
    // group in order, so that rule n of a group is found without a search.
    // Only the loader writes the arrays, so the family of an array is what
    // the array holds.
    struct LoadedRuleFamily {
        std::vector<CString> Entries;
        BOOL Full = FALSE;  // the family reached the arrays' capacity
        std::map<std::u16string, std::vector<CString>, std::less<>> Groups;
    };
    // Loads a family as LoadRules does (reading it again only when
    // LoadRules would) and gives what its array now holds.
    std::shared_ptr<const LoadedRuleFamily> EnsureRulesLoaded(int ruleType, int category);
    // The text of rule n (from 1) of a group of a family; empty when missing.
    static const CString& LoadedRuleText(const LoadedRuleFamily& family, std::u16string_view groupName, int n);

private:
    void ReloadRules(int ruleType, int category, CStringArray& rules);
    // What LoadedRules, LoadedRestructuringRules and LoadedThetaGridRules
    // hold, in that order.
    std::shared_ptr<const LoadedRuleFamily> LoadedFamilies[3];
    // Reads every rule of a family into entries; true when it held more
    // than the arrays' capacity.
    bool ReadRuleFamily(int ruleType, int category, std::vector<CString>& entries);

public:

    // ---- Structure rules and insertion labels -------------------------------
    // StructureRuleKind: the structure-rule editor's numbering of the nine
    // structure tables and their databases. Project kinds: 0 Rules_Transfer,
    // 1 Rules_TextPreprocessing, 6 Rules_ThetaGridAdjustments,
    // 7 Rules_PronounIdentification, 8 Rules_ComplexConcepts, 9 Rules_Movement,
    // 10 Rules_NounNounRelationshipRestructuring,
    // 11 Rules_RelativizationRestructuring. Source rule database: 5
    // Rules_SourceAnalyzing, 14 Rules_ComplexConcepts, any other kind
    // (2-4: expansion, library, semantic representation) Rules_Transfer.
    static BOOL IsProjectStructureKind(int kind);
    static CString StructureRuleTable(int kind);
    // Reads rule n (from 1) of a group (named exactly, case included, any
    // category) and returns its row position; -1 when there is none or the
    // table cannot be read, and then no output is touched. The database name
    // counts for the project kinds only (empty: the current language).
    int LoadStructureRule(CString groupName, int n, int* category, CString* rulesName, CString* triggerWord,
                          CString* inputStructures, CString* outputStructures, int* sourceLanguage, CString* ssds,
                          CString* comment, CString* commentFonts, int* status, CString* nameFonts,
                          CString* userDefinedInsertions, CString* ignorePhrasalEmbedding,
                          CString* ignoreClausalEmbedding, int* includePreviousVerse, CString* continueExecution,
                          CString* executePSRs, CString* grammarTopics, int kind, CString databaseName);
    // The names of the rules of a category in a project kind's table of the
    // current project, in ID order; empty when it cannot be read.
    std::vector<CString> GetStructureRuleNames(int kind, int category);
    // Appends (row -1) or rewrites the row at a position; project kinds in
    // the current project. A row outside the table writes nothing.
    void SaveStructureRule(int row, CString groupName, int category, CString rulesName, CString triggerWord,
                           CString inputStructures, CString outputStructures, int sourceLanguage, CString ssds,
                           CString comment, CString commentFonts, int status, CString nameFonts,
                           CString userDefinedInsertions, CString ignorePhrasalEmbedding,
                           CString ignoreClausalEmbedding, int includePreviousVerse, CString continueExecution,
                           CString executePSRs, CString grammarTopics, int kind, BOOL clearReferences);
    // The distinct words the project's structure rules (and, for
    // "Relativizer", its relative-clause strategies) insert under a label,
    // "|"-separated.
    CString GetUserDefinedInsertions(CString label);
    // The rules that insert `word` under the insertion label (code 110, the
    // only one): items "digit n/group;" with n the rule's place in its group
    // (from 1, ID order) and the digit its table: 1 theta grid, 2 transfer,
    // 3 movement, 4 pronoun identification, 5 relativization restructuring,
    // 6 the relativizers of the relative-clause strategies (rows 1-6
    // "Restrictive Relative Clauses", 7-12 "Descriptive Relative Clauses"),
    // 7 noun-noun relationship restructuring. A word's note (" (...)") is
    // no part of it.
    CString CollectGrammaticalMorphemes(int categoryCode, CString label, CString word);
    // " group - name|" (mode 1) or " group - n|" per transfer (10) or theta-grid
    // (12) rule whose input structures name concept conceptIndex of a category.
    CString ListRulesUsingConcept(int ruleType, int category, int conceptIndex, int mode);
    // Row -1: the last row.
    void SetThetaGridRuleUnnecessary(int row, BOOL unnecessary);
    // Whether a transfer rule of the project that is on includes the
    // previous verse.
    void CheckPreviousVerseTransferRules();
    BOOL PreviousVerseTransferRulesExist = FALSE;

    // Labels of inserted words. Label lists are "|"-separated, each label once.
    // Every label of the structure rules' insertions of a project (empty:
    // the current one), led by "Relativizer" when a strategy uses one.
    CString GetUserDefinedInsertionLabels(CString language);
    // Labels (with "^" and a morpheme where rules give one) of the words that
    // rules and lexicon entries insert for a category, in the current project.
    CString GetInsertedWordLabels(int category);
    // The labels of one rule's insertions, with the final "|"; the current
    // project's table of the rule type (10, 12, 7, 13, else text preprocessing).
    CString GetUserDefinedInsertionsOfGroup(int ruleType, CString groupName, int ruleNumber);
    // The category recorded for a label in the project's transfer rules; 0
    // when none is.
    int GetTransferInsertionCategory(CString label);
    // "code n/group;" per rule inserting a word under a label: kind 110 the
    // structure rules and strategies, 106-109 the clitics of category kind-5,
    // up to 105 the spellout rules of that category. Current project.
    CString FindRulesInsertingWord(int kind, CString label, CString word);
    // A User Defined spellout group is named "kind - label": the kind's code
    // ("Noun" 1 ... "Clause" 105, "Noun Phrase Clitic" 106 ... "Adverb
    // Phrase Clitic" 109, "Transfer Rules" 110, "Lexicon" 111; 0 for none)
    // and the label after the first " - ".
    static int UserDefinedGroupKind(const CString& group, CString& label);
    // The words inserted under a label of kind 1-110, "|"-separated: the
    // category's Add Word spellout rules' (1-105), the phrase's clitic
    // rules' (106-109) or the structure rules' (110). Empty for another kind.
    CString GetUserDefinedKindWords(int kind, CString label);
    // Sizes of the numbered lists of user-defined spellout groups.
    int CountUserDefinedInsertionLabels(CString language);
    int CountSpelloutRuleEntries(int category, CString language);
    int CountAllSpelloutRuleEntries(CString language);

    // ---- Grammar topics, issues and table maintenance -----------------------
    // When the launch loop's EditLexicalRulesAtLaunch is set: a word category is
    // asked for (the category picker) and the Lexical Rules dialog shown on
    // it. 0 makes the loading start again.
    int ShowLexicalRulesForCategory();
    // The Lexical Rules dialog, until it is built: whether it ended with OK
    // on a category and kind. Unset, it counts as cancelled.
    std::function<BOOL(CQM1Doc&, int category, int kind)> LexicalRulesDialog;

    // ---- Checks before writing ----------------------------------------------
    // A stored text holds at most 499,999 characters; a longer one is refused
    // with a message (FALSE) rather than cut. Every writer of a long text
    // checks with these before it writes anything.
    static constexpr int MaxStoredText = 499999;
    static BOOL CheckStoredTextLength(const CString& text);
    static BOOL CheckStoredTextsLength(std::initializer_list<const CString*> texts);
    // Opens a transaction on the current database for a change of many rows;
    // null, after showing the engine's failure under the lead-in, when it
    // cannot be opened. The change is undone unless it is committed.
    std::unique_ptr<CDaoTransaction> BeginChange(LPCTSTR failureLeadIn);
    // A name a person gives (what: "group name", "stem", ... as the message
    // names it): refused with a message naming the problem when it is empty
    // or blank, holds a character of separators, is not valid Unicode, or is
    // longer than the Text field table.field of the current database holds.
    BOOL CheckGivenName(const CString& name, LPCTSTR what, LPCTSTR separators = u"", LPCTSTR table = nullptr,
                        LPCTSTR field = nullptr);
    // The same checks on a text typed into a dialog, made before the dialog
    // closes. A name (isName) may not be empty or blank; separators may
    // include the line break; maxLength is the field's size (0: the limit of
    // stored text). FALSE after a message naming the character or the limit.
    static BOOL CheckTypedText(const CString& text, LPCTSTR what, LPCTSTR separators, long maxLength, BOOL isName);
    // The message CheckTypedText would show, or empty when the text passes.
    static CString TypedTextProblem(const CString& text, LPCTSTR what, LPCTSTR separators, long maxLength,
                                    BOOL isName);
    // Stems, glosses, feature, value and form names are one line each where
    // they are stored and shown: a line break typed into one is refused as
    // the rename prompts refuse it (the same checks, LineBreaks as the
    // separators). An empty or blank one passes: its callers judge those.
    static constexpr LPCTSTR LineBreaks = u"\r\n";
    // A notes topic's two columns must both be valid column names: the
    // engine takes none of ". ! ` [ ]" nor a line break; "|" ends each topic
    // of the list of topics.
    static constexpr LPCTSTR NotesTopicForbidden = u".!`[]|\r\n";
    static BOOL CheckTypedLine(const CString& text, LPCTSTR what, BOOL isName = TRUE);
    // The size of a Text field of the open project's database, read without
    // changing the current database; 0 when it is no Text field or cannot
    // be read.
    long ProjectTextFieldSize(const CString& table, LPCTSTR field);

    // Grammar topics of the project: Rules_Topics.Topics lists "name/key|"
    // items; a rule's GrammarTopics lists the keys of its topics, "|" between.
    CString GetRuleTopics();
    void SetRuleTopics(CString topics);
    CString GetRuleTopicNames();
    CString GetRuleTopicEntry(CString topicName);
    CString FindRuleTopicByKey(CString key, CString databaseName);
    int CountRulesWithTopic(CString key);
    // The topic comes as its list item "name/key": the key after the first
    // "/" leaves the GrammarTopics of every rule that lists it.
    void RemoveGrammarTopicFromRules(CString topicPath);
    void RenameResidueTopic(CString newName, CString oldName);

    // Rules edited last (Rules_RecentlyEdited, newest 100): index 0 is the
    // newest row.
    static constexpr int RecentlyEditedRulesKept = 100;
    void GetRecentlyEditedRule(int index, int& ruleType, int& category, int& groupNumber, int& ruleNumber,
                               CString& comment, CString& commentFonts, CString& timeStamp);
    void AddRecentlyEditedRule(int ruleType, int category, int groupNumber, int ruleNumber, CString comment,
                               CString commentFonts);
    void SetRecentlyEditedComment(int index, CString comment, CString commentFonts);

    // Grammar issues: the names in the GrammarIssues setting, "|" after each;
    // the structures of an issue are its Grammar_Issues rows in ID order,
    // from 0. Issue names equal but for letter case are the same issue.
    void GetGrammarIssue(CString issueName, int n, CString& name, CString& nameFonts, CString& comment,
                         CString& commentFonts, CString& savedText, CString& structure);
    void SaveGrammarIssue(CString issueName, int n, CString name, CString nameFonts, CString comment,
                          CString commentFonts, CString savedText, CString structure);
    BOOL AddGrammarIssue(CString issueName);
    // The number of structures; the selection stays open on the last row.
    int FindGrammarIssue(CString issueName);
    // FALSE (after saying why) when the new name is taken or not allowed.
    BOOL RenameGrammarIssue(CString oldName, CString newName);
    void DeleteGrammarIssueStructure(CString issueName, int position);
    // Field kinds: 1 SavedText, 2 Name, 3 NameFonts, 4 Comment, 5 CommentFonts.
    void SetGrammarIssueField(CString issueName, int position, int fieldKind, CString value);
    void MoveGrammarIssueStructure(CString issueName, int from, int to);

    // Table maintenance. OpenTableInDatabase empties a table of the named
    // database (all rows or none); the importers that refill a table empty it
    // in the same change as the refill instead, so a failure keeps the old
    // rows.
    void OpenTableInDatabase(CString database, CString table);
    void ResetRuleCountTable();
    // FALSE, after saying why, when the engine refused the change.
    BOOL DeleteColumnWidth(int category, CString columnName, int view);
    BOOL RemoveTargetFeatureValueCodes(int category, int position);
    void ClearVerbEntryColumn();

private:
    BOOL OpenGrammarIssueRows(const CString& issueName);
    BOOL OpenRecentlyEditedRules();
    BOOL CheckGrammarIssueName(const CString& issueName);

public:
    // The RuleType of rule n (from 1) of a category's group of the project's
    // lexical (ruleType 0, the group a form name), spellout (4) or pronoun
    // spellout (14) rules, as the loaders find the rule. The group's types
    // are read at once and kept until anything is written, so that a walk
    // over the rules does not read the group again for each of them. FALSE
    // when there is no such rule.
    BOOL GetGroupRuleKind(int ruleType, int category, const CString& groupName, int n, int& kind);

    // ---- Spellout and lexical rules -----------------------------------------
    // Rules_Spellout (table selector 1) and Rules_PronounSpellout rows, and
    // Rules_Lexical rows (grouped by FormName), of a project. Readers find
    // rule n (from 1) of a category and group, comparing both exactly, and
    // return its 0-based position among all rows of the table, or -1 with the
    // out-parameters untouched. Status reads -1 or 0, and 1 when not Yes/No.
    // An empty language or database name means the current project.
    int LoadSpelloutRule(int category, CString groupName, int ruleNumber, int& ruleKind, CString& rulesName,
                         int& modification, CString& rulesParsing, CString& baseForm, CString& morpheme,
                         CString& parsing, CString& comment, int& status, CString& infixPlaceHolder,
                         CString& targetWord, CString& commentFonts, CString& tableComments, CString& nameFonts,
                         CString& grammarTopics, CString& inputStructures, CString& outputStructures, int table,
                         CString language = CString());
    int LoadLexicalRule(int category, CString formName, int n, int& ruleType, CString& rulesName, int& modification,
                        CString& rulesParsing, CString& baseForm, CString& morpheme, CString& extraMorpheme,
                        CString& comment, int& status, CString& infixParsing, CString& triggerWords,
                        CString& commentFonts, CString& tableComments, CString& nameFonts, CString& grammarTopics,
                        CString database = CString());
    // Writers: position -1 appends a rule, another position rewrites that
    // row; a position with no row writes nothing. The spellout writer takes
    // table 2 as Rules_PronounSpellout, anything else as Rules_Spellout, and
    // refuses a RulesParsing over 199,999 characters with a message. FALSE
    // when nothing was written (the reason has been shown), so that an
    // editor stays open rather than close as saved.
    BOOL SaveSpelloutRule(int position, int category, CString groupName, int kind, CString rulesName, int modification,
                          CString rulesParsing, CString baseForm, CString morpheme, CString parsing, CString comment,
                          BOOL status, CString infixPlaceHolder, CString targetWord, CString commentFonts,
                          CString tableComments, CString nameFonts, CString grammarTopics, CString inputStructures,
                          CString outputStructures, int table, BOOL clearReferences);
    BOOL SaveLexicalRule(int position, int category, CString formName, int kind, CString rulesName, int modification,
                         CString rulesParsing, CString baseForm, CString morpheme, CString extraMorpheme,
                         CString comment, BOOL status, CString infixParsing, CString triggerWords,
                         CString commentFonts, CString tableComments, CString nameFonts, CString grammarTopics);
    // The tags ("|"-ended, each once) the simple and table spellout rules of a
    // category use for a modification kind, then the column tags of its
    // Phrase Builder rules. Table 2 reads Rules_PronounSpellout.
    CString CollectSpelloutParsings(int category, int modification, int table, CString language = CString());
    // The affix tags of the simple and table rules of a group (Rules_Spellout)
    // or, for table 1, of a lexical form (Rules_Lexical), "|"-ended.
    CString GetAffixTags(int table, int category, CString key, int modification);
    // The words the Add Word, Add Word table and Phrase Builder rules of a
    // category add under a tag, "|"-ended, each once.
    CString GetWordsAddedByRules(int category, CString tag, BOOL cutGloss);
    // Recording the verse where a layered rule n of a group applied, in the
    // cell (section, row and for tables column) of its References. Book,
    // chapter and verse all 0 empty the rule's References.
    void SetPhraseBuilderReferences(int ruleType, int category, CString groupName, int n, int section, int row,
                                    int book, int chapter, int verse);
    void SetTableReferences(int ruleType, int category, CString groupName, int n, int section, int row, int column,
                            int book, int chapter, int verse);
    // Records a verse in the "|"-field of a Suppletive Forms rule (type 4 or
    // 14) that belongs to the applied layer; a field keeps its newest 240
    // characters. A reference 0,0,0 names no verse and records nothing.
    void SetSpelloutGroupReferences(int ruleType, int category, CString groupName, int ruleNumber, int fieldIndex,
                                    int book, int chapter, int verse);
    // The Suppletive Forms rules (RuleType 5) of the category in
    // Rules_Lexical and Rules_Spellout lose the layers named by the EntryID;
    // a rule left without layers is deleted. FALSE (the engine's refusal
    // shown, neither table changed) when a row could not be changed.
    BOOL RemoveSuppletiveLayers(int category, CString entryId);

    // ---- Rule rewrites, renames and project copies --------------------------
    // Rules keep feature constraints by position (source, target, then copied
    // features of a category). When a target feature is appended (added) or
    // the one at a 1-based position among the category's target features is
    // deleted, every stored constraint on the category gains or loses that
    // field. Only the constraint fields change; a row's other fields stay.
    // Every rule changes or none: FALSE, after saying why, when one of them
    // could not be rewritten (the rules then hold what they held).
    BOOL UpdateRulesForFeatureListChange(int category, BOOL added, int position);
    // The phonetic feature at a 1-based position is gone: the codes of the
    // spellout, pronoun spellout, lexical form and word morphophonemic rules
    // lose that field, so that the later fields keep naming their features. FALSE,
    // after saying why, when a rule could not be rewritten (then none is).
    BOOL UpdateRulesForPhoneticFeatureDeletion(int position);
    // One character's codes (each feature's field closed by ",") without the
    // field at a 1-based position; "*" (a deleted character) and texts
    // without that field stay as they are.
    static CString WithoutPhoneticField(const CString& codes, int position);
    // The rules whose codes put a condition or a change on the phonetic
    // feature at a 1-based position, each as a line naming its kind, name
    // and group (a lexical form rule's form); deleting the feature would
    // take that from them.
    std::vector<CString> ListRulesUsingPhoneticFeature(int position);
    // A word morphophonemic rule's Input, Output or PhoneticFeatures with
    // every phonetic position's codes rewritten; letters stay as they are.
    static CString RewritePhoneticPositions(LPCTSTR field, const CString& text, const CString& input,
        const CString& output, const std::function<CString(const CString&)>& codes);
    // A morphophonemic spellout rule's RulesParsing with the codes of its
    // phonetic cells rewritten ("#" and "*" and the letter groups stay).
    static CString RewriteSpelloutPhoneticCells(const CString& rulesParsing,
        const std::function<CString(const CString&)>& codes);
    // The same for the features one feature-copying rule copies: its
    // previous and new SourceFeature texts ("^"-separated items).
    BOOL UpdateDependentRules(int category, CString group, CString ruleName, CString oldList, CString newList);
    // The n-th (from 1) clitic rule over the noun, verb, adjective and adverb
    // phrases in turn, as "Noun Phrase Clitic - " and its name; empty past
    // the last.
    CString GetCliticRuleLabel(int n);
    // Fields of text preprocessing rules: by row position (from 0), texts
    // cut to 9999 characters; the break point by rule number (from 1).
    void SetTextPreprocessingRuleConcepts(int row, CString concepts);
    void SetTextPreprocessingRuleExtraInfo(int row, CString extraInfo);
    void SetTextPreprocessingRuleBreakPoint(int ruleNumber, BOOL breakPoint);
    // 1 when the feature was added (its rules rewritten), 0 after saying why
    // not. Feature names are exact: "number" and "Number" are two features.
    int AddTargetFeature(int category, CString featureName);
    // 1 when AddTargetFeature would take the name (nothing is written), 0
    // after saying why not.
    int IsNewTargetFeatureName(int category, CString featureName);
    void DeleteTargetFeature(int category, CString featureName);
    // Renames a lexical form of a category wherever the project names it,
    // everywhere or nowhere; 0 (after saying why, when there is a reason to
    // give) when the project cannot be opened, the new name is refused or a
    // row could not be rewritten.
    int RenameLexicalForm(int category, CString oldName, CString newName);
    // Saved target texts of the English-based source texts ("Target_EB_",
    // "Target_ED_", "Target_EnglishGrammar_" tables) of another project in
    // the program folder or of one chosen by its full path, copied into
    // this project row by row.
    // FALSE when something could not be copied (it has said what).
    BOOL CopySavedTexts(CString sourceDatabase);
    // A project to take components from: a database of the program folder by
    // the name the project list gives it, or the full path of one chosen with
    // Browse, never the open project nor one of the system's own databases.
    static BOOL IsComponentSource(const CString& source, const CString& currentLanguage);
    void CopyTargetNotes(CString sourceDatabase);
    // Every target entry's stem (without bracketed parts and "&") into its
    // RelatedLanguageStems column. FALSE (the engine's failure shown) when a
    // category could not be written; its rows are then as they were.
    BOOL CopyRelatedLanguageStems();

    // ---- Complex concept rules ----------------------------------------------
    // Complex concept insertion rules: structure rules of rule type 15 in the
    // project's Rules_ComplexConcepts, one per complex concept, keyed by
    // GrammarTopics = the concept key (family digit 1-4, sense letter, the
    // concept's name; compared exactly). The ontology keeps the master rules
    // in its Rules_Transfer under the four family groups and the published
    // copy of the "English" project's rules in its Rules_ComplexConcepts.
    // A rule's References: the part after its first "|" is the list of
    // verses collected for the ontology.
    static constexpr int MaxComplexConceptGroups = 25;
    static constexpr int MaxComplexConceptRules = 500;
    static constexpr int MaxComplexConceptReferences = 5000;
    // One rule's fields as a copy carries them, and the verses where it
    // applied (the ontology's master rule hands them on).
    struct ComplexConceptRule : CComplexConceptRuleRow {
        CString references;
    };
    // The group of a family 1-4 ("Complex Object Insertion Rules" ...);
    // empty for any other number.
    static CString GetComplexConceptGroupName(int family);

    // Replaces the project's "Complex" groups and their rules by the
    // ontology's rules, all off, and takes over the ontology's version. The
    // ontology is read whole first: when it cannot be, nothing changes.
    // FALSE when nothing was copied (the reason has been shown).
    BOOL CopyComplexConceptRulesFromOntology();
    // Every complex concept's rule on or off for the current audience.
    void UpdateComplexConceptRules();
    // key: a concept key, or "9" and a trigger word; digit k for audience k.
    void SetComplexConceptRuleStatus(CString key, CString statusDigits);
    // "Noun - 'name-A'|" ... for the complex concepts applied in a verse
    // whose rule is off.
    CString ListInactiveComplexConceptsOfVerse(int sourceTextType, int book, int chapter, int verse);
    void AddComplexConceptRuleReference(CString groupName, int n, int book, int chapter, int verse);

    // Between a project and the ontology.
    void ImportComplexConceptRulesByConcept();
    void ImportComplexConceptRuleOfConcept(CString conceptKey, CString groupName);
    void SetLastComplexConceptRuleReferences(CString groupName, CString references);
    // Publishes the project's rules to the ontology, all or nothing, then
    // asks for the new version number (only OK stores it).
    void CopyComplexConceptRulesToOntology();
    void CopyReferencesToOntology();
    void ClearComplexConceptReferences();
    int ComplexConceptRulesVersionDiffers();
    // The version prompt ("Edit the Complex Concept Insertion Rules' Version
    // Number"): gets the offered text, TRUE on OK with the text as entered.
    // The one-line prompt by default; unset, nothing is asked (as Cancel).
    std::function<BOOL(CQM1Doc&, CString& version)> ComplexConceptVersionDialog;

private:
    // The structure fields of the current row of CurrentRecordset.
    void ReadComplexConceptRule(ComplexConceptRule& rule);
    // Sets the structure fields of the current row being added or edited.
    void WriteComplexConceptRule(const ComplexConceptRule& rule);
    // Deletes every project rule of a group: how many, or -1 after a
    // message when they could not be deleted.
    int DeleteComplexConceptGroupRules(const CString& groupName);
    // Switches off the rules of a project group after its first keep ones.
    void SwitchOffComplexConceptRules(const CString& groupName, int keep);

public:
    // ---- Find/replace, morphophonemic and other rule rows -------------------
    // Readers of grouped rules find rule n (from 1) among the rows whose
    // GroupName is exactly the group, whatever their category, and return its
    // row position (-1, outputs untouched, when there is none); writers take
    // that position back, -1 appending. Status reads -1 on, 0 off, 1 unset.
    // Find/replace side 1 is the project (or the named database), any other
    // side the ontology.
    int LoadFindReplaceRule(CString groupName, int n, CString* rulesName, CString* ruleType, CString* input,
                            CString* output, CString* comment, CString* commentFonts, int* status,
                            CString* nameFonts, CString* grammarTopics, CString* punctuationTable, int side,
                            CString databaseName);
    // FALSE (after the document's message) when the row was not written.
    BOOL AddFindReplaceRule(int row, CString groupName, CString rulesName, CString ruleType, CString input,
                            CString output, CString comment, CString commentFonts, int status, CString nameFonts,
                            CString grammarTopics, CString punctuationTable, int side);
    int LoadWordMorphophonemicRule(CString groupName, int n, int* category, CString* rulesName,
                                   CString* triggerWord, CString* features, int* environmentLocation,
                                   CString* phoneticFeatures, CString* input, CString* output, CString* comment,
                                   CString* commentFonts, int* status, CString* nameFonts, CString* excludedWords,
                                   CString* excludedMorphemes, CString* userDefinedSyntacticCategory,
                                   CString* grammarTopics, CString* environmentFeatures, CString databaseName);
    // FALSE (after the document's message) when the row was not written.
    BOOL SaveWordMorphophonemicRule(int row, CString groupName, int category, CString rulesName,
                                    CString triggerWord, CString features, int environmentLocation,
                                    CString phoneticFeatures, CString input, CString output, CString comment,
                                    CString commentFonts, int status, CString nameFonts, CString excludedWords,
                                    CString excludedMorphemes, CString userDefinedSyntacticCategory,
                                    CString grammarTopics, CString environmentFeatures);
    // Part-of-speech disambiguation rules, always in the ontology.
    int LoadDeleteAmbiguousPOSTagsRule(CString groupName, int n, CString* rulesName, int* firstWordPOS,
                                       int* secondWordPOS, int* deleteAmbiguousWord, CString* environment,
                                       CString* concepts, CString* comment, int* status);
    // FALSE when nothing was written (the reason said where there is one).
    BOOL SaveDeleteAmbiguousPOSTagsRule(int row, CString groupName, CString rulesName, int firstWordPOS,
                                        int secondWordPOS, int deleteAmbiguousWord, CString environment,
                                        CString concepts, CString comment, int status);
    // Speech style and tense/aspect/mood rules are rows of the project,
    // addressed by position. The readers empty their outputs first; the
    // writers add rows (switched off) up to the position, and return FALSE
    // (said why) when the rule could not be written.
    void GetSpeechStyleRule(int row, CString* inputFeatures, CString* outputFeatures, CString* comment,
                            CString* commentFonts, int* status, CString databaseName);
    BOOL SaveSpeechStyleRule(int row, CString inputFeatures, CString outputFeatures, CString comment,
                             CString commentFonts, int status);
    void GetTenseAspectMoodRule(int row, CString* inputFeatures, CString* outputFeatures, CString* comment,
                                CString* commentFonts, int* status, CString databaseName);
    BOOL WriteTenseAspectMoodRule(int position, CString inputFeatures, CString outputFeatures, CString comment,
                                  CString commentFonts, int status);
    // Noun-noun relationships, text preprocessing fields and theta grid
    // flags of the project, by position (from 0) or rule number (from 1).
    void LoadNounNounRelationshipRule(int position, CString& relationshipConcept, CString& nounNounRelationship,
                                      CString& example, CString& comment, CString& commentFonts, CString database);
    // FALSE when no row was written (none at that position, or the write failed).
    BOOL WriteNounNounRelationshipRule(int position, CString nounNounRelationship, CString comment,
                                       CString commentFonts);
    CString GetPreprocessingRuleComment(int position);
    CString GetPreprocessingRuleConcepts(int position);
    CString GetPreprocessingRuleExtraInfo(int position);
    int GetPreprocessingRuleCategory(int position);
    int GetPreprocessingRuleBreakPoint(int position);
    int IsThetaGridRuleUnnecessary(int position);
    int IsThetaGridRuleInGroupUnnecessary(CString groupName, int n);
    // A feature condition ("^"-separated word, phrase and clause codes and
    // source texts) in words, one CR LF-separated line per feature.
    CString DescribeFeatureCodes(int category, CString featureCodes, CString databaseName);

private:
    // One value per field of a rule row, written in order.
    using RuleRowValues = std::vector<std::pair<LPCTSTR, COleVariant>>;
    // FALSE, after saying so, when a text is too long to be stored.
    static BOOL RuleRowValuesFit(const RuleRowValues& values);
    // On the table open in CurrentRecordset: appends a row (position -1) or
    // rewrites the row at a position; FALSE when nothing was written.
    BOOL WriteRuleRow(int position, const RuleRowValues& values);
    BOOL WriteRuleRow(int position, const std::function<void(CDaoRecordset&)>& setFields);
    // Leaves CurrentRecordset on rule n of the group (GroupName compared
    // exactly) and returns its position; -1 when missing.
    int FindGroupRuleRow(const CString& table, const CString& groupName, int n);
    void GetFeatureChangeRule(const CString& table, int row, CString* inputFeatures, CString* outputFeatures,
                              CString* comment, CString* commentFonts, int* status, const CString& databaseName);
    BOOL SaveFeatureChangeRule(const CString& table, int row, const CString& inputFeatures,
                               const CString& outputFeatures, const CString& comment, const CString& commentFonts,
                               int status);
    // Leaves CurrentRecordset on the row at a position of a project table
    // that is checked to exist; FALSE when there is none.
    BOOL OpenProjectRowAt(const CString& table, int position);

public:
    // ---- Rule groups, attributes and order ----------------------------------
    // A group is a row of Rules_Groups (RuleType, SyntacticCategory,
    // GroupName, ParentGroupID, Comment, CommentFonts); its rules carry its
    // name in their GroupName (FormName in Rules_Lexical). Groups are
    // numbered from 1 in ID order per rule type and, except for the types
    // listed without it, per category. Lexical rules (0) are grouped by the
    // category's lexical forms; spellout rules (4) of the user-defined
    // category (106) by the user-defined category labels. Every operation
    // picks its database as OpenRuleDatabase does.
    // The rule loader files rules under a group's name up to a line break:
    // no group name may hold one.
    static constexpr LPCTSTR GroupNameSeparators = u"\r\n";
    int GetRuleGroupCount(int ruleType, int category, BOOL targetSide, CString databaseName = CString());
    // The name of group n (from 1); lexical group 0 is "Stems". Empty when
    // there is no such group.
    CString GetRuleGroupName(int ruleType, int category, int n, BOOL targetSide, CString databaseName = CString());
    BOOL RuleGroupExists(int ruleType, int category, CString groupName, BOOL targetSide);
    // Appends a group; FALSE (after saying why) when the family already has
    // a group of that name, whatever its letter case, or the row could not
    // be written.
    BOOL AddRuleGroup(int ruleType, int category, CString groupName, BOOL targetSide);
    // Renames a group and its rules; FALSE when the new name is another
    // group's, or for families whose rules have no group field.
    BOOL RenameRuleGroup(int ruleType, int category, CString oldName, CString newName, BOOL targetSide);
    // Moves the group at one position (from 0; for type 0 a lexical form)
    // to another; each group keeps its rules, which follow it by name. TRUE
    // when the groups moved.
    BOOL MoveRuleGroup(int ruleType, int category, int fromPosition, int toPosition, BOOL targetSide);
    // Deletes the first group row of that type, category and name; its
    // rules stay.
    void DeleteRuleGroup(int ruleType, int category, CString groupName, BOOL targetSide);
    // The names under which rules of category 106 are grouped ("Noun - tag",
    // "Transfer Rules - label", "Noun Phrase Clitic - tag"), from position 1;
    // rebuilt by NextUserCategoryGroup, which gives the first position from
    // start on whose group has rules of the type (0 when none has).
    static constexpr int UserCategoryGroupCapacity = 5000;
    CStringArray UserCategoryGroups;
    int NextUserCategoryGroup(int ruleType, int start);
    // Label n (from 1) of the user-defined words of a project (empty: the
    // current one): per category 1-8 and 101-105 its spellout and pronoun
    // spellout tags ("Noun - tag"), then "Transfer Rules - " and each
    // insertion label, the phrase clitic tags ("Noun Phrase Clitic - tag")
    // and "Lexicon - " keys; empty past the end.
    CString GetUserDefinedWordLabel(int n, CString language);

    // Attributes of one rule, found by (rule type, category, group, n from 1)
    // in the table each operation gives the code. Failure results: 0 or the
    // empty text, and no change.
    int GetRuleStatus(int ruleType, int category, const CString& groupName, int n, BOOL targetSide,
                      const CString& databaseName = CString());
    // Writes Status only (the generator's loaded rules are not marked).
    // FALSE when there is no such rule or the write failed (said why).
    BOOL SetRuleStatus(int ruleType, int category, CString groupName, int n, int status, BOOL targetSide);
    CString GetRuleGrammarTopics(int ruleType, int category, CString groupName, int n, BOOL targetSide);
    // A database name reads another project's (or the ontology's) rule.
    CString GetRuleReferences(int ruleType, int category, CString groupName, int n, BOOL targetSide,
        CString databaseName = CString());
    // "Hebrew:  ", "Greek:  " or empty.
    CString GetRuleSourceLanguageLabel(int ruleType, const CString& groupName, int n, BOOL targetSide,
                                       const CString& databaseName = CString());
    // tableCode: 1 transfer, 2 source analyzing, 3 theta grid, 4 pronoun
    // identification, 5 complex concepts, 6 movement, 7 word morphophonemic.
    int GetRuleInputCategory(const CString& groupName, int n, int tableCode, BOOL targetSide);
    // "Simple:  ", "Table:  ", ... for lexical (0), spellout (4), affix
    // hopping (11) and pronoun spellout (14) rules.
    CString GetSpelloutRuleKindLabel(int ruleType, int category, CString groupName, int n,
                                     CString databaseName = CString());
    CString GetRuleTriggerWord(int ruleType, const CString& groupName, int n);
    CString GetRuleUserDefinedCategory(const CString& groupName, int n);
    // At project load: one message when a movement rule has no category.
    void CheckMovementRuleCategories();

    // Rule order is row order: moving a rule (positions from 0 in group
    // groupNumber, from 1) rewrites the group's rows; TRUE when it moved.
    BOOL ReorderRules(int ruleType, int category, int groupNumber, int fromPosition, int toPosition,
                      BOOL targetSide);
    // References: "type,book,chapter,verse^" entries, per input structure a
    // "|"-ended list for the multi-structure families. referenceCode has
    // its own numbering (16 noun-noun, 21 relativization, 22 relative
    // clauses). Book, chapter and verse 0 empty the rule's references.
    void SetRuleReferences(int referenceCode, int category, CString groupName, int ruleNumber, int book,
                           int chapter, int verse, int structureNumber, BOOL targetSide);
    BOOL ClearReferencesOfAllRules(BOOL targetSide);
    // The References of every row of those tables of the database, in one
    // change; with onlyPresent a table the database lacks is passed over.
    BOOL ClearReferencesOfTables(const CString& database, const std::vector<CString>& tables, BOOL onlyPresent);
    // Stores the numbers of restructuring and descriptive rules with
    // references in the first free RuleCount row (a row is added when none
    // is free).
    void CountNewRulesPerChapter(CString chapterText);

    // ---- Feature copying, clitic and phrase structure rules -----------------
    // Rows of Rules_FeatureCopying, Rules_FeatureCollapsing, Rules_FeatureSetting
    // (always in the ontology database), Rules_Clitic, Rules_AffixHopping,
    // Rules_PhraseStructure and Rules_RelativeClauses. Readers find rule n
    // (from 1) of a key by comparing the stored key exactly and return its row
    // position among all rows of the table, or -1 with the outputs untouched;
    // writers take a position back to rewrite that row, or -1 to append one
    // (a position that names no row writes nothing). A text value holds at
    // most 499,999 characters: a longer one is refused with a message and
    // nothing is written. An empty database name means the current project.

    // Feature copying (rule type 1). A rule copies one feature per item of
    // SourceFeature ("^"-separated, the last "^" optional); the copied
    // features of a category are the items of its rules that are on, in ID
    // order, numbered from 1.
    int LoadFeatureCopyingRule(int category, CString groupName, int n, CString& rulesName,
                               int& sourceSyntacticCategory, CString& sourceFeature, CString& structure,
                               CString& newName, CString& comment, CString& commentFonts, BOOL& status,
                               CString& nameFonts, CString& columnWidth, CString& defaultValue,
                               CString& defaultCharacters, CString& grammarTopics, int& typeOfRule,
                               CString& outputStructures, CString databaseName);
    // Empties References and brings the feature strings of the dependent
    // rules up to date with the copied features the rule now occupies.
    void SaveFeatureCopyingRule(int position, int category, CString groupName, CString rulesName,
                                int sourceSyntacticCategory, CString sourceFeature, CString structure,
                                CString newName, CString comment, CString commentFonts, BOOL status,
                                CString nameFonts, CString columnWidth, CString defaultValue,
                                CString defaultCharacters, CString grammarTopics, int typeOfRule,
                                CString outputStructures);
    int CountCopiedFeatures(int category);
    // "source category/feature number/new name/column width" of copied
    // feature n; a target feature's number follows the source features'.
    CString DescribeCopiedFeature(int category, int n, CString databaseName);
    // The same split into its parts, a target feature numbered among the
    // target features with isTargetFeature 1; zeros and empties when missing.
    void GetFeatureCopyingRuleParts(int category, int n, int& sourceCategory, int& featureNumber,
                                    int& isTargetFeature, CString& newName, CString& columnWidth, CString database);
    // The comment of the rule that holds copied feature n (empty when none).
    void GetFeatureCopyingRuleComment(int category, int n, CString& comment, CString& commentFonts);

    // Feature collapsing: one Rules text per category and feature name.
    CString GetFeatureCollapsingRules(int category, const CString& featureName, const CString& database);
    // The answer GetFeatureCollapsingRules keeps among the read caches (it
    // then answers from it, reading and showing nothing); nullptr when none
    // is kept.
    const CString* KeptFeatureCollapsingRules(int category, const CString& featureName, const CString& database);
    void SetFeatureCollapsingRules(int category, CString featureName, CString rules);

    // Feature setting (rule type 18): rule n of a group, whatever its
    // category, in the ontology database.
    int GetFeatureSettingRule(CString groupName, int n, CString& rulesName, CString& triggerWord,
                              int& locationOfDestinationWord, int& ruleType, int& destinationSyntacticCategory,
                              CString& skipWords, CString& features, CString& comment, int& status);
    // FALSE when nothing was written (the reason said where there is one).
    BOOL SaveFeatureSettingRule(int position, CString groupName, CString rulesName, CString triggerWord,
                                int locationOfDestinationWord, int ruleType, int destinationSyntacticCategory,
                                CString skipWords, CString features, CString comment, BOOL status);

    // Clitic rules (rule type 6).
    int GetCliticRule(int category, CString groupName, int n, CString& rulesName, int& cliticType,
                      CString& clitic, CString& tag, CString& features, CString& comment, CString& commentFonts,
                      CString& nameFonts, int& status, int& cliticAttaches, CString& inputStructure,
                      CString& grammarTopics, CString database);
    void WriteCliticRule(int row, int category, CString groupName, CString rulesName, int cliticType,
                         CString clitic, CString tag, CString features, CString comment, CString commentFonts,
                         CString nameFonts, BOOL status, BOOL cliticAttaches, CString inputStructure,
                         CString grammarTopics, BOOL clearReferences);
    // The distinct tags of a category's clitic rules, each followed by "|".
    CString GetCliticTags(int category, CString database);
    int CountCliticTags(int category, CString database);
    // Over the phrase categories 101-104.
    int CountPhraseCliticTags(CString database);
    // The distinct forms of the project's clitics of a category carrying a
    // tag, each followed by "|": "form-" for a pre-clitic, "-form" for the
    // others; every cell of a table clitic.
    CString FindCliticRuleByTag(int category, CString tag);

    // Affix-hopping rules (rule type 11).
    int GetAffixHoppingRule(int category, CString groupName, int n, CString& rulesName, int& ruleType,
                            CString& comment, CString& commentFonts, int& status, CString& nameFonts,
                            CString& structures, CString& formName, CString& grammarTopics, CString& table,
                            CString& tableComments, CString database);
    void AddAffixHoppingRule(int row, int category, CString groupName, CString rulesName, int ruleType,
                             CString comment, CString commentFonts, BOOL status, CString nameFonts,
                             CString structures, CString formName, CString grammarTopics, CString table,
                             CString tableComments);

    // Phrase structure rules: rule type 8 in the project (side 1), 20 in the
    // ontology (any other side; the database name is then ignored).
    int LoadPhraseStructureRule(int category, CString groupName, int n, CString& rulesName,
                                CString& rulesFeatures, CString& rule, CString& inputStructure, CString& comment,
                                CString& commentFonts, int& status, CString& nameFonts, CString& grammarTopics,
                                int side, CString database);
    // Writing a whole row empties its References and Cooccurrences. FALSE
    // (after the document's message) when the row was not written.
    BOOL WritePhraseStructureRule(int position, int category, CString groupName, CString rulesName,
                                  CString rulesFeatures, CString rule, CString inputStructure, CString comment,
                                  CString commentFonts, int status, CString nameFonts, CString grammarTopics,
                                  int databaseChoice);
    // Changes only the Rule field of project rule n (from 1) of a group, so
    // that what the rule collected (References, Cooccurrences) stays. FALSE
    // when there is no such rule or the row was not written.
    BOOL SetPhraseStructureRuleText(int category, CString groupName, int n, CString rule);
    // Cooccurrences of a project rule: "^"-ended entries, at most 499,990
    // characters stored (a longer text is cut back to its last whole entry).
    CString GetPhraseStructureCooccurrences(int category, CString groupName, int n);
    void SetPhraseStructureCooccurrences(int category, CString groupName, int n, CString cooccurrences);
    void ClearPhraseStructureCooccurrences();

    // Relative-clause strategies: role n (from 1) is row n of
    // Rules_RelativeClauses; the first row also holds the comment and
    // structure of the whole. Packed as Strategies^Relativizer^Features.
    CString LoadRelativeClauseRules(int n, CString database);
    void SetRelativeClauseStrategies(int n, CString packed);
    CString GetRelativeClauseComment(CString database);
    void SetRelativeClauseComment(CString comment, CString commentFonts);
    CString GetRelativeClauseStructure(CString database);
    void SetRelativeClauseStructure(CString structure);

    // Removes rule n (from 1) of a group; the rules behind it move up. A
    // project feature copying rule that is on first takes its copied
    // features out of the dependent rules.
    void DeleteRule(int ruleType, int category, CString groupName, int n, BOOL targetSide);

private:
    // Appends a row (position -1) or edits the row at a position of a table
    // of the current database, sets its fields and stores it; FALSE when
    // nothing was written (an engine failure has been shown).
    BOOL StoreRuleRow(const CString& table, int position, const std::function<void(CDaoRecordset&)>& setFields);

public:
    // ---- Start-up, launch loop and title ------------------------------------
    // The framework makes the document through CreateDocument, which
    // constructs it and then runs LoadProject: the whole project is loaded in
    // one pass after the launch dialog has chosen the language. (The plain
    // constructor only sizes the stores, so a document made elsewhere loads
    // nothing and shows nothing.)
    DECLARE_DYNCREATE(CQM1Doc)
    static CQM1Doc* CreateDocument();
    void LoadProject();
    // The open project lacks a change the others have: it is closed as at
    // the start, and the launch dialog offers the projects again (the
    // person leaves, or opens one that has every change).
    void CloseProjectLackingChange();
    // Chooses the language with the launch dialog (mode 6 of the category
    // picker); sets QuitRequested or EditLexicalRulesAtLaunch as the person asks.
    void RunLaunchLoop();
    // The title: language, " - " audience name, " - " title-bar name.
    BOOL OnNewDocument() override;
    CString MakeTitle();
    // The database file a language names: its path when it is one (chosen
    // with Browse), else its file in the program folder.
    static CString ProjectDatabaseFile(const CString& language);
    // The Audience Setup sheet's notifications (id 1072; code 5 OK, 6 Cancel,
    // 7 Apply), then the document's command map.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    static constexpr UINT AudienceSheetNotification = 1072;

    // Export mode, asked for on the command line and set by the application
    // before the document is made: "English" is loaded without the launch
    // dialog and the four lexical-form files are written into ExportFolder.
    static inline BOOL ExportLexicalForms = FALSE;
    static inline CString ExportFolder;
    // Whether every file of export mode was written.
    static inline BOOL LexicalFormsExported = FALSE;
    BOOL WriteLexicalFormFiles();

    CString WorkingFolder;
    // The main view of the kinds 11, 12, 13 and 19, which records itself.
    CView* CurrentView = nullptr;
    // The modeless Audience Setup sheet of the project, made through the
    // opener table when the project is loaded (none while that window is not
    // registered). With OK and Apply it hands the audience chosen in it as
    // OnCmdMsg's pExtra (an int).
    std::unique_ptr<COpenedWindow> AudienceSheet;
    BOOL QuitRequested = FALSE;
    BOOL EditLexicalRulesAtLaunch = FALSE;
    // The current verse part of the development view's reference (-1 none).
    int CurrentVersePart = -1;
    // The phonetic features and the characters' feature values, in memory.
    void UpdatePhoneticFeatures();
    // Builds the Audience Setup sheet for the project: a fresh object, which
    // reads the Audiences setting when it first shows.
    void CreateAudienceSetup();
    // The toolbar's Audience button: shows the sheet unless it is showing.
    void OnAudienceSetup();
    void OnUpdateAudienceSetup(CCmdUI* pCmdUI);
    // The toolbar's Target Notes and Source Notes: the notes dialog on topic
    // notes (mode 4 editable, mode 3 read-only), modal.
    void OnTargetNotes();
    void OnSourceNotes();
    void OnUpdateTopicNotes(CCmdUI* pCmdUI);
    void OpenTopicNotes(int mode, int editable);
    // The toolbar's help video: the tutorial of CurrentHelpTopic on the web
    // or from the local folder the HelpVideos setting names, or the
    // catalogue's message for a topic without a video.
    void OnHelpVideo();

protected:
    DECLARE_MESSAGE_MAP()

public:

    // ---- Category names and word labels -------------------------------------
    // Entries 0-14 of SyntacticNameTable (20 entries) name the categories
    // 1-8, 101-105, 110 and 120, one row of SyntacticCategories each, as five
    // ";"-ended fields: deep-structure code, semantic name, semantic
    // abbreviation, syntactic name, syntactic abbreviation. An entry never
    // loaded is empty.
    static constexpr int SyntacticNameCapacity = 20;
    CStringArray SyntacticNameTable;
    // The abbreviation and name last worked out from each entry, with the
    // entry they came from: asked for every token a rule tests, they are
    // answered again while the entry reads the same.
    struct CategoryLabelsSeen {
        CString AbbreviationEntry, Abbreviation;
        CString NameEntry, Name;
        bool HasAbbreviation = false, HasName = false;
    };
    std::array<CategoryLabelsSeen, 15> CategoryLabels;
    // Shows target glosses in the analysis and grammar-rule displays.
    BOOL ShowTargetGlosses = FALSE;
    // Reads AlwaysUseSyntacticNames and the entries (their "Original..."
    // copies when defaults is TRUE); a failure leaves everything as it was.
    void LoadSyntacticNames(BOOL defaults);
    // Writes entries 0-14 back as one change, adding the rows a short table
    // lacks; FALSE (the reason said) when nothing could be stored.
    BOOL SaveSyntacticCategoryNames();
    // The syntactic abbreviation and "-"; "period" for 100; empty for a code
    // without an entry.
    CString GetCategoryAbbreviation(int code);
    // The code whose syntactic abbreviation (without "-") is exactly the
    // text, the first such entry; 0 when none is.
    int GetCategoryCode(CString abbreviation);
    // The category of an analysis label (or tag) from its prefix, the text
    // before its first "-": the project's syntactic abbreviations first, as
    // verses are loaded with them (case matters: "A-" an adjective, "a-" an
    // adverb), then the long prefixes labels made in the views carry
    // ("Adj-", "NP-", "C-" a clause, ...). 0 when neither names it;
    // prefixLength, when given, gets the prefix's length with its "-".
    int GetLabelCategory(const CString& label, int* prefixLength = nullptr);
    // The letter at offset after the prefix of a label of the category (a
    // word's explicit flag at 0, its sense at 1; a phrase's structure at 0,
    // its role at 1; a clause's kind at 0), as text; empty for a label of
    // another category or one too short.
    CString GetLabelLetter(const CString& label, int category, int offset);
    // The syntactic name; "word" for 107; empty below 1.
    CString GetCategoryName(int code);
    // The label prefix: the syntactic abbreviation and "-" when
    // AlwaysUseSyntacticNames is on, else the semantic one.
    CString FormatCategoryLabel(int code);
    // A category's name for the person: its syntactic name when
    // AlwaysUseSyntacticNames is on, else its semantic name.
    CString GetCategoryLabel(int code);
    // ShowTargetGlosses from the eighth digit of the DevelopmentSetup setting.
    void LoadShowTargetGlosses();
    // "Transfer Rules - " and insertion label n (from 1) of a project (empty:
    // the current one); empty when there is no n-th.
    CString GetTransferInsertionLabel(int n, CString language);
    // The labels of a "|"-separated list in order: a "|" at the end gives no
    // empty label, two in a row give one.
    static std::vector<CString> SplitLabelList(CString list);

    // ---- Notes topics, differences and verse side fields --------------------
    // Notes topics of General_Notes in the project (projectDb) or in the
    // ontology: "name|" per topic in column order. A rename checks the new
    // name before any column changes and makes the whole change in one
    // transaction; a delete takes both columns or neither.
    CString GetNotesTopics(BOOL projectDb);
    void SetLastNotesTopic(BOOL projectDb, CString topic);
    void DeleteNotesTopicField(CString topic, BOOL projectDb);
    void RenameNotesTopic(CString oldTopic, CString newTopic, BOOL projectDb);

    // Differences lists of 1000 rows (kinds as GetDifferenceVerse takes
    // them): emptied, written one row at a time, and read back as
    // "reference," per difference up to the first empty row.
    static constexpr int DifferenceRows = 1000;
    void ClearDifferences(int kind, int sourceType);
    void SaveDifference2(int position, CString reference, CString verse, int sourceType, int kind);
    CString GetDifferenceReferences(int kind, int sourceType);
    // The verse's entry for an audience taken off the project's lists of
    // verses with differences (its text's own, Multiple Texts, Problem
    // Texts), the rows after it moving up; run inside the change that saved
    // the verse's new text. FALSE when a list could not be rewritten.
    BOOL DropListedDifference(int sourceType, int book, int chapter, int verse, int audience);
    // Single fields of one verse of other databases; empty for a reference
    // outside its source text, or when the database, table or row is missing.
    CString GetVideoSubtitleVerse(int book, int chapter, int verse);
    CString GetDuvuZuzodivVerse(int book, int chapter, int verse);
    CString GetAnalyzersBestAnalysis(int book, int chapter, int verse, int sourceType);
    void SetManualAnalysis(int book, int chapter, int verse, int sourceType, CString text);
    void ClearAlternativeAnalyses();
    // The audience's line (from 1) of a saved target verse or its residue.
    CString ReadSavedTargetVerse(int sourceType, int book, int chapter, int verse, int audience, BOOL residue);
    // 1 when a clause of the verse's analysis carries one of the marked tag
    // letters "GoMCSD" as its fourteenth feature letter, or its tag record
    // (or, without one, the text before it) is too short to hold it; else 0.
    int HasMarkedClause(int book, int chapter, int verse, int sourceType);
    // The clause test over an analysis text.
    static int HasMarkedClauseIn(const CString& analysis);

private:
    BOOL OpenNotesTopics(BOOL projectDb, std::vector<CString>& topics);
    BOOL RemoveNotesTopicColumns(int position);
    BOOL CheckNotesTopicName(const CString& newTopic, const CString& oldTopic);
    // Where a verse's analysis fields are kept: the database (empty when the
    // source text has none) and the book's table (the project's own examples
    // while the grammar introduction is the current source text).
    CString AnalysisDatabase(int book, int sourceType);
    CString AnalysisTable(int book, int sourceType);
    // Opens a verse's row of its analysis table; FALSE when the reference is
    // outside its source text or the database, table or row is missing.
    BOOL OpenAnalysisRow(int book, int chapter, int verse, int sourceType);
    // The differences list open on its first row; FALSE when it is missing
    // or empty.
    BOOL OpenDifferenceRows(int kind, int sourceType);

public:

    // ---- Concept marks, text operations, rule moves and target entries ------
    // Text operations. The reversal turns the letters of a right-to-left word
    // around and keeps each mark after the letter it followed; the trim
    // leaves at least one character; FindFrom takes a start below 0 as 0.
    static CString ReverseTextKeepingMarks(CString text);
    // A right-to-left word as the lists and grids draw it: turned around and
    // held left to right, so that the text drawing does not turn it back, and
    // starting with a left-to-right mark, so that what is drawn after it
    // stays after it.
    static CString ReversedForDrawing(const CString& text);
    static CString TrimBlanks(CString text);
    static int FindFrom(CString text, CString what, int start);
    // 1 when every character of a new target word is in the alphabet, the
    // person having defined the ones that were not; 0 when the word was
    // refused or the person cancelled.
    int CheckWordCharacters(CString word);
    // A character missing from the alphabet goes to UnspecifiedCharacterDialog
    // (both its options on); unset, the word is not accepted.
    // Then the phonetic features window opens for the new character (mode
    // 1), when the project has phonetic features and the window is there.

    // Source concepts. FindConceptIndex gives the concept's row (names
    // compared exactly) plus offset, -1 (with a message, but for pronouns)
    // when it is missing. New concepts for AddSourceRoot are prepared in the
    // three Pending lists (root, LN gloss, level as decimal text).
    int FindConceptIndex(int category, CString conceptName, int offset);
    CStringArray PendingConceptRoots;
    CStringArray PendingConceptGlosses;
    CStringArray PendingConceptLevels;
    void AddSourceRoot(CString database, int count, CString table);
    // Writes every category's names in memory into Roots of the concept
    // tables of the current source text, a category at a time.
    void SaveSourceRoots();
    void ResetSourceFeature(int category, CString featureName);
    void AddResidueTopicName(CString name);
    // "ID,GroupName|" for every group of an ontology hierarchy table whose
    // ParentID is parentId.
    CString GetChildGroups(CString table, CString parentId);
    // A noun's thing-thing relationships (row: its in-memory row) in the
    // project's Noun_Mappings_English; the reference database is not written.
    void UpdateThingThingRelationships2(int row, CString relationships);
    short GetQuizDifficultyMark(int table, int row, int kind);

    // Rule moves in a grammar tree (tree positions: group number + 1, rule
    // number from 1, rule 0 the group's own item): 1 moved, 0 nothing moved.
    int MoveRuleToGroup(int ruleType, int category, int fromGroup, int fromRule, int toGroup, int toRule,
                        BOOL projectSide);
    // Rule ruleIndex (from 0) of group fromGroup into group toGroup (groups
    // from 1); TRUE when it moved.
    BOOL MoveRuleToOtherGroup(int ruleType, int category, int fromGroup, int ruleIndex, int toGroup,
                              BOOL projectSide);

    // Target entries. AddTargetEntryWithFields gives the new entry's
    // position, -1 when nothing was added, or the position of the existing
    // entry the person kept (whose fields are left alone). The scratch list
    // FillQuizSelectionFlags fills is ExpressionTexts.
    int AddTargetEntryWithFields(int category, CString stem, CString gloss, CString sampleSentences,
                                 CString features, CString comment);
    // One entry for AddTargetEntriesWithFields.
    struct TargetEntryFields {
        CString stem, gloss, sampleSentences, features, comment;
    };
    // AddTargetEntryWithFields for many entries of a category, in their
    // order: the same places, questions and messages, but the table is
    // written and the mapping lists renumbered once at the end rather than
    // after each entry (an importer's thousands of words). For each entry
    // its final position, or that of the existing entry the person kept; -1
    // from the first entry that could not be added (full, cancelled, a stem
    // the table cannot store) on. A failed write adds none of them (-1 for
    // all, memory read back from the table).
    std::vector<int> AddTargetEntriesWithFields(int category, const std::vector<TargetEntryFields>& entries);
    // The same in steps, for entries of several categories taken in the
    // order they come (their questions asked in that order): each entry is
    // placed in memory, and each category's batch is stored at the end
    // (within one change the caller may make of them all).
    struct TargetEntryBatch {
        int Category = 0;
        std::vector<int> OldRow;  // the row each entry stood in before, -1 for one added
        std::vector<CString> Stems;
        std::vector<StemSortKey> Keys;
        std::vector<int> Results;  // per entry placed: its position, or the kept entry's
        bool AddedAny = false;
    };
    BOOL BeginTargetEntryBatch(int category, TargetEntryBatch& batch);
    // The entry's position, that of the existing entry the person kept, or
    // -1 when it could not be added (full, cancelled, a stem refused).
    int PlaceTargetEntry(TargetEntryBatch& batch, const TargetEntryFields& entry);
    // FALSE when the write failed; the category is then read back.
    BOOL StoreTargetEntryBatch(TargetEntryBatch& batch);
    // FALSE when a category could not be cleared (the engine's failure shown).
    BOOL ClearRelatedLanguageStems();
    void ClearTargetFormReferences();
    // Columns 1 AudioFile, 2 AudioFileTargetText, 3 AudioFileEnglishText,
    // 4 SampleSentences, 5 RelatedLanguageStems, 6 FormReferences,
    // 7 UserDefinedFields, 8 DeepForms of an entry's row.
    CString GetTargetEntryTableField(int category, int position, int column);
    // A table of another project database as "field|...^!^" per row.
    CString LoadColumnWidths(CString database, CString table);
    CString LoadFieldNames(CString database, CString table);
    // Takes a reference of the current source text out of the stem's slot of
    // an entry's FormReferences.
    void RemoveFormReference(int category, int position, int book, int chapter, int verse);

private:
    // The current Features_Source row back to its delivered definition.
    void ResetCurrentSourceFeature();
    // Edits the rows of the current recordset from its current row on, at
    // most maxRows of them, in one transaction: TRUE when every row was
    // written, FALSE (the engine's failure shown, nothing kept) otherwise.
    BOOL EditRowsInOneChange(int maxRows, const std::function<void(CDaoRecordset&, int row)>& setFields);
    BOOL ClearEntryTableField(LPCTSTR field);
    CString LoadPackedRows(CString database, const CString& table,
                           std::initializer_list<std::pair<LPCTSTR, bool>> fields);

public:

    // ---- Rule group listing -------------------------------------------------
    // (members of QM1Doc_GroupListing.cpp)
    // One line per rule of the group, in ID order, for the rule trees:
    // kind or source-language label, name, "  OFF" for a rule that is off,
    // "^", name fonts, CR LF. Empty for a type without a rule table here,
    // an empty group, or a database that cannot be read.
    CString ListGroupRules(int ruleType, int category, CString groupName, BOOL projectSide, CString databaseName);

    // ---- Lexical form generation ----------------------------------------------
    // (members of QM1Doc_LexicalFormGeneration.cpp)
    // Lexical form n (from 1) of an entry, as the generator builds it from
    // the entry's stem string (citation form, stem and the forms before n)
    // with the form's lexical rules; empty while no generator is connected.
    // A ruleCount of 0 has the generator count the form's rules itself.
    CString GenerateLexicalForm(int category, int n, int entryIndex, CString formName, int ruleCount = 0);
    // Set by the generator at start-up (SetGeneratorHooks): the document
    // cannot reach the generator itself.
    static std::function<CString(CQM1Doc& doc, int category, int n, int entryIndex, CString formName,
                                 int ruleCount)>
        LexicalFormGenerator;

    // ---- Generator read caches ------------------------------------------------
    // (members of QM1Doc_GeneratorCaches.cpp)
    // The generator reads the same rule attributes, group lists and settings
    // for every rule of every verse. The readers answer them from memory,
    // kept per database and query. Any write to any database (counted by
    // the database layer) empties the caches before the next read, and so do
    // the rule and settings writers and a change of project, so that a read
    // never gives a stale value.

    // One row of a rule query as kept: the few fields the per-rule readers
    // answer (never References or Cooccurrences, which runs write).
    static constexpr int CachedRuleFieldCount = 8;
    struct CachedRuleRow {
        std::array<COleVariant, CachedRuleFieldCount> Values;
        unsigned Present = 0;  // bit i: the table has field i
    };
    struct GeneratorReadCaches;
    std::shared_ptr<GeneratorReadCaches> ReadCaches;
    // The generator's own parses of rule texts, which only it reads; dropped
    // with the caches above.
    std::shared_ptr<void> GeneratorParses;
    // The spellout, clitic, word morphophonemic, phrase structure and
    // find/replace rule parses, by rule place; dropped with them.
    std::shared_ptr<void> KeptRuleParses;

    void ClearGeneratorCaches();
    // The rows of "SELECT * FROM table WHERE where" (no WHERE when empty) in
    // the open database, in the order a query recordset gives them, read at
    // once and kept. nullptr when the query failed (shown as the engine's
    // error, nothing kept), or, with read FALSE, when nothing is kept yet.
    const std::vector<CachedRuleRow>* CachedRuleRows(const CString& table, const CString& where,
                                                     const std::vector<COleVariant>& params, BOOL read = TRUE);
    // Rule n (from 1) of those rows; nullptr when missing or unread.
    const CachedRuleRow* CachedRule(const CString& table, const CString& where, const std::vector<COleVariant>& params,
                                    int n);
    // A field of a kept row; nullptr when its table has no such field or the
    // field is not one that is kept.
    static const COleVariant* CachedRuleField(const CachedRuleRow& row, LPCTSTR field);
    // Values of a rule field as the recordset readers give them (RuleText,
    // RuleInt, RuleStatus).
    static CString RuleTextOf(const COleVariant& value);
    static int RuleIntOf(const COleVariant& value, int nullValue);
    static BOOL RuleStatusOf(const COleVariant& value);

    // A list of names the document built from the project's rules (the
    // user-defined category groups), kept under a key; nullptr when not kept.
    struct CachedNameList {
        std::vector<CString> Names;
        BOOL Full = FALSE;  // the list reached its capacity
    };
    const CachedNameList* CachedNames(const CString& key);
    void KeepNames(const CString& key, CachedNameList list);
    // The names of a category's features in position order, read once and
    // kept until anything is written; nullptr when they cannot be read.
    const CachedNameList* KeptFeatureNames(int category, BOOL target, const CString& database);
    // The lists KeptFeatureNames and KeptFeatureCollapsingRules found kept,
    // found again without building their keys (the names for the open
    // database, the rules for the database given); nullptr when not seen
    // since the caches were last emptied.
    const CachedNameList* SeenFeatureNames(int category, BOOL target);
    void SeeFeatureNames(int category, BOOL target, const CachedNameList* names);
    const CachedNameList* SeenFeatureCollapsing(int category, const CString& database, const CString& featureName);
    void SeeFeatureCollapsing(int category, const CString& database, const CString& featureName,
                              const CachedNameList* rules);
    // An answer of a per-rule reader (status, source language, input
    // category, trigger words, user-defined category, count of a group) for
    // rule n of a group in the open database, kept with the rows it came
    // from; reader and code name the reader and its rule type or table.
    // nullptr when not kept.
    struct KeptRuleAttribute {
        int Number = 0;
        CString Text;
    };
    const KeptRuleAttribute* CachedRuleAttribute(int reader, int code, int category, const CString& groupName, int n);
    void KeepRuleAttribute(int reader, int code, int category, const CString& groupName, int n,
                           KeptRuleAttribute value);
    // GetRuleGroupName(ruleType, category, n, TRUE) and
    // GetRuleGroupCount(ruleType, category, TRUE), which the generator asks
    // for every group of every stage at every verse, kept with the rows they
    // come from.
    CString KeptRuleGroupName(int ruleType, int category, int n);
    int KeptRuleGroupCount(int ruleType, int category);
    // The readers of the kept answers above (the reader of CachedRuleAttribute).
    enum KeptAnswerReader {
        StatusAnswer = 1, LanguageAnswer, InputCategoryAnswer, TriggerWordAnswer, UserCategoryAnswer,
        RuleCountAnswer, RuleKindAnswer, GroupNameAnswer = 101, GroupCountAnswer
    };
    // What the sequencer asks of every group and rule of every stage at
    // every verse, gathered into one record per group or rule, so that the
    // next verse finds it in one look-up: each answer is the one its reader
    // kept above, taken up only once that reader kept it (so that a reader
    // whose query fails is asked, and shows its error, every time). A record
    // is handed out only while the project's database is open as those
    // readers leave it (they would open it first); nullptr otherwise.
    struct SequencerGroupAnswers {
        bool HasName = false, HasCount = false, HasGroupCount = false;
        CString Name;        // KeptRuleGroupName(ruleType, category, n)
        int Count = 0;       // CountRulesInGroup(ruleType, category, Name, TRUE)
        int GroupCount = 0;  // KeptRuleGroupCount(ruleType, category), record n = 0
    };
    const SequencerGroupAnswers* SequencerGroup(int ruleType, int category, int n);
    // Takes up what the readers kept by now for group n (for n = 0, the
    // count of groups), the group named groupName.
    void NoteSequencerGroup(int ruleType, int category, int n, const CString& groupName);
    // A structural rule (types 7, 10, 12 and 13), the answers in the order
    // the sequencer asks them: Known counts those kept from the first on.
    // A word morphophonemic rule (type 5) has two: its input category, then
    // its user-defined category.
    struct SequencerRuleAnswers {
        int Known = 0;
        int Status = 0;           // GetRuleStatus(ruleType, ..., TRUE)
        CString Language;         // GetRuleSourceLanguageLabel(ruleType, ..., TRUE)
        CString TriggerWord;      // GetRuleTriggerWord(ruleType, ...)
        int InputCategory = 0;    // GetRuleInputCategory(..., inputTable, TRUE)
        CString UserCategory;     // GetRuleUserDefinedCategory (type 5)
    };
    const SequencerRuleAnswers* SequencerRule(int ruleType, const CString& groupName, int n);
    void NoteSequencerRule(int ruleType, const CString& groupName, int n, int inputTable);
    // The label GetRuleSourceLanguageLabel gives for a SourceLanguage value.
    static CString SourceLanguageLabel(int sourceLanguage);
    // The rows of Rules_Groups that GetRuleGroupName and GetRuleGroupCount
    // answer from, when kept; nullptr when unread or their query failed.
    const std::vector<CachedRuleRow>* KeptRuleGroupRows(int ruleType, int category);
    // A family of loaded rules kept under a key; nullptr when not kept.
    std::shared_ptr<const LoadedRuleFamily> CachedRuleFamily(const CString& key);
    void KeepRuleFamily(const CString& key, std::shared_ptr<const LoadedRuleFamily> family);

    // ---- Look-up caches (members of QM1Doc_LookupCaches.cpp) -----------------
    // Single fields and counts the generator asks for per word or per verse
    // (a concept's collocation rule, the feature and form counts of a
    // category), kept among the lists above and so emptied with them by any
    // write. The key names the open database and the parts given, built in
    // one reused buffer so that a look-up allocates nothing.
    const CString& LookupKey(std::u16string_view what, std::initializer_list<std::u16string_view> parts,
                             int number);
    CString LookupKeyBuffer;
    // The form names of each category of the open project as last kept
    // (QM1Doc_LexicalForms.cpp), answered without a look-up while nothing
    // was written and the same project is open: spellout asks for them for
    // every form it builds.
    struct LexicalFormNamesSeen {
        std::uint64_t Stamp = 0;
        CString Language;
        CString Database;
        std::map<int, std::vector<CString>> ByCategory;
    };
    LexicalFormNamesSeen FormNamesSeen;

    // A field of the open database's settings row as CSettingsRow::Read
    // gave it; FALSE when not kept.
    BOOL CachedSetting(LPCTSTR field, COleVariant& value);
    void KeepSetting(LPCTSTR field, const COleVariant& value);

    // Held across a write of fields that no cache keeps (the references and
    // cooccurrences a run records): the caches that were current before it
    // stay current after it.
    class CGeneratorCachesKept {
    public:
        explicit CGeneratorCachesKept(CQM1Doc& doc);
        ~CGeneratorCachesKept();
        CGeneratorCachesKept(const CGeneratorCachesKept&) = delete;
        CGeneratorCachesKept& operator=(const CGeneratorCachesKept&) = delete;

    private:
        CQM1Doc& m_doc;
        bool m_current;
    };

    // ---- References and display ---------------------------------------------

    // ---- Views of the main frame --------------------------------------------
    // The main view now shown (a view id: 1 the start view, 2 the source and
    // target lexicon, 3 the target lexicon, 11 ... 23 the others); -1 until
    // the frame records its first view. The frame copies its own after every
    // switch.
    int CurrentViewId = -1;
    // The help topic of the active screen; 0 for the start view.
    int CurrentHelpTopic = 0;

    // ---- Generator support --------------------------------------------------
    // The generated target text of the current verse: built from the target
    // words when the Find/Replace stage begins, rewritten by its rules.
    CString GeneratedText;

    // ==== Generate Text (loop): the passage run ====
    // Where the next step of a Generate Text run starts; written after every
    // verse, so that it keeps the verse after the last one generated.
    struct VerseReference {
        int Book = 1, Chapter = 1, Verse = 1;
    };
    VerseReference GenerateTextReference;

    // ==== Generate Text (dialogs): the unspecified character dialog for every document ====
    // The dialog lives above the document: the application sets it here once
    // at start-up, and every document made after that asks through it (its
    // UnspecifiedCharacterDialog starts as this). Unset, nothing is asked.
    static inline std::function<BOOL(CQM1Doc&, int sourceTextType, BOOL targetSide, BOOL cancelAllowed,
        const CString& word, const CString& character)>
        UnspecifiedCharacterDialogOfNewDocuments;

    // ==== Development view (platform): copying a rule, deleting a group ====
    // (members of QM1Doc_DevelopmentLibrary.cpp)
    // Copies rule n (from 1) of group groupNumber (from 1) as a new rule of
    // the same group with every stored field, references included, but its
    // name and name fonts; the copy goes right after rule n, or last when
    // placeLast. All or nothing: the copy's rule number, 0 when nothing was
    // written.
    int CopyRuleInGroup(int ruleType, int category, int groupNumber, int n, CString rulesName, CString nameFonts,
                        BOOL placeLast, BOOL targetSide);
    // Deletes a group and every rule in it, all or nothing; TRUE when done.
    BOOL DeleteRuleGroupAndRules(int ruleType, int category, CString groupName, BOOL targetSide);
    // ==== Development view (generate): reference history, sentence, Analyzer ====
    // Visited development references, entries "type|book|chapter|verse~":
    // new back entries go to the end, new forward entries to the front.
    CString DevelopmentBackHistory;
    CString DevelopmentForwardHistory;
    // The sentence shown in Single Sentence mode (1-based; -1 none chosen).
    int CurrentSentence = -1;
    // The language the Analyzer was started from.
    CString PreviousLanguage;
    // TRUE when the verse's notes are neither empty nor two blanks ("  ").
    BOOL VerseHasNotes(int book, int chapter, int verse);
    // Makes "Analyzer" the current language (written to the settings file)
    // and loads that project again, as the launch does.
    BOOL SwitchToAnalyzerProject();

private:
    struct CUnspecifiedCharacterDialogSetter {
        explicit CUnspecifiedCharacterDialogSetter(CQM1Doc& doc)
        {
            doc.UnspecifiedCharacterDialog = UnspecifiedCharacterDialogOfNewDocuments;
        }
    };
    // Constructed after the members above, so the hook is set before the
    // constructor's body runs.
    CUnspecifiedCharacterDialogSetter m_unspecifiedCharacterDialogSetter{*this};

public:
    // ==== Development view (text): rule descriptions ====
    // The words naming the rule of a WordHistory marker ("type@category@group@
    // rule[@detail]", or one of "-", "*", "!", "~"), with runs tagged "<ARI>",
    // "<ARB>" and closed by "<>"; may hold CR LF.
    void FormatRuleDescription(CString& text, CString marker);
    // ==== Development view (words): a target entry under a new stem ====
    // Gives an entry of a category 1-8 a new stem text ("stem" or
    // "stem^constituents") and moves it to its place in the alphabet order,
    // AddTargetEntry's place among the other entries (interactive: the
    // store's homograph question), rewriting only the rows in between.
    // Everything else the entry holds, in memory and in its table row (glosses, comments, features, EntryID and
    // the spellout layers that name it, domains, deep form, audio files,
    // sample sentences, forms' references, quiz marks), goes with it, and the
    // concepts mapped to it map to its new place. Results are AddTargetEntry's:
    // the new index; a declined homograph (-k or TargetEntryDeclinedAtZero):
    // the old entry is gone and its concepts map to that homograph; any other
    // failure puts the old entry back where it was, its concepts mapped to it.
    // The change is one transaction of the project's database, and memory
    // keeps the old entry unless it was committed. With keepOnDeclinedHomograph
    // a declined homograph changes nothing either (its code is still given).
    int ReplaceTargetEntryStem(int category, int index, CString newText, BOOL interactive,
                               BOOL keepOnDeclinedHomograph = FALSE);
    // The steps of ReplaceTargetEntryStem, inside its transaction.
    int MoveTargetEntryToStem(int category, int index, const CString& newText, BOOL interactive);
    // The rows from `from` to `to` (either order) rotated by one, the row at
    // `from` landing at `to` with `landing` written over its values (by
    // column name); only those rows are written. FALSE when the table lacks
    // one of them or a row cannot be written.
    BOOL MoveTargetTableRow(int category, int from, int to,
                            const std::vector<std::pair<CString, COleVariant>>& landing);
    // Where AddTargetEntry would put the stem (and constituents) among the
    // entries of a category without the one at `skip` (-1: all of them),
    // asking the homograph question when interactive; or its codes for a
    // declined homograph and for Cancel. The search starts at entry `from`
    // (the caller knows every entry before it sorts before the stem).
    int TargetEntryPlace(int category, const CString& stem, const CString& constituents, BOOL interactive, int skip,
                         int from = 0);
    // The steps AddTargetEntry and AddTargetEntriesWithFields share: room
    // for one more entry (the messages when full or nearly so); the letters
    // of every feature's first value; the entry put into the lists at
    // `place` (the ones after it moving up), Count grown by one.
    BOOL CheckTargetCategoryRoom(int category, BOOL growing);
    CString DefaultTargetFeatures(int category);
    void InsertTargetEntryInMemory(int category, int place, const CString& stem, const CString& constituents,
                                   const CString& features, const CString& entryId);
    // A sample sentence "target|translation" as the SampleSentences column
    // holds it.
    static CString StoredSampleSentences(const CString& sentences);
    // "stem" or "stem^constituents" split; FALSE (the person told why) for a
    // stem the table cannot store.
    BOOL SplitTypedTargetEntry(int category, const CString& entry, CString& stem, CString& constituents);

public:
    // ==== Grammar Spy (display): values of copied features ====
    // The name of value `code` of copied feature n of a category (the
    // feature a feature copying rule brings in): the value's name in the
    // rule's source feature; empty when the rule or the value is missing.
    CString GetCopiedFeatureValueName(int category, int n, TCHAR code);
    // ==== Lexical Rules dialog: the dialog of every new document ====
    // The application sets this once at start-up; every document made after
    // that starts with it as its LexicalRulesDialog. Unset, nothing changes.
    static inline std::function<BOOL(CQM1Doc&, int category, int kind)> LexicalRulesDialogOfNewDocuments;

private:
    struct CLexicalRulesDialogSetter {
        explicit CLexicalRulesDialogSetter(CQM1Doc& doc)
        {
            if (LexicalRulesDialogOfNewDocuments)
                doc.LexicalRulesDialog = LexicalRulesDialogOfNewDocuments;
        }
    };
    // Made after LexicalRulesDialog, before the constructor's body runs.
    CLexicalRulesDialogSetter m_lexicalRulesDialogSetter{*this};

public:
    // ==== Rule copies: a rule row copied into a group of this project ====
    // (members of QM1Doc_RuleCopy.cpp; the Lexical Rules dialog's copies and
    // the development view's CopyRuleInGroup go through CopyRuleRow)
    struct RuleCopyRequest {
        int ruleType = 0;
        int category = 0;
        // The rule read: rule n (from 1) of this group, from another
        // project's database when one is named, else from this project
        // (sourceTargetSide) or the source side.
        CString sourceGroup;
        int rule = 0;
        BOOL sourceTargetSide = TRUE;
        CString sourceDatabase;
        // Where the copy goes (this project, or the source side when not
        // destinationTargetSide): the group's name, and for placeAt its
        // number (from 1) among the groups as the store counts them.
        CString destinationGroup;
        int destinationGroupNumber = 0;
        BOOL destinationTargetSide = TRUE;
        // The copy's RulesName and NameFonts.
        CString rulesName;
        CString nameFonts;
        // The copy keeps the rule's own NameFonts rather than nameFonts.
        BOOL keepNameFonts = FALSE;
        // Where the copy was used is not where the rule was: References (and
        // a phrase structure rule's Cooccurrences) stay empty unless kept.
        BOOL keepReferences = FALSE;
        // The copy's place in its group (from 1); 0: last.
        int placeAt = 0;
        // Adds the destination group first when no group has exactly its
        // name.
        BOOL addDestinationGroup = FALSE;
    };
    // A group holds at most 99 rules, a family at most 99 groups per
    // category: the trees number them with two digits.
    static constexpr int MaxRulesInGroup = 99;
    static constexpr int MaxRuleGroups = 99;
    // The stored name of the group whose name is this one but for letter case
    // (as group names are compared when a group is added); empty when none.
    CString FindRuleGroupName(int ruleType, int category, const CString& groupName, BOOL targetSide);
    // Writes the copy with every other field of the rule as it is stored
    // (fields the destination table lacks are left out), all or nothing.
    // The copy's place in its group (from 1); 0, after saying why where there
    // is something to say, when nothing was written.
    int CopyRuleRow(const RuleCopyRequest& request);
    // Font runs "s,e,..." each moved right by shift characters (an entry that
    // is not a number counts as 0); empty stays empty.
    static CString ShiftFontRuns(const CString& runs, int shift);
    // ==== end of rule copies ====

    // ---- Changes made whole -------------------------------------------------
    // The hint of UpdateAllViews after the words of a lexicon were sorted:
    // every view that shows words or concepts by their places reads them
    // again.
    static constexpr LPARAM WordsSortedHint = 0x534F5254;
    // One change a person makes, run as one transaction of the project's
    // database: `change` runs inside it, and what it wrote is kept when it
    // returns TRUE and no engine failure was shown on the way; otherwise
    // everything it wrote is undone. TRUE when the change was kept.
    BOOL ChangeProjectWhole(LPCTSTR failureLeadIn, const std::function<BOOL()>& change);
    // The same for a change of another database (as OpenDatabase names it).
    BOOL ChangeDatabaseWhole(const CString& database, LPCTSTR failureLeadIn, const std::function<BOOL()>& change);
    // ChangeProjectWhole for a change of a category's entries and of the
    // concepts' lists that point at them: when it is undone the concepts'
    // lists in memory are put back as they were.
    BOOL ChangeMappedEntriesWhole(int category, LPCTSTR failureLeadIn, const std::function<BOOL()>& change);
    // A category's entries and its concepts' lists read back from the
    // project, after a change that was undone; the highest EntryID given out
    // stays used.
    void ReadTargetCategoryAgain(int category);
};

// The program folder with its closing "/", where every database lies.
CString GetProgramFolder();
