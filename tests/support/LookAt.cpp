// LookAt: where tests write the pictures a developer looks at.
#include "LookAt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

// Saves test pictures as PNG files in one folder; both SaveLookAt forms get their path here, and
// WS_LOOK_DIR is read anew on each call.
QString LookAtPath(const QString& fileName)
{
    QString folder = qEnvironmentVariable("WS_LOOK_DIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return QDir(folder).filePath(fileName);
}

QString SaveLookAt(const QImage& image, const QString& fileName)
{
    const QString path = LookAtPath(fileName);
    return image.save(path, "PNG") ? path : QString();
}

QString SaveLookAt(QWidget* widget, const QString& fileName)
{
    // A null widget gives the same empty text as a failed write.
    return widget ? SaveLookAt(widget->grab().toImage(), fileName) : QString();
}
