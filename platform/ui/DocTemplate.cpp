/*
 * Creates documents and frames from runtime classes and links each document back to its template.
 * A derived class supplies OpenDocumentFile and the document list; the steps here are what it can
 * build on. CreateNewFrame passes the document and view class to the frame in a CCreateContext.
 */
#include "platform/ui/DocTemplate.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

namespace {
CDocument* OpenOnTemplate(CDocTemplate* pTemplate, LPCTSTR lpszPathName)
{
    return pTemplate->OpenDocumentFile(lpszPathName);
}
}  // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
    CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    // The application's File New and File Open go through the templates.
    CWinApp::SetDocumentOpener(&OpenOnTemplate);
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    if (pDoc)
        pDoc->m_pDocTemplate = this;
}

// Clears the link only while it still points here, so a document since taken over by another
// template keeps its new one.
void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (pDoc && pDoc->m_pDocTemplate == this)
        pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CCmdTarget* object = m_pDocClass->CreateObject();
    // The cast also rejects an object of another class, which is then deleted; a null object
    // passes through the same branch harmlessly.
    auto* doc = dynamic_cast<CDocument*>(object);
    if (!doc) {
        delete object;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (!m_pFrameClass)
        return nullptr;
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CCmdTarget* object = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        // A frame whose window was made has deleted itself with it.
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    if (pFrame)
        pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Picks one part by skipping index line breaks. For "A\nB\nC" and index 1, start becomes 2 and end
// 3, which gives "B". A part that is absent returns FALSE with rString empty; one that is present
// but empty returns TRUE.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    rString.Empty();
    CString full;
    if (!AfxLoadString(m_nIDResource, full))
        return FALSE;
    int start = 0;
    for (int i = 0; i < static_cast<int>(index); ++i) {
        const int nl = full.Find(u'\n', start);
        if (nl < 0)
            return FALSE;
        start = nl + 1;
    }
    const int end = full.Find(u'\n', start);
    rString = end < 0 ? full.Mid(start) : full.Mid(start, end - start);
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        // GetNextDoc moves pos on before the close, because OnCloseDocument may delete the
        // document.
        CDocument* doc = GetNextDoc(pos);
        doc->OnCloseDocument();
    }
}
