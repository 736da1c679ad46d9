// The verse working arrays and the feature labels their tokens carry.
#include "document/QM1Doc.h"

#include <new>

#include "platform/ui.h"

namespace {

struct LabelPrefix {
    const char16_t* prefix;
    int category;
};

// Case matters: "A-" is an adjective, "a-" an adverb.
constexpr LabelPrefix LabelPrefixes[] = {
    {u"N-", 1}, {u"V-", 2}, {u"A-", 3}, {u"a-", 4}, {u"P-", 5}, {u"C-", 6}, {u"p-", 7}, {u"r-", 8},
    {u"n-", 101}, {u"v-", 102}, {u"j-", 103}, {u"d-", 104}, {u"c-", 105},
};

}  // namespace

// Sizes one array; running out of memory says which array and leaves it empty
// so that the document is still created.
void CQM1Doc::SizeWorkArray(CStringArray& array, int entries, LPCTSTR failure)
{
    try {
        array.RemoveAll();
        array.SetSize(entries);
    } catch (const CMemoryException&) {
        array.RemoveAll();
        AfxMessageBox(failure, MB_OK);
    } catch (const std::bad_alloc&) {
        array.RemoveAll();
        AfxMessageBox(failure, MB_OK);
    }
}

void CQM1Doc::AllocateWorkingArrays()
{
    RuleArrayCapacity = 5000;
    SizeWorkArray(RulesArray, RuleArrayCapacity, u"Memory exception for the rules array.");
    SizeWorkArray(RestructuringRulesArray, RuleArrayCapacity, u"Memory exception for the restructuring rules array.");
    SizeWorkArray(ThetaGridAdjustmentRulesArray, RuleArrayCapacity,
              u"Memory exception for the theta grid adjustment rules array.");
    SizeWorkArray(TranslationSourceWords, MaxVerseTokens, u"Memory exception for translation source words array.");
    SizeWorkArray(TranslationFeatures, MaxVerseTokens, u"Memory exception for translation features array.");
    SizeWorkArray(TranslationTargetWords, MaxVerseTokens, u"Memory exception for translation target words array.");
    SizeWorkArray(TranslationTargetGlosses, MaxVerseTokens, u"Memory exception for translation target glosses array.");
    SizeWorkArray(TranslationAnalysis, MaxVerseTokens, u"Memory exception for translation analysis array.");
    SizeWorkArray(TranslationSurfaceForms, MaxVerseTokens, u"Memory exception for translation surface forms array.");
    SizeWorkArray(TranslationHistory, MaxVerseTokens, u"Memory exception for translation history array.");
    SizeWorkArray(TranslationNounBuffer, NounBufferSlots, u"Memory exception for translation noun buffer array.");
    SizeWorkArray(TranslationBriefGlosses, MaxVerseTokens, u"Memory exception for translation brief glosses array.");
    SizeWorkArray(PreviousVerseSourceWords, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's source word array.");
    SizeWorkArray(PreviousVerseFeatures, MaxPreviousVerseTokens, u"Memory exception for previous verse's feature array.");
    SizeWorkArray(PreviousVerseTargetWords, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's target word array.");
    SizeWorkArray(PreviousVerseBriefGlosses, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's brief glosses array.");
    SizeWorkArray(PreviousVerseTargetGlosses, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's target glosses array.");
    SizeWorkArray(TranslationVerses, MaxPassageVerses, u"Memory exception for translation verses array.");
    SizeWorkArray(TranslationSourceVerses, MaxPassageVerses, u"Memory exception for translation source verses array.");
    SizeWorkArray(TranslationOldTargetVerses, MaxPassageVerses,
              u"Memory exception for translation old target verses array.");
    SizeWorkArray(TranslationKJVVerses, MaxPassageVerses, u"Memory exception for translation KJV verses array.");
    SizeWorkArray(TranslationEnglishVerses, MaxPassageVerses, u"Memory exception for translation English verses array.");
    SizeWorkArray(TranslationDifferentTargetVerses, MaxPassageVerses,
              u"Memory exception for translation different target verses array.");
    SizeWorkArray(TranslationResidueVerses, MaxPassageVerses, u"Memory exception for translation residue verses array.");
    SizeWorkArray(PhraseStructureSourceWords, MaxVerseTokens, u"Memory exception for phrase structure source words array.");
    SizeWorkArray(PhraseStructureFeatures, MaxVerseTokens, u"Memory exception for phrase structure features array.");
    SizeWorkArray(PhraseStructureTargetWords, MaxVerseTokens, u"Memory exception for phrase structure target words array.");
    SizeWorkArray(PhraseStructureHistories, MaxVerseTokens, u"Memory exception for phrase structure histories array.");
    SizeWorkArray(PhraseStructureBriefGlosses, MaxVerseTokens,
              u"Memory exception for phrase structure brief glosses array.");
    SizeWorkArray(PhraseStructureTargetGlosses, MaxVerseTokens,
              u"Memory exception for phrase structure target glosses array.");
    SizeWorkArray(SyntacticNameTable, SyntacticNameCapacity, u"Memory exception for syntactic names array.");
    SizeWorkArray(PronominalReferents, 8, u"Memory exception for the Pronominal Referent array.");
    SizeWorkArray(UnactivatedComplexConcepts, 25, u"Memory exception for the Unactivated Complex Concepts array.");
}

int CQM1Doc::GetFeatureLabelCategory(const CString& label)
{
    const CString prefix = label.Left(2);
    for (const LabelPrefix& p : LabelPrefixes)
        if (prefix == p.prefix)
            return p.category;
    return 0;
}

TCHAR CQM1Doc::GetFeatureLabelCode(const CString& label, int position)
{
    if (position < 1 || position + 1 >= label.GetLength())
        return 0;
    return label[position + 1];
}
