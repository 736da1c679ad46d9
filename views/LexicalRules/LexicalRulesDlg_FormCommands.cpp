// The commands of the lexical form tree: renaming a form (right click), the
// grammar wizard, the other projects' lexicons and checking a word's forms.
#include "views/LexicalRules/LexicalRulesDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordDlg.h"

// Renames the form that is selected, not the item under the pointer: m_nCategory and m_nGroup come
// from the last selection. Only mode 1, the project's own form tree, allows it. The order is
// prompt, duplicate check, document, then tree text, so a refusal at any step leaves the label as
// it was.
void CLexicalRulesDlg::OnRclickRuleTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_nMode != 1 || !m_pDoc)
        return;
    // Property 8 starting with "1" marks the noun forms as kept in a table, where they are renamed
    // from the table's own labels; property 9 does the same for the verbs.
    if (m_nCategory == 1 && m_pDoc->GetStringProperty(8).Left(1) == u"1") {
        AfxMessageBox(u"You cannot change the name of a form here because your noun forms are in a table rather than "
                      u"in columns.  If you want to change the name of a noun form, please double click on a row or "
                      u"column label in the table that displays the noun forms.");
        return;
    }
    if (m_nCategory == 2 && m_pDoc->GetStringProperty(9).Left(1) == u"1") {
        AfxMessageBox(u"You cannot change the name of a form here because your verb forms are in a table rather than "
                      u"in columns.  If you want to change the name of a verb form, please double click on a row or "
                      u"column label in the table that displays the verb forms.");
        return;
    }
    if (m_nGroup == 0) {
        AfxMessageBox(u"To edit a form name, please select the form by left clicking on it, and then do a right click "
                      u"on it.");
        return;
    }
    const CString oldName = m_pDoc->GetLexicalFormName(m_nCategory, m_nGroup, CString());
    CNewWordDlg prompt(this);
    prompt.Mode = 13;
    prompt.FontName = u"Arial";
    prompt.Document = m_pDoc;
    prompt.Text = oldName;
    if (prompt.DoModal() != IDOK)
        return;
    if (GetSafeHwnd())
        UpdateData(TRUE);
    const CString newName = prompt.Text;
    if (newName == oldName || newName.IsEmpty())
        return;
    // Forms are renamed by name, so two equal names in one category could not be told apart. The
    // numbers run from 1, and the comparison heeds case: "Past" and "past" count as different
    // names.
    const int count = m_pDoc->GetLexicalFormCount(m_nCategory, CString());
    for (int i = 1; i <= count; ++i) {
        if (m_pDoc->GetLexicalFormName(m_nCategory, i, CString()) == newName) {
            CString message;
            message.Format(u"There is already a form named '%s' in this syntactic category.", newName.GetString());
            AfxMessageBox(message);
            return;
        }
    }
    if (!m_pDoc->RenameLexicalForm(m_nCategory, oldName, newName))
        return;
    // The item of the form that was renamed, which a rename leaves selected.
    if (const HTREEITEM item = LiveItem(m_hSelectedItem))
        m_RuleTree.SetItemText(item, newName);
    m_bFormNamesChanged = TRUE;
}

void CLexicalRulesDlg::OnGrammarWizard()
{
    if (!m_pDoc)
        return;
    // The wizard in its mode 2 for the category; it leaves the constituent
    // it introduced (may be empty) in resultText.
    OpenerInputs in;
    in.doc = m_pDoc;
    in.mode = 2;
    in.category = m_nCategory;
    OpenerResults out;
    // Any other result leaves the tree and m_bLexiconChanged alone.
    if (CWindowOpeners::RunModal(OpenerWindow::GrammarWizard, in, out, this) != IDOK)
        return;
    const CString newConstituent = out.resultText;
    BuildLexicalFormTree();
    m_bLexiconChanged = TRUE;
    OfferPhraseStructureRuleEdit(newConstituent);
    FocusTree();
}

// Runs a second instance of this same dialog class in mode 7, on the same document and category,
// to show the lexicons of other projects.
void CLexicalRulesDlg::OnOtherLanguageLexicons()
{
    CLexicalRulesDlg other(static_cast<CWnd*>(nullptr));
    other.m_pDoc = m_pDoc;
    other.m_nMode = 7;
    other.m_nCategory = m_nCategory;
    other.DoModal();
    // The flag decides, not the value DoModal returned, so rules copied before a cancel still
    // reach this tree.
    if (other.m_bRulesCopied) {
        BuildLexicalFormTree();
        m_bLexiconChanged = TRUE;
    }
}

void CLexicalRulesDlg::OnCheckWordForms()
{
    if (!m_pDoc)
        return;
    // The picker in its mode 3: an entry of the category, numbered from 1.
    OpenerInputs in;
    in.doc = m_pDoc;
    in.mode = 3;
    in.category = m_nCategory;
    OpenerResults out;
    out.category = m_nCategory;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
        return;
    // The picker counts from 1 and the lexicon arrays from 0: choice 1 is slot 0, while 0 becomes
    // -1 and is refused below.
    const int index = out.index - 1;
    const CTargetLexicon::Category* words = m_pDoc->TargetLexicon.Get(m_nCategory);
    // A choice outside the loaded entries names no word.
    if (!words || index < 0 || index >= words->Count || !words->HasSlot(index))
        return;
    CString text = CTargetLexicon::StemOf(words->Roots.GetAt(index));
    const CString constituents = words->Constituents.GetAt(index);
    // A stem "run" with the constituents "NP" is passed as "run^NP"; without constituents the stem
    // goes alone, with no caret.
    if (!constituents.IsEmpty())
        text += u"^" + constituents;

    CNewRootFeaturesDlg forms(this);
    forms.Stem = text;
    forms.FontName = m_pDoc->GetTargetFontName(FALSE, CString());
    forms.Document = m_pDoc;
    forms.Category = m_nCategory;
    forms.Entry = index;
    forms.Mode = 2;
    forms.DoModal();
}
