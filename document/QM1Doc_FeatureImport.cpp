// Bringing the project's source features up to those of "Sample.mdb" while
// keeping what the person changed.
#include "document/QM1Doc.h"

#include <new>
#include <utility>
#include <vector>

#include "document/RecordsetValues.h"
#include "shared/CategoryNames.h"
#include "shared/TextParts.h"
#include "platform/ui.h"

namespace {

// Codes a person's value may be moved to: the 62 value codes, then ".".
const CString ReassignableCodes = u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890.";

const int SourceCategories[] = {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105};

struct SourceFeatureRow {
    CString name, originalName, values, originalValues, examples, originalExamples;
    short width = 0;
};

SourceFeatureRow ReadRow(CDaoRecordset& rs)
{
    SourceFeatureRow row;
    row.name = TextOf(rs, u"FeatureName");
    row.originalName = TextOf(rs, u"OriginalName");
    row.values = TextOf(rs, u"FeatureValues");
    row.originalValues = TextOf(rs, u"OriginalValues");
    row.examples = TextOf(rs, u"FeatureExamples");
    row.originalExamples = TextOf(rs, u"OriginalExamples");
    const COleVariant width = rs.GetFieldValue(u"ColumnWidth");
    row.width = width.vt == VT_I2 ? width.iVal : 0;
    return row;
}

BOOL HasCode(const CString& values, TCHAR code)
{
    return values.Find(u"/" + CString(code) + u"|") >= 0;
}

// Reads the rows of one category of Features_Source of the current database.
BOOL ReadCategory(CQM1Doc& doc, int category, std::vector<SourceFeatureRow>& rows)
{
    rows.clear();
    if (!doc.OpenQueryRecordset(u"Features_Source", u"SELECT * FROM Features_Source WHERE SyntacticCategory=?",
            {COleVariant(static_cast<long>(category))}))
        return FALSE;
    try {
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            rows.push_back(ReadRow(*doc.CurrentRecordset));
    } catch (const CDaoException&) {
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void CQM1Doc::ImportNewFeaturesFromSample()
{
    std::vector<SourceFeatureRow> reference;
    std::vector<std::pair<CString, CString>> renames;
    try {
        reference.reserve(50);
        renames.reserve(50);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Unable to import new features from Sample.mdb.");
        return;
    }
    ShowWaitCursor();
    // Either side without the table has nothing to compare; saying so once
    // is enough.
    const BOOL ready = OpenDatabase(u"Sample.mdb") && TableExists(u"Features_Source") &&
                       OpenDatabase(CurrentLanguage) && TableExists(u"Features_Source");
    if (!ready) {
        ShowArrowCursor();
        return;
    }
    // The rows are brought up before the renames that they no longer show:
    // both are one change, or a later run would find the rows up to date
    // and never make the renames (or keep the interim names).
    ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&] {
        for (int category : SourceCategories) {
            // Sample.mdb is only read.
            if (!OpenDatabase(u"Sample.mdb") || !ReadCategory(*this, category, reference) || reference.empty())
                continue;
            if (!OpenDatabase(CurrentLanguage) ||
                !OpenQueryRecordset(u"Features_Source", u"SELECT * FROM Features_Source WHERE SyntacticCategory=?",
                    {COleVariant(static_cast<long>(category))}))
                continue;
            renames.clear();
            CDaoRecordset& rs = *CurrentRecordset;
            try {
                for (std::size_t p = 0; !rs.IsEOF() && p < reference.size(); ++p, rs.MoveNext()) {
                    const SourceFeatureRow& ref = reference[p];
                    // A position the reference keeps free for a later feature.
                    if (ref.name.Left(5) == u"Spare")
                        continue;
                    const SourceFeatureRow row = ReadRow(rs);
                    if (ref.originalName == row.originalName && ref.originalValues == row.originalValues &&
                        ref.originalExamples == row.originalExamples)
                        continue;
                    CString mergedValues, mergedExamples;
                    const BOOL placeholder = row.name.Left(5) == u"Spare";
                    const BOOL ownValues = row.values != row.originalValues;
                    if (!placeholder && ownValues)
                        MergeImportedFeatureValue(category, ref.name, ref.values, ref.examples, row.values,
                            row.originalValues, row.examples, mergedValues, mergedExamples);
                    rs.Edit();
                    if (placeholder) {
                        rs.SetFieldValue(u"FeatureName", ref.name);
                        rs.SetFieldValue(u"OriginalName", ref.originalName);
                        rs.SetFieldValue(u"FeatureValues", ref.values);
                        rs.SetFieldValue(u"OriginalValues", ref.originalValues);
                        rs.SetFieldValue(u"FeatureExamples", ref.examples);
                        rs.SetFieldValue(u"OriginalExamples", ref.originalExamples);
                        rs.SetFieldValue(u"ColumnWidth", COleVariant(ref.width));
                    } else {
                        // A name the person chose stays; a delivered one follows
                        // the reference everywhere it is used, once the rows are
                        // written.
                        if (row.name == row.originalName && row.name != ref.name)
                            renames.emplace_back(row.name, ref.name);
                        rs.SetFieldValue(u"OriginalName", ref.originalName);
                        rs.SetFieldValue(u"OriginalValues", ref.originalValues);
                        rs.SetFieldValue(u"OriginalExamples", ref.originalExamples);
                        if (!ownValues) {
                            rs.SetFieldValue(u"FeatureValues", ref.values);
                            rs.SetFieldValue(u"FeatureExamples", ref.examples);
                            rs.SetFieldValue(u"ColumnWidth", COleVariant(ref.width));
                        } else {
                            rs.SetFieldValue(u"FeatureValues", mergedValues);
                            rs.SetFieldValue(u"FeatureExamples", mergedExamples);
                            if (row.width < ref.width)
                                rs.SetFieldValue(u"ColumnWidth", COleVariant(ref.width));
                        }
                    }
                    rs.Update();
                }
            } catch (const CDaoException& e) {
                if (rs.GetEditMode() != dbEditNone)
                    rs.CancelUpdate();
                ShowEngineError(u"Couldn't update the record--Exception: ", e);
            }
            CloseRecordset();
            // Renames are made by name. Where a new name is one that another
            // rename still has to move (two names swapped, or shifted along),
            // renaming in order would catch the wrong feature and merge their
            // uses in the rules, so every name first goes to a name of its own.
            BOOL chained = FALSE;
            for (const auto& a : renames)
                for (const auto& b : renames)
                    chained = chained || a.second == b.first;
            if (chained) {
                for (std::size_t i = 0; i < renames.size(); ++i) {
                    CString interim;
                    interim.Format(u"%s~!~%d", renames[i].first.GetString(), static_cast<int>(i));
                    RenameFeature(category, renames[i].first, interim, FALSE);
                    renames[i].first = interim;
                }
            }
            for (const auto& [oldName, newName] : renames)
                RenameFeature(category, oldName, newName, FALSE);
        }
        return TRUE;
    });
    ShowArrowCursor();
}

void CQM1Doc::MergeImportedFeatureValue(int category, CString referenceName, CString referenceValues,
                                        CString referenceExamples, CString projectValues,
                                        CString projectOriginalValues, CString projectExamples,
                                        CString& mergedValues, CString& mergedExamples)
{
    // The person's entries ("Name/c|") with their examples ("...|").
    struct Entry {
        CString name;
        TCHAR code;
        CString example;
        bool dropped = false;
    };
    std::vector<Entry> entries;
    int at = 0, exampleAt = 0;
    for (int slash = projectValues.Find(u'/', at); slash >= 0 && slash + 1 < projectValues.GetLength();
         slash = projectValues.Find(u'/', at)) {
        Entry e{projectValues.Mid(at, slash - at), projectValues[slash + 1], CString()};
        const int bar = projectExamples.Find(u'|', exampleAt);
        if (bar >= 0) {
            e.example = projectExamples.Mid(exampleAt, bar + 1 - exampleAt);
            exampleAt = bar + 1;
        } else {
            exampleAt = projectExamples.GetLength();
        }
        entries.push_back(e);
        at = slash + 3;
    }
    auto codeInUse = [&](TCHAR code) {
        if (HasCode(referenceValues, code))
            return true;
        for (const Entry& e : entries)
            if (!e.dropped && e.code == code)
                return true;
        return false;
    };

    CString keptValues, keptExamples;
    // One walk through the free codes for the whole merge, so that two moved
    // values never land on the same code.
    int next = 0;
    for (Entry& e : entries) {
        if (HasCode(projectOriginalValues, e.code)) {
            // Delivered with an earlier reference: the current list has it.
            e.dropped = true;
            continue;
        }
        if (HasCode(referenceValues, e.code)) {
            int free = -1;
            for (; next < ReassignableCodes.GetLength(); ++next)
                if (!codeInUse(ReassignableCodes[next])) {
                    free = next++;
                    break;
                }
            // With every code taken the value keeps its own rather than
            // being pushed onto another used one.
            if (free >= 0) {
                const TCHAR oldCode = e.code;
                e.code = ReassignableCodes[free];
                const CString referenceValue = ValueNameOfCode(referenceValues, oldCode);
                CString warning;
                warning.Format(
                    u"Warning: For the '%s' feature for %s, you added a value called '%s' with a character of "
                    u"'%s'.  This character is now being used by Zarn to represent '%s', so we're changing your "
                    u"character to '%s'.  To account for this, you'll need to search your grammar for all rules "
                    u"that have the '%s' feature value '%s' and change that value to '%s'.  If any of your featue "
                    u"copying rules copy this feature to another syntactic category, you'll need to search those "
                    u"additional categories as well and make the corresponding changes.  Please make a note of "
                    u"this because your grammar will no longer work properly until you make these changes.",
                    referenceName.GetString(), CategoryPluralName(category).GetString(), e.name.GetString(),
                    CString(oldCode).GetString(), referenceValue.GetString(), CString(e.code).GetString(),
                    referenceName.GetString(), referenceValue.GetString(), e.name.GetString());
                AfxMessageBox(warning);
            }
        }
        keptValues += e.name + u"/" + CString(e.code) + u"|";
        keptExamples += e.example;
    }
    mergedValues = referenceValues + keptValues;
    mergedExamples = referenceExamples + keptExamples;
}
