/*
 * Copies eight of the document's string lists, its entry indexes and its generated text on
 * construction, and writes them back on destruction unless Release was called; the document is
 * held by reference and must outlive it.
 */
#include "document/KeptVerseArrays.h"

#include <array>

#include "document/QM1Doc.h"

namespace {

// Saving and restoring both walk this order, so m_lists[l] belongs to the l-th pointer.
std::array<CStringArray*, 8> KeptVerseLists(CQM1Doc& doc)
{
    return {&doc.TranslationSourceWords, &doc.TranslationFeatures,  &doc.TranslationTargetWords,
            &doc.TranslationTargetGlosses, &doc.TranslationAnalysis, &doc.TranslationSurfaceForms,
            &doc.TranslationHistory,       &doc.TranslationBriefGlosses};
}

}  // namespace

CKeptVerseArrays::CKeptVerseArrays(CQM1Doc& doc) : m_doc(doc)
{
    for (CStringArray* list : KeptVerseLists(doc)) {
        std::vector<CString> items;
        items.reserve(static_cast<std::size_t>(list->GetSize()));
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            items.push_back(list->GetAt(i));
        m_lists.push_back(std::move(items));
    }
    m_indexes.assign(std::begin(doc.TranslationEntryIndexes), std::end(doc.TranslationEntryIndexes));
    m_generatedText = doc.GeneratedText;
}

CKeptVerseArrays::~CKeptVerseArrays()
{
    if (m_released)
        return;
    const auto lists = KeptVerseLists(m_doc);
    // Writes by index up to the shorter of the two sizes and leaves each list's length as it finds
    // it.
    for (std::size_t l = 0; l < lists.size(); ++l)
        for (std::size_t i = 0; i < m_lists[l].size() && static_cast<INT_PTR>(i) < lists[l]->GetSize(); ++i)
            lists[l]->SetAt(static_cast<INT_PTR>(i), m_lists[l][i]);
    std::copy(m_indexes.begin(), m_indexes.end(), std::begin(m_doc.TranslationEntryIndexes));
    m_doc.GeneratedText = m_generatedText;
}
