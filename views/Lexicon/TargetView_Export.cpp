// The lexicon written to a text file with the fields the person picks: the
// rows shown (the hidden control 1929) or every entry of the category (Forms
// mode's "Export to File"). UTF-16LE without a mark, lines ended by CR LF.
// The third function button's subsets are in TargetView_Subsets.cpp.
#include "views/Lexicon/TargetView.h"

#include <map>

#include "document/QM1Doc.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/Utilities.h"

// Each character of digits stands for one field and "1" writes it: stem, gloss, comment, sample
// sentences, audio, features, semantic domains, then the forms from position 8 on. "11000001"
// gives stem, gloss and form 1. Positions past the end count as not chosen, except the stem's.
CString CTargetView::BuildExportText(const CString& digits, BOOL blankLines, BOOL shownRowsOnly)
{
    const int c = m_category;
    const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(c);
    if (!lists)
        return CString();
    const int rows = shownRowsOnly ? m_rowCount : lists->Count;
    const int forms = m_pDoc->GetLexicalFormCount(c, CString());
    const int features = m_pDoc->GetFeatureCount(c, TRUE, CString());
    auto chosen = [&](int position) { return position <= digits.GetLength() && digits[position - 1] == u'1'; };
    // Value names looked up once per feature and code.
    std::map<std::pair<int, TCHAR>, CString> valueNames;
    // Features count from 1, so slot 0 stays unused; the max keeps a negative count from becoming
    // a huge size.
    std::vector<CString> featureNames(static_cast<std::size_t>(std::max(features, 0)) + 1);
    for (int n = 1; n <= features; ++n)
        featureNames[static_cast<std::size_t>(n)] = m_pDoc->GetFeatureName(c, n, TRUE, CString());
    auto ValueName = [&](int n, TCHAR code) -> const CString& {
        // try_emplace adds an empty name first and the lookup runs only for a new key, so even a
        // name that turns out empty is looked up once. The returned reference stays valid because
        // a map does not move its elements when it grows.
        auto [it, added] = valueNames.try_emplace({n, code});
        if (added)
            it->second =
                m_pDoc->GetFeatureValueNameByName(c, featureNames[static_cast<std::size_t>(n)], code, TRUE, CString());
        return it->second;
    };
    const CString tab = u"\t";
    const CString end = u"\r\n";
    CString text;
    for (int row = 0; row < rows; ++row) {
        const int e = shownRowsOnly ? EntryOfRow(row) : row;
        // A row without an entry is passed over, but the numbers go on counting rows, so the list
        // then shows a gap.
        if (e < 0 || !lists->HasSlot(e))
            continue;
        CString number;
        // This is the row's number, not the entry's: in a subset the first row is "1." whichever
        // entry it shows.
        number.Format(u"%d.  ", row + 1);
        CString entry;
        // Only a "0" leaves the stem out.
        if (!(digits.GetLength() >= 1 && digits[0] == u'0')) {
            entry = m_pDoc->GetTargetEntryField(c, e, 0);
            CString constituents = m_pDoc->GetTargetEntryField(c, e, 4);
            if (!constituents.IsEmpty()) {
                const int bracket = constituents.Find(u'[');
                entry += u" " + (bracket < 0 ? constituents : constituents.Left(bracket));
            }
        }
        text += number + entry + end;
        if (chosen(2))
            text += tab + u"Gloss: " + m_pDoc->GetTargetEntryField(c, e, 1) + end;
        // A comment of one or two characters is treated as none.
        const CString comment = m_pDoc->GetTargetEntryField(c, e, 2);
        if (chosen(3) && comment.GetLength() > 2)
            text += tab + u"Comment: " + comment + end;
        // The table's own fields are read only when they are written.
        if (chosen(4)) {
            const CString sentences = m_pDoc->GetTargetEntryTableField(c, e, 4);
            const int mark = sentences.Find(u"~!~");
            // Only the part before the "~!~" is written, without the font runs; a text lacking the
            // mark is left out.
            if (sentences.GetLength() > 2 && mark >= 0)
                text += tab + u"Sample Sentences: " + sentences.Left(mark) + end;
        }
        if (chosen(5)) {
            const CString audio =
                m_pDoc->GetTargetEntryTableField(c, e, 3) + u"   " + m_pDoc->GetTargetEntryTableField(c, e, 2);
            // The three spaces between the two fields count too, so the fields need at least three
            // characters together for the line to appear.
            if (audio.GetLength() > 5)
                text += tab + u"Audio File Text: " + audio + end;
        }
        if (chosen(6)) {
            const CString codes = m_pDoc->GetTargetEntryField(c, e, 3);
            CString names;
            // Character n of the codes belongs to feature n. The loop ends with the shorter of the
            // two, so surplus codes or features without a code add nothing.
            for (int n = 1; n <= codes.GetLength() && n <= features; ++n) {
                if (!names.IsEmpty())
                    names += u", ";
                names += ValueName(n, codes[n - 1]);
            }
            text += tab + u"Features: " + names + end;
        }
        if (chosen(7))
            text += tab + u"Semantic Domains: " + m_pDoc->GetTargetEntryField(c, e, 8) + end;
        for (int n = 1; n <= forms; ++n) {
            if (!chosen(7 + n))
                continue;
            // Form n is field 10 + n; field 10 itself, form 0, is not offered here. A typed form
            // loses just its "&" and keeps its brackets, while other forms lose their bracketed
            // parts.
            CString form = m_pDoc->GetTargetEntryField(c, e, 10 + n);
            form = form.Left(1) == u"&" ? form.Mid(1) : CUtilities::RemoveBracketedParts(form);
            text += tab + m_pDoc->GetLexicalFormName(c, n, CString()) + u": " + form + end;
        }
        if (blankLines)
            text += end;
    }
    return text;
}

// Asks for the fields, then for the file; cancelling either dialog ends it with nothing written.
// The whole category is handed to the document, while the rows shown are built and written here.
void CTargetView::ExportToFile(BOOL shownRowsOnly)
{
    if (m_category < 1 || m_category > 8)
        return;
    CSemanticDomainNamesDlg chooser(this);
    // The dialog's members are filled before DoModal, and Selection is read from it afterwards as
    // the digits of BuildExportText.
    chooser.Mode = 6;
    chooser.Category = m_category;
    chooser.Document = m_pDoc;
    chooser.BlankLineBetweenEntries = TRUE;
    if (chooser.DoModal() != IDOK)
        return;
    // The chosen file's folder does not become the working folder.
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(FALSE, u"txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
        u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    m_pDoc->ShowWaitCursor();
    if (!shownRowsOnly) {
        // Every entry of the category, as the command-line export writes it;
        // the document says so when the file cannot be written.
        m_pDoc->ExportCategoryText(dialog.GetPathName(), folder.GetString(), m_category, chooser.Selection,
            chooser.BlankLineBetweenEntries);
        m_pDoc->ShowArrowCursor();
        return;
    }
    const CString text = BuildExportText(chooser.Selection, chooser.BlankLineBetweenEntries, shownRowsOnly);
    const BOOL written = AfxWriteTextFile(dialog.GetPathName(), text, CTextFile::encodingUtf16);
    // The arrow comes back before the message box, so the person does not answer it under a wait
    // cursor.
    m_pDoc->ShowArrowCursor();
    if (!written) {
        CString message;
        message.Format(u"The lexicon could not be written to \"%s\".", dialog.GetPathName().GetString());
        AfxMessageBox(message);
    }
}

void CTargetView::OnHiddenExport() { ExportToFile(TRUE); }

