/*
 * Writes the document's source concepts as one text, a heading and its concept lines for each
 * listed category.
 */
#include "import/SourceData/OntologyText.h"

#include <algorithm>

#include "document/QM1Doc.h"

CString COntologyText::ConceptLine(const CString& name, const CString& senseLetter, const CString& gloss)
{
    // The length tested includes the hyphen and sense letter: "abraham-A" has 9 characters and
    // takes two tabs, "jerusalem-A" has 11 and takes one. Exactly ten takes two.
    const CString part = name + u"-" + senseLetter;
    return part + (part.GetLength() > 10 ? u"\t" : u"\t\t") + gloss;
}

CString COntologyText::Format(CQM1Doc& doc)
{
    // Nouns ... Conjunctions, then Particles: the pronouns are not written.
    const int categories[] = {1, 2, 3, 4, 5, 6, 8};
    CString text;
    for (int category : categories) {
        if (category != categories[0])
            text += u"\r\n";
        text += CQM1Doc::GetSourceConceptTableName(category) + u"\r\n";
        const CStringArray& names = doc.SourceConceptNames[category];
        const CStringArray& glosses = doc.SourceConceptGlosses[category];
        // Bounded by the names alone; a concept beyond the end of the glosses is written with an
        // empty gloss.
        const int count = std::min(doc.GetSourceConceptCount(category), static_cast<int>(names.GetSize()));
        for (int i = 0; i < count; ++i)
            text += ConceptLine(names[i], doc.GetConceptSenseLetter(category, i),
                        i < glosses.GetSize() ? glosses[i] : CString())
                + u"\r\n";
    }
    return text;
}
