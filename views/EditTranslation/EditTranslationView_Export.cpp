// The target text view: exporting the saved target text of a range to a
// text file in one of three layouts, the subtitle file of the video texts,
// and the start of the Word converter after a plain or publishable export.
#include "views/EditTranslation/EditTranslationView.h"

#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "platform/afx/TextFile.h"
#include "views/EditTranslation/TargetTextExport.h"
#include "views/GenerateText/PrinterDlg.h"
#include "views/GenerateText/WordConverter.h"

namespace {
// The one-shot timer that starts the converter after an export.
constexpr UINT_PTR kWordConverterTimer = 1;
// The converter, a program of the program folder outside this system.
constexpr const char16_t* kWordConverterName = u"zarn_export_to_word";

// Writes an export; a file that cannot be written says so.
BOOL WriteExport(const CString& path, const CString& text, CTextFile::Encoding encoding)
{
    // The answer matters to the caller: OnExportText starts no converter for a file that was not
    // written.
    if (AfxWriteTextFile(path, text, encoding))
        return TRUE;
    AfxMessageBox(u"The text could not be written to the file \"" + path + u"\".");
    return FALSE;
}
}  // namespace

BOOL CEditTranslationView::AskForExportFile(LPCTSTR extension, LPCTSTR filter, CString& path)
{
    // The file dialog can change the current directory of the whole process. It is put back before
    // the answer is looked at, so a cancelled dialog leaves no trace either, and `path` is then
    // untouched.
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dlg(FALSE, extension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    const INT_PTR answer = dlg.DoModal();
    SetCurrentDirectory(folder);
    if (answer != IDOK)
        return FALSE;
    path = dlg.GetPathName();
    return TRUE;
}

void CEditTranslationView::ConverterArguments(const CTargetTextExportOptions& options, const CString& file,
                                              CStringArray& arguments)
{
    // The list is a member that is used again for each export, so it is emptied first. Switches
    // come before the two fixed arguments: notes column and publishable give -n, -p, the file, the
    // footnote word.
    arguments.RemoveAll();
    if (options.NotesColumn)
        arguments.Add(u"-n");
    if (options.RowPerSentence)
        arguments.Add(u"-s");
    if (options.Format == CTargetTextExportOptions::Publishable)
        arguments.Add(u"-p");
    arguments.Add(file);
    // Added even when empty, so the file and the footnote word are the last two arguments in every
    // case.
    arguments.Add(options.FootnoteWord);
}

// The settings that export and printing share. Each caller sets its own remaining choices
// afterwards, so a value set here can still be overridden before the dialog opens.
void CEditTranslationView::PrepareTextDialog(CPrinterDlg& dlg, BOOL printing)
{
    dlg.PrintMode = printing;
    dlg.Document = m_pDoc;
    dlg.TextType = static_cast<::SourceTextType>(m_nSourceTextType);
    dlg.StartBook = m_nStartBook;
    dlg.StartChapter = m_nStartChapter;
    dlg.StartVerse = m_nStartVerse;
    dlg.EndBook = m_nEndBook;
    dlg.EndChapter = m_nEndChapter;
    dlg.EndVerse = m_nEndVerse;
    // In an English project the target text is English already, so the extra English choice is not
    // offered.
    dlg.ShowEnglishAudience = m_pDoc->CurrentProjectName() != u"English";
    dlg.ShowNist = FALSE;
}

void CEditTranslationView::OnExportText()
{
    // The video texts have a layout of their own and leave before the dialog with the text
    // options.
    if (m_nSourceTextType == 5) {
        ExportSrtFile();
        return;
    }
    CPrinterDlg dlg(this);
    PrepareTextDialog(dlg, FALSE);
    dlg.ShowDoubleSpace = FALSE;
    dlg.ShowNotes = TRUE;
    dlg.ShowReferenceFormat = TRUE;
    if (dlg.DoModal() != IDOK)
        return;

    CTargetTextExportOptions o;
    // Slot 0 is the phase 1 text and slots 1 to 5 are the audiences, which is why the loop writes
    // to n + 1.
    o.Slots[0] = dlg.ExportPhase1Text;
    const BOOL audiences[5] = {dlg.Audience1, dlg.Audience2, dlg.Audience3, dlg.Audience4, dlg.Audience5};
    for (int n = 0; n < 5; ++n)
        o.Slots[n + 1] = audiences[n];
    o.IncludeNotes = dlg.IncludeNotes;
    o.IncludeEnglish = dlg.IncludeEnglishAudience;
    o.EnglishAudience = dlg.EnglishAudience;
    o.IncludeOther = dlg.IncludeOtherLanguage;
    o.OtherLanguage = dlg.OtherLanguage;
    o.BlankLine = dlg.BlankLineBetweenTexts;
    o.RowPerSentence = dlg.RowPerSentence;
    o.NotesColumn = dlg.NotesColumn;
    o.Format = dlg.ReferenceFormat;
    o.Interleave = dlg.AudienceOrder == 1;
    o.ChapterWord = dlg.ChapterWord;
    o.FootnoteWord = dlg.FootnoteWord;
    // Taken from the dialog and not from the view, as the person may have changed the range there.
    const CVerseRange range{dlg.StartBook, dlg.StartChapter, dlg.StartVerse, dlg.EndBook, dlg.EndChapter, dlg.EndVerse};
    const int type = dlg.TextType;
    // The chapter word is remembered only when the publishable layout used it and it is not empty;
    // the footnote word is stored each time, even empty. Both are kept although the file dialog
    // after them may be cancelled.
    if (o.Format == CTargetTextExportOptions::Publishable && !o.ChapterWord.IsEmpty())
        m_pDoc->SetStringProperty(14, o.ChapterWord);
    m_pDoc->SetStringProperty(20, o.FootnoteWord);

    CString path;
    if (!AskForExportFile(u"txt", u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", path))
        return;
    m_pDoc->ShowWaitCursor();
    CDocumentExportSource source(*m_pDoc);
    CTargetTextExport exporter(source, o, type, range);
    const BOOL written = WriteExport(path, exporter.Text(), CTextFile::encodingUtf8Bom);
    m_pDoc->ShowArrowCursor();
    // The Paratext layout is finished once the file is written; the other layouts go on to the
    // converter.
    if (!written || o.Format == CTargetTextExportOptions::Paratext)
        return;
    // Path and arguments are kept in members because the converter starts from OnTimer, after this
    // method and its locals are gone.
    m_strExportFile = path;
    m_strConverterPath = AfxPathJoin(AfxGetProgramFolder(), kWordConverterName);
    ConverterArguments(o, path, m_converterArguments);
    // What a person would type; the program gets the arguments one by one.
    m_strConverterCommandLine = m_strConverterPath;
    // Switches stay bare and all else is quoted, so a path with blanks reads as one argument and
    // an empty footnote word shows as "".
    for (int i = 0; i < m_converterArguments.GetSize(); ++i) {
        const CString& a = m_converterArguments.GetAt(i);
        m_strConverterCommandLine += a.Left(1) == u"-" ? u" " + a : u" \"" + a + u"\"";
    }
    SetTimer(kWordConverterTimer, 200, nullptr);
}

void CEditTranslationView::OnTimer(UINT_PTR nIDEvent)
{
    // Timers with another number belong to the base class.
    if (nIDEvent != kWordConverterTimer) {
        CFormView::OnTimer(nIDEvent);
        return;
    }
    // A window timer repeats until it is killed. Killing it first makes it fire once per export,
    // however long the steps below take.
    KillTimer(kWordConverterTimer);
    if (WordConverterFound(m_strConverterPath, m_strExportFile))
        StartWordConverter(m_strConverterPath, m_converterArguments);
}

void CEditTranslationView::ExportSrtFile()
{
    CStartEndBookDlg dlg(this);
    dlg.Document = m_pDoc;
    // The kind of text is fixed here, so the dialog offers only a range and no layout options.
    dlg.SourceText = VideoSubtitles;
    dlg.StartBook = m_nStartBook;
    dlg.StartChapter = m_nStartChapter;
    dlg.StartVerse = m_nStartVerse;
    dlg.EndBook = m_nEndBook;
    dlg.EndChapter = m_nEndChapter;
    dlg.EndVerse = m_nEndVerse;
    if (dlg.DoModal() != IDOK)
        return;
    const CVerseRange range{dlg.StartBook, dlg.StartChapter, dlg.StartVerse, dlg.EndBook, dlg.EndChapter, dlg.EndVerse};
    CString path;
    if (!AskForExportFile(u"srt", u"SRT Files (*.srt)|*.srt|All Files (*.*)|*.*||", path))
        return;
    m_pDoc->ShowWaitCursor();
    CDocumentExportSource source(*m_pDoc);
    // Only the current audience is written, and in UTF-16, unlike the UTF-8 of the other exports.
    // The result is not needed: WriteExport reports a failure itself and nothing follows that
    // depends on the file.
    WriteExport(path, CTargetTextExport::SubtitleText(source, range, m_pDoc->CurrentAudience), CTextFile::encodingUtf16);
    m_pDoc->ShowArrowCursor();
}
