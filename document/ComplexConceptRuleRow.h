#pragma once
// CComplexConceptRuleRow: one row of Rules_ComplexConcepts in memory, as the
// copies between the project and the ontology carry it: all of a row is read
// first, then written out, so that reading and writing use the document's
// one current database in turn. Fields in the order of the structure-rule
// reader and writer.
#include "platform/afx.h"

struct CComplexConceptRuleRow {
    int SyntacticCategory = 0;
    int SourceLanguage = 0;  // 0 Hebrew, 1 Greek, 2 none; -1 when not stored
    CString GroupName;       // only groups named "Complex..." are copied
    CString RulesName;
    CString TriggerWord;
    CString InputStructures;
    CString OutputStructures;
    CString SSDS;
    CString Comment;
    CString CommentFonts;
    CString NameFonts;
    CString UserDefinedInsertions;
    CString IgnorePhrasalEmbedding;  // "0"/"1" flags
    CString IgnoreClausalEmbedding;
    CString ContinueExecution;
    CString ExecutePSRs;
    CString GrammarTopics;
    int Status = 0;  // every copy writes its rules off
    int IncludePreviousVerse = 0;
};
