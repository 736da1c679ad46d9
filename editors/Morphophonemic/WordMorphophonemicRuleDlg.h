#pragma once
// CWordMorphophonemicRuleDlg: the word morphophonemic rule editor. A rule
// changes the end (or the beginning) of the affected word when the word
// after (or before) it has certain first (or last) characters; both sides
// are given as letters ("|"-separated alternatives) or as phonetic features
// per character. Rows of Rules_WordMorphophonemic, rule type 5. Modeless, it
// posts WM_USER+16 to its owner as it closes (1 OK, 2 Cancel); modal, it
// ends with IDOK or IDCANCEL.
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Morphophonemic/WordMorphophonemicIds.h"

#include <array>

class CWordMorphophonemicRuleDlg : public RuleEditorFrame {
public:
    enum { IDD = IDD_WORD_MORPHOPHONEMIC_RULE };
    struct ModelessOwner {
        CWnd* owner;
    };

    explicit CWordMorphophonemicRuleDlg(CWnd* pParent = nullptr);
    explicit CWordMorphophonemicRuleDlg(ModelessOwner owner);
    BOOL Create();

    CWnd* OwnerWindow = nullptr;
    int RuleRow = -1;
    CString UserDefinedCategory;
    // The write succeeded at the last OK.
    BOOL Saved = FALSE;

    int TriggerWordsExcluded = 0;
    int EnvironmentWordsExcluded = 0;
    int EnvironmentLocation = 0;  // 0 the environment word follows, 1 it precedes
    int EnvironmentMode = 0;      // 0 phonetic features, 1 letters
    int EnvironmentChange = 0;    // 1 the environment word changes too
    int AffectedWordMode = 0;     // 0 letters, 1 phonetic features
    CString FeaturesText, EnvironmentFeaturesText;
    CString CurrentFormLabel, NewFormLabel, EnvironmentLabel;

    CString TriggerWords, EnvironmentWords, ExcludedMorphemes, Features, Environment, EnvironmentFeatures;
    CString CurrentForm, NewForm;
    // One entry per character position; "*" in the new forms deletes it.
    using Positions = std::array<CString, 5>;
    Positions EnvironmentFeaturesIn, EnvironmentFeaturesOut, WordFeaturesIn, WordFeaturesOut;

    CRichEdit3Ctrl ExcludedMorphemesBox, CurrentFormBox, NewFormBox, EnvironmentBox, NewEnvironmentBox;

    // "," turned into "|" when the person agrees; kind names the box.
    CString ConfirmCommasToBars(const CString& text, int kind);
    static CString RemoveBars(CString text);
    // Bars that separate entries: none when the text starts with one.
    static int EntryCount(const CString& text);
    static CString StripLeadingBlanks(const CString& text);
    static CString CategoryDisplayName(int category, const CString& userDefined);
    // The "^"-ended positions of a stored text into five entries; the rest.
    static CString SplitPositions(CString text, Positions& entries);
    static CString JoinPositions(const Positions& entries);
    static bool AnyFeature(const Positions& entries);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnEnvironmentFollows();
    afx_msg void OnEnvironmentPrecedes();
    afx_msg void OnEnvironmentChangeClicked();
    afx_msg void OnPhoneticFeatures();
    DECLARE_MESSAGE_MAP()

private:
    void PrepareNewRule();
    void LoadRule();
    void LayOut();
    void Close(WPARAM how);
    BOOL CheckCharacters(const CString& text);
    CString ReadBox(CRichEdit3Ctrl& box);
    void ShowBox(CRichEdit3Ctrl& box, const CString& text);
};

// The editor's template and its place in the opener table.
void RegisterWordMorphophonemicRuleEditors();
