// Until the windows arrive, the program opens the databases of its program
// folder and says what it found.
#include <iostream>

#include "platform/dao.h"

namespace {

void Describe(const CString& folder, const CString& name) {
  CDaoDatabase db;
  try {
    db.Open(AfxPathJoin(folder, name));
    std::cout << name.ToUtf8() << "\n";
    const int tables = db.GetTableDefCount();
    for (int i = 0; i < tables; ++i) {
      CDaoTableDefInfo info;
      db.GetTableDefInfo(i, info);
      CDaoTableDef def(&db);
      def.Open(info.m_strName);
      std::cout << "  " << info.m_strName.ToUtf8() << ": " << def.GetFieldCount() << " fields, "
                << def.GetRecordCount() << " rows\n";
      def.Close();
    }
    if (name.CompareNoCase(u"Sample.mdb") == 0) {
      CDaoRecordset rs(&db);
      rs.Open(dbOpenTable, u"Database_Version");  // a table recordset comes in ID order
      if (!rs.IsEOF())
        std::cout << "  schema version " << rs.GetFieldValue(u"Version").ToString().ToUtf8() << "\n";
      rs.Close();
    }
    db.Close();
  } catch (const CDaoException& e) {
    std::cout << name.ToUtf8() << ": " << e.GetErrorText().ToUtf8() << "\n";
  }
}

}  // namespace

int main() {
  const CString folder = AfxGetProgramFolder();
  CStringArray names;
  AfxFindFiles(folder, u"*.mdb", names);
  std::cout << "Program folder " << folder.ToUtf8() << ", databases found: " << names.GetSize() << "\n";
  for (int i = 0; i < names.GetSize(); ++i) Describe(folder, names[i]);
  return 0;
}
