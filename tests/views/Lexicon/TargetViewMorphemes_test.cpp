// The morpheme lists of the lexicon view's category combo: the words rules
// insert under a label, the rules that insert one, and a word renamed in
// every rule that inserts it, then used by the generator.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/TesselUtils.h"
#include "generator/ExecuteRules.h"
#include "tests/generator/RecordingCallbacks.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class TargetViewMorphemesTest : public TargetViewTest {
protected:
    // Selects the combo item of that title, as the person picks it.
    void ShowList(CTargetView& view, const CString& title)
    {
        auto* combo = static_cast<CComboBox*>(view.GetDlgItem(IDC_TG_CATEGORY));
        const int index = combo->FindStringExact(-1, title);
        ASSERT_GE(index, 8) << title.ToUtf8();
        CTestScript::Select(view, IDC_TG_CATEGORY, index);
    }
    std::vector<CString> Rows(CTargetView& view)
    {
        std::vector<CString> rows;
        CDataGrid& grid = GridOf(view);
        for (long r = 0; r < grid.GetRowCount(); ++r)
            rows.push_back(grid.GetCellValue(r, 0));
        return rows;
    }
    long RowOf(CTargetView& view, const CString& text)
    {
        const std::vector<CString> rows = Rows(view);
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r] == text)
                return static_cast<long>(r);
        ADD_FAILURE() << "no row " << text.ToUtf8();
        return 0;
    }
    // A switched-off Add Word table rule of nouns under the demo's article
    // label: one layer whose two cells hold "the", side by side.
    void AddArticleTable(CQM1Doc& doc)
    {
        const CString layer = u"Articles|>|<1|2|Def|10|5|One|5|Two|the|the|";
        ASSERT_TRUE(doc.SaveSpelloutRule(-1, 1, u"Articles", 3, u"Article table", 4, layer, u"Current entry",
                                            CString(), u"r-1A", CString(), FALSE, CString(), CString(), CString(),
                                            CString(), CString(), CString(), CString(), CString(), 1, TRUE));
    }
    // A switched-off structure rule of a table kind whose insertions hold a
    // word under "Det", and whose output structures name it or not.
    void AddStructureRule(CQM1Doc& doc, int kind, const CString& group, const CString& insertions,
                          const CString& output)
    {
        doc.SaveStructureRule(-1, group, 1, u"Inserts Det", CString(), CString(), output, 0, CString(), CString(),
                                 CString(), 0, CString(), insertions, CString(), CString(), 0, CString(), CString(),
                                 CString(), kind, TRUE);
    }
    CString StructureRule(int kind, const CString& group, CString& insertions)
    {
        int category = 0, language = 0, status = 0, previous = 0;
        CString name, trigger, input, output, ssds, comment, fonts, nameFonts, phrasal, clausal, cont, psrs, topics;
        EXPECT_GE(m_doc->LoadStructureRule(group, 1, &category, &name, &trigger, &input, &output, &language, &ssds,
                                           &comment, &fonts, &status, &nameFonts, &insertions, &phrasal, &clausal,
                                           &previous, &cont, &psrs, &topics, kind, CString()),
                  0);
        return output;
    }
    CString SpelloutRule(const CString& group, int n, CString& rulesParsing)
    {
        int kind = 0, modification = 0, status = 0;
        CString name, baseForm, morpheme, parsing, comment, infix, target, fonts, tableComments, nameFonts, topics,
            input, output;
        EXPECT_GE(m_doc->LoadSpelloutRule(1, group, n, kind, name, modification, rulesParsing, baseForm, morpheme,
                                          parsing, comment, status, infix, target, fonts, tableComments, nameFonts,
                                          topics, input, output, 1),
                  0);
        return morpheme;
    }
    // Ruth 1:verse of the demo passage, generated as the Generate Text view does.
    CString Generate(int verse)
    {
        CRecordingCallbacks window;
        CExecuteRules engine;
        engine.Document = m_doc.get();
        engine.Window = &window;
        m_doc->CurrentSourceTextType = 4;
        CTesselUtils utils;
        int count = utils.LoadVerse(8, 1, verse, 4, m_doc.get(), FALSE, FALSE, FALSE);
        if (m_doc->PreviousVerseTransferRulesExist)
            utils.LoadPreviousSentence(8, 1, verse, 0, 4, m_doc.get());
        count = engine.PreprocessVerse(4, 8, 1, verse, count, FALSE, FALSE, FALSE);
        const int result = engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, count, 4, 8, 1, verse, FALSE, FALSE, FALSE,
                                                      FALSE, 2);
        return result > 0 ? m_doc->GeneratedText : CString();
    }
};

TEST_F(TargetViewMorphemesTest, TheComboListsTheWordsRulesInsertAndALeftClickListsTheirRules)
{
    AddArticleTable(*Reloaded());
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    // After the eight categories: the demo's article label and clitic tag.
    std::vector<CString> entries = CTestScript::ComboEntries(*view, IDC_TG_CATEGORY);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[8], u"Noun - r-1A");
    EXPECT_EQ(entries[9], u"Noun Phrase Clitic - Possessive");

    ShowList(*view, u"Noun - r-1A");
    EXPECT_EQ(view->GetCategory(), 9);
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"a", u"the"}));
    EXPECT_EQ(GridOf(*view).GetRowHeading(1), u"2.");
    // A morpheme list has no modes and no function buttons.
    for (int id : {IDC_TG_STEMS, IDC_TG_NEW, IDC_TG_EDIT, IDC_TG_SUBSET})
        EXPECT_FALSE(Shown(*view, id)) << id;
    EXPECT_TRUE(Shown(*view, IDC_TG_SETUP));
    Screenshot(u"morpheme-list.png");

    // A left click lists the rules that insert the word, to pick one to edit.
    int listed = 0;
    m_script.OnDialogOnce<CSelectRuleToEditDlg>([&listed](CSelectRuleToEditDlg& d) {
        EXPECT_EQ(d.Mode, 1);
        listed = d.RuleList.GetItemCount();
        d.EndDialog(IDCANCEL);
    });
    Click(GridOf(*view), RowOf(*view, u"the"), 0);
    // The simple rule and the table of the article label.
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(CSelectRuleToEditDlg::ParseRulesText(view->FindRulesInsertingWord(u"the", 0)).size(), 2u);
    EXPECT_EQ(view->FindRulesInsertingWord(u"the", 0), u"@@4@1@Articles@1\r\n@@4@1@Articles@3\r\n");

    // Delete takes nothing away: the words live in the rules, not in the lexicon.
    const size_t shown = m_script.MessageTexts().size();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(DataGridClient(GridOf(*view)), &key);
    QApplication::processEvents();
    EXPECT_EQ(m_script.MessageTexts().size(), shown);
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"a", u"the"}));
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, 20);

    ShowList(*view, u"Noun Phrase Clitic - Possessive");
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"-`s"}));

    // Back on a word category, its modes and buttons come back.
    CTestScript::Select(*view, IDC_TG_CATEGORY, 0);
    EXPECT_EQ(view->GetCategory(), 1);
    EXPECT_TRUE(Shown(*view, IDC_TG_STEMS));
    EXPECT_TRUE(Shown(*view, IDC_TG_NEW));
}

TEST_F(TargetViewMorphemesTest, APronounRulesLabelListsTheWordsThoseRulesInsert)
{
    // Add Word rules of pronouns under a label no other rule uses: a simple
    // one, and a noun's under the demo's article label beside its own rules.
    {
        auto doc = Reloaded();
        ASSERT_TRUE(doc->SaveSpelloutRule(-1, 7, u"Reflexives", 0, u"Reflexive", 4, CString(), u"Current entry",
                                          u"himself", u"Refl", CString(), FALSE, CString(), CString(), CString(),
                                          CString(), CString(), CString(), CString(), CString(), 2, TRUE));
        ASSERT_TRUE(doc->SaveSpelloutRule(-1, 1, u"Articles", 0, u"Article", 4, CString(), u"Current entry", u"yon",
                                          u"r-1A", CString(), FALSE, CString(), CString(), CString(), CString(),
                                          CString(), CString(), CString(), CString(), 2, TRUE));
    }
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    ShowList(*view, u"Pronoun - Refl");
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"himself"}));
    ShowList(*view, u"Noun - r-1A");
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"a", u"the", u"yon"}));
}

TEST_F(TargetViewMorphemesTest, ARightClickRenamesTheWordInEveryRuleAndTheGeneratorUsesIt)
{
    AddArticleTable(*Reloaded());
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    ShowList(*view, u"Noun - r-1A");

    // An empty word would take it out of the rules: the prompt comes back.
    m_script.AnswerMessageBox(u"A word may not be empty or blank.  Please specify a name.", IDOK);
    auto first = AnswerPrompt(u" ");
    AnswerPrompt(u"teh");
    const CString summary = u" Number of rules edited: 2 \r\n Number of changes made: 3";
    m_script.AnswerMessageBox(summary, IDOK);
    RightClick(GridOf(*view), RowOf(*view, u"the"), 0);
    EXPECT_EQ(first->mode, 14);
    EXPECT_EQ(first->shown, u"the");
    EXPECT_EQ(m_script.MessageTexts().back(), summary);

    // The simple rule and both cells of the table, side by side.
    CString parsing;
    EXPECT_EQ(SpelloutRule(u"Articles", 1, parsing), u"teh");
    SpelloutRule(u"Articles", 3, parsing);
    EXPECT_EQ(parsing, u"Articles|>|<1|2|Def|10|5|One|5|Two|teh|teh|");
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"a", u"teh"}));

    // The article the generator puts before a definite noun is the new word.
    m_doc->MarkRulesStale(4);
    EXPECT_EQ(Generate(2), u"Teh name was Elimelech.");

    // Cancelled, nothing is asked further and nothing changes.
    const size_t before = m_script.MessageTexts().size();
    AnswerPrompt(u"x", IDCANCEL);
    RightClick(GridOf(*view), RowOf(*view, u"teh"), 0);
    EXPECT_EQ(m_script.MessageTexts().size(), before);
    EXPECT_EQ(SpelloutRule(u"Articles", 1, parsing), u"teh");
}

TEST_F(TargetViewMorphemesTest, InsertedWordsAreRenamedInEveryKindOfRuleThatInsertsThem)
{
    // A transfer rule naming the word in its output structures and its
    // insertions, a movement and a relativization restructuring rule naming
    // it in their insertions only, and a record of a longer word.
    std::unique_ptr<CQM1Doc> project = Reloaded();
    AddStructureRule(*project, 0, u"Transfer", u"&Det~!~101~!~the\r\n&Det~!~101~!~there", u"|&Det^~|the~|x|&Det^~|there~|");
    AddStructureRule(*project, 9, u"Movement", u"&Det~!~101~!~the (def)", CString());
    AddStructureRule(*project, 11, u"Relativize", u"&Det~!~101~!~the", CString());
    // A proclitic tag: its clitic is shown with the "-" of its side.
    project->WriteCliticRule(-1, 101, u"Possessive", u"Of", 0, u"de (of)", u"Possessive", CString(), CString(),
                           CString(), CString(), FALSE, TRUE, CString(), CString(), TRUE);
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);

    ShowList(*view, u"Transfer Rules - Det");
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"the", u"there"}));
    AnswerPrompt(u"thee");
    m_script.AnswerMessageBox(u" Number of rules edited: 3 \r\n Number of changes made: 3", IDOK);
    RightClick(GridOf(*view), RowOf(*view, u"the"), 0);
    CString insertions;
    EXPECT_EQ(StructureRule(0, u"Transfer", insertions), u"|&Det^~|thee~|x|&Det^~|there~|");
    EXPECT_EQ(insertions, u"&Det~!~101~!~thee\r\n&Det~!~101~!~there\r\n");
    StructureRule(9, u"Movement", insertions);
    EXPECT_EQ(insertions, u"&Det~!~101~!~thee (def)\r\n");
    StructureRule(11, u"Relativize", insertions);
    EXPECT_EQ(insertions, u"&Det~!~101~!~thee\r\n");
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"thee", u"there"}));

    // The proclitic renamed to a word typed without the "-" keeps every
    // character; its note stays.
    ShowList(*view, u"Noun Phrase Clitic - Possessive");
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"de-", u"-`s"}));
    AnswerPrompt(u"di");
    m_script.AnswerMessageBox(u" Number of rules edited: 1 \r\n Number of changes made: 1", IDOK);
    RightClick(GridOf(*view), RowOf(*view, u"de-"), 0);
    CString name, clitic, tag, features, comment, fonts, nameFonts, input, topics;
    int type = 0, status = 0, attaches = 0;
    ASSERT_GE(m_doc->GetCliticRule(101, u"Possessive", 2, name, type, clitic, tag, features, comment, fonts, nameFonts,
                                   status, attaches, input, topics, CString()),
              0);
    EXPECT_EQ(clitic, u"di (of)");
    EXPECT_EQ(Rows(*view), (std::vector<CString>{u"di-", u"-`s"}));

    // Reloaded, the project holds the renamed words.
    std::unique_ptr<CQM1Doc> reloaded = Reloaded();
    EXPECT_EQ(reloaded->GetUserDefinedInsertions(u"Det"), u"thee|there");
    EXPECT_EQ(reloaded->FindCliticRuleByTag(101, u"Possessive"), u"-`s|di-|");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
