#pragma once
// CInsertConstituentDlg: the modifier of a target stem, that is the words
// that modify it, a tag that classifies them and an optional gloss. The tag
// list offers every tag the modifiers of the same category already use. The
// caller sets Modifier (the stored "words[tag](gloss)" text), Category,
// ShowGloss, FontName and Document, runs DoModal and on IDOK reads Modifier
// (the words alone), Tag and Gloss.
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CInsertConstituentDlg : public CDialog {
public:
    enum { IDD = IDD_INSERT_CONSTITUENT };

    explicit CInsertConstituentDlg(CWnd* pParent = nullptr);

    CString Modifier;
    CString Tag;
    CString Gloss;
    int Category = 0;
    BOOL ShowGloss = FALSE;
    CString FontName;
    CQM1Doc* Document = nullptr;

    // Fills the tag box with the distinct tags of the category's modifiers.
    void FillTagList();
    // The message refusing a part of the modifier that holds a character of
    // the stem field's format, or "" when it holds none.
    static CString RefusalOf(const CString& text, LPCTSTR what);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CRichEdit3Ctrl m_words;
    CRichEdit3Ctrl m_gloss;
};
