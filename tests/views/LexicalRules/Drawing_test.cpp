// How the tree's items are drawn: the tree font, the selection colours of
// modes 1 and 5, where text starts, and the target-font runs of a name.
#include "tests/views/LexicalRules/LexicalRulesFixture.h"

#include <QAbstractScrollArea>
#include <QImage>

// GoogleTest finds the printer beside the piece's own (global) class.
void PrintTo(const CLexicalRulesDlg::RuleTextPiece& piece, std::ostream* os)
{
    *os << '"' << piece.text.ToUtf8() << '"' << (piece.targetFont ? " (target)" : "");
}

namespace {
namespace ZARN_UNITY_ID {

using Piece = CLexicalRulesDlg::RuleTextPiece;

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

TEST_F(LexicalRulesDrawing, ModesOneAndFiveLeaveTheTreeToDrawItemsPlainlyAndDrawOverThem)
{
    struct Case {
        int mode;
        UINT state;
        COLORREF text, background;
    };
    // The dialog shows the selection itself, over the item the tree drew.
    const Case cases[] = {
        {1, CDIS_SELECTED, 0x000000, 0xFFFFFF},
        {5, CDIS_SELECTED, 0x000000, 0xFFFFFF},
        {6, CDIS_SELECTED, 0x123456, 0x654321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        OpenDialog(c.mode == 5 ? 6 : c.mode, 1).m_nMode = c.mode;
        LRESULT result = 0;
        NMTVCUSTOMDRAW draw = ItemPaint(CDDS_ITEMPREPAINT, c.state, result);
        EXPECT_EQ(result, CDRF_NEWFONT | CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT);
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

TEST_F(LexicalRulesDrawing, ARuleNamesRunIsDrawnInTheTargetFontAndTheSelectionCoversTheText)
{
    m_doc->FontName = u"Times New Roman";
    // A third plural rule, off: "women" is characters 22 to 26 of its
    // stored name, blanks counted.
    Execute(u"English.mdb", u"INSERT INTO Rules_Lexical (SyntacticCategory, FormName, RulesName, NameFonts, Status, "
                            u"RuleType, Modification) VALUES (1, 'Plural', '  Suppletive plural: women', '22,26', 0, "
                            u"0, 3)");
    CLexicalRulesDlg& dlg = OpenDialog(1, 1);
    const HTREEITEM plural = Child(Tree().GetRootItem(), u"Plural");
    ASSERT_NE(plural, nullptr);
    const HTREEITEM women = Tree().GetNextSiblingItem(Tree().GetNextSiblingItem(Tree().GetChildItem(plural)));
    ASSERT_NE(women, nullptr);
    Tree().SelectItem(women);
    QApplication::processEvents();
    EXPECT_TRUE(
        CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/views/lexical-rules-font-runs.png"));

    QWidget* rows = qobject_cast<QAbstractScrollArea*>(Tree().GetWidget())->viewport();
    auto picture = [rows] {
        rows->repaint();
        return rows->grab().toImage();
    };
    CRect r;
    Tree().GetItemRect(women, &r, FALSE);
    r.OffsetRect(-rows->pos().x(), -rows->pos().y());
    CDC dc;
    auto width = [&](CFont& font, const CString& text) {
        dc.SelectObject(&font);
        return static_cast<int>(dc.GetTextExtent(text).cx);
    };
    // Rule items' text starts two pixels right of where the tree puts it,
    // after the item's picture.
    CRect label;
    ASSERT_TRUE(Tree().GetItemRect(women, &label, TRUE));
    const int textStart = label.left - rows->pos().x() + 2;
    const CString prefix = u"3. " + m_doc->GetSpelloutRuleKindLabel(0, 1, u"Plural", 3, CString());
    auto runStart = [&] {
        return textStart + width(dlg.m_TreeFont, prefix) + width(dlg.m_TreeFont, u"Suppletive plural: ") + 1;
    };

    // The selection covers the text, " OFF" (one blank) included, and
    // nothing else of the row; the tree's own selection does not show.
    QImage img = picture();
    const QColor selection(0, 89, 179);
    const int textEnd = runStart() + width(dlg.m_TargetFont, u"women") + width(dlg.m_TreeFont, u" OFF");
    EXPECT_EQ(img.pixelColor(textStart + 1, r.top), selection);
    EXPECT_EQ(img.pixelColor(textEnd - 1, r.top), selection);
    EXPECT_NE(img.pixelColor(textEnd + 2, r.top), selection);
    const int middle = (r.top + r.bottom) / 2;
    EXPECT_EQ(img.pixelColor(2, middle), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(r.right - 3, middle), QColor(Qt::white));

    // A target font much taller than the row shows where the run went: it
    // hangs below the row under the run alone (drawn unclipped, from the
    // row's top).
    Tree().SelectItem(Tree().GetChildItem(plural));
    dlg.m_TargetFont.DeleteObject();
    ASSERT_TRUE(dlg.m_TargetFont.CreatePointFont(220, u"Times New Roman"));
    img = picture();
    const int from = runStart();
    const int to = from + width(dlg.m_TargetFont, u"women");
    int inkFrom = img.width(), inkTo = -1;
    for (int y = r.bottom + 1; y < r.bottom + 12; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() < 128) {
                inkFrom = std::min(inkFrom, x);
                inkTo = std::max(inkTo, x);
            }
    EXPECT_GE(inkFrom, from);
    EXPECT_LE(inkTo, to);
    EXPECT_GT(inkTo - inkFrom, (to - from) / 2);
}

// A rule's picture is drawn whole, as wide as its group's: the rule's text
// is drawn after it, not over its right half.
TEST_F(LexicalRulesDrawing, ARulesPictureIsDrawnWholeBeforeItsText)
{
    OpenDialog(1, 1);
    const HTREEITEM plural = Child(Tree().GetRootItem(), u"Plural");
    ASSERT_NE(plural, nullptr);
    const HTREEITEM rule = Tree().GetChildItem(plural);
    ASSERT_NE(rule, nullptr);
    Tree().SelectItem(Tree().GetRootItem());
    QWidget* rows = qobject_cast<QAbstractScrollArea*>(Tree().GetWidget())->viewport();
    rows->repaint();
    const QImage img = rows->grab().toImage();
    // The columns with ink between the item's indent and its text.
    auto pictureWidth = [&](HTREEITEM item) {
        CRect whole, text;
        Tree().GetItemRect(item, &whole, FALSE);
        Tree().GetItemRect(item, &text, TRUE);
        const int y = (whole.top + whole.bottom) / 2 - rows->pos().y();
        int inked = 0;
        for (int x = std::max(0, static_cast<int>(text.left) - rows->pos().x() - 16);
             x < text.left - rows->pos().x(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white))
                ++inked;
        return inked;
    };
    EXPECT_GT(pictureWidth(plural), 0);
    EXPECT_EQ(pictureWidth(rule), pictureWidth(plural));
}

TEST_F(LexicalRulesDrawing, AnotherProjectsGroupIsDrawnWithItsNameFromThatProject)
{
    AddProject("Tagalog.mdb");
    m_doc->SetStringProperty(0, u"Tagalog");
    OpenDialog(5);
    const HTREEITEM family = Item({u"Synthesizing Grammar", u"Find/Replace Rules"});
    ASSERT_NE(family, nullptr);
    Tree().Expand(family, TVE_EXPAND);
    const HTREEITEM group = Tree().GetChildItem(family);
    ASSERT_EQ(Tree().GetItemText(group), u"Punctuation");
    // Renamed there after the tree was built: the drawing reads it afresh.
    Execute(u"Tagalog.mdb", u"UPDATE Rules_Groups SET GroupName='Punctuation of quotations and of lists' WHERE "
                            u"GroupName='Punctuation'");
    QWidget* rows = qobject_cast<QAbstractScrollArea*>(Tree().GetWidget())->viewport();
    rows->repaint();
    const QImage img = rows->grab().toImage();
    CRect r;
    Tree().GetItemRect(group, &r, FALSE);
    r.OffsetRect(-rows->pos().x(), -rows->pos().y());
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_dlg,
        CTestEnvironment::OutputFolder() + u"/views/lexical-rules-other-grammar.png"));
    int lastInk = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() < 128)
                lastInk = std::max(lastInk, x);
    CDC dc;
    dc.SelectObject(&m_dlg->m_TreeFont);
    CRect label;
    ASSERT_TRUE(Tree().GetItemRect(group, &label, TRUE));
    const int textStart = label.left - rows->pos().x() + 2;
    EXPECT_GT(lastInk, textStart + dc.GetTextExtent(u"Punctuation of quotations and of").cx);
    EXPECT_LE(lastInk, textStart + dc.GetTextExtent(u"Punctuation of quotations and of lists").cx);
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

}  // namespace ZARN_UNITY_ID
}  // namespace
