#pragma once
// The tables of Table, Suppletive Forms and Phrase Builder spellout rules and
// of clitic rules, and the structure lists of spellout rules, as their rule
// text holds them, taken apart into the pieces the searches read: a rule is
// tried at every word of every verse, and its tables read the same each time.
// What the search decides (which row, which column, which structure) and the
// messages it shows stay with the search.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/afx.h"

// A row or column label, "name@condition". A phrase rule's condition may
// give its head word's features in front of its first "^": Head is that part
// followed by "^^" (empty when there is none) and Rest what the condition
// keeps without it.
struct TableLabelParse {
    CString Name, Condition, Head, Rest;
    // Where the conditions' groups start, found once: a label is compared
    // with every word the table is tried at.
    struct Carets {
        std::size_t At[3] = {std::u16string_view::npos, std::u16string_view::npos, std::u16string_view::npos};
    } ConditionAt, RestAt;
};

// The body of a table after its header: counts, labels and cells. TooLarge
// when the counts pass what the label arrays can hold (no label is read then).
struct TableBodyParse {
    int RowCount = 0;
    int ColumnCount = 0;
    bool TooLarge = false;
    std::vector<TableLabelParse> Rows, Columns;
    CString Cells;
    // Each cell of Cells, row by row, as the cell at its row and column
    // reads: the cell a word takes is read where it stands.
    std::vector<CString> CellTexts;
};

// A clitic rule's table, "general>|<body".
struct FeatureTableParse {
    CString General, GeneralHead, GeneralRest;
    TableLabelParse::Carets GeneralAt, GeneralRestAt;
    TableBodyParse Body;
};

// One layer of a Table or Suppletive Forms rule, "name|general>|<body"; a
// layer without a name is unconditional.
struct TableLayerParse {
    CString Text, Name, General, GeneralHead, GeneralRest;
    TableLabelParse::Carets GeneralAt, GeneralRestAt;
    TableBodyParse Body;
    // Of a layered table's layer: each cell's "@layer@name@row@row
    // label@column@column label", as the history of a word it forms names
    // it, row by row.
    std::vector<CString> CellSignatures;
};

// The layers of a layered table ("~!!~" between them), as many as a rule may
// hold; OutOfMemory when the list could not be made.
struct LayeredTableParse {
    std::vector<TableLayerParse> Layers;
    bool OutOfMemory = false;
};

// A Suppletive Forms rule: a layer for each entry, found by the trigger in
// front of its header.
struct SuppletiveTableParse {
    std::vector<CString> Triggers;
    std::vector<LayeredTableParse> Layers;
};

// A list of structures ("-*-" between them), each without its comment and its
// "!" (Forbidden); Allowed when the stored item did not start with "!".
// Empty when the list's text is.
struct StructureListParse {
    struct Item {
        CString Structure;
        bool Forbidden = false;
        bool Allowed = true;
        // The structure as the input loader takes it apart (it depends on
        // nothing but its text), found at its first load.
        mutable std::shared_ptr<const void> Loaded;
        // Its elements as the search tells whether a word triggers them,
        // taken from the parse when a search first asks.
        mutable std::shared_ptr<const void> Triggers;
    };
    bool Empty = true;
    std::vector<Item> Items;
};

// A Phrase Builder rule's layers and rows; Listed is the number of layers the
// text holds (none is taken apart when there are more than a rule may hold).
struct PhraseBuilderParse {
    struct Row {
        CString Label, Inputs, Outputs, FirstCell;
        StructureListParse InputList;
        std::vector<CString> OutputList;
    };
    struct Layer {
        CString Text, Name;
        bool HasGeneral = false;
        StructureListParse General;
        int RowCount = 0;
        int ColumnCount = 0;
        bool TooLarge = false;
        std::vector<Row> Rows;
        CString Cells, ColumnNames;
    };
    std::size_t Listed = 0;
    std::vector<Layer> Layers;
};

// What a spellout rule's text gives the searches beside its lines: its
// table, suppletive layers or phrase builder rows by its kind, and its input
// and output structure lists, with the texts they were made from.
struct SpelloutRuleTables {
    CString RulesParsing, InputStructures, OutputStructures;
    LayeredTableParse Table;
    SuppletiveTableParse Suppletive;
    PhraseBuilderParse Builder;
    StructureListParse Inputs;
    std::vector<CString> Outputs;
    // The cells Table chose for the features words had, by the features,
    // the category and the verse's source text type. The search reads
    // nothing else while no condition binds an agreement value ("?") and
    // none names a head word; kept with the parse (which never changes), so
    // a rewritten rule starts afresh. Pure: 0 not yet known, 1 yes, 2 no.
    struct ChosenCell {
        int Layer = -1, Row = -1, Column = -1;
    };
    // By the hash of the features (eight units a step: a word's features
    // run to a hundred letters and more) and the two numbers, with the
    // features and numbers kept to tell a collision: a cache, so a colliding
    // word takes the place.
    static std::uint64_t ChosenCellHash(std::u16string_view features, int category, int sourceTextType) noexcept
    {
        return ChosenCellHash(FeaturesHash(features), category, sourceTextType);
    }
    // The features' part, which the engine keeps per position.
    static std::uint64_t FeaturesHash(std::u16string_view features) noexcept
    {
        const char16_t* const units = features.data();
        const std::size_t size = features.size();
        std::uint64_t h = 14695981039346656037u ^ size;
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t four[2];
            std::memcpy(four, units + i, sizeof four);
            h = (h ^ four[0]) * 1099511628211u;
            h = (h ^ four[1]) * 1099511628211u;
            h ^= h >> 29;
        }
        for (; i < size; ++i)
            h = (h ^ units[i]) * 1099511628211u;
        return h;
    }
    static std::uint64_t ChosenCellHash(std::uint64_t featuresHash, int category, int sourceTextType) noexcept
    {
        std::uint64_t h = featuresHash;
        h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(category)) << 32 |
             static_cast<std::uint32_t>(sourceTextType);
        h *= 1099511628211u;
        return h ^ (h >> 29);
    }
    struct KeptChosenCell {
        std::u16string Features;
        int Category = 0, SourceTextType = 0;
        ChosenCell Cell;
        // The id the engine gave the text of Features (the same text has
        // the same id while it is remembered, and an id never names another
        // text), where it had one when they were last compared (0: none).
        std::uint64_t TextId = 0;
    };
    mutable std::unordered_map<std::uint64_t, KeptChosenCell> ChosenCells;
    mutable int ChosenCellsPure = 0;
};
