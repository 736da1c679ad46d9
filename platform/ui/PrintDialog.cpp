/*
 * Asks for a printer, through the scripted person when there is one and Qt's print dialog
 * otherwise, and keeps the answer in m_choice, which the name getters read. A cancelled DoModal or
 * a failed GetDefaults leaves the earlier choice as it was.
 */
#include "platform/ui/PrintDialog.h"

#include "platform/ui/qt/QtText.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CDialog(0, pParentWnd), m_dwFlags(dwFlags), m_bPrintSetupOnly(bPrintSetupOnly)
{
}

INT_PTR CPrintDialog::DoModal()
{
    if (CScriptedPerson* person = AfxGetScriptedPerson()) {
        // Filled as a local first, so a refusal cannot leave m_choice half changed.
        AfxPrintChoice choice;
        if (!person->ChoosePrinter(choice))
            return IDCANCEL;
        m_choice = choice;
        return IDOK;
    }
    if (!qApp)
        return IDCANCEL;
    QPrinter printer;
    QPrintDialog dlg(&printer, m_pParentWnd ? m_pParentWnd->GetWidget() : QApplication::activeWindow());
    if (dlg.exec() != QDialog::Accepted)
        return IDCANCEL;
    m_choice.deviceName = FromQString(printer.printerName());
    m_choice.driverName = u"winspool";
    // The port is the output file's name, so it is empty for an ordinary print to a device.
    m_choice.portName = FromQString(printer.outputFileName());
    return IDOK;
}

BOOL CPrintDialog::GetDefaults()
{
    // A scripted run never reaches a real printer: it has none.
    if (AfxGetScriptedPerson())
        return FALSE;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return FALSE;
    m_choice.deviceName = FromQString(info.printerName());
    m_choice.driverName = u"winspool";
    m_choice.portName.Empty();
    return TRUE;
}
