/*
 * Lets the person define a feature by a grid of value names with one-character codes and a comment
 * in two fonts. A name entered in column 0 is checked and gets a suggested code in column 1. OK
 * checks the whole grid, joins the rows into the stored list and saves it through Document; a
 * failed check or save leaves the dialog open. The comment box keeps two leading blanks, and the
 * Alt key switches between Arial and the target font for what is typed next.
 */
#include "editors/RuleDialogs/FeatureValuesDlg.h"

#include "document/QM1Doc.h"
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "openers/WindowOpeners.h"
#include "shared/FontRuns.h"

namespace {

// This background tells the person that typing is in the target font; the plain colour means
// Arial.
const COLORREF TargetTypingColour = RGB(243, 156, 243);
const COLORREF PlainColour = RGB(255, 255, 255);

// Characters a value's name may not hold: "/" and "|" end its part of the
// stored "Name/L|" list.
constexpr char16_t kSeparators[] = {u'/', u'|'};

}  // namespace

BEGIN_MESSAGE_MAP(CFeatureValuesDlg, CDialog)
    ON_EN_CHANGE(IDC_FV_COMMENT, &CFeatureValuesDlg::OnChangeComment)
    ON_EN_KILLFOCUS(IDC_FV_COMMENT, &CFeatureValuesDlg::OnKillfocusComment)
    ON_NOTIFY(EN_MSGFILTER, IDC_FV_COMMENT, &CFeatureValuesDlg::OnMsgfilterComment)
    ON_MESSAGE(WM_HELPHITTEST, &CFeatureValuesDlg::OnHelpHitTest)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CFeatureValuesDlg, CDialog)
    ON_EVENT(CFeatureValuesDlg, IDC_FV_GRID, 6, OnCellChangedGrid1032, VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

std::unique_ptr<CFeatureValuesDlg> CFeatureValuesDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CFeatureValuesDlg>();
    dialog->Owner = owner;
    return dialog;
}

CFeatureValuesDlg::CFeatureValuesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CFeatureValuesDlg::~CFeatureValuesDlg() = default;

BOOL CFeatureValuesDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CFeatureValuesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FV_COMMENT, CommentBox);
    DDX_Control(pDX, IDC_FV_GRID, Grid);
    DDX_Text(pDX, IDC_FV_FEATURE_NAME, FeatureName);
}

BOOL CFeatureValuesDlg::OnInitDialog()
{
    MoveWindow(230, 108, 558, 460);
    CDialog::OnInitDialog();
    Grid.GetColumns().GetItem(0).SetWidth(410.0f);
    // Without a Document, Alt switches from Arial to Arial.
    TargetFontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    CommentBox.SetDefaultCharFormat(arial);
    // A rich edit control sends EN_CHANGE and EN_MSGFILTER only when its event mask asks for them.
    // Without these bits neither the repair of the blanks nor the Alt key would work.
    CommentBox.SetEventMask(CommentBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    TargetFontTyping = 0;
    SavedValues.Empty();
    Comment = u"  ";
    // The flag makes OnChangeComment ignore the text set here.
    m_repairing = TRUE;
    CommentBox.SetTextEx(Comment, 1200, ST_DEFAULT);
    m_repairing = FALSE;
    FormatLeadingSpaces();
    return TRUE;
}

// 0x20000 is the base MFC adds to a dialog's resource number to form its help context.
LRESULT CFeatureValuesDlg::OnHelpHitTest(WPARAM, LPARAM) { return 0x20000 + IDD; }

CString CFeatureValuesDlg::CellText(long row, long column)
{
    CString text;
    CDatatblValue(Grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

void CFeatureValuesDlg::SetCellText(long row, long column, const CString& text)
{
    Grid.GetCells().GetItem(row, column).SetValue(CDatatblValue(text));
}

// ---- The grid --------------------------------------------------------------------

void CFeatureValuesDlg::OnCellChangedGrid1032(long row, long column)
{
    // Only names are handled. A code in column 1, typed or suggested, is left for OnOK to check.
    if (column != 0)
        return;
    const CString name = CellText(row, 0);
    for (char16_t separator : kSeparators) {
        if (name.Find(separator) < 0)
            continue;
        CString message;
        message.Format(u"The character '%s' is not permitted in a feature value's name.  Please enter a new Value Name.",
            CString(separator).GetString());
        AfxMessageBox(message);
        SetCellText(row, 0, CString());
        return;
    }
    const CString suggestion = SuggestValueCharacter(name);
    if (!suggestion.IsEmpty())
        SetCellText(row, 1, suggestion);
}

// Prefers a letter of the name, taken as typed, then in lower case, then in upper case. For
// "Plural" with "P" in use it gives "p"; with both in use it goes on to "l". When no letter of the
// name is free it takes the first free allowed character, and when none is left it returns an
// empty string and the cell stays as it is.
CString CFeatureValuesDlg::SuggestValueCharacter(const CString& name)
{
    CString free = AllowedCharacters;
    const long rows = Grid.GetRows().GetCount();
    for (long r = 0; r < rows; ++r) {
        const CString used = CellText(r, 1);
        for (int i = 0; i < used.GetLength(); ++i)
            free.Remove(used[i]);
    }
    for (int i = 0; i < name.GetLength(); ++i) {
        const CString c(name[i]);
        CString lower = c, upper = c;
        lower.MakeLower();
        upper.MakeUpper();
        for (const CString& candidate : {c, lower, upper})
            if (candidate.GetLength() == 1 && free.Find(candidate[0]) >= 0)
                return candidate;
    }
    return free.IsEmpty() ? CString() : free.Left(1);
}

// ---- OK and Cancel ---------------------------------------------------------------

void CFeatureValuesDlg::OnOK()
{
    UpdateData(TRUE);
    const CString allowed = AllowedCharacters;
    CString used;
    int characters = 0;
    // The first pass looks at the codes alone, so a bad or repeated code is reported before any
    // row is called incomplete.
    for (long r = 0; r < Rows; ++r) {
        const CString c = CellText(r, 1);
        if (c.IsEmpty())
            continue;
        CString message;
        if (c.GetLength() != 1 || allowed.Find(c[0]) < 0) {
            message.Format(u"The character '%s' in row %i is not a valid character.  Please use only the upper and "
                           u"lower case alphabetic characters and the numerals.",
                c.GetString(), static_cast<int>(r + 1));
            AfxMessageBox(message);
            return;
        }
        // Find tells upper from lower case, so "S" and "s" are two different codes.
        if (used.Find(c[0]) >= 0) {
            message.Format(u"The character '%s' has been used for a second time in row %i.  Please correct this "
                           u"situation.",
                c.GetString(), static_cast<int>(r + 1));
            AfxMessageBox(message);
            return;
        }
        used += c;
        ++characters;
    }
    const CString tooFew = u"Please enter at least two feature values for this feature.";
    // Rows are counted by their codes. One with a code but no name counts here and is refused in
    // the next pass.
    if (characters < 2) {
        AfxMessageBox(tooFew);
        return;
    }
    // Every complete row is a value; an empty row between values is passed
    // over, so that no value typed below it is lost.
    CString values;
    int count = 0;
    TCHAR first = 0;
    for (long r = 0; r < Rows; ++r) {
        const CString name = CellText(r, 0), c = CellText(r, 1);
        if (name.IsEmpty() && c.IsEmpty())
            continue;
        CString message;
        if (c.IsEmpty()) {
            message.Format(u"Please enter a Character for row %i.", static_cast<int>(r + 1));
            AfxMessageBox(message);
            return;
        }
        if (name.IsEmpty()) {
            message.Format(u"Please enter a Value Name for row %i.", static_cast<int>(r + 1));
            AfxMessageBox(message);
            return;
        }
        // The first value's code is what AppendConceptFeatureValue receives for the category's
        // words.
        if (!count)
            first = c[0];
        // Rows "Singular", "S" and "Plural", "P" give "Singular/S|Plural/P|". The name check in
        // the grid keeps both separators out of the names.
        values += name + u"/" + c + u"|";
        ++count;
    }
    // 1200 is the code page of UTF-16, so the text is read without conversion to a narrow
    // character set.
    CommentBox.GetText(Comment, 1200);
    CommentFonts = FontRuns::Read(CommentBox, 0).Text();
    if (Document) {
        // Category 0 takes the phonetic features, which have no word codes to extend.
        if (Category == 0) {
            // A feature the project refused (said) keeps the dialog for
            // another try or Cancel.
            if (!Document->SavePhoneticFeature(FeatureName, values, Comment, CommentFonts))
                return;
        } else {
            // The feature, its values, the rules rewritten for its place and
            // every word's code for it are one change, made only now: a
            // refusal or a stop half way leaves none of them, and the dialog
            // stays for another try.
            CTargetLexicon::Category* words = Document->TargetLexicon.Get(Category);
            // Copied before the change starts, as the only way back to the old codes if it is not
            // stored.
            const CStringArray codes = words ? words->Features : CStringArray();
            // The three steps run in this order and the first that fails skips the rest and makes
            // the whole change fail. AddTargetFeature has to return exactly 1; any other result
            // counts as a refusal.
            const BOOL stored = Document->ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&] {
                return Document->AddTargetFeature(Category, FeatureName) == 1 &&
                       Document->SaveFeature(Category, FeatureName, values, Comment, CommentFonts, TRUE) &&
                       Document->AppendConceptFeatureValue(Category, first);
            });
            if (!stored) {
                // The words' codes in memory follow the rows undone.
                if (words)
                    words->Features = codes;
                return;
            }
        }
    }
    // Reached only when storing succeeded or there is no Document, so SavedValues stays empty
    // after a refused attempt.
    SavedValues = values;
    if (Results) {
        Results->changed = TRUE;
        Results->resultText = values;
    }
    // An owned dialog is modeless, so it reports 1 for OK and doesn't end itself. Results is
    // already filled when the message arrives.
    if (Owner)
        Owner->PostMessage(WM_FEATURE_VALUES_CLOSED, 1, 0);
    else
        EndDialog(IDOK);
}

void CFeatureValuesDlg::OnCancel()
{
    // Nothing of the feature is stored before OK.
    if (Owner)
        Owner->PostMessage(WM_FEATURE_VALUES_CLOSED, 2, 0);
    else
        EndDialog(IDCANCEL);
}

// ---- The comment box -------------------------------------------------------------

void CFeatureValuesDlg::FormatLeadingSpaces()
{
    // Only the first blank gets the tiny format. The caret then goes behind both, where the
    // comment proper starts.
    CommentBox.SetSel(0, 1);
    CHARFORMAT2 tiny;
    FontRuns::FaceFormat(tiny, u"Arial", 2);
    CommentBox.SetSelectionCharFormat(tiny);
    CommentBox.SetSel(2, 2);
}

void CFeatureValuesDlg::SetArialAtEnd() { SetFontAtEnd(u"Arial"); }

void CFeatureValuesDlg::SetTargetFontAtEnd() { SetFontAtEnd(TargetFontName); }

// Formatting an empty selection changes no existing text; it sets the font of what is typed next
// at that point. The caret therefore has to be moved to the end first.
void CFeatureValuesDlg::SetFontAtEnd(const CString& face)
{
    const long end = CommentBox.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200);
    CommentBox.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, face);
    CommentBox.SetSelectionCharFormat(format);
}

void CFeatureValuesDlg::OnChangeComment()
{
    // The two leading blanks stay: put back when deleted.
    if (m_repairing || !CommentBox.GetSafeHwnd())
        return;
    CString text;
    CommentBox.GetText(text, 1200);
    long start = 0, caret = 0;
    CommentBox.GetSel(start, caret);
    // The caret is passed in so that it can be moved along with the text. An empty or unchanged
    // result means there is nothing to repair.
    const CString repaired = FontRuns::RepairedLeadingBlanks(text, &caret);
    if (repaired.IsEmpty() || repaired == text)
        return;
    m_repairing = TRUE;
    Comment = repaired;
    CommentBox.SetTextEx(Comment, 1200, ST_DEFAULT);
    FormatLeadingSpaces();
    // Typing goes on behind what was typed.
    CommentBox.SetSel(caret, caret);
    CommentBox.SetBackgroundColor(FALSE, PlainColour);
    // The whole text has been replaced, so target font typing ends and the background set above
    // agrees with it.
    TargetFontTyping = 0;
    m_repairing = FALSE;
}

// Leaving the box ends target font typing, so the person comes back to Arial on a plain
// background.
void CFeatureValuesDlg::OnKillfocusComment()
{
    CommentBox.SetBackgroundColor(FALSE, PlainColour);
    TargetFontTyping = 0;
    SetArialAtEnd();
}

void CFeatureValuesDlg::OnMsgfilterComment(NMHDR* pNMHDR, LRESULT* pResult)
{
    const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    // Alt arrives as WM_SYSKEYDOWN with VK_MENU. The flag is switched first, since the font and
    // the background are both chosen from its new value.
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == VK_MENU) {
        TargetFontTyping = !TargetFontTyping;
        TargetFontTyping ? SetTargetFontAtEnd() : SetArialAtEnd();
        CommentBox.SetBackgroundColor(FALSE, TargetFontTyping ? TargetTypingColour : PlainColour);
    }
    *pResult = 0;
}
