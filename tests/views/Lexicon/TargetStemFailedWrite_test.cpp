// A stem added with the lexicon view's New or the Source and Target view's
// New Target Stem, or deleted in the lexicon view, with the mapping tables
// and a row kept aside naming words past it, while a write fails and the
// program goes on (the disk full), at each write and commit in turn: the
// project read afresh has every concept naming its old words or its new
// ones, the failure is said once with its reason, and the open project
// holds what its file holds. A list that cannot take its new numbers
// leaves the words as they were the same way, whether a stem is added,
// typed over another or the words sorted.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include <QApplication>
#include <QKeyEvent>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "docshared/NewRootFeaturesDlg.h"
#include "document/KeptConcepts.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/FrameIds.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/Shards.h"
#include "tests/support/WordsOfConcepts.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The nouns and the noun lists the open document holds.
std::string NounsInMemory(CQM1Doc& doc)
{
    std::string held;
    const CTargetLexicon::Category* nouns = doc.TargetLexicon.Get(1);
    for (int k = 0; nouns && k < nouns->Count; ++k)
        held += nouns->Roots.GetAt(k).ToUtf8() + "\n";
    for (INT_PTR c = 0; c < doc.SourceConceptMappings[1].GetSize(); ++c)
        held += "[" + doc.SourceConceptMappings[1].GetAt(c).ToUtf8() + "]";
    return held;
}

// What a change left: the files read afresh, memory, and the boxes shown.
struct Left {
    std::string files, memory;
    std::vector<CString> said;
    bool failed = false;
    long writes = 0;
};

enum class Gesture { LexiconNew, NewTargetStem, LexiconDelete, SortAllWords, StemRetyped, None };

const char* NameOf(Gesture gesture)
{
    const char* const names[] = {"LexiconNew", "NewTargetStem", "LexiconDelete", "SortAllWords", "StemRetyped", "None"};
    return names[static_cast<int>(gesture)];
}

}  // namespace

class TargetStemChange : public TargetViewTest {
protected:
    std::string Folder() const { return m_folder.Path().ToUtf8(); }

    // The demo project opened afresh from its first copy, Orpah's nouns kept
    // aside as a delivered ontology without her leaves them, `prepare` run
    // on it, then the gesture made with the write `failAt` failing (0: none);
    // `word` is the stem added.
    Left Run(Gesture gesture, long failAt, const CString& word = u"olive",
             const std::function<void(CDaoDatabase&)>& prepare = {})
    {
        namespace fs = std::filesystem;
        CloseFrame();
        m_doc.reset();
        CDaoDatabase::ReleaseAllConnections();
        const std::string project = Folder() + "/English.mdb";
        if (!fs::exists(Folder() + "/First.mdb"))
            fs::copy_file(project, Folder() + "/First.mdb");
        for (const char* log : {"-wal", "-shm"})
            fs::remove(project + log);
        fs::copy_file(Folder() + "/First.mdb", project, fs::copy_options::overwrite_existing);

        CView* view = OpenWithCommand(gesture == Gesture::NewTargetStem ? ID_ONTOLOGY_NOUNS : ID_LEXICON_NOUNS);
        EXPECT_NE(view, nullptr);
        if (!view)
            return {};
        EXPECT_TRUE(m_doc->OpenDatabase(u"English"));
        kept_concepts::SetAside(*m_doc->CurrentDatabase, u"Noun_Mappings_English",
                                {u"Orpah", u"Moabite wife of Chilion", 0}, u"15~!~~!~~!~0~!~~!~~!~~!~");
        if (prepare)
            prepare(*m_doc->CurrentDatabase);
        // "olive" lands before Orpah; Naomi stands before her. The features
        // and the gloss asked after a stem is added are answered once for
        // every run (a failure may end the gesture before them).
        if (!m_answering) {
            m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
            m_script.OnDialog<CNewWordGlossDlg>([](CNewWordGlossDlg& d) {
                CTestScript::SetText(d, IDC_GLOSS_TEXT, u"  a fruit");
                CTestScript::Click(d, IDOK);
            });
            m_answering = true;
        }
        Left left;
        {
            CCollectedMessages boxes;
            failed_write::EveryConnection failing(failAt);
            switch (gesture) {
            case Gesture::LexiconNew:
                AnswerPrompt(word);
                view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_NEW, BN_CLICKED), 0);
                break;
            case Gesture::NewTargetStem:
                AnswerPrompt(word);
                CTestScript::Click(*view, IDC_ST_NEW_TARGET_STEM);
                break;
            case Gesture::LexiconDelete: {
                auto* lexicon = dynamic_cast<CTargetView*>(view);
                CDataGrid& grid = GridOf(*lexicon);
                EXPECT_EQ(grid.GetCellValue(13, 0), u"Naomi");
                Click(grid, 13, 1);
                AnswerPrompt(u"Naomi");
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                QApplication::sendEvent(DataGridClient(grid), &key);
                QApplication::processEvents();
                break;
            }
            case Gesture::StemRetyped: {
                // "year" typed over as the word, which moves it first.
                CDataGrid& grid = GridOf(*dynamic_cast<CTargetView*>(view));
                EXPECT_EQ(grid.GetCellValue(19, 0), u"year");
                AnswerPrompt(word);
                RightClick(grid, 19, 0);
                break;
            }
            case Gesture::SortAllWords: {
                auto* lexicon = dynamic_cast<CTargetView*>(view);
                lexicon->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_SETUP, BN_CLICKED), 0);
                CLexiconSetupDlg& setup = TargetViewTestAccess::Setup(*lexicon);
                SortAllWordsFromSetup(setup);
                CTestScript::Click(setup, IDCANCEL);
                break;
            }
            case Gesture::None:
                break;
            }
            left.failed = failing.Failed();
            left.writes = failing.Events();
            left.said = boxes.Texts();
        }
        left.memory = NounsInMemory(*m_doc);
        left.files = concept_words::WordsOfConcepts(Folder());
        return left;
    }
    bool m_answering = false;
};

class TargetStemFailedWrite : public TargetStemChange, public ::testing::WithParamInterface<Gesture> {};

TEST_P(TargetStemFailedWrite, EveryConceptNamesItsOldWordsOrItsNewOnes)
{
    // The gesture whole, then nothing: the two states a failure may leave.
    const Left whole = Run(GetParam(), 0);
    ASSERT_FALSE(whole.failed);
    EXPECT_EQ(whole.said, std::vector<CString>{});
    ASSERT_NE(whole.files.find("SetAsideMappings: [Orpah ]\n"), std::string::npos) << whole.files;
    const Left untouched = Run(Gesture::None, 0);
    ASSERT_NE(untouched.files, whole.files);
    EXPECT_NE(untouched.files.find("SetAsideMappings: [Orpah ]\n"), std::string::npos);
    const test_shards::Shard shard = test_shards::ThisShard();
    long at = shard.First();
    for (; at <= whole.writes; at = shard.Next(at)) {
        SCOPED_TRACE("the write or commit " + std::to_string(at) + " fails");
        const Left left = Run(GetParam(), at);
        ASSERT_TRUE(left.failed);
        // Said once, with the engine's reason after the lead-in.
        int reasons = 0;
        for (const CString& text : left.said)
            reasons += text.Find(u"--Exception: ") > 0 && text.Find(u"(English.mdb)") > 0 ? 1 : 0;
        EXPECT_EQ(reasons, 1) << ::testing::PrintToString(left.said);
        if (left.files == whole.files) {
            EXPECT_EQ(left.memory, whole.memory);
            continue;
        }
        EXPECT_EQ(left.files, untouched.files);
        EXPECT_EQ(left.memory, untouched.memory);
    }
}

// A list of the Greek source's first noun concept that would grow past what
// a field holds when its words move (each "9" becomes "10").
void NameTheNinthNounOften(CDaoDatabase& db)
{
    CString list = u"9";
    for (int k = 1; k < 200000; ++k)
        list += u",9";
    const CString sql = u"UPDATE Noun_Mappings_Greek SET Mappings = '" + list +
                        u"' WHERE ID = (SELECT min(ID) FROM Noun_Mappings_Greek)";
    db.Connection().Execute(sql.view());
}

constexpr const char16_t* TooLong = u"The text is too long to be saved: a text can hold at most 499,999 characters.";

// Such a list is refused when "bread" goes before the ninth noun, added or
// typed over "year": the words stay as they were, and every list names what
// it named.
TEST_F(TargetStemChange, AListThatWouldGrowTooLongKeepsTheWordOut)
{
    const Left untouched = Run(Gesture::None, 0, u"bread", &NameTheNinthNounOften);
    for (const Gesture gesture : {Gesture::LexiconNew, Gesture::NewTargetStem, Gesture::StemRetyped}) {
        SCOPED_TRACE(NameOf(gesture));
        const Left left = Run(gesture, 0, u"bread", &NameTheNinthNounOften);
        EXPECT_EQ(left.said, std::vector<CString>{TooLong});
        // Compared, not printed: the list is long.
        EXPECT_TRUE(left.files == untouched.files);
        EXPECT_TRUE(left.memory == untouched.memory);
    }
}

// And when Sort All Words puts "year" first: the words keep their order.
TEST_F(TargetStemChange, AListThatWouldGrowTooLongKeepsTheWordsUnsorted)
{
    RegisterLexiconWindows();
    UseYearFirstAlphabet();
    const Left untouched = Run(Gesture::None, 0, u"", &NameTheNinthNounOften);
    const Left left = Run(Gesture::SortAllWords, 0, u"", &NameTheNinthNounOften);
    EXPECT_EQ(left.said, std::vector<CString>{TooLong});
    EXPECT_TRUE(left.files == untouched.files);
    EXPECT_TRUE(left.memory == untouched.memory);
    CWindowOpeners::Unregister(OpenerWindow::Sorting);
    CWindowOpeners::Unregister(OpenerWindow::TargetAlphabet);
}

std::string GestureName(const ::testing::TestParamInfo<Gesture>& info) { return NameOf(info.param); }

INSTANTIATE_TEST_SUITE_P(Gestures, TargetStemFailedWrite,
                         ::testing::Values(Gesture::LexiconNew, Gesture::NewTargetStem, Gesture::LexiconDelete),
                         GestureName);

}  // namespace ZARN_UNITY_ID
}  // namespace
