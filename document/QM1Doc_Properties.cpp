// The project settings table: the keyed families of settings and the flag
// copies of the document.
#include "document/QM1Doc.h"

#include <iterator>

#include "document/SettingsRow.h"

namespace {

// Text keys 0-26.
const char16_t* const kTextKeys[] = {
    u"AlternateTargetGrammar", u"PROCharacter", u"GrammarIntroductionWordDocument", u"VerbFormGeneration",
    u"InfectedEyeWordDocument", u"OmbrisStoryWordDocument", u"AvianInfluenzaWordDocument",
    u"BibleBookWordDocuments", u"LexicalNounForms", u"LexicalVerbForms", u"LukeWordDocument",
    u"GenesisWordDocument", u"DanielWordDocument", u"EstherWordDocument", u"TargetWordForChapter",
    u"RelatedLanguageStems", u"Audiences", u"HelpVideos", u"ComplexConceptActivationComments",
    u"LanguageAdaptationStatus", u"Footnote", u"ShowCitationForms", u"CharactersForMarkingImplicitInfo",
    u"BibleBookIntroductionWordDocuments", u"GrammarIssues", u"CurrentGrammarIssue", u"BreakpointDialogLocation",
};

// The long texts are stored whole; every other text key keeps its first 250.
bool IsCutTextKey(int key) { return key != 3 && key != 7 && key != 8 && key != 16 && key != 18 && key != 24; }

// Keys 1-11 of the single-flag getter.
const char16_t* const kFlagGetterKeys[] = {
    nullptr, u"DisplayHelpNotesInGrammarIntroduction", u"IncludeAllAlternativeAnalyses", u"ArchivedSourceDBs",
    u"DisplayAnnotatedText", u"CompareWithWordDoc", u"HasAlphabet", u"HideFeatureCopyingRules",
    u"HideCliticRules", u"HideMovementRules", u"HideMorphophonemicRules", u"RightToLeft",
};

// One entry of the flag setter's table, whose index is the key. It ties a settings field to the
// document member mirroring it, so that setting and loading need no case for each flag.
struct FlagSetterKey {
    const char16_t* field;
    // A pointer to member, applied to a document with ->*. LoadFlagProperties follows it without a
    // null check, so each key listed in kLoadOrder needs a copy here.
    int CQM1Doc::*copy;  // nullptr: no document copy
    int before;          // the copy's value before the loader reads (loaded keys only)
    bool loaded;         // read by LoadFlagProperties
};

// Keys 1-25 of the flag setter.
const FlagSetterKey kFlagSetterKeys[] = {
    {nullptr, nullptr, 0, false},
    {u"ShowColumnForAudioFiles", &CQM1Doc::ShowColumnForAudioFiles, 0, true},
    {u"ShowColumnForVocabQuizDifficultyDegree", &CQM1Doc::ShowColumnForVocabQuizDifficultyDegree, 0, true},
    {u"PromptForGrammarRulesTopics", &CQM1Doc::PromptForGrammarRulesTopics, 1, true},
    {u"MainImageFillsFrame", &CQM1Doc::MainImageFillsFrame, 0, true},
    {u"SaveAnnotatedTargetText", &CQM1Doc::SaveAnnotatedTargetText, 0, true},
    {u"AutoPromptForConceptsAndRules", &CQM1Doc::AutoPromptForConceptsAndRules, 0, true},
    {u"DisplayGlossesInGeneratedText", &CQM1Doc::DisplayGlossesInGeneratedText, 0, true},
    {u"SingleSentenceMode", &CQM1Doc::SingleSentenceMode, 0, true},
    {u"DeletePROModifiers", &CQM1Doc::DeletePROModifiers, 0, true},
    {u"ThetaGridAdpositionInsertionIntoNPRel", &CQM1Doc::ThetaGridAdpositionInsertionIntoNPRel, 1, true},
    {u"DeleteClosingQuotationFrames", &CQM1Doc::DeleteClosingQuotationFrames, 0, true},
    {u"PromptForNewSpeechSituations", &CQM1Doc::PromptForNewSpeechSituations, 1, true},
    {u"SpeechStyleRulesIncludeSourceText", &CQM1Doc::SpeechStyleRulesIncludeSourceText, 0, true},
    {u"ThetaGridAdpositionInsertionIntoArguments", &CQM1Doc::ThetaGridAdpositionInsertionIntoArguments, 0, true},
    {u"ShowThetaGridAdjustmentRule", &CQM1Doc::ShowThetaGridAdjustmentRule, 0, true},
    {u"ArchivedSourceDBs", nullptr, 0, false},
    {u"DisplayAnnotatedText", nullptr, 0, false},
    {u"CompareWithWordDoc", nullptr, 0, false},
    {u"HasAlphabet", &CQM1Doc::HasAlphabet, 0, true},
    {u"UsesArabicNumerals", &CQM1Doc::UsesArabicNumerals, 0, true},
    {u"HideFeatureCopyingRules", nullptr, 0, false},
    {u"HideCliticRules", nullptr, 0, false},
    {u"HideMovementRules", nullptr, 0, false},
    {u"HideMorphophonemicRules", nullptr, 0, false},
    {u"RightToLeft", &CQM1Doc::RightToLeft, 0, false},
};

// The order in which the loader reads its keys.
const int kLoadOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 11, 12, 13, 15, 19, 20};

// Number keys 1-6.
const char16_t* const kNumberKeys[] = {
    nullptr, u"EmbeddedGlossFontSize", u"ThetaGridAdpositionInsertion", u"DevelopmentTargetTextWindowHeight",
    u"DevelopmentTargetTextWindowHeightEntireVerse", u"CurrentAudience",
    u"EnglishAudienceDisplayedInSystemDevelopment",
};

// Colour keys 0-7.
const char16_t* const kColourKeys[] = {
    u"SemanticPrimitivesBackgroundColor", u"SourceTableBackgroundColor", u"SemanticComplexWithRulesColor",
    u"SemanticComplexBackgroundColor", u"SemanticInexplicableBackgroundColor", u"MySourceWordsColor",
    u"ColorOfEventsAndAttributesWithInactiveRules", u"ColorOfUnmappedWords",
};

// Taking the array by reference keeps its length, which a plain pointer would lose. Tables whose
// slot 0 is nullptr pass 1 as first: kNumberKeys has 7 slots, so keys 1 to 6 are accepted and 0 is
// refused.
template <typename A>
bool InRange(const A& array, int key, int first)
{
    return key >= first && key < static_cast<int>(std::size(array));
}

// The flag of the open row: 1 for True, 0 for False, `missing` otherwise.
int FlagValue(CQM1Doc& doc, LPCTSTR field, int missing)
{
    COleVariant value = CSettingsRow::Value(doc, field);
    // Only a Boolean variant counts as a stored flag; Null or any other type gives the missing
    // value. Automation's True is -1, so it is turned into 1 here.
    return value.vt == VT_BOOL ? (value.boolVal ? 1 : 0) : missing;
}

}  // namespace

CString CQM1Doc::GetCurrentLanguage() { return CurrentLanguage; }

// Text keys start at 0, unlike the flag and number keys. An unknown key gives an empty string, the
// same as the fallback passed for the read.
CString CQM1Doc::GetStringProperty(int key)
{
    if (!InRange(kTextKeys, key, 0))
        return CString();
    return CSettingsRow::ReadText(*this, kTextKeys[key], CString());
}

BOOL CQM1Doc::SetStringProperty(int key, CString value)
{
    if (!InRange(kTextKeys, key, 0))
        return FALSE;
    // The cut is silent: 300 characters under key 1 are stored as the first 250 and the result
    // does not tell, whereas key 3 is passed on whole.
    if (IsCutTextKey(key))
        value = value.Left(250);
    return CSettingsRow::WriteText(*this, kTextKeys[key], value);
}

// These keys are numbered apart from those of SetFlagProperty: HasAlphabet is 6 here but 19 there,
// and RightToLeft is 11 here but 25 there. Never pass a key from one to the other.
int CQM1Doc::GetFlagProperty(int key)
{
    // The database is opened before the kept value is looked up, so a project that cannot be
    // opened reads 0 even if the flag was read earlier.
    if (!InRange(kFlagGetterKeys, key, 1) || !OpenDatabase(CurrentLanguage))
        return 0;
    // A run reads one of these for every verse: the flag as read is kept with
    // the settings read, until anything is written. Kept apart from the
    // field's typed value, which gives the field's default where this reads 0.
    const std::u16string kept = std::u16string(u"\x1F") + kFlagGetterKeys[key];
    COleVariant value;
    if (CachedSetting(kept.c_str(), value))
        return value.lVal;
    if (!CSettingsRow::Open(*this, CString(), false))
        return 0;
    // every flag of this numbering reads 0 when missing, HasAlphabet too
    const int flag = FlagValue(*this, kFlagGetterKeys[key], 0);
    // A missing flag is kept as 0 too. When the settings could not be opened the method has
    // already returned, so that 0 is not kept and the next call tries again.
    KeepSetting(kept.c_str(), COleVariant(static_cast<long>(flag)));
    return flag;
}

BOOL CQM1Doc::SetFlagProperty(int key, int value)
{
    if (!InRange(kFlagSetterKeys, key, 1))
        return FALSE;
    const FlagSetterKey& k = kFlagSetterKeys[key];
    // The table is written first and the document's copy follows only on success, so a failed
    // write leaves the two in agreement.
    if (!CSettingsRow::WriteInt(*this, k.field, value))
        return FALSE;
    // the copy holds what the table now holds, 1 or 0, like a loaded copy
    if (k.copy)
        this->*k.copy = value != 0 ? 1 : 0;
    return TRUE;
}

void CQM1Doc::LoadFlagProperties()
{
    // The copies get their starting values before anything is opened. If the settings cannot be
    // opened, the document then holds these and not the flags of a project loaded earlier.
    for (int key : kLoadOrder)
        this->*kFlagSetterKeys[key].copy = kFlagSetterKeys[key].before;
    if (!CSettingsRow::Open(*this, CString(), false))
        return;
    // One opening of the settings row serves all 17 flags. RightToLeft is not among them: its copy
    // changes through SetFlagProperty but not here.
    for (int key : kLoadOrder) {
        const FlagSetterKey& k = kFlagSetterKeys[key];
        // Once the row is open, a missing flag takes the settings' own default for that field, not
        // the starting value given in the first loop.
        this->*k.copy = FlagValue(*this, k.field, CSettingsRow::AsInt(CSettingsRow::Default(k.field)));
    }
}

// An unknown key and a setting that falls back both give 0, so the result alone does not show
// which happened.
int CQM1Doc::GetIntProperty(int key)
{
    if (!InRange(kNumberKeys, key, 1))
        return 0;
    return CSettingsRow::ReadInt(*this, kNumberKeys[key], 0);
}

BOOL CQM1Doc::SetIntProperty(int key, int value)
{
    if (!InRange(kNumberKeys, key, 1))
        return FALSE;
    // The value is passed on as given, with no range check, and no document member mirrors it.
    return CSettingsRow::WriteInt(*this, kNumberKeys[key], value);
}

COLORREF CQM1Doc::GetColorProperty(int key)
{
    if (!InRange(kColourKeys, key, 0))
        return RGB(252, 255, 225);
    return static_cast<COLORREF>(CSettingsRow::ReadIntDefault(*this, kColourKeys[key]));
}

// The colour comes first and the key second, the reverse of the other setters here. Both are
// integers, so swapped arguments would still compile.
BOOL CQM1Doc::SetColorProperty(COLORREF colour, int key)
{
    if (!InRange(kColourKeys, key, 0))
        return FALSE;
    // A colour is stored as one number, red in the lowest byte, then green, then blue: RGB(252,
    // 255, 225) is 252 + 255 * 256 + 225 * 65536 = 14811132. GetColorProperty casts it back.
    return CSettingsRow::WriteInt(*this, kColourKeys[key], static_cast<long>(colour));
}

int CQM1Doc::GetDisplayHelpNotesInGrammarIntroduction() { return GetFlagProperty(1); }

int CQM1Doc::GetIncludeAllAlternativeAnalyses() { return GetFlagProperty(2); }

// Written by field name because the setter's table has no entry for this flag; SetFlagProperty(1)
// would change ShowColumnForAudioFiles instead.
BOOL CQM1Doc::SetDisplayHelpNotesInGrammarIntroduction(int value)
{
    return CSettingsRow::WriteInt(*this, u"DisplayHelpNotesInGrammarIntroduction", value);
}

// The counterpart of getter key 2, again written by name: key 2 of SetFlagProperty is
// ShowColumnForVocabQuizDifficultyDegree.
BOOL CQM1Doc::SetIncludeAllAlternativeAnalyses(int value)
{
    return CSettingsRow::WriteInt(*this, u"IncludeAllAlternativeAnalyses", value);
}
