#pragma once
// The document's wait cursor for as long as the object lives, then the
// arrow; nothing without a document.
#include "document/QM1Doc.h"

class CDocumentWaitCursor {
public:
    explicit CDocumentWaitCursor(CQM1Doc* document) : m_document(document)
    {
        if (m_document)
            m_document->ShowWaitCursor();
    }
    ~CDocumentWaitCursor()
    {
        if (m_document)
            m_document->ShowArrowCursor();
    }
    CDocumentWaitCursor(const CDocumentWaitCursor&) = delete;
    CDocumentWaitCursor& operator=(const CDocumentWaitCursor&) = delete;

private:
    CQM1Doc* m_document;
};
