// The project's own source concepts (Source_Users* tables), the category
// mappings written back to the project, and the "be-" events derived from
// object attributes that convert to verbs.
#include "document/QM1Doc.h"

int CQM1Doc::FindUserSourceWordRow(int, int) { return -1; }
int CQM1Doc::HasUserSourceWords(int) { return 0; }
void CQM1Doc::SaveCategoryMappings(int) {}
void CQM1Doc::AddUserDefinedEventsToOntology() {}
void CQM1Doc::DeleteUserSourceWord(int, int) {}
CString CQM1Doc::GetConvertToVerbSetting(int) { return CString(); }
