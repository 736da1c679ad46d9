// The Generate Text view's problem references (export and import), grammar
// issues and notes commands on the demo project.
#include <fstream>
#include <string>

#include "docshared/NewWordDlg.h"
#include "shared/RadioOptionsDlg.h"
#include "docshared/ReferenceDlg.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/GenerateText/ScanHelpers.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "app/OpenerRegistrations.h"
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"
#include "views/GenerateText/VerseGrammarCommands.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int DemoBibleText = 4;
constexpr int Ruth = 8;

std::string Utf16Bytes(const std::u16string& text)
{
    std::string bytes;
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

class ProblemTextsTest : public TranslationViewTest {
protected:
    CTranslationView* OpenOnBible()
    {
        CTranslationView* view = Open();
        view->SourceTextType = DemoBibleText;
        view->MultipleTexts = view->ProblemTexts = FALSE;
        return view;
    }
    void ChooseOption(int option) { ChooseRadioOption(m_script, option); }
    void Export(CTranslationView* view, const CString& path)
    {
        ChooseOption(0);
        m_script.AnswerFileDialog(path);
        CTestScript::Click(*view, IDC_TV_EXPORT_IMPORT);
    }
    // Imports a file holding `line` (UTF-16LE, no byte-order mark).
    void Import(CTranslationView* view, const std::u16string& line) { ImportBytes(view, Utf16Bytes(line)); }
    // Imports a file holding these bytes.
    void ImportBytes(CTranslationView* view, const std::string& bytes)
    {
        const CString path = m_folder.Path() + u"/Imported.txt";
        std::ofstream(path.ToUtf8(), std::ios::binary) << bytes;
        ChooseOption(1);
        m_script.AnswerFileDialog(path);
        CTestScript::Click(*view, IDC_TV_EXPORT_IMPORT);
    }
    CString Path(const char16_t* name) { return m_folder.Path() + u"/" + name; }
};

// The stored references go out as one UTF-16LE line; with none stored the
// file holds CR LF alone. A file that cannot be written is reported.
TEST_F(ProblemTextsTest, ExportWritesTheStoredReferences)
{
    CTranslationView* view = OpenOnBible();
    Export(view, Path(u"Empty.txt"));
    EXPECT_EQ(FileBytes(Path(u"Empty.txt")), Utf16Bytes(u"\r\n"));
    EXPECT_EQ(m_script.FileRequests().back().initialName, CString(u"Exported Problem References"));

    m_doc->SaveDifference2(0, u"4:8:1:1:1", u"", DemoBibleText, 0);
    m_doc->SaveDifference2(1, u"4:8:1:3:2", u"", DemoBibleText, 0);
    Export(view, Path(u"Two.txt"));
    EXPECT_EQ(FileBytes(Path(u"Two.txt")), Utf16Bytes(u"4:8:1:1:1,4:8:1:3:2,\r\n"));

    const CString unwritable = Path(u"missing folder/Out.txt");
    m_script.AnswerMessageBox(IDOK);
    Export(view, unwritable);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"The references could not be written to \"" + unwritable + u"\"."});
}

// The import replaces the Problem Texts: each reference a one-verse
// passage, the first of its source text marked "1", later ones "2". "No"
// leaves the view's mode alone. A line longer than any old buffer is read
// whole; a list longer than the stored list can keep is not cut.
TEST_F(ProblemTextsTest, ImportReplacesTheProblemTexts)
{
    CTranslationView* view = OpenOnBible();
    m_doc->SetPassageList(u"4^8^1^5^8^1^5^1^1^1|", 2);
    m_script.AnswerMessageBox(IDNO);
    Import(view, u"4:8:1:1:1,4:8:1:2:2,0:1:1:1:1,4:8:1:4:1,\r\n");
    EXPECT_EQ(m_doc->GetPassageList(2), CString(u"4^8^1^1^8^1^1^1^1^1|4^8^1^2^8^1^2^2^1^2|0^1^1^1^1^1^1^1^1^1|"
                                                u"4^8^1^4^8^1^4^2^1^1|"));
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"The imported references have been saved in your 'Problem Texts'.  Do you want to "
                             u"generate these verses now?"});
    EXPECT_FALSE(view->ProblemTexts);

    // References (and their list) far past any fixed line buffer.
    auto references = [](int count, std::u16string& line, CString& list) {
        for (int i = 0; i < count; ++i) {
            CString chapter, verse;
            chapter.Format(u"%d", 10 + i / 100);
            verse.Format(u"%d", i % 100 + 1);
            line += (u"4:8:" + chapter + u":" + verse + u":1,").GetString();
            list += u"4^8^" + chapter + u"^" + verse + u"^8^" + chapter + u"^" + verse + (i ? u"^2" : u"^1") +
                u"^1^1|";
        }
    };
    std::u16string line;
    CString expected;
    references(900, line, expected);
    ASSERT_GT(line.size(), 10000u);
    m_script.AnswerMessageBox(IDNO);
    Import(view, line + u"\r\n");
    EXPECT_EQ(m_doc->GetPassageList(2), expected);

    // More than the stored list can keep: nothing is cut, the old list stays.
    line.clear();
    CString tooMany;
    references(1500, line, tooMany);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    Import(view, line + u"\r\n");
    EXPECT_EQ(m_doc->GetPassageList(2), expected);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"The imported references could not all be saved in your 'Problem Texts', so none "
                             u"were imported.  Please import fewer references at a time."});
}

// A file of references saved by an editor is read as any outside text: UTF-8
// with or without a mark, UTF-16 with a mark, any line end.
TEST_F(ProblemTextsTest, ImportReadsTheFileInAnyOfItsEncodings)
{
    CTranslationView* view = OpenOnBible();
    const CString imported = u"4^8^1^1^8^1^1^1^1^1|4^8^1^3^8^1^3^2^1^2|";
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-8", "4:8:1:1:1,4:8:1:3:2,\r\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" "4:8:1:1:1,4:8:1:3:2,\n"},
        {"UTF-8, a lone CR, a second line", "4:8:1:1:1,4:8:1:3:2,\r4:8:1:4:1,"},
        {"UTF-16 with a mark", "\xFF\xFE" + Utf16Bytes(u"4:8:1:1:1,4:8:1:3:2,\r\n")},
        {"UTF-16 without an end", Utf16Bytes(u"4:8:1:1:1,4:8:1:3:2,")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc->SetPassageList(u"4^8^1^5^8^1^5^1^1^1|", 2);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDNO);
        ImportBytes(view, c.bytes);
        EXPECT_EQ(m_doc->GetPassageList(2), imported);
        EXPECT_EQ(m_script.MessageTexts(),
            std::vector<CString>{u"The imported references have been saved in your 'Problem Texts'.  Do you want to "
                                 u"generate these verses now?"});
    }
}

// A file holding anything but references is refused, naming what it holds,
// and the Problem Texts stay as they were.
TEST_F(ProblemTextsTest, ImportRefusesFilesThatAreNotReferences)
{
    CTranslationView* view = OpenOnBible();
    const CString before = u"4^8^1^5^8^1^5^1^1^1|";
    m_doc->SetPassageList(before, 2);
    struct Case {
        const char16_t* line;
        const char16_t* shown;  // the item the message names ("" : no references at all)
    };
    const Case cases[] = {
        {u"4:8:1:1:1,4:8^1:2:1,\r\n", u"4:8^1:2:1"},
        {u"4:8:1:1|1,\r\n", u"4:8:1:1|1"},
        {u"9:8:1:1:1,\r\n", u"9:8:1:1:1"},
        {u"4:8:1,\r\n", u"4:8:1"},
        {u"4:8:1:1:1,,4:8:1:2:1,\r\n", u""},
        {u"Hello world\r\n", u"Hello world"},
        {u"\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.line).ToUtf8());
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        Import(view, c.line);
        ASSERT_EQ(m_script.MessageTexts().size(), 1u);
        const CString shown = m_script.MessageTexts()[0];
        if (c.shown)
            EXPECT_NE(shown.Find(u"Line 1 of the file \"" + m_folder.Path() + u"/Imported.txt\" holds \"" +
                          c.shown + u"\", which is not a reference"),
                -1)
                << shown.ToUtf8();
        else
            EXPECT_NE(shown.Find(u"holds no references"), -1) << shown.ToUtf8();
        EXPECT_NE(shown.Find(u"Your 'Problem Texts' have not been changed."), -1);
        EXPECT_EQ(m_doc->GetPassageList(2), before);
    }
}

// A passage runs for one of the five audiences: an audience outside them
// is refused, naming the reference, and one written with a leading zero is
// read as its number.
TEST_F(ProblemTextsTest, ImportRefusesAudiencesOutsideOneToFive)
{
    CTranslationView* view = OpenOnBible();
    const CString before = u"4^8^1^5^8^1^5^1^1^1|";
    for (const char16_t* bad : {u"4:8:1:2:0", u"4:8:1:2:7", u"4:8:1:2:12"}) {
        SCOPED_TRACE(CString(bad).ToUtf8());
        m_doc->SetPassageList(before, 2);
        m_doc->SetCurrentAudience(1);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        Import(view, u"4:8:1:1:2," + std::u16string(bad) + u",\r\n");
        EXPECT_EQ(m_script.MessageTexts(),
            std::vector<CString>{u"Line 1 of the file \"" + m_folder.Path() + u"/Imported.txt\" holds \"" + bad +
                u"\", whose audience is not one of the audiences 1 to 5.  Your 'Problem Texts' have not been "
                u"changed."});
        EXPECT_EQ(m_doc->GetPassageList(2), before);
        EXPECT_EQ(m_doc->CurrentAudience, 1);
    }
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDNO);
    Import(view, u"4:8:1:2:05,\r\n");
    EXPECT_EQ(m_doc->GetPassageList(2), CString(u"4^8^1^2^8^1^2^1^1^5|"));
}

// The first grammar issue is asked for until a name is given; the copy
// writes the marked sentences' tokens as one new structure row each time.
TEST_F(ProblemTextsTest, CopySentencesToAGrammarIssue)
{
    CTranslationView* view = OpenOnBible();
    ASSERT_TRUE(m_doc->GetStringProperty(24).IsEmpty());
    // Without their windows both commands refuse first: no name is asked
    // and no issue is stored.
    CWindowOpeners::Unregister(OpenerWindow::GrammarIssues);
    CWindowOpeners::Unregister(OpenerWindow::AlternateAnalyses);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TV_GRAMMAR_ISSUES);
    view->DifferenceEntries = u"4:8:1:1:1,4:8:1:3:1,";
    view->SelectedTargetRow = 1;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_COPY_TO_GRAMMAR_ISSUE), 0), 0);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"The Grammar Issues window is not available yet.",
                                           u"The Alternative Analyses window is not available yet."}));
    EXPECT_TRUE(m_doc->GetStringProperty(24).IsEmpty());
    m_script.ClearMessages();

    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) { CTestScript::Click(dlg, IDOK); });
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) {
        CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u"Verbs");
        CTestScript::Click(dlg, IDOK);
    });
    CScriptedOpener issues(OpenerWindow::GrammarIssues, IDOK);
    CString marks;
    CScriptedOpener analyses(OpenerWindow::AlternateAnalyses, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.resultText = marks;
        w.Out.ruleName = u"Verbs";
        return IDOK;
    });
    CTestScript::Click(*view, IDC_TV_GRAMMAR_ISSUES);
    EXPECT_EQ(issues.Calls.size(), 1u);
    EXPECT_EQ(m_doc->GetStringProperty(25), CString(u"Verbs"));

    marks = u"1";
    view->DifferenceEntries = u"4:8:1:1:1,4:8:1:3:1,";
    view->SelectedTargetRow = 1;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_COPY_TO_GRAMMAR_ISSUE), 0), 0);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_COPY_TO_GRAMMAR_ISSUE), 0), 0);
    marks = u"0";
    view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_COPY_TO_GRAMMAR_ISSUE), 0), 0);
    std::vector<CString> asked;
    for (const OpenerInputs& in : analyses.Calls) {
        CString call;
        call.Format(u"%d %d %d:%d:%d", in.mode, in.sourceTextType, in.book, in.chapter, in.verse);
        asked.push_back(call);
    }
    EXPECT_EQ(asked, std::vector<CString>(3, u"1 4 8:1:3"));

    ASSERT_EQ(m_doc->FindGrammarIssue(u"Verbs"), 2);
    CString name, nameFonts, comment, commentFonts, savedText, structure;
    m_doc->GetGrammarIssue(u"Verbs", 1, name, nameFonts, comment, commentFonts, savedText, structure);
    EXPECT_EQ(name, CString(u"  Ruth 1:3:1"));
    EXPECT_EQ(comment, name);
    EXPECT_EQ(structure, CString(u"{~|c-IDp00NNNNNNNNNNNNN.............~|\r\n"
                                 u"(~|n-SNN.N........~|\r\n"
                                 u"Elimelech~|N-1A1SDAnK3NN........~|\r\n"
                                 u")~|~|\r\n"
                                 u"(~|v-S.....~|\r\n"
                                 u"die~|V-1ArUINAN...........~|\r\n"
                                 u")~|~|\r\n"
                                 u".~|period~|\r\n"
                                 u"}~|~|\r\n"));
}

// A word an Add Word rule inserted carries a long prefix ("Adj-10") in a
// project that abbreviates with one letter: it is copied with its category's
// short prefix and width, as the words of the analysis are.
TEST_F(ProblemTextsTest, CopiedSentenceKeepsTheCategoryOfAnInsertedWord)
{
    OpenOnBible();
    CStringArray tokens;
    CStringArray labels;
    const char16_t* words[][2] = {{u"{", u"c-IDp00"}, {u"good", u"Adj-10OOOOOOOOOOO"}, {u"man", u"N-1A1SDAnK3NN"},
                                  {u"}", u""}};
    for (const auto& [token, label] : words) {
        tokens.Add(token);
        labels.Add(label);
    }
    CString sentences;
    EXPECT_EQ(CVerseGrammarCommands::ClauseStructure(*m_doc, tokens, labels, 4, u"1", sentences),
              CString(u"{~|c-IDp00NNNNNNNNNNNNN.............~|\r\n"
                      u"good~|A-10OOOOOO~|\r\n"
                      u"man~|N-1A1SDAnK3NN~|\r\n"
                      u"}~|~|\r\n"));
    EXPECT_EQ(sentences, CString(u"1,"));
}

// Both notes commands ask for a reference, then open the notes of their kind.
TEST_F(ProblemTextsTest, NotesCommandsOpenTheNotesOfTheChosenVerse)
{
    CTranslationView* view = OpenOnBible();
    // Without the notes window both refuse before asking for a reference.
    CWindowOpeners::Unregister(OpenerWindow::AnalysisNotes);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TV_ANALYSIS_NOTES);
    CTestScript::Click(*view, IDC_TV_TRANSLATION_NOTES);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>(2, u"The Analysis Notes window is not available yet."));

    CScriptedOpener notes(OpenerWindow::AnalysisNotes, IDOK);
    m_doc->SetDevelopmentReference(Ruth, 1, 4, DemoBibleText);
    for (int id : {IDC_TV_ANALYSIS_NOTES, IDC_TV_TRANSLATION_NOTES}) {
        m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) { CTestScript::Click(dlg, IDOK); });
        CTestScript::Click(*view, id);
    }
    m_script.OnDialogOnce<CReferenceDlg>([](CReferenceDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    CTestScript::Click(*view, IDC_TV_ANALYSIS_NOTES);
    std::vector<std::vector<int>> opened;
    for (const OpenerInputs& in : notes.Calls)
        opened.push_back({in.book, in.chapter, in.verse, in.sourceTextType, in.kind, in.mode});
    EXPECT_EQ(opened, (std::vector<std::vector<int>>{{Ruth, 1, 4, DemoBibleText, 1, 0},
                          {Ruth, 1, 4, DemoBibleText, 2, 1}}));
}

// The real window: the analysis notes only show, the translation notes are
// the project's and are stored there.
TEST_F(ProblemTextsTest, TheNotesWindowShowsAnalysisNotesAndStoresTranslationNotes)
{
    RegisterOpenerWindows();
    CTranslationView* view = OpenOnBible();
    m_doc->SetDevelopmentReference(Ruth, 1, 4, DemoBibleText);
    m_doc->SaveVerseNote(Ruth, 1, 4, FALSE, u"  Moabite wives.", CString());
    m_script.OnDialog<CReferenceDlg>([](CReferenceDlg& dlg) { CTestScript::Click(dlg, IDOK); });
    m_script.OnDialogOnce<CAnalysisNotesDlg>([](CAnalysisNotesDlg& dlg) {
        CString text;
        dlg.NotesEdit.GetText(text, 1200);
        EXPECT_EQ(text, CString(u"  Moabite wives."));
        EXPECT_EQ(dlg.Mode, 1);
        EXPECT_TRUE(dlg.NotesEdit.GetStyle() & ES_READONLY);
        EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowVisible());
        CTestScript::Click(dlg, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_TV_ANALYSIS_NOTES);
    m_script.OnDialogOnce<CAnalysisNotesDlg>([](CAnalysisNotesDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 2);
        EXPECT_FALSE(dlg.NotesEdit.GetStyle() & ES_READONLY);
        CTestScript::SetText(dlg, CAnalysisNotesDlg::IDC_NOTES, u"  Orpah and Ruth.");
        CTestScript::Click(dlg, IDOK);
    });
    CTestScript::Click(*view, IDC_TV_TRANSLATION_NOTES);
    CString text, fonts;
    m_doc->GetVerseNotes(Ruth, 1, 4, TRUE, text, fonts);
    EXPECT_EQ(text, CString(u"  Orpah and Ruth."));
    m_doc->GetVerseNotes(Ruth, 1, 4, FALSE, text, fonts);
    EXPECT_EQ(text, CString(u"  Moabite wives."));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
