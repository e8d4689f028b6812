// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A tool tip Qt shows as exactly `text`. Qt shows a tool tip that looks like markup as rich text
// (a typed "<img src=…>" would load that file); such text is escaped, other text is kept as it is.
QString plainToolTip(const QString& text);
