// The gloss and comment dialog as the stores ask for it.
#include "docshared/NewWordGlossDlg.h"

BOOL AskNewStemGloss(CQM1Doc& doc, CString& gloss, CString& glossFonts, CString& comment, CString& commentFonts,
    CString& sampleSentence)
{
    CNewWordGlossDlg dialog;
    dialog.Mode = 0;
    dialog.Document = &doc;
    dialog.Gloss = gloss;
    dialog.GlossFonts = glossFonts;
    dialog.Comment = comment;
    dialog.CommentFonts = commentFonts;
    dialog.SampleSentences = sampleSentence;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    gloss = dialog.Gloss;
    glossFonts = dialog.GlossFonts;
    comment = dialog.Comment;
    commentFonts = dialog.CommentFonts;
    sampleSentence = dialog.SampleSentences;
    return TRUE;
}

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
