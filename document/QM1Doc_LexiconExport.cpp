// The text export of one category of the target lexicon: a block of lines per
// entry with the items the options choose.
#include "document/QM1Doc.h"

#include "shared/TextParts.h"
#include "platform/ui.h"

namespace {

// Builds the whole export in memory as one text, then writes it as a UTF-16 file. The option
// string is a row of switches by position: 0 the entry's name, 1 gloss, 2 comment, 3 sample
// sentences, 4 audio text, 5 features, 6 semantic domains, and from 7 on one for each lexical
// form. An item past the string's end counts as off. Lists in memory supply part of each entry,
// and columns read beforehand from the target table are matched to it by row number.
bool Chosen(const CString& options, int item) { return item < options.GetLength() && options[item] == u'1'; }

}  // namespace

BOOL CQM1Doc::ExportCategoryText(CString path, LPCTSTR workingFolder, int category, CString options,
                                 BOOL blankLine)
{
    const CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    CString text;
    if (lists) {
        const int forms = GetLexicalFormCount(category, CString());
        std::vector<CString> formNames;
        for (int n = 1; n <= forms; ++n)
            formNames.push_back(GetLexicalFormName(category, n, CString()));
        const int features = GetFeatureCount(category, TRUE, CString());
        std::vector<CString> featureNames;
        for (int n = 1; n <= features; ++n)
            featureNames.push_back(GetFeatureName(category, n, TRUE, CString()));
        // The columns that only the table holds, read once in row order.
        std::vector<CString> samples, audio;
        const bool wantsSamples = Chosen(options, 3), wantsAudio = Chosen(options, 4);
        // Read into vectors before the entry loop, so the loop does not depend on CurrentRecordset
        // staying on this table. Row i must belong to entry i.
        if ((wantsSamples || wantsAudio) && lists->Count > 0 && OpenTargetTable(category)) {
            try {
                for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
                    auto textOf = [&](LPCTSTR field) {
                        const COleVariant v = rs.GetFieldValue(field);
                        return v.IsText() ? CString(v.bstrVal) : CString();
                    };
                    samples.push_back(textOf(u"SampleSentences"));
                    audio.push_back(textOf(u"AudioFileEnglishText") + u"   " + textOf(u"AudioFileTargetText"));
                }
            } catch (const CDaoException&) {
            }
        }
        for (int i = 0; i < lists->Count && lists->HasSlot(i); ++i) {
            CString line;
            line.Format(u"%d.  ", i + 1);
            // Unlike the other items, the name is on unless switched off: an empty option string
            // still gives numbered names.
            if (options.Left(1) != u"0") {
                line += GetTargetEntryField(category, i, 0);
                const CString& constituents = lists->Constituents.GetAt(i);
                if (!constituents.IsEmpty()) {
                    const int bracket = constituents.Find(u'[');
                    // Only the part before the bracket is shown: "up[x]" adds " up", and text
                    // without a bracket adds just the blank.
                    line += u" " + (bracket < 0 ? CString() : constituents.Left(bracket));
                }
            }
            text += line + kLineEnd;
            if (Chosen(options, 1))
                text += u"\tGloss: " + lists->Glosses.GetAt(i) + kLineEnd;
            if (Chosen(options, 2) && lists->Comments.GetAt(i).GetLength() > 2)
                text += u"\tComment: " + lists->Comments.GetAt(i) + kLineEnd;
            // An engine error ends the reading early, so the vector may be shorter than the
            // lexicon; later entries then go without this line.
            if (wantsSamples && i < static_cast<int>(samples.size())) {
                // Only text before the first "~!~" is exported, and a field without that mark
                // counts as having no sample.
                const int cut = samples[i].Find(u"~!~");
                const CString sample = cut < 0 ? CString() : samples[i].Left(cut);
                if (sample.GetLength() > 2)
                    text += u"\tSample Sentences: " + sample + kLineEnd;
            }
            // The three joining blanks are always present, so two empty fields give length 3. At
            // least three characters of real text are needed: "ab" gives 5 and is skipped, "abc"
            // gives 6 and is written.
            if (wantsAudio && i < static_cast<int>(audio.size()) && audio[i].GetLength() > 5)
                text += u"\tAudio File Text: " + audio[i] + kLineEnd;
            if (Chosen(options, 5)) {
                const CString& codes = lists->Features.GetAt(i);
                CString pairs;
                for (int n = 0; n < codes.GetLength(); ++n) {
                    // Each character of the code string is the value of the feature at the same
                    // place; codes beyond the known features get an empty name.
                    const CString name = n < features ? featureNames[n] : CString();
                    if (!pairs.IsEmpty())
                        pairs += u", ";
                    pairs += name + u": " + GetFeatureValueNameByName(category, name, codes[n], TRUE, CString());
                }
                text += u"\tFeatures: " + pairs + kLineEnd;
            }
            if (Chosen(options, 6))
                text += u"\tSemantic Domains: " + lists->SemanticDomains.GetAt(i) + kLineEnd;
            for (int n = 1; n <= forms; ++n) {
                // Forms count from 1, so form 1 is switched by option 7 and read from entry field
                // 11.
                if (!Chosen(options, 6 + n))
                    continue;
                CString form = GetTargetEntryField(category, i, 10 + n);
                // A leading "&" marks a suppletive form: the mark is replaced by a note, and
                // bracketed parts are kept.
                if (form.Left(1) == u"&")
                    form = form.Mid(1) + u"   (suppletive)";
                else
                    form = WithoutBracketedParts(form);
                text += u"\t" + formNames[n - 1] + u": " + form + kLineEnd;
            }
            if (blankLine)
                text += kLineEnd;
        }
    }
    // A file that cannot be written is said, not left half written.
    const BOOL written = AfxWriteTextFile(path, text, CTextFile::encodingUtf16);
    if (!written)
        AfxMessageBox(u"The lexicon could not be written to \"" + path + u"\".");
    // Done whether or not the write succeeded; a null or empty folder leaves the current directory
    // alone.
    if (workingFolder && *workingFolder)
        SetCurrentDirectory(workingFolder);
    return written;
}
