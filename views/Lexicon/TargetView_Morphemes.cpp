// The morpheme lists of the category combo: the words that spellout,
// clitic and structure rules insert under one label. Their rows live in the
// rules, so a click works on rules: the left button lists the rules that
// insert the word, the right button renames it in every one of them.
#include "views/Lexicon/TargetView.h"

#include <vector>

#include "docshared/SelectRuleToEditDlg.h"
#include "document/QM1Doc.h"

namespace {

// The list kinds by the category label of a combo title.
struct ListKind {
    LPCTSTR label;
    int kind;
};
// BuildMorphemeList and FindRulesInsertingWord branch on ranges of these numbers: 110 stands
// alone, 106 to 109 are the clitic lists, and the rest go to the spellout lookups. A new entry
// must get a number in the range that gives it the right lookup. Names are compared whole, so
// "Noun Phrase" is not taken for "Noun".
constexpr ListKind kListKinds[] = {
    {u"Noun", 1},
    {u"Verb", 2},
    {u"Adjective", 3},
    {u"Adverb", 4},
    {u"Adposition", 5},
    {u"Conjunction", 6},
    {u"Pronoun", 7},
    {u"Particle", 8},
    {u"Noun Phrase", 101},
    {u"Verb Phrase", 102},
    {u"Adjective Phrase", 103},
    {u"Adverb Phrase", 104},
    {u"Clause", 105},
    {u"Noun Phrase Clitic", 106},
    {u"Verb Phrase Clitic", 107},
    {u"Adjective Phrase Clitic", 108},
    {u"Adverb Phrase Clitic", 109},
    {u"Transfer Rules", 110},
};

// The items of a "|"-separated list, empty ones left out.
std::vector<CString> ListItems(const CString& list, TCHAR separator)
{
    std::vector<CString> items;
    // Stepping to the character after each separator lets leading, doubled and trailing separators
    // pass without an item: "|a||b|" gives "a" and "b". Callers rely on this when they read the
    // first character of an item without a length check.
    for (int start = 0; start < list.GetLength();) {
        int end = list.Find(separator, start);
        if (end < 0)
            end = list.GetLength();
        if (end > start)
            items.push_back(list.Mid(start, end - start));
        start = end + 1;
    }
    return items;
}

// Replaces every lead + old + tail by lead + fresh + tail, the tail being
// shared with the next occurrence ("|a|a|" holds two cells "a"); the search
// resumes after the text put in, so a new word holding the old one is put
// in once. Returns the count.
int ReplaceDelimited(CString& text, const CString& lead, const CString& old, const CString& tail,
                     const CString& fresh)
{
    // An empty word would match every empty cell.
    if (old.IsEmpty())
        return 0;
    const CString pattern = lead + old + tail;
    int count = 0;
    // Take "|a|a|" with "a" replaced by "bb". The first pass gives "|bb|a|" and moves at to 3, the
    // bar that closes the first cell and opens the second. The second match starts there, and the
    // count ends at 2.
    for (int at = text.Find(pattern); at >= 0; at = text.Find(pattern, at)) {
        text = text.Left(at) + lead + fresh + text.Mid(at + lead.GetLength() + old.GetLength());
        at += lead.GetLength() + fresh.GetLength();
        ++count;
    }
    return count;
}

// A clitic as the lists show it: "-" on the side where it attaches.
CString WrittenClitic(const CString& clitic, int cliticType)
{
    // Type 0 turns "ne" into "ne-", types 1 and 2 turn it into "-ne", and other types leave it
    // bare. StoredClitic undoes this, so the two functions must agree on the types.
    if (cliticType == 0)
        return clitic + u"-";
    if (cliticType == 1 || cliticType == 2)
        return u"-" + clitic;
    return clitic;
}

// A clitic as its rule stores it: the "-" of the side where it attaches
// taken off, when the text has one there; nothing else is cut.
CString StoredClitic(const CString& text, int cliticType)
{
    // The new word may be typed with or without its hyphen: for type 0 both "ne-" and "ne" are
    // stored as "ne". A hyphen at the other end is taken as part of the clitic.
    if (cliticType == 0 && text.Right(1) == u"-")
        return text.Left(text.GetLength() - 1);
    if ((cliticType == 1 || cliticType == 2) && text.Left(1) == u"-")
        return text.Mid(1);
    return text;
}

// One line of a rule reference list: "@@type@category@group@number".
struct RuleLine {
    int type = 0, category = 0, number = 0;
    CString group;
};

// Reads back the lines that FindRulesInsertingWord writes. "@@4@2@Main@7" becomes type 4, category
// 2, group "Main", number 7. An empty category, as in "@@10@@Main@7", reads as 0. A line with
// fewer than three "@" after the leading pair comes back with number 0, which RenameMorphemeInRule
// takes as nothing to do.
RuleLine ParseRuleLine(CString line)
{
    RuleLine rule;
    if (line.Left(2) == u"@@")
        line = line.Mid(2);
    const int first = line.Find(u'@');
    const int second = first < 0 ? -1 : line.Find(u'@', first + 1);
    // The rule number follows the last "@": the group name is everything between.
    const int last = line.ReverseFind(u'@');
    if (first < 0 || second < 0 || last <= second)
        return rule;
    rule.type = _ttoi(line.Left(first));
    rule.category = _ttoi(line.Mid(first + 1, second - first - 1));
    rule.group = line.Mid(second + 1, last - second - 1);
    rule.number = _ttoi(line.Mid(last + 1));
    return rule;
}

// The structure table of a rule type of the reference lists.
int StructureKindOfType(int type)
{
    // The result is the kind argument that LoadStructureRule and SaveStructureRule are called
    // with. Types 4, 6 and 21 are dealt with before this is asked, so they have no case here. With
    // -1 the rule is left untouched.
    switch (type) {
    case 10: return 0;   // Rules_Transfer
    case 12: return 6;   // Rules_ThetaGridAdjustments
    case 13: return 7;   // Rules_PronounIdentification
    case 7: return 9;    // Rules_Movement
    case 23: return 10;  // Rules_NounNounRelationshipRestructuring
    case 22: return 11;  // Rules_RelativizationRestructuring
    default: return -1;
    }
}

}  // namespace

// Splits a combo title at its first " - ": "Noun - Past" gives kind 1 and label "Past". Later
// dashes stay in the label. A title beginning with "Spellout" first loses everything up to its own
// first " - ", so "Spellout - Noun - Past" gives the same result. Returns 0 for a name not in the
// table, but the label is set even then.
int CTargetView::MorphemeListKind(const CString& title, CString& label)
{
    CString text = title;
    if (text.Left(8) == u"Spellout") {
        const int dash = text.Find(u" - ");
        text = dash < 0 ? CString() : text.Mid(dash + 3);
    }
    const int dash = text.Find(u" - ");
    label = dash < 0 ? CString() : text.Mid(dash + 3);
    const CString name = dash < 0 ? text : text.Left(dash);
    for (const ListKind& k : kListKinds)
        if (name == k.label)
            return k.kind;
    return 0;
}

CString CTargetView::MorphemeListTitle()
{
    // m_category counts from 1 and the combo from 0. A category outside the combo gives an empty
    // title, which MorphemeListKind turns into kind 0, so the callers end up with an empty list or
    // no rules.
    CString title;
    const int index = m_category - 1;
    if (index >= 0 && index < m_comboCategory.GetCount())
        m_comboCategory.GetLBText(index, title);
    return title;
}

void CTargetView::AddMorphemeListTitles()
{
    m_pDoc->ShowWaitCursor();
    // The titles of all three sources are numbered in one run from 1, so their counts are added to
    // get the upper bound for GetUserDefinedWordLabel.
    const int count = m_pDoc->CountAllSpelloutRuleEntries(CString()) + m_pDoc->CountPhraseCliticTags(CString()) +
        m_pDoc->CountUserDefinedInsertionLabels(CString());
    for (int i = 1; i <= count; ++i) {
        const CString title = m_pDoc->GetUserDefinedWordLabel(i, CString());
        // A number without a title adds no line, so combo positions and i can drift apart. The
        // other methods therefore have to work from the combo's text, as MorphemeListTitle does.
        if (!title.IsEmpty())
            m_comboCategory.AddString(title);
    }
    m_pDoc->ShowArrowCursor();
}

// Fills the document's word list with the rows of the chosen morpheme list and returns how many
// there are. Entries past that count keep whatever they held before, so readers must go by the
// returned number and not by the size of the array.
int CTargetView::BuildMorphemeList()
{
    CString label;
    const int kind = MorphemeListKind(MorphemeListTitle(), label);
    CString list;
    // Kinds 106 to 109 are passed on as 101 to 104, the categories under which clitic rules are
    // looked up; FindRulesInsertingWord makes the same shift. Kind 0 matches no branch and leaves
    // the list empty.
    if (kind == 110)
        list = m_pDoc->GetUserDefinedInsertions(label);
    else if (kind >= 106 && kind <= 109)
        list = m_pDoc->FindCliticRuleByTag(kind - 5, label);
    else if (kind > 0)
        list = m_pDoc->GetWordsAddedByRules(kind, label, TRUE);

    std::vector<CString> items = ListItems(list, u'|');
    CStringArray& words = m_pDoc->TargetLexicon.UserDefinedCategoryList;
    // The rows are kept in the document's word list, which has a fixed size.
    const int capacity = static_cast<int>(words.GetSize());
    if (static_cast<int>(items.size()) > capacity) {
        CString message;
        message.Format(u"This list has more than %d words: only the first %d are shown.", capacity, capacity);
        AfxMessageBox(message);
        items.resize(static_cast<std::size_t>(capacity));
    }
    const int n = static_cast<int>(items.size());
    // The two expression arrays serve as scratch space for the sort. They are enlarged when too
    // short and not cut down, which is why the sort is given n.
    if (m_pDoc->ExpressionTexts.GetSize() < n)
        m_pDoc->ExpressionTexts.SetSize(n);
    if (m_pDoc->ExpressionGlosses.GetSize() < n)
        m_pDoc->ExpressionGlosses.SetSize(n);
    for (int i = 0; i < n; ++i) {
        const CString& item = items[static_cast<std::size_t>(i)];
        // A word is sorted apart from its note: "casa (pl)" is split into "casa" and "(pl)". The
        // blank between them is dropped here and put back when the row is joined again.
        const int note = item.Find(u" (");
        m_pDoc->ExpressionTexts.SetAt(i, note < 0 ? item : item.Left(note));
        m_pDoc->ExpressionGlosses.SetAt(i, note < 0 ? CString() : item.Mid(note + 1));
    }
    if (n > 1)
        m_pDoc->SortExpressions(TRUE, n);
    // Text and note are read back from the same index, so the sort must move both arrays together
    // or the notes would end up on the wrong words.
    for (int i = 0; i < n; ++i) {
        CString text = m_pDoc->ExpressionTexts.GetAt(i);
        const CString& note = m_pDoc->ExpressionGlosses.GetAt(i);
        if (!note.IsEmpty())
            text += u" " + note;
        words.SetAt(i, text);
    }
    return n;
}

// Returns one reference line for each rule that inserts the word, in the form ParseRuleLine reads
// and the rule dialog receives. The word must be the full row text, note included. An empty result
// means there is nothing to work on: silently when the title is no morpheme list, after a message
// when no rule was found.
CString CTargetView::FindRulesInsertingWord(const CString& word, int /*form*/)
{
    CString label;
    const int kind = MorphemeListKind(MorphemeListTitle(), label);
    if (kind == 0)
        return CString();
    const CString found = m_pDoc->FindRulesInsertingWord(kind, label, word);
    if (found.IsEmpty()) {
        AfxMessageBox(u"No rules that insert this word were found.");
        return CString();
    }
    CString lines;
    for (CString item : ListItems(found, u';')) {
        CString prefix;
        // Kind 110 has to be tested first, since it would also pass the test for 106 and above.
        // Its items carry one extra character in front that names the rule table, and this is cut
        // off before the number is read. "25/Main" is thus table 2, rule 5, group "Main", and
        // becomes "@@10@@Main@5".
        if (kind == 110) {
            const TCHAR table = item[0];
            item = item.Mid(1);
            switch (table) {
            case u'1': prefix = u"@@12@2@"; break;
            case u'2': prefix = u"@@10@@"; break;
            case u'3': prefix = u"@@7@@"; break;
            case u'5': prefix = u"@@22@@"; break;
            case u'6': prefix = u"@@21@@"; break;
            case u'7': prefix = u"@@23@@"; break;
            default: prefix = u"@@13@@"; break;
            }
        } else if (kind >= 106) {
            prefix.Format(u"@@6@%d@", kind - 5);
        } else {
            prefix.Format(u"@@4@%d@", kind);
        }
        // An item is "number/group", while the reference line has the group first. For kind 2,
        // "7/Main" becomes "@@4@2@Main@7". An item without a slash gets an empty group.
        const int slash = item.Find(u'/');
        const CString number = slash < 0 ? item : item.Left(slash);
        const CString group = slash < 0 ? CString() : item.Mid(slash + 1);
        lines += prefix + group + u"@" + number + u"\r\n";
    }
    return lines;
}

void CTargetView::ListRulesInsertingRow(int row)
{
    HidePopup();
    const CString word = m_pDoc->GetTargetEntryField(m_category, row, 0);
    const CString rules = FindRulesInsertingWord(word, 0);
    if (!rules.IsEmpty()) {
        CSelectRuleToEditDlg dlg(this);
        dlg.Mode = 1;
        dlg.RulesText = rules;
        dlg.Document = m_pDoc;
        dlg.DoModal();
    }
    // The grid is filled again after the dialog, as rules edited from it may have changed which
    // words the list holds.
    FillGrid(m_category);
    m_pDoc->CurrentHelpTopic = 15;
}

// Asks for a new word, puts it into every rule that inserts the old one, and reports the counts.
// The rules are looked up before the prompt, with the full row text, because the search goes by
// the word as the list shows it.
void CTargetView::RenameMorpheme(int row)
{
    HidePopup();
    CString label;
    MorphemeListKind(MorphemeListTitle(), label);
    const CString rowText = m_pDoc->GetTargetEntryField(m_category, row, 0);
    const CString references = FindRulesInsertingWord(rowText, 0);
    // "casa (pl)" is split into old "casa" and annotation " (pl)". The annotation keeps its
    // leading blank, so old + annotation is the row text again, which the comparisons in
    // RenameMorphemeInRule depend on. The user edits the bare word.
    const int note = rowText.Find(u" (");
    const CString old = note < 0 ? rowText : rowText.Left(note);
    const CString annotation = note < 0 ? CString() : rowText.Mid(note);

    CString fresh = old;
    for (;;) {
        if (!PromptForText(14, m_pDoc->GetTargetFontName(FALSE, CString()), fresh)) {
            FillGrid(m_category);
            return;
        }
        // The word goes into rules whose parts these characters separate,
        // and an empty word would take it out of them.
        if (!CQM1Doc::CheckTypedText(fresh, u"word", u"|~^@\r\n", 0, TRUE))
            continue;
        break;
    }

    // An unchanged word, an empty old word or an empty reference list skips the edit and goes on
    // to the report with both counts at 0. If ChangeRulesAtOnce returns false, the method leaves
    // without a report, because the counts would speak of changes that were not kept.
    int rulesEdited = 0, changes = 0;
    // Every rule takes the new word, or none does.
    if (fresh != old && !old.IsEmpty() && !references.IsEmpty() && !m_pDoc->ChangeRulesAtOnce([&] {
            for (const CString& line : ListItems(references, u'\n')) {
                CString text = line;
                // The references end in CR LF but are split at LF, so the CR is still at the end
                // of each line.
                if (text.Right(1) == u"\r")
                    text = text.Left(text.GetLength() - 1);
                RenameMorphemeInRule(text, label, old, fresh, annotation, rulesEdited, changes);
            }
        })) {
        FillGrid(m_category);
        return;
    }

    CString edited, made, message;
    edited.Format(u"%d", rulesEdited);
    made.Format(u"%d", changes);
    message.Format(u" Number of rules edited: %s %s Number of changes made: %s", edited.GetString(), u"\r\n",
                   made.GetString());
    AfxMessageBox(message);
    FillGrid(m_category);
}

// Renames the word in one rule and adds to the two counters if something changed. The type of the
// reference line chooses the branch: spellout, clitic, relative clause or structure rule. The
// three words are passed by value because the clitic branch alters its copies, and the next rule
// must start from the originals.
void CTargetView::RenameMorphemeInRule(const CString& line, const CString& label, CString old, CString fresh,
                                       CString annotation, int& rulesEdited, int& changes)
{
    const RuleLine rule = ParseRuleLine(line);
    const int type = rule.type;
    if (rule.number < 1)
        return;
    CQM1Doc& doc = *m_pDoc;
    if (type == 4) {
        int kind = 0, modification = 0, status = 0;
        CString name, rulesParsing, baseForm, morpheme, parsing, comment, infix, targetWord, commentFonts,
            tableComments, nameFonts, topics, input, output;
        const int position = doc.LoadSpelloutRule(rule.category, rule.group, rule.number, kind, name, modification,
                                                  rulesParsing, baseForm, morpheme, parsing, comment, status, infix,
                                                  targetWord, commentFonts, tableComments, nameFonts, topics, input,
                                                  output, 1);
        if (position < 0)
            return;
        int made = 0;
        // Kind 0 holds one morpheme, which must equal the row with its note. Kinds 3 and 4 keep
        // their words as cells between bars in rulesParsing; kind 3 has its label in parsing, kind
        // 4 within rulesParsing itself.
        if (kind == 0) {
            if (parsing == label && morpheme == old + annotation) {
                morpheme = fresh + annotation;
                made = 1;
            }
        } else if ((kind == 3 && parsing == label) || (kind == 4 && rulesParsing.Find(label) > 0)) {
            // The first pass finds cells with the bare word, the second cells where a note
            // follows, such as "|casa (pl)|". The second tail ends at the bracket, so whatever
            // note the cell has stays in place.
            made = ReplaceDelimited(rulesParsing, u"|", old, u"|", fresh) +
                ReplaceDelimited(rulesParsing, u"|", old, u" (", fresh);
        }
        // The counters move only after a successful save, so the report does not count a rule that
        // was not written.
        if (made > 0 &&
            doc.SaveSpelloutRule(position, rule.category, rule.group, kind, name, modification, rulesParsing,
                                 baseForm, morpheme, parsing, comment, status, infix, targetWord, commentFonts,
                                 tableComments, nameFonts, topics, input, output, 1, FALSE)) {
            changes += made;
            ++rulesEdited;
        }
        return;
    }
    if (type == 6) {
        int cliticType = 0, status = 0, attaches = 0;
        CString name, clitic, tag, features, comment, commentFonts, nameFonts, input, topics;
        const int position = doc.GetCliticRule(rule.category, rule.group, rule.number, name, cliticType, clitic, tag,
                                               features, comment, commentFonts, nameFonts, status, attaches, input,
                                               topics, CString());
        if (position < 0)
            return;
        int made = 0;
        // The list shows clitics with a hyphen, but the cells hold them without one. Both words
        // are brought to the stored form before the search, or no cell would match.
        if (clitic.Find(u">|<") >= 0) {
            old = StoredClitic(old, cliticType);
            fresh = StoredClitic(fresh, cliticType);
            made = ReplaceDelimited(clitic, u"|", old, u"|", fresh) + ReplaceDelimited(clitic, u"|", old, u" (", fresh);
        } else {
            // For a single clitic the note comes from the rule and not from the row. With type 1,
            // a stored "ne (pl)" is compared as "-ne"; if the user types "-na", the rule gets "na
            // (pl)".
            const int cut = clitic.Find(u" (");
            annotation = cut < 0 ? CString() : clitic.Mid(cut);
            const CString bare = cut < 0 ? clitic : clitic.Left(cut);
            if (tag == label && old == WrittenClitic(bare, cliticType)) {
                clitic = StoredClitic(fresh, cliticType) + annotation;
                made = 1;
            }
        }
        if (made > 0) {
            doc.WriteCliticRule(position, rule.category, rule.group, name, cliticType, clitic, tag, features, comment,
                                commentFonts, nameFonts, status, attaches, input, topics, FALSE);
            changes += made;
            ++rulesEdited;
        }
        return;
    }
    if (type == 21) {
        // The relativizer of a relative-clause strategy: "strategies^relativizer^features".
        const CString packed = doc.LoadRelativeClauseRules(rule.number, CString());
        // Cuts out the middle field and leaves its neighbours alone. In "A^who^F" the carets are
        // at 1 and 5; the new text is "A^", the new word and "^F".
        const int first = packed.Find(u'^');
        const int second = first < 0 ? -1 : packed.Find(u'^', first + 1);
        if (second < 0 || packed.Mid(first + 1, second - first - 1) != old + annotation)
            return;
        doc.SetRelativeClauseStrategies(rule.number, packed.Left(first + 1) + fresh + annotation + packed.Mid(second));
        ++changes;
        ++rulesEdited;
        return;
    }
    const int kind = StructureKindOfType(type);
    if (kind < 0)
        return;
    int category = 0, sourceLanguage = 0, status = 0, includePrevious = 0;
    CString name, trigger, input, output, ssds, comment, commentFonts, nameFonts, insertions, ignorePhrasal,
        ignoreClausal, continueExecution, executePSRs, topics;
    const int position = doc.LoadStructureRule(rule.group, rule.number, &category, &name, &trigger, &input, &output,
                                               &sourceLanguage, &ssds, &comment, &commentFonts, &status, &nameFonts,
                                               &insertions, &ignorePhrasal, &ignoreClausal, &includePrevious,
                                               &continueExecution, &executePSRs, &topics, kind, CString());
    if (position < 0)
        return;
    // The label is part of the search text, so the same word inserted under another label in this
    // output is not renamed. As with the spellout cells, the second pass takes words with any note
    // and keeps that note.
    const CString lead = u"|&" + label + u"^~|";
    const int made = ReplaceDelimited(output, lead, old + annotation, u"~|", fresh + annotation) +
        ReplaceDelimited(output, lead, old, u" (", fresh);

    // The insertion records: "&label~!~ccc~!~word", the word perhaps with a note.
    CString rebuilt;
    int rewritten = 0;
    const CString key = u"&" + label + u"~!~";
    for (const CString& record : ListItems(insertions, u'\n')) {
        CString text = record;
        if (text.Right(1) == u"\r")
            text = text.Left(text.GetLength() - 1);
        const int p = text.Find(key);
        if (p >= 0) {
            // The two threes are the length of "ccc" and of the "~!~" after it. With label "Det"
            // the key "&Det~!~" has 7 characters, so in a record starting at 0 the second mark is
            // at 10 and the word at 13. The mark is checked before the word, so a record of
            // another shape is copied unchanged.
            const int wordAt = p + key.GetLength() + 3 + 3;
            const CString word = text.Mid(wordAt);
            const bool marked = text.Mid(p + key.GetLength() + 3, 3) == u"~!~";
            if (marked && word == old + annotation) {
                text = text.Left(wordAt) + fresh + annotation;
                ++rewritten;
            } else if (marked && word.Left(old.GetLength() + 2) == old + u" (") {
                // The word carries a note different from the row's; everything after the old word
                // is kept.
                text = text.Left(wordAt) + fresh + word.Mid(old.GetLength());
                ++rewritten;
            }
        }
        // Records without a match are copied too, since rebuilt takes the place of the whole field
        // once one record was rewritten.
        rebuilt += text + u"\r\n";
    }
    if (made == 0 && rewritten == 0)
        return;
    // A rule that inserts the word without naming it in its output
    // structures is saved too, so that its insertions keep the new word.
    doc.SaveStructureRule(position, rule.group, category, name, trigger, input, output, sourceLanguage, ssds, comment,
                          commentFonts, status, nameFonts, rewritten > 0 ? rebuilt : insertions, ignorePhrasal,
                          ignoreClausal, includePrevious, continueExecution, executePSRs, topics, kind, FALSE);
    // An insertion can appear both in the output and in its record. The records are counted only
    // when the output had no match, so that one insertion is not reported twice.
    changes += made > 0 ? made : rewritten;
    ++rulesEdited;
}
