/*
 * Shows one stretch of a verse as a one-row grid, a word or bracket with its tag in each column,
 * and turns the columns the person selects into a bar-separated argument structure with a gloss.
 * LoadTokens copies the document's tokens from FirstToken up to, not including, EndToken into
 * Tokens and Tags and filters them there; the document's own arrays are only read. Selected runs
 * parallel to both arrays, and column numbers index all three, so a change to them is followed by
 * Refresh. The opener sets Document, range, Mode and ConceptName before DoModal and takes
 * ArgumentStructure and Gloss after OK.
 */
#include "views/AnalysisDialogs/ArgumentStructureDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "shared/OwnerDrawing.h"

namespace {

constexpr int IDC_AS_GRID = 1325;
constexpr int IDC_AS_GLOSS = 1124;
constexpr int IDC_AS_RELOAD = 1289;
constexpr int IDC_AS_SELECT_ALL = 1288;
constexpr int IDC_AS_INCLUDE_MATRIX = 1498;
constexpr int kDeleteKey = 46;

const CString kNoMatrix = u"This proposition doesn't have a matrix proposition.";

// Gives 0 past the end, so a tag shorter than three characters simply fails the role test in
// OnIncludeMatrix. A negative index is not caught.
TCHAR At(const CString& text, int index) { return index < text.GetLength() ? text[index] : TCHAR(0); }

// Labels are read through the project's category abbreviations.
CString LetterAfterPrefix(CQM1Doc* doc, const CString& label, int category, int offset)
{
    // Without a document the letter is empty, which the tests in LoadTokens take as no match.
    return doc ? doc->GetLabelLetter(label, category, offset) : CString();
}

bool IsLabelOf(CQM1Doc* doc, const CString& label, int category)
{
    return doc && doc->GetLabelCategory(label) == category;
}

}  // namespace

// Buttons arrive through the message map, the grid's events through the event sink map below it.
// Each VTS_ list there must agree with its handler's parameters in order and type: VTS_PI2 VTS_I2
// stands for the short* and short of OnKeyDownGrid1325.
BEGIN_MESSAGE_MAP(CArgumentStructureDlg, CDialog)
    ON_BN_CLICKED(IDC_AS_SELECT_ALL, &CArgumentStructureDlg::OnSelectAll)
    ON_BN_CLICKED(IDC_AS_RELOAD, &CArgumentStructureDlg::OnReload)
    ON_BN_CLICKED(IDC_AS_INCLUDE_MATRIX, &CArgumentStructureDlg::OnIncludeMatrix)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CArgumentStructureDlg, CDialog)
    ON_EVENT(CArgumentStructureDlg, IDC_AS_GRID, 54, OnDrawCellGrid1325, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CArgumentStructureDlg, IDC_AS_GRID, 50, OnClickGrid1325, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CArgumentStructureDlg, IDC_AS_GRID, -602, OnKeyDownGrid1325, VTS_PI2 VTS_I2)
END_EVENTSINK_MAP()

CArgumentStructureDlg::CArgumentStructureDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CArgumentStructureDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AS_GRID, Grid);
    DDX_Text(pDX, IDC_AS_GLOSS, Gloss);
    // MFC wants the DDV call directly after the DDX call of the same control, since a failed check
    // puts the focus back on the control exchanged last.
    DDV_MaxChars(pDX, Gloss, 5000);
}

// Drops the dots after the first dash and keeps everything up to and including that dash:
// "a.b-1.2..3" becomes "a.b-123". With no dash, dash is -1, the loop starts at 0 and every dot
// goes. SizeColumns and the draw handler both use this form, so the measured width fits the drawn
// tag.
CString CArgumentStructureDlg::CompactTag(const CString& tag)
{
    const int dash = tag.Find(u'-');
    CString compact = dash < 0 ? CString() : tag.Left(dash + 1);
    for (int i = dash + 1; i < tag.GetLength(); ++i)
        if (tag[i] != u'.')
            compact += tag[i];
    return compact;
}

BOOL CArgumentStructureDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches Grid to its control; nothing below may
    // touch Grid before it. Document must already be set, as it is dereferenced without a test.
    CDialog::OnInitDialog();
    CQM1Doc& d = *Document;
    // The arrays are sized before LoadTokens runs, because it takes its capacity from
    // Tokens.GetSize() and would load nothing into empty ones.
    CQM1Doc::SizeWorkArray(Tokens, kMaxTokens, u"Memory exception for input source words array.");
    CQM1Doc::SizeWorkArray(Tags, kMaxTokens, u"Memory exception for input features array.");
    SourceTextType = d.CurrentSourceTextType;
    CDC* dc = Grid.GetDC();
    // CreatePointFont counts in tenths of a point: 100 is 10 points, and a source size of 12 is
    // passed as 120.
    if (!LabelFont.CreatePointFont(100, u"Arial", dc))
        AfxMessageBox(u"Unable to create Arial font.");
    if (!SourceFont.CreatePointFont(d.GetSourceFontSize(SourceTextType) * 10, d.GetSourceFontName(SourceTextType),
                                    dc))
        AfxMessageBox(u"Unable to create source font.");
    // The line height of the source font sets both the row height and the offset of the tag below
    // the word, so it has to be known before the row is sized. The old font goes back before the
    // DC is released.
    if (dc) {
        CFont* old = dc->SelectObject(&SourceFont);
        SourceLineHeight = dc->GetTextExtent(CString(u"Xg")).cy;
        dc->SelectObject(old);
        Grid.ReleaseDC(dc);
    }
    CDatatblCurrentCell cell = Grid.GetCurrentCell();
    cell.SetProp2(0);
    cell.SetColor(RGB(255, 255, 255));
    cell.SetProp3(5);
    // One row, tall enough for a word and its tag.
    Grid.GetRows().SetCount(1);
    Grid.GetRows().SetHeight(static_cast<float>(2 * SourceLineHeight + 20));
    LoadTokens();
    Refresh();
    SetDlgItemText(IDC_AS_GLOSS, u"");
    ConceptBox.Create(WS_VISIBLE | WS_BORDER | ES_READONLY | ES_MULTILINE, CRect(775, 144, 950, 172), this, 1);
    // Zeroing the structure does two jobs: dwEffects stays 0, so CFM_BOLD in the mask turns bold
    // off, and szFaceName stays terminated because the copy below stops one short of LF_FACESIZE.
    CHARFORMAT cf{};
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_CHARSET;
    // Twips, twenty to the point: 210 is 10.5 points.
    cf.yHeight = 210;
    cf.bCharSet = DEFAULT_CHARSET;
    cf.bPitchAndFamily = VARIABLE_PITCH;
    const CString face = d.GetSourceFontName(SourceTextType);
    for (int i = 0; i < face.GetLength() && i < LF_FACESIZE - 1; ++i)
        cf.szFaceName[i] = face[i];
    ConceptBox.SetDefaultCharFormat(cf);
    ConceptBox.SetBackgroundColor(FALSE, d.GetColorProperty(1));
    // A Hebrew name is held left to right once turned, so that the box's
    // text layout does not turn it back.
    ConceptBox.SetWindowText(u" " + (SourceTextType == 0 ? CQM1Doc::ReversedForDrawing(ConceptName) : ConceptName));
    return TRUE;
}

void CArgumentStructureDlg::ClearSelections() { Selected.fill(0); }

// Closes the gap by moving tokens, tags and selection marks down together, so a selected word
// stays selected in its new column. The freed last slot is cleared. An index outside the list does
// nothing.
void CArgumentStructureDlg::RemoveToken(int index)
{
    if (index < 0 || index >= TokenCount)
        return;
    for (int i = index; i + 1 < TokenCount; ++i) {
        Tokens.SetAt(i, Tokens.GetAt(i + 1));
        Tags.SetAt(i, Tags.GetAt(i + 1));
        Selected[i] = Selected[i + 1];
    }
    --TokenCount;
    Tokens.SetAt(TokenCount, CString());
    Tags.SetAt(TokenCount, CString());
    Selected[TokenCount] = 0;
}

// Finds the partner of the opening bracket at index, or -1. In "( a ( b ) c )" from 0, the bracket
// at 2 raises depth to 1, the one at 4 only lowers it to 0, and the one at 6 meets depth 0 and is
// returned.
int CArgumentStructureDlg::FindClosingBracket(int index, char16_t open, char16_t close) const
{
    int depth = 0;
    for (int i = index + 1; i < TokenCount; ++i) {
        const CString& t = Tokens.GetAt(i);
        if (t == CString(open))
            ++depth;
        else if (t == CString(close) && depth-- == 0)
            return i;
    }
    return -1;
}

// Removes each token that passes the test; when it is the given opening bracket, everything
// through its partner goes too. With open 0 only single tokens are removed. The scan begins at 1,
// so token 0 is never tested and the bracket that opens the range survives.
template <typename Test>
void CArgumentStructureDlg::RemoveTokens(Test test, char16_t open, char16_t close)
{
    // Each removal starts the scan again; every pass removes a token, so the
    // scan ends with the list.
    for (int i = 1; i < TokenCount;) {
        if (!test(Tokens.GetAt(i), Tags.GetAt(i))) {
            ++i;
            continue;
        }
        int end = i;
        if (open && Tokens.GetAt(i) == CString(open)) {
            // An opening without its partner goes alone.
            end = FindClosingBracket(i, open, close);
            if (end < 0)
                end = i;
        }
        // Going from the end down keeps the lower indices valid, since RemoveToken shifts only
        // what lies above.
        for (int k = end; k >= i; --k)
            RemoveToken(k);
        i = 1;
    }
}

// Rebuilds the lists from the document, which discards earlier deletions and selections. The range
// is cut to the size of the source words and to the room in the work arrays. Filtering comes after
// copying, because bracket partners can only be found once the whole range is in place.
void CArgumentStructureDlg::LoadTokens()
{
    for (int i = 0; i < kMaxTokens && i < Tokens.GetSize(); ++i) {
        Tokens.SetAt(i, CString());
        Tags.SetAt(i, CString());
    }
    ClearSelections();
    TokenCount = 0;
    if (!Document)
        return;
    const CQM1Doc& d = *Document;
    const int end = std::min<int>(EndToken, static_cast<int>(d.TranslationSourceWords.GetSize()));
    const int capacity = std::min<int>(kMaxTokens, static_cast<int>(Tokens.GetSize()));
    for (int i = std::max(FirstToken, 0); i < end && TokenCount < capacity; ++i) {
        CString t = d.TranslationSourceWords.GetAt(i);
        // A word naming a second concept after "/" (sense letter, stem)
        // shows that stem when it is the concept edited.
        if (const int slash = t.Find(u'/'); slash > 0) {
            // For "walk/Brun" the second part is "Brun", compared as "run-B": if that is
            // ConceptName the column shows "run", otherwise "walk". A slash in first position
            // leaves the token as it is.
            const CString second = t.Mid(slash + 1);
            if (second.Mid(1) + u"-" + second.Left(1) == ConceptName)
                t = second.Mid(1);
            else
                t = t.Left(slash);
        }
        // Skipped tokens make column numbers differ from document indices, so a column can't be
        // turned back into a document position by adding FirstToken.
        if (t == u".")
            continue;
        Tokens.SetAt(TokenCount, t);
        Tags.SetAt(TokenCount, d.TranslationFeatures.GetAt(i));
        ++TokenCount;
    }
    CQM1Doc* doc = Document;
    RemoveTokens([doc](const CString& t, const CString& g) {
        // An empty letter needs its own test, as a search for an empty string would count as
        // found. A match takes the whole bracketed group with it, not just the bracket.
        const CString kind = LetterAfterPrefix(doc, g, 105, 0);
        return t == u"[" && !kind.IsEmpty() && CString(u"ETt").Find(kind) >= 0;
    }, u'[', u']');
    // Outside AdjectiveMode, round-bracket phrases whose category 103 letter is "A" are dropped
    // with all they contain; in AdjectiveMode they stay available for selection.
    if (Mode != AdjectiveMode)
        RemoveTokens([doc](const CString& t, const CString& g) {
            return t == u"(" && LetterAfterPrefix(doc, g, 103, 1) == u"A";
        }, u'(', u')');
    RemoveTokens([doc](const CString&, const CString& g) { return IsLabelOf(doc, g, 6) || IsLabelOf(doc, g, 8); },
                 0, 0);
}

// Measures each column with the fonts and strings the draw handler uses; a change to the text or
// spacing in one must be made in the other, or text is clipped. Redrawing is off meanwhile and
// must be switched on again on the way out, which is why the window test comes first.
void CArgumentStructureDlg::SizeColumns()
{
    if (!Grid.GetSafeHwnd())
        return;
    Grid.SetRedraw(FALSE);
    Grid.SetAutoRedraw(FALSE);
    Grid.GetColumns().SetCount(TokenCount);
    CDC* dc = Grid.GetDC();
    for (int i = 0; i < TokenCount && dc; ++i) {
        const CString& t = Tokens.GetAt(i);
        const CString g = CompactTag(Tags.GetAt(i));
        // Closing brackets keep this width: they carry strokes but no tag.
        int width = 18;
        if (t == u"{" || t == u"[")
            width = TextWidthIn(*dc, LabelFont, g) + 20;
        else if (t == u"(")
            width = TextWidthIn(*dc, LabelFont, g) + 18;
        else if (t != u"}" && t != u"]" && t != u")") {
            // Measured as drawn: the whole word and the tag.
            const BOOL marker = t.Left(1) == u"-";
            const CString word = marker ? t.Mid(1)
                                 : SourceTextType == 0 ? CQM1Doc::ReversedForDrawing(t)
                                                       : t;
            // The wider of word and tag decides. If they measure 40 and 55 with their trailing
            // blanks, the column is 59 wide.
            width = std::max(TextWidthIn(*dc, marker ? LabelFont : SourceFont, word + u"   "),
                             TextWidthIn(*dc, LabelFont, g + u"   ")) + 4;
        }
        Grid.GetColumns().GetItem(i).SetWidth(static_cast<float>(width));
    }
    if (dc)
        Grid.ReleaseDC(dc);
    Grid.SetAutoRedraw(TRUE);
    Grid.SetRedraw(TRUE);
}

// Call this after any change to the tokens or the selection. Columns are resized before the
// repaint, so that drawing never uses the widths of the previous list.
void CArgumentStructureDlg::Refresh()
{
    SizeColumns();
    if (CDataGrid* grid = Grid.GetGrid()) {
        grid->Invalidate();
        grid->UpdateNow();
    }
}

// Draws one cell by hand. The handled flag is set before the early returns, so it is also given
// for columns beyond the list.
void CArgumentStructureDlg::OnDrawCellGrid1325(short part, long row, long column, long* handled)
{
    if (handled)
        *handled = 1;
    if (column < 0 || column >= TokenCount)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    if (!Grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
        return;
    CDC* dc = Grid.GetDC();
    if (!dc)
        return;
    // Saved here and restored at the end, because the DC belongs to the grid and mode, colours and
    // fonts are changed on it.
    dc->SaveDC();
    dc->SetBkMode(TRANSPARENT);
    const int y = static_cast<int>(t), bottom = static_cast<int>(b);
    // The fill reaches slightly beyond the cell, and the same rectangle is the clipping area for
    // the text.
    const CRect area(static_cast<int>(l) - 4, y, static_cast<int>(r) + 4, bottom + 3);
    dc->FillSolidRect(&area, RGB(255, 255, 255));
    const int x = static_cast<int>(l) + 4;
    const COLORREF colour = Selected[column] ? RGB(255, 0, 0) : RGB(0, 0, 0);
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, colour);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->SetTextColor(colour);
    const CString& token = Tokens.GetAt(column);
    const CString g = CompactTag(Tags.GetAt(column));
    const int tagY = y + SourceLineHeight;
    if (token == u"{") {
        DrawStroke(*dc, {{x + 12, y + 3}, {x + 4, y + 3}, {x + 4, bottom - 3}, {x + 12, bottom - 3}});
        DrawStroke(*dc, {{x + 12, y + 6}, {x + 8, y + 6}, {x + 8, bottom - 6}, {x + 12, bottom - 6}});
        DrawTextClipped(*dc, LabelFont, x + 10, tagY, g, area);
    } else if (token == u"}") {
        DrawStroke(*dc, {{x, y + 3}, {x + 8, y + 3}, {x + 8, bottom - 3}, {x, bottom - 3}});
        DrawStroke(*dc, {{x, y + 6}, {x + 4, y + 6}, {x + 4, bottom - 6}, {x, bottom - 6}});
    } else if (token == u"[") {
        DrawStroke(*dc, {{x + 8, y + 8}, {x, y + 8}, {x, bottom - 11}, {x + 8, bottom - 11}});
        DrawStroke(*dc, {{x + 8, y + 12}, {x + 4, y + 12}, {x + 4, bottom - 15}, {x + 8, bottom - 15}});
        DrawTextClipped(*dc, LabelFont, x + 8, tagY, g, area);
    } else if (token == u"]") {
        DrawStroke(*dc, {{x, y + 8}, {x + 8, y + 8}, {x + 8, bottom - 11}, {x, bottom - 11}});
        DrawStroke(*dc, {{x, y + 12}, {x + 4, y + 12}, {x + 4, bottom - 15}, {x, bottom - 15}});
    } else if (token == u"(") {
        DrawStroke(*dc, {{x + 6, y + 12}, {x, y + 12}, {x, bottom - 15}, {x + 6, bottom - 15}});
        DrawTextClipped(*dc, LabelFont, x + 6, tagY, g, area);
    } else if (token == u")") {
        DrawStroke(*dc, {{x, y + 12}, {x + 6, y + 12}, {x + 6, bottom - 15}, {x, bottom - 15}});
    } else if (token.Left(1) == u"-") {
        DrawTextClipped(*dc, LabelFont, x, y + 4, token.Mid(1) + u"   ", area);
        DrawTextClipped(*dc, LabelFont, x, tagY, g + u"   ", area);
    } else {
        const CString word = SourceTextType == 0 ? CQM1Doc::ReversedForDrawing(token) : token;
        DrawTextClipped(*dc, SourceFont, x, y, word + u"   ", area);
        DrawTextClipped(*dc, LabelFont, x, tagY, g + u"   ", area);
    }
    // The pen is a local object and must be out of the DC before it is destroyed.
    dc->SelectObject(oldPen);
    dc->RestoreDC(-1);
    Grid.ReleaseDC(dc);
}

// A click toggles the column and also makes it the target of the Delete key, even when the click
// deselects it.
void CArgumentStructureDlg::OnClickGrid1325(short, long, long column, long, long*)
{
    if (column < 0 || column >= TokenCount)
        return;
    Selected[column] = Selected[column] ? 0 : 1;
    Refresh();
    LastClickedColumn = static_cast<int>(column);
}

void CArgumentStructureDlg::OnKeyDownGrid1325(short* keyCode, short)
{
    if (!keyCode || *keyCode != kDeleteKey)
        return;
    // The opening bracket in column 0 stays.
    if (LastClickedColumn <= 0 || LastClickedColumn >= TokenCount)
        return;
    // LastClickedColumn is left alone, so pressing Delete again removes the token that has moved
    // into the same column.
    RemoveToken(LastClickedColumn);
    Refresh();
}

// Leaves out the first and last tokens, normally the brackets around the range: of five tokens, 1
// to 3 are marked. Marks already set on the two ends stay, and a list of two or fewer is
// unaffected.
void CArgumentStructureDlg::OnSelectAll()
{
    for (int i = 1; i < TokenCount - 1; ++i)
        Selected[i] = 1;
    Refresh();
}

// Uses the current FirstToken and EndToken, so after Include Matrix it reloads the widened range,
// not the one the dialog opened with.
void CArgumentStructureDlg::OnReload()
{
    LoadTokens();
    Refresh();
}

// Widens the range to the nearest enclosing "{" or unclosed "[" before FirstToken. Three refusals
// come first: nothing precedes the range, its tag lacks p or P as third character, or a "}" stands
// directly before it. A successful step moves FirstToken, so a further press applies the same
// tests to the new start.
void CArgumentStructureDlg::OnIncludeMatrix()
{
    if (!Document)
        return;
    const CQM1Doc& d = *Document;
    const CStringArray& S = d.TranslationSourceWords;
    const int size = std::min<int>(static_cast<int>(S.GetSize()), CQM1Doc::MaxVerseTokens);
    if (FirstToken <= 0 || FirstToken >= size) {
        AfxMessageBox(kNoMatrix);
        return;
    }
    const TCHAR role = At(d.TranslationFeatures.GetAt(FirstToken), 2);
    if (role != u'p' && role != u'P') {
        AfxMessageBox(u"This proposition does not have a matrix proposition because it's not a patient or attributive "
                      u"patient proposition.");
        return;
    }
    if (S.GetAt(FirstToken - 1) == u"}") {
        AfxMessageBox(kNoMatrix);
        return;
    }
    // An end not found (the scan meets an empty token or the verse's end)
    // would leave an empty range: the range stays and the person is told.
    auto widen = [&](int first, int end) {
        if (end <= first) {
            AfxMessageBox(kNoMatrix);
            return;
        }
        FirstToken = first;
        EndToken = end;
        LoadTokens();
        Refresh();
    };
    int depth = 0;
    for (int i = FirstToken - 1; i > -1; --i) {
        const CString& s = S.GetAt(i);
        if (s == u"{") {
            int end = 0;
            for (int k = EndToken + 1; k < size && !S.GetAt(k).IsEmpty(); ++k)
                if (S.GetAt(k) == u"}") {
                    end = k + 1;
                    break;
                }
            widen(i, end);
            return;
        }
        // Going backwards, "]" opens a finished group and "[" ends it. In "[ a [ b ] c" read from
        // the right, depth goes to 1, back to 0, and reaches -1 at the first "[", the one that
        // encloses the range.
        if (s == u"]")
            ++depth;
        else if (s == u"[" && --depth == -1) {
            int end = 0, inner = 0;
            // The forward scan starts just inside the bracket found, so its own "]" is the one
            // that brings inner to -1. End is one past it, matching the exclusive EndToken.
            for (int k = i + 1; k < size && !S.GetAt(k).IsEmpty(); ++k) {
                if (S.GetAt(k) == u"[")
                    ++inner;
                else if (S.GetAt(k) == u"]" && --inner == -1) {
                    end = k + 1;
                    break;
                }
            }
            widen(i, end);
            return;
        }
    }
    AfxMessageBox(kNoMatrix);
}

// Joins the selected tokens in column order, each piece ending in "|". Brackets carry their label:
// a "[" with letter R, a word "w" and a "]" give "[R|w|]|". An opening round bracket outside
// categories 101 to 104 adds nothing. The result is empty when nothing is selected, which OnOK
// relies on.
CString CArgumentStructureDlg::BuildArgumentStructure() const
{
    CString text;
    for (int i = 0; i < TokenCount; ++i) {
        if (!Selected[i])
            continue;
        const CString& t = Tokens.GetAt(i);
        const CString& g = Tags.GetAt(i);
        if (t == u"(") {
            switch (Document ? Document->GetLabelCategory(g) : 0) {
            case 101: text += u"(NP" + LetterAfterPrefix(Document, g, 101, 1) + u"|"; break;
            case 102: text += u"(VP|"; break;
            case 103: text += u"(AP" + LetterAfterPrefix(Document, g, 103, 1) + u"|"; break;
            case 104: text += u"(aP|"; break;
            default: break;
            }
        } else if (t == u"[") {
            text += u"[" + LetterAfterPrefix(Document, g, 105, 0) + u"|";
        } else {
            text += t + u"|";
        }
    }
    return text;
}

// Each failed check returns with the dialog still open and the selection intact. UpdateData comes
// first because it fills Gloss and enforces its length limit; EndDialog is then called directly,
// as the fields are already read.
void CArgumentStructureDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (Gloss.IsEmpty()) {
        AfxMessageBox(u"Please enter the gloss.");
        return;
    }
    ArgumentStructure = BuildArgumentStructure();
    if (ArgumentStructure.IsEmpty()) {
        AfxMessageBox(u"Please select some text before pressing the OK button.");
        return;
    }
    EndDialog(IDOK);
}

namespace {

class CArgumentStructureWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CArgumentStructureDlg dialog(parent);
        dialog.Document = In.doc;
        // Any mode other than AdjectiveMode is treated as VerbMode.
        dialog.Mode = In.mode == CArgumentStructureDlg::AdjectiveMode ? CArgumentStructureDlg::AdjectiveMode
                                                                      : CArgumentStructureDlg::VerbMode;
        dialog.ConceptName = In.text;
        dialog.FirstToken = In.token;
        dialog.EndToken = In.endToken;
        const INT_PTR answer = dialog.DoModal();
        // The outputs are written only on OK, so cancelling leaves Out as it was.
        if (answer == IDOK) {
            Out.resultText = dialog.ArgumentStructure;
            Out.glossTexts.gloss = dialog.Gloss;
        }
        return answer;
    }
};

}  // namespace

void RegisterArgumentStructureWindow()
{
    AfxRegisterTemplate({.id = CArgumentStructureDlg::IDD,
        .caption = u"Argument Structure",
        .cx = 651,
        .cy = 113,
        .style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
        .controls = {
            rc::Grid(IDC_AS_GRID, [] {
                // Static, so the pointer handed to the template stays valid after the lambda
                // returns.
                static const DatatblDesign design{.rows = 1, .cols = 1};
                return &design;
            }(), 7, 7, 637, 53),
            rc::EditText(IDC_AS_GLOSS, 7, 66, 637, 14),
            rc::PushButton(u"Reload", IDC_AS_RELOAD, 7, 90, 50, 14),
            rc::PushButton(u"Select All", IDC_AS_SELECT_ALL, 61, 90, 50, 14),
            rc::PushButton(u"Include Matrix", IDC_AS_INCLUDE_MATRIX, 115, 90, 60, 14),
            rc::DefPushButton(u"OK", IDOK, 400, 90, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 454, 90, 50, 14),
        }});
    CWindowOpeners::Register(OpenerWindow::ArgumentStructure,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CArgumentStructureWindow>()); });
}
