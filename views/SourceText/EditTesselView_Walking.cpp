// The walks over the verse loaded last that the concept tools share:
// clauses, phrases, arguments and the words that fill them.
#include "views/SourceText/EditTesselView.h"

#include <limits>

#include "docshared/VerseBrackets.h"
#include "document/QM1Doc.h"
#include "views/SourceText/VerseLabels.h"

using namespace SourceTextLabels;

// Built anew at each call, so it follows whichever verse was loaded last. No word count is known
// here, hence the largest int; callers bound their searches with their own limits. Doc is
// dereferenced and must be set.
CVerseBrackets CEditTesselView::Brackets() const
{
    return CVerseBrackets(*Doc, Doc->TranslationSourceWords, Doc->TranslationFeatures, std::numeric_limits<int>::max());
}

// A failure is both announced and returned as a negative number, so callers still have to reckon
// with a negative position.
int CEditTesselView::FindClauseStart(int position)
{
    const int start = Brackets().FindClauseStart(position);
    if (start < 0)
        AfxMessageBox(u"Error:  Couldn't find the beginning of this clause.");
    return start;
}

int CEditTesselView::FindClauseEnd(int position, int limit)
{
    const int end = Brackets().FindClauseEnd(position, limit);
    if (end < 0)
        AfxMessageBox(u"Error:  Couldn't find the end of this clause.");
    return end;
}

// No message here, unlike the clause searches: standing outside any phrase is an ordinary answer,
// and the distribution scans record it as a usage.
int CEditTesselView::FindPhraseStart(int position) { return Brackets().FindPhraseStart(position); }

int CEditTesselView::FindPhraseEnd(int phraseStart, int limit) { return Brackets().FindPhraseEnd(phraseStart, limit); }

int CEditTesselView::ClauseHasArgument(int roleCode, int from, int to)
{
    return Brackets().ClauseHasArgument(roleCode, from, to);
}

int CEditTesselView::GetLabelCategory(const CString& label) const
{
    return Doc ? Doc->GetLabelCategory(label) : 0;
}


// Finds the Agent phrase and then its noun in a single walk, with inAgent remembering which of the
// two is being sought. The walk starts just after the clause's opening bracket, so phrases
// directly in this clause are at depth 1 and embedded clauses are left out.
CString CEditTesselView::GetClauseAgentLabel(int position, int limit)
{
    const CVerseBrackets verse = Brackets();
    const int start = FindClauseStart(position);
    const int end = FindClauseEnd(position, limit);
    bool inAgent = false;
    const int noun = verse.WalkLevels(start + 1, end, [&](int k, int phraseDepth, int clauseDepth) {
        if (phraseDepth != 1 || clauseDepth != 0)
            return false;
        if (!inAgent) {
            inAgent = IsNounPhraseOfRole(verse, k, u'A');
            return false;
        }
        // The noun need not stand inside the Agent phrase's own brackets:
        // the first noun of that level after its "(" is taken.
        return verse.Category(k) == 1;
    });
    if (noun >= 0)
        return verse.Letter(noun, 2);
    // inAgent tells which step failed. Either way the answer is "0", so a caller comparing two
    // clauses gets a usable value.
    AfxMessageBox(inAgent ? u"Searched the Agent NP but never found the noun."
                          : u"Searched the clause but never found the Agent NP.");
    return u"0";
}

// The role number selects both a letter and a kind of search: 0 to 7 look for a noun phrase, 8 to
// 10 for an embedded clause. The letter alone would not do, since "A" is both role 1 and role 9,
// and "P" both 2 and 8.
CString CEditTesselView::GetRoleFiller(int role, int from, int to)
{
    static constexpr char16_t letters[] = u"NAPSsdIBPAp";
    if (role < 0 || role > 10)
        return CString();
    const char16_t letter = letters[role];
    const CVerseBrackets verse = Brackets();
    CString result;
    if (role <= 7) {
        bool inPhrase = false, closed = false;
        const int noun = verse.WalkLevels(from, to, [&](int k, int phraseDepth, int clauseDepth) {
            if (!inPhrase) {
                inPhrase = phraseDepth == 1 && clauseDepth == 0 && IsNounPhraseOfRole(verse, k, letter);
                return false;
            }
            if (phraseDepth == 1 && clauseDepth == 0 && verse.Category(k) == 1)
                return true;
            // Only the ")" at depth 1 ends the search; one closing a phrase nested inside is
            // deeper and is passed over.
            closed = phraseDepth == 1 && verse.Is(k, u')');
            return closed;
        });
        // Has to be tested before noun: the walk also stops at the closing bracket, so noun then
        // holds that bracket's position and would look like a find.
        if (closed) {
            AfxMessageBox(u"Came to the end of the phrase but never found the noun.");
            return CString();
        }
        return noun >= 0 ? WordAndSense(verse, noun) : CString();
    }
    const int clause = verse.WalkLevels(from, to, [&](int k, int, int clauseDepth) {
        return verse.Is(k, u'[') && clauseDepth == 1 && verse.Category(k) == 105
            && verse.Letter(k, 0) == CString(letter);
    });
    if (clause < 0)
        return CString();
    const int verb = verse.WalkLevels(clause + 1, FindClauseEnd(clause, to), [&](int k, int phraseDepth, int clauseDepth) {
        return phraseDepth == 1 && clauseDepth == 0 && verse.Category(k) == 2;
    });
    // A clause whose verb is "go" in sense A gives "[go-A]". "[]" means the clause is there but
    // has no verb at its own level, whereas an empty string means no such clause was found.
    return verb < 0 ? CString(u"[]") : u"[" + verse.Word(verb) + u"-" + verse.Letter(verb, 1) + u"]";
}

// Takes the position of the clause's opening bracket and starts one past it. Word and sense are
// joined without a dash, as in "goA", and verbs of embedded clauses are not taken.
CString CEditTesselView::GetClauseVerb(int clauseStart, int clauseEnd)
{
    const CVerseBrackets verse = Brackets();
    const int verb = verse.WalkLevels(clauseStart + 1, clauseEnd, [&](int k, int phraseDepth, int clauseDepth) {
        return phraseDepth == 1 && clauseDepth == 0 && verse.Category(k) == 2;
    });
    return verb < 0 ? CString() : verse.Word(verb) + verse.Letter(verb, 1);
}

CString CEditTesselView::GetPhraseHead(int kind, int phraseStart, int phraseEnd)
{
    // Kind 1 looks for a noun; any other value looks for an adjective.
    const int headCategory = kind == 1 ? 1 : 3;
    const CVerseBrackets verse = Brackets();
    // Counted from inside the phrase: its own words stand at depth 0.
    const int head = verse.WalkLevels(phraseStart + 1, phraseEnd, [&](int k, int phraseDepth, int clauseDepth) {
        return phraseDepth == 0 && clauseDepth == 0 && verse.Category(k) == headCategory;
    });
    // Like a role's filler, the head is its first concept: "son/Awoman" is
    // written "sonA", never "son/AwomanA".
    return head < 0 ? CString() : WordAndSense(verse, head);
}
