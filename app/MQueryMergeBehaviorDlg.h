// MQueryMergeBehaviorDlg: asks how another worksheet is merged into the open one.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>

class MPreferences;
class QCheckBox;
class QRadioButton;

// Two exclusive choices and a box to keep the answer for the next merges.
class MQueryMergeBehaviorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MQueryMergeBehaviorDlg(QWidget* parent = nullptr);

    // The merge method to use now: the stored one, or the answer to the question when the record says
    // to ask (0 group similar topics, 1 end to end, 3 cancelled). A remembered answer goes into the
    // record, not yet to the settings.
    static int32_t AskMergeMethod(MPreferences& preferences, QWidget* parent);

    // 1 place end to end, 0 group similar topics.
    int32_t MergeAnswer() const;
    // The answer when it is to be remembered, else 2 (ask again).
    int32_t MergeMethodToStore() const;

private:
    QRadioButton* m_organize;
    QRadioButton* m_append;
    QCheckBox* m_remember;
};
