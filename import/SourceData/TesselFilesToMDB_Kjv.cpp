// Convert KJV Files to MDB: the English text of every verse of the book
// files into the KJV field of the current source text.
#include "import/SourceData/TesselFilesToMDB.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/BhsKjvText.h"

void CTesselFilesToMDB::OnConvertKjvFiles()
{
    if (!Document)
        return;
    // The field is written in the document's current source text, so the
    // walk names its verses. A book without its file keeps the KJV texts it has.
    SourceTextType = Document->CurrentSourceTextType;
    ConvertBookFiles(u"KJV", u".txt", [this](int book, const CString& text) {
        const CBhsKjvText::BookVerses verses = CBhsKjvText::ReadKjvBook(text);
        int kept = 0;
        WalkBook(book, [&]() {
            const auto found = verses.find({Chapter, Verse});
            const CString english = found == verses.end() ? CString() : found->second;
            ShowText(english);
            // A verse the file does not hold keeps the text it has.
            if (found == verses.end()) {
                ++kept;
                return;
            }
            Document->StoreKJVText(Book, Chapter, Verse, english);
        });
        SayKeptVerses(book, kept);
    });
}
