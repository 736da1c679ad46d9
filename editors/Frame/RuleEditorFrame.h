#pragma once
// RuleEditorFrame: what every rule editor shares around its structure and
// table areas: the category and group (a fixed group, or a chooser with New
// Group for a rule handed over by the grammar wizard), the rule's name and
// comment (two leading blanks, target-font runs typed with Alt, the
// comment's context menu), Status, the grammar topics, the rule's verse
// references and their copy into the Problem Texts list, and the help
// context. An editor derives from it, sets the members its opener hands
// over, calls RuleEditorFrame::OnInitDialog first in its own, and takes the
// name and comment with TakeNameAndComment when it saves.
#include "shared/FontRuns.h"
#include "editors/Frame/RuleEditorIds.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

#include <functional>
#include <vector>

class CQM1Doc;
struct OpenerInputs;
struct OpenerResults;

class RuleEditorFrame : public CDialog {
public:
    // How one editor family uses the frame.
    struct Kind {
        UINT templateId = 0;
        int ruleType = 0;        // of the group and reference look-ups (1 feature copying, 6 clitic)
        int helpTopic = 0;       // the document's help topic while the editor is open
        bool clitic = false;     // the clitic editor's variants (Status shown, topics refilled on Cancel)
        UINT closedMessage = 0;  // what a modeless editor posts to its owner when it closes
        bool startsOff = false;  // Status is 0 until the rule is read or made
        int groupCategory = 0;   // the category its groups are kept under; 0: the rule's own
        // Text put into the comment from the context menu: the target-font
        // run covers the target text alone (otherwise it starts on the blank
        // before it).
        bool targetRunOnTargetText = false;
    };
    // The window a modeless editor tells that it closed.
    struct ModelessOwner {
        CWnd* owner = nullptr;
    };

    // Modal use, over `pParent`.
    RuleEditorFrame(const Kind& kind, CWnd* pParent = nullptr);
    // Modeless use: the owner receives Kind::closedMessage.
    RuleEditorFrame(const Kind& kind, ModelessOwner owner);
    ~RuleEditorFrame() override;

    // Modeless: makes the window and shows it, unless the rule could not be
    // read (the editor has asked its owner to close it already).
    BOOL Create();
    CWnd* OwnerWindow = nullptr;
    // The structure grid's key-down event: Delete takes out the selected
    // position.
    void OnKeyDownInputGrid(short* keyCode, short shift);

    const Kind EditorKind;

    // Enter or Escape typed in the name or comment box; 0 for any other
    // message. Both boxes tell the editor of every key they get, but only
    // after the key has passed PreTranslateMessage: an editor that keeps
    // the two keys in its boxes asks this before the dialog manager turns
    // them into OK and Cancel.
    UINT EnterOrEscapeInBoxes(const MSG* pMsg) const;

    // Set by the opener.
    int SyntacticCategory = 0;
    int GroupNumber = 0;
    int RuleNumber = 0;
    CQM1Doc* Document = nullptr;
    CString DatabaseName;
    CString WizardRuleText;

    // Exchanged with the controls.
    CString GroupName;
    CString CategoryText;
    int GroupIndex = 0;
    int ReferenceIndex = 0;
    int TopicIndex = 0;
    int Status = 1;
    int StatusTouched = 0;

    CString RulesName;
    FontRuns NameFonts;
    CString CurrentComment;
    FontRuns CommentFonts;
    CString GrammarTopics;
    CString TargetFontName;
    int UnicodeFontType = 0;
    int TargetFontTyping = 0;
    int FontRunsPending = 0;
    int CommentRightClicked = 0;

    CRichEdit3Ctrl NameBox;
    CRichEdit3Ctrl CommentBox;

    // The verse dialog of a reference and the "Word Docs and Source DBs"
    // page: windows of the views, which editors may not include, so the
    // program sets these at start-up. Unset, the editor says the window is
    // not available.
    static inline std::function<void(CWnd* owner, CQM1Doc& doc, int sourceTextType, int book, int chapter,
        int verse, int audience)>
        ShowVerseDialog;
    static inline std::function<void(CWnd* owner, CQM1Doc& doc)> ShowSourceTextsPage;

    CString EncodeRichEditFonts(CRichEdit3Ctrl& box);
    void ApplyTargetFontRun(long first, long end, CRichEdit3Ctrl& box);
    void SetArialAtEnd(CRichEdit3Ctrl& box);
    void SetTargetFontAtEnd(CRichEdit3Ctrl& box);
    void FormatLeadingSpaces(CRichEdit3Ctrl& box);
    void InsertCommentText(CString text, CString targetText);
    // The clitic editor's immediate re-application of the comment runs.
    void RestoreCommentFonts();
    // Re-applies the comment and name runs (what the pending paint does).
    void ApplyFontRuns();
    // CR LF pairs of the text that begin below the position.
    static int CountLineBreaksBefore(const CString& text, int position);
    // What the leading-blank rule makes of a box's text: empty when it is fine.
    static CString RepairedLeadingSpaces(const CString& text, long* caret = nullptr);
    // A stored name or comment starts with two blanks (the leading-blank rule).
    static constexpr const char16_t* LeadingBlanks = u"  ";
    // The text with the two leading blanks it lacks (an empty text becomes them).
    static CString WithLeadingBlanks(const CString& text);
    // The Problem Texts list after adding the references ("t,b,c,v^" each).
    static CString AddReferencesToProblemTexts(CString list, const CString& references);

    // The structure buttons that arm a command for the next clicks in a
    // structure grid (NP, VP, Features, Insert Word, Delete, ...), named once
    // by the editor. One is armed at a time and drawn pressed until its
    // command is done or the buttons are released; the editor keeps the
    // command's code itself.
    void SetStructureButtons(std::vector<int> ids);
    void ArmStructureButton(int id);
    void ReleaseArmedButton();
    // The button drawn pressed, or 0.
    int ArmedButton() const { return m_armedButton; }
    // A click where the armed command cannot act: the person is told why.
    // Left silent, the button stays drawn pressed and the click seems lost,
    // so every structure editor says it (a position with no features for
    // Features, one that is not a word for Add Word).
    void RefuseArmedClick(const CString& why);
    static constexpr const char16_t* NoFeaturesHere =
        u"This item has no features to set.  Please click on a word, a phrase or a clause.";
    static constexpr const char16_t* NoWordHere =
        u"Words can only be added to a word of the structure.  Please click on a word.";

    // An editor that takes its rule from the opener, not from the project,
    // reads it here before it opens and hands the edited rule back here as
    // it closes; the others read and store their rules themselves.
    virtual void TakeHandedOverRule(const OpenerInputs& in) { (void)in; }
    virtual void GiveHandedOverRule(OpenerResults& out) const { (void)out; }

    // A new rule's name and comment (the two blanks), without font runs or
    // topics.
    void StartNewRuleTexts();
    // The category line, and for another project's rule the caption that
    // says it is only shown (`caption` and the project's name).
    void ShowCategoryAndOwner(const CString& categoryText, const CString& caption);

    // For the editor's OnOK: takes the name and comment with their leading
    // blanks and runs; FALSE (after saying so) when the name is empty.
    BOOL TakeNameAndComment();
    // For the editor's OnOK on a wizard's rule: FALSE (after saying so) when
    // no group is chosen yet.
    BOOL CheckGroupChosen();
    // The first steps of an editor's OnOK: another project's rule is only
    // shown (the editor says so and closes as cancelled), a wizard's rule
    // needs its group chosen, the controls are read and a group must be
    // named. FALSE (after saying why) when OK goes no further.
    BOOL ReadyToSave();
    // A rule without grammar topics, where the project asks for them: TRUE
    // when the person chose to give them now (the Topics list is open, OK
    // goes no further).
    BOOL TopicsWanted();
    // A rule saved turned off, its Status box never clicked: the person may
    // turn it on.
    void OfferToTurnOn();

    // Arms a structure button's command: the buttons are released (the
    // editor's ReleaseStructureButtons), the button drawn pressed and its
    // command kept in `pending`. The word commands arm only where the word
    // picker is there.
    void ArmStructureCommand(int buttonId, int& pending, int command);
    void ArmWordCommand(int buttonId, int& pending, int command);
    virtual void ReleaseStructureButtons() { ReleaseArmedButton(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The "^"-ended references the References list shows, opens and copies:
    // the rule's stored list; an editor that keeps one list per part of a
    // rule (the clitic table's cells) gives the part's.
    virtual CString ShownReferences();
    // Fills the References list again from ShownReferences.
    void RefillReferences();
    // The Topics list: the topic of every key of GrammarTopics, as the rule's
    // project (`databaseName`) names it.
    virtual void FillTopicsCombo(const CString& databaseName);
    // After the comment box has lost the focus (the clitic editor keeps a
    // table cell's comment typed there).
    virtual void CommentFocusLost() {}
    // A modeless editor posts Kind::closedMessage to its owner with `how`
    // (1 after a save, 2 after Cancel) and leaves its window to the owner to
    // destroy; a modal one ends with IDOK or IDCANCEL.
    void Close(int how);
    // Just before the editor closes (a tip still shown is hidden).
    virtual void BeforeClose() {}
    virtual void DeleteInputPosition() {}
    BOOL Modeless = FALSE;
    // The rule could not be read: a modeless editor is not shown.
    BOOL Refused = FALSE;

    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSelchangeReferences();
    afx_msg void OnNewGroup();
    afx_msg void OnSelchangeGroup();
    afx_msg void OnStatus();
    afx_msg void OnTopics();
    afx_msg void OnChangeRuleName();
    afx_msg void OnChangeComment();
    afx_msg void OnKillfocusRuleName();
    afx_msg void OnKillfocusComment();
    afx_msg void OnMsgfilterRuleName(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMsgfilterComment(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnWordDocsAndSourceDBs();
    afx_msg void OnInsertWordComment();
    afx_msg void OnInsertCurrentReference();
    afx_msg void OnReferences();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void FillGroupArea();
    // The category the editor's groups are listed and added under.
    int GroupCategory() const { return EditorKind.groupCategory ? EditorKind.groupCategory : SyntacticCategory; }
    void FillReferencesCombo();
    void KeepLeadingSpaces(CRichEdit3Ctrl& box, CString& member);
    void FilterMessage(CRichEdit3Ctrl& box, NMHDR* pNMHDR, LRESULT* pResult, bool comment);
    void EndTargetTyping(CRichEdit3Ctrl& box);
    // The current source-text type and its development reference and part.
    void CurrentReference(int& sourceTextType, int& book, int& chapter, int& verse, int& part);
    CString CurrentReferenceText();
    BOOL m_repairing = FALSE;
    std::vector<int> m_structureButtons;
    int m_armedButton = 0;
};
