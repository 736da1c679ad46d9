// The grammar search dialog as the development view opens it: its search
// types, the lists it fills, the rules it hands the rule picker and what the
// view takes from it when it closes.
#include "tools/Search/SearchGrammarDlg.h"

#include <gtest/gtest.h>

#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/StartEndVerseDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"

namespace {
namespace ZARN_UNITY_ID {

using Dlg = CSearchGrammarDlg;

// Fixture for the search dialog in its modeless form, opened from the view on the demo verse. The
// dialog object belongs to the view's opened-window member, so the pointers the tests hold are
// borrowed and nothing here deletes them.
class GrammarSearchDlgTest : public DevelopmentFlowTest {
protected:
    // Clicks the view's search button and hands back the dialog behind the opened window. The
    // result is null when no window was made or when it is of another dialog class, so callers
    // assert on it before use.
    Dlg* OpenSearch(CSystemDevelopmentView& view)
    {
        CTestScript::Click(view, IDC_DV_SEARCH_GRAMMAR);
        if (!view.m_searchGrammarDlg || !view.m_searchGrammarDlg->HasWindow())
            return nullptr;
        return dynamic_cast<Dlg*>(view.m_searchGrammarDlg->Window());
    }
    // Files one active-looking rule of kind 10 under category 1 and passes the same structure text
    // for both structure arguments. The group is made at the first call for its name; a second
    // call with that name adds to it, so the rules are numbered 1, 2 and so on in the order saved.
    // A failed ASSERT leaves this helper, not the test that called it.
    void AddTransferRule(const CString& group, const CString& name, const CString& structure)
    {
        if (!m_doc->RuleGroupExists(10, 1, group, TRUE)) {
            ASSERT_TRUE(m_doc->AddRuleGroup(10, 1, group, TRUE));
        }
        m_doc->SaveStructureRule(-1, group, 1, name, CString(), structure, structure, -1, u"0000", CString(),
            CString(), 1, CString(), CString(), CString(), CString(), 0, CString(), CString(), CString(), 0, TRUE);
    }
    // Visibility here includes the parents, so it is meaningful while the dialog itself is on
    // screen. The id must belong to a control of the dialog, as the looked-up pointer is used
    // unchecked.
    static bool Shown(Dlg& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
};

// Walks through the search types in one open dialog, so each step also checks that the controls of
// the type before it have been hidden again.
TEST_F(GrammarSearchDlgTest, EachSearchTypeShowsItsControls)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    Dlg* d = OpenSearch(*view);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(view->m_lastToolWindow, 21);
    const std::vector<CString> types = CTestScript::ComboEntries(*d, Dlg::IDC_SEARCH_TYPE);
    // The blank entry plus thirteen types. Entry 0 is the blank, which puts every type one place
    // below its combo entry: type 0 is entry 1, "Grammar Topics".
    ASSERT_EQ(types.size(), 14u);
    EXPECT_EQ(types[1], u"Grammar Topics");
    EXPECT_EQ(types[13], u"Rules without Grammar Topics");
    const int all[] = {Dlg::IDC_CATEGORY_LABEL, Dlg::IDC_CATEGORY, Dlg::IDC_RESULTS, Dlg::IDC_FEATURES,
        Dlg::IDC_DESCRIPTION, Dlg::IDC_NAME_EDIT, Dlg::IDC_LEXICAL_SUBSET};
    for (const int id : all)
        EXPECT_FALSE(Shown(*d, id)) << id;

    // Each row names the exact set of controls for a type; whatever is in the list of all controls
    // and not in the row has to be hidden. A null label means the label text is not compared.
    const struct {
        int type;
        std::vector<int> shown;
        const char16_t* label;
    } cases[] = {
        {0, {Dlg::IDC_CATEGORY_LABEL, Dlg::IDC_CATEGORY}, u"Grammar Topics: "},
        {1, {Dlg::IDC_CATEGORY_LABEL, Dlg::IDC_CATEGORY, Dlg::IDC_RESULTS, Dlg::IDC_LEXICAL_SUBSET},
            u"Syntactic Category: "},
        {3, {Dlg::IDC_CATEGORY_LABEL, Dlg::IDC_CATEGORY, Dlg::IDC_FEATURES, Dlg::IDC_DESCRIPTION}, nullptr},
        {4, {Dlg::IDC_FEATURES, Dlg::IDC_DESCRIPTION}, nullptr},
        {8, {Dlg::IDC_NAME_EDIT}, nullptr},
        {9, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The combo entry is the type plus one because of the blank: type 3 selects entry 4, the
        // semantic features.
        CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, c.type + 1);
        EXPECT_EQ(d->SearchType, c.type);
        // Compared in both directions: a missing control fails, and so does one left over, such as
        // the category box when type 4 follows type 3.
        for (const int id : all)
            EXPECT_EQ(Shown(*d, id), std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end()) << id;
        CString picture;
        picture.Format(u"/../test-output/search/GrammarSearchType%d.png", c.type);
        EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CString::FromUtf8(ZARN_PROGRAM_DIR) + picture));
        CString label;
        d->GetDlgItemText(Dlg::IDC_CATEGORY_LABEL, label);
        if (c.label) {
            EXPECT_EQ(label, c.label);
        }
    }
    // The blank entry changes nothing, and searching with it finds nothing.
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 0);
    EXPECT_FALSE(Shown(*d, Dlg::IDC_CATEGORY));
    // The answer is queued before the click, since the message box is modal and the click does not
    // return until it is closed.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, Dlg::IDC_SEARCH);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"None of the rules contain the specified text."}));
    EXPECT_TRUE(d->RulesToOpen.IsEmpty());
    // Phonetic features choose no category, so the picker offers the features without one.
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 5);
    EXPECT_EQ(d->Category, 0);
    // The handler has to be in place before the click that opens the picker. It plays the user: it
    // leaves a feature text in the picker and ends it with OK, after which the search dialog is
    // expected to hold that text as its wanted features.
    m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
        EXPECT_EQ(picker.Mode, 22);
        EXPECT_EQ(picker.Category, 0);
        picker.FeatureText = u",V,";
        picker.EndDialog(IDOK);
    });
    CTestScript::Click(*d, Dlg::IDC_FEATURES);
    EXPECT_EQ(d->WantedFeatures, u",V,");
    // Semantic features of a phrase category open the picker's phrase mode;
    // choosing another category empties the choice and its description.
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 4);
    // The position in the category list is not the category number once the phrases begin: entry 9
    // stands for category 101.
    CTestScript::Select(*d, Dlg::IDC_CATEGORY, 9);
    m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
        EXPECT_EQ(picker.Mode, 7);
        EXPECT_EQ(picker.Category, 101);
        picker.FeatureText = u"^,P,^";
        picker.EndDialog(IDOK);
    });
    CTestScript::Click(*d, Dlg::IDC_FEATURES);
    EXPECT_EQ(d->WantedFeatures, u"^,P,^");
    // A feature text is written for one category, so entry 1 may not inherit what was chosen for
    // category 101.
    CTestScript::Select(*d, Dlg::IDC_CATEGORY, 1);
    EXPECT_TRUE(d->WantedFeatures.IsEmpty());
    CString description;
    d->GetDlgItemText(Dlg::IDC_DESCRIPTION, description);
    EXPECT_TRUE(description.IsEmpty());
}

TEST_F(GrammarSearchDlgTest, ConceptsAreListedWithSenseLettersAndTheFoundRulesReachThePicker)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // In the structure text the sense letter stands directly before the concept name, so "Bfamine"
    // is sense B of "famine". The rule can be found through that sense alone.
    AddTransferRule(u"Ruth's rules", u"  famine rule", u"{~|c-\r\nBfamine~|N-~|\r\n}~|");
    // Two nouns named alike: the second is sense B.
    const int count = m_doc->GetSourceConceptCount(1);
    // Positions 1 and 2 are overwritten below, so the demo project has to hold enough nouns for
    // them.
    ASSERT_GT(count, 3);
    // The names are changed before the category is chosen, because choosing it fills the list from
    // them. These indexes count from 0, whereas the combo has a blank first: index 1 appears as
    // entry 2 and index 2 as entry 3.
    m_doc->SourceConceptNames[1][1] = u"famine";
    m_doc->SourceConceptNames[1][2] = u"famine";
    Dlg* d = OpenSearch(*view);
    ASSERT_NE(d, nullptr);
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 2);  // Source Concepts
    CTestScript::Select(*d, Dlg::IDC_CATEGORY, 1);     // Nouns
    EXPECT_EQ(d->Category, 1);
    const std::vector<CString> concepts = CTestScript::ComboEntries(*d, Dlg::IDC_RESULTS);
    ASSERT_EQ(static_cast<int>(concepts.size()), count + 1);
    EXPECT_EQ(concepts[2].Left(13), u"famine - A - ");
    EXPECT_EQ(concepts[3].Left(13), u"famine - B - ");
    // The key takes the index counted from 0, not the combo entry, and joins sense letter and name
    // in the form the rule structures use. An index of -1, nothing chosen, gives an empty key.
    EXPECT_EQ(d->GetSourceConceptKey(1, 2), u"Bfamine");
    EXPECT_TRUE(d->GetSourceConceptKey(1, -1).IsEmpty());
    // The item data holds the concept's number in its category counted from 1, so index 2 is
    // stored as 3. In the full list this equals the entry's position; in a lexical subset the two
    // can differ.
    EXPECT_EQ(static_cast<int>(d->ResultList.GetItemData(3)), 3);

    // Nothing chosen: the search ends without a word.
    CTestScript::Click(*d, Dlg::IDC_SEARCH);
    EXPECT_TRUE(m_script.MessageTexts().empty());

    CString listed;
    // The picker's contents are copied out while it is open. Ending it with Cancel chooses no rule
    // to edit, yet the rules found stay in the search dialog.
    m_script.OnDialogOnce<CSelectRuleToEditDlg>([&](CSelectRuleToEditDlg& picker) {
        EXPECT_EQ(picker.Mode, 1);
        EXPECT_EQ(picker.Document, m_doc.get());
        listed = picker.RulesText;
        EXPECT_EQ(picker.RuleList.GetItemCount(), 1);
        picker.EndDialog(IDCANCEL);
    });
    // Entry 3 is sense B, the one the rule names; entry 2 would look for sense A.
    CTestScript::Select(*d, Dlg::IDC_RESULTS, 3);
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *d, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/GrammarSearch.png")));
    CTestScript::Click(*d, Dlg::IDC_SEARCH);
    // Each rule found is one line: kind, group and number within the group. The search dialog's
    // own text has a further "@@" in front of the kind. Matching up to the line end keeps rule 1
    // from being mistaken for rule 10.
    EXPECT_EQ(listed, u"10@@Ruth's rules@1\r\n");
    EXPECT_NE(d->RulesToOpen.Find(u"@@10@@Ruth's rules@1\r\n"), -1) << d->RulesToOpen.ToUtf8();
    listed = d->RulesToOpen;

    // Closing asks the view to destroy the window; the view takes the rules
    // found, and the next opening makes a window on the same object that
    // starts afresh: no rules listed, and its blank type searches nothing
    // (not the concept search of the window before).
    CTestScript::Click(*d, IDCANCEL);
    // The window is still there because the request to destroy it is posted, not carried out at
    // once. The event loop has to run before the checks that follow can hold.
    EXPECT_TRUE(view->m_searchGrammarDlg->HasWindow());
    QApplication::processEvents();
    ASSERT_NE(view->m_searchGrammarDlg, nullptr);
    EXPECT_FALSE(view->m_searchGrammarDlg->HasWindow());
    EXPECT_EQ(view->m_searchGrammarDlg->Out.resultText, listed);
    Dlg* again = OpenSearch(*view);
    // The same address shows that the dialog object outlives its window. Its constructor does not
    // run again, so every search field has to be reset when the window is opened.
    ASSERT_EQ(again, d);
    EXPECT_TRUE(again->RulesToOpen.IsEmpty());
    EXPECT_EQ(CTestScript::ComboEntries(*again, Dlg::IDC_CATEGORY).size(), 0u);
    EXPECT_EQ(again->SearchType, -1);
    EXPECT_EQ(again->Category, 0);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*again, Dlg::IDC_SEARCH);
    const std::vector<CString> said = m_script.MessageTexts();
    ASSERT_FALSE(said.empty());
    // Just the last message is compared, so one shown earlier in the test would not disturb this
    // check.
    EXPECT_EQ(said.back(), u"None of the rules contain the specified text.");
    EXPECT_TRUE(again->RulesToOpen.IsEmpty());
}

// A search for a value finds the rules whose conditions name it, those that
// name it as excluded ("!A") too: the "!" is not read.
TEST_F(GrammarSearchDlgTest, SemanticFeaturesFindTheConditionsThatNameTheValueExcludedToo)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // The two rules differ in the condition on the noun alone, "!A" against "B". They become
    // numbers 1 and 2 of the group.
    AddTransferRule(u"Ruth's rules", u"  not this value", u"{~|c-\r\nfamine~|N-!A,~|\r\n}~|");
    AddTransferRule(u"Ruth's rules", u"  another value", u"{~|c-\r\nfamine~|N-B,~|\r\n}~|");
    Dlg* d = OpenSearch(*view);
    ASSERT_NE(d, nullptr);
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 4);  // Semantic Representation Features
    CTestScript::Select(*d, Dlg::IDC_CATEGORY, 1);     // Nouns
    m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
        // Asks for value A in the noun's first feature position, the position that both rules put
        // a condition on.
        picker.FeatureText = u"A,^^";
        picker.EndDialog(IDOK);
    });
    CTestScript::Click(*d, Dlg::IDC_FEATURES);
    CString listed;
    m_script.OnDialogOnce<CSelectRuleToEditDlg>([&](CSelectRuleToEditDlg& picker) {
        listed = picker.RulesText;
        picker.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*d, Dlg::IDC_SEARCH);
    EXPECT_NE(listed.Find(u"10@@Ruth's rules@1\r\n"), -1) << listed.ToUtf8();
    // Rule 2 has the same concept and category, so its absence shows that the value itself was
    // compared.
    EXPECT_EQ(listed.Find(u"10@@Ruth's rules@2\r\n"), -1) << listed.ToUtf8();
}

// The quiz arrays get marker texts before the dialog opens; reading them back after the topics are
// sorted shows that the sort did not write into them.
TEST_F(GrammarSearchDlgTest, TopicsAreSortedWithoutTouchingTheQuizExpressions)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    m_doc->ExpressionTexts.SetSize(2);
    m_doc->ExpressionGlosses.SetSize(2);
    m_doc->ExpressionTexts[0] = u"quiz text";
    m_doc->ExpressionGlosses[0] = u"quiz gloss";
    // Each topic is stored as name, slash, key, and closed by a bar. They are put in unsorted
    // here, so the order expected below can come from the sort alone.
    m_doc->SetRuleTopics(u"order/1|agreement/2|clitics/3|");
    Dlg* d = OpenSearch(*view);
    ASSERT_NE(d, nullptr);
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 1);
    const std::vector<CString> topics = CTestScript::ComboEntries(*d, Dlg::IDC_CATEGORY);
    EXPECT_EQ(topics, (std::vector<CString>{u" ", u"agreement", u"clitics", u"order"}));
    EXPECT_EQ(m_doc->ExpressionTexts[0], u"quiz text");
    EXPECT_EQ(m_doc->ExpressionGlosses[0], u"quiz gloss");
}

// Covers a topic search across two kinds of rule, with rules filed under no topic, one topic and
// two.
TEST_F(GrammarSearchDlgTest, GrammarTopicsFindTheRulesFiledUnderTheTopicChosen)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // Rules refer to a topic by its key, not its name: "2" files a rule under "agreement", and
    // "1|2" under both topics.
    m_doc->SetRuleTopics(u"order/1|agreement/2|");
    ASSERT_TRUE(m_doc->AddRuleGroup(10, 1, u"Filed rules", TRUE));
    // Saved in this order the rules get the numbers 1 to 4. A search for key 2 should therefore
    // find 1 and 3 and pass over 2 and 4.
    const struct {
        const char16_t* name;
        const char16_t* topics;
    } rules[] = {{u"Agreement", u"2"}, {u"Order", u"1"}, {u"Both", u"1|2"}, {u"None", u""}};
    for (const auto& r : rules)
        m_doc->SaveStructureRule(-1, u"Filed rules", 1, r.name, CString(), u"{~|c-\r\n}~|", u"{~|c-\r\n}~|", -1,
            u"0000", CString(), CString(), 1, CString(), CString(), CString(), CString(), 0, CString(), CString(),
            r.topics, 0, TRUE);
    // A rule of kind 5 under the same topic key, because this kind is walked twice in a search and
    // so can turn up twice.
    ASSERT_TRUE(m_doc->AddRuleGroup(5, 1, u"Filed words", TRUE));
    ASSERT_TRUE(m_doc->SaveWordMorphophonemicRule(-1, u"Filed words", 1, u"  Agreeing", CString(), CString(), 0,
        CString(), u"x", u"y", CString(), CString(), 1, CString(), CString(), CString(), CString(), u"2", CString()));
    Dlg* d = OpenSearch(*view);
    ASSERT_NE(d, nullptr);
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 1);
    ASSERT_EQ(CTestScript::ComboEntries(*d, Dlg::IDC_CATEGORY),
        (std::vector<CString>{u" ", u"agreement", u"order"}));
    // No topic chosen: the rules are walked, and none is filed under it.
    SetCursor(AfxLoadStandardCursor(IDC_IBEAM));
    m_script.AnswerMessageBox(u"None of the rules contain the specified text.", IDOK);
    CTestScript::Click(*d, Dlg::IDC_SEARCH);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"None of the rules contain the specified text."}));
    // The cursor was set to the I-beam before the search, so an arrow here can only have been put
    // there by the search.
    EXPECT_EQ(GetCursor(), AfxLoadStandardCursor(IDC_ARROW));

    // "agreement": the rules filed under it, alone or with another topic.
    CTestScript::Select(*d, Dlg::IDC_CATEGORY, 1);
    CString listed;
    m_script.OnDialogOnce<CSelectRuleToEditDlg>([&](CSelectRuleToEditDlg& picker) {
        // The arrow must be back before the picker opens, not just after it closes, or the user
        // would choose a rule under the wrong cursor.
        EXPECT_EQ(GetCursor(), AfxLoadStandardCursor(IDC_ARROW));
        listed = picker.RulesText;
        // The word morphophonemic rule, walked twice, is listed once.
        EXPECT_EQ(picker.RuleList.GetItemCount(), 3);
        picker.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*d, Dlg::IDC_SEARCH);
    EXPECT_NE(listed.Find(u"10@@Filed rules@1\r\n"), -1) << listed.ToUtf8();
    // The dialog's own text keeps the kind 5 rule twice, four lines in all, while the picker shows
    // three rows. Code that reads this text has to expect repeats.
    EXPECT_EQ(d->RulesToOpen, u"@@10@@Filed rules@1\r\n@@10@@Filed rules@3\r\n@@5@@Filed words@1\r\n"
                              u"@@5@@Filed words@1\r\n");
    // Closing hands the rules found to the view.
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(view->m_searchGrammarDlg->HasWindow());
}

// Follows the name box from its two starting blanks through typing and the font switch to a
// search.
TEST_F(GrammarSearchDlgTest, RuleNamesAreSearchedFromTheTypedText)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    AddTransferRule(u"Orpah's rules", u"  Famine first", u"{~|c-\r\n}~|");
    Dlg* d = OpenSearch(*view);
    ASSERT_NE(d, nullptr);
    // Entry 9 is type 8, the search by rule name, which shows the name box and nothing else.
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 9);
    CString typed;
    d->NameEdit.GetWindowText(typed);
    EXPECT_EQ(typed, u"  ");
    // Typed as a person types: after the two blanks, which stay and take no room.
    CTestScript::Focus(*d, Dlg::IDC_NAME_EDIT);
    TypingInBoxes::Type(*d, "famine");
    d->NameEdit.GetWindowText(typed);
    EXPECT_EQ(typed, u"  famine");
    // Selects the first blank alone, so that the format read next is that of the blank and not of
    // the typed text.
    d->NameEdit.SetSel(0, 1);
    CHARFORMAT2 first;
    d->NameEdit.GetSelectionCharFormat(first);
    // Character heights are in twentieths of a point, so 2 is a tenth of a point: the blank is in
    // the text but practically invisible.
    EXPECT_EQ(first.yHeight, 2);
    // The stored name is "Famine first"; the capitals are placed differently here, so a match
    // shows that case is ignored.
    CTestScript::SetText(*d, Dlg::IDC_NAME_EDIT, u"  famine FIRST");
    CString listed;
    // Registered ahead of the Alt presses but used by the click on Search further down, as the key
    // presses open no dialog.
    m_script.OnDialogOnce<CSelectRuleToEditDlg>([&](CSelectRuleToEditDlg& picker) {
        listed = picker.RulesText;
        picker.EndDialog(IDCANCEL);
    });
    // Each Alt press switches the typing font, in this search type only.
    CTestScript::Focus(*d, Dlg::IDC_NAME_EDIT);
    // The box needs the focus first, as the key goes to it. Two presses bring the flag back to
    // where it began, so the search below runs in the original typing font.
    EXPECT_FALSE(d->TypingInTargetFont);
    CTestScript::PressKey(*d, VK_MENU);
    EXPECT_TRUE(d->TypingInTargetFont);
    CTestScript::PressKey(*d, VK_MENU);
    EXPECT_FALSE(d->TypingInTargetFont);
    CTestScript::Click(*d, Dlg::IDC_SEARCH);
    EXPECT_NE(listed.Find(u"10@@Orpah's rules@1\r\n"), -1) << listed.ToUtf8();
    EXPECT_NE(d->RulesToOpen.Find(u"@@10@@Orpah's rules@1\r\n"), -1);
    // This type sets the flag by itself, and the Alt press below has to leave it set instead of
    // turning it off.
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 8);  // Morphemes: always the target font
    EXPECT_TRUE(d->TypingInTargetFont);
    CTestScript::Focus(*d, Dlg::IDC_NAME_EDIT);
    CTestScript::PressKey(*d, VK_MENU);
    EXPECT_TRUE(d->TypingInTargetFont);
}

// Movement rules keep their own source language: one written for Greek is
// passed over while the text is Hebrew, one for Hebrew is found.
TEST_F(GrammarSearchDlgTest, MovementRulesAreFilteredByTheirOwnSourceLanguage)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // Set before the search, which compares each movement rule's source language with it.
    m_doc->CurrentSourceTextType = 0;
    const CString group = u"Naomi's moves";
    if (!m_doc->RuleGroupExists(7, 1, group, TRUE)) {
        ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, group, TRUE));
    }
    const CString structure = u"{~|c-\r\n}~|";
    // One rule for the current language, one for another, and one with -1, which is tied to no
    // language and has to be found as well.
    const struct {
        const char16_t* name;
        int sourceLanguage;
    } rules[] = {{u"  Famine move for Hebrew", 0}, {u"  Famine move for Greek", 1}, {u"  Famine move anywhere", -1}};
    for (const auto& r : rules)
        m_doc->SaveStructureRule(-1, group, 1, r.name, CString(), structure, structure, r.sourceLanguage, u"0000",
            CString(), CString(), 1, CString(), CString(), CString(), CString(), 0, CString(), CString(), CString(),
            9, TRUE);
    Dlg* d = OpenSearch(*view);
    ASSERT_NE(d, nullptr);
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 9);
    // This text fits all three names, so the source language is the one thing that can keep rule 2
    // out. It is given without the two leading blanks.
    CTestScript::SetText(*d, Dlg::IDC_NAME_EDIT, u"famine move");
    m_script.OnDialogOnce<CSelectRuleToEditDlg>([](CSelectRuleToEditDlg& picker) { picker.EndDialog(IDCANCEL); });
    CTestScript::Click(*d, Dlg::IDC_SEARCH);
    EXPECT_NE(d->RulesToOpen.Find(u"@@Naomi's moves@1\r\n"), -1) << d->RulesToOpen.ToUtf8();
    EXPECT_EQ(d->RulesToOpen.Find(u"@@Naomi's moves@2\r\n"), -1) << d->RulesToOpen.ToUtf8();
    EXPECT_NE(d->RulesToOpen.Find(u"@@Naomi's moves@3\r\n"), -1) << d->RulesToOpen.ToUtf8();
}

// Morpheme labels that differ in case are two labels: each is listed and
// finds its own rules (one written "past" beside the three "Past").
TEST_F(GrammarSearchDlgTest, MorphemeLabelsAreListedAndFoundWithTheirCase)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // The statement below goes straight to the connection, so the language's database has to be
    // open first.
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    // The inner query picks a single row, the highest ID, so exactly one of the "Past" rules is
    // relabelled. This comes before the dialog opens, which then reads the labels as changed.
    m_doc->CurrentDatabase->Connection().Execute(
        u"UPDATE Rules_Spellout SET Parsing = 'past' WHERE ID = (SELECT MAX(ID) FROM Rules_Spellout WHERE "
        u"Parsing = 'Past' AND Modification IN (0, 1, 2, 5))");
    Dlg* d = OpenSearch(*view);
    ASSERT_NE(d, nullptr);
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 7);  // User Defined Morpheme Labels
    const std::vector<CString> labels = CTestScript::ComboEntries(*d, Dlg::IDC_CATEGORY);
    for (const char16_t* label : {u"Past", u"past"}) {
        SCOPED_TRACE(CString(label).ToUtf8());
        // The comparison respects case, and the list searched includes the combo's blank entry, so
        // the distance from its start can be used directly as the entry to select.
        const auto at = std::find(labels.begin(), labels.end(), CString(label));
        ASSERT_NE(at, labels.end());
        // One entry per label, even though two rules share "Past".
        EXPECT_EQ(std::count(labels.begin(), labels.end(), CString(label)), 1);
        CTestScript::Select(*d, Dlg::IDC_CATEGORY, static_cast<int>(at - labels.begin()));
        // Starts at 0 for each label, so a picker that never opens fails the count below.
        int listed = 0;
        m_script.OnDialogOnce<CSelectRuleToEditDlg>([&](CSelectRuleToEditDlg& picker) {
            listed = picker.RuleList.GetItemCount();
            picker.EndDialog(IDCANCEL);
        });
        CTestScript::Click(*d, Dlg::IDC_SEARCH);
        // Of the three "Past" rules one was relabelled, which leaves two for "Past" and one for
        // "past".
        EXPECT_EQ(listed, CString(label) == u"Past" ? 2 : 1);
    }
}

// The lexical subset lists the nouns of the chosen verses only, each with
// its number in the whole category; the whole text lists them all again.
TEST_F(GrammarSearchDlgTest, LexicalSubsetListsTheConceptsOfTheChosenVerses)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    Dlg* d = OpenSearch(*view);
    ASSERT_NE(d, nullptr);
    CTestScript::Select(*d, Dlg::IDC_SEARCH_TYPE, 2);
    CTestScript::Select(*d, Dlg::IDC_CATEGORY, 1);
    // This size counts the blank entry, as the later sizes do, so they can be compared directly.
    const size_t whole = CTestScript::ComboEntries(*d, Dlg::IDC_RESULTS).size();
    // Answers the verse range dialog as the user would. The verse is filled in for the entire text
    // too; the full list at the end shows that the range is then not applied.
    auto chooseRange = [&](BOOL entire) {
        m_script.OnDialogOnce<CStartEndVerseDlg>([entire](CStartEndVerseDlg& range) {
            range.Entire = entire;
            range.Book = kRuth;
            range.Chapter = 1;
            range.StartVerse = 1;
            range.EndVerse = 1;
            range.EndDialog(IDOK);
        });
        CTestScript::Click(*d, Dlg::IDC_LEXICAL_SUBSET);
    };
    chooseRange(FALSE);
    EXPECT_TRUE(d->LexicalSubsetActive);
    const std::vector<CString> subset = CTestScript::ComboEntries(*d, Dlg::IDC_RESULTS);
    // More than the blank entry has to be left, otherwise the loop below would check nothing.
    ASSERT_GT(subset.size(), 1u);
    EXPECT_LT(subset.size(), whole);
    bool famine = false;
    for (size_t i = 1; i < subset.size(); ++i) {
        // Turns the stored number, counted from 1, back into an index counted from 0. The entry's
        // position will not do here, since the subset leaves out nouns in between.
        const int entry = static_cast<int>(d->ResultList.GetItemData(static_cast<int>(i))) - 1;
        EXPECT_EQ(m_doc->GetOccurrenceMark(1, entry), 1);
        EXPECT_EQ(subset[i].Left(m_doc->SourceConceptNames[1][entry].GetLength()), m_doc->SourceConceptNames[1][entry]);
        famine = famine || m_doc->SourceConceptNames[1][entry] == u"famine";
    }
    EXPECT_TRUE(famine);  // "there was a famine in the land"
    chooseRange(TRUE);
    EXPECT_FALSE(d->LexicalSubsetActive);
    EXPECT_EQ(CTestScript::ComboEntries(*d, Dlg::IDC_RESULTS).size(), whole);
}

// Modal, as the Proposition Analysis view opens it: the semantic features
// only, searched in the source side's analysing rules.
TEST_F(GrammarSearchDlgTest, ModalWithTheSemanticFeaturesOnly)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    bool ran = false;
    // Everything done in the dialog is queued here beforehand, because the modal call further down
    // returns only once the dialog has closed.
    m_script.OnDialogOnce<Dlg>([&](Dlg& d) {
        ran = true;
        EXPECT_TRUE(d.SemanticFeaturesOnly);
        EXPECT_EQ(CTestScript::ComboEntries(d, Dlg::IDC_SEARCH_TYPE),
            (std::vector<CString>{u" ", u"Semantic Representation Features"}));
        CTestScript::Select(d, Dlg::IDC_SEARCH_TYPE, 1);
        // The type is counted within the shortened list: the semantic features are type 0 here but
        // type 3 in the full list. The number has meaning only together with the flag checked
        // above.
        EXPECT_EQ(d.SearchType, 0);
        EXPECT_TRUE(Shown(d, Dlg::IDC_FEATURES));
        EXPECT_EQ(CTestScript::ComboEntries(d, Dlg::IDC_CATEGORY).size(), 14u);
        CTestScript::Select(d, Dlg::IDC_CATEGORY, 9);
        EXPECT_EQ(d.Category, 101);
        // Set directly, without the picker, and after the category is selected, since choosing a
        // category empties the wanted features.
        d.WantedFeatures = u"^,Z,^";
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, Dlg::IDC_SEARCH);
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerInputs in;
    // The document is lent to the dialog; the fixture goes on owning it.
    in.doc = m_doc.get();
    OpenerResults out;
    // The dialog is left through Cancel, so that is the result even though a search was made. The
    // flag checked next shows that the handler, and the expectations in it, really ran.
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::SearchGrammar, in, out, view), IDCANCEL);
    EXPECT_TRUE(ran);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"None of the rules contain the specified text."}));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
