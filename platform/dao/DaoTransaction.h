#pragma once
// A change of a database made whole or not at all: what is written through
// the database while the transaction is open is kept by Commit and undone
// when the transaction ends without it, so that a failure half way through
// leaves the old rows (and the old fields: schema changes are undone too).
// Transactions nest; an inner one that is undone leaves the outer open.
#include <memory>

#include "platform/dao/DaoDatabase.h"

class CDaoConnection;

class CDaoTransaction {
public:
    explicit CDaoTransaction(CDaoDatabase& db);
    ~CDaoTransaction();
    // Keeps the changes; throws CDaoException when the engine refuses.
    void Commit();
    // Undoes the changes now (the destructor then does nothing).
    void Rollback();

    CDaoTransaction(const CDaoTransaction&) = delete;
    CDaoTransaction& operator=(const CDaoTransaction&) = delete;

private:
    std::shared_ptr<CDaoConnection> m_connection;
    bool m_open = true;
};
