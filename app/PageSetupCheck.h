// PageSetupCheck: whether margins leave room to print on a paper, and the words that refuse them.
#pragma once

#include "CRect.h"

#include <QtCore/QString>

#include <cstdint>

// The worksheet's own test (MDocument::SetMargins) for a paper code and orientation of any worksheet.
bool MarginsFitPaper(int32_t paperCode, int32_t orientation, const CRect& margins);
// Told whenever a page setup is refused for its margins: File > Page setup and the preferences' defaults.
QString MarginsLeaveNoRoomMessage();
