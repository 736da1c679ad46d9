#pragma once
// Values: strings, collections, geometry, colours, time, text files and paths.
#include "platform/afx/Types.h"
#include "platform/afx/String.h"
#include "platform/afx/DecimalText.h"
#include "platform/afx/StringArray.h"
#include "platform/afx/Point.h"
#include "platform/afx/Size.h"
#include "platform/afx/Rect.h"
#include "platform/afx/Colour.h"
#include "platform/afx/Time.h"
#include "platform/afx/TextFile.h"
#include "platform/afx/FileSystem.h"
