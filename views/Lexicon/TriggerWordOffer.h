#pragma once
// A new stem spelt like an entry that is a trigger word of rules very likely
// belongs in those rules too: each such spellout, affix-hopping and phrase
// structure rule is shown in its editor and the person is asked whether the
// new entry joins its trigger words. The lexicon view and the Mappings
// dialog both offer it.
#include "platform/afx.h"

class CQM1Doc;
class CWnd;

// stemText as typed; only a stem typed with a new constituent ("stem^words
// [Name]") is offered, so that both owners call it after every new stem.
// newEntryId: the EntryID of the entry just added (or kept). Each rule is shown in an
// editor window of its own, opened through the opener table for the one
// question and closed after it, so that an editor the person has open is
// never taken over; a rule whose editor is not there is not asked about.
void OfferStemToTriggerRules(CQM1Doc& doc, CWnd* owner, int category, const CString& stemText,
                             const CString& newEntryId);
