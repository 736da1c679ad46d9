// The tips of the structure grid: a pale yellow rich edit over the grid that
// explains the band of the word cell under the mouse (the concept of its
// source word, the features of its label, or what the generator did to its
// target word). The tags of the information texts become fonts here.
#include "views/Development/SystemDevelopmentView.h"
#include "shared/TextParts.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "document/QM1Doc.h"
#include "shared/TaggedTipText.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView_Common.h"

namespace {

using DevelopmentViewCommon::kCrLf;
constexpr COLORREF kTipBackground = RGB(254, 254, 224);
constexpr UINT kTipId = 1;

using TaggedTipText::FaceFormat;
using TaggedTipText::SizedFormat;
using TaggedTipText::WithoutTags;

// A tip starts at its cell's left edge unless it would reach past 1000
// pixels; never left of 10.
int TipLeftEdge(int cellLeft, int width)
{
    int left = cellLeft;
    if (left + width > 1000)
        left = 980 - width;
    return std::max(left, 10);
}

}  // namespace

CString CSystemDevelopmentView::StripFontTags(const CString& text)
{
    return WithoutTags(text, {u"<ARI>", u"<ARB>", u"<>"});
}

void CSystemDevelopmentView::RecreateWordTip()
{
    if (m_infoPanel.GetSafeHwnd())
        m_infoPanel.DestroyWindow();
    m_infoPanel.Create(ES_MULTILINE | WS_CHILD, CRect(1, 1, 2, 2), this, kTipId);
    m_infoPanel.ModifyStyle(0, WS_BORDER);
    m_infoPanel.SetBackgroundColor(FALSE, kTipBackground);
}

void CSystemDevelopmentView::PlaceWordTip(int left, int bottom, int width, int height)
{
    // Just under the cell: the grid's top in the view plus the cell's bottom.
    int top = bottom;
    if (m_structureGrid.GetSafeHwnd()) {
        CRect grid;
        m_structureGrid.GetWindowRect(&grid);
        ScreenToClient(&grid);
        top += grid.top;
    }
    m_infoPanel.MoveWindow(left, top, width, height, TRUE);
}

void CSystemDevelopmentView::RenderTipText(const CString& text, int kind)
{
    // Kind 1 (concept tips): a run also ends with its line; kind 3: "<ARI>"
    // and "<ARB>" runs; otherwise "<GK" runs.
    TaggedTipText::RunTags tags{{u"<GK"}, kind == 1};
    if (kind == 3)
        tags = TaggedTipText::RunTags{{u"<ARI>", u"<ARB>"}, FALSE};
    TaggedTipText::Render(m_infoPanel, text, tags, [&](TCHAR which) {
        if (kind == 3)
            return FaceFormat(u"Arial", which == u'B');
        if (which == u'O')
            return SizedFormat(m_doc->GetSourceFontName(m_sourceTextType), kind == 2 ? 230 : 200);
        if (which == u'T' || kind == 2)
            return SizedFormat(m_doc->GetTargetFontName(FALSE, CString()), 200);
        if (which == u'B')
            return FaceFormat(u"Arial", TRUE);
        return FaceFormat(u"Courier New", FALSE);
    });
}

namespace {

// A concept tip (kind 1) or a feature tip (kind 2): Arial by default, as wide
// as its widest line shows plus 10, a line height per line.
void ShowInformationTip(CSystemDevelopmentView& view, const CString& text, int kind, int x, int y)
{
    view.m_infoPanelShown = 1;
    view.RecreateWordTip();
    CHARFORMAT2 plain = FaceFormat(u"Arial", FALSE);
    view.m_infoPanel.SetDefaultCharFormat(plain);

    const std::vector<CString> lines = SplitAt(text, kCrLf);
    int widest = 0, lineHeight = 0;
    {
        CClientDC dc(&view.m_infoPanel);
        for (const CString& line : lines) {
            const CString shown = kind == 1 ? WithoutTags(line, {u"<GKO>", u"<GKB>", u"<GKT>", u"<GKC>", u"<>"})
                                            : WithoutTags(line, {u"<GKO>", u"<GKT>", u"<>"});
            const CSize size = view.MeasureTipText ? view.MeasureTipText(shown) : dc.GetTextExtent(shown);
            widest = std::max(widest, static_cast<int>(size.cx));
            lineHeight = size.cy;
        }
    }
    view.PlaceWordTip(TipLeftEdge(x, widest + 10), y, widest + 10, (lineHeight + 1) * static_cast<int>(lines.size()));
    view.RenderTipText(text, kind);
    view.m_infoPanel.ShowWindow(SW_SHOW);
}

}  // namespace

// The tip of a word's source line: what its concept means.
void CSystemDevelopmentView::ShowConceptTip(int token, int category, int x, int y)
{
    if (!m_doc || category < 1 || category > 8 || token < 0 || token >= m_doc->TranslationSourceWords.GetSize())
        return;
    const CString word = m_doc->TranslationSourceWords[token];
    if (word == u"---")
        return;
    const int index = m_doc->FindConceptIndex(category, word, GetSenseIndex(token));
    const CString text = GetInformationText(1, category, index);
    if (!text.IsEmpty())
        ShowInformationTip(*this, text, 1, x, y);
}

// The tip of a word's label line: the token's features.
void CSystemDevelopmentView::ShowFeatureTip(int token, int category, int x, int y)
{
    if (!m_doc)
        return;
    const CString text = GetInformationText(2, category, token);
    if (!text.IsEmpty())
        ShowInformationTip(*this, text, 2, x, y);
}

void CSystemDevelopmentView::HideInfoPanel()
{
    if (m_infoPanel.GetSafeHwnd()) {
        m_infoPanel.MoveWindow(1, 1, 1, 1, TRUE);
        m_infoPanel.ShowWindow(SW_HIDE);
    }
    m_infoPanelShown = 0;
    ApplyDisplayColors();
}

namespace {

// The words naming the rule of a history entry.
CString DescribeRule(CQM1Doc& doc, const CString& marker)
{
    CString text;
    doc.FormatRuleDescription(text, marker);
    return text;
}

// The letters of a feature label after its first "-".
CString LabelLetters(const CString& label)
{
    const int dash = label.Find(u'-');
    return dash < 0 ? CString() : label.Mid(dash + 1);
}

}  // namespace

// "features changed from " and one item per changed feature: its name, the
// old and the new value's names.
CString CSystemDevelopmentView::DescribeFeatureChange(int category, const CString& oldLabel, const CString& newLabel)
{
    CQM1Doc& doc = *m_doc;
    const int sourceCount = doc.GetFeatureCount(category, FALSE, CString());
    const int targetCount = doc.GetFeatureCount(category, TRUE, CString());
    CString before = LabelLetters(oldLabel), after = LabelLetters(newLabel);
    // The first letters of a word are no features (three of a noun).
    int position = category == 1 ? -3 : category >= 2 && category <= 8 ? -2 : 0;
    CString items;
    for (; !after.IsEmpty(); ++position, before = before.Mid(1), after = after.Mid(1)) {
        const TCHAR was = before.IsEmpty() ? TCHAR(0) : before[0];
        const TCHAR now = after[0];
        if (was == now || position < 0)
            continue;
        int featureCategory = category, number = 0;
        BOOL target = FALSE;
        CString name;
        if (position < sourceCount) {
            number = position + 1;
        } else if (position - sourceCount + 1 <= targetCount) {
            number = position - sourceCount + 1;
            target = TRUE;
        } else {
            int isTarget = 0;
            CString width;
            doc.GetFeatureCopyingRuleParts(category, position - sourceCount - targetCount + 1, featureCategory,
                                           number, isTarget, name, width, CString());
            target = isTarget != 0;
        }
        const CString featureName = doc.GetFeatureName(featureCategory, number, target, CString());
        if (name.IsEmpty())
            name = featureName;
        items += name + u" = " +
                 doc.GetFeatureValueNameByName(featureCategory, featureName, was, target, CString()) + u" to " +
                 doc.GetFeatureValueNameByName(featureCategory, featureName, now, target, CString()) + u", ";
    }
    CString description = u"features changed from ";
    description += items.IsEmpty() ? CString() : items.Left(items.GetLength() - 2) + u" ";
    return description.Left(description.GetLength() - 1) + u" by";
}

// The tip of a word's target line: the target words of its concept, then
// what every rule did to the token, each change on its own line.
void CSystemDevelopmentView::ShowWordHistoryTip(int token, int category, int x, int y)
{
    if (!m_doc || token < 0 || token >= m_doc->TranslationSourceWords.GetSize())
        return;
    CQM1Doc& doc = *m_doc;
    CString conceptText;
    const CString word = doc.TranslationSourceWords[token];
    if (word != u"---" && !word.IsEmpty()) {
        int index = doc.FindConceptIndex(category, word, GetSenseIndex(token));
        if (index < 0 && category == 7) {
            // A pronoun may stand for a noun concept.
            index = doc.FindConceptIndex(1, word, GetSenseIndex(token));
            category = 1;
        }
        conceptText = GetInformationText(3, category, index);
    }
    const CString history = GetInformationText(4, category, token);
    const CString source = !conceptText.IsEmpty() && !history.IsEmpty() ? conceptText + kCrLf + kCrLf + history
                           : !history.IsEmpty()                      ? history
                                                                     : conceptText;
    if (source.IsEmpty())
        return;
    m_infoPanelShown = 1;
    RecreateWordTip();
    CHARFORMAT2 plain = FaceFormat(doc.GetTargetFontName(FALSE, CString()), FALSE);
    m_infoPanel.SetDefaultCharFormat(plain);

    CString display;
    int lines = 0, widest = 0, tallest = 0;
    CClientDC dc(&m_infoPanel);
    const auto measure = [&](const CString& text) {
        return MeasureTipText ? MeasureTipText(text) : dc.GetTextExtent(text);
    };
    for (const CString& line : SplitAt(source, kCrLf)) {
        ++lines;
        const CString stripped = StripFontTags(line);
        CString measured;
        const int at = stripped.Find(u'@');
        if (at < 0) {
            display += line + kCrLf;
            measured = stripped;
        } else {
            const CString entry = stripped.Left(at);
            const CString rest = stripped.Mid(at + 1);
            if (entry == u"features changed from") {
                const int to = rest.Find(u" to ");
                const int by = to < 0 ? -1 : rest.Find(u" by @", to + 4);
                const CString oldLabel = to < 0 ? rest : rest.Left(to);
                const CString newLabel = to < 0 ? CString() : by < 0 ? rest.Mid(to + 4) : rest.Mid(to + 4, by - to - 4);
                const CString rule = DescribeRule(doc, by < 0 ? CString() : rest.Mid(by + 5));
                const CString description = DescribeFeatureChange(category, oldLabel, newLabel);
                display += CString(u" <ARI>") + description + u"<> " + rule + kCrLf;
                measured = description + u" " + rule;
            } else if (entry == u"inserted by" || entry == u"moved by" || entry == u"positioned by" ||
                       entry == u"inserted at end by") {
                const CString rule = DescribeRule(doc, rest);
                display += CString(u" <ARI>") + entry + u"<> " + rule + kCrLf;
                measured = entry + u" " + rule;
            } else {
                // A word, "@", its replacement, "@", the rule.
                const int first = line.Find(u'@');
                const int second = line.Find(u'@', first + 1);
                const CString shownWord = line.Left(first);
                const CString replacement = second < 0 ? line.Mid(first + 1) : line.Mid(first + 1, second - first - 1);
                const int strippedSecond = stripped.Find(u'@', at + 1);
                const CString rule = DescribeRule(doc, strippedSecond < 0 ? CString() : stripped.Mid(strippedSecond + 1));
                if (replacement.IsEmpty()) {
                    display += CString(u" ") + shownWord + u"<ARI> deleted by <>" + rule + kCrLf;
                    measured = shownWord + u" deleted by " + rule;
                } else {
                    display += CString(u" ") + shownWord + u"<ARI> > <>" + replacement + u"  " + rule + kCrLf;
                    measured = shownWord + u" > " + replacement + u"  " + rule;
                }
            }
        }
        measured = StripFontTags(measured);
        CSize size;
        if (const int breakAt = measured.Find(kCrLf); breakAt >= 0) {
            ++lines;
            const CSize a = measure(measured.Left(breakAt)), b = measure(measured.Mid(breakAt + 2));
            size = a.cx >= b.cx ? a : b;
        } else {
            size = measure(measured);
        }
        widest = std::max(widest, static_cast<int>(size.cx));
        tallest = std::max(tallest, static_cast<int>(size.cy));
    }
    PlaceWordTip(TipLeftEdge(x, widest), y, static_cast<int>(widest * 1.05), static_cast<int>((tallest + 1) * lines * 1.1));
    RenderTipText(display, 3);
    m_infoPanel.ShowWindow(SW_SHOW);
}
