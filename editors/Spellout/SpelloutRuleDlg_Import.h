#pragma once
// Layers of Table and Phrase Builder rules made from the tables of a Word
// document, and the conversion of the tables' feature-value labels
// ("Plural, Not Past") into the slot codes that layers store. Nothing here
// touches a window: the editor's Import Tables runs it, and the importers
// convert labels with it too.
#include <functional>
#include <vector>

#include "docx/reader/DocxTable.h"
#include "editors/Spellout/SpelloutLayer.h"

class CQM1Doc;

// The features a label of one category may name, read once from the
// document: the word level (source features, target features, then the
// features that active feature-copying rules copy), the phrase level
// (category + 100) and the clause level (105).
class ImportedLabelConverter {
public:
    ImportedLabelConverter(CQM1Doc* document, int category);

    struct Result {
        BOOL Found = TRUE;  // FALSE: MissingValue is named by no feature
        CString Text;
        CString MissingValue;
    };
    // "word slots^phrase slots^clause slots", each slot ended by ",".
    Result TableLabel(const CString& label) const;
    // The five lines of an encoded structure. Text is empty (and Found TRUE)
    // for a category that has none (only 1-4 have one).
    Result PhraseBuilderLabel(const CString& label) const;

    static CString MissingValueMessage(const CString& value, const CString& tableName);

private:
    using Level = std::vector<CString>;  // each position's "|"-led value text
    struct Slots {
        std::vector<CString> Word, Phrase, Clause;
    };
    BOOL Fill(const CString& label, Slots& found, CString& missing) const;

    int m_category;
    Level m_word, m_phrase, m_clause;
};

// Bracketed constituents of the part of a phrase pattern before (beforeHead)
// or after its head: counted (countItems), or 1 when one stands inside the
// head's own bracket.
int CountImportedBracketedItems(const CString& text, BOOL beforeHead, BOOL countItems);

// A picked table made into a layer, or the reason it is not one.
struct ImportedLayer {
    enum Outcome { Made, Skipped, Stopped };
    Outcome Result = Made;
    SpelloutLayer Layer;
    std::vector<CString> Messages;  // shown in order, whatever the outcome
    BOOL SetFeature = FALSE;        // Phrase Builder: the header asked for "Set a Feature Value"
};

// A Table layer from a table (name, column labels, row labels, forms).
ImportedLayer ImportTableLayer(const ZarnFileProcessing::DocxTable& table, int position,
                               const ImportedLabelConverter& labels);

// The Phrase Builder tables of one import. The extra columns before and
// after the head, once a table of the import needs one, stay for the later
// tables of the same import.
class PhraseBuilderTableImport {
public:
    PhraseBuilderTableImport(int category, const ImportedLabelConverter& labels);
    // tableNumber: the table's place among the layers imported so far, this one included.
    ImportedLayer Import(const ZarnFileProcessing::DocxTable& table, int position, int tableNumber);
    // Where set, the widths follow the texts: the row labels' column is as
    // wide as the widest label (at least 100), the head's column 100 and each
    // group's column as its widest cell in the target font (at least 80).
    // Unset, the widths are fixed.
    std::function<int(const CString& text, BOOL targetFont)> MeasureText;
    // Set, a table is read as the Word import of a project's grammar reads
    // it: the layer's name is all that follows the colon, a row's label ends
    // at an ellipsis wherever it stands, its description loses a final full
    // stop, an empty lexical form is always the stem, and a broken phrase is
    // reported with the whole table name.
    BOOL WordImport = FALSE;
    // Set while the rule's rows give a feature value instead of a form: an
    // empty lexical form then stays empty for the value to be chosen. Else
    // it is the stem, as the tables are written.
    BOOL FeatureValueOutput = FALSE;

private:
    int m_category;
    const ImportedLabelConverter& m_labels;
    BOOL m_preExtra = FALSE, m_postExtra = FALSE;
};

// The names offered for import: tables whose upper-left cell is not empty,
// in document order, each followed by "|".
CString ImportableTableNames(const std::vector<ZarnFileProcessing::DocxTable>& tables);
// A table's name: the text of its upper-left cell.
CString ImportedTableName(const ZarnFileProcessing::DocxTable& table);
// The text of a cell; empty for a cell the row does not have.
CString ImportedTableCell(const ZarnFileProcessing::DocxTable& table, std::size_t row, std::size_t cell);
