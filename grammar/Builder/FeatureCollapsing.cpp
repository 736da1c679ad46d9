/*
 * Works on two texts of a grammar feature: its values, as "Name/c|" entries, and a rule whose
 * "KM," entries fold the value coded M into the one coded K. The text helpers turn these into
 * groups, choice lists and edited copies without touching the project. The functions that take a
 * document read the current texts, run them through the helpers and store the result. Rule entries
 * apply from left to right, so a new one goes at the end and the newest is taken off there.
 * Deleting a value and applying a preset touch several texts, which is why both write inside one
 * ChangeProjectAtOnce call.
 */
#include "grammar/Builder/FeatureCollapsing.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace FeatureCollapsing {

namespace {

// The "Name/c|" entries of a values text; a last entry without its "|"
// still counts.
std::vector<CString> Entries(const CString& text)
{
    std::vector<CString> entries;
    CString rest = text;
    while (!rest.IsEmpty()) {
        const int bar = rest.Find(u'|');
        entries.push_back(bar < 0 ? rest + u"|" : rest.Left(bar + 1));
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
    }
    return entries;
}

// The code of the value called `name`; 0 when there is none.
char16_t CodeOf(const CString& featureValues, const CString& name)
{
    if (name.IsEmpty())
        return 0;
    // The bar put in front lets the first value match like the others and ties the match to the
    // start of a name: "Past" is not found inside "Distant Past/d|".
    const CString values = u"|" + featureValues;
    const CString key = u"|" + name + u"/";
    const int at = values.Find(key);
    // A text that ends right after the slash holds no code to return.
    if (at < 0 || at + key.GetLength() >= values.GetLength())
        return 0;
    return values[at + key.GetLength()];
}

// "Name/c|, Other/d|" -> "Name, Other".
CString Names(const CString& group)
{
    CString names;
    CString rest = group;
    // Only the stretch from a slash through its bar is dropped, so the ", " that ValueGroups puts
    // between entries is carried along with the next name.
    for (int slash = rest.Find(u'/'); slash >= 0; slash = rest.Find(u'/')) {
        names += rest.Left(slash);
        const int bar = rest.Find(u'|', slash);
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
    }
    return names + rest;
}

}  // namespace

CString ChoiceList(const CString& featureValues, const CString& rule)
{
    std::vector<CString> ruleEntries;
    for (CString rest = rule; !rest.IsEmpty();) {
        const int comma = rest.Find(u',');
        ruleEntries.push_back(comma < 0 ? rest : rest.Left(comma));
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
    }
    CString list;
    // With "One/A|Two/B|Three/C|" and the rule "AB,", Two is left out because the entry ends with
    // its code, and the list is "One", tab, "Three", tab. Entries without a slash have no code and
    // are passed over.
    for (const CString& entry : Entries(featureValues)) {
        const int slash = entry.Find(u'/');
        if (slash < 0)
            continue;
        const CString code = entry.Mid(slash + 1, 1);
        const bool collapsed = !code.IsEmpty() && std::any_of(ruleEntries.begin(), ruleEntries.end(),
            [&](const CString& e) { return !e.IsEmpty() && e.Right(1) == code; });
        if (!collapsed)
            list += entry.Left(slash) + u"\t";
    }
    return list;
}

std::vector<CString> ValueGroups(const CString& featureValues, const CString& rule)
{
    // Each value starts as a slot of its own, and every rule entry moves a whole slot behind
    // another. With "One/A|Two/B|Three/C|" the rule "AB,CA," first makes "One/A|, Two/B|", then
    // appends that to Three, giving the single group "Three, One, Two".
    std::vector<CString> slots = Entries(featureValues);
    CString rest = rule;
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        const CString entry = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        if (entry.IsEmpty())
            continue;
        // Slash and bar enclose the code so that only a complete one matches: "/a|" does not hit a
        // slot holding "/1a|". The keys are looked for anywhere in a slot, so a value that has
        // already been moved can still be found inside its group.
        const CString movedKey = u"/" + entry.Mid(1) + u"|";
        const CString keptKey = u"/" + entry.Left(1) + u"|";
        auto moved = std::find_if(slots.begin(), slots.end(), [&](const CString& s) { return s.Find(movedKey) >= 0; });
        if (moved == slots.end())
            continue;
        // Copied before the erase, which invalidates the iterator; the kept slot is searched for
        // afterwards for the same reason.
        const CString group = *moved;
        slots.erase(moved);
        auto kept = std::find_if(slots.begin(), slots.end(), [&](const CString& s) { return s.Find(keptKey) >= 0; });
        if (kept != slots.end())
            *kept += u", " + group;
    }
    std::vector<CString> groups;
    for (const CString& slot : slots)
        groups.push_back(Names(slot));
    return groups;
}

CString DropEntry(const CString& featureValues, const CString& moved, const CString& kept)
{
    const char16_t movedCode = CodeOf(featureValues, moved);
    const char16_t keptCode = CodeOf(featureValues, kept);
    if (movedCode == 0 || keptCode == 0 || movedCode == keptCode)
        return CString();
    // For "One/A|Two/B|", moving Two onto One gives "AB,": the kept code comes first, as
    // ValueGroups reads it.
    return CString(keptCode) + CString(movedCode) + u",";
}

CString WithoutNewestEntry(const CString& rule)
{
    // The closing comma is set aside first; otherwise the reverse search would stop at it and
    // nothing would be removed. "AB,CA," becomes "AB,", and a rule with one entry becomes empty.
    const CString body = rule.Right(1) == u"," ? rule.Left(rule.GetLength() - 1) : rule;
    const int comma = body.ReverseFind(u',');
    return comma < 0 ? CString() : body.Left(comma + 1);
}

CString WithoutCode(const CString& rule, char16_t code)
{
    CString kept;
    CString rest = rule;
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        const CString entry = comma < 0 ? rest : rest.Left(comma + 1);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        const CString codes = entry.Right(1) == u"," ? entry.Left(entry.GetLength() - 1) : entry;
        // An entry goes when the code stands on either side of it: without A, "AB,CA,CD," leaves
        // "CD,". Entries keep their own comma, so the remaining ones join up again as a valid
        // rule.
        if (codes.Find(code) < 0)
            kept += entry;
    }
    return kept;
}

BOOL RemoveValue(CString& featureValues, CString& examples, const CString& name, char16_t* removedCode)
{
    const std::vector<CString> values = Entries(featureValues);
    const char16_t code = CodeOf(featureValues, name);
    if (code == 0)
        return FALSE;
    // Rebuilt with its bar to compare with Entries, which also closes a last value that lacks one.
    // Both texts are still untouched if no entry equals it.
    const CString entry = name + u"/" + CString(code) + u"|";
    CString remaining;
    int position = -1;
    for (int k = 0; k < static_cast<int>(values.size()); ++k) {
        if (position < 0 && values[k] == entry)
            position = k;
        else
            remaining += values[k];
    }
    if (position < 0)
        return FALSE;
    featureValues = remaining;
    // One example per value, in value order; a shorter list stays as it is.
    int start = 0;
    // Steps over one example per preceding value. For position 1 in "x|y|z|" start becomes 2, and
    // the cut below leaves "x|z|". If the examples run out first, start is -1 and they are left
    // alone.
    for (int k = 0; k < position && start >= 0; ++k) {
        const int bar = examples.Find(u'|', start);
        start = bar < 0 ? -1 : bar + 1;
    }
    if (start >= 0 && start < examples.GetLength()) {
        const int bar = examples.Find(u'|', start);
        examples = examples.Left(start) + (bar < 0 ? CString() : examples.Mid(bar + 1));
    }
    if (removedCode)
        *removedCode = code;
    return TRUE;
}

BOOL StoreDrop(CQM1Doc& doc, int category, const CString& featureName, const CString& dragged,
               const CString& target)
{
    // A group's text lists its names joined by ", ", so the part before the first comma is the
    // value that stays.
    const int comma = target.Find(u',');
    const CString kept = comma < 0 ? target : target.Left(comma);
    if (dragged.Find(u',') >= 0) {
        CString message;
        message.Format(u"You cannot move a feature value that already has other values moved to it.  If you really "
                       u"want to combine %s with %s, please click the Reset button and start over.",
                       dragged.Left(dragged.Find(u',')), kept);
        AfxMessageBox(message);
        return FALSE;
    }
    // The document's values are read afresh for the codes; an empty entry means a name without a
    // code or a value dropped on itself, and the rule is not written.
    const CString entry = DropEntry(doc.LookupFeatureValues(category, featureName, FALSE, CString()), dragged, kept);
    if (entry.IsEmpty())
        return FALSE;
    doc.SetFeatureCollapsingRules(category, featureName,
                                  doc.GetFeatureCollapsingRules(category, featureName, CString()) + entry);
    return TRUE;
}

BOOL DeleteValue(CQM1Doc& doc, int category, const CString& featureName, const CString& name)
{
    // Both texts are edited as local copies, so a value that is not found ends the call before
    // anything is written.
    CString values = doc.LookupFeatureValues(category, featureName, FALSE, CString());
    CString examples = doc.GetFeatureExamples(category, featureName);
    char16_t code = 0;
    if (!RemoveValue(values, examples, name, &code))
        return FALSE;
    // The values, their examples (by position) and the rule's entries (by
    // code) change together: cut short, the examples would stand beside the
    // wrong values and the rule name a code no value has.
    const int failures = CQM1Doc::EngineFailuresShown;
    return doc.ChangeProjectAtOnce([&]() -> BOOL {
        if (!doc.SaveFeature(category, featureName, values, CString(), CString(), FALSE))
            return FALSE;
        doc.SetFeatureExamples(category, featureName, examples);
        const CString rule = doc.GetFeatureCollapsingRules(category, featureName, CString());
        const CString kept = WithoutCode(rule, code);
        if (kept != rule)
            doc.SetFeatureCollapsingRules(category, featureName, kept);
        // The two setters above are called without looking at a result, so a failure in them shows
        // only as a change in this counter since it was read.
        return CQM1Doc::EngineFailuresShown == failures;
    });
}

CString TreeValues(CQM1Doc& doc, int category, const CString& featureName)
{
    if (featureName != SpeechStyleFeature)
        return doc.LookupFeatureValues(category, featureName, FALSE, CString());
    CString styles = u"|" + doc.LookupFeatureValues(category, featureName, FALSE, CString());
    const CString unspecified = u"|Unspecified/";
    // Removes the name, its slash, one code character and the bar, but leaves the bar before the
    // name: "|Unspecified/U|One/A|" becomes "|One/A|".
    if (const int at = styles.Find(unspecified); at >= 0)
        styles.Delete(at + 1, unspecified.GetLength() - 1 + 2);
    styles = styles.Mid(1);
    // The situations are appended directly, so the last style must be closed by a bar or it would
    // run into the first of them.
    if (!styles.IsEmpty() && styles.Right(1) != u"|")
        styles += u"|";
    CString digit = u"1";
    for (LPCTSTR quote : SpeechSituationFeatures) {
        const CString values = doc.LookupFeatureValues(category, quote, FALSE, CString());
        const int bar = values.Find(u'|');
        // Starting after the first bar leaves out the feature's first value. For the first quote
        // feature "None/N|Adult/a|" adds "Adult/1a|"; the digit keeps equal codes of different
        // quote features apart.
        if (bar >= 0) {
            CString situations = values.Mid(bar + 1);
            situations.Replace(u"/", u"/" + digit);
            styles += situations;
        }
        // Advances even when a feature contributed nothing, so a digit depends only on the
        // feature's place in SpeechSituationFeatures. Reordering that array would change what
        // stored rule entries refer to.
        digit.SetAt(0, static_cast<char16_t>(digit[0] + 1));
    }
    return styles;
}

BOOL CheckValueName(const CString& name)
{
    if (name.IsEmpty() || !CQM1Doc::CheckTypedLine(name, u"feature value"))
        return FALSE;
    for (const char16_t separator : {u'/', u'|'}) {
        if (name.Find(separator) >= 0) {
            CString message;
            message.Format(u"The character '%s' is not permitted in a feature value's name.  Please enter a new "
                           u"Value Name.",
                           CString(separator).GetString());
            AfxMessageBox(message);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL AddValue(CQM1Doc& doc, int category, const CString& featureName, const CString& name, BOOL inFront)
{
    if (!CheckValueName(name))
        return FALSE;
    const CString values = doc.LookupFeatureValues(category, featureName, FALSE, CString());
    if ((u"|" + values).Find(u"|" + name + u"/") >= 0) {
        CString message;
        message.Format(u"This feature already has a feature value named %s.", name.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    // The rule's codes count as used: an entry left naming a deleted value
    // must not take in the new one.
    CString taken = values;
    const CString rule = doc.GetFeatureCollapsingRules(category, featureName, CString());
    // Each code in the rule is added as a nameless entry, so "AB," contributes "/A|/B|" to the
    // text from which the free code is chosen. This copy is never stored.
    for (int i = 0; i < rule.GetLength(); ++i)
        if (rule[i] != u',')
            taken += u"/" + CString(static_cast<char16_t>(rule[i])) + u"|";
    const CString code = CQM1Doc::UnusedFeatureValueCode(taken, name);
    if (code.IsEmpty()) {
        AfxMessageBox(u"This feature cannot take any more new values.");
        return FALSE;
    }
    const CString entry = name + u"/" + code + u"|";
    doc.SetFeatureValues(category, featureName, inFront ? entry + values : values + entry, FALSE);
    return TRUE;
}

Preset DefaultRule(int category, const CString& featureName)
{
    // Each preset entry is exactly three characters, kept code, moved code and comma;
    // ApplyDefaultRule steps through the "Time" rule by that width.
    if (category == 1 && featureName == u"Number")
        return {u"Singular / Plural", u"PD,PT,PQ,"};
    if (category == 1 && featureName == u"Person")
        return {u"First / Second / Third", u"1A,1B,1D,2C,"};
    if (category == 2 && featureName == u"Time")
        return {u"Past / Present / Future", u"YD,YA,Ya,Yb,Yc,Yd,Ye,Yf,Yg,Yh,Yi,Yq,Yr,ZE,ZF,Zj,Zk,Zl,Zm,Zn,Zo,Zs,Zp,PT,"};
    return {};
}

namespace {

// The code of a value the preset needs: its own when the feature has it,
// else `wanted` or a digit, whichever the feature and the preset's other
// entries leave free. The value goes in front of the others at once.
char16_t AddPresetValue(CQM1Doc& doc, int category, const CString& featureName, const CString& name,
                        char16_t wanted, const CString& rule, CString& added)
{
    const CString values = doc.LookupFeatureValues(category, featureName, FALSE, CString());
    if (const char16_t own = CodeOf(values, name))
        return own;
    // The wanted code comes first, then the digits. Only the digits are also checked against the
    // rule, since the wanted code is expected to occur there.
    const CString candidates = CString(wanted) + u"1234567890";
    for (int i = 0; i < candidates.GetLength(); ++i) {
        const CString code = candidates.Mid(i, 1);
        if (values.Find(u"/" + code + u"|") >= 0 || (i > 0 && rule.Find(code) >= 0))
            continue;
        // The stored values already begin with what earlier calls added, so that much is skipped
        // and written again with the new entry behind it. After "Past/Y|" the offset is 7, and
        // Future lands between Past and the older values.
        const int at = added.GetLength();
        added += name + u"/" + code + u"|";
        doc.SetFeatureValues(category, featureName, added + values.Mid(at), FALSE);
        return code[0];
    }
    return 0;
}

}  // namespace

BOOL ApplyDefaultRule(CQM1Doc& doc, int category, const CString& featureName)
{
    CString rule = DefaultRule(category, featureName).rule;
    if (rule.IsEmpty())
        return FALSE;
    // The preset takes the place of the whole rule.
    // The values the preset adds and the rule that names them are one change.
    const int failures = CQM1Doc::EngineFailuresShown;
    return doc.ChangeProjectAtOnce([&]() -> BOOL {
        // The category alone is enough here, as "Time" is its only feature with a preset.
        if (category == 2) {
            CString added;
            const char16_t past = AddPresetValue(doc, category, featureName, u"Past", u'Y', rule, added);
            const char16_t future = AddPresetValue(doc, category, featureName, u"Future", u'Z', rule, added);
            if (past == 0 || future == 0)
                return FALSE;
            // Visits only the kept codes, at 0, 3, 6 and so on, and changes each at most once. A
            // Past value that already has the code Z is therefore not turned into Future by the
            // second test.
            for (int i = 0; i < rule.GetLength(); i += 3) {
                if (rule[i] == u'Y')
                    rule.SetAt(i, past);
                else if (rule[i] == u'Z')
                    rule.SetAt(i, future);
            }
        }
        doc.SetFeatureCollapsingRules(category, featureName, rule);
        return CQM1Doc::EngineFailuresShown == failures;
    });
}

}  // namespace FeatureCollapsing
