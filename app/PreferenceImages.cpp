// PreferenceImages: the picture buttons of the preference pages at double resolution.
#include "PreferenceImages.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>

void UseDoubleResolutionIcon(QAbstractButton* button, const QString& path)
{
    QPixmap pixmap(path);
    if (pixmap.isNull())
        return;
    pixmap.setDevicePixelRatio(2.0);
    button->setIcon(QIcon(pixmap));
}
