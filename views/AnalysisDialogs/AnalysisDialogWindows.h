#pragma once
// The dialogs the analysis views share, registered in the opener table with
// their templates.
void RegisterAnalysisDialogWindows();
