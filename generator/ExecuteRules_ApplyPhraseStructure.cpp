// Phrase structure rules: load the rule's order list and hand the phrase or
// clause to the reordering.
#include "generator/ExecuteRules.h"
#include "generator/StructureParses.h"
#include "docshared/Utilities.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

std::shared_ptr<const std::vector<CExecuteRules::PhraseStructureOrderRow>>
CExecuteRules::PhraseStructureOrderRows(const CString& orderList, int maxEntries)
{
    // The rules take turns at every phrase of every verse: each order list
    // is read once while the project and its databases stay as they were.
    CKeptRuleParses::OrderLists& kept = KeptRuleParses()->PhraseStructureOrders;
    const std::uint64_t stamp = CDaoDatabase::ChangeCount();
    static const CString noLanguage;
    const CString& language = Document ? Document->CurrentLanguage : noLanguage;
    if (kept.Stamp != stamp || !SameText(kept.Language.view(), language.view()) || kept.Made.size() > 20000) {
        kept.Made.clear();
        kept.Stamp = stamp;
        kept.Language = language;
    }
    // The entries a list can hold depend on the arrays' capacity.
    std::u16string& key = PhraseStructureOrderKey;
    key.assign(orderList.view());
    key += static_cast<char16_t>(u'\x1E');
    key += static_cast<char16_t>(maxEntries < 0 ? 0 : maxEntries);
    if (const auto found = kept.Made.find(key); found != kept.Made.end())
        return std::static_pointer_cast<const std::vector<PhraseStructureOrderRow>>(found->second);
    auto made = std::make_shared<std::vector<PhraseStructureOrderRow>>();
    std::vector<PhraseStructureOrderRow>& rows = *made;
    CUtilities utilities;
    utilities.m_pDoc = Document;
    int start = 0;
    while (start < orderList.GetLength() && static_cast<int>(rows.size()) < maxEntries) {
        int end = orderList.Find(u'^', start);
        if (end < 0)
            end = orderList.GetLength();
        const CString entry = orderList.Mid(start, end - start);
        start = end + 1;
        if (entry.IsEmpty() || entry[0] == u'*')
            continue;
        const int row = static_cast<int>(rows.size());
        PhraseStructureOrderRow& item = rows.emplace_back();
        const int bar = entry.Find(u'|');
        const CString first = bar < 0 ? entry : entry.Left(bar);
        if (first.Left(1) == u"&") {
            item.Features = first;
            item.Category = -1;
            item.Name.Format(u"%i. %s", row + 1, first.Mid(1));
        } else {
            CString second = bar < 0 ? CString() : entry.Mid(bar + 1);
            const int secondBar = second.Find(u'|');
            if (secondBar >= 0)
                second = second.Left(secondBar);
            item.Features = second;
            item.Category = _wtoi(first);
            item.Name.Format(u"%i. %s", row + 1, utilities.DescribeConstituentCondition(entry));
        }
    }
    kept.Made.emplace(key, made);
    return made;
}

int CExecuteRules::PhraseStructureRowCapacity() const
{
    return static_cast<int>(std::min(PhraseStructureFeatures.GetSize(), PhraseStructureConstituentNames.GetSize()));
}

void CExecuteRules::LoadPhraseStructureOrder(const CString& orderList)
{
    LoadPhraseStructureOrder(orderList, nullptr);
}

void CExecuteRules::LoadPhraseStructureOrder(const CString& orderList, const PhraseStructureRuleParse* parsed)
{
    // Five rows after the last entry are always left empty for the
    // reordering to find the end.
    static constexpr int trailingRows = 5;
    // The rule whose list the rows were loaded from last is known by its
    // mark, without comparing the list again.
    if (PhraseStructureOrderLoaded && parsed && &orderList == &parsed->Order && parsed->RowsLoad != 0 &&
        parsed->RowsLoad == PhraseStructureRowsLoad)
        return;
    if (PhraseStructureOrderLoaded && SameText(LoadedPhraseStructureOrder.view(), orderList.view()))
        return;
    PhraseStructureOrderLoaded = FALSE;
    PhraseStructureRowsLoad = 0;
    const int capacity = PhraseStructureRowCapacity();
    const int maxEntries = capacity - trailingRows;
    static const CString noLanguage;
    const CString& language = Document ? Document->CurrentLanguage : noLanguage;
    const std::uint64_t stamp = CDaoDatabase::ChangeCount();
    std::shared_ptr<const std::vector<PhraseStructureOrderRow>> made;
    if (parsed && parsed->Rows && parsed->RowsDocument == Document && parsed->RowsStamp == stamp &&
        parsed->RowsEntries == maxEntries && SameText(parsed->RowsLanguage.view(), language.view())) {
        made = std::static_pointer_cast<const std::vector<PhraseStructureOrderRow>>(parsed->Rows);
    } else {
        made = PhraseStructureOrderRows(orderList, maxEntries);
        if (parsed) {
            parsed->Rows = made;
            parsed->RowsDocument = Document;
            parsed->RowsStamp = stamp;
            parsed->RowsEntries = maxEntries;
            parsed->RowsLanguage = language;
        }
    }
    const std::vector<PhraseStructureOrderRow>& rows = *made;
    const int row = static_cast<int>(rows.size());
    // The rules take turns with their lists at every phrase: a row that
    // holds the text already (most features are empty) is left as it is.
    CString* const features = PhraseStructureFeatures.GetData();
    CString* const names = PhraseStructureConstituentNames.GetData();
    auto put = [](CString& to, const CString& text) {
        if (!SameText(to.view(), text.view()))
            to = text;
    };
    for (int i = 0; i < row; ++i) {
        put(features[i], rows[static_cast<std::size_t>(i)].Features);
        WorkInts[500 + i] = rows[static_cast<std::size_t>(i)].Category;
        put(names[i], rows[static_cast<std::size_t>(i)].Name);
    }
    for (int i = row; i < row + trailingRows && i < capacity; ++i) {
        if (!features[i].IsEmpty())
            features[i].Empty();
        if (!names[i].IsEmpty())
            names[i].Empty();
        WorkInts[500 + i] = 0;
    }
    LoadedPhraseStructureOrder = orderList;
    PhraseStructureOrderLoaded = TRUE;
    if (parsed && &orderList == &parsed->Order) {
        // Marks are never given twice, whichever engine loads.
        static std::atomic<std::uint64_t> lastLoad{0};
        PhraseStructureRowsLoad = parsed->RowsLoad = ++lastLoad;
    }
}

BOOL CExecuteRules::ApplyPhraseStructureRuleAtPosition(const CString& ruleText)
{
    const PhraseStructureRuleParse& parsed = CurrentRuleParse(
        CKeptRuleParses::Kind::PhraseStructure, PhraseStructureRuleParsed, ruleText,
        [&](PhraseStructureRuleParse& made) {
            made.TurnedOff = RuleTextLine(ruleText, 0).Left(1) == u"0";
            int restStart = 0;
            made.Features = RuleTextLine(ruleText, 1, &restStart);
            const CString rest = ruleText.Mid(restStart);
            const int orderBreak = rest.Find(u"~~~");
            made.Input = orderBreak < 0 ? rest : rest.Left(orderBreak);
            made.Order = orderBreak < 0 ? CString() : rest.Mid(orderBreak + 3);
        });
    if (parsed.TurnedOff) {
        ShowApplyStep(u"This rule is turned off so it won't be executed.");
        return FALSE;
    }
    // Read only before the reordering below.
    const CString& features = parsed.Features;
    const CString& input = parsed.Input;
    const CString& order = parsed.Order;
    const bool clause = CurrentCategory >= 105;
    const int position = CurrentPosition;

    // The same rule tried at the next phrase shows the same texts.
    auto show = [](CString& shown, const CString& text) {
        if (!SameText(shown.view(), text.view()))
            shown = text;
    };
    show(GrammarSpyTexts[0], input);
    ShowApplyStep(u"Now looking for this input structure.", 1, 1);
    // A rule that asks for no features holds for every phrase and clause.
    if (!features.IsEmpty() && !FeaturesMatch(CurrentCategory, PositionFeatures, features)) {
        if (StepMode)
            ShowApplyStep(CString(clause ? u"This rule does not apply to this clause because the rule's features "
                                           u"DON'T MATCH this clause's features."
                                         : u"This rule does not apply to this phrase because the rule's features "
                                           u"DON'T MATCH this phrase's features.") +
                          MatchWordAgainstConstituent(CurrentCategory, PositionFeatures, features));
        return FALSE;
    }

    // Small structures say no more than the features do; only larger ones
    // are matched against the phrase or clause.
    if (!parsed.InputParse)
        parsed.InputParse = StructureParses()->Input(input);
    InputElementCount = LoadInputStructure(input, parsed.InputParse);
    if (InputElementCount > 4 || (CurrentCategory == 105 && InputElementCount > 2)) {
        ClearFoundConstituents();
        if (!MatchInputStructure(FALSE)) {
            ShowApplyStep(u"This rule does not apply to this clause because the rule's input structure was not found "
                          u"in this clause.");
            return FALSE;
        }
    }
    if (GoUntilInputStructureFound) {
        StepMode = TRUE;
        GoUntilInputStructureFound = FALSE;
    }
    if (StepMode) {
        TraceClearHighlights();
        TraceRedisplayHighlighting(position, TraceRed);
        ShowApplyStep(clause ? u"This rule applies to this clause that is highlighted in red."
                             : u"This rule applies to this phrase that is highlighted in red.");
    }

    LoadPhraseStructureOrder(order, &parsed);
    show(GrammarSpyTexts[1], order);
    // The category's text is written once while its rules are applied.
    if (PhraseStructureCategoryText.IsEmpty() || PhraseStructureCategoryTextOf != CurrentCategory) {
        PhraseStructureCategoryText = DecimalText(CurrentCategory).view();
        PhraseStructureCategoryTextOf = CurrentCategory;
    }
    show(GrammarSpyTexts[2], PhraseStructureCategoryText);

    // Read before the reordering moves it.
    const std::u16string_view opener = VerseWords()[position].view();
    const char16_t bracket = opener.size() == 1 ? opener[0] : u'\0';
    int last = -1;
    if (bracket == u'(')
        last = FindEmbeddingEnd(position, WordCount);
    else if (bracket == u'[' || bracket == u'{')
        last = FindPhraseOrClauseEnd(position, WordCount);
    if (StepMode) {
        for (int i = position; i <= last; ++i)
            TraceHighlight(i, TraceBlue, TRUE);
        TraceRedisplay();
        CString message;
        message.Format(clause ? u"The first word in the clause that is highlighted in blue is at %i and the last word "
                                u"in the clause is at %i.  Now ready to begin moving all of the constituents from "
                                u"this clause to the buffer."
                              : u"The first word in the phrase that is highlighted in blue is at %i and the last word "
                                u"in the phrase is at %i.  Now ready to begin moving all of the constituents from "
                                u"this phrase to the buffer.",
                       position + 1, last + 1);
        ShowApplyStep(message);
    }
    if (last == -1)
        return FALSE;
    // The rule's entry labels are built once for all the verses it orders.
    if (!parsed.EntryLabels)
        parsed.EntryLabels = std::make_shared<PhraseStructureKeptLabels>();
    struct RuleLabels {
        CExecuteRules& Engine;
        ~RuleLabels()
        {
            Engine.PhraseStructureRuleLabels.reset();
            Engine.PhraseStructureRuleEntries = nullptr;
        }
    } ruleLabels{*this};
    PhraseStructureRuleLabels = parsed.EntryLabels;
    // The rows hold the rule's own list from its loading above, so its
    // entries are read from them once for every phrase and verse (while
    // their room stays). The steps read them afresh.
    if (!StepMode) {
        const int capacity = PhraseStructureRowCapacity();
        if (!parsed.Entries || parsed.Entries->Capacity != capacity) {
            auto made = std::make_shared<PhraseStructureEntryList>();
            ReadPhraseStructureEntries(made->Entries);
            made->Capacity = capacity;
            parsed.Entries = std::move(made);
        }
        PhraseStructureRuleEntries = &parsed.Entries->Entries;
    }
    ApplyPhraseStructureRule(position, last, HistorySignature);
    if (StepMode) {
        TraceRedisplay();
        ShowApplyStep(clause ? u"The constituents in this clause have been ordered according to this rule."
                             : u"The constituents in this phrase have been ordered according to this rule.",
                      0);
    }
    return TRUE;
}
