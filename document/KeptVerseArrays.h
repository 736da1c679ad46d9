#pragma once
// Keeps the verse the document's working arrays hold while another piece of
// work loads verses of its own into them (a search, a structure run through
// the generator), and puts it back when it goes, unless told to keep what
// the work left there.
#include <vector>

#include "platform/afx.h"

class CQM1Doc;

class CKeptVerseArrays {
public:
    explicit CKeptVerseArrays(CQM1Doc& doc);
    ~CKeptVerseArrays();
    CKeptVerseArrays(const CKeptVerseArrays&) = delete;
    CKeptVerseArrays& operator=(const CKeptVerseArrays&) = delete;

    // The work's verse stays in the arrays (a window goes on to show it).
    void Release() { m_released = true; }

private:
    CQM1Doc& m_doc;
    std::vector<std::vector<CString>> m_lists;
    std::vector<int> m_indexes;
    CString m_generatedText;
    bool m_released = false;
};
