// Tables and fields: descriptions, copies between databases, changes at run time.
#include "tests/platform/dao/DaoTestSupport.h"

#include <sqlite3.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// These tests change tables through the DAO classes and check the result as plain text or by what
// the engine refuses. Describe and Fields flatten a table's stored fields into one string, so a
// single comparison covers order, sizes, attributes and defaults. Tables made with CreateTable
// start with the counter ID at position 0, which is why the other fields count from 1. The last
// test lets go of the DAO connections and reads the same file through SQLite itself.
class DaoSchema : public DaoTest {};

// The brackets around the default keep an empty one visible as d[], and quotes that belong to the
// default show up inside them, as in d["none"].
std::string Describe(const CDaoFieldInfo& f)
{
    return f.m_strName.ToUtf8() + " t" + std::to_string(f.m_nType) + " s" + std::to_string(f.m_lSize) + " a" +
           std::to_string(f.m_lAttributes) + " p" + std::to_string(f.m_nOrdinalPosition) + " r" +
           std::to_string(f.m_bRequired) + " d[" + f.m_strDefaultValue.ToUtf8() + "]";
}

// Opens its own table definition on each call, so it reports what the database holds, not what a
// definition still open in the test remembers.
std::string Fields(CDaoDatabase& db, const char16_t* table)
{
    CDaoTableDef def(&db);
    def.Open(table);
    std::string out;
    for (int i = 0; i < def.GetFieldCount(); ++i) {
        CDaoFieldInfo info;
        // Describe prints the default value, which MFC fills in at this level but not at the
        // primary one.
        def.GetFieldInfo(i, info, AFX_DAO_ALL_INFO);
        out += Describe(info) + "\n";
    }
    return out;
}

TEST_F(DaoSchema, FieldDescriptionsMakeTheSameFieldsInAnotherDatabase)
{
    CDaoDatabase sample;
    sample.Create(PathOf(u"Sample.mdb"));
    {
        CDaoTableDef def(&sample);
        def.Create(u"Rules");
        // Reads back as a17: dbAutoIncrField (16) plus the fixed-size bit (1), which nobody passed
        // in. Text and memo fields read a2, variable size.
        def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
        CDaoFieldInfo name;
        name.m_strName = u"Rule Name";
        name.m_nType = dbText;
        name.m_lSize = 80;
        name.m_bRequired = TRUE;
        // A default is an expression, so a text default carries its own quotes. The filled row
        // below holds none without them.
        name.m_strDefaultValue = u"\"none\"";
        def.CreateField(name);
        def.CreateField(u"Comment", dbMemo, 0);
        def.CreateField(u"Status", dbBoolean, 1);
        def.CreateField(u"Level", dbInteger, 2);
        def.CreateField(u"Colour", dbLong, 4);
        def.CreateField(u"Version", dbSingle, 4);
        def.CreateField(u"Weight", dbDouble, 8);
        def.CreateField(u"Stamp", dbDate, 8);
        def.CreateField(u"Small", dbByte, 1);
        // The definition becomes a table in the database here; Fields could not open it earlier.
        def.Append();
    }
    const std::string sampleFields = Fields(sample, u"Rules");
    // Status was given no default, yet shows d[0]: a yes/no field gets one by itself.
    EXPECT_EQ(sampleFields,
              "ID t4 s4 a17 p0 r0 d[]\n"
              "Rule Name t10 s80 a2 p1 r1 d[\"none\"]\n"
              "Comment t12 s0 a2 p2 r0 d[]\n"
              "Status t1 s1 a1 p3 r0 d[0]\n"
              "Level t3 s2 a1 p4 r0 d[]\n"
              "Colour t4 s4 a1 p5 r0 d[]\n"
              "Version t6 s4 a1 p6 r0 d[]\n"
              "Weight t7 s8 a1 p7 r0 d[]\n"
              "Stamp t8 s8 a1 p8 r0 d[]\n"
              "Small t2 s1 a1 p9 r0 d[]\n");

    // The project has the table with its counter only and one row; the upgrade
    // appends every other field from Sample's descriptions, in Sample's order.
    CDaoDatabase project;
    project.Create(PathOf(u"Project.mdb"));
    CreateTable(project, u"Rules", {});
    {
        CDaoRecordset rs(&project);
        // The row must be there before the fields are added, so that a required field with a
        // default, Rule Name, is appended to a table that already has data.
        rs.Open(dbOpenTable, u"Rules");
        rs.AddNew();
        rs.Update();
    }
    CDaoTableDef from(&sample), to(&project);
    from.Open(u"Rules");
    to.Open(u"Rules");
    // Starts at 1 because CreateTable has already made field 0, the counter.
    for (int i = 1; i < from.GetFieldCount(); ++i) {
        CDaoFieldInfo primary, all;
        // The first call finds the field by position and yields its name; the second looks it up
        // by that name, so both ways of asking are exercised.
        from.GetFieldInfo(i, primary, AFX_DAO_PRIMARY_INFO);
        from.GetFieldInfo(primary.m_strName, all, AFX_DAO_ALL_INFO);
        to.CreateField(all);
    }
    // The strings include the ordinal positions, so a field appended out of order would fail here
    // too.
    EXPECT_EQ(Fields(project, u"Rules"), sampleFields);
    // The populated row got the fields' defaults.
    CDaoRecordset rs(&project);
    rs.Open(dbOpenTable, u"Rules");
    EXPECT_EQ(rs.GetFieldValue(u"Rule Name"), COleVariant(u"none"));
    EXPECT_EQ(rs.GetFieldValue(u"Status"), COleVariant(static_cast<short>(0), VT_BOOL));
}

TEST_F(DaoSchema, FieldsComeAndGoInPopulatedTables)
{
    CDaoDatabase db;
    db.Create(PathOf(u"Fields.mdb"));
    CreateTable(db, u"T", {{u"A", dbText, 20}, {u"B", dbText, 20}});
    AddTexts(db, u"T", u"A", {u"one", u"two"});

    CDaoRecordset rs(&db);
    // Stays open across all the field changes below, with the row of ID 1 current.
    rs.Open(dbOpenDynaset, u"SELECT * FROM T ORDER BY ID");
    CDaoTableDef def(&db);
    def.Open(u"t");  // names ignore case
    EXPECT_EQ(def.GetName(), CString(u"T"));
    def.CreateField(u"Notes", dbMemo, 0);
    CDaoFieldInfo required;
    required.m_strName = u"Required";
    required.m_nType = dbText;
    required.m_lSize = 5;
    required.m_bRequired = TRUE;
    def.CreateField(required);  // the old rows hold Null in it
    def.DeleteField(u"Required");
    def.DeleteField(1);  // A, by position
    // Deletes B: names ignore case here as well.
    def.DeleteField(u"b");
    // Three fields, plus Notes and Required, minus Required, A and B, leaves ID and Notes.
    EXPECT_EQ(def.GetFieldCount(), 2);
    EXPECT_EQ(def.GetRecordCount(), 2);

    // A recordset opened before the change sees the new fields.
    EXPECT_EQ(rs.GetFieldCount(), 2);
    rs.Edit();
    rs.SetFieldValue(u"Notes", u"a note");
    rs.Update();
    // The second row's Notes is Null, which reads as empty text, so the result ends in a bare
    // separator.
    EXPECT_EQ(Column(db, u"SELECT * FROM T ORDER BY ID", u"Notes"), "a note|");
    try {
        def.DeleteField(u"A");
        ADD_FAILURE() << "deleted a field that is gone";
    } catch (const CDaoException&) {
    }
}

TEST_F(DaoSchema, TableListHidesTheEnginesTablesAndNamesNeedNoCare)
{
    CDaoDatabase db;
    db.Create(PathOf(u"Names.mdb"));
    const char16_t* names[] = {u"1_Samuel", u"Thing-Thing Relationships", u"Version", u"Paul's (x) \"y\"",
                               u"Select * From T; Drop"};
    for (const char16_t* name : names) {
        // The names hold blanks, an SQL keyword (View) and a leading digit (2nd), all of which
        // need quoting before SQLite accepts them.
        CreateTable(db, name, {{u"Field-Name with blanks", dbText, 50}, {u"View", dbInteger}, {u"2nd", dbLong}});
        AddTexts(db, name, u"Field-Name with blanks", {u"it's \"quoted\" ]["});
    }
    // AUTOINCREMENT makes SQLite keep that extra table in the file.
    ASSERT_EQ(db.GetTableDefCount(), 5);  // sqlite_sequence is not listed
    std::string listed;
    for (int i = 0; i < db.GetTableDefCount(); ++i) {
        CDaoTableDefInfo info;
        db.GetTableDefInfo(i, info, AFX_DAO_ALL_INFO);
        listed += info.m_strName.ToUtf8() + "=" + std::to_string(info.m_lRecordCount) + ";";
    }
    // The list comes back sorted by name, not in the order of creation.
    EXPECT_EQ(listed,
              "1_Samuel=1;Paul's (x) \"y\"=1;Select * From T; Drop=1;Thing-Thing Relationships=1;Version=1;");

    // Like takes the * wildcard of Access, and View stands without brackets although it is a
    // keyword.
    EXPECT_EQ(Column(db, u"SELECT * FROM [Thing-Thing Relationships] WHERE [Field-Name with blanks] Like 'it*' "
                         u"AND View IS NULL ORDER BY ID",
                     u"Field-Name with blanks"),
              "it's \"quoted\" ][");
    EXPECT_EQ(Column(db, u"SELECT * FROM Version WHERE [2nd] IS NULL", u"ID"), "1");
    // 1_Samuel and 2nd must be read as names, while 1e+1 and 0x1 stay numbers: ID<10 and ID=1
    // leave the one row.
    EXPECT_EQ(Column(db, u"SELECT * FROM 1_Samuel WHERE 2nd IS NULL AND ID<1e+1 AND ID=0x1 ORDER BY ID", u"ID"), "1");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Select * From T; Drop");
    rs.Edit();
    rs.SetFieldValue(u"View", COleVariant(static_cast<short>(3)));
    rs.Update();

    // The recordset rs is still open on this table; that must not stop the deletion.
    db.DeleteTableDef(u"Select * From T; Drop");
    EXPECT_EQ(db.GetTableDefCount(), 4);

    // The engine's naming rule still holds.
    CDaoTableDef def(&db);
    def.Open(u"Version");
    // Refused are the characters . ! [ ], a leading blank, an empty name and a control character.
    for (const char16_t* bad : {u"a.b", u"Wow!", u"[x]", u" lead", u"", u"x\ty"}) {
        CString name(bad);
        EXPECT_THROW(def.CreateField(name, dbText, 10), CDaoException) << name.ToUtf8();
    }
    // The longest name allowed has 64 characters, so 65 fails and 64 passes.
    EXPECT_THROW(def.CreateField(CString(u'x', 65), dbText, 10), CDaoException);
    def.CreateField(CString(u'x', 64), dbText, 10);
    EXPECT_THROW(def.CreateField(u"VIEW", dbText, 10), CDaoException);  // names ignore case
}

TEST_F(DaoSchema, TheEnginesOwnTablesAndOverlongNamesAreNoTables)
{
    CDaoDatabase db;
    db.Create(PathOf(u"Names.mdb"));
    CreateTable(db, u"Words", {{u"Word", dbText, 10}});
    AddTexts(db, u"Words", u"Word", {u"a", u"b"});
    // SQLite ignores case in table names, so a check for the exact spelling would let the second
    // one through.
    for (const char16_t* engine : {u"sqlite_sequence", u"SQLite_Sequence", u"sqlite_master"}) {
        SCOPED_TRACE(CString(engine).ToUtf8());
        CDaoTableDefInfo info;
        EXPECT_THROW(db.GetTableDefInfo(engine, info), CDaoException);
        EXPECT_THROW(db.DeleteTableDef(engine), CDaoException);
        CDaoTableDef def(&db);
        EXPECT_THROW(def.Open(engine), CDaoException);
        CDaoRecordset rs(&db);
        EXPECT_THROW(rs.Open(dbOpenTable, engine), CDaoException);
    }
    // the counter goes on where it was: the engine's record of it is intact
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.MoveLast();
        rs.Delete();
    }
    AddTexts(db, u"Words", u"Word", {u"c"});
    // IDs 1 and 2 were given out and 2 was deleted. The new row gets 3; without the engine's
    // record SQLite would hand out 2 again.
    EXPECT_EQ(Column(db, u"Words", u"ID"), "1|3");

    // a name longer than any table's is refused at once, and cut in the message
    const CString huge(u'T', 1000000);
    CDaoTableDef def(&db);
    try {
        def.Open(huge);
        ADD_FAILURE() << "opened";
    } catch (const CDaoException& e) {
        // The message keeps the first 64 characters and names the file without its folder.
        EXPECT_EQ(e.m_pErrorInfo->m_strDescription, u"no such table: " + huge.Left(64) + u"... (Names.mdb)");
    }
    try {
        // Create itself must refuse the name, before any field is added or Append is called.
        def.Create(huge);
        ADD_FAILURE() << "created";
    } catch (const CDaoException& e) {
        EXPECT_LT(e.m_pErrorInfo->m_strDescription.GetLength(), 250);
    }
}

TEST_F(DaoSchema, ColumnTypesAreDeclaredForAPlainSqliteReader)
{
    CDaoDatabase db;
    db.Create(PathOf(u"Plain.mdb"));
    CreateTable(db, u"T", {{u"Txt", dbText, 12}, {u"M", dbMemo}, {u"F", dbBoolean}, {u"I", dbInteger},
                           {u"L", dbLong}, {u"S", dbSingle}, {u"D", dbDouble}, {u"W", dbDate}, {u"B", dbByte}});
    AddTexts(db, u"T", u"Txt", {u"007"});
    db.Close();
    // SQLite opens the file on its own next, so the DAO side lets go of it first.
    CDaoDatabase::ReleaseAllConnections();

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2((m_folder + "/Plain.mdb").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT sql FROM sqlite_master WHERE name='T'", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // Copied into a string because SQLite's text pointer is no longer valid after
    // sqlite3_finalize.
    std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    // This text is what other SQLite programs see: the size stands in VARCHAR(12), text compares
    // without case, and yes/no can't be Null.
    EXPECT_EQ(sql,
              "CREATE TABLE \"T\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Txt\" VARCHAR(12) COLLATE NOCASE, "
              "\"M\" LONGTEXT COLLATE NOCASE, \"F\" BOOLEAN NOT NULL DEFAULT 0, \"I\" SMALLINT, \"L\" INTEGER, "
              "\"S\" FLOAT, \"D\" DOUBLE, \"W\" DATETIME, \"B\" TINYINT)");
    // Text must be stored as text: kept as a number, 007 would lose its zeros. F was never set, so
    // its 0 is the default.
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT typeof(Txt), Txt, F FROM T", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "text");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), "007");
    EXPECT_EQ(sqlite3_column_int(s, 2), 0);
    sqlite3_finalize(s);
    sqlite3_close(raw);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
