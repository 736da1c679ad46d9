/*
 * Puts new text in place of one table cell, phrase-builder cell or suppletive form and returns the
 * whole rule text. For a cell, the layer at the cursor is cut out, FieldCursor counts off the
 * fields ahead of the cell, and ReplaceField swaps in the new text. A suppletive form is simply
 * the last field of its layer. When a position lies outside the text or a separator is missing on
 * the way to a cell, the rule text comes back unchanged.
 */
#include "views/Adaptation/RuleTextEdits.h"

#include <vector>

#include "views/Adaptation/AdaptationCursor.h"

namespace {

constexpr char16_t kEditLayerEnd[] = u"~!!~";
constexpr int kEditLayerEndLength = 4;

// Offsets into one layer's text while it is parsed; a missing separator
// leaves the offset where it was and reports failure.
struct FieldCursor {
    const CString& text;
    int at = 0;
    // Once false it stays false, so a run of steps can be checked once at its end.
    bool ok = true;

    bool Skip(LPCTSTR sep)
    {
        const int end = text.Find(sep, at);
        if (end < 0)
            return ok = false;
        at = end + CString(sep).GetLength();
        return true;
    }
    int Number()
    {
        const int end = text.Find(u'|', at);
        if (end < 0) {
            ok = false;
            return 0;
        }
        // A field that is not a number gives 0, and with 0 rows or columns the callers' range
        // checks refuse the position.
        const int value = _ttoi(text.Mid(at, end - at));
        at = end + 1;
        return value;
    }
};

// The layer texts, split at "~!!~" (a last piece without it included).
std::vector<CString> SplitLayers(const CString& text)
{
    std::vector<CString> layers;
    int at = 0;
    while (at < text.GetLength()) {
        const int end = text.Find(kEditLayerEnd, at);
        if (end < 0) {
            layers.push_back(text.Mid(at));
            break;
        }
        layers.push_back(text.Left(end).Mid(at));
        at = end + kEditLayerEndLength;
    }
    return layers;
}

// The new text in place of the field that starts at `start`: the old
// field's " (" annotation (when it stands after the first character) and
// its "|" are kept. FALSE when the field has no "|".
bool ReplaceField(CString& layer, int start, const CString& newText)
{
    const int bar = layer.Find(u'|', start);
    if (bar < 0)
        return false;
    const int note = layer.Find(u" (", start);
    // Putting "cow" at 0 into "cat (n)|dog|" gives "cow (n)|dog|". An annotation behind the bar
    // belongs to a later field and must not move the cut.
    const int keepFrom = note > start && note < bar ? note : bar;
    layer = layer.Left(start) + newText + layer.Mid(keepFrom);
    return true;
}

// Start and end (before its "~!!~", or the text's end) of layer n; FALSE
// when the text has no layer n.
bool FindLayer(const CString& text, int n, int& start, int& end)
{
    if (n < 0)
        return false;
    start = 0;
    for (int k = 0; k < n; ++k) {
        const int sep = text.Find(kEditLayerEnd, start);
        if (sep < 0)
            return false;
        start = sep + kEditLayerEndLength;
    }
    // A closing "~!!~" does not open another layer: "a~!!~" has a layer 0 but no layer 1.
    if (start >= text.GetLength())
        return false;
    end = text.Find(kEditLayerEnd, start);
    if (end < 0)
        end = text.GetLength();
    return true;
}

}  // namespace

CString ReplaceTableCell(const CString& newText, const CString& ruleText, const AdaptationCursor& cursor)
{
    std::vector<CString> layers = SplitLayers(ruleText);
    const int k = cursor.tableLayer;
    if (k < 0 || k >= static_cast<int>(layers.size()) || cursor.tableRow < 0 || cursor.tableColumn < 0)
        return ruleText;
    CString layer = layers[static_cast<std::size_t>(k)];
    CString comment;
    // The part from "~!~" on is set aside so that a "|" in it cannot end a field, and it is put
    // back behind the edited layer.
    const int tilde = layer.Find(u"~!~");
    if (tilde >= 0) {
        comment = layer.Mid(tilde);
        layer = layer.Left(tilde);
    }
    FieldCursor f{layer};
    if (layer.Find(u">|<") >= 0)
        f.Skip(u">|<");
    const int rows = f.Number();
    const int columns = f.Number();
    if (!f.ok || cursor.tableRow >= rows || cursor.tableColumn >= columns)
        return ruleText;
    // The fields between the two counts and the cell. With 2 rows and 3 columns, the cell at row 1
    // column 2 has 2 + 1 + 6 + 3 + 2 = 14 fields ahead of it.
    const int skips = rows + 1 + 2 * columns + cursor.tableRow * columns + cursor.tableColumn;
    for (int i = 0; i < skips && f.ok; ++i)
        f.Skip(u"|");
    if (!f.ok || !ReplaceField(layer, f.at, newText))
        return ruleText;
    layers[static_cast<std::size_t>(k)] = layer + comment;
    // The clitic step gets the edited layer alone, without "~!!~". Elsewhere the layers are joined
    // again, and the last one gains the marker even if it had none.
    if (cursor.step == AdaptationCliticRulesStep)
        return layers[static_cast<std::size_t>(k)];
    CString result;
    for (const CString& l : layers)
        result += l + kEditLayerEnd;
    return result;
}

CString ReplacePhraseBuilderCell(const CString& newText, const CString& ruleText, const AdaptationCursor& cursor)
{
    int start = 0, end = 0;
    if (cursor.builderRow < 0 || cursor.builderColumn < 1 ||
        !FindLayer(ruleText, cursor.builderLayer, start, end))
        return ruleText;
    CString layer = ruleText.Mid(start, end - start);
    FieldCursor f{layer};
    f.Skip(u">|<");
    const int rows = f.Number();
    const int columns = f.Number();
    if (!f.ok || cursor.builderRow >= rows || cursor.builderColumn >= columns)
        return ruleText;
    // One field for each row, ended by ">|<", comes first. These are skipped by the whole mark,
    // since the count below goes by single "|" signs.
    for (int i = 0; i < rows && f.ok; ++i)
        f.Skip(u">|<");
    const int skips = 1 + 2 * columns + cursor.builderRow * columns + cursor.builderColumn;
    for (int i = 0; i < skips && f.ok; ++i)
        f.Skip(u"|");
    if (!f.ok || !ReplaceField(layer, f.at, newText))
        return ruleText;
    return ruleText.Left(start) + layer + ruleText.Mid(end);
}

CString ReplaceSuppletiveForm(const CString& newText, const CString& ruleText, const AdaptationCursor& cursor)
{
    int start = 0, end = 0;
    if (!FindLayer(ruleText, cursor.tableLayer, start, end))
        return ruleText;
    const CString layer = ruleText.Mid(start, end - start);
    // The layer's last character is left out of the search, so that a closing "|" is not taken for
    // the one ahead of the form: "1|go|went|" with "goed" becomes "1|go|goed|".
    const int bar = layer.Left(layer.GetLength() - 1).ReverseFind(u'|');
    const CString kept = bar < 0 ? CString() : layer.Left(bar + 1);
    return ruleText.Left(start) + kept + newText + u"|" + ruleText.Mid(end);
}
