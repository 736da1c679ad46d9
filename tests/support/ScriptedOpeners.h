#pragma once
// Scripted stand-ins for the windows of the opener table: a test registers
// one for a key, the real opener opens it, and the test checks what the
// window was handed and what the opener did with its answer.
//   CScriptedOpener psr(OpenerWindow::PhraseStructureRule, [](COpenedWindow& w, CWnd*) {
//       w.Out.resultText = w.In.text;
//       return IDOK;
//   });
//   ... open it ...; EXPECT_EQ(psr.Calls.size(), 1u); psr.Calls[0].category ...
// The registration ends with the object: the key is unregistered again.
#include <functional>
#include <memory>
#include <vector>

#include "openers/WindowOpeners.h"

class CScriptedOpener {
public:
    // Runs modally: gets the window (In as handed over) and its parent, fills
    // Out and gives the answer DoModal returns.
    using Script = std::function<INT_PTR(COpenedWindow& window, CWnd* parent)>;

    CScriptedOpener(OpenerWindow key, Script script) : m_key(key), m_script(std::move(script))
    {
        CWindowOpeners::Register(key, [this] {
            return std::unique_ptr<COpenedWindow>(std::make_unique<Window>(*this));
        });
    }
    // Answers `answer` and leaves Out as the opener handed it.
    CScriptedOpener(OpenerWindow key, INT_PTR answer)
        : CScriptedOpener(key, [answer](COpenedWindow&, CWnd*) { return answer; })
    {
    }
    ~CScriptedOpener() { CWindowOpeners::Unregister(m_key); }
    CScriptedOpener(const CScriptedOpener&) = delete;
    CScriptedOpener& operator=(const CScriptedOpener&) = delete;

    // What each modal run was handed, in order, and the parent it ran over.
    std::vector<OpenerInputs> Calls;
    std::vector<CWnd*> Parents;

private:
    class Window : public COpenedWindow {
    public:
        explicit Window(CScriptedOpener& owner) : m_owner(owner) {}
        INT_PTR DoModal(CWnd* parent) override
        {
            m_owner.Calls.push_back(In);
            m_owner.Parents.push_back(parent);
            return m_owner.m_script(*this, parent);
        }

    private:
        CScriptedOpener& m_owner;
    };

    OpenerWindow m_key;
    Script m_script;
};
