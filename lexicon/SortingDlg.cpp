#include "lexicon/SortingDlg.h"

#include <algorithm>

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "shared/OwnerDrawing.h"

namespace {

constexpr int kHelpTopic = 12;
constexpr const char16_t* kEmptySequence = u" /|";
constexpr const char16_t* kApostropheInSequence =
    u"An apostrophe (') isn't allowed in the sorting sequence.  Please correct this problem.";

CHARFORMAT2 EditFormat(const CString& face)
{
    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    format.dwEffects = 0;
    format.yHeight = 250;
    const std::u16string& text = face.str();
    std::fill(std::begin(format.szFaceName), std::end(format.szFaceName), TCHAR(0));
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), LF_FACESIZE - 1), format.szFaceName);
    return format;
}

// The offset in a sequence where row n (from 0) begins; the length when
// the sequence has fewer rows.
int RowStart(const CString& sequence, int n)
{
    int at = 0;
    for (int i = 0; i < n; ++i) {
        const int bar = sequence.Find(u'|', at);
        if (bar < 0)
            return sequence.GetLength();
        at = bar + 1;
    }
    return at;
}

// Every sorting unit a sequence holds, row after row: each row's primary,
// then its equivalents unit by unit.
std::vector<CString> SequenceUnits(const CString& sequence, int fontType)
{
    std::vector<CString> units;
    const int rows = CSortingDlg::CountRows(sequence);
    for (int n = 1; n <= rows; ++n) {
        CString primary, equivalents;
        CSortingDlg::RowParts(sequence, n, primary, equivalents);
        if (!primary.IsEmpty())
            units.push_back(primary);
        for (const CString& unit : CQM1Doc::CutAlphabetCharacters(equivalents, fontType))
            units.push_back(unit);
    }
    return units;
}

// The first of `candidates` that a sequence holds more than once (its
// units as SequenceUnits gives them); empty when none is.
CString RepeatedUnit(const std::vector<CString>& units, const std::vector<CString>& candidates)
{
    for (const CString& unit : candidates)
        if (!unit.IsEmpty() && std::count(units.begin(), units.end(), unit) > 1)
            return unit;
    return CString();
}

// A character sorts at one place: one the sequence holds already is
// refused by name.
void SayAlreadyInSequence(const CString& unit)
{
    AfxMessageBox(u"The character '" + unit + u"' is already in the sorting sequence.  Please correct this problem.");
}

}  // namespace

BEGIN_MESSAGE_MAP(CSortingDlg, CDialog)
    ON_BN_CLICKED(IDC_ADD_ROW, &CSortingDlg::OnAddRow)
    ON_BN_CLICKED(IDC_INSERT_ROW, &CSortingDlg::OnInsertRow)
    ON_BN_CLICKED(IDC_DELETE_ROW, &CSortingDlg::OnDeleteRow)
    ON_BN_CLICKED(IDC_QUICK_ENTRY, &CSortingDlg::OnQuickEntry)
    ON_BN_CLICKED(IDC_SORT_ALL_WORDS, &CSortingDlg::OnSortAllWords)
    ON_BN_CLICKED(IDC_PHONETIC_FEATURES, &CSortingDlg::OnPhoneticFeatures)
    ON_BN_CLICKED(IDC_CAPITAL_LETTERS, &CSortingDlg::OnCapitalLetters)
    ON_BN_CLICKED(IDC_FONT_NON_UNICODE, &CSortingDlg::OnFontNonUnicode)
    ON_BN_CLICKED(IDC_FONT_UNICODE, &CSortingDlg::OnFontUnicode)
    ON_BN_CLICKED(IDC_FONT_CJK, &CSortingDlg::OnFontCjk)
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(PhoneticFeaturesClosedMessage, &CSortingDlg::OnPhoneticFeaturesClosed)
    ON_MESSAGE(OfferPhoneticFeaturesMessage, &CSortingDlg::OnOfferPhoneticFeatures)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CSortingDlg, CDialog)
    ON_EVENT(CSortingDlg, IDC_SEQUENCE_GRID, 6, OnGridChanged, VTS_I4 VTS_I4)
    ON_EVENT(CSortingDlg, IDC_SEQUENCE_GRID, -602, OnGridKeyDown, VTS_PI2 VTS_I2)
    ON_EVENT(CSortingDlg, IDC_SEQUENCE_GRID, 53, OnGridMouseDown, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSortingDlg, IDC_SEQUENCE_GRID, 50, OnGrid1098Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSortingDlg, IDC_SEQUENCE_GRID, 51, OnGrid1098Event51, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSortingDlg, IDC_SEQUENCE_GRID, 54, OnGridDrawCell, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CSortingDlg::CSortingDlg(CWnd* parent) : CDialog(IDD, parent) {}

CSortingDlg::~CSortingDlg() { ClosePhoneticFeatures(); }

std::unique_ptr<CSortingDlg> CSortingDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CSortingDlg>(nullptr);
    dialog->m_pOwner = owner;
    return dialog;
}

BOOL CSortingDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CSortingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEQUENCE_GRID, m_grid);
    if (m_fontType >= 0 && m_fontType <= 2)
        DDX_Radio(pDX, IDC_FONT_NON_UNICODE, m_fontType);
}

int CSortingDlg::CountRows(const CString& sequence)
{
    int rows = 0;
    for (int i = 0; i < sequence.GetLength(); ++i)
        if (sequence[i] == u'|')
            ++rows;
    return std::max(0, rows - 1);
}

void CSortingDlg::RowParts(const CString& sequence, int n, CString& primary, CString& equivalents)
{
    primary.Empty();
    equivalents.Empty();
    const int start = RowStart(sequence, n);
    if (start >= sequence.GetLength())
        return;
    int bar = sequence.Find(u'|', start);
    if (bar < 0)
        bar = sequence.GetLength();
    const CString row = sequence.Mid(start, bar - start);
    const int slash = row.Find(u'/');
    primary = slash < 0 ? row : row.Left(slash);
    equivalents = slash < 0 ? CString() : row.Mid(slash + 1);
}

CString CSortingDlg::QuickEntrySequence(const CString& typed)
{
    CString sequence = kEmptySequence;
    int at = 0;
    while (at < typed.GetLength()) {
        int bar = typed.Find(u'|', at);
        if (bar < 0)
            bar = typed.GetLength();
        CString piece = typed.Mid(at, bar - at);
        // As in a typed cell: blanks and commas are no sorting units.
        piece.Remove(u' ');
        piece.Remove(u',');
        if (piece.Find(u'/') < 0)
            piece += u"/";
        sequence += piece + u"|";
        at = bar + 1;
    }
    return sequence;
}

BOOL CSortingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    // The cells are drawn from the sequence and edited through their prompt.
    if (CDataGrid* grid = m_grid.GetGrid())
        grid->SetEntryCells([](long, long) { return false; });
    if (!m_pDoc) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_grid.GetColumns().GetItem(0).SetProp13(2);
    m_grid.GetColumns().GetItem(1).SetProp13(2);
    m_grid.GetColumns().GetItem(0).SetProp21(1);
    m_grid.GetRows().SetProp2(TRUE);

    CString face;
    int size = 0, height = 0;
    const int t = m_pDoc->CurrentSourceTextType;
    if (m_targetAlphabet) {
        height = m_pDoc->GetTargetTableRowHeight(CString());
        if (auto font = m_pDoc->CreateTargetOleFont()) {
            m_grid.GetColumns().GetItem(0).SetFont(*font);
            m_grid.GetColumns().GetItem(1).SetFont(*font);
        }
        face = m_pDoc->GetTargetFontName(FALSE, CString());
        size = m_pDoc->GetTargetFontSize(FALSE, CString());
    } else {
        height = m_pDoc->GetSourceTableRowHeight(t);
        if (auto font = m_pDoc->CreateSourceOleFont(t)) {
            m_grid.GetColumns().GetItem(0).SetFont(*font);
            m_grid.GetColumns().GetItem(1).SetFont(*font);
        }
        face = m_pDoc->GetSourceFontName(t);
        size = m_pDoc->GetSourceFontSize(t);
    }
    CDC* dc = m_grid.GetDC();
    m_gridFont.DeleteObject();
    m_gridFont.CreatePointFont(size * 10, face, dc);
    m_grid.ReleaseDC(dc);
    m_grid.GetRows().SetHeight(static_cast<float>(height));

    CString ignored;
    m_pDoc->GetSortingSequence(m_sequence, ignored, m_fontType, m_targetAlphabet);
    // Row 0, the blank, is every sequence's first; one stored without it
    // gets it, so that no letter is taken for it.
    if (m_sequence.Left(3) != kEmptySequence)
        m_sequence = kEmptySequence + m_sequence;
    const CHARFORMAT2 format = EditFormat(face);
    m_ignoredEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, CRect(10, 512, 235, 542),
        this, IDC_IGNORED_EDIT);
    m_ignoredEdit.SetDefaultCharFormat(const_cast<CHARFORMAT2&>(format));
    m_ignoredEdit.SetTextEx(ignored, 1200, ST_DEFAULT);
    m_ignoredCharacters = ignored;
    const CString marks = m_pDoc->GetStringProperty(22);
    m_implicitMarksEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
        CRect(240, 512, 408, 542), this, IDC_IMPLICIT_MARKS_EDIT);
    m_implicitMarksEdit.SetDefaultCharFormat(const_cast<CHARFORMAT2&>(format));
    m_implicitMarksEdit.SetTextEx(marks, 1200, ST_DEFAULT);
    m_implicitTextMarks = marks;

    GetDlgItem(IDC_SORT_ALL_WORDS)->EnableWindow(FALSE);
    m_offerPhoneticFeatures = FALSE;
    // The phonetic features and capitals are another window's.
    const BOOL phonetic = CWindowOpeners::IsRegistered(OpenerWindow::PhoneticFeatures);
    GetDlgItem(IDC_PHONETIC_FEATURES)->EnableWindow(phonetic);
    GetDlgItem(IDC_CAPITAL_LETTERS)->EnableWindow(phonetic);
    FillGrid();
    UpdateData(FALSE);
    m_pDoc->CurrentHelpTopic = kHelpTopic;
    return TRUE;
}

void CSortingDlg::FillGrid()
{
    m_grid.GetRows().SetCount(500);
    if (m_sequence == kEmptySequence &&
        AfxMessageBox(u"Do you want the Latin alphabet entered so that you can edit it for your language?",
            MB_YESNO) == IDYES) {
        // Stored at once with its capitals; Cancel does not take it back.
        m_sequence = LatinDefault;
        m_changed = TRUE;
        m_offerPhoneticFeatures = TRUE;
        // The hidden font radios hold the stored font type before it is read back.
        UpdateData(FALSE);
        SaveSequence();
        for (TCHAR c = u'a'; c <= u'z'; ++c)
            m_pDoc->SetCharacterCapitals(CString(c), CString(static_cast<TCHAR>(c - u'a' + u'A')));
        m_pDoc->UpdatePhoneticFeatures();
    }
    const int rows = CountRows(m_sequence);
    m_grid.GetRows().SetCount(std::max(rows, 25));
    const long count = m_grid.GetRows().GetCount();
    for (long r = 0; r < count; ++r) {
        CDatatblValue value;
        value.SetElement(CString(), 0);
        value.SetElement(CString(), 1);
        m_grid.GetRows().GetItem(r).SetValue(value);
    }
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    GetDlgItem(IDC_QUICK_ENTRY)->EnableWindow(m_sequence.IsEmpty() || m_sequence == kEmptySequence);
}

void CSortingDlg::OnGridDrawCell(short part, long row, long column, long* handled)
{
    if (row < 0 || column < 0 || !handled)
        return;
    CString primary, equivalents;
    RowParts(m_sequence, static_cast<int>(row) + 1, primary, equivalents);
    const CString& text = column == 1 ? equivalents : primary;
    float l = 0, t = 0, r = 0, b = 0;
    m_grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    CDC* dc = m_grid.GetDC();
    if (!dc)
        return;
    CBrush brush(static_cast<COLORREF>(m_grid.GetBackColor()));
    dc->FillRect(&cell, &brush);
    dc->SetBkMode(TRANSPARENT);
    CFont* old = dc->SelectObject(&m_gridFont);
    dc->ExtTextOut(cell.left + 2, CellTextTop(*dc, cell), ETO_CLIPPED, &cell, text, nullptr);
    dc->SelectObject(old);
    m_grid.ReleaseDC(dc);
    *handled = 1;
}

void CSortingDlg::OnGridMouseDown(short, long row, long column, long /*shift*/, long* /*cancel*/)
{
    if (row >= 0)
        EditCell(row, column);
}

void CSortingDlg::OnGrid1098Event50(short button, long row, long column, long shift, long* cancel)
{
    OnGridMouseDown(button, row, column, shift, cancel);
}

void CSortingDlg::OnGrid1098Event51(short button, long row, long column, long shift, long* cancel)
{
    OnGridMouseDown(button, row, column, shift, cancel);
    // The cells hold no text of their own (it is drawn from the sequence),
    // so the grid's own entry after a double click would edit nothing shown.
    if (cancel)
        *cancel = 1;
}

void CSortingDlg::EditCell(long row, long column)
{
    if (column < 0 || row < 0)
        return;
    const int n = static_cast<int>(row) + 1;
    const int start = RowStart(m_sequence, n);
    CString head = m_sequence.Left(start);
    CString primary, equivalents;
    RowParts(m_sequence, n, primary, equivalents);
    const bool beyond = start >= m_sequence.GetLength();
    CString tail;
    if (!beyond) {
        const int bar = m_sequence.Find(u'|', start);
        tail = bar < 0 ? CString(u"|") : m_sequence.Mid(bar);
    }
    CString text;
    int mode = 0;
    if (column == 0) {
        if (!beyond)
            tail = u"/" + equivalents + tail;
        text = primary;
        mode = 35;
    } else {
        if (!beyond)
            head += primary + u"/";
        text = equivalents;
        mode = 22;
    }
    CNewWordDlg prompt(this);
    prompt.Mode = mode;
    prompt.Text = text;
    prompt.FontName = m_pDoc->GetTargetFontName(FALSE, CString());
    prompt.Document = m_pDoc;
    if (prompt.DoModal() != IDOK)
        return;
    CString typed = prompt.Text;
    if (typed.Find(u'\'') >= 0) {
        AfxMessageBox(kApostropheInSequence);
        return;
    }
    // "/" and "|" close the parts of a row: typed into a cell they would
    // split it into rows and characters nobody typed.
    for (const TCHAR separator : {u'/', u'|'})
        if (typed.Find(separator) >= 0) {
            AfxMessageBox(separator == u'/'
                    ? u"A slash (/) isn't allowed in a cell of the sorting sequence.  Please correct this problem."
                    : u"A vertical bar (|) isn't allowed in a cell of the sorting sequence.  Please correct this problem.");
            return;
        }
    typed.Remove(u' ');
    typed.Remove(u',');
    const CString edited = !beyond ? head + typed + tail : head + (column == 0 ? typed + u"/|" : u"/" + typed + u"|");
    // A character sorts at one place: one typed where the alphabet has it
    // already is refused by name (a cell confirmed as it was is no change).
    if (typed != text) {
        const std::vector<CString> typedUnits =
            column == 0 ? std::vector<CString>{typed} : CQM1Doc::CutAlphabetCharacters(typed, m_fontType);
        const CString repeated = RepeatedUnit(SequenceUnits(edited, m_fontType), typedUnits);
        if (!repeated.IsEmpty()) {
            SayAlreadyInSequence(repeated);
            return;
        }
    }
    m_sequence = edited;
    m_changed = TRUE;
    GetDlgItem(IDC_SORT_ALL_WORDS)->EnableWindow(TRUE);
    m_grid.GetCells().GetItem(row, column).Method9();
    m_grid.Invalidate();
}

void CSortingDlg::MarkChanged()
{
    GetDlgItem(IDC_SORT_ALL_WORDS)->EnableWindow(TRUE);
    UpdateData(FALSE);
    m_changed = TRUE;
}

void CSortingDlg::OnGridChanged(long, long) { MarkChanged(); }

void CSortingDlg::OnGridKeyDown(short* keyCode, short /*shift*/)
{
    if (!keyCode)
        return;
    // Any key counts as a change, whatever the grid made of it.
    const long row = m_grid.GetCurrentCell().GetRow();
    if (*keyCode == 46)
        DeleteSequenceRow(row);
    else if (*keyCode == 45)
        InsertSequenceRow(row);
    MarkChanged();
}

void CSortingDlg::InsertSequenceRow(long row)
{
    if (row < 0)
        return;
    const int start = RowStart(m_sequence, static_cast<int>(row) + 1);
    m_sequence = m_sequence.Left(start) + u"/|" + m_sequence.Mid(start);
    m_grid.Invalidate();
}

void CSortingDlg::DeleteSequenceRow(long row)
{
    if (row < 0)
        return;
    const int n = static_cast<int>(row) + 1;
    const int start = RowStart(m_sequence, n);
    if (start >= m_sequence.GetLength())
        return;
    CString primary, equivalents;
    RowParts(m_sequence, n, primary, equivalents);
    const int bar = m_sequence.Find(u'|', start);
    m_sequence = m_sequence.Left(start) + (bar < 0 ? CString() : m_sequence.Mid(bar + 1));
    // Their character rows go when the sequence is stored (not on Cancel).
    // The rows are the project's: a source alphabet's letters have none.
    if (m_targetAlphabet) {
        if (!primary.IsEmpty())
            m_deletedCharacters.push_back(primary);
        for (int i = 0; i < equivalents.GetLength(); ++i)
            m_deletedCharacters.push_back(CString(equivalents[i]));
    }
    m_grid.Invalidate();
}

void CSortingDlg::OnAddRow()
{
    CDatatblValue value;
    value.SetElement(CString(), 0);
    value.SetElement(CString(), 1);
    m_grid.GetRows().Add(-2, value);
    MarkChanged();
    const long count = m_grid.GetRows().GetCount();
    float l = 0, t = 0, r = 0, b = 0;
    if (!m_grid.GetCells().GetItem(count, 2).GetRect(2, &l, &t, &r, &b) && count > 20)
        m_grid.GetRows().SetProp19(2, count - 15);
    EditCell(count - 1, 0);
}

void CSortingDlg::OnInsertRow()
{
    const long row = m_grid.GetCurrentCell().GetRow();
    if (row < 0)
        return;
    InsertSequenceRow(row);
    CDatatblValue value;
    value.SetElement(CString(), 0);
    value.SetElement(CString(), 1);
    m_grid.GetRows().Add(row, value);
    MarkChanged();
}

void CSortingDlg::OnDeleteRow()
{
    const long row = m_grid.GetCurrentCell().GetRow();
    if (row < 0)
        return;
    DeleteSequenceRow(row);
    m_grid.GetRows().Remove(row);
    MarkChanged();
}

void CSortingDlg::OnQuickEntry()
{
    CNewWordDlg prompt(this);
    prompt.Mode = 46;
    prompt.FontName = m_pDoc->GetTargetFontName(FALSE, CString());
    prompt.Document = m_pDoc;
    if (prompt.DoModal() != IDOK)
        return;
    // As in a typed cell (blanks and commas go there too): both ways of
    // entering the alphabet give the same rows.
    if (prompt.Text.Find(u'\'') >= 0) {
        AfxMessageBox(kApostropheInSequence);
        return;
    }
    // Every piece is typed: a letter or equivalent given twice is refused
    // as in a cell, and the sequence stays as it was.
    const CString sequence = QuickEntrySequence(prompt.Text);
    const std::vector<CString> units = SequenceUnits(sequence, m_fontType);
    const CString repeated = RepeatedUnit(units, units);
    if (!repeated.IsEmpty()) {
        SayAlreadyInSequence(repeated);
        return;
    }
    m_sequence = sequence;
    FillGrid();
    GetDlgItem(IDC_QUICK_ENTRY)->EnableWindow(FALSE);
    m_changed = TRUE;
}

BOOL CSortingDlg::SaveSequence()
{
    CString ignored;
    if (!TakeEdits(ignored))
        return FALSE;
    if (m_changed)
        return StoreSequence(ignored);
    return TRUE;
}

BOOL CSortingDlg::TakeEdits(CString& ignored)
{
    UpdateData(TRUE);
    m_ignoredEdit.GetText(ignored, 1200);
    // A project may hold an apostrophe there already: only a typed one is refused.
    if (ignored != m_ignoredCharacters && ignored.Find(u'\'') >= 0) {
        AfxMessageBox(u"An apostrophe (') isn't allowed in the list of ignored characters.  Please correct this problem.");
        return FALSE;
    }
    CString marks;
    m_implicitMarksEdit.GetText(marks, 1200);
    if (marks != m_implicitTextMarks && m_pDoc->SetStringProperty(22, marks)) {
        m_pDoc->CharactersForMarkingImplicitInfo = marks;
        m_implicitTextMarks = marks;
    }
    if (ignored != m_ignoredCharacters)
        m_changed = TRUE;
    if (m_changed) {
        while (m_sequence.Find(u"|/|") >= 0)
            m_sequence.Replace(u"|/|", u"|");
    }
    return TRUE;
}

BOOL CSortingDlg::StoreSequence(const CString& ignored)
{
    {
        // A refused write (said) keeps the dialog and the person's edits.
        if (!m_pDoc->WriteSortingSequence(m_sequence, ignored, static_cast<short>(std::max(0, m_fontType)),
                m_targetAlphabet))
            return FALSE;
        m_ignoredCharacters = ignored;
        // A letter moved to another row, or to the ignored characters, keeps
        // its row: its values, capital and comment.
        const std::vector<CString> kept = SequenceUnits(m_sequence, m_fontType);
        for (const CString& characters : m_deletedCharacters)
            if (ignored.Find(characters) < 0 && std::none_of(kept.begin(), kept.end(), [&](const CString& unit) {
                    return unit.Find(characters) >= 0;
                }))
                m_pDoc->DeleteCharacterFeatureValues(characters);
        m_deletedCharacters.clear();
        m_changed = FALSE;
    }
    return TRUE;
}

void CSortingDlg::Close(int answer)
{
    // The phonetic features window is this dialog's: it goes with it.
    ClosePhoneticFeatures();
    if (m_pOwner) {
        m_pOwner->PostMessage(ClosedMessage, answer == IDOK ? 1 : 2, 0);
        DestroyWindow();
        return;
    }
    EndDialog(answer);
}

void CSortingDlg::OnOK()
{
    if (!SaveSequence())
        return;
    Close(IDOK);
}

void CSortingDlg::OnCancel() { Close(IDCANCEL); }

BOOL CSortingDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter belongs to an input method composing two-unit characters.
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == 13 && m_fontType > 0)
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CSortingDlg::OnSortAllWords()
{
    // The words are sorted by the alphabet as edited here, which the sort
    // stores in its own change: a sort that is refused or fails stores
    // nothing of it, and the edits stay in the dialog. A refused list of
    // ignored characters leaves the stored alphabet, which the words are
    // then sorted by.
    CString ignored;
    const BOOL edited = TakeEdits(ignored) && m_changed;
    if (edited)
        m_pDoc->UseAlphabet(m_sequence, ignored, std::max(0, m_fontType), m_targetAlphabet);
    else
        m_pDoc->LoadAlphabet(m_targetAlphabet);
    const BOOL sorted = m_targetAlphabet ? m_pDoc->SortTargetLexicon() : m_pDoc->SortSourceLexicon();
    // The views open behind this dialog show words and concepts by their
    // places, which the sort has changed.
    m_pDoc->UpdateAllViews(nullptr, CQM1Doc::WordsSortedHint);
    if (!sorted) {
        // What the words are compared by is the stored alphabet again.
        m_pDoc->LoadAlphabet(m_targetAlphabet);
        return;
    }
    // The rest of the edits (a sort without an alphabet in use stores none,
    // and letters left out give up their rows) is stored after the sort.
    if (edited)
        StoreSequence(ignored);
    CString scratch;
    m_pDoc->GetSortingSequence(scratch, ignored, m_fontType, m_targetAlphabet);
    FillGrid();
    m_ignoredEdit.SetTextEx(ignored, 1200, ST_DEFAULT);
    GetDlgItem(IDC_SORT_ALL_WORDS)->EnableWindow(FALSE);
    UpdateData(FALSE);
}

void CSortingDlg::OpenPhoneticFeatures(int mode)
{
    SaveSequence();
    // Made the first time, shown again after each close; an open window
    // stays as it is.
    CWindowOpeners::Show(OpenerWindow::PhoneticFeatures, m_pPhoneticFeaturesDlg, this, [&](OpenerInputs& in) {
        in.doc = m_pDoc;
        in.mode = mode;
        in.text.Empty();
    });
}

void CSortingDlg::OnPaint()
{
    {
        CPaintDC dc(this);
    }
    if (!m_offerPhoneticFeatures)
        return;
    m_offerPhoneticFeatures = FALSE;
    PostMessage(OfferPhoneticFeaturesMessage, 0, 0);
}

LRESULT CSortingDlg::OnOfferPhoneticFeatures(WPARAM, LPARAM)
{
    SaveSequence();
    // "Select the Phonetic Features that are relevant to your language".
    if (CWindowOpeners::IsRegistered(OpenerWindow::DefaultPhoneticFeatures)) {
        OpenerInputs in;
        in.doc = m_pDoc;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::DefaultPhoneticFeatures, in, out, this);
    }
    m_pDoc->CurrentHelpTopic = kHelpTopic;
    return 0;
}

LRESULT CSortingDlg::OnPhoneticFeaturesClosed(WPARAM, LPARAM)
{
    ClosePhoneticFeatures();
    if (m_pDoc)
        m_pDoc->CurrentHelpTopic = kHelpTopic;
    return 0;
}

void CSortingDlg::ClosePhoneticFeatures()
{
    if (m_pPhoneticFeaturesDlg)
        m_pPhoneticFeaturesDlg->DestroyWindow();
}

void CSortingDlg::OnPhoneticFeatures() { OpenPhoneticFeatures(1); }
void CSortingDlg::OnCapitalLetters() { OpenPhoneticFeatures(2); }

void CSortingDlg::OnFontNonUnicode() { m_fontType = 0; m_changed = TRUE; }
void CSortingDlg::OnFontUnicode() { m_fontType = 1; m_changed = TRUE; }
void CSortingDlg::OnFontCjk() { m_fontType = 2; m_changed = TRUE; }

BOOL CSortingDlg::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/)
{
    const long p = m_grid.GetRows().GetProp19(2);
    const long c = m_grid.GetRows().GetCount();
    const int d = delta;
    long next = p;
    if (d < 0) {
        if (d >= -120)
            next = p < c ? p + 1 : p;
        else if (d < -240)
            next = p + 40 < c ? p + 40 : p + 20 < c ? p + 20 : c - 1;
        else
            next = p + 10 < c ? p + 10 : c - 1;
    } else {
        if (d <= 120)
            next = p > 0 ? p - 1 : p;
        else if (d > 240)
            next = p > 40 ? p - 40 : p <= 20 ? 0 : p - 20;
        else
            next = p <= 10 ? 0 : p - 10;
    }
    // Within the rows, whatever the wheel gave.
    next = std::clamp(next, 0L, std::max(0L, c - 1));
    m_grid.GetRows().SetProp19(2, next);
    return TRUE;
}
