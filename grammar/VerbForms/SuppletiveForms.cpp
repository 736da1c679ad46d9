/*
 * Edits the text of a suppletive-forms table, in which a verb has one layer that starts with its
 * ID and ends with its form. Apply splits layers and comments into parallel lists, changes, drops
 * or adds the layer of one ID, and joins both lists again. The helpers find the form inside a
 * layer, build new layers, and take comments apart into their two halves. The n-th comment belongs
 * to the n-th layer, so the two lists have to stay in step.
 */
#include "grammar/VerbForms/SuppletiveForms.h"

#include <vector>

namespace {

const CString kLayerEnd = u"~!!~";
const CString kCommentJoin = u"~$~";
const CString kCellStart = u">|<";
const CString kTableHead = u">|<1|1|>|<2|200|";

// The "~!!~"-ended pieces of a text; a last piece without it counts.
std::vector<CString> Pieces(const CString& text)
{
    std::vector<CString> pieces;
    int start = 0;
    while (start < text.GetLength()) {
        // An empty piece between two separators is kept, which preserves the numbering that pairs
        // comments with layers.
        int end = text.Find(kLayerEnd, start);
        if (end < 0)
            end = text.GetLength();
        pieces.push_back(text.Mid(start, end - start));
        start = end + kLayerEnd.GetLength();
    }
    return pieces;
}

CString FirstCell(const CString& layer)
{
    const int cell = layer.Find(kCellStart);
    return cell >= 0 ? layer.Left(cell) : layer;
}

// The layer's own form: the text of its last cell before any " (name)".
// Gives its start and length; FALSE when the layer has no closed last cell.
BOOL FormCell(const CString& layer, int& start, int& length)
{
    if (layer.GetLength() < 2 || layer[layer.GetLength() - 1] != u'|')
        return FALSE;
    const int closing = layer.GetLength() - 1;
    // For a layer ending in "|went (Past)|", the search skips the closing bar, finds the one
    // before "went", and the form is the four characters up to " (".
    const int opening = layer.Left(closing).ReverseFind(u'|');
    if (opening < 0)
        return FALSE;
    start = opening + 1;
    const CString cell = layer.Mid(start, closing - start);
    const int name = cell.Find(u" (");
    length = name >= 0 ? name : cell.GetLength();
    return TRUE;
}

// Apply passes one string as both comment and result, so the split has to come before result is
// written. If there is no editor or it returns false, the comment stays unchanged.
void EditComment(const CString& comment, CString& result, const CSuppletiveForms::CommentEditor& edit)
{
    CString first, second;
    CSuppletiveForms::SplitComment(comment, first, second);
    result = comment;
    if (edit && edit(first, second))
        result = first + kCommentJoin + second;
}

}  // namespace

// A comment without the separator gives two empty halves.
void CSuppletiveForms::SplitComment(const CString& comment, CString& first, CString& second)
{
    const int join = comment.Find(kCommentJoin);
    if (join < 0) {
        first.Empty();
        second.Empty();
        return;
    }
    first = comment.Left(join);
    second = comment.Mid(join + kCommentJoin.GetLength());
}

// The dialog's separator "~!~" differs from the stored "~$~"; "a~!~b" gives a and b.
void CSuppletiveForms::ReadDialogText(const CString& text, CString& first, CString& second)
{
    const int join = text.Find(u"~!~");
    if (join < 0) {
        first = text;  // the second part keeps its value
        return;
    }
    first = text.Left(join);
    second = text.Mid(join + 3);
}

// Starts a table that has no layer to copy from. ID V12 with entry "Past@P" and form "went" ends
// in "|Past@P|went (Past)|" when the name is shown.
CString CSuppletiveForms::FirstLayer(const CString& id, const CString& formEntry, const CString& form,
                                     const CString& formName, BOOL showName)
{
    CString layer = id + kTableHead + formEntry + u"|" + form;
    if (showName)
        layer += u" (" + formName + u")";
    return layer + u"|";
}

// Keeps the template's cells but swaps its ID and form: from a V12 layer ending in "|went
// (Past)|", ID V30 and "saw" give a V30 layer ending in "|saw (Past)|".
CString CSuppletiveForms::BuildSuppletiveLayer(const CString& id, const CString& templateLayer, const CString& form)
{
    const int cell = templateLayer.Find(kCellStart);
    CString s = id + (cell >= 0 ? templateLayer.Mid(cell) : CString());
    // The closing bar is cut off so that ReverseFind meets the bar that opens the last cell; it is
    // put back on return.
    s = s.Left(s.GetLength() - 1);
    const int bar = s.ReverseFind(u'|');
    const CString head = bar >= 0 ? s.Left(bar + 1) : CString();
    CString tail;
    for (int at = s.Find(u" ("); at >= 0; at = s.Find(u" (", at + 1))
        tail = s.Mid(at);
    return head + form + tail + u"|";
}

CSuppletiveForms::Outcome CSuppletiveForms::Apply(Table& table, const CString& id, const CString& old,
                                                  const CString& form, const CString& formEntry, BOOL showName,
                                                  const CommentEditor& editComment)
{
    const std::vector<CString> layers = Pieces(table.parsing);
    const std::vector<CString> comments = Pieces(table.comments);
    CString parsing, newComments;
    int handled = -1;
    for (int i = 0; i < int(layers.size()); ++i) {
        CString layer = layers[i];
        // A layer beyond the end of the comment list gets an empty comment, which is written back
        // and brings the lists into step.
        CString comment = i < int(comments.size()) ? comments[i] : CString();
        // Only the first layer with this ID is edited; a later duplicate is copied unchanged.
        if (handled < 0 && FirstCell(layer) == id) {
            handled = i;
            if (form.IsEmpty()) {
                layer.Empty();
                // The added comma lets every ID be found between commas, so V1 doesn't match
                // inside V12. Removing V30 from "V12,V30," leaves "V12,".
                CString ids = u"," + table.targetWord;
                const int at = ids.Find(u"," + id + u",");
                if (at >= 0)
                    ids = ids.Left(at) + ids.Mid(at + id.GetLength() + 1);
                table.targetWord = ids.Mid(1);
            } else {
                int start = 0, length = 0;
                // Returns before the table is touched, so the caller's strings are still the old
                // ones.
                if (!FormCell(layer, start, length) || layer.Mid(start, length) != old)
                    return Outcome::OldMissing;
                layer = layer.Left(start) + form + layer.Mid(start + length);
                EditComment(comment, comment, editComment);
            }
        }
        // A removed layer is empty here, and its comment is dropped with it.
        if (!layer.IsEmpty()) {
            parsing += layer + kLayerEnd;
            newComments += comment + kLayerEnd;
        }
    }
    if (handled < 0) {
        if (form.IsEmpty())
            return Outcome::Nothing;
        const int at = formEntry.Find(u'@');
        const CString name = at >= 0 ? formEntry.Left(at) : formEntry;
        // The last layer serves as the pattern, so formEntry's values and showName count only for
        // the first layer of a table.
        parsing += (layers.empty() ? FirstLayer(id, formEntry, form, name, showName)
                                   : BuildSuppletiveLayer(id, layers.back(), form)) +
                   kLayerEnd;
        table.targetWord += id + u",";
        CString first, second;
        // Without an edited comment the list ends one short, which the next call reads as an empty
        // comment.
        if (editComment && editComment(first, second))
            newComments += first + kCommentJoin + second + kLayerEnd;
    }
    table.parsing = parsing;
    table.comments = newComments;
    if (handled < 0)
        return Outcome::Added;
    return form.IsEmpty() ? Outcome::Removed : Outcome::Changed;
}
