// Checking a rule and writing it where its kind lives.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "docshared/PromptDlg.h"
#include "document/QM1Doc.h"
#include "editors/Frame/StructurePositions.h"
#include "openers/WindowOpeners.h"
#include "shared/ShownMessageCounter.h"

namespace {

CString Number(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

}  // namespace

// Builds the rule's trigger words as one list in which each entry ends in a comma, merged over the
// pairs without repeats. An empty result means the rule names no trigger concept or no pair
// supplied a word; SaveRule then works out the source language another way. The scan decodes each
// pair into the shared current input, so the caller must put the edited pair back afterwards.
CString CRestructuringRuleDlg::ComposeTriggerWords()
{
    // TriggerWordIndex counts from 1, so 3 becomes 2 and "nothing chosen" becomes -1, which must
    // not go through the marked-concept lookup below.
    int index = TriggerWordIndex - 1;
    if (TriggerListFromVerses && index >= 0)
        index = GetMarkedConceptIndex(SyntacticCategory, index);
    const CString name = GetConceptName(SyntacticCategory, index);
    if (name.IsEmpty())
        return CString();
    const CString trigger = GetSenseLetter(SyntacticCategory, index) + name;
    CString list;
    for (int k = 0; k < TransferPairSlots; ++k) {
        CurrentInputStructure = InputStructures[k];
        DecodeInputStructure();
        int found = -1;
        // First choice: an element whose word list begins with the trigger itself. Only the part
        // before the first comma is compared, so an entry without a comma is never matched here.
        for (int i = 0; i < InputCount && found < 0; ++i) {
            const int comma = InputSourceWords[i].Find(u',');
            if (comma >= 0 && InputSourceWords[i].Left(comma) == trigger)
                found = i;
        }
        // Fallback, run only when the first pass found nothing: the first element of the rule's
        // category that holds real words rather than "." or "0----".
        for (int i = 0; i < InputCount && found < 0; ++i) {
            if (GetCategoryOfFeatures(InputFeatures[i]) == SyntacticCategory && InputSourceWords[i] != u"." &&
                InputSourceWords[i] != u"0----")
                found = i;
        }
        if (found < 0)
            continue;
        const CString words = InputSourceWords[found];
        int start = 0;
        // The bound is <= so that the last item is taken with or without a closing comma. "A,B"
        // gives A at 0 and B at 2, then start is 4 and the loop ends; "A," gives A and then an
        // empty item, which is skipped.
        while (start <= words.GetLength()) {
            int end = words.Find(u',', start);
            if (end < 0)
                end = words.GetLength();
            const CString item = words.Mid(start, end - start);
            // Both sides are wrapped in commas so that only whole items count as duplicates: with
            // "AB," in the list, "B" is still added because ",B," does not occur in ",AB,".
            if (!item.IsEmpty() && (u"," + list).Find(u"," + item + u",") < 0)
                list += item + u",";
            start = end + 1;
        }
    }
    return list;
}

// Returns the message for the first pair with an unpaired bracket, input before output, or an
// empty string when all pairs are in order. The current structures are left on the last pair
// examined, not on the one being edited.
CString CRestructuringRuleDlg::UnpairedBracketsInPairs()
{
    for (int k = 0; k < TransferPairSlots; ++k) {
        if (InputStructures[k].IsEmpty())
            continue;
        // The output's copies read their brackets from this pair's input.
        CurrentInputStructure = InputStructures[k];
        DecodeInputStructure();
        CurrentOutputStructure = OutputStructures[k];
        DecodeOutputStructure();
        for (bool output : {false, true}) {
            const CString refusal = UnpairedBracketRefusal(StructureMarkers(output));
            if (refusal.IsEmpty())
                continue;
            CString text;
            text.Format(u"In the %s structure of structure %d:  %s", output ? u"output" : u"input", k + 1,
                refusal.GetString());
            return text;
        }
    }
    return CString();
}

// Returns 1 when the editor may close and 0 when it should stay open. The plain field checks run
// first; then the edited pair is stored, every pair is checked, the pairs are joined and the
// result is written according to RuleKind. The pair checks and the join use the current structures
// as work space, so an exit after them has to go through ShowPair.
int CRestructuringRuleDlg::SaveRule()
{
    // The save can also run without a window. There are then no controls to read, and the comment
    // comes from CurrentComment.
    const bool window = GetSafeHwnd() != nullptr;
    if (window) {
        UpdateData(TRUE);
        NameBox.GetText(RulesName, 1200);
        NameFonts = EncodeRichEditFonts(NameBox);
        CommentBox.GetText(CommentText, 1200);
        CommentFonts = EncodeRichEditFonts(CommentBox);
    } else {
        CommentText = CurrentComment;
    }
    if (RulesName.IsEmpty() || RulesName == u"  ") {
        AfxMessageBox(u"You must enter a name for this rule.");
        return 0;
    }
    if (GroupName.IsEmpty()) {
        AfxMessageBox(u"Please select a group for this rule.");
        return 0;
    }
    if (EditingOutput == 0) {
        AfxMessageBox(u"You must specify the output structure for this rule.");
        return 0;
    }
    // A pair taken out by Move this Structure would be lost with the save.
    if (!HeldPair.IsEmpty()) {
        AfxMessageBox(u"Please insert the structure that you moved (Insert this Structure) before you save this rule.");
        return 0;
    }
    if (GrammarTopics.IsEmpty() && Document && Document->PromptForGrammarRulesTopics && (RuleKind == 0 || RuleKind == 1)) {
        CPromptDlg prompt(this);
        prompt.m_nMode = 1;
        prompt.m_pDoc = Document;
        // OK opens the topic choice and ends this save, so the user has to save again afterwards.
        // Any other answer goes on without topics.
        if (prompt.DoModal() == IDOK) {
            if (window)
                OnTopics();
            return 0;
        }
    }
    // The current pair into its slots.
    StorePair();

    // Remembered so that the later steps can bring the edited pair back with ShowPair.
    const int firstPair = CurrentPair;
    // "-*-" ends each pair's comment in the stored field: one typed into a
    // comment would split it and shift the comments after it.
    for (int k = 0; k < TransferPairSlots; ++k) {
        if (StructureComments[k].Find(u"-*-") < 0 && StructureCommentFonts[k].Find(u"-*-") < 0)
            continue;
        CString refusal;
        refusal.Format(u"The comment of structure %d contains \"-*-\", which this rule's comments may not contain.  "
                       u"Please change it.",
            k + 1);
        AfxMessageBox(refusal);
        return 0;
    }
    // What is stored is what the grids show: a bracket without its partner
    // would be stored so and the pair would never match.
    if (const CString unpaired = UnpairedBracketsInPairs(); !unpaired.IsEmpty()) {
        AfxMessageBox(unpaired);
        ShowPair(firstPair);
        return 0;
    }
    const CString name = TransferCategoryName(SyntacticCategory);
    for (int k = 0; k < TransferPairSlots; ++k) {
        if (InputStructures[k].IsEmpty())
            continue;
        CurrentInputStructure = InputStructures[k];
        DecodeInputStructure();
        const CString n = Number(k + 1);
        bool afterFirstClause = false;
        int first = -1;
        // Finds the first element of the rule's category and notes whether a "}" came before it.
        // With the elements noun, "}", verb, a verb rule finds its verb at 2, but the flag was set
        // at 1, so the pair is refused below.
        for (int i = 0; i < InputCount; ++i) {
            if (InputSourceWords[i] == u"}")
                afterFirstClause = true;
            if (GetCategoryOfFeatures(InputFeatures[i]) == SyntacticCategory) {
                first = i;
                break;
            }
        }
        CString refusal;
        if (first < 0) {
            refusal.Format(u"Because this rule's Syntactic Category is %s, you must enter at least one %s into the "
                           u"input structure of structure %s.",
                name.GetString(), name.GetString(), n.GetString());
        } else {
            const CString& word = InputSourceWords[first];
            // Only the first element of the category must be unconditional; later ones may carry
            // these markers.
            if (word == u"*." || word == u"&." || word == u"*(" || word == u"&(" || word == u"*[" || word == u"&[") {
                refusal.Format(u"Because this rule's Syntactic Category is %s, the first %s in structure %s cannot be "
                               u"tagged as 'Optional' or 'Not Present'.  Please reconfigure the input structure so "
                               u"that the first %s is always present.",
                    name.GetString(), name.GetString(), n.GetString(), name.GetString());
            } else if (afterFirstClause) {
                refusal.Format(u"Because this is a %s rule, there must be a %s in the first main proposition in "
                               u"structure %s.  Please reconfigure the input structure so that there's a %s in the "
                               u"first proposition of structure %s.",
                    name.GetString(), name.GetString(), n.GetString(), name.GetString(), n.GetString());
            }
        }
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            ShowPair(firstPair);
            return 0;
        }
    }

    // Has to run before JoinStructurePairs, because it decodes single pairs into the field that
    // the join fills for the whole rule.
    CString triggerWords = ComposeTriggerWords();
    int sourceLanguage;
    if (triggerWords.IsEmpty())
        sourceLanguage = GetRuleSourceLanguage();
    else
        sourceLanguage = SourceTextType == 0 ? 0 : (SourceTextType <= 2 ? 1 : 2);
    UserDefinedInsertions = CollectUserDefinedInsertions();
    // The join renumbers the flags for the stored pairs; the editor keeps its own order.
    const CString keptFlags[4] = {ContinueSearchingFlags, IgnorePhrasalFlags, IgnoreClausalFlags, ApplyPSRsFlags};
    JoinStructurePairs();
    // The joined text is copied out here because those fields go back to holding a single pair
    // once ShowPair runs.
    const CString inputs = CurrentInputStructure, outputs = CurrentOutputStructure, ssds = CurrentNominalIndices,
                  comments = CommentField, commentFonts = CommentFonts.Text();

    // A complex concept rule is filed under the concept it belongs to.
    const auto chooseConcept = [this] {
        // A topic already chosen is kept. Cancelling the choice does not stop the save; the topic
        // just stays empty.
        if (GrammarTopics.IsEmpty() && GroupName.Left(7) == u"Complex")
            ChooseConceptTopic();
    };
    if (RuleKind == 8)
        chooseConcept();

    // Asked only for a rule that is off, whose status was not touched and that is not marked
    // unnecessary. Answering No saves it switched off.
    if (!Status && !StatusTouched && !Unnecessary) {
        if (AfxMessageBox(u"This rule is currently turned off.  Do you want the rule's Status set to ON?",
                MB_YESNO) == IDYES)
            Status = 1;
    }

    // written starts as TRUE so that the branches that store nothing in the document still end as
    // a success. failureSaid suppresses the general message at the end when a more specific one
    // has already been shown.
    BOOL written = TRUE, failureSaid = FALSE;
    if (RuleKind == 3 && LibraryEditable)
        chooseConcept();
    // A locked library rule gets this notice only. Nothing is written, yet the method returns 1.
    if (RuleKind == 3 && !LibraryEditable) {
        AfxMessageBox(u"This is a library rule.  Therefore you cannot edit it.  If you made any changes to this rule, "
                      u"those changes will not be saved.  If you drag this rule into your grammar, then you'll be able "
                      u"to edit it.");
    } else if (RuleKind == 2) {
        // The expansion rule is one string of four parts split by "~~~": trigger words, inputs,
        // outputs and comments.
        const CString packed = triggerWords + u"~~~" + inputs + u"~~~" + outputs + u"~~~" + comments;
        if (!Document || Document->CurrentSourceTextType <= 2) {
            // Expansion rules are kept with the English concepts only: say so rather than drop the rule.
            AfxMessageBox(u"This complex concept expansion rule could not be saved: expansion rules are kept only "
                          u"with the English source concepts.");
            written = FALSE;
            failureSaid = TRUE;
        } else {
            // A message shown while the counter exists is taken as a failed write. Reading the
            // rule back also catches a write that failed without a word.
            CShownMessageCounter shown;
            Document->SetExpansionRule(SyntacticCategory, RuleRow, packed);
            failureSaid = shown.Shown > 0;
            written = !failureSaid && Document->GetMappingExpansionRuleIfEnglish(SyntacticCategory, RuleRow) == packed;
        }
    } else if (RuleKind == 4) {
        // This kind goes into SetupText instead of the document. It needs the flags as the join
        // renumbered them, so it must be composed before the kept flags are restored.
        SetupText = u"1\r\n" + triggerWords + u"\r\n" + ssds + u"\r\n" + ContinueSearchingFlags + u"\r\n" +
            IgnorePhrasalFlags + u"\r\n" + IgnoreClausalFlags + u"\r\n" + inputs + u"~~~" + outputs + u"~~~0";
    } else if (Document) {
        // A theta grid rule and its "unnecessary" mark are one change: a kill
        // between them would leave the new rule with the old mark.
        const auto store = [&]() -> BOOL {
            CShownMessageCounter shown;
            // -1 marks a rule that has no row yet; the steps after the save depend on knowing
            // that.
            const int before = RuleRow;
            Document->SaveStructureRule(RuleRow, GroupName, SyntacticCategory, RulesName, triggerWords, inputs, outputs,
                sourceLanguage, ssds, comments, commentFonts, Status, NameFonts.Text(), UserDefinedInsertions,
                IgnorePhrasalFlags, IgnoreClausalFlags, ImportFinalSentence, ContinueSearchingFlags, ApplyPSRsFlags,
                GrammarTopics, RuleKind, TRUE);
            failureSaid = shown.Shown > 0;
            written = !failureSaid;
            int category = 0, status = 0, lang = 0, previous = 0;
            CString s[14];
            // Gives the row of the group's n-th rule, counted from 1, or a negative value past the
            // end. The loaded fields are thrown away. For an existing rule, the row found at
            // RuleNumber must still be the one held before the save.
            auto rowOf = [&](int n) {
                return Document->LoadStructureRule(GroupName, n, &category, &s[0], &s[1], &s[2], &s[3], &lang, &s[4],
                    &s[5], &s[6], &status, &s[7], &s[8], &s[9], &s[10], &previous, &s[11], &s[12], &s[13], RuleKind,
                    LanguageName);
        };
        // A row that was not there any more is written nowhere: not a save.
        if (written && before >= 0 && RuleNumber > 0 && rowOf(RuleNumber) != before)
            written = FALSE;
        if (written && before == -1) {
            // The new row is the group's last rule: a later save rewrites it, never adds another.
            for (int n = 1;; ++n) {
                // With three rules in the group after the save, n runs to 4, where the row is
                // negative, and RuleRow and RuleNumber keep the values of rule 3.
                const int row = rowOf(n);
                if (row < 0)
                    break;
                RuleRow = row;
                RuleNumber = n;
            }
        }
        // Comes after the search above because a new rule gets its RuleRow only there, and the
        // mark is set by row.
        if (written && RuleKind == 6) {
            Document->SetThetaGridRuleUnnecessary(RuleRow, Unnecessary);
            failureSaid = shown.Shown > 0;
            written = !failureSaid;
        }
        return written;
        };
        if (RuleKind == 6) {
            // store may already have given a new rule its row and number, so both are kept for
            // putting back if the change as a whole fails.
            const int row = RuleRow, number = RuleNumber;
            if (!Document->ChangeProjectAtOnce(store)) {
                // Nothing was kept: a new rule is still new.
                RuleRow = row;
                RuleNumber = number;
                written = FALSE;
            }
        } else {
            store();
        }
    } else {
        written = FALSE;
    }
    // The pair being edited comes back for an editor that stays open.
    ContinueSearchingFlags = keptFlags[0];
    IgnorePhrasalFlags = keptFlags[1];
    IgnoreClausalFlags = keptFlags[2];
    ApplyPSRsFlags = keptFlags[3];
    // Must follow the restored flags, since ShowPair reads this pair's settings out of them by
    // position.
    ShowPair(firstPair);
    if (!written) {
        if (!failureSaid)
            AfxMessageBox(u"The rule was not saved.  Please correct the problem and press OK again, or press Cancel.");
        return 0;
    }
    // Updated only after a successful save, so a refused one leaves the previous trigger words in
    // place.
    TriggerWords = triggerWords;
    return 1;
}

// Writes the edited pair from the working fields into its slots, the reverse of ShowPair. It has
// to run before another pair is decoded, or the edits are overwritten. An index outside the slots
// does nothing.
void CRestructuringRuleDlg::StorePair()
{
    if (CurrentPair < 0 || CurrentPair >= TransferPairSlots)
        return;
    EncodeInputStructure();
    InputStructures[CurrentPair] = CurrentInputStructure;
    EncodeOutputStructure();
    OutputStructures[CurrentPair] = CurrentOutputStructure;
    EncodeNominalIndices();
    NominalIndices[CurrentPair] = CurrentNominalIndices;
    StructureComments[CurrentPair] = CommentText;
    StructureCommentFonts[CurrentPair] = CommentFonts.Text();
    SetPairFlag(IgnorePhrasalFlags, CurrentPair, IgnorePhrasalEmbedding);
    SetPairFlag(IgnoreClausalFlags, CurrentPair, IgnoreClausalEmbedding);
    SetPairFlag(ContinueSearchingFlags, CurrentPair, ContinueSearching);
    SetPairFlag(ApplyPSRsFlags, CurrentPair, ApplyPSRs);
}

// Loads a pair from its slots into the working fields and makes it current. It does not store the
// pair shown before, so call StorePair first if those edits matter.
void CRestructuringRuleDlg::ShowPair(int pair)
{
    if (pair < 0 || pair >= TransferPairSlots)
        return;
    CurrentPair = pair;
    CurrentInputStructure = InputStructures[pair];
    // The input is decoded before the output because copies in the output take their brackets from
    // the decoded input.
    DecodeInputStructure();
    CurrentOutputStructure = OutputStructures[pair];
    DecodeOutputStructure();
    // The pair's own indices only: a noun the pair gives none has none.
    ClearNominalIndexMarks();
    DecodeNominalIndices();
    LoadPairComment();
    IgnorePhrasalEmbedding = PairFlag(IgnorePhrasalFlags, pair);
    IgnoreClausalEmbedding = PairFlag(IgnoreClausalFlags, pair);
    ContinueSearching = PairFlag(ContinueSearchingFlags, pair);
    ApplyPSRs = PairFlag(ApplyPSRsFlags, pair);
}

// Lets the user pick one concept and makes it the rule's only topic. Returns FALSE and leaves
// GrammarTopics alone when the window is cancelled or the choice is unusable.
BOOL CRestructuringRuleDlg::ChooseConceptTopic()
{
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
        return FALSE;
    // The window's index counts from 1 while the concept lookups count from 0, so an index of 0
    // becomes -1 and is refused below.
    const int c = out.category, p = out.index - 1;
    if (c < 1 || c > 8 || p < 0)
        return FALSE;
    CString topic;
    topic.Format(u"%d", c);
    // The topic is the category digit, the sense letter and the name run together: category 2,
    // letter A and name "go" give "2Ago".
    GrammarTopics = topic + GetSenseLetter(c, p) + GetConceptName(c, p);
    return TRUE;
}

// A rule of kind 3 in a "Complex" group takes a single concept as its topic; everything else uses
// the frame's own topic handling. After a cancelled choice the combo is left as it was.
void CRestructuringRuleDlg::OnTopics()
{
    if (RuleKind != 3 || GroupName.Left(7) != u"Complex") {
        RuleEditorFrame::OnTopics();
        return;
    }
    if (!ChooseConceptTopic())
        return;
    FillTopicsCombo(LanguageName);
}

// For kinds 3 and 8 in a "Complex" group the combo shows just the chosen concept, or nothing while
// none is set.
void CRestructuringRuleDlg::FillTopicsCombo(const CString& databaseName)
{
    if ((RuleKind != 3 && RuleKind != 8) || GroupName.Left(7) != u"Complex") {
        RuleEditorFrame::FillTopicsCombo(databaseName);
        return;
    }
    auto* topics = static_cast<CComboBox*>(GetDlgItem(IDC_RULE_TOPICS_COMBO));
    topics->ResetContent();
    if (GrammarTopics.IsEmpty())
        return;
    topics->AddString(GrammarTopics);
    TopicIndex = 0;
    // Sends the dialog's bound members to their controls, so text typed but not yet read back with
    // UpdateData(TRUE) would be replaced.
    UpdateData(FALSE);
}
