// Analyze Verses: one semantic representation transfer rule, entered in the
// transfer rule editor and never stored, applied to the analysed verses of
// the selected text; and Search for Constituents.
#include "views/SourceText/EditTesselView.h"

#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "generator/ExecuteRules.h"
#include "openers/WindowOpeners.h"

namespace {

// A record's tag replaced, its surface word and other fields kept.
CString WithTag(const CString& record, const CString& tag)
{
    const int at = record.Find(u"~\\tg ");
    if (at < 0)
        return record;
    const int end = record.Find(u'~', at + 5);
    return record.Left(at + 5) + tag + (end < 0 ? CString() : record.Mid(end));
}

// The lexical unit of a record (up to the next field).
CString LexicalUnit(const CString& record)
{
    const int at = record.Find(u"~\\lu ");
    if (at < 0)
        return CString();
    const int end = record.Find(u'~', at + 5);
    return end < 0 ? record.Mid(at + 5) : record.Mid(at + 5, end - at - 5);
}

}  // namespace

CString CEditTesselView::GetTagPrefix(int category)
{
    static const std::pair<int, const char16_t*> prefixes[] = {{1, u"N-"}, {2, u"V-"}, {3, u"A-"}, {4, u"a-"},
        {5, u"P-"}, {6, u"C-"}, {7, u"p-"}, {8, u"r-"}, {101, u"n-"}, {102, u"v-"}, {103, u"j-"}, {104, u"d-"},
        {105, u"c-"}, {110, u"R-"}, {120, u"E-"}};
    for (const auto& [code, prefix] : prefixes)
        if (code == category)
            return prefix;
    return CString();
}

CString CEditTesselView::RebuildAnalysis(int count, const std::vector<CString>& records)
{
    CString text;
    std::size_t next = 0;
    for (int i = 0; i < count && i < Doc->TranslationSourceWords.GetSize() && i < Doc->TranslationFeatures.GetSize();
         ++i) {
        const CString& word = Doc->TranslationSourceWords.GetAt(i);
        CString rest = Doc->TranslationFeatures.GetAt(i);
        // The label's prefix, the project's abbreviation or a long one,
        // becomes the tag's own.
        int prefixLength = 0;
        const int category = Doc->GetLabelCategory(rest, &prefixLength);
        rest = rest.Mid(prefixLength);
        if (rest == u"period")
            rest = u".-";
        const CString tag = GetTagPrefix(category) + rest;
        // The token's own record, found in order by its lexical unit, keeps
        // its surface word and fields; a token the rule made has none.
        std::size_t own = next;
        while (own < records.size() && LexicalUnit(records[own]) != word)
            ++own;
        if (own < records.size()) {
            text += WithTag(records[own], tag);
            next = own + 1;
        } else {
            text += u"~\\wd ~\\tg " + tag + u"~\\lu " + word;
        }
    }
    text += u"~";
    for (int j = 1; j <= 35; ++j)
        text += u"|" + (j < Doc->TranslationNounBuffer.GetSize() ? Doc->TranslationNounBuffer.GetAt(j) : CString());
    return text + u"|";
}

void CEditTesselView::ApplyRuleToVerse(int category, const CString& rule)
{
    CExecuteRules engine;
    engine.Document = Doc;
    CTesselUtils utils;
    const int count = utils.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc, TRUE, FALSE, FALSE);
    std::vector<CString> records;
    for (int k = 0; k < count && k < Doc->TranslationAnalysis.GetSize(); ++k)
        records.push_back(Doc->TranslationAnalysis.GetAt(k));
    const int n = count > 0 ? engine.RunFeatureAdjustmentRule(category, rule, count) : -1;
    if (n < 0)
        return;
    // A verse where the rule applied is stored and counted, even when the
    // rewrite gives the text it had.
    const CString text = RebuildAnalysis(n, records);
    if (Doc->SaveAnalyzedVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, text, FALSE))
        ++AffectedVerseCount;
}

void CEditTesselView::ApplyRuleToRange(int category, const CString& rule)
{
    // Each verse is shown in the field Pristine selects; the rule reads and
    // rewrites its analysis all the same.
    WalkRange([&] { ApplyRuleToVerse(category, rule); }, Pristine);
}

void CEditTesselView::OnAnalyzeVerses()
{
    if (!Doc)
        return;
    const int category = PickCategory(CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode, FALSE);
    if (category < 1 || category > 105)
        return;
    OpenerInputs in;
    in.doc = Doc;
    in.kind = 4;
    in.category = category;
    in.group = -1;
    in.rule = -1;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, this) != IDOK || out.resultText.IsEmpty())
        return;
    const CString rule = out.resultText;
    if (AfxMessageBox(u"Attention: The rule that you just entered will now be applied to all of the selected texts.  "
                      u"Do you want to continue?",
            MB_YESNO)
        != IDYES)
        return;
    AffectedVerseCount = 0;
    Doc->ShowWaitCursor();
    // The range edit keeps its text while the passages are walked.
    const std::vector<CString> shown = WalkCollectingMessages([&] { ApplyRuleToRange(category, rule); }, FALSE);
    // The control shows the end verse as the rule left it: Save Verse there
    // keeps the rewrite.
    LoadCurrentVerse();
    ShowCurrentReference();
    Doc->ShowArrowCursor();
    ShowCollectedMessages(shown);
    CString message;
    message.Format(u"%i verses were affected by this rule.", AffectedVerseCount);
    AfxMessageBox(message);
}

BOOL CEditTesselView::VerseHasMatchingConstituent(int category, const CString& specification)
{
    CTesselUtils utils;
    CExecuteRules engine;
    engine.Document = Doc;
    const int count = utils.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc, FALSE, FALSE, FALSE);
    engine.WordCount = count;
    for (int i = 0; i < count && i < Doc->TranslationFeatures.GetSize(); ++i) {
        const CString label = Doc->TranslationFeatures.GetAt(i);
        if (engine.GetLabelCategory(label) != category)
            continue;
        const CString letters = label.Mid(label.Find(u'-') + 1);
        const CString features = category <= 8 ? engine.GetWordFeatures(i) + u"^"
            : category <= 104                  ? u"^" + letters + u"^"
                                               : u"^" + letters;
        if (engine.FeaturesMatch(category, features, specification) == 1)
            return TRUE;
    }
    return FALSE;
}

void CEditTesselView::OnSearchForConstituents()
{
    if (!Doc)
        return;
    const int category = PickCategory(CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode, TRUE);
    if (category < 1)
        return;
    CWordFeaturesDlg features(this);
    features.Mode = category <= 8 ? 19 : category <= 104 ? 20 : 21;
    features.Category = category;
    features.Document = Doc;
    if (features.DoModal() != IDOK)
        return;
    const CString s = features.FeatureText;
    const CString specification = category <= 8 ? s + u"^" : category <= 104 ? u"^" + s + u"^" : u"^" + s;
    Doc->ShowWaitCursor();
    int stopBook = EndBook, stopChapter = EndChapter, stopVerse = EndVerse;
    CReferenceUtils::NextVerse(stopBook, stopChapter, stopVerse, TextType, Doc);
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    BOOL stopped = FALSE;
    for (int visited = 0; visited < 100000 && !stopped; ++visited) {
        VerseText.Empty();
        Doc->GetSourceVerse(VerseText, CurrentBook, CurrentChapter, CurrentVerse, TextType, FALSE);
        ShowVerseText();
        ShowCurrentReference();
        if (VerseHasMatchingConstituent(category, specification)) {
            Doc->ShowArrowCursor();
            stopped = AfxMessageBox(u"This verse contains a constituent that matches the search specifications.  Do "
                                    u"you want to continue searching?",
                          MB_YESNO)
                != IDYES;
            Doc->ShowWaitCursor();
            if (stopped)
                break;
        }
        CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, TextType, Doc);
        if (CurrentBook == stopBook && CurrentChapter == stopChapter && CurrentVerse == stopVerse)
            break;
    }
    if (!stopped) {
        CurrentBook = EndBook;
        CurrentChapter = EndChapter;
        CurrentVerse = EndVerse;
    }
    // The verse shown is the one current, in the field Pristine selects.
    LoadCurrentVerse();
    ShowCurrentReference();
    Doc->ShowArrowCursor();
}
