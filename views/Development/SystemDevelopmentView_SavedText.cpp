// Commands on the two text boxes: Save Verse, the comparison that leaves out
// highlighted stretches, reading the Word document again, the English
// audience shown, and the selection in the generated text that marks the
// token behind a word.
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "views/Development/DevelopmentIds.h"

namespace {

const CString kSavedLineEnd = u"\r\n";

// Whether line `line` (from 1) of a field of CR LF-ended lines is `text`.
BOOL FieldHoldsLine(const CString& field, int line, const CString& text)
{
    // Steps over line - 1 line ends to reach the wanted line; a field with fewer lines does not
    // hold it.
    int start = 0;
    for (int n = 1; n < line; ++n) {
        const int end = field.Find(kSavedLineEnd, start);
        if (end < 0)
            return FALSE;
        start = end + 2;
    }
    return field.Mid(start, text.GetLength() + 2) == text + kSavedLineEnd;
}

// Stores a range in the first free slot; a full list takes nothing.
void AddIgnoredRange(std::array<int, CSystemDevelopmentView::kIgnoreSlots>& starts,
    std::array<int, CSystemDevelopmentView::kIgnoreSlots>& ends, int start, int end)
{
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i] < 0) {
            starts[i] = start;
            ends[i] = end;
            return;
        }
    }
}

}  // namespace

// Writes the target words as one line with the phrase brackets around them, for example "(NP
// big_house ) ". Blanks inside a word become underscores so that each element stays one
// blank-separated item. A target word whose label has no category carries that label in square
// brackets, unless it is a full stop, comma or question mark.
CString CSystemDevelopmentView::BuildSentenceBracketing()
{
    CString bracketing;
    if (!m_doc)
        return bracketing;
    const int count = std::min(m_wordCount, static_cast<int>(m_doc->TranslationTargetWords.GetSize()));
    for (int i = 0; i < count; ++i) {
        const CString s = m_doc->TranslationSourceWords.GetAt(i);
        const CString f = m_doc->TranslationFeatures.GetAt(i);
        const CString t = m_doc->TranslationTargetWords.GetAt(i);
        if (!t.IsEmpty()) {
            CString element = t;
            if (LabelCategory(f) == 0 && t != u"." && t != u"," && t != u"?")
                element += u"[" + f + u"]";
            element.Replace(u" ", u"_");
            bracketing += element + u" ";
        } else if (s == u"(") {
            static const char16_t* const kPhrases[] = {u"NP", u"VP", u"AdjP", u"AdvP"};
            const int category = LabelCategory(f);
            if (category >= 101 && category <= 104)
                bracketing += u"(" + CString(kPhrases[category - 101]) + u" ";
        } else if (s == u"[" || s == u"]" || s == u")") {
            bracketing += s + u" ";
        }
    }
    return bracketing;
}

// Saves the generated text, with the bracketing after "~!~", and trusts only what it reads back.
// Save Verse is switched off and the focus moved to Next only once the stored line matches; after
// a failure the button stays as it was, so the user can try again.
void CSystemDevelopmentView::OnSaveVerse()
{
    if (!m_doc)
        return;
    CString text = RemoveArialSegments(m_doc->GeneratedText);
    const CString bracketing = BuildSentenceBracketing();
    if (!bracketing.IsEmpty())
        text += u"~!~" + bracketing;
    const int audience = m_doc->CurrentAudience;
    // The store says nothing when it cannot write: read the line back, and
    // show what went wrong in one box rather than one per step.
    BOOL saved = FALSE;
    std::vector<CString> problems;
    {
        // The block ends the collector before the report's own box is shown, so the texts are
        // copied into problems while it still exists.
        CCollectedMessages steps;
        m_doc->SaveTargetVerse(m_sourceTextType, m_book, m_chapter, m_verse, audience, text, FALSE);
        CString stored;
        m_doc->GetSavedTargetVerse(stored, m_book, m_chapter, m_verse, m_sourceTextType, FALSE, TRUE);
        // The saved field has one line for each audience, and the audience number is the line
        // number.
        saved = FieldHoldsLine(stored, audience, text);
        for (const CString& problem : steps.Texts()) {
            // Saving and reading back can meet the same trouble; each text is reported once.
            if (std::find(problems.begin(), problems.end(), problem) == problems.end())
                problems.push_back(problem);
        }
    }
    CString report = saved ? CString() : CString(u"The generated text was not saved for this verse.");
    for (const CString& problem : problems)
        report += (report.IsEmpty() ? u"" : u"\r\n\r\n") + problem;
    // Messages collected during a save that worked are shown as well, and the method then goes on
    // as for any success.
    if (!report.IsEmpty())
        AfxMessageBox(report);
    if (!saved)
        return;
    if (CWnd* save = GetDlgItem(IDC_DV_SAVE_VERSE))
        save->EnableWindow(FALSE);
    if (m_nextButton.GetSafeHwnd())
        m_nextButton.SetFocus();
}

// Ranges ignored in the saved text are dropped, as their positions belong to the text shown
// before. Those in the generated text still hold and are coloured again after the display.
void CSystemDevelopmentView::OnRetrieveDocumentText()
{
    m_ignoredSavedStarts.fill(-1);
    m_ignoredSavedEnds.fill(-1);
    ShowSavedTranslation();
    for (int i = 0; i < kIgnoreSlots; ++i) {
        if (m_ignoredTargetStarts[i] >= 0)
            ColorTextRange(m_ignoredTargetStarts[i], m_ignoredTargetEnds[i], m_targetTextEdit, 2);
    }
}

// Adds the current selection to the stretches ignored in the generated text. The range has to be
// stored and normalized before ShowSavedTranslation, and the colours of both boxes are laid on
// after it.
void CSystemDevelopmentView::OnCompareIgnoringTargetSelection()
{
    AddIgnoredRange(m_ignoredTargetStarts, m_ignoredTargetEnds, m_targetSelStart, m_targetSelEnd);
    NormalizeIgnoredRanges(1);
    ShowSavedTranslation();
    for (int i = 0; i < kIgnoreSlots; ++i) {
        if (m_ignoredTargetStarts[i] >= 0)
            ColorTextRange(m_ignoredTargetStarts[i], m_ignoredTargetEnds[i], m_targetTextEdit, 2);
    }
    for (int i = 0; i < kIgnoreSlots; ++i) {
        if (m_ignoredSavedStarts[i] >= 0)
            ColorTextRange(m_ignoredSavedStarts[i], m_ignoredSavedEnds[i], m_savedTextEdit, 2);
    }
}

// The counterpart for the saved text: the new range goes into the saved lists, and 2 instead of 1
// tells NormalizeIgnoredRanges which side to tidy.
void CSystemDevelopmentView::OnCompareIgnoringSavedSelection()
{
    AddIgnoredRange(m_ignoredSavedStarts, m_ignoredSavedEnds, m_savedSelStart, m_savedSelEnd);
    NormalizeIgnoredRanges(2);
    ShowSavedTranslation();
    for (int i = 0; i < kIgnoreSlots; ++i) {
        if (m_ignoredSavedStarts[i] >= 0)
            ColorTextRange(m_ignoredSavedStarts[i], m_ignoredSavedEnds[i], m_savedTextEdit, 2);
    }
    for (int i = 0; i < kIgnoreSlots; ++i) {
        if (m_ignoredTargetStarts[i] >= 0)
            ColorTextRange(m_ignoredTargetStarts[i], m_ignoredTargetEnds[i], m_targetTextEdit, 2);
    }
}

void CSystemDevelopmentView::OnSelectEnglishAudience()
{
    if (!m_doc)
        return;
    CSelectSyntacticCategoryDlg dlg(this);
    dlg.Mode = CSelectSyntacticCategoryDlg::AudienceMode;
    dlg.Document = m_doc;
    if (dlg.DoModal() != IDOK)
        return;
    m_doc->SetIntProperty(6, dlg.Result);
    ShowSavedTranslation();
}

// Finds the token behind a selection by counting blanks: the number before the selection's start
// is the number of words to pass over. In "the big house." a selection starting at 8 has two
// blanks before it; "the" is word 0 and "big house" words 1 and 2, so the token of "big house" is
// marked.
void CSystemDevelopmentView::OnSelchangeTargetText(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_suppressSelChange == 1 || !m_doc)
        return;
    const auto* change = reinterpret_cast<const SELCHANGE*>(pNMHDR);
    ClearWordHighlights();
    // A caret or a single selected character only takes the old marks away.
    if (change->chrg.cpMax - change->chrg.cpMin <= 1)
        return;
    CString text;
    m_targetTextEdit.GetText(text, CP_UNICODE);
    if (m_embedGlosses == 1)
        return;
    int k = 0;
    for (int i = 0; i < change->chrg.cpMin && i < text.GetLength(); ++i) {
        if (text[i] == u' ')
            ++k;
    }
    const int count = std::min(m_wordCount, static_cast<int>(m_doc->TranslationTargetWords.GetSize()));
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const CString target = m_doc->TranslationTargetWords.GetAt(i);
        // Punctuation, and the quote markers below, are not counted as words, since they add no
        // blank-separated word of their own.
        if (target.IsEmpty() || target == u" " || target == u"." || target == u"," || target == u"?" ||
            target == u"!")
            continue;
        const CString source = m_doc->TranslationSourceWords.GetAt(i);
        if (source.Left(11) == u"-QuoteBegin" || source.Left(9) == u"-QuoteEnd")
            continue;
        // Each blank-separated part of the word counts once.
        CString word = StripBrackets(target);
        while (!word.IsEmpty()) {
            // The search starts at 1, so a blank at the very front belongs to the first part
            // instead of making an empty one.
            const int blank = word.Find(u' ', 1);
            word = blank >= 0 ? word.Mid(blank + 1) : CString();
            if (n == k) {
                HighlightWord(i, 1, TRUE);
                ClearStructureGrid();
                return;
            }
            ++n;
        }
    }
}
