/*
 * Edits font sizes, the target font, the embedded gloss size and the heights of two sample bars.
 * OnInitDialog loads the values from the document, sets the spin ranges and positions, and builds
 * the first size string. After that a spin click arrives in OnVScroll, which rebuilds
 * m_FontSizeSettings from the spins and then handles the spin that moved. The view font sizes stay
 * in that string, while gloss size, heights and target font are written to the document by their
 * handlers. The current source text type decides which language's fields the two source spins
 * edit.
 */
#include "views/Development/TranslationSetupFontsDlg.h"

#include <algorithm>
#include <cmath>

#include "document/QM1Doc.h"
#include "docshared/LexiconSetupDlg.h"
#include "openers/WindowOpeners.h"
#include "document/DevelopmentSettings.h"

IMPLEMENT_DYNAMIC(CTranslationSetupFontsDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CTranslationSetupFontsDlg, CPropertyPage)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(IDC_DS_TARGET_FONT, &CTranslationSetupFontsDlg::OnTargetFont)
    ON_BN_CLICKED(IDC_DS_EMBED_GLOSSES, &CTranslationSetupFontsDlg::OnEmbedGlosses)
    ON_BN_CLICKED(IDC_DS_ALPHABETIZING, &CTranslationSetupFontsDlg::OnAlphabetizingSequence)
    ON_BN_CLICKED(IDC_DS_LEXICON_SETUP, &CTranslationSetupFontsDlg::OnLexiconAndOntologySetup)
END_MESSAGE_MAP()

namespace {
// Fields of the font part.
enum { kGreekLinear, kHebrewLinear, kFeaturesLinear, kTargetLinear, kGreekTree, kHebrewTree, kFeaturesTree,
    // The values index m_FontSizes directly, so their order has to stay that of the stored fields;
    // kTopText is 10, the last of the eleven.
    kTargetTree, kEnglishLinear, kEnglishTree, kTopText };
// Both bars hang from the same top edge and grow downwards, side by side.
constexpr int kBarLeftSingle = 395, kBarLeftEntire = 422, kBarTop = 80, kBarWidth = 25;
}  // namespace

CTranslationSetupFontsDlg::CTranslationSetupFontsDlg() : CPropertyPage(IDD) {}
CTranslationSetupFontsDlg::~CTranslationSetupFontsDlg() = default;

void CTranslationSetupFontsDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DS_LINEAR_SOURCE_SPIN, m_linearSourceSpin);
    DDX_Control(pDX, IDC_DS_LINEAR_FEATURES_SPIN, m_linearFeaturesSpin);
    DDX_Control(pDX, IDC_DS_LINEAR_TARGET_SPIN, m_linearTargetSpin);
    DDX_Control(pDX, IDC_DS_TREE_SOURCE_SPIN, m_treeSourceSpin);
    DDX_Control(pDX, IDC_DS_TREE_FEATURES_SPIN, m_treeFeaturesSpin);
    DDX_Control(pDX, IDC_DS_TREE_TARGET_SPIN, m_treeTargetSpin);
    DDX_Control(pDX, IDC_DS_TOP_TEXT_SPIN, m_topTextSpin);
    DDX_Control(pDX, IDC_DS_GLOSS_SIZE_SPIN, m_glossSizeSpin);
    DDX_Control(pDX, IDC_DS_SINGLE_SENTENCE_SPIN, m_singleSentenceSpin);
    DDX_Control(pDX, IDC_DS_ENTIRE_VERSE_SPIN, m_entireVerseSpin);
    DDX_Control(pDX, IDC_DS_SINGLE_SENTENCE_BAR, m_singleSentenceBar);
    DDX_Control(pDX, IDC_DS_ENTIRE_VERSE_BAR, m_entireVerseBar);
    DDX_Text(pDX, IDC_DS_TARGET_FONT_TEXT, m_TargetFontText);
    DDX_Check(pDX, IDC_DS_EMBED_GLOSSES, m_EmbedGlosses);
}

// Type 0 is Hebrew, 1 and 2 are Greek, and anything above 2 uses the English field.
// TreeSourceField makes the same choice for the tree view, and the two have to stay in step.
int CTranslationSetupFontsDlg::LinearSourceField() const
{
    if (m_SourceTextType == 0)
        return kHebrewLinear;
    return m_SourceTextType <= 2 ? kGreekLinear : kEnglishLinear;
}

int CTranslationSetupFontsDlg::TreeSourceField() const
{
    if (m_SourceTextType == 0)
        return kHebrewTree;
    return m_SourceTextType <= 2 ? kGreekTree : kEnglishTree;
}

// Needs m_pDocument set before the page is created; without it the spins get no ranges or
// positions. The base call attaches the control members, so it has to precede their use.
BOOL CTranslationSetupFontsDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (!m_pDocument)
        return TRUE;
    CQM1Doc& doc = *m_pDocument;
    const CString fontPart = DevelopmentSettings::FontPart(doc.GetDevelopmentSetup());
    m_SourceTextType = doc.CurrentSourceTextType;
    // Ranges are set before positions because a spin control holds its position within its range.
    for (CSpinButtonCtrl* spin : {&m_linearSourceSpin, &m_linearFeaturesSpin, &m_linearTargetSpin, &m_treeSourceSpin,
             &m_treeFeaturesSpin, &m_treeTargetSpin, &m_glossSizeSpin})
        spin->SetRange(9, 40);
    m_topTextSpin.SetRange(9, 50);
    m_singleSentenceSpin.SetRange(50, 200);
    m_entireVerseSpin.SetRange(50, 200);
    // For types above 2 the two labels keep the text of the dialog template.
    if (m_SourceTextType <= 2) {
        const LPCTSTR language = m_SourceTextType == 0 ? u"Hebrew:" : u"Greek:";
        SetDlgItemText(IDC_DS_LINEAR_SOURCE_LABEL, language);
        SetDlgItemText(IDC_DS_TREE_SOURCE_LABEL, language);
    }

    const int greek = doc.GetSourceFontSize(1), hebrew = doc.GetSourceFontSize(0), english = doc.GetSourceFontSize(5);
    const int target = doc.GetTargetFontSize(FALSE, CString());
    // The second list gives one size per field in the order of the enum: 10 for features, 12 for
    // the top text, and the document's own sizes for the languages.
    m_FontSizes = DevelopmentSettings::ReadFontSizes(
        fontPart, {greek, hebrew, 10, target, greek, hebrew, 10, target, english, english, 12});
    m_linearSourceSpin.SetPos(m_FontSizes[LinearSourceField()]);
    m_treeSourceSpin.SetPos(m_FontSizes[TreeSourceField()]);
    m_linearFeaturesSpin.SetPos(m_FontSizes[kFeaturesLinear]);
    m_treeFeaturesSpin.SetPos(m_FontSizes[kFeaturesTree]);
    m_linearTargetSpin.SetPos(m_FontSizes[kTargetLinear]);
    m_treeTargetSpin.SetPos(m_FontSizes[kTargetTree]);
    m_topTextSpin.SetPos(m_FontSizes[kTopText]);
    // Reads the positions back, so the string holds what the spins accepted: a stored source size
    // of 60 becomes 40, the top of its range.
    BuildFontSizeSettings();

    ShowTargetFont();
    m_EmbedGlosses = doc.DisplayGlossesInGeneratedText ? TRUE : FALSE;
    m_EmbeddedGlossSize = doc.GetIntProperty(1);
    m_glossSizeSpin.SetPos(m_EmbeddedGlossSize);
    m_SingleSentenceHeight = doc.GetIntProperty(3);
    m_singleSentenceSpin.SetPos(m_SingleSentenceHeight);
    PlaceBar(m_singleSentenceBar, kBarLeftSingle, m_SingleSentenceHeight);
    m_EntireVerseHeight = doc.GetIntProperty(4);
    m_entireVerseSpin.SetPos(m_EntireVerseHeight);
    PlaceBar(m_entireVerseBar, kBarLeftEntire, m_EntireVerseHeight);
    UpdateData(FALSE);
    // The target's alphabetizing character sequence is the sorting window's.
    if (!CWindowOpeners::IsRegistered(OpenerWindow::Sorting))
        if (CWnd* button = GetDlgItem(IDC_DS_ALPHABETIZING))
            button->EnableWindow(FALSE);
    doc.CurrentHelpTopic = kFontsPageHelpTopic;
    return TRUE;
}

// The pages write to one help topic in the document, so it is set again on activation;
// OnInitDialog runs only when the page is created.
BOOL CTranslationSetupFontsDlg::OnSetActive()
{
    if (m_pDocument)
        m_pDocument->CurrentHelpTopic = kFontsPageHelpTopic;
    return CPropertyPage::OnSetActive();
}

// The height value is used directly as pixels: 90 gives a bar from y 80 to y 170.
void CTranslationSetupFontsDlg::PlaceBar(CRichEdit3Ctrl& bar, int x, int height)
{
    if (bar.GetSafeHwnd())
        bar.MoveWindow(x, kBarTop, kBarWidth, height);
}

// Refreshes only the member; the caller has to follow with UpdateData(FALSE) to show it.
// m_pDocument must not be null here, which both callers check first.
void CTranslationSetupFontsDlg::ShowTargetFont()
{
    CString text;
    text.Format(u"%s - %d", m_pDocument->GetTargetFontName(FALSE, CString()).GetString(),
        m_pDocument->GetTargetFontSize(FALSE, CString()));
    m_TargetFontText = text;
}

// Writes the seven fields that have a spin and leaves the other four as read, so editing with a
// Hebrew source keeps the stored Greek and English sizes.
void CTranslationSetupFontsDlg::BuildFontSizeSettings()
{
    // Before the spins are attached there are no positions to read, and reading them would
    // overwrite the stored sizes.
    if (!m_linearSourceSpin.GetSafeHwnd())
        return;
    m_FontSizes[LinearSourceField()] = m_linearSourceSpin.GetPos();
    m_FontSizes[kFeaturesLinear] = m_linearFeaturesSpin.GetPos();
    m_FontSizes[kTargetLinear] = m_linearTargetSpin.GetPos();
    m_FontSizes[TreeSourceField()] = m_treeSourceSpin.GetPos();
    m_FontSizes[kFeaturesTree] = m_treeFeaturesSpin.GetPos();
    m_FontSizes[kTargetTree] = m_treeTargetSpin.GetPos();
    m_FontSizes[kTopText] = m_topTextSpin.GetPos();
    m_FontSizeSettings = DevelopmentSettings::FormatFontSizes(m_FontSizes);
}

// Handles the clicks of all the spins, told apart by control id. The size string is rebuilt before
// the early return, so it is current even after the closing SB_ENDSCROLL message, which does
// nothing more.
void CTranslationSetupFontsDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    BuildFontSizeSettings();
    if (nSBCode == SB_ENDSCROLL || !m_pDocument)
        return;
    UpdateData(TRUE);
    // A scroll message without a control gives id 0, which falls to the default case.
    const int id = pScrollBar ? pScrollBar->GetDlgCtrlID() : 0;
    switch (id) {
    case IDC_DS_GLOSS_SIZE_SPIN:
        m_EmbeddedGlossSize = m_glossSizeSpin.GetPos();
        m_pDocument->SetIntProperty(1, m_EmbeddedGlossSize);
        break;
    case IDC_DS_SINGLE_SENTENCE_SPIN:
        m_SingleSentenceHeight = m_singleSentenceSpin.GetPos();
        m_pDocument->SetIntProperty(3, m_SingleSentenceHeight);
        PlaceBar(m_singleSentenceBar, kBarLeftSingle, m_SingleSentenceHeight);
        SetModified();
        break;
    case IDC_DS_ENTIRE_VERSE_SPIN:
        m_EntireVerseHeight = m_entireVerseSpin.GetPos();
        m_pDocument->SetIntProperty(4, m_EntireVerseHeight);
        PlaceBar(m_entireVerseBar, kBarLeftEntire, m_EntireVerseHeight);
        SetModified();
        break;
    // These sizes already stand in m_FontSizeSettings; the document is not written here, the page
    // is only marked as changed.
    case IDC_DS_LINEAR_SOURCE_SPIN:
    case IDC_DS_TREE_SOURCE_SPIN:
    case IDC_DS_TREE_FEATURES_SPIN:
    case IDC_DS_LINEAR_TARGET_SPIN:
    case IDC_DS_TREE_TARGET_SPIN:
    case IDC_DS_LINEAR_FEATURES_SPIN:
        SetModified();
        break;
    default:  // the top text: the string carries it
        break;
    }
    CPropertyPage::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CTranslationSetupFontsDlg::OnTargetFont()
{
    if (!m_pDocument)
        return;
    const CString name = m_pDocument->GetTargetFontName(FALSE, CString());
    const int size = m_pDocument->GetTargetFontSize(FALSE, CString());
    LOGFONT lf{};
    // Points to pixels at 96 dpi, negative because LOGFONT then takes it as character height. Size
    // 12 gives -15.996 - 0.49 = -16.486, cut to -16.
    lf.lfHeight = static_cast<LONG>(std::trunc(-(size * 1.333) - 0.49));
    lf.lfWeight = 400;
    // At most LF_FACESIZE - 1 characters, which leaves room for the closing null written after the
    // loop.
    const int length = std::min(name.GetLength(), LF_FACESIZE - 1);
    for (int i = 0; i < length; ++i)
        lf.lfFaceName[i] = name[i];
    lf.lfFaceName[length] = 0;
    // CF_INITTOLOGFONTSTRUCT makes the dialog open on the font described in lf.
    CFontDialog dialog(&lf, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT, nullptr, nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    LOGFONT chosen{};
    dialog.GetCurrentFont(&chosen);
    const CString face = chosen.lfFaceName;
    // The reverse of the conversion above: -16 gives 12 + 0.49, cut to 12, so accepting an
    // unchanged 12-point font keeps its size.
    const int points = static_cast<int>(std::trunc(-chosen.lfHeight * 0.75 + 0.49));
    m_pDocument->SetTargetFontName(face, FALSE);
    m_pDocument->SetTargetFontSize(points, FALSE);
    m_TargetFontText.Format(u"%s - %d", face.GetString(), points);
    UpdateData(FALSE);
    SetModified();
}

// Reading the box into m_EmbedGlosses also keeps a later UpdateData(FALSE), as after a font
// choice, from putting the old tick back.
void CTranslationSetupFontsDlg::OnEmbedGlosses()
{
    UpdateData(TRUE);
    if (m_pDocument)
        m_pDocument->SetFlagProperty(7, m_EmbedGlosses);
}

void CTranslationSetupFontsDlg::OnAlphabetizingSequence()
{
    if (!m_pDocument)
        return;
    OpenerInputs in;
    in.doc = m_pDocument;
    in.mode = 1;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::Sorting, in, out, this);
}

// Marks the page as changed however the dialog was closed, and reads the target font again from
// the document so that the text shows what is stored now.
void CTranslationSetupFontsDlg::OnLexiconAndOntologySetup()
{
    if (!m_pDocument)
        return;
    CLexiconSetupDlg dialog(static_cast<CWnd*>(this));
    dialog.Document = m_pDocument;
    dialog.DoModal();
    SetModified();
    ShowTargetFont();
    UpdateData(FALSE);
}
