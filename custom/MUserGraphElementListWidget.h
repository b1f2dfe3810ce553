// MUserGraphElementListWidget: the graph element list editor: a column of element rows and an
// "Add another" link.
#pragma once

#include "MUserGraphElementList.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <memory>

class MUserGraphElementWidget;

namespace Ui {
class MUserGraphElementListWidget;
}

// elementList points at the rows' own elements in row order and owns none of them. Rows are only ever
// added. The owner redraws on changedByUser(), then calls updateControls() to show each row's outcome.
class MUserGraphElementListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementListWidget(QWidget* parent = nullptr);
    ~MUserGraphElementListWidget() override;

    Ui::MUserGraphElementListWidget* form() const { return ui.get(); }

    // The rows in creation order, which is their order on screen and in elementList.
    QList<MUserGraphElementWidget*> elementWidgets() const;
    // Every row takes the 0x00BBGGRR colour; defaultColor stays. Emits nothing.
    void setAllColors(int32_t colour);
    // Rows are added until there are as many as elements; each of the first rows takes a copy of its
    // element. Later rows keep their content. Emits nothing.
    void setElements(const MUserGraphElementList& elements);

    MUserGraphElementList elementList;
    // The colour (0x00BBGGRR) of rows that addElementWidget() makes; owners set it.
    int32_t defaultColor = 0x000505F0; // red 240, green 5, blue 5

public slots:
    // A new row before the link, in defaultColor; emits nothing. Nothing without a vertical box layout.
    void addElementWidget();
    void updateControls();

signals:
    void changedByUser();

private:
    std::unique_ptr<Ui::MUserGraphElementListWidget> ui;
};
