#pragma once
// The grammar-issue, grammar, notes and comment commands that the Generate
// Text view and the target text view offer for a verse, one routine for
// both: making sure a grammar issue exists, opening the Grammar Issues
// dialog, copying chosen clauses of a verse into a grammar issue, the
// grammar browser, the notes and the comment of a verse, and its Problem
// Texts entry.
#include "platform/afx.h"

class CQM1Doc;
class CWnd;

class CVerseGrammarCommands {
public:
    // TRUE when the project has a grammar issue, asking for a first one's
    // name when it has none; FALSE when the person cancels.
    static BOOL EnsureGrammarIssue(CWnd* owner, CQM1Doc& doc);
    // The Grammar Issues dialog, after making sure an issue exists.
    static void OpenGrammarIssues(CWnd* owner, CQM1Doc& doc);
    // The clauses of a verse that the person chooses, each copied whole
    // (clauses nested in it too) as a new structure of a grammar issue.
    static void CopySentences(CWnd* owner, CQM1Doc& doc, int sourceTextType, int book, int chapter, int verse);
    // The structure text of the chosen clauses (`marks`: "1" per chosen
    // clause, in clause order) of tokens and labels; `sentences` gets the
    // chosen clause numbers, each followed by ",".
    // The labels' categories are read through the project's abbreviations.
    static CString ClauseStructure(CQM1Doc& doc, const CStringArray& tokens, const CStringArray& labels, int count,
                                   const CString& marks, CString& sentences);
    // The notes of a verse the person names, starting from `book`:`chapter`:`verse`.
    static void OpenNotes(CWnd* owner, CQM1Doc& doc, int kind, int flag, int sourceTextType, int book, int chapter,
                          int verse);
    // The grammar browser in the mode of the text views.
    static void EditGrammar(CQM1Doc& doc);
    // The comment of a verse (target side) edited in the comment dialog and
    // stored on OK; FALSE on Cancel.
    static BOOL EditVerseComment(CWnd* owner, CQM1Doc& doc, int sourceTextType, int book, int chapter, int verse);
    // Appends one verse's entry to a Problem Texts list: the first entry is
    // marked "1^1^", every later one "2^1^".
    static void AppendProblemText(CString& list, int sourceTextType, int book, int chapter, int verse, int audience);
};
