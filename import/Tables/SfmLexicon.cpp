/*
 * Turns marker lines into lexicon records and shapes a record's texts for an entry. ReadSfmLexicon
 * walks the lines once, matches each marker against SfmMarkers and stores its value through
 * SfmFieldOf in one working record; AddRecord moves that record to the result and leaves an empty
 * one. A date line, a new lexeme or the end of the text closes a record. SfmEntryTextsOf works on
 * copies of a finished record's texts.
 */
#include "import/Tables/SfmLexicon.h"

#include "import/Tables/TextLines.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <unordered_set>

namespace {

enum class SfmField { None, Lexeme, PartOfSpeech, Gloss, EnglishGloss, Example, Translation, Date };

struct SfmMarker {
    LPCTSTR text;
    SfmField field;
};

// The reader compares the first three characters only, so these must differ between rows; it
// checks the blank itself.
const SfmMarker SfmMarkers[] = {
    {u"\\lx ", SfmField::Lexeme},  {u"\\ps ", SfmField::PartOfSpeech}, {u"\\gl ", SfmField::Gloss},
    {u"\\ex ", SfmField::Example}, {u"\\tr ", SfmField::Translation},  {u"\\dt ", SfmField::Date},
    {u"\\ge ", SfmField::EnglishGloss},
};

// A record as read, with the English gloss that stands in for a missing gloss.
struct SfmReading {
    SfmRecord record;
    // Kept apart from the record's gloss so that a filled "\gl " wins whichever of the two comes
    // first.
    CString englishGloss;
};

CString* SfmFieldOf(SfmReading& reading, SfmField field)
{
    SfmRecord& record = reading.record;
    switch (field) {
    case SfmField::EnglishGloss:
        return &reading.englishGloss;
    case SfmField::Lexeme:
        return &record.Lexeme;
    case SfmField::PartOfSpeech:
        return &record.PartOfSpeech;
    case SfmField::Gloss:
        return &record.Gloss;
    case SfmField::Example:
        return &record.Example;
    case SfmField::Translation:
        return &record.Translation;
    default:
        return nullptr;
    }
}

// Keeps a lexeme line or the end of the text from adding a record whose fields are all empty.
bool SfmRecordHasText(const SfmReading& reading)
{
    const SfmRecord& r = reading.record;
    return !(r.Lexeme.IsEmpty() && r.PartOfSpeech.IsEmpty() && r.Gloss.IsEmpty() && r.Example.IsEmpty() &&
             r.Translation.IsEmpty() && reading.englishGloss.IsEmpty());
}

void AddRecord(SfmLexicon& lexicon, SfmReading& reading)
{
    // Toolbox dictionaries give the English gloss in "\ge".
    if (reading.record.Gloss.IsEmpty())
        reading.record.Gloss = reading.englishGloss;
    lexicon.Records.push_back(std::move(reading.record));
    // The move leaves the old strings unspecified, so a fresh reading is needed before the next
    // field is stored.
    reading = SfmReading();
}

}  // namespace

SfmLexicon ReadSfmLexicon(const CString& text)
{
    SfmLexicon lexicon;
    std::unordered_set<std::u16string> tags;
    SfmReading record;
    bool open = false;  // a field was read since the last "\dt " or "\lx "
    SfmField continued = SfmField::None;
    for (std::u16string_view line : SplitTextLines(text)) {
        if (line.empty()) {
            continued = SfmField::None;
            continue;
        }
        if (line.front() != u'\\') {
            if (CString* value = SfmFieldOf(record, continued)) {
                *value += u" ";
                *value += CString(line);
            }
            continue;
        }
        // The marker must end after three characters: "\gl" and "\gl big" match, while "\glo big"
        // stays None and is skipped.
        SfmField field = SfmField::None;
        for (const SfmMarker& m : SfmMarkers)
            // "\dt" with its blank trimmed off by an editor still ends the record
            if (line.substr(0, 3) == std::u16string_view(m.text, 3) && (line.size() == 3 || line[3] == u' ')) {
                field = m.field;
                break;
            }
        // Even an unknown marker ends the running text, so the lines after it are not added to an
        // older gloss.
        continued = SfmField::None;
        if (field == SfmField::Date) {
            AddRecord(lexicon, record);
            open = false;
            continue;
        }
        // Date stamps are optional: each lexeme begins a record of its own.
        if (field == SfmField::Lexeme && open && SfmRecordHasText(record))
            AddRecord(lexicon, record);
        CString* value = SfmFieldOf(record, field);
        if (!value)
            continue;
        // a field given twice in one record keeps the later value
        *value = CString(line.substr(std::min<std::size_t>(4, line.size())));
        open = true;
        if (field == SfmField::PartOfSpeech) {
            // Trimmed before the lookup, so "n " and "n" are one tag; the set finds repeats while
            // Tags keeps the order.
            value->TrimRight(u' ');
            if (!value->IsEmpty() && tags.insert(value->str()).second)
                lexicon.Tags.push_back(*value);
        }
        if (field == SfmField::Gloss || field == SfmField::EnglishGloss || field == SfmField::Example ||
            field == SfmField::Translation)
            continued = field;
    }
    if (open && SfmRecordHasText(record))
        AddRecord(lexicon, record);
    return lexicon;
}

SfmEntryTexts SfmEntryTextsOf(const SfmRecord& record)
{
    SfmEntryTexts texts;
    texts.Gloss = record.Gloss;
    // A 300-character gloss becomes 250 + 3 characters, and 255 once two blanks are put before it.
    if (texts.Gloss.GetLength() > SfmGlossLimit)
        texts.Gloss = texts.Gloss.Left(SfmGlossLimit) + u"...";
    texts.Example = record.Example;
    if (!record.Example.IsEmpty() && !record.Translation.IsEmpty())
        texts.Example += u"|" + record.Translation;
    // An empty text becomes two blanks; one that already begins with two gets no more.
    for (CString* t : {&texts.Gloss, &texts.Example})
        if (t->Left(2) != u"  ")
            *t = u"  " + *t;
    return texts;
}
