// The subordinate clause search of the matcher: the phrase search applied to
// a clause between "[" and "]", with its own step texts.
#include "generator/ExecuteRules_MatchSearch.h"

namespace {

const CExecuteRules::ConstituentSearchTexts ClauseSearchTexts = {
    TRUE,
    u"This word, phrase or clause is not embedded in a clause so this word, phrase or clause does not satisfy the "
    u"input structure.",
    u"This clause in blue does not contain the word that triggered this rule so it will not be checked.",
    u"This clause in green begins at %i and ends at %i.  Now checking this clause to see if it matches the clause "
    u"specified in the input structure.",
    u"Skipping over this clause highlighted in blue because it has already been found in the input structure.",
    u"The features of this clause highlighted in blue MATCH the features of the clause in the input structure "
    u"highlighted in red.  Now ready to check if the rest of this clause matches the clause specified in the rule's "
    u"input structure.",
    u"The features of this clause highlighted in blue DON'T MATCH the features of the clause in the input structure "
    u"highlighted in red.  So this rule does not apply here.",
    u"Now looking for a %s in this clause that matches the input structure's %s that is highlighted in red.",
    u"Skipping over this word in blue because it has already been found in the input structure.",
    u"Skipping over this word in blue because it's in an embedded clause or phrase.",
    u"This word highlighted in blue is not a %s so it doesn't satisfy the input structure.",
    u"This word highlighted in blue is a %s so it may satisfy the input structure.  Now ready to check its features.",
    u"This word highlighted in blue is a %s so it may satisfy the input structure.  Now ready to check its features.",
    u"This word highlighted in blue is not a %s so it does not satisfy the input structure.",
    u"This word highlighted in blue is not the word that triggered this rule so it is not the word we're looking "
    u"for.",
    u"This word highlighted in blue DOESN'T MATCH one of the words that was disallowed in the input structure's "
    u"constituent.  Therefore this word may still satisfy this constituent of the input structure.",
    u"This word highlighted in blue DOESN'T MATCH the word specified in the input structure's constituent.",
    u"This word highlighted in blue MATCHES one of the words that was disallowed in the input structure's "
    u"constituent.  Therefore this rule does not apply here.",
    u"This word highlighted in blue MATCHES the word specified in the input structure's constituent.  Now ready to "
    u"check its features.",
    u"This rule specifies that this word highlighted in blue was NOT to be found.  Since this word was found, this "
    u"rule doesn't apply here.",
    u"Constituent order is significant in this type of rule, but this word highlighted in blue precedes a word that "
    u"was found earlier.  Therefore this word does not satisfy this rule.",
    u"This noun has an index specified, so now ready to check the index.",
    u"Now ready to check the next phrase in this clause.",
    u"There aren't any more phrases in this clause to check, so now moving to the next constituent in the input "
    u"structure.",
    u"Now ready to check the rest of this clause to see if it satisfies the input structure.",
    u"This entire clause was searched and a matching consituent was not found.  This rule specifies that this "
    u"constituent was NOT to be found so this clause may still satisfy this rule.",
    u"This entire clause was searched but a matching constituent was not found.  Since this constituent was "
    u"optional, this clause might still satisfy the input structure.",
    u"This entire clause was searched but a matching constituent was not found.  Therefore this clause doesn't "
    u"satisfy the input structure so this rule doesn't apply here.",
    u"This clause in green MATCHES the clause in the input structure highlighted in red.",
    u"This clause in green DOESN'T MATCH the clause in the input structure highlighted in red.",
    u"This rule says to ignore clausal embedding.  Since there's another clause inside this clause, the clause that "
    u"is highlighted in green will now be checked.",
    u"The word highlighted in violet is a quotation boundary.  The current rule is a Pronoun Identification rule, "
    u"and these rules don't cross quotation boundaries, so we won't search for a matching consituent beyond this "
    u"quotation boundary.",
    u"The features of this word highlighted in blue DON'T MATCH the features of the input structure's constituent.",
    u"This word highlighted in blue satisifies this constituent of the input structure.  Now moving on to the next "
    u"constituent in the input structure.",
    TraceBlue,
};

}  // namespace

int CExecuteRules::MatchClauseConstituents(int clauseStart, int clauseEnd, int openElement, int closeElement,
                                           int triggerElement, BOOL orderSignificant, BOOL collectAll)
{
    return SearchConstituents(ClauseSearchTexts, clauseStart, clauseEnd, openElement, closeElement, triggerElement,
                              orderSignificant, collectAll);
}
