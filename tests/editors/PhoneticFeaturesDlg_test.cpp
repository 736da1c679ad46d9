// The phonetic features dialogs as a linguist reaches them: the alphabet
// dialog's "Phonetic Features" and "Capital Letters" buttons, the prompt after
// a new character, and the starting features of a project given the Latin
// alphabet; each change checked in what the project stores.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstdlib>
#include <functional>

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "editors/RuleDialogs/FeatureValuesDlg.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "lexicon/LexiconWindows.h"
#include "lexicon/SortingDlg.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/grid/DataGridQt.h"
#include "platform/ui/DatatblHost.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/CellInk.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CPhoneticFeaturesDlg;

// The alphabet dialog's modeless phonetic features dialog, or null while it
// has no window.
D* OpenPhoneticDialog(CSortingDlg& s)
{
    COpenedWindow* window = s.PhoneticFeaturesWindow();
    return window && window->HasWindow() ? dynamic_cast<D*>(window->Window()) : nullptr;
}

// Button `button` of the alphabet dialog pressed, `person` acting in the
// phonetic features dialog it shows beside it and closing it.
void InPhoneticDialogOf(CSortingDlg& s, int button, const std::function<void(D&)>& person)
{
    ASSERT_TRUE(s.GetDlgItem(button)->IsWindowEnabled());
    CTestScript::Click(s, button);
    D* d = OpenPhoneticDialog(s);
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    person(*d);
    // Its close message reaches the alphabet dialog, which destroys it.
    QApplication::processEvents();
    EXPECT_EQ(OpenPhoneticDialog(s), nullptr);
}

class PhoneticFeaturesDlgTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        RegisterLexiconWindows();
        RegisterRuleDialogWindows();
        RegisterPhoneticFeaturesWindows();
        OpenWithCommand(0);
        doc = m_doc.get();
        // Two features of the project's own, the second with no letter yet
        // in the characters' values.
        for (int k = doc->GetPhoneticFeatureCount(CString()); k >= 1; --k)
            doc->DeletePhoneticFeature(doc->GetPhoneticFeatureName(k, CString()));
        doc->SavePhoneticFeature(u"Voice", u"Yes/Y|No/N|Not Applicable/n|", CString(), CString());
        doc->LoadCharacterValueTable();
        ASSERT_GT(doc->CharacterValueCount, 3);
    }
    void TearDown() override
    {
        for (OpenerWindow key : {OpenerWindow::Sorting, OpenerWindow::TargetAlphabet, OpenerWindow::PhoneticFeatures,
                 OpenerWindow::DefaultPhoneticFeatures})
            CWindowOpeners::Unregister(key);
        MainViewTest::TearDown();
    }

    // The alphabet dialog opened, its button `button` pressed, `person`
    // acting in the phonetic features dialog it opens.
    void FromAlphabetDialog(int button, std::function<void(D&)> person)
    {
        bool opened = false;
        m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& s) {
            InPhoneticDialogOf(s, button, [&](D& d) {
                opened = true;
                person(d);
            });
            CTestScript::Click(s, IDCANCEL);
        });
        CSortingDlg sorting(nullptr);
        sorting.m_pDoc = doc;
        sorting.DoModal();
        EXPECT_TRUE(opened);
    }
    static CDataGrid& Grid(D& d) { return *d.Grid.GetGrid(); }
    // A press on a column's heading, as the grid reports it.
    static void PressHeading(CDataGrid& grid, long column)
    {
        GridEventArgs args;
        args.button = 1;
        args.row = -1;
        args.column = column;
        grid.impl().Raise(53, args);
    }
    static void Press(CDataGrid& grid, long row, long column, bool twice)
    {
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b)) << row << "," << column;
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
            QMouseEvent e(type, at, client->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(client, &e);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        if (twice) {
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        }
    }
    static void Choose(CDataGrid& grid, long row, long column, const CString& choice)
    {
        Press(grid, row, column, true);
        auto* box = qobject_cast<QComboBox*>(DataGridEditor(grid));
        ASSERT_NE(box, nullptr) << "no list opened on " << row << "," << column;
        const int index = box->findText(QString::fromUtf16(choice.GetString()));
        ASSERT_GE(index, 0) << "no choice " << QString::fromUtf16(choice.GetString()).toStdString();
        box->setCurrentIndex(index);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QApplication::processEvents();
    }
    static void TypeInto(CDataGrid& grid, long row, long column, const CString& text)
    {
        Press(grid, row, column, true);
        auto* edit = qobject_cast<QLineEdit*>(DataGridEditor(grid));
        ASSERT_NE(edit, nullptr) << "no entry opened on " << row << "," << column;
        edit->setText(QString::fromUtf16(text.GetString()));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QApplication::processEvents();
    }
    // The next one-line prompt: its mode and shown text kept, `answer` typed.
    void AnswerPrompt(const CString& answer, int* mode = nullptr, CString* shown = nullptr)
    {
        m_script.OnDialogOnce<CNewWordDlg>([=](CNewWordDlg& d) {
            if (mode)
                *mode = d.Mode;
            if (shown)
                *shown = d.Text;
            auto* entry = static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY));
            entry->SetTextEx(answer, 1200, ST_DEFAULT);
            CTestScript::Click(d, IDOK);
        });
    }
    // The row of a character in the grid (alphabet entry - 1).
    // Every character has a row, a leading blank excepted.
    int First() const { return doc->CharacterValueCount > 0 && doc->CharacterValueCharacters[0] == u" " ? 1 : 0; }
    int RowOf(const CString& character)
    {
        for (int i = First(); i < doc->CharacterValueCount; ++i)
            if (doc->CharacterValueCharacters[i] == character)
                return i - First();
        return -1;
    }
    CString StoredValues(const CString& character)
    {
        CString values = doc->GetCharacterFeatureValues(character);
        const int caret = values.Find(u'^');
        return caret < 0 ? values : values.Left(caret);
    }
    std::vector<CString> FeatureNames()
    {
        std::vector<CString> names;
        for (int k = 1; k <= doc->GetPhoneticFeatureCount(CString()); ++k)
            names.push_back(doc->GetPhoneticFeatureName(k, CString()));
        return names;
    }

    CQM1Doc* doc = nullptr;
};

TEST_F(PhoneticFeaturesDlgTest, ValuesAndFeaturesAreEditedInTheGridAndStoredAtOnce)
{
    const CString b = doc->CharacterValueCharacters[2];
    const int row = RowOf(b);
    ASSERT_GE(row, 0);
    FromAlphabetDialog(CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, u"Phonetic Features");
        EXPECT_EQ(doc->CurrentHelpTopic, 13);
        CDataGrid& grid = Grid(d);
        ASSERT_EQ(grid.GetColumnCount(), 3);
        EXPECT_EQ(grid.GetColumnHeading(1), u"Voice");
        EXPECT_EQ(grid.GetColumnHeading(2), u"Comments");
        EXPECT_EQ(grid.GetRowCount(), doc->CharacterValueCount - First());
        EXPECT_EQ(grid.GetCellValue(row, 1), u"Yes");
        // The character itself is not typed over here.
        EXPECT_FALSE(grid.TakesEntryAt(row, 0));
        EXPECT_TRUE(grid.TakesEntryAt(row, 2));

        // A value picked from the feature's list is its letter in the character's values.
        Choose(grid, row, 1, u"No");
        EXPECT_EQ(StoredValues(b), u"N");
        TypeInto(grid, row, 2, u"a stop");
        EXPECT_EQ(doc->GetCharacterComments(b), u"a stop");

        // A new feature: its name, then its values in the values dialog.
        AnswerPrompt(u"Nasal");
        m_script.OnDialogOnce<CFeatureValuesDlg>([&](CFeatureValuesDlg& v) {
            // While its values are entered the new feature has its column at the grid's end.
            EXPECT_EQ(grid.GetColumnCount(), 4);
            EXPECT_EQ(grid.GetColumnHeading(3), u"Nasal");
            v.Grid.GetGrid()->SetCellValue(0, 0, u"Yes");
            v.Grid.GetGrid()->SetCellValue(0, 1, u"Y");
            v.Grid.GetGrid()->SetCellValue(1, 0, u"No");
            v.Grid.GetGrid()->SetCellValue(1, 1, u"N");
            CTestScript::Click(v, IDOK);
        });
        CTestScript::Click(d, IDC_PF_NEW_FEATURE);
        QApplication::processEvents();  // the rows in view are asked for again
        ASSERT_EQ(grid.GetColumnCount(), 4);
        EXPECT_EQ(grid.GetColumnHeading(2), u"Nasal");
        EXPECT_EQ(grid.GetCellValue(row, 2), u"Yes");
        Choose(grid, row, 2, u"No");
        EXPECT_EQ(StoredValues(b), u"NN");
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/editors/phonetic-features.png"));
        // The characters' cells, drawn by the dialog, keep the grid's lines
        // as the cells the grid draws do.
        const QImage drawn = DataGridClient(grid)->grab().toImage();
        for (long r : {0L, 1L})
            for (long column : {0L, 1L}) {
                float l = 0, t = 0, rt = 0, bt = 0;
                ASSERT_TRUE(grid.GetCellRect(r, column, 0, &l, &t, &rt, &bt));
                EXPECT_EQ(drawn.pixelColor(int(rt) - 1, int((t + bt) / 2)), QColor(0xC0, 0xC0, 0xC0)) << r << "," << column;
                EXPECT_EQ(drawn.pixelColor(int((l + rt) / 2), int(bt) - 1), QColor(0xC0, 0xC0, 0xC0)) << r << "," << column;
            }

        // A name already taken adds no column.
        m_script.AnswerMessageBox(IDOK);
        AnswerPrompt(u"Voice");
        CTestScript::Click(d, IDC_PF_NEW_FEATURE);
        EXPECT_EQ(m_script.MessageTexts().back(), u"There is already a phonetic feature named Voice.");
        EXPECT_EQ(grid.GetColumnCount(), 4);
        // Its values dialog cancelled, a new feature's column goes again.
        AnswerPrompt(u"Stop");
        m_script.OnDialogOnce<CFeatureValuesDlg>([&](CFeatureValuesDlg& v) {
            EXPECT_EQ(grid.GetColumnCount(), 5);
            CTestScript::Click(v, IDCANCEL);
        });
        CTestScript::Click(d, IDC_PF_NEW_FEATURE);
        EXPECT_EQ(grid.GetColumnCount(), 4);

        // Renaming from the heading: a taken name is refused, a free one stored.
        m_script.AnswerMessageBox(IDOK);
        int mode = 0;
        CString shown;
        AnswerPrompt(u"Voice", &mode, &shown);
        PressHeading(grid, 2);
        EXPECT_EQ(mode, 12);
        EXPECT_EQ(shown, u"Nasal");
        EXPECT_EQ(m_script.MessageTexts().back(), u"There is already a phonetic feature named 'Voice'.");
        AnswerPrompt(u"Nasality");
        PressHeading(grid, 2);
        EXPECT_EQ(grid.GetColumnHeading(2), u"Nasality");
        EXPECT_EQ(FeatureNames(), (std::vector<CString>{u"Voice", u"Nasality"}));

        // Delete outside a feature column only says so; in one, after the question, deletes it.
        grid.SetCurrentRow(row);
        grid.SetCurrentColumn(3);
        m_script.AnswerMessageBox(IDOK);
        short key = 46;
        d.OnKeyDownGrid1337(&key, 0);
        EXPECT_EQ(m_script.MessageTexts().back(), u"You must select a Feature column to delete.");
        EXPECT_EQ(FeatureNames().size(), 2u);
        grid.SetCurrentColumn(1);
        AnswerPrompt(u"Voice", &mode);
        d.OnKeyDownGrid1337(&key, 0);
        QApplication::processEvents();
        EXPECT_EQ(mode, 6);
        EXPECT_EQ(FeatureNames(), std::vector<CString>{u"Nasality"});
        EXPECT_EQ(StoredValues(b), u"N");
        ASSERT_EQ(grid.GetColumnCount(), 3);
        EXPECT_EQ(grid.GetCellValue(row, 1), u"No");
        CTestScript::Click(d, IDCANCEL);
    });
    // Cancel undoes nothing: every change was stored as it was made.
    doc->LoadCharacterValueTable();
    EXPECT_EQ(StoredValues(b), u"N");
    EXPECT_EQ(doc->GetCharacterComments(b), u"a stop");
}

TEST_F(PhoneticFeaturesDlgTest, ValueNamesAndLettersFollowTheStoredList)
{
    D dlg;
    dlg.FeatureValueLists[0] = u"Yes/Y|No/N|Not Applicable/n|";
    struct Case {
        const char16_t* letter;
        const char16_t* name;
    };
    // Letters are case-sensitive; an unset "-" or unknown letter shows the first value.
    for (const Case& c : {Case{u"Y", u"Yes"}, Case{u"N", u"No"}, Case{u"n", u"Not Applicable"}, Case{u"-", u"Yes"},
             Case{u"", u"Yes"}, Case{u"q", u"Yes"}})
        EXPECT_EQ(dlg.GetValueName(1, c.letter), c.name) << QString::fromUtf16(c.letter).toStdString();
    EXPECT_EQ(dlg.GetValueLetter(1, u"Not Applicable"), u"n");
    EXPECT_EQ(dlg.GetValueLetter(1, u"No"), u"N");
    EXPECT_EQ(dlg.GetValueLetter(1, u"no"), u"");
    EXPECT_EQ(dlg.GetValueName(2, u"Y"), u"");
    EXPECT_EQ(dlg.GetValueName(0, u"Y"), u"");
}

TEST_F(PhoneticFeaturesDlgTest, AValueSetPastTheEndPadsTheValuesAndAnUnknownTextKeepsThem)
{
    doc->SavePhoneticFeature(u"Stop", u"Yes/Y|No/N|", CString(), CString());
    doc->SavePhoneticFeature(u"Nasal", u"Yes/Y|No/N|", CString(), CString());
    const CString b = doc->CharacterValueCharacters[2];
    doc->SetCharacterValues(b, u"N");
    doc->LoadCharacterValueTable();
    const int row = RowOf(b);
    FromAlphabetDialog(CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
        CDataGrid& grid = Grid(d);
        Choose(grid, row, 3, u"No");
        EXPECT_EQ(StoredValues(b), u"N-N");
        // A text that names no value stores nothing and the cell shows the value again.
        grid.SetCellValue(row, 2, u"Maybe");
        GridEventArgs args;
        args.row = row;
        args.column = 2;
        grid.impl().Raise(6, args);
        EXPECT_EQ(StoredValues(b), u"N-N");
        EXPECT_EQ(grid.GetCellValue(row, 2), u"Yes");
        CTestScript::Click(d, IDOK);
    });
}

TEST_F(PhoneticFeaturesDlgTest, RefusedNamesChangeNothing)
{
    FromAlphabetDialog(CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
        CDataGrid& grid = Grid(d);
        // A name that would break the stored "name^values" entry or the choice list.
        for (const char16_t* name : {u"Voice^2", u"a|b", u"tab\there"}) {
            m_script.AnswerMessageBox(IDOK);
            AnswerPrompt(name);
            CTestScript::Click(d, IDC_PF_NEW_FEATURE);
            EXPECT_EQ(m_script.MessageTexts().back(),
                u"A phonetic feature name may not contain the characters ^ / | or a tab.  Please enter another name.");
        }
        // A rename to its own name, to empty text, or of the Comments heading changes nothing.
        for (const char16_t* name : {u"Voice", u""}) {
            AnswerPrompt(name);
            PressHeading(grid, 1);
        }
        AnswerPrompt(u"Notes");
        PressHeading(grid, 2);
        EXPECT_EQ(grid.GetColumnHeading(2), u"Comments");
        EXPECT_EQ(FeatureNames(), std::vector<CString>{u"Voice"});
        CTestScript::Click(d, IDOK);
    });
    // "Edit Features" without any feature only says what to do first.
    doc->DeletePhoneticFeature(u"Voice");
    FromAlphabetDialog(CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
        EXPECT_EQ(Grid(d).GetColumnCount(), 2);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_PF_EDIT_FEATURES);
        EXPECT_EQ(m_script.MessageTexts().back(), u"Before you can edit any phonetic features, you must first enter at "
                                                  u"least one new phonetic feature.");
        CTestScript::Click(d, IDCANCEL);
    });
}

// A new feature the project refuses to store keeps its values dialog open
// with what was typed; Cancel then leaves the grid and the features as
// they were.
TEST_F(PhoneticFeaturesDlgTest, ANewFeatureTheProjectRefusesKeepsItsValuesDialogOpen)
{
    ASSERT_TRUE(doc->OpenDatabase(doc->CurrentLanguage));
    doc->CurrentDatabase->Connection().Execute(
        u"CREATE TRIGGER refuse_nasal BEFORE INSERT ON PhoneticFeatures WHEN NEW.FeatureName = 'Nasal' "
        u"BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    FromAlphabetDialog(CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
        bool stayedOpen = false;
        AnswerPrompt(u"Nasal");
        m_script.AnswerMessageBox(IDOK);
        m_script.OnDialogOnce<CFeatureValuesDlg>([&](CFeatureValuesDlg& v) {
            v.Grid.GetGrid()->SetCellValue(0, 0, u"Yes");
            v.Grid.GetGrid()->SetCellValue(0, 1, u"Y");
            v.Grid.GetGrid()->SetCellValue(1, 0, u"No");
            v.Grid.GetGrid()->SetCellValue(1, 1, u"N");
            CTestScript::Click(v, IDOK);
            stayedOpen = !v.IsEnded();
            CTestScript::Click(v, IDCANCEL);
        });
        CTestScript::Click(d, IDC_PF_NEW_FEATURE);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(m_script.MessageTexts().size(), 1u);
        EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't add a new record--Exception: "), 0);
        EXPECT_EQ(Grid(d).GetColumnCount(), 3);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(FeatureNames(), std::vector<CString>{u"Voice"});
}

TEST_F(PhoneticFeaturesDlgTest, CapitalsAndSentenceFinalCharactersAreEditedInTheCapitalsMode)
{
    const CString b = doc->CharacterValueCharacters[2];
    const int row = RowOf(b);
    const CString before = doc->SortingSentenceFinalCharacters;
    FromAlphabetDialog(CSortingDlg::IDC_CAPITAL_LETTERS, [&](D& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, u"Capital Letters");
        EXPECT_EQ(doc->CurrentHelpTopic, 14);
        EXPECT_FALSE(d.GetDlgItem(IDC_PF_NEW_FEATURE)->IsWindowVisible());
        CDataGrid& grid = Grid(d);
        ASSERT_EQ(grid.GetColumnCount(), 2);
        EXPECT_EQ(grid.GetColumnHeading(1), u"Capitals");
        EXPECT_FALSE(grid.TakesEntryAt(row, 0));
        int mode = 0;
        AnswerPrompt(u"Q", &mode);
        Press(grid, row, 1, false);
        EXPECT_EQ(mode, 40);
        EXPECT_EQ(grid.GetCellValue(row, 1), u"Q");
        // No column here is a feature's: Delete only says so, on either column.
        const size_t features = FeatureNames().size();
        for (int column : {0, 1}) {
            grid.SetCurrentRow(row);
            grid.SetCurrentColumn(column);
            m_script.AnswerMessageBox(IDOK);
            short key = 46;
            d.OnKeyDownGrid1337(&key, 0);
            EXPECT_EQ(m_script.MessageTexts().back(), u"You must select a Feature column to delete.");
        }
        EXPECT_EQ(FeatureNames().size(), features);
        // The sentence-final characters are typed in the target face at 10 points.
        CHARFORMAT2 format;
        d.SentenceFinalEdit.GetDefaultCharFormat(format);
        EXPECT_EQ(CString(format.szFaceName), doc->GetTargetFontName(FALSE, CString()));
        EXPECT_EQ(format.yHeight, 200);
        EXPECT_FALSE(format.dwEffects & CFE_BOLD);
        d.SentenceFinalEdit.SetTextEx(before + u"!", 1200, ST_DEFAULT);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/editors/capital-letters.png"));
        CTestScript::Click(d, IDOK);
    });
    doc->LoadCharacterValueTable();
    EXPECT_EQ(doc->CharacterValueCapitals[row + First()], u"Q");
    doc->LoadSentenceFinalCharacters();
    EXPECT_EQ(doc->SortingSentenceFinalCharacters, before + u"!");
}

// A value, comment or capital the project refuses leaves the document's
// copy and the cell as stored; capitals kept are the two the row takes.
TEST_F(PhoneticFeaturesDlgTest, ARefusedValueOrCapitalLeavesTheCopyAndTheCellAsStored)
{
    const CString b = doc->CharacterValueCharacters[2];
    const int row = RowOf(b);
    ASSERT_GE(row, 0);
    const int entry = row + First();
    const CString finals = doc->SortingSentenceFinalCharacters;
    ASSERT_TRUE(doc->SetCharacterValues(b, u"Y"));
    ASSERT_TRUE(doc->SetCharacterCapitals(b, u"B"));
    doc->LoadCharacterValueTable();
    ASSERT_TRUE(doc->OpenDatabase(doc->CurrentLanguage));
    RefuseChanges(*doc->CurrentDatabase, u"CharacterFeatureValues");
    auto refusedOnce = [&] {
        ASSERT_FALSE(m_script.MessageTexts().empty());
        EXPECT_EQ(m_script.MessageTexts().back().Find(u"Couldn't update the record--Exception: "), 0);
        m_script.ClearMessages();
    };
    FromAlphabetDialog(CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
        CDataGrid& grid = Grid(d);
        m_script.AnswerMessageBox(IDOK);
        Choose(grid, row, 1, u"No");
        refusedOnce();
        EXPECT_EQ(doc->CharacterValueValues[entry], u"Y");
        EXPECT_EQ(grid.GetCellValue(row, 1), u"Yes");
        m_script.AnswerMessageBox(IDOK);
        TypeInto(grid, row, 2, u"a stop");
        refusedOnce();
        EXPECT_EQ(grid.GetCellValue(row, 2), u"");
        CTestScript::Click(d, IDOK);
    });
    FromAlphabetDialog(CSortingDlg::IDC_CAPITAL_LETTERS, [&](D& d) {
        CDataGrid& grid = Grid(d);
        // The prompt on the Capitals cell, and a text put into the cell.
        m_script.AnswerMessageBox(IDOK);
        AnswerPrompt(u"Q");
        Press(grid, row, 1, false);
        refusedOnce();
        EXPECT_EQ(doc->CharacterValueCapitals[entry], u"B");
        EXPECT_EQ(grid.GetCellValue(row, 1), u"B");
        m_script.AnswerMessageBox(IDOK);
        grid.SetCellValue(row, 1, u"R");
        GridEventArgs args;
        args.row = row;
        args.column = 1;
        grid.impl().Raise(6, args);
        refusedOnce();
        EXPECT_EQ(doc->CharacterValueCapitals[entry], u"B");
        EXPECT_EQ(grid.GetCellValue(row, 1), u"B");

        AllowChanges(*doc->CurrentDatabase, u"CharacterFeatureValues");
        AnswerPrompt(u"QRS");
        Press(grid, row, 1, false);
        EXPECT_EQ(doc->CharacterValueCapitals[entry], u"QR");
        EXPECT_EQ(grid.GetCellValue(row, 1), u"QR");

        // Sentence-final characters the project refuses keep the dialog
        // open and the document's copy as it was.
        RefuseChanges(*doc->CurrentDatabase, u"Sorting_Sequence");
        d.SentenceFinalEdit.SetTextEx(finals + u"!", 1200, ST_DEFAULT);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        refusedOnce();
        EXPECT_EQ(doc->SortingSentenceFinalCharacters, finals);
        AllowChanges(*doc->CurrentDatabase, u"Sorting_Sequence");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(doc->SortingSentenceFinalCharacters, finals + u"!");
    doc->LoadCharacterValueTable();
    EXPECT_EQ(doc->CharacterValueValues[entry], u"Y");
    EXPECT_EQ(doc->CharacterValueCapitals[entry], u"QR");
}

TEST_F(PhoneticFeaturesDlgTest, TheAlphabetDialogKeepsOneModelessDialogForBothButtons)
{
    bool ran = false;
    m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& s) {
        ran = true;
        auto caption = [](D& d) {
            CString text;
            d.GetWindowText(text);
            return text;
        };
        const std::size_t modal = m_script.DialogsShown().size();
        CTestScript::Click(s, CSortingDlg::IDC_PHONETIC_FEATURES);
        D* d = OpenPhoneticDialog(s);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(m_script.DialogsShown().size(), modal) << "it runs beside the alphabet dialog, not modally";
        EXPECT_EQ(d->Owner, &s);
        EXPECT_EQ(caption(*d), u"Phonetic Features");
        EXPECT_EQ(doc->CurrentHelpTopic, 13);
        // The other button while it is open leaves it as it was laid out.
        CTestScript::Click(s, CSortingDlg::IDC_CAPITAL_LETTERS);
        ASSERT_EQ(OpenPhoneticDialog(s), d);
        EXPECT_EQ(d->Mode, 1);
        EXPECT_EQ(Grid(*d).GetColumnHeading(1), u"Voice");

        // OK tells the alphabet dialog, which destroys the window and takes its help topic back.
        CTestScript::Click(*d, IDOK);
        EXPECT_NE(OpenPhoneticDialog(s), nullptr) << "the dialog leaves its window to its owner";
        QApplication::processEvents();
        EXPECT_EQ(OpenPhoneticDialog(s), nullptr);
        EXPECT_EQ(doc->CurrentHelpTopic, 12);

        // The same object serves the next opening, laid out afresh.
        CTestScript::Click(s, CSortingDlg::IDC_CAPITAL_LETTERS);
        ASSERT_EQ(OpenPhoneticDialog(s), d);
        EXPECT_EQ(d->Mode, 2);
        EXPECT_EQ(caption(*d), u"Capital Letters");
        EXPECT_EQ(Grid(*d).GetColumnHeading(1), u"Capitals");
        EXPECT_NE(d->SentenceFinalEdit.GetSafeHwnd(), nullptr);
        EXPECT_EQ(doc->CurrentHelpTopic, 14);
        CTestScript::Click(*d, IDCANCEL);
        QApplication::processEvents();
        EXPECT_EQ(OpenPhoneticDialog(s), nullptr);
        EXPECT_EQ(doc->CurrentHelpTopic, 12);

        CTestScript::Click(s, CSortingDlg::IDC_PHONETIC_FEATURES);
        ASSERT_EQ(OpenPhoneticDialog(s), d);
        EXPECT_EQ(caption(*d), u"Phonetic Features");
        EXPECT_EQ(Grid(*d).GetColumnHeading(2), u"Comments");
        EXPECT_TRUE(d->GetDlgItem(IDC_PF_NEW_FEATURE)->IsWindowVisible());
        // Closing the alphabet dialog takes its phonetic features dialog with it.
        CTestScript::Click(s, IDCANCEL);
        EXPECT_EQ(OpenPhoneticDialog(s), nullptr);
    });
    CSortingDlg sorting(nullptr);
    sorting.m_pDoc = doc;
    sorting.DoModal();
    EXPECT_TRUE(ran);
}

// A new character is shown on its row; a capital on its letter's, which
// holds its values.
TEST_F(PhoneticFeaturesDlgTest, ANewCharacterIsShownForItsFeatures)
{
    const CString c = doc->CharacterValueCharacters[3];
    for (const CString& shown : {c, CString(c).MakeUpper()}) {
        SCOPED_TRACE(shown.ToUtf8());
        m_script.OnDialogOnce<D>([&](D& d) {
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, u"Specify the features for this new character");
            EXPECT_EQ(Grid(d).GetCurrentRow(), RowOf(c));
            EXPECT_EQ(d.Grid.GetRows().GetProp19(2), RowOf(c)) << "its row is the top row";
            EXPECT_EQ(d.Grid.GetCells().GetItem(RowOf(c), 0).GetBackColor(), static_cast<long>(RGB(0, 255, 64)));
            CTestScript::Click(d, IDOK);
        });
        OpenerInputs in;
        in.doc = doc;
        in.mode = 1;
        in.text = shown;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhoneticFeatures, in, out, nullptr), IDOK);
    }
}

// With 25 characters or more the rows are written as the grid scrolls to
// them; the wheel moves the top row by one, ten or forty rows.
TEST_F(PhoneticFeaturesDlgTest, ManyCharactersAreWrittenAsTheGridScrollsToThem)
{
    struct Wheel {
        long top, rows;
        short delta;
        long result;
    };
    for (const Wheel& w : {Wheel{0, 53, -120, 1}, Wheel{0, 53, -200, 10}, Wheel{0, 53, -360, 40},
             Wheel{20, 53, -360, 40}, Wheel{45, 53, -360, 52}, Wheel{52, 53, -120, 52}, Wheel{52, 53, -200, 52},
             Wheel{5, 53, 120, 4}, Wheel{5, 53, 200, 0}, Wheel{50, 53, 360, 10}, Wheel{30, 53, 360, 10},
             Wheel{0, 53, 120, 0}})
        EXPECT_EQ(D::WheelTopRow(w.top, w.rows, w.delta), w.result) << w.top << " " << w.delta;

    ASSERT_GE(doc->CharacterValueCount - 1, D::ScrolledRowsFrom) << "the demo alphabet is long";
    const int last = doc->CharacterValueCount - 1 - First();
    FromAlphabetDialog(CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
        CDataGrid& grid = Grid(d);
        EXPECT_EQ(grid.GetScrollRows(), d.RowCount);
        // The demo's alphabet has no leading blank: its first letter is a row.
        EXPECT_EQ(d.RowCount, doc->CharacterValueCount - First());
        QApplication::processEvents();
        EXPECT_EQ(grid.GetCellValue(0, 0), doc->CharacterValueCharacters[First()]);
        long cancel = 0;
        d.OnScrollButton46Grid1337(&cancel);
        EXPECT_EQ(grid.GetScrollPosition(), last);
        EXPECT_EQ(grid.GetCellValue(last, 1), d.GetValueName(1, doc->CharacterValueValues[last + First()].Left(1)))
            << "the last row is written when the grid shows it";
        d.OnScrollButton43Grid1337(&cancel);
        EXPECT_EQ(cancel, 1) << "nothing below the last row";
        cancel = 0;
        d.OnScrollButton42Grid1337(&cancel);
        EXPECT_EQ(grid.GetScrollPosition(), last - 1);
        d.OnScrollButton41Grid1337(&cancel);
        EXPECT_EQ(grid.GetScrollPosition(), 0);
        d.OnScrollButton42Grid1337(&cancel);
        EXPECT_EQ(cancel, 1) << "nothing above the first row";
        // A dragged thumb shows the row it reaches, and that row is written.
        grid.SetScrollPosition(40);
        cancel = 0;
        d.OnScrollButton44Grid1337(&cancel);
        EXPECT_EQ(grid.GetScrollPosition(), 40 * (d.RowCount / 100));
        EXPECT_EQ(cancel, 0);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/phonetic-features-scrolled.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

// The row height is the person's: the scroll bar shows exactly when rows
// lie below the grid's bottom, few rows or many, and a person reaches the
// last character by clicking it.
TEST_F(PhoneticFeaturesDlgTest, TheScrollBarShowsWhenRowsLieBelowTheBottomAndReachesTheLast)
{
    const CString letters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const struct {
        int characters, height;
        bool bar;
    } cases[] = {{15, 30, true}, {15, 12, false}, {30, 30, true}, {30, 6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.characters) + " characters " + std::to_string(c.height) + " high");
        CString sequence = u" /|";
        for (int i = 0; i < c.characters; ++i)
            sequence += letters.Mid(i, 1) + u"/|";
        ASSERT_TRUE(doc->WriteSortingSequence(sequence, CString(), 0, TRUE));
        ASSERT_TRUE(doc->SetTargetTableRowHeight(c.height));
        doc->LoadCharacterValueTable();
        FromAlphabetDialog(CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
            CDataGrid& grid = Grid(d);
            ASSERT_EQ(grid.GetRowCount(), c.characters);
            const CString last = letters.Mid(c.characters - 1, 1);
            ExpectScrollBarAsRowsNeed(grid, c.bar, &last);
            if (c.bar)
                EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() +
                    u"/editors/phonetic-features-bar-" + CString::FromUtf8(std::to_string(c.characters)) + u".png"));
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// The demo project as it comes: its letters with their capitals, and the
// ignored "-" and "'", none of which has a row yet.
class DemoPhoneticFeaturesTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        RegisterLexiconWindows();
        RegisterRuleDialogWindows();
        RegisterPhoneticFeaturesWindows();
        OpenWithCommand(0);
    }
    void TearDown() override
    {
        for (OpenerWindow key : {OpenerWindow::Sorting, OpenerWindow::TargetAlphabet, OpenerWindow::PhoneticFeatures,
                 OpenerWindow::DefaultPhoneticFeatures})
            CWindowOpeners::Unregister(key);
        MainViewTest::TearDown();
    }
    std::vector<CString> Rows()
    {
        std::vector<CString> rows;
        EXPECT_TRUE(m_doc->OpenDatabase(u"English") && m_doc->OpenTableRecordset(u"CharacterFeatureValues"));
        for (; !m_doc->CurrentRecordset->IsEOF(); m_doc->CurrentRecordset->MoveNext())
            rows.push_back(CString(m_doc->CurrentRecordset->GetFieldValue(u"Characters").bstrVal) + u"=" +
                CString(m_doc->CurrentRecordset->GetFieldValue(u"Values").bstrVal));
        m_doc->CloseRecordset();
        return rows;
    }
};

TEST_F(DemoPhoneticFeaturesTest, CapitalsHaveNoRowsOfTheirOwnAndOkWithoutAChangeWritesNothing)
{
    const std::vector<CString> before = Rows();
    ASSERT_EQ(before.size(), 26u) << "loading the project wrote nothing";
    std::vector<CString> shown;
    m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& s) {
        InPhoneticDialogOf(s, CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
            for (long r = 0; r < d.RowCount; ++r)
                shown.push_back(m_doc->CharacterValueCharacters[r + d.FirstEntry]);
            EXPECT_EQ(d.Grid.GetGrid()->GetCellValue(1, 1), u"Consonant") << "b";
            CTestScript::Click(d, IDOK);
        });
        CTestScript::Click(s, IDOK);
    });
    CSortingDlg sorting(nullptr);
    sorting.m_pDoc = m_doc.get();
    sorting.DoModal();
    ASSERT_EQ(shown.size(), 29u);
    EXPECT_EQ(shown.front(), u"a");
    EXPECT_EQ(shown[25], u"z");
    EXPECT_EQ(shown[26], u"-");
    EXPECT_EQ(shown[27], u"'");
    EXPECT_EQ(shown[28], u"`");
    EXPECT_EQ(Rows(), before);
}

// The starting features picked in the demo project, whose alphabet starts
// with "a" (no blank before it): every letter takes its own values, "a" too.
TEST_F(DemoPhoneticFeaturesTest, StartingFeaturesGiveTheFirstLetterItsOwnValues)
{
    m_script.OnDialogOnce<CNewPhoneticFeaturesDlg>([&](CNewPhoneticFeaturesDlg& d) {
        QApplication::processEvents();
        for (int j : {2, 3, 4, 6})  // Stop, Fricative, Nasal, Vowel Height
            CGridDriver(d.Grid).Click(j, 0);
        CTestScript::Click(d, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::DefaultPhoneticFeatures, in, out, nullptr), IDOK);
    CDaoDatabase::ReleaseAllConnections();
    // Syllabic, then the four picked.
    EXPECT_EQ(killed_child::Query(m_folder.Path().ToUtf8() + "/English.mdb",
                  "SELECT Characters || '=' || [Values] FROM CharacterFeatureValues "
                  "WHERE Characters IN ('a', 'b', 'i', 'k', 'm', 'z', '-') ORDER BY ID"),
        "a=VNNNL\nb=CYNNN\ni=VNNNH\nk=CYYNN\nm=CNNYN\nz=CNYNN\n-=VNNNN\n");
}

// A tall target face at the starting row height (C059 at 14 points under
// the second font set): the alphabet dialog and the phonetic features
// dialog draw "ŋ" whole, its descender below the foot of "n" and inside its cell,
// as the grid draws the faces it draws itself.
TEST_F(PhoneticFeaturesDlgTest, ATallTargetFaceIsDrawnWholeInTheAlphabetAndFeatureGrids)
{
    ASSERT_TRUE(doc->SetTargetFontName(u"C059", FALSE));
    ASSERT_TRUE(doc->SetTargetFontSize(14, FALSE));
    ASSERT_TRUE(doc->SetTargetTableRowHeight(21));
    doc->WriteSortingSequence(u" /|a/A|n/N|ŋ/Ŋ|", CString(), 0, TRUE);
    doc->LoadCharacterValueTable();
    bool checked = false;
    m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& s) {
        CDataGrid* grid = AfxGetDataGrid(s.GetDlgItem(CSortingDlg::IDC_SEQUENCE_GRID)->GetSafeHwnd());
        ASSERT_NE(grid, nullptr);
        EXPECT_FLOAT_EQ(grid->GetRowHeight(0), 21.0f);
        EXPECT_TRUE(CTestScript::SaveScreenshot(s, CTestEnvironment::OutputFolder() + u"/editors/alphabet-tall-face.png"));
        ExpectDrawnAsTheSample(*grid, 2, 0, u"C059", 14, u"ŋ", "alphabet");
        InPhoneticDialogOf(s, CSortingDlg::IDC_PHONETIC_FEATURES, [&](D& d) {
            long nRow = -1, engRow = -1;
            for (long r = 0; r < d.RowCount; ++r) {
                const CString c = doc->CharacterValueCharacters[r + d.FirstEntry];
                nRow = c == u"n" ? r : nRow;
                engRow = c == u"ŋ" ? r : engRow;
            }
            ASSERT_GE(nRow, 0);
            ASSERT_GE(engRow, 0);
            ExpectDrawnAsTheSample(Grid(d), engRow, 0, u"C059", 14, u"ŋ", "phonetic features");
            EXPECT_TRUE(CTestScript::SaveScreenshot(
                d, CTestEnvironment::OutputFolder() + u"/editors/phonetic-features-tall-face.png"));
            checked = true;
            CTestScript::Click(d, IDCANCEL);
        });
        CTestScript::Click(s, IDCANCEL);
    });
    CSortingDlg sorting(nullptr);
    sorting.m_pDoc = doc;
    sorting.DoModal();
    EXPECT_TRUE(checked);
}

// The starting features of a project that has just received the Latin alphabet.
class DefaultPhoneticFeaturesTest : public PhoneticFeaturesDlgTest {
protected:
    void SetUp() override
    {
        PhoneticFeaturesDlgTest::SetUp();
        doc->DeletePhoneticFeature(u"Voice");
        doc->WriteSortingSequence(u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|"
                                  u"u/U|v/V|w/W|x/X|y/Y|z/Z|0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|",
            CString(), 0, TRUE);
        doc->LoadCharacterValueTable();
        // The blank, the small letters and the digits: the capitals are
        // described on their small letters' rows.
        ASSERT_EQ(doc->CharacterValueCount, 37);
    }
    // The dialog with the rows `picked` ticked, then OK.
    INT_PTR Pick(std::vector<int> picked)
    {
        m_script.OnDialogOnce<CNewPhoneticFeaturesDlg>([&](CNewPhoneticFeaturesDlg& d) {
            EXPECT_EQ(d.Grid.GetGrid()->GetCellValue(5, 1), u"Point of Articulation");
            QApplication::processEvents();
            for (int j : picked)
                CGridDriver(d.Grid).Click(j, 0);
            if (picked.size() == 9) {
                // Every description reads whole in its column, and the columns in the grid.
                CDataGrid& grid = *d.Grid.GetGrid();
                const QWidget* client = DataGridClient(grid);
                float columns = 0;
                for (long c = 0; c < 3; ++c)
                    columns += grid.GetColumnWidth(c);
                EXPECT_LE(columns, static_cast<float>(client->width()));
                for (int j = 0; j < CNewPhoneticFeaturesDlg::FeatureCount; ++j)
                    for (long c : {1, 2}) {
                        const QString shown = QString::fromUtf16(grid.GetCellValue(j, c).GetString());
                        EXPECT_LE(client->fontMetrics().horizontalAdvance(shown) + 6, grid.GetColumnWidth(c))
                            << shown.toStdString();
                    }
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    d, CTestEnvironment::OutputFolder() + u"/editors/default-phonetic-features.png"));
            }
            CTestScript::Click(d, IDOK);
        });
        OpenerInputs in;
        in.doc = doc;
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::DefaultPhoneticFeatures, in, out, nullptr);
    }
};

TEST_F(DefaultPhoneticFeaturesTest, PickedFeaturesGiveEveryLatinCharacterItsValues)
{
    EXPECT_EQ(Pick({0, 1, 2, 3, 4, 5, 6, 7, 8}), IDOK);
    EXPECT_EQ(FeatureNames(), (std::vector<CString>{u"Type", u"Voice", u"Stop", u"Fricative", u"Nasal",
                                  u"Point of Articulation", u"Vowel Height", u"Vowel Position", u"Vowel Rounded"}));
    struct Case {
        const char16_t* character;
        const char16_t* values;
    };
    for (const Case& c : {Case{u"a", u"VYNNNnLCn"}, Case{u"b", u"CYYNNBNNn"}, Case{u"k", u"CNYYNVNNn"},
             Case{u"u", u"VYNNNnHBY"}, Case{u"0", u"NnnnnnNNn"}, Case{u"y", u"SYNNNnNNn"}}) {
        EXPECT_EQ(StoredValues(c.character), c.values) << QString::fromUtf16(c.character).toStdString();
        EXPECT_EQ(doc->CharacterValueValues[RowOf(c.character) + 1], c.values);
    }
    EXPECT_EQ(doc->GetColumnWidth(0, 0, u"Point of Articulation"), 130);
}

// Each feature is picked on its check box as a person does it, and taken
// back the same ways: OK stores the features ticked then, read back from
// the project's file.
TEST_F(DefaultPhoneticFeaturesTest, EachFeatureIsPickedAndUnpickedByTheMouseAndTheKeys)
{
    using Tick = CGridDriver::Tick;
    std::vector<CString> ticked, kept;
    m_script.OnDialogOnce<CNewPhoneticFeaturesDlg>([&](CNewPhoneticFeaturesDlg& d) {
        QApplication::processEvents();
        CGridDriver person(d.Grid);
        auto column = [&] {
            std::vector<CString> cells;
            for (int j = 0; j < CNewPhoneticFeaturesDlg::FeatureCount; ++j)
                cells.push_back(d.Grid.GetGrid()->GetCellValue(j, 0));
            return cells;
        };
        for (auto [row, how] : {std::pair{0, Tick::Click}, {1, Tick::DoubleClick}, {2, Tick::One}, {3, Tick::F2},
                 {4, Tick::Space}, {5, Tick::Space}, {6, Tick::Click}})
            person.Mark(row, 0, how);
        ticked = column();
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/default-phonetic-features-picked.png"));
        // All but Voice and Nasal taken back.
        for (auto [row, how] : {std::pair{0, Tick::DoubleClick}, {2, Tick::F2}, {3, Tick::Zero}, {5, Tick::Click},
                 {6, Tick::Space}})
            person.Mark(row, 0, how);
        kept = column();
        CTestScript::Click(d, IDOK);
    });
    OpenerInputs in;
    in.doc = doc;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::DefaultPhoneticFeatures, in, out, nullptr), IDOK);
    EXPECT_EQ(ticked, (std::vector<CString>{u"1", u"1", u"1", u"1", u"1", u"1", u"1", u"0", u"0"}));
    EXPECT_EQ(kept, (std::vector<CString>{u"0", u"1", u"0", u"0", u"1", u"0", u"0", u"0", u"0"}));
    CDaoDatabase::ReleaseAllConnections();
    const std::string project = m_folder.Path().ToUtf8() + "/English.mdb";
    EXPECT_EQ(killed_child::Query(project, "SELECT FeatureName FROM PhoneticFeatures ORDER BY ID"), "Voice\nNasal\n");
    EXPECT_EQ(killed_child::Query(project, "SELECT Characters || '=' || [Values] FROM CharacterFeatureValues "
                                           "WHERE Characters IN ('m', 'p', '0') ORDER BY ID"),
        "m=YY\np=NN\n0=nn\n");
}

constexpr const char* DefaultFeaturesKillAt = "ZARN_TEST_DEFAULT_PHONETIC_KILL_AT";
constexpr const char* DefaultFeaturesReport = "ZARN_TEST_DEFAULT_PHONETIC_REPORT";

// The project's phonetic features and every character's values.
std::string FeaturesAndLetters(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT FeatureName FROM PhoneticFeatures ORDER BY ID") +
           killed_child::Query(project, "SELECT quote(\"Values\") FROM CharacterFeatureValues ORDER BY ID");
}

// The child's half (the parent's below): Voice and Nasal added, watched at
// every change.
TEST_F(DefaultPhoneticFeaturesTest, AddKilledChild)
{
    if (!std::getenv(DefaultFeaturesKillAt))
        GTEST_SKIP() << "run by the test below";
    killed_child::RunWatchedEverywhere(DefaultFeaturesKillAt, DefaultFeaturesReport, m_folder.Path().ToUtf8(),
        &FeaturesAndLetters, [&] { EXPECT_EQ(Pick({1, 4}), IDOK); });
}

// A kill at any change leaves no new feature and the old letters, or both
// features with every character's two letters.
TEST(DefaultPhoneticFeaturesKill, AKillLeavesNoFeatureOrEachWithItsLetters)
{
    if (std::getenv(DefaultFeaturesKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "DefaultPhoneticFeaturesTest.AddKilledChild", DefaultFeaturesKillAt, DefaultFeaturesReport, 10,
        &FeaturesAndLetters);
    EXPECT_NE(whole.after.find("Voice\nNasal\n"), std::string::npos) << whole.after;
}

TEST_F(DefaultPhoneticFeaturesTest, ARefusedFeatureLeavesNoLetterBehind)
{
    // "Voice" is already the project's: only Nasal is added, after it.
    doc->SavePhoneticFeature(u"Voice", u"Yes/Y|No/N|Not Applicable/n|", CString(), CString());
    doc->LoadCharacterValueTable();
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Pick({1, 4}), IDOK);
    EXPECT_EQ(m_script.MessageTexts().back(), u"There is already a phonetic feature named Voice.");
    EXPECT_EQ(FeatureNames(), (std::vector<CString>{u"Voice", u"Nasal"}));
    EXPECT_EQ(StoredValues(u"m"), u"YY");
    EXPECT_EQ(StoredValues(u"p"), u"YN");
    // Nothing picked: nothing written.
    EXPECT_EQ(Pick({}), IDOK);
    EXPECT_EQ(FeatureNames().size(), 2u);
}

// A feature the project refuses to store undoes the whole change: no
// feature picked is added, no character takes a letter, and the dialog
// stays open for Cancel.
TEST_F(DefaultPhoneticFeaturesTest, AFeatureTheProjectRefusesUndoesTheWholeChange)
{
    ASSERT_TRUE(doc->OpenDatabase(u"English"));
    doc->CurrentDatabase->Connection().Execute(
        u"CREATE TRIGGER refuse_nasal BEFORE INSERT ON PhoneticFeatures WHEN NEW.FeatureName = 'Nasal' "
        u"BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    const std::vector<CString> features = FeatureNames();
    const CString m = StoredValues(u"m");
    const CString inMemory = doc->CharacterValueValues[RowOf(u"m") + 1];
    const int width = doc->GetColumnWidth(0, 0, u"Voice");
    bool stayedOpen = false;
    m_script.AnswerMessageBox(IDOK);
    m_script.OnDialogOnce<CNewPhoneticFeaturesDlg>([&](CNewPhoneticFeaturesDlg& d) {
        QApplication::processEvents();
        for (int j : {1, 4})
            CGridDriver(d.Grid).Click(j, 0);
        CTestScript::Click(d, IDOK);
        stayedOpen = d.IsWindowVisible() != FALSE;
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = doc;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::DefaultPhoneticFeatures, in, out, nullptr), IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't add a new record--Exception: "), 0);
    EXPECT_EQ(doc->CharacterValueValues[RowOf(u"m") + 1], inMemory);
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(FeatureNames(), features);
    EXPECT_EQ(StoredValues(u"m"), m);
    EXPECT_EQ(doc->GetColumnWidth(0, 0, u"Voice"), width);
}

constexpr const char* DefaultsKillAt = "ZARN_TEST_DEFAULT_PHONETIC_KILL_AT";
constexpr const char* DefaultsReport = "ZARN_TEST_DEFAULT_PHONETIC_REPORT";

std::string StoredFeaturesAndValues(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT FeatureName FROM PhoneticFeatures ORDER BY ID") +
           killed_child::Query(project, "SELECT Characters || '=' || [Values] FROM CharacterFeatureValues ORDER BY ID");
}

// The child's half (the parent's below): two features picked, counting (and
// at the chosen one dying at) the changes of every database.
TEST_F(DefaultPhoneticFeaturesTest, KilledChild)
{
    if (!std::getenv(DefaultsKillAt))
        GTEST_SKIP() << "run by the test below";
    killed_child::RunWatchedEverywhere(DefaultsKillAt, DefaultsReport, m_folder.Path().ToUtf8(),
        &StoredFeaturesAndValues, [&] { EXPECT_EQ(Pick({1, 4}), IDOK); });
}

// Picked features killed at any change: none of them, or all of them with
// every character's values.
TEST(DefaultPhoneticFeaturesKill, AKillLeavesNoPickedFeatureOrAllWithTheirValues)
{
    if (std::getenv(DefaultsKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "DefaultPhoneticFeaturesTest.KilledChild", DefaultsKillAt, DefaultsReport, 10, &StoredFeaturesAndValues);
    EXPECT_NE(whole.after.find("Voice\nNasal\n"), std::string::npos);
    EXPECT_NE(whole.after.find("m=YY\n"), std::string::npos);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
