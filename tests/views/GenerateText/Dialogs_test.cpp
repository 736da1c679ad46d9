// The unspecified character dialog on the demo project: what it writes to
// the alphabet's stored sequence, reached through the document's own
// character check and directly.
#include <gtest/gtest.h>

#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "tests/shared/GridDriver.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "views/GenerateText/UnspecifiedCharacter.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The background colours of a chosen row and of any other row, compared with what the grid's first
// column really shows.
constexpr COLORREF Selected = RGB(0, 255, 64);
constexpr COLORREF White = RGB(255, 255, 255);
// Each unit is a primary character, a slash, its equivalents and a bar. The blank's unit takes 3
// characters and each letter's takes 4, so a starts at 3, b at 7, c at 11, d at 15, e at 19 and f
// at 23. The Left and Mid calls in the tests rely on these positions.
const CString EnglishSequence = u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|"
                                u"u/U|v/V|w/W|x/X|y/Y|z/Z|";

// The font type starts at -1, so a later check for 0 can pass only if the document really filled
// it in.
struct Stored {
    CString sequence, ignored;
    int fontType = -1;
};

class UnspecifiedCharacterTest : public TranslationViewTest {
protected:
    void SetUp() override
    {
        TranslationViewTest::SetUp();
        ASSERT_NE(Open(), nullptr);
    }
    // Reads what is stored for one side, TRUE for the target and FALSE for the source. The
    // alphabet in memory can differ, and some tests make it differ on purpose.
    Stored Read(BOOL target)
    {
        Stored s;
        m_doc->GetSortingSequence(s.sequence, s.ignored, s.fontType, target);
        return s;
    }
    // Goes to the dialog's own entry point, past the document's word check. The result is TRUE
    // when the character is settled and FALSE when the person cancels.
    BOOL Ask(BOOL target, BOOL cancelAllowed, const CString& word, const CString& character)
    {
        return CUnspecifiedCharacter::Ask(
            *m_doc, m_doc->CurrentSourceTextType, target, cancelAllowed, word, character);
    }
    static COLORREF RowColour(CUnspecifiedCharacter& d, long row)
    {
        return static_cast<COLORREF>(d.PrimaryGrid.GetCells().GetItem(row, 0).GetBackColor());
    }
};

TEST_F(UnspecifiedCharacterTest, TheDocumentsCharacterCheckAsksAndTheWordIsAcceptedAfterAnEquivalence)
{
    ASSERT_TRUE(m_doc->UnspecifiedCharacterDialog) << "set for every document by the start-up hooks";
    // Both dialogs open inside the single CheckWordCharacters call below, so both handlers are
    // queued before it, in the order in which the dialogs appear.
    m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
        EXPECT_EQ(d.Word, u"caf\u00e9");
        EXPECT_EQ(d.Character, u"\u00e9");
        EXPECT_TRUE(d.TargetSide);
        EXPECT_TRUE(d.GetDlgItem(IDCANCEL)->IsWindowEnabled());
        // Every entry but the first (the blank) is offered: row 4 is "e".
        EXPECT_EQ(d.PrimaryGrid.GetRows().GetCount(), 26);
        CGridDriver(d.PrimaryGrid).Click(4, 0);
        EXPECT_EQ(d.SelectedRow, 4);
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/unspecified-character.png"));
        CTestScript::Click(d, IDOK);
    });
    // The project has phonetic features: the new character's are asked next.
    m_script.OnDialogOnce<CPhoneticFeaturesDlg>([&](CPhoneticFeaturesDlg& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, u"Specify the features for this new character");
        EXPECT_EQ(d.NewCharacter, u"\u00e9");
        const long row = d.Grid.GetCurrentCell().GetRow();
        ASSERT_GE(row, 0);
        // The grid leaves out the document's first entries. FirstEntry is added to a grid row to
        // get the index into the document's arrays.
        EXPECT_EQ(m_doc->CharacterValueCharacters[row + d.FirstEntry], u"\u00e9");
        CTestScript::Click(d, IDOK);
    });
    // Three of the four letters are already in the alphabet, so the question comes up once. The
    // result 1 means the word is accepted.
    EXPECT_EQ(m_doc->CheckWordCharacters(u"caf\u00e9"), 1);
    EXPECT_EQ(m_script.DialogsShown(), (std::vector<UINT>{IDD_UNSPECIFIED_CHARACTER, IDD_PHONETIC_FEATURES}));
    const Stored target = Read(TRUE);
    // The e unit fills positions 19 to 22. Left(19) ends after d and Mid(23) starts at f, so only
    // that unit has changed, with the new character after its capital.
    EXPECT_EQ(target.sequence, CString(EnglishSequence).Left(19) + u"e/E\u00e9|" + CString(EnglishSequence).Mid(23));
    EXPECT_EQ(target.ignored, u"-'`");
    // The reloaded alphabet knows the character now: no second question.
    EXPECT_EQ(m_doc->CheckWordCharacters(u"\u00e9t\u00e9"), 1);
    EXPECT_EQ(m_script.DialogsShown().size(), 2u);
}

// A word refused in the end changes nothing: not the alphabet a first
// character was ignored into, nor the characters' stored values.
TEST_F(UnspecifiedCharacterTest, ARefusedWordLeavesTheAlphabetAndTheCharactersValuesAsTheyWere)
{
    // Collects one column of the stored table in row order. The recordset is closed at the end,
    // because the document has just this one current recordset and the word check needs it too.
    auto rows = [&] {
        std::vector<CString> texts;
        EXPECT_TRUE(m_doc->OpenDatabase(u"English") && m_doc->OpenTableRecordset(u"CharacterFeatureValues"));
        for (; !m_doc->CurrentRecordset->IsEOF(); m_doc->CurrentRecordset->MoveNext())
            texts.push_back(CString(m_doc->CurrentRecordset->GetFieldValue(u"Characters").bstrVal));
        m_doc->CloseRecordset();
        return texts;
    };
    const std::vector<CString> before = rows();
    const Stored stored = Read(TRUE);
    m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
        EXPECT_EQ(d.Character, u"\u00f1");
        // The first character is settled with OK, so its change is made before the second one is
        // asked about. The refusal later has to undo it.
        CTestScript::SetCheck(d, IDC_UC_IGNORE, true);
        CTestScript::Click(d, IDOK);
    });
    // Cancelling the features does not end the check. The third dialog still opens for the next
    // unknown character, and its Cancel is what refuses the word.
    m_script.OnDialogOnce<CPhoneticFeaturesDlg>([&](CPhoneticFeaturesDlg& d) { CTestScript::Click(d, IDCANCEL); });
    m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
        EXPECT_EQ(d.Character, u"\u00e7");
        CTestScript::Click(d, IDCANCEL);
    });
    // The result is 0 because one of the two unknown characters was refused. Having settled the
    // other one is not enough.
    EXPECT_EQ(m_doc->CheckWordCharacters(u"\u00f1a\u00e7"), 0);
    EXPECT_EQ(m_script.DialogsShown(),
        (std::vector<UINT>{IDD_UNSPECIFIED_CHARACTER, IDD_PHONETIC_FEATURES, IDD_UNSPECIFIED_CHARACTER}));
    const Stored after = Read(TRUE);
    EXPECT_EQ(after.sequence, stored.sequence);
    EXPECT_EQ(after.ignored, stored.ignored);
    EXPECT_EQ(m_doc->SortingIgnoredCharacters, stored.ignored) << "the alphabet in memory too";
    EXPECT_EQ(rows(), before);
}

// The table shows the stored sequence of the side in hand, and OK writes
// that sequence with the choice in it, whatever alphabet is in memory.
TEST_F(UnspecifiedCharacterTest, OkWritesTheStoredSequenceOfItsSideWhateverAlphabetIsInMemory)
{
    const Stored sourceBefore = Read(FALSE);
    ASSERT_FALSE(sourceBefore.sequence.IsEmpty());
    // Rows count from a, as the blank is not offered. Row 1 is b, so the character joins b/B and
    // the rest goes on at 11 with c. Row 2 is c, and the rest goes on at 15 with d. An ignored
    // character leaves the sequence alone and goes to the end of the ignored ones.
    const struct Case {
        const char* name;
        BOOL target;
        int memory;  // 0: the target alphabet off (empty), 1: the source alphabet loaded
        long row;    // -1: ignore the character
        CString expectedSequence, expectedIgnored;
    } cases[] = {
        {"target, project without alphabet", TRUE, 0, 1,
            u" /|a/A|b/B\u00f0|" + CString(EnglishSequence).Mid(11), u"-'"},
        {"target ignore, source in memory", TRUE, 1, -1, EnglishSequence, u"-'\u00f0"},
        {"source side", FALSE, 1, 2, u" /|a/A|b/B|c/C\u00f0|" + CString(EnglishSequence).Mid(15), sourceBefore.ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are written afresh for each case. Otherwise the character added by one case
        // would already be known in the next, and nothing would be asked.
        m_doc->WriteSortingSequence(EnglishSequence, u"-'", 0, TRUE);
        m_doc->WriteSortingSequence(sourceBefore.sequence, sourceBefore.ignored, 0, FALSE);
        const Stored other = Read(!c.target);
        if (c.memory == 0) {
            // The flag has to be cleared before loading. With it at 0 the load leaves no units in
            // memory, although the stored sequence is still there.
            m_doc->HasAlphabet = 0;
            m_doc->LoadAlphabet(TRUE);
            ASSERT_EQ(m_doc->SortingUnitCount, 0);
        } else {
            m_doc->HasAlphabet = 1;
            m_doc->LoadAlphabet(FALSE);
        }
        m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
            if (c.row < 0)
                CTestScript::SetCheck(d, IDC_UC_IGNORE, true);
            else
                CGridDriver(d.PrimaryGrid).Click(c.row, 0);
            CTestScript::Click(d, IDOK);
        });
        EXPECT_TRUE(Ask(c.target, TRUE, u"\u00f0e", u"\u00f0"));
        const Stored written = Read(c.target);
        EXPECT_EQ(written.sequence, c.expectedSequence);
        EXPECT_EQ(written.ignored, c.expectedIgnored);
        EXPECT_EQ(written.fontType, 0);
        // The side that was not asked about is read again, to catch a write that went to the wrong
        // alphabet.
        const Stored otherAfter = Read(!c.target);
        EXPECT_EQ(otherAfter.sequence, other.sequence) << "the other side's alphabet is left alone";
    }
}

// A letter the stored alphabet has is never asked about, whatever the
// alphabet in memory holds; and a letter chosen as equivalent to the
// primary character it already belongs to is not stored twice.
TEST_F(UnspecifiedCharacterTest, ALetterTheAlphabetHasIsNeverAskedNorMadeItsOwnEquivalent)
{
    // Memory is emptied first, so the answers below can come only from the stored alphabet.
    m_doc->HasAlphabet = 0;
    m_doc->LoadAlphabet(TRUE);
    ASSERT_EQ(m_doc->SortingUnitCount, 0);
    // One letter for each place where a character can be known: k is a primary character, K an
    // equivalent, and the hyphen is ignored.
    for (const LPCTSTR letter : {u"k", u"K", u"-"})
        EXPECT_TRUE(Ask(TRUE, TRUE, u"kaK-", letter));
    EXPECT_TRUE(m_script.DialogsShown().empty());
    EXPECT_EQ(Read(TRUE).sequence, EnglishSequence);

    // Opened all the same: "k" (row 10, after the blank that is not offered) chosen for "k".
    m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
        CGridDriver(d.PrimaryGrid).Click(10, 0);
        CTestScript::Click(d, IDOK);
    });
    // Built by hand, because Ask would return for a known letter without opening the dialog.
    // Writing the choice as usual would give k/Kk, so the unchanged sequence shows that the
    // repetition is left out.
    CUnspecifiedCharacter dialog;
    dialog.Document = m_doc.get();
    dialog.Word = u"kaka";
    dialog.Character = u"k";
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Read(TRUE).sequence, EnglishSequence);
}

TEST_F(UnspecifiedCharacterTest, ARowAndTheIgnoreBoxExcludeEachOtherAndOkWantsAChoice)
{
    // Two message boxes come up in this test: one for OK without a choice, and one further down
    // when the slash is refused as an equivalent.
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
        EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->IsWindowEnabled());
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts(),
            std::vector<CString>{u"Please select a Primary Character in the table, add a New Primary Character, or "
                                 u"check the Ignore option."});
        CTestScript::PressKey(d, VK_ESCAPE);  // no way out without an answer
        EXPECT_TRUE(d.IsWindowVisible());

        CGridDriver(d.PrimaryGrid).Click(2, 0);
        EXPECT_EQ(RowColour(d, 2), Selected);
        // Checking the box has to clear both the selected row and its colour. A later click on a
        // row clears the box in turn, in the member as well as in the control.
        CTestScript::SetCheck(d, IDC_UC_IGNORE, true);
        EXPECT_EQ(d.SelectedRow, -1);
        EXPECT_EQ(RowColour(d, 2), White);
        CGridDriver(d.PrimaryGrid).Click(4, 0);
        EXPECT_FALSE(d.IgnoreCharacter);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_UC_IGNORE), 0u);
        // Moving straight from one row to another must whiten the old one, or two rows would look
        // chosen.
        CGridDriver(d.PrimaryGrid).Click(1, 0);
        EXPECT_EQ(RowColour(d, 4), White);
        EXPECT_EQ(RowColour(d, 1), Selected);
        EXPECT_EQ(d.SelectedRow, 1);
        d.PrimaryGrid.GetGrid()->BeginEdit();
        EXPECT_FALSE(d.PrimaryGrid.GetGrid()->IsEditing()) << "the cells are drawn, not typed into";
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(Ask(TRUE, FALSE, u"na\u00efve", u"\u00ef"));
    EXPECT_EQ(Read(TRUE).sequence, u" /|a/A|b/B\u00ef|" + CString(EnglishSequence).Mid(11));

    // "/" and "|" separate the entries: refused as equivalents, fine to ignore.
    m_script.ClearMessages();
    m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
        // The first OK is refused with a message and the dialog stays open, so the same handler
        // can go on to ignore the slash, which is accepted.
        CGridDriver(d.PrimaryGrid).Click(0, 0);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().size(), 1u);
        CTestScript::SetCheck(d, IDC_UC_IGNORE, true);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(Ask(TRUE, FALSE, u"and/or", u"/"));
    EXPECT_EQ(Read(TRUE).sequence.Find(u"b/B/"), -1);
    EXPECT_EQ(Read(TRUE).ignored, u"-'`/");
}

TEST_F(UnspecifiedCharacterTest, CancelWritesNothingAndTheCharacterCellNamesBlanks)
{
    // An alphabet stored without its blank first unit, so that a blank is
    // asked about too.
    ASSERT_TRUE(m_doc->WriteSortingSequence(CString(EnglishSequence).Mid(3), u"-'`", 0, TRUE));
    const Stored before = Read(TRUE);
    const struct {
        CString character, shown;
    } cases[] = {{u" ", u"space"}, {u"", u"no character"}, {u"\u00e7", u"\u00e7"}};
    for (const auto& c : cases) {
        m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
            EXPECT_EQ(d.CharacterDisplayText(), c.shown);
            // A row is chosen before the Cancel, to show that the selection alone stores nothing.
            CGridDriver(d.PrimaryGrid).Click(0, 0);
            CTestScript::Click(d, IDCANCEL);
        });
        EXPECT_FALSE(Ask(TRUE, TRUE, u"gar\u00e7on", c.character));
    }
    const Stored after = Read(TRUE);
    EXPECT_EQ(after.sequence, before.sequence);
    EXPECT_EQ(after.ignored, before.ignored);
}

TEST_F(UnspecifiedCharacterTest, ANewPrimaryCharacterIsAddedToTheAlphabetOfTheSideInHand)
{
    // The program registers the alphabet dialog: first without it.
    CWindowOpeners::Unregister(OpenerWindow::TargetAlphabet);
    m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
        EXPECT_FALSE(d.GetDlgItem(IDC_UC_ADD_PRIMARY)->IsWindowEnabled()) << "no alphabet dialog to open";
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_FALSE(Ask(FALSE, TRUE, u"word", u"\u00f8"));

    const Stored source = Read(FALSE);
    // A new unit at the end: the character as primary, with nothing between the slash and the bar
    // because it has no equivalents yet.
    const CString added = source.sequence + u"\u00f8/|";
    std::vector<BOOL> sides;
    // Takes the place of the alphabet dialog: it notes which side it was opened for, writes the
    // longer sequence to that side, and reports OK.
    CScriptedOpener alphabet(OpenerWindow::TargetAlphabet, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        const BOOL target = w.In.projectSide == 1;
        sides.push_back(target);
        w.In.doc->WriteSortingSequence(added, source.ignored, 0, target);
        return IDOK;
    });
    m_script.OnDialogOnce<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& d) {
        // No click on OK follows. Once the alphabet dialog has added the character, the question
        // is answered and this dialog closes by itself.
        CTestScript::Click(d, IDC_UC_ADD_PRIMARY);
    });
    EXPECT_TRUE(Ask(FALSE, FALSE, u"word", u"\u00f8"));
    // A single FALSE: the alphabet dialog was opened once, and for the source side.
    EXPECT_EQ(sides, std::vector<BOOL>{FALSE});
    // Written once, by the alphabet dialog; the document's alphabet has it.
    EXPECT_EQ(Read(FALSE).sequence, added);
    EXPECT_EQ(Read(TRUE).sequence, EnglishSequence);
    // The new unit was put last, so it is found at the count less one. This reads the alphabet in
    // memory, which must have been loaded again after the write.
    EXPECT_EQ(m_doc->SortingPrimaryCharacters.GetAt(m_doc->SortingUnitCount - 1), u"\u00f8");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
