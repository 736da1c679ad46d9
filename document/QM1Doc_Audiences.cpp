// Audiences: one entry per audience in the `Audiences` setting, option
// digits, "^", the audience's name, ";".
#include "document/QM1Doc.h"

#include "document/SettingsRow.h"

namespace {

const int kAudiencesKey = 16;
const int kCurrentAudienceKey = 5;

}  // namespace

CString CQM1Doc::GetAudienceName(int audience, CString language)
{
    if (audience < 1)
        return CString();
    CString text;
    if (language.IsEmpty()) {
        text = GetStringProperty(kAudiencesKey);
    } else {
        if (!CSettingsRow::Open(*this, language, false))
            return CString();
        COleVariant value = CSettingsRow::Value(*this, u"Audiences");
        // a project of another language reads with the older, shorter entries
        text = value.IsText() ? value.bstrVal
                              : CString(u"11111110000^;00000000000^;00000000000^;00000000000^;00000000000^;");
    }
    CString entry;
    for (int i = 0; i < audience; ++i) {
        const int end = text.Find(u';');
        if (end >= 0) {
            entry = text.Left(end);
            text = text.Mid(end + 1);
        } else {
            entry.Empty();
        }
    }
    const int caret = entry.Find(u'^');
    return caret >= 0 ? entry.Mid(caret + 1) : entry;
}

CString CQM1Doc::GetCurrentAudienceFlags()
{
    CString text = GetStringProperty(kAudiencesKey);
    if (text.IsEmpty())
        text = u"1000000001001111111^;";
    CString entry;
    for (int i = 1; i <= CurrentAudience; ++i) {
        const int end = text.Find(u';');
        if (end >= 0) {
            entry = text.Left(end);
            text = text.Mid(end + 1);
        } else {
            entry = text;
            text.Empty();
        }
    }
    // the first digit says whether the audience is active
    const CString options = entry.Mid(1);
    const int caret = options.Find(u'^');
    return caret >= 0 ? options.Left(caret) : options;
}

BOOL CQM1Doc::SetCurrentAudience(int audience)
{
    // the copy follows the table only when the table took the number
    if (!SetIntProperty(kCurrentAudienceKey, audience))
        return FALSE;
    CurrentAudience = audience;
    return TRUE;
}
