// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/control_tips.h"

#include "numtext/numtext.h"

#include "ui/qt_conversions.h"
#include "ui/result_label.h"

#include <QStringList>

namespace ui {

namespace {

// A tip line short enough for a 1366-pixel screen at 200 %: broken at a blank or after
// Japanese punctuation, never inside a number or a word, so a line may run longer where
// there is none. Tips are written in shorter lines; this catches what a value makes longer.
QStringList wrapped(const QString& line)
{
    constexpr qsizetype kLongest = 56;
    const auto breaksAfter = [](QChar c) { return c == ' ' || c == u'、' || c == u'。' || c == u'）'; };
    QStringList lines;
    QString rest = line;
    while (rest.size() > kLongest) {
        qsizetype cut = -1;
        for (qsizetype i = kLongest; i > 0 && cut < 0; --i)
            cut = breaksAfter(rest[i - 1]) ? i : -1;
        for (qsizetype i = kLongest + 1; i < rest.size() && cut < 0; ++i)
            cut = breaksAfter(rest[i - 1]) ? i : -1;
        if (cut < 0)
            break;
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut);
    }
    lines << rest.trimmed();
    return lines;
}

} // namespace

void ControlTips::describe(QWidget* widget, const Description& description)
{
    widget->setAccessibleName(toQString(description.accessibleName));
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
    for (auto& [widget, tip] : tips_) {
        if (tip.description->liveNote)
            refresh(widget);
    }
}

void ControlTips::refresh(QWidget* widget)
{
    const Tip& tip = tips_.at(widget);
    QStringList lines{toQString(tip.description->toolTip)};
    // A shortened result in full, unless it would run off the screen.
    const auto* result = qobject_cast<const ResultLabel*>(widget);
    if (result && result->isElided()) {
        constexpr int kLongestInTip = 24;
        lines << QString::fromStdString(
            numtext::shortenedNumber(result->value().toStdString(), [](std::string_view text) {
                return QString::fromUtf8(text.data(), qsizetype(text.size())).size() <= kLongestInTip;
            }));
    }
    if (tip.description->liveNote)
        lines << toQString(tip.description->liveNote(form_));
    lines << toQString(tip.note);
    lines.removeAll(QString());
    QStringList shortLines;
    for (const QString& line : lines.join('\n').split('\n'))
        shortLines << wrapped(line);
    widget->setToolTip(shortLines.join('\n'));
    // A result is read out as its name and its whole value.
    if (result) {
        const QString name = toQString(tip.description->accessibleName);
        widget->setAccessibleName(result->value().isEmpty() ? name : name + QStringLiteral(": ") + result->value());
    }
}

} // namespace ui
