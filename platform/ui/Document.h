#pragma once
// The document: the data a program's views show. Keeps its title, its
// views and a modified flag, and takes the commands its views pass on.
#include "platform/afx/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/RuntimeClass.h"

#include <vector>

class CView;
class CFrameWnd;
class CDocTemplate;
class CArchive;
class CObject;

// An opaque place in a list; GetNext* moves it on and sets it to nullptr
// after the last element.
struct POSITION__;
using POSITION = POSITION__*;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    // Sets the title and brings the captions of the frames showing this
    // document up to date.
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // Views: each view adds itself when created for this document and
    // removes itself when destroyed.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // Calls OnUpdate of every view but pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // A new empty document: DeleteContents, not modified. The template calls
    // it once after constructing the document.
    virtual BOOL OnNewDocument();
    // Opening a file: the program keeps its data in databases, so a document
    // "opened" from a path only checks that the file is there; FALSE (and a
    // message) when it is not.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Empties the document's data; nothing here.
    virtual void DeleteContents();
    // The program keeps its data in a database, never in a document file.
    virtual void Serialize(CArchive& ar);
    // The document is closing: its frames are destroyed and the document
    // deleted (unless m_bAutoDelete is FALSE).
    virtual void OnCloseDocument();
    virtual BOOL SaveModified() { return TRUE; }
    virtual BOOL CanCloseFrame(CFrameWnd*) { return SaveModified(); }
    // Called after a view is added or removed; the document closes when its
    // last view goes (unless m_bAutoDelete is FALSE).
    virtual void OnChangedViewList();

    // Public so that windows holding a document (a sheet, a dialog) can
    // hand it commands directly.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoDelete = TRUE;

    // The frames showing this document take its title into their captions.
    virtual void UpdateFrameCounts();

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
    BOOL m_bModified = FALSE;

    friend class CDocTemplate;
};
