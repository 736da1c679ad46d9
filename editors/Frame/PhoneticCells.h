#pragma once
// A cell of phonetic feature codes in the morphophonemic editors' grids, as
// the feature picker asks for it and the pointer over it describes it: "#" a
// word boundary, "*" a deleted character, otherwise the comma-separated codes.
#include "platform/afx.h"

class CQM1Doc;
class CWnd;

// What a cell may hold beyond its codes, and what the picker offers for it.
struct PhoneticCellOffer {
    BOOL WordBoundary = FALSE;
    BOOL DeleteCharacter = FALSE;
    BOOL Alpha = FALSE;
    BOOL FeatureSet = FALSE;
};

// True for codes that choose no feature (empty, or commas only).
bool NoPhoneticFeatures(const CString& codes);
// The feature picker on the cell's codes; FALSE when the person cancels,
// otherwise `cell` holds the answer.
BOOL AskPhoneticCell(CQM1Doc* doc, CWnd* owner, const PhoneticCellOffer& offer, CString& cell);
// The text shown over the cell: its mark's name, the features described, or
// nothing for a cell that chooses none.
CString DescribePhoneticCell(CQM1Doc* doc, const CString& databaseName, const PhoneticCellOffer& offer,
    const CString& cell);
