// Export Grammar: the whole grammar of the project as one HTML or plain-text
// file, section by rule family, then category, group and rule, once ("by
// Rules") or once per grammar topic ("by Topic"). Every text of the project
// is escaped in HTML, so that a name or comment holding "<" or "&" cannot
// turn into markup. The file is UTF-8 (the HTML declares it): UTF-16 without
// a byte-order mark is read as garbage by browsers and most editors, and
// nothing reads the export back. It is written whole, and a file that cannot
// be written is reported.
#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/CurrentEntryForm.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/GrammarExportRule.h"
#include "views/Development/SystemDevelopmentView.h"
#include "views/Development/SystemDevelopmentView_Common.h"

// Fills rule from the loader that belongs to ruleType and returns FALSE when that loader reports a
// negative result or the type has no case here, such as 7. On FALSE the rule may be half filled
// and rule.on has not been set from the status, so the caller has to drop it. Fields that a rule
// type doesn't have keep their defaults.
BOOL LoadGrammarExportRule(CQM1Doc& doc, int ruleType, int category, const CString& group, int n,
                           GrammarExportRule& rule)
{
    // These strings only receive output arguments that the export has no use for. One variable may
    // take different values in different cases, so nothing may be read from them afterwards.
    CString commentFonts, nameFonts, tableComments, unused1, unused2, unused3, unused4;
    int status = 0;
    switch (ruleType) {
    case 0:
        if (doc.LoadLexicalRule(category, group, n, rule.kind, rule.name, rule.modification, rule.rulesParsing,
                                rule.baseForm, rule.morpheme, rule.extra, rule.comment, status, unused1, rule.words,
                                commentFonts, tableComments, nameFonts, rule.topics) < 0)
            return FALSE;
        break;
    case 1: {
        int typeOfRule = 0;
        BOOL on = FALSE;
        if (doc.LoadFeatureCopyingRule(category, group, n, rule.name, rule.sourceCategory, rule.sourceFeature,
                                       rule.structure, unused1, rule.comment, commentFonts, on, nameFonts, unused2,
                                       unused3, unused4, rule.topics, typeOfRule, tableComments, CString()) < 0)
            return FALSE;
        // This loader gives its on/off state as a BOOL. Copying it into status lets the common
        // line after the switch set rule.on for every type.
        status = on;
        break;
    }
    case 4:
        if (doc.LoadSpelloutRule(category, group, n, rule.kind, rule.name, rule.modification, rule.rulesParsing,
                                 rule.baseForm, rule.morpheme, rule.extra, rule.comment, status, unused1, rule.words,
                                 commentFonts, tableComments, nameFonts, rule.topics, unused2, unused3, 1) < 0)
            return FALSE;
        break;
    // This is the one case where the category is an output: the loader finds the rule by group and
    // number alone and reports the category stored in it. WriteSection relies on rule.category to
    // avoid writing the same rule under several categories.
    case 5: {
        CString excludedWords, excludedMorphemes, userCategory, environmentFeatures;
        if (doc.LoadWordMorphophonemicRule(group, n, &rule.category, &rule.name, &unused1, &unused2,
                                           &rule.environmentLocation, &rule.phoneticFeatures, &rule.input,
                                           &rule.output, &rule.comment, &commentFonts, &status, &nameFonts,
                                           &excludedWords, &excludedMorphemes, &userCategory, &rule.topics,
                                           &environmentFeatures, CString()) < 0)
            return FALSE;
        break;
    }
    case 6: {
        int attaches = 0;
        if (doc.GetCliticRule(category, group, n, rule.name, rule.cliticType, rule.clitic, rule.tag, rule.features,
                              rule.comment, commentFonts, nameFonts, status, attaches, rule.structure, rule.topics,
                              CString()) < 0)
            return FALSE;
        break;
    }
    case 8:
        if (doc.LoadPhraseStructureRule(category, group, n, rule.name, unused1, rule.rule, unused2, rule.comment,
                                        commentFonts, status, nameFonts, rule.topics, 1, CString()) < 0)
            return FALSE;
        break;
    default:
        return FALSE;
    }
    rule.on = status != 0;
    return TRUE;
}

namespace {
using DevelopmentViewCommon::kCrLf;

// One top-level section of the export: its heading, the rule type passed to the document, and the
// categories to walk in order. Numbers 1 to 8 are word categories and those from 101 up are phrase
// or clause categories. The title goes into the HTML without escaping, so it must not contain
// markup characters.
struct ExportSection {
    const char16_t* title;
    int ruleType;
    std::vector<int> categories;
};

// Movement rules (type 7) are never written, so their section cannot show
// and is not walked.
const std::vector<ExportSection>& ExportSections()
{
    // Built on the first call and shared by all later passes. The order of the entries, and of the
    // categories in each, is the order of the output.
    static const std::vector<ExportSection> sections{
        {u"Lexical Spellout Rules", 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {u"Feature Copying Rules", 1, {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105}},
        {u"Spellout Rules", 4, {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105, 106}},
        {u"Clitic Rules", 6, {101, 102, 103, 104}},
        {u"Phrase Structure Rules", 8, {101, 102, 103, 104, 105}},
        {u"Word and Clitic Morphophonemic Rules", 5, {1, 2, 3, 4, 5, 6, 7, 8, 106}},
    };
    return sections;
}

CString Number(int n)
{
    CString s;
    s.Format(u"%d", n);
    return s;
}

// Removes exactly one pair of leading blanks. A text with three keeps one, and a text with a
// single leading blank is returned unchanged.
CString DropTwoBlanks(const CString& text)
{
    return text.Left(2) == u"  " ? text.Mid(2) : text;
}

// The first five "^" of a cell list become "|" (one "|" put in front for
// each that is missing), so that the cells read as segment cells.
CString CaretCellsToBars(const CString& text)
{
    CString out = text;
    // Example: "a^b^" has two carets, so both are replaced and 5 - 2 = 3 bars go in front, giving
    // "|||a|b|". With five or more carets nothing is put in front, and a sixth caret stays as it
    // is.
    int found = 0;
    for (int i = 0; i < out.GetLength() && found < 5; ++i) {
        if (out[i] == u'^') {
            out.SetAt(i, u'|');
            ++found;
        }
    }
    return CString(u'|', 5 - found) + out;
}

// The position in the table is the category number, counted from 1: "Noun" gives 1 and "Verb"
// gives 2. The order must therefore stay in step with the word categories 1 to 8 used elsewhere.
// The match is exact, including case.
int WordCategoryByName(const CString& name)
{
    static const char16_t* const names[] = {u"Noun", u"Verb", u"Adjective", u"Adverb",
                                            u"Adposition", u"Conjunction", u"Pronoun", u"Particle"};
    for (int k = 0; k < 8; ++k)
        if (name == names[k])
            return k + 1;
    return 0;
}

// X cut before the character in front of its first "^" (when it has one),
// and the word category that X then names (0 for none).
int CutCategoryName(CString& x)
{
    // Example: "Verb2^rest" has its caret at 5, so Left(4) leaves "Verb" and the result is 2. A
    // caret at position 0 leaves x empty. x is shortened even when the name is unknown and 0 is
    // returned, and callers then show the shortened text.
    int caret = x.Find(u'^');
    if (caret < 0)
        return 0;
    x = caret > 0 ? x.Left(caret - 1) : CString();
    return WordCategoryByName(x);
}

// Builds the export text for one run. Run drives WritePass, WriteSection and WriteRule, and
// WriteRule picks the writer for the rule type. The view and document are borrowed and must
// outlive the object. The view also serves as a work area: its m_ruleStructure, m_exportLines and
// m_exportBuffer are overwritten. m_text is never cleared, so use a new object for each export.
class GrammarExporter {
public:
    GrammarExporter(CSystemDevelopmentView& view, CQM1Doc& doc, const ExportGrammarOptions& options)
        : m_view(view), m_doc(doc), m_options(options), m_html(options.FileFormat == 0),
          m_tab(m_html ? CString() : CString(u"\t")), m_tab4(m_tab + m_tab + m_tab + m_tab)
    {
    }

    CString Run();

private:
    CSystemDevelopmentView& m_view;
    CQM1Doc& m_doc;
    ExportGrammarOptions m_options;
    // Members are initialised in the order of declaration: m_html reads FileFormat, m_tab depends
    // on m_html, and m_tab4 on m_tab. Changing the order would make one of them read an
    // uninitialised member. In HTML both tab strings are empty, so the same line-building code
    // serves both formats.
    BOOL m_html;
    CString m_tab, m_tab4;
    CString m_text;
    // Empty when exporting by rules. By topic it holds the current key between bars, and
    // WriteSection skips rules whose topics don't contain it.
    CString m_topicFilter;
    // Headings wait here until a rule beneath them is really written, so a section, category or
    // group whose rules are all filtered out leaves no heading. A heading left over from an empty
    // category is replaced before the next rule can be written, because a rule needs a group count
    // and a rule count above zero, and those set new headings.
    CString m_pendingSection, m_pendingCategory, m_pendingGroup;
    BOOL m_sectionWritten = FALSE, m_groupWritten = FALSE;

    // Escapes for HTML and passes plain text through unchanged. Each text must go through it
    // exactly once: the line writers below call it themselves, while text given straight to Write
    // has to be escaped by the caller.
    CString H(const CString& text) const { return m_html ? CSystemDevelopmentView::EscapeHtml(text) : text; }
    CString Plural(int category) { return m_view.GetCategoryPluralName(category, FALSE); }

    // All output ends up here. m_text collects the whole export, while the view's m_exportBuffer
    // holds just the latest piece.
    void Write(const CString& piece)
    {
        m_view.m_exportBuffer = piece;
        m_text += piece;
    }
    // Escapes first and then lets the view lay out the line, so the view works on escaped text.
    // The second argument is 0 for HTML and 1 for plain text, as in the call to ExportTableRule.
    void WrappedLine(const CString& x)
    {
        CString line = m_view.ExportGrammarLine(H(x), m_html ? 0 : 1);
        Write((m_html ? u"<dd>" + line + u"</dd>" : line) + kCrLf);
    }
    void PlainLine(const CString& x) { Write((m_html ? u"<dd>" + H(x) + u"</dd>" : H(x)) + kCrLf); }
    void BareLine(const CString& x) { Write(H(x) + kCrLf); }

    // Must run before the first line of a rule. It writes from the outermost heading inwards and
    // empties each one, so later rules of the same group don't repeat them. The two flags record
    // that something was opened, which WriteSection needs for closing the list and for the spacing
    // after the section.
    void WritePendingHeadings()
    {
        if (!m_pendingSection.IsEmpty()) {
            Write(m_pendingSection);
            m_pendingSection.Empty();
            m_sectionWritten = TRUE;
        }
        if (!m_pendingCategory.IsEmpty()) {
            Write(m_pendingCategory);
            m_pendingCategory.Empty();
        }
        if (!m_pendingGroup.IsEmpty()) {
            Write(m_pendingGroup);
            m_pendingGroup.Empty();
            m_groupWritten = TRUE;
        }
    }

    void WriteHead();
    void WritePass();
    void WriteSection(const ExportSection& section);
    void WriteRule(const ExportSection& section, int category, const CString& group, int r,
                   const GrammarExportRule& rule);
    void WriteFeatureCopying(int category, const GrammarExportRule& rule);
    int EnclosingPhraseToken(int token);
    CString PhrasePart(int token);
    void WriteSpellout(int section, int category, const GrammarExportRule& rule);
    void WriteEnvironment(int category, const CString& codes);
    void WriteWordList(int category, const GrammarExportRule& rule);
    void WriteClitic(int category, const GrammarExportRule& rule);
    void WritePhraseStructure(int category, const GrammarExportRule& rule);
    void WriteMorphophonemic(const GrammarExportRule& rule);
    void WriteTableRows(int rows)
    {
        for (int i = 0; i < rows && i < m_view.m_exportLines.GetSize(); ++i)
            BareLine(m_tab4 + m_view.m_exportLines.GetAt(i));
    }

};

// The charset named here has to match the encoding that OnExportGrammar uses to save the file. The
// title appears twice in the HTML, and both times it is escaped.
void GrammarExporter::WriteHead()
{
    const CString title = m_doc.CurrentProjectName() + u" Grammar";
    if (m_html)
        Write(u"<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
              u"<title>" + H(title) + u"</title>\r\n</head>\r\n<body>\r\n<h1><center>" + H(title) +
              u"</center></h1>\r\n\r\n");
    else
        Write(title + u"\r\n\r\n");
}

void GrammarExporter::WritePass()
{
    for (const ExportSection& section : ExportSections())
        WriteSection(section);
}

void GrammarExporter::WriteSection(const ExportSection& section)
{
    m_pendingSection = m_html ? u"<h3>" + CString(section.title) + u"</h3>\r\n" : section.title + kCrLf;
    m_sectionWritten = FALSE;
    const CString sectionEnd = u"\r\n\r\n";
    for (int category : section.categories) {
        // For lexical rules each lexical form acts as a group, so the forms are counted instead of
        // rule groups. Groups and rules are both numbered from 1.
        int groups = section.ruleType == 0 ? m_doc.GetLexicalFormCount(category, CString())
                                           : m_doc.GetRuleGroupCount(section.ruleType, category, TRUE);
        if (groups > 0)
            m_pendingCategory = m_html ? u"<h4>" + H(Plural(category)) + u"</h4>\r\n"
                                       : u"\r\n\t" + Plural(category) + kCrLf;
        for (int g = 1; g <= groups; ++g) {
            CString group = m_doc.GetRuleGroupName(section.ruleType, category, g, TRUE);
            int rules = m_doc.CountRulesInGroup(section.ruleType, category, group, TRUE, CString());
            if (rules > 0)
                m_pendingGroup = m_html ? u"<dl>\r\n<dt>Group " + Number(g) + u": " + H(group) + u"</dt>\r\n"
                                        : u"\r\n\t\tGroup " + Number(g) + u": " + group + kCrLf;
            m_groupWritten = FALSE;
            // The number r is the rule's place in its group, not a count of rules written. If rule
            // 2 is turned off and left out, the export shows Rule 1 and Rule 3, and r still fits
            // the reference lookup in WriteRule.
            for (int r = 1; r <= rules; ++r) {
                GrammarExportRule rule;
                if (!LoadGrammarExportRule(m_doc, section.ruleType, category, group, r, rule))
                    continue;
                if (!rule.on && !m_options.IncludeTurnedOffRules)
                    continue;
                // Bars on both sides make the search match whole keys. With topics "12|3" the text
                // searched is "|12|3|": the filter "|3|" is found, but "|1|" is not. A rule with
                // several topics is written under each of them, and a rule with none appears only
                // in the export by rules.
                if (!m_topicFilter.IsEmpty() && (u"|" + rule.topics + u"|").Find(m_topicFilter) < 0)
                    continue;
                if (section.ruleType == 5) {
                    // The word morphophonemic groups are the same under every
                    // category: each rule is written under its own category
                    // only (one of no listed category under the first).
                    const auto& listed = section.categories;
                    // Example: a rule of category 3 is written only while the loop is at 3. A rule
                    // whose category is not in the list, such as 101, is written while the loop is
                    // at 1, the first entry.
                    BOOL known = std::find(listed.begin(), listed.end(), rule.category) != listed.end();
                    if (known ? rule.category != category : category != listed.front())
                        continue;
                }
                WriteRule(section, category, group, r, rule);
            }
            // The <dl> is opened by the pending group heading, so it may be closed only when that
            // heading was written. Otherwise a group with all its rules filtered out would leave a
            // stray end tag.
            if (m_html && rules > 0 && m_groupWritten)
                Write(u"</dl>\r\n");
        }
        // Adds blank lines between the word categories 1 to 8 and category 106, which follows them
        // in this section.
        if (section.ruleType == 5 && category == 8 && m_sectionWritten)
            Write(sectionEnd);
    }
    if (m_sectionWritten)
        Write(sectionEnd);
}

void GrammarExporter::WriteRule(const ExportSection& section, int category, const CString& group, int r,
                                const GrammarExportRule& rule)
{
    WritePendingHeadings();
    CString name = DropTwoBlanks(rule.name);
    if (!rule.on)
        name += u" OFF";
    WrappedLine(kCrLf + m_tab + m_tab + m_tab + u"Rule " + Number(r) + u": " + name);
    switch (section.ruleType) {
    case 0: WriteSpellout(1, category, rule); break;
    case 1:
        if (m_options.IncludeRuleSummaries)
            WriteFeatureCopying(category, rule);
        break;
    case 4: WriteSpellout(3, category, rule); break;
    case 6:
        if (m_options.IncludeRuleSummaries)
            WriteClitic(category, rule);
        break;
    case 8: WritePhraseStructure(category, rule); break;
    case 5:
        if (m_options.IncludeRuleSummaries)
            WriteMorphophonemic(rule);
        break;
    default: break;
    }
    if (m_options.IncludeRuleComments)
        WrappedLine(m_tab4 + u"Comment: " + DropTwoBlanks(rule.comment));
    if (m_options.IncludeReferences) {
        // A morphophonemic rule may be written under a category that is not its own, so its
        // references are looked up by the category stored in the rule.
        int referenceCategory = section.ruleType == 5 ? rule.category : category;
        CString line = m_tab4 + u"Places this rule has applied: " +
                       m_view.FormatReferenceSummary(section.ruleType, referenceCategory, group, r);
        if (section.ruleType == 0 || section.ruleType == 4)
            PlainLine(line);
        else
            BareLine(line);
    }
}

// The nearest phrase of the parsed structure that encloses the token: the
// opening bracket at depth 0 walking left, with a phrase or clause label.
int GrammarExporter::EnclosingPhraseToken(int token)
{
    // Brackets of all three kinds share one depth count. Example: for the concepts "[", "(", ")",
    // "N" and token 3, the ")" raises the depth to 1, the "(" lowers it to 0, and the "[" is then
    // the enclosing one. If that bracket has no category above 100 the result is -1, and the
    // search doesn't go on outwards. A token of -1 also gives -1, as the loop never starts.
    int depth = 0;
    for (int i = std::min(token, m_view.m_structureTokenCount) - 1; i >= 0; --i) {
        CString conceptText = m_view.m_structureConcepts.GetAt(i);
        char16_t first = conceptText.IsEmpty() ? u' ' : conceptText[0];
        if (first == u']' || first == u')' || first == u'}') {
            ++depth;
        } else if (first == u'[' || first == u'(' || first == u'{') {
            if (depth == 0)
                return m_view.CategoryFromFeaturePrefix(m_view.m_structureFeatureLabels.GetAt(i)) > 100 ? i : -1;
            --depth;
        }
    }
    return -1;
}

CString GrammarExporter::PhrasePart(int token)
{
    // Gives an empty text when there is no enclosing phrase or the phrase has no features to show,
    // so the caller can append the result without a check.
    int q = EnclosingPhraseToken(token);
    if (q < 0)
        return {};
    CString features = m_view.FormatTokenFeatures(q);
    if (features.IsEmpty())
        return {};
    return u" in " + Plural(m_view.CategoryFromFeaturePrefix(m_view.m_structureFeatureLabels.GetAt(q))) + features;
}

void GrammarExporter::WriteFeatureCopying(int category, const GrammarExportRule& rule)
{
    // The structure may begin with two token numbers, each ended by "**". "3**7**rest" gives s = 3
    // for the source and t = 7 for the target, and leaves "rest" in m_ruleStructure. A missing
    // number leaves its token at -1. The prefix has to be removed before ParseInputStructure is
    // called, and the token features can be formatted only after it.
    int s = -1, t = -1;
    m_view.m_ruleStructure = rule.structure;
    int stars = m_view.m_ruleStructure.Find(u"**");
    if (stars >= 0) {
        s = _ttoi(m_view.m_ruleStructure.Left(stars));
        m_view.m_ruleStructure = m_view.m_ruleStructure.Mid(stars + 2);
        stars = m_view.m_ruleStructure.Find(u"**");
        if (stars >= 0) {
            t = _ttoi(m_view.m_ruleStructure.Left(stars));
            m_view.m_ruleStructure = m_view.m_ruleStructure.Mid(stars + 2);
        }
    }
    CString features = rule.sourceFeature;
    int number = features.Find(u"Number!");
    // Keeps the word "Number" and deletes the "!" with the five characters after it, so
    // "Number!abcde^" becomes "Number^". Only the first occurrence is changed.
    if (number >= 0)
        features.Delete(number + 6, 6);
    features = m_view.FormatNameList(features, u"^", 0);
    m_view.ParseInputStructure();
    CString sourceFeatures = m_view.FormatTokenFeatures(s);
    CString targetFeatures = m_view.FormatTokenFeatures(t);
    // An enclosing phrase is added only for word categories, which are below 9.
    CString sourcePhrase = rule.sourceCategory < 9 ? PhrasePart(s) : CString();
    CString targetPhrase = category < 9 ? PhrasePart(t) : CString();
    WrappedLine(m_tab4 + u"Summary:" + Plural(category) + targetFeatures + targetPhrase + u" are marked with the " +
                features + u" of" + Plural(rule.sourceCategory) + sourceFeatures + sourcePhrase);
}

void GrammarExporter::WriteEnvironment(int category, const CString& codes)
{
    if (!m_options.IncludeRuleEnvironments)
        return;
    // The label already ends with a blank, so leading blanks of the description are trimmed to
    // keep the first line from being indented twice.
    CString environment = m_view.IndentContinuationLines(m_doc.DescribeFeatureCodes(category, codes, CString()));
    environment.TrimLeft(u' ');
    WrappedLine(m_tab4 + u"Environment: " + environment);
}

void GrammarExporter::WriteWordList(int category, const GrammarExportRule& rule)
{
    if (rule.words.IsEmpty())
        return;
    CString words = rule.words;
    // A leading "." turns the list into exceptions: the rule applies to everything but the words
    // that follow. Without it the list names the only words the rule applies to. Reading the first
    // character needs the check for an empty list above.
    if (words[0] == u'.')
        WrappedLine(m_tab4 + u"This rule applies to all" + Plural(category) + u" except: " +
                    m_view.FormatTargetStemList(category, words.Mid(1)));
    else
        WrappedLine(m_tab4 + u"This rule applies only to the following" + Plural(category) + u": " +
                    m_view.FormatTargetStemList(category, words));
}

// Serves both lexical rules, passed as section 1, and spellout rules, passed as section 3. The
// section matters only for the feature codes. A kind outside 0 to 5 writes nothing, and kinds 4
// and 5 get their type line only.
void GrammarExporter::WriteSpellout(int section, int category, const GrammarExportRule& rule)
{
    static const char16_t* const kinds[] = {u"Type: Simple Spellout",         u"Type: Morphophonemic",
                                            u"Type: Lexical Form Selection",  u"Type: Table Spellout",
                                            u"Type: Phrase Builder Spellout", u"Type: Suppletive Forms Spellout"};
    if (rule.kind < 0 || rule.kind > 5)
        return;
    PlainLine(m_tab4 + kinds[rule.kind]);
    // Decides whether " lexical form" follows the base form in a summary. It is left out for
    // "Stem" and for the current entry form.
    const BOOL lexicalForm = !IsCurrentEntryForm(rule.baseForm.view()) && rule.baseForm != u"Stem";
    CString codes = rule.rulesParsing;
    // Puts one comma for each feature of the category in front of a lexical rule's codes, which
    // moves them that many comma places to the right. With 3 features, "x" becomes ",,,x". Empty
    // codes stay empty.
    if (section == 1 && !codes.IsEmpty())
        codes = CString(u',', m_doc.GetFeatureCount(category, FALSE, CString())) + codes;
    switch (rule.kind) {
    case 0: {
        CString x = rule.extra;
        CString morpheme = rule.morpheme;
        if (rule.modification == 3) {
            PlainLine(m_tab4 + u"Summary: Change the word to '" + morpheme + u"'.");
        } else if (rule.modification >= 0 && rule.modification <= 4) {
            // Indexed by the modification: 0 prefix, 1 suffix, 2 infix, 4 word. The empty entry
            // keeps 4 in its place, since 3 is handled by the branch above. Any other value gives
            // no summary, but the environment and word list are still written.
            static const char16_t* const adds[] = {u"Summary: Add the prefix", u"Summary: Add the suffix",
                                                   u"Summary: Add the infix", u"", u"Summary: Add the word"};
            CString line = m_tab4 + adds[rule.modification];
            // When the extra text names a word category, the morpheme is an ID in that category
            // and is replaced by the target stem it stands for. Otherwise the morpheme is shown as
            // stored.
            int k = CutCategoryName(x);
            if (k > 0)
                morpheme = m_doc.GetTargetStemByID(k, morpheme);
            // A "*" marks reduplication, and the one character after it is the count. "*2" as a
            // prefix reads "Reduplicate first 2 characters", and with any other modification it
            // reads "last". Only one digit is taken.
            if (!morpheme.IsEmpty() && morpheme[0] == u'*') {
                CString d = morpheme.Mid(1, 1);
                line += (rule.modification == 0 ? u" 'Reduplicate first " : u" 'Reduplicate last ") + d +
                        u" characters of stem [" + x + u"]' and add to the " + rule.baseForm;
            } else {
                line += u" '" + morpheme + u"[" + x + u"]' to the " + rule.baseForm;
            }
            if (lexicalForm)
                line += u" lexical form";
            WrappedLine(line + u".");
        }
        WriteEnvironment(category, codes);
        WriteWordList(category, rule);
        break;
    }
    case 1: {
        WrappedLine(m_tab4 + u"Applies to " + (rule.modification == 0 ? u"prefixes" : u"suffixes") +
                    u" with the following tags: " + m_view.FormatNameList(rule.morpheme, u"|", 1));
        // The view leaves the formatted rows in m_exportLines and returns how many there are. The
        // loop checks the array size as well, so a larger count can't read past its end.
        int rows = m_view.FormatMorphophonemicRule(rule.rulesParsing, rule.modification);
        for (int i = 0; i < rows && i < m_view.m_exportLines.GetSize(); ++i)
            PlainLine(m_tab4 + m_view.m_exportLines.GetAt(i));
        break;
    }
    case 2:
        PlainLine(m_tab4 + u"Summary: Select the " + rule.baseForm + (rule.baseForm == u"Stem" ? u"" : u" form") +
                  u" from the lexicon.");
        WriteEnvironment(category, codes);
        break;
    case 3: {
        CString x = rule.extra;
        int k = 0;
        CString line;
        switch (rule.modification) {
        case 0: line = m_tab4 + u"Summary: Add a [" + x + u"] prefix from the table"; break;
        case 1: line = m_tab4 + u"Summary: Add a [" + x + u"] suffix from the table"; break;
        case 2: line = m_tab4 + u"Summary: Add a [" + x + u"] infix from the table"; break;
        // This sentence is complete, so it is written at once and line stays empty, which skips
        // the ending added below for the other cases.
        case 3: PlainLine(m_tab4 + u"Summary: Change the word to a word from the table."); break;
        case 4:
            k = CutCategoryName(x);
            line = m_tab4 + u"Summary: Add a word [" + x + u"] from the table";
            break;
        default: break;
        }
        if (!line.IsEmpty()) {
            if (category < 9)
                line += u" to the " + rule.baseForm + (lexicalForm ? u" lexical form" : u"");
            WrappedLine(line + u".");
        }
        // In a table rule the environment codes stand between the first "|" and the ">|<" marker:
        // "a|b>|<c" gives "b". Without the marker, or without a bar before it, no environment line
        // is written.
        int marker = rule.rulesParsing.Find(u">|<");
        if (marker >= 0) {
            CString before = rule.rulesParsing.Left(marker);
            int bar = before.Find(u'|');
            if (bar >= 0)
                WriteEnvironment(category, before.Mid(bar + 1));
        }
        WriteWordList(category, rule);
        if (m_html)
            Write(u"<table border='1'>\r\n");
        // The number of rows is not known beforehand, so rows are requested from 0 up until an
        // empty one comes back. A row is written without H(), so markup in it is kept. k is the
        // word category found for an added word and 0 in the other cases.
        for (int i = 0;; ++i) {
            CString row = m_view.ExportTableRule(rule.rulesParsing, k, i, rule.modification, m_html ? 0 : 1);
            if (row.IsEmpty())
                break;
            Write((m_html ? u"<tr>\r\n" + row + u"</tr>" : m_tab4 + row) + kCrLf);
        }
        if (m_html)
            Write(u"</table>\r\n");
        break;
    }
    default: break;
    }
}

void GrammarExporter::WriteClitic(int category, const GrammarExportRule& rule)
{
    static const char16_t* const kinds[] = {u"preclitic", u"second position clitic", u"enclitic"};
    static const char16_t* const phrases[] = {u"NPs", u"VPs", u"AdjPs", u"AdvPs"};
    m_view.m_ruleStructure = rule.structure;
    // A clitic type or category outside its table gives an empty word in the sentence instead of
    // an index past the end. Category 101 maps to entry 0, "NPs".
    CString kind = rule.cliticType >= 0 && rule.cliticType <= 2 ? kinds[rule.cliticType] : u"";
    CString phrase = category >= 101 && category <= 104 ? phrases[category - 101] : u"";
    CString environment =
        m_view.IndentContinuationLines(m_doc.DescribeFeatureCodes(category, rule.features, CString()));
    environment.TrimLeft(u' ');
    WrappedLine(m_tab4 + u"Summary: Add the " + kind + u" '" + rule.clitic + u"[" + rule.tag + u"]' to all " +
                phrase + u" with these features: " + environment + u".");
}

void GrammarExporter::WritePhraseStructure(int category, const GrammarExportRule& rule)
{
    PlainLine(m_tab4 + Plural(category) + u" ->");
    CString rest = rule.rule;
    while (!rest.IsEmpty()) {
        // Items end with "^"; a last item without its "^" is taken as it is.
        int caret = rest.Find(u'^');
        CString item = caret < 0 ? rest : rest.Left(caret);
        // The rest gets shorter on each turn, and becomes empty after an item without a caret, so
        // the loop ends.
        rest = caret < 0 ? CString() : rest.Mid(caret + 1);
        CString label;
        int bar = -1;
        BOOL hasLabel = TRUE;
        // Looks for the third "|" of the item, after which its label stands: "a|b|c|Head" has the
        // label "Head". With fewer than three bars there is no label.
        for (int i = 0; i < 3 && hasLabel; ++i) {
            bar = item.Find(u'|', bar + 1);
            hasLabel = bar >= 0;
        }
        if (hasLabel)
            label = item.Mid(bar + 1);
        CString s = m_view.FormatStructureForExport(item);
        if (!label.IsEmpty()) {
            // The label replaces whatever follows the first " - " in the formatted item, or is
            // added after a new " - " if there is none. "X - y" with the label "Head" becomes "X -
            // Head".
            int dash = s.Find(u" - ");
            s = dash >= 0 ? s.Left(dash + 3) + label : s + u" - " + label;
        }
        WrappedLine(m_tab4 + m_tab + s);
    }
}

// Draws the rule as text in several rows that are built from left to right: input, arrow, output,
// then the environment. Row 0 carries the rule itself, and the rows below hold the further lines
// of the cells. Example: input "t", output "d" and features "1a" with location 0 give "[t] -> [d]
// / _ # |[a]|". With another location the row is "[t] -> [d] / |[a] | # _ |".
void GrammarExporter::WriteMorphophonemic(const GrammarExportRule& rule)
{
    CStringArray& lines = m_view.m_exportLines;
    lines.RemoveAll();
    // Clearing first removes the rows of the previous rule. The new size gives 50 empty rows,
    // which append needs because it adds to text already in a row.
    lines.SetSize(50);
    // The first character tells how to read the rest of the features: 1 means plain text shown in
    // brackets, anything else a list of cells. Empty features count as 0 with an empty list.
    const int g = rule.phoneticFeatures.IsEmpty() ? 0 : _ttoi(rule.phoneticFeatures.Left(1));
    const CString p = rule.phoneticFeatures.Mid(1);
    int n = 0;
    auto append = [&](int row, const CString& text) { lines.SetAt(row, lines.GetAt(row) + text); };
    // Every text added to row 0 by this method holds exactly one "|", and this adds one to each
    // row below. Calling it after each such text keeps the number of bars equal in all rows, so
    // the columns stay matched.
    auto fill = [&]() {
        for (int r = 1; r < lines.GetSize(); ++r)
            append(r, u"|");
    };
    // The three parts may need different numbers of rows, so n keeps the largest and no row of a
    // taller part is lost when the table is written.
    auto cells = [&](const CString& text, BOOL forward) {
        n = std::max(n, m_view.FormatPhoneticRule(m_view.FormatRuleCells(CaretCellsToBars(text), forward), 0));
    };
    // Both input and output must end with "^" to be drawn as cells. If only one does, both are
    // shown as bracketed text.
    const BOOL cellForm = rule.input.Right(1) == u"^" && rule.output.Right(1) == u"^";
    const BOOL before = rule.environmentLocation == 0;
    if (cellForm) {
        cells(rule.input, FALSE);
        append(0, u" -> |");
        fill();
        cells(rule.output, FALSE);
        append(0, before ? u" / _ |" : u" / |");
        fill();
    } else {
        lines.SetAt(0, u"[" + rule.input + u"] -> [" + rule.output + (before ? u"] / _ # |" : u"] / |"));
        fill();
        n = 1;
    }
    if (g == 1) {
        append(0, u"[" + p + (before ? u"]|" : u"] |"));
        fill();
    } else {
        cells(p, before);
    }
    if (!before) {
        append(0, u" # _ |");
        fill();
    }
    // Wrapping comes after all parts have been added, since it works on the finished rows.
    // WriteTableRows then copies the first n rows into the export.
    m_view.WrapRuleText(n);
    WriteTableRows(n);
}

CString GrammarExporter::Run()
{
    WriteHead();
    CString topicNames = m_doc.GetRuleTopicNames();
    // Counts the topic names separated by bars. "A|B" and "A|B|" both give 2, and an empty list
    // gives 0. In an export by topic, 0 means no pass at all, which leaves only the head and the
    // closing lines.
    int topics = 0;
    while (!topicNames.IsEmpty()) {
        int bar = topicNames.Find(u'|');
        topicNames = bar < 0 ? CString() : topicNames.Mid(bar + 1);
        ++topics;
    }
    const BOOL byTopic = m_options.Organization == 0;
    std::unique_ptr<CProgressDlg> progress;
    if (byTopic) {
        progress = std::make_unique<CProgressDlg>();
        if (!progress->GetSafeHwnd())
            progress->Create();
        progress->SetTitle(u"Exporting " + m_doc.CurrentProjectName() + u" Grammar ...");
    }
    const int passes = byTopic ? topics : 1;
    int written = 0;
    for (int pass = 0; pass < passes; ++pass) {
        m_topicFilter.Empty();
        if (byTopic) {
            // The bar shows the share of passes already finished: at the second of four topics it
            // stands at 25.
            progress->SetPos(static_cast<int>(pass * 100.0 / passes));
            CString key = m_view.GetGrammarTopicKey(pass + 1);
            CString name = m_doc.FindRuleTopicByKey(key, CString());
            if (!m_view.IsGrammarTopicUsed(key, m_options.IncludeTurnedOffRules))
                continue;
            // Topics are numbered by how many were written, so skipping an unused one leaves no
            // gap in the headings. The key lookup still uses the topic's own position, pass + 1.
            ++written;
            Write(m_html ? u"<br><h2>Topic " + Number(written) + u": " + H(name) + u"</h2>\r\n"
                         : u"Topic " + Number(written) + u": " + name + u"\r\n\r\n");
            m_topicFilter = u"|" + key + u"|";
            if (m_options.IncludeTargetNotes) {
                CString note, fonts;
                m_doc.GetGeneralNote(name, TRUE, note, fonts);
                if (!note.IsEmpty())
                    Write(m_html ? u"<h4>" + H(note) + u"</h4>\r\n" : note + u"\r\n\r\n");
            }
        }
        WritePass();
    }
    if (m_html)
        Write(u"</body>\r\n</html>\r\n");
    if (progress && progress->GetSafeHwnd())
        progress->DestroyWindow();
    return m_text;
}
}  // namespace

// Runs when the options dialog is finished. Code 2 exports nothing, but the dialog is still
// destroyed and the help topic is still set. The options are copied before DestroyWindow because
// the dialog isn't to be read after that.
LRESULT CSystemDevelopmentView::OnExportGrammar(WPARAM code, LPARAM)
{
    ExportGrammarOptions options;
    BOOL haveOptions = FALSE;
    if (m_exportGrammarOptionsDlg) {
        options = m_exportGrammarOptionsDlg->Out.exportOptions;
        m_exportGrammarOptionsDlg->DestroyWindow();
        haveOptions = TRUE;
    }
    if (code != 2 && haveOptions && m_doc) {
        const BOOL html = options.FileFormat == 0;
        CString proposed = m_doc->CurrentProjectName() + (html ? u" Grammar.html" : u" Grammar.txt");
        // The dialog moves the current folder; the working folder comes back.
        const CString folder = m_doc->WorkingFolder.IsEmpty() ? AfxGetCurrentDirectory() : m_doc->WorkingFolder;
        CFileDialog dialog(FALSE, html ? u"html" : u"txt", proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           html ? u"HTML Files (*.html)|*.html|All Files (*.*)|*.*||"
                                : u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||",
                           nullptr);
        if (dialog.DoModal() == IDOK) {
            m_doc->ShowWaitCursor();
            SetCurrentDirectory(folder);
            CString path = dialog.GetPathName();
            GrammarExporter exporter(*this, *m_doc, options);
            // The full text is built in memory before the file is opened for writing, so the
            // document is no longer being read while the file is written.
            CString text = exporter.Run();
            BOOL written = AfxWriteTextFile(path, text, CTextFile::encodingUtf8);
            // The normal cursor returns before a possible error message, so the user doesn't face
            // the message box with a wait cursor.
            m_doc->ShowArrowCursor();
            if (!written)
                AfxMessageBox(u"The grammar could not be written to " + path +
                              u".  Check that the folder exists and that you may write there.");
        }
    }
    if (m_doc)
        m_doc->CurrentHelpTopic = 61;
    return 0;
}
