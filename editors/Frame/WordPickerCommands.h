#pragma once
// The structure commands that take their words from the word picker (Insert
// Word, Add Word) and the feature picker's use on a position's label, as the
// clitic and feature copying editors share them (they show the refusals and
// keep the pending command).
#include "editors/Frame/StructurePositions.h"

#include <functional>

class CQM1Doc;
class CWnd;
class RuleEditorFrame;
class StructureTip;

// Whether the word picker is registered; without it the person is told so,
// and Insert Word and Add Word arm nothing.
bool WordPickerAvailable();

// The picker mode in which Insert Word also takes a new word typed with its
// tag (the feature copying editor's).
inline constexpr int NewWordPickerMode = 6;

// Insert Word: the word picked (picker mode `pickerMode`) goes in at `at`. A
// pronoun may bring, when the person says so, the noun of the Thing List it
// copies a feature from (chosen among the nouns), inserted after it; `at`
// moves to it. In NewWordPickerMode a new word typed with its tag goes in as
// a position of its own. `inserted` is told each position put in. FALSE when
// no word was picked; otherwise `refusal` is what to show, or empty.
bool InsertPickedWord(CQM1Doc* doc, CWnd* owner, int pickerMode, StructurePositions& positions, int& at,
    int* sourcePosition, int* destinationPosition, const std::function<void(int)>& inserted, CString& refusal);

// The word category (1-8) whose entries Add Word offers for the position at
// `at`, or 0 when it holds no word.
int AddWordCategory(const StructurePositions& positions, int at);
// Add Word: the entry picked among the category's words toggled in the
// position's target words.
void TogglePickedEntry(CQM1Doc& doc, CWnd* owner, ConstituentPosition& position, int category);
// Add Word on the position at `at` of an editor: a position that holds no
// word is refused through the armed button; otherwise the tip is hidden and
// the entry picked is toggled in the position's words. FALSE when the
// position was refused (or there is no document), before any picker.
bool AddWordAt(RuleEditorFrame& editor, StructureTip& tip, StructurePositions& positions, int at);

// The feature picker's mode for setting the features of a label of the
// category (23 a word, 5 a phrase, 6 a clause), and what the label keeps of
// the picker's text after its tag.
int FeatureSettingPickerMode(int category);
CString FeaturesKeptFromPicker(const CString& pickerText, int category);
