#pragma once
// The offer that follows a rule bringing a new constituent into a phrase:
// when the phrase's first phrase structure rule does not hold the
// constituent's category yet, the person is asked whether to edit that rule,
// and on Yes its editor opens with the constituent put first. The rule is
// written only when the editor ends with OK, so that Cancel leaves it as it
// was. Nothing is asked while no phrase structure rule editor is there.
#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

// `phrase` 101-105; `key` the category code the rule's entries start with;
// `shownName` the name the question gives the constituent; `entry` the new
// rule entry ("key||  ..."), put before the rule's text with a "^". With
// `keepCooccurrences` the rule's cooccurrences, which writing the row
// empties, are put back.
void OfferConstituentToFirstPhraseRule(CQM1Doc& doc, int phrase, const CString& key, const CString& shownName,
                                       const CString& entry, CWnd* parent, BOOL keepCooccurrences = FALSE);
