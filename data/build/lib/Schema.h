#pragma once
// The declarative schema of the databases the program folder holds, read
// from data/*.schema. The format is described in data/README.md.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace schema {

enum class FieldType { Counter, Text, Memo, YesNo, Byte, Integer, Long, Single, Double, Date };

// A literal of the schema: the kind says how it was written; the text holds
// it as UTF-8 (strings unescaped, numbers as written).
struct Value {
  enum Kind { String, Number, Boolean, Null } kind = Null;
  std::string text;
  bool boolean = false;
};

struct Field {
  std::string name;
  FieldType type = FieldType::Text;
  long size = 0;  // Text: characters; others: the engine's byte size
  bool required = false;
  bool hasDefault = false;
  Value defaultValue;
  int line = 0;
};

struct Row {
  std::vector<std::pair<std::string, Value>> values;  // field name, value
  int line = 0;
};

struct Table {
  std::string name;
  std::vector<Field> fields;
  std::vector<Row> rows;
  int line = 0;
  const Field* FindField(std::string_view name) const;
};

struct Database {
  std::string fileName;
  std::vector<Table> tables;
  int line = 0;
};

// A database declared `like` another: its lines wait until every file is
// read, then go onto a copy of the model (see ResolveSchema).
struct SourceLine {
  std::string file;
  int line = 0;
  std::string text;
};

struct DerivedDatabase {
  std::string fileName;
  std::string model;
  std::string file;  // where it is declared
  int line = 0;
  std::vector<SourceLine> lines;
};

struct Schema {
  std::vector<Database> databases;
  std::vector<DerivedDatabase> derived;  // until ResolveSchema
};

// A mistake in a schema file, with "file:line: " before the explanation.
struct SchemaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses one schema file's text into `into` (a database may be continued
// by a later file that names it again). Throws SchemaError.
void ParseSchema(std::string_view text, const std::string& fileName, Schema& into);

// Makes every derived database: a copy of its model's tables and rows, then
// its own lines, where naming a model's table again continues it. Call once
// after the last file is parsed. Throws SchemaError.
void ResolveSchema(Schema& schema);

// The engine's byte size of a field of this type (Text: its character count).
long DefaultSize(FieldType type);

}  // namespace schema
