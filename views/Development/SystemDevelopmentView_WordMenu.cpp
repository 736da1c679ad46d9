// The context menus of the view's windows (287 on the structure grid, 372 on
// the generated text, 373 on the saved text) and the commands of the word
// menu. Every word command asks again for the word under the point where
// the mouse last went down on the grid.
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/Utilities.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView_Words.h"

namespace {

// Token text that the word commands compare with the concept name. A word showing it has no
// ontology entry, so it is never looked up by name and its row stays -1.
constexpr LPCTSTR kNotAConcept = u"---";
constexpr LPCTSTR kNoOpeningBoundary =
    u"Something went wrong.  The opening sentence boundary for this word could not be found.";
constexpr LPCTSTR kNoClosingBoundary =
    u"Something went wrong.  The closing sentence boundary for this word could not be found.";
constexpr LPCTSTR kWordsOnly = u"This option is available only for words, not phrases or clauses.";

// The command ID is read back from the same position and passed in again, because ModifyMenu
// replaces the ID along with the text. With grayed FALSE the entry ends up enabled, even if it was
// greyed before, so a rename has to come before any DisableEntry on the same position.
void RenameEntry(CMenu& menu, int position, LPCTSTR text, BOOL grayed)
{
    menu.ModifyMenu(position, MF_BYPOSITION | MF_STRING | (grayed ? MF_GRAYED : 0),
                    menu.GetMenuItemID(position), text);
}

void DisableEntry(CMenu& menu, int position)
{
    menu.EnableMenuItem(position, MF_BYPOSITION | MF_GRAYED);
}

// How many tokens "bracket" stand among the first `through` + 1 tokens.
int BracketOrdinal(const CStringArray& words, int through, LPCTSTR bracket)
{
    // With the tokens { a b } { c }, through = 4 and "{" give 2. NthBracket is the reverse:
    // ordinal 2 and "{" give token 4.
    int ordinal = 0;
    for (int t = 0; t <= through && t < words.GetSize(); ++t)
        if (words.GetAt(t) == bracket)
            ++ordinal;
    return ordinal;
}

// The token that is the ordinal-th "bracket", -1 when there are fewer.
int NthBracket(const CStringArray& words, int count, int ordinal, LPCTSTR bracket)
{
    for (int t = 0; t < count && t < words.GetSize(); ++t)
        if (words.GetAt(t) == bracket && --ordinal == 0)
            return t;
    return -1;
}

}  // namespace

// Picks the menu by the control ID of the window clicked, then greys or renames entries by
// zero-based position. The positions here must follow the order of entries in the menu resources.
void CSystemDevelopmentView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!pWnd || !m_doc)
        return;
    const int id = pWnd->GetDlgCtrlID();
    // Owns the loaded menu, while popup only points into it. It must therefore live until
    // TrackPopupMenu has returned.
    CMenu menu;
    CMenu* popup = nullptr;
    auto load = [&](UINT resource) {
        if (menu.LoadMenu(resource))
            popup = menu.GetSubMenu(0);
        return popup != nullptr;
    };
    const BOOL textType = CUtilities::IsBookInTextType(m_book, m_chapter, m_verse, m_sourceTextType);
    if (id == static_cast<int>(IDC_DV_SAVED_TEXT)) {
        if (!textType || !load(IDR_DEVELOPMENT_SAVED_TEXT_MENU))
            return;
        long start = 0, end = 0;
        m_savedTextEdit.GetSel(start, end);
        if (start != end) {
            // The range is kept in members because the chosen command runs later, without the edit
            // control's selection being passed to it. With an empty selection the old range stays
            // and entry 1 is greyed instead.
            m_savedSelStart = start;
            m_savedSelEnd = end;
        } else {
            DisableEntry(*popup, 1);
        }
    } else if (id == static_cast<int>(IDC_DV_TARGET_TEXT)) {
        long start = 0, end = 0;
        m_targetTextEdit.GetSel(start, end);
        // This menu appears only over a real selection. The load stands last in the test, so the
        // resource is touched only when the other conditions hold.
        if (!textType || start == end || !load(IDR_DEVELOPMENT_TARGET_TEXT_MENU))
            return;
        if (m_embedGlosses == 1)
            RenameEntry(*popup, 0, u"To enable this option, uncheck the 'Show Glosses' box.", TRUE);
        m_targetSelStart = start;
        m_targetSelEnd = end;
    } else if (id == static_cast<int>(IDC_DV_STRUCTURE_GRID)) {
        const int token = HitTestWord();
        // The upper bound also guards the direct index into TranslationEntryIndexes further down.
        if (token < 0 || token >= kMaxTokens || !load(IDR_DEVELOPMENT_WORD_MENU))
            return;
        const CString conceptName = DevelopmentWords::Token(m_doc, m_doc->TranslationSourceWords, token);
        const int category = LabelCategory(DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token));
        // Categories 1 to 8 are words; other labels, such as phrases and clauses, lose the entries
        // that need a concept.
        const BOOL word = category >= 1 && category <= 8;
        const BOOL unknown = conceptName == kNotAConcept;
        // Row stays -1 for phrases and for "---", and the row >= 0 test then keeps
        // IsUserSourceConcept from being asked about a row that does not exist.
        const int row = word && !unknown ? m_doc->FindConceptIndex(category, conceptName, GetSenseIndex(token)) : -1;
        const BOOL userDefined = row >= 0 && m_doc->IsUserSourceConcept(category, row);
        // Entry 7 stays usable only for category 2 and entry 8 only for category 3, the numbers
        // EditThetaGridRule uses for verbs and adjectives.
        if (category != 2 || unknown || userDefined)
            DisableEntry(*popup, 7);
        if (category != 3 || unknown || userDefined)
            DisableEntry(*popup, 8);
        // This rename enables entry 3, so it must precede the checks below that may grey it.
        if (category == 6 || category == 8)
            RenameEntry(*popup, 3, u"Display Exhaustive List of Occurrences of this Concept", FALSE);
        if (!word || unknown)
            for (int position : {0, 2, 3, 4})
                DisableEntry(*popup, position);
        if (userDefined)
            DisableEntry(*popup, 3);
        if (unknown)
            DisableEntry(*popup, 1);
        if (m_doc->TranslationEntryIndexes[token] < 0) {
            DisableEntry(*popup, 2);
            DisableEntry(*popup, 5);
        }
        if (!m_generated) {
            DisableEntry(*popup, 6);
            RenameEntry(*popup, 9,
                        m_selectingConstituents ? u"Quit building Input Structure for Transfer Rule or Grammar Issue"
                                                : u"Build Input Structure for Transfer Rule or Grammar Issue",
                        FALSE);
        } else {
            RenameEntry(*popup, 9, u"Build Input Structure for Transfer Rule or Grammar Issue (To enable, initialize verse.)",
                        TRUE);
            RenameEntry(*popup, 10, u"Copy and Paste Sentences to My Examples (To enable, initialize verse.)", TRUE);
        }
        // Runs after the "initialize verse" rename, so when both conditions hold, entry 10 shows
        // the Single Sentence text.
        if (m_singleSentence == 1)
            RenameEntry(*popup, 10, u"Copy and Paste Sentences to My Examples (To enable, exit Single Sentence mode.)",
                        TRUE);
        // Must follow the renames of entry 9 above, since the one for a verse not yet generated
        // enables the entry again.
        if (m_showTree == 1)
            DisableEntry(*popup, 9);
        // The windows of two entries come from other folders: without them
        // the entries cannot be used.
        if (!CWindowOpeners::IsRegistered(OpenerWindow::Mappings))
            DisableEntry(*popup, 0);
        if (!CWindowOpeners::IsRegistered(OpenerWindow::WordList))
            DisableEntry(*popup, 3);
    } else {
        return;
    }
    // The view is the menu's owner, so the chosen command arrives here as a message that carries
    // no token.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CSystemDevelopmentView::OnMapConceptToTargetWords()
{
    const int token = HitTestWord();
    if (!m_doc || token < 0)
        return;
    const int category = LabelCategory(DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token));
    if (category < 1 || category > 8)
        return;
    // The Mappings window reports its closing (the verse is then shown
    // afresh).
    OpenTool(OpenerWindow::Mappings, 24, [&](OpenerInputs& in) {
        in.category = category;
        in.text = GetConceptKey(token);
    });
}

void CSystemDevelopmentView::OnGrammarSpyOnWord()
{
    const int token = HitTestWord();
    if (token < 0)
        return;
    // RemoveWordHighlight compares tokens with m_selectedWord, so this word gets its own mark back
    // after another command has highlighted it for a while.
    m_selectedWord = m_savedSelectedWord = token;
    ClearWordHighlights();
    ClearStructureGrid();
    // The grid paints its cells anew, the word in red, not the picture it kept.
    m_structureGrid.Repaint(TRUE);
}

void CSystemDevelopmentView::OnShowConceptOccurrences()
{
    const int token = HitTestWord();
    if (!m_doc || token < 0)
        return;
    const CString conceptName = DevelopmentWords::Token(m_doc, m_doc->TranslationSourceWords, token);
    const int category = LabelCategory(DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token));
    if (category < 1 || category > 8 || conceptName == kNotAConcept)
        return;
    // A reference to the view's own slot: a window made here stays with the view, and a later call
    // reuses it with fresh inputs.
    std::unique_ptr<COpenedWindow>& window = ToolWindow(OpenerWindow::WordList);
    if (!window)
        window = CWindowOpeners::Make(OpenerWindow::WordList);
    // Checked before anything is highlighted, so that leaving here does not leave a marked word on
    // the grid.
    if (!window) {
        CWindowOpeners::SayMissing(OpenerWindow::WordList);
        return;
    }
    if (m_infoPanelShown)
        HideInfoPanel();
    HighlightWord(token, 2, TRUE);
    ClearStructureGrid();
    const int row = m_doc->FindConceptIndex(category, conceptName, GetSenseIndex(token));
    CString text;
    text.Format(u"%d^", row);
    window->In.doc = m_doc;
    window->In.category = category;
    window->In.mode = 2;
    // The text is the row, "^" and source field 12. Row 41 with field "abc" gives "41^abc"; a
    // concept that is not found gives "-1^".
    window->In.text = text + (row >= 0 ? m_doc->GetSourceConceptField(category, row, 12) : CString());
    OpenToolWindow(OpenerWindow::WordList, 23);
}

void CSystemDevelopmentView::OnShowConceptTransferRules()
{
    const int token = HitTestWord();
    if (!m_doc || token < 0)
        return;
    const CString conceptName = DevelopmentWords::Token(m_doc, m_doc->TranslationSourceWords, token);
    const int category = LabelCategory(DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token));
    if (category < 1 || category > 8) {
        AfxMessageBox(kWordsOnly);
        return;
    }
    if (conceptName == kNotAConcept) {
        AfxMessageBox(u"This option is available only for concepts in the ontology, not for target words.");
        return;
    }
    const int row = m_doc->FindConceptIndex(category, conceptName, GetSenseIndex(token));
    // With kind 5 the third argument is the concept's row; OnShowRulesApplied uses kind 4 and
    // passes the token itself.
    const CString list = GetInformationText(5, category, row);
    if (list.IsEmpty()) {
        AfxMessageBox(u"There are no transfer rules associated with this concept.");
        return;
    }
    // Highlighted only once there is something to list. ShowWordRuleList takes the mark off again
    // after the dialog closes.
    HighlightWord(token, 2, TRUE);
    ClearStructureGrid();
    ShowWordRuleList(token, list);
}

void CSystemDevelopmentView::OnShowDescriptiveRules()
{
    AfxMessageBox(u"Not yet available.");
}

void CSystemDevelopmentView::OnShowRulesApplied()
{
    if (!m_generated) {
        AfxMessageBox(u"You must generate the verse before you can see a list of rules that affected this word.");
        return;
    }
    const int token = HitTestWord();
    if (!m_doc || token < 0)
        return;
    // The category is not limited to 1 to 8 here, so phrases and clauses can show their rules too.
    const int category = LabelCategory(DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token));
    const CString history = GetInformationText(4, category, token);
    if (history.IsEmpty())
        return;
    if (m_infoPanelShown)
        HideInfoPanel();
    HighlightWord(token, 2, TRUE);
    ClearStructureGrid();
    ShowWordRuleList(token, RemoveDuplicateRuleEntries(history));
}

void CSystemDevelopmentView::OnEditVerbThetaGridRule()
{
    EditThetaGridRule(2);
}

void CSystemDevelopmentView::OnEditAdjectiveThetaGridRule()
{
    EditThetaGridRule(3);
}

// Gets the concept's rule list and branches on its length. Several lines go to the chooser dialog;
// a single line is split into its fields and its rule opened directly, once the type, category and
// group name have been matched.
void CSystemDevelopmentView::EditThetaGridRule(int category)
{
    const int token = HitTestWord();
    if (!m_doc || token < 0)
        return;
    const CString conceptName = DevelopmentWords::Token(m_doc, m_doc->TranslationSourceWords, token);
    const int row = conceptName == kNotAConcept ? -1 : m_doc->FindConceptIndex(category, conceptName, GetSenseIndex(token));
    CString list = GetInformationText(5, category, row);
    // Trailing line breaks go first, so that any break still left means at least two rules. "A"
    // plus a break counts as one rule, "A", break, "B" as two.
    while (list.Right(2) == u"\r\n")
        list = list.Left(list.GetLength() - 2);
    if (list.Find(u"\r\n") >= 0) {
        CSelectRuleToEditDlg chooser(this);
        chooser.RulesText = list;
        chooser.Document = m_doc;
        chooser.Mode = 1;
        chooser.DoModal();
        return;
    }
    // "@@type@category@group name@rule number"
    CStringArray fields;
    // "@@12@2@Motion@3" starts at 2 and gives "12", "2", "Motion" and "3". The <= lets an empty
    // last field be added; an empty list gives one empty field, too few for the test below, and so
    // ends in the message.
    for (int start = list.Left(2) == u"@@" ? 2 : 0; start <= list.GetLength();) {
        int end = list.Find(u'@', start);
        if (end < 0)
            end = list.GetLength();
        fields.Add(list.Mid(start, end - start));
        start = end + 1;
    }
    int group = -1;
    if (fields.GetSize() >= 4 && _wtoi(fields[0]) == 12 && _wtoi(fields[1]) == category) {
        const int groups = m_doc->GetRuleGroupCount(12, category, TRUE);
        // The entry names its group, but the window needs the group's number, so the names are
        // searched from 1 and the first match wins.
        for (int n = 1; n <= groups && group < 0; ++n)
            if (m_doc->GetRuleGroupName(12, category, n, TRUE) == fields[2])
                group = n;
    }
    // A rule whose group is gone is no rule to open.
    if (group < 0) {
        AfxMessageBox(category == 2 ? u"There isn't a Theta Grid Adjustment rule for this verb."
                                    : u"There isn't a Theta Grid Adjustment rule for this adjective.");
        return;
    }
    const int rule = _wtoi(fields[3]);
    m_breakpoint.ruleType = 12;
    m_breakpoint.group = group;
    m_breakpoint.rule = rule;
    OpenTool(OpenerWindow::RestructuringRule, 3, [&](OpenerInputs& in) {
        in.kind = 6;
        in.ruleType = 12;
        in.category = category;
        in.group = group;
        in.rule = rule;
        in.inputStructure.Empty();
        in.text.Empty();
    });
    m_currentTreeItem = nullptr;
}

// Expects the caller to have highlighted the token already. DoModal blocks until the user is done,
// and the highlight then goes whichever way the dialog was closed; the tree labels are refreshed
// only after OK.
void CSystemDevelopmentView::ShowWordRuleList(int token, const CString& list)
{
    CSelectRuleToEditDlg chooser(this);
    chooser.RulesText = list;
    chooser.Document = m_doc;
    chooser.Mode = 1;
    if (chooser.DoModal() == IDOK)
        RefreshRuleTreeLabels(list);
    RemoveWordHighlight(token, TRUE);
    ClearStructureGrid();
}

// Mark 0 also wipes the mark of the selected word, so that word gets mark 1 back. The second call
// does not scroll, since the first has done so if asked.
void CSystemDevelopmentView::RemoveWordHighlight(int token, BOOL scroll)
{
    HighlightWord(token, 0, scroll);
    if (token == m_selectedWord)
        HighlightWord(token, 1, FALSE);
}

void CSystemDevelopmentView::OnBuildInputStructure()
{
    // The same command starts and stops the selection. The collected constituents are emptied both
    // ways, so each build starts from nothing.
    if (m_selectingConstituents == 1) {
        m_selectingConstituents = 0;
        m_selectedConstituents.Empty();
        ClearStructureGrid();
    } else {
        m_selectingConstituents = 1;
        m_selectedConstituents.Empty();
    }
}

void CSystemDevelopmentView::OnCopySentencesToMyExamples()
{
    const int token = HitTestWord();
    if (!m_doc || token < 0)
        return;
    const CStringArray& words = m_doc->TranslationSourceWords;
    const int count = std::min(m_wordCount, static_cast<int>(words.GetSize()));
    int open = -1, close = -1;
    // Looks back for the nearest "{", then forward for the nearest "}". In { a b } { c }, a click
    // on c (token 5) gives open 4 and close 6. Both scans include the clicked token, so a click on
    // a bracket works too.
    for (int t = std::min(token, count - 1); t >= 0 && open < 0; --t)
        if (words.GetAt(t) == u"{")
            open = t;
    for (int t = token; t < count && close < 0; ++t)
        if (words.GetAt(t) == u"}")
            close = t;
    if (open < 0) {
        AfxMessageBox(kNoOpeningBoundary);
        return;
    }
    if (close < 0) {
        AfxMessageBox(kNoClosingBoundary);
        return;
    }
    auto unmark = [&](int from, int to, BOOL scroll) {
        for (int t = from; t <= to; ++t)
            HighlightWord(t, 0, scroll);
        ClearStructureGrid();
    };
    for (int t = open; t <= close; ++t)
        HighlightWord(t, 2, TRUE);
    ClearStructureGrid();

    // Book 11, chapter 1, text type 6 is where My Examples are kept; the same three numbers are
    // used below to save the copy and to move the view there.
    const int verses = CReferenceUtils::GetVerseCount(11, 1, 6, m_doc);
    int empty = -1;
    // Proposes the first empty verse: with verses 1 to 3 filled and 4 empty, it is 4.
    for (int v = 1; v <= verses && empty < 0; ++v) {
        CString text;
        m_doc->GetSourceVerse(text, 11, 1, v, 6, FALSE);
        if (text.IsEmpty())
            empty = v;
    }
    if (empty < 0) {
        AfxMessageBox(u"There are no more empty verses in My Examples.  Before copying this sentence, you must delete "
                      u"some of your verses in My Examples.");
        unmark(open, close, TRUE);
        return;
    }
    // The chosen sentence counts as one and each "{" after its end adds another. In { a b } { c },
    // a click on a gives 2.
    int sentences = 1;
    for (int t = close + 1; t < count; ++t)
        if (words.GetAt(t) == u"{")
            ++sentences;
    if (!CWindowOpeners::IsRegistered(OpenerWindow::CopyAndPasteSentences)) {
        CWindowOpeners::SayMissing(OpenerWindow::CopyAndPasteSentences);
        unmark(open, close, TRUE);
        return;
    }
    // The sentence copier (template 352) gets the proposed My Examples verse,
    // the sentences from the chosen one to the verse's end and its first
    // token; it gives the number of sentences and the verse chosen.
    OpenerInputs in;
    in.doc = m_doc;
    in.text.Format(u"%d", empty);
    in.mode = sentences;
    in.token = open;
    // Lets the dialog have the view mark sentences while it is open. Capturing this is sound
    // because RunModal returns before the method ends.
    in.highlightSentences = [this](int first, int n) { HighlightSentencesToCopy(first, n); };
    OpenerResults out;
    const BOOL copied = CWindowOpeners::RunModal(OpenerWindow::CopyAndPasteSentences, in, out, this) == IDOK;
    const int chosen = out.count, target = out.verse;
    if (!copied || target < 1 || target > verses) {
        // Unmarks to the end of the verse, not just to close, because the callback may have marked
        // later sentences.
        unmark(open, count - 1, FALSE);
        return;
    }
    int end = close;
    // Moves end to the closing bracket of each further sentence chosen. In { a b } { c } with 2
    // chosen, it goes from 3 to 6. If the brackets run out, it stays at the last one found.
    for (int more = chosen - 1; more > 0;) {
        int next = end + 1;
        while (next < count && words.GetAt(next) != u"}")
            ++next;
        if (next >= count)
            break;
        end = next;
        --more;
    }

    // The shown verse is the preprocessed one, whose tokens need not match
    // the stored records one for one; the sentences are found again among
    // the records by the place of their brackets.
    const int firstClause = BracketOrdinal(words, open, u"{");
    const int lastClose = BracketOrdinal(words, end, u"}");
    CTesselUtils loader;
    m_wordCount = loader.LoadVerse(m_book, m_chapter, m_verse, m_sourceTextType, m_doc, TRUE, FALSE, FALSE);
    const CStringArray& records = m_doc->TranslationAnalysis;
    const int loaded = std::min(m_wordCount, static_cast<int>(records.GetSize()));
    const int from = NthBracket(m_doc->TranslationSourceWords, loaded, firstClause, u"{");
    const int to = NthBracket(m_doc->TranslationSourceWords, loaded, lastClose, u"}");
    if (from < 0 || to < from) {
        AfxMessageBox(from < 0 ? kNoOpeningBoundary : kNoClosingBoundary);
        // LoadVerse has already replaced the verse and the word count behind the grid, so the view
        // has to load its verse again before leaving.
        ReloadVerse();
        return;
    }
    CString text;
    int t = from;
    for (; t <= to; ++t)
        text += records.GetAt(t);
    // If the last record does not end in "}", the following ones are added until the text does or
    // the records run out.
    for (; t < loaded && text.Right(1) != u"}"; ++t)
        text += records.GetAt(t);
    text += u"~";
    const CStringArray& nouns = m_doc->TranslationNounBuffer;
    // After "~" come noun slots 1 to 35, each led by "|", and one closing "|". Missing nouns leave
    // empty slots, so the number of bars is the same for every verse; slot 0 is not written.
    for (int n = 1; n <= 35; ++n)
        text += u"|" + (n < nouns.GetSize() ? nouns.GetAt(n) : CString());
    text += u"|";
    if (!m_doc->SaveAnalyzedVerse(11, 1, target, 6, text, FALSE))
        return;
    m_doc->SaveAnalyzedVerse(11, 1, target, 6, CString(), TRUE);

    // From here the view moves to the new example. The reference members must be set before
    // ReloadVerse, which is given no arguments.
    m_book = 11;
    m_chapter = 1;
    m_verse = target;
    m_sourceTextType = 6;
    ResetGridScroll();
    m_referenceText = CReferenceUtils::FormatReference(11, 1, target, 6, m_doc);
    UpdateData(FALSE);
    m_doc->SetDevelopmentReference(11, 1, target, 6);
    // The token numbers belonged to the old verse and would point at unrelated words in the new
    // one.
    m_selectedWord = m_savedSelectedWord = -1;
    ReloadVerse();
    // Emptied before ShowTargetText, so the pane does not go on showing the text generated for the
    // previous verse.
    m_doc->GeneratedText.Empty();
    ShowTargetText();
    if (m_structureGrid.GetSafeHwnd())
        m_structureGrid.GetRows().SetProp19(2, 0);
    // The new example has no notes yet.
    m_notesBitmap = IDB_DV_NO_NOTES;
    // The cast gives null when the control is missing or is not a bitmap button; then only the
    // member changes.
    if (auto* notes = dynamic_cast<CBitmapButton*>(GetDlgItem(IDC_DV_ANALYSIS_NOTES)))
        notes->LoadBitmaps(IDB_DV_NO_NOTES);
}
