#pragma once
// A stand-in for one of the view's editors or tool windows: registered for a
// kind, it makes a plain modeless window when the view opens it, and the
// test closes it as the editor would, by posting the kind's message with the
// results left in Out.
#include <QApplication>
#include <memory>

#include "resources/ResourceIds.h"
#include "openers/WindowOpeners.h"

class CFakeToolWindow : public COpenedWindow {
public:
    BOOL Create(CWnd* owner) override
    {
        ++Created;
        Owner = owner;
        m_dialog = std::make_unique<CDialog>();
        return m_dialog->Create(IDD_NEW_WORD, owner);
    }
    CWnd* Window() override { return m_dialog.get(); }

    // Closes as the editor does: the view gets `message` (wParam 1 OK,
    // 2 Cancel) once the event loop runs.
    void Close(UINT message, WPARAM wParam)
    {
        Owner->PostMessage(message, wParam, 0);
        QApplication::processEvents();
    }

    int Created = 0;
    CWnd* Owner = nullptr;

private:
    std::unique_ptr<CDialog> m_dialog;
};

// Registers fake windows for a kind while it lives; Last is the window the
// view made last.
class CFakeToolRegistration {
public:
    explicit CFakeToolRegistration(OpenerWindow tool) : m_tool(tool)
    {
        CWindowOpeners::Register(tool, [this] {
            auto w = std::make_unique<CFakeToolWindow>();
            Last = w.get();
            return std::unique_ptr<COpenedWindow>(std::move(w));
        });
    }
    ~CFakeToolRegistration() { CWindowOpeners::Unregister(m_tool); }
    CFakeToolRegistration(const CFakeToolRegistration&) = delete;
    CFakeToolRegistration& operator=(const CFakeToolRegistration&) = delete;

    CFakeToolWindow* Last = nullptr;

private:
    OpenerWindow m_tool;
};
