// Precompiled Qt headers for the library targets.
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QHash>
#include <QtCore/QVector>
#include <QtCore/QIODevice>
#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <cstdint>
#include <cstring>
#include <vector>
#include <memory>
