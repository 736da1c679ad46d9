#include "docshared/MultipleNewTranslationsDlg.h"

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int VisibleTranslationRows = 15;

// A concept key ("Bgo") as a cell shows it ("go - B").
CString ConceptCellText(const CString& sense)
{
    return sense.IsEmpty() ? CString() : sense.Mid(1) + u" - " + sense.Left(1);
}

// A cell's concept back as its key: the letter, then the stem.
CString ConceptOfCell(const CString& cell)
{
    if (cell.IsEmpty())
        return CString();
    const int dash = cell.Find(u" - ");
    const CString stem = dash >= 0 ? cell.Left(dash) : cell;
    return cell.Right(1) + stem;
}

CString DropConceptMarker(const CString& list)
{
    return !list.IsEmpty() && (list[0] == u'&' || list[0] == u'*') ? list.Mid(1) : list;
}

}  // namespace

BEGIN_MESSAGE_MAP(CMultipleNewTranslationsDlg, CDialog)
    ON_BN_CLICKED(IDC_TRANSLATIONS_ADD_ROW, &CMultipleNewTranslationsDlg::OnAddRow)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CMultipleNewTranslationsDlg, CDialog)
    ON_EVENT(CMultipleNewTranslationsDlg, IDC_TRANSLATIONS_GRID, 50, OnGridClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CMultipleNewTranslationsDlg, IDC_TRANSLATIONS_GRID, 54, OnGridDraw, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CMultipleNewTranslationsDlg, IDC_TRANSLATIONS_GRID, 38, OnGridBeforeEdit, VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CMultipleNewTranslationsDlg::CMultipleNewTranslationsDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    InputColumnKeys.SetSize(Capacity);
    TargetEntryIds.SetSize(Capacity);
}

void CMultipleNewTranslationsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRANSLATIONS_GRID, Grid);
}

std::vector<CString> CMultipleNewTranslationsDlg::InputLines() const
{
    std::vector<CString> lines;
    int start = 0;
    while (start < InputWords.GetLength()) {
        int end = InputWords.Find(u"\r\n", start);
        if (end < 0)
            end = InputWords.GetLength();
        lines.push_back(InputWords.Mid(start, end - start));
        start = end + 2;
    }
    return lines;
}

CString CMultipleNewTranslationsDlg::FormatConceptChoices(CString conceptList)
{
    CString choices;
    CString rest = DropConceptMarker(conceptList);
    while (!rest.IsEmpty()) {
        int comma = rest.Find(u',');
        if (comma < 0)
            comma = rest.GetLength();
        const CString sense = rest.Left(comma);
        rest = rest.Mid(comma + 1);
        if (!sense.IsEmpty())
            choices += ConceptCellText(sense) + u"\t";
    }
    return choices;
}

CString CMultipleNewTranslationsDlg::FeatureChoices(const CString& values)
{
    // "Name/x|Name/y|" as "\tName\tName": the first choice is empty.
    CString choices;
    int start = 0;
    while (start < values.GetLength()) {
        int bar = values.Find(u'|', start);
        if (bar < 0)
            bar = values.GetLength();
        const CString value = values.Mid(start, bar - start);
        const int slash = value.Find(u'/');
        if (!value.IsEmpty())
            choices += u"\t" + (slash >= 0 ? value.Left(slash) : value);
        start = bar + 1;
    }
    return choices;
}

int CMultipleNewTranslationsDlg::FindTargetEntryById(CString id)
{
    if (id.IsEmpty() || !Document)
        return -1;
    const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(Category);
    if (!lists)
        return -1;
    for (int i = 0; i < lists->Count && i < lists->EntryID.GetSize(); ++i)
        if (lists->EntryID.GetAt(i) == id)
            return i;
    return -1;
}

CString CMultipleNewTranslationsDlg::GetTargetEntryText(int category, int index)
{
    const CTargetLexicon::Category* lists = Document ? Document->TargetLexicon.Get(category) : nullptr;
    if (index < 0 || !lists || index >= lists->Count || !lists->HasSlot(index))
        return CString();
    CString text = CTargetLexicon::StemOf(lists->Roots.GetAt(index));
    if (!lists->Constituents.GetAt(index).IsEmpty())
        text += u" " + lists->Constituents.GetAt(index);
    if (!lists->Features.GetAt(index).IsEmpty())
        text += u" - " + lists->Features.GetAt(index);
    return text;
}

CString CMultipleNewTranslationsDlg::GetTargetEntryId(int index)
{
    const CTargetLexicon::Category* lists = Document ? Document->TargetLexicon.Get(Category) : nullptr;
    if (index < 0 || !lists || index >= lists->Count || !lists->HasSlot(index))
        return CString();
    return lists->EntryID.GetAt(index);
}

CString CMultipleNewTranslationsDlg::TargetCellText(int index)
{
    CString number;
    number.Format(u"%d. ", index + 1);
    return number + GetTargetEntryText(Category, index);
}

CString CMultipleNewTranslationsDlg::Cell(long row, long column)
{
    CString text;
    CDatatblValue(Grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

void CMultipleNewTranslationsDlg::SetCell(long row, long column, const CString& text)
{
    Grid.GetCells().GetItem(row, column).SetValue(text);
}

void CMultipleNewTranslationsDlg::ScrollToEnd()
{
    const long rows = Grid.GetRows().GetCount();
    if (rows > VisibleTranslationRows)
        Grid.GetRows().SetProp19(2, rows - VisibleTranslationRows);
}

void CMultipleNewTranslationsDlg::Refuse(const CString& message)
{
    AfxMessageBox(message, MB_OK);
    EndDialog(IDCANCEL);
}

BOOL CMultipleNewTranslationsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!Document) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    Document->ShowWaitCursor();
    SourceTextType = static_cast<::SourceTextType>(Document->CurrentSourceTextType);

    CClientDC dc(&Grid);
    if (!ArialFont.CreatePointFont(100, u"Arial", &dc))
        AfxMessageBox(u"Unable to create Arial font.", MB_OK);
    if (!TargetFont.CreatePointFont(Document->GetTargetFontSize(FALSE, CString()) * 10,
            Document->GetTargetFontName(FALSE, CString()), &dc))
        AfxMessageBox(u"Unable to create Target font.", MB_OK);

    const std::vector<CString> lines = InputLines();
    // The keys and entry ids have room for this many columns and rows only.
    if (static_cast<int>(lines.size()) > Capacity) {
        CString message;
        message.Format(u"This table can hold at most %d input words; the rule has %d.", Capacity,
            static_cast<int>(lines.size()));
        Document->ShowArrowCursor();
        Refuse(message);
        return TRUE;
    }

    Grid.SetAutoRedraw(FALSE);
    Grid.GetRows().RemoveAll();
    Grid.GetColumns().SetCount(0);
    float height = static_cast<float>(Document->GetSourceTableRowHeight(3));
    if (Mode == 1)
        height = std::max(height, static_cast<float>(Document->GetTargetTableRowHeight(CString())));

    SourceColumnCount = static_cast<int>(lines.size());
    m_featureColumns.clear();
    long columns = SourceColumnCount;
    if (Mode == 1) {
        ++columns;
    } else {
        SetWindowText(u"Specify the relevent features");
        const int sourceFeatures = Document->GetFeatureCount(Category, FALSE, CString());
        for (int n = 1; n <= sourceFeatures; ++n)
            m_featureColumns.push_back({FALSE, n});
        if (Category >= 1 && Category <= 8) {
            const int targetFeatures = Document->GetFeatureCount(Category, TRUE, CString());
            for (int n = 1; n <= targetFeatures; ++n)
                m_featureColumns.push_back({TRUE, n});
        }
        columns += static_cast<long>(m_featureColumns.size());
    }
    std::unique_ptr<CDatatblFont> sourceFont = Document->CreateSourceOleFont(-1);
    for (long c = 0; c < columns; ++c) {
        Grid.GetColumns().Method14(-2);
        CDatatblColumn column = Grid.GetColumns().GetItem(c);
        column.SetProp6(135);
        column.SetProp7(100);
        column.SetProp20(1);
        column.SetProp13(2);
        if (c < SourceColumnCount) {
            column.SetHeading(u"Source");
            column.SetWidth(130);
            column.SetFont(sourceFont.get());
            column.SetProp21(SourceTextType > 0 ? 0 : 2);
            column.SetProp16(1);
        } else if (Mode == 1) {
            column.SetHeading(u"Target");
            column.SetWidth(static_cast<float>(Document->GetColumnWidth(Category, 1, u"Stems")));
            column.SetProp21(0);
        } else {
            const FeatureColumn& feature = m_featureColumns[c - SourceColumnCount];
            const CString name = Document->GetFeatureName(Category, feature.position, feature.target, CString());
            column.SetHeading(name);
            int width = feature.target ? Document->GetColumnWidth(Category, 3, name)
                                       : Document->GetFeatureColumnWidth(Category, name, CString());
            width = width > 0 ? width + 30 : 150;
            if (!feature.target && Document->IsSourceFeatureHidden(Category, name))
                width = 0;
            column.SetWidth(static_cast<float>(width));
            column.SetProp21(0);
            column.SetChoiceList(FeatureChoices(Document->LookupFeatureValues(Category, name, feature.target,
                CString())));
        }
    }

    for (int k = 0; k < SourceColumnCount; ++k) {
        const CString& line = lines[k];
        const int slash = line.ReverseFind(u'/');
        InputColumnKeys.SetAt(k, slash >= 0 ? line.Mid(slash + 1) : CString());
        const int semicolon = line.Find(u';');
        Grid.GetColumns().GetItem(k).SetChoiceList(
            FormatConceptChoices(semicolon >= 0 ? line.Left(semicolon) : line));
    }

    if (Table.Find(u';') >= 0) {
        if (!FillGrid()) {
            Document->ShowArrowCursor();
            Refuse(u"This table can hold at most 250 rows; the stored table has more, so it is left as it is.");
            return TRUE;
        }
    } else {
        Grid.GetRows().SetCount(Mode == 1 ? 2 : 1);
        for (int k = 0; k < SourceColumnCount; ++k) {
            const CString& line = lines[k];
            const int semicolon = line.Find(u';');
            const CString list = DropConceptMarker(semicolon >= 0 ? line.Left(semicolon) : line);
            const int comma = list.Find(u',');
            SetCell(0, k, ConceptCellText(comma >= 0 ? list.Left(comma) : list));
        }
        if (Mode == 1) {
            TargetEntryIds.SetAt(0, Table);
            // No current target word leaves the cell empty, so that the row
            // is not stored with an empty EntryID.
            if (!Table.IsEmpty())
                SetCell(0, TargetColumn(), TargetCellText(FindTargetEntryById(Table)));
        }
    }
    Grid.GetRows().SetHeight(height);
    Grid.SetAutoRedraw(TRUE);
    Grid.Invalidate(TRUE);
    Grid.UpdateWindow();
    Document->ShowArrowCursor();
    return TRUE;
}

BOOL CMultipleNewTranslationsDlg::FillGrid()
{
    const TCHAR separator = Mode == 1 ? u'^' : u'$';
    std::vector<CString> items;
    CString rest = Table;
    for (int at = rest.Find(separator); at >= 0; at = rest.Find(separator)) {
        items.push_back(rest.Left(at));
        rest = rest.Mid(at + 1);
    }
    long rows = static_cast<long>(items.size());
    if (rows > Capacity)
        return FALSE;
    // Mode 1 gets an empty row for a further translation, room allowing.
    if (Mode == 1 && rows < Capacity)
        ++rows;
    Grid.GetRows().SetCount(rows);
    for (long row = 0; row < static_cast<long>(items.size()); ++row) {
        CString item = items[row];
        for (int semicolon = item.Find(u';'); semicolon >= 0; semicolon = item.Find(u';')) {
            const CString pair = item.Left(semicolon);
            item = item.Mid(semicolon + 1);
            const int comma = pair.Find(u',');
            const CString sense = comma >= 0 ? pair.Left(comma) : pair;
            const CString key = comma >= 0 ? pair.Mid(comma + 1) : CString();
            if (sense.IsEmpty())
                continue;
            for (int k = 0; k < SourceColumnCount; ++k)
                if (InputColumnKeys.GetAt(k) == key) {
                    SetCell(row, k, ConceptCellText(sense));
                    break;
                }
        }
        if (Mode == 1) {
            TargetEntryIds.SetAt(row, item);
            SetCell(row, TargetColumn(), TargetCellText(FindTargetEntryById(item)));
            continue;
        }
        CString codes = item.Mid(1);
        for (std::size_t n = 0; n < m_featureColumns.size() && !codes.IsEmpty(); ++n) {
            int comma = codes.Find(u',');
            if (comma < 0)
                comma = codes.GetLength();
            const CString code = codes.Left(comma);
            codes = codes.Mid(comma + 1);
            if (code.IsEmpty())
                continue;
            const FeatureColumn& feature = m_featureColumns[n];
            SetCell(row, SourceColumnCount + static_cast<long>(n),
                Document->GetFeatureValueName(Category, feature.position, code[0], feature.target, CString()));
        }
    }
    if (Mode == 1)
        ScrollToEnd();
    return TRUE;
}

void CMultipleNewTranslationsDlg::OnAddRow()
{
    if (Grid.GetRows().GetCount() >= Capacity) {
        AfxMessageBox(u"This table can hold at most 250 rows.", MB_OK);
        return;
    }
    Grid.GetRows().SetCount(Grid.GetRows().GetCount() + 1);
    ScrollToEnd();
}

void CMultipleNewTranslationsDlg::OnGridClick(short, long row, long column, long, long*)
{
    if (Mode != 1 || column != TargetColumn() || row < 0 || row >= Capacity || !Document)
        return;
    // The picker on the target words of the category: a 1-based position.
    OpenerInputs in;
    in.doc = Document;
    in.mode = 3;
    in.category = Category;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
        return;
    const int position = out.index;
    if (position - 1 < 0)
        return;
    SetCell(row, column, TargetCellText(position - 1));
    TargetEntryIds.SetAt(row, GetTargetEntryId(position - 1));
}

// The concepts and feature values are picked from their cells' lists; a
// target word only from the target word picker, which also keeps the row's
// EntryID: a word typed into its cell would have none.
void CMultipleNewTranslationsDlg::OnGridBeforeEdit(long, long column, long* cancel)
{
    if (Mode == 1 && column == TargetColumn())
        *cancel = 1;
}

void CMultipleNewTranslationsDlg::OnGridDraw(short part, long row, long column, long* handled)
{
    if (Mode != 1 || row < 0 || column != TargetColumn() || row >= Capacity)
        return;
    float left = 0, top = 0, right = 0, bottom = 0;
    Grid.GetCells().GetItem(row, column).GetRect(part, &left, &top, &right, &bottom);
    const CRect cell(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
    CDC* dc = Grid.GetDC();
    dc->FillSolidRect(&cell, RGB(255, 255, 255));
    if (!Cell(row, column).IsEmpty()) {
        *handled = 1;
        const int index = FindTargetEntryById(TargetEntryIds.GetAt(row));
        CString number;
        number.Format(u"%d. ", index + 1);
        const CString text = GetTargetEntryText(Category, index);
        const int dash = text.Find(u" - ");
        const CString word = dash >= 0 ? text.Left(dash) : text;
        const CString codes = dash >= 0 ? text.Mid(dash) : CString();
        dc->SaveDC();
        dc->IntersectClipRect(&cell);
        dc->SetBkMode(TRANSPARENT);
        const int y = cell.top + 3;
        CFont* old = dc->SelectObject(&ArialFont);
        dc->TextOut(cell.left + 5, y, number);
        const int first = dc->GetTextExtent(number).cx;
        dc->SelectObject(&TargetFont);
        dc->TextOut(cell.left + first + 3, y, word);
        const int second = dc->GetTextExtent(word).cx;
        dc->SelectObject(&ArialFont);
        dc->TextOut(cell.left + first + second + 3, y, codes);
        dc->SelectObject(old);
        dc->RestoreDC(-1);
    }
    Grid.ReleaseDC(dc);
}

void CMultipleNewTranslationsDlg::OnOK()
{
    // Built aside: a refused row leaves the caller's table for Cancel.
    CString table;
    const long rows = std::min<long>(Grid.GetRows().GetCount(), Capacity);
    for (long row = 0; row < rows; ++row) {
        CString concepts;
        BOOL anyConcept = FALSE;
        for (int k = 0; k < SourceColumnCount; ++k) {
            const CString sense = ConceptOfCell(Cell(row, k));
            anyConcept = anyConcept || !sense.IsEmpty();
            concepts += sense + u"," + InputColumnKeys.GetAt(k) + u";";
        }
        if (Mode == 1) {
            if (Cell(row, TargetColumn()).IsEmpty())
                continue;
            // A translation of no concept would stand in the rule for none.
            if (!anyConcept) {
                CString message;
                message.Format(u"Row %d has a target word but no source concept.  Please choose the concept it "
                               u"translates.",
                    static_cast<int>(row + 1));
                AfxMessageBox(message, MB_OK);
                return;
            }
            table += concepts + TargetEntryIds.GetAt(row) + u"^";
            continue;
        }
        CString codes = u"#";
        BOOL anyValue = FALSE;
        for (std::size_t n = 0; n < m_featureColumns.size(); ++n) {
            const CString name = Cell(row, SourceColumnCount + static_cast<long>(n));
            if (!name.IsEmpty()) {
                anyValue = TRUE;
                const FeatureColumn& feature = m_featureColumns[n];
                codes += Document->GetFeatureValueCode(Category, feature.position, name, feature.target);
            }
            codes += u",";
        }
        if (anyConcept && anyValue)
            table += concepts + codes + u"$";
    }
    Table = table;
    CDialog::OnOK();
}
