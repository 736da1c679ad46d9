#pragma once
// Reading Duvu Zuzodiv book files: the USFM layout ("\c ", "\v n text") and the
// commentary layout ("Chapter ", "v" verses, "Verse" paragraphs, "Word List").
// Both are 8-bit files read through the ANSI code page, so UTF-8 quotation
// marks arrive as their bytes ("â€™" and the like) and are repaired here.
#include <functional>
#include <vector>

#include "platform/afx.h"

struct DuvuZuzodivVerse {
    int chapter = 0;
    int verse = 0;
    CString chapterLabel; // the heading's text after "Chapter "
    CString verseLabel; // the first number of the verse mark, as written
    CString text;
};

struct DuvuZuzodivCommentary {
    std::vector<DuvuZuzodivVerse> verses; // the Bible text
    std::vector<DuvuZuzodivVerse> comments; // paragraphs, split over their verses
    std::vector<CString> problems; // paragraphs not read, and why
};

class CDuvuZuzodivText {
public:
    // The text of a USFM verse with its word marks taken out and the UTF-8
    // quotation marks, as read through Windows-1252, made plain quotes.
    static CString CleanUsfmText(const CString& text);
    // The verses of a USFM book text from start chapter:verse on, ending after
    // the verse equal to end chapter:verse (or at the end of the text).
    static std::vector<DuvuZuzodivVerse> ReadUsfm(
        const CString& text, int startChapter, int startVerse, int endChapter, int endVerse);
    // The Bible verses and commentary paragraphs of a commentary book text, up
    // to its "Word List". A paragraph whose range runs past its chapter's
    // verses (versesOf, given the chapter; the most any chapter has where it
    // gives none) is not read and named in problems.
    static DuvuZuzodivCommentary ReadCommentary(const CString& text, std::function<int(int)> versesOf = nullptr);
    // The comment-free text of a commentary book: "chapter:verse text" lines.
    static CString VersesWithoutComments(const DuvuZuzodivCommentary& book);
    // The number of periods in the text.
    static int CountSentences(const CString& text);
};
