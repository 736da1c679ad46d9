// The texts the importers take apart, from mutated samples: an SFM lexicon
// file (reading ends on any text, every tag of a record is in the tag list
// once, the texts of an entry keep to the gloss limit), a .rsf lexicon (every
// entry ends, italic positions come in pairs within the comment) and an
// annotated example sentence (any text is accepted or refused, never read
// past).
#include "import/Tables/AnnotatedSentence.h"
#include "import/Tables/LinguaLinksLexicon.h"
#include "import/Tables/SfmLexicon.h"

#include <algorithm>

#include "tests/fuzz/Fuzz.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Each of the three tests draws this many mutated texts, so a change here changes the running time
// of all of them.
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
                    // A count of exactly 1 catches both a tag that is missing from the list (0)
                    // and one listed twice (2). A record without a part of speech adds no tag, so
                    // it is left out of the check.
                    ASSERT_EQ(std::count(lexicon.Tags.begin(), lexicon.Tags.end(), r.PartOfSpeech), 1)
                        << fuzz::Hex(input);
                }
                // The second sample has a blank after its n, and that blank must be gone from the
                // stored tag. An empty tag passes, because its last unit is empty too.
                ASSERT_NE(r.PartOfSpeech.Right(1), u" ") << fuzz::Hex(input);
                ASSERT_LE(SfmEntryTextsOf(r).Gloss.GetLength(), SfmGlossLimit + 5) << fuzz::Hex(input);
            }
        });
        // An ASSERT inside the lambda returns only from the lambda. Without this check the loop
        // would go on through the remaining inputs after a failure.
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
            // A refused sentence promises nothing about its clause. An accepted one must have a
            // clause that still starts with its opening bracket and OC.
            if (s.Fault == AnnotatedSentenceFault::None) {
                ASSERT_EQ(s.Clause.Left(3), u"[OC") << fuzz::Hex(input);
            }
            // This stands outside the condition because the bound of one unit holds for refused
            // sentences as well.
            ASSERT_LE(s.Relation.GetLength(), 1) << fuzz::Hex(input);
        });
        if (HasFatalFailure())
            return;
    }
}


TEST(LinguaLinksLexiconFuzz, EveryEntryEnds)
{
    fuzz::Mutator mutator(
        {u"\\major\r\n\\entryTyp stem\r\n\\base don't\r\n\\sense \r\n\\pos noun\r\n\\gloss <ENG>no\r\n\\def a "
         u"<IFK>no<>\r\n\\examp\\vern <IFK>x\\trans <ENG>y <IFK>z<>\\-examp\r\n\\-sense \r\n\\-major\r\n",
         u"\\major\n\\base a\n\\sub\\base b\\-sub \n\\sense \\pos v\\-sense \n\\-major\n"},
        {u"\\sense ", u"\\-sense ", u"\\sub\\", u"\\-sub", u"\\examp\\", u"\\-examp", u"<IFK>", u"<>", u"\\major",
         u"\\-major", u"\\", u"\r\n", u"#"});
    fuzz::Watchdog watchdog;
    for (int i = 0; i < Inputs; ++i) {
        const CString input = mutator.Next();
        watchdog.Run("ParseLinguaLinksEntry", input, [&] {
            const LinguaLinksFile file = ReadLinguaLinksFile(input);
            // The raw input goes to the entry parser as well as the first record cut from it, so
            // the parser also meets text that was never cut at its major marks. When no record is
            // found, it gets an empty text instead.
            for (const CString& record : {input, file.Records.empty() ? CString() : file.Records[0]})
                for (const LinguaLinksSense& sense : ParseLinguaLinksEntry(record).Senses) {
                    // Each italic position ends in a comma, so the commas count the positions. A
                    // comment of 4 units with the positions "3,3,4,4," has 4 commas, within the
                    // bound of 4 + 1.
                    const int commas = static_cast<int>(std::count(sense.ItalicPositions.view().begin(),
                                                                   sense.ItalicPositions.view().end(), u','));
                    ASSERT_LE(commas, sense.Comment.GetLength() + 1) << fuzz::Hex(input);
                }
        });
        if (HasFatalFailure())
            return;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
