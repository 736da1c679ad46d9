// The database layer's costs that the application multiplies: opening a
// database by name on every call, reading rows field by field, and updating
// rows one field at a time (as a schema upgrade or a lexicon sort does).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/dao.h"

namespace {

// Sets both the rows in the scratch table and the opens in one pass of BM_OpenByName, so one
// iteration stands for 10000 items in each benchmark here.
constexpr int kRows = 10000;

// A scratch database of kRows rows, made once per run.
const CString& Database()
{
    // Runs on the first call only; later callers get the same path, so a change one benchmark
    // makes to the rows is seen by those that run after it.
    static const CString path = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "zarn-dao-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so the path below must be built
        // after it.
        if (!mkdtemp(folder.data()))
            std::abort();
        CString file = CString::FromUtf8(folder + "/Bench.mdb");
        CDaoDatabase db;
        db.Create(file);
        CDaoTableDef def(&db);
        def.Create(u"Lexicon");
        def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
        def.CreateField(u"Stem", dbText, 100);
        def.CreateField(u"Gloss", dbMemo, 0);
        def.CreateField(u"Level", dbInteger, 2);
        def.CreateField(u"Checked", dbBoolean, 1);
        // The table joins the database only here, with the fields defined above; the recordset
        // below opens it by name.
        def.Append();
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Lexicon");
        for (int i = 0; i < kRows; ++i) {
            rs.AddNew();
            CString stem;
            stem.Format(u"stem%d", i);
            rs.SetFieldValue(u"Stem", stem);
            rs.SetFieldValue(u"Gloss", u"a gloss of a few words, as glosses go");
            // Cycles through 0 to 6: row 9 gets 2. ID is left unset, since it is an auto-increment
            // field.
            rs.SetFieldValue(u"Level", COleVariant(static_cast<short>(i % 7)));
            rs.SetFieldValue(u"Checked", COleVariant(static_cast<short>(i % 2), VT_BOOL));
            rs.Update();
        }
        std::atexit([] {
            CDaoDatabase::ReleaseAllConnections();
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::path(Database().ToUtf8()).parent_path(), ec);
        });
        return file;
    }();
    return path;
}

void BM_OpenByName(benchmark::State& state)
{
    // Fetched before the loop, so that filling the table is not timed.
    const CString& path = Database();
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            CDaoDatabase db;
            db.Open(path, TRUE, FALSE, u"");
            benchmark::DoNotOptimize(db.IsOpen());
            db.Close();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenByName)->Unit(benchmark::kMillisecond);

void BM_ReadRowsFieldByField(benchmark::State& state)
{
    CDaoDatabase db;
    db.Open(Database());
    for (auto _ : state) {
        // A new recordset each iteration, so the query is timed along with the reads, while the
        // database stays open throughout.
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, u"SELECT * FROM Lexicon ORDER BY ID");
        long total = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The lengths and values go into a total handed to DoNotOptimize, so the reads have a
            // used result.
            total += rs.GetFieldValue(u"Stem").bstrVal.GetLength();
            total += rs.GetFieldValue(u"Gloss").bstrVal.GetLength();
            total += rs.GetFieldValue(u"Level").iVal;
            total += rs.GetFieldValue(u"Checked").boolVal;
        }
        benchmark::DoNotOptimize(total);
    }
    // Three iterations, for example, count as 30000 rows.
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations() * kRows),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadRowsFieldByField)->Unit(benchmark::kMillisecond);

void BM_UpdateRowsOneAtATime(benchmark::State& state)
{
    CDaoDatabase db;
    db.Open(Database());
    // Each pass, repetitions too, writes values the rows do not hold yet.
    static int pass = 0;
    // The library may call this function several times; the static count goes on rising, where a
    // local one would start over and write the same values again.
    for (auto _ : state) {
        ++pass;
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, u"SELECT * FROM Lexicon ORDER BY ID");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Each row has its own Edit and Update pair, so the cost measured is that of 10000
            // separate updates.
            rs.Edit();
            // The remainder keeps the value within a short: pass 29999 writes 29999, pass 30000
            // writes 0.
            rs.SetFieldValue(u"Level", COleVariant(static_cast<short>(pass % 30000)));
            rs.Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations() * kRows),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UpdateRowsOneAtATime)->Unit(benchmark::kMillisecond);

}  // namespace
