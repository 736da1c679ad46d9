#pragma once
// CGrammarWizardDlg: the "Grammar Wizard" (template 298). A linguist drafts a
// rule by completing a constrained English sentence one choice at a time
// ("add prefix ka-PL to nouns"); every pick from the list and every typed
// value is appended to the sentence with the linking words of the rule's
// template. At a template's last step the sentence goes to the parser of
// that rule kind, which opens the kind's editor (through the opener table)
// pre-filled as a new rule; the editor stores it on OK. The wizard itself
// writes nothing.
//
// Used three ways: modeless by the development view (Mode 1, the grammar
// rule templates; it posts WM_USER+23 to its owner, wParam 1 after OK, 2
// after Cancel, and the owner destroys it), modal by the Lexical Rules
// dialog (Mode 2, the lexical spellout templates of one Category), and
// without a window (the parsers and builders on an object never shown).
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"
#include "shared/StructureSkeleton.h"

class CQM1Doc;
struct OpenerInputs;
enum class OpenerWindow;

inline constexpr UINT IDD_GRAMMAR_WIZARD = 298;
inline constexpr UINT WM_GRAMMAR_WIZARD_CLOSED = WM_USER + 23;
inline constexpr int IDC_GW_SENTENCE = 1645;
inline constexpr int IDC_GW_LEFT_PART = 1648;
inline constexpr int IDC_GW_VALUE = 1646;
inline constexpr int IDC_GW_TAG = 1565;
inline constexpr int IDC_GW_EXTRA = 1647;
inline constexpr int IDC_GW_LEFT_PART_LABEL = 1658;
inline constexpr int IDC_GW_VALUE_LABEL = 1242;
inline constexpr int IDC_GW_TAG_LABEL = 1175;
inline constexpr int IDC_GW_EXTRA_LABEL = 1661;
inline constexpr int IDC_GW_PROMPT = 1725;
inline constexpr int IDC_GW_CHOICES = 1656;
inline constexpr int IDC_GW_SENTENCE_LABEL = 1644;

// One feature position of a category for a feature condition: its name, its
// values ("name/c|..."), the category it belongs to (a copied feature's own)
// and whether it is a target-side feature.
struct WizardFeaturePosition {
    CString name;
    CString values;
    int category = 0;
    BOOL targetSide = FALSE;
};

class CGrammarWizardDlg : public CDialog {
public:
    // Modeless, for the development view: Owner gets WM_USER+23.
    struct ModelessOwner {
        CWnd* owner;
    };
    explicit CGrammarWizardDlg(ModelessOwner owner);
    // Modal (or never shown): no Owner.
    explicit CGrammarWizardDlg(CWnd* parent);
    ~CGrammarWizardDlg() override;

    using CDialog::Create;
    // The modeless window, from template 298 with no parent.
    BOOL Create();

    // Set up by the caller.
    CWnd* Owner = nullptr;
    CQM1Doc* Document = nullptr;
    int Mode = 1;
    int Category = 0;

    // The engine's state.
    int Template = 0;
    int Step = 0;
    CString Sentence;
    CString SentenceFontRuns;  // 0-based start, end-exclusive end, joined by ","
    CString ResultDescription;
    CString TargetFontName;
    CString LineBreak;
    CString LeftPartText, ValueText, TagText, ExtraText;
    CString LeftPartLabel, ValueLabel, TagLabel, ExtraLabel;
    CString Prompt;
    BOOL NotifyPending = FALSE;
    BOOL TypingInTargetFont = FALSE;
    BOOL ChoiceListActive = FALSE;
    int ChoiceIndex = -1;
    // Whether ResultDescription is a spellout editor's new-constituent notice
    // (the affix and table parsers) rather than a movement's record.
    BOOL ResultIsNotice = FALSE;

    CRichEdit3Ctrl SentenceBox, LeftPartBox, ValueBox, TagBox, ExtraBox;
    CListBox ChoiceList;

    // The engine (Part of the dialog's life cycle).
    void StartOver();
    void BuildChoices();
    afx_msg void OnChoiceDoubleClicked();
    afx_msg void OnChangeSentence();
    // The typed values of a typing step taken into the sentence (a Tab that
    // reaches Cancel); FALSE when a value was refused.
    BOOL EnterValues();
    // The choices the current step lists ("|"-separated, empty for a
    // typing step or the last step).
    CString CurrentChoices() const { return m_choices; }

    void InitSentenceFormat();
    void SetArialAtEnd(CRichEdit3Ctrl& edit);
    void SetTargetFontAtEnd(CRichEdit3Ctrl& edit);
    void ApplySentenceFontRuns();

    // Category names.
    static int CategoryFromName(CString name, BOOL words, BOOL phrases, BOOL clauses);
    static CString CategoryPluralName(int category);

    // The lists the templates read from the project.
    CString GetPhraseConstituents(int phraseCategory);
    CString AddInsertedWordLabels(CString list, int category);
    CString FeaturesForMarking(int category);

    // The builders.
    static CString BuildStructureSkeleton(int source, int destination)
    {
        return ::BuildStructureSkeleton(source, destination);
    }
    CString BuildFeatureCondition(int category, const CString& featureName, const CString& valueName,
                                  int targetOnly);
    static CString BuildFeatureCondition(int category, const std::vector<WizardFeaturePosition>& positions,
                                         const CString& featureName, const CString& valueName);
    std::vector<WizardFeaturePosition> FeaturePositions(int category, int targetOnly);
    CString BuildMovementStructure(int source, int destination, const CString& constituent, int output);
    BOOL IsInsertedWordOfCategory(const CString& constituent, int sourceCategory);

    // The parsers: each takes the trimmed sentence; nonzero when the editor
    // closed with anything but Cancel.
    int ParseFeatureCopyingRule(CString sentence);
    int ParseCliticRule(CString sentence, CString kind);
    int ParseFindReplaceRule(CString sentence);
    int ParseMovementRule(CString sentence, CString verb);
    BOOL ParseFormSelectionRule(CString sentence);
    BOOL ParseMorphophonemicSpelloutRule(CString sentence);
    BOOL ParseAffixSpelloutRule(CString sentence, CString kind);
    BOOL ParseSuppletiveSpelloutRule(CString sentence);
    BOOL ParseAffixTableRule(CString sentence, CString kind);
    BOOL ParseSuppletiveTableRule(CString sentence);
    BOOL ParseWordMorphophonemicRule(CString sentence);
    // The kind word at the start of a trimmed sentence ("add prefix " gives
    // "prefix"), empty when none.
    static CString KindWordOf(const CString& sentence);
    // Hands the finished sentence of the current template to its parser.
    int ParseSentence(const CString& trimmed);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    DECLARE_MESSAGE_MAP()

private:
    // What a step shows.
    struct StepContent {
        enum Kind { List, Typing, Last } kind = List;
        CString choices;      // "|"-separated
        CString explanation;  // for an empty list
        // Typing: the fields shown, first one first.
        std::vector<int> fields;
    };
    StepContent PrepareStep();
    void ShowTypingFields(const std::vector<int>& fields);
    void HideFields();
    void ApplyPick(const CString& item);
    // The typed values into the sentence; how many steps to go on.
    int ApplyValues();
    void AppendTyped(const CString& text);
    void ShiftRunsAfter(int position, int by);
    void RefreshSentence();
    // The data shown, the sentence's faces set again.
    void ShowData();
    int SentenceTextWidth();
    // A typed value that holds a separator of the rule texts is refused here,
    // with the character named; TRUE when all are fine.
    BOOL TypedValuesFit();
    // The editor of `key`, modal, pre-filled from `in`: IDOK/IDCANCEL, or -1
    // when it could not open.
    INT_PTR OpenEditor(OpenerWindow key, OpenerInputs& in, CString* resultText = nullptr);
    BOOL Refuse(LPCTSTR message);
    BOOL RefuseCategory(LPCTSTR format, const CString& name);
    BOOL RefuseSeparator(const CString& sentence);
    // Table rule helpers (the layer of a table rule).
    BOOL TableLabels(int category, BOOL targetOnly, CString feature, int limit, BOOL rows,
                     std::vector<CString>& labels);
    CString ComposeTableLayer(const CString& size, int category, BOOL targetOnly);
    BOOL ShowSpelloutEditor(int category, int editorMode, const CString& wizardText, BOOL copyResult);

    CString m_choices;
    CWnd* m_valuesTarget = nullptr;
};

void RegisterGrammarWizardTemplate();
// The opener table's GrammarWizard: modeless for the development view,
// modal for the Lexical Rules dialog.
void RegisterGrammarWizardWindow();
