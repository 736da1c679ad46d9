/*
 * Moves a short coded string between the document and the page's radio buttons and combo boxes.
 * LoadStructure decodes it into indices, then calls the handler of the chosen embedding to set
 * which controls are enabled; user changes pass through UpdateData into StoreStructure, which
 * encodes the controls again. The combos must be filled before loading, because stored value codes
 * are matched to list entries by name. Loading holds back the write that the load's closing
 * handler would otherwise make.
 */
#include "editors/Transfer/RelativeClauseStructureDlg.h"

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

IMPLEMENT_DYNAMIC(CRelativeClauseStructureDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CRelativeClauseStructureDlg, CPropertyPage)
    ON_BN_CLICKED(1939, &CRelativeClauseStructureDlg::OnEmbedded)
    ON_BN_CLICKED(1903, &CRelativeClauseStructureDlg::OnAdjoined)
    ON_BN_CLICKED(1932, &CRelativeClauseStructureDlg::OnPreNominal)
    ON_BN_CLICKED(1923, &CRelativeClauseStructureDlg::OnPostNominal)
    ON_BN_CLICKED(1943, &CRelativeClauseStructureDlg::OnCircumNominal)
    ON_BN_CLICKED(1944, &CRelativeClauseStructureDlg::OnSentenceInitial)
    ON_BN_CLICKED(1945, &CRelativeClauseStructureDlg::OnSentenceFinal)
    ON_CBN_SELCHANGE(1919, &CRelativeClauseStructureDlg::OnSelChangeHeadNounValue)
    ON_CBN_SELCHANGE(1920, &CRelativeClauseStructureDlg::OnSelChangeRestrictiveTraceValue)
    ON_CBN_SELCHANGE(1921, &CRelativeClauseStructureDlg::OnSelChangeDescriptiveTraceValue)
    ON_BN_CLICKED(1010, &CRelativeClauseStructureDlg::OnFeatureSet)
END_MESSAGE_MAP()

namespace {

// The feature is found by its position, and the resulting name is the key with which
// FillValueCombos lists its values and StoreStructure looks up their codes.
CString SurfaceRealization(CQM1Doc& doc) { return doc.GetFeatureName(1, doc.GetSurfaceRealizationPosition(), FALSE, CString()); }

}  // namespace

CRelativeClauseStructureDlg::CRelativeClauseStructureDlg() : CPropertyPage(IDD_RELATIVE_CLAUSE_STRUCTURE)
{
    RegisterRelativeClauseStructureTemplate();
}

void CRelativeClauseStructureDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // Each radio id is the first button of its group, and the member gets a 0-based index within
    // that group: 1939 gives 0 and 1903 gives 1 in Embedding, while 1932, 1923 and 1943 give 0, 1
    // and 2 in NominalPosition.
    DDX_Radio(pDX, 1939, Embedding);
    DDX_Radio(pDX, 1932, NominalPosition);
    DDX_Radio(pDX, 1944, SentencePosition);
    DDX_Control(pDX, 1919, HeadNounCombo);
    DDX_Control(pDX, 1920, RestrictiveTraceCombo);
    DDX_Control(pDX, 1921, DescriptiveTraceCombo);
    DDX_CBIndex(pDX, 1919, HeadNounValueIndex);
    DDX_CBIndex(pDX, 1920, RestrictiveTraceValueIndex);
    DDX_CBIndex(pDX, 1921, DescriptiveTraceValueIndex);
}

BOOL CRelativeClauseStructureDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the combo members to their controls;
    // FillValueCombos needs them attached.
    CPropertyPage::OnInitDialog();
    FillValueCombos();
    Loading = TRUE;
    LoadStructure();
    Loading = FALSE;
    return TRUE;
}

BOOL CRelativeClauseStructureDlg::OnSetActive()
{
    if (Document)
        Document->CurrentHelpTopic = 88;
    return CPropertyPage::OnSetActive();
}

// Rebuilds the three lists from the feature's current values. Entry 0 is a single space standing
// for no value, which is why LoadStructure falls back to index 0 and StoreStructure looks up a
// code only for a selection above 0.
void CRelativeClauseStructureDlg::FillValueCombos()
{
    CString values;
    if (Document)
        values = Document->FormatTabbedFromSlashList(1, SurfaceRealization(*Document), FALSE);
    for (CComboBox* combo : {&HeadNounCombo, &RestrictiveTraceCombo, &DescriptiveTraceCombo}) {
        combo->ResetContent();
        combo->AddString(u" ");
        int start = 0;
        while (start < values.GetLength()) {
            int end = values.Find(u'\t', start);
            if (end < 0)
                end = values.GetLength();
            // Empty pieces between tabs are skipped: "A", two tabs and "B" add just A and B.
            if (end > start)
                combo->AddString(values.Mid(start, end - start));
            start = end + 1;
        }
    }
}

void CRelativeClauseStructureDlg::LoadStructure()
{
    const CString s = Document ? Document->GetRelativeClauseStructure(LanguageName) : CString();
    // A missing or non-digit character counts as 0, so an empty structure loads as embedded,
    // pre-nominal and sentence initial.
    auto digit = [&](int position) {
        return position < s.GetLength() && s[position] >= u'0' && s[position] <= u'9' ? s[position] - u'0' : 0;
    };
    Embedding = digit(0);
    // Limited to the last button of the group: three nominal positions (0 to 2) and two sentence
    // positions (0 and 1). A stored "075" gives NominalPosition 2 and SentencePosition 1.
    NominalPosition = std::min(digit(1), 2);
    SentencePosition = std::min(digit(2), 1);
    int* indices[] = {&HeadNounValueIndex, &RestrictiveTraceValueIndex, &DescriptiveTraceValueIndex};
    CComboBox* combos[] = {&HeadNounCombo, &RestrictiveTraceCombo, &DescriptiveTraceCombo};
    for (int k = 0; k < 3; ++k) {
        *indices[k] = 0;
        // Characters 3, 4 and 5 hold the value codes of the head noun, the restrictive trace and
        // the descriptive trace, in the order of the two arrays. A code without a name, or whose
        // name is not in the list, shows the blank entry.
        const char16_t code = 3 + k < s.GetLength() ? s[3 + k] : u' ';
        const CString name = Document ? Document->GetFeatureValueName(1, Document->GetSurfaceRealizationPosition(), code, FALSE, CString()) : CString();
        if (!name.IsEmpty()) {
            const int found = combos[k]->FindStringExact(-1, name);
            if (found >= 0)
                *indices[k] = found;
        }
    }
    // The members must reach the controls before the handler below runs, since it begins by
    // reading the controls back.
    UpdateData(FALSE);
    if (Embedding != 0)
        OnAdjoined();
    else
        OnEmbedded();
}

void CRelativeClauseStructureDlg::StoreStructure()
{
    // Only the structure with an empty language name is written; with a name set, the page shows
    // that language's structure but changes nothing in the document.
    if (!LanguageName.IsEmpty() || Loading || !Document)
        return;
    CString text;
    text.Format(u"%d%d%d", Embedding, NominalPosition, SentencePosition);
    const CString feature = SurfaceRealization(*Document);
    // The lookup below reads this text as name/code pairs separated by "|".
    const CString values = Document->LookupFeatureValues(1, feature, FALSE, CString());
    for (CComboBox* combo : {&HeadNounCombo, &RestrictiveTraceCombo, &DescriptiveTraceCombo}) {
        char16_t code = u' ';
        const int selected = combo->GetCurSel();
        if (selected > 0) {
            CString item;
            combo->GetLBText(selected, item);
            // The slash, together with the start of the text or a "|" before the name, makes the
            // whole name match, not the end or beginning of a longer one. In "Gap/G|Who/W" the
            // item "Who" is found after the bar at 5, so at is 6 and the code is the character at
            // 6 + 4 = 10, "W".
            const CString pair = item + u"/";
            int at = values.Left(pair.GetLength()) == pair ? 0 : -1;
            if (at < 0) {
                const int found = values.Find(u"|" + pair);
                at = found < 0 ? -1 : found + 1;
            }
            if (at >= 0 && at + pair.GetLength() < values.GetLength())
                code = values[at + pair.GetLength()];
        }
        // One character is added per combo even when nothing is chosen or found, so that the later
        // codes keep their positions. Disabled combos are stored as well.
        text += code;
    }
    // Whatever follows the sixth character belongs to the stored text and is carried over
    // unchanged; this page replaces only its own part.
    const CString stored = Document->GetRelativeClauseStructure(CString());
    Document->SetRelativeClauseStructure(stored.GetLength() > 6 ? text + stored.Mid(6) : text);
}

void CRelativeClauseStructureDlg::Enable(int id, BOOL on)
{
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on);
}

void CRelativeClauseStructureDlg::TakeAndStore()
{
    // The members still hold the earlier choice when a click or selection message arrives, so they
    // are refreshed before being encoded.
    UpdateData(TRUE);
    StoreStructure();
}

void CRelativeClauseStructureDlg::OnEmbedded()
{
    // NominalPosition must be current here, as it decides whether the head noun combo is enabled:
    // only circum-nominal (2) uses it.
    UpdateData(TRUE);
    for (int id : {1932, 1923, 1943})
        Enable(id, TRUE);
    Enable(1919, NominalPosition == 2);
    for (int id : {1944, 1945, 1920, 1921})
        Enable(id, FALSE);
    StoreStructure();
}

void CRelativeClauseStructureDlg::OnAdjoined()
{
    UpdateData(TRUE);
    // The nominal position and head noun value are disabled but keep their contents, so they are
    // back in place when Embedded is chosen again.
    for (int id : {1932, 1923, 1943, 1919})
        Enable(id, FALSE);
    for (int id : {1944, 1945, 1920, 1921})
        Enable(id, TRUE);
    StoreStructure();
}

void CRelativeClauseStructureDlg::OnPreNominal()
{
    TakeAndStore();
    Enable(1919, FALSE);
}

void CRelativeClauseStructureDlg::OnPostNominal()
{
    TakeAndStore();
    Enable(1919, FALSE);
}

void CRelativeClauseStructureDlg::OnCircumNominal()
{
    // Together with the two handlers above, this keeps the rule OnEmbedded applies: 1919 is open
    // for circum-nominal alone.
    TakeAndStore();
    Enable(1919, TRUE);
}

// These choices affect no other control's enabled state, so storing is all that is needed.
void CRelativeClauseStructureDlg::OnSentenceInitial() { TakeAndStore(); }
void CRelativeClauseStructureDlg::OnSentenceFinal() { TakeAndStore(); }
void CRelativeClauseStructureDlg::OnSelChangeHeadNounValue() { TakeAndStore(); }
void CRelativeClauseStructureDlg::OnSelChangeRestrictiveTraceValue() { TakeAndStore(); }
void CRelativeClauseStructureDlg::OnSelChangeDescriptiveTraceValue() { TakeAndStore(); }

void CRelativeClauseStructureDlg::OnFeatureSet()
{
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    // The lists are rebuilt whatever the outcome of the modal window; refilling clears the
    // selections, and LoadStructure then sets them again from the document.
    CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this);
    // Reloaded outside Loading, so that the load's last handler stores the
    // structure again: a value taken out of the feature set is no longer
    // kept by its code while the box shows " ".
    FillValueCombos();
    LoadStructure();
}

// The control ids here must agree with the message map and DoDataExchange. The order of the radio
// buttons matters too: WS_GROUP opens a group, and the position of a button within it is the digit
// that gets stored.
void RegisterRelativeClauseStructureTemplate()
{
    const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    AfxRegisterTemplate({.id = IDD_RELATIVE_CLAUSE_STRUCTURE, .caption = u"Relative Clause Structures", .cx = 330,
        .cy = 210, .style = WS_CHILD | WS_CAPTION | DS_SETFONT,
        .controls = {
            rc::RadioButton(u"Embedded", 1939, 14, 12, 80, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Adjoined", 1903, 170, 12, 80, 10),
            rc::RadioButton(u"Pre-nominal", 1932, 28, 28, 100, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Post-nominal", 1923, 28, 40, 100, 10),
            rc::RadioButton(u"Circum-nominal", 1943, 28, 52, 100, 10),
            rc::RadioButton(u"Sentence Initial", 1944, 184, 28, 100, 10, WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Sentence Final", 1945, 184, 40, 100, 10),
            rc::LText(u"Value inserted into Head Noun's Surface Realization feature:", -1, 14, 76, 240, 8),
            rc::ComboBox(1919, 14, 86, 150, 100, list),
            rc::LText(u"Value inserted into Trace's Surface Realization feature in Restrictive Relative Clauses:", -1,
                14, 108, 310, 8),
            rc::ComboBox(1920, 14, 118, 150, 100, list),
            rc::LText(u"Value inserted into Trace's Surface Realization feature in Descriptive Relative Clauses:", -1,
                14, 140, 310, 8),
            rc::ComboBox(1921, 14, 150, 150, 100, list),
            rc::PushButton(u"Feature Set", 1010, 14, 180, 60, 14),
        }});
}
