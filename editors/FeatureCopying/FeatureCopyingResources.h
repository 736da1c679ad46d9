#pragma once
// The feature copying rule editor's templates are C++ data beside it. The
// program registers them at start-up after the shared resources; the editor
// tests do so in their main().
void RegisterFeatureCopyingResources();

void RegisterAgreementRuleTemplates();  // "Feature Copying/Setting Rule" (187)
