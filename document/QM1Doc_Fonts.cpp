// Fonts, sizes, row heights and colours of the grids and text fields, the
// script-conversion settings, and the grid font objects built from them.
#include "document/QM1Doc.h"

#include "document/SettingsRow.h"

namespace {

// Hebrew for the Old Testament, Greek for the New Testament and the Greek
// grammar introduction, English for every text in English.
LPCTSTR SourceFontNameField(int type)
{
    // Type 0 is Hebrew, 1 and 2 are Greek, and 3 and above are English. A negative type would
    // count as Greek, which is why CreateSourceOleFont deals with it before asking.
    return type == 0 ? u"HebrewFontName" : type <= 2 ? u"GreekFontName" : u"EnglishFontName";
}

LPCTSTR SourceFontSizeField(int type)
{
    // The types are divided exactly as for the font name. If the two differed, a text would be
    // drawn in one script's font at another's size.
    return type == 0 ? u"HebrewFontSize" : type <= 2 ? u"GreekFontSize" : u"EnglishFontSize";
}

// The row height follows the same division, so a change to the types has to be made in all three
// functions.
LPCTSTR SourceRowHeightField(int type)
{
    return type == 0 ? u"HebrewTableRowHeight" : type <= 2 ? u"GreekTableRowHeight" : u"EnglishTableRowHeight";
}

// The CC columns hold the font used with script conversion; the plain ones hold the language's
// ordinary font.
LPCTSTR TargetFontNameField(BOOL scriptConversion) { return scriptConversion ? u"CCFontName" : u"FontName"; }

LPCTSTR TargetFontSizeField(BOOL scriptConversion) { return scriptConversion ? u"CCFontSize" : u"FontSize"; }

}  // namespace

CString CQM1Doc::GetSourceFontName(int sourceTextType)
{
    return CSettingsRow::ReadTextDefault(*this, SourceFontNameField(sourceTextType));
}

// The setting belongs to the script, not to the single type: setting it for type 1 also changes
// type 2, and all types from 3 up share the English font. Size and row height behave the same way.
BOOL CQM1Doc::SetSourceFontName(CString name, int sourceTextType)
{
    return CSettingsRow::WriteText(*this, SourceFontNameField(sourceTextType), name, true);
}

int CQM1Doc::GetSourceFontSize(int sourceTextType)
{
    // The missions documents read the size they are written to, like their
    // font name and row height (the English ones).
    return CSettingsRow::ReadIntDefault(*this, SourceFontSizeField(sourceTextType));
}

BOOL CQM1Doc::SetSourceFontSize(int size, int sourceTextType)
{
    return CSettingsRow::WriteInt(*this, SourceFontSizeField(sourceTextType), size, true);
}

int CQM1Doc::GetSourceTableRowHeight(int sourceTextType)
{
    return CSettingsRow::ReadIntDefault(*this, SourceRowHeightField(sourceTextType));
}

BOOL CQM1Doc::SetSourceTableRowHeight(int height, int sourceTextType)
{
    return CSettingsRow::WriteInt(*this, SourceRowHeightField(sourceTextType), height, true);
}

// With no language the answer is the copy in memory, so no settings row is read. A named language
// is read from its settings row, even if it is the current one.
CString CQM1Doc::GetTargetFontName(BOOL scriptConversion, CString language)
{
    if (language.IsEmpty())
        return scriptConversion ? CCFontName : FontName;
    return CSettingsRow::ReadTextDefault(*this, TargetFontNameField(scriptConversion), language);
}

BOOL CQM1Doc::SetTargetFontName(CString name, BOOL scriptConversion)
{
    // The table is written first and the copy changed after. If the write fails, FontName or
    // CCFontName still agrees with what is stored.
    if (!CSettingsRow::WriteText(*this, TargetFontNameField(scriptConversion), name, true))
        return FALSE;
    (scriptConversion ? CCFontName : FontName) = name;
    return TRUE;
}

// The size has no copy in memory, so it is read from the settings row on every call, also for the
// project's own language.
int CQM1Doc::GetTargetFontSize(BOOL scriptConversion, CString language)
{
    return CSettingsRow::ReadInt(*this, TargetFontSizeField(scriptConversion), 0, language);
}

BOOL CQM1Doc::SetTargetFontSize(int size, BOOL scriptConversion)
{
    return CSettingsRow::WriteInt(*this, TargetFontSizeField(scriptConversion), size, true);
}

int CQM1Doc::GetTargetEditControlHeight(CString language)
{
    return CSettingsRow::ReadIntDefault(*this, u"TargetEditControlHeight", language);
}

BOOL CQM1Doc::SetTargetEditControlHeight(int height)
{
    return CSettingsRow::WriteInt(*this, u"TargetEditControlHeight", height, true);
}

int CQM1Doc::GetTargetTableRowHeight(CString language)
{
    return CSettingsRow::ReadIntDefault(*this, u"TargetTableRowHeight", language);
}

BOOL CQM1Doc::SetTargetTableRowHeight(int height)
{
    return CSettingsRow::WriteInt(*this, u"TargetTableRowHeight", height, true);
}

COLORREF CQM1Doc::GetTargetTableBackgroundColor(CString language)
{
    // Colours are stored as plain integers and cast both ways, here and in the setter.
    return static_cast<COLORREF>(CSettingsRow::ReadIntDefault(*this, u"TargetTableBackgroundColor", language));
}

BOOL CQM1Doc::SetTargetTableBackgroundColor(COLORREF colour)
{
    return CSettingsRow::WriteInt(*this, u"TargetTableBackgroundColor", static_cast<long>(colour), true);
}

void CQM1Doc::LoadTargetFontNames()
{
    // Both copies are cleared before the row is opened. If that fails they stay empty and do not
    // carry over the fonts of a project loaded earlier.
    FontName.Empty();
    CCFontName.Empty();
    if (!CSettingsRow::Open(*this, CString(), false))
        return;
    for (CString* copy : {&FontName, &CCFontName}) {
        // The address of the copy tells which column to read: CCFontName gets the
        // script-conversion column and FontName the ordinary one. A Null or unset value becomes
        // Arial, but a stored empty text stays empty.
        const COleVariant value = CSettingsRow::Value(*this, TargetFontNameField(copy == &CCFontName));
        if (value.IsText())
            *copy = value.bstrVal;
        else if (value.IsNull() || value.IsEmpty())
            *copy = u"Arial";
    }
}

int CQM1Doc::GetAdaptationFontSize() { return CSettingsRow::ReadIntDefault(*this, u"AdaptationFontSize"); }

BOOL CQM1Doc::SetAdaptationFontSize(int size)
{
    return CSettingsRow::WriteInt(*this, u"AdaptationFontSize", size, true);
}

int CQM1Doc::GetAdaptationEditControlHeight()
{
    return CSettingsRow::ReadIntDefault(*this, u"AdaptationTargetEditControlHeight");
}

BOOL CQM1Doc::SetAdaptationEditControlHeight(int height)
{
    return CSettingsRow::WriteInt(*this, u"AdaptationTargetEditControlHeight", height, true);
}

int CQM1Doc::GetAdaptationTableRowHeight()
{
    return CSettingsRow::ReadIntDefault(*this, u"AdaptationTargetTableRowHeight");
}

BOOL CQM1Doc::SetAdaptationTableRowHeight(int height)
{
    return CSettingsRow::WriteInt(*this, u"AdaptationTargetTableRowHeight", height, true);
}

COLORREF CQM1Doc::GetUsersFeatureValuesColor()
{
    return static_cast<COLORREF>(CSettingsRow::ReadIntDefault(*this, u"UsersFeatureValuesColor"));
}

BOOL CQM1Doc::SetUsersFeatureValuesColor(COLORREF colour)
{
    return CSettingsRow::WriteInt(*this, u"UsersFeatureValuesColor", static_cast<long>(colour), true);
}

void CQM1Doc::LoadCCTableForScript()
{
    // Reset first for the same reason as the font names: a settings row that cannot be opened
    // leaves conversion off and no file name.
    CCTableForScript = 0;
    CCTableForScriptFileName.Empty();
    if (!CSettingsRow::Open(*this, CString(), false))
        return;
    const COleVariant flag = CSettingsRow::Value(*this, u"CCTableForScript");
    // The flag counts as set when it is a true boolean; Null or another type gives 0.
    CCTableForScript = flag.vt == VT_BOOL && flag.boolVal ? 1 : 0;
    const COleVariant file = CSettingsRow::Value(*this, u"CCTableForScriptFileName");
    if (file.IsText())
        CCTableForScriptFileName = file.bstrVal;
}

BOOL CQM1Doc::SetCCTableForScript(int value)
{
    // A failed write leaves the copy in memory alone. After a good one, a value such as 5 is held
    // as 1.
    if (!CSettingsRow::WriteInt(*this, u"CCTableForScript", value))
        return FALSE;
    // the copy holds what the table holds, as after loading
    CCTableForScript = value != 0 ? 1 : 0;
    return TRUE;
}

BOOL CQM1Doc::SetCCTableForScriptFileName(CString fileName)
{
    if (!CSettingsRow::WriteText(*this, u"CCTableForScriptFileName", fileName))
        return FALSE;
    // Changed after the write has succeeded, so the copy in memory does not run ahead of the
    // table.
    CCTableForScriptFileName = fileName;
    return TRUE;
}

// Builds a new font object that the caller owns. Changing the settings later does not alter it, so
// a grid needs a new one to show the change.
std::unique_ptr<CDatatblFont> CQM1Doc::CreateTargetOleFont()
{
    // The language is named so that face and size both come from the settings row, not from the
    // copy in FontName.
    const CString face = GetTargetFontName(FALSE, CurrentLanguage);
    return std::make_unique<CDatatblFont>(face, static_cast<float>(GetTargetFontSize(FALSE, CurrentLanguage)));
}

std::unique_ptr<CDatatblFont> CQM1Doc::CreateSourceOleFont(int sourceTextType)
{
    // A negative type stands for no source text: the grid gets Arial at 10 points without any
    // settings being read.
    if (sourceTextType < 0)
        return std::make_unique<CDatatblFont>(u"Arial", 10.0f);
    const CString face = GetSourceFontName(sourceTextType);
    return std::make_unique<CDatatblFont>(face, static_cast<float>(GetSourceFontSize(sourceTextType)));
}

std::unique_ptr<CDatatblFont> CQM1Doc::CreateAdaptationOleFont()
{
    // Adaptation has its own size but no face of its own, so it uses the target language's font.
    // Changing that font changes the adaptation grid as well.
    const CString face = GetTargetFontName(FALSE, CurrentLanguage);
    return std::make_unique<CDatatblFont>(face, static_cast<float>(GetAdaptationFontSize()));
}

CString CQM1Doc::GetProgramVersion() { return u"4.2.0 - Release Date: August 28th, 2023"; }
