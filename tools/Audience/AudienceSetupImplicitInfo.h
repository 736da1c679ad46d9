#pragma once
// The Implicit Information page (443): the kinds of implicit information included.
#include "tools/Audience/AudienceSetupPage.h"

class CAudienceSetupImplicitInfo : public CAudienceSetupPage {
public:
    CAudienceSetupImplicitInfo() : CAudienceSetupPage(AudiencePageLayouts()[1]) {}
};
