#pragma once
// The development view's modeless editors and tool windows. The view owns
// one of each and opens them by kind; the classes behind them (the rule
// editors, the grammar wizard, the word list, ...) live in other folders and
// register a factory here when they exist. A kind without a factory is
// missing: the view greys the command that would open it.
#include <functional>
#include <memory>

#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

enum class DevelopmentTool {
    RestructuringRule,         // CRestructuringRuleDlg, code 3, WM_USER+5
    AgreementRule,             // CAgreementRuleDlg, code 1, WM_USER+7
    SpelloutRule,              // CSpelloutRuleDlg, code 4, WM_USER+8
    CliticRule,                // CCliticRuleDlg, code 6, WM_USER+9
    MovementRule,              // CConstituentMovementRuleDlg, code 7, WM_USER+10
    PhraseStructureRule,       // CPhraseStructureRuleDlg, code 8, WM_USER+11
    MorphophonemicRule,        // CWordMorphophonemicRuleDlg, code 5, WM_USER+16
    FindReplaceRule,           // CIdiomRuleDlg, code 9, WM_USER+12
    LexicalFormSelectionRule,  // CLexicalFormSelectionRuleDlg, code 16, WM_USER+33
    SearchForStructures,       // CSearchForStructuresDlg, WM_USER+22
    GrammarWizard,             // CGrammarWizardDlg, WM_USER+23
    AnalysisNotes,             // CAnalysisNotesDlg, code 10, WM_USER+24
    AlternateAnalyses,         // CAlternateAnalysesDlg, code 11, WM_USER+27
    HideFeatures,              // CGrammarBuilderHideFeaturesDlg, code 12, WM_USER+30
    SpeechStyles,              // CGrammarBuilderSpeechStylesDlg, code 13, WM_USER+31
    TenseAspectMood,           // CGrammarBuilderTenseAspectMoodDlg, code 14, WM_USER+32
    ThingThingRelationships,   // CThingThingRelationshipsDlg, code 17, WM_USER+34
    Mappings,                  // CMappingsDlg, code 24, WM_USER+45
    EditDeepFeatureValues,     // CEditDeepFeatureValuesDlg, code 19, WM_USER+21
    SemanticDomainNames,       // CSemanticDomainNamesDlg as list picker, code 20, WM_USER+38
    SearchGrammar,             // CSearchGrammarDlg, code 21, WM_USER+39
    LexicalRules,              // CLexicalRulesDlg ("Other Grammars"), code 22, WM_USER+15
    WordList,                  // CWordListDlg, code 23, WM_USER+41
    ExportGrammarOptions,      // CExportGrammarOptionsDlg, code 25, WM_USER+46
    RelativeClause,            // CRelativeClauseDlg, WM_USER+25 when destroyed
    SetupSheet,                // CTranslationSetup, code 18, WM_USER+36 / +40
    Count
};

// What the view hands a window before showing it (its set-up members). Each
// window reads the fields its own class names; the rest stay unset.
struct DevelopmentToolInputs {
    CQM1Doc* doc = nullptr;
    int mode = 0;
    int kind = 0;               // rule kind (transfer family, spellout kind, ...)
    int ruleType = 0, category = 0, group = 0, rule = 0;
    CString groupName;
    int token = -1;             // the verse word the window was opened for
    CString inputStructure;     // an input structure built in the grid
    CString librarySourceText;
    CString text;               // a window's own text input (concept, list, ...)
    int book = 0, chapter = 0, verse = 0, sourceTextType = 0;
    int projectSide = 0;        // 1: the rule is the project's (not the ontology's)
    BOOL mayEdit = FALSE;       // the maintainer's access code was given
    int conceptIndex = -1;      // a concept to preselect (the thing-thing relationships' noun)
    CString language;           // another project whose rule it shows (empty: this one)
};

// The choices of the "Export Grammar Options" window (check boxes 0 or 1,
// radio groups the index of the chosen button).
struct ExportGrammarOptions {
    int IncludeRuleComments = 0;      // 1664
    int IncludeTurnedOffRules = 0;    // 1666
    int IncludeReferences = 0;        // 1665
    int FileFormat = 0;               // 1667 HTML 0, 1668 plain text 1
    int IncludeRuleSummaries = 0;     // 1669
    int Organization = 1;             // 1709 by topic 0, 1710 by rules 1
    int IncludeRuleEnvironments = 0;  // 1670
    int IncludeTargetNotes = 0;       // 1996
};

// What a window leaves in its public members when it closes.
struct DevelopmentToolResults {
    CString ruleName;           // RulesName as stored, "^" and NameFonts
    BOOL ruleOn = TRUE;         // the rule's Status
    int kind = 0;               // the rule kind it saved
    CString notices;            // new-constituent notices, one per CR LF line
    BOOL reloadVerse = FALSE;   // the verse's analysis must be reloaded
    BOOL reinitialize = FALSE;
    BOOL grammarChanged = FALSE;
    BOOL regenerate = FALSE;
    BOOL changed = FALSE;
    BOOL referenceChanged = FALSE;
    BOOL topicsChanged = FALSE;
    CString resultText;         // a list of rules, a colour setting, ...
    int category = 0;
    // Setup sheet only: the DevelopmentSetup digits, the text after "#",
    // and the flags asking for the grammar tree / the lexicons afresh.
    CString setupDigits, setupRest;
    BOOL rebuildTree = FALSE, reloadLexicons = FALSE, ontologyChanged = FALSE;
    // Export Grammar Options only.
    ExportGrammarOptions exportOptions;
};

// One modeless window of the view. Its window is made the first time it is
// shown and destroyed when it closes; the object stays with the view.
class CDevelopmentToolWindow {
public:
    virtual ~CDevelopmentToolWindow() = default;
    DevelopmentToolInputs In;
    DevelopmentToolResults Out;

    // Makes the window from its template, owned by `owner`, which gets the
    // close message. FALSE when it could not be made.
    virtual BOOL Create(CWnd* owner) = 0;
    // The window, or null while it has none.
    virtual CWnd* Window() = 0;

    BOOL HasWindow() { return Window() && Window()->GetSafeHwnd() != nullptr; }
    void DestroyWindow()
    {
        if (HasWindow())
            Window()->DestroyWindow();
    }
};

class CDevelopmentTools {
public:
    using Factory = std::function<std::unique_ptr<CDevelopmentToolWindow>()>;
    static void Register(DevelopmentTool tool, Factory factory);
    static void Unregister(DevelopmentTool tool);
    static BOOL IsAvailable(DevelopmentTool tool);
    // A new window object of that kind; null when the kind is missing.
    static std::unique_ptr<CDevelopmentToolWindow> Make(DevelopmentTool tool);
};
