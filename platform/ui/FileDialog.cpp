/*
 * Runs a file or folder choice and keeps the resulting path for the name getters. DoModal takes
 * the answer from a scripted person if one is set, otherwise from Qt's dialogs, then completes the
 * extension and may change the working folder. The getters split m_path afresh on each call, so
 * they describe the last accepted choice.
 */
#include "platform/ui/FileDialog.h"

#include "platform/ui/ScriptedPerson.h"
#include "platform/ui/qt/QtText.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
    LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(0, pParentWnd),
      m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt),
      m_strFileName(lpszFileName),
      m_strFilter(lpszFilter)
{
    m_ofn.Flags = dwFlags;
}

// Turns label and pattern pairs separated by bars into Qt's form. "Text (*.txt)|*.txt|All|*.*||"
// becomes "Text (*.txt);;All (*)". The empty label left by the closing bars ends the loop, and a
// last piece without a partner is ignored.
CString CFileDialog::FilterToQt(const CString& filter)
{
    const QStringList parts = ToQString(filter).split(u'|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        if (label.isEmpty())
            break;
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            // As a glob, "*.*" asks for a dot in the name, while "*" also takes names without one.
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
        }
        // Qt reads the patterns from the last parentheses of the entry, so a
        // label that shows its patterns gets ours in their place.
        QString shown = label;
        // The parenthesis must lie beyond index 0, so a label made up only of its patterns is not
        // cut to nothing.
        if (shown.endsWith(u')') && shown.lastIndexOf(u'(') > 0)
            shown = shown.left(shown.lastIndexOf(u'(')).trimmed();
        result << shown + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return FromQString(result.join(QStringLiteral(";;")));
}

INT_PTR CFileDialog::DoModal()
{
    CString chosen;
    // Stays FALSE when there is neither a scripted person nor a Qt application, so the call then
    // ends as cancelled.
    BOOL ok = FALSE;
    if (CScriptedPerson* person = AfxGetScriptedPerson()) {
        ok = person->ChooseFile(m_bOpenFileDialog, m_strFilter, m_strDefExt, m_strFileName, chosen);
    } else if (qApp) {
        QWidget* parent = m_pParentWnd ? m_pParentWnd->GetWidget() : QApplication::activeWindow();
        QString start = m_ofn.lpstrInitialDir ? ToQString(m_ofn.lpstrInitialDir) : QDir::currentPath();
        // filePath returns an absolute file name unchanged, so such a name overrides the starting
        // folder.
        if (!m_strFileName.IsEmpty())
            start = QDir(start).filePath(ToQString(m_strFileName));
        const QString title = m_ofn.lpstrTitle ? ToQString(m_ofn.lpstrTitle) : QString();
        const QString filter = ToQString(FilterToQt(m_strFilter));
        QFileDialog::Options options;
        if (!(m_ofn.Flags & OFN_OVERWRITEPROMPT))
            options |= QFileDialog::DontConfirmOverwrite;
        const QString path = (m_ofn.Flags & OFN_PICKFOLDER) ? QFileDialog::getExistingDirectory(parent, title, start)
            : m_bOpenFileDialog ? QFileDialog::getOpenFileName(parent, title, start, filter, nullptr, options)
                                : QFileDialog::getSaveFileName(parent, title, start, filter, nullptr, options);
        ok = !path.isEmpty();
        chosen = FromQString(path);
    }
    // Leaves before m_path is assigned, so cancelling keeps the path of an earlier choice.
    if (!ok)
        return IDCANCEL;
    QString path = ToQString(chosen);
    // With default extension "txt", "report" becomes "report.txt", but "report.v2" already has a
    // suffix and stays. A picked folder gets no extension.
    if (!(m_ofn.Flags & OFN_PICKFOLDER) && !m_strDefExt.IsEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + ToQString(m_strDefExt);
    m_path = FromQString(path);
    // Choosing a file moves the working folder there, as the original did;
    // callers that mind save and restore it.
    if (!(m_ofn.Flags & OFN_NOCHANGEDIR)) {
        const QString dir = QFileInfo(path).absolutePath();
        if (QDir(dir).exists())
            QDir::setCurrent(dir);
    }
    return IDOK;
}

CString CFileDialog::GetFileName() const { return FromQString(QFileInfo(ToQString(m_path)).fileName()); }

CString CFileDialog::GetFileExt() const { return FromQString(QFileInfo(ToQString(m_path)).suffix()); }

// Drops only the last suffix: "a.tar.gz" gives "a.tar" here and "gz" from GetFileExt.
CString CFileDialog::GetFileTitle() const { return FromQString(QFileInfo(ToQString(m_path)).completeBaseName()); }

CString CFileDialog::GetFolderPath() const { return FromQString(QFileInfo(ToQString(m_path)).absolutePath()); }
