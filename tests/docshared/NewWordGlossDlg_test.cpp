// The gloss and comment dialog: what each mode shows, the two-blank prefix,
// the target-font runs typed with Alt or stored with the texts, the audio
// section, and the context menu's insertions.
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "docshared/NewWordGlossDlg.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TypingInBoxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Each test fills the public members of a gloss dialog, opens it modally and lets a scripted
// handler act as the person typing, clicking and reading controls. Once the modal call has
// returned, the same members are read again, since they carry both the input and the answer. Texts
// come back with two leading blanks, and the third text also carries "~!~" and its list of
// target-font runs. The document and the script live for one test, while the word-document lookups
// are static members of the dialog, so a test that sets them must clear them. A handler has to be
// registered before the dialog or the store call that opens it.
const char16_t* const TargetFont = u"Doulos SIL";

// The member order matters at the end of a test: the script goes first, then the document, and the
// folder holding the database goes last.
class NewWordGlossDlgTest : public ::testing::Test {
protected:
    // A failed assertion here makes the test framework skip the test body, so no dialog is opened
    // without a target font.
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.SetTargetFontName(TargetFont, FALSE));
    }
    // The dialog only gets a pointer to the fixture's document. Mode has to be set before the
    // dialog opens, because the caption, the visible fields and the first focus follow from it.
    void Prepare(CNewWordGlossDlg& dlg, int mode)
    {
        dlg.Mode = mode;
        dlg.Document = &doc;
    }
    // Runs the dialog with the handler, after its first paint.
    INT_PTR Run(CNewWordGlossDlg& dlg, std::function<void(CNewWordGlossDlg&)> handler)
    {
        // The handler is registered first because DoModal does not return until the dialog is
        // ended. Each handler passed in therefore finishes with a click on OK or Cancel.
        script.OnDialogOnce<CNewWordGlossDlg>([handler](CNewWordGlossDlg& d) {
            d.UpdateWindow();
            AfxPumpMessages();
            EXPECT_FALSE(d.ReapplyFonts);
            handler(d);
        });
        // The return value is the button that ended the dialog, which most callers ignore in
        // favour of the members.
        return dlg.DoModal();
    }
    static CString Text(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    static void Type(CWnd& dlg, const char* letters) { TypingInBoxes::Type(dlg, letters); }
    static void RightClick(CWnd& box) { TypingInBoxes::RightClick(box); }

    // Declared before the document so that it is destroyed after it.
    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
};

TEST_F(NewWordGlossDlgTest, EachModeShowsItsFieldsCaptionAndLabelAndFocusesItsField)
{
    // One row per mode. The label is null where the third field is hidden, and the screenshot is
    // null where no picture is wanted.
    struct Case {
        int mode;
        const char16_t* caption;
        bool gloss, comment, third;
        const char16_t* thirdLabel;
        int focus;
        const char16_t* screenshot;
    };
    // The modes fall into three groups: 0 and 1 show all the fields, 2 and 6 show the comment
    // alone, and 3, 4 and 5 show the third field alone under different labels.
    const Case cases[] = {
        {0, u"Enter a Gloss and Comment for this Stem", true, true, true, u"Sample Sentences:", IDC_GLOSS_TEXT,
            u"gloss-stem.png"},
        {1, u"Edit this Concept's Gloss, Comment, and Brief Gloss", true, true, true, u"Brief Gloss", IDC_GLOSS_TEXT,
            u"gloss-concept.png"},
        {2, u"Enter a comment for this Lexical Form", false, true, false, nullptr, IDC_COMMENT_TEXT,
            u"gloss-lexical-form.png"},
        {3, u"Enter a Sample Sentence for this Word", false, false, true, u"Sample Sentence:", IDC_THIRD_TEXT, nullptr},
        {4, u"Enter a Comment for this Verse", false, false, true, u"Verse Comment:", IDC_THIRD_TEXT, nullptr},
        {5, u"Enter a Comment for the changes you made to this rule", false, false, true, u"Edit Comment:",
            IDC_THIRD_TEXT, u"gloss-rule-comment.png"},
        {6, u"Enter a comment for this Complex Concept", false, true, false, nullptr, IDC_COMMENT_TEXT, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CNewWordGlossDlg dlg;
        Prepare(dlg, c.mode);
        // All three texts are filled in every mode and without the prefix, so the checks after the
        // dialog also cover fields the mode hides: mode 2 shows no gloss, yet "house" still comes
        // back as "  house".
        dlg.Gloss = u"house";
        dlg.Comment = u"a building";
        dlg.SampleSentences = u"The house is big.";
        Run(dlg, [&](CNewWordGlossDlg& d) {
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, c.caption);
            EXPECT_EQ(d.GetDlgItem(IDC_GLOSS_TEXT)->IsWindowVisible(), c.gloss);
            EXPECT_EQ(d.GetDlgItem(IDC_COMMENT_TEXT)->IsWindowVisible(), c.comment);
            EXPECT_EQ(d.GetDlgItem(IDC_THIRD_TEXT)->IsWindowVisible(), c.third);
            EXPECT_EQ(d.GetDlgItem(IDC_THIRD_LABEL)->IsWindowVisible(), c.third);
            // Prepare leaves AudioSection alone, so the audio controls must stay hidden in every
            // mode.
            EXPECT_FALSE(d.GetDlgItem(IDC_SPECIFY_AUDIO_FILE)->IsWindowVisible());
            if (c.thirdLabel) {
                EXPECT_EQ(Text(d, IDC_THIRD_LABEL), c.thirdLabel);
            }
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), c.focus);
            if (c.screenshot) {
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    d, CTestEnvironment::OutputFolder() + u"/shared/" + c.screenshot));
            }
            CTestScript::Click(d, IDOK);
        });
        // Every text comes back with its two-blank prefix, the third with its runs.
        EXPECT_EQ(dlg.Gloss, u"  house");
        EXPECT_EQ(dlg.Comment, u"  a building");
        // Nothing was typed in the target font, so the run list after "~!~" is empty.
        EXPECT_EQ(dlg.SampleSentences, u"  The house is big.~!~");
    }
}

TEST_F(NewWordGlossDlgTest, TheTwoBlankPrefixIsKeptWhateverIsTyped)
{
    CNewWordGlossDlg dlg;
    Prepare(dlg, 0);
    // One blank is already there, and the dialog still puts two in front instead of topping it up
    // to two. The field therefore shows three.
    dlg.Comment = u" one blank";
    Run(dlg, [&](CNewWordGlossDlg& d) {
        EXPECT_EQ(Text(d, IDC_GLOSS_TEXT), u"  ");
        long start = -1, end = -1;
        d.GlossEdit.GetSel(start, end);
        // The caret starts behind the prefix, so the first typed letter becomes the third
        // character.
        EXPECT_EQ(start, 2);
        EXPECT_EQ(Text(d, IDC_COMMENT_TEXT), u"   one blank") << "a comment is never shortened";

        // Deleting a prefix blank brings it back; replacing everything with
        // one character leaves the prefix alone.
        d.CommentEdit.SetSel(0, 2);
        // Removing two of the three leading blanks leaves one, and the dialog must add one back to
        // reach the prefix of two.
        d.CommentEdit.ReplaceSel(u"");
        EXPECT_EQ(Text(d, IDC_COMMENT_TEXT), u"  one blank");
        CTestScript::Focus(d, IDC_THIRD_TEXT);
        Type(d, "ab");
        EXPECT_EQ(Text(d, IDC_THIRD_TEXT), u"  ab");
        // Selecting all covers the prefix as well as "ab". The typed "x" would replace everything,
        // so the field falls back to the bare prefix and the "x" is not kept.
        d.SampleEdit.SetSel(0, -1);
        Type(d, "x");
        EXPECT_EQ(Text(d, IDC_THIRD_TEXT), u"  ");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.Gloss, u"  ");
    EXPECT_EQ(dlg.Comment, u"  one blank");
    // Even a third text with nothing typed is stored with its "~!~" separator.
    EXPECT_EQ(dlg.SampleSentences, u"  ~!~");
}

TEST_F(NewWordGlossDlgTest, AltSwitchesTheTypingFontAndTheRunsCountThePrefix)
{
    CNewWordGlossDlg dlg;
    Prepare(dlg, 0);
    Run(dlg, [&](CNewWordGlossDlg& d) {
        // Mode 0 puts the focus in the gloss, so the letters land there without a click.
        Type(d, "ab");
        // Alt works as a toggle, not as a key to hold down: one press turns target typing on and
        // the next turns it off.
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_TRUE(d.TargetTyping);
        Type(d, "cd");
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_FALSE(d.TargetTyping);
        Type(d, "e");
        // Leaving the field goes back to Arial.
        CTestScript::PressKey(d, VK_MENU);
        // The font is switched to target just before this, so the check below shows that moving
        // the focus resets it.
        CTestScript::Focus(d, IDC_COMMENT_TEXT);
        EXPECT_FALSE(d.TargetTyping);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.Gloss, u"  abcde");
    // Runs are pairs of first and last position, counted from 1 with the prefix included. In "
    // abcde" the blanks are 1 and 2, "a" is 3 and "b" is 4, so "cd" gives 5,6.
    EXPECT_EQ(dlg.GlossFonts, u"5,6");
}

TEST_F(NewWordGlossDlgTest, StoredRunsShowInTheTargetFontAndComeBackAsTheyWere)
{
    // The sample carries its runs inside the text, after "~!~", while the gloss keeps them in a
    // separate member. Each row therefore states both forms, going in and coming out.
    struct Case {
        int fontType;
        const char16_t* sample;
        const char16_t* glossFonts;
        const char16_t* sampleOut;
        const char16_t* glossFontsOut;
    };
    const Case cases[] = {
        {0, u"  hello~!~3,4", u"3,4,6,99", u"  hello~!~3,4", u"3,4,6,7"},  // a run past the end is cut
        {0, u"  hello~!~x,2", u"", u"  hello~!~", u""},                     // a damaged list colours nothing
        {2, u"  hello~!~3,4", u"3,4", u"  hello~!~", u""},                  // Korean, Chinese, Japanese: no runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.sample).ToUtf8());
        // Set before the dialog is made, since this document value decides whether runs are kept.
        // With 2, both lists come back empty although valid runs went in.
        doc.SortingUnicodeFontType = c.fontType;
        CNewWordGlossDlg dlg;
        Prepare(dlg, 0);
        // Seven characters with the prefix: "ab" is 3 to 4 and "de" is 6 to 7. That is why the
        // stored run 6,99 comes back as 6,7.
        dlg.Gloss = u"  ab de";
        dlg.GlossFonts = c.glossFonts;
        dlg.SampleSentences = c.sample;
        Run(dlg, [&](CNewWordGlossDlg& d) {
            // The separator and the list behind it must never reach the field, not even when the
            // list is damaged.
            EXPECT_EQ(Text(d, IDC_THIRD_TEXT), u"  hello");
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(dlg.SampleSentences, c.sampleOut);
        EXPECT_EQ(dlg.GlossFonts, c.glossFontsOut);
    }
}

TEST_F(NewWordGlossDlgTest, TheAudioSectionPlaysItsFileAndAHiddenOneKeepsTheStoredTexts)
{
    const CString english = u"The dog runs.", target = u"Mbwa anakimbia.";
    // Not allowed by the caller, or not by the project: hidden, texts kept.
    for (const auto& [allowed, column] : {std::pair{FALSE, 1}, std::pair{TRUE, 0}}) {
        // The section needs both the caller's flag and the project's column. The two rounds switch
        // off one at a time, so neither is enough alone.
        doc.ShowColumnForAudioFiles = column;
        CNewWordGlossDlg dlg;
        Prepare(dlg, 0);
        dlg.AudioSection = allowed;
        dlg.AudioEnglishText = english;
        dlg.AudioTargetText = target;
        Run(dlg, [&](CNewWordGlossDlg& d) {
            EXPECT_FALSE(d.GetDlgItem(IDC_AUDIO_TARGET_TEXT)->IsWindowVisible());
            CTestScript::Click(d, IDOK);
        });
        // Hidden audio texts come back exactly as given, without the two-blank prefix that the
        // other texts receive.
        EXPECT_EQ(dlg.AudioEnglishText, english);
        EXPECT_EQ(dlg.AudioTargetText, target);
    }

    doc.ShowColumnForAudioFiles = 1;
    CNewWordGlossDlg dlg;
    Prepare(dlg, 0);
    dlg.AudioSection = TRUE;
    dlg.AudioEnglishText = english;
    dlg.AudioTargetText = target;
    // Queued for the first click on Play, which happens while no file is chosen and so brings up a
    // message.
    script.AnswerMessageBox(IDOK);
    // Only the path is used: the test creates no such file, and playing is observed through the
    // script's log.
    const CString wav = folder.Path() + u"/mbwa.wav";
    script.AnswerFileDialog(wav);
    Run(dlg, [&](CNewWordGlossDlg& d) {
        EXPECT_TRUE(d.GetDlgItem(IDC_AUDIO_TARGET_TEXT)->IsWindowVisible());
        EXPECT_EQ(Text(d, IDC_AUDIO_ENGLISH_TEXT), english);
        // Played once before and once after a file is specified: the first click must give the
        // message, the second the sound.
        CTestScript::Click(d, IDC_PLAY_AUDIO_FILE);
        CTestScript::Click(d, IDC_SPECIFY_AUDIO_FILE);
        EXPECT_EQ(Text(d, IDC_AUDIO_FILE), wav);
        CTestScript::Click(d, IDC_PLAY_AUDIO_FILE);
        CTestScript::SetText(d, IDC_AUDIO_TARGET_TEXT, u"Mbwa wanakimbia.");
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/gloss-audio.png"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"Please specify an audio file by clicking the Specify Audio File button."});
    ASSERT_EQ(script.FileRequests().size(), 1u);
    EXPECT_EQ(script.FileRequests()[0].defExt, u"wav");
    // A single entry shows that the first click on Play started no sound.
    EXPECT_EQ(script.Log(), std::vector<CString>{u"sound " + wav});
    EXPECT_EQ(dlg.AudioFile, wav);
    EXPECT_EQ(dlg.AudioTargetText, u"Mbwa wanakimbia.");
    EXPECT_EQ(dlg.AudioEnglishText, english);
}

TEST_F(NewWordGlossDlgTest, TheContextMenuOfTheCommentInsertsTheReferenceOrTheWordDocumentsVerse)
{
    ASSERT_TRUE(doc.SetDevelopmentReference(1, 3, 16, doc.CurrentSourceTextType));
    const CString reference = CReferenceUtils::FormatReference(1, 3, 16, doc.CurrentSourceTextType, &doc);
    // An empty reference would reduce the later check to blanks alone, and it would then prove
    // nothing about the insertion.
    ASSERT_FALSE(reference.IsEmpty());
    CNewWordGlossDlg dlg;
    Prepare(dlg, 0);
    dlg.Comment = u"";
    Run(dlg, [&](CNewWordGlossDlg& d) {
        // The gloss has no menu.
        RightClick(d.GlossEdit);
        // The message is sent directly, with the field's window handle as its first parameter, so
        // the dialog has to tell from that handle which field was clicked.
        d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.GlossEdit.GetSafeHwnd()), 0);
        EXPECT_TRUE(script.MenusShown().empty());

        CTestScript::Focus(d, IDC_COMMENT_TEXT);
        RightClick(d.CommentEdit);
        // The choice is queued before the message that opens the menu, because the menu waits for
        // an answer.
        script.AnswerContextMenu(ID_INSERT_CURRENT_REFERENCE);
        d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.CommentEdit.GetSafeHwnd()), 0);
        // Pending messages are delivered before the text is read, so a posted menu command has
        // taken effect by then.
        AfxPumpMessages();
        ASSERT_EQ(script.MenusShown().size(), 1u);
        const std::vector<AfxMenuChoice>& items = script.MenusShown()[0];
        ASSERT_EQ(items.size(), 2u);
        EXPECT_FALSE(items[0].enabled) << "no Word document is set for the text";
        EXPECT_EQ(items[1].text, u"Insert the Current Reference");
        // The empty comment holds only its prefix. The reference goes in behind it and is followed
        // by two more blanks.
        EXPECT_EQ(Text(d, IDC_COMMENT_TEXT), u"  " + reference + u"  ");
        CTestScript::Click(d, IDOK);
    });
    CString length;
    length.Format(u"%d", dlg.Comment.GetLength());
    // The run covers just the last character, the second blank after the reference. With a
    // reference of 8 characters the comment is 12 long and the run is "12,12".
    EXPECT_EQ(dlg.CommentFonts, length + u"," + length);

    // The verse of a Word document: its English text, then its target text
    // in the target font.
    CNewWordGlossDlg::FindWordDocumentVerse = [](CQM1Doc&, int, int, int, int, int, CString& english,
                                                  CString& target) {
        english = u"For God so loved";
        target = u"Kwa maana";
        return 0;
    };
    doc.CurrentSourceTextType = 4;
    CNewWordGlossDlg verse;
    Prepare(verse, 4);
    verse.SampleSentences = u"  Note";
    Run(verse, [&](CNewWordGlossDlg& d) {
        // The command is sent directly, without the context menu, and acts on the third field
        // because mode 4 shows no other.
        d.SendMessage(WM_COMMAND, ID_INSERT_WORD_DOCUMENT_COMMENT, 0);
        CTestScript::Click(d, IDOK);
    });
    // The lookup is static and would otherwise stay in place for the tests that follow.
    CNewWordGlossDlg::FindWordDocumentVerse = nullptr;
    // "  Note" ends at 6, two blanks bring it to 8, the English text of 16 ends at 24 and two
    // blanks end at 26. The nine letters and blank of "Kwa maana" fill 27 to 35, so the run 26,35
    // also takes in the blank just before them.
    EXPECT_EQ(verse.SampleSentences, u"  Note  For God so loved  Kwa maana~!~26,35");
}

// The Word-document entry is live only while a lookup is there that reads
// the text type's documents and a document is named for it.
TEST_F(NewWordGlossDlgTest, TheWordDocumentEntryIsLiveOnlyWhereTheLookupCanFindAVerse)
{
    ASSERT_TRUE(doc.SetStringProperty(7, u"bible.docx|"));
    ASSERT_TRUE(doc.SetStringProperty(2, u"grammar.docx"));
    ASSERT_TRUE(doc.SetStringProperty(4, u"community.docx"));
    const auto find = [](CQM1Doc&, int, int, int, int, int, CString&, CString&) { return 4; };
    const auto reads = [](int type) -> BOOL { return type == 3 || type == 4 || type == 6; };
    // Type 7 has a lookup installed but the second function turns it down, so the entry is grey.
    // The second row for type 4 differs from the first only in the missing lookup.
    struct Case {
        int type;
        bool lookup;
        bool live;
    } cases[] = {{4, true, true}, {6, true, true}, {7, true, false}, {4, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.lookup ? "" : " without a lookup"));
        // Both hooks are cleared at the start of every round, so a case without a lookup does not
        // inherit the one from the round before.
        CNewWordGlossDlg::FindWordDocumentVerse = nullptr;
        CNewWordGlossDlg::WordDocumentTypeServed = nullptr;
        if (c.lookup) {
            CNewWordGlossDlg::FindWordDocumentVerse = find;
            CNewWordGlossDlg::WordDocumentTypeServed = reads;
        }
        doc.CurrentSourceTextType = c.type;
        ASSERT_TRUE(doc.SetDevelopmentReference(1, 1, 1, c.type));
        CNewWordGlossDlg dlg;
        Prepare(dlg, 0);
        // The script outlives the rounds and its list of menus keeps growing, so this round's menu
        // is found at the old size.
        const std::size_t shown = script.MenusShown().size();
        Run(dlg, [&](CNewWordGlossDlg& d) {
            CTestScript::Focus(d, IDC_COMMENT_TEXT);
            RightClick(d.CommentEdit);
            script.AnswerContextMenu(ID_INSERT_CURRENT_REFERENCE);
            d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.CommentEdit.GetSafeHwnd()), 0);
            AfxPumpMessages();
            ASSERT_EQ(script.MenusShown().size(), shown + 1);
            EXPECT_EQ(static_cast<bool>(script.MenusShown()[shown][0].enabled), c.live);
            // Cancelling drops the inserted reference; only the state of the menu entry matters
            // here.
            CTestScript::Click(d, IDCANCEL);
        });
    }
    CNewWordGlossDlg::FindWordDocumentVerse = nullptr;
    CNewWordGlossDlg::WordDocumentTypeServed = nullptr;
}

}  // namespace

namespace {

// A new word's gloss, comment and sample sentence, asked by the store
// through the dialog the document opens by default.
TEST(NewStemGloss, ANewWordTakesTheTextsOfTheGlossDialogAndCancelLeavesThemEmpty)
{
    // A plain test with its own folder and document, because it goes through the store and needs
    // the ontology and an alphabet besides the language database.
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    folder.CopyBuilt("Ontology.mdb");
    CQM1Doc doc;
    doc.HasAlphabet = 1;
    doc.WriteSortingSequence(u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|"
                             u"u/U|v/V|w/W|x/X|y/Y|z/Z|",
        u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
    ASSERT_TRUE(doc.SetTargetFontName(TargetFont, FALSE));
    CTestScript script;
    CString caption;
    // The store opens the dialog itself, so the caption is copied out here and compared after the
    // call has returned.
    script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& d) {
        d.GetWindowText(caption);
        EXPECT_FALSE(d.GetDlgItem(IDC_SPECIFY_AUDIO_FILE)->IsWindowVisible());
        CTestScript::PressKey(d, 'I');
        CTestScript::PressKey(d, VK_MENU);
        CTestScript::PressKey(d, 'K');
        CTestScript::SetText(d, IDC_COMMENT_TEXT, u"  a place");
        CTestScript::SetText(d, IDC_THIRD_TEXT, u"  at home");
        CTestScript::Click(d, IDOK);
    });
    const CString id = doc.AddTargetWordWithGloss(5, u"at");
    EXPECT_FALSE(id.IsEmpty());
    EXPECT_EQ(caption, u"Enter a Gloss and Comment for this Stem");
    // The reference stays bound to the document's own category, so the second word added further
    // down is read through it too.
    const CTargetLexicon::Category& adpositions = *doc.TargetLexicon.Get(5);
    ASSERT_EQ(adpositions.Count, 1);
    EXPECT_EQ(adpositions.Glosses.GetAt(0), u"  ik");
    // "i" is character 3 in Arial and "k" is character 4 in the target font after Alt, which makes
    // a run of one character.
    EXPECT_EQ(adpositions.GlossFonts.GetAt(0), u"4,4");
    EXPECT_EQ(adpositions.Comments.GetAt(0), u"  a place");
    EXPECT_EQ(adpositions.SampleSentences.GetAt(0), u"  at home~!~");

    script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& d) { CTestScript::Click(d, IDCANCEL); });
    const CString second = doc.AddTargetWordWithGloss(5, u"by");
    // Cancel still adds the word and gives its id. Its gloss is truly empty, without even the
    // prefix.
    EXPECT_EQ(second, adpositions.EntryID.GetAt(1));
    EXPECT_EQ(adpositions.Glosses.GetAt(1), u"");
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

// A gloss that cannot be stored as one line of valid Unicode is refused, and
// so is the "~!~" that ends the third text before its run list, named as
// what the field holds in the mode: the dialog says what is wrong and stays
// open until it is mended. A comment may keep its line breaks.
TEST_F(NewWordGlossDlgTest, ATextTheStoreCannotKeepIsRefusedInTheDialogItself)
{
    // The first row ends in an unpaired low surrogate, which is not valid UTF-16. The last three
    // break the same rule in the third field, and the wording changes with the mode: sample
    // sentence, brief gloss or verse comment.
    const struct {
        int mode;
        int field;
        CString typed;
        const char16_t* refusal;
    } cases[] = {
        {0, IDC_GLOSS_TEXT, CString(u"  man") + CString(u'\xDC00'),
         u"A gloss may not contain a character that is not valid Unicode.  Please change the text."},
        {0, IDC_GLOSS_TEXT, u"  man\r\nwoman", u"A gloss may not contain a line break.  Please change the text."},
        {0, IDC_THIRD_TEXT, u"  He said ~!~ twice.",
         u"A sample sentence may not contain \"~!~\".  Please change the text."},
        {1, IDC_THIRD_TEXT, u"  man ~!~", u"A brief gloss may not contain \"~!~\".  Please change the text."},
        {4, IDC_THIRD_TEXT, u"  ~!~3,4", u"A verse comment may not contain \"~!~\".  Please change the text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.refusal).ToUtf8());
        // The script is shared by all rounds, so old messages must go before the exact comparison
        // below.
        script.ClearMessages();
        CNewWordGlossDlg dlg;
        Prepare(dlg, c.mode);
        bool stayedOpen = false;
        script.AnswerMessageBox(IDOK);
        const INT_PTR answer = Run(dlg, [&](CNewWordGlossDlg& d) {
            CTestScript::SetText(d, c.field, c.typed);
            CTestScript::Click(d, IDOK);
            // Taken between the two clicks on OK, while the refused text is still in the field.
            // Afterwards it could no longer tell a refusal from a normal close.
            stayedOpen = d.GetSafeHwnd() != nullptr && d.IsWindowVisible();
            CTestScript::SetText(d, c.field, u"  man");
            if (c.mode == 0)
                CTestScript::SetText(d, IDC_COMMENT_TEXT, u"  first line\r\nsecond line");
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(answer, IDOK);
        EXPECT_TRUE(stayedOpen);
        // Exactly one message means that the second OK, with the mended text, passed without
        // complaint.
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.refusal});
        // Only the third text gets the "~!~" suffix; the gloss comes back plain.
        EXPECT_EQ(c.field == IDC_GLOSS_TEXT ? dlg.Gloss : dlg.SampleSentences,
            c.field == IDC_GLOSS_TEXT ? u"  man" : u"  man~!~");
        if (c.mode == 0) {
            // Looks for the second line only, so the form in which the line break comes back is
            // left open.
            EXPECT_NE(dlg.Comment.Find(u"second line"), -1);
        }
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
