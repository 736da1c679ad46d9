// Noun-noun relationships: a source analysis marks the relationship of two
// nouns only by an adposition, the generic genitive or one of its own. Here
// that marker becomes the relationship letter (offset 4 after the "-") of the
// label of the noun phrase holding it, and then the grammar's "Generic"
// noun-noun restructuring rule runs over the verse.
#include "generator/ExecuteRules.h"

namespace {

// The specific relationships come from the first rows of the table; the
// lists have room for more.
constexpr int SpecificRelationshipRows = 12;
constexpr int RelationshipListSize = 20;
constexpr int RelationshipLetterOffset = 4;

// The label with the letter at `offset` after its "-" replaced ("." fills a
// label too short to hold it); the label itself when it has no "-".
CString WithLabelLetter(const CString& label, int offset, TCHAR letter)
{
    const int dash = label.Find(u'-');
    if (dash < 0)
        return label;
    CString result = label;
    while (result.GetLength() <= dash + offset)
        result += u".";
    result.SetAt(dash + offset, letter);
    return result;
}

}  // namespace

int CExecuteRules::FindConceptCode(CString conceptName, CString sense, int category)
{
    if (category < 1 || category > CQM1Doc::SourceCategoryCount || !Document)
        return -1;
    // Only a sense letter names a sense entry; anything else names none.
    if (sense.IsEmpty() || sense[0] < u'A' || sense[0] > u'Z')
        return -1;
    const CStringArray& names = Document->SourceConceptNames[category];
    const int count = std::min(Document->GetSourceConceptCount(category), static_cast<int>(names.GetSize()));
    for (int i = 0; i < count; ++i)
        if (names[i] == conceptName)
            return i + (sense[0] - u'A');
    return -1;
}

int CExecuteRules::FindPhraseLevelNoun(int open, int close)
{
    const CQM1Doc& doc = *Document;
    const int end = std::min(close, WordCount);
    int phrases = 0, clauses = 0;
    for (int i = open + 1; i < end; ++i) {
        const CString& token = doc.TranslationSourceWords[i];
        if (token == u"(")
            ++phrases;
        else if (token == u")")
            --phrases;
        else if (token == u"[")
            ++clauses;
        else if (token == u"]")
            --clauses;
        else if (phrases == 0 && clauses == 0 && GetLabelCategory(doc.TranslationFeatures[i]) == 1)
            return i;
    }
    return -1;
}

void CExecuteRules::ApplyNounNounRelationships(int wordCount)
{
    CQM1Doc& doc = *Document;
    CStringArray concepts, relationships;
    CQM1Doc::SizeWorkArray(concepts, RelationshipListSize, u"Memory exception for Thing-Thing Concepts array.");
    CQM1Doc::SizeWorkArray(relationships, RelationshipListSize,
                           u"Memory exception for Thing-Thing Relationships array.");
    const int rows = std::min<int>({SpecificRelationshipRows, static_cast<int>(concepts.GetSize()),
                                    static_cast<int>(relationships.GetSize())});
    for (int r = 0; r < rows; ++r) {
        CString example, comment, commentFonts;
        doc.LoadNounNounRelationshipRule(r, concepts[r], relationships[r], example, comment, commentFonts,
                                         CString());
    }

    WordCount = std::min(wordCount, static_cast<int>(doc.TranslationSourceWords.GetSize()));

    auto setRelationship = [&](int phrase, TCHAR letter, const char16_t* kind) {
        CString& label = doc.TranslationFeatures[phrase];
        const CString old = label;
        label = WithLabelLetter(old, RelationshipLetterOffset, letter);
        doc.TranslationHistory[phrase] += u"features changed from@" + old + u" to " + label +
            u" by @3@1@Noun-Noun Relationships, " + kind + u" Noun-Noun Relationships@-11\r\n";
    };

    for (int i = 0; i < WordCount; ++i) {
        if (GetLabelCategory(doc.TranslationFeatures[i]) != 5)
            continue;
        const CString& adposition = doc.TranslationSourceWords[i];
        const int phrase = FindEmbeddingStart(i);
        if (phrase < 0)
            continue;
        if (adposition != u"-Generic Genitive") {
            for (int r = 0; r < rows; ++r)
                if (adposition == concepts[r] && !relationships[r].IsEmpty())
                    setRelationship(phrase, relationships[r][0], u"Specific");
            continue;
        }
        // The possessor stands in the genitive phrase, the possessed noun in
        // the phrase around it.
        const int possessor = FindPhraseLevelNoun(phrase, FindEmbeddingEnd(i, WordCount));
        if (possessor < 0)
            continue;
        const int outer = FindEmbeddingStart(phrase - 1);
        if (outer < 0)
            continue;
        const int possessed = FindPhraseLevelNoun(outer, FindEmbeddingEnd(outer, WordCount));
        if (possessed < 0)
            continue;
        const int code = FindConceptCode(doc.TranslationSourceWords[possessor], GetWordFeatureLetter(possessor), 1);
        if (code < 0)
            continue;
        const CString list = u"|" + doc.GetThingThingRelationships(code);
        const CString entry = u"|" + GetWordFeatureLetter(possessed) + doc.TranslationSourceWords[possessed] + u"^";
        const int at = list.Find(entry);
        if (at < 0)
            continue;
        const int letterAt = at + entry.GetLength();
        if (letterAt >= list.GetLength() || list[letterAt] == u'|')
            continue;
        setRelationship(phrase, list[letterAt], u"Generic Genitival");
    }

    // The grammar's generic restructuring rule, tried at every position.
    int category = 0, sourceLanguage = 0, status = 0, includePreviousVerse = 0;
    CString rulesName, triggerWord, inputStructures, outputStructures, ssds, comment, commentFonts, nameFonts,
        insertions, ignorePhrasal, ignoreClausal, continueExecution, executePSRs, grammarTopics;
    if (doc.LoadStructureRule(u"Generic", 1, &category, &rulesName, &triggerWord, &inputStructures,
                              &outputStructures, &sourceLanguage, &ssds, &comment, &commentFonts, &status,
                              &nameFonts, &insertions, &ignorePhrasal, &ignoreClausal, &includePreviousVerse,
                              &continueExecution, &executePSRs, &grammarTopics, 10, CString()) < 0)
        return;
    const CString ruleText = CString(status != 0 ? u"1" : u"0") + u"\r\n" + triggerWord + u"\r\n" + ssds + u"\r\n" +
        continueExecution + u"\r\n" + ignorePhrasal + u"\r\n" + ignoreClausal + u"\r\n" + inputStructures + u"~~~" +
        outputStructures + u"~~~";
    CurrentRuleType = 16;
    CurrentCategory = category;
    CurrentGroup = 1;
    CurrentGroupName = u"Generic";
    CurrentRule = 1;
    ReferencesRecorded = FALSE;
    for (CurrentPosition = 0; CurrentPosition < WordCount && !VerseOverflow; ++CurrentPosition)
        ApplyRuleAtPosition(ruleText);
}
