#pragma once
// The opener table: every window that one part of the program opens in
// another (the rule editors, the tool windows, the pickers and lists of the
// lexicon and ontology modules) is reached through it, so that an opener
// never names the class behind a window and a window not built yet is one
// missing entry, not a hook left unset.
//
// Keys. One `OpenerWindow` per window. A rule editor is found from the rule
// it edits: `RuleEditorWindow(ruleType)` gives the editor of a grammar rule
// type (the rule kind of the transfer family goes to the editor in
// `OpenerInputs::kind`); a tool window is named by its key, and
// `WindowName(key)` is the name a person reads.
//
// The contract, the same for every window:
//  - The opener fills `In` (`OpenerInputs`): the document, the rule (rule
//    type, category, group and rule numbers, group name; 0 for a new rule),
//    the mode and kind, the project side, another project's language for a
//    read-only look, a handed-over text (a rule, a concept, a list), the
//    verse and word it was opened for. A window reads the fields its own
//    class names; the rest stay at their defaults.
//  - Modal: `RunModal(key, in, out, parent)` makes the window, hands it
//    `in`, runs it over `parent` and copies what it left in `Out` back into
//    `out`; it returns IDOK or IDCANCEL as the window ended. The window
//    itself writes what it saves (through the document) before it ends with
//    IDOK; the opener only reads `out` (the saved rule's name and status,
//    the rule text, the changed flags). A rule editor that stores nothing
//    itself takes its rule from `In.handedRule` and leaves the edited rule
//    in `Out.handedRule`, for the opener to store.
//  - Modeless: the opener keeps the window's object (`Make`, or `Show` into
//    a slot of its own) and shows it with `Create(owner)`. When it closes,
//    the window leaves its results in `Out` and posts its close message to
//    `owner` (the WM_USER+n beside each key below); the owner's handler reads
//    `Out` and keeps, from the moment it opened the window, which rule the
//    window was opened for (never the selection at close time).
//  - A key with no window registered: `RunModal` and `Show` say
//    `MissingMessage(key)` ("The <name> is not available yet.") once and
//    return -1 / FALSE; a registered window that cannot be made or run says
//    `FailedMessage(key)` ("The <name> could not be opened.") instead; `IsRegistered` lets an opener grey its command first,
//    or refuse before it asks or writes anything. A window that only follows
//    up a step the person took for something else (the mappings of a concept
//    just entered, the phonetic features of a character just added) opens
//    when it is registered and is passed by silently when it is not.
//
//  - Leaving: before the owner of modeless windows goes (its view is
//    replaced, the program ends), it asks them with `ConfirmLeaving`. A rule
//    editor whose controls changed since it opened asks whether to save the
//    rule: Yes presses its OK, No its Cancel, Cancel keeps the editor and the
//    owner; a window that owns editors of its own asks them in turn.
//
// Registration: each module that builds a window registers a factory for
// its key once, at start-up, from its registration function, which gets its
// line in RegisterOpenerWindows (app/OpenerRegistrations.cpp). The same
// function registers the window's templates, menus and pictures, so that
// whatever registers the openers has every window whole. For example:
//   class CCliticRuleWindow : public COpenedWindow {  // editors/Clitic/
//       BOOL Create(CWnd* owner) override;   // reads In, posts WM_USER+9 on close
//       INT_PTR DoModal(CWnd* parent) override;  // the same editor, modal
//       CWnd* Window() override;
//   };
//   void RegisterCliticRuleEditors()
//   {
//       CWindowOpeners::Register(OpenerWindow::CliticRule,
//           [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CCliticRuleWindow>()); });
//   }
// A window that is not in the list above gets its key there (and its name
// in WindowOpeners.cpp); no opener names the window's class. Tests register
// scripted stand-ins the same way (tests/support/ScriptedOpeners.h) and
// unregister them afterwards.
#include <functional>
#include <memory>

#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

enum class OpenerWindow {
    // The rule editors (modeless from the views, modal from the pickers).
    RestructuringRule,         // transfer rules (types 3 7 10 12 13 15; kind in In.kind), WM_USER+5
    AgreementRule,             // feature copying rules (type 1), WM_USER+7
    SpelloutRule,              // spellout rules (types 4 and 14, In.mode 1 or 2), WM_USER+8
    CliticRule,                // clitic rules (type 6), WM_USER+9
    MovementRule,              // constituent movement rules, WM_USER+10
    PhraseStructureRule,       // phrase structure rules (type 8), WM_USER+11
    MorphophonemicRule,        // word morphophonemic rules (type 5), WM_USER+16
    FindReplaceRule,           // find/replace (idiom) rules (type 9), WM_USER+12
    LexicalFormSelectionRule,  // lexical form selection rules (type 11), WM_USER+33
    FeatureSettingRule,        // feature setting rules (type 18, the ontology's), WM_USER+28
    DeleteAmbiguousPOSTagsRule,  // part of speech disambiguation rules (type 19, the ontology's), WM_USER+29
    // The tool windows.
    SearchForStructures,       // WM_USER+22
    GrammarWizard,             // WM_USER+23; In.mode 1 (modeless) or 2 with In.category (modal); after OK
                               // Out.resultText the ResultDescription, Out.notices a new constituent's notice
    AnalysisNotes,             // WM_USER+24; In.kind 1 a verse's analysis or 2 its translation notes (3 and 4 the
                               // topic notes of the source texts and of the target language), In.mode 1 when
                               // they may be changed, In.book/chapter/verse/sourceTextType; Out.referenceChanged
                               // when the verse shown moved, Out.topicsChanged when topics changed
    AlternateAnalyses,         // WM_USER+27; modal: In.mode 1 (choose sentences) and the verse; Out.resultText
                               // one character per sentence ("1" chosen), Out.ruleName the grammar issue
    ArgumentStructure,         // modal: In.mode 2 a verb or 3 an adjective, In.text the concept ("stem-A"),
                               // In.token the clause's opening and In.endToken the token after its closing;
                               // Out.resultText the marked structure, Out.glossTexts.gloss the gloss typed
    HideFeatures,              // WM_USER+30
    SpeechStyles,              // WM_USER+31
    TenseAspectMood,           // WM_USER+32
    ThingThingRelationships,   // WM_USER+34
    Mappings,                  // WM_USER+45
    EditDeepFeatureValues,     // WM_USER+21
    SemanticDomainNames,       // the list picker in its mode 10 (complex concepts), WM_USER+38
    SearchGrammar,             // WM_USER+39
    LexicalRules,              // "Other Grammars", WM_USER+15
    WordList,                  // WM_USER+41; modal: In.category, In.mode, In.text
    ExportGrammarOptions,      // WM_USER+46
    RelativeClause,            // WM_USER+25 when destroyed
    SetupSheet,                // WM_USER+36 / +40
    // Modal dialogs of later modules.
    SelectTargetWord,          // In.category, In.mode; Out.category and Out.index the word chosen
    GrammarIssues,             // In.text the test structure (or empty); Out.changed: the grammar changed
    CopyAndPasteSentences,     // In.text the proposed My Examples verse, In.mode the sentences, In.token the
                               // first token, In.highlightSentences the colouring; Out.count sentences and
                               // Out.verse the verse chosen
    Sorting,                   // the lexicon's sort order: In.mode 1 the target's, 2 the source side's
    TargetAlphabet,            // In.projectSide 1 for the target alphabet
    EditFeatureValues,         // In.category; modeless from the lexicon view, WM_USER+13
    CategoryNames,
    FeatureSet,                // "Edit Feature Set"; OK: the features changed
    PhoneticFeatures,          // In.mode 1 features (In.text a new character of the alphabet, or empty), 2 capitals
    GrammarTopicOrder,         // "Order the Grammar Topics": stores the order itself
    TargetSyntacticCategory,   // In.mode 2: In.text candidates "c-n^..."; Out.index the one chosen (from 0)
    OutputEditor,              // modal; Out.resultText the coded structure ("(n^1-^)^")
    FeatureValues,             // "New Feature Values", WM_USER+14: In.text the feature just made, In.category
                               // (0 phonetic); Out.changed after a save, Out.resultText the values stored
    SpelloutStructure,         // "Specify a Structure", WM_USER+47 modeless; In.category, In.mode (1, or 2 for
                               // Build Rows), In.inputStructure and In.text the input and output structure
                               // lists, In.kind 1 hides the output buttons; Out.resultText and
                               // Out.outputStructures the lists after OK
    OntologyCategory,          // "Ontology Category", modal: In.sourceTextType; reads only
    ThetaGridSimpleOutput,     // modal: In.mode 1 arguments (In.text the role letters, each with ",") or
                               // 2 complement clause; Out.resultText the answers after OK
    CorrectOntologyMappings,   // modal: In.rule the concept rows; Out.resultText "direction,start,end,rows"
    DefaultPhoneticFeatures,   // modal: the starting phonetic features of a project given the Latin alphabet
    SearchText,                // "Search Text", modal: In.category and In.conceptIndex, the concept whose
                               // contexts the texts are searched for
    RegenerateVerse,           // "Regenerate Verse", modal: In.sourceTextType, In.book/chapter/verse, In.mode the
                               // audience (1-5), In.kind 1 shows the verse's saved texts beside; Out.changed: the
                               // new text was saved
    SavedVerse,                // the saved texts of one verse, modal: In.sourceTextType/book/chapter/verse;
                               // In.mode the audience (0: the document's current one); reads only
    TextEditor,                // "Analysis Input Text", modal: In.mode 1 an English input text, 2 a concept's
                               // examples, 3 its exhaustive list or a rule (Ctrl+Enter for a new line), In.text
                               // the text, In.highlightStart/highlightEnd (mode 1) the characters marked;
                               // Out.resultText the edited text after OK (the caller stores it)
    DuvuZuzodivEditor,         // "Duvu Zuzodiv Editor", modal: In.book/chapter/verse/sourceTextType and
                               // In.duvuTexts; Out.duvuTexts after OK (the opener stores the revised text, notes
                               // and comments; the editor itself stores only the original text and the notes)
    ConceptOccurrences,        // the scan of the texts for one concept, modal: In.category, In.conceptIndex,
                               // In.sourceTextType and In.book/chapter/verse the development reference; it
                               // stores the concept's list of occurrences itself and ends IDOK when it finished
    EditTranslationSetup,      // "Edit Translation Setup", modal: it stores the TranslationSetup text itself and
                               // leaves it in Out.resultText after OK
    About,                     // the About dialog, modal: reads only
    ComparisonDetails,         // "Comparison Details", WM_USER+17 (wParam 1 reconcile, 0 don't, 2 Cancel; the owner
                               // destroys it): In.text the difference; modal: IDOK, 0 or IDCANCEL
    RuleDevelopment,           // "Automatic Rule Development", modal: a sheet with the page, In.doc; no command
                               // opens it
    ComplexConceptExpansion,   // "Complex Concept Expansion Rules", modal: a sheet with the page, In.doc; no
                               // command opens it
    AudienceSetup,             // "Audience Setup", modeless: In.doc; it tells the document itself (OnCmdMsg 1072,
                               // codes 5 OK, 6 Cancel, 7 Apply) and the document destroys it
    VocabularyQuizExpressions, // "Vocabulary Expressions", modal: In.mode the quiz topic (0-16); it stores every
                               // change itself
    HelpVideos,                // "Help Videos", WM_USER+43 (wParam 1 Close, 2 Escape; the owner destroys it): In.doc
    // The entry dialogs the document itself opens (modal, no parent).
    NewWord,                   // the one-line prompt: In.mode (1-72), In.text the text it starts with,
                               // In.fontName ("Arial" when empty), In.category; Out.resultText the text after OK
    NewWordGloss,              // the gloss and comment dialog: In.mode (0-6), In.glossTexts the texts it starts
                               // with; Out.glossTexts the texts after OK
    NewRootFeatures,           // the stem features and forms dialog: In.mode 1 features or 2 forms, In.category,
                               // In.entry (from 0), In.text the stem, In.fontName; it stores what it settles itself
    SelectSyntacticCategory,   // the category picker: In.mode (1-8), In.text the affixes of mode 3, In.category
                               // the category whose features mode 7 lists; mode 6 with In.kind 1 is the launch
                               // dialog (Exit, Edit Lexical Rules, Update Ontology; the caller loads the chosen
                               // project). Out.index its Result, Out.resultText its Text; the launch's requests
                               // in Out.exitRequested, Out.lexicalRulesRequested and Out.newOntologyPath, after
                               // OK and Cancel alike
    Count
};

// The texts of the gloss and comment dialog, each with its font runs.
struct GlossTexts {
    CString gloss, glossFonts, comment, commentFonts;
    CString sampleSentences;  // the text of the third field, "~!~" and its font runs
    CString audioFile, audioTargetText, audioEnglishText;
    BOOL audioSection = FALSE;  // handed over: offer the audio group (a target stem's)
};

// The texts of one verse in the Duvu Zuzodiv editor: handed over before it
// shows, handed back after OK with the way the person left the verse.
struct DuvuZuzodivTexts {
    CString reference, original, revised, notes, comments;  // notes without their two leading blanks
    BOOL goToPrevious = FALSE, goToNext = FALSE;           // both FALSE: "Analyze and Save this Verse"
};

// A rule handed to an editor that reads and writes no row of its own (the
// constituent movement rule editor), and the edited rule it hands back
// after OK: the opener decides what to store.
struct HandedOverRule {
    CString name, nameFonts;        // the name with its two leading blanks, and its font runs
    CString comment, commentFonts;  // likewise the comment
    CString topics;                 // the grammar topic keys, "|"-separated
    CString groupName;              // handed back: the group chosen or shown
    int status = 0;                 // handed over as stored (non-zero on); handed back 1 or 0
    CString text;                   // the editor's own fields of the rule (its own form)
};

// What the opener hands a window before showing it.
struct OpenerInputs {
    CQM1Doc* doc = nullptr;
    int mode = 0;
    int kind = 0;               // rule kind (transfer family, spellout kind, ...)
    int ruleType = 0, category = 0, group = 0, rule = 0;
    CString groupName;
    int token = -1;             // the verse word the window was opened for
    int endToken = -1;          // the token after the last one it shows
    CString inputStructure;     // an input structure built in the grid
    CString outputStructure;    // the output structure proposed beside it (the Grammar Wizard's movement rule)
    CString librarySourceText;
    CString text;               // a window's own text input (concept, list, rule ...)
    int highlightStart = -1, highlightEnd = -1;  // characters of text to mark (-1: none)
    CString userDefinedCategory;  // a new word morphophonemic rule's category name, as picked
    int book = 0, chapter = 0, verse = 0, sourceTextType = 0;
    int projectSide = 0;        // 1: the rule is the project's (not the ontology's)
    BOOL mayEdit = FALSE;       // the maintainer's access code was given
    int conceptIndex = -1;      // a concept to preselect (the thing-thing relationships' noun)
    CString language;           // another project whose rule it shows read-only (empty: this one)
    CString fontName;           // the font a window types its text in
    int entry = -1;             // a lexicon entry (from 0)
    GlossTexts glossTexts;      // the gloss and comment dialog's texts
    HandedOverRule handedRule;  // the rule, for an editor that reads none itself (In.rule above 0)
    DuvuZuzodivTexts duvuTexts;  // the Duvu Zuzodiv editor's verse
    // Colours count sentences from the one opened at token first in the
    // opener's verse (the sentence copier calls it as its number changes).
    std::function<void(int first, int count)> highlightSentences;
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

// What a window leaves when it closes (modeless) or ends (modal).
struct OpenerResults {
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
    CString resultText;         // the saved rule text, a list of rules, a colour setting, ...
    CString outputStructures;   // the output structure list beside resultText's input structures
    int category = 0;
    int index = -1;             // a word or row chosen
    int verse = 0, count = 0;   // a verse chosen and how many sentences, ...
    // Setup sheet only: the DevelopmentSetup digits, the text after "#",
    // and the flags asking for the grammar tree / the lexicons afresh.
    CString setupDigits, setupRest;
    BOOL rebuildTree = FALSE, reloadLexicons = FALSE, ontologyChanged = FALSE;
    // Export Grammar Options only.
    ExportGrammarOptions exportOptions;
    // The gloss and comment dialog only.
    GlossTexts glossTexts;
    // The Duvu Zuzodiv editor only, after OK.
    DuvuZuzodivTexts duvuTexts;
    // The edited rule of an editor that writes none itself, after OK.
    HandedOverRule handedRule;
    // The launch dialog only: Exit, Edit Lexical Rules, and the ontology
    // file chosen with Update Ontology (empty: none).
    BOOL exitRequested = FALSE, lexicalRulesRequested = FALSE;
    CString newOntologyPath;
};

// One window behind a key. A window implements the ways it is opened:
// `Create` for modeless, `DoModal` for modal (the other gives FALSE / -1).
class COpenedWindow {
public:
    virtual ~COpenedWindow() = default;
    OpenerInputs In;
    OpenerResults Out;
    // The key the window was made under (Count for one made by hand).
    OpenerWindow Key = OpenerWindow::Count;

    // Makes the window, owned by `owner`, which gets the close message.
    // FALSE when it could not be made.
    virtual BOOL Create(CWnd* owner)
    {
        (void)owner;
        return FALSE;
    }
    // Runs the window modally over `parent`: IDOK or IDCANCEL, -1 when it
    // cannot run modally.
    virtual INT_PTR DoModal(CWnd* parent)
    {
        (void)parent;
        return -1;
    }
    // The modeless window, or null while it has none.
    virtual CWnd* Window() { return nullptr; }
    // `Show` handed new inputs to a window that is open already: a window
    // whose opener's choices take effect in it reads `In` again here.
    virtual void Reshown(CWnd* owner) { (void)owner; }

    // Called as the modeless window goes: a window that keeps its results
    // in its own members copies them into `Out` here.
    virtual void CollectResults() {}

    // Asked before the owner goes (see Leaving above): TRUE when it may go.
    // A window that owns editors of its own asks them here.
    virtual BOOL ConfirmLeaving();
    // What the window's controls show, taken as it opened: a rule editor
    // whose controls show something else has been edited.
    CString ContentsWhenOpened;
    void NoteOpened();

    BOOL HasWindow() { return Window() && Window()->GetSafeHwnd() != nullptr; }
    void DestroyWindow()
    {
        if (!HasWindow())
            return;
        CollectResults();
        Window()->DestroyWindow();
    }
};

class CWindowOpeners {
public:
    using Factory = std::function<std::unique_ptr<COpenedWindow>()>;
    static void Register(OpenerWindow window, Factory factory);
    static void Unregister(OpenerWindow window);
    static BOOL IsRegistered(OpenerWindow window);

    // The editor of a grammar rule type, or Count for a type no editor edits.
    static OpenerWindow RuleEditorWindow(int ruleType);
    // The window's name as a person reads it ("Phrase Structure Rule editor").
    static CString WindowName(OpenerWindow window);
    // "The <name> is not available yet."
    static CString MissingMessage(OpenerWindow window);
    static void SayMissing(OpenerWindow window);
    // "The <name> could not be opened.": a registered window that failed.
    static CString FailedMessage(OpenerWindow window);
    static void SayFailed(OpenerWindow window);
    // Whether the key is one of the rule editors.
    static BOOL IsRuleEditor(OpenerWindow window);
    // Makes a modeless window that has none (Create) and notes what it shows
    // as it opens; FALSE when it could not be made (nothing said).
    static BOOL Open(COpenedWindow& window, CWnd* owner);
    // Asks each window of the list that is open (ConfirmLeaving), in order;
    // FALSE as soon as one must stay, and with it its owner.
    static BOOL ConfirmLeaving(std::initializer_list<COpenedWindow*> windows);
    // What a window's controls show: texts, checks, list items and choices,
    // grid cells and tree items, in the order of the controls.
    static CString DescribeContents(CWnd& window);

    // A new object of the window, or null when none is registered (nothing
    // said: the opener that keeps objects ahead of time asks here).
    static std::unique_ptr<COpenedWindow> Make(OpenerWindow window);
    // Modal: see the contract above. -1 after the message when missing.
    static INT_PTR RunModal(OpenerWindow window, const OpenerInputs& in, OpenerResults& out, CWnd* parent);
    // Modeless: makes the object into `slot` when it is empty, hands its
    // inputs to `setUp`, then shows it unless it is showing already (it
    // keeps its place). FALSE after the message when the window is missing
    // or could not be made.
    static BOOL Show(OpenerWindow window, std::unique_ptr<COpenedWindow>& slot, CWnd* owner,
        const std::function<void(OpenerInputs&)>& setUp = {});
};

// A window that keeps modeless windows of the table and goes away as a whole
// (a main view): the main frame asks it before it replaces it or ends the
// program. FALSE keeps it.
class CModelessWindowsOwner {
public:
    virtual ~CModelessWindowsOwner() = default;
    virtual BOOL ConfirmLeaving() = 0;
};
