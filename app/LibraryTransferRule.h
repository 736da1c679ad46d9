#pragma once
// A rule of the library's common transfer rules (the source side's
// Rules_Transfer), read whole so that a copy of it, perhaps edited, can be
// added to the project's complex concept insertion rules.
#include "document/QM1Doc.h"
#include "platform/afx.h"

struct LibraryTransferRule {
    static constexpr LPCTSTR LibraryGroup = u"Common Transfer Rules";
    static constexpr LPCTSTR CopiedGroup = u"Common Transfer Rules Copied from the Library";
    static constexpr int LibraryKind = 3;         // structure-rule kinds of the document
    static constexpr int ComplexConceptKind = 8;

    int category = 0, sourceLanguage = 0, status = 1, includePreviousVerse = 0;
    CString rulesName, triggerWord, inputStructures, outputStructures, ssds, comment, commentFonts, nameFonts,
        userDefinedInsertions, ignorePhrasalEmbedding, ignoreClausalEmbedding, continueExecution, executePSRs,
        grammarTopics;

    // Rule n (from 1) of the library; FALSE when it has none.
    BOOL Load(CQM1Doc& doc, int n)
    {
        return doc.LoadStructureRule(LibraryGroup, n, &category, &rulesName, &triggerWord, &inputStructures,
                                     &outputStructures, &sourceLanguage, &ssds, &comment, &commentFonts, &status,
                                     &nameFonts, &userDefinedInsertions, &ignorePhrasalEmbedding,
                                     &ignoreClausalEmbedding, &includePreviousVerse, &continueExecution,
                                     &executePSRs, &grammarTopics, LibraryKind, CString()) >= 0;
    }
    CString CopyName() const { return u"  Copied from the Library:" + rulesName; }
    // Adds the copy as a new row of the copied group.
    void SaveCopy(CQM1Doc& doc) const
    {
        doc.SaveStructureRule(-1, CopiedGroup, category, CopyName(), triggerWord, inputStructures, outputStructures,
                              sourceLanguage, ssds, comment, commentFonts, status, nameFonts, userDefinedInsertions,
                              ignorePhrasalEmbedding, ignoreClausalEmbedding, includePreviousVerse,
                              continueExecution, executePSRs, grammarTopics, ComplexConceptKind, TRUE);
    }
};
