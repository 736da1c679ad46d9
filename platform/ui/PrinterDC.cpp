/*
 * Runs a print job on a QPrinter, for a named device or a PDF file, drawing with a QPainter that
 * lives from StartDoc to EndDoc or AbortDoc. The order is CreatePrinterDC, StartDoc, StartPage and
 * EndPage for each page, then EndDoc. The shared state tells how far the job is: a printer means a
 * context, a painter an open document, pageOpen an open page.
 */
#include "platform/ui/PrinterDC.h"

#include "platform/ui/qt/QtText.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

struct AfxPrinterState {
    std::unique_ptr<QPrinter> printer;
    // Declared after the printer so that it is destroyed first: a QPainter must not outlive its
    // device.
    std::unique_ptr<QPainter> painter;
    CString pdfPath;
    int pagesEnded = 0;
    bool pageOpen = false;
};

CPrinterDC::CPrinterDC() : m_printer(std::make_unique<AfxPrinterState>()) {}

CPrinterDC::~CPrinterDC()
{
    // A document still open here is aborted, not finished.
    DeleteDC();
}

BOOL CPrinterDC::CreatePrinterDC(const CString& deviceName, const CString& pdfPath, BOOL bLandscape, int resolution)
{
    // The earlier context goes first, so a failure below leaves none.
    DeleteDC();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!deviceName.IsEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(deviceName));
        if (info.isNull())
            return FALSE;
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        if (pdfPath.IsEmpty())
            return FALSE;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(ToQString(pdfPath));
        m_printer->pdfPath = pdfPath;
    }
    printer->setResolution(resolution);
    printer->setPageOrientation(bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Read back after both settings: the printer may only come near the resolution asked for, and
    // landscape swaps width and height.
    SetDeviceUnits(printer->resolution(), printer->resolution(), printer->width(), printer->height());
    m_printer->printer = std::move(printer);
    return TRUE;
}

int CPrinterDC::StartDoc(LPCTSTR lpszDocName)
{
    AfxPrinterState& s = *m_printer;
    if (!s.printer || s.painter)
        return SP_ERROR;
    s.printer->setDocName(lpszDocName ? QString::fromUtf16(lpszDocName) : QString());
    auto painter = std::make_unique<QPainter>();
    // Opening the printer or creating the file happens here.
    if (!painter->begin(s.printer.get()))
        return SP_ERROR;
    s.painter = std::move(painter);
    s.pagesEnded = 0;
    s.pageOpen = false;
    AttachPainter(s.painter.get(), nullptr);
    return 1;
}

int CPrinterDC::StartPage()
{
    AfxPrinterState& s = *m_printer;
    if (!s.painter || s.pageOpen)
        return SP_ERROR;
    // The painter opens on the first page; every later one is asked for.
    if (s.pagesEnded > 0 && !s.printer->newPage())
        return SP_ERROR;
    s.pageOpen = true;
    return 1;
}

int CPrinterDC::EndPage()
{
    AfxPrinterState& s = *m_printer;
    if (!s.painter || !s.pageOpen)
        return SP_ERROR;
    s.pageOpen = false;
    ++s.pagesEnded;
    return 1;
}

int CPrinterDC::EndDoc()
{
    AfxPrinterState& s = *m_printer;
    if (!s.painter)
        return SP_ERROR;
    if (s.pageOpen)
        EndPage();
    // AttachPainter handed over a raw pointer, so it is released before the painter is destroyed.
    ReleasePainter();
    const bool written = s.painter->end();
    s.painter.reset();
    return written ? 1 : SP_ERROR;
}

int CPrinterDC::AbortDoc()
{
    AfxPrinterState& s = *m_printer;
    if (!s.painter)
        return SP_ERROR;
    ReleasePainter();
    s.printer->abort();
    s.painter->end();
    s.painter.reset();
    s.pageOpen = false;
    return 1;
}

BOOL CPrinterDC::DeleteDC()
{
    AfxPrinterState& s = *m_printer;
    if (!s.printer)
        return FALSE;
    if (s.painter)
        AbortDoc();
    s.printer.reset();
    s.pdfPath.Empty();
    s.pagesEnded = 0;
    return TRUE;
}

// Still answers after EndDoc or AbortDoc, until the next StartDoc or DeleteDC.
int CPrinterDC::GetPageCount() const { return m_printer->pagesEnded; }
CString CPrinterDC::GetOutputFileName() const { return m_printer->pdfPath; }
