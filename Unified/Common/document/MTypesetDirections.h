// MTypesetDirections: an option dialog's directions line shown typeset while it is not being edited.
#pragma once

#include "MMathList.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QLineEdit;

// A child of the line that covers its text: the line's markup read and typeset as the directions print,
// wrapped to the line's width, which grows in height to hold it. Clicks pass through to the line; while
// it has the focus the markup itself is shown for editing.
class MTypesetDirections : public QWidget
{
    Q_OBJECT

public:
    explicit MTypesetDirections(QLineEdit* line);

    const MMathList& shownList() const { return m_list; }
    // An invalid colour is the line's own base colour.
    void setBackground(const QColor& colour);
    // Page units drawn per 1440, matching the line's font: the directions' font is 12 points.
    double zoom() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();
    void Place();
    int Padding() const;

    QLineEdit* m_line;
    MMathList m_list;
    QColor m_background;
    int m_lineHeight;
};
