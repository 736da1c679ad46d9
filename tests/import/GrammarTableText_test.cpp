// The texts the Word table importers build without a window: the names
// ticked, phrase structure items, and the edits of structure texts.
#include "import/Tables/GrammarTableText.h"

#include <gtest/gtest.h>

#include <map>

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString CrLf = u"\r\n";

AdpositionLookup Known(std::map<CString, CString> ids)
{
    return [ids](const CString& form) {
        const auto found = ids.find(form);
        return found == ids.end() ? CString() : found->second;
    };
}

TEST(GrammarTableText, TickedNamesAreStruckWholeAndOnce)
{
    const struct {
        LPCTSTR selection, name, left;
        BOOL taken;
    } cases[] = {
        {u"|A|B|", u"B", u"|A|", TRUE},
        {u"|A|A|", u"A", u"|A|", TRUE},
        // Only a whole ticked name is taken: no part of another.
        {u"|AB|", u"A", u"|AB|", FALSE},
        {u"|", u"A", u"|", FALSE},
    };
    for (const auto& c : cases) {
        CString selection = c.selection;
        EXPECT_EQ(TakeTickedName(selection, c.name), c.taken) << CString(c.selection).ToUtf8();
        EXPECT_EQ(selection, c.left);
    }
}

TEST(GrammarTableText, ItemsGoNextToALabelThatIsNotAtTheStartUnlessAllowed)
{
    CString rule = u"*0Conjoiners^*0Head^";
    EXPECT_FALSE(InsertBeforeLabel(rule, u"*0Conjoiners^", u"x^"));
    EXPECT_TRUE(InsertBeforeLabel(rule, u"*0Conjoiners^", u"x^", TRUE));
    EXPECT_TRUE(InsertAfterLabel(rule, u"*0Head^", u"y^"));
    EXPECT_FALSE(InsertAfterLabel(rule, u"*0Missing^", u"z^"));
    EXPECT_EQ(rule, u"x^*0Conjoiners^*0Head^y^");
}

TEST(GrammarTableText, AdpositionFormsAndTheFirstListedRule)
{
    EXPECT_EQ(AdpositionFormBefore(u"with "), u"with");
    EXPECT_EQ(AdpositionFormBefore(u"be"), u"be-");
    EXPECT_EQ(AdpositionFormAfter(u" ta"), u"ta");
    EXPECT_EQ(AdpositionFormAfter(u"ta"), u"-ta");
    CString group;
    int number = 7;
    FirstListedRule(u" Verbs - Motion - 12| Other - 1|", group, number);
    EXPECT_EQ(group, u"Verbs - Motion");
    EXPECT_EQ(number, 12);
    FirstListedRule(u"", group, number);
    EXPECT_EQ(group, u"");
}

// A group whose marking names no placeholder adds nothing, where it would
// have repeated the relation and adpositions of the group before it.
TEST(GrammarTableText, EachVerbGroupMarksOnlyItsOwnArgument)
{
    CString s = u"(~|n-,A,^" + CrLf + u"(~|n-,P,^" + CrLf;
    MarkVerbArguments(s, u"[kke X] [j nothing] [.Y]", u"[A he X] saw [P her Y].", Known({{u"ke", u"4"}}));
    EXPECT_EQ(s, u"(~|n-,A" + CString(u',', 11) + u"k,^~|-1~|0,^" + CrLf + u"Insert~|P-^~|4~|1" + CrLf + u"(~|n-,P,^" + CrLf);
}

TEST(GrammarTableText, ARaisedAgentIsCopiedIntoTheMainClauseAsThePatient)
{
    CString s = u"Asay~|V-^~|" + CrLf + u"(~|n-,P,^~|~|" + CrLf + u".~|N-^~|" + CrLf + u"[~|c-P,^~|~|" + CrLf +
                u"(~|n-,A,^~|~|" + CrLf + u".~|N-^~|" + CrLf + u".~|V-^~|" + CrLf;
    ComplementMarking m;
    m.Complementizer = u"bahwa";
    m.Relation = u"S";
    m.MarkingBefore = u"di";
    m.MarkingAfter = u"-nya";
    m.RaisedAgent = 1;
    m.ProCode = u"R";
    m.VerbFormCode = u"F";
    m.FormFeatureIndex = 3;
    MarkObjectComplement(s, m, Known({{u"di", u"7"}}));
    // The number after Copy counts the lines before the agent in the input
    // structure: the complementizer line is not one of them.
    EXPECT_EQ(s, u"Asay~|V-^~|" + CrLf + u"(~|n-,P,^~|Delete~|0" + CrLf + u")~|^~|Delete~|0" + CrLf +
                     u"Copy4~|n-,P,,,,,,,,,,,S,^~|-1~|1" + CrLf + u"Insert~|P-^~|7~|1" + CrLf +
                     u"CopyPhrase5~|N-^~|-1~|1" + CrLf + u"CopyPhrase6~|^~|-1~|1" + CrLf + u"[~|c-P,^~|~|" + CrLf +
                     u"Insert~|&Complementizer^~|bahwa~|1" + CrLf + u"(~|n-,A,^~|~|" + CrLf +
                     u".~|N-,,,,,,R,,,,,,,,,,,,,,,^~|~|0" + CrLf + u".~|V-,,,F,^~|~|0" + CrLf);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
