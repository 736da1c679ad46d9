// How the tree's items are drawn: the dialog's tree font everywhere. In
// modes 1 and 5 the dialog draws every item's text itself once the tree has
// drawn the item, because a rule name may mix two fonts: the runs its
// FontRuns list are in the target language's font. That drawing also shows
// the selection in the dialog's own colours and marks rules that are off.
#include "views/LexicalRules/LexicalRulesDlg.h"

#include "document/QM1Doc.h"

#include <algorithm>

namespace {

bool IsCategoryFamily(int ruleType)
{
    return ruleType == 1 || ruleType == 4 || ruleType == 6 || ruleType == 8 || ruleType == 11;
}

// The category a mode-5 item's rules are read with: the families without
// categories keep theirs under 1.
int DrawnCategory(DWORD_PTR data)
{
    const int ruleType = GrammarTreeItemData::RuleType(data);
    int category = GrammarTreeItemData::Category(data);
    if (ruleType == 5 && category == 101)
        category = 106;
    if (ruleType > 4 && ruleType != 6 && ruleType != 8 && ruleType != 11 && ruleType != 14)
        category = 1;
    return category;
}

// One line, centred in the row; an "&" of a name is shown as it is.
constexpr UINT kLineFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr UINT kRunFormat = DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;

void DrawAt(CDC& dc, const CString& text, const CRect& row, int x, UINT format)
{
    CRect r(row);
    r.left = x;
    dc.DrawText(text, &r, format);
}

}  // namespace

int CLexicalRulesDlg::ItemTextOffset(int mode, DWORD_PTR data, const CString& text)
{
    if (mode == 1) {
        if (FormTreeItemData::Group(data) == 0)
            return 37;
        return FormTreeItemData::Rule(data) == 0 ? 53 : 70;
    }
    if (mode != 5)
        return 0;
    const int ruleType = GrammarTreeItemData::RuleType(data);
    const int category = DrawnCategory(data);
    const int group = GrammarTreeItemData::Group(data);
    const int rule = GrammarTreeItemData::Rule(data);
    if (rule > 0) {
        if (ruleType == 13)
            return 110;
        if (ruleType == 14)
            return 127;
        return IsCategoryFamily(ruleType) ? 110 : 90;
    }
    if (group > 0) {
        if (ruleType == 14)
            return 110;
        return IsCategoryFamily(ruleType) || ruleType == 13 ? 90 : 73;
    }
    if (ruleType == 0)
        return text == u"Pronoun and Switch Reference Rules" ? 55 : 37;
    if (ruleType == 13)
        return 73;
    if (ruleType == 14)
        return category > 0 ? 92 : 73;
    if (category > 0 && IsCategoryFamily(ruleType))
        return 73;
    return 55;
}

std::vector<CLexicalRulesDlg::RuleTextPiece> CLexicalRulesDlg::RuleTextPieces(int rule, const CString& summary,
    const CString& nameResult, BOOL on)
{
    CString prefix;
    prefix.Format(u"%d. ", rule);
    prefix += summary;
    const int caret = nameResult.Find(u'^');
    CString text = caret < 0 ? nameResult : nameResult.Left(caret);
    const CString runs = caret < 0 ? CString() : nameResult.Mid(caret + 1);
    int consumed = 0;
    if (text.Left(2) == u"  ") {
        text = text.Mid(2);
        consumed = 2;
    }
    std::vector<int> numbers;
    for (int start = 0; start < runs.GetLength();) {
        int comma = runs.Find(u',', start);
        if (comma < 0)
            comma = runs.GetLength();
        numbers.push_back(_wtoi(runs.Mid(start, comma - start)));
        start = comma + 1;
    }
    if (!on)
        text += u" OFF";
    if (numbers.size() < 2)
        return {{prefix + text, FALSE}};

    // Positions count the stored name, blanks included; the text is eaten
    // from the front as its pieces are drawn.
    std::vector<RuleTextPiece> pieces{{prefix, FALSE}};
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        // Wide arithmetic: stored runs may hold any number.
        const long long s = static_cast<long long>(numbers[i]) - consumed;
        const long long e = static_cast<long long>(numbers[i + 1]) - consumed;
        auto count = [&](long long n) { return static_cast<int>(std::clamp(n, 0LL, 1LL * text.GetLength())); };
        const CString before = text.Left(count(s - 1));
        text = text.Mid(before.GetLength());
        consumed += before.GetLength();
        const CString run = text.Left(count(e - s + 1));
        text = text.Mid(run.GetLength());
        consumed += run.GetLength();
        pieces.push_back({before, FALSE});
        pieces.push_back({run, TRUE});
    }
    pieces.push_back({text, FALSE});
    return pieces;
}

void CLexicalRulesDlg::DrawRuleText(CDC& dc, const CRect& row, int x, BOOL selected, int ruleType, int category,
    int group, int rule)
{
    // Mode 1 shows this project's lexical rules, mode 5 the other project's.
    const CString language = m_nMode == 1 ? CString() : m_strOtherLanguage;
    const CString groupName = m_nMode == 1 ? m_pDoc->GetLexicalFormName(category, group, CString())
                                           : m_pDoc->GetRuleGroupName(ruleType, category, group, TRUE, language);
    const CString name = m_pDoc->GetRuleName(ruleType, category, groupName, rule, TRUE, language);
    const BOOL on = m_pDoc->GetRuleStatus(ruleType, category, groupName, rule, TRUE, language) != 0;
    CString summary;
    if (ruleType == 0 || ruleType == 4 || ruleType == 11 || ruleType == 14)
        summary = m_pDoc->GetSpelloutRuleKindLabel(ruleType, category, groupName, rule, language);
    const std::vector<RuleTextPiece> pieces = RuleTextPieces(rule, summary, name, on);
    CBrush highlight(kSelectedBackground);
    if (pieces.size() == 1) {
        if (selected) {
            const CRect box(x, row.top, x + dc.GetTextExtent(pieces[0].text).cx + 5, row.bottom);
            dc.FillRect(&box, &highlight);
        }
        DrawAt(dc, pieces[0].text, row, x, kLineFormat);
        return;
    }
    // Each run in the target font, one pixel after the text before it.
    auto width = [&](const RuleTextPiece& piece) {
        if (!piece.targetFont)
            return dc.GetTextExtent(piece.text).cx;
        dc.SelectObject(&m_TargetFont);
        const int w = dc.GetTextExtent(piece.text).cx;
        dc.SelectObject(&m_TreeFont);
        return w;
    };
    if (selected) {
        int end = x + width(pieces.front()) + width(pieces.back());
        for (size_t i = 1; i + 1 < pieces.size(); ++i)
            end += width(pieces[i]) + (pieces[i].targetFont ? 0 : 1);
        const CRect box(x, row.top, end, row.bottom);
        dc.FillRect(&box, &highlight);
    }
    DrawAt(dc, pieces.front().text, row, x, kLineFormat);
    x += width(pieces.front());
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        const RuleTextPiece& piece = pieces[i];
        if (!piece.targetFont) {
            DrawAt(dc, piece.text, row, x, kLineFormat);
            x += width(piece) + 1;
            continue;
        }
        const int w = width(piece);
        dc.SelectObject(&m_TargetFont);
        DrawAt(dc, piece.text, row, x, kRunFormat);
        dc.SelectObject(&m_TreeFont);
        x += w;
    }
    DrawAt(dc, pieces.back().text, row, x, kLineFormat | DT_NOCLIP);
}

void CLexicalRulesDlg::DrawTreeItem(CDC& dc, const NMTVCUSTOMDRAW& draw)
{
    const auto item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
    const auto data = static_cast<DWORD_PTR>(draw.nmcd.lItemlParam);
    const BOOL selected = (draw.nmcd.uItemState & CDIS_SELECTED) != 0;
    dc.SetTextColor(selected ? kSelectedText : kItemText);
    dc.SetBkColor(selected ? kSelectedBackground : kItemBackground);
    // The backgrounds are filled first: a target font taller than the row
    // must not paint its own background below the row.
    dc.SetBkMode(TRANSPARENT);
    const CRect row(draw.nmcd.rc);
    CString text = m_RuleTree.GetItemText(item);
    // The text starts where the tree put the item's own text, after its
    // picture: the fixed indents are those of a tree whose levels are
    // narrower than this one's, and would cover half of the picture.
    CRect label;
    int x = m_RuleTree.GetItemRect(item, &label, TRUE)
                ? static_cast<int>(label.left)
                : row.left - m_RuleTree.GetScrollPos(SB_HORZ) + ItemTextOffset(m_nMode, data, text);
    int ruleType = 0, category = m_nCategory, group = 0, rule = 0;
    if (m_nMode == 1) {
        group = FormTreeItemData::Group(data);
        rule = FormTreeItemData::Rule(data);
    } else {
        ruleType = GrammarTreeItemData::RuleType(data);
        category = DrawnCategory(data);
        group = GrammarTreeItemData::Group(data);
        rule = GrammarTreeItemData::Rule(data);
    }
    // What the tree drew of the item is covered from x on.
    CBrush white(kItemBackground);
    const CRect rest(x, row.top, row.right, row.bottom);
    dc.FillRect(&rest, &white);
    if (rule > 0) {
        DrawRuleText(dc, row, x + 2, selected, ruleType, category, group, rule);
        return;
    }
    if (m_nMode == 5 && group > 0)
        text = m_pDoc->GetRuleGroupName(ruleType, category, group, TRUE, m_strOtherLanguage);
    if (selected) {
        CBrush highlight(kSelectedBackground);
        const CRect box(x, row.top, x + dc.GetTextExtent(text).cx + 5, row.bottom);
        dc.FillRect(&box, &highlight);
    }
    DrawAt(dc, text, row, x + 2, kLineFormat);
}

void CLexicalRulesDlg::OnCustomdrawRuleTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    // While an item is dragged the control draws everything itself.
    if (!draw || m_bDragging || draw->nmcd.rc.bottom == 0) {
        *pResult = CDRF_DODEFAULT;
        return;
    }
    CDC* dc = draw->nmcd.hdc ? CDC::FromHandle(draw->nmcd.hdc) : nullptr;
    if (m_TreeFont.GetSafeHandle()) {
        draw->font = &m_TreeFont;
        if (dc)
            dc->SelectObject(&m_TreeFont);
    }
    const BOOL ownText = (m_nMode == 1 || m_nMode == 5) && m_pDoc;
    // The tree draws these items plainly: the selection is shown by the
    // text drawn over them, in the dialog's colours.
    if (ownText && draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        draw->clrText = kItemText;
        draw->clrTextBk = kItemBackground;
    }
    if (ownText && dc && draw->nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT)
        DrawTreeItem(*dc, *draw);
    *pResult = CDRF_NEWFONT | CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
}
