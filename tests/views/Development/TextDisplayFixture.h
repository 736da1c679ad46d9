#pragma once
// The development view on a project other than "English" (a copy of the demo
// project named "Tokpisin"), at Ruth 1:1 of the English Bible (text type 4,
// book 8), with a Word-document lookup of the test's own and helpers that
// read the two text boxes as a person sees them.
#include "tests/views/Development/DevelopmentViewFixture.h"

// What a box shows, each line break as "\n" (one position, as the box
// counts it).
inline CString ShownText(CRichEdit3Ctrl& edit)
{
    CString text;
    edit.GetText(text, CP_UNICODE);
    text.Replace(u"\r\n", u"\n");
    return text;
}

struct ShownFormat {
    bool bold = false;
    COLORREF colour = 0;
    CString face;
    LONG size = 0;
};

// The format of the character at a box position.
inline ShownFormat FormatAt(CRichEdit3Ctrl& edit, int position)
{
    edit.SetSel(position, position + 1);
    CHARFORMAT2 cf;
    edit.GetSelectionCharFormat(cf);
    ShownFormat f;
    f.bold = (cf.dwEffects & CFE_BOLD) != 0;
    f.colour = cf.crTextColor;
    f.face = cf.szFaceName;
    f.size = cf.yHeight;
    return f;
}
inline bool IsRed(const ShownFormat& f) { return f.bold && f.colour == RGB(255, 0, 0); }
inline bool IsTeal(const ShownFormat& f) { return f.bold && f.colour == RGB(2, 149, 149); }

class TextDisplayTest : public DevelopmentViewTest {
protected:
    void SetUp() override
    {
        DevelopmentViewTest::SetUp();
        m_folder.CopyBuilt("English.mdb", "Tokpisin.mdb");
        m_view = Open(u"Tokpisin");
        ASSERT_NE(m_view, nullptr);
        // A copy of the demo project holds the demo's saved text; this
        // project has saved none yet.
        ASSERT_TRUE(m_doc->OpenDatabase(u"Tokpisin"));
        m_doc->CurrentDatabase->Connection().Execute(u"UPDATE Target_EB_Ruth SET Verse = NULL");
        m_doc->CloseDatabase();
        m_doc->CurrentSourceTextType = 4;
        m_view->m_sourceTextType = 4;
        m_view->m_book = 8;
        m_view->m_chapter = 1;
        m_view->m_verse = 1;
        CSystemDevelopmentView::DocxVerseLookup = [this](CQM1Doc&, int, int, int, int, int, CString& english,
                                                      CString& translation) {
            english = DocEnglish;
            translation = DocTranslation;
            return DocResult;
        };
    }
    void TearDown() override
    {
        CSystemDevelopmentView::DocxVerseLookup = nullptr;
        DevelopmentViewTest::TearDown();
    }

    // The whole Verse field of Ruth 1:verse in a project's saved text.
    void SaveLines(const CString& project, int verse, const CString& text)
    {
        CString quoted = text;
        quoted.Replace(u"'", u"''");
        CString sql;
        sql.Format(u"UPDATE Target_EB_Ruth SET Verse = '%s' WHERE ID = %d", quoted.GetString(), verse);
        ASSERT_TRUE(m_doc->OpenDatabase(project));
        m_doc->CurrentDatabase->Connection().Execute(std::u16string_view(sql.GetString()));
    }

    CSystemDevelopmentView* m_view = nullptr;
    int DocResult = 0;
    CString DocEnglish = u"In the days when the judges ruled.";
    CString DocTranslation = u"Long ago a man went.";
};
