// Reloading the verse: read it again, preprocess it, apply the view's own
// source-side checks and show it; the display colours; single-sentence
// extraction and the complex-conceptIndex list.
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "docshared/TesselUtils.h"
#include "document/VerseBooks.h"
#include "shared/SourceTextType.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView_Common.h"

namespace {

using DevelopmentViewCommon::IsWordCategory;

// An id with no control behind it is passed over, so ReloadVerse can switch its buttons without
// testing each one.
void EnableControl(CWnd& view, UINT id, BOOL enable)
{
    if (CWnd* control = view.GetDlgItem(id))
        control->EnableWindow(enable);
}

}  // namespace

// TRUE when the current text and book can be read. With say set, a book the source lacks brings up
// one message box, and m_unheldVerseSaid keeps its key so that further calls for the same book
// stay quiet. HeldState empties that key once it meets a held book, and another lacking book
// replaces it; after either, the first book is reported again.
BOOL CSystemDevelopmentView::VerseIsHeld(BOOL say)
{
    if (!m_doc)
        return FALSE;
    // My Examples live in the project itself.
    if (m_sourceTextType == GrammarIntroduction && m_book == MyExamplesBook)
        return TRUE;
    // 1 means held, 0 means the source opened but lacks the book, and a negative value means it
    // could not be opened.
    const int held = HeldState();
    if (held == 1)
        return TRUE;
    // A database that is there but would not open has had the engine's words.
    const CString key = VerseKey();
    if (held < 0 || !say || key == m_unheldVerseSaid)
        return FALSE;
    // Stored before the box opens: a modal box keeps dispatching messages, and a call made from
    // one of them must find the key already said.
    m_unheldVerseSaid = key;
    AfxMessageBox(m_doc->UnheldSourceMessage(m_sourceTextType, m_book, m_book, u"show", u"Reference"));
    return FALSE;
}

// Chapter and verse are left out, so moving about within a book keeps the remembered answer. Text
// type 3 with book 12 gives "3|12"; the bar keeps pairs such as 1, 12 and 11, 2 apart.
CString CSystemDevelopmentView::VerseKey() const
{
    CString key;
    key.Format(u"%d|%d", m_sourceTextType, m_book);
    return key;
}

// Returns 1, 0 or a negative value as SourceBookHeld gives it. Held and unreadable answers are
// each remembered for one key at a time, while 0 is not, so a lacking book is looked up anew at
// each call. The callers check m_doc first, since the lookup uses it without a test.
int CSystemDevelopmentView::HeldState()
{
    const CString key = VerseKey();
    // Asked once for a text and book, not by each reader: one failure to
    // open is one box, and each ask would open the source database anew.
    if (key == m_heldVerse) {
        // A verse shown: a book the folder lacks is said again when met again.
        m_unheldVerseSaid.Empty();
        m_unreadableVerse.Empty();
        return 1;
    }
    // An unreadable key is answered from memory until a held book clears it or another unreadable
    // one takes its place; only then is the database tried again.
    if (key == m_unreadableVerse)
        return -1;
    const int held = m_doc->SourceBookHeld(m_book, m_sourceTextType);
    if (held < 0)
        m_unreadableVerse = key;
    if (held == 1) {
        m_heldVerse = key;
        m_unheldVerseSaid.Empty();
        m_unreadableVerse.Empty();
    }
    return held;
}

// Acts only on state 0: a held book needs no move, and an unreadable source leaves the reference
// as it is. The document's reference is set only when MoveToHeldBook reports success.
void CSystemDevelopmentView::MoveToAHeldBook()
{
    // Asked through the view first: an unreadable database is said once.
    if (!m_doc || HeldState() != 0)
        return;
    if (m_doc->MoveToHeldBook(m_sourceTextType, m_book, m_chapter, m_verse, TRUE))
        m_doc->SetDevelopmentReference(m_book, m_chapter, m_verse, m_sourceTextType);
}

// Runs the whole chain for one verse: load, cut down to one sentence, preprocess, check genitives,
// reorder, collapse, display, colour. The steps share the document's token arrays and m_wordCount,
// which several of them replace, so a step put in between must use the count as it stands at that
// point.
void CSystemDevelopmentView::ReloadVerse()
{
    // Reset before the document test, so that the view drops its old generation and selection
    // state even when there is no document.
    m_sourceShown = 1;
    m_generated = 0;
    m_labelStage = 0;
    m_selectingConstituents = 0;
    m_selectedConstituents.Empty();
    if (!m_doc)
        return;
    CQM1Doc& doc = *m_doc;
    if (!VerseIsHeld(TRUE)) {
        // Nothing to read, show or generate: every reader would fail again.
        m_wordCount = 0;
        RedisplayStructure(0);
        ShowSavedTranslation();
        UpdateAlternativeAnalysesButton();
        if (m_complexConceptsCombo.GetSafeHwnd())
            m_complexConceptsCombo.ResetContent();
        EnableControl(*this, IDC_DV_ANALYSIS_NOTES, FALSE);
        EnableControl(*this, IDC_DV_INITIALIZE, FALSE);
        EnableControl(*this, IDC_DV_SAVE_VERSE, FALSE);
        EnableControl(*this, IDC_DV_GENERATE, FALSE);
        return;
    }

    // The branch for a verse that is not held switches this button off, so it has to be set again
    // here; it comes on only if a notes window is registered to be opened.
    EnableControl(*this, IDC_DV_ANALYSIS_NOTES, CWindowOpeners::IsRegistered(OpenerWindow::AnalysisNotes));

    CTesselUtils utils;
    m_wordCount = utils.LoadVerse(m_book, m_chapter, m_verse, m_sourceTextType, &doc, FALSE, FALSE, FALSE);
    // Must come before preprocessing: it moves the chosen sentence to the front of the token
    // arrays and returns its length, so the steps that follow see that sentence as the whole
    // verse.
    if (m_singleSentence == 1)
        m_wordCount = ExtractSingleSentence();
    // Each entry is emptied in place rather than removed, so the array keeps its size and its
    // indexes stay valid.
    for (int i = 0; i < doc.TranslationHistory.GetSize(); ++i)
        doc.TranslationHistory[i].Empty();
    if (doc.PreviousVerseTransferRulesExist)
        utils.LoadPreviousSentence(m_book, m_chapter, m_verse, m_sentenceIndex, m_sourceTextType, &doc);
    {
        CExecuteRules engine;
        engine.Document = &doc;
        engine.Window = this;
        // The count that comes back replaces the one passed in; everything from
        // CheckGenericGenitives to the display depends on the new value.
        m_wordCount = engine.PreprocessVerse(m_sourceTextType, m_book, m_chapter, m_verse, m_wordCount, FALSE,
                                             FALSE, FALSE);
    }
    CheckGenericGenitives();
    // Tree and linear display each have their own switch for constituent order, and only the
    // switch of the display in use counts. With the tree shown, a set m_linearConstituentOrder
    // alone leaves the verse in its source order.
    if ((m_showTree == 1 && m_treeConstituentOrder == 1) || (m_showTree == 0 && m_linearConstituentOrder == 1)) {
        CExecuteRules engine;
        engine.Document = &doc;
        engine.Window = this;
        engine.ConvertSourceVerse(m_constituentOrder, m_wordCount);
    }
    CollapseAllConstituents();
    if (m_showTree == 1)
        MarkClauseStarts();
    RedisplayStructure(m_wordCount);
    // More than painting: it also writes the lexeme levels into TranslationFeatures and puts the
    // number of open points in the Generate button's caption.
    ApplyDisplayColors();

    // A verse just loaded has no generated text, so there is nothing to initialize or save yet and
    // Generate is the only one of the three left on.
    EnableControl(*this, IDC_DV_INITIALIZE, FALSE);
    EnableControl(*this, IDC_DV_SAVE_VERSE, FALSE);
    EnableControl(*this, IDC_DV_GENERATE, TRUE);

    ShowSavedTranslation();
    UpdateAlternativeAnalysesButton();
    FillComplexConceptList();
}

// Sets 1 for each opening bracket that holds a nested constituent and -1 for every token that is
// not an opening bracket. An opening bracket without nested constituents keeps the value it had.
// TRUE means that at least one bracket was newly set to 1; changes to -1 are not reported.
BOOL CSystemDevelopmentView::MarkClauseStarts()
{
    if (!m_doc)
        return FALSE;
    const CStringArray& words = m_doc->TranslationSourceWords;
    // The smallest of the three bounds wins: with 40 words counted but 30 in the array, only
    // tokens 0 to 29 are visited.
    const int count = std::min<int>(m_wordCount, std::min<int>(kMaxTokens, words.GetSize()));
    BOOL changed = FALSE;
    for (int i = 0; i < count; ++i) {
        const CString& w = words[i];
        if (w != u"{" && w != u"[" && w != u"(") {
            m_clauseStarts[i] = -1;
        } else if (HasNestedConstituent(i)) {
            if (m_clauseStarts[i] != 1)
                changed = TRUE;
            m_clauseStarts[i] = 1;
        }
    }
    return changed;
}

// Returns the sense letter followed by the word of the first noun that stands directly between
// open and close, or an empty string if there is none. The two depth counts skip nouns inside
// nested phrases and clauses. A label "n-1A" has its dash at 1 and its sense letter at 3, so the
// word "book" gives "Abook". The caller must have checked m_doc.
CString CSystemDevelopmentView::GetPhraseNounKey(int open, int close)
{
    const CStringArray& words = m_doc->TranslationSourceWords;
    const CStringArray& labels = m_doc->TranslationFeatures;
    int parens = 0, squares = 0;
    for (int i = open + 1; i < close && i < words.GetSize() && i < labels.GetSize(); ++i) {
        const CString& w = words[i];
        if (w == u"(")
            ++parens;
        else if (w == u")")
            --parens;
        else if (w == u"[")
            ++squares;
        else if (w == u"]")
            --squares;
        else if (parens == 0 && squares == 0 && LabelCategory(labels[i]) == 1) {
            // The sense letter, the second after the noun's "-".
            const int sense = labels[i].Find(u'-') + 2;
            if (sense < labels[i].GetLength())
                return CString(labels[i][sense]) + w;
        }
    }
    return CString();
}

void CSystemDevelopmentView::CheckGenericGenitives()
{
    if (!m_doc)
        return;
    CQM1Doc& doc = *m_doc;
    const int count = std::min<int>(m_wordCount, std::min<int>(kMaxTokens, doc.TranslationSourceWords.GetSize()));
    CExecuteRules engine;
    engine.Document = &doc;
    for (int g = 0; g < count; ++g) {
        if (doc.TranslationSourceWords[g] != u"-Generic Genitive" ||
            LabelCategory(doc.TranslationFeatures[g]) != 5)
            continue;
        const int open = engine.FindEmbeddingStart(g);
        const int close = open < 0 ? -1 : engine.FindEmbeddingEnd(g, count);
        if (open < 0 || close < 0)
            continue;
        const CString headKey = GetPhraseNounKey(open, close);
        // A phrase that opens at token 0 has nothing around it, and open - 1 below would be no
        // token.
        if (headKey.IsEmpty() || open == 0)
            continue;
        const int outerOpen = engine.FindEmbeddingStart(open - 1);
        const int outerClose = outerOpen < 0 ? -1 : engine.FindEmbeddingEnd(open - 1, count);
        if (outerOpen < 0 || outerClose < 0)
            continue;
        const CString otherKey = GetPhraseNounKey(outerOpen, outerClose);
        if (otherKey.IsEmpty())
            continue;
        const int conceptIndex = FindSourceConcept(1, headKey);
        if (conceptIndex < 0)
            continue;
        // The bar put in front lets the first entry match the same pattern as the others, and
        // keeps a key from matching the tail of a longer one. With "Aman^3|Bhouse^." the key
        // "Bhouse" is found at 7, and the character at 15 is ".", so the genitive is marked; for
        // "Aman" the next character is "3" and it is not.
        const CString relationships = u"|" + doc.GetThingThingRelationships(conceptIndex);
        const CString wanted = u"|" + otherKey + u"^";
        const int at = relationships.Find(wanted);
        if (at < 0) {
            doc.TranslationTargetWords[g] = u"???";
            continue;
        }
        const int after = at + wanted.GetLength();
        if (after < relationships.GetLength() && (relationships[after] == u'.' || relationships[after] == u'|'))
            doc.TranslationTargetWords[g] = u"???";
    }
}

// The key is a sense letter followed by the stem. The first entry with that stem counts as sense A
// and the letter is added as an offset: "Ctake" with the first "take" at 40 gives 42. This relies
// on the senses of a stem standing one after another in letter order. Returns -1 for a short key,
// a category out of range or an unknown stem.
int CSystemDevelopmentView::FindSourceConcept(int category, const CString& key)
{
    if (!m_doc || key.GetLength() < 2 || category < 1 || category > CQM1Doc::SourceCategoryCount)
        return -1;
    const int offset = key[0] - u'A';
    const CString stem = key.Mid(1);
    const int count = m_doc->GetSourceConceptCount(category);
    const CStringArray& names = m_doc->SourceConceptNames[category];
    const int limit = std::min<int>(count, names.GetSize());
    for (int i = 0; i < limit; ++i) {
        if (names[i] == stem) {
            // A sense letter before "A" or past the lexicon's end names no
            // conceptIndex: the callers read the entry at the index they get.
            const int index = i + offset;
            return index >= 0 && index < limit ? index : -1;
        }
    }
    return -1;
}

// Builds the key from the second character after the label's dash and the token's source word. The
// character right after the dash is the level, which ApplyDisplayColors overwrites, so the lookup
// gives the same result before and after that.
int CSystemDevelopmentView::FindTokenConcept(int token, int category)
{
    if (!m_doc || token < 0 || token >= m_doc->TranslationFeatures.GetSize())
        return -1;
    const CString& label = m_doc->TranslationFeatures[token];
    const int dash = label.Find(u'-');
    if (dash < 0 || dash + 2 >= label.GetLength())
        return -1;
    return FindSourceConcept(category, CString(label[dash + 2]) + m_doc->TranslationSourceWords[token]);
}

// Colours are laid on in passes, and a later pass overwrites an earlier one: lexeme levels, then
// feature entries, then inactive rules, then unmapped words. Once a translation has been generated
// the existing colours are the starting point, and the last two passes are left out.
void CSystemDevelopmentView::ApplyDisplayColors()
{
    if (!m_doc)
        return;
    CQM1Doc& doc = *m_doc;
    doc.ShowWaitCursor();
    int* colours = doc.TraceWordColors;
    if (m_generated == 0) {
        // The colours are worked out afresh from the loaded verse.
        ClearWordHighlights();
        std::fill(colours, colours + CQM1Doc::MaxVerseTokens, 0);
    }
    const int count = std::min<int>(m_wordCount, std::min<int>(kMaxTokens, doc.TranslationFeatures.GetSize()));
    // A negative m_wordCount would become a huge size_t, hence the max with 0.
    std::vector<int> categories(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        categories[i] = LabelCategory(doc.TranslationFeatures[i]);

    // Lexeme levels: the character after "-" becomes the conceptIndex's level.
    for (int i = 0; i < count; ++i) {
        if (!IsWordCategory(categories[i]))
            continue;
        CString label = doc.TranslationFeatures[i];
        const int dash = label.Find(u'-');
        if (dash < 0 || dash + 1 >= label.GetLength())
            continue;
        // Level 0 stays for a word without a concept and for text types below 3. The colour list
        // below is numbered from 1, so such a word gets no lexeme colour.
        CString level = u"0";
        const int conceptIndex = FindTokenConcept(i, categories[i]);
        if (conceptIndex >= 0 && m_sourceTextType >= 3) {
            level = doc.GetSourceConceptField(categories[i], conceptIndex, 13);
            if (level.IsEmpty())
                level = u"0";
        }
        label.SetAt(dash + 1, level[0]);
        doc.TranslationFeatures[i] = label;
    }

    // Lexeme colours by level.
    {
        const CString lexemeColours = doc.GetLexemeColors();
        int n = 1;
        // The position in the "#" list is the level, and n goes up even for an entry that is
        // skipped. "255##128" gives level 1 colour 255, level 2 none and level 3 colour 128.
        for (int start = 0; start <= lexemeColours.GetLength(); ++n) {
            int end = lexemeColours.Find(u'#', start);
            if (end < 0)
                end = lexemeColours.GetLength();
            const int colour = _wtoi(lexemeColours.Mid(start, end - start));
            start = end + 1;
            if (colour <= 0)
                continue;
            for (int i = 0; i < count; ++i) {
                if (!IsWordCategory(categories[i]))
                    continue;
                const CString& label = doc.TranslationFeatures[i];
                const int dash = label.Find(u'-');
                if (dash >= 0 && dash + 1 < label.GetLength() && label[dash + 1] - u'0' == n)
                    colours[i] = colour;
            }
        }
    }

    // Feature colours, the last entry first so that earlier entries win.
    {
        CStringArray entries;
        const CString text = doc.GetTranslationColors();
        for (int start = 0; start < text.GetLength();) {
            int end = text.Find(u'#', start);
            if (end < 0)
                end = text.GetLength();
            entries.Add(text.Mid(start, end - start));
            start = end + 1;
        }
        CExecuteRules engine;
        engine.Document = &doc;
        engine.VerseSourceTextType = m_sourceTextType;
        // An entry reads category|codes|colour; one with fewer than two bars or a category below 1
        // is passed over. If entries 0 and 2 both fit a token, entry 2 paints first and entry 0
        // paints over it.
        for (int e = entries.GetSize() - 1; e >= 0; --e) {
            const CString& entry = entries[e];
            const int bar1 = entry.Find(u'|');
            const int bar2 = bar1 < 0 ? -1 : entry.Find(u'|', bar1 + 1);
            if (bar2 < 0)
                continue;
            const int category = _wtoi(entry.Left(bar1));
            const CString codes = entry.Mid(bar1 + 1, bar2 - bar1 - 1);
            const int colour = _wtoi(entry.Mid(bar2 + 1));
            if (category < 1)
                continue;
            for (int i = 0; i < count; ++i) {
                if (categories[i] != category)
                    continue;
                const CString features = engine.GetWordFeatures(i) + u"^" + engine.GetPhraseFeatures(i) + u"^" +
                                         engine.GetClauseFeatures(i);
                if (!engine.FeaturesMatch(category, features, codes))
                    continue;
                colours[i] = colour;
                int end = -1;
                // The closing bracket of a phrase or clause takes the colour of its opening one,
                // so both ends show alike. For a word, end stays -1 and only the word itself is
                // coloured.
                if (category >= 101 && category <= 104)
                    end = engine.FindEmbeddingEnd(i, count);
                else if (category == 105)
                    end = engine.FindPhraseOrClauseEnd(i, count);
                if (end >= 0 && end < count)
                    colours[end] = colour;
            }
        }
    }

    m_attentionCount = 0;
    // These checks concern a verse not yet generated. Afterwards the count stays 0 and the button
    // shows plain "Generate".
    if (m_generated == 0) {
        const COLORREF inactiveRule = doc.GetColorProperty(6);
        const COLORREF unmapped = doc.GetColorProperty(7);
        for (int i = 0; i < count; ++i) {
            const int category = categories[i];
            if (category != 2 && category != 3)
                continue;
            const int conceptIndex = FindTokenConcept(i, category);
            if (conceptIndex < 0)
                continue;
            // Only the first line of the information text is looked at. Split at "@", it must give
            // at least six fields, of which 2 to 5 are rule type, category, group and rule number:
            // "x@y@10@2@Motion@3" means rule 3 of type 10 in group "Motion" for category 2.
            CString line = GetInformationText(5, category, conceptIndex);
            if (line.IsEmpty())
                continue;
            const int lineEnd = line.Find(u"\r\n");
            if (lineEnd >= 0)
                line = line.Left(lineEnd);
            CStringArray fields;
            for (int start = 0; start <= line.GetLength();) {
                int end = line.Find(u'@', start);
                if (end < 0)
                    end = line.GetLength();
                fields.Add(line.Mid(start, end - start));
                start = end + 1;
            }
            if (fields.GetSize() < 6)
                continue;
            const int ruleType = _wtoi(fields[2]);
            if ((ruleType != 10 && ruleType != 12) || _wtoi(fields[3]) != category)
                continue;
            const CString group = fields[4];
            const int rule = _wtoi(fields[5]);
            // Only status 0 goes on to be coloured and counted, and a theta grid rule, type 12,
            // drops out if the document finds it unnecessary in its group.
            if (doc.GetRuleStatus(ruleType, category, group, rule, TRUE) != 0)
                continue;
            if (ruleType == 12 && doc.IsThetaGridRuleInGroupUnnecessary(group, rule))
                continue;
            colours[i] = static_cast<int>(inactiveRule);
            ++m_attentionCount;
        }
        for (int i = 0; i < count; ++i) {
            if (IsWordCategory(categories[i]) && doc.TranslationTargetWords[i] == u"???") {
                colours[i] = static_cast<int>(unmapped);
                ++m_attentionCount;
            }
        }
    }

    ClearStructureGrid();
    CString caption = u"Generate";
    if (m_attentionCount > 0) {
        CString number;
        // A two-digit number drops the blanks to keep the caption short: 3 gives "Generate - 3",
        // 12 gives "Generate-12".
        number.Format(m_attentionCount <= 9 ? u" - %d" : u"-%d", m_attentionCount);
        caption += number;
    }
    if (CWnd* button = GetDlgItem(IDC_DV_GENERATE))
        button->SetWindowText(caption);
    doc.ShowArrowCursor();
}

// Counts the "{" tokens for the spin's upper limit and goes back to sentence 1 in the control, the
// view and the document alike. It needs the full verse in the arrays: after an extraction just one
// sentence would be left to count.
void CSystemDevelopmentView::ResetSentenceSpin()
{
    int sentences = 0;
    if (m_doc) {
        const CStringArray& words = m_doc->TranslationSourceWords;
        const int count = std::min<int>(m_wordCount, words.GetSize());
        for (int i = 0; i < count; ++i)
            if (words[i] == u"{")
                ++sentences;
    }
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_DV_SENTENCE_SPIN))) {
        spin->SetRange32(1, sentences);
        spin->SetPos(1);
    }
    m_sentenceIndex = 1;
    if (m_doc)
        m_doc->CurrentSentence = 1;
}

// Cuts the loaded verse down to sentence m_sentenceIndex, counted from 1, and returns its length
// in tokens. An index of -1 means none was chosen yet and starts at the first. If the sentence is
// not found, the result is 0 and the counted tokens are all blanked.
int CSystemDevelopmentView::ExtractSingleSentence()
{
    if (!m_doc)
        return 0;
    if (m_sentenceIndex == -1)
        ResetSentenceSpin();
    CQM1Doc& doc = *m_doc;
    const int count = std::min<int>(m_wordCount, std::min<int>(kMaxTokens, doc.TranslationSourceWords.GetSize()));
    int start = -1, end = -1, clauses = 0;
    for (int i = 0; i < count && end < 0; ++i) {
        const CString& w = doc.TranslationSourceWords[i];
        // The count goes up only at a "{" met before the start is found. For sentence 2 of "{ a }
        // { b }" the second "{" at 3 is the start and the "}" at 5 the end, so length is 3.
        if (w == u"{" && start < 0 && ++clauses == m_sentenceIndex)
            start = i;
        else if (w == u"}" && start >= 0)
            end = i;
    }
    const int length = start >= 0 && end >= 0 ? end - start + 1 : 0;
    CStringArray* arrays[] = {&doc.TranslationSourceWords, &doc.TranslationFeatures, &doc.TranslationTargetWords,
                              &doc.TranslationTargetGlosses, &doc.TranslationBriefGlosses};
    // The arrays are parallel, so a token's entry index has to move with its texts. Copying
    // upwards never overwrites an element still to be read, because the source index is never
    // below the target index.
    for (int k = 0; k < length; ++k) {
        for (CStringArray* a : arrays)
            (*a)[k] = (*a)[start + k];
        doc.TranslationEntryIndexes[k] = doc.TranslationEntryIndexes[start + k];
    }
    // What lies behind the sentence is blanked rather than removed, so the arrays keep their size;
    // -1 is the entry index of a token without a target entry.
    for (int k = length; k < count; ++k) {
        for (CStringArray* a : arrays)
            (*a)[k].Empty();
        doc.TranslationEntryIndexes[k] = -1;
    }
    return length;
}

// Joins two sources: the document's list of concepts not activated and the "|" separated list
// worked out for this verse. Empty items are skipped in both.
void CSystemDevelopmentView::FillComplexConceptList()
{
    if (!m_complexConceptsCombo.GetSafeHwnd() || !m_doc)
        return;
    m_complexConceptsCombo.ResetContent();
    const CStringArray& concepts = m_doc->UnactivatedComplexConcepts;
    for (int i = 0; i < concepts.GetSize(); ++i)
        if (!concepts[i].IsEmpty())
            m_complexConceptsCombo.AddString(concepts[i]);
    const CString rules = m_doc->ListInactiveComplexConceptsOfVerse(m_sourceTextType, m_book, m_chapter, m_verse);
    for (int start = 0; start < rules.GetLength();) {
        int end = rules.Find(u'|', start);
        if (end < 0)
            end = rules.GetLength();
        const CString item = rules.Mid(start, end - start);
        if (!item.IsEmpty())
            m_complexConceptsCombo.AddString(item);
        start = end + 1;
    }
    // With an empty list this selects nothing, so no test is needed.
    m_complexConceptsCombo.SetCurSel(0);
}
