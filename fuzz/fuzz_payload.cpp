// Fuzz target: arbitrary bytes read as a worksheet payload, as undo snapshots are read.
#include "FuzzWorksheet.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MDocument& d = FuzzDocument();
    d.Reset();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (d.LoadPayload(bytes, true))
        d.StorePayload();
    d.Reset();
    return 0;
}
