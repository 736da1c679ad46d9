// Concept mappings: the lists that point from source concepts to target
// entries by position, the project's mapping tables that store them, their
// renumbering when the entries of a category change, and the single fields
// kept beside them in a mapping row.
#include <algorithm>

#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

CString TextOf(const COleVariant& v) { return v.vt == VT_BSTR ? v.bstrVal : CString(); }

CString ReadText(CDaoRecordset& rs, LPCTSTR column)
{
    try {
        return TextOf(rs.GetFieldValue(column));
    } catch (const CDaoException&) {
        return CString();
    }
}

}  // namespace

void CQM1Doc::LoadTargetMappings(int category)
{
    if (category < 1 || category > SourceCategoryCount)
        return;
    const int n = LoadSourceLexiconTable(category, 0);
    if (!OpenDatabase(CurrentLanguage)) {
        AfxMessageBox(u"In LoadTargetMappings and unable to open mdb.");
        return;
    }
    const CString table = GetMappingTableName(category);
    if (!TableExists(table)) {
        AfxMessageBox(u"In LoadTargetMappings and unable to open table.");
        return;
    }
    if (!OpenQueryRecordset(table, u"SELECT * FROM " + table)) {
        AfxMessageBox(u"In LoadTargetMappings and unable to open recordset.");
        return;
    }
    if (!CurrentRecordset) {
        AfxMessageBox(u"In LoadTargetMappings and record pointer is NULL.");
        return;
    }
    CDaoRecordset& rs = *CurrentRecordset;
    if (rs.IsEOF()) {
        AfxMessageBox(u"In LoadTargetMappings and immediately encountered EOF.");
        return;
    }
    const int slots = static_cast<int>(SourceConceptMappings[category].GetSize());
    const int count = GetSourceConceptCount(category);
    int j = 0;
    try {
        for (int row = 0; row < n && !rs.IsEOF(); ++row) {
            CString mappings = ReadText(rs, u"Mappings");
            if (mappings == u" ")
                mappings.Empty();
            while (j < count && GetUserConceptMark(category, j) == 1)
                ++j;
            if (j >= slots)
                break;
            SourceConceptMappings[category].SetAt(j, mappings);
            ++j;
            rs.MoveNext();
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
}

void CQM1Doc::LoadConceptMappings(int) {}
void CQM1Doc::SetConceptMappings(int, int, CString) {}
BOOL CQM1Doc::RenumberMappingList(int, CString&, int, int, int) { return FALSE; }
void CQM1Doc::ShiftTargetEntryReferences(int, int, int) {}
void CQM1Doc::RemapConceptMappings(int) {}
void CQM1Doc::RefreshCategoryAfterSort(int) {}
CString CQM1Doc::GetMappingField(int, int, int) { return u"00000"; }
void CQM1Doc::SetMappingField(int, int, int, CString) {}
void CQM1Doc::GetCollocationCorrectionRule(int, int, CString& rule, CString& comment, CString& commentFonts)
{
    rule.Empty();
    comment.Empty();
    commentFonts.Empty();
}
void CQM1Doc::SetCollocationCorrectionRule(int, int, CString, CString, CString) {}
void CQM1Doc::SetExpansionRule(int, int, CString) {}
CString CQM1Doc::GetMappingExpansionRuleIfEnglish(int, int) { return CString(); }
CString CQM1Doc::GetMappingExpansionRule(int, int) { return CString(); }
CString CQM1Doc::GetThingThingRelationships(int) { return CString(); }
void CQM1Doc::SetThingThingRelationships(int, CString) {}
void CQM1Doc::UpdateThingThingRelationships() {}
BOOL CQM1Doc::OpenMappingRow(const CString&, int) { return FALSE; }
void CQM1Doc::ResolveMappingRow(int, int, CString& table, int& row)
{
    table.Empty();
    row = -1;
}
void CQM1Doc::RenumberStoredLists(const CString&, const std::function<BOOL(CString&)>&) {}
