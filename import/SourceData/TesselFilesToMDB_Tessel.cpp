// Convert Tessel Files to MDB: the tagged words of the verses of the first
// chapter of the first book (tagged Greek ".Tes", or BHS Hebrew for the
// Hebrew Old Testament) into the Verse field of the view's source text.
#include "import/SourceData/TesselFilesToMDB.h"

#include <map>
#include <set>
#include <utility>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/BhsKjvText.h"
#include "import/SourceData/TaggedGreekText.h"

namespace {

// A verse the tagged file does not hold.
const char16_t* const kMissingGreekVerse = u"!!!!!!!!!!";

}  // namespace

void CTesselFilesToMDB::OnConvertTesselFiles()
{
    if (!Document)
        return;
    const int type = SourceTextType;
    const BOOL hebrew = type == HebrewOldTestament;
    ConvertBookFiles(hebrew ? u"BHS" : u"Surface", hebrew ? u".txt" : u".Tes", [&](int book, const CString& text) {
        std::map<std::pair<int, int>, CString> verses;
        std::set<int> chapters;
        if (hebrew) {
            verses = CBhsKjvText::ReadBhsBook(text);
        } else {
            for (TaggedGreekVerse& v : CTaggedGreekText::ReadBook(text)) {
                chapters.insert(v.chapter);
                verses.emplace(std::make_pair(v.chapter, v.verse), std::move(v.text));
            }
        }
        int kept = 0;
        WalkBook(book, [&]() {
            // A chapter the tagged file has no word of is named once, as its
            // first verse comes, with the line the search for it stopped at;
            // its verses are stored as missing.
            if (!hebrew && Verse == 1 && !chapters.count(Chapter)) {
                CString message;
                message.Format(u"Chapter %s couldn't be found.", static_cast<LPCTSTR>(CurrentReference));
                AfxMessageBox(message);
                const CString stop = CTaggedGreekText::ChapterSearchStop(text, Chapter);
                if (!stop.IsEmpty())
                    AfxMessageBox(stop);
            }
            const auto found = verses.find({Chapter, Verse});
            const CString read = found == verses.end() ? CString() : found->second;
            const CString converted
                = hebrew ? CBhsKjvText::ConvertBhsVerse(read) : (read.IsEmpty() ? CString(kMissingGreekVerse) : read);
            // The display shows a Hebrew verse as the BHS file gives it, a
            // Greek verse as converted.
            ShowText(hebrew ? read : converted);
            // A verse the file does not hold is stored as missing only where
            // no verse is stored: the one there is kept.
            if (found == verses.end()) {
                CString stored;
                Document->GetSourceVerse(stored, Book, Chapter, Verse, type, TRUE);
                if (!stored.IsEmpty() && stored != converted) {
                    ++kept;
                    return;
                }
            }
            Document->SaveAnalyzedVerse(Book, Chapter, Verse, type, converted, TRUE);
        }, TaggedTextChapters);
        SayKeptVerses(book, kept);
    }, TaggedTextBooks);
}
