// After a word table of the Word import: every word of the category gets a
// text for each of its lexical forms, and the person may walk through the
// words the table added, first their feature values, then their forms, in
// the stem-features dialog.
#include "app/SelectTargetLanguage.h"

#include <vector>

#include "docshared/NewRootFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "import/Tables/GrammarTableText.h"

namespace {

// The category's words as the review questions name them; empty for the
// user-defined list, which is not reviewed.
CString ReviewCategoryWord(int category)
{
    static const LPCTSTR words[] = {u"nouns",        u"verbs",        u"adjectives", u"adverbs",
                                    u"adpositions", u"conjunctions", u"",           u"particles"};
    return category >= 1 && category <= 8 ? CString(words[category - 1]) : CString();
}

struct ReviewedWord {
    CString stem, gloss;
    int position;
};

}  // namespace

CString CSelectTargetLanguage::GetBarField(int n, CString text)
{
    return BarField(n, text);
}

void CSelectTargetLanguage::FillMissingLexicalForms(int category)
{
    CQM1Doc& doc = *Document;
    CTargetLexicon::Category* lists = doc.TargetLexicon.Get(category);
    if (!lists || category == 7)
        return;
    const int forms = doc.GetLexicalFormCount(category, CString());
    CExecuteRules rules;
    rules.Document = &doc;
    for (int i = 0; i < lists->Count; ++i) {
        // The stem string in memory: the stem, the deep form, then the forms.
        const CString old = lists->Roots[i];
        // A text without any "|" is all stem.
        CString filled = CTargetLexicon::StemOf(old) + u"|" + GetBarField(1, old) + u"|";
        for (int j = 1; j <= forms; ++j) {
            CString form = GetBarField(j + 1, old);
            if (form.IsEmpty())
                form = rules.GenerateAllWordForms(category, j, i, CString(), 0);
            filled += form + u"|";
        }
        lists->Roots.SetAt(i, filled);
    }
}

void CSelectTargetLanguage::ReviewImportedEntries(int category, int count, CString tableName)
{
    CQM1Doc& doc = *Document;
    const CString word = ReviewCategoryWord(category);
    CTargetLexicon::Category* lists = doc.TargetLexicon.Get(category);
    if (word.IsEmpty() || !lists)
        return;
    std::vector<ReviewedWord> reviewed;
    for (int i = 0; i < lists->Count; ++i)
        for (int k = 0; k < count && k < ImportedEntryIds.GetSize(); ++k)
            if (lists->EntryID[i] == ImportedEntryIds[k]) {
                reviewed.push_back({CTargetLexicon::StemOf(lists->Roots[i]), lists->Glosses[i], i});
                break;
            }
    const CString font = doc.GetTargetFontName(FALSE, CString());
    // Walks the words on a page; FALSE when the person went back before the
    // first word (the question is then asked again).
    auto walk = [&](int page) {
        for (int i = 0; i < static_cast<int>(reviewed.size());) {
            const ReviewedWord& w = reviewed[static_cast<std::size_t>(i)];
            const CString before = lists->Features[w.position];
            CNewRootFeaturesDlg dialog;
            dialog.Document = &doc;
            dialog.Category = category;
            dialog.Mode = page;
            dialog.Entry = w.position;
            dialog.Stem = w.stem;
            dialog.FontName = font;
            dialog.PreviousWord = TRUE;
            dialog.ShowGloss = TRUE;
            dialog.Gloss = w.gloss;
            if (dialog.DoModal() == IDCANCEL) {
                if (i == 0)
                    return FALSE;
                --i;
                continue;
            }
            // New features make the forms again: they are dropped here and
            // generated before the forms are reviewed.
            if (page == 1 && lists->Features[w.position] != before) {
                const CString old = lists->Roots[w.position];
                lists->Roots.SetAt(w.position, CTargetLexicon::StemOf(old) + u"|" + GetBarField(1, old) + u"|");
            }
            ++i;
        }
        return TRUE;
    };
    auto review = [&](LPCTSTR what, int page) {
        const CString question = u"Target " + word + u" have " + what + u" defined.  Do you want to review the " +
                                 what + u" for all the new target " + word +
                                 u" that were just imported from the table named '" + tableName + u"'?";
        while (AfxMessageBox(question, MB_YESNO) == IDYES)
            if (walk(page))
                break;
    };
    if (doc.GetFeatureCount(category, TRUE, CString()) > 0)
        review(u"features", 1);
    if (doc.GetLexicalFormCount(category, CString()) > 0) {
        FillMissingLexicalForms(category);
        review(u"forms", 2);
    }
}
