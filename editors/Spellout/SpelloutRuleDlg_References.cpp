// The verses where the rule applied, as the References list shows them: a
// layered rule keeps them per layer, a Phrase Builder rule per row of a
// layer and a Table rule per cell, and the list shows the part on screen.
#include "editors/Spellout/SpelloutRuleDlg.h"

CString CSpelloutRuleDlg::NarrowReferences(CString text, const CString& separator, int index)
{
    for (int n = 0; n < index; ++n) {
        const int at = text.Find(separator);
        if (at < 0)
            return CString();
        text = text.Mid(at + separator.GetLength());
    }
    if (text.Right(separator.GetLength()) != separator)
        text += separator;
    return text.Left(text.Find(separator));
}

CString CSpelloutRuleDlg::ShownReferences()
{
    // Lexical rules record no verses, for a layered kind neither: their
    // rule number names a row of Rules_Lexical, and reading the spellout
    // table's row of that number would list another rule's verses.
    if (EditorMode == 0 || RuleNumber < 1)
        return CString();
    CString text = RuleEditorFrame::ShownReferences();
    switch (RuleKind) {
    case PhraseBuilder:
        text = NarrowReferences(text, u"|", CurrentPhraseBuilderLayer);
        return NarrowReferences(text, u"@", m_currentRow < 0 ? 0 : m_currentRow);
    case SuppletiveForms: return NarrowReferences(text, u"|", CurrentSuppletiveLayer);
    case Table:
        text = NarrowReferences(text, u"|", CurrentTableLayer);
        text = NarrowReferences(text, u"@", m_currentRow < 0 ? 0 : m_currentRow);
        return NarrowReferences(text, u"#", m_currentColumn < 0 ? 0 : m_currentColumn);
    default: return text;
    }
}
