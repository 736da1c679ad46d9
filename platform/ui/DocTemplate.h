#pragma once
// CDocTemplate: ties a document class, a frame class and a view class to one
// resource id (the frame's menu, tool bar and string). The string resource
// holds "\n"-separated parts: window title, document name, ...
#include "platform/afx/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Document.h"
#include "platform/ui/RuntimeClass.h"

class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    ~CDocTemplate() override;

    // A new document (lpszPathName nullptr) or one opened from a file, with
    // its frame and views; nullptr when any of them fails.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    // Constructs a document of the template's class; nullptr when it cannot.
    virtual CDocument* CreateNewDocument();
    // Builds a frame of the template's class from the resource, with a first
    // view of the template's view class on pDoc.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
    virtual void CloseAllDocuments(BOOL bEndSession);

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
        CRuntimeClass* pViewClass);
};
