/*
 * Shows one verse as a grid of propositions and their alternatives to tick, or, in Mode 1, as a
 * plain list of sentences beside a choice of grammar issue. LoadVerse leaves the verse's tokens in
 * arrays of the document, and the fill methods turn these into rows. RowKinds runs parallel to the
 * grid and tells a proposition (0), its k-th alternative (k) and a separator (-1) apart; loading,
 * saving and clicking all lean on it. Ticks are stored per verse as "proposition,alternative;"
 * codes, so the grid must be filled before they are loaded, and they must be saved before the
 * verse changes.
 */
#include "views/AnalysisDialogs/AlternateAnalysesDlg.h"

#include <algorithm>

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

BEGIN_MESSAGE_MAP(CAlternateAnalysesDlg, CDialog)
    ON_BN_CLICKED(IDC_NEXT_VERSE, &CAlternateAnalysesDlg::OnNextVerse)
    ON_BN_CLICKED(IDC_PREVIOUS_VERSE, &CAlternateAnalysesDlg::OnPreviousVerse)
    ON_BN_CLICKED(IDC_RESET, &CAlternateAnalysesDlg::OnResetAllAlternativeAnalyses)
    ON_BN_CLICKED(IDC_INCLUDE_ALL, &CAlternateAnalysesDlg::OnAlwaysIncludeAllAlternativeAnalyses)
    ON_CBN_SELCHANGE(IDC_GRAMMAR_ISSUE, &CAlternateAnalysesDlg::OnSelChangeGrammarIssue)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CAlternateAnalysesDlg, CDialog)
    ON_EVENT(CAlternateAnalysesDlg, IDC_GRID, 50, OnClickGrid1767, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CAlternateAnalysesDlg::CAlternateAnalysesDlg(CWnd* parent) : CDialog(IDD, parent) {}

CAlternateAnalysesDlg::~CAlternateAnalysesDlg() = default;

// Setting Owner changes how the dialog closes: CloseWith then posts ClosedMessage to the owner
// instead of ending a modal loop. The caller holds the object and must keep it alive while its
// window is in use.
std::unique_ptr<CAlternateAnalysesDlg> CAlternateAnalysesDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CAlternateAnalysesDlg>();
    dialog->Owner = owner;
    return dialog;
}

// The window gets no parent here, even when Owner is set; Owner serves for the closing message.
BOOL CAlternateAnalysesDlg::Create() { return CDialog::Create(IDD, nullptr); }

CDataGrid* CAlternateAnalysesDlg::G() const { return Grid.GetGrid(); }

// The DDX_Control lines bind the grid, the English text and the combo box to their windows, so
// these members can be used only after the first exchange, which CDialog::OnInitDialog runs.
void CAlternateAnalysesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REFERENCE, ReferenceText);
    DDV_MaxChars(pDX, ReferenceText, 200);
    DDX_Control(pDX, IDC_GRID, Grid);
    DDX_Check(pDX, IDC_INCLUDE_ALL, IncludeAllAlternatives);
    DDX_Control(pDX, IDC_ENGLISH, EnglishText);
    DDX_Control(pDX, IDC_GRAMMAR_ISSUE, GrammarIssueCombo);
    DDX_CBIndex(pDX, IDC_GRAMMAR_ISSUE, GrammarIssueIndex);
}

BOOL CAlternateAnalysesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!Document)
        return TRUE;
    SourceTextType = Document->CurrentSourceTextType;
    int width = 1024, height = 768;
    Document->GetMonitorSize(width, height);
    // On a monitor of 1024 by 768 the corner lands at (1024 - 788) / 2 = 118 and (768 - 390) / 2 =
    // 189.
    MoveWindow((width - 788) / 2, (height - 390) / 2, 797, 399);
    ReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
    // The value is kept twice so that OnOK can write the document's setting only when the user
    // changed it. Both are brought to TRUE or FALSE, so the comparison there is between like
    // values.
    IncludeAllAlternatives = InitialIncludeAll = Document->GetIncludeAllAlternativeAnalyses() ? TRUE : FALSE;
    UpdateData(FALSE);
    G()->SetColumnTicks(0, TRUE);
    G()->SetColumnFont(2, GridFont{u"Arial", 10.0f});
    // In Mode 1 the kinds stay at -1 throughout, because the sentence list does not use them.
    std::fill(std::begin(RowKinds), std::end(RowKinds), -1);
    if (Mode == 0) {
        FillAlternativesGrid();
        LoadSelections();
    } else {
        for (int id : {IDC_INCLUDE_ALL, IDC_NEXT_VERSE, IDC_PREVIOUS_VERSE, IDC_RESET})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
        for (int id : {IDC_GRAMMAR_ISSUE_LABEL, IDC_GRAMMAR_ISSUE})
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_SHOW);
        // A width of 1 all but closes the number column, which stays empty in the sentence list,
        // and leaves its room to the sentences.
        G()->SetColumnWidth(1, 1.0f);
        G()->SetColumnWidth(2, 735.0f);
        G()->SetColumnHeading(2, u"Sentences");
        FillGrammarIssueCombo();
        FillSentencesGrid();
    }
    // yHeight is in twips, so 200 is 10 points. CFM_BOLD in the mask with dwEffects left at zero
    // turns bold off. The copy below takes one character more than the length, to bring the
    // terminating null along.
    CHARFORMAT2 format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_BOLD | CFM_SIZE;
    format.yHeight = 200;
    const CString face = u"Arial";
    std::copy_n(face.GetString(), face.GetLength() + 1, format.szFaceName);
    EnglishText.SetDefaultCharFormat(format);
    return TRUE;
}

void CAlternateAnalysesDlg::AppendRow(int kind, const CString& tick, const CString& number, const CString& words)
{
    // The row count before the add is the index of the new row, which keeps RowKinds in step with
    // the grid.
    const long row = G()->GetRowCount();
    // Past the rows the dialog keeps kinds for, a row could not be told
    // from a separator: the verse is shown up to there, and said so.
    if (row >= MaxRows) {
        // Only a flag is set here, since many rows may be refused in one fill;
        // FillAlternativesGrid gives the message once at the end.
        m_rowsCut = TRUE;
        return;
    }
    G()->AddRow(CDataGrid::AtEnd, {tick, number, words});
    RowKinds[row] = kind;
}

// Adds a proposition, its alternatives numbered from 1, and a separator, and returns the row after
// them. From row 0, "a ^b ^" gives the proposition at 0, alternatives at 1 and 2 and the separator
// at 3, and returns 4. The final "^" makes no further row, because nothing is left after it.
// Refused rows are counted too, so the result can exceed the grid's real row count.
int CAlternateAnalysesDlg::AddPropositionRows(int row, const CString& proposition, CString alternatives)
{
    AppendRow(0, u"0", u"-", proposition);
    ++row;
    for (int k = 1; !alternatives.IsEmpty(); ++k) {
        const int caret = alternatives.Find(u'^');
        const CString alternative = caret < 0 ? alternatives : alternatives.Left(caret);
        alternatives = caret < 0 ? CString() : alternatives.Mid(caret + 1);
        CString number;
        number.Format(u"%i", k);
        AppendRow(k, u"0", number, alternative);
        ++row;
    }
    AppendRow(-1, u"0", CString(), CString());
    return row + 1;
}

// Words are gathered into one proposition and a "^"-separated text of its alternatives, and both
// are written out when the next proposition opens. The kinds are reset first, so that none from
// the verse shown before remains past the new rows.
void CAlternateAnalysesDlg::FillAlternativesGrid()
{
    std::fill(std::begin(RowKinds), std::end(RowKinds), -1);
    G()->SetRowCount(0);
    m_rowsCut = FALSE;
    CTesselUtils utils;
    const int n = utils.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document, FALSE, FALSE, TRUE);
    const CStringArray& words = Document->TranslationSourceWords;
    const CStringArray& labels = Document->TranslationFeatures;
    CString proposition, alternatives;
    BOOL toAlternatives = FALSE, inAlternative = FALSE;
    int row = 0;
    for (int i = 0; i < n && i < words.GetSize() && i < labels.GetSize(); ++i) {
        const CString& t = words.GetAt(i);
        if (t == u"{") {
            const CString& f = labels.GetAt(i);
            const int dash = f.Find(u'-');
            // The character ten places after the label's first "-" decides: "P" or "N" opens a new
            // proposition, anything else an alternative of the current one. A label without a "-"
            // gives an empty text and so counts as an alternative.
            const CString c = dash < 0 ? CString() : f.Mid(dash + 10, 1);
            if (c != u"P" && c != u"N") {
                toAlternatives = TRUE;
                inAlternative = TRUE;
                continue;
            }
            // At the first "{" nothing has been gathered yet, and this test keeps a blank group
            // from being written.
            if (!proposition.IsEmpty())
                row = AddPropositionRows(row, proposition, alternatives);
            proposition.Empty();
            alternatives.Empty();
            toAlternatives = FALSE;
            inAlternative = FALSE;
        } else if (t == u"}") {
            if (inAlternative)
                alternatives += u"^";
        } else if (t != u"(" && t != u")") {
            (toAlternatives ? alternatives : proposition) += t + u" ";
        }
    }
    // No "{" follows the last proposition, so it is written out here.
    row = AddPropositionRows(row, proposition, alternatives);
    // Drops the separator after the last group: a lone proposition with two alternatives returns 4
    // and leaves 3 rows. The lower of the two counts is taken because `row` also counts refused
    // rows, and the grid must not grow back by them.
    G()->SetRowCount(std::max(0L, std::min<long>(row - 1, G()->GetRowCount())));
    if (m_rowsCut)
        AfxMessageBox(u"This verse has more propositions and alternatives than the list can show: only the first "
                      u"ones are shown.");
    ShowEnglishText();
}

void CAlternateAnalysesDlg::ShowEnglishText()
{
    CString text;
    Document->GetVerseText(text, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, u"English", FALSE, FALSE);
    // Only the text before "~!~" is shown.
    const int mark = text.Find(u"~!~");
    if (mark >= 0)
        text = text.Left(mark);
    // The old text is selected and cleared first, because ST_SELECTION replaces the selection and
    // not the whole content. Code page 1200 is UTF-16, the form CString holds here.
    EnglishText.SetSel(0, -1);
    EnglishText.Clear();
    EnglishText.SetTextEx(text, 1200, ST_SELECTION);
}

// An empty stored text means no choice was made, and each proposition's own row is ticked. "X"
// means that nothing is ticked. "X;" comes to the same: its entry has no comma, gives proposition
// 0, and no row matches, since counting starts at 1.
void CAlternateAnalysesDlg::LoadSelections()
{
    CString stored;
    Document->GetAlternativeAnalyses(stored, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
    const long rows = G()->GetRowCount();
    if (stored.IsEmpty()) {
        for (long r = 0; r < rows && r < MaxRows; ++r)
            if (RowKinds[r] == 0)
                G()->SetCellValue(r, 0, u"1");
    } else if (stored != u"X") {
        // The test is <= so that a text without a final ";" and one with it both work; the empty
        // entry after a final ";" gives proposition 0 and ticks nothing.
        for (int at = 0; at <= stored.GetLength();) {
            int end = stored.Find(u';', at);
            if (end < 0)
                end = stored.GetLength();
            const CString entry = stored.Mid(at, end - at);
            at = end + 1;
            const int comma = entry.Find(u',');
            const int p = comma < 0 ? 0 : _wtoi(entry.Left(comma));
            const int a = comma < 0 ? 0 : _wtoi(entry.Mid(comma + 1));
            int count = 0;
            long stop = -1;
            for (long r = 0; r < rows && r < MaxRows; ++r)
                if (RowKinds[r] == 0 && ++count == p) {
                    stop = r;
                    break;
                }
            // An alternative numbered a stands a rows below its proposition. With kinds 0, 1, -1,
            // 0, 1 the entry "2,1" finds its proposition at row 3 and ticks row 4, whose kind is
            // 1; "1,2" reaches the separator at row 2 and is passed over.
            const long target = stop + a;
            // Only the proposition's own row or one of its alternatives.
            if (stop >= 0 && target < rows && target < MaxRows && (a == 0 || RowKinds[target] == a))
                G()->SetCellValue(target, 0, u"1");
        }
    }
    SelectionsChanged = FALSE;
}

// The reverse of the search in LoadSelections: propositions are counted from the top, and
// alternatives again from each proposition. With kinds 0, 1, -1, 0, 1 row 3 gives "2,0" and row 4
// gives "2,1".
CString CAlternateAnalysesDlg::GetRowSelectionCode(int row)
{
    int p = 0, a = 0;
    for (int r = 0; r <= row && r < MaxRows; ++r) {
        if (RowKinds[r] == 0) {
            ++p;
            a = 0;
        } else if (RowKinds[r] > 0) {
            ++a;
        }
    }
    CString code;
    code.Format(u"%i,%i", p, a);
    return code;
}

void CAlternateAnalysesDlg::SaveSelections()
{
    // Default ticks the user never touched are not stored, so such a verse goes on following the
    // default.
    if (!SelectionsChanged)
        return;
    CString list;
    for (long r = 0; r < G()->GetRowCount() && r < MaxRows; ++r)
        if (G()->GetCellValue(r, 0) == u"1")
            list += GetRowSelectionCode(static_cast<int>(r)) + u";";
    // An empty list would read back as "no choice made" and tick the propositions again; the "X"
    // records that the user cleared every tick.
    if (list.IsEmpty())
        list = u"X;";
    Document->SetAlternativeAnalyses(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, list);
    SelectionsChanged = FALSE;
}

void CAlternateAnalysesDlg::OnClickGrid1767(short, long row, long column, long, long* cancel)
{
    if (Mode == 1 || column != 0)
        return;
    // The range is tested before RowKinds is read. Setting *cancel refuses the click on a
    // separator, which has no code to be stored under.
    if (row < 0 || row >= MaxRows || RowKinds[row] == -1) {
        AfxMessageBox(u"Please select a row that contains a Proposition or an Alternate.");
        *cancel = 1;
        return;
    }
    SelectionsChanged = TRUE;
}

void CAlternateAnalysesDlg::StepTo(BOOL next)
{
    // Saving comes first because the ticks are stored under the current book, chapter and verse,
    // which the next call changes.
    SaveSelections();
    if (next)
        CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
    else
        CReferenceUtils::PreviousVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
    ReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
    UpdateData(FALSE);
    FillAlternativesGrid();
    LoadSelections();
}

void CAlternateAnalysesDlg::OnNextVerse() { StepTo(TRUE); }

void CAlternateAnalysesDlg::OnPreviousVerse() { StepTo(FALSE); }

void CAlternateAnalysesDlg::OnResetAllAlternativeAnalyses()
{
    if (AfxMessageBox(u"Are you sure you want to clear all of the Alternative Analyses you've selected?  If you "
                      u"select 'Yes', the primary analysis of each proposition will be loaded - which is the default "
                      u"configuration.",
            MB_YESNO)
        != IDYES)
        return;
    Document->ShowWaitCursor();
    Document->ClearAlternativeAnalyses();
    Document->ShowArrowCursor();
    // The refill starts from an unticked grid, and LoadSelections clears SelectionsChanged, so
    // ticks not yet saved are dropped and not written back later.
    FillAlternativesGrid();
    LoadSelections();
}

// The box is read at once because StepTo calls UpdateData(FALSE), which would otherwise put the
// old value back over the user's click.
void CAlternateAnalysesDlg::OnAlwaysIncludeAllAlternativeAnalyses() { UpdateData(TRUE); }

void CAlternateAnalysesDlg::OnSelChangeGrammarIssue()
{
    UpdateData(TRUE);
    if (GrammarIssueIndex >= 0)
        GrammarIssueCombo.GetLBText(GrammarIssueIndex, GrammarIssueName);
}

// Property 24 holds the names separated by "|", property 25 the chosen one. "A||B" gives two
// items, since empty names are skipped, and a last name needs no "|". If the chosen name is not in
// the list, the index stays -1 and nothing is selected.
void CAlternateAnalysesDlg::FillGrammarIssueCombo()
{
    GrammarIssueCombo.ResetContent();
    const CString names = Document->GetStringProperty(24);
    GrammarIssueName = Document->GetStringProperty(25);
    GrammarIssueIndex = -1;
    for (int at = 0; at < names.GetLength();) {
        int bar = names.Find(u'|', at);
        if (bar < 0)
            bar = names.GetLength();
        const CString name = names.Mid(at, bar - at);
        at = bar + 1;
        if (name.IsEmpty())
            continue;
        const int index = GrammarIssueCombo.AddString(name);
        if (name == GrammarIssueName)
            GrammarIssueIndex = index;
    }
    UpdateData(FALSE);
}

// Each "{" starts a new row, whatever its label says. Rows are added directly and not through
// AppendRow, so neither MaxRows nor RowKinds applies to them.
void CAlternateAnalysesDlg::FillSentencesGrid()
{
    G()->SetRowCount(0);
    CTesselUtils utils;
    const int n = utils.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document, FALSE, FALSE, FALSE);
    const CStringArray& words = Document->TranslationSourceWords;
    CString sentence;
    for (int i = 0; i < n && i < words.GetSize(); ++i) {
        const CString& t = words.GetAt(i);
        if (t == u"{") {
            if (!sentence.IsEmpty())
                G()->AddRow(CDataGrid::AtEnd, {u"0", CString(), sentence});
            sentence.Empty();
        } else if (t != u"(" && t != u")" && t != u"}" && t != u"|") {
            sentence += t + u" ";
        }
    }
    if (!sentence.IsEmpty())
        G()->AddRow(CDataGrid::AtEnd, {u"0", CString(), sentence});
    ShowEnglishText();
}

void CAlternateAnalysesDlg::CloseWith(int answer)
{
    // The message is posted, so the owner handles it after this call has returned; 1 stands for OK
    // and 2 for any other answer. The window is not destroyed here in that case.
    if (Owner)
        Owner->PostMessage(ClosedMessage, answer == IDOK ? 1 : 2, 0);
    else
        EndDialog(answer);
}

void CAlternateAnalysesDlg::OnOK()
{
    if (Mode == 1) {
        // One value per row in grid order: three sentences with the second ticked give "010".
        TickedRows.Empty();
        for (long r = 0; r < G()->GetRowCount(); ++r)
            TickedRows += G()->GetCellValue(r, 0);
    } else {
        UpdateData(TRUE);
        SaveSelections();
        if (IncludeAllAlternatives != InitialIncludeAll)
            Document->SetIncludeAllAlternativeAnalyses(IncludeAllAlternatives ? 1 : 0);
    }
    CloseWith(IDOK);
}

// Ticks changed on the verse shown are dropped, but those of verses already left by stepping, and
// a confirmed reset, are in the document and stay.
void CAlternateAnalysesDlg::OnCancel() { CloseWith(IDCANCEL); }
