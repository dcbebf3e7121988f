// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

namespace tarnwick {

/// Results of an open request, in the Windows shell's numbering.
namespace ShellResult {
inline constexpr int notFound = 2;
inline constexpr int pathNotFound = 3;
inline constexpr int actionFailed = 4;
inline constexpr int noAssociation = 31;
/// Any result above this means the request was handed on.
inline constexpr int successAbove = 32;
inline constexpr int handedOn = 33;
} // namespace ShellResult

/// Asks the desktop to open a web address with its registered program, without blocking.
/// The outcome arrives later as a result in the Windows shell's numbering: above 32 the
/// request was handed on; 32 or less is a failure code (2 not found, 3 path not found,
/// 31 no program for such addresses).
class WebOpener
{
public:
    virtual ~WebOpener() = default;
    virtual void open(const QString &address, std::function<void(int result)> done) = 0;
};

} // namespace tarnwick
