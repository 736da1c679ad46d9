// CSelectConceptsDlg: the structure grid (1325): its tool buttons, the click
// that carries out the armed operation, the Delete key, the pointer's hover
// over a label, the check before a search, the display form of a label and
// the drawing of a column.
#include "docshared/SelectConceptsDlg.h"
#include "shared/CategoryNames.h"

#include "document/QM1Doc.h"

namespace {

// The operation each of the structure editor's buttons arms, in the order
// of StructureButtons.
const int StructureToolOperations[CSelectConceptsDlg::StructureButtonCount] = {3, 29, 5, 7, 9, 11, 15, 14, 13, 16, 26};
// The name of a category in the messages of the search check.
// The prefix of a label's display form, by its first character.
CString StructureLabelPrefix(TCHAR first)
{
    // The word prefixes end in "." as a place for the sense letter, which the column drawing puts
    // there. Phrase and clause prefixes have no such place, because bracket labels are drawn as
    // they are.
    switch (first) {
    case u'N': return u"N-.";
    case u'V': return u"V-.";
    case u'A': return u"Adj-.";
    case u'a': return u"Adv-.";
    case u'P': return u"Adp-.";
    case u'C': return u"Con-.";
    case u'p': return u"Phr-.";
    case u'r': return u"Par-.";
    case u'n': return u"NP-";
    case u'v': return u"VP-";
    case u'j': return u"AdjP-";
    case u'd': return u"AdvP-";
    case u'c': return u"C-";
    default: return CString();
    }
}

void DrawStructureLines(CDC* dc, std::initializer_list<POINT> points)
{
    dc->Polyline(points.begin(), static_cast<int>(points.size()));
}

}  // namespace

// ---- Tool buttons -----------------------------------------------------------

void CSelectConceptsDlg::ShowStructureButtonPushed(int button)
{
    // Does nothing while the button has no window.
    if (StructureButtons[button].GetSafeHwnd())
        StructureButtons[button].SetState(TRUE);
}

// The button number is an index into both StructureButtons and StructureToolOperations, so the two
// must keep the same order. The reset comes first, or it would release the button just pushed.
void CSelectConceptsDlg::ArmStructureTool(int button)
{
    ResetStructureButtons();
    ShowStructureButtonPushed(button);
    PendingOperation = StructureToolOperations[button];
}

// The numbers in these handlers are places in StructureToolOperations, not operations: 1 arms 29,
// 6 arms 15 and 10 arms 26.
void CSelectConceptsDlg::OnSubordinateProposition() { ArmStructureTool(0); }
void CSelectConceptsDlg::OnSetNominalIndices() { ArmStructureTool(1); }
void CSelectConceptsDlg::OnObjectPhrase() { ArmStructureTool(2); }
void CSelectConceptsDlg::OnEventPhrase() { ArmStructureTool(3); }
void CSelectConceptsDlg::OnObjectAttributePhrase() { ArmStructureTool(4); }
void CSelectConceptsDlg::OnEventAttributePhrase() { ArmStructureTool(5); }
void CSelectConceptsDlg::OnInsertWord() { ArmStructureTool(6); }
void CSelectConceptsDlg::OnAddWord() { ArmStructureTool(7); }
void CSelectConceptsDlg::OnFeatures() { ArmStructureTool(8); }
void CSelectConceptsDlg::OnNotPresent() { ArmStructureTool(9); }
void CSelectConceptsDlg::OnDelete() { ArmStructureTool(10); }

// ---- Click, key and redraw --------------------------------------------------

void CSelectConceptsDlg::RedrawStructureGrid()
{
    // The grid shows the structure alone: no heading row or column.
    if (CDataGrid* grid = StructureGrid.GetGrid()) {
        grid->SetRowHeight(CDataGrid::HeadingRow, 0.0f);
        grid->SetColumnWidth(CDataGrid::HeadingColumn, 0.0f);
    }
    RefreshStructureGrid();
    // RDW_UPDATENOW paints before the call returns, so a mark set by a click is on screen before
    // an operation opens a modal picker.
    if (StructureGrid.GetSafeHwnd())
        StructureGrid.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// Acts on HotColumn, which the last mouse move found; the column argument is just tested for being
// negative. The order matters: mark and repaint, carry out the operation, repaint the result, then
// build the text from the changed slots.
void CSelectConceptsDlg::OnGrid1325Event50(short /*button*/, long /*row*/, long column, long /*shift*/, long* /*cancel*/)
{
    HideConceptInfo();
    if (column < 0 || HotColumn < 0)
        return;
    for (int& mark : ColumnMarks)
        mark = 0;
    int position = HotColumn;
    const int op = PendingOperation;
    // An insertion goes before the column when the pointer is in its left half and behind it
    // otherwise. On the right half of column 2, operation 15 inserts at 3, while operation 13
    // still edits 2.
    if (!PointerInLeftHalf && ((op >= 1 && op <= 12) || op == 15 || op == 21))
        ++position;
    StructureWordIndex = position;
    // Behind the last slot of a full structure the position equals the capacity, one past the end
    // of ColumnMarks.
    if (position < StructureCapacity)
        SetColumnMark(position, 2);
    RedrawStructureGrid();
    ApplyStructureOperation();
    RedrawStructureGrid();
    BuildStructureText();
}

void CSelectConceptsDlg::OnGrid1325KeyDown(short* keyCode, short /*shift*/)
{
    // 46 is the key code of Delete; other keys are left alone.
    if (!keyCode || *keyCode != 46)
        return;
    DeleteStructureWord();
    RedrawStructureGrid();
}

// Removes the single slot at StructureWordIndex; deleting a bracket leaves its partner standing.
// Both the Delete key and operation 26 come here, so the checks on the position and the outer
// braces are made here.
void CSelectConceptsDlg::DeleteStructureWord()
{
    const int pos = StructureWordIndex;
    if (pos < 0 || pos >= StructureWordCount) {
        AfxMessageBox(u"You must select a word before you can delete it.");
        return;
    }
    if ((pos == 0 && StructureWords.GetAt(pos) == u"{") ||
        (pos == StructureWordCount - 1 && StructureWords.GetAt(pos) == u"}")) {
        AfxMessageBox(u"You can't delete the main clause boundaries.");
        return;
    }
    // Runs upwards, as each slot takes the one to its right. With 5 slots and position 2, slot 3
    // goes to 2 and 4 to 3; the count becomes 4 and the freed slot 4 is emptied.
    for (int i = pos; i < StructureWordCount - 1; ++i) {
        StructureWords.SetAt(i, StructureWords.GetAt(i + 1));
        StructureLabels.SetAt(i, StructureLabels.GetAt(i + 1));
        NominalIndices[i] = NominalIndices[i + 1];
    }
    --StructureWordCount;
    StructureWords.SetAt(StructureWordCount, CString());
    StructureLabels.SetAt(StructureWordCount, CString());
    NominalIndices[StructureWordCount] = 0;
    for (int& mark : ColumnMarks)
        mark = 0;
    RedrawStructureGrid();
    if (StructureWordCount > 0) {
        // The selection keeps its number and so lands on the word that followed, which lets
        // repeated deletes move through the structure. After the last slot is deleted it steps
        // back by one.
        if (StructureWordIndex >= StructureWordCount)
            StructureWordIndex = StructureWordCount - 1;
        SetColumnMark(StructureWordIndex, 2);
        RedrawStructureGrid();
    }
}

// ---- Hover ------------------------------------------------------------------

void CSelectConceptsDlg::OnGrid1325MouseMove(short /*button*/, short /*shift*/, long x, long y)
{
    // Splits a cell into three bands from the top: 1 is the word, 2 the label and 3 the rest. With
    // text heights of 20 and 14, a y of 25 below the top is in band 2 and one of 40 in band 3.
    auto zoneOf = [&](const CRect& cell) {
        if (y < cell.top + SourceTextHeight)
            return 1;
        if (y < cell.top + SourceTextHeight + ArialTextHeight)
            return 2;
        return 3;
    };
    auto contains = [&](const CRect& cell) {
        return x >= cell.left && x <= cell.right && y >= cell.top && y <= cell.bottom;
    };
    auto leftHalf = [&](const CRect& cell) { return x <= cell.left + cell.Width() / 2; };

    CRect last{static_cast<int>(StructureCellRect[0]), static_cast<int>(StructureCellRect[1]),
               static_cast<int>(StructureCellRect[2]), static_cast<int>(StructureCellRect[3])};
    if (!last.IsRectNull() && contains(last)) {
        // Updated even when the column stays the same, since the next click reads it to choose
        // between inserting before and behind.
        PointerInLeftHalf = leftHalf(last);
        // While the pointer stays in the same band with the info window up, nothing more is done;
        // otherwise each small move would hide the window and show it again.
        if (InfoWindowShown && zoneOf(last) == StructureHoverZone)
            return;
    }
    HideConceptInfo();
    // Until a column is found there is no hot column, and a click then does nothing.
    HotColumn = -1;
    CDataGrid* grid = StructureGrid.GetGrid();
    if (!grid)
        return;
    int found = -1;
    for (int i = 0; i < StructureWordCount; ++i) {
        float l = 0, t = 0, r = 0, b = 0;
        // Columns the grid gives no rectangle for are passed over. The edges count as inside, so
        // on an edge shared by two columns the earlier one is taken.
        if (!grid->GetCellRect(0, i, 0, &l, &t, &r, &b))
            continue;
        StructureCellRect[0] = l;
        StructureCellRect[1] = t;
        StructureCellRect[2] = r;
        StructureCellRect[3] = b;
        last = CRect(int(l), int(t), int(r), int(b));
        if (contains(last)) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return;
    HotColumn = found;
    StructureHoverZone = zoneOf(last);
    PointerInLeftHalf = leftHalf(last);

    const CString label = StructureLabels.GetAt(found);
    const int category = CategoryFromTag(label);
    // The description appears over the label band alone, and not for closing brackets, whose empty
    // label gives category 0.
    if (category == 0 || StructureHoverZone != 2 || !Document)
        return;
    int width = 0, height = 0;
    const CString text = WrapTextToWidth(Document->DescribeFeatureCodes(category, label.Mid(2), u""), width, height);
    if (text.IsEmpty() || !InfoWindow.GetSafeHwnd())
        return;
    int left = last.left + 10;
    // Keeps the right edge of the window at 760 or less where the width allows: a cell at 600 with
    // a width of 200 would end at 810, so left becomes 560. A window too wide for that starts at
    // 10.
    if (left + width > 760)
        left = std::max(10, 760 - width);
    InfoWindow.MoveWindow(left, 230, width, height);
    InfoWindow.SetTextEx(text, 1200, 0);
    InfoWindow.ShowWindow(SW_SHOW);
    // Lets the next mouse move in this band return early.
    InfoWindowShown = TRUE;
}

// ---- The check before a search ---------------------------------------------

BOOL CSelectConceptsDlg::ValidateSearchStructure()
{
    const CString name = CategoryName(Category);
    // Finds the first slot whose tag has the searched category. Just this slot is tested below, so
    // later ones of the same category may carry a marker.
    int first = -1;
    for (int i = 0; i < StructureWordCount && first < 0; ++i)
        if (CategoryFromTag(StructureLabels.GetAt(i)) == Category)
            first = i;
    if (first < 0) {
        CString message;
        message.Format(u"Before you can start searching, you must enter at least one %s into the input structure.",
                       (LPCTSTR)name);
        AfxMessageBox(message);
        return FALSE;
    }
    const CString word = StructureWords.GetAt(first);
    for (const char16_t* absent : {u"*.", u"&.", u"*(L", u"&(L", u"*[", u"&["})
        if (word == absent) {
            CString message;
            message.Format(u"Because this rule is a %s rule, the first %s in the input structure cannot be tagged as "
                           u"'Optional' or 'Not Present'.  Please reconfigure the input structure so that the first "
                           u"%s is always present.",
                           (LPCTSTR)name, (LPCTSTR)name, (LPCTSTR)name);
            AfxMessageBox(message);
            return FALSE;
        }
    return TRUE;
}

// ---- The display form of a label --------------------------------------------

CString CSelectConceptsDlg::FormatStructureLabel(CString label, int /*category*/)
{
    // The text before this separator is returned as it stands, without a prefix or any shortening.
    const int note = label.Find(u"~!~");
    if (note >= 0)
        return label.Left(note);
    const int hash = label.Find(u'#');
    if (hash >= 0) {
        // The codes between "#" and the next "$" replace those before them: "N-1,2#A,B$x" becomes
        // "N-A,B", which is shown as "N-.AB". Without a "$" no codes are left and the prefix
        // stands alone.
        const CString rest = label.Mid(hash + 1);
        const int dollar = rest.Find(u'$');
        label = label.Left(2) + (dollar >= 0 ? rest.Left(dollar) : CString());
    }
    // Must come before label[0] is read.
    if (label.IsEmpty())
        return CString();
    CString result = StructureLabelPrefix(label[0]);
    if (result.IsEmpty())
        return result;
    // Each non-empty feature position gives its first value letter ("!"
    // before the letters, an exclusion, is passed over).
    const CString codes = label.Mid(2);
    // "N-!AB,,C" gives "A" for the first position, nothing for the empty one and "C" for the last,
    // so the result is "N-.AC". As empty positions leave no gap, a letter's place doesn't tell its
    // feature number.
    int start = 0;
    while (start <= codes.GetLength()) {
        int end = codes.Find(u',', start);
        if (end < 0)
            end = codes.GetLength();
        CString position = codes.Mid(start, end - start);
        if (position.Left(1) == u"!")
            position = position.Mid(1);
        if (!position.IsEmpty())
            result += position[0];
        start = end + 1;
    }
    return result;
}

// ---- Drawing a column -----------------------------------------------------------

void CSelectConceptsDlg::OnGrid1325Event54(short part, long row, long column, long* handled)
{
    // Set before the early returns, so the grid is told the event was handled even when nothing is
    // drawn.
    if (handled)
        *handled = 1;
    CDataGrid* grid = StructureGrid.GetGrid();
    if (!grid || column < 0 || column >= StructureWordCount || row < 0)
        return;
    float fl = 0, ft = 0, fr = 0, fb = 0;
    if (!grid->GetCellRect(row, column, part, &fl, &ft, &fr, &fb))
        return;
    const int left = int(fl), top = int(ft), right = int(fr), bottom = int(fb);

    CPen redPen(PS_SOLID, 2, RGB(255, 0, 0));
    CPen bluePen(PS_SOLID, 2, RGB(0, 0, 255));
    CPen blackPen(PS_SOLID, 2, RGB(0, 0, 0));
    CBrush greyHatch(HS_DIAGCROSS, RGB(143, 143, 143));
    CBrush pinkHatch(HS_DIAGCROSS, RGB(253, 168, 247));
    CBrush white(RGB(255, 255, 255));
    CDC* dc = StructureGrid.GetDC();
    // From here on there must be no early return: the saved state has to be restored and the
    // device context released at the end.
    if (!dc)
        return;
    dc->SaveDC();

    // Reaches 4 units past the cell on either side and 3 below, so the white and hatched fills
    // also cover the space between columns. Text is clipped to the cell itself.
    CRect area(left - 4, top, right + 4, bottom + 3);
    dc->FillRect(&area, &white);
    const int L = left + 4;
    const int T = top;
    const int B = bottom;
    const CRect cell(left, top, right, bottom);

    CPen* pen = &blackPen;
    COLORREF colour = RGB(0, 0, 0);
    if (ColumnMarks[column] == 1) {
        pen = &redPen;
        colour = RGB(255, 0, 0);
    } else if (ColumnMarks[column] == 2) {
        pen = &bluePen;
        colour = RGB(0, 0, 255);
    }
    dc->SetTextColor(colour);
    // Must be set before the fills and the text: the gaps of the hatch and the background of the
    // letters then let what lies beneath show through.
    dc->SetBkMode(TRANSPARENT);

    CString w = StructureWords.GetAt(column);
    // Each marker is drawn as a hatch and taken off, so that the tests below see the bare entry.
    // For "*", an entry of more than two characters that doesn't start with "(" has just its word
    // band hatched; "[", "." and "(.)" get the whole column.
    if (w.Left(1) == u"*") {
        w = w.Mid(1);
        CRect hatched = area;
        if (w.GetLength() > 2 && w.Left(1) != u"(")
            hatched.bottom = top + SourceTextHeight;
        dc->FillRect(&hatched, &greyHatch);
    }
    // Combines both looks: grey over the word, pink from the label down.
    if (w.Left(1) == u"^") {
        w = w.Mid(1);
        CRect word = area;
        word.bottom = top + SourceTextHeight;
        dc->FillRect(&word, &greyHatch);
        CRect below = area;
        below.top = word.bottom;
        dc->FillRect(&below, &pinkHatch);
    }
    if (w.Left(1) == u"&") {
        w = w.Mid(1);
        dc->FillRect(&area, &pinkHatch);
    }
    // Cut after the markers are gone; "Ab,Cd" is drawn as "Ab", with no sign here of the further
    // concepts.
    const int comma = w.Find(u',');
    if (comma >= 0)
        w = w.Left(comma);

    const CString label = StructureLabels.GetAt(column);
    CString labelText = FormatStructureLabel(label, CategoryFromTag(label));
    const int category = CategoryFromTag(label);
    // A font that was not created is skipped, and the text is drawn in the font selected before.
    auto selectIfMade = [dc](CFont& font) {
        if (font.GetSafeHandle())
            dc->SelectObject(&font);
    };

    CPen* oldPen = dc->SelectObject(pen);
    BOOL bracket = TRUE;
    // Stays -1 for closing brackets, which draw no label. Opening ones set it so that the label
    // starts clear of their lines.
    int labelX = -1;
    if (w == u"{") {
        DrawStructureLines(dc, {{L + 12, T + 3}, {L + 4, T + 3}, {L + 4, B - 3}, {L + 12, B - 3}});
        DrawStructureLines(dc, {{L + 12, T + 6}, {L + 8, T + 6}, {L + 8, B - 6}, {L + 12, B - 6}});
        labelX = L + 10;
    } else if (w == u"}") {
        DrawStructureLines(dc, {{L, T + 3}, {L + 8, T + 3}, {L + 8, B - 3}, {L, B - 3}});
        DrawStructureLines(dc, {{L, T + 6}, {L + 4, T + 6}, {L + 4, B - 6}, {L, B - 6}});
    } else if (w == u"[") {
        DrawStructureLines(dc, {{L + 8, T + 8}, {L, T + 8}, {L, B - 11}, {L + 8, B - 11}});
        DrawStructureLines(dc, {{L + 8, T + 12}, {L + 4, T + 12}, {L + 4, B - 15}, {L + 8, B - 15}});
        labelX = L + 8;
    } else if (w == u"]") {
        DrawStructureLines(dc, {{L, T + 8}, {L + 8, T + 8}, {L + 8, B - 11}, {L, B - 11}});
        DrawStructureLines(dc, {{L, T + 12}, {L + 4, T + 12}, {L + 4, B - 15}, {L, B - 15}});
    } else if (w == u"(") {
        DrawStructureLines(dc, {{L + 6, T + 12}, {L, T + 12}, {L, B - 15}, {L + 6, B - 15}});
        labelX = L + 6;
    } else if (w == u")") {
        DrawStructureLines(dc, {{L, T + 12}, {L + 6, T + 12}, {L + 6, B - 15}, {L, B - 15}});
    } else {
        bracket = FALSE;
    }
    dc->SelectObject(oldPen);
    if (bracket) {
        if (labelX >= 0) {
            selectIfMade(ArialFont);
            dc->ExtTextOut(labelX, T + SourceTextHeight, ETO_CLIPPED, &cell, labelText, nullptr);
        }
    } else {
        // A word: the first concept's name with its sense letter in the label.
        CString open;
        // The parenthesis is set aside so that the next character can be read as the sense letter;
        // it is put back in front of the name below.
        if (w.Left(1) == u"(") {
            open = u"(";
            w = w.Mid(1);
        }
        CString sense;
        CString name;
        BOOL arialName = FALSE;
        // This entry has no sense letter, so the empty sense removes the "." from the label.
        if (w == u"0----") {
            name = u"---";
        } else {
            sense = w.Left(1);
            name = w.Mid(1);
            // A name that begins with "-" is drawn without it in the Arial font, and is not
            // reversed even when SourceTextType is 0.
            if (name.Left(1) == u"-") {
                name = name.Mid(1);
                arialName = TRUE;
            } else if (SourceTextType == 0) {
                name = CQM1Doc::ReversedForDrawing(name);
            }
        }
        const int dash = labelText.Find(u'-');
        // Replaces the one character after the dash: "N-.AC" with sense "B" becomes "N-BAC". The
        // placeholder word "." has "." as its sense and leaves the label as it was. A leading "&"
        // prevents the change and is then removed.
        if (dash >= 0 && labelText.Left(1) != u"&" && dash + 1 < labelText.GetLength())
            labelText = labelText.Left(dash + 1) + sense + labelText.Mid(dash + 2);
        if (labelText.Left(1) == u"&")
            labelText = labelText.Mid(1);
        name = open + name + u"   ";
        labelText += u"   ";
        if (arialName) {
            selectIfMade(ArialFont);
            dc->ExtTextOut(L, T + 4, ETO_CLIPPED, &cell, name, nullptr);
        } else {
            selectIfMade(SourceFont);
            dc->ExtTextOut(L, T, ETO_CLIPPED, &cell, name, nullptr);
        }
        selectIfMade(ArialFont);
        dc->ExtTextOut(L, T + SourceTextHeight, ETO_CLIPPED, &cell, labelText, nullptr);
        const int index = NominalIndices[column];
        if (category == 1 && index >= 1 && index <= 9) {
            // Index 1 gives "i", 2 gives "j" and so on to 9, which gives "q". Index 0 draws
            // nothing.
            const CString letter(static_cast<TCHAR>(u'i' + index - 1));
            dc->ExtTextOut(L + 10, T + SourceTextHeight + ArialTextHeight - 7, ETO_CLIPPED, &cell, letter, nullptr);
        }
    }
    dc->SelectStockObject(NULL_PEN);
    dc->SelectStockObject(NULL_BRUSH);
    // Takes the pens and fonts out of the device context before the local pens are destroyed at
    // the end of the method, and before the context is released.
    dc->RestoreDC(-1);
    StructureGrid.ReleaseDC(dc);
}
