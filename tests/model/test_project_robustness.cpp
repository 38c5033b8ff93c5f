// Damaged project files never crash the reader: every truncation of a real file,
// and every value of every byte of its length and count fields.
#include "model/ProjectReader.h"
#include "model/SbProject.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

bool readsBack(const QByteArray& bytes, QString* error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    SbProject p;
    ProjectReader reader(buffer);
    const bool ok = reader.read(p);
    *error = reader.error();
    return ok;
}

// The offsets of every length and count field of a well-formed project file,
// found by walking its records.
struct Field
{
    qsizetype offset;
    int width;
};

std::vector<Field> lengthFields(const QByteArray& f)
{
    std::vector<Field> out;
    qsizetype at = 27 + 4;
    auto skipText = [&](int width) {
        out.push_back({at, width});
        const qsizetype n = width == 2 ? qFromLittleEndian<qint16>(f.constData() + at)
                                       : qFromLittleEndian<qint32>(f.constData() + at);
        at += width + n;
    };
    auto count = [&] {
        out.push_back({at, 4});
        const qint32 n = qFromLittleEndian<qint32>(f.constData() + at);
        at += 4;
        return n;
    };
    skipText(4); // title
    for (qint32 l = count(); l > 0; --l) {
        for (int t = 0; t < 1 + 51 + 1; ++t)
            skipText(2);
        at += 8;
    }
    for (qint32 s = count(); s > 0; --s) {
        for (int t = 0; t < 4; ++t)
            skipText(4);
        at += 8;
    }
    skipText(4);         // contents heading
    at += 2 + 6 * 4 + 2; // columns, margins, line break, chord space, song numbers
    skipText(4);         // footer
    at += 2;
    for (int font = 0; font < 5; ++font) {
        skipText(4);
        skipText(4);
        at += 3 * 2 + 2 + 4;
    }
    EXPECT_EQ(at, f.size());
    return out;
}

} // namespace

TEST(ProjectRobustness, EveryTruncationFailsCleanly)
{
    const QByteArray sample = readFile(testDataPath(QStringLiteral("model/sample.sgb")));
    ASSERT_FALSE(sample.isEmpty());
    QString error;
    for (qsizetype n = 0; n < sample.size(); ++n) {
        ASSERT_FALSE(readsBack(sample.left(n), &error)) << n;
        ASSERT_FALSE(error.isEmpty()) << n;
    }
    EXPECT_TRUE(readsBack(sample, &error)) << error.toStdString();
}

TEST(ProjectRobustness, EveryLengthByteValueIsSurvived)
{
    const QByteArray sample = readFile(testDataPath(QStringLiteral("model/sample.sgb")));
    const std::vector<Field> fields = lengthFields(sample);
    ASSERT_GT(fields.size(), 180u); // 3 layouts of 53 texts, songs, settings and fonts
    int failures = 0;
    for (const Field& field : fields)
        for (int i = 0; i < field.width; ++i)
            for (int value = 0; value < 256; ++value) {
                QByteArray bytes = sample;
                if (char(value) == bytes[field.offset + i])
                    continue;
                bytes[field.offset + i] = char(value);
                QString error;
                if (!readsBack(bytes, &error)) {
                    ++failures;
                    ASSERT_FALSE(error.isEmpty());
                }
            }
    EXPECT_GT(failures, 0);
}
