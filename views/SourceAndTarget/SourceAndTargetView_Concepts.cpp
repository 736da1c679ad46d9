// Concepts of the person's own, entered from the view.
#include "views/SourceAndTarget/SourceAndTargetView.h"

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/SourceAndTarget/MappingsDlg.h"

namespace {

LPCTSTR PluralName(int category)
{
    static LPCTSTR const names[] = {u"nouns", u"verbs", u"adjectives", u"adverbs", u"adpositions", u"conjunctions",
        u"phrasals", u"particles"};
    return category >= 1 && category <= 8 ? names[category - 1] : u"";
}

// The level typed for a concept: 0-4, or -1 for anything else (a text that
// is not a number is refused, not taken for 0).
int LevelTyped(CString text)
{
    text.Trim();
    if (text.IsEmpty() || text.GetLength() > 1 || text[0] < u'0' || text[0] > u'4')
        return -1;
    return text[0] - u'0';
}

}  // namespace

BOOL CSourceAndTargetView::PromptForConcept(int mode, CString& text)
{
    return CNewWordDlg::Ask(this, Document, mode, u"Arial", text, BaseCategory());
}

void CSourceAndTargetView::OnNewSourceConcept()
{
    const int c = BaseCategory();
    if (c < 1 || c > 8)
        return;
    if (Document->GetSourceConceptCount(c) >= Document->SourceLexiconCapacity[c]) {
        CString message = u"The maximum number of source " + CString(PluralName(c)) + u" has been entered.";
        if (c == 1)
            message += u"  You cannot enter any more source nouns.";
        message += u"  If you need more of them, please write to the developers of this program.";
        AfxMessageBox(message, MB_OK);
        return;
    }
    CString name, gloss, level;
    if (!PromptForConcept(45, name) || CString(name).Trim().IsEmpty())
        return;
    gloss = name;
    if (!PromptForConcept(36, gloss))
        return;
    for (;;) {
        level.Empty();
        if (!PromptForConcept(33, level))
            return;
        if (LevelTyped(level) >= 0)
            break;
        AfxMessageBox(u"The Semantic Complexity Level must be a number between 0 and 4. Please enter another value.");
    }
    level.Format(u"%d", LevelTyped(level));
    // Nothing stored: a concept that is not there is neither shown nor mapped.
    if (Document->AddSourceUserWord(c, name, gloss, level) < 0) {
        AfxMessageBox(u"The new concept '" + name + u"' could not be stored.", MB_OK);
        return;
    }
    const int count = Document->LoadSourceLexicon(c, TRUE);
    Document->SetSourceConceptCount(c, count);
    int n = -1;
    for (int i = 0; i < count && n < 0; ++i)
        if (Document->SourceConceptNames[c].GetAt(i) == name && Document->SourceConceptGlosses[c].GetAt(i) == gloss)
            n = i;
    if (n >= 0)
        FillConceptsGrid(CurrentCategory);
    Document->LoadTargetMappings(c);
    if (n < 0)
        return;
    ConceptsGrid.GetRows().SetProp19(2, n < 1 ? n : n - 1);
    // The concept is named by its own sense letter: another concept of the name may come first.
    OpenerInputs in;
    in.doc = Document;
    in.category = c;
    in.text = Document->GetConceptSenseLetter(c, n) + name;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, this);
    UpdateConceptRow(n);
    RefreshMappingsColumn();
}
