#pragma once
// Grammar Spy's template (270); registered with the development view's
// resources.
void RegisterGrammarSpyTemplates();
