/*
 * Builds the text of an export by walking a range of verses and appending finished lines to one
 * buffer. Text() empties that buffer and then walks the range either once for each chosen slot or
 * once in all, with the chosen slots side by side at each verse. Both walks hand each verse and
 * slot to ExportTextWithNotes, and both test for the end of the range before they step, so the end
 * verse is included. What a verse holds is asked of the export source, which for a real project
 * passes the questions on to the document. The subtitle text has a walk of its own, which shares
 * the buffer and the stepping but not the layouts.
 */
#include "views/EditTranslation/TargetTextExport.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "document/VerseBooks.h"
#include "shared/SourceTextType.h"
#include "shared/TextParts.h"

namespace {

constexpr const char16_t* kPhaseOne = u"Phase 1 Text";

// Every "_" between "[" and "]" read as a blank; the brackets stay.
CString BlanksInBrackets(const CString& text)
{
    CString out;
    bool inside = false;
    // Brackets are not counted, so the first "]" ends the stretch however many "[" came before it,
    // and a "[" without a "]" runs to the end of the text. For example, "a_b [c_d]" becomes "a_b
    // [c d]".
    for (int i = 0; i < text.GetLength(); ++i) {
        const TCHAR c = text[i];
        if (c == u'[')
            inside = true;
        else if (c == u']')
            inside = false;
        out += CString(inside && c == u'_' ? u' ' : c);
    }
    return out;
}

}  // namespace

// ---- The project as the export reads it ------------------------------------

CString CDocumentExportSource::SavedTargetVerse(int type, int book, int chapter, int verse)
{
    CString text;
    return m_doc.GetSavedTargetVerse(text, book, chapter, verse, type, FALSE, TRUE);
}

CString CDocumentExportSource::EnglishVerseText(int type, int book, int chapter, int verse)
{
    CString text;
    return m_doc.GetVerseText(text, book, chapter, verse, type, u"English", FALSE, TRUE);
}

CString CDocumentExportSource::OtherLanguageLine(const CString& language, int type, int book, int chapter, int verse)
{
    CString text;
    return m_doc.GetVerseText(text, book, chapter, verse, type, language, FALSE, FALSE);
}

CString CDocumentExportSource::PhaseOneText(int type, int book, int chapter, int verse)
{
    CString text;
    // The source text type decides which text the analysis was made from. A type that none of the
    // branches takes gives an empty text, and the export line then holds just its prefix.
    if (type == 0 || type == 1)
        m_doc.GetKJVVerseText(text, book, chapter, verse, FALSE);
    else if (type >= 2 && type <= 4)
        m_doc.GetSourceVerse(text, book, chapter, verse, type, TRUE);
    else if (type == GrammarIntroduction && book == MyExamplesBook && !m_doc.MyExamplesProject.IsEmpty())
        // the examples are the verses of book 11, kept by the project named
        text = m_doc.GetMyExample(m_doc.MyExamplesProject, verse, TRUE);
    return text;
}

BOOL CDocumentExportSource::BeginsWithHeading(int type, int book, int chapter, int verse)
{
    return m_doc.IsAnalyzedVerseFlagSet(book, chapter, verse, type) != 0;
}

BOOL CDocumentExportSource::CarriesFootnote(int type, int book, int chapter, int verse)
{
    // The footnote flag is the document's marked-clause test.
    return m_doc.HasMarkedClause(book, chapter, verse, type) != 0;
}

CString CDocumentExportSource::TargetNotes(int book, int chapter, int verse)
{
    CString notes, fonts;
    // The call takes a second string for the fonts, which the export does not use.
    m_doc.GetVerseNotes(book, chapter, verse, TRUE, notes, fonts);
    return notes;
}

CString CDocumentExportSource::AudienceName(int audience, const CString& language)
{
    return m_doc.GetAudienceName(audience, language);
}

CString CDocumentExportSource::CurrentLanguage() { return m_doc.CurrentProjectName(); }

CString CDocumentExportSource::BookName(int book, int type, BOOL targetName)
{
    return CReferenceUtils::GetBookName(book, type, &m_doc, targetName);
}

// The type comes last here, but first in the calls that read a verse's text. All four are ints, so
// the compiler will not notice a wrong order.
CString CDocumentExportSource::FullReference(int book, int chapter, int verse, int type)
{
    return CReferenceUtils::FormatReference(book, chapter, verse, type, &m_doc);
}

CString CDocumentExportSource::BookCode(int book) { return CReferenceUtils::GetBookCode(book); }

void CDocumentExportSource::NextVerse(int& book, int& chapter, int& verse, int type)
{
    CReferenceUtils::NextVerse(book, chapter, verse, type, &m_doc);
}

CString CDocumentExportSource::SubtitleTiming(int book, int chapter, int verse)
{
    return m_doc.GetVideoSubtitleVerse(book, chapter, verse);
}

int CDocumentExportSource::CurrentAudience() { return m_doc.CurrentAudience; }

// ---- The layouts ------------------------------------------------------------

CTargetTextExport::CTargetTextExport(CTargetTextExportSource& source, const CTargetTextExportOptions& options,
                                     int sourceTextType, const CVerseRange& range)
    : m_source(source)
    , m_options(options)
    , m_type(sourceTextType)
    , m_range(range)
{
}

CString CTargetTextExport::BeforeAnnotation(const CString& line) { return BeforeFirst(line, u"~!~"); }

CString CTargetTextExport::WithoutReference(const CString& line)
{
    // For "Ruth 1:16 But Ruth" the text after the colon is "16 But Ruth", and what follows its
    // first blank is "But Ruth". A reference with nothing after it gives an empty text. The line
    // must really begin with a reference, since a colon in the verse itself would be taken for the
    // one in the reference.
    const int colon = line.Find(u':');
    if (colon < 0)
        return line;
    const CString rest = line.Mid(colon + 1);
    const int blank = rest.Find(u' ');
    return blank < 0 ? CString() : rest.Mid(blank + 1);
}

CString CTargetTextExport::Text()
{
    // Emptied first, so that a second call does not append to the text of the first.
    m_text.Empty();
    if (m_options.Format == CTargetTextExportOptions::Paratext && m_type == 4)
        Line(u"\\id " + m_source.BookCode(m_range.StartBook));
    if (m_options.Interleave)
        Interleaved();
    else
        Sequential();
    Line(CString());
    return m_text;
}

void CTargetTextExport::Line(const CString& text) { m_text += text + kLineEnd; }

// Called once for a verse, before its slots are written, so an interleaved export does not repeat
// the markers for each slot.
void CTargetTextExport::ChapterMarkers(int chapter, int verse)
{
    if (m_options.Format == CTargetTextExportOptions::Paratext && verse == 1) {
        Line(u"\\c " + Decimal(chapter));
        Line(u"\\p");
    }
}

BOOL CTargetTextExport::Step(int& book, int& chapter, int& verse)
{
    // A walk that comes round to its start again, or that does not move,
    // has no end reference ahead of it.
    const int b = book, c = chapter, v = verse;
    // The reference is moved on in place, even when the answer is FALSE. The callers leave their
    // loops at once in that case and do not use it again.
    m_source.NextVerse(book, chapter, verse, m_type);
    if (book == b && chapter == c && verse == v)
        return FALSE;
    return !(book == m_range.StartBook && chapter == m_range.StartChapter && verse == m_range.StartVerse);
}

CString CTargetTextExport::SlotName(int slot, const CString& language)
{
    // The Phase 1 Text has one fixed name, whatever language is asked for; the audiences' names
    // depend on the language.
    return slot == 0 ? CString(kPhaseOne) : m_source.AudienceName(slot, language);
}

void CTargetTextExport::Sequential()
{
    const BOOL paratext = m_options.Format == CTargetTextExportOptions::Paratext;
    // Each chosen slot gets a complete text of its own: title, book name and then the whole range
    // from its start.
    for (int slot = 0; slot <= 5; ++slot) {
        if (!m_options.Slots[slot])
            continue;
        // The title grows with the choices: for a project named French and an audience called
        // Adults in both languages, including English gives "French-Adults and English-Adults". An
        // audience without a name adds no hyphen.
        CString title = m_source.CurrentLanguage();
        const CString name = SlotName(slot, CString());
        if (!name.IsEmpty())
            title += u"-" + name;
        if (m_options.IncludeEnglish) {
            title += u" and English";
            const CString english = SlotName(slot, u"English");
            if (!english.IsEmpty())
                title += u"-" + english;
        }
        if (m_options.IncludeOther) {
            title += u" and " + m_options.OtherLanguage;
            // For slot 0 the other language stands in the title without a name after it.
            const CString other = slot == 0 ? CString() : m_source.AudienceName(slot, m_options.OtherLanguage);
            if (!other.IsEmpty())
                title += u"-" + other;
        }
        Line(paratext ? u"\\mt1 " + title : title);
        Line(CString());

        CString book;
        if (m_type == 4) {
            book = m_source.BookName(m_range.StartBook, m_type, TRUE);
            if (m_options.IncludeEnglish)
                book += u"  -  " + m_source.BookName(m_range.StartBook, m_type, FALSE);
            if (m_options.IncludeOther)
                book += u"  -  " + m_source.BookName(m_range.StartBook, m_type, FALSE);
        } else {
            book = m_source.BookName(m_range.StartBook, m_type, FALSE);
        }
        Line(paratext && m_type == 4 ? u"\\mt1 " + book : book);
        Line(CString());

        int b = m_range.StartBook, c = m_range.StartChapter, v = m_range.StartVerse;
        for (;;) {
            ChapterMarkers(c, v);
            ExportTextWithNotes(b, c, v, slot);
            if (paratext)
                Line(u"\\p");
            // The end is tested before the step, so the end verse has been written and the walk
            // does not move past it. The empty line sets this slot's text off from the next one.
            if (m_range.IsEnd(b, c, v) || !Step(b, c, v)) {
                Line(CString());
                break;
            }
            // The reference has already moved on, so this puts an empty line before the first
            // verse of a new chapter.
            if (v == 1)
                Line(CString());
        }
    }
}

void CTargetTextExport::Interleaved()
{
    Line(m_source.BookName(m_range.StartBook, 4, TRUE));
    Line(CString());
    int b = m_range.StartBook, c = m_range.StartChapter, v = m_range.StartVerse;
    for (;;) {
        ChapterMarkers(c, v);
        // The slots of one verse follow each other directly; the empty line comes after the last
        // of them.
        for (int slot = 0; slot <= 5; ++slot)
            if (m_options.Slots[slot])
                ExportTextWithNotes(b, c, v, slot);
        if (m_range.IsEnd(b, c, v) || !Step(b, c, v))
            break;
        Line(CString());
        // A new chapter is set off by two empty lines, the one after every verse and this one.
        if (v == 1)
            Line(CString());
    }
}

void CTargetTextExport::SplitHeading(CString& text)
{
    // The heading runs through the text's first "."; the verse goes on after
    // the "." and the blank that follows it. Without a "." there is no
    // heading to take off: the whole text is the verse.
    const int dot = text.Find(u'.');
    if (dot < 0)
        return;
    const CString heading = text.Left(dot + 1);
    // For "Creation. In the beginning" the dot is at 8, the heading is "Creation." and the verse
    // starts again at 10. The heading is written at once, so a caller must split its text before
    // it writes the verse's own line.
    text = text.Mid(dot + 2);
    if (m_options.Format == CTargetTextExportOptions::Paratext) {
        Line(u"\\s " + heading);
        Line(u"\\p");
    } else {
        Line(heading);
    }
}

// Writes one verse for one slot in a fixed order: English line, target line, footnote, other
// language, notes, closing empty line. The heading and footnote flags belong to the verse, not to
// a text, so the same heading flag governs the English, target and other-language texts.
void CTargetTextExport::ExportTextWithNotes(int book, int chapter, int verse, int slot)
{
    const CTargetTextExportOptions& o = m_options;
    const BOOL heading = m_source.BeginsWithHeading(m_type, book, chapter, verse);
    const BOOL footnoteFlag = m_source.CarriesFootnote(m_type, book, chapter, verse);

    CString prefix;
    switch (o.Format) {
    case CTargetTextExportOptions::FullReference:
        prefix = m_source.FullReference(book, chapter, verse, m_type);
        break;
    case CTargetTextExportOptions::Publishable:
        // The publishable layout has no chapter in its prefix, so verse 1 is preceded by a line
        // with the chapter word and number; verse 16 is then led by "16.".
        if (verse == 1)
            Line(o.ChapterWord + u" " + Decimal(chapter));
        prefix = Decimal(verse) + u".";
        break;
    default:
        prefix = u"\\v " + Decimal(verse) + u" ";
        break;
    }
    // The plain prefix is kept because the target line may add the slot's name to its own copy,
    // while the other-language line goes without one.
    const CString kept = prefix;

    if (o.IncludeEnglish) {
        CString englishPrefix =
            o.Format == CTargetTextExportOptions::FullReference ? m_source.FullReference(book, chapter, verse, m_type)
                                                                : kept;
        // The English line is that of the audience chosen in the options, whichever slot is being
        // written.
        CString english =
            CQM1Doc::GetAudienceLine(m_source.EnglishVerseText(m_type, book, chapter, verse), o.EnglishAudience);
        if (o.EnglishAudience == 1)
            english = WithoutReference(english);
        english = BeforeAnnotation(english);
        if (o.Interleave) {
            const CString name = SlotName(slot, u"English");
            if (!name.IsEmpty())
                englishPrefix += u" (" + name + u")";
        }
        if (heading)
            SplitHeading(english);
        Line(englishPrefix + u" " + english);
    }

    CString targetPrefix = kept;
    if (o.Interleave) {
        const CString name = SlotName(slot, CString());
        if (!name.IsEmpty())
            targetPrefix += u" (" + name + u")";
    }

    CString text;
    // Slot 0 keeps what follows "~!~", while an audience's line is cut before it. The branch for
    // an annotated text further down therefore serves the Phase 1 Text.
    if (slot == 0)
        text = m_source.PhaseOneText(m_type, book, chapter, verse);
    else
        text = BeforeAnnotation(CQM1Doc::GetAudienceLine(m_source.SavedTargetVerse(m_type, book, chapter, verse), slot));
    // The word marks go before the footnote word is looked for, as a mark inside that word would
    // keep it from being found.
    text.Replace(u"|", u"");

    CString footnote;
    const int mark = text.Find(u"~!~");
    if (mark >= 0) {
        // The annotation gets a line of its own, led by a tab: "word~!~[a_b]" gives the prefix and
        // "word", then a tab and "[a b]". Heading and footnote are not split off such a text.
        Line(targetPrefix + u" " + text.Left(mark) + kLineEnd + u"\t" + BlanksInBrackets(text.Mid(mark + 3)));
    } else {
        if (heading)
            SplitHeading(text);
        // The footnote runs from its word to the end of the text and keeps the word: "He went.
        // Footnote: Or walked" leaves "He went. " for the verse and "Footnote: Or walked" for the
        // note. If the word is not in the text, the verse is written whole and no footnote
        // follows.
        if (footnoteFlag && !o.FootnoteWord.IsEmpty()) {
            const int at = text.Find(o.FootnoteWord);
            if (at >= 0) {
                footnote = text.Mid(at);
                text = text.Left(at);
            }
        }
        Line(targetPrefix + u" " + text);
    }

    if (footnoteFlag && !footnote.IsEmpty()) {
        if (o.Format == CTargetTextExportOptions::Paratext)
            Line(u"\\f + \\fr " + Decimal(chapter) + u":" + Decimal(verse) + u" \\ft " + footnote + u"\\f*");
        else
            Line(footnote);
    }

    if (o.IncludeOther) {
        // The source hands over a single audience's line here, so no line has to be picked out as
        // for the English text. The reference comes off first, then the annotation.
        CString other =
            BeforeAnnotation(WithoutReference(m_source.OtherLanguageLine(o.OtherLanguage, m_type, book, chapter, verse)));
        if (heading)
            SplitHeading(other);
        Line(kept + u" " + other);
    }

    if (o.IncludeNotes) {
        const CString notes = m_source.TargetNotes(book, chapter, verse);
        // Notes of exactly two blanks count as none.
        if (!notes.IsEmpty() && notes != u"  ")
            Line(u"Translation Notes: " + notes);
    }

    // One empty line closes the verse however many of these choices are set.
    if (o.IncludeEnglish || o.BlankLine || o.IncludeNotes)
        Line(CString());
}

CString CTargetTextExport::SubtitleText(CTargetTextExportSource& source, const CVerseRange& range, int audience)
{
    CTargetTextExportOptions none;
    // The options are defaults because this walk uses only Line and Step, which do not read them.
    // The type 5 given here steers the stepping and has to agree with the type used to read the
    // verses below.
    CTargetTextExport walk(source, none, 5, range);
    int b = range.StartBook, c = range.StartChapter, v = range.StartVerse;
    // Each verse gives four lines: its number counted from 1, the timing, the text and an empty
    // line. The first verse is written before the end is tested, so even a range of one verse
    // gives an entry.
    for (int counter = 1;; ++counter) {
        walk.Line(Decimal(counter));
        walk.Line(source.SubtitleTiming(b, c, v));
        walk.Line(BeforeAnnotation(CQM1Doc::GetAudienceLine(source.SavedTargetVerse(5, b, c, v), audience)));
        walk.Line(CString());
        if (range.IsEnd(b, c, v) || !walk.Step(b, c, v))
            break;
    }
    // The buffer is returned directly, without the closing empty line that Text() adds.
    return walk.m_text;
}
