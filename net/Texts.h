// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

/// Marks an English text of the network's for the translators' tools, which read it as they
/// read QT_TRANSLATE_NOOP; the text itself is unchanged.
#define NET_TEXT(context, english) english

// The network's texts in the player's language. Plain C++.
namespace tarnwick::net {

/// Looks an English text up in the player's language, under the context of the file that marks
/// it; the caller passes one, and without one the English stays as it is. UTF-8.
using NetTexts = std::function<std::string(const char *english)>;

/// english in the player's language, with %1 to %9 replaced by args in one pass, so that an
/// argument that itself holds "%2" stays as it is.
std::string formatText(
    const NetTexts &texts, const char *english, std::initializer_list<std::string_view> args);

} // namespace tarnwick::net
