// Word lookup of the analysed text: the rewritten verse cut into words and
// every word turned into conceptIndex tokens, through the project's lexicon
// first and the source concepts next; numbers and new words added.
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// One row for each of the eight categories, read as kLookupCategories[category - 1]. The row
// decides how a token's label begins and whether a form token follows the concept token.
struct LookupCategory {
    const char16_t* label;
    BOOL withFeatures;
    const char16_t* formKind;  // the form token's label start; nullptr for none
    const char16_t* warning;
};

// Categories 1-8 in the order both lexicons are searched.
constexpr LookupCategory kLookupCategories[] = {
    {u"N-1A1SGAnK3NN........", TRUE, u"noun", u"Attention: the noun "},
    {u"V-1ArUINAN..........", FALSE, u"verb", u"Attention: the verb "},
    {u"Adj-1AN.....", TRUE, u"adjective", u"Attention: the adjective "},
    {u"Adv-1AN....", FALSE, nullptr, u"Attention: the adverb "},
    {u"Adp-1A.....", FALSE, nullptr, u"Attention: the adposition "},
    {u"Con-1A.....", FALSE, nullptr, u"Attention: the conjunction "},
    {u"Phr-", FALSE, nullptr, u"Attention: the phrasal "},
    {u"Par-1A.....", TRUE, nullptr, u"Attention: the particle "},
};

struct CapitalisedWord {
    const char16_t* base;
    const char16_t* capitalised;
    // Tried in this order, each taking off one character at most, so the order decides what is
    // left: for god, ["God loses the bracket, then the quote, and becomes God.
    const char16_t* frontStrips[3];
};

// The position in this table is also the index into CapitalisedWordCounts, so the two must stay in
// step.
constexpr CapitalisedWord kCapitalisedWords[] = {
    {u"god", u"God", {u"[", u"\"", u"("}},
    {u"spirit", u"Spirit", {u"\"", u"(", u"["}},
    {u"son", u"Son", {u"[", u"\"", u"("}},
    {u"father", u"Father", {u"\"", u"(", u"["}},
};

// For these barred forms LookUpWord compares noun stems with their case kept, so that God and god
// can be separate entries.
constexpr const char16_t* kCaseKeptForms[] = {u"|God|",    u"|god|",    u"|gods|",    u"|Spirit|",
                                              u"|spirit|", u"|spirits|", u"|Son|",    u"|son|",
                                              u"|sons|",   u"|Father|", u"|father|", u"|fathers|"};

BOOL StartsWith(const CString& text, const CString& start) { return text.Left(start.GetLength()) == start; }

// The first number of a comma-separated mapping list; 0 for none.
int FirstMappedEntry(const CString& mappings) { return _wtoi(mappings); }

}  // namespace

// Pairs the nth lowered word of a base with the nth such word in VerseText and takes the capital
// from there. In "God saw a god" the first call finds God and returns it capitalised, the second
// finds god and returns the word as it came. The pairing holds only if the counts start at zero
// for the pass and words are looked up in verse order.
CString CUtilitiesView::RestoreCapitalisation(const CString& word)
{
    for (std::size_t k = 0; k < std::size(kCapitalisedWords); ++k) {
        const CapitalisedWord& special = kCapitalisedWords[k];
        const CString base = special.base;
        if (!StartsWith(word, base) || (base == u"son" && StartsWith(word, u"son-")))
            continue;
        const int wanted = ++CapitalisedWordCounts[k];
        const CString capital = special.capitalised;
        int matches = 0;
        CString last;
        for (int start = 0; start <= VerseText.GetLength() && matches < wanted;) {
            int end = VerseText.Find(u' ', start);
            if (end < 0)
                end = VerseText.GetLength();
            CString entered = VerseText.Mid(start, end - start);
            start = end + 1;
            for (const char16_t* strip : special.frontStrips)
                if (StartsWith(entered, strip))
                    entered = entered.Mid(1);
            for (const char16_t* strip : {u".", u"]"})
                if (entered.Right(1) == strip)
                    entered = entered.Left(entered.GetLength() - 1);
            last = entered;
            if (StartsWith(entered, capital) || StartsWith(entered, base) || entered.Find(u"(" + capital) >= 0 ||
                entered.Find(u"(" + base) >= 0)
                ++matches;
            if (end >= VerseText.GetLength())
                break;
        }
        if (StartsWith(last, capital) || last.Find(u"(" + capital) >= 0)
            return capital;
        return word;
    }
    return word;
}

// Mapping lists are one-based and comma-separated, target entries zero-based. Target entry 4 is
// sought as ",5,", which is found in ",15,5," but not in ",15,". The first concept whose list
// holds it wins; -1 means no concept, or a category out of range.
int CUtilitiesView::FindConceptForTargetEntry(int category, int targetIndex)
{
    if (category < 1 || category > CQM1Doc::SourceCategoryCount)
        return -1;
    const CQM1Doc& d = *Document;
    CString key;
    key.Format(u",%i,", targetIndex + 1);
    const int count = d.GetSourceConceptCount(category);
    for (int i = 0; i < count && i < d.SourceConceptMappings[category].GetSize(); ++i)
        if ((u"," + d.SourceConceptMappings[category].GetAt(i) + u",").Find(key) >= 0)
            return i;
    return -1;
}

// The form's number comes from counting bars up to the match. In |go|goes|went| the word go is met
// at bar 1 and named root, goes at bar 2 gives form 0, went at bar 3 gives form 1. The word must
// be in entryText, and position must already be checked, as no limit is tested here.
void CUtilitiesView::MakeFormToken(int category, const CString& entryText, const CString& barredWord, int position)
{
    CQM1Doc& d = *Document;
    const int found = entryText.Find(barredWord);
    int bars = 0;
    for (int i = 0; i <= found && i < entryText.GetLength(); ++i)
        if (entryText[i] == u'|')
            ++bars;
    CString formName = u"Root";
    if (bars != 1)
        formName = d.GetLexicalFormName(category, bars - 2, d.CurrentLanguage);
    formName.MakeLower();
    const char16_t* kind = category >= 1 && category <= 3 ? kLookupCategories[category - 1].formKind : u"";
    d.TranslationSourceWords.SetAt(position, u"-Form");
    d.TranslationFeatures.SetAt(position, CString(kind) + u"-" + formName);
}

// Guards the limit of kMaxTokens: position is zero-based, so kMaxTokens - 1 is the last one
// accepted. FALSE comes after the message has been shown, so callers just stop.
BOOL CUtilitiesView::WriteLookupToken(int position, const CString& word, const CString& label)
{
    if (position >= kMaxTokens) {
        CString message;
        message.Format(u"The verse cannot be analysed: a verse can hold no more than %i words.", kMaxTokens);
        AfxMessageBox(message);
        return FALSE;
    }
    Document->TranslationSourceWords.SetAt(position, word);
    Document->TranslationFeatures.SetAt(position, label);
    return TRUE;
}

// Cuts words off the front of text until it is empty. tokenCount counts tokens, not words, since
// one word can give several readings with form tokens. An outcome other than Done ends the run at
// once with the later words untouched, so after Added the lookup has to begin again from the whole
// text.
CUtilitiesView::LookupOutcome CUtilitiesView::LookUpWords(CString text, int& tokenCount)
{
    tokenCount = 0;
    // Without this, two blanks at the end would leave one that the loop takes for an empty word.
    text.TrimRight(u' ');
    while (!text.IsEmpty()) {
        text.TrimLeft(u' ');
        const int blank = text.Find(u' ');
        CString word = blank >= 0 ? text.Left(blank) : text;
        text = blank >= 0 ? text.Mid(blank + 1) : CString();
        const int colon = word.Find(u':');
        // A colon inside a word splits it: in:on becomes in, and on goes back to the front of text
        // for the next turn. A colon at either end doesn't split.
        if (colon > 0 && colon + 1 < word.GetLength()) {
            text = word.Mid(colon + 1) + u" " + text;
            word = word.Left(colon);
        }
        const int slash = word.Find(u'/');
        if (slash >= 0)
            word = word.Left(slash);
        word.MakeLower();
        const int caret = word.Find(u'^');
        BOOL written = TRUE;
        if (caret >= 0)
            written = WriteLookupToken(tokenCount, word.Left(caret), word.Mid(caret + 1));
        else if (word == u"of")
            written = WriteLookupToken(tokenCount, word, u"Adp-1A.....");
        else if (word == u"[")
            written = WriteLookupToken(tokenCount, word, u"C-EDp00NNNNNNNNNNNNN.............");
        else if (word == u"]")
            written = WriteLookupToken(tokenCount, word, CString());
        else {
            int added = 0;
            const LookupOutcome outcome = LookUpWord(word, tokenCount, text, added);
            if (outcome != LookupOutcome::Done)
                return outcome;
            // added can be 0: a word that was offered before and still isn't found gives Done with
            // no token, and is thus left out of the analysis.
            tokenCount += added;
            continue;
        }
        if (!written)
            return LookupOutcome::Stopped;
        ++tokenCount;
    }
    return LookupOutcome::Done;
}

// Looks through the project's lexicon first and turns to the source concepts by name only if that
// gave nothing. Each category adds at most one reading, so a word known as noun and verb leaves
// two readings in a row, the input ExecutePOSDisambiguationRules works on. written counts form
// tokens as well.
CUtilitiesView::LookupOutcome CUtilitiesView::LookUpWord(CString word, int position, const CString& rest,
                                                         int& written)
{
    CQM1Doc& d = *Document;
    written = 0;
    word = RestoreCapitalisation(word);
    const CString barred = u"|" + word + u"|";
    BOOL caseKept = FALSE;
    for (const char16_t* form : kCaseKeptForms)
        caseKept = caseKept || barred == form;

    // The project's lexicon: the first entry of each category holding the
    // word among its forms.
    int conceptTokens = 0;
    int lastConcept = -1, secondLastConcept = -1;
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
        const CTargetLexicon::Category* entries = d.TargetLexicon.Get(category);
        const LookupCategory& kind = kLookupCategories[category - 1];
        for (int e = 0; entries && e < entries->Count && entries->HasSlot(e); ++e) {
            CString stems = entries->Roots.GetAt(e);
            if (category != 8)
                stems = CUtilities::RemoveMarkup(stems);
            // Stems are lowered to match the lowered word. Nouns keep their case for the listed
            // forms, so |God| isn't found in an entry that holds only |god|.
            if (!(category == 1 && caseKept))
                stems.MakeLower();
            // The added front bar closes off the first form, so a search for |go| can't hit inside
            // undergo or goes.
            const CString entryText = u"|" + stems;
            if (entryText.Find(barred) < 0)
                continue;
            if (category == 2 && !entries->Constituents.GetAt(e).IsEmpty())
                continue;
            const int conceptIndex = FindConceptForTargetEntry(category, e);
            // An unmapped entry doesn't end the category: the search goes on, and a later entry
            // with the same form may be mapped. The message is held back while StageRunning is
            // set.
            if (conceptIndex < 0) {
                if (!StageRunning)
                    AfxMessageBox(kind.warning + barred + u" isn't mapped to any source concepts.  Please correct this.");
                continue;
            }
            CString label = kind.label;
            if (kind.withFeatures)
                label += entries->Features.GetAt(e);
            if (!WriteLookupToken(position + written, d.SourceConceptNames[category].GetAt(conceptIndex), label))
                return LookupOutcome::Stopped;
            secondLastConcept = lastConcept;
            lastConcept = position + written;
            ++written;
            ++conceptTokens;
            if (kind.formKind) {
                // Writes an empty token to run the limit check before MakeFormToken fills the
                // slot.
                if (!WriteLookupToken(position + written, CString(), CString()))
                    return LookupOutcome::Stopped;
                MakeFormToken(category, entryText, barred, position + written);
                ++written;
            }
            break;
        }
    }
    if (conceptTokens > 0) {
        // Readings that differ only in category share a name and get no mark; if the last two
        // concepts have different names, both are marked with an asterisk.
        if (conceptTokens >= 2 &&
            d.TranslationSourceWords.GetAt(lastConcept) != d.TranslationSourceWords.GetAt(secondLastConcept)) {
            d.TranslationSurfaceForms.SetAt(lastConcept, u"*");
            d.TranslationSurfaceForms.SetAt(secondLastConcept, u"*");
        }
        return LookupOutcome::Done;
    }

    // The source concepts by name.
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
        const LookupCategory& kind = kLookupCategories[category - 1];
        const int count = d.GetSourceConceptCount(category);
        for (int i = 0; i < count && i < d.SourceConceptNames[category].GetSize(); ++i) {
            CString name = d.SourceConceptNames[category].GetAt(i);
            CString lowered = name;
            lowered.MakeLower();
            if (lowered != word)
                continue;
            const CString mappings = d.SourceConceptMappings[category].GetAt(i);
            CString label = kind.label;
            const CTargetLexicon::Category* entries = d.TargetLexicon.Get(category);
            // Mappings are one-based: "12,40" gives 12 and so entry 11, while an empty list gives
            // -1 and is kept out by the test below.
            const int entry = FirstMappedEntry(mappings) - 1;
            if (!mappings.IsEmpty() && kind.withFeatures && entries && entry >= 0 && entry < entries->Count)
                label += entries->Features.GetAt(entry);
            if (!WriteLookupToken(position + written, name, label))
                return LookupOutcome::Stopped;
            ++written;
            if (mappings.IsEmpty() && CWindowOpeners::IsRegistered(OpenerWindow::Mappings)) {
                OpenerInputs in;
                in.doc = Document;
                in.category = category;
                in.text = u"A" + name;
                OpenerResults out;
                CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, this);
            }
            break;
        }
    }
    if (written > 0)
        return LookupOutcome::Done;

    if (IsPositiveNumber(word))
        return AddNumberConcept(word);
    return OfferNewConcept(word, rest);
}

// Numbers go into category 3 without a question to the user. Added is returned only after the
// number has been stored, the lists reloaded and the new index found, since the mark and the
// lexicon entry both need that index.
CUtilitiesView::LookupOutcome CUtilitiesView::AddNumberConcept(const CString& word)
{
    CQM1Doc& d = *Document;
    // A number that cannot be stored would be offered on every pass.
    auto refuse = [&] {
        AfxMessageBox(u"The number '" + word + u"' could not be added to the source concepts, so this verse "
                      u"cannot be analysed.");
        return LookupOutcome::Stopped;
    };
    if (d.AddSourceUserWord(3, word, u"the number", u"4") != 1)
        return refuse();
    d.SetSourceConceptCount(3, d.LoadSourceLexicon(3, TRUE));
    d.LoadTargetMappings(3);
    int index = -1;
    for (int i = 0; i < d.GetSourceConceptCount(3) && index < 0; ++i)
        if (d.SourceConceptNames[3].GetAt(i) == word)
            index = i;
    if (index < 0)
        return refuse();
    d.SetUserConceptMark(3, index, 1);
    d.AddNumberToLexicon(word, index);
    return LookupOutcome::Added;
}

// Returns Declined if the user says no, with UnrecognizedWord and its position set; Added once the
// word is stored and the lists reloaded; Done with nothing written when it was offered before or
// the adding was broken off.
CUtilitiesView::LookupOutcome CUtilitiesView::OfferNewConcept(CString word, const CString& rest)
{
    CQM1Doc& d = *Document;
    CString entered = VerseText;
    entered.MakeLower();
    const int at = entered.Find(word);
    if (at >= 0)
        word = VerseText.Mid(at, word.GetLength());
    // Offered once in a run: a word the person added under another name,
    // or could not add, is not asked about again on the next pass.
    for (int i = 0; i < OfferedWords.GetSize(); ++i)
        if (OfferedWords.GetAt(i) == word)
            return LookupOutcome::Done;
    if (AfxMessageBox(u"Attention: the following word could not be found in either the source ontology or the "
                      u"target lexicon: '" +
                          word + u"'. Do you want to add this word to the ontology now?",
                      MB_YESNO) != IDYES) {
        UnrecognizedWord = word;
        UnrecognizedWordPosition = -1;
        CString lowered = word;
        lowered.MakeLower();
        // The text's ends count as blanks: the verse's first word is found too.
        const int found = (u" " + entered + u" ").Find(u" " + lowered + u" ");
        // The blank put before the verse and the blank starting the search cancel out, so found is
        // the word's own offset: in "go home" the padded search hits at 3, where home begins.
        if (found >= 0)
            UnrecognizedWordPosition = found;
        else
            AfxMessageBox(u"The unrecognized word is '" + word +
                          u"'.  But this word can't be found in the verse, so it won't be highlighted in the next "
                          u"dialog.  However, to help you find the unrecognized word, the rest of the verse is shown "
                          u"below.  The unrecognized word occurrs immediately before the rest of the verse that's "
                          u"shown below.\r\n" +
                          rest);
        return LookupOutcome::Declined;
    }
    // Noted before the dialogs open, so that closing one of them also counts as having been
    // offered.
    OfferedWords.Add(word);
    CString newConcept = word;
    if (!CNewWordDlg::Ask(this, Document, 57, CString(), newConcept))
        return LookupOutcome::Done;
    // A gloss or category dialog closed with Cancel adds nothing.
    CNewWordGlossDlg glossDialog;
    glossDialog.Document = Document;
    if (glossDialog.DoModal() != IDOK)
        return LookupOutcome::Done;
    const CString gloss = glossDialog.Gloss.Mid(2);
    CSelectSyntacticCategoryDlg picker;
    picker.Mode = CSelectSyntacticCategoryDlg::WordCategoryMode;
    picker.Document = Document;
    if (picker.DoModal() != IDOK)
        return LookupOutcome::Done;
    const int category = picker.Result;
    // A failed store ends in Done, unlike in AddNumberConcept, since OfferedWords already prevents
    // the same question on the next pass.
    if (category < 1 || category > CQM1Doc::SourceCategoryCount || d.AddSourceUserWord(category, newConcept, gloss, u"") != 1)
        return LookupOutcome::Done;
    d.SetSourceConceptCount(category, d.LoadSourceLexicon(category, TRUE));
    d.LoadTargetMappings(category);
    return LookupOutcome::Added;
}
