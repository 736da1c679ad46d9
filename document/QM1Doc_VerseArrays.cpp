// The verse working arrays and the feature labels their tokens carry.
#include "document/QM1Doc.h"

#include <new>

#include "platform/ui.h"

// Sizes one array; running out of memory says which array and leaves it empty
// so that the document is still created.
void CQM1Doc::SizeWorkArray(CStringArray& array, int entries, LPCTSTR failure)
{
    // On success the array has exactly the asked number of empty strings, at indices 0 to entries
    // - 1. After a failure its size is 0 although the capacity constant is unchanged, so code that
    // indexes it must go by GetSize().
    try {
        // SetSize keeps elements that already exist, so a repeated call without this would carry
        // old strings into the new array.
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

// Each array is sized on its own: a failure reports that one and the rest are still tried, so
// several messages can appear in one call. Calling this again wipes whatever the arrays held.
void CQM1Doc::AllocateWorkingArrays()
{
    // Set before the first use, because the three rule arrays below take their size from this
    // member.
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
    // This one has its own limit, NounBufferSlots, so a token index is not automatically a valid
    // index here.
    SizeWorkArray(TranslationNounBuffer, NounBufferSlots, u"Memory exception for translation noun buffer array.");
    SizeWorkArray(TranslationBriefGlosses, MaxVerseTokens, u"Memory exception for translation brief glosses array.");
    // The five previous verse arrays share MaxPreviousVerseTokens, not MaxVerseTokens. Anything
    // copied over from the current verse has to be checked against this limit.
    SizeWorkArray(PreviousVerseSourceWords, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's source word array.");
    SizeWorkArray(PreviousVerseFeatures, MaxPreviousVerseTokens, u"Memory exception for previous verse's feature array.");
    SizeWorkArray(PreviousVerseTargetWords, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's target word array.");
    SizeWorkArray(PreviousVerseBriefGlosses, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's brief glosses array.");
    SizeWorkArray(PreviousVerseTargetGlosses, MaxPreviousVerseTokens,
              u"Memory exception for previous verse's target glosses array.");
    // From here the arrays hold MaxPassageVerses entries, so they are indexed by verse and not by
    // token.
    SizeWorkArray(TranslationVerses, MaxPassageVerses, u"Memory exception for translation verses array.");
    SizeWorkArray(TranslationSourceVerses, MaxPassageVerses, u"Memory exception for translation source verses array.");
    SizeWorkArray(TranslationOldTargetVerses, MaxPassageVerses,
              u"Memory exception for translation old target verses array.");
    SizeWorkArray(TranslationKJVVerses, MaxPassageVerses, u"Memory exception for translation KJV verses array.");
    SizeWorkArray(TranslationEnglishVerses, MaxPassageVerses, u"Memory exception for translation English verses array.");
    SizeWorkArray(TranslationDifferentTargetVerses, MaxPassageVerses,
              u"Memory exception for translation different target verses array.");
    SizeWorkArray(TranslationResidueVerses, MaxPassageVerses, u"Memory exception for translation residue verses array.");
    // These have the same length as the token arrays above, so a token index that fits one set
    // fits the other.
    SizeWorkArray(PhraseStructureSourceWords, MaxVerseTokens, u"Memory exception for phrase structure source words array.");
    SizeWorkArray(PhraseStructureFeatures, MaxVerseTokens, u"Memory exception for phrase structure features array.");
    SizeWorkArray(PhraseStructureTargetWords, MaxVerseTokens, u"Memory exception for phrase structure target words array.");
    SizeWorkArray(PhraseStructureHistories, MaxVerseTokens, u"Memory exception for phrase structure histories array.");
    SizeWorkArray(PhraseStructureBriefGlosses, MaxVerseTokens,
              u"Memory exception for phrase structure brief glosses array.");
    SizeWorkArray(PhraseStructureTargetGlosses, MaxVerseTokens,
              u"Memory exception for phrase structure target glosses array.");
    SizeWorkArray(SyntacticNameTable, SyntacticNameCapacity, u"Memory exception for syntactic names array.");
    // The last two sizes are plain literals: valid indices are 0 to 7 here and 0 to 24 in the next
    // array.
    SizeWorkArray(PronominalReferents, 8, u"Memory exception for the Pronominal Referent array.");
    SizeWorkArray(UnactivatedComplexConcepts, 25, u"Memory exception for the Unactivated Complex Concepts array.");
}

// Looks only at the first two characters and returns 1 to 8, 101 to 105, or 0 when the prefix is
// not one of those listed. What follows the hyphen is not checked: "N-" alone gives 1, just as
// "N-1A" does.
int CQM1Doc::GetFeatureLabelCategory(const CString& label)
{
    // The fixed two-character prefixes that rule texts and stored structures
    // are written with (verse labels carry the project's abbreviations and
    // are read by GetLabelCategory); case matters: "A-" is an adjective,
    // "a-" an adverb.
    const std::u16string_view v = label.view();
    // The length test must come first, since v[1] does not exist in an empty or one-character
    // label.
    if (v.size() < 2 || v[1] != u'-')
        return 0;
    // Folding the case would merge different categories: "P-" is 5 but "p-" is 7, and "N-" is 1
    // but "n-" is 101.
    switch (v[0]) {
    case u'N': return 1;
    case u'V': return 2;
    case u'A': return 3;
    case u'a': return 4;
    case u'P': return 5;
    case u'C': return 6;
    case u'p': return 7;
    case u'r': return 8;
    case u'n': return 101;
    case u'v': return 102;
    case u'j': return 103;
    case u'd': return 104;
    case u'c': return 105;
    default: return 0;
    }
}

// Position counts from 1, starting after the two-character prefix. In "N-1A" position 1 reads
// index 2 and gives '1', position 2 gives 'A', and position 3 gives 0 because index 4 is past the
// end. The prefix itself is not verified here.
TCHAR CQM1Doc::GetFeatureLabelCode(const CString& label, int position)
{
    // The 0 returned is the null character, not the digit '0', so a caller can tell a missing code
    // from a code of zero.
    if (position < 1 || position + 1 >= label.GetLength())
        return 0;
    return label[position + 1];
}
