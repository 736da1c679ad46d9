#pragma once
// The audiences of a project as the `Audiences` setting stores them: five
// entries, each a run of option characters, "^", the audience's name and
// ";". The sheet, the target-text setup and the generator all read this one
// format, so its reading and writing live here once.
#include <array>

#include "platform/afx.h"

struct AudienceEntry {
    CString Name;
    // The nineteen options, position 1 first (index 0 is Active).
    std::array<int, 19> Values{};

    enum Position {
        Active = 1,
        ImplicitCulturalInformation,
        ImplicitSituationalInformation,
        ImplicitHistoricalInformation,
        ImplicitBackgroundInformation,
        ImplicitSubactions,
        ImplicitExplanationOfName,
        TypeOfNotes,
        TypeOfTranslation,
        Measurements,
        ShortSentences,
        ConvertRhetoricalQuestions,
        ImplicitWordsPhrasesArguments,
        MetonymyDynamicExpansion,
        MetonymyLiteralExpansion,
        Alternates,
        GeneralFootnotes,
        HebrewNameFootnotes,
        CrossReferenceFootnotes,
    };
    int& operator[](Position p) { return Values[p - 1]; }
    int operator[](Position p) const { return Values[p - 1]; }

    static constexpr int Count = 5;
    static constexpr int NameLimit = 100;

    // The five records of a setting text; an entry the text lacks reads as
    // its default ("1000000001001111111^" for audience 1, else
    // "0000000001001111111^").
    static std::array<AudienceEntry, Count> ParseAudiences(const CString& text);
    // One entry's option characters and name as stored.
    static AudienceEntry ParseEntry(const CString& entry);
    // One entry in the written form: nineteen option characters, "^", the
    // name, ";".
    static CString FormatAudienceEntry(const CString& name, const std::array<int, 19>& values);
    static CString FormatAudiences(const std::array<AudienceEntry, Count>& entries);
    // The message refusing a name typed for an audience, or empty when it
    // may be stored: ";" ends an entry, so a name holding it would shift the
    // audiences after it; nor may a name be longer than NameLimit or hold
    // text that is not valid Unicode.
    static CString NameProblem(const CString& name);
};
