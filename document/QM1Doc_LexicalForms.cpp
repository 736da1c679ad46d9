// The lexical forms of each category (LexicalFormNames), the groups they are
// filed under (LexicalFormGroupNames) and the semantic domains of each
// category (SemanticDomainNames) and of its entries. Every operation reads
// the tables afresh, on the current project unless it names another
// database; every name that selects rows is a bound value.
#include "document/QM1Doc.h"

#include <memory>

#include "document/RecordsetValues.h"
#include "shared/SameText.h"
#include "platform/ui.h"

namespace {

// Cuts both texts in SetLexicalFormComment: each is shortened to this many characters on its own,
// so a longer one loses its tail without a message.
constexpr int kCommentLimit = 9998;
// Value matched against the View column of Column_Widths when a form's width row is removed; rows
// of that table with another View value stay.
constexpr int kLexiconView = 2;

// A group or form id as stored: a whole number, else none (-1).
long IdOf(const COleVariant& v)
{
    // The variant's type tag has to be checked before its value is read, because lVal and iVal
    // share the same storage.
    if (v.vt == VT_I4)
        return v.lVal;
    if (v.vt == VT_I2)
        return v.iVal;
    // An empty field ends up here as well. GetLexicalFormGroupName takes a negative result to mean
    // that the form has no group.
    return -1;
}

// The text without its first `front` characters and its last one.
CString StripEnds(const CString& text, int front)
{
    // With front 1, "|A|B|" becomes "A|B". When the last name of a list has been removed just one
    // separator remains, Mid gives an empty text, and the test below keeps Delete from being
    // called on it.
    CString t = text.Mid(front);
    if (!t.IsEmpty())
        t.Delete(t.GetLength() - 1);
    return t;
}

}  // namespace

// Leaves the selected rows in CurrentRecordset, which the document shares between its operations.
// A caller must therefore copy the values it needs before it opens the next set of rows, and must
// not go on using a reference to the old recordset.
BOOL CQM1Doc::OpenCategoryRows(LPCTSTR table, int category, const CString& database, LPCTSTR nameField,
                               const CString& name)
{
    if (!OpenDatabase(database.IsEmpty() ? CurrentLanguage : database))
        return FALSE;
    // Table and field names cannot be bound in SQL, so they are spliced into the text; callers
    // have to pass fixed names here and never text typed by a user. The category and the name are
    // bound.
    CString sql = u"SELECT * FROM " + CString(table) + u" WHERE SyntacticCategory=?";
    std::vector<COleVariant> params{COleVariant(category)};
    if (nameField) {
        // Names are told apart by letter case ("Past" and "past" are two
        // forms), though SQL compares text without it.
        sql += u" AND " + CString(nameField) + u"=? COLLATE BINARY";
        params.emplace_back(name);
    }
    // TRUE means that the query ran, not that it found a row, which is why callers still test
    // IsEOF before reading a field.
    return OpenQueryRecordset(table, sql, params) && CurrentRecordset;
}

// Zero stands both for a category without forms and for a table that could not be read.
int CQM1Doc::GetLexicalFormCount(int category, CString database)
{
    if (!OpenCategoryRows(u"LexicalFormNames", category, database))
        return 0;
    try {
        return RowCount(*CurrentRecordset);
    } catch (const CDaoException&) {
        return 0;
    }
}

// Gives 1 when the form was added and 0 otherwise. One pass over the category's rows both looks
// for a duplicate name and gathers the field names in use, from which a free "Form n" is then
// picked.
int CQM1Doc::AddLexicalFormName(int category, CString formName)
{
    // Lists of form names are joined by "|".
    if (!OpenDatabase(CurrentLanguage) ||
        !CheckGivenName(formName, u"form name", u"|\r\n", u"LexicalFormNames", u"FormName") ||
        !OpenCategoryRows(u"LexicalFormNames", category, CString()))
        return 0;
    CDaoRecordset& rs = *CurrentRecordset;
    int count = 0;
    CString used;
    try {
        // The loop below starts wherever RowCount leaves the cursor, so it depends on that being
        // the first row.
        count = RowCount(rs);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (TextOf(rs, u"FormName") == formName) {
                CString message;
                message.Format(u"There is already a form named '%s' in this syntactic category.  Please specify a "
                               u"different name.",
                               formName.GetString());
                AfxMessageBox(message, MB_OK);
                return 0;
            }
            const CString field = TextOf(rs, u"FieldName");
            if (!field.IsEmpty())
                used += field + u"|";
        }
        // The smallest "Form n" from count + 1 on that no form of the category has.
        used = u"|" + used;
        // With two forms holding "Form 1" and "Form 3", the count is 2, the search starts at 3,
        // finds it taken and settles on "Form 4". The gap at 2 is not filled.
        int n = count + 1;
        CString fieldName;
        for (;;) {
            fieldName.Format(u"Form %d", n);
            // The bars on both sides make the match a whole name; without them "Form 1" would be
            // found inside "Form 12".
            if (used.Find(u"|" + fieldName + u"|") < 0)
                break;
            ++n;
        }
        rs.AddNew();
        // The category is narrowed to 16 bits for storage, so its number has to fit in a short.
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        rs.SetFieldValue(u"FormName", formName);
        rs.SetFieldValue(u"FieldName", fieldName);
        rs.Update();
        return 1;
    } catch (const CDaoException& e) {
        // A row that could not be saved is not left half made.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
    }
    // Reached after an exception only; closing the recordset keeps later code from picking up the
    // one whose insert failed.
    CloseRecordset();
    return 0;
}

// Works on whatever transaction the caller has begun and does not commit. FALSE follows an engine
// error during a delete, and DeleteLexicalForm then leaves without committing. The queries here
// replace CurrentRecordset.
BOOL CQM1Doc::DeleteLexicalFormDependents(int category, const CString& formName)
{
    if (!OpenDatabase(CurrentLanguage))
        return TRUE;
    // Pairs a query with the table it reads, so that the table's presence can be tested before the
    // query is run.
    struct Dependent {
        LPCTSTR table;
        CString sql;
        std::vector<COleVariant> params;
    };
    // Only the form's own rules and width: another form may differ from it
    // in letter case alone.
    const Dependent dependents[] = {
        {u"Column_Widths",
         u"SELECT * FROM Column_Widths WHERE SyntacticCategory=? AND View=? AND ColumnName=? COLLATE BINARY",
         {COleVariant(category), COleVariant(kLexiconView), COleVariant(formName)}},
        {u"Rules_Lexical", u"SELECT * FROM Rules_Lexical WHERE SyntacticCategory=? AND FormName=? COLLATE BINARY",
         {COleVariant(category), COleVariant(formName)}},
    };
    for (const Dependent& d : dependents) {
        if (!HasTable(*CurrentDatabase, d.table) || !OpenQueryRecordset(d.table, d.sql, d.params))
            continue;
        try {
            // A deleted record stays current in DAO until the cursor moves, so MoveNext is needed
            // after each Delete to reach the next row.
            for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
                rs.Delete();
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't delete the record--Exception: ", e);
            return FALSE;
        }
    }
    return TRUE;
}

// Runs in a fixed order: check that the form and the target table exist, begin the transaction,
// delete the dependents, delete the form's row, commit, and then reload the category from the
// tables.
void CQM1Doc::DeleteLexicalForm(int category, CString formName)
{
    // The form is looked up in the project itself, whatever database an
    // earlier call left current.
    if (!OpenCategoryRows(u"LexicalFormNames", category, CString(), u"FormName", formName))
        return;
    try {
        // A row with an empty FieldName is treated like a missing form, and nothing is deleted.
        if (CurrentRecordset->IsEOF() || TextOf(*CurrentRecordset, u"FieldName").IsEmpty())
            return;
    } catch (const CDaoException&) {
        return;
    }
    const CString table = GetTargetTableName(category);
    if (table.IsEmpty() || !OpenDatabase(CurrentLanguage) || !TableExists(table))
        return;
    // The form goes with its rules and its column width, or not at all.
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't delete the record--Exception: ");
    // The form has to be selected a second time, because deleting the dependents has put other
    // rows into CurrentRecordset.
    if (!transaction || !DeleteLexicalFormDependents(category, formName) ||
        !OpenCategoryRows(u"LexicalFormNames", category, CString(), u"FormName", formName))
        return;
    try {
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            rs.Delete();
        // Every way out before this point skips the commit, so the dependents deleted above are
        // not lost when the form's own row cannot be removed.
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
        return;
    }
    // The entries keep their number; their stem strings lose the form.
    LoadTargetCategory(category);
}

// Gives 1 when the group was added and 0 otherwise. The ID is not written here, though forms refer
// to a group by it, so the table has to supply it.
int CQM1Doc::AddLexicalFormGroup(int category, CString groupName)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !CheckGivenName(groupName, u"group name", u"", u"LexicalFormGroupNames", u"GroupNames") ||
        !OpenCategoryRows(u"LexicalFormGroupNames", category, CString()))
        return 0;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The comparison is exact, in line with the way OpenCategoryRows selects names:
            // "Tense" does not clash with "tense".
            if (TextOf(rs, u"GroupNames") == groupName) {
                CString message;
                message.Format(u"There is already a group named '%s' in this syntactic category.  Please specify a "
                               u"different name.",
                               groupName.GetString());
                AfxMessageBox(message, MB_OK);
                return 0;
            }
        }
        rs.AddNew();
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        rs.SetFieldValue(u"GroupNames", groupName);
        rs.Update();
        return 1;
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
    }
    CloseRecordset();
    return 0;
}

// Translates the group's name into its ID and stores that in the form's row. If the group or the
// form is not found, the call ends without a change and without a message.
void CQM1Doc::SetLexicalFormParentGroup(int category, CString formName, CString groupName)
{
    if (!OpenCategoryRows(u"LexicalFormGroupNames", category, CString(), u"GroupNames", groupName))
        return;
    try {
        if (CurrentRecordset->IsEOF())
            return;
        // Copied out now, since opening the form's rows below replaces the recordset that holds
        // the group.
        const COleVariant id = CurrentRecordset->GetFieldValue(u"ID");
        if (id.vt != VT_I4)
            return;
        if (!OpenCategoryRows(u"LexicalFormNames", category, CString(), u"FormName", formName) ||
            CurrentRecordset->IsEOF())
            return;
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(u"ParentGroupID", COleVariant(id.lVal));
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        // The pointer is tested first because the exception may have come while the recordset was
        // being replaced, leaving none to cancel.
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// Walks the category's rows and changes the first one whose name matches exactly; an unknown name
// changes nothing.
void CQM1Doc::SetLexicalFormComment(int category, CString formName, CString comment, CString commentFonts)
{
    if (!OpenCategoryRows(u"LexicalFormNames", category, CString()))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (TextOf(rs, u"FormName") != formName)
                continue;
            rs.Edit();
            rs.SetFieldValue(u"Comment", comment.Left(kCommentLimit));
            rs.SetFieldValue(u"CommentFonts", commentFonts.Left(kCommentLimit));
            rs.Update();
            return;
        }
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// The form names of a category in the current project, kept until anything
// is written (spellout reads them for every form it builds); nullptr when
// they cannot be read.
namespace {

// Looks in three places, the quickest first: the lists in FormNamesSeen, the document's name
// cache, and finally the table. The pointer leads into FormNamesSeen, which is cleared once the
// project or the stamp differs, so callers use it at once and do not store it.
const std::vector<CString>* KeptLexicalFormNames(CQM1Doc& doc, int category)
{
    // The same project still open (so that opening it again would change
    // nothing) and nothing written since the names were seen.
    CQM1Doc::LexicalFormNamesSeen& seen = doc.FormNamesSeen;
    // Taken before any row is read: a write that happens later moves the counter past this stamp,
    // and the next call does not trust the list.
    const std::uint64_t now = CDaoDatabase::ChangeCount();
    if (seen.Stamp == now && doc.CurrentDatabase && doc.CurrentDatabase->IsOpen() &&
        SameText(seen.Language.view(), doc.CurrentLanguage.view()) &&
        SameText(seen.Database.view(), doc.CurrentDatabase->GetName().view())) {
        const auto found = seen.ByCategory.find(category);
        if (found != seen.ByCategory.end())
            return &found->second;
    }
    if (!doc.OpenDatabase(doc.CurrentLanguage))
        return nullptr;
    const CQM1Doc::CachedNameList* kept = doc.CachedNames(doc.LookupKey(u"Lexical form names", {}, category));
    if (!kept) {
        // LookupKeyBuffer belongs to the document, not to this call, so the key is copied before
        // the query runs and is still intact for KeepNames.
        const CString key = doc.LookupKeyBuffer;
        // The rows as OpenCategoryRows selects them.
        if (!doc.OpenQueryRecordset(u"LexicalFormNames",
                                    u"SELECT * FROM LexicalFormNames WHERE SyntacticCategory=?",
                                    {COleVariant(category)}) ||
            !doc.CurrentRecordset)
            return nullptr;
        CQM1Doc::CachedNameList names;
        try {
            CDaoRecordset& rs = *doc.CurrentRecordset;
            // Empty names are kept too. A name's place in the list is its form number less one,
            // and skipping a row would shift the numbers of all the forms after it.
            for (; !rs.IsEOF(); rs.MoveNext())
                names.Names.push_back(TextOf(rs, u"FormName"));
        } catch (const CDaoException&) {
            return nullptr;
        }
        doc.KeepNames(key, std::move(names));
        // The local list has been moved away by now, so the names are taken from the cache again.
        kept = doc.CachedNames(key);
    }
    // All categories share one stamp, language and database, so a difference in any of these drops
    // the lists of every category, not just this one. When all three agree, the new list simply
    // joins the others.
    if (seen.Stamp != now || seen.Language != doc.CurrentLanguage || seen.Database != doc.CurrentDatabase->GetName()) {
        seen.ByCategory.clear();
        seen.Stamp = now;
        seen.Language = doc.CurrentLanguage;
        seen.Database = doc.CurrentDatabase->GetName();
    }
    // The names are copied into the map, so the pointer handed back does not depend on the cache
    // keeping its entry.
    return &(seen.ByCategory[category] = kept->Names);
}

}  // namespace

// Form numbers start at 1 and follow row order; anything below 1 stands for the stems, and a
// number past the last form gives an empty text. GetLexicalFormIndex goes the other way.
CString CQM1Doc::GetLexicalFormName(int category, int n, CString database)
{
    if (n < 1)
        return u"Stems";
    // The kept lists cover the current project alone, so a named database is read directly further
    // down.
    if (database.IsEmpty()) {
        const std::vector<CString>* names = KeptLexicalFormNames(*this, category);
        return names && n <= static_cast<int>(names->size()) ? (*names)[n - 1] : CString();
    }
    if (!OpenCategoryRows(u"LexicalFormNames", category, database))
        return CString();
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        // Positions in the recordset start at 0. With three forms, n = 3 goes to position 2, and n
        // = 4 has to be turned away here before the cursor is moved.
        if (n > RowCount(rs))
            return CString();
        rs.SetAbsolutePosition(n - 1);
        return TextOf(rs, u"FormName");
    } catch (const CDaoException&) {
        return CString();
    }
}

// Both texts are emptied first, so an unknown form number or a failed read never leaves the
// caller's old text in place.
void CQM1Doc::GetLexicalFormComment(int category, int n, CString& comment, CString& commentFonts)
{
    comment.Empty();
    commentFonts.Empty();
    if (n < 1 || !OpenCategoryRows(u"LexicalFormNames", category, CString()))
        return;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        if (n > RowCount(rs))
            return;
        rs.SetAbsolutePosition(n - 1);
        comment = TextOf(rs, u"Comment");
        commentFonts = TextOf(rs, u"CommentFonts");
    } catch (const CDaoException&) {
        // The failure may have come between the two reads; clearing both again avoids returning a
        // comment without its fonts.
        comment.Empty();
        commentFonts.Empty();
    }
}

// Gives the form's number, counted from 1. Zero means the stem, but also a name that is not in the
// category or names that could not be read, so a caller cannot tell these apart by the result.
int CQM1Doc::GetLexicalFormIndex(int category, CString formName)
{
    if (formName == u"Stem")
        return 0;
    const std::vector<CString>* names = KeptLexicalFormNames(*this, category);
    if (!names)
        return 0;
    const std::u16string_view wanted = formName.view();
    for (std::size_t n = 0; n < names->size(); ++n)
        if ((*names)[n].view() == wanted)
            return static_cast<int>(n) + 1;
    return 0;
}

// Finds the "Form n" name that AddLexicalFormName gave the form; empty when there is no such form.
CString CQM1Doc::GetFormFieldName(int category, CString formName)
{
    if (!OpenDatabase(CurrentLanguage) || !TableExists(u"LexicalFormNames") ||
        !OpenCategoryRows(u"LexicalFormNames", category, CString(), u"FormName", formName))
        return CString();
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        if (rs.IsEOF())
            return CString();
        // Should several rows carry the name, the last one decides. The IsEOF test has to come
        // first, because moving within an empty recordset raises an exception.
        rs.MoveLast();
        return TextOf(rs, u"FieldName");
    } catch (const CDaoException&) {
        return CString();
    }
}

// Follows the form's ParentGroupID to the group row with that ID. A form without a group and a
// form whose group row is gone both give an empty text.
CString CQM1Doc::GetLexicalFormGroupName(int category, CString formName)
{
    if (!OpenCategoryRows(u"LexicalFormNames", category, CString(), u"FormName", formName))
        return CString();
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        // The number is read into a local before the group query replaces the form's row in
        // CurrentRecordset.
        const long group = IdOf(CurrentRecordset->GetFieldValue(u"ParentGroupID"));
        if (group < 0 || !OpenDatabase(CurrentLanguage) ||
            !OpenQueryRecordset(u"LexicalFormGroupNames",
                                u"SELECT * FROM LexicalFormGroupNames WHERE SyntacticCategory=? AND ID=?",
                                {COleVariant(category), COleVariant(group)}) ||
            CurrentRecordset->IsEOF())
            return CString();
        return TextOf(*CurrentRecordset, u"GroupNames");
    } catch (const CDaoException&) {
        return CString();
    }
}

// Resolves the group's name to its ID and collects the forms that point to it. Every name is
// followed by a bar, the last one included, as in "Past|Plural|".
CString CQM1Doc::GetFormsOfGroup(int category, CString groupName)
{
    if (!OpenCategoryRows(u"LexicalFormGroupNames", category, CString(), u"GroupNames", groupName))
        return CString();
    CString forms;
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        const COleVariant id = CurrentRecordset->GetFieldValue(u"ID");
        if (id.vt != VT_I4 || !OpenDatabase(CurrentLanguage) ||
            !OpenQueryRecordset(u"LexicalFormNames",
                                u"SELECT * FROM LexicalFormNames WHERE SyntacticCategory=? AND ParentGroupID=?",
                                {COleVariant(category), COleVariant(id.lVal)}))
            return CString();
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            const CString name = TextOf(rs, u"FormName");
            if (!name.IsEmpty())
                forms += name + u"|";
        }
    } catch (const CDaoException&) {
        // A failure part way through gives an empty text rather than the names gathered so far, so
        // a caller cannot mistake a partial list for a full one.
        return CString();
    }
    return forms;
}

int CQM1Doc::GetLexicalFormGroupCount(int category, CString database)
{
    if (!OpenCategoryRows(u"LexicalFormGroupNames", category, database))
        return 0;
    try {
        return RowCount(*CurrentRecordset);
    } catch (const CDaoException&) {
        return 0;
    }
}

// Here n counts from 1, whereas DeleteLexicalFormGroupRow takes a position that counts from 0.
CString CQM1Doc::GetLexicalFormGroupNames(int category, int n, CString database)
{
    if (n < 1 || !OpenCategoryRows(u"LexicalFormGroupNames", category, database))
        return CString();
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        if (n > RowCount(rs))
            return CString();
        rs.SetAbsolutePosition(n - 1);
        return TextOf(rs, u"GroupNames");
    } catch (const CDaoException&) {
        return CString();
    }
}

// Changes the name in the group's own row and nothing else: forms refer to the group by ID, so
// they stay in it.
void CQM1Doc::SetLexicalFormGroupNames(int category, CString oldName, CString newName)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !CheckGivenName(newName, u"group name", u"", u"LexicalFormGroupNames", u"GroupNames") ||
        !OpenCategoryRows(u"LexicalFormGroupNames", category, CString()))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (TextOf(rs, u"GroupNames") != oldName)
                continue;
            rs.Edit();
            rs.SetFieldValue(u"GroupNames", newName);
            rs.Update();
            return;
        }
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

void CQM1Doc::DeleteLexicalFormGroupRow(int category, int position)
{
    if (position < 0 || !OpenCategoryRows(u"LexicalFormGroupNames", category, CString()))
        return;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        // A position at the count names no group.
        if (position >= RowCount(rs))
            return;
        rs.SetAbsolutePosition(position);
        rs.Delete();
        // Moves the cursor off the deleted record. The count is tested because MoveFirst raises an
        // exception when no rows are left.
        if (rs.GetRecordCount() > 0)
            rs.MoveFirst();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
    }
}

// The domains of a category sit in a single field, joined by "|", and are returned in that form
// from the first row found.
CString CQM1Doc::GetSemanticDomainNames(int category, CString database)
{
    if (!OpenCategoryRows(u"SemanticDomainNames", category, database))
        return CString();
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        return TextOf(*CurrentRecordset, u"DomainNames");
    } catch (const CDaoException&) {
        return CString();
    }
}

// TRUE means that nothing failed, not that something was stored: a category without a row gets
// none here and still gives TRUE.
BOOL CQM1Doc::SetSemanticDomainNames(int category, CString names)
{
    if (!CheckStoredTextLength(names) || !OpenCategoryRows(u"SemanticDomainNames", category, CString()))
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (rs.IsEOF())
            return TRUE;
        rs.Edit();
        rs.SetFieldValue(u"DomainNames", names);
        rs.Update();
        return TRUE;
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
    return FALSE;
}

namespace {

// The first whole-name occurrence of a domain in a "|"-joined list or a
// ", "-joined entry text, renamed (rename) or removed; the text unchanged
// when the name is not in it.
CString ChangeDomainList(const CString& list, const CString& name, const CString& newName, bool rename, bool& found)
{
    // Bars are put around the list so that its first and last names are matched like those in the
    // middle; StripEnds takes them off again.
    CString w = u"|" + list + u"|";
    const CString key = u"|" + name + u"|";
    const int p = w.Find(key);
    found = p >= 0;
    if (!found)
        return list;
    // Removing "B" from "A|B|C": the wrapped text is "|A|B|C|" and p is 2, so "|A" and "|C|" are
    // joined and stripped to "A|C". One bar of the key has to survive in either case, hence the -
    // 1.
    w = rename ? w.Left(p + 1) + newName + w.Mid(p + key.GetLength() - 1) : w.Left(p) + w.Mid(p + key.GetLength() - 1);
    return StripEnds(w, 1);
}

// Same method as ChangeDomainList, but with a separator of two characters, so the wrapping is ", "
// in front and "," behind, and StripEnds drops two characters at the start.
CString ChangeEntryDomains(const CString& value, const CString& name, const CString& newName, bool rename,
                           bool& found)
{
    CString t = u", " + value + u",";
    const CString key = u", " + name + u",";
    const int q = t.Find(key);
    found = q >= 0;
    if (!found)
        return value;
    // Removing "B" from "A, B, C": the wrapped text is ", A, B, C," and q is 3, so ", A," and "
    // C," are joined and stripped to "A, C". A rename to "X" keeps both separators and gives "A,
    // X, C".
    t = rename ? t.Left(q + 2) + newName + t.Mid(q + key.GetLength() - 1) : t.Left(q + 1) + t.Mid(q + key.GetLength());
    return StripEnds(t, 2);
}

}  // namespace

void CQM1Doc::RenameSemanticDomain(int category, CString oldName, CString newName)
{
    // A category's domains are joined by "|", an entry's by ", ".
    if (!CheckGivenName(newName, u"semantic domain name", u"|,"))
        return;
    ChangeSemanticDomain(category, oldName, newName, true);
}

void CQM1Doc::DeleteSemanticDomain(int category, CString name)
{
    // The empty new name is not used, as the last argument selects removal.
    ChangeSemanticDomain(category, name, CString(), false);
}

void CQM1Doc::ChangeSemanticDomain(int category, const CString& name, const CString& newName, bool rename)
{
    if (!OpenCategoryRows(u"SemanticDomainNames", category, CString()))
        return;
    // The list and the entries change together; the entries in memory
    // follow once the rows hold the change.
    std::vector<std::pair<int, CString>> changedEntries;
    try {
        // Must come after OpenCategoryRows, which makes the project the current database that the
        // transaction is bound to.
        CDaoTransaction transaction(*CurrentDatabase);
        {
            // The block ends this reference before OpenTargetTable replaces the recordset it
            // refers to.
            CDaoRecordset& rs = *CurrentRecordset;
            if (rs.IsEOF())
                return;
            bool found = false;
            const CString list = ChangeDomainList(TextOf(rs, u"DomainNames"), name, newName, rename, found);
            if (found) {
                rs.Edit();
                rs.SetFieldValue(u"DomainNames", list);
                rs.Update();
            }
        }
        CTargetLexicon::Category* lists = TargetLexicon.Get(category);
        if (lists && OpenTargetTable(category)) {
            CDaoRecordset& rs = *CurrentRecordset;
            const int rows = RowCount(rs);
            // Row i of the table is taken to be slot i of the category in memory, so the table has
            // to be opened in the order in which the entries were loaded.
            for (int i = 0; i < rows; ++i, rs.MoveNext()) {
                const CString value = TextOf(rs, u"SemanticDomains");
                bool found = false;
                const CString t = value.IsEmpty() ? value : ChangeEntryDomains(value, name, newName, rename, found);
                if (!found)
                    continue;
                rs.Edit();
                rs.SetFieldValue(u"SemanticDomains", t);
                rs.Update();
                // Rows without a slot in memory are still changed in the table; there is just
                // nothing to update for them afterwards.
                if (lists->HasSlot(i))
                    changedEntries.emplace_back(i, t);
            }
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        // Leaving here skips the update in memory, so the loaded entries keep their old domains
        // along with the uncommitted rows.
        return;
    }
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    // Entries were noted only while the category was present, so with no category the list is
    // empty and the pointer is not used.
    for (const auto& [i, t] : changedEntries)
        lists->SemanticDomains.SetAt(i, t);
}

namespace {

// A name "first - second" with one part renamed; the name unchanged when it
// has no " - " or the part is not oldPart.
CString RenamedFormName(const CString& name, const CString& oldPart, const CString& newPart, BOOL renameFirst,
                        BOOL renameSecond)
{
    // The name is split at the first " - ": "A - B - C" has the first part "A" and the second part
    // "B - C".
    const int dash = name.Find(u" - ");
    if (dash < 0)
        return name;
    const CString first = name.Left(dash), second = name.Mid(dash + 3);
    // When both flags are set, the first part alone is considered, even if it does not match;
    // RenameFormNamePart makes the same choice for parsing texts.
    if (renameFirst && first == oldPart)
        return newPart + u" - " + second;
    if (!renameFirst && renameSecond && second == oldPart)
        return first + u" - " + newPart;
    return name;
}

// Every occurrence of before + oldPart + after in a parsing text gets newPart
// in place of oldPart, each once: the search goes on after the new text, so
// a new part that holds the old one ends the same.
CString RenamedInParsing(const CString& text, const CString& before, const CString& oldPart, const CString& after,
                         const CString& newPart)
{
    // Renaming "Past" to "Perfect" between "|" and " - " turns "|Past - A|Past - B|" into
    // "|Perfect - A|Perfect - B|". The surrounding text keeps an equal word elsewhere from being
    // changed.
    const CString key = before + oldPart + after;
    CString result;
    int from = 0;
    for (int at = text.Find(key); at >= 0; at = text.Find(key, from)) {
        result += text.Mid(from, at - from) + before + newPart;
        // Stops short of the text in after, which is then copied along with the next stretch or
        // with the tail.
        from = at + before.GetLength() + oldPart.GetLength();
    }
    return result + text.Mid(from);
}

}  // namespace

// Renames one half of the two-part names in three tables, then the same half where it stands in
// the parsing texts of spellout rules with RuleType 4.
void CQM1Doc::RenameFormNamePart(int category, CString oldPart, CString newPart, BOOL renameFirst,
                                 BOOL renameSecond)
{
    // The part stands in form names, "|"-joined in lists and layers.
    if (!OpenDatabase(CurrentLanguage) || !CheckGivenName(newPart, u"form name", u"|\r\n"))
        return;
    const std::pair<LPCTSTR, LPCTSTR> nameFields[] = {
        {u"LexicalFormNames", u"FormName"}, {u"Rules_Lexical", u"FormName"}, {u"Rules_Spellout", u"BaseForm"}};
    // Every name and layer that holds the part changes, or none does.
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        for (const auto& [table, field] : nameFields) {
            if (!OpenCategoryRows(table, category, CString()))
                continue;
            for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                const CString name = TextOf(rs, field);
                const CString renamed = RenamedFormName(name, oldPart, newPart, renameFirst, renameSecond);
                // Rows that do not hold the part are left unwritten.
                if (renamed == name)
                    continue;
                rs.Edit();
                rs.SetFieldValue(field, renamed);
                rs.Update();
            }
        }
        if ((renameFirst || renameSecond) && OpenDatabase(CurrentLanguage) &&
            OpenQueryRecordset(u"Rules_Spellout",
                u"SELECT * FROM Rules_Spellout WHERE SyntacticCategory=? AND RuleType=4", {COleVariant(category)}) &&
            CurrentRecordset) {
            for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                const CString parsing = TextOf(rs, u"RulesParsing");
                // A first part stands between a bar and " - ", a second part between " - " and a
                // bar, so the separators tell which half a match belongs to.
                const CString renamed = renameFirst ? RenamedInParsing(parsing, u"|", oldPart, u" - ", newPart)
                                                    : RenamedInParsing(parsing, u" - ", oldPart, u"|", newPart);
                if (renamed == parsing)
                    continue;
                // A text that has grown too long to store ends the whole rename before Commit, so
                // the names already changed above are not kept either.
                if (!CheckStoredTextLength(renamed))
                    return;
                rs.Edit();
                rs.SetFieldValue(u"RulesParsing", renamed);
                rs.Update();
            }
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        // An exception may leave a row in the middle of an edit; the edit is dropped before the
        // message is shown.
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}
