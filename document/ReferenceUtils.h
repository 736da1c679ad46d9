#pragma once
// Verse references: how many books, chapters and verses every source text
// has, what its books are called, how a reference is written and how to step
// to the next or previous verse. Everything but the target-language book
// names and the audience name comes from built-in tables, without any file
// or database, because references are built for every verse shown or
// generated.
//
// A stateless service: it holds nothing, so the members are static and an
// object built on the caller's stack (as callers are used to) costs nothing.
// It is no window and derives from nothing.
#include "platform/afx.h"
#include "shared/SourceTextType.h"

class CQM1Doc;

class CReferenceUtils {
public:
    // "Hebrew Old Testament" ... "Community Development Texts" for 0-7, else
    // empty; and back (exact comparison), -1 for any other name.
    static CString GetSourceTextName(int sourceTextType);
    static int GetSourceTextType(const CString& name);

    // Books (or sections, or documents) of a source text; 0 for an unknown type.
    static int GetBookCount(int sourceTextType, CQM1Doc* doc = nullptr);
    static int GetChapterCount(int book, int sourceTextType);
    static int GetVerseCount(int book, int chapter, int sourceTextType, CQM1Doc* doc = nullptr);

    // The book's name; "Out of Range" for a book the source text does not
    // have, empty for type 4 outside 1-66 and for unknown types. With
    // useTargetName the Bible books carry their target-language names.
    static CString GetBookName(int book, int sourceTextType, CQM1Doc* doc = nullptr, BOOL useTargetName = FALSE);
    // The name of a Bible book in the project's target language, "???" when
    // the lexicon does not have it.
    static CString GetTargetBookName(const CString& bibleBookName, CQM1Doc* doc);
    // The lookup itself, over the noun concepts of the source lexicon (names
    // and mappings, parallel lists) and the target noun entries; a count
    // below 0 takes the whole list.
    static CString LookUpTargetBookName(const CString& bibleBookName, const CStringArray& nounConcepts,
        const CStringArray& nounMappings, const CStringArray& targetNouns, int conceptCount = -1,
        int targetNounCount = -1);
    // The book number of a name (exact, case-sensitive), -1 when unknown.
    // Type 3 names of the introduction, questions and commentary sections
    // give the Bible book's number 1-66.
    static int GetBookNumber(int sourceTextType, const CString& name, CQM1Doc* doc = nullptr);
    // The three-letter code of a Bible book 1-66 (type 4 numbering), else "???".
    static CString GetBookCode(int book);

    // "Book chapter:verse"; a chapter outside 1-200 or a verse outside 1-500
    // is written as 0.
    static CString FormatReference(
        int book, int chapter, int verse, int sourceTextType, CQM1Doc* doc = nullptr, BOOL useTargetName = FALSE);
    // With hasPart: "Book chapter:verse:part".
    static CString FormatReferenceWithPart(int book, int chapter, int verse, int part, int sourceTextType,
        BOOL hasPart, CQM1Doc* doc = nullptr, BOOL useTargetName = FALSE);
    // Followed by " (audience name)" when the project's audience has a name.
    static CString FormatReferenceWithAudience(int book, int chapter, int verse, int sourceTextType, int audience,
        CQM1Doc* doc, BOOL useTargetName = FALSE);

    // One verse forward or back in place, across chapters and books; past the
    // end of the source text to its start and back from its start to its end.
    static void NextVerse(int& book, int& chapter, int& verse, int sourceTextType, CQM1Doc* doc = nullptr);
    static void PreviousVerse(int& book, int& chapter, int& verse, int sourceTextType, CQM1Doc* doc = nullptr);

    // Whether "Bible.mdb" (which makes this the Zarn edition) or
    // "HebrewLexicon.mdb" lies in the program folder.
    static BOOL HasBibleDatabase(CQM1Doc* doc = nullptr);
    static BOOL HasHebrewLexicon(CQM1Doc* doc = nullptr);
};
