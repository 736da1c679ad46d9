// The sentence parsers of feature copying, clitic, find/replace and
// movement rules: each cuts the finished sentence at its fixed words, looks
// its pieces up and opens the kind's editor pre-filled as a new rule.
#include "document/QM1Doc.h"
#include "grammar/Wizard/GrammarWizardCommon.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"

using namespace GrammarWizardText;

// Hands back FALSE, which is also 0, so both the BOOL parsers and the int parsers can show a
// message and give up in one return statement.
BOOL CGrammarWizardDlg::Refuse(LPCTSTR message)
{
    AfxMessageBox(message, MB_OK);
    return FALSE;
}

// The format needs exactly one %s, which receives the name as the user wrote it.
BOOL CGrammarWizardDlg::RefuseCategory(LPCTSTR format, const CString& name)
{
    CString message;
    message.Format(format, name);
    return Refuse(message);
}

// TRUE means the sentence may go on, FALSE that the message was shown. The whole sentence is
// tested before any cutting, so the pieces cut from it cannot hold a "#" either.
BOOL CGrammarWizardDlg::RefuseSeparator(const CString& sentence)
{
    // A "#" would split a field of the text the editor reads.
    if (sentence.Find(u'#') < 0)
        return TRUE;
    Refuse(SeparatorMessage(u'#'));
    return FALSE;
}

// Sets doc, rule and group itself, overwriting what the caller put there; the caller fills the
// fields that depend on the rule kind. resultText may be null, and it stays untouched when the
// editor is cancelled or answers with a negative number.
INT_PTR CGrammarWizardDlg::OpenEditor(OpenerWindow key, OpenerInputs& in, CString* resultText)
{
    in.doc = Document;
    in.rule = 1;
    in.group = -1;
    OpenerResults out;
    // Without a window of its own the dialog cannot be the parent, so the editor then opens with
    // none.
    CWnd* parent = GetSafeHwnd() ? static_cast<CWnd*>(this) : nullptr;
    const INT_PTR answer = CWindowOpeners::RunModal(key, in, out, parent);
    if (resultText && answer != IDCANCEL && answer >= 0)
        *resultText = out.resultText;
    return answer;
}

// Returns 1 or 0 like the other int parsers. "Copy Number from Nouns to Verbs" gives the feature
// Number, the source Nouns and the destination Verbs. Both categories are resolved before the
// feature, because the feature is looked up in the source category.
int CGrammarWizardDlg::ParseFeatureCopyingRule(CString sentence)
{
    if (!RefuseSeparator(sentence))
        return 0;
    // Drops the five characters of "Copy " without comparing them; the caller must have recognised
    // the sentence already.
    CString rest = sentence.Mid(5);
    CString feature, sourceText;
    if (!Cut(rest, u" from ", feature) || !Cut(rest, u" to ", sourceText))
        return Refuse(kCannotInterpret);
    const CString destinationText = rest;
    const int source = CategoryFromName(sourceText, TRUE, TRUE, TRUE);
    if (source == 0)
        return RefuseCategory(u"The source syntactic category that you specified, '%s', could not be found.  Please "
                              u"specify one of the predefined syntactic categories.",
                              sourceText);
    // The two clause phrases are matched first and become skeleton codes; other text goes through
    // the category lookup, where 0 means not found.
    int destination = 0;
    if (destinationText == u"complement clauses")
        destination = SkeletonComplementClauses;
    else if (destinationText == u"relative clauses")
        destination = SkeletonRelativeClauses;
    else
        destination = CategoryFromName(destinationText, TRUE, TRUE, TRUE);
    if (destination == 0)
        return RefuseCategory(u"The destination syntactic category that you specified, '%s', could not be found.  "
                              u"Please specify one of the predefined syntactic categories.",
                              destinationText);
    // Looks through the source category's features on both sides, FALSE and then TRUE, numbered
    // from 1. Without a document both counts are 0, so the feature is refused as unknown.
    BOOL known = FALSE;
    for (BOOL target : {FALSE, TRUE}) {
        const int count = Document ? Document->GetFeatureCount(source, target, CString()) : 0;
        for (int i = 1; i <= count && !known; ++i)
            known = Document->GetFeatureName(source, i, target, CString()) == feature;
    }
    if (!known) {
        CString message;
        message.Format(u"The feature that you want to copy, '%s', is not a feature for %s.  Please specify one of the "
                       u"features for %s.",
                       feature, sourceText, sourceText);
        return Refuse(message);
    }
    const CString name = u"  Copy " + feature + u" from " + sourceText + u" to " + destinationText;
    OpenerInputs in;
    in.ruleType = 1;
    // Codes from SkeletonComplementClauses upward are not categories, so the editor gets 105, the
    // number TableLabels uses for "Clauses". The skeleton below still receives the original code,
    // which keeps the two kinds of clause apart.
    in.category = destination >= SkeletonComplementClauses ? 105 : destination;
    in.text = name + u"#" + feature + u"#" + Decimal(source) + u"#" + BuildStructureSkeleton(source, destination);
    return EditorAccepted(OpenEditor(OpenerWindow::AgreementRule, in));
}

// The sentence reads like "Add preclitic la-Gen to Nouns when Number is Plural", where the
// condition may be left out. The kind decides how much is skipped at the front and which digit the
// editor gets.
int CGrammarWizardDlg::ParseCliticRule(CString sentence, CString kind)
{
    if (!RefuseSeparator(sentence))
        return 0;
    // The lengths cover "Add ", the kind and a blank: 4 + 9 + 1 = 14 for a preclitic and 4 + 22 +
    // 1 = 27 for a second position clitic. Any other kind must be ten letters long to fit 15.
    CString rest = sentence.Mid(kind == u"preclitic" ? 14 : kind == u"second position clitic" ? 27 : 15);
    CString clitic, tag, categoryText, feature, value;
    if (!Cut(rest, u"-", clitic))
        return Refuse(kCannotInterpret);
    const int to = rest.Find(u" to");
    if (to < 0)
        return Refuse(kCannotInterpret);
    // The tag may be empty. The rest restarts at the "t" of "to", so the next cut removes that
    // word with its blank and leaves the category.
    tag = rest.Left(to);
    rest = rest.Mid(to + 1);
    CString skipped;
    if (!Cut(rest, u"to ", skipped))
        return Refuse(kCannotInterpret);
    // Without " when " the cut leaves the rest whole, and all of it is the category. With " when "
    // there must also be an " is ". An empty feature later means that there is no condition.
    if (!Cut(rest, u" when ", categoryText)) {
        categoryText = rest;
        rest.Empty();
    } else if (!Cut(rest, u" is ", feature))
        return Refuse(kCannotInterpret);
    else
        value = rest;
    const int category = CategoryFromName(categoryText, FALSE, TRUE, FALSE);
    if (category == 0)
        return RefuseCategory(kNotRelevantCategory, categoryText);

    CString name = u"  Add " + kind + u" ";
    // Positions in the name count from 1. "  Add preclitic " is 16 characters long, so the clitic
    // "la" gets the run "17,18".
    const int first = name.GetLength() + 1;
    const int last = first + clitic.GetLength() - 1;
    const CString runs = Decimal(first) + u"," + Decimal(last);
    name += clitic + u"-" + tag + u" to " + categoryText;
    // "^^" stands in the condition field when the sentence has no condition; the spellout parsers
    // leave that field empty instead.
    CString condition = u"^^";
    if (!feature.IsEmpty()) {
        name += u" when " + feature + u" is " + value;
        condition = BuildFeatureCondition(category, feature, value, 0);
    }
    const LPCTSTR digit = kind == u"preclitic" ? u"0" : kind == u"second position clitic" ? u"1" : u"2";
    OpenerInputs in;
    in.ruleType = 6;
    in.category = category;
    in.text = name + u"#" + runs + u"#" + digit + u"#" + clitic + u"#" + tag + u"#" + condition + u"#";
    return EditorAccepted(OpenEditor(OpenerWindow::CliticRule, in));
}

// "Change 'ab' to 'cde'" gives the input ab and the output cde. No category is looked up, so
// in.category keeps its initial value.
int CGrammarWizardDlg::ParseFindReplaceRule(CString sentence)
{
    if (!RefuseSeparator(sentence))
        return 0;
    CString rest = sentence.Mid(8);
    CString input;
    if (!Cut(rest, u"' to '", input))
        return Refuse(kCannotInterpret);
    // A quote at position 0 counts as the first character of the output, and the next quote closes
    // it: from "'aina'" the output is "'aina". If no second quote follows, the sentence is
    // refused.
    int quote = rest.Find(u'\'');
    if (quote == 0)
        quote = rest.Find(u'\'', 1);
    if (quote < 0)
        return Refuse(kCannotInterpret);
    const CString output = rest.Left(quote);
    CString name = u"  Change '";
    // The first position is taken before the text is appended and the last one after it. For ab
    // and cde the name gives 11,12 for the input and 19,21 for the output.
    const int inputFirst = name.GetLength() + 1;
    name += input;
    const int inputLast = name.GetLength();
    name += u"' to '";
    const int outputFirst = name.GetLength() + 1;
    name += output;
    const int outputLast = name.GetLength();
    name += u"'";
    OpenerInputs in;
    in.ruleType = 9;
    in.projectSide = 1;  // the rule is the target language's, in its font
    in.text = name + u"#" + Decimal(inputFirst) + u"," + Decimal(inputLast) + u"," + Decimal(outputFirst) + u"," +
              Decimal(outputLast) + u"#" + input + u"#" + output;
    return EditorAccepted(OpenEditor(OpenerWindow::FindReplaceRule, in));
}

// Any verb other than "move" is handled as a deletion, which has no destination.
int CGrammarWizardDlg::ParseMovementRule(CString sentence, CString verb)
{
    if (!RefuseSeparator(sentence))
        return 0;
    const bool moving = verb == u"move";
    CString rest = sentence.Mid(moving ? 5 : 7);
    CString constituent;
    if (!Cut(rest, u" from ", constituent))
        return Refuse(kCannotInterpret);
    // A 0 is not refused yet: the constituent may be a word instead of a category, and that can be
    // tested only once the source category is known.
    const int constituentCategory = CategoryFromName(constituent, TRUE, TRUE, TRUE);
    CString sourceText, destinationText;
    // A deletion keeps -1 here, and it goes on into both structures and the result description.
    int destination = -1;
    if (moving) {
        if (!Cut(rest, u" to ", sourceText))
            return Refuse(kCannotInterpret);
        destinationText = rest;
    } else
        sourceText = rest;
    const int source = CategoryFromName(sourceText, FALSE, TRUE, TRUE);
    if (source == 0)
        return RefuseCategory(kNotRelevantCategory, sourceText);
    if (moving) {
        destination = CategoryFromName(destinationText, FALSE, TRUE, TRUE);
        if (destination == 0)
            return RefuseCategory(kNotRelevantCategory, destinationText);
    }
    // A constituent that is no category passes only as an inserted word of the source category.
    if (constituentCategory == 0 && !IsInsertedWordOfCategory(constituent, source))
        return RefuseCategory(u"The constituent that you want to move, '%s', could not be found in the source "
                              u"category that you specified.  Please specify a constituent that is in the source "
                              u"syntactic category.",
                              constituent);
    CString name = (moving ? u"  Move " : u"  Delete ") + constituent + u" from " + sourceText;
    if (moving)
        name += u" to " + destinationText;
    // The "&" marks a word as opposed to a category. It is added after the name is composed, so
    // the name shows the plain word while the structures and the result carry the mark.
    if (constituentCategory == 0)
        constituent = u"&" + constituent;

    OpenerInputs in;
    in.ruleType = 7;
    in.kind = 9;
    in.category = source;
    in.text = u"!!!" + name;
    // The two structures differ only in the last argument, 0 for the input side and 1 for the
    // output side.
    in.inputStructure = BuildMovementStructure(source, destination, constituent, 0);
    in.outputStructure = BuildMovementStructure(source, destination, constituent, 1);
    if (!EditorAccepted(OpenEditor(OpenerWindow::RestructuringRule, in)))
        return 0;
    // Written only after the editor was accepted, so a cancelled rule leaves the earlier result in
    // place. The destination in it is -1 for a deletion.
    ResultDescription = constituent + u"~!~" + Decimal(destination) + u"~!~";
    ResultIsNotice = FALSE;
    return 1;
}
