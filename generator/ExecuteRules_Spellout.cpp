// Spellout rules (rule types 4 and 14): the rule text, the gating checks and
// the order of the whole branch. Both rule types run the same branch; they
// differ only in the table their text was read from.
#include "generator/ExecuteRules.h"

#include <memory>
#include <utility>

namespace {

// The text before the next CR LF (the rest when there is none); the rest
// goes on after it. Views into the rule text: the rule is split again at
// every position it is tried.
std::u16string_view TakeSpelloutLine(std::u16string_view& rest)
{
    const std::size_t end = rest.find(u"\r\n");
    std::u16string_view line;
    if (end == std::u16string_view::npos) {
        line = rest;
        rest = {};
    } else {
        line = rest.substr(0, end);
        rest.remove_prefix(end + 2);
    }
    return line;
}

// SameText for the short texts compared at every word (a rule kind and
// category), without a call.
inline bool SameShortText(std::u16string_view a, std::u16string_view b) noexcept
{
    if (a.size() != b.size())
        return false;
    if (a.size() > 8)
        return SameText(a, b);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Whether the word's entry is the trigger of a layer of the table, as the
// selection of a Suppletive Forms rule asks it (a word without an entry of
// the category triggers none; another category's word is looked up with no
// entry id).
bool EntryTriggersSuppletiveLayer(const CQM1Doc& doc, const SuppletiveTableParse& table, int category, int p)
{
    std::u16string_view id;
    if (category >= 1 && category <= 8) {
        const int entry = doc.TranslationEntryIndexes[p];
        const CTargetLexicon::Category* words = doc.TargetLexicon.Get(category);
        if (entry < 0 || !words || entry >= words->Count || !words->HasSlot(entry))
            return false;
        id = words->EntryID[entry].view();
    }
    for (const CString& trigger : table.Triggers)
        if (SameText(trigger.view(), id))
            return true;
    return false;
}

}  // namespace

void CExecuteRules::SpelloutStep(const CString& message, int structureFlag)
{
    if (!StepMode)
        return;
    StepMessage = message;
    ShowGrammarSpyStep(StepMessage, -1, structureFlag, 0);
}

void CExecuteRules::SpelloutRefresh()
{
    if (StepMode)
        TraceRedisplay();
}

BOOL CExecuteRules::ApplySpelloutRule(const CString& ruleText)
{
    AppliedSpelloutKind = -1;
    AppliedSpelloutLayer = AppliedSpelloutRow = AppliedSpelloutColumn = -1;
    CQM1Doc& doc = *Document;
    const int p = CurrentPosition;
    if (p < 0 || p >= WordCount)
        return FALSE;

    // A run under way reads its rule's kept lines: a rule applied within it
    // takes the parse's place only until it ends.
    struct KeepOuterParse {
        std::shared_ptr<const SpelloutRuleParse>& Slot;
        std::shared_ptr<const SpelloutRuleParse> Outer;
        ~KeepOuterParse()
        {
            if (Outer)
                Slot = std::move(Outer);
        }
    } keepOuter{SpelloutRuleParsed, SpelloutWorkBusy ? SpelloutRuleParsed : nullptr};

    // 1. The nine lines and the three parts of the structure lists.
    const int category = CurrentCategory;
    // The same rule at the next position: its parse is the one held for the
    // driver's text.
    const SpelloutRuleParse* const held = SpelloutRuleParsed.get();
    const SpelloutRuleParse& parsed =
        held && held->Category == category &&
                IsHeldParse(static_cast<std::size_t>(CKeptRuleParses::Kind::Spellout), ruleText, held)
            ? *held
            : CurrentRuleParse(CKeptRuleParses::Kind::Spellout, SpelloutRuleParsed, ruleText, [&](SpelloutRuleParse& made) {
            SpelloutRuleLines& start = made.Start;
            std::u16string_view rest = ruleText.view();
            CString* lines[9] = {&start.Status,         &start.KindText,  &start.ModificationText,
                                 &start.RulesParsing,   &start.BaseFormName, &start.Morpheme,
                                 &start.Parsing,        &start.InfixPlaceHolder, &start.TargetWords};
            for (CString* line : lines)
                *line = TakeSpelloutLine(rest);
            const std::size_t first = rest.find(u"~~~");
            if (first == std::u16string_view::npos) {
                start.InputStructures = rest;
            } else {
                start.InputStructures = rest.substr(0, first);
                const std::u16string_view after = rest.substr(first + 3);
                const std::size_t second = after.find(u"~~~");
                start.OutputStructures = second == std::u16string_view::npos ? after : after.substr(0, second);
                if (second != std::u16string_view::npos)
                    start.TableComments = after.substr(second + 3);
            }
            start.Kind = _wtoi(start.KindText);
            start.Modification = _wtoi(start.ModificationText);
            start.Tables = ParseSpelloutRuleTables(start);
            const CString categoryText(DecimalText(category).view());
            made.Detail = start.KindText + categoryText + start.ModificationText + start.Parsing;
            made.TableKind = start.KindText + categoryText;
            made.Plain = IsPlainSpelloutSelection(start, category);
            if (made.Plain)
                made.PlainCarets = FindConditionCarets(start.RulesParsing);
        });
    // The checks up to the selection read only what the rule text gives, so
    // they read the kept parse; a run is made for the rules that pass them.
    const SpelloutRuleLines& rule = parsed.Start;
    // The same rule at the next word leaves them as they are.
    if (!SameText(GrammarSpyTexts[2].view(), parsed.Detail.view()))
        GrammarSpyTexts[2] = parsed.Detail;
    if (!SameShortText(StepTableKind.view(), parsed.TableKind.view()))
        StepTableKind = parsed.TableKind;

    // 2. Status.
    if (!rule.Status.IsEmpty() && rule.Status[0] == u'0') {
        SpelloutStep(u"This rule is turned off so it won't be executed.");
        return FALSE;
    }

    // 3. What kind of rule this is.
    if (StepMode) {
        switch (rule.Kind) {
        case 3:
            GrammarSpyTexts[0] = rule.RulesParsing + u">^<" + rule.TableComments;
            SpelloutStep(u"This is a table rule.  The first layer is shown below.");
            break;
        case 4:
            GrammarSpyTexts[0] = rule.InputStructures + u">^<" + rule.TableComments;
            SpelloutStep(u"This is a phrase builder rule.  The first layer is shown below.");
            break;
        case 5:
            GrammarSpyTexts[0] = rule.RulesParsing + u">^<" + rule.TableComments;
            SpelloutStep(u"This is a suppletive forms rule.  The first layer is shown below.");
            break;
        case 1:
            SpelloutStep(u"Rule's features are: \r\n" +
                         doc.DescribeFeatureCodes(category, rule.InfixPlaceHolder, CString()));
            break;
        default:
            SpelloutStep(u"Rule's features are: \r\n" +
                         doc.DescribeFeatureCodes(category == 106 ? GetPhraseTypeForEntry() : category,
                                                  rule.RulesParsing, CString()));
            break;
        }
    }

    // 4. A deleted target word takes only New Translation rules and the
    // kinds that choose a whole form.
    if (std::as_const(doc.TranslationTargetWords)[p].IsEmpty() && category < 9) {
        const BOOL needsWord = (rule.Kind == 0 && rule.Modification != 3) || rule.Kind == 1 ||
                               (rule.Kind == 3 && rule.Modification != 3) || rule.Kind == 4;
        if (needsWord) {
            SpelloutStep(u"This target word has been deleted so this spellout rule won't be applied here.  The "
                         u"only spellout rules that apply to deleted target words are 'New Translation' spellout "
                         u"rules.");
            return FALSE;
        }
    }

    // 5. Specific target words: a list the word must be in, or after "." a
    // list it must not be in.
    if (!rule.TargetWords.IsEmpty()) {
        CString list = rule.TargetWords;
        const BOOL excluded = list[0] == u'.';
        if (excluded)
            list = list.Mid(1);
        const BOOL listed = IsSpecificTargetWord(list, p) != 0;
        if (!excluded && !listed) {
            SpelloutStep(u"This rule only applies to specific target words and this word is not one of them.  So "
                         u"this rule doesn't apply here.");
            return FALSE;
        }
        if (excluded && listed) {
            SpelloutStep(u"This rule doesn't apply to specific target words and this word is one of them.  So "
                         u"this rule doesn't apply here.");
            return FALSE;
        }
    }

    // Most words fail a plain rule's features, its first test: they are
    // matched before a run is made.
    const BOOL plain = parsed.Plain;
    if (plain && !MatchSpelloutFeatures(PositionFeatures, rule.RulesParsing, &parsed.PlainCarets))
        return FALSE;
    // Most words trigger no layer of a Suppletive Forms rule: without
    // general features to match first, they are turned away before a run.
    if (rule.Kind == 5 && rule.Tables && rule.Parsing.IsEmpty() && !StepMode &&
        !EntryTriggersSuppletiveLayer(doc, rule.Tables->Suppletive, category, p))
        return FALSE;

    // Most words match no cell of a Table rule and no row of a Phrase
    // Builder rule: their kept layers are searched before a run is made, and
    // the run takes what was found. A run under way reads the engine's
    // found cell: a rule applied within it searches into its own.
    const BOOL nestedRun = SpelloutWorkBusy;
    std::unique_ptr<SpelloutTableCell> nestedCell;
    if (nestedRun)
        nestedCell = std::make_unique<SpelloutTableCell>();
    SpelloutTableCell& cell = nestedRun ? *nestedCell : SpelloutCellFound;
    const bool tableSearched = rule.Kind == 3 && rule.Tables;
    if (tableSearched) {
        SelectKeptSpelloutTableLayer(*rule.Tables, PositionFeatures, cell);
        if (cell.Layer < 0 || cell.Row < 0 || cell.Column < 0)
            return FALSE;
    }
    const bool builderSearched = rule.Kind == 4 && rule.Tables;
    if (builderSearched) {
        FindPhraseBuilderRow(rule.Tables->Builder, cell);
        if (cell.Row == -1)
            return FALSE;
    }

    // The run reads the kept parse's lines, the engine's features and
    // signature and the cell found until it writes its own; the engine's
    // run is refilled in place unless a run is already under way.
    std::unique_ptr<SpelloutRun> nested;
    if (nestedRun)
        nested = std::make_unique<SpelloutRun>();
    SpelloutRun& run = nested ? *nested : SpelloutWork;
    run.StartFrom(rule);
    struct Busy {
        BOOL& Flag;
        BOOL Was;
        ~Busy() { Flag = Was; }
    } busy{SpelloutWorkBusy, SpelloutWorkBusy};
    SpelloutWorkBusy = TRUE;
    run.PositionFeatures.ReadFrom(PositionFeatures);
    run.HistorySignature.ReadFrom(HistorySignature);
    run.StartPosition = p;
    if (tableSearched || builderSearched) {
        run.Cells.ReadFrom(cell.Cells);
        run.Layer = cell.Layer;
        run.Row = cell.Row;
        run.RowCount = cell.RowCount;
        run.ColumnCount = cell.ColumnCount;
        run.LayerName.ReadFrom(cell.LayerName);
        run.RowLabel.ReadFrom(cell.RowLabel);
        if (tableSearched) {
            run.Column = cell.Column;
            run.ColumnLabel.ReadFrom(cell.ColumnLabel);
            if (cell.Cell.ReadsKept())
                run.Cell.ReadFrom(cell.Cell);
            if (cell.CellSignature.ReadsKept())
                run.CellSignature.ReadFrom(cell.CellSignature);
        } else {
            run.ColumnLabels.ReadFrom(cell.ColumnLabels);
            run.RowOutputStructure.ReadFrom(cell.RowOutputStructure);
        }
    }

    // 6-8. Does the rule fit the word and the clause?
    if (!SelectSpelloutByKind(run, plain || tableSearched || builderSearched, cell.FirstCell))
        return FALSE;
    if (run.Kind == 1 && !CheckMorphophonemicSpellout(run))
        return FALSE;
    if (!run.InputStructures.IsEmpty()) {
        if (!MatchSpelloutInputStructures(run))
            return FALSE;
        // 9. "Go until Input Structure Found" ends here.
        if (GoUntilInputStructureFound) {
            StepMode = TRUE;
            GoUntilInputStructureFound = FALSE;
        }
    }

    // 10-12. The new word, then the output structure.
    SpelloutStep(u"This rule applies to this word.");
    const int formed = FormSpelloutWord(run);
    if (formed == 0)
        return FALSE;
    if (formed == 2)
        ApplySpelloutOutputStructure(run);

    AppliedSpelloutKind = run.Kind;
    if (run.Kind == 3) {
        AppliedSpelloutLayer = run.Layer;
        AppliedSpelloutRow = run.Row;
        AppliedSpelloutColumn = run.Column;
    } else if (run.Kind == 4) {
        AppliedSpelloutLayer = run.Layer;
        AppliedSpelloutRow = run.Row;
    } else if (run.Kind == 5) {
        AppliedSpelloutLayer = run.TriggerLayer;
    }
    return TRUE;
}
