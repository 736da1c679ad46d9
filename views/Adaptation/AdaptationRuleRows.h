#pragma once
// One rule row of the project as the adaptation walk reads and writes it back:
// every field is read, so that a commit changes only the field it means to.
#include "platform/afx.h"

class CQM1Doc;

// A Rules_Spellout (table 1) or Rules_PronounSpellout (table 2) row.
struct AdaptationSpelloutRow {
    int position = -1;  // of the row in its table; -1 when it could not be read
    int kind = 0, modification = 0, status = 0;
    CString rulesName, rulesParsing, baseForm, morpheme, parsing, comment, infixPlaceHolder, targetWord,
        commentFonts, tableComments, nameFonts, grammarTopics, inputStructures, outputStructures;

    static AdaptationSpelloutRow Load(CQM1Doc& doc, int category, const CString& group, int n, int table);
    // Rewrites the row it was read from, its References cleared; FALSE when
    // it was not read or the store refused it (the store has said why).
    BOOL Save(CQM1Doc& doc, int category, const CString& group, int table) const;
};

// A Rules_Lexical row.
struct AdaptationLexicalRow {
    int position = -1;
    int kind = 0, modification = 0, status = 0;
    CString rulesName, rulesParsing, baseForm, morpheme, extraMorpheme, comment, infixParsing, triggerWords,
        commentFonts, tableComments, nameFonts, grammarTopics;

    static AdaptationLexicalRow Load(CQM1Doc& doc, int category, const CString& formName, int n);
    BOOL Save(CQM1Doc& doc, int category, const CString& formName) const;
};

// A Rules_Clitic row.
struct AdaptationCliticRow {
    int position = -1;
    int cliticType = 0, status = 0, cliticAttaches = 0;
    CString rulesName, clitic, tag, features, comment, commentFonts, nameFonts, inputStructure, grammarTopics;

    static AdaptationCliticRow Load(CQM1Doc& doc, int category, const CString& group, int n);
    // Rewrites the row, keeping its References.
    BOOL Save(CQM1Doc& doc, int category, const CString& group) const;
};
