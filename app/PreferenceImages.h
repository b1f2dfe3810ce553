// PreferenceImages: the picture buttons of the preference pages at double resolution.
#pragma once

#include <QtCore/QString>

class QAbstractButton;

// Replaces the button's icon by the image at the path, drawn at device pixel ratio 2; a missing image
// leaves the icon as it was.
void UseDoubleResolutionIcon(QAbstractButton* button, const QString& path);
