#pragma once
// The source text a verse reference belongs to. The numbers are stored in
// projects (settings, form references, passage lists) and never change.
enum SourceTextType : int {
    HebrewOldTestament = 0,
    GreekNewTestament = 1,
    GreekGrammarIntroduction = 2,
    MissionsDocuments = 3,
    EnglishBible = 4,
    VideoSubtitles = 5,
    GrammarIntroduction = 6,
    CommunityDevelopmentTexts = 7,
};
