// The "My progress" window: per language, the share of right answers per
// day (a line chart), the answers per day (bars), and the ten numbers most
// often missed with their words; tables beside the charts carry the same
// figures for screen readers. "Export CSV..." writes every stored answer.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace tavro::progress {

// The window over the progress file, built but not shown.
std::unique_ptr<QDialog> MakeProgressWindow(QWidget* parent, const QString& databasePath);

// Shows it modally over `parent`.
void ShowProgressWindow(QWidget* parent, const QString& databasePath);

} // namespace tavro::progress
