#pragma once
// The clitic and feature copying editors as a linguist reaches them: the
// development view's grammar tree with every window registered, the rows
// an editor stored, the editor the view holds, and a click on a structure
// cell as a person makes it.
#include "app/OpenerRegistrations.h"
#include "openers/WindowOpeners.h"
#include "platform/testing.h"
#include "shared/Datatbl.h"
#include "shared/TextParts.h"
#include "tests/support/TreeAndRows.h"
#include "tests/views/Development/GrammarTreeFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

class StructureRuleEditorTest : public GrammarTreeTest {
protected:
    void SetUp() override
    {
        GrammarTreeTest::SetUp();
        RegisterOpenerWindows();
    }
    CString Database() const { return m_folder.Path() + u"/English.mdb"; }
    // A field of the n-th row (from 1) of a rule table; "<none>" past the last.
    CString StoredIn(const CString& table, const CString& field, int n)
    {
        const std::vector<CString> values = TreeAndRows::Column(Database(),
            u"SELECT " + field + u" FROM " + table + u" ORDER BY ID LIMIT 1 OFFSET " + Decimal(n - 1));
        return values.empty() ? CString(u"<none>") : values.front();
    }
    // The editor window the view keeps in `slot`, or null.
    template <class Editor>
    static Editor* EditorIn(const std::unique_ptr<COpenedWindow>& slot)
    {
        return slot ? dynamic_cast<Editor*>(slot->Window()) : nullptr;
    }
    // The ones of `ids` drawn pressed.
    static std::vector<int> PressedButtons(CWnd& d, std::initializer_list<int> ids)
    {
        std::vector<int> pressed;
        for (int id : ids)
            if (static_cast<CButton*>(d.GetDlgItem(id))->GetState() & BST_PUSHED)
                pressed.push_back(id);
        return pressed;
    }
    // OK on a structure whose "(" at `place` (from 1) is never closed: the
    // refusal that names it.
    template <class Editor>
    void ExpectOkRefusesUnclosedBracket(Editor& d, int place)
    {
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().back(), u"The \"(\" at place " + Decimal(place) +
                                                      u" of the structure is never closed.  Please add its \")\" or "
                                                      u"delete it before you save the rule.");
    }
    // The pointer rests on a cell of the input structure grid (its left or
    // right half) and the cell is clicked, as the grid reports both.
    template <class Editor>
    static void ClickStructureCell(Editor& d, CDatatbl& grid, int column, bool rightHalf)
    {
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCells().GetItem(0, column).GetRect(2, &l, &t, &r, &b)) << column;
        d.OnMouseMoveGrid1325(0, 0, static_cast<long>(rightHalf ? r - 2 : l + 2), static_cast<long>(t + 30));
        d.OnClickGrid1325(1, 0, column, 0, nullptr);
    }
    // A rule the wizard makes from a sentence of the grammar introduction, in
    // a project other than the English one ("Tok", its copy): the editor's
    // comment starts with the sentence as the English project has it. The
    // editor is opened through its key with In as given, and cancelled.
    template <class Editor>
    void ExpectIntroductionSentenceInWizardComment(OpenerWindow key, OpenerInputs in)
    {
        m_doc->CurrentSourceTextType = 6;
        ASSERT_TRUE(m_doc->SetDevelopmentReference(11, 1, 1, 6));
        CString sentence;
        m_doc->GetVerseText(sentence, 11, 1, 1, 6, u"English", FALSE, FALSE);
        ASSERT_FALSE(sentence.IsEmpty());
        CDaoDatabase::ReleaseAllConnections();
        std::filesystem::copy_file(Database().ToUtf8(), (m_folder.Path() + u"/Tok.mdb").ToUtf8());
        m_doc->CurrentLanguage = u"Tok";
        in.doc = m_doc.get();
        OpenerResults out;
        CString shown;
        m_script.OnDialogOnce<Editor>([&](Editor& d) {
            d.CommentBox.GetText(shown, 1200);
            CTestScript::Click(d, IDCANCEL);
        });
        EXPECT_EQ(CWindowOpeners::RunModal(key, in, out, nullptr), IDCANCEL);
        CString expected = u"  " + sentence + u"   ";
        expected.Replace(u"\r\n", u"\r");
        shown.Replace(u"\r\n", u"\r");
        EXPECT_EQ(shown, expected);
    }
};
