// CDataExchange: the direction of one dialog data exchange, and the exchange functions per kind of control.
#pragma once

#include "CString.h"

#include <cstdint>

class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

// Saving: controls to variables; loading: variables to controls.
struct CDataExchange
{
    explicit CDataExchange(bool saving)
        : m_saving(saving)
    {
    }
    bool m_saving;
};

void ExchangeLineEditInt(CDataExchange* dx, QLineEdit* edit, int32_t& value);
void ExchangeCheckBox(CDataExchange* dx, QAbstractButton* box, int32_t& value);
void ExchangeComboIndex(CDataExchange* dx, QComboBox* combo, int32_t& index);
void ExchangeComboText(CDataExchange* dx, QComboBox* combo, CString& text);
void ExchangePlainText(CDataExchange* dx, QPlainTextEdit* edit, CString& text);
void ExchangeRadioIndex(CDataExchange* dx, QRadioButton* button, int32_t& index);

// Set a value without the control emitting change signals; the previous blocking state is restored.
void SetComboIndexQuietly(QComboBox* combo, int32_t index);
void SetSpinValueQuietly(QSpinBox* spin, int32_t value);
void SetDoubleSpinValueQuietly(QDoubleSpinBox* spin, double value);
void SetLineEditTextQuietly(QLineEdit* edit, const CString& text);
void SetPlainTextQuietly(QPlainTextEdit* edit, const CString& text);

// A radio group is the button's QButtonGroup or, without one, the run of consecutive radio
// buttons among its parent's children that holds it. Negative results: -1 two checked,
// -2 none checked (run); -3 none checked, -4 checked button not listed (button group).
int32_t GetRadioIndex(QRadioButton* button);
bool SetRadioIndex(QRadioButton* button, int32_t index);
