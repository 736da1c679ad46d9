/*
 * Runs the quiz's bookkeeping over parallel arrays indexed by zero-based list position, while the
 * range is kept one-based. SetRange comes first, then ResetQuiz, which loads the selection from
 * the caller's marks. After that PickNextEntry chooses a position, and the Note methods record
 * what was asked and how it was answered. Those records decide the next pick: missed entries come
 * back before the quiz starts over.
 */
#include "views/Quiz/VocabularyQuizEngine.h"

#include <algorithm>
#include <ctime>

#include "platform/ui.h"

void CVocabularyQuizEngine::SetRange(int rangeStart, int rangeEnd, int entryCount)
{
    // A range typed past the list would write past the arrays.
    const int last = std::min(entryCount, MaxEntries);
    // The end is settled first because it limits the start: 60 to 80 in a list of 50 becomes 50 to
    // 50. An empty list gives start 1 and end 0, a span of zero.
    m_rangeEnd = std::clamp(rangeEnd, 0, std::max(last, 0));
    m_rangeStart = std::clamp(rangeStart, 1, std::max(m_rangeEnd, 1));
}

BOOL CVocabularyQuizEngine::ResetQuiz(const MarkReader& marked)
{
    m_correct = m_incorrect = 0;
    std::fill(m_asked.begin(), m_asked.end(), 0);
    std::fill(m_missed.begin(), m_missed.end(), 0);
    std::fill(m_selected.begin(), m_selected.end(), 0);
    std::fill(m_timesAsked.begin(), m_timesAsked.end(), 0);
    BOOL any = FALSE;
    for (int p = m_rangeStart - 1; p <= m_rangeEnd - 1; ++p)
        if (marked && marked(p)) {
            m_selected[p] = 1;
            any = TRUE;
        }
    m_random.seed(Seed ? Seed() : static_cast<unsigned>(std::time(nullptr)));
    return any;
}

// Returns a position, -1 when the records were changed so that another call may find an entry, or
// -2 when there is nothing to ask.
int CVocabularyQuizEngine::PickNextEntry(const MarkReader& marked)
{
    const int first = m_rangeStart - 1;
    const int span = m_rangeEnd - m_rangeStart + 1;
    if (span <= 0)
        return -2;
    int maxAsked = 0;
    for (int p = first; p < first + span; ++p)
        maxAsked = std::max(maxAsked, m_asked[p]);
    // With nothing asked yet, no count could be below the maximum of 0, so 1 lets every selected
    // entry qualify.
    if (maxAsked == 0)
        maxAsked = 1;
    // A random start with wrap-around looks at each position once: for range 5 to 8 and start 2
    // the order is 6, 7, 4, 5.
    const int start = std::uniform_int_distribution<int>(0, span - 1)(m_random);
    for (int i = 0; i < span; ++i) {
        const int p = first + (start + i) % span;
        if (m_asked[p] < maxAsked && m_selected[p])
            return p;
    }
    // This must come before the resets below, which clear the misses.
    if (RequeueMissedEntries())
        return -1;
    bool anySelected = false;
    for (int p = first; p < first + span; ++p)
        anySelected = anySelected || m_selected[p];
    if (anySelected) {
        AfxMessageBox(u"You've now been tested on all of the words and you've anwered them all correctly.  We're now "
                      u"beginning the quiz over again.");
        ResetQuiz(marked);
        return -1;
    }
    AfxMessageBox(u"You've now been tested on all of the words and no more words are selected.  Please select some "
                  u"words and then begin the quiz again.");
    ResetQuiz(marked);
    return -2;
}

BOOL CVocabularyQuizEngine::RequeueMissedEntries()
{
    BOOL any = FALSE;
    for (int p = 0; p < MaxEntries; ++p)
        if (m_missed[p] > 0) {
            // Several misses still earn one repeat. m_timesAsked is left alone, so a repeated
            // entry no longer counts as a first response in NoteCorrect.
            --m_asked[p];
            m_missed[p] = 0;
            any = TRUE;
        }
    return any;
}

void CVocabularyQuizEngine::NoteAsked(int position)
{
    if (!InRange(position))
        return;
    ++m_asked[position];
    ++m_timesAsked[position];
}

BOOL CVocabularyQuizEngine::NoteCorrect(int position, BOOL deselectOnFirstCorrect)
{
    ++m_correct;
    if (!InRange(position) || !deselectOnFirstCorrect || m_timesAsked[position] != 1)
        return FALSE;
    m_selected[position] = 0;
    return TRUE;
}

void CVocabularyQuizEngine::NoteWrong(int position)
{
    ++m_incorrect;
    if (InRange(position))
        ++m_missed[position];
}

int CVocabularyQuizEngine::SelectedCount() const
{
    return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), 1));
}

// Cuts the stems at the first bar and the constituents at the first bracket: "go|went" with "up[x"
// gives "go up".
CString CVocabularyQuizEngine::TargetWord(const CString& stems, const CString& constituents)
{
    const int bar = stems.Find(u'|');
    CString word = bar >= 0 ? stems.Left(bar) : stems;
    const int bracket = constituents.Find(u'[');
    const CString extra = bracket >= 0 ? constituents.Left(bracket) : constituents;
    if (!extra.IsEmpty())
        word += u" " + extra;
    return word;
}

CString CVocabularyQuizEngine::Gloss(const CString& gloss)
{
    return gloss.Left(2) == u"  " ? gloss.Mid(2) : gloss;
}
