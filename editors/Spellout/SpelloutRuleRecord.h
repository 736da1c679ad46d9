// The row of one spellout or lexical rule as the spellout rule editor loads
// and saves it: Rules_Lexical (mode 0), Rules_Spellout (1) or
// Rules_PronounSpellout (2).
#pragma once

#include "platform/afx.h"

class CQM1Doc;

struct SpelloutRuleRecord {
    // Capacities the editor's arrays and the store's readers rely on.
    static constexpr int TriggerLimit = 1000;
    static constexpr int StructureListLimit = 100;

    int Position = -1;  // row position among all rows of the table; -1 adds a row
    int Category = 0;
    CString GroupName;  // the lexical form (FormName) in mode 0
    int Kind = 0;       // 0 Simple ... 5 Suppletive Forms
    CString RulesName;
    int Modification = 0;
    CString RulesParsing, BaseForm, Morpheme;
    CString Parsing;           // ExtraMorpheme in mode 0
    CString Comment;
    BOOL Status = TRUE;
    CString InfixPlaceHolder;  // InfixParsing in mode 0
    CString TargetWord;        // TriggerWords in mode 0
    CString CommentFonts, TableComments, NameFonts, GrammarTopics;
    CString InputStructures, OutputStructures;  // modes 1 and 2 only

    bool operator==(const SpelloutRuleRecord&) const = default;

    // Rule ruleNumber (from 1) of the category and group. The position, or -1
    // with the record left as it was. An empty language is the open project.
    int Load(CQM1Doc& doc, int mode, int category, const CString& groupName, int ruleNumber,
             const CString& language = CString());
    // Checks the rule's capacities, then writes it (every save from the
    // editor empties the rule's References). FALSE when nothing was written;
    // the person has been told why.
    BOOL Save(CQM1Doc& doc, int mode) const;
    // The first capacity the rule passes, as a message; empty when it fits.
    CString CheckCapacities() const;
    // Whether the editor, having shown this stored row, writes `written` with
    // nothing changed: the name and comment only after the two blanks it
    // shows them with, the base form in its other spelling, a layer comment
    // with the runs it was shown with.
    bool ShownUnchangedAs(const SpelloutRuleRecord& written) const;
};
