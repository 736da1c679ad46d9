#pragma once
// The target lexicon view's resources are C++ data beside the view. The
// program registers them at start-up after the shared resources; test
// executables do so in their main().
void RegisterLexiconResources();

void RegisterTargetViewTemplates();  // form 104
// The lexicon dialogs that other windows open (lexicon/) come with them.
