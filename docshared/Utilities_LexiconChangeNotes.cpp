// Notes on edited stems in an entry's comment, and the suppletive forms that
// entries keep in the Suppletive Forms rules of their lexical forms.
#include "docshared/Utilities.h"

#include <utility>

#include "document/QM1Doc.h"
#include "shared/TextParts.h"
#include "document/ReferenceUtils.h"

namespace {

// Ends each row of a suppletive table and, in a second text, each row's comment. The two texts are
// matched by order alone, so they must be cut and rebuilt in step.
const char16_t* const RowSeparator = u"~!!~";
// SetSuppletiveForm skips this separator by a fixed 3 characters, so its length must not change on
// its own.
const char16_t* const CommentSeparator = u"~$~";
const char16_t* const GlossSeparator = u"~!~";

// Asks for a row's gloss and comment, starting from the given ones; the row
// comment "gloss~$~comment", or nothing when the person cancels.
BOOL AskRowComment(CQM1Doc* doc, const CString& gloss, const CString& comment, CString& rowComment)
{
    if (!CUtilities::SuppletiveGlossDialog)
        return FALSE;
    CString text = gloss + GlossSeparator + comment;
    if (!CUtilities::SuppletiveGlossDialog(doc, text))
        return FALSE;
    // The gloss is taken off the front, which leaves the comment in text for the next line. Until
    // here rowComment is untouched, so a cancelled dialog keeps what the caller had.
    const CString newGloss = TakePart(text, GlossSeparator);
    rowComment = newGloss + CommentSeparator + text;
    return TRUE;
}

}  // namespace

// The font runs receive four text lengths, the start and end of each stem. With an empty comment
// and no runs, "go" changed to "went" gives "19,21,27,31,". Comment and runs must be passed and
// stored as a pair, since the numbers count from the start of the whole comment. Nothing happens
// when either pointer is null.
void CUtilities::FormatLexiconChangeNote(CString oldStem, CString newStem, CString* comment, CString* commentFonts,
                                         BOOL withReference)
{
    if (!comment || !commentFonts)
        return;
    // The stems are cleaned before any position is taken, so the runs fit the text as it is shown.
    // Only the first "^" of a stem becomes a space.
    for (CString* stem : {&oldStem, &newStem}) {
        *stem = RemoveBracketedParts(*stem);
        const int constituents = stem->Find(u'^');
        if (constituents >= 0)
            stem->SetAt(constituents, u' ');
    }
    CString text = *comment;
    // A missing last comma is added so that numbers do not run together: "5,9" followed by "19,"
    // would otherwise read "5,919,".
    CString runs = *commentFonts;
    if (runs.GetLength() >= 3 && runs.Right(1) != u",")
        runs += u",";

    // "5/2/2024 3:15:42 PM": the date, then the time without its seconds.
    const CString now = AfxGetLocalDateTimeText();
    const int space = now.Find(u' ');
    const CString date = space < 0 ? now : now.Left(space);
    CString rest = space < 0 ? CString() : now.Mid(space + 1);
    const CString clock = TakePart(rest, u" ");
    const CString time = clock.Left(clock.GetLength() - 3) + u" " + TakePart(rest, u" ");

    // Records the length of the text so far, so each call must stay exactly between the two
    // additions whose border it marks.
    auto mark = [&] {
        CString length;
        length.Format(u"%d,", text.GetLength());
        runs += length;
    };
    text += u" Stem edited from '";
    mark();
    text += oldStem;
    mark();
    text += u"' to '";
    mark();
    text += newStem;
    mark();
    text += u"' on " + date + u" at " + time;
    // The reference is the only piece that needs the document; without one the note is still
    // written, just without "for".
    if (withReference && m_pDoc) {
        const int sourceTextType = m_pDoc->CurrentSourceTextType;
        int book = 0, chapter = 0, verse = 0;
        m_pDoc->GetDevelopmentReference(&book, &chapter, &verse, sourceTextType);
        text += u" for " + CReferenceUtils::FormatReference(book, chapter, verse, sourceTextType, m_pDoc);
    }
    text += u". ";
    *comment = text;
    *commentFonts = runs;
}

void CUtilities::AddLexiconChangeNote(int category, int entry, const CString& oldStem, const CString& newStem,
                                      BOOL withReference)
{
    if (!m_pDoc)
        return;
    CString comment = m_pDoc->GetTargetEntryField(category, entry, 2);
    CString commentFonts = m_pDoc->GetTargetEntryField(category, entry, 7);
    FormatLexiconChangeNote(oldStem, newStem, &comment, &commentFonts, withReference);
    m_pDoc->SetTargetEntryField(category, entry, 2, comment);
    m_pDoc->SetTargetEntryField(category, entry, 6, commentFonts);
}

// A model ending in "|go (past)|" with the new form "went" gives a row ending in "|went (past)|".
// All cells between the id and the form are taken over as they are.
CString CUtilities::MakeSuppletiveRow(CString entryId, CString newForm, CString modelRow)
{
    const int cells = modelRow.Find(CellSeparator);
    CString row = entryId + (cells < 0 ? modelRow : modelRow.Mid(cells));
    // The closing "|" comes off first, so that the search from the right below meets the bar in
    // front of the form.
    row = row.Left(row.GetLength() - 1);
    int note = -1;
    // The last " (" starts the note, so a form that has brackets of its own keeps them out of it.
    for (int at = row.Find(u" ("); at >= 0; at = row.Find(u" (", at + 1))
        note = at;
    const CString kept = note < 0 ? CString() : row.Mid(note);
    const int lastBar = row.ReverseFind(u'|');
    return (lastBar < 0 ? row : row.Left(lastBar)) + u"|" + newForm + kept + u"|";
}

// Looks through the group's rules for the first one of kind 5, changes, adds or removes the
// entry's row there, and returns. Only when no such rule exists does control reach the end, where
// one is made. Rows, row comments and the id list describe the same entries and are saved
// together.
void CUtilities::SetSuppletiveForm(int category, int entry, int formNumber, CString oldForm, CString newForm,
                                   BOOL askGloss, BOOL askNewRuleGloss)
{
    if (!m_pDoc)
        return;
    CQM1Doc& doc = *m_pDoc;
    const CTargetLexicon::Category* lists = doc.TargetLexicon.Get(category);
    if (!lists || entry < 0 || entry >= lists->Count || !lists->HasSlot(entry))
        return;
    const CString id = lists->EntryID.GetAt(entry);
    // A form the category does not have has no group to keep the form in.
    const CString formName = doc.GetLexicalFormName(category, formNumber, CString());
    if (formName.IsEmpty())
        return;
    // Exactly one space asks for removal; an empty newForm does not.
    const bool removing = newForm == u" ";
    // A fresh row: id, the cells of a one-row table, an empty label, the form.
    const CString freshRow = id + u">|<1|1|>|<2|200|" + u"|" + newForm + u"|";

    const int count = doc.CountRulesInGroup(0, category, formName, TRUE, CString());
    for (int i = 1; i <= count; ++i) {
        int kind = 0, modification = 0, status = 1;
        CString name, parsing, baseForm, morpheme, ids, comment, infix, triggers, commentFonts, tableComments,
            nameFonts, topics;
        const int position = doc.LoadLexicalRule(category, formName, i, kind, name, modification, parsing, baseForm,
                                                 morpheme, ids, comment, status, infix, triggers, commentFonts,
                                                 tableComments, nameFonts, topics, CString());
        if (position < 0 || kind != 5)
            continue;

        // Rows and comments are taken off in step until the entry's row turns up. What follows
        // that row stays in rows and comments and is appended unread. When no row matches, lastRow
        // ends as the table's last row, the model for a new one.
        CString rows = parsing, comments = tableComments, newRows, newComments, lastRow;
        bool found = false;
        while (!rows.IsEmpty() && !found) {
            CString row = TakePart(rows, RowSeparator);
            CString rowComment = TakePart(comments, RowSeparator);
            lastRow = row;
            const int cell = row.Find(CellSeparator);
            // The whole first cell is compared, so id 1 does not match the row of id 12.
            if ((cell < 0 ? row : row.Left(cell)) == id) {
                found = true;
                if (removing) {
                    // The added comma lets the search match whole ids only, the first one too. For
                    // id 12, "3,12,7," becomes ",3,12,7,", loses "12," and ends as "3,7,".
                    CString list = u"," + ids;
                    const int at = list.Find(u"," + id + u",");
                    if (at >= 0)
                        list.Delete(at + 1, id.GetLength() + 1);
                    ids = list.Mid(1);
                    // Skips the two additions at the foot of the loop, so the row and its comment
                    // drop out together.
                    continue;
                }
                // The form is the row's last cell; only there is the old
                // form replaced, never in the numbers before it.
                if (oldForm.Left(1) == u"&")
                    oldForm = oldForm.Mid(1);
                // Without its closing "|", the row's last bar is the one before the form. A row
                // with no bar at all gives formCell 0 and is left unchanged.
                const CString body = row.Right(1) == u"|" ? row.Left(row.GetLength() - 1) : row;
                const int formCell = body.ReverseFind(u'|') + 1;
                // An old form the cell does not start with (none shown, or
                // one the entry's text no longer holds) is not put beside
                // the stored one: the cell's form, before any " (" note,
                // is replaced.
                int replaced = oldForm.GetLength();
                if (oldForm.IsEmpty() || body.Mid(formCell).Left(oldForm.GetLength()) != oldForm) {
                    const CString cell = body.Mid(formCell);
                    int note = -1;
                    for (int at = cell.Find(u" ("); at >= 0; at = cell.Find(u" (", at + 1))
                        note = at;
                    replaced = note < 0 ? cell.GetLength() : note;
                }
                // Only the replaced length goes: in "|went (x)|" the old form "went" and the new
                // "gone" give "|gone (x)|".
                if (formCell > 0)
                    row = row.Left(formCell) + newForm + row.Mid(formCell + replaced);
                const int split = rowComment.Find(CommentSeparator);
                const CString gloss = split < 0 ? CString() : rowComment.Left(split);
                const CString note = split < 0 ? CString() : rowComment.Mid(split + 3);
                // Cancelling leaves the row's old comment, but the new form is still saved.
                if (askGloss)
                    AskRowComment(m_pDoc, gloss, note, rowComment);
            }
            newRows += row + RowSeparator;
            newComments += rowComment + RowSeparator;
        }
        if (found) {
            newRows += rows;
            newComments += comments;
        } else {
            // Nothing to remove for an entry without a row.
            if (removing)
                return;
            // A last row without cells, as in an empty table, cannot serve as a model, so the
            // one-row pattern is used instead.
            newRows += (lastRow.Find(CellSeparator) < 0 ? freshRow : MakeSuppletiveRow(id, newForm, lastRow)) +
                RowSeparator;
            ids += id + u",";
            CString rowComment = CommentSeparator;
            if (askGloss)
                AskRowComment(m_pDoc, CString(), CString(), rowComment);
            newComments += rowComment + RowSeparator;
        }
        // Happens only when the removed row was the table's sole one.
        if (newRows.IsEmpty()) {
            if (doc.OpenDatabase(doc.CurrentLanguage) && doc.OpenRuleRowAt(u"Rules_Lexical", position)) {
                try {
                    doc.CurrentRecordset->Delete();
                    doc.MarkRulesStale(0);
                } catch (const CDaoException& e) {
                    CQM1Doc::ShowEngineError(u"Couldn't delete the record--Exception: ", e);
                }
            }
            return;
        }
        // Everything not changed here goes back as it was loaded, so a new field of the rule must
        // be passed through both calls.
        doc.SaveLexicalRule(position, category, formName, kind, name, modification, newRows, baseForm, morpheme, ids,
                            comment, status, infix, triggers, commentFonts, newComments, nameFonts, topics);
        return;
    }

    if (removing)
        return;
    // The group's first suppletive form: its rule is made. Its gloss is always
    // asked for.
    CString rowComment = CommentSeparator;
    // askGloss plays no part for a new rule. A cancelled dialog leaves the bare separator as the
    // row's comment.
    if (askNewRuleGloss)
        AskRowComment(m_pDoc, CString(), CString(), rowComment);
    // The -1 stands where a stored rule's position would go. Kind 5 is what lets the loop above
    // find this rule the next time.
    doc.SaveLexicalRule(-1, category, formName, 5, u"  Suppletive Forms", 3, freshRow + RowSeparator,
                        u"Current entry", CString(), id + u",", CString(), TRUE, CString(), CString(), CString(),
                        rowComment + RowSeparator, CString(), CString());
}
