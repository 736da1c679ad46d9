/*
 * Multiplies one base structure into a paradigm. Three tokens, the verb, its phrase and the
 * clause, get new labels for each combination of the chosen values, and the other tokens repeat
 * the stored base. All refusals and the question to the user come before the first write, and the
 * writing happens inside a single document change.
 */
#include "grammar/GrammarIssues/StructureParadigm.h"

#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/FeatureCombination.h"
#include "grammar/GrammarIssues/GrammarIssueStructure.h"
#include "grammar/GrammarIssues/StructureLoading.h"
#include "platform/ui.h"

namespace {

// The first match wins, so with two verbs in the structure the paradigm varies the earlier one.
int FindCategory(const CGrammarIssueStructure& rows, int category)
{
    for (int i = 0; i < rows.m_tokenCount; ++i)
        if (CGrammarIssueStructure::GetLabelCategory(rows.m_tokenLabels.GetAt(i)) == category)
            return i;
    return -1;
}

}  // namespace

// Stops at the first missing token, so one message appears at a time. On FALSE the positions are
// not usable: the missing one is -1 and those after it are not set.
BOOL CStructureParadigm::FindParadigmTokens(const CGrammarIssueStructure& rows, int& verb, int& phrase, int& clause)
{
    verb = FindCategory(rows, 2);
    if (verb < 0) {
        AfxMessageBox(u"There isn't a verb in the current structure.  Please modify the current structure so that it "
                      u"includes a verb.");
        return FALSE;
    }
    phrase = FindCategory(rows, 102);
    if (phrase < 0) {
        AfxMessageBox(u"There isn't a verb phrase in the current structure.  Please modify the current structure so "
                      u"that it includes a verb phrase.");
        return FALSE;
    }
    clause = FindCategory(rows, 105);
    if (clause < 0) {
        AfxMessageBox(u"There isn't a clause in the current structure.  Please modify the current structure so that "
                      u"it includes a clause.");
        return FALSE;
    }
    return TRUE;
}

// The label positions come from the working structure on screen, while the text to copy is the
// stored one at `base`, a 0-based index.
int CStructureParadigm::Build(CQM1Doc& doc, const CString& issue, int base, const CGrammarIssueStructure& working,
                              const CString& chosen)
{
    int v = 0, p = 0, c = 0;
    if (!FindParadigmTokens(working, v, p, c))
        return 0;
    // Kept in 64 bits until the limit has been checked; cast earlier, a huge product could wrap
    // round to a small count and pass.
    const long long combinations = CFeatureCombination::Count(chosen);
    const int existing = doc.FindGrammarIssue(issue);
    CString message;
    // With 940 structures already there, 60 combinations are accepted and 61 are refused.
    if (combinations > MaxStructures - existing) {
        message.Format(u"The features that you specified will produce %s structures. There are already %i structues "
                       u"defined. The maximum number of structures allowed is 1,000. Therefore please either delete "
                       u"some structures or select fewer feature values.",
                       CFeatureCombination::CountText(chosen).GetString(), existing);
        AfxMessageBox(message);
        return 0;
    }
    // Within the limit from here on.
    const int count = static_cast<int>(combinations);
    if (count < 1) {
        AfxMessageBox(u"You did not specify any feature values.  Therefore no structures will be generated.");
        return 0;
    }
    message.Format(u"%i structures will now be generated.  Do you want to proceed?", count);
    if (AfxMessageBox(message, MB_YESNO) != IDYES)
        return 0;

    CString name, nameFonts, comment, commentFonts, saved, stored;
    // The name, its fonts and the stored tokens of the base are used below. Its comment and saved
    // text are not: a new structure starts with a blank comment and no saved text.
    doc.GetGrammarIssue(issue, base, name, nameFonts, comment, commentFonts, saved, stored);
    const CFeatureCombination::Namer namer = [&doc](int category, int position, char16_t letter, CString& feature,
                                                    CString& value) {
        // The feature name has to be fetched first, because the value is looked up by it.
        feature = doc.GetFeatureName(category, position, FALSE, CString());
        value = doc.GetFeatureValueNameByName(category, feature, letter, FALSE, CString());
    };
    auto resolve = [&doc](int category, const CString& word, CString& label, CString& target) {
        CStructureLoading::ResolveWord(doc, category, word, label, target);
    };
    // Read once: a word missing from the lexicon is reported once, not per combination.
    CGrammarIssueStructure stem;
    stem.ReadStoredStructure(stored, resolve);
    // The positions index the stored rows below, so each must lie within them.
    if (v >= stem.m_tokenCount || p >= stem.m_tokenCount || c >= stem.m_tokenCount)
        return 0;  // the stored structure is shorter than the one on screen
    // The whole paradigm goes in as one change: a kill half way adds none
    // of it.
    if (!doc.ChangeRulesAtOnce([&] {
            for (int n = 0; n < count; ++n) {
                // A fresh copy each time, so that no label of one combination reaches the next.
                CGrammarIssueStructure rows = stem;
                // These labels start from the screen and not from the stored base, so label
                // changes not yet saved go into the paradigm.
                CString verb = working.m_tokenLabels.GetAt(v), phrase = working.m_tokenLabels.GetAt(p),
                        clause = working.m_tokenLabels.GetAt(c), description;
                CFeatureCombination::BuildFeatureCombination(chosen, n, verb, phrase, clause, description, namer);
                rows.m_tokenLabels.SetAt(v, u"V-" + verb);
                rows.m_tokenLabels.SetAt(p, u"v-" + phrase);
                rows.m_tokenLabels.SetAt(c, u"c-" + clause);
                const int before = doc.FindGrammarIssue(issue);
                // Index -1 adds a structure at the end of the issue, which is why it is found at
                // added - 1 below.
                doc.SaveGrammarIssue(issue, -1, name + description, nameFonts, u"  ", CString(), CString(),
                                     rows.BuildStructureText());
                const int added = doc.FindGrammarIssue(issue);
                // The count is the test of whether the save took place; without it the move would
                // shift an older structure that happens to be last.
                if (added != before + 1)
                    continue;  // the document said why
                // With base 4 and 10 structures, the first new one is added at 10 and moved to 5,
                // the second is added at 11 and moved to 6. Combination order is kept because each
                // goes in behind the one before.
                doc.MoveGrammarIssueStructure(issue, added - 1, base + n + 1);
            }
        }))
        return 0;
    return count;
}
