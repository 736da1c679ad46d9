// The theta-grid adjustment rule builders of the "Grammar" options page:
// one switched-off rule per event (its theta grid as a clause pattern) and
// one per object attribute (a structure per construction it takes), both
// run for every new project. They need the document, no window.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "platform/afx.h"

class CProgressDlg;
class CQM1Doc;

class CThetaGridRuleBuilder {
public:
    explicit CThetaGridRuleBuilder(CQM1Doc& doc);

    // Rules of Rules_ThetaGridAdjustments, ninety concepts to a group. A
    // rerun adds only what is missing: a group or rule already there (by
    // name) is neither written again nor moved, and no other group moves.
    // With no concepts of the category nothing at all is written.
    void BuildEventThetaGridRules();
    void BuildObjectAttributeThetaGridRules();

    // Names (kind 2 events, 3 object attributes) the group of the ninety
    // concepts from `first` on, adds it and moves it to `position` among
    // the groups of rule type 12. A group of that name that exists already
    // is left where it is.
    CString AddThetaGridRuleGroup(int kind, int first, int position);

    // Complex-concept rules (Rules_ComplexConcepts) that turn each object
    // attribute of the "G" categories into the event "be-" + name + "-" +
    // sense letter, in groups of ninety named after their first and last
    // event. Nothing in the program offers it yet. A group holds rules
    // only, and a rule already there (by name) is not written again.
    void BuildObjectAttributeConversionRules();
    // The output rows of one construction whose input rows are written,
    // for the event word "A" + E; their number.
    int WriteConversionOutputRows(int construction, const CString& eventName);
    // The SSDS code of a construction: "11" and "12" for the clausal ones.
    static CString ConversionCode(int construction);

    // The working rows: word and features of the input, word, features and
    // target of the output.
    static constexpr int WorkRowCount = 250;
    void ClearWorkRows();
    // Rows 0 .. n-1 as "word~|features\r\n" each.
    CString JoinInputRows(int n) const;
    // Rows 0 .. n-1 as "word~|features^~|target\r\n" each.
    CString JoinOutputRows(int n) const;

    // The structure an event's theta-grid text describes ("" reads as
    // "A________") and the number of rows it took.
    int WriteEventRows(const CString& thetaGrid, const CString& word);
    // Which of the six constructions an attribute's theta-grid text (its
    // first character included) switches on.
    static std::vector<int> AttributeConstructions(const CString& thetaGrid);
    static CString AttributeConstructionComment(int construction);
    // The input rows of one construction for the word W; their number.
    int WriteAttributeRows(int construction, const CString& word);

    std::vector<CString> m_InputSourceWords;
    std::vector<CString> m_InputFeatures;
    std::vector<CString> m_InputTargetWords;
    std::vector<CString> m_OutputSourceWords;
    std::vector<CString> m_OutputFeatures;
    std::vector<CString> m_OutputTargetWords;
    // Set once a builder has run, for the page to report a change.
    BOOL m_bRulesChanged = FALSE;

private:
    int SourceLanguageCode() const;
    // The number of concepts of a category to build from; when there are
    // any, the wait cursor and the progress window are up.
    int BeginRun(int category, const CString& title, CProgressDlg& progress);
    // Walks the concepts of kind 2 (events) or 3 (object attributes) with
    // the progress window, placing the groups; buildOne writes a rule.
    void BuildRules(int kind, const CString& title,
                    const std::function<void(int j, const CString& sense)>& buildOne);
    void Row(int& n, const CString& word, const CString& features);
    // A new rule in the current group, unless one of its name is there.
    void WriteRule(int category, const CString& name, const CString& sense, const CString& structures,
                   const CString& comment);

    // Ends the conversion group being filled with its final name.
    void CloseConversionGroup(const CString& firstEvent, const CString& lastEvent);

    CQM1Doc& m_doc;
    CString m_group;
    // The rule names of the category being built, those written included.
    std::set<CString> m_existing;
};
