/*
 * Splits a stored text at its first separator; any later separator stays in the outputs.
 */
#include "shared/PhraseBuilderStructures.h"

PhraseBuilderStructures PhraseBuilderStructures::Parse(const CString& stored)
{
    PhraseBuilderStructures s;
    const int at = stored.Find(u"^~^");
    s.Inputs = at < 0 ? stored : stored.Left(at);
    s.Outputs = at < 0 ? CString() : stored.Mid(at + 3);
    return s;
}
