#pragma once
// The Generate Text view's resources (its form, menus and dialog templates)
// are C++ data beside the view. The program registers them at start-up after
// the shared resources; test executables do so in their main().
void RegisterGenerateTextResources();

// One registration function per resource file of the view.
void RegisterTranslationViewTemplates();     // form 107, menus 316 and 317
void RegisterTranslationSetupTemplates();    // Generation Setup (173)
void RegisterVerseDialogTemplates();         // Regenerate Verse (348), verse sentence (240), New Rule Count (262)
void RegisterCharacterAndPrinterTemplates(); // Unspecified character (151), Print / Export Text (202)
