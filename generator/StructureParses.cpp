// Taking a rule's input and output structures apart once per text.
#include "generator/StructureParses.h"

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "shared/TextParts.h"

namespace {

// Takes input and output structures apart into entries and fields, and keeps each result by its
// text, refusals included. Input and Output parse on a miss and return shared results, so a
// caller's parse outlives a clearing of the maps. Whole rule parses come from outside through
// KeepRuleParse; RuleParseAt then looks by text address, by place and at last by text, filling the
// quicker levels as it goes.
const char16_t kParsedFieldSeparator[] = u"~|";

// The entries of a structure: cut at each CR LF while text remains (a
// final line end adds no entry).
std::vector<CString> StructureEntries(const CString& structure)
{
    std::vector<CString> entries;
    if (structure.IsEmpty())
        return entries;
    entries = SplitAt(structure, kLineEnd);
    // Only the last empty piece goes. An empty line further in stays an entry, and both parsers
    // then refuse it for lacking separators.
    if (entries.back().IsEmpty())
        entries.pop_back();
    return entries;
}

// Cuts the text before the next "~|" into `field` and leaves the rest;
// FALSE when there is no separator.
BOOL CutStructureField(CString& rest, CString& field)
{
    const int at = rest.Find(kParsedFieldSeparator);
    if (at < 0)
        return FALSE;
    field = rest.Left(at);
    rest = rest.Mid(at + 2);
    return TRUE;
}

int StructureFieldSeparators(const CString& entry)
{
    int count = 0;
    // Steps on by 2, the length of "~|", so no separator is counted twice.
    for (int at = entry.Find(kParsedFieldSeparator); at >= 0; at = entry.Find(kParsedFieldSeparator, at + 2))
        ++count;
    return count;
}

}  // namespace

CStructureParses::InputStructure CStructureParses::ParseInput(const CString& structure)
{
    InputStructure parsed;
    const std::vector<CString> entries = StructureEntries(structure);
    parsed.EntryCount = static_cast<int>(entries.size());
    if (parsed.EntryCount > CExecuteRules::StructureCapacity) {
        parsed.Refusal.Format(u"its input structure has %i elements, and a structure can have no more than %i.",
                              parsed.EntryCount, CExecuteRules::StructureCapacity);
        return parsed;
    }
    // All entries are checked before one is taken apart, so a refused structure has no elements at
    // all.
    for (const CString& entry : entries) {
        if (StructureFieldSeparators(entry) < 1) {
            parsed.Refusal = u"an element of its input structure has no features.";
            return parsed;
        }
    }
    parsed.Elements.reserve(entries.size());
    for (const CString& entry : entries) {
        CString rest = entry;
        CString element, features, targets;
        CutStructureField(rest, element);
        // The third field is optional: "N~|F" gives features "F" and no targets, "N~|F~|T" gives
        // features "F" and targets "T".
        if (!CutStructureField(rest, features)) {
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
        // One mark at most is taken off, and it must go before the "(" test below: "*(N)" becomes
        // "." with mark 1.
        if (mark)
            element = element.Mid(1);
        if (element.GetLength() > 1 && element[0] == u'(')
            element = u".";
        // Targets written inside the features replace those of the third field: "F~!~T" gives
        // targets "T" and features "&F".
        const int attached = features.Find(u"~!~");
        if (attached >= 0) {
            targets = features.Mid(attached + 3);
            features = features.Left(attached);
            if (features.Left(1) != u"&")
                features = u"&" + features;
        }
        parsed.Elements.push_back({element, features, targets, mark});
    }
    return parsed;
}

CStructureParses::OutputStructure CStructureParses::ParseOutput(const CString& structure)
{
    OutputStructure parsed;
    const std::vector<CString> entries = StructureEntries(structure);
    parsed.EntryCount = static_cast<int>(entries.size());
    if (parsed.EntryCount > CExecuteRules::StructureCapacity) {
        parsed.Refusal.Format(u"its output structure has %i entries, and a structure can have no more than %i.",
                              parsed.EntryCount, CExecuteRules::StructureCapacity);
        return parsed;
    }
    for (const CString& entry : entries) {
        // Three separators make the four fields element, features, target and flag, so the three
        // cuts below cannot fail. Further separators stay in the flag, which then no longer equals
        // "1".
        if (StructureFieldSeparators(entry) < 3) {
            parsed.Refusal = u"an entry of its output structure lacks some of its four fields.";
            return parsed;
        }
    }
    parsed.Entries.reserve(entries.size());
    for (const CString& entry : entries) {
        OutputEntry out;
        CString rest = entry;
        CString element, features, target;
        CutStructureField(rest, element);
        CutStructureField(rest, features);
        CutStructureField(rest, target);
        const CString flag = rest;

        // "F^C" leaves features "F" and copied "C". HasCopied tells an empty copied part ("F^")
        // from no caret at all. The cut comes before the "&" case, which would otherwise join the
        // copied part into the features.
        const int caret = features.Find(u'^');
        if (caret >= 0) {
            out.Copied = features.Mid(caret + 1);
            out.HasCopied = TRUE;
            features = features.Left(caret);
        }
        if (features.Left(1) == u"&") {
            features = features.Mid(1) + u"~!~" + target;
            out.Kind = TargetKind::Attached;
        } else if (target.Find(u'^') >= 0) {
            out.Kind = TargetKind::Listed;
        } else {
            out.Kind = TargetKind::Resolved;
        }

        // The markers are tried once each in this order, so "*%N" loses both, while "%*N" loses
        // only the "%" and keeps "*N".
        for (const char16_t marker : {u'*', u'&', u'^', u'%'}) {
            if (!element.IsEmpty() && element[0] == marker) {
                element = element.Mid(1);
                if (marker == u'%')
                    out.Flag = 2;
            }
        }
        if (element.Left(4) == u"Move") {
            const int bang = element.Find(u'!');
            // "Move3!N" has its "!" at 5, so one unit is read: Move is 3 and the element "N".
            // Without a "!" the rest is the number and the element becomes empty.
            out.Move = _ttoi(element.Mid(4, bang < 0 ? element.GetLength() : bang - 4));
            element = bang < 0 ? CString() : element.Mid(bang + 1);
        }
        if (out.Kind == TargetKind::Resolved) {
            out.Category = CExecuteRules::CategoryFromFeaturePrefix(features);
            // The longer prefix is tested for because skipping only 4 units of "CopyPhrase2" would
            // leave "Phrase2", which reads as 0 and not 2.
            if (element.Left(4) == u"Copy")
                out.CopiedElement = _ttoi(element.Mid(element.Left(10) == u"CopyPhrase" ? 10 : 4));
            // Taken before the "(" rule below, which would turn an element such as "(A,man)" into
            // "." and lose the concept.
            if (element.Find(u',') >= 0)
                out.ConceptElement = element;
        }
        if (element.GetLength() > 1 && element[0] == u'(')
            element = u".";
        // Comes after the marker loop, so a flag field of "1" overrides the 2 that "%" set.
        if (flag == u"1")
            out.Flag = 1;
        out.Element = element;
        out.Features = features;
        out.Target = target;
        parsed.Entries.push_back(std::move(out));
    }
    return parsed;
}

std::shared_ptr<const CStructureParses::InputStructure> CStructureParses::Input(const CString& structure)
{
    if (auto found = m_inputs.find(structure.str()); found != m_inputs.end())
        return found->second;
    // Empties the whole map and not just the oldest text; parses still in use live on through
    // their shared pointers.
    if (m_inputs.size() >= KeptTexts)
        m_inputs.clear();
    auto parsed = std::make_shared<const InputStructure>(ParseInput(structure));
    m_inputs.emplace(structure.str(), parsed);
    return parsed;
}

std::shared_ptr<const CStructureParses::OutputStructure> CStructureParses::Output(const CString& structure)
{
    if (auto found = m_outputs.find(structure.str()); found != m_outputs.end())
        return found->second;
    if (m_outputs.size() >= KeptTexts)
        m_outputs.clear();
    auto parsed = std::make_shared<const OutputStructure>(ParseOutput(structure));
    m_outputs.emplace(structure.str(), parsed);
    return parsed;
}

std::shared_ptr<const void> CStructureParses::RuleParse(int way, const CString& text) const
{
    // Way 0 and FeatureCopyingWay have a map each, and any other way shares the middle one.
    const auto& kept = m_ruleParses[RuleParseSlot(way)];
    const auto found = kept.find(text.str());
    return found == kept.end() ? nullptr : found->second;
}

std::shared_ptr<const void> CStructureParses::RuleParseAt(int way, const RulePlace& place, const CString& text,
                                                          const std::shared_ptr<const void>* family)
{
    HeldText* held = nullptr;
    if (family && *family) {
        if (m_heldTexts.empty())
            m_heldTexts.resize(size_t{1} << HeldTextBits);
        held = &m_heldTexts[HeldTextSlot(way, text)];
        // The place is not compared, since a parse depends only on its text and way. The watched
        // family keeps its control block alive, so a reloaded family cannot pass for the old one
        // even at the same address.
        if (held->Text == &text && held->Way == way && !held->Family.owner_before(*family) &&
            !family->owner_before(held->Family))
            return held->Parse;
    }
    const size_t kind = static_cast<size_t>(static_cast<unsigned>(way));
    std::shared_ptr<const void> parse = m_placedParses.Find(kind, place, text, family);
    // A parse kept only by text gets its place here, at the first find after KeepRuleParse. Null
    // means that no level has it, and the caller must make the parse and keep it.
    if (!parse) {
        parse = RuleParse(way, text);
        if (parse)
            m_placedParses.Keep(kind, place, text, parse, family);
    }
    // A miss is not remembered, so the parse is found once it has been kept. Texts that share a
    // slot simply displace each other.
    if (held && parse)
        *held = {&text, way, *family, parse};
    return parse;
}

void CStructureParses::KeepRuleParse(int way, const CString& text, std::shared_ptr<const void> parse)
{
    auto& kept = m_ruleParses[RuleParseSlot(way)];
    if (kept.size() >= KeptTexts)
        kept.clear();
    // Replaces the parse of a text already kept, but places and held texts that share the earlier
    // parse go on returning it.
    kept.insert_or_assign(text.str(), std::move(parse));
}

std::shared_ptr<CStructureParses> CStructureParses::Of(CQM1Doc& doc)
{
    if (!doc.GeneratorParses)
        doc.GeneratorParses = std::make_shared<CStructureParses>();
    // The cast is unchecked: GeneratorParses must hold nothing but a CStructureParses.
    return std::static_pointer_cast<CStructureParses>(doc.GeneratorParses);
}
