#pragma once
// Runs the generator over a grammar-issue structure as if it were an
// analysed verse: the rows go into the document's verse arrays with the
// project's category abbreviations, the generator runs, and its output comes
// back into the rows in the rows' own label letters. The verse the arrays
// held before (another view's) is put back afterwards.
#include <array>
#include <functional>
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
    // Told of each structure of the range as it runs, so that a window can
    // show it: once before it is generated (`generated` FALSE, `rows` its
    // stored input, also for a structure without a name), and once after
    // (`rows` the output, `text` the target text, while the document's verse
    // arrays still hold its generation).
    struct RangeStep {
        int structure;
        BOOL generated;
        const CGrammarIssueStructure& rows;
        const CString& text;
        BOOL differs;
    };
    using RangeWatcher = std::function<void(const RangeStep&)>;
    RangeResult GenerateRange(const CString& issue, int start, int end, const RangeWatcher& watch = {});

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
