#include "editors/AffixHopping/StructureGridPickers.h"

#include "document/QM1Doc.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/AffixHopping/AffixHoppingStructures.h"
#include "editors/Frame/PositionCommands.h"
#include "editors/Frame/TargetWords.h"
#include "openers/WindowOpeners.h"

BOOL PickLabelFeatures(CWnd* parent, CQM1Doc* doc, CString& label)
{
    const int category = CategoryFromLabel(label);
    if (label.IsEmpty() || category == 0)
        return FALSE;
    CWordFeaturesDlg picker(parent);
    picker.Document = doc;
    picker.Category = category;
    picker.Mode = category < 9 ? 23 : category < 105 ? 5 : 6;
    // A structure's constituent may name a feature set and several values
    // of one feature; it has no "Source Not Available" or "Alpha" value.
    picker.ShowFeatureSet = TRUE;
    picker.AllowSeveralValues = TRUE;
    const CString codes = label.Mid(2);
    // The picker works on all three levels; the label holds its own.
    picker.FeatureText = category < 9 ? codes + u"^^" : category < 105 ? u"^" + codes + u"^" : u"^^" + codes;
    if (picker.DoModal() != IDOK)
        return FALSE;
    CString chosen = picker.FeatureText;
    if (category < 9)
        chosen = chosen.Left(std::max(0, chosen.GetLength() - 2));
    else if (category < 105)
        chosen = chosen.Mid(1, std::max(0, chosen.GetLength() - 2));
    else
        chosen = chosen.Mid(2);
    label = label.Left(2) + chosen;
    return TRUE;
}

CString InsertPickedWord(CWnd* parent, CQM1Doc& doc, StructurePositions& positions, int s, int& inserted)
{
    inserted = 0;
    OpenerInputs in;
    in.doc = &doc;
    in.mode = 7;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, parent) != IDOK)
        return CString();
    if (out.kind == 2) {
        const CString refusal = InsertTaggedWord(positions, s, u"&" + out.ruleName, out.resultText);
        inserted = refusal.IsEmpty() ? 1 : 0;
        return refusal;
    }
    if (out.category < 1 || out.category > 8 || out.index < 1)
        return CString();
    return InsertTargetWord(doc, positions, s, out.category, out.index - 1, inserted);
}

CString InsertTaggedWord(StructurePositions& positions, int s, const CString& tag, const CString& word)
{
    // A new word typed with its tag: it names no entry of the lexicon.
    return InsertNewWordConstituent(positions, s, tag, word, nullptr, nullptr);
}

CString InsertTargetWord(CQM1Doc& doc, StructurePositions& positions, int s, int category, int index, int& inserted)
{
    inserted = 0;
    CString refusal =
        InsertWordConstituent(positions, s, category, GetTargetEntryID(doc, category, index), nullptr, nullptr);
    if (!refusal.IsEmpty())
        return refusal;
    inserted = 1;
    if (category == 7 &&
        AfxMessageBox(u"Do you want to copy a feature from the noun in the Thing List that corresponds to this "
                      u"pronoun?",
            MB_YESNO) == IDYES) {
        // Which noun the pronoun stands for is not known here: the noun
        // names no particular word rather than an unrelated one.
        refusal = InsertWordConstituent(positions, s + 1, 1, CString(), nullptr, nullptr);
        if (refusal.IsEmpty())
            inserted = 2;
    }
    return refusal;
}

BOOL AddPickedWord(CWnd* parent, CQM1Doc& doc, ConstituentPosition& position)
{
    const int category = CategoryFromLabel(position.Features);
    if (category < 1 || category > 8)
        return FALSE;
    OpenerInputs in;
    in.doc = &doc;
    in.mode = 3;
    in.category = category;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, parent) != IDOK || out.index < 1)
        return FALSE;
    // The source word changes only with the first entry and the last, so a
    // word marked not present or optional keeps its mark.
    ToggleWordEntry(position, GetTargetEntryID(doc, category, out.index - 1));
    return TRUE;
}
