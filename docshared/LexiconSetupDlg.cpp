/*
 * Shows the lexicon's fonts, row heights, colours and column options beside live sample grids and
 * passes changes of them to Document as they are made. OnInitDialog loads the settings into the
 * members, lays out the window and sizes the samples; Document, CallerKind and Adaptation must
 * therefore be set before the dialog opens. The font, height and colour handlers store the new
 * value first and then refresh the samples, so closing has nothing left to save or undo.
 * TargetChanged and SourceChanged record which side was touched. With an OwnerView, Apply and
 * closing only post messages to that view; without one, closing ends a modal dialog.
 */
#include "docshared/LexiconSetupDlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

namespace {

// The sample of the target font in the edit window height.
constexpr const char16_t* kEditSampleText = u"AaBbYyZz";

// The order matters: entry i belongs to CitationForms[i] and to character i of the document's
// ShowCitationForms. "10100" ticks nouns and adjectives.
constexpr int kCitationChecks[] = {IDC_SETUP_CITATION_NOUNS, IDC_SETUP_CITATION_VERBS,
                                   IDC_SETUP_CITATION_ADJECTIVES, IDC_SETUP_CITATION_ADVERBS,
                                   IDC_SETUP_CITATION_ADPOSITIONS};

// The Greek and Hebrew controls, hidden without "HebrewLexicon.mdb".
constexpr int kGreekHebrewControls[] = {
    IDC_SETUP_GREEK_FONT,      IDC_SETUP_GREEK_FONT_TEXT,  IDC_SETUP_GREEK_ROW_LABEL, IDC_SETUP_GREEK_ROW_HEIGHT,
    IDC_SETUP_GREEK_ROW_SPIN,  IDC_SETUP_GREEK_SAMPLE,     IDC_SETUP_HEBREW_FONT,     IDC_SETUP_HEBREW_FONT_TEXT,
    IDC_SETUP_HEBREW_ROW_LABEL, IDC_SETUP_HEBREW_ROW_HEIGHT, IDC_SETUP_HEBREW_ROW_SPIN, IDC_SETUP_HEBREW_SAMPLE};

// A colour grid: its id and the colour setting it shows (-1 the target grids).
struct SetupColourGrid {
    int id;
    // Passed to GetColorProperty and SetColorProperty. Setting 1 also colours the Greek, Hebrew
    // and English samples.
    int colour;
};
// Read in two directions: OnInitDialog paints the grids from the settings, and OnColourGridClick
// finds the setting to store from the id of the clicked grid.
constexpr SetupColourGrid kSetupColourGrids[] = {
    {IDC_SETUP_TARGET_COLOR, -1},         {IDC_SETUP_SOURCE_COLOR, 1},   {IDC_SETUP_PRIMITIVES_COLOR, 0},
    {IDC_SETUP_COMPLEX_RULES_COLOR, 2},   {IDC_SETUP_COMPLEX_COLOR, 3},  {IDC_SETUP_INEXPLICABLE_COLOR, 4},
    {IDC_SETUP_MY_WORDS_COLOR, 5}};

// A row-height spin: the spin, its sample grid's id and the source-text type
// (-1 the target grids).
struct SetupRowSpin {
    int spin;
    int sample;
    // Also chooses the setter in OnVScroll: 0 or more stores a source row height, -1 a target or
    // adaptation one.
    int sourceTextType;
};
// The target row height has no sample of its own; it is shown on the target colour grid.
constexpr SetupRowSpin kSetupRowSpins[] = {
    {IDC_SETUP_TARGET_ROW_SPIN, IDC_SETUP_TARGET_COLOR, -1},
    {IDC_SETUP_ENGLISH_ROW_SPIN, IDC_SETUP_ENGLISH_SAMPLE, 5},
    {IDC_SETUP_GREEK_ROW_SPIN, IDC_SETUP_GREEK_SAMPLE, 1},
    {IDC_SETUP_HEBREW_ROW_SPIN, IDC_SETUP_HEBREW_SAMPLE, 0}};

// Usable only while the table radio button of the nouns is chosen; EnableFormsGroup switches them
// together.
constexpr int kNounFormsControls[] = {IDC_SETUP_NOUN_ROWS_LABEL, IDC_SETUP_NOUN_COLUMNS_LABEL, IDC_SETUP_NOUN_ROWS,
                                      IDC_SETUP_NOUN_COLUMN_COUNT, IDC_SETUP_NOUN_ROWS_SPIN,
                                      IDC_SETUP_NOUN_COLUMNS_SPIN};
constexpr int kVerbFormsControls[] = {IDC_SETUP_VERB_ROWS_LABEL, IDC_SETUP_VERB_COLUMNS_LABEL, IDC_SETUP_VERB_ROWS,
                                      IDC_SETUP_VERB_COLUMN_COUNT, IDC_SETUP_VERB_ROWS_SPIN,
                                      IDC_SETUP_VERB_COLUMNS_SPIN};

// A colour grid shows its colour behind and in its cells.
void PaintSetupGrid(CDatatbl& grid, COLORREF colour)
{
    // The grid's own colour fills the area behind the cells. The loop below then colours the cells
    // that exist at the time of the call.
    grid.SetBackColor(static_cast<long>(colour));
    const long rows = grid.GetRows().GetCount();
    const long columns = grid.GetColumns().GetCount();
    for (long row = 0; row < rows; ++row)
        for (long column = 0; column < columns; ++column)
            grid.GetCells().GetItem(row, column).SetBackColor(static_cast<long>(colour));
}

// Reads the digits at the start of the text and stops at the first other character: "12|3" gives
// 12, while an empty text or one without a leading digit gives 0. The limit is tested before a
// further digit is taken, so the result stays at or below 999999 and cannot overflow.
int LeadingNumber(const CString& text)
{
    int value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9' && value < 100000; ++i)
        value = value * 10 + (text[i] - u'0');
    return value;
}

}  // namespace

// For a modeless dialog opened with Create. The view is not the parent window; it is the receiver
// of ApplyMessage and CloseMessage, and its presence makes the Apply button visible.
CLexiconSetupDlg::CLexiconSetupDlg(CFormView* ownerView) : CDialog(IDD, nullptr), OwnerView(ownerView) {}

CLexiconSetupDlg::CLexiconSetupDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// Opens the dialog modeless with no parent. OnInitDialog runs inside CDialog::Create, so the
// caller must have set its inputs by then. FALSE means that no window exists.
BOOL CLexiconSetupDlg::Create()
{
    if (!CDialog::Create(IDD, nullptr))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

// The five citation boxes share one handler, as do the two radio buttons of each forms group.
// These handlers read the state of the controls through UpdateData instead of asking which button
// was clicked.
BEGIN_MESSAGE_MAP(CLexiconSetupDlg, CDialog)
    ON_BN_CLICKED(IDC_SETUP_TARGET_FONT, &CLexiconSetupDlg::OnTargetFont)
    ON_BN_CLICKED(IDC_SETUP_GREEK_FONT, &CLexiconSetupDlg::OnGreekFont)
    ON_BN_CLICKED(IDC_SETUP_HEBREW_FONT, &CLexiconSetupDlg::OnHebrewFont)
    ON_BN_CLICKED(IDC_SETUP_ENGLISH_FONT, &CLexiconSetupDlg::OnEnglishFont)
    ON_BN_CLICKED(IDC_SETUP_CC_FONT, &CLexiconSetupDlg::OnCCFont)
    ON_BN_CLICKED(IDC_SETUP_CITATION_NOUNS, &CLexiconSetupDlg::OnCitationCheck)
    ON_BN_CLICKED(IDC_SETUP_CITATION_VERBS, &CLexiconSetupDlg::OnCitationCheck)
    ON_BN_CLICKED(IDC_SETUP_CITATION_ADJECTIVES, &CLexiconSetupDlg::OnCitationCheck)
    ON_BN_CLICKED(IDC_SETUP_CITATION_ADVERBS, &CLexiconSetupDlg::OnCitationCheck)
    ON_BN_CLICKED(IDC_SETUP_CITATION_ADPOSITIONS, &CLexiconSetupDlg::OnCitationCheck)
    ON_BN_CLICKED(IDC_SETUP_RIGHT_TO_LEFT, &CLexiconSetupDlg::OnRightToLeft)
    ON_BN_CLICKED(IDC_SETUP_ADAPTATION_NAVIGATION, &CLexiconSetupDlg::OnAdaptationNavigation)
    ON_BN_CLICKED(IDC_SETUP_AUDIO_COLUMN, &CLexiconSetupDlg::OnAudioColumn)
    ON_BN_CLICKED(IDC_SETUP_QUIZ_COLUMN, &CLexiconSetupDlg::OnQuizColumn)
    ON_BN_CLICKED(IDC_SETUP_RELATED_COLUMN, &CLexiconSetupDlg::OnRelatedColumn)
    ON_BN_CLICKED(IDC_SETUP_CC_TABLE, &CLexiconSetupDlg::OnCCTable)
    ON_BN_CLICKED(IDC_SETUP_CC_BROWSE, &CLexiconSetupDlg::OnBrowse)
    ON_BN_CLICKED(IDC_SETUP_NOUN_COLUMNS, &CLexiconSetupDlg::OnNounFormsRadio)
    ON_BN_CLICKED(IDC_SETUP_NOUN_TABLE, &CLexiconSetupDlg::OnNounFormsRadio)
    ON_BN_CLICKED(IDC_SETUP_VERB_COLUMNS, &CLexiconSetupDlg::OnVerbFormsRadio)
    ON_BN_CLICKED(IDC_SETUP_VERB_TABLE, &CLexiconSetupDlg::OnVerbFormsRadio)
    ON_BN_CLICKED(IDC_SETUP_SORTING, &CLexiconSetupDlg::OnSorting)
    ON_BN_CLICKED(IDC_SETUP_APPLY, &CLexiconSetupDlg::OnApply)
    ON_WM_CLOSE()
    ON_WM_VSCROLL()
    ON_MESSAGE(CLexiconSetupDlg::SortingDoneMessage, &CLexiconSetupDlg::OnSortingDone)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CLexiconSetupDlg, CDialog)
    ON_EVENT_RANGE(CLexiconSetupDlg, IDC_SETUP_TARGET_COLOR, IDC_SETUP_TARGET_COLOR, 50, OnColourGridClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT_RANGE(CLexiconSetupDlg, IDC_SETUP_SOURCE_COLOR, IDC_SETUP_SOURCE_COLOR, 50, OnColourGridClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT_RANGE(CLexiconSetupDlg, IDC_SETUP_COMPLEX_COLOR, IDC_SETUP_COMPLEX_COLOR, 50, OnColourGridClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT_RANGE(CLexiconSetupDlg, IDC_SETUP_PRIMITIVES_COLOR, IDC_SETUP_INEXPLICABLE_COLOR, 50,
        OnColourGridClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

void CLexiconSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Attaches the grid members to their windows. The grids, and ColourGrid with them, can be used
    // only after CDialog::OnInitDialog has made the first exchange.
    DDX_Control(pDX, IDC_SETUP_TARGET_COLOR, TargetColourGrid);
    DDX_Control(pDX, IDC_SETUP_SOURCE_COLOR, SourceColourGrid);
    DDX_Control(pDX, IDC_SETUP_PRIMITIVES_COLOR, PrimitivesColourGrid);
    DDX_Control(pDX, IDC_SETUP_COMPLEX_RULES_COLOR, ComplexRulesColourGrid);
    DDX_Control(pDX, IDC_SETUP_COMPLEX_COLOR, ComplexColourGrid);
    DDX_Control(pDX, IDC_SETUP_INEXPLICABLE_COLOR, InexplicableColourGrid);
    DDX_Control(pDX, IDC_SETUP_MY_WORDS_COLOR, MyWordsColourGrid);
    DDX_Control(pDX, IDC_SETUP_GREEK_SAMPLE, GreekSample);
    DDX_Control(pDX, IDC_SETUP_HEBREW_SAMPLE, HebrewSample);
    DDX_Control(pDX, IDC_SETUP_ENGLISH_SAMPLE, EnglishSample);
    DDX_Control(pDX, IDC_SETUP_EDIT_SAMPLE, EditSample);
    DDX_Check(pDX, IDC_SETUP_ADAPTATION_NAVIGATION, AdaptationNavigation);
    for (int i = 0; i < 5; ++i)
        DDX_Check(pDX, kCitationChecks[i], CitationForms[i]);
    DDX_Check(pDX, IDC_SETUP_RIGHT_TO_LEFT, RightToLeft);
    DDX_Check(pDX, IDC_SETUP_AUDIO_COLUMN, AudioColumn);
    DDX_Check(pDX, IDC_SETUP_QUIZ_COLUMN, QuizDifficultyColumn);
    DDX_Check(pDX, IDC_SETUP_RELATED_COLUMN, RelatedLanguageColumn);
    DDX_Check(pDX, IDC_SETUP_CC_TABLE, CCTableForScript);
    DDX_Text(pDX, IDC_SETUP_TARGET_FONT_TEXT, TargetFontText);
    DDV_MaxChars(pDX, TargetFontText, 100);
    DDX_Text(pDX, IDC_SETUP_GREEK_FONT_TEXT, GreekFontText);
    DDV_MaxChars(pDX, GreekFontText, 100);
    DDX_Text(pDX, IDC_SETUP_HEBREW_FONT_TEXT, HebrewFontText);
    DDV_MaxChars(pDX, HebrewFontText, 100);
    DDX_Text(pDX, IDC_SETUP_ENGLISH_FONT_TEXT, EnglishFontText);
    DDV_MaxChars(pDX, EnglishFontText, 100);
    DDX_Text(pDX, IDC_SETUP_CC_FONT_TEXT, CCFontText);
    DDV_MaxChars(pDX, CCFontText, 200);
    DDX_Text(pDX, IDC_SETUP_CC_TABLE_FILE, CCTableFileName);
    // DDX_Radio takes the first button of the group and exchanges a zero-based index: 0 for the
    // columns button, 1 for the table button. ParseFormsLayout produces the same two values.
    DDX_Radio(pDX, IDC_SETUP_NOUN_COLUMNS, NounFormsLayout);
    DDX_Radio(pDX, IDC_SETUP_VERB_COLUMNS, VerbFormsLayout);
}

// Builds the display text only, for example "Arial - 12". It is not parsed back; face and size are
// kept in members of their own.
CString CLexiconSetupDlg::FontText(const CString& face, int size)
{
    CString text;
    text.Format(u"%s - %d", face, size);
    return text;
}

// Splits a stored layout into the radio index, the rows before the first bar and the columns after
// it. "13|4|" gives layout 1, 3 rows and 4 columns. An empty setting counts as "01|1|": layout 0,
// one row, one column. A first character other than 1 means layout 0, and without a bar the
// columns are 0.
void CLexiconSetupDlg::ParseFormsLayout(CString text, int& layout, int& rows, int& columns)
{
    if (text.IsEmpty())
        text = u"01|1|";
    layout = text.Left(1) == u"1" ? 1 : 0;
    const CString rest = text.Mid(1);
    const int bar = rest.Find(u'|');
    rows = LeadingNumber(bar < 0 ? rest : rest.Left(bar));
    columns = bar < 0 ? 0 : LeadingNumber(rest.Mid(bar + 1));
}

// The id must name a spin control of this dialog: the cast is unchecked, and callers use the
// result without a null test.
CSpinButtonCtrl* CLexiconSetupDlg::Spin(int id) { return static_cast<CSpinButtonCtrl*>(GetDlgItem(id)); }

// Gives the bottom edge in client coordinates, the ones MoveWindow expects for a child control.
// The control must exist.
int CLexiconSetupDlg::BottomOf(int id)
{
    CRect r;
    GetDlgItem(id)->GetWindowRect(&r);
    ScreenToClient(&r);
    return r.bottom;
}

// The cast holds because DoDataExchange has attached a CDatatbl to the window, so the id must be
// one of the grids bound there.
CDatatbl* CLexiconSetupDlg::ColourGrid(int id) { return static_cast<CDatatbl*>(GetDlgItem(id)); }

// The compact layout is the target side alone: at its width the source
// group would be cut off at the right edge, so it is hidden with everything
// the template places in it.
void CLexiconSetupDlg::HideSourceSide()
{
    const DialogTemplate* tmpl = AfxFindTemplate(IDD);
    if (!tmpl)
        return;
    // -1 stands for "group not found"; in that case nothing is hidden.
    int left = -1;
    for (const DialogControl& c : tmpl->controls)
        if (c.id == IDC_SETUP_SOURCE_GROUP)
            left = c.x;
    if (left < 0)
        return;
    // Whatever starts at or right of the group's left edge goes. Apply and Close are kept because
    // OnInitDialog moves them under the target group, and IDC_STATIC is skipped because an id
    // shared by several controls cannot pick out one of them.
    for (const DialogControl& c : tmpl->controls)
        if (c.x >= left && c.id != IDC_STATIC && c.id != IDC_SETUP_APPLY && c.id != IDCANCEL)
            if (CWnd* control = GetDlgItem(c.id))
                control->ShowWindow(SW_HIDE);
}

// The order of the steps counts: the base class attaches the controls, the window gets its final
// layout, the settings fill the members, and only then are the samples measured. FitSamplesAcross
// takes the layout it finds on its first call as its reference, so the moves above it must be
// finished.
BOOL CLexiconSetupDlg::OnInitDialog()
{
    // A dialog opened again lays its samples out afresh.
    LaidOut.clear();
    // A right edge not beyond the left one tells PlaceEditSample that no limit is known yet.
    // FitSamplesAcross later replaces both values.
    EditSampleLeft = 250;
    EditSampleRight = 0;
    if (CallerKind == 1) {
        CRect window;
        GetWindowRect(&window);
        MoveWindow(window.left, window.top, 407, window.Height());
        CenterWindow();
        SetWindowText(u"Lexicon Setup");
    }
    // Makes the first data exchange, which attaches the grid and edit members. The code below
    // relies on that.
    CDialog::OnInitDialog();
    if (CallerKind == 1)
        HideSourceSide();
    else
        CenterWindow();

    // The groups hold their sample grids at the tallest rows a person can
    // set: Apply and Close stand below what the layout shows, and the window
    // ends below them.
    const bool hebrew = CReferenceUtils::HasHebrewLexicon(Document);
    // Used as it is when the compact layout keeps the Greek and Hebrew rows; replaced below when
    // these are hidden and the groups shrink.
    int groupsBottom = BottomOf(IDC_SETUP_TARGET_GROUP);
    constexpr int margin = 8;
    if (!hebrew) {
        // Both groups as tall as the lower of their last rows needs.
        constexpr int top = 7;
        const int lowest = std::max(BottomOf(IDC_SETUP_CITATION_GROUP), BottomOf(IDC_SETUP_MY_WORDS_COLOR));
        // Puts the bottom of the group 8 pixels below the lowest control: with a lowest edge of
        // 300 the height is 301, and 7 + 301 = 308.
        const int height = lowest + margin - top;
        GetDlgItem(IDC_SETUP_TARGET_GROUP)->MoveWindow(15, top, 360, height);
        GetDlgItem(IDC_SETUP_SOURCE_GROUP)->MoveWindow(390, top, 310, height);
        SetDlgItemText(IDC_SETUP_SOURCE_GROUP, u"Source Metalanguage");
        for (int id : kGreekHebrewControls)
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        groupsBottom = top + height;
    }
    // The full layout with Greek and Hebrew keeps the places given by the template. In the other
    // cases the buttons move up under the groups and the window is cut to fit.
    if (CallerKind == 1 || !hebrew) {
        const int buttons = groupsBottom + margin;
        GetDlgItem(IDC_SETUP_APPLY)->MoveWindow(CallerKind == 1 ? 150 : 520, buttons, 80, 25);
        GetDlgItem(IDCANCEL)->MoveWindow(CallerKind == 1 ? 245 : 620, buttons, 80, 25);
        CRect window, client;
        GetWindowRect(&window);
        GetClientRect(&client);
        // Window height less client height is the frame. To it come the top of the buttons, their
        // 25 pixels and a lower margin of 10, so buttons at 316 give a client area 351 high.
        MoveWindow(window.left, window.top, window.Width(), window.Height() - client.Height() + buttons + 25 + margin + 2);
        CenterWindow();
    }

    CQM1Doc& doc = *Document;
    const CString language = doc.CurrentLanguage;
    TargetFontName = doc.GetTargetFontName(FALSE, language);
    // Adaptation has its own font size, row height and edit height, but shares the font name, and
    // the table colour read below, with the target language.
    TargetFontSize = Adaptation ? doc.GetAdaptationFontSize() : doc.GetTargetFontSize(FALSE, language);
    GreekFontName = doc.GetSourceFontName(1);
    GreekFontSize = doc.GetSourceFontSize(1);
    HebrewFontName = doc.GetSourceFontName(0);
    HebrewFontSize = doc.GetSourceFontSize(0);
    EnglishFontName = doc.GetSourceFontName(5);
    EnglishFontSize = doc.GetSourceFontSize(5);
    CCFontName = doc.GetTargetFontName(TRUE, language);
    CCFontSize = doc.GetTargetFontSize(TRUE, language);
    TargetFontText = FontText(TargetFontName, TargetFontSize);
    GreekFontText = FontText(GreekFontName, GreekFontSize);
    HebrewFontText = FontText(HebrewFontName, HebrewFontSize);
    EnglishFontText = FontText(EnglishFontName, EnglishFontSize);
    CCFontText = FontText(CCFontName, CCFontSize);

    for (const SetupRowSpin& s : kSetupRowSpins) {
        const int height = s.sourceTextType >= 0 ? doc.GetSourceTableRowHeight(s.sourceTextType)
            : Adaptation                         ? doc.GetAdaptationTableRowHeight()
                                                 : doc.GetTargetTableRowHeight(language);
        // The range is set before the position, because a spin control holds its position within
        // the range it has at that moment.
        Spin(s.spin)->SetRange32(5, 50);
        Spin(s.spin)->SetPos32(height);
        ColourGrid(s.sample)->GetRows().SetHeight(static_cast<float>(height));
    }
    const int editHeight = Adaptation ? doc.GetAdaptationEditControlHeight() : doc.GetTargetEditControlHeight(language);
    Spin(IDC_SETUP_EDIT_HEIGHT_SPIN)->SetRange32(25, 50);
    Spin(IDC_SETUP_EDIT_HEIGHT_SPIN)->SetPos32(editHeight);
    // Has to follow the loading of the target font above: the width of the edit sample is measured
    // with TargetFontName and TargetFontSize.
    PlaceEditSample(editHeight);

    for (const SetupColourGrid& g : kSetupColourGrids) {
        const COLORREF colour = g.colour < 0 ? doc.GetTargetTableBackgroundColor(language) : doc.GetColorProperty(g.colour);
        PaintSetupGrid(*ColourGrid(g.id), colour);
        if (g.colour == 1)
            for (CDatatbl* sample : {&GreekSample, &HebrewSample, &EnglishSample})
                PaintSetupGrid(*sample, colour);
    }
    for (CDatatbl* sample : {&TargetColourGrid, &GreekSample, &HebrewSample, &EnglishSample})
        sample->SetShowScrollBar(0);

    CCTableForScript = doc.CCTableForScript ? TRUE : FALSE;
    AudioColumn = doc.ShowColumnForAudioFiles ? TRUE : FALSE;
    QuizDifficultyColumn = doc.ShowColumnForVocabQuizDifficultyDegree ? TRUE : FALSE;
    // Mid gives an empty string past the end of the setting, so a short or empty text leaves the
    // remaining boxes unticked.
    for (int i = 0; i < 5; ++i)
        CitationForms[i] = doc.ShowCitationForms.Mid(i, 1) == u"1";
    RightToLeft = doc.RightToLeft ? TRUE : FALSE;
    CCTableFileName = doc.CCTableForScriptFileName;

    // Brings the loaded members to the controls. The forms layouts and the related language are
    // read only further down and need the second exchange there.
    UpdateData(FALSE);
    ShowAlphabetSamples();
    FormatEditSample();
    EditSample.SetWindowText(kEditSampleText);
    // Only the group's state: opening stores nothing.
    EnableCCGroup();

    // Cleared once the samples are set up, so that from here on the flags stand for what the user
    // does.
    TargetChanged = FALSE;
    SourceChanged = FALSE;

    ParseFormsLayout(doc.GetStringProperty(8), NounFormsLayout, NounRows, NounColumns);
    ParseFormsLayout(doc.GetStringProperty(9), VerbFormsLayout, VerbRows, VerbColumns);
    const int formsSpins[][2] = {{IDC_SETUP_NOUN_ROWS_SPIN, NounRows}, {IDC_SETUP_NOUN_COLUMNS_SPIN, NounColumns},
                                 {IDC_SETUP_VERB_ROWS_SPIN, VerbRows}, {IDC_SETUP_VERB_COLUMNS_SPIN, VerbColumns}};
    for (const auto& s : formsSpins) {
        Spin(s[0])->SetRange32(1, 20);
        Spin(s[0])->SetPos32(s[1]);
    }

    // The text holds a flag, a separator and the name, up to a possible second bar. "1|Name|x"
    // ticks the box and gives "Name"; an empty setting gives an unticked box and an empty name.
    const CString related = doc.GetStringProperty(15);
    RelatedLanguageColumn = related.Left(1) == u"1";
    GetDlgItem(IDC_SETUP_RELATED_LABEL)->EnableWindow(RelatedLanguageColumn);
    GetDlgItem(IDC_SETUP_RELATED_NAME)->EnableWindow(RelatedLanguageColumn);
    RelatedLanguageName = related.Mid(2);
    const int bar = RelatedLanguageName.Find(u'|');
    if (bar >= 0)
        RelatedLanguageName = RelatedLanguageName.Left(bar);
    SetDlgItemText(IDC_SETUP_RELATED_NAME, RelatedLanguageName);

    // Sets the radio buttons and the related-language box, whose members were filled after the
    // first exchange.
    UpdateData(FALSE);
    EnableFormsGroup(TRUE);
    EnableFormsGroup(FALSE);
    NounFormsChanged = FALSE;
    VerbFormsChanged = FALSE;

    CWnd* apply = GetDlgItem(IDC_SETUP_APPLY);
    // Without an owner view nobody would receive ApplyMessage, so the button is hidden. With one
    // it starts disabled until something changes.
    apply->ShowWindow(OwnerView ? SW_SHOW : SW_HIDE);
    apply->EnableWindow(FALSE);
    if (Adaptation)
        GetDlgItem(IDC_SETUP_ADAPTATION_NAVIGATION)->ShowWindow(SW_SHOW);
    doc.CurrentHelpTopic = HelpTopic();
    return TRUE;
}

// Fills the sample grids with two lines of letters in the fonts the document now holds, fits their
// columns to the text and lays the dialog out again. A handler that changes a font must store it
// in Document first, or the old font would be shown.
void CLexiconSetupDlg::ShowAlphabetSamples()
{
    struct Sample {
        CDatatbl* grid;
        std::unique_ptr<CDatatblFont> font;
        const char16_t* first;
        const char16_t* second;
    };
    Sample samples[] = {
        {&TargetColourGrid, Adaptation ? Document->CreateAdaptationOleFont() : Document->CreateTargetOleFont(),
         u"AaBbCc", u"XxYyZz"},
        {&GreekSample, Document->CreateSourceOleFont(1), u"AaBbGg", u"CcYyWw"},
        {&HebrewSample, Document->CreateSourceOleFont(0), u"zwhdgba", u"tvcrqx"},
        {&EnglishSample, Document->CreateSourceOleFont(5), u"AaBbCc", u"XxYyZz"},
    };
    for (Sample& s : samples) {
        // The two texts go into rows 0 and 1, so both must exist before the cells are set.
        if (s.grid->GetRows().GetCount() < 2)
            s.grid->GetRows().SetCount(2);
        // When no font could be created the grid keeps the one it has.
        if (s.font)
            s.grid->GetColumns().GetItem(0).SetFont(*s.font);
        s.grid->GetCells().GetItem(0, 0).SetValue(CString(s.first));
        s.grid->GetCells().GetItem(1, 0).SetValue(CString(s.second));
        if (CDataGrid* grid = s.grid->GetGrid()) {
            const GridFont font = grid->GetColumnFont(0);
            // The column takes the width of the wider line. FitSamplesAcross reads this width
            // back, which is why it is called after the loop.
            grid->SetColumnWidth(0, std::max(CDataGrid::ColumnWidthShowing(font, s.first),
                                        CDataGrid::ColumnWidthShowing(font, s.second)));
        }
    }
    FitSamplesAcross();
}

// Widens the samples, their groups and the window to suit the fonts, within the screen. Places are
// worked out from the recorded layout and not from the current one, so repeated calls do not add
// up, and a smaller font brings the dialog back to its first size.
void CLexiconSetupDlg::FitSamplesAcross()
{
    const DialogTemplate* tmpl = AfxFindTemplate(IDD);
    if (!tmpl || !GetSafeHwnd())
        return;
    CRect window;
    GetWindowRect(&window);
    // Recorded once for each opening, since OnInitDialog empties the map. Recording again after a
    // widening would make the widened places the new starting point.
    if (LaidOut.empty()) {
        for (const DialogControl& c : tmpl->controls) {
            CWnd* control = c.id != IDC_STATIC ? GetDlgItem(c.id) : nullptr;
            if (!control)
                continue;
            CRect r;
            control->GetWindowRect(&r);
            ScreenToClient(&r);
            LaidOut[c.id] = r;
        }
        LaidOutWidth = window.Width();
    }
    // The code below reads both groups with operator[], which would insert an empty rectangle for
    // a missing id and calculate with it.
    if (!LaidOut.count(IDC_SETUP_TARGET_GROUP) || !LaidOut.count(IDC_SETUP_SOURCE_GROUP))
        return;
    // The width a sample grid needs: its column and the grid's own frame.
    const auto needed = [this](int id) {
        auto* sample = static_cast<CDatatbl*>(GetDlgItem(id));
        CDataGrid* grid = sample ? sample->GetGrid() : nullptr;
        if (!grid)
            return 0;
        // Before the window first shows, the cells' area has no size of
        // its own yet: a frame of two pixels a side stands for the grid's.
        CRect outer, client;
        sample->GetWindowRect(&outer);
        sample->GetClientRect(&client);
        const int frame = client.Width() <= outer.Width() ? outer.Width() - client.Width() : 4;
        // A column of 83.4 in a grid with a frame of 4 needs 84 + 4 = 88 pixels. Rounding up keeps
        // the last letter from being cut.
        return static_cast<int>(std::ceil(grid->GetColumnWidth(0))) + frame;
    };
    constexpr int margin = 9;  // between a sample and its group's right edge, as laid out
    int screenWidth = 0, screenHeight = 0;
    AfxGetMonitorSize(screenWidth, screenHeight);
    // The pixels by which the window may grow: a screen of 1024 and a layout of 720 leave 304. The
    // target side takes its share first and the source side gets what remains.
    int room = std::max(0, screenWidth - LaidOutWidth);

    // The target side: its sample, then the edit window's sample beside it.
    const CRect targetGroup = LaidOut[IDC_SETUP_TARGET_GROUP];
    const CRect targetSample = LaidOut[IDC_SETUP_TARGET_COLOR];
    // 250 is the left edge of the edit sample as laid out, so this is the original distance
    // between the two samples. It is kept when the edit sample moves.
    const int gap = 250 - targetSample.right;
    int targetWidth = std::max(targetSample.Width(), needed(IDC_SETUP_TARGET_COLOR));
    const int editWidth = EditSampleWidth();
    // Takes the largest of the old edge, the edge the grid needs and the edge both samples need
    // together. With a group ending at 375, a sample at 25 that needs 300, a gap of 10 and an edit
    // width of 71, the new edge is 25 + 300 + 10 + 71 + 9 = 415.
    int targetRight = std::max({targetGroup.right, targetSample.left + targetWidth + margin,
        targetSample.left + targetWidth + gap + editWidth + margin});
    // Growth is 40 in that example. With a room of only 20 the edge becomes 395, and the grid is
    // held to 395 - 9 - 71 - 10 - 25 = 280 instead of 300, which leaves the edit sample its 71
    // pixels.
    const int extraTarget = std::min(targetRight - targetGroup.right, room);
    room -= extraTarget;
    targetRight = targetGroup.right + extraTarget;
    // Short of room (a face too large for the screen) the samples keep apart
    // and inside their group, cut at the right.
    targetWidth = std::max(targetSample.Width(),
        std::min(targetWidth, targetRight - margin - editWidth - gap - targetSample.left));
    // Kept in members because PlaceEditSample needs them again when only the edit height changes.
    EditSampleLeft = std::max(250, targetSample.left + targetWidth + gap);
    EditSampleRight = targetRight - margin;

    // The source side, shown only in the full layout.
    const bool hebrew = CReferenceUtils::HasHebrewLexicon(Document);
    // The samples now visible on the source side. Hidden ones must not widen the group; they are
    // still shifted along with the rest below.
    std::vector<int> sources;
    if (CallerKind != 1) {
        sources.push_back(IDC_SETUP_ENGLISH_SAMPLE);
        if (hebrew)
            sources.insert(sources.end(), {IDC_SETUP_GREEK_SAMPLE, IDC_SETUP_HEBREW_SAMPLE});
    }
    const CRect sourceGroup = LaidOut[IDC_SETUP_SOURCE_GROUP];
    int extraSource = 0;
    // Finds how far the widest need reaches beyond the group's right edge. Starting from 0 means
    // the group never becomes narrower than laid out.
    for (int id : sources)
        extraSource = std::max(extraSource, LaidOut[id].left + needed(id) + margin - sourceGroup.right);
    extraSource = std::min(extraSource, room);

    // Controls that were laid out right of the target group move by its growth. The source group
    // and its visible samples can grow as well, the samples no further than the margin inside the
    // group.
    for (const auto& [id, r] : LaidOut) {
        CWnd* control = GetDlgItem(id);
        CRect placed = r;
        if (id == IDC_SETUP_TARGET_GROUP) {
            placed.right += extraTarget;
        } else if (id == IDC_SETUP_TARGET_COLOR) {
            placed.right = placed.left + targetWidth;
        } else if (id == IDC_SETUP_EDIT_SAMPLE) {
            // Placed after the loop by PlaceEditSample, which also knows its height.
            continue;
        } else if (r.left >= targetGroup.right) {
            placed.OffsetRect(extraTarget, 0);
            if (id == IDC_SETUP_SOURCE_GROUP)
                placed.right += extraSource;
            else if (std::find(sources.begin(), sources.end(), id) != sources.end())
                placed.right = std::min(placed.left + std::max(r.Width(), needed(id)),
                    sourceGroup.right + extraTarget + extraSource - margin);
        }
        CRect now;
        control->GetWindowRect(&now);
        ScreenToClient(&now);
        // Controls already in place are left alone, which saves moving and repainting them.
        if (now != placed)
            control->MoveWindow(placed.left, placed.top, placed.Width(), placed.Height());
    }
    CRect edit;
    // The present height is kept; this step changes only the left edge and the width.
    EditSample.GetWindowRect(&edit);
    PlaceEditSample(edit.Height());

    // The window widens (its frame with it); it stays on the screen.
    const int width = LaidOutWidth + extraTarget + extraSource;
    // Also true when the window has to become narrower again after a change to a smaller font.
    if (width != window.Width()) {
        CRect client;
        GetClientRect(&client);
        // Moves the window left only as far as needed: on a screen of 1024 a width of 900 at left
        // 200 goes to 124. It does not go below 0.
        const int left = std::max(0, std::min<int>(window.left, screenWidth - width));
        SetWindowPos(nullptr, left, window.top, client.Width() + width - window.Width(), client.Height(),
            SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Centres the sample vertically on y = 145, so that it grows both ways: height 30 puts the top at
// 130. The width is limited only once FitSamplesAcross has set a right edge.
void CLexiconSetupDlg::PlaceEditSample(int height)
{
    const int width = EditSampleWidth();
    EditSample.MoveWindow(EditSampleLeft, 145 - height / 2,
        EditSampleRight > EditSampleLeft ? std::min(width, EditSampleRight - EditSampleLeft) : width, height);
}

// The sample shows whole in the target font: as wide as its text needs there
// (border, margins and caret besides), never narrower than its place.
int CLexiconSetupDlg::EditSampleWidth()
{
    // The laid-out width, 71 pixels. It is the least width returned, and also the answer when the
    // font cannot be created.
    const int place = 321 - 250;
    CClientDC dc(&EditSample);
    CFont font;
    // CreatePointFont counts in tenths of a point, hence the factor 10: 12 points are passed as
    // 120.
    if (!font.CreatePointFont(TargetFontSize * 10, TargetFontName, &dc))
        return place;
    CFont* old = dc.SelectObject(&font);
    const int text = dc.GetTextExtent(CString(kEditSampleText)).cx;
    // The old font must be back in the device context before the local font is destroyed, as a GDI
    // font may not be deleted while it is selected.
    dc.SelectObject(old);
    return std::max(place, text + 8);
}

// Gives the edit sample the target face and size. It then fits the samples again, because the
// width of the edit sample depends on the same font.
void CLexiconSetupDlg::FormatEditSample()
{
    CHARFORMAT format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET;
    // Character heights of a rich edit control are in twips, 20 to a point: 12 points give 240.
    format.yHeight = TargetFontSize * 20;
    format.bCharSet = 1;
    format.bPitchAndFamily = 2;
    // Leaves one place of the fixed array for the closing null, so a longer face name is cut.
    const int n = std::min(TargetFontName.GetLength(), LF_FACESIZE - 1);
    for (int i = 0; i < n; ++i)
        format.szFaceName[i] = TargetFontName[i];
    EditSample.SetDefaultCharFormat(format);
    // Its width follows the face, and the samples' places with it.
    FitSamplesAcross();
}

// Opens the font dialog with the given face and size and writes the choice back into both. On
// Cancel it returns FALSE and leaves them unchanged, so callers can simply return.
BOOL CLexiconSetupDlg::ChooseFont(CString& face, int& size)
{
    LOGFONT font;
    // Turns points into pixels at 96 per inch; the negative sign asks for character height. 12
    // points give -16.486, which the cast cuts to -16.
    font.lfHeight = static_cast<LONG>(-size * 1.333 - 0.49);
    font.lfWeight = 400;
    const int n = std::min(face.GetLength(), LF_FACESIZE - 1);
    for (int i = 0; i < n; ++i)
        font.lfFaceName[i] = face[i];
    CFontDialog dialog(&font, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    LOGFONT chosen;
    dialog.GetCurrentFont(&chosen);
    face = dialog.GetFaceName();
    // The way back from pixels to points, with 0.49 added to round: a height of -16 gives 12.49
    // and so 12, the size that went in.
    size = static_cast<int>(-chosen.lfHeight * 0.75 + 0.49);
    return TRUE;
}

// Stores the face for the target language in either case, but the size under adaptation or target
// according to Adaptation. Both are stored before the samples are redrawn, since the grid font is
// created by the document.
void CLexiconSetupDlg::OnTargetFont()
{
    if (!ChooseFont(TargetFontName, TargetFontSize))
        return;
    TargetFontText = FontText(TargetFontName, TargetFontSize);
    Document->SetTargetFontName(TargetFontName, FALSE);
    if (Adaptation)
        Document->SetAdaptationFontSize(TargetFontSize);
    else
        Document->SetTargetFontSize(TargetFontSize, FALSE);
    UpdateData(FALSE);
    ShowAlphabetSamples();
    FormatEditSample();
    TargetChanged = TRUE;
    GetDlgItem(IDC_SETUP_APPLY)->EnableWindow(OwnerView != nullptr);
}

// Works like OnTargetFont for source-text type 1, without the edit sample, and marks the source
// side as changed.
void CLexiconSetupDlg::OnGreekFont()
{
    if (!ChooseFont(GreekFontName, GreekFontSize))
        return;
    GreekFontText = FontText(GreekFontName, GreekFontSize);
    Document->SetSourceFontName(GreekFontName, 1);
    Document->SetSourceFontSize(GreekFontSize, 1);
    UpdateData(FALSE);
    ShowAlphabetSamples();
    SourceChanged = TRUE;
}

// The same steps for source-text type 0.
void CLexiconSetupDlg::OnHebrewFont()
{
    if (!ChooseFont(HebrewFontName, HebrewFontSize))
        return;
    HebrewFontText = FontText(HebrewFontName, HebrewFontSize);
    Document->SetSourceFontName(HebrewFontName, 0);
    Document->SetSourceFontSize(HebrewFontSize, 0);
    UpdateData(FALSE);
    ShowAlphabetSamples();
    SourceChanged = TRUE;
}

void CLexiconSetupDlg::OnEnglishFont()
{
    if (!ChooseFont(EnglishFontName, EnglishFontSize))
        return;
    EnglishFontText = FontText(EnglishFontName, EnglishFontSize);
    Document->SetSourceFontName(EnglishFontName, 4);
    Document->SetSourceFontSize(EnglishFontSize, 4);
    UpdateData(FALSE);
    ShowAlphabetSamples();
    SourceChanged = TRUE;
    GetDlgItem(IDC_SETUP_APPLY)->EnableWindow(OwnerView != nullptr);
}

// TRUE in the document's calls selects the CC font, kept apart from the target font proper. It has
// no sample grid; only its name and size are displayed.
void CLexiconSetupDlg::OnCCFont()
{
    if (!ChooseFont(CCFontName, CCFontSize))
        return;
    CCFontText = FontText(CCFontName, CCFontSize);
    Document->SetTargetFontName(CCFontName, TRUE);
    Document->SetTargetFontSize(CCFontSize, TRUE);
    UpdateData(FALSE);
    ShowAlphabetSamples();
    TargetChanged = TRUE;
}

// Serves the colour grids together: the event map passes the id of the clicked grid, and the table
// gives the setting behind it. Where in the grid the click fell makes no difference. Cancel in the
// colour dialog changes nothing.
void CLexiconSetupDlg::OnColourGridClick(int id, short /*button*/, long /*row*/, long /*column*/, long /*shift*/,
                                         long* /*cancel*/)
{
    CColorDialog chooser;
    if (chooser.DoModal() != IDOK)
        return;
    const COLORREF colour = chooser.GetColor();
    for (const SetupColourGrid& g : kSetupColourGrids) {
        if (g.id != id)
            continue;
        PaintSetupGrid(*ColourGrid(id), colour);
        if (g.colour < 0) {
            Document->SetTargetTableBackgroundColor(colour);
            TargetChanged = TRUE;
        } else {
            // The source-text samples show the same background as this grid, so they are repainted
            // with it.
            if (g.colour == 1)
                for (CDatatbl* sample : {&GreekSample, &HebrewSample, &EnglishSample})
                    PaintSetupGrid(*sample, colour);
            Document->SetColorProperty(colour, g.colour);
            SourceChanged = TRUE;
        }
        GetDlgItem(IDC_SETUP_APPLY)->EnableWindow(OwnerView != nullptr);
    }
}

// Handles the spins of the dialog, whose id tells what to change. A row-height spin is dealt with
// in the loop and passes through the switch by its default; the edit-height and forms spins are
// not in the table and are dealt with in the switch.
void CLexiconSetupDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // One move sends its position, then the end of the scroll.
    if (nSBCode != SB_THUMBPOSITION || !pScrollBar)
        return;
    const int id = pScrollBar->GetDlgCtrlID();
    // Asks the spin itself for its position instead of using the message's value.
    const int position = Spin(id)->GetPos32();
    for (const SetupRowSpin& s : kSetupRowSpins) {
        if (s.spin != id)
            continue;
        ColourGrid(s.sample)->GetRows().SetHeight(static_cast<float>(position));
        if (s.sourceTextType >= 0) {
            Document->SetSourceTableRowHeight(position, s.sourceTextType);
            SourceChanged = TRUE;
        } else {
            if (Adaptation)
                Document->SetAdaptationTableRowHeight(position);
            else
                Document->SetTargetTableRowHeight(position);
            TargetChanged = TRUE;
        }
    }
    switch (id) {
    case IDC_SETUP_EDIT_HEIGHT_SPIN:
        PlaceEditSample(position);
        if (Adaptation)
            Document->SetAdaptationEditControlHeight(position);
        else
            Document->SetTargetEditControlHeight(position);
        break;
    case IDC_SETUP_VERB_ROWS_SPIN:
    case IDC_SETUP_VERB_COLUMNS_SPIN:
        VerbFormsChanged = TRUE;
        ReadFormsLayout(FALSE);
        break;
    case IDC_SETUP_NOUN_ROWS_SPIN:
    case IDC_SETUP_NOUN_COLUMNS_SPIN:
        NounFormsChanged = TRUE;
        ReadFormsLayout(TRUE);
        break;
    default:
        break;
    }
    UpdateData(FALSE);
    EnableApplyWhenChanged();
}

// Only ever enables the button; OnApply disables it. The change flags stay set after Apply, so a
// later spin move enables it again.
void CLexiconSetupDlg::EnableApplyWhenChanged()
{
    if (OwnerView && (TargetChanged || SourceChanged))
        GetDlgItem(IDC_SETUP_APPLY)->EnableWindow(TRUE);
}

void CLexiconSetupDlg::OnCitationCheck()
{
    UpdateData(TRUE);
    CString forms = Document->ShowCitationForms;
    // Pads the setting with zeros so that SetAt below has a character to replace. Only the first
    // five characters are rewritten; later ones keep their value. "1010" becomes "10100000", and
    // with verbs ticked too "11100000".
    while (forms.GetLength() < 8)
        forms += u"0";
    for (int i = 0; i < 5; ++i)
        forms.SetAt(i, CitationForms[i] ? u'1' : u'0');
    // The document's copy follows only a stored setting; a refused one
    // leaves the boxes as the setting is.
    if (!Document->SetStringProperty(21, forms)) {
        for (int i = 0; i < 5; ++i)
            CitationForms[i] = Document->ShowCitationForms.Mid(i, 1) == u"1";
        UpdateData(FALSE);
        return;
    }
    // Comes after the successful store, so the document's copy and the stored setting stay equal.
    Document->ShowCitationForms = forms;
    TargetChanged = TRUE;
}

// If the document refuses the new value, the box returns to the document's own state and the
// change flag is not touched.
void CLexiconSetupDlg::OnRightToLeft()
{
    UpdateData(TRUE);
    if (!Document->SetFlagProperty(25, RightToLeft ? 1 : 0)) {
        RightToLeft = Document->RightToLeft ? TRUE : FALSE;
        UpdateData(FALSE);
        return;
    }
    TargetChanged = TRUE;
    GetDlgItem(IDC_SETUP_APPLY)->EnableWindow(OwnerView != nullptr);
}

// Only brings the tick into the member; nothing is passed to Document here.
void CLexiconSetupDlg::OnAdaptationNavigation() { UpdateData(TRUE); }

// Follows OnRightToLeft: a refused setting restores the tick from the document and does not count
// as a change.
void CLexiconSetupDlg::OnAudioColumn()
{
    UpdateData(TRUE);
    if (!Document->SetFlagProperty(1, AudioColumn ? 1 : 0)) {
        AudioColumn = Document->ShowColumnForAudioFiles ? TRUE : FALSE;
        UpdateData(FALSE);
        return;
    }
    TargetChanged = TRUE;
}

void CLexiconSetupDlg::OnQuizColumn()
{
    UpdateData(TRUE);
    if (!Document->SetFlagProperty(2, QuizDifficultyColumn ? 1 : 0)) {
        QuizDifficultyColumn = Document->ShowColumnForVocabQuizDifficultyDegree ? TRUE : FALSE;
        UpdateData(FALSE);
        return;
    }
    TargetChanged = TRUE;
}

// Enables the name field with the box. Ticking it also offers to fill the related-language field
// from the stems, which needs two confirmations because it is meant to be done once only.
void CLexiconSetupDlg::OnRelatedColumn()
{
    UpdateData(TRUE);
    GetDlgItem(IDC_SETUP_RELATED_LABEL)->EnableWindow(RelatedLanguageColumn);
    GetDlgItem(IDC_SETUP_RELATED_NAME)->EnableWindow(RelatedLanguageColumn);
    GetDlgItem(IDC_SETUP_RELATED_NAME)->SetFocus();
    TargetChanged = TRUE;
    if (!RelatedLanguageColumn)
        return;
    if (AfxMessageBox(u"Do you want all of your stems copied to the Related Language Stem field?", MB_YESNO) != IDYES)
        return;
    if (AfxMessageBox(u"Attention: You should copy your stems to the Related Language Stem field only once when you "
                      u"start modifying an existing lexicon to accommodate a related language.  Are you sure that "
                      u"you want to proceed?",
                      MB_YESNO) != IDYES)
        return;
    // Reached only with the box ticked and both questions answered Yes.
    Document->CopyRelatedLanguageStems();
}

// Changes the state of the controls and stores nothing, so OnInitDialog can call it as well.
// CCTableForScript must be current when it runs.
void CLexiconSetupDlg::EnableCCGroup()
{
    for (int id : {IDC_SETUP_CC_TABLE_FILE, IDC_SETUP_CC_BROWSE, IDC_SETUP_CC_FONT, IDC_SETUP_CC_FONT_TEXT})
        GetDlgItem(id)->EnableWindow(CCTableForScript);
}

void CLexiconSetupDlg::OnCCTable()
{
    UpdateData(TRUE);
    Document->SetCCTableForScript(CCTableForScript ? 1 : 0);
    EnableCCGroup();
}

void CLexiconSetupDlg::OnBrowse()
{
    // The file dialog can change the process's current directory as the user browses. The old one
    // is remembered here and restored at the end, after Cancel too.
    const CString folder = AfxGetCurrentDirectory().Left(1000);
    CFileDialog dialog(TRUE, u"cct", nullptr, OFN_HIDEREADONLY, u"CC tables (*.cct)|*.cct|All Files (*.*)|*.*||");
    if (dialog.DoModal() == IDOK) {
        CCTableFileName = dialog.GetPathName();
        UpdateData(FALSE);
        Document->SetCCTableForScriptFileName(CCTableFileName);
    }
    SetCurrentDirectory(folder);
}

// Takes TRUE for nouns and FALSE for verbs. Reads the layout member and not the radio button, so
// callers exchange the data first.
void CLexiconSetupDlg::EnableFormsGroup(BOOL noun)
{
    const BOOL table = (noun ? NounFormsLayout : VerbFormsLayout) == 1;
    if (noun)
        for (int id : kNounFormsControls)
            GetDlgItem(id)->EnableWindow(table);
    else
        for (int id : kVerbFormsControls)
            GetDlgItem(id)->EnableWindow(table);
}

// Copies the positions of both spins of one group, whichever of them moved.
void CLexiconSetupDlg::ReadFormsLayout(BOOL noun)
{
    // The layouts are kept in the members for whoever reads them; this
    // dialog stores neither LexicalNounForms nor LexicalVerbForms.
    if (noun) {
        NounRows = Spin(IDC_SETUP_NOUN_ROWS_SPIN)->GetPos32();
        NounColumns = Spin(IDC_SETUP_NOUN_COLUMNS_SPIN)->GetPos32();
    } else {
        VerbRows = Spin(IDC_SETUP_VERB_ROWS_SPIN)->GetPos32();
        VerbColumns = Spin(IDC_SETUP_VERB_COLUMNS_SPIN)->GetPos32();
    }
}

// The exchange comes first: EnableFormsGroup decides by NounFormsLayout, which would otherwise
// still hold the previous choice.
void CLexiconSetupDlg::OnNounFormsRadio()
{
    UpdateData(TRUE);
    EnableFormsGroup(TRUE);
    NounFormsChanged = TRUE;
    ReadFormsLayout(TRUE);
}

void CLexiconSetupDlg::OnVerbFormsRadio()
{
    UpdateData(TRUE);
    EnableFormsGroup(FALSE);
    VerbFormsChanged = TRUE;
    ReadFormsLayout(FALSE);
}

// Opens the sorting window with this dialog as its owner. Its end is reported through
// SortingDoneMessage to OnSortingDone.
void CLexiconSetupDlg::OnSorting()
{
    CWindowOpeners::Show(OpenerWindow::Sorting, SortingWindow, this, [&](OpenerInputs& in) {
        in.doc = Document;
        in.mode = 1;
    });
}

// Reloads the alphabet only when wParam is 1. The help topic is set back to this dialog's own in
// either case.
LRESULT CLexiconSetupDlg::OnSortingDone(WPARAM wParam, LPARAM /*lParam*/)
{
    if (wParam == 1)
        Document->LoadAlphabet(TRUE);
    Document->CurrentHelpTopic = HelpTopic();
    return 0;
}

// PostMessage only queues the request, so the view acts on it after this handler has returned. The
// button stays disabled until a further change.
void CLexiconSetupDlg::OnApply()
{
    if (OwnerView)
        OwnerView->PostMessage(ApplyMessage, 0, 0);
    GetDlgItem(IDC_SETUP_APPLY)->EnableWindow(FALSE);
}

// Left empty on purpose of behaviour: the default handler would close the dialog when Enter is
// pressed.
void CLexiconSetupDlg::OnOK() {}

// With an owner view the dialog does not close itself; it asks the view to do so. EndDialog is for
// the modal case, where it ends DoModal with IDCANCEL.
void CLexiconSetupDlg::OnCancel()
{
    if (OwnerView)
        OwnerView->PostMessage(CloseMessage, 2, 0);
    else
        EndDialog(IDCANCEL);
}

// The title bar's close button takes the same path as Close, so the owner view is told in both
// cases.
void CLexiconSetupDlg::OnClose() { OnCancel(); }
