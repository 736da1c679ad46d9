/*
 * Converts a feature copying rule between its stored row and the slot lists the editor works on.
 * Load fills the fields from the document, Split cuts their delimited strings into lists of fixed
 * length, and the Join methods build the strings again from the slots worth storing. Gaps between
 * slots close on the way back: structures held in slots 0 and 2 return in slots 0 and 1. Both
 * structure joins pass the slots they kept to JoinStructureComments, so the n-th comment stays
 * with the n-th structure.
 */
#include "editors/FeatureCopying/FeatureCopyingRule.h"

#include "document/QM1Doc.h"
#include "editors/Frame/StructurePositions.h"
#include "shared/TextParts.h"

namespace {

// Counts up to the last filled slot, so gaps below it are included: with slots 0 and 4 filled the
// result is 5.
int LastUsed(const std::vector<CString>& slots)
{
    // The index is a signed int so that the count down can end at -1; an empty list starts there
    // and gives 0.
    for (int k = static_cast<int>(slots.size()) - 1; k >= 0; --k)
        if (!slots[static_cast<std::size_t>(k)].IsEmpty())
            return k + 1;
    return 0;
}

}  // namespace

int FeatureCopyingRuleFields::Load(
    CQM1Doc& doc, int category, const CString& groupName, int n, const CString& databaseName)
{
    BOOL status = FALSE;
    // The row is read into a separate object, so anything a failed read wrote there is dropped and
    // the fields return to their defaults.
    FeatureCopyingRuleFields loaded;
    const int position = doc.LoadFeatureCopyingRule(category, groupName, n, loaded.RulesName,
        loaded.SourceSyntacticCategory, loaded.SourceFeature, loaded.Structure, loaded.NewName, loaded.Comment,
        loaded.CommentFonts, status, loaded.NameFonts, loaded.ColumnWidth, loaded.DefaultValue,
        loaded.DefaultCharacters, loaded.GrammarTopics, loaded.TypeOfRule, loaded.OutputStructures, databaseName);
    // A failed load never leaves another rule's values behind.
    *this = position < 0 ? FeatureCopyingRuleFields{} : loaded;
    // The store gives 1 for a Status that is not a yes/no value, and the
    // generator runs such a rule: saving it off would switch off a working
    // rule unseen (the editor hides Status).
    if (position >= 0)
        Status = status != 0 ? TRUE : FALSE;
    return position;
}

bool FeatureCopyingRuleFields::SameAs(const FeatureCopyingRuleFields& o) const
{
    // Status is compared as yes or no, so 1 and -1 count as equal; the other fields must match
    // exactly.
    return RulesName == o.RulesName && NameFonts == o.NameFonts &&
           SourceSyntacticCategory == o.SourceSyntacticCategory && SourceFeature == o.SourceFeature &&
           Structure == o.Structure && NewName == o.NewName && Comment == o.Comment &&
           CommentFonts == o.CommentFonts && (Status != 0) == (o.Status != 0) && ColumnWidth == o.ColumnWidth &&
           DefaultValue == o.DefaultValue && DefaultCharacters == o.DefaultCharacters &&
           GrammarTopics == o.GrammarTopics && TypeOfRule == o.TypeOfRule && OutputStructures == o.OutputStructures;
}

FeatureCopyingRuleLists::FeatureCopyingRuleLists() { Clear(); }

void FeatureCopyingRuleLists::Clear()
{
    // assign sets the length as well as the contents. The joins index these lists up to slot 98
    // without a bounds check, so the lists must keep their full length.
    InputStructureTexts.assign(FeatureCopyingStructureSlots, CString());
    OutputStructureTexts.assign(FeatureCopyingStructureSlots, CString());
    StructureComments.assign(FeatureCopyingStructureSlots, CString());
    StructureCommentFonts.assign(FeatureCopyingStructureSlots, CString());
    CopiedFeatureList.assign(CopiedFeatureSlots, CString());
}

// The 100th slot stays empty: the spin shows structures 1 to 99.
static bool SplitStructures(const CString& stored, std::vector<CString>& texts)
{
    bool more = false;
    texts = SplitStoredList(stored, u">|<", FeatureCopyingStructureSlots, &more);
    // A hundredth structure still fits the list but makes the split fail, because the joins stop
    // at slot 98 and would not write it back.
    return !more && texts.back().IsEmpty();
}

BOOL FeatureCopyingRuleLists::SplitInputStructures(const CString& stored)
{
    return SplitStructures(stored, InputStructureTexts) ? TRUE : FALSE;
}

BOOL FeatureCopyingRuleLists::SplitOutputStructures(const CString& stored)
{
    return SplitStructures(stored, OutputStructureTexts) ? TRUE : FALSE;
}

void FeatureCopyingRuleLists::SplitStructureComments(const CString& comment, const CString& commentFonts)
{
    // Surplus comments are not reported; the result of Split speaks only of structures and copied
    // features.
    StructureComments = SplitStoredList(comment, u"-*-", FeatureCopyingStructureSlots);
    StructureCommentFonts = SplitStoredList(commentFonts, u"-*-", FeatureCopyingStructureSlots);
}

BOOL FeatureCopyingRuleLists::Split(const FeatureCopyingRuleFields& fields)
{
    bool tooMany = !SplitOutputStructures(fields.OutputStructures);
    // |= does not short-circuit, so the input structures are split even when the output list was
    // already too long.
    tooMany |= !SplitInputStructures(fields.Structure);
    SplitStructureComments(fields.Comment, fields.CommentFonts);

    CopiedFeatureList.assign(CopiedFeatureSlots, CString());
    // TakePart shortens the string it is given, hence the copies. The three strings are cut in
    // step: features "a^b^", names "x^y^" and defaults "1^2^" give the entries "a^x^1" and
    // "b^y^2".
    CString features = fields.SourceFeature, names = fields.NewName, defaults = fields.DefaultValue;
    for (CString& entry : CopiedFeatureList) {
        // The feature string alone decides where the list ends; names or defaults left over are
        // ignored.
        if (features.IsEmpty())
            break;
        const CString f = TakePart(features, u"^");
        const CString n = TakePart(names, u"^");
        const CString d = TakePart(defaults, u"^");
        entry = CopiedFeatureEntry(f, n, d);
    }
    // Text still left after ten entries means the row holds more features than there are slots.
    tooMany |= !features.IsEmpty();
    return tooMany ? FALSE : TRUE;
}

CString FeatureCopyingRuleLists::CopiedFeatureEntry(
    const CString& feature, const CString& newName, const CString& defaultValue)
{
    return feature + u"^" + newName + u"^" + defaultValue;
}

void FeatureCopyingRuleLists::CutCopiedFeature(
    const CString& entry, CString& feature, CString& newName, CString& defaultValue)
{
    CString rest = entry;
    feature = TakePart(rest, u"^");
    newName = TakePart(rest, u"^");
    // The default value takes all that remains, so a further "^" stays inside it: "F^N^a^b" gives
    // the default "a^b".
    defaultValue = rest;
}

void FeatureCopyingRuleLists::JoinCopyingStructures(FeatureCopyingRuleFields& out) const
{
    out.Structure.Empty();
    // Emptied because this rule type stores input structures only; outputs from an earlier type
    // must not stay in the row.
    out.OutputStructures.Empty();
    std::vector<int> stored;
    for (int k = 0; k < FeatureCopyingStructureLimit; ++k) {
        const CString& text = InputStructureTexts[static_cast<std::size_t>(k)];
        // A text starting with "-1**" has no source set and is skipped like an empty slot. Slots
        // "A", "" and "B" give "A>|<B>|<", with 0 and 2 noted for the comments.
        if (text.IsEmpty() || text.Left(4) == u"-1**")
            continue;
        out.Structure += text + u">|<";
        stored.push_back(k);
    }
    JoinStructureComments(stored, out);
}

void FeatureCopyingRuleLists::JoinSettingStructures(FeatureCopyingRuleFields& out) const
{
    out.Structure.Empty();
    out.OutputStructures.Empty();
    const CString empty = EmptyFeatureSettingStructure();
    std::vector<int> stored;
    for (int k = 0; k < FeatureCopyingStructureLimit; ++k) {
        const CString& input = InputStructureTexts[static_cast<std::size_t>(k)];
        const CString& output = OutputStructureTexts[static_cast<std::size_t>(k)];
        // A pair with only one side filled is dropped whole; storing half of it would shift the
        // later outputs against their inputs.
        if (input.IsEmpty() || output.IsEmpty() || input == empty || output == empty)
            continue;
        out.Structure += input + u">|<";
        out.OutputStructures += output + u">|<";
        stored.push_back(k);
    }
    JoinStructureComments(stored, out);
}

void FeatureCopyingRuleLists::JoinStructureComments(const std::vector<int>& stored, FeatureCopyingRuleFields& out) const
{
    out.Comment.Empty();
    out.CommentFonts.Empty();
    for (int k : stored) {
        // The terminator is written even for an empty comment, which keeps the count right: if
        // slots 0 and 2 are stored and only slot 2 has the comment "x", the result is "-*-x-*-".
        out.Comment += StructureComments[static_cast<std::size_t>(k)] + u"-*-";
        out.CommentFonts += StructureCommentFonts[static_cast<std::size_t>(k)] + u"-*-";
    }
}

void FeatureCopyingRuleLists::JoinCopiedFeatures(FeatureCopyingRuleFields& out,
    const std::function<int(const CString&)>& widthOf,
    const std::function<CString(const CString& feature, const CString& value)>& letterOf) const
{
    out.SourceFeature.Empty();
    out.NewName.Empty();
    out.DefaultValue.Empty();
    out.ColumnWidth.Empty();
    out.DefaultCharacters.Empty();
    for (const CString& entry : CopiedFeatureList) {
        // An entry starting with "^" names no feature and is dropped, even if it has a new name or
        // a default value.
        if (entry.IsEmpty() || entry.Left(1) == u"^")
            continue;
        CString f, n, d;
        CutCopiedFeature(entry, f, n, d);
        out.SourceFeature += f + u"^";
        out.NewName += n + u"^";
        out.DefaultValue += d + u"^";
        // Both callbacks may be empty: without widthOf the width falls back to 6, without letterOf
        // the letter is "-".
        const int width = widthOf ? widthOf(n) : 0;
        out.ColumnWidth += Decimal(width > 0 ? width : 6) + u"^";
        CString letter = d == SourceUnavailable || !letterOf ? CString(u"-") : letterOf(f, d);
        // This list has no separators, so each feature must add exactly one character for its
        // position to identify it. An empty or longer letter therefore becomes "-".
        out.DefaultCharacters += letter.GetLength() == 1 ? letter : CString(u"-");
    }
}

int FeatureCopyingRuleLists::StructuresInUse() const { return LastUsed(InputStructureTexts); }
int FeatureCopyingRuleLists::CopiedFeaturesInUse() const { return LastUsed(CopiedFeatureList); }

CString FeaturesToCopyTipText(const std::vector<CString>& copiedFeatures)
{
    CString tip;
    for (const CString& entry : copiedFeatures) {
        if (entry.IsEmpty() || entry.Left(1) == u"^")
            continue;
        CString f, n, d;
        FeatureCopyingRuleLists::CutCopiedFeature(entry, f, n, d);
        // Skips the seven characters of "Number!" and shows at most five of what follows:
        // "Number!A1234" becomes "Number (A1234)".
        if (f.Left(7) == u"Number!")
            f = u"Number (" + f.Mid(7, 5) + u")";
        tip += u"  " + f + u" - " + n + u" - " + d + u"  \r\n";
    }
    return tip;
}

// JoinSettingStructures compares slots with this whole text, line breaks included, so a slot reset
// to empty must hold exactly these characters.
CString EmptyFeatureSettingStructure() { return u"{~|c-~|\r\n}~|~|\r\n"; }
