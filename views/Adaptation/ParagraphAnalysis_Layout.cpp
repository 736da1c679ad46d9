// The placing of the adaptation view's controls, its fonts and its two lists.
#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/TaggedTipText.h"
#include "views/Adaptation/ParagraphAnalysis.h"
#include "views/Lexicon/LetterJump.h"

namespace {

struct Placement {
    int id, x, y, cx, cy;
};

Placement* FindPlacement(std::vector<Placement>& places, int id)
{
    for (Placement& p : places)
        if (p.id == id)
            return &p;
    return nullptr;
}

bool PlacementsMeet(const Placement& a, const Placement& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// Below some 1750 pixels of width the placing by the monitor's size lays the
// status line over the item navigator or the step navigator, and the
// category list over the step navigator: those then take a place of their
// own, the status line on a row beneath the item navigator (the reference
// grid giving up that row), the category list left of the step navigator.
// The second box and the grammar button keep clear of the monitor's edge and
// of the item grid. On a wide monitor nothing moves.
void FitControls(std::vector<Placement>& places, int W, int E, bool entrySteps, bool listed)
{
    using V = CParagraphAnalysis;
    if (entrySteps) {
        // The lists share the top row with "Setup" and the step navigator.
        places.push_back({V::IDC_LETTER, W - 420, 10, 40, 20});
        places.push_back({V::IDC_CATEGORY, W - 725, 10, 300, 20});
        places.push_back({V::IDC_CATEGORY_LABEL, W - 830, 12, 100, 18});
    }
    Placement& status = *FindPlacement(places, V::IDC_STATUS);
    Placement& label = *FindPlacement(places, V::IDC_STATUS_LABEL);
    Placement& grid = *FindPlacement(places, V::IDC_OCCURRENCES_GRID);
    const Placement& stepBack = *FindPlacement(places, V::IDC_PREVIOUS_STEP);
    bool moveStatus = false;
    if (entrySteps) {
        Placement& second = *FindPlacement(places, V::IDC_SECOND_NAVIGATOR);
        second.cx = std::min(second.cx, W - 10 - second.x);
        FindPlacement(places, V::IDC_DISPLAY_GRAMMAR)->y = 34;
        moveStatus = PlacementsMeet(status, *FindPlacement(places, V::IDC_PREVIOUS));
    } else {
        Placement& list = *FindPlacement(places, V::IDC_CATEGORY);
        if (listed && (PlacementsMeet(list, stepBack) || PlacementsMeet(*FindPlacement(places, V::IDC_LETTER), stepBack))) {
            *FindPlacement(places, V::IDC_CATEGORY_LABEL) = {V::IDC_CATEGORY_LABEL, 100, 25, 100, 18};
            list = {V::IDC_CATEGORY, 205, 23, 300, 20};
            *FindPlacement(places, V::IDC_LETTER) = {V::IDC_LETTER, 510, 23, 40, 20};
        }
        moveStatus = PlacementsMeet(status, stepBack) || (listed && (PlacementsMeet(status, list) ||
                                                          PlacementsMeet(status, *FindPlacement(places, V::IDC_CATEGORY_LABEL))));
    }
    if (!moveStatus)
        return;
    const int navigatorBottom = entrySteps ? FindPlacement(places, V::IDC_NAVIGATOR)->y + E : std::max(57 + E, 78);
    const int y = navigatorBottom + 4;
    label = {V::IDC_STATUS_LABEL, 10, y + 4, 40, 20};
    status = {V::IDC_STATUS, 55, y, std::min(600, W - 65), 20};
    const int gridTop = y + 26;
    grid.cy -= gridTop - grid.y;
    grid.y = gridTop;
}

constexpr int kNarrowestLayout = 1024;

}  // namespace

void CParagraphAnalysis::ArrangeControls()
{
    if (!Document)
        return;
    int W = 0, H = 0;
    Document->GetMonitorSize(W, H);
    // The top row (Setup, the lists and the step navigator) needs the width
    // of a 1024-pixel screen: a narrower one gets that layout, and the form's
    // bar reaches what lies past its edge.
    W = std::max(W, kNarrowestLayout);
    const int E = Document->GetAdaptationEditControlHeight();
    const int R = Document->GetAdaptationTableRowHeight();
    const int step = Cursor.step;
    const bool entrySteps = step == AdaptationStemsStep || step == AdaptationLexicalFormsStep;
    std::vector<Placement> places;
    if (entrySteps) {
        const int G = R + 38;
        places = {
            {IDC_ITEM_GRID, 10, 57, W - 20, G},
            {IDC_NAVIGATOR, W / 2 - 200, G + 67, 400, E},
            {IDC_PREVIOUS, W / 2 - 230, G + 67, 25, E},
            {IDC_NEXT, W / 2 + 205, G + 67, 25, E},
            {IDC_SECOND_NAVIGATOR, W / 2 + 235, G + 67, 400, E},
            {IDC_OCCURRENCES_GRID, 10, G + E + 77, W - 20, H - G - E - 230},
            {IDC_STATUS_LABEL, 10, G + 76, 40, 20},
            {IDC_STATUS, 55, G + 72, 600, 20},
            {IDC_PREVIOUS_STEP, W - 375, 10, 25, 23},
            {IDC_STEP_NAME, W - 350, 10, 300, 23},
            {IDC_NEXT_STEP, W - 50, 10, 25, 23},
            {IDC_DISPLAY_GRAMMAR, W - 275, 35, 150, 23},
        };
    } else {
        places = {
            {IDC_ITEM_GRID, 1, 1, 1, 1},
            {IDC_NAVIGATOR, W / 2 - 100, 57, 200, E},
            {IDC_PREVIOUS, W / 2 - 130, 57, 25, E},
            {IDC_NEXT, W / 2 + 105, 57, 25, E},
            {IDC_OCCURRENCES_GRID, 10, E + 77, W - 20, H - E - 230},
            {IDC_STATUS_LABEL, 100, 27, 60, 20},
            {IDC_STATUS, 165, 23, 600, 20},
            {IDC_PREVIOUS_STEP, W - 375, 23, 25, 23},
            {IDC_STEP_NAME, W - 350, 23, 300, 23},
            {IDC_NEXT_STEP, W - 50, 23, 25, 23},
            {IDC_DISPLAY_GRAMMAR, W - 275, 55, 150, 23},
            {IDC_CATEGORY, W / 2 + 150, 23, 300, 20},
            {IDC_LETTER, W / 2 + 455, 23, 40, 20},
            {IDC_CATEGORY_LABEL, W / 2 + 50, 25, 100, 18},
        };
    }
    FitControls(places, W, E, entrySteps, NavigationShown && step != AdaptationSpelloutRulesStep &&
                                                 step != AdaptationPronounSpelloutRulesStep);
    places.push_back({IDC_RESET, 0, H - 180, 10, 50});
    // The frame's border and the form's scroll bars take a few pixels of the
    // monitor's width: what stretches to the right edge keeps its margin of
    // 10 inside the view, so that the form fits and does not scroll.
    int shown = W;
    if (CFrameWnd* frame = GetParentFrame()) {
        CRect client;
        frame->GetClientRect(&client);
        if (client.Width() > 0)
            shown = std::min(W, client.Width());
    }
    CSize extent(0, 0);
    for (Placement& p : places) {
        if (p.id == IDC_ITEM_GRID || p.id == IDC_OCCURRENCES_GRID || p.id == IDC_SECOND_NAVIGATOR ||
            p.id == IDC_STATUS)
            p.cx = std::min(p.cx, shown - 10 - p.x);
        extent.cx = std::max(extent.cx, static_cast<LONG>(p.x + p.cx));
        extent.cy = std::max(extent.cy, static_cast<LONG>(p.y + p.cy));
        if (CWnd* control = GetDlgItem(p.id))
            control->MoveWindow(p.x, p.y, p.cx, p.cy, TRUE);
    }
    SetScrollSizes(MM_TEXT, extent);
    // The item grid is the entry steps' only; the second box shows a stem's
    // constituents and is shown by the loading of the boxes.
    GetDlgItem(IDC_ITEM_GRID)->ShowWindow(entrySteps || step == AdaptationInsertedWordsStep ? SW_SHOW : SW_HIDE);
    if (!entrySteps)
        GetDlgItem(IDC_SECOND_NAVIGATOR)->ShowWindow(SW_HIDE);

    CWnd* grammar = GetDlgItem(IDC_DISPLAY_GRAMMAR);
    if (step == AdaptationLexicalRulesStep) {
        grammar->SetWindowText(u"Display Lexical Grammar");
        grammar->ShowWindow(SW_SHOW);
    } else if (step >= AdaptationInsertedWordsStep && step <= AdaptationPronounSpelloutRulesStep) {
        grammar->SetWindowText(u"Display Grammar");
        grammar->ShowWindow(SW_SHOW);
    } else {
        grammar->ShowWindow(SW_HIDE);
    }

    ShowNavigationControls(NavigationShown);

    const COLORREF back = Document->GetTargetTableBackgroundColor(CString());
    for (CDatatbl* grid : {&ItemGrid, &OccurrencesGrid}) {
        grid->SetBackColor(static_cast<long>(back));
        grid->GetRows().SetHeight(static_cast<float>(R));
    }
}

void CParagraphAnalysis::CreateFonts()
{
    if (!Document)
        return;
    if (CDataGrid* grid = ItemGrid.GetGrid())
        if (auto font = Document->CreateAdaptationOleFont())
            grid->SetColumnFont(0, font->Font());
    const int size = Document->GetAdaptationFontSize();
    CString face = Document->GetTargetFontName(FALSE, CString());
    if (face.IsEmpty())
        face = u"Arial";
    ArialFont.DeleteObject();
    if (!ArialFont.CreatePointFont(100, u"Arial"))
        AfxMessageBox(u"Unable to create Arial font.");
    TargetFont.DeleteObject();
    if (!TargetFont.CreatePointFont(size * 10, face))
        AfxMessageBox(u"Unable to create target font.");
    SmallTargetFont.DeleteObject();
    if (!SmallTargetFont.CreatePointFont(90, face))
        AfxMessageBox(u"Unable to create small target font.");
    for (CRichEdit3Ctrl* box : {&NavigatorBox, &SecondNavigatorBox}) {
        CHARFORMAT2 format = TaggedTipText::SizedFormat(face, size * 20);
        box->SetDefaultCharFormat(format);
    }
}

void CParagraphAnalysis::PrepareOccurrencesGrid()
{
    CDataGrid* grid = OccurrencesGrid.GetGrid();
    if (!grid || !Document)
        return;
    int W = 0, H = 0;
    Document->GetMonitorSize(W, H);
    grid->SetColumnCount(1);
    grid->SetColumnHeading(0, u"Occurrences");
    grid->SetColumnWidth(0, static_cast<float>(W - 188));
    if (auto font = Document->CreateAdaptationOleFont())
        grid->SetColumnFont(0, font->Font());
    grid->SetColumnWidth(CDataGrid::HeadingColumn, 150.0f);
}

void CParagraphAnalysis::FillCategoryCombo()
{
    CategoryCombo.ResetContent();
    for (LPCTSTR name : {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions",
             u"Phrasals", u"Particles"})
        CategoryCombo.AddString(name);
}

int CParagraphAnalysis::FillInsertionLabelCombo()
{
    Document->ShowWaitCursor();
    CategoryCombo.ResetContent();
    const int labels = Document->CountUserDefinedInsertionLabels(CString());
    for (int i = 1; i <= labels; ++i)
        CategoryCombo.AddString(Document->GetTransferInsertionLabel(i, CString()));
    Document->ShowArrowCursor();
    return labels;
}

void CParagraphAnalysis::FillLetterCombo()
{
    FillLetterList(*Document, LetterCombo);
    LetterIndex = 0;
    UpdateData(FALSE);
}
