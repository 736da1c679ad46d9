// Unpacking one input or output structure into the engine's work arrays.
// The loaders change nothing in the verse.
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"
#include "shared/TesselUtils.h"
#include "shared/TextParts.h"

#include <vector>

namespace {

const char16_t kLoaderFieldSeparator[] = u"~|";

// The entries of a structure: cut at each CR LF while text remains (a
// final line end adds no entry).
std::vector<CString> LoaderEntries(const CString& structure)
{
    std::vector<CString> entries;
    if (structure.IsEmpty())
        return entries;
    entries = SplitAt(structure, kLineEnd);
    if (entries.back().IsEmpty())
        entries.pop_back();
    return entries;
}

// Cuts the text before the next "~|" into `field` and leaves the rest;
// FALSE when there is no separator.
BOOL LoaderCutField(CString& rest, CString& field)
{
    const int at = rest.Find(kLoaderFieldSeparator);
    if (at < 0)
        return FALSE;
    field = rest.Left(at);
    rest = rest.Mid(at + 2);
    return TRUE;
}

// Put an entry back to its empty value ("" or the "-1" of a target not
// resolved), writing only when it differs.
inline void ResetEntry(CString& entry)
{
    if (!entry.IsEmpty())
        entry.Empty();
}

inline void ResetUnresolvedEntry(CString& entry)
{
    const std::u16string_view v = entry.view();
    if (v.size() != 2 || v[0] != u'-' || v[1] != u'1')
        entry = u"-1";
}

int LoaderFieldSeparators(const CString& entry)
{
    int count = 0;
    for (int at = entry.Find(kLoaderFieldSeparator); at >= 0; at = entry.Find(kLoaderFieldSeparator, at + 2))
        ++count;
    return count;
}

}  // namespace

void CExecuteRules::RefuseStructure(const CString& structure, const CString& problem)
{
    const CString key = problem + structure;
    if (key == LastRefusedStructure)
        return;
    LastRefusedStructure = key;
    CString text;
    text.Format(u"Structure %i of rule %i in the group '%s' (rule type %i, category %i) cannot be used: %s  "
                u"The rule was not applied with this structure in verse %i:%i.",
                CurrentStructure, CurrentRule, CurrentGroupName.GetString(), CurrentRuleType, CurrentCategory,
                problem.GetString(), Chapter, Verse);
    AfxMessageBox(text, MB_OK);
}

int CExecuteRules::LoadInputStructure(CString structure)
{
    if (GoToNextStructure) {
        StepMode = TRUE;
        GoToNextStructure = FALSE;
    }
    // Loaded at every position a rule is tried: entries that already hold
    // their empty value are not written again.
    for (int i = 0; i < StructureCapacity; ++i) {
        ResetEntry(InputSourceWords[i]);
        ResetEntry(InputFeatures[i]);
        ResetUnresolvedEntry(InputTargetWords[i]);
        WorkInts[i] = 0;
    }
    CurrentInputStructure = structure;
    CurrentOutputStructure.Empty();

    const std::vector<CString> entries = LoaderEntries(structure);
    if (static_cast<int>(entries.size()) > StructureCapacity) {
        CString problem;
        problem.Format(u"its input structure has %i elements, and a structure can have no more than %i.",
                       static_cast<int>(entries.size()), StructureCapacity);
        RefuseStructure(structure, problem);
        return 0;
    }
    for (const CString& entry : entries) {
        if (LoaderFieldSeparators(entry) < 1) {
            RefuseStructure(structure, u"an element of its input structure has no features.");
            return 0;
        }
    }

    int i = 0;
    for (const CString& entry : entries) {
        CString rest = entry;
        CString element, features, targets;
        LoaderCutField(rest, element);
        if (!LoaderCutField(rest, features)) {
            features = rest;
            targets.Empty();
        } else {
            targets = rest;
        }
        int mark = 0;
        const char16_t first = element.IsEmpty() ? 0 : element[0];
        if (first == u'*')
            mark = 1;
        else if (first == u'&')
            mark = 2;
        else if (first == u'^')
            mark = 3;
        if (mark)
            element = element.Mid(1);
        if (element.GetLength() > 1 && element[0] == u'(')
            element = u".";
        InputSourceWords[i] = element;
        const int attached = features.Find(u"~!~");
        if (attached >= 0) {
            targets = features.Mid(attached + 3);
            features = features.Left(attached);
            if (features.Left(1) != u"&")
                features = u"&" + features;
        }
        InputFeatures[i] = features;
        InputTargetWords[i] = targets;
        if (CurrentRuleType == 8 && mark == 3 && targets.IsEmpty())
            mark = 1;
        WorkInts[i] = mark;
        ++i;
    }
    return i;
}

void CExecuteRules::SetNominalIndices(CString digits)
{
    ClearFoundConstituents();
    // Pronoun elements take their digit as nouns do: the searches test the
    // nominal index of both.
    int next = 0;
    const int count = std::min(InputElementCount, static_cast<int>(StructureCapacity));
    for (int i = 0; i < count && next < digits.GetLength(); ++i) {
        const int category = CategoryFromFeaturePrefix(InputFeatures[i]);
        if (category != 1 && category != 7)
            continue;
        const char16_t digit = digits[next++];
        WorkInts[250 + i] = digit >= u'0' && digit <= u'9' ? digit - u'0' : 0;
    }
}

// The concept's default target entry for the sense letter that begins
// `senseAndConcept` (text up to its first ","); -1 when there is none.
static int DefaultTranslationEntry(CQM1Doc* doc, const CString& senseAndConcept, int category)
{
    CString item = senseAndConcept;
    const int comma = item.Find(u',');
    if (comma >= 0)
        item = item.Left(comma);
    if (item.GetLength() < 2 || !doc)
        return -1;
    CTesselUtils utils;
    return utils.GetLexiconEntryNumber(item.Mid(1), category, item[0] - 64, doc);
}

int CExecuteRules::LoadOutputStructure(CString structure)
{
    for (int i = 0; i < StructureCapacity; ++i) {
        ResetEntry(OutputSourceWords[i]);
        ResetEntry(OutputFeatures[i]);
        ResetEntry(CopiedFeatures[i]);
        ResetUnresolvedEntry(OutputTargetWords[i]);
    }
    for (int i = 0; i < FoundCapacity; ++i) {
        WorkInts[1000 + i] = 0;
        WorkInts[1500 + i] = -1;
        ResetEntry(OutputInsertedLocations[i]);
    }
    CurrentOutputStructure = structure;

    const std::vector<CString> entries = LoaderEntries(structure);
    if (static_cast<int>(entries.size()) > StructureCapacity) {
        CString problem;
        problem.Format(u"its output structure has %i entries, and a structure can have no more than %i.",
                       static_cast<int>(entries.size()), StructureCapacity);
        RefuseStructure(structure, problem);
        return 0;
    }
    for (const CString& entry : entries) {
        if (LoaderFieldSeparators(entry) < 3) {
            RefuseStructure(structure, u"an entry of its output structure lacks some of its four fields.");
            return 0;
        }
    }

    int j = 0;
    for (const CString& entry : entries) {
        CString rest = entry;
        CString element, features, target;
        LoaderCutField(rest, element);
        LoaderCutField(rest, features);
        LoaderCutField(rest, target);
        const CString flag = rest;

        const int caret = features.Find(u'^');
        if (caret >= 0) {
            CopiedFeatures[j] = features.Mid(caret + 1);
            features = features.Left(caret);
        }
        CString code;
        BOOL resolved = FALSE;
        int index = -1;
        if (features.Left(1) == u"&") {
            features = features.Mid(1) + u"~!~" + target;
            code = u"-4";
        } else if (target.Find(u'^') >= 0) {
            code = target;
        } else {
            index = FindTargetEntryByID(CategoryFromFeaturePrefix(features), target);
            resolved = TRUE;
        }

        int entryFlag = 0;
        for (const char16_t marker : {u'*', u'&', u'^', u'%'}) {
            if (!element.IsEmpty() && element[0] == marker) {
                element = element.Mid(1);
                if (marker == u'%')
                    entryFlag = 2;
            }
        }
        int move = -1;
        if (element.Left(4) == u"Move") {
            const int bang = element.Find(u'!');
            move = _ttoi(element.Mid(4, bang < 0 ? element.GetLength() : bang - 4));
            element = bang < 0 ? CString() : element.Mid(bang + 1);
        }
        if (resolved) {
            const int category = CategoryFromFeaturePrefix(features);
            if (element.Left(4) == u"Copy") {
                const int n = _ttoi(element.Mid(element.Left(10) == u"CopyPhrase" ? 10 : 4));
                if (n >= 0 && n < StructureCapacity &&
                    DefaultTranslationEntry(Document, InputSourceWords[n], category) == index)
                    index = -1;
            }
            if (element.Find(u',') >= 0 && DefaultTranslationEntry(Document, element, category) == index)
                index = -1;
            code.Format(u"%i", index);
        }
        if (element.GetLength() > 1 && element[0] == u'(')
            element = u".";
        OutputSourceWords[j] = element;
        OutputFeatures[j] = features;
        OutputTargetWords[j] = code;
        if (flag == u"1")
            entryFlag = 1;
        WorkInts[1000 + j] = entryFlag;
        WorkInts[1500 + j] = move;
        ++j;
    }
    return j;
}
