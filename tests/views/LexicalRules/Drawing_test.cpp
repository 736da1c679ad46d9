// How the tree's items are drawn: the tree font, the selection colours of
// modes 1 and 5, where text starts, and the target-font runs of a name.
#include "tests/views/LexicalRules/LexicalRulesFixture.h"

class LexicalRulesDrawing : public LexicalRulesTest {
protected:
    // The custom-draw notification of one item's paint.
    NMTVCUSTOMDRAW ItemPaint(DWORD stage, UINT state, LRESULT& result)
    {
        NMTVCUSTOMDRAW draw;
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        draw.nmcd.hdr.idFrom = IDC_LR_RULE_TREE;
        draw.nmcd.dwDrawStage = stage;
        draw.nmcd.rc = RECT{0, 0, 200, 16};
        draw.nmcd.uItemState = state;
        draw.clrText = 0x123456;
        draw.clrTextBk = 0x654321;
        m_dlg->OnCustomdrawRuleTree(&draw.nmcd.hdr, &result);
        return draw;
    }
};

using Piece = CLexicalRulesDlg::RuleTextPiece;

void PrintTo(const Piece& piece, std::ostream* os)
{
    *os << '"' << piece.text.ToUtf8() << '"' << (piece.targetFont ? " (target)" : "");
}

TEST_F(LexicalRulesDrawing, NamesSplitIntoTreeAndTargetFontRuns)
{
    struct Case {
        const char16_t* name;
        BOOL on;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        // Positions count the two blanks that are not shown.
        {u"  abcdefghiXYZUVW^12,17", TRUE, {{u"3. Table:  ", FALSE}, {u"abcdefghi", FALSE}, {u"XYZUVW", TRUE},
                                                {u"", FALSE}}},
        {u"Plain name^", FALSE, {{u"3. Table:  Plain name OFF", FALSE}}},
        {u"ab XY cd ZW^4,5,10,11", FALSE, {{u"3. Table:  ", FALSE}, {u"ab ", FALSE}, {u"XY", TRUE},
                                               {u" cd ", FALSE}, {u"ZW", TRUE}, {u" OFF", FALSE}}},
        // Runs past the end or out of order give empty pieces, never a
        // read outside the name.
        {u"short^2,40,1,1", TRUE, {{u"3. Table:  ", FALSE}, {u"s", FALSE}, {u"hort", TRUE}, {u"", FALSE},
                                       {u"", TRUE}, {u"", FALSE}}},
        {u"ab^-2147483648,2147483647", TRUE, {{u"3. Table:  ", FALSE}, {u"", FALSE}, {u"ab", TRUE}, {u"", FALSE}}},
        {u"^", FALSE, {{u"3. Table:   OFF", FALSE}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLexicalRulesDlg::RuleTextPieces(3, u"Table:  ", c.name, c.on), c.pieces)
            << CString(c.name).ToUtf8();
}

TEST_F(LexicalRulesDrawing, TextStartsWhereTheItemsLevelPutsIt)
{
    struct Case {
        int mode;
        DWORD_PTR data;
        const char16_t* text;
        int offset;
    };
    const Case cases[] = {
        {1, 0, u"Noun Forms", 37},
        {1, 200, u"Dual", 53},
        {1, 203, u"3. x", 70},
        {5, 0, u"Transfer Grammar", 37},
        {5, 0, u"Pronoun and Switch Reference Rules", 55},
        {5, 1300000000, u"Identification Rules", 73},
        {5, 1400000000, u"Spellout Rules", 73},
        {5, 1400100000, u"Nouns", 92},
        {5, 400100000, u"Nouns", 73},
        {5, 400000000, u"Spellout Rules", 55},
        {5, 900000000, u"Find/Replace Rules", 55},
        {5, 1400101000, u"group", 110},
        {5, 400101000, u"group", 90},
        {5, 1300101000, u"group", 90},
        {5, 900101000, u"group", 73},
        {5, 1300101001, u"rule", 110},
        {5, 1400101001, u"rule", 127},
        {5, 800901001, u"rule", 110},
        {5, 500101001, u"rule", 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLexicalRulesDlg::ItemTextOffset(c.mode, c.data, c.text), c.offset) << c.data;
}

TEST_F(LexicalRulesDrawing, ItemsUseTheTreeFontAndTheSelectionColoursOfModesOneAndFive)
{
    struct Case {
        int mode;
        UINT state;
        COLORREF text, background;
    };
    const Case cases[] = {
        {1, CDIS_SELECTED, 0xFFFFFF, 0xB35900},
        {1, 0, 0x000000, 0xFFFFFF},
        {6, CDIS_SELECTED, 0x123456, 0x654321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        OpenDialog(c.mode, 1);
        LRESULT result = 0;
        NMTVCUSTOMDRAW draw = ItemPaint(CDDS_ITEMPREPAINT, c.state, result);
        EXPECT_EQ(result, CDRF_NEWFONT | CDRF_NOTIFYITEMDRAW);
        EXPECT_EQ(draw.font, &m_dlg->m_TreeFont);
        EXPECT_EQ(draw.clrText, c.text);
        EXPECT_EQ(draw.clrTextBk, c.background);
        m_dlg->DestroyWindow();
    }
    // While a rule is dragged the control draws by itself.
    OpenDialog(1, 1).m_bDragging = TRUE;
    LRESULT result = 1;
    NMTVCUSTOMDRAW draw = ItemPaint(CDDS_ITEMPREPAINT, CDIS_SELECTED, result);
    EXPECT_EQ(result, CDRF_DODEFAULT);
    EXPECT_EQ(draw.font, nullptr);
}

TEST_F(LexicalRulesDrawing, GrammarTreeScreenshot)
{
    CLexicalRulesDlg& dlg = OpenDialog(6);
    HTREEITEM spellout = Item({u"Synthesizing Grammar", u"Spellout Rules"});
    Expand(spellout);
    HTREEITEM nouns = Child(spellout, u"Nouns");
    Expand(nouns);
    Tree().Expand(nouns, TVE_EXPAND);
    Tree().Expand(Child(nouns, u"Number"), TVE_EXPAND);
    Tree().SelectItem(Tree().GetChildItem(Child(nouns, u"Number")));
    QApplication::processEvents();
    EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/views/lexical-rules-grammar.png"));
}
