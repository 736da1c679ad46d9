// One layer of a Table, Phrase Builder or Suppletive Forms spellout rule, and
// the stored strings that hold it. The generator's spellout stage reads the
// same strings, so the layout here is a file format: every field ends with
// its own terminator, the last one included.
#pragma once

#include <functional>
#include <vector>

#include "platform/afx.h"
#include "shared/PhraseBuilderStructures.h"

// A printf-style text in one expression.
template <typename... Args>
CString FormatText(LPCTSTR format, const Args&... args)
{
    CString s;
    s.Format(format, args...);
    return s;
}

enum class SpelloutLayerKind { Table, PhraseBuilder, Suppletive };

struct SpelloutLayer {
    // Grid limits of a layer and the most layers a rule may hold.
    static constexpr int TableRowLimit = 20, TableColumnLimit = 50;
    static constexpr int PhraseBuilderRowLimit = 100, PhraseBuilderColumnLimit = 20;
    static constexpr int SuppletiveRowLimit = 1, SuppletiveColumnLimit = 100;
    static constexpr int LayerLimit = 99, SuppletiveLayerLimit = 999;
    // Capacities of the editor's layer arrays (one spare above the limit).
    static constexpr int LayerCapacity = 100, SuppletiveLayerCapacity = 1000;
    static constexpr int CellCommentCapacity = 1000;

    static int RowLimit(SpelloutLayerKind kind);
    static int ColumnLimit(SpelloutLayerKind kind);

    CString Name;            // Table and Phrase Builder
    CString General;         // Table: features; Phrase Builder: "in^~^out" structures
    CString TriggerEntryId;  // Suppletive Forms: EntryID of the trigger word
    std::vector<CString> RowLabels;     // "text@features" (Phrase Builder: "name@in^~^out")
    int HeadingWidth = 0;
    std::vector<int> ColumnWidths;
    std::vector<CString> ColumnLabels;  // "text@features"
    std::vector<CString> Cells;         // row by row, RowLabels.size() x ColumnLabels.size()

    bool operator==(const SpelloutLayer&) const = default;

    int RowCount() const { return static_cast<int>(RowLabels.size()); }
    int ColumnCount() const { return static_cast<int>(ColumnLabels.size()); }
    // The cell at (row, column); empty outside the grid.
    CString Cell(int row, int column) const;

    // The stored string. The grid must be rectangular (Cells sized R x C).
    CString Write(SpelloutLayerKind kind) const;
    // Reads a stored string. A missing terminator reads that field and every
    // later one as empty; missing cells read empty. FALSE (and the layer left
    // empty) when a count passes the kind's limits.
    BOOL Read(SpelloutLayerKind kind, const CString& text);

    // What a person types into a layer, for the separator check.
    enum class TypedText { LayerName, RowName, ColumnName, Cell, CellComment, LayerComment };
    // The message refusing a typed text that holds one of the separators of
    // the stored strings; empty when the text may be stored.
    static CString RefuseSeparators(const CString& text, TypedText what);

    // The field of text from position to the next terminator; position moves
    // past the terminator. No terminator: the field is empty and position
    // stays where it was.
    static CString TakeField(const CString& text, int& position, const CString& terminator);
};

// A layer as it waits in the editor: its string, its cell comments (Table
// only, each "^"-ended) and its layer comment ("text~$~runs").
struct StoredSpelloutLayer {
    CString Layer, CellComments, Comment;
    bool operator==(const StoredSpelloutLayer&) const = default;
};

// The RulesParsing and TableComments fields of a layered rule.
struct SpelloutLayerFields {
    CString RulesParsing, TableComments;
};

// Joins the layers into the rule row's fields.
SpelloutLayerFields JoinSpelloutLayers(SpelloutLayerKind kind, const std::vector<StoredSpelloutLayer>& layers);
// Splits the rule row's fields into layers. A rule with more pieces than the
// editor's arrays hold is refused (FALSE, layers left empty).
BOOL SplitSpelloutLayers(SpelloutLayerKind kind, const CString& rulesParsing, const CString& tableComments,
                         std::vector<StoredSpelloutLayer>& layers);
// The layers of a Suppletive Forms rule in the order of their trigger words
// in the target lexicon (lexiconPosition: an EntryID's 1-based position
// among the category's entries, 0 when the lexicon no longer holds it), and
// the trigger list rebuilt from them ("." in front when excluded). A layer
// whose trigger is gone is kept, after the others in its stored order, so
// that a save never loses it.
struct SortedSuppletiveLayers {
    std::vector<StoredSpelloutLayer> Layers;
    CString TargetWord;
    std::vector<std::size_t> From;  // the place each layer had before
};
SortedSuppletiveLayers SortSuppletiveLayers(const std::vector<StoredSpelloutLayer>& layers, BOOL excluded,
                                            const std::function<int(const CString&)>& lexiconPosition);
// The EntryID of a Suppletive Forms layer (its text before ">|<"; "0" for a
// layer without ">|<", empty for an empty one).
CString SuppletiveTrigger(const CString& layer);

// A Table layer's cell comments: count entries, each "text|runs" or empty,
// each followed by "^". Missing entries read empty.
CString JoinCellComments(const std::vector<CString>& comments);
std::vector<CString> SplitCellComments(const CString& text, int count);

// A name or comment as the editor shows it: after two blanks.
inline CString ShownWithBlanks(const CString& text) { return text.Left(2) == u"  " ? text : u"  " + text; }

// A layer comment "text~$~runs". Without "~$~" the whole text is the comment
// and it has no runs.
struct SpelloutLayerComment {
    CString Text, Runs;
    static SpelloutLayerComment Parse(const CString& stored);
    CString Stored() const { return Text + u"~$~" + Runs; }
    // The comment box's text: the stored text after two blanks, unless it
    // begins with them (rows stored without them count them in their runs).
    CString ShownText() const { return ShownWithBlanks(Text); }
};

// A morpheme cell or affix "ab (cd)": the morpheme proper (before the first
// "(", without trailing blanks) and its gloss (inside the parentheses).
struct MorphemeAndGloss {
    CString Morpheme, Gloss;
    static MorphemeAndGloss Split(const CString& text);
    // "morpheme (gloss)", or the morpheme alone without a gloss.
    CString Joined() const;
};

// The Morpheme field of a Simple rule: the affix, for a Circumfix (Type of
// Modification 5) "+" and its second part, then " (gloss)" when it has one.
struct SimpleRuleMorpheme {
    static constexpr int Circumfix = 5;
    CString Affix, CircumfixSecond, Gloss;
    static SimpleRuleMorpheme Parse(const CString& stored, int modificationKind);
    CString Stored(int modificationKind) const;
};

// Table cell reduplication: the sentence a cell shows and the two-digit code
// it is stored with. modificationKind: 0 Prefix, 1 Suffix, 2 Infix, others.
CString ReduplicationCodeToSentence(const CString& code, int modificationKind);
CString ReduplicationSentenceToCode(const CString& sentence, int modificationKind);
