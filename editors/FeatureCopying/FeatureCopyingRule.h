#pragma once
// A feature copying rule as the editor holds it: the Rules_FeatureCopying
// row (FeatureCopyingRuleFields) and the editor's working lists, one slot per
// structure and per copied feature, with the splitting of the stored lists
// when a rule is shown and the joining when it is saved.
#include "platform/afx.h"

#include <functional>
#include <vector>

class CQM1Doc;

inline constexpr int FeatureCopyingPositionCapacity = 50;
inline constexpr int FeatureCopyingStructureSlots = 100;  // the spin shows 1-99
inline constexpr int FeatureCopyingStructureLimit = 99;
inline constexpr int CopiedFeatureSlots = 10;
inline constexpr const char16_t* SourceUnavailable = u"Source Unavailable";

struct FeatureCopyingRuleFields {
    CString RulesName;
    CString NameFonts;
    int SourceSyntacticCategory = 0;
    CString SourceFeature;
    CString Structure;
    CString NewName;
    CString Comment;
    CString CommentFonts;
    BOOL Status = TRUE;
    CString ColumnWidth;
    CString DefaultValue;
    CString DefaultCharacters;
    CString GrammarTopics;
    int TypeOfRule = 0;
    CString OutputStructures;

    // The n-th rule (from 1) of the group; its 0-based row position, or -1
    // when there is no such rule (the fields are then left empty).
    int Load(CQM1Doc& doc, int category, const CString& groupName, int n, const CString& databaseName);
    // Every field a save writes holds the same (a row read back after a
    // save tells a write the database refused).
    bool SameAs(const FeatureCopyingRuleFields& other) const;
};

class FeatureCopyingRuleLists {
public:
    FeatureCopyingRuleLists();

    std::vector<CString> InputStructureTexts;
    std::vector<CString> OutputStructureTexts;
    std::vector<CString> StructureComments;
    std::vector<CString> StructureCommentFonts;
    std::vector<CString> CopiedFeatureList;  // "feature^new name^default"

    void Clear();
    // Fills the lists from a loaded row. FALSE when the row holds more
    // structures or copied features than the editor has slots for (the
    // lists then hold those that fit).
    BOOL Split(const FeatureCopyingRuleFields& fields);
    // The parts of Split: a ">|<"-ended list of structures (FALSE when it
    // holds more than 99) and the "-*-"-ended comments with their runs.
    BOOL SplitInputStructures(const CString& stored);
    BOOL SplitOutputStructures(const CString& stored);
    void SplitStructureComments(const CString& comment, const CString& commentFonts);

    static CString CopiedFeatureEntry(const CString& feature, const CString& newName, const CString& defaultValue);
    static void CutCopiedFeature(const CString& entry, CString& feature, CString& newName, CString& defaultValue);

    // The stored structures and their comments for the Feature Copying
    // type: every slot that holds a structure with a source set.
    void JoinCopyingStructures(FeatureCopyingRuleFields& out) const;
    // For the Feature Setting type: every slot whose input and output are
    // both not the empty structure.
    void JoinSettingStructures(FeatureCopyingRuleFields& out) const;
    // Comment and CommentFonts: the comments of the stored structures (their
    // slots, in order), each ended by "-*-", in step with Structure.
    void JoinStructureComments(const std::vector<int>& stored, FeatureCopyingRuleFields& out) const;
    // The copied features that name a feature, into SourceFeature, NewName,
    // DefaultValue, ColumnWidth (the new name's width in pixels, 6 when not
    // positive) and DefaultCharacters (the default value's letter, "-" for
    // "Source Unavailable" or a letter not found).
    void JoinCopiedFeatures(FeatureCopyingRuleFields& out, const std::function<int(const CString&)>& widthOf,
        const std::function<CString(const CString& feature, const CString& value)>& letterOf) const;
    // The number of structures and copied features in use (the "1/n" edits).
    int StructuresInUse() const;
    int CopiedFeaturesInUse() const;
};

// The tip over the copy arrow: per copied feature that names one, two
// blanks, the feature ("Number!xxxxx" as "Number (xxxxx)"), " - ", the new
// name, " - ", the default value, two blanks and CR LF.
CString FeaturesToCopyTipText(const std::vector<CString>& copiedFeatures);

// The empty Feature Setting structure: "{" with "c-", then "}".
CString EmptyFeatureSettingStructure();
