// Styles of Direct Speech and tense/aspect/mood rules: feature letters of
// clauses and verbs set from the speech situation of each verb.
#include "generator/ExecuteRules.h"

void CExecuteRules::ApplySpeechStyleRules(int wordCount, int)
{
    WordCount = wordCount;
}

void CExecuteRules::ApplyTenseAspectMoodRules(int wordCount)
{
    WordCount = wordCount;
}

CString CExecuteRules::BuildSituationText(int, int)
{
    return CString();
}

BOOL CExecuteRules::SpeechStyleRuleFits(CString&, int)
{
    return FALSE;
}
