#pragma once
// CRegenerationDlg: the modal "Regenerate Verse" dialog (template 348). It
// generates one verse again, shows the new text beside the saved one with
// the first differing stretch in red, says whether they are identical and
// saves the new text on request. While the generator runs it shows the rule
// being applied (the rule-progress part of GeneratorCallbacks).
//
// The caller sets the verse, the audience, the document and whether the
// saved texts are shown, runs it modally, and may read VerseSaved after.
#include "generator/GeneratorCallbacks.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"
#include "shared/SourceTextType.h"

class CQM1Doc;

class CRegenerationDlg : public CDialog, public GeneratorCallbacks {
public:
    enum { IDD = 348 };
    static constexpr int IDC_REGEN_RULE_TYPE = 1346;
    static constexpr int IDC_REGEN_CATEGORY = 1347;
    static constexpr int IDC_REGEN_GROUP = 1348;
    static constexpr int IDC_REGEN_RULE = 1349;
    static constexpr int IDC_REGEN_TEXT = 1853;
    static constexpr int IDC_REGEN_REFERENCE = 1214;
    static constexpr int IDC_REGEN_IDENTICAL = 1215;
    static constexpr int IDC_REGENERATE = 1847;
    static constexpr int IDC_SAVE_VERSE = 1111;
    static constexpr int IDC_SAVED_ENGLISH_TEXT = 1772;
    static constexpr int IDC_SAVED_TARGET_TEXT = 2107;
    static constexpr int IDC_SAVED_TARGET_LABEL = 2108;
    static constexpr int IDC_SAVED_ENGLISH_LABEL = 2109;

    explicit CRegenerationDlg(CWnd* pParent = nullptr);
    ~CRegenerationDlg() override;

    CRichEdit3Ctrl RegeneratedTextBox;
    CRichEdit3Ctrl SavedEnglishBox;
    CRichEdit3Ctrl SavedTargetBox;
    ::SourceTextType RegenerateSourceTextType = EnglishBible;
    int RegenerateBook = 0;
    int RegenerateChapter = 0;
    int RegenerateVerse = 0;
    int RegenerateAudience = 1;
    BOOL VerseSaved = FALSE;
    BOOL ShowSavedTextsPanel = FALSE;
    CQM1Doc* Document = nullptr;
    CString ReferenceText;
    CString RegeneratedText;
    CString IdenticalText;

    // GeneratorCallbacks: the rule the generator takes up.
    void ShowRuleProgress(int ruleType, int category, int group, int rule) override;
    void ShowSavedTexts();
    void SetPlainSavedTextFormat();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnRegenerate();
    afx_msg void OnClose();
    afx_msg void OnSaveVerse();
    DECLARE_MESSAGE_MAP()
};
