// The gloss and comment dialog as the stores ask for it.
#include "docshared/NewWordGlossDlg.h"

namespace {

// One text with its run list ("text~!~runs") in the dialog's third field.
BOOL AskSingleText(CWnd* parent, CQM1Doc* doc, int mode, CString& text)
{
    CNewWordGlossDlg dialog(parent);
    dialog.Mode = mode;
    dialog.Document = doc;
    dialog.SampleSentences = text;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    text = dialog.SampleSentences;
    return TRUE;
}

}  // namespace

BOOL AskRuleComment(CWnd* parent, CQM1Doc& doc, CString& text) { return AskSingleText(parent, &doc, 5, text); }

BOOL AskSuppletiveGloss(CQM1Doc* doc, CString& glossAndComment)
{
    return AskSingleText(nullptr, doc, 3, glossAndComment);
}
