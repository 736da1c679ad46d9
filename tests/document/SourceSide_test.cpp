// The demo project's whole source side as a project open loads it (the
// ontology with the project's own concepts, the Hebrew and Greek lexicons,
// the concept mappings, the features and the alphabet), and the export of
// the concepts into a new ontology.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Every category's concepts stand in the order of the concept database's own
// alphabet (senses of one name side by side).
void ExpectSortedBySourceAlphabet(CQM1Doc& doc)
{
    doc.LoadAlphabet(FALSE);
    ASSERT_GT(doc.SortingUnitCount, 0);
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
        SCOPED_TRACE(category);
        const int count = doc.GetSourceConceptCount(category);
        EXPECT_GT(count, 0);
        for (int i = 0; i + 1 < count; ++i)
            EXPECT_NE(doc.CompareStems(doc.SourceConceptNames[category][i], doc.SourceConceptNames[category][i + 1],
                                       FALSE),
                      1)
                << doc.SourceConceptNames[category][i].ToUtf8() << " / "
                << doc.SourceConceptNames[category][i + 1].ToUtf8();
    }
    doc.LoadAlphabet(TRUE);
}

// Writes "m<row>" into the Mappings of every row of a project's mapping table.
void NumberMappingRows(const CTestProgramFolder& folder, const char16_t* table)
{
    CDaoDatabase db;
    db.Open(folder.Path() + u"/English.mdb");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, table);
    for (int row = 0; !rs.IsEOF(); rs.MoveNext(), ++row) {
        CString text;
        text.Format(u"m%d", row);
        rs.Edit();
        rs.SetFieldValue(u"Mappings", text);
        rs.Update();
    }
}

// The demo project holds no source features and no alphabet of its own yet:
// it takes the ontology's, as a person setting it up would.
void GiveProjectTheOntologysFeaturesAndAlphabet(const CTestProgramFolder& folder)
{
    CDaoDatabase ontology, project;
    ontology.Open(folder.Path() + u"/Ontology.mdb", FALSE, TRUE, u"");
    project.Open(folder.Path() + u"/English.mdb");
    CDaoRecordset from(&ontology), to(&project);
    from.Open(dbOpenTable, u"Features_Source");
    to.Open(dbOpenTable, u"Features_Source");
    for (; !from.IsEOF(); from.MoveNext()) {
        to.AddNew();
        for (LPCTSTR field : {u"SyntacticCategory", u"FeatureName", u"FeatureValues", u"Comment", u"OriginalName",
                              u"OriginalValues"})
            to.SetFieldValue(field, from.GetFieldValue(field));
        to.Update();
    }
    from.Close();
    to.Close();
    from.Open(dbOpenTable, u"Sorting_Sequence");
    to.Open(dbOpenTable, u"Sorting_Sequence");
    to.AddNew();
    for (LPCTSTR field : {u"Sequence", u"IgnoredCharacters", u"SentenceFinalCharacters", u"UnicodeFontType"})
        to.SetFieldValue(field, from.GetFieldValue(field));
    to.Update();
}

class SourceSide : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* file : {"Ontology.mdb", "English.mdb", "HebrewLexicon.mdb", "GreekLexicon.mdb", "Sample.mdb"})
            folder.CopyBuilt(file);
        doc.CurrentLanguage = u"English";
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(SourceSide, TheDemoProjectLoadsItsWholeSourceSide)
{
    // The ontology with two concepts of the project's own.
    doc.CurrentSourceTextType = 4;
    ASSERT_EQ(doc.AddSourceUserWord(1, u"kinsman", u"relative who may redeem", u"2"), 1);
    ASSERT_EQ(doc.AddSourceUserWord(2, u"glean", u"gather what the reapers left", u"1"), 1);
    NumberMappingRows(folder, u"Noun_Mappings_English");
    GiveProjectTheOntologysFeaturesAndAlphabet(folder);
    const int ontologyNouns = doc.LoadSourceLexiconTable(1, 0);
    ASSERT_GT(ontologyNouns, 0);
    EXPECT_EQ(doc.LoadSourceLexiconTable(1, 1), ontologyNouns + 1);

    doc.LoadSourceLexicons();
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
        doc.LoadTargetMappings(category);
    EXPECT_EQ(doc.GetSourceConceptCount(1), ontologyNouns + 1);
    int kinsman = -1;
    for (int i = 0; i < doc.GetSourceConceptCount(1); ++i)
        if (doc.SourceConceptNames[1][i] == u"kinsman")
            kinsman = i;
    ASSERT_GT(kinsman, 0);
    EXPECT_EQ(doc.SourceConceptNames[1][kinsman - 1], CString(u"judge"));
    EXPECT_EQ(doc.IsUserSourceConcept(1, kinsman), 1);
    EXPECT_EQ(doc.GetSourceConceptField(1, kinsman, 13), CString(u"2"));
    // Every ontology concept holds the mapping row of its own table row,
    // before and after the project's concept.
    for (int i = 0; i < doc.GetSourceConceptCount(1); ++i) {
        if (i == kinsman)
            continue;
        CString expected;
        expected.Format(u"m%d", doc.ToVisibleConceptIndex(1, i));
        EXPECT_EQ(doc.SourceConceptMappings[1][i], expected) << i;
    }
    ExpectSortedBySourceAlphabet(doc);

    // Each concept has a code for every feature of the ontology's own list
    // (the project's source features are those of the analysed verses'
    // tags); then the project's alphabet.
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
        const std::size_t features = static_cast<std::size_t>(doc.GetFeatureCount(category, FALSE, u"Ontology"));
        EXPECT_GT(features, 0u) << category;
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i) {
            if (doc.IsUserSourceConcept(category, i))
                continue;
            EXPECT_EQ(static_cast<std::size_t>(doc.SourceConceptFeatures[category][i].GetLength()), features)
                << category << " " << i;
        }
    }
    doc.HasAlphabet = 1;
    doc.LoadAlphabet(TRUE);
    EXPECT_GT(doc.SortingUnitCount, 0);
    doc.LoadSentenceFinalCharacters();
    EXPECT_FALSE(doc.SortingSentenceFinalCharacters.IsEmpty());

    // The Hebrew and the Greek lexicons, each with its own mappings and
    // without the project's concepts.
    struct Lexicon {
        int sourceTextType;
        const char16_t* firstNoun;
        const char16_t* firstNounMapping;  // the English "man"
        const char16_t* lastVerb;
    } lexicons[] = {
        {0, u"אִישׁ", u"11", u"שָׁפַט"},
        {1, u"ἀνήρ", u"11", u"πορεύομαι"},
        {2, u"ἀνήρ", u"11", u"πορεύομαι"},
    };
    for (const Lexicon& lexicon : lexicons) {
        SCOPED_TRACE(lexicon.sourceTextType);
        doc.CurrentSourceTextType = lexicon.sourceTextType;
        doc.LoadSourceLexicons();
        for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
            doc.LoadTargetMappings(category);
            const int count = doc.GetSourceConceptCount(category);
            EXPECT_EQ(count, doc.LoadSourceLexiconTable(category, 1));
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(doc.IsUserSourceConcept(category, i), 0);
                EXPECT_FALSE(doc.SourceConceptGlosses[category][i].IsEmpty());
                EXPECT_FALSE(doc.SourceConceptMappings[category][i].IsEmpty());
            }
        }
        EXPECT_EQ(doc.SourceConceptNames[1][0], CString(lexicon.firstNoun));
        EXPECT_EQ(doc.SourceConceptNames[1][1], CString(lexicon.firstNoun));
        EXPECT_EQ(doc.GetConceptSenseLetter(1, 1), CString(u"B"));
        EXPECT_EQ(doc.SourceConceptMappings[1][0], CString(lexicon.firstNounMapping));
        EXPECT_EQ(doc.SourceConceptNames[2][doc.GetSourceConceptCount(2) - 1], CString(lexicon.lastVerb));
        ExpectSortedBySourceAlphabet(doc);
    }
    EXPECT_TRUE(script.Messages().empty()) << script.MessageTexts().front().ToUtf8();
}

std::vector<CString> ExportedRows(const CTestProgramFolder& folder, const char16_t* table)
{
    std::vector<CString> rows;
    CDaoDatabase db;
    db.Open(folder.Path() + u"/Ontology.new", FALSE, TRUE, u"");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, table);
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(rs.GetFieldValue(u"Roots").ToString() + u"/" + rs.GetFieldValue(u"LN Gloss").ToString() + u"/" +
                       rs.GetFieldValue(u"Level").ToString());
    return rows;
}

TEST_F(SourceSide, TheExportHoldsTheListsConceptsWithTheProjectsOwnInTheirPlaces)
{
    folder.CopyBuilt("Ontology.mdb", "Ontology.new");
    doc.CurrentSourceTextType = 4;
    ASSERT_EQ(doc.AddSourceUserWord(1, u"kinsman", u"relative who may redeem", u"2"), 1);
    doc.LoadSourceLexicons();
    EXPECT_TRUE(doc.ImportNewOntologyRoots(u"2.0"));
    EXPECT_TRUE(script.Messages().empty());
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
        SCOPED_TRACE(category);
        const std::vector<CString> rows = ExportedRows(folder, doc.GetSourceConceptTableName(category));
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(doc.GetSourceConceptCount(category)));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CString listed = doc.SourceConceptNames[category][static_cast<int>(i)] + u"/" +
                                   doc.SourceConceptGlosses[category][static_cast<int>(i)] + u"/";
            EXPECT_EQ(rows[i].Left(listed.GetLength()), listed);
        }
    }
    const std::vector<CString> nouns = ExportedRows(folder, u"Nouns");
    EXPECT_NE(std::find(nouns.begin(), nouns.end(), CString(u"judge/leader who settles disputes/2")), nouns.end());
    EXPECT_NE(std::find(nouns.begin(), nouns.end(), CString(u"kinsman/relative who may redeem/2")), nouns.end());
    EXPECT_EQ(doc.ReadOntologyVersion(u"Ontology.new"), CString(u"2.0"));
}

TEST_F(SourceSide, AnExportThatCouldNotWriteEveryTableKeepsNoNewVersion)
{
    folder.CopyBuilt("Ontology.mdb", "Ontology.new");
    {
        CDaoDatabase db;
        db.Open(folder.Path() + u"/Ontology.new");
        db.DeleteTableDef(u"Particles");
    }
    doc.CurrentSourceTextType = 4;
    doc.LoadSourceLexicons();
    const CString version = doc.ReadOntologyVersion(u"Ontology.new");
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.ImportNewOntologyRoots(u"2.0"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Particles'."});
    EXPECT_EQ(doc.ReadOntologyVersion(u"Ontology.new"), version);
    // The tables it could reach were still written.
    EXPECT_EQ(ExportedRows(folder, u"Pronouns").size(), static_cast<std::size_t>(doc.GetSourceConceptCount(7)));
}

TEST_F(SourceSide, ANewOntologyTakesEachConceptsDataWhateverTheProjectsOwnConcepts)
{
    // The project's own "Aaron" sorts before every noun of the ontology; the
    // data of the ontology's first noun still reaches that noun.
    {
        CDaoDatabase db;
        db.Open(folder.Path() + u"/Ontology.mdb");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Nouns");
        rs.Edit();
        rs.SetFieldValue(u"Comments", CString(u"c-first"));
        rs.Update();
    }
    folder.CopyBuilt("Ontology.mdb", "Ontology.new");
    doc.CurrentSourceTextType = 4;
    ASSERT_EQ(doc.AddSourceUserWord(1, u"Aaron", u"brother of Moses", u"1"), 1);
    doc.ReloadSourceLexicons();
    EXPECT_TRUE(script.Messages().empty());
    CDaoDatabase db;
    db.Open(folder.Path() + u"/Ontology.new", FALSE, TRUE, u"");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Nouns");
    EXPECT_EQ(rs.GetFieldValue(u"Comments").ToString(), CString(u"c-first"));
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue(u"Comments").ToString(), CString());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
