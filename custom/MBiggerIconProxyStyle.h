// MBiggerIconProxyStyle: the application's style with larger small icons, for the editor's insert menus.
#pragma once

#include <QtWidgets/QProxyStyle>

// One instance serves the whole program (Shared); widgets that use it do not own it.
class MBiggerIconProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // size: the small-icon size in pixels.
    explicit MBiggerIconProxyStyle(int size);

    // Made on first use, with 32, once the application exists; it goes with the application.
    static MBiggerIconProxyStyle* Shared();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int m_smallIconSize;
};
