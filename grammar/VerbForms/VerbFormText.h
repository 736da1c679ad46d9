#pragma once
// The text forms of verb forms: the VerbFormGeneration setting (entries
// "name@features&width~!~"), the letters of a form's feature values, the
// labels of the five-token test clause and the cleaning of a generated word.
#include <vector>

#include "platform/afx.h"

class CVerbFormText {
public:
    struct Entry {
        CString name;
        CString features;
        CString width;
    };

    static std::vector<Entry> ParseSetting(const CString& setting);
    static CString BuildEntry(const CString& name, const CString& features, const CString& width);

    // A form name may not carry the setting's separators; says which one.
    static BOOL CheckFormName(const CString& name);

    // One letter per ","-ended position, "." where nothing was picked:
    // "A,,B," gives "A.B".
    static CString ValueLetters(const CString& values);

    // The labels of the test clause from a form's values (its name and "@"
    // already removed) and the verb's own feature codes.
    static void BuildTestLabels(const CString& formValues, const CString& verbFeatures, CString& clauseLabel,
                                CString& verbPhraseLabel, CString& verbLabel);

    // The generated word without its bracketed parts and "+" signs.
    static CString CleanGeneratedForm(CString text);
};
