// The structure editor of "Select Concepts": loading and writing the
// structure text, every operation a click carries out, the 250-word limit,
// the label display form, the check before a search, the structure grid's
// click and Delete key, the text search with a scripted structure matcher,
// and a picture of the structure grid.
#include "docshared/SelectConceptsDlg.h"
#include "docshared/WordFeaturesDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <map>
#include <vector>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/testing.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/LexiconWindowsRegistered.h"
#include "openers/WindowOpeners.h"
#include "lexicon/SelectTargetWordDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CSelectConceptsDlg;

// The word entries of the structure joined by blanks.
CString Words(const Dlg& dlg)
{
    CString all;
    for (int i = 0; i < dlg.StructureWordCount; ++i)
        all += (i ? u" " : u"") + dlg.StructureWords.GetAt(i);
    return all;
}

// The blank goes in front of each entry but the first, even when the entry is empty. The labels
// "c-" and "" therefore join to "c- " with a trailing blank, and the expected strings in the tests
// depend on these blanks.
CString Labels(const Dlg& dlg)
{
    CString all;
    for (int i = 0; i < dlg.StructureWordCount; ++i)
        all += (i ? u" " : u"") + dlg.StructureLabels.GetAt(i);
    return all;
}

// A structure text from words and labels, one line each.
CString StructureOf(std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries)
{
    // An entry becomes word, "~|", label and CR LF, with no second "~|" after the label. This
    // matches what BuildStructureText writes, so the result can be compared with StructureText
    // directly.
    CString text;
    for (const auto& [word, label] : entries)
        text += CString(word) + u"~|" + label + u"\r\n";
    return text;
}

// Works on a dialog object that is never opened. The tests fill its fields, call its methods
// directly and read the word, label, index and mark arrays afterwards.
class SelectConceptsStructureTest : public ::testing::Test {
protected:
    // The repeated name shows how concepts are told apart: a sense letter goes in front of the
    // stem, so nouns 1, 2 and 3 appear in the structure as Aman, Bman and Awoman, and the verb as
    // Ago.
    void SetUp() override
    {
        // Nouns: man, man, woman; verbs: go.
        SetConcepts(1, {u"man", u"man", u"woman"});
        SetConcepts(2, {u"go"});
        dlg.Document = &doc;
        dlg.Category = 1;
    }
    // The three hooks are static members, so a replacement would outlive its test. Some
    // replacements capture locals of the test by reference and must not be called once it has
    // returned.
    void TearDown() override
    {
        Dlg::PickSourceConcept = Dlg::PickSourceConceptWithPicker;
        Dlg::PickFeatures = Dlg::PickFeaturesWithPicker;
        Dlg::FindStructureInVerse = nullptr;
    }
    // The names are stored from index 0, while the pickers number concepts from 1: names[2] is the
    // concept that PickConcept calls 3.
    void SetConcepts(int category, std::vector<CString> names)
    {
        for (int i = 0; i < int(names.size()); ++i)
            doc.SourceConceptNames[category].SetAt(i, names[i]);
        doc.SetSourceConceptCount(category, int(names.size()));
    }
    void Load(const CString& text)
    {
        dlg.StructureText = text;
        dlg.LoadStructureGrid();
    }
    // Carries out an operation at a position, as a click there does.
    void Apply(int operation, int position)
    {
        // Position -1 stands for no chosen word. The operation stays in PendingOperation after the
        // call unless ApplyStructureOperation arms another one, and several tests read it back.
        dlg.PendingOperation = operation;
        dlg.StructureWordIndex = position;
        dlg.ApplyStructureOperation();
    }
    // The word picker answers with this concept (1-based number) or Cancel.
    void PickConcept(int category, int number, BOOL exampleOnly = FALSE, BOOL ok = TRUE)
    {
        // Captures by value, because the hook runs after PickConcept has returned. The answer is
        // filled in even when ok is FALSE, so a cancelled pick shows that the dialog goes by the
        // return value. The category asked for is ignored; the test has to name the right one.
        Dlg::PickSourceConcept = [=](CQM1Doc*, int, int, int& chosen, int& n, BOOL& example) {
            chosen = category;
            n = number;
            example = exampleOnly;
            return ok;
        };
    }

    // Members are destroyed in reverse order. dlg holds a pointer to doc, so doc must stay
    // declared before it.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    Dlg dlg;
};

TEST_F(SelectConceptsStructureTest, LoadingTakesWordAndLabelOfEachLineAndWritesThemBack)
{
    struct Case {
        CString text;
        CString words;
        CString labels;
    } cases[] = {
        {StructureOf({{u"{", u"c-"}, {u"}", u""}}), u"{ }", u"c- "},
        {u"Aman~|N-ab~|more text\r\n*.~|V-", u"Aman *.", u"N-ab V-"},  // last line without CR LF
        {u"", u"", u""},
    };
    // The same dialog loads all the cases one after the other, so each load has to replace the
    // words of the one before. The empty text comes last and must bring the count down to 0.
    for (const Case& c : cases) {
        Load(c.text);
        EXPECT_EQ(Words(dlg), c.words) << c.text.ToUtf8();
        EXPECT_EQ(Labels(dlg), c.labels) << c.text.ToUtf8();
    }
    EXPECT_EQ(dlg.StructureWordCount, 0);

    // The round trip: what was loaded is written back line for line.
    const CString text = StructureOf({{u"{", u"c-"}, {u"[", u"c-"}, {u"*Aman,Bman", u"N-a,,b"}, {u"]", u""},
                                      {u"(Ago)", u"V-"}, {u"0----", u"A-"}, {u"}", u""}});
    Load(text);
    dlg.BuildStructureText();
    EXPECT_EQ(dlg.StructureText, text);
    // Only the count is reset and the old entries are left in the arrays. The empty result shows
    // that the text is built from StructureWordCount, not from whatever the arrays still hold.
    dlg.StructureWordCount = 0;
    dlg.BuildStructureText();
    EXPECT_EQ(dlg.StructureText, u"");
}

// The bracket operations come in pairs: 3 and 4, 5 and 6, 9 and 10. Inserting the opening half
// arms the closing one, and the closing half arms the opening one again. The new bracket takes the
// given position and pushes the word there, and those after it, to the right.
TEST_F(SelectConceptsStructureTest, BracketOperationsInsertTheirHalvesInTurn)
{
    struct Step {
        int operation;  // 0: the one the previous step left armed
        int position;
        const char16_t* words;
        const char16_t* labels;
        int armedAfter;
    } steps[] = {
        {3, 1, u"{ [ }", u"c- c- ", 4},
        {0, 2, u"{ [ ] }", u"c- c-  ", 3},
        {5, 1, u"{ ( [ ] }", u"c- n- c-  ", 6},
        {0, 2, u"{ ( ) [ ] }", u"c- n-  c-  ", 5},
        {9, 4, u"{ ( ) [ ( ] }", u"c- n-  c- j-  ", 10},
        {0, 5, u"{ ( ) [ ( ) ] }", u"c- n-  c- j-   ", 9},
    };
    Load(StructureOf({{u"{", u"c-"}, {u"}", u""}}));
    // The steps build on one another, so each position counts in the structure left by the step
    // before. Step one puts "[" at 1 and arms 4; step two then puts "]" at 2, just before "}", and
    // arms 3 again.
    for (const Step& s : steps) {
        Apply(s.operation ? s.operation : dlg.PendingOperation, s.position);
        EXPECT_EQ(Words(dlg), s.words);
        EXPECT_EQ(Labels(dlg), s.labels);
        EXPECT_EQ(dlg.PendingOperation, s.armedAfter);
    }
    // A nominal index moves with its word when a bracket opens before it.
    Load(StructureOf({{u"{", u"c-"}, {u"Aman", u"N-"}, {u"}", u""}}));
    dlg.NominalIndices[1] = 3;
    Apply(7, 1);
    EXPECT_EQ(Words(dlg), u"{ ( Aman }");
    EXPECT_EQ(dlg.NominalIndices[2], 3);
    // The inserted bracket starts with index 0 and does not take over the 3 that stood in its
    // column.
    EXPECT_EQ(dlg.NominalIndices[1], 0);
    // No word chosen: nothing happens.
    Apply(3, -1);
    EXPECT_EQ(Words(dlg), u"{ ( Aman }");
}

// Picking a concept the word already lists takes it out again; any other one is added after a
// comma. A leading "*" survives both, and a word that loses its last concept falls back to ".".
TEST_F(SelectConceptsStructureTest, AddWordAddsAndTakesAwayConceptsKeepingTheMarker)
{
    Load(StructureOf({{u"{", u"c-"}, {u"*.", u"N-"}, {u"(Bman)", u"N-"}, {u"*[", u"c-"}, {u"}", u""}}));
    struct Step {
        int number;
        const char16_t* word;
    } steps[] = {
        {1, u"*Aman"}, {3, u"*Aman,Awoman"}, {1, u"*Awoman"}, {3, u"*."}, {2, u"*Bman"},
    };
    // Traced from "*.": man A gives "*Aman", woman joins it, man A again leaves "*Awoman", woman
    // again leaves "*.", and man B then gives "*Bman".
    for (const Step& s : steps) {
        PickConcept(1, s.number);
        Apply(14, 1);
        EXPECT_EQ(dlg.StructureWords.GetAt(1), s.word);
    }
    // A parenthesised word gives way to the key alone.
    PickConcept(1, 3);
    Apply(14, 2);
    EXPECT_EQ(dlg.StructureWords.GetAt(2), u"Awoman");
    // Cancel, no concept, or a phrase/clause label change nothing.
    PickConcept(1, 1, FALSE, FALSE);
    Apply(14, 2);
    // The picker says OK here but returns number 0, which must be treated like Cancel.
    PickConcept(1, 0);
    Apply(14, 2);
    PickConcept(1, 1);
    // The word at 3 is "*[" with the label "c-". The picker would answer with a valid noun, so the
    // unchanged word shows that the label alone rules the operation out.
    Apply(14, 3);
    EXPECT_EQ(Words(dlg), u"{ *Bman Awoman *[ }");
    EXPECT_EQ(dlg.PendingOperation, 14);  // stays armed for the next click
}

TEST_F(SelectConceptsStructureTest, InsertWordAndFeaturesGoThroughTheirPickers)
{
    Load(StructureOf({{u"{", u"c-"}, {u"}", u""}}));
    // With example-only set, the inserted key is put in parentheses: verb 1 becomes "(Ago)". The
    // next insertion at the same position goes in front of it, which is why Bman ends up first.
    PickConcept(2, 1, TRUE);
    Apply(15, 1);
    PickConcept(1, 2);
    Apply(15, 1);
    dlg.StructureWordIndex = -1;  // no position: just before the closing "}"
    // With -1 in place of a concept number the slot gets the word ".", while its label still comes
    // from the category: 1 gives "N-".
    dlg.InsertConceptSlot(1, -1, FALSE);
    EXPECT_EQ(Words(dlg), u"{ Bman (Ago) . }");
    EXPECT_EQ(Labels(dlg), u"c- N- V- N- ");

    int askedCategory = 0, askedKind = 0;
    CString askedLetters;
    // Records what the dialog passes in, then overwrites the letters through the reference, which
    // is how the picker hands back its result.
    Dlg::PickFeatures = [&](CQM1Doc*, int category, int kind, CString& letters) {
        askedCategory = category;
        askedKind = kind;
        askedLetters = letters;
        letters = u"ab,c";
        return TRUE;
    };
    dlg.StructureLabels.SetAt(1, u"N-x");
    Apply(13, 1);
    // Only the part after the dash goes to the picker and comes back: "N-x" is offered as "x" and
    // becomes "N-ab,c". The category prefix is never up for editing.
    EXPECT_EQ(dlg.StructureLabels.GetAt(1), u"N-ab,c");
    EXPECT_EQ(askedCategory, 1);
    EXPECT_EQ(askedKind, 9);
    EXPECT_EQ(askedLetters, u"x");
    Apply(13, 0);  // the clause: kind 21
    EXPECT_EQ(askedKind, 21);
    EXPECT_EQ(dlg.StructureLabels.GetAt(0), u"c-ab,c");
    Apply(13, 4);  // "}" has no label: no picker
    EXPECT_EQ(askedKind, 21);
    EXPECT_EQ(dlg.StructureLabels.GetAt(4), u"");
}

// Here the hooks keep their default pickers, so the operations open the real word dialog, and the
// scripted answers drive its controls.
TEST_F(SelectConceptsStructureTest, AddAndInsertWordOpenTheWordPickerWithoutExampleOnly)
{
    for (const char* db : {"English.mdb", "Ontology.mdb"})
        folder.CopyBuilt(db);
    doc.CurrentLanguage = u"English";
    // Needs a name: a temporary would be destroyed at the end of this line, before the first
    // dialog opens.
    const CLexiconWindowsRegistered lexiconWindows;
    Load(StructureOf({{u"{", u"c-"}, {u"*.", u"N-"}, {u"}", u""}}));
    // The picker chooses the concept whose number (1-based) is given, after
    // telling its kind and whether "Example Only" is on view.
    struct Asked {
        // The start values differ from what is expected later, so the checks can't pass unless the
        // scripted answer really ran.
        int mode = -1;
        int category = -1;
        bool exampleOnlyShown = true;
    } asked;
    // Arms one answer for one dialog, so it must be called again before each operation that opens
    // the picker. The number is captured by value because the answer runs after this lambda has
    // returned. It understands 3 for woman, a negative number for Cancel, and takes any other
    // number as man B.
    auto choose = [&](int number) {
        script.OnDialogOnce<CSelectTargetWordDlg>([&asked, number](CSelectTargetWordDlg& picker) {
            asked.mode = picker.m_mode;
            asked.category = picker.m_category;
            asked.exampleOnlyShown = picker.GetDlgItem(CSelectTargetWordDlg::IDC_EXAMPLE_ONLY)->IsWindowVisible();
            if (number < 0) {
                CTestScript::Click(picker, IDCANCEL);
                return;
            }
            // In mode 0 the picker serves any category, so one has to be selected before the word
            // list is read. In mode 4 the category is already fixed by the clicked word.
            if (picker.m_mode == 0)
                CTestScript::Select(picker, CSelectTargetWordDlg::IDC_CATEGORY, 1);  // the nouns
            // The nouns are man, man and woman: "stem - sense letter - gloss".
            const CString wanted = number == 3 ? u"woman - A - " : u"man - B - ";
            const std::vector<CString> words = CTestScript::ComboEntries(picker, CSelectTargetWordDlg::IDC_WORD_LIST);
            // Compares only the start of each entry, because the gloss that follows is not known
            // here. The index of the matching entry is what gets selected, so the order of the
            // list does not matter.
            for (int i = 0; i < int(words.size()); ++i)
                if (words[i].Left(wanted.GetLength()) == wanted)
                    CTestScript::Select(picker, CSelectTargetWordDlg::IDC_WORD_LIST, i);
            CTestScript::Click(picker, IDOK);
        });
    };

    choose(3);
    Apply(14, 1);  // Add Word: a source concept of the word's own category
    EXPECT_EQ(asked.mode, 4);
    EXPECT_EQ(asked.category, 1);
    EXPECT_FALSE(asked.exampleOnlyShown);
    EXPECT_EQ(dlg.StructureWords.GetAt(1), u"*Awoman");
    choose(-1);
    Apply(14, 1);  // Cancel changes nothing
    EXPECT_EQ(dlg.StructureWords.GetAt(1), u"*Awoman");

    choose(2);
    Apply(15, 2);  // Insert Word: any category
    EXPECT_EQ(asked.mode, 0);
    EXPECT_FALSE(asked.exampleOnlyShown);
    EXPECT_EQ(Words(dlg), u"{ *Awoman Bman }");
    EXPECT_EQ(Labels(dlg), u"c- N- N- ");
}

TEST_F(SelectConceptsStructureTest, FeaturesOpenTheFeaturePickerOverTheWordsLetters)
{
    for (const char* db : {"English.mdb", "Ontology.mdb"})
        folder.CopyBuilt(db);
    doc.CurrentLanguage = u"English";
    Load(StructureOf({{u"{", u"c-"}, {u"Aman", u"N-x"}, {u"}", u""}}));
    int category = 0, mode = 0;
    CString given;
    script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
        category = picker.Category;
        mode = picker.Mode;
        given = picker.FeatureText;
        CTestScript::Click(picker, IDCANCEL);
    });
    Apply(13, 1);
    EXPECT_EQ(category, 1);
    EXPECT_EQ(mode, 9);
    EXPECT_EQ(given, u"x");
    EXPECT_EQ(dlg.StructureLabels.GetAt(1), u"N-x");  // Cancel changes nothing
}

// Marking a "[" reaches to its matching "]", nested brackets included. Here the one at 1 closes at
// 7, not at the inner "]" at 5, so positions 1 to 7 change and Awoman at 8 does not.
TEST_F(SelectConceptsStructureTest, NotPresentMarksAWholeBracketAndClearsItAgain)
{
    Load(StructureOf({{u"{", u"c-"}, {u"[", u"c-"}, {u"Aman", u"N-"}, {u"[", u"c-"}, {u"Ago", u"V-"}, {u"]", u""},
                      {u".", u"N-"}, {u"]", u""}, {u"Awoman", u"N-"}, {u"}", u""}}));
    Apply(16, 1);
    EXPECT_EQ(Words(dlg), u"{ *[ *Aman *[ *Ago *] *. *] Awoman }");
    // The same operation on a marked bracket takes the "*" off all the words of its span again.
    Apply(16, 1);
    EXPECT_EQ(Words(dlg), u"{ [ Aman [ Ago ] . ] Awoman }");
    Apply(16, 8);
    EXPECT_EQ(dlg.StructureWords.GetAt(8), u"*Awoman");
    Apply(16, 0);  // the clause's own bracket: only itself
    EXPECT_EQ(Words(dlg), u"*{ [ Aman [ Ago ] . ] *Awoman }");
}

TEST_F(SelectConceptsStructureTest, NominalIndicesOnlyForNouns)
{
    Load(StructureOf({{u"{", u"c-"}, {u"Ago", u"V-"}, {u"Aman", u"N-"}, {u"}", u""}}));
    // The answer has to be queued before the operation, because the message box opens while Apply
    // is still running.
    script.AnswerMessageBox(IDOK);
    Apply(29, 1);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"You can only set indices for Nouns.  Please click on a Noun in the input structure."});
    EXPECT_EQ(dlg.NominalIndices[1], 0);

    script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& picker) {
        EXPECT_EQ(CTestScript::ComboEntries(picker, IDC_CATEGORY_LIST)[3], u"k");
        CTestScript::Select(picker, IDC_CATEGORY_LIST, 3);
        CTestScript::Click(picker, IDOK);
    });
    Apply(29, 2);
    // What is stored is the position in the picker's list, so choosing "k" at position 3 gives 3.
    // The value 0 stands for a word without an index.
    EXPECT_EQ(dlg.NominalIndices[2], 3);
    script.OnDialogOnce<CSelectSyntacticCategoryDlg>(
        [](CSelectSyntacticCategoryDlg& picker) { CTestScript::Click(picker, IDCANCEL); });
    Apply(29, 2);
    EXPECT_EQ(dlg.NominalIndices[2], 3);
}

// Deleting closes the gap: the words, labels and nominal indices to the right move one column
// left, and the selection stays at the same position or steps back to the new last word.
TEST_F(SelectConceptsStructureTest, DeletingRefusesTheClauseBoundariesAndKeepsASelection)
{
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    Load(StructureOf({{u"{", u"c-"}, {u"}", u""}}));
    // Position 0 holds "{" and position 1 holds "}"; each one is refused with a message of its
    // own.
    for (int position : {0, 1}) {
        dlg.StructureWordIndex = position;
        // 46 is the Windows virtual-key code of the Delete key. The handler takes it by pointer,
        // so each round gets a fresh variable.
        short key = 46;
        dlg.OnGrid1325KeyDown(&key, 0);
    }
    dlg.StructureWordIndex = -1;
    dlg.DeleteStructureWord();
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"You can't delete the main clause boundaries.",
                                                            u"You can't delete the main clause boundaries.",
                                                            u"You must select a word before you can delete it."}));
    EXPECT_EQ(Words(dlg), u"{ }");

    // This structure has no outer braces, so all of its words may be deleted.
    Load(StructureOf({{u"Aman", u"N-"}, {u"Ago", u"V-"}, {u"Awoman", u"N-"}}));
    dlg.NominalIndices[2] = 2;
    Apply(26, 1);
    EXPECT_EQ(Words(dlg), u"Aman Awoman");
    // Awoman moved from column 2 to 1 and brought its index 2 along. The mark 2 checked next is
    // the sign of the selected column, which now holds Awoman.
    EXPECT_EQ(dlg.NominalIndices[1], 2);
    EXPECT_EQ(dlg.ColumnMarks[1], 2);
    Apply(26, 1);  // the last one: the selection moves to the new last
    EXPECT_EQ(Words(dlg), u"Aman");
    EXPECT_EQ(dlg.StructureWordIndex, 0);
    EXPECT_EQ(dlg.ColumnMarks[0], 2);
}

// The limit is kept in two ways: loading cuts a longer text off with a message, while an insertion
// into a full structure is refused as a whole, so that no word drops off the end.
TEST_F(SelectConceptsStructureTest, AFullStructureRefusesAnotherWordAndKeepsAllItHas)
{
    CString text;
    // Makes 251 lines: "{" at 0, Aman at 1 to 249 and "}" at 250. The closing brace is the one
    // that no longer fits.
    for (int i = 0; i < 251; ++i)
        text += (i == 0 ? CString(u"{~|c-") : i == 250 ? CString(u"}~|") : CString(u"Aman~|N-")) + u"\r\n";
    script.AnswerMessageBox(IDOK);
    Load(text);
    EXPECT_EQ(dlg.StructureWordCount, 250);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The structure has more than 250 words.  Only its first "
                                                          u"250 words are shown and searched for."});
    // Messages pile up in the script, so the loading message is dropped here and the later list
    // holds the refusals alone.
    script.ClearMessages();

    const CString full = Words(dlg);
    // One answer for each of the three ways to ask for room: a bracket, a picked word and a direct
    // call of OpenStructureGap.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    Apply(5, 3);
    PickConcept(2, 1);
    Apply(15, 3);
    dlg.StructureWordIndex = 3;
    dlg.OpenStructureGap();
    EXPECT_EQ(Words(dlg), full);
    EXPECT_EQ(dlg.StructureWordCount, 250);
    // The refused insertion leaves its tool armed, so it can be used again once a word has been
    // deleted.
    EXPECT_EQ(dlg.PendingOperation, 15);
    const CString refused = u"The structure can't hold more than 250 words.  Delete a word before you add another one.";
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{refused, refused, refused}));

    // One word fewer: the 250th fits.
    Apply(26, 3);
    // The deletion left 249 words, so this bracket brings the count back to 250 exactly. It takes
    // position 3 and moves the Aman there to 4.
    Apply(5, 3);
    EXPECT_EQ(dlg.StructureWordCount, 250);
    EXPECT_EQ(dlg.StructureWords.GetAt(3), u"(");
    EXPECT_EQ(dlg.StructureWords.GetAt(4), u"Aman");
}

// The letters after the dash form values parted by commas, and each value shows its first letter.
// An empty value shows nothing and a leading "!" is skipped: in ",A,,!B,CD" the values yield A, B
// and C.
TEST_F(SelectConceptsStructureTest, LabelsShowTheirCategoryAndFirstValueLetters)
{
    struct Case {
        const char16_t* label;
        const char16_t* shown;
    } cases[] = {
        {u"N-,A,,!B,CD", u"N-.ABC"},
        {u"V-", u"V-."},
        {u"A-b", u"Adj-.b"},
        {u"d-xy,z", u"AdvP-xz"},
        {u"c-", u"C-"},
        {u"n-!", u"NP-"},
        {u"N-a~!~anything,b", u"N-a"},
        {u"N-zz#a,b$c", u"N-.ab"},
        {u"N-zz#a,b", u"N-."},
        {u"X-abc", u""},
        {u"", u""},
    };
    // Further rules the cases fix: phrase and clause labels get no dot, as "d-xy,z" gives
    // "AdvP-xz"; text from "~!~" on is not shown; "#" and "$" enclose the part to show, and
    // without the "$" no letters appear; an unknown category gives an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(dlg.FormatStructureLabel(c.label, 0), c.shown) << CString(c.label).ToUtf8();
}

// The first word of the rule's category decides. In the second case "*." is refused although a
// plain Ago follows it. A "*" or "&" before "." fails the check, while "*Ago", which names a
// concept, passes.
TEST_F(SelectConceptsStructureTest, ASearchNeedsAPresentWordOfTheCategory)
{
    const CString missing = u"Before you can start searching, you must enter at least one Verb into the input structure.";
    const CString optional =
        u"Because this rule is a Verb rule, the first Verb in the input structure cannot be tagged as 'Optional' or "
        u"'Not Present'.  Please reconfigure the input structure so that the first Verb is always present.";
    struct Case {
        CString text;
        BOOL valid;
        CString message;
    } cases[] = {
        {StructureOf({{u"{", u"c-"}, {u"Aman", u"N-"}, {u"}", u""}}), FALSE, missing},
        {StructureOf({{u"{", u"c-"}, {u"*.", u"V-"}, {u"Ago", u"V-"}, {u"}", u""}}), FALSE, optional},
        {StructureOf({{u"{", u"c-"}, {u"&.", u"V-"}, {u"}", u""}}), FALSE, optional},
        {StructureOf({{u"{", u"c-"}, {u"*Ago", u"V-"}, {u"}", u""}}), TRUE, u""},
        {StructureOf({{u"{", u"c-"}, {u".", u"V-a"}, {u"}", u""}}), TRUE, u""},
    };
    // Replaces the noun category from SetUp. Both messages name the category, so their texts hold
    // only for verbs.
    dlg.Category = 2;
    for (const Case& c : cases) {
        script.ClearMessages();
        if (!c.message.IsEmpty())
            script.AnswerMessageBox(IDOK);
        Load(c.text);
        EXPECT_EQ(dlg.ValidateSearchStructure(), c.valid) << c.text.ToUtf8();
        EXPECT_EQ(script.MessageTexts(), c.message.IsEmpty() ? std::vector<CString>{}
                                                             : std::vector<CString>{c.message});
    }
}

// The column comes from HotColumn and PointerInLeftHalf, which mouse movement sets. The event's
// own arguments are the same in all the cases, yet the results differ.
TEST_F(SelectConceptsStructureTest, AClickActsOnTheColumnOrTheNextOneForInsertions)
{
    struct Case {
        int operation;
        int hot;
        BOOL leftHalf;
        const char16_t* words;
        int index;
    } cases[] = {
        {14, 1, FALSE, u"{ Aman }", 1},      // Add Word: the clicked column
        {15, 1, FALSE, u"{ . Awoman }", 2},  // Insert Word: after it
        {15, 1, TRUE, u"{ Awoman . }", 1},   // left half: before it
        {0, 1, FALSE, u"{ . }", 1},          // no tool: only selects
        {5, -1, FALSE, u"{ . }", -7},        // no column under the pointer
    };
    for (const Case& c : cases) {
        Load(StructureOf({{u"{", u"c-"}, {u".", u"N-"}, {u"}", u""}}));
        // Add Word gets man A and the other operations get woman, so the resulting word tells
        // which pick was used.
        PickConcept(1, c.operation == 14 ? 1 : 3);
        // No column has the number -7. If it is still there after the click, the handler returned
        // without selecting anything.
        dlg.StructureWordIndex = -7;
        dlg.PendingOperation = c.operation;
        dlg.HotColumn = c.hot;
        dlg.PointerInLeftHalf = c.leftHalf;
        // Marks column 0 as selected beforehand. A click on column 1 has to take this mark away,
        // as only one column may be selected.
        dlg.ColumnMarks[0] = 2;
        dlg.OnGrid1325Event50(1, 0, 1, 0, nullptr);
        EXPECT_EQ(Words(dlg), c.words) << c.operation;
        EXPECT_EQ(dlg.StructureWordIndex, c.index) << c.operation;
        if (c.hot >= 0) {
            EXPECT_EQ(dlg.ColumnMarks[0], 0);
        }
        if (c.operation == 14) {  // the text follows the edit
            EXPECT_EQ(dlg.StructureText, StructureOf({{u"{", u"c-"}, {u"Aman", u"N-"}, {u"}", u""}}));
        }
    }
}

}  // namespace

// ---- The text search ----------------------------------------------------------

namespace {

constexpr int BibleText = 4;
constexpr int RuthBook = 8;

// The dialog on the demo project, opened for nouns; tests run their steps
// while it is open and then close it.
class SelectConceptsSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb", "Bible.mdb"})
            folder.CopyBuilt(db);
        // The old directory has to be read before it is changed, or TearDown could not go back to
        // it.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        doc.SetSourceText(u"Bible");
        doc.LoadSourceLexicons();
        doc.LoadTargetLexicon();
        doc.LoadSyntacticNames(FALSE);
        doc.SetDevelopmentReference(RuthBook, 1, 1, BibleText);
    }
    // Runs before the folder member is destroyed, so the process has already left that directory
    // by then.
    void TearDown() override
    {
        Dlg::FindStructureInVerse = nullptr;
        SetCurrentDirectory(m_oldFolder);
    }
    CString m_oldFolder;

    // Runs `steps` inside the open dialog, then closes it with OK.
    void WithDialog(const std::function<void(Dlg&)>& steps)
    {
        Dlg dlg;
        dlg.Document = &doc;
        dlg.Category = 1;
        dlg.SelectedConcepts = SelectedOnEntry;
        // The answer runs inside DoModal below, while dlg and steps are still alive, so capturing
        // them by reference is sound.
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            CTestScript::SetCheck(d, 1903, true);  // "Search Texts"
            // The range is Ruth 1:1 to 1:3 unless the steps change it. The current reference is
            // set together with the start, and tests that move the start move both.
            d.StartBook = d.EndBook = d.CurrentBook = RuthBook;
            d.StartChapter = d.EndChapter = d.CurrentChapter = 1;
            d.StartVerse = d.CurrentVerse = 1;
            d.EndVerse = 3;
            steps(d);
            // Runs even when an ASSERT inside the steps fails, because that only returns from the
            // steps. Otherwise the modal dialog would stay open and the test would hang.
            CTestScript::Click(d, IDOK);
        });
        dlg.DoModal();
    }

    // The structure matcher, scripted: per verse the token positions where
    // the structure matches, and for each the tokens it found at the picked
    // structure word (written into the verse arrays as the matcher does).
    struct Match {
        int position;
        CString found;  // the target-word entry of the picked word
    };
    // Keyed by verse number alone, without book or chapter. A verse that is not listed yields an
    // empty list and so no match.
    std::map<int, std::vector<Match>> matches;
    std::vector<std::pair<int, int>> calls;  // verse, start position
    // The hook refers to this fixture and to the open dialog, so it may only be called while that
    // dialog is open; TearDown clears it.
    void ScriptMatcher(Dlg& d)
    {
        Dlg::FindStructureInVerse = [this, &d](CQM1Doc& document, int count, int start, int category, CString,
                                               CString structure, CString, int mode, CWnd*) {
            EXPECT_EQ(category, 1);
            EXPECT_EQ(mode, 0);
            // Four tokens are written at positions 0 to 3 below, so the verse must have at least
            // that many.
            EXPECT_GT(count, 3);
            EXPECT_EQ(structure, d.StructureText);
            calls.emplace_back(d.CurrentVerse, start);
            // Our own tokens in the first positions of the loaded verse.
            const char16_t* words[] = {u"woman", u"land", u"son", u"famine"};
            // The capital letter in the label is the sense letter that makes up the concept key
            // with the word: woman with "N-1A" is Awoman. The plain "N-" of famine has none, so
            // famine can't be traced to a concept.
            const char16_t* labels[] = {u"N-1A", u"N-2A", u"N-3A", u"N-"};
            for (int i = 0; i < 4; ++i) {
                document.TranslationSourceWords.SetAt(i, words[i]);
                document.TranslationFeatures.SetAt(i, labels[i]);
            }
            // Returns the first match at or after the start position, so the matches of a verse
            // have to be listed in ascending order.
            for (const Match& m : matches[d.CurrentVerse])
                if (m.position >= start) {
                    document.TranslationTargetWords.SetAt(d.StructureWordIndex, m.found);
                    return m.position;
                }
            return -1;
        };
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CString SelectedOnEntry = u"^Aland,";
};

// After a match the search asks again from the next position, and goes to the next verse on -1.
// Verse 1 matches at 0 and 2 and is therefore asked from 0, 1 and 3; verse 2 matches at 5 and is
// asked from 0 and 6.
TEST_F(SelectConceptsSearchTest, TheSearchMarksTheConceptsFoundAtThePickedWordThroughTheRange)
{
    matches[1] = {{0, u"0"}, {2, u"1,2"}};  // two matches: both mark
    matches[2] = {{5, u"3,9999,x,"}};        // no sense letter, outside the verse, not a number
    WithDialog([&](Dlg& d) {
        ScriptMatcher(d);
        d.StructureText = StructureOf({{u"{", u"c-"}, {u".", u"N-"}, {u"}", u""}});
        d.LoadStructureGrid();
        d.StructureWordIndex = 1;
        // Must come before the search: it gives the concepts selected on entry the mark 2. Aland
        // is found as well, through token 1, but a find must not lower that mark to 1.
        d.MarkSelectedConcepts();
        EXPECT_TRUE(d.RunConceptSearch());
        EXPECT_TRUE(d.SearchRun);
        EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 3}, {2, 0}, {2, 6}, {3, 0}}));
        EXPECT_EQ(d.GetMark(d.FindConceptByKey(1, u"Awoman")), 1);
        EXPECT_EQ(d.GetMark(d.FindConceptByKey(1, u"Aland")), 2);  // selected stays selected
        EXPECT_EQ(d.GetMark(d.FindConceptByKey(1, u"Afamine")), 0);
        // The search reference stays at the last verse searched, while the current verse returns
        // to the start of the range.
        EXPECT_EQ(d.SearchReference, u"Ruth 1:3");
        EXPECT_EQ(d.CurrentVerse, 1);
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(1930)->IsWindowEnabled());
    });
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SelectConceptsSearchTest, CancelStopsAtTheNextVerseAndTheNextSearchStartsOver)
{
    matches[2] = {{0, u"0"}};
    WithDialog([&](Dlg& d) {
        ScriptMatcher(d);
        d.StructureWordIndex = 1;
        // Cancel arrives the first time the search handles waiting messages. Verse 1 has been
        // matched by then, and verse 2 is never asked.
        script.PressCancelAfterPumps(1);
        EXPECT_FALSE(d.RunConceptSearch());
        EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}}));
        EXPECT_EQ(d.CurrentVerse, 1);
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        calls.clear();
        EXPECT_TRUE(d.RunConceptSearch());
        EXPECT_EQ(calls.front(), (std::pair<int, int>{1, 0}));
        // The four calls are verse 1 from 0, verse 2 from 0 and, after its match at 0, from 1, and
        // verse 3 from 0. The earlier Cancel must not carry over into this run.
        EXPECT_EQ(calls.size(), 4u);
        EXPECT_EQ(d.GetMark(d.FindConceptByKey(1, u"Awoman")), 1);
    });
}

TEST_F(SelectConceptsSearchTest, ARangeEndingBeforeItsStartIsWalkedRoundTheEndOfTheText)
{
    // The demo text holds Ruth only: the walk passes quietly over the other
    // books, from the last verse of the text round to Ruth 1:2.
    matches[2] = {{0, u"0"}};
    WithDialog([&](Dlg& d) {
        ScriptMatcher(d);
        // Taken from the reference tables rather than written as numbers, so the start is the very
        // last verse of the text.
        const int last = CReferenceUtils::GetBookCount(d.SourceTextType, &doc);
        const int chapter = CReferenceUtils::GetChapterCount(last, d.SourceTextType);
        d.StartBook = d.CurrentBook = last;
        d.StartChapter = d.CurrentChapter = chapter;
        d.StartVerse = d.CurrentVerse = CReferenceUtils::GetVerseCount(last, chapter, d.SourceTextType, &doc);
        d.EndBook = RuthBook;
        d.EndChapter = 1;
        d.EndVerse = 2;
        EXPECT_TRUE(d.RunConceptSearch());
        EXPECT_TRUE(d.SearchRun);
        EXPECT_EQ(d.SearchReference, CReferenceUtils::FormatReference(RuthBook, 1, 2, d.SourceTextType, &doc));
        EXPECT_EQ(d.CurrentBook, last);
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        // Verses without tokens never reach the matcher, so the other books leave no calls. This
        // also keeps the scripted matches, which know only verse numbers, from applying to them.
        EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}}));
        EXPECT_EQ(d.GetMark(d.FindConceptByKey(1, u"Awoman")), 1);
    });
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{});
}

// The call still returns TRUE, since nobody cancelled, but SearchRun stays FALSE. The message
// comes once for the whole range of five verses.
TEST_F(SelectConceptsSearchTest, WithoutAMatcherTheSearchFindsNothingAndSaysSo)
{
    script.AnswerMessageBox(IDOK);
    WithDialog([&](Dlg& d) {
        Dlg::FindStructureInVerse = nullptr;
        d.EndVerse = 5;
        EXPECT_TRUE(d.RunConceptSearch());
        EXPECT_FALSE(d.SearchRun);
    });
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{u"Searching the texts for a structure is not available in this version, so no "
                                    u"concepts were found."}));
}

TEST_F(SelectConceptsSearchTest, AnEndVerseTheTextLacksEndsTheWalkAtTheChaptersEnd)
{
    WithDialog([&](Dlg& d) {
        ScriptMatcher(d);
        d.StartVerse = d.CurrentVerse = 21;
        d.EndVerse = 40;  // Ruth 1 has 22 verses
        EXPECT_TRUE(d.RunConceptSearch());
        EXPECT_TRUE(calls.empty());  // the demo text has no such verses: nothing to match in
        EXPECT_TRUE(d.SearchRun);
        // The walk covers verses 21 and 22 and stops there. It neither runs on into chapter 2 nor
        // counts up to 40, and it still counts as a completed search.
        EXPECT_EQ(d.SearchReference, u"Ruth 1:22");
    });
}

}  // namespace

namespace {

TEST_F(SelectConceptsSearchTest, TheStructureGridDrawsBracketsWordsLabelsAndMarks)
{
    WithDialog([&](Dlg& d) {
        d.StructureText = StructureOf({{u"{", u"c-"}, {u"(", u"n-"}, {u"Awoman,Aland", u"N-1,a"}, {u")", u""},
                                       {u"*Ahappen", u"V-"}, {u"[", u"c-"}, {u"&.", u"N-"}, {u"0----", u"A-"},
                                       {u"]", u""}, {u"^Aland", u"N-"}, {u"}", u""}});
        d.LoadStructureGrid();
        // Written straight into the array, so the grid has to be redrawn before the index can
        // appear in the picture.
        d.NominalIndices[2] = 2;
        d.SetColumnMark(6, 2);
        d.SetColumnMark(2, 1);
        d.RedrawStructureGrid();
        // Lets the pending paint events run first, so that the screenshot shows the finished grid.
        QApplication::processEvents();
        EXPECT_EQ(d.StructureGrid.GetColumns().GetCount(), 11);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/select-concepts-structure.png"));
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d.StructureGrid, CTestEnvironment::OutputFolder() + u"/shared/select-concepts-structure-grid.png"));
    });
}


TEST_F(SelectConceptsSearchTest, PointingAtALabelShowsWhatItsFeaturesMean)
{
    WithDialog([&](Dlg& d) {
        d.StructureText = StructureOf({{u"{", u"c-"}, {u"Aman", u"N-S"}, {u"}", u""}});
        d.LoadStructureGrid();
        d.RedrawStructureGrid();
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(d.StructureGrid.GetGrid()->GetCellRect(0, 1, 0, &l, &t, &r, &b));
        // The label is drawn below the word, so the word's text height plus two pixels leads from
        // the top of the cell into the label.
        const long labelY = long(t) + d.SourceTextHeight + 2;
        d.OnGrid1325MouseMove(0, 0, long(l) + 2, labelY);
        EXPECT_EQ(d.HotColumn, 1);
        EXPECT_TRUE(d.PointerInLeftHalf);
        ASSERT_TRUE(d.InfoWindowShown);
        CString text;
        d.InfoWindow.GetText(text, 1200);
        // The letter is the first source feature of nouns.
        EXPECT_NE(text.Find(u" Noun Number = Singular"), -1) << text.ToUtf8();
        // Along the same label the tip stays; the half follows the pointer.
        d.OnGrid1325MouseMove(0, 0, long(r) - 2, labelY);
        EXPECT_TRUE(d.InfoWindowShown);
        EXPECT_FALSE(d.PointerInLeftHalf);
        // Over the word: no tip.
        d.OnGrid1325MouseMove(0, 0, long(l) + 2, long(t) + 2);
        EXPECT_FALSE(d.InfoWindowShown);
        EXPECT_EQ(d.HotColumn, 1);
        // Well outside the cell on both axes. No column is under the pointer there, and a click
        // would then do nothing.
        d.OnGrid1325MouseMove(0, 0, long(r) + 400, long(b) + 400);
        EXPECT_EQ(d.HotColumn, -1);
    });
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
