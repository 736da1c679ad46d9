// A newly delivered ontology: its detection and installation, the hand-over
// of the installed ontology's concept data into it, every project's mapping
// rows following their concepts to their new places, and ontology versions.
#include "document/QM1Doc.h"

#include <algorithm>
#include <unordered_map>

#include "document/RecordsetValues.h"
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

// The columns of a mapping row that a ConceptMappingRecord carries, in its
// order; nouns add the thing-thing relationships.
const char16_t* const MappingColumns[] = {u"Mappings", u"Expansion Rule", u"Expansion Rule Status",
    u"Expansion Rule BreakPoint", u"Collocation Correction Rule", u"Comment", u"Comment Fonts",
    u"Thing-Thing Relationships"};

BOOL HasField(CDaoRecordset& rs, LPCTSTR name)
{
    try {
        CDaoFieldInfo info;
        rs.GetFieldInfo(name, info);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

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

// Whether a mapping record holds anything a person entered (a breakpoint of
// 0 is what every untouched row holds).
BOOL MappingRecordHasData(const CString& record)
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

// Roots and glosses of a concept table of a database file, read without any
// message; FALSE when the file or the table cannot be read.
BOOL ReadConceptKeys(const CString& file, const CString& table, std::vector<CString>& keys)
{
    keys.clear();
    try {
        CDaoDatabase database;
        database.Open(GetProgramFolder() + file, FALSE, TRUE, u"");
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

}  // namespace

void CQM1Doc::CheckForNewOntology(BOOL ask)
{
    // A mark left in the installed ontology (stopped right after its rename)
    // goes, so that no copy of it passes for a begun installation.
    SetOntologyInstallMark(InstalledOntologyFile, FALSE);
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
    if (!begun && !SetOntologyInstallMark(NewOntologyFile, TRUE))
        return;

    // The ontology is the concept source while the projects are brought up
    // to it. Only the document's copies change: no project's stored source
    // text is touched, and both come back at the end.
    const int sourceTextType = CurrentSourceTextType;
    const CString ontologyDatabase = OntologyDatabaseName;
    CurrentSourceTextType = 4;
    OntologyDatabaseName = InstalledOntologyFile;

    ReloadSourceLexicons();
    if (!UpdateAllTargetDatabasesForOntology()) {
        // A project that kept its old mappings would stand beside the new
        // ontology's concepts: the new one waits, its installation begun,
        // and the next start brings the rest of the projects to it.
        AfxMessageBox(u"The new ontology has not been installed yet, because not every target language database "
                      u"could be updated.  Your Ontology.mdb has not been changed; the update will be completed at "
                      u"the next start.");
        CurrentSourceTextType = sourceTextType;
        OntologyDatabaseName = ontologyDatabase;
        return;
    }

    // One rename puts the new file in place of the old: when it fails the old
    // ontology is still there, and the new one is offered again (the projects
    // that already follow it are then left as they are).
    CloseDatabase();
    const BOOL installed = MoveFileEx(GetProgramFolder() + NewOntologyFile, GetProgramFolder() + InstalledOntologyFile,
                                      MOVEFILE_REPLACE_EXISTING);
    // The installed ontology keeps no mark: a copy of it may be the next new one.
    if (installed)
        SetOntologyInstallMark(InstalledOntologyFile, FALSE);
    if (!installed) {
        AfxMessageBox(u"The new ontology could not be installed: Ontology.new could not take the place of "
                      u"Ontology.mdb.  Your Ontology.mdb has not been changed, and the new ontology will be offered "
                      u"again at the next start.");
    } else if (ProgramFileExists(MasterOntologyFile)) {
        // A master copy may take the place of the ontology just installed only
        // when it holds the same concepts in the same order; otherwise every
        // project's mappings would stand beside the wrong concepts.
        if (!SameConceptOrder(MasterOntologyFile, InstalledOntologyFile)) {
            AfxMessageBox(u"Ontology.mstr has not been installed, because its concepts are not those of the new "
                          u"ontology that your target language databases now follow.  Ontology.mdb is the new "
                          u"ontology.");
        } else if (!MoveFileEx(GetProgramFolder() + MasterOntologyFile, GetProgramFolder() + InstalledOntologyFile,
                               MOVEFILE_REPLACE_EXISTING)) {
            AfxMessageBox(u"Ontology.mstr could not take the place of Ontology.mdb.  Ontology.mdb is the new "
                          u"ontology.");
        }
    }

    CurrentSourceTextType = sourceTextType;
    OntologyDatabaseName = ontologyDatabase;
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
    // A project that already follows the new ontology (an installation that
    // could not rename its file is offered again) keeps its mappings: they
    // would otherwise be moved a second time.
    const CString newVersion = ReadOntologyVersion(NewOntologyFile);
    if (!newVersion.IsEmpty() && GetProjectOntologyVersion() == newVersion &&
        ReadOntologyVersion(InstalledOntologyFile) != newVersion)
        return TRUE;
    for (int category = 1; category <= SourceCategoryCount; ++category)
        SetSourceConceptCount(category, LoadSourceLexicon(category, FALSE));
    // Every mapping row of the project and the version that marks it as
    // following the new ontology change together: a kill leaves the old rows
    // with the old version (the next start installs it whole) or the new
    // rows with the new one (the next start leaves them).
    return ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&] {
        for (int category = 1; category <= SourceCategoryCount; ++category) {
            // Concepts without a mapping row carry nothing; a category without
            // concepts has no rows to read (and nothing to complain about).
            CStringArray& mappings = SourceConceptMappings[category];
            const int count = std::min(GetSourceConceptCount(category), static_cast<int>(mappings.GetSize()));
            for (int i = 0; i < count; ++i)
                mappings[i].Empty();
            if (count > 0)
                LoadConceptMappings(category);
            ApplyNewOntologyToCategory(category);
        }
        SetProjectOntologyVersion(newVersion);
        return TRUE;
    });
}

void CQM1Doc::ApplyNewOntologyToCategory(int category)
{
    const CString table = GetSourceConceptTableName(category);
    if (table.IsEmpty())
        return;
    const int oldCount = std::min({LoadSourceLexiconTable(category, 0), GetSourceConceptCount(category),
                                   static_cast<int>(SourceConceptNames[category].GetSize())});
    std::vector<CString> names, glosses, records;
    for (int i = 0; i < oldCount; ++i) {
        names.push_back(SourceConceptNames[category][i]);
        glosses.push_back(SourceConceptGlosses[category][i]);
        records.push_back(i < SourceConceptMappings[category].GetSize() ? SourceConceptMappings[category][i]
                                                                         : CString());
    }

    std::vector<CString> newNames, newGlosses;
    if (!OpenDatabase(NewOntologyFile) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + table))
        return;
    try {
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            newNames.push_back(TextOf(rs.GetFieldValue(u"Roots")));
            newGlosses.push_back(TextOf(rs.GetFieldValue(u"LN Gloss")));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        CloseRecordset();
        return;
    }
    const int newCount = static_cast<int>(newNames.size());
    if (newCount == 0)
        return;

    CString title;
    title.Format(u"Updating %s %s ...", CurrentLanguage.GetString(), table.GetString());
    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(title);
    const std::vector<int> counterpart = MatchConcepts(names, glosses, newNames, newGlosses);
    std::vector<CString> carried(newCount);
    std::vector<int> carriedFrom(newCount, -1);
    CString report;
    auto addToReport = [&report](const CString& sentence) {
        if (!report.IsEmpty())
            report += u"\n\n";
        report += sentence;
    };
    for (int i = 0; i < oldCount; ++i) {
        progress.SetPos(i * 100 / oldCount);
        const int k = counterpart[i];
        if (k < 0) {
            // Only the loss of what a person entered is worth a word.
            if (MappingRecordHasData(records[i])) {
                CString sentence;
                sentence.Format(u"The following word has been removed from the %s in the new ontology: %s - %s.  "
                                u"If this word appears in any of your Theta Grid Adjustment rules or Structural "
                                u"Adjustment rules, you should remove it.",
                                table.GetString(), names[i].GetString(), glosses[i].GetString());
                addToReport(sentence);
            }
            continue;
        }
        const int earlier = carriedFrom[k];
        if (earlier >= 0 && MappingRecordHasData(carried[k])) {
            if (!MappingRecordHasData(records[i]))
                continue;  // the earlier concept's mappings stay; this one had none
            if (records[i] != carried[k]) {
                CString sentence;
                sentence.Format(u"%s - %s and %s - %s of the %s are one concept in the new ontology: %s - %s.  "
                                u"The mappings of %s - %s were not carried over.",
                                names[earlier].GetString(), glosses[earlier].GetString(), names[i].GetString(),
                                glosses[i].GetString(), table.GetString(), newNames[k].GetString(),
                                newGlosses[k].GetString(), names[earlier].GetString(), glosses[earlier].GetString());
                addToReport(sentence);
            }
        }
        carried[k] = records[i];
        carriedFrom[k] = i;
    }
    progress.DestroyWindow();
    if (!report.IsEmpty())
        AfxMessageBox(CurrentLanguage + u":\n\n" + report);

    const CString mappingTable = GetSourceCategorySingularName(category) + u"_Mappings_English";
    if (!OpenDatabase(CurrentLanguage) || !TableExists(mappingTable) || !OpenTableRecordset(mappingTable))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (long rows = rs.GetRecordCount(); rows < newCount; ++rows) {
            rs.AddNew();
            rs.Update();
        }
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
        return;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
        return;
    }
    std::vector<BOOL> present;
    for (const char16_t* column : MappingColumns)
        present.push_back(HasField(rs, column));
    try {
        rs.MoveFirst();
        for (int m = 0; m < newCount; ++m, rs.MoveNext()) {
            std::vector<CString> parts = SplitAt(carried[m], MappingSeparator);
            // Noun records carry the thing-thing relationships after the
            // comment fonts; for the other categories the rest is the fonts.
            const std::size_t fixedParts = category == 1 ? 8 : 7;
            if (parts.size() > fixedParts) {
                CString rest = parts[fixedParts - 1];
                for (std::size_t k = fixedParts; k < parts.size(); ++k)
                    rest += MappingSeparator + parts[k];
                parts.resize(fixedParts);
                parts[fixedParts - 1] = rest;
            }
            parts.resize(fixedParts);
            rs.Edit();
            for (std::size_t k = 0; k < fixedParts; ++k) {
                if (!present[k])
                    continue;
                if (k == 3)
                    rs.SetFieldValue(MappingColumns[k], COleVariant(ToShort(CappedLeadingNumber(parts[k]))));
                else
                    rs.SetFieldValue(MappingColumns[k], parts[k]);
            }
            rs.Update();
        }
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        CloseRecordset();
    }
}

void CQM1Doc::ExportFlaggedConcepts(CString /*version*/)
{
    ShowWaitCursor();
    // Every table of the export file is rewritten in one change: a refused
    // row or a kill leaves the file as it was, never a table emptied.
    ChangeDatabaseWhole(NewOntologyFile, u"Couldn't add a new record--Exception: ", [&] {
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
            if (!OpenDatabase(NewOntologyFile) || !TableExists(table) || !OpenTableRecordset(table))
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
}

BOOL CQM1Doc::ImportNewOntologyRoots(CString version)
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
    const BOOL stored = ChangeDatabaseWhole(NewOntologyFile, u"Couldn't add a new record--Exception: ", [&] {
        for (int category = 1; category <= SourceCategoryCount; ++category) {
            const CString table = GetSourceConceptTableName(category);
            const Concepts& concepts = categories[static_cast<std::size_t>(category)];
            if (!OpenDatabase(NewOntologyFile) || !TableExists(table) || !OpenTableRecordset(table)) {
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
            complete = WriteFirstRowField(NewOntologyFile, u"OntologyVersion", u"Version", COleVariant(version));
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
    try {
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            newNames.push_back(TextOf(rs.GetFieldValue(u"Roots")));
            newGlosses.push_back(TextOf(rs.GetFieldValue(u"LN Gloss")));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        CloseRecordset();
        return;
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
    const std::vector<int> counterpart = MatchConcepts(names, glosses, newNames, newGlosses);
    for (int i = 0; i < count; ++i) {
        progress.SetPos(i * 100 / count);
        if (counterpart[i] >= 0)
            carried[counterpart[i]] = EnglishLexiconRecords[i];
    }
    progress.DestroyWindow();

    if (!OpenDatabase(NewOntologyFile) || !TableExists(table) || !OpenTableRecordset(table))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        rs.MoveFirst();
        for (int j = 0; j < m && !rs.IsEOF(); ++j, rs.MoveNext()) {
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
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        CloseRecordset();
    }
}
