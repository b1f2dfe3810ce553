// Replays every file of a seed corpus through a fuzz target, for builds without libFuzzer.
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdio>

// Hands the bytes of each file in one directory, in name order, to the fuzz target linked in and
// ignores its return value, so a failing input shows by ending the process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no seed files in %s\n", argv[1]);
        return 1;
    }
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
    // Reached only when no call ended the process, so the count is the number of files.
    std::printf("%d passed, 0 failed\n", int(names.size()));
    return 0;
}
