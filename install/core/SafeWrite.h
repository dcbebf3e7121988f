// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <sys/types.h>

namespace tarnwick {

/// Writes `text` to `target` through a new file beside it, renamed into place: the new file
/// is created O_EXCL and O_NOFOLLOW, so nothing already there (a file, a link) is written
/// through or replaced but `target` itself; when `target` + ".part" is taken, a name with a
/// random part is used. `target` is then the old file or the whole new one. Throws
/// std::runtime_error naming the file on any failure, leaving no new file behind.
void writeBeside(const std::string &target, const std::string &text, mode_t mode = 0644);

/// The whole regular file at `path`, read without following a link at its last name.
/// Throws std::runtime_error when it cannot be read.
std::string readWhole(const std::string &path);

} // namespace tarnwick
