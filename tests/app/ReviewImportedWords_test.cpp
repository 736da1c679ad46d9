// The words a Word table added, reviewed in the stem-features dialog on the
// features page and then the forms page, and the forms every word gets.
#include <gtest/gtest.h>

#include <QApplication>

#include "docshared/NewRootFeaturesDlg.h"
#include "generator/GeneratorHooks.h"
#include "tests/app/WordTablesFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Fields count from 0, and a bar must close a field for it to count. In "stem|a|b" field 1 is "a",
// but field 2 is empty because nothing closes "b"; for the same reason "stem" alone has no field
// 0. An index past the last field, such as 5, gives an empty text.
TEST(ImportedWordFields, BarFieldsOfAStemText)
{
    CSelectTargetLanguage view;
    const struct {
        int n;
        LPCTSTR text, field;
    } cases[] = {{1, u"stem|a|b", u"a"}, {2, u"stem|a|b", u""}, {0, u"stem", u""}, {0, u"stem|a|", u"stem"},
                 {5, u"stem|a|", u""}};
    for (const auto& c : cases)
        EXPECT_EQ(view.GetBarField(c.n, c.text), c.field) << c.n << " " << CString(c.text).ToUtf8();
}

// Three nouns that start as singular ("S"), with one form, Plural, and one rule that adds "s" to
// the stem. Two of them count as imported, so a review that showed "meja" would be caught.
class ReviewImportedWords : public WordTablesFixture {
protected:
    void SetUp() override
    {
        WordTablesFixture::SetUp();
        AddRow(u"Testlang", u"Features_Target",
               {{u"SyntacticCategory", COleVariant(short(1))}, {u"FeatureName", COleVariant(u"Number")},
                {u"FeatureValues", COleVariant(u"Singular/S|Plural/P|")}});
        ASSERT_TRUE(doc.AddLexicalFormName(1, u"Plural"));
        ASSERT_TRUE(doc.SaveLexicalRule(-1, 1, u"Plural", 0, u"Add the suffix '-s'", 1, CString(), u"Stem", u"s",
                                        u"Plural", CString(), TRUE, CString(), CString(), CString(), CString(),
                                        CString(), CString()));
        for (LPCTSTR stem : {u"buku", u"meja", u"kata"})
            ASSERT_GE(doc.AddTargetEntryWithFields(1, stem, CString(stem) + u" gloss", CString(), u"S", CString()), 0);
        doc.LoadTargetLexicon();
        // Taken after the load, so the ids come from the entries as the document holds them. Only
        // the first four characters are compared, since a root text can carry bar fields after its
        // stem.
        const CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        // "meja" was there before the table: it is not reviewed.
        for (int i = 0; i < nouns.Count; ++i)
            if (nouns.Roots[i].Left(4) != u"meja")
                view.ImportedEntryIds.Add(nouns.EntryID[i]);
    }
};

TEST_F(ReviewImportedWords, PreviousWordAtTheFirstWordAsksAgainAndNewFeaturesMakeTheFormsAgain)
{
    const CString features = u"Target nouns have features defined.  Do you want to review the features for all the "
                             u"new target nouns that were just imported from the table named 'Nouns'?";
    const CString forms = u"Target nouns have forms defined.  Do you want to review the forms for all the new "
                          u"target nouns that were just imported from the table named 'Nouns'?";
    // The answers are used in the order asked: the features question, the same question again
    // after going back from the first word, then the forms question.
    script.AnswerMessageBox(features, IDYES);
    script.AnswerMessageBox(features, IDYES);
    script.AnswerMessageBox(forms, IDNO);
    std::vector<CString> shown;
    int turn = 0;
    script.OnDialog<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& d) {
        // Each entry reads stem/mode/gloss, with the mode as one digit: 1 on the features page, 2
        // on the forms page.
        shown.push_back(d.Stem + u"/" + CString(char16_t(u'0' + d.Mode)) + u"/" + d.Gloss);
        EXPECT_TRUE(d.PreviousWord);
        EXPECT_EQ(d.Category, 1);
        if (turn == 0) {
            QApplication::processEvents();
            EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/import/review-features.png"));
        }
        // The first word goes back once; "kata" gets new features.
        if (turn++ == 0) {
            // Cancel acts as Previous Word here. With no word before "buku", the review returns to
            // its question, so "buku" is shown twice.
            CTestScript::Click(d, IDCANCEL);
            return;
        }
        // Field 3 holds the feature letters. It is changed in the document while the dialog is
        // still open, so the new value is in place when OK returns to the review.
        if (d.Stem == u"kata")
            doc.SetTargetEntryField(1, d.Entry, 3, u"P");
        CTestScript::Click(d, IDOK);
    });
    view.ReviewImportedEntries(1, 2, u"Nouns");
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{features, features, forms}));
    // In lexicon order, not the table's.
    EXPECT_EQ(shown, (std::vector<CString>{u"buku/1/buku gloss", u"buku/1/buku gloss", u"kata/1/kata gloss"}));
    const CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    // Holds for "meja" as well, though it is not reviewed. For "kata||kata+s[Plural]|", field 0 is
    // "kata" and field 2 is "kata+s[Plural]".
    for (int i = 0; i < nouns.Count; ++i)
        EXPECT_EQ(view.GetBarField(2, nouns.Roots[i]), view.GetBarField(0, nouns.Roots[i]) + u"+s[Plural]");
}

// The forms page alone, after the forms were made as the import makes
// them: each new word shown, its forms kept by OK. The page makes the
// forms again through the program's own generator.
TEST_F(ReviewImportedWords, TheFormsPageShowsEachNewWordWithItsMadeForms)
{
    SetGeneratorHooks();
    view.FillMissingLexicalForms(1);
    // No to the features question, yes to the forms question, so only mode 2 dialogs are expected.
    script.AnswerMessageBox(IDNO);
    script.AnswerMessageBox(IDYES);
    std::vector<CString> shown;
    script.OnDialog<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& d) {
        shown.push_back(d.Stem + u"/" + CString(char16_t(u'0' + d.Mode)));
        if (shown.size() == 1) {
            QApplication::processEvents();
            EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/import/review-forms.png"));
        }
        CTestScript::Click(d, IDOK);
    });
    view.ReviewImportedEntries(1, 2, u"Nouns");
    // The generator is a static member and would otherwise stay set for later tests in the same
    // process.
    CQM1Doc::LexicalFormGenerator = nullptr;
    EXPECT_EQ(shown, (std::vector<CString>{u"buku/2", u"kata/2"}));
    const CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    for (int i = 0; i < nouns.Count; ++i)
        EXPECT_EQ(view.GetBarField(2, nouns.Roots[i]), view.GetBarField(0, nouns.Roots[i]) + u"+s[Plural]");
}

TEST_F(ReviewImportedWords, MissingFormsAreGeneratedAndTypedOnesKept)
{
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    // Field 2 is already filled, so it must come back unchanged, while "kata||" closes only fields
    // 0 and 1 and gets its form added behind them.
    nouns.Roots.SetAt(0, u"buku||&bukus|");
    nouns.Roots.SetAt(1, u"kata||");
    // A stem text without any "|" keeps its stem and gets every field.
    nouns.Roots.SetAt(2, u"meja");
    view.FillMissingLexicalForms(1);
    EXPECT_EQ(nouns.Roots[0], u"buku||&bukus|");
    EXPECT_EQ(nouns.Roots[1], u"kata||kata+s[Plural]|");
    EXPECT_EQ(nouns.Roots[2], u"meja||meja+s[Plural]|");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
