/*
 * Lets the user reorder a "|"-separated text of topics by dragging items in a tree, and writes the
 * result back to the document. The dialog works on its own copy, m_Topics: OnInitDialog loads it,
 * each drop rewrites it through MoveTopic and rebuilds the tree from it, and OnOK stores it. A
 * drag runs from OnBeginDragTree through OnMouseMove and OnTimer to OnLButtonUp, sharing the item
 * handles, m_bDragging and m_scroll. OnLButtonUp, OnCancel and OnOK end a running drag through
 * EndDragging, which gives back the mouse capture and the cursor.
 */
#include "grammar/Builder/GrammarTopicOrderDlg.h"

#include "document/QM1Doc.h"
#include "grammar/Builder/FeatureAdjustmentIds.h"
#include "grammar/Builder/ValueTreeDrag.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"
#include "shared/TreeDragScroll.h"

BEGIN_MESSAGE_MAP(CGrammarTopicOrderDlg, CDialog)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_TO_TREE, &CGrammarTopicOrderDlg::OnBeginDragTree)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CGrammarTopicOrderDlg::CGrammarTopicOrderDlg(CWnd* parent) : CDialog(IDD_GRAMMAR_TOPIC_ORDER, parent) {}

CGrammarTopicOrderDlg::~CGrammarTopicOrderDlg() = default;

void CGrammarTopicOrderDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TO_TREE, m_TopicTree);
}

BOOL CGrammarTopicOrderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Read once, before the tree is filled from it. m_pDoc has to be set before DoModal; without a
    // document the tree shows just its root.
    m_Topics = m_pDoc ? m_pDoc->GetRuleTopics() : CString();
    FillTopicTree();
    SetUpTreeImages(m_TopicTree, m_TreeImages);
    m_bDragging = FALSE;
    m_hDropTarget = nullptr;
    return TRUE;
}

void CGrammarTopicOrderDlg::FillTopicTree()
{
    while (!m_TopicTree.DeleteAllItems())
        if (AfxMessageBox(u"Failed to delete all of the tree contol's entries. Try Again?", MB_YESNO) != IDYES)
            break;
    HTREEITEM root = m_TopicTree.InsertItem(u"Grammar Topics");
    m_TopicTree.SetItemData(root, 0);
    CString rest = m_Topics;
    while (!rest.IsEmpty()) {
        const CString entry = TakePart(rest, u"|");
        const int slash = entry.Find(u'/');
        const CString name = slash < 0 ? entry : entry.Left(slash);
        long key = 0;
        // The slash test matters: without a "/" the index would start at 0 and a name such as
        // "3rd" would yield key 3. With it, "Nouns/12" gives the name "Nouns" and key 12, and an
        // entry without "/" gets key 0.
        for (int i = slash + 1; slash >= 0 && i < entry.GetLength() && entry[i] >= u'0' && entry[i] <= u'9'; ++i)
            key = key * 10 + (entry[i] - u'0');
        HTREEITEM item = m_TopicTree.InsertItem(name, root);
        m_TopicTree.SetItemData(item, static_cast<DWORD_PTR>(key));
    }
    m_TopicTree.Expand(root, TVE_EXPAND);
}

// Works on a copy with a "|" in front, so that each entry is found as "|name/" and a name never
// matches the tail of a longer one. With "A/1|B/2|C/3|", A dropped on C gives "B/2|C/3|A/1|", and
// C dropped on A gives "C/3|A/1|B/2|".
CString CGrammarTopicOrderDlg::MoveTopic(const CString& topics, const CString& dragged, const CString& target)
{
    if (dragged == target)
        return topics;
    // A last entry without its closing "|" gets it, so that it moves whole.
    CString p = u"|" + topics;
    if (!topics.IsEmpty() && topics.Right(1) != u"|")
        p += u"|";
    const int ds = p.Find(u"|" + dragged + u"/");
    const int dt = p.Find(u"|" + target + u"/");
    if (ds < 0 || dt < 0)
        return topics;
    const int closing = p.Find(u'|', ds + 1);
    const CString entry = p.Mid(ds + 1, closing - ds);
    p = p.Left(ds + 1) + p.Mid(closing + 1);
    // Searched again because cutting the entry out shifts a target that stood below it. When the
    // entry came from above, the position then moves on to the target's closing "|", so the entry
    // lands after it.
    int at = p.Find(u"|" + target + u"/");
    if (ds < dt)
        at = p.Find(u'|', at + 1);
    p = p.Left(at + 1) + entry + p.Mid(at + 1);
    return p.Mid(1);
}

void CGrammarTopicOrderDlg::OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_hDragItem = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (!m_hDragItem)
        return;
    m_hDropTarget = nullptr;
    m_dragImage.reset(m_TopicTree.CreateDragImage(m_hDragItem));
    if (m_dragImage)
        m_dragImage->BeginDrag(0, CPoint(0, 0));
    ShowCursor(FALSE);
    // Capture sends the mouse messages to the dialog instead of the tree, even when the pointer
    // leaves the window.
    SetCapture();
    m_bDragging = TRUE;
}

void CGrammarTopicOrderDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        MapWindowPoints(&m_TopicTree, &point, 1);
        if (m_dragImage)
            CImageList::DragEnter(&m_TopicTree, CPoint(point.x, point.y - 7));
        // Off any item the last target stays, so a release over empty space drops on the item
        // highlighted last.
        if (HTREEITEM item = m_TopicTree.HitTest(point)) {
            m_TopicTree.SelectDropTarget(item);
            m_hDropTarget = item;
        }
        const int band = TreeDragBand(m_TopicTree, point);
        // Starts the timer only on entering a band; restarting it at each move would keep putting
        // off the first scroll.
        if (band != 0 && m_scroll == 0)
            SetTimer(1, 500);
        m_scroll = band;
    }
    CDialog::OnMouseMove(nFlags, point);
}

void CGrammarTopicOrderDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (!m_bDragging || m_scroll == 0) {
        KillTimer(nIDEvent);
        m_scroll = 0;
        return;
    }
    // Setting the same timer id again replaces the interval: 500 ms before the first step, 400 ms
    // between later ones.
    SetTimer(1, 400);
    if (!ScrollTreeOneItem(m_TopicTree, m_scroll)) {
        // At the top: the root shows and the scrolling stops.
        KillTimer(1);
        m_scroll = 0;
    }
}

// Leaves m_hDragItem and m_hDropTarget alone, because OnLButtonUp still reads them after this
// call. ShowCursor counts its calls, so this one must pair with the one in OnBeginDragTree.
void CGrammarTopicOrderDlg::EndDragging()
{
    CImageList::EndDrag();
    KillTimer(1);
    m_scroll = 0;
    m_dragImage.reset();
    ReleaseCapture();
    ShowCursor(TRUE);
    m_bDragging = FALSE;
}

void CGrammarTopicOrderDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        EndDragging();
        m_TopicTree.SelectDropTarget(nullptr);
        if (m_hDropTarget && m_hDragItem) {
            // The root is no entry of the text: a drop on it or of it changes nothing.
            const CString moved = MoveTopic(
                m_Topics, m_TopicTree.GetItemText(m_hDragItem), m_TopicTree.GetItemText(m_hDropTarget));
            if (moved != m_Topics) {
                m_Topics = moved;
                // Deletes the tree's items, so the texts of both handles have to be read before
                // this point.
                FillTopicTree();
            }
        }
        m_hDropTarget = nullptr;
    }
    CDialog::OnLButtonUp(nFlags, point);
}

void CGrammarTopicOrderDlg::OnCancel()
{
    // Escape during a drag ends it first, so the cursor comes back.
    if (m_bDragging)
        EndDragging();
    CDialog::OnCancel();
}

void CGrammarTopicOrderDlg::OnOK()
{
    if (m_bDragging)
        EndDragging();
    if (m_pDoc)
        m_pDoc->SetRuleTopics(m_Topics);
    EndDialog(IDOK);
}

namespace {

class CGrammarTopicOrderWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CGrammarTopicOrderDlg dialog(parent);
        dialog.m_pDoc = In.doc;
        const INT_PTR answer = dialog.DoModal();
        // OK counts as a change even when no topic was moved.
        Out.topicsChanged = answer == IDOK;
        return answer;
    }
};

}  // namespace

void RegisterGrammarTopicOrderWindow()
{
    RegisterTreeImageBitmap();
    AfxRegisterTemplate({.id = IDD_GRAMMAR_TOPIC_ORDER,
        .caption = u"Order the Grammar Topics",
        .cx = 229,
        .cy = 292,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::DefPushButton(u"OK", IDOK, 57, 271, 50, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 122, 271, 50, 14),
            rc::Control(u"", IDC_TO_TREE, CtlClass::TreeView,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP, 7, 7, 215, 255),
        }});
    CWindowOpeners::Register(OpenerWindow::GrammarTopicOrder,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CGrammarTopicOrderWindow>()); });
}
