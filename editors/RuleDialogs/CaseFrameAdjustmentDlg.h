#pragma once
// CCaseFrameAdjustmentDlg: the "Output Editor" (template 278, shown with the
// title "Transfer Rule Input Structure Editor"). A structure typed on one
// line in bracket notation ("(np (adjp adj) n)") becomes, on OK, a coded
// structure: items each followed by "^" ("[", "]", "(n" "(v" "(j" "(d" "(",
// ")", a bare category "1-" ... "8-", or a source concept "2-14"), which the
// caller turns into its own structure. Always modal; the caller sets
// Document and, on IDOK, reads CodedStructure.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CCaseFrameAdjustmentDlg : public CDialog {
public:
    enum { IDD = 278 };
    static constexpr int MaxStructureLength = 1000;

    explicit CCaseFrameAdjustmentDlg(CWnd* pParent = nullptr);
    ~CCaseFrameAdjustmentDlg() override;

    CRichEdit3Ctrl TextBox;
    CString StructureText;
    CString CodedStructure;
    CQM1Doc* Document = nullptr;

    // Checks the brackets, codes every token and looks each word up in the
    // source lexicon; FALSE after saying why (or after the person declined
    // to choose among several concepts).
    BOOL ConvertStructure();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    // The item of a word: a concept of the source lexicon; empty when the
    // person cancelled the choice or the word is unknown (said).
    BOOL LookUpWord(const CString& word, CString& item);
};
