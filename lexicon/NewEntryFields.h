#pragma once
// The steps that every window taking a new target word shares after its
// stem, features and forms: the semantic domains, then what the gloss dialog
// writes into the entry.
#include <functional>

#include "platform/afx.h"

class CNewWordGlossDlg;
class CQM1Doc;
struct GlossTexts;
class CWnd;

// Asks the entry's feature values (when `askFeatures`) and then its lexical
// forms in the stem features dialog, each when the category has any;
// `featuresSet` runs once the values are in. FALSE when the person cancels;
// unless `cancelEnds`, a Cancel of the values still asks the forms.
BOOL AskNewEntryFeaturesAndForms(CQM1Doc& doc, CWnd* owner, int category, int entry, const CString& stem,
    const CString& fontName, BOOL askFeatures, const std::function<void()>& featuresSet = {},
    BOOL cancelEnds = TRUE);
// Asks the entry's semantic domains when the category has any and writes
// the chosen ones ("a, b"); FALSE when the person cancels.
BOOL AskNewEntryDomains(CQM1Doc& doc, CWnd* owner, int category, int entry);
// Sets the gloss dialog up for an entry: mode 0 with its audio section and,
// for an entry of the lexicon (0 or more), the entry's gloss, comment, their
// font runs, audio file, audio texts and sample sentences.
void PresetEntryGloss(CNewWordGlossDlg& dlg, CQM1Doc& doc, int category, int entry);
// Writes what the gloss dialog shows into the entry, in one update of its
// row: the gloss, the comment, their font runs, the audio file and its two
// texts and the sample sentences. The fields it does not show keep their
// values. FALSE, with the failure shown, when nothing was written.
BOOL StoreEntryGloss(CQM1Doc& doc, int category, int entry, const CNewWordGlossDlg& answers);
// The same for the texts the dialog gives back through the opener table.
BOOL StoreEntryGloss(CQM1Doc& doc, int category, int entry, const GlossTexts& answers);
