#pragma once
// CConceptGlossPrompt: the gloss and comment of a new concept ("Gloss:" and
// "Comment:" boxes). The full dialog of the lexicon entry screens replaces it;
// until that exists this one stands in for it. After IDOK, Gloss and Comment
// hold the boxes' texts as typed.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CConceptGlossPrompt : public CDialog {
public:
    enum { IDD = IDD_CONCEPT_GLOSS };

    explicit CConceptGlossPrompt(CWnd* pParent = nullptr);

    CString Gloss;
    CString Comment;

protected:
    void OnOK() override;
};
