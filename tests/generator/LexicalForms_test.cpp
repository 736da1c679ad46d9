#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "generator/GeneratorHooks.h"
#include "platform/testing.h"
#include "resources/Resources.h"
#include "docshared/Utilities.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A lexical rule as the rule editor stores it.
struct LexicalRule {
    int Kind = 0;
    int Modification = 0;
    const char16_t* RulesParsing = u"";
    const char16_t* BaseForm = u"Citation Form";
    const char16_t* Morpheme = u"";
    const char16_t* ExtraMorpheme = u"";
    const char16_t* InfixParsing = u"";
    const char16_t* TriggerWords = u"";
    BOOL On = TRUE;
};

// The noun forms "Plural" and "Plural Possessive" of a copy of the demo
// project whose lexical rules and form names the test writes itself; the
// nouns are put into the lexicon in memory.
class LexicalForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Ontology.mdb"})
            folder.CopyBuilt(name);
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_Lexical");
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM LexicalFormNames");
        ASSERT_GT(doc.AddLexicalFormName(1, u"Plural"), 0);
        ASSERT_GT(doc.AddLexicalFormName(1, u"Plural Possessive"), 0);
        doc.ShowCitationForms = u"00000000";
        engine.Document = &doc;
    }

    void Rules(const CString& form, std::initializer_list<LexicalRule> rules)
    {
        int n = 0;
        for (const LexicalRule& r : rules) {
            CString name;
            name.Format(u"Rule %d", ++n);
            doc.SaveLexicalRule(-1, 1, form, r.Kind, name, r.Modification, r.RulesParsing, r.BaseForm, r.Morpheme,
                                r.ExtraMorpheme, u"", r.On, r.InfixParsing, r.TriggerWords, u"", u"", u"", u"");
        }
    }

    // A noun: its citation form, stem, feature letters and entry id.
    int Noun(const CString& citation, const CString& stem, const CString& features, const CString& id)
    {
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        const int i = nouns.Count++;
        nouns.Roots.SetAt(i, citation + u"|" + stem + u"|");
        nouns.Features.SetAt(i, features);
        nouns.EntryID.SetAt(i, id);
        return i;
    }

    // Every form of the entry, built as the lexicon loader builds them:
    // each form appended to the stem string before the next is made.
    std::vector<CString> Forms(int entry)
    {
        CString& stems = doc.TargetLexicon.Get(1)->Roots.ElementAt(entry);
        std::vector<CString> forms;
        for (int n = 1; n <= 2; ++n) {
            forms.push_back(engine.GenerateAllWordForms(1, n, entry, CString(), 0));
            stems += forms.back() + u"|";
        }
        return forms;
    }
    CString Plural(int entry) { return engine.GenerateAllWordForms(1, 1, entry, CString(), 0); }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

using FormList = std::vector<CString>;

TEST_F(LexicalForms, AFormWithoutRulesThatApplyIsEmptyAndKeepsItsField)
{
    // No rules for the plural; the possessive builds on it all the same.
    Rules(u"Plural Possessive", {{0, 1, u"", u"Plural", u"s", u"POS"}});
    const int cat = Noun(u"cat", u"", u"M", u"1");
    EXPECT_EQ(Forms(cat), (FormList{u"", u""}));
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Roots[cat], u"cat||||");

    // Rules that are all off make nothing either.
    Rules(u"Plural", {{0, 1, u"", u"Citation Form", u"s", u"PL", u"", u"", FALSE},
                      {2, 0, u"", u"Citation Form", u"", u"", u"", u"", FALSE}});
    EXPECT_EQ(Plural(Noun(u"dog", u"", u"M", u"2")), u"");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LexicalForms, RulesRunInOrderEachOnTheFormTheOneBeforeMade)
{
    // The second rule is off: the third still comes, as the form's second
    // rule that is on, and builds on what the first made.
    Rules(u"Plural", {{2, 0, u"", u"Citation Form"},
                      {0, 0, u"", u"Plural", u"un", u"NEG", u"", u"", FALSE},
                      {0, 1, u"", u"Plural", u"s", u"PL"}});
    Rules(u"Plural Possessive", {{0, 1, u"", u"Plural", u"'", u"POS"}});
    EXPECT_EQ(Forms(Noun(u"cat", u"", u"M", u"1")), (FormList{u"cat+s[PL]", u"cat+s[PL]+'[POS]"}));
}

TEST_F(LexicalForms, MorphophonemicRulesChangeAFormButMakeNoneOfTheirOwn)
{
    // After a stem ending in x, an e comes between the stem and the plural
    // suffix.
    const LexicalRule epenthesis = {1, 3, u"1-0011^e^x^", u"", u"PL", u"", u"", u""};
    Rules(u"Plural", {{0, 1, u"", u"Citation Form", u"s", u"PL"}, epenthesis});
    EXPECT_EQ(Plural(Noun(u"box", u"", u"N", u"1")), u"box+es[PL]");
    EXPECT_EQ(Plural(Noun(u"cat", u"", u"M", u"2")), u"cat+s[PL]");

    // Alone it changes nothing that a rule made, so the form stays empty.
    Rules(u"Plural Possessive", {epenthesis});
    EXPECT_EQ(engine.GenerateAllWordForms(1, 2, Noun(u"fox", u"", u"M", u"3"), CString(), 0), u"");
}

TEST_F(LexicalForms, BaseFormsAreTheCitationFormTheStemWhereKeptOrAnEarlierFormWithoutItsMark)
{
    Rules(u"Plural", {{2, 0, u"", u"Stem"}});
    Rules(u"Plural Possessive", {{0, 1, u"", u"Plural", u"s", u"POS"}});
    const int man = Noun(u"man", u"men", u"M", u"1");
    EXPECT_EQ(Plural(man), u"man");
    doc.ShowCitationForms = u"10000000";
    EXPECT_EQ(Plural(man), u"men");

    // A form stored as suppletive serves as a base without its "&".
    CString& stems = doc.TargetLexicon.Get(1)->Roots.ElementAt(man);
    stems += u"&men|";
    EXPECT_EQ(engine.GenerateAllWordForms(1, 2, man, u"Plural Possessive", 1), u"men+s[POS]");

    // A base naming no form of the category is empty.
    Rules(u"Plural Possessive", {{2, 0, u"", u"Dual"}});
    EXPECT_EQ(engine.GenerateAllWordForms(1, 2, man, CString(), 0), u"");
}

TEST_F(LexicalForms, TriggerListsIncludeOrExcludeEntriesByTheirWholeId)
{
    struct Case {
        const char16_t* List;
        const char16_t* Id;
        const char16_t* Expected;
    };
    const Case cases[] = {
        {u"12,15,", u"15", u"ox+en[PL]"}, {u"12,15,", u"1", u""},           {u"12,15,", u"5", u""},
        {u".12,15,", u"12", u""},         {u".12,15,", u"15", u""},         {u".12,15,", u"5", u"ox+en[PL]"},
    };
    for (const Case& c : cases) {
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_Lexical");
        Rules(u"Plural", {{0, 1, u"", u"Citation Form", u"en", u"PL", u"", c.List}});
        EXPECT_EQ(Plural(Noun(u"ox", u"", u"N", c.Id)), c.Expected) << CString(c.List).ToUtf8() << " "
                                                                      << CString(c.Id).ToUtf8();
    }
}

TEST_F(LexicalForms, FeatureConditionsChooseWhichRulesApply)
{
    Rules(u"Plural", {{0, 1, u"F,", u"Citation Form", u"s", u"PL"}, {0, 1, u"!F,", u"Citation Form", u"en", u"PL"}});
    EXPECT_EQ(Plural(Noun(u"cow", u"", u"F", u"1")), u"cow+s[PL]");
    EXPECT_EQ(Plural(Noun(u"ox", u"", u"M", u"2")), u"ox+en[PL]");
}

TEST_F(LexicalForms, TableRulesTakeTheLastMatchingCellOfTheLastLayerThatApplies)
{
    // Layer "Feminine" (the last) applies only to feminine nouns; layer
    // "Any" has two rows that match a masculine noun, of which the last is
    // used.
    const char16_t* layers = u"Any|>|<2|1|Masculine@M,|Every@|40|40|Plural@|i|en|~!~a comment~!!~"
                             u"Feminine|F,>|<1|1|All@|40|40|Plural@|e|~!!~";
    Rules(u"Plural", {{3, 1, layers, u"Citation Form", u"", u"PL"}});
    EXPECT_EQ(Plural(Noun(u"ox", u"", u"M", u"1")), u"ox+en[PL]");
    EXPECT_EQ(Plural(Noun(u"cow", u"", u"F", u"2")), u"cow+e[PL]");

    // No cell in any layer: the rule does not apply.
    doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_Lexical");
    Rules(u"Plural", {{3, 1, u"Feminine|F,>|<1|1|All@|40|40|Plural@|e|~!!~", u"Citation Form", u"", u"PL"}});
    EXPECT_EQ(Plural(Noun(u"cat", u"", u"M", u"3")), u"");
}

TEST_F(LexicalForms, SuppletiveFormsComeFromTheEntrysOwnLayerMarkedAsSuppletive)
{
    // Entry 15 has a layer of its own; entry 1 has none and keeps the form
    // the rule before made.
    Rules(u"Plural", {{0, 1, u"", u"Citation Form", u"s", u"PL"},
                      {5, 0, u"12>|<1|1||40|40||geese|~!!~15>|<1|1||40|40||mice|~!!~"}});
    Rules(u"Plural Possessive", {{0, 1, u"", u"Plural", u"'", u"POS"}});
    EXPECT_EQ(Forms(Noun(u"mouse", u"", u"M", u"15")), (FormList{u"&mice", u"mice+'[POS]"}));
    EXPECT_EQ(Forms(Noun(u"cat", u"", u"M", u"1")), (FormList{u"cat+s[PL]", u"cat+s[PL]+'[POS]"}));
}

TEST_F(LexicalForms, TheLoadedLexiconGetsItsFormsThroughTheGeneratorsHook)
{
    Rules(u"Plural", {{0, 1, u"", u"Citation Form", u"s", u"PL"}});
    Rules(u"Plural Possessive", {{0, 1, u"", u"Plural", u"'", u"POS"}});
    doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Nouns");
    doc.CurrentDatabase->Connection().Execute(
        u"INSERT INTO Nouns (Roots, Features, EntryID) VALUES ('cat', 'M', '1'), ('dog', 'M', '2')");

    // Without a generator the document has no forms to give.
    doc.LoadTargetLexicon();
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Roots[0], u"cat||||");

    SetGeneratorHooks();
    doc.LoadTargetLexicon();
    CQM1Doc::LexicalFormGenerator = nullptr;
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Count, 2);
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Roots[0], u"cat||cat+s[PL]|cat+s[PL]+'[POS]|");
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Roots[1], u"dog||dog+s[PL]|dog+s[PL]+'[POS]|");
}

// The program's export of the demo project's lexical forms writes, for each
// entry, the forms that the generator makes for it.
class LexicalFormsExport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!qApp) {
            static int argc = 1;
            static char name[] = "test_generator";
            static char* argv[] = {name, nullptr};
            environment = std::make_unique<CTestEnvironment>(argc, argv);
        }
        RegisterResources();
    }
    static void TearDownTestSuite() { environment.reset(); }
    static inline std::unique_ptr<CTestEnvironment> environment;

    void SetUp() override
    {
        for (const char* name :
             {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(name);
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        SetGeneratorHooks();
    }
    void TearDown() override
    {
        CQM1Doc::ExportLexicalForms = FALSE;
        CQM1Doc::ExportFolder.Empty();
        CQM1Doc::LexicalFormsExported = FALSE;
        CQM1Doc::LexicalFormGenerator = nullptr;
        if (AfxIsQuitPending())
            AfxGetApp()->Run();
        SetCurrentDirectory(m_oldFolder);
    }

    // The program's export mode run into `out`: the loaded document.
    static std::unique_ptr<CQM1Doc> Export(const CString& out)
    {
        std::filesystem::create_directories(out.ToUtf8());
        CQM1Doc::ExportLexicalForms = TRUE;
        CQM1Doc::ExportFolder = out;
        return std::unique_ptr<CQM1Doc>(CQM1Doc::CreateDocument());
    }

    CTestProgramFolder folder;
    CTestScript script;
    CString m_oldFolder;
};

// The form lines ("\tName: form") of each numbered entry of an export file.
std::map<int, std::vector<CString>> FormLines(const CString& text, const std::vector<CString>& formNames)
{
    std::map<int, std::vector<CString>> entries;
    int entry = 0;
    int start = 0;
    while (start < text.GetLength()) {
        int end = text.Find(u"\r\n", start);
        if (end < 0)
            end = text.GetLength();
        const CString line = text.Mid(start, end - start);
        start = end + 2;
        if (!line.IsEmpty() && line[0] != u'\t') {
            entry = _wtoi(line);
            continue;
        }
        for (const CString& name : formNames)
            if (line.Left(name.GetLength() + 3) == u"\t" + name + u": ")
                entries[entry].push_back(line);
    }
    return entries;
}

TEST_F(LexicalFormsExport, EachEntrysFormsAreTheOnesTheGeneratorGives)
{
    const CString out = folder.Path() + u"/out";
    std::unique_ptr<CQM1Doc> doc = Export(out);
    ASSERT_TRUE(CQM1Doc::LexicalFormsExported);
    ASSERT_EQ(doc->CurrentLanguage, u"English");

    const char16_t* files[] = {u"lexical_forms_nouns.win.txt", u"lexical_forms_verbs.win.txt",
                               u"lexical_forms_adjectives.win.txt", u"lexical_forms_adverbs.win.txt"};
    int made = 0;
    for (int category = 1; category <= 4; ++category) {
        const CTargetLexicon::Category& lists = *doc->TargetLexicon.Get(category);
        std::vector<CString> names;
        for (int n = 1; n <= doc->GetLexicalFormCount(category, CString()); ++n)
            names.push_back(doc->GetLexicalFormName(category, n, CString()));
        std::map<int, std::vector<CString>> expected;
        for (int i = 0; i < lists.Count; ++i) {
            for (int n = 1; n <= static_cast<int>(names.size()); ++n) {
                CExecuteRules engine;
                engine.Document = doc.get();
                CString form = engine.GenerateAllWordForms(category, n, i, CString(), 0);
                made += form.IsEmpty() ? 0 : 1;
                form = form.Left(1) == u"&" ? form.Mid(1) + u"   (suppletive)" : CUtilities::RemoveBracketedParts(form);
                expected[i + 1].push_back(u"\t" + names[n - 1] + u": " + form);
            }
        }
        CString text;
        ASSERT_TRUE(AfxReadTextFile(out + u"/" + files[category - 1], text));
        const auto written = FormLines(text, names);
        EXPECT_EQ(written.size(), names.empty() ? 0u : static_cast<size_t>(lists.Count)) << category;
        for (const auto& [entry, lines] : expected)
            EXPECT_EQ(written.count(entry) ? written.at(entry) : std::vector<CString>(), lines)
                << category << " " << entry;
    }
    // The demo grammar has lexical rules: some form is made.
    EXPECT_GT(made, 0);
}

TEST_F(LexicalFormsExport, TheDemoLexiconsFormsAreEnglish)
{
    const CString out = folder.Path() + u"/out";
    std::unique_ptr<CQM1Doc> doc = Export(out);
    ASSERT_TRUE(CQM1Doc::LexicalFormsExported);

    // Regular forms by rule (a final e, a final y, a final o), irregular
    // ones stored per entry, and no plural for a name.
    struct Case {
        const char16_t* file;
        int entry;
        std::vector<CString> lines;
    };
    const Case cases[] = {
        {u"lexical_forms_nouns.win.txt", 3, {u"\tPlural: days"}},
        {u"lexical_forms_nouns.win.txt", 4, {u"\tPlural: "}},  // Elimelech
        {u"lexical_forms_nouns.win.txt", 11, {u"\tPlural: men   (suppletive)"}},
        {u"lexical_forms_nouns.win.txt", 18, {u"\tPlural: wives   (suppletive)"}},
        {u"lexical_forms_verbs.win.txt", 1, {u"\tPast: was   (suppletive)", u"\tThird Singular: is   (suppletive)"}},
        {u"lexical_forms_verbs.win.txt", 2, {u"\tPast: died", u"\tThird Singular: dies"}},
        {u"lexical_forms_verbs.win.txt", 3, {u"\tPast: went   (suppletive)", u"\tThird Singular: goes"}},
        {u"lexical_forms_verbs.win.txt", 4, {u"\tPast: happened", u"\tThird Singular: happens"}},
        {u"lexical_forms_verbs.win.txt", 6, {u"\tPast: left   (suppletive)", u"\tThird Singular: leaves"}},
        {u"lexical_forms_verbs.win.txt", 8, {u"\tPast: married", u"\tThird Singular: marries"}},
    };
    for (const Case& c : cases) {
        CString text;
        ASSERT_TRUE(AfxReadTextFile(out + u"/" + c.file, text));
        const auto written = FormLines(text, {u"Plural", u"Past", u"Third Singular"});
        ASSERT_TRUE(written.count(c.entry)) << c.entry;
        EXPECT_EQ(written.at(c.entry), c.lines) << CString(c.file).ToUtf8() << " " << c.entry;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
