// A new stem for an entry (its stem cell clicked), and new names for a
// feature or a form (their headings clicked). Entries are kept in the order
// of their stems, so a changed stem moves its entry: the document does that
// in one transaction that carries every field and mapping of the entry, and
// the person is then taken through the same dialogs as for a new stem.
#include "views/Lexicon/TargetView.h"

#include "document/QM1Doc.h"
#include "lexicon/NewEntryFields.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"

// Categories 1, 5 and 6 share one code. 7 and anything outside 1 to 8 give an empty text, which
// NewConstituentRequest then carries as an empty middle part.
CString CTargetView::PhraseCodeOf(int category)
{
    switch (category) {
    case 1: case 5: case 6: return u"101";
    case 2: return u"102";
    case 3: return u"103";
    case 4: return u"104";
    case 8: return u"105";
    default: return CString();
    }
}

// The result is empty unless a "[" follows the first "^". For category 2, "give^V[NP]" has its
// caret at 4 and its bracket at 6, so the part between is "V", the name is "NP" and the request is
// "&NP~!~102~!~V".
CString CTargetView::NewConstituentRequest(const CString& stemText, int category)
{
    const int caret = stemText.Find(u'^');
    if (caret < 0)
        return CString();
    const int bracket = stemText.Find(u'[', caret);
    if (bracket < 0)
        return CString();
    const CString before = stemText.Mid(caret + 1, bracket - caret - 1);
    CString name = stemText.Mid(bracket + 1);
    // The last character is dropped as the closing "]" without being looked at, so the stem text
    // has to end with it.
    name = name.Left(name.GetLength() - 1);
    return u"&" + name + u"~!~" + PhraseCodeOf(category) + u"~!~" + before;
}

BOOL CTargetView::ShowsCitationForms(int category) const
{
    // The flags hold one character per category, category 1 at position 0. The length test makes a
    // short or empty flag text count as "no" instead of being read past its end.
    return category >= 1 && category <= 8 && category - 1 < m_citationFlags.GetLength() &&
        m_citationFlags[category - 1] == u'1';
}

void CTargetView::InsertDeepFormInMemory(int entry, const CString& deepForm)
{
    CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
    if (!lists || !lists->HasSlot(entry))
        return;
    const CString text = lists->Roots.GetAt(entry);
    const int bar = text.Find(u'|');
    // A stem text without its "|" is the stem alone.
    const CString stem = bar < 0 ? text : text.Left(bar);
    const CString rest = bar < 0 ? CString() : text.Mid(bar + 1);
    // The deep form becomes a new second part and what followed the first bar moves behind it:
    // "go|x" with "gu" becomes "go|gu|x", and "go" alone becomes "go|gu|".
    lists->Roots.SetAt(entry, stem + u"|" + deepForm + u"|" + rest);
}

BOOL CTargetView::ChooseEntryDomains(int entry, BOOL& cancelled)
{
    // Tells the two FALSE results apart: it stays FALSE when the category has no domain names to
    // choose from, and turns TRUE when the person leaves the dialog without OK.
    cancelled = FALSE;
    if (m_pDoc->GetSemanticDomainNames(m_category, CString()).IsEmpty())
        return FALSE;
    CSemanticDomainNamesDlg dlg(this);
    dlg.Mode = 2;
    dlg.Category = m_category;
    dlg.Document = m_pDoc;
    if (dlg.DoModal() != IDOK) {
        cancelled = TRUE;
        return FALSE;
    }
    CString domains = dlg.Selection;
    if (domains.Right(1) == u"|")
        domains = domains.Left(domains.GetLength() - 1);
    // A selection "Food|Tools|" is stored as "Food, Tools". SubsetByDomains looks for names
    // between exactly these separators, so the two must change together. An OK with nothing chosen
    // stores an empty text.
    domains.Replace(u"|", u", ");
    m_pDoc->SetTargetEntryField(m_category, entry, 7, domains);
    return TRUE;
}

BOOL CTargetView::SettleEntryFeaturesAndForms(int entry, const CString& stemText)
{
    return AskNewEntryFeaturesAndForms(*m_pDoc, this, m_category, entry, stemText,
        m_pDoc->GetTargetFontName(FALSE, CString()), TRUE);
}

void CTargetView::BringEntryIntoView(int entry)
{
    const long rows = m_grid.GetRows().GetCount();
    float l = 0, t = 0, r = 0, b = 0;
    if (rows <= 0 || m_grid.GetCells().GetItem(entry, 2).GetRect(0, &l, &t, &r, &b))
        return;
    // The entry number serves as the row number. With 10 rows, entry 0 gives 0, entry 5 gives 4
    // and entry 9 gives 8: the row before the entry, but never below 0, even when the grid has a
    // single row.
    const long top = std::max(1L, std::min(static_cast<long>(entry), rows - 1));
    m_grid.GetRows().SetProp19(2, top - 1);
}

void CTargetView::ChangeEntryStem(int row)
{
    const int c = m_category;
    const int i = row;
    const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(c);
    if (!lists || i < 0 || i >= lists->Count)
        return;
    CString former = m_pDoc->GetTargetEntryField(c, i, 0);
    const CString constituents = m_pDoc->GetTargetEntryField(c, i, 4);
    // The constituents are joined on again with "^" so that the person edits the whole text, and
    // so that the comparison below notices a change in either part.
    if (!constituents.IsEmpty())
        former += u"^" + constituents;
    const BOOL citation = ShowsCitationForms(c);
    const CString font = m_pDoc->GetTargetFontName(FALSE, CString());
    CString text = former;
    // Cancelling, emptying the text or leaving it as it was ends here, before anything has been
    // written.
    if (!PromptForText(citation ? 69 : 14, font, text) || text.IsEmpty() || text == former)
        return;

    // The entry moves with everything it holds, or stays as it was.
    const int result = m_pDoc->ReplaceTargetEntryStem(c, i, text, TRUE);
    if (result < 0) {
        FillGrid(c);
        return;
    }
    // The entry may now stand at another index, so everything from here on uses n; i can already
    // belong to a different entry.
    const int n = result;
    if (citation) {
        CString deep = m_pDoc->GetTargetEntryField(c, n, 9);
        // A cancelled or emptied deep form keeps the one the entry had.
        if (PromptForText(68, font, deep) && !deep.IsEmpty() && deep != m_pDoc->GetTargetEntryField(c, n, 9)) {
            // The deep form is written as field 8 but read back as field 9. The list in memory is
            // touched only when the reading shows that the document took the new text.
            m_pDoc->SetTargetEntryField(c, n, 8, deep);
            if (m_pDoc->GetTargetEntryField(c, n, 9) == deep)
                InsertDeepFormInMemory(n, deep);
        }
    }
    // The results of this step and of the domain choice are not used: cancelling either one
    // neither undoes the move nor stops the later steps.
    SettleEntryFeaturesAndForms(n, text);
    BOOL cancelled = FALSE;
    ChooseEntryDomains(n, cancelled);
    // The rows still follow the order from before the move. They are filled again first, because
    // the next two calls look for the entry at its new index.
    FillGrid(c);
    EditEntryGloss(n);
    BringEntryIntoView(n);
    const CString request = NewConstituentRequest(text, c);
    if (!request.IsEmpty())
        OfferPhraseStructureRule(request);
    FillGrid(c);
}

void CTargetView::RenameFeatureOfColumn(int column)
{
    // Features start at column 2, so column 2 is feature 1.
    const int number = column - 1;
    const CString old = m_pDoc->GetFeatureName(m_category, number, TRUE, CString());
    CString name = old;
    if (!PromptForText(12, u"Arial", name) || name == old || name.IsEmpty())
        return;
    const int count = m_pDoc->GetFeatureCount(m_category, TRUE, CString());
    for (int k = 1; k <= count; ++k) {
        // The name is known to differ from the old one, so a match can only be another feature.
        if (m_pDoc->GetFeatureName(m_category, k, TRUE, CString()) == name) {
            CString message;
            message.Format(u"There is already a feature named '%s' for this syntactic category.", name.GetString());
            AfxMessageBox(message);
            return;
        }
    }
    if (m_pDoc->RenameFeature(m_category, old, name, TRUE))
        m_grid.GetColumns().GetItem(column).SetHeading(name);
}

void CTargetView::RenameFormOfColumn(int column)
{
    // Forms start one column later than features: column 3 is form 1.
    const int number = column - 2;
    const CString old = m_pDoc->GetLexicalFormName(m_category, number, CString());
    CString name = old;
    if (!PromptForText(13, u"Arial", name))
        return;
    // An unchanged or emptied name skips the renaming but still leads to the comment dialog below.
    // Only a cancelled prompt or a name already in use ends the method early.
    if (name != old && !name.IsEmpty()) {
        const int count = m_pDoc->GetLexicalFormCount(m_category, CString());
        for (int k = 1; k <= count; ++k) {
            if (m_pDoc->GetLexicalFormName(m_category, k, CString()) == name) {
                CString message;
                message.Format(u"There is already a form named '%s' in this syntactic category.", name.GetString());
                AfxMessageBox(message);
                return;
            }
        }
        if (m_pDoc->RenameLexicalForm(m_category, old, name))
            m_grid.GetColumns().GetItem(column).SetHeading(name);
    }
    CNewWordGlossDlg dlg(this);
    dlg.Mode = 2;
    dlg.Document = m_pDoc;
    m_pDoc->GetLexicalFormComment(m_category, number, dlg.Comment, dlg.CommentFonts);
    // The comment is read by form number but stored by form name. The name is fetched again
    // because the renaming above may have changed it.
    if (dlg.DoModal() == IDOK)
        m_pDoc->SetLexicalFormComment(m_category, m_pDoc->GetLexicalFormName(m_category, number, CString()),
            dlg.Comment, dlg.CommentFonts);
}
