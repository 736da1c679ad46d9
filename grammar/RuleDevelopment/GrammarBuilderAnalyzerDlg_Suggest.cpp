// "Suggest Rule": the target stem and its rendering compared, the stem put
// into the lexicon when it is missing, and the spellout rule editor opened
// with the rule the difference suggests.
#include "docshared/FirstPhraseRuleOffer.h"
#include "document/QM1Doc.h"
#include "grammar/RuleDevelopment/GrammarBuilderAnalyzerDlg.h"
#include "lexicon/NewEntryFields.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"

// "un[a]do+ing" becomes "undoing": bracketed parts go with their brackets, and each plus sign
// outside them goes too. An opening bracket that is not closed drops the rest of the text.
CString CGrammarBuilderAnalyzerDlg::StripFormMarkers(const CString& text)
{
    CString stripped;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        if (c == u'[') {
            const int close = text.Find(u']', i);
            if (close < 0)
                break;
            i = close;
        } else if (c != u'+')
            stripped += c;
    }
    return stripped;
}

// Needs m_pDoc, which SuggestRule checks first. The stem must equal the text before the first bar
// of an entry exactly; of several such entries the first is used.
int CGrammarBuilderAnalyzerDlg::FindOrAddStem(const CString& stem)
{
    CTargetLexicon::Category* words = m_pDoc->TargetLexicon.Get(m_nCategory);
    const int count = words ? words->Count : 0;
    for (int i = 0; i < count; ++i)
        if (BeforeFirst(words->Roots[i], u"|") == stem)
            return i;

    const int entry = m_pDoc->AddTargetEntry(m_nCategory, stem, TRUE);
    if (entry < 0) {
        // A refused stem is never an index.
        CString message;
        message.Format(u"The stem '%s' could not be added to the lexicon.  Therefore a rule cannot be suggested.",
                       stem);
        AfxMessageBox(message, MB_OK);
        return -1;
    }
    // Mode 1 asks for the target features and mode 2 for the lexical forms, each skipped when the
    // category has none.
    for (int mode : {1, 2}) {
        const bool needed = mode == 1 ? m_pDoc->GetFeatureCount(m_nCategory, TRUE, CString()) > 0
                                      : m_pDoc->GetLexicalFormCount(m_nCategory, CString()) > 0;
        if (!needed)
            continue;
        OpenerInputs in;
        in.doc = m_pDoc;
        in.mode = mode;
        in.category = m_nCategory;
        in.entry = entry;
        in.text = stem;
        in.fontName = m_pDoc->GetTargetFontName(FALSE, CString());
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::NewRootFeatures, in, out, this) != IDOK) {
            // Cancelling either dialog takes the new entry out again, so no stem stays behind
            // without its features or forms.
            m_pDoc->DeleteTargetEntry(m_nCategory, entry);
            return -1;
        }
    }
    // The stem's form of the dialog, as the word picker's New Word shows it:
    // everything it gives back goes into the entry, the audio texts too.
    OpenerInputs in;
    in.doc = m_pDoc;
    in.mode = 0;
    in.glossTexts.audioSection = TRUE;
    OpenerResults out;
    // Cancelling the gloss differs from the dialogs above: the entry stays, without the gloss
    // texts, and the suggestion goes on.
    if (CWindowOpeners::RunModal(OpenerWindow::NewWordGloss, in, out, this) == IDOK)
        StoreEntryGloss(*m_pDoc, m_nCategory, entry, out.glossTexts);
    return entry;
}

void CGrammarBuilderAnalyzerDlg::SuggestRule()
{
    const CString stem = m_strTargetInput, rendering = m_strTargetOutput;
    // The stem may be anywhere in the rendering, even inside a word; where it begins decides below
    // between material before it and material after it.
    int found = rendering.Find(stem);
    if (found < 0) {
        AfxMessageBox(u"The Input string could not be found in the Output string.  Therefore a rule cannot be "
                      u"suggested.",
                      MB_OK);
        return;
    }
    if (stem == rendering) {
        // Two empty boxes are also equal and pass without a message.
        if (!stem.IsEmpty())
            AfxMessageBox(u"Input and Output strings are identical so no rule is necessary.", MB_OK);
        return;
    }
    if (stem.IsEmpty()) {
        // An empty stem would be added to the lexicon as a word.
        AfxMessageBox(u"Please type the target stem as well.  Without it a rule cannot be suggested.", MB_OK);
        return;
    }
    if (!m_pDoc)
        return;
    const int entry = FindOrAddStem(stem);
    if (entry < 0)
        return;
    const CString entryText = m_pDoc->TargetLexicon.Get(m_nCategory)->Roots[entry];

    // The first word of the rendering that is the stem or one of its forms.
    // The stem string holds the stem, its deep form, then each lexical form:
    // position n of the list is lexical form n.
    std::vector<CString> forms;
    // "go|go|goes|went" gives the forms go, goes and went: leaving out item 1 makes "went" number
    // 2, the number GetLexicalFormName is asked for below.
    const std::vector<CString> items = SplitAt(entryText, u"|");
    for (std::size_t i = 0; i < items.size(); ++i)
        if (i != 1)
            forms.push_back(StripFormMarkers(items[i]));
    int formPosition = -1;
    CString matched;
    // The words are tried from left to right, and a word equal to several forms takes the lowest
    // number. formPosition stays -1 when no whole word matches, as with stem "walk" and rendering
    // "walks" when "walks" is not a stored form.
    for (const CString& word : SplitAt(rendering, u" ")) {
        for (std::size_t i = 0; i < forms.size() && formPosition < 0; ++i)
            if (!forms[i].IsEmpty() && forms[i] == word) {
                formPosition = static_cast<int>(i);
                matched = forms[i];
            }
        if (formPosition >= 0)
            break;
    }
    // Both -1 and 0 mean the plain stem.
    const CString formName =
        formPosition > 0 ? m_pDoc->GetLexicalFormName(m_nCategory, formPosition, CString()) : CString(u"Stem");

    bool affixFlag = true;
    CString ruleKind = u"0", modification, affix;
    if (found == 0) {
        // What follows the stem or the matched form. For stem "walk", "walks" gives the suffix "s"
        // and "walk did" the separate word "did". If "walked" is a stored form, nothing is left
        // over and the rule selects that form.
        const CString rest = rendering.Mid(formPosition > 0 ? matched.GetLength() : stem.GetLength());
        if (rest.Left(1) == u" ") {
            affix = rest.Mid(1);
            modification = u"4";
            affixFlag = false;
        } else if (rest.IsEmpty()) {
            ruleKind = u"2";
            affixFlag = false;
        } else {
            affix = rest;
            modification = u"1";
        }
    } else {
        // The affix has to end where the matched form begins, not where the stem does. With stem
        // "walk", form "rewalk" and rendering "will rewalk", this moves found from 7 to 5, so that
        // the added word is "will" and not "will re".
        if (formPosition > 0)
            found = rendering.Find(matched);
        affix = rendering.Left(found);
        if (affix.Right(1) == u" ") {
            affix = affix.Left(affix.GetLength() - 1);
            modification = u"4";
            affixFlag = false;
        } else
            modification = u"0";
    }

    CString value;
    if (m_nValueIndex >= 0 && m_nValueIndex < m_ValueList.GetCount())
        m_ValueList.GetLBText(m_nValueIndex, value);
    const CString when = u" when " + m_strFeatureName + u" is " + value;
    CString name, runs, condition;
    int number = 0, editorMode = 1;
    // What this suggestion makes is noted, and taken back unless the editor
    // stores the rule (also at the next opening of the project, should the
    // program end while the editor is open).
    if (affixFlag) {
        // An affix rule is tied to the lexical form named after the value, which is looked for
        // before a new one is made.
        const int count = m_pDoc->GetLexicalFormCount(m_nCategory, CString());
        for (int n = 1; n <= count && number == 0; ++n)
            if (m_pDoc->GetLexicalFormName(m_nCategory, n, CString()) == value)
                number = n;
        if (number == 0) {
            if (!m_pDoc->AddTentativeLexicalForm(m_nCategory, value))
                return;
            // Counts on the new form being placed after the existing ones; the new rule group
            // below is numbered the same way.
            number = count + 1;
        }
        name = (modification == u"0" ? u"  Add prefix " : u"  Add suffix ") + affix + u"-" + m_strFeatureLabel + when;
        // Both wordings put 13 characters before the affix, so it begins at character 14, and "ed"
        // gives "14,L15". A change of wording needs new numbers here; "  Add word " below has 11
        // characters.
        runs = u"14,L" + Decimal(affix.GetLength() + 13);
        editorMode = 0;
    } else {
        // The bar in front lets the first value match like the others and keeps a value from
        // matching the end of a longer name. In "|Singular/S|Dual/D|", Dual is found at 11, and 11
        // + 4 + 2 = 17 is its code D.
        const CString values = u"|" + m_pDoc->LookupFeatureValues(m_nCategory, m_strFeatureName, FALSE, CString());
        const int at = values.Find(u"|" + value + u"/");
        const CString code = at < 0 ? CString() : values.Mid(at + value.GetLength() + 2, 1);
        const int features = m_pDoc->GetFeatureCount(m_nCategory, FALSE, CString());
        // One place per source feature: the code at the chosen one, a comma at the others. With
        // four features and code D at the second, the condition is ",D,,^^".
        for (int i = 1; i <= features; ++i)
            condition += m_pDoc->GetFeatureName(m_nCategory, i, FALSE, CString()) == m_strFeatureName ? code : u",";
        condition += u"^^";
        const int groups = m_pDoc->GetRuleGroupCount(4, m_nCategory, TRUE);
        for (int n = 1; n <= groups && number == 0; ++n)
            if (m_pDoc->GetRuleGroupName(4, m_nCategory, n, TRUE) == m_strFeatureName)
                number = n;
        if (number == 0) {
            if (!m_pDoc->AddTentativeRuleGroup(4, m_nCategory, m_strFeatureName))
                return;
            number = groups + 1;
        }
        if (ruleKind == u"2")
            name = u"  Select " + formName + u" form" + when;
        else {
            name = u"  Add word " + affix + u"-" + m_strFeatureLabel + when;
            runs = u"12,L" + Decimal(affix.GetLength() + 11);
        }
    }

    OpenerInputs in;
    in.doc = m_pDoc;
    in.ruleType = editorMode == 0 ? 14 : 4;
    in.mode = editorMode;
    in.category = m_nCategory;
    in.group = number;
    in.rule = 1;
    // Twelve fields in a fixed order with "#" between them. Empty ones, such as runs when a form
    // is selected, keep their place so that the later fields do not shift.
    in.text = name + u"#" + runs + u"#" + ruleKind + u"#" + modification + u"#" + formName + u"#" + affix + u"#" +
              m_strFeatureLabel + u"#" + condition + u"#" + m_strReference + u"#" + m_strTopic + u"#" + stem + u"#" +
              rendering;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SpelloutRule, in, out, this) != IDOK) {
        m_pDoc->RemoveTentativeAdditions();
        return;
    }
    // Has to come after the editor has returned IDOK; on another result the form or group made
    // above is removed instead.
    m_pDoc->KeepTentativeAdditions();
    // An affix rule may have brought a new lexical form, so the category is loaded again and its
    // count replaced. The phrase structure offer is for the other rules.
    if (affixFlag)
        m_pDoc->TargetLexicon.Get(m_nCategory)->Count = m_pDoc->LoadTargetCategory(m_nCategory);
    else
        OfferFirstPhraseStructureRule(out.resultText);
}

void CGrammarBuilderAnalyzerDlg::OfferFirstPhraseStructureRule(const CString& resultText)
{
    if (resultText.IsEmpty() || !m_pDoc)
        return;
    // The editor's result holds the category, the phrase number and the constituent.
    // "Verbs~!~102~!~Aux" leads to category "2", phrase 102 and the entry "2||  Aux%3,L5".
    const std::vector<CString> fields = SplitAt(resultText, u"~!~");
    static const LPCTSTR plurals[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs",
                                      u"Adpositions", u"Conjunctions", u"Pronouns", u"Particles"};
    // A plural name becomes its number from 1 to 8; other text is passed on as it is.
    CString category = fields[0];
    for (int i = 0; i < 8; ++i)
        if (category == plurals[i])
            category = Decimal(i + 1);
    const int phrase = fields.size() > 1 ? LeadingNumber(fields[1]) : 0;
    // Only phrase categories can take the offer; a missing second field counts as 0 and ends here.
    if (phrase < 101 || phrase > 105)
        return;
    const CString constituent = fields.size() > 2 ? fields[2] : CString();
    CString entry = category + u"||  ";
    // Two blanks come before the constituent, so it runs from character 3 to its length plus 2.
    if (!constituent.IsEmpty())
        entry += constituent + u"%3,L" + Decimal(constituent.GetLength() + 2);
    OfferConstituentToFirstPhraseRule(*m_pDoc, phrase, category, constituent, entry, this);
}
