#pragma once
// A printer's drawing context: a document of pages drawn with the CDC calls,
// in the printer's device units (GetDeviceCaps(LOGPIXELSX/Y) gives its
// resolution, and a font made with CreatePointFont for this context has its
// point size at that resolution). With no printer named the document goes to
// a PDF file, which is also how it prints on a machine without printers.
#include "platform/ui/Dc.h"

#include <memory>

inline constexpr int SP_ERROR = -1;

struct AfxPrinterState;

class CPrinterDC : public CDC {
public:
    // Device units per inch: the resolution at which the page's positions
    // were laid out on the printers of the day.
    static constexpr int Resolution = 300;

    CPrinterDC();
    ~CPrinterDC() override;

    // A context for the printer `deviceName` or, when that is empty, for the
    // PDF file `pdfPath`. FALSE (and no context) when the printer is unknown
    // or no file is named. A print laid out for another printer of the day
    // names its resolution.
    BOOL CreatePrinterDC(const CString& deviceName, const CString& pdfPath, BOOL bLandscape, int resolution = Resolution);
    // > 0, or SP_ERROR when the printer or the file cannot be opened.
    int StartDoc(LPCTSTR lpszDocName);
    int StartPage();
    int EndPage();
    // > 0 once the document is out; SP_ERROR when it could not be finished.
    int EndDoc();
    int AbortDoc();
    BOOL DeleteDC();

    // Pages ended so far in this document.
    int GetPageCount() const;
    // The PDF file of a context made without a printer, else empty.
    CString GetOutputFileName() const;

private:
    std::unique_ptr<AfxPrinterState> m_printer;
};
