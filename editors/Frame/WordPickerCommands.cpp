/*
 * Runs the modal word picker for Insert Word and Add Word and applies its answer to a structure.
 * Insert Word puts in new positions and reports a refusal as text for the caller to show, while
 * Add Word toggles an EntryID in an existing position. Picker indexes count from 1 and lexicon
 * indexes from 0, so 1 is taken off before each EntryID lookup.
 */
#include "editors/Frame/WordPickerCommands.h"

#include "editors/Frame/PositionCommands.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Frame/StructureGrid.h"
#include "editors/Frame/TargetWords.h"
#include "openers/WindowOpeners.h"

#include <algorithm>

bool WordPickerAvailable()
{
    if (CWindowOpeners::IsRegistered(OpenerWindow::SelectTargetWord))
        return true;
    CWindowOpeners::SayMissing(OpenerWindow::SelectTargetWord);
    return false;
}

// A true result does not mean that a word went in: the caller must still look at `refusal`.
// `inserted` runs after each successful insertion, so twice when a pronoun brings its noun.
bool InsertPickedWord(CQM1Doc* doc, CWnd* owner, int pickerMode, StructurePositions& positions, int& at,
    int* sourcePosition, int* destinationPosition, const std::function<void(int)>& inserted, CString& refusal)
{
    OpenerInputs in;
    in.doc = doc;
    in.mode = pickerMode;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, owner) != IDOK)
        return false;
    if (out.kind == 2) {
        // A word typed new with its tag names no entry of the lexicon, and
        // whatever category the list showed before does not apply to it.
        // Only the feature copying editor's picker offers such words.
        if (pickerMode != NewWordPickerMode)
            return false;
        CString typed = out.resultText;
        typed.Trim();
        refusal = typed.IsEmpty() ? CString(u"Please type the new word, or choose a word from the list.")
                                  : InsertNewWordConstituent(positions, at, out.ruleName, out.resultText,
                                        sourcePosition, destinationPosition);
        if (refusal.IsEmpty() && inserted)
            inserted(at);
        return true;
    }
    const int category = out.category;
    if (category <= 0 || !doc)
        return false;
    refusal = InsertWordConstituent(positions, at, category, GetTargetEntryID(*doc, category, out.index - 1),
        sourcePosition, destinationPosition);
    if (refusal.IsEmpty() && inserted)
        inserted(at);
    // Asked only once the pronoun is in place; a refused pronoun brings no noun.
    if (refusal.IsEmpty() && category == 7 &&
        AfxMessageBox(u"Do you want to copy a feature from the noun in the Thing List that corresponds to this "
                      u"pronoun?",
            MB_YESNO) == IDYES) {
        // The noun is chosen among the nouns, not taken at the pronoun's
        // index in another category's list.
        OpenerInputs nouns;
        nouns.doc = doc;
        nouns.mode = 3;
        nouns.category = 1;
        OpenerResults noun;
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, nouns, noun, owner) == IDOK && noun.index >= 1) {
            // The noun goes directly after the pronoun: with the pronoun at 4 it is inserted at 5.
            ++at;
            refusal = InsertWordConstituent(positions, at, 1, GetTargetEntryID(*doc, 1, noun.index - 1), sourcePosition,
                destinationPosition);
            if (refusal.IsEmpty() && inserted)
                inserted(at);
        }
    }
    return true;
}

// Phrase and clause labels (101-105) also give 0, as they have no word list to pick from.
int AddWordCategory(const StructurePositions& positions, int at)
{
    if (at < 0 || at >= positions.Count())
        return 0;
    const int category = CategoryFromLabel(positions.At(at).Features);
    return category >= 1 && category <= 8 ? category : 0;
}

void TogglePickedEntry(CQM1Doc& doc, CWnd* owner, ConstituentPosition& position, int category)
{
    OpenerInputs in;
    in.doc = &doc;
    in.mode = 3;
    in.category = category;
    OpenerResults out;
    // Cancel, or OK with no entry chosen, leaves the target words as they were.
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, owner) != IDOK || out.index < 1)
        return;
    ToggleWordEntry(position, GetTargetEntryID(doc, category, out.index - 1));
}

int FeatureSettingPickerMode(int category) { return category <= 8 ? 23 : category <= 104 ? 5 : 6; }

// For "abcde" a word label keeps "abc", a phrase label "bcd" and a clause label "cde". The max
// calls keep the length from going negative when the text has fewer than 2 characters.
CString FeaturesKeptFromPicker(const CString& pickerText, int category)
{
    if (category <= 8)
        return pickerText.Left(std::max(0, pickerText.GetLength() - 2));
    if (category <= 104)
        return pickerText.Mid(1, std::max(0, pickerText.GetLength() - 2));
    return pickerText.Mid(2);
}

// The checks come before HideTip, so a refused click leaves the tip showing. True means the picker
// was run, even if it was cancelled.
bool AddWordAt(RuleEditorFrame& editor, StructureTip& tip, StructurePositions& positions, int at)
{
    const int category = AddWordCategory(positions, at);
    if (category == 0) {
        editor.RefuseArmedClick(RuleEditorFrame::NoWordHere);
        return false;
    }
    if (!editor.Document)
        return false;
    tip.HideTip();
    TogglePickedEntry(*editor.Document, &editor, positions.At(at), category);
    return true;
}
