// Word tables of theta-grid adjustments: each row rewrites the output
// structure of the project's theta-grid rule of its concept with the
// adpositions, grammatical relations and object-complement marking the row
// describes, and gives the rule the row's examples as its comment. No rule
// is created; a concept without one is passed over.
#include "app/SelectTargetLanguage.h"

#include "app/ImportTableChange.h"
#include "app/TickedWordTables.h"
#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "import/Tables/AnnotatedSentence.h"
#include "import/Tables/GrammarTableText.h"
#include "shared/TextParts.h"

namespace {

constexpr int ThetaGridRules = 12;  // the rule type of the rule listing
constexpr int ThetaGridKind = 6;    // the structure-rule kind of Rules_ThetaGridAdjustments
// These category numbers select the concept when a rule is looked up, and the verb and adposition
// ones also index the target features and the target lexicon, so one value has to suit both uses.
constexpr int ThetaVerbs = 2;
constexpr int ThetaAdjectives = 3;
constexpr int ThetaAdpositions = 5;

// The titles serve twice: as the list handed to ImportTickedTables, and as the keys that pick the
// update method for a row. They are compared whole, so a change of one character in the text
// changes which tables are recognized.
const LPCTSTR VerbNounPhrases = u"Theta Grid Adjustment Rules - Verbs with Noun Phrase Arguments";
const LPCTSTR VerbDirectSpeech = u"Theta Grid Adjustment Rules - Verbs with Direct Speech Object Complements";
const LPCTSTR VerbComplements = u"Theta Grid Adjustment Rules - Verbs with Object Complements";
const LPCTSTR AdjectiveNounPhrases = u"Theta Grid Adjustment Rules - Adjectives with NP Arguments";
const LPCTSTR AdjectiveSameSubject = u"Theta Grid Adjustment Rules - Adjectives with Same Subject Object Complements";
const LPCTSTR AdjectiveDifferentSubject =
    u"Theta Grid Adjustment Rules - Adjectives with Different Subject Object Complements";

// The theta-grid rule of a concept, read whole so that it can be written
// back with a new output structure, comment and status.
struct ThetaGridRule {
    CString group;
    // Stays negative until a load succeeds. Save passes it back to say which stored rule to
    // overwrite.
    int position = -1;
    int category = 0, sourceLanguage = 0, status = 1, includePreviousVerse = 0;
    CString rulesName, triggerWord, inputStructures, outputStructures, ssds, comment, commentFonts, nameFonts,
        userDefinedInsertions, ignorePhrasalEmbedding, ignoreClausalEmbedding, continueExecution, executePSRs,
        grammarTopics;

    // FALSE when the concept has no rule, or its rule cannot be read: a rule
    // not read is never saved (it would be added as a new row).
    BOOL Load(CSelectTargetLanguage& view, int conceptCategory, const CString& conceptName)
    {
        // The number means something only when the group comes back non-empty, so the group is
        // tested before anything is loaded with it.
        int number = 0;
        view.FindThetaGridRuleForConcept(conceptCategory, conceptName, group, number);
        if (group.IsEmpty())
            return FALSE;
        position = view.Document->LoadStructureRule(
            group, number, &category, &rulesName, &triggerWord, &inputStructures, &outputStructures,
            &sourceLanguage, &ssds, &comment, &commentFonts, &status, &nameFonts, &userDefinedInsertions,
            &ignorePhrasalEmbedding, &ignoreClausalEmbedding, &includePreviousVerse, &continueExecution,
            &executePSRs, &grammarTopics, ThetaGridKind, CString());
        if (position < 0)
            return FALSE;
        // The marking starts from the input structures, not from the output structures just
        // loaded. Importing the same row twice therefore does not pile one marking on top of
        // another, and whatever the output structures held before is replaced when the rule is
        // saved.
        outputStructures = inputStructures;
        return TRUE;
    }
    // Call only after Load has returned TRUE and outputStructures has been marked. The fields that
    // are not set here go back as they were loaded, so the rule keeps its name, trigger word,
    // insertions and topics.
    void Save(CQM1Doc& doc, const CString& example, const CString& targetExample)
    {
        // The two examples are joined by two spaces, and the fonts on the next line are worked out
        // from the same two strings, so text and fonts have to be changed together.
        comment = example + u"  " + targetExample;
        commentFonts = ThetaGridCommentFonts(example, targetExample);
        // Replaces whatever status was loaded, so a rule rewritten by a table always ends with
        // status 1.
        status = 1;
        doc.SaveStructureRule(position, group, category, rulesName, triggerWord, inputStructures, outputStructures,
                              sourceLanguage, ssds, comment, commentFonts, status, nameFonts, userDefinedInsertions,
                              ignorePhrasalEmbedding, ignoreClausalEmbedding, includePreviousVerse,
                              continueExecution, executePSRs, grammarTopics, ThetaGridKind, TRUE);
    }
};

}  // namespace

CString CSelectTargetLanguage::ImportThetaGridTable(CString selection, WordTables tables)
{
    // Without a document there is nothing to import into, and the caller gets its selection back
    // unchanged.
    if (!Document)
        return selection;
    CQM1Doc& doc = *Document;
    return ImportTickedTables(
        selection, tables,
        {VerbNounPhrases, VerbDirectSpeech, VerbComplements, AdjectiveNounPhrases, AdjectiveSameSubject,
         AdjectiveDifferentSubject},
        [&](const auto& table, const CString& name) {
            // One change spans all the rows of a table and is committed after the last one. A row
            // that is refused or has no rule just returns from its update method, so the rows
            // after it are still handled and the commit is still reached.
            ImportTableChange change(doc);
            if (!change.IsOpen())
                return TRUE;
            // Row 0 is left out; the data is read from row 1 on.
            for (int r = 1; r < static_cast<int>(table.size()); ++r) {
                CString cells[5];
                for (int c = 0; c < 5; ++c)
                    cells[c] = TableCell(table, r, c);
                // The last cell holds the annotated example from which the marking is read, so a
                // row without it has nothing to apply and its rule is left alone.
                if (cells[4].IsEmpty())
                    continue;
                // Only the text before the first blank names the concept: "give-A (transfer)"
                // becomes "give-A". A name without a blank, or with one at the very start, is kept
                // as it is.
                const int blank = cells[0].Find(u' ');
                if (blank > 0)
                    cells[0] = cells[0].Left(blank);
                // The final branch takes every title not named above it. A title added to the list
                // of tables needs its own branch here, or its rows will be handled as adjectives
                // with different subject complements.
                if (name == VerbNounPhrases || name == VerbDirectSpeech)
                    UpdateVerbNPArgumentRule(cells[0], name, cells[1], cells[2], cells[3], cells[4]);
                else if (name == VerbComplements)
                    UpdateVerbObjectComplementRule(cells[0], name, cells[1], cells[2], cells[3], cells[4]);
                else if (name == AdjectiveNounPhrases)
                    UpdateAdjectiveNPArgumentRule(cells[0], name, cells[1], cells[2], cells[3], cells[4]);
                else if (name == AdjectiveSameSubject)
                    UpdateAdjectiveSameSubjectComplementRule(cells[0], name, cells[1], cells[2], cells[3], cells[4]);
                else
                    UpdateAdjectiveDifferentSubjectComplementRule(cells[0], name, cells[1], cells[2], cells[3],
                                                                  cells[4]);
            }
            change.Commit();
            return TRUE;
        });
}

void CSelectTargetLanguage::FindThetaGridRuleForConcept(int category, CString conceptName, CString& groupName,
                                                        int& ruleNumber)
{
    // An empty group is how the caller learns that no rule was found. It is cleared first so that
    // the early return for an unknown concept cannot leave an old group behind; ruleNumber is not
    // touched in that case.
    groupName.Empty();
    const int index = FindTableConceptIndex(category, conceptName);
    if (index < 0)
        return;
    FirstListedRule(Document->ListRulesUsingConcept(ThetaGridRules, category, index, 2), groupName, ruleNumber);
}

CString CSelectTargetLanguage::FindOrAddAdposition(CString form)
{
    CQM1Doc& doc = *Document;
    if (const CTargetLexicon::Category* adpositions = doc.TargetLexicon.Get(ThetaAdpositions))
        for (int i = 0; i < adpositions->Count; ++i)
            if (BeforeFirst(adpositions->Roots[i], u"|") == form && !adpositions->EntryID[i].IsEmpty())
                return adpositions->EntryID[i];
    CString text = form;
    // Reached when the lexicon has no usable match or no adposition category at all. If the dialog
    // is declined, the result is an empty string and this method adds nothing.
    if (!CNewWordDlg::Ask(nullptr, &doc, 50, doc.GetTargetFontName(FALSE, CString()), text, ThetaAdpositions))
        return CString();
    return doc.AddTargetWordWithGloss(ThetaAdpositions, form);
}

CString CSelectTargetLanguage::GetArgumentRoleLetter(CString placeholder, CString annotatedSentence)
{
    return ArgumentRoleCode(placeholder, annotatedSentence);
}

// The third cell plays no part: the fourth supplies the marking, and the first two become the
// rule's comment.
void CSelectTargetLanguage::UpdateAdjectiveNPArgumentRule(CString conceptName, CString tableName, CString cell1,
                                                          CString cell2, CString cell3, CString cell4)
{
    (void)tableName;
    (void)cell3;
    ThetaGridRule rule;
    // The test order matters: the marking works on structures that only a successful load
    // supplies. If either step fails, the stored rule is not written.
    if (!rule.Load(*this, ThetaAdjectives, conceptName) ||
        !MarkAdjectiveArgument(rule.outputStructures, cell4, [this](const CString& f) { return FindOrAddAdposition(f); }))
        return;
    rule.Save(*Document, cell1, cell2);
}

void CSelectTargetLanguage::UpdateVerbNPArgumentRule(CString conceptName, CString tableName, CString cell1,
                                                     CString cell2, CString cell3, CString cell4)
{
    (void)tableName;
    // The cut can leave nothing of the name, and such a row is dropped before any rule is looked
    // up.
    conceptName = CutAtEllipsis(conceptName);
    ThetaGridRule rule;
    if (conceptName.IsEmpty() || !rule.Load(*this, ThetaVerbs, conceptName))
        return;
    // Both the fourth and the third cell feed the marking here, unlike the adjective table, where
    // the third is ignored. The marking gives no verdict, so a rule that was loaded is saved in
    // any case.
    MarkVerbArguments(rule.outputStructures, CutAtEllipsis(cell4), CutAtEllipsis(cell3),
                      [this](const CString& f) { return FindOrAddAdposition(f); });
    rule.Save(*Document, CutAtEllipsis(cell1), CutAtEllipsis(cell2));
}

int CSelectTargetLanguage::FindPhraseBuilderFormFeature(int category, int& index)
{
    // Features are numbered from 1 but the index handed back counts from 0: a match at n = 4 gives
    // index 3. Without a match the index stays -1 and the result is 0, so a caller may test either
    // one.
    index = -1;
    const int count = Document->GetFeatureCount(category, FALSE, CString());
    for (int n = 1; n <= count; ++n)
        if (Document->GetFeatureName(category, n, FALSE, CString()) == u"Phrase Builder Form Specification") {
            index = n - 1;
            return 1;
        }
    return 0;
}

// Returns 1 when the sentence can be used and 0 when the row must be dropped; a message has been
// shown before each return of 0. The outputs are cleared at the start and filled at the end,
// except verbFormCode, which is set as soon as it is found and may be non-empty after a later
// refusal.
int CSelectTargetLanguage::ParseAnnotatedSentence(CString event, CString tableName, CString text, CString& clause,
                                                  CString& complementizer, CString& relation,
                                                  CString& markingBefore, CString& markingAfter,
                                                  CString& verbFormCode, int& raisedAgent, int& pro)
{
    CQM1Doc& doc = *Document;
    clause.Empty();
    complementizer.Empty();
    relation.Empty();
    markingBefore.Empty();
    markingAfter.Empty();
    verbFormCode.Empty();
    raisedAgent = pro = 0;
    const AnnotatedSentence parsed = SplitAnnotatedSentence(text);
    if (parsed.Fault == AnnotatedSentenceFault::NoColon) {
        AfxMessageBox(AnnotatedSentenceRefusal(event, parsed.Fault));
        return 0;
    }
    if (parsed.VerbFormHasCode) {
        int index = -1;
        const BOOL phraseBuilder = FindPhraseBuilderFormFeature(ThetaVerbs, index);
        // Turns the 0-based index back into a feature position, so index 3 gives position 4.
        // Projects without the phrase builder feature use position 7.
        const int position = phraseBuilder ? index + 1 : 7;
        const CString featureLabel =
            phraseBuilder ? u"Phrase Builder Form Specification" : u"Verb Target Tense & Form";
        // A value whose addition did not take is asked for again. The loop
        // ends at the first answer but Yes; once an addition has failed, No is
        // the default answer, so that Enter, or a box answered by default,
        // ends it too.
        for (int attempt = 0;; ++attempt) {
            // A dash is the answer for a value that is not in the list. The lookup is repeated
            // after each addition, so the code used is the one the document really holds.
            const TCHAR code = doc.GetFeatureValueCode(ThetaVerbs, position, parsed.VerbForm, FALSE);
            if (code != u'-') {
                verbFormCode = CString(code);
                break;
            }
            if (AfxMessageBox(u"For the event '" + event + u"' in the table named '" + tableName +
                                  u"', the verb form is listed as '" + parsed.VerbForm +
                                  u"', but that form could not be found in the list of values for " + featureLabel +
                                  u".  Do you want to add this value now?",
                              MB_YESNO | (attempt > 0 ? MB_DEFBUTTON2 : 0)) != IDYES) {
                AfxMessageBox(u"The value '" + parsed.VerbForm + u"' was not added to the list of values for " +
                              featureLabel + u".  Please correct this problem in the Word document.");
                return 0;
            }
            AddFeatureValueWithUniqueCharacter(ThetaVerbs, doc.GetFeatureName(ThetaVerbs, position, FALSE, CString()),
                                               parsed.VerbForm, FALSE);
        }
    }
    // A missing noun is held back here so that a wrong grammatical relation is reported ahead of
    // it.
    if (parsed.Fault != AnnotatedSentenceFault::None && parsed.Fault != AnnotatedSentenceFault::NoNoun) {
        AfxMessageBox(AnnotatedSentenceRefusal(event, parsed.Fault));
        return 0;
    }
    // The slash and bar around the relation make the search match a whole entry: "S" is sought as
    // "/S|", which "/SX|" does not satisfy. An empty relation needs no check.
    if (!parsed.Relation.IsEmpty() &&
        doc.LookupFeatureValues(101, u"Grammatical Relation", FALSE, CString()).Find(u"/" + parsed.Relation + u"|") < 0) {
        AfxMessageBox(u"For the event '" + event + u"', the character '" + parsed.Relation +
                      u"' was used to specify the Agent NP's grammatical relation, but that character is not "
                      u"defined in the set of grammatical relations.  Please correct this situation.");
        return 0;
    }
    if (parsed.Fault == AnnotatedSentenceFault::NoNoun) {
        AfxMessageBox(AnnotatedSentenceRefusal(event, parsed.Fault));
        return 0;
    }
    clause = parsed.Clause;
    complementizer = parsed.Complementizer;
    relation = parsed.Relation;
    markingBefore = parsed.MarkingBefore;
    markingAfter = parsed.MarkingAfter;
    raisedAgent = parsed.RaisedAgent;
    pro = parsed.Pro;
    return 1;
}

namespace {

// The object-complement kinds: parse the example, then mark the rule.
void UpdateComplementRule(CSelectTargetLanguage& view, int category, BOOL sameSubject, CString conceptName,
                          const CString& tableName, CString cell1, CString cell2, CString cell4)
{
    CQM1Doc& doc = *view.Document;
    const BOOL adjective = category == ThetaAdjectives;
    if (adjective) {
        // Puts a PRO subject right after the four characters of "[OC ", so "glad [OC to go]"
        // becomes "glad [OC [S PRO] to go]". This is done for both adjective tables, before
        // parsing, and a sentence without that opening is left as it is.
        const int open = cell4.Find(u"[OC ");
        if (open >= 0)
            cell4.Insert(open + 4, u"[S PRO] ");
    } else {
        cell1 = CutAtEllipsis(cell1);
        cell2 = CutAtEllipsis(cell2);
        cell4 = CutAtEllipsis(cell4);
    }
    ComplementMarking marking;
    CString clause;
    // Parsing comes before the rule is loaded, so a faulty sentence is reported, and a missing
    // verb form can be added, even for a concept that has no rule.
    if (!view.ParseAnnotatedSentence(conceptName, tableName, cell4, clause, marking.Complementizer, marking.Relation,
                                     marking.MarkingBefore, marking.MarkingAfter, marking.VerbFormCode,
                                     marking.RaisedAgent, marking.Pro))
        return;
    ThetaGridRule rule;
    if (!rule.Load(view, category, conceptName))
        return;
    marking.Adjective = adjective;
    marking.SameSubject = sameSubject;
    // An empty complementizer must stay empty, or the suffix alone would pass for one. With
    // glosses shown, "that" becomes "that (Complementizer)".
    if (!marking.Complementizer.IsEmpty() && doc.ShowTargetGlosses)
        marking.Complementizer += u" (Complementizer)";
    // The return value is not needed: the index is -1 when the feature does not exist, and the
    // marking receives it in that form.
    view.FindPhraseBuilderFormFeature(ThetaVerbs, marking.FormFeatureIndex);
    marking.ProCode = CString(doc.GetFeatureValueCode(1, 7, u"PRO", FALSE));
    MarkObjectComplement(rule.outputStructures, marking,
                         [&view](const CString& f) { return view.FindOrAddAdposition(f); });
    rule.Save(doc, cell1, cell2);
}

}  // namespace

// Verbs pass FALSE for the same-subject flag. The third cell is not used by any of the three
// complement tables.
void CSelectTargetLanguage::UpdateVerbObjectComplementRule(CString conceptName, CString tableName, CString cell1,
                                                           CString cell2, CString cell3, CString cell4)
{
    (void)cell3;
    UpdateComplementRule(*this, ThetaVerbs, FALSE, conceptName, tableName, cell1, cell2, cell4);
}

void CSelectTargetLanguage::UpdateAdjectiveSameSubjectComplementRule(CString conceptName, CString tableName,
                                                                     CString cell1, CString cell2, CString cell3,
                                                                     CString cell4)
{
    (void)cell3;
    UpdateComplementRule(*this, ThetaAdjectives, TRUE, conceptName, tableName, cell1, cell2, cell4);
}

// Differs from the same-subject table only in the flag it passes; parsing, PRO insertion and
// saving are shared.
void CSelectTargetLanguage::UpdateAdjectiveDifferentSubjectComplementRule(CString conceptName, CString tableName,
                                                                          CString cell1, CString cell2,
                                                                          CString cell3, CString cell4)
{
    (void)cell3;
    UpdateComplementRule(*this, ThetaAdjectives, FALSE, conceptName, tableName, cell1, cell2, cell4);
}
