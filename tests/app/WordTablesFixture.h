#pragma once
// A project "Testlang" made from the reference database for the Word table
// importers of the Select a Target Language view: source features of the
// clause and noun phrase that the test sets itself, the first noun phrase
// and clause rules, and in the ontology the library of common transfer
// rules. Tables come from a Word document the test writes and the reader
// reads back, as the import command hands them over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"
#include "docx/reader/DocxTable.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ProjectRows.h"
#include "tests/support/WordDocument.h"

class WordTablesFixture : public ::testing::Test {
protected:
    using Fields = ProjectRowFields;

    static constexpr LPCTSTR NounPhraseRule =
        u"*0Conjoiners^*0Pre-Head Modifiers^5|,,,,,|  %|^*0Head^1|,,|  %|Head^*0Post-Head Modifiers^"
        u"&Post-Nominal||  ^*0Phrase Final Punctuation^";
    static constexpr LPCTSTR ClauseRule =
        u"*0Clause Initial Punctuation^*0Pre-Clausal Modifiers^*0Main Clause^101|,,|  %|Agent^"
        u"*0Clause Final Punctuation^&period||  %|^";

    void SetUp() override
    {
        OpenTestlangProject(folder, doc);
        view.Document = &doc;
        CString alphabet = u" /|";
        for (char16_t c = u'a'; c <= u'z'; ++c)
            alphabet += CString(c) + u"/" + CString(char16_t(c - u'a' + u'A')) + u"|";
        doc.WriteSortingSequence(alphabet + u"-/-|", u"", 0, TRUE);
        doc.LoadAlphabet(TRUE);
        ASSERT_TRUE(doc.OpenDatabase(u"Testlang"));
        for (LPCTSTR sql : {u"DELETE FROM Features_Source WHERE SyntacticCategory IN (101, 105)",
                            u"DELETE FROM Rules_PhraseStructure", u"DELETE FROM Rules_Groups WHERE RuleType = 8"})
            doc.CurrentDatabase->Connection().Execute(sql);
        for (int p = 1; p <= 27; ++p)
            SourceFeature(105, u"Clause " + Number(p), u"Unspecified/.|");
        for (int p = 28; p <= 31; ++p)
            SourceFeature(105, u"Spare " + Number(p), u"");
        for (int p = 1; p <= 12; ++p)
            SourceFeature(101, p == 4 ? CString(u"Noun-Noun Relationship") : u"Phrase " + Number(p),
                          p == 4 ? CString(u"Unspecified/.|Kinship/k|Possession/p|Part/P|") : CString(u"Unspecified/.|"));
        SourceFeature(101, u"Spare 13", u"");
        AddFirstPhraseRule(doc, 101, u"Noun Phrases", NounPhraseRule);
        AddFirstPhraseRule(doc, 105, u"Clauses", ClauseRule);
        doc.LoadSourceLexicons();
        doc.LoadTargetLexicon();
    }

    static CString Number(int n) { return CString::FromUtf8(std::to_string(n)); }

    void SourceFeature(int category, const CString& name, const CString& values)
    {
        AddRow(u"Testlang", u"Features_Source",
               {{u"SyntacticCategory", COleVariant(short(category))}, {u"FeatureName", COleVariant(name)},
                {u"FeatureValues", COleVariant(values)},
                {u"HideFeature", COleVariant(short(name.Left(5) == u"Spare" ? -1 : 0), VT_BOOL)}});
    }
    // Library rules 1 to `count` of the common transfer rules; `outputs`
    // gives the output structures of some of them.
    void AddLibraryRules(int count, const std::vector<std::pair<int, CString>>& outputs)
    {
        for (int n = 1; n <= count; ++n) {
            CString output = u"out " + Number(n);
            for (const auto& [rule, text] : outputs)
                if (rule == n)
                    output = text;
            AddRow(u"Ontology.mdb", u"Rules_Transfer",
                   {{u"SyntacticCategory", COleVariant(short(105))},
                    {u"GroupName", COleVariant(u"Common Transfer Rules")},
                    {u"RulesName", COleVariant(u"  Library " + Number(n))},
                    {u"InputStructures", COleVariant(u"in " + Number(n))},
                    {u"OutputStructures", COleVariant(output)}, {u"References", COleVariant(u"9,9,9")}});
        }
    }

    void AddRow(LPCTSTR database, LPCTSTR table, const Fields& fields) { AddProjectRow(doc, database, table, fields); }
    std::vector<CString> Column(LPCTSTR table, LPCTSTR field, LPCTSTR database = u"Testlang")
    {
        return ProjectColumn(doc, database, table, field);
    }
    CString PhraseRule(int category)
    {
        const std::vector<CString> categories = Column(u"Rules_PhraseStructure", u"SyntacticCategory");
        const std::vector<CString> rules = Column(u"Rules_PhraseStructure", u"Rule");
        for (size_t i = 0; i < rules.size(); ++i)
            if (categories[i] == Number(category))
                return rules[i];
        return u"<none>";
    }
    CString FeatureValues(int category, LPCTSTR name, BOOL target = FALSE)
    {
        return doc.LookupFeatureValues(category, name, target, CString());
    }

    // The tables of a document written with these tables, as the reader
    // gives them.
    CSelectTargetLanguage::WordTables Tables(const std::vector<WordTableRows>& tables)
    {
        const std::string path = (std::filesystem::path(folder.Path().ToUtf8()) / "tables.docx").string();
        WriteWordDocument(path, tables);
        return ZarnFileProcessing::ReadAllDocxTables(path);
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CSelectTargetLanguage view;
};
