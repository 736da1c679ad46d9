// A stem typed with a new constituent ("stem^words [Name]") offers that
// constituent to the first phrase structure rule of the phrase its category
// heads, and opens the rule in its editor.
#include "views/SourceAndTarget/MappingsDlg.h"

#include "views/Lexicon/NewConstituentOffer.h"

void CMappingsDlg::OfferPhraseStructureRule(const CString& request)
{
    if (m_pDoc && !request.IsEmpty())
        OfferNewConstituentToPhraseRule(*m_pDoc, this, request);
}
