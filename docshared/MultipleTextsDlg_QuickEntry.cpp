// The quick entry of the multiple passages dialog: typed references such as
// "John 7:3, 7:5, 7:7-10" become passages, every number checked against the
// versification before anything goes into the list.
#include "docshared/MultipleTextsDlg.h"

#include "document/ReferenceUtils.h"

namespace {

// Ends the lines of both output texts of CheckPassage and is also what is stripped from the end of
// the typed text.
const CString kQuickEntryLineEnd = u"\r\n";
const char16_t* const kQuickEntryBlanks = u" \t";

// Source texts a typed book name is looked for in, in this order.
const int kQuickEntryTypes[] = {EnglishBible, CommunityDevelopmentTexts, GrammarIntroduction};

// Removes a single trailing CR LF: "John 7:3\r\n" becomes "John 7:3", and text without one comes
// back unchanged.
CString QuickEntryWithoutLineEnd(CString text)
{
    if (text.Right(2) == kQuickEntryLineEnd)
        text = text.Left(text.GetLength() - 2);
    return text;
}

CString QuickEntryNumber(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

// A number of an item: empty (read as 0, which the checks refuse) or digits
// only. Anything else ("3:16:4", "5a", "3.16") is no reference form, and the
// passage text made of it could not be read back when the list is stored.
bool IsQuickEntryNumber(const CString& part)
{
    for (int i = 0; i < part.GetLength(); ++i)
        if (part[i] < u'0' || part[i] > u'9')
            return false;
    return true;
}

// One reference between two commas, still as text. With hasVerses false both verse fields are
// empty, and CheckPassage must fill them before the verses are checked.
struct QuickEntryItem {
    CString startChapter, startVerse, endChapter, endVerse;
    bool hasVerses = false;
};

// Takes an item apart: c, c-d, c:v, c:v-w, c:v-d:w. Each part trimmed.
QuickEntryItem SplitQuickEntryItem(const CString& item)
{
    QuickEntryItem parts;
    // The colon is looked for before the dash. For "7:7-10" the rest is "7-10", giving 7:7 to
    // 7:10; for "3:16-4:2" the end "4:2" has its own colon, giving 3:16 to 4:2. An item such as
    // "3-4:2" gets the start chapter "3-4", which the digit test in CheckPassage then refuses.
    const int colon = item.Find(u':');
    if (colon < 0) {
        const int dash = item.Find(u'-');
        parts.startChapter = dash < 0 ? item : item.Left(dash);
        parts.endChapter = dash < 0 ? item : item.Mid(dash + 1);
    } else {
        parts.hasVerses = true;
        parts.startChapter = item.Left(colon);
        const CString rest = item.Mid(colon + 1);
        const int dash = rest.Find(u'-');
        if (dash < 0) {
            parts.startVerse = parts.endVerse = rest;
            parts.endChapter = parts.startChapter;
        } else {
            parts.startVerse = rest.Left(dash);
            const CString end = rest.Mid(dash + 1);
            const int endColon = end.Find(u':');
            if (endColon < 0) {
                parts.endChapter = parts.startChapter;
                parts.endVerse = end;
            } else {
                parts.endChapter = end.Left(endColon);
                parts.endVerse = end.Mid(endColon + 1);
            }
        }
    }
    // Trimming after the split lets "7 : 3 - 5" through as 7:3-5. A blank inside a number stays
    // and is refused later.
    for (CString* p : {&parts.startChapter, &parts.startVerse, &parts.endChapter, &parts.endVerse})
        p->Trim(kQuickEntryBlanks);
    return parts;
}

}  // namespace

int CMultipleTextsDlg::FindChapterStart(const CString& text)
{
    for (int i = 2; i < text.GetLength(); ++i)
        if (text[i] >= u'0' && text[i] <= u'9')
            return i;
    return -1;
}

// The order of the table decides when two source texts share a book name: the first match wins.
int CMultipleTextsDlg::GetQuickEntrySourceTextType(const CString& name) const
{
    for (int type : kQuickEntryTypes) {
        // Without "Bible.mdb" the dialog offers no Bible passage, and a
        // stored one would be dropped when the list is next opened.
        if (type == EnglishBible && !HasBible)
            continue;
        if (GetQuickEntryBookNumber(type, name) > 0)
            return type;
    }
    return -1;
}

// Each source text has its own number of books, which bounds the search. The typed name must equal
// the stored name exactly; the result counts from 1.
int CMultipleTextsDlg::GetQuickEntryBookNumber(int type, const CString& name)
{
    int books = 0;
    switch (type) {
    case EnglishBible: books = 66; break;
    case GrammarIntroduction: books = 11; break;
    case CommunityDevelopmentTexts: books = 3; break;
    default: return -1;
    }
    for (int book = 1; book <= books; ++book)
        if (CReferenceUtils::GetBookName(book, type) == name)
            return book;
    return -1;
}

// Shows the message itself, so that the caller only has to clean up. An empty chapter reads as 0
// and gets the "1 or higher" message.
BOOL CMultipleTextsDlg::CheckChapter(const CString& item, const CString& chapter, int book, int type)
{
    const int n = _ttoi(chapter);
    const int count = CReferenceUtils::GetChapterCount(book, type);
    CString message;
    if (count < n) {
        message = u"The last chapter in '" + CReferenceUtils::GetBookName(book, type) + u"' is " +
                  QuickEntryNumber(count) + u".  Please correct this problem in the passage: '" + item + u"'.";
    } else if (n > 0) {
        return TRUE;
    } else {
        message = u"The chapter number must be 1 or higher.  Please correct this problem in the passage: '" + item +
                  u"'.";
    }
    AfxMessageBox(message);
    return FALSE;
}

// The upper limit depends on the chapter, so the verse is measured against the chapter typed with
// it. CheckPassage checks that chapter first, and a chapter that is too high is therefore reported
// as a chapter fault and not as a verse fault.
BOOL CMultipleTextsDlg::CheckVerse(
    const CString& item, const CString& verse, const CString& chapter, int book, int type)
{
    const int n = _ttoi(verse);
    const int count = CReferenceUtils::GetVerseCount(book, _ttoi(chapter), type, Document);
    CString message;
    if (count < n) {
        message = u"The last verse in chapter " + chapter + u" of '" + CReferenceUtils::GetBookName(book, type) +
                  u"' is " + QuickEntryNumber(count) + u".  Please correct this problem in the passage: '" + item +
                  u"'.";
    } else if (n > 0) {
        return TRUE;
    } else {
        message =
            u"The verse number must be 1 or higher.  Please correct this problem in the passage: '" + item + u"'.";
    }
    AfxMessageBox(message);
    return FALSE;
}

void CMultipleTextsDlg::CheckPassage(CString text, CString& sourceTexts, CString& passages)
{
    sourceTexts.Empty();
    passages.Empty();
    text = QuickEntryWithoutLineEnd(text);

    // Entry is all or nothing: passages already accepted from the same text are dropped too. The
    // field is rewritten from its own content, with the flag raised around the call so that the
    // change does not count as typing. Without a window the outputs are still emptied.
    const auto fail = [&] {
        sourceTexts.Empty();
        passages.Empty();
        if (!m_hWnd)
            return;
        CString typed;
        QuickEntry.GetText(typed, 1200);
        m_settingQuickEntry = TRUE;
        QuickEntry.SetWindowText(QuickEntryWithoutLineEnd(typed));
        m_settingQuickEntry = FALSE;
    };

    // The character before the first digit is taken as the blank after the book name and left out:
    // in "John 7:3" the digit is at 5, so the name is Left(4). As the search starts at index 2, p
    // - 1 is at least 1.
    const int p = FindChapterStart(text);
    CString bookText = p < 0 ? text : text.Left(p - 1);
    const CString references = p < 0 ? CString() : text.Mid(p);
    bookText.Trim(kQuickEntryBlanks);

    const int type = GetQuickEntrySourceTextType(bookText);
    const int book = type < 0 ? -1 : GetQuickEntryBookNumber(type, bookText);
    if (type < 0 || book < 0) {
        AfxMessageBox(u"The book name '" + bookText +
                      u"' could not be found in any of the source documents.  Please correct this problem.");
        fail();
        return;
    }
    const CString sourceName = CReferenceUtils::GetSourceTextName(type);

    // A book name alone means the whole book: "John" gives "John 1:1 - John 21:25". This single
    // line gets no line end, whereas the loop below ends each line with one.
    if (p < 0) {
        const int chapters = CReferenceUtils::GetChapterCount(book, type);
        const int verses = CReferenceUtils::GetVerseCount(book, chapters, type, Document);
        passages = bookText + u" 1:1 - " + bookText + u" " + QuickEntryNumber(chapters) + u":" +
                   QuickEntryNumber(verses);
        sourceTexts = sourceName;
        return;
    }

    int start = 0;
    // The "<=" makes a trailing comma produce one more, empty item. Its chapter reads as 0 and is
    // refused, so "7:3," is reported as a fault instead of being accepted silently.
    while (start <= references.GetLength()) {
        int comma = references.Find(u',', start);
        if (comma < 0)
            comma = references.GetLength();
        CString item = references.Mid(start, comma - start);
        start = comma + 1;
        item.Trim(kQuickEntryBlanks);

        QuickEntryItem parts = SplitQuickEntryItem(item);
        // This must come before the range checks, because _ttoi reads the leading digits and would
        // take "5a" for 5.
        for (const CString* part : {&parts.startChapter, &parts.startVerse, &parts.endChapter, &parts.endVerse}) {
            if (!IsQuickEntryNumber(*part)) {
                AfxMessageBox(u"A passage is written as a chapter, chapter-chapter, chapter:verse, "
                              u"chapter:verse-verse or chapter:verse-chapter:verse.  Please correct this problem in "
                              u"the passage: '" +
                              item + u"'.");
                fail();
                return;
            }
        }
        // Chapters alone cover all their verses: "7-8" runs from 7:1 to the last verse of chapter
        // 8.
        if (!parts.hasVerses) {
            parts.startVerse = u"1";
            parts.endVerse =
                QuickEntryNumber(CReferenceUtils::GetVerseCount(book, _ttoi(parts.endChapter), type, Document));
        }
        // The chain stops at the first failure, which is what keeps it to one message.
        if (!CheckChapter(item, parts.startChapter, book, type) ||
            !CheckVerse(item, parts.startVerse, parts.startChapter, book, type) ||
            !CheckChapter(item, parts.endChapter, book, type) ||
            !CheckVerse(item, parts.endVerse, parts.endChapter, book, type)) {
            fail();
            return;
        }
        // Both texts grow by one line per item, so line n of the source texts belongs to line n of
        // the passages. The book name is repeated at each end: "7:7-10" becomes "John 7:7 - John
        // 7:10".
        passages += bookText + u" " + parts.startChapter + u":" + parts.startVerse + u" - " + bookText + u" " +
                    parts.endChapter + u":" + parts.endVerse + kQuickEntryLineEnd;
        sourceTexts += sourceName + kQuickEntryLineEnd;
    }
}
