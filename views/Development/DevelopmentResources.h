#pragma once
// The development view's resources (its form, menus, bitmaps and the Word
// documents and source databases page) are C++ data beside the view. The
// program registers them at start-up after the shared resources; test
// executables do so in their main().
void RegisterDevelopmentResources();

void RegisterDevelopmentViewTemplates();  // form 106, menus 287, 372, 373, bitmaps 175, 337, 338
void RegisterSourceTextsTemplates();      // "Word Docs and Source DBs" page (350)
void RegisterDevelopmentSetupTemplates(); // setup sheet pages Fonts, Views, Colors, Hide Features (321, 322, 323, 360)
// Also registered with them: Grammar Spy (270) and the Lexical Rules dialog (140).
