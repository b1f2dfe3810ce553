// MHeadingOptions: the "Modify Heading" dialog: edits a copy of the worksheet's heading with a live preview.
#pragma once

#include "MFixedSizeDialog.h"
#include "MHeading.h"

namespace Ui {
class MHeadingOptions;
}

// Built on the stack, run once, read and destroyed. After OK the caller gives m_heading to the document.
class MHeadingOptions : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // Starts from a copy of the document's heading; with none, from an empty heading.
    explicit MHeadingOptions(const MHeading* documentHeading, QWidget* parent = nullptr);
    ~MHeadingOptions() override;

    MHeading m_heading;

private slots:
    void on_title1_textChanged(const QString& text);
    void on_title2_textChanged(const QString& text);
    void on_nameLabel_textChanged(const QString& text);
    void on_dateLabel_textChanged(const QString& text);
    void on_periodLabel_textChanged(const QString& text);
    void on_additionalLabel_textChanged(const QString& text);
    void on_version_valueChanged(int value);
    void on_showName_toggled(bool on);
    void on_showDate_toggled(bool on);
    void on_showPeriod_toggled(bool on);
    void on_showAdditional_toggled(bool on);
    void on_showVersion_toggled(bool on);

private:
    void Changed();

    Ui::MHeadingOptions* m_form;
};
