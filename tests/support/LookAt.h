// LookAt: where tests write the pictures a developer looks at.
#pragma once

#include <QtCore/QString>

class QImage;
class QWidget;

// The folder named by WS_LOOK_DIR, else the test executable's folder, joined with the file name.
QString LookAtPath(const QString& fileName);
// Writes the picture as PNG; the path written, or an empty text on failure.
QString SaveLookAt(const QImage& image, const QString& fileName);
// Grabs the widget as it would be shown and writes it as PNG.
QString SaveLookAt(QWidget* widget, const QString& fileName);
