// Stored texts read through a project: sorting sequences, constituent
// conditions and concept records ("~!@#"-ended fields), from mutated samples.
#include "document/QM1Doc.h"
#include "docshared/Utilities.h"

#include "platform/testing.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The sequence text of the alphabet in memory, one "primary/equivalents|"
// per unit.
CString SequenceOf(const CQM1Doc& doc)
{
    CString text;
    for (int i = 0; i < doc.SortingUnitCount; ++i)
        text += doc.SortingPrimaryCharacters.GetAt(i) + u"/" + doc.SortingEquivalentCharacters.GetAt(i) + u"|";
    return text;
}

// The members are destroyed in reverse order, so the document goes first, while the message script
// and the program folder are still there for it.
class ProjectTextsFuzz : public ::testing::Test {
protected:
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ProjectTextsFuzz, SortingSequencesReadAndWriteBackTheSameUnits)
{
    folder.CopyBuilt("English.mdb");
    doc.HasAlphabet = 1;
    fuzz::Mutator sequences(
        {
            u" /|a/A\u00e0|b/B|c/C|d/D|e/E\u00e9\u00e8|",
            u"a/A|b/|/x|0/|1/|",
            u"xa/yaza|xb/|xc/ycyd|",  // two code units a letter
            u"\u05d0/|\u05d1/\u05d1\u05bc|",
        },
        {u"/", u"|", u" "});
    fuzz::Mutator words({u"abc", u"Cab", u"-a b-", u"\u00e0\u00e9", u"xaxb", u"'x"}, {u"-", u" ", u"'"}, 3);
    fuzz::Watchdog watchdog;
    for (int i = 0; i < 300; ++i) {
        const CString input = sequences.Next();
        // The font type changes on every fourth input and the ignored characters on every third,
        // so all four combinations come up within twelve inputs.
        const short fontType = i % 4 == 3 ? 1 : 0;
        const CString ignored = i % 3 == 0 ? CString(u"-'") : CString();
        watchdog.Run("LoadAlphabet", input, [&] {
            // The input itself is no measure, since a mutated sequence may be stored in another
            // form than it was given. The units loaded from it are written out once more, and that
            // second round must change nothing.
            doc.WriteSortingSequence(input, ignored, fontType, TRUE);
            doc.LoadAlphabet(TRUE);
            ASSERT_LE(doc.SortingUnitCount, CQM1Doc::MaxSortingUnits) << fuzz::Hex(input);
            // The units read, written as a sequence, read as the same units.
            const CString written = SequenceOf(doc);
            doc.WriteSortingSequence(written, ignored, fontType, TRUE);
            doc.LoadAlphabet(TRUE);
            ASSERT_EQ(SequenceOf(doc), written) << fuzz::Hex(input);
        });
        if (HasFatalFailure())
            return;
        // These comparisons use the alphabet loaded just above, so they have to follow it. The
        // third argument alternates, giving two pairs of words to each of its values.
        for (int n = 0; n < 4; ++n) {
            const CString a = words.Next(), b = words.Next();
            watchdog.Run("CompareStems", input + u" / " + a + u" / " + b, [&] {
                // Swapping the words must give the exact negative, not merely the other sign, and
                // a word must equal itself. A sort that relies on this comparison could otherwise
                // order its items inconsistently.
                const int ab = doc.CompareStems(a, b, n % 2);
                ASSERT_EQ(doc.CompareStems(b, a, n % 2), -ab) << fuzz::Hex(input) << " / " << fuzz::Hex(a) << " / "
                                                              << fuzz::Hex(b);
                ASSERT_EQ(doc.CompareStems(a, a, n % 2), 0) << fuzz::Hex(input) << " / " << fuzz::Hex(a);
            });
            if (HasFatalFailure())
                return;
        }
    }
    // A box shown at any point in the loop would have left its text here.
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(ProjectTextsFuzz, ConstituentConditionsReadToTheirSecondBar)
{
    folder.CopyBuilt("English.mdb");
    CUtilities util;
    util.m_pDoc = &doc;
    fuzz::Mutator conditions(
        {u"1|,S", u"1|P,!S!P|name|more", u"101|,S*D", u"104|*,,A", u"105|D", u"&walk|xyz", u"2|,,,,,,,A",
         u"7|!", u"|"},
        {u"|", u",", u"!", u"*", u"&", u"101", u"1"});
    fuzz::Watchdog watchdog;
    for (int i = 0; i < 1500; ++i) {
        const CString input = conditions.Next();
        watchdog.Run("DescribeConstituentCondition", input, [&] {
            const CString text = util.DescribeConstituentCondition(input, u"");
            // What follows the condition's own fields is a name and notes.
            if (input.Find(u'|') >= 0 || input.Left(1) == u"&") {
                // With one bar already there, the added bar closes the condition's second field
                // and the rest is only a name. A text such as "1" has no bar yet, so the addition
                // would become its second field and could change the description; that is why such
                // inputs are left out.
                ASSERT_EQ(util.DescribeConstituentCondition(input + u"|x,!*|", u""), text) << fuzz::Hex(input);
            }
        });
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(ProjectTextsFuzz, ConceptRecordsWriteBackWhatTheyRead)
{
    for (const char* db : {"Ontology.mdb", "English.mdb"})
        folder.CopyBuilt(db);
    doc.CurrentSourceTextType = 4;
    doc.LoadSourceLexicons();
    // An ontology concept: a project's own concept keeps only two fields.
    int row = 0;
    while (row < doc.GetSourceConceptCount(1) && doc.IsUserSourceConcept(1, row))
        ++row;
    // If every row belonged to the user, the loop would stop at the count, and this check ends the
    // test before a row past the end is used.
    ASSERT_LT(row, doc.GetSourceConceptCount(1));
    CString sample;
    doc.GetSourceConceptRecord(sample, 1, row);
    // Besides the real record, one sample has text after its last field end and one has mostly
    // empty fields. The pieces include broken parts of the field end, so fields can also run
    // together.
    fuzz::Mutator records({sample, u"g1~!@#g2~!@#g3~!@#g4~!@#g5~!@#6~!@#g7~!@#g8~!@#g9~!@#XY~!@#left over",
                              u"~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#3~!@#rule~!@#"},
        {u"~!@#", u"~!@", u"~", u"!", u"@", u"#", u"12"});
    // Text in a number field (the sense, the level) is refused with a box;
    // the field keeps what it had.
    script.AnswerMessageBox(u"Couldn't update the record--Exception: Data type conversion error.", IDOK);
    fuzz::Watchdog watchdog;
    for (int i = 0; i < 150; ++i) {
        const CString input = records.Next();
        watchdog.Run("SetConceptFields", input, [&] {
            // Each input is written over the same row, so a refused field still holds a value from
            // an earlier round. The record is therefore compared with its own second writing and
            // not with the input: if XY is refused in a number field, once holds the old number,
            // and writing that back must give the same record.
            doc.SetConceptFields(1, row, input);
            CString once, twice;
            doc.GetSourceConceptRecord(once, 1, row);
            doc.SetConceptFields(1, row, once);
            doc.GetSourceConceptRecord(twice, 1, row);
            ASSERT_EQ(twice, once) << fuzz::Hex(input);
        });
        if (HasFatalFailure())
            return;
    }
    // How many boxes appear depends on the mutated inputs, and none at all is fine, but no other
    // message may turn up.
    for (const CString& text : script.MessageTexts())
        EXPECT_EQ(text, u"Couldn't update the record--Exception: Data type conversion error.");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
