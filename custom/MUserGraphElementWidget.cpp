// MUserGraphElementWidget: one row of the graph element list editor: warning dot, command, colour and
// thickness of its own element.
#include "MUserGraphElementWidget.h"

#include "MPixmapItemDelegate.h"
#include "UserGraphColors.h"

#include "CDataExchange.h"

#include "ui_MUserGraphElementWidget.h"

#include <QtCore/QSignalBlocker>

namespace MUserGraphElementWidgetForm {

// In thickness order; the index is what the element's thickness maps to.
const char* const ThicknessPictures[] = { ":/res/Images/ThicknessThinner.png", ":/res/Images/ThicknessNormal.png",
                                          ":/res/Images/ThicknessThicker.png" };
constexpr int ComboMinimumWidth = 60;

} // namespace MUserGraphElementWidgetForm

MUserGraphElementWidget::MUserGraphElementWidget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::MUserGraphElementWidget>())
    , warningPicture(QStringLiteral(":/res/Images/OrangeDot.png"))
{
    ui->setupUi(this);
    {
        // Filling the combo moves its index; the element keeps its thickness.
        const QSignalBlocker blocker(ui->thicknessCombo);
        ui->thicknessCombo->setMinimumWidth(MUserGraphElementWidgetForm::ComboMinimumWidth);
        auto* delegate = new MPixmapItemDelegate(ui->thicknessCombo);
        delegate->setMargins(0, 4);
        ui->thicknessCombo->setItemDelegate(delegate);
        for (const char* path : MUserGraphElementWidgetForm::ThicknessPictures)
            ui->thicknessCombo->addItem(QString(), QPixmap(QString::fromLatin1(path)));
    }
    connect(ui->color, &MColorPickerWidget::changedByUser, this, &MUserGraphElementWidget::colorChanged);
    updateControls();
}

MUserGraphElementWidget::~MUserGraphElementWidget() = default;

void MUserGraphElementWidget::setElement(const MUserGraphElement& source)
{
    element = source;
    updateControls();
}

void MUserGraphElementWidget::setColor(const QColor& color)
{
    element.SetColour(ElementColorFrom(color));
    ui->color->setColor(ColorFromElement(element.GetColour()));
}

void MUserGraphElementWidget::updateControls()
{
    ui->color->setColor(ColorFromElement(element.GetColour()));
    SetComboIndexQuietly(ui->thicknessCombo, ThicknessIndex(element.GetThickness()));
    // The caret stays where the user left it while a redraw shows the same text again.
    const int caret = ui->text->cursorPosition();
    SetLineEditTextQuietly(ui->text, element.GetCommand());
    ui->text->setCursorPosition(caret);
    const QString error = element.GetErrorText().ToQString();
    ui->warningLabel->setToolTip(error);
    ui->warningLabel->setPixmap(error.isEmpty() ? QPixmap() : warningPicture);
}

void MUserGraphElementWidget::colorChanged(QColor color)
{
    setColor(color);
    emit changedByUser();
}

void MUserGraphElementWidget::on_thicknessCombo_currentIndexChanged(int index)
{
    element.SetThickness(ThicknessAtIndex(index));
    emit changedByUser();
}

void MUserGraphElementWidget::on_text_textChanged(const QString& text)
{
    element.SetCommand(CString(text));
    emit changedByUser();
}
