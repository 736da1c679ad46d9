// The rule table: opening, the grid's columns and rows, storing a row,
// the current row and its comment, and closing.
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "grammar/Builder/FeatureCollapsing.h"
#include "grammar/Builder/TenseAspectMoodRow.h"
#include "resources/ResourceIds.h"
#include "shared/FontRuns.h"

using Dlg = CGrammarBuilderTenseAspectMoodDlg;

BEGIN_MESSAGE_MAP(CGrammarBuilderTenseAspectMoodDlg, CDialog)
    ON_BN_CLICKED(IDC_TAM_ADD_ROW, &Dlg::OnAddRow)
    ON_BN_CLICKED(IDC_TAM_INCLUDED_FEATURES, &Dlg::OnIncludedFeatures)
    ON_BN_CLICKED(IDC_TAM_FEATURE_SET, &Dlg::OnFeatureSet)
    ON_BN_CLICKED(IDC_TAM_MOVE_ROW, &Dlg::OnMoveRow)
    ON_BN_CLICKED(IDC_TAM_SOURCE_TEXT_COLUMN, &Dlg::OnAddColumnForSourceText)
    ON_BN_CLICKED(IDC_TAM_SEARCH_SITUATIONS, &Dlg::OnSearchForSpeechSituations)
    ON_WM_MOUSEWHEEL()
    ON_EN_CHANGE(IDC_TAM_COMMENT, &Dlg::OnChangeComment)
    ON_EN_KILLFOCUS(IDC_TAM_COMMENT, &Dlg::OnKillFocusComment)
    ON_NOTIFY(EN_MSGFILTER, IDC_TAM_COMMENT, &Dlg::OnMsgFilterComment)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_INSERT_WORD_DOCUMENT_COMMENT, &Dlg::OnInsertWordDocumentComment)
    ON_COMMAND(ID_INSERT_CURRENT_REFERENCE, &Dlg::OnInsertCurrentReference)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CGrammarBuilderTenseAspectMoodDlg, CDialog)
    ON_EVENT(CGrammarBuilderTenseAspectMoodDlg, IDC_TAM_GRID, 6, OnCellChangedGrid1675, VTS_I4 VTS_I4)
    ON_EVENT(CGrammarBuilderTenseAspectMoodDlg, IDC_TAM_GRID, 50, OnCellEditedGrid1675,
             VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CGrammarBuilderTenseAspectMoodDlg, IDC_TAM_GRID, -602, OnKeyDownGrid1675, VTS_PI2 VTS_I2)
    ON_EVENT(CGrammarBuilderTenseAspectMoodDlg, IDC_TAM_GRID, 16, OnCurrentCellChangedGrid1675, VTS_I4)
END_EVENTSINK_MAP()

CGrammarBuilderTenseAspectMoodDlg::CGrammarBuilderTenseAspectMoodDlg(CWnd* owner) : m_pOwner(owner) {}

CGrammarBuilderTenseAspectMoodDlg::~CGrammarBuilderTenseAspectMoodDlg() = default;

BOOL CGrammarBuilderTenseAspectMoodDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CGrammarBuilderTenseAspectMoodDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_closeButton);
    DDX_Control(pDX, IDC_TAM_GRID, m_grid);
    DDX_Control(pDX, IDC_TAM_COMMENT, m_commentBox);
    if (pDX->m_bSaveAndValidate) {
        if (m_commentBox.GetSafeHwnd())
            m_commentBox.GetText(m_commentText, 1200);
    } else if (m_commentBox.GetSafeHwnd()) {
        // The box is rewritten only when its text differs. Setting the same text again would throw
        // away the character fonts, the caret position and the undo list of the comment being
        // edited.
        CString shown;
        m_commentBox.GetText(shown, 1200);
        if (shown != m_commentText)
            m_commentBox.SetTextEx(m_commentText, 1200, ST_DEFAULT);
    }
    DDX_Check(pDX, IDC_TAM_SOURCE_TEXT_COLUMN, m_includeSourceText);
}

BOOL CGrammarBuilderTenseAspectMoodDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The document is needed by everything below, so without one the window removes itself at
    // once. m_pDoc, m_mode and m_language therefore have to be set before Create.
    if (!m_pDoc) {
        DestroyWindow();
        return TRUE;
    }
    // Mode 2 edits the rules for styles of direct speech; any other value falls back to 1, the
    // tense, aspect and mood rules.
    if (m_mode != 2)
        m_mode = 1;
    LayOutControls();
    if (m_mode == 1) {
        m_pDoc->CurrentHelpTopic = 87;
    } else {
        SetWindowText(u"Styles of Direct Speech");
        m_pDoc->CurrentHelpTopic = 86;
    }
    m_targetFontTyping = m_rightClickSeen = m_changed = FALSE;
    m_unicodeFontType = m_pDoc->SortingUnicodeFontType;
    m_rowComments.RemoveAll();
    m_rowCommentFonts.RemoveAll();
    EnsureCommentRows(kTamMaxRows);
    m_targetFontName = m_pDoc->GetTargetFontName(FALSE, CString());
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 200);
    m_commentBox.SetDefaultCharFormat(format);
    // A rich edit control sends EN_CHANGE and EN_MSGFILTER only for events in its mask; without
    // these bits the comment handlers in the message map would not be called.
    m_commentBox.SetEventMask(m_commentBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS | ENM_MOUSEEVENTS);
    // The order matters: FillRuleGrid takes its row and column counts from the grid that
    // BuildGridColumns has just laid out. The last call then finds m_currentRow at -1, so it
    // stores nothing and merely shows the comment of the row the grid is on.
    BuildGridColumns();
    FillRuleGrid();
    OnCurrentCellChangedGrid1675(0);
    return TRUE;
}

void CGrammarBuilderTenseAspectMoodDlg::LayOutControls()
{
    int W = 1024, H = 768;
    m_pDoc->GetMonitorSize(W, H);
    // The width stops growing at 1400. On a screen 1920 wide the dialog becomes 1330 wide and the
    // grid 1290, and the grid and the Close button both end at 1300.
    W = std::min(W, 1400);
    MoveWindow(40, H - 650, W - 70, 585);
    // This replaces the position given to MoveWindow above; what lasts from that call is the size.
    CenterWindow();
    m_closeButton.MoveWindow(W - 160, 10, 60, 25);
    m_grid.MoveWindow(10, 45, W - 110, 400);
    // Wide enough for "Comment (Row 500)", which 100 pixels would cut.
    if (CWnd* label = GetDlgItem(IDC_TAM_COMMENT_LABEL))
        label->MoveWindow(14, 448, 140, 16);
    m_commentBox.MoveWindow(10, 465, W - 110, 70);
    CWnd* check = GetDlgItem(IDC_TAM_SOURCE_TEXT_COLUMN);
    CWnd* search = GetDlgItem(IDC_TAM_SEARCH_SITUATIONS);
    // The source text column exists for speech style rules alone, so its check box and the search
    // button are hidden in mode 1.
    if (m_mode == 1) {
        check->ShowWindow(SW_HIDE);
        search->ShowWindow(SW_HIDE);
    } else {
        check->MoveWindow(300, 447, 160, 16);
    }
}

// The two arrays run parallel to the grid rows, one text and one font record for each. They are
// only ever lengthened here, so existing comments stay, and a caller about to use index n asks for
// n + 1 rows.
void CGrammarBuilderTenseAspectMoodDlg::EnsureCommentRows(int rows)
{
    while (m_rowComments.GetSize() < rows)
        m_rowComments.Add(CString());
    while (m_rowCommentFonts.GetSize() < rows)
        m_rowCommentFonts.Add(CString());
}

CString CGrammarBuilderTenseAspectMoodDlg::CellText(long row, long column) const
{
    CDataGrid* grid = m_grid.GetGrid();
    return grid ? grid->GetCellValue(row, column) : CString();
}

void CGrammarBuilderTenseAspectMoodDlg::SetCellText(long row, long column, const CString& text)
{
    if (CDataGrid* grid = m_grid.GetGrid())
        grid->SetCellValue(row, column, text);
}

// BuildGridColumns, FillRuleGrid and SaveRow all take their flags from here. That makes them agree
// on which features have a column and in what order.
CString CGrammarBuilderTenseAspectMoodDlg::IncludedFeatures(const CString& language)
{
    return TenseAspectMoodRow::NormaliseIncludedFeatures(m_pDoc->GetIncludedFeatures(m_mode == 2 ? 2 : 0, language),
                                                         m_mode);
}

int CGrammarBuilderTenseAspectMoodDlg::StoredRowCount(const CString& language)
{
    // A negative count is treated as an empty table.
    return std::max(0, m_pDoc->CountRulesInGroup(RuleType(), 1, CString(), TRUE, language));
}

void CGrammarBuilderTenseAspectMoodDlg::BuildGridColumns()
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!grid || !m_pDoc)
        return;
    m_pDoc->ShowWaitCursor();
    m_grid.GetRows().SetProp19(2, 0);
    m_grid.GetColumns().SetProp20(2, 0);
    m_grid.GetRows().SetProp1(FALSE);
    m_grid.GetRows().SetProp2(FALSE);
    grid->SetColumnCount(1);
    int rows = StoredRowCount(m_language);
    EnsureCommentRows(rows);
    grid->SetRowCount(0);
    // An empty table still shows one blank row to work in. The stored count remains 0, so
    // FillRuleGrid leaves that row alone, and it enters the table only when SaveRow is called for
    // it.
    if (rows < 1) {
        rows = 1;
        m_rowComments.SetAt(0, u"  ");
        m_rowCommentFonts.SetAt(0, CString());
    }
    grid->SetRowCount(rows);
    // The comment box may still hold the text of a row from the previous layout. With no current
    // row, OnCurrentCellChangedGrid1675 will not store that text under a row of the new one.
    m_currentRow = -1;
    m_movePending = FALSE;
    const CString flags = IncludedFeatures(m_language);
    const std::vector<TenseAspectMoodRow::Column> inputs = TenseAspectMoodRow::InputColumns(flags);
    if (m_mode == 2) {
        m_includeSourceText = m_pDoc->SpeechStyleRulesIncludeSourceText ? TRUE : FALSE;
        CheckDlgButton(IDC_TAM_SOURCE_TEXT_COLUMN, m_includeSourceText ? BST_CHECKED : BST_UNCHECKED);
    }
    const bool sourceColumn = m_mode == 2 && m_includeSourceText;
    // This is a first size: Status, one column per input, the output and perhaps the source text,
    // so 4 inputs with source text give 7. It is corrected below once the skipped features are
    // known.
    grid->SetColumnCount(1 + static_cast<long>(inputs.size()) + 1 + (sourceColumn ? 1 : 0));
    m_grid.GetColumns().SetProp3(FALSE);
    m_grid.GetColumns().SetProp5(m_mode == 1 ? 10 : 20);
    CDatatblColumn status = m_grid.GetColumns().GetItem(0);
    status.SetHeading(u"Status");
    status.SetWidth(40);
    status.SetProp20(1);
    // Sets up the column of one feature from the document. Input columns pass collapse as true, so
    // their choices follow the feature's collapsing rule; the output column is given an empty
    // rule.
    auto featureColumn = [&](long column, int category, int feature, bool collapse) {
        const CString name = m_pDoc->GetFeatureName(category, feature, FALSE, m_language);
        CDatatblColumn c = m_grid.GetColumns().GetItem(column);
        c.SetHeading(name);
        const int width = m_pDoc->GetFeatureColumnWidth(category, name, m_language);
        // A width of 0 in the document means that none is set, and 100 is used.
        c.SetWidth(static_cast<float>(width == 0 ? 100 : width));
        c.SetProp20(1);
        c.SetProp6(135);
        c.SetProp7(500);
        const CString values = m_pDoc->LookupFeatureValues(category, name, FALSE, m_language);
        const CString rule = collapse ? m_pDoc->GetFeatureCollapsingRules(category, name, m_language) : CString();
        c.SetChoiceList(FeatureCollapsing::ChoiceList(values, rule));
    };
    long column = 1;
    for (const TenseAspectMoodRow::Column& input : inputs) {
        // A feature number beyond the language's feature count gets no column. FillRuleGrid and
        // SaveRow skip by the same test, and a change to one must be made in all three or values
        // land under the wrong heading.
        if (input.feature > m_pDoc->GetFeatureCount(input.category, FALSE, m_language))
            continue;
        featureColumn(column++, input.category, input.feature, true);
    }
    // column is now the next free index. With 4 inputs of which one was skipped it is 4, so the
    // grid gets 5 columns, or 6 with the source text.
    grid->SetColumnCount(column + 1 + (sourceColumn ? 1 : 0));
    if (sourceColumn) {
        CDatatblColumn c = m_grid.GetColumns().GetItem(column++);
        c.SetHeading(u"Source Text");
        c.SetWidth(170);
        c.SetProp20(1);
        c.SetProp6(135);
        c.SetProp7(500);
        c.SetChoiceList(TenseAspectMoodRow::SourceTextChoices(CReferenceUtils::HasHebrewLexicon(m_pDoc) != FALSE,
                                                              CReferenceUtils::HasBibleDatabase(m_pDoc) != FALSE));
    }
    // The output goes into the last column, after the optional source text. FillRuleGrid and
    // SaveRow rely on this and address it as columns - 1.
    if (m_mode == 1)
        featureColumn(column, 2, 7, false);
    else
        featureColumn(column, 105, 9, false);
    grid->Invalidate();
    grid->UpdateNow();
    m_pDoc->ShowArrowCursor();
}

void CGrammarBuilderTenseAspectMoodDlg::FillRuleGrid()
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!grid || !m_pDoc)
        return;
    m_filling = TRUE;
    // The smaller of the two counts is used, so that no rule is written to a row the grid does not
    // have.
    const int n = std::min<long>(StoredRowCount(m_language), grid->GetRowCount());
    EnsureCommentRows(n);
    const CString flags = IncludedFeatures(m_language);
    const std::vector<TenseAspectMoodRow::Column> inputs = TenseAspectMoodRow::InputColumns(flags);
    const long columns = grid->GetColumnCount();
    const int outputCategory = m_mode == 1 ? 2 : 105;
    const int outputFeature = m_mode == 1 ? 7 : 9;
    const CString outputName = m_pDoc->GetFeatureName(outputCategory, outputFeature, FALSE, m_language);
    std::vector<int> stale;
    for (int r = 0; r < n; ++r) {
        CString input, output, comment, commentFonts;
        int status = 0;
        if (m_mode == 1)
            m_pDoc->GetTenseAspectMoodRule(r, &input, &output, &comment, &commentFonts, &status, m_language);
        else
            m_pDoc->GetSpeechStyleRule(r, &input, &output, &comment, &commentFonts, &status, m_language);
        // SaveRow reads the status back by comparing the cell with "1", so the two texts have to
        // stay the same in both places.
        SetCellText(r, 0, status ? u"1" : u"0");
        m_rowComments.SetAt(r, comment);
        m_rowCommentFonts.SetAt(r, commentFonts);
        const TenseAspectMoodRow::DecodedInput decoded = TenseAspectMoodRow::DecodeInput(flags, input);
        long column = 1;
        // i walks the decoded codes and column walks the grid. The limit columns - 1 protects the
        // output cell from being overwritten by an input.
        for (std::size_t i = 0; i < inputs.size() && column < columns - 1; ++i) {
            // Skipping moves i on but not column, so decoded.codes[i] stays paired with its
            // feature while the grid columns close up.
            if (inputs[i].feature > m_pDoc->GetFeatureCount(inputs[i].category, FALSE, m_language))
                continue;
            const CString& code = decoded.codes[i];
            CString shown;
            if (!code.IsEmpty()) {
                const CString name = m_pDoc->GetFeatureName(inputs[i].category, inputs[i].feature, FALSE, m_language);
                shown = m_pDoc->GetFeatureValueNameByName(inputs[i].category, name, code[0], FALSE, m_language);
            }
            SetCellText(r, column++, shown);
        }
        if (m_mode == 2 && m_includeSourceText && column < columns - 1) {
            CString shown;
            // The rule keeps the source text as a number in text form; the cell shows its name,
            // which SaveRow turns back into the number.
            if (!decoded.sourceText.IsEmpty())
                shown = CReferenceUtils::GetSourceTextName(_wtoi(decoded.sourceText));
            SetCellText(r, column, shown);
        }
        const CString code = TenseAspectMoodRow::DecodeOutput(output);
        SetCellText(r, columns - 1,
                    code.IsEmpty() ? CString()
                                   : m_pDoc->GetFeatureValueNameByName(outputCategory, outputName, code[0], FALSE,
                                                                       m_language));
        // The row is only noted here and stored after the loop. By then its cells and comment are
        // filled, and SaveRow builds the new record from exactly those.
        if (decoded.stale)
            stale.push_back(r);
    }
    // Values of features that lost their column go from the table.
    for (int r : stale)
        SaveRow(r, FALSE);
    m_filling = FALSE;
}

// Builds the whole record of a row anew from its cells and the two comment arrays, so these must
// be current before the call. A row outside the grid, or a table shown from another language,
// counts as success because there is nothing to write.
BOOL CGrammarBuilderTenseAspectMoodDlg::SaveRow(int row, BOOL invertStatus)
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!m_language.IsEmpty() || !grid || !m_pDoc || row < 0 || row >= grid->GetRowCount())
        return TRUE;  // nothing of this project to store
    BOOL status = CellText(row, 0) == u"1";
    // For a caller that runs before the grid has changed the Status cell: a cell still showing "1"
    // is then stored as 0.
    if (invertStatus)
        status = !status;
    const CString flags = IncludedFeatures(CString());
    const std::vector<TenseAspectMoodRow::Column> inputs = TenseAspectMoodRow::InputColumns(flags);
    std::vector<CString> codes;
    long column = 1;
    const long columns = grid->GetColumnCount();
    for (const TenseAspectMoodRow::Column& input : inputs) {
        // A feature without a column adds an empty code. This keeps codes at one entry per input,
        // in the order of the flags, which is how EncodeInput receives them.
        if (input.feature > m_pDoc->GetFeatureCount(input.category, FALSE, CString())) {
            codes.emplace_back();
            continue;
        }
        const CString text = column < columns - 1 ? CellText(row, column) : CString();
        ++column;
        codes.push_back(text.IsEmpty() ? CString()
                                       : CString(m_pDoc->GetFeatureValueCode(input.category, input.feature, text, FALSE)));
    }
    // Two cases are kept apart: -1 says that the column is there but its cell is empty, while a
    // null pointer given to EncodeInput says that there is no such column.
    int sourceText = -1;
    const bool sourceColumn = m_mode == 2 && m_includeSourceText;
    if (sourceColumn) {
        // After the loop column has passed the last input shown, and that is where
        // BuildGridColumns put the source text.
        const CString name = CellText(row, column);
        sourceText = name.IsEmpty() ? -1 : CReferenceUtils::GetSourceTextType(name);
    }
    const CString input = TenseAspectMoodRow::EncodeInput(flags, m_mode, codes, sourceColumn ? &sourceText : nullptr);
    const CString outputText = CellText(row, columns - 1);
    // A rule without an output value is stored as a lone comma.
    CString output = u",";
    if (!outputText.IsEmpty()) {
        const int category = m_mode == 1 ? 2 : 105;
        const int feature = m_mode == 1 ? 7 : 9;
        output = TenseAspectMoodRow::EncodeOutput(CString(m_pDoc->GetFeatureValueCode(category, feature, outputText, FALSE)));
    }
    // GetAt below needs an entry for this row, which a newly added row may not have yet.
    EnsureCommentRows(row + 1);
    const BOOL saved =
        m_mode == 1 ? m_pDoc->WriteTenseAspectMoodRule(row, input, output, m_rowComments.GetAt(row),
                                                       m_rowCommentFonts.GetAt(row), status ? 1 : 0)
                    : m_pDoc->SaveSpeechStyleRule(row, input, output, m_rowComments.GetAt(row),
                                                  m_rowCommentFonts.GetAt(row), status ? 1 : 0);
    m_changed = TRUE;
    return saved;
}

// Stores the rows as one change of the project; the first row that fails ends the loop and makes
// the change fail. Unlike SaveRow it returns FALSE when there is no grid or document, or when the
// table belongs to another language.
BOOL CGrammarBuilderTenseAspectMoodDlg::SaveAllRows()
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!m_language.IsEmpty() || !grid || !m_pDoc)
        return FALSE;
    if (m_pDoc->ChangeProjectAtOnce([&] {
            for (long row = 0; row < grid->GetRowCount(); ++row)
                if (!SaveRow(static_cast<int>(row), FALSE))
                    return FALSE;
            return TRUE;
        }))
        return TRUE;
    // After a failure the grid is read again from the document, so that it does not go on showing
    // values that were not stored.
    FillRuleGrid();
    return FALSE;
}

void CGrammarBuilderTenseAspectMoodDlg::ShowCommentLabel()
{
    CString label = u"Comment";
    // Rows count from 0 in the code and from 1 on the label: m_currentRow 4 reads "Comment (Row
    // 5)". With no current row the label is plain "Comment".
    if (m_currentRow >= 0)
        label.Format(u"Comment (Row %d)", m_currentRow + 1);
    SetDlgItemText(IDC_TAM_COMMENT_LABEL, label);
}

void CGrammarBuilderTenseAspectMoodDlg::PutCommentInBox()
{
    // Marks the changes to the box as made by the program and not typed, for as long as the text
    // and its fonts are being put in.
    m_filling = TRUE;
    m_commentBox.SetTextEx(CString(), 1200, ST_DEFAULT);
    m_commentBox.Invalidate();
    m_commentBox.SetTextEx(m_commentText, 1200, ST_DEFAULT);
    // Fonts can be applied only to characters already in the box, so both formatting steps follow
    // the text. Setting the text after them would wipe them out.
    FormatCommentLead();
    RestoreCommentFonts();
    m_filling = FALSE;
}

// Stores the row being left, then shows the comment of the row arrived at. The argument is ignored
// and the grid is asked for its current row, which is why OnInitDialog can call this with 0.
void CGrammarBuilderTenseAspectMoodDlg::OnCurrentCellChangedGrid1675(long)
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!grid)
        return;
    if (m_currentRow >= 0 && m_currentRow < grid->GetRowCount()) {
        // Text and fonts are read while the box still shows the old row, and go into the arrays
        // before SaveRow, which takes the comment from there. This also happens when the cell
        // changed within the same row.
        m_commentBox.GetText(m_commentText, 1200);
        m_commentFontRuns = EncodeCommentFonts();
        EnsureCommentRows(m_currentRow + 1);
        m_rowComments.SetAt(m_currentRow, m_commentText);
        m_rowCommentFonts.SetAt(m_currentRow, m_commentFontRuns);
        SaveRow(m_currentRow, FALSE);
    }
    const long row = grid->GetCurrentRow();
    // No current cell: no row, and the box shows nothing of one.
    m_currentRow = row >= 0 && row < grid->GetRowCount() ? static_cast<int>(row) : -1;
    ShowCommentLabel();
    if (m_currentRow >= 0) {
        EnsureCommentRows(m_currentRow + 1);
        m_commentText = m_rowComments.GetAt(m_currentRow);
        m_commentFontRuns = m_rowCommentFonts.GetAt(m_currentRow);
    } else {
        // Both fields are emptied, or the comment of the row just left would stay in the box under
        // a label that names no row.
        m_commentText.Empty();
        m_commentFontRuns.Empty();
    }
    PutCommentInBox();
}

void CGrammarBuilderTenseAspectMoodDlg::OnCellChangedGrid1675(long row, long)
{
    // The Status cell too is stored as it now shows: the click stored the
    // status it gives before the grid ticked the cell, and the row may have
    // been stored again since from the cell as it was. A tick from the
    // space bar is stored here alone.
    SaveRow(static_cast<int>(row), FALSE);
}

void CGrammarBuilderTenseAspectMoodDlg::OnCancel()
{
    // During a search the window must stay, as the search still uses it. Closing then just raises
    // the flag for the search to see, and the window remains open.
    if (m_searching) {
        m_searchCancelled = TRUE;
        return;
    }
    // The owner is told by a posted message, handled after this method has returned, and the
    // window is left standing for it.
    if (m_pOwner) {
        m_pOwner->PostMessage(WM_TAM_RULES_CLOSED, 2, 0);
        return;
    }
    // The window is modeless, made by Create, so without an owner it is destroyed directly and not
    // ended with EndDialog.
    DestroyWindow();
}
