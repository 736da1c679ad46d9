// The word-history panel's text: each history entry of a token in words, and
// the rule that made it by kind, category, group and name.
#include "document/RuleNameRuns.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Checks the text made from word histories, rule references, feature tags and concepts, comparing
// it with its markup included. Set-up opens a document and hands it to a view made directly, so
// the tests call the view's formatting methods without going through a panel. Most tests write
// tags, histories or concept fields into the document's arrays first and then ask the view for
// text, which it reads from the same document. Feature names and values are fetched from the
// document, so those expectations follow the loaded project.
class HistoryTextTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        m_view = std::make_unique<CUtilitiesView>();
        m_view->Document = m_doc.get();
    }
    // Holds only a raw pointer to the document that m_doc owns, so it must not be used after that
    // document is gone.
    std::unique_ptr<CUtilitiesView> m_view;
};

TEST(HistoryRuleNames, TargetLanguagePartsStandOutsideTheArialRuns)
{
    // The numbers after "^" are pairs of first and last character, counted from one with both ends
    // included. In "ab cd ef^1,2,4,5," they pick out "ab" and "cd". The pair 1,1 marks nothing,
    // and 6,11 may run past the ten characters of "Make lamps" and still gives "lamps". Text that
    // already opens with <ARI> gets no second one in front.
    const struct {
        const char16_t* stored;
        const char16_t* shown;
    } cases[] = {
        {u"Make lamps^1,1,6,11,", u"<ARI>Make <>lamps<ARI>"},
        {u"Make lamps^", u"<ARI>Make lamps"},
        {u"Make lamps^1,1,", u"<ARI>Make lamps"},
        {u"ab cd ef^1,2,4,5,", u"<ARI><>ab<ARI> <>cd<ARI> ef"},
        {u"^", u"<ARI>"},
        {u"<ARI>Implicit<>", u"<ARI>Implicit<><ARI>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkRuleNameRuns(c.stored), CString(c.shown)) << CString(c.stored).ToUtf8();
    // <ARI> survives the stripping while the other tags and every closing <> go, so a stripped
    // line still tells where its Arial part begins.
    EXPECT_EQ(CUtilitiesView::StripPanelMarkup(u"<GKB>a<> <GKO>b<><ARI>c<>"), CString(u"a b<ARI>c"));
}

TEST_F(HistoryTextTest, RuleReferencesNameKindCategoryGroupAndStructure)
{
    const struct {
        const char16_t* reference;
        const char16_t* shown;
    } cases[] = {
        {u"-", u"<ARI>due to hyphen attachment<>"},
        {u"*", u"<ARI>clitic positioner<>"},
        // A rule that is gone shows its kind, category and group only.
        {u"2@1@Gone@7@", u"<ARI>Source Analysis Rule, Nouns, Gone, <><ARI><>"},
        {u"20@105@Gone@2@3", u"<ARI>Phrase Structure Rule, Clauses, Gone, <><ARI>\r\n        Structure 3<>"},
        {u"5@99@@1@", u"<ARI>???, <><ARI><>"},
        {u"19@2@@0@",
         u"<ARI>POS Disambiguation Rule, Verbs, <><ARI>Implicit: if only one verb in clause, save it and delete "
         u"the other word<><ARI><>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_view->DescribeHistoryRule(c.reference), CString(c.shown)) << CString(c.reference).ToUtf8();
}

TEST_F(HistoryTextTest, EntriesReadAsWhatHappenedAndByWhichRule)
{
    // One entry per line, its parts split by "@". Two parts are an action and a rule; three are a
    // word, its replacement and a rule, where an empty replacement means the word was deleted. A
    // line without "@" passes through as it is, with no blank put in front.
    const CString history = u"<GKB>analysed<>\r\npositioned by@*\r\nman@@-\r\nman@person@*\r\n";
    std::vector<CString> measured;
    EXPECT_EQ(m_view->DescribeWordHistory(history, 1, &measured),
              CString(u"<GKB>analysed<>\r\n"
                      u" <ARI>positioned by<> <ARI>clitic positioner<>\r\n"
                      u" man<ARI> deleted by <><ARI>due to hyphen attachment<>\r\n"
                      u" man<ARI> > <>person  <ARI>clitic positioner<>\r\n"));
    // There is one measured string per entry, without the line end. Of the markup only the <ARI>
    // that opens the rule's text is left.
    EXPECT_EQ(measured, (std::vector<CString>{u"analysed", u"positioned by <ARI>clitic positioner",
                                              u"man deleted by <ARI>due to hyphen attachment",
                                              u"man > person  <ARI>clitic positioner"}));
}

TEST_F(HistoryTextTest, AFeatureChangeListsOnlyTheFeaturesThatDiffer)
{
    CQM1Doc& d = *m_doc;
    const int sources = d.GetFeatureCount(1, FALSE, CString());
    // The tags below spell out two source letters and fill up with sources - 2 dots, which would
    // be a negative count with fewer features.
    ASSERT_GE(sources, 2);
    const CString second = d.GetFeatureName(1, 2, FALSE, CString());
    const CString firstTarget = d.GetFeatureName(1, 1, TRUE, CString());
    ASSERT_FALSE(second.IsEmpty());
    auto value = [&](const CString& name, char16_t code, BOOL target) {
        return d.GetFeatureValueNameByName(1, name, code, target, CString());
    };
    // Level, sense and thing label of a noun are not features: a changed
    // level letter is not listed.
    CString oldTag = u"N-1A1SS", newTag = u"N-2A1SP";
    // Target letters follow the source letters directly, so the filler must be exact. With five
    // source features, three dots after the first two letters put the closing S or P at the sixth
    // place, the first target feature.
    CString targetLetters(u'.', sources - 2);
    oldTag += targetLetters + u"S";
    newTag += targetLetters + u"P";
    // This entry also has three parts, like a word replacement, so its opening words have to mark
    // it as a feature change.
    const CString entry = u"features changed from@" + oldTag + u" to " + newTag + u" by @-";
    std::vector<CString> measured;
    const CString expected = u"features changed from " + second + u" = " + value(second, u'S', FALSE) + u" to " +
                             value(second, u'P', FALSE) + u", " + firstTarget + u" = " +
                             value(firstTarget, u'S', TRUE) + u" to " + value(firstTarget, u'P', TRUE) + u" by";
    EXPECT_EQ(m_view->DescribeWordHistory(entry + u"\r\n", 1, &measured),
              u" <ARI>" + expected + u"<> <ARI>due to hyphen attachment<>\r\n");
    // Stops here if the count is wrong, since the next line reads the first element.
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_EQ(measured[0], expected + u" <ARI>due to hyphen attachment");
    // An entry cut short names no rule and lists nothing.
    EXPECT_EQ(m_view->DescribeWordHistory(u"features changed from@N-1A to by @-", 1, nullptr),
              CString(u" <ARI>features changed by<> <ARI>???, <><ARI><>\r\n"));
    // A verb's letters start one place earlier; nothing changed reads plainly.
    EXPECT_EQ(m_view->DescribeFeatureChange(2, u"V-1AS", u"V-2AS"), CString(u"features changed by"));
}

TEST_F(HistoryTextTest, TokenPanelsReadTheTagAndTheHistory)
{
    CQM1Doc& d = *m_doc;
    // The tokens get indexes 0 to 3. In "N-1B3" the B is the sense and the 3 the noun list index;
    // in "P-1A2" the 2 is the index of the noun referred to.
    FillAnalysisTokens(d, *m_view, {{u"|", u"R-"}, {u"+", u"E-The Flood;;"}, {u"man", u"N-1B3"}, {u"he", u"P-1A2"}});
    d.TranslationHistory[2] = u"moved by@*\r\n";
    d.TranslationNounBuffer[2] = u"Aman";
    // Kind 2 reads the tag and kind 4 the history, which comes back raw but for its last line end.
    // A token without history and an index of -1 both give empty text.
    const struct {
        int kind, category, index;
        const char16_t* text;
    } cases[] = {
        {2, 110, 0, u" Paragraph"},
        {2, 120, 1, u" Episode\r\n Title = The Flood\r\n"},
        {2, 1, 2, u" Noun\r\n Semantic Complexity Level - set during Generation \r\n Lexical Sense = B\r\n"
                  u" Noun List Index = 3"},
        {4, 0, 2, u"moved by@*"},
        {4, 0, 3, u""},
        {3, 1, 2, u""},
        {2, 1, -1, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_view->BuildConceptInfoText(c.kind, c.category, c.index, FALSE), CString(c.text))
            << c.kind << " " << c.category;
    // A pronoun names the thing its label points at.
    m_view->SourceTextType = 1;
    // The label's 2 leads to TranslationNounBuffer[2], "Aman", whose word follows its leading
    // letter.
    const CString pronoun = m_view->BuildConceptInfoText(2, 7, 3, FALSE);
    const CString referent = u" Noun List Index = 2\r\n\r\n Referential Noun: <GKO>man<> - <GKT>man<> - ";
    EXPECT_NE(pronoun.Find(referent), -1) << pronoun.ToUtf8();
    // Hebrew nouns are turned for right-to-left display.
    m_view->SourceTextType = 0;
    // "<GKO>nam<>" is exactly ten characters, so only the first form of the noun is compared.
    EXPECT_EQ(m_view->FormatReferentialNoun(u"Aman").Left(10), CString(u"<GKO>nam<>"));
    EXPECT_EQ(m_view->FormatReferentialNoun(CString()), CString());

    // Feature lines by position, and a run of unspecified spares in one line.
    const int sources = d.GetFeatureCount(1, FALSE, CString());
    ASSERT_GE(sources, 1);
    const CString first = d.GetFeatureName(1, 1, FALSE, CString());
    // The tag stops after its first feature letter, so that feature's line must be the last of the
    // panel.
    d.TranslationFeatures[2] = u"N-1A1S";
    const CString noun = m_view->BuildConceptInfoText(2, 1, 2, FALSE);
    const CString line = u" Noun List Index = 1\r\n " + first + u" = " + d.GetFeatureValueNameByName(1, first, u'S', FALSE, CString());
    EXPECT_EQ(noun.Right(line.GetLength()), line);

    // With every letter unspecified the demo's neighbouring spare features
    // read as one line.
    const int all = sources + d.GetFeatureCount(1, TRUE, CString());
    // One dot for each source and target feature, so no letter is missing from the tag.
    d.TranslationFeatures[2] = u"N-1A1" + CString(u'.', all);
    const CString blank = m_view->BuildConceptInfoText(2, 1, 2, FALSE);
    EXPECT_NE(blank.Find(u"\r\n Spares 1 to 8 = Unspecified\r\n "), -1) << blank.ToUtf8();
    // The joined line replaces the single ones; the blank after the 1 keeps the search from
    // matching a name such as "Spare 10".
    EXPECT_EQ(blank.Find(u" Spare 1 "), -1);
}

TEST_F(HistoryTextTest, AConceptPanelShowsTheOntologyThetaGridAndSenses)
{
    CQM1Doc& d = *m_doc;
    m_view->SourceTextType = 1;
    const int verb = d.FindConceptIndex(2, u"go", 0);
    // The index is used to write into the concept's features next, so a verb that is not found
    // must end the test here.
    ASSERT_GE(verb, 0);
    // Each place in the string is one role: a capital makes it obligatory, a small letter optional
    // and "_" never. Here A gives the Agent, p the Patient, and the third place gives "Never a
    // State".
    d.SourceConceptFeatures[2].SetAt(verb, u"Ap_______");
    const CString text = m_view->BuildConceptInfoText(1, 2, verb, FALSE);
    EXPECT_EQ(text.Left(19), CString(u" <GKB> LN Gloss: <>"));
    for (const char16_t* line : {u" <GKB> Theta Grid: <>\r\n      An obligatory Agent \r\n      An optional Patient \r\n"
                                 u"      Never a State \r\n",
                                 u"      Never an Instrument \r\n", u"\r\n <GKB> All Senses: <>\r\n      go-A  "})
        EXPECT_NE(text.Find(line), -1) << CString(line).ToUtf8() << "\n" << text.ToUtf8();
    EXPECT_EQ(text.Right(2), CString(u"\r\n"));
    EXPECT_EQ(m_view->BuildConceptInfoText(1, 2, -1, FALSE), CString());

    // A note of plain text is shown whole; one that opens with a keyword
    // starts with its heading.
    d.SetSourceConceptField(2, verb, 3, u"Often with a goal. usage: motion");
    // A keyword is found in mid-text too: it starts a new line and is shown with a capital.
    EXPECT_NE(m_view->BuildConceptInfoText(1, 2, verb, FALSE).Find(u"\r\nOften with a goal. \r\n <GKB> Note: Usage: <> motion"), -1);
    d.SetSourceConceptField(2, verb, 3, u"grammar: intransitive");
    // With nothing before the keyword, the heading follows the line break without a blank.
    EXPECT_NE(m_view->BuildConceptInfoText(1, 2, verb, FALSE).Find(u"\r\n<GKB> Note: Grammar: <> intransitive"), -1);

    // Bars separate brackets and words. The letter after the phrase type is its role, so "(NPA"
    // opens an Agent noun phrase, and "[P" is a proposition as Patient. The text after "~" is the
    // example sentence, shown in quotes.
    const CString shown = m_view->FormatArgumentStructureLine(u"1,4,1,1|(NPA|John|)|(VP|went|)|[P|]~John went.");
    EXPECT_NE(shown.Find(u"  ( NP-<GKB>Agent<> <GKO>John<> ) ( VP <GKO>went<> ) [ Prop-<GKB>Patient<> ]   'John went.'"), -1)
        << shown.ToUtf8();
}

}  // namespace ZARN_UNITY_ID
}  // namespace
