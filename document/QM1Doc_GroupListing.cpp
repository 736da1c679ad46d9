// The rules of one rule group listed for the rule trees.
#include "document/QM1Doc.h"

CString CQM1Doc::ListGroupRules(int, int, CString, BOOL, CString)
{
    return CString();
}
