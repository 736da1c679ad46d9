// Table names from data, up to a million characters: normalising one and
// having the engine refuse it both stay linear in the name's length.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/QM1Doc.h"
#include "platform/dao.h"

namespace {

// Every character kind that normalising changes or removes.
CString NameOf(long length)
{
    std::u16string name;
    name.reserve(static_cast<std::size_t>(length));
    // Cycles through the four characters by index, so a name of 1,000 has 250 of each and the mix
    // is the same at every length.
    for (long i = 0; i < length; ++i)
        name += u"a'- "[i % 4];
    return CString(std::move(name));
}

void BM_NormaliseTableName(benchmark::State& state)
{
    const CString name = NameOf(state.range(0));
    for (auto _ : state) {
        CString normalised = CQM1Doc::NormaliseTableName(name);
        benchmark::DoNotOptimize(normalised);
    }
    // Gives the name's length as N, against which the Complexity call below fits the times of the
    // 1,000 to 1,000,000 runs.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NormaliseTableName)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);

void BM_OpenTableWithAnOverlongName(benchmark::State& state)
{
    // mkdtemp overwrites the X's in place, so the path has to be a writable string and holds the
    // real folder name afterwards.
    std::string folder = (std::filesystem::temp_directory_path() / "zarn-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        std::abort();
    {
        // The inner block ends the life of the database and table objects before the connections
        // are released and the folder is deleted.
        CDaoDatabase db;
        db.Create(CString::FromUtf8(folder + "/Names.mdb"));
        CDaoTableDef def(&db);
        def.Create(u"T");
        // A table definition needs at least one field before it can be appended.
        def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
        def.Append();
        const CString name = NameOf(state.range(0));
        for (auto _ : state) {
            CDaoTableDef table(&db);
            try {
                table.Open(name);
            } catch (const CDaoException& e) {
                // The refusal is the work being timed, so it is caught inside the loop; uncaught,
                // it would end the run on the first pass.
                benchmark::DoNotOptimize(e.m_pErrorInfo);
            }
        }
    }
    CDaoDatabase::ReleaseAllConnections();
    std::filesystem::remove_all(folder);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenTableWithAnOverlongName)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);

}  // namespace
