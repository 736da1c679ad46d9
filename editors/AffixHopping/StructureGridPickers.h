#pragma once
// The structure buttons that ask a picker: Features (the feature picker on
// a label), Insert Word and Add Word (the target word picker through the
// opener table), shared by both structure grids.
#include "editors/Frame/StructurePositions.h"
#include "platform/ui.h"

class CQM1Doc;

// The label's features chosen again; FALSE when nothing changed (an empty
// or unknown label, or Cancel).
BOOL PickLabelFeatures(CWnd* parent, CQM1Doc* doc, CString& label);
// A word picked and inserted at `s`; a pronoun may bring a noun after it.
// `inserted` gives how many constituents went in. The refusal to show, or
// empty.
CString InsertPickedWord(CWnd* parent, CQM1Doc& doc, StructurePositions& positions, int s, int& inserted);
// A word naming the target word at `index` of `category` inserted at `s`
// (a pronoun may bring a noun after it; `inserted` counts them), and a new
// word typed with its tag ("&" and the tag). The refusal to show, or empty.
CString InsertTargetWord(CQM1Doc& doc, StructurePositions& positions, int s, int category, int index, int& inserted);
CString InsertTaggedWord(StructurePositions& positions, int s, const CString& tag, const CString& word);
// A word of the constituent's category toggled in its target words; FALSE
// when nothing was picked.
BOOL AddPickedWord(CWnd* parent, CQM1Doc& doc, ConstituentPosition& position);
