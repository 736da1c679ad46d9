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
    case HelpVideoTarget::LocalFile:
        // Nothing else says the video did not come up, so say it once here.
        if (!AfxOpenDocument(target.text))
            AfxMessageBox(u"The video could not be opened: no program to show \"" + target.text +
                              u"\" could be started.",
                          MB_OK);
        break;
    case HelpVideoTarget::None:
        break;
    }
}
