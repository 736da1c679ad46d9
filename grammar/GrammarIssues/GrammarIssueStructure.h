#pragma once
// The structure on screen in the Grammar Issues dialog: three parallel token
// rows (word, feature label, target entry or generated text) of fixed size,
// and the stored text they are read from and written to. Every write that
// could pass the rows' end is refused with a message.
#include <functional>

#include "platform/afx.h"

class CGrammarIssueStructure {
public:
    static constexpr int MaxTokens = 100;

    CGrammarIssueStructure();

    CStringArray m_tokenWords;
    CStringArray m_tokenLabels;
    CStringArray m_tokenTargets;
    int m_tokenCount = 0;
    int m_tokenMarks[MaxTokens] = {};
    // Set when a stored structure held more tokens than the rows; such a
    // structure is shown cut and may not be stored over the full one.
    BOOL m_truncated = FALSE;

    // The syntactic category of a label's first two characters: 1-8 for
    // words, 101-105 for phrases and clauses, 0 for anything else.
    static int GetLabelCategory(const CString& label);
    static bool IsWordCategory(int category) { return category >= 1 && category <= 8; }
    // A word's label cut back to its category's stored length.
    static CString CutLabel(const CString& label);
    // The name and comment fields always begin with two spaces; the text
    // typed after them is kept, also when it is a single letter. Returns
    // FALSE when the text already has its lead.
    static BOOL LeadText(const CString& typed, CString& field);

    void ResetToDefaultStructure();
    CString BuildStructureText() const;
    // Reads stored lines into the rows; `resolve` gives a word token its
    // target entry and may lengthen its label by the target features.
    // Returns FALSE when the text was cut at the rows' capacity.
    using Resolver = std::function<void(int category, const CString& word, CString& label, CString& target)>;
    BOOL ReadStoredStructure(const CString& stored, const Resolver& resolve = {});

    // Whether `more` tokens fit; says so when they don't.
    BOOL HasRoomFor(int more) const;
    // Inserts a token at `at` (0..m_tokenCount), moving the rest along.
    BOOL InsertToken(int at, const CString& word, const CString& label, const CString& target);
    BOOL RemoveToken(int at);
    // Replaces the rows by the given ones; FALSE, and nothing changed, when
    // they don't fit.
    BOOL SetTokens(const CStringArray& words, const CStringArray& labels, const CStringArray& targets);

    static const CString LimitMessage;
};
