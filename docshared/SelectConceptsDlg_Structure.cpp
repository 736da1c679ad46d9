// CSelectConceptsDlg: the structure searched for, as slots of words and
// labels; loading it from StructureText, inserting slots and the operations
// the structure editor's buttons arm for the next click on the grid.
#include "docshared/SelectConceptsDlg.h"
#include "docshared/WordFeaturesDlg.h"

#include "document/QM1Doc.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "openers/WindowOpeners.h"

namespace {

// The marker characters a word entry may begin with.
bool IsStructureMarker(const CString& entry)
{
    if (entry.IsEmpty())
        return false;
    const TCHAR c = entry[0];
    return c == u'*' || c == u'&' || c == u'^';
}

// Takes off one leading marker at most, so that brackets and words can be compared whether they
// are marked or not. An entry without a marker comes back as it is.
CString WithoutStructureMarker(const CString& entry)
{
    return IsStructureMarker(entry) ? entry.Mid(1) : entry;
}

// The 250 is written out here and in the message of LoadStructureGrid, so both texts have to
// follow StructureCapacity when it changes.
const LPCTSTR StructureFullMessage =
    u"The structure can't hold more than 250 words.  Delete a word before you add another one.";

}  // namespace

// Compares the label's first two characters, case included: "N-" gives 1 but "n-" gives 101.
// Numbers 1 to 8 belong to word tags, 101 to 105 to phrase and clause tags. 0 means an unknown tag
// or an empty label, as closing brackets have.
int CSelectConceptsDlg::CategoryFromTag(CString label)
{
    static const struct {
        const char16_t* tag;
        int category;
    } Tags[] = {
        {u"N-", 1}, {u"V-", 2}, {u"A-", 3}, {u"a-", 4}, {u"P-", 5}, {u"C-", 6}, {u"p-", 7},
        {u"r-", 8}, {u"n-", 101}, {u"v-", 102}, {u"j-", 103}, {u"d-", 104}, {u"c-", 105},
    };
    const CString tag = label.Left(2);
    for (const auto& t : Tags)
        if (tag == t.tag)
            return t.category;
    return 0;
}

// Grows the arrays to StructureCapacity but doesn't shrink them. SetAt and GetAt are then valid
// for every slot below the capacity, whatever StructureWordCount is.
void CSelectConceptsDlg::EnsureStructureArrays()
{
    if (StructureWords.GetSize() < StructureCapacity)
        StructureWords.SetSize(StructureCapacity);
    if (StructureLabels.GetSize() < StructureCapacity)
        StructureLabels.SetSize(StructureCapacity);
}

void CSelectConceptsDlg::ClearStructure()
{
    EnsureStructureArrays();
    for (int i = 0; i < StructureCapacity; ++i) {
        StructureWords.SetAt(i, CString());
        StructureLabels.SetAt(i, CString());
        ColumnMarks[i] = 0;
        NominalIndices[i] = 0;
    }
    // An emptied structure still holds the main clause, hence the count of 2. InsertConceptSlot
    // relies on the closing brace being last when no slot is selected.
    StructureWords.SetAt(0, u"{");
    StructureLabels.SetAt(0, u"c-");
    StructureWords.SetAt(1, u"}");
    StructureWordCount = 2;
}

void CSelectConceptsDlg::LoadStructureGrid()
{
    // Clearing also sets the nominal indices to 0; none are read from StructureText here. The
    // count of 2 it leaves is replaced at the end, so an empty text gives a count of 0.
    ClearStructure();
    int count = 0;
    BOOL cut = FALSE;
    int start = 0;
    const int length = StructureText.GetLength();
    // A line break at the very end adds no slot, while an empty line in between does. With two
    // one-letter lines, each ended by a break, the length is 6 and start goes 0, 3, 6: two slots.
    while (start < length) {
        int end = StructureText.Find(u"\r\n", start);
        if (end < 0)
            end = length;
        // Tested before a line is stored, so a text that exactly fills the capacity is not
        // reported as cut.
        if (count == StructureCapacity) {
            cut = TRUE;
            break;
        }
        const CString line = StructureText.Mid(start, end - start);
        const int separator = line.Find(FieldSeparator);
        if (separator < 0 || FieldSeparator.IsEmpty()) {
            // A line without a separator is a word with no label.
            StructureWords.SetAt(count, line);
            StructureLabels.SetAt(count, CString());
        } else {
            // The label is the second field; whatever follows a second separator is dropped.
            CString label = line.Mid(separator + FieldSeparator.GetLength());
            const int next = label.Find(FieldSeparator);
            if (next >= 0)
                label = label.Left(next);
            StructureWords.SetAt(count, line.Left(separator));
            StructureLabels.SetAt(count, label);
        }
        ++count;
        start = end + 2;
    }
    StructureWordCount = count;
    if (cut)
        AfxMessageBox(u"The structure has more than 250 words.  Only its first 250 words are shown and searched for.");
}

// Moves the slots from position on one place right. It doesn't raise StructureWordCount or empty
// the gap, which still holds its old entry: a caller must fill word, label and index and then add
// 1 to the count. A position equal to the count is valid and moves nothing. ColumnMarks are not
// moved.
BOOL CSelectConceptsDlg::OpenStructureGapAt(int position)
{
    EnsureStructureArrays();
    if (position < 0 || position > StructureWordCount)
        return FALSE;
    if (StructureWordCount >= StructureCapacity) {
        AfxMessageBox(StructureFullMessage);
        return FALSE;
    }
    // Runs from the end down, since going up would copy the slot at position over all that follow.
    // With 4 slots and position 1, slot 3 goes to 4, 2 to 3 and 1 to 2.
    for (int i = StructureWordCount; i > position; --i) {
        StructureWords.SetAt(i, StructureWords.GetAt(i - 1));
        StructureLabels.SetAt(i, StructureLabels.GetAt(i - 1));
        NominalIndices[i] = NominalIndices[i - 1];
    }
    return TRUE;
}

void CSelectConceptsDlg::OpenStructureGap()
{
    OpenStructureGapAt(StructureWordIndex);
}

// The index is 0-based, and a negative one inserts the placeholder "." instead of a concept. The
// range check on the category also protects the lookup in CategoryTags.
void CSelectConceptsDlg::InsertConceptSlot(int category, int index, BOOL parenthesised)
{
    static const char16_t* const CategoryTags[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    if (category < 1 || category > 8)
        return;
    CString word = u".";
    if (index >= 0)
        word = GetConceptSenseLetter(category, index) + GetConceptText(category, index, 0);
    if (parenthesised)
        word = u"(" + word + u")";
    int position = StructureWordIndex;
    // With no slot selected the word goes before the last slot, which keeps the closing brace at
    // the end: "{" and "}" alone give position 1.
    if (position < 0)
        position = StructureWordCount > 0 ? StructureWordCount - 1 : 0;
    if (!OpenStructureGapAt(position))
        return;
    StructureWords.SetAt(position, word);
    StructureLabels.SetAt(position, CategoryTags[category - 1]);
    NominalIndices[position] = 0;
    ++StructureWordCount;
    RedrawStructureGrid();
}

// Inserts one half of a bracket pair and arms the other, so that successive clicks alternate: 3
// and 4, 5 and 6, up to 11 and 12. If no gap can be opened, PendingOperation stays as it was and
// the next click tries the same half again.
void CSelectConceptsDlg::InsertStructureBracket(int position, LPCTSTR word, LPCTSTR label)
{
    if (!OpenStructureGapAt(position))
        return;
    StructureWords.SetAt(position, word);
    StructureLabels.SetAt(position, label);
    NominalIndices[position] = 0;
    ++StructureWordCount;
    // Marks belong to column numbers and did not move with the slots. InsertConceptSlot leaves
    // them, so there the mark set by the click ends up on the new word.
    for (int& mark : ColumnMarks)
        mark = 0;
    switch (PendingOperation) {
    case 3:
        PendingOperation = 4;
        break;
    case 4:
        PendingOperation = 3;
        break;
    case 5:
    case 7:
    case 9:
    case 11:
        ++PendingOperation;
        break;
    // From ApplyStructureOperation this is reached with the closing operations 6, 8, 10 and 12,
    // which go back to 5, 7, 9 and 11.
    default:
        --PendingOperation;
        // The closing half done: the phrase button that armed it shows pushed again.
        if (PendingOperation == 5 || PendingOperation == 7)
            ShowStructureButtonPushed(PendingOperation == 5 ? 2 : 3);
        break;
    }
}

// Carries out the armed operation at StructureWordIndex, which OnGrid1325Event50 sets just before.
// The position may equal the count, because a click on the right half of the last column inserts
// behind it.
void CSelectConceptsDlg::ApplyStructureOperation()
{
    const int pos = StructureWordIndex;
    if (pos < 0 || pos > StructureWordCount)
        return;
    // Only the insertions may act just past the last slot.
    const BOOL onSlot = pos < StructureWordCount;
    switch (PendingOperation) {
    case 3:
        InsertStructureBracket(pos, u"[", u"c-");
        break;
    case 4:
        InsertStructureBracket(pos, u"]", u"");
        break;
    case 5:
        InsertStructureBracket(pos, u"(", u"n-");
        break;
    case 7:
        InsertStructureBracket(pos, u"(", u"v-");
        break;
    case 9:
        InsertStructureBracket(pos, u"(", u"j-");
        break;
    case 11:
        InsertStructureBracket(pos, u"(", u"d-");
        break;
    // A closing bracket carries no label, so the four phrase kinds share one branch; the kind
    // stands in the label of the opening bracket.
    case 6:
    case 8:
    case 10:
    case 12:
        InsertStructureBracket(pos, u")", u"");
        break;
    case 13:
        if (onSlot)
            EditStructureFeatures(pos);
        break;
    case 14:
        if (onSlot)
            AddConceptToWord(pos);
        break;
    case 15:
        InsertWordFromPicker();
        break;
    case 16:
        if (onSlot)
            ToggleNotPresent(pos);
        break;
    case 26:
        // Needs no onSlot test: DeleteStructureWord checks the position itself and tells the user.
        DeleteStructureWord();
        break;
    case 29:
        if (onSlot)
            SetNominalIndex(pos);
        break;
    default:
        break;
    }
}

// The feature picker, modal, over the word's letters; TRUE after OK with the
// letters chosen.
BOOL CSelectConceptsDlg::PickFeaturesWithPicker(CQM1Doc* doc, int category, int kind, CString& letters)
{
    CWordFeaturesDlg picker;
    picker.Document = doc;
    picker.Category = category;
    picker.Mode = kind;
    picker.FeatureText = letters;
    if (picker.DoModal() != IDOK)
        return FALSE;
    letters = picker.FeatureText;
    return TRUE;
}

// The word picker ("Select a Word"), modal, through the opener table, with its
// "Example Only" check hidden; TRUE after OK with the category and the
// 1-based number of the concept chosen.
BOOL CSelectConceptsDlg::PickSourceConceptWithPicker(CQM1Doc* doc, int category, int kind, int& chosenCategory,
                                                     int& number, BOOL& exampleOnly)
{
    OpenerInputs in;
    in.doc = doc;
    in.mode = kind;
    in.category = category;
    in.kind = 0;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, CWnd::GetActiveWindow()) != IDOK)
        return FALSE;
    // The output arguments are written after OK only, so a cancelled picker leaves the caller's
    // values alone.
    chosenCategory = out.category;
    number = out.index;
    exampleOnly = out.count != 0;
    return TRUE;
}

// The two-character tag is kept and just the codes behind it are edited. The picker's mode follows
// the tag: "N-" (1) gives 9, "n-" (101) gives 20 and "c-" (105) gives 21. Closing brackets have an
// empty label and are left alone.
void CSelectConceptsDlg::EditStructureFeatures(int pos)
{
    const CString label = StructureLabels.GetAt(pos);
    if (label.IsEmpty() || !PickFeatures)
        return;
    const int category = CategoryFromTag(label);
    const int kind = category <= 8 ? 9 : category <= 104 ? 20 : 21;
    CString letters = label.Mid(2);
    if (PickFeatures(Document, category, kind, letters))
        StructureLabels.SetAt(pos, label.Left(2) + letters);
}

// Works as a toggle: a concept not yet in the word's comma list is added, one already there is
// taken out. Phrase and clause brackets are refused by the category test.
void CSelectConceptsDlg::AddConceptToWord(int pos)
{
    const CString label = StructureLabels.GetAt(pos);
    if (label.IsEmpty())
        return;
    const int category = CategoryFromTag(label);
    if (category >= 9 || category < 1 || !PickSourceConcept)
        return;
    int chosenCategory = category;
    int number = 0;
    BOOL exampleOnly = FALSE;
    if (!PickSourceConcept(Document, category, 4, chosenCategory, number, exampleOnly) || number - 1 < 0)
        return;
    const CString key = GetConceptSenseLetter(category, number - 1) + GetConceptText(category, number - 1, 0);

    CString word = StructureWords.GetAt(pos);
    CString marker;
    if (IsStructureMarker(word)) {
        marker = word.Left(1);
        word = word.Mid(1);
    }
    // A parenthesised entry counts as the placeholder, so the chosen concept replaces it instead
    // of joining it.
    if (word.Left(1) == u"(")
        word = u".";
    // Commas at both ends make the search match whole entries: ",Ab," is found in ",Ab,Abc," but
    // not in ",Abc,".
    const CString list = u"," + word + u",";
    const CString probe = u"," + key + u",";
    const int at = list.Find(probe);
    if (at < 0) {
        if (list == u",.,")
            StructureWords.SetAt(pos, marker + key);
        else
            StructureWords.SetAt(pos, StructureWords.GetAt(pos) + u"," + key);
        return;
    }
    // One of the two commas around the entry is kept. Taking "Bc" out of ",Ab,Bc,Cd," finds it at
    // 3 and joins ",Ab" with ",Cd,"; the outer commas are then trimmed. Removing the sole entry
    // leaves nothing, and "." takes its place.
    CString result = list.Left(at) + list.Mid(at + probe.GetLength() - 1);
    if (result.Left(1) == u",")
        result = result.Mid(1);
    if (result.Right(1) == u",")
        result = result.Left(result.GetLength() - 1);
    if (result.IsEmpty())
        result = u".";
    StructureWords.SetAt(pos, marker + result);
}

void CSelectConceptsDlg::InsertWordFromPicker()
{
    if (!PickSourceConcept)
        return;
    int chosenCategory = 0;
    int number = 0;
    BOOL exampleOnly = FALSE;
    if (!PickSourceConcept(Document, 0, 0, chosenCategory, number, exampleOnly) || chosenCategory <= 0)
        return;
    // The picker's number is 1-based; 0 becomes index -1 and so inserts the placeholder.
    InsertConceptSlot(chosenCategory, number - 1, exampleOnly);
}

// Clears whichever marker is there, or sets "*" if there is none. On an opening "[" or "(" the
// whole span up to its partner follows the first slot, so the entries inside are set alike and not
// flipped one by one.
void CSelectConceptsDlg::ToggleNotPresent(int pos)
{
    CString w = StructureWords.GetAt(pos);
    const BOOL clearing = IsStructureMarker(w);
    const CString inner = WithoutStructureMarker(w);
    StructureWords.SetAt(pos, clearing ? inner : u"*" + inner);
    if (inner != u"[" && inner != u"(")
        return;
    const CString closing = inner == u"[" ? u"]" : u")";
    // Counts nested brackets of the same kind. For "( . ( . ) )" the depth after the first slot
    // goes 0, 1, 1, 0, -1, and the loop stops once the outer closing bracket has been changed.
    int depth = 0;
    for (int i = pos + 1; i < StructureWordCount; ++i) {
        const CString entry = WithoutStructureMarker(StructureWords.GetAt(i));
        if (entry == inner)
            ++depth;
        else if (entry == closing)
            --depth;
        StructureWords.SetAt(i, clearing ? entry : u"*" + entry);
        if (depth < 0)
            break;
    }
}

void CSelectConceptsDlg::SetNominalIndex(int pos)
{
    const CString label = StructureLabels.GetAt(pos);
    if (label.IsEmpty())
        return;
    if (CategoryFromTag(label) != 1) {
        AfxMessageBox(u"You can only set indices for Nouns.  Please click on a Noun in the input structure.");
        return;
    }
    CSelectSyntacticCategoryDlg picker;
    picker.Mode = CSelectSyntacticCategoryDlg::IndexMode;
    picker.Document = Document;
    // 0 is accepted and means no index is drawn; 1 to 9 appear as letters under the noun.
    if (picker.DoModal() == IDOK && picker.Result >= 0 && picker.Result <= 9)
        NominalIndices[pos] = picker.Result;
}
