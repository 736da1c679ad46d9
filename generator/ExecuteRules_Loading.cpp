// Unpacking one input or output structure into the engine's work arrays.
// The loaders change nothing in the verse.
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"
#include "docshared/TesselUtils.h"
#include "shared/TextParts.h"
#include "platform/afx.h"
#include "generator/StructureParses.h"

#include <algorithm>
#include <vector>

namespace {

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
    if (v.size() != 2 || v[0] != u'-' || v[1] != u'1') {
        // Two letters always fit the buffer a text has: put in place, not
        // through the general replacement.
        std::u16string& s = entry.str();
        s.clear();
        s.push_back(u'-');
        s.push_back(u'1');
    }
}

// Resets the entries from..to-1 of an array; one too short faults as the
// indexed loop does.
template <typename Reset>
void ResetEntries(CStringArray& array, int from, int to, Reset reset)
{
    if (from >= to)
        return;
    if (from >= 0 && array.GetSize() >= to) {
        CString* const entries = array.GetData();
        for (int i = from; i < to; ++i)
            reset(entries[i]);
        return;
    }
    for (int i = from; i < to; ++i)
        reset(array[i]);
}

// Writes only when the text differs, so that a slot keeps its buffer.
inline void PutEntry(CString& entry, const CString& text)
{
    if (!SameText(entry.view(), text.view()))
        entry = text;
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

std::shared_ptr<CStructureParses> CExecuteRules::StructureParses()
{
    if (Document)
        return CStructureParses::Of(*Document);
    if (!OwnStructureParses)
        OwnStructureParses = std::make_shared<CStructureParses>();
    return OwnStructureParses;
}

namespace {

// The parse of `structure` among those kept, or taken from the parses and
// kept in place of the oldest.
template <typename Parse, typename Take>
std::shared_ptr<const Parse> KeptParse(CExecuteRules::KeptStructureParse (&kept)[CExecuteRules::KeptStructureParses],
                                       int& next, const CString& structure, Take take)
{
    for (const CExecuteRules::KeptStructureParse& entry : kept)
        if (entry.Parse && SameText(entry.Text.view(), structure.view()))
            return std::static_pointer_cast<const Parse>(entry.Parse);
    std::shared_ptr<const Parse> parse = take();
    CExecuteRules::KeptStructureParse& slot = kept[next];
    next = (next + 1) % CExecuteRules::KeptStructureParses;
    slot.Text = structure;
    slot.Parse = parse;
    return parse;
}

// The same, as the kept slot's own pointer: the input loader runs at every
// position a rule is tried and needs no count of its own on it.
template <typename Take>
const std::shared_ptr<const void>& KeptParseSlot(
    CExecuteRules::KeptStructureParse (&kept)[CExecuteRules::KeptStructureParses], int& next,
    const CString& structure, Take take)
{
    for (const CExecuteRules::KeptStructureParse& entry : kept)
        if (entry.Parse && SameText(entry.Text.view(), structure.view()))
            return entry.Parse;
    std::shared_ptr<const void> parse = take();
    CExecuteRules::KeptStructureParse& slot = kept[next];
    next = (next + 1) % CExecuteRules::KeptStructureParses;
    slot.Text = structure;
    slot.Parse = std::move(parse);
    return slot.Parse;
}

}  // namespace

int CExecuteRules::LoadInputStructure(const CString& structure)
{
    return LoadInputStructure(structure, nullptr);
}

int CExecuteRules::LoadInputStructure(const CString& structure, const std::shared_ptr<const void>& parse)
{
    if (GoToNextStructure) {
        StepMode = TRUE;
        GoToNextStructure = FALSE;
    }
    // Mostly the text it holds already: written only when it differs.
    if (!SameText(GrammarSpyTexts[0].view(), structure.view()))
        GrammarSpyTexts[0] = structure;
    GrammarSpyTexts[1].Empty();

    const std::shared_ptr<const void>& kept =
        parse ? parse
              : KeptParseSlot(KeptInputParses, NextKeptInputParse, structure,
                              [&] { return StructureParses()->Input(structure); });
    const auto* parsed = static_cast<const CStructureParses::InputStructure*>(kept.get());
    // Loaded at every position a rule is tried: mostly the slots hold it
    // already. Otherwise each slot the structure fills is written where it
    // differs, and only the slots the last structure used beyond those are
    // cleared.
    const bool type8 = CurrentRuleType == 8;
    const int filled = parsed->Refusal.IsEmpty() ? static_cast<int>(parsed->Elements.size()) : 0;
    const bool sameParse = InputParseInSlots == kept;
    if (filled > 0 && sameParse && InputSlotsOfType8 == type8 && InputSlotsInUse == filled)
        return filled;
    // A parse loaded again keeps its count: it names the slots once more
    // below.
    if (!sameParse)
        InputParseInSlots.reset();
    for (int i = filled; i < InputSlotsInUse; ++i) {
        ResetEntry(InputSourceWords[i]);
        ResetEntry(InputFeatures[i]);
        ResetUnresolvedEntry(InputTargetWords[i]);
        WorkInts[i] = 0;
    }
    InputSlotsInUse = 0;
    if (!parsed->Refusal.IsEmpty()) {
        // Held while the message shows: the kept slot may be reused meanwhile.
        const std::shared_ptr<const void> held = kept;
        InputParseInSlots.reset();
        RefuseStructure(structure, parsed->Refusal);
        return 0;
    }
    int i = 0;
    for (const CStructureParses::InputElement& element : parsed->Elements) {
        PutEntry(InputSourceWords[i], element.Element);
        PutEntry(InputFeatures[i], element.Features);
        PutEntry(InputTargetWords[i], element.Targets);
        int mark = element.Mark;
        if (type8 && mark == 3 && element.Targets.IsEmpty())
            mark = 1;
        WorkInts[i] = mark;
        InputSlotsInUse = ++i;
    }
    InputParseInSlots = kept;
    InputSlotsOfType8 = type8;
    return i;
}

void CExecuteRules::SetNominalIndices(CString digits)
{
    ClearFoundConstituents();
    // The editors store one digit per noun element, in element order: other
    // elements, pronouns too, take none.
    int next = 0;
    const int count = std::min(InputElementCount, static_cast<int>(StructureCapacity));
    for (int i = 0; i < count && next < digits.GetLength(); ++i) {
        if (CategoryFromFeaturePrefix(InputFeatures[i]) != 1)
            continue;
        const char16_t digit = digits[next++];
        WorkInts[250 + i] = digit >= u'0' && digit <= u'9' ? digit - u'0' : 0;
        NominalDigitsInUse = std::max(NominalDigitsInUse, i + 1);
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

bool CExecuteRules::OutputStructureRefused(const CString& structure)
{
    return !KeptParse<CStructureParses::OutputStructure>(KeptOutputParses, NextKeptOutputParse, structure, [&] {
                return StructureParses()->Output(structure);
            })->Refusal.IsEmpty();
}

int CExecuteRules::LoadOutputStructure(const CString& structure)
{
    GrammarSpyTexts[1] = structure;

    const std::shared_ptr<const CStructureParses::OutputStructure> parsed =
        KeptParse<CStructureParses::OutputStructure>(KeptOutputParses, NextKeptOutputParse, structure,
                                                     [&] { return StructureParses()->Output(structure); });
    // As for the input: the slots the structure fills are written over,
    // the rest the last one used are cleared.
    // After a structure is applied every slot may hold something: the
    // clearing then runs over hundreds of slots, straight over storage.
    const int filled = parsed->Refusal.IsEmpty() ? static_cast<int>(parsed->Entries.size()) : 0;
    const int entriesEnd = std::min(OutputSlotsInUse, static_cast<int>(StructureCapacity));
    ResetEntries(OutputSourceWords, filled, entriesEnd, ResetEntry);
    ResetEntries(OutputFeatures, filled, entriesEnd, ResetEntry);
    ResetEntries(CopiedFeatures, filled, entriesEnd, ResetEntry);
    ResetEntries(OutputTargetWords, filled, entriesEnd, ResetUnresolvedEntry);
    for (int i = filled; i < OutputSlotsInUse; ++i) {
        WorkInts[1000 + i] = 0;
        WorkInts[1500 + i] = -1;
    }
    ResetEntries(OutputInsertedLocations, filled, OutputSlotsInUse, ResetEntry);
    OutputSlotsInUse = 0;
    if (!parsed->Refusal.IsEmpty()) {
        RefuseStructure(structure, parsed->Refusal);
        return 0;
    }
    int j = 0;
    for (const CStructureParses::OutputEntry& entry : parsed->Entries) {
        if (entry.HasCopied)
            PutEntry(CopiedFeatures[j], entry.Copied);
        else
            ResetEntry(CopiedFeatures[j]);
        ResetEntry(OutputInsertedLocations[j]);
        CString& code = OutputTargetWords[j];
        switch (entry.Kind) {
        case CStructureParses::TargetKind::Attached:
            if (!SameText(code.view(), std::u16string_view(u"-4")))
                code = u"-4";
            break;
        case CStructureParses::TargetKind::Listed:
            PutEntry(code, entry.Target);
            break;
        case CStructureParses::TargetKind::Resolved: {
            int index = FindTargetEntryByID(entry.Category, entry.Target);
            const int n = entry.CopiedElement;
            if (n >= 0 && n < StructureCapacity &&
                DefaultTranslationEntry(Document, InputSourceWords[n], entry.Category) == index)
                index = -1;
            if (!entry.ConceptElement.IsEmpty() &&
                DefaultTranslationEntry(Document, entry.ConceptElement, entry.Category) == index)
                index = -1;
            code.str().assign(DecimalText(index).view());
            break;
        }
        }
        PutEntry(OutputSourceWords[j], entry.Element);
        PutEntry(OutputFeatures[j], entry.Features);
        WorkInts[1000 + j] = entry.Flag;
        WorkInts[1500 + j] = entry.Move;
        OutputSlotsInUse = ++j;
    }
    return j;
}
