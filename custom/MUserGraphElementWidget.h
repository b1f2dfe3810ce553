// MUserGraphElementWidget: one row of the graph element list editor: warning dot, command, colour and
// thickness of its own element.
#pragma once

#include "MUserGraphElement.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <memory>

namespace Ui {
class MUserGraphElementWidget;
}

// Every user edit changes the element at once and emits changedByUser(); updateControls() shows the
// element again, the drawing's error text as the orange dot's tooltip, without signals.
class MUserGraphElementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MUserGraphElementWidget(QWidget* parent = nullptr);
    ~MUserGraphElementWidget() override;

    Ui::MUserGraphElementWidget* form() const { return ui.get(); }

    // Every field of the source, then shown; emits nothing.
    void setElement(const MUserGraphElement& source);
    // The colour packed into the element (alpha dropped) and shown in the swatch; emits nothing.
    void setColor(const QColor& color);

    MUserGraphElement element;

public slots:
    void updateControls();

signals:
    void changedByUser();

private slots:
    void colorChanged(QColor color);
    void on_thicknessCombo_currentIndexChanged(int index);
    void on_text_textChanged(const QString& text);

private:
    std::unique_ptr<Ui::MUserGraphElementWidget> ui;
    QPixmap warningPicture;
};
