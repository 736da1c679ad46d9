#pragma once
// Tests that drive windows: the scripted person and the test set-up.
#include "platform/ui.h"
#include "platform/testing/TestScript.h"
#include "platform/testing/TestEnvironment.h"
