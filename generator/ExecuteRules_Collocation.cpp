// Collocation correction: a concept's rule lines choose the target entry of
// its occurrences by the words around them (the verb of the clause, the role
// of the phrase, the heads of the verb's arguments, the noun an adjective or
// adverb goes with). The lines are stored in the concept's mapping row, one
// line per CR LF, fields separated by "|", the target entry last.
#include "generator/ExecuteRules.h"

#include "shared/TextParts.h"

namespace {

// Fields of a line per category 1-5, the target included.
constexpr int CollocationFieldCounts[6] = {0, 3, 12, 7, 5, 4};

// The letter at offset `offset` after the first "-" of a label; 0 when the
// label has no "-" or is too short.
TCHAR CollocationLabelLetter(const CString& label, int offset)
{
    const int dash = label.Find(u'-');
    if (dash < 0 || dash + offset >= label.GetLength())
        return 0;
    return label[dash + offset];
}

// The role letter of a noun role name; 0 for any other text.
TCHAR RoleLetterOfName(const CString& name)
{
    static const struct {
        const char16_t* Name;
        TCHAR Letter;
    } roles[] = {{u"Agent", u'A'},       {u"Patient", u'P'},    {u"State", u'S'},
                 {u"Source", u's'},      {u"Destination", u'd'}, {u"Instrument", u'I'},
                 {u"Addressee", u'D'},   {u"Beneficiary", u'B'}, {u"Oblique", u'N'}};
    for (const auto& role : roles)
        if (name == role.Name)
            return role.Letter;
    return 0;
}

// The fields of a line: each condition field is the text before the next
// "|"; once no "|" is left the remaining fields are empty and the whole rest
// is the target (the last field).
std::vector<CString> SplitCollocationLine(CString line, int fieldCount)
{
    std::vector<CString> fields(fieldCount);
    for (int k = 0; k < fieldCount - 1; ++k) {
        const int bar = line.Find(u'|');
        if (bar < 0)
            break;
        fields[k] = line.Left(bar);
        line = line.Mid(bar + 1);
    }
    fields[fieldCount - 1] = line;
    return fields;
}

// The phrase and embedded-clause depths of a walk over a stretch, each
// token counted before it is tested.
struct CollocationDepths {
    int Phrases = 0;
    int Clauses = 0;
    void Step(const CString& token)
    {
        if (token == u"(")
            ++Phrases;
        else if (token == u")")
            --Phrases;
        else if (token == u"[")
            ++Clauses;
        else if (token == u"]")
            --Clauses;
    }
};

}  // namespace

CString CExecuteRules::ConceptReference(int position)
{
    if (position < 0 || position >= WordCount)
        return CString();
    const TCHAR sense = CollocationLabelLetter(Document->TranslationFeatures[position], 2);
    return Document->TranslationSourceWords[position] + u"-" + (sense ? CString(sense) : CString());
}

CString CExecuteRules::SourceFeatureValueName(int category, const CString& label, int feature)
{
    // Phrase and clause letters start right after the "-"; a word's after
    // its sense digit and letter, a noun's one letter later.
    const int offset = category > 100 ? feature : category == 1 ? 3 + feature : 2 + feature;
    const TCHAR letter = CollocationLabelLetter(label, offset);
    if (!letter)
        return CString();
    const CString name = Document->GetFeatureName(category, feature, FALSE, CString());
    if (name.IsEmpty())
        return CString();
    return Document->GetFeatureValueNameByName(category, name, letter, FALSE, CString());
}

CString CExecuteRules::FindRelatedConcept(int word, int kind)
{
    if (kind < 1 || kind > 12 || word < 0 || word >= WordCount)
        return CString();
    const CQM1Doc& doc = *Document;
    int start, end;
    if (kind <= 8) {
        start = FindPhraseOrClauseStart(word);
        end = FindPhraseOrClauseEnd(word, WordCount);
        // A word outside any clause has no clause to search.
        if (start < 0)
            return CString();
    } else if (kind == 9 || kind == 12) {
        start = FindEmbeddingStart(word);
        end = FindEmbeddingEnd(start, WordCount);
    } else {
        const int phrase = FindEmbeddingStart(word);
        start = phrase < 0 ? -1 : FindEmbeddingStart(phrase - 1);
        if (start < 0)
            return CString();
        end = FindEmbeddingEnd(start, WordCount);
    }
    if (end < 0)
        return CString();

    static const TCHAR roleLetters[] = {u'A', u'P', u'S', u's', u'd', u'I', u'B'};
    CollocationDepths depths;
    for (int i = start + 1; i < end; ++i) {
        const CString& token = doc.TranslationSourceWords[i];
        depths.Step(token);
        const CString& label = doc.TranslationFeatures[i];
        if (kind >= 10) {
            const int wanted = kind == 11 ? 3 : 1;
            if (depths.Phrases == 0 && depths.Clauses == 0 && GetLabelCategory(label) == wanted)
                return ConceptReference(i);
            continue;
        }
        if (token != u"(" || depths.Clauses != 0 || depths.Phrases != 1)
            continue;
        const int category = GetLabelCategory(label);
        bool qualifies;
        if (kind <= 7)
            qualifies = category == 101 && CollocationLabelLetter(label, 2) == roleLetters[kind - 1];
        else
            qualifies = category == (kind == 8 ? 102 : 101);
        if (qualifies) {
            const int head = FindPhraseHead(i);
            return head < 0 ? CString() : ConceptReference(head);
        }
    }
    return CString();
}

int CExecuteRules::MatchPropositionalArgument(int word, int kind, CString expected)
{
    if (kind < 1 || kind > 3 || word < 0 || word >= WordCount)
        return 0;
    const CQM1Doc& doc = *Document;
    int start, end;
    if (kind == 3) {
        start = FindEmbeddingStart(word);
        end = FindEmbeddingEnd(word, WordCount);
    } else {
        start = FindPhraseOrClauseStart(word);
        end = FindPhraseOrClauseEnd(word, WordCount);
    }
    if (start < 0 || end < 0)
        return 0;
    const TCHAR letter = kind == 1 ? u'A' : kind == 2 ? u'P' : u'p';
    CollocationDepths depths;
    for (int i = start + 1; i < end; ++i) {
        const CString& token = doc.TranslationSourceWords[i];
        depths.Step(token);
        if (token != u"[" || depths.Clauses != 1 || depths.Phrases != 0 ||
            CollocationLabelLetter(doc.TranslationFeatures[i], 1) != letter)
            continue;
        if (expected.Left(1) == u"[")
            expected = expected.Mid(1);
        if (expected.Right(1) == u"]")
            expected = expected.Left(expected.GetLength() - 1);
        if (expected == u"-")
            expected.Empty();
        if (expected.IsEmpty())
            return 1;
        return FindRelatedConcept(i + 1, 8) == expected ? 1 : 0;
    }
    return 0;
}

BOOL CExecuteRules::CollocationLineHolds(int category, int word, CString line, CString& target)
{
    target.Empty();
    if (category < 1 || category > 5 || word < 0 || word >= WordCount)
        return FALSE;
    std::vector<CString> f = SplitCollocationLine(line, CollocationFieldCounts[category]);
    target = f.back();
    const CString& label = Document->TranslationFeatures[word];
    // An empty condition field holds; a named concept must be the related
    // one.
    auto related = [&](const CString& field, int kind) {
        return field.IsEmpty() || FindRelatedConcept(word, kind) == field;
    };
    auto ownValue = [&](const CString& field, int feature) {
        return field.IsEmpty() || SourceFeatureValueName(category, label, feature) == field;
    };
    auto argument = [&](const CString& field, int kind) {
        return field.IsEmpty() || MatchPropositionalArgument(word, kind, field) == 1;
    };

    switch (category) {
    case 1: {
        // The verb is compared even when the field is empty: such a line
        // wants a clause without a verb.
        if (FindRelatedConcept(word, 8) != f[0])
            return FALSE;
        const TCHAR role = RoleLetterOfName(f[1]);
        const int phrase = FindEmbeddingStart(word);
        // A noun outside any phrase has no role.
        if (!role || phrase < 0)
            return FALSE;
        return CollocationLabelLetter(Document->TranslationFeatures[phrase], 2) == role;
    }
    case 2: {
        // "Proposition" as the Agent means the agent is an embedded clause:
        // field 11 names its verb, or any verb when it is empty.
        if (f[2] == u"Proposition") {
            f[2].Empty();
            if (MatchPropositionalArgument(word, 1, f[10]) != 1)
                return FALSE;
            f[10].Empty();
        }
        if (!f[0].IsEmpty()) {
            const int clause = FindPhraseOrClauseStart(word);
            // Without its clause the verb has no clause value to compare.
            if (clause < 0 || SourceFeatureValueName(105, Document->TranslationFeatures[clause], 3) != f[0])
                return FALSE;
        }
        if (!ownValue(f[1], 5))
            return FALSE;
        for (int kind = 1; kind <= 7; ++kind)
            if (!related(f[1 + kind], kind))
                return FALSE;
        return argument(f[9], 2) && argument(f[10], 1);
    }
    case 3: {
        if (!ownValue(f[0], 1))
            return FALSE;
        if (f[1].Left(1) == u"[" && f[1].Right(1) == u"]") {
            if (MatchPropositionalArgument(word, 1, f[1]) != 1)
                return FALSE;
        } else if (!related(f[1], 1)) {
            return FALSE;
        }
        return related(f[2], 8) && related(f[3], 10) && related(f[4], 9) && argument(f[5], 3);
    }
    case 4:
        return ownValue(f[0], 1) && related(f[1], 8) && related(f[2], 10) && related(f[3], 11);
    case 5:
        return related(f[0], 8) && related(f[1], f[0].IsEmpty() ? 10 : 12) && related(f[2], 12);
    }
    return FALSE;
}

void CExecuteRules::ApplyCollocationCorrectionRules(int wordCount)
{
    CQM1Doc& doc = *Document;
    WordCount = std::min(wordCount, static_cast<int>(doc.TranslationSourceWords.GetSize()));
    for (int category = 1; category <= 5; ++category) {
        for (int w = 0; w < WordCount; ++w) {
            const CString& label = doc.TranslationFeatures[w];
            if (GetLabelCategory(label) != category)
                continue;
            const TCHAR sense = CollocationLabelLetter(label, 2);
            const int code = FindConceptCode(doc.TranslationSourceWords[w], sense ? CString(sense) : CString(),
                                             category);
            if (code < 0)
                continue;
            CString rule, comment, commentFonts;
            doc.GetCollocationCorrectionRule(category, doc.ToVisibleConceptIndex(category, code), rule, comment,
                                             commentFonts);
            if (rule.IsEmpty())
                continue;
            for (const CString& line : SplitAt(rule, kLineEnd)) {
                // An empty line (a rule text ending with CR LF) is no rule:
                // taken as one it would hold everywhere and blank the word.
                CString target;
                if (!line.IsEmpty() && CollocationLineHolds(category, w, line, target))
                    SetWordTargetEntry(category, FindTargetEntryByID(category, target), w);
            }
        }
    }
}
