// Construction of the generator, its step trace and the token shifting that
// every insertion and removal goes through.
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"
#include "document/ReferenceUtils.h"

#include <array>
#include <vector>

namespace {

// The work arrays of a generator, in the order they are sized, with their
// sizes.
struct WorkArray {
    // A pointer to member, so one table serves every generator: this->*Array picks that object's
    // own array.
    CStringArray CExecuteRules::*Array;
    int Size;
    LPCTSTR Failure;
};
// The index of a row is also the index of its array in a WorkArraySet. The constructor and the
// destructor both rely on this, so a new work array needs only a new row here.
const WorkArray WorkArrays[] = {
    {&CExecuteRules::PhraseStructureFeatures, CExecuteRules::FoundCapacity,
     u"Memory exception for phrase structure features array."},
    {&CExecuteRules::PhraseStructureConstituentNames, CExecuteRules::FoundCapacity,
     u"Memory exception for phrase structure constituent names array."},
    {&CExecuteRules::SpelloutTableRowFeatures, CExecuteRules::TableLabelCapacity,
     u"Memory exception for spellout table row features array."},
    {&CExecuteRules::SpelloutTableColumnFeatures, CExecuteRules::TableLabelCapacity,
     u"Memory exception for spellout table column features array."},
    {&CExecuteRules::InputSourceWords, CExecuteRules::StructureCapacity,
     u"Memory exception for input source words array."},
    {&CExecuteRules::OutputSourceWords, CExecuteRules::StructureCapacity,
     u"Memory exception for output source words array."},
    {&CExecuteRules::InputFeatures, CExecuteRules::StructureCapacity, u"Memory exception for input features array."},
    {&CExecuteRules::OutputFeatures, CExecuteRules::StructureCapacity,
     u"Memory exception for output features array."},
    {&CExecuteRules::CopiedFeatures, CExecuteRules::StructureCapacity,
     u"Memory exception for copied features array."},
    {&CExecuteRules::InputTargetWords, CExecuteRules::StructureCapacity,
     u"Memory exception for input target words array."},
    {&CExecuteRules::OutputTargetWords, CExecuteRules::StructureCapacity,
     u"Memory exception for output target words array."},
    {&CExecuteRules::FoundInputConstituents, CExecuteRules::FoundCapacity,
     u"Memory exception for found input constituents array."},
    {&CExecuteRules::TemporaryFoundInputConstituents, CExecuteRules::FoundCapacity,
     u"Memory exception for temporary found input constituents array."},
    {&CExecuteRules::OutputInsertedLocations, CExecuteRules::FoundCapacity,
     u"Memory exception for output inserted location array."},
};
constexpr size_t WorkArrayCount = sizeof(WorkArrays) / sizeof(WorkArrays[0]);

// A generator is built for every verse: the arrays of one that ended wait,
// sized and emptied, for the next one, instead of being made afresh.
using WorkArraySet = std::array<CStringArray, WorkArrayCount>;
std::vector<WorkArraySet>& SpareWorkArrays()
{
    // One pool per thread, so it needs no lock. A set goes to the pool of the thread that destroys
    // the generator.
    static thread_local std::vector<WorkArraySet> spares;
    return spares;
}
// Bounds the memory each thread holds on to: with four sets waiting, the arrays of a fifth
// generator are simply freed.
constexpr size_t KeptWorkArraySets = 4;

}  // namespace

CExecuteRules::CExecuteRules()
{
    std::vector<WorkArraySet>& spares = SpareWorkArrays();
    if (!spares.empty()) {
        // The swap leaves this object's new, unsized arrays in the set, and pop_back then destroys
        // them. The reference is dead after that call.
        WorkArraySet& set = spares.back();
        for (size_t i = 0; i < WorkArrayCount; ++i)
            std::swap(this->*WorkArrays[i].Array, set[i]);
        spares.pop_back();
        // No sizing is needed here, since the destructor keeps a set only when each array has its
        // size from the table.
        return;
    }
    // Sized in this order; a failure names its array and work goes on.
    for (const WorkArray& w : WorkArrays)
        CQM1Doc::SizeWorkArray(this->*w.Array, w.Size, w.Failure);
}

CExecuteRules::~CExecuteRules()
{
    std::vector<WorkArraySet>& spares = SpareWorkArrays();
    if (spares.size() >= KeptWorkArraySets)
        return;
    // An array whose sizing failed, or that was resized since, disqualifies the whole set: the
    // constructor takes a spare without checking its sizes.
    for (const WorkArray& w : WorkArrays)
        if ((this->*w.Array).GetSize() != w.Size)
            return;
    // Growing the pool may allocate, and an exception that left a destructor would end the
    // program.
    try {
        WorkArraySet& set = spares.emplace_back();
        for (size_t i = 0; i < WorkArrayCount; ++i) {
            CStringArray& array = this->*WorkArrays[i].Array;
            // The entries are emptied but the array keeps its size. The constructor clears
            // nothing, so text left here would show up in the next verse.
            for (CString& entry : array)
                if (!entry.IsEmpty())
                    entry.Empty();
            std::swap(array, set[i]);
        }
    } catch (const std::bad_alloc&) {
        // Nothing is kept; the next generator sizes its own.
    }
}

void CExecuteRules::ShowGrammarSpyStep(CString message, int word, int structureFlag, int extra)
{
    GrammarSpyStep step;
    step.Message = message;
    step.Word = word;
    step.StructureFlag = structureFlag;
    step.Extra = extra;
    step.RuleType = CurrentRuleType;
    step.StructureNumber = CurrentStructure;
    for (int i = 0; i < 3; ++i)
        step.GrammarSpyTexts[i] = GrammarSpyTexts[i];
    step.TableKind = StepTableKind;
    step.Document = Document;
    GrammarSpyChoice choice;
    // Without a window, the choice keeps its default values and the code below acts on those.
    if (Window)
        choice = Window->ShowGrammarSpyStep(step);
    // Returns before any flag is touched, so step mode stays on for the next step.
    if (choice.NextStep)
        return;
    // "Finish Generation" leaves all four clear: the run goes on unstopped.
    StepMode = FALSE;
    // All four are assigned together, so a run-until choice made at an earlier stop does not
    // linger beside the new one.
    TerminateRequested = choice.Terminate;
    GoUntilInputStructureFound = choice.GoUntilInputStructureFound;
    GoToNextWord = choice.GoToNextWord;
    GoToNextStructure = choice.GoToNextStructure;
}

void CExecuteRules::TraceRedisplay()
{
    if (!Window)
        return;
    Window->RedisplayStructure(WordCount);
    Window->SetTracedRuleType(CurrentRuleType);
    Window->ClearStructureGrid();
}

void CExecuteRules::TraceHighlight(int token, int colour, BOOL scroll)
{
    // A negative token means none, so a position of -1 can be passed in without a test by the
    // caller.
    if (Window && token >= 0)
        Window->HighlightWord(token, colour, scroll);
}

void CExecuteRules::TraceClearHighlights()
{
    if (Window)
        Window->ClearWordHighlights();
}

void CExecuteRules::TraceScrollTo(int token)
{
    if (Window && token >= 0)
        Window->ScrollToWord(token);
}

CString CExecuteRules::VerseReferenceText() const
{
    // A verse from no source text (a grammar issue's structure) has no book,
    // nor has one whose number its text does not have.
    const CString book = Book > 0 && Book <= CReferenceUtils::GetBookCount(VerseSourceTextType)
                             ? CReferenceUtils::GetBookName(Book, VerseSourceTextType, Document)
                             : CString();
    CString text;
    // The name look-up can answer with the text "Out of Range", which must not be printed as a
    // book. Chapter 3, verse 16 then reads "3:16".
    if (book.IsEmpty() || book == u"Out of Range")
        text.Format(u"%i:%i", Chapter, Verse);
    else
        text.Format(u"%s %i:%i", book.GetString(), Chapter, Verse);
    return text;
}

CString CExecuteRules::VerseOverflowMessage() const
{
    CString text;
    text.Format(u"The verse %s could not be generated completely: its rules would need more than %i "
                u"words, and a verse can hold no more than that.  The generation of this verse was stopped.",
                VerseReferenceText().GetString(), CQM1Doc::MaxVerseTokens);
    return text;
}

BOOL CExecuteRules::IsBracketToken(const CString& token)
{
    const std::u16string_view text = token.view();
    // The size is tested first because text[0] needs a character. "[" passes, while "[]" and the
    // empty text do not.
    return text.size() == 1 && std::u16string_view(u"{}[]()").find(text[0]) != std::u16string_view::npos;
}

BOOL CExecuteRules::HasRoomFor(int count)
{
    if (count <= 0)
        return TRUE;
    // Filling the verse exactly to the limit is allowed. Once VerseOverflow is set, every request
    // for one or more tokens is refused, even one that would fit. The array size is checked too,
    // because an insertion writes up to index WordCount + count - 1.
    if (!VerseOverflow && WordCount + count <= CQM1Doc::MaxVerseTokens &&
        Document->TranslationSourceWords.GetSize() >= CQM1Doc::MaxVerseTokens)
        return TRUE;
    if (!VerseOverflow) {
        // The flag makes the message appear once; later refusals are silent.
        VerseOverflow = TRUE;
        AfxMessageBox(VerseOverflowMessage(), MB_OK);
    }
    return FALSE;
}

namespace {

// The arrays whose entries travel with their token.
template <typename F>
void ForEachShiftedArray(CQM1Doc& doc, F&& f)
{
    f(doc.TranslationSourceWords);
    f(doc.TranslationFeatures);
    f(doc.TranslationTargetWords);
    f(doc.TranslationTargetGlosses);
    f(doc.TranslationHistory);
    f(doc.TranslationBriefGlosses);
}

}  // namespace

BOOL CExecuteRules::InsertTokens(int position, int count)
{
    // A position equal to WordCount is valid and appends. The position is tested before the room,
    // so a bad position never raises the overflow message.
    if (position < 0 || position > WordCount || !HasRoomFor(count))
        return FALSE;
    if (count <= 0)
        return TRUE;
    CQM1Doc& doc = *Document;
    // Runs from the last token down because source and target overlap; going up would overwrite
    // tokens not yet moved. With 5 tokens, position 2 and count 2, token 4 goes to 6, 3 to 5 and 2
    // to 4. Slots 2 and 3 still hold their old text and are then emptied for the caller to fill.
    ForEachShiftedArray(doc, [&](CStringArray& a) {
        for (int i = WordCount - 1; i >= position; --i)
            a[i + count] = a[i];
        for (int i = position; i < position + count; ++i)
            a[i].Empty();
    });
    // Entry indexes and colours are numbers, outside the string arrays above, and need the same
    // shift in the same order.
    for (int i = WordCount - 1; i >= position; --i) {
        doc.TranslationEntryIndexes[i + count] = doc.TranslationEntryIndexes[i];
        doc.TraceWordColors[i + count] = doc.TraceWordColors[i];
    }
    for (int i = position; i < position + count; ++i) {
        doc.TranslationEntryIndexes[i] = 0;
        doc.TraceWordColors[i] = 0;
    }
    // Changed only now, since the loops above count from the old value.
    WordCount += count;
    // With CurrentPosition 2, inserting 2 tokens at 2 gives 4. An unset position of -1 stays as it
    // is, because position is never negative here.
    if (CurrentPosition >= position)
        CurrentPosition += count;
    if (Breakpoint.Position >= position)
        Breakpoint.Position += count;
    return TRUE;
}

void CExecuteRules::RemoveTokens(int position, int count)
{
    if (position < 0 || position >= WordCount || count <= 0)
        return;
    // A run that reaches past the end is cut: with 5 tokens, position 3 and count 10, two tokens
    // are removed.
    if (position + count > WordCount)
        count = WordCount - position;
    CQM1Doc& doc = *Document;
    // Runs upward, the reverse of insertion, so each token is read before its slot is overwritten.
    // With 6 tokens, position 1 and count 2, tokens 3, 4 and 5 go to 1, 2 and 3. Slots 4 and 5 are
    // then emptied so that no copies remain behind the verse.
    ForEachShiftedArray(doc, [&](CStringArray& a) {
        for (int i = position; i + count < WordCount; ++i)
            a[i] = a[i + count];
        for (int i = WordCount - count; i < WordCount; ++i)
            a[i].Empty();
    });
    for (int i = position; i + count < WordCount; ++i) {
        doc.TranslationEntryIndexes[i] = doc.TranslationEntryIndexes[i + count];
        doc.TraceWordColors[i] = doc.TraceWordColors[i + count];
    }
    for (int i = WordCount - count; i < WordCount; ++i) {
        doc.TranslationEntryIndexes[i] = 0;
        doc.TraceWordColors[i] = 0;
    }
    WordCount -= count;
    // A position inside the removed run goes to the token that follows it.
    auto keep = [&](int& p) {
        // Removing 2 tokens at 1 turns 5 into 3 and 2 into 1, while 0 and -1 stay. When the run
        // ends the verse, a position inside it becomes the new WordCount, one past the last token.
        if (p >= position + count)
            p -= count;
        else if (p >= position)
            p = position;
    };
    keep(CurrentPosition);
    keep(Breakpoint.Position);
}
