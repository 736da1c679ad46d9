// The alphabetical sequence dialog as a linguist reaches it: from the Fonts
// page's "Target Alphabetizing Character Sequence" (modal) and from the
// lexicon view's Setup (modeless), with the program's own registration; each
// change checked in the project's stored alphabet.
#include <functional>
#include <memory>

#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "lexicon/LexiconWindows.h"
#include "lexicon/SortingDlg.h"
#include "tests/shared/GridDriver.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/KilledChild.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/Development/SetupFixture.h"
#include "tests/views/Lexicon/TargetViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

CDataGrid& SequenceGrid(CSortingDlg& d)
{
    return *static_cast<CDatatbl*>(d.GetDlgItem(CSortingDlg::IDC_SEQUENCE_GRID))->GetGrid();
}

// A press of the left button on a cell of the sequence grid.
void ClickCell(CDataGrid& grid, long row, long column)
{
    GridEventArgs args;
    args.button = 1;
    args.row = row;
    args.column = column;
    grid.impl().Raise(50, args);
}

// The prompt a cell opens: the text it showed is kept and `answer` typed.
void AnswerCellPrompt(CTestScript& script, const CString& answer, CString* shown = nullptr, int* mode = nullptr)
{
    script.OnDialogOnce<CNewWordDlg>([=](CNewWordDlg& d) {
        auto* entry = static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY));
        if (shown)
            entry->GetWindowText(*shown);
        if (mode)
            *mode = d.Mode;
        entry->SetTextEx(answer, 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);
    });
}

// The dialog painted and what its paint posted handled (a second round, as
// what is posted while events are handled waits for the next).
void PaintAndPump(CSortingDlg& d)
{
    d.UpdateWindow();
    AfxPumpMessages();
    AfxPumpMessages();
}

CString StoredSequence(CQM1Doc& doc)
{
    CString sequence, ignored;
    int fontType = 0;
    doc.GetSortingSequence(sequence, ignored, fontType, TRUE);
    return sequence;
}

// Whether the project keeps a character row for a character.
bool HasCharacterRow(CQM1Doc& doc, const CString& characters)
{
    doc.LoadCharacterValueTable();
    for (int i = 0; i < doc.CharacterValueCount; ++i)
        if (doc.CharacterValueCharacters[i] == characters)
            return true;
    return false;
}

class SortingFromFontsTest : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        RegisterLexiconWindows();
    }
    void TearDown() override
    {
        CWindowOpeners::Unregister(OpenerWindow::Sorting);
        CWindowOpeners::Unregister(OpenerWindow::TargetAlphabet);
        SetupTest::TearDown();
    }
    // The sorting dialog opened from the Fonts page, `act` run in it.
    void OpenFromFonts(std::function<void(CSortingDlg&)> act)
    {
        if (!m_view) {
            ASSERT_NE(OpenView(), nullptr);
        }
        CTranslationSetup* sheet = PressSetup();
        ASSERT_NE(sheet, nullptr);
        auto& page = Show(*sheet, sheet->m_pFontsPage);
        ASSERT_TRUE(page.GetDlgItem(IDC_DS_ALPHABETIZING)->IsWindowEnabled());
        bool shown = false;
        m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& d) {
            shown = true;
            act(d);
        });
        CTestScript::Click(page, IDC_DS_ALPHABETIZING);
        EXPECT_TRUE(shown);
        Press(*sheet, PSBTN_CANCEL);
    }
};

}  // namespace

TEST(SortingSequence, RowsAndQuickEntry)
{
    EXPECT_EQ(CSortingDlg::CountRows(CSortingDlg::LatinDefault), 36);
    EXPECT_EQ(CSortingDlg::CountRows(u" /|"), 0);
    CString primary, equivalents;
    CSortingDlg::RowParts(u" /|a/A|0/|", 2, primary, equivalents);
    EXPECT_EQ(primary, u"0");
    EXPECT_EQ(equivalents, u"");
    CSortingDlg::RowParts(u" /|a/A|", 5, primary, equivalents);
    EXPECT_EQ(primary, u"");
    const struct {
        LPCTSTR typed, sequence;
    } cases[] = {
        {u"a/A|b|c/C", u" /|a/A|b/|c/C|"},
        {u"a/A|b|", u" /|a/A|b/|"},
        {u"", u" /|"},
        {u"x, y/Y", u" /|xy/Y|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSortingDlg::QuickEntrySequence(c.typed), CString(c.sequence));
}

TEST_F(SortingFromFontsTest, CellEditsAreStoredByOkAndNotByCancel)
{
    ASSERT_NE(OpenView(), nullptr);
    // The demo's sequence begins with its blank row; one stored without it
    // (by another tool) is shown and stored with it.
    ASSERT_EQ(StoredSequence(*m_doc).Left(8), u" /|a/A|b");
    const CString before = StoredSequence(*m_doc).Mid(3);
    ASSERT_TRUE(m_doc->WriteSortingSequence(before, u"-'`", 0, TRUE));
    OpenFromFonts([&](CSortingDlg& d) {
        EXPECT_EQ(m_doc->CurrentHelpTopic, 12);
        CDataGrid& grid = SequenceGrid(d);
        EXPECT_EQ(grid.GetRowCount(), CSortingDlg::CountRows(u" /|" + before));
        // Blanks and commas are no units; an apostrophe is refused.
        CString shown;
        int mode = 0;
        AnswerCellPrompt(m_script, u"B, ƀ ", &shown, &mode);
        ClickCell(grid, 1, 1);
        EXPECT_EQ(shown, u"B");
        EXPECT_EQ(mode, 22);
        EXPECT_EQ(d.Sequence().Left(12), u" /|a/A|b/Bƀ|");
        const CString apostrophe = u"An apostrophe (') isn't allowed in the sorting sequence.  Please correct this problem.";
        m_script.AnswerMessageBox(apostrophe, IDOK);
        AnswerCellPrompt(m_script, u"c'");
        ClickCell(grid, 2, 0);
        EXPECT_EQ(m_script.MessageTexts().back(), apostrophe);
        EXPECT_EQ(d.Sequence().Left(14), u" /|a/A|b/Bƀ|c/");
        // The separators of the stored rows are refused too, by name.
        for (const auto& [typed, refusal] :
            {std::pair{u"x/X", u"A slash (/) isn't allowed in a cell of the sorting sequence.  Please correct this problem."},
                std::pair{u"x|y", u"A vertical bar (|) isn't allowed in a cell of the sorting sequence.  Please correct this problem."}}) {
            m_script.AnswerMessageBox(refusal, IDOK);
            AnswerCellPrompt(m_script, typed);
            ClickCell(grid, 2, 0);
            EXPECT_EQ(m_script.MessageTexts().back(), CString(refusal));
            EXPECT_EQ(d.Sequence().Left(14), u" /|a/A|b/Bƀ|c/");
        }
        // A primary typed below the last row is a new last row.
        AnswerCellPrompt(m_script, u"ŋ");
        ClickCell(grid, 40, 0);
        EXPECT_EQ(d.Sequence().Right(4), u"|ŋ/|");
        // An inserted row that stays empty is not stored.
        grid.SetCurrentRow(0);
        CTestScript::Click(d, CSortingDlg::IDC_INSERT_ROW);
        EXPECT_EQ(d.Sequence().Left(8), u" /|/|a/A");
        CTestScript::Click(d, IDOK);
    });
    const CString stored = StoredSequence(*m_doc);
    EXPECT_EQ(stored.Left(12), u" /|a/A|b/Bƀ|");
    EXPECT_EQ(stored.Right(4), u"|ŋ/|");
    EXPECT_EQ(stored.Find(u"|/|"), -1);

    // Cancel stores nothing, and a deleted row keeps its character rows.
    ASSERT_TRUE(HasCharacterRow(*m_doc, u"a"));
    OpenFromFonts([&](CSortingDlg& d) {
        SequenceGrid(d).SetCurrentRow(0);
        CTestScript::Click(d, CSortingDlg::IDC_DELETE_ROW);
        EXPECT_EQ(d.Sequence().Left(6), u" /|b/B");
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(StoredSequence(*m_doc), stored);
    EXPECT_TRUE(HasCharacterRow(*m_doc, u"a"));
}

// A pair of another script is a letter and its capital as "a/A" is: the
// capital is stored on the letter's row.
TEST_F(SortingFromFontsTest, ACapitalOfAnotherScriptIsStoredAsTheLettersCapital)
{
    ASSERT_NE(OpenView(), nullptr);
    OpenFromFonts([&](CSortingDlg& d) {
        CDataGrid& grid = SequenceGrid(d);
        AnswerCellPrompt(m_script, u"\u014B");
        ClickCell(grid, 40, 0);
        AnswerCellPrompt(m_script, u"\u014A");
        ClickCell(grid, 26, 1);
        EXPECT_EQ(d.Sequence().Right(5), u"|\u014B/\u014A|");
        CTestScript::Click(d, IDOK);
    });
    CDaoDatabase::ReleaseAllConnections();
    const std::string rows = killed_child::Query(m_folder.Path().ToUtf8() + "/English.mdb",
        "SELECT Characters || '=' || ifnull(Capitals, '') FROM CharacterFeatureValues ORDER BY ID");
    EXPECT_NE(rows.find("\u014B=\u014A\n"), std::string::npos) << rows;
    EXPECT_NE(rows.find("a=A\n"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("\u014A="), std::string::npos) << "a capital has no row of its own";
}

namespace {

// A click of the mouse on a cell of the sequence grid.
void MouseClickCell(CSortingDlg& d, long row, long column)
{
    CGridDriver(*static_cast<CDatatbl*>(d.GetDlgItem(CSortingDlg::IDC_SEQUENCE_GRID))).Click(row, column);
}

// The prompt a cell opens, answered from the keyboard: what it shows
// selected and `typed` typed over it, then OK; or Cancel pressed.
void TypeIntoCellPrompt(CTestScript& script, const CString& typed)
{
    script.OnDialogOnce<CNewWordDlg>([=](CNewWordDlg& p) {
        CTestScript::PressKey(p, 'A', true);
        TypingInBoxes::TypeText(p, typed);
        CTestScript::Click(p, IDOK);
    });
}
void CancelCellPrompt(CTestScript& script)
{
    script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) { CTestScript::Click(p, IDCANCEL); });
}

// A table of the project as the file holds it, read afresh.
std::string StoredRows(const CTestProgramFolder& folder, const char* table)
{
    CDaoDatabase::ReleaseAllConnections();
    return killed_child::TableRows(folder.Path().ToUtf8() + "/English.mdb", table);
}

// A row of the alphabet deleted from the keyboard, the cell's prompt that
// the click opens cancelled.
void DeleteLetterRow(CTestScript& script, CSortingDlg& d, long row)
{
    CancelCellPrompt(script);
    MouseClickCell(d, row, 0);
    CGridDriver(*static_cast<CDatatbl*>(d.GetDlgItem(CSortingDlg::IDC_SEQUENCE_GRID))).Key(Qt::Key_Delete);
}

// A letter and its capital typed into a row inserted before `row`.
void TypeLetterIntoNewRow(CTestScript& script, CSortingDlg& d, long row, const CString& letter, const CString& capital)
{
    CancelCellPrompt(script);
    MouseClickCell(d, row, 0);
    CTestScript::Click(d, CSortingDlg::IDC_INSERT_ROW);
    TypeIntoCellPrompt(script, letter);
    MouseClickCell(d, row, 0);
    TypeIntoCellPrompt(script, capital);
    MouseClickCell(d, row, 1);
}

// The line of a character's row among them.
std::string CharacterRowOf(const std::string& rows, const std::string& characters)
{
    const std::size_t at = rows.find("|'" + characters + "'|");
    if (at == std::string::npos)
        return std::string();
    const std::size_t start = rows.rfind('\n', at);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return rows.substr(from, rows.find('\n', at) - from);
}

}  // namespace

// A letter moved in the alphabet (its row deleted, then typed into a row
// inserted elsewhere) keeps its character row whole: values, capital and
// comment.
TEST_F(SortingFromFontsTest, ALetterMovedToAnotherRowKeepsItsCharacterRow)
{
    ASSERT_NE(OpenView(), nullptr);
    ASSERT_TRUE(m_doc->SetCharacterComments(u"a", u"  the open vowel"));
    const std::string letter = CharacterRowOf(StoredRows(m_folder, "CharacterFeatureValues"), "a");
    ASSERT_NE(letter.find("'  the open vowel'|'A'"), std::string::npos) << letter;
    OpenFromFonts([&](CSortingDlg& d) {
        DeleteLetterRow(m_script, d, 0);
        ASSERT_EQ(d.Sequence().Left(6), u" /|b/B");
        TypeLetterIntoNewRow(m_script, d, 3, u"a", u"A");
        EXPECT_EQ(d.Sequence().Left(22), u" /|b/B|c/C|d/D|a/A|e/E");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_NE(StoredRows(m_folder, "Sorting_Sequence").find("' /|b/B|c/C|d/D|a/A|e/E|"), std::string::npos);
    EXPECT_EQ(CharacterRowOf(StoredRows(m_folder, "CharacterFeatureValues"), "a"), letter);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// Sort All Words stores the alphabet edited for it with the sort, in one
// change: a sort that is refused, or meets a write failing at any of its
// writes and commits, stores nothing of the alphabet (read afresh, it is the
// one stored before, the words in their old order); one that is made stores
// both.
TEST_F(SortingFromFontsTest, ASortThatIsRefusedOrFailsStoresNothingOfTheAlphabetEditedForIt)
{
    ASSERT_NE(OpenView(), nullptr);
    const std::string alphabet = StoredRows(m_folder, "Sorting_Sequence");
    const std::string words = StoredRows(m_folder, "Nouns");
    ASSERT_LT(words.find("'Bethlehem'"), words.find("'day'"));
    // "b" moved after "d" through the grid, Sort All Words pressed with
    // `arm` armed for the sort alone, and the dialog left by Cancel; what
    // the sort said.
    auto sortWithBAfterD = [&](const std::function<std::shared_ptr<void>()>& arm, bool source = false) {
        std::vector<CString> said;
        auto edit = [&](CSortingDlg& d) {
            DeleteLetterRow(m_script, d, 1);
            TypeLetterIntoNewRow(m_script, d, 3, u"b", u"B");
            ASSERT_EQ(d.Sequence().Left(22), u" /|a/A|c/C|d/D|b/B|e/E");
            {
                CCollectedMessages batch;
                const std::shared_ptr<void> armed = arm();
                CTestScript::Click(d, CSortingDlg::IDC_SORT_ALL_WORDS);
                said = batch.Texts();
            }
            CTestScript::Click(d, IDCANCEL);
        };
        if (!source) {
            OpenFromFonts(edit);
            return said;
        }
        // The source side's alphabet, as the sorting window opens it.
        m_script.OnDialogOnce<CSortingDlg>(edit);
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = 2;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::Sorting, in, out, nullptr);
        return said;
    };
    // Refused: the words' table takes no change.
    RefuseChangesOf(m_folder.Path() + u"/English.mdb", u"Nouns");
    EXPECT_FALSE(sortWithBAfterD([] { return std::shared_ptr<void>(); }).empty());
    EXPECT_EQ(StoredRows(m_folder, "Sorting_Sequence"), alphabet);
    EXPECT_EQ(StoredRows(m_folder, "Nouns"), words);
    AllowChangesOf(m_folder.Path() + u"/English.mdb", u"Nouns");

    // The source side's, refused by the ontology's concepts.
    const std::string ontology = m_folder.Path().ToUtf8() + "/Ontology.mdb";
    const std::string sourceAlphabet = killed_child::TableRows(ontology, "Sorting_Sequence");
    const std::string concepts = killed_child::TableRows(ontology, "Nouns");
    ASSERT_LT(concepts.find("'Bethlehem'"), concepts.find("'day'"));
    RefuseChangesOf(m_folder.Path() + u"/Ontology.mdb", u"Nouns");
    EXPECT_FALSE(sortWithBAfterD([] { return std::shared_ptr<void>(); }, true).empty());
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(killed_child::TableRows(ontology, "Sorting_Sequence"), sourceAlphabet);
    EXPECT_EQ(killed_child::TableRows(ontology, "Nouns"), concepts);
    AllowChangesOf(m_folder.Path() + u"/Ontology.mdb", u"Nouns");

    // A write failing at each write and commit in turn, until the sort is
    // made: then the new alphabet and the new order are stored together.
    int failedSorts = 0;
    for (long failAt = 1;; ++failAt) {
        SCOPED_TRACE("failing at change " + std::to_string(failAt));
        std::shared_ptr<failed_write::EveryConnection> failing;
        const std::vector<CString> said = sortWithBAfterD([&] {
            failing = std::make_shared<failed_write::EveryConnection>(failAt);
            return failing;
        });
        const bool failed = failing->Failed();
        failing.reset();
        const std::string storedAlphabet = StoredRows(m_folder, "Sorting_Sequence");
        const std::string storedWords = StoredRows(m_folder, "Nouns");
        if (storedAlphabet == alphabet) {
            ASSERT_TRUE(failed);
            EXPECT_EQ(storedWords, words);
            EXPECT_FALSE(said.empty());
            ++failedSorts;
            continue;
        }
        EXPECT_NE(storedAlphabet.find("a/A|c/C|d/D|b/B|e/E|"), std::string::npos) << storedAlphabet;
        EXPECT_GT(storedWords.find("'Bethlehem'"), storedWords.find("'day'"));
        break;
    }
    EXPECT_GT(failedSorts, 0);
}

// A letter typed over another row where the alphabet has it already, as a
// row's letter or among its equivalents, is refused by name; the alphabet
// stays as it was.
TEST_F(SortingFromFontsTest, ALetterTheAlphabetHasAlreadyIsRefusedByName)
{
    ASSERT_NE(OpenView(), nullptr);
    const std::string before = StoredRows(m_folder, "Sorting_Sequence");
    const struct {
        long row, column;
        const char16_t* typed;
        const char16_t* named;
    } cases[] = {
        {2, 0, u"a", u"a"},   // over "c"
        {1, 1, u"Ba", u"a"},  // among "b"'s equivalents
        {4, 0, u"B", u"B"},   // another row's capital
        {0, 0, u"A", u"A"},   // the row's own capital
    };
    OpenFromFonts([&](CSortingDlg& d) {
        const CString shown = d.Sequence();
        for (const auto& c : cases) {
            SCOPED_TRACE(CString(c.typed).ToUtf8());
            const CString refusal =
                u"The character '" + CString(c.named) + u"' is already in the sorting sequence.  Please correct this problem.";
            m_script.AnswerMessageBox(refusal, IDOK);
            TypeIntoCellPrompt(m_script, c.typed);
            MouseClickCell(d, c.row, c.column);
            ASSERT_FALSE(m_script.MessageTexts().empty());
            EXPECT_EQ(m_script.MessageTexts().back(), refusal);
            EXPECT_EQ(d.Sequence(), shown);
        }
        // A letter it lacks is taken.
        TypeIntoCellPrompt(m_script, u"Cç");
        MouseClickCell(d, 2, 1);
        EXPECT_EQ(d.Sequence().Left(15), u" /|a/A|b/B|c/Cç");
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(StoredRows(m_folder, "Sorting_Sequence"), before);
}

// Quick Entry checks its pieces as a cell does: a letter, a capital or an
// equivalent typed twice is refused by name and nothing is taken; the
// button stays for another try.
TEST_F(SortingFromFontsTest, QuickEntryRefusesALetterTypedTwiceByName)
{
    ASSERT_NE(OpenView(), nullptr);
    ASSERT_TRUE(m_doc->WriteSortingSequence(u" /|", CString(), 0, TRUE));
    const std::string before = StoredRows(m_folder, "Sorting_Sequence");
    const struct {
        const char16_t* typed;
        const char16_t* named;
    } cases[] = {
        {u"a/A|b/B|a", u"a"},
        {u"a/A|b/A", u"A"},
        {u"a/Aá|e/E|o/Oá", u"á"},
    };
    m_script.AnswerMessageBox(u"Do you want the Latin alphabet entered so that you can edit it for your language?", IDNO);
    OpenFromFonts([&](CSortingDlg& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(CString(c.typed).ToUtf8());
            const CString refusal = u"The character '" + CString(c.named) +
                                    u"' is already in the sorting sequence.  Please correct this problem.";
            m_script.AnswerMessageBox(refusal, IDOK);
            TypeIntoCellPrompt(m_script, c.typed);
            CTestScript::Click(d, CSortingDlg::IDC_QUICK_ENTRY);
            ASSERT_FALSE(m_script.MessageTexts().empty());
            EXPECT_EQ(m_script.MessageTexts().back(), refusal);
            EXPECT_EQ(d.Sequence(), u" /|");
            EXPECT_TRUE(d.GetDlgItem(CSortingDlg::IDC_QUICK_ENTRY)->IsWindowEnabled());
        }
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(StoredRows(m_folder, "Sorting_Sequence"), before);

    // Corrected, it is taken.
    m_script.AnswerMessageBox(u"Do you want the Latin alphabet entered so that you can edit it for your language?", IDNO);
    OpenFromFonts([&](CSortingDlg& d) {
        TypeIntoCellPrompt(m_script, u"a/Aá|b/B|o/O");
        CTestScript::Click(d, CSortingDlg::IDC_QUICK_ENTRY);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_NE(StoredRows(m_folder, "Sorting_Sequence").find("' /|a/Aá|b/B|o/O|'"), std::string::npos)
        << StoredRows(m_folder, "Sorting_Sequence");
}

TEST_F(SortingFromFontsTest, ADoubleClickEditsTheCellThroughThePromptAlone)
{
    ASSERT_NE(OpenView(), nullptr);
    OpenFromFonts([&](CSortingDlg& d) {
        CDataGrid& grid = SequenceGrid(d);
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCellRect(1, 1, 0, &l, &t, &r, &b));
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
            QMouseEvent e(type, at, client->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(client, &e);
        };
        // The first press opens the prompt; the double click opens it again
        // and not the grid's own entry, which would edit a text nobody sees.
        AnswerCellPrompt(m_script, u"B");
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        CString shown;
        AnswerCellPrompt(m_script, u"Bƀ", &shown);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        EXPECT_EQ(shown, u"B");
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(d.Sequence().Left(12), u" /|a/A|b/Bƀ|");
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SortingFromFontsTest, AProjectWithoutAnAlphabetIsOfferedTheLatinOne)
{
    ASSERT_NE(OpenView(), nullptr);
    m_doc->WriteSortingSequence(u" /|", CString(), 0, TRUE);
    const CString question = u"Do you want the Latin alphabet entered so that you can edit it for your language?";
    m_script.AnswerMessageBox(question, IDYES);
    OpenFromFonts([&](CSortingDlg& d) {
        EXPECT_EQ(SequenceGrid(d).GetRowCount(), 36);
        EXPECT_EQ(d.Sequence(), CString(CSortingDlg::LatinDefault));
        // Taken: stored at once, with the capitals of its 26 letters.
        EXPECT_EQ(StoredSequence(*m_doc), CString(CSortingDlg::LatinDefault));
        for (const LPCTSTR letter : {u"a", u"q", u"z"}) {
            const CString values = m_doc->GetCharacterFeatureValues(letter);
            EXPECT_EQ(values.Mid(values.Find(u'^') + 1), CString(letter).MakeUpper()) << CString(letter).ToUtf8();
        }
        CTestScript::Click(d, IDCANCEL);
    });
    // Cancel does not take it back.
    EXPECT_EQ(StoredSequence(*m_doc), CString(CSortingDlg::LatinDefault));

    m_doc->WriteSortingSequence(u" /|", CString(), 0, TRUE);

    m_script.AnswerMessageBox(question, IDNO);
    OpenFromFonts([&](CSortingDlg& d) {
        EXPECT_EQ(SequenceGrid(d).GetRowCount(), 25);
        EXPECT_TRUE(d.GetDlgItem(CSortingDlg::IDC_QUICK_ENTRY)->IsWindowEnabled());
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 46);
            static_cast<CRichEdit3Ctrl*>(p.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(u"α/Α|β|γ/Γ", 1200, ST_DEFAULT);
            CTestScript::Click(p, IDOK);
        });
        CTestScript::Click(d, CSortingDlg::IDC_QUICK_ENTRY);
        EXPECT_FALSE(d.GetDlgItem(CSortingDlg::IDC_QUICK_ENTRY)->IsWindowEnabled());
        EXPECT_EQ(SequenceGrid(d).GetRowCount(), 25);
        CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/lexicon/sorting-greek.png");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(StoredSequence(*m_doc), u" /|α/Α|β/|γ/Γ|");
}

TEST_F(SortingFromFontsTest, TheLatinAlphabetOffersItsDefaultPhoneticFeaturesAtTheNextPaint)
{
    // The program's own registration opens the offer.
    ASSERT_NE(OpenView(), nullptr);
    ASSERT_TRUE(CWindowOpeners::IsRegistered(OpenerWindow::DefaultPhoneticFeatures));
    for (int k = m_doc->GetPhoneticFeatureCount(CString()); k >= 1; --k)
        m_doc->DeletePhoneticFeature(m_doc->GetPhoneticFeatureName(k, CString()));
    m_doc->WriteSortingSequence(u" /|", CString(), 0, TRUE);
    const CString question = u"Do you want the Latin alphabet entered so that you can edit it for your language?";
    int offers = 0;
    auto pickTypeAndVoice = [&](CNewPhoneticFeaturesDlg& d) {
        ++offers;
        // The letters are stored by then: the dialog gives them their values.
        EXPECT_EQ(StoredSequence(*m_doc), CString(CSortingDlg::LatinDefault));
        QApplication::processEvents();
        CGridDriver(d.Grid).Click(0, 0);
        CGridDriver(d.Grid).Click(1, 0);
        CTestScript::Click(d, IDOK);
    };

    // Taken: offered once the dialog has painted, and kept after Cancel.
    m_script.AnswerMessageBox(question, IDYES);
    m_script.OnDialogOnce<CNewPhoneticFeaturesDlg>(pickTypeAndVoice);
    OpenFromFonts([&](CSortingDlg& d) {
        EXPECT_EQ(offers, 0);
        PaintAndPump(d);
        EXPECT_EQ(offers, 1);
        EXPECT_EQ(m_doc->CurrentHelpTopic, 12);
        PaintAndPump(d);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(offers, 1);
    ASSERT_EQ(m_doc->GetPhoneticFeatureCount(CString()), 2);
    EXPECT_EQ(m_doc->GetPhoneticFeatureName(1, CString()), u"Type");
    EXPECT_EQ(m_doc->GetPhoneticFeatureName(2, CString()), u"Voice");
    EXPECT_EQ(m_doc->GetCharacterFeatureValues(u"b"), u"CY^B");
    EXPECT_EQ(m_doc->GetCharacterFeatureValues(u"a"), u"VY^A");

    // An alphabet already there is stored again without the offer.
    OpenFromFonts([&](CSortingDlg& d) {
        PaintAndPump(d);
        SequenceGrid(d).SetCurrentRow(0);
        CTestScript::Click(d, CSortingDlg::IDC_DELETE_ROW);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(offers, 1);
}

TEST_F(SortingFromFontsTest, EveryKeyMarksTheAlphabetChangedAndSortingGoesOnByTheStoredOne)
{
    ASSERT_NE(OpenView(), nullptr);
    CString stored, storedIgnored;
    int fontType = 0;
    m_doc->GetSortingSequence(stored, storedIgnored, fontType, TRUE);
    const CString refusal =
        u"An apostrophe (') isn't allowed in the list of ignored characters.  Please correct this problem.";
    OpenFromFonts([&](CSortingDlg& d) {
        CWnd* sortAll = d.GetDlgItem(CSortingDlg::IDC_SORT_ALL_WORDS);
        ASSERT_FALSE(sortAll->IsWindowEnabled());
        // An arrow key in the grid counts as a change like the others.
        GridEventArgs key;
        key.keyCode = 40;
        SequenceGrid(d).impl().Raise(-602, key);
        EXPECT_TRUE(sortAll->IsWindowEnabled());
        EXPECT_TRUE(d.Changed());
        // Ignored characters that cannot be stored: the words are sorted by
        // the alphabet stored before, whose ignored characters come back.
        auto* ignored = static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(CSortingDlg::IDC_IGNORED_EDIT));
        ignored->SetTextEx(storedIgnored + u"x'", 1200, ST_DEFAULT);
        m_script.AnswerMessageBox(refusal, IDOK);
        CString typed;
        ignored->GetText(typed, 1200);
        ASSERT_EQ(typed, storedIgnored + u"x'");
        CTestScript::Click(d, CSortingDlg::IDC_SORT_ALL_WORDS);
        ASSERT_FALSE(m_script.MessageTexts().empty());
        EXPECT_EQ(m_script.MessageTexts().back(), refusal);
        CString shown;
        ignored->GetText(shown, 1200);
        EXPECT_EQ(shown, storedIgnored);
        EXPECT_FALSE(sortAll->IsWindowEnabled());
        CTestScript::Click(d, IDCANCEL);
    });
    CString after, afterIgnored;
    m_doc->GetSortingSequence(after, afterIgnored, fontType, TRUE);
    EXPECT_EQ(afterIgnored, storedIgnored);
}

// The font radios stay hidden; shown here, they set the width of a sorting
// unit, and with it whether Enter presses OK.
TEST_F(SortingFromFontsTest, TheHiddenFontRadiosSetTheFontTypeStoredAndTheEnterKey)
{
    ASSERT_NE(OpenView(), nullptr);
    auto storedFontType = [&] {
        CString sequence, ignored;
        int fontType = -1;
        m_doc->GetSortingSequence(sequence, ignored, fontType, TRUE);
        return fontType;
    };
    ASSERT_EQ(storedFontType(), 0);
    OpenFromFonts([&](CSortingDlg& d) {
        EXPECT_FALSE(d.GetDlgItem(CSortingDlg::IDC_FONT_UNICODE)->IsWindowVisible());
        d.GetDlgItem(CSortingDlg::IDC_FONT_UNICODE)->ShowWindow(SW_SHOW);
        CTestScript::Click(d, CSortingDlg::IDC_FONT_UNICODE);
        EXPECT_TRUE(d.Changed());
        // Enter belongs to an input method composing two-unit characters.
        CTestScript::Focus(d, CSortingDlg::IDC_IGNORED_EDIT);
        CTestScript::PressKey(d, VK_RETURN);
        EXPECT_FALSE(d.IsEnded());
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(storedFontType(), 1);
    OpenFromFonts([&](CSortingDlg& d) {
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(CSortingDlg::IDC_FONT_UNICODE))->GetCheck(), 1);
        d.GetDlgItem(CSortingDlg::IDC_FONT_NON_UNICODE)->ShowWindow(SW_SHOW);
        CTestScript::Click(d, CSortingDlg::IDC_FONT_NON_UNICODE);
        CTestScript::Focus(d, CSortingDlg::IDC_IGNORED_EDIT);
        CTestScript::PressKey(d, VK_RETURN);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(storedFontType(), 0);
}

TEST_F(SortingFromFontsTest, TheWheelMovesTheRowsByItsSteps)
{
    ASSERT_NE(OpenView(), nullptr);
    m_doc->WriteSortingSequence(CSortingDlg::LatinDefault, CString(), 0, TRUE);
    OpenFromFonts([&](CSortingDlg& d) {
        CDataGrid& grid = SequenceGrid(d);
        ASSERT_EQ(grid.GetRowCount(), 36);
        struct Step {
            long from;
            short delta;
            long to;
        };
        for (const Step& s : {Step{0, -120, 1}, Step{0, -240, 10}, Step{30, -240, 35}, Step{0, -360, 20},
                 Step{20, -360, 35}, Step{5, 120, 4}, Step{0, 120, 0}, Step{30, 240, 20}, Step{8, 240, 0},
                 Step{30, 360, 10}, Step{15, 360, 0}, Step{50, 360, 10}}) {
            grid.SetFirstVisibleRow(2, s.from);
            d.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(s.delta)), 0);
            EXPECT_EQ(grid.GetFirstVisibleRow(2), s.to) << s.from << " " << s.delta;
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(TargetViewTest, TheLexiconSetupOpensTheSortingDialogBesideIt)
{
    RegisterLexiconWindows();
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_SETUP, BN_CLICKED), 0);
    CLexiconSetupDlg& setup = TargetViewTestAccess::Setup(*view);
    CTestScript::Click(setup, IDC_SETUP_SORTING);
    auto* window = dynamic_cast<CSortingWindow*>(setup.SortingWindow.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->HasWindow());
    CSortingDlg& sorting = *window->Dialog();
    // Deleting "a/A" and confirming takes the row and its character rows.
    SequenceGrid(sorting).SetCurrentRow(0);
    CTestScript::Click(sorting, CSortingDlg::IDC_DELETE_ROW);
    CTestScript::Click(sorting, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(window->HasWindow());
    EXPECT_EQ(StoredSequence(*m_doc).Left(6), u" /|b/B");
    EXPECT_EQ(m_doc->SortingUnitCount, CSortingDlg::CountRows(StoredSequence(*m_doc)) + 1);
    ASSERT_TRUE(HasCharacterRow(*m_doc, u"b"));
    EXPECT_FALSE(HasCharacterRow(*Reloaded(), u"a"));
    EXPECT_FALSE(HasCharacterRow(*Reloaded(), u"A"));
    CTestScript::Click(setup, IDCANCEL);
    CWindowOpeners::Unregister(OpenerWindow::Sorting);
    CWindowOpeners::Unregister(OpenerWindow::TargetAlphabet);
}

TEST_F(TargetViewTest, AfterASortFromItsSetupTheLexiconViewShowsAndOpensTheWordsInTheirNewPlaces)
{
    RegisterLexiconWindows();
    UseYearFirstAlphabet();
    CTargetView* view = OpenLexicon(ID_LEXICON_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    ASSERT_EQ(grid.GetCellValue(0, 0), u"Bethlehem");
    ASSERT_EQ(grid.GetCellValue(19, 0), u"year");
    const CString yearGloss = grid.GetCellValue(19, 1);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_SETUP, BN_CLICKED), 0);
    CLexiconSetupDlg& setup = TargetViewTestAccess::Setup(*view);
    SortAllWordsFromSetup(setup);
    ASSERT_EQ(m_doc->GetTargetEntryField(1, 0, 0), u"year");

    // Every row shows the word now at its place, and a right click opens it.
    for (long row = 0; row < 20; ++row)
        EXPECT_EQ(grid.GetCellValue(row, 0), m_doc->GetTargetEntryField(1, static_cast<int>(row), 0)) << row;
    EXPECT_EQ(grid.GetCellValue(0, 1), yearGloss);
    EXPECT_EQ(grid.GetCellValue(1, 0), u"Bethlehem");
    for (long row : {0L, 19L}) {
        auto prompt = AnswerPrompt(CString(), IDCANCEL);
        RightClick(grid, row, 0);
        EXPECT_EQ(prompt->shown, grid.GetCellValue(row, 0)) << row;
    }
    CTestScript::Click(setup, IDCANCEL);
    CWindowOpeners::Unregister(OpenerWindow::Sorting);
    CWindowOpeners::Unregister(OpenerWindow::TargetAlphabet);
}


}  // namespace ZARN_UNITY_ID
}  // namespace
