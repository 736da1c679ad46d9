#pragma once
// A stem typed with a new constituent ("stem^words [Name]") comes back from
// the gloss dialog as a request "&Name~!~phrase code~!~words": the first
// phrase structure rule of that phrase is offered the constituent, in its
// editor. The lexicon view and the Mappings dialog both offer it.
#include "platform/afx.h"

class CQM1Doc;
class CWnd;

// Asks only when the editor can open and the rule does not hold the
// constituent yet; the rule, with the constituent in front, is handed to the
// editor and written only when the editor ends with OK (its cooccurrences
// kept), so that No or Cancel leave it as it was.
void OfferNewConstituentToPhraseRule(CQM1Doc& doc, CWnd* parent, const CString& request);
