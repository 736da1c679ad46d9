#pragma once
// A context on a window's client area (its retained image), let go when the
// object goes; what it draws shows after that.
#include "platform/ui/Dc.h"

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};
