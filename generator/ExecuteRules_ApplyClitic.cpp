// Clitic rules: check the phrase or clause, then attach the clitic text (or
// the cell of a clitic table that matches).
#include "generator/ExecuteRules.h"

#include <string_view>

namespace {

// Grammar Spy's "no structure" mark; most phrases find it standing from the
// phrase before, and it is written only when it is not.
[[gnu::always_inline]] inline void MarkNoStructure(CString& text)
{
    constexpr std::u16string_view none = u"X";
    if (text.view() != none)
        text = none;
}

// The same for a text the spy shows: the rule tried at the next phrase
// shows what it showed at the last.
[[gnu::always_inline]] inline void ShowCliticText(CString& shown, const CString& text)
{
    if (!SameText(shown.view(), text.view()))
        shown = text;
}

}  // namespace

BOOL CExecuteRules::ApplyCliticRuleAtPosition(const CString& ruleText)
{
    // The rule is taken apart once while it is tried at one phrase after
    // the other, and once for the verses after.
    const CliticRuleParse& parsed =
        CurrentRuleParse(CKeptRuleParses::Kind::Clitic, CliticRuleParsed, ruleText, [&](CliticRuleParse& made) {
            made.TurnedOff = RuleTextLine(ruleText, 0).Left(1) == u"0";
            made.Clitic = RuleTextLine(ruleText, 1);
            made.Tag = RuleTextLine(ruleText, 2);
            int structureStart = 0;
            made.Features = RuleTextLine(ruleText, 3, &structureStart);
            // The last line holds the clitic type digit and the attaches
            // flag; the input structure is everything between the features
            // and it.
            const CString tail = ruleText.Mid(structureStart);
            int lastBreak = -1;
            for (int at = tail.Find(u"\r\n"); at >= 0; at = tail.Find(u"\r\n", at + 2))
                lastBreak = at;
            made.Input = lastBreak < 0 ? CString() : tail.Left(lastBreak);
            made.InputParse = StructureParses()->Input(made.Input);
            const CString last = lastBreak < 0 ? tail : tail.Mid(lastBreak + 2);
            made.Attaches = last.Right(1) == u"1";
            const CString typeDigit = last.GetLength() >= 2 ? last.Mid(last.GetLength() - 2, 1) : CString();
            made.CliticType = _wtoi(typeDigit);
            made.Detail.Format(u"%i^%s^%s>^<%s^%s", made.Category, made.Features, made.Clitic, typeDigit, made.Tag);
            made.Table = made.Clitic.Find(u">|<") >= 0;
            if (made.Table)
                made.CliticTable = ParseFeatureTable(made.Clitic);
        });
    if (parsed.TurnedOff) {
        ShowApplyStep(u"This rule is turned off so it won't be executed.");
        return FALSE;
    }
    const CString& tag = parsed.Tag;
    const CString& features = parsed.Features;
    const CString& input = parsed.Input;
    const BOOL attaches = parsed.Attaches;
    const int cliticType = parsed.CliticType;
    ShowCliticText(GrammarSpyTexts[2], parsed.Detail);

    const bool clause = CurrentCategory == 105;
    MarkNoStructure(GrammarSpyTexts[0]);
    ShowApplyStep(clause ? u"Now checking the features of this clause to see if they match the features in the rule."
                         : u"Now checking the features of this phrase and clause to see if they match the features in "
                           u"the rule.");
    // A rule that asks for no features holds for every phrase and clause.
    if (!features.IsEmpty() && !FeaturesMatch(CurrentCategory, PositionFeatures, features)) {
        if (StepMode) {
            GrammarSpyTexts[0] = u"X";
            ShowApplyStep(CString(clause ? u"This rule does not apply to this clause because the rule's features "
                                           u"DON'T MATCH the clause's features."
                                         : u"This rule does not apply to this phrase because the rule's features "
                                           u"DON'T MATCH the phrase's features.") +
                          MatchWordAgainstConstituent(CurrentCategory, PositionFeatures, features));
        }
        return FALSE;
    }
    MarkNoStructure(GrammarSpyTexts[0]);
    ShowApplyStep(clause ? u"This clause satisfies the clitic's clause structure so now ready to check the rule's "
                           u"input structure."
                         : u"This phrase satisfies the clitic's phrase structure so now ready to check the rule's "
                           u"input structure.");

    InputElementCount = LoadInputStructure(input, parsed.InputParse);
    ClearFoundConstituents();
    IgnorePhrasalEmbedding = FALSE;
    IgnoreClausalEmbedding = FALSE;
    ShowCliticText(GrammarSpyTexts[0], input);
    // A structure that loads no element is found nowhere: its search only
    // empties the found records (most clitic rules name no structure).
    const BOOL matched = InputElementCount > 0 ? MatchInputStructure(FALSE) : (EmptyFoundRecords(), FALSE);
    if (!matched) {
        MarkNoStructure(GrammarSpyTexts[0]);
        ShowApplyStep(u"This rule does not apply to this clause because the rule's input structure was not found in "
                      u"this clause.");
        return FALSE;
    }
    if (GoUntilInputStructureFound) {
        StepMode = TRUE;
        GoUntilInputStructureFound = FALSE;
    }

    const BOOL table = parsed.Table;
    CString clitic = parsed.Clitic;
    int row = -1;
    int column = -1;
    if (table) {
        GrammarSpyTexts[0] = clitic;
        ShowApplyStep(u"This is a table clitic rule, so now ready to check the features in the table.");
        CString cells, rowName, columnName;
        int rowCount = -1;
        int columnCount = -1;
        FindTableCell(parsed.CliticTable, PositionFeatures, cells, row, column, rowCount, columnCount, rowName,
                      columnName);
        if (row == -1 || column == -1) {
            GrammarSpyTexts[0] = clitic;
            ShowApplyStep(u"This rule doesn't apply to this phrase because none of the cells in this table match this "
                          u"phrase.");
            return FALSE;
        }
        clitic = GetTableCell(cells, row, column, rowCount, columnCount);
    }
    if (AllTargetWordsDeleted(CurrentPosition)) {
        GrammarSpyTexts[0] = u"X";
        ShowApplyStep(u"This rule doesn't apply to this phrase because all of the words in this phrase have been "
                      u"deleted.");
        return FALSE;
    }
    AppliedTableClitic = table;
    AppliedTableRow = row;
    AppliedTableColumn = column;
    AttachClitic(CurrentPosition, clitic, tag, cliticType, attaches, HistorySignature);
    return TRUE;
}
