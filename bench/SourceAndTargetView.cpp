// The source-and-target lexicon view on an ontology of 10,000 concepts:
// 5,000 objects, 4,000 events and 1,000 object attributes (the demo's and
// more), the objects spread over the noun groups with every tenth hanging
// under another concept, and 5,000 target nouns.
//   show      the Ontology menu's Objects command: the view made, both grids
//             laid out with their rows in view written, the tree built
//   reparent  one concept dragged in the tree onto a group and dropped (the
//             ontology row written, the tree built again)
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "app/MainFrm.h"
#include "bench/support/ProgramStart.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "resources/FrameIds.h"
#include "views/Lexicon/LexiconResources.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

namespace {

constexpr int kNouns = 5000, kVerbs = 4000, kAdjectives = 1000;

// The drop asks before it writes the shared ontology: the person agrees.
class AgreeingSink : public CMessageSink {
public:
    int MessageBox(const CString&, const CString&, UINT type) override
    {
        return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
    }
    BOOL ShowsProgressWindows() override { return FALSE; }
};

void AddRows(sqlite3* db, const std::string& table, int first, int last, const std::string& parent)
{
    bench::Exec(db, "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(first) + " UNION ALL SELECT i + 1 FROM n WHERE i < " +
                        std::to_string(last) + ") INSERT INTO " + table +
                        " (Roots, \"LN Gloss\", \"LN Sense\", Level, ParentID) SELECT printf('zz%05d', i), "
                        "'a concept of the benchmark ' || i, 1, i % 5, " +
                        parent + " FROM n;");
}

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;
    AgreeingSink Person;

    Program()
    {
        bench::CopyDemoDatabases();
        {
            bench::RunDatabase db("Ontology.mdb");
            bench::Exec(db, "BEGIN");
            // Groups 2-8 of the demo; every tenth concept under the concept before it.
            AddRows(db, "Nouns", 21, kNouns,
                "CASE WHEN i % 10 = 0 THEN printf('Azz%05d', i - 1) ELSE CAST(2 + i % 7 AS TEXT) END");
            AddRows(db, "Verbs", 100, kVerbs + 79, "''");
            AddRows(db, "Adjectives", 100, kAdjectives + 79, "''");
            bench::Exec(db, "COMMIT");
        }
        bench::AddTargetNouns(kNouns);
        Frame = bench::StartWithEnglish(Document, {RegisterLexiconResources, RegisterSourceAndTargetWindows});
        if (Document->GetSourceConceptCount(1) < kNouns - 50 || Document->TargetLexicon.Get(1)->Count != kNouns)
            std::abort();
    }
    CSourceAndTargetView* Show(UINT command)
    {
        Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
        auto* view = dynamic_cast<CSourceAndTargetView*>(Frame->GetActiveView());
        if (!view)
            std::abort();
        return view;
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

void BM_ShowObjectsView(benchmark::State& state)
{
    Program& p = TheProgram();
    for (auto _ : state) {
        CSourceAndTargetView* view = p.Show(ID_ONTOLOGY_NOUNS);
        benchmark::DoNotOptimize(view->GetConceptTree().GetCount());
        state.PauseTiming();
        // The next showing makes the view afresh, as a switch between views does.
        p.Show(ID_ONTOLOGY_VERBS);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowObjectsView)->Unit(benchmark::kMillisecond);

void BM_DragReparent(benchmark::State& state)
{
    Program& p = TheProgram();
    CMessageSinkInstaller agree(p.Person);
    CSourceAndTargetView* view = p.Show(ID_ONTOLOGY_NOUNS);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ST_HIERARCHY, BN_CLICKED), 0);
    CTreeCtrl& tree = view->GetConceptTree();
    auto find = [&tree](const CString& start) -> HTREEITEM {
        for (HTREEITEM group = tree.GetChildItem(tree.GetRootItem()); group; group = tree.GetNextSiblingItem(group))
            for (HTREEITEM item = tree.GetChildItem(group); item; item = tree.GetNextSiblingItem(item))
                if (tree.GetItemText(item).Left(start.GetLength()) == start)
                    return item;
        return nullptr;
    };
    int round = 0;
    for (auto _ : state) {
        // Back and forth between two groups, so that every drop moves it.
        const CString group = round++ % 2 ? u"Places" : u"Happenings";
        state.PauseTiming();
        HTREEITEM dragged = find(u"zz00021-A");
        HTREEITEM target = nullptr;
        for (HTREEITEM g = tree.GetChildItem(tree.GetRootItem()); g; g = tree.GetNextSiblingItem(g))
            if (tree.GetItemText(g) == group)
                target = g;
        if (!dragged || !target)
            std::abort();
        tree.EnsureVisible(target);
        CRect r;
        tree.GetItemRect(target, &r, TRUE);
        CPoint over(r.left + 5, (r.top + r.bottom) / 2);
        tree.MapWindowPoints(view, &over, 1);
        NMTREEVIEW begin{};
        begin.hdr.hwndFrom = tree.GetSafeHwnd();
        begin.hdr.idFrom = IDC_ST_CONCEPT_TREE;
        begin.hdr.code = TVN_BEGINDRAG;
        begin.itemNew.hItem = dragged;
        begin.itemNew.lParam = static_cast<LPARAM>(tree.GetItemData(dragged));
        view->SendMessage(WM_NOTIFY, IDC_ST_CONCEPT_TREE, reinterpret_cast<LPARAM>(&begin));
        view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(over.x, over.y));
        state.ResumeTiming();
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(over.x, over.y));
    }
}
BENCHMARK(BM_DragReparent)->Unit(benchmark::kMillisecond);

}  // namespace
