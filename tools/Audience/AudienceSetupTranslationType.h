#pragma once
// The Translation Types and Notes page (441): the type of notes and of translation.
#include "tools/Audience/AudienceSetupPage.h"

class CAudienceSetupTranslationType : public CAudienceSetupPage {
public:
    CAudienceSetupTranslationType() : CAudienceSetupPage(AudiencePageLayouts()[0]) {}
};
