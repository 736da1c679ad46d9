#pragma once
// The lexical rules of a form that a forms table of a Word document describes
// in a few words, such as "Stem + '-s'; 'y'+'s'->'ie'+'s' (after y)":
// parts separated by ";", each an affix part (holds "Stem": a Simple rule
// that adds a prefix, a suffix or a word), a change part (holds "->": a
// Morphophonemic rule where the affix meets the stem) or the name of another
// form of the category (a Lexical Form Selection rule that copies it, after
// which nothing more is read). Other parts are passed over.
//
// The rules come back as the fields of Rules_Lexical rows, in the order of
// the parts; writing them is the importer's.
#include <vector>

#include "platform/afx.h"

struct FormDescriptionRule {
    int Kind = 0;  // RuleType: 0 Simple, 1 Morphophonemic, 2 Lexical Form Selection
    CString RulesName;
    int Modification = 0;
    CString RulesParsing;
    CString BaseForm;
    CString Morpheme;
    CString ExtraMorpheme;
    CString Comment;
    CString CommentFonts;
};

inline constexpr int FormRuleSimple = 0;
inline constexpr int FormRuleMorphophonemic = 1;
inline constexpr int FormRuleCopy = 2;

// formNames: the names of the category's lexical forms, in their order.
std::vector<FormDescriptionRule> BuildFormDescriptionRules(const CString& formName, const CString& description,
                                                           const std::vector<CString>& formNames);
