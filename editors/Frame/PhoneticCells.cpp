/*
 * Lets the person choose the content of a phonetic cell and puts a cell into words. Both
 * directions honour "#" and "*" only where the offer allows them, so a caller needs the same offer
 * for both.
 */
#include "editors/Frame/PhoneticCells.h"

#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"

bool NoPhoneticFeatures(const CString& codes)
{
    for (int i = 0; i < codes.GetLength(); ++i)
        if (codes[i] != u',')
            return false;
    return true;
}

BOOL AskPhoneticCell(CQM1Doc* doc, CWnd* owner, const PhoneticCellOffer& offer, CString& cell)
{
    CWordFeaturesDlg picker(owner);
    picker.Document = doc;
    picker.Mode = 22;
    picker.Category = 0;
    picker.FeatureText = cell;
    picker.ShowWordBoundary = offer.WordBoundary;
    picker.ShowDeleteCharacter = offer.DeleteCharacter;
    picker.OfferAlpha = offer.Alpha;
    picker.ShowFeatureSet = offer.FeatureSet;
    if (picker.DoModal() != IDOK)
        return FALSE;
    // The word boundary is tested first and wins if both marks are set. A mark replaces the codes
    // altogether.
    if (offer.WordBoundary && picker.WordBoundary)
        cell = u"#";
    else if (offer.DeleteCharacter && picker.DeleteCharacter)
        cell = u"*";
    else
        cell = picker.FeatureText;
    return TRUE;
}

CString DescribePhoneticCell(CQM1Doc* doc, const CString& databaseName, const PhoneticCellOffer& offer,
    const CString& cell)
{
    if (offer.WordBoundary && cell == u"#")
        return u" Word Boundary ";
    if (offer.DeleteCharacter && cell == u"*")
        return u" Delete Character ";
    // A mark that the offer does not allow falls through to here and is treated as codes.
    if (doc && !NoPhoneticFeatures(cell))
        return doc->DescribeFeatureCodes(0, cell, databaseName);
    return CString();
}
