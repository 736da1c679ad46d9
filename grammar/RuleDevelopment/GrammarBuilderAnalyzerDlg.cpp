// The automatic rule development page: its lists, the example of the value
// chosen, and the walk from value to value.
#include "grammar/RuleDevelopment/GrammarBuilderAnalyzerDlg.h"

#include "document/QM1Doc.h"
#include "grammar/RuleDevelopment/RuleDevelopmentExamples.h"
#include "shared/FontRuns.h"
#include "shared/TextParts.h"

IMPLEMENT_DYNCREATE(CGrammarBuilderAnalyzerDlg, CPropertyPage)

namespace {

// Indexed by category number minus 1. Each name must equal the document's feature name exactly,
// because OnSelchangeFeature finds the feature's position by comparing them. The closing slash can
// leave an empty part, which is not added to the list.
const LPCTSTR kFeatureLists[] = {u"Number/Participant Tracking/Polarity/Distance/",
                                 u"Time/Aspect/Mood/Reflexivity/Polarity/", u"Degree/", u"Degree/"};

// The values of an OriginalValues text ("name/c|..."), name and code.
std::vector<std::pair<CString, CString>> OriginalValuePairs(const CString& values)
{
    // "Singular/S|Dual/D|" gives (Singular, S) and (Dual, D). Items without a slash are dropped,
    // and the code is empty when nothing follows the slash.
    std::vector<std::pair<CString, CString>> pairs;
    for (const CString& item : SplitAt(values, u"|")) {
        const int slash = item.Find(u'/');
        if (item.IsEmpty() || slash < 0)
            continue;
        pairs.emplace_back(item.Left(slash), item.Mid(slash + 1, 1));
    }
    return pairs;
}

}  // namespace

CGrammarBuilderAnalyzerDlg::CGrammarBuilderAnalyzerDlg() : CPropertyPage(IDD_RULE_DEVELOPMENT) {}

CGrammarBuilderAnalyzerDlg::~CGrammarBuilderAnalyzerDlg() = default;

BEGIN_MESSAGE_MAP(CGrammarBuilderAnalyzerDlg, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_RD_CATEGORY, &CGrammarBuilderAnalyzerDlg::OnSelchangeCategory)
    ON_CBN_SELCHANGE(IDC_RD_FEATURE, &CGrammarBuilderAnalyzerDlg::OnSelchangeFeature)
    ON_CBN_SELCHANGE(IDC_RD_VALUE, &CGrammarBuilderAnalyzerDlg::OnSelchangeFeatureValue)
    ON_BN_CLICKED(IDC_RD_SUGGEST_RULE, &CGrammarBuilderAnalyzerDlg::OnSuggestRule)
END_MESSAGE_MAP()

void CGrammarBuilderAnalyzerDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RD_CATEGORY, m_CategoryList);
    DDX_Control(pDX, IDC_RD_VALUE, m_ValueList);
    DDX_Control(pDX, IDC_RD_TARGET_OUTPUT, m_TargetOutputEdit);
    DDX_Control(pDX, IDC_RD_TARGET_INPUT, m_TargetInputEdit);
    DDX_Control(pDX, IDC_RD_ENGLISH_OUTPUT, m_EnglishOutputEdit);
    DDX_Control(pDX, IDC_RD_ENGLISH_INPUT, m_EnglishInputEdit);
    DDX_Control(pDX, IDC_RD_FEATURE, m_FeatureList);
    DDX_CBIndex(pDX, IDC_RD_FEATURE, m_nFeatureIndex);
    DDX_Text(pDX, IDC_RD_ENGLISH_INPUT, m_strEnglishInput);
    // DDV_MaxChars works on the control of the DDX call just before it, so each pair has to stay
    // together.
    DDV_MaxChars(pDX, m_strEnglishInput, 200);
    DDX_Text(pDX, IDC_RD_ENGLISH_OUTPUT, m_strEnglishOutput);
    DDV_MaxChars(pDX, m_strEnglishOutput, 200);
    DDX_Text(pDX, IDC_RD_TARGET_INPUT, m_strTargetInput);
    DDV_MaxChars(pDX, m_strTargetInput, 200);
    DDX_Text(pDX, IDC_RD_TARGET_OUTPUT, m_strTargetOutput);
    DDV_MaxChars(pDX, m_strTargetOutput, 200);
    DDX_CBIndex(pDX, IDC_RD_VALUE, m_nValueIndex);
    DDX_Text(pDX, IDC_RD_DESCRIPTION, m_strDescription);
    DDV_MaxChars(pDX, m_strDescription, 1000);
    DDX_CBIndex(pDX, IDC_RD_CATEGORY, m_nCategoryIndex);
    DDX_Text(pDX, IDC_RD_SAMPLE_SENTENCE, m_strSampleSentence);
    DDV_MaxChars(pDX, m_strSampleSentence, 200);
    DDX_Text(pDX, IDC_RD_INPUT_HEADING, m_strInputHeading);
    DDV_MaxChars(pDX, m_strInputHeading, 100);
    DDX_Text(pDX, IDC_RD_OUTPUT_HEADING, m_strOutputHeading);
    DDV_MaxChars(pDX, m_strOutputHeading, 100);
}

BOOL CGrammarBuilderAnalyzerDlg::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches the controls; the lists and edit
    // boxes cannot be used before it.
    CPropertyPage::OnInitDialog();
    m_nCategory = m_nFeaturePosition = m_nValuePosition = 1;
    FillCategoryList();
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, m_pDoc ? m_pDoc->GetTargetFontName(FALSE, CString()) : CString(u"Arial"), 230);
    m_TargetInputEdit.SetDefaultCharFormat(format);
    m_TargetOutputEdit.SetDefaultCharFormat(format);
    FontRuns::FaceFormat(format, u"Arial", 220);
    // The English side is for reading; the linguist types in the two target boxes.
    for (CRichEdit3Ctrl* english : {&m_EnglishInputEdit, &m_EnglishOutputEdit}) {
        english->SetDefaultCharFormat(format);
        english->SetBackgroundColor(FALSE, RGB(254, 254, 224));
        english->SetReadOnly(TRUE);
    }
    // FALSE keeps the focus that OnSelchangeFeatureValue, reached through FillCategoryList, has
    // put in the target stem box. TRUE would let the dialog move it to the first control.
    return FALSE;
}

void CGrammarBuilderAnalyzerDlg::FillCategoryList()
{
    m_CategoryList.ResetContent();
    // The order gives the category numbers 1 to 4 and must match kFeatureLists.
    for (LPCTSTR name : {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs"})
        m_CategoryList.AddString(name);
    m_nCategoryIndex = m_nFeatureIndex = m_nValueIndex = 0;
    // The indexes must reach the controls before the handler runs, since it starts by reading them
    // back and would otherwise overwrite the zeros. The handler is called directly because setting
    // a combo box selection from code sends no change notification. The other methods here follow
    // the same pattern.
    UpdateData(FALSE);
    OnSelchangeCategory();
}

void CGrammarBuilderAnalyzerDlg::OnSelchangeCategory()
{
    UpdateData(TRUE);
    // No selection (-1) counts as the first category; index 2 gives category 3.
    m_nCategory = std::clamp(m_nCategoryIndex, 0, 3) + 1;
    m_FeatureList.ResetContent();
    for (const CString& name : SplitAt(kFeatureLists[m_nCategory - 1], u"/"))
        if (!name.IsEmpty())
            m_FeatureList.AddString(name);
    m_nFeatureIndex = 0;
    UpdateData(FALSE);
    OnSelchangeFeature();
}

void CGrammarBuilderAnalyzerDlg::OnSelchangeFeature()
{
    UpdateData(TRUE);
    m_strFeatureName.Empty();
    if (m_nFeatureIndex >= 0 && m_nFeatureIndex < m_FeatureList.GetCount())
        m_FeatureList.GetLBText(m_nFeatureIndex, m_strFeatureName);
    // Stays -1 when the document has no feature of this name; otherwise it is the number, from 1,
    // of the first one that matches.
    m_nFeaturePosition = -1;
    const int count = m_pDoc ? m_pDoc->GetFeatureCount(m_nCategory, FALSE, CString()) : 0;
    for (int i = 1; i <= count && m_nFeaturePosition < 0; ++i)
        if (m_pDoc->GetFeatureName(m_nCategory, i, FALSE, CString()) == m_strFeatureName)
            m_nFeaturePosition = i;

    m_ValueList.ResetContent();
    const CString original = m_pDoc ? m_pDoc->GetSourceFeatureOriginalValues(m_nCategory, m_strFeatureName) : CString();
    const CString collapsing =
        m_pDoc ? m_pDoc->GetFeatureCollapsingRules(m_nCategory, m_strFeatureName, CString()) : CString();
    CString listedCodes, standing;
    for (const auto& [name, code] : OriginalValuePairs(original)) {
        bool hidden = false;
        // The collapsing text is read in steps of three characters: the code that stands for the
        // value, the code combined into it, and one that is skipped. With "ZD|ZT|", the values
        // coded D and T are not listed and Z is noted in standing. The bound p + 1 accepts a last
        // group without its third character.
        for (int p = 0; p + 1 < collapsing.GetLength() && !hidden; p += 3) {
            if (standing.Find(collapsing[p]) < 0)
                standing += collapsing[p];
            hidden = !code.IsEmpty() && collapsing[p + 1] == code[0];
        }
        if (hidden)
            continue;
        m_ValueList.AddString(name);
        // Kept so that a standing code which is itself a listed value is not added a second time
        // below. In the example above Z is added under the document's name for it, unless an
        // original value has the code Z.
        listedCodes += code;
    }
    // A value that stands for values combined into it, under its own name.
    for (int i = 0; i < standing.GetLength(); ++i)
        if (listedCodes.Find(standing[i]) < 0 && m_pDoc)
            m_ValueList.AddString(m_pDoc->GetFeatureValueNameByName(m_nCategory, m_strFeatureName, standing[i], FALSE,
                                                                    CString()));
    m_nValueIndex = 0;
    UpdateData(FALSE);
    OnSelchangeFeatureValue();
}

void CGrammarBuilderAnalyzerDlg::OnSelchangeFeatureValue()
{
    UpdateData(TRUE);
    m_strReference.Empty();
    m_strSampleSentence.Empty();
    m_strDescription.Empty();
    m_strEnglishInput.Empty();
    m_strEnglishOutput.Empty();
    m_strTopic.Empty();
    m_strFeatureLabel.Empty();
    // The reference, topic and feature label cleared above are not shown on the page; SuggestRule
    // hands them to the rule editor.
    m_strInputHeading = u"Stem";
    CString value;
    if (m_nValueIndex >= 0 && m_nValueIndex < m_ValueList.GetCount())
        m_ValueList.GetLBText(m_nValueIndex, value);

    const CString original = m_pDoc ? m_pDoc->GetSourceFeatureOriginalValues(m_nCategory, m_strFeatureName) : CString();
    const auto pairs = OriginalValuePairs(original);
    // The position, from 1, among the original values, by which the example is found. It can
    // differ from the list index because combined values are left out of the list and standing
    // ones come last, so the value is looked up by name.
    m_nValuePosition = 0;
    for (std::size_t i = 0; i < pairs.size() && m_nValuePosition == 0; ++i)
        if (pairs[i].first == value)
            m_nValuePosition = static_cast<int>(i) + 1;
    if (m_nValuePosition == 0 && m_pDoc && !value.IsEmpty()) {
        // A combined value shows the example of the first value combined into it.
        const TCHAR code = m_pDoc->GetFeatureValueCode(m_nCategory, m_nFeaturePosition, value, FALSE);
        const CString collapsing = m_pDoc->GetFeatureCollapsingRules(m_nCategory, m_strFeatureName, CString());
        for (int p = 0; p + 1 < collapsing.GetLength(); p += 3) {
            if (collapsing[p] != code)
                continue;
            // The bar after the code is part of the search, so a slash followed by a longer text
            // does not match.
            const int at = original.Find(u"/" + CString(collapsing[p + 1]) + u"|");
            if (at < 0)
                continue;
            // The slashes up to the match give the position, as each value has one. In
            // "Singular/S|Dual/D|" the search for "/D|" stops at the second slash, so the position
            // is 2.
            int slashes = 0;
            for (int i = 0; i <= at; ++i)
                slashes += original[i] == u'/' ? 1 : 0;
            m_nValuePosition = slashes;
            break;
        }
    }
    m_strOutputHeading = value;

    RuleDevelopmentFeature feature;
    if (FindRuleDevelopmentFeature(m_nCategory, m_nFeaturePosition, feature)) {
        m_strFeatureLabel = feature.label;
        m_strTopic = m_pDoc ? m_pDoc->GetRuleTopicEntry(feature.topic) : CString();
    }
    RuleDevelopmentExample example;
    if (FindRuleDevelopmentExample(m_nCategory, m_nFeaturePosition, m_nValuePosition, example)) {
        m_strEnglishInput = example.stem;
        m_strEnglishOutput = example.phrase;
        m_strSampleSentence = example.sentence;
        m_strDescription = example.description;
        m_strReference = example.reference;
    }
    // The target texts belonged to the previous value; emptying them keeps an old stem from being
    // compared with a new example.
    m_strTargetInput.Empty();
    m_strTargetOutput.Empty();
    UpdateData(FALSE);
    m_TargetInputEdit.SetFocus();
}

void CGrammarBuilderAnalyzerDlg::Advance()
{
    // Steps like a counter: value first, then feature, then category. Each step writes the new
    // index to the page before calling the handler, which reads it back and refills the lists
    // below it.
    ++m_nValueIndex;
    UpdateData(FALSE);
    if (m_nValueIndex < m_ValueList.GetCount()) {
        OnSelchangeFeatureValue();
        return;
    }
    m_nValueIndex = 0;
    m_nValuePosition = 1;
    ++m_nFeatureIndex;
    if (m_nFeatureIndex < m_FeatureList.GetCount()) {
        UpdateData(FALSE);
        OnSelchangeFeature();
        return;
    }
    m_nFeatureIndex = 0;
    m_nFeaturePosition = 1;
    // After the adverbs, (3 + 1) % 4 returns to the nouns.
    m_nCategoryIndex = (m_nCategoryIndex + 1) % 4;
    UpdateData(FALSE);
    OnSelchangeCategory();
}

void CGrammarBuilderAnalyzerDlg::OnSuggestRule()
{
    // Reads the typed texts, which SuggestRule takes from the members. Advance has to come last
    // because it empties them and changes the value the rule is about.
    UpdateData(TRUE);
    SuggestRule();
    Advance();
}
