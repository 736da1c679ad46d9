// The verse working arrays and the feature labels their tokens carry.
#include "document/QM1Doc.h"

#include <new>

#include "platform/ui.h"

namespace {

// Sizes one array; running out of memory says which array and leaves it empty
// so that the document is still created.
void SizeArray(CStringArray& array, int entries, LPCTSTR failure)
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

void CQM1Doc::AllocateWorkingArrays()
{
    RuleArrayCapacity = 5000;
    SizeArray(RulesArray, RuleArrayCapacity, u"Memory exception for the rules array.");
    SizeArray(RestructuringRulesArray, RuleArrayCapacity, u"Memory exception for the restructuring rules array.");
    SizeArray(ThetaGridAdjustmentRulesArray, RuleArrayCapacity,
              u"Memory exception for the theta grid adjustment rules array.");
    SizeArray(TranslationSourceWords, MaxVerseTokens, u"Memory exception for translation source words array.");
    SizeArray(TranslationFeatures, MaxVerseTokens, u"Memory exception for translation features array.");
    SizeArray(TranslationTargetWords, MaxVerseTokens, u"Memory exception for translation target words array.");
    SizeArray(TranslationTargetGlosses, MaxVerseTokens, u"Memory exception for translation target glosses array.");
    SizeArray(TranslationAnalysis, MaxVerseTokens, u"Memory exception for translation analysis array.");
    SizeArray(TranslationSurfaceForms, MaxVerseTokens, u"Memory exception for translation surface forms array.");
    SizeArray(TranslationHistory, MaxVerseTokens, u"Memory exception for translation history array.");
    SizeArray(TranslationNounBuffer, NounBufferSlots, u"Memory exception for translation noun buffer array.");
    SizeArray(TranslationBriefGlosses, MaxVerseTokens, u"Memory exception for translation brief glosses array.");
    SizeArray(PreviousVerseSourceWords, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's source word array.");
    SizeArray(PreviousVerseFeatures, MaxPreviousVerseTokens, u"Memory exception for previous verse's feature array.");
    SizeArray(PreviousVerseTargetWords, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's target word array.");
    SizeArray(PreviousVerseBriefGlosses, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's brief glosses array.");
    SizeArray(PreviousVerseTargetGlosses, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's target glosses array.");
    SizeArray(TranslationVerses, MaxPassageVerses, u"Memory exception for translation verses array.");
    SizeArray(TranslationSourceVerses, MaxPassageVerses, u"Memory exception for translation source verses array.");
    SizeArray(TranslationOldTargetVerses, MaxPassageVerses,
              u"Memory exception for translation old target verses array.");
    SizeArray(TranslationKJVVerses, MaxPassageVerses, u"Memory exception for translation KJV verses array.");
    SizeArray(TranslationEnglishVerses, MaxPassageVerses, u"Memory exception for translation English verses array.");
    SizeArray(TranslationDifferentTargetVerses, MaxPassageVerses,
              u"Memory exception for translation different target verses array.");
    SizeArray(TranslationResidueVerses, MaxPassageVerses, u"Memory exception for translation residue verses array.");
    SizeArray(PhraseStructureSourceWords, MaxVerseTokens, u"Memory exception for phrase structure source words array.");
    SizeArray(PhraseStructureFeatures, MaxVerseTokens, u"Memory exception for phrase structure features array.");
    SizeArray(PhraseStructureTargetWords, MaxVerseTokens, u"Memory exception for phrase structure target words array.");
    SizeArray(PhraseStructureHistories, MaxVerseTokens, u"Memory exception for phrase structure histories array.");
    SizeArray(PhraseStructureBriefGlosses, MaxVerseTokens,
              u"Memory exception for phrase structure brief glosses array.");
    SizeArray(PhraseStructureTargetGlosses, MaxVerseTokens,
              u"Memory exception for phrase structure target glosses array.");
    SizeArray(SyntacticNameTable, SyntacticNameCapacity, u"Memory exception for syntactic names array.");
    SizeArray(PronominalReferents, 8, u"Memory exception for the Pronominal Referent array.");
    SizeArray(UnactivatedComplexConcepts, 25, u"Memory exception for the Unactivated Complex Concepts array.");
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
