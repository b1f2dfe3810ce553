// MHeading: the worksheet heading: two title lines and the student-information lines.
#include "MHeading.h"

IMPLEMENT_SERIAL(MHeading, CObject, 1)
