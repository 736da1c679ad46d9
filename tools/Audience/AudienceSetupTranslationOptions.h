#pragma once
// The Translation Options page (445): measurements, short sentences, rhetorical questions, metonymy and alternates.
#include "tools/Audience/AudienceSetupPage.h"

class CAudienceSetupTranslationOptions : public CAudienceSetupPage {
public:
    CAudienceSetupTranslationOptions() : CAudienceSetupPage(AudiencePageLayouts()[2]) {}
};
