/*
 * Keeps a document and its views linked in both directions and ties the document's lifetime to
 * them. AddView and RemoveView both end in OnChangedViewList, which either refreshes the frame
 * titles or, once the last view has gone, closes the document. OnCloseDocument destroys the
 * remaining windows and then deletes the document if m_bAutoDelete is set.
 */
#include "platform/ui/Document.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/View.h"

#include <QFileInfo>
#include "platform/ui/qt/QtText.h"

#include <algorithm>
#include <cstdint>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views that outlive their document forget it.
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle ? CString(lpszTitle) : CString();
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL)
{
    m_strPathName = lpszPathName ? CString(lpszPathName) : CString();
}

void CDocument::AddView(CView* pView)
{
    if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    const auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    // The view is unlinked in both directions first, since OnChangedViewList can delete this
    // document. Nothing after that call may touch a member.
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

// A position is the index of the next view plus one, so that the first
// view is not the null position.
POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    const std::size_t i = reinterpret_cast<std::uintptr_t>(rPosition);
    if (i == 0 || i > m_viewList.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    // With two views, position 1 returns the first and becomes 2; position 2 returns the second
    // and becomes null.
    rPosition = i < m_viewList.size() ? reinterpret_cast<POSITION>(i + 1) : nullptr;
    return m_viewList[i - 1];
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Iterates over a copy, so an OnUpdate that adds or removes views does not invalidate the
    // loop.
    const std::vector<CView*> views = m_viewList;
    for (CView* view : views)
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Checks the path before emptying anything, so a failed open leaves the current contents alone.
// The path is not stored here; that is the work of SetPathName.
BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    if (!lpszPathName || !QFileInfo(ToQString(lpszPathName)).isFile()) {
        AfxMessageBox(u"Failed to open document.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

void CDocument::OnCloseDocument()
{
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;  // the last view going must not close us again
    // Destroy the frames (or, without one, the views) showing the document.
    while (!m_viewList.empty()) {
        CView* view = m_viewList.front();
        CFrameWnd* frame = view->GetParentFrame();
        if (frame)
            frame->DestroyWindow();
        else
            view->DestroyWindow();
        // Guarantees progress: if destroying the window did not take the view off the list, it is
        // removed by hand, or the loop would never end.
        if (!m_viewList.empty() && m_viewList.front() == view)
            RemoveView(view);  // a view without a window
    }
    // The flag gets its earlier value back before the test below, so a document its owner keeps is
    // emptied but not deleted.
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.empty() && m_bAutoDelete)
        OnCloseDocument();
    else
        UpdateFrameCounts();
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Collects distinct frames first, so a frame that holds two views of this document updates its
// title once.
void CDocument::UpdateFrameCounts()
{
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_viewList) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    for (CFrameWnd* frame : frames)
        frame->OnUpdateFrameTitle(TRUE);
}
