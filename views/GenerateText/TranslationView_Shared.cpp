// The Generate Text view: controls around a run, audiences and difference
// entries. A difference entry names the verse of one grid row:
// "type:book:chapter:verse:audience," (the audience may be missing and then
// counts as 1; a first field "-1" is a row without a verse).
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/GenerateText/GenerateTextIds.h"

namespace {
void EnableItem(CWnd& view, int id, BOOL enable)
{
    if (CWnd* item = view.GetDlgItem(id))
        item->EnableWindow(enable);
}

void SetLabel(CWnd& view, int id, const CString& text)
{
    if (CWnd* label = view.GetDlgItem(id)) {
        label->SetWindowText(text);
        label->UpdateWindow();
    }
}
}  // namespace

void CTranslationView::EnableControls(BOOL enable)
{
    EnableItem(*this, IDC_TV_TEXT, enable);
    EnableItem(*this, IDC_TV_SETUP, enable);
    // The Setup button's bitmap tells the setup state at a glance, greyed
    // while a run is on.
    UINT bitmap;
    if (RecordReferencesInRules || RecordCooccurringConstituents || RecordReferencesInVerbForms)
        bitmap = enable ? 290 : 438;
    else if (OutputMode == 0)
        bitmap = enable ? 436 : 437;
    else
        bitmap = enable ? 291 : 294;
    if (SetupButton.GetSafeHwnd()) {
        SetupButton.LoadBitmaps(bitmap);
        SetupButton.Invalidate();
    }
    // The passage kind and its lists stay as they are while a run uses them.
    for (int id : {IDC_TV_SCAN, IDC_TV_GENERATE, IDC_TV_TRANSLATION_NOTES, IDC_TV_ANALYSIS_NOTES,
             IDC_TV_LOAD_DIFFERENCES, IDC_TV_LOAD_RESIDUE, IDC_TV_EDIT_GRAMMAR, IDC_TV_MULTIPLE_TEXTS,
             IDC_TV_PROBLEM_TEXTS, IDC_TV_EXPORT_IMPORT})
        EnableItem(*this, id, enable);
    EnableItem(*this, IDC_TV_CANCEL, !enable);
}

void CTranslationView::ResetAfterPassage()
{
    StopRequested = FALSE;
    SingleRowRedraw = FALSE;
    PassageRunning = FALSE;
    // The run's last verses show now, whole.
    ShowGridsOncePerInterval(FALSE);
    EnableControls(TRUE);
    SetDlgItemText(IDC_TV_GENERATE, u"Generate");
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TV_SPIN))) {
        const int rows = static_cast<int>(TargetGrid.GetRows().GetCount());
        spin->SetRange32(1, rows - 1);
        spin->SetPos(rows - 1 - TopRow);
    }
}

void CTranslationView::SwitchAudience(int audience)
{
    if (!Document)
        return;
    Document->SetCurrentAudience(audience);
    Document->LoadSourceTextSettings();
    UpdateAudienceLabels(audience);
    Document->UpdateComplexConceptRules();
}

void CTranslationView::UpdateAudienceLabels(int audience)
{
    if (!Document)
        return;
    const CString language = Document->CurrentProjectName();
    SetLabel(*this, IDC_TV_TARGET_LABEL, u"New " + language);
    SetLabel(*this, IDC_TV_SAVED_LABEL, u"Saved " + language);
    SetLabel(*this, IDC_TV_ENGLISH_LABEL,
        u"Computer's English (" + Document->GetAudienceName(audience, u"English") + u")");
}

void CTranslationView::AppendDifferenceEntry()
{
    CString entry;
    entry.Format(u"%d:%d:%d:%d:%d,", SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, EntryAudience);
    DifferenceEntries += entry;
}

BOOL CTranslationView::ListDifferingVerse()
{
    if (!Document)
        return FALSE;
    CString listed = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType,
        Document);
    const CString audience = Document->GetAudienceName(EntryAudience, CString());
    if (!audience.IsEmpty())
        listed += u" (" + audience + u")";
    for (int i = 0; i < DifferencesCombo.GetCount(); ++i) {
        CString shown;
        DifferencesCombo.GetLBText(i, shown);
        if (shown == listed)
            return FALSE;
    }
    DifferenceIndex = DifferencesCombo.AddString(listed);
    return TRUE;
}

CString CTranslationView::ComparedText(CString text, BOOL cutResidueTopics)
{
    const int tilde = text.Find(u'~');
    if (tilde >= 0)
        text = text.Mid(tilde + 1);
    const int mark = text.Find(u"~!~");
    if (mark >= 0)
        text = text.Left(mark);
    const int topics = cutResidueTopics ? text.Find(u"~@~") : -1;
    return topics > 0 ? text.Left(topics) : text;
}

CString CTranslationView::PopNextReference(CString list)
{
    CurrentBook = 0;
    if (list.IsEmpty())
        return CString();
    CString entry = list;
    CString rest;
    if (const int comma = list.Find(u','); comma >= 0) {
        entry = list.Left(comma);
        rest = list.Mid(comma + 1);
    }
    // Fields in order; a field that is no number reads as 0.
    CString fields[5];
    int count = 0;
    int start = 0;
    while (count < 5) {
        const int colon = entry.Find(u':', start);
        if (colon < 0 || count == 4) {
            fields[count++] = entry.Mid(start);
            break;
        }
        fields[count++] = entry.Mid(start, colon - start);
        start = colon + 1;
    }
    if (fields[0] == u"-1")
        return rest;
    SourceTextType = _ttoi(fields[0]);
    CurrentBook = _ttoi(fields[1]);
    CurrentChapter = _ttoi(fields[2]);
    CurrentVerse = _ttoi(fields[3]);
    // Entries of the residue list have no audience: it counts as the first.
    EntryAudience = count >= 5 ? _ttoi(fields[4]) : 1;
    return rest;
}

int CTranslationView::CountDifferenceEntries()
{
    CString rest = DifferenceEntries;
    int count = 0;
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        ++count;
        // Text after the last comma counts as one entry (the readers always
        // end entries with a comma; this only keeps a stray tail from looping).
        if (comma < 0)
            break;
        rest = rest.Mid(comma + 1);
    }
    return count;
}
