#include "openers/WindowOpeners.h"

#include <array>

namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(OpenerWindow::Count);

std::array<CWindowOpeners::Factory, kCount>& Factories()
{
    static std::array<CWindowOpeners::Factory, kCount> factories;
    return factories;
}

std::size_t Slot(OpenerWindow window)
{
    const auto i = static_cast<std::size_t>(window);
    return i < kCount ? i : kCount;
}

// In the order of OpenerWindow.
constexpr const char16_t* kNames[kCount] = {
    u"Transfer Rule editor",
    u"Feature Copying Rule editor",
    u"Spellout Rule editor",
    u"Clitic Rule editor",
    u"Movement Rule editor",
    u"Phrase Structure Rule editor",
    u"Word Morphophonemic Rule editor",
    u"Find/Replace Rule editor",
    u"Lexical Form Selection Rule editor",
    u"Feature Setting Rule editor",
    u"Part of Speech Disambiguation Rule editor",
    u"Search Semantic Representations window",
    u"Grammar Wizard",
    u"Analysis Notes window",
    u"Alternative Analyses window",
    u"Hide Features window",
    u"Speech Styles window",
    u"Tense, Aspect and Mood window",
    u"Thing-Thing Relationships window",
    u"Mappings window",
    u"Feature Set window",
    u"Complex Concepts list",
    u"Search Grammar window",
    u"Other Grammars window",
    u"Word List window",
    u"Export Grammar window",
    u"Relative Clause window",
    u"Setup window",
    u"Select a Target Word window",
    u"Grammar Issues window",
    u"Copy and Paste Sentences window",
    u"Sorting window",
    u"Alphabet window",
    u"Edit Feature Values window",
    u"Category Names window",
    u"Edit Feature Set window",
    u"Phonetic Features window",
    u"Order the Grammar Topics window",
    u"Word Category window",
    u"Output Editor",
    u"New Feature Values window",
    u"Specify a Structure window",
    u"Ontology Category window",
    u"Theta Grid Simple Output window",
    u"Correct the Ontology Mappings window",
    u"Default Phonetic Features window",
    u"Search Text window",
    u"Regenerate Verse window",
    u"Verse window",
    u"text editor",
    u"occurrence scan",
    u"one-line prompt",
    u"gloss and comment dialog",
    u"stem features dialog",
    u"category picker",
};

}  // namespace

void CWindowOpeners::Register(OpenerWindow window, Factory factory)
{
    if (const std::size_t i = Slot(window); i < kCount)
        Factories()[i] = std::move(factory);
}

void CWindowOpeners::Unregister(OpenerWindow window) { Register(window, nullptr); }

BOOL CWindowOpeners::IsRegistered(OpenerWindow window)
{
    const std::size_t i = Slot(window);
    return i < kCount && Factories()[i] != nullptr;
}

OpenerWindow CWindowOpeners::RuleEditorWindow(int ruleType)
{
    switch (ruleType) {
    case 1: return OpenerWindow::AgreementRule;
    // Movement rules are edited in the transfer editor's "Movement Rule" kind.
    case 3: case 7: case 10: case 12: case 13: case 15: return OpenerWindow::RestructuringRule;
    case 4: case 14: return OpenerWindow::SpelloutRule;
    case 5: return OpenerWindow::MorphophonemicRule;
    case 6: return OpenerWindow::CliticRule;
    case 8: return OpenerWindow::PhraseStructureRule;
    case 9: return OpenerWindow::FindReplaceRule;
    case 11: return OpenerWindow::LexicalFormSelectionRule;
    default: return OpenerWindow::Count;
    }
}

CString CWindowOpeners::WindowName(OpenerWindow window)
{
    const std::size_t i = Slot(window);
    return i < kCount ? CString(kNames[i]) : CString(u"window");
}

CString CWindowOpeners::MissingMessage(OpenerWindow window)
{
    return u"The " + WindowName(window) + u" is not available yet.";
}

void CWindowOpeners::SayMissing(OpenerWindow window) { AfxMessageBox(MissingMessage(window), MB_OK); }

std::unique_ptr<COpenedWindow> CWindowOpeners::Make(OpenerWindow window)
{
    if (!IsRegistered(window))
        return nullptr;
    return Factories()[Slot(window)]();
}

INT_PTR CWindowOpeners::RunModal(OpenerWindow window, const OpenerInputs& in, OpenerResults& out, CWnd* parent)
{
    std::unique_ptr<COpenedWindow> w = Make(window);
    if (!w) {
        SayMissing(window);
        return -1;
    }
    w->In = in;
    w->Out = out;
    const INT_PTR answer = w->DoModal(parent);
    if (answer == -1) {
        SayMissing(window);
        return -1;
    }
    out = w->Out;
    return answer;
}

BOOL CWindowOpeners::Show(OpenerWindow window, std::unique_ptr<COpenedWindow>& slot, CWnd* owner,
    const std::function<void(OpenerInputs&)>& setUp)
{
    if (!slot)
        slot = Make(window);
    if (!slot) {
        SayMissing(window);
        return FALSE;
    }
    if (setUp)
        setUp(slot->In);
    if (!slot->HasWindow() && !slot->Create(owner)) {
        SayMissing(window);
        return FALSE;
    }
    return TRUE;
}
