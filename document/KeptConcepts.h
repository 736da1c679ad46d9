#pragma once
// The concepts each project keeps beside its mapping tables: row n of a
// mapping table stands beside the concept kept for row n, known by what it
// is (its root and gloss as its lexicon holds them, and how many earlier
// concepts of the list have the same two), not by its place.
#include <climits>
#include <functional>
#include <map>
#include <vector>

#include "platform/afx.h"
#include "platform/dao.h"

namespace kept_concepts {

// Where a project keeps them, one row for each mapping row.
inline const char16_t* const KeptTable = u"MappedConcepts";
// Rows whose concept is gone from their lexicon: never shown beside a
// concept, never lost.
inline const char16_t* const SetAsideTable = u"SetAsideMappings";

struct ConceptIdentity {
    CString root;
    CString gloss;
    long repeat = 0;
    bool operator==(const ConceptIdentity& other) const
    {
        return repeat == other.repeat && root == other.root && gloss == other.gloss;
    }
};

// Where a lexicon keeps the concepts whose gloss a person edited in the
// program: each stays the concept it was.
inline const char16_t* const EditedTable = u"EditedConcepts";

// One such edit, as its lexicon keeps it: the concept as it was, its new
// gloss, its place in the list, and the digests of the whole list before
// and after.
struct EditedConcept {
    ConceptIdentity was;
    CString gloss;
    long position = 0;
    CString before, after;
};

// The concepts of one mapping table's lexicon, in its order.
struct LexiconList {
    CString mappingTable;  // "Noun_Mappings_English"
    CString conceptTable;  // "Nouns", as the sentences name it
    std::vector<ConceptIdentity> concepts;
    CString digest;  // of the concepts, as read; empty when not worked out
    std::vector<EditedConcept> edits;  // in the order they were made
};

// Every mapping table's lexicon that could be read, once for a walk.
using LexiconConcepts = std::vector<LexiconList>;

// The identities of a list of roots and glosses in order: exact text, as the
// lexicon holds it, so that two spellings are two concepts and the k-th of
// equal ones is counted the same way in every list.
std::vector<ConceptIdentity> IdentitiesOf(const std::vector<CString>& roots, const std::vector<CString>& glosses);

// The concepts of a concept table of an open database, in its row order; an
// engine error propagates.
// (A target word table's glosses stand in [Glosses].)
std::vector<ConceptIdentity> ReadConceptTable(CDaoDatabase& db, const CString& table,
                                              const CString& glossField = u"LN Gloss");

// The gloss edit that turned the concept table's list `before` into `after`
// kept in the open lexicon, in the caller's transaction (the table is made
// when missing); nothing when no gloss of the list changed.
void KeepEdit(CDaoDatabase& db, const CString& conceptTable, const std::vector<ConceptIdentity>& before,
              const std::vector<ConceptIdentity>& after);

// The gloss edits the open lexicon keeps for a concept table, in order; an
// engine error propagates.
std::vector<EditedConcept> EditsOf(CDaoDatabase& db, const CString& conceptTable);

// A project's kept list with the gloss edits of its lexicon made since it
// last stood beside it: its rows stay beside the concepts edited. A list
// that stood right before an edit takes it and every edit made on the list
// it left; where another change came between, a concept the lexicon no
// longer holds as it was takes the gloss it was given.
std::vector<ConceptIdentity> WithEditsMade(const std::vector<ConceptIdentity>& kept, const LexiconList& lexicon);

// Whether the open project keeps its concepts (an earlier version's does not).
bool KeepsConcepts(CDaoDatabase& db);

// The concepts kept for a mapping table of the open project, by row.
std::vector<ConceptIdentity> KeptFor(CDaoDatabase& db, const CString& mappingTable);

// The kept concepts of a mapping table replaced by these, in the caller's
// transaction; the kept table is made when missing.
void KeepFor(CDaoDatabase& db, const CString& mappingTable, const std::vector<ConceptIdentity>& concepts);

// A digest of a list of concepts, as each table's kept list keeps its own:
// an opening whose lexicons' digests are those kept reads nothing more.
CString DigestOf(const std::vector<ConceptIdentity>& concepts);
// A lexicon's digest, worked out once when it was read.
CString DigestOf(const LexiconList& lexicon);
// The kept digest of each mapping table of the open project.
std::map<CString, CString> KeptDigests(CDaoDatabase& db);

// The concepts either side of a row's concept in its list when it was kept
// aside, so that it comes back among them as if it had never gone; an
// empty side is the list's edge. Not known for a row kept aside before they
// were kept.
struct Neighbours {
    bool known = false;
    bool first = false;  // the row was its list's first
    bool last = false;   // and its last
    ConceptIdentity before, after;
};
// The neighbours of concept `at` of a list.
Neighbours NeighboursIn(const std::vector<ConceptIdentity>& list, long at);

// A row of a mapping table kept aside beside the concept it stood beside (an
// empty one when none is known), its neighbours then and its whole record,
// in the caller's transaction; the table is made when missing.
void SetAside(CDaoDatabase& db, const CString& mappingTable, const ConceptIdentity& identity, const CString& record,
              const Neighbours& neighbours = Neighbours());

// The mapping lists of the rows kept aside beside these tables' concepts
// changed by `change` (true when it changed the list), in the caller's
// transaction: they name the same words when they come back.
// A row left with nothing a person entered is dropped. Only the rows kept
// aside up to `lastId` change.
void ChangeSetAsideLists(CDaoDatabase& db, const std::vector<CString>& mappingTables,
                         const std::function<bool(CString&)>& change, long lastId = LONG_MAX);

// The ID of the last row kept aside (0 when there is none).
long LastSetAsideId(CDaoDatabase& db);

// The words of a target category replaced (a key of each word before and
// after, in their order: what tells one word from another): each row kept
// aside beside the category's concepts up to `lastId` names the same word
// among the new ones (the k-th of its key), and drops a word that is not
// there, in the caller's transaction.
void FollowReplacedWords(CDaoDatabase& db, int category, const std::vector<CString>& oldWords,
                         const std::vector<CString>& newWords, long lastId);

// Why the kept lists of the open project cannot tell which concept a row of
// these lexicons' tables stands beside ("" when they can): a table with rows
// keeps no list (or a NULL one), or its list does not fit its own digest or
// holds a line that cannot be read. The tables marked when the project first
// kept its concepts, their lexicon away, go to `keptAway`: their history
// tells their concepts.
CString UntoldConceptsOf(CDaoDatabase& db, const LexiconConcepts& lexicons,
                         std::vector<CString>* keptAway = nullptr);

// Every table of a new project given the first concepts of its lexicon, as
// many as it has rows: it is made standing beside them. A table whose lexicon
// is not among them is marked as MarkTablesOfLexiconsAway marks it.
void KeepAsTheyStand(CDaoDatabase& db, const LexiconConcepts& lexicons);

// Every table of the open project with rows whose lexicon is not among these
// (its file away, its table unreadable) marked so, in the caller's
// transaction: its history tells its concepts once its lexicon is back.
void MarkTablesOfLexiconsAway(CDaoDatabase& db, const LexiconConcepts& lexicons);

// One table of the open project given the first concepts of its lexicon,
// as many as it has rows, in the caller's transaction.
void KeepFirstConcepts(CDaoDatabase& db, const LexiconList& lexicon);

// The ontology version an open database holds ("" when it holds none),
// read without a word; an engine error propagates.
CString VersionOf(CDaoDatabase& db);

// The counterpart of every concept of a list among the concepts of another
// (-1 for none), as a new ontology's concepts are matched: a name that stands
// alone around its place in both lists by its name, the senses of a name
// that stands several times in a row by name and gloss.
std::vector<int> MatchConcepts(const std::vector<CString>& names, const std::vector<CString>& glosses,
                               const std::vector<CString>& newNames, const std::vector<CString>& newGlosses);

// Whether a mapping record (its fields joined by "~!~") holds anything a
// person entered; a breakpoint of 0 is what every untouched row holds.
BOOL MappingRecordHasData(const CString& record);

// Where each concept of the lexicon finds its row: rows whose kept concept is
// there go to its place (equal concepts by their neighbours), the rest are
// matched by MatchConcepts; a gloss alone joins nothing. A lexicon that is the kept list with one concept put in gives that
// concept the empty row. place[m] is the row for concept m (-1 for an empty
// row); left holds the rows put beside no concept. Rows past the kept list
// have no concept to be matched by.
struct Placement {
    std::vector<long> place;
    std::vector<long> left;
};
Placement PlaceRows(const std::vector<ConceptIdentity>& kept, long rows, const std::vector<ConceptIdentity>& lexicon);

// The place of the one concept the lexicon has more than the kept list (one
// row each), when it is that list with one concept put in, by root and gloss;
// -1 otherwise.
long InsertedAt(const std::vector<ConceptIdentity>& kept, long rows, const std::vector<ConceptIdentity>& lexicon);

}  // namespace kept_concepts
