/*
 * Walks a range of verses and stops at a verse whose analysis holds the chosen source concept.
 * OnInitDialog settles the range and the concept; OnStartSearch drives SearchVerses, which tests a
 * verse with VerseContainsConcept and passes a hit to ShowHit. Members carry the walk from one
 * press to the next: m_book, m_chapter and m_verse are the next verse to test, m_searching says a
 * range was left part-way, and m_remainingTexts holds the passages not yet taken. SearchVerses
 * runs inside the button handler, so a cancel reaches it through the messages it pumps between
 * verses.
 */
#include "tools/Search/SearchTextDlg.h"

#include <algorithm>
#include <vector>

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "tools/Search/SearchPassages.h"

using search_passages::VerseKey;

namespace {

// The panes are created in OnInitDialog, not by the template, so these ids must stay clear of the
// template's IDC_ values.
constexpr int kUnanalyzedPaneId = 3001;
constexpr int kAnalyzedPaneId = 3002;
constexpr int kSourceWordPaneId = 3003;
constexpr int kEnglishPaneId = 3004;
constexpr int kEnglishTitleId = 3005;
// How much taller the English pane and its title make the dialog.
constexpr int kEnglishPaneRoom = 130;

// Indexed by category - 1, so the order matters. Entries are two characters long, as TagOf cuts
// them, and differ by case alone in places ("A-" and "a-", "P-" and "p-"), so comparisons must
// stay case-sensitive.
const char16_t* const kWordPrefixes[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};

CString PrefixOfCategory(int category)
{
    // Category 3 gives entry 2, "A-"; a category outside 1 to 8 gives an empty string instead of
    // reading past the table.
    return category >= 1 && category <= 8 ? CString(kWordPrefixes[category - 1]) : CString();
}

BOOL IsWordPrefix(const CString& prefix)
{
    return std::any_of(std::begin(kWordPrefixes), std::end(kWordPrefixes),
                       [&prefix](const char16_t* p) { return prefix == p; });
}

// The height is in twips, twenty to a point: 210 is 10.5 points.
CHARFORMAT2 SearchTextFormat(const CString& face, LONG twips, BOOL bold, BOOL sourceFont)
{
    CHARFORMAT2 cf;
    // CFM_BOLD is in the mask even for a plain format, so that applying one also turns bold off.
    // The character set counts only for the source font.
    cf.dwMask = CFM_SIZE | CFM_FACE | CFM_BOLD | (sourceFont ? CFM_CHARSET : 0);
    cf.dwEffects = bold ? CFE_BOLD : 0;
    cf.yHeight = twips;
    if (sourceFont) {
        cf.bCharSet = 1;
        cf.bPitchAndFamily = 2;
    }
    // The face name is cut to LF_FACESIZE - 1 characters, which leaves room for the terminator.
    const int n = std::min(face.GetLength(), static_cast<int>(LF_FACESIZE) - 1);
    for (int i = 0; i < n; ++i)
        cf.szFaceName[i] = face[i];
    return cf;
}

// The analysis up to its thing list: cut just after the "~" of the first
// "~!" that is not at its very start.
CString BeforeThingList(CString text)
{
    // "ab~!cd" becomes "ab~". The "~" is kept because AnalysisRecords drops the last character of
    // its text; without it, the last record would lose a character of its own.
    const int at = text.Find(u"~!");
    if (at > 0)
        text = text.Left(at + 1);
    return text;
}

// The records of an analysis, split at each "~\wd" (its "~" left out); the
// last one ends one character before the end of the text.
std::vector<CString> AnalysisRecords(const CString& text)
{
    // "\wd a~\wd b~" gives "\wd a" and "\wd b". An empty text gives one empty record, so callers
    // get at least one.
    std::vector<CString> records;
    int start = 0;
    for (;;) {
        const int at = text.Find(u"~\\wd", start);
        if (at < 0) {
            records.push_back(text.Mid(start, std::max(0, text.GetLength() - 1 - start)));
            return records;
        }
        records.push_back(text.Mid(start, at - start));
        // Steps past the "~" only, so that the next record begins with its backslash and the same
        // separator is not found twice.
        start = at + 1;
    }
}

// A record's lexical unit: after "~\lu " up to the next "~" followed by a
// backslash, or to the record's end. FALSE when the record has none.
BOOL LexicalUnitOf(const CString& record, CString& unit)
{
    const int at = record.Find(u"~\\lu ");
    if (at < 0)
        return FALSE;
    // The marker "~\lu " is five characters long, hence the offsets of 5. A "~" without a
    // backslash after it stays part of the unit.
    const int end = record.Find(u"~\\", at + 5);
    unit = end < 0 ? record.Mid(at + 5) : record.Mid(at + 5, end - at - 5);
    return TRUE;
}

// The tag's category prefix and sense letter; FALSE without a tag.
BOOL TagOf(const CString& record, CString& prefix, CString& sense)
{
    const int at = record.Find(u"~\\tg ");
    if (at < 0)
        return FALSE;
    // From "~\tg N-xB" this takes the prefix "N-" and the sense "B"; the character between them is
    // skipped.
    prefix = record.Mid(at + 5, 2);
    sense = record.Mid(at + 8, 1);
    return TRUE;
}

}  // namespace

CSearchTextDlg::CSearchTextDlg(CWnd* pParent) : CDialog(IDD_SEARCH_TEXT, pParent) {}

BEGIN_MESSAGE_MAP(CSearchTextDlg, CDialog)
    ON_BN_CLICKED(IDC_START_SEARCH, &CSearchTextDlg::OnStartSearch)
    ON_BN_CLICKED(IDC_CANCEL_SEARCH, &CSearchTextDlg::OnCancelSearch)
    ON_BN_CLICKED(IDC_ALL_SENSES, &CSearchTextDlg::OnAllSenses)
    ON_BN_CLICKED(IDC_TEXT, &CSearchTextDlg::OnText)
    ON_BN_CLICKED(IDC_MULTIPLE_TEXTS, &CSearchTextDlg::OnMultipleTexts)
END_MESSAGE_MAP()

void CSearchTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Once bound, the button can be turned off by EnableSearchButtons while a search runs.
    DDX_Control(pDX, IDCANCEL, m_cancelButton);
    DDX_Text(pDX, IDC_TEXT_RANGE, m_textRange);
    DDV_MaxChars(pDX, m_textRange, 100);
    DDX_Text(pDX, IDC_REFERENCE, m_reference);
    DDV_MaxChars(pDX, m_reference, 50);
    DDX_Text(pDX, IDC_SENSES, m_senses);
    DDV_MaxChars(pDX, m_senses, 10);
    DDX_Check(pDX, IDC_MULTIPLE_TEXTS, m_multipleTexts);
}

BOOL CSearchTextDlg::OnInitDialog()
{
    // The base class runs the first data exchange, which binds m_cancelButton; the code below
    // relies on it.
    CDialog::OnInitDialog();
    m_sourceTextType = m_pDoc ? m_pDoc->CurrentSourceTextType : 0;

    const CString sourceFont = m_pDoc ? m_pDoc->GetSourceFontName(m_sourceTextType) : CString(u"Arial");
    m_cfSource = SearchTextFormat(sourceFont, 210, FALSE, TRUE);
    m_cfArial = SearchTextFormat(u"Arial", 230, FALSE, FALSE);
    m_cfArialSmall = SearchTextFormat(u"Arial", 200, FALSE, FALSE);
    m_cfSourceBold = SearchTextFormat(sourceFont, 230, TRUE, TRUE);
    m_cfArialBold = SearchTextFormat(u"Arial", 230, TRUE, FALSE);

    // These rectangles are in pixels, whereas the template measures in dialog units; a change to
    // the template's layout does not move the panes.
    const DWORD paneStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY;
    m_unanalyzedPane.Create(paneStyle, CRect(10, 180, 778, 285), this, kUnanalyzedPaneId);
    m_analyzedPane.Create(paneStyle, CRect(10, 300, 778, 405), this, kAnalyzedPaneId);
    m_sourceWordPane.Create(paneStyle, CRect(325, 4, 500, 32), this, kSourceWordPaneId);
    m_unanalyzedPane.SetDefaultCharFormat(m_cfSource);
    m_analyzedPane.SetDefaultCharFormat(m_cfSource);
    m_sourceWordPane.SetDefaultCharFormat(m_cfSource);
    if (m_pDoc)
        m_sourceWordPane.SetBackgroundColor(FALSE, m_pDoc->GetColorProperty(1));
    // For other text types m_englishPane never gets a window, which ShowEnglishText tests for. The
    // pane ends at 530, 125 pixels below the analysed one, and kEnglishPaneRoom covers that.
    if (HasEnglishPane(m_sourceTextType)) {
        CRect place, size;
        GetWindowRect(&place);
        GetClientRect(&size);
        MoveWindow(place.left, place.top, size.Width(), size.Height() + kEnglishPaneRoom);
        m_englishTitle.Create(u"English Text", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(12, 412, 300, 428), this,
            kEnglishTitleId);
        m_englishPane.Create(paneStyle, CRect(10, 430, 778, 530), this, kEnglishPaneId);
        m_englishPane.SetDefaultCharFormat(m_cfArial);
    }

    // The passage list is tried first. If it holds no included passage of this source text,
    // m_textFound stays 0, the box is cleared and the second call takes the single range instead.
    m_multipleTexts = TRUE;
    SetUpTextRange();
    m_multipleTexts = m_textFound;
    if (!m_textFound)
        SetUpTextRange();
    UpdateData(FALSE);
    EnableSearchButtons(TRUE);
    ShowConceptSense();
    return TRUE;
}

void CSearchTextDlg::ShowConceptSense()
{
    // An empty stem, left when the category or index is out of range, makes
    // AnalysisContainsConcept fail for every verse.
    m_stem.Empty();
    int k = 0;
    if (m_pDoc && m_category >= 1 && m_category <= 8 && m_conceptIndex >= 0 &&
        m_conceptIndex < m_pDoc->GetSourceConceptCount(m_category)) {
        const CStringArray& names = m_pDoc->SourceConceptNames[m_category];
        m_stem = names.GetAt(m_conceptIndex);
        // Senses of one word are neighbours with equal names, and the letter is the place in that
        // run: with equal names at 5, 6 and 7, index 7 counts two before it and gets "C".
        for (int i = m_conceptIndex - 1; i >= 0 && names.GetAt(i) == m_stem; --i)
            ++k;
    }
    // Reversing and trimming touch the shown copy only; m_stem must keep the stored spelling,
    // since it is compared with the lexical units.
    CString shown = m_stem;
    if (m_sourceTextType == 0 && !shown.IsEmpty() && shown[0] != u'-')
        shown = CQM1Doc::ReverseTextKeepingMarks(shown);
    // A name with a leading hyphen is shown in Arial, without the hyphen and not reversed. The
    // default format is set before the text so that the new text takes it.
    if (!shown.IsEmpty() && shown[0] == u'-') {
        m_sourceWordPane.SetDefaultCharFormat(m_cfArial);
        shown = shown.Mid(1);
    } else {
        m_sourceWordPane.SetDefaultCharFormat(m_cfSource);
    }
    m_sourceWordPane.SetWindowText(u" " + shown);
    m_senses = CString(static_cast<char16_t>(u'A' + k));
    UpdateData(FALSE);
}

void CSearchTextDlg::ShowAllSenses()
{
    // Finds both ends of the run of names equal to m_stem, so ShowConceptSense must have set it.
    // With the run at 5 to 7 and index 6, last - first is 2 and the field reads "A - C"; a single
    // sense reads "A - A".
    int last = m_conceptIndex;
    if (m_pDoc && m_category >= 1 && m_category <= 8) {
        const CStringArray& names = m_pDoc->SourceConceptNames[m_category];
        const int count = m_pDoc->GetSourceConceptCount(m_category);
        int first = m_conceptIndex;
        while (first > 0 && first - 1 < count && names.GetAt(first - 1) == m_stem)
            --first;
        last = m_conceptIndex;
        while (last + 1 < count && names.GetAt(last + 1) == m_stem)
            ++last;
        last = last - first;
    } else {
        last = 0;
    }
    m_senses = u"A - " + CString(static_cast<char16_t>(u'A' + last));
    UpdateData(FALSE);
}

void CSearchTextDlg::TakePassage(const CString& item)
{
    // Sets the range but not the walking position; callers copy the start into m_book, m_chapter
    // and m_verse themselves.
    search_passages::ReadRange(item, m_startBook, m_startChapter, m_startVerse, m_endBook, m_endChapter, m_endVerse);
    m_textRange = search_passages::RangeText(m_sourceTextType, m_startBook, m_startChapter, m_startVerse, m_endBook,
        m_endChapter, m_endVerse, m_pDoc);
    m_textFound = 1;
}

namespace {

// Whether a multiple-passage item is included and of the source text. The
// list of passages to generate carries each passage's audience after its
// include flag, so the flag is read where it stands, not from the item's
// last character.
BOOL IsIncludedPassageOf(const CString& item, int sourceTextType)
{
    const CString flag = item.Find(u'^') >= 0 ? search_passages::FieldText(item, 8) : CString();
    // An entry with no field 8 falls back on its last character: "0^1^1^1^1^2^3^1" has fields 0 to
    // 7 and counts as included through its final "1".
    const BOOL included = flag.IsEmpty() ? !item.IsEmpty() && item[item.GetLength() - 1] == u'1' : flag == u"1";
    if (!included)
        return FALSE;
    // An entry that starts with "^" is refused: its empty first field would read as 0 and pass for
    // source text type 0.
    return item.Find(u'^') > 0 && search_passages::Field(item, 0) == sourceTextType;
}

}  // namespace

void CSearchTextDlg::SetUpTextRange()
{
    // m_textFound reports a passage taken from the list; the single range below leaves it 0. With
    // multiple texts on and no passage found, the range text stays empty and the start and end
    // keep their earlier values.
    m_textFound = 0;
    m_textRange.Empty();
    UpdateData(FALSE);
    CString list = m_pDoc ? m_pDoc->GetPassageList(1) : CString();
    if (!list.IsEmpty() && m_multipleTexts) {
        while (!list.IsEmpty()) {
            const CString item = search_passages::TakeFirst(list);
            if (IsIncludedPassageOf(item, m_sourceTextType)) {
                TakePassage(item);
                break;
            }
        }
    }
    // This branch shows its own text. After a passage was taken, the caller's UpdateData(FALSE)
    // has to show it.
    if (!m_textFound && !m_multipleTexts && m_pDoc) {
        m_pDoc->GetRangeReferences(&m_startBook, &m_startChapter, &m_startVerse, &m_endBook, &m_endChapter,
                                   &m_endVerse, m_sourceTextType);
        m_textRange = CReferenceUtils::FormatReference(m_startBook, m_startChapter, m_startVerse, m_sourceTextType,
                                                       m_pDoc) +
                      u" - " +
                      CReferenceUtils::FormatReference(m_endBook, m_endChapter, m_endVerse, m_sourceTextType, m_pDoc);
        UpdateData(FALSE);
    }
    m_book = m_startBook;
    m_chapter = m_startChapter;
    m_verse = m_startVerse;
}

void CSearchTextDlg::EnableSearchButtons(BOOL enable)
{
    // Cancel Search is on exactly when the other two are off, so the Cancel button cannot close
    // the dialog under a running walk.
    if (CWnd* start = GetDlgItem(IDC_START_SEARCH))
        start->EnableWindow(enable);
    if (m_cancelButton.GetSafeHwnd())
        m_cancelButton.EnableWindow(enable);
    if (CWnd* cancelSearch = GetDlgItem(IDC_CANCEL_SEARCH))
        cancelSearch->EnableWindow(!enable);
}

void CSearchTextDlg::ReturnToStart(const CString& caption)
{
    // Clearing m_searching together with the position makes the next press start a walk instead of
    // resuming one.
    m_book = m_startBook;
    m_chapter = m_startChapter;
    m_verse = m_startVerse;
    EnableSearchButtons(TRUE);
    SetDlgItemText(IDC_START_SEARCH, caption);
    m_searching = 0;
}

void CSearchTextDlg::OnStartSearch()
{
    m_reference.Empty();
    UpdateData(FALSE);
    // An earlier hit left the position on the verse after it, so the walk resumes there. A result
    // of 0 is a hit or a cancel and ends the press; 1 means the range is used up, and with
    // multiple texts the next passage follows.
    if (m_searching) {
        if (SearchVerses() == 0 || !m_multipleTexts)
            return;
    } else if (!m_multipleTexts) {
        SearchVerses();
        return;
    }
    // The list is fetched again only when nothing is left of it. After a hit on a passage's last
    // verse, the next press therefore goes on with the passages behind it.
    if (m_remainingTexts.IsEmpty() && m_pDoc)
        m_remainingTexts = m_pDoc->GetPassageList(1);
    while (!m_remainingTexts.IsEmpty()) {
        const CString item = search_passages::TakeFirst(m_remainingTexts);
        if (!IsIncludedPassageOf(item, m_sourceTextType))
            continue;
        TakePassage(item);
        UpdateData(FALSE);
        // The walk keeps this handler busy, so the new range is painted at once and not left to
        // the message loop.
        if (CWnd* range = GetDlgItem(IDC_TEXT_RANGE))
            range->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        m_book = m_startBook;
        m_chapter = m_startChapter;
        m_verse = m_startVerse;
        if (SearchVerses() == 0)
            return;
    }
    // Reached when the list ran out without a hit: the verse of an earlier hit is cleared away.
    for (CRichEdit3Ctrl* pane : {&m_unanalyzedPane, &m_analyzedPane}) {
        pane->SetWindowText(u"");
        pane->SetSel(0, 0);
        pane->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

int CSearchTextDlg::SearchVerses()
{
    // Stepping from the start must meet the end: a range that ends before it
    // starts would be walked round the whole text for ever.
    if (VerseKey(m_endBook, m_endChapter, m_endVerse) < VerseKey(m_startBook, m_startChapter, m_startVerse)) {
        AfxMessageBox(u"The search range ends before it starts.  Please choose a range whose end comes after its "
                      u"start.");
        ReturnToStart(u"Start Search");
        // Returning 1 lets a search of multiple texts go on to its next passage.
        return 1;
    }
    EnableSearchButtons(FALSE);
    // Cleared at the start so that an earlier cancel does not end this walk.
    m_cancelRequested = 0;
    m_searching = 1;
    // The keys compare book first, then chapter, then verse: (1, 2, 31) comes before (1, 3, 1).
    const auto end = VerseKey(m_endBook, m_endChapter, m_endVerse);
    for (;;) {
        m_reference = CReferenceUtils::FormatReference(m_book, m_chapter, m_verse, m_sourceTextType, m_pDoc);
        if (CWnd* reference = GetDlgItem(IDC_REFERENCE)) {
            reference->SetWindowText(m_reference);
            reference->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        }
        // Taken before NextVerse overwrites the position; the tests below need both the old and
        // the new verse.
        const auto current = VerseKey(m_book, m_chapter, m_verse);
        if (VerseContainsConcept()) {
            // Must come before NextVerse, because ShowHit reads the verse from m_book, m_chapter
            // and m_verse.
            ShowHit();
            EnableSearchButtons(TRUE);
            if (current == end) {
                ReturnToStart(u"Start Search");
            } else {
                // Moves on now so that Continue Search does not find the same verse again.
                CReferenceUtils::NextVerse(m_book, m_chapter, m_verse, m_sourceTextType, m_pDoc);
                // The verse after the hit lies past the range: the next press
                // starts again.
                const auto next = VerseKey(m_book, m_chapter, m_verse);
                if (next <= current || next > end)
                    ReturnToStart(u"Start Search");
                else
                    SetDlgItemText(IDC_START_SEARCH, u"Continue Search");
            }
            return 0;
        }
        if (current == end) {
            ReturnToStart(u"Start Search");
            return 1;
        }
        // The point in the walk where a click on Cancel Search gets through; OnCancelSearch then
        // sets the flag this condition watches.
        AfxPumpMouseMessagesFor(GetDlgItem(IDC_CANCEL_SEARCH), [this] { return m_cancelRequested != 0; });
        if (m_cancelRequested) {
            ReturnToStart(u"Start Search");
            // 0, as for a hit, so that OnStartSearch does not go on to the next passage.
            return 0;
        }
        CReferenceUtils::NextVerse(m_book, m_chapter, m_verse, m_sourceTextType, m_pDoc);
        // An end verse the text does not have is passed over (or wrapped
        // round) without being met: the range is done.
        const auto next = VerseKey(m_book, m_chapter, m_verse);
        // With an end of 5:40 in a chapter of 32 verses, the step from 5:32 gives 6:1, which is
        // greater than the end.
        if (next <= current || next > end) {
            ReturnToStart(u"Start Search");
            return 1;
        }
    }
}

BOOL CSearchTextDlg::AnalysisContainsConcept(CString text, const CString& stem, const CString& prefix,
    BOOL allSenses, const CString& sense)
{
    // Without its first character, a text that opens with "~\wd" does not yield an empty first
    // record.
    text = text.Mid(1);
    // A quick refusal before the text is split. It does not prove a hit: the stem "ab" is also
    // found in the unit "abc", or in the thing list, so the loop compares whole units.
    if (stem.IsEmpty() || text.Find(u"~\\lu " + stem) < 0)
        return FALSE;
    for (const CString& record : AnalysisRecords(BeforeThingList(text))) {
        CString unit, tagPrefix, tagSense;
        if (!LexicalUnitOf(record, unit) || unit != stem || !TagOf(record, tagPrefix, tagSense))
            continue;
        if (tagPrefix == prefix && (allSenses || tagSense == sense))
            return TRUE;
    }
    return FALSE;
}

BOOL CSearchTextDlg::VerseContainsConcept()
{
    if (!m_pDoc)
        return FALSE;
    CString text;
    m_pDoc->GetSourceVerse(text, m_book, m_chapter, m_verse, m_sourceTextType, FALSE);
    // m_senses is a single letter unless all senses are wanted; then it reads like "A - C", but is
    // not compared.
    return AnalysisContainsConcept(text, m_stem, PrefixOfCategory(m_category), m_allSenses, m_senses);
}

CString CSearchTextDlg::SpaceOutHyphens(CString unit)
{
    // Starts at 1 to keep a leading hyphen: "-a-b" becomes "-a b". ShowHit takes a hyphen inside a
    // word for the start of the sense mark, so none may remain there.
    for (int i = 1; i < unit.GetLength(); ++i)
        if (unit[i] == u'-')
            unit.SetAt(i, u' ');
    return unit;
}

CString CSearchTextDlg::AnalyzedWordList(CString analysedText, const CString& stem, const CString& prefix,
    BOOL allSenses, const CString& sense)
{
    CString list;
    for (const CString& record : AnalysisRecords(BeforeThingList(analysedText))) {
        CString tagPrefix, tagSense, unit;
        // Records without a tag, or with a prefix not in the table, are left out of the list.
        if (!TagOf(record, tagPrefix, tagSense) || !IsWordPrefix(tagPrefix) || !LexicalUnitOf(record, unit))
            continue;
        list += SpaceOutHyphens(unit);
        // Compares the unit as stored, before its hyphens are spaced out. With "ab" searched in
        // sense B, the units "ab" and "-c" give "ab-B -c ".
        if (!stem.IsEmpty() && unit == stem && tagPrefix == prefix && (allSenses || tagSense == sense))
            list += u"-" + tagSense;
        list += u" ";
    }
    return list;
}

CString CSearchTextDlg::BuildAnalyzedWordList(CString analysedText)
{
    return AnalyzedWordList(analysedText, m_stem, PrefixOfCategory(m_category), m_allSenses, m_senses);
}

void CSearchTextDlg::ShowHit()
{
    const CString& r = m_reference;
    const int l = r.GetLength();
    CTesselUtils verses;
    m_unanalyzedPane.SetDefaultCharFormat(m_cfSource);
    m_unanalyzedPane.SetWindowText(
        r + u" " + verses.GetVerseWords(m_book, m_chapter, m_verse, m_sourceTextType, m_pDoc));
    m_unanalyzedPane.SetSel(0, l);
    m_unanalyzedPane.SetSelectionCharFormat(m_cfArialSmall);
    m_unanalyzedPane.SetSel(0, 0);
    m_unanalyzedPane.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);

    CString analysed;
    m_pDoc->GetSourceVerse(analysed, m_book, m_chapter, m_verse, m_sourceTextType, FALSE);
    const CString w = BuildAnalyzedWordList(analysed);
    // Drawing is held back while the runs are selected and formatted one by one; it must be turned
    // on again before the final redraw.
    m_analyzedPane.SetRedraw(FALSE);
    m_analyzedPane.SetDefaultCharFormat(m_cfSource);
    m_analyzedPane.SetWindowText(r + u" " + w);
    auto format = [this, l](int first, int last, CHARFORMAT2& cf) {
        // Characters first .. last of the list, which starts after R and a blank.
        m_analyzedPane.SetSel(l + 1 + first, l + 1 + last + 1);
        m_analyzedPane.SetSelectionCharFormat(cf);
    };
    m_analyzedPane.SetSel(0, l);
    m_analyzedPane.SetSelectionCharFormat(m_cfArialSmall);
    // -1 stands for the blank between the reference and the list, so the first word is handled
    // like the later ones.
    int lastBlank = -1;
    int unitStart = -1;
    for (int i = 0; i < w.GetLength(); ++i) {
        if (w[i] == u' ') {
            if (unitStart >= 0) {
                // A word with a leading hyphen is set in Arial, from the blank before it up to its
                // last character.
                format(unitStart - 1, i - 1, m_cfArial);
                unitStart = -1;
            }
            lastBlank = i;
        } else if (w[i] == u'-' && i == lastBlank + 1) {
            unitStart = i;
        } else if (w[i] == u'-') {
            // In "ab-B " the hyphen at 2 makes "ab" bold in the source font, then "-B" bold in
            // Arial.
            format(lastBlank, i - 1, m_cfSourceBold);
            format(i, i + 1, m_cfArialBold);
        }
    }
    m_analyzedPane.SetSel(0, 0);
    m_analyzedPane.SetRedraw(TRUE);
    m_analyzedPane.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);

    if (HasEnglishPane(m_sourceTextType)) {
        CString english;
        m_pDoc->GetKJVVerseText(english, m_book, m_chapter, m_verse, FALSE);
        ShowEnglishText(english);
    }
}

void CSearchTextDlg::ShowEnglishText(const CString& referenceAndText)
{
    if (!m_englishPane.GetSafeHwnd())
        return;
    m_englishPane.SetDefaultCharFormat(m_cfArial);
    m_englishPane.SetWindowText(referenceAndText);
    // The reference is set small only if the text really begins with it; otherwise part of the
    // verse would be.
    if (referenceAndText.Left(m_reference.GetLength()) == m_reference) {
        m_englishPane.SetSel(0, m_reference.GetLength());
        m_englishPane.SetSelectionCharFormat(m_cfArialSmall);
    }
    m_englishPane.SetSel(0, 0);
    m_englishPane.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CSearchTextDlg::OnText()
{
    const INT_PTR answer = search_passages::ChooseSearchTexts(this, m_pDoc, m_multipleTexts, 1, FALSE);
    // Any answer other than IDOK leaves the current range alone.
    if (answer == IDOK)
        SetUpTextRange();
    UpdateData(FALSE);
}

void CSearchTextDlg::OnMultipleTexts()
{
    // The new tick must be read first: SetUpTextRange begins by writing the members to the
    // controls and would put the old state back.
    UpdateData(TRUE);
    SetUpTextRange();
    UpdateData(FALSE);
}

void CSearchTextDlg::OnAllSenses()
{
    // The flag is kept here, not by the data exchange. It is read at each verse, so a change
    // between presses holds for the rest of the walk.
    m_allSenses = !m_allSenses;
    if (m_allSenses)
        ShowAllSenses();
    else
        ShowConceptSense();
}

void CSearchTextDlg::OnCancelSearch()
{
    // Only leaves a note; SearchVerses ends the walk when it next looks, and resets the buttons
    // itself.
    m_cancelRequested = 1;
}

void RegisterSearchTextTemplate()
{
    const DWORD readOnly = ES_CENTER | ES_MULTILINE | ES_READONLY | WS_BORDER;
    // The space under the two source labels is left for the panes made in OnInitDialog. Cancel
    // Search starts disabled, matching EnableSearchButtons(TRUE).
    AfxRegisterTemplate({.id = IDD_SEARCH_TEXT,
        .caption = u"Search Text",
        .cx = 525,
        .cy = 274,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::RText(u"Source Word:", -1, 160, 8, 52, 10),
            rc::RText(u"Sense(s):", -1, 340, 8, 34, 10),
            rc::EditText(CSearchTextDlg::IDC_SENSES, 376, 6, 40, 13, readOnly),
            rc::CheckBox(u"All Senses", CSearchTextDlg::IDC_ALL_SENSES, 428, 7, 60, 12),
            rc::PushButton(u"Text", CSearchTextDlg::IDC_TEXT, 10, 34, 40, 14),
            rc::EditText(CSearchTextDlg::IDC_TEXT_RANGE, 56, 34, 270, 14, readOnly),
            rc::CheckBox(u"Multiple Texts", CSearchTextDlg::IDC_MULTIPLE_TEXTS, 336, 35, 70, 12),
            rc::DefPushButton(u"Start Search", CSearchTextDlg::IDC_START_SEARCH, 10, 60, 70, 14),
            rc::PushButton(u"Cancel Search", CSearchTextDlg::IDC_CANCEL_SEARCH, 86, 60, 70, 14,
                           WS_TABSTOP | WS_DISABLED),
            rc::RText(u"Reference:", -1, 166, 62, 44, 10),
            rc::EditText(CSearchTextDlg::IDC_REFERENCE, 214, 60, 150, 14, readOnly),
            rc::PushButton(u"Cancel", IDCANCEL, 462, 60, 50, 14),
            rc::LText(u"Unanalyzed Source", -1, 7, 101, 120, 8),
            rc::LText(u"Analyzed Source", -1, 7, 176, 120, 8),
        }});
}
