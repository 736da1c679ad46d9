// Editing the stored lists behind the list picker: semantic domains (modes
// 1-3), grammar topics (4), residue topics (22), lexical-form groups (23, 24)
// and target features (18). Every change is stored at once and the list is
// then filled again from what is stored; Cancel undoes nothing stored.
#include "docshared/SemanticDomainNamesDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "shared/TextParts.h"

namespace {

// Both characters are separators in the stored topic text, whose items read "name/number|". A name
// that held one of them would be cut in the wrong place when the text is next split.
const char16_t* const PickerTopicBarMessage =
    u"A vertical bar ('|') is not allowed in Grammar Topic names.  Please enter another name.";
const char16_t* const PickerTopicSlashMessage =
    u"A forward slash ('/') is not allowed in Grammar Topic names.  Please enter another name.";
const char16_t* const PickerTopicExistsMessage = u"This topic is already in the list.";

bool IsPickerDomainMode(int mode) { return mode >= 1 && mode <= 3; }

// Replaces the name of the first "|name/" item (the list seen with a "|" in
// front, so that a longer name ending in the same text is not matched).
bool RenamePickerTopicItem(CString& topics, const CString& oldName, const CString& newName)
{
    // Positions in barred are one higher than in topics. Renaming "Verb" to "Verbs" in
    // "Noun/1|Verb/2|" finds the bar at 7, keeps the first 8 characters, resumes at 12 with "/2|",
    // and Mid(1) then takes the extra front bar off again. The number stays with the topic.
    const CString barred = u"|" + topics;
    const int at = barred.Find(u"|" + oldName + u"/");
    if (at < 0)
        return false;
    const CString renamed = barred.Left(at + 1) + newName + barred.Mid(at + 1 + oldName.GetLength());
    topics = renamed.Mid(1);
    return true;
}

}  // namespace

// Gives one more than the highest number in use, so gaps are not filled: "A/3|B/7|" yields "8" and
// an empty text yields "1". Items without a slash, or with anything but digits after their first
// slash, are passed over.
CString CSemanticDomainNamesDlg::NextGrammarTopicNumber(const CString& topics)
{
    long next = 1;
    for (const CString& item : SplitAt(topics, u"|")) {
        const int slash = item.Find(u'/');
        if (slash < 0)
            continue;
        const CString digits = item.Mid(slash + 1);
        long number = 0;
        bool valid = !digits.IsEmpty();
        for (int i = 0; i < digits.GetLength() && valid; ++i) {
            // The limit is tested before the multiplication, so the largest result is 1000000009,
            // which still fits a 32-bit long. A longer number makes the item count as invalid.
            if (digits[i] < u'0' || digits[i] > u'9' || number > 100000000)
                valid = false;
            else
                number = number * 10 + (digits[i] - u'0');
        }
        if (valid && number + 1 > next)
            next = number + 1;
    }
    CString text;
    text.Format(u"%ld", next);
    return text;
}

// Puts item in front of the n-th entry, counting from 0. The item must bring its own closing bar,
// because the rest of the list follows it directly: "C/3|" at 1 in "A/1|B/2|" gives
// "A/1|C/3|B/2|".
CString CSemanticDomainNamesDlg::InsertListItemAt(const CString& list, int n, const CString& item)
{
    int at = 0;
    for (int i = 0; i < n; ++i) {
        const int bar = list.Find(u'|', at);
        // Fewer than n bars means the position lies past the end, so the item is appended.
        if (bar < 0) {
            at = list.GetLength();
            break;
        }
        at = bar + 1;
    }
    CString head = list.Left(at);
    if (!head.IsEmpty() && head.Right(1) != u"|")
        head += u"|";
    return head + item + list.Mid(at);
}

// Expects a list without a closing bar. "A|B" goes to the document as it is, while ListText
// becomes "A|B|"; an empty list leaves ListText empty rather than a lone bar.
void CSemanticDomainNamesDlg::StoreDomainList(const CString& list)
{
    Document->SetSemanticDomainNames(Category, list);
    ListText = list.IsEmpty() ? CString() : list + u"|";
}

// Unlike StoreDomainList, this takes the text with its closing bar, and the document and ListText
// receive the same text.
void CSemanticDomainNamesDlg::StoreTopics(const CString& topics)
{
    Document->SetRuleTopics(topics);
    ListText = topics;
}

BOOL CSemanticDomainNamesDlg::CheckGrammarTopicName(const CString& name)
{
    // Both tests run, so a name with a bar and a slash brings up two messages. Duplicates are left
    // to the callers.
    BOOL ok = TRUE;
    if (name.Find(u'|') >= 0) {
        AfxMessageBox(PickerTopicBarMessage);
        ok = FALSE;
    }
    if (name.Find(u'/') >= 0) {
        AfxMessageBox(PickerTopicSlashMessage);
        ok = FALSE;
    }
    return ok;
}

// FALSE means the name was refused and nothing was stored; the callers then put the old text back
// into the cell.
BOOL CSemanticDomainNamesDlg::RenameGrammarTopic(const CString& oldName, const CString& newName)
{
    if (!CheckGrammarTopicName(newName))
        return FALSE;
    CString topics = Document->GetRuleTopics();
    // Two topics of one name could no longer be told apart by their rules.
    if (newName != oldName && (u"|" + topics).Find(u"|" + newName + u"/") >= 0) {
        AfxMessageBox(PickerTopicExistsMessage);
        return FALSE;
    }
    if (RenamePickerTopicItem(topics, oldName, newName))
        StoreTopics(topics);
    return TRUE;
}

void CSemanticDomainNamesDlg::OnAddButton()
{
    // In these two modes the button ticks every row and stores nothing, which is why it is handled
    // before the document is tested.
    if (Mode == 17 || Mode == 19) {
        for (long row = 0; row < RowCount(); ++row)
            SetCellText(row, 0, u"1");
        return;
    }
    if (Document)
        AddListEntry();
}

void CSemanticDomainNamesDlg::AddListEntry()
{
    const int promptMode = Mode == 4 ? 29 : Mode == 22 ? 60 : (Mode == 23 || Mode == 24) ? 56 : Mode == 18 ? 3 : 28;
    CString name;
    if (!PromptForText(promptMode, name))
        return;
    UpdateData(TRUE);

    if (Mode == 4) {
        if (name.Find(u'|') >= 0) {
            AfxMessageBox(PickerTopicBarMessage);
            return;
        }
        if (name.Find(u'/') >= 0) {
            AfxMessageBox(PickerTopicSlashMessage);
            return;
        }
        CString topics = Document->GetRuleTopics();
        // The comparison is case-sensitive and covers the whole name up to the slash, so "noun" is
        // accepted beside "Noun".
        if ((u"|" + topics).Find(u"|" + name + u"/") >= 0) {
            AfxMessageBox(PickerTopicExistsMessage);
            return;
        }
        const CString number = NextGrammarTopicNumber(topics);
        // Without a bar after the last item the new one would run into it, as in "A/1B/2|".
        if (!topics.IsEmpty() && topics.Right(1) != u"|")
            topics += u"|";
        topics += name + u"/" + number + u"|";
        StoreTopics(topics);
        // Selection holds topic numbers, not names. Adding the number before the refill makes the
        // new topic come up ticked: "3" becomes "3|4".
        Selection += Selection.IsEmpty() ? number : u"|" + number;
        FillDomainOrTopicList();
        return;
    }
    if (Mode == 18) {
        Document->AddTargetFeature(Category, name);
        FillTargetFeatureList();
        return;
    }
    if (Mode == 22) {
        // Asks again until the name has no apostrophe, each time starting from the refused text.
        // Cancelling the repeated prompt adds nothing.
        while (name.Find(u'\'') >= 0) {
            AfxMessageBox(u"You can't use an apostrophe or a single quotation mark (')in a Residue Topic Name.  "
                          u"Please enter a new name that doesn't include an apostrophe or a  single quotation mark.");
            if (!PromptForText(61, name))
                return;
        }
        Document->AddResidueTopicName(name);
        FillResidueTopicList();
        return;
    }
    if (Mode == 23 || Mode == 24) {
        Document->AddLexicalFormGroup(Category, name);
        FillFormGroupList();
        return;
    }
    if (!IsPickerDomainMode(Mode))
        return;
    // Domain items carry no number, so only the bar is a separator here and a slash may be part of
    // a name.
    if (name.Find(u'|') >= 0) {
        AfxMessageBox(u"A vertical bar ('|') is not allowed in Semantic Domain names.  Please enter another name.");
        return;
    }
    CString list;
    // The new list is built from the grid rows, not from the stored text. Blank rows are dropped:
    // "Body", "" and "Food" with the new name "Tools" give "Body|Food|Tools". A duplicate returns
    // before anything is stored.
    for (long row = 0; row < RowCount(); ++row) {
        const CString text = CellText(row, 1);
        if (text == name) {
            AfxMessageBox(u"This semantic domain name is already in the list.");
            return;
        }
        if (!text.IsEmpty())
            list += list.IsEmpty() ? text : u"|" + text;
    }
    list += list.IsEmpty() ? name : u"|" + name;
    StoreDomainList(list);
    FillDomainOrTopicList();
}

void CSemanticDomainNamesDlg::OnCellMouseDownGrid1661(short, long row, long column, long /*shift*/,
                                                      long* /*cancel*/)
{
    if (Mode == 10) {
        // A concept's own comment, stored at once.
        if (row < 0 || column < 1 || !Document || !EditConceptComment)
            return;
        // The number under which the document is asked for the concept comes from column 6, not
        // from the row position. A row where that cell is empty opens no editor.
        const CString visible = CellText(row, 6);
        if (visible.IsEmpty())
            return;
        const int v = _ttoi(visible);
        CString comment = Document->GetMappingField(Category, v, 4);
        CString fonts = Document->GetMappingField(Category, v, 5);
        // The editor works on local copies, so a false result leaves both stored fields untouched.
        if (EditConceptComment(this, Document, comment, fonts)) {
            Document->SetMappingField(Category, v, 4, comment);
            Document->SetMappingField(Category, v, 5, fonts);
        }
        return;
    }
    // The tick cells are ticked, not renamed.
    if (column < 1)
        return;
    RenameListEntry(row);
}

void CSemanticDomainNamesDlg::RenameListEntry(long row)
{
    if (!Document || !(IsPickerDomainMode(Mode) || Mode == 4 || Mode == 22 || Mode == 23))
        return;
    if (row < 0 || row >= RowCount())
        return;
    // The old name is the key by which the document finds the entry, so it has to be read before
    // anything changes the cell.
    OldCellText = CellText(row, 1);
    CString newName = OldCellText;
    if (!PromptForText(31, newName))
        return;
    UpdateData(TRUE);
    if (Mode == 4) {
        if (!RenameGrammarTopic(OldCellText, newName)) {
            SetCellText(row, 1, OldCellText);
            return;
        }
        FillDomainOrTopicList();
    } else if (Mode == 22) {
        // Here an apostrophe ends the rename; AddListEntry prompts again instead.
        if (newName.Find(u'\'') >= 0) {
            AfxMessageBox(u"You can't use a single quotation mark (')in a Residue Topic Name.  Please enter a new "
                          u"name that doesn't include a single quotation mark.");
            return;
        }
        // This call takes the new name first, whereas the other two renames below take the old
        // name first.
        Document->RenameResidueTopic(newName, OldCellText);
        FillResidueTopicList();
    } else if (Mode == 23) {
        Document->SetLexicalFormGroupNames(Category, OldCellText, newName);
        FillFormGroupList();
    } else {
        Document->RenameSemanticDomain(Category, OldCellText, newName);
        FillDomainOrTopicList();
    }
    Changed = TRUE;
}

void CSemanticDomainNamesDlg::OnBeforeCellEditGrid1661(long row, long column, long* cancel)
{
    // Only the stored lists of modes 1-4 take in-place entries; elsewhere an
    // edited name would come back as a result nobody listed.
    if (Mode < 1 || Mode > 4 || column != 1) {
        if (cancel)
            *cancel = 1;
        return;
    }
    // By the time OnCellChangedGrid1661 runs, the cell holds the new text, so the old one is kept
    // here. An empty old text later marks the edit as a new entry instead of a rename.
    OldCellText = CellText(row, column);
}

// The flag stays set until OnCellChangedGrid1661 has stored the text typed into the new row.
void CSemanticDomainNamesDlg::OnRowInsertedGrid1661(long /*row*/) { RowInserted = TRUE; }

void CSemanticDomainNamesDlg::OnCellChangedGrid1661(long row, long column)
{
    // Tick cells, and columns 0 to 4 in mode 10, only set a flag here; nothing is written to the
    // document.
    if (column == 0 || (Mode == 10 && column >= 0 && column <= 4)) {
        ActivationEdited = TRUE;
        return;
    }
    if (Mode < 1 || Mode > 4 || !Document || row < 0)
        return;
    CWaitCursor wait;
    const CString text = CellText(row, 1);
    if (RowInserted || OldCellText.IsEmpty()) {
        if (Mode == 4) {
            // A refused name blanks the cell but leaves RowInserted set, so the next text typed
            // there is still treated as an insertion.
            if (!CheckGrammarTopicName(text)) {
                SetCellText(row, 1, CString());
                return;
            }
            CString topics = Document->GetRuleTopics();
            if (!topics.IsEmpty() && topics.Right(1) != u"|")
                topics += u"|";
            const CString item = text + u"/" + NextGrammarTopicNumber(topics) + u"|";
            // An inserted row passes its position on to the stored text; a name typed into a blank
            // row goes to the end.
            StoreTopics(RowInserted ? InsertListItemAt(topics, row, item) : topics + item);
        } else {
            CString list;
            // The grid already shows the new text, so reading all rows picks it up along with the
            // old entries.
            for (long r = 0; r < RowCount(); ++r) {
                const CString entry = CellText(r, 1);
                if (!entry.IsEmpty())
                    list += list.IsEmpty() ? entry : u"|" + entry;
            }
            StoreDomainList(list);
        }
        RowInserted = FALSE;
    } else if (Mode == 4) {
        if (!RenameGrammarTopic(OldCellText, text)) {
            SetCellText(row, 1, OldCellText);
            return;
        }
    } else {
        Document->RenameSemanticDomain(Category, OldCellText, text);
    }
    Changed = TRUE;
    FillDomainOrTopicList();
}

void CSemanticDomainNamesDlg::OnBeforeRowDeleteGrid1661(long row, long* cancel)
{
    if (Mode != 4 || !Document)
        return;
    const CString name = CellText(row, 1);
    if (name.IsEmpty())
        return;
    // Runs before the row goes, while its name can still be read from the grid. Blank rows and
    // topics without rules are deleted without a question.
    const int k = Document->CountRulesWithTopic(Document->GetRuleTopicEntry(name));
    if (k <= 0)
        return;
    CString question;
    if (k == 1)
        question = u"Warning: There is 1 rule that has been assigned to this topic.  Do you still want to delete "
                   u"this topic?";
    else
        question.Format(u"Warning: There are %i rules that have been assigned to this topic.  Do you still want to "
                        u"delete this topic?",
            k);
    // Setting cancel keeps the row. Up to this point the document has only been read, so answering
    // No has nothing to undo.
    if (AfxMessageBox(question, MB_YESNO) == IDNO && cancel)
        *cancel = 1;
}

// The row has already left the grid, so the deleted entry is found by its position in ListText.
// This works only while ListText has the same order as the rows.
void CSemanticDomainNamesDlg::OnRowDeletedGrid1661(long row)
{
    if (!Document || row < 0)
        return;
    if (Mode == 23) {
        if (row < Document->GetLexicalFormGroupCount(Category, CString())) {
            Document->DeleteLexicalFormGroupRow(Category, static_cast<int>(row));
            FillFormGroupList();
        }
        return;
    }
    if (Mode < 1 || Mode > 4)
        return;
    // The text is given a closing bar if it lacks one, and the empty piece that may follow that
    // bar is dropped, so that the item count matches the entries.
    std::vector<CString> items = SplitAt(ListText.Right(1) == u"|" ? ListText : ListText + u"|", u"|");
    if (!items.empty() && items.back().IsEmpty())
        items.pop_back();
    if (row >= static_cast<long>(items.size()))
        return;
    const CString removed = items[row];
    items.erase(items.begin() + row);
    CString rest;
    for (const CString& item : items)
        rest += item + u"|";
    {
        CWaitCursor wait;
        // In mode 4 the removed item is the full "name/number" text, not just the name in the
        // cell.
        if (Mode == 4)
            Document->RemoveGrammarTopicFromRules(removed);
        else
            Document->DeleteSemanticDomain(Category, removed);
    }
    // The two store methods want different endings: domains go without a closing bar, and topics
    // get theirs back below. Deleting the last entry passes an empty text to either one.
    if (!rest.IsEmpty())
        rest = rest.Left(rest.GetLength() - 1);
    if (Mode == 4) {
        StoreTopics(rest.IsEmpty() ? rest : rest + u"|");
    } else {
        StoreDomainList(rest);
    }
    // No refill is needed, since the grid has dropped the row itself and the store call has
    // updated ListText.
    Changed = TRUE;
}

// The text passed in is what the prompt starts with. It is replaced only on OK, so after a cancel
// the caller's string is unchanged.
BOOL CSemanticDomainNamesDlg::PromptForText(int promptMode, CString& text)
{
    CNewWordDlg prompt(this);
    prompt.Mode = promptMode;
    prompt.FontName = u"Arial";
    prompt.Document = Document;
    prompt.Category = Category;
    prompt.Text = text;
    if (prompt.DoModal() != IDOK)
        return FALSE;
    text = prompt.Text;
    return TRUE;
}
