#pragma once
// The constituent movement rule editor in the opener table (rule type 7),
// with its template.
void RegisterMovementRuleEditors();
// The editor's template.
void RegisterMovementResources();
