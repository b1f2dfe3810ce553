// MException and its kinds: the fixed, translated message of each.
#include "MArchiveException.h"
#include "MLoadingFutureVersionException.h"

#include <QtCore/QCoreApplication>

// Builds the exception messages: each kind's constructor hands a fixed English text up to the
// base, which looks up its translation and stores the result. The language is therefore the one
// installed when the exception is created, and a later switch does not alter it. The lookup
// context here must match the one in the marked texts below, or no translation is found.
MException::MException(const char* sourceText)
    : m_message(QCoreApplication::translate("QObject", sourceText))
{
}

// Writes only the default constructor of a class declared elsewhere. For MArchiveMapFull it gives
// MArchiveMapFull::MArchiveMapFull() with MArchiveException(text) as its initialiser, so base must
// be the direct base class.
#define M_DEFINE_EXCEPTION(name, base, text) \
    name::name()                             \
        : base(text)                         \
    {                                        \
    }

// QT_TRANSLATE_NOOP returns the text unchanged and only marks it for Qt's extraction tool. The
// English text is also the lookup key, so rewording it loses its existing translations until they
// are updated.
M_DEFINE_EXCEPTION(MArchiveWrongMode, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Attempting to read from archive in write mode or write in read mode"))
M_DEFINE_EXCEPTION(MArchiveMapFull, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Archive's object map is full"))
M_DEFINE_EXCEPTION(MArchiveNullClass, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Called WriteClass() with NULL value"))
M_DEFINE_EXCEPTION(MArchiveInvalidSchema, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Invalid schema: Attempt to read/write a class that is not serializable"))
M_DEFINE_EXCEPTION(MArchiveUnknownSchema, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Schema being loaded does not match that of runtime class and class is not versionable"))
M_DEFINE_EXCEPTION(MArchiveUnexpectedTagType, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Object tag found when class tag was expected"))
M_DEFINE_EXCEPTION(MArchiveUnknownClass, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Unknown class stored in archive"))
M_DEFINE_EXCEPTION(MArchiveInvalidIndex, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Class or object index not in array"))
M_DEFINE_EXCEPTION(MArchiveBadIndex, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Class or object index refers to incorrect type"))
M_DEFINE_EXCEPTION(MArchiveCreateObjectFailed, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Failed to create object from class name"))
M_DEFINE_EXCEPTION(MArchiveCorruptData, MArchiveException,
                   QT_TRANSLATE_NOOP("QObject", "Archive data is damaged or truncated"))
M_DEFINE_EXCEPTION(MLoadingFutureVersionException, MException,
                   QT_TRANSLATE_NOOP("QObject", "Loading an assignment saved with a more recent version"))

void ThrowFutureVersionException()
{
    MLoadingFutureVersionException().raise();
    // Promises the compiler that control never gets here, so raise() must always throw; returning
    // from it would be undefined behaviour.
    Q_UNREACHABLE();
}
