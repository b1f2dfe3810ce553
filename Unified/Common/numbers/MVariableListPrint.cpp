// MVariableList: typesetting, which arrives with the text form of variables and terms.
#include "MVariableList.h"

// Until the variable-product printer is built, a list measures as empty and draws nothing.
MPrintExtent MVariableList::print(QPainter*, MPenPosition*, int)
{
    return MPrintExtent();
}
