// Setup strings of the views and a few small settings.
#include "document/QM1Doc.h"

#include "document/SettingsRow.h"
#include "shared/TextParts.h"
#include "platform/ui.h"

namespace {

// Each key names one string that a getter and its setter below share through GetStringProperty and
// SetStringProperty. Changing a number here would cut a project off from the text it has already
// stored under it.
const int kActivationCommentsKey = 18;
const int kBreakpointLocationKey = 26;

// 0 and 2 have their own fields; 1 and every other number fall to the verb-phrase field, so the
// result is never null.
LPCTSTR IncludedFeaturesField(int which)
{
    return which == 0 ? u"TAMIncludedFeatures" : which == 2 ? u"SpeechStyleIncludedFeatures"
                                                            : u"VPGenerationIncludedFeatures";
}

// Null for a kind other than 1 or 2, which both callers test before they touch the settings row.
LPCTSTR QuizWaitField(BOOL targetToGloss, int which)
{
    if (which == 1)
        return targetToGloss ? u"VocabularyQuizzerWaitForResponseTargetToGloss"
                             : u"VocabularyQuizzerWaitForResponseGlossToTarget";
    if (which == 2)
        return targetToGloss ? u"VocabularyQuizzerWaitToDisplayAnswerTargetToGloss"
                             : u"VocabularyQuizzerWaitToDisplayAnswerGlossToTarget";
    return nullptr;
}

}  // namespace

CString CQM1Doc::GetTranslationSetup()
{
    return CSettingsRow::ReadTextDefault(*this, u"TranslationSetup", CString(), true);
}

BOOL CQM1Doc::SetTranslationSetup(CString setup)
{
    // Only the first 99 characters are kept; a longer setup is cut without notice and the call can
    // still succeed.
    return CSettingsRow::WriteText(*this, u"TranslationSetup", setup.Left(99), true);
}

BOOL CQM1Doc::GetTargetTextWideScreen()
{
    // Any nonzero value counts as wide, which matters because DAO stores a true Boolean as -1, not
    // 1.
    return CSettingsRow::ReadIntDefault(*this, u"TargetTextWideScreen") != 0;
}

BOOL CQM1Doc::SetTargetTextWideScreen(BOOL wide)
{
    // Projects made before the field existed get it here rather than failing
    // the write.
    if (!OpenDatabase(CurrentLanguage) || !TableExists(u"Properties"))
        return FALSE;
    // An engine error during the check ends the call, so a field is created only after the table
    // was really seen to lack it.
    BOOL has = FALSE;
    try {
        has = TableDefHasField(u"TargetTextWideScreen");
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
    if (!has && !CreateField(u"TargetTextWideScreen", dbBoolean, 1, 0))
        return FALSE;
    return CSettingsRow::WriteInt(*this, u"TargetTextWideScreen", wide ? 1 : 0, true);
}

CString CQM1Doc::GetDevelopmentSetup()
{
    return CSettingsRow::ReadTextDefault(*this, u"DevelopmentSetup", CString(), true);
}

BOOL CQM1Doc::SetDevelopmentSetup(CString setup)
{
    return CSettingsRow::WriteText(*this, u"DevelopmentSetup", setup.Left(99), true);
}

CString CQM1Doc::GetTranslationColors()
{
    return CSettingsRow::ReadText(*this, u"TranslationColors", CString(), CString(), true);
}

BOOL CQM1Doc::SetTranslationColors(CString colours)
{
    // Unlike the setup strings, colours are passed on at their full length.
    return CSettingsRow::WriteText(*this, u"TranslationColors", colours, true);
}

CString CQM1Doc::GetLexemeColors()
{
    return CSettingsRow::ReadText(*this, u"LexemeColors", CString(), CString(), true);
}

BOOL CQM1Doc::SetLexemeColors(CString colours)
{
    return CSettingsRow::WriteText(*this, u"LexemeColors", colours, true);
}

int CQM1Doc::GetTranslationText() { return CSettingsRow::ReadInt(*this, u"TranslationText", 0); }

BOOL CQM1Doc::SetTranslationText(int value) { return CSettingsRow::WriteInt(*this, u"TranslationText", value, true); }

CString CQM1Doc::GetIncludedFeatures(int which, CString language)
{
    LPCTSTR field = IncludedFeaturesField(which);
    // the verb-phrase string has an older form for a project that cannot be read
    const CString unreadable =
        which == 0 || which == 2
            ? CSettingsRow::Default(field).bstrVal
            : CString(u"1000010000000000^1111101110000000^000000^00000^00000^00000^000000000^00000^"
                      u"0100000000000^000000^000000^00000^11100001000100000000000");
    return CSettingsRow::ReadText(*this, field, unreadable, language, true);
}

BOOL CQM1Doc::SetIncludedFeatures(int which, CString digits)
{
    return CSettingsRow::WriteText(*this, IncludedFeaturesField(which), digits.Left(250), true);
}

int CQM1Doc::GetQuizWaitTime(BOOL targetToGloss, int which)
{
    LPCTSTR field = QuizWaitField(targetToGloss, which);
    // An unknown kind gives 10, the same number that is handed to the settings read as its
    // fallback.
    return field ? CSettingsRow::ReadInt(*this, field, 10) : 10;
}

BOOL CQM1Doc::SetQuizWaitTime(BOOL targetToGloss, int which, int value)
{
    LPCTSTR field = QuizWaitField(targetToGloss, which);
    return field ? CSettingsRow::WriteInt(*this, field, value, true) : FALSE;
}

void CQM1Doc::GetBreakpointDialogLocation(int& left, int& top)
{
    const CString location = GetStringProperty(kBreakpointLocationKey);
    if (location.IsEmpty()) {
        int width = 0;
        int height = 0;
        GetMonitorSize(width, height);
        // With nothing stored, a 900-wide span is centred if the monitor is wider than 1100, else
        // left is 100: a width of 1920 gives 510, a width of 1024 gives 100.
        left = width - 200 > 900 ? (width - 900) / 2 : 100;
        top = height - 275;
        return;
    }
    const int comma = location.Find(u',');
    if (comma < 0) {
        // Text without a comma is read as the top alone.
        left = 0;
        top = LeadingNumber(location);
    } else {
        left = LeadingNumber(location.Left(comma));
        top = LeadingNumber(location.Mid(comma + 1));
    }
}

BOOL CQM1Doc::SetBreakpointDialogLocation(int left, int top)
{
    CString location;
    // The getter splits at the first comma, so the order left, top must match there.
    location.Format(u"%d,%d", left, top);
    return SetStringProperty(kBreakpointLocationKey, location);
}

// Items count from 1, and each pass drops one comment with its bar: for item 2 of "a|b|c|" the
// text becomes "b|c|" and "b" is returned. An item beyond the list, or text with no closing bar,
// gives an empty string.
CString CQM1Doc::GetComplexConceptActivationComment(int item)
{
    CString text = GetStringProperty(kActivationCommentsKey);
    for (int i = 1; i < item; ++i) {
        const int bar = text.Find(u'|');
        if (bar < 0)
            break;
        text = text.Mid(bar + 1);
    }
    const int bar = text.Find(u'|');
    return bar >= 0 ? text.Left(bar) : CString();
}

BOOL CQM1Doc::SetComplexConceptActivationComment(int item, CString comment)
{
    // "|" ends each comment of the stored list: one inside a comment would
    // shift every comment after it
    if (comment.Find(u'|') >= 0) {
        AfxMessageBox(u"A comment may not contain the character '|'.");
        return FALSE;
    }
    // The list is rebuilt in three parts: the items before, the new comment, the items after.
    // Setting item 2 of "a|b|c|" to "x" copies "a|", adds "x|" and then "c|".
    CString old = GetStringProperty(kActivationCommentsKey);
    CString text;
    for (int i = 1; i < item; ++i) {
        const int bar = old.Find(u'|');
        if (bar >= 0) {
            text += old.Left(bar + 1);
            old = old.Mid(bar + 1);
        } else {
            // A list that is too short is padded with empty comments so that the new one lands at
            // its own position: item 4 set to "x" in "a|" gives "a|||x|".
            text += u"|";
            old.Empty();
        }
    }
    text += comment + u"|";
    const int bar = old.Find(u'|');
    if (bar >= 0) {
        // the old item is replaced; what the last "|" ends is kept
        const CString rest = old.Mid(bar + 1);
        // When no bar is left, ReverseFind gives -1 and Left(0) adds nothing.
        text += rest.Left(rest.ReverseFind(u'|') + 1);
    }
    return SetStringProperty(kActivationCommentsKey, text);
}

BOOL CQM1Doc::SetImplicitInfo(CString digits) { return CSettingsRow::WriteText(*this, u"ImplicitInfo", digits); }

BOOL CQM1Doc::SetAlwaysUseSyntacticNames(int value)
{
    // the copy follows the table only when the table took the value
    if (!CSettingsRow::WriteInt(*this, u"AlwaysUseSyntacticNames", value, true))
        return FALSE;
    // The table gets the number as passed, while the member holds just TRUE or FALSE.
    AlwaysUseSyntacticNames = value != 0 ? TRUE : FALSE;
    return TRUE;
}

BOOL CQM1Doc::SetDatabaseArchiveDate()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    DATE date = 0;
    // A DATE holds days in its whole part and the time of day in its fraction, here in local time,
    // not UTC.
    SystemTimeToVariantTime(&now, &date);
    return CSettingsRow::Write(*this, {{u"Archive", COleVariant::Date(date)}}, false);
}
