#pragma once
// The demo project as the window benchmarks start it: its databases copied
// into the run's folder and filled there before the start, then the program
// started in that folder with the windows a benchmark needs registered and
// the English project loaded in a main frame.
#include <sqlite3.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "app/MainFrm.h"
#include "app/QM1.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/MainFrameLoad.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"
#include "resources/Resources.h"

namespace bench {

// Every database of the built program folder that the demo project opens.
inline void CopyDemoDatabases()
{
    for (const char* name :
        {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb", "Sample.mdb"})
        CopyBuilt(name);
}

// A database of the run's folder, open while it is being filled.
class RunDatabase {
public:
    explicit RunDatabase(const char* name)
    {
        if (sqlite3_open((ProgramFolder() / name).string().c_str(), &m_db) != SQLITE_OK)
            std::abort();
    }
    ~RunDatabase() { sqlite3_close(m_db); }
    RunDatabase(const RunDatabase&) = delete;
    RunDatabase& operator=(const RunDatabase&) = delete;
    operator sqlite3*() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// A Genesis table in "Bible.mdb" of the Ruth table's layout holding
// `verses` rows: `rowsFromN` selects the `columns` from the numbers n(i),
// i = 0 .. verses - 1.
inline void AddGenesisVerses(int verses, const std::string& rowsFromN,
                             const std::string& columns = "ID, Verse, AnalyzedVerse")
{
    RunDatabase db("Bible.mdb");
    Exec(db, "BEGIN");
    Exec(db, "CREATE TABLE Genesis AS SELECT * FROM Ruth WHERE 0;"
             "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
                 std::to_string(verses) + ") INSERT INTO Genesis (" + columns + ") " + rowsFromN + ";");
    Exec(db, "COMMIT");
}

// The run's Bible given the book of Genesis, `verses` rows whose verses and
// analyses are the demo passage's (Ruth 1:1-5) in turn.
inline void FillGenesisFromRuth(int verses)
{
    AddGenesisVerses(verses, "SELECT i + 1, r.Verse, r.AnalyzedVerse, r.KJV FROM n JOIN Ruth r ON r.ID = i % 5 + 1 ORDER BY i",
                     "ID, Verse, AnalyzedVerse, KJV");
}

// Target nouns after the demo's 20 up to `count` in all ("zz00021" on),
// each with a gloss, a comment and features.
inline void AddTargetNouns(int count)
{
    RunDatabase db("English.mdb");
    Exec(db, "BEGIN");
    Exec(db, "WITH RECURSIVE n(i) AS (SELECT 21 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
                 ") INSERT INTO Nouns (Roots, Glosses, Comments, Features, EntryID) "
                 "SELECT printf('zz%05d', i), 'a gloss of word ' || i, 'a comment', 'NCR', i FROM n;");
    Exec(db, "COMMIT");
}

// The program started in the run's folder: its resources and the ones
// `registrations` add, its start-up hooks, and the English project loaded in
// a new main frame. `document` is the caller's.
inline CMainFrame* StartWithEnglish(CQM1Doc*& document, std::initializer_list<void (*)()> registrations = {})
{
    SetCurrentDirectory(CString::FromUtf8(ProgramFolder().string()));
    RegisterResources();
    for (void (*registration)() : registrations)
        registration();
    CQM1App::SetStartUpHooks();
    return LoadEnglishInMainFrame(document);
}

// The demo's databases with `nouns` target nouns in all, and the program
// started on them as StartWithEnglish does; the run ends when the lexicon
// did not come up with them.
inline CMainFrame* StartWithEnglishNouns(CQM1Doc*& document, int nouns,
    std::initializer_list<void (*)()> registrations = {})
{
    CopyDemoDatabases();
    AddTargetNouns(nouns);
    CMainFrame* frame = StartWithEnglish(document, registrations);
    if (document->TargetLexicon.Get(1)->Count != nouns)
        std::abort();
    return frame;
}

}  // namespace bench
