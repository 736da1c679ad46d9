#pragma once
// The target text view's form and verse context menu, registered at start-up
// after the shared resources; test executables do so in their main().
void RegisterEditTranslationResources();
