#pragma once
// CAnalysisNotesDlg: "Notes" (template 196), the free notes of one verse or
// of one named topic, by Mode:
//   1 a verse's analysis notes (the source text's), 2 its translation notes
//   (the project's), 3 a topic of the source texts (the ontology's
//   General_Notes), 4 a grammar topic of the target language (the
//   project's General_Notes, listed in Rules_Topics).
// A note is plain text behind two blanks; runs of it are in a reference
// font (the source text's or the target's), kept beside the text as
// "first,last" pairs counted from 1 (Alt switches the typing font).
// Modal for most openers; the development view keeps a modeless one, which
// posts WM_USER+24 to its owner (wParam 1 OK, 2 Cancel) and leaves its
// window to it.
#include <functional>
#include <memory>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CAnalysisNotesDlg : public CDialog {
public:
    enum { IDD = 196 };
    static constexpr int IDC_PREVIOUS = 1228;
    static constexpr int IDC_REFERENCE = 1267;
    static constexpr int IDC_NEXT = 1110;
    static constexpr int IDC_NEW_TOPIC = 1281;
    static constexpr int IDC_TOPIC = 1282;
    static constexpr int IDC_RENAME_TOPIC = 1283;
    static constexpr int IDC_TEXT_PREPROCESSORS = 1543;
    static constexpr int IDC_DELETE_TOPIC = 1284;
    static constexpr int IDC_RULES_FOR_TOPIC = 1285;
    static constexpr int IDC_NOTES = 1654;
    static constexpr int IDC_SELECT_ALL = 1288;
    static constexpr int IDC_CUT = 1289;
    static constexpr int IDC_COPY = 1255;
    static constexpr int IDC_PASTE = 1256;
    static constexpr int IDC_SAVE = 1257;
    static constexpr int IDC_UNUSED_BITMAP = 1279;
    static constexpr int IDC_EXPORT_NOTES = 1280;
    static constexpr int IDC_AUTO_DISPLAY = 1727;
    static constexpr UINT ClosedMessage = WM_USER + 24;
    static constexpr COLORREF PlainColour = RGB(255, 255, 255);
    static constexpr COLORREF ReferenceTypingColour = RGB(243, 156, 243);
    static constexpr COLORREF ReadOnlyColour = RGB(254, 254, 224);

    explicit CAnalysisNotesDlg(CWnd* parent = nullptr);
    ~CAnalysisNotesDlg() override;
    // The modeless dialog of an owner view, made later by Create.
    static std::unique_ptr<CAnalysisNotesDlg> ForOwner(CWnd* owner);
    BOOL Create();

    CString ReferenceText;
    int SelectedTopic = -1;
    int AutoDisplay = 0;
    int Book = 1, Chapter = 1, Verse = 1;
    int Mode = 1;
    int SourceTextType = 4;
    BOOL Editable = FALSE;
    CQM1Doc* Document = nullptr;
    int TopicCount = 0;
    int PreprocessorKind = 0;
    CString NotesText;
    CString NoteFonts;
    CString TargetFontName;
    CString CurrentTopic;
    BOOL ReferenceFontOn = FALSE;
    BOOL FontsPending = TRUE;
    BOOL TargetSide = FALSE;
    CWnd* Owner = nullptr;
    // Left for the opener: the verse shown moved, the topic list changed.
    BOOL ReferenceChanged = FALSE;
    BOOL TopicsChanged = FALSE;

    CRichEdit3Ctrl NotesEdit;
    CComboBox TopicList;
    CBitmapButton CutButton, CopyButton, PasteButton, SaveButton;

    // Takes the editor's text into NotesText and gives its reference-font runs.
    CString GetNoteFontRuns();
    void ApplyFontRuns();
    void ApplyReferenceFontRun(long start, long end);
    void FormatNotePrefix();
    void UseDefaultFont();
    void UseReferenceFont();

    // One more than the largest number of a "name/number|" list, at least 1.
    static CString NextTopicNumber(const CString& topics);
    // The name of a new or renamed topic checked against the list and the
    // columns of General_Notes; empty when it may be used, else the message.
    static CString TopicNameProblem(const CString& name, const CString& topicNames);
    BOOL RuleHasSelectedTopic(const CString& grammarTopics);
    // The export's text: name, text and an empty line per topic, CR LF.
    static CString NotesExportText(CQM1Doc& doc);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg void OnPrevious();
    afx_msg void OnNext();
    afx_msg void OnSaveNotes();
    afx_msg void OnCut();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnSelectAll();
    afx_msg void OnAutoDisplayAnalysisNotes();
    afx_msg void OnTextPreprocessors();
    afx_msg void OnChangeNotes();
    afx_msg void OnKillfocusNotes();
    afx_msg void OnMsgfilterNotes(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnNewTopic();
    afx_msg void OnSelchangeTopic();
    afx_msg void OnRenameTopic();
    afx_msg void OnDeleteTopic();
    afx_msg void OnRulesForThisTopic();
    afx_msg void OnExportNotes();
    DECLARE_MESSAGE_MAP()

private:
    void Show(int id, BOOL shown);
    // The face of the reference font on this side (empty: none is known).
    CString ReferenceFaceName() const;
    void SetEditorWritable(BOOL writable);
    // Text and runs into the editor, prefix and runs formatted.
    void ShowNote(const CString& text, const CString& runs);
    // FALSE when the verse's note could not be stored: the text stays shown.
    BOOL StoreShownNote();
    // Whether this side's notes table holds the topic's columns.
    BOOL HasTopicColumns(const CString& topic);
    // Runs a change of this side's topics as one change of its database;
    // FALSE (and nothing kept) when a step refused or failed.
    BOOL ChangeTopicsAtOnce(const std::function<BOOL()>& change);
    void StepVerse(BOOL forward);
    // Strips a grammar-introduction marker ("  *k...") and gives its kind.
    static CString StripIntroductionMarker(const CString& text, int& kind);
    void FillTopicList();
    void LoadTopic(const CString& topic);
    void SelectTopic(const CString& topic);
    // The dialog's prompt (the one-line text dialog); FALSE unless OK.
    BOOL AskTopicName(int mode, const CString& start, CString& name);
    void CloseWith(int answer);
    BOOL m_repairing = FALSE;
};
