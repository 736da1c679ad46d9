// The wizard's rule templates: what each step of each template lists or
// asks for, and what a pick or the typed values add to the sentence.
#include "document/QM1Doc.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "shared/TextParts.h"

namespace {

// The entries are split at "|", and their order matters: ApplyPick turns the picked position into
// Template by adding one, and PrepareStep, ApplyPick and ApplyValues all switch on that number.
// "Feature Copying Rule: copy" is template 1 and "Find/Replace Rule: change" is 23. An entry put
// in the middle would shift the number of each one after it.
const LPCTSTR kGrammarTemplates =
    u"Feature Copying Rule: copy|Spellout Rule - Simple: add prefix|Spellout Rule - Simple: add suffix|"
    u"Spellout Rule - Simple: add word|Spellout Rule - Form Selection: select|Spellout Rule - Morphophonemic: when|"
    u"Spellout Rule - Simple: suppletive|Spellout Rule - Table: add prefixes|Spellout Rule - Table: add suffixes|"
    u"Spellout Rule - Table: add words|Spellout Rule - Table: suppletive forms|"
    u"Spellout Rule - Table by Features: add prefixes|Spellout Rule - Table by Features: add suffixes|"
    u"Spellout Rule - Table by Features: add words|Spellout Rule - Table by Features: suppletive forms|"
    u"Clitic Rule: add preclitic|Clitic Rule: add second position clitic|Clitic Rule: add postclitic|"
    u"Movement Rule: move|Constituent Movement Rule: delete|Word Morphophonemic Rule: change end of|"
    u"Word Morphophonemic Rule: change beginning of|Find/Replace Rule: change";
// The same templates without 1, 7, 11 and those from 15 on. ApplyPick closes these gaps to reach
// the numbers of the grammar list, so a change here needs a matching change there.
const LPCTSTR kLexicalTemplates =
    u"Lexical Spellout Rule - Simple: add prefix|Lexical Spellout Rule - Simple: add suffix|"
    u"Lexical Spellout Rule - Simple: add word|Lexical Spellout Rule - Form Selection: select|"
    u"Lexical Spellout Rule - Morphophonemic: when|Lexical Spellout Rule - Table: add prefixes|"
    u"Lexical Spellout Rule - Table: add suffixes|Lexical Spellout Rule - Table: add words|"
    u"Lexical Spellout Rule - Table by Features: add prefixes|"
    u"Lexical Spellout Rule - Table by Features: add suffixes|Lexical Spellout Rule - Table by Features: add words";

const LPCTSTR kSingulars = u"noun|verb|adjective|adverb|adposition|conjunction|particle";
const LPCTSTR kPlurals = u"nouns|verbs|adjectives|adverbs|adpositions|conjunctions|particles";
const LPCTSTR kPhraseExtension = u"|noun phrases|verb phrases|adjective phrases|adverb phrases|clauses";
const LPCTSTR kPhrases = u"noun phrases|verb phrases|adjective phrases|adverb phrases";
const LPCTSTR kDestinations = u"noun phrases|verb phrases|adjective phrases|adverb phrases|clauses";

// The first item gets no separator before it, so a list built from nothing does not start with an
// empty entry.
CString Join(CString list, const CString& item)
{
    if (!list.IsEmpty())
        list += u"|";
    return list + item;
}

// The word of an affix template: "prefix", "suffix", "word" or "clitic".
CString AffixWord(int t)
{
    switch (t) {
    case 2: case 8: case 12: return u"prefix";
    case 3: case 9: case 13: return u"suffix";
    case 4: case 10: case 14: return u"word";
    default: return u"clitic";
    }
}

CString Capitalised(CString word)
{
    if (!word.IsEmpty())
        word.SetAt(0, static_cast<char16_t>(std::towupper(word[0])));
    return word;
}

}  // namespace

// Works out what the current Step shows from Template, Mode, Category and the sentence built so
// far. A List step is answered through ApplyPick, a Typing step through ApplyValues, and Last
// means that the template has nothing more to ask. It also sets Prompt and the field labels, but
// leaves Step and Sentence alone.
CGrammarWizardDlg::StepContent CGrammarWizardDlg::PrepareStep()
{
    StepContent c;
    const int t = Template;
    auto list = [&](const CString& choices, LPCTSTR prompt) {
        c.kind = StepContent::List;
        c.choices = choices;
        Prompt = prompt;
    };
    // The fields must not be empty, as the first one chooses the label named in the prompt. The
    // prompt is put together at once, so callers have to set LeftPartLabel, ValueLabel or TagLabel
    // before they call this.
    auto typing = [&](std::vector<int> fields) {
        c.kind = StepContent::Typing;
        c.fields = std::move(fields);
        const int first = c.fields.front();
        const CString& label = first == IDC_GW_LEFT_PART ? LeftPartLabel : first == IDC_GW_VALUE ? ValueLabel : TagLabel;
        Prompt = u"Enter the " + label + u" and push the Tab key.";
    };
    auto last = [&] { c.kind = StepContent::Last; };

    // Handled ahead of the switch because Template gets its value from the pick made in this step.
    if (Step == 0) {
        list(Mode == 2 ? kLexicalTemplates : kGrammarTemplates, u"Double click on the type of rule that you want to build.");
        return c;
    }
    switch (t) {
    case 1:
        if (Step == 1) {
            CString items;
            for (int category : {1, 2, 3, 4, 5, 6, 8, 101, 102, 103, 104, 105})
                for (BOOL target : {FALSE, TRUE}) {
                    // Without a document the count is 0, so the loop body, which uses Document
                    // unchecked, is not entered. Features are numbered from 1.
                    const int count = Document ? Document->GetFeatureCount(category, target, CString()) : 0;
                    for (int i = 1; i <= count; ++i) {
                        const CString name = Document->GetFeatureName(category, i, target, CString());
                        // Features whose names begin with "Spare" are not offered.
                        if (name.Left(5) != u"Spare")
                            items = Join(items, name + u" from " + CategoryPluralName(category));
                    }
                }
            list(items, u"Double click on the feature that you want to copy.");
        } else if (Step == 2) {
            // Recovers the source category from the sentence. With "copy Number from nouns to "
            // the first five characters go, then all up to " from ", which leaves "nouns to ";
            // cutting at " to " gives "nouns" for CategoryFromName. The connecting words written
            // by PrepareStep and ApplyPick must therefore keep this exact form.
            CString rest = Sentence.Mid(5);
            const int from = rest.Find(u" from ");
            rest = from < 0 ? CString() : rest.Mid(from + 6);
            const int to = rest.Find(u" to ");
            const int source = CategoryFromName(to < 0 ? rest : rest.Left(to), TRUE, TRUE, TRUE);
            CString items = CString(kPlurals) + kPhraseExtension;
            if (source == 1)
                items += u"|relative clauses";
            else if (source == 2)
                items += u"|complement clauses";
            list(items, u"Double click on the syntactic category that you want to copy the feature to.");
        } else
            last();
        break;
    case 2: case 3: case 4: case 16: case 17: case 18:
        if (Step == 1) {
            ValueLabel = Capitalised(AffixWord(t));
            TagLabel = ValueLabel + u"'s Tag";
            typing({IDC_GW_VALUE, IDC_GW_TAG});
        } else if (Step == 2) {
            static const LPCTSTR kinds[] = {u"prefix", u"suffix", u"word", u"preclitic", u"second position clitic",
                                            u"postclitic"};
            // Templates 2 to 4 map to places 0 to 2 and 16 to 18 to places 3 to 5, so 17 gives 17
            // - 13 = 4, "second position clitic".
            const CString kind = kinds[t <= 4 ? t - 2 : t - 13];
            // Prefixes and suffixes attach to word categories only, words also to phrases and
            // clauses, and clitics to phrases without clauses.
            const CString items = t <= 3 ? CString(kPlurals) : t == 4 ? CString(kPlurals) + kPhraseExtension : CString(kPhrases);
            list(items, u"Double click on the syntactic category that you want to add the " + kind + u" to.");
        } else
            last();
        break;
    case 5:
        if (Step == 1) {
            CString items;
            // Adds the stem form and then the named forms of one category. The stem is listed even
            // when there is no document or the category has no forms. The tail tells categories
            // apart in a grammar rule; a lexical rule lists its own category alone and needs none.
            auto forms = [&](int category, const CString& tail) {
                items = Join(items, u"Stem form" + tail);
                const int count = Document ? Document->GetLexicalFormCount(category, CString()) : 0;
                for (int n = 1; n <= count; ++n)
                    items = Join(items, Document->GetLexicalFormName(category, n, CString()) + u" form" + tail);
            };
            if (Mode == 2)
                forms(Category, CString());
            else
                for (int category = 1; category <= 8; ++category)
                    forms(category, u" for " + CategoryPluralName(category));
            list(items, u"Double click on the lexical form that you want to select.");
        } else
            last();
        break;
    case 6: {
        // The choice between "ends" and "begins" is not stored anywhere else: the later steps read
        // it back from the sentence, where ApplyPick has put "with " after the picked word.
        const bool begins = Sentence.Find(u" begins with ") >= 0;
        if (Step == 1)
            list(kSingulars, u"Double click on a syntactic category.");
        else if (Step == 2)
            list(u"ends|begins", u"Double click on the location in the word where this morphophonemic operation applies.");
        else if (Step == 3 || Step == 5) {
            if (Step == 3) {
                LeftPartLabel = begins ? u"End of Prefix" : u"End of Stem";
                ValueLabel = begins ? u"Beginning of Stem" : u"Beginning of Suffix";
            } else {
                LeftPartLabel = begins ? u"New End of Prefix" : u"New End of Stem";
                ValueLabel = begins ? u"New End of Stem" : u"New Beginning of Suffix";
            }
            typing({IDC_GW_LEFT_PART, IDC_GW_VALUE});
        } else if (Step == 4) {
            const int modification = begins ? 0 : 1;
            CString tags;
            auto take = [&](const CString& found) {
                // Adds each tag once. The bars around both texts make whole tags match: with
                // "PL|SG" collected, "P" is looked for as "|P|", is not found and is added, while
                // a second "PL" is left out.
                for (const CString& tag : SplitAt(found, u"|"))
                    if (!tag.IsEmpty() && (u"|" + tags + u"|").Find(u"|" + tag + u"|") < 0)
                        tags = Join(tags, tag);
            };
            // A lexical rule gathers tags form by form for its fixed Category; a grammar rule
            // gathers them by rule group for the Category picked in step 1. With no document the
            // list stays empty.
            if (Document) {
                if (Mode == 2) {
                    const int count = Document->GetLexicalFormCount(Category, CString());
                    for (int n = 1; n <= count; ++n)
                        take(Document->GetAffixTags(1, Category, Document->GetLexicalFormName(Category, n, CString()),
                                                     modification));
                } else {
                    const int count = Document->GetRuleGroupCount(4, Category, TRUE);
                    for (int n = 1; n <= count; ++n)
                        take(Document->GetAffixTags(2, Category, Document->GetRuleGroupName(4, Category, n, TRUE),
                                                     modification));
                }
            }
            list(tags, begins ? u"Double click on the prefix tag that you want this rule to apply to."
                              : u"Double click on the suffix tag that you want this rule to apply to.");
            // Filled in even when tags were found, so it is the choices, not this text, that tell
            // whether the list is empty.
            c.explanation = CString(u"There aren't any ") + (begins ? u"Prefixes" : u"Suffixes") +
                            u" for this syntactic category.";
        } else
            last();
        break;
    }
    case 7:
        if (Step == 1)
            list(kSingulars, u"Double click on a syntactic category.");
        else if (Step == 2 || Step == 3) {
            ValueLabel = Step == 2 ? u"Stem" : u"New Stem";
            typing({IDC_GW_VALUE});
        } else
            last();
        break;
    // The eight table templates share one course of steps. Affix and word tables ask for a tag and
    // then a category; suppletive ones ask for a category and then a stem. Steps 3 and 4 describe
    // rows and columns, as typed numbers for 8 to 11 and as picked features for 12 to 15.
    case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: {
        const bool suppletive = t == 11 || t == 15;
        const bool byFeatures = t >= 12;
        if (Step == 1 && suppletive)
            list(kSingulars, u"Double click on a syntactic category.");
        else if (Step == 1) {
            TagLabel = Capitalised(AffixWord(t)) + u"'s Tag";
            typing({IDC_GW_TAG});
        } else if (Step == 2 && suppletive) {
            ValueLabel = u"Stem";
            typing({IDC_GW_VALUE});
        } else if (Step == 2)
            list(t == 10 ? CString(kPlurals) + kPhraseExtension : CString(kPlurals),
                 u"Double click on a syntactic category.");
        else if ((Step == 3 || Step == 4) && !byFeatures) {
            // The tag field doubles as the number field here, which is why ApplyValues reads the
            // row and column counts from TagText.
            TagLabel = Step == 3 ? u"Number of Rows" : u"Number of Columns";
            typing({IDC_GW_TAG});
        } else if (Step == 3)
            list(Join(FeaturesForMarking(Category), u"No Feature (1 row)"), u"Double click on the feature to mark the rows.");
        else if (Step == 4)
            list(FeaturesForMarking(Category), u"Double click on the feature to mark the columns.");
        else
            last();
        break;
    }
    case 19: case 20:
        if (Step == 1) {
            CString items;
            for (int phrase = 101; phrase <= 105; ++phrase)
                for (const CString& entry : SplitAt(GetPhraseConstituents(phrase), u"|"))
                    if (!entry.IsEmpty())
                        items = Join(items, entry + u" from " + CategoryPluralName(phrase));
            list(items, u"Double click on the constituent that you want to move.");
        } else if (Step == 2 && t == 19)
            list(kDestinations, u"Double click on the syntactic category that you want to move this constituent to.");
        else
            last();
        break;
    case 21: case 22: {
        // Both templates run the same steps and differ in which edge of the word they change. The
        // last label names the neighbouring word's facing edge: for template 22, step 4 takes
        // place 2, "End of Previous Word".
        const bool end = t == 21;
        if (Step == 1) {
            CString items = kSingulars;
            const int count = Document ? Document->GetRuleGroupCount(4, 106, TRUE) : 0;
            for (int n = 1; n <= count; ++n)
                items = Join(items, Document->GetRuleGroupName(4, 106, n, TRUE));
            list(items, u"Double click on a syntactic category.");
        } else if (Step >= 2 && Step <= 4) {
            static const LPCTSTR ends[] = {u"End of Word", u"New End of Word", u"Beginning of Next Word"};
            static const LPCTSTR beginnings[] = {u"Beginning of Word", u"New Beginning of Word", u"End of Previous Word"};
            ValueLabel = (end ? ends : beginnings)[Step - 2];
            typing({IDC_GW_VALUE});
        } else
            last();
        break;
    }
    case 23:
        if (Step == 1 || Step == 2) {
            ValueLabel = Step == 1 ? u"Current String" : u"New String";
            typing({IDC_GW_VALUE});
        } else
            last();
        break;
    default:
        last();
        break;
    }
    return c;
}

// Adds the words that link a pick to the next step. The sentence is expected to end already with
// the picked item and a blank, which is why some cases first take that blank, or the whole item,
// off again. An extra ++Step here passes over a question that has no use.
void CGrammarWizardDlg::ApplyPick(const CString& item)
{
    const int t = Template;
    auto dropBlank = [&] {
        if (Sentence.Right(1) == u" ")
            Sentence = Sentence.Left(Sentence.GetLength() - 1);
    };
    if (Step == 0) {
        int p = ChoiceIndex + 1;
        // Moves a lexical position past the templates its list lacks. Position 5, "Table: add
        // prefixes", gives 6, then 7, then 8. Position 8, "Table by Features: add prefixes", gives
        // 9, then 10, then 11 by the first skip and 12 by the second.
        if (Mode == 2) {
            p += 1;
            if (p > 6)
                ++p;
            if (p > 10)
                ++p;
        }
        Template = p;
        if (Template == 11 || Template == 15)
            Sentence += u"for the ";
        // A lexical rule already knows its category, so the name is written here, "nouns" cut to
        // "noun", and step 1 is passed over.
        if (Template == 6 && Mode == 2) {
            const CString plural = CategoryPluralName(Category);
            Sentence += plural.Left(plural.GetLength() - 1) + u" ";
            ++Step;
        }
        return;
    }
    switch (t) {
    case 1:
        if (Step == 1)
            Sentence += u"to ";
        break;
    case 6:
        if (Step == 1)
            Category = CategoryFromName(item, TRUE, TRUE, TRUE);
        else if (Step == 2)
            Sentence += u"with ";
        else if (Step == 4) {
            // Closes the bracket that ApplyValues opened after the suffix: "ends with y+s[PL "
            // becomes "ends with y+s[PL], change it to ".
            if (Sentence.Find(u" ends with ") >= 0) {
                dropBlank();
                Sentence += u"], change it to ";
            } else {
                // The tag belongs to the prefix, before the plus sign, so it is taken off the end
                // and put in there: "un+aNEG " becomes "un+a" and then "un[NEG]+a". The font runs
                // behind that place move by the tag's length plus two for the brackets, here 5, or
                // they would cover the wrong characters.
                Sentence = Sentence.Left(Sentence.GetLength() - item.GetLength() - 1);
                const int plus = Sentence.Find(u'+');
                if (plus >= 0) {
                    Sentence.Insert(plus, u"[" + item + u"]");
                    ShiftRunsAfter(plus, item.GetLength() + 2);
                }
                Sentence += u", change it to ";
            }
        }
        break;
    case 7:
        if (Step == 1)
            Sentence += u"form: ";
        break;
    case 8: case 9: case 10: case 12: case 13: case 14:
        if (Step == 2) {
            dropBlank();
            Sentence += u": ";
            // The feature lists of steps 3 and 4 depend on this Category. Templates 8 to 10 ask
            // for numbers instead and do not need it.
            if (t >= 12) {
                Sentence += u"rows marked for ";
                Category = CategoryFromName(item, TRUE, TRUE, TRUE);
            }
        } else if (Step == 3) {
            dropBlank();
            Sentence += u", columns marked for ";
        }
        break;
    case 11: case 15:
        if (Step == 1 && t == 15)
            Category = CategoryFromName(item, TRUE, TRUE, TRUE);
        else if (Step == 3 && t == 15) {
            dropBlank();
            Sentence += u", columns marked for ";
        }
        break;
    case 19:
        if (Step == 1)
            Sentence += u"to ";
        break;
    case 20:
        // A deleted constituent has no destination, so the step that would ask for one is passed
        // over.
        if (Step == 1)
            ++Step;
        break;
    case 21: case 22:
        if (Step == 1)
            Sentence += u"from ";
        break;
    default:
        break;
    }
}

// Adds the typed texts with their linking words and returns how many steps they complete. The
// answer is 2 where a lexical rule passes over the category question, since its category is fixed.
int CGrammarWizardDlg::ApplyValues()
{
    const int t = Template;
    switch (t) {
    case 2: case 3: case 4: case 16: case 17: case 18:
        // Typing "s" and "PL" gives "s-PL to " in a grammar rule, ready for the category, and
        // "s-PL " in a lexical one, where nothing follows.
        AppendTyped(ValueText);
        Sentence += u"-" + TagText;
        if (Mode == 2) {
            Sentence += u" ";
            return 2;
        }
        Sentence += u" to ";
        return 1;
    case 6:
        AppendTyped(LeftPartText);
        Sentence += u"+";
        AppendTyped(ValueText);
        // Opened only in step 3, right after the suffix, so that the tag picked in step 4 falls
        // inside it. The replacement typed in step 5 takes no tag.
        if (Step == 3 && Sentence.Find(u" ends with ") >= 0)
            Sentence += u"[";
        return 1;
    case 7:
        AppendTyped(ValueText);
        Sentence += Step == 2 ? u" becomes " : u" ";
        return 1;
    case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15:
        if (Step == 1) {
            // Without the category step ApplyPick gets no chance to write the colon and the row
            // wording, so both are added here.
            if (Mode == 2) {
                Sentence += TagText + u": ";
                if (t >= 12)
                    Sentence += u"rows marked for ";
                return 2;
            }
            Sentence += TagText + u" to ";
            return 1;
        }
        // Only templates 11 and 15 type something in step 2; the other tables pick a category
        // there.
        if (Step == 2) {
            // A suppletive stem's run is the only one its name keeps.
            SentenceFontRuns.Empty();
            AppendTyped(ValueText);
            Sentence += u": ";
            if (t == 15)
                Sentence += u"rows marked for ";
            return 1;
        }
        // Reached by templates 8 to 11: typing 3 and then 4 gives "3 rows and 4 columns ".
        Sentence += TagText + (Step == 3 ? u" rows and " : u" columns ");
        return 1;
    case 21: case 22:
        AppendTyped(ValueText);
        if (Step == 2)
            Sentence += u" to ";
        else if (Step == 3)
            Sentence += t == 21 ? u" when next word begins with " : u" when preceding word ends with ";
        return 1;
    case 23:
        // The quote opened at the end of step 1 is closed in step 2: "ab" and "cd" give 'ab' to
        // 'cd'.
        if (Step == 1) {
            Sentence += u"'";
            AppendTyped(ValueText);
            Sentence += u"' to '";
        } else {
            AppendTyped(ValueText);
            Sentence += u"'";
        }
        return 1;
    default:
        return 1;
    }
}
