/*
 * Turns the text of schema files into databases, tables, fields and rows, and refuses a mistake
 * with its file and line. ParseSchema cuts a text into lines and hands them to a Reader, which has
 * a LineParser split each line into tokens and then acts on the first token and on what the lines
 * before it left open. That open state is a database, a table and perhaps a list of fields for
 * value lines; a fresh Reader per file starts with none of it. Lines of a derived database are
 * only stored at first, and ResolveSchema replays them through the same Reader code once every
 * model is complete.
 */
#include "data/build/lib/Schema.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace schema {
namespace {

// The kind keeps apart what the text alone no longer shows: a quoted "true" is a String and a bare
// true is a Word, which Literal reads as a Boolean.
struct Token {
  enum Kind { Word, String, Number, Punct } kind;
  std::string text;
};

// Serves one line: it splits the line, reads names and values from the tokens, and puts the
// position before every error. It keeps a reference to the file name, so that string must outlive
// it.
class LineParser {
 public:
  LineParser(const std::string& file, int line) : file_(file), line_(line) {}

  [[noreturn]] void Fail(const std::string& why) const {
    throw SchemaError(file_ + ":" + std::to_string(line_) + ": " + why);
  }

  // Quoted texts are consumed whole by their own branch, so a # inside quotes does not start a
  // comment. An empty result means a blank line or one holding only a comment.
  std::vector<Token> Tokenize(std::string_view s) const {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
      // The character tests of <cctype> are undefined for negative values, and a byte of a UTF-8
      // letter is negative where char is signed; hence the unsigned copy.
      unsigned char c = static_cast<unsigned char>(s[i]);
      if (c == '#') break;
      if (std::isspace(c)) { ++i; continue; }
      if (c == '"') {
        std::string t;
        ++i;
        bool closed = false;
        while (i < s.size()) {
          char d = s[i++];
          if (d == '"') { closed = true; break; }
          if (d == '\\') {
            if (i >= s.size()) Fail("a backslash ends the line");
            char e = s[i++];
            switch (e) {
              case 'n': t += '\n'; break;
              case 'r': t += '\r'; break;
              case 't': t += '\t'; break;
              case '"': t += '"'; break;
              case '\\': t += '\\'; break;
              default: Fail(std::string("unknown escape \\") + e);
            }
          } else {
            t += d;
          }
        }
        // A text has to end on its own line, because the parser is given one line at a time.
        if (!closed) Fail("a quoted text is not closed");
        out.push_back({Token::String, std::move(t)});
        continue;
      }
      // A sign or a point starts a number only when a digit or a point follows, so "-.5" is one
      // number while a lone "-" falls through to the error below. Inside a number a sign is taken
      // only right after e or E: "1e-5" is one token, "1-5" becomes "1" and "-5".
      if (std::isdigit(c) || ((c == '-' || c == '+' || c == '.') && i + 1 < s.size() &&
                              (std::isdigit(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '.'))) {
        size_t j = i + 1;
        while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.' ||
                                s[j] == 'e' || s[j] == 'E' ||
                                ((s[j] == '-' || s[j] == '+') && (s[j - 1] == 'e' || s[j - 1] == 'E'))))
          ++j;
        out.push_back({Token::Number, std::string(s.substr(i, j - i))});
        i = j;
        continue;
      }
      // Bytes from 0x80 up count as letters, so a bare name may hold any UTF-8 letter without
      // being decoded.
      if (std::isalpha(c) || c == '_' || c >= 0x80) {
        size_t j = i + 1;
        while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_' ||
                                static_cast<unsigned char>(s[j]) >= 0x80))
          ++j;
        out.push_back({Token::Word, std::string(s.substr(i, j - i))});
        i = j;
        continue;
      }
      if (c == '=' || c == ',' || c == '(' || c == ')') {
        out.push_back({Token::Punct, std::string(1, static_cast<char>(c))});
        ++i;
        continue;
      }
      Fail(std::string("unexpected character '") + static_cast<char>(c) + "'");
    }
    return out;
  }

  // A name: a bare word or a quoted text (for names with blanks or dashes).
  std::string Name(const Token& t, const char* what) const {
    if (t.kind != Token::Word && t.kind != Token::String) Fail(std::string("expected ") + what);
    if (t.text.empty()) Fail(std::string("an empty ") + what);
    return t.text;
  }

  // Makes a value from a single token, judging by how it is written and not by the field it is
  // for; CheckValueFits compares the two afterwards.
  Value Literal(const Token& t) const {
    Value v;
    switch (t.kind) {
      case Token::String: v.kind = Value::String; v.text = t.text; return v;
      case Token::Number: {
        char* end = nullptr;
        // The token is collected loosely, so strtod has to use all of it: "1.2.3" stops at ".3"
        // and is refused. The number itself is dropped and the text kept as written, which leaves
        // the conversion to the writer.
        std::strtod(t.text.c_str(), &end);
        if (*end != '\0') Fail("'" + t.text + "' is not a number");
        v.kind = Value::Number; v.text = t.text; return v;
      }
      case Token::Word:
        if (t.text == "true" || t.text == "false") {
          v.kind = Value::Boolean; v.boolean = t.text == "true"; v.text = t.text; return v;
        }
        if (t.text == "null") { v.kind = Value::Null; return v; }
        break;
      case Token::Punct: break;
    }
    Fail("expected a value (a quoted text, a number, true, false or null), found '" + t.text + "'");
  }

  int line() const { return line_; }

 private:
  const std::string& file_;
  int line_;
};

const std::map<std::string, FieldType>& TypeNames() {
  static const std::map<std::string, FieldType> names = {
      {"Counter", FieldType::Counter}, {"Text", FieldType::Text},     {"Memo", FieldType::Memo},
      {"YesNo", FieldType::YesNo},     {"Byte", FieldType::Byte},     {"Integer", FieldType::Integer},
      {"Long", FieldType::Long},       {"Single", FieldType::Single}, {"Double", FieldType::Double},
      {"Date", FieldType::Date}};
  return names;
}

// Folds the case of single bytes, which matches ASCII names such as "Name" and "NAME". Table and
// field names are compared this way, database file names exactly.
bool SameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Compares the kind of the literal with the type of the field, for row values as well as for
// defaults. Null suits every type unless the field is required.
void CheckValueFits(const LineParser& p, const Field& f, const Value& v) {
  if (v.kind == Value::Null) {
    if (f.required) p.Fail("field " + f.name + " is required and cannot be null");
    return;
  }
  switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
      if (v.kind != Value::String) p.Fail("field " + f.name + " takes a quoted text");
      break;
    case FieldType::YesNo:
      if (v.kind != Value::Boolean) p.Fail("field " + f.name + " takes true or false");
      break;
    case FieldType::Date:
      if (v.kind != Value::Number && v.kind != Value::String)
        p.Fail("field " + f.name + " takes a date number or a quoted date");
      break;
    case FieldType::Counter:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Single:
    case FieldType::Double:
      if (v.kind != Value::Number) p.Fail("field " + f.name + " takes a number");
      break;
  }
}

}  // namespace

// The pointer leads into the fields vector, so it holds only until a field is added or the table
// is moved. Null means there is no such field.
const Field* Table::FindField(std::string_view n) const {
  for (const Field& f : fields)
    if (SameNameNoCase(f.name, n)) return &f;
  return nullptr;
}

long DefaultSize(FieldType type) {
  switch (type) {
    case FieldType::Counter: return 4;
    case FieldType::Text: return 255;
    case FieldType::Memo: return 0;
    case FieldType::YesNo: return 1;
    case FieldType::Byte: return 1;
    case FieldType::Integer: return 2;
    case FieldType::Long: return 4;
    case FieldType::Single: return 4;
    case FieldType::Double: return 8;
    case FieldType::Date: return 8;
  }
  return 0;
}

namespace {

// Reads statements line by line. A database declared "like" another keeps
// its lines aside until every file is read (the model may be continued by
// later files); they are then read on top of a copy of the model, where a
// table of the model named again is continued instead of refused.
class Reader {
 public:
  explicit Reader(Schema& into) : into_(into) {}

  // Reads the lines of a derived database onto its copy of the model.
  void Continue(Database* db) {
    // Only the database is set, not a table, so the replayed lines must name a table before they
    // give fields or rows.
    db_ = db;
    continuing_ = true;
  }

  void Line(std::string_view line, const std::string& fileName, int lineNo) {
    // These are references to the members: assigning db or table here changes what the next line
    // finds open.
    Database*& db = db_;
    Table*& table = table_;
    std::vector<std::string>& rowsFields = rowsFields_;
    Schema& into = into_;
    LineParser p(fileName, lineNo);
    std::vector<Token> t = p.Tokenize(line);
    if (t.empty()) return;
    // Only a bare word can be a statement. Quoting it makes it a name, so the line "row" Text,
    // with the quotes, declares a field called row.
    const bool keyword = t[0].kind == Token::Word;
    const std::string& head = t[0].text;

    if (keyword && head == "database") {
      if (continuing_) p.Fail("a database statement inside a derived database");
      const bool like = t.size() == 4 && t[2].kind == Token::Word && t[2].text == "like";
      if (t.size() != 2 && !like) p.Fail("expected: database \"Name.mdb\" [like \"Model.mdb\"]");
      std::string name = p.Name(t[1], "database file name");
      // Whatever was open is closed before the lookup, so a table or a rows list never carries
      // over into the next database.
      db = nullptr;
      table = nullptr;
      capturing_ = nullptr;
      rowsFields.clear();
      for (DerivedDatabase& d : into.derived)
        if (d.fileName == name) capturing_ = &d;
      for (Database& d : into.databases)
        if (d.fileName == name) db = &d;
      if (like) {
        std::string model = p.Name(t[3], "model database file name");
        if (model == name) p.Fail("a database cannot be like itself");
        if (db || capturing_) p.Fail("database " + name + " is declared before: like goes on its first statement");
        // Nothing is copied yet: the model may not have been read, or may still grow in a later
        // file.
        into.derived.push_back({name, model, fileName, lineNo, {}});
        capturing_ = &into.derived.back();
        return;
      }
      // A derived database named again without like goes on collecting lines, just as a plain one
      // goes on taking tables.
      if (capturing_) return;
      if (!db) {
        into.databases.push_back({name, {}, lineNo});
        // The address is taken after push_back, which may move all the databases. It then stays
        // good, because this reader adds another only at a database statement, where db is looked
        // up anew.
        db = &into.databases.back();
      }
      return;
    }
    // The line has been tokenized by now, so a bad escape or an open quote is reported at once,
    // while its meaning is checked only in the replay. Each line keeps its own file and number, so
    // a late error still points to where it was written.
    if (capturing_) {
      capturing_->lines.push_back({fileName, lineNo, std::string(line)});
      return;
    }
    if (keyword && head == "table") {
      if (!db) p.Fail("a table outside a database");
      if (t.size() != 2) p.Fail("expected: table Name");
      std::string name = p.Name(t[1], "table name");
      table = nullptr;
      for (Table& other : db->tables)
        if (SameNameNoCase(other.name, name)) {
          // In an ordinary database any repeated table is an error. In a derived one a table of
          // the copy can be picked up once; continued_ then holds its name and a second table
          // statement for it fails.
          bool again = !continuing_;
          for (const std::string& c : continued_) again = again || SameNameNoCase(c, name);
          if (again) p.Fail("table " + name + " is declared twice");
          continued_.push_back(name);
          table = &other;  // the model's table: more rows (or fields, before its rows)
        }
      if (!table) {
        db->tables.push_back({name, {}, {}, lineNo});
        table = &db->tables.back();
      }
      rowsFields.clear();
      return;
    }
    if (!table) p.Fail("'" + head + "' outside a table");

    if (keyword && (head == "row" || head == "set")) {
      // A row or set statement ends an open rows block, so value lines after it need a new rows
      // line.
      rowsFields.clear();
      Row row;
      row.line = lineNo;
      // "row ... times N" adds N equal rows
      long times = 1;
      // The count is cut off before the fields are read. In "row A=1 times 3" the last two tokens
      // go and "A=1" is left; in "row times=3" the token before the last is "=", so a field called
      // times still works.
      if (t.size() >= 3 && t[t.size() - 2].kind == Token::Word && t[t.size() - 2].text == "times") {
        if (head == "set") p.Fail("times goes with row, not set");
        if (t.back().kind != Token::Number) p.Fail("expected a count after times");
        times = std::atol(t.back().text.c_str());
        if (times < 1 || times > 100000) p.Fail("a row is repeated 1 to 100000 times");
        t.resize(t.size() - 2);
      }
      // "set N Field=value ..." changes row N (from 1) as written so far:
      // how a derived database gives a copied row values of its own.
      size_t i = 1;
      Row* target = nullptr;
      if (head == "set") {
        if (t.size() < 3 || t[1].kind != Token::Number) p.Fail("expected: set N Field=value ...");
        const long n = std::atol(t[1].text.c_str());
        if (n < 1 || n > static_cast<long>(table->rows.size()))
          p.Fail("table " + table->name + " has no row " + t[1].text);
        // Rows count from 1 in the file and from 0 in the vector: "set 1" changes rows[0]. The
        // pointer stays good because a set statement adds no row before it returns.
        target = &table->rows[n - 1];
        i = 2;
      }
      // Each round takes three tokens and a comma if there is one. For "row A=1, B=2" i goes from
      // 1 to 4, past the comma to 5, then to 8, the end. The comma may be left out, and one at the
      // end is accepted.
      while (i < t.size()) {
        if (i + 2 >= t.size()) p.Fail("expected Field=value");
        std::string name = p.Name(t[i], "field name");
        if (t[i + 1].kind != Token::Punct || t[i + 1].text != "=") p.Fail("expected '=' after " + name);
        const Field* f = table->FindField(name);
        if (!f) p.Fail("table " + table->name + " has no field " + name);
        Value v = p.Literal(t[i + 2]);
        CheckValueFits(p, *f, v);
        for (auto& [n, _] : row.values)
          if (SameNameNoCase(n, name)) p.Fail("field " + name + " is given twice");
        // The row stores the declared spelling of the field, not the one used in this line.
        row.values.emplace_back(f->name, std::move(v));
        i += 3;
        if (i < t.size() && t[i].kind == Token::Punct && t[i].text == ",") ++i;
      }
      if (target) {
        // Values given replace those of the row, fields it did not have yet are appended, and the
        // others keep what the copy brought. All values were checked above, before the first
        // change.
        for (auto& [name, v] : row.values) {
          bool replaced = false;
          for (auto& [oldName, oldValue] : target->values)
            if (SameNameNoCase(oldName, name)) {
              oldValue = v;
              replaced = true;
            }
          if (!replaced) target->values.emplace_back(name, v);
        }
        return;
      }
      // Adds times - 1 copies and then moves the original in: for "times 3" the loop runs for k =
      // 1 and 2 and the line below adds the third.
      for (long k = 1; k < times; ++k) table->rows.push_back(row);
      table->rows.push_back(std::move(row));
      return;
    }
    if (keyword && head == "rows") {
      rowsFields.clear();
      // Names are stored instead of pointers to fields, in their declared spelling. Commas are
      // skipped wherever they stand.
      for (size_t i = 1; i < t.size(); ++i) {
        if (t[i].kind == Token::Punct && t[i].text == ",") continue;
        std::string name = p.Name(t[i], "field name");
        const Field* f = table->FindField(name);
        if (!f) p.Fail("table " + table->name + " has no field " + name);
        rowsFields.push_back(f->name);
      }
      if (rowsFields.empty()) p.Fail("expected: rows Field, Field, ...");
      return;
    }
    // While a rows list is open, each line that is not one of the statements above is read as
    // values. A field can therefore not be declared until a table, row or set statement closes the
    // list.
    if (!rowsFields.empty()) {
      // a line of values under "rows"
      Row row;
      row.line = lineNo;
      size_t k = 0;
      // Switches between expecting a value and expecting a comma, so "1 2" and "1,,2" both fail. A
      // comma after the last value passes, since only the number of values is compared at the end.
      bool wantValue = true;
      for (const Token& tok : t) {
        if (!wantValue) {
          if (tok.kind != Token::Punct || tok.text != ",") p.Fail("expected ',' between values");
          wantValue = true;
          continue;
        }
        if (k >= rowsFields.size()) p.Fail("more values than fields");
        Value v = p.Literal(tok);
        // The lookup cannot come back null: the names were taken from fields of this table, and
        // the table statement that would change it clears the list.
        CheckValueFits(p, *table->FindField(rowsFields[k]), v);
        row.values.emplace_back(rowsFields[k], std::move(v));
        ++k;
        wantValue = false;
      }
      if (k != rowsFields.size())
        p.Fail(std::to_string(rowsFields.size()) + " values expected, " + std::to_string(k) + " given");
      table->rows.push_back(std::move(row));
      return;
    }

    // A field: Name Type[(size)] [default value] [required]
    if (!table->rows.empty()) p.Fail("fields must come before the rows of their table");
    if (t.size() < 2) p.Fail("expected: FieldName Type");
    Field f;
    f.line = lineNo;
    f.name = p.Name(t[0], "field name");
    if (table->FindField(f.name)) p.Fail("field " + f.name + " is declared twice");
    // A quoted type is looked up as the empty name, which is not in the map, so only a bare word
    // names a type.
    auto type = TypeNames().find(t[1].kind == Token::Word ? t[1].text : "");
    if (type == TypeNames().end())
      p.Fail("unknown field type '" + t[1].text +
             "' (Counter, Text(n), Memo, YesNo, Byte, Integer, Long, Single, Double, Date)");
    f.type = type->second;
    f.size = DefaultSize(f.type);
    size_t i = 2;
    // "Name Text(40)" gives the tokens Name, Text, (, 40 and ). The size is at i + 1 = 3, the
    // closing bracket at 4, and i goes on to 5.
    if (i < t.size() && t[i].kind == Token::Punct && t[i].text == "(") {
      if (f.type != FieldType::Text) p.Fail("only Text takes a size");
      if (i + 2 >= t.size() || t[i + 1].kind != Token::Number || t[i + 2].text != ")")
        p.Fail("expected Text(n)");
      f.size = std::atol(t[i + 1].text.c_str());
      if (f.size < 1 || f.size > 255) p.Fail("a Text size is 1 to 255");
      i += 3;
    }
    // required and default may come in either order; default takes exactly one token as its value.
    while (i < t.size()) {
      if (t[i].kind == Token::Word && t[i].text == "required") {
        f.required = true;
        ++i;
      } else if (t[i].kind == Token::Word && t[i].text == "default") {
        if (i + 1 >= t.size()) p.Fail("default needs a value");
        f.defaultValue = p.Literal(t[i + 1]);
        f.hasDefault = true;
        i += 2;
      } else {
        p.Fail("unexpected '" + t[i].text + "' after the field type");
      }
    }
    // WriteTable makes a Counter an auto-increment field, so its value comes from the engine.
    if (f.type == FieldType::Counter && (f.hasDefault || f.required))
      p.Fail("a Counter takes no default");
    // Checked only after the whole line is read, because required may follow the default: "default
    // null required" is refused here.
    if (f.hasDefault) CheckValueFits(p, f, f.defaultValue);
    table->fields.push_back(std::move(f));
  }

 private:
  Schema& into_;
  Database* db_ = nullptr;
  Table* table_ = nullptr;
  std::vector<std::string> rowsFields_;  // the field list of an open "rows" block
  DerivedDatabase* capturing_ = nullptr;
  bool continuing_ = false;
  std::vector<std::string> continued_;  // the model's tables named again
};

}  // namespace

void ParseSchema(std::string_view text, const std::string& fileName, Schema& into) {
  Reader reader(into);
  int lineNo = 0;
  size_t pos = 0;
  // The <= gives the text after the last line break a turn as well. For "a\nb" pos is 0, then 2,
  // then 4, which ends the loop; a text ending in a line break yields one more, empty line, which
  // Line ignores.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    ++lineNo;
    reader.Line(line, fileName, lineNo);
  }
}

void ResolveSchema(Schema& schema) {
  // Databases are made in the order they were declared, each finished before the next begins. A
  // derived database can thus be the model of a later one, but not of an earlier one.
  std::vector<DerivedDatabase> derived = std::move(schema.derived);
  schema.derived.clear();
  for (const DerivedDatabase& d : derived) {
    const Database* model = nullptr;
    for (const Database& m : schema.databases)
      if (m.fileName == d.model) model = &m;
    if (!model)
      throw SchemaError(d.file + ":" + std::to_string(d.line) + ": no database " + d.model + " to be like");
    for (const Database& m : schema.databases)
      if (m.fileName == d.fileName)
        throw SchemaError(d.file + ":" + std::to_string(d.line) + ": database " + d.fileName + " is declared twice");
    // Copied before push_back, which may move the databases and leave model pointing at freed
    // memory.
    Database copy = *model;
    copy.fileName = d.fileName;
    copy.line = d.line;
    schema.databases.push_back(std::move(copy));
    Reader reader(schema);
    // This pointer stays good during the replay because a continuing reader refuses database
    // statements, so the vector does not grow.
    reader.Continue(&schema.databases.back());
    for (const SourceLine& l : d.lines) reader.Line(l.text, l.file, l.line);
  }
}

}  // namespace schema
