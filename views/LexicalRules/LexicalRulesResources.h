#pragma once
// The Lexical Rules dialog's template (140); registered with the development
// view's resources.
void RegisterLexicalRulesTemplates();
