// The output structure of a matched input structure, and a phrase builder
// row's deletions.
#include "generator/ExecuteRules.h"

#include <algorithm>

namespace {

// Tells ApplyOutputStructure that an entry is itself an opening bracket, so that the search for
// its enclosing bracket starts one entry earlier.
BOOL OpensConstituent(const CString& word)
{
    return word == u"(" || word == u"[" || word == u"{";
}

}  // namespace

// ---- Shared by the output steps ---------------------------------------------

void CExecuteRules::OutputShowWord(int position, int kind)
{
    // Without a trace window nothing is shown, so callers need no window test of their own.
    if (!Window)
        return;
    Window->RedisplayStructure(WordCount);
    TraceHighlight(position, kind, TRUE);
    Window->SetTracedRuleType(CurrentRuleType);
    Window->ClearStructureGrid();
}

void CExecuteRules::OutputMarkWords(int first, int count, int kind)
{
    for (int t = first; t < first + count; ++t)
        TraceHighlight(t, kind, TRUE);
    TraceRedisplay();
}

void CExecuteRules::OutputStep(CString message, int element, int structureFlag)
{
    StepMessage = message;
    ShowGrammarSpyStep(message, element, structureFlag, 0);
}

// Reads the element number behind "Copy" or "CopyPhrase": "Copy3" gives 3 and "CopyPhrase12" gives
// 12. Without digits _wtoi gives 0, the number of the first element.
int CExecuteRules::CopyEntryElement(const CString& word)
{
    CString rest = word.Mid(4);
    if (rest.Left(6) == u"Phrase")
        rest = rest.Mid(6);
    return _wtoi(rest);
}

int CExecuteRules::OutputTargetCode(const CString& text)
{
    // Mostly the "-1" of a target not resolved.
    const std::u16string_view code = text.view();
    // An empty text has to be caught here: _wtoi would turn it into 0, which SetTargetWord takes
    // for the index of a target entry.
    if (code.empty() || (code.size() == 2 && code[0] == u'-' && code[1] == u'1'))
        return -1;
    return _wtoi(text);
}

// Output flags share WorkInts with the input marks, which lie at the element's own index, while
// the flags start at 1000. The two stay apart only while StructureCapacity is no more than 1000.
// An entry out of range reads as 0, like one taken over from the input.
int CExecuteRules::OutputEntryFlag(int entry) const
{
    if (entry < 0 || entry >= StructureCapacity)
        return 0;
    return WorkInts[1000 + entry];
}

// Turns "3,7,12," into 3, 7 and 12. Empty pieces are passed over, so the trailing comma adds no
// position and an empty list gives an empty vector.
std::vector<int> CExecuteRules::ListedPositions(const CString& list)
{
    std::vector<int> positions;
    int start = 0;
    while (start < list.GetLength()) {
        int comma = list.Find(u',', start);
        if (comma < 0)
            comma = list.GetLength();
        if (comma > start)
            positions.push_back(_wtoi(list.Mid(start, comma - start)));
        start = comma + 1;
    }
    return positions;
}

// Inverse of ListedPositions: 3 and 7 give "3,7,". The last comma must stay, because
// ApplyOutputStructure appends further items directly and the numbers would otherwise run
// together.
CString CExecuteRules::JoinPositions(const std::vector<int>& positions)
{
    CString list;
    for (int p : positions) {
        CString item;
        item.Format(u"%i,", p);
        list += item;
    }
    return list;
}

int CExecuteRules::FirstListedPosition(const CString& list)
{
    const std::vector<int> positions = ListedPositions(list);
    return positions.empty() ? -1 : positions.front();
}

// Keeps stored positions on the same words when the text grows or shrinks at `position`. Numbers
// at or past it move by count, earlier ones stay: with position 5 and count 2, "3,7," becomes
// "3,9,".
void CExecuteRules::ShiftPositionLists(int position, int count)
{
    auto shift = [&](CStringArray& lists, int entries) {
        entries = std::min(entries, static_cast<int>(lists.GetSize()));
        for (int i = 0; i < entries; ++i) {
            if (lists[i].IsEmpty())
                continue;
            std::vector<int> positions = ListedPositions(lists[i]);
            for (int& p : positions)
                if (p >= position)
                    p += count;
            lists[i] = JoinPositions(positions);
        }
    };
    shift(FoundInputConstituents, InputElementCount);
    shift(OutputInsertedLocations, OutputEntryCount);
}

// ---- The deletion sweep -----------------------------------------------------

void CExecuteRules::SweepDeletedTokens(BOOL showSteps)
{
    // While entries are applied, a deleted word only gets the mark -99. Taking it out here,
    // afterwards, leaves the positions in the lists valid until then.
    CQM1Doc& doc = *Document;
    for (int j = 0; j < WordCount; ++j) {
        if (doc.TranslationEntryIndexes[j] != -99)
            continue;
        RemoveTokens(j, 1);
        // The following token has moved into place j, so the loop must look at j again; otherwise
        // the second of two adjacent deleted words would be missed.
        --j;
        if (showSteps && StepMode) {
            OutputMarkWords(j, 1, TraceRed);
            OutputStep(u"Just deleted a word.", -1, 0);
        }
    }
}

// ---- Output-structure application -------------------------------------------

int CExecuteRules::SkipWordsInsertedByRule(int position)
{
    // Finds the first position from `position` on whose word the current rule did not insert,
    // judged by the start of the word's history. A run that reaches the end gives WordCount, and a
    // negative position comes back unchanged.
    CQM1Doc& doc = *Document;
    if (position < 0)
        return position;
    while (position < WordCount) {
        const CString history = doc.TranslationHistory[position];
        if (history.Left(11) != u"inserted by")
            return position;
        // Only the first history line is read, because later changes to the word are appended
        // behind it.
        CString first = history.Mid(11);
        const int end = first.Find(u"\r\n");
        if (end >= 0)
            first = first.Left(end);
        // "@type@category@group@rule[@structure]"
        std::vector<CString> fields;
        // For "@1@2@Case@5@0" the fields become 1, 2, Case, 5 and 0. The last field ends at the
        // length of the line, which also ends the loop.
        int start = first.Left(1) == u"@" ? 1 : 0;
        while (start <= first.GetLength()) {
            int at = first.Find(u'@', start);
            if (at < 0)
                at = first.GetLength();
            fields.push_back(first.Mid(start, at - start));
            start = at + 1;
        }
        // The structure number in the fifth field is not compared, so words inserted by another
        // structure of the same rule are passed over too.
        if (fields.size() < 4 || _wtoi(fields[1]) != CurrentCategory || fields[2] != CurrentGroupName ||
            _wtoi(fields[3]) != CurrentRule)
            return position;
        // An inserted phrase is passed as a whole, whatever the histories of the words inside it.
        // If its end is not found, it counts as running to the end of the text.
        if (doc.TranslationSourceWords[position] == u"(") {
            const int close = FindEmbeddingEnd(position, WordCount);
            if (close < 0)
                return WordCount;
            position = close;
        }
        ++position;
    }
    return position;
}

// Walks the output entries in order and pairs entry i with input element i - skip. An entry that
// stands for an element changes the words found for it through SetTargetWord and SetWordFeatures;
// other entries insert or copy words. Moves and the removal of deleted words wait until the loop
// is done.
void CExecuteRules::ApplyOutputStructure(int entryCount, CString historyLabel)
{
    // Only the inserted locations of the entries are written here (those
    // past OutputEntryCount are not renumbered): the next load clears just
    // those.
    OutputSlotsWritten(std::max(entryCount, OutputEntryCount));
    CQM1Doc& doc = *Document;
    entryCount = std::min(entryCount, static_cast<int>(StructureCapacity));
    CString number;
    number.Format(u"@%i\r\n", CurrentStructure);
    // The label must end in a two-character line end, which is cut off so that the structure
    // number can go before a new one: "@5\r\n" with structure 2 becomes "@5@2\r\n".
    const CString label = historyLabel.Left(historyLabel.GetLength() - 2) + number;

    int clauseStart = FindPhraseOrClauseStart(CurrentPosition);
    // Goes outwards one more bracket for each level the trigger element is nested in the input
    // structure, so depth 2 takes two further steps. The climb stops at token 0.
    if (TriggerElement >= 0) {
        for (int depth = GetInputBracketDepth(TriggerElement); depth > 0 && clauseStart > 0; --depth)
            clauseStart = FindPhraseOrClauseStart(clauseStart - 1);
    }

    // Counts the entries passed so far that have no input element. With entries A, X and B, where
    // only X is inserted, skip is 1 at B, which pairs B with element 1.
    int skip = 0;
    BOOL insertedBracket = FALSE;
    auto foundList = [&](int element) -> CString {
        if (element < 0 || element >= StructureCapacity)
            return CString();
        return FoundInputConstituents[element];
    };
    auto inputMark = [&](int element) { return element >= 0 && element < StructureCapacity ? WorkInts[element] : 0; };

    for (int i = 0; i < entryCount; ++i) {
        // Nothing here writes the output entries.
        const CString& w = OutputSourceWords[i];
        const int s = i - skip;
        // Flag 0 marks an entry taken over from the input, 1 an entry to insert, and 2 an entry
        // inserted only when its input element found nothing.
        const int flag = OutputEntryFlag(i);
        // The bracket skip below can move i on to a closing bracket, but the copied features at
        // the end of the pass belong to this entry.
        const int handled = i;
        if (flag == 0 || (flag == 2 && !foundList(s).IsEmpty())) {
            // The loop below uses up the list, so this copy is put back afterwards; later entries
            // read the same list to find their enclosing bracket or their copy source.
            const CString kept = foundList(s);
            if (kept.IsEmpty()) {
                if (StepMode)
                    OutputStep(inputMark(s) > 1 ? u"This constituent in the output structure was optional and it was "
                                                  u"not found."
                                                : u"This constituent in the output structure was not to be found in "
                                                  u"this clause so it does not occur in this clause.",
                               i, 0);
                // An absent phrase or clause takes its contents along: i jumps to the matching
                // close, and skip grows by the entries up to there whose flag is above 0.
                if (w == u"(" || w == u"[") {
                    int parens = 0, brackets = 0, added = 0;
                    for (int j = i + 1; j < entryCount; ++j) {
                        const CString t = OutputSourceWords[j];
                        if (t == u"(")
                            ++parens;
                        else if (t == u")")
                            --parens;
                        else if (t == u"[")
                            ++brackets;
                        else if (t == u"]")
                            --brackets;
                        if (OutputEntryFlag(j) > 0)
                            ++added;
                        // Counting starts behind the opening bracket, so only its own partner
                        // brings the count to -1. In "( ( ) )" the first ")" just returns it to 0.
                        const BOOL closed = w == u"(" ? parens < 0 && brackets == 0 : brackets < 0 && parens == 0;
                        if (closed) {
                            skip += added;
                            i = j;
                            break;
                        }
                    }
                }
            } else {
                while (!FoundInputConstituents[s].IsEmpty()) {
                    CString& list = FoundInputConstituents[s];
                    const int comma = list.Find(u',');
                    // A conditional target reads the element's first word.
                    const BOOL conditional = OutputTargetWords[i].Find(u'^') >= 0;
                    CString item, rest;
                    if (conditional) {
                        item = comma < 0 ? list : list.Left(comma);
                        rest = comma < 0 ? CString() : list.Mid(comma + 1);
                    }
                    const int p = ListedNumberAt(list.GetString());  // the number ends at the comma
                    // The first word is taken off the list in place.
                    if (comma < 0)
                        list.Empty();
                    else
                        list.str().erase(0, static_cast<std::size_t>(comma) + 1);
                    if (StepMode) {
                        OutputShowWord(p, TraceBlue);
                        OutputStep(u"This word highlighted in blue was found while searching for the input structure "
                                   u"so it will be modified now by the output structure.",
                                   i, 0);
                    }
                    // For this one call the word goes back to the front: "4,9," was cut to "9,"
                    // and is rebuilt from "4", a comma and "9,".
                    if (conditional)
                        FoundInputConstituents[s] = item + u"," + rest;
                    SetTargetWord(i, p, label);
                    if (conditional)
                        FoundInputConstituents[s] = rest;
                    // Features come after the target, because a new target entry overwrites the
                    // end of the label. A word that SetTargetWord has just marked as deleted is
                    // left alone here.
                    SetWordFeatures(i, p, label);
                    if (StepMode)
                        TraceHighlight(p, TraceNone, TRUE);
                }
            }
            if (s >= 0 && s < StructureCapacity)
                FoundInputConstituents[s] = kept;
        } else {
            // An inserted "(" or "[" brings its closing bracket along, which is why place counts
            // two words for it. The closing entry itself only adds to skip.
            if (w == u"}" || w == u"]" || w == u")") {
                ++skip;
                continue;
            }
            const BOOL isCopy = w.Left(4) == u"Copy";
            CString decider = w;
            // For "Copy3" it is input element 3 that shows whether a bracket or a plain word is
            // being copied.
            if (isCopy) {
                const int element = CopyEntryElement(w);
                decider = element >= 0 && element < StructureCapacity ? InputSourceWords[element] : CString();
            }
            const int a = OpensConstituent(decider) ? i - 1 : i;
            const int phraseOpen = FindEnclosingPhraseOpen(a, FALSE);
            int clauseOpen = FindEnclosingClauseOpen(a, FALSE);
            // An entry with no clause bracket around it falls back on entry 0 as its holder, while
            // "{" gets no holding clause.
            if (clauseOpen == -1 && w != u"{")
                clauseOpen = 0;
            if (w == u"{")
                clauseOpen = -1;
            // The larger index is the innermost holder: a phrase opened at entry 4 within a clause
            // opened at entry 0 gives 4.
            const int k = std::max(phraseOpen, clauseOpen);

            int n = 0;
            auto place = [&](int position, BOOL final) -> BOOL {
                BOOL placed;
                if (isCopy) {
                    const int before = WordCount;
                    CopyPhrase(i, position, label);
                    // Whether the copy succeeded is read from the growth of the word count.
                    placed = WordCount > before;
                } else {
                    placed = InsertOutputWord(i, position, label) > 0;
                }
                if (!placed)
                    return FALSE;
                CString item;
                item.Format(u"%i,", position);
                // Entries inside an inserted bracket take their places from this list, so only
                // successful placements may enter it.
                OutputInsertedLocations[i] += item;
                if (!final) {
                    ++n;
                    if (w == u"[" || w == u"(")
                        ++n;
                    if (flag == 2)
                        --n;
                } else if (flag != 2) {
                    // Counted once per entry, at its last placement, however many places it went
                    // to. An entry with flag 2 has an input element of its own and does not count.
                    ++skip;
                }
                if (w == u"[" || w == u"(")
                    insertedBracket = TRUE;
                if (StepMode && !isCopy) {
                    OutputMarkWords(position, (w == u"[" || w == u"(") ? 2 : 1, TraceViolet);
                    OutputStep(CString(u"Just inserted this ") +
                                   (w == u"[" ? u"clause" : w == u"(" ? u"phrase" : u"word") +
                                   u" that is highlighted in violet as specified by the output structure.",
                               i, 0);
                    TraceHighlight(position, TraceNone, TRUE);
                }
                return TRUE;
            };

            BOOL haveItems = FALSE;
            BOOL throughSkip = FALSE;
            std::vector<int> items;
            int finalPosition = -1;
            if (k >= 0 && OutputEntryFlag(k) > 0) {
                items = ListedPositions(OutputInsertedLocations[k]);
                haveItems = TRUE;
            } else if (k >= 0) {
                int e = k;
                // Works out the input element of the holding bracket: with flags 0, 1, 0 the
                // bracket at entry 2 belongs to element 1.
                for (int j = 0; j < k; ++j)
                    if (OutputEntryFlag(j) > 0)
                        --e;
                if (inputMark(e) > 1 && foundList(e).IsEmpty()) {
                    if (StepMode)
                        OutputStep(u"The constituent highlighted in red was inserted into the output structure in a "
                                   u"phrase or clause that was optional and was not found.  Therefore this "
                                   u"constituent won't be inserted into this clause.",
                                   i, 0);
                    ++skip;
                    continue;
                }
                items = ListedPositions(foundList(e));
                haveItems = TRUE;
                // The entry goes in behind each bracket found for the element, after words this
                // rule has already put there, so that inserted words keep the order of their
                // entries.
                throughSkip = TRUE;
            } else if (w == u"{") {
                // A "{" in the first entry goes in front of the outermost clause around the
                // current word; a later one goes before the next clause or at the end of the text.
                if (i == 0) {
                    int p = FindPhraseOrClauseStart(CurrentPosition);
                    while (p > 0 && doc.TranslationSourceWords[p] == u"[")
                        p = FindPhraseOrClauseStart(p - 1);
                    finalPosition = std::max(p, 0);
                } else {
                    const int next = FindNextClauseOpen(CurrentPosition);
                    finalPosition = next < 0 ? WordCount : next;
                }
            } else {
                finalPosition = SkipWordsInsertedByRule(clauseStart + 1);
            }

            auto positionAfter = [&](int item) {
                // The items were read before this entry inserted anything, so n corrects them. For
                // a plain word with flag 1 and items 2 and 6, the first goes to 3 and the second
                // to 6 + 1 + 1 = 8, provided no words are skipped.
                int p = item + n + 1;
                if (throughSkip)
                    p = SkipWordsInsertedByRule(p);
                if (p < n + 2)
                    p = clauseStart + 1;
                return p;
            };
            if (haveItems) {
                if (items.empty()) {
                    finalPosition = clauseStart + 1;
                } else {
                    for (std::size_t idx = 0; idx + 1 < items.size(); ++idx)
                        place(positionAfter(items[idx]), FALSE);
                    finalPosition = positionAfter(items.back());
                }
            }
            if (!place(finalPosition, TRUE))
                skip += n > 0 ? n : 1;
        }

        // The entry's feature-copy specification.
        const CString& copied = CopiedFeatures[handled];
        if (!copied.IsEmpty()) {
            // The text before the first bar is the number of the input element to copy from;
            // without a bar the whole text is the number.
            const int sourceElement = _wtoi(copied.Left(copied.Find(u'|') < 0 ? copied.GetLength() : copied.Find(u'|')));
            // An optional source element that found nothing has no word to
            // copy from (not token 0).
            const int sourcePosition = FirstListedPosition(foundList(sourceElement));
            const CString targets = OutputEntryFlag(handled) == 1 ? OutputInsertedLocations[handled]
                                                                   : foundList(s);
            CopyFeatureValues(handled, sourcePosition, targets, label);
        }
    }

    if (insertedBracket)
        MoveIntoInsertedConstituents(label);
    ApplyMoveEntries(label);
    // The sweep comes last, so the moves still see the text with the marked words in place.
    SweepDeletedTokens(TRUE);
}

// ---- A phrase builder row's output structure --------------------------------

void CExecuteRules::ApplyOutputDeletions(CString outputStructure, CString historyLabel)
{
    // The entries of the elements, and those of the rows' lines as they are
    // read: the next load clears just those.
    const int elements = std::min(InputElementCount, static_cast<int>(StructureCapacity));
    OutputSlotsWritten(elements);
    if (StepMode)
        OutputStep(u"Now ready to apply this rule's output structure.", -1, 1);
    // Each entry starts as a copy of its input element without the leading "&", and the lines of
    // the row then override it.
    for (int i = 0; i < elements; ++i) {
        OutputSourceWords[i] = InputSourceWords[i];
        CString features = InputFeatures[i];
        if (features.Left(1) == u"&")
            features = features.Mid(1);
        OutputFeatures[i] = features;
        OutputTargetWords[i] = InputTargetWords[i];
    }
    BOOL deleted = FALSE;
    // Doubles as the line counter: line n belongs to element n, and a blank line still uses up its
    // element.
    OutputEntryCount = 0;
    CString rest = outputStructure;
    while (!rest.IsEmpty() && OutputEntryCount < StructureCapacity) {
        const int end = rest.Find(u"\r\n");
        const CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        const int bar = line.Find(u'|');
        const CString head = bar < 0 ? line : line.Left(bar);
        const int element = OutputEntryCount;
        OutputSlotsWritten(element + 1);
        // Deletions only set marks during this loop, so these positions still fit the text when
        // later lines are applied.
        const std::vector<int> positions = ListedPositions(FoundInputConstituents[element]);
        if (head == u"Delete") {
            deleted = TRUE;
            OutputTargetWords[element] = u"-10";
            for (int p : positions)
                SetTargetWord(element, p, historyLabel);
        } else if (bar >= 0 && !line.Mid(bar + 1).IsEmpty()) {
            OutputFeatures[element] = line.Mid(bar + 1);
            for (int p : positions)
                SetWordFeatures(element, p, historyLabel);
        }
        ++OutputEntryCount;
    }
    if (deleted)
        SweepDeletedTokens(FALSE);
    if (StepMode) {
        TraceRedisplay();
        OutputStep(u"Finished appyling this rule's output structure.", -1, 0);
    }
}
