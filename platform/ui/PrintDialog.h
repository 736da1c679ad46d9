#pragma once
// The print dialog: the person chooses a printer (the script does in tests).
// Only the choice of printer is used; printing itself goes through the
// drawing classes.
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedPerson.h"

inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

class CPrintDialog : public CDialog {
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
        DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
        CWnd* pParentWnd = nullptr);

    // IDOK with a printer chosen, or IDCANCEL.
    INT_PTR DoModal() override;
    // The system's default printer without asking; FALSE when there is none
    // (always under a test script).
    BOOL GetDefaults();

    CString GetDeviceName() const { return m_choice.deviceName; }
    CString GetDriverName() const { return m_choice.driverName; }
    CString GetPortName() const { return m_choice.portName; }
    BOOL PrintSetupOnly() const { return m_bPrintSetupOnly; }

    DWORD m_dwFlags;

private:
    BOOL m_bPrintSetupOnly;
    AfxPrintChoice m_choice;
};
