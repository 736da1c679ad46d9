#pragma once
// The templates of the ontology and feature dialogs, and the ways the rest
// of the program opens them.
void RegisterOntologyTemplates();  // category names (245), Edit Feature Set (200)
// Puts the dialogs behind the windows that open them: "Edit Names" of the
// development setup sheet, the development view's "Feature Set", the
// feature-value picker's "Feature Set".
void RegisterOntologyDialogs();
// Takes them away again (tests that look at the program without them).
void UnregisterOntologyDialogs();
