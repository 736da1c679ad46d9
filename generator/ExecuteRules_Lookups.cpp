// Feature lookups of a verse token (its clause, its phrase, its sense
// letter), word conditions of constituents and the deleted-phrase test.
#include "generator/ExecuteRules.h"
#include "generator/ListItems.h"

#include "platform/ui/MessageBox.h"

#include "shared/TextParts.h"

namespace {

// An inconsistency of the verse's bracket tokens. The box goes through the
// message sink, so a batch run collects it instead of stopping. Counted, so
// that nothing is kept of a look-up that reported one.
void ReportLookupProblem(int& reported, LPCTSTR format, int position)
{
    ++reported;
    CString text;
    text.Format(format, position);
    AfxMessageBox(text, MB_OK);
}

// Braces and square brackets count, parentheses do not. The look-ups below rely on this: a clause
// bracket gives its own clause label and has no phrase features, while a "(" or ")" is walked from
// like a word.
bool IsClauseBracket(const CString& t)
{
    const char16_t c = BracketOf(t);
    return c == u'{' || c == u'}' || c == u'[' || c == u']';
}

}  // namespace

// Copies the view into a CString, so the caller's result does not hang on the storage behind the
// view.
CString CExecuteRules::GetClauseFeatures(int position) { return CString(ClauseFeaturesView(position)); }

// Walks left from the word to the nearest "[" or "{" that is still open there and returns the
// letters of that bracket's label. A clause bracket, closers included, answers from its own label
// at once. A position outside the verse gives an empty view without a report. The result is only a
// view: do not hold it across a change of the labels.
std::u16string_view CExecuteRules::ClauseFeaturesView(int position)
{
    if (position < 0 || position >= WordCount)
        return {};
    const CStringArray& words = VerseWords();
    const CStringArray& labels = VerseLabels();
    auto features = [](const CString& label) { return ClauseLabelLetters(label.view()); };
    if (IsClauseBracket(words[position]))
        return features(labels[position]);
    // Counts each "]" passed whose "[" is still to come. In "{ [ dog ] cat }" the walk from "cat"
    // (4) raises it to 1 at 3, lowers it to 0 at 1 and answers from the "{" at 0.
    int embedded = 0;
    for (int p = position - 1;; --p) {
        // Words longer than one character are no brackets.
        while (p >= 0 && words[p].GetLength() != 1)
            --p;
        // Has to come after the skip, which can itself run past the first word, and before
        // words[p] is read.
        if (p < 0) {
            ReportLookupProblem(LookupProblemsReported,
                                u"Something went wrong.  Looking for clause features for word %i and found the "
                                u"beginning of the verse.",
                                position);
            return {};
        }
        const char16_t t = words[p].view()[0];
        if (t == u'[') {
            if (embedded > 0)
                --embedded;
            else
                return features(labels[p]);
        } else if (t == u'{') {
            // A main clause can only be the answer when every "]" passed has met its "[";
            // otherwise the nesting is broken and the result is empty.
            if (embedded == 0)
                return features(labels[p]);
            ReportLookupProblem(LookupProblemsReported,
                                u"Something went wrong.  Looking for clause features for word %i and found the "
                                u"beginning of a matrix clause but either the subordinate clause counter or the "
                                u"phrase counter was non-zero.",
                                position);
            return {};
        } else if (t == u'}') {
            // Meeting a "}" on the way left means that the word stands after a closed main clause
            // and inside no other.
            ReportLookupProblem(LookupProblemsReported,
                                u"Something went wrong.  Looking for clause features for word %i and found the end "
                                u"of a matrix clause.",
                                position);
            return {};
        } else if (t == u']') {
            ++embedded;
        }
    }
}

CString CExecuteRules::GetPhraseFeatures(int position)
{
    CString text;
    AppendPhraseFeatures(position, text);
    return text;
}

// Appends to the text and leaves what it already holds, so a caller can build one string from
// several look-ups. Several ways out append nothing. The walk starts at the position itself, so a
// "(" answers from its own label.
void CExecuteRules::AppendPhraseFeatures(int position, CString& text)
{
    if (position < 0 || position >= WordCount)
        return;
    const CStringArray& words = VerseWords();
    const CStringArray& labels = VerseLabels();
    if (IsClauseBracket(words[position]))
        return;
    const int category = GetLabelCategory(labels[position]);
    // For these two categories the features are preceded by the category number of the enclosing
    // phrase. In a phrase of category 1 with the label letters "ab" the result is "1ab"; directly
    // in a main clause, or with no bracket before the word, it is "100".
    const bool linker = category == 5 || category == 6;
    int phrases = 0;
    int clauses = 0;
    for (int p = position;; --p) {
        if (p < 0) {
            if (linker) {
                text += u"100";
                return;
            }
            // Words of categories 8 and 0 may stand outside any bracket, so for them the start of
            // the verse is no reportable problem.
            if (category != 8 && category != 0)
                ReportLookupProblem(LookupProblemsReported,
                                    u"Something went wrong.  Looking for phrase features for word %i and found "
                                    u"the beginning of the verse.",
                                    position);
            return;
        }
        const char16_t t = BracketOf(words[p]);
        if (t == u'(') {
            // This "(" belongs to a phrase already passed, or lies inside an embedded clause being
            // passed. In "( big [ ( dog ) ] cat )" the walk from "cat" steps over the inner "("
            // and "[" and stops at the first "(".
            if (phrases != 0 || clauses != 0) {
                --phrases;
                continue;
            }
            const CString& label = labels[p];
            const int dash = label.Find(u'-');
            if (linker)
                text.AppendFormat(u"%i", GetLabelCategory(label));
            // Appends what follows the first dash. A label without a dash adds no letters, though
            // the category number above may already have been added.
            if (dash >= 0)
                text += label.view().substr(static_cast<std::size_t>(dash) + 1);
            return;
        }
        if (t == u'{') {
            if (linker)
                text += u"100";
            return;
        }
        if (t == u'}') {
            ReportLookupProblem(LookupProblemsReported,
                                u"Something went wrong.  Looking for phrase features for word %i and found the end "
                                u"of a matrix clause.",
                                position);
            return;
        }
        if (t == u']') {
            ++clauses;
        } else if (t == u'[') {
            // The clause that directly holds the word opens here, so no phrase lies between them.
            // Unlike at a "{", "100" is not appended, whatever the category.
            if (phrases == 0 && clauses == 0)
                return;
            --clauses;
        } else if (t == u')') {
            ++phrases;
        }
    }
}

// Does the walks of AppendPhraseFeatures and ClauseFeaturesView in one pass and gives bracket
// positions instead of text. PhraseEnd tells which kind of bracket ended the phrase's walk. Use
// the result only when this returns true: on false, Phrase may already have been written.
bool CExecuteRules::FindWordFeatureBrackets(int position, WordFeatureBrackets& found)
{
    if (position < 0 || position >= WordCount)
        return false;
    const CString* words = VerseWords().GetData();
    if (IsClauseBracket(words[position]))
        return false;
    // The phrase's walk starts at the word, the clause's one before it; each
    // stops where its look-up above would, and anything either would report
    // (or the start of the verse) leaves the answer to them.
    int phrases = 0;
    // The clause's walk has its own count, embedded, because the two walks stop under different
    // conditions.
    int clauses = 0;
    int embedded = 0;
    bool phraseOpen = true;
    bool clauseOpen = true;
    int p = position;
    for (; phraseOpen; --p) {
        // Most tokens are words longer than one character: passed over
        // without the tests below, which they would all fail.
        while (p >= 0 && words[p].GetLength() != 1)
            --p;
        if (p < 0)
            return false;
        const char16_t t = words[p].view()[0];
        if (phraseOpen) {
            if (t == u'(') {
                if (phrases != 0 || clauses != 0) {
                    --phrases;
                } else {
                    found.Phrase = p;
                    found.PhraseEnd = WordFeatureBrackets::PhraseStart;
                    phraseOpen = false;
                }
            } else if (t == u'{') {
                found.Phrase = p;
                found.PhraseEnd = WordFeatureBrackets::ClauseStart;
                phraseOpen = false;
            } else if (t == u'}') {
                return false;
            } else if (t == u']') {
                ++clauses;
            } else if (t == u'[') {
                if (phrases == 0 && clauses == 0) {
                    found.Phrase = p;
                    found.PhraseEnd = WordFeatureBrackets::EmbeddedClause;
                    phraseOpen = false;
                } else {
                    --clauses;
                }
            } else if (t == u')') {
                ++phrases;
            }
        }
        if (clauseOpen && p < position) {
            if (t == u'[') {
                if (embedded > 0) {
                    --embedded;
                } else {
                    found.Clause = p;
                    clauseOpen = false;
                }
            } else if (t == u'{') {
                if (embedded != 0)
                    return false;
                found.Clause = p;
                clauseOpen = false;
            } else if (t == u'}') {
                return false;
            } else if (t == u']') {
                ++embedded;
            }
        }
    }
    // A "{" or "[" that ends the phrase's walk normally ends the clause's in the same pass. After
    // a "(" the clause is usually still open: in "{ ( dog ) }" the walk from "dog" sets Phrase to
    // 1 here above, and the loop below sets Clause to 0.
    if (!clauseOpen)
        return true;
    // The phrase is found: the rest of the walk is the clause's alone.
    for (;; --p) {
        while (p >= 0 && words[p].GetLength() != 1)
            --p;
        if (p < 0)
            return false;
        const char16_t t = words[p].view()[0];
        if (t == u'[') {
            if (embedded == 0) {
                found.Clause = p;
                return true;
            }
            --embedded;
        } else if (t == u'{') {
            if (embedded != 0)
                return false;
            found.Clause = p;
            return true;
        } else if (t == u'}') {
            return false;
        } else if (t == u']') {
            ++embedded;
        }
    }
}

// The letter is the second character after the label's first dash: "N-1A" gives "A". With fewer
// than two characters after the dash, or no dash, the result is empty.
CString CExecuteRules::GetWordFeatureLetter(int position)
{
    if (position < 0 || position >= WordCount)
        return CString();
    const CString& label = VerseLabels()[position];
    const int dash = label.Find(u'-');
    if (dash < 0 || dash + 2 >= label.GetLength())
        return CString();
    return CString(label[dash + 2]);
}

int CExecuteRules::MatchSpecifiedWords(int /*element*/, CString condition, int word)
{
    // Tested before the range check, so an absent condition holds even for a word position of -1.
    if (condition.IsEmpty() || condition == u".")
        return 1;
    if (word < 0 || word >= WordCount)
        return 0;
    // Everything from the first " (" on is dropped before the items are read, including items that
    // follow it.
    const int comment = condition.Find(u" (");
    if (comment >= 0)
        condition = condition.Left(comment);
    // Read through const access: the matcher asks this of every word it
    // tries, and a read leaves the verse's change counts alone.
    const CQM1Doc& doc = *Document;
    const CString& label = VerseLabels()[word];
    const CString& target = doc.TranslationTargetWords[word];
    const int entryIndex = doc.TranslationEntryIndexes[word];

    CString targetList;
    // What follows the five-character prefix is a list of target words: "0----dog,cat" leaves
    // "dog,cat" in targetList and the single item "0---" in the condition, which the item test
    // below recognises. With nothing after the prefix, every word in the verse matches.
    if (condition.Left(5) == u"0----") {
        targetList = condition.Mid(5);
        if (targetList.IsEmpty())
            return 1;
        condition = u"0---";
        // For these two index values the rest is compared with the target text as a whole, not
        // split at its commas.
        if (entryIndex == -4 || entryIndex == -1)
            return targetList == target ? 1 : 0;
    }
    // The word and its sense letter, for the items that name a concept:
    // the items are read where they stand.
    const std::u16string_view sourceWord = VerseWords()[word].view();
    std::u16string_view senseLetter;
    const int dash = label.Find(u'-');
    if (dash >= 0 && dash + 2 < label.GetLength())
        senseLetter = label.view().substr(static_cast<std::size_t>(dash + 2), 1);
    const bool matched = ForEachListItem(condition.view(), [&](std::u16string_view item) {
        if (item == std::u16string_view(u"0---")) {
            const int category = GetLabelCategory(label);
            for (const CString& wanted : SplitAt(targetList, u",")) {
                // An empty piece would otherwise equal the target text of a word whose target is
                // empty.
                if (wanted.IsEmpty())
                    continue;
                // With a category the wanted text is looked up as an entry ID and the indexes are
                // compared; without one the texts are.
                if (category != 0 ? FindTargetEntryByID(category, wanted) == entryIndex : wanted == target)
                    return true;
            }
            return false;
        }
        if (CurrentRuleType == 7) {
            const CString id = GetTargetEntryIDByLabel(label, entryIndex);
            // IDs are compared as numbers, so leading zeros do not matter. The empty test is
            // needed because _ttoi gives 0 for an empty text, which would match an item that reads
            // as 0.
            return !id.IsEmpty() && !item.empty() && _ttoi(CString(item)) == _ttoi(id);
        }
        // An item is the sense letter followed by the word: "Adog" wants "dog" with sense "A". A
        // word without a sense letter matches no such item. The empty test comes first because
        // substr(1) throws on an empty view.
        return !item.empty() && sourceWord == item.substr(1) && senseLetter == item.substr(0, 1);
    });
    return matched ? 1 : 0;
}

// Words of category 0 are compared by target text, the others by the ID of their lexicon entry.
// One equal item is enough.
int CExecuteRules::IsSpecificTargetWord(CString list, int word)
{
    if (word < 0 || word >= WordCount)
        return 0;
    const int category = GetLabelCategory(VerseLabels()[word]);
    const int entryIndex = Document->TranslationEntryIndexes[word];
    if (category == 0) {
        const CString& target = Document->TranslationTargetWords[word];
        CString text = target;
        // The bracketed part is cut off but a closing hyphen is kept: "walk[x]-" is compared as
        // "walk-".
        const int bracket = text.Find(u'[');
        if (bracket >= 0) {
            text = text.Left(bracket);
            if (target.Right(1) == u"-")
                text += u"-";
        }
        for (CString item : SplitAt(list, u",")) {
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
    // The index must lie within both the category's count and the ID array before the array is
    // read.
    if (!lists || entryIndex >= lists->Count || entryIndex >= lists->EntryID.GetSize())
        return 0;
    const CString& id = lists->EntryID[entryIndex];
    if (id.IsEmpty())
        return 0;
    for (const CString& item : SplitAt(list, u","))
        if (item == id)
            return 1;
    return 0;
}

// A word counts as deleted when its target text is empty. Only tokens strictly between the opener
// and its end are tested, nested ones included. An empty span, like a position outside the verse,
// gives 1.
int CExecuteRules::AllTargetWordsDeleted(int position)
{
    if (position < 0 || position >= WordCount)
        return 1;
    const CString& bracket = Document->TranslationSourceWords[position];
    const int end = bracket == u"{" || bracket == u"[" ? FindPhraseOrClauseEnd(position, WordCount)
                                                       : FindEmbeddingEnd(position, WordCount);
    for (int p = position + 1; p < end; ++p)
        if (!Document->TranslationTargetWords[p].IsEmpty())
            return 0;
    return 1;
}

// The same test for a phrase opener only. The position is not checked here: it goes to
// FindEmbeddingEnd as it is, so the caller must pass a valid one.
int CExecuteRules::AreAllPhraseWordsDeleted(int phrase)
{
    const int end = FindEmbeddingEnd(phrase, WordCount);
    for (int p = phrase + 1; p < end; ++p)
        if (!Document->TranslationTargetWords[p].IsEmpty())
            return 0;
    return 1;
}
