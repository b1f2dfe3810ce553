// Deep copies made by writing to an in-memory archive and reading back.
#pragma once

class CObject;
class QBuffer;

// A copy exactly as a save and reload would give it; null gives null. Passes MException on.
CObject* CloneViaArchive(const CObject* object);

// A new parentless buffer with the source's bytes, open read-write at position 0; the caller owns it.
QBuffer* CopyBuffer(const QBuffer& source);
