#pragma once
// Values between the engine and COleVariant, and the text comparison that the
// engine's SQL uses. Inside the database layer only.
#include <string>
#include <string_view>

#include "platform/dao/DaoConnection.h"
#include "platform/dao/DaoFieldInfo.h"
#include "platform/dao/OleVariant.h"

struct sqlite3;
struct sqlite3_stmt;

namespace DaoValue {

// Text with its letters case-folded (full Unicode, code point by code point).
std::u16string Fold(std::u16string_view text);

// Text goes into the engine only as valid Unicode: a lone surrogate would be
// stored as another character. An engine error naming where it is.
void CheckText(std::u16string_view text);

// Registers the case-insensitive NOCASE collation and the Jet like() function
// (* ? # and [list] wildcards, ignoring case) on a connection.
void RegisterFunctions(sqlite3* db);

// Jet Like: * any run, ? one character, # one digit, [abc] [a-z] [!abc] one
// of (or none of) a list; letters compare without regard to case.
bool JetLike(std::u16string_view pattern, std::u16string_view text);

// The value of result column `index`, typed by the field type (0: by the
// stored value). A stored value that is not of the column's type (text in a
// number column, written by another program) comes back as it is stored.
COleVariant Read(sqlite3_stmt* stmt, int index, short type);

// The value as a column of the given description stores it; an engine error
// when it cannot be converted, does not fit, or is text longer than the field.
COleVariant Coerce(const CDaoConnection::Column& column, const COleVariant& value);

// Binds a value made by Coerce.
void Bind(sqlite3_stmt* stmt, int index, const COleVariant& value);
// The same without a copy of text: the statement reads it from `text`,
// which must stay unchanged until the statement is reset.
void Bind(sqlite3_stmt* stmt, int index, const COleVariant& value, std::string& text);

// The value a new row starts with before the engine sets defaults.
COleVariant Initial(const CDaoConnection::Column& column);

}  // namespace DaoValue

namespace DaoValue {

// The description of a column (its position counted from 0) at an info level.
// updatable: the field belongs to a recordset that can change it.
void Describe(const CDaoConnection::Column& column, int position, const CString& table, DWORD options,
              bool updatable, CDaoFieldInfo& info);

}  // namespace DaoValue
