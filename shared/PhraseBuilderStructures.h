#pragma once
// The structures of a Phrase Builder layer's corner cell or of one of its row
// labels, as stored: the input structures, "^~^" and the output structures.
// The editor writes them and the generator reads them, through this one
// parser. Outputs are parallel to the inputs, so "^~^" is written only when
// there are outputs; a text without it is all input.
#include "platform/afx.h"

struct PhraseBuilderStructures {
    CString Inputs, Outputs;
    // Cuts at the first "^~^", wherever it stands (a text that begins with
    // it has outputs and no inputs).
    static PhraseBuilderStructures Parse(const CString& stored);
    CString Stored() const { return Outputs.IsEmpty() ? Inputs : Inputs + u"^~^" + Outputs; }
    // A row label: "name@" and the structures.
    static CString RowLabel(const CString& name, const PhraseBuilderStructures& structures)
    {
        return name + u"@" + structures.Stored();
    }
};
