#pragma once
// The target text export: the lines of a text file in one of three layouts
// (full references, publishable references, standard-format markers),
// sequential or interleaved, and the subtitle file. What a verse holds comes
// through CTargetTextExportSource, so the layouts are built the same from the
// project's tables and from a small table in a test.
#include <vector>

#include "platform/afx.h"
#include "views/EditTranslation/EditTranslationLayout.h"

class CQM1Doc;

// The choices of the "Export Text" dialog.
struct CTargetTextExportOptions {
    enum Format { FullReference = 0, Publishable = 1, Paratext = 2 };
    // Slot 0 the Phase 1 Text, slots 1-5 the audiences.
    BOOL Slots[6] = {};
    BOOL IncludeNotes = FALSE;
    BOOL IncludeEnglish = FALSE;
    int EnglishAudience = 1;
    BOOL IncludeOther = FALSE;
    CString OtherLanguage;
    BOOL BlankLine = FALSE;
    BOOL RowPerSentence = FALSE;
    BOOL NotesColumn = FALSE;
    int Format = FullReference;
    BOOL Interleave = FALSE;
    CString ChapterWord;
    CString FootnoteWord = u"Footnote:";
};

// What the export reads of a verse and of the project.
class CTargetTextExportSource {
public:
    virtual ~CTargetTextExportSource() = default;
    // All audience lines of the verse's saved target text.
    virtual CString SavedTargetVerse(int type, int book, int chapter, int verse) = 0;
    // All audience lines of the English project's saved text, each line
    // led by the verse's reference as the English project shows it.
    virtual CString EnglishVerseText(int type, int book, int chapter, int verse) = 0;
    // The current audience's line of another language's saved text, led by
    // the verse's reference.
    virtual CString OtherLanguageLine(const CString& language, int type, int book, int chapter, int verse) = 0;
    // The text the analysis was made from ("Phase 1 Text").
    virtual CString PhaseOneText(int type, int book, int chapter, int verse) = 0;
    virtual BOOL BeginsWithHeading(int type, int book, int chapter, int verse) = 0;
    virtual BOOL CarriesFootnote(int type, int book, int chapter, int verse) = 0;
    virtual CString TargetNotes(int book, int chapter, int verse) = 0;
    virtual CString AudienceName(int audience, const CString& language) = 0;
    virtual CString CurrentLanguage() = 0;
    virtual CString BookName(int book, int type, BOOL targetName) = 0;
    virtual CString FullReference(int book, int chapter, int verse, int type) = 0;
    virtual CString BookCode(int book) = 0;
    virtual void NextVerse(int& book, int& chapter, int& verse, int type) = 0;
    virtual CString SubtitleTiming(int book, int chapter, int verse) = 0;
    virtual int CurrentAudience() = 0;
};

// The export source of a project.
class CDocumentExportSource : public CTargetTextExportSource {
public:
    explicit CDocumentExportSource(CQM1Doc& doc)
        : m_doc(doc)
    {
    }
    CString SavedTargetVerse(int type, int book, int chapter, int verse) override;
    CString EnglishVerseText(int type, int book, int chapter, int verse) override;
    CString OtherLanguageLine(const CString& language, int type, int book, int chapter, int verse) override;
    CString PhaseOneText(int type, int book, int chapter, int verse) override;
    BOOL BeginsWithHeading(int type, int book, int chapter, int verse) override;
    BOOL CarriesFootnote(int type, int book, int chapter, int verse) override;
    CString TargetNotes(int book, int chapter, int verse) override;
    CString AudienceName(int audience, const CString& language) override;
    CString CurrentLanguage() override;
    CString BookName(int book, int type, BOOL targetName) override;
    CString FullReference(int book, int chapter, int verse, int type) override;
    CString BookCode(int book) override;
    void NextVerse(int& book, int& chapter, int& verse, int type) override;
    CString SubtitleTiming(int book, int chapter, int verse) override;
    int CurrentAudience() override;

private:
    CQM1Doc& m_doc;
};

class CTargetTextExport {
public:
    CTargetTextExport(CTargetTextExportSource& source, const CTargetTextExportOptions& options, int sourceTextType,
                      const CVerseRange& range);

    // The whole text file: every line ended by CR LF (the byte-order mark is
    // the file's, not the text's).
    CString Text();
    // The subtitle file's text for `audience`'s line of each verse.
    static CString SubtitleText(CTargetTextExportSource& source, const CVerseRange& range, int audience);

    // The part of a line before "~!~".
    static CString BeforeAnnotation(const CString& line);
    // A line without the verse's reference in front of it: through the first
    // ":" and the blank after it; the line as it is when it holds no ":".
    static CString WithoutReference(const CString& line);

private:
    void Line(const CString& text);
    // The chapter's markers before its verse 1 (standard-format markers only).
    void ChapterMarkers(int chapter, int verse);
    void Sequential();
    void Interleaved();
    // The walk from the start reference to the end reference; FALSE when a
    // step does not lead on (past the last book), so the walk ends.
    BOOL Step(int& book, int& chapter, int& verse);
    void ExportTextWithNotes(int book, int chapter, int verse, int slot);
    // Writes the heading that leads a verse's text and takes it off the text.
    void SplitHeading(CString& text);
    CString SlotName(int slot, const CString& language);

    CTargetTextExportSource& m_source;
    CTargetTextExportOptions m_options;
    int m_type;
    CVerseRange m_range;
    CString m_text;
    int m_steps = 0;
};
