#pragma once

#include <QString>

class QAbstractItemModel;
class QChart;

// The calculation printed to a PDF on A4 across: a heading with the system
// and its summary, the classic table of sections page after page under its
// headings (the main direction bold, a residual over the tolerance red), and
// the pressure diagram on a page of its own.

namespace velor::network_window {

struct PrintedCalculation {
    QString heading; // the system and what came of it
    const QAbstractItemModel* sections = nullptr;
    QChart* diagram = nullptr;
};

// False, with why in Russian, when the file cannot be written.
bool exportPdf(const QString& file, const PrintedCalculation& calculation, QString& why);

} // namespace velor::network_window
