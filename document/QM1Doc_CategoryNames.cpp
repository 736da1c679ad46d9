// Category names and abbreviations, the target-gloss display setting and the
// labels of the words the grammar can insert.
#include "document/QM1Doc.h"

#include <memory>
#include <string_view>
#include <utility>

#include "document/DevelopmentSettings.h"
#include "document/RecordsetValues.h"
#include "shared/SameText.h"

namespace {

// The SyntacticNameTable entry of a category code for the abbreviation and
// code lookups; -1 for codes that have none.
int AbbreviationEntry(int code)
{
    if (code >= 1 && code <= 8)
        return code - 1;
    if (code >= 101 && code <= 105)
        return code - 93;
    if (code == 110)
        return 13;
    if (code == 120)
        return 14;
    return -1;
}

// The entry of a code for the names: every code above 105 that is not 110
// shares entry 14; -1 below 1 and for 9-100.
int NameEntry(int code)
{
    if (code > 105 && code != 110)
        return 14;
    return AbbreviationEntry(code);
}

// The code of an entry 0-14.
int EntryCode(int entry)
{
    if (entry <= 7)
        return entry + 1;
    if (entry <= 12)
        return entry + 93;
    return entry == 13 ? 110 : 120;
}

// Field n (from 1) of a ";"-ended entry; empty when the entry is shorter.
CString NameField(const CString& entry, int n)
{
    int start = 0;
    for (int i = 1; i < n; ++i) {
        const int semicolon = entry.Find(u';', start);
        if (semicolon < 0)
            return CString();
        start = semicolon + 1;
    }
    const int end = entry.Find(u';', start);
    return end < 0 ? CString() : entry.Mid(start, end - start);
}

// The entry's last field: the text between its last two ";" (the entry
// without its closing ";", after the last ";" left).
CString LastNameField(const CString& entry)
{
    const CString body = entry.Left(entry.GetLength() - 1);
    return body.Mid(body.ReverseFind(u';') + 1);
}

// An entry's field from a SyntacticCategories value: Null reads "0".
CString CategoryFieldText(const COleVariant& value)
{
    if (value.IsNull() || value.IsEmpty())
        return u"0";
    return value.ToString();
}

const LPCTSTR CategoryNameFields[] = {u"SemanticName", u"SemanticAbbreviation", u"SyntacticName",
                                      u"SyntacticAbbreviation"};

}  // namespace

void CQM1Doc::LoadSyntacticNames(BOOL defaults)
{
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"Properties"))
        return;
    try {
        if (CurrentRecordset->IsEOF())
            return;
        BOOL always = TRUE;
        try {
            const COleVariant value = CurrentRecordset->GetFieldValue(u"AlwaysUseSyntacticNames");
            if (value.vt == VT_BOOL)
                always = value.boolVal != 0 ? TRUE : FALSE;
        } catch (const CDaoException&) {
            // A project without the field uses the syntactic names.
        }
        AlwaysUseSyntacticNames = always;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return;
    }
    if (!OpenTableRecordset(u"SyntacticCategories"))
        return;
    if (SyntacticNameTable.GetSize() < SyntacticNameCapacity)
        SyntacticNameTable.SetSize(SyntacticNameCapacity);
    // The entries are built first and replace the old ones only when every
    // row could be read.
    CStringArray entries;
    try {
        for (; !CurrentRecordset->IsEOF() && entries.GetSize() < SyntacticNameCapacity; CurrentRecordset->MoveNext()) {
            CString entry = CategoryFieldText(CurrentRecordset->GetFieldValue(u"DeepStructureCode")) + u";";
            for (LPCTSTR field : CategoryNameFields) {
                const CString name = defaults ? CString(u"Original") + field : CString(field);
                entry += CategoryFieldText(CurrentRecordset->GetFieldValue(name)) + u";";
            }
            entries.Add(entry);
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return;
    }
    for (int i = 0; i < entries.GetSize(); ++i)
        SyntacticNameTable.SetAt(i, entries[i]);
}

BOOL CQM1Doc::SaveSyntacticCategoryNames()
{
    constexpr int SavedEntries = 15;
    if (SyntacticNameTable.GetSize() < SavedEntries || !OpenDatabase(CurrentLanguage) ||
        !OpenTableRecordset(u"SyntacticCategories"))
        return FALSE;
    long rows = 0;
    try {
        rows = RowCount(*CurrentRecordset);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return FALSE;
    }
    // All fifteen rows change, or none does. A table with fewer rows gets the
    // missing ones, so that what was edited is kept; their original names
    // are the ones stored now.
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't update the record--Exception: ");
    if (!transaction || !OpenTableRecordset(u"SyntacticCategories"))
        return FALSE;
    BOOL saved = FALSE;
    try {
        for (int i = 0; i < SavedEntries; ++i) {
            const CString& entry = SyntacticNameTable[i];
            if (i < rows) {
                CurrentRecordset->Edit();
            } else {
                CurrentRecordset->AddNew();
                CurrentRecordset->SetFieldValue(u"DeepStructureCode", COleVariant(NameField(entry, 1)));
                for (int f = 0; f < 4; ++f)
                    CurrentRecordset->SetFieldValue(CString(u"Original") + CategoryNameFields[f],
                        COleVariant(NameField(entry, f + 2)));
            }
            for (int f = 0; f < 4; ++f)
                CurrentRecordset->SetFieldValue(CategoryNameFields[f], COleVariant(NameField(entry, f + 2)));
            CurrentRecordset->Update();
            if (i < rows - 1)
                CurrentRecordset->MoveNext();
        }
        transaction->Commit();
        saved = TRUE;
    } catch (const CDaoException& e) {
        CancelEdit(*CurrentRecordset);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
    CloseRecordset();
    return saved;
}

CString CQM1Doc::GetCategoryAbbreviation(int code)
{
    if (code == 100)
        return u"period";
    const int entry = AbbreviationEntry(code);
    if (entry < 0)
        return CString();
    static const CString none;
    const CString& source = SyntacticNameTable.GetSize() > entry ? SyntacticNameTable[entry] : none;
    CategoryLabelsSeen& seen = CategoryLabels[static_cast<std::size_t>(entry)];
    if (seen.HasAbbreviation && SameText(seen.AbbreviationEntry.view(), source.view()))
        return seen.Abbreviation;
    seen.Abbreviation = LastNameField(source) + u"-";
    seen.AbbreviationEntry = source;
    seen.HasAbbreviation = true;
    return seen.Abbreviation;
}

int CQM1Doc::GetCategoryCode(CString abbreviation)
{
    // LastNameField of each entry, looked at in place.
    const std::u16string_view wanted = abbreviation.view();
    for (int entry = 0; entry < 15; ++entry) {
        std::u16string_view body;
        if (SyntacticNameTable.GetSize() > entry) {
            body = SyntacticNameTable[entry].view();
            body.remove_suffix(body.empty() ? 0 : 1);
        }
        const std::size_t semicolon = body.rfind(u';');
        const std::u16string_view field = semicolon == std::u16string_view::npos ? body : body.substr(semicolon + 1);
        if (SameText(field, wanted))
            return EntryCode(entry);
    }
    return 0;
}

int CQM1Doc::GetLabelCategory(const CString& label, int* prefixLength)
{
    if (prefixLength)
        *prefixLength = 0;
    const std::u16string_view text = label.view();
    const std::size_t dash = text.find(u'-');
    if (dash == std::u16string_view::npos)
        return 0;
    const std::u16string_view prefix = text.substr(0, dash + 1);
    int code = 0;
    for (int entry = 0; entry < 15 && code == 0; ++entry) {
        const int candidate = EntryCode(entry);
        const CString abbreviation = GetCategoryAbbreviation(candidate);
        if (abbreviation.GetLength() > 1 && SameText(abbreviation.view(), prefix))
            code = candidate;
    }
    // A word's label goes on with its explicit flag, a digit; a phrase's or
    // clause's with a letter. So a long phrase or clause prefix that is also
    // a word category's abbreviation ("C-" a clause, and a conjunction in
    // most projects) is told apart by what follows it.
    const bool wordLike = text.size() > dash + 1 && text[dash + 1] >= u'0' && text[dash + 1] <= u'9';
    if (code == 0 || (code <= 8 && !wordLike)) {
        static constexpr std::pair<std::u16string_view, int> kLongPrefixes[] = {
            {u"N-", 1},     {u"V-", 2},     {u"Adj-", 3},    {u"Adv-", 4},    {u"Adp-", 5},
            {u"Con-", 6},   {u"Phr-", 7},   {u"Par-", 8},    {u"NP-", 101},
            {u"VP-", 102},  {u"AdjP-", 103}, {u"AdvP-", 104}, {u"C-", 105},    {u"R-", 110},
            {u"E-", 120}};
        for (const auto& [longPrefix, longCode] : kLongPrefixes)
            if (prefix == longPrefix && (code == 0 || longCode > 100))
                code = longCode;
    }
    if (code != 0 && prefixLength)
        *prefixLength = static_cast<int>(prefix.size());
    return code;
}

CString CQM1Doc::GetLabelLetter(const CString& label, int category, int offset)
{
    int prefixLength = 0;
    if (GetLabelCategory(label, &prefixLength) != category || offset < 0)
        return CString();
    return label.Mid(prefixLength + offset, 1);
}

CString CQM1Doc::GetCategoryName(int code)
{
    if (code == 107)
        return u"word";
    const int entry = NameEntry(code);
    if (entry < 0 || entry >= SyntacticNameTable.GetSize())
        return CString();
    const CString& source = SyntacticNameTable[entry];
    CategoryLabelsSeen& seen = CategoryLabels[static_cast<std::size_t>(entry)];
    if (seen.HasName && SameText(seen.NameEntry.view(), source.view()))
        return seen.Name;
    seen.Name = NameField(source, 4);
    seen.NameEntry = source;
    seen.HasName = true;
    return seen.Name;
}

CString CQM1Doc::FormatCategoryLabel(int code)
{
    if (AlwaysUseSyntacticNames)
        return GetCategoryAbbreviation(code);
    if (code == 100)
        return u"period";
    const int entry = NameEntry(code);
    if (entry < 0)
        return CString();
    return NameField(SyntacticNameTable.GetSize() > entry ? SyntacticNameTable[entry] : CString(), 3) + u"-";
}

CString CQM1Doc::GetCategoryLabel(int code)
{
    if (AlwaysUseSyntacticNames)
        return GetCategoryName(code);
    const int entry = NameEntry(code);
    if (entry < 0 || entry >= SyntacticNameTable.GetSize())
        return CString();
    return NameField(SyntacticNameTable[entry], 2);
}

void CQM1Doc::LoadShowTargetGlosses()
{
    CString setup = DevelopmentSettings::ViewPart(GetDevelopmentSetup());
    if (setup.IsEmpty())
        setup = u"000000100";
    ShowTargetGlosses = DevelopmentSettings::ReadViewDigits(setup).targetGlosses ? TRUE : FALSE;
}

std::vector<CString> CQM1Doc::SplitLabelList(CString list)
{
    // One pass over the text: a damaged verse can hold millions of
    // characters of list.
    std::vector<CString> labels;
    const std::u16string_view text = list.view();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bar = text.find(u'|', at);
        if (bar == std::u16string_view::npos) {
            labels.emplace_back(text.substr(at));
            break;
        }
        labels.emplace_back(text.substr(at, bar - at));
        at = bar + 1;
    }
    return labels;
}

CString CQM1Doc::GetTransferInsertionLabel(int n, CString language)
{
    if (n < 1)
        return CString();
    const std::vector<CString> labels = SplitLabelList(GetUserDefinedInsertionLabels(language));
    if (n > static_cast<int>(labels.size()))
        return CString();
    return u"Transfer Rules - " + labels[n - 1];
}
