#pragma once
// Rows of a test project's tables written and read straight through the
// document's recordsets, for setting a project up and comparing what a
// command wrote.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "document/QM1Doc.h"
#include "document/RecordsetValues.h"
#include "platform/dao.h"
#include "tests/support/ProgramFolder.h"

using ProjectRowFields = std::vector<std::pair<LPCTSTR, COleVariant>>;

// A field value as a test compares it.
inline CString ShownFieldValue(const COleVariant& v)
{
    if (v.vt == VT_BOOL)
        return v.boolVal ? u"on" : u"off";
    if (v.vt == VT_NULL || v.vt == VT_EMPTY)
        return CString();
    return v.IsText() ? CString(v.bstrVal) : IntegerTextOf(v);
}

inline void AddProjectRow(CQM1Doc& doc, LPCTSTR database, LPCTSTR table, const ProjectRowFields& fields)
{
    ASSERT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table)) << CString(table).ToUtf8();
    doc.CurrentRecordset->AddNew();
    for (const auto& [name, value] : fields)
        doc.CurrentRecordset->SetFieldValue(name, value);
    doc.CurrentRecordset->Update();
}

// One field of every row, in ID order.
inline std::vector<CString> ProjectColumn(CQM1Doc& doc, LPCTSTR database, LPCTSTR table, LPCTSTR field)
{
    std::vector<CString> values;
    EXPECT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
        values.push_back(ShownFieldValue(doc.CurrentRecordset->GetFieldValue(field)));
    return values;
}

// Given columns of every row of a table of a file of the folder, read as
// the file alone and joined by "/" (Null shown as "~").
inline std::vector<CString> FileRows(const CTestProgramFolder& folder, const char16_t* file, const char16_t* table,
                                     std::initializer_list<LPCTSTR> fields)
{
    std::vector<CString> rows;
    CDaoDatabase db;
    db.Open(folder.Path() + u"/" + file, FALSE, TRUE, u"");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, table);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CString row;
        bool first = true;
        for (LPCTSTR field : fields) {
            const COleVariant v = rs.GetFieldValue(field);
            row += (first ? CString() : CString(u"/")) + (v.IsNull() ? CString(u"~") : v.ToString());
            first = false;
        }
        rows.push_back(row);
    }
    return rows;
}

// The program folder's ontology without the find/replace and part-of-speech
// rules it ships for the demo passage, for a test that lays out its own.
inline void RemoveShippedSourceAnalysisRules(const CTestProgramFolder& folder)
{
    CDaoDatabase db;
    db.Open(folder.Path() + u"/Ontology.mdb");
    db.Connection().Execute(u"DELETE FROM Rules_FindReplace");
    db.Connection().Execute(u"DELETE FROM Rules_DeleteAmbiguousPOSTags");
    db.Connection().Execute(u"DELETE FROM Rules_Groups WHERE RuleType IN (17, 19)");
}

// The first phrase structure rule of a category, in a group of its own.
inline void AddFirstPhraseRule(CQM1Doc& doc, int category, LPCTSTR group, LPCTSTR rule)
{
    AddProjectRow(doc, u"Testlang", u"Rules_Groups",
                  {{u"RuleType", COleVariant(short(8))}, {u"SyntacticCategory", COleVariant(short(category))},
                   {u"GroupName", COleVariant(group)}});
    AddProjectRow(doc, u"Testlang", u"Rules_PhraseStructure",
                  {{u"SyntacticCategory", COleVariant(short(category))}, {u"GroupName", COleVariant(group)},
                   {u"RulesName", COleVariant(u"  Main")}, {u"Rule", COleVariant(rule)},
                   {u"References", COleVariant(u"1,1,1")}});
}

// The document on a project "Testlang" copied from the reference database,
// with the ontology beside it as the library.
inline void OpenTestlangProject(const CTestProgramFolder& folder, CQM1Doc& doc)
{
    folder.CopyBuilt("Sample.mdb");
    folder.CopyBuilt("Sample.mdb", "Testlang.mdb");
    folder.CopyBuilt("Ontology.mdb");
    doc.CurrentLanguage = u"Testlang";
    doc.CurrentSourceTextType = 5;
    doc.HasAlphabet = 1;
}
