// The Generate Text view: problem references, grammar issues and notes.
//
// The references of the verses with differences go out to a file, so that
// another computer can regenerate only those verses; a file of such
// references comes back in as the project's Problem Texts list.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"
#include "shared/RadioOptionsDlg.h"
#include "document/ReferenceUtils.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/VerseGrammarCommands.h"

namespace {

// MFC reads this as label and pattern pairs parted by "|", with "||" closing the list; the export
// and the import dialog share it.
const TCHAR* const ReferencesFilter = u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";

BOOL IsNumber(const CString& text)
{
    // Nine digits is the most a 32-bit int takes whatever the digits are (999999999 fits,
    // 9999999999 does not), so a later _wtoi cannot overflow. A sign or a space fails the digit
    // test below.
    if (text.IsEmpty() || text.GetLength() > 9)
        return FALSE;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return FALSE;
    return TRUE;
}

}  // namespace

// Case carries meaning here: 3 gives "A-" and 4 gives "a-", 5 gives "P-" and 7 gives "p-", 1 gives
// "N-" and 101 gives "n-". Comparing prefixes without regard to case would merge different
// categories. An unknown category gives an empty string.
CString CTranslationView::GetShortCategoryPrefix(int category)
{
    switch (category) {
    case 1: return u"N-";
    case 2: return u"V-";
    case 3: return u"A-";
    case 4: return u"a-";
    case 5: return u"P-";
    case 6: return u"C-";
    case 7: return u"p-";
    case 8: return u"r-";
    case 101: return u"n-";
    case 102: return u"v-";
    case 103: return u"j-";
    case 104: return u"d-";
    case 105: return u"c-";
    default: return CString();
    }
}

// Covers the same category numbers as GetShortCategoryPrefix, so a category added to one belongs
// in the other too; an unknown one gives 0.
int CTranslationView::GetShortCategoryWidth(int category)
{
    switch (category) {
    case 1:
    case 2: return 19;
    case 3:
    case 4: return 8;
    case 5:
    case 6:
    case 7:
    case 8: return 7;
    case 101: return 13;
    case 102:
    case 103:
    case 104: return 6;
    case 105: return 31;
    default: return 0;
    }
}

// ---- Export / Import ---------------------------------------------------------

BOOL CTranslationView::BuildProblemTextsFromReferences(
    const CString& text, CString& list, CString& badItem, BOOL* badAudience)
{
    // The results are cleared before any parsing. After a refusal the list still holds the entries
    // built before the bad item, so callers must go by the return value and not by the list alone.
    list.Empty();
    badItem.Empty();
    if (badAudience)
        *badAudience = FALSE;
    // Indexed by the type digit, which the checks below hold to 0-7, so ten slots are enough.
    BOOL typeSeen[10] = {};
    int from = 0;
    // A comma at the very end adds no item, because the position then equals the length. Two
    // commas in a row do give an empty item, which is refused. Empty text passes with TRUE and an
    // empty list, so the caller tests for that separately.
    while (from < text.GetLength()) {
        const int comma = text.Find(u',', from);
        const CString item = comma < 0 ? text.Mid(from) : text.Mid(from, comma - from);
        from = comma < 0 ? text.GetLength() : comma + 1;

        // type:book:chapter:verse[:audience], every field a decimal number,
        // the type one digit 0-7: anything else would corrupt the list.
        CStringArray fields;
        // Empty fields are kept: "0:1::3" splits into four fields, the third empty, and IsNumber
        // then refuses it instead of the verse sliding into the chapter's place.
        for (int at = 0;;) {
            const int colon = item.Find(u':', at);
            fields.Add(colon < 0 ? item.Mid(at) : item.Mid(at, colon - at));
            if (colon < 0)
                break;
            at = colon + 1;
        }
        // The order of the tests matters: the field count and the length are checked before the
        // first character is read.
        BOOL good = (fields.GetSize() == 4 || fields.GetSize() == 5) && fields[0].GetLength() == 1 &&
            fields[0][0] >= u'0' && fields[0][0] <= u'7';
        for (int k = 1; good && k < fields.GetSize(); ++k)
            good = IsNumber(fields[k]);
        if (!good) {
            badItem = item;
            return FALSE;
        }
        const int type = fields[0][0] - u'0';
        const CString& book = fields[1];
        const CString& chapter = fields[2];
        const CString& verse = fields[3];
        // A passage runs for one of the five audiences; its digit ends the
        // list entry.
        const int audienceNumber = fields.GetSize() == 5 ? _wtoi(fields[4]) : 1;
        // The separate flag lets the caller tell a wrong audience (0 or 6, say) from an item that
        // is malformed altogether.
        if (audienceNumber < 1 || audienceNumber > 5) {
            badItem = item;
            if (badAudience)
                *badAudience = TRUE;
            return FALSE;
        }
        const CString audience(static_cast<TCHAR>(u'0' + audienceNumber));
        // Book, chapter and verse are written twice, so the passage begins and ends on the same
        // verse. "2:40:5:3:4" as the first item of type 2 becomes "2^40^5^3^40^5^3^1^1^4|"; a
        // later item of type 2 has "^2^1^" where this one has "^1^1^".
        list += fields[0] + u"^" + book + u"^" + chapter + u"^" + verse + u"^" + book + u"^" + chapter + u"^" +
            verse + u"^" + (typeSeen[type] ? u"2" : u"1") + u"^1^" + audience + u"|";
        typeSeen[type] = TRUE;
    }
    return TRUE;
}

void CTranslationView::OnExportImport()
{
    CRadioOptionsDlg options(this);
    options.m_nMode = 2;
    if (options.DoModal() != IDOK)
        return;
    // A file dialog can change the process's current directory. It is noted here and put back
    // after either dialog, before the result is tested, so that cancelling restores it too.
    const CString folder = AfxGetCurrentDirectory();

    if (options.m_nResult == 0) {
        CFileDialog dialog(FALSE, u"txt", u"Exported Problem References", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
            ReferencesFilter, this);
        const INT_PTR chosen = dialog.DoModal();
        SetCurrentDirectory(folder);
        if (chosen != IDOK)
            return;
        // MultipleTexts wins when both flags are set.
        const int kind = MultipleTexts ? 1 : ProblemTexts ? 2 : 0;
        // The line end closes the one line that the import reads back.
        const CString text = Document->GetDifferenceReferences(kind, SourceTextType) + u"\r\n";
        if (!AfxWriteTextFile(dialog.GetPathName(), text, CTextFile::encodingUtf16)) {
            CString message;
            message.Format(u"The references could not be written to \"%s\".", dialog.GetPathName().GetString());
            AfxMessageBox(message);
        }
        return;
    }

    CFileDialog dialog(TRUE, u"txt", u"Exported Problem References.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        ReferencesFilter, this);
    const INT_PTR chosen = dialog.DoModal();
    SetCurrentDirectory(folder);
    if (chosen != IDOK)
        return;
    // Read as every outside text is: the export's own UTF-16, or the file
    // as an editor saved it (UTF-8, a mark, other line ends).
    CString text, problem, note;
    if (!AfxReadOutsideTextFile(dialog.GetPathName(), text, CTextFile::encodingUtf16, problem, note)) {
        // The reader's own explanation is shown when it gives one; this general text fills in when
        // it does not.
        if (problem.IsEmpty())
            problem.Format(u"The file \"%s\" could not be read.  Your 'Problem Texts' have not been changed.",
                dialog.GetPathName().GetString());
        AfxMessageBox(problem);
        return;
    }
    // The whole first line, however long: a cut line would lose references.
    const int end = text.FindOneOf(u"\r\n");
    // Without a line end the whole text is the line. A file that opens with a line break gives an
    // empty line and is reported as holding no references.
    const CString line = end >= 0 ? text.Left(end) : text;

    CString list, badItem;
    BOOL badAudience = FALSE;
    if (!BuildProblemTextsFromReferences(line, list, badItem, &badAudience) || list.IsEmpty()) {
        CString message;
        // For a line such as "," the refused item is itself empty, so the message quotes the whole
        // line instead.
        if (list.IsEmpty() && badItem.IsEmpty() && !line.IsEmpty())
            badItem = line;
        if (line.IsEmpty())
            message.Format(u"The file \"%s\" holds no references.  Your 'Problem Texts' have not been changed.",
                dialog.GetPathName().GetString());
        else if (badAudience)
            message.Format(u"Line 1 of the file \"%s\" holds \"%s\", whose audience is not one of the audiences 1 "
                           u"to 5.  Your 'Problem Texts' have not been changed.",
                dialog.GetPathName().GetString(), badItem.GetString());
        else
            message.Format(u"Line 1 of the file \"%s\" holds \"%s\", which is not a reference "
                           u"(source text:book:chapter:verse:audience).  Your 'Problem Texts' have not been changed.",
                dialog.GetPathName().GetString(), badItem.GetString());
        AfxMessageBox(message);
        return;
    }
    // The stored list has a limit of its own: a list it would cut is not
    // imported at all, and the old one is put back.
    const CString previous = Document->GetPassageList(2);
    // The list is read back and compared because a shortened list could otherwise pass unnoticed
    // when the call itself returns TRUE. The previous list has to be fetched before this call
    // overwrites it.
    if (!Document->SetPassageList(list, 2) || Document->GetPassageList(2) != list) {
        Document->SetPassageList(previous, 2);
        AfxMessageBox(u"The imported references could not all be saved in your 'Problem Texts', so none were "
                      u"imported.  Please import fewer references at a time.");
        return;
    }
    // The list is already stored at this point; answering No skips just the generation.
    if (AfxMessageBox(u"The imported references have been saved in your 'Problem Texts'.  Do you want to generate "
                      u"these verses now?",
            MB_YESNO) != IDYES)
        return;
    // CheckDlgButton sends no click notification, so the flag is set and the handler called by
    // hand. When the option is already on, both are skipped.
    if (!ProblemTexts) {
        ProblemTexts = TRUE;
        CheckDlgButton(IDC_TV_PROBLEM_TEXTS, BST_CHECKED);
        OnProblemTexts();
    }
    OnGenerate();
}

// ---- Grammar issues ----------------------------------------------------------

BOOL CTranslationView::EnsureGrammarIssue() { return CVerseGrammarCommands::EnsureGrammarIssue(this, *Document); }

void CTranslationView::OnGrammarIssues() { CVerseGrammarCommands::OpenGrammarIssues(this, *Document); }

void CTranslationView::OnCopyToGrammarIssue()
{
    if (SelectedTargetRow < 0)
        return;
    CString entries = DifferenceEntries;
    // Rows count from 0, so row 2 takes three calls, each working on what the one before returned.
    // The shortened string is a local copy and is dropped after the loop; CopySentences gets the
    // current book, chapter and verse.
    for (int row = 0; row <= SelectedTargetRow; ++row)
        entries = PopNextReference(entries);
    CVerseGrammarCommands::CopySentences(this, *Document, SourceTextType, CurrentBook, CurrentChapter, CurrentVerse);
}

// ---- Notes -------------------------------------------------------------------

void CTranslationView::OpenNotes(int kind, int flag)
{
    // 1:1:1 is what the notes open on if the call below leaves these values as they are.
    int book = 1, chapter = 1, verse = 1;
    Document->GetDevelopmentReference(&book, &chapter, &verse, SourceTextType);
    CVerseGrammarCommands::OpenNotes(this, *Document, kind, flag, SourceTextType, book, chapter, verse);
}

void CTranslationView::OnAnalysisNotes()
{
    OpenNotes(1, 0);
}

void CTranslationView::OnTranslationNotes()
{
    OpenNotes(2, 1);
}
