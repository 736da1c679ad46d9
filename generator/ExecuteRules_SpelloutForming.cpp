// Spellout rules: forming the new word, its glosses, inserted words and the
// histories of the changed tokens.
#include "generator/ExecuteRules.h"

int CExecuteRules::FormSpelloutWord(SpelloutRun& /*run*/) { return 0; }

CString CExecuteRules::ChooseSpelloutBaseForm(SpelloutRun& /*run*/, BOOL& chosen)
{
    chosen = FALSE;
    return CString();
}

CString CExecuteRules::SpelloutWordChange(const CString& /*oldWord*/, const CString& /*newWord*/,
                                          const CString& /*signature*/) const
{
    return CString();
}

BOOL CExecuteRules::InsertSpelloutBaseFormToken(SpelloutRun& /*run*/, const CString& /*text*/) { return FALSE; }

BOOL CExecuteRules::InsertSpelloutAddedWords(SpelloutRun& /*run*/, const CString& /*text*/) { return FALSE; }
