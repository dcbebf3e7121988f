// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/PackedPicture.h"

#include <QResource>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace tarnwick {

namespace {

constexpr char magic[4] = {'T', 'W', 'P', 'X'};
constexpr qsizetype headerSize = 16;

bool packable(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
}

} // namespace

QByteArray packPicture(const QImage &picture)
{
    if (picture.isNull() || !packable(picture.format()))
        return {};
    const qsizetype rowBytes = qsizetype(picture.width()) * 4;
    QByteArray bytes(headerSize + rowBytes * picture.height(), Qt::Uninitialized);
    char *out = bytes.data();
    std::memcpy(out, magic, sizeof magic);
    qToLittleEndian<quint32>(quint32(picture.width()), out + 4);
    qToLittleEndian<quint32>(quint32(picture.height()), out + 8);
    qToLittleEndian<quint32>(quint32(picture.format()), out + 12);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(out + headerSize + y * rowBytes, picture.constScanLine(y), rowBytes);
    return bytes;
}

QImage unpackPicture(QByteArrayView bytes)
{
    if (bytes.size() < headerSize || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
        return {};
    const char *in = bytes.data();
    const quint32 width = qFromLittleEndian<quint32>(in + 4);
    const quint32 height = qFromLittleEndian<quint32>(in + 8);
    const quint32 format = qFromLittleEndian<quint32>(in + 12);
    if (width == 0 || height == 0 || format >= QImage::NImageFormats
        || !packable(QImage::Format(format)))
        return {};
    // In 64 bits, so that no header can make a small count out of a huge picture: only the
    // bytes actually given are ever read or allocated.
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (bytes.size() != headerSize + rowBytes * qsizetype(height))
        return {};
    QImage picture{int(width), int(height), QImage::Format(format)};
    if (picture.isNull())
        return {};
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(picture.scanLine(y), in + headerSize + y * rowBytes, rowBytes);
    return picture;
}

QImage compiledArt(QStringView name)
{
    // Stored uncompressed by the build; anything else is not ours and the PNG is read instead.
    const QResource packed(QStringLiteral(":/art/decoded/").append(name));
    if (packed.isValid() && packed.compressionAlgorithm() == QResource::NoCompression) {
        QImage picture = unpackPicture(
            QByteArrayView(reinterpret_cast<const char *>(packed.data()), packed.size()));
        if (!picture.isNull())
            return picture;
    }
    return QImage(QStringLiteral(":/art/").append(name).append(QLatin1String(".png")));
}

} // namespace tarnwick
