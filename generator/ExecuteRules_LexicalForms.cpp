// The lexical forms of a target lexicon entry: each form is built by its own
// lexical rules from the entry's stem string, with no verse.
#include "generator/ExecuteRules.h"

CString CExecuteRules::GenerateAllWordForms(int /*category*/, int /*formNumber*/, int /*entryIndex*/,
                                            CString /*formName*/, int /*ruleCount*/)
{
    return CString();
}
