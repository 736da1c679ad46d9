#pragma once
// The Generate Text view on the demo project in compare mode, with helpers
// that fill the English Bible's differences table and the saved texts of
// Ruth 1:1-5 (text type 4, book 8) in the test's copy of the project, load
// the list and run the view's commands as the context menu would.
#include <initializer_list>

#include "document/ReferenceUtils.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"

class DifferencesTest : public TranslationViewTest {
protected:
    void SetUp() override
    {
        TranslationViewTest::SetUp();
        m_view = Open();
        ASSERT_NE(m_view, nullptr);
        EmptyDemoSavedText();
        // Compare mode, as the Generation Setup dialog would leave it.
        m_doc->SetTranslationSetup(u"11000011000000000000");
        m_view->DeleteFonts();
        m_view->OnInitialUpdate();
        m_view->OutputMode = 1;
        m_doc->CurrentSourceTextType = 4;
        // The demo's saved-text table has no Reference column, which the
        // residue scan reads; give it one.
        ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
        m_doc->CurrentDatabase->Connection().Execute(u"ALTER TABLE Target_EB_Ruth ADD COLUMN Reference VARCHAR(255)");
        m_doc->CurrentDatabase->Connection().Execute(u"UPDATE Target_EB_Ruth SET Reference = 'Ruth 1:' || ID");
    }

    // The English Bible's stored list: exactly these entries and new texts.
    void Store(std::initializer_list<const char16_t*> entries, std::initializer_list<const char16_t*> verses)
    {
        m_doc->ClearDifferences(0, 4);
        int row = 0;
        auto verse = verses.begin();
        for (const char16_t* entry : entries)
            m_doc->SaveDifference2(row++, entry, verse != verses.end() ? *verse++ : u"", 4, 0);
    }
    // The whole Verse (or Residue) field of Ruth 1:verse.
    void SaveLines(int verse, BOOL residue, const CString& text)
    {
        CString quoted = text;
        quoted.Replace(u"'", u"''");
        CString sql;
        sql.Format(u"UPDATE Target_EB_Ruth SET %s = '%s' WHERE ID = %d", residue ? u"Residue" : u"Verse",
            quoted.GetString(), verse);
        ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
        m_doc->CurrentDatabase->Connection().Execute(std::u16string_view(sql.GetString()));
    }
    CString SavedField(int verse, BOOL residue)
    {
        CString text;
        return m_doc->GetSavedTargetVerse(text, 8, 1, verse, 4, residue, TRUE);
    }
    // The stored list loaded with button 1239 of the English Bible (neither
    // check box set).
    CTranslationView* OpenList()
    {
        m_view->SourceTextType = 4;
        m_view->MultipleTexts = FALSE;
        m_view->ProblemTexts = FALSE;
        Click(IDC_TV_LOAD_DIFFERENCES);
        return m_view;
    }
    // A row text of Ruth 1:verse as the list shows it: the reference with
    // the target book name and the audience's name, "~", the text.
    CString Row(int verse, const CString& text, int audience = 1)
    {
        return CReferenceUtils::FormatReferenceWithAudience(8, 1, verse, 4, audience, m_doc.get(), TRUE) + u"~" + text;
    }
    void Click(int id) { m_view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    void Command(UINT id) { m_view->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    CTranslationView* m_view = nullptr;
};
