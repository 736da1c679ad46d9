/*
 * Shows the values of one clause feature as a tree and turns drags within it into entries of that
 * feature's collapsing rule. Mouse and timer messages go to m_drag, and a finished drop reaches
 * AssignSituation as two item names. A command that stores something writes to the project
 * document first and then rebuilds the tree from it, so the tree is a view and keeps no unsaved
 * changes. m_pDoc must be set before Create, because OnInitDialog fills the tree from it; without
 * a document the tree stays empty and the commands do nothing.
 */
#include "grammar/Builder/GrammarBuilderSpeechStylesDlg.h"

#include "document/QM1Doc.h"
#include "grammar/Builder/FeatureCollapsing.h"
#include "openers/WindowOpeners.h"

BEGIN_MESSAGE_MAP(CGrammarBuilderSpeechStylesDlg, CDialog)
    ON_BN_CLICKED(IDC_FA_ADD_VALUE, &CGrammarBuilderSpeechStylesDlg::OnAddNewStyle)
    ON_BN_CLICKED(IDC_FA_RESET_RULE, &CGrammarBuilderSpeechStylesDlg::OnResetRule)
    ON_BN_CLICKED(IDC_FA_UNDO, &CGrammarBuilderSpeechStylesDlg::OnUndoLastCombination)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_FA_TREE, &CGrammarBuilderSpeechStylesDlg::OnBeginDragTree)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

using FeatureCollapsing::SpeechSituationFeatures;
using FeatureCollapsing::SpeechStyleFeature;

// The code of the value called `name` in a values text; 0 when none is.
char16_t ValueCode(const CString& values, const CString& name)
{
    // A values text has the form "Name/c|Name/c|". The bar put before both the text and the name
    // makes a match begin at a whole name: in "Not Applicable/N|Unspecified/.|" the key
    // "|Unspecified/" yields '.', while "|specified/" finds nothing.
    const CString key = u"|" + name + u"/";
    const CString text = u"|" + values;
    const int at = text.Find(key);
    // A name whose slash ends the text has no code and gives 0 too, which keeps the index inside
    // the text.
    return at < 0 || at + key.GetLength() >= text.GetLength() ? 0 : text[at + key.GetLength()];
}

}  // namespace

CGrammarBuilderSpeechStylesDlg::CGrammarBuilderSpeechStylesDlg(CWnd* owner) : m_owner(owner) {}

CGrammarBuilderSpeechStylesDlg::~CGrammarBuilderSpeechStylesDlg() = default;

BOOL CGrammarBuilderSpeechStylesDlg::Create()
{
    // m_owner is not handed over as the parent; in this class it serves to receive the message
    // posted by OnCancel.
    return CDialog::Create(IDD, nullptr);
}

void CGrammarBuilderSpeechStylesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_closeButton);
    DDX_Control(pDX, IDC_FA_TREE, m_featureTree);
    DDX_Control(pDX, IDC_FA_UNDO, m_undoButton);
    DDX_Control(pDX, IDC_FA_RESET_RULE, m_resetRuleButton);
    DDX_Control(pDX, IDC_FA_ADD_VALUE, m_addStyleButton);
}

BOOL CGrammarBuilderSpeechStylesDlg::OnInitDialog()
{
    CenterWindow();
    CDialog::OnInitDialog();
    FillFeatureTree(Category, SpeechStyleFeature);
    SetUpValueTree(m_undoButton, m_featureTree, m_treeImages);
    m_drag = CValueTreeDrag{};
    return TRUE;
}

void CGrammarBuilderSpeechStylesDlg::FillFeatureTree(int category, const CString& featureName)
{
    m_featureTree.DeleteAllItems();
    m_entries.clear();
    if (m_pDoc)
        m_entries = FillValueTree(m_featureTree, *m_pDoc, category, featureName);
}

void CGrammarBuilderSpeechStylesDlg::OnAddNewStyle()
{
    if (!m_pDoc)
        return;
    OpenerInputs in;
    in.doc = m_pDoc;
    in.mode = 27;
    in.fontName = u"Arial";
    OpenerResults out;
    // Cancel and an empty name both end here, before anything in the project is touched.
    if (CWindowOpeners::RunModal(OpenerWindow::NewWord, in, out, this) != IDOK || out.resultText.IsEmpty())
        return;
    const CString name = out.resultText;
    CQM1Doc& doc = *m_pDoc;
    // Feature positions run from 1 to count, so 0 is free to mean "no spare feature" in the search
    // below.
    const int count = doc.GetFeatureCount(Category, FALSE, CString());
    BOOL found = FALSE;
    for (int position = count; position >= 1 && !found; --position)
        found = doc.GetFeatureName(Category, position, FALSE, CString()) == SpeechStyleFeature;
    int spare = 0;
    if (!found) {
        // The blank belongs to the test: "Spare 12" can be taken over, "Sparely" cannot. Searching
        // downwards picks the spare feature with the highest position.
        for (int position = count; position >= 1 && spare == 0; --position)
            if (doc.GetFeatureName(Category, position, FALSE, CString()).Left(6) == u"Spare ")
                spare = position;
        if (spare == 0) {
            AfxMessageBox(u"There are no more spare features for clauses.  Therefore a new feature for Direct Speech "
                          u"Style cannot be added.");
            return;
        }
        // The style feature is made only for a name that can be stored.
        if (!FeatureCollapsing::CheckValueName(name))
            return;
    }
    // The feature is made with its values and the style added as one
    // change: a kill half way leaves no style feature without its values.
    doc.ChangeRulesAtOnce([&] {
        // The renaming has to come first, because the calls after it address the feature by its
        // new name. An existing style feature skips all four steps and keeps its values, width and
        // visibility.
        if (!found) {
            doc.RenameFeature(Category, doc.GetFeatureName(Category, spare, FALSE, CString()), SpeechStyleFeature,
                              FALSE);
            doc.SetFeatureValues(Category, SpeechStyleFeature, u"Not Applicable/N|Unspecified/.|", FALSE);
            doc.SetSourceFeatureHidden(Category, SpeechStyleFeature, FALSE);
            doc.SetFeatureColumnWidth(Category, SpeechStyleFeature, 130);
        }
        FeatureCollapsing::AddValue(doc, Category, SpeechStyleFeature, name, TRUE);
    });
    FillFeatureTree(Category, SpeechStyleFeature);
}

// Needs m_pDoc to be set, which OnLButtonUp checks. All refusals come before the one write, so a
// FALSE result leaves the rule as it was.
BOOL CGrammarBuilderSpeechStylesDlg::AssignSituation(const CString& dragged, const CString& target)
{
    CQM1Doc& doc = *m_pDoc;
    const int comma = target.Find(u',');
    // An item that has taken in other values lists them after its own name, separated by commas.
    // For a target "Honorable, X, Y" the part kept is "Honorable", the style itself.
    const CString kept = comma < 0 ? target : target.Left(comma);
    if (dragged.Find(u',') >= 0) {
        CString message;
        message.Format(u"You cannot move a feature value that already has other values moved to it.  If you really "
                       u"want to combine %s with %s, please click the Reset button and start over.",
                       dragged.Left(dragged.Find(u',')).GetString(), kept.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    // A target that is itself a value of one of the quote features is a situation and not a style,
    // so it is refused with a message.
    for (LPCTSTR quote : SpeechSituationFeatures) {
        if (ValueCode(doc.LookupFeatureValues(Category, quote, FALSE, CString()), kept) != 0) {
            AfxMessageBox(u"When setting Direct Speech Styles, you must drag the items to new values which you've "
                          u"entered.  Add a Style of Direct Speech such as 'Honorable' and then drag items to it.");
            return FALSE;
        }
    }
    // The digit advances together with the feature list: a value found in the second feature
    // leaves the loop with digit '2'. If no feature has the value, situation is still 0 and the
    // test below ends the drop.
    char16_t digit = u'1', situation = 0;
    for (LPCTSTR quote : SpeechSituationFeatures) {
        situation = ValueCode(doc.LookupFeatureValues(Category, quote, FALSE, CString()), dragged);
        if (situation != 0)
            break;
        ++digit;
    }
    // The root, or a style dragged: no situation, nothing stored.
    const char16_t style = ValueCode(doc.LookupFeatureValues(Category, SpeechStyleFeature, FALSE, CString()), kept);
    if (situation == 0 || style == 0)
        return FALSE;
    // The new entry goes to the end, which keeps the entries in the order of the drops. With rule
    // "A1b,", style 'C' and a situation 'd' of the second feature, the stored text becomes
    // "A1b,C2d,".
    const CString rule = doc.GetFeatureCollapsingRules(Category, SpeechStyleFeature, CString());
    doc.SetFeatureCollapsingRules(Category, SpeechStyleFeature,
        rule + CString(style) + CString(digit) + CString(situation) + u",");
    FillFeatureTree(Category, SpeechStyleFeature);
    return TRUE;
}

void CGrammarBuilderSpeechStylesDlg::OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_drag.Begin(*this, m_featureTree, reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem);
}

void CGrammarBuilderSpeechStylesDlg::OnMouseMove(UINT, CPoint point)
{
    m_drag.Move(*this, m_featureTree, point);
}

void CGrammarBuilderSpeechStylesDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == CValueTreeDrag::ScrollTimer)
        m_drag.Tick(*this, m_featureTree);
}

void CGrammarBuilderSpeechStylesDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Unlike the feature adjustment dialog, a drop on the dragged item itself
    // is judged like any other.
    CString dragged, target;
    // Drop stands before the test of m_pDoc so that the drag learns of the button release even
    // when there is no document to store in.
    if (m_drag.Drop(*this, m_featureTree, dragged, target) && m_pDoc)
        AssignSituation(dragged, target);
    CDialog::OnLButtonUp(nFlags, point);
}

void CGrammarBuilderSpeechStylesDlg::OnUndoLastCombination()
{
    if (!m_pDoc)
        return;
    const CString rule = m_pDoc->GetFeatureCollapsingRules(Category, SpeechStyleFeature, CString());
    if (rule.IsEmpty())
        return;
    // Just the rule is shortened; a style added with OnAddNewStyle remains a value of the feature.
    m_pDoc->SetFeatureCollapsingRules(Category, SpeechStyleFeature, FeatureCollapsing::WithoutNewestEntry(rule));
    FillFeatureTree(Category, SpeechStyleFeature);
}

void CGrammarBuilderSpeechStylesDlg::OnResetRule()
{
    if (!m_pDoc)
        return;
    // Goes further than undo: besides emptying the rule it resets the quote features and the style
    // feature themselves.
    m_pDoc->SetFeatureCollapsingRules(Category, SpeechStyleFeature, CString());
    for (LPCTSTR quote : SpeechSituationFeatures)
        m_pDoc->ResetSourceFeature(Category, quote);
    m_pDoc->ResetSourceFeature(Category, SpeechStyleFeature);
    FillFeatureTree(Category, SpeechStyleFeature);
}

void CGrammarBuilderSpeechStylesDlg::OnCancel()
{
    // Ending the drag first means that closing in the middle of one leaves no drag behind.
    m_drag.End(*this, m_featureTree);
    // With an owner the window is not closed here. The message is posted rather than sent, so this
    // method has returned before the owner acts on it.
    if (m_owner)
        m_owner->PostMessage(WM_SPEECH_STYLES_CLOSED, 2, 0);
    else
        EndDialog(IDCANCEL);
}
