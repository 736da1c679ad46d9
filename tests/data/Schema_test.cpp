/*
 * These tests feed schema texts to the parser and check the structures it builds or the error it
 * throws. Parsing collects databases, tables, fields and rows into one Schema, and several texts
 * can be parsed into the same one. ResolveSchema comes after all parsing: it fills the databases
 * declared with "like" from their models. Mistakes are tested with tables of text and expected
 * message, where some faults may surface in parsing and others only in resolving.
 */
#include "data/build/lib/Schema.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The name "t.schema" appears in error messages ahead of the line number, which is why expected
// messages below start with it.
schema::Schema Parse(const std::string& text) {
  schema::Schema s;
  schema::ParseSchema(text, "t.schema", s);
  return s;
}

TEST(Schema, ReadsDatabasesTablesFieldsAndRows) {
  schema::Schema s = Parse(R"(# comment
database "Sample.mdb"
table "Thing-Thing Relationships"   # quoted name
  ID Counter
  Name Text(50) default "it's \"x\"" required
  Flag YesNo default true
  Count Integer
  row Name="a", Count=-3
  row Count=5 times 2
  rows Count, Name
    1, "b # not a comment"
    2, "c\nd"
database "Other.mdb"
table T
  ID Counter
database "Sample.mdb"
table Second
  V Double default 1.5e3
)");
  // Sample.mdb is named twice, but the second statement continues the first, so two databases
  // remain and Second becomes another table of Sample.mdb.
  ASSERT_EQ(s.databases.size(), 2u);
  const schema::Database& d = s.databases[0];
  EXPECT_EQ(d.fileName, "Sample.mdb");
  ASSERT_EQ(d.tables.size(), 2u);
  const schema::Table& t = d.tables[0];
  EXPECT_EQ(t.name, "Thing-Thing Relationships");
  ASSERT_EQ(t.fields.size(), 4u);
  EXPECT_EQ(t.fields[1].type, schema::FieldType::Text);
  EXPECT_EQ(t.fields[1].size, 50);
  EXPECT_TRUE(t.fields[1].required);
  EXPECT_EQ(t.fields[1].defaultValue.text, "it's \"x\"");
  EXPECT_TRUE(t.fields[2].defaultValue.boolean);
  // An Integer takes no size in the text; the parser fills in its 2 bytes.
  EXPECT_EQ(t.fields[3].size, 2);
  // One single row, one row written "times 2" and two lines under "rows" make 1 + 2 + 2 = 5.
  ASSERT_EQ(t.rows.size(), 5u);
  // Values keep the order in which the row names them, not the field order: this row gives Name
  // first, so Count is at index 1.
  EXPECT_EQ(t.rows[0].values[1].second.text, "-3");
  EXPECT_EQ(t.rows[1].values[0].second.text, "5");
  EXPECT_EQ(t.rows[2].values[0].second.text, "5");
  // A # inside quotes belongs to the text; outside them it starts a comment.
  EXPECT_EQ(t.rows[3].values[1].second.text, "b # not a comment");
  EXPECT_EQ(t.rows[4].values[1].second.text, "c\nd");
  EXPECT_EQ(t.rows[4].values[0].first, "Count");
  // Numbers stay as the text that was written; 1.5e3 is not turned into 1500 here.
  EXPECT_EQ(d.tables[1].fields[0].defaultValue.text, "1.5e3");
}

TEST(Schema, MistakesNameTheLineAndTheFault) {
  struct Case { const char* text; const char* message; };
  // A message may be given in part, since the check below looks for it anywhere in the error. The
  // first three cases include file and line, so they also pin the position. "table T" followed by
  // "table t" counts as a duplicate because table names are compared without regard to case.
  const Case cases[] = {
      {"table T", "t.schema:1: a table outside a database"},
      {"database \"D\"\n  X Text", "t.schema:2: 'X' outside a table"},
      {"database \"D\"\ntable T\n  X Varchar", "t.schema:3: unknown field type 'Varchar'"},
      {"database \"D\"\ntable T\n  X Text(300)", "a Text size is 1 to 255"},
      {"database \"D\"\ntable T\n  X Long(4)", "only Text takes a size"},
      {"database \"D\"\ntable T\n  X Long\n  X Text", "field X is declared twice"},
      {"database \"D\"\ntable T\ntable t", "table t is declared twice"},
      {"database \"D\"\ntable T\n  X Long\n  row Y=1", "table T has no field Y"},
      {"database \"D\"\ntable T\n  X Long\n  row X=\"1\"", "field X takes a number"},
      {"database \"D\"\ntable T\n  X YesNo default 0", "field X takes true or false"},
      {"database \"D\"\ntable T\n  X Text\n  row X=3", "field X takes a quoted text"},
      {"database \"D\"\ntable T\n  X Long required\n  row X=null", "required and cannot be null"},
      {"database \"D\"\ntable T\n  X Long\n  rows X\n    1, 2", "more values than fields"},
      {"database \"D\"\ntable T\n  X Long\n  Y Long\n  rows X, Y\n    1", "2 values expected, 1 given"},
      {"database \"D\"\ntable T\n  X Long\n  row X=1\n  Y Long", "fields must come before the rows"},
      {"database \"D\"\ntable T\n  X Text default \"open", "a quoted text is not closed"},
      {"database \"D\"\ntable T\n  X Text default \"\\q\"", "unknown escape \\q"},
      {"database \"D\"\ntable T\n  X Long default 1x", "unexpected 'x' after the field type"},
      {"database \"D\"\ntable T\n  ID Counter default 1", "a Counter takes no default"},
      {"database \"D\"\ntable T\n  X Long;", "unexpected character ';'"},
      {"database \"D\"\ntable T\n  X Long\n  row times 0", "a row is repeated 1 to 100000 times"},
      {"database \"D\"\ntable T\n  X Long\n  row X=1 times x", "expected a count after times"},
  };
  for (const Case& c : cases) {
    try {
      Parse(c.text);
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const schema::SchemaError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "for: " << c.text << "\n got: " << e.what();
    }
  }
}

TEST(Schema, DerivedDatabaseCopiesItsModelAndContinuesItsTables) {
  schema::Schema s;
  // The model is continued by a later file, after the derived database.
  schema::ParseSchema(R"(database "Model.mdb"
table A
  ID Counter
  Name Text(20)
  row Name="model row"
database "Copy.mdb" like "Model.mdb"
table A
  row Name="own row"
  set 1 Name="changed copy"
table C
  X Long
  row X=7
)", "one.schema", s);
  // This text adds table B to the model after Copy.mdb was declared, and then extends B in the
  // copy. The copy can have B's field V only if copying waits until both texts are parsed.
  schema::ParseSchema(R"(database "Model.mdb"
table B
  V Long
database "Copy.mdb"
table B
  W Text(5)
  row V=1, W="w"
)", "two.schema", s);
  schema::ResolveSchema(s);
  ASSERT_EQ(s.databases.size(), 2u);
  const schema::Database& model = s.databases[0];
  const schema::Database& copy = s.databases[1];
  EXPECT_EQ(copy.fileName, "Copy.mdb");
  ASSERT_EQ(model.tables.size(), 2u);
  EXPECT_EQ(model.tables[0].rows.size(), 1u);  // the model keeps its own rows only
  // W was added to B in the copy and must not leak back into the model, which keeps V alone.
  EXPECT_EQ(model.tables[1].fields.size(), 1u);
  // The model's A and B come first, then the copy's own C.
  ASSERT_EQ(copy.tables.size(), 3u);
  ASSERT_EQ(copy.tables[0].rows.size(), 2u);
  EXPECT_EQ(model.tables[0].rows[0].values[0].second.text, "model row");
  // "set 1" counts rows from 1 and includes the copied ones, so it changes the copy's "model row";
  // the model's row, checked just above, keeps its text.
  EXPECT_EQ(copy.tables[0].rows[0].values[0].second.text, "changed copy");
  EXPECT_EQ(copy.tables[0].rows[1].values[0].second.text, "own row");
  EXPECT_EQ(copy.tables[1].fields.size(), 2u);
  EXPECT_EQ(copy.tables[2].name, "C");
  // Resolving uses up the list of pending derivations.
  EXPECT_TRUE(s.derived.empty());
}

TEST(Schema, DerivedDatabaseMistakes) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"database \"C\" like \"M\"", "t.schema:1: no database M to be like"},
      {"database \"M\"\ndatabase \"M\" like \"M\"", "a database cannot be like itself"},
      {"database \"M\"\ndatabase \"C\"\ndatabase \"C\" like \"M\"", "like goes on its first statement"},
      {"database \"M\"\ntable T\n  X Long\ndatabase \"C\" like \"M\"\ntable T\ntable t", "t.schema:6: table t is declared twice"},
      {"database \"M\"\ntable T\n  X Long\n  row X=1\ndatabase \"C\" like \"M\"\ntable T\n  Y Long", "t.schema:7: fields must come before the rows"},
      {"database \"M\"\ntable T\n  X Long\ndatabase \"C\" like \"M\"\ntable T\n  row Z=1", "t.schema:6: table T has no field Z"},
      {"database \"M\"\ntable T\n  X Long\n  row X=1\n  set 2 X=3", "t.schema:5: table T has no row 2"},
      {"database \"M\"\ntable T\n  X Long\n  row X=1\n  set 1 X=3 times 2", "times goes with row"},
      {"database \"M\"\ntable T\n  X Long\n  row X=1\n  set X=3", "expected: set N"},
  };
  for (const Case& c : cases) {
    try {
      // Both steps are inside the try because a case may fail in either; "times goes with row",
      // for one, concerns a single statement, while a missing model concerns the whole schema.
      schema::Schema s = Parse(c.text);
      schema::ResolveSchema(s);
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const schema::SchemaError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "for: " << c.text << "\n got: " << e.what();
    }
  }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
