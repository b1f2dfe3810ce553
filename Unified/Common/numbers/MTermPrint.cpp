// MTerm: typesetting, which arrives with the text form of variables and terms.
#include "MTerm.h"

// Until the term printer is built, a term measures as empty and draws nothing.
MPrintExtent MTerm::print(QPainter*, MPenPosition*, int)
{
    return MPrintExtent();
}
