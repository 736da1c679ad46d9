// Phonetic features of the target language and the feature codes of the
// alphabet's characters (tables PhoneticFeatures and CharacterFeatureValues).
#include "document/QM1Doc.h"

#include <algorithm>
#include <functional>

#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

namespace {

CString WithoutPosition(const CString& values, int position)
{
    if (position < 1 || values.GetLength() < position)
        return values;
    return values.Left(position - 1) + values.Mid(position);
}

// Opens the project's character rows with the first one whose Characters
// equal the text exactly as the current row: 1 found, 0 not found (the
// rows stay open), -1 when the rows cannot be read.
int FindCharacterRow(CQM1Doc& doc, const CString& characters)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage) ||
        !doc.OpenQueryRecordset(u"CharacterFeatureValues", u"SELECT * FROM CharacterFeatureValues WHERE Characters=?",
                                {COleVariant(characters)}))
        return -1;
    try {
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            if (ReadText(*doc.CurrentRecordset, u"Characters") == characters)
                return 1;
    } catch (const CDaoException&) {
        return -1;
    }
    return 0;
}

// Writes one field of a character's row, making the row when it has none.
// FALSE when the row could not be read or refused the field (said).
BOOL WriteCharacterField(CQM1Doc& doc, const CString& characters, LPCTSTR field, const CString& text);
// Writes one text field of the row FindCharacterRow found (found > 0), or
// adds the character's row with the defaults (found == 0); FALSE when the
// engine refused (said).
BOOL WriteFoundCharacterRow(CQM1Doc& doc, int found, const CString& characters, const CString& defaults,
                            LPCTSTR field, const CString& text);

// Rewrites the Values of every character's row through `rewrite`, inside the
// caller's change; an engine failure reaches the caller. FALSE when the rows
// cannot be opened (the opener has said why).
BOOL RewriteCharacterValueRows(CQM1Doc& doc, const std::function<CString(const CString&)>& rewrite)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage) || !doc.OpenTableRecordset(u"CharacterFeatureValues"))
        return FALSE;
    CDaoRecordset& rs = *doc.CurrentRecordset;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const CString values = ReadText(rs, u"Values");
            const CString changed = rewrite(values);
            if (changed == values)
                continue;
            rs.Edit();
            rs.SetFieldValue(u"Values", changed);
            rs.Update();
        }
    } catch (const CDaoException&) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        doc.CloseRecordset();
        throw;
    }
    doc.CloseRecordset();
    return TRUE;
}

// The loaded characters' values through the same rewrite.
void RewriteLoadedCharacterValues(CQM1Doc& doc, const std::function<CString(const CString&)>& rewrite)
{
    for (int i = 0; i < doc.CharacterValueCount && i < doc.CharacterValueValues.GetSize(); ++i)
        doc.CharacterValueValues[i] = rewrite(doc.CharacterValueValues[i]);
}

// The 1-based position of the feature of exactly this name; 0 when none has
// it, -1 when the rows cannot be read.
int PhoneticFeaturePosition(CQM1Doc& doc, const CString& name)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage) || !doc.OpenTableRecordset(u"PhoneticFeatures"))
        return -1;
    try {
        for (int position = 1; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext(), ++position)
            if (ReadText(*doc.CurrentRecordset, u"FeatureName") == name)
                return position;
    } catch (const CDaoException&) {
        doc.CloseRecordset();
        return -1;
    }
    return 0;
}

// The capital a sorting unit gives its primary character: the primary
// written large, among its equivalents; empty when it gives none.
CString CapitalInSequence(const CString& primary, const CString& equivalents, int fontType)
{
    const CString capital = CString(primary).MakeUpper();
    if (primary.IsEmpty() || capital == primary)
        return CString();
    for (const CString& c : CQM1Doc::CutAlphabetCharacters(equivalents, fontType))
        if (c == capital)
            return c;
    return CString();
}

// Every primary character whose unit gives it a capital has that capital on
// its row, whatever the script: a row without one takes it (a capital the
// person chose stays), and a character without a row gets one. Inside the
// caller's change; FALSE when a row could not be written (said).
BOOL GiveSequenceCapitals(CQM1Doc& doc, const CString& defaults)
{
    for (int n = 0; n < doc.SortingUnitCount; ++n) {
        const CString& primary = doc.SortingPrimaryCharacters[n];
        const CString capital =
            CapitalInSequence(primary, doc.SortingEquivalentCharacters[n], doc.SortingUnicodeFontType);
        if (capital.IsEmpty())
            continue;
        const int found = FindCharacterRow(doc, primary);
        if (found < 0)
            return FALSE;
        CDaoRecordset& rs = *doc.CurrentRecordset;
        // A capital already there stays; a row of the other case stands for
        // this one and is left.
        if (found > 0 ? !ReadText(rs, u"Capitals").IsEmpty() : rs.GetRecordCount() > 0)
            continue;
        if (!WriteFoundCharacterRow(doc, found, primary, defaults, u"Capitals", capital))
            return FALSE;
    }
    return TRUE;
}

}  // namespace

int CQM1Doc::IsNewPhoneticFeatureName(CString name)
{
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"PhoneticFeatures"))
        return 0;
    for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
        if (ReadText(*CurrentRecordset, u"FeatureName") == name) {
            CString message;
            message.Format(u"There is already a phonetic feature named %s.", name);
            AfxMessageBox(message);
            return 0;
        }
    }
    return 1;
}

BOOL CQM1Doc::SavePhoneticFeature(CString name, CString featureValues, CString comment, CString commentFonts)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !CheckGivenName(name, u"phonetic feature name", u"", u"PhoneticFeatures", u"FeatureName") ||
        !OpenTableRecordset(u"PhoneticFeatures"))
        return FALSE;
    const int slash = featureValues.Find(u'/');
    const CString code = slash >= 0 && slash + 1 < featureValues.GetLength() ? featureValues.Mid(slash + 1, 1) : CString();
    const auto withCode = [&code](const CString& values) { return values + code; };
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            if (ReadText(*CurrentRecordset, u"FeatureName") == name) {
                CurrentRecordset->Edit();
                CurrentRecordset->SetFieldValue(u"FeatureValues", featureValues);
                CurrentRecordset->SetFieldValue(u"Comment", comment);
                CurrentRecordset->SetFieldValue(u"CommentFonts", commentFonts);
                CurrentRecordset->Update();
                return TRUE;
            }
        }
        // The new feature and its code in every character's values are
        // stored together, or neither is.
        CDaoTransaction transaction(*CurrentDatabase);
        CurrentRecordset->AddNew();
        CurrentRecordset->SetFieldValue(u"FeatureName", name);
        CurrentRecordset->SetFieldValue(u"FeatureValues", featureValues);
        CurrentRecordset->SetFieldValue(u"Comment", comment);
        CurrentRecordset->SetFieldValue(u"CommentFonts", commentFonts);
        CurrentRecordset->Update();
        CloseRecordset();
        if (!code.IsEmpty() && !RewriteCharacterValueRows(*this, withCode))
            return FALSE;
        transaction.Commit();
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
        return FALSE;
    }
    if (!code.IsEmpty())
        RewriteLoadedCharacterValues(*this, withCode);
    return TRUE;
}

int CQM1Doc::RenamePhoneticFeature(CString oldName, CString newName)
{
    if (!OpenDatabase(CurrentLanguage) ||
        (newName != oldName && !CheckGivenName(newName, u"feature name", u"", u"PhoneticFeatures", u"FeatureName")) ||
        !OpenQueryRecordset(u"PhoneticFeatures", u"SELECT * FROM PhoneticFeatures WHERE FeatureName=?",
                            {COleVariant(oldName)}))
        return 0;
    // The feature and the width of its column are renamed together.
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        // The query may match without regard to case; the name must match exactly.
        while (!CurrentRecordset->IsEOF() && ReadText(*CurrentRecordset, u"FeatureName") != oldName)
            CurrentRecordset->MoveNext();
        if (CurrentRecordset->IsEOF())
            return 0;
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(u"FeatureName", newName);
        CurrentRecordset->Update();
        // The width of the feature's column in the phonetic features grid: view 0 only.
        if (OpenQueryRecordset(u"Column_Widths",
                u"SELECT * FROM Column_Widths WHERE SyntacticCategory=0 AND View=0 AND ColumnName=?",
                {COleVariant(oldName)})) {
            while (!CurrentRecordset->IsEOF() && ReadText(*CurrentRecordset, u"ColumnName") != oldName)
                CurrentRecordset->MoveNext();
            if (!CurrentRecordset->IsEOF()) {
                CurrentRecordset->Edit();
                CurrentRecordset->SetFieldValue(u"ColumnName", newName);
                CurrentRecordset->Update();
            }
        }
        transaction.Commit();
    } catch (const CDaoException& e) {
        if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        CloseRecordset();
        return 0;
    }
    return 1;
}

void CQM1Doc::DeletePhoneticFeature(CString name)
{
    const int position = PhoneticFeaturePosition(*this, name);
    if (position < 1)
        return;
    const auto withoutCode = [position](const CString& values) { return WithoutPosition(values, position); };
    // The rules' codes, the feature's row and the characters' values change
    // together: a failure or a stop half way leaves every letter and every
    // rule naming the features it named.
    try {
        CDaoTransaction transaction(*CurrentDatabase);
        if (!UpdateRulesForPhoneticFeatureDeletion(position) || !OpenDatabase(CurrentLanguage) ||
            !OpenTableRecordset(u"PhoneticFeatures"))
            return;
        for (int p = 1; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext(), ++p)
            if (p == position) {
                CurrentRecordset->Delete();
                break;
            }
        CloseRecordset();
        if (!RewriteCharacterValueRows(*this, withoutCode))
            return;
        transaction.Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
        CloseRecordset();
        return;
    }
    RewriteLoadedCharacterValues(*this, withoutCode);
}

CString CQM1Doc::GetPhoneticFeatureValues(CString name)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(u"PhoneticFeatures", u"SELECT * FROM PhoneticFeatures WHERE FeatureName=?",
                            {COleVariant(name)}))
        return CString();
    for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
        if (ReadText(*CurrentRecordset, u"FeatureName") == name)
            return ReadText(*CurrentRecordset, u"FeatureValues");
    return CString();
}

CString CQM1Doc::GetDefaultPhoneticFeatureCodes()
{
    CString codes;
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"PhoneticFeatures"))
        return codes;
    for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
        const CString values = ReadText(*CurrentRecordset, u"FeatureValues");
        const int slash = values.Find(u'/');
        if (slash >= 0 && slash + 1 < values.GetLength())
            codes += values[slash + 1];
    }
    return codes;
}

void CQM1Doc::SetCharacterFeatureValues(TCHAR code)
{
    const auto withCode = [code](const CString& values) { return values + code; };
    if (!OpenDatabase(CurrentLanguage)) {
        RewriteLoadedCharacterValues(*this, withCode);
        return;
    }
    try {
        // Every character gets the new column, or none does.
        CDaoTransaction transaction(*CurrentDatabase);
        if (!RewriteCharacterValueRows(*this, withCode))
            return;
        transaction.Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return;
    }
    RewriteLoadedCharacterValues(*this, withCode);
}

void CQM1Doc::RemoveCharacterFeatureColumn(int position)
{
    const auto withoutCode = [position](const CString& values) { return WithoutPosition(values, position); };
    if (!OpenDatabase(CurrentLanguage))
        return;
    try {
        // Every character loses the column, or none does.
        CDaoTransaction transaction(*CurrentDatabase);
        if (!RewriteCharacterValueRows(*this, withoutCode))
            return;
        transaction.Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return;
    }
    RewriteLoadedCharacterValues(*this, withoutCode);
}

std::vector<CString> CQM1Doc::CutAlphabetCharacters(const CString& text, int unicodeFontType)
{
    const int unit = unicodeFontType > 0 ? 2 : 1;
    std::vector<CString> pieces;
    for (int i = 0; i < text.GetLength();) {
        int length = std::min(unit, text.GetLength() - i);
        // A character beyond the basic plane is two units; its halves are
        // no characters, and the engine refuses to store one alone.
        const int last = i + length - 1;
        if (last + 1 < text.GetLength() && text[last] >= 0xD800 && text[last] < 0xDC00 &&
            text[last + 1] >= 0xDC00 && text[last + 1] < 0xE000)
            ++length;
        pieces.push_back(text.Mid(i, length));
        i += length;
    }
    return pieces;
}

void CQM1Doc::LoadCharacterValueTable()
{
    CharacterValueCount = 0;
    if (!HasAlphabet)
        return;
    ShowWaitCursor();
    CString sequence, ignored;
    int fontType = 0;
    GetSortingSequence(sequence, ignored, fontType, TRUE);
    std::vector<CString> characters;
    while (!sequence.IsEmpty()) {
        const int slash = sequence.Find(u'/');
        const CString primary = slash < 0 ? sequence : sequence.Left(slash);
        sequence = slash < 0 ? CString() : sequence.Mid(slash + 1);
        const int bar = sequence.Find(u'|');
        const CString equivalents = bar < 0 ? sequence : sequence.Left(bar);
        sequence = bar < 0 ? CString() : sequence.Mid(bar + 1);
        if (!primary.IsEmpty())
            characters.push_back(primary);
        // A capital of the primary character is described on its row
        // (Capitals), not on one of its own: the table's Characters compare
        // without case, so "B" and "b" would be one row twice.
        if (!primary.IsEmpty() && equivalents.CompareNoCase(primary) == 0)
            continue;
        for (const CString& c : CutAlphabetCharacters(equivalents, fontType))
            if (primary.IsEmpty() || c.CompareNoCase(primary) != 0)
                characters.push_back(c);
    }
    for (const CString& c : CutAlphabetCharacters(ignored, fontType))
        characters.push_back(c);
    // The lists hold MaxSortingUnits characters; the rest are not loaded.
    if (characters.size() > static_cast<size_t>(MaxSortingUnits))
        characters.resize(MaxSortingUnits);
    const int count = static_cast<int>(characters.size());
    for (CStringArray* list : {&CharacterValueCharacters, &CharacterValueValues, &CharacterValueCapitals})
        if (list->GetSize() < MaxSortingUnits)
            list->SetSize(MaxSortingUnits);

    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(u"Loading " + CurrentProjectName() + u" Phonetic Features ...");
    // Loading writes nothing: a character without a row shows the default
    // values until the person gives it values of its own.
    const CString defaults = GetDefaultPhoneticFeatureCodes();
    for (int n = 0; n < count; ++n) {
        progress.SetPos(static_cast<int>(n * 100.0 / count));
        CString text = defaults;
        if (FindCharacterRow(*this, characters[n]) > 0) {
            text = ReadText(*CurrentRecordset, u"Values");
            const CString capitals = ReadText(*CurrentRecordset, u"Capitals");
            if (!capitals.IsEmpty())
                text += u"^" + capitals;
        }
        const int caret = text.Find(u'^');
        CharacterValueCharacters[n] = characters[n];
        CharacterValueValues[n] = caret < 0 ? text : text.Left(caret);
        CharacterValueCapitals[n] = caret < 0 ? CString() : text.Mid(caret + 1);
    }
    CharacterValueCount = count;
    progress.DestroyWindow();
    ShowArrowCursor();
}

int CQM1Doc::FindCharacterValueEntry(const CString& unit, BOOL* capital) const
{
    if (capital)
        *capital = FALSE;
    if (unit.IsEmpty())
        return -1;
    const int count = std::min({CharacterValueCount, static_cast<int>(CharacterValueCharacters.GetSize()),
                                static_cast<int>(CharacterValueValues.GetSize())});
    for (int i = 0; i < count; ++i)
        if (CharacterValueCharacters[i] == unit)
            return i;
    // A capital is described on its letter's row: named there as its
    // capital, or the letter of the other case.
    const int capitals = std::min(count, static_cast<int>(CharacterValueCapitals.GetSize()));
    for (int i = 0; i < capitals; ++i)
        if (CharacterValueCapitals[i] == unit) {
            if (capital)
                *capital = TRUE;
            return i;
        }
    for (int i = 0; i < count; ++i)
        if (CharacterValueCharacters[i].CompareNoCase(unit) == 0) {
            // Found through the other case: a capital when the unit is not
            // written small.
            if (capital)
                *capital = CString(unit).MakeLower() != unit;
            return i;
        }
    return -1;
}

CString CQM1Doc::GetCharacterFeatureValues(CString characters)
{
    const CString defaults = GetDefaultPhoneticFeatureCodes();
    const int found = FindCharacterRow(*this, characters);
    if (found < 0)
        return CString();
    if (found > 0) {
        CString result = ReadText(*CurrentRecordset, u"Values");
        const CString capitals = ReadText(*CurrentRecordset, u"Capitals");
        if (!capitals.IsEmpty())
            result += u"^" + capitals;
        return result;
    }
    try {
        CurrentRecordset->AddNew();
        CurrentRecordset->SetFieldValue(u"Characters", characters);
        CurrentRecordset->SetFieldValue(u"Values", defaults);
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
        return CString();
    }
    return defaults;
}

BOOL CQM1Doc::AddCharacterFeatureValues(CString characters, CString values)
{
    return MarkCharacterFeatureRow(characters, &values);
}

BOOL CQM1Doc::KeepCharacterFeatureRow(CString characters) { return MarkCharacterFeatureRow(characters, nullptr); }

BOOL CQM1Doc::MarkCharacterFeatureRow(const CString& characters, const CString* valuesOfNewRow)
{
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"CharacterFeatureValues") ||
        CurrentRecordset->IsEOF())
        return TRUE;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            if (ReadText(*CurrentRecordset, u"Characters") == characters) {
                CurrentRecordset->Edit();
                CurrentRecordset->SetFieldValue(u"Valid", COleVariant(1L, VT_BOOL));
                CurrentRecordset->Update();
                return TRUE;
            }
        }
        if (!valuesOfNewRow)
            return TRUE;
        CurrentRecordset->AddNew();
        CurrentRecordset->SetFieldValue(u"Characters", characters);
        CurrentRecordset->SetFieldValue(u"Values", *valuesOfNewRow);
        CurrentRecordset->SetFieldValue(u"Valid", COleVariant(1L, VT_BOOL));
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        return AbandonRecordsetWrite(
            valuesOfNewRow ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ", e);
    }
    return TRUE;
}

BOOL CQM1Doc::UpdateCharacterFeatureValues()
{
    ShowWaitCursor();
    const CString defaults = GetDefaultPhoneticFeatureCodes();
    LoadAlphabet(TRUE);
    // A project without an alphabet keeps its character rows: the setting
    // may come back on, and the rows hold the person's values.
    // The rows are marked, re-marked and swept as one change: stopped half
    // way, the sweep would otherwise find the person's rows still unmarked.
    // A row that cannot be written stops it, and none of it is kept.
    const auto resync = [&]() -> BOOL {
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
                CurrentRecordset->Edit();
                CurrentRecordset->SetFieldValue(u"Valid", COleVariant(0L, VT_BOOL));
                CurrentRecordset->Update();
            }
        } catch (const CDaoException& e) {
            return AbandonRecordsetWrite(u"Couldn't update the record--Exception: ", e);
        }
        CProgressDlg progress;
        progress.Create();
        progress.SetTitle(u"Updating Phonetic Features ...");
        const int units = SortingUnitCount;
        for (int n = 0; n < units; ++n) {
            progress.SetPos(static_cast<int>(n * 100.0 / units));
            const CString& primary = SortingPrimaryCharacters[n];
            if (!AddCharacterFeatureValues(primary, defaults))
                return FALSE;
            // The primary character's capitals are described on its row.
            // A row the project already holds for a capital stays: only no
            // new one is made.
            const CString& equivalents = SortingEquivalentCharacters[n];
            for (const CString& c : CutAlphabetCharacters(equivalents, SortingUnicodeFontType)) {
                const BOOL capital = !primary.IsEmpty() && c.CompareNoCase(primary) == 0;
                if (capital ? !KeepCharacterFeatureRow(c) : !AddCharacterFeatureValues(c, defaults))
                    return FALSE;
            }
        }
        for (const CString& c : CutAlphabetCharacters(SortingIgnoredCharacters, SortingUnicodeFontType))
            if (!AddCharacterFeatureValues(c, defaults))
                return FALSE;
        progress.DestroyWindow();
        if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"CharacterFeatureValues"))
            return FALSE;
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
                COleVariant valid = CurrentRecordset->GetFieldValue(u"Valid");
                if (!(valid.vt == VT_BOOL && valid.boolVal)) {
                    CurrentRecordset->Delete();
                } else if (ReadText(*CurrentRecordset, u"Values").IsEmpty()) {
                    CurrentRecordset->Edit();
                    CurrentRecordset->SetFieldValue(u"Values", defaults);
                    CurrentRecordset->Update();
                }
            }
        } catch (const CDaoException& e) {
            return AbandonRecordsetWrite(u"Couldn't update the record--Exception: ", e);
        }
        return TRUE;
    };
    BOOL kept = TRUE;
    if (HasAlphabet && OpenDatabase(CurrentLanguage) && OpenTableRecordset(u"CharacterFeatureValues")) {
        // A table without rows is not filled (loading shows the defaults),
        // save the rows that hold the sequence's capitals.
        const bool rows = !CurrentRecordset->IsEOF();
        const std::unique_ptr<CDaoTransaction> change = BeginChange(u"Couldn't update the record--Exception: ");
        kept = change && (!rows || resync()) && GiveSequenceCapitals(*this, defaults);
        if (kept) {
            try {
                change->Commit();
            } catch (const CDaoException& e) {
                kept = AbandonRecordsetWrite(u"Couldn't update the record--Exception: ", e);
            }
        }
    }
    LoadCharacterValueTable();
    ShowArrowCursor();
    return kept;
}

BOOL CQM1Doc::SetCharacterCapitals(CString characters, CString capitals)
{
    return WriteCharacterField(*this, characters, u"Capitals", capitals.Left(2));
}

void CQM1Doc::DeleteCharacterFeatureValues(CString characters)
{
    if (FindCharacterRow(*this, characters) <= 0)
        return;
    try {
        CurrentRecordset->Delete();
    } catch (const CDaoException&) {
        CloseRecordset();
    }
}

CString CQM1Doc::GetCharacterComments(CString characters)
{
    if (FindCharacterRow(*this, characters) <= 0)
        return CString();
    return ReadText(*CurrentRecordset, u"Comments");
}

namespace {

// Writes one text field of the character's first row.
BOOL WriteCharacterField(CQM1Doc& doc, const CString& characters, LPCTSTR field, const CString& text)
{
    // A row is made only for a character of the loaded alphabet, and not
    // for one whose other case has a row (it is that row's capital).
    bool listed = false;
    for (int i = 0; i < doc.CharacterValueCount && !listed; ++i)
        listed = doc.CharacterValueCharacters[i] == characters;
    const CString defaults = listed ? doc.GetDefaultPhoneticFeatureCodes() : CString();
    const int found = FindCharacterRow(doc, characters);
    if (found < 0 || characters.IsEmpty())
        return FALSE;
    // A character outside the alphabet, or a capital, has no row to write.
    if (found == 0 && (!listed || doc.CurrentRecordset->GetRecordCount() > 0))
        return TRUE;
    return WriteFoundCharacterRow(doc, found, characters, defaults, field, text);
}

BOOL WriteFoundCharacterRow(CQM1Doc& doc, int found, const CString& characters, const CString& defaults,
                            LPCTSTR field, const CString& text)
{
    CDaoRecordset& rs = *doc.CurrentRecordset;
    try {
        if (found == 0) {
            // A character of the alphabet that was never given values gets
            // its row now, with the defaults besides the field written.
            rs.AddNew();
            rs.SetFieldValue(u"Characters", characters);
            rs.SetFieldValue(u"Values", defaults);
            rs.SetFieldValue(u"Valid", COleVariant(1L, VT_BOOL));
        } else {
            rs.Edit();
        }
        rs.SetFieldValue(field, text);
        rs.Update();
        return TRUE;
    } catch (const CDaoException& e) {
        return doc.AbandonRecordsetWrite(u"Couldn't update the record--Exception: ", e);
    }
}

// The phonetic feature rows of a language's project with the one at the
// position (from 1) current; FALSE when there is no such row.
BOOL OpenPhoneticFeatureAt(CQM1Doc& doc, int position, const CString& language)
{
    const CString database = language.IsEmpty() ? doc.CurrentLanguage : language;
    if (position < 1 || !doc.IsOpenableDatabaseName(database) || !doc.OpenDatabase(database) ||
        !doc.OpenQueryRecordset(u"PhoneticFeatures", u"SELECT * FROM PhoneticFeatures"))
        return FALSE;
    try {
        if (position > doc.CurrentRecordset->GetRecordCount())
            return FALSE;
        doc.CurrentRecordset->SetAbsolutePosition(position - 1);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

// The value list part of a feature's entry: all after the first "^".
CString EntryValues(const CString& entry)
{
    const int caret = entry.Find(u'^');
    return caret < 0 ? entry : entry.Mid(caret + 1);
}

}  // namespace

BOOL CQM1Doc::SetCharacterValues(CString characters, CString values)
{
    return WriteCharacterField(*this, characters, u"Values", values);
}

BOOL CQM1Doc::SetCharacterComments(CString characters, CString comments)
{
    return WriteCharacterField(*this, characters, u"Comments", comments);
}

int CQM1Doc::GetPhoneticFeatureCount(CString language)
{
    const CString database = language.IsEmpty() ? CurrentLanguage : language;
    if (!IsOpenableDatabaseName(database) || !OpenDatabase(database) ||
        !OpenQueryRecordset(u"PhoneticFeatures", u"SELECT * FROM PhoneticFeatures"))
        return 0;
    try {
        return static_cast<int>(CurrentRecordset->GetRecordCount());
    } catch (const CDaoException&) {
        return 0;
    }
}

CString CQM1Doc::GetPhoneticFeatureName(int position, CString language)
{
    if (!OpenPhoneticFeatureAt(*this, position, language))
        return CString();
    return ReadText(*CurrentRecordset, u"FeatureName");
}

CString CQM1Doc::GetPhoneticFeatureEntry(int position, CString language)
{
    if (!OpenPhoneticFeatureAt(*this, position, language))
        return CString();
    return ReadText(*CurrentRecordset, u"FeatureName") + u"^" + ReadText(*CurrentRecordset, u"FeatureValues");
}

void CQM1Doc::GetPhoneticFeatureComment(CString featureName, CString& comment, CString& commentFonts)
{
    comment.Empty();
    commentFonts.Empty();
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(u"PhoneticFeatures", u"SELECT * FROM PhoneticFeatures WHERE FeatureName=?",
                            {COleVariant(featureName)}))
        return;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            if (ReadText(*CurrentRecordset, u"FeatureName") == featureName) {
                comment = ReadText(*CurrentRecordset, u"Comment");
                commentFonts = ReadText(*CurrentRecordset, u"CommentFonts");
                return;
            }
        }
    } catch (const CDaoException&) {
    }
}

TCHAR CQM1Doc::GetPhoneticFeatureValueCode(int position, CString valueName)
{
    const CString values = u"|" + EntryValues(GetPhoneticFeatureEntry(position, CString()));
    const CString key = u"|" + valueName + u"/";
    const int at = values.Find(key);
    if (at < 0 || at + key.GetLength() >= values.GetLength())
        return 0;
    return values[at + key.GetLength()];
}

CString CQM1Doc::GetPhoneticFeatureValueName(int position, CString code, CString language)
{
    const CString values = EntryValues(GetPhoneticFeatureEntry(position, language));
    const int at = values.Find(u"/" + code + u"|");
    if (at >= 0) {
        const CString before = values.Left(at);
        return before.Mid(before.ReverseFind(u'|') + 1);
    }
    const int slash = values.Find(u'/');
    return slash < 0 ? CString() : values.Left(slash);
}

CString CQM1Doc::GetPhoneticFeatureValueNames(int position)
{
    CString rest = EntryValues(GetPhoneticFeatureEntry(position, CString()));
    CString names;
    // Each pass drops at least the name and its "/", so the walk ends.
    for (int slash = rest.Find(u'/'); slash >= 0; slash = rest.Find(u'/')) {
        names += rest.Left(slash) + u"\t";
        rest = rest.Mid(slash + 3);
    }
    if (!names.IsEmpty())
        names = names.Left(names.GetLength() - 1);
    return names;
}
