// Feature lookups of a verse token (its clause, its phrase, its sense
// letter), word conditions of constituents and the deleted-phrase test.
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"

#include <vector>

namespace {

// An inconsistency of the verse's bracket tokens. The box goes through the
// message sink, so a batch run collects it instead of stopping.
void ReportLookupProblem(LPCTSTR format, int position)
{
    CString text;
    text.Format(format, position);
    AfxMessageBox(text, MB_OK);
}

bool IsClauseBracket(const CString& t)
{
    return t == u"{" || t == u"}" || t == u"[" || t == u"]";
}

std::vector<CString> LookupItems(const CString& text)
{
    std::vector<CString> items;
    int start = 0;
    for (;;) {
        const int comma = text.Find(u',', start);
        if (comma < 0) {
            items.push_back(text.Mid(start));
            return items;
        }
        items.push_back(text.Mid(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

CString CExecuteRules::GetClauseFeatures(int position)
{
    if (position < 0 || position >= WordCount)
        return CString();
    const CStringArray& words = Document->TranslationSourceWords;
    const CStringArray& labels = Document->TranslationFeatures;
    if (IsClauseBracket(words[position]))
        return labels[position].Mid(2);
    int embedded = 0;
    for (int p = position - 1;; --p) {
        if (p < 0) {
            ReportLookupProblem(u"Something went wrong.  Looking for clause features for word %i and found the "
                                u"beginning of the verse.",
                                position);
            return CString();
        }
        const CString& t = words[p];
        if (t == u"[") {
            if (embedded > 0)
                --embedded;
            else
                return labels[p].Mid(2);
        } else if (t == u"{") {
            if (embedded == 0)
                return labels[p].Mid(2);
            ReportLookupProblem(u"Something went wrong.  Looking for clause features for word %i and found the "
                                u"beginning of a matrix clause but either the subordinate clause counter or the "
                                u"phrase counter was non-zero.",
                                position);
            return CString();
        } else if (t == u"}") {
            ReportLookupProblem(
                u"Something went wrong.  Looking for clause features for word %i and found the end of a matrix clause.",
                position);
            return CString();
        } else if (t == u"]") {
            ++embedded;
        }
    }
}

CString CExecuteRules::GetPhraseFeatures(int position)
{
    if (position < 0 || position >= WordCount)
        return CString();
    const CStringArray& words = Document->TranslationSourceWords;
    const CStringArray& labels = Document->TranslationFeatures;
    if (IsClauseBracket(words[position]))
        return CString();
    const int category = GetLabelCategory(labels[position]);
    const bool linker = category == 5 || category == 6;
    int phrases = 0;
    int clauses = 0;
    for (int p = position;; --p) {
        if (p < 0) {
            if (linker)
                return u"100";
            if (category != 8 && category != 0)
                ReportLookupProblem(u"Something went wrong.  Looking for phrase features for word %i and found the "
                                    u"beginning of the verse.",
                                    position);
            return CString();
        }
        const CString& t = words[p];
        if (t == u"(") {
            if (phrases != 0 || clauses != 0) {
                --phrases;
                continue;
            }
            const CString& label = labels[p];
            const int dash = label.Find(u'-');
            const CString letters = dash < 0 ? CString() : label.Mid(dash + 1);
            if (!linker)
                return letters;
            CString code;
            code.Format(u"%i", GetLabelCategory(label));
            return code + letters;
        }
        if (t == u"{")
            return linker ? CString(u"100") : CString();
        if (t == u"}") {
            ReportLookupProblem(u"Something went wrong.  Looking for phrase features for word %i and found the end "
                                u"of a matrix clause.",
                                position);
            return CString();
        }
        if (t == u"]") {
            ++clauses;
        } else if (t == u"[") {
            if (phrases == 0 && clauses == 0)
                return CString();
            --clauses;
        } else if (t == u")") {
            ++phrases;
        }
    }
}

CString CExecuteRules::GetWordFeatureLetter(int position)
{
    if (position < 0 || position >= WordCount)
        return CString();
    const CString& label = Document->TranslationFeatures[position];
    const int dash = label.Find(u'-');
    if (dash < 0 || dash + 2 >= label.GetLength())
        return CString();
    return CString(label[dash + 2]);
}

int CExecuteRules::MatchSpecifiedWords(int /*element*/, CString condition, int word)
{
    if (condition.IsEmpty() || condition == u".")
        return 1;
    if (word < 0 || word >= WordCount)
        return 0;
    const int comment = condition.Find(u" (");
    if (comment >= 0)
        condition = condition.Left(comment);
    const CString& label = Document->TranslationFeatures[word];
    const CString& target = Document->TranslationTargetWords[word];
    const int entryIndex = Document->TranslationEntryIndexes[word];

    CString targetList;
    if (condition.Left(5) == u"0----") {
        targetList = condition.Mid(5);
        if (targetList.IsEmpty())
            return 1;
        condition = u"0---";
        if (entryIndex == -4 || entryIndex == -1)
            return targetList == target ? 1 : 0;
    }
    for (const CString& item : LookupItems(condition)) {
        if (item == u"0---") {
            const int category = GetLabelCategory(label);
            for (const CString& wanted : LookupItems(targetList)) {
                if (wanted.IsEmpty())
                    continue;
                if (category != 0 ? FindTargetEntryByID(category, wanted) == entryIndex : wanted == target)
                    return 1;
            }
        } else if (CurrentRuleType == 7) {
            const CString id = GetTargetEntryIDByLabel(label, entryIndex);
            if (!id.IsEmpty() && !item.IsEmpty() && _ttoi(item) == _ttoi(id))
                return 1;
        } else if (!item.IsEmpty()) {
            if (Document->TranslationSourceWords[word] == item.Mid(1) && GetWordFeatureLetter(word) == item.Left(1))
                return 1;
        }
    }
    return 0;
}

int CExecuteRules::IsSpecificTargetWord(CString list, int word)
{
    if (word < 0 || word >= WordCount)
        return 0;
    const int category = GetLabelCategory(Document->TranslationFeatures[word]);
    const int entryIndex = Document->TranslationEntryIndexes[word];
    if (category == 0) {
        const CString& target = Document->TranslationTargetWords[word];
        CString text = target;
        const int bracket = text.Find(u'[');
        if (bracket >= 0) {
            text = text.Left(bracket);
            if (target.Right(1) == u"-")
                text += u"-";
        }
        for (CString item : LookupItems(list)) {
            const int comment = item.Find(u" (");
            if (comment >= 0)
                item = item.Left(comment);
            if (item == text)
                return 1;
        }
        return 0;
    }
    if (entryIndex < 0)
        return 0;
    const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(category);
    if (!lists || entryIndex >= lists->Count || entryIndex >= lists->EntryID.GetSize())
        return 0;
    const CString& id = lists->EntryID[entryIndex];
    if (id.IsEmpty())
        return 0;
    for (const CString& item : LookupItems(list))
        if (item == id)
            return 1;
    return 0;
}

int CExecuteRules::AreAllPhraseWordsDeleted(int phrase)
{
    const int end = FindEmbeddingEnd(phrase, WordCount);
    for (int p = phrase + 1; p < end; ++p)
        if (!Document->TranslationTargetWords[p].IsEmpty())
            return 0;
    return 1;
}
