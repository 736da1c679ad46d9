// Rules_Spellout and Rules_PronounSpellout rows: reading and writing a rule,
// the tags and added words their rules use, recording where a layered rule
// applied, and removing the suppletive layers of a deleted lexicon entry.
#include "document/QM1Doc.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "document/RecordsetValues.h"
#include "shared/TextParts.h"
#include "platform/ui.h"

namespace {

// Each stored layer is followed by this mark, including the last one, as RemoveSuppletiveLayers
// writes them back. It differs from the "~!~" that starts a table layer's comment, and neither
// mark contains the other.
const char16_t* const LayerSeparator = u"~!!~";

// Appends an entry and "|" to a "|"-ended list unless the list has it.
void AddOnce(CString& list, const CString& entry)
{
    // Bars on both sides make only whole entries match: with the list "abc|" the entry "b" is
    // looked up as "|b|" in "|abc|", is not found, and is added.
    if ((u"|" + list).Find(u"|" + entry + u"|") < 0)
        list += entry + u"|";
}

// The head of a Table or Phrase Builder layer: what follows its first ">|<",
// with the row and column counts taken off. FALSE for a layer without cells.
BOOL ReadLayerHead(const CString& layer, CString& rest, int& rows, int& columns)
{
    // On FALSE the three output arguments keep what the caller put in them, so they must not be
    // used then.
    const int at = layer.Find(CellSeparator);
    if (at < 0)
        return FALSE;
    rest = layer.Mid(at + 3);
    // Each TakePart call consumes what it returns, so the rows have to be read before the columns.
    // A count that is not a number becomes 0.
    rows = _ttoi(TakePart(rest, u"|"));
    columns = _ttoi(TakePart(rest, u"|"));
    return TRUE;
}

// Walks a Phrase Builder layer after its counts up to its cells: the row
// labels, the label column's width, then the columns' widths and labels.
std::vector<CString> ReadColumnLabels(CString& rest, int rows, int columns)
{
    // The counts come from the stored text and may be larger than what follows them, so this loop
    // and the one over the columns also stop when the text runs out.
    for (int r = 0; r < rows && !rest.IsEmpty(); ++r)
        TakePart(rest, CellSeparator);
    TakePart(rest, u"|");
    std::vector<CString> labels;
    // The index of a label here is also the index of its cell within a row, which
    // GetWordsAddedByRules relies on. A layer that ends early gives fewer labels than columns, so
    // callers go by the size of the result and not by the column count.
    for (int c = 0; c < columns && !rest.IsEmpty(); ++c) {
        TakePart(rest, u"|");
        labels.push_back(TakePart(rest, u"|"));
    }
    return labels;
}

// Entries of a reference list: source text type, book, chapter, verse, "^".
CString ReferenceEntry(int sourceTextType, int book, int chapter, int verse)
{
    // The closing "^" belongs to the entry: source text type 1, book 40, chapter 5, verse 3 gives
    // "1,40,5,3^". The duplicate checks and the trimming of old entries both depend on it.
    CString entry;
    entry.Format(u"%d,%d,%d,%d^", sourceTextType, book, chapter, verse);
    return entry;
}

// Goes down one level of a CellReferences text: passes `count` parts ended
// by the separator into the prefix (creating missing ones), leaves the part
// itself in `rest` and puts what follows it in front of the suffix.
void DescendLevel(CString& prefix, CString& rest, CString& suffix, char16_t separator, int count)
{
    // For example, count 1 and "|" turn the rest "a|b|c" into the prefix "a|", the rest "b" and
    // the suffix "|c". Prefix, rest and suffix joined in that order give the whole text again.
    for (int i = 0; i < count; ++i) {
        const int at = rest.Find(separator);
        if (at < 0) {
            // A text with too few parts is padded: the rest "a" with count 2 becomes the prefix
            // "a||" and an empty rest, so an address beyond the stored text still gets its own
            // place.
            prefix += rest + separator;
            rest.Empty();
        } else {
            prefix += rest.Left(at + 1);
            rest = rest.Mid(at + 1);
        }
    }
    const int at = rest.Find(separator);
    if (at >= 0) {
        // What follows on an inner level stands before what follows on the outer ones, so it goes
        // in front of the suffix gathered so far.
        suffix = rest.Mid(at) + suffix;
        rest = rest.Left(at);
    }
}

// Shortens a CellReferences text below 50,000 characters by dropping the
// oldest entries of its earliest non-empty lists, so that every other entry
// keeps its section, row and column. FALSE when it cannot be shortened.
BOOL BoundCellReferences(CString& text)
{
    // Each pass deletes one entry, or at least one character, so the loop ends. A text of 49,999
    // characters is left as it is.
    while (text.GetLength() >= 50000) {
        int start = 0;
        // Separators are skipped and not deleted, because the place of a list is given only by how
        // many separators stand before it.
        while (start < text.GetLength() && (text[start] == u'|' || text[start] == u'@' || text[start] == u'#'))
            ++start;
        // Only separators are left, and removing any of them would shift the remaining addresses.
        if (start >= text.GetLength())
            return FALSE;
        int end = start;
        while (end < text.GetLength() && text[end] != u'^' && text[end] != u'|' && text[end] != u'@' &&
               text[end] != u'#')
            ++end;
        // The "^" goes with its entry; left behind, it would stand as an empty entry at the head
        // of the list.
        if (end < text.GetLength() && text[end] == u'^')
            ++end;
        text.Delete(start, end - start);
    }
    return TRUE;
}

}  // namespace

// Returns the row's position, or -1 on failure. After an early failure the output arguments are
// unchanged, but an exception halfway leaves some of them filled, so callers must look at the
// result first. Only table 1 selects Rules_Spellout; other values read the pronoun table.
int CQM1Doc::LoadSpelloutRule(int category, CString groupName, int ruleNumber, int& ruleKind, CString& rulesName,
                              int& modification, CString& rulesParsing, CString& baseForm, CString& morpheme,
                              CString& parsing, CString& comment, int& status, CString& infixPlaceHolder,
                              CString& targetWord, CString& commentFonts, CString& tableComments, CString& nameFonts,
                              CString& grammarTopics, CString& inputStructures, CString& outputStructures, int table,
                              CString language)
{
    const LPCTSTR tableName = table == 1 ? u"Rules_Spellout" : u"Rules_PronounSpellout";
    if (ruleNumber < 1 || !OpenDatabase(language.IsEmpty() ? CurrentLanguage : language))
        return -1;
    // The RuleInt and RuleText calls below read from the row found here, so no other query may
    // come between them.
    const int position = FindExactGroupRule(tableName, u"GroupName", groupName, category, ruleNumber);
    if (position < 0)
        return -1;
    try {
        ruleKind = RuleInt(u"RuleType");
        rulesName = RuleText(u"RulesName");
        modification = RuleInt(u"Modification");
        rulesParsing = RuleText(u"RulesParsing");
        baseForm = RuleText(u"BaseForm");
        morpheme = RuleText(u"Morpheme");
        parsing = RuleText(u"Parsing");
        comment = RuleText(u"Comment");
        const COleVariant on = CurrentRecordset->GetFieldValue(u"Status");
        // A status that is not stored as a boolean, such as a null, counts as switched on. Callers
        // should only distinguish zero from non-zero.
        status = on.vt == VT_BOOL ? on.boolVal : 1;
        infixPlaceHolder = RuleText(u"InfixPlaceHolder");
        targetWord = RuleText(u"TargetWord");
        commentFonts = RuleText(u"CommentFonts");
        tableComments = RuleText(u"TableComments");
        nameFonts = RuleText(u"NameFonts");
        grammarTopics = RuleText(u"GrammarTopics");
        inputStructures = RuleText(u"InputStructures");
        outputStructures = RuleText(u"OutputStructures");
        return position;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return -1;
}

// Position -1 adds a row; any other value overwrites the row at that position. All the columns
// listed below are written each time, so a caller changing one value has to pass the others as
// they were loaded. References is the exception and is touched only on request.
BOOL CQM1Doc::SaveSpelloutRule(int position, int category, CString groupName, int kind, CString rulesName,
                               int modification, CString rulesParsing, CString baseForm, CString morpheme,
                               CString parsing, CString comment, BOOL status, CString infixPlaceHolder,
                               CString targetWord, CString commentFonts, CString tableComments, CString nameFonts,
                               CString grammarTopics, CString inputStructures, CString outputStructures, int table,
                               BOOL clearReferences)
{
    const LPCTSTR tableName = table == 2 ? u"Rules_PronounSpellout" : u"Rules_Spellout";
    if (!OpenDatabase(CurrentLanguage))
        return FALSE;
    const bool adding = position == -1;
    if (adding) {
        if (!OpenTableRecordset(tableName) || !CurrentRecordset)
            return FALSE;
    } else if (!OpenRuleRowAt(tableName, position)) {
        return FALSE;
    }
    // Refused before anything is set, so that neither the edited row nor a
    // new one is touched.
    if (rulesParsing.GetLength() > 199999) {
        AfxMessageBox(u"This rule is too large.  Please reduce it, and save it again.");
        return FALSE;
    }
    // This check also runs before AddNew or Edit, so returning here leaves no pending edit to
    // cancel.
    if (!CheckStoredTextsLength({&groupName, &rulesName, &rulesParsing, &baseForm, &morpheme, &parsing, &comment,
                                 &infixPlaceHolder, &targetWord, &commentFonts, &tableComments, &nameFonts,
                                 &grammarTopics, &inputStructures, &outputStructures}))
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (adding)
            rs.AddNew();
        else
            rs.Edit();
        // The numbers are stored as 16-bit integers, so category, kind and modification must fit
        // into a short.
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        rs.SetFieldValue(u"GroupName", groupName);
        rs.SetFieldValue(u"RuleType", COleVariant(static_cast<short>(kind)));
        rs.SetFieldValue(u"RulesName", rulesName);
        rs.SetFieldValue(u"Modification", COleVariant(static_cast<short>(modification)));
        rs.SetFieldValue(u"RulesParsing", rulesParsing);
        rs.SetFieldValue(u"BaseForm", baseForm);
        rs.SetFieldValue(u"Morpheme", morpheme);
        rs.SetFieldValue(u"Parsing", parsing);
        rs.SetFieldValue(u"Comment", comment);
        // The database engine represents true as -1, so any non-zero status is turned into that
        // value.
        rs.SetFieldValue(u"Status", COleVariant(static_cast<short>(status ? -1 : 0), VT_BOOL));
        rs.SetFieldValue(u"InfixPlaceHolder", infixPlaceHolder);
        rs.SetFieldValue(u"TargetWord", targetWord);
        rs.SetFieldValue(u"CommentFonts", commentFonts);
        rs.SetFieldValue(u"TableComments", tableComments);
        rs.SetFieldValue(u"NameFonts", nameFonts);
        rs.SetFieldValue(u"GrammarTopics", grammarTopics);
        rs.SetFieldValue(u"InputStructures", inputStructures);
        rs.SetFieldValue(u"OutputStructures", outputStructures);
        // Recorded verses are found by section, row and column, so they no longer fit once the
        // layout of a rule changes. Without the flag an edited row keeps them.
        if (clearReferences)
            rs.SetFieldValue(u"References", COleVariant(CString()));
        rs.Update();
    } catch (const CDaoException& e) {
        // The exception may come from AddNew or Edit itself, when no edit is pending, so the mode
        // is checked before cancelling.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(adding ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ",
                        e);
        CloseRecordset();
        return FALSE;
    } catch (const std::bad_alloc&) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
        return FALSE;
    }
    // Reached only after a successful Update; a refused or failed save leaves the rules' state
    // unmarked. The numbers 4 and 14 are the rule types that the reference setters below accept as
    // well.
    MarkRulesStale(table == 2 ? 14 : 4);
    return TRUE;
}

// Returns a "|"-ended list without duplicates. The modification limits only the simple and table
// rules; Phrase Builder rules are taken whatever theirs is. An engine error is shown, and the tags
// gathered until then are still returned.
CString CQM1Doc::CollectSpelloutParsings(int category, int modification, int table, CString language)
{
    CString tags;
    if (!OpenDatabase(language.IsEmpty() ? CurrentLanguage : language))
        return tags;
    const CString tableName = table == 2 ? u"Rules_PronounSpellout" : u"Rules_Spellout";
    try {
        // The tags of simple and table rules; an Add Word rule's tag names a
        // lexicon table, which is no tag of the language's.
        if (OpenQueryRecordset(tableName,
                               u"SELECT * FROM " + tableName +
                                   u" WHERE SyntacticCategory=? AND (RuleType=0 OR RuleType=3) AND Modification=?",
                               {COleVariant(static_cast<long>(category)), COleVariant(static_cast<long>(modification))}) &&
            CurrentRecordset) {
            for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                // Only the text before the first "^" is the tag, so rules that differ merely in
                // what follows it give one entry.
                const CString tag = BeforeFirst(RuleText(u"Parsing"), u"^");
                static const LPCTSTR tables[] = {u"Nouns",        u"Verbs",    u"Adjectives", u"Adverbs",
                                                 u"Adpositions",  u"Conjunctions", u"Pronouns", u"Particles"};
                // Empty tags are left out as well, since they would put a bare "|" into the list.
                bool skip = tag.IsEmpty();
                for (LPCTSTR t : tables)
                    skip = skip || tag == t;
                if (!skip)
                    AddOnce(tags, tag);
            }
        }
        // The column labels of the Phrase Builder rules.
        if (!OpenQueryRecordset(tableName, u"SELECT * FROM " + tableName + u" WHERE SyntacticCategory=? AND RuleType=4",
                                {COleVariant(static_cast<long>(category))}) ||
            !CurrentRecordset)
            return tags;
        // A rule can hold several layers, each with its own column labels, so every layer is read
        // and AddOnce merges the repeats.
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            for (const CString& layer : SplitAt(RuleText(u"RulesParsing"), LayerSeparator)) {
                CString rest = layer;
                const int at = rest.Find(CellSeparator);
                // Unlike ReadLayerHead, this does not skip a layer without a cell separator but
                // reads the counts from its start. An empty layer gives 0 and 0 and therefore no
                // labels.
                if (at >= 0)
                    rest = rest.Mid(at + 3);
                const int rows = _ttoi(TakePart(rest, u"|"));
                const int columns = _ttoi(TakePart(rest, u"|"));
                const std::vector<CString> labels = ReadColumnLabels(rest, rows, columns);
                // Counting starts at 1 because the label of the first column is not collected as a
                // tag.
                for (std::size_t c = 1; c < labels.size(); ++c) {
                    const CString tag = BeforeFirst(labels[c], u"@");
                    static const LPCTSTR words[] = {u"Noun",       u"Verb",        u"Adjective", u"Adverb",
                                                    u"Adposition", u"Conjunction", u"Pronoun",   u"Particle"};
                    // A column labelled with just a part of speech carries no tag of its own, so
                    // these words are passed over like the table names above.
                    bool skip = tag.IsEmpty();
                    for (LPCTSTR w : words)
                        skip = skip || tag == w;
                    if (!skip)
                        AddOnce(tags, tag);
                }
            }
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return tags;
}

// Table 1 looks in Rules_Lexical by form name and takes ExtraMorpheme; other values look in
// Rules_Spellout by group name and take Parsing. The result is a "|"-ended list without
// duplicates.
CString CQM1Doc::GetAffixTags(int table, int category, CString key, int modification)
{
    CString tags;
    if (!OpenDatabase(CurrentLanguage))
        return tags;
    const bool lexical = table == 1;
    const CString tableName = lexical ? u"Rules_Lexical" : u"Rules_Spellout";
    const CString keyField = lexical ? u"FormName" : u"GroupName";
    const LPCTSTR tagField = lexical ? u"ExtraMorpheme" : u"Parsing";
    const bool prefixOrSuffix = modification == 0 || modification == 1;
    // Simple rules, then table rules, each of the kind and, for prefixes and
    // suffixes, of circumfixes; a group without table rules of the kind has
    // no table circumfix tags either.
    const struct {
        // For modification 1 the four queries use the pairs (0,1), (0,5), (3,1) and (3,5) of rule
        // type and modification. For modification 2 only (0,2) and (3,2) remain.
        int ruleType, modification;
        bool wanted;
    } selections[] = {{0, modification, true},
                      {0, 5, prefixOrSuffix},
                      {3, modification, true},
                      {3, 5, prefixOrSuffix}};
    for (int s = 0; s < 4; ++s) {
        if (!selections[s].wanted)
            continue;
        const BOOL opened = OpenQueryRecordset(
            tableName,
            u"SELECT * FROM " + tableName + u" WHERE SyntacticCategory=? AND " + keyField +
                u"=? AND RuleType=? AND Modification=?",
            {COleVariant(static_cast<long>(category)), COleVariant(key),
             COleVariant(static_cast<long>(selections[s].ruleType)),
             COleVariant(static_cast<long>(selections[s].modification))});
        if (!opened || !CurrentRecordset) {
            // Index 2 is the query for table rules of the kind itself. If it fails, the circumfix
            // query after it is not run; a failure of another query only loses that query's tags.
            if (s == 2)
                break;
            continue;
        }
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            // This has to be tested before the loop, which would otherwise pass over an empty
            // result and go on to the table circumfixes.
            if (s == 2 && rs.IsEOF())
                break;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const COleVariant value = rs.GetFieldValue(tagField);
                // The type test passes over null fields. The text is added whole here, without the
                // cut at "^" that CollectSpelloutParsings makes.
                if (value.IsText() && !value.bstrVal.IsEmpty())
                    AddOnce(tags, value.bstrVal);
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
            if (s == 2)
                break;
        }
    }
    return tags;
}

// The words of both rule tables go into one "|"-ended list without duplicates. The cutGloss flag
// affects only Phrase Builder cells; simple words and table cells are added as stored. An error in
// one table skips the rest of that table, and the other is still read.
CString CQM1Doc::GetWordsAddedByRules(int category, CString tag, BOOL cutGloss)
{
    CString words;
    if (!OpenDatabase(CurrentLanguage))
        return words;
    for (const CString& tableName : {CString(u"Rules_Spellout"), CString(u"Rules_PronounSpellout")}) {
        try {
            // Simple Add Word rules: the word itself.
            if (OpenQueryRecordset(tableName,
                                   u"SELECT * FROM " + tableName +
                                       u" WHERE SyntacticCategory=? AND RuleType=0 AND Modification=4 AND Parsing=?",
                                   {COleVariant(static_cast<long>(category)), COleVariant(tag)}) &&
                CurrentRecordset)
                for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                    const CString word = RuleText(u"Morpheme");
                    if (!word.IsEmpty())
                        AddOnce(words, word);
                }
            // Add Word tables: every cell, the last rows x columns "|"-ended
            // parts of a layer before its comment ("~!~").
            if (OpenQueryRecordset(tableName,
                                   u"SELECT * FROM " + tableName +
                                       u" WHERE SyntacticCategory=? AND RuleType=3 AND Modification=4 AND Parsing=?",
                                   {COleVariant(static_cast<long>(category)), COleVariant(tag)}) &&
                CurrentRecordset)
                for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                    for (const CString& layer : SplitAt(RuleText(u"RulesParsing"), LayerSeparator)) {
                        CString rest;
                        int rows = 0, columns = 0;
                        // Without a positive number of rows and columns there are no cells to
                        // count back from the end.
                        if (!ReadLayerHead(layer, rest, rows, columns) || rows <= 0 || columns <= 0)
                            continue;
                        CString cellsText = layer;
                        // The loop goes on to the last "~!~", so an earlier one stays part of the
                        // text. A layer without a comment is used whole.
                        for (int at = layer.Find(u"~!~"); at >= 0; at = layer.Find(u"~!~", at + 1))
                            cellsText = layer.Left(at);
                        std::vector<CString> parts;
                        // Only parts closed by a bar are collected, so text after the last bar is
                        // ignored.
                        for (int start = 0;;) {
                            const int bar = cellsText.Find(u'|', start);
                            if (bar < 0)
                                break;
                            parts.push_back(cellsText.Mid(start, bar - start));
                            start = bar + 1;
                        }
                        // Counting from the end avoids walking the labels and widths: 2 rows of 3
                        // columns with 10 parts start at part 4 and take parts 4 to 9. The product
                        // is formed in 64 bits so that large stored counts cannot overflow, and
                        // with fewer parts than wanted the start is 0.
                        const long long wanted = static_cast<long long>(rows) * columns;
                        const std::size_t first =
                            static_cast<long long>(parts.size()) > wanted ? parts.size() - static_cast<std::size_t>(wanted) : 0;
                        for (std::size_t i = first; i < parts.size(); ++i)
                            AddOnce(words, parts[i]);
                    }
                }
            // Phrase Builder rules: the cells of the column labelled with the tag.
            if (OpenQueryRecordset(tableName, u"SELECT * FROM " + tableName + u" WHERE SyntacticCategory=? AND RuleType=4",
                                   {COleVariant(static_cast<long>(category))}) &&
                CurrentRecordset)
                for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                    for (const CString& layer : SplitAt(RuleText(u"RulesParsing"), LayerSeparator)) {
                        CString rest;
                        int rows = 0, columns = 0;
                        if (!ReadLayerHead(layer, rest, rows, columns))
                            continue;
                        const std::vector<CString> labels = ReadColumnLabels(rest, rows, columns);
                        // If several columns carry the tag, the last one is used, because the loop
                        // does not stop at a match. The first column is not considered.
                        int chosen = -1;
                        for (std::size_t c = 1; c < labels.size(); ++c)
                            if (BeforeFirst(labels[c], u"@") == tag)
                                chosen = static_cast<int>(c);
                        if (chosen < 0)
                            continue;
                        // The cells follow one another row by row, so each one must be taken even
                        // when its column is not wanted. With 3 columns and column 2 chosen, cells
                        // 2, 5 and 8 are used.
                        for (int r = 0; r < rows && !rest.IsEmpty(); ++r)
                            for (int c = 0; c < columns && !rest.IsEmpty(); ++c) {
                                CString cell = TakePart(rest, u"|");
                                if (c != chosen || cell.IsEmpty())
                                    continue;
                                // With cutGloss, "house (building)" is added as "house". A cell
                                // that begins with " (" is kept whole, as cutting it would leave
                                // nothing.
                                const int gloss = cell.Find(u" (");
                                if (cutGloss && gloss > 0)
                                    cell = cell.Left(gloss);
                                AddOnce(words, cell);
                            }
                    }
                }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
    }
    return words;
}

namespace {

// Records a verse in a cell of the CellReferences of a rule: `levels` gives
// how many levels are walked ("|" sections, "@" rows, "#" columns).
struct CellAddress {
    // These count from 0: each is the number of separators to pass on its level. The column is
    // used only when levels is 3.
    int section, row, column;
    int levels;
};

}  // namespace

// Finds the rule's row, splits its References text around the addressed cell, appends the verse
// there and writes the text back. The other cells keep their content unless the whole text has to
// be shortened. If the database or the row is not found, nothing happens.
static void RecordCellReference(CQM1Doc& doc, const CString& table, int category, const CString& groupName, int n,
                                const CellAddress& cell, int book, int chapter, int verse)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage))
        return;
    if (doc.FindRuleRow(table, u"SyntacticCategory=? AND GroupName=?",
                        {COleVariant(static_cast<long>(category)), COleVariant(groupName)}, n) < 0)
        return;
    CString text;
    // For the reference 0,0,0 the text stays empty, and the update below then clears the
    // References of the whole rule, not just of this cell.
    if (book != 0 || chapter != 0 || verse != 0) {
        CString prefix, suffix, rest = doc.RuleText(u"References");
        // The levels go from the outside in. With "a|b#c@d", section 1, row 0 and column 2, the
        // prefix becomes "a|b#c#", the rest is empty and the suffix is "@d", so the entry lands
        // between "#" and "@d".
        DescendLevel(prefix, rest, suffix, u'|', cell.section);
        DescendLevel(prefix, rest, suffix, u'@', cell.row);
        if (cell.levels == 3)
            DescendLevel(prefix, rest, suffix, u'#', cell.column);
        const CString entry = ReferenceEntry(doc.CurrentSourceTextType, book, chapter, verse);
        // The leading "^" keeps "1,4,5,3^" from being found inside "11,4,5,3^". A cell holds at
        // most 199 characters; once full it keeps its old verses and the new one is not recorded.
        if ((u"^" + rest).Find(u"^" + entry) >= 0 || (u"^" + rest + entry).GetLength() > 200)
            return;
        text = prefix + rest + entry + suffix;
        // The row has not been put into edit mode yet, so giving up here leaves the stored text as
        // it was.
        if (!BoundCellReferences(text))
            return;
    }
    CDaoRecordset& rs = *doc.CurrentRecordset;
    try {
        rs.Edit();
        rs.SetFieldValue(u"References", COleVariant(text));
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// Phrase Builder references are kept per section and row, without a column level. Rule types other
// than 4 and 14 are ignored.
void CQM1Doc::SetPhraseBuilderReferences(int ruleType, int category, CString groupName, int n, int section, int row,
                                         int book, int chapter, int verse)
{
    if (ruleType != 4 && ruleType != 14)
        return;
    const CGeneratorCachesKept kept(*this);
    RecordCellReference(*this, RuleTableName(ruleType), category, groupName, n, {section, row, 0, 2}, book, chapter,
                        verse);
}

// Table references go down to the column, and rule type 6 is accepted here too. Section, row and
// column count from 0.
void CQM1Doc::SetTableReferences(int ruleType, int category, CString groupName, int n, int section, int row,
                                 int column, int book, int chapter, int verse)
{
    if (ruleType != 4 && ruleType != 6 && ruleType != 14)
        return;
    const CGeneratorCachesKept kept(*this);
    RecordCellReference(*this, RuleTableName(ruleType), category, groupName, n, {section, row, column, 3}, book,
                        chapter, verse);
}

// Keeps one "|"-separated field of verses for each layer of the rule, with fieldIndex counting
// from 0. There are no rows or columns below the field, so the text is split here directly.
void CQM1Doc::SetSpelloutGroupReferences(int ruleType, int category, CString groupName, int ruleNumber,
                                         int fieldIndex, int book, int chapter, int verse)
{
    if (ruleType != 4 && ruleType != 14)
        return;
    // A run without a verse (reference 0,0,0) has nothing to record; it must
    // not wipe what earlier runs recorded for every layer of the rule.
    if (book == 0 && chapter == 0 && verse == 0)
        return;
    if (!OpenDatabase(CurrentLanguage))
        return;
    const CGeneratorCachesKept kept(*this);
    if (FindRuleRow(RuleTableName(ruleType), u"SyntacticCategory=? AND GroupName=?",
                    {COleVariant(static_cast<long>(category)), COleVariant(groupName)}, ruleNumber) < 0)
        return;
    CString rest = RuleText(u"References");
    CString prefix;
    // A bar is put back after every field passed, which also creates fields that are missing. With
    // index 1, "a^|b^|c^" splits into the prefix "a^|", the field "b^" and the suffix "|c^".
    for (int i = 0; i < fieldIndex; ++i)
        prefix += TakePart(rest, u"|") + u"|";
    const int bar = rest.Find(u'|');
    CString field = bar < 0 ? rest : rest.Left(bar);
    const CString suffix = bar < 0 ? CString() : rest.Mid(bar);
    const CString entry = ReferenceEntry(CurrentSourceTextType, book, chapter, verse);
    // A verse already in the field returns before the row is edited, so repeated runs over one
    // verse cause no write.
    if ((u"^" + field).Find(u"^" + entry) >= 0)
        return;
    field += entry;
    // Unlike a table cell, a full field makes room by dropping entries from its front. An entry of
    // four integers has at most 48 characters, so the one just appended at the end stays.
    while (field.GetLength() > 240) {
        const int oldest = field.Find(u'^');
        field = field.Mid(oldest + 1);
    }
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        rs.Edit();
        rs.SetFieldValue(u"References", COleVariant(prefix + field + suffix));
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// Returns TRUE when there is nothing to do, which includes an empty id and a database that does
// not open. FALSE means that the change was not committed.
BOOL CQM1Doc::RemoveSuppletiveLayers(int category, CString entryId)
{
    if (entryId.IsEmpty())
        return TRUE;
    // The id is enclosed by both separators so that only a complete id at the start of a layer
    // matches: 12 is not found in a layer of entry 112.
    const CString named = LayerSeparator + entryId + CellSeparator;
    // Both tables lose the layers, or neither does.
    if (!OpenDatabase(CurrentLanguage))
        return TRUE;
    // The transaction has to begin before the first row is changed, and every failure below
    // returns without reaching Commit.
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't update the record--Exception: ");
    if (!transaction)
        return FALSE;
    for (LPCTSTR table : {u"Rules_Lexical", u"Rules_Spellout"}) {
        // A language whose database lacks one of the tables is still processed for the other.
        if (!OpenDatabase(CurrentLanguage) || !HasTable(*CurrentDatabase, table))
            continue;
        if (!OpenQueryRecordset(table, u"SELECT * FROM " + CString(table) + u" WHERE SyntacticCategory=? AND RuleType=5",
                                {COleVariant(static_cast<long>(category))}))
            continue;
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const CString parsing = RuleText(u"RulesParsing");
                // The separator is put in front because the first layer has none before it. Rows
                // that do not name the entry are left without an edit.
                if ((LayerSeparator + parsing).Find(named) < 0)
                    continue;
                const std::vector<CString> layers = SplitAt(parsing, LayerSeparator);
                // Comments belong to layers by index, so both lists are split and rebuilt
                // together.
                const std::vector<CString> comments = SplitAt(RuleText(u"TableComments"), LayerSeparator);
                CString keptLayers, keptComments;
                for (std::size_t n = 0; n < layers.size(); ++n) {
                    const int cell = layers[n].Find(CellSeparator);
                    // Pieces without a cell separator are dropped too, such as an empty one.
                    // Removing entry 12 from "12>|<a~!!~7>|<b~!!~" leaves "7>|<b~!!~".
                    if (cell < 0 || layers[n].Left(cell) == entryId)
                        continue;
                    keptLayers += layers[n] + LayerSeparator;
                    // A layer without a stored comment gets an empty one; otherwise the comments
                    // of later layers would move up to the wrong layer.
                    keptComments += (n < comments.size() ? comments[n] : CString()) + LayerSeparator;
                }
                // A rule whose last layer is gone is deleted as a whole. The loop then moves
                // straight on, since a deleted record can no longer be edited.
                if (keptLayers.IsEmpty()) {
                    rs.Delete();
                    continue;
                }
                rs.Edit();
                rs.SetFieldValue(u"RulesParsing", keptLayers);
                rs.SetFieldValue(u"TableComments", keptComments);
                rs.Update();
            }
        } catch (const CDaoException& e) {
            if (rs.GetEditMode() != dbEditNone)
                rs.CancelUpdate();
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            return FALSE;
        }
    }
    try {
        // Both tables have been gone through by now, so this one Commit covers the changes in each
        // of them.
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
    return TRUE;
}
