// Constituent moves: the token shift of one move and the two move steps of
// an output structure.
#include "generator/ExecuteRules.h"

int CExecuteRules::MoveConstituent(int, int, int, CString) { return 0; }
void CExecuteRules::RenumberFoundPositions(int, int, int) {}
void CExecuteRules::RenumberInsertedLocations(int, int, int) {}
void CExecuteRules::MoveIntoInsertedConstituents(CString) {}
void CExecuteRules::ApplyMoveEntries(CString) {}
