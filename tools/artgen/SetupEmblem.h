// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QRectF>

namespace artgen {

/// The uninstaller's emblem: a computer beside an opened software box and a diskette,
/// painted into a square box.
void paintSetupEmblem(QPainter &p, const QRectF &box);

} // namespace artgen
