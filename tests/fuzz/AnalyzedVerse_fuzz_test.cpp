// The stored analysis of a verse, in both its forms, from mutated samples:
// whatever parses writes back as a text that parses to the same and writes
// the same again.
#include "document/AnalyzedVerse.h"

#include "tests/fuzz/Fuzz.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int Inputs = 20000;

TEST(AnalyzedVerseFuzz, AnalysisFormWritesBackWhatItRead)
{
    fuzz::Mutator mutator(
        {
            u"~\\wd In~\\tg P-........~\\lu in~\\wd the~\\tg N-1A1.......~\\lu beginning~\\eg start"
            u"~|1Abeginning|||||||||||||||||||||||||||||||||||",
            u"~\\wd God~\\wu Gods~\\tg N-1B2SN.~\\lu God~\\wd .~\\tg .-~\\lu .~|||",
            u"~\\wd ~\\tg n-..~\\lu [~\\wd ~\\tg ~\\lu ]~\\wd x~\\tg R-|~\\lu |~",
            u"~\\wd a~\\tg V-1A~\\lu be/Bexist~\\eg ~\\xx odd~|A|B|C",
        },
        {u"~\\wd ", u"~\\wu ", u"~\\tg ", u"~\\lu ", u"~\\eg ", u"~|", u"|", u"~", u"\\", u"~\\wd"});
    fuzz::Watchdog watchdog;
    for (int i = 0; i < Inputs; ++i) {
        const CString input = mutator.Next();
        watchdog.Run("CAnalyzedVerse::Parse", input, [&] {
            CAnalyzedVerse verse;
            if (!verse.Parse(input)) {
                ASSERT_NE(CAnalyzedVerse::GetForm(input), CAnalyzedVerse::AnalysisForm) << fuzz::Hex(input);
                return;
            }
            const CString written = verse.Format();
            CAnalyzedVerse again;
            ASSERT_TRUE(again.Parse(written)) << fuzz::Hex(input);
            ASSERT_EQ(again.Records, verse.Records) << fuzz::Hex(input);
            for (int slot = 0; slot < CAnalyzedVerse::ThingSlots; ++slot)
                ASSERT_EQ(again.Things[slot], verse.Things[slot]) << fuzz::Hex(input);
            ASSERT_EQ(again.Format(), written) << fuzz::Hex(input);
        });
        if (HasFatalFailure())
            return;
    }
}

// A text cut to a length fits it, and an analysis cut keeps a prefix of its
// whole records. (A cut too short for the thing list keeps records alone,
// and its last record then reads without a "~" it may end in, as any such
// text reads.)
TEST(AnalyzedVerseFuzz, CuttingKeepsWholeRecords)
{
    fuzz::Mutator mutator(
        {
            u"~\\wd In~\\tg P-........~\\lu in~\\wd the~\\tg N-1A1.......~\\lu beginning~\\eg start"
            u"~|1Abeginning|||||||||||||||||||||||||||||||||||",
            u"~\\wd God~\\tg N-1B2SN.~\\lu God~\\wd .~\\tg .-~\\lu .~|||",
            u"~~In|P-........\r\nthe|N-1A1\r\n.|.-\r\n~",
        },
        {u"~\\wd ", u"~\\tg ", u"~\\lu ", u"~|", u"|", u"~", u"\r\n", u"~~"});
    fuzz::Watchdog watchdog;
    std::mt19937 random(11);
    for (int i = 0; i < Inputs; ++i) {
        const CString input = mutator.Next();
        const int length = static_cast<int>(random() % (input.GetLength() + 2));
        watchdog.Run("CAnalyzedVerse::CutToLength", input, [&] {
            const CString cut = CAnalyzedVerse::CutToLength(input, length);
            ASSERT_LE(cut.GetLength(), std::max(length, 0)) << fuzz::Hex(input);
            CAnalyzedVerse whole, part;
            if (input.GetLength() <= length) {
                ASSERT_EQ(cut, input);
            } else if (input.Find(u"~|") >= 0 && whole.Parse(input) && part.Parse(cut)) {
                ASSERT_LE(part.Records.size(), whole.Records.size()) << fuzz::Hex(input);
                const std::size_t exact = part.Records.size() - (cut.Find(u"~|") < 0 && !part.Records.empty());
                for (std::size_t r = 0; r < exact; ++r)
                    ASSERT_EQ(part.Records[r], whole.Records[r]) << fuzz::Hex(input);
            }
        });
        if (HasFatalFailure())
            return;
    }
}

TEST(AnalyzedVerseFuzz, TokenListWritesBackWhatItRead)
{
    fuzz::Mutator mutator(
        {
            u"~~In|P-........\r\nthe|N-1A1\r\n.|.-\r\n~",
            u"~~[|n-..\r\n||R-|\r\n]|\r\n~",
            u"~~a|b|c\r\n~|x\r\n\r\n~",
        },
        {u"~~", u"|", u"\r\n", u"\r", u"\n", u"~"});
    fuzz::Watchdog watchdog;
    for (int i = 0; i < Inputs; ++i) {
        const CString input = mutator.Next();
        watchdog.Run("CAnalyzedVerse::ParseTokenList", input, [&] {
            const std::vector<CAnalyzedVerse::Token> tokens = CAnalyzedVerse::ParseTokenList(input);
            const CString written = CAnalyzedVerse::FormatTokenList(tokens);
            ASSERT_EQ(CAnalyzedVerse::ParseTokenList(written), tokens) << fuzz::Hex(input);
            ASSERT_EQ(CAnalyzedVerse::FormatTokenList(CAnalyzedVerse::ParseTokenList(written)), written)
                << fuzz::Hex(input);
        });
        if (HasFatalFailure())
            return;
    }
}

// The writer's own texts, from records of every shape the format allows,
// read back unchanged.
TEST(AnalyzedVerseFuzz, WrittenTextsReadBackUnchanged)
{
    std::mt19937 random(7);
    const std::u16string letters = u"aZ0 .-/|[]\\\u00e9\u05d0";
    auto field = [&](bool mayHoldTilde) {
        std::u16string s;
        for (std::size_t n = random() % 6; n > 0; --n)
            s += letters[random() % letters.size()];
        if (mayHoldTilde && random() % 4 == 0)
            s.insert(random() % (s.size() + 1), u"~");
        return CString(std::move(s));
    };
    fuzz::Watchdog watchdog;
    for (int i = 0; i < Inputs / 10; ++i) {
        CAnalyzedVerse verse;
        for (std::size_t n = 1 + random() % 8; n > 0; --n) {
            CAnalyzedVerse::Record r;
            r.Word = field(false);
            r.HasWordUnit = random() % 3 == 0;
            if (r.HasWordUnit)
                r.WordUnit = field(false);
            r.Tag = field(false);
            // A lexical unit may hold a "~" (it runs to the gloss), though
            // not as the "~|" that starts the thing list.
            r.LexicalUnit = field(true);
            r.LexicalUnit.Replace(u"~|", u"~x");
            r.HasGloss = random() % 3 == 0;
            if (r.HasGloss)
                r.Gloss = field(false);
            verse.Records.push_back(r);
        }
        for (CString& thing : verse.Things)
            thing = random() % 4 == 0 ? field(false).SpanExcluding(u"|") : CString();
        const CString text = verse.Format();
        watchdog.Run("CAnalyzedVerse::Format", text, [&] {
            CAnalyzedVerse read;
            ASSERT_TRUE(read.Parse(text)) << fuzz::Hex(text);
            ASSERT_EQ(read.Format(), text) << fuzz::Hex(text);
        });
        if (HasFatalFailure())
            return;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
