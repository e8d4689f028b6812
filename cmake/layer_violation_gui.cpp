// SPDX-License-Identifier: GPL-3.0-or-later
// A Gui include in src/model; the layer_guard tests expect this not to compile.
#include <QtGui/QImage>
