// The help-video command: the current topic's tutorial, opened by the
// desktop's browser or video player.
#include "document/HelpVideoCatalogue.h"
#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

const int kHelpVideosKey = 17;

}  // namespace

void CQM1Doc::OnHelpVideo()
{
    const HelpVideoTarget target = HelpVideoCatalogue::TargetFor(GetStringProperty(kHelpVideosKey), CurrentHelpTopic);
    switch (target.kind) {
    case HelpVideoTarget::Message:
        AfxMessageBox(target.text, MB_OK);
        break;
    case HelpVideoTarget::WebLink:
        // Nothing else says the video did not come up, so say it once here.
        if (!AfxOpenDocument(target.text))
            AfxMessageBox(u"The video could not be opened: no web browser to show \"" + target.text +
                              u"\" could be started.",
                          MB_OK);
        break;
    case HelpVideoTarget::LocalFile: {
        // A file not there and a player that does not start are two
        // different things to put right.
        const HelpVideoEntry* entry = HelpVideoCatalogue::FindTopic(CurrentHelpTopic);
        if (entry && !AfxFileExists(target.text)) {
            AfxMessageBox(HelpVideoCatalogue::MissingFileMessage(
                              HelpVideoCatalogue::Folder(GetStringProperty(kHelpVideosKey)), *entry),
                          MB_OK);
            break;
        }
        if (!AfxOpenDocument(target.text))
            AfxMessageBox(u"The video file \"" + target.text +
                              u"\" is there, but no program to play it could be started.",
                          MB_OK);
        break;
    }
    case HelpVideoTarget::None:
        break;
    }
}
