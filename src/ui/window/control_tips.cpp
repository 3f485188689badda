// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/control_tips.h"

#include "numtext/numtext.h"

#include "ui/window/qt_conversions.h"
#include "ui/window/result_label.h"

#include <QStringList>

namespace ui {

void ControlTips::describe(QWidget* widget, const Description& description)
{
    widget->setAccessibleName(toQString(description.accessibleName));
    // Only a pointer to the description is kept, so the description must outlive this object.
    // Describing a widget again replaces its entry and drops its note.
    tips_[widget] = Tip{&description, {}};
    refresh(widget);
}

const Description* ControlTips::descriptionOf(const QWidget* widget) const
{
    const auto tip = tips_.find(widget);
    return tip == tips_.end() ? nullptr : tip->second.description;
}

void ControlTips::setNote(QWidget* widget, std::string_view note)
{
    // at() throws for a widget never described, whereas dropNote ignores one.
    tips_.at(widget).note = note;
    refresh(widget);
}

void ControlTips::dropNote(QWidget* widget)
{
    const auto tip = tips_.find(widget);
    if (tip == tips_.end())
        return;
    tip->second.note.clear();
    refresh(widget);
}

void ControlTips::refreshLiveLines()
{
    // Only descriptions with a live line are redrawn; the fixed tips cannot change with the
    // values.
    for (auto& [widget, tip] : tips_) {
        if (tip.description->liveNote)
            refresh(widget);
    }
}

void ControlTips::refresh(QWidget* widget)
{
    const Tip& tip = tips_.at(widget);
    // Lines go in the order fixed tip, full result, live line, note.
    QStringList lines{toQString(tip.description->toolTip)};
    // A shortened result in full, unless it would run off the screen.
    const auto* result = qobject_cast<const ResultLabel*>(widget);
    if (result && result->isElided())
        lines << QString::fromStdString(numtext::shortenedTo(result->value().toStdString(), kLongestFigure));
    if (tip.description->liveNote)
        lines << toQString(tip.description->liveNote(form_));
    lines << toQString(tip.note);
    // Empty parts, such as a missing note or a description without a tip, leave no blank lines in
    // the tip.
    lines.removeAll(QString());
    widget->setToolTip(lines.join('\n'));
    // A result is read out as its name and its whole value.
    if (result) {
        const QString name = toQString(tip.description->accessibleName);
        // An empty value is read out as the bare name, without a trailing colon.
        widget->setAccessibleName(result->value().isEmpty() ? name : name + QStringLiteral(": ") + result->value());
    }
}

} // namespace ui
