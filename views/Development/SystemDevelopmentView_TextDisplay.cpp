// The two text boxes under the structure grid: the generated text (1646),
// with its embedded glosses in a small Arial, and the saved text (1908) with
// the Word document's line, the English line and the project's saved line,
// compared and marked. Search hits fill the saved-text box their own way.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "docshared/TesselUtils.h"
#include "docshared/Utilities.h"
#include "views/Development/DevelopmentIds.h"

namespace {

// Fills and marks the view's two rich edits from the document's strings. Text goes in as one plain
// string first, and fonts and colours are laid over it by character offset, so the offsets must
// match what the box holds. Three countings meet here: the raw generated text with its tags, the
// text without glosses that is compared, and the box, where a CR LF is one character.
// ShowSavedTranslation finds differences in the compared text and converts them back step by step.
// Its marks in the generated-text box fit only if ShowTargetText has already shown the same
// GeneratedText there.
const CString kLineEnd = u"\r\n";
// Begins with the blank before the tag, so a hit points at the blank and not at the "<" as in
// ShowTargetText's own search. The width sum in AdjustSelectionForFontTags counts on that one
// character.
const CString kGlossRun = u" <ARI>";
const CString kBracketing = u"~!~";
const CString kIdentical = u"(Generated text is identical to document's text.)";
constexpr COLORREF kDifferenceRed = RGB(255, 0, 0);
constexpr COLORREF kIgnoredTeal = RGB(2, 149, 149);
// Character heights are in twentieths of a point, so 225 gives 11.25 points.
constexpr LONG kTargetFontTwentieths = 225;

void SetFace(CHARFORMAT2& cf, const CString& face)
{
    // szFaceName is a fixed array of LF_FACESIZE characters. A longer name is cut so that the
    // closing zero still fits.
    const int n = std::min(face.GetLength(), static_cast<int>(LF_FACESIZE) - 1);
    for (int i = 0; i < n; ++i)
        cf.szFaceName[i] = face[i];
    cf.szFaceName[n] = 0;
}

// Text up to its first "~!~" (the sentence bracketing kept after it).
CString BeforeBracketing(const CString& text)
{
    const int cut = text.Find(kBracketing);
    return cut >= 0 ? text.Left(cut) : text;
}

// The label in front of a Word document's line. A search hit names the
// Bible book by its plain name (book n of the Bible for both Bible texts),
// every book of them, so that no text of an earlier display stays in front.
CString DocumentLabel(int sourceTextType, int book, CQM1Doc* doc, BOOL searchHit)
{
    switch (sourceTextType) {
    case 3:
    case 4:
        if (searchHit && book >= 1 && book <= 66)
            return CReferenceUtils::GetBookName(book, 4, doc) + u" Document: ";
        return CReferenceUtils::GetBookName(book, sourceTextType, doc) + u" Document: ";
    case 6: return u"Grammar Introduction Document: ";
    case 7:
        if (book == 1)
            return u"Infected Eye Document: ";
        if (book == 2)
            return u"Ombri's Story Document: ";
        if (book == 3)
            return u"Avian Influenza Document: ";
        break;
    default: break;
    }
    // Other types, and type 7 with a book outside 1 to 3, get an empty label. The line then begins
    // with the document's own text.
    return {};
}

CString EnglishLabel(CQM1Doc* doc)
{
    return CReferenceUtils::HasBibleDatabase(doc) ? u"Zarn's English: " : u"KV's English: ";
}

// The source text of a verse as the English project shows it.
CString EnglishProjectSourceText(CQM1Doc& doc, int book, int chapter, int verse, int sourceTextType)
{
    CString text;
    if (sourceTextType == 0 || sourceTextType == 1)
        doc.GetKJVVerseText(text, book, chapter, verse, FALSE);
    else if (sourceTextType == 2 || sourceTextType == 6)
        doc.GetSourceVerse(text, book, chapter, verse, sourceTextType, TRUE);
    else
        text = CTesselUtils().GetVerseWords(book, chapter, verse, sourceTextType, &doc);
    return text;
}

// Keeps the generated-text box's selection handler quiet while the view
// itself moves the selection to format text.
class CQuietSelection {
public:
    // Saves the flag's old value instead of assuming 0, so guards can nest: SetPlainText inside
    // ShowTargetText puts back 1, and the outer guard later restores what was there before.
    // Copying is disabled because a second destructor would write the flag again.
    explicit CQuietSelection(int& flag) : m_flag(flag), m_old(flag) { m_flag = 1; }
    ~CQuietSelection() { m_flag = m_old; }
    CQuietSelection(const CQuietSelection&) = delete;
    CQuietSelection& operator=(const CQuietSelection&) = delete;

private:
    int& m_flag;
    int m_old;
};

// Sets a box's text in the box's own font, not bold, black: no format of
// the text shown before carries over.
void SetPlainText(CRichEdit3Ctrl& edit, const CString& text, int& quietFlag)
{
    CQuietSelection quiet(quietFlag);
    edit.SetWindowText(text);
    CHARFORMAT2 cf;
    // Starts from the control's default format, so a SetFont on the box has to come before this
    // call for the text to take that font.
    edit.GetDefaultCharFormat(cf);
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_COLOR;
    // CFE_AUTOCOLOR has to be cleared as well, because a rich edit ignores crTextColor while that
    // effect is set.
    cf.dwEffects &= ~(CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR);
    cf.crTextColor = RGB(0, 0, 0);
    edit.SetSel(0, -1);
    edit.SetSelectionCharFormat(cf);
    edit.SetSel(0, 0);
}

void Repaint(CWnd& wnd)
{
    if (wnd.GetSafeHwnd())
        wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

}  // namespace

// Counts the CR LF pairs that begin before limit, which is the amount to subtract from a string
// offset to get a box offset. In "a", CR LF, "b", CR LF, "c" the pairs begin at 1 and 4, so limit
// 4 gives 1 and limit 5 gives 2.
int CSystemDevelopmentView::CountLineBreaksBefore(const CString& text, int limit)
{
    int count = 0;
    for (int p = text.Find(kLineEnd); p >= 0 && p < limit; p = text.Find(kLineEnd, p + 2))
        ++count;
    return count;
}

// Without embedded glosses the runs are stripped and the text is shown plain. Otherwise the raw
// text is put in with its tags, and each complete run is formatted and then loses its tags in the
// box. GeneratedText itself keeps its tags, since AdjustSelectionForFontTags reads them later.
void CSystemDevelopmentView::ShowTargetText()
{
    if (!m_doc || !m_targetTextEdit.GetSafeHwnd())
        return;
    const CString text = m_doc->GeneratedText;
    if (!m_embedGlosses) {
        SetPlainText(m_targetTextEdit, RemoveArialSegments(text), m_suppressSelChange);
        return;
    }
    CQuietSelection quiet(m_suppressSelChange);
    // Grid and box are held still while the tags are taken out one at a time. The early returns
    // stand above this point, so redrawing is not left switched off.
    m_structureGrid.SetRedraw(FALSE);
    m_structureGrid.SetAutoRedraw(FALSE);
    m_targetTextEdit.SetRedraw(FALSE);
    SetPlainText(m_targetTextEdit, CString(), m_suppressSelChange);
    m_targetTextEdit.SetSel(0, -1);
    m_targetTextEdit.SetTextEx(text, CP_UNICODE, ST_SELECTION);

    // The property is a size in points; zero or less falls back to 10, which becomes a height of
    // 200 twentieths.
    int glossSize = m_doc->GetIntProperty(1);
    if (glossSize <= 0)
        glossSize = 10;
    CHARFORMAT2 gloss;
    gloss.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_CHARSET;
    gloss.dwEffects = 0;
    gloss.yHeight = glossSize * 20;
    gloss.bCharSet = DEFAULT_CHARSET;
    gloss.bPitchAndFamily = VARIABLE_PITCH;
    SetFace(gloss, u"Arial");

    // Each run loses its 7 tag characters; each earlier CR LF is one box
    // character.
    int removed = 0;
    for (int p = text.Find(u"<ARI>", 1); p >= 0; p = text.Find(u"<ARI>", p + 1)) {
        const int e = text.Find(u"<>", p);
        // A run without its own "<>" stays as it is, tags included.
        const int next = text.Find(u"<ARI>", p + 1);
        // Skipping also leaves removed alone, because the tags of such a run still take up room in
        // the box.
        if (e < 0 || (next >= 0 && next < e))
            continue;
        // p and e are offsets in the unchanged string, while the box has already shrunk. In "a
        // <ARI>cat<> b <ARI>dog<>" the second tag is at 15 in the string, but at 8 in the box once
        // the first run has lost its 7 characters.
        const int shift = removed + CountLineBreaksBefore(text, p);
        m_targetTextEdit.SetSel(p + 5 - shift, e - shift);
        m_targetTextEdit.SetSelectionCharFormat(gloss);
        // The closing tag goes before the opening one. Deleting from the front first would move
        // the closing tag 5 characters to the left and make its offsets wrong.
        m_targetTextEdit.SetSel(e - shift, e + 2 - shift);
        m_targetTextEdit.ReplaceSel(u"");
        m_targetTextEdit.SetSel(p - shift, p + 5 - shift);
        m_targetTextEdit.ReplaceSel(u"");
        m_targetTextEdit.SetSel(0, 0);
        removed += 7;
    }

    ResetGridScroll();
    // Redrawing must be on again before Repaint, as a window with redraw off would not show the
    // update.
    m_structureGrid.SetRedraw(TRUE);
    m_structureGrid.SetAutoRedraw(TRUE);
    Repaint(m_structureGrid);
    m_targetTextEdit.SetRedraw(TRUE);
    Repaint(m_targetTextEdit);
}

// Makes the range bold, in red for kind 1 and in teal for other kinds. It takes box offsets, and a
// negative start is raised to 0. The selection is collapsed at the end so that the marked text
// does not stay highlighted.
void CSystemDevelopmentView::ColorTextRange(int start, int end, CRichEdit3Ctrl& edit, int kind)
{
    if (!edit.GetSafeHwnd())
        return;
    CQuietSelection quiet(m_suppressSelChange);
    edit.SetSel(std::max(start, 0), end);
    CHARFORMAT2 cf;
    cf.dwMask = CFM_BOLD | CFM_COLOR;
    cf.dwEffects = CFE_BOLD;
    cf.crTextColor = kind == 1 ? kDifferenceRed : kIgnoredTeal;
    edit.SetSelectionCharFormat(cf);
    edit.SetSel(end, end);
}

// Clears bold and colour from the whole box. Face and size are not in the mask, so embedded
// glosses keep their small Arial.
void CSystemDevelopmentView::ResetTextColor(CRichEdit3Ctrl& edit)
{
    if (!edit.GetSafeHwnd())
        return;
    CQuietSelection quiet(m_suppressSelChange);
    edit.SetSel(0, -1);
    CHARFORMAT2 cf;
    cf.dwMask = CFM_BOLD | CFM_COLOR;
    cf.dwEffects = 0;
    cf.crTextColor = RGB(0, 0, 0);
    edit.SetSelectionCharFormat(cf);
    const long length = edit.GetTextLength();
    edit.SetSel(length, length);
}

// Sets face and size and clears bold, but leaves the colour as it is. Because bold is cleared,
// this has to run before ColorTextRange on the same text, or the mark would lose its weight.
void CSystemDevelopmentView::SetTargetFontOnRange(int start, int end, CRichEdit3Ctrl& edit)
{
    if (!m_doc || !edit.GetSafeHwnd())
        return;
    CQuietSelection quiet(m_suppressSelChange);
    edit.SetSel(std::max(start, 0), end);
    CHARFORMAT2 cf;
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    cf.dwEffects = 0;
    cf.yHeight = kTargetFontTwentieths;
    SetFace(cf, m_doc->GetTargetFontName(FALSE, CString()));
    edit.SetSelectionCharFormat(cf);
    edit.SetSel(end, end);
}

// Turns offsets in the text without glosses into offsets in the box that shows them. With the raw
// text "cat <ARI>x<> dog", the word "dog" is 4 to 7 without the gloss; the run adds its blank and
// "x", 2 characters, giving 6 to 9. Both offsets are changed in place. At a run without a closing
// "<>" the work stops, and the shifts made so far remain.
void CSystemDevelopmentView::AdjustSelectionForFontTags(int& start, int& end)
{
    if (m_embedGlosses != 1 || !m_doc)
        return;
    const CString& raw = m_doc->GeneratedText;
    // The box characters of the run at p: its blank and its gloss.
    auto runWidth = [&raw](int p, int& width) {
        const int q = raw.Find(u"<>", p);
        if (q < 0)
            return false;
        // From the blank at p to the "<>" at q lie the blank, 5 tag characters and the gloss.
        // Taking off 5 leaves the blank and the gloss.
        width = q - p - 5;
        return true;
    };
    int k = 0;
    int width = 0;
    int p = raw.Find(kGlossRun);
    // p counts raw characters and start counts box characters. The k runs already passed each have
    // 7 tag characters that the box lacks, so 7 * k brings both to the same count.
    while (p > 0 && p < start + 7 * k) {
        if (!runWidth(p, width))
            return;
        start += width;
        end += width;
        ++k;
        p = raw.Find(kGlossRun, p + 5);
    }
    // Continues with the runs that were not before the start. One that lies before the end is
    // inside the selection, so it moves the end alone.
    for (; p > 0; p = raw.Find(kGlossRun, p + 5)) {
        if (p < end + 7 * k) {
            if (!runWidth(p, width))
                return;
            end += width;
            ++k;
        }
    }
}

// Turns offsets in the text with the ignored ranges cut out back into offsets in the full text.
// With a range 2 to 5 ignored, a start of 4 becomes 7. Each test uses the start as already moved
// by earlier slots, so the slots need to be in ascending order. A slot holding -1 is empty.
void CSystemDevelopmentView::SkipIgnoredTargetRanges(int& start, int& end)
{
    for (int i = 0; i < kIgnoreSlots; ++i) {
        const int s = m_ignoredTargetStarts[i];
        if (s != -1 && s <= start) {
            start += m_ignoredTargetEnds[i] - s;
            end += m_ignoredTargetEnds[i] - s;
        }
    }
}

// Does the same for the document's translation. The saved ranges are kept as positions in
// m_savedText, so offset, where the translation begins, is taken off first: with offset 30, a
// range 32 to 35 counts as 2 to 5.
void CSystemDevelopmentView::SkipIgnoredSavedRanges(int& start, int& end, int offset)
{
    for (int i = 0; i < kIgnoreSlots; ++i) {
        // The empty mark is tested on the stored value, since after subtracting the offset it
        // could no longer be told from a real position.
        if (m_ignoredSavedStarts[i] == -1)
            continue;
        const int s = m_ignoredSavedStarts[i] - offset;
        const int e = m_ignoredSavedEnds[i] - offset;
        if (s <= start) {
            start += e - s;
            end += e - s;
        }
    }
}

// An existing panel is destroyed first, because Create must not be called on an object that still
// has a window. Without WS_VISIBLE the new panel stays hidden until it is shown.
void CSystemDevelopmentView::CreateInfoPanel()
{
    if (m_infoPanel.GetSafeHwnd())
        m_infoPanel.DestroyWindow();
    m_infoPanel.Create(WS_CHILD | WS_BORDER | ES_MULTILINE, CRect(1, 1, 2, 2), this, 1);
    m_infoPanel.SetBackgroundColor(FALSE, RGB(254, 254, 224));
}

// Builds m_savedText line by line, noting offsets on the way, and touches the box's text only when
// the string is complete. An offset of -1 means there is nothing to format. The comparison needs a
// generated text, a successful lookup and a translation that isn't empty.
void CSystemDevelopmentView::ShowSavedTranslation()
{
    if (!m_doc || !m_savedTextEdit.GetSafeHwnd())
        return;
    if (m_smallArialFont.GetSafeHandle())
        m_savedTextEdit.SetFont(&m_smallArialFont, TRUE);
    // A verse the program folder lacks has no lines to show (said once).
    if (!VerseIsHeld(FALSE)) {
        m_savedText.Empty();
        m_showSavedText = 0;
        SetPlainText(m_savedTextEdit, m_savedText, m_suppressSelChange);
        return;
    }
    int docStart = -1, docEnd = -1, savedStart = -1, savedEnd = -1;
    int docDiffStart = -1, docDiffEnd = -1, genDiffStart = -1, genDiffEnd = -1;
    m_showSavedText = 0;
    const BOOL hasDocument = CUtilities::IsBookInTextType(m_book, m_chapter, m_verse, m_sourceTextType);
    // Takes away the marks of an earlier comparison, which would otherwise stay when this verse
    // has no difference.
    ResetTextColor(m_targetTextEdit);

    // The message that stands for a comparison without differences, in red.
    auto markIdentical = [&] {
        m_savedText += u"  ";
        docDiffStart = m_savedText.GetLength();
        m_savedText += kIdentical;
        docDiffEnd = m_savedText.GetLength();
    };

    if (m_doc->CurrentProjectName() == u"English") {
        m_savedText = EnglishProjectSourceText(*m_doc, m_book, m_chapter, m_verse, m_sourceTextType);
        m_documentTextRange.Empty();
    } else {
        m_savedText.Empty();
        m_documentTextRange.Empty();
        // Document line (only where the Word documents can be read).
        if (hasDocument && DocxVerseLookup) {
            CString docEnglish, docTranslation;
            const int result = DocxVerseLookup(*m_doc, m_sourceTextType, m_book, m_chapter, m_verse,
                m_sentenceIndex, docEnglish, docTranslation);
            static const char16_t* const kLookupMessages[] = {
                nullptr,
                u"(documents aren't used for this source text)",
                u"(no document has been selected)",
                u"(the specified document does not exist)",
                u"(this verse wasn't found in the Word document)",
            };
            // Results 1 to 4 pick the message at that index, shown in place of the English text; 0
            // means the verse was found.
            if (result >= 1 && result <= 4) {
                docEnglish = kLookupMessages[result];
                docTranslation.Empty();
            }
            m_savedText = DocumentLabel(m_sourceTextType, m_book, m_doc, FALSE) + docEnglish + u"  ";
            docStart = m_savedText.GetLength();
            m_savedText += docTranslation;
            docEnd = m_savedText.GetLength();
            m_documentTextRange.Format(u"%d,%d", docStart, docEnd);
            if (docTranslation.IsEmpty()) {
                // No translation in the box: nothing to set in the target font.
                if (result == 0)
                    m_savedText += u"(This verse hasn't been translated in the Word document.)";
                m_documentTextRange.Empty();
                docStart = docEnd = -1;
            }
            if (m_generated == 1 && result == 0 && !docTranslation.IsEmpty()) {
                // Glosses are taken out before comparing, because the document's translation is
                // compared as plain target text.
                const CString generated = RemoveArialSegments(m_doc->GeneratedText);
                if (generated == docTranslation) {
                    markIdentical();
                } else {
                    const CString a = RemoveIgnoredGeneratedRanges(generated);
                    const CString b = RemoveIgnoredSavedRanges(docTranslation, docStart);
                    int first = -1, last = -1;
                    CUtilities::FindDifferenceRange(a, b, &first, &last);
                    if (last > first) {
                        genDiffStart = first;
                        // last is an offset in b. The text after the difference is the same in
                        // both, so the end in a differs by the difference in length: with last 5,
                        // a 7 long and b 9 long, it is 3.
                        genDiffEnd = last + (a.GetLength() - b.GetLength());
                        // The cuts are undone in the reverse of the order they were made: glosses
                        // were removed first and ignored ranges second, so the ignored ranges are
                        // put back first.
                        SkipIgnoredTargetRanges(genDiffStart, genDiffEnd);
                        AdjustSelectionForFontTags(genDiffStart, genDiffEnd);
                        // Changes first and last in place, so the generated side must have taken
                        // its copies before this.
                        SkipIgnoredSavedRanges(first, last, docStart);
                        if (genDiffEnd <= genDiffStart) {
                            // Text only inserted or deleted: mark around the point.
                            const int m = genDiffEnd;
                            // A point at 5 is marked from 3 to 7, and one at 1 from 0 to 3.
                            genDiffStart = std::max(m - 2, 0);
                            genDiffEnd = m + 2;
                        }
                        docDiffStart = first + docStart;
                        docDiffEnd = last + docStart;
                    } else {
                        markIdentical();
                    }
                }
            }
            m_savedText += kLineEnd;
            if (result == 0)
                m_showSavedText = 1;
        }

        // English line.
        m_savedText += EnglishLabel(m_doc);
        CString english;
        m_doc->GetVerseText(english, m_book, m_chapter, m_verse, m_sourceTextType, u"English", FALSE, TRUE);
        if (m_sourceTextType == 4) {
            int audience = m_doc->GetIntProperty(6);
            if (audience <= 0)
                audience = 1;
            m_savedText += u"(" + m_doc->GetAudienceName(audience, u"English") + u") ";
            english = CQM1Doc::GetAudienceLine(english, audience);
        } else {
            // Past the first line break; a text without one is kept whole
            // rather than losing its first character.
            const int lineEnd = english.Find(kLineEnd);
            if (lineEnd >= 0)
                english = english.Mid(lineEnd + 2);
        }
        m_savedText += BeforeBracketing(english) + kLineEnd;

        // Saved line, its target font from the saved text itself (the box
        // counts each earlier CR LF as one character).
        m_savedText += u"Saved " + m_doc->CurrentProjectName() + u": ";
        CString saved;
        m_doc->GetSavedTargetVerse(saved, m_book, m_chapter, m_verse, m_sourceTextType, FALSE, FALSE);
        saved = BeforeBracketing(saved);
        if (saved.IsEmpty()) {
            m_savedText += u"(no saved text for this verse)";
        } else {
            const int lineBreaks = CountLineBreaksBefore(m_savedText, m_savedText.GetLength());
            savedStart = m_savedText.GetLength() - lineBreaks;
            m_savedText += saved;
            // Line breaks are counted again here because the saved text may hold some of its own,
            // which shorten the box offset of its end but not of its start.
            savedEnd = m_savedText.GetLength() - CountLineBreaksBefore(m_savedText, m_savedText.GetLength());
        }
    }

    // Order matters from here on: setting the text wipes all formats, the target font clears bold,
    // and the difference colour comes last so that it stays bold and red.
    SetPlainText(m_savedTextEdit, m_savedText, m_suppressSelChange);
    if (docStart > -1)
        SetTargetFontOnRange(docStart, docEnd, m_savedTextEdit);
    if (savedStart > -1)
        SetTargetFontOnRange(savedStart, savedEnd, m_savedTextEdit);
    if (docDiffStart > -1)
        ColorTextRange(docDiffStart, docDiffEnd, m_savedTextEdit, 1);
    if (docStart == -1 && genDiffStart == -1)
        Repaint(m_savedTextEdit);
    if (genDiffStart > -1)
        ColorTextRange(genDiffStart, genDiffEnd, m_targetTextEdit, 1);
    Repaint(m_targetTextEdit);
    if (m_structureGrid.GetSafeHwnd())
        m_structureGrid.SetFocus();
}

// Makes the hit the view's current verse: the grid is rebuilt for its word count and emptied, and
// the reference members are replaced. Unlike ShowSearchHitVerse, it changes m_book, m_chapter,
// m_verse and m_sourceTextType.
void CSystemDevelopmentView::LoadSearchHit(int wordCount, int foundToken, int book, int chapter, int verse,
    int sourceTextType)
{
    if (!m_doc)
        return;
    RedisplayStructure(wordCount);
    ClearStructureGrid();
    m_referenceText = CReferenceUtils::FormatReference(book, chapter, verse, sourceTextType, m_doc, FALSE);
    m_book = book;
    m_chapter = chapter;
    m_verse = verse;
    m_sourceTextType = sourceTextType;
    // UpdateData(FALSE) copies members to their controls, so it has to follow the assignments; it
    // is called again below after m_savedText has changed.
    UpdateData(FALSE);
    ScrollToWord(foundToken);
    if (m_doc->CurrentProjectName() == u"English")
        m_savedText = EnglishProjectSourceText(*m_doc, book, chapter, verse, sourceTextType);
    else
        m_doc->GetVerseText(m_savedText, book, chapter, verse, sourceTextType, u"English", FALSE, FALSE);
    UpdateData(FALSE);
    // The generated text belongs to the verse shown before. Emptying it first makes ShowTargetText
    // clear the box.
    m_doc->GeneratedText.Empty();
    ShowTargetText();
}

// Shows a verse given by its arguments and leaves the view's current reference as it is. Nothing
// is compared or marked, and no line of the project's saved text is added; only the document's
// translation gets the target font.
void CSystemDevelopmentView::ShowSearchHitVerse(int book, int chapter, int verse, int sourceTextType)
{
    if (!m_doc || !m_savedTextEdit.GetSafeHwnd())
        return;
    int docStart = -1, docEnd = -1;
    if (m_smallArialFont.GetSafeHandle())
        m_savedTextEdit.SetFont(&m_smallArialFont, TRUE);
    const BOOL hasDocument = CUtilities::IsBookInTextType(book, chapter, verse, sourceTextType);
    ResetTextColor(m_targetTextEdit);
    if (m_doc->CurrentProjectName() == u"English") {
        m_savedText = EnglishProjectSourceText(*m_doc, book, chapter, verse, m_sourceTextType);
        m_documentTextRange.Empty();
    } else if (sourceTextType == 6 && book == 11) {
        CString noteFonts;
        m_doc->GetVerseNotes(book, chapter, verse, TRUE, m_savedText, noteFonts);
        m_documentTextRange.Empty();
    } else {
        m_savedText.Empty();
        m_documentTextRange.Empty();
        if (hasDocument && DocxVerseLookup) {
            CString docEnglish, docTranslation;
            // Sentence index 0 is passed here, not m_sentenceIndex, which goes with the view's
            // current verse.
            DocxVerseLookup(*m_doc, sourceTextType, book, chapter, verse, 0, docEnglish, docTranslation);
            m_savedText = DocumentLabel(sourceTextType, book, m_doc, TRUE) + docEnglish + u"  ";
            docStart = m_savedText.GetLength();
            m_savedText += docTranslation;
            docEnd = m_savedText.GetLength();
            m_documentTextRange.Format(u"%d,%d", docStart, docEnd);
            m_savedText += kLineEnd;
        }
        CString english;
        m_doc->GetVerseText(english, book, chapter, verse, sourceTextType, u"English", FALSE, FALSE);
        m_savedText += EnglishLabel(m_doc) + BeforeBracketing(english);
    }
    SetPlainText(m_savedTextEdit, m_savedText, m_suppressSelChange);
    if (docStart > -1)
        SetTargetFontOnRange(docStart, docEnd, m_savedTextEdit);
    Repaint(m_targetTextEdit);
}
