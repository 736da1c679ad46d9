/*
 * Holds the table of project settings and the rules that tie a setting's type to an engine field
 * type and a variant type. MakeFields builds the rows once, on the first call of Fields; Find
 * indexes those same rows by name and hands out pointers into them. DaoType, HasType and ToStored
 * switch on PropertyType and keep no state, so a type added to the enum has to be considered in
 * all three. The small helpers give each default the variant type that HasType expects of its
 * field.
 */
#include "document/PropertyCatalogue.h"

#include <string>
#include <unordered_map>

#include "document/RecordsetValues.h"

namespace {

using T = PropertyType;
using F = PropertyFamily;

// Takes a short and names VT_I2, because HasType accepts nothing else for an Integer field; a bare
// literal such as 10 is an int.
COleVariant Int(short v) { return COleVariant(v, VT_I2); }
// A COLORREF keeps red in its low byte: cream, Colour(252, 255, 225), is 252 + 255 * 256 + 225 *
// 65536 = 14811132. The cast to long and VT_I4 match what HasType accepts for a Colour field.
COleVariant Colour(BYTE r, BYTE g, BYTE b) { return COleVariant(static_cast<long>(RGB(r, g, b)), VT_I4); }
// An empty literal still makes a string value, so a default of Text(u"") is a real default and
// differs from Null.
COleVariant Text(const char16_t* v) { return COleVariant(CString(v)); }

// One empty item, ended by "|", per book of the Bible.
const char16_t* const kPerBook = u"||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||";
// Six slots holding 1, each closed by a bar, the last one too. AnalysisReference does not share
// it: its default has three items and no closing bar.
const char16_t* const kSlots = u"1|1|1|1|1|1|";

// Builds the rows in groups, one family after another. In the keyed texts, numbers and colours the
// place within the group stands for the key, as the group comments number them: Footnote is the
// 21st text and has key 20, while EmbeddedGlossFontSize is the first number and has key 1. A row
// put into the middle of such a group would break that numbering for the rows after it. The type
// and the default of a row must go together: Int for Integer, Colour for Colour, Text for Text and
// Memo.
std::vector<PropertyField> MakeFields()
{
    // Null marks a setting without a built-in default, such as SourceText or Archive. HasType
    // answers false for it whatever the type, so code that falls back to a default must be ready
    // to get no value.
    const COleVariant none = COleVariant::Null();
    const COleVariant cream = Colour(252, 255, 225);
    const COleVariant magenta = Colour(255, 0, 255);
    // The list elements are copied into the vector, variants included. That cost is paid once,
    // because Fields keeps the result.
    return {
        // keyed texts, keys 0-26 in order
        {u"AlternateTargetGrammar", T::Text, F::KeyedText, Text(u"English")},
        {u"PROCharacter", T::Text, F::KeyedText, Text(u"")},
        {u"GrammarIntroductionWordDocument", T::Text, F::KeyedText, Text(u"")},
        {u"VerbFormGeneration", T::Memo, F::KeyedText, Text(u"")},
        {u"InfectedEyeWordDocument", T::Text, F::KeyedText, Text(u"")},
        {u"OmbrisStoryWordDocument", T::Text, F::KeyedText, Text(u"")},
        {u"AvianInfluenzaWordDocument", T::Text, F::KeyedText, Text(u"")},
        {u"BibleBookWordDocuments", T::Memo, F::KeyedText, Text(kPerBook)},
        {u"LexicalNounForms", T::Memo, F::KeyedText, Text(u"")},
        {u"LexicalVerbForms", T::Text, F::KeyedText, Text(u"")},
        {u"LukeWordDocument", T::Text, F::KeyedText, Text(u"")},
        {u"GenesisWordDocument", T::Text, F::KeyedText, Text(u"")},
        {u"DanielWordDocument", T::Text, F::KeyedText, Text(u"")},
        {u"EstherWordDocument", T::Text, F::KeyedText, Text(u"")},
        {u"TargetWordForChapter", T::Text, F::KeyedText, Text(u"")},
        {u"RelatedLanguageStems", T::Text, F::KeyedText, Text(u"|150|150|150|150|150|150|150|150|")},
        {u"Audiences", T::Memo, F::KeyedText,
         Text(u"111111100100111111^;000000000100111111^;000000000100111111^;000000000100111111^;"
              u"000000000100111111^;")},
        {u"HelpVideos", T::Text, F::KeyedText, Text(u"00|000000000")},
        {u"ComplexConceptActivationComments", T::Memo, F::KeyedText, Text(u"||||||||")},
        {u"LanguageAdaptationStatus", T::Text, F::KeyedText, Text(u"0|0|0|0|0|0")},
        {u"Footnote", T::Text, F::KeyedText, Text(u"Footnote:")},
        {u"ShowCitationForms", T::Text, F::KeyedText, Text(u"00000000")},
        {u"CharactersForMarkingImplicitInfo", T::Text, F::KeyedText, Text(u"")},
        {u"BibleBookIntroductionWordDocuments", T::Text, F::KeyedText, Text(kPerBook)},
        {u"GrammarIssues", T::Memo, F::KeyedText, Text(u"")},
        {u"CurrentGrammarIssue", T::Text, F::KeyedText, Text(u"")},
        {u"BreakpointDialogLocation", T::Text, F::KeyedText, Text(u"")},

        // yes/no flags
        {u"DisplayHelpNotesInGrammarIntroduction", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"IncludeAllAlternativeAnalyses", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"ArchivedSourceDBs", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"DisplayAnnotatedText", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"CompareWithWordDoc", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"HasAlphabet", T::YesNo, F::KeyedFlag, YesNo(true)},
        {u"HideFeatureCopyingRules", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"HideCliticRules", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"HideMovementRules", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"HideMorphophonemicRules", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"RightToLeft", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"ShowColumnForAudioFiles", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"ShowColumnForVocabQuizDifficultyDegree", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"PromptForGrammarRulesTopics", T::YesNo, F::KeyedFlag, YesNo(true)},
        {u"MainImageFillsFrame", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"SaveAnnotatedTargetText", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"AutoPromptForConceptsAndRules", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"DisplayGlossesInGeneratedText", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"SingleSentenceMode", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"DeletePROModifiers", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"ThetaGridAdpositionInsertionIntoNPRel", T::YesNo, F::KeyedFlag, YesNo(true)},
        {u"DeleteClosingQuotationFrames", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"PromptForNewSpeechSituations", T::YesNo, F::KeyedFlag, YesNo(true)},
        {u"SpeechStyleRulesIncludeSourceText", T::YesNo, F::KeyedFlag, YesNo(true)},
        {u"ThetaGridAdpositionInsertionIntoArguments", T::YesNo, F::KeyedFlag, YesNo(false)},
        {u"ShowThetaGridAdjustmentRule", T::YesNo, F::KeyedFlag, YesNo(true)},
        {u"UsesArabicNumerals", T::YesNo, F::KeyedFlag, YesNo(true)},

        // keyed numbers, keys 1-6
        {u"EmbeddedGlossFontSize", T::Integer, F::KeyedNumber, Int(10)},
        {u"ThetaGridAdpositionInsertion", T::Integer, F::KeyedNumber, Int(2)},
        {u"DevelopmentTargetTextWindowHeight", T::Integer, F::KeyedNumber, Int(50)},
        {u"DevelopmentTargetTextWindowHeightEntireVerse", T::Integer, F::KeyedNumber, Int(90)},
        {u"CurrentAudience", T::Integer, F::KeyedNumber, Int(1)},
        {u"EnglishAudienceDisplayedInSystemDevelopment", T::Integer, F::KeyedNumber, Int(1)},

        // keyed colours, keys 0-7
        {u"SemanticPrimitivesBackgroundColor", T::Colour, F::KeyedColour, cream},
        {u"SourceTableBackgroundColor", T::Colour, F::KeyedColour, cream},
        {u"SemanticComplexWithRulesColor", T::Colour, F::KeyedColour, cream},
        {u"SemanticComplexBackgroundColor", T::Colour, F::KeyedColour, cream},
        {u"SemanticInexplicableBackgroundColor", T::Colour, F::KeyedColour, magenta},
        {u"MySourceWordsColor", T::Colour, F::KeyedColour, cream},
        {u"ColorOfEventsAndAttributesWithInactiveRules", T::Colour, F::KeyedColour, magenta},
        {u"ColorOfUnmappedWords", T::Colour, F::KeyedColour, magenta},

        // fonts, sizes and colours
        {u"AdaptationFontSize", T::Integer, F::Fonts, Int(10)},
        {u"AdaptationTargetEditControlHeight", T::Integer, F::Fonts, Int(30)},
        {u"AdaptationTargetTableRowHeight", T::Integer, F::Fonts, Int(21)},
        {u"HebrewFontName", T::Text, F::Fonts, Text(u"Hebpar")},
        {u"GreekFontName", T::Text, F::Fonts, Text(u"SIL Ulysses")},
        {u"EnglishFontName", T::Text, F::Fonts, Text(u"Arial")},
        {u"HebrewFontSize", T::Integer, F::Fonts, Int(12)},
        {u"GreekFontSize", T::Integer, F::Fonts, Int(12)},
        {u"EnglishFontSize", T::Integer, F::Fonts, Int(12)},
        {u"HebrewTableRowHeight", T::Integer, F::Fonts, Int(21)},
        {u"GreekTableRowHeight", T::Integer, F::Fonts, Int(21)},
        {u"EnglishTableRowHeight", T::Integer, F::Fonts, Int(21)},
        {u"FontName", T::Text, F::Fonts, Text(u"Arial")},
        {u"CCFontName", T::Text, F::Fonts, Text(u"Arial")},
        {u"FontSize", T::Integer, F::Fonts, Int(0)},
        {u"CCFontSize", T::Integer, F::Fonts, Int(0)},
        {u"TargetEditControlHeight", T::Integer, F::Fonts, Int(30)},
        {u"TargetTableRowHeight", T::Integer, F::Fonts, Int(21)},
        {u"TargetTableBackgroundColor", T::Colour, F::Fonts, Colour(208, 253, 255)},
        {u"UsersFeatureValuesColor", T::Colour, F::Fonts, Colour(208, 202, 255)},
        {u"CCTableForScript", T::YesNo, F::Fonts, YesNo(false)},
        {u"CCTableForScriptFileName", T::Text, F::Fonts, Text(u"")},

        // source text, source databases, start picture and title name
        {u"SourceText", T::Text, F::SourceText, none},
        {u"EnglishBibleSourceDB", T::Text, F::SourceText, Text(u"Bible.mdb")},
        {u"EnglishGrammarIntroSourceDB", T::Text, F::SourceText, Text(u"GrammarIntroduction.mdb")},
        {u"MissionDocumentsSourceDB", T::Text, F::SourceText, Text(u"MissionsDocuments.mdb")},
        {u"CommunityDevelopmentTextsSourceDB", T::Text, F::SourceText, Text(u"CommunityDevelopmentTexts.mdb")},
        {u"OntologySourceDB", T::Text, F::SourceText, Text(u"Ontology.mdb")},
        {u"MainImage", T::Text, F::SourceText, none},
        {u"NameInTitleBar", T::Text, F::SourceText, none},

        // setup strings and small settings
        {u"TranslationSetup", T::Text, F::Setup, Text(u"01000011000000000000")},
        {u"TargetTextWideScreen", T::YesNo, F::Setup, YesNo(false)},
        {u"DevelopmentSetup", T::Text, F::Setup, Text(u"000000110#")},
        {u"TranslationColors", T::Text, F::Setup, Text(u"")},
        {u"LexemeColors", T::Text, F::Setup, Text(u"0#0#255")},
        {u"TranslationText", T::Integer, F::Setup, Int(0)},
        {u"TAMIncludedFeatures", T::Text, F::Setup,
         Text(u"1110000000000000^000000^00000000000000000000000")},
        {u"SpeechStyleIncludedFeatures", T::Text, F::Setup,
         Text(u"0000000000000000^000000^00011100100000000000000")},
        {u"VPGenerationIncludedFeatures", T::Text, F::Setup,
         Text(u"1000010000000000^11111010000000000^000000^000000^00000^00000^00000^00000^0100000000001^"
              u"000000^0000000^000000^1110000000000000000000000000000")},
        {u"ImplicitInfo", T::Text, F::Setup, none},
        {u"VocabularyQuizzerWaitForResponseGlossToTarget", T::Integer, F::Setup, Int(10)},
        {u"VocabularyQuizzerWaitToDisplayAnswerGlossToTarget", T::Integer, F::Setup, Int(10)},
        {u"VocabularyQuizzerWaitForResponseTargetToGloss", T::Integer, F::Setup, Int(10)},
        {u"VocabularyQuizzerWaitToDisplayAnswerTargetToGloss", T::Integer, F::Setup, Int(10)},
        {u"AlwaysUseSyntacticNames", T::YesNo, F::Setup, YesNo(true)},

        // stored references
        {u"Book", T::Text, F::References, Text(kSlots)},
        {u"Chapter", T::Text, F::References, Text(kSlots)},
        {u"BeginningVerse", T::Text, F::References, Text(kSlots)},
        {u"EndingVerse", T::Text, F::References, Text(kSlots)},
        {u"DevelopmentBook", T::Text, F::References, Text(kSlots)},
        {u"DevelopmentChapter", T::Text, F::References, Text(kSlots)},
        {u"DevelopmentVerse", T::Text, F::References, Text(kSlots)},
        {u"StartBook", T::Text, F::References, Text(kSlots)},
        {u"StartChapter", T::Text, F::References, Text(kSlots)},
        {u"StartVerse", T::Text, F::References, Text(kSlots)},
        {u"EndBook", T::Text, F::References, Text(kSlots)},
        {u"EndChapter", T::Text, F::References, Text(kSlots)},
        {u"EndVerse", T::Text, F::References, Text(kSlots)},
        {u"AnalysisReference", T::Text, F::References, Text(u"1|1|1")},

        // passage lists
        {u"MultiTexts", T::Memo, F::PassageLists, Text(u"")},
        {u"ProblemTexts", T::Memo, F::PassageLists, Text(u"")},
        {u"SearchTexts", T::Memo, F::PassageLists, Text(u"")},

        // stamps
        {u"ComplexConceptInsertionRulesVersion", T::Single, F::Stamps, COleVariant(0.0f)},
        {u"Archive", T::Date, F::Stamps, none},
    };
}

}  // namespace

// The rows live until the program ends and cannot be changed through this reference, so callers
// may hold on to pointers into them.
const std::vector<PropertyField>& CPropertyCatalogue::Fields()
{
    // Being local to the function, the list is built on first use. Static initialisers elsewhere
    // can therefore call Fields whatever order they run in, and threads arriving together still
    // get a single build.
    static const std::vector<PropertyField> fields = MakeFields();
    return fields;
}

// Matches the whole name exactly, case included: fontname does not find FontName. An empty or
// unknown name gives nullptr, so the result has to be tested before use.
const PropertyField* CPropertyCatalogue::Find(const CString& name)
{
    // Built on the first lookup and only read afterwards. The stored pointers stay valid because
    // the vector behind Fields is const and never grows. The keys are strings of their own, since
    // a map keyed by const char16_t* would compare addresses instead of text.
    static const std::unordered_map<std::u16string, const PropertyField*> index = [] {
        std::unordered_map<std::u16string, const PropertyField*> m;
        // emplace keeps an entry that is already there, so of two rows with the same name the
        // earlier one would be found.
        for (const PropertyField& f : Fields())
            m.emplace(f.name, &f);
        return m;
    }();
    auto it = index.find(std::u16string(name.GetString()));
    return it == index.end() ? nullptr : it->second;
}

// Colour and Long share dbLong, so a field in the database does not show that it holds a colour;
// only its row here does. Text and Memo are told apart here, unlike in HasType.
short CPropertyCatalogue::DaoType(PropertyType type)
{
    switch (type) {
    case T::YesNo: return dbBoolean;
    case T::Integer: return dbInteger;
    case T::Long:
    case T::Colour: return dbLong;
    case T::Single: return dbSingle;
    case T::Text: return dbText;
    case T::Memo: return dbMemo;
    case T::Date: return dbDate;
    }
    // Reached only by a value outside the enum, since every enumerator returns above.
    return dbText;
}

// Compares the variant's tag and converts nothing: a 10 held as VT_I4 is not an Integer, although
// it would fit. A Null or empty variant matches no case and gives false for every type, which is
// how a field without a value is told from one holding 0 or an empty string.
bool CPropertyCatalogue::HasType(const COleVariant& value, PropertyType type)
{
    switch (type) {
    case T::YesNo: return value.vt == VT_BOOL;
    case T::Integer: return value.vt == VT_I2;
    case T::Long:
    case T::Colour: return value.vt == VT_I4;
    case T::Single: return value.vt == VT_R4;
    // Both kinds of text are VT_BSTR in a variant, so this says nothing about the 255-character
    // limit of a Text field.
    case T::Text:
    case T::Memo: return value.vt == VT_BSTR;
    case T::Date: return value.vt == VT_DATE;
    }
    return false;
}

// Gives a variant that HasType accepts for the same type when the type is YesNo, Integer, Long,
// Colour or Single. The value is never refused: what does not fit is cut or rounded, so a caller
// that cares about the range must check it first.
COleVariant CPropertyCatalogue::ToStored(long value, PropertyType type)
{
    switch (type) {
    // Any nonzero value counts as True: 2 and -1 both become 1.
    case T::YesNo: return COleVariant(static_cast<short>(value != 0 ? 1 : 0), VT_BOOL);
    // The mask keeps the low 16 bits and the cast reads them as signed: 70000 becomes 4464, 40000
    // becomes -25536, and -1 stays -1.
    case T::Integer: return COleVariant(static_cast<short>(static_cast<unsigned long>(value) & 0xFFFF), VT_I2);
    // A float holds every whole number exactly only up to 16777216; 16777217 is stored as
    // 16777216.
    case T::Single: return COleVariant(static_cast<float>(value));
    // Long and Colour pass through unchanged. Text, Memo and Date have no conversion from a number
    // and also come out as VT_I4.
    default: return COleVariant(value, VT_I4);
    }
}
