// The moves of the adaptation walk: item by item with the item navigator,
// step by step with the step navigator, and the jumps of the two lists.
#include "document/QM1Doc.h"
#include "views/Adaptation/ItemGridColumns.h"
#include "views/Adaptation/ParagraphAnalysis.h"
#include "views/Adaptation/RuleStepItems.h"
#include "views/Adaptation/RuleStepMoves.h"
#include "views/Lexicon/LetterJump.h"

namespace {

using RuleMove = int (*)(CQM1Doc&, AdaptationCursor&);
using RuleShow = int (*)(CQM1Doc&, AdaptationCursor&, CString&);

// Covers the four rule steps. For any other step it gives nullptr, which MoveToRuleItem turns into
// FALSE instead of a call.
RuleMove ForwardMove(int step)
{
    switch (step) {
    case AdaptationLexicalRulesStep: return NextLexicalRuleItem;
    case AdaptationSpelloutRulesStep: return NextSpelloutRuleItem;
    case AdaptationCliticRulesStep: return NextCliticRuleItem;
    case AdaptationPronounSpelloutRulesStep: return NextPronounSpelloutRuleItem;
    default: return nullptr;
    }
}

RuleMove BackwardMove(int step)
{
    switch (step) {
    case AdaptationLexicalRulesStep: return PreviousLexicalRuleItem;
    case AdaptationSpelloutRulesStep: return PreviousSpelloutRuleItem;
    case AdaptationCliticRulesStep: return PreviousCliticRuleItem;
    case AdaptationPronounSpelloutRulesStep: return PreviousPronounSpelloutRuleItem;
    default: return nullptr;
    }
}

// Has to cover the same steps as the two move tables. For a step with moves but no display,
// ShowCurrentRule would return 0 at each rule and MoveToRuleItem would run past them all.
RuleShow RuleDisplay(int step)
{
    switch (step) {
    case AdaptationLexicalRulesStep: return ShowLexicalRule;
    case AdaptationSpelloutRulesStep: return ShowSpelloutRule;
    case AdaptationCliticRulesStep: return ShowCliticRule;
    case AdaptationPronounSpelloutRulesStep: return ShowPronounSpelloutRule;
    default: return nullptr;
    }
}

// In the lexical forms step groupNumber runs from 1 to this count, so the count is also the number
// of an entry's last form.
int LexicalFormCount(CQM1Doc& doc, int category) { return doc.GetLexicalFormCount(category, CString()); }

}  // namespace

// Hands ItemText to the step's display function; a nonzero result means there is something to
// show. Steps without rules give 0 and leave ItemText as it was.
int CParagraphAnalysis::ShowCurrentRule()
{
    const RuleShow show = RuleDisplay(Cursor.step);
    return show ? show(*Document, Cursor, ItemText) : 0;
}

// The rule move of the cursor's step, repeated past the rules the step's
// display has nothing to show for; FALSE when the step has no item further
// that way.
static BOOL MoveToRuleItem(CParagraphAnalysis& view, BOOL forward)
{
    const RuleMove move = forward ? ForwardMove(view.Cursor.step) : BackwardMove(view.Cursor.step);
    if (!move)
        return FALSE;
    // The cursor stays where the last move left it, even when the answer is FALSE. AdvanceItem and
    // StepBack therefore give it a new place when they go on to another step.
    while (move(*view.Document, view.Cursor))
        if (view.ShowCurrentRule())
            return TRUE;
    return FALSE;
}

// The flags travel in the cursor that the rule moves receive. AdvanceItem and StepBack clear them
// before they search a rule step, so that the search does not start with the state of an earlier
// place.
void CParagraphAnalysis::ClearRuleFlags()
{
    Cursor.inTable = Cursor.inPhraseBuilder = Cursor.inSuppletiveForms = Cursor.twoPartPending = FALSE;
}

// A refused edit stops the move before the cursor changes. OnSelchangeCategory has done its own
// commit by then and so calls MoveToNextItem directly.
void CParagraphAnalysis::OnNext()
{
    if (!Document || !CommitItemEdit())
        return;
    MoveToNextItem();
}

void CParagraphAnalysis::MoveToNextItem()
{
    AdaptationCursor& c = Cursor;
    switch (c.step) {
    case AdaptationStemsStep:
        // In the stems step groupNumber 0 is the entry's stem and 1 its citation form, so where
        // citation forms are used an entry takes two moves: item 4 group 0, item 4 group 1, then
        // item 5 group 0.
        if (c.groupNumber == 0 && AdaptationUsesCitationForms(*Document, c.category)) {
            c.groupNumber = 1;
        } else if (c.itemIndex < ItemCount - 1) {
            ++c.itemIndex;
            c.groupNumber = 0;
        } else {
            AdvanceItem();
            // For a further category of stems AdvanceItem only moves the cursor, so the grid still
            // holds the old category and is rebuilt here.
            if (c.step == AdaptationStemsStep) {
                BuildItemGridColumns();
                FillItemGrid();
            }
        }
        if (c.step == AdaptationStemsStep) {
            Enable(IDC_PREVIOUS, TRUE);
            ShowEntry();
        }
        break;
    case AdaptationLexicalRulesStep:
        if (!MoveToRuleItem(*this, TRUE))
            AdvanceItem();
        break;
    case AdaptationLexicalFormsStep:
        // Counts through the forms of one entry before the next entry. With 3 forms, item 4 form 3
        // becomes form 4, which is past the count, and the walk goes to item 5 form 1.
        if (++c.groupNumber > LexicalFormCount(*Document, c.category)) {
            ++c.itemIndex;
            c.groupNumber = 1;
            if (c.itemIndex >= GetCategoryEntryCount(*Document, c.category)) {
                // AdvanceItem tests the current category first in this step, so the finished one
                // must be left behind here. It sets groupNumber on landing but not itemIndex,
                // which is why that is reset too.
                ++c.category;
                c.groupNumber = 0;
                c.itemIndex = 0;
                AdvanceItem();
            }
        }
        // Asked again because AdvanceItem may have moved on to another step.
        if (c.step == AdaptationLexicalFormsStep)
            RefreshCurrentEntryRow();
        break;
    case AdaptationInsertedWordsStep:
        if (c.itemIndex < ItemCount - 1) {
            ++c.itemIndex;
            TakeInsertedWord();
        } else {
            // The label search in AdvanceItem also begins with the current category; without the
            // increment the walk would return to the first word of the label it has just finished.
            ++c.category;
            AdvanceItem();
        }
        break;
    case AdaptationSpelloutRulesStep:
    case AdaptationCliticRulesStep:
    case AdaptationPronounSpelloutRulesStep:
        // After a failed search AdvanceItem clears the rule flags and searches this step once more
        // from where the cursor was left, before it enters the next step.
        if (!MoveToRuleItem(*this, TRUE))
            AdvanceItem();
        break;
    default: break;
    }
    if (c.step == AdaptationDoneStep)
        Enable(IDC_NEXT, FALSE);
    // Past the first step the step navigator leads back, however the walk got there.
    if (c.step != AdaptationStemsStep)
        Enable(IDC_PREVIOUS_STEP, TRUE);
    ShowLandingItem();
}

// The common ending of every move: the entry shown in its row (a move may
// have landed in another step), its references, the boxes, the cursor saved.
void CParagraphAnalysis::ShowLandingItem()
{
    if (Cursor.step == AdaptationStemsStep || Cursor.step == AdaptationLexicalFormsStep)
        ShowEntry();
    ShowItemReferences();
    LoadItemEdit();
    SaveProgress();
}

// The current category or step has no further item: the first item of the
// next category or step that has one. Each block runs when the step has its
// value at that moment, so an empty step hands over to the next.
void CParagraphAnalysis::AdvanceItem()
{
    AdaptationCursor& c = Cursor;
    if (c.step == AdaptationStemsStep) {
        c.itemIndex = 0;
        c.groupNumber = 0;
        // Unlike the later loops this one increments first, so the category just finished is not
        // tested again. From category 2, with 3 and 4 empty and entries in 5, it lands on 5.
        while (++c.category <= 8)
            if (GetCategoryEntryCount(*Document, c.category) > 0) {
                SaveProgress();
                return;
            }
        c.step = AdaptationLexicalRulesStep;
        // The loop above ended with category 9, so the rule search needs a fresh start.
        c.category = 1;
        c.groupNumber = 1;
        c.ruleNumber = 0;
        ArrangeControls();
    }
    if (c.step == AdaptationLexicalRulesStep) {
        ClearRuleFlags();
        // Returns without saving; the methods that call AdvanceItem save the cursor once they have
        // shown the item.
        if (MoveToRuleItem(*this, TRUE))
            return;
        c.step = AdaptationLexicalFormsStep;
        c.category = 1;
        c.itemIndex = 0;
        c.groupNumber = 0;
        ArrangeControls();
    }
    if (c.step == AdaptationLexicalFormsStep) {
        // A category with forms but no entries has no item to show.
        for (; c.category <= 8; ++c.category)
            if (LexicalFormCount(*Document, c.category) > 0 && GetCategoryEntryCount(*Document, c.category) > 0) {
                // The search began at c.category itself, so a category picked in the list is kept
                // if it has both forms and entries, and otherwise the next one that has both is
                // taken.
                c.groupNumber = 1;
                FillCategoryCombo();
                BuildItemGridColumns();
                FillItemGrid();
                return;
            }
        c.step = AdaptationInsertedWordsStep;
        c.category = 1;
        c.itemIndex = 0;
        c.groupNumber = 0;
        ArrangeControls();
        FillInsertionLabelCombo();
    }
    if (c.step == AdaptationInsertedWordsStep) {
        // The number of labels is the upper limit for category in this step. It is fetched here
        // because the walk can arrive with the step already set, past the block above.
        const int labels = FillInsertionLabelCombo();
        for (; c.category >= 1 && c.category <= labels; ++c.category) {
            // Labels count from 1 in the cursor and from 0 in the list: category 3 is index 2.
            // ItemCount tells whether a label has words only after the grid has been filled for
            // it.
            CategoryIndex = c.category - 1;
            UpdateData(FALSE);
            BuildItemGridColumns();
            FillItemGrid();
            if (ItemCount > 0) {
                ArrangeControls();
                c.itemIndex = 0;
                TakeInsertedWord();
                UpdateData(FALSE);
                return;
            }
        }
        c.step = AdaptationSpelloutRulesStep;
        c.category = 1;
        c.groupNumber = 1;
        c.ruleNumber = 0;
        c.itemIndex = 0;
        ArrangeControls();
    }
    if (c.step == AdaptationSpelloutRulesStep) {
        ClearRuleFlags();
        if (MoveToRuleItem(*this, TRUE))
            return;
        c.step = AdaptationCliticRulesStep;
        // The clitic rules start at category 101, the other rule steps at 1. OnNextSecondary and
        // StepBack use the same start and must be changed together with this one.
        c.category = 101;
        c.itemIndex = 0;
        c.groupNumber = 0;
        c.ruleNumber = 0;
        ArrangeControls();
    }
    if (c.step == AdaptationCliticRulesStep) {
        ClearRuleFlags();
        if (MoveToRuleItem(*this, TRUE))
            return;
        c.step = AdaptationPronounSpelloutRulesStep;
        c.category = 1;
        c.itemIndex = 0;
        c.groupNumber = 0;
        c.ruleNumber = 0;
        ArrangeControls();
    }
    if (c.step == AdaptationPronounSpelloutRulesStep) {
        ClearRuleFlags();
        if (MoveToRuleItem(*this, TRUE))
            return;
        c.step = AdaptationDoneStep;
        ArrangeControls();
    }
    if (c.step == AdaptationDoneStep) {
        // There is no item in this step, so the cursor gets neutral values and both texts are
        // emptied before the message appears.
        c.category = 0;
        c.groupNumber = 1;
        c.ruleNumber = 0;
        c.itemIndex = 0;
        // Both ways forward are closed at the end. StepBack opens IDC_NEXT_STEP again when it
        // leaves this step, and OnPrevious and OnPreviousSecondary open IDC_NEXT.
        Enable(IDC_NEXT_STEP, FALSE);
        Enable(IDC_NEXT, FALSE);
        NavigatorText.Empty();
        ItemText.Empty();
        UpdateData(FALSE);
        ClearRuleFlags();
        AfxMessageBox(u"Congratulations! You've completed the adaptation process.");
    }
    SaveProgress();
}

void CParagraphAnalysis::OnPrevious()
{
    if (!Document || !CommitItemEdit())
        return;
    AdaptationCursor& c = Cursor;
    switch (c.step) {
    case AdaptationStemsStep: {
        // A commit may leave the cursor before the category's first entry
        // (the edited entry went): "<" goes on from the category's start.
        if (c.itemIndex < 0) {
            c.itemIndex = 0;
            c.groupNumber = 0;
        }
        // The mirror of MoveToNextItem: from item 5 group 0 back to item 4 group 1, then item 4
        // group 0. Without citation forms group 1 is left out.
        if (c.groupNumber == 1) {
            c.groupNumber = 0;
        } else if (c.itemIndex > 0) {
            --c.itemIndex;
            c.groupNumber = AdaptationUsesCitationForms(*Document, c.category) ? 1 : 0;
        } else {
            // The previous category with entries, never below the first.
            int category = c.category;
            // Stops at category 1 even if that is empty. From 5, with 4 and 3 empty, it lands on 2
            // if that has entries. In category 1 the loop does not run and the cursor stays put.
            while (category > 1) {
                --category;
                if (GetCategoryEntryCount(*Document, category) > 0 || category == 1)
                    break;
            }
            if (category != c.category) {
                c.category = category;
                BuildItemGridColumns();
                FillItemGrid();
                // Category 1 may be empty, and then the index must be 0 and not -1.
                c.itemIndex = ItemCount > 0 ? ItemCount - 1 : 0;
                c.groupNumber = AdaptationUsesCitationForms(*Document, c.category) ? 1 : 0;
            }
        }
        // The first stem is the start of the whole walk, so there is nothing left for "<" to
        // reach.
        if (c.category == 1 && c.groupNumber == 0 && c.itemIndex == 0)
            Enable(IDC_PREVIOUS, FALSE);
        ShowEntry();
        break;
    }
    case AdaptationLexicalFormsStep:
        if (c.groupNumber > 1) {
            --c.groupNumber;
        } else if (c.itemIndex > 0) {
            --c.itemIndex;
            // Going backward enters an entry at its last form, as the forward walk left it.
            c.groupNumber = LexicalFormCount(*Document, c.category);
        } else {
            int category = c.category - 1;
            // Uses the same test as AdvanceItem, so that the walk stops at the same categories in
            // both directions.
            for (; category >= 1; --category)
                if (LexicalFormCount(*Document, category) > 0 && GetCategoryEntryCount(*Document, category) > 0)
                    break;
            if (category >= 1) {
                c.category = category;
                c.groupNumber = LexicalFormCount(*Document, category);
                BuildItemGridColumns();
                FillItemGrid();
                c.itemIndex = ItemCount - 1;
            } else {
                StepBack();
                // Leaves the switch and so skips the row refresh below: StepBack has already
                // landed in another step and shown its item.
                break;
            }
        }
        RefreshCurrentEntryRow();
        break;
    case AdaptationInsertedWordsStep:
        if (c.itemIndex > 0) {
            --c.itemIndex;
            TakeInsertedWord();
            break;
        }
        for (;;) {
            // CategoryIndex is kept one below category; when either stands at the first label
            // there is no earlier one to try.
            if (CategoryIndex <= 0 || c.category <= 1) {
                StepBack();
                break;
            }
            // Goes back label by label until one has words, then takes its last word. A label
            // whose grid comes out empty is passed over.
            --c.category;
            CategoryIndex = c.category - 1;
            UpdateData(FALSE);
            FillItemGrid();
            if (ItemCount > 0) {
                c.itemIndex = ItemCount - 1;
                TakeInsertedWord();
                break;
            }
        }
        break;
    case AdaptationLexicalRulesStep:
    case AdaptationSpelloutRulesStep:
    case AdaptationCliticRulesStep:
    case AdaptationPronounSpelloutRulesStep:
        // The rule moves go back over every category of the step: finding
        // nothing means the walk stands at the step's start.
        if (!MoveToRuleItem(*this, FALSE))
            StepBack();
        break;
    case AdaptationDoneStep:
        // StepBack does not enable this button itself.
        Enable(IDC_NEXT, TRUE);
        StepBack();
        break;
    default: break;
    }
    ShowLandingItem();
}

// Into the previous step: its last item for steps 0 to 3, its first for the
// rule steps 4 to 6. An empty step is passed over.
void CParagraphAnalysis::StepBack()
{
    AdaptationCursor& c = Cursor;
    // Each round goes back one step and works on the step set by the round before. From the
    // inserted words, with no lexical forms and no lexical rules, three rounds lead to the stems.
    for (bool again = true; again;) {
        again = false;
        switch (c.step) {
        case AdaptationLexicalRulesStep: {
            c.step = AdaptationStemsStep;
            c.groupNumber = 0;
            c.ruleNumber = 0;
            ClearRuleFlags();
            int category = 8;
            while (category >= 1 && GetCategoryEntryCount(*Document, category) == 0)
                --category;
            // With no entries in any of the categories 1 to 8 the cursor gets category 0. The
            // stems are the first step, so the search ends with the message and not with another
            // round.
            c.category = category < 1 ? 0 : category;
            ArrangeControls();
            if (category < 1) {
                AfxMessageBox(u"You can't decrement anymore");
                break;
            }
            c.itemIndex = GetCategoryEntryCount(*Document, category) - 1;
            // The last item of the stems is the last entry's citation form, where the category
            // uses them.
            c.groupNumber = AdaptationUsesCitationForms(*Document, category) ? 1 : 0;
            FillCategoryCombo();
            BuildItemGridColumns();
            FillItemGrid();
            ShowEntry();
            break;
        }
        case AdaptationLexicalFormsStep:
            c.step = AdaptationLexicalRulesStep;
            // The search runs backward, so it starts beyond category 8 to meet the last rule
            // first.
            c.category = 9;
            c.groupNumber = 1;
            c.ruleNumber = 0;
            ClearRuleFlags();
            if (MoveToRuleItem(*this, FALSE)) {
                ArrangeControls();
                break;
            }
            again = true;  // no lexical rule: on into the stems
            break;
        case AdaptationInsertedWordsStep: {
            c.step = AdaptationLexicalFormsStep;
            int category = 8;
            for (; category >= 1; --category)
                if (LexicalFormCount(*Document, category) > 0 && GetCategoryEntryCount(*Document, category) > 0)
                    break;
            ArrangeControls();
            if (category < 1) {
                again = true;  // no lexical forms: on into the lexical rules
                break;
            }
            c.category = category;
            c.groupNumber = LexicalFormCount(*Document, category);
            FillCategoryCombo();
            BuildItemGridColumns();
            FillItemGrid();
            c.itemIndex = ItemCount - 1;
            RefreshCurrentEntryRow();
            break;
        }
        case AdaptationSpelloutRulesStep: {
            c.step = AdaptationInsertedWordsStep;
            ClearRuleFlags();
            ArrangeControls();
            const int labels = FillInsertionLabelCombo();
            int label = labels;
            for (; label >= 1; --label) {
                // Category and list index are set for each label tried, because the grid must be
                // filled for that label before ItemCount can answer. If all labels are empty, the
                // next round sets category anew.
                c.category = label;
                CategoryIndex = label - 1;
                UpdateData(FALSE);
                BuildItemGridColumns();
                FillItemGrid();
                if (ItemCount > 0)
                    break;
            }
            if (label < 1) {
                again = true;  // no inserted words: on into the lexical forms
                break;
            }
            c.itemIndex = ItemCount - 1;
            TakeInsertedWord();
            break;
        }
        case AdaptationCliticRulesStep:
        case AdaptationPronounSpelloutRulesStep:
        case AdaptationDoneStep: {
            // Relies on the order of the step values: done, pronoun spellout rules, clitic rules
            // and spellout rules follow each other downward without a gap.
            c.step -= 1;
            c.category = c.step == AdaptationCliticRulesStep ? 101 : 1;
            c.itemIndex = c.groupNumber = c.ruleNumber = 0;
            ClearRuleFlags();
            ArrangeControls();
            if (c.step == AdaptationPronounSpelloutRulesStep)
                Enable(IDC_NEXT_STEP, TRUE);
            // Searches forward from the zeroed cursor and so lands on the step's first rule. A
            // further "<" from there finds nothing before it and goes on to the step before.
            if (MoveToRuleItem(*this, TRUE))
                break;
            c.category = 1;
            again = true;  // an empty rule step: on into the one before
            break;
        }
        default: break;
        }
    }
    LoadItemEdit();
    SaveProgress();
}

// Goes to the first item of the next step that has one. AdvanceItem passes over empty steps, so
// from the stems, with no lexical rules, the walk lands in the lexical forms or later.
void CParagraphAnalysis::OnNextSecondary()
{
    if (!Document || Cursor.step >= AdaptationDoneStep || !CommitItemEdit())
        return;
    AdaptationCursor& c = Cursor;
    ++c.step;
    // AdvanceItem sets starting values only for steps it enters itself. This step is entered from
    // outside, so the cursor must be ready before the call.
    c.category = c.step == AdaptationCliticRulesStep ? 101 : 1;
    c.groupNumber = c.ruleNumber = c.itemIndex = 0;
    ClearRuleFlags();
    ItemCount = 0;
    CategoryIndex = 0;
    if (c.step == AdaptationLexicalRulesStep)
        c.groupNumber = 0;
    AdvanceItem();
    ArrangeControls();
    ShowLandingItem();
    Enable(IDC_PREVIOUS_STEP, TRUE);
    Enable(IDC_PREVIOUS, TRUE);
    if (c.step == AdaptationDoneStep)
        Enable(IDC_NEXT_STEP, FALSE);
}

// Where the walk lands is decided by StepBack. The guard keeps it out of the stems step, which has
// no step before it.
void CParagraphAnalysis::OnPreviousSecondary()
{
    if (!Document || Cursor.step <= AdaptationStemsStep || !CommitItemEdit())
        return;
    StepBack();
    ArrangeControls();
    ShowLandingItem();
    Enable(IDC_NEXT_STEP, TRUE);
    Enable(IDC_NEXT, TRUE);
    if (Cursor.step == AdaptationStemsStep)
        Enable(IDC_PREVIOUS_STEP, FALSE);
}

// The jumps of the two lists leave the item as ">" does: what was typed over
// it is committed first, against the item it was typed over (an inserted word
// under the label it belongs to, so the list shows that label meanwhile).
// A refused edit keeps the walk on the item, the list on its entry.
BOOL CParagraphAnalysis::CommitBeforeJump()
{
    // The list already shows the new choice when the handler runs. It is put aside, the old
    // category is shown for the commit, and the choice is then restored. SetCurSel sends no
    // selection message, so the handler is not entered again.
    const int chosen = CategoryCombo.GetCurSel();
    CategoryCombo.SetCurSel(Cursor.category - 1);
    if (!CommitItemEdit()) {
        // The list itself was already set back above; this brings the member into line with it.
        CategoryIndex = Cursor.category - 1;
        return FALSE;
    }
    CategoryCombo.SetCurSel(chosen);
    return TRUE;
}

void CParagraphAnalysis::OnSelchangeCategory()
{
    if (!Document || !CommitBeforeJump())
        return;
    // Reads the choice into CategoryIndex and must follow the commit, which needs the old
    // category.
    UpdateData(TRUE);
    AdaptationCursor& c = Cursor;
    c.ruleNumber = c.groupNumber = c.itemIndex = 0;
    ItemCount = 0;
    if (CDataGrid* grid = ItemGrid.GetGrid())
        grid->SetRowCount(0);
    c.category = CategoryIndex + 1;
    if (c.step == AdaptationLexicalRulesStep) {
        c.groupNumber = 1;
        c.inSuppletiveForms = c.inTable = c.twoPartPending = FALSE;
        // The edit is already committed, so the rule search starts directly from the chosen
        // category. MoveToNextItem also shows and saves the landing item, which is why nothing
        // further is done here.
        MoveToNextItem();
        return;
    }
    BuildItemGridColumns();
    FillItemGrid();
    FillLetterCombo();
    if (c.step == AdaptationInsertedWordsStep)
        TakeInsertedWord();
    else
        ScrollItemGridTo(c.itemIndex);
    // Sets the form number to 1, or moves on if the chosen category lacks forms or entries.
    if (c.step == AdaptationLexicalFormsStep)
        AdvanceItem();
    if (c.step == AdaptationStemsStep || c.step == AdaptationLexicalFormsStep)
        ShowEntry();
    Enable(IDC_PREVIOUS, !(c.step == AdaptationStemsStep && c.category == 1 && c.groupNumber == 0 && c.itemIndex == 0));
    ShowItemReferences();
    LoadItemEdit();
    SaveProgress();
}

void CParagraphAnalysis::OnSelchangeLetter()
{
    if (!Document || !CommitBeforeJump())
        return;
    UpdateData(TRUE);
    // The callback gives the search field 0 of each entry row it asks for; a negative result means
    // that no row was found.
    const int found = FirstRowOfLetter(*Document, LetterCombo, LetterIndex, GetCategoryEntryCount(*Document, Cursor.category),
        [this](int row) { return Document->GetTargetEntryField(Cursor.category, row, 0); });
    // No entry from the letter on: the walk stays on its entry.
    if (found >= 0) {
        Cursor.itemIndex = found;
        Cursor.groupNumber = 0;
    }
    ShowLandingItem();
    ItemGrid.SetFocus();
}

void CParagraphAnalysis::OnDrawItem(int id, LPDRAWITEMSTRUCT item)
{
    // Only the letter list is drawn here; other controls, and a null item, go to the base class.
    if (id != IDC_LETTER || !item) {
        CFormView::OnDrawItem(id, item);
        return;
    }
    DrawLetterComboItem(LetterCombo, SmallTargetFont, item);
}
