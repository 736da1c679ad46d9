#include "platform/dao/DaoTransaction.h"

#include "platform/dao/DaoConnection.h"
#include "platform/dao/DaoException.h"

namespace {
// Savepoints of one name nest: each release or rollback takes the innermost.
constexpr std::u16string_view Begin = u"SAVEPOINT zarn_transaction";
constexpr std::u16string_view Release = u"RELEASE zarn_transaction";
constexpr std::u16string_view Undo = u"ROLLBACK TO zarn_transaction";
}  // namespace

CDaoTransaction::CDaoTransaction(CDaoDatabase& db) : m_connection(db.SharedConnection())
{
    // Inside one the engine ended, a new one would keep what it writes.
    m_connection->CheckTransactionKept();
    m_connection->Execute(Begin, false);
    m_connection->TransactionOpened();
}

CDaoTransaction::~CDaoTransaction()
{
    try {
        Rollback();
    } catch (const CDaoException&) {
        // Nothing more can be done from a destructor; the engine ends an
        // unreleased savepoint with the connection.
    }
}

void CDaoTransaction::Commit()
{
    if (!m_open)
        return;
    m_connection->CheckFileKept();
    m_connection->Execute(Release, false);
    m_open = false;
    m_connection->TransactionEnded();
}

void CDaoTransaction::Rollback()
{
    if (!m_open)
        return;
    m_open = false;
    m_connection->TransactionEnded();
    // Fields or tables made inside are gone again (also when the engine
    // undid them itself, and the savepoint is gone).
    struct SchemaReread {
        CDaoConnection& connection;
        ~SchemaReread() { connection.SchemaChanged(); }
    } reread{*m_connection};
    m_connection->Execute(Undo);
    m_connection->Execute(Release);
}
