// SPDX-License-Identifier: GPL-3.0-or-later
// A Widgets include in a window-free layer; the layer_guard tests expect this not to compile.
#include <QtWidgets/QWidget>
