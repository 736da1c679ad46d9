#pragma once
// Writes the databases of a schema into a folder through the database layer,
// so that their tables and fields are exactly what the program itself creates.
#include "data/build/lib/Schema.h"
#include "platform/afx/String.h"

namespace schema {

// Writes one database anew (any older file of that name is replaced only
// once the new one is complete). Throws SchemaError or CDaoException.
void WriteDatabase(const Database& database, const CString& folder);

}  // namespace schema
