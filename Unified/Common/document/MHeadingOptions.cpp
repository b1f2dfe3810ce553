// MHeadingOptions: the "Modify Heading" dialog: edits a copy of the worksheet's heading with a live preview.
#include "MHeadingOptions.h"

#include "ui_MHeadingOptions.h"

MHeadingOptions::MHeadingOptions(const MHeading* documentHeading, QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new Ui::MHeadingOptions)
{
    if (documentHeading)
        m_heading = *documentHeading;
    // Filling the controls emits their change signals, which write the same values back.
    const MHeading start = m_heading;
    m_form->setupUi(this);
    m_form->preview->setHeading(&m_heading);
    m_form->title1->setText(start.m_subtitle.ToQString());
    m_form->title2->setText(start.m_title.ToQString());
    m_form->nameLabel->setText(start.m_nameLabel.ToQString());
    m_form->dateLabel->setText(start.m_dateLabel.ToQString());
    m_form->periodLabel->setText(start.m_periodLabel.ToQString());
    m_form->additionalLabel->setText(start.m_additionalLabel.ToQString());
    m_form->showName->setChecked(start.m_includeName);
    m_form->showDate->setChecked(start.m_includeDate);
    m_form->showPeriod->setChecked(start.m_includePeriod);
    m_form->showAdditional->setChecked(start.m_includeAdditional);
    m_form->version->setValue(start.m_version);
    m_form->showVersion->setChecked(start.m_includeVersion);
    // The controls cannot hold every stored value (a version below 1, bytes that are not UTF-8): the
    // working copy keeps what the document has until the user edits a field.
    m_heading = start;
    m_form->title2->setFocus();
    m_form->title2->selectAll();
    resize(sizeHint());
}

MHeadingOptions::~MHeadingOptions()
{
    delete m_form;
}

void MHeadingOptions::Changed()
{
    update();
    m_form->preview->update();
}

void MHeadingOptions::on_title1_textChanged(const QString& text)
{
    m_heading.m_subtitle = CString(text);
    Changed();
}

void MHeadingOptions::on_title2_textChanged(const QString& text)
{
    m_heading.m_title = CString(text);
    Changed();
}

void MHeadingOptions::on_nameLabel_textChanged(const QString& text)
{
    m_heading.m_nameLabel = CString(text);
    Changed();
}

void MHeadingOptions::on_dateLabel_textChanged(const QString& text)
{
    m_heading.m_dateLabel = CString(text);
    Changed();
}

void MHeadingOptions::on_periodLabel_textChanged(const QString& text)
{
    m_heading.m_periodLabel = CString(text);
    Changed();
}

void MHeadingOptions::on_additionalLabel_textChanged(const QString& text)
{
    m_heading.m_additionalLabel = CString(text);
    Changed();
}

void MHeadingOptions::on_version_valueChanged(int value)
{
    m_heading.m_version = value;
    Changed();
}

void MHeadingOptions::on_showName_toggled(bool on)
{
    m_heading.m_includeName = on;
    Changed();
}

void MHeadingOptions::on_showDate_toggled(bool on)
{
    m_heading.m_includeDate = on;
    Changed();
}

void MHeadingOptions::on_showPeriod_toggled(bool on)
{
    m_heading.m_includePeriod = on;
    Changed();
}

void MHeadingOptions::on_showAdditional_toggled(bool on)
{
    m_heading.m_includeAdditional = on;
    Changed();
}

void MHeadingOptions::on_showVersion_toggled(bool on)
{
    m_heading.m_includeVersion = on;
    Changed();
}
