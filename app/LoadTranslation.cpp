// LoadTranslation: installs one of the embedded translations into the application.
#include "LoadTranslation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

bool LoadTranslation(const QString& name)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    auto* translator = new QTranslator(app);
    if (translator->load(name, QStringLiteral(":/Lang/")) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
