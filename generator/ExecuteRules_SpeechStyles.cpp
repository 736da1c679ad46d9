// Styles of Direct Speech and tense/aspect/mood rules: feature letters of
// clauses and verbs set from the speech situation of each verb.
#include "generator/ExecuteRules.h"

#include <vector>

namespace {

// One row of Rules_SpeechStyles or Rules_TenseAspectMood.
struct FeatureChangeRow {
    CString Input;
    CString Output;
    int Status = 0;
};

// The rows are read once per call, not once per clause or verb.
std::vector<FeatureChangeRow> ReadFeatureChangeRows(CQM1Doc& doc, int ruleType)
{
    std::vector<FeatureChangeRow> rows;
    const int count = doc.CountRulesInGroup(ruleType, 1, CString(), TRUE, CString());
    for (int r = 0; r < count; ++r) {
        FeatureChangeRow row;
        CString comment, commentFonts;
        if (ruleType == 16)
            doc.GetSpeechStyleRule(r, &row.Input, &row.Output, &comment, &commentFonts, &row.Status, CString());
        else
            doc.GetTenseAspectMoodRule(r, &row.Input, &row.Output, &comment, &commentFonts, &row.Status,
                                       CString());
        rows.push_back(row);
    }
    return rows;
}

// The label of a phrase or clause from its first feature on; empty for a
// missing token.
CString LettersAfterDash(const CQM1Doc& doc, int token)
{
    if (token < 0 || token >= doc.TranslationFeatures.GetSize())
        return CString();
    const CString& label = doc.TranslationFeatures[token];
    return label.Mid(label.Find(u'-') + 1);
}

// Puts item j of the ","-separated output features in place of the letter
// at d + 8 + j of the label (d its "-"); empty items leave their letter. A
// position past the label's end has no letter to replace.
CString ApplyOutputFeatures(const CString& label, const CString& outputFeatures)
{
    CString result = label;
    const int start = label.Find(u'-') + 8;
    int from = 0;
    for (int j = 1; from <= outputFeatures.GetLength(); ++j) {
        int comma = outputFeatures.Find(u',', from);
        if (comma < 0)
            comma = outputFeatures.GetLength();
        const CString item = outputFeatures.Mid(from, comma - from);
        from = comma + 1;
        // Earlier items may have been longer than one letter: the positions
        // count on the label as it stands now.
        const int position = start + j;
        if (item.IsEmpty() || position >= result.GetLength())
            continue;
        result = result.Left(position) + item + result.Mid(position + 1);
    }
    return result;
}

void LogFeatureChange(CQM1Doc& doc, int token, const CString& old, const char16_t* group, int rule)
{
    CString entry;
    entry.Format(u"features changed from@%s to %s by @3@2@%s@%i\r\n", static_cast<LPCTSTR>(old),
                 static_cast<LPCTSTR>(doc.TranslationFeatures[token]), group, rule);
    doc.TranslationHistory[token] += entry;
}

}  // namespace

CString CExecuteRules::BuildSituationText(int verb, int clause)
{
    const CQM1Doc& doc = *Document;
    const CString clausePart = LettersAfterDash(doc, clause);
    if (verb < 0 || verb >= doc.TranslationFeatures.GetSize())
        return u"^^" + clausePart;
    const CString& label = doc.TranslationFeatures[verb];
    return label.Mid(label.Find(u'-') + 3) + u"^" + LettersAfterDash(doc, FindEmbeddingStart(verb)) + u"^" +
           clausePart;
}

BOOL CExecuteRules::SpeechStyleRuleFits(CString& inputFeatures, int sourceTextType)
{
    // A final part of one or two characters names the one source text type
    // the rule is for; a negative number there means every type.
    const int caret = inputFeatures.ReverseFind(u'^');
    if (caret < 0)
        return TRUE;
    const CString type = inputFeatures.Mid(caret + 1);
    if (type.GetLength() != 1 && type.GetLength() != 2)
        return TRUE;
    inputFeatures = inputFeatures.Left(caret);
    const int number = _wtoi(type);
    return number < 0 || number == sourceTextType;
}

void CExecuteRules::ApplySpeechStyleRules(int wordCount, int sourceTextType)
{
    WordCount = wordCount;
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    const int words = std::min(wordCount, static_cast<int>(doc.TranslationFeatures.GetSize()));
    std::vector<FeatureChangeRow> rows;
    bool read = false;
    for (int i = 0; i < words; ++i) {
        if (GetLabelCategory(doc.TranslationFeatures[i]) != 105)
            continue;
        if (!read) {
            rows = ReadFeatureChangeRows(doc, 16);
            read = true;
        }
        // An unclosed clause runs to the end of the verse.
        int end = FindPhraseOrClauseEnd(i, words);
        if (end < 0)
            end = words;
        int verb = -1;
        for (int k = i + 1; k < end && verb < 0; ++k)
            if (GetLabelCategory(doc.TranslationFeatures[k]) == 2)
                verb = k;
        // Every rule is matched against the situation as it was before any
        // of them changed the clause.
        const CString situation = BuildSituationText(verb, i);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            if (!rows[r].Status)
                continue;
            CString input = rows[r].Input;
            if (!SpeechStyleRuleFits(input, sourceTextType) || FeaturesMatch(2, situation, input) != 1)
                continue;
            const CString old = doc.TranslationFeatures[i];
            doc.TranslationFeatures[i] = ApplyOutputFeatures(old, rows[r].Output);
            if (doc.TranslationFeatures[i] != old)
                LogFeatureChange(doc, i, old, u"Speech Style Rules", r + 1);
        }
    }
}

void CExecuteRules::ApplyTenseAspectMoodRules(int wordCount)
{
    WordCount = wordCount;
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    const int words = std::min(wordCount, static_cast<int>(doc.TranslationFeatures.GetSize()));
    std::vector<FeatureChangeRow> rows;
    bool read = false;
    for (int i = 0; i < words; ++i) {
        const CString& label = doc.TranslationFeatures[i];
        if (GetLabelCategory(label) != 2)
            continue;
        // Only a verb whose seventh feature is not set yet.
        const int seventh = label.Find(u'-') + 9;
        if (seventh >= label.GetLength() || label[seventh] != u'.')
            continue;
        if (!read) {
            rows = ReadFeatureChangeRows(doc, 21);
            read = true;
        }
        const CString situation = BuildSituationText(i, FindPhraseOrClauseStart(i));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            if (!rows[r].Status || FeaturesMatch(2, situation, rows[r].Input) != 1)
                continue;
            const CString old = doc.TranslationFeatures[i];
            doc.TranslationFeatures[i] = ApplyOutputFeatures(old, rows[r].Output);
            if (doc.TranslationFeatures[i] != old)
                LogFeatureChange(doc, i, old, u"Tense, Aspect, Mood Rules", r + 1);
        }
    }
}
