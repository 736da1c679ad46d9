#pragma once
// The search structure of the structure search: a sequence of at most 250
// tokens (clause and phrase brackets and words, each with a label of its
// category and feature constraints), the edits the pattern buttons make to
// it, and the texts the structure finder is handed. The dialog keeps one,
// runs the pickers and asks this model to change the structure; nothing
// here opens a window but the plain messages of refused edits.
#include "platform/afx.h"

class CStructurePattern {
public:
    static constexpr int Capacity = 250;
    // The edit modes of the pattern buttons.
    enum Mode {
        NoMode = 0,
        SubordinateOpen = 3, SubordinateClose = 4,
        ObjectPhraseOpen = 5, ObjectPhraseClose = 6,
        EventPhraseOpen = 7, EventPhraseClose = 8,
        ObjectAttributeOpen = 9, ObjectAttributeClose = 10,
        EventAttributeOpen = 11, EventAttributeClose = 12,
        FeaturesMode = 13, AddWordMode = 14, InsertWordMode = 15, NotPresentMode = 16,
        MoveMode = 20, PutBackMode = 21, DeleteMode = 26, NominalIndexMode = 29,
    };

    CStructurePattern();

    CStringArray PatternWords;
    CStringArray PatternLabels;
    int TokenMarks[Capacity] = {};
    int NominalIndices[Capacity] = {};
    int TokenCount = 0;
    int SelectedToken = -1;
    int EditMode = NoMode;
    CString MovedWord, MovedLabel;
    int MovedIndex = 0;
    CString PatternFieldSeparator = u"~|";

    // "{" "c-", "}": two tokens, the closing one selected.
    void ResetStructure();
    void ClearTokenMarks();
    // Moves the tokens from `position` one place up; FALSE (with a message)
    // when the structure is full.
    BOOL OpenGapAt(int position);
    // Modes 3-12 at the selected token: the bracket of the mode, then the
    // other bracket of the pair is next.
    BOOL InsertBracket();
    // A word token at the selection (or at the end when nothing is
    // selected); the selection stays where it was.
    BOOL InsertStructureWord(const CString& word, int category);
    // The selected token; a message when nothing is selected.
    void DeleteStructureWord();
    // Not Present on the selected token, and on an opening bracket every
    // token up to the first closing one of its kind.
    void ToggleNotPresent();
    // One alternative concept ("A" + name) added to the selected word, or
    // taken out when it is one already.
    void ToggleAlternative(const CString& alternative);
    // The selected label's FeatureSpec replaced.
    void SetFeatures(const CString& featureSpec);
    // The nominal index of the selected noun; FALSE with a message on other tokens.
    BOOL SetNominalIndex(int index);
    // Move: the selected token taken out (mode 20), or put back before the
    // selected one (mode 21).
    void TakeOut();
    BOOL PutBack();
    // A main proposition appended at the end.
    BOOL AddMainProposition();
    // What a click with the current mode does at the selection, for the
    // modes that need no picker.
    void ApplySimpleMode();

    CString BuildSearchStructureText() const;
    CString BuildNominalIndexText() const;
    // TRUE when a search for `searchCategory` may start; else a message.
    BOOL ValidateSearchStructure(int searchCategory) const;
    // TRUE when every bracket of the structure is closed by its own kind;
    // else a message naming the one left open.
    BOOL CheckBrackets() const;
    // The trigger concept as the finder wants it: the whole word of the first
    // token whose first alternative it is, or itself.
    CString TriggerWord(const CString& alternative) const;
    // One Problem Texts entry for a verse found.
    static CString ProblemTextsEntry(int sourceTextType, int book, int chapter, int verse, int audience);
    static int CategoryFromTag(const CString& label);
    static CString SearchCategoryName(int category);

private:
    void RemoveAt(int position);
};
