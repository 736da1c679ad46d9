/*
 * Writes a parsed database to disk through the DAO classes, under a temporary name until it is
 * complete. For each table WriteTable defines the fields, appends the definition, adds indexes
 * where they apply and then fills in the rows. The helpers before it translate field types,
 * defaults and values into what the engine takes. They rely on the checks made while parsing: the
 * kind of a value suits its field, and a row names only fields of its table.
 */
#include "data/build/lib/SchemaWriter.h"

#include "platform/dao.h"

namespace schema {
namespace {

// Counter and Long are both dbLong; what sets a Counter apart is the dbAutoIncrField attribute
// added in WriteTable.
short DaoType(FieldType t) {
  switch (t) {
    case FieldType::Counter: return dbLong;
    case FieldType::Text: return dbText;
    case FieldType::Memo: return dbMemo;
    case FieldType::YesNo: return dbBoolean;
    case FieldType::Byte: return dbByte;
    case FieldType::Integer: return dbInteger;
    case FieldType::Long: return dbLong;
    case FieldType::Single: return dbSingle;
    case FieldType::Double: return dbDouble;
    case FieldType::Date: return dbDate;
  }
  return dbText;
}

// The engine's default-value expression: texts in double quotes, Yes/No as
// -1 or 0, numbers as written.
CString DefaultExpression(const Field& f) {
  if (!f.hasDefault || f.defaultValue.kind == Value::Null) return CString();
  const Value& v = f.defaultValue;
  switch (v.kind) {
    case Value::String: {
      CString text = CString::FromUtf8(v.text);
      // A quote inside the text is doubled so that it does not end the expression: a"b becomes
      // "a""b".
      text.Replace(u"\"", u"\"\"");
      return CString(u"\"") + text + u"\"";
    }
    case Value::Boolean: return v.boolean ? CString(u"-1") : CString(u"0");
    default: return CString::FromUtf8(v.text);
  }
}

// The type of the field picks the variant, not the way the literal was written: 5 becomes a BYTE
// for a Byte field and a double for a Double field.
COleVariant ToVariant(const Field& f, const Value& v) {
  if (v.kind == Value::Null) return COleVariant::Null();
  const CString text = CString::FromUtf8(v.text);
  switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo: return COleVariant(text);
    // A true VT_BOOL is -1, all bits set, not 1.
    case FieldType::YesNo: return COleVariant(static_cast<short>(v.boolean ? -1 : 0), VT_BOOL);
    case FieldType::Byte: return COleVariant(static_cast<BYTE>(_ttoi(text)));
    case FieldType::Integer: return COleVariant(static_cast<short>(_ttoi(text)), VT_I2);
    case FieldType::Counter:
    case FieldType::Long: return COleVariant(static_cast<long>(_ttol(text)), VT_I4);
    case FieldType::Single: return COleVariant(static_cast<float>(_ttof(text)));
    case FieldType::Double: return COleVariant(_ttof(text));
    case FieldType::Date:
      // A quoted date is passed on as text. A number counts days from 30 December 1899 with the
      // time as its fraction, so 2.25 is 1 January 1900, 6:00.
      if (v.kind == Value::String) return COleVariant(text);
      return COleVariant(_ttof(text), VT_DATE);
  }
  return COleVariant(text);
}

void WriteTable(CDaoDatabase& db, const Table& table) {
  CDaoTableDef def(&db);
  def.Create(CString::FromUtf8(table.name));
  for (const Field& f : table.fields) {
    CDaoFieldInfo info;
    info.m_strName = CString::FromUtf8(f.name);
    info.m_nType = DaoType(f.type);
    info.m_lSize = f.size;
    const bool variable = f.type == FieldType::Text;
    info.m_lAttributes = (variable ? dbVariableField : dbFixedField) | dbUpdatableField;
    if (f.type == FieldType::Counter) info.m_lAttributes |= dbAutoIncrField;
    info.m_bRequired = f.required;
    info.m_bAllowZeroLength = f.type == FieldType::Text || f.type == FieldType::Memo;
    info.m_strDefaultValue = DefaultExpression(f);
    def.CreateField(info);
  }
  // The fields have to be in the definition before Append puts the table into the database, and
  // the table has to exist before the index and the recordset name it.
  def.Append();
  def.Close();
  // Rules are looked up by their group one at a time, many per verse: an
  // index on the group field keeps that from reading the whole table.
  if (table.name.rfind("Rules_", 0) == 0)
    for (const char* group : {"GroupName", "FormName"})
      if (table.FindField(group)) {
        const std::string sql = "CREATE INDEX \"" + table.name + "_" + group + "\" ON \"" + table.name + "\" (\"" +
                                group + "\")";
        const std::u16string text = CString::FromUtf8(sql).GetString();
        db.Connection().Execute(text);
      }
  if (table.rows.empty()) return;

  CDaoRecordset rs(&db);
  rs.Open(dbOpenTable, CString::FromUtf8(table.name));
  for (const Row& row : table.rows) {
    rs.AddNew();
    // FindField is dereferenced without a test, so each name in a row must be a field of the
    // table; the Reader stores only names it has found there. Fields the row leaves out are not
    // set.
    for (const auto& [name, value] : row.values)
      rs.SetFieldValue(CString::FromUtf8(name), ToVariant(*table.FindField(name), value));
    rs.Update();
  }
  rs.Close();
}

}  // namespace

void WriteDatabase(const Database& database, const CString& folder) {
  const CString target = AfxPathJoin(folder, CString::FromUtf8(database.fileName));
  // The temporary file lies in the same folder as the target, so the last step is a rename and not
  // a copy.
  const CString partial = target + u".partial";
  if (AfxFileExists(partial) && !DeleteFile(partial))
    throw SchemaError("cannot remove " + partial.ToUtf8());
  try {
    CDaoDatabase db;
    db.Create(partial);
    for (const Table& t : database.tables) WriteTable(db, t);
    db.Close();
  } catch (...) {
    // The database object lives inside the try block, so it is already destroyed when its file is
    // deleted. The error then goes on unchanged to the caller.
    DeleteFile(partial);
    throw;
  }
  // Replace the old file only now that the new one is whole.
  if (!DaoMoveDatabaseFile(partial, target, MOVEFILE_REPLACE_EXISTING))
    throw SchemaError("cannot write " + target.ToUtf8());
}

}  // namespace schema
