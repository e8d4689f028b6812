// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The View > Speed menu's caption of a speed factor: "¼×", "½×", "1×" … "16×"; empty for a
// factor the menu does not offer. Shown in the window title and the ground-track window.
QString speedCaption(double factor);
