// Editing the stored lists behind the list picker: semantic domains, grammar
// topics, residue topics, lexical-form groups and target features.
#include "shared/SemanticDomainNamesDlg.h"

#include "document/QM1Doc.h"

// Modes 17 and 19 add no entry: column 0 of each row is set to "1", so with three rows the rows 0,
// 1 and 2 change, and the method returns before AddListEntry.
void CSemanticDomainNamesDlg::OnAddButton()
{
    if (Mode == 17 || Mode == 19) {
        for (long row = 0; row < RowCount(); ++row)
            SetCellText(row, 0, u"1");
        return;
    }
    AddListEntry();
}

void CSemanticDomainNamesDlg::AddListEntry() {}
void CSemanticDomainNamesDlg::RenameListEntry(long) {}
void CSemanticDomainNamesDlg::OnCellMouseDownGrid1661(short, long, long, long, long*) {}
void CSemanticDomainNamesDlg::OnCellChangedGrid1661(long, long) {}
void CSemanticDomainNamesDlg::OnRowDeletedGrid1661(long) {}
// Only raises the flag; the row number is not kept.
void CSemanticDomainNamesDlg::OnRowInsertedGrid1661(long) { RowInserted = TRUE; }
void CSemanticDomainNamesDlg::OnBeforeRowDeleteGrid1661(long, long*) {}
void CSemanticDomainNamesDlg::OnBeforeCellEditGrid1661(long, long, long*) {}
CString CSemanticDomainNamesDlg::NextGrammarTopicNumber(const CString&) { return u"1"; }
// Gives back the list as passed, whatever position and item come with it.
CString CSemanticDomainNamesDlg::InsertListItemAt(const CString& list, int, const CString&) { return list; }
// FALSE comes back and the string passed by reference keeps the value it had before the call.
BOOL CSemanticDomainNamesDlg::PromptForText(int, CString&) { return FALSE; }
void CSemanticDomainNamesDlg::StoreDomainList(const CString&) {}
void CSemanticDomainNamesDlg::StoreTopics(const CString&) {}
BOOL CSemanticDomainNamesDlg::RenameGrammarTopic(const CString&, const CString&) { return FALSE; }
BOOL CSemanticDomainNamesDlg::CheckGrammarTopicName(const CString&) { return FALSE; }
