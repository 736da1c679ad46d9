#pragma once
// On a disk that fills while a change runs, a database that is not open yet
// cannot even be read (the engine cannot make the shared memory beside it),
// however often it is asked, and the windows would be read back empty. The
// files that a change and its reading back read are therefore opened before
// it writes anything, and held open while it runs: the layer lets go of no
// connection in use.
#include <memory>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/dao.h"

class COpenedBeforeWriting {
public:
    explicit COpenedBeforeWriting(const std::vector<CString>& files)
    {
        for (const CString& file : files) {
            const CString path = file.IsEmpty() ? CString() : CQM1Doc::DatabaseFilePath(file);
            if (path.IsEmpty() || !AfxFileExists(path))
                continue;
            auto database = std::make_unique<CDaoDatabase>();
            try {
                database->Open(path, FALSE, TRUE);
            } catch (const CDaoException&) {
                // Not readable now: the reading that needs it says why.
                continue;
            }
            m_open.push_back(std::move(database));
        }
    }
    // The lexicons and texts that opening a project and keeping its rows
    // beside their concepts read.
    static std::vector<CString> ReadBesideProjects(const CQM1Doc& doc)
    {
        return {doc.LoadedOntologyFile(), u"Ontology.mdb", u"HebrewLexicon.mdb", u"GreekLexicon.mdb",
                doc.GetSourceConceptDatabaseName(), u"Bible.mdb"};
    }
    COpenedBeforeWriting(const COpenedBeforeWriting&) = delete;
    COpenedBeforeWriting& operator=(const COpenedBeforeWriting&) = delete;

private:
    std::vector<std::unique_ptr<CDaoDatabase>> m_open;
};
