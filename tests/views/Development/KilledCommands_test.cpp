// Commands that change several things at once, killed at every change: each
// kill leaves what was stored before the command or what it stores, read
// from the databases opened afresh (the children stand beside their
// windows' other tests).
#include <functional>
#include <string>

#include "tests/views/KilledCommands.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(KilledCommands, AKillLeavesTheOldDataOrTheNewNeverAMix)
{
    if (killed_commands::InChild())
        return;
    const struct {
        const char* child;
        std::function<std::string(const std::string&)> read;
        long between;
        const char* after;  // a part of what the whole command leaves
    } commands[] = {
        {"SetupClearKilledChild.ClearAdaptationData", &killed_commands::References, 8, "0|0|0|0#\n"},
        {"SetupClearKilledChild.ClearRuleReferences", &killed_commands::References, 6, "Rules_Spellout: ''"},
        {"DifferencesKilledChild.ReplaceSavedText", &killed_commands::SavedVerse, 4, "'New two.\r\n'#'\r\n'"},
        {"DifferencesKilledChild.EraseSavedText", &killed_commands::SavedVerse, 4, "'\r\n'#'\r\n'"},
        {"AnalysisNotesKilledChild.RenameTopic", &killed_commands::Topics, 6, "Aspect/1|Word Order/3|"},
        {"AnalysisNotesKilledChild.DeleteTopic", &killed_commands::Topics, 6, "Word Order/3|"},
        {"DragTest.ComplexConceptToThetaGridKilledChild", &killed_commands::ThetaGridCopy, 6,
            "Copied from the Complex Concept Rules: Cause to die|1\nTheta 1|1\nCause to die|0"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.child);
        const killed_child::WholeChange whole =
            killed_child::ExpectOldOrNew(c.child, killed_commands::KillAt, killed_commands::Report, c.between, c.read);
        EXPECT_NE(whole.after.find(c.after), std::string::npos) << whole.after;
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
