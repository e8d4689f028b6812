// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window suites share: a main window after its start-up work.

#include "support/test_support.h"
#include "ui/main_window.h"

#include <memory>

namespace support {

// A main window constructed (Form_Load) and through its first activation (Form_Activate), as
// the student first sees it; never shown.
inline std::unique_ptr<MainWindow> startedWindow() {
    auto w = std::make_unique<MainWindow>();
    w->Form_Activate();
    return w;
}

} // namespace support
