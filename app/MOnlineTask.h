// MOnlineTask: a background task of the online services that the main window starts and keeps.
#pragma once

#include <QtCore/QObject>

// The shell declares it, the online services supply it (the notification fetch, the update check).
class MOnlineTask : public QObject
{
    Q_OBJECT

public:
    explicit MOnlineTask(QObject* parent = nullptr);
    ~MOnlineTask() override;

    // Sends its request and returns; the work goes on in the event loop and reports its outcome itself.
    virtual void start() = 0;
};
