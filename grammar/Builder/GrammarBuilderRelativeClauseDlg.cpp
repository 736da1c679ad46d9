/*
 * Runs the property page on which each of twelve roles gets a relative clause strategy, an
 * optional relativizer and noun phrase features, and builds the page's dialog template. Loading
 * splits each stored row into members that the data exchange shows; a click or keystroke reads all
 * controls back and writes just the rows whose text differs from the copy last stored. The two
 * surface realization lists and the comment are stored by paths of their own. Changes reach the
 * document only while m_LanguageName is empty. m_bFillingComment is raised while the page fills
 * its own controls, so that the resulting change notifications store nothing.
 */
#include "grammar/Builder/GrammarBuilderRelativeClauseDlg.h"

#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "grammar/Builder/PreparedFeatures.h"
#include "grammar/Builder/SurfaceRealization.h"
#include "grammar/Builder/TenseAspectMoodRow.h"
#include "openers/WindowOpeners.h"
#include "shared/FontRuns.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGrammarBuilderRelativeClauseDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CGrammarBuilderRelativeClauseDlg, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 1773, 1830, &CGrammarBuilderRelativeClauseDlg::OnRowButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1697, 1719, &CGrammarBuilderRelativeClauseDlg::OnUseRelativizer)
    ON_CONTROL_RANGE(EN_CHANGE, 1707, 1720, &CGrammarBuilderRelativeClauseDlg::OnChangeRelativizer)
    ON_CBN_SELCHANGE(IDC_RS_PRONOUN_RETENTION_VALUE, &CGrammarBuilderRelativeClauseDlg::OnSelChangeSurfaceRealization)
    ON_CBN_SELCHANGE(IDC_RS_RELATIVE_PRONOUN_VALUE, &CGrammarBuilderRelativeClauseDlg::OnSelChangeSurfaceRealization)
    ON_BN_CLICKED(IDC_RS_FEATURE_SET, &CGrammarBuilderRelativeClauseDlg::OnFeatureSet)
    ON_BN_CLICKED(IDC_RS_RELATIVE_CLAUSE_RULES, &CGrammarBuilderRelativeClauseDlg::OnRelativeClauseRules)
    ON_EN_CHANGE(IDC_RS_COMMENT, &CGrammarBuilderRelativeClauseDlg::OnChangeComment)
    ON_EN_KILLFOCUS(IDC_RS_COMMENT, &CGrammarBuilderRelativeClauseDlg::OnKillFocusComment)
    ON_NOTIFY(EN_MSGFILTER, IDC_RS_COMMENT, &CGrammarBuilderRelativeClauseDlg::OnMsgFilterComment)
    ON_MESSAGE(WM_USER + 5, &CGrammarBuilderRelativeClauseDlg::OnRuleEditorClosed)
END_MESSAGE_MAP()

const std::array<CGrammarBuilderRelativeClauseDlg::RowControls, CGrammarBuilderRelativeClauseDlg::RowCount>
    CGrammarBuilderRelativeClauseDlg::Rows = {{
        {1773, {1798, 1780, 1781, 1782}, 1697, 1707, true},
        {1775, {1799, 1783, 1784, 1785}, 1698, 1708, true},
        {1776, {1800, 1786, 1787, 1788}, 1699, 1709, true},
        {1777, {1801, 1789, 1790, 1791}, 1700, 1710, true},
        {1778, {1802, 1792, 1793, 1794}, 1701, 1711, false},
        {0, {1803, 1795, 1796, 1797}, 1705, 1712, false},
        {1774, {1804, 1805, 1806, 1807}, 1702, 1713, true},
        {1779, {1808, 1809, 1810, 1811}, 1703, 1714, true},
        {1812, {1813, 1814, 1815, 1816}, 1704, 1715, true},
        {1817, {1818, 1819, 1820, 1821}, 1706, 1716, true},
        {1822, {1823, 1824, 1825, 1826}, 1717, 1718, false},
        {0, {1827, 1828, 1829, 1830}, 1719, 1720, false},
    }};

namespace {

constexpr int kNounPhrase = 101;
constexpr int kPreprocessorRuleType = 3;
// The text preprocessor that marks relativized noun phrases.
constexpr int kRelativizedRule = 6;
// The comment box takes this background while typing goes in the target font, so the user can see
// which of the two fonts the Alt key has chosen.
constexpr COLORREF kTargetTypingColour = RGB(243, 156, 243);

// The strategy of a record: its first character as a digit. One the page
// cannot show (not 0-3) reads as Non-Reduction, so a row is always stored
// with a strategy the generator and the page can read back.
int StrategyOf(const CString& record)
{
    const int digit = record.IsEmpty() ? 0 : record[0] - u'0';
    return digit >= 0 && digit <= 3 ? digit : 0;
}

// Looks through the first "stored" rows for the strategy "wanted". A negative "wanted" asks for
// any strategy above 0, that is, anything but Non-Reduction. Rows still at -1 match neither kind
// of question.
bool AnyStrategy(const std::array<int, CGrammarBuilderRelativeClauseDlg::RowCount>& strategies, int stored,
    int wanted)
{
    for (int n = 0; n < stored; ++n)
        if (wanted < 0 ? strategies[n] > 0 : strategies[n] == wanted)
            return true;
    return false;
}

}  // namespace

CGrammarBuilderRelativeClauseDlg::CGrammarBuilderRelativeClauseDlg() : CPropertyPage(IDD_RELATIVIZATION_PAGE)
{
    // -1 is the data exchange's value for a radio group with no button chosen. LoadStrategies
    // replaces it with 0-3 for each row.
    m_Strategies.fill(-1);
    m_UseRelativizer.fill(FALSE);
}

CGrammarBuilderRelativeClauseDlg::~CGrammarBuilderRelativeClauseDlg()
{
    if (m_pRuleEditor)
        m_pRuleEditor->DestroyWindow();
}

// Moves all twelve rows at once in either direction. m_Features has no control here, so an
// exchange never touches it; it changes only in LoadStrategies and OnRoleFeatures.
void CGrammarBuilderRelativeClauseDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int n = 0; n < RowCount; ++n) {
        DDX_Control(pDX, Rows[n].relativizer, m_RelativizerBoxes[n]);
        DDX_Text(pDX, Rows[n].relativizer, m_Relativizers[n]);
        // The exchange is given the first radio button and counts on to the next control that
        // starts a group, so a row's four buttons must follow one another in the template. The
        // position, 0-3, is the strategy.
        DDX_Radio(pDX, Rows[n].radios[0], m_Strategies[n]);
        DDX_Check(pDX, Rows[n].useRelativizer, m_UseRelativizer[n]);
    }
    DDX_Control(pDX, IDC_RS_COMMENT, m_CommentBox);
    DDX_Control(pDX, IDC_RS_PRONOUN_RETENTION_VALUE, m_PronounRetentionList);
    DDX_CBIndex(pDX, IDC_RS_PRONOUN_RETENTION_VALUE, m_nPronounRetentionValue);
    DDX_Control(pDX, IDC_RS_RELATIVE_PRONOUN_VALUE, m_RelativePronounList);
    DDX_CBIndex(pDX, IDC_RS_RELATIVE_PRONOUN_VALUE, m_nRelativePronounValue);
}

// The base class attaches the controls, so the boxes can be set up only after its call.
// m_bFillingComment stays raised through LoadStrategies and is lowered at the end of ShowComment,
// or right here when there is no document.
BOOL CGrammarBuilderRelativeClauseDlg::OnInitDialog()
{
    // The notifications of the page's own filling store nothing.
    m_bFillingComment = TRUE;
    const BOOL result = CPropertyPage::OnInitDialog();
    if (!m_pDoc) {
        m_bFillingComment = FALSE;
        return result;
    }
    m_bTargetFontTyping = FALSE;
    m_nUnicodeFontType = m_pDoc->SortingUnicodeFontType;
    m_TargetFontName = m_pDoc->GetTargetFontName(FALSE, CString());
    CHARFORMAT2 relativizerFormat;
    FontRuns::FaceFormat(relativizerFormat, m_TargetFontName, 250);
    for (CRichEdit3Ctrl& box : m_RelativizerBoxes) {
        box.SetDefaultCharFormat(relativizerFormat);
        // A rich edit control sends no EN_CHANGE unless its event mask asks for it; without this
        // OnChangeRelativizer would not run.
        box.SetEventMask(box.GetEventMask() | ENM_CHANGE);
        box.LimitText(100);
    }
    LoadStrategies();
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    m_CommentBox.SetDefaultCharFormat(arial);
    // ENM_KEYEVENTS brings the key messages to OnMsgFilterComment, where Alt switches the typing
    // font.
    m_CommentBox.SetEventMask(m_CommentBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    const CString stored = m_pDoc->GetRelativeClauseComment(m_LanguageName);
    // The comment's text stands before the first "-*-" and its font runs after it. For "abc-*-R"
    // the mark is at 3, so the text is "abc" and the runs start at 3 + 3 = 6. Without a mark the
    // whole string is text and there are no runs.
    const int mark = stored.Find(u"-*-");
    m_Comment = mark < 0 ? stored : stored.Left(mark);
    m_CommentFonts = mark < 0 ? CString() : stored.Mid(mark + 3);
    if (m_Comment.IsEmpty())
        m_Comment = u"  ";
    ShowComment();
    m_pDoc->CurrentHelpTopic = kRelativizationHelpTopic;
    if (m_nStoredRows < RowCount) {
        CString message;
        message.Format(u"The relative clause table holds %d of its 12 rows.  The strategies of the roles it has "
                       u"no row for can't be stored.",
            m_nStoredRows);
        AfxMessageBox(message);
    }
    return result;
}

// The help topic belongs to the document and is shared, so the page claims it again each time it
// becomes the active one.
BOOL CGrammarBuilderRelativeClauseDlg::OnSetActive()
{
    CPropertyPage::OnSetActive();
    if (m_pDoc)
        m_pDoc->CurrentHelpTopic = kRelativizationHelpTopic;
    return TRUE;
}

// A record is the strategy digit, the relativizer tick as 0 or 1, "^", the relativizer, "^" and
// the features. In "31^who^F" the marks are at 2 and 6: strategy 3, ticked, relativizer "who"
// (three characters from 3), features "F". A row the table lacks gets strategy 0, no tick and
// empty texts.
void CGrammarBuilderRelativeClauseDlg::LoadStrategies()
{
    m_nStoredRows = RowCount;
    for (int n = 0; n < RowCount; ++n) {
        // A present row reads at least "00^^"; an empty answer is a row the
        // table does not have, and none after it is read.
        const CString record = n < m_nStoredRows ? m_pDoc->LoadRelativeClauseRules(n + 1, m_LanguageName) : CString();
        if (record.IsEmpty() && n < m_nStoredRows)
            m_nStoredRows = n;
        const int first = record.Find(u'^');
        const int second = first < 0 ? -1 : record.Find(u'^', first + 1);
        m_Strategies[n] = StrategyOf(record);
        m_UseRelativizer[n] = record.GetLength() > 1 && record[1] == u'1';
        m_Relativizers[n] = first < 0 ? CString() : record.Mid(first + 1, (second < 0 ? record.GetLength() : second) - first - 1);
        m_Features[n] = second < 0 ? CString() : record.Mid(second + 1);
        // The copy is rebuilt from the members and not taken as read. A record whose digit was
        // replaced by 0 therefore doesn't count as changed, and is rewritten only when the user
        // changes that row.
        m_storedRecords[n] = RowRecord(n);
    }
    UpdateData(FALSE);
    for (int n = 0; n < RowCount; ++n)
        m_RelativizerBoxes[n].EnableWindow(m_UseRelativizer[n]);
    // The lists must be filled before the page can show their choices; their enabling depends on
    // the strategies read above.
    FillSurfaceRealizationLists();
    EnableValueLists();
}

// The inverse of the parsing in LoadStrategies; the two must keep the same layout. The texts go in
// unescaped, which is why OnChangeRelativizer refuses a "^" in a relativizer.
CString CGrammarBuilderRelativeClauseDlg::RowRecord(int n) const
{
    CString record;
    record.Format(u"%d", m_Strategies[n]);
    return record + (m_UseRelativizer[n] ? u"1" : u"0") + u"^" + m_Relativizers[n] + u"^" + m_Features[n];
}

// Each list matters to one strategy only: the first to 2 (Pronoun Retention), the second to 3
// (Relative Pronoun). All twelve rows are asked, including those the table has no row for.
void CGrammarBuilderRelativeClauseDlg::EnableValueLists()
{
    m_PronounRetentionList.EnableWindow(AnyStrategy(m_Strategies, RowCount, 2));
    m_RelativePronounList.EnableWindow(AnyStrategy(m_Strategies, RowCount, 3));
}

// The one way to the document for strategies, ticks, relativizers and features. It reads the
// controls first, so a caller that sets an exchanged member beforehand would lose it; m_Features
// is not exchanged and may be set before the call.
void CGrammarBuilderRelativeClauseDlg::SaveStrategies()
{
    if (!m_LanguageName.IsEmpty() || !m_pDoc)
        return;
    UpdateData(TRUE);
    // A group with no button chosen reads as -1, which would put "-1" at the front of the record
    // and break its one-digit layout.
    for (int n = 0; n < RowCount; ++n)
        if (m_Strategies[n] < 0)
            m_Strategies[n] = 0;
    // Only the rows that changed are written, and only rows the table has;
    // they and the marking rule below are one change.
    const bool relativized = AnyStrategy(m_Strategies, m_nStoredRows, -1);
    const BOOL stored = m_pDoc->ChangeRulesAtOnce([&] {
        for (int n = 0; n < m_nStoredRows; ++n)
            if (RowRecord(n) != m_storedRecords[n])
                m_pDoc->SetRelativeClauseStrategies(n + 1, RowRecord(n));
        // Relative clauses with a gap or a pronoun need their noun phrases
        // marked. The same rule is a row of Feature Adjustment, where a person
        // may have switched it on for reasons of their own, so it is never
        // switched off from here.
        if (relativized)
            m_pDoc->SetRuleStatus(kPreprocessorRuleType, 1, PreparedFeatures::RuleGroup, kRelativizedRule, 1, TRUE);
    });
    // The copies move on only when the change was stored. After a failure the rows still differ
    // from them and are tried again at the next save.
    if (stored)
        for (int n = 0; n < m_nStoredRows; ++n)
            m_storedRecords[n] = RowRecord(n);
    EnableValueLists();
}

void CGrammarBuilderRelativeClauseDlg::FillSurfaceRealizationLists()
{
    // The value letters for Pronoun Retention and Relative Pronoun are the characters at positions
    // 6 and 7 of the structure string. A shorter string gives empty letters, which leave the blank
    // entry chosen.
    const CString structure = m_pDoc->GetRelativeClauseStructure(m_LanguageName);
    const CString retention = structure.Mid(6, 1), pronoun = structure.Mid(7, 1);
    m_PronounRetentionList.ResetContent();
    m_RelativePronounList.ResetContent();
    // Entry 0 is a blank meaning no value, so the document's values count from 1 in both lists. A
    // letter that matches none of them also leaves the choice at 0.
    m_PronounRetentionList.AddString(u" ");
    m_RelativePronounList.AddString(u" ");
    m_nPronounRetentionValue = m_nRelativePronounValue = 0;
    int index = 0;
    for (const SurfaceRealization::Value& value : SurfaceRealization::Values(*m_pDoc)) {
        ++index;
        m_PronounRetentionList.AddString(value.name);
        m_RelativePronounList.AddString(value.name);
        if (retention == CString(value.letter))
            m_nPronounRetentionValue = index;
        if (pronoun == CString(value.letter))
            m_nRelativePronounValue = index;
    }
    // This exchange writes the relativizer boxes too, which sets off their change notifications;
    // callers raise m_bFillingComment around this method.
    UpdateData(FALSE);
}

// Goes from the list's text to the value's letter instead of using the index, so it holds even if
// the document's values have moved since the list was filled. No choice, the blank entry or a name
// no longer among the values gives a space.
CString CGrammarBuilderRelativeClauseDlg::ValueLetter(const CComboBox& list, int index) const
{
    if (index < 0)
        return u" ";
    CString name;
    list.GetLBText(index, name);
    for (const SurfaceRealization::Value& value : SurfaceRealization::Values(*m_pDoc))
        if (value.name == name)
            return CString(value.letter);
    return u" ";
}

void CGrammarBuilderRelativeClauseDlg::SaveSurfaceRealizationChoices()
{
    if (!m_LanguageName.IsEmpty())
        return;
    // The first six characters are kept as stored and only the two after them are replaced. A
    // shorter string is padded with spaces, so "AB" becomes "AB" and four spaces, and the letters
    // still land at positions 6 and 7, where FillSurfaceRealizationLists looks for them.
    CString structure = m_pDoc->GetRelativeClauseStructure(CString()).Left(6);
    while (structure.GetLength() < 6)
        structure += u" ";
    structure += ValueLetter(m_PronounRetentionList, m_nPronounRetentionValue);
    structure += ValueLetter(m_RelativePronounList, m_nRelativePronounValue);
    m_pDoc->SetRelativeClauseStructure(structure);
}

void CGrammarBuilderRelativeClauseDlg::OnSelChangeSurfaceRealization()
{
    UpdateData(TRUE);
    SaveSurfaceRealizationChoices();
}

// Role buttons and strategy radios share one id range: the row's role
// button picks its features, any radio of a row stores the strategies.
void CGrammarBuilderRelativeClauseDlg::OnRowButton(UINT id)
{
    // The id is looked up in Rows: 1773 is the first row's role button and opens its features,
    // 1780 is that row's second radio button and saves. An id in the range that belongs to no row
    // does nothing. Rows without a role button hold 0 there, which no id in the range equals.
    for (int n = 0; n < RowCount; ++n) {
        if (Rows[n].role == static_cast<int>(id)) {
            OnRoleFeatures(n);
            return;
        }
        for (int radio : Rows[n].radios)
            if (radio == static_cast<int>(id)) {
                OnStrategyClicked();
                return;
            }
    }
}

void CGrammarBuilderRelativeClauseDlg::OnRoleFeatures(int row)
{
    CWordFeaturesDlg picker(this);
    picker.Category = kNounPhrase;
    picker.Mode = 20;
    // The picker starts from the row's present features; they are taken back and stored only on
    // OK, so Cancel leaves the row as it was.
    picker.FeatureText = m_Features[row];
    picker.Document = m_pDoc;
    if (picker.DoModal() == IDOK) {
        m_Features[row] = picker.FeatureText;
        SaveStrategies();
    }
}

void CGrammarBuilderRelativeClauseDlg::OnStrategyClicked() { SaveStrategies(); }

void CGrammarBuilderRelativeClauseDlg::OnUseRelativizer(UINT id)
{
    for (int n = 0; n < RowCount; ++n) {
        if (Rows[n].useRelativizer != static_cast<int>(id))
            continue;
        // The save also reads the controls, so m_UseRelativizer[n] holds the new tick only after
        // this call.
        SaveStrategies();
        if (m_UseRelativizer[n]) {
            m_RelativizerBoxes[n].EnableWindow(TRUE);
        } else {
            // The emptied text is stored with the next change of the page.
            m_Relativizers[n].Empty();
            // Without the flag, writing the emptied text back would bring OnChangeRelativizer in
            // and start another save from inside this one.
            m_bFillingComment = TRUE;
            UpdateData(FALSE);
            m_bFillingComment = FALSE;
            m_RelativizerBoxes[n].EnableWindow(FALSE);
        }
        return;
    }
}

// Runs at each keystroke in a relativizer box, so a row is stored as it is typed. The flag keeps
// out changes made by the page itself.
void CGrammarBuilderRelativeClauseDlg::OnChangeRelativizer(UINT id)
{
    if (m_bFillingComment)
        return;
    for (int n = 0; n < RowCount; ++n) {
        if (Rows[n].relativizer != static_cast<int>(id))
            continue;
        CString text;
        m_RelativizerBoxes[n].GetWindowText(text);
        // The stored row separates its parts with "^".
        if (text.Find(u'^') >= 0) {
            AfxMessageBox(u"A relativizer can't contain \"^\".");
            m_bFillingComment = TRUE;
            // Puts back the text of the last exchange, which held no "^" typed here.
            // SaveStrategies hasn't run yet, so the refused text has reached neither the member
            // nor the document.
            m_RelativizerBoxes[n].SetWindowText(m_Relativizers[n]);
            m_bFillingComment = FALSE;
            return;
        }
        SaveStrategies();
        return;
    }
}

void CGrammarBuilderRelativeClauseDlg::OnFeatureSet()
{
    OpenerInputs in;
    in.doc = m_pDoc;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this);
    // The feature set window can change the values that the lists offer, so they are filled afresh
    // when it closes. The flag covers the exchange that ends the filling.
    m_bFillingComment = TRUE;
    FillSurfaceRealizationLists();
    m_bFillingComment = FALSE;
}

void CGrammarBuilderRelativeClauseDlg::OnRelativeClauseRules()
{
    // The editor is modeless and its pointer is kept in m_pRuleEditor. It reports its closing to
    // the page by message, and OnRuleEditorClosed then destroys the window.
    CWindowOpeners::Show(OpenerWindow::RestructuringRule, m_pRuleEditor, this, [this](OpenerInputs& in) {
        in.doc = m_pDoc;
        in.kind = 11;
        in.category = 1;
        in.rule = 1;
        in.language = m_LanguageName;
    });
}

LRESULT CGrammarBuilderRelativeClauseDlg::OnRuleEditorClosed(WPARAM, LPARAM)
{
    if (m_pRuleEditor)
        m_pRuleEditor->DestroyWindow();
    // The editor may have set a help topic of its own, so the page's is put back.
    if (m_pDoc)
        m_pDoc->CurrentHelpTopic = kRelativizationHelpTopic;
    return 0;
}

// Shows m_Comment with its fonts, for the first filling and to undo a refused change. The text
// goes in first because the lead and the font runs are formatted on it; the typing font is set
// after the runs so that they don't override it. It ends with the flag lowered, whatever its state
// was before.
void CGrammarBuilderRelativeClauseDlg::ShowComment()
{
    m_bFillingComment = TRUE;
    m_CommentBox.SetTextEx(m_Comment, 1200, ST_DEFAULT);
    FormatCommentLead();
    FontRuns(m_CommentFonts).ApplyTo(m_CommentBox, m_TargetFontName);
    UseArialForTyping();
    m_CommentBox.SetBackgroundColor(FALSE, RGB(255, 255, 255));
    m_bFillingComment = FALSE;
}

void CGrammarBuilderRelativeClauseDlg::FormatCommentLead() { FontRuns::HideLeadingBlank(m_CommentBox); }

void CGrammarBuilderRelativeClauseDlg::UseArialForTyping()
{
    FontRuns::TypeAtEnd(m_CommentBox, u"Arial");
    m_bTargetFontTyping = FALSE;
}

void CGrammarBuilderRelativeClauseDlg::UseTargetFontForTyping()
{
    FontRuns::TypeAtEnd(m_CommentBox, m_TargetFontName);
    m_bTargetFontTyping = TRUE;
}

void CGrammarBuilderRelativeClauseDlg::OnChangeComment()
{
    if (m_bFillingComment)
        return;
    // The comment is stored at each change. Text containing the separator is refused, because
    // LoadStrategies' counterpart in OnInitDialog would cut the comment there; ShowComment then
    // brings back the last accepted text.
    CString text;
    m_CommentBox.GetText(text, 1200);
    // The stored comment and its font runs are handed over joined by "-*-".
    if (text.Find(u"-*-") >= 0) {
        AfxMessageBox(u"A comment can't contain \"-*-\".");
        ShowComment();
        return;
    }
    const CString repaired = TenseAspectMoodRow::RepairedCommentLead(text);
    if (repaired != text) {
        // Replacing the text sends a change notification of its own, which would enter this
        // handler again without the flag.
        m_bFillingComment = TRUE;
        m_CommentBox.SetTextEx(repaired, 1200, ST_DEFAULT);
        FormatCommentLead();
        m_CommentBox.SetBackgroundColor(FALSE, RGB(255, 255, 255));
        UseArialForTyping();
        m_bFillingComment = FALSE;
    }
    // Text and runs are read back from the control, not from the local string, so that both
    // describe what the box holds after a repair.
    m_CommentBox.GetText(m_Comment, 1200);
    m_CommentFonts = FontRuns::Read(m_CommentBox, m_nUnicodeFontType);
    if (m_LanguageName.IsEmpty())
        m_pDoc->SetRelativeClauseComment(m_Comment, m_CommentFonts);
}

void CGrammarBuilderRelativeClauseDlg::OnKillFocusComment()
{
    // Leaving the box ends target font typing: the colour and the typing font go back together, so
    // they agree when the user returns.
    m_CommentBox.SetBackgroundColor(FALSE, RGB(255, 255, 255));
    UseArialForTyping();
}

void CGrammarBuilderRelativeClauseDlg::OnMsgFilterComment(NMHDR* pNMHDR, LRESULT* pResult)
{
    const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    // Alt pressed alone arrives as WM_SYSKEYDOWN with VK_MENU, and each press toggles between
    // Arial and the target font. The result of 0 lets the control go on handling the message.
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == VK_MENU) {
        if (m_bTargetFontTyping) {
            UseArialForTyping();
            m_CommentBox.SetBackgroundColor(FALSE, RGB(255, 255, 255));
        } else {
            UseTargetFontForTyping();
            m_CommentBox.SetBackgroundColor(FALSE, kTargetTypingColour);
        }
    }
    *pResult = 0;
}

namespace {

// The height in dialog units of a relativizer box: one line of the target
// face at 12.5 points, with the box's border and margins. Faces differ much
// in their line height (a face with tall accents needs half as much again as
// Arial), so the rows are spaced from it rather than from a fixed figure.
int RelativizerBoxHeight(const CString& face, int baseUnitY)
{
    constexpr int kTemplateHeight = 16;
    if (baseUnitY <= 0)
        return kTemplateHeight;
    CDC dc;
    CFont font;
    if (!font.CreatePointFont(125, face, &dc))
        return kTemplateHeight;
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics;
    const BOOL measured = dc.GetTextMetrics(&metrics);
    // The font must be out of the device context before it is destroyed at the end of the
    // function.
    dc.SelectObject(old);
    if (!measured)
        return kTemplateHeight;
    // A line with its leading; two pixels of border, two of margin above
    // and below the line, and one for the rounding of the point size.
    const int pixels = static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading) + 5;
    // Pixels become dialog units at eight units to baseUnitY, rounded up so that the line isn't
    // clipped. With a base unit of 16, a line of 41 pixels gives 46 with the extras, and (368 +
    // 15) / 16 = 23 units. A small face still gets the 16 of the template.
    return std::max(kTemplateHeight, (pixels * 8 + baseUnitY - 1) / baseUnitY);
}

}  // namespace

// Builds the template under the id the page's constructor names, so it has to be registered before
// the page's window is created. All positions follow from the height of the relativizer box in the
// target face.
void RegisterRelativizationPageTemplate(const CString& targetFace)
{
    const DWORD box = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    const int boxHeight = RelativizerBoxHeight(targetFace, DialogTemplate{}.BaseUnitY());
    // Rows two units taller than their box, the first one lowered by half
    // of what the box gained so that it stays below its group's caption; the
    // page grows with them.
    const int pitch = boxHeight + 2;
    // Each group shows four rows, and 18 is the row distance for a box of 16. A box of 23 gives a
    // pitch of 25, so each group grows by 4 * 7 = 28 and the first row drops by 7 / 2 = 3. With a
    // box of 16 both are 0.
    const int grow = 4 * (pitch - 18);
    const int lift = (boxHeight - 16) / 2;
    std::vector<DialogControl> controls = {
        rc::CText(u"Non-Reduction", IDC_STATIC, 92, 6, 52, 8),
        rc::CText(u"Gap", IDC_STATIC, 146, 6, 36, 8),
        rc::CText(u"Pronoun Retention", IDC_STATIC, 182, 6, 62, 8),
        rc::CText(u"Relative Pronoun", IDC_STATIC, 244, 6, 62, 8),
        rc::LText(u"Relativizer", IDC_STATIC, 310, 6, 60, 8),
        rc::GroupBox(u"Restrictive Relative Clauses", IDC_STATIC, 7, 16, 426, 84 + grow),
        rc::GroupBox(u"Descriptive Relative Clauses", IDC_STATIC, 7, 104 + grow, 426, 84 + grow),
    };
    const char16_t* const roles[] = {u"Subject", u"Object", u"Indirect Object", u"Oblique", u"Genitive",
        u"Object of Comparison"};
    const char16_t* const notes[] = {
        u"These constructions aren't allowed in the semantic representations. (\"The man whose leg is broken ...\")",
        u"These constructions aren't in the semantic representations. (\"Mary wrote more books than John read.\")",
        u"These constructions aren't allowed in the semantic representations. (\"John, whose leg is broken, ...\")",
        u"These constructions aren't allowed in the semantic representations.",
    };
    const int radioX[] = {113, 159, 208, 270};
    // The order of the controls matters as much as their places: it sets the tab order and where
    // each radio group begins and ends.
    for (int n = 0; n < CGrammarBuilderRelativeClauseDlg::RowCount; ++n) {
        const auto& row = CGrammarBuilderRelativeClauseDlg::Rows[n];
        // The hidden rows (Genitive, Object of Comparison) lie under the
        // group's third and fourth rows; only tests show them. The rows are
        // tall enough for a relativizer in the 12.5-point target font.
        const int inGroup = n % 6;
        // Rows 0-5 lie in the first group and 6-11 in the second. With a pitch of 25, row 8 is
        // third in its group: 116 + 28 + 3 + 25 * 2 = 197. Rows 4 and 5 of a group use the places
        // of rows 2 and 3.
        const int y = (n < 6 ? 28 : 116 + grow) + lift + pitch * (inGroup < 4 ? inGroup : inGroup - 2);
        auto hide = [&](DialogControl c) { return row.shown ? c : c.Hidden(); };
        if (row.role)
            controls.push_back(hide(rc::PushButton(roles[inGroup], row.role, 14, y, 72, 14).Group()));
        else
            controls.push_back(hide(rc::LText(roles[inGroup], IDC_STATIC, 14, y + 3, 72, 8)));
        for (int k = 0; k < 4; ++k) {
            // The first button opens the row's group, so choosing a strategy in one row leaves the
            // other rows alone.
            DialogControl radio = rc::RadioButton(u"", row.radios[k], radioX[k], y + 2, 10, 10);
            controls.push_back(hide(k == 0 ? radio.Group().TabStop() : radio));
        }
        // The check box starts a group of its own, which ends the run of four radio buttons that
        // the data exchange counts.
        controls.push_back(hide(rc::CheckBox(u"", row.useRelativizer, 322, y + 2, 10, 10).Group()));
        // The box is centred on its row. For a height of 23 the first row has y 31 and its box
        // starts at 31 + 7 - 11 = 27, the same top as for a height of 16 (28 + 7 - 8).
        controls.push_back(hide(rc::Control(u"", row.relativizer, CtlClass::RichEdit, box, 336, y + 7 - boxHeight / 2, 90, boxHeight)));
        if (!row.shown)
            controls.push_back(
                rc::LText(notes[n < 6 ? inGroup - 4 : inGroup - 4 + 2], IDC_STATIC, 92, y + 3, 220, 8).Hidden());
    }
    // Everything below the groups moves down by the growth of both, hence 2 * grow here and in the
    // height of the page.
    const std::vector<DialogControl> rest = {
        rc::LText(u"Value inserted into Noun's Surface Realization feature for Pronoun Retention:", IDC_STATIC, 7,
            196 + 2 * grow, 262, 8),
        rc::ComboBox(IDC_RS_PRONOUN_RETENTION_VALUE, 270, 194 + 2 * grow, 100, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)
            .Group(),
        rc::LText(u"Value inserted into Noun's Surface Realization feature for Relative Pronouns:", IDC_STATIC, 7,
            212 + 2 * grow, 262, 8),
        rc::ComboBox(IDC_RS_RELATIVE_PRONOUN_VALUE, 270, 210 + 2 * grow, 100, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
        rc::PushButton(u"Feature Set", IDC_RS_FEATURE_SET, 378, 193 + 2 * grow, 55, 14),
        rc::PushButton(u"Relative Clause Rules", IDC_RS_RELATIVE_CLAUSE_RULES, 348, 228 + 2 * grow, 85, 14),
        rc::LText(u"Comment", IDC_STATIC, 7, 232 + 2 * grow, 60, 8),
        rc::Control(u"", IDC_RS_COMMENT, CtlClass::RichEdit,
            ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 244 + 2 * grow, 426, 56),
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    AfxRegisterTemplate({.id = IDD_RELATIVIZATION_PAGE,
        .caption = u"Relativization Strategies and Hierarchy",
        .cx = 440,
        .cy = 306 + 2 * grow,
        .style = WS_CHILD | WS_CAPTION | DS_SETFONT,
        .controls = std::move(controls)});
}
