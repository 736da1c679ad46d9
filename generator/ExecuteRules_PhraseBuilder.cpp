// Phrase builder rules: choosing the layer and row by the clause structures
// found around the current word, and carrying out the row's cells around the
// head word (prefixes, suffixes and separate words of the phrase).
#include <algorithm>
#include <vector>

#include "generator/ExecuteRules.h"
#include "generator/ExecuteRules_MatchSearch.h"
#include "shared/PhraseBuilderStructures.h"

#include "platform/ui/MessageBox.h"

namespace {

// The texts between separators; a trailing separator gives no empty last
// entry.
std::vector<CString> SplitAt(CString text, const char16_t* separator)
{
    // Only one trailing separator is dropped and inner empty entries are kept, so entries hold
    // their place: "a||" gives "a" and an empty text, while "|" alone gives no entry. The cell
    // lookup by row and column depends on this.
    std::vector<CString> parts;
    const CString sep(separator);
    if (text.Right(sep.GetLength()) == sep)
        text = text.Left(text.GetLength() - sep.GetLength());
    if (text.IsEmpty())
        return parts;
    int from = 0;
    for (;;) {
        const int at = text.Find(sep, from);
        if (at < 0) {
            parts.push_back(text.Mid(from));
            return parts;
        }
        parts.push_back(text.Mid(from, at - from));
        from = at + sep.GetLength();
    }
}

}  // namespace

StructureListParse CExecuteRules::ParseStructureList(const CString& structures, BOOL spelloutList)
{
    StructureListParse parsed;
    // Empty is kept apart from a list without items because the two answer differently: an empty
    // text matches everywhere, while a text that is only a separator has no items and matches
    // nothing.
    parsed.Empty = structures.IsEmpty();
    if (parsed.Empty)
        return parsed;
    std::vector<CString> list;
    if (spelloutList) {
        CStringArray items;
        SplitSpelloutList(structures, u"-*-", items);
        for (int i = 0; i < items.GetSize(); ++i)
            list.push_back(items[i]);
    } else {
        list = SplitAt(structures, u"-*-");
    }
    for (CString& structure : list) {
        StructureListParse::Item& item = parsed.Items.emplace_back();
        item.Allowed = structure.Left(1) != u"!";
        // What follows "@!@" is a remark and is cut off before the structure is stored.
        // "!X@!@note" becomes the forbidden structure "X".
        const int comment = structure.Find(u"@!@");
        if (comment >= 0)
            structure = structure.Left(comment);
        item.Forbidden = structure.Left(1) == u"!";
        item.Structure = item.Forbidden ? structure.Mid(1) : structure;
    }
    return parsed;
}

// The text is parsed anew at each call, so loaded structures are not carried over to the next one.
// Callers that try the same list often should hold a parsed list.
bool CExecuteRules::MatchStructureInClause(CString structures, int& index)
{
    return MatchStructureInClause(ParseStructureList(structures), index);
}

// The structure is loaded on first use and then stays with the item, even though the item is
// passed as const. The address of the loaded parse also serves as the key under which match
// answers are kept, so later calls for an item have to return the same one.
const std::shared_ptr<const void>& CExecuteRules::LoadedInput(const StructureListParse::Item& item)
{
    if (!item.Loaded)
        item.Loaded = StructureParses()->Input(item.Structure);
    return item.Loaded;
}

bool CExecuteRules::MatchStructureInClause(const StructureListParse& structures, int& index)
{
    return MatchStructureInClause(structures, index, nullptr);
}

// A cheap test made before the full search. True means that the search would fail at the current
// word; false only means that the search has to be run. It handles structures of a single element
// and leaves all others to the search.
bool CExecuteRules::SearchTurnsAway(const std::shared_ptr<const void>& loaded)
{
    // A search that may show or look for a step has to run in full, so no shortcut is taken in
    // those modes. The position is checked here too, since it is used as an index below.
    if (StepMode || GoToNextStructure || GoUntilInputStructureFound || !Document || CurrentPosition < 0 ||
        CurrentPosition >= WordCount)
        return false;
    TurnedAwayKept& kept = TurnedAwayAnswers;
    const std::uint64_t words = VerseWords().ChangeCount();
    const std::uint64_t labels = VerseLabels().ChangeCount();
    // Kept answers hold only for the same document, words, labels and word count. When one of
    // these differs, the stamp is raised and nothing is cleared: each position sees that its own
    // stamp is old when it is next used, and starts afresh then.
    if (kept.Document != Document || kept.Words != words || kept.Labels != labels || kept.WordCount != WordCount) {
        kept.Document = Document;
        kept.Words = words;
        kept.Labels = labels;
        kept.WordCount = WordCount;
        ++kept.Stamp;
    }
    if (kept.Positions.size() <= static_cast<std::size_t>(CurrentPosition))
        kept.Positions.resize(static_cast<std::size_t>(CurrentPosition) + 1);
    TurnedAwayAtPosition& here = kept.Positions[static_cast<std::size_t>(CurrentPosition)];
    if (here.Stamp != kept.Stamp) {
        here.Stamp = kept.Stamp;
        here.Count = here.Next = 0;
    }
    const int category = CurrentCategory;
    // An answer belongs to a parse and a category together, since the same structure can be turned
    // away under one category and not under another.
    for (int k = 0; k < here.Count; ++k)
        if (here.Parse[k].get() == loaded.get() && here.Category[k] == category)
            return here.TurnedAway[k];
    auto keep = [&](bool turnedAway) {
        // Free slots are filled first. Once all are taken, Next goes round them from slot 0, so
        // the answer that was stored first is the first to be replaced.
        const int slot = here.Count < TurnedAwayAtPosition::Capacity ? here.Count++ : here.Next++;
        here.Next %= TurnedAwayAtPosition::Capacity;
        // The slot shares ownership of the parse. As long as the answer is kept, the address
        // cannot pass to another structure and be mistaken for this one.
        here.Parse[slot] = loaded;
        here.Category[slot] = category;
        here.TurnedAway[slot] = turnedAway;
        return turnedAway;
    };

    const auto& parse = *static_cast<const CStructureParses::InputStructure*>(loaded.get());
    // A refused structure still needs the loader to report it, and one with several elements
    // cannot be judged by the current word alone. Both go to the search.
    if (!parse.Refusal.IsEmpty() || parse.Elements.size() != 1)
        return keep(false);
    const CStructureParses::InputElement& element = parse.Elements.front();
    // The features must have letters after their two-character prefix, and that prefix must name
    // the current category. Otherwise the letter comparison below would not stand for the one the
    // search makes.
    if (category < 1 || category > 8 || element.Features.GetLength() <= 2 ||
        CategoryFromFeaturePrefix(element.Features) != category)
        return keep(false);
    // A concept list of one empty name, as the search reads it.
    const std::u16string_view concepts = element.Element.view();
    if (!concepts.empty() && concepts != std::u16string_view(u"."))
        return keep(false);
    // The search's own first comparison, from the same state: a "?" binds
    // the agreement value here as it would there, and a search that goes on
    // compares the same letters against the value so bound (and so is not
    // kept). The letters agree when the word triggers the element: the
    // search's next test is its phrase level, where an element outside
    // every phrase takes no word inside one.
    const bool turnedAway =
        FeatureLettersMatch(category,
                            MatchTextFrom(MatchLabel(CurrentPosition),
                                          OwnLettersStart(MatchLabel(CurrentPosition).view(), MatchPrefixSkip(category),
                                                          category)),
                            MatchTextFrom(element.Features, 2)) != 1 ||
        GetPhraseDepth(CurrentPosition) >= 1;
    // An answer for a structure with "?" is given but not kept, because the comparison has to run
    // each time to bind the agreement value.
    if (element.Features.view().find(u'?') != std::u16string_view::npos)
        return turnedAway;
    return keep(turnedAway);
}

// Tries one structure at the current word. Both ways out leave the same kind of state behind: the
// element count, the cleared constituents and the two embedding flags are set whether the quick
// test or the full search gave the answer, so callers need not know which one did.
bool CExecuteRules::MatchClauseStructure(const StructureListParse::Item& item)
{
    const std::shared_ptr<const void>& loaded = LoadedInput(item);
    if (SearchTurnsAway(loaded)) {
        // What the load and the search leave but the slots.
        if (!SameText(GrammarSpyTexts[0].view(), item.Structure.view()))
            GrammarSpyTexts[0] = item.Structure;
        GrammarSpyTexts[1].Empty();
        InputElementCount = 1;
        ClearFoundConstituents();
        IgnorePhrasalEmbedding = FALSE;
        IgnoreClausalEmbedding = FALSE;
        EmptyFoundRecords();
        // The count of entries in use is raised to one but never lowered here, and it stays within
        // FoundCapacity.
        if (FoundEntriesInUse < 1)
            FoundEntriesInUse = std::min(1, static_cast<int>(FoundCapacity));
        return false;
    }
    // The loader leaves the structure's text in the Grammar Spy's first text.
    InputElementCount = LoadInputStructure(item.Structure, loaded);
    ClearFoundConstituents();
    // Phrase builder structures never ignore embedding.
    IgnorePhrasalEmbedding = FALSE;
    IgnoreClausalEmbedding = FALSE;
    return MatchInputStructure(FALSE) != 0;
}

// Structures are tried from the last to the first, and the first one found decides: an allowed one
// gives true, a forbidden one false. In "A-*-!B" a found B refuses the clause before A is tried;
// in "!A-*-B" a found B accepts it and A is never looked at. The answers argument may be null, and
// then each structure is matched anew.
bool CExecuteRules::MatchStructureInClause(const StructureListParse& structures, int& index,
                                           ClauseStructureAnswers* answers)
{
    // The index counts from the end of the list, so 0 is the last structure. It stays -1 when the
    // list is empty, which counts as a match, and when nothing is found. It is also set when a
    // forbidden structure is found, so only the return value tells whether the clause is accepted.
    index = -1;
    if (structures.Empty)
        return true;
    StepTableKind.Empty();
    const std::vector<StructureListParse::Item>& list = structures.Items;
    auto step = [&](const char16_t* message) {
        if (!StepMode)
            return;
        StepMessage = message;
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
    };
    for (int k = 0; k < static_cast<int>(list.size()); ++k) {
        const StructureListParse::Item& item = list[list.size() - 1 - k];
        const BOOL negative = item.Forbidden;
        BOOL found = FALSE;
        // A structure the loader refuses says so at every load, and one that
        // binds an agreement value may answer otherwise the next time.
        const void* parse = answers ? LoadedInput(item).get() : nullptr;
        // An answer can be reused only while no agreement value is bound, since a bound value can
        // change the outcome.
        const bool answerable =
            answers && AgreementValue.IsEmpty() &&
            static_cast<const CStructureParses::InputStructure*>(parse)->Refusal.IsEmpty();
        int known = -1;
        if (answerable)
            for (int a = 0; a < answers->Count && known < 0; ++a)
                if (answers->Known[a].first == parse)
                    known = a;
        if (known >= 0) {
            found = answers->Known[known].second;
        } else {
            found = MatchClauseStructure(item);
            // LastMatched is the structure that was really matched last, and LastTried below also
            // counts those answered from memory. When they differ, the found constituents do not
            // belong to the last one tried, and FindPhraseBuilderRow uses this to restore them.
            if (answers)
                answers->LastMatched = parse;
            // The agreement value is tested again because the match itself may have bound one.
            // When the store is full, further answers are simply not kept, which costs time but
            // changes no result.
            if (answerable && AgreementValue.IsEmpty() && answers->Count < ClauseStructureAnswers::Capacity)
                answers->Known[answers->Count++] = {parse, found != 0};
        }
        if (answers)
            answers->LastTried = &item;
        if (found && !negative)
            step(u"This structure in the rule MATCHES this clause.");
        else if (found)
            step(u"This structure in the rule MATCHES this clause.  Since this structure is not allowed, this rule "
                 u"will not be applied.");
        else
            step(u"This structure was not found in this clause.  Now ready to check the next structure in this "
                 u"rule.");
        if (found) {
            index = k;
            return !negative;
        }
    }
    index = -1;
    return false;
}

namespace {

// The editor stores at most 99 layers in a rule; one more is room enough.
constexpr int PhraseBuilderLayerCapacity = 100;

}  // namespace

// Takes the rule's text apart once, so that trying it on many words needs no further cutting. The
// fields have no names in the text and are cut off the front one after another, so the order of
// the cuts below is the storage format and must not be changed.
PhraseBuilderParse CExecuteRules::ParsePhraseBuilder(const CString& layers)
{
    PhraseBuilderParse parsed;
    const std::vector<CString> list = SplitAt(layers, u"~!!~");
    // Too many layers are refused whole, where the rule is tried.
    parsed.Listed = list.size();
    if (list.size() > static_cast<std::size_t>(PhraseBuilderLayerCapacity))
        return parsed;
    parsed.Layers.resize(list.size());
    for (std::size_t l = 0; l < list.size(); ++l) {
        PhraseBuilderParse::Layer& layer = parsed.Layers[l];
        layer.Text = list[l];
        CString rest = layer.Text;
        layer.Name = CutField(rest, u"|");
        layer.HasGeneral = rest.Find(u">|<") >= 0;
        // The layer's structures are its inputs: its outputs are no
        // structures to find in the clause.
        if (layer.HasGeneral)
            layer.General = ParseStructureList(PhraseBuilderStructures::Parse(CutField(rest, u">|<")).Inputs);
        // A count that is no number reads as 0 and a negative one is raised to 0, so the loops
        // over rows and columns then do nothing.
        layer.RowCount = std::max(0, _wtoi(CutField(rest, u"|")));
        layer.ColumnCount = std::max(0, _wtoi(CutField(rest, u"|")));
        // The counts of a layer that is too large are kept for the message, but its rows are not
        // read. Rows is empty then, so TooLarge has to be tested before RowCount is used to index
        // it.
        layer.TooLarge = layer.RowCount > TableLabelCapacity || layer.ColumnCount > TableLabelCapacity;
        if (layer.TooLarge)
            continue;
        std::vector<CString> rowLabels, columnLabels;
        for (int r = 0; r < layer.RowCount; ++r)
            rowLabels.push_back(CutField(rest, u">|<"));
        CutField(rest, u"|");  // first column width
        for (int c = 0; c < layer.ColumnCount; ++c) {
            CutField(rest, u"|");  // width
            columnLabels.push_back(CutField(rest, u"|"));
        }
        // Once all labels and widths are cut off, the remainder is the cell text. Reading it any
        // earlier would take labels for cells.
        layer.Cells = rest;
        // Column 0 is left out, so the name of column c stands at c - 1 in this list.
        // ApplyPhraseBuilderRow counts on that shift.
        for (int c = 1; c < layer.ColumnCount; ++c) {
            const CString& columnLabel = columnLabels[static_cast<std::size_t>(c)];
            const int columnAt = columnLabel.Find(u'@');
            layer.ColumnNames += (columnAt < 0 ? columnLabel : columnLabel.Left(columnAt)) + u"|";
        }
        for (int r = 0; r < layer.RowCount; ++r) {
            const CString& label = rowLabels[static_cast<std::size_t>(r)];
            PhraseBuilderParse::Row& row = layer.Rows.emplace_back();
            const int at = label.Find(u'@');
            // The row's name stands before the "@" and its structures after it. A label without
            // "@" has no structures and so matches every word.
            row.Label = at < 0 ? label : label.Left(at);
            // Split at "^~^" wherever it stands: a row that has output
            // structures but no input structures holds no input structure
            // "^~^...", and, like a row with none, applies everywhere.
            const PhraseBuilderStructures structures =
                PhraseBuilderStructures::Parse(at < 0 ? CString() : label.Mid(at + 1));
            row.Inputs = structures.Inputs;
            row.Outputs = structures.Outputs;
            row.InputList = ParseStructureList(row.Inputs);
            // Outputs are parted by the same mark as inputs, which lets the chosen input's index
            // pick its output.
            row.OutputList = SplitAt(row.Outputs, u"-*-");
            row.FirstCell = GetTableCell(layer.Cells, r, 0, layer.RowCount, layer.ColumnCount);
        }
    }
    return parsed;
}

// The form for a rule still held as text. It parses all layers on each call, so a caller with many
// words should parse once and use one of the other forms.
void CExecuteRules::FindPhraseBuilderRow(CString layers, CString& firstCell, CString& cells, int& row, int& rowCount,
                                         int& columnCount, int& layer, CString& rowName, CString& columnNames,
                                         CString& layerName, CString& outputStructure)
{
    FindPhraseBuilderRow(ParsePhraseBuilder(layers), firstCell, cells, row, rowCount, columnCount, layer, rowName,
                         columnNames, layerName, outputStructure);
}

void CExecuteRules::FindPhraseBuilderRow(const PhraseBuilderParse& layers, CString& firstCell, CString& cells,
                                         int& row, int& rowCount, int& columnCount, int& layer, CString& rowName,
                                         CString& columnNames, CString& layerName, CString& outputStructure)
{
    SpelloutTableCell found;
    FindPhraseBuilderRow(layers, found);
    firstCell = found.FirstCell;
    cells = found.Cells;
    row = found.Row;
    rowCount = found.RowCount;
    columnCount = found.ColumnCount;
    layer = found.Layer;
    rowName = found.RowLabel;
    columnNames = found.ColumnLabels;
    layerName = found.LayerName;
    outputStructure = found.RowOutputStructure;
}

// Layers are tried from the last to the first, and the search ends with the first layer that has a
// matching row. Inside a layer all rows are tried and the last match wins. Besides filling found,
// it leaves the found constituents of the chosen row for the code that applies it.
void CExecuteRules::FindPhraseBuilderRow(const PhraseBuilderParse& layers, SpelloutTableCell& found)
{
    // Everything is reset first, so each early return leaves Row at -1, which is how a caller sees
    // that no row applies.
    found.Row = found.RowCount = found.ColumnCount = found.Layer = found.Column = -1;
    for (SpelloutRunText* text : {&found.Cells, &found.FirstCell, &found.RowLabel, &found.ColumnLabels,
                                  &found.LayerName, &found.RowOutputStructure})
        text->Empty();

    const std::vector<PhraseBuilderParse::Layer>& list = layers.Layers;
    constexpr int layerCapacity = PhraseBuilderLayerCapacity;
    // Listed is tested and not the size of Layers, because the parser leaves Layers empty when
    // there are too many.
    if (layers.Listed > static_cast<std::size_t>(layerCapacity)) {
        CString message;
        message.Format(u"This phrase builder rule has %i layers, but a rule can have no more than %i.  It was not "
                       u"applied.",
                       static_cast<int>(layers.Listed), layerCapacity);
        AfxMessageBox(message, MB_OK);
        return;
    }
    // Without a step shown the search changes nothing but the found
    // constituents, so the chosen row, when it was the last one matched,
    // leaves them as matching it again would. Nor can a step start in it:
    // the rule kind is kept for the steps only then.
    const bool silent = !StepMode && !GoToNextStructure && !GoUntilInputStructureFound;
    CString savedTableKind;
    // Matching a list empties StepTableKind, so the layer steps need this copy to put it back.
    if (!silent)
        savedTableKind = StepTableKind;
    // Layer steps show the whole layer with the rule kind restored. A
    // message becomes a text only when it is shown.
    auto layerStep = [&](const CString& layerText, const auto& message) {
        if (!StepMode)
            return;
        StepTableKind = savedTableKind;
        GrammarSpyTexts[0] = layerText + u">^<";
        StepMessage = message;
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
    };
    bool chosenMatchedLast = false;
    auto rowStep = [&](const char16_t* format, int r, const CString& name, const CString& layerNameText) {
        if (!StepMode)
            return;
        CString message;
        // Rows are shown counting from 1. Formats that name no layer are given an empty third
        // text, which they do not use.
        message.Format(format, r + 1, static_cast<LPCTSTR>(name), static_cast<LPCTSTR>(layerNameText));
        StepMessage = message;
        ShowGrammarSpyStep(StepMessage, -1, 1, 0);
    };

    // Answers kept only without a step, when nothing but the found
    // constituents tells one match from another.
    ClauseStructureAnswers answers;
    ClauseStructureAnswers* const answering = silent ? &answers : nullptr;
    // The found constituents are left as the last structure tried left them.
    auto matchLastTriedAgain = [&]() {
        // If the last structure was answered from memory, the found constituents still come from
        // an earlier one. It is then matched once more for the sake of what that leaves behind;
        // its result is not needed.
        if (answers.LastTried && LoadedInput(*answers.LastTried).get() != answers.LastMatched)
            MatchClauseStructure(*answers.LastTried);
    };

    const PhraseBuilderParse::Layer* chosenLayerParse = nullptr;
    const PhraseBuilderParse::Row* chosenRowParse = nullptr;
    int chosenRow = -1, chosenLayer = -1, chosenIndex = -1;
    // The test on chosenRow lets the current layer finish all its rows but keeps an earlier layer
    // from being tried after a match.
    for (int l = static_cast<int>(list.size()) - 1; l >= 0 && chosenRow < 0; --l) {
        const PhraseBuilderParse::Layer& parsed = list[static_cast<std::size_t>(l)];
        const CString& text = parsed.Text;
        const CString& name = parsed.Name;
        if (StepMode)
            layerStep(text, u"Now ready to check the '" + name + u"' layer of this phrase builder rule.");
        if (parsed.HasGeneral) {
            if (StepMode)
                layerStep(text, u"Now ready to check the general structures (cell in upper left corner of table) "
                                u"for layer '" +
                                    name + u"' in this phrase builder rule.");
            int index = -1;
            // The general structures are a gate for the whole layer: when they fail, none of its
            // rows is tried. Their index is not used, as they have no outputs to choose from.
            if (!MatchStructureInClause(parsed.General, index, answering)) {
                layerStep(text, u"The general structures for this layer of the phrase builder rule (upper left "
                                u"corner cell) DON'T MATCH this word's features so this layer of the rule doesn't "
                                u"apply here.");
                continue;
            }
        }
        const int rows = parsed.RowCount;
        const int columns = parsed.ColumnCount;
        if (parsed.TooLarge || SpelloutTableRowFeatures.GetSize() < TableLabelCapacity ||
            SpelloutTableColumnFeatures.GetSize() < TableLabelCapacity) {
            CString message;
            message.Format(u"The layer '%s' of this phrase builder rule has %i rows and %i columns, but a layer can "
                           u"have no more than %i of each.  It was not used.",
                           static_cast<LPCTSTR>(name), rows, columns, TableLabelCapacity);
            AfxMessageBox(message, MB_OK);
            continue;
        }
        layerStep(text, u"Now ready to begin checking the structures associated with each of the rows in this layer "
                        u"of the rule.");
        // There is no exit on a match, because a later row overrides an earlier one: when rows 0
        // and 2 both match, row 2 is applied.
        for (int r = 0; r < rows; ++r) {
            const PhraseBuilderParse::Row& rowParse = parsed.Rows[static_cast<std::size_t>(r)];
            const CString& rowLabel = rowParse.Label;
            if (StepMode) {
                StepTableKind.Empty();
                GrammarSpyTexts[0] = rowParse.Inputs;
            }
            rowStep(u"The first structure for row %i, '%s', in layer '%s' is shown below.", r, rowLabel, name);
            int index = -1;
            // Cleared before each row, so it is still true after the loop only if the chosen row
            // was also the last one tried. Only then can the constituents be used without matching
            // the row again.
            chosenMatchedLast = false;
            if (MatchStructureInClause(rowParse.InputList, index, answering)) {
                chosenMatchedLast = true;
                chosenRow = r;
                chosenLayer = l;
                chosenIndex = index;
                chosenLayerParse = &parsed;
                chosenRowParse = &rowParse;
                rowStep(u"One of the structures for row %i, '%s', MATCHES this word's features.  Therefore, if this "
                        u"is the last row in this layer where all of the features match, this row will be applied to "
                        u"this word.",
                        r, rowLabel, CString());
            } else {
                rowStep(u"None of the structures for row %i, '%s', match this word's features.", r, rowLabel,
                        CString());
            }
        }
    }
    if (chosenRow < 0) {
        // With no row chosen, the constituents are still left as the last structure tried would
        // leave them, just as if no answer had been reused.
        matchLastTriedAgain();
        return;
    }

    // Read where the rule's rows hold them.
    found.Row = chosenRow;
    found.Layer = chosenLayer;
    found.RowCount = chosenLayerParse->RowCount;
    found.ColumnCount = chosenLayerParse->ColumnCount;
    found.RowLabel.ReadFrom(chosenRowParse->Label);
    found.FirstCell.ReadFrom(chosenRowParse->FirstCell);
    found.Cells.ReadFrom(chosenLayerParse->Cells);
    found.LayerName.ReadFrom(chosenLayerParse->Name);
    found.ColumnLabels.ReadFrom(chosenLayerParse->ColumnNames);
    const std::vector<CString>& outputs = chosenRowParse->OutputList;
    // The index counts from the end, and so does the lookup: with three outputs, index 0 takes the
    // third. A row without inputs has index -1, and an index with no partner in the list has no
    // output of its own; both take the first output.
    if (!outputs.empty())
        found.RowOutputStructure.ReadFrom(chosenIndex >= 0 && chosenIndex < static_cast<int>(outputs.size())
                                              ? outputs[outputs.size() - 1 - chosenIndex]
                                              : outputs.front());
    // Later rows and layers may have replaced the found constituents: match
    // the chosen row again, silently.
    if (silent && chosenMatchedLast && !StepMode && !GoToNextStructure) {
        matchLastTriedAgain();
        return;
    }
    // Steps for this row have been shown already, so they are switched off while it is matched
    // again and the mode is put back afterwards. No answers are passed, which forces a real match
    // that fills the constituents.
    const BOOL savedStepMode = StepMode;
    StepMode = FALSE;
    int index = -1;
    MatchStructureInClause(chosenRowParse->InputList, index);
    StepMode = savedStepMode;
}

// Goes through the row's cells from column 1 on. An empty cell removes the phrase's word with that
// column's label, a form with a single hyphen at one end is joined to the head word, and any other
// form is written into the labelled word or inserted as a new token. It changes the verse in place
// and may move CurrentPosition.
void CExecuteRules::ApplyPhraseBuilderRow(CString cells, CString columnNames, int row, int columnCount,
                                          CString historyLabel)
{
    if (!Document || CurrentPosition < 0 || CurrentPosition >= WordCount || row < 0 || columnCount <= 0)
        return;
    CQM1Doc& doc = *Document;
    // The last two characters of the label make way for the column's own number and name, which
    // are added for each column below.
    const CString label = historyLabel.Left(historyLabel.GetLength() - 2);
    const CString categoryName = doc.GetCategoryName(CurrentCategory);
    // Taken before any affix is joined, so that the stem can still be found inside the word when a
    // later column adds a prefix.
    const CString originalTarget = doc.TranslationTargetWords[CurrentPosition];
    // The head word is followed through every insertion and removal, so that
    // a removal before it does not turn later columns to another token.
    int head = CurrentPosition;

    const std::vector<CString> fields = SplitAt(cells, u"|");
    const std::vector<CString> names = SplitAt(columnNames, u"|");
    auto field = [](const std::vector<CString>& list, int n) {
        // A place beyond the list reads as an empty text. This can happen at the end of the table,
        // where the split drops a last empty cell.
        return n >= 0 && n < static_cast<int>(list.size()) ? list[n] : CString();
    };

    // The token of the current phrase, at its own level, that carries the
    // column's label; -1 when none does.
    auto findColumnWord = [&](const CString& name) {
        const int start = FindEmbeddingStart(CurrentPosition);
        int end = FindEmbeddingEnd(CurrentPosition, WordCount);
        // In a phrase without a closing bracket the search runs to the end of the verse.
        if (end < 0)
            end = WordCount;
        int phraseDepth = 0, clauseDepth = 0;
        for (int i = start + 1; i < end; ++i) {
            const CString& token = doc.TranslationSourceWords[i];
            if (token == u"(")
                ++phraseDepth;
            else if (token == u")")
                --phraseDepth;
            else if (token == u"[")
                ++clauseDepth;
            else if (token == u"]")
                --clauseDepth;
            // Both depths must be 0, so words inside a nested phrase or clause are passed over
            // even when they carry the label. The first word that fits is taken.
            if (phraseDepth == 0 && clauseDepth == 0 && !IsBracketToken(token) && doc.TranslationFeatures[i] == name)
                return i;
        }
        return -1;
    };

    for (int c = 1; c < columnCount; ++c) {
        const CString cell = field(fields, row * columnCount + c);
        const CString name = field(names, c - 1);
        // The column named after the current word's category stands for the head itself, which is
        // neither replaced nor removed.
        if (name == categoryName)
            continue;
        CString historyLine;
        // The table's first column counts as 1 in the history, so c = 1 is written as 2.
        historyLine.Format(u"%s%i@%s\r\n", static_cast<LPCTSTR>(label), c + 1, static_cast<LPCTSTR>(name));
        CString form = cell, gloss;
        // A cell "foo (bar)" gives the form "foo" and the gloss "bar"; the closing bracket is cut
        // off below. A cell that starts with " (" has no form before the gloss and is kept whole
        // as the form.
        const int glossAt = cell.Find(u" (");
        if (glossAt > 0) {
            form = cell.Left(glossAt);
            gloss = cell.Mid(glossAt + 2);
            gloss = gloss.Left(gloss.GetLength() - 1);
        }

        if (form.IsEmpty()) {
            const int word = findColumnWord(name);
            if (word >= 0) {
                RemoveTokens(word, 1);
                // Removing a word in front of the head moves the head back by one. If the head
                // itself goes, -1 makes later affix cells pass without effect.
                if (word < head)
                    --head;
                else if (word == head)
                    head = -1;
            }
            continue;
        }
        BOOL separate = TRUE;
        int modification = -1;
        // Double hyphens have to be tested first, since "foo--" also ends in a single one. They
        // mark a separate word that keeps one hyphen: "foo--" is written as "foo-". A single
        // hyphen marks an affix, so "foo-" is the prefix "foo" and "-foo" the suffix "foo".
        if (form.Right(2) == u"--")
            form = form.Left(form.GetLength() - 1);
        else if (form.Left(2) == u"--")
            form = form.Mid(1);
        else if (form.Right(1) == u"-") {
            separate = FALSE;
            modification = 0;
            form = form.Left(form.GetLength() - 1);
        } else if (form.Left(1) == u"-") {
            separate = FALSE;
            modification = 1;
            form = form.Mid(1);
        }

        if (!separate) {
            if (head < 0)
                continue;
            CString word = doc.TranslationTargetWords[head];
            CString attachedBefore;
            if (modification == 0) {
                // Prefixes of earlier columns stay in front: later ones go
                // nearer the stem.
                const int at = originalTarget.IsEmpty() ? -1 : word.Find(originalTarget);
                // What stands before the stem was put there by earlier prefixes. It is set aside
                // so that the new prefix is joined directly to the stem, and it is put back in
                // front afterwards.
                if (at > 0) {
                    attachedBefore = word.Left(at);
                    word = word.Mid(at);
                }
            }
            const CString before = StripMorphemeMarks(word);
            word = attachedBefore + AttachAffix(word, 0, modification, form, name, CString());
            doc.TranslationTargetWords[head] = word;
            // The gloss goes on the same side as its affix, so the parts of the gloss keep the
            // order of the parts of the word.
            if (modification == 0)
                doc.TranslationTargetGlosses[head] = gloss + u"-" + doc.TranslationTargetGlosses[head];
            else
                doc.TranslationTargetGlosses[head] += u"-" + gloss;
            doc.TranslationHistory[head] += before + u"@" + StripMorphemeMarks(word) + historyLine;
            continue;
        }

        const int word = findColumnWord(name);
        if (word >= 0) {
            // The word keeps its place in the phrase and only its content is exchanged. Its
            // history is replaced and not added to, so it now starts with this rule.
            doc.TranslationTargetWords[word] = form;
            doc.TranslationTargetGlosses[word] = gloss;
            doc.TranslationHistory[word] = u"inserted by" + historyLine;
            continue;
        }
        // A new token right after the current one; the current position
        // moves onto it so that the next one follows it.
        const int position = CurrentPosition + 1;
        // When no token can be inserted, the remaining columns are given up; what earlier columns
        // did stays in place.
        if (!InsertTokens(position, 1))
            return;
        doc.TranslationSourceWords[position] = u"---";
        doc.TranslationTargetWords[position] = form;
        doc.TranslationTargetGlosses[position] = gloss;
        // The column's name becomes the token's label, which is how findColumnWord recognises the
        // token when it is looked for again.
        doc.TranslationFeatures[position] = name;
        doc.TranslationHistory[position] = u"inserted by" + historyLine;
        doc.TranslationEntryIndexes[position] = -1;
        doc.TranslationBriefGlosses[position].Empty();
        CurrentPosition = position;
    }
}
