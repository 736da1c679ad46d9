/*
 * Lends the document's verse arrays to a grammar-issue structure for one generator run. The rows
 * are copied in, the rules run on the arrays, and the result is copied back over the same rows, so
 * input and output share one object. A range run repeats this for stored structures, reading each
 * afresh and comparing the new text with the saved one. The target column changes meaning on the
 * way: entry ids go in, words come out.
 */
#include "grammar/GrammarIssues/StructureGeneration.h"

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "grammar/GrammarIssues/GrammarIssueStructure.h"
#include "grammar/GrammarIssues/StructureLoading.h"
#include "platform/ui.h"

const CString CStructureGeneration::CutMessage =
    u"The generated structure has more than 100 tokens. Only the first 100 are shown.";

namespace {

// The rows' own letter of a category code.
CString LabelLetter(int code)
{
    // The position in each string is the code less its base: code 2 gives words[1], "V", and code
    // 102 gives phrases[1], "v". Upper and lower case are different categories, so the order and
    // case must stay in step with the category codes.
    static const char16_t words[] = u"NVAaPCpr";
    static const char16_t phrases[] = u"nvjdc";
    if (code >= 1 && code <= 8)
        return CString(words[code - 1]);
    if (code >= 101 && code <= 105)
        return CString(phrases[code - 101]);
    // Empty tells CopyFromDocument that there is no category, and it then keeps the feature text
    // as it is.
    return CString();
}

}  // namespace

// m_kept is set up here, before either copy can write to the arrays. The generated verse therefore
// has to be read from the document while this object still exists.
CStructureGeneration::CStructureGeneration(CQM1Doc& doc) : m_doc(doc), m_kept(doc) {}

CStructureGeneration::~CStructureGeneration() = default;

int CStructureGeneration::FindTargetEntry(const CQM1Doc& doc, int category, const CString& id)
{
    const CTargetLexicon::Category* entries = doc.TargetLexicon.Get(category);
    if (!entries || id.IsEmpty())
        return -1;
    // Stops at the shorter of the entry count and the id array, so a count that runs ahead of the
    // ids is never used as an index.
    for (int i = 0; i < entries->Count && i < entries->EntryID.GetSize(); ++i)
        if (entries->EntryID.GetAt(i) == id)
            return i;
    return -1;
}

CString CStructureGeneration::GetTargetEntryText(const CQM1Doc& doc, int category, int index)
{
    const CTargetLexicon::Category* entries = doc.TargetLexicon.Get(category);
    // Index -1 from a failed FindTargetEntry ends here as empty text, so callers can pass the
    // result on unchecked.
    if (!entries || index < 0 || index >= entries->Count || !entries->HasSlot(index))
        return CString();
    CString text = CTargetLexicon::StemOf(entries->Roots.GetAt(index));
    if (!entries->Constituents.GetAt(index).IsEmpty())
        text += u" " + entries->Constituents.GetAt(index);
    return text;
}

// Turns each row label into the document's form: "V-Abc" becomes the project's abbreviation for
// category 2 followed by "Abc". A label of no category gets no abbreviation, and one without a
// dash is taken whole. The target column must hold entry ids at this point; generated words left
// there by an earlier run would be looked up as ids.
void CStructureGeneration::CopyToDocument(const CGrammarIssueStructure& rows)
{
    for (int i = 0; i < rows.m_tokenCount; ++i) {
        m_doc.TranslationSourceWords.SetAt(i, rows.m_tokenWords.GetAt(i));
        const CString& label = rows.m_tokenLabels.GetAt(i);
        const int category = CGrammarIssueStructure::GetLabelCategory(label);
        const int dash = label.Find(u'-');
        const CString letters = dash >= 0 ? label.Mid(dash + 1) : label;
        m_doc.TranslationFeatures.SetAt(i, (category ? m_doc.GetCategoryAbbreviation(category) : CString()) + letters);
        const CString& target = rows.m_tokenTargets.GetAt(i);
        if (CGrammarIssueStructure::IsWordCategory(category)) {
            const int index = FindTargetEntry(m_doc, category, target);
            m_doc.TranslationEntryIndexes[i] = index;
            m_doc.TranslationTargetWords.SetAt(i, GetTargetEntryText(m_doc, category, index));
        } else {
            // Phrase and clause tokens have no lexicon entry. A full stop is the one target text
            // carried over for them.
            m_doc.TranslationEntryIndexes[i] = -1;
            m_doc.TranslationTargetWords.SetAt(i, target == u"." ? CString(u".") : CString());
        }
        // Clears what an earlier verse left at this position.
        m_doc.TranslationHistory.SetAt(i, CString());
    }
}

// Output of 103 tokens gives a message, 100 rows and FALSE; a negative count gives no rows. Rows
// beyond the new count keep their old strings, so m_tokenCount alone marks where the structure
// ends.
BOOL CStructureGeneration::CopyFromDocument(int count, CGrammarIssueStructure& rows)
{
    const BOOL fits = count <= CGrammarIssueStructure::MaxTokens;
    if (!fits) {
        AfxMessageBox(CutMessage);
        count = CGrammarIssueStructure::MaxTokens;
    }
    if (count < 0)
        count = 0;
    for (int i = 0; i < count; ++i) {
        rows.m_tokenWords.SetAt(i, m_doc.TranslationSourceWords.GetAt(i));
        const CString& feature = m_doc.TranslationFeatures.GetAt(i);
        // A word an Add Word rule inserted carries a long prefix ("Adj-")
        // whatever the project's abbreviations: the document reads both.
        int prefixLength = 0;
        const CString letter = LabelLetter(m_doc.GetLabelCategory(feature, &prefixLength));
        // With category 2 and a prefix length of 5, the first five characters of the feature are
        // replaced by "V-".
        const CString label = letter.IsEmpty() ? feature : letter + u"-" + feature.Mid(prefixLength);
        rows.m_tokenLabels.SetAt(i, label);
        rows.m_tokenTargets.SetAt(i, m_doc.TranslationTargetWords.GetAt(i));
        // A mark belonged to the input token at this position, and the rules may have put another
        // token here.
        rows.m_tokenMarks[i] = 0;
    }
    rows.m_tokenCount = count;
    return fits;
}

BOOL CStructureGeneration::Generate(CGrammarIssueStructure& rows, CString& text)
{
    CopyToDocument(rows);
    CExecuteRules engine;
    engine.Document = &m_doc;
    // The preprocessing step returns its own token count, and the rules must run on that count
    // rather than on m_tokenCount.
    int n = engine.PreprocessVerse(-1, -1, -1, -1, rows.m_tokenCount, FALSE, FALSE, FALSE);
    n = engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, n, -1, -1, -1, -1, FALSE, FALSE, FALSE, FALSE, 0);
    // Taken from the document and not put together from the rows, so the text stays whole when the
    // rows are cut.
    text = m_doc.GeneratedText;
    return CopyFromDocument(n, rows);
}

CStructureGeneration::RangeResult CStructureGeneration::GenerateRange(const CString& issue, int start, int end,
                                                                      const RangeWatcher& watch)
{
    RangeResult result;
    const int count = m_doc.FindGrammarIssue(issue);
    // The range is fitted to the issue: -3 to 20 with 12 structures runs 0 to 11. With no
    // structures, end becomes -1 and the loop does not run.
    if (start < 0)
        start = 0;
    if (end >= count)
        end = count - 1;
    auto resolve = [this](int category, const CString& word, CString& label, CString& target) {
        CStructureLoading::ResolveWord(m_doc, category, word, label, target);
    };
    for (int s = start; s <= end; ++s) {
        CString name, nameFonts, comment, commentFonts, saved, structure;
        m_doc.GetGrammarIssue(issue, s, name, nameFonts, comment, commentFonts, saved, structure);
        CGrammarIssueStructure rows;
        rows.ReadStoredStructure(structure, resolve);
        CString text;
        if (watch)
            watch({s, FALSE, rows, text, FALSE});
        // The name field holds its two leading spaces even when nothing was typed, so exactly two
        // spaces means no name.
        if (name == u"  ") {
            result.unnamed.push_back(s);
            continue;
        }
        Generate(rows, text);
        // An exact comparison: a difference in case or in a single blank counts.
        const BOOL differs = text != saved;
        if (differs)
            result.differing.push_back(s);
        if (watch)
            watch({s, TRUE, rows, text, differs});
    }
    return result;
}
