/*
 * Checks the help video catalogue in two halves: its table of four series, and the step that turns
 * a location setting and a topic into something to open. TargetFor reads the location digit at the
 * front of the setting and the folder between the second digit and "|", then answers with a file
 * path, a message or nothing. The tests hold no shared state, so they can run in any order.
 */
#include "document/HelpVideoCatalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace {
namespace ZARN_UNITY_ID {

namespace {

TEST(HelpVideoCatalogueTest, HoldsFourSeriesInPositionOrderWithUniqueTopics)
{
    // The sizes add up to 236, the number of distinct topics expected below. The set drops
    // duplicates, so a topic used twice, even in different series, would make that count too
    // small.
    const int sizes[] = {123, 98, 5, 10};
    std::set<int> topics;
    int highlighted = 0;
    for (int s = 0; s < HelpVideoCatalogue::SeriesCount; ++s) {
        const auto series = HelpVideoCatalogue::Series(s);
        ASSERT_EQ(static_cast<int>(series.size()), sizes[s]);
        for (int p = 0; p < static_cast<int>(series.size()); ++p) {
            EXPECT_EQ(series[p].series, s);
            EXPECT_EQ(series[p].position, p);
            // ListText puts "^" between title and topic, as in "1Lexicon Overview (2:30)^10", so a
            // title containing one could not be split again.
            EXPECT_EQ(CString(series[p].title).Find(u'^'), -1);
            topics.insert(series[p].topic);
            highlighted += series[p].highlight;
        }
    }
    EXPECT_EQ(topics.size(), 236u);
    EXPECT_EQ(highlighted, 30);
    // Valid indexes are 0 to 3; the first one past the end gives an empty series.
    EXPECT_TRUE(HelpVideoCatalogue::Series(4).empty());
    EXPECT_EQ(HelpVideoCatalogue::ListText(HelpVideoCatalogue::Series(0)[2]), CString(u"1Lexicon Overview (2:30)^10"));
    EXPECT_EQ(CString(HelpVideoCatalogue::Series(0)[50].title), CString(u"Relativization Heirarchy and Strategies (8:35)"));
}

TEST(HelpVideoCatalogueTest, FindsTheTargetOfATopic)
{
    struct Case {
        const char16_t* setting;
        int topic;
        HelpVideoTarget::Kind kind;
        const char16_t* text;
    };
    using K = HelpVideoTarget;
    // Tutorial numbers are the position plus one and restart in each series, so topics 0 and 1000
    // are both Tutorial 1. The expected file names carry no running time, although catalogue
    // titles such as the one checked above do. Topics 2003 and 3009 have messages of their own,
    // and topics outside the catalogue, such as -1 and 5, get the default one.
    const Case cases[] = {
        {u"10/media/videos/Help|000000000", 12, K::LocalFile,
         u"/media/videos/Help/Tutorial 5 - The Alphabetical Sorting Sequence Dialog.mp4"},
        {u"10/v|000000000", 0, K::LocalFile, u"/v/Tutorial 1 - Intro to Zarn.mp4"},
        {u"10/v|000000000", 1000, K::LocalFile, u"/v/Tutorial 1 - Starting a New Language Project.mp4"},
        {u"10/v|000000000", 70, K::LocalFile, u"/v/Tutorial 36 - The Font Tab of the Lexicon and Grammar Setup Dialog.mp4"},
        // the file number follows the position, not the topic
        {u"10/v|000000000", 153, K::LocalFile, u"/v/Tutorial 88 - A Phrase Builder Rule.mp4"},
        {u"10/v|000000000", 152, K::LocalFile, u"/v/Tutorial 89 - A Suppletive Forms Rule.mp4"},
        {u"10/v|000000000", 1097, K::LocalFile, u"/v/Tutorial 98 - Generating Ruth 4-18-22.mp4"},
        // "/" in a title would make a folder of the file name
        {u"10/v|000000000", 230, K::LocalFile, u"/v/Tutorial 96 - Find-Replace Rules.mp4"},
        // messages, whatever the location
        {u"00|000000000", 2003, K::Message, u"This is the fourth video in the Grammar Adaptation Tutorial series"},
        {u"10/v|000000000", 3009, K::Message, u"This is the tenth video in the Semantic Analyzer Tutorial series"},
        {u"00|000000000", -1, K::Message, u"This is the Default Help video"},
        {u"10/v|000000000", 5, K::Message, u"This is the Default Help video"},
        // another location digit opens nothing
        {u"20/v|000000000", 12, K::None, u""},
    };
    for (const Case& c : cases) {
        const HelpVideoTarget t = HelpVideoCatalogue::TargetFor(c.setting, c.topic);
        EXPECT_EQ(t.kind, c.kind) << c.topic;
        EXPECT_EQ(t.text, CString(c.text)) << c.topic;
    }
}

TEST(HelpVideoCatalogueTest, OpensNothingOutsideTheCatalogueOrTheChosenFolder)
{
    // no web address is shipped: web mode says so instead of opening nothing
    const HelpVideoTarget web = HelpVideoCatalogue::TargetFor(u"00|000000000", 12);
    EXPECT_EQ(web.kind, HelpVideoTarget::Message);
    // Find returns the index of the match or -1, so 0, a match at the very start, must count as
    // found.
    EXPECT_TRUE(web.text.Find(u"No web address") >= 0);
    // an empty, relative or climbing folder is never used as a path
    for (const char16_t* setting : {u"10|000000000", u"10Help|000000000", u"10/v/..|000000000",
                                    u"10/v/../etc|000000000", u"10/v"}) {
        // Topic 12 resolves to a file when the folder is good, so a message here can come only
        // from the folder. In the last setting the "|" that ends the folder is absent.
        const HelpVideoTarget t = HelpVideoCatalogue::TargetFor(setting, 12);
        EXPECT_EQ(t.kind, HelpVideoTarget::Message) << CString(setting).ToUtf8();
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
