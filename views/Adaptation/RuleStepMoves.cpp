/*
 * Moves the adaptation cursor to the next or previous item of a rule step. A RuleStepWalk lives
 * for one move, so the whole position is kept in the cursor between calls. Forward and Backward
 * first try to stay in the current rule, at its second circumfix half, next cell, entry or form,
 * and then look for another rule. Take sets the cursor for a rule just reached or turns it down.
 * The displays turn twoPartPending over, so a move must be followed by a display before the next
 * move, or a pending half would hold the cursor in place.
 */
#include "views/Adaptation/RuleStepMoves.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/AdaptationRuleRows.h"
#include "views/Adaptation/RuleSubWalks.h"
#include "views/Adaptation/RuleTextReaders.h"

namespace {

enum class Step { Lexical, Spellout, Clitic, Pronoun };

// The rule at the cursor: its kind and the text its pieces are walked in.
struct MoveRule {
    bool read = false;
    int kind = 0;
    CString text;
};

class RuleStepWalk {
public:
    RuleStepWalk(CQM1Doc& doc, AdaptationCursor& c, Step step) : doc(doc), c(c), step(step) {}

    int Forward()
    {
        // The prefix half was shown and the suffix half is still due, so the cursor stays and the
        // next display brings the other half. The clitic display does not use the flag.
        if (step != Step::Clitic && c.twoPartPending)
            return 1;
        if (c.inTable) {
            const MoveRule rule = Read(c.groupNumber, c.ruleNumber);
            if (rule.read && StepTableCell(rule.text, TRUE, c))
                return 1;
            c.inTable = FALSE;
        }
        if (step == Step::Spellout && c.inPhraseBuilder) {
            const MoveRule rule = Read(c.groupNumber, c.ruleNumber);
            if (rule.read && StepPhraseBuilderItem(rule.text, TRUE, c))
                return 1;
            c.inPhraseBuilder = FALSE;
        }
        if ((step == Step::Lexical || step == Step::Spellout) && c.inSuppletiveForms) {
            const MoveRule rule = Read(c.groupNumber, c.ruleNumber);
            // tableLayer counts the forms from 0: with 3 forms, 1 goes on to 2, while 2 falls
            // through to the search for the next rule.
            if (rule.read && c.tableLayer + 1 < CountSuppletiveForms(rule.text)) {
                ++c.tableLayer;
                return 1;
            }
        }
        for (;;) {
            if (step == Step::Lexical)
                c.inSuppletiveForms = c.twoPartPending = c.inTable = FALSE;
            const int groups = GroupCount(c.category);
            if (groups > 0) {
                if (step != Step::Lexical && c.groupNumber == 0)
                    c.groupNumber = 1;
                while (c.groupNumber <= groups) {
                    const int rules = RuleCount(c.groupNumber);
                    if (rules == 0) {
                        ++c.groupNumber;
                        continue;
                    }
                    // Raised before the test, so 0 stands for the place before a group's first
                    // rule. In a group of 2 rules, 2 becomes 3, the cursor goes to rule 0 of the
                    // next group, and the next turn raises that to 1.
                    if (++c.ruleNumber > rules) {
                        ++c.groupNumber;
                        c.ruleNumber = 0;
                        continue;
                    }
                    if (PassedUnread(c.groupNumber, c.ruleNumber))
                        continue;
                    const MoveRule rule = Read(c.groupNumber, c.ruleNumber);
                    if (rule.read && Take(rule, true))
                        return 1;
                }
                // The place before the first rule of the coming category. When the step ends, the
                // category is left one past its last, so a Backward from there comes down into the
                // step again and finds its last rules.
                c.groupNumber = 1;
                c.ruleNumber = 0;
            }
            if (!NextCategory())
                return 0;
        }
    }

    int Backward()
    {
        // The halves keep their order going back as well: the prefix half is shown first, and the
        // suffix half is the pending one.
        if (step != Step::Clitic && c.twoPartPending)
            return 1;
        if (c.inTable) {
            const MoveRule rule = Read(c.groupNumber, c.ruleNumber);
            if (rule.read && StepTableCell(rule.text, FALSE, c))
                return 1;
            c.inTable = FALSE;
        }
        if (step == Step::Spellout && c.inPhraseBuilder) {
            const MoveRule rule = Read(c.groupNumber, c.ruleNumber);
            if (rule.read && StepPhraseBuilderItem(rule.text, FALSE, c))
                return 1;
            c.inPhraseBuilder = FALSE;
        }
        if ((step == Step::Lexical || step == Step::Spellout) && c.inSuppletiveForms) {
            if (c.tableLayer > 0) {
                --c.tableLayer;
                return 1;
            }
            c.inSuppletiveForms = FALSE;
        }
        for (;;) {
            if (--c.ruleNumber > 0) {
                if (PassedUnread(c.groupNumber, c.ruleNumber))
                    continue;
                const MoveRule rule = Read(c.groupNumber, c.ruleNumber);
                if (rule.read && Take(rule, false))
                    return 1;
                continue;
            }
            if (c.groupNumber >= 2) {
                --c.groupNumber;
                // One past the group's last rule, because the loop lowers the number before it
                // looks: 3 rules give 4, which becomes 3. An empty group gives 1, which becomes 0
                // and leads on to the group before it.
                c.ruleNumber = RuleCount(c.groupNumber) + 1;
                continue;
            }
            if (!PreviousCategoryWithRules())
                return 0;
        }
    }

private:
    int RuleType() const
    {
        switch (step) {
        case Step::Lexical: return 0;
        case Step::Spellout: return 4;
        case Step::Clitic: return 6;
        default: return 14;
        }
    }
    int Lowest() const { return step == Step::Clitic ? 101 : 1; }

    // In the lexical step the forms of a category take the place of groups, so groupNumber is a
    // form number there.
    int GroupCount(int category)
    {
        return step == Step::Lexical ? doc.GetLexicalFormCount(category, CString())
                                     : doc.GetRuleGroupCount(RuleType(), category, TRUE);
    }
    CString GroupName(int category, int group)
    {
        return step == Step::Lexical ? doc.GetLexicalFormName(category, group, CString())
                                     : doc.GetRuleGroupName(RuleType(), category, group, TRUE);
    }
    int RuleCount(int group) { return RuleCountIn(c.category, group); }
    int RuleCountIn(int category, int group)
    {
        const CString name = GroupName(category, group);
        return step == Step::Lexical ? doc.GetLexicalRuleCount(category, name, CString())
                                     : doc.CountRulesInGroup(RuleType(), category, name, TRUE, CString());
    }
    MoveRule Read(int group, int n)
    {
        MoveRule rule;
        const CString name = GroupName(c.category, group);
        switch (step) {
        case Step::Lexical: {
            const AdaptationLexicalRow row = AdaptationLexicalRow::Load(doc, c.category, name, n);
            rule = {row.position >= 0, row.kind, row.rulesParsing};
            break;
        }
        case Step::Clitic: {
            const AdaptationCliticRow row = AdaptationCliticRow::Load(doc, c.category, name, n);
            // A clitic gets kind 3 when its text starts as a table and 0 otherwise, so Take can
            // treat it like a table rule of the other steps.
            rule = {row.position >= 0, row.clitic.Left(3) == CString(u">|<") ? 3 : 0, row.clitic};
            break;
        }
        default: {
            const AdaptationSpelloutRow row =
                AdaptationSpelloutRow::Load(doc, c.category, name, n, step == Step::Pronoun ? 2 : 1);
            rule = {row.position >= 0, row.kind, row.rulesParsing};
            break;
        }
        }
        return rule;
    }

    // A rule of this kind has no item in this step. A clitic rule's kind is
    // read from its text.
    bool Passed(int kind) const
    {
        // Kinds 1 and 2 are passed in every step but the clitic one, phrase builders (4) and
        // suppletive forms (5) in the pronoun step as well. The spellout step also passes numbers
        // outside 0 to 5.
        return (step != Step::Clitic && (kind == 1 || kind == 2)) || (step == Step::Pronoun && (kind == 4 || kind == 5)) ||
               (step == Step::Spellout && (kind < 0 || kind > 5));
    }
    // A rule passed over by its kind alone, found without reading the rule:
    // a step passes many rules, and each read finds its rule anew.
    bool PassedUnread(int group, int n)
    {
        int kind = 0;
        // When the kind cannot be had this way the answer is false; the rule is then read in full,
        // and Take asks Passed again.
        return step != Step::Clitic && doc.GetGroupRuleKind(RuleType(), c.category, GroupName(c.category, group), n, kind) &&
               Passed(kind);
    }

    // Stands the cursor on a rule just reached; false when the rule is
    // passed over in this step.
    bool Take(const MoveRule& rule, bool forward)
    {
        // Cleared before the kind is tested, so that even a rule that is turned down leaves no
        // flag or position of the rule before it.
        c.inTable = c.inPhraseBuilder = c.inSuppletiveForms = c.twoPartPending = FALSE;
        c.tableLayer = c.tableRow = c.tableColumn = 0;
        c.builderLayer = c.builderRow = c.builderColumn = 0;
        const int kind = rule.kind;
        if (Passed(kind))
            return false;
        if (kind == 3) {
            c.inTable = TRUE;
            if (!forward) {
                // Three times -1 is the position that StepTableCell takes as entering from the
                // end. Going forward, the zeros set above already stand on the first cell.
                c.tableLayer = c.tableRow = c.tableColumn = -1;
                if (!StepTableCell(rule.text, FALSE, c))
                    c.tableLayer = c.tableRow = c.tableColumn = 0;  // an empty table: one item
            }
            return true;
        }
        if (kind == 4 && step == Step::Spellout) {
            c.inPhraseBuilder = TRUE;
            // Going forward, the zeros mean the place before the first entry, as the search starts
            // one column on. Going back, 100 lies beyond the end of a rule of up to 100 layers, so
            // the search starts at the last column of its last row.
            if (!forward)
                c.builderLayer = c.builderRow = c.builderColumn = 100;
            if (StepPhraseBuilderItem(rule.text, forward, c))
                return true;
            // A phrase builder without a filled entry has nothing to show, so the search goes on
            // to another rule.
            c.inPhraseBuilder = FALSE;
            return false;
        }
        if (kind == 5 && step != Step::Clitic) {
            c.inSuppletiveForms = TRUE;
            // Going back through the lexical rules, the walk enters at the last form: 4 forms give
            // 3. The lower bound keeps 0 when the rule has no forms.
            if (!forward && step == Step::Lexical)
                c.tableLayer = std::max(CountSuppletiveForms(rule.text) - 1, 0);
        }
        return true;
    }

    // The next category of the step; false past its last.
    bool NextCategory()
    {
        switch (step) {
        case Step::Spellout:
            // The categories run from 1 to 8 and then from 101 to 105: 8 goes to 101, and 105 goes
            // to 106, which ends the step.
            c.category = c.category == 8 ? 101 : c.category + 1;
            return c.category <= 105;
        case Step::Lexical: return ++c.category < 9;
        case Step::Clitic: return ++c.category < 105;
        default: return ++c.category < 3;
        }
    }

    // Down to the last rule of the nearest category before this one that has
    // one; false when there is none down to the step's first category.
    bool PreviousCategoryWithRules()
    {
        while (c.category > Lowest()) {
            --c.category;
            // The category goes down by one, so the spellout step also asks the numbers 100 to 9,
            // which NextCategory jumps over. A category without groups skips this loop.
            for (int g = GroupCount(c.category); g >= 1; --g) {
                const int rules = RuleCountIn(c.category, g);
                if (rules > 0) {
                    c.groupNumber = g;
                    c.ruleNumber = rules + 1;
                    return true;
                }
            }
        }
        return false;
    }

    CQM1Doc& doc;
    AdaptationCursor& c;
    Step step;
};

}  // namespace

int NextLexicalRuleItem(CQM1Doc& doc, AdaptationCursor& c) { return RuleStepWalk(doc, c, Step::Lexical).Forward(); }
int PreviousLexicalRuleItem(CQM1Doc& doc, AdaptationCursor& c) { return RuleStepWalk(doc, c, Step::Lexical).Backward(); }
int NextSpelloutRuleItem(CQM1Doc& doc, AdaptationCursor& c) { return RuleStepWalk(doc, c, Step::Spellout).Forward(); }
int PreviousSpelloutRuleItem(CQM1Doc& doc, AdaptationCursor& c)
{
    return RuleStepWalk(doc, c, Step::Spellout).Backward();
}
int NextCliticRuleItem(CQM1Doc& doc, AdaptationCursor& c) { return RuleStepWalk(doc, c, Step::Clitic).Forward(); }
int PreviousCliticRuleItem(CQM1Doc& doc, AdaptationCursor& c) { return RuleStepWalk(doc, c, Step::Clitic).Backward(); }
int NextPronounSpelloutRuleItem(CQM1Doc& doc, AdaptationCursor& c)
{
    return RuleStepWalk(doc, c, Step::Pronoun).Forward();
}
int PreviousPronounSpelloutRuleItem(CQM1Doc& doc, AdaptationCursor& c)
{
    return RuleStepWalk(doc, c, Step::Pronoun).Backward();
}

int GetCategoryEntryCount(const CQM1Doc& doc, int category)
{
    const CTargetLexicon::Category* entries = doc.TargetLexicon.Get(category);
    return entries ? entries->Count : 0;
}
