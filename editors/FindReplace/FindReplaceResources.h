#pragma once
// The find/replace rule editor's template is C++ data beside it. The
// editor's registration function registers it with the editor; the editor
// tests do so in their main().
void RegisterIdiomRuleTemplates();  // "Find / Replace Rule" (186)
