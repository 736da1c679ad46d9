// The texts the importers take apart, from mutated samples: an SFM lexicon
// file (reading ends on any text, every tag of a record is in the tag list
// once, the texts of an entry keep to the gloss limit) and an annotated
// example sentence (any text is accepted or refused, never read past).
#include "import/Tables/AnnotatedSentence.h"
#include "import/Tables/SfmLexicon.h"

#include <algorithm>

#include "tests/fuzz/Fuzz.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int Inputs = 20000;

TEST(SfmLexiconFuzz, RecordsAndTagsStayConsistent)
{
    fuzz::Mutator mutator(
        {
            u"\\lx kamu\r\n\\ps n\r\n\\gl water,\r\nriver\r\n\\ex Kamu na.\r\n\\tr Water here.\r\n\\dt 01/Jan/2020\r\n",
            u"\\lx bota\n\\ps n \n\\gl house\n\n\\dt\n\\lx lari\n\\ps v\n",
        },
        {u"\\lx ", u"\\ps ", u"\\gl ", u"\\ex ", u"\\tr ", u"\\dt ", u"\\dt", u"\r\n", u"\n", u"\r", u" ", u"\\"});
    fuzz::Watchdog watchdog;
    for (int i = 0; i < Inputs; ++i) {
        const CString input = mutator.Next();
        watchdog.Run("ReadSfmLexicon", input, [&] {
            const SfmLexicon lexicon = ReadSfmLexicon(input);
            for (const SfmRecord& r : lexicon.Records) {
                if (!r.PartOfSpeech.IsEmpty()) {
                    ASSERT_EQ(std::count(lexicon.Tags.begin(), lexicon.Tags.end(), r.PartOfSpeech), 1)
                        << fuzz::Hex(input);
                }
                ASSERT_NE(r.PartOfSpeech.Right(1), u" ") << fuzz::Hex(input);
                ASSERT_LE(SfmEntryTextsOf(r).Gloss.GetLength(), SfmGlossLimit + 5) << fuzz::Hex(input);
            }
        });
        if (HasFatalFailure())
            return;
    }
}


TEST(AnnotatedSentenceFuzz, AnyTextIsAcceptedOrRefused)
{
    fuzz::Mutator mutator({u"Ia mau [OC pergi(kah)nya [SdiXnya] ].: Infinitive",
                           u"[O ka X PRO mu] suka [OC (that) go]. Two.: fully inflected"},
                          {u"[", u"]", u"[OC", u"(", u")", u":", u".", u"X", u"PRO", u" "});
    fuzz::Watchdog watchdog;
    for (int i = 0; i < Inputs; ++i) {
        const CString input = mutator.Next();
        watchdog.Run("SplitAnnotatedSentence", input, [&] {
            const AnnotatedSentence s = SplitAnnotatedSentence(input);
            if (s.Fault == AnnotatedSentenceFault::None) {
                ASSERT_EQ(s.Clause.Left(3), u"[OC") << fuzz::Hex(input);
            }
            ASSERT_LE(s.Relation.GetLength(), 1) << fuzz::Hex(input);
        });
        if (HasFatalFailure())
            return;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
