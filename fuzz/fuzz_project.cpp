// The project file reader on arbitrary bytes. A file that reads must also write
// and read back to the same bytes.
#include "model/ProjectReader.h"
#include "model/ProjectWriter.h"
#include "model/SbProject.h"

#include <QBuffer>
#include <cstdlib>

static bool readProject(const QByteArray& bytes, SbProject& project)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    ProjectReader reader(in);
    return reader.read(project);
}

static QByteArray writeProject(SbProject& project)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ProjectWriter writer(out, false);
    if (!writer.write(project))
        std::abort(); // everything read from a file can be written back
    return out.data();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    SbProject project;
    if (!readProject(bytes, project))
        return 0;
    const QByteArray first = writeProject(project);
    SbProject again;
    if (!readProject(first, again) || writeProject(again) != first)
        std::abort();
    return 0;
}
