/*
 * Keeps a search structure as parallel arrays of words, labels and nominal indices, edits it,
 * checks it and turns it into text. Only the slots below TokenCount are tokens. Edits work at
 * SelectedToken: insertions there make room with OpenGapAt, removals close up with RemoveAt, and
 * both move the three arrays together but leave TokenMarks alone. ApplySimpleMode picks the edit
 * from EditMode, which bracket and move edits then change, so that successive clicks alternate.
 * Before a search, ValidateSearchStructure runs CheckBrackets and then looks for the category
 * wanted.
 */
#include "tools/Search/StructurePattern.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "docshared/SelectConceptsDlg.h"
#include "platform/ui.h"
#include "shared/CategoryNames.h"

namespace {

const char16_t* const kFullMessage =
    u"The structure can't hold more than 250 words.  Delete a word before you add another one.";

// Takes off one leading asterisk at most and leaves an ampersand in place, unlike UnmarkedWord,
// which strips any run of both marks.
CString WithoutNotPresent(const CString& word)
{
    return !word.IsEmpty() && word[0] == u'*' ? word.Mid(1) : word;
}

// A token's word without its Optional and Not Present marks.
CString UnmarkedWord(CString word)
{
    while (!word.IsEmpty() && (word[0] == u'*' || word[0] == u'&'))
        word = word.Mid(1);
    return word;
}

}  // namespace

CStructurePattern::CStructurePattern()
{
    // Both arrays get their full size once, so that later edits can use SetAt on any slot below
    // Capacity; SetAt does not grow an array.
    PatternWords.SetSize(Capacity);
    PatternLabels.SetSize(Capacity);
    ResetStructure();
}

int CStructurePattern::CategoryFromTag(const CString& label)
{
    return CSelectConceptsDlg::CategoryFromTag(label);
}

CString CStructurePattern::SearchCategoryName(int category)
{
    return CategoryName(category);
}

void CStructurePattern::ResetStructure()
{
    for (int i = 0; i < Capacity; ++i) {
        PatternWords.SetAt(i, CString());
        PatternLabels.SetAt(i, CString());
        TokenMarks[i] = 0;
        NominalIndices[i] = 0;
    }
    PatternWords.SetAt(0, u"{");
    PatternLabels.SetAt(0, u"c-");
    PatternWords.SetAt(1, u"}");
    TokenCount = 2;
    // With the closing brace selected, the first insertion lands between the two braces.
    SelectedToken = 1;
}

void CStructurePattern::ClearTokenMarks()
{
    for (int& mark : TokenMarks)
        mark = 0;
}

// On TRUE the slot at the position is blank and already counted in TokenCount, so the caller must
// fill it. TokenMarks are not shifted; a caller that needs them right has to clear or reset them.
BOOL CStructurePattern::OpenGapAt(int position)
{
    if (TokenCount >= Capacity) {
        AfxMessageBox(kFullMessage);
        return FALSE;
    }
    position = std::clamp(position, 0, TokenCount);
    // Runs from the top down, so each token is copied before its slot is overwritten. With 4
    // tokens and position 1, slot 3 goes to 4, 2 to 3 and 1 to 2.
    for (int i = TokenCount; i > position; --i) {
        PatternWords.SetAt(i, PatternWords.GetAt(i - 1));
        PatternLabels.SetAt(i, PatternLabels.GetAt(i - 1));
        NominalIndices[i] = NominalIndices[i - 1];
    }
    PatternWords.SetAt(position, CString());
    PatternLabels.SetAt(position, CString());
    NominalIndices[position] = 0;
    ++TokenCount;
    return TRUE;
}

// The position must be that of an existing token, which both callers check first. SelectedToken is
// left as it is, so it then points to the token that followed, or equals TokenCount when the last
// one was removed.
void CStructurePattern::RemoveAt(int position)
{
    for (int i = position; i + 1 < TokenCount; ++i) {
        PatternWords.SetAt(i, PatternWords.GetAt(i + 1));
        PatternLabels.SetAt(i, PatternLabels.GetAt(i + 1));
        NominalIndices[i] = NominalIndices[i + 1];
    }
    --TokenCount;
    // The slot left behind is no token any more.
    PatternWords.SetAt(TokenCount, CString());
    PatternLabels.SetAt(TokenCount, CString());
    NominalIndices[TokenCount] = 0;
}

BOOL CStructurePattern::InsertBracket()
{
    // One row for each pair of bracket modes, in the order of the Mode values; the pair number
    // computed below is the index into it.
    static const struct {
        const char16_t* word;
        const char16_t* label;
    } opening[] = {{u"[", u"c-"}, {u"(", u"n-"}, {u"(", u"v-"}, {u"(", u"j-"}, {u"(", u"d-"}};
    // OpenGapAt stands last because it changes the structure: a wrong mode or selection is refused
    // before any token moves. A selection equal to TokenCount is accepted and appends.
    if (EditMode < SubordinateOpen || EditMode > EventAttributeClose || SelectedToken < 0 ||
        SelectedToken > TokenCount || !OpenGapAt(SelectedToken))
        return FALSE;
    // Each pair takes two consecutive modes, the opening one first. EventPhraseClose is 8, so 8 -
    // 3 = 5 gives pair 2 and remainder 1: a closing round bracket, after which the mode goes back
    // to 7.
    const int pair = (EditMode - SubordinateOpen) / 2;
    const bool opens = (EditMode - SubordinateOpen) % 2 == 0;
    PatternWords.SetAt(SelectedToken, opens ? CString(opening[pair].word) : CString(pair == 0 ? u"]" : u")"));
    PatternLabels.SetAt(SelectedToken, opens ? CString(opening[pair].label) : CString());
    // The marks belong to positions, and the tokens from here on have just moved up by one.
    ClearTokenMarks();
    EditMode = opens ? EditMode + 1 : EditMode - 1;
    return TRUE;
}

BOOL CStructurePattern::InsertStructureWord(const CString& word, int category)
{
    static const char16_t* const prefixes[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    if (category < 1 || category > 8)
        return FALSE;
    // A selection outside 0 to TokenCount means the end, which is after the last closing bracket
    // and not inside it.
    const int position = SelectedToken >= 0 && SelectedToken <= TokenCount ? SelectedToken : TokenCount;
    if (!OpenGapAt(position))
        return FALSE;
    PatternWords.SetAt(position, word);
    PatternLabels.SetAt(position, prefixes[category - 1]);
    return TRUE;
}

void CStructurePattern::DeleteStructureWord()
{
    if (SelectedToken < 0) {
        AfxMessageBox(u"You must select a word before you can delete it.");
        return;
    }
    // A selection equal to TokenCount is a valid place to insert but holds no token, so there is
    // nothing to delete.
    if (SelectedToken >= TokenCount)
        return;
    RemoveAt(SelectedToken);
    ClearTokenMarks();
    if (TokenCount > 0) {
        // Deleting the last of 5 tokens, at 4, leaves 4 tokens and moves the selection to 3;
        // elsewhere the selection stays and now means the following token.
        SelectedToken = std::min(SelectedToken, TokenCount - 1);
        TokenMarks[SelectedToken] = 2;
    }
}

void CStructurePattern::ToggleNotPresent()
{
    const int s = SelectedToken;
    if (s < 0 || s >= TokenCount)
        return;
    const CString word = PatternWords.GetAt(s);
    // The selected token decides the direction for the whole stretch: the tokens after an opening
    // bracket are set to its new state, not toggled one by one.
    const bool notPresent = word.IsEmpty() || word[0] != u'*';
    PatternWords.SetAt(s, notPresent ? u"*" + word : word.Mid(1));
    const CString base = WithoutNotPresent(word);
    const CString closing = base == u"[" ? CString(u"]") : base == u"(" ? CString(u")") : CString();
    if (closing.IsEmpty())
        return;
    for (int i = s + 1; i < TokenCount; ++i) {
        CString w = PatternWords.GetAt(i);
        if (notPresent) {
            // Existing asterisks go first, so a token already marked on its own ends up with
            // exactly one.
            while (!w.IsEmpty() && w[0] == u'*')
                w = w.Mid(1);
            w = u"*" + w;
        } else {
            w = WithoutNotPresent(w);
        }
        PatternWords.SetAt(i, w);
        // Tested after the token is stored, so the closing bracket gets the same state as the
        // opening one.
        if (WithoutNotPresent(w) == closing)
            break;
    }
}

void CStructurePattern::ToggleAlternative(const CString& alternative)
{
    const int s = SelectedToken;
    if (s < 0 || s >= TokenCount || alternative.IsEmpty())
        return;
    const int category = CategoryFromTag(PatternLabels.GetAt(s));
    if (PatternLabels.GetAt(s).IsEmpty() || category < 1 || category > 8)
        return;
    CString word = PatternWords.GetAt(s);
    const bool notPresent = !word.IsEmpty() && word[0] == u'*';
    if (notPresent)
        word = word.Mid(1);
    // The commas around both sides make only whole items match: Ado is not found in Aman,Adog.
    if ((u"," + word + u",").Find(u"," + alternative + u",") < 0) {
        // Appends to the stored word, not to the stripped copy, so a leading Not Present mark
        // survives.
        PatternWords.SetAt(s, PatternWords.GetAt(s) + u"," + alternative);
        return;
    }
    // Taking out the only alternative would leave a token with no word, so this is refused.
    if (word == alternative) {
        AfxMessageBox(u"If you want to delete this word, please use the normal deletion method.");
        return;
    }
    CString rest;
    bool removed = false;
    int start = 0;
    while (start <= word.GetLength()) {
        int end = word.Find(u',', start);
        if (end < 0)
            end = word.GetLength();
        const CString item = word.Mid(start, end - start);
        start = end + 1;
        // Only the first match is dropped; a repeated item further on is kept.
        if (!removed && item == alternative) {
            removed = true;
            continue;
        }
        rest += (rest.IsEmpty() ? CString() : CString(u",")) + item;
    }
    PatternWords.SetAt(s, (notPresent ? CString(u"*") : CString()) + rest);
}

void CStructurePattern::SetFeatures(const CString& featureSpec)
{
    if (SelectedToken < 0 || SelectedToken >= TokenCount || PatternLabels.GetAt(SelectedToken).IsEmpty())
        return;
    // The first two characters are the category prefix and must stay, since CategoryFromTag reads
    // the label. N-abc with xyz becomes N-xyz, and an empty specification leaves the bare prefix.
    PatternLabels.SetAt(SelectedToken, PatternLabels.GetAt(SelectedToken).Left(2) + featureSpec);
}

BOOL CStructurePattern::SetNominalIndex(int index)
{
    const int s = SelectedToken;
    if (s < 0 || s >= TokenCount || PatternLabels.GetAt(s).IsEmpty())
        return FALSE;
    if (CategoryFromTag(PatternLabels.GetAt(s)) != 1) {
        AfxMessageBox(u"You can only set indices for Nouns.  Please click on a Noun in the input structure.");
        return FALSE;
    }
    // An index outside 0 to 9 changes nothing, yet the result is still TRUE; BuildNominalIndexText
    // has one digit for each index.
    if (index >= 0 && index <= 9)
        NominalIndices[s] = index;
    return TRUE;
}

void CStructurePattern::TakeOut()
{
    const int s = SelectedToken;
    if (s < 0 || s >= TokenCount)
        return;
    // There is room for one moved token, so another TakeOut before PutBack would overwrite it. The
    // copy has to be made before RemoveAt fills the slot.
    MovedWord = PatternWords.GetAt(s);
    MovedLabel = PatternLabels.GetAt(s);
    MovedIndex = NominalIndices[s];
    RemoveAt(s);
    EditMode = PutBackMode;
}

BOOL CStructurePattern::PutBack()
{
    const int s = SelectedToken;
    // Nothing may be put in front of the first token. After a refusal the mode and the held token
    // are unchanged, so another place can be chosen.
    if (s == 0) {
        AfxMessageBox(u"Please select the constituent inside this clause before which you want to reinsert this "
                      u"constituent.");
        return FALSE;
    }
    if (s < 0 || s > TokenCount || !OpenGapAt(s))
        return FALSE;
    PatternWords.SetAt(s, MovedWord);
    PatternLabels.SetAt(s, MovedLabel);
    NominalIndices[s] = MovedIndex;
    EditMode = MoveMode;
    return TRUE;
}

BOOL CStructurePattern::AddMainProposition()
{
    // Room for both brackets is checked before either is written, so a pair is never half added:
    // 248 tokens pass, 249 do not.
    if (TokenCount + 2 > Capacity) {
        AfxMessageBox(kFullMessage);
        return FALSE;
    }
    PatternWords.SetAt(TokenCount, u"{");
    PatternLabels.SetAt(TokenCount, u"c-");
    NominalIndices[TokenCount] = 0;
    PatternWords.SetAt(TokenCount + 1, u"}");
    PatternLabels.SetAt(TokenCount + 1, CString());
    NominalIndices[TokenCount + 1] = 0;
    TokenCount += 2;
    return TRUE;
}

void CStructurePattern::ApplySimpleMode()
{
    // This also means that the message of DeleteStructureWord for a missing selection is not
    // reached from here.
    if (SelectedToken < 0)
        return;
    if (EditMode >= SubordinateOpen && EditMode <= EventAttributeClose)
        InsertBracket();
    else if (EditMode == NotPresentMode)
        ToggleNotPresent();
    else if (EditMode == MoveMode)
        TakeOut();
    else if (EditMode == PutBackMode)
        PutBack();
    else if (EditMode == DeleteMode)
        DeleteStructureWord();
}

// Gives one line for each token, so a fresh structure has two. NamesPhrases in the text search
// splits these lines at a literal separator, so PatternFieldSeparator must keep matching it.
CString CStructurePattern::BuildSearchStructureText() const
{
    CString text;
    for (int i = 0; i < TokenCount; ++i)
        text += PatternWords.GetAt(i) + PatternFieldSeparator + PatternLabels.GetAt(i) + u"\r\n";
    return text;
}

CString CStructurePattern::BuildNominalIndexText() const
{
    CString text;
    for (int i = 0; i < TokenCount; ++i)
        if (CategoryFromTag(PatternLabels.GetAt(i)) == 1)
            text += CString(static_cast<char16_t>(u'0' + std::clamp(NominalIndices[i], 0, 9)));
    // The clamp keeps each index to a single digit, so the text has exactly one character for each
    // token of category 1, in token order.
    return text;
}

BOOL CStructurePattern::CheckBrackets() const
{
    // The finder matches a phrase or clause only between its two brackets:
    // one left open finds nothing anywhere. Each open bracket is kept with
    // the bracket that closes it.
    std::vector<std::pair<int, CString>> open;
    // Shows the message and returns FALSE, so callers can return its result directly. A round
    // bracket is named by the category of its label, or as a phrase when that has no name.
    auto notClosed = [this](int at) {
        const CString word = UnmarkedWord(PatternWords.GetAt(at));
        const CString category = SearchCategoryName(CategoryFromTag(PatternLabels.GetAt(at)));
        const CString name = word == u"{"         ? CString(u"Main Proposition")
                             : word == u"["       ? CString(u"Subordinate Proposition")
                             : category.IsEmpty() ? CString(u"phrase")
                                                  : category;
        CString message;
        message.Format(u"The structure has a %s that is not closed, so it cannot be found.  Please close it before "
                       u"you start your search.",
            name.GetString());
        AfxMessageBox(message);
        return FALSE;
    };
    for (int i = 0; i < TokenCount; ++i) {
        const CString word = UnmarkedWord(PatternWords.GetAt(i));
        if (word == u"{" || word == u"[" || word == u"(") {
            open.emplace_back(i, word == u"{" ? CString(u"}") : word == u"[" ? CString(u"]") : CString(u")"));
            continue;
        }
        if (word != u"}" && word != u"]" && word != u")")
            continue;
        // Separates two errors: a closing bracket with no partner open at any depth is itself the
        // surplus one, while one whose partner lies deeper points to an unclosed bracket inside
        // it.
        if (std::none_of(open.begin(), open.end(), [&](const auto& o) { return o.second == word; })) {
            CString message;
            message.Format(u"The structure has a '%s' that closes nothing.  Please delete it before you start your "
                           u"search.",
                word.GetString());
            AfxMessageBox(message);
            return FALSE;
        }
        // In { ( } the brace has a partner, but the round bracket is innermost, so that is the one
        // reported.
        if (open.back().second != word)
            return notClosed(open.back().first);
        open.pop_back();
    }
    return open.empty() ? TRUE : notClosed(open.back().first);
}

BOOL CStructurePattern::ValidateSearchStructure(int searchCategory) const
{
    if (!CheckBrackets())
        return FALSE;
    const CString name = SearchCategoryName(searchCategory);
    bool mainEnded = false;
    for (int i = 0; i < TokenCount; ++i) {
        const CString& word = PatternWords.GetAt(i);
        // Set before the category test, so from the first closing brace on, every token counts as
        // outside the first main proposition.
        if (word == u"}")
            mainEnded = true;
        if (CategoryFromTag(PatternLabels.GetAt(i)) != searchCategory)
            continue;
        // Every Optional or Not Present form, whatever the token: the first
        // token searched for must be there for the finder to start from it.
        if (!word.IsEmpty() && (word[0] == u'*' || word[0] == u'&')) {
            CString message;
            message.Format(u"Because you're searching for a %s, the first %s in the structure cannot be tagged as "
                           u"'Optional' or 'Not Present'.  Please reconfigure the structure so that the first %s is "
                           u"always present.",
                name, name, name);
            AfxMessageBox(message);
            return FALSE;
        }
        if (mainEnded) {
            CString message;
            message.Format(u"Because you're searching for a %s, there must be a %s in the first main proposition.  "
                           u"Please reconfigure the structure so that there's a %s in the first proposition.",
                name, name, name);
            AfxMessageBox(message);
            return FALSE;
        }
        // Only the first token of the category decides; later ones may be optional, not present or
        // in another proposition.
        return TRUE;
    }
    CString message;
    message.Format(u"Before you can start your search, you must enter at least one %s into the structure.", name);
    AfxMessageBox(message);
    return FALSE;
}

CString CStructurePattern::TriggerWord(const CString& alternative) const
{
    if (alternative.IsEmpty())
        return CString();
    for (int i = 0; i < TokenCount; ++i) {
        const CString& word = PatternWords.GetAt(i);
        const int comma = word.Find(u',');
        // With the token Aman,Adog, the alternative Aman gives the whole word, while Adog is not
        // first and comes back unchanged. Marks are not stripped, so a marked token does not match
        // a plain alternative.
        if ((comma < 0 ? word : word.Left(comma)) == alternative)
            return word;
    }
    return alternative;
}

CString CStructurePattern::ProblemTextsEntry(int sourceTextType, int book, int chapter, int verse, int audience)
{
    CString entry;
    // The verse is written twice, as start and end of a one-verse range: type 4, verse 1 2 3 and
    // audience 5 give 4^1^2^3^1^2^3^1^5|. The final bar ends the entry, so entries can simply be
    // appended to a list.
    entry.Format(u"%d^%d^%d^%d^%d^%d^%d^1^%d|", sourceTextType, book, chapter, verse, book, chapter, verse, audience);
    return entry;
}
