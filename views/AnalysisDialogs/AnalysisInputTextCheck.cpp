// The step-by-step check of an English input text for the target language
// "Analyzer": each word is looked up, verbs and adjectives get their sense,
// clauses their brackets and pronouns their referents, all written into the
// text. Between the person's choices the run returns; the list's
// double-click takes it up again where it stopped.
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"

#include <algorithm>
#include <vector>


#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

namespace {

// Each list starts, ends and is split with bars, so InList can look for "|word|" and match whole
// words only. A new word needs a bar on both sides and must be lower case, because the callers
// lower the word first in most places.
const char16_t* const DeterminerWords = u"|a|the|this|these|that|those|which|";
const char16_t* const PronounWords = u"|i|we|you|he|she|it|they|me|us|him|her|them|my|our|your|his|her|its|their|";
const char16_t* const MarkerWords = u"|(imp)|(alt)|(title)|(footnote)|";
const char16_t* const SenseLetters = u"|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z|";
const char16_t* const AuxiliaryWords = u"|be|was|were|am|are|will|did|do|might|could|should|would|definitely|certainly|not|";
const char16_t* const DegreeWords = u"|very|extremely|too|less|more|";
const char16_t* const QuestionWords = u"|what|who|whom|";
const char16_t* const BeForms = u"|was|were|am|are|is|be|";
// The phrases of several words stand here in their hyphenated form, as JoinConnectives writes
// them. A phrase added to ConnectivePhrases needs its hyphenated twin here before
// CheckSubordinator will ask about it.
const char16_t* const SubordinatorWords = u"|if|although|by|because|so|after|before|when|since|until|whenever|while|"
                                          u"unless|more-than|even-though|even-if|in-order-to|just-like|instead-of|";
const char16_t* const RelativeWords = u"|that|when|where|who|whom|which|";
const char16_t* const ConnectivePhrases[] = {u"more than", u"even though", u"even if", u"in order to", u"just like",
    u"instead of"};

// An empty word becomes "||", which none of the lists above contains, so it is not found.
BOOL InList(const CString& list, const CString& word) { return CString(list).Find(u"|" + word + u"|") >= 0; }

BOOL IsMark(char16_t c) { return c == u'.' || c == u',' || c == u'?' || c == u'!'; }

// The person slot of a pronoun in the document's last referents.
int PersonSlot(const CString& word)
{
    // No pronoun stands in two of these lists, so their order does not matter. The numbers index
    // the document's PronominalReferents; 1 has no pronoun here.
    const std::pair<const char16_t*, int> slots[] = {{u"|i|me|my|", 0}, {u"|we|us|our|", 2}, {u"|you|your|", 3},
        {u"|he|him|his|", 4}, {u"|she|her|", 5}, {u"|it|its|", 6}, {u"|they|them|their|", 7}};
    int slot = -1;
    for (const auto& [list, n] : slots)
        if (InList(list, word))
            slot = n;
    return slot;
}

}  // namespace

// ---- Text preparation ------------------------------------------------------

void CAnalysisInputTextDlg::SpaceOutQuotes()
{
    // Two passes put a space after and then before each quotation mark, so that it becomes a word
    // of its own when the text is split at spaces. For example, say "go" turns into say " go "
    // with a space at the end.
    for (int i = 0; i < Text.GetLength(); ++i)
        if (Text[i] == u'"' && (i + 1 >= Text.GetLength() || Text[i + 1] != u' '))
            Text.Insert(i + 1, u' ');
    for (int i = 1; i < Text.GetLength(); ++i)
        if (Text[i] == u'"' && Text[i - 1] != u' ') {
            // The insertion moves the quotation mark to i + 1; the extra step passes over it.
            Text.Insert(i, u' ');
            ++i;
        }
}

CString CAnalysisInputTextDlg::CollapseSpaces(CString text)
{
    // One Replace only halves a run of spaces (four become two), so it is repeated until no pair
    // is left. The word offsets of the steps count on exactly one space between words.
    while (text.Find(u"  ") >= 0)
        text.Replace(u"  ", u" ");
    return text;
}

// Rewrites each connective phrase in lower case with hyphens so that the later steps take it as
// one word. A phrase is found only with a space after it, so one that ends the text or has a mark
// behind it stays as it is.
void CAnalysisInputTextDlg::JoinConnectives()
{
    for (const char16_t* phrase : ConnectivePhrases) {
        CString joined = phrase;
        joined.Replace(u' ', u'-');
        const CString wanted = u" " + CString(phrase) + u" ";
        for (int at = 0;;) {
            // The space put in front lets a phrase at the very start of Text match. With "More
            // than two" the phrase is found at 0, and Text becomes "more-than two".
            CString lowered = u" " + Text;
            lowered.MakeLower();
            const int found = lowered.Find(wanted, at);
            if (found < 0)
                break;
            // " " + Text puts the phrase one place on in Text.
            Text = Text.Left(found) + joined + Text.Mid(found + CString(phrase).GetLength());
            // The joined form is as long as the phrase, so this position lies before the space
            // that follows it. That space can then serve as the leading space of a second phrase
            // directly behind.
            at = found + joined.GetLength();
        }
    }
}

// ---- Recognisers -------------------------------------------------------------

BOOL CAnalysisInputTextDlg::TargetEntryMatches(int category, const CString& word, BOOL removeMarkup) const
{
    // The word must come in lower case, since only the root is lowered here. A document without
    // this category simply gives no match.
    const CTargetLexicon::Category* entries = Document ? Document->TargetLexicon.Get(category) : nullptr;
    if (!entries)
        return FALSE;
    for (int i = 0; i < entries->Count && i < entries->Roots.GetSize(); ++i) {
        CString stem = removeMarkup ? CUtilities::RemoveMarkup(entries->Roots.GetAt(i)) : entries->Roots.GetAt(i);
        stem.MakeLower();
        // A root may hold several forms split by bars. A form counts only when a bar follows it:
        // "go|went|" matches "went", but "go|went" does not.
        if ((u"|" + stem).Find(u"|" + word + u"|") >= 0)
            return TRUE;
    }
    return FALSE;
}

// Takes the smaller of the document's count and the length of the name array, so that loops up to
// this number stay inside the names. Glosses, mappings and features are separate arrays, and their
// readers check those lengths themselves.
int CAnalysisInputTextDlg::ConceptRows(int category) const
{
    if (!Document || category < 1 || category > 8)
        return 0;
    return std::max(0, std::min(Document->GetSourceConceptCount(category),
                           static_cast<int>(Document->SourceConceptNames[category].GetSize())));
}

BOOL CAnalysisInputTextDlg::ConceptMatches(int category, const CString& word) const
{
    if (!Document || category < 1 || category > 8)
        return FALSE;
    const CStringArray& names = Document->SourceConceptNames[category];
    // Unlike the search in the target lexicon, this comparison ignores case on both sides.
    for (int i = 0; i < ConceptRows(category); ++i)
        if (names.GetAt(i).CompareNoCase(word) == 0)
            return TRUE;
    return FALSE;
}

// TRUE lets step 1 go on to the next word; FALSE makes RunCheckSteps ask whether to change it. The
// word must be in lower case, and quotes and square brackets around it are ignored.
BOOL CAnalysisInputTextDlg::CheckWord(CString word)
{
    word.TrimLeft(u'"');
    word.TrimRight(u'"');
    word.TrimLeft(u'[');
    word.TrimRight(u']');
    if (word.IsEmpty())
        return TRUE;
    // A "(" at the front gives 0 and falls through, so that "(imp)" can still be found among the
    // markers. "he(john)" gives 2, and only "he" is compared with the pronouns.
    const int paren = word.Find(u'(');
    if (paren > 0) {
        if (InList(PronounWords, word.Left(paren)))
            return TRUE;
        return AfxMessageBox(u"The highlighted word appears to be a pronoun with a referent in parentheses, but the "
                             u"pronoun could not be found in the list of accepted pronouns.  Do you want to change "
                             u"this word?",
                   MB_YESNO) != IDYES;
    }
    // A word that already carries a sense, such as "run-a", is accepted without looking up "run".
    // "well-known" goes on to the lookups, because "known" is not a single letter.
    const int dash = word.Find(u'-');
    if (dash > 0 && InList(SenseLetters, word.Mid(dash + 1)))
        return TRUE;
    // Possessives are looked up by their noun: "dogs'" becomes "dogs" and "dog's" becomes "dog".
    if (word.Right(1) == u"'")
        word = word.Left(word.GetLength() - 1);
    if (word.Right(2) == u"'s")
        word = word.Left(word.GetLength() - 2);
    for (const char16_t* list : {DeterminerWords, PronounWords, MarkerWords, AuxiliaryWords, DegreeWords, QuestionWords})
        if (InList(list, word))
            return TRUE;
    // The roots of category 8 are compared with their markup left in, those of the others with it
    // removed.
    for (int category = 1; category <= 8; ++category)
        if (TargetEntryMatches(category, word, category != 8))
            return TRUE;
    for (int category = 1; category <= 8; ++category)
        if (ConceptMatches(category, word))
            return TRUE;
    return FALSE;
}

// Goes from the word to a lexicon entry, and from there to the first concept row mapped to that
// entry, whose senses fill the list. TRUE means that the list is filled and the run must wait for
// a choice; FALSE lets it pass on.
BOOL CAnalysisInputTextDlg::CheckSenses(int category, const CString& word)
{
    const CTargetLexicon::Category* entries = Document ? Document->TargetLexicon.Get(category) : nullptr;
    if (!entries)
        return FALSE;
    const CStringArray& mappings = Document->SourceConceptMappings[category];
    // The mappings number the entries from 1 while Roots counts from 0, hence p - 1 below.
    for (int p = 1; p <= entries->Count && p <= entries->Roots.GetSize(); ++p) {
        CString stem = CUtilities::RemoveMarkup(entries->Roots.GetAt(p - 1));
        stem.MakeLower();
        // When this entry matches but leads to no concept, the search goes on to later entries
        // with the same form.
        if ((u"|" + stem).Find(u"|" + word + u"|") < 0)
            continue;
        CString first;
        // Only the first number of a mapping counts, and the commas keep 12 apart from 120. For
        // entry 12, "12,7" becomes ",12,7," and matches, while "7,12" and "120" do not.
        first.Format(u",%d,", p);
        for (int row = 0; row < std::min<int>(ConceptRows(category), mappings.GetSize()); ++row)
            if ((u"," + mappings.GetAt(row) + u",").Left(first.GetLength()) == first) {
                FillSenseList(category, row);
                return TRUE;
            }
    }
    return FALSE;
}

BOOL CAnalysisInputTextDlg::CheckVerbSenses(CString word)
{
    word.MakeLower();
    // The forms of "be" go straight to the concept "be" without a lexicon entry. If there is no
    // such concept, the ordinary lookup below is still tried.
    if (InList(BeForms, word) && Document) {
        const CStringArray& verbs = Document->SourceConceptNames[2];
        for (int row = 0; row < ConceptRows(2); ++row)
            if (verbs.GetAt(row) == u"be") {
                FillSenseList(2, row);
                return TRUE;
            }
    }
    return CheckSenses(2, word);
}

BOOL CAnalysisInputTextDlg::CheckAdjectiveSenses(CString word)
{
    word.MakeLower();
    return CheckSenses(3, word);
}

// Lists the senses that start at row and then the fixed answers, and returns the number of senses
// less one. The senses of a concept must stand in adjoining rows under the same name; at most 26
// are shown, one for each letter.
int CAnalysisInputTextDlg::FillSenseList(int category, int row)
{
    ChoiceList.ResetContent();
    // Kept for OnDblclkChoiceList, which adds the index of the chosen item to it to find the
    // concept's row again.
    FirstSenseRow = row;
    const CStringArray& names = Document->SourceConceptNames[category];
    const CStringArray& glosses = Document->SourceConceptGlosses[category];
    int extra = 0;
    for (int r = row; r < ConceptRows(category) && names.GetAt(r) == names.GetAt(row) && r - row < 26; ++r) {
        const CString gloss = r < glosses.GetSize() ? glosses.GetAt(r) : CString();
        ChoiceList.AddString(names.GetAt(r) + u"-" + CString(static_cast<char16_t>(u'A' + (r - row))) + u" \"" + gloss
            + u"\"");
        extra = r - row;
    }
    // OnDblclkChoiceList recognises these answers by their distance from the end of the list, so
    // their order and number must change together with it. A verb with two senses has five items:
    // 0 and 1 are the senses, 2 to 4 these answers.
    if (category == 2) {
        ChoiceList.AddString(u"This word is an auxiliary verb, not a main verb, so it does not need a sense.");
        ChoiceList.AddString(u"This word is not a verb.");
        ChoiceList.AddString(u"This word is a verb, but none of the above senses fit.");
    } else {
        ChoiceList.AddString(u"This word is not an adjective.");
        ChoiceList.AddString(u"This word is an adjective, but none of the above senses fit.");
    }
    return extra;
}

// "Yes" has to stay the first item, since the double-click takes item 0 as yes. TRUE tells the
// caller to wait.
BOOL CAnalysisInputTextDlg::OfferYesNo()
{
    ChoiceList.ResetContent();
    ChoiceList.AddString(u"Yes");
    ChoiceList.AddString(u"No");
    return TRUE;
}

BOOL CAnalysisInputTextDlg::CheckSubordinator(CString word)
{
    word.MakeLower();
    if (!InList(SubordinatorWords, word))
        return FALSE;
    return OfferYesNo();
}

// Asks only when the word is a known noun and a relative word comes right after it, with another
// space behind that. In "man who came", WordEnd is 3, start is 3 and space is 7, which cuts out
// "who".
BOOL CAnalysisInputTextDlg::CheckRelativeClauseHead(CString word)
{
    word.MakeLower();
    const int space = Text.Find(u' ', WordEnd + 1);
    if (space < 0)
        return FALSE;
    // The word after the current one, as written (its mark is skipped).
    const int start = Text.Find(u' ', WordEnd);
    // When a mark follows the noun, as in "man, who came", both searches find the same space, and
    // the question is not asked.
    if (start < 0 || start >= space)
        return FALSE;
    if (!InList(RelativeWords, Text.Mid(start + 1, space - start - 1)))
        return FALSE;
    if (!TargetEntryMatches(1, word) && !ConceptMatches(1, word))
        return FALSE;
    return OfferYesNo();
}

// Returns the referent in parentheses, ready to insert, or an empty string when the word is no
// pronoun or the person cancels. The dialog is modal, so unlike the list steps this one does not
// interrupt the run.
CString CAnalysisInputTextDlg::AskPronounReferent(CString word)
{
    word.MakeLower();
    const int slot = PersonSlot(word);
    if (!InList(PronounWords, word) || slot < 0 || !Document)
        return CString();
    // Slots 0 to 7 are used, so the array must hold eight entries before one is read or set.
    if (Document->PronominalReferents.GetSize() < 8)
        Document->PronominalReferents.SetSize(8);
    // The last referent given for the same person is offered first, so "him" offers what was
    // entered for "he". After a refused entry the dialog opens with that entry instead.
    CString referent = Document->PronominalReferents.GetAt(slot);
    for (;;) {
        OpenerInputs in;
        in.doc = Document;
        in.mode = 51;
        in.text = referent;
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::NewWord, in, out, this) != IDOK)
            return CString();
        referent = out.resultText;
        BOOL found = FALSE;
        const CStringArray& nouns = Document->SourceConceptNames[1];
        // The referent is compared in its exact case with the concept names and, below, with the
        // lexicon's noun roots.
        for (int i = 0; i < ConceptRows(1) && !found; ++i)
            found = nouns.GetAt(i) == referent;
        const CTargetLexicon::Category* entries = Document->TargetLexicon.Get(1);
        for (int i = 0; entries && !found && i < entries->Count && i < entries->Roots.GetSize(); ++i)
            found = (u"|" + CUtilities::RemoveMarkup(entries->Roots.GetAt(i))).Find(u"|" + referent + u"|") >= 0;
        // An empty reply is treated as not found. Only an accepted referent is remembered in the
        // document.
        if (found && !referent.IsEmpty()) {
            Document->PronominalReferents.SetAt(slot, referent);
            return u"(" + referent + u")";
        }
        AfxMessageBox(u"That referent was not found in the Ontology's nouns.  Please enter another referent.");
    }
}

// ---- The steps -------------------------------------------------------------

void CAnalysisInputTextDlg::SetStatus(const CString& title)
{
    if (CWnd* status = GetDlgItem(IDC_STATUS))
        status->SetWindowText(title);
}

void CAnalysisInputTextDlg::RefreshText()
{
    // ST_DEFAULT replaces the whole content and drops its formatting, so a highlight goes too.
    // Whatever was typed in the control since Text was last read is lost, which is why the
    // double-click handler reads it first. 1200 is the UTF-16 code page.
    TextEdit.SetTextEx(CString(), 1200, ST_DEFAULT);
    TextEdit.SetTextEx(Text, 1200, ST_DEFAULT);
}

void CAnalysisInputTextDlg::HideChoice()
{
    RefreshText();
    GetDlgItem(IDC_SENSE_LABEL)->ShowWindow(SW_HIDE);
    ChoiceList.ShowWindow(SW_HIDE);
}

void CAnalysisInputTextDlg::ShowChoice(const CString& label, CRect labelRect, CRect listRect,
    std::initializer_list<CString> items)
{
    CWnd* labelWnd = GetDlgItem(IDC_SENSE_LABEL);
    labelWnd->SetWindowText(label);
    labelWnd->MoveWindow(labelRect);
    labelWnd->ShowWindow(SW_SHOW);
    ChoiceList.MoveWindow(listRect);
    // Without items the list keeps its content, so that senses or Yes and No filled in by a check
    // stay on show.
    if (items.size()) {
        ChoiceList.ResetContent();
        for (const CString& item : items)
            ChoiceList.AddString(item);
    }
    ChoiceList.ShowWindow(SW_SHOW);
}

void CAnalysisInputTextDlg::MarkWord()
{
    // The mark has already been cut off m_word, so WordEnd points at the mark, and text inserted
    // there lands between word and mark.
    WordEnd = WordStart + m_word.GetLength();
    MarkRange(WordStart, WordEnd);
}

// Cuts the first word off walk and highlights it in Text. WordStart must already be that word's
// offset. From "go, now" it takes "go" with the mark "," and leaves "now". FALSE means that
// nothing is left.
BOOL CAnalysisInputTextDlg::TakeWord(CString& walk, BOOL splitMark)
{
    if (walk.IsEmpty())
        return FALSE;
    const int space = walk.Find(u' ');
    m_word = space < 0 ? walk : walk.Left(space);
    walk = space < 0 ? CString() : walk.Mid(space + 1);
    m_mark.Empty();
    // Only one mark is split off, so "what?!" leaves "what?" as the word.
    if (splitMark && m_word.GetLength() > 0 && IsMark(m_word[m_word.GetLength() - 1])) {
        m_mark = m_word.Right(1);
        m_word = m_word.Left(m_word.GetLength() - 1);
    }
    MarkWord();
    return TRUE;
}

// Carries WordStart to the next word, past the inserted characters, the mark and one space. Text
// must hold the insertion already. In "you run, now" the word ends at 7; after inserting "-A" the
// next word starts at 7 + 2 + 1 + 1 = 11.
void CAnalysisInputTextDlg::MoveOn(int inserted)
{
    RefreshText();
    WordStart = WordEnd + inserted + m_mark.GetLength() + 1;
}

void CAnalysisInputTextDlg::FinishOrAbandon(const CString& title)
{
    // An abandoned run (no title) leaves the step it stopped at on show.
    if (!title.IsEmpty())
        SetStatus(title);
    // With -1 the list's double-click does nothing until a new check starts. The changes made to
    // Text so far stay.
    Step = -1;
    HideChoice();
    GetDlgItem(IDC_CHECK_TEXT)->EnableWindow(TRUE);
}

// Runs from the current Step until a choice is needed or the check ends. Step, RemainingText,
// WordStart and WordEnd are members so that the next call can go on in the middle of a pass. Step
// counts from 0, one behind the number in the titles.
void CAnalysisInputTextDlg::RunCheckSteps()
{
    Text = CollapseSpaces(Text);
    const CRect senseLabel(10, 173, 90, 193), senseList(90, 170, 730, 270);
    if (Step == 0) {
        SetStatus(u"Step 1: Checking the words.");
        WordStart = WordEnd = 0;
        m_walk = Text;
        RefreshText();
        while (TakeWord(m_walk, TRUE)) {
            CString lowered = m_word;
            lowered.MakeLower();
            if (!CheckWord(lowered)
                && AfxMessageBox(u"The word highlighted in red could not be found in the Analyzer's lexicon or the "
                                 u"ontology.  Would you like to change it?",
                       MB_YESNO) == IDYES)
                return;
            MoveOn(0);
        }
        // Joining comes after the word check, so that each part was looked up alone, and before
        // RemainingText is copied, so that the later steps see "in-order-to" as one word.
        JoinConnectives();
        RefreshText();
        Step = 1;
        RemainingText = Text;
        ShowChoice(u"Select a Sense:", senseLabel, senseList, {});
        WordStart = WordEnd = 0;
        SetStatus(u"Step 2: Checking the verb frames.");
    }
    // Each of these steps goes through the whole text once. After a wait, the loop is entered
    // again with the same Step and the rest of RemainingText.
    while (Step >= 1 && Step <= 4) {
        if (Step == 3)
            ShowChoice(u"Does this preposition begin an adverbial clause?", CRect(20, 173, 255, 193),
                CRect(255, 170, 305, 200), {});
        else if (Step == 4)
            ShowChoice(u"Is this noun the head of a relative clause?", CRect(20, 173, 240, 193),
                CRect(240, 170, 290, 200), {});
        while (TakeWord(RemainingText, TRUE)) {
            const BOOL waits = Step == 1 ? CheckVerbSenses(m_word)
                : Step == 2             ? CheckAdjectiveSenses(m_word)
                : Step == 3             ? CheckSubordinator(m_word)
                                        : CheckRelativeClauseHead(m_word);
            // The word has already left RemainingText, but WordStart still points at it. The
            // double-click handler must call MoveOn before it resumes, or the offsets would fall
            // one word behind.
            if (waits)
                return;
            MoveOn(0);
        }
        static const char16_t* const titles[] = {u"", u"Step 3: Checking the adjective frames.",
            u"Step 4: Checking the adverbial clauses.", u"Step 5: Identifying relative clauses.",
            u"Step 6: Adding pronoun referents."};
        // After the verbs the label and list stay, because the adjectives use the same ones.
        if (Step >= 2)
            HideChoice();
        // Step has not been raised yet, so each title names the step to come: titles[1] announces
        // the adjectives, which are Step 2.
        SetStatus(titles[Step]);
        ++Step;
        // The next pass starts from the text as the last one left it, with its sense letters and
        // brackets.
        RemainingText = Text;
        WordStart = WordEnd = 0;
    }
    if (Step == 5) {
        m_walk = Text;
        RefreshText();
        while (!m_walk.IsEmpty()) {
            const int space = m_walk.Find(u' ');
            CString word = space < 0 ? m_walk : m_walk.Left(space);
            m_walk = space < 0 ? CString() : m_walk.Mid(space + 1);
            CString tail;  // G, F and H: what follows the word itself
            // Closing brackets may stand on either side of the mark. For "him]." the mark is cut
            // first and then the bracket, which gives the word "him" and the tail "]."; "him.]"
            // needs this first loop.
            while (word.Right(1) == u"]") {
                tail = u"]" + tail;
                word = word.Left(word.GetLength() - 1);
            }
            if (!word.IsEmpty() && IsMark(word[word.GetLength() - 1])) {
                tail = word.Right(1) + tail;
                word = word.Left(word.GetLength() - 1);
            }
            while (word.Right(1) == u"]") {
                tail = u"]" + tail;
                word = word.Left(word.GetLength() - 1);
            }
            m_word = word;
            // The whole tail serves as the mark, so that MoveOn counts its full length and the
            // referent goes before it, as in "him(John)].".
            m_mark = tail;
            MarkWord();
            // A word that opens a clause keeps its "[": "[he" is no pronoun
            // of the list, so nothing is asked about it.
            const CString referent = AskPronounReferent(word);
            if (!referent.IsEmpty())
                Text.Insert(WordEnd, referent);
            MoveOn(referent.GetLength());
        }
        SetStatus(u"Step 7: Identifying other subordinate clauses.");
        // The run stops here while the person types brackets freely; the double-click on
        // "Continue" calls again with Step 6, which finishes.
        Step = 6;
        ShowChoice(u"Please enter an opening boundary '[' and a closing boundary ']' around all other subordinate "
                   u"clauses, and then double click 'Continue'.",
            CRect(20, 173, 370, 203), CRect(363, 173, 413, 193), {u"Continue"});
        return;
    }
    if (Step == 6)
        FinishOrAbandon(u"Finished");
}

void CAnalysisInputTextDlg::OnCheckText()
{
    if (!Document || Document->CurrentProjectName() != u"Analyzer") {
        AfxMessageBox(u"The analyzer is available only when the target language is 'Analyzer'.");
        return;
    }
    TextEdit.GetText(Text, 1200);
    if (Text.IsEmpty()) {
        AfxMessageBox(u"Please enter some text.");
        return;
    }
    // Trimming comes first, because WordStart begins at 0 and must meet a word there.
    Text.Trim();
    SpaceOutQuotes();
    RefreshText();
    MakeRoomForChoices();
    // The button stays off while a run holds offsets into the text; FinishOrAbandon turns it on
    // again.
    GetDlgItem(IDC_CHECK_TEXT)->EnableWindow(FALSE);
    Step = 0;
    RunCheckSteps();
}

void CAnalysisInputTextDlg::MakeRoomForChoices()
{
    // The steps' label and list stand where OK and Cancel are and reach below
    // the window (the sense list down to 270): the two buttons move under the
    // lowest list and the window grows to hold them.
    constexpr int kBelowChoices = 278;
    CWnd* ok = GetDlgItem(IDOK);
    if (!ok)
        return;
    CRect r;
    ok->GetWindowRect(&r);
    ScreenToClient(&r);
    // In a second check OK already stands at 278, so the shift is 0 and the window does not grow
    // again.
    const int shift = kBelowChoices - r.top;
    if (shift <= 0)
        return;
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* button = GetDlgItem(id)) {
            button->GetWindowRect(&r);
            ScreenToClient(&r);
            button->MoveWindow(r.left, r.top + shift, r.Width(), r.Height());
        }
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, window.Width(), window.Height() + shift);
}

// bracketAt is the offset of "[" in the text on show, so MoveOn must have refreshed the control
// first. The flag sends the next double-click to TakeClosingBoundary.
void CAnalysisInputTextDlg::AskClosingBoundary(int bracketAt)
{
    MarkRange(bracketAt, bracketAt + 1);
    ShowChoice(u"Enter the closing clause boundary ']', and double click on 'Continue'.", CRect(10, 173, 340, 193),
        CRect(340, 170, 390, 190), {u"Continue"});
    AwaitingContinue = TRUE;
}

// Carries the "]" just typed over into RemainingText, which was cut from the text before the
// person typed. Without it the following steps would count their offsets one place short behind
// the bracket.
void CAnalysisInputTextDlg::TakeClosingBoundary()
{
    TextEdit.GetText(Text, 1200);
    // One more character than RemainingText is compared, for the bracket added. With "he came
    // home" left and "he came] home" typed, position 7 differs and holds "]", so it is inserted
    // there and the rest lines up again.
    const int n = RemainingText.GetLength() + 1;
    const CString tail = Text.GetLength() >= n ? Text.Right(n) : Text;
    BOOL taken = FALSE;
    for (int i = 0; i < tail.GetLength(); ++i)
        if ((i >= RemainingText.GetLength() || tail[i] != RemainingText[i]) && tail[i] == u']') {
            RemainingText.Insert(i, u']');
            taken = TRUE;
        }
    if (!taken)
        AfxMessageBox(u"A new closing boundary ']' was not found.  Please correct this problem later.");
}

void CAnalysisInputTextDlg::OnDblclkChoiceList()
{
    if (Step < 0)
        return;
    // Brackets typed by hand exist only in the control until this read; the refresh in MoveOn
    // would wipe them out.
    TextEdit.GetText(Text, 1200);
    SelectedItem = ChoiceList.GetCurSel();
    // Tested before the steps, because the wait for "]" occurs within steps 1 to 4, when the list
    // holds "Continue" and not their answers.
    if (AwaitingContinue) {
        AwaitingContinue = FALSE;
        ShowChoice(u"Select a Sense:", CRect(10, 173, 90, 193), CRect(90, 170, 730, 270), {});
        TakeClosingBoundary();
        RunCheckSteps();
        return;
    }
    if (Step == 6) {
        RunCheckSteps();
        return;
    }
    if (Step == 3 || Step == 4) {
        // "No" and a double-click without a selection both leave the word as it is.
        if (SelectedItem != 0) {
            MoveOn(0);
            RunCheckSteps();
            return;
        }
        int bracketAt = 0;
        if (Step == 3) {
            if (WordStart > 0) {
                // The space before the word is replaced, so no double space arises. In "go if"
                // with WordStart 3 this gives "go [ if": the bracket stands at 3 and the word
                // moves to 5, hence the 2 added below.
                Text = Text.Left(WordStart - 1) + u" [ " + Text.Mid(WordStart);
                bracketAt = WordStart;
            } else {
                Text = u"[ " + Text;
            }
            WordStart += 2;
            WordEnd += 2;
            MoveOn(0);
        } else {
            // The bracket follows the noun: "man who" becomes "man [ who", with the bracket at 4
            // and the next word at 3 + 2 + 1 = 6.
            Text.Insert(WordEnd, u" [");
            bracketAt = WordEnd + 1;
            MoveOn(2);
        }
        SelectedItem = -1;
        AskClosingBoundary(bracketAt);
        return;
    }
    // The sense list of steps 2 and 3.
    const int count = ChoiceList.GetCount();
    if (SelectedItem < 0)
        return;
    if (SelectedItem == count - 1) {
        AfxMessageBox(u"Please rewrite this sentence so that a sense of one of the events in the ontology will fit.");
        FinishOrAbandon(CString());
        return;
    }
    // The third item from the end is a fixed answer only for verbs. For an adjective with two
    // senses the list has four items, and index 1 is sense B.
    if (SelectedItem == count - 2 || (Step == 1 && SelectedItem == count - 3)) {
        MoveOn(0);
        SelectedItem = -1;
        RunCheckSteps();
        return;
    }
    CString insertion = u"-" + CString(static_cast<char16_t>(u'A' + SelectedItem));
    const int category = Step == 1 ? 2 : 3;
    const CStringArray& features = Document->SourceConceptFeatures[category];
    // The chosen sense's row, which FillSenseList laid out from FirstSenseRow on, also indexes the
    // features.
    const int row = FirstSenseRow + SelectedItem;
    const CString letters = row >= 0 && row < features.GetSize() ? features.GetAt(row) : CString();
    // A place beyond the end of the letters counts like "_" and opens no clause.
    const auto opens = [&](int at) { return at < letters.GetLength() && letters[at] != u'_'; };
    // The frame letters that open a clause: a verb's eighth, an adjective's
    // fifth and sixth. (Named arrays: a list made inside the loop's header
    // would be gone before the loop reads it.)
    static const std::vector<int> verbClauses{7}, adjectiveClauses{4, 5};
    int brackets = 0;
    for (int at : Step == 1 ? verbClauses : adjectiveClauses)
        if (opens(at)) {
            insertion += u" [";
            ++brackets;
        }
    Text.Insert(WordEnd, insertion);
    // The insertion ends in "[" when a clause opens, so its last character is the bracket to
    // highlight. With WordEnd 8 and "-A [" that is 8 + 4 - 1 = 11.
    const int bracketAt = WordEnd + insertion.GetLength() - 1;
    MoveOn(insertion.GetLength());
    SelectedItem = -1;
    if (brackets > 0)
        AskClosingBoundary(bracketAt);
    else
        RunCheckSteps();
}
