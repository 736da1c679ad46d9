// What the generator reads per rule and per verse, kept in memory: the rows
// of rule queries (status, names, trigger words, categories, counts of a
// group, group lists) and the fields of the settings row. Every cache is
// checked against the database layer's count of changes before it answers,
// so that a write made by any path empties it.
#include "document/QM1Doc.h"

#include <cstring>
#include <unordered_map>

#include "platform/afx/DecimalText.h"
#include "shared/SameText.h"
#include "platform/ui.h"

namespace {

// The fields a kept rule row holds, in the order of CachedRuleRow::Values.
const LPCTSTR KeptRuleFields[CQM1Doc::CachedRuleFieldCount] = {
    u"Status",         u"RulesName",         u"NameFonts", u"TriggerWord",
    u"SourceLanguage", u"SyntacticCategory", u"GroupName", u"UserDefinedSyntacticCategory",
};

int KeptRuleFieldIndex(LPCTSTR field)
{
    // The readers name the fields as they are written here: the exact name
    // is found without folding case (the names differ in more than case).
    if (field) {
        const std::u16string_view name(field);
        for (int i = 0; i < CQM1Doc::CachedRuleFieldCount; ++i)
            if (name == KeptRuleFields[i])
                return i;
    }
    for (int i = 0; i < CQM1Doc::CachedRuleFieldCount; ++i)
        if (CString(KeptRuleFields[i]).CompareNoCase(field) == 0)
            return i;
    return -1;
}

// A parameter as part of a cache key: its type and its value.
void AppendKeyValue(std::u16string& key, const COleVariant& value)
{
    key += static_cast<char16_t>(u'A' + (value.vt & 0x3F));
    switch (value.vt) {
    case VT_BSTR:
        key += value.bstrVal.str();
        break;
    case VT_I2:
    case VT_I4:
    case VT_BOOL:
    case VT_UI1: {
        const long number = value.vt == VT_I2 ? value.iVal : value.vt == VT_BOOL ? value.boolVal
                          : value.vt == VT_UI1 ? value.bVal : value.lVal;
        key += DecimalText(number).view();
        break;
    }
    default:
        key += value.ToString().str();
        break;
    }
    key += u'\x1F';
}

}  // namespace

struct CQM1Doc::GeneratorReadCaches {
    // A per-rule answer's address within its group: the reader, its code, the
    // rule and the database's connection (one per file while nothing changed).
    struct RuleAttributeKey {
        int Reader = 0, Code = 0, Category = 0, N = 0;
        const void* Database = nullptr;
        bool operator==(const RuleAttributeKey&) const = default;
    };

    struct RuleAttributeHash {
        std::size_t operator()(const RuleAttributeKey& key) const
        {
            std::size_t h = reinterpret_cast<std::size_t>(key.Database);
            for (const std::size_t part : {static_cast<std::size_t>(key.Reader), static_cast<std::size_t>(key.Code),
                                           static_cast<std::size_t>(key.Category), static_cast<std::size_t>(key.N)})
                h = (h ^ part) * 0x100000001B3ull + (h >> 29);
            return h;
        }
    };

    using GroupAttributes = std::unordered_map<RuleAttributeKey, KeptRuleAttribute, RuleAttributeHash>;

    std::uint64_t Stamp = 0;
    std::unordered_map<std::u16string, std::vector<CachedRuleRow>> Rules;
    std::unordered_map<std::u16string, COleVariant> Settings;
    std::unordered_map<std::u16string, CachedNameList> Lists;
    std::unordered_map<std::u16string, std::shared_ptr<const LoadedRuleFamily>> Families;
    // The answers by group name, then by the rest of their address: the
    // readers of one rule ask one after another, so the group found last is
    // found again without hashing its name.
    std::unordered_map<std::u16string, GroupAttributes> Attributes;
    std::u16string LastAttributeGroup;
    GroupAttributes* LastAttributes = nullptr;
    // The database a name opened last: the object and its connection (one
    // per file while nothing changed), so that the same name finds it again
    // without building the names OpenDatabase compares.
    std::u16string OpenedName;
    const CDaoDatabase* OpenedDatabase = nullptr;
    const void* OpenedConnection = nullptr;
    // The sequencer's records: of groups by rule type, category and group,
    // and of structural rules by group name (the last one found again
    // without hashing its name), each for one database connection.
    struct SequencerRuleRecords {
        const void* Connection = nullptr;
        std::vector<CQM1Doc::SequencerRuleAnswers> Rules[5];  // by rule type 7, 10, 12, 13, 5; rule n at n - 1
    };
    std::unordered_map<std::u16string, SequencerRuleRecords> SequencerRules;
    struct SequencerGroupRecord {
        const void* Connection = nullptr;
        CQM1Doc::SequencerGroupAnswers Answers;
        // The rule records found last for the group's name: the sequencer
        // asks for a group's record, then for its rules by that name, so
        // the rules of the next group are found without hashing the name.
        // Taken only while the name still matches.
        std::pair<const std::u16string, SequencerRuleRecords>* Rules = nullptr;
    };
    std::unordered_map<std::uint64_t, SequencerGroupRecord> SequencerGroups;
    SequencerGroupRecord* LastSequencerGroupRecord = nullptr;
    // The key of the rule records found last (a node's key, which stays
    // put while the records are kept), and a buffer to look a name up.
    std::u16string_view LastSequencerGroup;
    SequencerRuleRecords* LastSequencerRules = nullptr;
    std::u16string SequencerNameKey;
    std::u16string Key;  // built here, so that a look-up allocates nothing
    // The rows of the last look-up: the readers of one rule ask for the same
    // query one after another.
    std::u16string LastKey;
    const std::vector<CachedRuleRow>* LastRows = nullptr;
    // Kept feature names and collapsing rules found again without building
    // their keys: the preprocessing asks for every feature of every category
    // it adjusts at every verse. Each points into Lists and goes with it.
    struct FeatureNamesSeen {
        std::u16string Database;  // the open one, as in the key
        int Category = 0;
        bool Target = false;
        const CachedNameList* Names = nullptr;
    };
    std::vector<FeatureNamesSeen> FeatureNames;
    std::size_t LastFeatureNames = 0;
    struct CollapsingSeen {
        std::u16string Database;  // the one asked for, as in the key
        std::u16string Feature;
        int Category = 0;
        const CachedNameList* Rules = nullptr;
    };
    std::vector<CollapsingSeen> Collapsing;
    std::size_t NextCollapsing = 0;  // the features are asked in the same order at every verse

    void Clear()
    {
        Rules.clear();
        Settings.clear();
        Lists.clear();
        Families.clear();
        Attributes.clear();
        LastAttributes = nullptr;
        OpenedDatabase = nullptr;
        OpenedConnection = nullptr;
        LastRows = nullptr;
        SequencerGroups.clear();
        SequencerRules.clear();
        LastSequencerGroupRecord = nullptr;
        LastSequencerRules = nullptr;
        FeatureNames.clear();
        Collapsing.clear();
    }

    // Empty when anything was written since the last look-up.
    void Check()
    {
        const std::uint64_t now = CDaoDatabase::ChangeCount();
        if (Stamp == now)
            return;
        Clear();
        Stamp = now;
    }
};

namespace {

CQM1Doc::GeneratorReadCaches& CachesOf(std::shared_ptr<CQM1Doc::GeneratorReadCaches>& caches)
{
    if (!caches)
        caches = std::make_shared<CQM1Doc::GeneratorReadCaches>();
    caches->Check();
    return *caches;
}

}  // namespace

void CQM1Doc::ClearGeneratorCaches()
{
    if (ReadCaches)
        ReadCaches->Clear();
    GeneratorParses.reset();
    KeptRuleParses.reset();
}

const std::vector<CQM1Doc::CachedRuleRow>* CQM1Doc::CachedRuleRows(const CString& table, const CString& where,
                                                                   const std::vector<COleVariant>& params,
                                                                   BOOL read)
{
    if (!CurrentDatabase || !CurrentDatabase->IsOpen())
        return nullptr;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    std::u16string& key = caches.Key;
    key.clear();
    // The database by its connection: one per file while nothing changed.
    const auto connection = reinterpret_cast<std::uintptr_t>(&CurrentDatabase->Connection());
    for (unsigned shift = 0; shift < 64; shift += 16)
        key += static_cast<char16_t>((connection >> shift) & 0xFFFF);
    key += u'\x1E';
    key += table.str();
    key += u'\x1E';
    key += where.str();
    key += u'\x1E';
    for (const COleVariant& param : params)
        AppendKeyValue(key, param);
    if (caches.LastRows && SameText(key, caches.LastKey))
        return caches.LastRows;
    if (auto found = caches.Rules.find(key); found != caches.Rules.end()) {
        caches.LastKey = key;
        caches.LastRows = &found->second;
        return caches.LastRows;
    }
    if (!read)
        return nullptr;

    CString quoted = table;
    quoted.Replace(u"\"", u"\"\"");
    CString sql = u"SELECT * FROM \"" + quoted + u"\"";
    if (!where.IsEmpty())
        sql += u" WHERE " + where;
    // The key is kept apart: the query below may look up again.
    const std::u16string kept = key;
    if (!OpenQueryRecordset(table, sql, params))
        return nullptr;
    std::vector<CachedRuleRow> rows;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        int columns[CachedRuleFieldCount];
        unsigned present = 0;
        for (int i = 0; i < CachedRuleFieldCount; ++i)
            columns[i] = -1;
        const short count = rs.GetFieldCount();
        for (short c = 0; c < count; ++c) {
            CDaoFieldInfo info;
            rs.GetFieldInfo(c, info);
            const int i = KeptRuleFieldIndex(info.m_strName);
            if (i >= 0 && columns[i] < 0) {
                columns[i] = c;
                present |= 1u << i;
            }
        }
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CachedRuleRow& row = rows.emplace_back();
            row.Present = present;
            for (int i = 0; i < CachedRuleFieldCount; ++i)
                if (columns[i] >= 0)
                    rs.GetFieldValue(columns[i], row.Values[i]);
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return nullptr;
    }
    // Reading changes nothing, so the stamp checked above still holds.
    return &caches.Rules.insert_or_assign(kept, std::move(rows)).first->second;
}

const CQM1Doc::CachedRuleRow* CQM1Doc::CachedRule(const CString& table, const CString& where,
                                                  const std::vector<COleVariant>& params, int n)
{
    if (n < 1)
        return nullptr;
    const std::vector<CachedRuleRow>* rows = CachedRuleRows(table, where, params);
    if (!rows || n > static_cast<int>(rows->size()))
        return nullptr;
    return &(*rows)[n - 1];
}

const COleVariant* CQM1Doc::CachedRuleField(const CachedRuleRow& row, LPCTSTR field)
{
    const int i = KeptRuleFieldIndex(field);
    if (i < 0 || !(row.Present & (1u << i)))
        return nullptr;
    return &row.Values[i];
}

CString CQM1Doc::RuleTextOf(const COleVariant& value)
{
    return value.IsText() ? value.bstrVal : CString();
}

int CQM1Doc::RuleIntOf(const COleVariant& value, int nullValue)
{
    switch (value.vt) {
    case VT_I2:
        return value.iVal;
    case VT_I4:
        return value.lVal;
    case VT_UI1:
        return value.bVal;
    case VT_BOOL:
        return value.boolVal ? -1 : 0;
    default:
        return nullValue;
    }
}

BOOL CQM1Doc::RuleStatusOf(const COleVariant& value)
{
    if (value.vt == VT_BOOL)
        return value.boolVal ? TRUE : FALSE;
    // A rule whose status was never stored counts as on.
    return TRUE;
}

BOOL CQM1Doc::CachedSetting(LPCTSTR field, COleVariant& value)
{
    if (!CurrentDatabase || !CurrentDatabase->IsOpen())
        return FALSE;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    std::u16string& key = caches.Key;
    key = CurrentDatabase->GetName().str();
    key += u'\x1E';
    key += field;
    const auto found = caches.Settings.find(key);
    if (found == caches.Settings.end())
        return FALSE;
    value = found->second;
    return TRUE;
}

void CQM1Doc::KeepSetting(LPCTSTR field, const COleVariant& value)
{
    if (!CurrentDatabase || !CurrentDatabase->IsOpen())
        return;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    std::u16string key = CurrentDatabase->GetName().str();
    key += u'\x1E';
    key += field;
    caches.Settings.insert_or_assign(std::move(key), value);
}

const CQM1Doc::CachedNameList* CQM1Doc::CachedNames(const CString& key)
{
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    const auto found = caches.Lists.find(key.str());
    return found == caches.Lists.end() ? nullptr : &found->second;
}

void CQM1Doc::KeepNames(const CString& key, CachedNameList list)
{
    CachesOf(ReadCaches).Lists.insert_or_assign(key.str(), std::move(list));
}

const CQM1Doc::CachedNameList* CQM1Doc::SeenFeatureNames(int category, BOOL target)
{
    if (!CurrentDatabase || !CurrentDatabase->IsOpen())
        return nullptr;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    const std::u16string_view database = CurrentDatabase->GetName().view();
    const auto same = [&](const GeneratorReadCaches::FeatureNamesSeen& seen) {
        return seen.Category == category && seen.Target == (target != FALSE) && SameText(seen.Database, database);
    };
    if (caches.LastFeatureNames < caches.FeatureNames.size() && same(caches.FeatureNames[caches.LastFeatureNames]))
        return caches.FeatureNames[caches.LastFeatureNames].Names;
    for (std::size_t i = 0; i < caches.FeatureNames.size(); ++i)
        if (same(caches.FeatureNames[i])) {
            caches.LastFeatureNames = i;
            return caches.FeatureNames[i].Names;
        }
    return nullptr;
}

void CQM1Doc::SeeFeatureNames(int category, BOOL target, const CachedNameList* names)
{
    if (!names || !CurrentDatabase || !CurrentDatabase->IsOpen())
        return;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    caches.FeatureNames.push_back({CurrentDatabase->GetName().str(), category, target != FALSE, names});
    caches.LastFeatureNames = caches.FeatureNames.size() - 1;
}

const CQM1Doc::CachedNameList* CQM1Doc::SeenFeatureCollapsing(int category, const CString& database,
                                                              const CString& featureName)
{
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    const auto same = [&](const GeneratorReadCaches::CollapsingSeen& seen) {
        return seen.Category == category && SameText(seen.Feature, featureName.view()) &&
            SameText(seen.Database, database.view());
    };
    std::vector<GeneratorReadCaches::CollapsingSeen>& all = caches.Collapsing;
    std::size_t at = caches.NextCollapsing < all.size() && same(all[caches.NextCollapsing]) ? caches.NextCollapsing
                                                                                           : all.size();
    for (std::size_t i = 0; at == all.size() && i < all.size(); ++i)
        if (same(all[i]))
            at = i;
    if (at == all.size())
        return nullptr;
    caches.NextCollapsing = at + 1;
    return all[at].Rules;
}

void CQM1Doc::SeeFeatureCollapsing(int category, const CString& database, const CString& featureName,
                                   const CachedNameList* rules)
{
    if (!rules)
        return;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    caches.Collapsing.push_back({database.str(), featureName.str(), category, rules});
    caches.NextCollapsing = caches.Collapsing.size();
}

namespace {

CQM1Doc::GeneratorReadCaches::RuleAttributeKey AttributeKey(const CDaoDatabase& database, int reader, int code,
                                                            int category, int n)
{
    return {reader, code, category, n, &database.Connection()};
}

// The group's answers; nullptr when none was kept and `make` is false.
CQM1Doc::GeneratorReadCaches::GroupAttributes* AttributesOfGroup(CQM1Doc::GeneratorReadCaches& caches,
                                                                 const CString& groupName, bool make)
{
    const std::u16string_view group = groupName.view();
    std::u16string& last = caches.LastAttributeGroup;
    if (caches.LastAttributes && SameText(last, group))
        return caches.LastAttributes;
    last.assign(group);
    auto found = caches.Attributes.find(last);
    if (found == caches.Attributes.end()) {
        caches.LastAttributes = nullptr;
        if (!make)
            return nullptr;
        found = caches.Attributes.emplace(last, CQM1Doc::GeneratorReadCaches::GroupAttributes()).first;
    }
    caches.LastAttributes = &found->second;
    return caches.LastAttributes;
}

}  // namespace

namespace {

// TRUE when OpenKeptDatabase(name) would answer without opening anything.
bool KeptDatabaseIsOpen(const CQM1Doc::GeneratorReadCaches& caches, const CDaoDatabase* current,
                        const CString& name)
{
    return current && current == caches.OpenedDatabase && current->IsOpen() &&
        &current->Connection() == caches.OpenedConnection && SameText(name.view(), caches.OpenedName);
}

}  // namespace

BOOL CQM1Doc::OpenKeptDatabase(const CString& name)
{
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    if (KeptDatabaseIsOpen(caches, CurrentDatabase.get(), name))
        return TRUE;
    if (!OpenDatabase(name))
        return FALSE;
    // Opening may have changed what the caches hold.
    GeneratorReadCaches& now = CachesOf(ReadCaches);
    now.OpenedName.assign(name.view());
    now.OpenedDatabase = CurrentDatabase.get();
    now.OpenedConnection = &CurrentDatabase->Connection();
    return TRUE;
}

const CQM1Doc::KeptRuleAttribute* CQM1Doc::CachedRuleAttribute(int reader, int code, int category,
                                                               const CString& groupName, int n)
{
    if (!CurrentDatabase || !CurrentDatabase->IsOpen())
        return nullptr;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    GeneratorReadCaches::GroupAttributes* group = AttributesOfGroup(caches, groupName, false);
    if (!group)
        return nullptr;
    const auto found = group->find(AttributeKey(*CurrentDatabase, reader, code, category, n));
    return found == group->end() ? nullptr : &found->second;
}

void CQM1Doc::KeepRuleAttribute(int reader, int code, int category, const CString& groupName, int n,
                                KeptRuleAttribute value)
{
    if (!CurrentDatabase || !CurrentDatabase->IsOpen())
        return;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    AttributesOfGroup(caches, groupName, true)
        ->insert_or_assign(AttributeKey(*CurrentDatabase, reader, code, category, n), std::move(value));
}

namespace {

constexpr int GroupNameReader = CQM1Doc::GroupNameAnswer, GroupCountReader = CQM1Doc::GroupCountAnswer;

}  // namespace

CString CQM1Doc::KeptRuleGroupName(int ruleType, int category, int n)
{
    // The lexical forms and the user-defined labels are not rule groups.
    if (n < 1 || ruleType == 0 || (ruleType == 4 && category == 106) || !OpenRuleDatabase(TRUE))
        return GetRuleGroupName(ruleType, category, n, TRUE);
    static const CString noGroup;
    if (const KeptRuleAttribute* kept = CachedRuleAttribute(GroupNameReader, ruleType, category, noGroup, n))
        return kept->Text;
    KeptRuleAttribute name;
    name.Text = GetRuleGroupName(ruleType, category, n, TRUE);
    // An empty name may stand for a query that failed: it is asked again,
    // unless it came from rows that were read (a family without group n).
    if (!name.Text.IsEmpty() || KeptRuleGroupRows(ruleType, category))
        KeepRuleAttribute(GroupNameReader, ruleType, category, noGroup, n, name);
    return name.Text;
}

int CQM1Doc::KeptRuleGroupCount(int ruleType, int category)
{
    if ((ruleType == 4 && category == 106) || !OpenRuleDatabase(TRUE))
        return GetRuleGroupCount(ruleType, category, TRUE);
    static const CString noGroup;
    if (const KeptRuleAttribute* kept = CachedRuleAttribute(GroupCountReader, ruleType, category, noGroup, 0))
        return kept->Number;
    KeptRuleAttribute count;
    count.Number = GetRuleGroupCount(ruleType, category, TRUE);
    // No groups may stand for a query that failed: they are counted again,
    // unless they were counted in rows that were read.
    if (count.Number > 0 || KeptRuleGroupRows(ruleType, category))
        KeepRuleAttribute(GroupCountReader, ruleType, category, noGroup, 0, count);
    return count.Number;
}

std::shared_ptr<const CQM1Doc::LoadedRuleFamily> CQM1Doc::CachedRuleFamily(const CString& key)
{
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    const auto found = caches.Families.find(key.str());
    return found == caches.Families.end() ? nullptr : found->second;
}

void CQM1Doc::KeepRuleFamily(const CString& key, std::shared_ptr<const LoadedRuleFamily> family)
{
    CachesOf(ReadCaches).Families.insert_or_assign(key.str(), std::move(family));
}

CQM1Doc::CGeneratorCachesKept::CGeneratorCachesKept(CQM1Doc& doc)
    : m_doc(doc), m_current(doc.ReadCaches && doc.ReadCaches->Stamp == CDaoDatabase::ChangeCount())
{
}

CQM1Doc::CGeneratorCachesKept::~CGeneratorCachesKept()
{
    if (m_current && m_doc.ReadCaches)
        m_doc.ReadCaches->Stamp = CDaoDatabase::ChangeCount();
}

namespace {

std::uint64_t SequencerGroupKey(int ruleType, int category, int n)
{
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(ruleType)) << 48 |
        static_cast<std::uint64_t>(static_cast<std::uint16_t>(category)) << 32 | static_cast<std::uint32_t>(n);
}

// The slot of a structural rule type among a group's records; -1 for others.
int SequencerRuleSlot(int ruleType)
{
    switch (ruleType) {
    case 7: return 0;
    case 10: return 1;
    case 12: return 2;
    case 13: return 3;
    case 5: return 4;
    default: return -1;
    }
}

// The codes whose rules CountRulesInGroup counts without their category.
bool CountedWithoutCategory(int ruleType)
{
    switch (ruleType) {
    case 2: case 3: case 5: case 7: case 9: case 10: case 12: case 13: case 15: case 16: case 17: case 21:
        return true;
    default:
        return false;
    }
}

// The structural rules of a group; nullptr when none was noted and `make` is false.
CQM1Doc::GeneratorReadCaches::SequencerRuleRecords* SequencerRulesOf(CQM1Doc::GeneratorReadCaches& caches,
                                                                     const CString& groupName, bool make)
{
    const std::u16string_view group = groupName.view();
    if (caches.LastSequencerRules && SameText(caches.LastSequencerGroup, group))
        return caches.LastSequencerRules;
    CQM1Doc::GeneratorReadCaches::SequencerGroupRecord* named = caches.LastSequencerGroupRecord;
    if (named && named->Rules && SameText(named->Rules->first, group)) {
        caches.LastSequencerGroup = named->Rules->first;
        caches.LastSequencerRules = &named->Rules->second;
        return caches.LastSequencerRules;
    }
    caches.SequencerNameKey.assign(group);
    auto found = caches.SequencerRules.find(caches.SequencerNameKey);
    if (found == caches.SequencerRules.end()) {
        caches.LastSequencerRules = nullptr;
        if (!make)
            return nullptr;
        found = caches.SequencerRules.emplace(caches.SequencerNameKey,
                                              CQM1Doc::GeneratorReadCaches::SequencerRuleRecords()).first;
    }
    if (named)
        named->Rules = &*found;
    caches.LastSequencerGroup = found->first;
    caches.LastSequencerRules = &found->second;
    return caches.LastSequencerRules;
}

}  // namespace

const CQM1Doc::SequencerGroupAnswers* CQM1Doc::SequencerGroup(int ruleType, int category, int n)
{
    if (!ReadCaches)
        return nullptr;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    if (!KeptDatabaseIsOpen(caches, CurrentDatabase.get(), CurrentLanguage))
        return nullptr;
    const auto found = caches.SequencerGroups.find(SequencerGroupKey(ruleType, category, n));
    if (found == caches.SequencerGroups.end() || found->second.Connection != &CurrentDatabase->Connection())
        return nullptr;
    if (n != 0)
        caches.LastSequencerGroupRecord = &found->second;
    return &found->second.Answers;
}

void CQM1Doc::NoteSequencerGroup(int ruleType, int category, int n, const CString& groupName)
{
    if (!ReadCaches)
        return;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    if (!KeptDatabaseIsOpen(caches, CurrentDatabase.get(), CurrentLanguage))
        return;
    static const CString noGroup;
    SequencerGroupAnswers answers;
    if (n == 0) {
        if (const KeptRuleAttribute* kept = CachedRuleAttribute(GroupCountReader, ruleType, category, noGroup, 0)) {
            answers.HasGroupCount = true;
            answers.GroupCount = kept->Number;
        }
    } else if (const KeptRuleAttribute* kept = CachedRuleAttribute(GroupNameReader, ruleType, category, noGroup, n)) {
        answers.HasName = true;
        answers.Name = kept->Text;
        // The count belongs to the group of that name only. A family without
        // group n has an empty name, whose count is 0 without any reading.
        if (answers.Name.IsEmpty() && groupName.IsEmpty() && ruleType != 16 && ruleType != 21) {
            answers.HasCount = true;
            answers.Count = 0;
        } else if (SameText(answers.Name.view(), groupName.view()))
            if (const KeptRuleAttribute* count = CachedRuleAttribute(
                    RuleCountAnswer, ruleType, CountedWithoutCategory(ruleType) ? 0 : category, groupName, 0)) {
                answers.HasCount = true;
                answers.Count = count->Number;
            }
    }
    GeneratorReadCaches::SequencerGroupRecord& record =
        caches.SequencerGroups[SequencerGroupKey(ruleType, category, n)];
    record.Connection = &CurrentDatabase->Connection();
    record.Answers = std::move(answers);
    if (n != 0)
        caches.LastSequencerGroupRecord = &record;
}

const CQM1Doc::SequencerRuleAnswers* CQM1Doc::SequencerRule(int ruleType, const CString& groupName, int n)
{
    const int slot = SequencerRuleSlot(ruleType);
    if (!ReadCaches || slot < 0 || n < 1)
        return nullptr;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    if (!KeptDatabaseIsOpen(caches, CurrentDatabase.get(), CurrentLanguage))
        return nullptr;
    const GeneratorReadCaches::SequencerRuleRecords* records = SequencerRulesOf(caches, groupName, false);
    if (!records || records->Connection != &CurrentDatabase->Connection())
        return nullptr;
    const std::vector<SequencerRuleAnswers>& rules = records->Rules[slot];
    if (n > static_cast<int>(rules.size()) || rules[n - 1].Known == 0)
        return nullptr;
    return &rules[n - 1];
}

void CQM1Doc::NoteSequencerRule(int ruleType, const CString& groupName, int n, int inputTable)
{
    const int slot = SequencerRuleSlot(ruleType);
    if (!ReadCaches || slot < 0 || n < 1)
        return;
    GeneratorReadCaches& caches = CachesOf(ReadCaches);
    if (!KeptDatabaseIsOpen(caches, CurrentDatabase.get(), CurrentLanguage))
        return;
    // In the order the sequencer asks; the first answer not kept ends them.
    SequencerRuleAnswers answers;
    if (ruleType == 5) {
        if (const KeptRuleAttribute* category = CachedRuleAttribute(InputCategoryAnswer, inputTable, 0, groupName, n)) {
            answers.Known = 1;
            answers.InputCategory = category->Number;
            if (const KeptRuleAttribute* user = CachedRuleAttribute(UserCategoryAnswer, 5, 0, groupName, n)) {
                answers.Known = 2;
                answers.UserCategory = user->Text;
            }
        }
    } else if (const KeptRuleAttribute* status = CachedRuleAttribute(StatusAnswer, ruleType, 0, groupName, n)) {
        answers.Known = 1;
        answers.Status = status->Number;
        if (const KeptRuleAttribute* language = CachedRuleAttribute(LanguageAnswer, ruleType, 0, groupName, n)) {
            answers.Known = 2;
            answers.Language = SourceLanguageLabel(language->Number);
            if (const KeptRuleAttribute* words =
                    CachedRuleAttribute(TriggerWordAnswer, ruleType == 12 ? 12 : 10, 0, groupName, n)) {
                answers.Known = 3;
                answers.TriggerWord = words->Text;
                if (const KeptRuleAttribute* category =
                        CachedRuleAttribute(InputCategoryAnswer, inputTable, 0, groupName, n)) {
                    answers.Known = 4;
                    answers.InputCategory = category->Number;
                }
            }
        }
    }
    GeneratorReadCaches::SequencerRuleRecords* records = SequencerRulesOf(caches, groupName, true);
    if (records->Connection != &CurrentDatabase->Connection()) {
        for (std::vector<SequencerRuleAnswers>& rules : records->Rules)
            rules.clear();
        records->Connection = &CurrentDatabase->Connection();
    }
    std::vector<SequencerRuleAnswers>& rules = records->Rules[slot];
    if (n > static_cast<int>(rules.size()))
        rules.resize(static_cast<std::size_t>(n));
    rules[n - 1] = std::move(answers);
}
