#pragma once
// What the phrase and the clause search of the matcher share: the step texts
// by role (each search has its own wording) and the outcomes of one element.
#include <algorithm>
#include <string_view>

#include "generator/ExecuteRules.h"

// Mid(from) of a text, in place: the searches read labels and features past
// their prefixes at every element they try.
inline std::u16string_view MatchTextFrom(const CString& text, int from)
{
    const std::u16string_view all = text.view();
    const std::size_t start = static_cast<std::size_t>(std::max(from, 0));
    return start < all.size() ? all.substr(start) : std::u16string_view();
}

// Feature letters as the grouped text of their category: a word's own
// letters first, a phrase's between the carets, a clause's last.
inline void GroupFeatureLetters(std::u16string& out, int category, std::u16string_view letters)
{
    out.clear();
    if (category < 9) {
        out.append(letters);
        out.append(u"^^");
    } else if (category <= 104) {
        out.push_back(u'^');
        out.append(letters);
        out.push_back(u'^');
    } else {
        out.append(u"^^");
        out.append(letters);
    }
}

struct CExecuteRules::ConstituentSearchTexts {
    BOOL Clause;
    const char16_t* NotEmbedded;
    const char16_t* WithoutTrigger;
    const char16_t* Begins;            // two %i: the bracket positions from 1
    const char16_t* AlreadyFound;
    const char16_t* FeaturesAgree;
    const char16_t* FeaturesDiffer;    // the explanation follows
    const char16_t* LookingFor;        // %s twice: the element name
    const char16_t* SkipFound;
    const char16_t* SkipEmbedded;
    const char16_t* NotNamed;          // %s
    const char16_t* IsWord;            // %s
    const char16_t* IsCategory;        // %s
    const char16_t* NotCategory;       // %s
    const char16_t* NotTrigger;
    const char16_t* NotDisallowedWord;
    const char16_t* NotSpecifiedWord;
    const char16_t* DisallowedWord;
    const char16_t* SpecifiedWord;
    const char16_t* FoundNotToBeFound;
    const char16_t* OrderViolated;
    const char16_t* NounIndex;
    const char16_t* NextPhrase;
    const char16_t* NoMorePhrases;
    const char16_t* RestOfGroup;
    const char16_t* AbsentAsRequired;
    const char16_t* AbsentOptional;
    const char16_t* AbsentRequired;
    const char16_t* GroupMatches;
    const char16_t* GroupDiffers;
    const char16_t* Retry;
    // Only the clause search: the quotation boundary, the failed and the
    // satisfied feature test of a word.
    const char16_t* QuotationBoundary;
    const char16_t* WordFeaturesDiffer;  // the explanation follows
    const char16_t* WordSatisfies;
    TraceColour WithoutTriggerColour;
};

// Outcomes of one element of a group.
enum ConstituentOutcome {
    ConstituentFound = 0,      // found, or allowed to be missing: next element
    ConstituentFailed = 1,     // the group fails here (it may be retried)
    ConstituentForbidden = 2,  // the rule does not apply at all (-1)
    ConstituentStopped = 3,    // the search ends with 0, records kept
};

// The number at the start of a record ("12,15," gives 12); 0 when none.
int MatchFirstNumber(const CString& record);
