/*
 * Answers questions about verse references from constant tables, so the counts and the source
 * names need no open document. Verse counts are packed in digit strings: ChapterCount measures a
 * string, VerseCount decodes one entry, and Entry turns a one-based number into a table row or
 * null. Numbers of the whole Bible and of the missions sections are first mapped onto one of the
 * two testament tables. NextVerse and PreviousVerse build on the three count methods, and the
 * Format methods build on GetBookName, which goes through the document's lexicon when target names
 * are wanted.
 */
#include "document/ReferenceUtils.h"

#include <algorithm>
#include <iterator>

#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

// The width of an entry is not stored here, so whoever reads verses must pass the right one: 3 for
// OldTestament, 2 for NewTestament and CommunityDocuments. The Old Testament needs three digits
// because one psalm has 176 verses. A wrong width raises no error, it just cuts the string in the
// wrong places.
struct Book {
    const char16_t* name;
    const char16_t* code;
    const char* verses;  // one fixed-width decimal entry per chapter
};

// The Old Testament: name, code, then the verse count of each chapter as
// three digits, chapter by chapter.
constexpr Book OldTestament[] = {
    {u"Genesis", u"GEN", "031025024026032022024022029032032020018024021016027033038018034024020067034035046022035043055032020031029043036030023023057038034034028034031022033026"},
    {u"Exodus", u"EXO", "022025022031023030025032035029010051022031027036016027025026036031033018040037021043046038018035023035035038029031043038"},
    {u"Leviticus", u"LEV", "017016017035019030038036024020047008059057033034016030037027024033044023055046034"},
    {u"Numbers", u"NUM", "054034051049031027089026023036035016033045041050013032022029035041030025018065023031040016054042056029034013"},
    {u"Deuteronomy", u"DEU", "046037029049033025026020029022032032018029023022020022021020023030025022019019026068029020030052029012"},
    {u"Joshua", u"JOS", "018024017024015027026035027043023024033015063010018028051009045034016033"},
    {u"Judges", u"JDG", "036023031024031040025035057018040015025020020031013031030048025"},
    {u"Ruth", u"RUT", "022023018022"},
    {u"1 Samuel", u"1SA", "028036021022012021017022027027015025023052035023058030024042015023029022044025012025011031013"},
    {u"2 Samuel", u"2SA", "027032039012025023029018013019027031039033037023029033043026022051039025"},
    {u"1 Kings", u"1KI", "053046028034018038051066028029043033034031034034024046021043029053"},
    {u"2 Kings", u"2KI", "018025027044027033020029037036021021025029038020041037037021026020037020030"},
    {u"1 Chronicles", u"1CH", "054055024043026081040040044014047040014017029043027017019008030019032031031032034021030"},
    {u"2 Chronicles", u"2CH", "017018017022014042022018031019023016022015019014019034011037020012021027028023009027036027021033025033027023"},
    {u"Ezra", u"EZR", "011070013024017022028036015044"},
    {u"Nehemiah", u"NEH", "011020032023019019073018038039036047031"},
    {u"Esther", u"EST", "022023015017014014010017032003"},
    {u"Job", u"JOB", "022013026021027030021022035022020025028022035022016021029029034030017025006014023028025031040022033037016033024041030024034017"},
    {u"Psalms", u"PSA", "006012008008012010017009020018007008006007005011015050014009013031006010022012014009011012024011022022028012040022013017013011005026017011009014020023019009006007023013011011017012008012011010013020007035036005024020028023010012020072013019016008018012013017007018052017016015005023011013012009009005008028022035045048043013031007010010009008018019002029176007008009004008005006005006008008003018003003021026009008024013010007012015021010020014009006"},
    {u"Proverbs", u"PRO", "033022035027023035027036018032031028025035033033028024029030031029035034028028027028027033031"},
    {u"Ecclesiastes", u"ECC", "018026022016020012029017018020010014"},
    {u"Song of Solomon", u"SNG", "017017011016016013013014"},
    {u"Isaiah", u"ISA", "031022026006030013025022021034016006022032009014014007025006017025018023012021013029024033009020024017010022038022008031029025028028025013015022026011023015012017013012021014021022011012019012025024"},
    {u"Jeremiah", u"JER", "019037025031031030034022026025023017027022021021027023015018014030040010038024022017032024040044026022019032021028018016018022013030005028007047039046064034"},
    {u"Lamentations", u"LAM", "022022066022022"},
    {u"Ezekiel", u"EZK", "028010027017017014027018011022025028023023008063024032014049032031049027017021036026021026018032033031015038028023029049026020027031025024023035"},
    {u"Daniel", u"DAN", "021049030037031028028027027021045013"},
    {u"Hosea", u"HOS", "011023005019015011016014017015012014016009"},
    {u"Joel", u"JOL", "020032021"},
    {u"Amos", u"AMO", "015016015013027014017014015"},
    {u"Obadiah", u"OBA", "021"},
    {u"Jonah", u"JON", "017010010011"},
    {u"Micah", u"MIC", "016013012013015016020"},
    {u"Nahum", u"NAM", "015013019"},
    {u"Habakkuk", u"HAB", "017020019"},
    {u"Zephaniah", u"ZEP", "018015020"},
    {u"Haggai", u"HAG", "015023"},
    {u"Zechariah", u"ZEC", "021013010014011015014023017012017014009021"},
    {u"Malachi", u"MAL", "014017018006"},
};

// The New Testament, two digits per chapter.
constexpr Book NewTestament[] = {
    {u"Matthew", u"MAT", "25231725483429343842305058363928273530344646395146756620"},
    {u"Mark", u"MRK", "45283541435637385052334437724720"},
    {u"Luke", u"LUK", "805238443949505662425459353532313743484738715653"},
    {u"John", u"JHN", "512536544771535941425750383127332640423125"},
    {u"Acts", u"ACT", "26472637421560404348302552284140342841384030352727324431"},
    {u"Romans", u"ROM", "32293125212325393321362114233327"},
    {u"1 Corinthians", u"1CO", "31162321132040132733343113405824"},
    {u"2 Corinthians", u"2CO", "24171818211816241518332113"},
    {u"Galatians", u"GAL", "242129312618"},
    {u"Ephesians", u"EPH", "232221323324"},
    {u"Philippians", u"PHP", "30302123"},
    {u"Colossians", u"COL", "29232518"},
    {u"1 Thessalonians", u"1TH", "1020131828"},
    {u"2 Thessalonians", u"2TH", "121718"},
    {u"1 Timothy", u"1TI", "201516162521"},
    {u"2 Timothy", u"2TI", "18261722"},
    {u"Titus", u"TIT", "161515"},
    {u"Philemon", u"PHM", "25"},
    {u"Hebrews", u"HEB", "14181916142028132839402925"},
    {u"James", u"JAS", "2726181720"},
    {u"1 Peter", u"1PE", "2525221914"},
    {u"2 Peter", u"2PE", "212218"},
    {u"1 John", u"1JN", "1029242121"},
    {u"2 John", u"2JN", "13"},
    {u"3 John", u"3JN", "15"},
    {u"Jude", u"JUD", "25"},
    {u"Revelations", u"REV", "20292211141717132111191718200821182421152721"},
};

// The table sizes also fix the numbering across both testaments: 39 books here put Matthew at 40
// in type 4. Some code below writes 39, 40 and 66 as plain numbers, so the tables cannot grow on
// their own.
constexpr int OldTestamentBooks = static_cast<int>(std::size(OldTestament));
constexpr int NewTestamentBooks = static_cast<int>(std::size(NewTestament));

// The position is the source text type, starting at 0, so the order must stay in step with the
// type constants and with BookCounts.
constexpr const char16_t* SourceTextNames[] = {
    u"Hebrew Old Testament",
    u"Greek New Testament",
    u"Greek Grammar Introduction",
    u"Missions Documents",
    u"Bible",
    u"Video Subtitles",
    u"Grammar Introduction",
    u"Community Development Texts",
};

// Indexed by source text type. The figures are written by hand and must match the tables: 39 and
// 27 books, 5 Greek grammar sections, 11 grammar sections and 3 community documents. A row added
// to one of those tables stays out of reach of NextVerse until its count here is raised too.
constexpr int BookCounts[] = {39, 27, 5, 199, 66, 1, 11, 3};

struct Section {
    const char16_t* name;
    int verses;  // the same in every chapter
};

constexpr Section GreekGrammarSections[] = {
    {u"Nouns", 7}, {u"Verbs", 42}, {u"Adjectives", 9}, {u"Noun Phrases", 31}, {u"Clauses", 55},
};

constexpr Section GrammarSections[] = {
    {u"Nouns", 15}, {u"Verbs", 27}, {u"Adjectives", 19}, {u"Adverbs", 7}, {u"Adpositions", 21},
    {u"Pronouns", 37}, {u"Noun Phrases", 26}, {u"Clauses", 105}, {u"Discourse", 11},
    {u"Theta Grids", 300}, {u"My Examples", 500},
};

// Two digits per chapter.
constexpr Book CommunityDocuments[] = {
    {u"Infected Eye", u"", "21"},
    {u"Ombri's Story", u"", "1618151311"},
    {u"Avian Influenza", u"", "1210130711"},
};

constexpr const char16_t* MiniSeriesName = u"The Bible Mini-series";
constexpr const char16_t* BibleStoriesName = u"Bible Stories";
// Serves as a marker as well as a text: GetBookName compares its result with it to decide whether
// to report an invalid book.
constexpr const char16_t* OutOfRange = u"Out of Range";
// The missions documents hold three blocks of 66 sections, one section per Bible book:
// introductions 1-66, questions 67-132 and commentaries 133-198. The stories follow as 3 * 66 + 1
// = 199.
constexpr int BibleStoriesSection = 199;

// Looks up a row by its one-based number and gives null for 0, negative numbers and numbers past
// the end, so callers test the pointer instead of the range. The pointer leads into the constant
// table and is not to be freed.
template <typename T, std::size_t N>
const T* Entry(const T (&table)[N], int number)
{
    return number >= 1 && number <= static_cast<int>(N) ? &table[number - 1] : nullptr;
}

// The chapter count is not stored but follows from the string length. For Ruth, "022023018022" has
// 12 characters, and 12 / 3 gives 4 chapters.
int ChapterCount(const Book* book, int width)
{
    int length = 0;
    while (book->verses[length] != '\0')
        ++length;
    return length / width;
}

// The verse count of a chapter from the book's digit string; 0 beyond it.
int VerseCount(const Book* book, int width, int chapter)
{
    // This check keeps the pointer arithmetic below inside the digit string.
    if (chapter < 1 || chapter > ChapterCount(book, width))
        return 0;
    // Reads the width digits of one chapter from left to right. For Ruth 2 with width 3 these are
    // characters 3 to 5, "023", and count goes 0, 2, 23. Leading zeros therefore do no harm.
    int count = 0;
    for (const char* p = book->verses + (chapter - 1) * width; p < book->verses + chapter * width; ++p)
        count = count * 10 + (*p - '0');
    return count;
}

// A Bible book 1-66 (or any other number) in the type 4 numbering as a book of
// type 0 or 1.
void ToTestament(int& book, int& type)
{
    // Book 40 becomes New Testament book 1 and 66 becomes 27. Numbers outside 1-66 are not
    // rejected here: 67 turns into 28 and 0 stays 0, and both are then refused by Entry.
    if (book >= 40) {
        book -= 39;
        type = GreekNewTestament;
    } else {
        type = HebrewOldTestament;
    }
}

// A Questions or Commentary section 67-198 of the missions documents as the
// Bible book it covers, in the type 4 numbering.
int CoveredBibleBook(int section)
{
    // At most one of the two subtractions applies to sections 67-198. Commentary 150 becomes 18 at
    // once and skips the second test, while Questions 84 passes the first test and becomes 18 in
    // the second.
    if (section > 132)
        section -= 132;
    if (section > 66)
        section -= 66;
    return section;
}

CString Digits(int value)
{
    CString text;
    text.Format(u"%i", value);
    return text;
}

// The chapter and verse as a reference writes them: 0 outside 1-200 and 1-500.
CString ChapterText(int chapter) { return Digits(chapter >= 1 && chapter <= 200 ? chapter : 0); }
CString VerseText(int verse) { return Digits(verse >= 1 && verse <= 500 ? verse : 0); }

}  // namespace

CString CReferenceUtils::GetSourceTextName(int sourceTextType)
{
    // Types start at 0 but Entry counts from 1, hence the + 1. Type -1 becomes 0 and gives the
    // empty name.
    const auto* name = Entry(SourceTextNames, sourceTextType + 1);
    return name ? CString(*name) : CString();
}

int CReferenceUtils::GetSourceTextType(const CString& name)
{
    for (int type = 0; type < static_cast<int>(std::size(SourceTextNames)); ++type)
        if (name == SourceTextNames[type])
            return type;
    return -1;
}

int CReferenceUtils::GetBookCount(int sourceTextType, CQM1Doc* /*doc*/)
{
    const int* count = Entry(BookCounts, sourceTextType + 1);
    return count ? *count : 0;
}

// Reduces the missions sections and the whole Bible to a testament and its own book number first,
// so that one switch serves every source text. The order of the two conversions matters, because
// the first one hands its result to the second as a type 4 book.
int CReferenceUtils::GetChapterCount(int book, int sourceTextType)
{
    if (sourceTextType == MissionsDocuments) {
        // An introduction is a single chapter, whatever the length of its Bible book. Numbers
        // below 1 are not filtered out and give 1 as well.
        if (book < 67)
            return 1;
        if (book == BibleStoriesSection)
            return 100;
        if (book > BibleStoriesSection)
            return 0;
        // Questions and commentaries have as many chapters as the book they cover. Section 68 maps
        // to book 2, Exodus, and so has 40 chapters.
        book = CoveredBibleBook(book);
        sourceTextType = EnglishBible;
    }
    if (sourceTextType == EnglishBible)
        ToTestament(book, sourceTextType);
    switch (sourceTextType) {
    case HebrewOldTestament:
        if (const Book* b = Entry(OldTestament, book))
            return ChapterCount(b, 3);
        return 0;
    case GreekNewTestament:
        if (const Book* b = Entry(NewTestament, book))
            return ChapterCount(b, 2);
        return 0;
    case VideoSubtitles:
        return book == 1 ? 10 : 0;
    case CommunityDevelopmentTexts:
        if (const Book* b = Entry(CommunityDocuments, book))
            return ChapterCount(b, 2);
        return 0;
    default:
        // The two grammar introductions end up here, with one chapter for a section. The book
        // number is not looked at, so a caller cannot use this result to tell whether the section
        // exists.
        return sourceTextType < 0 ? 0 : 1;
    }
}

// Takes the same route as GetChapterCount: missions sections to Bible books, Bible books to a
// testament, then the table. For the texts with digit strings, a book or chapter that does not
// exist gives 0, which NextVerse treats as a finished chapter.
int CReferenceUtils::GetVerseCount(int book, int chapter, int sourceTextType, CQM1Doc* /*doc*/)
{
    if (sourceTextType == MissionsDocuments) {
        // Introductions and stories have a flat number of verses, returned without a look at the
        // chapter.
        if (book < 67)
            return 50;
        if (book >= BibleStoriesSection)
            return 20;
        book = CoveredBibleBook(book);
        sourceTextType = EnglishBible;
    }
    if (sourceTextType == EnglishBible)
        ToTestament(book, sourceTextType);
    switch (sourceTextType) {
    case HebrewOldTestament:
        if (const Book* b = Entry(OldTestament, book))
            return VerseCount(b, 3, chapter);
        return 0;
    case GreekNewTestament:
        if (const Book* b = Entry(NewTestament, book))
            return VerseCount(b, 2, chapter);
        return 0;
    case CommunityDevelopmentTexts:
        if (const Book* b = Entry(CommunityDocuments, book))
            return VerseCount(b, 2, chapter);
        return 0;
    case GreekGrammarIntroduction:
        // The chapter is ignored for the grammar sections, since a section has one figure for its
        // verses.
        if (const Section* s = Entry(GreekGrammarSections, book))
            return s->verses;
        return 0;
    case GrammarIntroduction:
        if (const Section* s = Entry(GrammarSections, book))
            return s->verses;
        return 0;
    case VideoSubtitles:
        return book == 1 ? 999 : 0;
    default:
        return 0;
    }
}

CString CReferenceUtils::GetBookName(int book, int sourceTextType, CQM1Doc* doc, BOOL useTargetName)
{
    // Kept because ToTestament overwrites type, and the section word at the end depends on what
    // the caller asked for.
    const int givenType = sourceTextType;
    CString sectionWord;
    int type = sourceTextType;
    if (type == MissionsDocuments && book >= 1 && book <= 198) {
        sectionWord = u" Introduction";
        // The blocks are tested from the top down. Section 150 becomes book 18 with " Commentary"
        // and no longer exceeds 66, so the second test leaves it alone and the result is "Job
        // Commentary". Section 84 also becomes 18, but with " Questions".
        if (book > 132) {
            sectionWord = u" Commentary";
            book -= 132;
        }
        if (book > 66) {
            sectionWord = u" Questions";
            book -= 66;
        }
        // From here on a missions section is handled as an ordinary Bible book, including the
        // translation of its name.
        ToTestament(book, type);
    } else if (type == EnglishBible && book >= 1 && book <= 66) {
        ToTestament(book, type);
    }

    CString name;
    switch (type) {
    case HebrewOldTestament:
    case GreekNewTestament: {
        const Book* b = type == HebrewOldTestament ? Entry(OldTestament, book) : Entry(NewTestament, book);
        name = b ? CString(b->name) : CString(OutOfRange);
        if (b && useTargetName)
            name = GetTargetBookName(name, doc);
        break;
    }
    case GreekGrammarIntroduction:
        if (const Section* s = Entry(GreekGrammarSections, book))
            name = s->name;
        else
            name = OutOfRange;
        break;
    case GrammarIntroduction:
        if (const Section* s = Entry(GrammarSections, book))
            name = s->name;
        else
            name = OutOfRange;
        break;
    case CommunityDevelopmentTexts:
        if (const Book* b = Entry(CommunityDocuments, book))
            name = b->name;
        else
            name = OutOfRange;
        break;
    case MissionsDocuments:
        // Sections 1-198 have been given a testament type above, so 199 is the only valid number
        // that still arrives here.
        name = book == BibleStoriesSection ? BibleStoriesName : OutOfRange;
        break;
    case VideoSubtitles:
        name = book == 1 ? MiniSeriesName : OutOfRange;
        break;
    default:
        break;  // type 4 outside 1-66 and unknown types have no name
    }
    if (givenType == MissionsDocuments && !sectionWord.IsEmpty())
        name += sectionWord;
    // Converted numbers are within their table, so type and book in the message are still the
    // values the caller passed in.
    if (name == OutOfRange) {
        CString message;
        message.Format(u"Tried to retrieve the book name, but SourceText=%i, Book=%i.  One of these values is invalid.",
                       type, book);
        // A batch names each text and book once, not once per verse.
        const auto* batch = dynamic_cast<const CCollectedMessages*>(AfxGetMessageSink());
        // The comparison uses the full text, which contains type and book, so another invalid book
        // is still reported. If the current sink is not a collecting one, batch is null and the
        // message box appears on each call.
        const bool collected =
            batch && std::any_of(batch->Messages().begin(), batch->Messages().end(),
                                 [&](const AfxShownMessage& shown) { return shown.text == message; });
        if (!collected)
            AfxMessageBox(message, MB_OK);
    }
    return name;
}

CString CReferenceUtils::GetTargetBookName(const CString& bibleBookName, CQM1Doc* doc)
{
    if (!doc)
        return u"???";
    // The lexicons in memory: the source nouns with their mappings, and the
    // target nouns; only the loaded entries count.
    const CTargetLexicon::Category* nouns = doc->TargetLexicon.Get(1);
    return LookUpTargetBookName(bibleBookName, doc->SourceConceptNames[1], doc->SourceConceptMappings[1],
        nouns->Roots, doc->GetSourceConceptCount(1), nouns->Count);
}

CString CReferenceUtils::LookUpTargetBookName(const CString& bibleBookName, const CStringArray& nounConcepts,
    const CStringArray& nounMappings, const CStringArray& targetNouns, int conceptCount, int targetNounCount)
{
    // The smaller of count and list size is taken, so a count larger than the list cannot lead to
    // an index past its end.
    const int concepts = conceptCount < 0 ? static_cast<int>(nounConcepts.GetSize())
                                          : std::min<int>(conceptCount, nounConcepts.GetSize());
    const int targets = targetNounCount < 0 ? static_cast<int>(targetNouns.GetSize())
                                            : std::min<int>(targetNounCount, targetNouns.GetSize());
    // Books that are also names of persons: the lexicon lists the person
    // first and the book right after it.
    static constexpr const char16_t* PersonNames[] = {u"Joshua", u"Ruth", u"Ezra", u"Nehemiah", u"Esther", u"Job",
        u"Isaiah", u"Jeremiah", u"Ezekiel", u"Daniel", u"Jonah", u"Nahum", u"Matthew", u"Mark", u"Luke", u"John",
        u"James"};
    CString conceptName = bibleBookName;
    // Concept names are written with hyphens: "Song of Solomon" is looked up as "Song-of-Solomon"
    // and "1 Samuel" as "1-Samuel".
    conceptName.Replace(u' ', u'-');
    int found = -1;
    for (int i = 0; i < concepts; ++i) {
        if (nounConcepts.GetAt(i) == conceptName) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return u"???";
    // The search above stops at the first match, which for these names is the person. If "Ruth" is
    // found at index 40, the book is at 41. "1-John" differs from "John" and is not moved.
    for (const char16_t* person : PersonNames) {
        if (conceptName == person) {
            ++found;
            break;
        }
    }
    // Needed after the step to the next entry, which may lead past the last concept, and because
    // the mappings can be a shorter list than the names.
    if (found >= concepts || found >= nounMappings.GetSize())
        return u"???";
    CString mapping = nounMappings.GetAt(found);
    if (mapping.IsEmpty())
        return u"???";
    // Where several target nouns are mapped, the first one counts: "12,30" is cut to "12".
    const int comma = mapping.Find(u',');
    if (comma > 0)
        mapping = mapping.Left(comma);
    int entry = 0;
    // Reads leading digits and stops at the first other character. The limit on entry keeps the
    // number to at most 999999999, which fits an int; without it a long row of digits would
    // overflow. A mapping that does not begin with a digit leaves 0 and is refused below.
    for (int i = 0; i < mapping.GetLength() && mapping[i] >= u'0' && mapping[i] <= u'9' && entry < 100000000; ++i)
        entry = entry * 10 + (mapping[i] - u'0');
    if (entry < 1 || entry > targets)
        return u"???";
    // Mappings count from 1 and the list from 0, so entry 12 is read at index 11. Anything from
    // the first bar onwards is not part of the name and is cut off.
    CString stem = targetNouns.GetAt(entry - 1);
    const int bar = stem.Find(u'|');
    return bar >= 0 ? stem.Left(bar) : stem;
}

int CReferenceUtils::GetBookNumber(int sourceTextType, const CString& name, CQM1Doc* doc)
{
    if (sourceTextType == MissionsDocuments) {
        // The length is held beside the word so that the name can be cut to fit: the word and the
        // space before it are removed. "Genesis Questions" has 17 characters, 17 - 9 - 1 leaves 7,
        // and "Genesis" is looked up as a Bible book. The result is 1, not section 67.
        static constexpr struct {
            const char16_t* word;
            int length;
        } SectionWords[] = {{u"Introduction", 12}, {u"Questions", 9}, {u"Commentary", 10}};
        for (const auto& w : SectionWords)
            if (name.Right(w.length) == w.word)
                return GetBookNumber(EnglishBible, name.Left(name.GetLength() - w.length - 1), doc);
        if (name == BibleStoriesName)
            return BibleStoriesSection;
    }
    switch (sourceTextType) {
    case HebrewOldTestament:
    case GreekNewTestament:
    case MissionsDocuments:
    case EnglishBible:
        for (int book = 1; book <= 66; ++book) {
            // The New Testament table begins at book 40, so book 66 reads index 26, its last row.
            const Book& b = book <= OldTestamentBooks ? OldTestament[book - 1] : NewTestament[book - 40];
            if (name == b.name)
                return sourceTextType == GreekNewTestament ? book - OldTestamentBooks : book;
        }
        return -1;
    case GreekGrammarIntroduction:
        for (int i = 0; i < static_cast<int>(std::size(GreekGrammarSections)); ++i)
            if (name == GreekGrammarSections[i].name)
                return i + 1;
        return -1;
    case GrammarIntroduction:
        for (int i = 0; i < static_cast<int>(std::size(GrammarSections)); ++i)
            if (name == GrammarSections[i].name)
                return i + 1;
        return -1;
    case CommunityDevelopmentTexts:
        for (int i = 0; i < static_cast<int>(std::size(CommunityDocuments)); ++i)
            if (name == CommunityDocuments[i].name)
                return i + 1;
        return -1;
    case VideoSubtitles:
        // Compares with what GetBookName returns instead of holding the title a second time. The
        // loop stays within the book count, so it does not set off the invalid book message.
        for (int book = 1; book <= GetBookCount(VideoSubtitles); ++book)
            if (name == GetBookName(book, VideoSubtitles, doc))
                return book;
        return -1;
    default:
        return -1;
    }
}

// Uses the numbering across both testaments: 39 is the last row of the first table and 40 the
// first row of the second. Unlike GetBookName, it shows no message for a number out of range.
CString CReferenceUtils::GetBookCode(int book)
{
    if (book >= 1 && book <= OldTestamentBooks)
        return OldTestament[book - 1].code;
    if (book > OldTestamentBooks && book <= OldTestamentBooks + NewTestamentBooks)
        return NewTestament[book - OldTestamentBooks - 1].code;
    return u"???";
}

CString CReferenceUtils::FormatReference(
    int book, int chapter, int verse, int sourceTextType, CQM1Doc* doc, BOOL useTargetName)
{
    CString text;
    // Chapter and verse are checked against the fixed limits only, not against the book, so
    // chapter 9 of Ruth is written as it stands. An invalid book puts "Out of Range" in the text
    // and also shows the message of GetBookName.
    text.Format(u"%s %s:%s", GetBookName(book, sourceTextType, doc, useTargetName), ChapterText(chapter),
        VerseText(verse));
    return text;
}

CString CReferenceUtils::FormatReferenceWithPart(int book, int chapter, int verse, int part, int sourceTextType,
    BOOL hasPart, CQM1Doc* doc, BOOL useTargetName)
{
    if (!hasPart)
        return FormatReference(book, chapter, verse, sourceTextType, doc, useTargetName);
    CString text;
    // The part number has no limits and is written as given, unlike chapter and verse.
    text.Format(u"%s %s:%s:%s", GetBookName(book, sourceTextType, doc, useTargetName), ChapterText(chapter),
        VerseText(verse), Digits(part));
    return text;
}

CString CReferenceUtils::FormatReferenceWithAudience(
    int book, int chapter, int verse, int sourceTextType, int audience, CQM1Doc* doc, BOOL useTargetName)
{
    // Without a document, or with an audience that has no name, the plain reference is returned
    // without empty brackets.
    const CString audienceName = doc ? doc->GetAudienceName(audience, u"") : CString();
    CString text = FormatReference(book, chapter, verse, sourceTextType, doc, useTargetName);
    if (!audienceName.IsEmpty())
        text += u" (" + audienceName + u")";
    return text;
}

// Tries verse, then chapter, then book, and resets the smaller units on the way. In the Old
// Testament, 8:4:22 is the end of Ruth and becomes 9:1:1, while 39:4:6 is the end of the text and
// becomes 1:1:1.
void CReferenceUtils::NextVerse(int& book, int& chapter, int& verse, int sourceTextType, CQM1Doc* doc)
{
    if (verse < GetVerseCount(book, chapter, sourceTextType, doc)) {
        ++verse;
        return;
    }
    verse = 1;
    if (chapter < GetChapterCount(book, sourceTextType)) {
        ++chapter;
        return;
    }
    chapter = 1;
    if (book < GetBookCount(sourceTextType, doc))
        ++book;
    else
        book = 1;
}

// Mirrors NextVerse, but has to find the end of the chapter or book it steps into. From 9:1:1 in
// the Old Testament it goes to book 8, then to its last chapter 4, then to verse 22.
void CReferenceUtils::PreviousVerse(int& book, int& chapter, int& verse, int sourceTextType, CQM1Doc* doc)
{
    if (verse >= 2) {
        --verse;
    } else if (chapter >= 2) {
        --chapter;
        // Must come after the chapter has changed, because the count wanted is that of the chapter
        // before.
        verse = GetVerseCount(book, chapter, sourceTextType, doc);
    } else if (book >= 2) {
        --book;
        chapter = GetChapterCount(book, sourceTextType);
        verse = GetVerseCount(book, chapter, sourceTextType, doc);
    } else if (sourceTextType == MissionsDocuments || sourceTextType == VideoSubtitles ||
        GetBookCount(sourceTextType, doc) == 0) {
        // These do not wrap: the start stays the start.
        book = chapter = verse = 1;
    } else {
        // Back from the start to the last verse of the source text, the verse
        // that NextVerse steps from to the start. For the community texts that
        // is 3:5:11: a fixed 3:5:10 would skip the last verse on a walk back.
        book = GetBookCount(sourceTextType, doc);
        // The last chapter depends on the new book and the last verse on both, so the three
        // assignments must keep this order.
        chapter = GetChapterCount(book, sourceTextType);
        verse = GetVerseCount(book, chapter, sourceTextType, doc);
    }
}

// The file name is appended directly, so the program folder has to end with its separator. The
// disk is asked on each call and the document plays no part.
BOOL CReferenceUtils::HasBibleDatabase(CQM1Doc* /*doc*/) { return AfxFileExists(GetProgramFolder() + u"Bible.mdb"); }

BOOL CReferenceUtils::HasHebrewLexicon(CQM1Doc* /*doc*/)
{
    return AfxFileExists(GetProgramFolder() + u"HebrewLexicon.mdb");
}
