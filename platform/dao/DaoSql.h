#pragma once
// Query text of the database layer: Jet SQL as the application writes it,
// turned into SQLite SQL; identifiers quoted; column types declared and read
// back. Inside the layer only.
#include <string>
#include <string_view>

#include "platform/dao/DaoFieldInfo.h"

namespace DaoSql {

// "name" with every " doubled: any name is safe as an identifier.
std::u16string QuoteIdentifier(std::u16string_view name);

// Jet SQL to SQLite SQL: [bracketed] names become quoted identifiers, the
// constants TRUE and FALSE become -1 and 0 outside literals and names, and
// names that SQLite reserves but the application's SQL does not use as
// keywords (Nothing, Action, ...) and names that start with a digit
// (1_Samuel) are quoted. String
// literals, "quoted" and `quoted` names pass unchanged. Like wildcards need no
// rewriting: the like() function of each connection reads them.
std::u16string TranslateJet(std::u16string_view sql);

// A query on one table that the layer can keep a key set of and update:
// "SELECT * FROM <table> [WHERE ...] [ORDER BY ...]". Gives the table name
// (unquoted) and its identifier as written, and the text after it.
struct SingleTableSelect {
    std::u16string table;
    std::u16string identifier;
    std::u16string rest;
};
bool ParseSingleTableSelect(std::u16string_view translated, SingleTableSelect& out);

// Whether the text is a query rather than a table name.
bool IsQueryText(std::u16string_view text);

// A bare table name as a caller may write it: [Name] or "Name" lose their
// brackets or quotes.
std::u16string UnwrapName(std::u16string_view text);

// The engine's rule for table and field names: 1 to MaxNameLength
// characters, no leading blank, no control character and none of . ! ` [ ].
inline constexpr std::size_t MaxNameLength = 64;
bool IsValidName(std::u16string_view name);

// The engine's own tables (sqlite_sequence, any "sqlite_" name, in any
// letter case): no table of the project.
bool IsEngineTable(std::u16string_view name);

// The column definition of a field: quoted name, declared type, constraints.
std::u16string ColumnDefinition(const CDaoFieldInfo& info);

// A field's type and size from its declared column type.
void TypeFromDeclared(std::u16string_view declared, short& type, long& size);

// The fixed byte size of a type (0 for Text, Memo and Long Binary).
long FixedSize(short type);

// DEFAULT clause text from a field's default value and back.
std::u16string DefaultToSql(short type, std::u16string_view defaultValue);
std::u16string DefaultFromSql(std::u16string_view sqlDefault);

}  // namespace DaoSql
