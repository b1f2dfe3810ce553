// MBiggerIconProxyStyle: the application's style with larger small icons, for the editor's insert menus.
#include "MBiggerIconProxyStyle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

// Answers a single style query, the small-icon size, from its own number and hands the rest to the
// base proxy style.
MBiggerIconProxyStyle::MBiggerIconProxyStyle(int size)
    : m_smallIconSize(size)
{
}

MBiggerIconProxyStyle* MBiggerIconProxyStyle::Shared()
{
    static QPointer<MBiggerIconProxyStyle> style;
    // The QPointer goes null when the application deletes its child, so a later call makes a new
    // style instead of returning a dangling pointer.
    if (!style) {
        style = new MBiggerIconProxyStyle(32);
        style->setParent(QCoreApplication::instance());
    }
    return style.data();
}

int MBiggerIconProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return m_smallIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
