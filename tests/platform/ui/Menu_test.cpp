// Menus: items reached by position and by command, greyed, removed and
// renamed, shown so in the menu bar; context menus chosen by the script
// (and drawn for a picture when it asks).
#include "platform/testing.h"
#include "platform/ui/qt/QtText.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT {
    IDR_MAIN = 9301,
    IDR_VERSE = 9302,
    ID_LEXICON = 33001,
    ID_ONTOLOGY = 33002,
    ID_EXIT = 33003,
    ID_ABOUT = 33004,
    ID_RESIDUE = 32945,
    ID_COMMENT = 32942,
    ID_PROBLEM = 32943,
};

void RegisterMenus()
{
    AfxRegisterMenu({.id = IDR_MAIN,
        .items = {rc::Popup(u"&Ontology and Lexicon",
                      {rc::MenuItem(u"&Lexicon", ID_LEXICON), rc::MenuItem(u"&Ontology", ID_ONTOLOGY, MF_GRAYED),
                          rc::Separator(), rc::MenuItem(u"E&xit", ID_EXIT)}),
            rc::Popup(u"&Help", {rc::MenuItem(u"&About", ID_ABOUT)})}});
    AfxRegisterMenu({.id = IDR_VERSE,
        .items = {rc::Popup(u"Verse",
            {rc::MenuItem(u"Residue Marks", ID_RESIDUE), rc::MenuItem(u"Comment", ID_COMMENT),
                rc::MenuItem(u"Problem", ID_PROBLEM)})}});
}

// A top-level window that records the commands it gets and greys "Exit"
// whenever the first pull-down opens.
class CMenuOwner : public CWnd {
public:
    std::vector<UINT> commands;
    int popupsOpened = 0;

protected:
    void OnMenuCommand(UINT id) { commands.push_back(id); }
    LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM)
    {
        ++popupsOpened;
        CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam));
        if (popup && popup->GetMenuState(ID_EXIT, MF_BYCOMMAND) != 0xFFFFFFFFu)
            popup->EnableMenuItem(ID_EXIT, MF_BYCOMMAND | MF_GRAYED);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuOwner, CWnd)
    ON_COMMAND_RANGE(32000, 34000, &CMenuOwner::OnMenuCommand)
    ON_MESSAGE(WM_INITMENUPOPUP, &CMenuOwner::OnInitMenuPopup)
END_MESSAGE_MAP()

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMenus();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, u"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200),
            nullptr, 0));
    }
    void TearDown() override { owner.DestroyWindow(); }

    struct Shown {
        QString text;
        bool enabled;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> ShownItems(const QList<QAction*>& actions)
    {
        std::vector<Shown> shown;
        for (QAction* a : actions)
            shown.push_back({a->isSeparator() ? QStringLiteral("-") : a->text(), a->isEnabled()});
        return shown;
    }

    CMenuOwner owner;
};

TEST_F(MenuTest, ItemsChangeByPositionAndByCommandAndTheBarShowsThem)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAIN));
    EXPECT_FALSE(CMenu().LoadMenu(4711));
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(menu.GetSubMenu(0), file);
    EXPECT_EQ(menu.GetMenuItemID(0), 0xFFFFFFFFu);  // a pop-up
    EXPECT_EQ(file->GetMenuItemID(1), static_cast<UINT>(ID_ONTOLOGY));
    EXPECT_EQ(file->GetMenuItemID(2), 0u);  // the separator
    EXPECT_EQ(file->GetMenuItemID(9), 0xFFFFFFFFu);
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION) >> 8, 4u);  // a pop-up's item count

    // Enabled by position, greyed by command from the bar (the pop-ups are searched).
    EXPECT_EQ(file->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.EnableMenuItem(ID_LEXICON, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.CheckMenuItem(ID_ABOUT, MF_CHECKED), MF_UNCHECKED);
    // Renamed and removed by position.
    EXPECT_TRUE(file->ModifyMenu(1, MF_BYPOSITION | MF_STRING, ID_ONTOLOGY, u"&Ontology..."));
    EXPECT_TRUE(file->DeleteMenu(2, MF_BYPOSITION));
    CString text;
    EXPECT_EQ(menu.GetMenuString(ID_ONTOLOGY, text, MF_BYCOMMAND), 12);
    EXPECT_EQ(text, u"&Ontology...");
    EXPECT_EQ(file->GetMenuItemCount(), 3u);
    // No such item.
    EXPECT_EQ(menu.EnableMenuItem(4711, MF_GRAYED), 0xFFFFFFFFu);
    EXPECT_EQ(file->CheckMenuItem(7, MF_BYPOSITION | MF_CHECKED), 0xFFFFFFFFu);
    EXPECT_FALSE(file->DeleteMenu(3, MF_BYPOSITION));
    EXPECT_FALSE(file->ModifyMenu(4711, MF_STRING, 1, u"x"));
    EXPECT_EQ(file->GetMenuString(4711, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, u"");

    // On screen: the bar and its pull-downs show the states.
    ASSERT_TRUE(owner.SetMenu(&menu));
    EXPECT_EQ(owner.GetMenu(), &menu);
    auto* bar = owner.GetWidget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ShownItems(bar->actions()), (std::vector<Shown>{{"&Ontology and Lexicon", true}, {"&Help", true}}));
    QMenu* pullDown = bar->actions()[0]->menu();
    ASSERT_NE(pullDown, nullptr);
    EXPECT_EQ(ShownItems(pullDown->actions()),
        (std::vector<Shown>{{"&Lexicon", false}, {"&Ontology...", true}, {"E&xit", true}}));

    // Opening the pull-down asks the owner first (it greys "Exit" here).
    emit pullDown->aboutToShow();
    EXPECT_EQ(owner.popupsOpened, 1);
    EXPECT_EQ(ShownItems(pullDown->actions()),
        (std::vector<Shown>{{"&Lexicon", false}, {"&Ontology...", true}, {"E&xit", false}}));

    // A command chosen from the bar arrives as WM_COMMAND once the menu has closed.
    pullDown->actions()[1]->trigger();
    EXPECT_TRUE(owner.commands.empty());
    AfxPumpMessages();
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_ONTOLOGY}));

    // A pull-down taken off the bar shows at once and lives on until destroyed.
    const HMENU help = menu.GetSubMenu(1)->GetSafeHmenu();
    EXPECT_TRUE(menu.RemoveMenu(1, MF_BYPOSITION));
    EXPECT_EQ(ShownItems(bar->actions()), (std::vector<Shown>{{"&Ontology and Lexicon", true}}));
    EXPECT_TRUE(IsMenu(help));
    CMenu helpMenu;
    ASSERT_TRUE(helpMenu.Attach(help));
    EXPECT_TRUE(menu.InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(helpMenu.Detach()), u"&Help"));
    owner.DrawMenuBar();
    EXPECT_EQ(ShownItems(bar->actions()), (std::vector<Shown>{{"&Help", true}, {"&Ontology and Lexicon", true}}));

    // A pop-up whose object goes without Detach takes its item with it.
    {
        CMenu window;
        ASSERT_TRUE(window.CreatePopupMenu());
        window.AppendMenu(MF_STRING, ID_ABOUT, u"&Cascade");
        ASSERT_TRUE(menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(window.GetSafeHmenu()), u"&Window"));
        EXPECT_EQ(menu.GetMenuItemCount(), 3u);
    }
    EXPECT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_EQ(bar->actions().size(), 2);
    // Replacing a pop-up by a command destroys the pop-up.
    const HMENU ontology = menu.GetSubMenu(1)->GetSafeHmenu();
    EXPECT_TRUE(menu.ModifyMenu(1, MF_BYPOSITION | MF_STRING, ID_EXIT, u"E&xit"));
    EXPECT_FALSE(IsMenu(ontology));
    EXPECT_EQ(menu.GetMenuItemID(1), static_cast<UINT>(ID_EXIT));

    // Destroying the menu takes its pop-ups with it.
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_FALSE(IsMenu(help));
    EXPECT_TRUE(bar->actions().isEmpty());
}

TEST_F(MenuTest, ContextMenuChoicesAndPicturesComeFromTheScript)
{
    CTestScript script;
    CMenu verse;
    ASSERT_TRUE(verse.LoadMenu(IDR_VERSE));
    CMenu* popup = verse.GetSubMenu(0);
    popup->EnableMenuItem(ID_PROBLEM, MF_BYCOMMAND | MF_GRAYED);

    // The choice is posted to the owner.
    script.AnswerContextMenu(ID_COMMENT);
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 120, 80, &owner));
    EXPECT_TRUE(owner.commands.empty());
    AfxPumpMessages();
    EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_COMMENT}));
    ASSERT_EQ(script.MenusShown().size(), 1u);
    const std::vector<AfxMenuChoice>& shown = script.MenusShown()[0];
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, u"Residue Marks");
    EXPECT_TRUE(shown[1].enabled);
    EXPECT_FALSE(shown[2].enabled);

    // TPM_RETURNCMD gives the choice back instead (0 when dismissed).
    script.AnswerContextMenu(ID_RESIDUE);
    script.AnswerContextMenu(0);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 0, 0, &owner), static_cast<BOOL>(ID_RESIDUE));
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 0, 0, &owner), 0);
    AfxPumpMessages();
    EXPECT_EQ(owner.commands.size(), 1u);

    // The script can ask for the picture of the menu as drawn before it
    // answers: three rows of text, taller than one row, not one flat colour.
    const CString path = CTestEnvironment::OutputFolder() + u"/menus/verse-popup.png";
    QFile::remove(ToQString(path));
    script.SaveContextMenuPicture(path);
    script.AnswerContextMenu(ID_COMMENT);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 40, 30, &owner), static_cast<BOOL>(ID_COMMENT));
    EXPECT_TRUE(script.ContextMenuPictureWritten());
    QImage picture(ToQString(path));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.height(), 3 * 12);
    EXPECT_GT(picture.width(), 60);
    bool varied = false;
    for (int y = 0; y < picture.height() && !varied; ++y)
        for (int x = 0; x < picture.width() && !varied; ++x)
            varied = picture.pixel(x, y) != picture.pixel(0, 0);
    EXPECT_TRUE(varied);
    // One picture only, and no menu is left open.
    script.AnswerContextMenu(0);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A menu built item by item.
    CMenu built;
    ASSERT_TRUE(built.CreatePopupMenu());
    built.AppendMenu(MF_STRING, ID_COMMENT, u"Comment");
    built.AppendMenu(MF_SEPARATOR);
    built.InsertMenu(0, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_RESIDUE, u"Residue Marks");
    built.InsertMenu(ID_COMMENT, MF_BYCOMMAND | MF_STRING, ID_PROBLEM, u"Problem");
    script.AnswerContextMenu(ID_PROBLEM);
    EXPECT_EQ(built.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), static_cast<BOOL>(ID_PROBLEM));
    std::vector<UINT> ids;
    for (const AfxMenuChoice& c : script.MenusShown().back())
        ids.push_back(c.separator ? 0 : c.id);
    EXPECT_EQ(ids, (std::vector<UINT>{ID_RESIDUE, ID_PROBLEM, ID_COMMENT, 0}));
    EXPECT_FALSE(script.MenusShown().back()[0].enabled);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
