// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/navigator.h"
#include "calc/menu_table.h"
#include "contract/layout.h"
#include "ui/window/form.h"

namespace app {

// The menu window, with the navigator its options drive.
class Menu : public ui::Form {
    Q_OBJECT

public:
    Menu();

    Navigator& navigator() { return navigator_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Navigator navigator_;
};

} // namespace app
