// Noun-noun relationships: a source analysis marks the relationship of two
// nouns only by an adposition, the generic genitive or one of its own. Here
// that marker becomes the relationship letter (offset 4 after the "-") of the
// label of the noun phrase holding it, and then the grammar's "Generic"
// noun-noun restructuring rule runs over the verse.
#include "generator/ExecuteRules.h"

#include "platform/afx/DecimalText.h"
#include "shared/ShownMessageCounter.h"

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

// The relationship concept and letter of the first rows, as the table gives
// them; every verse asks, so they are kept with the document's read caches
// (any write drops them).
void LoadRelationshipRows(CQM1Doc& doc, CStringArray& concepts, CStringArray& relationships, int rows)
{
    const CString key = u"Noun-noun relationship rows\x1E" + doc.CurrentLanguage;
    const CQM1Doc::CachedNameList* kept = doc.CachedNames(key);
    if (kept && kept->Names.size() == 2 * static_cast<size_t>(rows)) {
        for (int r = 0; r < rows; ++r) {
            concepts[r] = kept->Names[2 * r];
            relationships[r] = kept->Names[2 * r + 1];
        }
        return;
    }
    CQM1Doc::CachedNameList read;
    {
        CShownMessageCounter shown;
        for (int r = 0; r < rows; ++r) {
            CString example, comment, commentFonts;
            doc.LoadNounNounRelationshipRule(r, concepts[r], relationships[r], example, comment, commentFonts,
                                             CString());
            read.Names.push_back(concepts[r]);
            read.Names.push_back(relationships[r]);
        }
        // A read that reported a failure is not kept: the next verse reads
        // again and reports it again.
        if (shown.Shown)
            return;
    }
    doc.KeepNames(key, std::move(read));
}

}  // namespace

CExecuteRules::GenericRestructuringRule CExecuteRules::LoadGenericRestructuringRule(int kind)
{
    CQM1Doc& doc = *Document;
    CString key = u"Generic restructuring rule\x1E" + doc.CurrentLanguage + u"\x1E";
    key += static_cast<char16_t>(kind);
    GenericRestructuringRule rule;
    if (const CQM1Doc::CachedNameList* kept = doc.CachedNames(key); kept && kept->Names.size() == 10) {
        const std::vector<CString>& n = kept->Names;
        rule.Row = _ttoi(n[0]);
        rule.Category = _ttoi(n[1]);
        rule.Status = _ttoi(n[2]);
        rule.TriggerWord = n[3];
        rule.Ssds = n[4];
        rule.ContinueExecution = n[5];
        rule.IgnorePhrasal = n[6];
        rule.IgnoreClausal = n[7];
        rule.Input = n[8];
        rule.Output = n[9];
        return rule;
    }
    int sourceLanguage = 0, includePreviousVerse = 0;
    CString rulesName, comment, commentFonts, nameFonts, insertions, executePSRs, grammarTopics;
    {
        CShownMessageCounter shown;
        rule.Row = doc.LoadStructureRule(u"Generic", 1, &rule.Category, &rulesName, &rule.TriggerWord, &rule.Input,
                                         &rule.Output, &sourceLanguage, &rule.Ssds, &comment, &commentFonts,
                                         &rule.Status, &nameFonts, &insertions, &rule.IgnorePhrasal,
                                         &rule.IgnoreClausal, &includePreviousVerse, &rule.ContinueExecution,
                                         &executePSRs, &grammarTopics, kind, CString());
        if (shown.Shown)
            return rule;
    }
    auto number = [](int value) { return CString(DecimalText(value).view()); };
    doc.KeepNames(key, CQM1Doc::CachedNameList{{number(rule.Row), number(rule.Category), number(rule.Status),
                                                rule.TriggerWord, rule.Ssds, rule.ContinueExecution,
                                                rule.IgnorePhrasal, rule.IgnoreClausal, rule.Input, rule.Output}});
    return rule;
}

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
    LoadRelationshipRows(doc, concepts, relationships, rows);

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
    const GenericRestructuringRule rule = LoadGenericRestructuringRule(10);
    if (rule.Row < 0)
        return;
    const CString ruleText = CString(rule.Status != 0 ? u"1" : u"0") + u"\r\n" + rule.TriggerWord + u"\r\n" +
        rule.Ssds + u"\r\n" + rule.ContinueExecution + u"\r\n" + rule.IgnorePhrasal + u"\r\n" +
        rule.IgnoreClausal + u"\r\n" + rule.Input + u"~~~" + rule.Output + u"~~~";
    CurrentRuleType = 16;
    CurrentCategory = rule.Category;
    CurrentGroup = 1;
    CurrentGroupName = u"Generic";
    CurrentRule = 1;
    ReferencesRecorded = FALSE;
    for (CurrentPosition = 0; CurrentPosition < WordCount && !VerseOverflow; ++CurrentPosition)
        ApplyRuleAtPosition(ruleText);
}
