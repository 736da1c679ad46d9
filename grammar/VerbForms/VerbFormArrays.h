#pragma once
// The generated forms and their histories, one array per form (up to 20),
// each indexed by verb row. Reads and writes outside the arrays are passed
// by; a deleted form takes its words with it.
#include <array>

#include "platform/afx.h"

class CVerbFormArrays {
public:
    static constexpr int MaxForms = 20;

    // Sizes every array to the verbs; entries of verbs that stay keep their text.
    void Resize(int verbCount);
    int VerbCount() const { return m_verbCount; }

    // form is 0-based; FALSE when form or verb is outside the arrays.
    BOOL StoreGeneratedForm(int verb, int form, const CString& text, const CString& history);
    CString Form(int verb, int form) const;
    CString History(int verb, int form) const;
    // The form's words go; the forms after it move down one place.
    void RemoveForm(int form);
    void Clear(int form);

private:
    BOOL Holds(int verb, int form) const;
    int m_verbCount = 0;
    std::array<CStringArray, MaxForms> m_forms;
    std::array<CStringArray, MaxForms> m_histories;
};
