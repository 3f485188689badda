// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chart/chart.h"
#include "ui/companions/chart_companion.h"
#include "ui/window/form.h"

#include <utility>

namespace ui {

// A chart companion that keeps what a window's handlers found, its one record of them, and
// draws it by a calculator's description. A handler reaches the window's record with of().
template <class Record> class Following : public ChartCompanion {
public:
    using Describe = chart::Sheet (*)(const Record& record);

    // The record is forgotten when the handlers empty the result it explains, as a refusal or
    // clearing does.
    Following(Form& form, const CompanionLayout& layout, Describe describe)
        : ChartCompanion(form, layout),
          describe_(describe)
    {
        QWidget* result = form.control(layout.anchor);
        const auto forget = [this] { change([](Record& record) { record = {}; }); };
        QObject::connect(&form, &Form::logCleared, this, [result, forget](QWidget* log) {
            if (log == result)
                forget();
        });
        QObject::connect(&form, &Form::resultWritten, this, [result, forget](QWidget* written) {
            if (written == result && written->property("text").toString().isEmpty())
                forget();
        });
    }

    static Following& of(Form& form)
    {
        for (ChartCompanion* companion : form.findChildren<ChartCompanion*>(Qt::FindDirectChildrenOnly)) {
            if (auto* following = dynamic_cast<Following*>(companion))
                return *following;
        }
        qFatal("%s keeps no such record", qPrintable(form.objectName()));
    }

    const Record& record() const { return record_; }

    // Changes the record in place and redraws what is open.
    template <class Change> void change(Change&& change)
    {
        std::forward<Change>(change)(record_);
        refresh();
    }

protected:
    chart::Sheet describe() const override { return describe_(record_); }

private:
    Describe describe_;
    Record record_{};
};

} // namespace ui
