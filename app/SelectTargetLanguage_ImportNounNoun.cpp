// Word tables of noun-noun relationships: the adposition and the place of
// the embedded noun phrase for each specific relationship, and the
// relationship between the nouns of possessor pairs. Each table is written
// whole or not at all.
#include "app/SelectTargetLanguage.h"

#include "app/FirstPhraseStructureRule.h"
#include "app/ImportTableChange.h"
#include "app/LibraryTransferRule.h"
#include "app/TickedWordTables.h"
#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "import/Tables/GrammarTableText.h"
#include "shared/TextParts.h"

namespace {

// Turns ticked Word tables into project data in two ways. For the specific relationships, each row
// marks a library transfer rule, sets a relationship rule and may add a target adposition; once
// the rows are done, the noun phrase rule gains the slots they rely on. For possessor pairs, each
// row writes one entry into a field of the possessor's source concept. Both read the relationship
// values of the fourth noun phrase feature, adding values the person agrees to, and both commit
// only after their last row.
constexpr int RelationNouns = 1;
constexpr int RelationAdpositions = 5;
// Phrase categories are numbered 100 above the category of their head, so the phrases of nouns (1)
// are 101.
constexpr int RelationNounPhrases = 101;
constexpr int ThingThingRelationships = 15;  // the source concept field

const LPCTSTR PhraseInitialItem = u"5|,,,,,I,|  %|Phrase Initial^";
const LPCTSTR PhraseFinalItem = u"5|,,,,,F,|  %|Phrase Final^";

}  // namespace

// Works on its own copy of the structures and returns it, so the caller must store the result to
// keep the mark. A concept without a line in the rule is reported, but the structures are still
// returned and the import goes on.
CString CSelectTargetLanguage::MarkEmbeddedNPLocation(CString conceptName, CString valueLetter, CString structures,
                                                      int featurePosition)
{
    if (MarkEmbeddedNounPhrase(structures, conceptName, valueLetter, featurePosition) == StructureMark::NoConceptLine)
        AfxMessageBox(u"The concept '" + conceptName +
                      u"' couldn't be found in the transfer rule copied from the library that sets the feature "
                      u"values for the Location of Embedded NPs.");
    return structures;
}

// Adds the word as a target adposition and maps the source concept to it. Returns the entry's
// zero-based index, or -1 when the entry can't be added or the concept found doesn't bear the
// expected name. A concept that isn't found at all leaves the entry unmapped and still returns its
// index.
int CSelectTargetLanguage::AddRelationshipAdposition(CString conceptName, CString word)
{
    CQM1Doc& doc = *Document;
    const int entry = doc.AddTargetEntryWithFields(RelationAdpositions, word == u"*" ? CString(u" ") : word, CString(),
                                                   CString(), CString(), CString());
    if (entry < 0)
        return -1;
    // The concept comes as "A-" and the table's cell: the cell names the
    // adposition concept's root, its first sense.
    CString root = conceptName.Left(2) == u"A-" ? conceptName.Mid(2) : conceptName;
    root.Trim();
    CExecuteRules rules;
    rules.Document = &doc;
    const int c = rules.FindConceptCode(root, u"A", RelationAdpositions);
    if (c >= 0) {
        // The code is used as an index into the concept names, so it is checked against the list's
        // size first and then against the name itself; otherwise another concept's mapping could
        // be overwritten.
        if (c >= doc.SourceConceptNames[RelationAdpositions].GetSize() ||
            doc.SourceConceptNames[RelationAdpositions][c] != root)
            return -1;
        // Mappings count entries from one: entry 0 is stored as "1".
        doc.SetConceptMappings(RelationAdpositions, c, Decimal(entry + 1));
    }
    return entry;
}

// Gives the noun phrase rule a genitive slot on each side of the head, for the feature at this
// position. A slot already present is not added again, so the table can be imported repeatedly.
void CSelectTargetLanguage::AddGenitiveSlotsToNounPhraseRule(int featurePosition)
{
    FirstPhraseStructureRule nounPhrase;
    if (!nounPhrase.Load(*Document, RelationNounPhrases))
        return;
    CString& rule = nounPhrase.rule;
    const CString pre = GenitiveItem(featurePosition, TRUE);
    const CString post = GenitiveItem(featurePosition, FALSE);
    if (rule.Find(pre) < 0)
        InsertAfterLabel(rule, u"*0Pre-Head Modifiers^", pre);
    // The order of the tests matters: nothing is tried without a post-head label, then the place
    // after the Post-Nominal item is preferred, and the label itself serves only when that
    // insertion fails.
    if (rule.Find(post) < 0 && rule.Find(u"*0Post-Head Modifiers^") >= 0 &&
        !InsertAfterLabel(rule, u"&Post-Nominal||  ^", post))
        InsertAfterLabel(rule, u"*0Post-Head Modifiers^", post, TRUE);
    nounPhrase.Write(*Document);
}

// Replaces the plain adposition slot with one for phrase-initial and one for phrase-final
// adpositions. Call it only when the table uses both positions, since the plain slot is removed.
void CSelectTargetLanguage::AddAdpositionSlotsToNounPhraseRule()
{
    FirstPhraseStructureRule nounPhrase;
    if (!nounPhrase.Load(*Document, RelationNounPhrases))
        return;
    CString& rule = nounPhrase.rule;
    // The plain adposition item, with a comma per adposition feature: adding
    // "Position in Phrase" gave it one more.
    for (int at = rule.Find(u"^5|"); at >= 0; at = rule.Find(u"^5|", at + 1)) {
        // Skips however many commas there are, then requires the item to end with no letter and no
        // label. In "^5|,,,|  %|^X" at is 0 and end is 6, so 11 characters go from index 1 and
        // "^X" is left. The leading "^" stays because it closes the item before.
        int end = at + 3;
        while (end < rule.GetLength() && rule[end] == u',')
            ++end;
        if (rule.Mid(end, 6) == u"|  %|^") {
            rule.Delete(at + 1, end + 6 - at - 1);
            break;
        }
    }
    if (rule.Find(PhraseInitialItem) < 0)
        InsertBeforeLabel(rule, u"*0Conjoiners^", PhraseInitialItem, TRUE);
    if (rule.Find(PhraseFinalItem) < 0)
        InsertBeforeLabel(rule, u"*0Post-Head Modifiers^", PhraseFinalItem, TRUE);
    nounPhrase.Write(*Document);
}

CString CSelectTargetLanguage::ImportNounNounRelationshipsTable(CString selection, WordTables tables)
{
    if (!Document)
        return selection;
    CQM1Doc& doc = *Document;
    const CString relationFeature = doc.GetFeatureName(RelationNounPhrases, 4, FALSE, CString());
    // The values are looked up afresh at each call, so a value added for one row is found by the
    // next. The bar put in front lets the first value match like the others.
    auto hasValue = [&](const CString& value) {
        return (u"|" + doc.LookupFeatureValues(RelationNounPhrases, relationFeature, FALSE, CString()))
                   .Find(u"|" + value + u"/") >= 0;
    };
    return ImportTickedTables(
        selection, tables,
        {u"Noun-Noun Relationships", u"NP-NP Relationships", u"Specific Noun-Noun Relationships", u"Possessor"},
        [&](const auto& table, const CString& name) {
            if (name == u"Specific Noun-Noun Relationships") {
                ImportTableChange change(doc);
                if (!change.IsOpen())
                    return TRUE;
                const int location =
                    ProvideSourceFeature(RelationNounPhrases, u"NP Location in Phrase", 13, 6, u"Pre-Head Genitive",
                                         u"Post-Head Genitive",
                                         u"Unspecified/.|Pre-Head Genitive/P|Post-Head Genitive/p|", 120);
                // The refusal is recorded here and TRUE returned; FALSE is used for a missing
                // relationship name or a question the person cancels.
                if (location == 0) {
                    AfxMessageBox(u"The table named '" + name + u"' could not be imported, because noun phrases "
                                  u"have neither a feature named 'NP Location in Phrase' nor a spare feature to "
                                  u"become it.");
                    RefusedTables.push_back(name);
                    return TRUE;
                }
                // Values are set only on a feature added here; one that already exists keeps its
                // own.
                BOOL hasPosition = FALSE;
                for (int n = 1, count = doc.GetFeatureCount(RelationAdpositions, TRUE, CString());
                     n <= count && !hasPosition; ++n)
                    hasPosition = doc.GetFeatureName(RelationAdpositions, n, TRUE, CString()) == u"Position in Phrase";
                if (!hasPosition && doc.AddTargetFeature(RelationAdpositions, u"Position in Phrase"))
                    doc.SetFeatureValues(RelationAdpositions, u"Position in Phrase", u"Phrase Initial/I|Phrase Final/F|",
                                         TRUE);
                BOOL initialSeen = FALSE, finalSeen = FALSE;
                LibraryTransferRule library;
                // One copy of the library rule collects the marks of all rows: each row's result
                // is the input of the next, and the copy is saved once after the loop.
                const BOOL hasLibrary = library.Load(doc, 23);
                for (int r = 1; r < static_cast<int>(table.size()); ++r) {
                    const CString conceptName = u"A-" + TableCell(table, r, 0);
                    CString relationship = TableCell(table, r, 8);
                    if (relationship.IsEmpty()) {
                        AfxMessageBox(u"In the table named Specific Noun-Noun Relationships, row " + Decimal(r) +
                                      u" doesn't have a relationship name in the final column.  Please correct "
                                      u"this, and then import this table again.");
                        return FALSE;
                    }
                    if (!hasValue(relationship)) {
                        const int answer =
                            AfxMessageBox(u"Do you want to add the value '" + relationship +
                                              u"' to the Noun Phrase feature named '" + relationFeature + u"'?",
                                          MB_YESNOCANCEL);
                        if (answer == IDCANCEL)
                            return FALSE;
                        if (answer == IDNO) {
                            CString other = relationship;
                            if (!CNewWordDlg::Ask(nullptr, &doc, 13, u"Arial", other) || other.IsEmpty())
                                return FALSE;
                            relationship = other;
                        }
                        AddFeatureValueWithUniqueCharacter(RelationNounPhrases, relationFeature, relationship, FALSE);
                    }
                    // Gathered over all rows, because one position alone doesn't call for
                    // splitting the adposition slot.
                    initialSeen = initialSeen || !TableCell(table, r, 6).IsEmpty();
                    finalSeen = finalSeen || !TableCell(table, r, 7).IsEmpty();
                    // Any text in the cell means before the head; an empty cell means after it.
                    // The names must match the values asked for when the feature was provided.
                    const CString value = TableCell(table, r, 4).IsEmpty() ? u"Post-Head Genitive" : u"Pre-Head Genitive";
                    const TCHAR letter = doc.GetFeatureValueCode(RelationNounPhrases, location, value, FALSE);
                    library.outputStructures =
                        MarkEmbeddedNPLocation(conceptName, letter == u'-' ? CString() : CString(letter),
                                               library.outputStructures, location);
                    // The row keeps its comment: only its relationship is set.
                    CString relationshipConcept, code, example, comment, commentFonts;
                    // The rule is chosen by the row's place, not by its concept: row 1 under the
                    // heading is rule 0. Rows moved in the table would therefore set other rules.
                    doc.LoadNounNounRelationshipRule(r - 1, relationshipConcept, code, example, comment, commentFonts,
                                                     CString());
                    doc.WriteNounNounRelationshipRule(
                        r - 1, CString(doc.GetFeatureValueCode(RelationNounPhrases, 4, relationship, FALSE)), comment,
                        commentFonts);
                    const CString word = TableCell(table, r, 3);
                    if (!word.IsEmpty()) {
                        const int entry = AddRelationshipAdposition(conceptName, word);
                        // An empty initial cell gives F, and a row marked in both cells gives I.
                        if (entry >= 0)
                            doc.SetTargetEntryField(RelationAdpositions, entry, 3,
                                                    TableCell(table, r, 6).IsEmpty() ? u"F" : u"I");
                    }
                }
                if (hasLibrary)
                    library.SaveCopy(doc);
                AddGenitiveSlotsToNounPhraseRule(location);
                if (initialSeen && finalSeen)
                    AddAdpositionSlotsToNounPhraseRule();
                change.Commit();
            } else if (name == u"Possessor") {
                ImportTableChange change(doc);
                if (!change.IsOpen())
                    return TRUE;
                const CString values = doc.LookupFeatureValues(RelationNounPhrases, relationFeature, FALSE, CString());
                const CString third = BarField(2, values);
                // Keeps the name in front of the slash, as "Owner" from "Owner/o"; without a slash
                // the text is taken whole. It serves the rows that name no relationship.
                const CString fallback = third.Left(third.Find(u'/') < 0 ? third.GetLength() : third.Find(u'/'));
                for (int r = 1; r < static_cast<int>(table.size()); ++r) {
                    const CString possessor = TableCell(table, r, 0);
                    const CString possessum = TableCell(table, r, 1);
                    CString relationship = TableCell(table, r, 2);
                    if (relationship.IsEmpty())
                        relationship = fallback;
                    // A whole value name: "Part" is not found in "Partner".
                    if ((u"|" + values).Find(u"|" + relationship + u"/") < 0) {
                        if (AfxMessageBox(u"In the table named '" + name + u"', in the row where the Possessor is '" +
                                              possessor + u"' and the Possessum is '" + possessum +
                                              u"',  the relationship is specified as '" + relationship +
                                              u"'.  However, that relationship could not be found in the list of "
                                              u"Noun-Noun Relationships.  Do you want to add this value now?",
                                          MB_YESNO) == IDYES)
                            AddFeatureValueWithUniqueCharacter(RelationNounPhrases, relationFeature, relationship,
                                                               FALSE);
                        else
                            relationship = u"Unspecified";
                    }
                    CString possessumRoot;
                    TCHAR possessumSense = 0;
                    // A possessum that can't be split, or a possessor not found below, skips only
                    // its own row; the other rows are still stored.
                    if (!SplitConcept(possessum, possessumRoot, possessumSense))
                        continue;
                    const int index = FindTableConceptIndex(RelationNouns, possessor);
                    if (index < 0)
                        continue;
                    // The sense goes before the root: sense A of "house" becomes "Ahouse", and
                    // with code K the entry is "Ahouse^K|".
                    const CString form = CString(possessumSense) + possessumRoot;
                    const CString entry = form + u"^" +
                                          CString(doc.GetFeatureValueCode(RelationNounPhrases, 4, relationship, FALSE)) +
                                          u"|";
                    // The added bar makes the first entry findable like the rest, and the "^" in
                    // the search keeps a form from matching a longer one. It is cut off again
                    // before storing.
                    CString list = u"|" + doc.GetSourceConceptField(RelationNouns, index, ThingThingRelationships);
                    const int at = list.Find(u"|" + form + u"^");
                    if (at >= 0) {
                        // A pair already listed has its code replaced in place, so a possessum
                        // repeated for one possessor keeps the last row's relationship. With
                        // "|Ahouse^K|Bcar^M|" and "Bcar" now X, at is 9 and end is 16, giving
                        // "|Ahouse^K|Bcar^X|".
                        const int end = list.Find(u'|', at + 1);
                        list = list.Left(at + 1) + entry + (end < 0 ? CString() : list.Mid(end + 1));
                    } else {
                        list += entry;
                    }
                    doc.SetSourceConceptField(RelationNouns, index, ThingThingRelationships, list.Mid(1));
                }
                change.Commit();
            }
            return TRUE;
        });
}
