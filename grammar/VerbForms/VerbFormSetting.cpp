#include "grammar/VerbForms/VerbFormSetting.h"

namespace {

const CString kEntryEnd = u"~!~";

}  // namespace

BOOL CVerbFormSetting::FindEntry(const CString& setting, int k, int& start, int& end)
{
    start = 0;
    for (int i = 0; start < setting.GetLength(); ++i) {
        const int stop = setting.Find(kEntryEnd, start);
        end = stop < 0 ? setting.GetLength() : stop + kEntryEnd.GetLength();
        if (i == k)
            return TRUE;
        start = end;
    }
    return FALSE;
}

int CVerbFormSetting::CountEntries(const CString& setting)
{
    int count = 0, start = 0, end = 0;
    while (FindEntry(setting, count, start, end))
        ++count;
    return count;
}

BOOL CVerbFormSetting::ReplaceDefinition(CString& setting, int k, const CString& name, const CString& features)
{
    int start = 0, end = 0;
    if (!FindEntry(setting, k, start, end))
        return FALSE;
    const CString entry = setting.Mid(start, end - start);
    const int amp = entry.Find(u'&');
    const CString rest = amp >= 0 ? entry.Mid(amp) : CString(u"&") + kEntryEnd;
    setting = setting.Left(start) + name + u"@" + features + rest + setting.Mid(end);
    return TRUE;
}

BOOL CVerbFormSetting::ReplaceWidth(CString& setting, int k, const CString& width)
{
    int start = 0, end = 0;
    if (!FindEntry(setting, k, start, end))
        return FALSE;
    const CString entry = setting.Mid(start, end - start);
    const int amp = entry.Find(u'&');
    if (amp < 0)
        return FALSE;
    const int stop = entry.Find(kEntryEnd, amp);
    const CString tail = stop >= 0 ? entry.Mid(stop) : CString();
    setting = setting.Left(start) + entry.Left(amp + 1) + width + tail + setting.Mid(end);
    return TRUE;
}

BOOL CVerbFormSetting::RemoveEntry(CString& setting, int k)
{
    int start = 0, end = 0;
    if (!FindEntry(setting, k, start, end))
        return FALSE;
    setting = setting.Left(start) + setting.Mid(end);
    return TRUE;
}
