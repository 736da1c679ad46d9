// Finding one's way through the bracketed tokens of a verse: the opener or
// closer of the clause or phrase that holds a token, a phrase's head word, the
// number of a main clause, the category and feature letters of a label, and
// the depths of an element in the rule's input structure. Everything here only
// reads, except ClearFoundConstituents.
#include "generator/ExecuteRules.h"

#include <algorithm>
#include <iterator>

int CExecuteRules::FindPhraseOrClauseStart(int index)
{
    const CStringArray& words = Document->TranslationSourceWords;
    if (index >= words.GetSize())
        index = words.GetSize() - 1;
    int depth = 0;
    for (int i = index; i >= 0; --i) {
        const char16_t t = BracketOf(words[i]);
        if (t == u']')
            ++depth;
        else if (t == u'[')
            --depth;
        if (t == u'{')
            return i;
        if (t == u'[' && depth == -1)
            return i;
        if (t == u'}')
            return -1;
    }
    return -1;
}

int CExecuteRules::FindPhraseOrClauseEnd(int index, int count)
{
    const CStringArray& words = Document->TranslationSourceWords;
    if (count > words.GetSize())
        count = words.GetSize();
    int depth = 0;
    for (int i = index + 1 < 0 ? 0 : index + 1; i < count; ++i) {
        const char16_t t = BracketOf(words[i]);
        if (t == u'[')
            ++depth;
        else if (t == u']')
            --depth;
        if (t == u'}')
            return i;
        if (t == u']' && depth == -1 && !IgnoreClausalEmbedding)
            return i;
    }
    return -1;
}

int CExecuteRules::FindPhraseHead(int index)
{
    const CQM1Doc& doc = *Document;
    if (index < 0 || index >= WordCount || index >= doc.TranslationFeatures.GetSize())
        return -1;
    const int target = GetLabelCategory(doc.TranslationFeatures[index]) - 100;
    const int count = WordCount < doc.TranslationSourceWords.GetSize() ? WordCount : doc.TranslationSourceWords.GetSize();
    int phrases = 0, clauses = 0;
    for (int i = index + 1; i < count && phrases >= 0 && clauses >= 0; ++i) {
        if (phrases == 0 && clauses == 0 && GetLabelCategory(doc.TranslationFeatures[i]) == target)
            return i;
        const CString& t = doc.TranslationSourceWords[i];
        if (t == u"(")
            ++phrases;
        else if (t == u")")
            --phrases;
        else if (t == u"[")
            ++clauses;
        else if (t == u"]")
            --clauses;
        else if (t == u"}")
            return -1;
    }
    return -1;
}

int CExecuteRules::FindEmbeddingStart(int index)
{
    const CStringArray& words = Document->TranslationSourceWords;
    if (index >= words.GetSize())
        index = words.GetSize() - 1;
    int clauses = 0, phrases = 0;
    for (int i = index; i >= 0; --i) {
        const char16_t t = BracketOf(words[i]);
        if (t == u']' || t == u'}')
            ++clauses;
        else if (t == u'[' || t == u'{')
            --clauses;
        else if (t == u')')
            ++phrases;
        else if (t == u'(') {
            if (clauses == 0 && phrases == 0)
                return i;
            --phrases;
        }
    }
    return -1;
}

int CExecuteRules::FindEmbeddingEnd(int index, int count)
{
    if (index == -1)
        return -1;
    const CStringArray& words = Document->TranslationSourceWords;
    if (count > words.GetSize())
        count = words.GetSize();
    int depth = 0;
    for (int i = index + 1 < 0 ? 0 : index + 1; i < count; ++i) {
        const char16_t t = BracketOf(words[i]);
        if (t == u'(')
            ++depth;
        else if (t == u')') {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return -1;
}

int CExecuteRules::GetClauseNumber(int index)
{
    const CStringArray& words = Document->TranslationSourceWords;
    int s = FindPhraseOrClauseStart(index);
    // Out of each enclosing embedded clause; every step goes at least one
    // token back, so the climb ends.
    while (s >= 0 && words[s] == u"[")
        s = FindPhraseOrClauseStart(s - 1);
    if (s < 0 || words[s] != u"{")
        return 0;
    int number = 0;
    for (int i = 0; i <= s; ++i)
        if (words[i] == u"{")
            ++number;
    return number;
}

int CExecuteRules::CategoryFromFeaturePrefix(const CString& text)
{
    // The rule side's fixed two-letter prefixes, the same as the document's.
    return CQM1Doc::GetFeatureLabelCategory(text);
}

int CExecuteRules::GetLabelCategory(const CString& label)
{
    return LabelCategory(label);
}

int CExecuteRules::LookUpLabelCategory(const CString& label)
{
    // Nearly every label has a one-letter prefix: its "-" is seen at once.
    const std::u16string_view text = label.view();
    // A label without "-" (a bracket, a word without features, the period's
    // "period") names no category, even where the project has an empty
    // abbreviation; it is passed at every rule, so it is told here, before
    // anything is asked.
    std::size_t dash = 1;
    if (text.size() < 2 || text[1] != u'-' || text[0] == u'-') {
        dash = text.find(u'-');
        if (dash == 0 || dash == std::u16string_view::npos)
            return 0;
    }
    return AskLabelCategory(label, static_cast<int>(dash));
}

[[gnu::noinline]] int CExecuteRules::AskLabelCategory(const CString& label, int dash)
{
    const std::u16string_view text = label.view();
    if (LabelCategoriesDocument != Document) {
        LabelCategories.clear();
        std::fill(std::begin(OneLetterCategories), std::end(OneLetterCategories), 0);
        TwoLetterCategoryCount = 0;
        LabelCategoriesDocument = Document;
    }
    const char16_t letter = label.view()[0];
    const bool oneLetter = dash == 1 && letter < 128;
    if (oneLetter && OneLetterCategories[letter] > 0)
        return OneLetterCategories[letter] - 1;
    const std::u16string_view prefix = label.view().substr(0, dash);
    for (const LabelCategoryMemo& memo : LabelCategories)
        if (memo.Prefix.view() == prefix)
            return memo.Category;
    const CString abbreviation = label.Left(dash);
    int category = Document->GetCategoryCode(abbreviation);
    // Words that rules add are labelled with the long prefixes ("Adj-",
    // "Phr-") whatever the project's abbreviations: a prefix the project does
    // not have is read as one of them, as the document reads labels.
    if (category == 0)
        category = Document->GetLabelCategory(label);
    if (oneLetter && category >= 0)
        OneLetterCategories[letter] = category + 1;
    if (dash == 2 && TwoLetterCategoryCount < static_cast<int>(std::size(TwoLetterCategories)))
        TwoLetterCategories[TwoLetterCategoryCount++] = {
            static_cast<std::uint32_t>(text[0]) << 16 | text[1], category};
    // A verse holds a handful of prefixes; odd labels are not kept.
    if (LabelCategories.size() < 32)
        LabelCategories.push_back({abbreviation, category});
    return category;
}

CString CExecuteRules::GetWordFeatures(int index)
{
    const CStringArray& labels = Document->TranslationFeatures;
    if (index < 0 || index >= labels.GetSize())
        return CString();
    const CString& label = labels[index];
    const int c = GetLabelCategory(label);
    if (c < 1 || c > 8)
        return CString();
    const int p = label.Find(u'-');
    return label.Mid(p + (c == 1 || c == 7 ? 4 : 3));
}

void CExecuteRules::ClearFoundConstituents()
{
    std::fill(WorkInts + 250, WorkInts + 250 + std::min(NominalDigitsInUse, static_cast<int>(StructureCapacity)), 0);
    NominalDigitsInUse = 0;
    for (CString& pointer : NominalIndexPointers)
        if (!pointer.IsEmpty())
            pointer.Empty();
}

CString CExecuteRules::StripMorphemeMarks(CString form)
{
    CString result;
    const int n = form.GetLength();
    for (int i = 0; i < n; ++i) {
        const TCHAR c = form[i];
        if (c == u'[') {
            const int close = form.Find(u']', i + 1);
            // An unclosed "[" drops the rest of the form.
            if (close < 0)
                break;
            i = close;
            continue;
        }
        if (c == u'+' || c == u']')
            continue;
        result += c;
    }
    return result;
}

// Both read the loaded structure's elements through const access: they are
// asked at every match that finds its trigger, and a read must not count as
// a change of the elements.
int CExecuteRules::GetInputBracketDepth(int n) const
{
    if (n < 1)
        return 0;
    n = std::min(n, static_cast<int>(InputSourceWords.GetSize()));
    const CString* const words = InputSourceWords.GetData();
    int depth = 0;
    for (int i = 1; i < n; ++i) {
        const std::u16string_view text = words[i].view();
        if (text.size() != 1)
            continue;
        if (text[0] == u'[')
            ++depth;
        else if (text[0] == u']')
            --depth;
    }
    return depth;
}

int CExecuteRules::GetEmbeddingDepthBefore(int n) const
{
    if (n < 1)
        return 0;
    n = std::min(n, static_cast<int>(InputSourceWords.GetSize()));
    const CString* const words = InputSourceWords.GetData();
    int phrases = 0, clauses = 0;
    for (int i = n - 1; i >= 1; --i) {
        const std::u16string_view text = words[i].view();
        const char16_t letter = text.size() == 1 ? text[0] : u'\0';
        if (letter == u'(')
            ++phrases;
        else if (letter == u')')
            --phrases;
        else if (letter == u'[')
            ++clauses;
        else if (letter == u']')
            --clauses;
        if (clauses == 1)
            return phrases;
    }
    return phrases;
}
