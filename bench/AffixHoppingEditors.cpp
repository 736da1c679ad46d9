// The two structure editors at their capacities, opened modeless as their
// openers open them and closed again:
//   affix hopping   a rule of ten structures of 100 constituents and a
//                   20 x 50 table
//   structures      "Specify a Structure" on 99 structures with comments
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"
#include "editors/AffixHopping/AffixHoppingResources.h"
#include "editors/AffixHopping/LexicalFormSelectionRuleDlg.h"
#include "editors/AffixHopping/SpelloutRuleStructureDlg.h"
#include "platform/ui.h"
#include "resources/Resources.h"

namespace {

// The opening and closing brace lines count as constituents, so 98 lines between them make 100.
// The last field cycles through 1 to 6: i = 5 gives 6, i = 6 gives 1 again.
std::string LongStructure()
{
    std::string s = "{~|c-~|\r\n";
    for (int i = 0; i < 98; ++i)
        s += "0----~|V-,P~|" + std::to_string(i % 6 + 1) + "\r\n";
    return s + "}~|~|\r\n";
}

// The counts 20 and 50 written first must match the loops below: 20 row entries, 50 width and
// heading pairs, then 20 x 50 = 1,000 cell texts. The result is pasted into a quoted SQL literal,
// so no text here may contain a single quote.
std::string Table()
{
    std::string s = ">|<20|50|";
    for (int r = 0; r < 20; ++r)
        s += "Row " + std::to_string(r) + "@P,^^|";
    s += "60|";
    for (int c = 0; c < 50; ++c)
        s += "100|Column " + std::to_string(c) + "@S,^^|";
    for (int k = 0; k < 1000; ++k)
        s += "m" + std::to_string(k) + "|";
    return s;
}

// Holds the data of both benchmarks: the affix hopping rule goes into the database file, while the
// 99 structures stay in memory as two strings handed to the dialog.
struct Project {
    CQM1Doc Document;
    CString Structures;
    CString Outputs;

    Project()
    {
        bench::CopyBuilt("English.mdb");
        // The rows are written straight through SQLite, and the handle is closed before any editor
        // is opened on the project.
        sqlite3* db = nullptr;
        if (sqlite3_open((bench::ProgramFolder() / "English.mdb").string().c_str(), &db) != SQLITE_OK)
            std::abort();
        std::string structures;
        // Each structure ends with the separator, the last one included.
        for (int k = 0; k < 10; ++k)
            structures += LongStructure() + "-*-";
        bench::Exec(db, "INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName, Comment) "
                        "VALUES (11, 2, 'Verb Forms', '')");
        bench::Exec(db, "INSERT INTO Rules_AffixHopping (SyntacticCategory, GroupName, RulesName, Status, RuleType, "
                        "FormName, Structures, [Table], TableComments) VALUES (2, 'Verb Forms', '  Big', -1, 1, '', '" +
                            structures + "', '" + Table() + "', '')");
        sqlite3_close(db);
        RegisterResources();
        RegisterAffixHoppingResources();
        Document.CurrentLanguage = u"English";
        // Outputs gets one empty entry for each structure, so both lists have 99 entries and stay
        // in step.
        for (int k = 0; k < 99; ++k) {
            Structures += CString::FromUtf8(LongStructure()) + u"@!@  a comment@!@-*-";
            Outputs += u"-*-";
        }
    }
};

// Built on the first call, which both benchmarks make before their timed loops, so the setup is
// not measured. The project is never deleted, so its document is not destroyed at exit.
Project& TheProject()
{
    static Project* project = new Project;
    return *project;
}

void BM_OpenAffixHoppingRule(benchmark::State& state)
{
    Project& p = TheProject();
    for (auto _ : state) {
        CLexicalFormSelectionRuleDlg editor(nullptr, false);
        editor.Document = &p.Document;
        editor.SyntacticCategory = 2;
        editor.GroupNumber = 1;
        editor.RuleNumber = 1;
        if (!editor.Create())
            std::abort();
        // Painting is forced here so that its cost falls within the iteration, before the window
        // is destroyed.
        editor.UpdateWindow();
        editor.DestroyWindow();
    }
}
BENCHMARK(BM_OpenAffixHoppingRule)->Unit(benchmark::kMillisecond);

void BM_OpenSpecifyAStructure(benchmark::State& state)
{
    Project& p = TheProject();
    for (auto _ : state) {
        CSpelloutRuleStructureDlg dialog(nullptr, false);
        dialog.Document = &p.Document;
        dialog.SyntacticCategory = 2;
        dialog.InputStructures = p.Structures;
        dialog.OutputStructures = p.Outputs;
        if (!dialog.Create())
            std::abort();
        dialog.UpdateWindow();
        dialog.DestroyWindow();
    }
}
BENCHMARK(BM_OpenSpecifyAStructure)->Unit(benchmark::kMillisecond);

}  // namespace
