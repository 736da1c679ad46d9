#pragma once
// The Footnote Options page (447): the kinds of footnotes.
#include "tools/Audience/AudienceSetupPage.h"

class CAudienceSetupFootnoteOptions : public CAudienceSetupPage {
public:
    CAudienceSetupFootnoteOptions() : CAudienceSetupPage(AudiencePageLayouts()[3]) {}
};
