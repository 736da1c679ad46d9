#pragma once
// The walk of the structure search over the analysed verses of one range or
// of the selected entries of the project's Search Texts list: each verse is
// loaded into the document's verse arrays and handed to the generator's
// structure finder, until a verse holds the structure (the search pauses
// there) or, collecting Problem Texts references, until the texts end. The
// dialog gives the structure texts and the hooks through which the walk
// shows where it is, lets its Cancel Search button be pressed and shows a
// verse found.
#include <functional>

#include "platform/afx.h"

class CQM1Doc;
class CSearchHitOwner;

class CStructureTextSearch {
public:
    explicit CStructureTextSearch(CQM1Doc& doc);

    enum class Outcome { Paused, Finished, Cancelled, Refused, Declined };

    // What is searched for (Part of the pattern editor's texts) and how.
    int SearchCategory = 1;
    int OpenMode = 3;  // 1 the development view, 2 the analysis view, 3 no owner
    CString StructureText, NominalIndexText, TriggerWord;
    BOOL Preprocess = FALSE;
    // Mode 1: the view that opened the search, and whether a verse found is
    // shown there (1 "Analysis Screen") or in the dialog (0 "Word Docs").
    CSearchHitOwner* Owner = nullptr;
    int DisplayChoice = 0;
    BOOL MultipleTexts = FALSE;
    BOOL AddToProblemTexts = FALSE;

    // The texts and where the walk stands.
    int SourceTextType = 4;
    int StartBook = 1, StartChapter = 1, StartVerse = 1;
    int EndBook = 1, EndChapter = 1, EndVerse = 1;
    int CurrentBook = 1, CurrentChapter = 1, CurrentVerse = 1;
    int ResumePosition = 0;
    int FoundTokenCount = 0;
    int HitCount = 0;
    CString ProblemTextsList;
    CString PendingSearchTexts;
    BOOL SearchUnderWay = FALSE;
    BOOL CancelRequested = FALSE;
    // A verse was shown since the search last started from its start.
    BOOL VerseShownSinceStart = FALSE;

    // Hooks: the verse being examined, between two verses (the dialog lets
    // the mouse messages of Cancel Search through), a verse found, the range
    // of the entry taken from the Search Texts list. A verse found that the
    // owner view shows does not reach ShowHit.
    std::function<void(const CString& reference)> ShowReference;
    std::function<void()> BetweenVerses;
    std::function<void()> ShowHit;
    std::function<void()> ShowRange;
    // Asked at the start of each range (not when a paused search goes on):
    // 1 the structure holds a semantically complex concept, so every verse is
    // preprocessed; 0 none; -1 the person declined, and the press ends.
    std::function<int()> CheckComplexConcepts;

    // Start Search / Continue Search once the structure was checked.
    void Press();
    // One range from the current verse; the verse arrays are put back
    // unless a verse is found for an owner view to show.
    Outcome RunSearch();
    void Cancel();
    void AddProblemTextReference(int book, int chapter, int verse, int sourceTextType);
    void ResetToStart();

private:
    CQM1Doc& m_doc;
};
