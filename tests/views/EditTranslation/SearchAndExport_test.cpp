// Searching and replacing in stored lines of target text, and the export
// layouts, without a window.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "document/QM1Doc.h"
#include "platform/afx/TextFile.h"
#include "platform/testing.h"
#include "shared/SourceTextType.h"
#include "tests/support/ProgramFolder.h"
#include "views/EditTranslation/TargetTextExport.h"
#include "views/EditTranslation/TargetTextSearch.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(TargetTextSearch, FindsInTheReadTextAndMapsOntoTheStoredLine)
{
    // The text read drops the "|" marks and everything from "~!~" on, so a position in it falls
    // behind the stored one by the marks passed. The "w" of "went" is character 6 of the text, but
    // 8 of the line, after two marks.
    const CSearchedLine line(u"|Naomi |went |home.~!~a_note", FALSE);
    EXPECT_EQ(line.Text(), CString(u"Naomi went home."));
    const int at = line.Find(u"went", 0, FALSE, FALSE);
    ASSERT_EQ(at, 6);
    // The highlight covers the stored characters of the hit, marks counted.
    EXPECT_EQ(line.StoredPosition(at), 8);
    // The last letter of the hit, text position 9, with the same two marks before it, hence 11.
    EXPECT_EQ(line.StoredPosition(at + 3), 11);
    EXPECT_EQ(line.Find(u"note", 0, FALSE, FALSE), -1);  // the annotation is not searched here

    // With TRUE the annotation joins the text: the three characters "~!~" become CR LF and "_"
    // becomes a blank. "note" is then at 15 in the text (11 for "Naomi went.", 2 for CR LF, 2 for
    // "a "), while in the stored line it starts at 18.
    const CSearchedLine annotated(u"|Naomi |went.~!~a_note", TRUE);
    EXPECT_EQ(annotated.Text(), CString(u"Naomi went.\r\na note"));
    EXPECT_EQ(annotated.StoredPosition(annotated.Find(u"note", 0, FALSE, FALSE)), 18);
}

TEST(TargetTextSearch, CaseAndWholeWordRules)
{
    // Read without marks this is "Ruth said, ruthless Ruth? RUTH.", with words starting at 0, 5,
    // 11, 20 and 26. The expected positions below count in that text, not in the stored line.
    const CSearchedLine line(u"|Ruth |said, |ruthless |Ruth? |RUTH.", FALSE);
    struct Case {
        const char16_t* what;
        int from;
        BOOL ignoreCase, whole;
        int found;
    };
    // The search start is inclusive: from 0 the first "Ruth" is found at 0, from 1 the next one of
    // the same case at 20. "aid" occurs at 6 but follows an "s", so it fails as a whole word, and
    // an empty search text finds nothing rather than matching at the start.
    const Case cases[] = {
        {u"Ruth", 0, FALSE, FALSE, 0},
        {u"Ruth", 1, FALSE, FALSE, 20},
        {u"ruth", 0, FALSE, FALSE, 11},
        {u"ruth", 0, TRUE, FALSE, 0},
        {u"ruth", 1, TRUE, TRUE, 20},   // "ruthless" is not a whole word
        {u"RUTH", 21, FALSE, TRUE, 26},  // before "." at the line's end
        {u"said", 0, FALSE, TRUE, 5},    // before ","
        {u"aid", 0, FALSE, TRUE, -1},
        {u"", 0, FALSE, FALSE, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line.Find(c.what, c.from, c.ignoreCase, c.whole), c.found) << CString(c.what).ToUtf8();
}

TEST(TargetTextSearch, ReplacementKeepsMarksAnnotationAndCase)
{
    struct Case {
        const char16_t* stored;
        const char16_t* what;
        BOOL ignoreCase;
        const char16_t* with;
        const char16_t* result;
    };
    // Marks belong to words, so their number follows the replacement: "came back" for "went home"
    // keeps both marks, "left" keeps one, and removing "Naomi " takes its mark along. In the first
    // case the annotation repeats "home" and must come through untouched.
    const Case cases[] = {
        {u"|Naomi |went |home.~!~her_home", u"went", FALSE, u"returned", u"|Naomi |returned |home.~!~her_home"},
        {u"|Naomi |WENT |home.", u"went", TRUE, u"came", u"|Naomi |came |home."},
        // A mark inside the hit stays before the word that takes its place.
        {u"|Naomi |went |home.", u"went home", FALSE, u"came back", u"|Naomi |came |back."},
        {u"|Naomi |went |home.", u"went home", FALSE, u"left", u"|Naomi |left."},
        {u"|Naomi |went |home.", u"Naomi ", FALSE, u"", u"|went |home."},
    };
    for (const Case& c : cases) {
        const CSearchedLine line(c.stored, FALSE);
        const CString what = c.what;
        // Find gives a position in the read text, and Replace takes that position and a length
        // counted the same way, but returns the stored form with its marks.
        const int at = line.Find(what, 0, c.ignoreCase, FALSE);
        // Stops before a failed search could pass -1 to Replace as a position.
        ASSERT_GE(at, 0) << CString(c.stored).ToUtf8();
        EXPECT_EQ(line.Replace(at, what.GetLength(), c.with), CString(c.result)) << CString(c.stored).ToUtf8();
    }
}

// A small book: Ruth 1 has 3 verses, Ruth 2 has 2.
class ExportTable : public CTargetTextExportSource {
public:
    // Keyed by chapter and verse only; the overrides below leave the source text and book
    // arguments unnamed, so the table answers alike for any book.
    std::map<std::tuple<int, int>, CString> Saved, English, Other, Notes, PhaseOne;
    std::map<std::tuple<int, int>, BOOL> Heading, Footnote;

    static CString Find(const std::map<std::tuple<int, int>, CString>& m, int c, int v)
    {
        const auto it = m.find({c, v});
        // A verse without an entry reads as empty text, so a test need fill in only the verses it
        // looks at.
        return it == m.end() ? CString() : it->second;
    }
    CString SavedTargetVerse(int, int, int c, int v) override { return Find(Saved, c, v); }
    CString EnglishVerseText(int, int, int c, int v) override { return Find(English, c, v); }
    CString OtherLanguageLine(const CString&, int, int, int c, int v) override { return Find(Other, c, v); }
    CString PhaseOneText(int, int, int c, int v) override { return Find(PhaseOne, c, v); }
    // Asking count first keeps operator[] from adding an entry for a verse that was merely looked
    // up.
    BOOL BeginsWithHeading(int, int, int c, int v) override { return Heading.count({c, v}) ? Heading[{c, v}] : FALSE; }
    BOOL CarriesFootnote(int, int, int c, int v) override { return Footnote.count({c, v}) ? Footnote[{c, v}] : FALSE; }
    CString TargetNotes(int, int c, int v) override
    {
        const CString n = Find(Notes, c, v);
        // A verse without notes gives two blanks, not an empty string. The export must take blanks
        // for no notes: the expected text of Ruth 1:2 has no "Translation Notes:" line.
        return n.IsEmpty() ? CString(u"  ") : n;
    }
    CString AudienceName(int audience, const CString& language) override
    {
        // The names differ by language, so a heading shows which one was asked for: audience 1 is
        // "Elders" in Kewa and "Adults" in English. English has no name for audience 2.
        if (language == u"English")
            return audience == 1 ? CString(u"Adults") : CString();
        return audience == 1 ? CString(u"Elders") : audience == 2 ? CString(u"Youth") : CString();
    }
    CString CurrentLanguage() override { return u"Kewa"; }
    CString BookName(int, int, BOOL target) override { return target ? CString(u"Rut") : CString(u"Ruth"); }
    CString FullReference(int, int c, int v, int) override
    {
        CString r;
        r.Format(u"Ruth %d:%d", c, v);
        return r;
    }
    CString BookCode(int) override { return u"RUT"; }
    void NextVerse(int& b, int& c, int& v, int) override
    {
        // The walk is a ring: 1:3 goes on to 2:1, and 2:2 returns to 1:1 instead of stopping. The
        // test with an unreachable end reference depends on this.
        if (v < (c == 1 ? 3 : 2)) {
            ++v;
        } else {
            v = 1;
            c = c == 1 ? 2 : 1;
        }
        (void)b;
    }
    CString SubtitleTiming(int, int c, int v) override
    {
        CString t;
        // The second is chapter * 3 + verse, which differs for all five verses: 1:1 gives 4, 1:3
        // gives 6, 2:1 gives 7. The highest, 8 for 2:2, still fits the single digit after the "0".
        t.Format(u"00:00:0%d,000 --> 00:00:0%d,500", c * 3 + v, c * 3 + v);
        return t;
    }
    // Not the audience of Slots[1], which the tests below expect as "Elders".
    int CurrentAudience() override { return 2; }
};

class TargetTextExportTest : public ::testing::Test {
protected:
    ExportTable table;
    void SetUp() override
    {
        // A stored verse holds one line per audience, each closed by CR LF: the first is the
        // Elders', the second the Youth's. From 1:3 on the second line is empty, which shows how a
        // missing translation is laid out.
        table.Saved[{1, 1}] = u"|Naomi |went.~!~a_note\r\n|Naomi |left.\r\n";
        table.Saved[{1, 2}] = u"|Her |name.\r\n|Her |name |too.\r\n";
        table.Saved[{1, 3}] = u"|Elimelech |died.\r\n\r\n";
        // The heading runs through the first full stop.
        table.Saved[{2, 1}] = u"|Heading |words. |Ruth |gleaned. Footnote: |barley\r\n\r\n";
        table.Saved[{2, 2}] = u"|Boaz |came\r\n\r\n";
        table.Heading[{2, 1}] = TRUE;
        table.Footnote[{2, 1}] = TRUE;
        table.Heading[{2, 2}] = TRUE;  // flagged, but its text holds no "."
        // The English text brings its own reference, an annotation and a second line. Of these
        // only "Ruth 1:2 Her name." may reach the export.
        table.English[{1, 2}] = u"Ruth 1:2 Her name.~!~x\r\nSecond line\r\n";
        table.Notes[{1, 3}] = u"check the name";
    }
    CString Export(const CTargetTextExportOptions& o, const CVerseRange& r)
    {
        // The range runs from book, chapter and verse to book, chapter and verse, both ends
        // included: {8, 1, 2, 8, 1, 3} exports two verses.
        CTargetTextExport e(table, o, 4, r);
        return e.Text();
    }
};

// Lines joined with CR LF, for the expected texts below.
CString Lines(std::initializer_list<const char16_t*> lines)
{
    CString text;
    // The last line gets its CR LF too, so an empty string at the end of a list stands for one
    // blank line in the expected text.
    for (const char16_t* l : lines)
        text += CString(l) + u"\r\n";
    return text;
}

TEST_F(TargetTextExportTest, FullReferencesSequentialWithNotesAndEnglish)
{
    CTargetTextExportOptions o;
    o.Slots[1] = TRUE;
    o.IncludeNotes = TRUE;
    // Ruth 1:2 has no notes and so no notes line, while 1:3 has its notes directly below the
    // verse.
    const CString expected = Lines({u"Kewa-Elders", u"", u"Rut", u"",
        u"Ruth 1:2 Her name.", u"",
        u"Ruth 1:3 Elimelech died.", u"Translation Notes: check the name", u"", u"", u""});
    EXPECT_EQ(Export(o, {8, 1, 2, 8, 1, 3}), expected);

    o.IncludeNotes = FALSE;
    o.IncludeEnglish = TRUE;
    // Including the English changes the head as well: both languages with their audiences, then
    // both book names. The English line comes before the target's.
    const CString english = Lines({u"Kewa-Elders and English-Adults", u"", u"Rut  -  Ruth", u"",
        u"Ruth 1:2 Her name.", u"Ruth 1:2 Her name.", u"", u"", u""});
    EXPECT_EQ(Export(o, {8, 1, 2, 8, 1, 2}), english);
}

TEST_F(TargetTextExportTest, PublishableHeadingsFootnotesAndAHeadingWithoutAFullStop)
{
    CTargetTextExportOptions o;
    o.Slots[1] = TRUE;
    o.Format = CTargetTextExportOptions::Publishable;
    o.ChapterWord = u"Chapter";
    // The chapter line comes with verse 1, so a range starting at 1:3 opens without "Chapter 1".
    // In 2:1 the footnote moves to a line of its own and leaves the blank before it at the end of
    // the verse. 2:2 is flagged as having a heading, but without a "." it stays whole.
    const CString expected = Lines({u"Kewa-Elders", u"", u"Rut", u"",
        u"3. Elimelech died.", u"",
        u"Chapter 2", u"Heading words.", u"1. Ruth gleaned. ", u"Footnote: barley",
        u"2. Boaz came", u"", u""});
    EXPECT_EQ(Export(o, {8, 1, 3, 8, 2, 2}), expected);

    // The first "." ends the heading, whatever follows it; the verse begins
    // two characters after it. A heading that is the whole text leaves the
    // verse empty; a text without a "." is all verse.
    o.Format = CTargetTextExportOptions::FullReference;
    // In "Mr. Boaz's field." the first "." is at 2, so the heading is "Mr." and the verse starts
    // at 4, with "Boaz's". In the famine case the "." is the last character, and only the
    // reference and its blank remain.
    const struct {
        const char16_t* saved;
        const char16_t* heading;
        const char16_t* line;
    } cases[] = {
        {u"|Heading. |Ruth |gleaned.", u"Heading.", u"Ruth 2:1 Ruth gleaned."},
        {u"|A |famine |happened |in |the |land.", u"A famine happened in the land.", u"Ruth 2:1 "},
        {u"|Mr. |Boaz's |field.", u"Mr.", u"Ruth 2:1 Boaz's field."},
        {u"|Ruth |gleaned", u"", u"Ruth 2:1 Ruth gleaned"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.saved).ToUtf8());
        table.Saved[{2, 1}] = CString(c.saved) + u"\r\n";
        table.Footnote[{2, 1}] = FALSE;
        const CString text = Export(o, {8, 2, 1, 8, 2, 1});
        // Without a heading there is no line at all, not a blank one.
        const CString heading = *c.heading ? CString(c.heading) + u"\r\n" : CString();
        EXPECT_EQ(text, Lines({u"Kewa-Elders", u"", u"Rut", u""}) + heading + Lines({c.line, u"", u""}));
    }
}

// The English and the other language's lines of a verse that begins with a
// heading lose theirs as the target line does, in every layout.
TEST_F(TargetTextExportTest, EveryLineOfAVerseWithAHeadingSplitsItOffInEveryLayout)
{
    // With the flag off, "Footnote: barley" stays within the verse line, as the expected texts
    // below show.
    table.Footnote[{2, 1}] = FALSE;
    table.English[{2, 1}] = u"Ruth 2:1 Heading words. Ruth gleaned.\r\n";
    // The reference in front is spelled "Rut" here, yet the layouts expect "Ruth 2:1", "1." or "\v
    // 1": it is taken off before the heading is split and the layout's own put in its place.
    table.Other[{2, 1}] = u"Rut 2:1 Titulo. Rut espigo.";
    struct Case {
        int Format;
        const char16_t* Lines;
    } cases[] = {
        {CTargetTextExportOptions::FullReference,
         u"Heading words.\r\nRuth 2:1 Ruth gleaned.\r\nHeading words.\r\nRuth 2:1 Ruth gleaned. Footnote: barley\r\n"
         u"Titulo.\r\nRuth 2:1 Rut espigo.\r\n\r\n"},
        {CTargetTextExportOptions::Publishable,
         u"Chapter 2\r\nHeading words.\r\n1. Ruth gleaned.\r\nHeading words.\r\n1. Ruth gleaned. Footnote: barley\r\n"
         u"Titulo.\r\n1. Rut espigo.\r\n\r\n"},
        {CTargetTextExportOptions::Paratext,
         u"\\c 2\r\n\\p\r\n\\s Heading words.\r\n\\p\r\n\\v 1  Ruth gleaned.\r\n\\s Heading words.\r\n\\p\r\n"
         u"\\v 1  Ruth gleaned. Footnote: barley\r\n\\s Titulo.\r\n\\p\r\n\\v 1  Rut espigo.\r\n\r\n\\p\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Format);
        CTargetTextExportOptions o;
        o.Slots[1] = TRUE;
        o.IncludeEnglish = TRUE;
        o.IncludeOther = TRUE;
        o.OtherLanguage = u"Tok";
        o.Format = c.Format;
        o.ChapterWord = u"Chapter";
        const CString text = Export(o, {8, 2, 1, 8, 2, 1});
        // Only the verse's block is looked for, so the head of the export is left to other tests.
        // The block fixes the order English, target, other language.
        EXPECT_GE(text.Find(c.Lines), 0) << text.ToUtf8();
    }
}

TEST_F(TargetTextExportTest, MarkersAndInterleavedAudiences)
{
    CTargetTextExportOptions o;
    o.Slots[1] = o.Slots[2] = TRUE;
    o.Format = CTargetTextExportOptions::Paratext;
    o.Interleave = TRUE;
    // Interleaving puts the audiences' lines of a verse together, each with its name in brackets.
    // The Youth have no text in 1:3 and 2:1 and still get their "\v" line, but no "\s" or "\f"
    // line, although 2:1 is flagged for both. No "\c 1" appears, as the range starts at verse 3.
    const CString expected = Lines({u"\\id RUT", u"Rut", u"",
        u"\\v 3  (Elders) Elimelech died.", u"\\v 3  (Youth) ", u"", u"",
        u"\\c 2", u"\\p",
        u"\\s Heading words.", u"\\p", u"\\v 1  (Elders) Ruth gleaned. ", u"\\f + \\fr 2:1 \\ft Footnote: barley\\f*",
        u"\\v 1  (Youth) ", u""});
    EXPECT_EQ(Export(o, {8, 1, 3, 8, 2, 1}), expected);
}

TEST_F(TargetTextExportTest, AnyLineFitsAndTheWalkEndsOnAnEndItNeverReaches)
{
    CTargetTextExportOptions o;
    o.Slots[1] = TRUE;
    CString longLine;
    // 12000 characters in one line must come out uncut.
    for (int i = 0; i < 12000; ++i)
        longLine += u"a";
    table.Saved[{1, 1}] = longLine + u"\r\n";
    const CString text = Export(o, {8, 1, 1, 8, 1, 1});
    EXPECT_GE(text.Find(u"Ruth 1:1 " + longLine + u"\r\n"), 0);
    // An end reference past the book's last verse: the walk stops when it
    // comes round to its start.
    const CString all = Export(o, {8, 1, 1, 8, 9, 9});
    // Besides showing that the walk got to the last verse, this gives the next check a real
    // position to search from. The walk goes 1:1, 1:2, 1:3, 2:1, 2:2 and ends there, so no second
    // 1:1 follows.
    EXPECT_GE(all.Find(u"Ruth 2:2 Boaz came"), 0);
    EXPECT_EQ(all.Find(u"Ruth 1:1", all.Find(u"Ruth 2:2")), -1);
}

TEST_F(TargetTextExportTest, SubtitlesTakeTheAudienceLineWithItsMarks)
{
    // The last argument picks the second stored line. Subtitles are numbered from 1 by their place
    // in the range, and the times follow from the table's rule: 1 * 3 + 1 = 4 seconds for 1:1 and
    // 5 for 1:2.
    const CString text = CTargetTextExport::SubtitleText(table, {8, 1, 1, 8, 1, 2}, 2);
    EXPECT_EQ(text, Lines({u"1", u"00:00:04,000 --> 00:00:04,500", u"|Naomi |left.", u"",
                        u"2", u"00:00:05,000 --> 00:00:05,500", u"|Her |name |too.", u""}));
}

TEST(TargetTextExportPhaseOne, MyExamplesComeFromTheNamedProject)
{
    CTestProgramFolder folder;
    CTestScript script;
    // Two projects from the same database, given different examples for the same verse below, so
    // that reading the wrong project would show in the text.
    folder.CopyBuilt("Sample.mdb", "Kewa.mdb");
    folder.CopyBuilt("Sample.mdb", "Examples.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"Kewa";
    ASSERT_TRUE(doc.SaveMyExample(u"Examples", 2, u"The reapers [were_glad].", TRUE));
    ASSERT_TRUE(doc.SaveMyExample(u"Kewa", 2, u"The project's own example.", TRUE));
    CDocumentExportSource source(doc);
    // No project chosen: nothing to read.
    EXPECT_EQ(source.PhaseOneText(GrammarIntroduction, 11, 1, 2), CString());
    doc.MyExamplesProject = u"Examples";
    EXPECT_EQ(source.PhaseOneText(GrammarIntroduction, 11, 1, 2), CString(u"The reapers [were_glad]."));
    // Only book 11 holds the examples.
    EXPECT_EQ(source.PhaseOneText(GrammarIntroduction, 10, 1, 2), CString());
    // The project remembered by the path it was opened by.
    doc.MyExamplesProject = folder.Path() + u"/Examples";
    EXPECT_EQ(source.PhaseOneText(GrammarIntroduction, 11, 1, 2), CString(u"The reapers [were_glad]."));
    // A path that is no project the document names is not read.
    doc.MyExamplesProject = u"Examples";
    // The Kewa project exists and holds an example for verse 2, so the empty result comes from the
    // refusal of the path and not from missing data.
    EXPECT_EQ(doc.GetMyExample(folder.Path() + u"/Kewa", 2, TRUE), CString());

    doc.MyExamplesProject = u"Examples";
    // Opened by its path, the project heads its export with its name.
    doc.CurrentLanguage = folder.Path() + u"/Kewa.mdb";
    CTargetTextExportOptions o;
    // Slot 0 brings in the phase one text, here the example of the project named in
    // MyExamplesProject, while the head names the current language.
    o.Slots[0] = TRUE;
    const CString text = CTargetTextExport(source, o, GrammarIntroduction, {11, 1, 2, 11, 1, 2}).Text();
    // The blank in front shows that the text follows something on its line. Brackets and
    // underscore stay as they were saved.
    EXPECT_GE(text.Find(u" The reapers [were_glad].\r\n"), 0) << text.ToUtf8();
    EXPECT_EQ(text.Left(text.Find(u"\r\n")).Left(4), u"Kewa") << text.ToUtf8();
    // The first line must hold the project's name without its folder, although CurrentLanguage is
    // a full path here.
    EXPECT_LT(text.Left(text.Find(u"\r\n")).Find(u'/'), 0) << text.ToUtf8();
    EXPECT_TRUE(script.MessageTexts().empty());
}

// The footnote flag of a verse is the document's marked-clause test: a clause
// after a tag record too short for the letter, or after no tag record, is
// looked at as a marked one.
TEST(TargetTextExportFootnote, AVerseCarriesAFootnoteAsItsMarkedClauseSays)
{
    CTestProgramFolder folder;
    CTestScript script;
    for (const char* name : {"Sample.mdb", "English.mdb", "Bible.mdb", "Ontology.mdb"})
        folder.CopyBuilt(name);
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    const CString clause = u"~\\lu {~\\wd ~\\tg ~\\lu }~|";
    // The first two records differ in a single letter, "G" in place of an "N", and that alone
    // turns the answer. The third record ends right after "c-" and the fourth has a word where the
    // tag record would be; both count as marked.
    const struct {
        int verse;
        CString analysis;
        BOOL footnote;
    } cases[] = {
        {1, u"~\\wd ~\\tg c-IDpCCNNNNNNNNNNNNNN" + clause, FALSE},
        {2, u"~\\wd ~\\tg c-IDpCCNNNNNNNNGNNNNN" + clause, TRUE},
        {3, u"~\\wd ~\\tg c-" + clause, TRUE},
        {4, u"~\\wd word" + clause, TRUE},
    };
    // The source text number 4 comes after the verse here but first in CarriesFootnote below;
    // swapping them would still compile, as all are integers.
    for (const auto& c : cases)
        ASSERT_TRUE(doc.SaveAnalyzedVerse(8, 1, c.verse, 4, c.analysis, FALSE)) << c.verse;
    CDocumentExportSource source(doc);
    for (const auto& c : cases)
        EXPECT_EQ(source.CarriesFootnote(4, 8, 1, c.verse), c.footnote) << c.verse;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
