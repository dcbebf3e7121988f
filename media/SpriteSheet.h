#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace tarnwick {

/// The sprite sheet: every picture the game draws with its own code, addressable by name,
/// loaded from the compiled-in art at the first read and never changed afterwards.
class SpriteSheet
{
public:
    /// The one sheet of the run, loaded on first use.
    static const SpriteSheet &frmHold();

    /// The picture of that name (Format_RGB32). Throws std::runtime_error for an unknown name.
    const QImage &picture(QStringView name) const;
    int width(QStringView name) const { return picture(name).width(); }
    int height(QStringView name) const { return picture(name).height(); }

private:
    SpriteSheet();
    QHash<QString, QImage> pictures;
};

} // namespace tarnwick
