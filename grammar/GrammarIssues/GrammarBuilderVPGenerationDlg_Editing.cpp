// Editing the structure shown: the tool buttons arm a tool that the next
// click on the grid applies there, Main Clause appends a clause, and the
// Input Editor rebuilds the structure from a bracketed line. Every insertion
// stays within the rows' 100 tokens.
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"

#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/StructureGeneration.h"
#include "grammar/GrammarIssues/StructureLoading.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"

namespace {

// The buttons that stay pressed while their tool is armed. ResetEditTools releases only these, so
// a button that arms a tool has to be listed here or it would stay pressed after another one is
// chosen. Main Clause and the Input Editor act at once and arm nothing.
const int kToolButtons[] = {IDC_GI_SUBORDINATE_CLAUSE, IDC_GI_NP, IDC_GI_VP, IDC_GI_ADJP, IDC_GI_ADVP,
                            IDC_GI_FEATURES, IDC_GI_INSERT_WORD, IDC_GI_DELETE_WORD, IDC_GI_NOMINAL_INDICES};

// Shared by OnMainClause and OnInputEditor, so an appended clause and a rebuilt one begin with the
// same label.
const CString kMainClauseLabel = u"c-IDp00NNNNNNNNNNNNN.............";

// The label a tool's opening bracket gets (tools 1, 3, 5, 7, 9).
CString OpeningLabel(int tool)
{
    // Only odd tool numbers arrive here, since InsertBracket gives closing brackets an empty
    // label; the default therefore serves tool 9.
    switch (tool) {
    case 1: return u"c-PDp00NNNNNNNNNNN.......";
    case 3: return u"n-SNN.N........";
    case 5: return u"v-S.....";
    case 7: return u"j-S.....";
    default: return u"d-S.....";
    }
}

const CString kEditRefusal = u"If you want to edit this structure, please click the Initialize button first.";

}  // namespace

// Returns the editor to its neutral state: no button pressed, no tool, no selection and no marked
// token, then redraws the grid.
void CGrammarBuilderVPGenerationDlg::ResetEditTools()
{
    for (int id : kToolButtons)
        if (CButton* button = static_cast<CButton*>(GetDlgItem(id)))
            button->SetState(FALSE);
    m_editTool = 0;
    m_selectedToken = -1;
    for (int i = 0; i < m_rows.m_tokenCount; ++i)
        m_rows.m_tokenMarks[i] = 0;
    RefreshStructure();
}

void CGrammarBuilderVPGenerationDlg::ArmTool(int buttonId, int tool)
{
    // The reset has to come first: it releases every tool button and sets m_editTool to 0, so run
    // afterwards it would undo the arming.
    ResetEditTools();
    if (CButton* button = static_cast<CButton*>(GetDlgItem(buttonId)))
        button->SetState(TRUE);
    m_editTool = tool;
}

// The bracket tools have odd numbers here, and the next even number is the matching closing
// bracket, which InsertBracket arms itself. Tools 11, 12, 13 and 15 have no such partner.
void CGrammarBuilderVPGenerationDlg::OnSubordinateClause() { ArmTool(IDC_GI_SUBORDINATE_CLAUSE, 1); }
void CGrammarBuilderVPGenerationDlg::OnNounPhrase() { ArmTool(IDC_GI_NP, 3); }
void CGrammarBuilderVPGenerationDlg::OnVerbPhrase() { ArmTool(IDC_GI_VP, 5); }
void CGrammarBuilderVPGenerationDlg::OnAdjectivePhrase() { ArmTool(IDC_GI_ADJP, 7); }
void CGrammarBuilderVPGenerationDlg::OnAdverbPhrase() { ArmTool(IDC_GI_ADVP, 9); }
void CGrammarBuilderVPGenerationDlg::OnFeatures() { ArmTool(IDC_GI_FEATURES, 11); }
void CGrammarBuilderVPGenerationDlg::OnInsertWord() { ArmTool(IDC_GI_INSERT_WORD, 12); }
void CGrammarBuilderVPGenerationDlg::OnNominalIndices() { ArmTool(IDC_GI_NOMINAL_INDICES, 13); }
void CGrammarBuilderVPGenerationDlg::OnDeleteWord() { ArmTool(IDC_GI_DELETE_WORD, 15); }

// Moves the selection and its mark to the clicked token, then applies the armed tool there. The
// tool stays armed afterwards, so further clicks repeat it. Generated rows are refused, because
// edits belong to the input rows.
void CGrammarBuilderVPGenerationDlg::OnCellClickGrid1325(short, long row, long column, long, long*)
{
    if (m_showingGenerated) {
        AfxMessageBox(kEditRefusal);
        return;
    }
    HidePopup();
    // The bound is the capacity and not m_tokenCount, because a placing tool may have selected the
    // slot just behind the last token.
    if (m_selectedToken >= 0 && m_selectedToken < CGrammarIssueStructure::MaxTokens)
        m_rows.m_tokenMarks[m_selectedToken] = 0;
    // The clicked cell stands for the pointer when no move came before the click.
    int at = m_hoverToken;
    if (at < 0 && row == 0 && column >= 0 && column < m_rows.m_tokenCount)
        at = static_cast<int>(column);
    // A click that meets no token clears the selection but leaves the tool armed for the next
    // click.
    if (at < 0) {
        m_selectedToken = -1;
        RefreshStructure();
        return;
    }
    // Tools that insert need a gap, not a token: the left half of a cell means before it, the
    // right half behind it. A click on the right half of token 4 selects 5, and the new token
    // becomes number 5. Features, indices and deletion work on the clicked token itself, whichever
    // half was hit.
    const bool placing = (m_editTool >= 1 && m_editTool <= 10) || m_editTool == 12;
    m_selectedToken = placing && !m_hoverLeftHalf ? at + 1 : at;
    if (m_selectedToken < CGrammarIssueStructure::MaxTokens)
        m_rows.m_tokenMarks[m_selectedToken] = 1;
    RefreshStructure();
    if (m_editTool > 0) {
        ApplyEditTool();
        RefreshStructure();
    }
}

void CGrammarBuilderVPGenerationDlg::InsertBracket(int tool)
{
    const int s = m_selectedToken;
    const bool opening = tool % 2 == 1;
    const CString word = tool <= 2 ? (opening ? u"[" : u"]") : (opening ? u"(" : u")");
    // When the rows take no more tokens, the tool stays as it was, so the next click tries the
    // same bracket and not its partner.
    if (!m_rows.InsertToken(s, word, opening ? OpeningLabel(tool) : CString(), u"-1"))
        return;
    // Opening and closing alternate while the button stays pressed: tool 3 puts in "(" and becomes
    // 4, which puts in ")" and becomes 3 again.
    m_editTool = opening ? tool + 1 : tool - 1;
}

// Builds a new word's label from prefix, "1", sense letter and default features; category 2 with
// sense B gives "V-1BrUINAN...........". The category must be 1 to 8, as it indexes both tables
// unchecked; both callers test it first. Case matters in the prefixes: "A-" and "a-" are different
// categories.
CString CGrammarBuilderVPGenerationDlg::WordLabel(int category, const CString& sense) const
{
    static const char16_t* prefixes[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    static const char16_t* defaults[] = {u"1SDAnK3NN........", u"rUINAN...........", u"N.....", u"N.....",
                                         u".....", u".....", u".....", u"....."};
    return CString(prefixes[category - 1]) + u"1" + sense + defaults[category - 1];
}

// An entry that isn't found gives an empty string, so callers can append the result without a
// test.
CString CGrammarBuilderVPGenerationDlg::TargetFeatureCodes(int category, const CString& entryId) const
{
    const int found = CStructureGeneration::FindTargetEntry(*m_pDoc, category, entryId);
    return found < 0 ? CString() : m_pDoc->TargetLexicon.Get(category)->Features.GetAt(found);
}

// Applies the armed tool at m_selectedToken. A case that breaks goes on to the re-marking at the
// end; one that returns leaves the marks as the click set them.
void CGrammarBuilderVPGenerationDlg::ApplyEditTool()
{
    const int s = m_selectedToken;
    if (s < 0)
        return;
    switch (m_editTool) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
        InsertBracket(m_editTool);
        break;
    case 11: {
        if (s >= m_rows.m_tokenCount)
            return;
        const CString label = m_rows.m_tokenLabels.GetAt(s);
        // Closing brackets carry an empty label, so they have no features to edit.
        if (label.IsEmpty())
            return;
        const int category = CGrammarIssueStructure::GetLabelCategory(label);
        const CString prefix = label.Left(2);
        CString rest = label.Mid(2);
        // The characters that aren't features are held back from the picker. For the noun label
        // "N-1A1SDAnK3NN........" the prefix is "N-", the kept part "1A1" and the features start
        // at "S". A noun keeps one character more than other words: the index that tool 13 sets.
        const int keep = category == 1 ? 3 : category >= 1 && category < 9 ? 2 : 0;
        const CString kept = rest.Left(keep);
        rest = rest.Mid(keep);
        CWordFeaturesDlg picker(this);
        picker.Document = m_pDoc;
        picker.Category = category;
        picker.Mode = category < 9 ? 28 : category < 105 ? 29 : 30;
        // The picker takes its letters separated by commas, "SDA" as "S,D,A,"; the commas are
        // taken out again from its answer.
        for (int i = 0; i < rest.GetLength(); ++i)
            picker.FeatureText += CString(rest[i]) + u",";
        if (picker.DoModal() != IDOK)
            break;
        CString letters = picker.FeatureText;
        letters.Remove(u',');
        CString relabel = prefix + kept + letters;
        if (CGrammarIssueStructure::IsWordCategory(category))
            relabel += TargetFeatureCodes(category, m_rows.m_tokenTargets.GetAt(s));
        m_rows.m_tokenLabels.SetAt(s, relabel);
        break;
    }
    case 12: {
        OpenerInputs in;
        in.doc = m_pDoc;
        in.mode = 0;
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
            break;
        if (out.category < 1 || out.category > 8) {
            AfxMessageBox(u"Please select a syntactic category.");
            return;
        }
        if (out.index < 1) {
            AfxMessageBox(u"Please select a source concept.");
            return;
        }
        // The window's index counts from 1, with anything lower meaning no choice, while
        // InsertWordToken counts from 0.
        InsertWordToken(out.category, out.index - 1);
        break;
    }
    case 13: {
        if (s >= m_rows.m_tokenCount)
            return;
        CString label = m_rows.m_tokenLabels.GetAt(s);
        if (label.IsEmpty())
            return;
        if (CGrammarIssueStructure::GetLabelCategory(label) != 1) {
            AfxMessageBox(u"You can only set indices for Nouns.  Please click on a Noun in the input structure.");
            return;
        }
        CSelectSyntacticCategoryDlg picker(this);
        picker.Mode = 4;
        picker.Document = m_pDoc;
        if (picker.DoModal() != IDOK)
            break;
        const int n = picker.Result;
        // The index is one character, so 36 values fit, and the label must be long enough to have
        // a position 4.
        if (n < 0 || n > 35 || label.GetLength() < 5)
            break;
        // Position 4 follows the prefix, the "1" and the sense letter. 0 to 9 become digits and 10
        // to 35 letters, so 12 is stored as "C".
        label.SetAt(4, n < 10 ? char16_t(u'0' + n) : char16_t(u'A' + n - 10));
        m_rows.m_tokenLabels.SetAt(s, label);
        break;
    }
    case 15:
        DeleteSelectedToken();
        break;
    default:
        break;
    }
    // Inserting or removing shifts the tokens, so the marks are rebuilt with only the selection
    // marked: the new token after an insertion, the one that moved up after a deletion.
    for (int i = 0; i < m_rows.m_tokenCount; ++i)
        m_rows.m_tokenMarks[i] = 0;
    if (m_selectedToken >= 0 && m_selectedToken < CGrammarIssueStructure::MaxTokens)
        m_rows.m_tokenMarks[m_selectedToken] = 1;
    RefreshStructure();
}

void CGrammarBuilderVPGenerationDlg::InsertWordToken(int category, int index)
{
    if (category < 1 || category > 8 || index < 0 || index >= m_pDoc->SourceConceptNames[category].GetSize())
        return;
    const CString sense = CStructureLoading::GetSenseLetter(*m_pDoc, category, index);
    CString label = WordLabel(category, sense);
    const CString word = m_pDoc->SourceConceptNames[category].GetAt(index);
    // Without a selection the word goes in before the last token, which keeps the closing boundary
    // last: with 6 tokens it becomes number 5. A selection past the end is pulled back to
    // appending.
    const int slot = m_selectedToken >= 0 ? std::min(m_selectedToken, m_rows.m_tokenCount)
                                          : std::max(0, m_rows.m_tokenCount - 1);
    CTesselUtils utils;
    // The lexicon is asked by sense number, not letter: "A" is 1, "B" is 2.
    const int entry = utils.GetLexiconEntryNumber(word, category, sense[0] - 64, m_pDoc);
    const CString target = CStructureLoading::GetTargetEntryId(*m_pDoc, category, entry);
    label += TargetFeatureCodes(category, target);
    m_rows.InsertToken(slot, word, label, target);
    RefreshStructure();
}

void CGrammarBuilderVPGenerationDlg::DeleteSelectedToken()
{
    // Works with the delete tool or with no tool armed; under any other tool the call does
    // nothing.
    if (m_editTool > 0 && m_editTool != 15)
        return;
    if (m_selectedToken == -1) {
        AfxMessageBox(u"You must select a word by clicking on it before you can delete it.");
        return;
    }
    // The first and last tokens stay, so of 6 tokens only 1 to 4 can go. This also means that a
    // token always follows the removed one and takes over its index, which the mark set below
    // relies on.
    if (m_selectedToken == 0 || m_selectedToken >= m_rows.m_tokenCount - 1) {
        AfxMessageBox(u"You can't delete the opening or closing clause boundaries.");
        return;
    }
    m_rows.RemoveToken(m_selectedToken);
    for (int i = 0; i < m_rows.m_tokenCount; ++i)
        m_rows.m_tokenMarks[i] = 0;
    m_rows.m_tokenMarks[m_selectedToken] = 1;
    RefreshStructure();
}

void CGrammarBuilderVPGenerationDlg::OnMainClause()
{
    // Room for all five tokens is checked beforehand, so that a clause is never appended in part.
    if (!m_rows.HasRoomFor(5))
        return;
    // Taken once, because m_tokenCount grows with each insertion below.
    const int at = m_rows.m_tokenCount;
    m_rows.InsertToken(at, u"{", kMainClauseLabel, CString());
    m_rows.InsertToken(at + 1, u"(", u"v-S.....", CString());
    m_rows.InsertToken(at + 2, u")", CString(), CString());
    m_rows.InsertToken(at + 3, u".", u"period", u".");
    m_rows.InsertToken(at + 4, u"}", CString(), CString());
    RefreshStructure();
}

void CGrammarBuilderVPGenerationDlg::OnInputEditor()
{
    OpenerInputs in;
    in.doc = m_pDoc;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::OutputEditor, in, out, this) != IDOK)
        return;
    // Built aside first: a structure that would not fit leaves the rows as they were.
    CStringArray words, labels, targets;
    auto add = [&](const CString& word, const CString& label, const CString& target) {
        words.Add(word);
        labels.Add(label);
        targets.Add(target);
    };
    add(u"{", kMainClauseLabel, CString());
    for (const CString& piece : SplitAt(out.resultText, u"^")) {
        if (piece == u"[") {
            add(u"[", OpeningLabel(1), u"-1");
        } else if (piece == u"]") {
            add(u"]", CString(), u"-1");
        } else if (piece.GetLength() == 2 && piece[0] == u'(') {
            // The letter's place in "nvjd" leads to the opening tool's number: "(j" is at 2,
            // giving tool 7 and its label. A letter not in the list adds no bracket.
            const CString kinds = u"nvjd";
            const int kind = kinds.Find(piece[1]);
            if (kind >= 0)
                add(u"(", OpeningLabel(3 + 2 * kind), u"-1");
        } else if (piece == u")") {
            add(u")", CString(), u"-1");
        } else if (piece.GetLength() >= 3 && piece[1] == u'-' && piece[0] >= u'1' && piece[0] <= u'8') {
            // A word piece is category, hyphen and concept index counted from 0: "2-14" is concept
            // 14 of category 2. An index outside the concept list drops the piece.
            const int category = piece[0] - u'0';
            const int index = LeadingNumber(piece.Mid(2));
            if (piece.GetLength() < 3 || index < 0 || index >= m_pDoc->SourceConceptNames[category].GetSize())
                continue;
            const CString sense = m_pDoc->GetConceptSenseLetter(category, index);
            const CString word = m_pDoc->SourceConceptNames[category].GetAt(index);
            CTesselUtils utils;
            // A concept without a sense letter counts as sense 1 here and as "A" in the label
            // below; the two must agree.
            const int entry =
                utils.GetLexiconEntryNumber(word, category, sense.IsEmpty() ? 1 : sense[0] - 64, m_pDoc);
            add(word, WordLabel(category, sense.IsEmpty() ? CString(u"A") : sense),
                CStructureLoading::GetTargetEntryId(*m_pDoc, category, entry));
        }
    }
    add(u".", u"period", u".");
    add(u"}", CString(), CString());
    if (!m_rows.SetTokens(words, labels, targets))
        return;
    // The rebuilt rows are input, whatever the grid showed before, so that
    // the next store keeps them; no tool is left armed behind the buttons.
    m_showingGenerated = FALSE;
    EnableCommandsForState();
    // The old selection referred to the replaced rows, so it is cleared as well; the reset also
    // redraws the grid with the new ones.
    ResetEditTools();
}
