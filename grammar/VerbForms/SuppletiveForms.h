#pragma once
// The table of a "  Suppletive Forms" spellout rule: one layer per verb
// (its entry id, ">|<1|1|>|<2|200|", the form's definition and the verb's
// own form, "|"-ended cells), a comment per layer and the list of the verbs'
// ids, all three "~!!~"- or ","-ended as the stored rule holds them.
#include <functional>

#include "platform/afx.h"

class CSuppletiveForms {
public:
    struct Table {
        CString parsing;     // RulesParsing
        CString comments;    // TableComments
        CString targetWord;  // TargetWord
    };

    enum class Outcome {
        Changed,     // the verb's layer holds the new form
        Removed,     // the verb's layer is gone (the table may now be empty)
        Added,       // a layer was added for the verb
        OldMissing,  // the verb's layer doesn't hold the old form: nothing changed
        Nothing,     // an empty form for a verb without a layer: nothing to do
    };

    // Edits a layer's comment, "~$~"-joined in the table; FALSE keeps it.
    using CommentEditor = std::function<BOOL(CString& first, CString& second)>;

    // Puts `form` in place of `old` in the layer of the verb `id`, removes
    // the layer when `form` is empty, or adds a layer built from the last
    // one (or, in an empty table, from the form's definition `formEntry`).
    // The form is replaced in the layer's own form cell only.
    static Outcome Apply(Table& table, const CString& id, const CString& old, const CString& form,
                         const CString& formEntry, BOOL showName, const CommentEditor& editComment);

    // The first layer of a new rule.
    static CString FirstLayer(const CString& id, const CString& formEntry, const CString& form,
                              const CString& formName, BOOL showName);

    // A layer for verb `id` from a template layer, with `form` as its form.
    static CString BuildSuppletiveLayer(const CString& id, const CString& templateLayer, const CString& form);

    // A comment's two parts, "~$~"-joined, as the sample-sentence dialog
    // shows them "~!~"-joined.
    static void SplitComment(const CString& comment, CString& first, CString& second);
    static void ReadDialogText(const CString& text, CString& first, CString& second);
};
