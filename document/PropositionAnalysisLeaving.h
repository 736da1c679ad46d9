#pragma once
// What the main frame and the document ask of the Proposition Analysis view
// (13) before it is left, replaced or set up again: whether its verse has
// unsaved edits, to save them (FALSE when the verse could not be saved: the
// view stays, with its edits), and to reload the project afterwards.
#include "platform/afx.h"

class CPropositionAnalysisLeaving {
public:
    virtual ~CPropositionAnalysisLeaving() = default;
    virtual BOOL HasUnsavedEdits() = 0;
    virtual BOOL SaveOnLeave() = 0;
    virtual void ReloadProject() = 0;
    // Before the view is set up again on the same window: what its set-up
    // creates (fonts, information panes, pictures) is let go first.
    virtual void ReleaseResources() = 0;

    // The one save question of every way out of the view (another view, the
    // program's end, the audience sheet's set-up again): asked only when the
    // verse has unsaved edits; Yes saves. FALSE keeps the view: its verse was
    // not saved.
    BOOL ConfirmLeavingVerse();
};
