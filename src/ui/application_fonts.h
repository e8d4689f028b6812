// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The fonts the program carries: Carlito regular and bold (SIL Open Font License), built into
// the executable from Debian's fonts-crosextra-carlito. Carlito has Calibri's metrics, so the
// designed captions fit exactly; "Calibri" is made to resolve to it.
//
// Registers the embedded files with the application's font database once (later calls do
// nothing) and returns the families they hold. Needs a QGuiApplication.
QStringList registerApplicationFonts();
