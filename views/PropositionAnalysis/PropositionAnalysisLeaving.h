#pragma once
// What the main frame asks of the Proposition Analysis view (13) when it is
// left: whether its verse has unsaved edits, to save them (FALSE when the
// verse could not be saved: the view stays, with its edits), and to reload
// the project afterwards.
#include "platform/afx.h"

class CPropositionAnalysisLeaving {
public:
    virtual ~CPropositionAnalysisLeaving() = default;
    virtual BOOL HasUnsavedEdits() = 0;
    virtual BOOL SaveOnLeave() = 0;
    virtual void ReloadProject() = 0;
};
