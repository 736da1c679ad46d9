// The spellout family of the wizard's parsers: simple, form selection,
// morphophonemic, suppletive and table rules for the spellout editor, and
// the word morphophonemic rule for its own editor.
#include "document/QM1Doc.h"
#include "grammar/Wizard/GrammarWizardCommon.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"

using namespace GrammarWizardText;

namespace {

// The optional condition " when FEATURE is VALUE" at the end of `rest`:
// `rest` keeps what comes before it. FALSE when " when " has no " is ".
bool CutCondition(CString& rest, CString& feature, CString& value)
{
    // "Nouns when Number is Plural" leaves Nouns in `rest`, with Number as the feature and Plural
    // as the value. Without " when " all three strings stay as they are, and callers recognise
    // this by the empty feature.
    CString before;
    if (!Cut(rest, u" when ", before))
        return true;
    CString after = rest;
    if (!Cut(after, u" is ", feature))
        return false;
    value = after;
    // The front part is put back only on success. After a FALSE, `rest` holds the text behind "
    // when ", so the caller must not go on with it.
    rest = before;
    return true;
}

// One run over `piece` as it is appended to `name`: its 1-based first and
// last positions.
CString AppendRun(CString& name, const CString& piece)
{
    // An empty piece gives a last position one below the first, for example "11,10" for a name of
    // ten characters.
    const int first = name.GetLength() + 1;
    name += piece;
    return Decimal(first) + u"," + Decimal(name.GetLength());
}

// The order is part of the meaning: TableLabels turns the first eight entries into categories 1 to
// 8 and the last five into 101 to 105. Its loop has the 13 and the 8 written out, so a change here
// needs one there.
const LPCTSTR kQualifierPlurals[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
                                     u"Conjunctions", u"Pronouns", u"Particles", u"Noun Phrases",
                                     u"Verb Phrases", u"Adjective Phrases", u"Adverb Phrases", u"Clauses"};

}  // namespace

// Common exit of the spellout parsers. Their text has one layout: name, runs, a digit for the kind
// of rule (0 affix or suppletive, 1 morphophonemic, 2 form selection, 3 table), modification,
// base, two fields that vary, then the condition, change or table. Unused fields stay empty but
// keep their "#", since the position identifies a field.
BOOL CGrammarWizardDlg::ShowSpelloutEditor(int category, int editorMode, const CString& wizardText, BOOL copyResult)
{
    OpenerInputs in;
    // Editor mode 0, which the parsers pass when Mode is 2, makes a rule of type 14; the other
    // mode makes type 4.
    in.ruleType = editorMode == 0 ? 14 : 4;
    in.mode = editorMode;
    in.category = category;
    in.text = wizardText;
    CString result;
    if (!EditorAccepted(OpenEditor(OpenerWindow::SpelloutRule, in, &result)))
        return FALSE;
    // The result members change only for an accepted rule whose caller asked for the text.
    // ResultIsNotice is TRUE here, while the movement parser sets it to FALSE for its own kind of
    // description.
    if (copyResult) {
        ResultDescription = result;
        ResultIsNotice = TRUE;
    }
    return TRUE;
}

// In Mode 2 the category comes from the Category member and the sentence names none; otherwise it
// must follow " for ". The form has to exist for that category, so the category is settled first.
BOOL CGrammarWizardDlg::ParseFormSelectionRule(CString sentence)
{
    if (!RefuseSeparator(sentence))
        return FALSE;
    CString rest = sentence.Mid(7);
    CString form, categoryText, feature, value;
    if (!Cut(rest, u" form", form))
        return Refuse(kCannotInterpret);
    if (Mode != 2) {
        // Only the words up to and including " for " are dropped here; the cut-off text itself is
        // not used.
        CString text;
        if (!Cut(rest, u" for ", text))
            return Refuse(kCannotInterpret);
    }
    if (!CutCondition(rest, feature, value))
        return Refuse(kCannotInterpret);
    categoryText = rest;
    int category = Category;
    if (Mode != 2) {
        category = CategoryFromName(categoryText, TRUE, FALSE, FALSE);
        if (category == 0)
            return RefuseCategory(kCategoryNotFound, categoryText);
    }
    // "Stem" is accepted without a lookup. Other names must equal one of the category's lexical
    // forms, numbered from 1, so without a document only "Stem" passes.
    BOOL known = form == u"Stem";
    const int forms = Document && !known ? Document->GetLexicalFormCount(category, CString()) : 0;
    for (int n = 1; n <= forms && !known; ++n)
        known = Document->GetLexicalFormName(category, n, CString()) == form;
    if (!known) {
        CString message;
        if (Mode != 2)
            message.Format(u"The form '%s' has not been defined for %s.  Please specify a form for %s that has already "
                           u"been defined.",
                           form, categoryText, categoryText);
        else
            message.Format(u"The form '%s' has not been defined for this syntactic category.  Please specify a form "
                           u"that has already been defined.",
                           form);
        return Refuse(message);
    }
    CString name = u"  Select the " + form + u" form";
    if (Mode != 2)
        name += u" for " + categoryText;
    // Stays empty when the sentence has no condition, which leaves the eighth field of the text
    // empty.
    CString condition;
    if (!feature.IsEmpty()) {
        name += u" when " + feature + u" is " + value;
        condition = BuildFeatureCondition(category, feature, value, Mode == 2);
    }
    return ShowSpelloutEditor(category, Mode == 2 ? 0 : 1, name + u"##2##" + form + u"###" + condition + u"###", FALSE);
}

// After the category the sentence reads like "ends with t+s[PL], change it to d+z", or "begins
// with" for a prefix, where the tagged affix stands before the "+". The pieces are first cut in
// sentence order and then assigned to stem and affix by side.
BOOL CGrammarWizardDlg::ParseMorphophonemicSpelloutRule(CString sentence)
{
    if (!RefuseSeparator(sentence))
        return FALSE;
    CString rest = sentence.Mid(5);
    CString categoryText;
    // The category ends at the first blank, so it is a single word here. In Mode 2 it is still cut
    // off, but the Category member is used.
    if (!Cut(rest, u" ", categoryText))
        return Refuse(kCannotInterpret);
    int category = Category;
    if (Mode != 2) {
        category = CategoryFromName(categoryText, TRUE, FALSE, FALSE);
        if (category == 0)
            return RefuseCategory(kNotRelevantCategory, categoryText);
    }
    bool suffixSide = false;
    if (rest.Left(10) == u"ends with ") {
        suffixSide = true;
        rest = rest.Mid(10);
    } else if (rest.Left(12) == u"begins with ")
        rest = rest.Mid(12);
    else
        return Refuse(kCannotInterpret);
    CString first, second;
    if (!Cut(rest, u"+", first) || !Cut(rest, u", ", second))
        return Refuse(kCannotInterpret);
    // Only the affix carries a tag in brackets. In the example the second piece, "s[PL]", gives
    // the affix s and the tag PL, and the first piece, t, is the stem.
    CString affixPart = suffixSide ? second : first;
    CString affix, tag;
    if (!Cut(affixPart, u"[", affix) || !Cut(affixPart, u"]", tag))
        return Refuse(kCannotInterpret);
    const CString stem = suffixSide ? first : second;
    if (rest.Left(13) != u"change it to ")
        return Refuse(kCannotInterpret);
    rest = rest.Mid(13);
    CString newFirst;
    if (!Cut(rest, u"+", newFirst))
        return Refuse(kCannotInterpret);
    // The last piece has no closing mark, so everything left belongs to it except trailing blanks.
    CString newSecond = rest;
    newSecond.TrimRight(u' ');
    const CString newStem = suffixSide ? newFirst : newSecond;
    const CString newAffix = suffixSide ? newSecond : newFirst;

    CString name = u"  Change ";
    // The name repeats the order of the sentence, and the tag follows the affix on either side but
    // lies outside its run. The example gives "  Change t+s[PL] to d+z" with the runs
    // 10,10,12,12,21,21,23,23.
    CString runs = AppendRun(name, suffixSide ? stem : affix);
    if (!suffixSide)
        name += u"[" + tag + u"]";
    name += u"+";
    runs += u"," + AppendRun(name, suffixSide ? affix : stem);
    if (suffixSide)
        name += u"[" + tag + u"]";
    name += u" to ";
    runs += u"," + AppendRun(name, newFirst);
    name += u"+";
    runs += u"," + AppendRun(name, newSecond);

    // The first flag is 2 for a changed affix, the second 1 for a changed stem, and 0 means
    // unchanged. With both changed the example gives "2111s^z^t^d"; with only the stem changed the
    // flags are "0111".
    const CString flags = CString(newAffix == affix ? u"0" : u"2") + (newStem == stem ? u"0" : u"1") + u"11";
    const CString parsing = flags + affix + u"^" + newAffix + u"^" + stem + u"^" + newStem;
    const CString text = name + u"#" + runs + u"#1#" + (suffixSide ? u"3" : u"0") + u"#Current Entry#" + tag + u"##" +
                         parsing + u"###";
    return ShowSpelloutEditor(category, Mode == 2 ? 0 : 1, text, FALSE);
}

// "Add suffix s-PL to Nouns when Number is Plural" gives the affix s, the tag PL and the category
// Nouns. In Mode 2 the " to Nouns" part is absent and the tag reaches up to the condition or the
// end.
BOOL CGrammarWizardDlg::ParseAffixSpelloutRule(CString sentence, CString kind)
{
    if (!RefuseSeparator(sentence))
        return FALSE;
    // "Add word " has 9 characters, "Add prefix " and "Add suffix " have 11.
    CString rest = sentence.Mid(kind == u"word" ? 9 : 11);
    CString affix, tag, feature, value;
    if (!Cut(rest, u"-", affix))
        return Refuse(kCannotInterpret);
    if (Mode != 2 && !Cut(rest, u" to ", tag))
        return Refuse(kCannotInterpret);
    // The condition has to come off before `rest` is read, since what remains is the whole
    // category, or in Mode 2 the whole tag.
    if (!CutCondition(rest, feature, value))
        return Refuse(kCannotInterpret);
    int category = Category;
    if (Mode != 2) {
        category = CategoryFromName(rest, TRUE, TRUE, TRUE);
        if (category == 0)
            return RefuseCategory(kCategoryNotFound, rest);
    } else
        tag = rest;
    CString name = u"  Add " + kind + u" ";
    const CString runs = AppendRun(name, affix);
    name += u"-" + tag;
    CString condition;
    if (!feature.IsEmpty()) {
        name += u" when " + feature + u" is " + value;
        condition = BuildFeatureCondition(category, feature, value, Mode == 2);
    }
    // 0 puts the affix in front, 1 behind, and 4 is for a separate word; ParseAffixTableRule uses
    // the same digits for its plural kinds.
    const LPCTSTR modification = kind == u"prefix" ? u"0" : kind == u"suffix" ? u"1" : u"4";
    const CString text = name + u"#" + runs + u"#0#" + modification + (Mode == 2 ? u"#Stem#" : u"#Current entry#") +
                         affix + u"#" + tag + u"#" + condition + u"###";
    return ShowSpelloutEditor(category, Mode == 2 ? 0 : 1, text, TRUE);
}

// "Suppletive Verbs form: go becomes went when Tense is Past" gives the category Verbs, the stem
// go and the new form went. The category is read from the sentence whatever Mode is, and the
// editor opens in mode 1.
BOOL CGrammarWizardDlg::ParseSuppletiveSpelloutRule(CString sentence)
{
    if (!RefuseSeparator(sentence))
        return FALSE;
    CString rest = sentence.Mid(11);
    CString categoryText, stem, feature, value;
    if (!Cut(rest, u" form: ", categoryText) || !Cut(rest, u" becomes ", stem))
        return Refuse(kCannotInterpret);
    if (!CutCondition(rest, feature, value))
        return Refuse(kCannotInterpret);
    const CString newForm = rest;
    const int category = CategoryFromName(categoryText, TRUE, FALSE, FALSE);
    if (category == 0)
        return RefuseCategory(kCategoryNotFound, categoryText);
    CString name = u"  Suppletive form: ";
    // Two runs, one for each word: the example gives "20,21,31,34".
    CString runs = AppendRun(name, stem);
    name += u" becomes ";
    runs += u"," + AppendRun(name, newForm);
    CString condition;
    if (!feature.IsEmpty()) {
        name += u" when " + feature + u" is " + value;
        condition = BuildFeatureCondition(category, feature, value, Mode == 2);
    }
    return ShowSpelloutEditor(category, 1,
                              name + u"#" + runs + u"#0#3#" + stem + u"#" + newForm + u"##" + condition + u"###", FALSE);
}

// Makes one label for each value of a feature, in the form value@code,^^, for the rows or the
// columns of a table. FALSE means that a message was shown and the table must be given up. A list
// cut off at `limit` still returns TRUE.
BOOL CGrammarWizardDlg::TableLabels(int category, BOOL targetOnly, CString feature, int limit, BOOL rows,
                                    std::vector<CString>& labels)
{
    labels.clear();
    // Only rows have this choice; it gives a single row with no value name and no code.
    if (rows && feature == u"No Feature (1 row)") {
        labels.push_back(u"@,^^");
        return TRUE;
    }
    int qualifier = 0;
    const int from = feature.Find(u" (from ");
    if (from >= 0 && feature.Right(1) == u")") {
        // " (from " has 7 characters, and with the closing bracket 8 are left out. "Number (from
        // Nouns)" has the bracket part at 6, so the 5 characters from 13 on give Nouns, which is
        // qualifier 1; "Noun Phrases" would give 101.
        const CString plural = feature.Mid(from + 7, feature.GetLength() - from - 8);
        for (int i = 0; i < 13; ++i)
            if (plural == kQualifierPlurals[i])
                qualifier = i < 8 ? i + 1 : 101 + (i - 8);
        feature = feature.Left(from);
    }

    // The candidates in order: source features, target features, the
    // features copied to the category.
    struct Candidate {
        int category;
        CString name;  // the feature's own name in its category
        BOOL target;
        CString copiedName;
        bool copied;
    };
    // The position in this list is what a label encodes, so the order must not change. With
    // targetOnly the list holds target features alone, and positions are counted within that
    // shorter list.
    std::vector<Candidate> candidates;
    if (Document) {
        for (BOOL target : {FALSE, TRUE}) {
            if (!target && targetOnly)
                continue;
            const int count = Document->GetFeatureCount(category, target, CString());
            for (int i = 1; i <= count; ++i)
                candidates.push_back(
                    {category, Document->GetFeatureName(category, i, target, CString()), target, CString(), false});
        }
        const int copied = targetOnly ? 0 : Document->CountCopiedFeatures(category);
        for (int n = 1; n <= copied; ++n) {
            int source = 0, number = 0, target = 0;
            CString newName, width;
            Document->GetFeatureCopyingRuleParts(category, n, source, number, target, newName, width, CString());
            // The copy is listed under its source category with its original name, because the
            // values are looked up there; the new name serves only the comparison for a "(from
            // ...)" feature.
            candidates.push_back({source, Document->GetFeatureName(source, number, target ? TRUE : FALSE, CString()),
                                  target ? TRUE : FALSE, newName, true});
        }
    }
    // Collects one comma for each candidate passed over, so the match's letter lands at its own
    // position.
    CString prefix;
    const Candidate* match = nullptr;
    for (const Candidate& c : candidates) {
        // Without a qualifier the feature's own name decides, for copied features too. With one,
        // only a copy from that category counts, and it is compared by its new name.
        const bool matches = qualifier == 0 ? c.name == feature
                                            : c.copied && c.category == qualifier && c.copiedName == feature;
        if (matches) {
            match = &c;
            break;
        }
        prefix += u",";
    }
    if (!match) {
        // Never the last candidate's values: the feature is named.
        CString message;
        message.Format(u"The feature that you specified, '%s', could not be found for this syntactic category.  "
                       u"Please specify one of its features and try again.",
                       feature);
        return Refuse(message);
    }
    // Reached only with a match, and a match requires a document, so Document is not null here.
    const CString values = Document->LookupFeatureValues(match->category, match->name, match->target, CString());
    const CString collapsing =
        match->target ? CString() : Document->GetFeatureCollapsingRules(match->category, match->name, CString());
    // A value counts as collapsed when its letter is the last character of an entry in the
    // comma-separated rules. For a target feature the rules are empty, so nothing is dropped.
    auto collapsed = [&](char16_t letter) {
        for (const CString& entry : SplitAt(collapsing, u",")) {
            if (!entry.IsEmpty() && entry[entry.GetLength() - 1] == letter)
                return true;
        }
        return false;
    };
    bool cut = false;
    // Values arrive as name/letter pairs divided by "|". For the third candidate, "Plural/P"
    // becomes "Plural@,,P,^^".
    for (const CString& pair : SplitAt(values, u"|")) {
        if (pair.IsEmpty())
            continue;
        const int slash = pair.Find(u'/');
        const CString valueName = slash < 0 ? pair : pair.Left(slash);
        const CString letter = slash < 0 ? CString() : pair.Mid(slash + 1, 1);
        if (!letter.IsEmpty() && collapsed(letter[0]))
            continue;
        // Tested after collapsed values are skipped, so they use up no place, and the warning
        // appears only if a usable value is really left over.
        if (static_cast<int>(labels.size()) >= limit) {
            cut = true;
            break;
        }
        labels.push_back(valueName + u"@" + prefix + letter + u",^^");
        // A piece without a slash has no letter; its label is added and the reading ends there.
        if (slash < 0)
            break;
    }
    if (cut)
        AfxMessageBox(rows ? u"Attention: A table rule may have at most 20 rows.  Therefore some of the requested "
                             u"feature values cannot be included in this table."
                           : u"Attention: A table rule may have at most 50 columns.  Therefore some of the requested "
                             u"feature values cannot be included in this table.",
                      MB_OK);
    return TRUE;
}

// Takes "2 rows and 3 columns" for a blank table, or "rows marked for X, columns marked for Y" for
// one labelled by features. An empty string means refusal with the message already shown; a
// finished layer begins with ">|<", so the two cannot be confused.
CString CGrammarWizardDlg::ComposeTableLayer(const CString& size, int category, BOOL targetOnly)
{
    std::vector<CString> rowLabels, columnLabels;
    CString rest = size;
    CString rowsText;
    if (Cut(rest, u" rows and ", rowsText)) {
        CString columnsText;
        if (!Cut(rest, u" columns", columnsText)) {
            Refuse(kCannotInterpret);
            return CString();
        }
        // Numbers out of range are moved to the nearest limit with a notice, and the table is
        // still made: 25 rows become 20, 0 columns become 1.
        int rows = LeadingNumber(rowsText), columns = LeadingNumber(columnsText);
        if (rows < 1) {
            rows = 1;
            AfxMessageBox(u"Attention: A table rule must have at least 1 row.", MB_OK);
        } else if (rows > 20) {
            rows = 20;
            AfxMessageBox(u"Attention: A table rule may have at most 20 rows.", MB_OK);
        }
        if (columns < 1) {
            columns = 1;
            AfxMessageBox(u"Attention: A table rule must have at least 1 column.", MB_OK);
        } else if (columns > 50) {
            columns = 50;
            AfxMessageBox(u"Attention: A table rule may have at most 50 columns.", MB_OK);
        }
        rowLabels.assign(static_cast<std::size_t>(rows), u"@,^^");
        columnLabels.assign(static_cast<std::size_t>(columns), u"@,^^");
    } else {
        // `text` only takes the fixed words. After the three cuts rowFeature holds the row feature
        // and `rest` the column feature.
        CString text, rowFeature;
        if (!Cut(rest, u"rows marked for ", text) || !Cut(rest, u",", rowFeature) ||
            !Cut(rest, u" columns marked for ", text)) {
            Refuse(kCannotInterpret);
            return CString();
        }
        if (!TableLabels(category, targetOnly, rowFeature, 20, TRUE, rowLabels) ||
            !TableLabels(category, targetOnly, rest, 50, FALSE, columnLabels))
            return CString();
    }
    // The counts come first, then the row labels, the column labels and one "|" for each empty
    // cell. A blank table of 2 by 2 gives ">|<2|2|@,^^|@,^^|80|80|@,^^|80|@,^^|||||", where the
    // last four bars are the cells.
    CString layer = u">|<" + Decimal(static_cast<int>(rowLabels.size())) + u"|" +
                    Decimal(static_cast<int>(columnLabels.size())) + u"|";
    for (const CString& label : rowLabels)
        layer += label + u"|";
    layer += u"80|";
    for (const CString& label : columnLabels)
        layer += u"80|" + label + u"|";
    layer += CString(u'|', static_cast<int>(rowLabels.size() * columnLabels.size()));
    return layer;
}

// "Add prefixes PL to Nouns: 2 rows and 3 columns" gives the tag PL and the category Nouns; in
// Mode 2 the tag runs up to ": " and the category is the member's. What follows the colon goes to
// ComposeTableLayer unread.
BOOL CGrammarWizardDlg::ParseAffixTableRule(CString sentence, CString kind)
{
    if (!RefuseSeparator(sentence))
        return FALSE;
    CString rest = sentence.Mid(kind == u"words" ? 10 : 13);
    CString tag, categoryText;
    int category = Category;
    if (Mode != 2) {
        if (!Cut(rest, u" to ", tag) || !Cut(rest, u": ", categoryText))
            return Refuse(kCannotInterpret);
        category = CategoryFromName(categoryText, TRUE, TRUE, TRUE);
        if (category == 0)
            return RefuseCategory(kCategoryNotFound, categoryText);
    } else if (!Cut(rest, u": ", tag))
        return Refuse(kCannotInterpret);
    // In Mode 2 the labels may come from target features only.
    const CString layer = ComposeTableLayer(rest, category, Mode == 2);
    if (layer.IsEmpty())
        return FALSE;
    const CString name = u"  Add " + tag + u" " + kind + u" ";
    const LPCTSTR modification = kind == u"prefixes" ? u"0" : kind == u"suffixes" ? u"1" : u"4";
    // The runs field is empty because the name holds no affix text, and so is the affix field: the
    // forms belong in the table's cells.
    const CString text = name + u"##3#" + modification + (Mode == 2 ? u"#Stem#" : u"#Current entry#") + u"#" + tag +
                         u"#" + layer + u"###";
    return ShowSpelloutEditor(category, Mode == 2 ? 0 : 1, text, TRUE);
}

// After the skipped words come a category of one word, the stem up to ": " and the size of the
// table. Like the single suppletive rule it does not depend on Mode, so source and copied features
// may label the table.
BOOL CGrammarWizardDlg::ParseSuppletiveTableRule(CString sentence)
{
    if (!RefuseSeparator(sentence))
        return FALSE;
    CString rest = sentence.Mid(25);
    CString categoryText, stem;
    if (!Cut(rest, u" ", categoryText) || !Cut(rest, u": ", stem))
        return Refuse(kCannotInterpret);
    const int category = CategoryFromName(categoryText, TRUE, TRUE, TRUE);
    if (category == 0)
        return RefuseCategory(kCategoryNotFound, categoryText);
    const CString layer = ComposeTableLayer(rest, category, FALSE);
    if (layer.IsEmpty())
        return FALSE;
    CString name = u"  Suppletive forms for ";
    const int first = name.GetLength() + 1;
    name += stem;
    // Only the stem has a run, and the field ends in a comma: the stem go gives "24,25,".
    const CString runs = Decimal(first) + u"," + Decimal(name.GetLength()) + u",";
    return ShowSpelloutEditor(category, 1, name + u"#" + runs + u"#3#3#" + stem + u"###" + layer + u"###", TRUE);
}

// Reads sentences like "Change beginning of Nouns from a to b when previous word ends with c". The
// old and new texts end at a blank, so neither can contain one; the environment is all that
// follows " with ".
BOOL CGrammarWizardDlg::ParseWordMorphophonemicRule(CString sentence)
{
    if (!RefuseSeparator(sentence))
        return FALSE;
    CString rest = sentence.Mid(7);
    CString where, categoryText, oldText, newText, text;
    if (!Cut(rest, u" ", where) || (where != u"beginning" && where != u"end") || rest.Left(3) != u"of ")
        return Refuse(kCannotInterpret);
    rest = rest.Mid(3);
    if (!Cut(rest, u" from ", categoryText) || !Cut(rest, u" ", oldText) || rest.Left(3) != u"to ")
        return Refuse(kCannotInterpret);
    rest = rest.Mid(3);
    // The words before " with " are cut off without being compared; the wording in the name is
    // chosen by `where` instead.
    if (!Cut(rest, u" ", newText) || !Cut(rest, u" with ", text))
        return Refuse(kCannotInterpret);
    CString environment = rest;
    environment.TrimRight(u' ');
    int category = CategoryFromName(categoryText, TRUE, FALSE, FALSE);
    OpenerInputs in;
    // An unknown category is not refused here, unlike in the other parsers: it goes to the editor
    // by name as a user-defined one, with the number 106.
    if (category == 0) {
        category = 106;
        in.userDefinedCategory = categoryText;
    }
    const bool beginning = where == u"beginning";
    CString name = u"  Change " + where + u" of " + categoryText + u" from ";
    // Three runs: old text, new text and environment. The example gives "34,34,39,39,70,70".
    CString runs = AppendRun(name, oldText);
    name += u" to ";
    runs += u"," + AppendRun(name, newText);
    name += beginning ? u" when previous word ends with " : u" when next word begins with ";
    runs += u"," + AppendRun(name, environment);
    in.ruleType = 5;
    in.category = category;
    // The "1" before the environment belongs to the same field, so the example ends in
    // "#1#1c#a#b".
    in.text = name + u"#" + runs + u"#" + (beginning ? u"1" : u"0") + u"#1" + environment + u"#" + oldText + u"#" +
              newText;
    return EditorAccepted(OpenEditor(OpenerWindow::MorphophonemicRule, in));
}
