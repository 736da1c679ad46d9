// Every button of every main view, and every command of the menus, chosen
// on a small screen (800 x 600) with the demo project loaded: each window
// it opens, modal or not, leaves every control it shows within it and none
// over another, and no group's frame through a control, on the small screen
// and on the usual one (1024 x 768); and on either screen every caption,
// value, column and row it shows (the view's own too) reads whole.
// So the dialogs a view opens itself, with what they do as they open, are
// looked at as a person meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>

#include "app/OpenerRegistrations.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/LookingScript.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ShownWhole.h"
#include "views/Lexicon/TargetViewIds.h"

namespace {
namespace ZARN_UNITY_ID {

using Seen = std::map<std::string, std::vector<std::string>>;

// What the windows opened by each button or command (by its id) show wrong
// on the usual screen, and what they show on the small screen beyond that
// (each fault once); the windows looked at are counted in `windows`.
void ExpectNothingMoreOnTheSmallScreen(const std::map<int, Seen>& usual, const std::map<int, Seen>& small,
    const std::string& where, int& windows)
{
    for (const auto& [id, opened] : usual)
        for (const auto& [window, problems] : opened)
            for (const std::string& p : problems)
                ADD_FAILURE() << where << ", " << id << ", " << window << " at 1024 x 768: " << p;
    for (const auto& [id, opened] : small)
        for (const auto& [window, problems] : opened) {
            ++windows;
            std::set<std::string> before;
            if (auto b = usual.find(id); b != usual.end())
                if (auto w = b->second.find(window); w != b->second.end())
                    before.insert(w->second.begin(), w->second.end());
            for (const std::string& p : problems)
                if (!before.count(p))
                    ADD_FAILURE() << where << ", " << id << ", " << window << ": " << p;
        }
}

// What the controls of each window looked at show cut, by window, for the
// screen last swept.
std::map<std::string, std::vector<std::string>> CutsSeen;

// Fails on every cut caption, value or drawing of the windows swept on a
// screen of the given size.
void ExpectNothingCut(const std::string& where, const char* size)
{
    for (const auto& [window, problems] : CutsSeen)
        for (const std::string& p : problems)
            ADD_FAILURE() << where << ", " << window << " at " << size << ": " << p;
    CutsSeen.clear();
}

std::string CaptionOf(CWnd& window)
{
    CString caption;
    window.GetWindowText(caption);
    return "\"" + caption.ToUtf8() + "\"";
}

// Does what `act` does and looks at each window it leaves open beside the
// frame, then closes it.
void LookAtWhatItLeavesOpen(const std::function<void()>& act, Seen& seen, int width, int height)
{
    std::set<QWidget*> before;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            before.insert(top);
    act();
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        CWnd* window = CWnd::FromWidget(top);
        if (!top->isVisible() || before.count(top) || !window)
            continue;
        seen["modeless " + CaptionOf(*window)] = WindowProblems(*window, width, height);
        CutsSeen["modeless " + CaptionOf(*window)] = WhatControlsShowCut(*window);
        window->DestroyWindow();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The buttons a view shows and lets a person click (its modes' and check
// boxes too), by id.
std::vector<int> ButtonsOf(CFormView& form)
{
    std::vector<int> ids;
    QWidget* root = form.GetWidget();
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        CWnd* wnd = CWnd::FromWidget(button);
        if (!wnd || !button->isVisibleTo(root) || !button->isEnabled())
            continue;
        const int id = wnd->GetDlgCtrlID();
        CWnd* found = id > 0 && id != 0xFFFF ? form.GetDlgItem(id) : nullptr;
        if (found && found->GetSafeHwnd() == wnd->GetSafeHwnd())
            ids.push_back(id);
    }
    return ids;
}

class SmallScreenButtons : public MainViewTest {
protected:
    // The windows each button of the view opens on a screen of the given
    // size, in the mode its button `mode` chooses (0: as it opens), with
    // what each shows wrong, by button and window; `buttons` gets the
    // buttons clicked. The buttons of `modes` are not clicked.
    std::map<int, Seen> ClickEach(UINT command, int mode, const std::vector<int>& modes, int width, int height,
        std::vector<int>& buttons)
    {
        AfxSetMonitorSize(width, height);
        std::map<int, Seen> seen;
        int clicking = 0;
        CLookingScript script([&](CDialog& dlg) {
            const std::string name = "modal " + std::to_string(dlg.GetTemplateID()) + " " + CaptionOf(dlg);
            seen[clicking][name] = WindowProblems(dlg, width, height);
            CutsSeen[name] = WhatControlsShowCut(dlg);
        });
        auto open = [&]() -> CFormView* {
            CloseFrame();
            m_doc.reset();
            auto* shown = dynamic_cast<CFormView*>(OpenWithCommand(command));
            QApplication::processEvents();
            if (shown && mode) {
                CTestScript::Click(*shown, mode);
                QApplication::processEvents();
            }
            return shown;
        };
        CFormView* form = open();
        if (!form)
            return {};
        CutsSeen["view " + CaptionOf(*form)] = WhatControlsShowCut(*form);
        // Each button the view shows, also those a mode shows once another
        // button chose it, is clicked once, in the order they are found.
        // (A button that a mode gives another caption is another button.)
        std::set<std::pair<int, std::string>> clicked;
        while (form) {
            int id = 0;
            for (int shown : ButtonsOf(*form))
                if (std::find(modes.begin(), modes.end(), shown) == modes.end() &&
                    clicked.insert({shown, CaptionOf(*form->GetDlgItem(shown))}).second) {
                    id = shown;
                    break;
                }
            if (!id)
                break;
            buttons.push_back(id);
            clicking = id;
            LookAtWhatItLeavesOpen([&] { CTestScript::Click(*form, id); }, seen[id], width, height);
            // A button that took the person elsewhere leaves the next one a
            // fresh view.
            if (m_frame->GetActiveView() != form)
                form = open();
        }
        CloseFrame();
        m_doc.reset();
        return seen;
    }

    // The commands of the frame's menus a person can choose (each pop-up
    // brought up to date first, as opening it does).
    std::vector<UINT> CommandsOf(CMenu& menu)
    {
        std::vector<UINT> commands;
        for (UINT pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
            if (CMenu* popup = menu.GetSubMenu(static_cast<int>(pos))) {
                m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup->GetSafeHmenu()), pos);
                for (UINT c : CommandsOf(*popup))
                    commands.push_back(c);
                continue;
            }
            const UINT id = menu.GetMenuItemID(static_cast<int>(pos));
            if (id != 0 && id != static_cast<UINT>(-1) && id != ID_APP_EXIT &&
                !(menu.GetMenuState(id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)))
                commands.push_back(id);
        }
        return commands;
    }

    // The windows each command of the menus opens from the view `command`
    // shows, on a screen of the given size, by command and window.
    std::map<int, Seen> ChooseEach(UINT command, int width, int height, std::size_t& chosen)
    {
        AfxSetMonitorSize(width, height);
        std::map<int, Seen> seen;
        int choosing = 0;
        CLookingScript script([&](CDialog& dlg) {
            const std::string name = "modal " + std::to_string(dlg.GetTemplateID()) + " " + CaptionOf(dlg);
            seen[choosing][name] = WindowProblems(dlg, width, height);
            CutsSeen[name] = WhatControlsShowCut(dlg);
        });
        auto open = [&] {
            CloseFrame();
            m_doc.reset();
            OpenWithCommand(command);
            QApplication::processEvents();
        };
        open();
        CMenu* menu = m_frame->GetMenu();
        std::vector<UINT> commands = menu ? CommandsOf(*menu) : std::vector<UINT>{};
        // The tool bar's too.
        for (int i = 0; i < m_frame->ToolBar.GetCount(); ++i)
            if (const UINT id = m_frame->ToolBar.GetItemID(i); id && m_frame->ToolBar.IsButtonEnabled(i) &&
                std::find(commands.begin(), commands.end(), id) == commands.end())
                commands.push_back(id);
        for (UINT id : commands) {
            choosing = static_cast<int>(id);
            LookAtWhatItLeavesOpen(
                [&] { m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); }, seen[choosing],
                width, height);
            // Each command from the view as it opened.
            open();
        }
        CloseFrame();
        m_doc.reset();
        chosen = commands.size();
        return seen;
    }
};

TEST_F(SmallScreenButtons, EveryWindowAMainViewsButtonOpensFitsASmallScreen)
{
    CQM1App::RegisterWindowResources();
    RegisterOpenerWindows();
    struct View {
        UINT command;
        const char* name;
        std::vector<int> modes;  // the buttons that choose what the view shows
    };
    const View views[] = {
        {ID_LEXICON_NOUNS, "lexicon", {IDC_TG_STEMS, IDC_TG_FEATURES, IDC_TG_FORMS, IDC_TG_SEMANTIC_DOMAINS}},
        {ID_GENERATE_TEXT, "generate text", {}}, {ID_ONTOLOGY_NOUNS, "ontology", {}},
        {ID_SELECT_TARGET_LANGUAGE, "select language", {}},
        {ID_PROPOSITION_ANALYSIS, "proposition analysis", {}}, {ID_EDIT_DUVU_ZUZODIV_TEXTS, "source data", {}},
        {ID_LEXICON_AND_GRAMMAR_DEVELOPMENT, "development", {}}, {ID_LEXICAL_LISTS, "lexical lists", {}},
        {ID_EDIT_BIBLE, "edit bible", {}}, {ID_TARGET_TEXT, "target text", {}}, {ID_VOCABULARY_QUIZ, "vocabulary quiz", {}}};
    int windows = 0;
    for (const View& view : views)
        for (int mode : view.modes.empty() ? std::vector<int>{0} : view.modes) {
            std::vector<int> usualButtons, smallButtons;
            const std::string where = std::string(view.name) + " in mode " + std::to_string(mode);
            CutsSeen.clear();
            const auto usual = ClickEach(view.command, mode, view.modes, 1024, 768, usualButtons);
            ExpectNothingCut(where, "1024 x 768");
            const auto small = ClickEach(view.command, mode, view.modes, 800, 600, smallButtons);
            ExpectNothingCut(where, "800 x 600");
            EXPECT_FALSE(smallButtons.empty()) << view.name << " " << mode;
            ExpectNothingMoreOnTheSmallScreen(
                usual, small, std::string(view.name) + " in mode " + std::to_string(mode) + ", button", windows);
        }
    EXPECT_GT(windows, 20);
}

// The same for every command of the menus and the tool bar (the main
// views' own, the adaptation's name, About, Help Videos, the audiences, the
// notes), chosen from the start view.
TEST_F(SmallScreenButtons, EveryWindowAMenuCommandOpensFitsASmallScreen)
{
    CQM1App::RegisterWindowResources();
    RegisterOpenerWindows();
    int windows = 0;
    std::size_t usualCommands = 0, smallCommands = 0;
    CutsSeen.clear();
    const auto usual = ChooseEach(0, 1024, 768, usualCommands);
    ExpectNothingCut("the menus", "1024 x 768");
    const auto small = ChooseEach(0, 800, 600, smallCommands);
    ExpectNothingCut("the menus", "800 x 600");
    EXPECT_GT(smallCommands, 10u);
    ExpectNothingMoreOnTheSmallScreen(usual, small, "command", windows);
    EXPECT_GE(windows, 6);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
