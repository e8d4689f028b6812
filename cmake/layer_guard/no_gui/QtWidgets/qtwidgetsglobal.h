// SPDX-License-Identifier: GPL-3.0-or-later
// Found before Qt's own header by the layers that may not use Qt Widgets (src/model, src/rtf,
// src/render): any Widgets include, also spelled <QtWidgets/...>, stops the build here.
#error "This layer may not use Qt Widgets: move the code to src/ui."
