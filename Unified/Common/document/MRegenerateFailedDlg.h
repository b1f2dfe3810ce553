// MRegenerateFailedDlg: "Possibilities Exhausted", asked when a set runs out of distinct questions.
#pragma once

#include <QtWidgets/QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;

// Ends with KeepTryingResult for "Keep trying..." and 1 for OK. When the set is known to allow no more
// different questions than it made, the box says how many and neither offers nor suggests "Keep trying...".
class MRegenerateFailedDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int KeepTryingResult = 56;

    explicit MRegenerateFailedDlg(QWidget* parent = nullptr);

    void setNumGenerated(int n);
    // distinctBound: how many different questions the options allow, -1 when unknown.
    void setNumGenerated(int n, int distinctBound);
    bool offersKeepTrying() const;
    QString text() const;

public slots:
    void buttonClicked(QAbstractButton* button);

private:
    QLabel* m_label;
    QDialogButtonBox* m_buttons;
};
