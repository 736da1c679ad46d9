// The vocabulary quiz's data: per word of the lexicon and per expression
// typed in for the quiz (VocabularyQuizzer), whether it is asked from its
// target form, gloss or audio and how difficult it was found.
#include "document/QM1Doc.h"

#include "platform/ui.h"

namespace {

// Reads and changes the quiz marks kept as columns of the word tables and of the VocabularyQuizzer
// table, in the database of CurrentLanguage. A table number picks the table and a zero-based
// position picks the record. The row methods go through OpenQuizRow, which leaves the shared
// CurrentRecordset on the row; the reading or editing that follows relies on that position, so
// nothing may reopen or move the recordset in between. Counting and adding open the table
// directly, since they need no existing row. Readers swallow a CDaoException, while the methods
// that write report it through ShowEngineError.
LPCTSTR QuizTableName(int table)
{
    static const LPCTSTR categories[8] = {u"Nouns",       u"Verbs",        u"Adjectives", u"Adverbs",
                                          u"Adpositions", u"Conjunctions", u"Pronouns",   u"Particles"};
    if (table >= 0 && table < 8)
        return categories[table];
    // Other numbers, such as 8 or -1, give nullptr, which OpenQuizRow turns into FALSE before it
    // opens a database.
    return table == 16 ? u"VocabularyQuizzer" : nullptr;
}

// A field that holds no Boolean, such as NULL, counts as asked. A true VARIANT Boolean is -1 while
// the fallback is 1, so test the result against zero, not against 1.
int AskedOf(CDaoRecordset& rs, LPCTSTR field)
{
    const COleVariant v = rs.GetFieldValue(field);
    return v.vt == VT_BOOL ? v.boolVal : 1;
}

// Accepts a 16-bit integer, the type SetVocabularyQuizzerDifficulty stores; a NULL or another type
// reads as 0.
int DifficultyOf(CDaoRecordset& rs, LPCTSTR field)
{
    const COleVariant v = rs.GetFieldValue(field);
    return v.vt == VT_I2 ? v.iVal : 0;
}

// The six marks of the current row, in the order of their columns.
void ReadMarks(CDaoRecordset& rs, int& askTarget, int& askGloss, int& difficultTarget, int& difficultGloss,
               int& askAudio, int& difficultAudio)
{
    // The references are filled one by one, so an exception halfway leaves some of them changed.
    // Callers pass a local array to keep their own outputs whole.
    askTarget = AskedOf(rs, u"VocabularyQuizzerTarget");
    askGloss = AskedOf(rs, u"VocabularyQuizzerGloss");
    askAudio = AskedOf(rs, u"VocabularyQuizzerAudio");
    difficultTarget = DifficultyOf(rs, u"VocabularyQuizzerDifficultTarget");
    difficultGloss = DifficultyOf(rs, u"VocabularyQuizzerDifficultGloss");
    difficultAudio = DifficultyOf(rs, u"VocabularyQuizzerDifficultAudio");
}

}  // namespace

BOOL CQM1Doc::OpenQuizRow(int table, int row)
{
    LPCTSTR name = QuizTableName(table);
    if (!name || row < 0 || !OpenDatabase(CurrentLanguage) || !TableExists(name) || !OpenTableRecordset(name))
        return FALSE;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        // MoveLast throws on an empty recordset, so this test has to come first.
        if (rs.IsEOF())
            return FALSE;
        // The absolute position of the last record gives the size. With 5 records it is 4, so row
        // 4 is accepted and row 5 refused.
        rs.MoveLast();
        // A row at the count is past the last one.
        if (row >= rs.GetAbsolutePosition() + 1)
            return FALSE;
        rs.SetAbsolutePosition(row);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

// The outputs keep the caller's values when the table number is outside 0 to 7, the row is missing
// or a read fails, so the caller must set them beforehand.
void CQM1Doc::GetQuizLexiconEntry(int table, int row, int& askTarget, int& askGloss, int& difficultTarget,
                                  int& difficultGloss, int& askAudio, int& difficultAudio)
{
    if (table < 0 || table > 7 || !OpenQuizRow(table, row))
        return;
    try {
        // All six marks are read before the first output is assigned, so a failing read changes
        // none of them.
        int marks[6];
        ReadMarks(*CurrentRecordset, marks[0], marks[1], marks[2], marks[3], marks[4], marks[5]);
        askTarget = marks[0];
        askGloss = marks[1];
        difficultTarget = marks[2];
        difficultGloss = marks[3];
        askAudio = marks[4];
        difficultAudio = marks[5];
    } catch (const CDaoException&) {
    }
}

void CQM1Doc::GetQuizExpression(int row, CString& target, CString& gloss, int& askTarget, int& askGloss,
                                int& difficultTarget, int& difficultGloss, int& askAudio, int& difficultAudio)
{
    if (!OpenQuizRow(16, row))
        return;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        const COleVariant t = rs.GetFieldValue(u"Target");
        const COleVariant g = rs.GetFieldValue(u"Gloss");
        int marks[6];
        ReadMarks(rs, marks[0], marks[1], marks[2], marks[3], marks[4], marks[5]);
        // Assigned after the last read that can throw, so texts and marks change together or not
        // at all. A NULL text becomes an empty string.
        target = t.IsText() ? t.bstrVal : CString();
        gloss = g.IsText() ? g.bstrVal : CString();
        askTarget = marks[0];
        askGloss = marks[1];
        difficultTarget = marks[2];
        difficultGloss = marks[3];
        askAudio = marks[4];
        difficultAudio = marks[5];
    } catch (const CDaoException&) {
    }
}

// A result of 0 can mean an empty table, a missing one or a failed read.
int CQM1Doc::GetVocabularyQuizzerCount()
{
    if (!OpenDatabase(CurrentLanguage) || !TableExists(u"VocabularyQuizzer") ||
        !OpenTableRecordset(u"VocabularyQuizzer"))
        return 0;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        if (rs.IsEOF())
            return 0;
        rs.MoveLast();
        // Positions start at 0: the last of 3 records stands at 2, which gives 3.
        return static_cast<int>(rs.GetAbsolutePosition()) + 1;
    } catch (const CDaoException&) {
        return 0;
    }
}

// Row -1 appends an expression; a row from 0 up has its two texts replaced and keeps its marks.
// Other negative rows are refused by OpenQuizRow.
void CQM1Doc::WriteVocabularyQuizzerRecord(int row, CString target, CString gloss)
{
    const bool adding = row == -1;
    if (adding) {
        if (!OpenDatabase(CurrentLanguage) || !TableExists(u"VocabularyQuizzer") ||
            !OpenTableRecordset(u"VocabularyQuizzer"))
            return;
    } else if (!OpenQuizRow(16, row)) {
        return;
    }
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // Field values can be set only between AddNew or Edit and the Update that stores them.
        if (adding)
            rs.AddNew();
        else
            rs.Edit();
        rs.SetFieldValue(u"Target", target);
        rs.SetFieldValue(u"Gloss", gloss);
        if (adding) {
            // The quiz reads its marks from the VocabularyQuizzer columns
            // alone; SelectTarget and SelectGloss are kept as stored projects
            // have them, but a new expression is asked both ways by its marks.
            const COleVariant yes(short(-1), VT_BOOL);
            rs.SetFieldValue(u"SelectTarget", yes);
            rs.SetFieldValue(u"SelectGloss", yes);
            rs.SetFieldValue(u"VocabularyQuizzerTarget", yes);
            rs.SetFieldValue(u"VocabularyQuizzerGloss", yes);
        }
        rs.Update();
    } catch (const CDaoException& e) {
        // The exception may have come before the edit began or after, so the mode is checked
        // before the pending edit is dropped.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(adding ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ",
                        e);
        CloseRecordset();
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
        CloseRecordset();
    }
}

// Rows are positions, so deleting row 2 makes the former row 3 answer to 2 at the next opening.
// Row numbers a caller has kept must be renewed.
void CQM1Doc::DeleteVocabularyQuizzerRow(int row)
{
    if (!OpenQuizRow(16, row))
        return;
    try {
        CurrentRecordset->Delete();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete the record--Exception: ", e);
    }
}

// The kinds here are 0, 3 and 7, while SetVocabularyQuizzerEntry takes 1, 4 and 6 for the matching
// ask marks; the two sets must not be mixed. Another kind leaves the columns unchanged.
void CQM1Doc::SetVocabularyQuizzerDifficulty(int table, int row, int kind, int value)
{
    if (!OpenQuizRow(table, row))
        return;
    LPCTSTR field = kind == 0 ? u"VocabularyQuizzerDifficultTarget"
                  : kind == 3 ? u"VocabularyQuizzerDifficultAudio"
                  : kind == 7 ? u"VocabularyQuizzerDifficultGloss"
                              : nullptr;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        rs.Edit();
        if (field)
            rs.SetFieldValue(field, COleVariant(static_cast<short>(value)));
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// FALSE means that the edit threw. A row that OpenQuizRow refuses gives TRUE with nothing written.
BOOL CQM1Doc::SetVocabularyQuizzerEntry(int table, int row, int kind, int value)
{
    if (!OpenQuizRow(table, row))
        return TRUE;
    LPCTSTR field = kind == 1 ? u"VocabularyQuizzerTarget"
                  : kind == 4 ? u"VocabularyQuizzerAudio"
                  : kind == 6 ? u"VocabularyQuizzerGloss"
                              : nullptr;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        rs.Edit();
        if (field)
            rs.SetFieldValue(field, COleVariant(static_cast<short>(value), VT_BOOL));
        rs.Update();
        return TRUE;
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
}
