// MAboutBox: the logo, the product's name and version, the copyright line and the toolkit notice.
#pragma once

#include "MFixedSizeDialog.h"

namespace Ui {
class MAboutBox;
}

class MAboutBox : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MAboutBox(QWidget* parent = nullptr);
    ~MAboutBox() override;

    Ui::MAboutBox* form() const { return m_ui; }

private slots:
    void on_qtLabel_linkActivated(const QString& link);
    void on_labelMacOnly_linkActivated(const QString& link);

private:
    Ui::MAboutBox* m_ui;
};
