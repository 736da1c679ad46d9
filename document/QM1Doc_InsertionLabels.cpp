// The labels under which rules and lexicon entries insert words, and the
// rules that insert a given word. Everything here reads the current
// project's database, whatever database was current before.
#include "document/QM1Doc.h"

#include <utility>
#include <vector>

#include "shared/TextParts.h"

namespace {

// Collects insertion labels from rule tables and turns a label and word back into references to
// the rules that insert them. The helpers parse the stored texts: insertion lines split at "~!~",
// and tables flattened into counts, labels and cells. The document's methods open a query, walk
// CurrentRecordset row by row and hand the current row's fields to those helpers, so the recordset
// must stay on that row while its texts are read. Label lists are built with a "|" after each
// entry, which the duplicate checks rely on, and two of the methods drop the last "|" on return.
// An engine error during a walk is shown, and what was gathered up to then is kept.
std::vector<CString> Split(const CString& text, LPCTSTR separator)
{
    std::vector<CString> parts;
    CString rest = text;
    // The body runs before the test, so an empty text still gives one part, while a text that ends
    // with the separator gives no empty part after it: "a|b|" becomes a and b.
    do {
        parts.push_back(TakePart(rest, separator));
    } while (!rest.IsEmpty());
    return parts;
}

// Adds a label to a "|"-ended label list unless the list has it.
void AddLabel(CString& list, const CString& label)
{
    // Both sides are wrapped in "|" so that whole labels are compared: "Top" is not taken as
    // present because the list holds "Topic|". An entry "Topic^wa|" does not count as "Topic" here
    // either, so the plain label can stand beside it.
    if ((u"|" + list).Find(u"|" + label + u"|") < 0)
        list += label + u"|";
}

// Adds label^morpheme unless the list has an entry with that label and "^".
void AddLabelWithMorpheme(CString& list, const CString& label, const CString& morpheme)
{
    // The morpheme is not part of the test, so the first one stored for a label stays: with
    // "Topic^wa|" in the list, adding Topic with "ga" changes nothing. An empty morpheme is stored
    // as "Topic^|".
    if ((u"|" + list).Find(u"|" + label + u"^") < 0)
        list += label + u"^" + morpheme + u"|";
}

// Takes off the "|" that ends a built list, so it must be given a list still in that form; an
// empty list goes back as it is.
CString DropLast(const CString& list)
{
    return list.IsEmpty() ? list : list.Left(list.GetLength() - 1);
}

// One line of a rule's UserDefinedInsertions: "&label~!~category~!~word",
// the word perhaps followed by " (" and a note.
struct Insertion {
    CString label, category, word;
};

// The lines of an insertions text that have their label field; a line
// without "~!~" (an empty last line) names nothing.
std::vector<Insertion> Insertions(const CString& text)
{
    std::vector<Insertion> lines;
    // Without this return, Split would hand back one part even for an empty text.
    if (text.IsEmpty())
        return lines;
    for (const CString& line : Split(text, u"\r\n")) {
        const int first = line.Find(u"~!~");
        if (first < 0)
            continue;
        Insertion insertion;
        // Skips the "&" at index 0. In "&Topic~!~101~!~wa (note)" the first separator is at 6, so
        // the label is the 5 characters from index 1; the second is at 12, so the category is the
        // 3 characters from index 9, and the word starts at 15 and is cut to "wa".
        insertion.label = line.Mid(1, first - 1);
        const int second = line.Find(u"~!~", first + 3);
        // A line with one separator gives all that follows it as the category and leaves the word
        // empty.
        insertion.category = second < 0 ? line.Mid(first + 3) : line.Mid(first + 3, second - first - 3);
        if (second >= 0)
            insertion.word = BeforeFirst(line.Mid(second + 3), u" (");
        lines.push_back(insertion);
    }
    return lines;
}

// A table of a Phrase Builder spellout layer or of a table clitic: the
// column labels and the cells row by row. Reading stops where the text
// ends, whatever counts it claims.
struct CellTable {
    std::vector<CString> labels;
    std::vector<std::vector<CString>> cells;
};

// Each TakePart consumes the front of rest, so the order of the reads is the format: row count,
// column count, row labels, a corner part, a skipped part and a label for each column, then the
// cells. With "|" as rowLabelEnd, "2|2|r1|r2|x|p|A|q|B|a|b|c|d" gives the labels A and B and the
// rows a, b and c, d. The text is taken by value, so the caller's copy stays whole.
CellTable ReadCellTable(CString rest, LPCTSTR rowLabelEnd)
{
    CellTable table;
    // _ttoi gives 0 for a text that is not a number, and the loops over that count then do
    // nothing.
    const int rows = _ttoi(TakePart(rest, u"|"));
    const int columns = _ttoi(TakePart(rest, u"|"));
    for (int r = 0; r < rows && !rest.IsEmpty(); ++r)
        TakePart(rest, rowLabelEnd);
    TakePart(rest, u"|");
    for (int c = 0; c < columns && !rest.IsEmpty(); ++c) {
        TakePart(rest, u"|");
        table.labels.push_back(TakePart(rest, u"|"));
    }
    for (int r = 0; r < rows && !rest.IsEmpty(); ++r) {
        std::vector<CString> row;
        // The text can end inside a row, which leaves that row shorter than the column count; code
        // that picks a cell by column must check the row's size first.
        for (int c = 0; c < columns && !rest.IsEmpty(); ++c)
            row.push_back(TakePart(rest, u"|"));
        table.cells.push_back(std::move(row));
    }
    return table;
}

// A Phrase Builder layer: its table follows the first ">|<", when it has one.
CellTable ReadPhraseBuilderLayer(const CString& layer)
{
    // Without a separator the counts are read from the start of the layer. Row labels here end
    // with the cell separator, whereas a table clitic ends them with "|".
    const int at = layer.Find(CellSeparator);
    return ReadCellTable(at < 0 ? layer : layer.Mid(at + 3), CellSeparator);
}

// A clitic as written in the verse: a proclitic ends with "-" (type 0),
// an enclitic starts with it (1 and 2).
CString WrittenClitic(const CString& clitic, int cliticType)
{
    if (cliticType == 0)
        return clitic + u"-";
    if (cliticType == 1 || cliticType == 2)
        return u"-" + clitic;
    // Other types, such as the -1 that callers pass as the default, leave the clitic without a
    // hyphen.
    return clitic;
}

}  // namespace

// Gathers the labels of a whole project, whatever category they insert, in the order they are
// first met. An empty language means the current one. The result is separated by "|" with none at
// the end.
CString CQM1Doc::GetUserDefinedInsertionLabels(CString language)
{
    CString list;
    const CString database = language.IsEmpty() ? CurrentLanguage : language;
    // Only the project asked for is read: when it does not open, there is
    // nothing to list.
    if (!OpenDatabase(database))
        return list;
    // One strategy whose second character is "1" is enough to list Relativizer. The list is still
    // empty at this point, so it is assigned without a duplicate check.
    for (int n = 1; n <= 11; ++n) {
        if (LoadRelativeClauseRules(n, database).Mid(1, 1) == u"1") {
            list = u"Relativizer|";
            break;
        }
    }
    static const LPCTSTR tables[] = {u"Rules_ThetaGridAdjustments", u"Rules_Transfer", u"Rules_Movement",
                                     u"Rules_PronounIdentification", u"Rules_RelativizationRestructuring",
                                     u"Rules_NounNounRelationshipRestructuring"};
    for (LPCTSTR table : tables) {
        // The database is asked for again before each table, and a table that does not open is
        // passed over so that the others still contribute.
        if (!OpenDatabase(database) || !OpenQueryRecordset(table, u"SELECT * FROM " + CString(table)))
            continue;
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
                for (const Insertion& insertion : Insertions(RuleText(u"UserDefinedInsertions")))
                    if (!insertion.label.IsEmpty())
                        AddLabel(list, insertion.label);
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
    }
    return DropLast(list);
}

// Lists the labels that insert a word of one phrase category, 101 to 105. Entries are a mix of
// "label" from insertion texts and "label^morpheme" from lexical and spellout rules. The order of
// the steps matters, since the first morpheme found for a label is the one kept: a lexical rule's
// wins over a spellout rule's.
CString CQM1Doc::GetInsertedWordLabels(int category)
{
    CString list;
    if (!OpenDatabase(CurrentLanguage))
        return list;

    // Entries whose constituents insert a labelled word, by phrase category.
    std::vector<int> wordCategories;
    // A category outside these five leaves wordCategories empty, so no lexicon entries are
    // searched, but the rule tables below are still read for it.
    switch (category) {
    case 101: wordCategories = {1, 5, 6, 7}; break;
    case 102: wordCategories = {2, 6}; break;
    case 103: wordCategories = {3, 6}; break;
    case 104: wordCategories = {4, 6}; break;
    case 105: wordCategories = {5, 6}; break;
    default: break;
    }
    for (int wordCategory : wordCategories) {
        CString text;
        if (OpenDatabase(CurrentLanguage))
            list = GetEntriesWithConstituents(text, wordCategory, list);
    }
    if (category == 105) {
        for (int n = 1; n <= 11; ++n) {
            // Unlike in GetUserDefinedInsertionLabels, the list may already hold labels by now, so
            // this goes through AddLabel.
            if (LoadRelativeClauseRules(n, CurrentLanguage).Mid(1, 1) == u"1") {
                AddLabel(list, u"Relativizer");
                break;
            }
        }
    }

    const COleVariant categoryValue(static_cast<long>(category));
    // Each step reads one query; one that does not open adds nothing.
    auto eachRow = [&](LPCTSTR table, const CString& sql, const std::vector<COleVariant>& params, auto&& visit) {
        if (!OpenDatabase(CurrentLanguage) || !OpenQueryRecordset(table, sql, params))
            return;
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
                visit();
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
    };
    // The category is compared as text, so a stored "101" matches category 101 but "0101" would
    // not.
    auto insertionsOf = [&](LPCTSTR table) {
        eachRow(table, u"SELECT * FROM " + CString(table), {}, [&] {
            CString code;
            code.Format(u"%d", category);
            for (const Insertion& insertion : Insertions(RuleText(u"UserDefinedInsertions")))
                if (insertion.category == code && !insertion.label.IsEmpty())
                    AddLabel(list, insertion.label);
        });
    };

    // Add Word and Circumfix lexical rules.
    eachRow(u"Rules_Lexical",
            u"SELECT * FROM Rules_Lexical WHERE SyntacticCategory=? AND (Modification=4 OR Modification=5)",
            {categoryValue}, [&] { AddLabelWithMorpheme(list, RuleText(u"ExtraMorpheme"), RuleText(u"Morpheme")); });
    insertionsOf(u"Rules_ThetaGridAdjustments");
    insertionsOf(u"Rules_Transfer");
    // Add Word and Circumfix spellout rules; a parsing with "^" gives its
    // label alone.
    eachRow(u"Rules_Spellout",
            u"SELECT * FROM Rules_Spellout WHERE SyntacticCategory=? AND (Modification=4 OR Modification=5)",
            {categoryValue}, [&] {
                const CString parsing = RuleText(u"Parsing");
                // A parsing "Topic^x" is listed as "Topic^" with no morpheme, and not at all when
                // an earlier step already gave Topic a "^" entry.
                const int caret = parsing.Find(u'^');
                if (caret >= 0)
                    AddLabelWithMorpheme(list, parsing.Left(caret), CString());
                else
                    AddLabelWithMorpheme(list, parsing, RuleText(u"Morpheme"));
            });
    // The column tags of the Phrase Builder rules.
    eachRow(u"Rules_Spellout", u"SELECT * FROM Rules_Spellout WHERE SyntacticCategory=? AND RuleType=4",
            {categoryValue}, [&] {
                for (const CString& layer : Split(RuleText(u"RulesParsing"), u"~!!~")) {
                    const CellTable table = ReadPhraseBuilderLayer(layer);
                    // Column 0 is passed over, as it is in FindRulesInsertingWord, so the two
                    // agree on which columns count. A label is cut at "@": "Topic@3" is listed as
                    // Topic.
                    for (std::size_t c = 1; c < table.labels.size(); ++c)
                        AddLabelWithMorpheme(list, BeforeFirst(table.labels[c], u"@"), CString());
                }
            });
    insertionsOf(u"Rules_Movement");
    insertionsOf(u"Rules_PronounIdentification");
    return DropLast(list);
}

// Reads the insertion labels of one rule, picked by its place, from 1, among the rows of its group
// in the order the query returns them. Unlike the two methods above, it leaves the final "|" on
// the list.
CString CQM1Doc::GetUserDefinedInsertionsOfGroup(int ruleType, CString groupName, int ruleNumber)
{
    CString list;
    CString table;
    switch (ruleType) {
    case 10: table = u"Rules_Transfer"; break;
    case 12: table = u"Rules_ThetaGridAdjustments"; break;
    case 7: table = u"Rules_Movement"; break;
    case 13: table = u"Rules_PronounIdentification"; break;
    default: table = u"Rules_TextPreprocessing"; break;
    }
    if (ruleNumber < 1 || !OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + table + u" WHERE GroupName=?", {COleVariant(groupName)}))
        return list;
    try {
        // MoveFirst throws on a recordset without rows, so an unknown group has to return before
        // it.
        if (CurrentRecordset->IsEOF())
            return list;
        CurrentRecordset->MoveFirst();
        if (ruleNumber > 1)
            CurrentRecordset->Move(ruleNumber - 1);
        // A number past the end of the group, such as 5 in a group of 3, ends here with an empty
        // list.
        if (CurrentRecordset->IsEOF())
            return list;
        for (const Insertion& insertion : Insertions(RuleText(u"UserDefinedInsertions")))
            if (!insertion.label.IsEmpty())
                AddLabel(list, insertion.label);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return list;
}

// Gives the category stored with the first matching insertion line of the transfer rules, or 0
// when no line matches, the table does not open or the category does not start with a digit.
int CQM1Doc::GetTransferInsertionCategory(CString label)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(u"Rules_Transfer", u"SELECT * FROM Rules_Transfer WHERE UserDefinedInsertions<>?",
                            {COleVariant(CString())}))
        return 0;
    // The "&" and "~!~" around the label keep "Top" from matching a line for "Topic".
    const CString key = u"&" + label + u"~!~";
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            for (const CString& line : Split(RuleText(u"UserDefinedInsertions"), u"\r\n")) {
                if (line.Find(key) < 0)
                    continue;
                const CString code = line.Mid(key.GetLength(), 3);
                int value = 0;
                // Up to three characters are taken, and reading stops at the first that is not a
                // digit: "101" builds up 1, 10, 101, while for category 1 the characters are "1~!"
                // and the value is 1.
                for (int i = 0; i < code.GetLength() && code[i] >= u'0' && code[i] <= u'9'; ++i)
                    value = value * 10 + (code[i] - u'0');
                return value;
            }
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
    return 0;
}

// Returns references that each end with ";". Kind 110 searches the insertion texts and the
// relativizers, and puts a table code before each number, so rule 3 of a transfer group reads
// "23/" and the group name. Other kinds above 105 search the clitic rules and the rest search the
// spellout rules, both without a code.
CString CQM1Doc::FindRulesInsertingWord(int kind, CString label, CString word)
{
    CString result;
    if (!OpenDatabase(CurrentLanguage))
        return result;

    // The rows of a query with the group of each; a rule's number is its
    // place among the rows of its own group.
    struct Found {
        // Counted from 1 over the whole query, not within the group.
        int row;
        CString group;
    };
    std::vector<CString> groups;
    auto reference = [&groups](const Found& found) {
        int number = 0;
        // Counts the rows of the same group up to and including the found one. With the groups A,
        // B, A, the row 3 gives "2/A;".
        for (int i = 0; i < found.row; ++i)
            if (groups[i] == found.group)
                ++number;
        CString text;
        text.Format(u"%d/", number);
        return text + found.group + u";";
    };
    // Walks every row of a query; visit(row, group) notes what it finds.
    auto walk = [&](LPCTSTR table, const CString& sql, const std::vector<COleVariant>& params, auto&& visit) {
        // The groups belong to the latest walk alone, so references must be built before the next
        // walk starts, or they would be numbered by another query's rows.
        groups.clear();
        if (!OpenDatabase(CurrentLanguage) || !OpenQueryRecordset(table, sql, params))
            return;
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
                // A row without a group name still takes a place in groups, which keeps row
                // numbers and indexes in step. The push comes before the visit, so the size passed
                // on is the current row's number.
                const COleVariant group = CurrentRecordset->GetFieldValue(u"GroupName");
                // A row without a group name is never referenced.
                groups.push_back(group.IsText() ? group.bstrVal : CString());
                if (group.IsText())
                    visit(static_cast<int>(groups.size()), group.bstrVal);
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        }
    };

    if (kind == 110) {
        static const struct {
            LPCTSTR table;
            LPCTSTR code;
        } tables[] = {
            {u"Rules_ThetaGridAdjustments", u"1"},
            {u"Rules_Transfer", u"2"},
            {u"Rules_RelativizationRestructuring", u"5"},
            {u"Rules_NounNounRelationshipRestructuring", u"7"},
            {u"Rules_Movement", u"3"},
            {u"Rules_PronounIdentification", u"4"},
        };
        for (const auto& t : tables) {
            std::vector<Found> found;
            walk(t.table, u"SELECT * FROM " + CString(t.table), {}, [&](int row, const CString& group) {
                for (const Insertion& insertion : Insertions(RuleText(u"UserDefinedInsertions")))
                    if (insertion.label == label && insertion.word == word)
                        found.push_back({row, group});
            });
            // This has to finish inside the table loop, while groups still describes this table.
            for (const Found& f : found)
                result += CString(t.code) + reference(f);
        }
        if (label == u"Relativizer") {
            for (int n = 1; n <= 10; ++n) {
                const CString strategy = LoadRelativeClauseRules(n, CurrentLanguage);
                // The relativizer stands between the first and second "^", or runs to the end when
                // there is no second: "x^who^y" gives "who".
                const int first = strategy.Find(u'^');
                if (first < 0)
                    continue;
                const int second = strategy.Find(u'^', first + 1);
                const CString relativizer =
                    second < 0 ? strategy.Mid(first + 1) : strategy.Mid(first + 1, second - first - 1);
                if (relativizer != word)
                    continue;
                CString entry;
                // The number after the 6 is the strategy's own and does not start again for the
                // descriptive clauses: 3 gives "63/Restrictive Relative Clauses;" and 7 gives
                // "67/Descriptive Relative Clauses;".
                entry.Format(u"6%d/", n);
                result += entry + (n <= 5 ? u"Restrictive Relative Clauses;" : u"Descriptive Relative Clauses;");
            }
        }
        return result;
    }

    std::vector<Found> found;
    if (kind > 105) {
        // Clitic kinds lie 5 above the phrase category stored with the rule, so 106 looks for 101.
        walk(u"Rules_Clitic", u"SELECT * FROM Rules_Clitic WHERE SyntacticCategory=?",
             {COleVariant(static_cast<long>(kind - 5))}, [&](int row, const CString& group) {
                 if (RuleText(u"Tag") != label)
                     return;
                 const CString clitic = RuleText(u"Clitic");
                 const int type = RuleInt(u"CliticType", -1);
                 const int table = clitic.Find(CellSeparator);
                 if (table >= 0) {
                     // The table lies between the first cell separator and "<|>". Its cells carry
                     // no hyphen, so each is cut at its note and given one by type before it is
                     // compared: the cell "wa (note)" of type 1 matches the word "-wa".
                     const CellTable cells = ReadCellTable(BeforeFirst(clitic.Mid(table + 3), u"<|>"), u"|");
                     for (const std::vector<CString>& cellRow : cells.cells)
                         for (const CString& cell : cellRow)
                             if (WrittenClitic(BeforeFirst(cell, u" ("), type) == word)
                                 found.push_back({row, group});
                 } else if (WrittenClitic(BeforeFirst(clitic, u" ("), type) == word) {
                     found.push_back({row, group});
                 }
             });
        for (const Found& f : found)
            result += reference(f);
        return result;
    }

    // Spellout rules: Add Word rules, simple and table, then the columns of
    // the Phrase Builder rules.
    const CString sql = u"SELECT * FROM Rules_Spellout WHERE SyntacticCategory=?";
    const std::vector<COleVariant> params = {COleVariant(static_cast<long>(kind))};
    walk(u"Rules_Spellout", sql, params, [&](int row, const CString& group) {
        const int type = RuleInt(u"RuleType", -1);
        if (RuleInt(u"Modification", -1) != 4 || RuleText(u"Parsing") != label)
            return;
        if (type == 0 && RuleText(u"Morpheme") == word) {
            found.push_back({row, group});
        } else if (type == 3) {
            // A cell of the table: the word between separators, not inside a
            // longer cell.
            const CString parsing = RuleText(u"RulesParsing");
            // The word is looked for with its separators, followed by "|" or by a note, so "wa"
            // does not match "|wala|". The search starts at index 1, which is why a hit is tested
            // as greater than 0.
            const int bare = parsing.Find(u"|" + word + u"|", 1);
            const int noted = parsing.Find(u"|" + word + u" (", 1);
            if (bare > 0 || noted > 0)
                found.push_back({row, group});
        }
    });
    // Each pass numbers its rules by the rows it read itself.
    for (const Found& f : found)
        result += reference(f);
    // The first pass has already been written out, and keeping its rows would list them a second
    // time.
    found.clear();
    walk(u"Rules_Spellout", sql, params, [&](int row, const CString& group) {
        if (RuleInt(u"RuleType", -1) != 4)
            return;
        for (const CString& layer : Split(RuleText(u"RulesParsing"), u"~!!~")) {
            const CellTable table = ReadPhraseBuilderLayer(layer);
            int column = -1;
            // The loop does not stop at a match, so when two columns share the label the last one
            // is read.
            for (std::size_t c = 1; c < table.labels.size(); ++c)
                if (BeforeFirst(table.labels[c], u"@") == label)
                    column = static_cast<int>(c);
            if (column < 0)
                continue;
            for (const std::vector<CString>& cellRow : table.cells) {
                // The last row may have been cut short by the end of the text.
                if (column >= static_cast<int>(cellRow.size()))
                    continue;
                CString cell = cellRow[column];
                const int note = cell.Find(u" (");
                if (note > 0)
                    cell = cell.Left(note);
                if (cell == word)
                    found.push_back({row, group});
            }
        }
    });
    for (const Found& f : found)
        result += reference(f);
    return result;
}

// Splits a group title at its first " - " into a kind code and a label: "Noun Phrase - Topic"
// gives 101 and Topic. Names are compared whole, so "Noun Phrase" is not taken for "Noun". Without
// a dash the label is emptied and the result is 0; with an unknown kind the result is also 0, but
// the label is still set.
int CQM1Doc::UserDefinedGroupKind(const CString& group, CString& label)
{
    static const struct {
        const char16_t* name;
        int code;
    } kinds[] = {{u"Noun", 1}, {u"Verb", 2}, {u"Adjective", 3}, {u"Adverb", 4}, {u"Adposition", 5},
        {u"Conjunction", 6}, {u"Pronoun", 7}, {u"Particle", 8}, {u"Noun Phrase", 101}, {u"Verb Phrase", 102},
        {u"Adjective Phrase", 103}, {u"Adverb Phrase", 104}, {u"Clause", 105}, {u"Noun Phrase Clitic", 106},
        {u"Verb Phrase Clitic", 107}, {u"Adjective Phrase Clitic", 108}, {u"Adverb Phrase Clitic", 109},
        {u"Transfer Rules", 110}, {u"Lexicon", 111}};
    const int dash = group.Find(u" - ");
    label = dash < 0 ? CString() : group.Mid(dash + 3);
    if (dash < 0)
        return 0;
    const CString kind = group.Left(dash);
    for (const auto& k : kinds)
        if (kind == k.name)
            return k.code;
    return 0;
}

// Sends each code of UserDefinedGroupKind to the search that serves it. The codes 0 and 111 have
// none here and give an empty text.
CString CQM1Doc::GetUserDefinedKindWords(int kind, CString label)
{
    if ((kind >= 1 && kind <= 8) || (kind >= 101 && kind <= 105))
        return GetWordsAddedByRules(kind, label, TRUE);
    if (kind >= 106 && kind <= 109)
        return FindCliticRuleByTag(kind - 5, label);
    if (kind == 110)
        return GetUserDefinedInsertions(label);
    return CString();
}

