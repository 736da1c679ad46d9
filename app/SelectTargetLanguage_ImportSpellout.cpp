// Phrase Builder and spellout tables of a Word document: each category's
// chosen tables become the layers of one new rule, one layer per table, made
// by the same readers as the spellout editor's own Import Tables, so that an
// imported rule opens in the editor as one built there.
#include <algorithm>
#include <functional>
#include <vector>

#include "app/SelectTargetLanguage.h"
#include "app/FirstPhraseStructureRule.h"
#include "app/ImportTableChange.h"
#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutLayer.h"
#include "editors/Spellout/SpelloutRuleDlg_Import.h"
#include "import/Tables/TableSelection.h"
#include "platform/ui/ClientDC.h"
#include "shared/ProgressDlg.h"

using ZarnFileProcessing::DocxTable;

namespace {

struct PhraseBuilderCategory {
    LPCTSTR Prefix, RuleName, Title, Head;
};
const PhraseBuilderCategory PhraseBuilderCategories[] = {
    {u"Phrase Builder Nouns:", u"Build all NPs", u"Importing Noun Phrase Builder Tables ...", u"Noun"},
    {u"Phrase Builder Verbs:", u"Build all VPs", u"Importing Verb Phrase Builder Tables ...", u"Verb"},
    {u"Phrase Builder Adjectives:", u"Build all AdjPs", u"Importing Adjective Phrase Builder Tables ...",
     u"Adjective"},
    {u"Phrase Builder Adverbs:", u"Build all AdvPs", u"Importing Adverb Phrase Builder Tables ...", u"Adverb"},
};

struct SpelloutCategory {
    LPCTSTR Prefix;
    int Category;
    LPCTSTR RuleName, Title;
};
// In the order of the import; pronoun tables make a pronoun spellout rule.
const SpelloutCategory SpelloutCategories[] = {
    {u"Spellout Nouns", 1, u"Noun Table Rule", u"Importing Noun Spellout Rule Tables ..."},
    {u"Spellout Verbs", 2, u"Verb Table Rule", u"Importing Verb Spellout Rule Tables ..."},
    {u"Spellout Adjectives", 3, u"Adjective Table Rule", u"Importing Adjective Spellout Rule Tables ..."},
    {u"Spellout Adverbs", 4, u"Adverb Table Rule", u"Importing Adverb Spellout Rule Tables ..."},
    {u"Spellout Adpositions", 5, u"Adposition Table Rule", u"Importing Adposition Spellout Rule Tables ..."},
    {u"Spellout Conjunctions", 6, u"Conjunction Table Rule", u"Importing Conjunction Spellout Rule Tables ..."},
    {u"Spellout Pronouns", 1, u"Pronoun Table Rule", u"Importing Pronoun Spellout Rule Tables ..."},
    {u"Spellout Particles", 8, u"Particle Table Rule", u"Importing Particle Spellout Rule Tables ..."},
};
constexpr int PronounEntry = 6;
constexpr int SpelloutRuleType = 4;         // groups of spellout rules
constexpr int PronounSpelloutRuleType = 14;  // groups of pronoun spellout rules
constexpr int ComplexConceptsKind = 8, LibraryKind = 3;
const LPCTSTR CopiedGroup = u"Common Transfer Rules Copied from the Library";

// The group new rules of a kind and category go into: "Generic", added when
// there is none, else the `last` or the first group; empty when it could
// not be added.
CString RuleGroupFor(CQM1Doc& doc, int ruleType, int category, BOOL last)
{
    const int count = doc.GetRuleGroupCount(ruleType, category, TRUE);
    if (count == 0)
        return doc.AddRuleGroup(ruleType, category, u"Generic", TRUE) ? CString(u"Generic") : CString();
    return doc.GetRuleGroupName(ruleType, category, last ? count : 1, TRUE);
}

// A new rule saved into the group RuleGroupFor gives: a group added for it
// is stored only with the rule, so a rule not saved leaves no empty group.
BOOL SaveRuleInItsGroup(CQM1Doc& doc, int ruleType, int category, BOOL last,
                        const std::function<BOOL(const CString& group)>& save)
{
    ImportTableChange change(doc);
    if (!change.IsOpen())
        return FALSE;
    const CString group = RuleGroupFor(doc, ruleType, category, last);
    if (group.IsEmpty() || !save(group)) {
        change.Undo();
        return FALSE;
    }
    return change.Commit();
}

// The tag of an imported Table rule whose forms are affixes or words: the
// editor confirms such a rule only with a tag, so the layer's name stands
// in for it, without the characters a tag may not hold. New translations
// take none.
CString ImportedTableTag(int modification, CString name)
{
    if (modification == 3)
        return CString();
    for (LPCTSTR refused : {u"[", u"]", u"+"})
        name.Replace(refused, u"");
    name.Trim();
    return name.IsEmpty() ? CString(u"Table") : name;
}

// A rule holds at most 99 layers: the first 99 tables are kept, and the
// person is told.
void KeepLayerLimit(std::vector<StoredSpelloutLayer>& layers, std::vector<CString>& names, LPCTSTR prefix,
                    LPCTSTR rule, std::vector<CString>& refused)
{
    if (static_cast<int>(layers.size()) <= SpelloutLayer::LayerLimit)
        return;
    AfxMessageBox(FormatText(u"You selected more than 99 %s tables to import from this Word document.  A %s may "
                             u"contain a maximum of 99 layers, so the first 99 of them have been imported.",
                             prefix, rule));
    refused.insert(refused.end(), names.begin() + SpelloutLayer::LayerLimit, names.end());
    layers.resize(SpelloutLayer::LayerLimit);
    names.resize(SpelloutLayer::LayerLimit);
}

// A structure rule with every field, as LoadStructureRule gives them.
struct StructureRuleRow {
    int Row = -1, Category = 0, SourceLanguage = 0, Status = 0, IncludePreviousVerse = 0;
    CString RulesName, TriggerWord, InputStructures, OutputStructures, Ssds, Comment, CommentFonts, NameFonts,
        UserDefinedInsertions, IgnorePhrasalEmbedding, IgnoreClausalEmbedding, ContinueExecution, ExecutePSRs,
        GrammarTopics;

    BOOL Load(CQM1Doc& doc, const CString& group, int n, int kind)
    {
        Row = doc.LoadStructureRule(group, n, &Category, &RulesName, &TriggerWord, &InputStructures,
                                    &OutputStructures, &SourceLanguage, &Ssds, &Comment, &CommentFonts, &Status,
                                    &NameFonts, &UserDefinedInsertions, &IgnorePhrasalEmbedding,
                                    &IgnoreClausalEmbedding, &IncludePreviousVerse, &ContinueExecution, &ExecutePSRs,
                                    &GrammarTopics, kind, CString());
        return Row >= 0;
    }
    void Save(CQM1Doc& doc, int row, const CString& group) const
    {
        doc.SaveStructureRule(row, group, Category, RulesName, TriggerWord, InputStructures, OutputStructures,
                              SourceLanguage, Ssds, Comment, CommentFonts, Status, NameFonts, UserDefinedInsertions,
                              IgnorePhrasalEmbedding, IgnoreClausalEmbedding, IncludePreviousVerse,
                              ContinueExecution, ExecutePSRs, GrammarTopics, ComplexConceptsKind, FALSE);
    }
};

}  // namespace

// ---- Phrase Builder ----------------------------------------------------------------------

int CSelectTargetLanguage::MeasureCellText(const CString& text, BOOL targetFont)
{
    CClientDC dc(this);
    CFont font;
    const BOOL made = targetFont ? font.CreatePointFont(Document->GetTargetFontSize(FALSE, CString()) * 10,
                                                        Document->GetTargetFontName(FALSE, CString()), &dc)
                                 : font.CreatePointFont(100, u"Arial", &dc);
    CFont* old = nullptr;
    if (made)
        old = dc.SelectObject(&font);
    else
        AfxMessageBox(u"Unable to create font.");
    const int width = static_cast<int>(dc.GetTextExtent(text).cx);
    if (old)
        dc.SelectObject(old);
    // The target font is given some room, as its scripts often need.
    return targetFont ? static_cast<int>(width * 1.1) : width;
}

CString CSelectTargetLanguage::ReadPhraseBuilderLayer(const DocxTable& table)
{
    const CString name = ImportedTableName(table);
    if (name.Find(u':') < 0) {
        AfxMessageBox(u"In the table named '" + name + u",' there isn't a valid layer name in the upper left corner "
                      u"cell.  Please enter a name for this layer into the upper left cell after a colon (e.g., "
                      u"'Phrase Builder Nouns: Participant Tracking').");
        return CString();
    }
    int category = 0;
    const CString head = name.Left(name.Find(u':') + 1);
    for (int c = 1; c <= 4; ++c)
        if (head == PhraseBuilderCategories[c - 1].Prefix)
            category = c;
    if (category == 0) {
        AfxMessageBox(u"In the table named '" + name + u",' there isn't a valid syntactic category in the upper left "
                      u"corner cell.  Please enter a syntactic category for this layer into the upper left cell "
                      u"before a colon (e.g., 'Phrase Builder Nouns: Participant Tracking').");
        return CString();
    }
    const ImportedLabelConverter labels(Document, category);
    PhraseBuilderTableImport reader(category, labels);
    reader.WordImport = TRUE;
    reader.MeasureText = [this](const CString& text, BOOL targetFont) { return MeasureCellText(text, targetFont); };
    const ImportedLayer layer = reader.Import(table, 1, 1);
    for (const CString& message : layer.Messages)
        AfxMessageBox(message);
    if (layer.Result != ImportedLayer::Made)
        return CString();

    // A lexical form the lexicon does not have yet is added when the person
    // agrees, or renamed to one typed in its place; Cancel, or closing the
    // prompt, does not import the table.
    const CString heads = CString(PhraseBuilderCategories[category - 1].Head) + u"s";
    SpelloutLayer made = layer.Layer;
    const int columns = made.ColumnCount();
    for (int row = 0; row < made.RowCount(); ++row) {
        CString form = made.Cell(row, 0);
        for (;;) {
            if (form.IsEmpty() || form == u"Stem")
                break;
            BOOL known = FALSE;
            const int forms = Document->GetLexicalFormCount(category, CString());
            for (int n = 1; n <= forms && !known; ++n)
                known = Document->GetLexicalFormName(category, n, CString()) == form;
            if (known)
                break;
            const int answer = AfxMessageBox(u"Do you want to add a new form named '" + form +
                                                 u"' to the lexicon for " + heads + u"?",
                                             MB_YESNOCANCEL);
            if (answer == IDYES) {
                Document->AddLexicalFormName(category, form);
                break;
            }
            if (answer != IDNO || !CNewWordDlg::Ask(this, Document, 13, u"Arial", form))
                return CString();
        }
        if (const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns);
            at < made.Cells.size())
            made.Cells[at] = form;
    }
    return made.Write(SpelloutLayerKind::PhraseBuilder);
}

CString CSelectTargetLanguage::ImportPhraseBuilderTable(CString selection, DocxTables tables)
{
    CQM1Doc& doc = *Document;
    CProgressDlg progress;
    progress.Create();
    for (int category = 1; category <= 4; ++category) {
        const PhraseBuilderCategory& kind = PhraseBuilderCategories[category - 1];
        progress.SetTitle(kind.Title);
        std::vector<StoredSpelloutLayer> layers;
        std::vector<CString> names;  // the tables of the layers
        BOOL setFeature = FALSE;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            progress.SetPos(static_cast<int>(i * 100 / tables.size()));
            const CString name = ImportedTableName(tables[i]);
            if (name.Left(CString(kind.Prefix).GetLength()) != kind.Prefix || !TakeSelectedTable(selection, name))
                continue;
            if (layers.empty())
                setFeature = ImportedTableCell(tables[i], 0, 2) == u"Set Feature";
            if (const CString layer = ReadPhraseBuilderLayer(tables[i]); !layer.IsEmpty()) {
                layers.push_back(StoredSpelloutLayer{layer, CString(), CString()});
                names.push_back(name);
            } else {
                RefusedTables.push_back(name);
            }
        }
        if (layers.empty())
            continue;
        KeepLayerLimit(layers, names, kind.Prefix, u"phrase builder rule", RefusedTables);
        const SpelloutLayerFields fields = JoinSpelloutLayers(SpelloutLayerKind::PhraseBuilder, layers);
        const BOOL saved = SaveRuleInItsGroup(doc, SpelloutRuleType, category, FALSE, [&](const CString& group) {
            return doc.SaveSpelloutRule(-1, category, group, 4, kind.RuleName, 0, fields.RulesParsing,
                                        u"Current Entry", setFeature ? u"1" : u"0", CString(), CString(), TRUE,
                                        CString(), CString(), CString(), fields.TableComments, CString(), CString(),
                                        CString(), CString(), 1, TRUE);
        });
        if (!saved)
            RefusedTables.insert(RefusedTables.end(), names.begin(), names.end());
        if (!AddPhraseBuilderSlotsToPhraseStructure(category, fields.RulesParsing) && saved) {
            // The rule is there, but its columns are not in the phrase rule:
            // the tables are named as not completely imported.
            RefusedTables.insert(RefusedTables.end(), names.begin(), names.end());
            PartlyImportedTables.insert(PartlyImportedTables.end(), names.begin(), names.end());
        }
    }
    progress.DestroyWindow();
    return selection;
}

BOOL CSelectTargetLanguage::AddPhraseBuilderSlotsToPhraseStructure(int category, CString layers)
{
    if (category < 1 || category > 4)
        return TRUE;
    CQM1Doc& doc = *Document;
    FirstPhraseStructureRule phrase;
    if (!phrase.Load(doc, category + 100))
        return TRUE;
    std::vector<StoredSpelloutLayer> stored;
    if (!SplitSpelloutLayers(SpelloutLayerKind::PhraseBuilder, layers, CString(), stored))
        return TRUE;
    const CString head = PhraseBuilderCategories[category - 1].Head;
    CString& rule = phrase.rule;
    for (const StoredSpelloutLayer& piece : stored) {
        SpelloutLayer layer;
        if (!layer.Read(SpelloutLayerKind::PhraseBuilder, piece.Layer))
            continue;
        BOOL afterHead = FALSE;
        for (const CString& column : layer.ColumnLabels) {
            const int at = column.Find(u'@');
            const CString label = at < 0 ? column : column.Left(at);
            if (label == u"Lexical Form")
                continue;
            if (label == head) {
                afterHead = TRUE;
                continue;
            }
            const CString item = u"&" + label + u"||  ";
            if (rule.Find(u"^&" + label + u"|") >= 0 || rule.Left(label.GetLength() + 2) == u"&" + label + u"|")
                continue;
            const CString marker = afterHead ? u"Post-Head Modifiers" : u"Pre-Head Modifiers";
            const int where = rule.Find(marker);
            // After a marker the item ends at the marker's "^"; in front of
            // the rule it needs one of its own, or it would run into the
            // rule's first item.
            if (where > 0)
                rule.Insert(where + marker.GetLength(), u"^" + item);
            else
                rule = item + u"^" + rule;
        }
    }
    // The rule is written whole, its other fields as they were; a rule that
    // changed loses where it applied and what it met there. One that gained
    // nothing is not written.
    return phrase.Write(doc);
}

// ---- Table spellout ------------------------------------------------------------------------

CString CSelectTargetLanguage::ReadSpelloutTableLayer(const DocxTable& table, int& modification)
{
    const CString name = ImportedTableName(table);
    const int colon = name.Find(u':');
    if (colon < 0) {
        AfxMessageBox(u"In the table named '" + name + u",' there isn't a valid layer name in the upper left corner "
                      u"cell.  Please enter a name for this layer into the upper left cell after a colon (e.g., "
                      u"'Spellout Pronouns: Personal').");
        return CString();
    }
    const CString head = name.Left(colon + 1);
    const SpelloutCategory* found = nullptr;
    for (const SpelloutCategory& kind : SpelloutCategories)
        if (!found && head.Left(CString(kind.Prefix).GetLength()) == kind.Prefix)
            found = &kind;
    if (!found) {
        AfxMessageBox(u"In the table named '" + name + u",' there isn't a valid syntactic category in the upper left "
                      u"corner cell.  Please enter a syntactic category for this layer into the upper left cell "
                      u"before a colon (e.g., 'Phrase Builder Nouns: Participant Tracking').");
        return CString();
    }
    const CString note = head.Mid(CString(found->Prefix).GetLength());
    modification = 3;
    if (note.Find(u"(prefixes)") >= 0)
        modification = 0;
    if (note.Find(u"(suffixes)") >= 0)
        modification = 1;
    if (note.Find(u"(words)") >= 0)
        modification = 4;

    const ImportedLabelConverter labels(Document, found->Category);
    ImportedLayer layer = ImportTableLayer(table, 1, labels);
    for (const CString& message : layer.Messages)
        AfxMessageBox(message);
    if (layer.Result != ImportedLayer::Made)
        return CString();
    CString layerName = name.Mid(colon + 1);
    layer.Layer.Name = layerName.Trim();
    // The labels' column is as wide as its widest label with a row number
    // in front, so that the editor shows every label whole.
    int width = 100;
    for (std::size_t r = 1; r < table.size(); ++r)
        width = std::max(width, MeasureCellText(u"10. " + ImportedTableCell(table, r, 0), FALSE));
    layer.Layer.HeadingWidth = width;
    return layer.Layer.Write(SpelloutLayerKind::Table);
}

CString CSelectTargetLanguage::ImportSpelloutTable(CString selection, DocxTables tables)
{
    CQM1Doc& doc = *Document;
    CProgressDlg progress;
    progress.Create();
    for (int entry = 0; entry < static_cast<int>(std::size(SpelloutCategories)); ++entry) {
        const SpelloutCategory& kind = SpelloutCategories[entry];
        const BOOL pronouns = entry == PronounEntry;
        progress.SetTitle(kind.Title);
        std::vector<StoredSpelloutLayer> layers;
        std::vector<CString> names;  // the tables of the layers
        int modification = 3;
        CString tag;  // the layer name of the last table read
        for (std::size_t i = 0; i < tables.size(); ++i) {
            progress.SetPos(static_cast<int>(i * 100 / tables.size()));
            const CString name = ImportedTableName(tables[i]);
            if (name.Left(CString(kind.Prefix).GetLength()) != kind.Prefix || !TakeSelectedTable(selection, name))
                continue;
            // The rule's kind is that of the last table whose corner named
            // its category, also when the table itself was refused later.
            CString text = ReadSpelloutTableLayer(tables[i], modification);
            if (text.IsEmpty()) {
                RefusedTables.push_back(name);
                continue;
            }
            SpelloutLayer layer;
            const BOOL read = layer.Read(SpelloutLayerKind::Table, text);
            if (read)
                tag = layer.Name;
            if (pronouns && read && !layer.Name.IsEmpty()) {
                // The pronoun kind is the layer's condition: the value of the
                // noun feature "Surface Realization" that names it. A layer
                // without a name names no kind and keeps its head.
                CString display = u"PRO", code = u"p";
                if (layer.Name != u"PRO") {
                    display = layer.Name + u" Pronoun";
                    code = AddFeatureValueWithUniqueCharacter(1, u"Surface Realization", display, FALSE);
                    if (display == u"Personal Pronoun")
                        SetPersonalPronounRealization(code);
                    else if (display == u"Reflexive Pronoun")
                        CopyReflexivePronounRule(code);
                    else if (display == u"Reciprocal Pronoun")
                        CopyReciprocalPronounRule(code);
                    display += u"s";
                }
                layer.Name = display;
                layer.General = u",,,,,," + code + u",,,,,,,,,,,,,,^^";
                text = layer.Write(SpelloutLayerKind::Table);
            }
            layers.push_back(StoredSpelloutLayer{text, CString(), CString()});
            names.push_back(name);
        }
        if (layers.empty())
            continue;
        KeepLayerLimit(layers, names, kind.Prefix, u"table spellout rule", RefusedTables);
        const SpelloutLayerFields fields = JoinSpelloutLayers(SpelloutLayerKind::Table, layers);
        const int kindOfRule = pronouns ? 3 : modification;
        if (!SaveRuleInItsGroup(doc, pronouns ? PronounSpelloutRuleType : SpelloutRuleType, kind.Category, TRUE,
                                [&](const CString& group) {
                                    return doc.SaveSpelloutRule(-1, kind.Category, group, 3, kind.RuleName,
                                                                kindOfRule, fields.RulesParsing, u"Current Entry",
                                                                CString(), ImportedTableTag(kindOfRule, tag),
                                                                CString(), TRUE, CString(), CString(), CString(),
                                                                fields.TableComments, CString(), CString(), CString(),
                                                                CString(), pronouns ? 2 : 1, TRUE);
                                }))
            RefusedTables.insert(RefusedTables.end(), names.begin(), names.end());
    }
    progress.DestroyWindow();
    return selection;
}

void CSelectTargetLanguage::SetPersonalPronounRealization(CString code)
{
    if (code == u"-" || code == u"P" || code.IsEmpty())
        return;
    StructureRuleRow rule;
    if (!rule.Load(*Document, CopiedGroup, 2, ComplexConceptsKind))
        return;
    const int first = rule.OutputStructures.Find(u",P,");
    if (first < 0)
        return;
    rule.OutputStructures.SetAt(first + 1, code[0]);
    if (const int second = rule.OutputStructures.Find(u",P,", first + 1); second >= 0)
        rule.OutputStructures.SetAt(second + 1, code[0]);
    rule.Save(*Document, rule.Row, CopiedGroup);
}

namespace {

// A library rule copied into the project with the pronoun's code on the
// first bare noun after the verb; a rule that is missing, or lacks the verb
// or the noun, is not copied (the person is told).
void CopyPronounRule(CQM1Doc& doc, int number, LPCTSTR verb, const CString& code)
{
    StructureRuleRow rule;
    const CString missing = FormatText(u"Rule %d of the library's Common Transfer Rules could not be copied into this "
                                       u"project",
                                       number);
    if (!rule.Load(doc, u"Common Transfer Rules", number, LibraryKind)) {
        AfxMessageBox(missing + u" because the library does not have it.");
        return;
    }
    const LPCTSTR noun = u".~|N-^~|~|0";
    const int verbAt = rule.OutputStructures.Find(verb);
    const int nounAt = verbAt < 0 ? -1 : rule.OutputStructures.Find(noun, verbAt + 1);
    if (nounAt < 0) {
        AfxMessageBox(missing + u" because it does not have the constituents it is adjusted at.");
        return;
    }
    rule.OutputStructures.Delete(nounAt, CString(noun).GetLength());
    rule.OutputStructures.Insert(nounAt, u".~|N-,,,,,," + code + u",,,,,,,,,,,,,,^~|~|0");
    rule.RulesName = u"  Copied from the Library:" + rule.RulesName;
    rule.Save(doc, -1, CopiedGroup);
}

}  // namespace

void CSelectTargetLanguage::CopyReflexivePronounRule(CString code)
{
    CopyPronounRule(*Document, 21, u".~|V-,,,r,,,,,,,,,,,,,,^~|~|0", code);
}

void CSelectTargetLanguage::CopyReciprocalPronounRule(CString code)
{
    CopyPronounRule(*Document, 22, u".~|V-,,,R,,,,,,,,,,,,,,^~|~|0", code);
}
