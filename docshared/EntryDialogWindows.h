#pragma once
// The entry dialogs that the document itself opens, as windows of the opener
// table: the one-line prompt (OpenerWindow::NewWord), the gloss and comment
// dialog (NewWordGloss), the stem features and forms dialog (NewRootFeatures)
// and the category picker with its launch form (SelectSyntacticCategory).
// The document stands below these dialogs, so it reaches them only by their
// keys; what each key hands over and reads back is written beside it in
// openers/WindowOpeners.h.
#include "openers/WindowOpeners.h"

// Registers the four keys.
void RegisterEntryDialogWindows();
