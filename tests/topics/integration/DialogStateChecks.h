// DialogStateChecks: the integration chapter's name for the shared settings and states of a dialog
// written by field and object names (TopicOptionsChecks.h).
#pragma once

#include "TopicOptionsChecks.h"

namespace DialogStateChecks {

using TopicOptionsChecks::ApplySettings;
using TopicOptionsChecks::CheckStates;
using TopicOptionsChecks::Field;
using TopicOptionsChecks::ShownText;

} // namespace DialogStateChecks
