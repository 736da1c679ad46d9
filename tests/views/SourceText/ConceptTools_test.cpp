// The walks of the source text editor's concept tools over the brackets of
// an analysed verse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/ThetaGridCode.h"
#include "document/QM1Doc.h"
#include "ontology/OntologyWindows.h"
#include "ontology/WordListDlg.h"
#include "openers/WindowOpeners.h"
#include "resources/FrameIds.h"
#include "resources/ResourceIds.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/StoredConceptColumn.h"
#include "views/AnalysisDialogs/ArgumentStructureDlg.h"
#include "views/SourceText/EditTesselView.h"
#include "views/SourceText/SourceTextWindows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using V = CEditTesselView;
using Tokens = std::vector<std::pair<const char16_t*, const char16_t*>>;

// The captions windows are given while it lives, in order.
class TitlesShown : public QObject {
public:
    TitlesShown() { qApp->installEventFilter(this); }
    ~TitlesShown() override { qApp->removeEventFilter(this); }
    const std::vector<CString>& Shown() const { return m_titles; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            CWnd* main = AfxGetMainWnd();  // none in some fixtures
            if (widget->isWindow() && !widget->windowTitle().isEmpty() && (!main || widget != main->GetWidget()))
                m_titles.push_back(CString::FromUtf8(widget->windowTitle().toStdString()));
        }
        return false;
    }

private:
    std::vector<CString> m_titles;
};

class ConceptToolsTest : public MainViewTest {
protected:
    // A plain editor object on the demo document, the verse's tokens put
    // into the document's working arrays as a load leaves them.
    void LoadTokens(const Tokens& tokens)
    {
        if (!m_doc)
            OpenWithCommand(0, u"English");
        m_plain.Doc = m_doc.get();
        const int n = static_cast<int>(tokens.size());
        for (int k = 0; k < n + 3; ++k) {
            m_doc->TranslationSourceWords.SetAtGrow(k, k < n ? tokens[k].first : u"");
            m_doc->TranslationFeatures.SetAtGrow(k, k < n ? tokens[k].second : u"");
        }
        m_count = n;
    }
    int Concept(int category, const CString& stem)
    {
        for (int i = 0; i < m_doc->GetSourceConceptCount(category); ++i)
            if (m_doc->SourceConceptNames[category][i] == stem)
                return i;
        return -1;
    }
    V m_plain;
    int m_count = 0;
};

// {(king)(give)(gift)[(go)]}: an Agent, a Patient and a Participant
// proposition at the clause's own level.
const Tokens GiveVerse = {
    {u"{", u"C-IDp00NNNNN"},  // 0
    {u"(", u"NP-SANN.N"},     // 1 Agent
    {u"king", u"N-1A2SGA"},   // 2 participant 2
    {u")", u""},              // 3
    {u"(", u"VP-S....."},     // 4
    {u"give", u"V-1ArUINAN"}, // 5
    {u")", u""},              // 6
    {u"(", u"NP-SPNN.N"},     // 7 Patient
    {u"gift", u"N-1B3SIA"},   // 8
    {u")", u""},              // 9
    {u"[", u"C-AFp00NNN"},    // 10 Participant proposition
    {u"(", u"VP-S....."},     // 11
    {u"go", u"V-1ArUINAN"},   // 12
    {u")", u""},              // 13
    {u"]", u""},              // 14
    {u"}", u""},              // 15
};

TEST_F(ConceptToolsTest, ClauseAndPhraseBoundsAreFoundAroundAToken)
{
    LoadTokens({{u"{", u"C-IDp"}, {u"(", u"NP-SAN"}, {u"a", u"N-1A1"}, {u")", u""}, {u"b", u"Adv-1AN"},
        {u"(", u"VP-S"}, {u"c", u"V-1A"}, {u")", u""}, {u"}", u""}});
    EXPECT_EQ(m_plain.FindClauseStart(2), 0);
    EXPECT_EQ(m_plain.FindClauseStart(0), 0);  // the opener itself
    EXPECT_EQ(m_plain.FindClauseEnd(2, 9), 8);
    EXPECT_EQ(m_plain.FindPhraseStart(2), 1);
    EXPECT_EQ(m_plain.FindPhraseStart(4), -1);  // directly in the clause
    EXPECT_EQ(m_plain.FindPhraseEnd(1, 9), 3);
    EXPECT_EQ(m_plain.FindPhraseEnd(2, 9), 3);  // from a word: its phrase's ")"
    EXPECT_EQ(m_plain.FindPhraseEnd(-1, 9), -1);
    EXPECT_EQ(m_plain.FindPhraseEnd(1, 3), -1);  // the ")" at the limit is not seen
    EXPECT_TRUE(m_script.Messages().empty());

    LoadTokens(GiveVerse);
    EXPECT_EQ(m_plain.FindClauseEnd(10, m_count), 14);  // a "[" gives its "]"
    EXPECT_EQ(m_plain.FindClauseStart(12), 10);
    // A "]" gives the clause around the one it closes.
    EXPECT_EQ(m_plain.FindClauseStart(14), 0);
    // A word of the embedded clause stops at its "[": the phrases of the
    // clause around it are not its own.
    LoadTokens({{u"{", u"C-"}, {u"(", u"NP-SA"}, {u"[", u"C-A"}, {u"x", u"N-1A"}, {u"]", u""}, {u")", u""},
        {u"}", u""}});
    EXPECT_EQ(m_plain.FindPhraseStart(3), -1);
    EXPECT_EQ(m_plain.FindPhraseStart(4), 1);  // over the embedded clause
    // Positions outside the verse read nothing.
    EXPECT_EQ(m_plain.FindPhraseStart(-3), -1);
    EXPECT_EQ(m_plain.FindPhraseEnd(100000, 100001), -1);
    EXPECT_TRUE(m_script.Messages().empty());

    // A clause with no bracket around or after says so.
    LoadTokens({{u"a", u"N-1A"}, {u"b", u"N-1A"}});
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_plain.FindClauseStart(1), -1);
    EXPECT_EQ(m_plain.FindClauseEnd(0, 2), -1);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Error:  Couldn't find the beginning of this clause.",
                                           u"Error:  Couldn't find the end of this clause."}));
}

TEST_F(ConceptToolsTest, ArgumentsCountOnlyAtTheClausesOwnLevel)
{
    LoadTokens(GiveVerse);
    const int expected[] = {1, 1, 0, 0, 0, 0, 0, 0, 1};
    for (int role = 1; role <= 9; ++role)
        EXPECT_EQ(m_plain.ClauseHasArgument(role, 1, 15), expected[role - 1]) << role;
    EXPECT_EQ(m_plain.ClauseHasArgument(10, 1, 15), 0);
    const struct {
        int role;
        const char16_t* filler;
    } fillers[] = {{0, u""}, {1, u"kingA"}, {2, u"giftB"}, {3, u""}, {8, u""}, {9, u"[go-A]"}, {10, u""}};
    for (const auto& f : fillers)
        EXPECT_EQ(m_plain.GetRoleFiller(f.role, 1, 15), CString(f.filler)) << f.role;
    EXPECT_EQ(m_plain.GetClauseVerb(0, 15), CString(u"giveA"));
    EXPECT_EQ(m_plain.GetClauseVerb(10, 14), CString(u"goA"));
    EXPECT_EQ(m_plain.GetPhraseHead(1, 7, 9), CString(u"giftB"));
    EXPECT_EQ(m_plain.GetClauseAgentLabel(5, m_count), CString(u"2"));
    EXPECT_TRUE(m_script.Messages().empty());

    // An Agent only inside another phrase or inside an embedded clause is
    // no argument of the clause; a Participant proposition inside a noun
    // phrase is.
    LoadTokens({{u"{", u"C-"}, {u"(", u"NP-SP"}, {u"(", u"NP-SA"}, {u"x", u"N-1A1"}, {u")", u""},
        {u"[", u"C-AD"}, {u"(", u"NP-SA"}, {u"y", u"N-1A2"}, {u")", u""}, {u"]", u""}, {u")", u""}, {u"}", u""}});
    EXPECT_EQ(m_plain.ClauseHasArgument(1, 1, 11), 0);
    EXPECT_EQ(m_plain.ClauseHasArgument(2, 1, 11), 1);
    EXPECT_EQ(m_plain.ClauseHasArgument(9, 1, 11), 1);
    EXPECT_EQ(m_plain.GetRoleFiller(1, 1, 11), CString());
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_plain.GetClauseAgentLabel(3, m_count), CString(u"0"));
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Searched the clause but never found the Agent NP."}));

    // An Agent phrase whose noun stands in a nested phrase: the next noun of
    // that level, the Patient's, is taken.
    LoadTokens({{u"{", u"C-"}, {u"(", u"NP-SA"}, {u"(", u"NP-SN"}, {u"x", u"N-1A1"}, {u")", u""}, {u")", u""},
        {u"(", u"NP-SP"}, {u"y", u"N-1A7"}, {u")", u""}, {u"}", u""}});
    m_script.ClearMessages();
    EXPECT_EQ(m_plain.GetClauseAgentLabel(7, m_count), CString(u"7"));
    EXPECT_TRUE(m_script.Messages().empty());
    // An Agent phrase with no noun: its filler is empty, after a message.
    LoadTokens({{u"{", u"C-"}, {u"(", u"NP-SA"}, {u"z", u"Adj-1AA"}, {u")", u""}, {u"}", u""}});
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(m_plain.GetRoleFiller(1, 1, 4), CString());
    EXPECT_EQ(m_plain.GetClauseAgentLabel(2, m_count), CString(u"0"));
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Came to the end of the phrase but never found the noun.",
                                           u"Searched the Agent NP but never found the noun."}));
}

TEST_F(ConceptToolsTest, LabelCategoriesGoByTheProjectsAbbreviationsAndTheLongPrefixes)
{
    LoadTokens({});
    const std::pair<const char16_t*, int> cases[] = {{u"N-1A", 1}, {u"V-1A", 2}, {u"Adj-1AA", 3}, {u"Adv-1A", 4},
        {u"Adp-1A", 5}, {u"Con-1A", 6}, {u"Phr-1A", 7}, {u"Par-1A", 8}, {u"NP-SA", 101}, {u"VP-S", 102},
        {u"AdjP-SP", 103}, {u"AdvP-S", 104}, {u"C-IDp", 105}, {u"R-", 110}, {u"E-x", 120}, {u"", 0}, {u"N", 0},
        {u"period", 0}, {u"A-1AO.....", 3}, {u"a-1A.....", 4}, {u"P-1A.....", 5}, {u"C-1A.....", 6},
        {u"p-1A", 7}, {u"r-1A.....", 8}, {u"n-SNN", 101}, {u"v-S", 102}, {u"j-SP", 103}, {u"d-S", 104},
        {u"c-IDp", 105}, {u"x-1A", 0}};
    for (const auto& [label, code] : cases)
        EXPECT_EQ(m_plain.GetLabelCategory(label), code) << CString(label).ToUtf8();
}

TEST(ThetaGridCodeTest, OccurrencesSumUpIntoAlwaysSometimesAndNever)
{
    using C = CThetaGridCode;
    // A verb met with an Agent and a Patient, then with an Agent only.
    CString verb = C::WorkingForm(u"", u"ABCDEFGHI");
    verb = C::AddOccurrence(verb, {true, true, false, false, false, false, false, false, false});
    EXPECT_EQ(C::StoredForm(verb, 9), CString(u"AB_______"));
    verb = C::AddOccurrence(verb, {true, false, false, false, false, false, false, false, false});
    EXPECT_EQ(C::StoredForm(verb, 9), CString(u"Ab_______"));
    // A stored code goes on from where it stood.
    EXPECT_EQ(C::StoredForm(C::AddOccurrence(C::WorkingForm(u"A_c______", u"ABCDEFGHI"),
                                {true, true, false, false, false, false, false, false, false}),
                  9),
        CString(u"Abc______"));
    EXPECT_EQ(C::StoredForm(C::AddOccurrence(C::WorkingForm(u"___", u"ABC"), {true, false, false}), 3),
        CString(u"A__"));
    EXPECT_EQ(C::StoredForm(C::WorkingForm(u"aB_D", u"ABCD"), 4), CString(u"aB_D"));
    EXPECT_EQ(C::StoredForm(CString(), 6), CString(u"______"));
    // A code of another length is left as it is.
    EXPECT_EQ(C::AddOccurrence(C::WorkingForm(u"SI", u"ABCDEFGHI"), std::vector<bool>(9, true)), CString(u"SI"));
}

// One analysed verse with a word of each kind, written with the long label
// abbreviations ("NP-", "Adj-", ...) the concept tools read.
const char16_t* const ToolsVerse =
    u"~\\wd ~\\tg c-IDp00NNNN~\\lu {"
    u"~\\wd ~\\tg n-SANN.N~\\lu (~\\wd ~\\tg j-SA...~\\lu (~\\wd old~\\tg A-1AQ~\\lu old~\\wd ~\\tg ~\\lu )"
    u"~\\wd sons~\\tg N-1A1SGA~\\lu son/Awoman~\\wd ~\\tg ~\\lu )"
    u"~\\wd ~\\tg v-S.....~\\lu (~\\wd died~\\tg V-1ArUINAN~\\lu die~\\wd ~\\tg ~\\lu )"
    u"~\\wd ~\\tg n-SPNN.N~\\lu (~\\wd in~\\tg P-1A~\\lu in~\\wd land~\\tg N-1A2SIA~\\lu land"
    u"~\\wd ~\\tg ~\\lu )"
    u"~\\wd and~\\tg C-1A~\\lu and~\\wd there~\\tg a-1AP~\\lu there~\\wd with~\\tg P-1A~\\lu with"
    u"~\\wd and~\\tg C-1A~\\lu and~\\wd ~\\tg ~\\lu }~\\wd .~\\tg .-~\\lu .~";

class ConceptListsTest : public ConceptToolsTest {
protected:
    void SetUp() override
    {
        ConceptToolsTest::SetUp();
        RegisterOntologyWindows();
        RegisterSourceTextWindows();
        OpenWithCommand(0, u"English");
        const char16_t* const abbreviations[] = {u"N", u"V", u"Adj", u"Adv", u"Adp", u"Con", u"Phr", u"Par", u"NP",
            u"VP", u"AdjP", u"AdvP", u"C"};
        for (int entry = 0; entry < 13; ++entry) {
            CString text = m_doc->SyntacticNameTable[entry];
            text = text.Left(text.GetLength() - 1);
            m_doc->SyntacticNameTable.SetAt(entry, text.Left(text.ReverseFind(u';') + 1) + abbreviations[entry] + u";");
        }
        m_doc->GetDevelopmentReference(&m_book, &m_chapter, &m_verse, m_doc->CurrentSourceTextType);
        ASSERT_TRUE(m_doc->SaveAnalyzedVerse(m_book, m_chapter, m_verse, m_doc->CurrentSourceTextType, ToolsVerse, FALSE));
    }
    // The "Edit Bible and Lists of Concepts" view, from the main menu.
    V* ShowEditor()
    {
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_EDIT_BIBLE), 0), 0);
        QApplication::processEvents();
        return dynamic_cast<V*>(m_frame->GetActiveView());
    }
    CString Key() const
    {
        CString key;
        key.Format(u"%i|%i|%i|%i|", m_doc->CurrentSourceTextType, m_book, m_chapter, m_verse);
        return key;
    }
    // Update Occurrences in the Word List of a concept, as a person presses
    // it; the list the dialog shows afterwards.
    CString UpdateOccurrences(int category, int index)
    {
        CString shown;
        m_script.OnDialogOnce<CWordListDlg>([&](CWordListDlg& dialog) {
            EXPECT_TRUE(dialog.GetDlgItem(CWordListDlg::IDC_UPDATE_OCCURRENCES)->IsWindowEnabled());
            CTestScript::Click(dialog, CWordListDlg::IDC_UPDATE_OCCURRENCES);
            shown = dialog.OccurrenceText;
            CTestScript::Click(dialog, IDCANCEL);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = category;
        in.mode = 2;
        CString text;
        text.Format(u"%i^", index);
        in.text = text + m_doc->GetSourceConceptField(category, index, 12);
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::WordList, in, out, nullptr);
        return shown;
    }
    int m_book = 0, m_chapter = 0, m_verse = 0;
};

TEST_F(ConceptListsTest, EachKindOfWordGetsItsLineAndAnUpdateAddsOnlyNewLines)
{
    const CString key = Key();
    const struct {
        int category;
        const char16_t* stem;
        CString lines;
    } cases[] = {
        {1, u"son", key + u"dieA|A\r\n"},
        {1, u"woman", key + u"dieA|A\r\n"},  // the second concept of "son/Awoman"
        {1, u"land", key + u"dieA|P\r\n"},
        {2, u"die", key + u"p|A|sonA|landA|||||||\r\n"},  // always nine arguments
        {3, u"old", key + u"Q|||sonA||\r\n"},  // in the noun phrase of "son"
        {4, u"there", key + u"P|dieA||\r\n"},
        {5, u"in", key + u"dieA||landA|\r\n"},
        {5, u"with", key + u"|||[]\r\n"},  // in no phrase
        {6, u"and", key + u"\r\n"},  // twice in the verse, one line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.stem).ToUtf8());
        const int index = Concept(c.category, c.stem);
        ASSERT_GE(index, 0);
        m_doc->SetSourceConceptField(c.category, index, 12, CString());
        // An empty list starts with an empty line.
        EXPECT_EQ(UpdateOccurrences(c.category, index), u"\r\n" + c.lines);
        EXPECT_EQ(m_doc->GetSourceConceptField(c.category, index, 12), u"\r\n" + c.lines);
        EXPECT_TRUE(m_script.Messages().empty());
    }
    // A verse that adds nothing new writes nothing; a stored line that only
    // ends like the verse's line is another line.
    const int land = Concept(1, u"land");
    const CString stored = u"x" + key + u"dieA|P\r\n";
    m_doc->SetSourceConceptField(1, land, 12, stored);
    V plain;
    plain.Doc = m_doc.get();
    const int type = m_doc->CurrentSourceTextType;
    EXPECT_EQ(plain.CollectConceptOccurrences(m_book, m_chapter, m_verse, type, 1, land), 1);
    EXPECT_EQ(m_doc->GetSourceConceptField(1, land, 12), stored + key + u"dieA|P\r\n");
    V again;
    again.Doc = m_doc.get();
    EXPECT_EQ(again.CollectConceptOccurrences(m_book, m_chapter, m_verse, type, 1, land), 0);
    // No index outside the category's concepts is touched.
    EXPECT_EQ(again.CollectConceptOccurrences(m_book, m_chapter, m_verse, type, 1, -1), 0);
    EXPECT_EQ(again.CollectConceptOccurrences(m_book, m_chapter, m_verse, type, 1, m_doc->GetSourceConceptCount(1)), 0);
    EXPECT_EQ(again.CollectConceptOccurrences(m_book, m_chapter, m_verse, type, 9, 0), 0);
    EXPECT_TRUE(m_script.Messages().empty());
    CWindowOpeners::Unregister(OpenerWindow::ConceptOccurrences);
}

// An adverb phrase or an adposition's phrase that stands in a verb phrase is
// out of place: it is said, and the line is written with what was found.
TEST_F(ConceptListsTest, APhraseOutOfPlaceIsSaidAndItsLineStillWritten)
{
    const CString verse =
        u"~\\wd ~\\tg c-IDp00NNNN~\\lu {"
        u"~\\wd ~\\tg v-S.....~\\lu (~\\wd ~\\tg d-S.....~\\lu (~\\wd there~\\tg a-1AP~\\lu there"
        u"~\\wd ~\\tg ~\\lu )~\\wd died~\\tg V-1ArUINAN~\\lu die~\\wd ~\\tg ~\\lu )"
        u"~\\wd ~\\tg v-S.....~\\lu (~\\wd ~\\tg n-SPNN.N~\\lu (~\\wd in~\\tg P-1A~\\lu in"
        u"~\\wd land~\\tg N-1A2SIA~\\lu land~\\wd ~\\tg ~\\lu )~\\wd ~\\tg ~\\lu )"
        u"~\\wd ~\\tg ~\\lu }~\\wd .~\\tg .-~\\lu .~";
    const int type = m_doc->CurrentSourceTextType;
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(m_book, m_chapter, m_verse, type, verse, FALSE));
    const CString key = Key();
    // Both are said whichever concept the verse is read for.
    const std::vector<CString> said = {
        u"Found an embedded Adverb Phrase, but it isn't in a NP or AdjP.  Please correct this situation in " + key,
        u"The wrong type of phrase was found: VP-S......"};
    const struct {
        int category;
        const char16_t* stem;
        CString line;
    } cases[] = {
        {4, u"there", key + u"P|||\r\n"},   // no clause verb: the phrase stands in another
        {5, u"in", key + u"||landA|\r\n"},  // its object noun only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.stem).ToUtf8());
        const int index = Concept(c.category, c.stem);
        ASSERT_GE(index, 0);
        m_doc->SetSourceConceptField(c.category, index, 12, CString());
        m_script.ClearMessages();
        for (const CString& text : said)
            m_script.AnswerMessageBox(text, IDOK);
        V plain;
        plain.Doc = m_doc.get();
        EXPECT_EQ(plain.CollectConceptOccurrences(m_book, m_chapter, m_verse, type, c.category, index), 1);
        EXPECT_EQ(m_doc->GetSourceConceptField(c.category, index, 12), u"\r\n" + c.line);
        EXPECT_EQ(m_script.MessageTexts(), said);
    }
}

TEST_F(ConceptListsTest, ThetaGridsSumUpTheVersesScannedAndAreCleared)
{
    V* view = ShowEditor();
    ASSERT_NE(view, nullptr);
    for (int id : {V::IDC_GENERATE_THETA_GRIDS, V::IDC_CLEAR_THETA_GRIDS})
        EXPECT_TRUE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
    // The verse of the tools alone.
    view->StartVerse = view->EndVerse = m_verse;
    const auto pick = [&](int category) {
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([category](CSelectSyntacticCategoryDlg& picker) {
            EXPECT_EQ(picker.Mode, 1);
            CTestScript::Select(picker, IDC_CATEGORY_LIST, category - 1);
            CTestScript::Click(picker, IDOK);
        });
    };
    const auto code = [&](int category, const char16_t* stem) {
        const int index = Concept(category, stem);
        EXPECT_EQ(m_doc->SourceConceptFeatures[category][index], m_doc->GetSourceConceptField(category, index, 10))
            << CString(stem).ToUtf8();
        return m_doc->GetSourceConceptField(category, index, 10);
    };
    const auto store = [&](int category, const char16_t* stem, const char16_t* value) {
        const int index = Concept(category, stem);
        m_doc->SetSourceConceptField(category, index, 10, value);
        m_doc->SourceConceptFeatures[category].SetAt(index, value);
    };
    store(2, u"die", u"A_c______");
    store(2, u"go", u"A________");
    store(2, u"be", u"");
    store(3, u"old", u"");
    store(4, u"there", u"___");
    store(5, u"in", u"");
    store(6, u"and", u"");
    CScriptedOpener structure(OpenerWindow::ArgumentStructure, [](COpenedWindow& w, CWnd*) {
        w.Out.resultText = u"(NPA|son|)|die|";
        w.Out.glossTexts.gloss = u"the sons died";
        return IDOK;
    });
    const int die = Concept(2, u"die");
    const CString examples = m_doc->GetSourceConceptField(2, die, 11);

    const struct {
        int category;
        const char16_t* question;
        int examplesAnswer;  // 0: not asked
        std::vector<std::pair<const char16_t*, const char16_t*>> codes;
    } cases[] = {
        {2, u"Do you want to generate case frames for all of the verbs in the specified text?", IDYES,
            {{u"die", u"Abc______"}, {u"go", u"A________"}, {u"be", u"_________"}}},
        {3, u"Do you want to generate distributional information for all the adjectives in the specified text?", IDNO,
            {{u"old", u"GA_____"}}},
        {4, u"Do you want to generate distributional information for all the adverbs in the specified text?", 0,
            {{u"there", u"A__"}}},
        {5, u"Do you want to generate distributional information for all the adpositions in the specified text?", 0,
            {{u"in", u"A__"}, {u"with", u"A"}}},  // a code of another length is kept
        {6, u"Do you want to generate distributional information for all the conjunctions in the specified text?", 0,
            {{u"and", u"A___"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        m_script.ClearMessages();
        pick(c.category);
        m_script.AnswerMessageBox(c.question, IDYES);
        if (c.examplesAnswer)
            m_script.AnswerMessageBox(u"Do you also want to update the examples?", c.examplesAnswer);
        // The verse's short tags: said once, after the run; a run that made
        // codes says nothing more.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, V::IDC_GENERATE_THETA_GRIDS);
        ASSERT_EQ(m_script.Messages().size(), c.examplesAnswer ? 3u : 2u);
        const std::vector<CString> said = m_script.MessageTexts();
        EXPECT_EQ(said.back().Left(45), CString(u"Warning: Some features are missing for a word"));
        for (const auto& [stem, expected] : c.codes)
            EXPECT_EQ(code(c.category, stem), CString(expected)) << CString(stem).ToUtf8();
        EXPECT_EQ(view->CurrentVerse, m_verse);
    }
    // One example for the verb whose code the verse changed.
    ASSERT_EQ(structure.Calls.size(), 1u);
    EXPECT_EQ(structure.Calls[0].mode, 2);
    EXPECT_EQ(structure.Calls[0].text, CString(u"die-A"));
    EXPECT_EQ(structure.Calls[0].token, 0);
    CString line;
    line.Format(u"%i,%i,%i,%i|(NPA|son|)|die|~the sons died\r\n", m_doc->CurrentSourceTextType, m_book, m_chapter,
        m_verse);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, die, 11), examples + line);
    // A second run: the code sums up what was stored and what the verse
    // holds, so nothing changes and no example is asked for. (Answers given
    // by text stand for every box of that text.)
    pick(2);
    m_script.AnswerMessageBox(u"Do you also want to update the examples?", IDYES);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_GENERATE_THETA_GRIDS);
    EXPECT_EQ(code(2, u"die"), CString(u"Abc______"));
    EXPECT_EQ(structure.Calls.size(), 1u);

    // Nouns are refused; a cancelled picker does nothing; with Multiple
    // Texts and no text selected nothing is rewritten.
    m_script.ClearMessages();
    pick(1);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_GENERATE_THETA_GRIDS);
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) { p.EndDialog(IDCANCEL); });
    CTestScript::Click(*view, V::IDC_GENERATE_THETA_GRIDS);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"This routine gathers distributional information only "
                                                             u"for verbs, adjectives, adverbs, adpositions and "
                                                             u"conjunctions."}));
    store(2, u"be", u"");
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^1^8^1^5^0", 3));
    CTestScript::SetCheck(*view, V::IDC_MULTIPLE_TEXTS, true);
    pick(2);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_GENERATE_THETA_GRIDS);
    EXPECT_EQ(m_script.MessageTexts().back(),
        CString(u"No verse was scanned, so nothing was changed.  Please select at least one text."));
    EXPECT_EQ(code(2, u"be"), CString());
    CTestScript::SetCheck(*view, V::IDC_MULTIPLE_TEXTS, false);

    // Clearing adjectives keeps each one's semantic letter.
    m_script.ClearMessages();
    pick(3);
    m_script.AnswerMessageBox(u"Are you sure you want to clear all the distributional information for the Adjectives?",
        IDYES);
    m_script.AnswerMessageBox(u"Do you also want to clear the examples?", IDNO);
    CTestScript::Click(*view, V::IDC_CLEAR_THETA_GRIDS);
    EXPECT_EQ(code(3, u"old"), CString(u"G"));
    EXPECT_EQ(code(3, u"big"), CString(u"Q"));
    pick(2);
    m_script.AnswerMessageBox(IDYES);  // the question about the verbs
    m_script.AnswerMessageBox(u"Do you also want to clear the examples?", IDYES);
    CTestScript::Click(*view, V::IDC_CLEAR_THETA_GRIDS);
    EXPECT_EQ(code(2, u"die"), CString());
    EXPECT_TRUE(m_doc->GetSourceConceptField(2, die, 11).IsEmpty());
    EXPECT_EQ(m_script.Messages().size(), 4u);
}

// The Argument Structure dialog a run opens for an example says why it
// refuses an OK while the person is in it, as it does when opened alone.
TEST_F(ConceptListsTest, TheExampleDialogOfARunSaysItsRefusalsAtOnce)
{
    RegisterArgumentStructureWindow();
    V* view = ShowEditor();
    ASSERT_NE(view, nullptr);
    view->StartVerse = view->EndVerse = m_verse;
    const int die = Concept(2, u"die");
    ASSERT_GE(die, 0);
    m_doc->SetSourceConceptField(2, die, 10, u"");
    m_doc->SourceConceptFeatures[2].SetAt(die, u"");
    const CString examples = m_doc->GetSourceConceptField(2, die, 11);
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& picker) {
        CTestScript::Select(picker, IDC_CATEGORY_LIST, 1);
        CTestScript::Click(picker, IDOK);
    });
    m_script.AnswerMessageBox(u"Do you want to generate case frames for all of the verbs in the specified text?", IDYES);
    m_script.AnswerMessageBox(u"Do you also want to update the examples?", IDYES);
    std::vector<CString> seenInTheDialog;
    m_script.OnDialogOnce<CArgumentStructureDlg>([&](CArgumentStructureDlg& d) {
        m_script.AnswerMessageBox(u"Please enter the gloss.", IDOK);
        CTestScript::Click(d, IDOK);
        seenInTheDialog = m_script.MessageTexts();
        EXPECT_TRUE(d.IsWindowVisible());
        CTestScript::SetText(d, 1124, u"the sons died");
        CTestScript::Click(d, 1288);  // Select All
        CTestScript::Click(d, IDOK);
    });
    m_script.AnswerMessageBox(IDOK);  // the verse's short tags
    CTestScript::Click(*view, V::IDC_GENERATE_THETA_GRIDS);
    ASSERT_FALSE(seenInTheDialog.empty());
    EXPECT_EQ(seenInTheDialog.back(), CString(u"Please enter the gloss."));
    // Said once, in the dialog, not again after the run.
    const std::vector<CString> said = m_script.MessageTexts();
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                  [](const CString& text) { return text.Find(u"Please enter the gloss.") >= 0; }),
        1);
    CString line;
    line.Format(u"%i,%i,%i,%i|", m_doc->CurrentSourceTextType, m_book, m_chapter, m_verse);
    const CString stored = StoredConceptColumn(m_folder.Path(), u"Verbs", u"die", u"Examples");
    EXPECT_EQ(stored.Left(examples.GetLength()), examples);
    EXPECT_EQ(stored.Mid(examples.GetLength()).Left(line.GetLength()), line);
    EXPECT_EQ(stored.Right(16), CString(u"~the sons died\r\n"));
}

TEST_F(ConceptListsTest, TwoClausesWithoutAnAgentAreTheSameParticipant)
{
    // "old" stands in its clause right before an embedded clause; neither
    // clause has an Agent.
    const CString verse = u"~\\wd ~\\tg c-IDp00NNNN~\\lu {~\\wd ~\\tg n-SPNN.N~\\lu (~\\wd land~\\tg N-1A3SIA~\\lu land"
                          u"~\\wd ~\\tg ~\\lu )~\\wd old~\\tg A-1AQ~\\lu old~\\wd ~\\tg c-PDp00NNNN~\\lu ["
                          u"~\\wd ~\\tg v-S.....~\\lu (~\\wd go~\\tg V-1ArUINAN~\\lu go~\\wd ~\\tg ~\\lu )~\\wd ~\\tg ~\\lu ]"
                          u"~\\wd ~\\tg ~\\lu }~\\wd .~\\tg .-~\\lu .~||||||||||||||||||||||||||||||||||||";
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(m_book, m_chapter, m_verse, m_doc->CurrentSourceTextType, verse, FALSE));
    V* view = ShowEditor();
    ASSERT_NE(view, nullptr);
    view->StartVerse = view->EndVerse = m_verse;
    const int old = Concept(3, u"old");
    m_doc->SetSourceConceptField(3, old, 10, u"");
    m_doc->SourceConceptFeatures[3].SetAt(old, u"");
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& picker) {
        CTestScript::Select(picker, IDC_CATEGORY_LIST, 2);
        CTestScript::Click(picker, IDOK);
    });
    m_script.AnswerMessageBox(IDYES);  // the question
    m_script.AnswerMessageBox(u"Do you also want to update the examples?", IDNO);
    m_script.AnswerMessageBox(IDOK);  // what the scan found, once
    CTestScript::Click(*view, V::IDC_GENERATE_THETA_GRIDS);
    // Both agents read "0": a clausal complement of the same participant (D).
    EXPECT_EQ(m_doc->GetSourceConceptField(3, old, 10), CString(u"G___D__"));
    const std::vector<CString> said = m_script.MessageTexts();
    ASSERT_GE(said.size(), 1u);
    EXPECT_GE(said.back().Find(u"Searched the clause but never found the Agent NP."), 0);
}

// Two generic genitives of famine (in "son" and in "land"), one of them
// twice, and one whose head noun stands deeper than its phrase.
const char16_t* const GenitivesVerse =
    u"~\\wd ~\\tg c-IDp00NNNN~\\lu {"
    u"~\\wd ~\\tg n-SANN.N~\\lu (~\\wd sons~\\tg N-1A1SGA~\\lu son"
    u"~\\wd ~\\tg n-SNNN.N~\\lu (~\\wd of~\\tg P-1A~\\lu -Generic Genitive~\\wd famine~\\tg N-1A2SIA~\\lu famine"
    u"~\\wd ~\\tg ~\\lu )~\\wd ~\\tg ~\\lu )"
    u"~\\wd ~\\tg n-SPNN.N~\\lu (~\\wd land~\\tg N-1A3SIA~\\lu land"
    u"~\\wd ~\\tg n-SNNN.N~\\lu (~\\wd of~\\tg P-1A~\\lu -Generic Genitive~\\wd famine~\\tg N-1A2SIA~\\lu famine"
    u"~\\wd ~\\tg ~\\lu )~\\wd ~\\tg ~\\lu )"
    u"~\\wd ~\\tg n-SNNN.N~\\lu (~\\wd sons~\\tg N-1A1SGA~\\lu son"
    u"~\\wd ~\\tg n-SNNN.N~\\lu (~\\wd of~\\tg P-1A~\\lu -Generic Genitive~\\wd famine~\\tg N-1A2SIA~\\lu famine"
    u"~\\wd ~\\tg ~\\lu )~\\wd ~\\tg ~\\lu )"
    u"~\\wd ~\\tg n-SNNN.N~\\lu (~\\wd in~\\tg P-1A~\\lu in~\\wd name~\\tg N-1A2SIA~\\lu name"
    u"~\\wd ~\\tg n-SNNN.N~\\lu (~\\wd of~\\tg P-1A~\\lu -Generic Genitive"
    u"~\\wd ~\\tg n-SNNN.N~\\lu (~\\wd woman~\\tg N-1A2SIA~\\lu woman~\\wd ~\\tg ~\\lu )"
    u"~\\wd ~\\tg ~\\lu )~\\wd ~\\tg ~\\lu )"
    u"~\\wd ~\\tg ~\\lu }~\\wd .~\\tg .-~\\lu .~";

TEST_F(ConceptListsTest, ThingThingListsAreBuiltWholeThenReplaceTheOldOnes)
{
    ASSERT_TRUE(
        m_doc->SaveAnalyzedVerse(m_book, m_chapter, m_verse, m_doc->CurrentSourceTextType, GenitivesVerse, FALSE));
    V* view = ShowEditor();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetDlgItem(V::IDC_THING_THING_LISTS)->IsWindowEnabled());
    view->StartVerse = view->EndVerse = m_verse;
    // The question and the progress window name what is written: the
    // project's own table.
    const CString question = u"Are you sure that you want to build new Generic Genitive Thing-Thing Relationship lists "
                             u"and save them in the Noun_Mappings_English table of the project English?";
    TitlesShown titles;
    const int famine = Concept(1, u"famine"), son = Concept(1, u"son");
    const auto stored = [&](int index) { return m_doc->GetSourceConceptField(1, index, 15); };
    m_doc->SetSourceConceptField(1, son, 15, u"Aold^|");
    m_script.AnswerMessageBox(question, IDNO);
    CTestScript::Click(*view, V::IDC_THING_THING_LISTS);
    EXPECT_EQ(stored(son), CString(u"Aold^|"));

    const CString firstGloss = m_doc->ExpressionGlosses.GetAt(0), firstText = m_doc->ExpressionTexts.GetAt(0);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(question, IDYES);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_THING_THING_LISTS);
    // Met first in "son", then in "land": stored sorted by gloss.
    EXPECT_EQ(stored(famine), CString(u"Aland^|Ason^|"));
    EXPECT_TRUE(stored(son).IsEmpty());  // no genitive of its own any more
    ASSERT_FALSE(titles.Shown().empty());
    EXPECT_EQ(titles.Shown().back(), u"Saving the new Thing-Thing Relationship lists in the Noun_Mappings_English "
                                     u"table of the project English ...");
    EXPECT_EQ(m_doc->ExpressionGlosses.GetAt(0), firstGloss);
    EXPECT_EQ(m_doc->ExpressionTexts.GetAt(0), firstText);
    ASSERT_EQ(m_script.Messages().size(), 2u);
    EXPECT_GE(m_script.MessageTexts().back().Find(u"Something went wrong.  Couldn't find the head noun."), 0);

    // A text whose lists cannot be sorted keeps the order met, and says so
    // once for all of them.
    m_doc->CurrentSourceTextType = 3;
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_THING_THING_LISTS);
    m_doc->CurrentSourceTextType = 4;
    EXPECT_EQ(stored(famine), CString(u"Ason|Aland|"));
    ASSERT_EQ(m_script.Messages().size(), 2u);
    const CString summary = m_script.MessageTexts().back();
    const CString refusal = u"You may sort the expressions by Glosses only when the source text is the English Bible "
                            u"or Enlgish Grammar Introduction.";
    EXPECT_GE(summary.Find(refusal), 0);
    EXPECT_EQ(summary.Find(refusal, summary.Find(refusal) + 1), -1);

    // A project without the table says so plainly before anything runs.
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    m_doc->CloseTableDef();
    m_doc->CurrentDatabase->DeleteTableDef(u"Noun_Mappings_English");
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, V::IDC_THING_THING_LISTS);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"The project English has no Noun_Mappings_English table, so no Thing-Thing Relationship "
                             u"lists can be saved in it.  Nothing was changed."});
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
