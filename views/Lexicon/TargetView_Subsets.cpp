// The third function button: the entries that translate the concepts of a
// range of verses (Stems), that have chosen feature values (Features) or
// chosen semantic domains (Semantic Domains); Forms mode exports instead.
#include "views/Lexicon/TargetView.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "document/ReferenceUtils.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/VerseRangeWalk.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"


void CTargetView::OnSubset()
{
    switch (m_mode) {
    case ModeForms:
        ExportToFile(FALSE);
        break;
    case ModeStems: {
        CStartEndBookDlg range(this);
        range.Document = m_pDoc;
        range.SaveRange = FALSE;
        range.ChooseSourceText = TRUE;
        range.Ontology = FALSE;
        // Cancelling the range ends a subset that was on and shows all entries again, whereas
        // cancelling the dialogs of the other two modes leaves the current subset as it is.
        if (range.DoModal() != IDOK) {
            m_subsetActive = FALSE;
            const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
            m_rowCount = lists ? lists->Count : 0;
            FillGrid(m_category);
            return;
        }
        // The marks have to be set first: SubsetFromMarkedConcepts takes no range and reads only
        // what this call has left in the document.
        MarkVerseRangeConcepts(range.StartBook, range.StartChapter, range.StartVerse, range.EndBook,
                               range.EndChapter, range.EndVerse, range.SourceText);
        SubsetFromMarkedConcepts();
        break;
    }
    case ModeFeatures:
        SubsetByFeatures();
        break;
    case ModeSemanticDomains: {
        m_assignDomain.Empty();
        CSemanticDomainNamesDlg picker(this);
        picker.Mode = 2;
        picker.Category = m_category;
        picker.Document = m_pDoc;
        if (picker.DoModal() != IDOK)
            return;
        SubsetByDomains(picker.Selection);
        break;
    }
    }
}

void CTargetView::MarkVerseRangeConcepts(int startBook, int startChapter, int startVerse, int endBook,
                                         int endChapter, int endVerse, int sourceTextType)
{
    m_pDoc->ShowWaitCursor();
    // Without this, concepts marked for an earlier range would still count and their entries would
    // show up in the new subset.
    m_pDoc->ClearConceptMarks();
    CTesselUtils tokens;
    int book = startBook, chapter = startChapter, verse = startVerse;
    // An end before the start is reached past the last book, from the first
    // verse again; an end verse the text does not have ends the walk at the
    // first verse after it.
    const VerseRangeEnd reached = WalkVerseRange(*m_pDoc, sourceTextType, book, chapter, verse, endBook, endChapter,
        endVerse, [&](int b, int c, int v) {
            CString text;
            m_pDoc->GetSourceVerse(text, b, c, v, sourceTextType, FALSE);
            tokens.MarkVerseConcepts(text, CReferenceUtils::FormatReference(b, c, v, sourceTextType, m_pDoc), m_pDoc);
        });
    // Running out is reported but is not a failure: the marks made so far stay, and the caller
    // builds the subset from them.
    if (reached == VerseRangeEnd::RanOut)
        AfxMessageBox(u"The end of the text was reached before the last verse you chose: the subset holds "
                      u"the words of the verses up to there.");
    m_pDoc->CountUserSourceConcepts();
    m_pDoc->ShowArrowCursor();
}

void CTargetView::SubsetFromMarkedConcepts()
{
    // The flags and the row count describe the same set, so each flag that goes up must add
    // exactly one to the count that ends up in m_rowCount.
    m_subsetFlags.fill(0);
    const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
    const int entries = lists ? std::min(lists->Count, SubsetCapacity) : 0;
    int count = 0;
    // The smaller of the two sizes is the limit, since the number of concepts and the length of
    // the mapping array come from separate places.
    const int concepts = std::min(m_pDoc->GetSourceConceptCount(m_category),
                                  static_cast<int>(m_pDoc->SourceConceptMappings[m_category].GetSize()));
    for (int i = 0; i < concepts; ++i) {
        if (m_pDoc->GetOccurrenceMark(m_category, i) != 1)
            continue;
        const CString mappings = m_pDoc->SourceConceptMappings[m_category].GetAt(i);
        const int comma = mappings.Find(u',');
        // Only the first entry number of a concept's list counts, and numbers start at 1: "12,40"
        // sets flag 11 and ignores 40. An empty list converts to 0 and fails the range test below.
        const int p = _ttoi(comma < 0 ? mappings : mappings.Left(comma));
        // Several concepts can map to the same entry. Testing the flag first keeps such an entry
        // from being counted twice.
        if (p >= 1 && p <= entries && m_subsetFlags[static_cast<std::size_t>(p - 1)] == 0) {
            m_subsetFlags[static_cast<std::size_t>(p - 1)] = 1;
            ++count;
        }
    }
    m_rowCount = count;
    m_subsetActive = TRUE;
    FillGrid(m_category);
}

void CTargetView::SubsetByFeatures()
{
    CExecuteRules engine;
    engine.Document = m_pDoc;
    CWordFeaturesDlg picker(this);
    picker.Document = m_pDoc;
    picker.Category = m_category;
    picker.Mode = 1;  // the category's target features alone
    picker.FeatureText.Empty();
    // Cancelling changes nothing, unlike an OK with no value chosen, which turns the subset off
    // below.
    if (picker.DoModal() != IDOK)
        return;
    CString pattern = picker.FeatureText;
    const int caret = pattern.Find(u'^');
    const CString word = caret < 0 ? pattern : pattern.Left(caret);
    CString values = word;
    // Commas alone are not a choice: ",,^" leaves an empty text here and ends the subset, while a
    // single other character before the caret keeps it going.
    values.Remove(u',');
    // Nothing chosen: the subset ends.
    if (values.IsEmpty()) {
        m_subsetActive = FALSE;
        const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
        m_rowCount = lists ? lists->Count : 0;
        FillGrid(m_category);
        return;
    }
    // The pattern gets a closing "^" if it lacks one, because the entry's features are passed to
    // FeaturesMatch with one added as well.
    if (caret < 0)
        pattern += u"^";
    m_subsetFlags.fill(0);
    const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
    // Entries past SubsetCapacity have no flag, so they are neither tested nor counted.
    const int entries = lists ? std::min(lists->Count, SubsetCapacity) : 0;
    int count = 0;
    for (int i = 0; i < entries; ++i) {
        if (engine.FeaturesMatch(m_category, m_pDoc->GetTargetEntryField(m_category, i, 3) + u"^", pattern) == 1) {
            m_subsetFlags[static_cast<std::size_t>(i)] = 1;
            ++count;
        }
    }
    m_subsetActive = TRUE;
    m_rowCount = count;
    FillGrid(m_category);
}

void CTargetView::SubsetByDomains(const CString& domains)
{
    const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
    const int all = lists ? lists->Count : 0;
    // An empty choice turns the subset off and brings back the full row count.
    if (domains.IsEmpty()) {
        m_subsetActive = FALSE;
        m_rowCount = all;
    } else {
        m_subsetFlags.fill(0);
        const int entries = std::min(all, SubsetCapacity);
        int count = 0;
        // An entry belongs to the subset when it has at least one of the chosen domains. The "<="
        // also visits the empty piece after a final bar: for "Food|" the second round starts at 5,
        // yields ", ," and is skipped.
        for (int start = 0; start <= domains.GetLength();) {
            int bar = domains.Find(u'|', start);
            if (bar < 0)
                bar = domains.GetLength();
            // Both texts are wrapped in separators so that only whole names match: ", Food," is
            // found in ", Tools, Food," but not in ", Seafood,".
            const CString item = u", " + domains.Mid(start, bar - start) + u",";
            start = bar + 1;
            if (item == u", ,")
                continue;
            // An entry already flagged for an earlier domain is passed over, so one that has two
            // of the chosen domains counts once.
            for (int i = 0; i < entries; ++i)
                if (m_subsetFlags[static_cast<std::size_t>(i)] == 0 &&
                    (u", " + m_pDoc->GetTargetEntryField(m_category, i, 8) + u",").Find(item) >= 0) {
                    m_subsetFlags[static_cast<std::size_t>(i)] = 1;
                    ++count;
                }
        }
        m_rowCount = count;
        m_subsetActive = TRUE;
    }
    FillGrid(m_category);
    m_btnNew.SetState(FALSE);
}
