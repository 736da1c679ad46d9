#pragma once
// Exceptions of the platform layer. They are thrown by value and caught by
// const reference: catch (const CException& e).
#include "platform/afx/String.h"

#include <exception>
#include <string>

class CException : public std::exception {
public:
    ~CException() override = default;

    // Copies the message (cut to fit, always 0-terminated) into buf; FALSE when
    // there is no message or no room.
    virtual BOOL GetErrorMessage(LPTSTR buf, UINT max, UINT* helpContext = nullptr) const;
    // The whole message.
    CString GetErrorText() const { return m_error; }
    // The message as UTF-8.
    const char* what() const noexcept override { return m_what.c_str(); }

protected:
    explicit CException(CString error = CString()) { SetErrorText(std::move(error)); }
    // For derived exceptions whose message is made after construction.
    void SetErrorText(CString error);

private:
    CString m_error;
    std::string m_what;
};

// Memory ran out (for example while sizing a collection).
class CMemoryException : public CException {
public:
    CMemoryException() : CException(CString(u"Out of memory.")) {}
};
