/*
 * Turns one verb's data into a block of text, with feature names supplied by a callback, and
 * writes finished text to a file in one separate step.
 */
#include "grammar/VerbForms/VerbFormsExport.h"

#include "platform/ui.h"

namespace {

const CString kCrLf = u"\r\n";

}  // namespace

CString CVerbFormsExport::FormatDate(const SYSTEMTIME& date)
{
    CString text;
    text.Format(u"%d-%d-%d", int(date.wMonth), int(date.wDay), int(date.wYear));
    return text;
}

CString CVerbFormsExport::FormatVerb(int index, const Verb& verb, const std::vector<CString>& formNames,
                                     const CString& chosen, BOOL blankLine, const Namer& namer)
{
    CString text;
    text.Format(u"%d.  ", index + 1);
    text += verb.stem;
    if (!verb.constituents.IsEmpty()) {
        // Constituents without a "[" add the blank alone.
        text += u" " + verb.constituents.Left(verb.constituents.Find(u'['));
    }
    text += kCrLf + u"\tGloss: " + verb.gloss + kCrLf + u"\tFeatures: ";
    // Each letter's place in the string identifies its feature: index 0 goes to the namer as
    // position 1. With no namer, a letter yields just " = ".
    for (int i = 0; i < verb.features.GetLength(); ++i) {
        CString feature, value;
        if (namer)
            namer(i + 1, verb.features[i], feature, value);
        if (i > 0)
            text += u", ";
        text += feature + u" = " + value;
    }
    text += kCrLf;
    // Character k of the mask selects form k, so "101" lists forms 0 and 2. The shorter of mask
    // and names ends the loop; a chosen form without a cell keeps its line, empty after the colon.
    for (int k = 0; k < chosen.GetLength() && k < int(formNames.size()); ++k)
        if (chosen[k] == u'1')
            text += u"\t" + formNames[k] + u": " + (k < int(verb.forms.size()) ? verb.forms[k] : CString()) + kCrLf;
    if (blankLine)
        text += kCrLf;
    return text;
}

BOOL CVerbFormsExport::WriteExport(const CString& path, const CString& text)
{
    CTextFile file;
    BOOL written = file.Open(path, CTextFile::modeWrite, CTextFile::encodingUtf16);
    if (written) {
        written = file.WriteString(text);
        // Close() stands first so that it runs even after a failed write; either failure makes the
        // result FALSE.
        written = file.Close() && written;
    }
    if (!written) {
        CString message;
        message.Format(u"The verb forms could not be written to %s.", path.GetString());
        AfxMessageBox(message);
    }
    return written;
}
