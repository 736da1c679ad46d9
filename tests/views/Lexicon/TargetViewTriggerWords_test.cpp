// A new stem spelt like a trigger word of rules is offered to those rules,
// each shown in its editor, from the lexicon view's New Stem.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include "docshared/NewRootFeaturesDlg.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/Lexicon/TriggerWordOffer.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

CString SpelloutTriggers(CQM1Doc& doc, const CString& group, int n)
{
    int kind = 0, modification = 0, status = 0;
    CString name, rulesParsing, baseForm, morpheme, parsing, comment, infix, target, fonts, tableComments, nameFonts,
        topics, input, output;
    EXPECT_GE(doc.LoadSpelloutRule(1, group, n, kind, name, modification, rulesParsing, baseForm, morpheme, parsing,
                                   comment, status, infix, target, fonts, tableComments, nameFonts, topics, input,
                                   output, 1),
              0);
    return target;
}

CString PhraseInput(CQM1Doc& doc, int n)
{
    CString name, features, rule, input, comment, fonts, nameFonts, topics;
    int status = 0;
    EXPECT_GE(doc.LoadPhraseStructureRule(101, u"Noun Phrase Order", n, name, features, rule, input, comment, fonts,
                                          status, nameFonts, topics, 1, CString()),
              0);
    return input;
}

TEST_F(TargetViewTest, ANewHomographOfATriggerWordIsOfferedToEachRuleThatNamesIt)
{
    // "famine" is noun 5. Spellout rules naming it, and one whose list is no
    // list of entries or names it with a leading zero; a phrase structure
    // rule with two entries naming it and one of another category.
    {
        std::unique_ptr<CQM1Doc> project = Reloaded();
        for (LPCTSTR triggers : {u"3,5,5", u"5^x", u"05"})
            ASSERT_TRUE(project->SaveSpelloutRule(-1, 1, u"Number", 0, u"Famine", 1, CString(), u"Current entry",
                                                  u"z", u"Plural", CString(), FALSE, CString(), triggers, CString(),
                                                  CString(), CString(), CString(), CString(), CString(), 1, TRUE));
        project->WritePhraseStructureRule(-1, 101, u"Noun Phrase Order", u"Famine", CString(), u"1|^",
                                          u"a~|N-x~|5\r\nb~|V-y~|5\r\nc~|N-z~|3,5\r\nd~|N-w~|-1\r\n", CString(),
                                          CString(), FALSE, CString(), CString(), 1);
    }
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    // The feature and form dialogs of the new entries, confirmed as shown.
    m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    AnswerPrompt(u"famine", IDOK, u"great hunger [NHunger]");
    AnswerGloss(u"hunger");
    // Not the new constituent; then the spellout rule, the first and the
    // third structure of the phrase structure rule.
    m_script.AnswerMessageBox(IDNO);
    m_script.AnswerMessageBox(IDYES);
    m_script.AnswerMessageBox(IDYES);
    m_script.AnswerMessageBox(IDNO);
    const size_t before = m_script.MessageTexts().size();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    const CString question = u"This rule has a trigger word that matches the stem you just entered.  Do you want "
                             u"your new word to be added to this rule's list of trigger words?";
    ASSERT_EQ(m_script.MessageTexts().size(), before + 4);
    for (size_t k = before + 1; k < before + 4; ++k)
        EXPECT_EQ(m_script.MessageTexts()[k], question);

    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    CString newId;
    for (int e = 0; e < nouns->Count; ++e)
        if (m_doc->GetTargetEntryField(1, e, 0) == u"famine" && m_doc->GetTargetEntryField(1, e, 5) != u"5")
            newId = m_doc->GetTargetEntryField(1, e, 5);
    ASSERT_FALSE(newId.IsEmpty());
    std::unique_ptr<CQM1Doc> reloaded = Reloaded();
    const int rules = reloaded->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    // Only the first "5" of a list leads to the question; the others stay.
    EXPECT_EQ(SpelloutTriggers(*reloaded, u"Number", rules - 2), u"3,5,5," + newId);
    EXPECT_EQ(SpelloutTriggers(*reloaded, u"Number", rules - 1), u"5^x");
    EXPECT_EQ(SpelloutTriggers(*reloaded, u"Number", rules), u"05");
    EXPECT_EQ(PhraseInput(*reloaded, 2),
              u"a~|N-x~|5," + newId + u"\r\nb~|V-y~|5\r\nc~|N-z~|3,5\r\nd~|N-w~|-1\r\n");

    // A stem without a new constituent asks nothing but the homograph question.
    AnswerPrompt(u"famine");
    AnswerGloss(u"hunger");
    m_script.AnswerMessageBox(u"The noun 'famine' is already in the lexicon.  Are you entering a homograph that has "
                              u"a different set of forms or feature values?",
                              IDYES);
    const size_t plain = m_script.MessageTexts().size();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
    EXPECT_EQ(m_script.MessageTexts().size(), plain + 1);
    EXPECT_EQ(SpelloutTriggers(*Reloaded(), u"Number", rules - 2), u"3,5,5," + newId);
}

// All three windows hand the stem as typed to the same offer; only a stem
// typed with "^" and a bracketed constituent leads to the questions.
TEST_F(TargetViewTest, OnlyAStemWithANewConstituentIsOfferedToTriggerRules)
{
    {
        std::unique_ptr<CQM1Doc> project = Reloaded();
        ASSERT_TRUE(project->SaveSpelloutRule(-1, 1, u"Number", 0, u"Famine", 1, CString(), u"Current entry", u"z",
                                              u"Plural", CString(), FALSE, CString(), u"5", CString(), CString(),
                                              CString(), CString(), CString(), CString(), 1, TRUE));
    }
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    const struct {
        LPCTSTR typed;
        size_t questions;
    } cases[] = {
        {u"famine", 0},
        {u"famine^great hunger", 0},
        {u"famine^great hunger]", 0},
        {u"famine^great hunger [NHunger]", 1},
    };
    int row = 0;
    for (const auto& c : cases) {
        if (c.questions > 0)
            m_script.AnswerMessageBox(IDNO);
        const size_t before = m_script.MessageTexts().size();
        ::OfferStemToTriggerRules(*m_doc, view, 1, c.typed, u"999");
        EXPECT_EQ(m_script.MessageTexts().size(), before + c.questions) << row++;
    }
}

}  // namespace

namespace {

// The Mappings dialog's New Target Stem offers the new stem the same way.
TEST_F(TargetViewTest, TheMappingsDialogsNewTargetStemOffersItToo)
{
    {
        std::unique_ptr<CQM1Doc> project = Reloaded();
        ASSERT_TRUE(project->SaveSpelloutRule(-1, 1, u"Number", 0, u"Famine", 1, CString(), u"Current entry", u"z",
                                              u"Plural", CString(), FALSE, CString(), u"5", CString(), CString(),
                                              CString(), CString(), CString(), CString(), 1, TRUE));
    }
    ASSERT_NE(OpenLexicon(), nullptr);
    m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    AnswerPrompt(u"famine", IDOK, u"great hunger [NHunger]");
    AnswerGloss(u"hunger");
    m_script.AnswerMessageBox(IDNO);   // not the new constituent
    m_script.AnswerMessageBox(IDYES);  // the spellout rule
    m_script.OnDialogOnce<CMappingsDlg>([](CMappingsDlg& d) {
        CTestScript::Click(d, CMappingsDlg::IDC_NEW_TARGET_STEM);
        CTestScript::Click(d, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 1;
    in.text = u"Afamine";
    OpenerResults out;
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, nullptr), IDOK);
    EXPECT_EQ(m_script.MessageTexts().back(),
              u"This rule has a trigger word that matches the stem you just entered.  Do you want your new word to be "
              u"added to this rule's list of trigger words?");
    std::unique_ptr<CQM1Doc> reloaded = Reloaded();
    const int rules = reloaded->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    CString newId;
    for (int e = 0; e < reloaded->TargetLexicon.Get(1)->Count; ++e)
        if (reloaded->GetTargetEntryField(1, e, 0) == u"famine" && reloaded->GetTargetEntryField(1, e, 5) != u"5")
            newId = reloaded->GetTargetEntryField(1, e, 5);
    ASSERT_FALSE(newId.IsEmpty());
    EXPECT_EQ(SpelloutTriggers(*reloaded, u"Number", rules), u"5," + newId);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
