#pragma once
// CVocabularyQuizEngine: the state of a running vocabulary quiz that the
// quiz view drives: which entries of the range take part, in which order
// they are asked, how missed entries come back and when a pass ends. It
// reads the stored marks through a function, so that the view hands it the
// document's reader and tests a table.
#include <functional>
#include <random>
#include <vector>

#include "platform/afx.h"

class CVocabularyQuizEngine {
public:
    // Room for the largest category (nouns reach 5,000 entries).
    static constexpr int MaxEntries = 5000;

    // Whether the entry at a 0-based position is marked for the direction.
    using MarkReader = std::function<BOOL(int position)>;

    // The quiz's range, 1-based and inclusive, as typed: clamped to 1 and
    // the topic's entry count (and to MaxEntries), start not above end.
    void SetRange(int rangeStart, int rangeEnd, int entryCount);
    int RangeStart() const { return m_rangeStart; }
    int RangeEnd() const { return m_rangeEnd; }

    // Clears the counters and arrays, selects the marked entries of the
    // range and seeds the generator; TRUE when at least one was selected.
    BOOL ResetQuiz(const MarkReader& marked);
    // The next entry to ask; -1 to ask again (the state changed), -2 when
    // the quiz is to end. Shows the messages of a pass's end.
    int PickNextEntry(const MarkReader& marked);
    // Every missed entry gets one more turn in this pass; TRUE when there was one.
    BOOL RequeueMissedEntries();
    // An entry was just asked.
    void NoteAsked(int position);
    // A correct answer: TRUE when the entry is to be deselected (the option
    // is on and it was its first response), which deselects it here.
    BOOL NoteCorrect(int position, BOOL deselectOnFirstCorrect);
    void NoteWrong(int position);

    int CorrectCount() const { return m_correct; }
    int IncorrectCount() const { return m_incorrect; }
    int SelectedCount() const;
    int Asked(int position) const { return InRange(position) ? m_asked[position] : 0; }
    int TimesAsked(int position) const { return InRange(position) ? m_timesAsked[position] : 0; }
    BOOL Selected(int position) const { return InRange(position) && m_selected[position]; }

    // The seed of each reset: the clock in seconds unless a test fixes it.
    std::function<unsigned()> Seed;

    // The texts of a lexicon entry: the stem up to its first "|", and a
    // blank and the constituents up to their first "[" when there are any;
    // the gloss without two leading blanks.
    static CString TargetWord(const CString& stems, const CString& constituents);
    static CString Gloss(const CString& gloss);

private:
    static bool InRange(int position) { return position >= 0 && position < MaxEntries; }

    int m_rangeStart = 1, m_rangeEnd = 0;
    int m_correct = 0, m_incorrect = 0;
    std::vector<int> m_asked = std::vector<int>(MaxEntries);
    std::vector<int> m_missed = std::vector<int>(MaxEntries);
    std::vector<int> m_selected = std::vector<int>(MaxEntries);
    std::vector<int> m_timesAsked = std::vector<int>(MaxEntries);
    std::mt19937 m_random;
};
