// MGenerateProgress: the small window that counts the questions of a generation run.
#pragma once

#include <QtWidgets/QDialog>

class QLabel;
class QProgressBar;

// Has no close button: a run ends by itself.
class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    explicit MGenerateProgress(QWidget* parent = nullptr);

    void setMax(int n);
    void setNumDone(int n);

    int numDone() const { return m_numDone; }
    int maximum() const { return m_max; }
    QString labelText() const;

private:
    void Refresh();

    int m_numDone = 0;
    int m_max = 0;
    QLabel* m_label;
    QProgressBar* m_bar;
};
