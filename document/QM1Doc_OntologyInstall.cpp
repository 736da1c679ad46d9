// A newly delivered ontology: its detection and installation, the hand-over
// of the installed ontology's concept data into it, every project's mapping
// rows following their concepts to their new places, and ontology versions.
#include "document/QM1Doc.h"

#include <algorithm>
#include <unordered_map>

#include "document/KeptConcepts.h"
#include "document/RecordsetValues.h"
#include "document/SpanningChangeRows.h"
#include "shared/TextParts.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

namespace {

const CString NewOntologyFile = u"Ontology.new";
const CString InstalledOntologyFile = u"Ontology.mdb";
const CString MasterOntologyFile = u"Ontology.mstr";
const CString RecordSeparator = u">|<";
const CString MappingSeparator = u"~!~";

const char16_t* const EnglishLexiconProgress[] = {u"", u"Loading English Nouns ...", u"Loading English Verbs ...",
    u"Loading English Adjectives ...", u"Loading English Adverbs ...", u"Loading English Adpositions ...",
    u"Loading English Conjunctions ...", u"Loading English Pronouns ...", u"Loading English Particles ..."};

BOOL ProgramFileExists(const CString& name) { return AfxFileExists(GetProgramFolder() + name); }

// The leading decimal number of a text (a sign allowed), 0 when there is none.
long CappedLeadingNumber(const CString& text)
{
    int i = 0;
    while (i < text.GetLength() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.GetLength() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - u'0'), 1000000000LL);
    return static_cast<long>(negative ? -value : value);
}

short ToShort(long value) { return static_cast<short>(std::clamp<long>(value, -32768, 32767)); }

}  // namespace

namespace kept_concepts {

// The counterpart of every current concept among the new ones (-1 for none):
// a name that stands alone around its place in both lists is matched by name,
// the senses of a name that stands several times in a row by name and gloss.
std::vector<int> MatchConcepts(const std::vector<CString>& names, const std::vector<CString>& glosses,
                               const std::vector<CString>& newNames, const std::vector<CString>& newGlosses)
{
    // The places of each new name, in order: the walk visits only those.
    std::unordered_map<std::u16string, std::vector<int>> places;
    for (int j = 0; j < static_cast<int>(newNames.size()); ++j)
        places[newNames[j].str()].push_back(j);
    const int n = static_cast<int>(names.size());
    const int m = static_cast<int>(newNames.size());
    auto oldAt = [&](int i) { return i >= 0 && i < n ? names[i] : CString(); };
    auto newAt = [&](int j) { return j >= 0 && j < m ? newNames[j] : CString(); };
    std::vector<int> counterpart(n, -1);
    for (int i = 0; i < n; ++i) {
        const auto found = places.find(names[i].str());
        if (found == places.end())
            continue;
        const std::vector<int>& at = found->second;
        for (std::size_t p = 0; p < at.size() && counterpart[i] < 0; ++p) {
            const int j = at[p];
            const CString& name = names[i];
            if (name != newAt(j - 1) && name != newAt(j + 1) && name != oldAt(i - 1) && name != oldAt(i + 1)) {
                counterpart[i] = j;
                break;
            }
            for (std::size_t q = p; q < at.size(); ++q)
                if (newGlosses[at[q]] == glosses[i]) {
                    counterpart[i] = at[q];
                    break;
                }
        }
    }
    return counterpart;
}

}  // namespace kept_concepts

using kept_concepts::MatchConcepts;

namespace {

// Every row of an open concept table of the export file replaced by one
// row per concept with its name, gloss and level; an engine error reaches
// the caller.
void ReplaceConceptRows(CDaoRecordset& rs, const std::vector<CString>& names, const std::vector<CString>& glosses,
                        const std::vector<CString>& levels)
{
    while (!rs.IsEOF()) {
        rs.Delete();
        rs.MoveNext();
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        rs.AddNew();
        rs.SetFieldValue(u"Roots", names[k]);
        rs.SetFieldValue(u"LN Gloss", glosses[k]);
        rs.SetFieldValue(u"Level", COleVariant(ToShort(CappedLeadingNumber(levels[k]))));
        rs.Update();
    }
}

}  // namespace

BOOL kept_concepts::MappingRecordHasData(const CString& record)
{
    const std::vector<CString> parts = SplitAt(record, MappingSeparator);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k == 3 && (parts[k].IsEmpty() || CappedLeadingNumber(parts[k]) == 0))
            continue;
        if (!parts[k].IsEmpty())
            return TRUE;
    }
    return FALSE;
}

namespace {

// Roots and glosses of a concept table of a database file (a program
// folder's file by its name, or a path), read without any message; FALSE
// when the file or the table cannot be read.
BOOL ReadConceptKeys(const CString& file, const CString& table, std::vector<CString>& keys)
{
    keys.clear();
    try {
        CDaoDatabase database;
        database.Open(file.Find(u'/') >= 0 ? file : GetProgramFolder() + file, FALSE, TRUE, u"");
        CDaoRecordset rs(&database);
        rs.Open(dbOpenTable, table);
        for (; !rs.IsEOF(); rs.MoveNext())
            keys.push_back(TextOf(rs.GetFieldValue(u"Roots")) + u"\n" + TextOf(rs.GetFieldValue(u"LN Gloss")));
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

// TRUE when every concept table of both files holds the same concepts in the
// same order: the project mapping rows, which follow that order, then fit both.
BOOL SameConceptOrder(const CString& first, const CString& second)
{
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
        const CString table = CQM1Doc::GetSourceConceptTableName(category);
        std::vector<CString> a, b;
        const BOOL readA = ReadConceptKeys(first, table, a);
        const BOOL readB = ReadConceptKeys(second, table, b);
        if (readA != readB || a != b)
            return FALSE;
    }
    return TRUE;
}

// The change history of the export file dropped, in the caller's change of
// it: the export is a copy of the installed ontology, and the changes it
// keeps for this installation's projects mean nothing to another's. FALSE
// after a message.
BOOL DropHistoryOfExport(CQM1Doc& doc, const CString& file)
{
    if (!doc.OpenDatabase(file))
        return FALSE;
    try {
        spanning_rows::DropChangeHistory(*doc.CurrentDatabase);
        return TRUE;
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
    return FALSE;
}

// Why a file could not be put in place, as the end of a sentence: nothing
// when the move itself failed.
CString BecauseOf(const DaoFilePlacement& placed)
{
    return placed.logKept.IsEmpty() ? CString() : u", because " + placed.logKept;
}

}  // namespace

void CQM1Doc::CheckForNewOntology(BOOL ask)
{
    // A mark left in the installed ontology (stopped after its rename) goes
    // once the master copy that may follow it is in place and every project
    // reached has moved to it, so that no copy of it passes for a begun
    // installation.
    if (HasOntologyInstallMark(InstalledOntologyFile))
        FinishInstalledOntology();
    if (!ProgramFileExists(NewOntologyFile))
        return;
    // An installation that was stopped (killed) after it began has projects
    // that follow the new ontology already: it is finished without asking
    // again, since a No now would leave those projects beside concepts of
    // the old ontology.
    const BOOL begun = HasOntologyInstallMark(NewOntologyFile);
    if (ask && !begun &&
        AfxMessageBox(u"A new ontology has been found.  Do you want all of your target language databases to be "
                      u"automatically updated now in order to accommodate this new ontology?",
                      MB_YESNO) != IDYES)
        return;
    CloseDatabase();
    if (!begun &&
        AfxMessageBox(u"All of your target language databases will now be automatically updated.  You may want to "
                      u"make backup copies of all your target language databases (such as English.mdb) and of your "
                      u"Ontology.mdb by using Windows' Explorer at this time (before you click the OK button).",
                      MB_OKCANCEL) != IDOK)
        return;
    // What the new file brought of the installation it was made in (its log,
    // pending rows and marks) belongs to that installation's projects: it is
    // set aside before the installation begins, so that a begun one holds
    // only what it carried itself.
    if (!begun && !SetAsideChangeHistory(NewOntologyFile)) {
        AfxMessageBox(u"The new ontology has not been installed, because the changes that Ontology.new keeps for "
                      u"the installation it was made in could not be taken out of it.  Your Ontology.mdb has not "
                      u"been changed, and the new ontology will be offered again at the next start.");
        return;
    }

    // The ontology is the concept source while the projects are brought up
    // to it. Only the document's copies change: no project's stored source
    // text is touched, and both come back at the end.
    const int sourceTextType = CurrentSourceTextType;
    const CString ontologyDatabase = OntologyDatabaseName;
    CurrentSourceTextType = 4;
    OntologyDatabaseName = InstalledOntologyFile;

    // The installed ontology's concept data go into the new file as one
    // change, with the mark that the installation has begun: a failure or a
    // kill on the way leaves neither, so no project moves and the new
    // ontology is offered again as it was.
    CString failure;
    if (!CarryConceptDataIntoNewOntology(!begun, failure)) {
        AfxMessageBox(u"The new ontology has not been installed, because the concept data of your Ontology.mdb "
                      u"(occurrences, comments, examples, expansion rules, parents and brief glosses) could not be "
                      u"carried into Ontology.new.  Your Ontology.mdb has not been changed, and the new ontology "
                      u"will be offered again at the next start." +
                      (failure.IsEmpty() ? CString() : u"\n\n" + failure));
        CurrentSourceTextType = sourceTextType;
        OntologyDatabaseName = ontologyDatabase;
        return;
    }
    // The move from the installed ontology goes into the log with the
    // concepts it replaces, for a project of an earlier version, wherever it
    // is, to tell by its history which concepts its rows stood beside. The
    // row is written before the rename, which makes it the installed
    // ontology's; a repeat of a stopped installation writes it again only
    // when missing.
    if (!LogNewOntologyMove()) {
        AfxMessageBox(u"The new ontology has not been installed yet, because the concepts it replaces could not be "
                      u"kept in its change log for the target language databases not updated now.  Your "
                      u"Ontology.mdb has not been changed; the update will be completed at the next start.");
        CurrentSourceTextType = sourceTextType;
        OntologyDatabaseName = ontologyDatabase;
        return;
    }

    // The ontology is written before any project moves: one rename puts the
    // new file in place of the old, once the new file alone holds every
    // change written into it (what stays in its log would not follow it to
    // its new name). When it cannot, no project has moved, and the new
    // ontology is installed at the next start without asking again.
    CloseDatabase();
    const DaoFilePlacement placed = DaoMoveDatabaseFile(GetProgramFolder() + NewOntologyFile,
                                                        GetProgramFolder() + InstalledOntologyFile,
                                                        MOVEFILE_REPLACE_EXISTING);
    if (!placed.done) {
        AfxMessageBox(u"The new ontology could not be installed: Ontology.new could not take the place of "
                      u"Ontology.mdb" + BecauseOf(placed) + u".  Your Ontology.mdb has not been changed, and the new "
                      u"ontology will be offered again at the next start.");
        CurrentSourceTextType = sourceTextType;
        OntologyDatabaseName = ontologyDatabase;
        return;
    }
    FinishInstalledOntology();
    CurrentSourceTextType = sourceTextType;
    OntologyDatabaseName = ontologyDatabase;
}

void CQM1Doc::FinishInstalledOntology()
{
    // The installed ontology keeps its mark until a master copy has been put
    // in place and the projects have moved (a start after a kill or a failed
    // move finishes that), then none: a copy of it may be the next new one.
    if (!InstallMasterOntology())
        return;
    // Every project reached moves to the installed concepts by the one
    // routine every opening uses; one not reached (away, refusing) moves the
    // same way at its opening.
    std::vector<CString> refused;
    UpdateAllTargetDatabasesForOntology(&refused);
    SetOntologyInstallMark(InstalledOntologyFile, FALSE);
    if (!refused.empty()) {
        CString list;
        for (std::size_t k = 0; k < refused.size(); ++k)
            list += (k == 0 ? CString() : k + 1 == refused.size() ? CString(u" and ") : CString(u", ")) + refused[k];
        CString message;
        message.Format(u"The new ontology has been installed, but not yet in %s, whose mappings stay as they "
                       u"were.  It is kept for %s and made when the project can take it; until then the project "
                       u"cannot be opened.",
                       list.GetString(), list.GetString());
        AfxMessageBox(message);
    }
}

BOOL CQM1Doc::InstallMasterOntology()
{
    if (!ProgramFileExists(MasterOntologyFile))
        return TRUE;
    // A master copy may take the place of the ontology just installed only
    // when it holds the same concepts in the same order; otherwise every
    // project's mappings would stand beside the wrong concepts.
    if (!SameConceptOrder(MasterOntologyFile, InstalledOntologyFile)) {
        AfxMessageBox(u"Ontology.mstr has not been installed, because its concepts are not those of the new "
                      u"ontology that your target language databases now follow.  Ontology.mdb is the new "
                      u"ontology.");
    } else if (!CarryChangeLogIntoFile(GetProgramFolder() + MasterOntologyFile,
                                       HasOntologyInstallMark(InstalledOntologyFile))) {
        // Without the log the projects not reached now could never take
        // the new ontology's move.
        AfxMessageBox(u"Ontology.mstr has not been installed, because the changes that Ontology.mdb keeps for "
                      u"your target language databases could not be written into it.  Ontology.mdb is the new "
                      u"ontology.");
    } else if (const DaoFilePlacement placed = DaoMoveDatabaseFile(GetProgramFolder() + MasterOntologyFile,
                                                                   GetProgramFolder() + InstalledOntologyFile,
                                                                   MOVEFILE_REPLACE_EXISTING);
               !placed) {
        AfxMessageBox(u"Ontology.mstr could not take the place of Ontology.mdb" + BecauseOf(placed) +
                      u".  Ontology.mdb is the new ontology, and Ontology.mstr will be installed at the next start.");
        return FALSE;
    }
    return TRUE;
}

BOOL CQM1Doc::LogNewOntologyMove()
{
    // The concepts of every category, before and after, go into the log: a
    // project of an earlier version (refusing, away, in another folder, a
    // copy made before) tells by them which concepts its rows stood beside.
    std::vector<OntologyCategoryRemap> remaps;
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        SetSourceConceptCount(category, LoadSourceLexicon(category, FALSE));
        OntologyCategoryRemap remap;
        if (MatchNewOntologyCategory(category, remap))
            remaps.push_back(std::move(remap));
    }
    // Without them such a project could not tell its concepts: the
    // installation waits.
    if (remaps.empty())
        return FALSE;
    SpanningChange change;
    change.kind = SpanningNewOntology;
    change.table = u"OntologyVersion";
    // An ontology of the installed concepts, in their order, moves nothing,
    // whatever its version.
    const bool moves = std::any_of(remaps.begin(), remaps.end(), [](const OntologyCategoryRemap& r) {
        return r.names != r.newNames || r.glosses != r.newGlosses;
    });
    change.rowOrder = remaps.empty() || !moves ? CString() : OntologyRemapText(remaps);
    change.newName = ReadOntologyVersion(NewOntologyFile);
    return CarryChangeLogInto(NewOntologyFile, change, ReadOntologyVersion(InstalledOntologyFile));
}

BOOL CQM1Doc::HoldsInstalledConcepts(const CString& ontologyPath)
{
    CloseDatabase();
    const CString installed = spanning_rows::DatabaseFileName(OntologyDatabaseName.IsEmpty()
                                                                  ? CString(InstalledOntologyFile)
                                                                  : OntologyDatabaseName);
    return SameConceptOrder(ontologyPath, installed);
}

int CQM1Doc::CompareOntologyVersions()
{
    CString ontology = ReadOntologyVersion(OntologyDatabaseName);
    CString project = GetProjectOntologyVersion();
    if (ontology == project)
        return 0;
    ontology.Remove(u'.');
    project.Remove(u'.');
    // Only digits count here: a sign is no part of a version.
    auto digits = [](const CString& text) {
        long long value = 0;
        for (int i = 0; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            if (value < 100000000000000000LL)  // longer numbers compare by their first 18 digits
                value = value * 10 + (text[i] - u'0');
        return value;
    };
    return digits(project) < digits(ontology) ? 1 : -1;
}

CString CQM1Doc::ReadOntologyVersion(CString database)
{
    if (!OpenDatabase(database) ||
        !OpenQueryRecordset(u"OntologyVersion", u"SELECT * FROM OntologyVersion"))
        return CString();
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        CurrentRecordset->MoveFirst();
        return TextOf(CurrentRecordset->GetFieldValue(u"Version"));
    } catch (const CDaoException&) {
        return CString();
    }
}

CString CQM1Doc::GetProjectOntologyVersion() { return ReadOntologyVersion(CurrentLanguage); }

BOOL CQM1Doc::CarryConceptDataIntoNewOntology(BOOL markBegun, CString& failure)
{
    failure.Empty();
    if (!OpenDatabase(NewOntologyFile))
        return FALSE;
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        // A read that failed on the way (said) leaves a category without the
        // data it would have carried: nothing is kept then either.
        const int failuresBefore = EngineFailuresShown;
        ReloadSourceLexicons();
        BOOL whole = EngineFailuresShown == failuresBefore && OpenDatabase(NewOntologyFile);
        if (whole && markBegun)
            spanning_rows::AddInstallBegunRow(*CurrentDatabase);
        CloseRecordset();
        if (!whole)
            return FALSE;
        transaction.Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        if (CurrentRecordset)
            CancelEdit(*CurrentRecordset);
        CloseRecordset();
        failure = e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString();
    }
    return FALSE;
}

void CQM1Doc::ReloadSourceLexicons()
{
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        // Without the project's own concepts: the lists must stand row for
        // row beside the installed ontology's records.
        const int listed = LoadSourceLexicon(category, FALSE);
        const int records = LoadEnglishLexicon(category);
        UpdateOntologyCategory(category, std::min(listed, records));
    }
}

BOOL CQM1Doc::UpdateTargetDatabaseForOntology()
{
    if (GetFlagProperty(3))
        return TRUE;
    // The project moves to the installed ontology's concepts as any opening
    // moves it (its own concepts that the ontology now holds taken in), and
    // follows its version.
    const CString project = CurrentLanguage;
    const std::vector<kept_concepts::LexiconList> lexicons = ReadLexiconConcepts(CString(), OntologyOfProject(project));
    // The progress names the concept tables whose rows move.
    CString tables;
    try {
        if (OpenDatabase(project)) {
            const std::map<CString, CString> kept = kept_concepts::KeptDigests(*CurrentDatabase);
            for (const kept_concepts::LexiconList& list : lexicons) {
                const auto digest = kept.find(list.mappingTable);
                if (list.mappingTable.Find(u"_English") >= 0 &&
                    (digest == kept.end() || digest->second != kept_concepts::DigestOf(list)))
                    tables += (tables.IsEmpty() ? CString() : CString(u", ")) + list.conceptTable;
            }
        }
    } catch (const CDaoException&) {
        tables.Empty();  // the move below reads the project again, and says what fails
    }
    CString title;
    title.Format(u"Updating %s %s ...", project.GetString(), tables.GetString());
    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(title);
    const BOOL done = AlignMappingTables(project, &lexicons);
    progress.DestroyWindow();
    CurrentLanguage = project;
    return done;
}

void CQM1Doc::TakeOwnConceptsIntoOntology(const std::vector<kept_concepts::LexiconList>& delivered)
{
    CDaoDatabase& db = *CurrentDatabase;
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        const CString own = GetUserConceptTableName(category);
        const CString table = GetSourceCategorySingularName(category) + u"_Mappings_English";
        const auto list = std::find_if(delivered.begin(), delivered.end(),
                                       [&](const kept_concepts::LexiconList& l) { return l.mappingTable == table; });
        if (list == delivered.end() || own.IsEmpty() || !spanning_rows::DatabaseHasTable(db, own) ||
            !spanning_rows::DatabaseHasTable(db, table))
            continue;
        // Every move of a project asks; most have no own concepts to give.
        CDaoRecordset concepts(&db);
        concepts.Open(dbOpenDynaset, u"SELECT * FROM " + own);
        if (concepts.IsEOF())
            continue;
        CDaoRecordset mappings(&db);
        mappings.Open(dbOpenTable, table);
        const long rows = RowCount(mappings);
        for (; !concepts.IsEOF(); concepts.MoveNext()) {
            const CString root = TextOf(concepts.GetFieldValue(u"Roots"));
            const CString gloss = TextOf(concepts.GetFieldValue(u"LN Gloss"));
            // The first concept of that root and gloss whose row holds
            // nothing yet: the one the new ontology took from the project.
            for (long m = 0; m < rows && m < static_cast<long>(list->concepts.size()); ++m) {
                const kept_concepts::ConceptIdentity& c = list->concepts[static_cast<std::size_t>(m)];
                if (c.root != root || c.gloss != gloss)
                    continue;
                mappings.SetAbsolutePosition(m);
                if (!TextOf(mappings.GetFieldValue(u"Mappings")).IsEmpty())
                    continue;
                mappings.Edit();
                mappings.SetFieldValue(u"Mappings", TextOf(concepts.GetFieldValue(u"Mappings")));
                mappings.Update();
                concepts.Delete();
                break;
            }
        }
    }
}

BOOL CQM1Doc::MatchNewOntologyCategory(int category, OntologyCategoryRemap& remap)
{
    remap = OntologyCategoryRemap();
    remap.category = category;
    const CString table = GetSourceConceptTableName(category);
    if (table.IsEmpty())
        return FALSE;
    const int oldCount = std::min({LoadSourceLexiconTable(category, 0), GetSourceConceptCount(category),
                                   static_cast<int>(SourceConceptNames[category].GetSize())});
    for (int i = 0; i < oldCount; ++i) {
        remap.names.push_back(SourceConceptNames[category][i]);
        remap.glosses.push_back(SourceConceptGlosses[category][i]);
    }
    if (!OpenDatabase(NewOntologyFile) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + table))
        return FALSE;
    try {
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            remap.newNames.push_back(TextOf(rs.GetFieldValue(u"Roots")));
            remap.newGlosses.push_back(TextOf(rs.GetFieldValue(u"LN Gloss")));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        CloseRecordset();
        return FALSE;
    }
    remap.newCount = static_cast<int>(remap.newNames.size());
    if (remap.newCount == 0)
        return FALSE;
    remap.counterpart = MatchConcepts(remap.names, remap.glosses, remap.newNames, remap.newGlosses);
    return TRUE;
}

namespace {

// A name as one field of a remap's line: its tabs and line ends are only
// ever shown in messages, so they become blanks.
CString RemapField(CString text)
{
    text.Replace(u"\t", u" ");
    text.Replace(u"\r", u" ");
    text.Replace(u"\n", u" ");
    return text;
}

CString Number(long value) { return CString::FromUtf8(std::to_string(value)); }

}  // namespace

// Each category as a line "#category<TAB>new rows<TAB>old rows", then a line
// "new row<TAB>name<TAB>gloss" for each old concept and "name<TAB>gloss" for
// each new one.
CString CQM1Doc::OntologyRemapText(const std::vector<OntologyCategoryRemap>& remaps)
{
    CString text;
    for (const OntologyCategoryRemap& remap : remaps) {
        const std::size_t old = std::min({remap.counterpart.size(), remap.names.size(), remap.glosses.size()});
        const std::size_t added = std::min(remap.newNames.size(), remap.newGlosses.size());
        text += u"#" + Number(remap.category) + u"\t" + Number(static_cast<long>(added)) + u"\t" +
                Number(static_cast<long>(old)) + u"\n";
        for (std::size_t i = 0; i < old; ++i)
            text += Number(remap.counterpart[i]) + u"\t" + RemapField(remap.names[i]) + u"\t" +
                    RemapField(remap.glosses[i]) + u"\n";
        for (std::size_t j = 0; j < added; ++j)
            text += RemapField(remap.newNames[j]) + u"\t" + RemapField(remap.newGlosses[j]) + u"\n";
    }
    return text;
}

BOOL CQM1Doc::ReadOntologyRemapText(const CString& text, std::vector<OntologyCategoryRemap>& remaps)
{
    remaps.clear();
    std::vector<CString> lines = SplitAt(text, u"\n");
    if (!lines.empty() && lines.back().IsEmpty())
        lines.pop_back();
    std::vector<bool> seen(SourceCategoryCount + 1, false);
    for (std::size_t at = 0; at < lines.size();) {
        const std::vector<CString> head = SplitAt(lines[at++], u"\t");
        long category = 0, added = 0, old = 0;
        if (head.size() != 3 || head[0].Left(1) != u"#" || !ReadStoredNumber(head[0].Mid(1), category) ||
            !ReadStoredNumber(head[1], added) || !ReadStoredNumber(head[2], old) || category < 1 ||
            category > SourceCategoryCount || seen[static_cast<std::size_t>(category)] || added < 1 || old < 0 ||
            lines.size() - at < static_cast<std::size_t>(old + added))
            return FALSE;
        seen[static_cast<std::size_t>(category)] = true;
        OntologyCategoryRemap remap;
        remap.category = static_cast<int>(category);
        remap.newCount = static_cast<int>(added);
        for (long i = 0; i < old; ++i) {
            const std::vector<CString> fields = SplitAt(lines[at++], u"\t");
            long k = 0;
            if (fields.size() != 3 || !ReadStoredNumber(fields[0], k) || k < -1 || k >= added)
                return FALSE;
            remap.counterpart.push_back(static_cast<int>(k));
            remap.names.push_back(fields[1]);
            remap.glosses.push_back(fields[2]);
        }
        for (long j = 0; j < added; ++j) {
            const std::vector<CString> fields = SplitAt(lines[at++], u"\t");
            if (fields.size() != 2)
                return FALSE;
            remap.newNames.push_back(fields[0]);
            remap.newGlosses.push_back(fields[1]);
        }
        remaps.push_back(std::move(remap));
    }
    return !remaps.empty();
}

BOOL CQM1Doc::ExportFlaggedConcepts(CString /*version*/, const CString& file)
{
    ShowWaitCursor();
    // Every table of the export file is rewritten in one change: a refused
    // row or a kill leaves the file as it was, never a table emptied.
    const BOOL stored = ChangeDatabaseWhole(file, u"Couldn't add a new record--Exception: ", [&] {
        if (!DropHistoryOfExport(*this, file))
            return FALSE;
        for (int category = 1; category <= SourceCategoryCount; ++category) {
            const CString table = GetSourceConceptTableName(category);
            // The flagged concepts are read before anything of the export file
            // is emptied.
            std::vector<CString> names, glosses, levels;
            const int count =
                std::min(GetSourceConceptCount(category), static_cast<int>(SourceConceptNames[category].GetSize()));
            for (int i = 0; i < count; ++i) {
                if (GetSourceConceptField(category, i, 18) != u"1")
                    continue;
                names.push_back(SourceConceptNames[category][i]);
                glosses.push_back(SourceConceptGlosses[category][i]);
                levels.push_back(GetSourceConceptField(category, i, 13));
            }
            if (!OpenDatabase(file) || !TableExists(table) || !OpenTableRecordset(table))
                continue;
            CDaoRecordset& rs = *CurrentRecordset;
            try {
                ReplaceConceptRows(rs, names, glosses, levels);
            } catch (const CDaoException& e) {
                CancelEdit(rs);
                ShowEngineError(u"Couldn't add a new record--Exception: ", e);
                return FALSE;
            }
        }
        return TRUE;
    });
    ShowArrowCursor();
    return stored;
}

BOOL CQM1Doc::ImportNewOntologyRoots(CString version, const CString& file)
{
    ShowWaitCursor();
    // Every concept's name, gloss and level is read before anything of the
    // export file is emptied. The levels of the concept table's own concepts
    // come from one pass over the table (row by row beside the lists); the
    // project's concepts keep theirs in their Source_Users rows.
    struct Concepts {
        std::vector<CString> names, glosses, levels;
    };
    std::vector<Concepts> categories(SourceCategoryCount + 1);
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        const CString table = GetSourceConceptTableName(category);
        const int count =
            std::min(GetSourceConceptCount(category), static_cast<int>(SourceConceptNames[category].GetSize()));
        std::vector<CString> tableLevels;
        if (IsOntologySource() && count > 0 && OpenDatabase(GetSourceConceptDatabaseName()) && TableExists(table) &&
            OpenQueryRecordset(table, u"SELECT * FROM " + table)) {
            try {
                for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
                    tableLevels.push_back(IntegerTextOf(rs.GetFieldValue(u"Level")));
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't open recordset--Exception: ", e);
                CloseRecordset();
            }
        }
        Concepts& concepts = categories[static_cast<std::size_t>(category)];
        std::size_t tableRow = 0;
        for (int i = 0; i < count; ++i) {
            concepts.names.push_back(SourceConceptNames[category][i]);
            concepts.glosses.push_back(SourceConceptGlosses[category][i]);
            CString level = u"0";
            if (GetUserConceptMark(category, i))
                level = GetSourceConceptField(category, i, 13);
            else if (tableRow < tableLevels.size())
                level = tableLevels[tableRow++];
            concepts.levels.push_back(level);
        }
    }

    // A table that cannot be reached makes the export incomplete: it keeps
    // no new version, so that it is never taken for a whole ontology. The
    // tables and the version are one change of the file: a row the engine
    // refuses, or a kill, leaves the file as it was, never a table emptied.
    BOOL complete = TRUE;
    const BOOL stored = ChangeDatabaseWhole(file, u"Couldn't add a new record--Exception: ", [&] {
        if (!DropHistoryOfExport(*this, file))
            return FALSE;
        for (int category = 1; category <= SourceCategoryCount; ++category) {
            const CString table = GetSourceConceptTableName(category);
            const Concepts& concepts = categories[static_cast<std::size_t>(category)];
            if (!OpenDatabase(file) || !TableExists(table) || !OpenTableRecordset(table)) {
                complete = FALSE;
                continue;
            }
            CDaoRecordset& rs = *CurrentRecordset;
            try {
                ReplaceConceptRows(rs, concepts.names, concepts.glosses, concepts.levels);
            } catch (const CDaoException& e) {
                CancelEdit(rs);
                ShowEngineError(u"Couldn't add a new record--Exception: ", e);
                CloseRecordset();
                complete = FALSE;
            } catch (const std::bad_alloc&) {
                AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
                CloseRecordset();
                complete = FALSE;
            }
        }
        // The stamp of SetOntologyVersion, with its outcome: one that cannot be
        // written leaves the export incomplete as well.
        if (complete)
            complete = WriteFirstRowField(file, u"OntologyVersion", u"Version", COleVariant(version));
        return TRUE;
    });
    ShowArrowCursor();
    return stored && complete;
}

int CQM1Doc::LoadEnglishLexicon(int category)
{
    const CString table = GetSourceConceptTableName(category);
    if (!OpenDatabase(OntologyDatabaseName) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + table))
        return 0;
    CDaoRecordset& rs = *CurrentRecordset;
    if (rs.IsEOF())
        return 0;
    const int count = rs.GetRecordCount();
    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(category >= 1 && category <= SourceCategoryCount ? EnglishLexiconProgress[category] : u"");
    if (EnglishLexiconRecords.GetSize() < count)
        EnglishLexiconRecords.SetSize(count);
    int read = 0;
    try {
        rs.MoveFirst();
        for (; read < count && !rs.IsEOF(); ++read, rs.MoveNext()) {
            progress.SetPos(read * 100 / count);
            CString record;
            for (LPCTSTR field : {u"Occurrences", u"Comments", u"Categories", u"Examples", u"Exhaustive Examples"})
                record += TextOf(rs.GetFieldValue(field)) + RecordSeparator;
            record += IntegerTextOf(rs.GetFieldValue(u"Level")) + RecordSeparator;
            record += TextOf(rs.GetFieldValue(u"Expansion Rule")) + RecordSeparator;
            record += IntegerTextOf(rs.GetFieldValue(u"Expansion Rule Status")) + RecordSeparator;
            record += TextOf(rs.GetFieldValue(u"ParentID")) + RecordSeparator;
            record += TextOf(rs.GetFieldValue(u"Brief Gloss")) + RecordSeparator;
            const COleVariant kavel = rs.GetFieldValue(u"Kavel");
            record += CString(kavel.vt == VT_BOOL && kavel.boolVal ? u"1" : u"0") + RecordSeparator;
            EnglishLexiconRecords[read] = record;
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        CloseRecordset();
        read = 0;
    }
    progress.DestroyWindow();
    return read;
}

void CQM1Doc::UpdateOntologyCategory(int category, int count)
{
    // A category outside 1-8 has no table: the table check below says so.
    const CString table = GetSourceConceptTableName(category);
    std::vector<CString> names, glosses;
    if (table.IsEmpty())
        count = 0;
    count = std::max(0, std::min({count, static_cast<int>(EnglishLexiconRecords.GetSize()),
                                  table.IsEmpty() ? 0 : static_cast<int>(SourceConceptNames[category].GetSize())}));
    for (int i = 0; i < count; ++i) {
        names.push_back(SourceConceptNames[category][i]);
        glosses.push_back(SourceConceptGlosses[category][i]);
    }
    if (!OpenDatabase(NewOntologyFile) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + table))
        return;
    std::vector<CString> newNames, newGlosses;
    for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
        newNames.push_back(TextOf(rs.GetFieldValue(u"Roots")));
        newGlosses.push_back(TextOf(rs.GetFieldValue(u"LN Gloss")));
    }
    const int m = static_cast<int>(newNames.size());
    if (m == 0)
        return;

    CString title;
    title.Format(u"Updating %s ...", table.GetString());
    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(title);
    std::vector<CString> carried(m);
    // A concept the installed ontology lacks keeps what the delivered file
    // holds for it: only a counterpart's data is carried over.
    std::vector<bool> hasCounterpart(m);
    const std::vector<int> counterpart = MatchConcepts(names, glosses, newNames, newGlosses);
    for (int i = 0; i < count; ++i) {
        progress.SetPos(i * 100 / count);
        if (counterpart[i] >= 0) {
            carried[counterpart[i]] = EnglishLexiconRecords[i];
            hasCounterpart[counterpart[i]] = true;
        }
    }
    progress.DestroyWindow();

    if (!OpenDatabase(NewOntologyFile) || !TableExists(table) || !OpenTableRecordset(table))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        rs.MoveFirst();
        for (int j = 0; j < m && !rs.IsEOF(); ++j, rs.MoveNext()) {
            if (!hasCounterpart[j])
                continue;
            std::vector<CString> fields =
                carried[j].IsEmpty() ? std::vector<CString>() : SplitAt(carried[j], RecordSeparator);
            fields.resize(11);
            rs.Edit();
            rs.SetFieldValue(u"Occurrences", fields[0].Left(49999));
            rs.SetFieldValue(u"Comments", fields[1].Left(49999));
            rs.SetFieldValue(u"Categories", fields[2].Left(49999));
            rs.SetFieldValue(u"Examples", fields[3].Left(49999));
            rs.SetFieldValue(u"Exhaustive Examples", fields[4].Left(49999));
            rs.SetFieldValue(u"Level", COleVariant(ToShort(CappedLeadingNumber(fields[5]))));
            rs.SetFieldValue(u"Expansion Rule", fields[6].Left(49999));
            rs.SetFieldValue(u"Expansion Rule Status", COleVariant(ToShort(CappedLeadingNumber(fields[7]))));
            rs.SetFieldValue(u"ParentID", fields[8].Left(250));
            rs.SetFieldValue(u"Brief Gloss", fields[9].Left(250));
            rs.SetFieldValue(u"Kavel", COleVariant(static_cast<short>(fields[10] == u"1" ? -1 : 0), VT_BOOL));
            rs.Update();
        }
    } catch (const CDaoException&) {
        // The caller's change of the file is undone whole, and says why.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        CloseRecordset();
        throw;
    }
}
