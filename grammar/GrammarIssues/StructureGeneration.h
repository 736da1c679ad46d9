#pragma once
// Runs the generator over a grammar-issue structure as if it were an
// analysed verse: the rows go into the document's verse arrays with the
// project's category abbreviations, the generator runs, and its output comes
// back into the rows in the rows' own label letters. The verse the arrays
// held before (another view's) is put back afterwards.
#include <array>
#include <vector>

#include "document/KeptVerseArrays.h"
#include "platform/afx.h"

class CQM1Doc;
class CGrammarIssueStructure;

class CStructureGeneration {
public:
    explicit CStructureGeneration(CQM1Doc& doc);
    ~CStructureGeneration();
    CStructureGeneration(const CStructureGeneration&) = delete;
    CStructureGeneration& operator=(const CStructureGeneration&) = delete;

    // Generates the rows; on return they hold the output (at most the rows'
    // capacity: a longer output is cut and says so) and `text` the target
    // text. FALSE when the output had to be cut.
    BOOL Generate(CGrammarIssueStructure& rows, CString& text);

    // "Generate Structures": structures start to end (0-based, inclusive)
    // of the issue generated from their stored text and compared with their
    // saved text. A structure without a name is not generated, and so not
    // compared with a text that isn't its own; it is listed in `unnamed`.
    struct RangeResult {
        std::vector<int> differing;
        std::vector<int> unnamed;
    };
    RangeResult GenerateRange(const CString& issue, int start, int end);

    void CopyToDocument(const CGrammarIssueStructure& rows);
    BOOL CopyFromDocument(int count, CGrammarIssueStructure& rows);

    // Position of the entry of a category with the id; -1 when none.
    static int FindTargetEntry(const CQM1Doc& doc, int category, const CString& id);
    // The entry's stem, and its constituents after a blank when it has any.
    static CString GetTargetEntryText(const CQM1Doc& doc, int category, int index);
    static const CString CutMessage;

private:
    CQM1Doc& m_doc;
    CKeptVerseArrays m_kept;
};
