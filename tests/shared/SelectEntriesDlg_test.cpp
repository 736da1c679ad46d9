// The Select Entries dialog: moving items both ways in plain mode, one chosen
// list per category in category mode, and a screenshot of each mode.
#include "shared/SelectEntriesDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <vector>

#include "platform/testing.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CSelectEntriesDlg;

// Returns the texts in the order the box shows them, which need not be the order in the dialog's
// "^" strings. The cast is unchecked, so id must name a list box.
std::vector<CString> ListItems(CDialog& dlg, int id)
{
    auto* box = static_cast<CListBox*>(dlg.GetDlgItem(id));
    std::vector<CString> items;
    for (int i = 0; i < box->GetCount(); ++i) {
        CString text;
        box->GetText(i, text);
        items.push_back(text);
    }
    return items;
}

// Selects the items of a list box with these texts, then clicks the button.
void Move(CDialog& dlg, int listId, std::vector<CString> texts, int buttonId)
{
    auto* box = static_cast<CListBox*>(dlg.GetDlgItem(listId));
    for (const CString& text : texts) {
        // Starting at -1 searches from the first item, and the whole text must match, so "adv"
        // cannot be found as "adverb".
        const int index = box->FindStringExact(-1, text);
        // A failed ASSERT leaves this helper alone, not the calling test: the button is not
        // clicked, and the test goes on to its next check.
        ASSERT_GE(index, 0) << text.ToUtf8();
        // Each call adds to the selection of a multiple-selection box, so one click then moves all
        // the texts together.
        box->SetSel(index, TRUE);
    }
    CTestScript::Click(dlg, buttonId);
}

// The handler is registered before DoModal because DoModal blocks. It has to click OK or Cancel
// itself, since nothing else here ends the dialog.
INT_PTR Show(CTestScript& script, Dlg& dlg, std::function<void(Dlg&)> handler)
{
    script.OnDialogOnce<Dlg>(handler);
    return dlg.DoModal();
}

using Items = std::vector<CString>;

TEST(SelectEntriesDlgTest, PlainModeMovesSelectedItemsBothWaysAndKeepsTheirOrderInTheLists)
{
    CTestScript script;
    Dlg dlg;
    dlg.Prompt = u"Please select the Entry Types that you want to include in the import process.";
    // No "^" after the last item: it is an item all the same.
    dlg.Available = u"stem^root^phrase^affix^idiom";
    // Filled inside the handler, while the prompt control still exists, and compared after the
    // dialog has closed.
    CString prompt;
    EXPECT_EQ(Show(script, dlg,
                  [&](Dlg& d) {
                      d.GetDlgItemText(IDC_ENTRIES_PROMPT, prompt);
                      EXPECT_FALSE(d.GetDlgItem(IDC_ENTRIES_CATEGORY)->IsWindowVisible());
                      EXPECT_FALSE(d.GetDlgItem(IDC_ENTRIES_CATEGORY_LABEL)->IsWindowVisible());
                      // The boxes sort their items: "stem" comes first in Available but last on
                      // show.
                      EXPECT_EQ(ListItems(d, IDC_AVAILABLE_ENTRIES),
                          (Items{u"affix", u"idiom", u"phrase", u"root", u"stem"}));
                      EXPECT_TRUE(ListItems(d, IDC_CHOSEN_ENTRIES).empty());
                      // Two neighbours and the one below them: none is skipped.
                      Move(d, IDC_AVAILABLE_ENTRIES, {u"stem"}, IDC_ADD_ENTRIES);
                      Move(d, IDC_AVAILABLE_ENTRIES, {u"idiom", u"phrase", u"root"}, IDC_ADD_ENTRIES);
                      EXPECT_EQ(ListItems(d, IDC_AVAILABLE_ENTRIES), (Items{u"affix"}));
                      EXPECT_EQ(ListItems(d, IDC_CHOSEN_ENTRIES),
                          (Items{u"idiom", u"phrase", u"root", u"stem"}));
                      // Chosen follows the order of the moves while the box beside it is sorted:
                      // stem went over first, then idiom, phrase and root in one click. The string
                      // is already up to date before OK.
                      EXPECT_EQ(d.Chosen, u"stem^idiom^phrase^root^");
                      Move(d, IDC_CHOSEN_ENTRIES, {u"idiom", u"phrase"}, IDC_REMOVE_ENTRIES);
                      EXPECT_EQ(ListItems(d, IDC_AVAILABLE_ENTRIES), (Items{u"affix", u"idiom", u"phrase"}));
                      EXPECT_EQ(ListItems(d, IDC_CHOSEN_ENTRIES), (Items{u"root", u"stem"}));
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    EXPECT_EQ(prompt, dlg.Prompt);
    // Taking idiom and phrase out of "stem^idiom^phrase^root^" leaves the other two in their old
    // order, though the box shows root before stem.
    EXPECT_EQ(dlg.Chosen, u"stem^root^");
    // The string handed in had no "^" at its end; the one handed back closes each item with one.
    EXPECT_EQ(dlg.Available, u"affix^idiom^phrase^");

    // Cancel is its own result; a second showing starts from the members.
    dlg.Chosen = u"";
    // Available still holds what the first showing left. Root and stem were dropped with Chosen,
    // so they now appear in neither list.
    EXPECT_EQ(Show(script, dlg,
                  [&](Dlg& d) {
                      EXPECT_EQ(ListItems(d, IDC_AVAILABLE_ENTRIES), (Items{u"affix", u"idiom", u"phrase"}));
                      EXPECT_TRUE(ListItems(d, IDC_CHOSEN_ENTRIES).empty());
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
}

// The available items are one pool shared by the categories, while each category has its own
// chosen list. The test gives one item to each of three categories, going back to the first in
// between to see that its list was kept.
TEST(SelectEntriesDlgTest, CategoryModeKeepsOneChosenListPerCategory)
{
    CTestScript script;
    Dlg dlg;
    dlg.ByCategory = TRUE;
    dlg.Available = u"n^v^adj^adv^";
    std::vector<CString> categories;
    EXPECT_EQ(Show(script, dlg,
                  [&](Dlg& d) {
                      auto* combo = static_cast<CComboBox*>(d.GetDlgItem(IDC_ENTRIES_CATEGORY));
                      for (int i = 0; i < combo->GetCount(); ++i) {
                          CString name;
                          combo->GetLBText(i, name);
                          categories.push_back(name);
                      }
                      EXPECT_EQ(combo->GetCurSel(), 0);
                      EXPECT_TRUE(d.GetDlgItem(IDC_ENTRIES_CATEGORY_LABEL)->IsWindowVisible());
                      Move(d, IDC_AVAILABLE_ENTRIES, {u"n"}, IDC_ADD_ENTRIES);
                      CTestScript::Select(d, IDC_ENTRIES_CATEGORY, 1);
                      EXPECT_TRUE(ListItems(d, IDC_CHOSEN_ENTRIES).empty());
                      // An item given to Nouns is not offered to Verbs.
                      EXPECT_EQ(ListItems(d, IDC_AVAILABLE_ENTRIES), (Items{u"adj", u"adv", u"v"}));
                      Move(d, IDC_AVAILABLE_ENTRIES, {u"v"}, IDC_ADD_ENTRIES);
                      CTestScript::Select(d, IDC_ENTRIES_CATEGORY, 0);
                      // Coming back to index 0 shows "n" again, so leaving a category stores its
                      // list and returning restores it.
                      EXPECT_EQ(ListItems(d, IDC_CHOSEN_ENTRIES), (Items{u"n"}));
                      CTestScript::Select(d, IDC_ENTRIES_CATEGORY, 2);
                      Move(d, IDC_AVAILABLE_ENTRIES, {u"adj"}, IDC_ADD_ENTRIES);
                      // OK right after the moves keeps what Adjectives got.
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    // The order here is the index into CategoryChoices: 0 is Nouns, 2 is Adjectives and 7 is
    // Particles.
    EXPECT_EQ(categories, (Items{u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions",
                              u"Pronouns", u"Particles"}));
    EXPECT_EQ(dlg.CategoryChoices[0], u"n^");
    EXPECT_EQ(dlg.CategoryChoices[1], u"v^");
    EXPECT_EQ(dlg.CategoryChoices[2], u"adj^");
    // Adverbs was not visited, so its string stays empty, without even a "^".
    EXPECT_EQ(dlg.CategoryChoices[3], u"");
    EXPECT_EQ(dlg.CategoryIndex, 2);
    // Of n, v, adj and adv, the first three were given away, whichever category took them.
    EXPECT_EQ(dlg.Available, u"adv^");
}

// Covers OK with no move after the last switch. Category 7, the last of the eight, is left before
// OK and must keep "b^", while Chosen must hold the list of category 0, the one on show, and not
// that of the category left behind.
TEST(SelectEntriesDlgTest, OkRightAfterASwitchKeepsTheCategoryOnShow)
{
    CTestScript script;
    Dlg dlg;
    dlg.ByCategory = TRUE;
    dlg.Available = u"a^b^";
    Show(script, dlg, [&](Dlg& d) {
        Move(d, IDC_AVAILABLE_ENTRIES, {u"a"}, IDC_ADD_ENTRIES);
        CTestScript::Select(d, IDC_ENTRIES_CATEGORY, 7);
        Move(d, IDC_AVAILABLE_ENTRIES, {u"b"}, IDC_ADD_ENTRIES);
        CTestScript::Select(d, IDC_ENTRIES_CATEGORY, 0);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.CategoryChoices[0], u"a^");
    EXPECT_EQ(dlg.CategoryChoices[7], u"b^");
    EXPECT_EQ(dlg.Chosen, u"a^");
}

// 120 rounds of ten characters make a prompt of 1200, of which the dialog shows 1000. OK must
// still return IDOK with a prompt over the limit.
TEST(SelectEntriesDlgTest, APromptLongerThanTheLimitIsShortenedAndOkStillCloses)
{
    CTestScript script;
    Dlg dlg;
    for (int i = 0; i < 120; ++i)
        dlg.Prompt += u"0123456789";
    dlg.Available = u"a^";
    CString shown;
    EXPECT_EQ(Show(script, dlg,
                  [&](Dlg& d) {
                      d.GetDlgItemText(IDC_ENTRIES_PROMPT, shown);
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    EXPECT_EQ(shown.GetLength(), 1000);
}

TEST(SelectEntriesDlgTest, Screenshots)
{
    CTestScript script;
    const CString out = CTestEnvironment::OutputFolder() + u"/shared/";
    for (BOOL byCategory : {FALSE, TRUE}) {
        // A new dialog for each pass, so nothing chosen in plain mode carries over into category
        // mode.
        Dlg dlg;
        dlg.ByCategory = byCategory;
        dlg.Prompt = byCategory
            ? u"Please select the Parts of Speech that you want to import for each of the syntactic categories."
            : u"Please select the Entry Types that you want to include in the import process.  In general you "
              u"should include roots and stems, but not affixes, phrases, idioms, etc.";
        dlg.Available = byCategory ? u"Noun^Verb^Adjective^Adverb^Preposition^" : u"Root^Stem^Affix^Phrase^Idiom^";
        Show(script, dlg, [&](Dlg& d) {
            // One item is moved first so that both lists have something in them in the picture.
            Move(d, IDC_AVAILABLE_ENTRIES, {byCategory ? u"Noun" : u"Root"}, IDC_ADD_ENTRIES);
            QApplication::processEvents();
            EXPECT_TRUE(CTestScript::SaveScreenshot(
                d, out + (byCategory ? u"select-entries-by-category.png" : u"select-entries.png")));
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
