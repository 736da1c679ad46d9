/*
 * Keeps one script pointer for the whole process; setting it deletes nothing.
 */
#include "platform/ui/ScriptedPerson.h"

namespace {
CScriptedPerson* g_person = nullptr;
}

CScriptedPerson* AfxGetScriptedPerson() { return g_person; }

void AfxSetScriptedPerson(CScriptedPerson* person) { g_person = person; }
