#pragma once
// The feature copying rule editor in the opener table (rule type 1).
void RegisterFeatureCopyingEditors();
