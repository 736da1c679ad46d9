#pragma once
// The templates of the ontology and feature dialogs.
void RegisterOntologyTemplates();  // category names (245), Edit Feature Set (200), Word List (266, menu 370),
                                  // Edit Feature Values (138), Ontology Category (382)
