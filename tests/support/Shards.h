#pragma once
// A test of many failure points may have its points run in shards, each
// shard its own ctest test (ZARN_SHARDED_SUITES in CMakeLists.txt), so that
// no one test carries them all on a small machine. ZARN_TEST_SHARD="k/n"
// (set by the test's registration) runs the points whose number is k
// modulo n; without it, every point runs.
#include <cstdlib>
#include <string>

namespace test_shards {

struct Shard {
    long index = 0;
    long count = 1;
    bool Has(long point) const { return point % count == index % count; }
};

inline Shard ThisShard()
{
    Shard shard;
    const char* given = std::getenv("ZARN_TEST_SHARD");
    if (!given)
        return shard;
    const std::string text = given;
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos)
        return shard;
    const long index = std::atol(text.substr(0, slash).c_str());
    const long count = std::atol(text.substr(slash + 1).c_str());
    if (count > 0 && index > 0 && index <= count) {
        shard.index = index;
        shard.count = count;
    }
    return shard;
}

}  // namespace test_shards
