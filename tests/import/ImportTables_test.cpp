// The text builders of the importers that need no window: the SFM lexicon
// and .rsf readers on small lexicon files, the lexical rules of a form
// description and the annotated example sentences of theta-grid tables.
#include "import/Tables/AnnotatedSentence.h"
#include "import/Tables/FormDescription.h"
#include "import/Tables/LinguaLinksLexicon.h"
#include "import/Tables/SfmLexicon.h"
#include "import/Tables/TableSelection.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace ZARN_UNITY_ID {

namespace {

CString SfmFixture(const char* name)
{
    CString text;
    EXPECT_TRUE(AfxReadTextFile(CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/sfm/" + name), text))
        << name;
    return text;
}

// Both line ends read the same records: the file written with LF alone used
// to import nothing, and the last record without "\dt " was lost.
TEST(SfmLexicon, RecordsOfBothLineEnds)
{
    for (const char* name : {"lexicon-crlf.db", "lexicon-lf.db"}) {
        SCOPED_TRACE(name);
        const SfmLexicon lexicon = ReadSfmLexicon(SfmFixture(name));
        ASSERT_EQ(lexicon.Records.size(), 5u);
        // The tag written with a trailing blank is the same tag as without.
        EXPECT_EQ(lexicon.Tags, (std::vector<CString>{u"n", u"v"}));
        const SfmRecord& kamu = lexicon.Records[0];
        EXPECT_EQ(kamu.Lexeme, u"kamu");
        EXPECT_EQ(kamu.Gloss, u"water, river water, or rain");
        EXPECT_EQ(kamu.Example, u"Kamu na.");
        EXPECT_EQ(lexicon.Records[1].PartOfSpeech, u"n");
        // A line after another marker continues nothing.
        EXPECT_EQ(lexicon.Records[2].Gloss, u"run");
        EXPECT_EQ(lexicon.Records[3].Lexeme, u"caf\u00e9");
        EXPECT_FALSE(SfmRecordIsEntry(lexicon.Records[3]));
        EXPECT_EQ(lexicon.Records[4].Lexeme, u"tidur");
        EXPECT_TRUE(SfmRecordIsEntry(lexicon.Records[4]));
    }
}

TEST(SfmLexicon, EdgesOfTheText)
{
    // Lines after the last "\dt " that hold no field make no record; each
    // lexeme begins a record; a field given twice keeps the later value; an
    // empty line ends a continuation; a line longer than any buffer stays whole.
    const CString longGloss(u'g', 20000);
    const SfmLexicon lexicon = ReadSfmLexicon(u"\\lx a\n\\lx b\n\\gl one\n\\gl uno\n\ntwo\n\\dt\n\\gl " +
                                              longGloss + u"\n\\dt \nstray\n\\xx\n\n");
    ASSERT_EQ(lexicon.Records.size(), 3u);
    EXPECT_EQ(lexicon.Records[0].Lexeme, u"a");
    EXPECT_EQ(lexicon.Records[1].Lexeme, u"b");
    EXPECT_EQ(lexicon.Records[1].Gloss, u"uno");
    EXPECT_EQ(lexicon.Records[2].Gloss, longGloss);
    EXPECT_TRUE(ReadSfmLexicon(CString()).Records.empty());
}

TEST(SfmLexicon, EntryTexts)
{
    SfmRecord record;
    record.Gloss = CString(u'x', 260);
    record.Example = u"Ia lari.";
    record.Translation = u"He runs.";
    SfmEntryTexts texts = SfmEntryTextsOf(record);
    EXPECT_EQ(texts.Gloss, u"  " + CString(u'x', SfmGlossLimit) + u"...");
    EXPECT_EQ(texts.Example, u"  Ia lari.|He runs.");
    // A translation without its example is dropped; two blanks are not doubled.
    record.Gloss = u"  house";
    record.Example.Empty();
    texts = SfmEntryTextsOf(record);
    EXPECT_EQ(texts.Gloss, u"  house");
    EXPECT_EQ(texts.Example, u"  ");
}

struct FormCase {
    const char16_t* description;
    std::vector<FormDescriptionRule> rules;
};

void ExpectSameRules(const std::vector<FormDescriptionRule>& got, const std::vector<FormDescriptionRule>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].Kind, want[i].Kind);
        EXPECT_EQ(got[i].RulesName, want[i].RulesName);
        EXPECT_EQ(got[i].Modification, want[i].Modification);
        EXPECT_EQ(got[i].RulesParsing, want[i].RulesParsing);
        EXPECT_EQ(got[i].BaseForm, want[i].BaseForm);
        EXPECT_EQ(got[i].Morpheme, want[i].Morpheme);
        EXPECT_EQ(got[i].ExtraMorpheme, want[i].ExtraMorpheme);
        EXPECT_EQ(got[i].Comment, want[i].Comment);
        EXPECT_EQ(got[i].CommentFonts, want[i].CommentFonts);
    }
}

TEST(FormDescription, RulesOfEachKindOfPart)
{
    const std::vector<CString> forms{u"Plural", u"Past", u"Dual"};
    auto simple = [](int modification, const char16_t* affix, const char16_t* name) {
        return FormDescriptionRule{FormRuleSimple, name, modification, u"", u"Stem", affix, u"Plural", u"", u""};
    };
    auto change = [](int modification, const char16_t* name, const char16_t* code, const char16_t* extra,
                     const char16_t* comment = u"", const char16_t* fonts = u"") {
        return FormDescriptionRule{FormRuleMorphophonemic, name,   modification, code, u"Current entry",
                                   u"Plural",              extra, comment,      fonts};
    };
    const FormDescriptionRule copyPast{
        FormRuleCopy, u"  The 'Plural' form is a copy of the 'Past' form", 0, u"", u"Past", u"", u"", u"", u""};
    const FormCase cases[] = {
        {u"", {}},
        {u"Stem + '-s'; 'y'+'s'->'ie'+'s'",
         {simple(1, u"s", u"Add the suffix '-s' to the Stem to build the Plural form"),
          change(3, u"'y'+'s'->'ie'+'s'", u"2111s^s^y^ie", u"s")}},
        // The stem side unchanged is not repeated; curly quotes read as
        // apostrophes; the comment keeps its two leading blanks.
        {u"Stem + \u2018-ed\u2019 ; 'e'+'ed'->'e'+'d' (after sibilants)",
         {simple(1, u"ed", u"Add the suffix '-ed' to the Stem to build the Plural form"),
          change(3, u"'e'+'ed'->'e'+'d'", u"2011ed^d^e^", u"d", u"  after sibilants", u"3,17")}},
        {u"'ma-' + Stem; 'ma'+'p'->'mam'+'p'",
         {simple(0, u"ma", u"Add the prefix 'ma-' to the Stem to build the Plural form"),
          change(0, u"'ma'+'p'->'mam'+'p'", u"2011ma^mam^p^", u"mam")}},
        // Dashes on both sides make a prefix; no apostrophes, an empty word.
        {u"'-a-' + Stem;Stem twice", {simple(0, u"-a", u"Add the prefix '-a-' to the Stem to build the Plural form"),
                                      simple(4, u"", u"Add the word '' to the Stem to build the Plural form")}},
        // A copy part ends the description; an unknown name is passed over.
        {u"Trial; 'will' + Stem; Past; Stem + '-s'",
         {simple(4, u"will", u"Add the word 'will' to the Stem to build the Plural form"), copyPast}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(CString(c.description).ToUtf8());
        ExpectSameRules(BuildFormDescriptionRules(u"Plural", c.description, forms), c.rules);
    }
}


TEST(AnnotatedSentence, AcceptedSentences)
{
    struct Case {
        const char16_t* text;
        const char16_t *verbForm, *clause, *complementizer, *relation, *before, *after;
        bool hasCode;
        int raised, pro;
    };
    const Case cases[] = {
        // Agent inside the clause; a complementizer attached on both sides
        // takes only the leading "-"; two colons: the form after the last.
        {u"Ia mau [OC pergi(kah)nya [SdiXnya] ].: x: Infinitive ", u"Infinitive",
         u"[OC pergi(kah)nya [SdiXnya] ]", u"-kah", u"S", u"di-", u"-nya", true, 0, 0},
        // A raised agent before the clause, written with PRO and X: the
        // marking before ends at the X, the one after starts after the PRO.
        {u"[O ka X PRO mu] suka [OC (that) go]. Second sentence.: fully  inflected", u"fully  inflected",
         u"[OC (that) go]", u"that", u"O", u"ka", u"mu", false, 1, 1},
        // After the clause, a prefix complementizer; a first "]" before the
        // "[" in the before-part would make an empty agent instead.
        {u"Ia [OC (ke)pergi] [AX].:stem", u"stem", u"[OC (ke)pergi]", u"ke-", u"A", u"", u"", false, 1, 0},
        {u"a] b [c [OC go].:stem", u"stem", u"[OC go]", u"", u"", u"", u"", false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        const AnnotatedSentence s = SplitAnnotatedSentence(c.text);
        EXPECT_EQ(s.Fault, AnnotatedSentenceFault::None);
        EXPECT_EQ(s.VerbForm, c.verbForm);
        EXPECT_EQ(s.VerbFormHasCode, c.hasCode);
        EXPECT_EQ(s.Clause, c.clause);
        EXPECT_EQ(s.Complementizer, c.complementizer);
        EXPECT_EQ(s.Relation, c.relation);
        EXPECT_EQ(s.MarkingBefore, c.before);
        EXPECT_EQ(s.MarkingAfter, c.after);
        EXPECT_EQ(s.RaisedAgent, c.raised);
        EXPECT_EQ(s.Pro, c.pro);
    }
}

TEST(AnnotatedSentence, RefusedSentences)
{
    using F = AnnotatedSentenceFault;
    const std::pair<const char16_t*, F> cases[] = {
        {u"Ia [OC [SX] go].", F::NoColon},
        {u"Ia [OC [SX] go]: stem", F::NoPeriod},
        {u"Ia [O [SX] go].: stem", F::NoClauseOpening},
        {u"Ia [OC [SX go.: stem", F::NoClauseClosing},
        {u"[SX ia [OC go].: stem", F::AgentBeforeUnclosed},
        {u"Ia [OC go] [SX.: stem", F::AgentAfterUnclosed},
        {u"Ia [OC go].: stem", F::NoAgent},
        {u"Ia [OC [Sdia] go].: stem", F::NoNoun},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_EQ(SplitAnnotatedSentence(text).Fault, fault) << CString(text).ToUtf8();
    EXPECT_EQ(AnnotatedSentenceRefusal(u"want", F::NoAgent),
              u"For the event 'want', the agent NP can't be found in the annotated target text.  Please correct "
              u"this situation.");
}


TEST(LinguaLinksLexicon, EntriesOfAFile)
{
    CString text;
    ASSERT_TRUE(AfxReadTextFile(CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/rsf/lexicon.rsf"),
                                text));
    const LinguaLinksFile file = ReadLinguaLinksFile(text);
    EXPECT_EQ(file.EntryTypes, (std::vector<CString>{u"stem", u"root"}));
    // The "\pos" lines of every entry, whatever its type.
    EXPECT_EQ(file.PartsOfSpeech, (std::vector<CString>{u"noun", u"verb"}));
    ASSERT_EQ(file.Records.size(), 3u);

    const LinguaLinksEntry dont = ParseLinguaLinksEntry(file.Records[0]);
    EXPECT_EQ(dont.EntryType, u"stem");
    EXPECT_EQ(dont.BaseForm, u"don`t");
    ASSERT_EQ(dont.Senses.size(), 1u);
    const LinguaLinksSense& refusal = dont.Senses[0];
    EXPECT_EQ(refusal.PartOfSpeech, u"noun");
    EXPECT_EQ(refusal.Gloss, u"  refusal");
    EXPECT_EQ(refusal.Comment, u"  a no said firmly don't go do not go  stop halt  ");
    // "no", "don't go", "go" and "stop": start and end, 1-based, inclusive.
    EXPECT_EQ(refusal.ItalicPositions, u"5,6,20,27,36,37,40,43,");
    EXPECT_FALSE(dont.Defective);

    // The subentry is dropped; a line longer than any read buffer stays whole.
    const LinguaLinksEntry kamu = ParseLinguaLinksEntry(file.Records[1]);
    EXPECT_EQ(kamu.EntryType, u"");
    EXPECT_EQ(kamu.BaseForm, u"kamu");
    ASSERT_EQ(kamu.Senses.size(), 2u);
    EXPECT_EQ(kamu.Senses[0].Gloss, u"  water");
    EXPECT_EQ(kamu.Senses[0].Comment, u"   ");
    EXPECT_EQ(kamu.Senses[1].Gloss, u"  " + CString(u'x', 1500));

    // A sense without its end stops the entry (it used to read forever).
    const LinguaLinksEntry lari = ParseLinguaLinksEntry(file.Records[2]);
    EXPECT_TRUE(lari.Defective);
    EXPECT_TRUE(lari.Senses.empty());
    EXPECT_TRUE(ParseLinguaLinksEntry(u"\\sub\\base a").BaseForm.IsEmpty());
}

// A table is taken by its whole name only, once per time it was ticked, and
// the selection keeps its framing.
TEST(TableSelection, TakingNamesOutOfTheSelection)
{
    struct Case {
        const char16_t* selection;
        const char16_t* name;
        BOOL taken;
        const char16_t* left;
    };
    const Case cases[] = {
        {u"|Nouns|Noun Forms|", u"Nouns", TRUE, u"|Noun Forms|"},
        {u"|Nouns|Noun Forms|", u"Noun Forms", TRUE, u"|Nouns|"},
        {u"|Nouns: story|", u"Nouns", FALSE, u"|Nouns: story|"},
        {u"|Verbs|Nouns|Nouns|", u"Nouns", TRUE, u"|Verbs|Nouns|"},
        {u"|Nouns|", u"Nouns", TRUE, u"|"},
        {u"|", u"Nouns", FALSE, u"|"},
    };
    for (const Case& c : cases) {
        CString selection = c.selection;
        EXPECT_EQ(TakeSelectedTable(selection, c.name), c.taken) << CString(c.selection).ToUtf8();
        EXPECT_EQ(selection, c.left) << CString(c.selection).ToUtf8();
    }
    EXPECT_EQ(SelectedTableNames(u"|Glossary||Nouns|"), (std::vector<CString>{u"Glossary", u"Nouns"}));
    EXPECT_EQ(ImportCandidateNames({u"Nouns", u"", u"Examples", u"Example", u"example", u"Nouns"}),
              u"Nouns|example|Nouns|");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
