// The settings table: every setting read through its own accessor from
// projects that hold it, lack it, hold Null or hold another type, and the
// keyed families' numberings, cuts and document copies.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "document/PropertyCatalogue.h"
#include "document/SettingsRow.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Gives the column type, in the saved-schema syntax, for one catalogue type. A colour is stored as
// a plain Long, so both share a case. The return after the switch covers a value outside the
// enumerators and keeps every path returning a string.
std::string SchemaType(PropertyType type)
{
    switch (type) {
    case PropertyType::YesNo: return "YesNo";
    case PropertyType::Integer: return "Integer";
    case PropertyType::Long:
    case PropertyType::Colour: return "Long";
    case PropertyType::Single: return "Single";
    case PropertyType::Text: return "Text(255)";
    case PropertyType::Memo: return "Memo";
    case PropertyType::Date: return "Date";
    }
    return "Text(255)";
}

// A project "English.mdb" whose settings table declares each catalogue field
// as `declare` says, with one row set by `rowValue` (empty: not given).
std::string ProjectSchema(const std::function<std::string(const PropertyField&)>& declare,
                          const std::function<std::string(const PropertyField&)>& rowValue, bool withRow = true)
{
    // The ID column stands outside the catalogue, which is why the reference test further down
    // expects one field more than the catalogue lists.
    std::string text = "database \"English.mdb\"\ntable Properties\n  ID Counter\n";
    std::string row = "  row";
    for (const PropertyField& f : CPropertyCatalogue::Fields()) {
        const std::string name = CString(f.name).ToUtf8();
        text += "  " + name + " " + declare(f) + "\n";
        const std::string v = rowValue(f);
        // A field left out of the row line stays Null, so a rowValue that gives nothing makes a
        // project where every setting exists but holds no value.
        if (!v.empty())
            row += " " + name + "=" + v;
    }
    // Without a row the table has all its fields but nothing to read or write. That is the state
    // the tests call unreadable, and it differs from a row with missing fields.
    return text + (withRow ? row + "\n" : std::string());
}

// How each setting is read through its own accessor, as text. Settings not
// listed here are read by other parts of the program.
using Reader = std::function<CString(CQM1Doc&)>;

// Turns a numeric accessor into a text reader, so that one map and one comparison serve texts,
// numbers, flags and colours alike. A colour arrives cast to int: RGB(255, 0, 255) reads as
// "16711935".
Reader FromInt(std::function<int(CQM1Doc&)> f)
{
    return [f](CQM1Doc& d) {
        CString s;
        s.Format(u"%d", f(d));
        return s;
    };
}

// Builds the map from field name to reader. Keyed families are numbered by their order in the
// catalogue, texts and colours from 0 and numbers from 1, so a field inserted in the middle of a
// family shifts the key of each later field of that family. The other settings are tied to their
// accessors by hand below.
std::map<CString, Reader> MakeReaders()
{
    std::map<CString, Reader> r;
    int textKey = 0, numberKey = 1, colourKey = 0;
    for (const PropertyField& f : CPropertyCatalogue::Fields()) {
        switch (f.family) {
        case PropertyFamily::KeyedText: {
            const int k = textKey++;
            r[f.name] = [k](CQM1Doc& d) { return d.GetStringProperty(k); };
            break;
        }
        case PropertyFamily::KeyedNumber: {
            const int k = numberKey++;
            r[f.name] = FromInt([k](CQM1Doc& d) { return d.GetIntProperty(k); });
            break;
        }
        case PropertyFamily::KeyedColour: {
            const int k = colourKey++;
            r[f.name] = FromInt([k](CQM1Doc& d) { return static_cast<int>(d.GetColorProperty(k)); });
            break;
        }
        // Fields outside the keyed families have no running number; those that can be read here
        // get their reader by name further down.
        default: break;
        }
    }
    // flags: the single-flag getter's own, then the loaded copies
    const char16_t* getterFlags[] = {u"DisplayHelpNotesInGrammarIntroduction", u"IncludeAllAlternativeAnalyses",
                                     u"ArchivedSourceDBs", u"DisplayAnnotatedText", u"CompareWithWordDoc", nullptr,
                                     u"HideFeatureCopyingRules", u"HideCliticRules", u"HideMovementRules",
                                     u"HideMorphophonemicRules", u"RightToLeft"};
    // The position in the list is the getter's own flag number. Number 6 is HasAlphabet and is
    // left out, because its reader goes through the loaded copy: for a missing field the getter
    // says 0 and the loader 1, and the map has room for one reader per name.
    for (int k = 1; k <= 11; ++k)
        if (getterFlags[k - 1])
            r[getterFlags[k - 1]] = FromInt([k](CQM1Doc& d) { return d.GetFlagProperty(k); });
    // These flags are kept as members of the document. Each pair ties a field to the member that
    // LoadFlagProperties fills, so a loader that mixed up two fields would show under the wrong
    // name.
    const std::pair<const char16_t*, int CQM1Doc::*> loaded[] = {
        {u"ShowColumnForAudioFiles", &CQM1Doc::ShowColumnForAudioFiles},
        {u"ShowColumnForVocabQuizDifficultyDegree", &CQM1Doc::ShowColumnForVocabQuizDifficultyDegree},
        {u"PromptForGrammarRulesTopics", &CQM1Doc::PromptForGrammarRulesTopics},
        {u"MainImageFillsFrame", &CQM1Doc::MainImageFillsFrame},
        {u"SaveAnnotatedTargetText", &CQM1Doc::SaveAnnotatedTargetText},
        {u"AutoPromptForConceptsAndRules", &CQM1Doc::AutoPromptForConceptsAndRules},
        {u"DisplayGlossesInGeneratedText", &CQM1Doc::DisplayGlossesInGeneratedText},
        {u"SingleSentenceMode", &CQM1Doc::SingleSentenceMode},
        {u"DeletePROModifiers", &CQM1Doc::DeletePROModifiers},
        {u"ThetaGridAdpositionInsertionIntoNPRel", &CQM1Doc::ThetaGridAdpositionInsertionIntoNPRel},
        {u"DeleteClosingQuotationFrames", &CQM1Doc::DeleteClosingQuotationFrames},
        {u"PromptForNewSpeechSituations", &CQM1Doc::PromptForNewSpeechSituations},
        {u"SpeechStyleRulesIncludeSourceText", &CQM1Doc::SpeechStyleRulesIncludeSourceText},
        {u"ThetaGridAdpositionInsertionIntoArguments", &CQM1Doc::ThetaGridAdpositionInsertionIntoArguments},
        {u"ShowThetaGridAdjustmentRule", &CQM1Doc::ShowThetaGridAdjustmentRule},
        {u"HasAlphabet", &CQM1Doc::HasAlphabet},
        {u"UsesArabicNumerals", &CQM1Doc::UsesArabicNumerals},
    };
    for (const auto& [name, member] : loaded) {
        // A structured binding cannot be captured by a lambda before C++20, so the member pointer
        // is first copied into an ordinary variable. The same is done for the language types and
        // the database names below.
        auto m = member;
        // The flags are loaded afresh at each read. Without that the member would still hold what
        // an earlier project or an earlier read left there.
        r[name] = FromInt([m](CQM1Doc& d) {
            d.LoadFlagProperties();
            return d.*m;
        });
    }

    // The font readers name the project outright and load no copies first, so they check what is
    // stored. The copies that LoadTargetFontNames fills have a test of their own.
    const char16_t* const lang = u"English";
    r[u"AdaptationFontSize"] = FromInt([](CQM1Doc& d) { return d.GetAdaptationFontSize(); });
    r[u"AdaptationTargetEditControlHeight"] = FromInt([](CQM1Doc& d) { return d.GetAdaptationEditControlHeight(); });
    r[u"AdaptationTargetTableRowHeight"] = FromInt([](CQM1Doc& d) { return d.GetAdaptationTableRowHeight(); });
    // Several source text types share one set of fields: 0 is Hebrew, 1 and 2 are Greek, 3 to 7
    // are English. The readers use 0, 1 and 4 and the writers 0, 2 and 6, so the two tables
    // together touch more of that mapping than either does alone.
    const std::pair<const char16_t*, int> byType[] = {{u"Hebrew", 0}, {u"Greek", 1}, {u"English", 4}};
    for (const auto& [language, type] : byType) {
        const int t = type;
        // The field name is put together from language and suffix, for example "Greek" and
        // "FontName" give "GreekFontName". The result has to match the catalogue's spelling, or
        // the variant test never looks this reader up.
        r[CString(language) + u"FontName"] = [t](CQM1Doc& d) { return d.GetSourceFontName(t); };
        r[CString(language) + u"FontSize"] = FromInt([t](CQM1Doc& d) { return d.GetSourceFontSize(t); });
        r[CString(language) + u"TableRowHeight"] = FromInt([t](CQM1Doc& d) { return d.GetSourceTableRowHeight(t); });
    }
    r[u"FontName"] = [lang](CQM1Doc& d) { return d.GetTargetFontName(FALSE, lang); };
    r[u"CCFontName"] = [lang](CQM1Doc& d) { return d.GetTargetFontName(TRUE, lang); };
    r[u"FontSize"] = FromInt([lang](CQM1Doc& d) { return d.GetTargetFontSize(FALSE, lang); });
    r[u"CCFontSize"] = FromInt([lang](CQM1Doc& d) { return d.GetTargetFontSize(TRUE, lang); });
    r[u"TargetEditControlHeight"] = FromInt([](CQM1Doc& d) { return d.GetTargetEditControlHeight(u""); });
    r[u"TargetTableRowHeight"] = FromInt([](CQM1Doc& d) { return d.GetTargetTableRowHeight(u""); });
    r[u"TargetTableBackgroundColor"] =
        FromInt([](CQM1Doc& d) { return static_cast<int>(d.GetTargetTableBackgroundColor(u"")); });
    r[u"UsersFeatureValuesColor"] =
        FromInt([](CQM1Doc& d) { return static_cast<int>(d.GetUsersFeatureValuesColor()); });
    // One load fills both the switch and the file name, yet each reader calls it again, so neither
    // depends on the other having run before it.
    r[u"CCTableForScript"] = FromInt([](CQM1Doc& d) {
        d.LoadCCTableForScript();
        return d.CCTableForScript;
    });
    r[u"CCTableForScriptFileName"] = [](CQM1Doc& d) {
        d.LoadCCTableForScript();
        return d.CCTableForScriptFileName;
    };
    r[u"SourceText"] = FromInt([](CQM1Doc& d) {
        d.LoadSourceTextSettings();
        return d.CurrentSourceTextType;
    });
    const std::pair<const char16_t*, CString CQM1Doc::*> databases[] = {
        {u"EnglishBibleSourceDB", &CQM1Doc::EnglishBibleDatabaseName},
        {u"EnglishGrammarIntroSourceDB", &CQM1Doc::GrammarIntroductionDatabaseName},
        {u"MissionDocumentsSourceDB", &CQM1Doc::MissionsDocumentsDatabaseName},
        {u"CommunityDevelopmentTextsSourceDB", &CQM1Doc::CommunityTextsDatabaseName},
        {u"OntologySourceDB", &CQM1Doc::OntologyDatabaseName},
    };
    // One call loads all five names. Each reader repeats it and picks a single member, so a name
    // stored into the wrong member is reported for the field concerned.
    for (const auto& [name, member] : databases) {
        auto m = member;
        r[name] = [m](CQM1Doc& d) {
            d.LoadSourceDatabaseNames();
            return d.*m;
        };
    }
    r[u"MainImage"] = [](CQM1Doc& d) { return d.GetMainImagePath(); };
    r[u"TranslationSetup"] = [](CQM1Doc& d) { return d.GetTranslationSetup(); };
    r[u"DevelopmentSetup"] = [](CQM1Doc& d) { return d.GetDevelopmentSetup(); };
    r[u"TranslationColors"] = [](CQM1Doc& d) { return d.GetTranslationColors(); };
    r[u"LexemeColors"] = [](CQM1Doc& d) { return d.GetLexemeColors(); };
    r[u"TranslationText"] = FromInt([](CQM1Doc& d) { return d.GetTranslationText(); });
    // The list number does not follow the order of these lines: 0 is TAM, 1 is VP generation and 2
    // is speech style.
    r[u"TAMIncludedFeatures"] = [](CQM1Doc& d) { return d.GetIncludedFeatures(0, u""); };
    r[u"SpeechStyleIncludedFeatures"] = [](CQM1Doc& d) { return d.GetIncludedFeatures(2, u""); };
    r[u"VPGenerationIncludedFeatures"] = [](CQM1Doc& d) { return d.GetIncludedFeatures(1, u""); };
    // The first argument is the direction, TRUE for target to gloss. The second is the wait, 1 for
    // the response and 2 for showing the answer.
    r[u"VocabularyQuizzerWaitForResponseGlossToTarget"] = FromInt([](CQM1Doc& d) { return d.GetQuizWaitTime(FALSE, 1); });
    r[u"VocabularyQuizzerWaitToDisplayAnswerGlossToTarget"] = FromInt([](CQM1Doc& d) { return d.GetQuizWaitTime(FALSE, 2); });
    r[u"VocabularyQuizzerWaitForResponseTargetToGloss"] = FromInt([](CQM1Doc& d) { return d.GetQuizWaitTime(TRUE, 1); });
    r[u"VocabularyQuizzerWaitToDisplayAnswerTargetToGloss"] = FromInt([](CQM1Doc& d) { return d.GetQuizWaitTime(TRUE, 2); });

    // references: slot 6 of each group, which the default lists do not reach
    auto passage = [](int i) {
        // The getter hands back a whole reference at once, while the catalogue has a field for
        // each part; i picks the part. The array starts unset, so the result relies on the getter
        // filling all four values, also when the row cannot be read.
        return FromInt([i](CQM1Doc& d) {
            int v[4];
            d.GetCurrentPassage(&v[0], &v[1], &v[2], &v[3], 6);
            return v[i];
        });
    };
    auto development = [](int i) {
        return FromInt([i](CQM1Doc& d) {
            int v[3];
            d.GetDevelopmentReference(&v[0], &v[1], &v[2], 6);
            return v[i];
        });
    };
    auto range = [](int i) {
        return FromInt([i](CQM1Doc& d) {
            int v[6];
            d.GetRangeReferences(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], 6);
            return v[i];
        });
    };
    // The order of the names must be that of the getter's output parameters, because the index of
    // a name is the index into the array the reader fills. The same holds for the two lists below.
    const char16_t* passageFields[] = {u"Book", u"Chapter", u"BeginningVerse", u"EndingVerse"};
    for (int i = 0; i < 4; ++i)
        r[passageFields[i]] = passage(i);
    const char16_t* developmentFields[] = {u"DevelopmentBook", u"DevelopmentChapter", u"DevelopmentVerse"};
    for (int i = 0; i < 3; ++i)
        r[developmentFields[i]] = development(i);
    const char16_t* rangeFields[] = {u"StartBook", u"StartChapter", u"StartVerse", u"EndBook", u"EndChapter", u"EndVerse"};
    for (int i = 0; i < 6; ++i)
        r[rangeFields[i]] = range(i);
    r[u"AnalysisReference"] = [](CQM1Doc& d) { return d.GetAnalysisReference(); };
    r[u"MultiTexts"] = [](CQM1Doc& d) { return d.GetPassageList(1); };
    r[u"ProblemTexts"] = [](CQM1Doc& d) { return d.GetPassageList(2); };
    r[u"SearchTexts"] = [](CQM1Doc& d) { return d.GetPassageList(5); };
    return r;
}

// The map is built at the first call and then shared by all tests. Building it inside the function
// keeps the catalogue from being asked for its fields during static initialisation, when it might
// not be ready.
const std::map<CString, Reader>& Readers()
{
    static const std::map<CString, Reader> readers = MakeReaders();
    return readers;
}

// What a reader gives for a missing setting: the catalogue's default as the
// accessor hands it on, where the accessor's own rule does not differ.
CString MissingValue(const PropertyField& f)
{
    const CString name = f.name;
    // A missing part of a reference reads as 1. AnalysisReference is a reference too, but it is
    // one text holding all its parts, so it goes on to its catalogue default, "1|1|1".
    if (f.family == PropertyFamily::References && name != u"AnalysisReference")
        return u"1";
    if (name == u"SourceText")
        return u"5";  // the video subtitles
    if (name == u"MainImage")
        return u"KV worldmap.jpg";  // no "Bible.mdb": the Kavel edition
    const COleVariant& v = f.defaultValue;
    // The readers give flags as 1 or 0, while a variant holds True as -1. A Yes/No default is
    // therefore spelled out here instead of being converted like the other values.
    if (v.vt == VT_BOOL)
        return v.boolVal ? u"1" : u"0";
    return v.ToString();
}

// What a reader gives when the settings row cannot be read.
CString UnreadableValue(const PropertyField& f)
{
    // Lists only the settings whose accessor answers differently for an unreadable row than for a
    // missing field. HasAlphabet, for example, is 1 when the field is absent but 0 when there is
    // no row at all. Everything else follows the rule for its family below.
    static const std::map<CString, CString> special = {
        {u"HasAlphabet", u"0"},
        {u"SpeechStyleRulesIncludeSourceText", u"0"},
        {u"ShowThetaGridAdjustmentRule", u"0"},
        {u"UsesArabicNumerals", u"0"},
        {u"LexemeColors", u""},
        {u"VPGenerationIncludedFeatures",
         u"1000010000000000^1111101110000000^000000^00000^00000^00000^000000000^00000^0100000000000^000000^000000^"
         u"00000^11100001000100000000000"},
        {u"EndBook", u"27"},
        {u"EndChapter", u"22"},
        {u"EndVerse", u"21"},
    };
    auto it = special.find(f.name);
    if (it != special.end())
        return it->second;
    // Keyed texts and numbers fall back to nothing and 0, not to their catalogue defaults. Colours
    // are not listed, because they keep their defaults even when the row cannot be read.
    switch (f.family) {
    case PropertyFamily::KeyedText: return u"";
    case PropertyFamily::KeyedNumber: return u"0";
    default: return MissingValue(f);
    }
}

// Common ground of the settings tests: a program folder, scripted message answers and one
// document. GoogleTest makes a new fixture for each test, so nothing carries over. The document is
// declared last and so destroyed first, while the folder it works in still exists.
class Settings : public ::testing::Test {
protected:
    // The built sample is copied under the name "English.mdb", because that is the project these
    // tests read through the document.
    void UseSample() { folder.CopyBuilt("Sample.mdb", "English.mdb"); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// Ties the catalogue to the database that ships as reference. A field added to only one of them,
// or given another type or default there, fails here before the accessor tests are misled by it.
TEST_F(Settings, TheReferenceDatabaseHoldsEveryFieldWithItsTypeAndDefault)
{
    UseSample();
    CDaoDatabase db;
    // Opened read-only and not through the document, so that the comparison involves no accessor
    // and changes nothing.
    db.Open(folder.Path() + u"/English.mdb", FALSE, TRUE, u"");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Properties");
    ASSERT_FALSE(rs.IsEOF());
    // The extra field is ID, which the catalogue does not list.
    EXPECT_EQ(rs.GetFieldCount(), static_cast<short>(CPropertyCatalogue::Fields().size() + 1));
    for (const PropertyField& f : CPropertyCatalogue::Fields()) {
        SCOPED_TRACE(CString(f.name).ToUtf8());
        CDaoFieldInfo info;
        rs.GetFieldInfo(f.name, info);
        EXPECT_EQ(info.m_nType, CPropertyCatalogue::DaoType(f.type));
        EXPECT_EQ(rs.GetFieldValue(f.name), f.defaultValue);
    }
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF()) << "one settings row";
}

// Each variant of a project, and the value every reader must give in it.
TEST_F(Settings, EveryGetterGivesItsDefaultWhateverIsMissing)
{
    struct Variant {
        const char* what;
        std::string schema;  // empty: the reference database's own row
        bool readable;
    };
    const auto declared = [](const PropertyField& f) { return SchemaType(f.type); };
    // Crosses the types: text settings become Integer columns and all others become text columns.
    // The value is 7 in both, and the readers are still expected to give the default instead of
    // converting it.
    const auto other = [](const PropertyField& f) {
        return f.type == PropertyType::Text || f.type == PropertyType::Memo ? std::string("Integer")
                                                                            : std::string("Text(20)");
    };
    const auto otherValue = [](const PropertyField& f) {
        return f.type == PropertyType::Text || f.type == PropertyType::Memo ? std::string("7") : std::string("\"7\"");
    };
    const auto none = [](const PropertyField&) { return std::string(); };
    const Variant variants[] = {
        {"reference row", "", true},
        {"Null fields", ProjectSchema(declared, none), true},
        {"fields of another type", ProjectSchema(other, otherValue), true},
        {"no such fields", "database \"English.mdb\"\ntable Properties\n  ID Counter\n  Other Text(5)\n  row\n", true},
        {"no row", ProjectSchema(declared, none, false), false},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        // The next variant is written under the same file name. Connections and the document's
        // open database are let go first, or the reads below could still be answered from the
        // previous variant.
        CDaoDatabase::ReleaseAllConnections();
        doc.CloseDatabase();
        if (v.schema.empty())
            UseSample();
        else
            folder.Write(v.schema);
        for (const PropertyField& f : CPropertyCatalogue::Fields()) {
            auto reader = Readers().find(f.name);
            // A catalogue field without a reader is passed over silently, so a new setting outside
            // the keyed families is covered only once it has been added to MakeReaders.
            if (reader == Readers().end())
                continue;
            SCOPED_TRACE(CString(f.name).ToUtf8());
            CString expected = v.readable ? MissingValue(f) : UnreadableValue(f);
            // the layer keeps no Null in a Yes/No field: it holds False
            if (f.type == PropertyType::YesNo && std::string(v.what) == "Null fields")
                expected = u"0";
            // the start picture of a field that holds something else is none
            if (CString(f.name) == u"MainImage" && std::string(v.what) == "fields of another type")
                expected = u"";
            EXPECT_EQ(reader->second(doc), expected);
        }
    }
    // Falling back to a default is silent in all five variants, even when the table has no row.
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Settings, NoProjectReadsAsUnreadableWithoutAMessage)
{
    // With no current project there is nothing to open. Reads fall back as they do for an
    // unreadable row, the colour keeping its default, and the write reports failure by its result
    // alone.
    doc.CurrentLanguage = u"";
    EXPECT_EQ(doc.GetStringProperty(16), u"");
    EXPECT_EQ(doc.GetIntProperty(5), 0);
    EXPECT_EQ(doc.GetColorProperty(4), RGB(255, 0, 255));
    EXPECT_EQ(doc.GetLexemeColors(), u"");
    EXPECT_FALSE(doc.SetIntProperty(5, 3));
    EXPECT_TRUE(script.Messages().empty());
}

// How each setting is written through its own setter. The keyed families
// are numbered here from the catalogue's order, so a setter that reaches
// the wrong field shows as a change of another field.
using Writer = std::function<BOOL(CQM1Doc&)>;

// Maps each field to a call of its setter. A written value must differ from what the reference row
// holds, since the test recognises a write by the change: hence odd values such as 77, "w" and
// RGB(1, 2, 3). A new entry that wrote the default would fail as if it had written nothing.
std::map<CString, Writer> MakeWriters()
{
    std::map<CString, Writer> w;
    int textKey = 0, numberKey = 1, colourKey = 0;
    for (const PropertyField& f : CPropertyCatalogue::Fields()) {
        switch (f.family) {
        case PropertyFamily::KeyedText: {
            const int k = textKey++;
            w[f.name] = [k](CQM1Doc& d) { return d.SetStringProperty(k, u"w"); };
            break;
        }
        case PropertyFamily::KeyedNumber: {
            const int k = numberKey++;
            w[f.name] = [k](CQM1Doc& d) { return d.SetIntProperty(k, 77); };
            break;
        }
        case PropertyFamily::KeyedColour: {
            const int k = colourKey++;
            w[f.name] = [k](CQM1Doc& d) { return d.SetColorProperty(RGB(1, 2, 3), k); };
            break;
        }
        default: break;
        }
    }
    // SetFlagProperty numbers the flags 1 to 25, and not as GetFlagProperty does:
    // ArchivedSourceDBs is 16 here but 3 there, HasAlphabet 19 against 6, RightToLeft 25 against
    // 11. Code that passes a number from one to the other reaches another flag.
    const char16_t* setterFlags[] = {
        u"ShowColumnForAudioFiles", u"ShowColumnForVocabQuizDifficultyDegree", u"PromptForGrammarRulesTopics",
        u"MainImageFillsFrame", u"SaveAnnotatedTargetText", u"AutoPromptForConceptsAndRules",
        u"DisplayGlossesInGeneratedText", u"SingleSentenceMode", u"DeletePROModifiers",
        u"ThetaGridAdpositionInsertionIntoNPRel", u"DeleteClosingQuotationFrames", u"PromptForNewSpeechSituations",
        u"SpeechStyleRulesIncludeSourceText", u"ThetaGridAdpositionInsertionIntoArguments",
        u"ShowThetaGridAdjustmentRule", u"ArchivedSourceDBs", u"DisplayAnnotatedText", u"CompareWithWordDoc",
        u"HasAlphabet", u"UsesArabicNumerals", u"HideFeatureCopyingRules", u"HideCliticRules", u"HideMovementRules",
        u"HideMorphophonemicRules", u"RightToLeft"};
    for (int k = 1; k <= 25; ++k) {
        // the opposite of the default, so that the write shows
        const bool on = !CPropertyCatalogue::Find(setterFlags[k - 1])->defaultValue.boolVal;
        w[setterFlags[k - 1]] = [k, on](CQM1Doc& d) { return d.SetFlagProperty(k, on ? 1 : 0); };
    }
    // These two flags have no number in SetFlagProperty and are written through setters of their
    // own, although GetFlagProperty reads them as 1 and 2.
    w[u"DisplayHelpNotesInGrammarIntroduction"] = [](CQM1Doc& d) { return d.SetDisplayHelpNotesInGrammarIntroduction(1); };
    w[u"IncludeAllAlternativeAnalyses"] = [](CQM1Doc& d) { return d.SetIncludeAllAlternativeAnalyses(1); };
    w[u"AdaptationFontSize"] = [](CQM1Doc& d) { return d.SetAdaptationFontSize(77); };
    w[u"AdaptationTargetEditControlHeight"] = [](CQM1Doc& d) { return d.SetAdaptationEditControlHeight(77); };
    w[u"AdaptationTargetTableRowHeight"] = [](CQM1Doc& d) { return d.SetAdaptationTableRowHeight(77); };
    const std::pair<const char16_t*, int> byType[] = {{u"Hebrew", 0}, {u"Greek", 2}, {u"English", 6}};
    for (const auto& [language, type] : byType) {
        const int t = type;
        w[CString(language) + u"FontName"] = [t](CQM1Doc& d) { return d.SetSourceFontName(u"w", t); };
        w[CString(language) + u"FontSize"] = [t](CQM1Doc& d) { return d.SetSourceFontSize(77, t); };
        w[CString(language) + u"TableRowHeight"] = [t](CQM1Doc& d) { return d.SetSourceTableRowHeight(77, t); };
    }
    w[u"FontName"] = [](CQM1Doc& d) { return d.SetTargetFontName(u"w", FALSE); };
    w[u"CCFontName"] = [](CQM1Doc& d) { return d.SetTargetFontName(u"w", TRUE); };
    w[u"FontSize"] = [](CQM1Doc& d) { return d.SetTargetFontSize(77, FALSE); };
    w[u"CCFontSize"] = [](CQM1Doc& d) { return d.SetTargetFontSize(77, TRUE); };
    w[u"TargetEditControlHeight"] = [](CQM1Doc& d) { return d.SetTargetEditControlHeight(77); };
    w[u"TargetTableRowHeight"] = [](CQM1Doc& d) { return d.SetTargetTableRowHeight(77); };
    w[u"TargetTableBackgroundColor"] = [](CQM1Doc& d) { return d.SetTargetTableBackgroundColor(RGB(1, 2, 3)); };
    w[u"UsersFeatureValuesColor"] = [](CQM1Doc& d) { return d.SetUsersFeatureValuesColor(RGB(1, 2, 3)); };
    w[u"CCTableForScript"] = [](CQM1Doc& d) { return d.SetCCTableForScript(1); };
    w[u"CCTableForScriptFileName"] = [](CQM1Doc& d) { return d.SetCCTableForScriptFileName(u"w"); };
    // Type 3 is written because the default is 5; writing 5 would leave no change to see.
    w[u"SourceText"] = [](CQM1Doc& d) { return d.SelectSourceText(3); };
    w[u"MainImage"] = [](CQM1Doc& d) { return d.SetMainImagePath(u"w"); };
    w[u"NameInTitleBar"] = [](CQM1Doc& d) { return d.SetNameInTitleBar(u"w"); };
    w[u"TranslationSetup"] = [](CQM1Doc& d) { return d.SetTranslationSetup(u"w"); };
    w[u"DevelopmentSetup"] = [](CQM1Doc& d) { return d.SetDevelopmentSetup(u"w"); };
    w[u"TranslationColors"] = [](CQM1Doc& d) { return d.SetTranslationColors(u"w"); };
    w[u"LexemeColors"] = [](CQM1Doc& d) { return d.SetLexemeColors(u"w"); };
    w[u"TranslationText"] = [](CQM1Doc& d) { return d.SetTranslationText(77); };
    w[u"TAMIncludedFeatures"] = [](CQM1Doc& d) { return d.SetIncludedFeatures(0, u"w"); };
    w[u"SpeechStyleIncludedFeatures"] = [](CQM1Doc& d) { return d.SetIncludedFeatures(2, u"w"); };
    w[u"VPGenerationIncludedFeatures"] = [](CQM1Doc& d) { return d.SetIncludedFeatures(1, u"w"); };
    w[u"ImplicitInfo"] = [](CQM1Doc& d) { return d.SetImplicitInfo(u"w"); };
    w[u"VocabularyQuizzerWaitForResponseGlossToTarget"] = [](CQM1Doc& d) { return d.SetQuizWaitTime(FALSE, 1, 77); };
    w[u"VocabularyQuizzerWaitToDisplayAnswerGlossToTarget"] = [](CQM1Doc& d) { return d.SetQuizWaitTime(FALSE, 2, 77); };
    w[u"VocabularyQuizzerWaitForResponseTargetToGloss"] = [](CQM1Doc& d) { return d.SetQuizWaitTime(TRUE, 1, 77); };
    w[u"VocabularyQuizzerWaitToDisplayAnswerTargetToGloss"] = [](CQM1Doc& d) { return d.SetQuizWaitTime(TRUE, 2, 77); };
    w[u"AlwaysUseSyntacticNames"] = [](CQM1Doc& d) { return d.SetAlwaysUseSyntacticNames(0); };
    w[u"AnalysisReference"] = [](CQM1Doc& d) { return d.SetAnalysisReference(u"w"); };
    w[u"MultiTexts"] = [](CQM1Doc& d) { return d.SetPassageList(u"w|", 1); };
    w[u"ProblemTexts"] = [](CQM1Doc& d) { return d.SetPassageList(u"w|", 2); };
    w[u"SearchTexts"] = [](CQM1Doc& d) { return d.SetPassageList(u"w|", 5); };
    // This setter takes no value: the date it stores is its own, so the test can see only that the
    // field changed.
    w[u"Archive"] = [](CQM1Doc& d) { return d.SetDatabaseArchiveDate(); };
    return w;
}

// Runs every writer once on the same project and compares the whole settings row before and after.
// A setter passes only if its own field, and no other, has changed.
TEST_F(Settings, EverySetterWritesItsOneField)
{
    UseSample();
    // Takes a snapshot of the row. The table is opened anew each time, because the setter that ran
    // in between may have left the document on another recordset or position.
    const auto row = [this] {
        std::map<CString, COleVariant> values;
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Properties"));
        for (const PropertyField& f : CPropertyCatalogue::Fields())
            values[f.name] = doc.CurrentRecordset->GetFieldValue(f.name);
        return values;
    };
    std::map<CString, COleVariant> before = row();
    for (const auto& [name, write] : MakeWriters()) {
        SCOPED_TRACE(name.ToUtf8());
        EXPECT_TRUE(write(doc));
        std::map<CString, COleVariant> after = row();
        std::vector<CString> changed;
        for (const auto& [field, value] : after)
            if (!(value == before[field]))
                changed.push_back(field);
        // Comparing the whole list catches both kinds of mistake: an empty list means nothing was
        // written, and a further name means that another field was touched.
        EXPECT_EQ(changed, std::vector<CString>{name});
        // Writes add up in the one project, so the new row becomes the base of the next
        // comparison. Against the first row, each later setter would be blamed for all the earlier
        // changes as well.
        before = after;
    }
    EXPECT_TRUE(script.Messages().empty());
}

// A project with the reference row, read back through the layer directly.
class SettingsWritten : public Settings {
protected:
    void SetUp() override { UseSample(); }
    // Reads a field from the file itself, past any copy the document holds. The document's
    // database is closed first and a separate read-only connection is opened, so the answer is
    // what was really stored in the first row.
    COleVariant Stored(LPCTSTR field, const char16_t* database = u"English")
    {
        doc.CloseDatabase();
        CDaoDatabase db;
        db.Open(folder.Path() + u"/" + database + u".mdb", FALSE, TRUE, u"");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Properties");
        return rs.GetFieldValue(field);
    }
};

TEST_F(SettingsWritten, KeyedTextsAreCutOnlyWhereTheyAreShort)
{
    const CString long300 = CString(u'x', 300);
    // Text 9 is cut to its first 250 characters and the write still counts as successful, while
    // text 8 takes all 300. A caller cannot tell from the result that something was cut.
    EXPECT_TRUE(doc.SetStringProperty(9, long300));
    EXPECT_EQ(doc.GetStringProperty(9), long300.Left(250));
    EXPECT_TRUE(doc.SetStringProperty(8, long300));
    EXPECT_EQ(doc.GetStringProperty(8), long300);
    // Text keys run from 0 to 26. Outside that range a write is refused and a read gives an empty
    // text, with no message in either case.
    EXPECT_FALSE(doc.SetStringProperty(27, u"z"));
    EXPECT_EQ(doc.GetStringProperty(27), u"");
    EXPECT_EQ(doc.GetStringProperty(-1), u"");
    // an empty text is a value, not a missing one
    EXPECT_TRUE(doc.SetStringProperty(20, u""));
    EXPECT_EQ(doc.GetStringProperty(20), u"");
}

// A long text is stored whole or refused: never cut.
TEST_F(SettingsWritten, ATextBeyondTheStoredLimitIsRefusedWhole)
{
    // One character below half a million is the longest text accepted. The next one is refused
    // with a message, and the longest text written before it must still be there afterwards.
    const CString longest(u'x', 499999);
    EXPECT_TRUE(doc.SetStringProperty(8, longest));
    EXPECT_EQ(doc.GetStringProperty(8), longest);
    // An answer has to be queued before the call that shows the message box; the script then hands
    // it out and records the text for the check below.
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.SetStringProperty(8, longest + u"y"));
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The text is too long to be saved: a text can hold at most 499,999 characters."});
    EXPECT_EQ(doc.GetStringProperty(8), longest);
}

TEST_F(SettingsWritten, FlagNumberingsReachTheSameFieldsAndTheCopiesHoldWhatIsStored)
{
    // Setter number 19 and getter number 6 both mean HasAlphabet. The same write also brings the
    // loaded member up to date, so no reload is needed after a successful set.
    EXPECT_TRUE(doc.SetFlagProperty(19, 1));
    EXPECT_EQ(doc.GetFlagProperty(6), 1);
    EXPECT_EQ(doc.HasAlphabet, 1);
    // any value other than 0 is True, and the copy says 1 as a loaded one would
    EXPECT_TRUE(doc.SetFlagProperty(2, 2));
    EXPECT_EQ(doc.ShowColumnForVocabQuizDifficultyDegree, 1);
    EXPECT_EQ(Stored(u"ShowColumnForVocabQuizDifficultyDegree"), COleVariant(static_cast<short>(1), VT_BOOL));
    // a flag without a copy changes no copy
    const int before = doc.ShowColumnForAudioFiles;
    EXPECT_TRUE(doc.SetFlagProperty(16, 1));
    EXPECT_EQ(doc.GetFlagProperty(3), 1);
    EXPECT_EQ(doc.ShowColumnForAudioFiles, before);
    EXPECT_TRUE(doc.SetFlagProperty(25, 7));
    EXPECT_EQ(doc.RightToLeft, 1);
    EXPECT_EQ(doc.GetFlagProperty(11), 1);
    // The setter accepts 1 to 25 and refuses 0 and 26. The getter ends at 11 and answers 0 beyond
    // that, which looks the same as a flag that is off.
    EXPECT_FALSE(doc.SetFlagProperty(26, 1));
    EXPECT_FALSE(doc.SetFlagProperty(0, 1));
    EXPECT_EQ(doc.GetFlagProperty(12), 0);
    EXPECT_TRUE(doc.SetDisplayHelpNotesInGrammarIntroduction(1));
    EXPECT_TRUE(doc.SetIncludeAllAlternativeAnalyses(1));
    EXPECT_EQ(doc.GetDisplayHelpNotesInGrammarIntroduction(), 1);
    EXPECT_EQ(doc.GetIncludeAllAlternativeAnalyses(), 1);
}

TEST_F(SettingsWritten, NumbersKeepTheirLow16BitsAndColoursTheirKeys)
{
    struct Case {
        int written;
        int read;
    } cases[] = {{70000, 4464}, {-1, -1}, {32768, -32768}, {12, 12}};
    // Numbers are stored in 16 signed bits: 70000 less 65536 reads back as 4464, and 32768 turns
    // into -32768. The setter reports success all the same, so callers must keep within -32768 to
    // 32767 themselves.
    for (const Case& c : cases) {
        EXPECT_TRUE(doc.SetIntProperty(1, c.written));
        EXPECT_EQ(doc.GetIntProperty(1), c.read) << c.written;
    }
    EXPECT_FALSE(doc.SetIntProperty(7, 3));
    EXPECT_EQ(doc.GetIntProperty(7), 0);
    // Colour 7 is the last key that can be written. Its neighbour 6 must keep its default, and a
    // read with an unknown key such as 9 still gives a colour, not 0.
    EXPECT_TRUE(doc.SetColorProperty(RGB(1, 2, 3), 7));
    EXPECT_EQ(doc.GetColorProperty(7), RGB(1, 2, 3));
    EXPECT_EQ(doc.GetColorProperty(6), RGB(255, 0, 255));
    EXPECT_FALSE(doc.SetColorProperty(RGB(1, 2, 3), 8));
    EXPECT_EQ(doc.GetColorProperty(9), RGB(252, 255, 225));
}

TEST_F(Settings, OnlyTheFirstRowIsReadAndWritten)
{
    folder.Write("database \"English.mdb\"\ntable Properties\n  ID Counter\n  Footnote Text(255)\n"
                 "  rows Footnote\n    \"first\"\n    \"second\"\n");
    EXPECT_EQ(doc.GetStringProperty(20), u"first");
    EXPECT_TRUE(doc.SetStringProperty(20, u"new"));
    // The second row is inspected directly, since the accessors never get that far: it must hold
    // its old text after the write to the first.
    ASSERT_TRUE(doc.OpenTableRecordset(u"Properties"));
    doc.CurrentRecordset->MoveLast();
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"Footnote"), COleVariant(CString(u"second")));
    EXPECT_EQ(doc.GetStringProperty(20), u"new");
}

TEST_F(Settings, AnotherLanguageStaysOpenUntilTheCurrentOneIsReadAgain)
{
    folder.Write("database \"English.mdb\"\ntable Properties\n  ID Counter\n  TargetTableRowHeight Integer\n"
                 "  row TargetTableRowHeight=25\n"
                 "database \"Tok.mdb\"\ntable Properties\n  ID Counter\n  TargetTableRowHeight Integer\n"
                 "  row TargetTableRowHeight=40\n");
    // Reading another project's setting moves the document over to that database and leaves it
    // there. Code that holds on to CurrentDatabase or CurrentRecordset across such a call can find
    // them changed; the next read of the current project switches back.
    EXPECT_EQ(doc.GetTargetTableRowHeight(u"Tok"), 40);
    EXPECT_TRUE(doc.CurrentDatabase->GetName().Right(7) == u"Tok.mdb");
    EXPECT_EQ(doc.GetTargetTableRowHeight(u""), 25);
    EXPECT_TRUE(doc.CurrentDatabase->GetName().Right(11) == u"English.mdb");
}

// A flag that a run reads for every verse is kept between reads: every write
// made since shows, whichever way it was made, each project reads its own,
// and a missing flag still reads 0 after its field's default was read.
TEST_F(Settings, AFlagReadAgainShowsEveryWriteMadeSince)
{
    folder.Write("database \"English.mdb\"\ntable Properties\n  ID Counter\n  ArchivedSourceDBs YesNo\n"
                 "  row ArchivedSourceDBs=false\n"
                 "database \"Tok.mdb\"\ntable Properties\n  ID Counter\n  ArchivedSourceDBs YesNo\n"
                 "  row ArchivedSourceDBs=true\n");
    EXPECT_EQ(doc.GetFlagProperty(3), 0);
    EXPECT_TRUE(doc.SetFlagProperty(16, 1));
    EXPECT_EQ(doc.GetFlagProperty(3), 1);
    // This write goes around SetFlagProperty, straight into the row, and the value kept for the
    // getter must still give way to it.
    ASSERT_TRUE(doc.WriteFirstRowField(u"English", u"Properties", u"ArchivedSourceDBs", COleVariant(static_cast<short>(0), VT_BOOL)));
    EXPECT_EQ(doc.GetFlagProperty(3), 0);
    doc.CurrentLanguage = u"Tok";
    EXPECT_EQ(doc.GetFlagProperty(3), 1);
    // the field's typed read gives its default, 1; the flag reads 0
    EXPECT_EQ(CSettingsRow::ReadIntDefault(doc, u"HasAlphabet"), 1);
    EXPECT_EQ(doc.GetFlagProperty(6), 0);
    doc.CurrentLanguage = u"English";
    EXPECT_EQ(doc.GetFlagProperty(3), 0);
    EXPECT_TRUE(script.Messages().empty());
}

// A write that does not take place says so and leaves the copies alone.
TEST_F(Settings, AFailedWriteChangesNoCopy)
{
    // The table has every field but no row, so each write below has nothing to update and fails.
    folder.Write(ProjectSchema([](const PropertyField& f) { return SchemaType(f.type); },
                               [](const PropertyField&) { return std::string(); }, false));
    // The copies get recognisable values different from those written below. A setter that changed
    // its copy before knowing whether the write had succeeded would show at once.
    doc.FontName = u"Before";
    doc.CCTableForScriptFileName = u"before.cct";
    doc.CurrentAudience = 2;
    doc.HasAlphabet = 0;
    doc.AlwaysUseSyntacticNames = TRUE;
    EXPECT_FALSE(doc.SetTargetFontName(u"Charis", FALSE));
    EXPECT_FALSE(doc.SetCCTableForScriptFileName(u"x.cct"));
    EXPECT_FALSE(doc.SetCurrentAudience(4));
    EXPECT_FALSE(doc.SetFlagProperty(19, 1));
    EXPECT_FALSE(doc.SetAlwaysUseSyntacticNames(0));
    EXPECT_EQ(doc.FontName, u"Before");
    EXPECT_EQ(doc.CCTableForScriptFileName, u"before.cct");
    EXPECT_EQ(doc.CurrentAudience, 2);
    EXPECT_EQ(doc.HasAlphabet, 0);
    EXPECT_EQ(doc.AlwaysUseSyntacticNames, TRUE);
    // A missing row is reported through the result only. A value the field cannot hold, as in the
    // next test, also brings up a message.
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SettingsWritten, AValueTheFieldCannotHoldIsRefusedAndSaid)
{
    script.AnswerMessageBox(IDOK);
    // The text of 300 characters is longer than the field allows. Unlike keyed text 9 it is not
    // cut: the update fails, the user is told, and the old reference stays. Only the fixed start
    // of the message is compared, because the rest comes from the exception.
    EXPECT_FALSE(doc.SetAnalysisReference(CString(u'1', 300)));
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Left(39), u"Couldn't update the record--Exception: ");
    EXPECT_EQ(doc.GetAnalysisReference(), u"1|1|1");
}

TEST_F(Settings, LoadedFlagsTakeTheirMissingValuesWhileTheGetterSaysNo)
{
    // HasAlphabet and three more are absent: the loader gives them 1, the
    // single-flag getter 0
    folder.Write("database \"English.mdb\"\ntable Properties\n  ID Counter\n  SingleSentenceMode YesNo\n"
                 "  row SingleSentenceMode=true\n");
    // Which answer a missing flag gives depends on the way it is read: the loaded member says 1
    // for HasAlphabet and the numbered getter says 0. Replacing one kind of read with the other
    // changes the behaviour for projects that lack the field.
    doc.LoadFlagProperties();
    EXPECT_EQ(doc.HasAlphabet, 1);
    EXPECT_EQ(doc.UsesArabicNumerals, 1);
    EXPECT_EQ(doc.SingleSentenceMode, 1);
    EXPECT_EQ(doc.PromptForGrammarRulesTopics, 1);
    EXPECT_EQ(doc.GetFlagProperty(6), 0);
}

TEST_F(SettingsWritten, SourceFontsFollowTheTextType)
{
    EXPECT_EQ(doc.GetSourceFontName(2), u"SIL Ulysses");
    EXPECT_EQ(doc.GetSourceFontName(0), u"Hebpar");
    EXPECT_EQ(doc.GetSourceFontName(5), u"Arial");
    // Types 7 and 3 both belong to the English group, so a font set through one is read through
    // the other.
    EXPECT_TRUE(doc.SetSourceFontName(u"Gentium", 7));
    EXPECT_EQ(doc.GetSourceFontName(3), u"Gentium");
    // the missions documents read the size they are given, which is the
    // English texts' size, not the target language's
    EXPECT_TRUE(doc.SetTargetFontSize(9, FALSE));
    EXPECT_TRUE(doc.SetSourceFontSize(14, 3));
    EXPECT_EQ(doc.GetSourceFontSize(3), 14);
    EXPECT_EQ(doc.GetSourceFontSize(4), 14);
    EXPECT_EQ(doc.GetTargetFontSize(FALSE, u"English"), 9);
    // Written through type 2 and read through type 1, both Greek. The English height must stay at
    // its 21.
    EXPECT_TRUE(doc.SetSourceTableRowHeight(30, 2));
    EXPECT_EQ(doc.GetSourceTableRowHeight(1), 30);
    EXPECT_EQ(doc.GetSourceTableRowHeight(3), 21);
}

TEST_F(SettingsWritten, TargetFontNamesHaveCopiesThatTheEmptyLanguageReads)
{
    // Fills the document's copies once. After this the setters must keep the copies in step with
    // the file, as the reads without a project name show.
    doc.LoadTargetFontNames();
    EXPECT_EQ(doc.GetTargetFontName(FALSE, u""), u"Arial");
    EXPECT_TRUE(doc.SetTargetFontName(u"Charis SIL", FALSE));
    EXPECT_TRUE(doc.SetTargetFontName(u"Scheherazade", TRUE));
    EXPECT_EQ(doc.GetTargetFontName(FALSE, u""), u"Charis SIL");
    EXPECT_EQ(doc.GetTargetFontName(TRUE, u"English"), u"Scheherazade");
    // Any value other than 0 is held as 1, as with the flags.
    EXPECT_TRUE(doc.SetCCTableForScript(5));
    EXPECT_EQ(doc.CCTableForScript, 1);
    EXPECT_TRUE(doc.SetCCTableForScriptFileName(u"deva.cct"));
    // The member is cleared by hand so that the load has something to restore; otherwise the check
    // would pass on the value left over from the setter.
    doc.CCTableForScript = 0;
    doc.LoadCCTableForScript();
    EXPECT_EQ(doc.CCTableForScript, 1);
    EXPECT_EQ(doc.CCTableForScriptFileName, u"deva.cct");

    EXPECT_TRUE(doc.SetTargetFontSize(16, FALSE));
    EXPECT_TRUE(doc.SetAdaptationFontSize(11));
    // The target and adaptation fonts share the target font name but have sizes of their own, 16
    // and 11. A source font takes name and size from its text type, and type -1, which names no
    // source text, gives Arial at 10 points.
    auto target = doc.CreateTargetOleFont();
    EXPECT_EQ(target->GetName(), u"Charis SIL");
    EXPECT_EQ(target->GetSize(), 16.0f);
    auto adaptation = doc.CreateAdaptationOleFont();
    EXPECT_EQ(adaptation->GetName(), u"Charis SIL");
    EXPECT_EQ(adaptation->GetSize(), 11.0f);
    auto greek = doc.CreateSourceOleFont(1);
    EXPECT_EQ(greek->GetName(), u"SIL Ulysses");
    EXPECT_EQ(greek->GetSize(), 12.0f);
    auto none = doc.CreateSourceOleFont(-1);
    EXPECT_EQ(none->GetName(), u"Arial");
    EXPECT_EQ(none->GetSize(), 10.0f);
    // The expected text is spelled out in full, so it has to be changed together with the
    // program's version string.
    EXPECT_EQ(CQM1Doc::GetProgramVersion(), u"4.2.0 - Release Date: August 28th, 2023");
}

TEST_F(Settings, AnUnreadableProjectLoadsEmptyFontNames)
{
    doc.CurrentLanguage = u"";
    doc.FontName = u"x";
    // A failed load must not leave the name of the project before it: the "x" set above has to be
    // gone.
    doc.LoadTargetFontNames();
    EXPECT_EQ(doc.GetTargetFontName(FALSE, u""), u"");
    EXPECT_EQ(doc.GetTargetFontName(TRUE, u""), u"");
}

// One stored audience list and what it gives for one audience number, counted from 1. Entries end
// with ";" and consist of digits, "^" and a name. The flags are the digits after the first, so
// "01^Second;" gives the name "Second" and the flags "1".
struct AudienceCase {
    const char16_t* text;  // nullptr: the field is Null
    int audience;
    const char16_t* name;
    const char16_t* flags;
};

TEST_F(Settings, AudienceNamesAndOptions)
{
    // Edge cases: without "^" the whole entry is the name, so "10;" is called "10". Without the
    // closing ";" the last entry has flags but no name. Numbers past the end, and 0, give neither.
    // A Null list and an empty one each fall back to flags of their own for audience 1.
    const AudienceCase cases[] = {
        {u"10^First;01^Second;", 2, u"Second", u"1"},
        {u"10^First;01^Second;", 3, u"", u""},
        {u"10;", 1, u"10", u"0"},
        {u"1000^A;0000^B;", 3, u"", u""},
        {u"1000^A;0110^B", 2, u"", u"110"},
        {u"1000^A;0110^B;", 0, u"", u""},
        {nullptr, 1, u"", u"11111100100111111"},
        {u"", 1, u"", u"000000001001111111"},
        {u"", 2, u"", u""},
    };
    for (const AudienceCase& c : cases) {
        SCOPED_TRACE(CString(c.text ? c.text : u"(Null)").ToUtf8() + " " + std::to_string(c.audience));
        CDaoDatabase::ReleaseAllConnections();
        doc.CloseDatabase();
        // For a Null case the row line names no field at all, which is what leaves Audiences Null;
        // an empty text is written out and is a different case.
        folder.Write("database \"English.mdb\"\ntable Properties\n  ID Counter\n  Audiences Memo\n  row" +
                     (c.text ? " Audiences=\"" + CString(c.text).ToUtf8() + "\"\n" : std::string("\n")));
        // The name getter is given the audience number, but the flags getter goes by this member,
        // so it has to be set for each case.
        doc.CurrentAudience = c.audience;
        EXPECT_EQ(doc.GetAudienceName(c.audience, u""), c.name);
        EXPECT_EQ(doc.GetCurrentAudienceFlags(), c.flags);
    }
}

TEST_F(Settings, AudiencesOfAnotherProjectAndTheCurrentAudience)
{
    folder.Write("database \"English.mdb\"\ntable Properties\n  ID Counter\n  Audiences Memo\n  CurrentAudience Integer\n"
                 "  row Audiences=\"1^Adults;0^Children;\"\n"
                 "database \"Tok.mdb\"\ntable Properties\n  ID Counter\n  Audiences Integer\n  row Audiences=3\n");
    EXPECT_EQ(doc.GetAudienceName(2, u"English"), u"Children");
    // not a text: the older five unnamed entries
    EXPECT_EQ(doc.GetAudienceName(1, u"Tok"), u"");
    // No such project exists, so opening it brings up a message that needs an answer; the getter
    // then still returns, without a name.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetAudienceName(1, u"Missing.new"), u"") << "after its message";
    EXPECT_TRUE(doc.SetCurrentAudience(2));
    EXPECT_EQ(doc.CurrentAudience, 2);
    // The audience is also number setting 5, so the write is visible both in the member and
    // through the keyed getter. Entry 2 is "0^Children;": its only digit is dropped, which leaves
    // no flags.
    EXPECT_EQ(doc.GetIntProperty(5), 2);
    EXPECT_EQ(doc.GetCurrentAudienceFlags(), u"");
}

TEST_F(SettingsWritten, SetupStringsAreCutAsStored)
{
    // 120 characters are cut to 99 and the setter still reports success. The translation setup
    // takes a text of just 99 characters whole.
    EXPECT_TRUE(doc.SetDevelopmentSetup(CString(u'1', 120)));
    EXPECT_EQ(doc.GetDevelopmentSetup(), CString(u'1', 99));
    EXPECT_TRUE(doc.SetTranslationSetup(CString(u'0', 99)));
    EXPECT_EQ(doc.GetTranslationSetup(), CString(u'0', 99));
    // List number 7 falls on the same field as number 1, and the text is cut from 260 characters
    // to 250. The list behind number 0 must not have changed.
    EXPECT_TRUE(doc.SetIncludedFeatures(7, CString(u'1', 260)));
    EXPECT_EQ(doc.GetIncludedFeatures(1, u""), CString(u'1', 250));
    EXPECT_EQ(doc.GetIncludedFeatures(0, u"English"), u"1110000000000000^000000^00000000000000000000000");
    EXPECT_TRUE(doc.SetLexemeColors(u"255#0#0"));
    EXPECT_EQ(doc.GetLexemeColors(), u"255#0#0");
    EXPECT_TRUE(doc.SetTranslationColors(u"a#b"));
    EXPECT_EQ(doc.GetTranslationColors(), u"a#b");
    EXPECT_TRUE(doc.SetTranslationText(3));
    EXPECT_EQ(doc.GetTranslationText(), 3);
    EXPECT_TRUE(doc.SetQuizWaitTime(TRUE, 2, 4));
    EXPECT_EQ(doc.GetQuizWaitTime(TRUE, 2), 4);
    // The other direction keeps its 10 after the write above. An unknown wait such as 3 also reads
    // as 10, yet writing it is refused.
    EXPECT_EQ(doc.GetQuizWaitTime(FALSE, 2), 10);
    EXPECT_EQ(doc.GetQuizWaitTime(TRUE, 3), 10);
    EXPECT_FALSE(doc.SetQuizWaitTime(TRUE, 3, 4));
    EXPECT_TRUE(doc.SetImplicitInfo(u"101010"));
    EXPECT_EQ(Stored(u"ImplicitInfo"), COleVariant(CString(u"101010")));
    EXPECT_TRUE(doc.SetAlwaysUseSyntacticNames(0));
    EXPECT_EQ(doc.AlwaysUseSyntacticNames, FALSE);
    EXPECT_EQ(Stored(u"AlwaysUseSyntacticNames"), COleVariant(static_cast<short>(0), VT_BOOL));
    EXPECT_TRUE(doc.SetDatabaseArchiveDate());
    // Only the type is checked, since the stored date depends on when the test runs.
    EXPECT_EQ(Stored(u"Archive").vt, VT_DATE);
}

// The comments live in one text, setting 18, with a "|" after each item and items counted from 1.
// The cases show how one item is replaced without moving the others.
TEST_F(SettingsWritten, ActivationCommentsAreItemsOfTheirList)
{
    struct Case {
        const char16_t* stored;
        int item;
        const char16_t* comment;
        const char16_t* result;
    } cases[] = {
        {u"a|b|c|", 2, u"x", u"a|x|c|"},
        {u"a|b|c|", 5, u"y", u"a|b|c||y|"},
        {u"", 3, u"z", u"||z|"},
        {u"a|b|c|tail", 1, u"w", u"w|b|c|"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(doc.SetStringProperty(18, c.stored));
        EXPECT_TRUE(doc.SetComplexConceptActivationComment(c.item, c.comment));
        EXPECT_EQ(doc.GetStringProperty(18), c.result) << CString(c.stored).ToUtf8();
        EXPECT_EQ(doc.GetComplexConceptActivationComment(c.item), c.comment);
    }
    ASSERT_TRUE(doc.SetStringProperty(18, u"a|b|c|"));
    EXPECT_EQ(doc.GetComplexConceptActivationComment(2), u"b");
    EXPECT_EQ(doc.GetComplexConceptActivationComment(4), u"");
    ASSERT_TRUE(doc.SetStringProperty(18, u""));
    EXPECT_EQ(doc.GetComplexConceptActivationComment(1), u"");
    // a "|" inside a comment would shift every later comment
    script.AnswerMessageBox(IDOK);
    ASSERT_TRUE(doc.SetStringProperty(18, u"a|b|"));
    EXPECT_FALSE(doc.SetComplexConceptActivationComment(1, u"x|y"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"A comment may not contain the character '|'."});
    EXPECT_EQ(doc.GetStringProperty(18), u"a|b|");
}

TEST_F(SettingsWritten, BreakpointDialogLocation)
{
    // Starting from -1 makes it visible if the getter leaves either value untouched.
    int left = -1, top = -1;
    doc.GetBreakpointDialogLocation(left, top);
    int width = 0, height = 0;
    doc.GetMonitorSize(width, height);
    // With no stored place the dialog is centred for a width of 900, or put at 100 on a monitor no
    // wider than 1100. A width of 1920 gives (1920 - 900) / 2 = 510, and 1024 gives 100. The top
    // is 275 above the lower edge, 805 for a height of 1080.
    EXPECT_EQ(left, width - 200 > 900 ? (width - 900) / 2 : 100);
    EXPECT_EQ(top, height - 275);
    EXPECT_TRUE(doc.SetBreakpointDialogLocation(250, 40));
    EXPECT_EQ(doc.GetStringProperty(26), u"250,40");
    doc.GetBreakpointDialogLocation(left, top);
    EXPECT_EQ(left, 250);
    EXPECT_EQ(top, 40);
    // A stored text without a comma is taken as the top alone, and the left edge becomes 0 instead
    // of the computed default.
    ASSERT_TRUE(doc.SetStringProperty(26, u"77"));
    doc.GetBreakpointDialogLocation(left, top);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 77);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
