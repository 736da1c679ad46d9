// The target text view as a translator meets it while searching, replacing,
// choosing a verse's Word document and exporting: the hit drawn red at the
// question, the Word document entry of the verse menu offered by the text
// shown, and the Export Text dialog whole on the screen.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QWidget>

#include "docshared/NewWordDlg.h"
#include "platform/afx/TextFile.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/ScriptedOpeners.h"
#include "tools/Audience/AudienceWindows.h"
#include "tools/Audience/EditTranslationSetupDlg.h"
#include "tests/views/EditTranslation/EditTranslationViewFixture.h"
#include "views/GenerateText/PrinterDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"

namespace {
namespace ZARN_UNITY_ID {

// The red ink (text drawn in RGB 255, 0, 0) a target grid shows.
struct RedInk {
    int pixels = 0;
    QRect bounds;
};

RedInk RedInkOf(const QImage& shot)
{
    RedInk ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 110 && c.blue() < 110) {
                ++ink.pixels;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    return ink;
}

// At each question of a search, what the searched grid shows then: its
// picture, grabbed as the screen would paint it, and the red ink in it.
class CGridAtQuestion : public CMessageSink {
public:
    CGridAtQuestion(CEditTranslationView& view, int answer) : m_view(view), m_answer(answer) {}
    int MessageBox(const CString& text, const CString&, UINT) override
    {
        texts.push_back(text);
        if (text != u"Continue searching?" && text != u"Replace this  text?")
            return IDOK;
        CDataGrid* grid = m_view.m_gridTarget[m_view.m_nHitGrid].GetGrid();
        shots.push_back(grid ? DataGridClient(*grid)->grab().toImage() : QImage());
        rows.push_back(m_view.m_nHitRow);
        return m_answer;
    }
    BOOL ShowsProgressWindows() override { return FALSE; }
    std::vector<CString> texts;
    std::vector<QImage> shots;
    std::vector<int> rows;

private:
    CEditTranslationView& m_view;
    int m_answer;
};

std::string Named(QWidget* w)
{
    const auto* button = qobject_cast<QAbstractButton*>(w);
    return std::string(w->metaObject()->className()) + " " + (button ? button->text().toStdString() : std::string());
}

// Answers every message box with OK.
class CAnyAnswer : public CMessageSink {
public:
    int MessageBox(const CString&, const CString&, UINT) override { return IDOK; }
    BOOL ShowsProgressWindows() override { return FALSE; }
};

class TargetTextHitsTest : public EditTranslationViewTest {
protected:
    void Prompt(LPCTSTR text)
    {
        m_script.OnDialogOnce<CNewWordDlg>([text](CNewWordDlg& d) {
            static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(text, 1200, ST_DEFAULT);
            CTestScript::Click(d, IDOK);
        });
    }
    // The top and bottom of the rectangle of a row's cell in target grid n.
    QRect RowRect(CEditTranslationView& view, int n, int row)
    {
        float l = 0, t = 0, r = 0, b = 0;
        view.m_gridTarget[n].GetCells().GetItem(row, 0).GetRect(2, &l, &t, &r, &b);
        return QRect(QPoint(static_cast<int>(l), static_cast<int>(t)), QPoint(static_cast<int>(r), static_cast<int>(b)));
    }
};

TEST_F(TargetTextHitsTest, SearchAndFindReplaceDrawTheHitRedWhileTheyAsk)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 3, 2, u"|Naomi |went |home |to |Bethlehem.", FALSE);
    view->RefreshText();

    Prompt(u"home");
    {
        CGridAtQuestion sink(*view, IDNO);
        CMessageSinkInstaller installed(sink);
        CTestScript::Click(*view, IDC_ET_SEARCH_TARGET);
        ASSERT_EQ(sink.shots.size(), 1u);
        const RedInk red = RedInkOf(sink.shots[0]);
        EXPECT_GT(red.pixels, 20) << "the hit is not drawn red";
        // Only the hit's word, in the hit's row.
        const QRect row = RowRect(*view, 1, sink.rows[0]);
        EXPECT_GE(red.bounds.top(), row.top() - 4);
        EXPECT_LE(red.bounds.bottom(), row.bottom() + 4);
        EXPECT_LT(red.bounds.width(), 60);
        {
            const QString file = QString::fromStdString((CTestEnvironment::OutputFolder() + u"/target-text/search-hit.png").ToUtf8());
            QDir().mkpath(QFileInfo(file).absolutePath());
            EXPECT_TRUE(sink.shots[0].save(file, "PNG"));
        }
    }
    // No leaves nothing red.
    EXPECT_EQ(RedInkOf(DataGridClient(*view->m_gridTarget[1].GetGrid())->grab().toImage()).pixels, 0);

    m_script.OnDialog<CNewWordDlg>([n = 0](CNewWordDlg& d) mutable {
        static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY))
            ->SetTextEx(n++ == 0 ? u"Bethlehem" : u"Moab", 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);
    });
    {
        CGridAtQuestion sink(*view, IDNO);
        CMessageSinkInstaller installed(sink);
        CTestScript::Click(*view, IDC_ET_FIND_REPLACE);
        ASSERT_EQ(sink.shots.size(), 1u);
        EXPECT_GT(RedInkOf(sink.shots[0]).pixels, 20) << "the text to replace is not drawn red";
    }
    EXPECT_EQ(SavedLine(3, 2), CString(u"|Naomi |went |home |to |Bethlehem."));
}

// With the annotated display on, a hit in a verse's annotation is drawn red
// there, on the annotation's line, and nothing of the verse's text is.
TEST_F(TargetTextHitsTest, AHitInTheAnnotationIsDrawnOnTheAnnotationsLine)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 3, 2, u"|Ruth |stayed |there.~!~(NP |Naomi_went) (PP |to_Moab) "
                                                   u"(PP |from_Bethlehem) (VP |home_again)", FALSE);
    CTestScript::Click(*view, IDC_ET_ANNOTATED);
    ASSERT_TRUE(view->m_bAnnotated);
    Prompt(u"home again");
    CGridAtQuestion sink(*view, IDNO);
    CMessageSinkInstaller installed(sink);
    CTestScript::Click(*view, IDC_ET_SEARCH_TARGET);
    ASSERT_EQ(sink.shots.size(), 1u);
    const QRect row = RowRect(*view, 1, sink.rows[0]);
    const RedInk red = RedInkOf(sink.shots[0]);
    EXPECT_GT(red.pixels, 20);
    // Below the text's line, within the row.
    EXPECT_GT(red.bounds.top(), row.top() + (row.height() / 2) - 4);
    EXPECT_LE(red.bounds.bottom(), row.bottom() + 4);
    // Only the hit's part: its two words, not the annotation's first ones.
    EXPECT_GT(red.bounds.left(), 150);
    const QString file =
        QString::fromStdString((CTestEnvironment::OutputFolder() + u"/target-text/annotation-hit.png").ToUtf8());
    EXPECT_TRUE(sink.shots[0].save(file, "PNG"));
}

// In a right-to-left project the hit stays where its word stands: at the
// right, where the line begins, whole or letter by letter.
TEST_F(TargetTextHitsTest, ARightToLeftHitIsDrawnWhereItsWordStands)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->RightToLeft = TRUE;
    // "Naomi went home" in Hebrew letters.
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 3, 2, u"|\u05E0\u05E2\u05DE\u05D9 |\u05D4\u05DC\u05DB\u05D4 "
                                                   u"|\u05D4\u05D1\u05D9\u05EA\u05D4.", FALSE);
    view = ShowView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_bRightToLeft);
    const struct {
        LPCTSTR what, picture;
    } searches[] = {{u"\u05E0\u05E2\u05DE\u05D9", u"word"}, {u"\u05E2\u05DE", u"letters"}};
    for (const auto& [what, picture] : searches) {
        Prompt(what);
        CGridAtQuestion sink(*view, IDNO);
        CMessageSinkInstaller installed(sink);
        CTestScript::Click(*view, IDC_ET_SEARCH_TARGET);
        ASSERT_EQ(sink.shots.size(), 1u);
        const RedInk red = RedInkOf(sink.shots[0]);
        EXPECT_GT(red.pixels, 10) << CString(picture).ToUtf8();
        // Naomi is the line's first word: it ends where the line begins,
        // the label's room short of the text's right edge.
        EXPECT_GT(red.bounds.left(), view->m_nTextWidth - 150) << CString(picture).ToUtf8();
        EXPECT_LE(red.bounds.right(), view->m_nTextWidth - 55) << CString(picture).ToUtf8();
        const QString file = QString::fromStdString(
            (CTestEnvironment::OutputFolder() + u"/target-text/right-to-left-hit-" + picture + u".png").ToUtf8());
        EXPECT_TRUE(sink.shots[0].save(file, "PNG"));
    }
}

// The verse menu's Word document entry is offered by the text and book shown,
// whatever the development reference or the document's current text.
TEST_F(TargetTextHitsTest, TheWordDocumentEntryFollowsTheTextShown)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    SetRuthsWordDocument(u"ruth.docx");
    m_doc->SetStringProperty(2, u"grammar.docx");
    m_doc->SetStringProperty(4, u"eye.docx");
    m_doc->SetStringProperty(5, CString());
    m_doc->SetStringProperty(6, u"flu.docx");
    m_doc->SetDevelopmentReference(1, 1, 1, 7);
    m_doc->SetDevelopmentReference(1, 1, 1, 6);
    struct Case {
        int type, book;
        bool offered;
    } cases[] = {
        {4, kRuth, true}, {4, 1, false},  // the English Bible: the book's own document
        {6, 8, true}, {6, 9, false},      // the Grammar Introduction: books below 9
        {7, 1, true}, {7, 2, false}, {7, 3, true}, {7, 4, false},
        {3, 1, false},
    };
    // Books the demo project has no text of: their comments cannot be read.
    CAnyAnswer answers;
    CMessageSinkInstaller installed(answers);
    const int savedType = view->m_nSourceTextType, savedBook = view->m_nBook;
    for (const Case& c : cases) {
        view->m_nSourceTextType = c.type;
        view->m_nBook = c.book;
        m_script.AnswerContextMenu(0);
        const std::size_t before = m_script.MenusShown().size();
        RightClickRow(*view, 0, 0);
        ASSERT_EQ(m_script.MenusShown().size(), before + 1) << c.type << " " << c.book;
        bool found = false;
        for (const AfxMenuChoice& item : m_script.MenusShown().back())
            if (item.id == ID_ET_WORD_TRANSLATION) {
                found = true;
                EXPECT_EQ(item.enabled, c.offered) << "type " << c.type << " book " << c.book;
            }
        EXPECT_TRUE(found);
    }
    view->m_nSourceTextType = savedType;
    view->m_nBook = savedBook;
}

// Every caption and control of the Export Text dialog shown whole, none over
// another, with and without the English audience choice, on both screens.
TEST_F(TargetTextHitsTest, TheExportTextDialogShowsEveryControlWholeAndApart)
{
    struct Screen {
        int w, h;
    };
    for (Screen screen : {Screen{800, 600}, Screen{1024, 768}, Screen{1280, 1024}}) {
        AfxSetMonitorSize(screen.w, screen.h);
        CEditTranslationView* view = Open();
        ASSERT_NE(view, nullptr);
        for (bool english : {false, true}) {
            bool shown = false;
            m_script.OnDialogOnce<CPrinterDlg>([&](CPrinterDlg& dlg) {
                shown = true;
                CWnd* include = dlg.GetDlgItem(IDC_PD_INCLUDE_ENGLISH);
                CWnd* list = dlg.GetDlgItem(IDC_PD_ENGLISH_AUDIENCES);
                ASSERT_TRUE(include && list);
                // The English project has no English audience to add: the box
                // and its list are both away. Another language's project shows
                // them, as here.
                EXPECT_FALSE(include->IsWindowVisible());
                EXPECT_FALSE(list->IsWindowVisible()) << "a list of English audiences without its box";
                if (english) {
                    include->ShowWindow(SW_SHOW);
                    list->ShowWindow(SW_SHOW);
                }
                EXPECT_EQ(CaptionsThatDoNotFit(dlg), std::vector<std::string>{});
                QWidget* root = dlg.GetWidget();
                std::vector<QWidget*> shownControls;
                for (QWidget* w : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (w->isVisibleTo(root) && w->width() > 1 && !qobject_cast<QGroupBox*>(w))
                        shownControls.push_back(w);
                for (QWidget* w : shownControls) {
                    EXPECT_TRUE(root->rect().contains(w->geometry())) << Named(w);
                    for (QWidget* other : shownControls)
                        if (other < w) {
                            EXPECT_FALSE(w->geometry().intersects(other->geometry())) << Named(w) << " / " << Named(other);
                        }
                }
                const QRect frame = root->frameGeometry();
                EXPECT_LE(frame.height(), screen.h - 40);
                EXPECT_LE(frame.width(), screen.w);
                CString name;
                name.Format(u"/export-dialog-%dx%d", screen.w, screen.h);
                name += english ? u"-english.png" : u".png";
                EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/target-text" + name));
                CTestScript::Click(dlg, IDCANCEL);
            });
            CTestScript::Click(*view, IDC_ET_EXPORT_TEXT);
            EXPECT_TRUE(shown);
        }
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
    }
}

// The view's commands, labels and grids at 1024 x 768, with two audiences and
// their English grids: all on the screen, whole, and none over another.
TEST_F(TargetTextHitsTest, TheViewShowsEveryCommandAndGridOnA1024By768Screen)
{
    CEditTranslationView* view = Open(u"10000001100000000000");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CaptionsThatDoNotFit(*view), std::vector<std::string>{});
    QWidget* root = view->GetWidget();
    std::vector<QWidget*> shown;
    for (QWidget* w : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(root) && w->width() > 1)
            shown.push_back(w);
    EXPECT_GT(shown.size(), 20u);
    for (QWidget* w : shown) {
        const QRect g = w->geometry();
        EXPECT_GE(g.left(), 0) << Named(w);
        EXPECT_LE(g.right(), 1024 - 10) << Named(w);
        EXPECT_LE(g.bottom(), 768 - 100) << Named(w);
        for (QWidget* other : shown)
            if (other < w) {
                EXPECT_FALSE(g.intersects(other->geometry())) << Named(w) << " / " << Named(other);
            }
    }
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/target-text/view-1024x768.png"));
}

// Copying a verse's sentences asks for a first grammar issue before it makes
// the grid's audience the current one: cancelling there changes nothing.
TEST_F(TargetTextHitsTest, CopyingSentencesNamesTheIssueBeforeTakingTheGridsAudience)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->CurrentAudience, 1);
    ASSERT_TRUE(m_doc->GetStringProperty(24).IsEmpty());
    CScriptedOpener analyses(OpenerWindow::AlternateAnalyses, IDCANCEL);
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 71);
        CTestScript::Click(dlg, IDCANCEL);
    });
    m_script.AnswerContextMenu(ID_ET_COPY_TO_GRAMMAR_ISSUE);
    RightClickRow(*view, 1, 2);
    EXPECT_EQ(m_script.DialogsShown().size(), 1u);
    EXPECT_TRUE(analyses.Calls.empty());
    EXPECT_EQ(m_doc->CurrentAudience, 1);

    // Named, the sentences of the verse are chosen as audience 2 has them.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) {
        CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u"Verbs");
        CTestScript::Click(dlg, IDOK);
    });
    m_script.AnswerContextMenu(ID_ET_COPY_TO_GRAMMAR_ISSUE);
    RightClickRow(*view, 1, 2);
    ASSERT_EQ(analyses.Calls.size(), 1u);
    EXPECT_EQ(analyses.Calls[0].verse, 3);
    EXPECT_EQ(m_doc->CurrentAudience, 2);
    EXPECT_EQ(m_doc->GetStringProperty(25), CString(u"Verbs"));
}

// The dialogs the view's buttons open, as a person sees them on a 1024 x 768
// screen: the search and replacement prompts and the setup, every caption whole.
TEST_F(TargetTextHitsTest, TheViewsDialogsShowTheirCaptionsWhole)
{
    RegisterAudienceWindows();
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    std::vector<CString> pictures;
    const auto look = [&](CDialog& d, const CString& name) {
        EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{}) << name.ToUtf8();
        CRect r;
        d.GetWindowRect(&r);
        EXPECT_LE(r.Width(), 1024);
        EXPECT_LE(r.Height(), 768 - 40);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/target-text/" + name));
        pictures.push_back(name);
    };
    m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& d) {
        look(d, u"search-prompt.png");
        CTestScript::Click(d, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_ET_SEARCH_TARGET);
    m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& d) {
        static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(u"Verse", 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);
    });
    m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& d) {
        look(d, u"replacement-prompt.png");
        CTestScript::Click(d, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_ET_FIND_REPLACE);
    m_script.OnDialogOnce(IDD_EDIT_TRANSLATION_SETUP, [&](CDialog& d) {
        look(d, u"setup.png");
        CTestScript::Click(d, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_ET_SETUP);
    EXPECT_EQ(pictures, (std::vector<CString>{u"search-prompt.png", u"replacement-prompt.png", u"setup.png"}));
    CWindowOpeners::Unregister(OpenerWindow::EditTranslationSetup);
    CWindowOpeners::Unregister(OpenerWindow::About);
    CWindowOpeners::Unregister(OpenerWindow::ComparisonDetails);
}

// The words for "Chapter" and "Footnote" are kept when the export dialog
// closes with OK, even when the file is then not chosen, and the next export
// offers them again.
TEST_F(TargetTextHitsTest, TheExportKeepsItsWordsForChapterAndFootnote)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_script.OnDialogOnce<CPrinterDlg>([](CPrinterDlg& dlg) {
        CTestScript::SetCheck(dlg, IDC_PD_AUDIENCE1, true);
        CTestScript::Click(dlg, IDC_PD_PUBLISHABLE);
        CTestScript::SetText(dlg, IDC_PD_CHAPTER_WORD, u"Kapitel");
        CTestScript::SetText(dlg, IDC_PD_FOOTNOTE_WORD, u"Fussnote:");
        CTestScript::Click(dlg, IDOK);
    });
    m_script.CancelFileDialog();
    CTestScript::Click(*view, IDC_ET_EXPORT_TEXT);
    EXPECT_EQ(m_doc->GetStringProperty(14), CString(u"Kapitel"));
    EXPECT_EQ(m_doc->GetStringProperty(20), CString(u"Fussnote:"));
    EXPECT_FALSE(view->KillTimer(1));  // no converter waits

    CString chapter, footnote;
    m_script.OnDialogOnce<CPrinterDlg>([&](CPrinterDlg& dlg) {
        chapter = dlg.ChapterWord;
        footnote = dlg.FootnoteWord;
        CTestScript::Click(dlg, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_ET_EXPORT_TEXT);
    EXPECT_EQ(chapter, CString(u"Kapitel"));
    EXPECT_EQ(footnote, CString(u"Fussnote:"));
}

// An audience change deletes the view's fonts and its comment pop-up, then
// builds both anew with the view.
TEST_F(TargetTextHitsTest, DeletingTheFontsTakesTheCommentPopUpWithThem)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_editText.GetSafeHwnd());
    view->DeleteFonts();
    EXPECT_FALSE(view->m_editText.GetSafeHwnd());
    EXPECT_FALSE(view->m_bEditorShown);
    view->OnInitialUpdate();
    view->RefreshText();
    EXPECT_TRUE(view->m_editText.GetSafeHwnd());
    EXPECT_FALSE(view->m_editText.IsWindowVisible());
}

// "Include Translation Notes" and "Insert a Blank Line between Verses", which
// the dialog keeps hidden, shown here: their choices reach the exported file.
TEST_F(TargetTextHitsTest, TheHiddenNotesAndBlankLineChoicesReachTheExport)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->SaveVerseNote(kRuth, 1, 2, TRUE, u"Check the name.", CString());
    m_script.OnDialogOnce<CPrinterDlg>([](CPrinterDlg& dlg) {
        CTestScript::SetCheck(dlg, IDC_PD_AUDIENCE1, true);
        for (int id : {IDC_PD_INCLUDE_NOTES, IDC_PD_BLANK_LINE}) {
            dlg.GetDlgItem(id)->ShowWindow(SW_SHOW);
            CTestScript::SetCheck(dlg, id, true);
        }
        CTestScript::Click(dlg, IDOK);
    });
    const CString file = m_folder.Path() + u"/notes.txt";
    m_script.AnswerFileDialog(file);
    CTestScript::Click(*view, IDC_ET_EXPORT_TEXT);
    CString text;
    ASSERT_TRUE(AfxReadTextFile(file, text));
    EXPECT_GE(text.Find(u"Ruth 1:2 Verse 2 first.\r\nTranslation Notes: Check the name.\r\n\r\nRuth 1:3"), 0)
        << text.ToUtf8();
    EXPECT_GE(text.Find(u"Ruth 1:3 Verse 3 first.\r\n\r\nRuth 1:4"), 0) << text.ToUtf8();
}

// Compared with a Word document that holds a verse untranslated, the first
// grid says so after the verse's text, in a row grown to hold the note.
TEST_F(TargetTextHitsTest, AVerseUntranslatedInTheWordDocumentIsSaidSo)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 3, 1,
        u"|Naomi |went |home |to |Bethlehem |with |her |daughter-in-law |Ruth |the |Moabitess |at |the |beginning "
        u"|of |the |barley |harvest.", FALSE);
    const CTLSentenceDlg::WordVerseLookup before = CTLSentenceDlg::FindWordVerse;
    CTLSentenceDlg::FindWordVerse = [](CQM1Doc*, int, int, int, int verse, int, CString& english, CString& target) {
        english = u"In the days";
        target = verse == 3 ? CString() : u"Verse " + CString(static_cast<char16_t>(u'0' + verse)) + u" first.";
        return 0;
    };
    view->CheckDlgButton(IDC_ET_COMPARE_WORD, BST_UNCHECKED);
    CTestScript::Click(*view, IDC_ET_COMPARE_WORD);
    ASSERT_EQ(view->m_wordNote.size(), 5u);
    EXPECT_EQ(view->m_wordNote[2], CString(u"(This verse hasn't been translated in the Word dcoument.)"));
    EXPECT_TRUE(view->m_wordNote[1].IsEmpty());
    // The long verse and its note take two lines.
    CDatatblRows rows = view->m_gridTarget[0].GetRows();
    EXPECT_GT(rows.GetItem(2).GetHeight(), rows.GetItem(1).GetHeight() * 1.5f);
    QApplication::processEvents();
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/target-text/word-untranslated.png"));
    CTLSentenceDlg::FindWordVerse = before;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
