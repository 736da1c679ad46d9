// Spellout rules: does the rule fit the word? Selection by rule kind, the
// phonetic stem check of reduplicating rules, and the input structures.
// Every failure leaves the verse as it was.
#include "generator/ExecuteRules.h"

CString CExecuteRules::SpelloutPhoneticCells(CString cells)
{
    int replaced = 0;
    for (int i = 0; i < cells.GetLength() && replaced < 5; ++i) {
        if (cells[i] == u'|') {
            cells.SetAt(i, u'^');
            ++replaced;
        }
    }
    return cells;
}

void CExecuteRules::SplitSpelloutList(const CString& list, const CString& separator, CStringArray& items)
{
    items.RemoveAll();
    int start = 0;
    while (start < list.GetLength()) {
        const int at = list.Find(separator, start);
        if (at < 0) {
            items.Add(list.Mid(start));
            break;
        }
        items.Add(list.Mid(start, at - start));
        start = at + separator.GetLength();
    }
}

std::shared_ptr<const SpelloutRuleTables> CExecuteRules::ParseSpelloutRuleTables(const SpelloutRuleLines& rule)
{
    auto tables = std::make_shared<SpelloutRuleTables>();
    tables->RulesParsing = rule.RulesParsing;
    tables->InputStructures = rule.InputStructures;
    tables->OutputStructures = rule.OutputStructures;
    switch (rule.Kind) {
    case 3: tables->Table = ParseLayeredTable(rule.RulesParsing); break;
    case 4: tables->Builder = ParsePhraseBuilder(rule.InputStructures); break;
    case 5: tables->Suppletive = ParseSuppletiveTable(rule.RulesParsing); break;
    default: break;
    }
    if (rule.Kind != 4) {
        tables->Inputs = ParseStructureList(rule.InputStructures, TRUE);
        CStringArray outputs;
        SplitSpelloutList(rule.OutputStructures, u"-*-", outputs);
        for (int i = 0; i < outputs.GetSize(); ++i)
            tables->Outputs.push_back(outputs[i]);
    }
    return tables;
}

namespace {

// The run's kept tables when they were made from the text the run holds
// now; null when a step changed it (it is taken apart again then). A line
// the run still reads from its rule's parse is the one they were made from.
const SpelloutRuleTables* KeptTables(const CExecuteRules::SpelloutRun& run, const CExecuteRules::SpelloutRunText& now,
                                     CString SpelloutRuleTables::*from)
{
    return run.Tables && (now.ReadsKept() || SameText(((*run.Tables).*from).view(), now.view())) ? run.Tables.get()
                                                                                                  : nullptr;
}

}  // namespace

BOOL CExecuteRules::MatchSpelloutFeatures(const CString& positionFeatures, const CString& rulesParsing,
                                          const TableLabelParse::Carets* ruleCarets)
{
    const int category = CurrentCategory;
    // The word's carets are found as FeaturesMatch finds them: only as many
    // as the rule's groups need.
    SplitFeatures actual;
    actual.Text = positionFeatures.view();
    actual.First = actual.Second = std::u16string_view::npos;
    if (FeaturesMatchAt(category, actual, rulesParsing, false, ruleCarets))
        return TRUE;
    if (StepMode)
        SpelloutStep(u"This rule does not apply to this word because the rule's features DON'T MATCH the "
                     u"word's features." +
                     MatchWordAgainstConstituent(category, positionFeatures, rulesParsing));
    return FALSE;
}

BOOL CExecuteRules::IsPlainSpelloutSelection(const SpelloutRuleLines& rule, int category)
{
    if (rule.Kind == 1 || rule.Kind == 3 || rule.Kind == 4 || rule.Kind == 5)
        return FALSE;
    return !(category >= 101 && category <= 104 && rule.RulesParsing.Find(u'^', 1) > 0);
}

BOOL CExecuteRules::SelectSpelloutByKind(SpelloutRun& run, BOOL featuresMatched, const CString& firstCellFound)
{
    CQM1Doc& doc = *Document;
    const int p = CurrentPosition;
    const int category = CurrentCategory;

    switch (run.Kind) {
    case 3: {  // Table
        if (!featuresMatched) {
            const SpelloutRuleTables* kept = KeptTables(run, run.RulesParsing, &SpelloutRuleTables::RulesParsing);
            const LayeredTableParse table = kept ? LayeredTableParse() : ParseLayeredTable(run.RulesParsing);
            SelectSpelloutTableLayer(kept ? kept->Table : table, run.PositionFeatures, run.Cells.Rewritten(),
                                     run.Layer, run.Row, run.Column, run.RowCount, run.ColumnCount,
                                     run.LayerName.Rewritten(), run.RowLabel.Rewritten(),
                                     run.ColumnLabel.Rewritten());
        }
        if (run.Layer < 0 || run.Row < 0 || run.Column < 0)
            return FALSE;
        if (IsReduplicatedMorpheme(run.Morpheme))
            return CheckSpelloutStem(
                run, GetTableCell(run.Cells, run.Row, run.Column, run.RowCount, run.ColumnCount).Mid(1));
        return TRUE;
    }
    case 4: {  // Phrase Builder
        CString firstCell;
        if (!featuresMatched) {
            const SpelloutRuleTables* kept =
                KeptTables(run, run.InputStructures, &SpelloutRuleTables::InputStructures);
            const PhraseBuilderParse builder = kept ? PhraseBuilderParse() : ParsePhraseBuilder(run.InputStructures);
            FindPhraseBuilderRow(kept ? kept->Builder : builder, firstCell, run.Cells.Rewritten(), run.Row,
                                 run.RowCount, run.ColumnCount, run.Layer, run.RowLabel.Rewritten(),
                                 run.ColumnLabels.Rewritten(), run.LayerName.Rewritten(),
                                 run.RowOutputStructure.Rewritten());
        }
        if (run.Row == -1)
            return FALSE;
        if (featuresMatched)
            run.BaseFormName.ReadFrom(firstCellFound);
        else
            run.BaseFormName = std::move(firstCell);
        run.InputStructures.Empty();
        run.Modification = 0;
        // "@layer@name@row@label@" in front of the signature's CR LF.
        CString& signature = run.HistorySignature.Own();
        if (signature.Right(2) == u"\r\n")
            signature.str().resize(signature.str().size() - 2);
        CString extension;
        extension.Format(u"@%i@%s@%i@%s@\r\n", run.Layer + 1, run.LayerName->GetString(), run.Row + 1,
                         run.RowLabel->GetString());
        signature += extension;
        if (run.Morpheme != u"0") {
            run.FeatureNumber = _wtoi(run.Morpheme->Mid(1));
            run.BaseFormFlag = FALSE;
        }
        return TRUE;
    }
    case 5: {  // Suppletive Forms
        if (!run.Parsing.IsEmpty()) {
            if (StepMode) {
                GrammarSpyTexts[0].Empty();
                SpelloutStep(u"This rule has general features specified, so this word's features will be "
                             u"checked.\r\nRule's features are: \r\n" +
                             doc.DescribeFeatureCodes(category, run.Parsing, CString()));
            }
            if (!FeaturesMatch(category, run.PositionFeatures, run.Parsing)) {
                if (StepMode)
                    SpelloutStep(u"The general features for this rule DON'T MATCH this word's features so this "
                                 u"rule doesn't apply to this word." +
                                 MatchWordAgainstConstituent(category, run.PositionFeatures, run.Parsing));
                return FALSE;
            }
            SpelloutStep(u"The general features for this rule MATCH this word's features so this rule might "
                         u"apply to this word.");
        }
        if (category >= 1 && category <= 8) {
            const int entry = doc.TranslationEntryIndexes[p];
            const CTargetLexicon::Category* words = doc.TargetLexicon.Get(category);
            if (entry < 0 || !words || entry >= words->Count || !words->HasSlot(entry))
                return FALSE;
            run.EntryId = words->EntryID[entry];
        }
        const SpelloutRuleTables* kept = KeptTables(run, run.RulesParsing, &SpelloutRuleTables::RulesParsing);
        const SuppletiveTableParse table = kept ? SuppletiveTableParse() : ParseSuppletiveTable(run.RulesParsing);
        const SuppletiveTableParse& layers = kept ? kept->Suppletive : table;
        for (std::size_t i = 0; i < layers.Triggers.size(); ++i) {
            if (layers.Triggers[i] == run.EntryId) {
                run.TriggerLayer = static_cast<int>(i);
                break;
            }
        }
        if (run.TriggerLayer < 0)
            return FALSE;
        SelectSpelloutTableLayer(layers.Layers[static_cast<std::size_t>(run.TriggerLayer)], run.PositionFeatures,
                                 run.Cells.Rewritten(), run.Layer, run.Row, run.Column, run.RowCount,
                                 run.ColumnCount, run.LayerName.Rewritten(), run.RowLabel.Rewritten(),
                                 run.ColumnLabel.Rewritten());
        return run.Layer >= 0 && run.Row >= 0 && run.Column >= 0;
    }
    case 1:  // Morphophonemic
        if (doc.TranslationTargetWords[p].Find(u"???") >= 0)
            return FALSE;
        if (!FeaturesMatch(category, run.PositionFeatures, run.InfixPlaceHolder)) {
            if (StepMode)
                SpelloutStep(u"This rule does not apply to this word because the rule's features DON'T MATCH the "
                             u"word's features." +
                             MatchWordAgainstConstituent(category, run.PositionFeatures, run.InfixPlaceHolder));
            return FALSE;
        }
        return TRUE;
    default:
        break;
    }

    // Simple, Lexical Form Selection and any other kind number. A phrase
    // rule may give its head word's features in front of the phrase's.
    CString headFeatures;
    if (category >= 101 && category <= 104) {
        const int caret = run.RulesParsing->Find(u'^', 1);
        if (caret > 0) {
            headFeatures = run.RulesParsing->Left(caret) + u"^^";
            run.RulesParsing = run.RulesParsing->Mid(caret);
        }
    }
    if (!featuresMatched && !MatchSpelloutFeatures(run.PositionFeatures, run.RulesParsing))
        return FALSE;
    if (!headFeatures.IsEmpty()) {
        const int head = FindPhraseHead(p);
        if (head >= 0 && head < WordCount) {
            // The head word's letters follow its own abbreviation, "-", the
            // sense and (nouns) the List pointer: fixed offsets would read the
            // wrong letters wherever the abbreviation is not "N", "V" or
            // three letters long.
            if (!FeaturesMatch(category - 100, GetWordFeatures(head) + u"^^", headFeatures)) {
                SpelloutStep(u"This rule does not apply to this phrase because the rule's head word features "
                             u"DON'T MATCH the head word's features in this phrase.");
                return FALSE;
            }
        }
    }
    if (IsReduplicatedMorpheme(run.Morpheme))
        return CheckSpelloutStem(run, run.Morpheme->Mid(1, 2));
    return TRUE;
}

// A reduplicating rule may demand that the stem has given phonetic
// features: at its start (prefix), its end, or next to an infix's place.
BOOL CExecuteRules::CheckSpelloutStem(SpelloutRun& run, const CString& code)
{
    CString cells = SpelloutPhoneticCells(run.Morpheme->Mid(3));
    const CString word = StripMorphemeMarks(Document->TranslationTargetWords[CurrentPosition]);
    CString tested;
    int fromEnd = run.Modification;
    if (run.Modification == 2) {
        const int at = run.InfixPlaceHolder.IsEmpty() ? -1 : word.Find(run.InfixPlaceHolder);
        if (at >= 0 && _wtoi(code) < 11) {
            tested = word.Left(at);
            fromEnd = 1;
        } else if (at >= 0) {
            tested = word.Mid(at + 1);
            cells = ReversePhoneticSpecification(cells);
            fromEnd = 0;
        }
    } else {
        tested = word;
    }
    if (tested.IsEmpty() || !MatchPhoneticSpecification(cells, tested, fromEnd)) {
        SpelloutStep(u"This rule does not apply to this word because the stem DOESN'T MATCH the rule's phonetic "
                     u"specifications.");
        return FALSE;
    }
    return TRUE;
}

namespace {

// The test of LeaveInputUntriggered, which changes nothing: the structure's
// parse when the current word cannot trigger it, else null.
const CStructureParses::InputStructure* UntriggeredInput(CExecuteRules& engine, const StructureListParse::Item& item)
{
    if (engine.StepMode || engine.GoToNextStructure)
        return nullptr;
    const auto* parse = static_cast<const CStructureParses::InputStructure*>(engine.LoadedInput(item).get());
    // A structure the loader refuses is loaded, to be reported.
    if (!parse->Refusal.IsEmpty())
        return nullptr;
    if (!item.Triggers) {
        auto made = std::make_shared<CExecuteRules::InputTriggers>();
        made->Elements = CExecuteRules::WordTriggersOf(*parse);
        for (const CExecuteRules::WordTrigger& element : made->Elements)
            if (element.Open && element.Category >= 1 && element.Category <= 8)
                made->OpenCategories |= 1u << element.Category;
        item.Triggers = std::move(made);
    }
    const auto& triggers = *static_cast<const CExecuteRules::InputTriggers*>(item.Triggers.get());
    // Any word of a category an element is open to may trigger it.
    const int category = engine.CurrentCategory;
    if (category >= 1 && category <= 8 && (triggers.OpenCategories >> category & 1u) != 0)
        return nullptr;
    if (engine.WordMayTrigger(triggers.Elements))
        return nullptr;
    return parse;
}

}  // namespace

BOOL CExecuteRules::LeaveInputUntriggered(const StructureListParse::Item& item)
{
    const CStructureParses::InputStructure* const parse = UntriggeredInput(*this, item);
    if (!parse)
        return FALSE;
    const CString& structure = item.Structure;
    if (!SameText(GrammarSpyTexts[0].view(), structure.view()))
        GrammarSpyTexts[0] = structure;
    GrammarSpyTexts[1].Empty();
    InputElementCount = static_cast<int>(parse->Elements.size());
    ClearFoundConstituents();
    IgnorePhrasalEmbedding = FALSE;
    IgnoreClausalEmbedding = FALSE;
    // The found records as the search leaves them without a trigger.
    EmptyFoundRecords();
    if (InputElementCount > FoundEntriesInUse)
        FoundEntriesInUse = std::min(InputElementCount, static_cast<int>(FoundCapacity));
    return TRUE;
}

// The structures are tried from the last to the first; a forbidden ("!")
// structure that is found stops the rule.
BOOL CExecuteRules::MatchSpelloutInputStructures(SpelloutRun& run)
{
    if (StepMode)
        GrammarSpyTexts[0].Empty();
    SpelloutStep(u"This word satisfies this rule's features so now ready to check the rule's input structure.");
    GrammarSpyTexts[2].Empty();
    const SpelloutRuleTables* kept =
        KeptTables(run, run.InputStructures, &SpelloutRuleTables::InputStructures) &&
                KeptTables(run, run.OutputStructures, &SpelloutRuleTables::OutputStructures)
            ? run.Tables.get()
            : nullptr;
    // Taken apart here only when a step changed the lists.
    std::shared_ptr<const SpelloutRuleTables> taken;
    if (!kept) {
        SpelloutRuleLines rule;
        rule.Kind = run.Kind == 4 ? 0 : run.Kind;
        rule.InputStructures = run.InputStructures;
        rule.OutputStructures = run.OutputStructures;
        taken = ParseSpelloutRuleTables(rule);
    }
    const SpelloutRuleTables& tables = kept ? *kept : *taken;
    const std::vector<StructureListParse::Item>& inputs = tables.Inputs.Items;
    const std::vector<CString>& outputs = tables.Outputs;
    BOOL anyAllowed = FALSE;
    for (const StructureListParse::Item& item : inputs)
        if (item.Allowed)
            anyAllowed = TRUE;

    // When the word triggers none of the structures, each one tried leaves
    // what the one before left but the texts and the counts, which the last
    // one tried (the first) writes: it alone is left untriggered.
    // (Asked from the first tried; a single structure is tried as it is.)
    bool noneTriggered = inputs.size() > 1;
    for (std::size_t i = inputs.size(); noneTriggered && i-- > 0;)
        noneTriggered = UntriggeredInput(*this, inputs[i]) != nullptr;
    if (noneTriggered) {
        LeaveInputUntriggered(inputs.front());
        run.ConstituentCount = InputElementCount;
        if (anyAllowed)
            return FALSE;
        run.OutputStructure.Empty();
        return TRUE;
    }

    int matched = -1;
    for (int i = static_cast<int>(inputs.size()) - 1; i >= 0; --i) {
        const StructureListParse::Item& item = inputs[static_cast<std::size_t>(i)];
        const CString& structure = item.Structure;
        const BOOL forbidden = item.Forbidden;
        BOOL found = FALSE;
        if (!LeaveInputUntriggered(item)) {
            // The matcher reads as many elements as the engine's count says;
            // the loader leaves the structure's text in the Grammar Spy.
            InputElementCount = LoadInputStructure(structure, LoadedInput(item));
            ClearFoundConstituents();
            IgnorePhrasalEmbedding = FALSE;
            IgnoreClausalEmbedding = FALSE;
            if (StepMode) {
                CString message;
                message.Format(u"Now ready to check structure number %i.", i + 1);
                SpelloutStep(message);
            }
            found = MatchInputStructure(FALSE);
        }
        run.ConstituentCount = InputElementCount;
        if (found) {
            if (forbidden) {
                SpelloutStep(u"This structure in the rule MATCHES this clause.  Since this structure is not "
                             u"allowed, this rule will not be applied.");
                return FALSE;
            }
            SpelloutStep(u"This structure in the rule MATCHES this clause so now this rule will be applied.");
            matched = i;
            break;
        }
        SpelloutStep(u"This rule structure DOESN'T MATCH this clause.  Now ready to check the next structure in "
                     u"this rule.");
    }
    if (matched < 0) {
        if (anyAllowed) {
            SpelloutStep(u"This rule does not apply to this word because the rule's input structure was not found "
                         u"in this clause.");
            return FALSE;
        }
        // Every structure is forbidden and none was found: the rule applies,
        // but no forbidden structure's output may be carried out.
        run.OutputStructure.Empty();
        return TRUE;
    }
    run.OutputStructure =
        matched < static_cast<int>(outputs.size()) ? outputs[static_cast<std::size_t>(matched)] : CString();
    return TRUE;
}
