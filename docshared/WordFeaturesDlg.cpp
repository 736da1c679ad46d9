/*
 * Opens the feature picker in the mode the caller chose and turns the marks made in it back into
 * one text. In the modes that carry several levels, opening splits the caller's text into parts
 * and leaves just the level on show in FeatureText, where the grid looks for its marks. OK reads
 * the grid into the part on show and joins the parts in the form the mode calls for. The layout by
 * mode therefore has to run before the grid is filled, and the grid has to be read before the
 * parts are joined.
 */
#include "docshared/WordFeaturesDlg.h"

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"


CWordFeaturesDlg::CWordFeaturesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CWordFeaturesDlg, CDialog)
    ON_BN_CLICKED(IDC_FEATURES_WORD, &CWordFeaturesDlg::OnWord)
    ON_BN_CLICKED(IDC_FEATURES_PHRASE, &CWordFeaturesDlg::OnPhrase)
    ON_BN_CLICKED(IDC_FEATURES_CLAUSE, &CWordFeaturesDlg::OnClause)
    ON_BN_CLICKED(IDC_FEATURES_HEAD_WORD_TOP, &CWordFeaturesDlg::OnHeadWordTop)
    ON_BN_CLICKED(IDC_FEATURES_PHRASE_TOP, &CWordFeaturesDlg::OnPhraseTop)
    ON_CBN_SELCHANGE(IDC_FEATURES_CONSTITUENT, &CWordFeaturesDlg::OnSelchangeConstituent)
    ON_BN_CLICKED(IDC_FEATURES_FEATURE_SET, &CWordFeaturesDlg::OnFeatureSet)
    ON_BN_CLICKED(IDC_FEATURES_DELETE_CHARACTER, &CWordFeaturesDlg::OnCheckBoxes)
    ON_BN_CLICKED(IDC_FEATURES_WORD_BOUNDARY, &CWordFeaturesDlg::OnCheckBoxes)
    ON_EN_CHANGE(IDC_FEATURES_COMMENT, &CWordFeaturesDlg::OnCommentChange)
    ON_EN_KILLFOCUS(IDC_FEATURES_COMMENT, &CWordFeaturesDlg::OnCommentKillFocus)
    ON_NOTIFY(EN_MSGFILTER, IDC_FEATURES_COMMENT, &CWordFeaturesDlg::OnCommentFilter)
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CWordFeaturesDlg, CDialog)
    ON_EVENT(CWordFeaturesDlg, IDC_FEATURES_GRID, 50, OnGridClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordFeaturesDlg, IDC_FEATURES_GRID, 53, OnGridRightClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordFeaturesDlg, IDC_FEATURES_GRID, 38, OnGridBeforeEdit, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordFeaturesDlg, IDC_FEATURES_GRID, -606, OnGridMouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CWordFeaturesDlg, IDC_FEATURES_GRID, 11, OnGridColumnWidth, VTS_I4)
END_EVENTSINK_MAP()

void CWordFeaturesDlg::DoDataExchange(CDataExchange* pDX)
{
    // The first exchange, made from CDialog::OnInitDialog, also attaches the control members to
    // their windows. Grid, Comment and ConstituentList cannot be used before that.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FEATURES_GRID, Grid);
    DDX_Control(pDX, IDC_FEATURES_COMMENT, Comment);
    DDX_Control(pDX, IDC_FEATURES_CONSTITUENT, ConstituentList);
    DDX_CBIndex(pDX, IDC_FEATURES_CONSTITUENT, SelectedEntry);
    DDX_Text(pDX, IDC_FEATURES_NAME, ItemName);
    // The length check has to follow the DDX_Text of the same field directly, because a failed
    // check puts the focus back on the control exchanged last. A longer name makes
    // UpdateData(TRUE) return FALSE, and OnOK then stops.
    DDV_MaxChars(pDX, ItemName, 50);
    DDX_Check(pDX, IDC_FEATURES_DELETE_CHARACTER, DeleteCharacter);
    DDX_Check(pDX, IDC_FEATURES_WORD_BOUNDARY, WordBoundary);
}

// Builds the dialog in a fixed order: window size, control attachment, value arrays, hover box,
// comment box, layout by mode and last the grid. Each step uses what an earlier one set up, so a
// new step must go after the members it needs are ready.
BOOL CWordFeaturesDlg::OnInitDialog()
{
    int width = 1024, height = 768;
    if (Document)
        Document->GetMonitorSize(width, height);
    // The window sits low on the screen but never above 5 pixels from the top. A height of 768
    // gives 68, while 600 would give -100 and so becomes 5.
    int top = height - 700;
    if (top < 5)
        top = 5;
    // The dialog is 35 pixels narrower than the screen and the grid 70, so a width of 1024 gives
    // 989 and 954. The grid is moved after the base class call because it has no window before it.
    MoveWindow(20, top, width - 35, 590);
    CDialog::OnInitDialog();
    Grid.MoveWindow(10, 40, width - 70, 472);

    try {
        // FillGrid writes with SetAt, which does not grow an array, so both arrays get their full
        // size here. If the memory is not there, FillGrid cuts its column count to the size they
        // do have.
        ValueLists.SetSize(MaxFeatureColumns);
    } catch (const CMemoryException&) {
        AfxMessageBox(u"Memory exception for feature values array.");
    }
    try {
        BaseLetters.SetSize(MaxFeatureColumns);
    } catch (const CMemoryException&) {
        AfxMessageBox(u"Memory exception for original feature values array.");
    }

    // Set before LayOutByMode, since mode 4 puts both Category and ShownCategory back to 0 there.
    ShownCategory = Category;

    // The hover box: hidden until a pointer rests on a value or a heading.
    HelpPopup.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this, IDC_FEATURES_HELP);
    // The size is in twips, twenty to a point, so 200 is 10 point.
    CHARFORMAT2 popupFormat = FaceFormat(u"Arial", 200);
    HelpPopup.SetDefaultCharFormat(popupFormat);
    HelpPopup.SetBackgroundColor(FALSE, RGB(254, 254, 224));
    PopupShown = false;
    ExampleCategory = ExampleFeature = -1;
    ExampleText.Empty();
    if (Document) {
        TargetFontName = Document->GetTargetFontName(FALSE, CString());
        UnicodeFontType = Document->SortingUnicodeFontType;
    }
    // The comment box is typed in Arial unless Alt says otherwise; it
    // reports its changes and keys.
    CHARFORMAT2 commentFormat = FaceFormat(u"Arial", 0);
    Comment.SetDefaultCharFormat(commentFormat);
    // A rich edit control sends these notifications only when its event mask asks for them.
    // Without ENM_CHANGE OnCommentChange would not run, and without ENM_KEYEVENTS OnCommentFilter
    // would not see the Alt key.
    Comment.SetEventMask(ENM_CHANGE | ENM_KEYEVENTS);
    TypingTarget = false;
    // The comment's target-font stretches are not formatted here. The flag leaves that to the
    // first paint, or to OK if it comes sooner.
    RunsPending = true;

    // The comment box starts hidden, and LayOutByMode shows it again in modes 4, 13, 14 and 15.
    ShowComment(false);
    ShowControl(IDC_FEATURES_DELETE_CHARACTER, false);

    LayOutByMode();

    if (!ShowFeatureSet)
        ShowControl(IDC_FEATURES_FEATURE_SET, false);

    // Must come after LayOutByMode, which may have changed Category and has cut FeatureText down
    // to the level on show.
    FillGrid(Category);

    // FALSE tells the dialog manager that the focus has been set already. With TRUE it would move
    // the focus to the first control and the name box would lose it. A name of "-1" is not empty,
    // so a hidden box does not get the focus.
    if ((Mode == 16 || Mode == 17 || Mode == 18 || Mode == 25 || Mode == 32) && ItemName.IsEmpty()) {
        GotoDlgCtrl(GetDlgItem(IDC_FEATURES_NAME));
        return FALSE;
    }
    return TRUE;
}

// A control id that the dialog lacks is passed over without an error.
void CWordFeaturesDlg::ShowControl(int id, bool show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// SetState changes only the look of the button. It sends no click, so the level handlers do not
// run while the dialog is being laid out.
void CWordFeaturesDlg::SetPressed(int id, BOOL pressed)
{
    if (auto* button = static_cast<CButton*>(GetDlgItem(id)))
        button->SetState(pressed);
}

void CWordFeaturesDlg::ShowComment(bool show)
{
    ShowControl(IDC_FEATURES_COMMENT, show);
    ShowControl(IDC_FEATURES_COMMENT_LABEL, show);
}

// Hides the level, constituent and comment label controls first and lets the mode show the ones it
// needs. It also splits FeatureText into WordPart, PhrasePart and ClausePart, and puts the part to
// be shown first back into FeatureText for FillGrid.
void CWordFeaturesDlg::LayOutByMode()
{
    for (int id : {IDC_FEATURES_LEVEL_LABEL, IDC_FEATURES_WORD, IDC_FEATURES_PHRASE, IDC_FEATURES_CLAUSE,
                   IDC_FEATURES_CONSTITUENT, IDC_FEATURES_CONSTITUENT_LABEL, IDC_FEATURES_COMMENT_LABEL})
        ShowControl(id, false);
    // The caller passes "-1" as the name to say that the name box is not wanted.
    const bool named = ItemName != u"-1";
    auto showName = [this](bool show) {
        ShowControl(IDC_FEATURES_NAME_LABEL, show);
        ShowControl(IDC_FEATURES_NAME, show);
    };

    switch (Mode) {
    case 3:
    case 16:
    case 24:
    case 32: {
        for (int id : {IDC_FEATURES_LEVEL_LABEL, IDC_FEATURES_WORD, IDC_FEATURES_PHRASE, IDC_FEATURES_CLAUSE})
            ShowControl(id, true);
        SetPressed(IDC_FEATURES_WORD, TRUE);
        // A word of a category without a phrase of its own has no phrase level.
        if (Category < 1 || Category > 7)
            GetDlgItem(IDC_FEATURES_PHRASE)->EnableWindow(FALSE);
        showName(Mode == 32 || (Mode == 16 && named));
        WordPart.Empty();
        PhrasePart.Empty();
        ClausePart.Empty();
        // The word level comes first here. "A,^B,^C," gives the parts "A,", "B," and "C,", and a
        // text without "^" is taken as the word part alone. Missing parts stay empty.
        if (!FeatureText.IsEmpty()) {
            CString rest = FeatureText;
            int hat = rest.Find(u'^');
            WordPart = hat < 0 ? rest : rest.Left(hat);
            rest = hat < 0 ? CString() : rest.Mid(hat + 1);
            hat = rest.Find(u'^');
            PhrasePart = hat < 0 ? rest : rest.Left(hat);
            ClausePart = hat < 0 ? CString() : rest.Mid(hat + 1);
        }
        FeatureText = WordPart;
        break;
    }
    case 7:
    case 17:
    case 26: {
        for (int id : {IDC_FEATURES_LEVEL_LABEL, IDC_FEATURES_PHRASE, IDC_FEATURES_CLAUSE})
            ShowControl(id, true);
        SetPressed(IDC_FEATURES_PHRASE, TRUE);
        if (Mode != 7) {
            ShowControl(IDC_FEATURES_WORD, true);
            SetDlgItemText(IDC_FEATURES_WORD, u"Head Word");
        }
        showName(Mode == 17 && named);
        CString rest = FeatureText;
        // Here the phrase level is shown first, so a text without "^" is the phrase part, not the
        // word part. "A,^B,^C," still splits into word, phrase and clause, and "^B,^C," leaves the
        // word part empty.
        int hat = rest.Find(u'^');
        WordPart = hat < 0 ? CString() : rest.Left(hat);
        rest = hat < 0 ? rest : rest.Mid(hat + 1);
        hat = rest.Find(u'^');
        PhrasePart = hat < 0 ? rest : rest.Left(hat);
        ClausePart = hat < 0 ? CString() : rest.Mid(hat + 1);
        FeatureText = PhrasePart;
        break;
    }
    case 4:
        ShowControl(IDC_FEATURES_CONSTITUENT, true);
        ShowControl(IDC_FEATURES_CONSTITUENT_LABEL, true);
        showName(true);
        // The given comment is not used: a new constituent starts blank.
        Comment.SetTextEx(u"  ", CP_UNICODE, ST_DEFAULT);
        CommentRuns.Empty();
        ResetCommentLead();
        ShowComment(true);
        FillConstituentList();
        // No constituent has been picked yet, so the grid is filled for category 0 and nothing is
        // carried over from the caller's text.
        Category = 0;
        ShownCategory = 0;
        FeatureText.Empty();
        WordPart.Empty();
        PhrasePart.Empty();
        break;
    case 13:
    case 14:
    case 15: {
        showName(true);
        // Runs are digits and commas: the last "%" ends the comment, so a
        // comment may hold "%" itself.
        const int percent = CommentText.ReverseFind(u'%');
        CString text = percent < 0 ? CommentText : CommentText.Left(percent);
        // The runs are only kept here. ApplyCommentRuns uses them once the box is ready to be
        // formatted.
        CommentRuns = percent < 0 ? CString() : CommentText.Mid(percent + 1);
        if (CommentText.IsEmpty())
            text = u"  ";
        Comment.SetTextEx(text, CP_UNICODE, ST_DEFAULT);
        ResetCommentLead();
        ShowComment(true);
        if (Mode == 14) {
            ShowControl(IDC_FEATURES_HEAD_WORD_TOP, true);
            ShowControl(IDC_FEATURES_PHRASE_TOP, true);
            SetPressed(IDC_FEATURES_PHRASE_TOP, TRUE);
            // A phrase with its head word comes as head "*" phrase. "A,*B," gives the head part
            // "A," and the phrase part "B,", and without a star the whole text belongs to the
            // phrase. The phrase is shown first.
            const int star = FeatureText.Find(u'*');
            WordPart = star < 0 ? CString() : FeatureText.Left(star);
            PhrasePart = star < 0 ? FeatureText : FeatureText.Mid(star + 1);
            FeatureText = PhrasePart;
        }
        break;
    }
    case 18:
    case 25:
        showName(named);
        break;
    case 22: {
        SetDlgItemText(IDC_FEATURES_FEATURE_SET, u"Phonetic Features");
        if (CWnd* button = GetDlgItem(IDC_FEATURES_FEATURE_SET))
            button->MoveWindow(450, 517, 100, 25);
        ShowControl(IDC_FEATURES_WORD_BOUNDARY, ShowWordBoundary != FALSE);
        ShowControl(IDC_FEATURES_DELETE_CHARACTER, ShowDeleteCharacter != FALSE);
        break;
    }
    default:
        break;
    }
}

// UpdateData reads the whole dialog, the name and the list selection included, not just the two
// check boxes.
void CWordFeaturesDlg::OnCheckBoxes()
{
    UpdateData(TRUE);
}

void CWordFeaturesDlg::OnFeatureSet()
{
    if (!Document)
        return;
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    if (Mode == 22) {
        in.mode = 1;
        // In mode 22 the grid is filled for category 0, which is also the one that gives it the
        // phonetic title.
        if (CWindowOpeners::RunModal(OpenerWindow::PhoneticFeatures, in, out, this) == IDOK)
            FillGrid(0);
        return;
    }
    if (CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this) == IDOK) {
        // The remembered hover example may belong to a feature that was just edited, so it is
        // dropped before the grid is built again.
        ExampleCategory = ExampleFeature = -1;
        ExampleText.Empty();
        FillGrid(ShownCategory);
    }
}

// The level on show lives only in the grid until this runs. Categories up to 99 go to the word
// part, 105 to the clause part and the others to the phrase part, so 2 is a word and 102 a phrase.
void CWordFeaturesDlg::SaveShownLevel()
{
    const CString read = ReadChoices();
    if (ShownCategory <= 99)
        WordPart = read;
    else if (ShownCategory == 105)
        ClausePart = read;
    else
        PhrasePart = read;
}

// TRUE means that the dialog stays open with the focus in the name box. After a No the caller goes
// on and returns an empty name.
bool CWordFeaturesDlg::AskForName()
{
    if (AfxMessageBox(u"You haven't entered a name for this constituent.  Would you like to enter a name now?",
                      MB_YESNO) != IDYES)
        return false;
    GotoDlgCtrl(GetDlgItem(IDC_FEATURES_NAME));
    return true;
}

// Separators of the stored strings the text will travel in ("|" between
// constituents and items, "^" between levels) cannot be typed into it.
bool CWordFeaturesDlg::NameHasSeparator(const CString& text, LPCTSTR what)
{
    for (TCHAR separator : {u'|', u'^'}) {
        if (text.Find(separator) >= 0) {
            CString message;
            message.Format(u"%s may not contain the character \"%c\".  Please type it without that character.", what,
                           separator);
            AfxMessageBox(message);
            return true;
        }
    }
    return false;
}

// Checks the input, then rebuilds FeatureText and, in the modes with a comment, CommentText. Each
// early return leaves the dialog open for the person to put the entry right.
void CWordFeaturesDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // OK can arrive before the first paint. Without this call the comment would be read while
    // still in Arial throughout, and its runs would be lost.
    ApplyCommentRuns();

    // The visibility test keeps the separator check away from a name the person cannot see or
    // change.
    const bool nameShown = GetDlgItem(IDC_FEATURES_NAME) && GetDlgItem(IDC_FEATURES_NAME)->IsWindowVisible();
    if (nameShown && NameHasSeparator(ItemName, u"A name")) {
        GotoDlgCtrl(GetDlgItem(IDC_FEATURES_NAME));
        return;
    }

    FeatureText.Empty();
    switch (Mode) {
    case 3:
    case 16:
    case 17:
    case 24:
    case 26:
    case 32:
        if ((Mode == 16 || Mode == 17 || Mode == 32) && ItemName.IsEmpty()) {
            AfxMessageBox(u"Please enter a name for this row or column.");
            GotoDlgCtrl(GetDlgItem(IDC_FEATURES_NAME));
            return;
        }
        SaveShownLevel();
        // The parts not on show come from the members, so both "^" are written even when a part is
        // empty. A choice at the word level alone gives "A,^^".
        FeatureText = WordPart + u"^" + PhrasePart + u"^" + ClausePart;
        break;
    case 7:
        SaveShownLevel();
        // The word part is left out but its "^" stays, so that the phrase remains the second
        // field.
        FeatureText = u"^" + PhrasePart + u"^" + ClausePart;
        break;
    case 5:
        // Modes 5, 6, 18 and 23 show a single level. The "^" signs around it tell the reader which
        // one: phrase in the middle, clause at the end, word at the start.
        FeatureText = u"^" + ReadChoices() + u"^";
        break;
    case 6:
    case 18:
        FeatureText = u"^^" + ReadChoices();
        break;
    case 23:
        FeatureText = ReadChoices() + u"^^";
        break;
    case 13:
    case 15:
        if (ItemName.IsEmpty() && AskForName())
            return;
        FeatureText = ReadChoices();
        CommentText = CommentWithRuns();
        break;
    case 14:
        if (ItemName.IsEmpty() && AskForName())
            return;
        // Above 100 the grid holds the phrase and WordPart its head word. Otherwise the grid holds
        // the head word and PhrasePart the phrase. Either way the head word is written before the
        // star.
        if (ShownCategory > 100)
            FeatureText = WordPart.IsEmpty() ? u"*" + ReadChoices() : WordPart + u"*" + ReadChoices();
        else
            FeatureText = ReadChoices() + u"*" + PhrasePart;
        CommentText = CommentWithRuns();
        break;
    case 4: {
        if (ItemName.IsEmpty() && Category > 0 && AskForName())
            return;
        // Category 0 means that the constituent is known only by the text in the list box. It goes
        // out behind "&" in place of a number, so typing "abc" gives "&abc|".
        if (Category == 0) {
            CString typed;
            ConstituentList.GetWindowText(typed);
            if (NameHasSeparator(typed, u"A constituent")) {
                GotoDlgCtrl(&ConstituentList);
                return;
            }
            FeatureText = u"&" + typed + u"|";
        } else {
            FeatureText.Format(u"%d|", Category);
            // Only the phrase categories 101 to 104 can carry a head word. With category 101, head
            // "A," and phrase "B," the text is "101|A,*B,", and without a head word it is
            // "101|B,".
            if (Category < 101 || Category > 104)
                FeatureText += ReadChoices();
            else if (ShownCategory > 100)
                FeatureText += WordPart.IsEmpty() ? ReadChoices() : WordPart + u"*" + ReadChoices();
            else
                FeatureText += ReadChoices() + u"*" + PhrasePart;
        }
        // The first list entry and an empty selection return no comment.
        CommentText = SelectedEntry < 1 ? CString() : CommentWithRuns();
        break;
    }
    default:
        FeatureText = ReadChoices();
        break;
    }

    if (AddSourceTextColumn) {
        // The source text's digit becomes a field of its own behind a "^".
        int from = FeatureText.Find(u'^');
        // The clause part starts behind the second "^", or behind the first if there is just one.
        // With no "^" at all, from stays -1 and the whole text counts as the clause part.
        if (from >= 0) {
            const int second = FeatureText.Find(u'^', from + 1);
            if (second >= 0)
                from = second;
        }
        const CString head = FeatureText.Left(from + 1);
        CString clause = FeatureText.Mid(from + 1);
        const int last = clause.ReverseFind(u',');
        const int before = last > 0 ? clause.Left(last).ReverseFind(u',') : -1;
        // The last field is split off only when it is filled and the clause part is longer than
        // ten characters. "A,B,C,D,E,0," has its last two commas at 11 and 9 and becomes
        // "A,B,C,D,E,^0,". If the last field is empty, the commas are neighbours and the text
        // stays as it is.
        if (clause.GetLength() > 10 && before >= 0 && last - before > 1)
            FeatureText = head + clause.Left(before + 1) + u"^" + clause.Mid(before + 1);
    }
    CDialog::OnOK();
}
