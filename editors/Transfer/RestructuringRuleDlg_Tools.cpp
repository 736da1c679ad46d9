// The tools of particular kinds: Simple Output of a theta grid rule, copying
// the relative clause rule to the structural adjustments, and the word lists
// of a collocation correction rule.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "document/DevelopmentSettings.h"
#include "document/QM1Doc.h"
#include "docshared/ReferenceDlg.h"
#include "openers/WindowOpeners.h"
#include "shared/ShownMessageCounter.h"
#include "shared/TextParts.h"

namespace {

// The text before the next separator, and where the text after it starts.
CString NextItem(const CString& text, int start, char16_t separator, int* next)
{
    // With no separator left, next is put one past the end of the text, so a loop over the items
    // stops and a further call yields an empty item. For "a;b" the calls give "a" with next 2,
    // then "b" with next 4.
    const int end = text.Find(separator, start);
    *next = end < 0 ? text.GetLength() + 1 : end + 1;
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

// The number (from 1) of the first source feature of a category with this name, 0 when none.
int FeatureNumber(CQM1Doc& doc, int category, const CString& name)
{
    const int count = doc.GetFeatureCount(category, FALSE, CString());
    // Features are numbered from 1, which leaves 0 free to mean that the name was not found;
    // callers test for n > 0 before they use the number.
    for (int n = 1; n <= count; ++n)
        if (doc.GetFeatureName(category, n, FALSE, CString()) == name)
            return n;
    return 0;
}

}  // namespace

// Rewrites one slot of a feature string, which is a two-character prefix followed by slots that
// each end in a comma. Slots count from 1, so "n-A,,C," with n = 2 and value "X" becomes
// "n-A,X,C,". An empty value clears the slot, and a value must hold no comma, or the slots after
// it would shift.
CString CRestructuringRuleDlg::SetFeatureSlot(const CString& features, int n, const CString& value)
{
    // A number below 1 would index before the first slot, so the string goes back unchanged.
    if (n < 1)
        return features;
    CString prefix = features.Left(2), rest = features.Mid(2);
    std::vector<CString> slots;
    int next = 0;
    // A comma at the end sets start equal to the length, so it ends the loop instead of adding an
    // empty slot.
    for (int start = 0; start < rest.GetLength(); start = next)
        slots.push_back(NextItem(rest, start, u',', &next));
    // A string with too few slots is filled up with empty ones: "n-A," with n = 3 and "X" gives
    // "n-A,,X,".
    while (static_cast<int>(slots.size()) < n)
        slots.emplace_back();
    slots[static_cast<size_t>(n - 1)] = value;
    for (const CString& slot : slots)
        prefix += slot + u",";
    return prefix;
}

// Changes the output entry in place through a reference. An entry whose category is not 101 is
// left alone, as is any position outside the current output.
void CRestructuringRuleDlg::SetGrammaticalRelation(int position, const CString& code)
{
    if (!Document || position < 0 || position >= OutputCount)
        return;
    CString& features = OutputFeatures[static_cast<size_t>(position)];
    if (GetCategoryOfFeatures(features) != 101)
        return;
    const int n = FeatureNumber(*Document, 101, u"Grammatical Relation");
    if (n > 0)
        features = SetFeatureSlot(features, n, code);
}

// Builds the output from the input structure and then refines it with up to two dialogs, one for
// the arguments of the main clause and one for a patient clause.
void CRestructuringRuleDlg::OnSimpleOutput()
{
    if (!Document)
        return;
    // The input is encoded first so that the output takes over its current state. This replaces
    // the earlier output structure before any dialog opens, so cancelling a dialog does not bring
    // it back.
    EncodeInputStructure();
    CurrentOutputStructure = CurrentInputStructure;
    DecodeOutputStructure();
    CString arguments;
    bool subordinate = false, patientClause = false;
    // Only entries before the first "[" or "&[" count as arguments, because subordinate is never
    // reset. For the same reason the first clause alone decides patientClause, by features that
    // begin with "c-P".
    for (int i = 0; i < InputCount; ++i) {
        const CString& word = InputSourceWords[static_cast<size_t>(i)];
        const CString& features = InputFeatures[static_cast<size_t>(i)];
        if (word == u"[" || word == u"&[") {
            if (!subordinate && features.Left(3) == u"c-P")
                patientClause = true;
            subordinate = true;
        }
        if (!subordinate && GetCategoryOfFeatures(features) == 101) {
            // The letter sent to the dialog is the one after the first comma, so "n-A,B," adds
            // "B,"; without a comma the first character is used.
            const int comma = features.Find(u',');
            arguments += (comma < 0 ? features.Left(1) : features.Mid(comma + 1, 1)) + u",";
        }
    }
    if (!arguments.IsEmpty()) {
        OpenerInputs in;
        in.doc = Document;
        in.mode = 1;
        in.text = arguments;
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::ThetaGridSimpleOutput, in, out, this) == IDOK) {
            CString answer = out.resultText;
            // Answer items are separated by ";" and go in order to the output entries of category
            // 101, each item being a relation with an optional adposition after a comma. For
            // ";Object,to" the first entry stays as it is, and the second gets the relation
            // "Object" and the adposition "to".
            for (int j = 0; j < OutputCount; ++j) {
                if (GetCategoryOfFeatures(OutputFeatures[static_cast<size_t>(j)]) != 101)
                    continue;
                // The item is removed from the answer before it is tested, so an empty one still
                // uses up its entry and the later items stay aligned.
                int next = 0;
                const CString item = NextItem(answer, 0, u';', &next);
                answer = answer.Mid(next);
                if (item.IsEmpty())
                    continue;
                const int comma = item.Find(u',');
                const CString relation = comma < 0 ? item : item.Left(comma);
                const CString adposition = comma < 0 ? CString() : item.Mid(comma + 1);
                if (!relation.IsEmpty()) {
                    const int n = FeatureNumber(*Document, 101, u"Grammatical Relation");
                    if (n > 0) {
                        const TCHAR code = Document->GetFeatureValueCode(101, n, relation, FALSE);
                        // A relation that has no code clears the slot.
                        SetGrammaticalRelation(j, code ? CString(code) : CString());
                    }
                }
                // When there is no room for another entry the adposition is dropped, but the
                // relation set above stays.
                if (!adposition.IsEmpty() && RoomForEntries(0, 1)) {
                    SelectedEntry = j + 1;
                    InsertOutputEntry(u"Insert", u"P-", adposition);
                }
            }
        }
    }
    if (patientClause) {
        OpenerInputs in;
        in.doc = Document;
        in.mode = 2;
        OpenerResults out;
        // The clause is looked up in the output only now, since adpositions inserted above may
        // have moved it away from its input position.
        int c = -1;
        for (int j = 0; j < OutputCount && c < 0; ++j)
            if (OutputSourceWords[static_cast<size_t>(j)] == u"[" || OutputSourceWords[static_cast<size_t>(j)] == u"&[")
                c = j;
        if (c >= 0 && CWindowOpeners::RunModal(OpenerWindow::ThetaGridSimpleOutput, in, out, this) == IDOK)
            ComplementClauseOutput(c, out.resultText);
    }
    // Runs after a cancelled dialog too, because the output was already replaced at the start.
    RefreshOutputGrid();
}

// Applies the answer for the clause whose opening marker is at c. The steps depend on their order:
// the complementizer moves SelectedEntry, the raised subject shifts everything from c onward by L,
// and the last two steps add that L to find their entries.
void CRestructuringRuleDlg::ComplementClauseOutput(int c, const CString& answer)
{
    int next = 0, at = 0;
    // Each call moves at forward, so the four declarations below must stay in the order of the
    // answer's items. Items missing at the end come out empty.
    const auto item = [&] {
        const CString text = NextItem(answer, at, u';', &next);
        at = next;
        return text;
    };
    const CString complementizer = item(), raised = item(), realization = item(), tense = item();
    SelectedEntry = c + 1;
    if (!complementizer.IsEmpty() && RoomForEntries(0, 1)) {
        const bool note =
            DevelopmentSettings::ReadViewDigits(DevelopmentSettings::ViewPart(Document->GetDevelopmentSetup()))
                .targetGlosses;
        InsertTaggedWord(u"Complementizer", complementizer + (note ? u" (Complementizer)" : u""));
        // Steps over the inserted word, so that SelectedEntry is again the entry that followed the
        // clause marker.
        ++SelectedEntry;
    }
    int L = 0;
    if (raised == u"1") {
        // The subject phrase, up to the ")" that closes it.
        L = 1;
        // The opening "(" at SelectedEntry is already counted in L, so depth starts at 0 and the
        // ")" that takes it below 0 is the closing one. For "( man )" L ends as 3.
        int depth = 0;
        for (int j = SelectedEntry + 1; j < OutputCount; ++j) {
            CString word = OutputSourceWords[static_cast<size_t>(j)];
            if (word.Left(1) == u"&")
                word = word.Mid(1);
            ++L;
            if (word == u"(")
                ++depth;
            else if (word == u")" && --depth < 0)
                break;
        }
        // Without room for the whole copy none is made, and L = 0 keeps the later offsets right.
        if (!RoomForEntries(0, L))
            L = 0;
    }
    if (L > 0) {
        // The subject's copy goes in front of the clause, as the main clause's patient.
        const int b = c - 1;
        // Entries move from the last one down, so none is overwritten before it has been moved.
        for (int j = OutputCount - 1; j > b; --j) {
            const size_t from = static_cast<size_t>(j), to = static_cast<size_t>(j + L);
            OutputSourceWords[to] = OutputSourceWords[from];
            OutputFeatures[to] = OutputFeatures[from];
            CopiedFeatures[to] = CopiedFeatures[from];
            OutputTargetWords[to] = OutputTargetWords[from];
            OutputLink(j + L) = OutputLink(j);
        }
        OutputCount += L;
        // The links of all copies are set before any reference number is worked out, so that the
        // count of link 0 entries below leaves the copies out.
        for (int m = 0; m < L; ++m)
            OutputLink(b + 1 + m) = 1;
        for (int m = 0; m < L; ++m) {
            // SelectedEntry still holds the position from before the shift, hence the added L.
            // With c = 1, SelectedEntry = 2 and L = 3, the first source is entry 5; if the entries
            // outside the copy have link 0, k counts entries 0 and 4, and the word is "Copy2".
            const int source = SelectedEntry + L + m;
            int k = 0;
            for (int j = 0; j < source; ++j)
                k += OutputLink(j) == 0 ? 1 : 0;
            const size_t p = static_cast<size_t>(b + 1 + m);
            OutputSourceWords[p] = (m == 0 ? u"Copy" : u"CopyPhrase") + Decimal(k);
            OutputFeatures[p] = OutputFeatures[static_cast<size_t>(source)];
            CopiedFeatures[p].Empty();
            OutputTargetWords[p] = u"-1";
        }
        CString& first = OutputFeatures[static_cast<size_t>(b + 1)];
        if (first.GetLength() > 3)
            first.SetAt(3, u'P');
        first = SetFeatureSlot(first, 13, u"O");
    }
    if (!realization.IsEmpty()) {
        const int position = Document->GetSurfaceRealizationPosition();
        const TCHAR code = Document->GetFeatureValueCode(1, position, realization, FALSE);
        // The entry after the phrase's opening one, moved by the copies: with SelectedEntry = 2
        // and L = 3 it is 6, which was 3 before the shift. An unknown value or a position past the
        // end changes nothing.
        const int p = SelectedEntry + L + 1;
        if (code && p < OutputCount)
            OutputFeatures[static_cast<size_t>(p)] =
                SetFeatureSlot(OutputFeatures[static_cast<size_t>(p)], position, CString(code));
    }
    if (!tense.IsEmpty()) {
        const TCHAR code = Document->GetFeatureValueCode(2, 7, tense, FALSE);
        const int p = SelectedEntry + L + 4;
        if (code && p < OutputCount)
            OutputFeatures[static_cast<size_t>(p)] = SetFeatureSlot(OutputFeatures[static_cast<size_t>(p)], 7, CString(code));
    }
    SelectedEntry = -1;
}

void CRestructuringRuleDlg::OnCopyRuleToStructuralAdjustments()
{
    if (!Document ||
        AfxMessageBox(u"Do you want to copy this Relative Clause rule to the Structural Adjustment rules?", MB_YESNO) !=
            IDYES)
        return;
    int category = 0, language = 0, status = 0, previous = 0;
    CString name, trigger, inputs, outputs, ssds, comment, commentFonts, nameFonts, insertions, phrasal, clausal,
        continuing, psrs, topics;
    // Reads the rule as it is stored, not as it stands in the dialog, so unsaved edits are not
    // part of the copy.
    const int row = Document->LoadStructureRule(u"Generic", 1, &category, &name, &trigger, &inputs, &outputs, &language,
        &ssds, &comment, &commentFonts, &status, &nameFonts, &insertions, &phrasal, &clausal, &previous, &continuing,
        &psrs, &topics, 11, CString());
    if (row < 0) {
        // Nothing stored yet: there is nothing to copy.
        AfxMessageBox(u"This Relative Clause rule hasn't been saved yet.  Please save it before you copy it to the "
                      u"Structural Adjustment rules.");
        return;
    }
    const CString group = u"Initialize All Contextual Features";
    // The group holds at most 99 rules, so the copy is refused once that many are there.
    if (Document->CountRulesInGroup(10, 1, group, TRUE, CString()) >= 99) {
        AfxMessageBox(u"The group called 'Initialize All Contextual Features' already has the maximum number of rules.  "
                      u"Please move some of the rules from that group to another group.");
        return;
    }
    // The copy and the original switched off (code 16 sets the relative
    // clause rules' Status) are one change: a kill between them would leave
    // both rules on, and the clause restructured twice.
    const BOOL copied = Document->ChangeProjectAtOnce([&]() -> BOOL {
        // The result of the save is not read; a message shown while saving counts as its failure.
        // The original is then not switched off and FALSE is returned for the whole change.
        CShownMessageCounter shown;
        // The copy is stored with status 1, whatever status was loaded from the original.
        Document->SaveStructureRule(-1, group, category, u"Copied from the Relative Clause Rules: " + name, trigger,
            inputs, outputs, language, ssds, comment, commentFonts, 1, nameFonts, insertions, phrasal, clausal,
            previous, continuing, psrs, topics, 0, TRUE);
        return shown.Shown == 0 && Document->SetRuleStatus(16, 1, u"Generic", 1, 0, TRUE);
    });
    if (!copied)
        return;
    // The dialog's own status must follow the stored one, or its check box would still show the
    // rule as on.
    Status = 0;
    UpdateData(FALSE);
}

void CRestructuringRuleDlg::OnCollocationCorrectionRule()
{
    // Kinds 1 to 5 and 8 have no such tool.
    if (!Document || !(RuleKind == 0 || RuleKind == 6 || RuleKind == 7 || RuleKind >= 9))
        return;
    // Answering No goes on with the rule as last stored and keeps StructureEdited set; a save that
    // returns 0 stops here.
    if (StructureEdited &&
        AfxMessageBox(u"Do you want to save this rule so that when you generate the verse, the current version of this "
                      u"rule will be used?",
            MB_YESNO) == IDYES) {
        if (SaveRule() == 0)
            return;
        // Saving went over every pair: the shown one is read back from its slots.
        ShowPair(CurrentPair);
        RefreshInputGrid();
        RefreshOutputGrid();
        StructureEdited = FALSE;
    }
    // Kind 6 opens word lists for its concepts; the other accepted kinds generate a verse instead.
    if (RuleKind != 6) {
        GenerateVerse();
        return;
    }
    for (int i = 0; i < InputCount; ++i) {
        // The entry's first concept; a marker, an example-only word or a word
        // known by its target word names no concept to list.
        CString word = InputSourceWords[static_cast<size_t>(i)];
        // One leading mark is removed and only the part before the first comma is kept, so
        // "*Bman,Aboy" becomes "Bman".
        if (!word.IsEmpty() && CString(u"*&^").Find(word[0]) >= 0)
            word = word.Mid(1);
        word = word.SpanExcluding(u",");
        // The length test comes before word[0] is read, so an empty word is never indexed.
        if (GetCategoryOfFeatures(InputFeatures[static_cast<size_t>(i)]) != SyntacticCategory || word.GetLength() < 2 ||
            word[0] < u'A' || word[0] > u'Z')
            continue;
        // The first letter is the sense, counted from 0 for A: "Bman" looks up "man" with sense 1.
        const int row = Document->FindConceptIndex(SyntacticCategory, word.Mid(1), word[0] - u'A');
        if (row < 0)
            continue;
        OpenerInputs in;
        in.doc = Document;
        in.mode = 2;
        in.category = SyntacticCategory;
        in.text = Decimal(row) + u"^" + Document->GetSourceConceptField(SyntacticCategory, row, 12);
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::WordList, in, out, this);
        // Set whatever the list returned; CTransferRuleWindow::Collect turns it into a request to
        // reload the verse.
        TextSearchRun = TRUE;
    }
}

void CRestructuringRuleDlg::GenerateVerse()
{
    // The person picks the verse, starting from the one being developed.
    CReferenceDlg reference(this);
    reference.Document = Document;
    reference.SourceTextType = SourceTextType;
    Document->GetDevelopmentReference(&reference.Book, &reference.Chapter, &reference.Verse, SourceTextType);
    if (reference.DoModal() != IDOK)
        return;
    // The chosen text type is kept in the dialog, so the next call starts with it.
    SourceTextType = reference.SourceTextType;
    OpenerInputs in;
    in.doc = Document;
    in.sourceTextType = SourceTextType;
    in.book = reference.Book;
    in.chapter = reference.Chapter;
    in.verse = reference.Verse;
    in.mode = Document->CurrentAudience;
    in.kind = 1;  // beside the verse's saved texts
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::RegenerateVerse, in, out, this);
    TextSearchRun = TRUE;
}
