// The collapsing rule of a source feature: entries "KM," each combining
// the value coded M into the value coded K, newest last. The values are
// the feature's "Name/c|" entries.
#pragma once

#include <vector>

#include "platform/afx.h"

class CQM1Doc;

namespace FeatureCollapsing {

// The groups the values form under the rule, in value order, each its
// names joined by ", " (the value that stays first). An entry's first
// character is the kept code, the rest up to its "," the moved one (one
// code, or a quote digit and a code for the styles of direct speech). An
// entry naming no value changes nothing; one whose kept value is gone hides
// the moved one.
std::vector<CString> ValueGroups(const CString& featureValues, const CString& rule);

// The choice list of a rule table's column for the feature: the names of
// the values the rule leaves standing (no entry of it ends with their
// code), each followed by a tab, in value order.
CString ChoiceList(const CString& featureValues, const CString& rule);

// The entry that dropping value `moved` on the group whose first name is
// `kept` appends; empty when either names no value of the feature (a drop
// on the tree's root) or both are the same value.
CString DropEntry(const CString& featureValues, const CString& moved, const CString& kept);

// The rule without its newest entry (entries of any length).
CString WithoutNewestEntry(const CString& rule);

// The rule without the entries that name the code of a deleted value, so
// that no group vanishes with it.
CString WithoutCode(const CString& rule, char16_t code);

// The values and examples without the value `name` (and the example at its
// position); FALSE, and nothing changed, when the value is not there.
BOOL RemoveValue(CString& featureValues, CString& examples, const CString& name, char16_t* removedCode = nullptr);

// What the value tree's handlers store, for a source feature of the
// current project. A drop of a value (the dragged item's text) on a group
// (its first name) appends its entry; a group with values in it is refused
// with a message, and a drop that names no value stores nothing. FALSE when
// nothing was stored.
BOOL StoreDrop(CQM1Doc& doc, int category, const CString& featureName, const CString& dragged,
               const CString& target);
// Deletes a value with its example, and takes the rule's entries naming
// its code out with it. FALSE when the value is not there.
BOOL DeleteValue(CQM1Doc& doc, int category, const CString& featureName, const CString& name);

// The clause feature of the styles of direct speech, and the features
// whose values are its speech situations.
constexpr LPCTSTR SpeechStyleFeature = u"Direct Speech Style";
constexpr LPCTSTR SpeechSituationFeatures[] = {u"Direct Quote 1", u"Direct Quote 2", u"Direct Quote 3"};

// The values a value tree lists for a feature of the current project: its
// own, or for "Direct Speech Style" its styles (without "Unspecified")
// followed by the speech situations of the three quote features, each
// feature's first value left out and its codes led by the feature's digit.
CString TreeValues(CQM1Doc& doc, int category, const CString& featureName);

// Whether a typed name can be stored as a value's name; when not, says why
// ("/" and "|" separate the stored values).
BOOL CheckValueName(const CString& name);

// Adds a value called `name` to a feature of the current project, last or
// (`inFront`) first. Refused with a message, before anything is stored,
// when the name holds "/" or "|" (they separate the stored values), is
// already a value, or no code is left; the code given is one that neither
// the values nor the feature's collapsing rule use, so a code freed by a
// deleted value never joins a combination stored for it. FALSE when nothing
// was stored.
BOOL AddValue(CQM1Doc& doc, int category, const CString& featureName, const CString& name, BOOL inFront);

// The preset of a feature, chosen by its name: Noun "Number" and "Person",
// Verb "Time"; the button's caption and the rule, or empty texts.
struct Preset {
    CString caption;
    CString rule;
};
Preset DefaultRule(int category, const CString& featureName);
// Writes the preset over the feature's rule, asking first when the rule
// combines values already. For "Time" the values gain Past and Future
// first, under codes the feature does not use yet. FALSE when nothing was
// written.
BOOL ApplyDefaultRule(CQM1Doc& doc, int category, const CString& featureName);

}  // namespace FeatureCollapsing
