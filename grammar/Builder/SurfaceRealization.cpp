/*
 * Turns the stored values text of one object feature into pairs of name and letter; Values finds
 * the feature through the document and hands its text to ParseValues.
 */
#include "grammar/Builder/SurfaceRealization.h"

#include "document/QM1Doc.h"
#include "shared/TextParts.h"

namespace SurfaceRealization {

std::vector<Value> ParseValues(const CString& values)
{
    std::vector<Value> result;
    CString rest = values;
    while (!rest.IsEmpty()) {
        const CString entry = TakePart(rest, u"|");
        // The last "/" separates, so "he/she/A" gives the name "he/she" and letter A.
        const int slash = entry.ReverseFind(u'/');
        if (slash >= 0 && slash + 1 < entry.GetLength())
            result.push_back({entry.Left(slash), entry[slash + 1]});
    }
    return result;
}

std::vector<Value> Values(CQM1Doc& doc)
{
    constexpr int objects = 1;
    const CString name = doc.GetFeatureName(objects, doc.GetSurfaceRealizationPosition(), FALSE, CString());
    if (name.IsEmpty())
        return {};
    return ParseValues(doc.LookupFeatureValues(objects, name, FALSE, CString()));
}

}  // namespace SurfaceRealization
