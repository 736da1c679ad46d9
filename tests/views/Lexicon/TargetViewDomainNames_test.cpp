// Semantic domain names typed in Edit Domains are sorted by the project's
// alphabet: what its stored sequence holds is taken without a word, a letter
// it lacks is asked about with every letter offered; in the demo project and
// in a project made through Add New Language.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include "app/NewTLName.h"
#include "app/SelectTargetLanguage.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "tests/support/TypingInBoxes.h"
#include "views/GenerateText/UnspecifiedCharacter.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr const char16_t* LatinQuestion =
    u"Do you want the Latin alphabet entered so that you can edit it for your language?";

// The next one-line prompt answered from the keyboard: what it shows
// selected and `typed` typed over it, then OK.
void TypeIntoPrompt(CTestScript& script, const CString& typed)
{
    script.OnDialogOnce<CNewWordDlg>([=](CNewWordDlg& p) {
        CTestScript::PressKey(p, 'A', true);
        TypingInBoxes::TypeText(p, typed);
        CTestScript::Click(p, IDOK);
    });
}

class DomainNamesTest : public TargetViewTest {
protected:
    // A new project "Kala" made from Select a Target Language: its name
    // typed, no font chosen, an alphabet, the Latin one taken and OK; then
    // its nouns opened from the Lexicon menu.
    CTargetView* OpenNewProjectsNouns()
    {
        auto* languages = dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE));
        EXPECT_NE(languages, nullptr);
        if (!languages)
            return nullptr;
        m_script.OnDialogOnce<CNewTLName>([](CNewTLName& dlg) {
            CTestScript::Focus(dlg, IDC_NEW_TL_NAME);
            TypingInBoxes::TypeText(dlg, u"Kala");
            CTestScript::Click(dlg, IDOK);
        });
        m_script.CancelFontDialog();
        m_script.AnswerMessageBox(u"Does your language have an alphabet?", IDYES);
        m_script.AnswerMessageBox(LatinQuestion, IDYES);
        m_script.OnDialogOnce<CSortingDlg>([](CSortingDlg& d) { CTestScript::Click(d, IDOK); });
        CTestScript::Click(*languages, IDC_TL_ADD_NEW_LANGUAGE);
        QApplication::processEvents();
        EXPECT_EQ(m_doc->CurrentLanguage, u"Kala");
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_NOUNS), 0), 0);
        QApplication::processEvents();
        return dynamic_cast<CTargetView*>(m_frame->GetActiveView());
    }
    static std::vector<CString> Names(CSemanticDomainNamesDlg& d)
    {
        std::vector<CString> names;
        for (long row = 0; row < d.m_grid.GetRows().GetCount(); ++row) {
            CString text;
            CDatatblValue(d.m_grid.GetCells().GetItem(row, 1).GetValue()).ToString(text);
            names.push_back(text);
        }
        return names;
    }
};

}  // namespace

// "Plants" added and renamed "Plants GR" (a blank and two capitals), then
// "Niños" added: only the "ñ" is asked about, its list starting at "a" so
// that row 13 is "n"; the names and the alphabet are stored.
TEST_F(DomainNamesTest, ANameIsTakenAsTheAlphabetSpellsItAndALetterItLacksIsAskedAbout)
{
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "a project made through Add New Language" : "the demo project");
        if (m_frame) {
            m_frame->DestroyWindow();
            m_frame = nullptr;
        }
        CTargetView* view = made ? OpenNewProjectsNouns() : OpenLexicon();
        ASSERT_NE(view, nullptr);
        m_script.ClearMessages();
        const CString project = m_doc->CurrentLanguage;
        // Every letter is offered: English's 26, the Latin alphabet's 36.
        const long letters = made ? CSortingDlg::CountRows(CSortingDlg::LatinDefault) : 26;
        CTestScript::Click(*view, IDC_TG_SEMANTIC_DOMAINS);
        // Each window for a letter the alphabet lacks: the letter and the
        // rows offered; "n" (row 13 when the list starts at "a") chosen.
        std::vector<std::pair<CString, long>> asked;
        m_script.OnDialog<CUnspecifiedCharacter>([&](CUnspecifiedCharacter& u) {
            asked.emplace_back(u.Character, u.PrimaryGrid.GetRows().GetCount());
            CGridDriver(u.PrimaryGrid).Click(13, 0);
            CTestScript::Click(u, IDOK);
        });
        m_script.OnDialog<CPhoneticFeaturesDlg>([](CPhoneticFeaturesDlg& p) { CTestScript::Click(p, IDCANCEL); });
        m_script.OnDialogOnce<CSemanticDomainNamesDlg>([&](CSemanticDomainNamesDlg& d) {
            QApplication::processEvents();
            TypeIntoPrompt(m_script, u"Plants");
            CTestScript::Click(d, IDC_PICKER_ADD);
            TypeIntoPrompt(m_script, u"Plants GR");
            CGridDriver(d.m_grid).Click(0, 1);
            EXPECT_EQ(Names(d), std::vector<CString>{u"Plants GR"});
            EXPECT_TRUE(asked.empty());
            TypeIntoPrompt(m_script, u"Ni\u00f1os");
            CTestScript::Click(d, IDC_PICKER_ADD);
            EXPECT_EQ(Names(d), (std::vector<CString>{u"Ni\u00f1os", u"Plants GR"}));
            CTestScript::Click(d, IDOK);
        });
        CTestScript::Click(*view, IDC_TG_EDIT);
        EXPECT_EQ(asked, (std::vector<std::pair<CString, long>>{{u"\u00f1", letters}}));
        EXPECT_TRUE(m_script.MessageTexts().empty());

        CDaoDatabase::ReleaseAllConnections();
        CQM1Doc reader;
        reader.CurrentLanguage = project;
        EXPECT_EQ(reader.GetSemanticDomainNames(1, CString()), u"Plants GR|Ni\u00f1os");
        CString sequence, ignored;
        int fontType = 0;
        reader.GetSortingSequence(sequence, ignored, fontType, TRUE);
        EXPECT_EQ(sequence.Left(3), u" /|");
        EXPECT_NE(sequence.Find(u"|n/N\u00f1|"), -1) << sequence.ToUtf8();
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
