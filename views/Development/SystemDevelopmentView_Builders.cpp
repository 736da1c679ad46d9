// Tokens picked in the structure grid turned into the records that the rule
// editors and the grammar issue tools read: the input structure of a
// transfer rule and the test structure of a grammar issue; and the "Grammar
// Issues" button.
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "document/ReferenceUtils.h"
#include "views/Development/DevelopmentIds.h"

namespace {

const CString kRecordEnd = u"\r\n";

struct PickedToken {
    int token = -1;
    int line = 0;
    CString item;  // "token,line|"
};

// The items of a selected-constituent list, in list order.
std::vector<PickedToken> PickedTokens(const CString& list)
{
    std::vector<PickedToken> items;
    int start = 0;
    for (int bar = list.Find(u'|'); bar >= 0; bar = list.Find(u'|', start)) {
        PickedToken picked;
        picked.item = list.Mid(start, bar + 1 - start);
        const int comma = picked.item.Find(u',');
        if (comma > 0) {
            picked.token = _ttoi(picked.item.Left(comma));
            picked.line = _ttoi(picked.item.Mid(comma + 1));
        }
        items.push_back(picked);
        start = bar + 1;
    }
    return items;
}

// How many letters of a label's features a test structure keeps.
int KeptFeatureLetters(int category)
{
    switch (category) {
    case 1:
    case 2: return 19;
    case 3:
    case 4: return 8;
    case 5:
    case 6:
    case 7:
    case 8: return 7;
    case 101: return 13;
    case 102:
    case 103:
    case 104: return 6;
    case 105: return 31;
    default: return -1;
    }
}

}  // namespace

int CSystemDevelopmentView::CountListItems(const CString& list)
{
    int count = 0;
    for (int at = list.Find(u'|'); at >= 0; at = list.Find(u'|', at + 1))
        ++count;
    return count;
}

int CSystemDevelopmentView::GetListItemToken(int n, const CString& list)
{
    const std::vector<PickedToken> items = PickedTokens(list);
    if (n < 1 || n > static_cast<int>(items.size()))
        return -1;
    const CString& item = items[static_cast<std::size_t>(n - 1)].item;
    const int comma = item.Find(u',');
    return comma > 0 ? _ttoi(item.Left(comma)) : -1;
}

CString CSystemDevelopmentView::SortListItems(const CString& list)
{
    std::vector<PickedToken> items = PickedTokens(list);
    // Equal positions keep their order in the list.
    std::stable_sort(items.begin(), items.end(),
                     [](const PickedToken& a, const PickedToken& b) { return a.token < b.token; });
    CString sorted;
    for (const PickedToken& picked : items)
        sorted += picked.item;
    return sorted;
}

CString CSystemDevelopmentView::BuildInputStructureFromSelection(const CString& list)
{
    CQM1Doc& doc = *m_doc;
    const int tokens = std::min<int>(m_wordCount, static_cast<int>(std::min(doc.TranslationSourceWords.GetSize(),
                                                                            doc.TranslationFeatures.GetSize())));
    // A bracket whose partner was not found (position -1), or a position of
    // another verse, names no token: it is left out.
    const auto usable = [&](int token) { return token >= 0 && token < tokens; };
    const auto senseOf = [&](const CString& label) {
        const int dash = label.Find(u'-');
        return dash < 0 ? CString() : label.Mid(dash + 2, 1);
    };

    CString trigger;
    const std::vector<PickedToken> picked = PickedTokens(list);
    if (!picked.empty() && usable(picked.front().token) && picked.front().line == 1) {
        const int token = picked.front().token;
        const int category = LabelCategory(doc.TranslationFeatures[token]);
        if (category >= 1 && category <= 8)
            trigger = senseOf(doc.TranslationFeatures[token]) + doc.TranslationSourceWords[token];
    }

    CString records;
    BOOL opened = FALSE;
    for (const PickedToken& item : PickedTokens(SortListItems(list))) {
        if (!usable(item.token))
            continue;
        const CString word = doc.TranslationSourceWords[item.token];
        const CString label = doc.TranslationFeatures[item.token];
        const int category = LabelCategory(label);
        const CString sense = senseOf(label);
        CString labelPart = FeaturePrefixFromCategory(category);
        if (category == 101)
            labelPart += CString(u",") + sense + u",";
        if (records.IsEmpty() && word != u"{") {
            records += CString(u"{~|c-") + kRecordEnd;
            opened = TRUE;
        }
        if (category >= 1 && category <= 8 && item.line == 2)
            records += CString(u"(") + sense + word + u")~|" + labelPart + kRecordEnd;
        else if (category >= 1 && category <= 8)
            records += sense + word + u"~|" + labelPart + kRecordEnd;
        else
            records += word + u"~|" + labelPart + kRecordEnd;
    }
    if (opened)
        records += CString(u"}~|") + kRecordEnd;
    return trigger + u"#" + records;
}

CString CSystemDevelopmentView::BuildTestSentenceRepresentation(const CString& list)
{
    CQM1Doc& doc = *m_doc;
    const int tokens = std::min<int>(m_wordCount, static_cast<int>(std::min(doc.TranslationSourceWords.GetSize(),
                                                                            doc.TranslationFeatures.GetSize())));
    CString records;
    BOOL opened = FALSE;
    for (const PickedToken& item : PickedTokens(SortListItems(list))) {
        if (item.token < 0 || item.token >= tokens)
            continue;
        const CString word = doc.TranslationSourceWords[item.token];
        const CString label = doc.TranslationFeatures[item.token];
        const int category = LabelCategory(label);
        const int dash = label.Find(u'-');
        CString features = dash < 0 ? CString() : label.Mid(dash + 1);
        if (const int kept = KeptFeatureLetters(category); kept >= 0)
            features = features.Left(kept);
        if (records.IsEmpty() && word != u"{") {
            records += CString(u"{~|c-IDp00NNNNNNNNNNNNN.............~|") + kRecordEnd;
            opened = TRUE;
        }
        if (word == u"}")
            records += CString(u".~|period~|") + kRecordEnd;
        records += word + u"~|" + FeaturePrefixFromCategory(category) + features + u"~|" + kRecordEnd;
    }
    if (opened)
        records += CString(u".~|period~|") + kRecordEnd + u"}~|~|" + kRecordEnd;
    return records;
}

void CSystemDevelopmentView::OnGrammarIssues()
{
    if (!m_doc)
        return;
    // Refused before anything is asked or written: the first issue's name is
    // stored in the project.
    if (!CWindowOpeners::IsRegistered(OpenerWindow::GrammarIssues)) {
        CWindowOpeners::SayMissing(OpenerWindow::GrammarIssues);
        return;
    }
    if (m_doc->GetStringProperty(24).IsEmpty()) {
        // The first issue needs a name; the document checks it and binds it
        // as a value wherever it stores it.
        while (TRUE) {
            CNewWordDlg dlg(this);
            dlg.Mode = 71;
            dlg.Document = m_doc;
            dlg.FontName = u"Arial";
            if (dlg.DoModal() != IDOK)
                return;
            if (dlg.Text.IsEmpty() || !m_doc->AddGrammarIssue(dlg.Text))
                continue;
            m_doc->SetStringProperty(25, dlg.Text);
            break;
        }
    }
    const CString structure =
        m_selectingConstituents == 1 ? BuildTestSentenceRepresentation(m_selectedConstituents) : CString();
    // The window (button 1905) gets the test structure of the collected
    // tokens (empty when none are collected); changed: it changed the grammar.
    OpenerInputs in;
    in.doc = m_doc;
    in.text = structure;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::GrammarIssues, in, out, this) == IDOK && out.changed)
        BuildGrammarTree();

    m_doc->GetDevelopmentReference(&m_book, &m_chapter, &m_verse, m_sourceTextType);
    m_referenceText = CReferenceUtils::FormatReferenceWithPart(m_book, m_chapter, m_verse, m_sentenceIndex,
                                                               m_sourceTextType, m_singleSentence, m_doc);
    UpdateData(FALSE);
    ReloadVerse();
    m_doc->GeneratedText.Empty();
    ShowTargetText();
}
