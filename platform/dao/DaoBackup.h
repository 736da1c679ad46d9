#pragma once
// A copy of a database file made through the engine.
#include "platform/afx/String.h"

// Copies the database `source` to `target`, replacing a file there. The copy
// is read through the engine, so it holds every committed change, those
// still in the log beside the file too (a reader in another program can keep
// the engine from folding the log into the file, and a copy of the file
// alone would then lack them). It is made beside `target` and put in its
// place only when whole: a failure leaves `target` as it was and throws
// CDaoException.
void DaoBackupDatabase(const CString& source, const CString& target);
