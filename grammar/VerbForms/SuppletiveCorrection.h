#pragma once
// A corrected verb form stored as a suppletive form: the verb's layer in the
// "  Suppletive Forms" table rule of the Verb spellout group named after the
// form, added, changed or removed.
#include "grammar/VerbForms/SuppletiveForms.h"

class CQM1Doc;

class CSuppletiveCorrection {
public:
    // formEntry is the form's definition (name "@" values). FALSE, with a
    // message, when the project has no Verb spellout group of the form's
    // name, when the verb's layer doesn't hold the old form, or when the
    // rule could not be written; nothing is written then.
    static BOOL Apply(CQM1Doc& doc, const CString& formEntry, const CString& verbId, const CString& oldForm,
                      const CString& newForm, BOOL showFormName, const CSuppletiveForms::CommentEditor& editComment);
    // The group of the form's name; empty when the project has none.
    static CString FindFormGroup(CQM1Doc& doc, const CString& formName);
};
