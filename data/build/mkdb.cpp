// zarn_mkdb FOLDER SCHEMA...: writes every database the schema files declare
// into FOLDER. The build runs it to lay out the program folder.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/build/lib/Schema.h"
#include "data/build/lib/SchemaWriter.h"
#include "platform/dao.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: zarn_mkdb FOLDER SCHEMA...\n";
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    schema::Schema all;
    for (int i = 2; i < argc; ++i) {
      std::ifstream in(argv[i], std::ios::binary);
      if (!in) {
        std::cerr << argv[i] << ": cannot read\n";
        return 1;
      }
      std::stringstream text;
      text << in.rdbuf();
      schema::ParseSchema(text.str(), argv[i], all);
    }
    schema::ResolveSchema(all);
    const CString folder = CString::FromUtf8(argv[1]);
    for (const schema::Database& db : all.databases) schema::WriteDatabase(db, folder);
  } catch (const schema::SchemaError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  } catch (const CDaoException& e) {
    std::cerr << "database engine: " << e.GetErrorText().ToUtf8() << "\n";
    return 1;
  }
  return 0;
}
