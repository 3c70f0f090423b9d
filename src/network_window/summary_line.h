#pragma once

#include <QString>

// The line under the tables that says how the system came out: the fan's
// pressure and flow, the branches over the tolerance, the rows that warn or
// fail; or why the rows are no network, in velor-calc's words.

namespace velor::network_window {

class NetworkDocument;

QString summaryOf(const NetworkDocument& document);

} // namespace velor::network_window
