/*
 * Lays out concepts as plain text, one headed block per category, and saves the result as a UTF-16
 * file. BuildText reads each category's stems, occurrences and glosses side by side by index and
 * has SenseLetter work out the letter that tells equal stems apart.
 */
#include "views/SourceText/OntologyTextExport.h"

#include "platform/afx/TextFile.h"

const std::vector<std::pair<int, CString>>& COntologyTextExport::Categories()
{
    static const std::vector<std::pair<int, CString>> categories = {{1, u"Nouns"}, {2, u"Verbs"},
        {3, u"Adjectives"}, {4, u"Adverbs"}, {5, u"Adpositions"}, {6, u"Conjunctions"}, {8, u"Particles"}};
    return categories;
}

// Counts the equal stems directly before this one, so equal stems must stand together: the third
// "go" in a row gets "C".
CString COntologyTextExport::SenseLetter(const std::vector<CString>& stems, int index)
{
    int run = 0;
    while (index - run - 1 >= 0 && stems[static_cast<std::size_t>(index - run - 1)] == stems[static_cast<std::size_t>(index)])
        ++run;
    return CString(static_cast<char16_t>(u'A' + run));
}

CString COntologyTextExport::BuildText(const std::vector<Category>& categories)
{
    CString text;
    for (const Category& c : categories) {
        text += c.heading;
        text += u"\r\n\r\n";
        for (std::size_t i = 0; i < c.stems.size(); ++i) {
            CString line = c.stems[i] + u"-" + SenseLetter(c.stems, static_cast<int>(i)) + u"-";
            if (i < c.occurrences.size())
                line += c.occurrences[i];
            // A short entry gets a second tab to keep the glosses in line: "go-A-12" has 7
            // characters and takes two.
            if (line.GetLength() < 10)
                line += u"\t";
            line += u"\t";
            if (i < c.glosses.size())
                line += c.glosses[i];
            text += line;
            text += u"\r\n";
        }
        text += u"\r\n\r\n";
    }
    return text;
}

BOOL COntologyTextExport::WriteFile(const CString& path, const CString& text)
{
    return AfxWriteTextFile(path, text, CTextFile::encodingUtf16);
}
