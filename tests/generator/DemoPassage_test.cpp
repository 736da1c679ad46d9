// The demo passage (Ruth 1:1-5) generated from the program folder's
// databases with the demo "English" project, verse by verse as the Generate
// Text view generates it: load the analysed verse, preprocess it, run every
// stage, and keep the sentence the document holds afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutLayer.h"
#include "editors/Spellout/SpelloutRuleRecord.h"
#include "generator/ExecuteRules.h"
#include "generator/GeneratorHooks.h"
#include "platform/testing.h"
#include "docshared/SelectConceptsDlg.h"
#include "docshared/TesselUtils.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int DemoBibleText = 4;
constexpr int DemoRuthBook = 8;
constexpr int DemoVerseCount = 5;

// What the demo grammar makes of each verse's analysis.
const char16_t* const DemoSentences[DemoVerseCount] = {
    u"A famine happened in the land.",
    u"The name was Elimelech.",
    u"Elimelech died.",
    u"The sons married Moabite women.",
    u"Mahlon died.",
};

class DemoPassage : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetGeneratorHooks();
        for (const char* db :
             {"English.mdb", "Ontology.mdb", "Sample.mdb", "Bible.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb"})
            folder.CopyBuilt(db);
        OpenProject();
    }
    // The hooks outlive the test: later tests start without a generator.
    void TearDown() override
    {
        CQM1Doc::LexicalFormGenerator = nullptr;
        CSelectConceptsDlg::FindStructureInVerse = nullptr;
    }

    // The project opened as the program opens the "English" project.
    void OpenProject()
    {
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.CurrentAudience = doc.GetIntProperty(5);
        doc.LoadSourceDatabaseNames();
        doc.LoadSourceTextSettings();
        doc.CurrentSourceTextType = DemoBibleText;
        doc.LoadSourceLexicons();
        doc.HasAlphabet = doc.GetFlagProperty(6);
        doc.LoadAlphabet(TRUE);
        doc.UpdatePhoneticFeatures();
        doc.ShowCitationForms = doc.GetStringProperty(21);
        doc.LoadTargetLexicon();
        doc.LoadSyntacticNames(FALSE);
        doc.LoadSentenceFinalCharacters();
        doc.CheckPreviousVerseTransferRules();
        doc.LoadFlagProperties();
        doc.CharactersForMarkingImplicitInfo = doc.GetStringProperty(22);
        doc.LoadFeatureCache(u"");
    }

    // One verse as a step of the Generate Text view makes it: the sentence
    // the document keeps ("" when nothing was generated).
    CString Generate(int verse)
    {
        CExecuteRules engine;
        engine.Document = &doc;
        engine.Window = &window;
        CTesselUtils utils;
        int count = utils.LoadVerse(DemoRuthBook, 1, verse, DemoBibleText, &doc, FALSE, FALSE, FALSE);
        if (doc.PreviousVerseTransferRulesExist)
            utils.LoadPreviousSentence(DemoRuthBook, 1, verse, 0, DemoBibleText, &doc);
        count = engine.PreprocessVerse(DemoBibleText, DemoRuthBook, 1, verse, count, FALSE, FALSE, FALSE);
        const int result = engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, count, DemoBibleText, DemoRuthBook, 1,
                                                      verse, FALSE, FALSE, FALSE, FALSE, 2);
        if (result <= 0)
            doc.GeneratedText.Empty();
        return doc.GeneratedText;
    }

    std::vector<std::string> Passage()
    {
        std::vector<std::string> sentences;
        for (int verse = 1; verse <= DemoVerseCount; ++verse)
            sentences.push_back(Generate(verse).ToUtf8());
        return sentences;
    }
    static std::vector<std::string> Expected()
    {
        std::vector<std::string> sentences;
        for (const char16_t* s : DemoSentences)
            sentences.push_back(CString(s).ToUtf8());
        return sentences;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CRecordingCallbacks window;
};

TEST_F(DemoPassage, EveryVerseBecomesAFinishedEnglishSentence)
{
    EXPECT_EQ(Passage(), Expected());
    // The grammar runs without a single complaint.
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(DemoPassage, ARuleChangedInItsEditorChangesTheTextAsALinguistExpects)
{
    // Switched off, the regular plural leaves the noun in its singular form;
    // the irregular plural beside it is untouched.
    doc.SetRuleStatus(4, 1, u"Number", 2, 0, TRUE);
    doc.MarkRulesStale(4);
    EXPECT_EQ(Generate(4), CString(u"The son married Moabite women."));

    // Articles placed after the noun by the noun phrase order rule.
    CString name, features, order, input, comment, commentFonts, nameFonts, topics;
    int status = 0;
    const int row = doc.LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, order, input, comment,
                                                commentFonts, status, nameFonts, topics, 1, CString());
    ASSERT_GE(row, 0);
    EXPECT_EQ(order, CString(u"5|^8|^3|^1|^"));
    doc.WritePhraseStructureRule(row, 101, u"Noun Phrase Order", name, features, u"5|^3|^1|^8|^", input, comment,
                                 commentFonts, status, nameFonts, topics, 1);
    doc.MarkRulesStale(8);
    EXPECT_EQ(Generate(1), CString(u"Famine a happened in land the."));
    EXPECT_EQ(Generate(3), CString(u"Elimelech died."));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(DemoPassage, TableAndSuppletiveRulesSavedByTheSpelloutEditorFormTheWord)
{
    // The regular plural rewritten, as the spellout editor saves it, first
    // as a one-layer Table rule, then as a Suppletive Forms rule of "son"
    // (EntryID 17).
    SpelloutRuleRecord rule;
    const int position = rule.Load(doc, 1, 1, u"Number", 2);
    ASSERT_GE(position, 0);
    const CString plural = rule.RulesParsing;
    const auto oneCell = [](const CString& rowLabel, const CString& columnLabel, const CString& cell) {
        SpelloutLayer l;
        l.RowLabels = {rowLabel};
        l.HeadingWidth = 140;
        l.ColumnLabels = {columnLabel};
        l.ColumnWidths = {100};
        l.Cells = {cell};
        return l;
    };
    SpelloutLayer layer = oneCell(u"@", u"General Form@", u"es (PL)");
    layer.Name = u"Regular";
    layer.General = plural;
    rule.Kind = 3;
    rule.RulesParsing =
        JoinSpelloutLayers(SpelloutLayerKind::Table, {{layer.Write(SpelloutLayerKind::Table), u"^", u"~$~"}})
            .RulesParsing;
    ASSERT_TRUE(rule.Save(doc, 1));
    EXPECT_EQ(Generate(4), CString(u"The sones married Moabite women."));

    SpelloutLayer forms = oneCell(u"Forms@", u"Plural@", u"children");
    forms.TriggerEntryId = u"17";
    rule.Kind = 5;
    rule.Modification = 3;
    rule.Parsing = plural;  // the rule's general features
    rule.TargetWord = u"17,";
    rule.RulesParsing =
        JoinSpelloutLayers(SpelloutLayerKind::Suppletive, {{forms.Write(SpelloutLayerKind::Suppletive), u"", u""}})
            .RulesParsing;
    ASSERT_TRUE(rule.Save(doc, 1));
    EXPECT_EQ(Generate(4), CString(u"The children married Moabite women."));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
