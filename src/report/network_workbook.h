#pragma once

#include "network/network_model.h"
#include "network/network_run.h"
#include "report/parameters_sheet.h"
#include "report/row_sheet.h"

#include <string>
#include <vector>

// A network as the workbook an engineer hands in: the sheet "Участки" with the
// section table of the aerodynamic calculation (the main direction in bold, a
// residual over the tolerance in red), "Элементы" with every row and its
// figures, "Магистраль" with the pressure along the main direction and its
// chart, and "Параметры".

namespace velor::report {

// Every row's figures as the network is worked out, kept to be written in the
// file's order.
class KeptRowNumbers : public network::RowListener {
public:
    struct Row {
        RowNumbers numbers;
        std::string error;    // kept only where there is one
        std::string warnings; // joined
    };

    void start(const network::NetworkInput& input) override;
    void row(const network::WorkedRow& row) override;
    const std::vector<Row>& rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};

// Written to path; throws route::OutputFailure. tolerance: %, the residual
// above which a branch is shown red.
void writeNetworkWorkbook(const std::string& path, const network::WorkedNetwork& network,
                          const KeptRowNumbers& rows, double tolerance,
                          const std::vector<Parameter>& parameters);

} // namespace velor::report
