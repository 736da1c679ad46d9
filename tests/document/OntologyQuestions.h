#pragma once
// The questions of a start that finds a new ontology, as a person reads them.
#include "platform/afx.h"

inline const CString AskToUpdate =
    u"A new ontology has been found.  Do you want all of your target language databases to be automatically updated "
    u"now in order to accommodate this new ontology?";
inline const CString BackupWarning =
    u"All of your target language databases will now be automatically updated.  You may want to make backup copies "
    u"of all your target language databases (such as English.mdb) and of your Ontology.mdb by using Windows' "
    u"Explorer at this time (before you click the OK button).";
