// Feature definitions: the source and target features of every category and
// the value lists that give each value its one-character code.
#include "document/QM1Doc.h"
#include "document/ProgramConstants.h"

#include "document/RecordsetValues.h"
#include "shared/TextParts.h"
#include "platform/ui.h"

namespace {

// An empty database name stands for the open project here, so callers working on the project's own
// features pass CString() and land on CurrentLanguage.
CString DatabaseOrProject(const CString& database, const CString& language)
{
    return database.IsEmpty() ? language : database;
}

// The cached names of one language, side and category (none when that was
// never loaded). "English" and "English.mdb" are the same language.
const std::vector<CString>& CachedFeatureNames(const CQM1Doc& doc, const CString& database, BOOL target,
                                               int category)
{
    // The function returns a reference, so every miss needs an empty list that outlives the call.
    // A local vector would leave the caller with a dangling reference.
    static const std::vector<CString> none;
    const CString& given = database.IsEmpty() ? doc.CurrentLanguage : database;
    const std::u16string_view view = given.view();
    // The size test comes first because substr would throw on a name shorter than four characters.
    // "English.mdb" has 11 characters, so the lookup below uses the first 7. The ending is
    // compared exactly, so a name in ".MDB" is looked up as it stands.
    const bool ending = view.size() >= 4 && view.substr(view.size() - 4) == u".mdb";
    const auto byLanguage =
        ending ? doc.FeatureCache.find(std::u16string(view.substr(0, view.size() - 4))) : doc.FeatureCache.find(given.str());
    if (byLanguage == doc.FeatureCache.end())
        return none;
    // FeatureCache is nested as language, then side (1 for target, 0 for source), then category. A
    // gap at any level gives the empty list, so callers see no names rather than an error.
    const auto bySide = byLanguage->second.find(target ? 1 : 0);
    if (bySide == byLanguage->second.end())
        return none;
    const auto byCategory = bySide->second.find(category);
    return byCategory == bySide->second.end() ? none : byCategory->second;
}

}  // namespace

// Opens the rows of one category on the shared CurrentRecordset. TRUE means a row is current and
// its fields can be read at once. With a feature name, it is the row of exactly that name; without
// one, it is the category's first row and the rest follow. Whatever CurrentRecordset held before
// is replaced, so finish with one set of rows before asking for another.
BOOL CQM1Doc::OpenFeatureRows(int category, const CString& featureName, BOOL target, const CString& database)
{
    const CString name = DatabaseOrProject(database, CurrentLanguage);
    if (!IsOpenableDatabaseName(name) || !OpenDatabase(name))
        return FALSE;
    const CString table = FeatureTableNames[target ? 1 : 0].second;
    // The table name comes from the fixed FeatureTableNames list and may be joined into the text.
    // The category and feature name are bound as parameters, so a quote inside a feature name
    // cannot change the query.
    CString sql = u"SELECT * FROM " + table + u" WHERE SyntacticCategory=?";
    std::vector<COleVariant> params{COleVariant(static_cast<long>(category))};
    if (!featureName.IsEmpty()) {
        sql += u" AND FeatureName=?";
        params.emplace_back(featureName);
    }
    if (!OpenQueryRecordset(table, sql, params))
        return FALSE;
    try {
        if (featureName.IsEmpty())
            return !CurrentRecordset->IsEOF();
        // SQL compares names without regard to case; feature names are exact.
        while (!CurrentRecordset->IsEOF()) {
            // If the category holds both "number" and "Number", the query can return both, and
            // this test steps past the one whose case differs. Stopping here leaves the wanted row
            // current for the caller.
            if (ReadText(*CurrentRecordset, u"FeatureName") == featureName)
                return TRUE;
            CurrentRecordset->MoveNext();
        }
    } catch (const CDaoException&) {
    }
    // Reached when no row has the exact name and also when reading failed part way. Callers cannot
    // tell the two apart and treat both as a missing feature.
    return FALSE;
}

// Asked for every feature of every verse before the generator runs (the
// preprocessing's feature adjustment): the names of a category read once are
// kept until anything is written. nullptr when the rows cannot be read.
const CQM1Doc::CachedNameList* CQM1Doc::KeptFeatureNames(int category, BOOL target, const CString& database)
{
    // The database is opened before either store of names is asked, since neither SeenFeatureNames
    // nor LookupKey is told which database is meant. Keep that order when changing this method.
    const CString& name = database.IsEmpty() ? CurrentLanguage : database;
    if (!IsOpenableDatabaseName(name) || !OpenDatabase(name))
        return nullptr;
    if (const CachedNameList* seen = SeenFeatureNames(category, target))
        return seen;
    if (const CachedNameList* kept = CachedNames(LookupKey(u"Feature names", {target ? u"T" : u"S"}, category))) {
        SeeFeatureNames(category, target, kept);
        return kept;
    }
    // The key is copied before the query runs, because LookupKeyBuffer is a shared member that
    // another LookupKey call could refill before KeepNames needs it.
    const CString key = LookupKeyBuffer;
    const CString table = FeatureTableNames[target ? 1 : 0].second;
    if (!OpenQueryRecordset(table, u"SELECT * FROM " + table + u" WHERE SyntacticCategory=?",
                            {COleVariant(static_cast<long>(category))}))
        return nullptr;
    // A category without rows ends as an empty list and is kept like any other, so it counts 0
    // features without a new query. That differs from nullptr, which reports a failure.
    CachedNameList names;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
            names.Names.push_back(ReadText(*CurrentRecordset, u"FeatureName"));
    } catch (const CDaoException&) {
        // A list cut short by an error is dropped, not kept. Otherwise every later position and
        // count would rest on the partial list until the next write.
        return nullptr;
    }
    KeepNames(key, std::move(names));
    // The local list has been moved from by now, so the pointer has to come from the store and not
    // from names.
    return CachedNames(key);
}

// While the generator runs, the count comes from FeatureCache alone and no recordset is touched; a
// category that was not loaded there counts 0. At other times the names are read from the database
// or taken from the kept list, and rows that cannot be read also count 0.
int CQM1Doc::GetFeatureCount(int category, BOOL target, CString database)
{
    if (IsGeneratorRunning())
        return static_cast<int>(CachedFeatureNames(*this, database, target, category).size());
    const CachedNameList* names = KeptFeatureNames(category, target, database);
    return names ? static_cast<int>(names->Names.size()) : 0;
}

// Walks the source features of category 1 and returns the 1-based position of the exact name. Such
// positions can be passed straight to GetFeatureName and GetFeatureValueCode.
int CQM1Doc::GetSurfaceRealizationPosition()
{
    const int count = GetFeatureCount(1, FALSE, CString());
    for (int i = 1; i <= count; ++i)
        if (GetFeatureName(1, i, FALSE, CString()) == u"Surface Realization")
            return i;
    // The answer is 7 when the name is absent, and also when the count was 0 because the rows
    // could not be read.
    return 7;
}

// Positions start at 1 and follow the order in which the rows were read: with the names Number and
// Participant, position 2 reads names[1]. Anything outside the list gives an empty string, which
// the value lookups below take to mean that there is no such feature.
CString CQM1Doc::GetFeatureName(int category, int position, BOOL target, CString database)
{
    if (IsGeneratorRunning()) {
        const std::vector<CString>& names = CachedFeatureNames(*this, database, target, category);
        return position >= 1 && position <= static_cast<int>(names.size()) ? names[position - 1] : CString();
    }
    if (position < 1)
        return CString();
    const CachedNameList* names = KeptFeatureNames(category, target, database);
    return names && position <= static_cast<int>(names->Names.size()) ? names->Names[position - 1] : CString();
}

// Returns the feature's value list as stored, with names and codes in the form
// "Singular/S|Plural/P". An empty result can mean a missing feature, a failed read or a feature
// without values. Unlike the names, the list is queried afresh on every call.
CString CQM1Doc::LookupFeatureValues(int category, CString featureName, BOOL target, CString database)
{
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, target, database))
        return CString();
    return ReadText(*CurrentRecordset, u"FeatureValues");
}

// Goes from position to feature name, then to its value list, then to the character after the
// matching "name/". The '-' result covers the unavailable value, an unknown position and an
// unknown value name alike.
TCHAR CQM1Doc::GetFeatureValueCode(int category, int position, CString valueName, BOOL target)
{
    if (valueName == u"Source Not Available")
        return u'-';
    const CString feature = GetFeatureName(category, position, target, CString());
    if (feature.IsEmpty())
        return u'-';
    // The "|" in front makes the match start at a whole name, so "Plural"
    // does not find the end of "Big Plural".
    const CString values = u"|" + LookupFeatureValues(category, feature, target, CString());
    // For "Plural" in "Singular/S|Plural/P", the searched text is "|Singular/S|Plural/P" and the
    // key "|Plural/" is found at 11. The key is 8 long, so the code is the character at 19, P.
    const CString key = u"|" + valueName + u"/";
    const int at = values.Find(key);
    // The second test covers a list that ends right after the slash: there is no code to read, and
    // the index would lie past the end.
    if (at < 0 || at + key.GetLength() >= values.GetLength())
        return u'-';
    return values[at + key.GetLength()];
}

// Reverse of GetFeatureValueCode for a feature given by position. The same database is passed to
// both steps, since a position found in one language's table need not name the same feature in
// another's. The code '-' gets no special answer here, unlike in GetFeatureValueNameByName.
CString CQM1Doc::GetFeatureValueName(int category, int position, TCHAR code, BOOL target, CString database)
{
    const CString feature = GetFeatureName(category, position, target, database);
    if (feature.IsEmpty())
        return CString();
    return ValueNameOfCode(LookupFeatureValues(category, feature, target, database), code);
}

CString CQM1Doc::GetFeatureValueNameByName(int category, CString featureName, TCHAR code, BOOL target,
                                           CString database)
{
    // Answered before the list is read, because GetFeatureValueCode gives '-' for this name
    // without looking it up.
    if (code == u'-')
        return u"Source Not Available";
    return ValueNameOfCode(LookupFeatureValues(category, featureName, target, database), code);
}

// Packs one feature for its caller as "name^values", and for a source feature as
// "name^values^codes". Missing rows and failed reads give an empty string.
CString CQM1Doc::GetFeatureRow(int category, int position, BOOL target)
{
    if (position < 1 || !OpenFeatureRows(category, CString(), target, CString()))
        return CString();
    try {
        if (position > CurrentRecordset->GetRecordCount())
            return CString();
        // Positions count from 1 but the recordset counts from 0, so position 3 moves to row 2.
        CurrentRecordset->SetAbsolutePosition(position - 1);
        CString row = ReadText(*CurrentRecordset, u"FeatureName") + u"^" +
            ReadText(*CurrentRecordset, u"FeatureValues");
        if (!target) {
            row += u"^";
            const CString original = ReadText(*CurrentRecordset, u"OriginalValues");
            // Takes the character after each slash of the original list, so "Singular/S|Plural/P"
            // adds "SP". The bound check stops at a slash that ends the text. With no original
            // values the row still ends in "^", so a source row keeps its third field.
            for (int i = original.Find(u'/'); i >= 0 && i + 1 < original.GetLength(); i = original.Find(u'/', i + 1))
                row += original[i + 1];
        }
        return row;
    } catch (const CDaoException&) {
        return CString();
    }
}

// Chooses the database from the type of the current source text, then reads the value list of the
// category's first row. Further rows of the category are not looked at.
CString CQM1Doc::GetSourceFeatureValues(int category)
{
    CString database;
    switch (CurrentSourceTextType) {
    case 0:
        database = u"HebrewLexicon.mdb";
        break;
    case 1:
    case 2:
        database = u"GreekLexicon.mdb";
        break;
    default:
        // The default name matters: OpenFeatureRows takes an empty name to mean the project's
        // language and would read the wrong table.
        database = OntologyDatabaseName.IsEmpty() ? CString(u"Ontology.mdb") : OntologyDatabaseName;
        break;
    }
    if (!OpenFeatureRows(category, CString(), FALSE, database))
        return CString();
    return ReadText(*CurrentRecordset, u"FeatureValues");
}

// Packs a whole feature table into one string. Each row has five fields, each closed by "~", and
// then the mark "^!^", as in "1~Number~Singular/S|Plural/P~comment~fonts~^!^". If reading breaks
// off, the text packed so far is returned.
CString CQM1Doc::GetFeatureTableFromDatabase(CString database, CString table)
{
    if (database.Right(4) != u".mdb")
        database += u".mdb";
    // The table is opened by name, never spliced into a query.
    if (!OpenDatabase(database) || !TableExists(table) || !OpenTableRecordset(table))
        return CString();
    CString packed;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            COleVariant category;
            // A category that cannot be read must not lose the row. The variant stays empty, the
            // digits are left out and the row starts with "~", so the number of fields is
            // unchanged.
            try {
                category = CurrentRecordset->GetFieldValue(u"SyntacticCategory");
            } catch (const CDaoException&) {
            }
            if (category.vt == VT_I2) {
                CString digits;
                digits.Format(u"%d", static_cast<int>(category.iVal));
                packed += digits;
            }
            packed += u"~" + ReadText(*CurrentRecordset, u"FeatureName") + u"~" +
                ReadText(*CurrentRecordset, u"FeatureValues") + u"~" + ReadText(*CurrentRecordset, u"Comment") +
                u"~" + ReadText(*CurrentRecordset, u"CommentFonts") + u"~^!^";
        }
    } catch (const CDaoException&) {
    }
    return packed;
}

// The width is 120 whenever no usable one is stored: an empty name, a missing feature, a failed
// read, or a field that is not a 16-bit integer, such as Null.
int CQM1Doc::GetFeatureColumnWidth(int category, CString featureName, CString database)
{
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, FALSE, database))
        return 120;
    try {
        const COleVariant width = CurrentRecordset->GetFieldValue(u"ColumnWidth");
        return width.vt == VT_I2 ? width.iVal : 120;
    } catch (const CDaoException&) {
        return 120;
    }
}

void CQM1Doc::GetFeatureComment(int category, CString featureName, CString& comment, CString& commentFonts,
                                BOOL target)
{
    // Both results are cleared first, so a feature that is not found cannot leave the text of an
    // earlier one in the caller's strings. For a source feature commentFonts stays empty.
    comment.Empty();
    commentFonts.Empty();
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, target, CString()))
        return;
    comment = ReadText(*CurrentRecordset, u"Comment");
    if (target)
        commentFonts = ReadText(*CurrentRecordset, u"CommentFonts");
}

CString CQM1Doc::GetFeatureExamples(int category, CString featureName)
{
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, FALSE, CString()))
        return CString();
    return ReadText(*CurrentRecordset, u"FeatureExamples");
}

// Builds one character per source feature of the category, '1' for hidden and '0' for shown, in
// row order. The mark for the feature at position p of GetFeatureName is at index p - 1, as both
// walk the rows of the same query.
CString CQM1Doc::GetHiddenSourceFeatures(int category)
{
    CString hidden;
    // Asked for every label the development view measures and draws, at each
    // Grammar Spy step too: the marks read once are kept until anything is
    // written.
    if (!OpenDatabase(CurrentLanguage))
        return hidden;
    // The kept list serves here as a holder for a single string. Both places below that store it
    // put in one entry, even an empty one, so front() has something to return.
    if (const CachedNameList* kept = CachedNames(LookupKey(u"Hidden source features", {}, category)))
        return kept->Names.front();
    const CString key = LookupKeyBuffer;
    if (!OpenFeatureRows(category, CString(), FALSE, CString())) {
        // A category that opens no rows is kept as an empty string, so the next label drawn does
        // not repeat the query.
        KeepNames(key, CachedNameList{{hidden}});
        return hidden;
    }
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            COleVariant flag;
            // A flag that is missing or not a boolean counts as shown. Skipping the row instead
            // would shift every later mark onto the wrong feature.
            try {
                flag = CurrentRecordset->GetFieldValue(u"HideFeature");
            } catch (const CDaoException&) {
            }
            hidden += (flag.vt == VT_BOOL && flag.boolVal != 0) ? u'1' : u'0';
        }
    } catch (const CDaoException&) {
        // The marks gathered before the failure are returned but not kept, so the next call reads
        // the rows again.
        return hidden;
    }
    KeepNames(key, CachedNameList{{hidden}});
    return hidden;
}

// Fields count from 1. For "a<tab>b<tab>c" and n = 2, the first pass takes a and the second takes
// b. An n past the last field gives an empty string, because the text is emptied once its last
// field is taken; so does an n below 1.
CString CQM1Doc::GetTabField(CString text, int n)
{
    CString field;
    if (text.IsEmpty())
        return field;
    for (int i = 0; i < n; ++i) {
        const int tab = text.Find(u'\t');
        if (tab < 0) {
            field = text;
            text.Empty();
        } else {
            field = text.Left(tab);
            text = text.Mid(tab + 1);
        }
    }
    return field;
}

// Turns a value list into its names alone, with tabs between them: "Singular/S|Plural/P" becomes
// "Singular<tab>Plural". The codes are dropped.
CString CQM1Doc::FormatTabbedFromSlashList(int category, CString featureName, BOOL target)
{
    CString rest = LookupFeatureValues(category, featureName, target, CString());
    CString names;
    // Each pass takes one name and moves past its "/", code and "|", so the
    // walk ends within the length of the list.
    for (;;) {
        const int slash = rest.Find(u'/');
        if (slash < 0) {
            names += u'\t';
            break;
        }
        names += rest.Left(slash) + u"\t";
        // The 3 skips the slash, the one-character code and the "|". A code longer than one
        // character would break this walk.
        rest = rest.Mid(slash + 3);
    }
    // The last name has its own tab and the end of the loop added another, so two characters are
    // cut off.
    return names.Left(names.GetLength() - 2);
}

// Replaces the whole value list of an existing feature. A missing feature is not added, and a
// failed write is undone without a message; SaveFeature is the one that adds and reports.
void CQM1Doc::SetFeatureValues(int category, CString featureName, CString values, BOOL target)
{
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, target, CString()))
        return;
    try {
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(u"FeatureValues", values);
        CurrentRecordset->Update();
    } catch (const CDaoException&) {
        // A failed Update can leave the edit pending on the shared recordset, so it is cancelled
        // before anyone else uses it.
        if (CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
    }
}

CString CQM1Doc::GetUnusedFeatureValueCode(int category, CString featureName, CString valueName, BOOL target)
{
    return UnusedFeatureValueCode(LookupFeatureValues(category, featureName, target, CString()), valueName);
}

// Picks a code that no value in the list uses yet, close to the new name if possible. For
// "Singular/S|Plural/P" and the name "Paucal", P is taken, so the lower-case p is returned.
CString CQM1Doc::UnusedFeatureValueCode(const CString& values, const CString& valueName)
{
    // The order sets the fallback: with a in use and no match in the name, A comes next, and
    // digits come last.
    CString free = u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";
    for (int slash = values.Find(u'/'); slash >= 0 && slash + 1 < values.GetLength();
         slash = values.Find(u'/', slash + 1)) {
        const int at = free.Find(values[slash + 1]);
        // Codes outside these 62 characters, such as '-', are simply passed over.
        if (at >= 0)
            free.Delete(at);
    }
    // Tries every character of the name in turn: as written, then in lower case, then in upper
    // case. Spaces and punctuation find no match because they are not in the free list.
    for (int i = 0; i < valueName.GetLength(); ++i) {
        const CString written = valueName.Mid(i, 1);
        CString lower = written, upper = written;
        lower.MakeLower();
        upper.MakeUpper();
        for (const CString& candidate : {written, lower, upper})
            if (free.Find(candidate) >= 0)
                return candidate;
    }
    // When all 62 codes are in use the result is empty, so callers have to expect a string without
    // a code.
    return free.Left(1);
}

// Passes over n fields, then puts in one empty field or takes one out. With "a,b,c," and n = 1,
// inserting gives "a,,b,c," and removing gives "a,c,". If there are fewer than n fields, the
// change is made after the last comma.
CString CQM1Doc::KeepCommaFields(CString fields, int n, BOOL insert)
{
    CString kept;
    for (int i = 0; i < n; ++i) {
        const int comma = fields.Find(u',');
        if (comma < 0)
            break;
        kept += fields.Left(comma + 1);
        fields = fields.Mid(comma + 1);
    }
    if (insert) {
        kept += u",";
    } else {
        const int comma = fields.Find(u',');
        if (comma >= 0)
            fields = fields.Mid(comma + 1);
    }
    return kept + fields;
}

// Inserts or removes count fields after the first position fields, within one group of the string.
// Groups are separated by "^" and the category picks which one changes; the others are put back
// untouched. With category 1, "S,1,^A,^B,", position 1 and count 2, inserting gives
// "S,,,1,^A,^B,".
CString CQM1Doc::AdjustFeatureString(int category, CString features, int position, int count, BOOL insert)
{
    CString groups[3];
    CString rest;
    // Remembers whether the string came with "^", because a single group has to go back without
    // separators.
    BOOL grouped = FALSE;
    int caret = features.Find(u'^');
    if (caret >= 0) {
        groups[0] = features.Left(caret);
        rest = features.Mid(caret + 1);
        grouped = TRUE;
    } else if (category < 9) {
        groups[0] = features;
    } else {
        rest = features;
    }
    caret = rest.Find(u'^');
    if (caret >= 0) {
        groups[1] = rest.Left(caret);
        rest = rest.Mid(caret + 1);
    } else if (category >= 101 && category <= 104) {
        groups[1] = rest;
        rest.Empty();
    }
    groups[2] = rest;

    // This is a reference, so assigning to group further down changes the array that the result is
    // joined from.
    CString& group = groups[category <= 8 ? 0 : category > 104 ? 2 : 1];
    CString remaining = group;
    CString changed;
    for (int i = 0; i < position; ++i) {
        const int comma = remaining.Find(u',');
        if (comma < 0)
            break;
        changed += remaining.Left(comma + 1);
        remaining = remaining.Mid(comma + 1);
    }
    for (int i = 0; i < count; ++i) {
        if (insert) {
            changed += u",";
        } else {
            const int comma = remaining.Find(u',');
            // Removing more fields than are left stops at the last comma.
            if (comma < 0)
                break;
            remaining = remaining.Mid(comma + 1);
        }
    }
    group = changed + remaining;
    if (!grouped)
        return group;
    return groups[0] + u"^" + groups[1] + u"^" + groups[2];
}

// Updates the feature if the category already has that exact name, and otherwise adds it. The
// comment and its fonts are written for target features; for source features those two arguments
// are ignored.
BOOL CQM1Doc::SaveFeature(int category, CString featureName, CString values, CString comment,
                          CString commentFonts, BOOL target)
{
    const CString table = FeatureTableNames[target ? 1 : 0].second;
    // The name is checked before the table is opened, so a refused name writes nothing.
    if (!OpenDatabase(CurrentLanguage) || !CheckGivenName(featureName, u"feature name", LineBreaks, table, u"FeatureName") ||
        !OpenTableRecordset(table))
        return FALSE;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            const COleVariant rowCategory = CurrentRecordset->GetFieldValue(u"SyntacticCategory");
            // A category that is not stored as a 16-bit integer compares as 0. The first row that
            // matches is updated and the search ends there.
            if ((rowCategory.vt == VT_I2 ? rowCategory.iVal : 0) != category ||
                ReadText(*CurrentRecordset, u"FeatureName") != featureName)
                continue;
            CurrentRecordset->Edit();
            CurrentRecordset->SetFieldValue(u"FeatureValues", values);
            if (target) {
                CurrentRecordset->SetFieldValue(u"Comment", comment);
                CurrentRecordset->SetFieldValue(u"CommentFonts", commentFonts);
            }
            CurrentRecordset->Update();
            return TRUE;
        }
    } catch (const CDaoException& e) {
        // An error during the search or update ends the save here. Going on to add a row could
        // leave two rows for one feature.
        return AbandonRecordsetWrite(u"Couldn't update the record--Exception: ", e);
    }
    try {
        // Reached when the whole table was walked without a match, so the new row cannot repeat an
        // existing category and name.
        CurrentRecordset->AddNew();
        CurrentRecordset->SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        CurrentRecordset->SetFieldValue(u"FeatureName", featureName);
        CurrentRecordset->SetFieldValue(u"FeatureValues", values);
        if (target) {
            CurrentRecordset->SetFieldValue(u"Comment", comment);
            CurrentRecordset->SetFieldValue(u"CommentFonts", commentFonts);
        }
        CurrentRecordset->Update();
        return TRUE;
    } catch (const CDaoException& e) {
        if (CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
    }
    return FALSE;
}

// Answers for one feature with a fresh query, where GetHiddenSourceFeatures keeps the marks of a
// whole category. A missing feature or a flag that is not a boolean counts as shown here as well.
int CQM1Doc::IsSourceFeatureHidden(int category, CString featureName)
{
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, FALSE, CString()))
        return 0;
    try {
        const COleVariant hidden = CurrentRecordset->GetFieldValue(u"HideFeature");
        return hidden.vt == VT_BOOL && hidden.boolVal != 0 ? 1 : 0;
    } catch (const CDaoException&) {
        return 0;
    }
}

CString CQM1Doc::GetSourceFeatureOriginalValues(int category, CString featureName)
{
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, FALSE, CString()))
        return CString();
    return ReadText(*CurrentRecordset, u"OriginalValues");
}

namespace {

// Writes one field of the current row; FALSE (after saying why) when the
// engine refused it.
BOOL WriteCurrentField(CQM1Doc& doc, LPCTSTR field, const COleVariant& value)
{
    try {
        // The caller must already have put CurrentRecordset on the row to change, which the
        // setters below do with OpenFeatureRows.
        doc.CurrentRecordset->Edit();
        doc.CurrentRecordset->SetFieldValue(field, value);
        doc.CurrentRecordset->Update();
        return TRUE;
    } catch (const CDaoException& e) {
        if (doc.CurrentRecordset->GetEditMode() != dbEditNone)
            doc.CurrentRecordset->CancelUpdate();
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
        // After a refused write the recordset is closed, so callers must not read from it again.
        doc.CloseRecordset();
        return FALSE;
    }
}

}  // namespace

int CQM1Doc::SetFeatureColumnWidth(int category, CString featureName, int width)
{
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, FALSE, CString()))
        return 0;
    // Stored as a 16-bit integer, the one type GetFeatureColumnWidth accepts; any other would be
    // read back as 120.
    return WriteCurrentField(*this, u"ColumnWidth", COleVariant(static_cast<short>(width)));
}

void CQM1Doc::SetFeatureExamples(int category, CString featureName, CString examples)
{
    // The examples are stored whole: there is no fixed buffer to cut them to.
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, FALSE, CString()))
        return;
    WriteCurrentField(*this, u"FeatureExamples", COleVariant(examples));
}

void CQM1Doc::SetSourceFeatureHidden(int category, CString featureName, BOOL hidden)
{
    if (featureName.IsEmpty() || !OpenFeatureRows(category, featureName, FALSE, CString()))
        return;
    // The value is given the boolean type explicitly, matching the VT_BOOL test made when the flag
    // is read.
    WriteCurrentField(*this, u"HideFeature", COleVariant(hidden ? 1L : 0L, VT_BOOL));
}

// Position 0 is accepted as a row here, while GetFeatureRow and GetFeatureName start at 1. Convert
// before passing a position from one to the other.
void CQM1Doc::ResetSourceFeatureAt(int category, int position)
{
    if (position < 0 || !OpenFeatureRows(category, CString(), FALSE, CString()))
        return;
    if (!MoveToRow(*CurrentRecordset, position))
        return;
    ResetCurrentSourceFeature();
}
