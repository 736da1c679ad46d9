#pragma once
// What the import of one Word table writes to the project, made whole or not
// at all: a table that is refused half way, or whose last write fails,
// leaves the project as it was before the table.
#include <memory>

#include "document/QM1Doc.h"
#include "platform/dao.h"

class ImportTableChange {
public:
    explicit ImportTableChange(CQM1Doc& doc) : m_doc(doc)
    {
        if (doc.OpenDatabase(doc.CurrentLanguage))
            m_transaction = doc.BeginChange(u"Couldn't update the record--Exception: ");
    }
    ~ImportTableChange()
    {
        if (m_transaction)
            Undo();
    }
    // FALSE (the engine's reason shown) when the change could not be kept.
    BOOL Commit()
    {
        if (!m_transaction)
            return FALSE;
        try {
            m_transaction->Commit();
            m_transaction.reset();
            return TRUE;
        } catch (const CDaoException& e) {
            CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
            Undo();
            return FALSE;
        }
    }
    // Undoes what the table wrote. An undo is no change the read caches
    // notice, so they are dropped; the lexicons kept in memory are read
    // again, as the table may have added words or changed concepts.
    void Undo()
    {
        if (!m_transaction)
            return;
        try {
            m_transaction->Rollback();
        } catch (const CDaoException&) {
            // The engine ended the transaction itself (a full disk): what
            // the table wrote is undone already.
        }
        m_transaction.reset();
        m_doc.ClearGeneratorCaches();
        m_doc.LoadTargetLexicon();
        m_doc.LoadSourceLexicons();
    }
    BOOL IsOpen() const { return m_transaction != nullptr; }

    ImportTableChange(const ImportTableChange&) = delete;
    ImportTableChange& operator=(const ImportTableChange&) = delete;

private:
    CQM1Doc& m_doc;
    std::unique_ptr<CDaoTransaction> m_transaction;
};
