// The entries of the structures being edited, their stored text (the
// generator reads the same fields, so the forms are fixed), and the small
// operations every command shares.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "editors/Frame/TextLines.h"

namespace {

// Converts a rule's structures between their stored text and the entry lists being edited, and
// supplies the lookups, list edits and checks that go with them. Stored text is cut into pairs at
// "-*-", a pair into lines, and a line into fields at EntrySeparator. Decoding fills parallel
// lists that share one index per entry, with InputCount and OutputCount giving the part in use;
// encoding writes that part back. The input has to be decoded before the output, because Copy
// lines borrow from input entries, and before the nominal indices, which are matched to input
// nouns. Methods that walk all pairs reuse the same current structure and lists, so they replace
// whatever pair was loaded.
const char16_t* const PairEnd = u"-*-";
const char16_t* const LineEnd = u"\r\n";

// Removes one leading character at most, and only if it is among the markers: with "*&" the word
// "*(" becomes "(", while "&*." keeps its second mark.
CString DropMarker(const CString& word, LPCTSTR markers)
{
    if (!word.IsEmpty() && CString(markers).Find(word[0]) >= 0)
        return word.Mid(1);
    return word;
}

// "Move" n "!" body -> body.
CString DropMovePrefix(const CString& body)
{
    if (body.Left(4) != u"Move")
        return body;
    // "Move3!(" yields "("; without a "!" the text comes back whole.
    const int bang = body.Find(u'!');
    return bang < 0 ? body : body.Mid(bang + 1);
}

// Cuts a "-*-"-ended list into at most 99 slots; later slots stay as they are
// unless emptyRest is set.
void SplitPairs(const CString& text, std::vector<CString>& slots, bool emptyRest)
{
    int start = 0;
    size_t slot = 0;
    while (start < text.GetLength() && slot < slots.size()) {
        int end = text.Find(PairEnd, start);
        // A last piece without an end mark still counts. In "ab-*-cd" the first cut gives "ab" and
        // moves start to 5, then the missing mark makes the end 7 and gives "cd". A closing "-*-"
        // adds no empty slot after it.
        if (end < 0)
            end = text.GetLength();
        slots[slot++] = text.Mid(start, end - start);
        start = end + 3;
    }
    if (emptyRest)
        for (; slot < slots.size(); ++slot)
            slots[slot].Empty();
}

}  // namespace

// ---- Lookups --------------------------------------------------------------------

int CRestructuringRuleDlg::GetCategoryOfFeatures(const CString& features)
{
    // Only the first two characters matter: a known letter and a dash. "N-" gives 1 and "j-" gives
    // 103, while the empty features of a closing bracket give 0, which callers take as no
    // category.
    if (features.GetLength() < 2 || features[1] != u'-')
        return 0;
    static const char16_t prefixes[] = u"NVAaPCpr";
    static const char16_t phrases[] = u"nvjdc";
    for (int i = 0; i < 8; ++i)
        if (features[0] == prefixes[i])
            return i + 1;
    for (int i = 0; i < 5; ++i)
        if (features[0] == phrases[i])
            return 101 + i;
    return 0;
}

CString CRestructuringRuleDlg::GetConceptName(int category, int index)
{
    // Concepts exist for word categories 1 to 8 only; a phrase category, a bad index or no
    // document gives an empty name.
    if (!Document || category < 1 || category > 8 || index < 0)
        return CString();
    const CStringArray& names = Document->SourceConceptNames[category];
    return index < names.GetSize() ? names.GetAt(index) : CString();
}

CString CRestructuringRuleDlg::GetSenseLetter(int category, int index)
{
    const CString name = GetConceptName(category, index);
    char16_t letter = u'A';
    // Counts the rows directly above that share the name, so equal names must be adjacent. If rows
    // 5, 6 and 7 are alike and row 4 differs, index 7 gets 'C'. The letter stops at 'Z'.
    for (int i = index - 1; i >= 0 && letter < u'Z'; --i) {
        if (GetConceptName(category, i) != name)
            break;
        ++letter;
    }
    return CString(letter);
}

CString CRestructuringRuleDlg::GetTargetWordText(const CString& features, int index)
{
    // These negative codes turn into fixed words that EncodeOutputStructure compares literally, so
    // the spelling must match there.
    if (index == -10)
        return u"Delete";
    if (index == -2)
        return u"Delete Target Word";
    if (index < 0 || !Document)
        return CString();
    const int category = GetCategoryOfFeatures(features);
    if (category < 1 || category > 8)
        return CString();
    return Document->GetTargetEntryField(category, index, 5);
}

int CRestructuringRuleDlg::GetMarkedConceptIndex(int category, int n)
{
    if (!TriggerListFromVerses || !Document || category < 1 || category > 8)
        return 0;
    const int count = Document->SourceConceptNames[category].GetSize();
    int marked = 0;
    for (int i = 0; i < count; ++i) {
        // The count goes up only for a marked concept, because && skips the increment otherwise.
        // With marks on 2, 5 and 9, n = 1 returns 5.
        if (Document->ConceptMarkTable[CQM1Doc::ConceptMarkOffset(category) + i] == 1 && ++marked == n + 1)
            return i;
    }
    // Fewer marked than asked: the last concept, never one past the end.
    return count > 0 ? count - 1 : 0;
}

int CRestructuringRuleDlg::FindSourceConcept(int category, const CString& word)
{
    if (word.IsEmpty() || !Document || category < 1 || category > 8)
        return -1;
    // A written word is a sense letter, the stem and perhaps a comma with more text; only the part
    // before the comma is looked up.
    const int comma = word.Find(u',');
    const CString written = comma < 0 ? word : word.Left(comma);
    if (written.IsEmpty())
        return -1;
    const CString stem = written.Mid(1);
    const CStringArray& names = Document->SourceConceptNames[category];
    for (int row = 0; row < names.GetSize(); ++row)
        if (names.GetAt(row) == stem)
            return row + (written[0] - 65);
    return -1;
}

CString CRestructuringRuleDlg::DefaultTranslation(const CString& features, const CString& sourceWord)
{
    const int category = GetCategoryOfFeatures(features);
    if (category < 1 || category > 8 || !Document)
        return CString();
    // The marker is outermost, so it goes before the Move prefix; in the other order
    // "&Move3!Abook" would not be recognised as a move.
    CString body = DropMovePrefix(DropMarker(sourceWord, u"*&%^"));
    // A bare "." and a "0----" word name no concept, so there is nothing to translate.
    if (body == u"." || body.Find(u"0----") >= 0 || body.IsEmpty())
        return CString();
    if (body[0] == u'(')
        body = body.Mid(1, body.GetLength() - 2);
    // Brackets with nothing inside leave an empty body, and the sense letter is read from its
    // first character next.
    if (body.IsEmpty())
        return CString();
    const char16_t letter = body[0];
    const int comma = body.Find(u',');
    // "Abook,x" has its comma at 5, so four characters from position 1 give "book". The letter is
    // passed on as a sense number counted from 1, 'A' being 65 - 64.
    const CString name = comma < 0 ? body.Mid(1) : body.Mid(1, comma - 1);
    CTesselUtils utils;
    const int entry = utils.GetLexiconEntryNumber(name, category, letter - 64, Document);
    return GetTargetWordText(features, entry);
}

// ---- Entry lists ----------------------------------------------------------------

void CRestructuringRuleDlg::ClearInputEntries()
{
    // Every slot is reset, not just those in use, so no old entry shows up when the count grows
    // again. "-1" is the text for an entry without a target word.
    for (int i = 0; i < TransferEntrySlots; ++i) {
        InputSourceWords[i].Empty();
        InputFeatures[i].Empty();
        InputTargetWords[i] = u"-1";
    }
    ClearInputMarks();
    InputCount = 0;
}

void CRestructuringRuleDlg::ClearInputMarks()
{
    for (int i = 0; i < TransferEntrySlots; ++i)
        InputMark(i) = 0;
}

void CRestructuringRuleDlg::ClearOutputEntries()
{
    for (int i = 0; i < TransferEntrySlots; ++i) {
        OutputSourceWords[i].Empty();
        OutputFeatures[i].Empty();
        CopiedFeatures[i].Empty();
        OutputTargetWords[i] = u"-1";
        OutputLink(i) = 0;
    }
    ClearOutputMarks();
    OutputCount = 0;
}

void CRestructuringRuleDlg::ClearOutputMarks()
{
    for (int i = 0; i < TransferEntrySlots; ++i)
        OutputMark(i) = 0;
}

void CRestructuringRuleDlg::StartEmptyInputStructure()
{
    ClearInputEntries();
    ClearOutputEntries();
    InputSourceWords[0] = u"{";
    InputFeatures[0] = u"c-";
    InputSourceWords[1] = u"}";
    InputCount = 2;
    // The output stays empty until it is started from the input: a count over
    // blank entries would store blank lines.
    OutputCount = 0;
    // Selects the closing brace, so that the next insertion, which goes in front of the selected
    // entry, lands inside the clause.
    SelectedEntry = 1;
    RefreshInputGrid();
    RefreshOutputGrid();
}

void CRestructuringRuleDlg::SetNominalTemplate()
{
    ClearInputEntries();
    ClearOutputEntries();
    const char16_t* const words[] = {u"{", u"(", u".", u")", u"(", u".", u")", u"}"};
    // Both phrases hold a pronoun for a rule of category 7 and a noun for any other.
    const CString nominal = SyntacticCategory == 7 ? u"p-" : u"N-";
    // Lines up with the words above: a clause with two noun phrases of one open word each. Closing
    // brackets carry no features and so have category 0.
    const CString features[] = {u"c-", u"n-", nominal, u"", u"n-", nominal, u"", u""};
    for (int i = 0; i < 8; ++i) {
        InputSourceWords[i] = words[i];
        InputFeatures[i] = features[i];
        OutputSourceWords[i] = words[i];
        OutputFeatures[i] = features[i];
        OutputTargetWords[i] = u"-1";
    }
    InputCount = 8;
    OutputCount = 8;
    SelectedEntry = 1;
    RefreshInputGrid();
    RefreshOutputGrid();
}

BOOL CRestructuringRuleDlg::RoomForEntries(int inputEntries, int outputEntries)
{
    // Tests both lists in one call; a caller passes 0 for the side it leaves alone.
    if (InputCount + inputEntries <= TransferEntrySlots && OutputCount + outputEntries <= TransferEntrySlots)
        return TRUE;
    AfxMessageBox(u"A structure can hold at most 250 entries.  Please remove an entry before adding another.");
    return FALSE;
}

BOOL CRestructuringRuleDlg::InsertConceptEntry(int category, int conceptIndex, BOOL bracketed)
{
    if (!RoomForEntries(1, 0))
        return FALSE;
    // Without a usable selection the entry goes before the last one, which keeps it inside the
    // closing brace: with "{" and "}" the count is 2 and p is 1. An empty list gives 0.
    const int p = SelectedEntry >= 0 && SelectedEntry <= InputCount ? SelectedEntry : std::max(0, InputCount - 1);
    // A negative index stands for an open word and is written "."; otherwise the sense letter
    // precedes the name, as DefaultTranslation and FindSourceConcept expect.
    CString word = conceptIndex < 0 ? CString(u".")
                                    : GetSenseLetter(category, conceptIndex) + GetConceptName(category, conceptIndex);
    if (bracketed)
        word = u"(" + word + u")";
    const CString features = TransferCategoryPrefix(category);
    CString target = u"-1";
    if (conceptIndex >= 0 && !bracketed)
        target = DefaultTranslation(features, word);
    OpenInputGap(p);
    InputSourceWords[p] = word;
    InputFeatures[p] = features;
    InputTargetWords[p] = target;
    // A new word has no nominal index: the gap kept the one of the entry
    // pushed on, which would make the two nouns one referent.
    NominalIndex(p) = 0;
    // Raised only after the gap is open, since OpenInputGap takes the old count as the first free
    // slot.
    ++InputCount;
    RefreshInputGrid();
    return TRUE;
}

void CRestructuringRuleDlg::OpenInputGap(int at)
{
    // Runs from the end down so that each entry is copied before it is overwritten. It writes slot
    // InputCount, so the caller must have checked for room; the slot at the gap keeps its old
    // values until the caller fills it.
    for (int i = InputCount; i > at; --i) {
        InputSourceWords[i] = InputSourceWords[i - 1];
        InputFeatures[i] = InputFeatures[i - 1];
        InputTargetWords[i] = InputTargetWords[i - 1];
        NominalIndex(i) = NominalIndex(i - 1);
    }
}

void CRestructuringRuleDlg::OpenOutputGap()
{
    if (SelectedEntry < 0)
        return;
    // Capped at the last slot, so with a full list the final entry is pushed out instead of being
    // written past the end. The count is left to the caller.
    for (int i = std::min(OutputCount, TransferEntrySlots - 1); i > SelectedEntry; --i) {
        OutputSourceWords[i] = OutputSourceWords[i - 1];
        OutputFeatures[i] = OutputFeatures[i - 1];
        CopiedFeatures[i] = CopiedFeatures[i - 1];
        OutputTargetWords[i] = OutputTargetWords[i - 1];
        OutputLink(i) = OutputLink(i - 1);
        OutputMark(i) = OutputMark(i - 1);
    }
}

void CRestructuringRuleDlg::ShiftMoveTargets(int position, BOOL inserted)
{
    for (int i = 0; i < OutputCount; ++i) {
        CString word = OutputSourceWords[i];
        // "^" is written outermost by a move to another place: look through it too.
        CString marks;
        // The marks are collected in order and put back unchanged when the word is rebuilt.
        while (!word.IsEmpty() && (word[0] == u'^' || word[0] == u'&' || word[0] == u'%')) {
            marks += word[0];
            word = word.Mid(1);
        }
        if (word.Left(4) != u"Move")
            continue;
        const int bang = word.Find(u'!');
        if (bang < 0)
            continue;
        // The number runs from character 4 to the "!": in "Move12!(" the "!" is at 6, so two
        // characters give 12.
        int n = _wtoi(word.Mid(4, bang - 4).GetString());
        if (n < position)
            continue;
        // Targets before the position do not move. After an insertion at 3, "&Move5!(" becomes
        // "&Move6!(" while "Move2!(" stays.
        n += inserted ? 1 : -1;
        CString number;
        number.Format(u"%d", n);
        OutputSourceWords[i] = marks + u"Move" + number + word.Mid(bang);
    }
}

void CRestructuringRuleDlg::UpdateEmbeddingChecks()
{
    for (int i = 0; i < InputCount; ++i) {
        // One input entry with a nominal index is enough to offer both embedding options, so the
        // search ends at the first.
        if (NominalIndex(i) > 0) {
            // The state is updated without a window too; only the controls depend on one.
            if (GetSafeHwnd()) {
                GetDlgItem(1499)->EnableWindow(TRUE);
                GetDlgItem(1500)->EnableWindow(TRUE);
            }
            return;
        }
    }
    // With no index left, each option is switched off both in its field and in the flag string, so
    // the current pair does not keep a setting the user can no longer reach.
    if (IgnorePhrasalEmbedding) {
        IgnorePhrasalEmbedding = FALSE;
        SetPairFlag(IgnorePhrasalFlags, CurrentPair, FALSE);
    }
    if (IgnoreClausalEmbedding) {
        IgnoreClausalEmbedding = FALSE;
        SetPairFlag(IgnoreClausalFlags, CurrentPair, FALSE);
    }
    if (GetSafeHwnd()) {
        GetDlgItem(1499)->EnableWindow(FALSE);
        GetDlgItem(1500)->EnableWindow(FALSE);
        UpdateData(FALSE);
    }
}

// ---- Reading and writing one structure ------------------------------------------

void CRestructuringRuleDlg::DecodeInputStructure()
{
    ClearInputEntries();
    for (const CString& line : CrLfLines(CurrentInputStructure)) {
        // Lines beyond the last slot are dropped.
        if (InputCount >= TransferEntrySlots)
            break;
        const int i = InputCount;
        const int first = line.Find(EntrySeparator);
        InputSourceWords[i] = first < 0 ? line : line.Left(first);
        // EntrySeparator is two characters long, hence the 2 here and in the other cuts.
        const CString rest = first < 0 ? CString() : line.Mid(first + 2);
        const int second = rest.Find(EntrySeparator);
        InputFeatures[i] = second < 0 ? rest : rest.Left(second);
        const CString stored = second < 0 ? CString() : rest.Mid(second + 2);
        const int category = GetCategoryOfFeatures(InputFeatures[i]);
        // Only a "0----" word takes its target from the text. A concept's target is looked up
        // afresh, so it follows the lexicon, and anything else has none.
        if (InputSourceWords[i].Find(u"0----") >= 0)
            InputTargetWords[i] = stored;
        else if (category >= 1 && category <= 8)
            InputTargetWords[i] = DefaultTranslation(InputFeatures[i], InputSourceWords[i]);
        else
            InputTargetWords[i] = u"-1";
        ++InputCount;
    }
    RefreshInputGrid();
}

void CRestructuringRuleDlg::EncodeInputStructure()
{
    CString text;
    for (int i = 0; i < InputCount && i < TransferEntrySlots; ++i) {
        text += InputSourceWords[i] + EntrySeparator + InputFeatures[i];
        // Matches the decoder: a target is written just for a "0----" word, optionally behind one
        // marker, because decoding ignores it for the others.
        if (DropMarker(InputSourceWords[i], u"*&^") == u"0----")
            text += EntrySeparator + InputTargetWords[i];
        text += LineEnd;
    }
    CurrentInputStructure = text;
}

void CRestructuringRuleDlg::DecodeOutputStructure()
{
    ClearOutputEntries();
    for (const CString& line : CrLfLines(CurrentOutputStructure)) {
        if (OutputCount >= TransferEntrySlots)
            break;
        const int i = OutputCount;
        const int first = line.Find(EntrySeparator);
        const CString word = first < 0 ? line : line.Left(first);
        const CString rest = first < 0 ? CString() : line.Mid(first + 2);
        OutputSourceWords[i] = word;
        CString featuresField, target, link;
        const int second = rest.Find(EntrySeparator);
        const bool twoFields = second < 0;
        if (twoFields) {
            featuresField = rest;
        } else {
            featuresField = rest.Left(second);
            const CString tail = rest.Mid(second + 2);
            const int third = tail.Find(EntrySeparator);
            target = third < 0 ? tail : tail.Left(third);
            link = third < 0 ? CString() : tail.Mid(third + 2);
        }
        // The second field holds two things: the entry's own features, then "^" and the copied
        // features. Without a caret there are no copied features.
        const int caret = featuresField.Find(u'^');
        CString features = caret < 0 ? featuresField : featuresField.Left(caret);
        CopiedFeatures[i] = caret < 0 ? CString() : featuresField.Mid(caret + 1);
        const int category = GetCategoryOfFeatures(features);
        // A line of two fields stores no target word: it is the concept's
        // default one; the user-defined word and the copy steps still apply.
        const CString stored = target;
        if (twoFields)
            target = category >= 1 && category <= 8 ? DefaultTranslation(features, word) : CString(u"-1");
        // A leading "&" marks a user-defined word. The name and the word are kept together in the
        // features as name~!~word, and target "-4" tells the other methods to read them there:
        // "&Xname" with stored "foo" becomes "Xname~!~foo".
        if (!features.IsEmpty() && features[0] == u'&') {
            features = features.Mid(1);
            if (features.Find(u"~!~") < 0)
                features += u"~!~" + stored;
            target = u"-4";
        } else if ((category >= 1 && category <= 8) || word.Left(4) == u"Copy") {
            // Tested before plain Copy, whose four letters it shares; otherwise its text would be
            // read as an entry number.
            if (word.Left(10) == u"CopyPhrase") {
                // keeps what was stored
            } else if (word.Left(4) == u"Copy") {
                // The number is an index into the input entries, whose features and target fill
                // whatever the line left blank.
                const int n = _wtoi(word.Mid(4).GetString());
                if (n >= 0 && n < TransferEntrySlots) {
                    if (features.IsEmpty())
                        features = InputFeatures[n];
                    if (target.IsEmpty())
                        target = InputTargetWords[n];
                }
            } else if (target.IsEmpty()) {
                // The encoder leaves the field blank when the target is the default one, so a
                // blank is looked up here.
                target = DefaultTranslation(features, word);
            }
        }
        OutputFeatures[i] = features;
        OutputTargetWords[i] = target;
        OutputLink(i) = link == u"1" ? 1 : 0;
        ++OutputCount;
    }
    RefreshOutputGrid();
}

void CRestructuringRuleDlg::EncodeOutputStructure()
{
    CString text;
    for (int i = 0; i < OutputCount && i < TransferEntrySlots; ++i) {
        const CString& word = OutputSourceWords[i];
        const CString& target = OutputTargetWords[i];
        CString features = OutputFeatures[i];
        CString stored;
        // Undoes the decoder's packing: "Xname~!~foo" is written as features "&Xname" with "foo"
        // in the target field.
        if (target == u"-4") {
            const int tag = features.Find(u"~!~");
            stored = tag < 0 ? CString() : features.Mid(tag + 3);
            features = u"&" + (tag < 0 ? features : features.Left(tag));
        } else if (target == u"-1" || target == u"Delete Target Word" || target == u"Insert" || target == u"Delete") {
            stored = target;
        } else {
            const int category = GetCategoryOfFeatures(features);
            if ((category >= 1 && category <= 8) || word.Left(4) == u"Copy") {
                stored = target;
                const CString body = DropMarker(word, u"%&*^");
                // Insert, Copy, CopyPhrase and "0----" name no concept, so there is no default to
                // compare with and the target must be written out.
                const bool namesConcept = body != u"Insert" && body.Left(10) != u"CopyPhrase" && body.Left(4) != u"Copy" &&
                    body != u"0----";
                // A default target is stored as blank, so decoding finds the translation the
                // lexicon holds at that time; a word that differs from it is kept.
                if (namesConcept && target == DefaultTranslation(features, DropMovePrefix(body)))
                    stored.Empty();
            }
        }
        // All four fields are written even when empty, since a line of just two would make the
        // decoder replace the target by the default.
        text += word + EntrySeparator + features + u"^" + CopiedFeatures[i] + EntrySeparator + stored +
            EntrySeparator + (OutputLink(i) == 1 ? u"1" : u"0") + LineEnd;
    }
    CurrentOutputStructure = text;
}

void CRestructuringRuleDlg::EncodeNominalIndices()
{
    CString digits;
    // Writes one digit per noun, in entry order, and skips other entries: noun, verb, noun with
    // indices 1, 0 and 2 give "12". Clamping to 0 to 9 keeps each index one character wide, which
    // decoding relies on.
    for (int i = 0; i < InputCount; ++i)
        if (GetCategoryOfFeatures(InputFeatures[i]) == 1)
            digits += static_cast<char16_t>(u'0' + std::clamp(NominalIndex(i), 0, 9));
    CurrentNominalIndices = digits;
}

void CRestructuringRuleDlg::DecodeNominalIndices()
{
    const CString digits = CurrentPair >= 0 && CurrentPair < TransferPairSlots ? NominalIndices[CurrentPair] : CString();
    int next = 0;
    // Digits are handed out to nouns in order, so the input features must belong to the same pair.
    // Nouns after the last digit are not touched.
    for (int i = 0; i < InputCount && next < digits.GetLength(); ++i) {
        if (GetCategoryOfFeatures(InputFeatures[i]) != 1)
            continue;
        const char16_t d = digits[next++];
        NominalIndex(i) = d >= u'0' && d <= u'9' ? d - u'0' : 0;
    }
    UpdateEmbeddingChecks();
}

// ---- All pairs --------------------------------------------------------------------

void CRestructuringRuleDlg::SplitStructures(const CString& inputs, const CString& outputs)
{
    // Slots after the last stored pair are not emptied here, unlike those for comments and
    // indices, so loading over another rule needs them cleared first, as AllocateWorkArrays does.
    SplitPairs(inputs, InputStructures, false);
    SplitPairs(outputs, OutputStructures, false);
    CurrentInputStructure = InputStructures[0];
    CurrentOutputStructure = OutputStructures[0];
}

void CRestructuringRuleDlg::SplitPairComments(const CString& comments, const CString& fonts)
{
    SplitPairs(comments, StructureComments, true);
    SplitPairs(fonts, StructureCommentFonts, true);
}

void CRestructuringRuleDlg::SplitNominalIndices(const CString& indices) { SplitPairs(indices, NominalIndices, true); }

void CRestructuringRuleDlg::LoadPairComment()
{
    CommentText = StructureComments[CurrentPair];
    CommentFonts = StructureCommentFonts[CurrentPair];
    // Two leading spaces are added only when missing, so loading the same comment again does not
    // lengthen it.
    if (CommentText.Left(2) != u"  ")
        CommentText = u"  " + CommentText;
    CurrentComment = CommentText;
}

CString CRestructuringRuleDlg::CountStructurePairs() const
{
    int count = 0;
    for (int k = 0; k < TransferPairSlots; ++k)
        if (!InputStructures[k].IsEmpty() && !OutputStructures[k].IsEmpty())
            ++count;
    CString text;
    // A pair counts only when both halves have text. Three inputs with two matching outputs give
    // "2", and an empty rule still reports "1".
    text.Format(u"%d", std::max(count, 1));
    return text;
}

void CRestructuringRuleDlg::JoinStructurePairs()
{
    CurrentInputStructure.Empty();
    CurrentOutputStructure.Empty();
    CommentField.Empty();
    CString fonts;
    CurrentNominalIndices.Empty();
    CString flags[4];
    // The old flag strings are read by slot while the new ones grow in locals; writing straight
    // into the members would spoil flags still to be read.
    const CString* old[4] = {&ContinueSearchingFlags, &IgnorePhrasalFlags, &IgnoreClausalFlags, &ApplyPSRsFlags};
    for (int k = 0; k < TransferPairSlots; ++k) {
        // Half-filled pairs are left out and later ones move up, in the flags as well as the
        // texts. With slots 0 and 2 complete and both flagged, "101" becomes "11" and is then
        // padded with '0'.
        if (InputStructures[k].IsEmpty() || OutputStructures[k].IsEmpty())
            continue;
        CurrentInputStructure += InputStructures[k] + PairEnd;
        CurrentOutputStructure += OutputStructures[k] + PairEnd;
        CommentField += StructureComments[k] + PairEnd;
        fonts += StructureCommentFonts[k] + PairEnd;
        CurrentNominalIndices += NominalIndices[k] + PairEnd;
        for (int f = 0; f < 4; ++f)
            flags[f] += PairFlag(*old[f], k) ? u'1' : u'0';
    }
    CommentFonts = fonts;
    for (int f = 0; f < 4; ++f) {
        while (flags[f].GetLength() < TransferPairSlots)
            flags[f] += u'0';
    }
    ContinueSearchingFlags = flags[0];
    IgnorePhrasalFlags = flags[1];
    IgnoreClausalFlags = flags[2];
    ApplyPSRsFlags = flags[3];
}

CString CRestructuringRuleDlg::CollectUserDefinedInsertions()
{
    CString result;
    for (int k = 0; k < TransferPairSlots; ++k) {
        if (OutputStructures[k].IsEmpty())
            continue;
        CurrentOutputStructure = OutputStructures[k];
        // Decoding replaces the loaded output entries, so afterwards the lists hold the last pair
        // with an output, not the one being edited.
        DecodeOutputStructure();
        for (int i = 0; i < OutputCount; ++i) {
            if (OutputTargetWords[i] != u"-4")
                continue;
            // Kind 7, the pronoun and switch reference rules, leaves clitics out of the result.
            if (RuleKind == 7 && OutputFeatures[i].Find(u" (clitic)") >= 0)
                continue;
            const int tag = OutputFeatures[i].Find(u"~!~");
            CString name = tag < 0 ? OutputFeatures[i] : OutputFeatures[i].Left(tag);
            const CString word = tag < 0 ? CString() : OutputFeatures[i].Mid(tag + 3);
            if (name.Left(1) != u"&")
                name = u"&" + name;
            // Gives name, enclosing phrase category and word: "Xname~!~foo" in a noun phrase
            // becomes "&Xname~!~101~!~foo".
            result += name + u"~!~" + GetEnclosingPhraseCategory(i) + u"~!~" + word + LineEnd;
        }
    }
    return result;
}

CString CRestructuringRuleDlg::GetEnclosingPhraseCategory(int position)
{
    int clauses = 0, phrases = 0;
    // Walks back from the position, adding one for a closing bracket and taking one off for an
    // opening one. A phrase closed on the way cancels to 0, so -1 marks the first bracket still
    // open around the entry.
    for (int i = std::min(position, OutputCount - 1); i >= 1; --i) {
        CString word = DropMarker(OutputSourceWords[i], u"%&*^");
        // A moved bracket is the last character after the "!", so it is counted like an ordinary
        // one.
        if (word.Left(4) == u"Move")
            word = word.Right(1);
        if (word == u"]")
            ++clauses;
        else if (word == u"[")
            --clauses;
        else if (word == u")")
            ++phrases;
        else if (word == u"(")
            --phrases;
        // An open clause bracket ends the search, so a phrase outside an embedded clause is not
        // reported for an entry inside it.
        if (clauses == -1)
            return u"105";
        if (phrases == -1) {
            const CString prefix = OutputFeatures[i].Left(2);
            if (prefix == u"n-")
                return u"101";
            if (prefix == u"v-")
                return u"102";
            if (prefix == u"j-")
                return u"103";
            if (prefix == u"d-")
                return u"104";
        }
    }
    // With no open phrase found, the entry belongs to the main clause, category 105.
    return u"105";
}

int CRestructuringRuleDlg::GetRuleSourceLanguage()
{
    auto plain = [](const CString& body) {
        // Words that are pure structure say nothing about the language; a rule made of these alone
        // ends in -1.
        return body.IsEmpty() || body == u"." || body == u"0----" || body == u"{" || body == u"[" || body == u"(" ||
            body == u"}" || body == u"]" || body == u")";
    };
    // Type 0 stays 0, types 1 and 2 both give 1, and higher types give 2.
    const int language = SourceTextType == 0 ? 0 : (SourceTextType <= 2 ? 1 : 2);
    for (int k = 0; k < TransferPairSlots; ++k) {
        // Loads each pair into the shared current fields, input first, so a caller that goes on
        // editing must load its own pair again.
        CurrentInputStructure = InputStructures[k];
        DecodeInputStructure();
        CurrentOutputStructure = OutputStructures[k];
        DecodeOutputStructure();
        for (int i = 0; i < InputCount; ++i)
            if (!plain(DropMarker(InputSourceWords[i], u"*&^")))
                return language;
        for (int i = 0; i < OutputCount; ++i) {
            const CString body = DropMarker(OutputSourceWords[i], u"*&%^");
            // On the output side Move, Copy and Insert are operations rather than source words, so
            // they do not count as evidence either.
            if (!plain(body) && body.Left(4) != u"Move" && body.Left(4) != u"Copy" && body.Left(6) != u"Insert")
                return language;
        }
    }
    return -1;
}

BOOL CRestructuringRuleDlg::CheckRuleCategoryInInput()
{
    const CString name = TransferCategoryName(SyntacticCategory);
    bool afterFirstClause = false;
    for (int i = 0; i < InputCount; ++i) {
        // The first "}" closes the first main proposition; a match found later is refused below.
        if (InputSourceWords[i] == u"}")
            afterFirstClause = true;
        if (GetCategoryOfFeatures(InputFeatures[i]) != SyntacticCategory)
            continue;
        const CString& word = InputSourceWords[i];
        // Only the first entry of the rule's category is judged, as every path from here returns.
        // Its mark "*" or "&" means it may be missing from the text, so for a noun rule "*." fails
        // while "." passes.
        if (word == u"*." || word == u"&." || word == u"*(" || word == u"&(" || word == u"*[" || word == u"&[") {
            CString text;
            text.Format(u"Because this rule is a %s rule, the first %s in the input structure cannot be tagged as "
                        u"'Optional' or 'Not Present'.  Please reconfigure the input structure so that the first %s "
                        u"is always present.",
                name.GetString(), name.GetString(), name.GetString());
            AfxMessageBox(text);
            return FALSE;
        }
        if (afterFirstClause) {
            CString text;
            text.Format(u"Because this is a %s rule, there must be a %s in the first main proposition.  Please "
                        u"reconfigure the input structure so that there's a %s in the first proposition.",
                name.GetString(), name.GetString(), name.GetString());
            AfxMessageBox(text);
            return FALSE;
        }
        return TRUE;
    }
    CString text;
    text.Format(u"Before you can enter the output structure, you must enter at least one %s into the input structure.",
        name.GetString());
    AfxMessageBox(text);
    return FALSE;
}
