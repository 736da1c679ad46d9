#pragma once
// The tutorial videos: one built-in table of 236 entries in four series,
// shared by the help-video command (which looks an entry up by topic) and
// the Help Videos window (which lists a series in position order).
#include <span>

#include "platform/afx.h"

struct HelpVideoEntry {
    int series;       // 0-3
    int position;     // within the series, from 0
    int highlight;    // 1: the window colours the title
    LPCTSTR title;    // never holds "^"
    int topic;        // the help topic that selects the entry
    LPCTSTR fileTitle;  // series 0 and 1: the title part of the local file name
    // Series 0 and 1: the video's secure web address. None is known yet, so
    // every link is empty until real ones are supplied.
    LPCTSTR webLink = u"";
};

// What the help-video command does for a topic.
struct HelpVideoTarget {
    enum Kind { None, Message, WebLink, LocalFile };
    Kind kind = None;
    CString text;  // the message, the address or the file's path
};

class HelpVideoCatalogue {
public:
    static constexpr int SeriesCount = 4;
    static std::span<const HelpVideoEntry> Entries();
    // The entries of one series in position order (empty for another number).
    static std::span<const HelpVideoEntry> Series(int series);
    static LPCTSTR SeriesName(int series);
    static const HelpVideoEntry* FindTopic(int topic);
    // The window's text of an entry: flag digit, title, "^", topic.
    static CString ListText(const HelpVideoEntry& entry);
    // The message of a topic of series 2 or 3, or of a topic not listed.
    static CString MessageFor(int topic);

    // The `HelpVideos` setting: location digit, series digit, folder, "|",
    // then the three selected rows as 3-digit fields.
    static int Location(const CString& setting);
    static CString Folder(const CString& setting);
    // The local file of an entry of series 0 or 1: its name alone, and its
    // path inside the folder.
    static CString LocalFileName(const HelpVideoEntry& entry);
    static CString LocalFile(const CString& folder, const HelpVideoEntry& entry);
    // What a person reads when that file is not in the folder.
    static CString MissingFileMessage(const CString& folder, const HelpVideoEntry& entry);

    // The target for a topic under the setting. Only the catalogue's own
    // https addresses and its ".mp4" files inside an absolute folder are ever
    // opened; anything else becomes a message saying why.
    static HelpVideoTarget TargetFor(const CString& setting, int topic);
};
