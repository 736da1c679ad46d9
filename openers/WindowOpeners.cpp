/*
 * Keeps one factory per window kind, so code can open a window by its OpenerWindow value without
 * knowing the class behind it. Make calls the factory and stamps the Key, and RunModal and Show
 * build on it for modal and modeless use, telling the user when a window is missing or fails to
 * open. Once a window is created through Open, a text snapshot of its controls is stored.
 * ConfirmLeaving later compares a fresh snapshot with it to decide whether a rule editor holds
 * edits worth asking about.
 */
#include "openers/WindowOpeners.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

#include <array>

#include "platform/grid/DataGrid.h"
#include "platform/ui/DatatblHost.h"

namespace {

constexpr std::size_t kCount = static_cast<std::size_t>(OpenerWindow::Count);

// The table is built on the first call, so a Register made during static initialisation of another
// source finds it ready, whatever the initialisation order.
std::array<CWindowOpeners::Factory, kCount>& Factories()
{
    static std::array<CWindowOpeners::Factory, kCount> factories;
    return factories;
}

// Folds each value outside the table, Count included, into kCount, so callers need one comparison
// before indexing. A negative value turns into a huge unsigned one and ends up there too.
std::size_t Slot(OpenerWindow window)
{
    const auto i = static_cast<std::size_t>(window);
    return i < kCount ? i : kCount;
}

// In the order of OpenerWindow.
constexpr const char16_t* kNames[kCount] = {
    u"Transfer Rule editor",
    u"Feature Copying Rule editor",
    u"Spellout Rule editor",
    u"Clitic Rule editor",
    u"Movement Rule editor",
    u"Phrase Structure Rule editor",
    u"Word Morphophonemic Rule editor",
    u"Find/Replace Rule editor",
    u"Lexical Form Selection Rule editor",
    u"Feature Setting Rule editor",
    u"Part of Speech Disambiguation Rule editor",
    u"Search Semantic Representations window",
    u"Grammar Wizard",
    u"Analysis Notes window",
    u"Alternative Analyses window",
    u"Argument Structure window",
    u"Hide Features window",
    u"Speech Styles window",
    u"Tense, Aspect and Mood window",
    u"Thing-Thing Relationships window",
    u"Mappings window",
    u"Feature Set window",
    u"Complex Concepts list",
    u"Search Grammar window",
    u"Other Grammars window",
    u"Word List window",
    u"Export Grammar window",
    u"Relative Clause window",
    u"Setup window",
    u"Select a Target Word window",
    u"Grammar Issues window",
    u"Copy and Paste Sentences window",
    u"Sorting window",
    u"Alphabet window",
    u"Edit Feature Values window",
    u"Category Names window",
    u"Edit Feature Set window",
    u"Phonetic Features window",
    u"Order the Grammar Topics window",
    u"Word Category window",
    u"Output Editor",
    u"New Feature Values window",
    u"Specify a Structure window",
    u"Ontology Category window",
    u"Theta Grid Simple Output window",
    u"Correct the Ontology Mappings window",
    u"Default Phonetic Features window",
    u"Search Text window",
    u"Regenerate Verse window",
    u"Verse window",
    u"text editor",
    u"Duvu Zuzodiv Editor",
    u"occurrence scan",
    u"Edit Translation Setup window",
    u"About dialog",
    u"Comparison Details window",
    u"Automatic Rule Development page",
    u"Complex Concept Expansion Rules page",
    u"Audience Setup sheet",
    u"Vocabulary Expressions window",
    u"Help Videos window",
    u"one-line prompt",
    u"gloss and comment dialog",
    u"stem features dialog",
    u"category picker",
};

}  // namespace

// A second registration for the same window replaces the first; a value outside the table is
// ignored.
void CWindowOpeners::Register(OpenerWindow window, Factory factory)
{
    if (const std::size_t i = Slot(window); i < kCount)
        Factories()[i] = std::move(factory);
}

void CWindowOpeners::Unregister(OpenerWindow window) { Register(window, nullptr); }

BOOL CWindowOpeners::IsRegistered(OpenerWindow window)
{
    const std::size_t i = Slot(window);
    return i < kCount && Factories()[i] != nullptr;
}

// Types without an editor give Count, which the other methods accept: type 2 gives Count, Make
// then returns null and MissingMessage reads "The window is not available yet."
OpenerWindow CWindowOpeners::RuleEditorWindow(int ruleType)
{
    switch (ruleType) {
    case 1: return OpenerWindow::AgreementRule;
    // Movement rules are edited in the transfer editor's "Movement Rule" kind.
    case 3: case 7: case 10: case 12: case 13: case 15: return OpenerWindow::RestructuringRule;
    case 4: case 14: return OpenerWindow::SpelloutRule;
    case 5: return OpenerWindow::MorphophonemicRule;
    case 6: return OpenerWindow::CliticRule;
    case 8: return OpenerWindow::PhraseStructureRule;
    case 9: return OpenerWindow::FindReplaceRule;
    case 11: return OpenerWindow::LexicalFormSelectionRule;
    default: return OpenerWindow::Count;
    }
}

// Names are found by position, so a new OpenerWindow value needs its name at the same place in
// kNames. An entry left out in the middle would shift the later names onto the wrong windows.
CString CWindowOpeners::WindowName(OpenerWindow window)
{
    const std::size_t i = Slot(window);
    return i < kCount ? CString(kNames[i]) : CString(u"window");
}

CString CWindowOpeners::MissingMessage(OpenerWindow window)
{
    return u"The " + WindowName(window) + u" is not available yet.";
}

void CWindowOpeners::SayMissing(OpenerWindow window) { AfxMessageBox(MissingMessage(window), MB_OK); }

CString CWindowOpeners::FailedMessage(OpenerWindow window)
{
    return u"The " + WindowName(window) + u" could not be opened.";
}

void CWindowOpeners::SayFailed(OpenerWindow window) { AfxMessageBox(FailedMessage(window), MB_OK); }

// Tests a range of enum values, so the rule editors must stay contiguous in OpenerWindow, between
// these two. A value inserted among them gets the save question of ConfirmLeaving.
BOOL CWindowOpeners::IsRuleEditor(OpenerWindow window)
{
    return static_cast<int>(window) >= static_cast<int>(OpenerWindow::RestructuringRule) &&
        static_cast<int>(window) <= static_cast<int>(OpenerWindow::DeleteAmbiguousPOSTagsRule);
}

// Returns null both when no factory is registered and when the factory itself yields nothing;
// callers treat the two alike.
std::unique_ptr<COpenedWindow> CWindowOpeners::Make(OpenerWindow window)
{
    if (!IsRegistered(window))
        return nullptr;
    std::unique_ptr<COpenedWindow> made = Factories()[Slot(window)]();
    // The Key is set here, so a factory need not do it; ConfirmLeaving relies on it to recognise
    // and name the editor.
    if (made)
        made->Key = window;
    return made;
}

BOOL CWindowOpeners::Open(COpenedWindow& window, CWnd* owner)
{
    if (!window.Create(owner))
        return FALSE;
    // Must follow Create, since the snapshot reads the live controls.
    window.NoteOpened();
    return TRUE;
}

void COpenedWindow::NoteOpened()
{
    CWnd* shown = Window();
    ContentsWhenOpened = shown && shown->GetSafeHwnd() ? CWindowOpeners::DescribeContents(*shown) : CString();
}

// TRUE means the caller may go on. Windows that are not rule editors, or not created, pass without
// a question. This object must outlive the call, as it is used again after messages are pumped.
BOOL COpenedWindow::ConfirmLeaving()
{
    if (!HasWindow() || !CWindowOpeners::IsRuleEditor(Key))
        return TRUE;
    CWnd& editor = *Window();
    // An editor that refused its rule is on its way out already.
    if (!editor.IsWindowVisible() || CWindowOpeners::DescribeContents(editor) == ContentsWhenOpened)
        return TRUE;
    const int answer = AfxMessageBox(u"You edited a rule in the " + CWindowOpeners::WindowName(Key) +
            u".  Do you want to save it?",
        MB_YESNOCANCEL);
    if (answer == IDCANCEL)
        return FALSE;
    // As the person would press the button: the editor checks and saves
    // the rule (or drops it) and tells its owner, which closes it.
    editor.SendMessage(WM_COMMAND, MAKEWPARAM(answer == IDYES ? IDOK : IDCANCEL, BN_CLICKED), 0);
    // Lets messages still queued by the button press run before the result is judged. The window
    // may be gone afterwards, so the return below asks for it afresh instead of using the editor
    // reference.
    AfxPumpMessages();
    // Still open: the editor refused to save (it has said why); the person
    // goes on with it.
    return !HasWindow() || !Window()->IsWindowVisible();
}

// Asks in list order and stops at the first refusal; editors handled before it may already have
// saved and closed. Null entries are skipped.
BOOL CWindowOpeners::ConfirmLeaving(std::initializer_list<COpenedWindow*> windows)
{
    for (COpenedWindow* window : windows)
        if (window && !window->ConfirmLeaving())
            return FALSE;
    return TRUE;
}

namespace {

QString Shown(const CString& s)
{
    return QString(reinterpret_cast<const QChar*>(s.str().data()), static_cast<qsizetype>(s.str().size()));
}

// The braces record nesting: a with child b gives {a|{b|}}, while two siblings give {a|}{b|}, so
// moving an item counts as a change.
void DescribeTreeItem(const QTreeWidgetItem* item, QString& out)
{
    out += u'{';
    for (int c = 0; c < item->columnCount(); ++c)
        out += item->text(c) + u'|';
    for (int k = 0; k < item->childCount(); ++k)
        DescribeTreeItem(item->child(k), out);
    out += u'}';
}

}  // namespace

// Builds a string meant for equality tests, not for parsing. What is left out here cannot count as
// an edit, so a new kind of input control in a rule editor needs its own branch.
CString CWindowOpeners::DescribeContents(CWnd& window)
{
    QWidget* root = window.GetWidget();
    if (!root)
        return CString();
    QString out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // Grids are tested first and read cell by cell; a 2 by 3 grid gives "#2x3:" followed by
        // six cells, each ended by a bar.
        if (CDataGrid* grid = AfxGetDataGrid(CWnd::HandleOf(w))) {
            const long rows = grid->GetRowCount(), columns = grid->GetColumnCount();
            out += QStringLiteral("#%1x%2:").arg(rows).arg(columns);
            for (long r = 0; r < rows; ++r)
                for (long c = 0; c < columns; ++c)
                    out += Shown(grid->GetCellValue(r, c)) + u'|';
            continue;
        }
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            // A line edit inside a combo box or a grid shows what its owner shows.
            if (!qobject_cast<QComboBox*>(w->parentWidget()))
                out += QStringLiteral("e:") + line->text();
        } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
            out += QStringLiteral("t:") + text->toPlainText();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            out += QStringLiteral("p:") + plain->toPlainText();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Plain push buttons hold no state, so they add just the line break.
            if (button->isCheckable())
                out += button->isChecked() ? QStringLiteral("c:1") : QStringLiteral("c:0");
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The item list is included as well as the choice, so adding or removing an entry
            // shows up even when the selection stays put.
            out += QStringLiteral("o:%1:").arg(combo->currentIndex()) + combo->currentText();
            for (int k = 0; k < combo->count(); ++k)
                out += u'|' + combo->itemText(k);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            out += QStringLiteral("l:");
            // The star marks selected rows, so picking another row alone makes the contents
            // differ: "a*|b|" becomes "a|b*|".
            for (int k = 0; k < list->count(); ++k)
                out += list->item(k)->text() + (list->item(k)->isSelected() ? QStringLiteral("*|") : QStringLiteral("|"));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            out += QStringLiteral("r:");
            for (int k = 0; k < tree->topLevelItemCount(); ++k)
                DescribeTreeItem(tree->topLevelItem(k), out);
        } else {
            continue;
        }
        out += u'\n';
    }
    return CString(std::u16string(reinterpret_cast<const char16_t*>(out.utf16()), static_cast<std::size_t>(out.size())));
}

// Returns -1 both for a missing window and for one that failed to open, after telling the user;
// out is then unchanged.
INT_PTR CWindowOpeners::RunModal(OpenerWindow window, const OpenerInputs& in, OpenerResults& out, CWnd* parent)
{
    std::unique_ptr<COpenedWindow> w = Make(window);
    if (!w) {
        SayMissing(window);
        return -1;
    }
    w->In = in;
    // Seeds the results with the caller's values, so fields the window leaves alone come back as
    // they were.
    w->Out = out;
    const INT_PTR answer = w->DoModal(parent);
    if (answer == -1) {
        SayFailed(window);
        return -1;
    }
    // Copied for every other answer, a cancel included, so callers should check the answer before
    // using out. It has to happen before w is destroyed on return.
    out = w->Out;
    return answer;
}

// The caller owns the slot and keeps it between calls. A filled slot is reused without comparing
// its Key with window, so each kind needs a slot of its own.
BOOL CWindowOpeners::Show(OpenerWindow window, std::unique_ptr<COpenedWindow>& slot, CWnd* owner,
    const std::function<void(OpenerInputs&)>& setUp)
{
    if (!slot)
        slot = Make(window);
    if (!slot) {
        SayMissing(window);
        return FALSE;
    }
    // Runs on every call, before the window is created or reshown, so both paths see the new
    // inputs.
    if (setUp)
        setUp(slot->In);
    // Covers an object the caller put in the slot without going through Make; with Key left at
    // Count, ConfirmLeaving would not know it as a rule editor.
    if (slot->Key == OpenerWindow::Count)
        slot->Key = window;
    if (slot->HasWindow()) {
        slot->Reshown(owner);
        return TRUE;
    }
    // On failure the object stays in the slot, and the next Show tries to create its window again.
    if (!Open(*slot, owner)) {
        SayFailed(window);
        return FALSE;
    }
    return TRUE;
}
