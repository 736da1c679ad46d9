// Small services of the spellout machinery and the matcher: the layer of a
// layered table that fits a word, the form a table cell names, phonetic
// specifications turned end for end, neighbouring words, the phrase type of
// a User Defined group and the phrase depth of a token.
#include "generator/ExecuteRules.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <unordered_map>

#include "platform/ui/MessageBox.h"

namespace {

// The editor stores at most 99 layers in a rule; one more is room enough.
constexpr int SpelloutLayerCapacity = 100;

// The phrase category a word category's inserted words stand in.
int PhraseOfInsertionCategory(int category)
{
    switch (category) {
    case 1: case 5: case 6: return 101;
    case 2: return 102;
    case 3: return 103;
    case 4: return 104;
    case 101: case 102: case 103: case 104: case 105: return category;
    default: return 0;
    }
}

// The cells' signatures of the layer at `index` (from 0).
void KeepCellSignatures(TableLayerParse& layer, int index)
{
    const TableBodyParse& body = layer.Body;
    if (body.TooLarge)
        return;
    const auto part = [](std::u16string& to, int number, const CString& label) {
        to += u'@';
        to += DecimalText(number).view();
        to += u'@';
        to += label.view();
    };
    layer.CellSignatures.resize(body.CellTexts.size());
    std::size_t at = 0;
    for (int r = 0; r < body.RowCount; ++r)
        for (int c = 0; c < body.ColumnCount && at < layer.CellSignatures.size(); ++c) {
            std::u16string& signature = layer.CellSignatures[at++].str();
            part(signature, index + 1, layer.Name);
            part(signature, r + 1, body.Rows[static_cast<std::size_t>(r)].Name);
            part(signature, c + 1, body.Columns[static_cast<std::size_t>(c)].Name);
        }
}

}  // namespace

void CExecuteRules::SelectSpelloutTableLayer(CString layers, CString wordFeatures, CString& cells, int& layer,
                                             int& row, int& column, int& rowCount, int& columnCount,
                                             CString& layerName, CString& rowName, CString& columnName)
{
    SelectSpelloutTableLayer(ParseLayeredTable(layers), wordFeatures, cells, layer, row, column, rowCount,
                             columnCount, layerName, rowName, columnName);
}

LayeredTableParse CExecuteRules::ParseLayeredTable(const CString& layers)
{
    LayeredTableParse parsed;
    CStringArray list;
    try {
        list.SetSize(0, SpelloutLayerCapacity);
        SplitSpelloutList(layers, u"~!!~", list);
        const int count = std::min(static_cast<int>(list.GetSize()), SpelloutLayerCapacity);
        parsed.Layers.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            parsed.Layers.push_back(ParseTableLayer(list[i]));
            KeepCellSignatures(parsed.Layers.back(), i);
        }
    } catch (const std::bad_alloc&) {
        parsed.Layers.clear();
        parsed.OutOfMemory = true;
    }
    return parsed;
}

SuppletiveTableParse CExecuteRules::ParseSuppletiveTable(const CString& layers)
{
    SuppletiveTableParse parsed;
    CStringArray list;
    SplitSpelloutList(layers, u"~!!~", list);
    parsed.Triggers.reserve(static_cast<std::size_t>(list.GetSize()));
    parsed.Layers.reserve(static_cast<std::size_t>(list.GetSize()));
    for (int i = 0; i < list.GetSize(); ++i) {
        const int header = list[i].Find(u">|<");
        parsed.Triggers.push_back(header < 0 ? list[i] : list[i].Left(header));
        // Each layer is a layered table of its own.
        parsed.Layers.push_back(ParseLayeredTable(list[i]));
    }
    return parsed;
}

void CExecuteRules::SelectSpelloutTableLayer(const LayeredTableParse& layers, const CString& wordFeatures,
                                             CString& cells, int& layer, int& row, int& column, int& rowCount,
                                             int& columnCount, CString& layerName, CString& rowName,
                                             CString& columnName)
{
    SpelloutTableCell found;
    SearchSpelloutTableLayers(layers, wordFeatures, found);
    cells = found.Cells;
    layer = found.Layer;
    row = found.Row;
    column = found.Column;
    rowCount = found.RowCount;
    columnCount = found.ColumnCount;
    layerName = found.LayerName;
    rowName = found.RowLabel;
    columnName = found.ColumnLabel;
}

void CExecuteRules::ReadChosenCell(const TableLayerParse& layer, SpelloutTableCell& found)
{
    const TableBodyParse& body = layer.Body;
    const std::size_t at = static_cast<std::size_t>(found.Row) * static_cast<std::size_t>(found.ColumnCount) +
                           static_cast<std::size_t>(found.Column);
    const bool inside = found.Row >= 0 && found.Column >= 0 && found.Column < found.ColumnCount;
    if (inside && at < body.CellTexts.size())
        found.Cell.ReadFrom(body.CellTexts[at]);
    else
        found.Cell.Empty();
    if (inside && at < layer.CellSignatures.size())
        found.CellSignature.ReadFrom(layer.CellSignatures[at]);
    else
        found.CellSignature.Empty();
}

void CExecuteRules::SearchSpelloutTableLayers(const LayeredTableParse& layers, const CString& wordFeatures,
                                              SpelloutTableCell& found)
{
    found.ForgetTableCell();
    if (layers.OutOfMemory) {
        AfxMessageBox(u"Memory exception for spellout table array.");
        return;
    }

    for (int i = static_cast<int>(layers.Layers.size()) - 1; i >= 0; --i) {
        const TableLayerParse& parsed = layers.Layers[static_cast<std::size_t>(i)];
        const CString& name = parsed.Name;
        if (StepMode) {
            StepMessage = name.IsEmpty() ? CString(u"The layer shown below applies to this target word, so it will be "
                                                   u"checked for a matching column.")
                                         : u"Now ready to check the layer called '" + name + u"'.";
            GrammarSpyTexts[0] = parsed.Text + u">^<";
            ShowGrammarSpyStep(StepMessage, -1, 1, 0);
        }
        // A layer that yields nothing leaves the outputs as they were; the
        // one that yields a cell is read where the layer holds it.
        int r = -1, c = -1;
        const CString* foundRow = nullptr;
        const CString* foundColumn = nullptr;
        if (ChooseLayerCell(parsed, wordFeatures, r, c, foundRow, foundColumn)) {
            found.Cells.ReadFrom(parsed.Body.Cells);
            found.Layer = i;
            found.Row = r;
            found.Column = c;
            found.RowCount = parsed.Body.RowCount;
            found.ColumnCount = parsed.Body.ColumnCount;
            found.LayerName.ReadFrom(name);
            found.RowLabel.ReadFrom(*foundRow);
            found.ColumnLabel.ReadFrom(*foundColumn);
            ReadChosenCell(parsed, found);
            return;
        }
    }
}

namespace {

// Whether a word rule's table search reads only the word's features: no
// condition binds or reads an agreement value, and every layer can be
// searched. (The head-word parts are read only for phrase rules.)
bool TableReadsOnlyTheWord(const LayeredTableParse& layers)
{
    if (layers.OutOfMemory)
        return false;
    const auto plain = [](const CString& condition) { return condition.Find(u'?') < 0; };
    const auto plainLabel = [&](const TableLabelParse& label) { return plain(label.Condition) && plain(label.Rest); };
    for (const TableLayerParse& layer : layers.Layers) {
        if (layer.Body.TooLarge || !plain(layer.General) || !plain(layer.GeneralRest))
            return false;
        for (const TableLabelParse& label : layer.Body.Rows)
            if (!plainLabel(label))
                return false;
        for (const TableLabelParse& label : layer.Body.Columns)
            if (!plainLabel(label))
                return false;
    }
    return true;
}

// An id of a word's features text with the hash given: the same for the
// same text while it is remembered, and never given to another. The kept
// cells of a table outlive the engine that chose them (an engine runs one
// verse), so the ids are drawn for the whole program and each thread
// remembers its own texts: the words that share their features, in this
// verse and the next, are told alike without comparing them.
std::uint64_t FeaturesTextId(std::uint64_t hash, std::u16string_view features)
{
    static std::atomic<std::uint64_t> lastId{0};
    struct Remembered {
        std::u16string Text;
        std::uint64_t Id = 0;
    };
    thread_local std::unordered_map<std::uint64_t, Remembered> ids;
    // A text that shares the hash but not the letters takes the place (the
    // id it pushes out is not given again); a runaway of texts starts afresh.
    if (ids.size() >= 2048)
        ids.clear();
    Remembered& kept = ids[hash];
    if (kept.Id == 0 || !SameText(kept.Text, features)) {
        kept.Text.assign(features);
        kept.Id = lastId.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    return kept.Id;
}

}  // namespace

// Written out where the kept cells are looked up: it is asked at every
// Table rule tried at a word.
[[gnu::always_inline]] inline std::uint64_t CExecuteRules::SpelloutFeaturesHashAt(std::u16string_view features)
{
    // The features are the position's, built for the rule's category with
    // its label prefix: while the verse stands they are the same text.
    SpelloutFeaturesHashMemo& memo = SpelloutFeaturesHashes;
    const VerseMemoKey key = CurrentVerseMemoKey();
    if (!(memo.Key == key)) {
        memo.Key = key;
        ++memo.Generation;
    }
    const int position = CurrentPosition;
    if (position < 0 || RulesApplying != 1)
        return SpelloutRuleTables::FeaturesHash(features);
    const auto at = static_cast<std::size_t>(position);
    if (at >= memo.Positions.size())
        memo.Positions.resize(at + 1);
    SpelloutFeaturesHash& kept = memo.Positions[at];
    if (kept.Generation != memo.Generation || kept.Size != features.size() || kept.Category != CurrentCategory ||
        kept.PrefixLength != LabelPrefixLength) {
        kept.Generation = memo.Generation;
        kept.Size = features.size();
        kept.Category = CurrentCategory;
        kept.PrefixLength = LabelPrefixLength;
        kept.Hash = SpelloutRuleTables::FeaturesHash(features);
    }
    return kept.Hash;
}

void CExecuteRules::SelectKeptSpelloutTableLayer(const SpelloutRuleTables& tables, const CString& wordFeatures,
                                                 SpelloutTableCell& found)
{
    const LayeredTableParse& layers = tables.Table;
    if (tables.ChosenCellsPure == 0)
        tables.ChosenCellsPure = TableReadsOnlyTheWord(layers) ? 1 : 2;
    // A phrase rule's and a user-defined category's search read the verse
    // around the word; a step shows every test; a label array too small
    // for a table says so at every search.
    const int category = CurrentCategory;
    if (tables.ChosenCellsPure != 1 || StepMode || (category >= 101 && category <= 104) || category == 106 ||
        SpelloutTableRowFeatures.GetSize() < TableLabelCapacity ||
        SpelloutTableColumnFeatures.GetSize() < TableLabelCapacity) {
        SearchSpelloutTableLayers(layers, wordFeatures, found);
        return;
    }
    const std::u16string_view features = wordFeatures.view();
    const int sourceTextType = VerseSourceTextType;
    // The position's features stamped from their memo entry keep their hash
    // and text id there: a cell kept for the same id needs no comparison.
    KeptPositionFeatures* const stamped = StampedPositionFeatures(features);
    std::uint64_t featuresHash;
    std::uint64_t textId = 0;
    if (stamped) {
        if (stamped->HashOf != stamped->Stamp) {
            stamped->Hash = SpelloutRuleTables::FeaturesHash(features);
            stamped->TextId = FeaturesTextId(stamped->Hash, features);
            stamped->HashOf = stamped->Stamp;
        }
        featuresHash = stamped->Hash;
        textId = stamped->TextId;
    } else {
        featuresHash = SpelloutFeaturesHashAt(features);
    }
    const std::uint64_t hash = SpelloutRuleTables::ChosenCellHash(featuresHash, category, sourceTextType);
    const auto kept = tables.ChosenCells.find(hash);
    if (kept == tables.ChosenCells.end() || kept->second.Category != category ||
        kept->second.SourceTextType != sourceTextType ||
        ((textId == 0 || kept->second.TextId != textId) && !SameText(kept->second.Features, features))) {
        SearchSpelloutTableLayers(layers, wordFeatures, found);
        // Words are few kinds; a runaway of them starts afresh.
        if (tables.ChosenCells.size() >= 1024)
            tables.ChosenCells.clear();
        tables.ChosenCells.insert_or_assign(
            hash, SpelloutRuleTables::KeptChosenCell{std::u16string(features), category, sourceTextType,
                                                     {found.Layer, found.Row, found.Column}, textId});
        return;
    }
    if (textId != 0)
        kept->second.TextId = textId;
    const SpelloutRuleTables::ChosenCell chosen = kept->second.Cell;
    if (chosen.Layer < 0) {
        found.ForgetTableCell();
        return;
    }
    found.Layer = found.Row = found.Column = found.RowCount = found.ColumnCount = -1;
    const TableLayerParse& parsed = layers.Layers[static_cast<std::size_t>(chosen.Layer)];
    found.Cells.ReadFrom(parsed.Body.Cells);
    found.Layer = chosen.Layer;
    found.Row = chosen.Row;
    found.Column = chosen.Column;
    found.RowCount = parsed.Body.RowCount;
    found.ColumnCount = parsed.Body.ColumnCount;
    found.LayerName.ReadFrom(parsed.Name);
    // A layer without a name has its rows untested: its row has no name.
    if (parsed.Name.IsEmpty())
        found.RowLabel.Empty();
    else
        found.RowLabel.ReadFrom(parsed.Body.Rows[static_cast<std::size_t>(chosen.Row)].Name);
    found.ColumnLabel.ReadFrom(parsed.Body.Columns[static_cast<std::size_t>(chosen.Column)].Name);
    ReadChosenCell(parsed, found);
}

CString CExecuteRules::GetCitationFormOrStem(CString layers, int layer, int row, int column)
{
    CQM1Doc& doc = *Document;
    const int category = CurrentCategory;
    CString forms;
    if (CurrentPosition >= 0 && CurrentPosition < CQM1Doc::MaxVerseTokens) {
        const int entry = doc.TranslationEntryIndexes[CurrentPosition];
        const CTargetLexicon::Category* words = doc.TargetLexicon.Get(category);
        if (words && entry >= 0 && entry < words->Count && words->HasSlot(entry))
            forms = words->Roots[entry];
    }

    // The cell's text: layer number `layer`, past its header and labels.
    CStringArray list;
    SplitSpelloutList(layers, u"~!!~", list);
    if (layer < 0 || layer >= list.GetSize() || row < 0 || column < 0)
        return CString();
    CString body = list[layer];
    const int separator = body.Find(u">|<");
    if (separator >= 0)
        body = body.Mid(separator + 3);
    const int rows = _wtoi(CutField(body, u"|"));
    const int columns = _wtoi(CutField(body, u"|"));
    if (rows < 0 || columns <= 0)
        return CString();
    for (int r = 0; r < rows && !body.IsEmpty(); ++r)
        CutField(body, u"|");
    CutField(body, u"|");  // first column width
    for (int c = 0; c < 2 * columns && !body.IsEmpty(); ++c)
        CutField(body, u"|");
    CString cell;
    for (int n = 0; n <= row * columns + column; ++n) {
        if (body.IsEmpty())
            return CString();
        cell = CutField(body, u"|");
    }

    if (cell == u"Citation Form")
        return CTargetLexicon::SegmentOf(forms, 0);
    if (cell == u"Stem") {
        const BOOL showsCitation = category >= 1 && category <= doc.ShowCitationForms.GetLength() &&
                                   doc.ShowCitationForms[category - 1] == u'1';
        return CTargetLexicon::SegmentOf(forms, showsCitation ? 1 : 0);
    }
    // A lexical form by name; a name that is none of the category's gives
    // the last form read.
    CString form;
    const int formCount = doc.GetLexicalFormCount(category, CString());
    for (int n = 1; n <= formCount; ++n) {
        form = CTargetLexicon::SegmentOf(forms, n + 1);
        if (form.Left(1) == u"&")
            form = form.Mid(1);
        if (doc.GetLexicalFormName(category, n, CString()) == cell)
            break;
    }
    return form;
}

CString CExecuteRules::ReversePhoneticSpecification(CString specification)
{
    CString field[5];
    CString rest = specification;
    for (int k = 0; k < 5; ++k) {
        const int caret = rest.Find(u'^');
        field[k] = caret < 0 ? rest : rest.Left(caret);
        rest = caret < 0 ? CString() : rest.Mid(caret + 1);
    }
    CString reversed = rest;
    for (int k = 4; k >= 0; --k)
        reversed += field[k] + u"^";
    return reversed;
}

int CExecuteRules::FindNeighbouringWord(int index, BOOL backwards)
{
    const CQM1Doc& doc = *Document;
    const int step = backwards ? -1 : 1;
    const int end = std::min({WordCount, static_cast<int>(doc.TranslationSourceWords.GetSize()),
                              static_cast<int>(doc.TranslationTargetWords.GetSize())});
    for (int t = index + step; t >= 0 && t < end; t += step) {
        const CString& source = doc.TranslationSourceWords[t];
        if ((!backwards && source == u"}") || (backwards && source == u"{"))
            return -1;
        const CString& target = doc.TranslationTargetWords[t];
        if (target == u"???")
            return -1;
        if (IsBracketToken(source) || target.IsEmpty() || target == u" ")
            continue;
        return t;
    }
    return 0;
}

int CExecuteRules::GetPhraseTypeForEntry()
{
    // The inserted-word index of a User Defined rule is its group number.
    const int index = CurrentGroup;
    if (index <= 0)
        return 0;
    CQM1Doc& doc = *Document;
    int total = 0;
    int last = 0;
    for (int category : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105}) {
        if (total >= index)
            break;
        total += doc.CountSpelloutRuleEntries(category, CString());
        last = category;
    }
    if (total >= index)
        return PhraseOfInsertionCategory(last);
    for (const CString& label : CQM1Doc::SplitLabelList(doc.GetUserDefinedInsertionLabels(CString()))) {
        if (++total >= index) {
            const int category = doc.GetTransferInsertionCategory(label);
            return category == 105 ? 0 : category;
        }
    }
    return PhraseOfInsertionCategory(last);
}

int CExecuteRules::GetPhraseDepth(int index)
{
    if (index <= 0)
        return 0;
    const int start = FindPhraseOrClauseStart(index);
    int depth = 0;
    for (int p = start + 1; p < index && p < WordCount; ++p) {
        const CString& token = MatchToken(p);
        if (token == u"(")
            ++depth;
        else if (token == u")")
            --depth;
    }
    return depth;
}
