// The verse lookup in the Word document a project names for a book: the rows
// the fixture's README lists, each result code, and the two messages.
#include "docx/lookup/DocxVerseLookup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Builds the path from ZARN_SOURCE_DIR rather than from the current directory, because SetUp makes
// the program folder current.
CString Fixture(const char* name)
{
    return CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/" + name);
}

// Runs the lookup on a document object of its own, over databases copied for the test. The lookup
// only points at doc, so doc is declared before it and is destroyed after it.
class DocxVerseLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Sample.mdb", "Ontology.mdb", "Bible.mdb"})
            folder.CopyBuilt(name);
        // The current directory belongs to the whole process, so the old one is kept for TearDown
        // to put back. Otherwise later tests would run from this test's folder.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        lookup.m_pDoc = &doc;
    }
    void TearDown() override { SetCurrentDirectory(m_oldFolder); }
    // Every book of the English Bible names `path`.
    void NameForEveryBook(const CString& path)
    {
        CString list;
        // The last path gets its "|" too: a path without the closing bar counts as no path, as
        // SaysWhyNothingWasFound shows, and book 66 would be lost.
        for (int book = 1; book <= 66; ++book)
            list += path + u"|";
        // Property 7 is the list read when the first argument of FindVerse is 4. ASSERT_TRUE
        // leaves only this helper, so after a failure the calling test still goes on.
        ASSERT_TRUE(doc.SetStringProperty(7, list));
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CDocxVerseLookup lookup;
    CString m_oldFolder;
};

TEST_F(DocxVerseLookupTest, FindsEachListedVerseWithItsCleanedTexts)
{
    NameForEveryBook(Fixture("verse-lookup.docx"));
    // In result, 0 means found and 4 means that the document has no such verse.
    struct Case {
        int book, chapter, verse, part;
        int result;
        const char16_t* english;
        const char16_t* target;
    } cases[] = {
        {1, 1, 1, 0, 0, u"Genesis 1:1 In the beginning God created the heavens and the earth.",
            u"Pada mulanya Allah menciptakan langit dan bumi."},
        {1, 1, 2, 0, 0, u"Genesis 1:2 The earth was formless and empty", u"Bumi belum berbentuk dan kosong."},
        {1, 1, 3, 0, 0, u"Genesis 1:3 And God said, \u201cLet there be light,\u201d and there was light",
            u"Berfirmanlah Allah: \u201cJadilah terang.\u201d Lalu terang itu jadi."},
        {1, 1, 3, 2, 0, u"Genesis 1:3:2 \u201cLet there be light,\u201d and there was light.",
            u"\u201cJadilah terang.\u201d Lalu terang itu jadi."},
        {1, 1, 4, 0, 0, u"Genesis 1:4 God saw... that the light was good", u"Allah melihat bahwa terang itu baik."},
        {1, 1, 5, 0, 0, u"Genesis 1:5 God called the light \u201cday,\u201d and the darkness he called \u201cnight.\u201d",
            u"Allah menamai terang itu siang, dan gelap itu malam."},
        {1, 1, 6, 0, 4, u"", u""},  // only in the page header
        {1, 1, 1, 2, 4, u"", u""},
        {2, 20, 2, 0, 0, u"Exodus 20:2 I am the LORD your God.", u"Akulah TUHAN, Allahmu."},
        {22, 2, 1, 0, 0, u"Song of Solomon 2:1 I am a rose of Sharon.", u"Aku bunga mawar dari Saron."},
        {43, 3, 16, 0, 0, u"John 3:16 For God so loved the world.", u"Karena begitu besar kasih Allah akan dunia ini."},
        // English and target merged into one cell: what it holds is the English.
        {32, 1, 1, 0, 0, nullptr, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(lookup.FormatReference(4, c.book, c.chapter, c.verse, c.part).ToUtf8());
        // Both texts start as "stale", so the rows with result 4 prove that FindVerse empties them
        // instead of leaving them as they were.
        CString english = u"stale", target = u"stale";
        EXPECT_EQ(lookup.FindVerse(4, c.book, c.chapter, c.verse, c.part, english, target), c.result);
        // A null English text marks the merged row. Only its first 10 characters are compared,
        // which is the length of "Jonah 1:1 ", while its target must still be empty.
        if (c.english)
            EXPECT_EQ(english, CString(c.english));
        else
            EXPECT_EQ(english.Left(10), CString(u"Jonah 1:1 "));
        EXPECT_EQ(target, CString(c.target));
    }
    // A verse that is not in the document is no error: the rows with result 4 must not put up a
    // message either.
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(DocxVerseLookupTest, SaysWhyNothingWasFound)
{
    CString english, target;
    // The first argument 5 ends in 1, while 4 and 6 get past that result below.
    EXPECT_EQ(lookup.FindVerse(5, 1, 1, 1, 0, english, target), 1);

    // The second book's path; without the closing "|" the second book has none.
    const CString path = Fixture("verse-lookup.docx");
    ASSERT_TRUE(doc.SetStringProperty(7, u"first.docx|" + path + u"|"));
    EXPECT_EQ(lookup.FindVerse(4, 2, 20, 2, 0, english, target), 0);
    ASSERT_TRUE(doc.SetStringProperty(7, u"first.docx|" + path));
    EXPECT_EQ(lookup.FindVerse(4, 2, 20, 2, 0, english, target), 2);
    // Books count from 1, so 0 and -1 pick no entry of the list. They end like a book without a
    // path.
    EXPECT_EQ(lookup.FindVerse(4, 0, 1, 1, 0, english, target), 2);
    EXPECT_EQ(lookup.FindVerse(4, -1, 1, 1, 0, english, target), 2);
    EXPECT_TRUE(script.Messages().empty());

    const CString missing = folder.Path() + u"/missing.docx";
    NameForEveryBook(missing);
    // The answer has to be queued before FindVerse is called, because the message box opens inside
    // that call.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(lookup.FindVerse(4, 1, 1, 1, 0, english, target), 3);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, u"The file '" + missing + u"' does not exist.");

    // A damaged document is said once and found nothing; so is a nested table.
    for (const char* damaged : {"nested-table.docx", "bad-xml.docx"}) {
        NameForEveryBook(Fixture(damaged));
        script.AnswerMessageBox(IDOK);
        // A failed search gives 4 just as an absent verse does; only the message tells the two
        // apart.
        EXPECT_EQ(lookup.FindVerse(4, 1, 1, 1, 0, english, target), 4);
        EXPECT_EQ(script.Messages().back().text,
            u"There was an error while searching the selected Word document for this verse. This error may have been "
            u"caused because you embedded a table in a cell inside the main table.");
        EXPECT_TRUE(english.IsEmpty());
    }
    // Messages add up over the test: one for the missing file and one for each of the two damaged
    // documents.
    EXPECT_EQ(script.Messages().size(), 3u);

    // The grammar introduction names one document for all its books.
    ASSERT_TRUE(doc.SetStringProperty(2, path));
    // The first argument 6 reads property 2, which holds a bare path without bars. Getting 4
    // rather than 2 or 3 shows that the path was taken whole and the file was there.
    EXPECT_EQ(lookup.FindVerse(6, 1, 1, 1, 0, english, target), 4);
}

TEST(DocxVerseLookupText, CleanCellTextCutsAtTheFirstEllipsisAndTrimsTheEnd)
{
    struct Case {
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {u"and darkness \u2026 was over", u"and darkness"},
        {u"it was good...", u"it was good"},
        {u"saw... that \u2026 more", u"saw... that"},
        {u"kosong.\u00a0 ", u"kosong."},
        {u"  leading kept", u"  leading kept"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDocxVerseLookup::CleanCellText(c.text), CString(c.expected));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
