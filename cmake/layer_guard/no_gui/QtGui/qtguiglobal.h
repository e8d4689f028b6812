// SPDX-License-Identifier: GPL-3.0-or-later
// Found before Qt's own header by src/model, which may use Qt Core only: any Gui include, also
// spelled <QtGui/...>, stops the build here.
#error "src/model may use Qt Core only: move drawing code to src/render."
