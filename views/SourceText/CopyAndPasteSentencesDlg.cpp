/*
 * Asks how many sentences to copy and into which verse, and leaves the answers in public members
 * for the opener, which sets the inputs before the dialog runs. Turning the sentence spin calls
 * back into the opener to recolour the chosen sentences; OK reads both spins a last time.
 */
#include "views/SourceText/CopyAndPasteSentencesDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/ui/ScrollBar.h"
#include "shared/CaptionWidth.h"

BEGIN_MESSAGE_MAP(CCopyAndPasteSentencesDlg, CDialog)
    ON_BN_CLICKED(IDOK, &CCopyAndPasteSentencesDlg::OnBnClickedOk)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CCopyAndPasteSentencesDlg::CCopyAndPasteSentencesDlg(CWnd* parent) : CDialog(IDD, parent) {}

CSpinButtonCtrl& CCopyAndPasteSentencesDlg::Spin(int id) { return *static_cast<CSpinButtonCtrl*>(GetDlgItem(id)); }

BOOL CCopyAndPasteSentencesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template is narrower than its title bar needs.
    CString caption;
    GetWindowText(caption);
    WidenToCaption(*this, caption);
    CenterWindow();
    if (CWnd* firstEmpty = GetDlgItem(IDC_FIRST_EMPTY))
        firstEmpty->SetWindowText(u"First empty verse is My Examples 1:" + FirstEmptyVerseText + u".");
    // The spin holds 16 bits.
    Spin(IDC_SENTENCES_SPIN).SetRange(1, static_cast<short>(std::clamp(SentencesAvailable, 1, 32767)));
    Spin(IDC_SENTENCES_SPIN).SetPos(1);
    // My Examples: book 11, chapter 1 of the grammar introduction's texts.
    const int verses = Doc ? CReferenceUtils::GetVerseCount(11, 1, GrammarIntroduction, Doc) : 500;
    Spin(IDC_TARGET_VERSE_SPIN).SetRange(1, static_cast<short>(std::clamp(verses, 1, 32767)));
    Spin(IDC_TARGET_VERSE_SPIN).SetPos(1);
    SentencesToCopy = 1;
    return TRUE;
}

void CCopyAndPasteSentencesDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL)
        return;
    if (pScrollBar && pScrollBar->GetDlgCtrlID() == IDC_SENTENCES_SPIN) {
        const int position = Spin(IDC_SENTENCES_SPIN).GetPos();
        // Only a changed number triggers the callback, so repeated scroll messages do not recolour
        // the verse.
        if (position != SentencesToCopy) {
            SentencesToCopy = position;
            if (HighlightSentences)
                HighlightSentences(FirstTokenPosition, SentencesToCopy);
        }
    }
    CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CCopyAndPasteSentencesDlg::OnBnClickedOk()
{
    // Read again here, so that a number set without a scroll message counts too.
    SentencesToCopy = Spin(IDC_SENTENCES_SPIN).GetPos();
    TargetVerse = Spin(IDC_TARGET_VERSE_SPIN).GetPos();
    CDialog::OnOK();
}
