// SPDX-FileCopyrightText: 2026 chemeng-calc contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/companions/sheet_view.h"

#include "ui/companions/chart_view.h"
#include "ui/window/qt_conversions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace ui {

// setSheet inserts chart views above the table; the table is always the last widget in the column.
SheetView::SheetView(QWidget* parent)
    : QWidget(parent),
      table_(new QTableWidget(this))
{
    setObjectName(QStringLiteral("Sheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Stretch 1 against the charts' 2.
    column->addWidget(table_, 1); // the charts take twice its height
    table_->setObjectName(QStringLiteral("Table"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->setMinimumHeight(120);
    auto* copy = new QAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), table_);
    copy->setShortcut(QKeySequence::Copy); // shown in the menu; the key itself is caught below
    // Widget context: the action's key counts only while the table has focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    // The filter catches the copy key before the table's own handling.
    table_->installEventFilter(this);
    connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(copiedRows()); });
    table_->addAction(copy);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Hidden until setTable is given columns.
    table_->hide();
}

void SheetView::setSheet(chart::Sheet sheet)
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Views are added as needed and never removed; each is inserted at the current count, so it
    // lands after the existing charts and before the table.
    while (charts_.size() < sheet.charts.size()) {
        auto* view = new ChartView(this);
        column->insertWidget(static_cast<int>(charts_.size()), view, 2);
        charts_.push_back(view);
    }
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        // Views beyond the sheet's charts are hidden, kept for a later sheet with more.
        charts_[i]->setVisible(i < sheet.charts.size());
        if (i < sheet.charts.size())
            charts_[i]->setChart(std::move(sheet.charts[i]));
    }
    setTable(sheet.table);
}

void SheetView::setTable(const chart::Table& table)
{
    table_->setVisible(!table.columns.empty());
    // clear drops items and header labels, so nothing of the previous table is left.
    table_->clear();
    table_->setColumnCount(static_cast<int>(table.columns.size()));
    table_->setRowCount(static_cast<int>(table.rows.size()));
    QStringList heads;
    for (const std::string& head : table.columns)
        heads << QString::fromStdString(head);
    table_->setHorizontalHeaderLabels(heads);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const std::vector<std::string>& cells = table.rows[static_cast<std::size_t>(row)];
        // A row shorter than the columns leaves empty cells; extra cells are dropped.
        for (int cell = 0; cell < table_->columnCount() && cell < std::ssize(cells); ++cell) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(cell)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, cell, item);
        }
    }
    table_->resizeColumnsToContents();
}

bool SheetView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(copiedRows());
        // Returning true stops the table's own copy, so Ctrl+C always copies whole rows.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString SheetView::copiedRows() const
{
    // A set removes the duplicates from selecting one index per cell and keeps rows in table
    // order.
    std::set<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    // With nothing selected, every row is copied.
    if (rows.empty()) {
        for (int row = 0; row < table_->rowCount(); ++row)
            rows.insert(row);
    }
    const auto line = [this](auto cellText) {
        QStringList cells;
        for (int cell = 0; cell < table_->columnCount(); ++cell)
            cells << cellText(cell);
        // Cells joined by tabs, one line per row, the form spreadsheets paste into columns.
        return cells.join('\t') + '\n';
    };
    // The header line comes first, from the labels setTable set for every column.
    QString text = line([this](int cell) { return table_->horizontalHeaderItem(cell)->text(); });
    for (const int row : rows)
        text += line(
            [this, row](int cell) { return table_->item(row, cell) ? table_->item(row, cell)->text() : QString(); });
    return text;
}

} // namespace ui
