// The lexical forms of target entries: the generator builds them, through the
// hook it sets at start-up.
#include "document/QM1Doc.h"

std::function<CString(CQM1Doc& doc, int category, int n, int entryIndex, CString formName)>
    CQM1Doc::LexicalFormGenerator;

CString CQM1Doc::GenerateLexicalForm(int category, int n, int entryIndex, CString formName)
{
    if (!LexicalFormGenerator)
        return CString();
    return LexicalFormGenerator(*this, category, n, entryIndex, formName);
}
