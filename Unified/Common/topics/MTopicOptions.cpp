// MTopicOptions: the standard form, the exchange by field table and the enable-rule order.
#include "MTopicOptions.h"

#include "MTopicFieldTable.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

MTopicOptions::MTopicOptions(const MTopicFieldTable& table, const char* className, QWidget* parent)
    : MQueryOptions(parent)
    , m_settings(table)
{
    setObjectName(QString::fromLatin1(className));
    BuildStandardForm();
}

QRadioButton* MTopicOptions::NewRadio(const char* name, const QString& text, QWidget* parent)
{
    return Named(new QRadioButton(text, parent), name);
}

QCheckBox* MTopicOptions::NewCheckBox(const char* name, const QString& text, QWidget* parent)
{
    return Named(new QCheckBox(text, parent), name);
}

void MTopicOptions::BuildStandardForm()
{
    auto* panes = Named(new QHBoxLayout(this), "horizontalLayout_MainPanes");
    m_leftPane = Named(new QVBoxLayout, "verticalLayout_LeftPane");
    auto* right = Named(new QVBoxLayout, "verticalLayout_RightPane");
    panes->addLayout(m_leftPane);
    panes->addLayout(right, 1);

    auto* top = Named(new QHBoxLayout, "horizontalLayout_NumQ_OK_Add_Cancel");
    top->addWidget(Named(new QLabel("Number of questions:"), "numQuestionsLabel"));
    auto* quantity = Named(new QLineEdit, "quantity");
    quantity->setFixedSize(40, 23);
    top->addWidget(quantity);
    top->addItem(new QSpacerItem(5, 5, QSizePolicy::Fixed, QSizePolicy::Fixed));
    top->addWidget(Named(new QPushButton("OK"), "ok"));
    top->addWidget(Named(new QPushButton("Add && Continue"), "addContinue"));
    top->addWidget(Named(new QPushButton("Cancel"), "cancel"));
    top->addStretch();
    m_leftPane->addLayout(top);

    auto* presets = Named(new QGroupBox("Preset Choices"), "presetsGroup");
    auto* presetRow = Named(new QHBoxLayout(presets), "horizontalLayout_EasyMediumHard");
    presetRow->addWidget(Named(new QPushButton("&Easy"), "easy"));
    presetRow->addWidget(Named(new QPushButton("&Medium"), "medium"));
    presetRow->addWidget(Named(new QPushButton("&Hard"), "hard"));
    m_leftPane->addWidget(presets);

    auto* type = Named(new QGroupBox("Question Type"), "typeGroup");
    auto* typeRow = Named(new QHBoxLayout(type), "horizontalLayout_FreeMultChoice");
    auto* freeResponse = NewRadio("freeResponse", "&Free response", type);
    auto* multipleChoice = NewRadio("multipleChoice", "Multiple &choice", type);
    freeResponse->setChecked(true);
    auto* typeGroup = Named(new QButtonGroup(this), "questionTypeGroup");
    typeGroup->addButton(freeResponse);
    typeGroup->addButton(multipleChoice);
    typeRow->addWidget(freeResponse);
    typeRow->addWidget(multipleChoice);
    m_leftPane->addWidget(type);
    m_leftPane->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* samplesRow = Named(new QHBoxLayout, "horizontalLayout_MoreSamples");
    samplesRow->addStretch();
    auto* more = Named(new QLabel("<a href=\"More\">More samples</a>"), "moreExamples");
    samplesRow->addWidget(more);
    right->addLayout(samplesRow);
    right->addWidget(Named(new QLineEdit, "directions"));
    auto* preview = Named(new QScrollArea, "preview");
    preview->setMinimumSize(550, 450);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    right->addWidget(preview, 1);
}

void MTopicOptions::AddGroup(QWidget* group)
{
    // Above the closing spacer.
    m_leftPane->insertWidget(m_leftPane->count() - 1, group);
}

void MTopicOptions::FinishForm()
{
    const MTopicFieldTable& table = m_settings.Table();
    m_controls.assign(table.fields.size(), nullptr);
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& field = table.fields[i];
        if (!field.control)
            continue;
        m_controls[i] = findChild<QWidget*>(QString::fromLatin1(field.control));
        if (!m_controls[i]) {
            qWarning("%s: the form has no control \"%s\"", metaObject()->className(), field.control);
            continue;
        }
        if (auto* combo = qobject_cast<QComboBox*>(m_controls[i])) {
            QSignalBlocker quiet(combo);
            combo->clear();
            for (const CString& item : field.items)
                combo->addItem(QCoreApplication::translate(table.topic, item.GetString()));
            combo->setCurrentIndex(combo->findText(m_settings.Text(int(i)).ToQString(),
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    }
    connectStandardControls();
    if (m_formSize.isValid())
        resize(m_formSize);
}

QWidget* MTopicOptions::Control(int field) const
{
    return field >= 0 && size_t(field) < m_controls.size() ? m_controls[size_t(field)] : nullptr;
}

QCheckBox* MTopicOptions::CheckBox(int field) const
{
    return qobject_cast<QCheckBox*>(Control(field));
}

QComboBox* MTopicOptions::ComboBox(int field) const
{
    return qobject_cast<QComboBox*>(Control(field));
}

QRadioButton* MTopicOptions::RadioButton(int field, int index) const
{
    auto* first = qobject_cast<QRadioButton*>(Control(field));
    if (!first || index == 0)
        return first;
    if (QButtonGroup* group = first->group()) {
        const QList<QAbstractButton*> buttons = group->buttons();
        return index > 0 && index < buttons.size() ? qobject_cast<QRadioButton*>(buttons.at(index)) : nullptr;
    }
    return nullptr;
}

void MTopicOptions::DoDataExchange(CDataExchange* dx)
{
    ExchangeLineEditInt(dx, m_quantityEdit, m_quantity);
    const MTopicFieldTable& table = m_settings.Table();
    for (int i : table.exchangeOrder) {
        QWidget* control = Control(i);
        if (!control)
            continue;
        switch (table.fields[size_t(i)].kind) {
        case MTopicField::Flag:
            if (auto* box = qobject_cast<QAbstractButton*>(control))
                ExchangeCheckBox(dx, box, m_settings.IntRef(i));
            break;
        case MTopicField::Radio:
            if (auto* radio = qobject_cast<QRadioButton*>(control))
                ExchangeRadioIndex(dx, radio, m_settings.IntRef(i));
            break;
        case MTopicField::Number:
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                ExchangeLineEditInt(dx, edit, m_settings.IntRef(i));
            break;
        case MTopicField::Text:
            if (auto* combo = qobject_cast<QComboBox*>(control))
                ExchangeComboText(dx, combo, m_settings.TextRef(i));
            break;
        }
    }
}

void MTopicOptions::UpdateControls()
{
    UpdateData(true);
}

void MTopicOptions::optionsChanged()
{
    UpdateControls();
    // UpdateData(true) again, so the fields take what the rules changed, then the samples.
    MQueryOptions::optionsChanged();
}
