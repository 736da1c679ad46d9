#include "views/Adaptation/InsertedWords.h"

#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

LPCTSTR MarkerOfDigit(char16_t digit)
{
    switch (digit) {
    case u'1': return u"@@12@2@";
    case u'2': return u"@@10@@";
    case u'3': return u"@@7@@";
    case u'5': return u"@@22@@";
    case u'6': return u"@@21@@";
    case u'7': return u"@@23@@";
    default: return u"@@13@@";
    }
}

// The field of `rest` before `sep` (all of it when there is none), and
// `rest` after it.
CString CutInsertingField(CString& rest, char16_t sep)
{
    const int at = rest.Find(sep);
    CString field = at < 0 ? rest : rest.Left(at);
    rest = at < 0 ? CString() : rest.Mid(at + 1);
    return field;
}

}  // namespace

int StoreRuleTypeOfInsertingLine(int lineType)
{
    switch (lineType) {
    case 21: return 3;
    case 22: return 21;
    case 23: return 16;
    default: return lineType;
    }
}

CString FindRulesInsertingWord(CQM1Doc& doc, const CString& categoryListText, const CString& word)
{
    const int dash = categoryListText.Find(u" - ");
    if (dash < 0 || categoryListText.Left(dash) != CString(u"Transfer Rules"))
        return CString();
    const CString label = categoryListText.Mid(dash + 3);
    CString list = doc.CollectGrammaticalMorphemes(110, label, word);
    if (list.IsEmpty()) {
        AfxMessageBox(u"No rules that insert this word were found.", MB_OK);
        return CString();
    }
    CString lines;
    while (!list.IsEmpty()) {
        CString item = CutInsertingField(list, u';');
        if (item.IsEmpty())
            continue;
        const LPCTSTR marker = MarkerOfDigit(item[0]);
        item = item.Mid(1);
        const CString n = CutInsertingField(item, u'/');
        lines += marker + item + u"@" + n + u"\r\n";
    }
    return lines;
}

CString GetInsertedWordReferences(CQM1Doc& doc, const CString& categoryListText, const CString& word)
{
    CString rest = FindRulesInsertingWord(doc, categoryListText, word);
    CString result;
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u"\r\n");
        const CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        // Each rule once, at its last line.
        if (rest.Find(line + u"\r\n") >= 0)
            continue;
        CString fields = line.Mid(2);
        const int type = _ttoi(CutInsertingField(fields, u'@'));
        const int category = _ttoi(CutInsertingField(fields, u'@'));
        const CString group = CutInsertingField(fields, u'@');
        int n = _ttoi(fields);
        // A relativizer's place is within its group; the store counts the
        // strategies' rows from the first.
        if (type == 21 && group == CString(u"Descriptive Relative Clauses"))
            n += 6;
        result += doc.GetRuleReferences(StoreRuleTypeOfInsertingLine(type), category, group, n, TRUE);
    }
    return result;
}

namespace {

// The rule store's structure-rule kind of a line's rule type; -1 for the
// relativizers and unknown types.
int StructureKindOfInsertingLine(int lineType)
{
    switch (lineType) {
    case 10: return 0;
    case 12: return 6;
    case 7: return 9;
    case 13: return 7;
    case 22: return 11;
    case 23: return 10;
    default: return -1;
    }
}

// Every `from` in `text` becomes `to`, searching on after each replacement.
BOOL ReplaceEvery(CString& text, const CString& from, const CString& to)
{
    BOOL changed = FALSE;
    for (int at = text.Find(from); at >= 0; at = text.Find(from, at + to.GetLength())) {
        text = text.Left(at) + to + text.Mid(at + from.GetLength());
        changed = TRUE;
    }
    return changed;
}

BOOL ReplaceFirst(CString& text, const CString& from, const CString& to)
{
    const int at = text.Find(from);
    if (at < 0)
        return FALSE;
    text = text.Left(at) + to + text.Mid(at + from.GetLength());
    return TRUE;
}

// The insertion lines with the word renamed; each line keeps its own end.
BOOL RenameInInsertionLines(CString& insertions, const CString& oldWord, const CString& newWord)
{
    CString result, rest = insertions;
    BOOL changed = FALSE;
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u"\r\n");
        CString line = end < 0 ? rest : rest.Left(end) + u"\r\n";
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        changed |= ReplaceFirst(line, u"~!~" + oldWord + u"\r\n", u"~!~" + newWord + u"\r\n");
        if (end < 0 && line.GetLength() >= oldWord.GetLength() + 3 &&
            line.Right(oldWord.GetLength() + 3) == u"~!~" + oldWord) {
            line = line.Left(line.GetLength() - oldWord.GetLength()) + newWord;
            changed = TRUE;
        }
        changed |= ReplaceFirst(line, u"~!~" + oldWord + u" (", u"~!~" + newWord + u" (");
        result += line;
    }
    insertions = result;
    return changed;
}

}  // namespace

void RenameInsertedWord(CQM1Doc& doc, const CString& categoryListText, const CString& oldEntry,
                        const CString& newWord)
{
    const int note = oldEntry.Find(u" (");
    const CString oldWord = note >= 0 ? oldEntry.Left(note) : oldEntry;
    CString rest = FindRulesInsertingWord(doc, categoryListText, oldWord);
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u"\r\n");
        CString fields = (end < 0 ? rest : rest.Left(end)).Mid(2);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        const int type = _ttoi(CutInsertingField(fields, u'@'));
        CutInsertingField(fields, u'@');
        const CString group = CutInsertingField(fields, u'@');
        const int n = _ttoi(fields);
        if (type == 21) {
            // The search names the group that holds the word; only a
            // strategy of it whose relativizer is the old word takes the
            // new one, so the group's other relativizers stay.
            const int row = group == CString(u"Descriptive Relative Clauses") ? n + 6 : n;
            const CString text = doc.LoadRelativeClauseRules(row, CString());
            const int first = text.Find(u'^');
            const int second = first < 0 ? -1 : text.Find(u'^', first + 1);
            if (second < 0 || text.Mid(first + 1, second - first - 1) != oldWord)
                continue;
            doc.SetRelativeClauseStrategies(row, text.Left(first + 1) + newWord + text.Mid(second));
            continue;
        }
        // Movement and pronoun identification rules that insert the word
        // take the new one too, or the word list and the rules would part.
        const int kind = StructureKindOfInsertingLine(type);
        if (kind < 0)
            continue;
        int category = 0, sourceLanguage = 0, status = 0, includePreviousVerse = 0;
        CString rulesName, triggerWord, input, output, ssds, comment, commentFonts, nameFonts, insertions,
            phrasal, clausal, continueExecution, executePSRs, topics;
        const int row = doc.LoadStructureRule(group, n, &category, &rulesName, &triggerWord, &input, &output,
                                              &sourceLanguage, &ssds, &comment, &commentFonts, &status, &nameFonts,
                                              &insertions, &phrasal, &clausal, &includePreviousVerse,
                                              &continueExecution, &executePSRs, &topics, kind, CString());
        if (row < 0)
            continue;  // a write at -1 would add a copy of the rule
        BOOL changed = ReplaceEvery(output, u"^~|" + oldWord + u"~|", u"^~|" + newWord + u"~|");
        changed |= ReplaceEvery(output, u"^~|" + oldWord + u" (", u"^~|" + newWord + u" (");
        // A rule that holds the word only among its insertions is saved too:
        // it would go on inserting the old word.
        changed |= RenameInInsertionLines(insertions, oldWord, newWord);
        if (changed)
            doc.SaveStructureRule(row, group, category, rulesName, triggerWord, input, output, sourceLanguage, ssds,
                                  comment, commentFonts, status, nameFonts, insertions, phrasal, clausal,
                                  includePreviousVerse, continueExecution, executePSRs, topics, kind, FALSE);
    }
}
