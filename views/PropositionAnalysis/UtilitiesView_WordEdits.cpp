// The edits of the upper grid that put new words, markers and structures in
// front of the clicked token, and those that change what a word says: its
// sense, features, explicit flag, thing-list slot, complex pairing or concept.
#include "docshared/InsertWordDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// The label prefix and tag prefix of a word category 1-8.
struct WordPrefixes {
    // The prefix that opens the token's entry in TranslationFeatures when a word is made here,
    // such as Adj- for category 3.
    const char16_t* label;
    // The shorter prefix that goes into the analysis record after its tg marker, such as A- for
    // category 3. Case matters: A- is an adjective and a- an adverb, P- an adposition and p- a
    // phrasal.
    const char16_t* tag;
};
// Entry 0 is a blank filler so that a category number indexes the table directly. Callers check
// for 1 to 8 first, because nothing here guards the index.
constexpr WordPrefixes kWordPrefixes[] = {{u"", u""},        {u"N-", u"N-"},     {u"V-", u"V-"},
                                          {u"Adj-", u"A-"},  {u"Adv-", u"a-"},   {u"Adp-", u"P-"},
                                          {u"Con-", u"C-"},  {u"Phr-", u"p-"},   {u"Par-", u"r-"}};

// Where the feature letters of a label begin: after its category prefix
// (of prefixLength, "-" included; a word's is one letter in a loaded verse,
// longer in one made here) and, for a word, its explicit flag, sense letter
// and a noun's or phrasal's thing-list letter. -1 for a category of no
// features or a label whose prefix names none.
int FirstFeaturePosition(int category, int prefixLength)
{
    if (prefixLength <= 0)
        return -1;
    switch (category) {
    // With a noun label N-1A1S and a prefix length of 2, the flag is at 2, the sense at 3, the
    // thing-list letter at 4, and the features begin at 5.
    case 1: case 7: return prefixLength + 3;
    // These categories carry no thing-list letter, so only the flag and the sense are skipped:
    // Adj-1AN with a prefix length of 4 has its first feature at 6.
    case 2: case 3: case 4: case 5: case 6: case 8: return prefixLength + 2;
    // These labels have neither flag nor sense, so every character after the prefix counts as a
    // feature.
    case 101: case 102: case 103: case 104: case 105: return prefixLength;
    default: return -1;
    }
}

// Builds the analysis record of one token. GetTagCategory is given this record to find the
// category, and ChangeSenseAt searches it for the tg marker, so the markers and their order must
// stay as they are.
CString Record(const CString& tag, const CString& stem) { return u"~\\wd ~\\tg " + tag + u"~\\lu " + stem; }

// Works on its own copy of the text, so the caller has to store the result. A position outside the
// text gives the text back unchanged, which lets callers pass a place computed from a short label.
CString WithCharAt(CString text, int position, char16_t c)
{
    if (position >= 0 && position < text.GetLength())
        text.SetAt(position, c);
    return text;
}

// The bars on both sides of each name make a search for a barred stem match whole names only:
// |bath| is found, while |bat| is not.
const char16_t kMeasureConcepts[] = u"|cubit|seah|shekel|omer|ephah|span|talent|bath|stadion|";

}  // namespace

// Returns the six entries in the order SetTokenEntries writes them: source word, label, target
// text, analysis record, surface form and brief gloss. Only a noun uses thingLabel, and it must
// then be exactly one character, because the features after it are read by position.
CUtilitiesView::TokenEntries CUtilitiesView::NewWordToken(int category, const CString& sense, const CString& stem,
                                                          const CString& thingLabel, BOOL forStructure)
{
    CString label, tag;
    switch (category) {
    // Label and tag are the same for nouns and verbs. Sense A in slot 1 gives N-1A1SDAnK3NN
    // followed by eight dots.
    case 1: label = tag = u"N-1" + sense + thingLabel + u"SDAnK3NN........"; break;
    case 2: label = tag = u"V-1" + sense + u"rUINAN..........."; break;
    case 3: case 4:
        label = CString(kWordPrefixes[category].label) + u"1" + sense + u"N.....";
        tag = CString(kWordPrefixes[category].tag) + u"1" + sense + u"N.....";
        break;
    // A phrasal made for a structure has a record tag that stops after the sense letter, and a
    // label with five dots instead of ten.
    case 7:
        label = u"Phr-1" + sense + (forStructure ? u"....." : u"..........");
        tag = u"p-1" + sense + (forStructure ? u"" : u"..........");
        break;
    default:
        label = CString(kWordPrefixes[category].label) + u"1" + sense + u".....";
        tag = CString(kWordPrefixes[category].tag) + u"1" + sense + u".....";
        break;
    }
    // Target text and gloss start out empty. The callers run ShowWordAsLoaded after the insertion
    // to fill them from the stem and sense.
    return {stem, label, CString(), Record(tag, stem), CString(), CString()};
}

// Gives a noun its thing-list character. The key is the sense letter followed by the stem, so two
// senses of one noun take two slots. An empty result means that the key is not listed and no slot
// is free.
CString CUtilitiesView::TakeThingSlot(const CString& key)
{
    CQM1Doc& d = *Document;
    // The whole list is searched for the key before any free slot is taken. With slot 2 emptied
    // and the key in slot 5, a single pass that took the first free slot would list the same thing
    // twice. Slot 0 is never used.
    for (int slot = 1; slot <= kThingSlots && slot < d.TranslationNounBuffer.GetSize(); ++slot)
        if (d.TranslationNounBuffer.GetAt(slot) == key)
            return ThingSlotLabel(slot);
    for (int slot = 1; slot <= kThingSlots && slot < d.TranslationNounBuffer.GetSize(); ++slot)
        if (d.TranslationNounBuffer.GetAt(slot).IsEmpty()) {
            d.TranslationNounBuffer.SetAt(slot, key);
            FillThingListGrid();
            return ThingSlotLabel(slot);
        }
    return CString();
}

// Finds the run of neighbouring entries that carry the same stem, one for each sense, and returns
// its length. The range is half open: a stem at 40, 41 and 42 gives first 40, end 43 and a result
// of 3. Equal names must be adjacent, since the scan stops at the first different one.
int CUtilitiesView::LookUpGreekWord(int category, const CString& stem, int& first, int& end)
{
    // This exit leaves first and end untouched, so a caller should initialise them and look at the
    // result before using them.
    if (category < 1 || category > 8 || stem.IsEmpty())
        return 0;
    first = end = -1;
    const CStringArray& names = Document->SourceConceptNames[category];
    // The smaller of the two counts bounds the scan, so it cannot run past the names array if the
    // document reports more concepts than the array holds.
    const int count = std::min(Document->GetSourceConceptCount(category), static_cast<int>(names.GetSize()));
    for (int i = 0; i < count; ++i) {
        if (names.GetAt(i) != stem)
            continue;
        first = i;
        end = i + 1;
        while (end < count && names.GetAt(end) == stem)
            ++end;
        return end - first;
    }
    static const char16_t* const kNames[] = {u"",       u"noun",       u"verb",        u"adjective", u"adverb",
                                             u"adposition", u"conjunction", u"pronoun", u"particle"};
    AfxMessageBox(CString(u"This Greek word could not be found in the ") + kNames[category] + u" array.");
    return 0;
}

void CUtilitiesView::RelayOutVerse()
{
    LayOutVerse(WordCount);
    ResetVerseGridRows();
}

// Sends a click on a token to the edit that the current mode stands for. The mode numbers are
// those passed to SelectEditMode by the button handlers at the end, and 27 is set by a click in
// the thing-list grid.
void CUtilitiesView::EditWordAt(int clicked)
{
    // The four inserting modes accept a place behind the last token, which is how something is
    // added at the end of the verse. The others read or change an existing token and need one
    // under the click.
    if (clicked >= WordCount && EditMode != 24 && EditMode != 25 && EditMode != 16 && EditMode != 29)
        return;
    switch (EditMode) {
    case 16: InsertWordAt(clicked); break;
    case 17: ChangeSenseAt(clicked); break;
    case 18: EditFeaturesAt(clicked); break;
    case 19: ToggleExplicitAt(clicked); break;
    case 20: ToggleComplexPairingAt(clicked); break;
    case 21: ReplaceWordAt(clicked); break;
    case 24:
        // The paragraph marker needs no dialog, so its token is written out here: a bar as the
        // word and R- as both label and tag.
        if (InsertTokenAt(clicked, {u"|", u"R-", CString(), u"~\\wd ~\\tg R-~\\lu |", CString(), CString()},
                          FullVerseRefusal())) {
            RefreshEditedVerse();
            VerseEdited = TRUE;
        }
        break;
    case 25: InsertEpisodeAt(clicked); break;
    case 27: PutNounInThingSlot(clicked); break;
    case 28: ApplySpeechValuesFrom(clicked); break;
    case 29: InsertStructureAt(clicked); break;
    default: break;
    }
}

void CUtilitiesView::InsertWordAt(int position)
{
    // A full verse is refused before a word is chosen, so that no place of
    // the thing list is taken for a noun that would not go in.
    if (WordCount >= kMaxTokens) {
        AfxMessageBox(FullVerseRefusal());
        return;
    }
    CInsertWordDlg dialog(this);
    dialog.Document = Document;
    dialog.Mode = 1;
    // Leaving the verse asks about it whether a word went in or not.
    const INT_PTR answer = dialog.DoModal();
    VerseEdited = TRUE;
    if (answer != IDOK || dialog.ConceptIndex < 0 || dialog.Category < 1 || dialog.Category > 8)
        return;
    const int c = dialog.Category;
    const CString stem = Document->SourceConceptNames[c].GetAt(dialog.ConceptIndex);
    const CString sense = dialog.SenseLetter.Left(1);
    CString thing;
    if (c == 1) {
        // A noun without a thing-list character would shift its features.
        thing = TakeThingSlot(sense + stem);
        // An empty result can only mean a full list here, because a noun already listed gets its
        // existing slot back.
        if (thing.IsEmpty()) {
            AfxMessageBox(u"This noun cannot be inserted: all 35 places of the Thing List hold other things.");
            return;
        }
    }
    if (!InsertTokenAt(position, NewWordToken(c, sense, stem, thing, FALSE), FullVerseRefusal()))
        return;
    // Has to follow the insertion, since it reads the category and label from the stored token,
    // and it supplies the target text and gloss that NewWordToken left empty.
    ShowWordAsLoaded(position);
    RefreshEditedVerse();
    VerseEdited = TRUE;
}

void CUtilitiesView::InsertEpisodeAt(int position)
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = 16;
    in.fontName = u"Arial";
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::NewWord, in, out, this) != IDOK)
        return;
    const CString name = out.resultText;
    // The episode's name is kept inside the label and the tag, between E- and two semicolons,
    // while the word itself is just a plus sign.
    if (!InsertTokenAt(position,
                       {u"+", u"E-" + name + u";;", CString(), u"~\\wd ~\\tg E-" + name + u";;~\\lu +", CString(),
                        CString()},
                       FullVerseRefusal()))
        return;
    RefreshEditedVerse();
    VerseEdited = TRUE;
}

// Plays back a structure as if the person had made it piece by piece. The editor returns items
// separated by carets; brackets are handed to the grid's click handler under the matching edit
// mode, and words are inserted directly. UpperHoverWord is the running insertion place.
void CUtilitiesView::InsertStructureAt(int position)
{
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::OutputEditor, in, out, this) != IDOK)
        return;
    // The click handler is called below with zeros for its arguments, so the place to act on
    // travels in UpperHoverWord and the action in EditMode. Both must be set before each call.
    UpperHoverWord = position;
    const int countBefore = WordCount;
    CString rest = out.resultText;
    while (!rest.IsEmpty()) {
        const int caret = rest.Find(u'^');
        const CString item = caret >= 0 ? rest.Left(caret) : rest;
        rest = caret >= 0 ? rest.Mid(caret + 1) : CString();
        if (item.IsEmpty())
            continue;
        if (item == u"[") {
            EditMode = 14;
            OnClickUpperGrid(0, 0, 0, 0, nullptr);
        } else if (item[0] == u'(') {
            const CString kinds = u"nvjd";
            const int kind = item.GetLength() > 1 ? kinds.Find(item[1]) : -1;
            // The letter's position in nvjd picks the mode: n gives 6, v gives 8, j gives 10 and d
            // gives 12.
            EditMode = kind >= 0 ? 6 + 2 * kind : 0;
            if (kind >= 0)
                OnClickUpperGrid(0, 0, 0, 0, nullptr);
        } else if (item == u"]" || item == u")") {
            EditMode = item == u"]" ? 15 : 7;
            // A closing bracket is applied to the token before the running place, whereas an
            // opening one is applied to the place itself.
            --UpperHoverWord;
            OnClickUpperGrid(0, 0, 0, 0, nullptr);
        } else {
            // A word item starts with its category digit, has one character that is skipped, and
            // then the concept index: a leading 3 with 12 from the third character on means
            // concept 12 of category 3. Both numbers are checked before they index the names.
            const int c = item[0] - u'0';
            const int index = _wtoi(item.Mid(2));
            if (c >= 1 && c <= 8 && index >= 0 && index < Document->SourceConceptNames[c].GetSize()) {
                const CString stem = Document->SourceConceptNames[c].GetAt(index);
                const CString sense = Document->GetConceptSenseLetter(c, index);
                if (InsertTokenAt(UpperHoverWord, NewWordToken(c, sense, stem, u"1", TRUE), FullVerseRefusal())) {
                    ShowWordAsLoaded(UpperHoverWord);
                    RefreshEditedVerse();
                }
            }
        }
        ++UpperHoverWord;
    }
    // The loop used EditMode for its own calls. Putting 29 back keeps the structure button's mode
    // in force for the next click.
    EditMode = 29;
    // The insertion place ran on past the structure; the pointer is still
    // over the clicked place.
    UpperHoverWord = position;
    // Every item inserts: a structure refused by a full verse changed nothing.
    if (WordCount != countBefore)
        VerseEdited = TRUE;
}

// Changes the sense letter wherever the token stores it, in the label and in the analysis record,
// and fetches the target text and gloss that belong to it. For a noun the thing list and the other
// mentions of the same thing change too.
void CUtilitiesView::ChangeSenseAt(int position)
{
    CQM1Doc& d = *Document;
    const int c = GetTagCategory(d.TranslationAnalysis.GetAt(position));
    if (c < 1 || c > 8) {
        AfxMessageBox(u"Only words have senses.");
        return;
    }
    const CString stem = d.TranslationSourceWords.GetAt(position);
    CString label = d.TranslationFeatures.GetAt(position);
    // After the label's "-" and explicit flag, whichever prefix it has.
    const int sensePlace = label.Find(u'-') + 2;
    CTesselUtils tessel;
    int first = -1, end = -1;
    // On a count above 1, first and end bound the senses that the dialog offers. Otherwise there
    // is nothing to choose, and the label is put back to sense A if it names another.
    if (LookUpGreekWord(c, stem, first, end) <= 1) {
        AfxMessageBox(u"This word has only one sense.");
        if (label.Mid(sensePlace, 1) != u"A") {
            d.TranslationFeatures.SetAt(position, WithCharAt(label, sensePlace, u'A'));
            d.TranslationTargetWords.SetAt(position, tessel.GetSourceWordTargetText(stem, c, 1, &d));
            RelayOutVerse();
            VerseEdited = TRUE;
        }
        return;
    }
    CInsertWordDlg dialog(this);
    dialog.Document = Document;
    dialog.Mode = 2;
    dialog.Category = c;
    dialog.FirstIndex = first;
    dialog.EndIndex = end;
    if (dialog.DoModal() != IDOK || dialog.SenseLetter.IsEmpty())
        return;
    const char16_t e = dialog.SenseLetter[0];
    // The text lookups count senses from 1, so A becomes 1 and C becomes 3.
    const int senseNumber = e - u'A' + 1;
    label = WithCharAt(label, sensePlace, e);
    d.TranslationFeatures.SetAt(position, label);
    d.TranslationTargetWords.SetAt(position, tessel.GetSourceWordTargetText(stem, c, senseNumber, &d));
    d.TranslationBriefGlosses.SetAt(position, tessel.GetSourceWordBriefGloss(stem, c, senseNumber, &d));
    CString record = d.TranslationAnalysis.GetAt(position);
    // The marker with its space is five characters long, so the search for the dash starts at the
    // tag itself. The place is worked out anew because the prefix in the record may be shorter
    // than the one in the label: the sense is at 5 in Adj-1A but at 3 in A-1A.
    const int tag = record.Find(u"~\\tg ");
    const int dash = tag >= 0 ? record.Find(u'-', tag + 5) : -1;
    if (dash >= 0)
        d.TranslationAnalysis.SetAt(position, WithCharAt(record, dash + 2, e));
    if (c == 1) {
        // A noun's prefix is N-, which puts the flag at 2, the sense at 3 and the thing-list
        // character at 4. The fixed places 3 and 4 used for nouns below rest on this.
        const CString thing = label.Mid(4, 1);
        const int slot = ThingSlotIndex(thing);
        // A noun whose character names no slot changes alone.
        if (slot >= 1 && slot < d.TranslationNounBuffer.GetSize()) {
            // The slot's key begins with the sense letter. Were it left at the old sense,
            // TakeThingSlot would not find this noun again and would give its next mention a
            // different index.
            d.TranslationNounBuffer.SetAt(slot, CString(e) + stem);
            for (int i = 0; i < WordCount; ++i) {
                const CString other = d.TranslationFeatures.GetAt(i);
                // Nouns with the same thing-list character are mentions of one thing, so they must
                // all show the same sense.
                if (i == position || GetTagCategory(d.TranslationAnalysis.GetAt(i)) != 1 || other.Mid(4, 1) != thing)
                    continue;
                const CString changed = WithCharAt(other, 3, e);
                SetTokenEntries(i, {d.TranslationSourceWords.GetAt(i), changed, CString(), Record(changed, stem),
                                    CString(), CString()});
            }
        }
    }
    RelayOutVerse();
    if (c == 1)
        FillThingListGrid();
    VerseEdited = TRUE;
}

// Offers the label's feature letters for choosing and writes the chosen ones back behind the
// unchanged front part, so the flag, sense and thing-list character cannot be altered here.
void CUtilitiesView::EditFeaturesAt(int position)
{
    CQM1Doc& d = *Document;
    const int c = GetTagCategory(d.TranslationAnalysis.GetAt(position));
    const CString label = d.TranslationFeatures.GetAt(position);
    int prefixLength = 0;
    d.GetLabelCategory(label, &prefixLength);
    const int f = FirstFeaturePosition(c, prefixLength);
    // Periods, closing brackets and markers have no features to offer.
    if (f < 0)
        return;
    // The picker takes the letters with a comma after each one, so SDA is passed as S,D,A, and the
    // commas are removed again from its answer.
    CString offered;
    for (int i = f; i < label.GetLength(); ++i) {
        offered += label[i];
        offered += u',';
    }
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = c;
    // Past the return above, c is 1 to 8 or 101 to 105, so the last mode is reached by 105 alone.
    picker.Mode = c < 8 ? 28 : c <= 104 ? 29 : 30;
    picker.FeatureText = offered;
    if (picker.DoModal() != IDOK)
        return;
    CString values = picker.FeatureText;
    values.Remove(u',');
    // The same values chosen again leave the verse unedited.
    if (label.Left(f) + values == label)
        return;
    d.TranslationFeatures.SetAt(position, label.Left(f) + values);
    RelayOutVerse();
    VerseEdited = TRUE;
}

void CUtilitiesView::ToggleExplicitAt(int position)
{
    CQM1Doc& d = *Document;
    const int c = GetTagCategory(d.TranslationAnalysis.GetAt(position));
    if (c < 1 || c > 8) {
        AfxMessageBox(u"This word doesn't have an explicit flag.");
        return;
    }
    const CString label = d.TranslationFeatures.GetAt(position);
    const int dash = label.Find(u'-');
    // Without a dash, or with nothing behind it, there is no flag character to turn over.
    if (dash < 0 || dash + 1 >= label.GetLength())
        return;
    // The flag is the character right after the dash. A 1 becomes 0, and anything else becomes 1.
    d.TranslationFeatures.SetAt(position, WithCharAt(label, dash + 1, label[dash + 1] == u'1' ? u'0' : u'1'));
    RelayOutVerse();
    VerseEdited = TRUE;
}

// Completes the choice made in the thing-list grid: the clicked noun takes over the slot in
// ThingListRow, replacing what it held, and gets that slot's character in its label.
void CUtilitiesView::PutNounInThingSlot(int position)
{
    CQM1Doc& d = *Document;
    if (GetTagCategory(d.TranslationAnalysis.GetAt(position)) != 1) {
        AfxMessageBox(u"You must select a noun to go into this buffer.");
        return;
    }
    // The row comes from an earlier click in another grid, so it is checked against both the
    // number of slots and the size of the buffer before it is written to.
    if (ThingListRow < 1 || ThingListRow > kThingSlots || ThingListRow >= d.TranslationNounBuffer.GetSize())
        return;
    const CString label = d.TranslationFeatures.GetAt(position);
    d.TranslationNounBuffer.SetAt(ThingListRow, label.Mid(3, 1) + d.TranslationSourceWords.GetAt(position));
    FillThingListGrid();
    const int dash = label.Find(u'-');
    d.TranslationFeatures.SetAt(position, WithCharAt(label, dash + 3, ThingSlotLabel(ThingListRow)[0]));
    VerseEdited = TRUE;
}

// Adds a second concept to a word or takes it away. The pair is stored in the source word itself
// as stem, slash, sense letter and second stem: seah paired with sense A of cubit reads
// seah/Acubit. A slash in the word therefore decides which way the toggle goes.
void CUtilitiesView::ToggleComplexPairingAt(int position)
{
    CQM1Doc& d = *Document;
    const int c = GetTagCategory(d.TranslationAnalysis.GetAt(position));
    if (c < 1 || c > 4) {
        AfxMessageBox(u"You may only add/remove complex nouns, verbs, adjectives, and adverbs to/from other nouns, "
                      u"verbs, adjectives, and adverbs.");
        return;
    }
    const CString label = d.TranslationFeatures.GetAt(position);
    const CString oldWord = d.TranslationSourceWords.GetAt(position);
    CString word = oldWord;
    const BOOL adding = word.Find(u'/') < 0;
    if (!adding) {
        word = word.Left(word.Find(u'/'));
    } else {
        OpenerInputs in;
        in.doc = Document;
        in.mode = 4;
        in.category = c;
        in.kind = 0;
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
            return;
        // The opener counts from 1, so a result of 0 turns into -1 and ends the edit like any
        // other index outside the list.
        const int index = out.index - 1;
        if (index < 0 || index >= d.SourceConceptNames[c].GetSize())
            return;
        const CString stem = d.SourceConceptNames[c].GetAt(index);
        const CString level = d.GetSourceConceptField(c, index, 13);
        if (level == u"0" || level == u"1" || level == u"4") {
            // Concepts at these levels are refused only for nouns and adjectives, and there the
            // listed measures and numerals are still let through. Verbs and adverbs are accepted
            // at every level.
            const BOOL accepted = (c == 1 && CString(kMeasureConcepts).Find(u"|" + stem + u"|") >= 0) ||
                                  (c == 3 && CTesselUtils::IsNumeric(stem)) || c == 2 || c == 4;
            if (!accepted) {
                AfxMessageBox(u"The concept that you selected is semantically simple, so it won't be added to this "
                              u"concept.");
                return;
            }
        }
        word = oldWord + u"/" + d.GetConceptSenseLetter(c, index) + stem;
    }
    const int dash = label.Find(u'-');
    // Nouns and verbs use the label as their tag. For the other two the prefix is swapped and the
    // rest kept from the dash on, so Adj-1AN becomes A-1AN.
    const CString tag = c <= 2 ? label : CString(c == 3 ? u"A" : u"a") + label.Mid(dash);
    d.TranslationSourceWords.SetAt(position, word);
    d.TranslationAnalysis.SetAt(position, Record(tag, word));
    // Only an added pairing of a noun or verb can spread to other words. Taking one away changes
    // the clicked word alone.
    if (adding && (c == 1 || c == 2)) {
        const CString question =
            c == 1 ? u"Do you want the other nouns that have the same Thing List Index value in this verse to "
                     u"include this complex concept?"
                   : u"Do you want the other verbs that that are the same word as this one in this verse to include "
                     u"this complex concept?";
        if (AfxMessageBox(question, MB_YESNO) == IDYES) {
            for (int i = 0; i < WordCount; ++i) {
                const CString other = d.TranslationFeatures.GetAt(i);
                if (i == position || GetLabelCategory(other) != c)
                    continue;
                // Nouns are matched by thing-list character. Verbs have none, so they need the
                // same word and the same sense letter; the comparison uses the word as it was
                // before the pairing, which leaves out verbs that already have another one.
                const BOOL same = c == 1 ? other.Mid(4, 1) == label.Mid(4, 1)
                                         : d.TranslationSourceWords.GetAt(i) == oldWord &&
                                               other.Mid(3, 1) == label.Mid(3, 1);
                if (!same)
                    continue;
                d.TranslationSourceWords.SetAt(i, word);
                // The record is built from the other word's own label, so its features stay its
                // own and only the word changes.
                d.TranslationAnalysis.SetAt(i, Record(other, word));
            }
        }
    }
    RelayOutVerse();
    VerseEdited = TRUE;
}

// Puts another concept of the same category in the token's place while keeping the label's
// features and thing-list character. For a noun, the slot and all mentions that carry the same
// character follow.
void CUtilitiesView::ReplaceWordAt(int position)
{
    CQM1Doc& d = *Document;
    const int c = GetTagCategory(d.TranslationAnalysis.GetAt(position));
    if (c < 1 || c > 8) {
        AfxMessageBox(u"You may only replace words from the verse.");
        return;
    }
    CInsertWordDlg dialog(this);
    dialog.Document = Document;
    dialog.Mode = 4;
    dialog.Category = c;
    if (dialog.DoModal() != IDOK || dialog.ConceptIndex < 0 || dialog.ConceptIndex >= d.SourceConceptNames[c].GetSize())
        return;
    const CString t = dialog.SenseLetter.Left(1);
    const CString u = d.SourceConceptNames[c].GetAt(dialog.ConceptIndex);
    const CString oldLabel = d.TranslationFeatures.GetAt(position);
    const int dash = oldLabel.Find(u'-');
    // Without a sense letter from the dialog the old one stays, and the label is used as it is.
    const CString label = t.IsEmpty() ? oldLabel : WithCharAt(oldLabel, dash + 2, t[0]);
    CString tag;
    if (c <= 2)
        tag = label;
    else if (c == 7)
        tag = u"p-1" + t;
    else
        tag = CString(kWordPrefixes[c].tag) + u"1" + t + label.Mid(dash + 3);
    const CString thing = oldLabel.Mid(4, 1);
    const int slot = c == 1 ? ThingSlotIndex(thing) : -1;
    if (slot >= 1 && slot < d.TranslationNounBuffer.GetSize()) {
        // The replaced noun's slot also becomes the current row of the thing list, and it takes
        // the new key so that list and labels keep naming the same thing.
        ThingListRow = slot;
        d.TranslationNounBuffer.SetAt(slot, t + u);
    }
    // All six entries are overwritten, so the old target text, surface form and gloss are cleared.
    // ShowWordAsLoaded then fills in the target text and gloss for the new word.
    SetTokenEntries(position, {u, label, CString(), Record(tag, u), CString(), CString()});
    ShowWordAsLoaded(position);
    if (slot >= 1) {
        for (int i = 0; i < WordCount; ++i) {
            const CString other = d.TranslationFeatures.GetAt(i);
            if (i == position || GetTagCategory(d.TranslationAnalysis.GetAt(i)) != 1 || other.Mid(4, 1) != thing)
                continue;
            // Each mention keeps its own flag and features and takes only the new sense letter, at
            // the fixed place 3 of a noun label.
            const CString changed = t.IsEmpty() ? other : WithCharAt(other, 3, t[0]);
            SetTokenEntries(i, {u, changed, CString(), Record(changed, u), CString(), CString()});
            ShowWordAsLoaded(i);
        }
    }
    RelayOutVerse();
    if (c == 1)
        FillThingListGrid();
    VerseEdited = TRUE;
}

// Brings a token made or replaced here into the form of a loaded one: the prefix up to the dash
// gives way to the document's abbreviation for the category, and the target text and gloss are
// looked up. The word, label and analysis record must already be stored, because everything is
// derived from them.
void CUtilitiesView::ShowWordAsLoaded(int position)
{
    CQM1Doc& d = *Document;
    if (position < 0 || position >= WordCount)
        return;
    const int c = GetTagCategory(d.TranslationAnalysis.GetAt(position));
    const CString label = d.TranslationFeatures.GetAt(position);
    const int dash = label.Find(u'-');
    if (c < 1 || c > 8 || dash < 0)
        return;
    // The label keeps its letters: they are what the verse saves.
    d.TranslationFeatures.SetAt(position, d.GetCategoryAbbreviation(c) + label.Mid(dash + 1));
    // The sense letter stands two places after the dash. A label too short to have one gives 0,
    // and then the gloss is left blank instead of being looked up.
    const int sense = dash + 2 < label.GetLength() ? label[dash + 2] - u'A' + 1 : 0;
    const CString stem = d.TranslationSourceWords.GetAt(position);
    CTesselUtils tessel;
    d.TranslationTargetWords.SetAt(position, tessel.GetSourceWordTargetText(stem, c, sense, &d));
    d.TranslationBriefGlosses.SetAt(position, sense >= 1 ? tessel.GetSourceWordBriefGloss(stem, c, sense, &d)
                                                         : CString());
}

void CUtilitiesView::SetTokenEntries(int position, const TokenEntries& token)
{
    CQM1Doc& d = *Document;
    // This order must match the order of the entries in every token list built in this code.
    // Swapping two arrays would put labels where words belong without any error.
    CStringArray* arrays[] = {&d.TranslationSourceWords, &d.TranslationFeatures,     &d.TranslationTargetWords,
                              &d.TranslationAnalysis,    &d.TranslationSurfaceForms, &d.TranslationBriefGlosses};
    // Overwrites existing places and does not grow the arrays, so the position has to be that of a
    // token already in the verse.
    for (std::size_t e = 0; e < token.size(); ++e)
        arrays[e]->SetAt(position, token[e]);
}

// Each of these buttons only selects a mode, and the edit itself happens at the next click on a
// token. The number passed has to agree with the case in EditWordAt.
void CUtilitiesView::OnInsertWord() { SelectEditMode(InsertWordButton, 16, FALSE); }
void CUtilitiesView::OnSenses() { SelectEditMode(SensesButton, 17, FALSE); }
void CUtilitiesView::OnFeatures() { SelectEditMode(FeaturesButton, 18, FALSE); }
void CUtilitiesView::OnToggleExplicit() { SelectEditMode(ToggleExplicitButton, 19, FALSE); }
void CUtilitiesView::OnComplexPairings() { SelectEditMode(ComplexPairingsButton, 20, FALSE); }
void CUtilitiesView::OnReplaceWord() { SelectEditMode(ReplaceWordButton, 21, FALSE); }
void CUtilitiesView::OnParagraph() { SelectEditMode(ParagraphButton, 24, FALSE); }
void CUtilitiesView::OnEpisode() { SelectEditMode(EpisodeButton, 25, FALSE); }
void CUtilitiesView::OnInsertAStructure() { SelectEditMode(InsertAStructureButton, 29, FALSE); }
