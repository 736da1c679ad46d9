// Loading one analysed verse into the document's verse working arrays, and
// the token moves that every rewrite shares.
#include "docshared/TesselUtils.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

// The measurement units written before the "/" of a measurement word; such a
// word is resolved by the audience's Measurements option, not as a complex
// concept.
constexpr const char16_t* MetricUnits = u"|gram|kilogram|ton|meter|kilometer|liter|";

// The fixed names of the word categories in the list of unactivated complex
// concepts.
LPCTSTR ComplexCategoryName(int category)
{
    static const LPCTSTR names[] = {u"Noun", u"Verb", u"Adjective", u"Adverb"};
    // ReadVerseTags resolves complex concepts for categories 1 to 4 only, so four names are
    // enough.
    return category >= 1 && category <= 4 ? names[category - 1] : u"";
}

// The shortest feature text a token of a category may have (0: no minimum).
int MinimumFeatureLength(int code)
{
    // The lengths count the letters after the dash. The 31 for category 105 covers letters 0 to
    // 17, which the audience rewrites read from clause labels.
    switch (code) {
    case 1:
    case 2: return 19;
    case 3:
    case 4: return 8;
    case 5:
    case 6:
    case 7:
    case 8: return 7;
    case 101: return 13;
    case 102: return 6;
    case 103: return 7;
    case 104: return 6;
    case 105: return 31;
    default: return 0;
    }
}

// Empties every entry of a working array, keeping its size.
void EmptyEntries(CStringArray& list)
{
    // Entries are cleared in place because the arrays are later written by index, and the size of
    // the unactivated list serves as its limit.
    for (CString& entry : list)
        if (!entry.IsEmpty())
            entry.Empty();
}

// The category codes of the abbreviations seen while one verse is read (the
// document's category names do not change meanwhile).
struct CategoryCodeMemo {
    const CQM1Doc* Document = nullptr;
    // Searched from front to back, which suits the few distinct abbreviations of a verse.
    std::vector<std::pair<CString, int>> Codes;
};
// Null while no verse is being read. Being thread-local, it lets each thread read a verse with its
// own memo.
thread_local CategoryCodeMemo* ActiveCategoryCodes = nullptr;

class CCategoryCodesKept {
public:
    // The memo active before is remembered and put back by the destructor, so a read nested in
    // another one does not disturb it, and an early return also ends the memo.
    explicit CCategoryCodesKept(const CQM1Doc* doc) : m_outer(ActiveCategoryCodes)
    {
        m_memo.Document = doc;
        ActiveCategoryCodes = &m_memo;
    }
    ~CCategoryCodesKept() { ActiveCategoryCodes = m_outer; }
    // The active pointer refers to a member of this object, and a copy would restore the outer
    // memo a second time.
    CCategoryCodesKept(const CCategoryCodesKept&) = delete;
    CCategoryCodesKept& operator=(const CCategoryCodesKept&) = delete;

private:
    CategoryCodeMemo m_memo;
    CategoryCodeMemo* m_outer;
};

// "Expansion Rule" of a concept: "2" an adjective that an audience may drop,
// "3" a complex concept with versions in the verse.
constexpr int ExpansionRuleField = 14;

}  // namespace

// Read while a verse is being loaded, when every label carries exactly the
// project's abbreviation (no rule has added a word with a long prefix yet).
int CTesselUtils::LabelCategoryCode(CQM1Doc* doc, const CString& label)
{
    const int dash = label.Find(u'-');
    if (dash < 0)
        return 0;
    CategoryCodeMemo* memo = ActiveCategoryCodes;
    // A memo holds the codes of one document. For another document, or outside a read, the
    // document is asked directly.
    if (!memo || memo->Document != doc)
        return doc->GetCategoryCode(label.Left(dash));
    // Comparing through a view avoids building a string on each call; the abbreviation is copied
    // only the first time it is met.
    const std::u16string_view abbreviation = label.view().substr(0, static_cast<size_t>(dash));
    for (const auto& [text, code] : memo->Codes)
        if (text.view() == abbreviation)
            return code;
    const CString text = label.Left(dash);
    const int code = doc->GetCategoryCode(text);
    // A result of 0 is remembered like any other, so an unknown abbreviation is looked up once per
    // verse.
    memo->Codes.emplace_back(text, code);
    return code;
}

// A token is one position across six parallel arrays. TranslationAnalysis, TranslationSurfaceForms
// and TranslationHistory are not part of it and do not move with it.
CTesselUtils::Token CTesselUtils::GetToken(CQM1Doc* doc, int position)
{
    Token token;
    token.word = doc->TranslationSourceWords[position];
    token.label = doc->TranslationFeatures[position];
    token.target = doc->TranslationTargetWords[position];
    token.entry = doc->TranslationEntryIndexes[position];
    token.brief = doc->TranslationBriefGlosses[position];
    token.gloss = doc->TranslationTargetGlosses[position];
    return token;
}

void CTesselUtils::SetToken(CQM1Doc* doc, int position, const Token& token)
{
    // Must write the same six arrays that GetToken reads; a field missing from either would stay
    // behind when tokens shift.
    doc->TranslationSourceWords.SetAt(position, token.word);
    doc->TranslationFeatures.SetAt(position, token.label);
    doc->TranslationTargetWords.SetAt(position, token.target);
    doc->TranslationEntryIndexes[position] = token.entry;
    doc->TranslationBriefGlosses.SetAt(position, token.brief);
    doc->TranslationTargetGlosses.SetAt(position, token.gloss);
}

// Removes a to b inclusive and returns the new count. A range outside the verse changes nothing.
// With a = 3, b = 5 and count = 10, tokens 6 to 9 move to 3 to 6 and 7 is returned; positions 7 to
// 9 keep old contents, so the count alone marks the end.
int CTesselUtils::RemoveTokens(CQM1Doc* doc, int a, int b, int count)
{
    if (count > CQM1Doc::MaxVerseTokens)
        count = CQM1Doc::MaxVerseTokens;
    if (a < 0 || b < a || b >= count)
        return count;
    const int removed = b - a + 1;
    // Going upwards, each token is read before its place is overwritten.
    for (int i = b + 1; i < count; ++i)
        SetToken(doc, i - removed, GetToken(doc, i));
    return count - removed;
}

int CTesselUtils::InsertTokens(CQM1Doc* doc, int position, const std::vector<Token>& tokens, int count)
{
    const int added = static_cast<int>(tokens.size());
    // A position equal to count is allowed and appends.
    if (position < 0 || position > count)
        return count;
    // It is all or nothing: when the whole list does not fit, none of it is inserted and the
    // unchanged count tells the caller so.
    if (count + added > CQM1Doc::MaxVerseTokens) {
        WarnCapacity(u"words and phrases");
        return count;
    }
    // Going downwards keeps tokens from being overwritten before they are read. Inserting 2 at
    // position 2 of 5 moves 4 to 6, 3 to 5 and 2 to 4.
    for (int i = count - 1; i >= position; --i)
        SetToken(doc, i + added, GetToken(doc, i));
    for (int i = 0; i < added; ++i)
        SetToken(doc, position + i, tokens[static_cast<size_t>(i)]);
    return count + added;
}

void CTesselUtils::WarnCapacity(LPCTSTR what)
{
    // One box per verse: both load methods reset the flag, and further overflows in the same verse
    // stay silent.
    if (m_warnedCapacity)
        return;
    m_warnedCapacity = TRUE;
    CString text;
    text.Format(u"This verse has more %s than the program can hold; the rest of it is left out.", what);
    AfxMessageBox(text, MB_OK);
}

void CTesselUtils::AddUnactivated(const CString& text, CQM1Doc* doc)
{
    // The list holds 25; further ones are not listed.
    if (UnactivatedCount >= 0 && UnactivatedCount < doc->UnactivatedComplexConcepts.GetSize())
        doc->UnactivatedComplexConcepts.SetAt(UnactivatedCount++, text);
}

// The word has the form stem, slash, sense letter, complex concept. It becomes the complex concept
// if the audience has that sense activated, and otherwise the simpler stem. The record is changed
// along with it, since the caller reads the sense from there.
void CTesselUtils::ResolveComplexConcept(int category, CString& word, CString& record, CQM1Doc* doc)
{
    const int slash = word.Find(u'/');
    if (slash < 0)
        return;
    const CString stem = word.Left(slash);
    // The list opens with "|", so a unit is found at 1 or later: "gram" at 1, "ton" at 15. Units
    // and numbers keep their slash, which ApplyMeasurementUnits splits later.
    if (CString(MetricUnits).Find(stem) > 0 || IsNumeric(stem))
        return;
    const TCHAR letter = slash + 1 < word.GetLength() ? word[slash + 1] : u'A';
    const CString complex = word.Mid(slash + 2);
    // Set before the lookups, so that an unknown or unactivated concept leaves the stem in place.
    word = stem;
    const int row = FindConceptRow(complex, category, doc);
    if (row < 0)
        return;
    // The senses of a concept stand in consecutive rows with 'A' first: for 'C' the row tested is
    // row + 2.
    if (IsActivated(category, row + (letter - u'A'), doc)) {
        word = complex;
        const int tag = FindAfterStart(record, u"~\\tg ");
        // The marker is five characters long, so tag + 8 is the fourth character of the tag
        // itself. Writing the letter there makes the later sense lookups use the complex concept.
        if (tag >= 0 && tag + 8 < record.GetLength())
            record.SetAt(tag + 8, letter);
    } else {
        AddUnactivated(CString(ComplexCategoryName(category)) + u" - '" + complex + u"-" + CString(letter) + u"'", doc);
    }
}

int CTesselUtils::LoadVerse(int book, int chapter, int verse, int sourceTextType, CQM1Doc* doc, BOOL keepAnalysis,
                            BOOL plainText, BOOL surfaceForms)
{
    // These still hold the previous verse's entries, and not every position is written again for a
    // shorter verse.
    for (CStringArray* list : {&doc->TranslationNounBuffer, &doc->TranslationBriefGlosses,
                               &doc->TranslationTargetGlosses, &doc->PreviousVerseSourceWords,
                               &doc->UnactivatedComplexConcepts})
        EmptyEntries(*list);
    UnactivatedCount = 0;
    m_warnedCapacity = FALSE;

    CString text;
    doc->GetSourceVerse(text, book, chapter, verse, sourceTextType, plainText);
    // No text means no tokens; the other working arrays then keep their old contents, so callers
    // must go by the returned 0.
    if (text.IsEmpty())
        return 0;
    return ReadVerseTags(book, chapter, verse, sourceTextType, text, doc, keepAnalysis, plainText, surfaceForms);
}

int CTesselUtils::LoadVerseFromDocumentText(CString project, int example, CQM1Doc* doc, BOOL keepAnalysis,
                                            BOOL plainText, BOOL surfaceForms)
{
    for (CStringArray* list :
         {&doc->TranslationNounBuffer, &doc->TranslationBriefGlosses, &doc->PreviousVerseSourceWords})
        EmptyEntries(*list);
    m_warnedCapacity = FALSE;
    const CString text = doc->GetMyExample(project, example, FALSE);
    if (text.IsEmpty())
        return 0;
    // The fixed book 11 and text type 6 meet neither condition for the audience rewrites in
    // ReadVerseTags, so those do not run for such a text.
    return ReadVerseTags(11, 1, example, 6, text, doc, keepAnalysis, plainText, surfaceForms);
}

// Cuts the text into records, turns each into a token and then, for a normal load, applies the
// rewrites. Returns the number of valid tokens.
int CTesselUtils::ReadVerseTags(int book, int /*chapter*/, int /*verse*/, int sourceTextType, CString text,
                                CQM1Doc* doc, BOOL keepAnalysis, BOOL plainText, BOOL surfaceForms)
{
    // Lives until the method returns, so the rewrites called at the end use the remembered
    // category codes as well.
    const CCategoryCodesKept categoryCodes(doc);
    text = text.Mid(1);
    const int list = FindAfterStart(text, u"~|");
    if (list >= 0) {
        // Filling starts at 1; slot 0 is left empty.
        int slot = 1;
        for (const CString& item : CQM1Doc::SplitLabelList(text.Mid(list + 2))) {
            if (slot >= CQM1Doc::NounBufferSlots || slot >= doc->TranslationNounBuffer.GetSize())
                break;
            doc->TranslationNounBuffer.SetAt(slot++, item);
        }
        // Keeps the "~" and cuts from the "|" on, so the noun list is not read as a record.
        text = text.Left(list + 1);
    }

    int count = 0;
    BOOL droppedAdjective = FALSE;
    // A copy for each record, because ResolveComplexConcept may change the sense letter in it.
    for (CString record : CutRecords(text)) {
        int letter = GetTagLetterCode(record);
        const int category = GetTagCategory(record);
        if (!keepAnalysis && category == 3) {
            const int row = FindConceptRow(GetLexicalUnit(record), 3, doc);
            if (row >= 0 && doc->GetSourceConceptField(3, row, ExpansionRuleField) == u"2" &&
                !IsActivated(3, row + letter - 1, doc)) {
                letter = 0;
                droppedAdjective = TRUE;
            }
        }
        // Words with sense code 0 are left out before the capacity test, so they take up no room;
        // an analysis load keeps them.
        if (category >= 1 && category <= 8 && letter == 0 && !keepAnalysis)
            continue;
        if (count >= CQM1Doc::MaxVerseTokens) {
            WarnCapacity(u"words and phrases");
            break;
        }
        const int k = count;
        if (keepAnalysis)
            doc->TranslationAnalysis.SetAt(k, u"~" + record);
        if (surfaceForms)
            doc->TranslationSurfaceForms.SetAt(k, GetSurfaceWord(record, sourceTextType != 0));
        CString word = GetLexicalUnit(record);
        if (!keepAnalysis && category >= 1 && category <= 4 && word.Find(u'/') >= 0)
            ResolveComplexConcept(category, word, record, doc);
        Token token;
        token.word = word;
        if (category > 0) {
            token.label = doc->GetCategoryAbbreviation(category) + GetTag(record);
            if (category <= 8) {
                // Read again rather than taken from letter above, since resolving a complex
                // concept may have changed it.
                const int sense = GetTagLetterCode(record);
                token.target = GetSourceWordTargetText(word, category, sense, doc);
                token.entry = GetLexiconEntryNumber(word, category, sense, doc);
                // An analysis load can reach this point with sense 0, which has no brief gloss to
                // look up.
                token.brief = sense >= 1 ? GetSourceWordBriefGloss(word, category, sense, doc) : CString();
                token.gloss = GetTargetGloss(category, token.entry, doc);
                // These letters must stay last in the label: ApplyMeasurementUnits replaces them
                // from the end.
                if (!keepAnalysis)
                    token.label += GetTargetFeatureLetters(category, token.entry, doc);
            } else if (category == 100) {
                token.target = u".";
            }
        }
        // Clears what the surface form step may just have stored: tokens of category 9 and up are
        // not words.
        if (category >= 9)
            doc->TranslationSurfaceForms.SetAt(k, CString());
        SetToken(doc, k, token);
        doc->TranslationHistory.SetAt(k, CString());
        ++count;
    }

    // Dropping an adjective can leave its phrase empty. A 103 token followed directly by ")" is
    // such a phrase, and both tokens are removed.
    if (droppedAdjective) {
        for (int o = 0; o + 1 < count; ++o) {
            const CString& label = doc->TranslationFeatures[o];
            const int dash = label.Find(u'-');
            if (dash >= 0 && LabelCategoryCode(doc, label) == 103 &&
                doc->TranslationSourceWords[o + 1] == u")")
                count = RemoveTokens(doc, o, o + 1, count);
        }
    }

    // These loads want the verse as analysed, so neither the rewrites nor the feature check apply.
    if (keepAnalysis || plainText || surfaceForms)
        return count;
    if (sourceTextType == 4 || (sourceTextType == 3 && book == 199)) {
        const CString options = doc->GetCurrentAudienceFlags();
        // Each rewrite shortens or lengthens the verse, so its result must be handed to the next
        // one. Sentences are shortened last, when just the clauses the audience keeps are left to
        // move.
        count = RemoveImplicitInformation(options, count, doc);
        count = ApplyTranslationType(options, count, doc);
        count = ApplyLiteralExpansion(options, count, doc);
        count = ApplyRhetoricalQuestions(options, count, doc);
        count = ApplyNotesType(options, count, doc);
        count = ApplyMeasurementUnits(options, count, doc);
        count = ApplyFootnoteOptions(options, count, doc);
        count = ShortenSentences(options, count, doc);
    }
    if (doc->DeleteClosingQuotationFrames)
        count = DeleteClosingQuotationFrames(count, doc);
    // Runs for every text type, after the audience rewrites, so it sees the verse in its reduced
    // form.
    count = SelectComplexConceptExpansions(count, doc);
    CheckVerseFeatures(count, doc);
    return count;
}

void CTesselUtils::CheckVerseFeatures(int count, CQM1Doc* doc)
{
    // Flag 3 of the document turns the check off.
    if (doc->GetFlagProperty(3))
        return;
    // A verse the person loads warns once per short token; a batch (a
    // passage generated in idle time, a walk over texts) keeps one warning
    // for the verse, so that it does not collect a box per word.
    const BOOL batch = dynamic_cast<CCollectedMessages*>(AfxGetMessageSink()) != nullptr;
    for (int k = 0; k < count && k < CQM1Doc::MaxVerseTokens; ++k) {
        const CString& label = doc->TranslationFeatures[k];
        const int dash = label.Find(u'-');
        // Periods and closing tokens without a dash carry no features to check.
        if (dash < 0)
            continue;
        const int minimum = MinimumFeatureLength(LabelCategoryCode(doc, label));
        // The prefix and its dash do not count: a category 1 label "N-" with 18 letters has length
        // 20 and its dash at 1, which gives 18, one short of 19, and so warns.
        if (minimum > 0 && label.GetLength() - dash - 1 < minimum) {
            AfxMessageBox(u"Warning: Some features are missing for a word in this verse.  Please correct this problem "
                          u"by selecting 'Utilities/Proposition Analysis' in the main menu.  At that screen, click the "
                          u"'Save Analysis' button in the upper left corner, and you'll be instructed how to correct "
                          u"this problem.  This verse will not generate properly until this problem has been corrected.",
                          MB_OK);
            if (batch)
                return;
        }
    }
}
