/*
 * Lets the person give nouns and their relationships a value of one noun-phrase feature, in two
 * views that take turns in the same window. In the generic view a possessor is picked, and each
 * changed possessum row goes straight into that noun's relationship list in the document. In the
 * specific view a row's comment is first gathered into RowComments and RowCommentFonts, and
 * SaveRelationshipRow then writes it with the chosen value, on leaving the row or closing. The
 * grids show value names while the document holds one-character codes; CodeOfName and NameOfCode
 * translate between them. Busy is raised while code fills the specific view's controls, so that
 * their change events store nothing.
 */
#include "ontology/ThingThingRelationshipsDlg.h"

#include <algorithm>

#include "document/ReferenceUtils.h"
#include "docshared/StartEndVerseDlg.h"
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "shared/FontRuns.h"
#include "shared/TextParts.h"
#include "ontology/OntologyDialogLook.h"

namespace {

using OntologyLook::TargetTypingBack;
using OntologyLook::White;
constexpr int ThingThingHelpTopic = 96;
using OntologyLook::NounPhrase;
constexpr int RelationshipFeaturePosition = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CThingThingRelationshipsDlg, CDialog)
    ON_BN_CLICKED(IDC_GENERIC, &CThingThingRelationshipsDlg::OnGeneric)
    ON_BN_CLICKED(IDC_SPECIFIC, &CThingThingRelationshipsDlg::OnSpecific)
    ON_BN_CLICKED(IDC_OTHER_RULES, &CThingThingRelationshipsDlg::OnOtherRules)
    ON_BN_CLICKED(IDC_FEATURE_SET, &CThingThingRelationshipsDlg::OnFeatureSet)
    ON_BN_CLICKED(IDC_LEXICAL_TEXT, &CThingThingRelationshipsDlg::OnLexicalText)
    ON_BN_CLICKED(IDC_COPY_FIRST, &CThingThingRelationshipsDlg::OnCopyFirst)
    ON_BN_CLICKED(IDC_UPDATE_LIST, &CThingThingRelationshipsDlg::OnUpdateList)
    ON_BN_CLICKED(IDC_SKIP, &CThingThingRelationshipsDlg::OnSkip)
    ON_CBN_SELCHANGE(IDC_POSSESSOR_LIST, &CThingThingRelationshipsDlg::OnPossessorChange)
    ON_WM_DRAWITEM()
    ON_EN_CHANGE(IDC_COMMENT, &CThingThingRelationshipsDlg::OnCommentChange)
    ON_EN_KILLFOCUS(IDC_COMMENT, &CThingThingRelationshipsDlg::OnCommentKillFocus)
    ON_NOTIFY(EN_MSGFILTER, IDC_COMMENT, &CThingThingRelationshipsDlg::OnCommentMsgFilter)
    ON_MESSAGE(WM_USER + 5, &CThingThingRelationshipsDlg::OnRuleEditorClosed)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CThingThingRelationshipsDlg, CDialog)
    ON_EVENT(CThingThingRelationshipsDlg, IDC_RELATIONSHIP_GRID, 6, OnRelationshipCellChanged, VTS_I4 VTS_I4)
    ON_EVENT(CThingThingRelationshipsDlg, IDC_RELATIONSHIP_GRID, 16, OnRelationshipRowMoved, VTS_I4)
    ON_EVENT(CThingThingRelationshipsDlg, IDC_POSSESSUM_GRID, 6, OnPossessumCellChanged, VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

CThingThingRelationshipsDlg::CThingThingRelationshipsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// Setting Owner decides how Close ends the dialog: with an owner it posts a message, without one
// it calls EndDialog. This belongs with the modeless Create, not with DoModal.
std::unique_ptr<CThingThingRelationshipsDlg> CThingThingRelationshipsDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CThingThingRelationshipsDlg>();
    dialog->Owner = owner;
    return dialog;
}

CThingThingRelationshipsDlg::~CThingThingRelationshipsDlg()
{
    // The window of the rule editor goes first; its C++ object is released afterwards, when the
    // unique_ptr member is destroyed.
    if (RelationshipRuleEditor)
        RelationshipRuleEditor->DestroyWindow();
}

BOOL CThingThingRelationshipsDlg::Create()
{
    // The window gets no parent here; Owner serves only for the closing message.
    return CDialog::Create(IDD, nullptr);
}

void CThingThingRelationshipsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_POSSESSUM_GRID, PossessumGrid);
    DDX_Control(pDX, IDC_RELATIONSHIP_GRID, RelationshipGrid);
    DDX_Control(pDX, IDC_POSSESSOR_LIST, PossessorList);
    // PossessorIndex is a position in the list, not a noun number. The noun comes from the item
    // data at that position.
    DDX_CBIndex(pDX, IDC_POSSESSOR_LIST, PossessorIndex);
    DDX_Radio(pDX, IDC_GENERIC, ViewChoice);
    DDX_Control(pDX, IDC_COMMENT, CommentEdit);
}

CString CThingThingRelationshipsDlg::RelationshipFeature()
{
    return Document ? Document->GetFeatureName(NounPhrase, RelationshipFeaturePosition, FALSE, CString()) : CString();
}

// Gives the code to store for a shown name. An empty name, or no document, gives '-', so clearing
// a cell still stores a character and the one-character place in a pair entry stays filled.
TCHAR CThingThingRelationshipsDlg::CodeOfName(const CString& name)
{
    if (!Document || name.IsEmpty())
        return u'-';
    return Document->GetFeatureValueCode(NounPhrase, RelationshipFeaturePosition, name, FALSE);
}

CString CThingThingRelationshipsDlg::NameOfCode(TCHAR code)
{
    if (!Document)
        return CString();
    // This lookup goes by the feature's name, unlike CodeOfName, which goes by its position;
    // RelationshipFeature links the two.
    return Document->GetFeatureValueNameByName(NounPhrase, RelationshipFeature(), code, FALSE, CString());
}

BOOL CThingThingRelationshipsDlg::OnInitDialog()
{
    CenterWindow();
    // The base call runs the first DoDataExchange, which attaches the grids, the list and the
    // comment box. Nothing below may use those controls before it. ViewChoice is still -1 at this
    // point, so neither view button is checked yet.
    CDialog::OnInitDialog();
    if (Document && Document->AlwaysUseSyntacticNames)
        SetWindowText(u"Noun-Noun Relationships");
    UnicodeFontType = Document ? Document->SortingUnicodeFontType : 0;
    // Both vectors are longer than the 14 rows, so an index below Rows is valid in them even
    // before the table is loaded.
    RowComments.assign(20, CString());
    RowCommentFonts.assign(20, CString());
    CDataGrid* relationships = RelationshipGrid.GetGrid();
    CDataGrid* possessums = PossessumGrid.GetGrid();
    // The names are chosen in the second column; the first is stored from
    // the concepts, never typed.
    for (CDataGrid* grid : {relationships, possessums}) {
        if (grid)
            grid->SetEntryCells([](long, long column) { return column == 1; });
    }
    if (relationships && possessums && Document) {
        relationships->SetRowCount(Rows);
        auto font = Document->CreateSourceOleFont(SourceTextType);
        const COLORREF back = Document->GetColorProperty(1);
        const float height = static_cast<float>(Document->GetSourceTableRowHeight(SourceTextType));
        const int w = Document->GetFeatureColumnWidth(NounPhrase, RelationshipFeature(), CString());
        // The outer columns share what the middle one leaves of 518. With w = 118, v is 200: the
        // possessum grid's columns come to 200 + 118 + 200 = 518, and the relationship grid's last
        // column is 17 wider.
        const int v = (518 - w) / 2;
        // The relationship column keeps its stored width: its heading takes two lines.
        const char16_t* possessumHeadings[] = {u"Possessum", u"NP Thing-Thing\r\nRelationship", u"Possessor"};
        const char16_t* relationshipHeadings[] = {u"Relationships", u"NP Thing-Thing\r\nRelationship", u"Example"};
        for (CDataGrid* grid : {possessums, relationships}) {
            grid->SetAllRowHeights(height);
            grid->SetColumnCount(3);
            for (long c = 0; c < 3; ++c) {
                grid->SetColumnHeading(c, grid == possessums ? possessumHeadings[c] : relationshipHeadings[c]);
                // The outer columns show source-language text, so they take the source font and a
                // background of their own; the middle column keeps the grid's font for the
                // feature's value names.
                if (c != 1) {
                    if (font)
                        grid->SetColumnFont(c, font->Font());
                    grid->SetColumnProp(c, 1, static_cast<long>(back));
                    grid->SetColumnProp(c, 13, 2);
                }
            }
            grid->SetColumnWidth(0, static_cast<float>(v));
            grid->SetColumnWidth(1, static_cast<float>(w));
            grid->SetColumnProp(1, 7, 200);
            grid->SetColumnWidth(2, static_cast<float>(grid == possessums ? v : v + 17));
        }
    }
    // The fonts are made once per dialog object, since a CFont that already holds a handle must
    // not be created again. CreatePointFont counts in tenths of a point, so 100 is 10 points.
    if (Document && !ArialFont.GetSafeHandle()) {
        CDC* dc = PossessorList.GetDC();
        if (!ArialFont.CreatePointFont(100, u"Arial", dc))
            AfxMessageBox(u"Unable to create Arial font.");
        if (!SourceFont.CreatePointFont(SourceTextType > 0 ? 110 : 130, Document->GetSourceFontName(SourceTextType), dc))
            AfxMessageBox(u"Unable to create font.");
        PossessorList.ReleaseDC(dc);
    }
    const UINT itemHeight = SourceTextType > 0 ? 20 : 23;
    // Index -1 sets the height of the closed box's own field, index 0 that of the items in the
    // dropped list. Both follow the source font, which is smaller when SourceTextType is above 0.
    PossessorList.SetItemHeight(-1, itemHeight);
    PossessorList.SetItemHeight(0, itemHeight);
    GetDlgItem(IDC_SKIP)->ShowWindow(ShowSkip ? SW_SHOW : SW_HIDE);
    CurrentTextOnly = TRUE;
    if (Document) {
        // The marks must be set before FillPossessorList runs: with CurrentTextOnly on it leaves
        // out nouns whose mark is 0. Old marks are cleared first, so nouns of an earlier passage
        // do not stay in the list.
        Document->ClearConceptMarks();
        CTesselUtils::MarkConceptsOfVerse(Book, Chapter, Verse, SourceTextType, Document);
        Document->CountUserSourceConcepts();
    }
    FillPossessorList();
    FillRelationshipChoices();
    LoadRelationshipTable();
    OnGeneric();
    // The button is set only now, and UpdateData(FALSE) carries it to the screen, matching the
    // controls that OnGeneric has just shown.
    ViewChoice = 0;
    UpdateData(FALSE);
    CurrentRow = 0;
    TargetFontName = Document ? Document->GetTargetFontName(FALSE, Language) : CString(u"Arial");
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 200);
    CommentEdit.SetDefaultCharFormat(format);
    // A rich edit control sends EN_CHANGE and EN_MSGFILTER only when its event mask asks for them.
    // Without these two flags OnCommentChange and OnCommentMsgFilter would not be called.
    CommentEdit.SetEventMask(CommentEdit.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    // Row 0's comment is in the box from the start: a close before the
    // specific view was shown writes it back unchanged, not an empty box.
    LoadRowComment();
    if (Document)
        Document->CurrentHelpTopic = ThingThingHelpTopic;
    return TRUE;
}

// Rebuilds the names offered in the middle column of both grids from the feature's current values.
// Names already standing in cells are left as they are.
void CThingThingRelationshipsDlg::FillRelationshipChoices()
{
    if (!Document)
        return;
    const CString values = Document->LookupFeatureValues(NounPhrase, RelationshipFeature(), FALSE, CString());
    CString names;
    int count = 0;
    // Items are parted by "|", and the name is what stands before the slash. "One/a|Two/b" gives
    // the tab-separated choices One and Two; an item with no slash is passed over.
    for (const CString& item : SplitAt(values, u"|")) {
        const int slash = item.Find(u'/');
        if (slash < 0)
            continue;
        names += (count ? CString(u"\t") : CString()) + item.Left(slash);
        ++count;
    }
    for (CDatatbl* grid : {&RelationshipGrid, &PossessumGrid})
        if (CDataGrid* g = grid->GetGrid())
            g->SetColumnChoiceList(1, names);
    if (CDataGrid* g = PossessumGrid.GetGrid())
        for (long c = 0; c < g->GetColumnCount(); ++c)
            g->SetColumnProp(c, 5, count < 15 ? count + 5 : 15);
}

void CThingThingRelationshipsDlg::LoadRelationshipTable()
{
    CDataGrid* grid = RelationshipGrid.GetGrid();
    if (!grid || !Document)
        return;
    // Filling cells may raise the grid's change event; Busy keeps OnRelationshipCellChanged from
    // writing half-loaded rows back.
    Busy = TRUE;
    for (int i = 0; i < Rows; ++i) {
        CString relationship, code, example, comment, fonts;
        Document->LoadNounNounRelationshipRule(i, relationship, code, example, comment, fonts, CString());
        const CString name = code.IsEmpty() ? CString() : NameOfCode(code[0]);
        grid->SetRowValues(i, {relationship, name, u" " + example});
        // An empty comment is held as two blanks, the form in which the comment box shows it.
        // SaveRelationshipRow applies the same substitution to the stored comment, so an untouched
        // row still compares as equal.
        RowComments[static_cast<std::size_t>(i)] = comment.IsEmpty() ? CString(u"  ") : comment;
        RowCommentFonts[static_cast<std::size_t>(i)] = fonts;
    }
    Busy = FALSE;
}

// The two groups of controls are shown in opposition: whichever view is chosen, the other group is
// hidden.
void CThingThingRelationshipsDlg::ShowPossessorControls(BOOL show)
{
    for (int id : {IDC_POSSESSOR_LABEL, IDC_POSSESSOR_LIST, IDC_LEXICAL_TEXT, IDC_COPY_FIRST, IDC_POSSESSUM_GRID})
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
    for (int id : {IDC_RELATIONSHIP_GRID, IDC_COMMENT_LABEL, IDC_COMMENT})
        GetDlgItem(id)->ShowWindow(show ? SW_HIDE : SW_SHOW);
}

void CThingThingRelationshipsDlg::OnGeneric()
{
    ShowPossessorControls(TRUE);
}

void CThingThingRelationshipsDlg::OnSpecific()
{
    ShowPossessorControls(FALSE);
    Busy = TRUE;
    if (CDataGrid* grid = RelationshipGrid.GetGrid())
        OnRelationshipRowMoved(std::max(grid->GetCurrentRow(), 0L));
    Busy = FALSE;
}

// Puts the current row's comment and fonts in the box, replacing what is there, so text worth
// keeping must have gone through SaveCurrentComment before.
void CThingThingRelationshipsDlg::LoadRowComment()
{
    const std::size_t row = static_cast<std::size_t>(CurrentRow);
    Comment = row < RowComments.size() && !RowComments[row].IsEmpty() ? RowComments[row] : CString(u"  ");
    CommentFonts = row < RowCommentFonts.size() ? RowCommentFonts[row] : CString();
    // Busy keeps OnCommentChange from treating this fill as typing. The earlier value is put back
    // rather than FALSE, because a caller such as OnSpecific may have raised it already.
    const BOOL wasBusy = Busy;
    Busy = TRUE;
    CommentEdit.SetWindowText(u"");
    CommentEdit.SetTextEx(Comment, CP_UNICODE, ST_DEFAULT);
    HideCommentMarker();
    ApplyCommentFontRuns();
    Busy = wasBusy;
}

// Stores the row being left, then shows the comment of the new one.
void CThingThingRelationshipsDlg::OnRelationshipRowMoved(long row)
{
    if (!Busy) {
        // CurrentRow still names the row being left here, so both saves must come before it is
        // changed. The comment goes first, because SaveRelationshipRow reads it from RowComments,
        // not from the box.
        SaveCurrentComment();
        SaveRelationshipRow();
    }
    CDataGrid* grid = RelationshipGrid.GetGrid();
    // The grid's own current row is taken; the event's argument counts only when there is no grid.
    // The clamp keeps the result within 0 to 13.
    CurrentRow = static_cast<int>(std::clamp<long>(grid ? grid->GetCurrentRow() : row, 0, Rows - 1));
    CString label;
    // Rows are numbered from 0 inside and from 1 for the person: row 0 reads "Row 1".
    label.Format(u"Comment (Row %d)", CurrentRow + 1);
    GetDlgItem(IDC_COMMENT_LABEL)->SetWindowText(label);
    LoadRowComment();
}

// Stores CurrentRow, not the row named by the event, together with the comment last gathered in
// RowComments. Text still being typed in the box follows at the next row move or at Close.
void CThingThingRelationshipsDlg::OnRelationshipCellChanged(long, long column)
{
    if (column == 1 && !Busy)
        SaveRelationshipRow();
}

// Writes the name and comment of CurrentRow to the document if they differ from what is stored.
// TRUE means stored or nothing to store; FALSE means there is no grid, document or valid row, or
// that the document refused the write, which is also shown in a message.
BOOL CThingThingRelationshipsDlg::SaveRelationshipRow()
{
    CDataGrid* grid = RelationshipGrid.GetGrid();
    if (!grid || !Document || CurrentRow < 0 || CurrentRow >= Rows)
        return FALSE;
    const std::size_t row = static_cast<std::size_t>(CurrentRow);
    const CString name = grid->GetCellValue(CurrentRow, 1);
    // A row as it was loaded needs no write (a project without the row
    // says nothing until the person changes something in it).
    CString relationshipConcept, storedCode, example, storedComment, storedFonts;
    Document->LoadNounNounRelationshipRule(CurrentRow, relationshipConcept, storedCode, example, storedComment, storedFonts,
                                           CString());
    // Names are compared, not codes, so the stored code takes the same way through NameOfCode as
    // it did when the table was loaded.
    const CString storedName = storedCode.IsEmpty() ? CString() : NameOfCode(storedCode[0]);
    if (name == storedName && RowComments[row] == (storedComment.IsEmpty() ? CString(u"  ") : storedComment) &&
        RowCommentFonts[row] == storedFonts)
        return TRUE;
    const TCHAR code = CodeOfName(name);
    if (Document->WriteNounNounRelationshipRule(CurrentRow, CString(code), RowComments[row], RowCommentFonts[row]))
        return TRUE;
    CString message;
    message.Format(u"The relationship and comment of row %d could not be stored: this project's table of specific "
                   u"relationships has no row %d.",
                   CurrentRow + 1, CurrentRow + 1);
    AfxMessageBox(message);
    return FALSE;
}

// Moves the box's text and font runs into the row vectors only. Nothing reaches the document until
// SaveRelationshipRow is called after it.
void CThingThingRelationshipsDlg::SaveCurrentComment()
{
    CommentEdit.GetText(Comment, CP_UNICODE);
    CommentFonts = GetCommentFontRuns();
    const std::size_t row = static_cast<std::size_t>(CurrentRow);
    if (row < RowComments.size()) {
        RowComments[row] = Comment;
        RowCommentFonts[row] = CommentFonts;
    }
}

// The common end of OK, Cancel and Skip. All three store the current row first, so Cancel does not
// undo edits.
void CThingThingRelationshipsDlg::Close(int answer)
{
    SaveCurrentComment();
    SaveRelationshipRow();
    // With an owner the window stays open here, and the owner learns of the closing by message. It
    // is posted, not sent, so this handler has returned before the owner acts on it. Without an
    // owner the modal loop ends with the answer, or with 3 after Skip.
    if (Owner)
        Owner->PostMessage(WM_RELATIONSHIPS_CLOSED, answer == IDOK ? 1 : 2, 0);
    else
        EndDialog(Skipped ? SkipAnswer : answer);
}

void CThingThingRelationshipsDlg::OnOK()
{
    Close(IDOK);
}

void CThingThingRelationshipsDlg::OnCancel()
{
    Close(IDCANCEL);
}

void CThingThingRelationshipsDlg::OnSkip()
{
    // This must be set before Close, which reads it to choose the modal answer.
    Skipped = TRUE;
    Close(IDCANCEL);
}

void CThingThingRelationshipsDlg::OnUpdateList() {}

void CThingThingRelationshipsDlg::OnOtherRules()
{
    OpenerInputs in;
    in.doc = Document;
    in.category = 5;
    in.rule = 1;
    in.kind = 10;
    in.ruleType = 3;
    // The editor is kept in RelationshipRuleEditor, with this dialog as its parent;
    // OnRuleEditorClosed and the destructor take its window down again.
    CWindowOpeners::Show(OpenerWindow::RestructuringRule, RelationshipRuleEditor, this,
        [&](OpenerInputs& inputs) { inputs = in; });
}

LRESULT CThingThingRelationshipsDlg::OnRuleEditorClosed(WPARAM, LPARAM)
{
    if (RelationshipRuleEditor)
        RelationshipRuleEditor->DestroyWindow();
    // The help topic is shared through the document, so this dialog claims it again once the rule
    // editor has closed.
    if (Document)
        Document->CurrentHelpTopic = ThingThingHelpTopic;
    return 0;
}

void CThingThingRelationshipsDlg::OnFeatureSet()
{
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    // The feature's values may have been edited in that dialog, so the offered names are read
    // again after OK.
    if (CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this) == IDOK)
        FillRelationshipChoices();
}

// ---- The generic view -----------------------------------------------------------

void CThingThingRelationshipsDlg::FillPossessorList()
{
    if (!Document)
        return;
    Document->ShowWaitCursor();
    PossessorList.ResetContent();
    // The blank first item carries 0, which means "no noun". Real nouns carry their index plus
    // one, so noun 0 is stored as 1 and stays distinct from the blank.
    PossessorList.SetItemData(PossessorList.AddString(u""), 0);
    PossessorIndex = 0;
    const int count = Document->GetSourceConceptCount(1);
    for (int i = 0; i < count; ++i) {
        if (CurrentTextOnly && Document->GetOccurrenceMark(1, i) == 0)
            continue;
        // Numbered by the noun's position, as the list's owner drawing did.
        const CString text = Decimal(i + 1) + u". " + Document->SourceConceptNames[1][i] + u" - " +
            Document->GetConceptSenseLetter(1, i) + u" - " + Document->SourceConceptGlosses[1][i];
        const int item = PossessorList.AddString(text);
        PossessorList.SetItemData(item, static_cast<DWORD_PTR>(i + 1));
        // InitialPossessor is a noun index, while item is the place it received in the list; the
        // two differ as soon as a noun is left out. If the wanted noun is filtered away, the blank
        // item stays selected.
        if (i == InitialPossessor)
            PossessorIndex = item;
    }
    UpdateData(FALSE);
    FillPossessumGrid();
    Document->ShowArrowCursor();
}

void CThingThingRelationshipsDlg::OnPossessorChange()
{
    UpdateData(TRUE);
    // A combo box with no selection reports -1; that is turned into the blank item, which leaves
    // the possessum grid empty.
    if (PossessorIndex < 1) {
        PossessorIndex = 0;
        UpdateData(FALSE);
    }
    FillPossessumGrid();
}

// Turns a stem and a sense letter into a noun index, or -1 if there is no such noun. If the stem
// first stands at index 7, sense "A" is 7 and sense "C" is 9, provided the name at 9 is still the
// same stem.
int CThingThingRelationshipsDlg::FindNounConcept(const CString& stem, const CString& sense)
{
    if (stem.IsEmpty() || !Document || sense.IsEmpty())
        return -1;
    const int count = Document->GetSourceConceptCount(1);
    for (int i = 0; i < count; ++i) {
        if (Document->SourceConceptNames[1][i] != stem)
            continue;
        // The senses of a stem stand together: a letter past them names no
        // noun.
        const int index = i + (sense[0] - u'A');
        return index >= 0 && index < count && Document->SourceConceptNames[1][index] == stem ? index : -1;
    }
    return -1;
}

void CThingThingRelationshipsDlg::FillPossessumGrid()
{
    CDataGrid* grid = PossessumGrid.GetGrid();
    if (!grid || !Document)
        return;
    // The grid is emptied before the possessor is checked, so choosing the blank item leaves no
    // rows of the noun before it.
    grid->SetRowCount(0);
    const int item = PossessorIndex;
    const long d = item >= 0 && item < PossessorList.GetCount() ? static_cast<long>(PossessorList.GetItemData(item)) : 0;
    if (d < 1)
        return;
    const int possessor = static_cast<int>(d) - 1;
    const CString possessorText =
        Document->SourceConceptNames[1][possessor] + u" - " + Document->GetConceptSenseLetter(1, possessor);
    // The bar put in front lets the first entry be found like the others. Searching for "|Aarm^"
    // with its bar and caret also keeps "arm" from matching inside a longer stem.
    const CString choices = u"|" + Document->GetThingThingRelationships(possessor);
    const CString ontology = Document->GetSourceConceptField(1, possessor, 15);
    // The number of bars is the upper limit for the rows. Entries whose noun is not found take no
    // row, so rows at the end can stay empty.
    int n = 0;
    for (int k = 0; k < ontology.GetLength(); ++k)
        n += ontology[k] == u'|' ? 1 : 0;
    if (n == 0)
        return;
    grid->SetRowCount(n);
    long row = 0;
    for (const CString& entry : SplitAt(ontology, u"|")) {
        if (entry.IsEmpty() || row >= n)
            continue;
        const CString sense = entry.Left(1);
        const int caret = entry.Find(u'^');
        // An entry is the sense letter, the stem and a caret: in "Aarm^" the caret is at 4 and
        // Mid(1, 3) gives "arm". With no caret the stem is empty, FindNounConcept gives -1 and the
        // entry is passed over.
        const CString stem = caret < 0 ? CString() : entry.Mid(1, caret - 1);
        if (FindNounConcept(stem, sense) < 0)
            continue;
        const CString key = u"|" + sense + stem + u"^";
        const int at = choices.Find(key);
        // The code is the one character right after the key. A pair not in the list yet, or a list
        // that ends with the key, shows an empty name.
        const CString name = at >= 0 && at + key.GetLength() < choices.GetLength()
            ? NameOfCode(choices[at + key.GetLength()])
            : CString();
        // The first cell is also read back: OnPossessumCellChanged and OnCopyFirst cut the stem
        // and sense out of "arm - A", so its form must stay the same.
        grid->SetRowValues(row++, {stem + u" - " + sense, name, possessorText});
    }
}

// The key has the form "|Aarm^". In the list "Aarm^x|" it is found at 0 once the bar is in front,
// so the place is 0 - 1 + 6 = 5, where x stands. If the key is missing, "Aarm^", the code and a
// bar are added at the end.
void CThingThingRelationshipsDlg::SetPairCode(CString& list, const CString& key, TCHAR code)
{
    const CString all = u"|" + list;
    const int at = all.Find(key);
    if (at < 0) {
        list += key.Mid(1) + CString(code) + u"|";
    } else {
        // The code stands right after the key; in the list itself one
        // character earlier (the "|" put in front).
        const int place = at - 1 + key.GetLength();
        if (place < list.GetLength())
            list.SetAt(place, code);
    }
    // The closing bar is what parts this entry from the next one appended.
    if (list.Right(1) != u"|")
        list += u"|";
}

void CThingThingRelationshipsDlg::OnPossessumCellChanged(long row, long column)
{
    CDataGrid* grid = PossessumGrid.GetGrid();
    if (!grid || !Document || column != 1)
        return;
    const CString possessum = grid->GetCellValue(row, 0);
    const long d = PossessorIndex >= 0 && PossessorIndex < PossessorList.GetCount()
        ? static_cast<long>(PossessorList.GetItemData(PossessorIndex))
        : 0;
    // A stem of one letter with " - " and a sense letter makes 5 characters; anything shorter is
    // an unfilled row. An item value of 0 is the blank possessor.
    if (possessum.GetLength() < 5 || d < 1)
        return;
    const int possessor = static_cast<int>(d) - 1;
    CString list = Document->GetThingThingRelationships(possessor);
    // The last character is the sense, and the 4 characters " - A" are cut off the stem: "arm - A"
    // becomes "|Aarm^".
    const CString key = u"|" + possessum.Right(1) + possessum.Left(possessum.GetLength() - 4) + u"^";
    SetPairCode(list, key, CodeOfName(grid->GetCellValue(row, 1)));
    Document->SetThingThingRelationships(possessor, list);
}

// Gives the first row's value to the rows below it, in the grid and in the possessor's list. The
// list is changed as a local copy and handed to the document once, after the loop.
void CThingThingRelationshipsDlg::OnCopyFirst()
{
    CDataGrid* grid = PossessumGrid.GetGrid();
    if (!grid || !Document)
        return;
    const CString name = grid->GetRowCount() > 0 ? grid->GetCellValue(0, 1) : CString();
    if (name.IsEmpty()) {
        AfxMessageBox(u"Please select a value in the first row.");
        return;
    }
    const long d = PossessorIndex >= 0 && PossessorIndex < PossessorList.GetCount()
        ? static_cast<long>(PossessorList.GetItemData(PossessorIndex))
        : 0;
    if (d < 1)
        return;
    const int possessor = static_cast<int>(d) - 1;
    const TCHAR code = CodeOfName(name);
    CString list = Document->GetThingThingRelationships(possessor);
    // Row 0 is the pattern and is left out; its own code was stored when its cell was changed.
    for (long r = 1; r < grid->GetRowCount(); ++r) {
        const CString possessum = grid->GetCellValue(r, 0);
        if (possessum.GetLength() < 5)
            continue;
        SetPairCode(list, u"|" + possessum.Right(1) + possessum.Left(possessum.GetLength() - 4) + u"^", code);
        grid->SetCellValue(r, 1, name);
    }
    if (list.Right(1) != u"|")
        list += u"|";
    Document->SetThingThingRelationships(possessor, list);
}

// Lets the person choose which passage supplies the possessors. Marks are rebuilt for the chosen
// verses, and the list is then filled through them.
void CThingThingRelationshipsDlg::OnLexicalText()
{
    if (!Document)
        return;
    CStartEndVerseDlg verses(this);
    verses.Document = Document;
    if (verses.DoModal() != IDOK)
        return;
    if (CDataGrid* grid = PossessumGrid.GetGrid())
        grid->SetRowCount(0);
    Document->ShowWaitCursor();
    Document->ClearConceptMarks();
    // For the whole text the filter is switched off, so the cleared marks do not matter and no
    // verse needs to be read.
    if (verses.Entire) {
        CurrentTextOnly = FALSE;
    } else {
        CurrentTextOnly = TRUE;
        CTesselUtils verseTokens;
        // Both end verses are included. The marks add up over the loop because they are cleared
        // only once, before it.
        for (int v = verses.StartVerse; v <= verses.EndVerse; ++v) {
            CString text;
            Document->GetSourceVerse(text, verses.Book, verses.Chapter, v, SourceTextType, FALSE);
            verseTokens.MarkVerseConcepts(text,
                CReferenceUtils::FormatReference(verses.Book, verses.Chapter, v, SourceTextType, Document), Document);
        }
        Document->CountUserSourceConcepts();
    }
    FillPossessorList();
    Document->ShowArrowCursor();
}

// ---- The comment -------------------------------------------------------------

void CThingThingRelationshipsDlg::HideCommentMarker()
{
    // The first character is shrunk to size 2, against 200 for the box's default, so that it
    // hardly shows. The caret is then set behind the second character, past the two blanks that
    // stand for an empty comment.
    CommentEdit.SetSel(0, 1);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 2);
    CommentEdit.SetSelectionCharFormat(format);
    CommentEdit.SetSel(2, 2);
}

// A format set on an empty selection applies to what is typed next, so existing text keeps its
// font. The caret ends up at the end of the text, and a caller that needs it elsewhere must place
// it afterwards.
void CThingThingRelationshipsDlg::TypeInArial()
{
    const long end = CommentEdit.GetTextLength();
    CommentEdit.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial");
    CommentEdit.SetSelectionCharFormat(format);
}

void CThingThingRelationshipsDlg::TypeInTargetFont()
{
    const long end = CommentEdit.GetTextLength();
    CommentEdit.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, TargetFontName);
    CommentEdit.SetSelectionCharFormat(format);
}

CString CThingThingRelationshipsDlg::GetCommentFontRuns()
{
    long start = 0, end = 0;
    // The selection is noted and put back around the read, so that gathering the runs leaves the
    // caret where the person had it.
    CommentEdit.GetSel(start, end);
    const CString runs = FontRuns::Read(CommentEdit, UnicodeFontType).Text();
    CommentEdit.SetSel(start, end);
    return runs;
}

void CThingThingRelationshipsDlg::ApplyCommentFontRuns()
{
    // Drawing is held back while the runs are applied one after another. Turning it on again does
    // not repaint by itself, hence the Invalidate.
    CommentEdit.SetRedraw(FALSE);
    FontRuns(CommentFonts).ApplyTo(CommentEdit, TargetFontName);
    // This comes after the runs, so that new typing starts in Arial even when the comment ends in
    // the target font.
    TypeInArial();
    CommentEdit.SetRedraw(TRUE);
    CommentEdit.Invalidate();
}

void CThingThingRelationshipsDlg::OnCommentChange()
{
    if (Busy)
        return;
    long caret = 0;
    const CString repaired = FontRuns::RepairedLeadingBlanksOf(CommentEdit, caret);
    // An empty result means the leading blanks need no repair, which is the usual case while
    // typing.
    if (repaired.IsEmpty())
        return;
    Comment = repaired;
    // Setting the text raises the change event again; Busy ends that inner call at once.
    Busy = TRUE;
    CommentEdit.SetTextEx(Comment, CP_UNICODE, ST_DEFAULT);
    Busy = FALSE;
    // The new text has lost the small first character, so it is formatted again. That moves the
    // caret, which is why the typing position is restored only after it.
    HideCommentMarker();
    // Typing goes on behind what was typed.
    CommentEdit.SetSel(caret, caret);
    CommentEdit.SetBackgroundColor(FALSE, White);
    TargetTyping = FALSE;
}

// Typing in the target font lasts only while the box has the focus; font, background and flag are
// reset together so that they keep agreeing.
void CThingThingRelationshipsDlg::OnCommentKillFocus()
{
    TypeInArial();
    CommentEdit.SetBackgroundColor(FALSE, White);
    TargetTyping = FALSE;
}

void CThingThingRelationshipsDlg::OnCommentMsgFilter(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* filter = reinterpret_cast<MSGFILTER*>(pNMHDR);
    *pResult = 0;
    // Pressing Alt arrives as WM_SYSKEYDOWN with VK_MENU and switches between Arial and the target
    // font. Other keys pass on untouched, and the background colour shows which font is active.
    if (filter->msg != WM_SYSKEYDOWN || filter->wParam != VK_MENU)
        return;
    TargetTyping = !TargetTyping;
    if (TargetTyping) {
        TypeInTargetFont();
        CommentEdit.SetBackgroundColor(FALSE, TargetTypingBack);
    } else {
        TypeInArial();
        CommentEdit.SetBackgroundColor(FALSE, White);
    }
}

// ---- The possessor list's drawing -------------------------------------------------

void CThingThingRelationshipsDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Other owner-drawn controls, and a missing structure, are left to the base class.
    if (nIDCtl != IDC_POSSESSOR_LIST || !lpDrawItemStruct) {
        CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
    CDC* dc = CDC::FromHandle(item.hDC);
    CRect rect(item.rcItem);
    // A full draw paints the item from white and then adds selection and focus. The two lighter
    // actions only toggle what is there: inverting or drawing the focus rectangle a second time
    // takes it away again.
    if (item.itemAction & ODA_DRAWENTIRE) {
        // The item number is -1 when there is no item to draw, as in an empty list; there is no
        // text to fetch then.
        if (static_cast<int>(item.itemID) < 0 || static_cast<INT_PTR>(item.itemData) < 0)
            return;
        CString text;
        PossessorList.GetLBText(static_cast<int>(item.itemID), text);
        dc->FillSolidRect(&rect, RGB(255, 255, 255));
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(0, 0, 0));
        CFont* previous = ArialFont.GetSafeHandle() ? dc->SelectObject(&ArialFont) : nullptr;
        CRect part = rect;
        part.left += 2;
        // Draws one piece and moves the left edge on by its width, so that pieces in different
        // fonts follow each other on one line. The width is measured with the same font still
        // selected.
        auto draw = [&](const CString& piece, CFont& font) {
            if (piece.IsEmpty())
                return;
            if (font.GetSafeHandle())
                dc->SelectObject(&font);
            dc->DrawText(piece, &part, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            part.left += static_cast<int>(dc->GetTextExtent(piece).cx);
        };
        // "n." in Arial, the stem up to the blank before " - " in the source
        // font, the sense letter and gloss in Arial.
        const int dot = text.Find(u'.');
        // In "12. arm - A - limb" the dot is at 2 and the dash pattern at 7. The number part is
        // "12.", the stem part " arm " with both its blanks, and the rest "- A - limb".
        const int dash = text.Find(u" - ", dot + 1);
        draw(text.Left(dot + 1), ArialFont);
        CString stem = dash < 0 ? text.Mid(dot + 1) : text.Mid(dot + 1, dash - dot);
        // A stem that begins with a hyphen is drawn in Arial and without the hyphen: " -arm "
        // appears as " arm ". The text in the list keeps it.
        if (stem.Left(2) == u" -")
            draw(u" " + stem.Mid(2), ArialFont);
        else
            draw(stem, SourceFont);
        CString rest = dash < 0 ? CString() : text.Mid(dash + 1);
        const int caret = rest.Find(u'^');
        if (caret < 0) {
            draw(rest, ArialFont);
        } else {
            // A gloss with runs: the runs' characters in the source font.
            CString runText = rest.Left(caret);
            const FontRuns runs(rest.Mid(caret + 1));
            if (runText.Left(2) == u"- ") {
                draw(u"- ", ArialFont);
                runText = runText.Mid(2);
            }
            std::vector<bool> inSource(static_cast<std::size_t>(runText.GetLength()), false);
            // Runs count characters from 1 and include both ends, so a run from 2 to 3 sets flags
            // 1 and 2. The bounds keep a run that reaches past the text from writing outside the
            // vector.
            for (const auto& [first, last] : runs.Runs())
                for (int i = std::max(first, 1); i <= last && i <= runText.GetLength(); ++i)
                    inSource[static_cast<std::size_t>(i - 1)] = true;
            int start = 0;
            // Neighbours with the same flag are drawn together. Flags no, yes, yes, no give the
            // pieces 0 to 1, 1 to 3 and 3 to 4, each ending before its second number. The length
            // is tested first, so the flag past the end is not read.
            for (int i = 1; i <= runText.GetLength(); ++i) {
                const std::size_t at = static_cast<std::size_t>(i);
                if (i == runText.GetLength() || inSource[at] != inSource[at - 1]) {
                    draw(runText.Mid(start, i - start), inSource[at - 1] ? SourceFont : ArialFont);
                    start = i;
                }
            }
        }
        // The device context belongs to the system, so its own font is selected again before
        // returning.
        if (previous)
            dc->SelectObject(previous);
        if (item.itemState & ODS_SELECTED)
            dc->InvertRect(&rect);
        if (item.itemState & ODS_FOCUS)
            dc->DrawFocusRect(&rect);
    } else if (item.itemAction & ODA_SELECT) {
        dc->InvertRect(&rect);
    } else if (item.itemAction & ODA_FOCUS) {
        dc->DrawFocusRect(&rect);
    }
}
