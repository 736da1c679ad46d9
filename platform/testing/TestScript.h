#pragma once
// The scripted person of a test. While a CTestScript lives it answers every
// message box, modal dialog, file/font/colour/print dialog and context menu, fixes
// the key state, presses Cancel during long loops when told to, and records
// processes, links and sounds instead of starting them. Whatever shows up
// that the test did not script fails the test at once and is cancelled, so
// no test ever waits for a person.
//
//     CTestScript script;
//     script.AnswerMessageBox(IDYES);
//     script.OnDialog<CNewWordGlossDlg>([](CNewWordGlossDlg& dlg) {
//         CTestScript::SetText(dlg, 1001, u"house");
//         CTestScript::Click(dlg, IDOK);
//     });
//     ... run the code ...
//     EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Saved."});
#include "platform/ui.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

class CTestScript : public CScriptedPerson, public CMessageSink {
public:
    // Installs itself in place of the person and as the message sink (the
    // previous ones come back when this one goes). Progress windows show.
    CTestScript();
    ~CTestScript() override;
    CTestScript(const CTestScript&) = delete;
    CTestScript& operator=(const CTestScript&) = delete;

    // --- Message boxes -----------------------------------------------------
    // The answer to the next box that no text answer matches.
    void AnswerMessageBox(int answer);
    // The answer to a box with exactly this text (every time it shows).
    void AnswerMessageBox(const CString& text, int answer);
    using ShownMessage = AfxShownMessage;
    const std::vector<ShownMessage>& Messages() const { return m_messages; }
    std::vector<CString> MessageTexts() const;
    void ClearMessages() { m_messages.clear(); }

    // --- Modal dialogs -----------------------------------------------------
    // Handlers get the live dialog after OnInitDialog; they set controls,
    // press buttons and end it. A handler by class also matches derived
    // classes; a later handler for the same key replaces an earlier one, and
    // a handler stays for every showing of its dialog. Once() variants run
    // one time, before the lasting handlers.
    using DialogHandler = std::function<void(CDialog&)>;
    void OnDialog(UINT templateId, DialogHandler handler);
    void OnDialogOnce(UINT templateId, DialogHandler handler);
    template <typename D>
    void OnDialog(std::function<void(D&)> handler)
    {
        AddClassHandler(
            [](CDialog& d) { return dynamic_cast<D*>(&d) != nullptr; },
            [handler](CDialog& d) { handler(dynamic_cast<D&>(d)); }, false);
    }
    template <typename D>
    void OnDialogOnce(std::function<void(D&)> handler)
    {
        AddClassHandler(
            [](CDialog& d) { return dynamic_cast<D*>(&d) != nullptr; },
            [handler](CDialog& d) { handler(dynamic_cast<D&>(d)); }, true);
    }
    // The template ids of the modal dialogs shown so far, in order.
    const std::vector<UINT>& DialogsShown() const { return m_dialogs; }

    // --- Common dialogs and menus -----------------------------------------
    void AnswerFileDialog(const CString& path);
    void CancelFileDialog();
    struct FileRequest {
        BOOL open = TRUE;
        CString filter, defExt, initialName;
    };
    const std::vector<FileRequest>& FileRequests() const { return m_fileRequests; }
    void AnswerFontDialog(const LOGFONT& font);
    void CancelFontDialog();
    void AnswerColorDialog(COLORREF colour);
    void CancelColorDialog();
    void AnswerPrintDialog(const AfxPrintChoice& choice);
    void CancelPrintDialog();
    // The command chosen from the next context menu (0: dismissed).
    void AnswerContextMenu(UINT commandId);
    const std::vector<std::vector<AfxMenuChoice>>& MenusShown() const { return m_menus; }
    // The next context menu opens as drawn for a person and its picture is
    // saved as a PNG before the script answers it.
    void SaveContextMenuPicture(const CString& path) { m_menuPicture = path; }
    BOOL ContextMenuPictureWritten() const { return m_menuPictureWritten; }

    // --- Long loops, keys, the outside world ------------------------------
    // Clicks the Cancel button during the nth pump from now (1 = the next).
    void PressCancelAfterPumps(int pumps);
    int PumpCount() const { return m_pumps; }
    void SetKeyDown(int nVirtKey, bool down = true);
    // "start <program> <args...>", "open <url>", "sound <path>", in order.
    const std::vector<CString>& Log() const { return m_log; }
    // What starting a program, opening a document or playing a sound
    // answers (TRUE at first).
    void SetStartProcessResult(BOOL ok) { m_startResult = ok; }

    // --- What a person does in a dialog -----------------------------------
    // Clicks the control (a real click: BN_CLICKED reaches the handlers).
    // Clicking a hidden or disabled control fails the test.
    static void Click(CWnd& dlg, int id);
    // Types the text into an edit (replacing what was there) as a person would.
    static void SetText(CWnd& dlg, int id, LPCTSTR text);
    // Checks or clears a check box, or selects a radio button, by clicking.
    static void SetCheck(CWnd& dlg, int id, bool checked);
    // Chooses an item of a combo box (CBN_SELCHANGE follows) or list box.
    static void Select(CWnd& dlg, int id, int index);
    // What a person reads: the entries of a combo box, in their order.
    static std::vector<CString> ComboEntries(CWnd& dlg, int id);
    // Presses and releases a key on the window that has the focus in `wnd`
    // (or `wnd` itself; an open drop-down list of it first), through the whole
    // input path.
    static void PressKey(CWnd& wnd, UINT nVirtKey, bool ctrl = false, bool alt = false);
    // Moves the focus to control `id` (the previous one gets its kill-focus).
    static void Focus(CWnd& dlg, int id);
    // Saves what the window shows as a PNG; TRUE when written.
    static BOOL SaveScreenshot(CWnd& wnd, const CString& path);

    // CMessageSink
    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    BOOL ShowsProgressWindows() override { return TRUE; }

    // CScriptedPerson
    BOOL RunModalDialog(CDialog& dlg) override;
    BOOL ChooseFile(BOOL bOpen, const CString& filter, const CString& defExt, const CString& initialName,
        CString& path) override;
    BOOL ChooseFont(LOGFONT& font) override;
    BOOL ChooseColor(COLORREF& colour) override;
    BOOL ChoosePrinter(AfxPrintChoice& choice) override;
    UINT TrackPopupMenu(const std::vector<AfxMenuChoice>& items) override;
    CString ContextMenuPicturePath() override;
    void ContextMenuPictureSaved(BOOL saved) override { m_menuPictureWritten = saved; }
    void OnPump(CWnd* pCancelButton) override;
    BOOL GetKeyState(int nVirtKey, SHORT& state) override;
    BOOL StartProcess(const CString& program, const std::vector<CString>& args) override;
    BOOL OpenDocument(const CString& urlOrPath) override;
    BOOL PlaySound(const CString& path) override;

private:
    struct ClassHandler {
        std::function<bool(CDialog&)> matches;
        DialogHandler run;
        bool once = false;
    };
    void AddClassHandler(std::function<bool(CDialog&)> matches, DialogHandler run, bool once);

    CScriptedPerson* m_previous = nullptr;
    std::deque<int> m_boxAnswers;
    std::map<CString, int> m_textAnswers;
    std::vector<ShownMessage> m_messages;
    std::map<UINT, DialogHandler> m_templateHandlers;
    std::map<UINT, std::deque<DialogHandler>> m_templateOnce;
    std::vector<ClassHandler> m_classHandlers;
    std::vector<UINT> m_dialogs;
    std::deque<std::optional<CString>> m_fileAnswers;
    std::vector<FileRequest> m_fileRequests;
    std::deque<std::optional<LOGFONT>> m_fontAnswers;
    std::deque<std::optional<COLORREF>> m_colourAnswers;
    std::deque<std::optional<AfxPrintChoice>> m_printAnswers;
    std::deque<UINT> m_menuAnswers;
    std::vector<std::vector<AfxMenuChoice>> m_menus;
    CString m_menuPicture;
    BOOL m_menuPictureWritten = FALSE;
    int m_pumps = 0;
    int m_cancelAtPump = 0;
    std::map<int, bool> m_keys;
    std::vector<CString> m_log;
    BOOL m_startResult = TRUE;
    CMessageSinkInstaller m_installedSink{*this};
};
