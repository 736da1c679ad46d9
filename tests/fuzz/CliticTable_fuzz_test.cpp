// A Table clitic rule's stored text, from mutated samples: reading ends on
// any text, and what it read writes back as a text that reads the same and
// writes the same again.
#include "editors/Clitic/CliticTable.h"

#include "tests/fuzz/Fuzz.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int Inputs = 20000;

TEST(CliticTableFuzz, WhatIsReadWritesBackTheSame)
{
    fuzz::Mutator mutator(
        {
            u">|<2|2|Singular@S,,^^|Plural@P,,^^|60|100|Near@,a,^^|100|Far@,b,^^|ni|na|nu|no (far)|<|>after "
            u"vowels|^^^^",
            u"N,,^^>|<1|1|A@x|40|90|B@y|  ka |<|>|1,2^",
            u">|<0|0|0|<|>",
        },
        {u">|<", u"<|>", u"|", u"^", u"@", u" (", u"9999999999", u"-1", u"21", u"51"});
    fuzz::Watchdog watchdog;
    const auto any = [](const CString&) { return true; };
    for (int i = 0; i < Inputs; ++i) {
        const CString input = mutator.Next();
        watchdog.Run("CliticTable::Read", input, [&] {
            CliticTable table;
            table.Read(input);
            ASSERT_LE(table.RowCount(), CliticTableRowLimit) << fuzz::Hex(input);
            ASSERT_LE(table.ColumnCount(), CliticTableColumnLimit) << fuzz::Hex(input);
            ASSERT_EQ(table.Cells.size(), static_cast<std::size_t>(table.RowCount() * table.ColumnCount()));
            const CString written = table.Write(any);
            CliticTable again;
            again.Read(written);
            ASSERT_EQ(again.Write(any), written) << fuzz::Hex(input);
        });
        if (HasFatalFailure())
            return;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
