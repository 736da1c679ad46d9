// The multiple passages dialog: typed passages good and bad, the stored text
// of every list kind and its reading back, the entry grid, editing, deleting
// and reordering the list, and what OK and Cancel leave behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <fstream>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "docshared/MultipleTextsDlg.h"
#include "shared/SourceTextType.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CMultipleTextsDlg;
using Rows = std::vector<std::vector<CString>>;

// What a person reads in the list, row by row.
Rows ListRows(Dlg& dlg)
{
    // The width of a row follows the list's own column count, so the helper serves both the
    // four-column lists of modes 1 and 2 and the three-column lists of the search modes.
    Rows rows;
    CListCtrl& list = dlg.PassageList;
    for (int item = 0; item < list.GetItemCount(); ++item) {
        std::vector<CString> row;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row.push_back(list.GetItemText(item, c));
        rows.push_back(row);
    }
    return rows;
}

// Row 0 is the entry row; the helpers below read and fill that row alone.
CString GridCell(Dlg& dlg, long column) { return dlg.EntryGrid.GetGrid()->GetCellValue(0, column); }
std::vector<CString> GridRow(Dlg& dlg)
{
    std::vector<CString> row;
    for (long c = 0; c < dlg.EntryGrid.GetGrid()->GetColumnCount(); ++c)
        row.push_back(GridCell(dlg, c));
    return row;
}

// Chooses an entry in a cell of the grid as a person does: open the cell's
// entry, pick, Enter.
void Choose(Dlg& dlg, long column, LPCTSTR text)
{
    // The current cell must be set before F2, because the key opens whichever cell is current.
    // Enter then commits the text, and the dialog reacts to the committed value, for example by
    // filling in the rest of the row after a source is picked.
    CDataGrid& grid = *dlg.EntryGrid.GetGrid();
    grid.SetCurrentRow(0);
    grid.SetCurrentColumn(column);
    CGridDriver person(dlg.EntryGrid);
    person.Key(Qt::Key_F2);
    // A failed assertion leaves this helper and not the calling test, so the test would go on with
    // the cell unchanged.
    ASSERT_TRUE(grid.IsEditing()) << column;
    grid.SetEditValue(text);
    person.Key(Qt::Key_Return);
}

void Type(Dlg& dlg, LPCTSTR text)
{
    // This sets the whole text of the field at once. When the text ends in a line break the dialog
    // takes it as Enter and tries to insert right away; without one, the test must click Insert or
    // press Return.
    CTestScript::SetText(dlg, IDC_QUICK_ENTRY, text);
}

// Qt item views take mouse events for their rows on the viewport, so events must be sent there and
// not to the tree widget around it.
QWidget* ListRowsWidget(Dlg& dlg) { return qobject_cast<QTreeWidget*>(dlg.PassageList.GetWidget())->viewport(); }
QPoint RowCentre(Dlg& dlg, int row)
{
    // The rectangle is in the coordinates of the list's widget, hence the mapping to the viewport
    // that receives the events. The point is centred only vertically; across, it lies 20 pixels in
    // from the row's left edge. A failed lookup is an EXPECT, since gtest's ASSERT cannot be used
    // in a function that returns a value.
    CRect r;
    EXPECT_TRUE(dlg.PassageList.GetItemRect(row, &r, LVIR_BOUNDS));
    return ListRowsWidget(dlg)->mapFrom(dlg.PassageList.GetWidget(), QPoint(r.left + 20, (r.top + r.bottom) / 2));
}
void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // The held argument is the button state after the event: the left button for a press or a drag
    // move, none for a release. sendEvent delivers at once, so the dialog has already reacted when
    // the helper returns.
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}
void ClickRow(Dlg& dlg, int row)
{
    Mouse(ListRowsWidget(dlg), QEvent::MouseButtonPress, RowCentre(dlg, row), Qt::LeftButton);
    Mouse(ListRowsWidget(dlg), QEvent::MouseButtonRelease, RowCentre(dlg, row), Qt::NoButton);
}
void DoubleClickRow(Dlg& dlg, int row)
{
    // Qt reports a double click as press, release, double-click, release. The first pair comes
    // from ClickRow, which also selects the row as a real first click would.
    ClickRow(dlg, row);
    Mouse(ListRowsWidget(dlg), QEvent::MouseButtonDblClick, RowCentre(dlg, row), Qt::LeftButton);
    Mouse(ListRowsWidget(dlg), QEvent::MouseButtonRelease, RowCentre(dlg, row), Qt::NoButton);
}

// Template ids for the modeless test, which registers both templates itself before creating any
// window from them.
enum : UINT { IDD_PASSAGES_VIEW = 9401, IDD_PASSAGES_HOST = 9402 };

// A view holding the modeless form: it hears how the form closed.
class CPassagesView : public CFormView {
public:
    CPassagesView() : CFormView(IDD_PASSAGES_VIEW) {}
    // The wParam of each closing message in order of arrival. The modeless test expects 1 after OK
    // and 2 after Cancel.
    std::vector<WPARAM> heard;

protected:
    LRESULT OnPassagesClosed(WPARAM wParam, LPARAM)
    {
        heard.push_back(wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPassagesView, CFormView)
    ON_MESSAGE(CMultipleTextsDlg::WM_PASSAGES_CLOSED, &CPassagesView::OnPassagesClosed)
END_MESSAGE_MAP()

class MultipleTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.CopyBuilt("Ontology.mdb");
        // A one-byte file is enough here: it is no database, so only its presence under that name
        // can count. Removing it is how a test takes the Bible away.
        Touch("Bible.mdb");
        Touch("HebrewLexicon.mdb");
        // The current directory belongs to the whole process. It is saved before the switch so
        // that TearDown can put it back for later tests.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        // The document starts on a source text that none of the stored lists below use, so a later
        // change to the Bible can be put down to the dialog.
        doc.SetSourceText(u"VideoSubtitles");
    }
    void TearDown() override { SetCurrentDirectory(m_oldFolder); }
    void Touch(const char* name) { std::ofstream((folder.Path() + u"/" + CString::FromUtf8(name)).ToUtf8()) << "x"; }
    void Remove(const char* name) { std::remove((folder.Path() + u"/" + CString::FromUtf8(name)).ToUtf8().c_str()); }

    // Opens the dialog modally in a mode; the handler acts and ends it.
    INT_PTR Run(int mode, std::function<void(Dlg&)> handler)
    {
        // Each run gets a fresh dialog object while the document is shared. State carried from one
        // run to the next therefore goes through the document or the program folder.
        Dlg dlg;
        dlg.Mode = mode;
        dlg.Document = &doc;
        // The handler is registered before DoModal because DoModal does not return until the
        // dialog ends. The handler must therefore close the dialog itself, with OK or Cancel.
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            QApplication::processEvents();
            handler(d);
        });
        return dlg.DoModal();
    }
    // The list as the dialog shows it when opened in a mode.
    Rows Shown(int mode)
    {
        Rows rows;
        // Leaving with Cancel makes this a pure reading: the stored list stays as it was for the
        // checks that follow.
        Run(mode, [&](Dlg& d) {
            rows = ListRows(d);
            CTestScript::Click(d, IDCANCEL);
        });
        return rows;
    }

    CString LastMessage() const
    {
        const std::vector<CString> texts = script.MessageTexts();
        // With no message shown the result is an empty string, so a comparison fails with readable
        // text instead of reading past an empty vector.
        return texts.empty() ? CString() : texts.back();
    }

    // Members are destroyed in reverse order, so the document goes before the folder that holds
    // its databases. TearDown runs earlier still, when it moves the current directory out of that
    // folder.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CString m_oldFolder;
};

// --- Quick entry ------------------------------------------------------------

TEST_F(MultipleTextsTest, TypedPassagesBecomeRangesOrOneMessageForTheFirstFault)
{
    struct Case {
        CString typed;
        CString passages;  // empty: refused
        CString sources;
        CString message;
    };
    const CString bible = u"Bible\r\n";
    // Passages and sources run in parallel, one line each: "John 7:3, 7:5, 7:7-10, 7:12" gives
    // four ranges and four source lines. A name without a chapter, such as "John", becomes one
    // range over the whole book with no line break after it, whereas numbered passages end each
    // line with one. "John 3:16-" is refused because its missing end verse counts as lower than 1.
    const Case cases[] = {
        {u"John", u"John 1:1 - John 21:25", u"Bible", u""},
        {u"1 John 5", u"1 John 5:1 - 1 John 5:21\r\n", bible, u""},
        {u"  John 1-8  ", u"John 1:1 - John 8:59\r\n", bible, u""},
        {u"John 7:3, 7:5, 7:7-10, 7:12",
            u"John 7:3 - John 7:3\r\nJohn 7:5 - John 7:5\r\nJohn 7:7 - John 7:10\r\nJohn 7:12 - John 7:12\r\n",
            bible + bible + bible + bible, u""},
        {u"John 3:36-4:2\r\n", u"John 3:36 - John 4:2\r\n", bible, u""},
        {u"Nouns 1", u"Nouns 1:1 - Nouns 1:15\r\n", u"Grammar Introduction\r\n", u""},
        {u"Infected Eye", u"Infected Eye 1:1 - Infected Eye 1:21", u"Community Development Texts", u""},
        {u"John 22", u"", u"",
            u"The last chapter in 'John' is 21.  Please correct this problem in the passage: '22'."},
        {u"John 3:37", u"", u"",
            u"The last verse in chapter 3 of 'John' is 36.  Please correct this problem in the passage: '3:37'."},
        {u"John 0", u"", u"",
            u"The chapter number must be 1 or higher.  Please correct this problem in the passage: '0'."},
        {u"John 3:0", u"", u"",
            u"The verse number must be 1 or higher.  Please correct this problem in the passage: '3:0'."},
        {u"John 3:16-", u"", u"",
            u"The verse number must be 1 or higher.  Please correct this problem in the passage: '3:16-'."},
        {u"John 3:16,", u"", u"",
            u"The chapter number must be 1 or higher.  Please correct this problem in the passage: ''."},
        {u"Jon 3", u"", u"",
            u"The book name 'Jon' could not be found in any of the source documents.  Please correct this problem."},
        {u"John5", u"", u"",
            u"The book name 'Joh' could not be found in any of the source documents.  Please correct this problem."},
        // the first fault drops the good items before it
        {u"John 3:16, 22", u"", u"",
            u"The last chapter in 'John' is 21.  Please correct this problem in the passage: '22'."},
        // forms outside the grammar would store a passage that cannot be read back
        {u"John 3:16:4", u"", u"",
            u"A passage is written as a chapter, chapter-chapter, chapter:verse, chapter:verse-verse or "
            u"chapter:verse-chapter:verse.  Please correct this problem in the passage: '3:16:4'."},
        {u"John 3a, 4", u"", u"",
            u"A passage is written as a chapter, chapter-chapter, chapter:verse, chapter:verse-verse or "
            u"chapter:verse-chapter:verse.  Please correct this problem in the passage: '3a'."},
    };
    // CheckPassage works on a dialog that was never opened, so HasBible has to be set by hand
    // here.
    Dlg dlg;
    dlg.HasBible = TRUE;
    for (const Case& c : cases) {
        script.ClearMessages();
        // The answer is queued only for cases that should be refused, and before the call, because
        // the message box appears inside CheckPassage.
        if (!c.message.IsEmpty())
            script.AnswerMessageBox(IDOK);
        // Both outputs start with a marker, so the empty strings expected of a refusal prove that
        // CheckPassage cleared them and did not merely leave them alone.
        CString sources = u"x", passages = u"x";
        dlg.CheckPassage(c.typed, sources, passages);
        EXPECT_EQ(passages, c.passages) << c.typed.ToUtf8();
        EXPECT_EQ(sources, c.sources) << c.typed.ToUtf8();
        // Comparing the whole message list also checks the count: one message for a refused text,
        // none for a good one.
        EXPECT_EQ(script.MessageTexts(), c.message.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.message})
            << c.typed.ToUtf8();
    }
}

TEST_F(MultipleTextsTest, WithoutTheBibleDatabaseABibleBookIsNotFound)
{
    Dlg dlg;
    // The file Bible.mdb still exists in the folder. The flag alone decides here whether Bible
    // books are searched.
    dlg.HasBible = FALSE;
    script.AnswerMessageBox(IDOK);
    CString sources, passages;
    dlg.CheckPassage(u"John 3", sources, passages);
    EXPECT_EQ(passages, u"");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The book name 'John' could not be found in any of the "
                                                          u"source documents.  Please correct this problem."});
    // A digit that opens the book name is not a chapter, so "1 John" gives -1. In "1 John 5" the
    // result is the index of the 5: the digit and space take 0 and 1, John takes 2 to 5, the
    // second space 6, and the chapter starts at 7.
    EXPECT_EQ(Dlg::FindChapterStart(u"1 John"), -1);
    EXPECT_EQ(Dlg::FindChapterStart(u"1 John 5"), 7);
}

// --- Stored lists -----------------------------------------------------------

TEST_F(MultipleTextsTest, TypedPassagesAreStoredAndReadBackInEveryListKind)
{
    const Rows withAudience{{u"Bible", u"John 3:16 - John 3:21", u"Yes", u"1"},
        {u"Grammar Introduction", u"Nouns 1:1 - Nouns 1:15", u"Yes", u"1"},
        {u"Bible", u"1 John 5:1 - 1 John 5:21", u"Yes", u"1"}};
    // Search lists have no audience column, so their expected rows are the same ones without the
    // last cell.
    Rows without = withAudience;
    for (auto& row : without)
        row.pop_back();
    struct Case {
        int mode;
        CString stored;
        // A reference, which is sound because both row sets are declared before the cases and
        // outlive them.
        const Rows& shown;
    };
    // The first item reads: source 4 (Bible), book 43 chapter 3 verse 16 to book 43 chapter 3
    // verse 21, then first marker, included, audience. The marker is counted per source: Nouns has
    // 1 as the first passage of source 6, while 1 John has 2 because John already leads source 4.
    const CString generate = u"4^43^3^16^43^3^21^1^1^1|6^1^1^1^1^1^15^1^1^1|4^62^5^1^62^5^21^2^1^1|";
    // The same items without the closing audience field, which the search lists do not keep.
    const CString search = u"4^43^3^16^43^3^21^1^1|6^1^1^1^1^1^15^1^1|4^62^5^1^62^5^21^2^1|";
    const Case cases[] = {{1, generate, withAudience}, {2, generate, withAudience}, {3, search, without},
        {4, search, without}};
    for (const Case& c : cases) {
        // Each round starts again from another source text. Otherwise the check for EnglishBible
        // could pass on what the round before had left.
        doc.SetSourceText(u"VideoSubtitles");
        EXPECT_EQ(Run(c.mode,
                      [&](Dlg& d) {
                          // Two passages go in through the button; the third ends in a line break,
                          // which inserts it without a click, so OK finds all three in the list.
                          Type(d, u"John 3:16-21");
                          CTestScript::Click(d, IDC_INSERT_IN_LIST);
                          Type(d, u"Nouns 1");
                          CTestScript::Click(d, IDC_INSERT_IN_LIST);
                          Type(d, u"1 John 5\r\n");
                          CTestScript::Click(d, IDOK);
                      }),
            IDOK);
        EXPECT_EQ(doc.GetPassageList(c.mode), c.stored) << c.mode;
        EXPECT_EQ(doc.CurrentSourceTextType, EnglishBible) << "the first included passage's source text";
        // The list is opened again from the stored text, which proves that what was written can be
        // read back into the same rows.
        EXPECT_EQ(Shown(c.mode), c.shown) << c.mode;
    }
    // the ontology's list is its own; the project's search list keeps one part per family
    EXPECT_EQ(doc.GetPassageList(5), u"**" + search + u"*");
    // List 5 holds the search list between asterisks, as the third of four parts. Asking for mode
    // 4 gives that part back without the asterisks.
    EXPECT_EQ(doc.GetPassageList(4), search);
}

TEST_F(MultipleTextsTest, ABadEntryShowsItsMessageAndLeavesListAndTextForCorrection)
{
    Run(1, [&](Dlg& d) {
        // Enter at the end of the typed text inserts at once
        Type(d, u"John 3:16");
        // Return must be taken by the entry field. If it reached the default button the dialog
        // would end, which the IsEnded check rules out.
        CTestScript::PressKey(d, VK_RETURN);
        ASSERT_EQ(ListRows(d).size(), 1u);
        EXPECT_FALSE(d.IsEnded());
        script.AnswerMessageBox(IDOK);
        Type(d, u"John 3:37\r\n");
        EXPECT_EQ(LastMessage(),
            u"The last verse in chapter 3 of 'John' is 36.  Please correct this problem in the passage: '3:37'.");
        EXPECT_EQ(ListRows(d).size(), 1u);
        CString left;
        d.QuickEntry.GetText(left, 1200);
        // The line break that triggered the attempt is gone but the typed passage remains, so the
        // user can mend it in place.
        EXPECT_EQ(left, u"John 3:37");
        EXPECT_TRUE(d.QuickEntryUsed) << "Enter after the correction tries again";
        Type(d, u"John 3:36\r\n");
        EXPECT_EQ(ListRows(d).size(), 2u);
        d.QuickEntry.GetText(left, 1200);
        // A successful insert empties the field, unlike the refusal above.
        EXPECT_EQ(left, u"");
        // a pasted text with a line break inside is refused once, not over and over
        script.ClearMessages();
        // Just one answer is queued, matching the single message expected.
        script.AnswerMessageBox(IDOK);
        Type(d, u"John 3\r\nJohn 4");
        EXPECT_EQ(script.MessageTexts().size(), 1u);
        // cleared, the field inserts nothing and the grid row is reset
        Type(d, u"");
        CTestScript::Click(d, IDC_INSERT_IN_LIST);
        EXPECT_EQ(ListRows(d).size(), 2u);
        EXPECT_FALSE(d.QuickEntryUsed);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(doc.GetPassageList(1), u"") << "Cancel stores nothing";
}

TEST_F(MultipleTextsTest, ListsAreShownByTheDatabasesOfTheProgramFolder)
{
    // Read field by field, the second item is John 3:16-21 with included 0 and audience 2, which
    // the list shows as "No" and "2". The third has source 7, book 2, 1:1 to 5:11.
    doc.SetPassageList(u"0^8^1^1^8^4^22^1^1^1|4^43^3^16^43^3^21^1^0^2|7^2^1^1^2^5^11^1^1^1|", 1);
    EXPECT_EQ(Shown(1), (Rows{{u"Hebrew Old Testament", u"Ruth 1:1 - Ruth 4:22", u"Yes", u"1"},
                            {u"Bible", u"John 3:16 - John 3:21", u"No", u"2"},
                            {u"Community Development Texts", u"Ombri's Story 1:1 - Ombri's Story 5:11", u"Yes", u"1"}}));
    // The next run builds a new dialog, so the missing file is noticed on opening. The Hebrew row
    // disappears along with the Bible row, although HebrewLexicon.mdb is still there.
    Remove("Bible.mdb");
    Run(1, [&](Dlg& d) {
        EXPECT_EQ(ListRows(d), (Rows{{u"Community Development Texts", u"Ombri's Story 1:1 - Ombri's Story 5:11", u"Yes",
                                   u"1"}}));
        EXPECT_EQ(d.EntryGrid.GetColumns().GetItem(3).GetHeading(), u"Start Text");
        EXPECT_EQ(d.EntryGrid.GetColumns().GetItem(6).GetHeading(), u"End Text");
        CTestScript::Click(d, IDOK);
    });
    // OK writes the rows on show, so the two passages that could not be listed are no longer in
    // the stored text.
    EXPECT_EQ(doc.GetPassageList(1), u"7^2^1^1^2^5^11^1^1^1|");
}

// --- The entry grid -----------------------------------------------------------

TEST_F(MultipleTextsTest, TheGridProposesTheWholeTextAndTheEndHeadingsShortenIt)
{
    // The audience choices come from this property. Of its five entries the first, third and fifth
    // begin with 1, and the column accordingly offers 1, 3 and 5.
    doc.SetStringProperty(16, u"1000^;0000^;1000^;0^;1^;");
    Run(1, [&](Dlg& d) {
        CDataGrid& grid = *d.EntryGrid.GetGrid();
        EXPECT_EQ(grid.GetColumnChoiceList(0),
            u"Community Development Texts\tGrammar Introduction\tVideo Subtitles\tBible\tMissions Documents");
        EXPECT_EQ(grid.GetColumnHeading(8), u"Audience");
        EXPECT_EQ(grid.GetColumnChoiceList(8), u"1\t3\t5");
        Choose(d, 0, u"Grammar Introduction");
        // Picking a source fills the whole row: from the first verse of its first text to the last
        // verse of its last one, included, with audience 1.
        EXPECT_EQ(GridRow(d), (std::vector<CString>{u"Grammar Introduction", u"Nouns", u"1", u"1", u"My Examples",
                                  u"1", u"500", u"1", u"1"}));
        Choose(d, 1, u"Verbs");
        EXPECT_EQ(GridCell(d, 2), u"1");
        // Five characters are the last two choices and the tab between them, which shows that the
        // verse choices now end at the 27 verses of Verbs 1.
        EXPECT_EQ(grid.GetColumnChoiceList(3).Right(5), u"26\t27");
        Choose(d, 0, u"Bible");
        Choose(d, 1, u"John");
        Choose(d, 2, u"3");
        Choose(d, 3, u"16");
        CGridDriver person(d.EntryGrid);
        grid.SetCurrentRow(0);
        // Clicks a column heading through real mouse events. The point is taken 4 pixels above the
        // top of the cell in row 0, and HitTest confirms that it lies on the heading row before
        // anything is sent.
        const auto heading = [&](long column) {
            short part = 0;
            long row = 0, col = 0;
            float l, t, r, b;
            grid.GetCellRect(0, column, 0, &l, &t, &r, &b);
            // the heading above the cell
            QWidget* client = DataGridClient(grid);
            const QPointF at((l + r) / 2, t - 4);
            ASSERT_EQ(grid.HitTest(at.x(), at.y(), &part, &row, &col), 1);
            ASSERT_EQ(row, CDataGrid::HeadingRow);
            QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(client, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, client->mapToGlobal(at), Qt::LeftButton,
                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(client, &release);
        };
        // Each end heading stretches the passage to the end of its own unit, counted from the
        // start 3:16. The end verse heading gives 3:16 itself, the end chapter heading 3:36, and
        // the end book heading 21:25.
        heading(6);
        EXPECT_EQ(GridRow(d), (std::vector<CString>{u"Bible", u"John", u"3", u"16", u"John", u"3", u"16", u"1", u"1"}));
        heading(5);
        EXPECT_EQ(GridCell(d, 6), u"36");
        heading(4);
        EXPECT_EQ(GridCell(d, 5), u"21");
        EXPECT_EQ(GridCell(d, 6), u"25");
        // Going back from the book to the chapter shows that the headings can shorten the end as
        // well as extend it.
        heading(5);
        Choose(d, 8, u"3");
        CTestScript::Click(d, IDC_INSERT_IN_LIST);
        EXPECT_EQ(ListRows(d), (Rows{{u"Bible", u"John 3:16 - John 3:36", u"Yes", u"3"}}));
        // After an insert the row is emptied and Include falls to 0. The next click on the button
        // has nothing to add.
        EXPECT_EQ(GridRow(d), (std::vector<CString>{u"", u"", u"", u"", u"", u"", u"", u"0", u""}));
        // with nothing chosen the button adds nothing
        CTestScript::Click(d, IDC_INSERT_IN_LIST);
        EXPECT_EQ(ListRows(d).size(), 1u);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(doc.GetPassageList(1), u"4^43^3^16^43^3^36^1^1^3|");
}

TEST_F(MultipleTextsTest, SearchListsOfferOnlyTheCurrentFamilysTexts)
{
    struct Case {
        CString setting;
        int type;
        CString choices;
    };
    const Case cases[] = {
        {u"", HebrewOldTestament, u" \tHebrew Old Testament"},
        {u"", GreekNewTestament, u" \tGreek Grammar Introduction\tGreek New Testament"},
        {u"Bible", EnglishBible,
            u" \tCommunity Development Texts\tGrammar Introduction\tVideo Subtitles\tBible\tMissions Documents"},
    };
    for (const Case& c : cases) {
        // The current source text is set before opening, since it decides which family the dialog
        // offers. The choices start with a blank entry, unlike those of mode 1.
        doc.CurrentSourceTextType = c.type;
        Run(3, [&](Dlg& d) {
            EXPECT_EQ(d.EntryGrid.GetGrid()->GetColumnChoiceList(0), c.choices);
            EXPECT_EQ(d.PassageList.GetColumnCount(), 3);
            // Eight columns and not nine: the audience column of the generating modes is absent,
            // just as the list has three columns and not four.
            EXPECT_EQ(d.EntryGrid.GetGrid()->GetColumnCount(), 8);
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, u"Specify Multiple Passages to Search");
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// --- Editing, deleting and reordering the list --------------------------------

TEST_F(MultipleTextsTest, ADoubleClickedPassageIsEditedInPlace)
{
    doc.SetPassageList(u"4^43^3^16^43^3^21^1^1^1|6^2^1^1^2^1^27^1^0^1|", 1);
    Run(1, [&](Dlg& d) {
        // The double click loads the passage into the grid and notes its index in EditedItem,
        // which makes the next insert a replacement.
        DoubleClickRow(d, 1);
        EXPECT_EQ(d.EditedItem, 1);
        EXPECT_EQ(GridRow(d), (std::vector<CString>{u"Grammar Introduction", u"Verbs", u"1", u"1", u"Verbs", u"1",
                                  u"27", u"0", u"1"}));
        Choose(d, 6, u"20");
        // Include was 0 in the stored text, so this single click turns it to 1 and the row reads
        // "Yes" afterwards.
        CGridDriver(d.EntryGrid).Click(0, 7);  // Include ticked
        CTestScript::Click(d, IDC_INSERT_IN_LIST);
        EXPECT_EQ(ListRows(d), (Rows{{u"Bible", u"John 3:16 - John 3:21", u"Yes", u"1"},
                                   {u"Grammar Introduction", u"Verbs 1:1 - Verbs 1:20", u"Yes", u"1"}}));
        // a quick entry replaces the edited passage too
        DoubleClickRow(d, 0);
        Type(d, u"John 1\r\n");
        EXPECT_EQ(ListRows(d)[0], (std::vector<CString>{u"Bible", u"John 1:1 - John 1:51", u"Yes", u"1"}));
        EXPECT_EQ(ListRows(d).size(), 2u);
        CTestScript::Click(d, IDOK);
    });
    // Both items carry first marker 1 because they belong to different sources, 4 and 6.
    EXPECT_EQ(doc.GetPassageList(1), u"4^43^1^1^43^1^51^1^1^1|6^2^1^1^2^1^20^1^1^1|");
}

TEST_F(MultipleTextsTest, DeletingAsksFirstAndKeepsTheEditedPassageInStep)
{
    doc.SetPassageList(u"4^1^1^1^1^1^5^1^1^1|4^2^1^1^2^1^5^2^1^1|4^3^1^1^3^1^5^2^1^1|", 1);
    Run(1, [&](Dlg& d) {
        DoubleClickRow(d, 2);  // Leviticus loaded for editing
        // A single click selects Genesis while Leviticus stays loaded in the grid. The selected
        // row and the edited row are separate, and Delete acts on the selected one.
        ClickRow(d, 0);
        // The key goes to the list only when the list has the focus; the loading and clicking
        // before do not guarantee that.
        d.PassageList.SetFocus();
        script.AnswerMessageBox(IDNO);
        CTestScript::PressKey(d, VK_DELETE);
        EXPECT_EQ(LastMessage(),
            u"Are you sure you want to delete this text: Bible  Genesis 1:1 - Genesis 1:5");
        EXPECT_EQ(ListRows(d).size(), 3u);
        script.AnswerMessageBox(IDYES);
        CTestScript::PressKey(d, VK_DELETE);
        ASSERT_EQ(ListRows(d).size(), 2u);
        // the edited passage moved up with the list: inserting replaces it, not Exodus
        Choose(d, 6, u"4");
        CTestScript::Click(d, IDC_INSERT_IN_LIST);
        // Deleting row 0 shifted Leviticus from index 2 to 1. Had the edited index stayed at 2,
        // the insert could not have found its passage.
        EXPECT_EQ(ListRows(d), (Rows{{u"Bible", u"Exodus 1:1 - Exodus 1:5", u"Yes", u"1"},
                                   {u"Bible", u"Leviticus 1:1 - Leviticus 1:4", u"Yes", u"1"}}));

        script.AnswerMessageBox(IDNO);
        CTestScript::Click(d, IDC_DELETE_ALL_PASSAGES);
        EXPECT_EQ(LastMessage(), u"Are you sure you want to delete all of the entries?");
        EXPECT_EQ(ListRows(d).size(), 2u);
        script.AnswerMessageBox(IDYES);
        CTestScript::Click(d, IDC_DELETE_ALL_PASSAGES);
        EXPECT_TRUE(ListRows(d).empty());
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        // With an empty list there is nothing selected, so Delete asks for a selection instead of
        // for a confirmation.
        d.PassageList.SetFocus();
        CTestScript::PressKey(d, VK_DELETE);
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Please select a text to delete."});
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(doc.GetPassageList(1), u"");
}

TEST_F(MultipleTextsTest, DraggingAPassageMovesItAndGivesTheFirstMarkerToTheNewFirst)
{
    doc.SetPassageList(u"4^1^1^1^1^1^5^1^1^1|4^2^1^1^2^1^5^2^1^1|4^3^1^1^3^1^5^2^0^1|", 1);
    Run(1, [&](Dlg& d) {
        // The target point is in viewport coordinates of the list, like the points from RowCentre.
        const auto drag = [&](int from, QPoint to) {
            QWidget* rows = ListRowsWidget(d);
            const QPoint start = RowCentre(d, from);
            Mouse(rows, QEvent::MouseButtonPress, start, Qt::LeftButton);
            // Moving 12 pixels with the button held is enough to turn the press into a drag; the
            // Dragging flag confirms it before the drop is tried.
            Mouse(rows, QEvent::MouseMove, start + QPoint(0, 12), Qt::LeftButton);
            ASSERT_TRUE(d.Dragging);
            QWidget* dialog = d.GetWidget();
            // Once the drag runs, the dialog handles the mouse and not the list, so the move and
            // the release are sent to the dialog with the point mapped to its coordinates.
            const QPoint over = rows->mapTo(dialog, to);
            Mouse(dialog, QEvent::MouseMove, over, Qt::LeftButton);
            Mouse(dialog, QEvent::MouseButtonRelease, over, Qt::NoButton);
            EXPECT_FALSE(d.Dragging);
        };
        // Dropping row 0 on row 2 puts Genesis last and moves the other two up, giving Exodus,
        // Leviticus, Genesis.
        drag(0, RowCentre(d, 2));
        EXPECT_EQ(ListRows(d)[2][1], u"Genesis 1:1 - Genesis 1:5");
        EXPECT_EQ(ListRows(d)[0][1], u"Exodus 1:1 - Exodus 1:5");
        EXPECT_EQ(d.ChangedItem, -1);
        // dropped below the items: the order stays
        drag(0, QPoint(RowCentre(d, 2).x(), ListRowsWidget(d)->height() - 3));
        EXPECT_EQ(ListRows(d)[0][1], u"Exodus 1:1 - Exodus 1:5");
        // In the stored text Exodus changes from marker 2 to 1 as the first included Bible
        // passage, and Genesis from 1 to 2.
        CTestScript::Click(d, IDOK);
    });
    // Leviticus is not included, so it takes no "1" from Genesis after it
    EXPECT_EQ(doc.GetPassageList(1), u"4^2^1^1^2^1^5^1^1^1|4^3^1^1^3^1^5^2^0^1|4^1^1^1^1^1^5^2^1^1|");
}

// --- Closing ------------------------------------------------------------------

TEST_F(MultipleTextsTest, OkMakesTheFirstIncludedSourceTextCurrent)
{
    // The first passage is not included, so the Bible passage after it is the one that sets the
    // current source text.
    doc.SetPassageList(u"6^1^1^1^1^1^5^1^0^1|4^43^3^16^43^3^21^1^1^2|", 1);
    Run(1, [&](Dlg& d) { CTestScript::Click(d, IDOK); });
    EXPECT_EQ(doc.CurrentSourceTextType, EnglishBible);
    // The excluded passage also gives up its first marker, going from 1 to 2, though it is the
    // sole passage of source 6.
    EXPECT_EQ(doc.GetPassageList(1), u"6^1^1^1^1^1^5^2^0^1|4^43^3^16^43^3^21^1^1^2|");
    EXPECT_EQ(doc.CurrentHelpTopic, 321);
}

TEST_F(MultipleTextsTest, TheModelessFormTellsItsViewAndStaysForTheViewToClose)
{
    AfxRegisterTemplate({.id = IDD_PASSAGES_VIEW, .caption = u"", .cx = 100, .cy = 50, .style = WS_CHILD});
    AfxRegisterTemplate({.id = IDD_PASSAGES_HOST, .caption = u"Host", .cx = 120, .cy = 60});
    CDialog host(IDD_PASSAGES_HOST);
    ASSERT_TRUE(host.Create(IDD_PASSAGES_HOST));
    auto* view = new CPassagesView;  // a view deletes itself with its window
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &host, 1, nullptr));
    // Handing over a view makes this the modeless form: it is opened with Create and reports its
    // closing to that view.
    Dlg dlg(view);
    dlg.Mode = 2;
    dlg.Document = &doc;
    ASSERT_TRUE(dlg.Create());
    EXPECT_TRUE(dlg.IsWindowVisible());
    Type(dlg, u"John 3:16\r\n");
    CTestScript::Click(dlg, IDOK);
    // The message loop is run before looking at what the view heard, so that a posted message has
    // arrived by then.
    AfxPumpMessages();
    EXPECT_EQ(view->heard, std::vector<WPARAM>{1});
    EXPECT_TRUE(IsWindow(dlg.m_hWnd)) << "the view destroys the window";
    EXPECT_EQ(doc.GetPassageList(2), u"4^43^3^16^43^3^16^1^1^1|");
    // OK left the window in place, so the same form can be cancelled next, and the view hears a
    // second, different value.
    CTestScript::Click(dlg, IDCANCEL);
    AfxPumpMessages();
    EXPECT_EQ(view->heard, (std::vector<WPARAM>{1, 2}));
    // Windows are taken down from the form to the host. The view object frees itself at its
    // DestroyWindow and must not be used after that line.
    dlg.DestroyWindow();
    view->DestroyWindow();
    host.DestroyWindow();
}

TEST_F(MultipleTextsTest, Screenshot)
{
    doc.SetPassageList(u"4^43^3^16^43^3^21^1^1^1|6^2^1^1^2^1^27^1^0^1|7^2^1^1^2^5^11^1^1^1|", 1);
    Run(1, [&](Dlg& d) {
        Choose(d, 0, u"Bible");
        // Without a line break the text stays in the field, so the picture shows a typed entry
        // along with the filled grid and list.
        Type(d, u"John 7:3, 7:5");
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/multiple-passages.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
