// Taking over the lexicon of another project: its category tables, concept
// mappings, lexical form names and their rules, column widths, target
// features and semantic domain names replace this project's. Everything is
// read from the other project first, value by value, so that an unreadable
// project leaves this one whole and no value is packed into a separated text
// on the way. A concept's mappings go to the row of the same concept here,
// by what the concepts both projects keep beside their rows are, whatever
// order or concepts the other project stands beside.
#include "document/QM1Doc.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "document/KeptConcepts.h"
#include "document/RecordsetValues.h"
#include "document/SpanningChangeRows.h"
#include "platform/ui.h"
#include "shared/TextParts.h"

namespace {

enum class TableKind { Category, Mapping, FormNames, ColumnWidths, Features, RulesLexical, Other };

int CategoryOfTable(const CString& name)
{
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c)
        if (name == CQM1Doc::GetTargetTableName(c))
            return c;
    return 0;
}

bool IsCategoryTable(const CString& name) { return CategoryOfTable(name) > 0; }

// Table names are compared exactly, as they stand in the project.
TableKind KindOf(const CString& name)
{
    if (IsCategoryTable(name))
        return TableKind::Category;
    // The Hebrew and Greek mapping lists point at the same entries as the
    // English ones: when the entries are replaced they must follow too.
    if (name.Right(17) == u"_Mappings_English" || name.Right(16) == u"_Mappings_Hebrew" ||
        name.Right(15) == u"_Mappings_Greek")
        return TableKind::Mapping;
    if (name == u"LexicalFormNames")
        return TableKind::FormNames;
    if (name == u"Column_Widths")
        return TableKind::ColumnWidths;
    if (name == u"Features_Target")
        return TableKind::Features;
    if (name == u"Rules_Lexical")
        return TableKind::RulesLexical;
    return TableKind::Other;
}

// The named columns a table of each kind takes over, in order.
std::vector<LPCTSTR> CopiedColumns(TableKind kind)
{
    switch (kind) {
    case TableKind::Mapping: return {u"Mappings"};
    case TableKind::FormNames: return {u"SyntacticCategory", u"FormName", u"FieldName", u"Comment", u"CommentFonts"};
    case TableKind::ColumnWidths: return {u"SyntacticCategory", u"View", u"ColumnName", u"ColumnWidth"};
    case TableKind::Features:
        return {u"SyntacticCategory", u"FeatureName", u"FeatureValues", u"Comment", u"CommentFonts"};
    default: return {};
    }
}

constexpr int FirstFormPosition = 26;
constexpr int FeaturesPosition = 3;

// A table of the other project as read: for a category table each row holds
// the texts at positions 1-9, SampleSentences, then the form fields; for the
// others the copied columns.
struct OtherTable {
    TableKind kind = TableKind::Other;
    std::vector<CString> formFields;  // names of the category table's form fields
    std::vector<std::vector<COleVariant>> rows;
    // A mapping table's: the concepts the other project keeps beside its
    // rows, and each row's whole record, kept when its concept is not here.
    std::vector<kept_concepts::ConceptIdentity> kept;
    std::vector<CString> records;
};

// Reads one table of the open database whole; an engine error propagates.
OtherTable ReadOtherTable(CQM1Doc& doc, CDaoDatabase& database, const CString& name, TableKind kind)
{
    OtherTable table;
    table.kind = kind;
    const int category = kind == TableKind::Mapping ? spanning_rows::MappingTableCategory(name) : 0;
    if (kind == TableKind::Mapping)
        table.kept = kept_concepts::KeptFor(database, name);
    CDaoRecordset rs(&database);
    rs.Open(dbOpenTable, name);
    const short fieldCount = rs.GetFieldCount();
    std::vector<int> columns;
    int sampleSentences = -1;
    std::vector<std::pair<CString, int>> byName;
    for (short f = 0; f < fieldCount; ++f) {
        CDaoFieldInfo info;
        rs.GetFieldInfo(f, info);
        byName.emplace_back(info.m_strName, f);
        if (kind == TableKind::Category && f >= FirstFormPosition)
            table.formFields.push_back(info.m_strName);
    }
    auto position = [&](LPCTSTR field) {
        for (const auto& [fieldName, f] : byName)
            if (fieldName.CompareNoCase(field) == 0)
                return f;
        return -1;
    };
    if (kind == TableKind::Category) {
        for (int p = 1; p <= 9; ++p)
            columns.push_back(p < fieldCount ? p : -1);
        sampleSentences = position(u"SampleSentences");
        columns.push_back(sampleSentences);
        for (int f = FirstFormPosition; f < fieldCount; ++f)
            columns.push_back(f);
    } else {
        for (LPCTSTR field : CopiedColumns(kind))
            columns.push_back(position(field));
    }
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::vector<COleVariant> row;
        row.reserve(columns.size());
        for (int column : columns) {
            if (column < 0)
                row.emplace_back();
            else if (kind == TableKind::Category)
                row.emplace_back(TextOf(rs.GetFieldValue(column)));
            else
                row.push_back(rs.GetFieldValue(column));
        }
        table.rows.push_back(std::move(row));
        if (kind == TableKind::Mapping)
            table.records.push_back(doc.ReadMappingRecord(rs, category));
    }
    rs.Close();
    return table;
}

// The other project's mapping rows in the order of this project's concepts
// of the table (`ours`): each goes to the row of its own concept, matched as
// an opening matches a table's rows to its lexicon; a concept it has no row
// for gets an empty one. `left` holds the other rows, beside no concept
// here. FALSE when this project keeps no concepts for the table: nothing
// tells then what its rows stand beside, and they come by position.
bool PlaceOtherMappings(const std::vector<kept_concepts::ConceptIdentity>& ours, const OtherTable& other,
                        const kept_concepts::LexiconList* lexicon, std::vector<std::vector<COleVariant>>& placed,
                        std::vector<long>& left)
{
    if (ours.empty())
        return false;
    const long rows = static_cast<long>(other.rows.size());
    // A project that keeps none for it stands beside the first concepts, as
    // one of an earlier version is taken; one that was away when a gloss was
    // edited here stands beside the edited concept.
    const std::vector<kept_concepts::ConceptIdentity> theirs =
        !other.kept.empty() ? (lexicon ? kept_concepts::WithEditsMade(other.kept, *lexicon) : other.kept)
                            : std::vector<kept_concepts::ConceptIdentity>(
                                  ours.begin(), ours.begin() + std::min<long>(rows, static_cast<long>(ours.size())));
    const kept_concepts::Placement placement = kept_concepts::PlaceRows(theirs, rows, ours);
    placed.clear();
    for (const long from : placement.place)
        placed.push_back(from >= 0 ? other.rows[static_cast<std::size_t>(from)]
                                   : std::vector<COleVariant>{COleVariant(CString())});
    left = placement.left;
    return true;
}

// How a concept kept aside is named: "root - gloss (Nouns)", the lexicon
// named where it is not the ontology.
CString SetAsideConceptName(const CString& mappingTable, const kept_concepts::ConceptIdentity& identity, long row)
{
    const int category = spanning_rows::MappingTableCategory(mappingTable);
    CString where = CQM1Doc::GetSourceConceptTableName(category);
    for (const char16_t* language : {u"Hebrew", u"Greek"})
        if (mappingTable.Right(CString(language).GetLength() + 1) == u"_" + CString(language))
            where += u", " + CString(language);
    CString name;
    if (identity.root.IsEmpty() && identity.gloss.IsEmpty())
        name.Format(u"row %ld (%s)", row + 1, where.GetString());
    else
        name.Format(u"%s - %s (%s)", identity.root.GetString(), identity.gloss.GetString(), where.GetString());
    return name;
}

// The words of a category table of the open database, by place: what a
// mapping names by its position.
std::vector<kept_concepts::ConceptIdentity> WordsOfTable(CDaoDatabase& db, const CString& table)
{
    return kept_concepts::ReadConceptTable(db, table, u"Glosses");
}

// The place an item of a mapping list names: its leading whole number (0
// for a mark such as "*").
long PlaceNamedBy(const CString& item)
{
    int k = 0;
    while (k < item.GetLength() && item[k] == u' ')
        ++k;
    long value = 0;
    for (; k < item.GetLength() && item[k] >= u'0' && item[k] <= u'9' && value < 100000000L; ++k)
        value = value * 10 + (item[k] - u'0');
    return value;
}

// The mapping lists of the tables the import leaves in place (the mapping
// tables when their mappings are not taken or the other project lacks them,
// the project's own concepts always) made to name the same words as before
// the words were replaced: a word still there by its root and gloss keeps
// its mapping at its new place; one that is gone is cleared from the list
// and named in `cleared`. An engine error propagates.
void KeepListsOnTheirWords(CDaoDatabase& db, const std::map<int, std::vector<kept_concepts::ConceptIdentity>>& before,
                           BOOL withMappings, const std::map<std::u16string, OtherTable>& other,
                           std::vector<CString>& cleared)
{
    for (const auto& [category, words] : before) {
        const std::vector<kept_concepts::ConceptIdentity> now = WordsOfTable(db, CQM1Doc::GetTargetTableName(category));
        std::map<std::tuple<std::u16string, std::u16string, long>, long> placeNow;
        for (std::size_t k = 0; k < now.size(); ++k)
            placeNow.emplace(std::make_tuple(now[k].root.str(), now[k].gloss.str(), now[k].repeat),
                             static_cast<long>(k) + 1);
        std::vector<CString> tables;
        for (const char16_t* language : {u"English", u"Hebrew", u"Greek"}) {
            const CString table = CQM1Doc::GetSourceCategorySingularName(category) + u"_Mappings_" + language;
            if (!withMappings || !other.count(table.str()))
                tables.push_back(table);
        }
        tables.push_back(CQM1Doc::GetUserConceptTableName(category));
        for (const CString& table : tables) {
            const bool own = table == CQM1Doc::GetUserConceptTableName(category);
            if (!spanning_rows::DatabaseHasTable(db, table) || !spanning_rows::TableHasField(db, table, u"Mappings"))
                continue;
            const std::vector<kept_concepts::ConceptIdentity> concepts =
                own ? std::vector<kept_concepts::ConceptIdentity>() : kept_concepts::KeptFor(db, table);
            CDaoRecordset rs(&db);
            rs.Open(dbOpenTable, table);
            for (long row = 0; !rs.IsEOF(); rs.MoveNext(), ++row) {
                const CString list = TextOf(rs.GetFieldValue(u"Mappings"));
                if (list.IsEmpty() || list == u" ")
                    continue;
                std::vector<CString> items;
                std::vector<CString> gone;
                for (const CString& item : SplitAt(list, u",")) {
                    const long place = PlaceNamedBy(item);
                    if (place <= 0) {
                        items.push_back(item);
                        continue;
                    }
                    const auto at = place <= static_cast<long>(words.size())
                                        ? placeNow.find(std::make_tuple(words[place - 1].root.str(),
                                                                        words[place - 1].gloss.str(),
                                                                        words[place - 1].repeat))
                                        : placeNow.end();
                    if (at != placeNow.end())
                        items.push_back(Decimal(static_cast<int>(at->second)));
                    else
                        gone.push_back(place <= static_cast<long>(words.size())
                                           ? u"\"" + words[place - 1].root + u"\""
                                           : CString(u"stem ") + Decimal(static_cast<int>(place)));
                }
                CString changed;
                for (std::size_t k = 0; k < items.size(); ++k)
                    changed += (k ? u"," : u"") + items[k];
                if (changed == list)
                    continue;
                rs.Edit();
                rs.SetFieldValue(u"Mappings", changed);
                rs.Update();
                if (gone.empty())
                    continue;
                CString name;
                if (own)
                    name.Format(u"%s - %s (%s)", TextOf(rs.GetFieldValue(u"Roots")).GetString(),
                                TextOf(rs.GetFieldValue(u"LN Gloss")).GetString(),
                                CQM1Doc::GetSourceConceptTableName(category).GetString());
                else
                    name = SetAsideConceptName(
                        table,
                        static_cast<std::size_t>(row) < concepts.size() ? concepts[static_cast<std::size_t>(row)]
                                                                         : kept_concepts::ConceptIdentity(),
                        row);
                for (std::size_t k = 0; k < gone.size(); ++k)
                    name += (k ? u", " : u" to ") + gone[k];
                cleared.push_back(name);
            }
        }
    }
}

// The lists of the project's own concepts of a category as its table holds
// them, in row order: root, gloss and list.
using OwnConceptLists = std::vector<std::tuple<CString, CString, CString>>;
OwnConceptLists ReadOwnConceptLists(CDaoDatabase& db, int category)
{
    OwnConceptLists lists;
    const CString table = CQM1Doc::GetUserConceptTableName(category);
    if (table.IsEmpty() || !spanning_rows::DatabaseHasTable(db, table) ||
        !spanning_rows::TableHasField(db, table, u"Mappings"))
        return lists;
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, table);
    for (; !rs.IsEOF(); rs.MoveNext())
        lists.emplace_back(TextOf(rs.GetFieldValue(u"Roots")), TextOf(rs.GetFieldValue(u"LN Gloss")),
                           TextOf(rs.GetFieldValue(u"Mappings")));
    return lists;
}

// The open project shows its own concepts with their lists as stored: the
// k-th of equal name and gloss in memory is the k-th such row.
void ShowOwnConceptLists(CQM1Doc& doc, int category, const OwnConceptLists& lists)
{
    if (category < 1 || category > CQM1Doc::SourceCategoryCount)
        return;
    CStringArray& shown = doc.SourceConceptMappings[category];
    std::vector<bool> taken(lists.size());
    for (int i = 0; i < doc.GetSourceConceptCount(category) && i < shown.GetSize(); ++i) {
        if (doc.GetUserConceptMark(category, i) != 1)
            continue;
        for (std::size_t k = 0; k < lists.size(); ++k)
            if (!taken[k] && std::get<0>(lists[k]) == doc.SourceConceptNames[category].GetAt(i) &&
                std::get<1>(lists[k]) == doc.SourceConceptGlosses[category].GetAt(i)) {
                taken[k] = true;
                shown.SetAt(i, std::get<2>(lists[k]));
                break;
            }
    }
}

// A lexical rule of the other project, with its category and form.
struct LexicalRule {
    int category = 0;
    CString formName;
    int kind = 0, modification = 0, status = 1;
    CString name, parsing, baseForm, morpheme, extraMorpheme, comment, infixParsing, triggerWords, commentFonts,
        tableComments, nameFonts, grammarTopics;
};

}  // namespace

// The other project's lexical rules in category, form and rule order: the
// rules of each form its LexicalFormNames lists, found by category and exact
// form name as LoadLexicalRule finds them. The table is read once.
static BOOL ReadLexicalRules(CQM1Doc& doc, const CString& otherDatabase, std::vector<LexicalRule>& rules)
{
    std::vector<LexicalRule> all;
    if (!doc.OpenDatabase(otherDatabase) || !doc.OpenTableRecordset(u"Rules_Lexical") || !doc.CurrentRecordset)
        return FALSE;
    try {
        for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            LexicalRule r;
            r.category = doc.RuleInt(u"SyntacticCategory");
            r.formName = doc.RuleText(u"FormName");
            r.kind = doc.RuleInt(u"RuleType");
            r.name = doc.RuleText(u"RulesName");
            r.modification = doc.RuleInt(u"Modification");
            r.parsing = doc.RuleText(u"RulesParsing");
            r.baseForm = doc.RuleText(u"BaseForm");
            r.morpheme = doc.RuleText(u"Morpheme");
            r.extraMorpheme = doc.RuleText(u"ExtraMorpheme");
            r.comment = doc.RuleText(u"Comment");
            r.status = doc.RuleStatus();
            r.infixParsing = doc.RuleText(u"InfixParsing");
            r.triggerWords = doc.RuleText(u"TriggerWords");
            r.commentFonts = doc.RuleText(u"CommentFonts");
            r.tableComments = doc.RuleText(u"TableComments");
            r.nameFonts = doc.RuleText(u"NameFonts");
            r.grammarTopics = doc.RuleText(u"GrammarTopics");
            all.push_back(std::move(r));
        }
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't read the lexicon--Exception: ", e);
        return FALSE;
    }
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
        const int forms = doc.GetLexicalFormCount(c, otherDatabase);
        std::set<std::u16string> taken;
        for (int f = 1; f <= forms; ++f) {
            const CString form = doc.GetLexicalFormName(c, f, otherDatabase);
            // A form listed twice does not bring its rules twice.
            if (!taken.insert(form.str()).second)
                continue;
            for (const LexicalRule& r : all)
                if (r.category == c && r.formName == form)
                    rules.push_back(r);
        }
    }
    return TRUE;
}

BOOL CQM1Doc::ImportLexiconFromDatabase(CString otherDatabase, BOOL withForms, BOOL withFeatures, BOOL withMappings,
                                        CString* setAsideReport)
{
    if (setAsideReport)
        setAsideReport->Empty();
    const CString sourceName = otherDatabase;
    CString notRead;
    notRead.Format(u"The lexicon of '%s' could not be read.  Nothing in this project was changed.",
                   otherDatabase.GetString());
    // The other project is a database of the program folder, named as the
    // project list gives it, or one browsed to by its full path.
    if (!IsComponentSource(otherDatabase, CurrentLanguage)) {
        AfxMessageBox(notRead, MB_OK);
        return FALSE;
    }
    if (otherDatabase.Right(4) != u".mdb")
        otherDatabase += u".mdb";

    // 1. Read what will be taken over, before anything here changes.
    std::map<std::u16string, OtherTable> other;
    CString domainNames[CTargetLexicon::CategoryCount + 1];
    bool hasDomains = false;
    bool hasLexicalRules = false;
    std::vector<LexicalRule> lexicalRules;
    const std::vector<kept_concepts::LexiconList> lexicons =
        withMappings ? ReadLexiconConcepts() : std::vector<kept_concepts::LexiconList>();
    if (!OpenDatabase(otherDatabase)) {
        AfxMessageBox(notRead, MB_OK);
        return FALSE;
    }
    try {
        // A source that cannot tell which concept a row stands beside would
        // bring its rows beside other concepts here.
        const CString untold = kept_concepts::UntoldConceptsOf(*CurrentDatabase, lexicons);
        if (!untold.IsEmpty()) {
            CString message;
            message.Format(u"The mappings of '%s' cannot be imported: it cannot tell which concepts its mappings stand "
                           u"beside (%s), so they would stand beside other concepts.  Nothing in this project was "
                           u"changed.",
                           sourceName.GetString(), untold.GetString());
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
        for (const CString& name : TableNames(*CurrentDatabase)) {
            const TableKind kind = KindOf(name);
            if (name == u"SemanticDomainNames")
                hasDomains = true;
            if (kind == TableKind::RulesLexical)
                hasLexicalRules = true;
            if (kind == TableKind::Other || kind == TableKind::RulesLexical)
                continue;
            other.emplace(name.str(), ReadOtherTable(*this, *CurrentDatabase, name, kind));
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't read the lexicon--Exception: ", e);
        AfxMessageBox(notRead, MB_OK);
        return FALSE;
    }
    // A mapping table with fewer rows than the concepts kept beside them lost
    // rows outside the program: no row of it can be trusted to stand beside
    // its concept, as its own opening finds.
    for (const auto& [name, table] : other)
        if (withMappings && table.kind == TableKind::Mapping && table.kept.size() > table.rows.size()) {
            CString message;
            message.Format(u"The mappings of '%s' cannot be imported: its %s has %d rows for the %d concepts it keeps, "
                           u"so they would stand beside other concepts.  Nothing in this project was changed.",
                           sourceName.GetString(), CString(name).GetString(), static_cast<int>(table.rows.size()),
                           static_cast<int>(table.kept.size()));
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
    if (hasDomains)
        for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c)
            domainNames[c] = GetSemanticDomainNames(c, otherDatabase);
    if (withForms && hasLexicalRules && !ReadLexicalRules(*this, otherDatabase, lexicalRules)) {
        AfxMessageBox(notRead, MB_OK);
        return FALSE;
    }

    // 2. Replace this project's tables, in the order of its table list.
    if (!OpenDatabase(CurrentLanguage))
        return FALSE;
    std::vector<CString> ours;
    // A table that cannot be filled leaves every table as it was.
    std::unique_ptr<CDaoTransaction> transaction;
    try {
        ours = TableNames(*CurrentDatabase);
        transaction = std::make_unique<CDaoTransaction>(*CurrentDatabase);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't read the lexicon--Exception: ", e);
        return FALSE;
    }
    auto fail = [&] {
        CloseRecordset();
        CloseTableDef();
        transaction.reset();
        return FALSE;
    };
    // The other project's mappings whose concepts are not here: kept aside
    // in this project with the import, and named once it is kept. Those kept
    // aside before name this project's words.
    std::vector<CString> setAside;
    // The words every mapping names by its place, read before they are
    // replaced: each category table the other project replaces.
    std::map<int, std::vector<kept_concepts::ConceptIdentity>> wordsBefore;
    long keptAsideBefore = 0;
    try {
        for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
            const CString table = GetTargetTableName(c);
            if (other.count(table.str()) && std::find(ours.begin(), ours.end(), table) != ours.end())
                wordsBefore[c] = WordsOfTable(*CurrentDatabase, table);
        }
        keptAsideBefore = kept_concepts::LastSetAsideId(*CurrentDatabase);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't read the lexicon--Exception: ", e);
        return fail();
    }
    for (const CString& name : ours) {
        const TableKind kind = KindOf(name);
        if (kind == TableKind::Other) {
            // Names that cannot be stored fail the import: the nouns would
            // come without the domains their entries name.
            if (name == u"SemanticDomainNames" && hasDomains)
                for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c)
                    if (!SetSemanticDomainNames(c, domainNames[c]))
                        return fail();
            continue;
        }
        // The lexical rules are replaced by the other project's, each added
        // as a new rule of its category and form.
        if (kind == TableKind::RulesLexical) {
            if (!withForms || !hasLexicalRules)
                continue;
            if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(name) || !CurrentRecordset)
                return fail();
            try {
                for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
                    rs.Delete();
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't delete the record--Exception: ", e);
                return fail();
            }
            for (const LexicalRule& r : lexicalRules) {
                SaveLexicalRule(-1, r.category, r.formName, r.kind, r.name, r.modification, r.parsing, r.baseForm,
                                r.morpheme, r.extraMorpheme, r.comment, r.status, r.infixParsing, r.triggerWords,
                                r.commentFonts, r.tableComments, r.nameFonts, r.grammarTopics);
                // The writer has shown its failure and closed the recordset.
                if (!CurrentRecordset)
                    return fail();
            }
            continue;
        }
        if (!withForms && (kind == TableKind::FormNames || kind == TableKind::ColumnWidths))
            continue;
        if (!withFeatures && kind == TableKind::Features)
            continue;
        if (!withMappings && kind == TableKind::Mapping)
            continue;
        // A table the other project lacks keeps its rows.
        const auto found = other.find(name.str());
        if (found == other.end())
            continue;
        const OtherTable& source = found->second;

        if (!OpenDatabase(CurrentLanguage) || !TableExists(name))
            return fail();
        std::vector<CString> formFields;
        if (kind == TableKind::Category && withForms) {
            // The other project's form fields that this table lacks are made;
            // those it has already are used as they are.
            std::set<std::u16string> have;
            try {
                const short count = CurrentTableDef->GetFieldCount();
                for (short f = 0; f < count; ++f) {
                    CDaoFieldInfo info;
                    CurrentTableDef->GetFieldInfo(f, info);
                    have.insert(info.m_strName.str());
                }
            } catch (const CDaoException&) {
            }
            // A field that cannot be made fails the import: its words would
            // come without that form.
            for (const CString& field : source.formFields) {
                if (!have.count(field.str()) && !CreateField(field, dbText, 255, dbVariableField))
                    return fail();
                formFields.push_back(field);
            }
        }
        // A mapping table keeps its rows' concepts: the other project's rows
        // come in their order.
        const std::vector<std::vector<COleVariant>>* rows = &source.rows;
        std::vector<std::vector<COleVariant>> placed;
        std::vector<long> left;
        if (kind == TableKind::Mapping) {
            std::vector<kept_concepts::ConceptIdentity> ours;
            try {
                ours = kept_concepts::KeptFor(*CurrentDatabase, name);
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't read the lexicon--Exception: ", e);
                return fail();
            }
            const auto lexicon = std::find_if(lexicons.begin(), lexicons.end(),
                                              [&](const kept_concepts::LexiconList& l) { return l.mappingTable == name; });
            if (PlaceOtherMappings(ours, source, lexicon == lexicons.end() ? nullptr : &*lexicon, placed, left))
                rows = &placed;
        }
        if (!OpenTableRecordset(name) || !CurrentRecordset)
            return fail();
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            while (!rs.IsEOF()) {
                rs.Delete();
                rs.MoveNext();
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't delete the record--Exception: ", e);
            return fail();
        }
        try {
            const std::vector<LPCTSTR> columns = CopiedColumns(kind);
            for (const std::vector<COleVariant>& row : *rows) {
                rs.AddNew();
                if (kind == TableKind::Category) {
                    for (int p = 1; p <= 9; ++p)
                        rs.SetFieldValue(p, p == FeaturesPosition && !withFeatures ? CString()
                                                                                   : TextOf(row[static_cast<std::size_t>(p - 1)]));
                    rs.SetFieldValue(u"SampleSentences", TextOf(row[9]));
                    for (std::size_t f = 0; f < formFields.size() && 10 + f < row.size(); ++f) {
                        const CString text = TextOf(row[10 + f]);
                        if (!text.IsEmpty())
                            rs.SetFieldValue(formFields[f], text);
                    }
                } else {
                    for (std::size_t c = 0; c < columns.size(); ++c)
                        if (row[c].vt != VT_NULL && row[c].vt != VT_EMPTY)
                            rs.SetFieldValue(columns[c], row[c]);
                }
                rs.Update();
            }
            if (kind == TableKind::Category) {
                // The rows kept aside follow their words as the live lists do:
                // by root and gloss, the k-th of equal words its k-th.
                auto keysOf = [](const std::vector<kept_concepts::ConceptIdentity>& words) {
                    std::vector<CString> keys;
                    for (const kept_concepts::ConceptIdentity& w : words)
                        keys.push_back(w.root + u"\u0001" + w.gloss);
                    return keys;
                };
                const int category = CategoryOfTable(name);
                kept_concepts::FollowReplacedWords(*CurrentDatabase, category, keysOf(wordsBefore[category]),
                                                   keysOf(WordsOfTable(*CurrentDatabase, name)), keptAsideBefore);
            }
            // What the import brings of a row beside no concept here is its
            // mapping: a row without one (a list of one blank is none)
            // carries nothing.
            for (const long row : left) {
                const std::size_t at = static_cast<std::size_t>(row);
                const CString list = TextOf(source.rows[at][0]);
                if (list.IsEmpty() || list == u" ")
                    continue;
                const kept_concepts::ConceptIdentity identity =
                    at < source.kept.size() ? source.kept[at] : kept_concepts::ConceptIdentity();
                kept_concepts::SetAside(*CurrentDatabase, name, identity, source.records[at],
                                        kept_concepts::NeighboursIn(source.kept, row));
                setAside.push_back(SetAsideConceptName(name, identity, row));
            }
        } catch (const CDaoException& e) {
            if (rs.GetEditMode() != dbEditNone)
                rs.CancelUpdate();
            ShowEngineError(u"Couldn't add a new record--Exception: ", e);
            return fail();
        } catch (const std::bad_alloc&) {
            AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
            return fail();
        }
    }
    // No mapping left in place names another word than the one chosen.
    std::vector<CString> cleared;
    std::map<int, OwnConceptLists> ownLists;
    try {
        if (!OpenDatabase(CurrentLanguage))
            return fail();
        KeepListsOnTheirWords(*CurrentDatabase, wordsBefore, withMappings, other, cleared);
        for (const auto& category : wordsBefore)
            ownLists[category.first] = ReadOwnConceptLists(*CurrentDatabase, category.first);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return fail();
    }
    try {
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return fail();
    }
    // The lists of the other concepts are read with the new words; a change
    // around this one that is undone reads all of them again.
    for (const auto& [category, lists] : ownLists)
        ShowOwnConceptLists(*this, category, lists);
    CString clearedReport;
    if (!cleared.empty()) {
        clearedReport = u"These mappings named words of this project that the lexicon of " + sourceName +
                        u" does not have, so they were cleared: ";
        for (std::size_t k = 0; k < cleared.size(); ++k)
            clearedReport += (k ? u"; " : u"") + cleared[k];
        clearedReport += u".";
    }
    if (setAside.empty() && !clearedReport.IsEmpty()) {
        if (setAsideReport)
            *setAsideReport = clearedReport;
        else
            AfxMessageBox(clearedReport);
    }
    if (!setAside.empty()) {
        CString report = u"The mappings of these concepts of " + sourceName +
                         u" were not imported, because this project does not have the concepts; they are kept aside "
                         u"in the project: ";
        for (std::size_t k = 0; k < setAside.size(); ++k)
            report += (k ? u"; " : u"") + setAside[k];
        report += u".";
        if (!clearedReport.IsEmpty())
            report += u"\n\n" + clearedReport;
        if (setAsideReport)
            *setAsideReport = report;
        else
            AfxMessageBox(report);
    }
    return TRUE;
}
