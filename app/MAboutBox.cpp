// MAboutBox: the logo, the product's name and version, the copyright line and the toolkit notice.
#include "MAboutBox.h"

#include "ui_MAboutBox.h"

#include "ProgramInfo.h"

#include <QtCore/QFile>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QSpacerItem>

// Fills the about box from the current ProgramInfo, picks a logo for the screen and fits the
// dialog to the result. ProgramInfo::Current must already be set, since it is used without a null
// check. The two link slots open further message boxes on top of this one.
MAboutBox::MAboutBox(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MAboutBox)
{
    // This creates the widgets used below, so it comes first. It also connects the
    // on_<object>_<signal> slots by name: renaming a label in the form or its slot here silently
    // breaks the link.
    m_ui->setupUi(this);
    const ProgramInfo* info = ProgramInfo::Current();
    setWindowTitle(tr("About %1").arg(info->m_productNameTr));
    m_ui->name->setText(info->m_productNameTr);
    m_ui->version->setText(tr("Version %1").arg(info->m_version.print(2).ToQString()));
    const QString grey = "QLabel {color: gray;}";
    m_ui->qzCopyright->setStyleSheet(grey);
    m_ui->digiaCopyright->setStyleSheet(grey);
    m_ui->qtLabel->setStyleSheet(grey);
    m_ui->labelMacOnly->hide();
    // The logo covers the whole banner, and whatever extends past the right or bottom edge is cut
    // off.
    m_ui->banner->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    m_ui->banner->setPixmap(QPixmap(":/AppSpecific/res/AboutBoxLogo.png"));
    const QString doubleLogo = ":/AppSpecific/res/AboutBoxLogo 2x.png";
    // Only a ratio of exactly 2 takes the larger file; other ratios, or a missing file, keep the
    // logo set above.
    if (devicePixelRatio() == 2 && QFile::exists(doubleLogo)) {
        QPixmap logo(doubleLogo);
        // The ratio halves the logical size, so a picture 600 pixels wide asks for 300 in the
        // layout.
        logo.setDevicePixelRatio(2.0);
        m_ui->banner->setPixmap(logo);
    }
    // The size hint depends on the texts and the logo, so this comes after them.
    resize(sizeHint());
}

MAboutBox::~MAboutBox()
{
    // The form object is not a QObject, so no parent deletes it; the widgets it points to belong
    // to the dialog.
    delete m_ui;
}

void MAboutBox::on_qtLabel_linkActivated(const QString&)
{
    QMessageBox::aboutQt(this, tr("About Qt"));
}

void MAboutBox::on_labelMacOnly_linkActivated(const QString&)
{
    QMessageBox box;
    box.setTextFormat(Qt::RichText);
    box.setText(tr("<font size=\"4\">Vorlune update framework</font><br><font size=\"1\">"
                   "Copyright (c) the Vorlune contributors.<br><br>"
                   "Permission is hereby granted, free of charge, to any person obtaining a copy of this software "
                   "and associated documentation files, to deal in the software without restriction, including "
                   "the rights to use, copy, modify, merge, publish, distribute, sublicense and sell copies of it, "
                   "provided that the above copyright notice and this permission notice are included in all "
                   "copies or substantial portions of the software.<br><br>"
                   "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND.<br><br>"
                   "<b>External licences</b><br>The components included in the framework are under the same "
                   "terms.</font>"));
    // At least 800 pixels wide, so the notice is readable.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(800, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                      grid->columnCount());
    box.exec();
}
