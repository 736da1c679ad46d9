// Storing the edited analysis of the verse: the checks, the renewed tags and
// the write; the lighter Stage-1 save; leaving the view.
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// The tag letters a stored record keeps after its prefix, by category; -1
// for records stored unchanged.
int StoredTagLength(int category)
{
    switch (category) {
    case 1: case 2: return 19;
    case 3: case 4: return 8;
    case 5: case 6: case 7: case 8: return 7;
    case 100: return 0;
    case 101: return 13;
    case 102: return 6;
    case 103: return 7;
    case 104: return 6;
    case 105: return 31;
    default: return -1;
    }
}

}  // namespace

// Joins the token records, with their tags renewed from the edited labels, into the text that the
// verse is stored as. On FALSE the text is only partly built and must not be stored. A verse
// without tokens gives an empty text and TRUE.
BOOL CUtilitiesView::BuildStoredAnalysis(CString& text, BOOL checkFeatures)
{
    const CQM1Doc& d = *Document;
    text.Empty();
    const int count = std::min(WordCount, kMaxTokens);
    for (int i = 0; i < count; ++i) {
        const CString& record = d.TranslationAnalysis.GetAt(i);
        const int n = StoredTagLength(GetTagCategory(record));
        if (n < 0) {
            text.Append(record);
            continue;
        }
        // The marker is five characters long, so adding 7 keeps two more characters after it. With
        // the marker at 10, the prefix runs through 16 and the new letters start at 17.
        const int prefixEnd = record.Find(u"~\\tg ") + 7;
        const int tail = record.Find(u"~\\", prefixEnd);
        const CString& label = d.TranslationFeatures.GetAt(i);
        // The letters are what follows the first hyphen of the label: "X-abc" gives "abc". A label
        // without a hyphen is taken whole, because Find gives -1 and Mid then starts at 0.
        const CString letters = label.Mid(label.Find(u'-') + 1);
        if (letters.GetLength() < n && checkFeatures) {
            SetTraceWordColor(i, 1, TRUE);
            ResetVerseGridRows();
            AfxMessageBox(u"Warning: The constituent highlighted in red is missing some features.  Please correct "
                          u"this problem.");
            return FALSE;
        }
        // A record whose tag is its last field has no tail: the new tag ends it.
        text.Append(record.Left(prefixEnd));
        // Extra letters are cut off here. When checkFeatures is off, a label that is too short
        // goes in as it is.
        text.Append(letters.Left(n));
        if (tail >= 0)
            text.Append(record.Mid(tail));
    }
    if (count <= 0)
        return TRUE;
    text.Append(u"~");
    // A bar is written for each slot even when the buffer has no entry for it, so a slot is known
    // by its position. With "a" in slot 1 and nothing in slot 2 the text goes on as "~|a||". Slot
    // 0 is not written.
    for (int slot = 1; slot <= kThingSlots; ++slot) {
        text.Append(u"|");
        if (slot < d.TranslationNounBuffer.GetSize())
            text.Append(d.TranslationNounBuffer.GetAt(slot));
    }
    text.Append(u"|");
    return TRUE;
}

// Gives 1 only after the verse has been written and 0 when a check or the write stopped it.
int CUtilitiesView::ValidateAndSaveVerse()
{
    // Words taken by Move Words and not put in again belong to the verse.
    RestoreTakenWords();
    CQM1Doc& d = *Document;
    // This must come before the text is built, because BuildStoredAnalysis stops at kMaxTokens and
    // would leave out the words beyond it without a message.
    if (WordCount > kMaxTokens) {
        CString message;
        message.Format(u"This verse contains %i words.  A verse must contain less than 500 words.  Please correct "
                       u"this situation.",
                       WordCount);
        AfxMessageBox(message);
        return 0;
    }
    // The checks run in this order and the first that fails ends the save. A running stage skips
    // all three.
    if (!StageRunning && (!UpdateVerbCaseFrames() || !CheckVerseStructure() || !CheckAnalysisIntegrity()))
        return 0;
    const BOOL archived = d.GetFlagProperty(3);
    CString text;
    if (!BuildStoredAnalysis(text, !StageRunning && !archived))
        return 0;
    const BOOL myExample =
        !d.MyExamplesProject.IsEmpty() && SourceTextType == kMyExamplesType && CurrentBook == kMyExamplesBook;
    // Success is only what was written: a failed write keeps the verse
    // edited (the writer has said why).
    BOOL stored = FALSE;
    if (myExample) {
        stored = d.SaveMyExample(d.MyExamplesProject, CurrentVerse, text, FALSE);
    } else {
        stored = d.SaveEditedAnalysis(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, text);
    }
    if (!stored)
        return 0;
    // Reached only for a stored verse, because it adds entries to the source concepts that should
    // rest on an analysis that was kept.
    CheckGenericGenitives();
    VerseEdited = FALSE;
    return 1;
}

// Two tokens give "~~w1|t1\r\nw2|t2\r\n~", word before label. Without tokens the text is empty,
// with no marks around it.
CString CUtilitiesView::BuildStage1Text(const CQM1Doc& doc, int wordCount)
{
    const int count = std::min(wordCount, kMaxTokens);
    if (count <= 0)
        return CString();
    CString text(u"~~");
    for (int i = 0; i < count; ++i) {
        text.Append(doc.TranslationSourceWords.GetAt(i));
        text.Append(u"|");
        text.Append(doc.TranslationFeatures.GetAt(i));
        text.Append(u"\r\n");
    }
    text.Append(u"~");
    return text;
}

// Writes to the passage's reference, not to CurrentBook and its companions, and makes none of the
// checks of ValidateAndSaveVerse.
void CUtilitiesView::SaveStage1Analysis()
{
    Document->SaveAnalyzedVerse(PassageCurrentBook, PassageCurrentChapter, PassageCurrentVerse, SourceTextType,
                                BuildStage1Text(*Document, WordCount), FALSE);
}

// For each generic genitive, finds the noun heading its own phrase and the noun of the phrase
// around it, then records the second in field 15 of the first. A noun that can't be found is
// reported, unless a stage is running, and the search goes on with the next token.
void CUtilitiesView::CheckGenericGenitives()
{
    CQM1Doc& d = *Document;
    const int count = std::min(WordCount, kMaxTokens);
    CExecuteRules engine;
    engine.Document = &d;
    engine.WordCount = count;
    auto say = [this](LPCTSTR message) {
        if (!StageRunning)
            AfxMessageBox(message);
    };
    // The first noun of a phrase at its own level: sense letter and word.
    auto topNoun = [&](int start, int end) -> CString {
        int clauses = 0, phrases = 0;
        // Starting at start + 1 leaves the phrase's own opening bracket uncounted, so both counts
        // are 0 at its own level. An inner bracket raises a count until it is closed, which keeps
        // nouns of nested phrases and clauses out.
        for (int t = start + 1; t < end && t < count; ++t) {
            const CString& w = d.TranslationSourceWords.GetAt(t);
            clauses += (w == u"[") - (w == u"]");
            phrases += (w == u"(") - (w == u")");
            const CString& tag = d.TranslationFeatures.GetAt(t);
            const CString sense = d.GetLabelLetter(tag, 1, 1);
            if (clauses == 0 && phrases == 0 && !sense.IsEmpty())
                return sense + w;
        }
        return CString();
    };
    for (int i = 0; i < count; ++i) {
        if (d.GetLabelCategory(d.TranslationFeatures.GetAt(i)) != 5 ||
            d.TranslationSourceWords.GetAt(i) != u"-Generic Genitive")
            continue;
        const int s = engine.FindEmbeddingStart(i);
        const int e = s < 0 ? -1 : engine.FindEmbeddingEnd(s, count);
        const CString head = e < 0 ? CString() : topNoun(s, e);
        if (head.IsEmpty()) {
            say(u"Something went wrong.  Couldn't find the head noun.");
            continue;
        }
        // The token before the phrase's start lies in the surrounding phrase, so the search begins
        // there. A phrase starting at token 0 has nothing around it.
        const int s2 = s > 0 ? engine.FindEmbeddingStart(s - 1) : -1;
        const int e2 = s2 < 0 ? -1 : engine.FindEmbeddingEnd(s2, count);
        const CString modified = e2 < 0 ? CString() : topNoun(s2, e2);
        if (modified.IsEmpty()) {
            say(u"Something went wrong.  Couldn't find the modified noun.");
            continue;
        }
        // topNoun put the sense letter before the word: "Bhouse" is looked up as "house" with
        // sense 1, and "A" gives sense 0.
        const int noun = LookUpSourceWord(1, head.Mid(1), head[0] - u'A');
        if (noun < 0) {
            say(u"Something went wrong.  Couldn't find the noun.");
            continue;
        }
        CString field = d.GetSourceConceptField(1, noun, 15);
        // Entries end in "^|". The bar put in front lets the first entry match like the others and
        // keeps "Aman" from matching the end of a longer entry; the "^" keeps it from matching the
        // start of "Amanager". An entry already there is not added twice.
        if ((CString(u"|") + field).Find(CString(u"|") + modified + u"^") < 0) {
            field.Append(modified + u"^|");
            d.SetSourceConceptField(1, noun, 15, field);
        }
    }
}

BOOL CUtilitiesView::ConfirmLeaving()
{
    return CWindowOpeners::ConfirmLeaving({RestructuringRuleEditor.get(), IdiomRuleEditor.get(),
        FeatureSettingRuleEditor.get(), POSDisambiguationRuleEditor.get(), PhraseStructureRuleEditor.get()});
}

// Makes the project that My Examples belongs to the current one again and loads its data in place
// of what the document holds. Without such a project, or when the pending changes are not settled,
// nothing is changed.
void CUtilitiesView::ReloadProject()
{
    CQM1Doc& d = *Document;
    // The examples' project is the one the person worked in, by its name or
    // by the path it was opened by.
    if (d.MyExamplesProject.IsEmpty())
        return;
    CWaitCursor wait;
    // The way back opens the project as every door does.
    if (!d.TakePendingChangesBeforeOpening(d.MyExamplesProject))
        return;
    // The project is named as current and its database upgraded before the first load, so the
    // loads below work on the right project in its upgraded form.
    d.WriteCurrentLanguage(d.MyExamplesProject);
    d.UpgradeDatabase();
    d.LoadTargetFontNames();
    d.LoadSourceDatabaseNames();
    d.LoadSourceTextSettings();
    d.LoadSourceLexicons();
    d.LoadAlphabet(TRUE);
    d.UpdatePhoneticFeatures();
    // These marks concern rules held from the project open before: no type counts as loaded, and
    // both changed flags are set.
    d.LoadedRuleType = 0;
    d.LoadedRuleCategory = 0;
    d.RestructuringRulesChanged = TRUE;
    d.ThetaGridRulesChanged = TRUE;
    d.LoadTargetLexicon();
    d.LoadSyntacticNames(FALSE);
    d.LoadSentenceFinalCharacters();
    d.CheckPreviousVerseTransferRules();
    d.LoadFlagProperties();
}
