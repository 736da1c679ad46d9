#pragma once
// A scratch folder per test, and tables made in one call.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/dao.h"

struct FieldSpec {
    const char16_t* name;
    short type;
    long size = 0;
};

class DaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarn-dao-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        CDaoDatabase::ReleaseAllConnections();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    CString PathOf(const char16_t* name) const { return CString::FromUtf8(m_folder + "/") + CString(name); }

    // A new database with one table: the counter ID and the given fields.
    void CreateTable(CDaoDatabase& db, const char16_t* table, std::initializer_list<FieldSpec> fields)
    {
        CDaoTableDef def(&db);
        def.Create(table);
        def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
        for (const FieldSpec& f : fields)
            def.CreateField(f.name, f.type, f.size);
        def.Append();
    }

    // Rows of one text field, added through a table recordset.
    void AddTexts(CDaoDatabase& db, const char16_t* table, const char16_t* field,
                  std::initializer_list<const char16_t*> values)
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, table);
        for (const char16_t* v : values) {
            rs.AddNew();
            rs.SetFieldValue(field, v);
            rs.Update();
        }
    }

    // The text of one field of every row of a query, joined with "|".
    std::string Column(CDaoDatabase& db, const char16_t* sql, const char16_t* field)
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, sql);
        std::string out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out += (out.empty() ? "" : "|") + rs.GetFieldValue(field).ToString().ToUtf8();
        return out;
    }

    std::string m_folder;
};
