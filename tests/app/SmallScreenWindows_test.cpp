// Every window of the opener table, opened as its callers open it with the
// demo project loaded, on a small screen (800 x 600) and on the usual one
// (1024 x 768): its layout (its template and what it does as it opens)
// leaves every control it shows within it and none over another, and no
// group's frame through a control; and every caption, value, column and row
// it shows reads whole. The windows it opens on the way (a picker before the
// editor) are looked at too.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QApplication>

#include "app/OpenerRegistrations.h"
#include "openers/WindowOpeners.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/LookingScript.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ShownWhole.h"

namespace {
namespace ZARN_UNITY_ID {

class SmallScreenWindows : public MainViewTest {
protected:
    // What each window opened for `key` shows wrong on a screen of the
    // given size, by the window's caption.
    std::map<std::string, std::vector<std::string>> Look(OpenerWindow key, const OpenerInputs& in, int width,
        int height)
    {
        AfxSetMonitorSize(width, height);
        std::map<std::string, std::vector<std::string>> seen;
        Cuts.clear();
        CLookingScript script([&](CDialog& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            const std::string name = std::to_string(dlg.GetTemplateID()) + " \"" + caption.ToUtf8() + "\"";
            seen[name] = WindowProblems(dlg, width, height);
            Cuts[name] = WhatControlsShowCut(dlg);
        });
        std::unique_ptr<COpenedWindow> window = CWindowOpeners::Make(key);
        if (!window)
            return {{"", {"not registered"}}};
        window->In = in;
        window->Key = key;
        if (window->DoModal(m_frame) < 0 && seen.empty()) {
            // A modeless window.
            if (CWindowOpeners::Open(*window, m_frame) && window->HasWindow()) {
                window->Window()->ShowWindow(SW_SHOW);
                QApplication::processEvents();
                CString caption;
                window->Window()->GetWindowText(caption);
                seen["modeless \"" + caption.ToUtf8() + "\""] = WindowProblems(*window->Window(), width, height);
                Cuts["modeless \"" + caption.ToUtf8() + "\""] = WhatControlsShowCut(*window->Window());
                window->DestroyWindow();
            } else if (seen.empty()) {
                seen[""] = {"opened neither way"};
            }
        }
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        Boxes = script.Boxes;
        return seen;
    }
    std::vector<std::string> Boxes;
    // What the controls of each window looked at show cut, by window.
    std::map<std::string, std::vector<std::string>> Cuts;
};

// What callers hand each window: one set of inputs for most, one for each
// mode or kind that lays the window out its own way.
std::vector<std::pair<std::string, OpenerInputs>> InputsOf(OpenerWindow key, CQM1Doc* doc)
{
    OpenerInputs in;
    in.doc = doc;
    in.category = 1;
    in.mode = 1;
    in.kind = 1;
    in.sourceTextType = 0;  // Ruth 1:1, the demo's verse
    in.book = 8;
    in.chapter = 1;
    in.verse = 1;
    in.conceptIndex = 0;
    in.entry = 0;
    // A rule editor is opened for a new rule of its type.
    for (int type = 1; type < 20 && !in.ruleType; ++type)
        if (CWindowOpeners::RuleEditorWindow(type) == key)
            in.ruleType = type;
    std::vector<std::pair<std::string, OpenerInputs>> variants;
    const auto each = [&](int OpenerInputs::*field, std::initializer_list<int> values, const char* label) {
        for (int v : values) {
            OpenerInputs one = in;
            one.*field = v;
            variants.emplace_back(std::string(label) + " " + std::to_string(v), one);
        }
    };
    switch (key) {
    case OpenerWindow::RestructuringRule:
        for (int type : {3, 7, 10, 12, 13, 15})
            for (int kind = 0; kind < 12; ++kind)
                for (int category : {1, 2, 6}) {
                    OpenerInputs one = in;
                    one.ruleType = type;
                    one.kind = kind;
                    one.category = category;
                    if (type == 3 || kind == 0)
                        variants.emplace_back("type " + std::to_string(type) + " kind " + std::to_string(kind) +
                                                  " category " + std::to_string(category),
                            one);
                }
        return variants;
    case OpenerWindow::AnalysisNotes:
        each(&OpenerInputs::kind, {1, 2, 3, 4}, "kind");
        return variants;
    case OpenerWindow::ArgumentStructure:
        in.text = u"go-A";
        each(&OpenerInputs::mode, {2, 3}, "mode");
        return variants;
    case OpenerWindow::SelectSyntacticCategory:
        each(&OpenerInputs::mode, {1, 2, 3, 4, 5, 6, 7, 8}, "mode");
        in.mode = 6;
        in.kind = 1;
        variants.emplace_back("the launch dialog", in);
        return variants;
    case OpenerWindow::ThetaGridSimpleOutput:
        // The transfer rule editor hands it the roles of a rule's arguments
        // (there are always some) and then asks about the clause.
        in.text = u"A,P,";
        each(&OpenerInputs::mode, {1, 2}, "mode");
        return variants;
    case OpenerWindow::SpelloutRule:
    case OpenerWindow::GrammarWizard:
    case OpenerWindow::PhoneticFeatures:
    case OpenerWindow::NewRootFeatures:
    case OpenerWindow::Sorting:
    case OpenerWindow::SpelloutStructure:
        each(&OpenerInputs::mode, {1, 2}, "mode");
        return variants;
    case OpenerWindow::TextEditor:
        each(&OpenerInputs::mode, {1, 2, 3}, "mode");
        return variants;
    case OpenerWindow::NewWordGloss:
        each(&OpenerInputs::mode, {0, 1, 2, 3, 4, 5, 6}, "mode");
        return variants;
    case OpenerWindow::TargetAlphabet:
        each(&OpenerInputs::projectSide, {0, 1}, "side");
        return variants;
    case OpenerWindow::NewWord:
        each(&OpenerInputs::mode, {1, 10, 20, 40, 72}, "mode");
        return variants;
    default:
        break;
    }
    variants.emplace_back("", in);
    return variants;
}

TEST_F(SmallScreenWindows, EveryWindowOfTheOpenerTableFitsASmallScreen)
{
    RegisterOpenerWindows();
    OpenWithCommand(0);
    ASSERT_NE(m_frame, nullptr);
    for (int k = 0; k < static_cast<int>(OpenerWindow::Count); ++k) {
        const auto key = static_cast<OpenerWindow>(k);
        const std::string name = CWindowOpeners::WindowName(key).ToUtf8();
        SCOPED_TRACE(name);
        for (const auto& [variant, in] : InputsOf(key, m_doc.get())) {
            const std::string what = name + (variant.empty() ? "" : ", " + variant);
            const auto usual = Look(key, in, 1024, 768);
            const auto usualCuts = Cuts;
            const auto small = Look(key, in, 800, 600);
            // What a control shows reads whole on either screen.
            for (const auto& [size, cuts] : {std::pair{"1024 x 768", usualCuts}, std::pair{"800 x 600", Cuts}})
                for (const auto& [window, problems] : cuts)
                    for (const std::string& p : problems)
                        ADD_FAILURE() << what << ", " << window << " at " << size << ": " << p;
            // Each window opens (a box about the demo's data, a text it
            // lacks, may come on the way).
            // (The occurrence scan is a pass over the texts, with no window
            // of its own but its progress; the demo has no Hebrew texts.)
            EXPECT_TRUE(!small.empty() || key == OpenerWindow::ConceptOccurrences) << what;
            for (const std::string& box : Boxes)
                EXPECT_TRUE(box != CWindowOpeners::FailedMessage(key).ToUtf8() &&
                            box != CWindowOpeners::MissingMessage(key).ToUtf8())
                    << what << ": " << box;
            // What a window shows wrong on the usual screen fails as well.
            for (const auto& [window, problems] : usual)
                for (const std::string& p : problems)
                    ADD_FAILURE() << what << ", " << window << " at 1024 x 768: " << p;
            for (const auto& [window, problems] : small) {
                const auto it = usual.find(window);
                const std::set<std::string> before = it == usual.end()
                    ? std::set<std::string>{}
                    : std::set<std::string>(it->second.begin(), it->second.end());
                for (const std::string& p : problems)
                    if (!before.count(p))
                        ADD_FAILURE() << what << ", " << window << ": " << p;
            }
        }
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
