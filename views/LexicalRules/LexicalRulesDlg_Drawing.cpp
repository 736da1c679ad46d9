// How the tree's items are drawn: the dialog's tree font everywhere, and in
// modes 1 and 5 its own selection colours; where a rule item's name text
// begins, and which parts of a rule name are in the target font.
#include "views/LexicalRules/LexicalRulesDlg.h"

#include "document/QM1Doc.h"

#include <algorithm>

namespace {

bool IsCategoryFamily(int ruleType)
{
    return ruleType == 1 || ruleType == 4 || ruleType == 6 || ruleType == 8 || ruleType == 11;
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
    int category = GrammarTreeItemData::Category(data);
    if (ruleType == 5 && category == 101)
        category = 106;
    if (ruleType > 4 && ruleType != 6 && ruleType != 8 && ruleType != 11 && ruleType != 14)
        category = 1;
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

void CLexicalRulesDlg::OnCustomdrawRuleTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    // While an item is dragged the control draws everything itself.
    if (!draw || m_bDragging || draw->nmcd.rc.bottom == 0) {
        *pResult = CDRF_DODEFAULT;
        return;
    }
    if (m_TreeFont.GetSafeHandle())
        draw->font = &m_TreeFont;
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && (m_nMode == 1 || m_nMode == 5)) {
        const BOOL selected = (draw->nmcd.uItemState & CDIS_SELECTED) != 0;
        draw->clrText = selected ? kSelectedText : kItemText;
        draw->clrTextBk = selected ? kSelectedBackground : kItemBackground;
    }
    *pResult = CDRF_NEWFONT | CDRF_NOTIFYITEMDRAW;
}
