/*
 * These tests run a schema text through parsing and writing, then open the resulting .mdb through
 * the DAO classes to see what really arrived. The fixture gives each test an empty folder of its
 * own and removes it afterwards. Its Write helper can run more than once in a test, so a second
 * schema can meet the database the first one left. The last test stands apart from the fixture: it
 * reads the Sample.mdb in the program folder and checks the version in it.
 */
#include "data/build/lib/SchemaWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dao.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class SchemaWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zarn-schema-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder of the same name may remain from an earlier run that broke off; an old T.mdb in it
    // would spoil the result.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    folder_ = CString::FromUtf8(dir_.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& text) {
    // Nothing calls ResolveSchema here, so the texts must not rely on "like".
    schema::Schema s;
    schema::ParseSchema(text, "t.schema", s);
    for (const schema::Database& d : s.databases) schema::WriteDatabase(d, folder_);
  }

  std::filesystem::path dir_;
  CString folder_;
};

TEST_F(SchemaWriterTest, TablesFieldsDefaultsAndRowsArriveAsDeclared) {
  Write(R"(database "T.mdb"
table "Thing-Thing Relationships"
  ID Counter
  Name Text(20) default "it's"
  Status YesNo default true
  Count Integer
  Weight Single
  Notes Memo
  rows Count, Name, Weight
    7, "007", 3.9
    -2, "b", 0
  row Notes="x\ny"
)");
  CDaoDatabase db;
  db.Open(AfxPathJoin(folder_, u"T.mdb"));
  CDaoTableDef def(&db);
  def.Open(u"Thing-Thing Relationships");
  ASSERT_EQ(def.GetFieldCount(), 6);
  CDaoFieldInfo info;
  def.GetFieldInfo(1, info, AFX_DAO_ALL_INFO);
  EXPECT_EQ(info.m_strName, CString(u"Name"));
  EXPECT_EQ(info.m_nType, dbText);
  EXPECT_EQ(info.m_lSize, 20);
  def.GetFieldInfo(0, info, AFX_DAO_PRIMARY_INFO);
  EXPECT_TRUE(info.m_lAttributes & dbAutoIncrField);
  def.Close();

  CDaoRecordset rs(&db);
  rs.Open(dbOpenTable, u"Thing-Thing Relationships");
  ASSERT_FALSE(rs.IsEOF());
  EXPECT_EQ(rs.GetFieldValue(u"ID").ToLong(), 1);
  EXPECT_EQ(rs.GetFieldValue(u"Name").vt, VT_BSTR);
  EXPECT_EQ(rs.GetFieldValue(u"Name").ToString(), CString(u"007"));
  // The variant type matters as well as the value: an Integer field must come back as a 2-byte
  // VT_I2.
  EXPECT_EQ(rs.GetFieldValue(u"Count").vt, VT_I2);
  EXPECT_EQ(rs.GetFieldValue(u"Count").iVal, 7);
  EXPECT_FLOAT_EQ(rs.GetFieldValue(u"Weight").fltVal, 3.9f);
  EXPECT_EQ(rs.GetFieldValue(u"Status").boolVal, VARIANT_TRUE);
  rs.MoveNext();
  EXPECT_EQ(rs.GetFieldValue(u"Count").iVal, -2);
  rs.MoveNext();
  // fields a row leaves out take their defaults
  EXPECT_EQ(rs.GetFieldValue(u"Name").ToString(), CString(u"it's"));
  EXPECT_EQ(rs.GetFieldValue(u"Notes").ToString(), CString(u"x\ny"));
  // Count declares no default, so leaving it out gives null, not 0.
  EXPECT_TRUE(rs.GetFieldValue(u"Count").IsNull());
  rs.MoveNext();
  EXPECT_TRUE(rs.IsEOF());
  rs.Close();
  db.Close();
}

TEST_F(SchemaWriterTest, AFailedWriteLeavesTheOldDatabase) {
  Write("database \"T.mdb\"\ntable Old\n  ID Counter\n");
  // "toolong" has seven characters and Name holds three, so the second Write fails at the row,
  // when the table itself is already described.
  EXPECT_THROW(Write("database \"T.mdb\"\ntable New\n  ID Counter\n  Name Text(3)\n  row Name=\"toolong\"\n"),
               CDaoException);
  CDaoDatabase db;
  db.Open(AfxPathJoin(folder_, u"T.mdb"));
  ASSERT_EQ(db.GetTableDefCount(), 1);
  CDaoTableDefInfo info;
  db.GetTableDefInfo(0, info);
  EXPECT_EQ(info.m_strName, CString(u"Old"));
  db.Close();
}

TEST(ProgramFolder, SampleCarriesItsSchemaVersion) {
  CDaoDatabase db;
  db.Open(CString::FromUtf8(ZARN_PROGRAM_DIR) + u"/Sample.mdb");
  CDaoRecordset rs(&db);
  rs.Open(dbOpenDynaset, u"SELECT * FROM Database_Version ORDER BY ID");
  ASSERT_FALSE(rs.IsEOF());
  COleVariant v = rs.GetFieldValue(u"Version");
  EXPECT_EQ(v.vt, VT_R4);
  // The version is stored as a Single, so the bound is lowered slightly to absorb rounding.
  EXPECT_GE(v.fltVal, 3.9f - 1e-6f);
  rs.Close();
  db.Close();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
