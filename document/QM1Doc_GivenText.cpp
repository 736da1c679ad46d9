// What a person types is checked before anything is written: names against
// their field and the separators of the stored formats that keep them, and
// every long text against the one limit of stored text. A change of many
// rows is then made in one transaction.
#include "document/QM1Doc.h"

#include "platform/ui.h"

namespace {

// A lone half of a surrogate pair is no character at all: the engine would
// store it as a replacement character and the name would change unseen.
BOOL IsValidUnicode(const CString& text)
{
    const std::u16string& units = text.str();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return FALSE;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return FALSE;
        }
    }
    return TRUE;
}

// The characters a Text field holds, or 0 when the field is not a Text
// field or cannot be looked up (the engine then judges the length).
long TextFieldSize(CDaoDatabase* database, LPCTSTR table, LPCTSTR field)
{
    if (!database || !database->IsOpen() || !table || !field)
        return 0;
    try {
        CDaoTableDef tableDef(database);
        tableDef.Open(table);
        CDaoFieldInfo info;
        tableDef.GetFieldInfo(field, info);
        return info.m_nType == dbText ? info.m_lSize : 0;
    } catch (const CDaoException&) {
        return 0;
    }
}

}  // namespace

BOOL CQM1Doc::CheckStoredTextLength(const CString& text)
{
    if (text.GetLength() <= MaxStoredText)
        return TRUE;
    // Cutting the text would lose its end unseen, and a stored list or rule
    // cut anywhere is no longer read as it was written.
    AfxMessageBox(u"The text is too long to be saved: a text can hold at most 499,999 characters.");
    return FALSE;
}

BOOL CQM1Doc::CheckStoredTextsLength(std::initializer_list<const CString*> texts)
{
    for (const CString* text : texts)
        if (!CheckStoredTextLength(*text))
            return FALSE;
    return TRUE;
}

BOOL CQM1Doc::CheckGivenName(const CString& name, LPCTSTR what, LPCTSTR separators, LPCTSTR table, LPCTSTR field)
{
    return CheckTypedText(name, what, separators, TextFieldSize(CurrentDatabase.get(), table, field), TRUE);
}

BOOL CQM1Doc::CheckTypedText(const CString& text, LPCTSTR what, LPCTSTR separators, long maxLength, BOOL isName)
{
    const CString message = TypedTextProblem(text, what, separators, maxLength, isName);
    if (message.IsEmpty())
        return TRUE;
    AfxMessageBox(message);
    return FALSE;
}

CString CQM1Doc::TypedTextProblem(const CString& text, LPCTSTR what, LPCTSTR separators, long maxLength, BOOL isName)
{
    const LPCTSTR again = isName ? u"Please specify a different name." : u"Please change the text.";
    // "An audience name", "A stem".
    const CString article = what && what[0] && CString(u"aeiouAEIOU").Find(what[0]) >= 0 ? u"An" : u"A";
    CString message;
    CString trimmed = text;
    trimmed.Trim();
    if (isName && trimmed.IsEmpty()) {
        message.Format(u"%s %s may not be empty or blank.  Please specify a name.", article.GetString(), what);
    } else if (!IsValidUnicode(text)) {
        message.Format(u"%s %s may not contain a character that is not valid Unicode.  %s", article.GetString(), what,
                       again);
    } else {
        const int at = separators ? text.FindOneOf(separators) : -1;
        if (at >= 0) {
            // A line break cannot be shown between quotes.
            if (text[at] == u'\r' || text[at] == u'\n')
                message.Format(u"%s %s may not contain a line break.  %s", article.GetString(), what, again);
            else
                message.Format(u"%s %s may not contain \"%c\".  %s", article.GetString(), what, text[at], again);
        }
        if (message.IsEmpty()) {
            const long limit = maxLength > 0 && maxLength < MaxStoredText ? maxLength : MaxStoredText;
            if (text.GetLength() > limit)
                message.Format(u"%s %s may hold at most %d characters.  %s", article.GetString(), what,
                               static_cast<int>(limit),
                               isName ? u"Please specify a shorter name." : u"Please shorten the text.");
        }
    }
    return message;
}

BOOL CQM1Doc::CheckTypedLine(const CString& text, LPCTSTR what, BOOL isName)
{
    // Empty and blank texts are the callers' to judge (a blank form cell
    // means no typed form).
    CString trimmed = text;
    if (trimmed.Trim().IsEmpty() && text.FindOneOf(LineBreaks) < 0)
        return TRUE;
    return CheckTypedText(text, what, LineBreaks, 0, isName);
}

long CQM1Doc::ProjectTextFieldSize(const CString& table, LPCTSTR field)
{
    if (CurrentLanguage.IsEmpty() || table.IsEmpty())
        return 0;
    try {
        CDaoDatabase project;
        project.Open(ProjectDatabaseFile(CurrentLanguage), FALSE, TRUE, u"");
        return TextFieldSize(&project, NormaliseTableName(table), field);
    } catch (const CDaoException&) {
        return 0;
    }
}

std::unique_ptr<CDaoTransaction> CQM1Doc::BeginChange(LPCTSTR failureLeadIn)
{
    try {
        auto change = std::make_unique<CDaoTransaction>(*CurrentDatabase);
        // Begun, it looked at the file: one written anew since it was read
        // takes nothing made ready on the contents it replaced.
        if (!ProjectChangeMayBegin())
            return nullptr;
        return change;
    } catch (const CDaoException& e) {
        ShowEngineError(failureLeadIn, e);
        return nullptr;
    }
}
